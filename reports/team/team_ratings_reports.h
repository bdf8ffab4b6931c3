#pragma once
// The team's ratings pages as one scout sees its active roster:
// team_<id>_ratings_report.html (current ratings with their splits and the fielding
// ratings) and team_<id>_potential_ratings_report.html (talent ratings).
#include <cstdint>

#include "platform/kwel_string.h"

// Each writes its page and answers its file name in every case; a scout id that names
// no coach shows the league-wide scouts ("VSA").
KWEL_STRING make_team_ratings_report(int32_t team_id, int32_t scout_id);
KWEL_STRING make_team_potential_ratings_report(int32_t team_id, int32_t scout_id);
