#pragma once
// A team's two registers in the history section: its own season lines year by year,
// closed by franchise totals and per-season averages, and every player who batted (or
// pitched) for it with his totals for the team. Each writes only the body into the page
// the dispatcher opened; 1 when written, 0 without a file, the team or its league.
#include <cstdint>

class DATA_FILE;

int make_history_team_batting_register(DATA_FILE* file, int32_t team_id);
int make_history_team_pitching_register(DATA_FILE* file, int32_t team_id);
