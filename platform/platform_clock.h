#pragma once
// The millisecond clock used for all timing: a free-running count with an arbitrary
// origin, good only for differences; and the wall clock in whole calendar seconds.
//
// The headless back end can set either clock: once set, a clock stands still at its
// value until it is set or advanced again, so tests and scripted runs decide exactly
// how much time passes between two frames.
#include <cstdint>
#include <ctime>

uint32_t get_milliseconds();
// Calendar seconds now (time (nullptr) unless set).
time_t get_wall_clock_seconds();

// Headless: the millisecond clock reads `value` from now on (wrapping as the real one).
void set_milliseconds_clock(uint32_t value);
// Headless: a set millisecond clock moves on by `delta`; the real clock is not touched.
void advance_milliseconds_clock(uint32_t delta);
// Headless: the wall clock reads `seconds` from now on.
void set_wall_clock(time_t seconds);
void advance_wall_clock(time_t delta);
bool is_clock_set();

// Tests: both clocks follow the real time again.
void reset_platform_clock();
