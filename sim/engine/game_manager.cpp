// The computer manager's decisions during a game: batting and running, substitutions and
// pitching changes, defensive positioning and pitching strategy.
#include "sim/engine/game.h"

void GAME::choose_runner_strategy() {}
void GAME::manage_defense() {}
void GAME::manage_offense() {}

bool GAME::should_change_pitcher(int32_t)
{
    return false;
}

bool GAME::is_pitcher_hit_hard(int32_t, PLAYER*, bool)
{
    return false;
}

bool GAME::should_pinch_hit(int32_t)
{
    return false;
}

bool GAME::consider_pinch_runner(int32_t)
{
    return false;
}

void GAME::order_defense(int32_t) {}
void GAME::choose_defensive_positioning() {}
void GAME::choose_pitching_strategy() {}

bool GAME::should_walk_intentionally()
{
    return false;
}

bool GAME::should_pitch_around()
{
    return false;
}
