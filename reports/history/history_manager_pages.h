#pragma once
// The manager pages of a league's history section: the index with one career line per
// manager who ran a club of the league, and the leaders' four boxes (wins, winning
// percentage, losses, wins above .500). Coaches take part when the world gives clubs a
// coaching staff. Each writes only the body into the page the dispatcher opened; 1 when
// written.
#include <cstdint>

class DATA_FILE;

int make_history_all_managers_index(DATA_FILE* file, int32_t league_id);
int make_history_all_managers_leaders(DATA_FILE* file, int32_t league_id);
