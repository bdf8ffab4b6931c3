#pragma once
// check_chance (util/random_numbers.h) as the plays of a game ask it: the same draw and
// the same comparison, from one copy out of line. The plays ask it in some forty places,
// most on the way of a ball in play, and a copy in line in each is code the instruction
// cache has to hold beside the rest of a plate appearance.
#include <cstdint>

// Defined with the error checks (game_errors.cpp), its most frequent callers.
bool check_play_chance(int32_t range, int32_t chance, int32_t factor_percent);

// get_random_number and get_random_bool as the plays draw them, for the same reason: the
// very same draws (0 for n below 1, without a draw), each from one copy out of line
// instead of a copy of the generator's step in line at every one of some hundred and
// fifty places. Only the pitch's own draw of its result stays in line.
int32_t draw_play_number(int32_t n);
bool draw_play_coin();

// round_to_long as the plays round their figures (a chance scaled by a factor, a rating by
// a condition), for the same reason: the very same rounding from one copy out of line,
// where in line it is some hundred bytes of comparisons at each of a hundred places. The
// pitch's own speed is rounded in line.
int32_t round_play_value(double v);
