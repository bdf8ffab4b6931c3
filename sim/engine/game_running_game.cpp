// The running game: stolen bases and bunts. Until they are played a steal is never tried
// and a bunt decision swings away.
#include "sim/engine/game.h"

bool GAME::try_stolen_bases(bool)
{
    return false;
}

bool GAME::play_bunt()
{
    // Until bunts are played the batter swings away: the pitch is resolved as any other.
    batting_decision = 1;
    return process_play();
}
