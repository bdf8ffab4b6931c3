#pragma once
// The schedule evaluation of a league, league_<id>_schedule_evaluation.html: every team's
// games by type and side, then per team its regular-season opponents by weekday, away
// and at home. One pass over the league's games (from an index of the run) counts
// everything. Within a run holding marks, a page that would show nothing new but the
// date is left as it stands.
#include <cstdint>

#include "platform/kwel_string.h"

// Writes the page; its file name, or an empty name when nothing was written (an unknown
// league, a file that cannot be made).
KWEL_STRING evaluate_schedule(int32_t league_id);
