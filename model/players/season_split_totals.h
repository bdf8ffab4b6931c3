#pragma once
// A player's totals of one league's current season for many STATS_SPLIT codes at once,
// as a page of his season lists them. Each total is the one
// PLAYER::total_batting_stats_for_period (total_pitching_stats_for_period) gives for
// (code, league, 0, 0, 0), and the player's batting_stats (pitching_stats) is left as
// that call leaves it for the last code. One walk of the game lines and one of the plate
// appearances sort each item into every split it belongs to, each split taking its items
// in the order its own filter would; only last week and the yearly codes are totalled
// alone.
#include <cstdint>

class BATTING_STATS;
class PITCHING_STATS;
class PLAYER;

// totals holds count entries, one per code in codes.
void total_batting_stats_for_splits(PLAYER& player, int32_t league, const int32_t* codes, int32_t count,
                                    BATTING_STATS* totals);
void total_pitching_stats_for_splits(PLAYER& player, int32_t league, const int32_t* codes, int32_t count,
                                     PITCHING_STATS* totals);
