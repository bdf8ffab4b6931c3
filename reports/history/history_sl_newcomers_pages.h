#pragma once
// The newcomers of one season: the league's rookies of the year and the players it
// drafted that year, each with his career line in the league, batters and pitchers in
// tables of their own. The sub-league names the page only: every sub-league's page of
// a year lists the same players.
#include <cstdint>

class DATA_FILE;

// False, nothing written, without a file or a league, or for a sub-league number
// outside the league's list or an empty slot.
bool make_history_sub_league_rookies(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
bool make_history_sub_league_draft(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
