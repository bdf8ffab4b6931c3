#pragma once
// The ball marker's flight over the field picture, shared by the live game screen and the
// replay viewer: the steps due by the clock, and the point moved along its line toward
// where the ball lands, one pixel a step on the longer axis.
#include <cstdint>

class GAME_PBP_SOUND;

namespace ball_flight
{
// Rounded to the nearest whole, halves away from zero.
int16_t round_half_away(double v);

// The contact cues (a bunt, a hit) that start the marker's flight.
bool is_batted_ball_cue(const GAME_PBP_SOUND& cue);

// The flight's state as the page keeps it; direction 0 until the first step picks one
// (odd: along x, even: along y), the slope and the exact coordinate along the other axis
// 0 until then too.
struct STATE
{
    int16_t& x;
    int16_t& y;
    int32_t& direction;
    double& slope;
    double& x_exact;
    double& y_exact;
};

// The steps of interval milliseconds due at now (the first call of a flight takes one);
// last_step_time moves to now when any is due, else 0 is answered.
uint32_t count_due_steps(uint32_t now, uint32_t& last_step_time, int32_t interval);

// The point moved by steps toward (tx, ty); false when it stood there already.
bool move_toward(STATE ball, int32_t tx, int32_t ty, uint32_t steps);
} // namespace ball_flight
