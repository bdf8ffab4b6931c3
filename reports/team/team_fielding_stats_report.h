#pragma once
// A team's fielding statistics page, team_<id>_fielding_stats.html: one table per
// position from pitcher to right fielder, each listing every player who has played that
// position for the team this season. The catcher's table has columns of its own
// (stolen bases against him, runners thrown out, passed balls, catcher's ERA).
#include <cstdint>

#include "platform/kwel_string.h"

// Writes the page and answers its file name in every case.
KWEL_STRING make_team_fielding_stats_report(int32_t team_id);

// The anchor name of a position (low byte only): "Pitcher", "Catcher", "First_Base" ..
// "Rightfield", then "Designated Hitter" .. "All Batters" for 10 to 14, else "-".
KWEL_STRING get_position_anchor_string(int32_t position);
