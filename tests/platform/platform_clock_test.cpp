#include "platform/platform_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(PlatformClock, CountsMillisecondsOfRealTime)
{
    uint32_t start = get_milliseconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    uint32_t elapsed = get_milliseconds() - start;
    // The clock ticks in steps of the system's clock tick (10 ms at 100 Hz).
    EXPECT_GE(elapsed, 100u);
    EXPECT_LT(elapsed, 2000u);
}
