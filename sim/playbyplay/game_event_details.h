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

// Event 1013 (ground-ball play), detail 1: how the out is made.
constexpr int32_t GROUND_PLAY_THROWN_OUT = 1;          // thrown out at first by a fielder other than the first baseman
constexpr int32_t GROUND_PLAY_TO_COVERING_PITCHER = 2; // the first baseman tosses to the covering pitcher
constexpr int32_t GROUND_PLAY_OFF_THE_PITCHER = 4;     // the ball deflects off the pitcher to a fielder
constexpr int32_t GROUND_PLAY_FIELDER_TAKES_BASE = 5;  // the fielder takes the ball to the base (the catcher the plate)
constexpr int32_t GROUND_PLAY_THROW_TO_BASE = 6;       // a throw to the base for a force or tag play

// Event 1015 (double play), detail 1.
constexpr int32_t DOUBLE_PLAY_DOUBLED_OFF_BY_FIELDER = 0; // the catching fielder finishes it himself
constexpr int32_t DOUBLE_PLAY_DOUBLED_OFF_BY_THROW = 1;   // the catching fielder throws to the base
constexpr int32_t DOUBLE_PLAY_FORCE_AT_HOME = 17;         // home, then first
constexpr int32_t DOUBLE_PLAY_THROW_TO_SECOND = 18;       // to second, then first
constexpr int32_t DOUBLE_PLAY_STEPS_ON_SECOND = 19;       // the fielder takes second himself, then first
constexpr int32_t DOUBLE_PLAY_PIVOT_TO_FIRST = 20;        // the first baseman to second and back
constexpr int32_t DOUBLE_PLAY_FIRST_THEN_SECOND = 21;     // the first baseman takes first, throws to second
constexpr int32_t DOUBLE_PLAY_THIRD_THEN_FIRST = 22;      // the third baseman takes third, throws to first

// Event 1016 (triple play), detail 1.
constexpr int32_t TRIPLE_PLAY_AFTER_CATCH = 2;  // a ball caught in the air, then throws
constexpr int32_t TRIPLE_PLAY_UNASSISTED = 3;   // a caught line drive, all three by the fielder
constexpr int32_t TRIPLE_PLAY_GROUND_BALL = 23; // a ground ball through third, second and first

// Event 1017 (error), detail 1: what went wrong.
constexpr int32_t ERROR_FIELDING = 0;         // a batted ball not caught or fielded
constexpr int32_t ERROR_THROWING = 1;         // the throw after fielding it is off
constexpr int32_t ERROR_FOUL_FLY = 2;         // a foul fly dropped
constexpr int32_t ERROR_CATCHING = 3;         // the fielder covering a base drops the throw
constexpr int32_t ERROR_OUTFIELD_ON_HIT = 4;  // an outfielder's misplay on a single
constexpr int32_t ERROR_OUTFIELD_THROW = 5;   // an outfielder's throw to a base goes wrong
constexpr int32_t ERROR_CATCHER_ON_STEAL = 6; // the catcher's throw on a steal into the outfield

// Event 1027 (bunt), detail 1: what the batter does with the pitch.
constexpr int32_t BUNT_TAKEN = 0; // he squares around and pulls the bat back
constexpr int32_t BUNT_MISSED = 1;
constexpr int32_t BUNT_FOUL = 2;
constexpr int32_t BUNT_IN_PLAY = 3;
// Detail 2 of a missed bunt: a strike, strike three, strike three with the runner thrown
// out stealing, strike three after a steal attempt was told.
constexpr int32_t BUNT_MISS_STRIKE = 0;
constexpr int32_t BUNT_MISS_STRIKE_THREE = 1;
constexpr int32_t BUNT_MISS_RUNNER_OUT = 2;
constexpr int32_t BUNT_MISS_AFTER_RUNNING = 3;
// Detail 2 of a bunt in play: the kind of bunt.
constexpr int32_t BUNT_NO_SACRIFICE = 0; // bases empty, two out, or a runner on third alone
constexpr int32_t BUNT_SACRIFICE = 1;
constexpr int32_t BUNT_PLAY_AT_SECOND = 2;
constexpr int32_t BUNT_PLAY_AT_THIRD = 3;
constexpr int32_t BUNT_SQUEEZE = 4;
constexpr int32_t BUNT_POPPED_UP = 5;
