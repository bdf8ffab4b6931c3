#pragma once
// The positional leaderboards of one sub-league's season: for each fielding position
// the five best of the year in twenty batting statistics, four boxes to a row.
#include <cstdint>

class DATA_FILE;

// False, nothing written, without a file or a league, or for a sub-league number
// outside the league's list or an empty slot.
bool make_history_sub_league_posleaders(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
