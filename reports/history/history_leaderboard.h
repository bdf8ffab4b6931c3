#pragma once
// The league's leaderboard pages: the best 100 single seasons or careers of one player
// statistic over the league's whole history, for the whole league or one position.
#include <cstdint>

class DATA_FILE;

// The list builders' category of a player statistic (101-119, 201-223, 301-313); 0
// for any other id.
int32_t get_history_leaderboard_category(int32_t stat_id);
// The value text of a leaderboard row: the statistic's format for the list kind.
const char* format_history_leaderboard_value(int32_t stat_id, bool single_season, double value, int32_t ip,
                                             int32_t ipf);

// Group 2 to 9 is a fielding position, every other group the whole league. False,
// nothing written, without a file or a league. A team statistic has no players to
// rank: its table stays empty and one log line says why.
bool make_history_league_leaderboard(DATA_FILE* file, int32_t league_id, int32_t group, int32_t stat_id,
                                     bool single_season);
