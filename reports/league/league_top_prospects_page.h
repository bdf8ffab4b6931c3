#pragma once
// The league's top 100 prospects: league_<id>_top_prospects.html, the first 100 places
// of the prospects of its organisations, batters and pitchers.
#include <cstdint>

#include "platform/kwel_string.h"

// Writes the page and answers its file name in every case; a league that is not there
// writes nothing.
KWEL_STRING make_league_top_prospects_page(int32_t league_id);
