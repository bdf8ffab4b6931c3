#pragma once
// A team's personnel page, team_<id>_personnel.html: the human managers who run the team,
// then its staff by role (scouts and the scouting director only with the complete
// scouting system, the others only with the complete coaching system).
#include <cstdint>

#include "platform/kwel_string.h"

// Writes the page and answers its file name in every case.
KWEL_STRING make_team_personnel_report(int32_t team_id);
