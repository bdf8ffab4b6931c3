/*
 * Exercises the platform layer without a window: a screen image of a chosen size, keys held by
 * call, and clocks set by hand. The headless screen is the switch for the keys, since a held key
 * reads as down only while that screen is open. Screen, keyboard and clock state outlive a single
 * test, so the fixture resets all three after each one.
 */
#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/input_state.h"
#include "platform/platform_clock.h"
#include "platform/small_services.h"
#include "platform/window.h"

namespace
{
class HeadlessScreen : public ::testing::Test
{
  protected:
    void TearDown() override
    {
        reset_window_state();
        reset_keyboard_state();
        reset_platform_clock();
    }
};

TEST_F(HeadlessScreen, ScreenImageOfAnySizeWithoutAWindow)
{
    EXPECT_FALSE(open_headless_screen(0, 10));
    EXPECT_FALSE(open_headless_screen(10, 10, 1));
    // The two refused calls above must not stop this one from opening.
    ASSERT_TRUE(open_headless_screen(333, 77));
    EXPECT_TRUE(is_headless_screen_open());
    EXPECT_FALSE(is_screen_open(0));
    EXPECT_EQ(get_screen_width(0), 333);
    EXPECT_EQ(get_screen_height(0), 77);
    IMAGE* screen = get_screen_image(0);
    // The corners are inclusive: (332, 76) is the last pixel of a 333 by 77 image.
    screen->fill_rect(0, 0, 332, 76, 0xFF112233u, false);
    present_screen(0);  // nothing to present to; must not fail
    EXPECT_EQ(screen->get_pixel(332, 76), 0xFF112233u);
    reset_window_state();
    EXPECT_FALSE(is_headless_screen_open());
    EXPECT_EQ(get_screen_width(0), 0);
}

TEST_F(HeadlessScreen, HeldKeysCountOnlyOnTheHeadlessScreen)
{
    set_key_held(PC_KEY_RETURN, true);
    EXPECT_FALSE(is_key_down(PC_KEY_RETURN));  // no window, no headless screen
    ASSERT_TRUE(open_headless_screen(10, 10));
    EXPECT_TRUE(is_key_down(PC_KEY_RETURN));
    EXPECT_FALSE(is_key_down(PC_KEY_TAB));
    set_key_held(PC_KEY_RETURN, false);
    EXPECT_FALSE(is_key_down(PC_KEY_RETURN));
    set_key_held(300, true);  // out of range: ignored
    EXPECT_FALSE(is_key_down(300));
}

TEST_F(HeadlessScreen, ClocksStandStillWhereTheyAreSet)
{
    // 0xFFFFFFF0 + 0x20 passes 32 bits and leaves 0x10.
    set_milliseconds_clock(0xFFFFFFF0u);
    EXPECT_EQ(get_milliseconds(), 0xFFFFFFF0u);
    advance_milliseconds_clock(0x20);
    EXPECT_EQ(get_milliseconds(), 0x10u);  // wraps as the real clock does
    set_wall_clock(1000);
    advance_wall_clock(5);
    EXPECT_EQ(get_wall_clock_seconds(), 1005);
    // Forgets earlier stamps, so the first one equals the set clock.
    reset_unique_time_stamp();
    EXPECT_EQ(get_unique_time_stamp(), 1005);
    EXPECT_EQ(get_unique_time_stamp(), 1006);  // still rises on every call
    reset_platform_clock();
    EXPECT_FALSE(is_clock_set());
    EXPECT_GT(get_wall_clock_seconds(), 1000000000);
}
} // namespace
