/*
 * Checks a progress bar's percentages, fill geometry, screen limits, main-loop stepping and
 * scrolling overlay. The fixture sets flat colours and gaps of 4, so single pixels can be compared
 * with positions worked out by hand. Tests write the bar's fields directly, then call redraw and
 * frame before reading pixels, except where drawing at once is itself under test. Time comes from
 * clocks the tests set themselves, so nothing waits.
 */
#include "gui/headless_gui.h"

#include "common/test_support.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_progress_bar.h"
#include "platform/event_client.h"
#include "platform/folder.h"
#include "platform/image_cache.h"

#include <climits>
#include <string>

namespace
{
using kwel_test::HEADLESS_GUI;

constexpr COLOUR fill = 0xFF00C000u;
constexpr COLOUR back = 0xFF101010u;

// Counts main-loop steps: every step delivers the events queued before it.
class STEP_COUNTER : public EVENT_CLIENT
{
  public:
    void handle_event(PLATFORM_EVENT*) override { ++steps; }
    void arm() { post_event(&event, false); }
    int steps = 0;
    PLATFORM_EVENT event;
};

class ProgressBar : public HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        style.bg_colour = back;
        style.highlight_colour = fill;
        // Shading would vary the colour across the fill, and the tests compare pixels with one
        // exact value.
        style.extended_flags = ssef_pb_no_shading;
        style.border_left_gap = style.border_right_gap = style.border_top_gap = style.border_bottom_gap = 4;
    }
    void TearDown() override
    {
        reset_event_queue();
        HEADLESS_GUI::TearDown();
    }
    WM_PROGRESS_BAR* add_bar(int16_t x, int16_t w, const char* title = nullptr, int32_t maximum = 100)
    {
        auto* b = new WM_PROGRESS_BAR(x, 30, w, 24, title, maximum, style);
        manager->get_area_container(2)->add_object(b, false);
        // The style is taken when the bar is built, so a test that wants other flags must change
        // the style before this helper runs.
        b->set_text(" ", false);  // no percentage over the pixels the tests read
        b->redraw();
        return b;
    }
    WM_STYLE_SET style;
};

TEST_F(ProgressBar, PercentagesIn64BitsClampedTo0And100)
{
    // Both percentages are cut toward zero, so they need not add up to 100: 1 of 3 gives 33 and
    // 66. A maximum of zero or less counts as finished. INT32_MAX - 1 times 100 would overflow 32
    // bits; in 64 bits it gives 99, with 0 remaining.
    struct CASE
    {
        int32_t maximum, position;
        int64_t shown, remaining;
    } cases[] = {
        {200, 50, 25, 75},  {3, 1, 33, 66},         {0, 7, 100, 0},     {100, 150, 100, 0},
        {100, -5, 0, 100},  {INT32_MAX, INT32_MAX - 1, 99, 0},          {-4, 2, 100, 0},
    };
    WM_PROGRESS_BAR* b = add_bar(20, 100);
    for (const CASE& c : cases)
    {
        b->maximum = c.maximum;
        b->position = c.position;
        EXPECT_EQ(b->get_percentage(), c.shown) << c.maximum << " " << c.position;
        EXPECT_EQ(b->get_remaining_percentage(), c.remaining) << c.maximum << " " << c.position;
    }
}

TEST_F(ProgressBar, FillExtentFromTroughAndInset)
{
    // 100 wide with gaps 4: trough 24 .. 115, tw = 91; the inset is 2.
    WM_PROGRESS_BAR* b = add_bar(20, 100);
    // The fill ends at tw * percentage / 100 + 1 from the trough's left: 91 * 50 / 100 + 1 = 46,
    // and 92 for a full bar. At 0 the end is held at 5, so a four-pixel stub from 26 to 29 still
    // shows.
    struct CASE
    {
        int32_t position;
        int16_t last_fill_x;
    } cases[] = {{0, 24 + 5}, {50, 24 + 46}, {100, 24 + 91 + 1}};
    for (const CASE& c : cases)
    {
        b->position = c.position;
        b->redraw();
        frame();
        EXPECT_EQ(pixel(c.last_fill_x, 42), fill & 0xFFFFFFu) << c.position;
        EXPECT_NE(pixel(static_cast<int16_t>(c.last_fill_x + 1), 42), fill & 0xFFFFFFu) << c.position;
        EXPECT_NE(pixel(25, 42), fill & 0xFFFFFFu);  // the inset stays the trough's
        EXPECT_EQ(pixel(26, 42), fill & 0xFFFFFFu);
    }
}

TEST_F(ProgressBar, ZeroMaximumShowsAFullBar)
{
    WM_PROGRESS_BAR* b = add_bar(20, 100, nullptr, 0);
    frame();
    EXPECT_EQ(pixel(24 + 91, 42), fill & 0xFFFFFFu);
    EXPECT_EQ(b->get_percentage(), 100);
}

TEST_F(ProgressBar, TitleMovesTheTroughAndVerticalBarsHaveNone)
{
    // The position is still 0, so only the four-pixel stub is drawn, which marks where the trough
    // begins.
    WM_PROGRESS_BAR* titled = add_bar(20, 200, "Saving");
    EXPECT_TRUE(titled->has_title);
    frame();
    const int16_t tw = get_target_image()->get_text_width(-1, -1, -1, "Saving");
    // The trough starts after both left gaps and the title: its fill spans tx + 2 .. tx + 5.
    const auto tx = static_cast<int16_t>(20 + 8 + tw);
    EXPECT_NE(pixel(static_cast<int16_t>(tx + 1), 42), fill & 0xFFFFFFu);
    EXPECT_EQ(pixel(static_cast<int16_t>(tx + 2), 42), fill & 0xFFFFFFu);
    EXPECT_EQ(pixel(static_cast<int16_t>(tx + 5), 42), fill & 0xFFFFFFu);
    EXPECT_NE(pixel(static_cast<int16_t>(tx + 6), 42), fill & 0xFFFFFFu);

    // Set before the next bar is built; that bar then drops its title although one is passed.
    style.extended_flags |= ssef_pb_vertical;
    WM_PROGRESS_BAR* upright = add_bar(240, 30, "Saving");
    EXPECT_FALSE(upright->has_title);
}

TEST_F(ProgressBar, VerticalBarFillsFromTheBottom)
{
    style.extended_flags |= ssef_pb_vertical;
    // Built by hand because add_bar fixes the height at 24. The gaps of 4 put the trough's bottom
    // at 30 + 104 - 1 - 4 = 129.
    auto* b = new WM_PROGRESS_BAR(20, 30, 24, 104, nullptr, 100, style);
    manager->get_area_container(2)->add_object(b, false);
    b->set_text(" ", false);
    // Trough 34 .. 129 high (th = 95); half way fills 95 / 2 + 1 = 48 rows up from its bottom.
    b->position = 50;
    b->redraw();
    frame();
    EXPECT_EQ(pixel(31, 129 - 2), fill & 0xFFFFFFu);
    EXPECT_EQ(pixel(31, 129 - 48), fill & 0xFFFFFFu);
    EXPECT_NE(pixel(31, 129 - 49), fill & 0xFFFFFFu);
}

TEST_F(ProgressBar, BarReachingPastTheScreenIsPulledOntoIt)
{
    // The screen is 320 wide here: a bar starting at 300 keeps its place and is cut to 20, while
    // one starting at -10 is moved to 0.
    WM_PROGRESS_BAR* b = add_bar(300, 100);
    EXPECT_EQ(b->x, 300);
    EXPECT_EQ(b->width, 20);
    WM_PROGRESS_BAR* c = add_bar(-10, 50);
    EXPECT_EQ(c->x, 0);
    frame();
}

TEST_F(ProgressBar, KeepAliveStepsTheMainLoopOncePerSecond)
{
    STEP_COUNTER counter;
    WM_PROGRESS_BAR* b = add_bar(20, 100);
    counter.arm();
    b->keep_alive();
    EXPECT_EQ(counter.steps, 1);
    // This event stays queued through the next two calls, as they fall in the same second as the
    // first step. It is delivered only after the wall clock moves on by one.
    counter.arm();
    b->keep_alive();
    b->keep_alive();
    EXPECT_EQ(counter.steps, 1);
    advance_wall_clock(1);
    b->keep_alive();
    EXPECT_EQ(counter.steps, 2);
}

TEST_F(ProgressBar, SetTextNowDrawsAtOnce)
{
    WM_PROGRESS_BAR* b = add_bar(20, 100);
    b->position = 100;
    // Clears what add_bar marked for drawing. With no frame before the read, the pixel can only
    // come from set_text drawing the bar itself.
    reset_dirty_rectangles();
    b->set_text(" ", true);
    EXPECT_EQ(pixel(24 + 50, 42), fill & 0xFFFFFFu);
}

TEST_F(ProgressBar, OverlayScrollsBySpeedAfterTheInterval)
{
    const std::string dir = kwel_test::make_temp_folder("bar_images");
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(dir.c_str()));
    IMAGE piece(8, 8), overlay(40, 8);
    piece.clear(fill, true);
    overlay.clear(0xFFFFFFFFu, true);
    // The loader is given the prefix "bar" and finds the pieces by their suffixes, so these names
    // must match what it looks for.
    for (const char* name : {"bar_empty", "bar_full", "bar_bg"})
        ASSERT_TRUE(piece.save_png_file(&folder, (std::string(name) + ".png").c_str()));
    ASSERT_TRUE(overlay.save_png_file(&folder, "bar_full_colay.png"));

    // A negative speed wraps round the overlay's width of 40: six pixels back from 0 is 34.
    struct CASE
    {
        int16_t speed;
        int16_t expected;
    } cases[] = {{50, 6}, {-50, 34}};
    for (const CASE& c : cases)
    {
        // A new bar for each speed, so the offset starts from 0 and the start time is the bar's
        // own.
        WM_PROGRESS_BAR* b = add_bar(20, 100);
        ASSERT_TRUE(b->set_images_from_folder(&folder, "bar", nullptr));
        b->scroll_x_speed = c.speed;
        const uint32_t start = b->last_scroll_x_time;
        // Exactly 300 ms is not enough; the overlay moves at 301, and that moment becomes the
        // start of the next interval.
        set_milliseconds_clock(start + 300);
        b->animate();
        EXPECT_EQ(b->full_images.get_overlay_offset_x(), 0);
        set_milliseconds_clock(start + 301);
        b->animate();
        EXPECT_EQ(b->full_images.get_overlay_offset_x(), c.expected) << c.speed;
        EXPECT_EQ(b->last_scroll_x_time, start + 301);
        frame();
    }
}
} // namespace
