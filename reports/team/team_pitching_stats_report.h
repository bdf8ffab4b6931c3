#pragma once
// A team's pitching statistics pages: team_<id>_pitching_stats_<set>_<split>.html, one
// row per player who has pitched for the team this season, with his totals of one split
// in the basic (set 0), expanded (1), expanded 2 (2) or opponent (3) columns. The two
// drop-down lists open the page of another set or split, as on the batting pages.
#include <cstdint>

#include "platform/kwel_string.h"

// Writes the page and answers its file name in every case. A split of 0 writes the
// overall page under the name with 0; a set other than 1 to 3 draws the basic columns.
KWEL_STRING make_team_pitching_stats_report(int32_t team_id, int32_t set, int32_t split);
