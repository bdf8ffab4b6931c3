#pragma once
// A league's front page on the report site, "league_<id>_home.html": the newest news in
// full, six leader boxes, yesterday's results and today's games, the next headlines, the
// links to every league page and one standings box per sub-league. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/kwel_string.h"
#include "reports/frame/home_page_boxes.h"

class LEAGUE;

// Writes the page and answers its file name, also when the league does not exist (then
// nothing is written).
KWEL_STRING make_league_home_page(int32_t league_id);
// The league's links in display order (22 to 25 by its parent, affiliates and waivers).
std::vector<LINK_PAIR> get_league_home_page_links(const LEAGUE* league);
