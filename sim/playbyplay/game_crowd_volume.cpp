// The crowd loops of a watched game: started with it at the crowd's noise level, following
// that level, and stopped with every other channel when the game ends.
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

void GAME::start_crowd_sound()
{
    if (ballpark_sound != nullptr)
        ballpark_sound->start_crowd(crowd_level);
}

void GAME::stop_ballpark_sound()
{
    if (ballpark_sound != nullptr)
        ballpark_sound->stop_all();
}
