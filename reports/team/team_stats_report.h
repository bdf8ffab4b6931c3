#pragma once
// A team's leaders page, team_<id>_stats.html: its top five players of the current
// season in 25 batting and 25 pitching categories, four boxes to a row, the players who
// share a box's best value in bold.
#include <cstdint>

#include "platform/kwel_string.h"

// Writes the page and answers its file name in every case.
KWEL_STRING make_team_stats_report(int32_t team_id);
