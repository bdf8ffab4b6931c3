#pragma once
// A team's roster page, team_<id>_roster_page.html: the active roster, for a top club
// of a league that keeps its own players also the 40-man roster and the disabled list,
// each player on the players list's row with his uniform number.
#include <cstdint>

#include "platform/kwel_string.h"

// Writes the page; answers its file name in every case.
KWEL_STRING make_team_roster_page(int32_t team_id);
