#pragma once
// A team's best single seasons and best careers with it, one pair of boxes per
// statistic: the batting and the pitching leaders of its history section.
#include <cstdint>

class DATA_FILE;

// 1 once written; 0 without a file, a team or the team's league.
int make_history_team_batting_leaders(DATA_FILE* file, int32_t team_id);
int make_history_team_pitching_leaders(DATA_FILE* file, int32_t team_id);
