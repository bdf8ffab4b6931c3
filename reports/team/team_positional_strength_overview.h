#pragma once
// A team's positional strength page, team_<id>_positional_strength_overview.html: for the
// eleven positions from catcher to closer its best player, its organisation's top
// prospect and its three places among the teams of its league (strength now, in the farm
// system, both together).
#include <cstdint>

#include "platform/kwel_string.h"

struct LEAGUE_POSITION_STRENGTHS;

// Writes the page and answers its file name in every case.
KWEL_STRING make_team_positional_strength_overview(int32_t team_id);

// The team's place at the position index (0 catcher .. 10 closer) in the mode: the
// ordinal of the teams stronger than it plus one, "Tied for " in front when a team of
// lower id has the same strength (the lowest id of a group shows the plain ordinal);
// "0th" for a team the table does not hold.
KWEL_STRING get_team_strength_rank_text(const LEAGUE_POSITION_STRENGTHS& table, int32_t team_id,
                                        int32_t position_index, int32_t mode);
