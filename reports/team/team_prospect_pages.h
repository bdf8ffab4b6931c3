#pragma once
// An organisation's prospect pages: team_<id>_top_prospects.html (the first 20 places
// of its prospect list) and team_<id>_minor_league_system.html (every affiliate from
// the highest level down, its players with a readiness suggestion).
#include <cstdint>

#include "platform/kwel_string.h"

// Each writes its page and answers its file name in every case; a team that is not
// there (or, for the farm system, whose league is not) writes nothing.
KWEL_STRING make_team_top_prospects_page(int32_t team_id);
KWEL_STRING make_team_minor_league_system_report(int32_t team_id);
