// Injuries on plays and pitches.
#include "sim/engine/game.h"

bool GAME::check_injury(int32_t, PLAYER*)
{
    return false;
}

void GAME::report_injury(int32_t, PLAYER*) {}
