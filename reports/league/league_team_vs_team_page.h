#pragma once
// The team versus team page of a league: league_<id>_team_vs_team.html, a box per team
// (three a line, teams by name) with its regular-season record against every other team
// of the league it has played.
#include <cstdint>

#include "platform/kwel_string.h"

KWEL_STRING make_league_team_vs_team(int32_t league_id);
