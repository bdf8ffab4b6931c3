// Ground-ball double plays and the triple play.
#include "sim/engine/game.h"

void GAME::play_double_play(int32_t, bool) {}
void GAME::try_ground_ball_triple_play(int32_t) {}
