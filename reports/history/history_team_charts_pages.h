#pragma once
// A team's season-by-season charts: its pitching staff (busiest starters, top saver,
// most used arms), its regulars at the eight fielding positions, and the players it
// drafted each year.
#include <cstdint>

class DATA_FILE;

// 1 once written; 0 without a file, a team or the team's league.
int make_history_team_starters_pitchers(DATA_FILE* file, int32_t team_id);
int make_history_team_starters_positional(DATA_FILE* file, int32_t team_id);
int make_history_team_draft_history(DATA_FILE* file, int32_t team_id);
