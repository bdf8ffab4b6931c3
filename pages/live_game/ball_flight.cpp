/*
 * Turns clock time into whole steps and walks a point along a straight line by that many. The
 * number count_due_steps answers is the steps argument of move_toward. STATE holds references, so
 * direction, slope and the exact coordinate survive in the caller's variables and one line is
 * followed across several calls.
 */
#include "pages/live_game/ball_flight.h"

#include <algorithm>
#include <cmath>

#include "sim/playbyplay/game_pbp_sound.h"

namespace ball_flight
{
int16_t round_half_away(double v)
{
    // The negative branch mirrors the positive one: -2.5 gives -3, where floor(v + 0.5) alone
    // would give -2.
    return static_cast<int16_t>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

bool is_batted_ball_cue(const GAME_PBP_SOUND& cue)
{
    return cue.category == GAME_SOUND_BUNT || cue.category == GAME_SOUND_HIT_NORMAL ||
           cue.category == GAME_SOUND_HIT_HARD;
}

uint32_t count_due_steps(uint32_t now, uint32_t& last_step_time, int32_t interval)
{
    // At least 1, since the elapsed time is divided by it.
    const uint32_t step = static_cast<uint32_t>(std::max(1, interval));
    uint32_t elapsed = now - last_step_time;
    // Zero marks a flight not yet begun. Later calls need more than one interval: at 20 ms, 20
    // elapsed gives 0 steps, 21 gives 1 and 45 gives 2.
    if (last_step_time == 0)
        elapsed = step;
    else if (elapsed <= step)
        return 0;
    last_step_time = now;
    return elapsed / step;
}

bool move_toward(STATE ball, int32_t tx, int32_t ty, uint32_t steps)
{
    int32_t x = ball.x, y = ball.y;
    if (x == tx && y == ty)
        return false;
    // Picked once per flight. From (0,0) to (10,4) it is 7, so x steps by 1 with slope 0.4 and
    // y_exact runs 0.4, 0.8, 1.2, drawn as y 0, 1, 1. Equal distances take the even, y-stepping
    // value.
    if (ball.direction == 0)
    {
        if (y < ty)
            ball.direction = x < tx ? (ty - y < tx - x ? 7 : 8) : (ty - y < x - tx ? 5 : 6);
        else
            ball.direction = x < tx ? (y - ty < tx - x ? 3 : 4) : (y - ty < x - tx ? 1 : 2);
    }
    for (uint32_t n = 0; n < steps && (x != tx || y != ty); ++n)
    {
        if (ball.direction % 2 == 1)
        {
            if (ball.slope == 0.0 && x != tx)
                ball.slope = std::fabs(static_cast<double>(y - ty) / static_cast<double>(x - tx));
            if (ball.y_exact == 0.0)
                ball.y_exact = y;
            x += x < tx ? 1 : x > tx ? -1 : 0;
            if (y != ty)
            {
                ball.y_exact += y < ty ? ball.slope : -ball.slope;
                y = round_half_away(ball.y_exact);
            }
        }
        else
        {
            if (ball.slope == 0.0 && y != ty)
                ball.slope = std::fabs(static_cast<double>(x - tx) / static_cast<double>(y - ty));
            if (ball.x_exact == 0.0)
                ball.x_exact = x;
            y += y < ty ? 1 : y > ty ? -1 : 0;
            if (x != tx)
            {
                ball.x_exact += x < tx ? ball.slope : -ball.slope;
                x = round_half_away(ball.x_exact);
            }
        }
    }
    ball.x = static_cast<int16_t>(x);
    ball.y = static_cast<int16_t>(y);
    return true;
}
} // namespace ball_flight
