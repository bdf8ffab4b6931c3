#pragma once
// The injury report of a league (team by team, every injured player of the club's own
// roster with his injury, the time out and his disabled-list state) and the list of the
// coaches without a club.
#include <cstdint>

#include "platform/kwel_string.h"

// league_<id>_injuries_report.html
KWEL_STRING make_league_injuries_report(int32_t league_id);
// league_<id>_available_coaches_page.html
KWEL_STRING make_league_available_coaches_page(int32_t league_id);
