// Fielding, throwing and catching errors, checked when a fielder handles the ball.
#include "sim/engine/game.h"

bool GAME::check_fielding_error(int32_t)
{
    return false;
}

bool GAME::check_throwing_error(int32_t, int32_t, bool)
{
    return false;
}

bool GAME::check_catching_error(int32_t, int32_t, int32_t)
{
    return false;
}

bool GAME::check_outfield_error_on_hit(int32_t)
{
    return false;
}

bool GAME::check_outfield_throwing_error(int32_t, int32_t)
{
    return false;
}

bool GAME::try_foul_fly_error()
{
    return false;
}
