// The crowd loops of a watched game follow the crowd's noise level.
#include "sim/engine/game.h"
#include "sim/playbyplay/game_sound.h"

void GAME::update_crowd_volume()
{
    if (ballpark_sound == nullptr)
        return;
    // The second loop sits under the first so the two do not sound like one.
    ballpark_sound->set_volume(1, crowd_level);
    ballpark_sound->set_volume(2, crowd_level - 20);
}
