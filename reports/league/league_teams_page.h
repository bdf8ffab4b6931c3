#pragma once
// The teams page of a league (every team with its logo and links, three a line, by
// sub-league and division in standings order) and the entry page of its history.
#include <cstdint>

#include "platform/kwel_string.h"

// league_<id>_teams.html; a month below 1 takes the world's month for the schedule links.
KWEL_STRING make_league_teams_page(int32_t league_id, int16_t month);
// league_<id>_history.html
KWEL_STRING make_league_history_page(int32_t league_id);
