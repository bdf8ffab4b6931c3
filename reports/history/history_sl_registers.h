#pragma once
// The three registers of one sub-league's season: every player who appeared there that
// year with his batting, pitching or fielding line, by name.
#include <cstdint>

class DATA_FILE;

// 1 once the body is written; 0, nothing written, without a file or a league, or for a
// sub-league number outside the league's list or an empty slot.
int make_history_sub_league_batters(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
int make_history_sub_league_pitchers(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
int make_history_sub_league_fielders(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
