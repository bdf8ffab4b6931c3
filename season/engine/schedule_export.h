#pragma once
// Writes a league's games to a schedule file (.lsdl) that SCHEDULE_IMPORTER reads back:
// day numbers from the league's start date, teams numbered by sub-league, division and
// team id.
#include <cstdint>

class FOLDER;

// Problems are shown through error_msgbox ("export_schedule - ...") and answer false; a
// game whose team is in no division is left out after its message.
bool export_schedule(int32_t league_id, const FOLDER* folder, const char* file_name);
