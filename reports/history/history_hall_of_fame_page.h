#pragma once
// The Hall of Fame register of a league's history section: every member who played in
// the league, batters and pitchers in two tables, each with his career line in the
// league. Writes only the body into the page the dispatcher opened; 1 when written.
#include <cstdint>

class DATA_FILE;

int make_history_league_hall_of_fame_inductees(DATA_FILE* file, int32_t league_id);
