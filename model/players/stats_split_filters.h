#pragma once
// The filters that reduce a player's current-season game lines or plate appearances to
// one STATS_SPLIT code. Each removes, in place and keeping the order, every item
// outside the code; `other` is the companion code of a double split (0 for none),
// whose game types the pass also admits. The lists hold borrowed pointers.
#include <cstdint>

class PTRARRAY;

// BASIC_BATTING_STATS game lines. Code 5 (last week) takes the run of last week's
// lines at the end of the list, newest first.
void filter_batting_lines_by_split(PTRARRAY* lines, int32_t code);
// BASIC_PITCHING_STATS game lines.
void filter_pitching_lines_by_split(PTRARRAY* lines, int32_t code, int32_t other);
// A batter's SHORT_BATTING_STATS: codes 2 and 3 by the pitcher's throwing hand.
void filter_plate_appearances_by_split(PTRARRAY* records, int32_t code, int32_t other);
// Plate appearances against one pitcher, each with its batter_id set: codes 2 and 3 by
// the batter's side (a switch hitter bats against the pitcher's hand).
void filter_plate_appearances_against(PTRARRAY* records, int32_t code, int32_t other,
                                      bool pitcher_throws_left);
