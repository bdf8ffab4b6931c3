#pragma once
// The season's 25 best batting and 25 best pitching games of a league, each scored from
// the player's line of that game: league_<id>_top_game_performances.html.
#include <cstdint>

#include "platform/kwel_string.h"

KWEL_STRING make_league_top_game_performances_page(int32_t league_id);
// 7 a hit, run, walk and the like, 6 a home run more, 5 a run batted in, 3 off for
// every at-bat without a hit.
int16_t get_top_batting_game_score(int32_t ab, int32_t h, int32_t r, int32_t hr, int32_t rbi, int32_t bb);
// 42, 5 a full inning, 1 an extra out and a strikeout, 1 off a walk, 2 off a hit and a
// run and 2 more an earned run.
int16_t get_top_pitching_game_score(int32_t ip, int32_t ipf, int32_t k, int32_t bb, int32_t ha, int32_t r,
                                    int32_t er);
