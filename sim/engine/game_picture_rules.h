#pragma once
// Which of a game's picture draws belong to its play.
#include "sim/engine/game.h"

// An all-star game is told and recorded whether anybody watches it or not, and its play
// always took the pitch locations, the rules that read them and the introductions from
// the simulation's generator: it keeps them there in every mode, so that the all-star
// game nobody watches plays as it always has, and one watched plays as that one. Any
// other game draws them from its commentary stream, for the viewer alone.
inline bool is_picture_part_of_play(const GAME& game) { return game.get_game_type() == GAME_TYPE_ALL_STAR; }
