// Foul balls that do not end the plate appearance.
#include "sim/engine/game.h"
#include "sim/engine/game_event_dispatch.h"

void GAME::play_foul_ball()
{
    add_pbp_event(GAME_EVENT_FOUL, 0);
}
