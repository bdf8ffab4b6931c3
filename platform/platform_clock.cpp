#include "platform/platform_clock.h"

#include <sys/times.h>
#include <unistd.h>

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
    struct tms unused;
    // The tick count is taken as a signed 32-bit number; multiplying in unsigned 32-bit
    // arithmetic keeps differences right across its wrap-around.
    int32_t ticks = static_cast<int32_t>(times(&unused));
    long per_second = sysconf(_SC_CLK_TCK);
    if (per_second <= 0)
        per_second = 100;
    if (1000 % per_second == 0)
        return static_cast<uint32_t>(ticks) * static_cast<uint32_t>(1000 / per_second);
    return static_cast<uint32_t>(static_cast<int64_t>(ticks) * 1000 / per_second);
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
