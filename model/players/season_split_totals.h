#pragma once
// A player's totals of one league's current season for many STATS_SPLIT codes at once,
// as a page of his season lists them. Each total is the one
// PLAYER::total_batting_stats_for_period (total_pitching_stats_for_period) gives for
// (code, league, 0, 0, 0), and the player's batting_stats (pitching_stats) is left as
// that call leaves it for the last code. One walk of the game lines and one of the plate
// appearances sort each item into every split it belongs to, each split taking its items
// in the order its own filter would; only last week and the yearly codes are totalled
// alone.
// What the walks come to is kept beside the player (memory only, main thread), with
// where they stood in his lists: a game adds lines and plate appearances at their ends,
// so his next page walks only those added since, each going into the totals as it would
// in a walk of the whole season. The kept totals are carried on only while everything
// they were sorted by stands (his lists' first items at the same slots, none of his
// lines changed but by game recording, the same schedule, today's month, the parks of
// the home clubs and the pitchers' hands); otherwise, and for lines of a game under
// way, the walks start again from nothing.
#include <cstddef>
#include <cstdint>

class BATTING_STATS;
class PITCHING_STATS;
class PLAYER;

// totals holds count entries, one per code in codes.
void total_batting_stats_for_splits(PLAYER& player, int32_t league, const int32_t* codes, int32_t count,
                                    BATTING_STATS* totals);
void total_pitching_stats_for_splits(PLAYER& player, int32_t league, const int32_t* codes, int32_t count,
                                     PITCHING_STATS* totals);
// The same totals, found where they were made rather than copied: found (count entries)
// points at each code's total, in totals or in what is kept of the player, and stands
// until the next call for him.
void find_batting_stats_for_splits(PLAYER& player, int32_t league, const int32_t* codes, int32_t count,
                                   BATTING_STATS* totals, const BATTING_STATS** found);
void find_pitching_stats_for_splits(PLAYER& player, int32_t league, const int32_t* codes, int32_t count,
                                    PITCHING_STATS* totals, const PITCHING_STATS** found);

// Drops what was kept of the player (his destructor: another player may later live at
// his address).
void forget_season_split_totals(const PLAYER* player);
// Drops everything kept (tests).
void reset_season_split_totals();
// How many players' leagues and lists of codes have totals kept.
size_t count_kept_season_split_totals();
