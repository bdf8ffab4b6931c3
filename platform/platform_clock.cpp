#include "platform/platform_clock.h"

#include <time.h>

namespace platform_clock_impl
{
bool milliseconds_set = false;
uint32_t milliseconds_value = 0;
bool wall_set = false;
time_t wall_value = 0;
} // namespace platform_clock_impl

namespace pc = platform_clock_impl;

uint32_t get_milliseconds()
{
    if (pc::milliseconds_set)
        return pc::milliseconds_value;
    // The monotonic clock is read without entering the kernel, where times () is a
    // system call: the simulation page reads the clock after every game it plays. The
    // count wraps in unsigned 32-bit arithmetic, so differences stay right across it.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint32_t>(static_cast<uint64_t>(now.tv_sec) * 1000u +
                                 static_cast<uint64_t>(now.tv_nsec) / 1000000u);
}

time_t get_wall_clock_seconds() { return pc::wall_set ? pc::wall_value : time(nullptr); }

void set_milliseconds_clock(uint32_t value)
{
    pc::milliseconds_set = true;
    pc::milliseconds_value = value;
}

void advance_milliseconds_clock(uint32_t delta)
{
    if (pc::milliseconds_set)
        pc::milliseconds_value += delta;
}

void set_wall_clock(time_t seconds)
{
    pc::wall_set = true;
    pc::wall_value = seconds;
}

void advance_wall_clock(time_t delta)
{
    if (pc::wall_set)
        pc::wall_value += delta;
}

bool is_clock_set() { return pc::milliseconds_set || pc::wall_set; }

void reset_platform_clock()
{
    pc::milliseconds_set = false;
    pc::milliseconds_value = 0;
    pc::wall_set = false;
    pc::wall_value = 0;
}
