#pragma once
// The team batting, pitching and fielding reports of a league: per sub-league and
// division every team's record and season totals of the area, laid out like the
// standings, and a totals table of the sub-league.
#include <cstdint>

#include "platform/kwel_string.h"

// league_<id>_batting_report.html
KWEL_STRING make_league_batting_report(int32_t league_id);
// league_<id>_pitching_report.html
KWEL_STRING make_league_pitching_report(int32_t league_id);
// league_<id>_fielding_report.html
KWEL_STRING make_league_fielding_report(int32_t league_id);
