#pragma once
// The detail values the engine passes with its game events, named once for the senders
// and the narrators alike. A value is listed only when some sender passes it.
#include <cstdint>

// Event 1004 (strikeout), detail 1: what became of the third strike.
constexpr int32_t STRIKEOUT_PLAIN = 0;
constexpr int32_t STRIKEOUT_WILD_PITCH = 1;        // it got away, the batter reached first
constexpr int32_t STRIKEOUT_PASSED_BALL = 2;       // dropped, the batter reached first
constexpr int32_t STRIKEOUT_THROWN_OUT = 3;        // dropped, the catcher threw him out at first
constexpr int32_t STRIKEOUT_EJECTED_SUSPENDED = 4; // he argued the called strike, ejected and suspended
constexpr int32_t STRIKEOUT_EJECTED = 5;           // he argued the called strike, ejected

// Event 1005 (walk), detail 1.
constexpr int32_t WALK_ORDINARY = 0;
constexpr int32_t WALK_INTENTIONAL = 1;

// Event 1007 (hit by pitch), detail 1.
constexpr int32_t HIT_BY_PITCH_ORDINARY = 0;
constexpr int32_t HIT_BY_PITCH_BENCHES_CLEAR = 1;

// Event 1008 (single), detail 1.
constexpr int32_t SINGLE_ORDINARY = 0;
constexpr int32_t SINGLE_STRETCH_OUT = 1;        // the batter is thrown out trying for second
constexpr int32_t SINGLE_RUNNER_HIT_BY_BALL = 2; // the ground ball hits the runner from first

// Event 1009 (double), detail 1.
constexpr int32_t DOUBLE_ORDINARY = 0;
constexpr int32_t DOUBLE_STRETCH_OUT = 1; // the batter is thrown out trying for third
constexpr int32_t DOUBLE_GROUND_RULE = 2;
