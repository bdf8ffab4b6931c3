#pragma once
// A league's whole schedule as a grid: one column per team (sub-league, division and team
// order), one row per day from the first game to the last, each cell the opponent at
// home or away or an off day. Main thread only.
#include <cstdint>

#include "platform/kwel_string.h"

// Writes "league_<id>_schedule_grid.html" into the league report folder and answers its
// name; an empty name, and no file, for a league that does not exist.
KWEL_STRING create_schedule_grid(int32_t league_id);
