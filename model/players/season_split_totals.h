#pragma once
// A player's totals of one league's current season for many STATS_SPLIT codes at once,
// as a page of his season lists them. Each total is the one
// PLAYER::total_batting_stats_for_period (total_pitching_stats_for_period) gives for
// (code, league, 0, 0, 0), and the player's batting_stats (pitching_stats) is left as
// that call leaves it for the last code; the game lines and plate appearances of the
// league's games are looked up once for all the codes that read them.
#include <cstdint>

class BATTING_STATS;
class PITCHING_STATS;
class PLAYER;

// totals holds count entries, one per code in codes.
void total_batting_stats_for_splits(PLAYER& player, int32_t league, const int32_t* codes, int32_t count,
                                    BATTING_STATS* totals);
void total_pitching_stats_for_splits(PLAYER& player, int32_t league, const int32_t* codes, int32_t count,
                                     PITCHING_STATS* totals);
