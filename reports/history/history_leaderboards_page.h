#pragma once
// The entry page of a league's history leaderboards: for every statistic of a group
// the single-season record holder beside the career leader, with the qualification the
// lists apply; in its team form the best and worst team seasons of one sub-league.
#include <cstdint>

class DATA_FILE;

// Group 1 is the team form of the sub-league (refused for sub-league -1), 2 to 9 a
// position, any other group the whole league. False, nothing written, without a file
// or a league, for a sub-league past the league's list or an empty slot.
bool make_history_leaderboards(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t group);

// The value text of the page's player statistic, season or career.
const char* format_history_leaderboards_value(int32_t stat_id, bool single_season, double value, int32_t ip,
                                              int32_t ipf);
