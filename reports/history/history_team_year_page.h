#pragma once
// One season of one team: its record and runs, the batting, pitching and fielding lines
// of everybody who played for it that year with the totals, and its leaders.
#include <cstdint>

class DATA_FILE;

// 1 once written; 0 without a file, a team or the team's league.
int make_history_team_year(DATA_FILE* file, int32_t team_id, int32_t year);
