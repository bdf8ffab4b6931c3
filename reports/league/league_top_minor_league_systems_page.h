#pragma once
// The league's organisations ranked by their prospects: every one of the league's top
// 100 prospects gives his organisation points by his place; each organisation is shown
// with its points and its five best prospects.
#include <cstdint>

#include "platform/kwel_string.h"

// league_<id>_top_minor_league_systems.html
KWEL_STRING make_league_top_minor_league_systems_page(int32_t league_id);
// The points a prospect at that place (1 the best) gives; 0 past the 100th.
int32_t get_minor_league_system_points(int32_t place);
