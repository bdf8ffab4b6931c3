#pragma once
// The decisions of the coming pitch: the fielding side's pitching decision and the batting
// side's batting decision (GAME::pitching_decision, GAME::batting_decision). Both fall
// back to 1 after every pitch.
#include <cstdint>

enum PITCHING_DECISION : int32_t
{
    PITCHING_PITCH = 1,
    PITCHING_PITCH_AROUND = 2,
    PITCHING_HOLD_RUNNERS = 3,
    PITCHING_THROW_TO_FIRST = 4,
    PITCHING_THROW_TO_SECOND = 5,
    PITCHING_THROW_TO_THIRD = 6,
    PITCHING_INTENTIONAL_WALK = 7,
    PITCHING_HIT_BATTER = 8,
    PITCHING_PITCH_OUT = 9,
};

// Code 10 is set by nobody; readers that meet it treat it as no steal.
enum BATTING_DECISION : int32_t
{
    BATTING_SWING_AWAY = 1,
    BATTING_TAKE_PITCH = 2,
    BATTING_BUNT = 3,
    BATTING_SQUEEZE = 4,
    BATTING_SAFETY_SQUEEZE = 5,
    BATTING_STEAL_SECOND = 6,
    BATTING_STEAL_THIRD = 7,
    BATTING_STEAL_HOME = 8,
    BATTING_DOUBLE_STEAL = 9,
    BATTING_SEND_FORCED = 11,
    BATTING_HIT_AND_RUN = 12,
    BATTING_RUN_AND_HIT = 13,
};
