#pragma once
// The "Statistics & Leaders" page of one sub-league and season: the division standings,
// the post-season results, the team batting, pitching and misc tables, the award winners
// and all-stars of an archived season, and the batting and pitching leader boxes.
#include <cstdint>

class DATA_FILE;

// The body into the page the dispatcher opened; 1 when written, 0 (nothing written)
// for a missing file or league, a sub-league place outside the league's list or the
// archived season's copy of it, or an empty entry.
int make_history_sub_league_stats(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year);
