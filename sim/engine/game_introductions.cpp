// The commentary that opens a game and introduces each batter.
#include "sim/engine/game.h"

void GAME::narrate_game_introduction() {}

void GAME::narrate_batter_introduction() {}
