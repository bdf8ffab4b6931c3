#pragma once
// The positional strength overviews of a league: for the eleven positions (catcher to
// closer, no designated hitter) every team's strength now, in its farm system and both
// together, with its best player and best prospect there and its place in the league.
// One view has a box per position, the other a box per team; both are streamed.
#include <cstdint>

#include "platform/kwel_string.h"

// league_<id>_positional_strength_overview_positions.html. With show_progress a
// progress bar of its own (one step per box) keeps the window alive; the report run
// passes false, as its own bar is open.
KWEL_STRING make_league_positional_strength_overview_positions(int32_t league_id, bool show_progress = true);
// league_<id>_positional_strength_overview_teams.html
KWEL_STRING make_league_positional_strength_overview_teams(int32_t league_id, bool show_progress = true);
// "1st", or "Tied for 2nd" when another strength equals this one.
KWEL_STRING get_strength_rank_text(const double* strengths, int32_t count, int32_t index);
