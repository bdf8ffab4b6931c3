#pragma once
// A player's totals of one split for each of his latest seasons and each level, from one
// walk over his records. Valuing a player against his statistics asks for every season
// and level in turn, and each of those totals walks his records back from the newest
// again; this gives each total as total_batting_stats_for_year(latest_year - j, 0, 0,
// split, -1, level) and total_pitching_stats_for_year would give it, line for line in
// the same order.
#include <cstdint>

#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"

class PLAYER;

constexpr int32_t LEVEL_TOTAL_SEASONS = 3;
constexpr int32_t LEVEL_TOTAL_LEVELS = 9;

// Which totals may hold lines, a bit per [seasons back][level] (level_total_bit): the
// others are empty. Most players have lines at one or two levels, so a new total empties
// only the totals the one before filled, and a reader may pass over the empty ones. The
// totals are only ever written by the functions below.
constexpr uint32_t level_total_bit(int32_t seasons_back, int32_t level)
{
    return uint32_t{1} << (seasons_back * (LEVEL_TOTAL_LEVELS + 1) + level);
}
static_assert(LEVEL_TOTAL_SEASONS * (LEVEL_TOTAL_LEVELS + 1) <= 32, "a bit for every total");

// Indexed [seasons back][level], levels 1 to LEVEL_TOTAL_LEVELS (0 stays empty).
struct BATTING_LEVEL_TOTALS
{
    BATTING_STATS at[LEVEL_TOTAL_SEASONS][LEVEL_TOTAL_LEVELS + 1];
    uint32_t filled = 0;
};
struct PITCHING_LEVEL_TOTALS
{
    PITCHING_STATS at[LEVEL_TOTAL_SEASONS][LEVEL_TOTAL_LEVELS + 1];
    uint32_t filled = 0;
};

// The player's own working totals may be left as the last single total left them.
void total_batting_lines_by_level(PLAYER& player, int32_t latest_year, int32_t split,
                                  BATTING_LEVEL_TOTALS* out);
void total_pitching_lines_by_level(PLAYER& player, int32_t latest_year, int32_t split,
                                   PITCHING_LEVEL_TOTALS* out);
