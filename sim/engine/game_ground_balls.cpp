// Ground balls: outs at first, force plays, fielder's choices and two-out forces.
#include "sim/engine/game.h"
#include "sim/engine/game_event_dispatch.h"

void GAME::play_groundball()
{
    add_pbp_event(GAME_EVENT_GROUND_PLAY);
    record_out();
}

void GAME::play_groundout(int32_t) {}
void GAME::play_force_at_home() {}
void GAME::play_throw_to_third() {}
void GAME::play_two_out_force(int32_t) {}
