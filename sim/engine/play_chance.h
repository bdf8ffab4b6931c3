#pragma once
// check_chance (util/random_numbers.h) as the plays of a game ask it: the same draw and
// the same comparison, from one copy out of line. The plays ask it in some forty places,
// most on the way of a ball in play, and a copy in line in each is code the instruction
// cache has to hold beside the rest of a plate appearance.
#include <cstdint>

// Defined with the error checks (game_errors.cpp), its most frequent callers.
bool check_play_chance(int32_t range, int32_t chance, int32_t factor_percent);
