// The end-of-game step: decisions, feats, streaks, milestones and the player of the game.
#include "sim/engine/game.h"

void GAME::create_post_game_news() {}
