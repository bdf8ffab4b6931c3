#pragma once
// The statistics page of a league: league_<id>_stats.html, per sub-league the batting
// and pitching leader boards (25 categories each, five players a box, the leaders in
// bold) and the team batting and pitching tables with league totals and averages.
#include <cstdint>

#include "platform/kwel_string.h"

// Writes the page and answers its file name; an empty name (and the old page kept)
// when a sub-league slot of the league is empty.
KWEL_STRING make_league_stats_page(int32_t league_id);
