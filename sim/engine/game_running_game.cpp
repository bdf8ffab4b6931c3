// The running game: stolen bases and bunts. Until they are played a steal is never tried
// and a bunt decision swings away.
#include "sim/engine/game.h"

bool GAME::try_stolen_bases(bool)
{
    return false;
}

bool GAME::play_bunt()
{
    return false;
}
