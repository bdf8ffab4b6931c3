#pragma once
// The league leaders of the twelve categories a leaders box shows (batting average, home
// runs, RBI, stolen bases, OPS, batter VORP, hitting streak, wins, saves, strikeouts, ERA,
// pitcher VORP), written into a one-column grid: each category's title, then its leaders
// ranked with ties sharing a rank, the user's own players in red.
#include <cstdint>

class LEAGUE;
class WM_GRID;

// The shown entries of a leader list of n players with K rows per category:
// min(n, K - 1) entries, none for an empty list.
int32_t count_shown_leaders(int32_t players, int32_t rows_per_category);
// Ranks of consecutive values, ties sharing the rank (1, 2, 2, 4).
void rank_leader_values(const double* values, int32_t count, int32_t* ranks);

// How a leader's name is written: a plain label, or a button that opens his player page.
enum LEADER_NAMES : int32_t
{
    LEADER_NAMES_LABELS = 0,
    LEADER_NAMES_BUTTONS = 1,
};
// The twelve categories of the sub-league from row on, each in at most rows_per_category
// rows; answers the next free row. The grid ends in two columns.
int32_t add_league_leader_categories(WM_GRID* grid, const LEAGUE& league, int32_t sub_league,
                                     int32_t rows_per_category, LEADER_NAMES names, int32_t row = 0);
