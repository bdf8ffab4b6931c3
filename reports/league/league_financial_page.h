#pragma once
// A league's finances at a glance, league_<id>_financial_report.html: six ranking boxes
// of its teams, its 25 best-paid players, then every team's financial block in order of
// team name. The page is written piece by piece into the open file.
#include <cstdint>

#include "platform/kwel_string.h"

// Writes the page and answers its file name in every case; nothing for an unknown league.
KWEL_STRING make_league_financial_page(int32_t league_id);
