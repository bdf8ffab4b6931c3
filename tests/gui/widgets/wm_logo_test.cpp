/*
 * Shows a logo through the page manager of a headless screen and checks its composed image, how it
 * ends, and the missing-file case. The end callback and the frame hook only raise two global
 * counters, which the tests read after each stepped frame. SetUp zeroes these counters for each
 * test, so no count carries over.
 */
#include "gui/headless_gui.h"

#include "common/test_support.h"
#include "gui/widgets/wm_logo.h"
#include "platform/folder.h"

namespace
{
using kwel_test::HEADLESS_GUI;

// Global because the end callback takes no argument through which a test could pass its own
// counter.
int g_ends = 0;
int g_hooks = 0;

WM_RESULT_CODE count_end()
{
    ++g_ends;
    return 0;
}

void count_hook() { ++g_hooks; }

class Logo : public HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        reset_logo_state();
        g_ends = g_hooks = 0;
        set_logo_frame_hook(count_hook);
    }
    void TearDown() override
    {
        reset_logo_state();
        HEADLESS_GUI::TearDown();
    }
    void show(const COLOUR& background, int32_t duration = 0)
    {
        LOGO_PICTURE pictures[1];
        pictures[0].picture.set_size(100, 50);
        pictures[0].picture.clear(0xFFFF0000u, true);
        pictures[0].placement = LOGO_RIGHT | LOGO_BOTTOM;
        pictures[0].offset = 10;
        show_logo_pictures(manager.get(), pictures, 1, background, count_end, duration, 0, 500);
    }
};

TEST_F(Logo, PictureAgainstTheBottomRightCorner)
{
    reset_window_state();
    ASSERT_TRUE(open_headless_screen(800, 600));
    show(0xFF000000u);
    // The picture spans x 689 to 788 and y 539 to 588: 799 - 10 - 100 = 689, so an offset of 10
    // leaves 11 background columns at the right.
    EXPECT_EQ(logo_image.get_pixel(689, 539), 0xFFFF0000u);
    EXPECT_EQ(logo_image.get_pixel(688, 539), 0xFF000000u);
    EXPECT_EQ(logo_image.get_pixel(788, 588), 0xFFFF0000u);
    EXPECT_EQ(logo_image.get_pixel(789, 589), 0xFF000000u);
}

TEST_F(Logo, OpaqueBackgroundReplacesTheScreenBackgroundAndAFaintOneKeepsIt)
{
    manager->backgrounds[0].set_size(320, 240);
    manager->backgrounds[0].clear(0xFF0000FFu, true);
    show(0x80FFFFFFu);
    EXPECT_EQ(logo_image.get_pixel(5, 5), 0xFF0000FFu);
    // Alpha 0xFA already counts as opaque, though it is below 0xFF, and is stored unchanged; 0x80
    // above left the blue in place.
    show(0xFA00FF00u);
    EXPECT_EQ(logo_image.get_pixel(5, 5), 0xFA00FF00u);
}

TEST_F(Logo, EndsOnTheClockAfterTheHookRanAndSetsTheExitTransition)
{
    show(0xFF000000u);
    frame();
    frame();
    frame();
    EXPECT_GE(g_hooks, 1);
    EXPECT_EQ(g_ends, 0);
    EXPECT_EQ(pixel(210 + 5, 180 + 5), 0xFF0000u);  // the page shows the logo
    // Even with duration 0 the logo outlasts three frames, until the wall clock moves on.
    advance_wall_clock(1);
    frame();
    EXPECT_EQ(g_ends, 1);
    EXPECT_EQ(manager->transition_time, 500);
    EXPECT_FALSE(logo_image.has_pixels());
}

TEST_F(Logo, LeftClickEndsItOnTheNextFrame)
{
    // A duration of 60 keeps the clock from ending the logo before the click does.
    show(0xFF000000u, 60);
    frame();
    frame();
    left(true);
    frame();
    EXPECT_EQ(g_ends, 0);
    frame();
    EXPECT_EQ(g_ends, 1);
}

TEST_F(Logo, MissingFileCallsTheEndCallbackAtOnce)
{
    const std::string dir = kwel_test::make_temp_folder("logo");
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(dir.c_str()));
    show_logo_file(manager.get(), &folder, "missing", count_end, 0, 0, 500, false);
    EXPECT_EQ(g_ends, 1);
    frame();
    EXPECT_EQ(g_hooks, 0);
}
} // namespace
