// Balls caught in the air: fly balls, line drives and pop-ups.
#include "sim/engine/game.h"
#include "sim/engine/game_event_dispatch.h"

void GAME::play_flyball()
{
    add_pbp_event(GAME_EVENT_AIR_OUT);
    record_out();
}

bool GAME::try_air_triple_play()
{
    return false;
}

bool GAME::try_line_drive_double_play()
{
    return false;
}
