#include "platform/platform_clock.h"

#include <sys/times.h>
#include <unistd.h>

uint32_t get_milliseconds()
{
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
