/*
 * Pins the exact wording of the platform name lookups and of the frame rate text. The lookups
 * answer unlisted ids with a fixed "Unknown" text. The frame rate functions keep their counts
 * between calls, so each of those tests starts with a reset; most then pass the second in as a
 * number, which makes the rates independent of the real clock.
 */
#include "platform/platform_names.h"

#include <gtest/gtest.h>

#include <string>

TEST(PlatformNames, NamesOfIds)
{
    EXPECT_STREQ(get_os_name(1), "Intel Linux");
    EXPECT_STREQ(get_os_name(0x84), "NintendoDS OS");
    EXPECT_STREQ(get_os_name(2), "Unknown OS type");
    struct CASE
    {
        int32_t id;
        const char* name;
    } versions[] = {
        {0x0100, "Generic"}, {0x8400, "Generic"}, {0x1105, "Mac OS X 10.5 (Leopard)"}, {0x2105, "Windows 2000"},
        {0x8200, "Windows Mob"}, {0x2110, "Unknown OS version"}, {-1, "Unknown OS version"},
    };
    // 0x8200 ends in a zero byte just like 0x0100 and 0x8400 but has a name of its own, so a zero
    // low byte alone does not mean "Generic".
    for (const CASE& c : versions)
        EXPECT_STREQ(get_os_version_name(c.id), c.name) << c.id;
    EXPECT_STREQ(get_cpu_type_name(2), "Intel");
    EXPECT_STREQ(get_cpu_type_name(4), "ARM");
    EXPECT_STREQ(get_cpu_type_name(0), "Unknown CPU type");
    EXPECT_STREQ(get_byte_order_name(0), "Least significant byte first");
    EXPECT_STREQ(get_byte_order_name(1), "Most significant byte first");
    EXPECT_STREQ(get_byte_order_name(2), "Unknown byte order");
}

TEST(PlatformNamesFrameRate, FirstFrameAndSameSecond)
{
    reset_frame_rate_statistics();
    const char* text = nullptr;
    EXPECT_TRUE(update_frame_rate_text_at(&text, nullptr, 1000));
    EXPECT_STREQ(text, "Frame Rate: 1hz (Min 1hz, Max 1hz, Avg 1hz)");
    EXPECT_FALSE(update_frame_rate_text_at(&text, nullptr, 1000));
    // False means the text was not rebuilt: within the same second even a new label is ignored,
    // and the old text stays.
    EXPECT_FALSE(update_frame_rate_text_at(&text, "Screen", 1000));
    EXPECT_STREQ(text, "Frame Rate: 1hz (Min 1hz, Max 1hz, Avg 1hz)");
}

TEST(PlatformNamesFrameRate, RatesOfCompletedSeconds)
{
    reset_frame_rate_statistics();
    const char* text = nullptr;
    update_frame_rate_text_at(&text, nullptr, 1);  // the run's first second: rate 1
    update_frame_rate_text_at(&text, nullptr, 1);
    // The change of second completes a second of two frames.
    EXPECT_TRUE(update_frame_rate_text_at(&text, "Game", 2));
    // The rates so far are 1 and 2; their mean of 1.5 is shown as 1.
    EXPECT_STREQ(text, "Game: 2hz (Min 1hz, Max 2hz, Avg 1hz)");
}

TEST(PlatformNamesFrameRate, SlowSecondRestartsTheStatistics)
{
    reset_frame_rate_statistics();
    const char* text = nullptr;
    int64_t second = 100;
    // Seconds of 40 frames each (the run's first second counts a single frame, which
    // restarts the statistics once the 40-frame seconds come in).
    for (int s = 0; s < 3; ++s, ++second)
        for (int i = 0; i < 40; ++i)
            update_frame_rate_text_at(&text, nullptr, second);
    // A second of 10 frames after 40-frame ones: below half the average.
    for (int i = 0; i < 10; ++i)
        update_frame_rate_text_at(&text, nullptr, second);
    // The loops leave second at 103, so this call at 104 completes the 10-frame second. It is also
    // the first frame of 104, which is why 39 more make 40.
    EXPECT_TRUE(update_frame_rate_text_at(&text, nullptr, second + 1));
    EXPECT_STREQ(text, "Frame Rate: 10hz (Min 0hz, Max 0hz, Avg 0hz)");
    // The next full second starts the statistics afresh.
    for (int i = 0; i < 39; ++i)
        update_frame_rate_text_at(&text, nullptr, second + 1);
    EXPECT_TRUE(update_frame_rate_text_at(&text, nullptr, second + 2));
    EXPECT_STREQ(text, "Frame Rate: 40hz (Min 40hz, Max 40hz, Avg 40hz)");
}

TEST(PlatformNamesFrameRate, LiveClockCountsFrames)
{
    reset_frame_rate_statistics();
    std::string text = get_frame_rate_text("Live");
    // The rate depends on the real clock, so only the label at the start of the text is checked.
    EXPECT_EQ(text.rfind("Live: ", 0), 0u) << text;
}
