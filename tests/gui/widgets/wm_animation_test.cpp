/*
 * Checks a film-strip animation at two levels: the widget, which picks the frame from the clock
 * and answers clicks, and the sprite beneath it, which draws a frame and can put back what it
 * covered. Widget tests set frame_time by hand and call process directly, or run whole frames with
 * a simulated mouse. Sprite tests draw into a small image of their own. Frames count from 1, and
 * each has its own colour, so one pixel tells which frame was drawn.
 */
#include "gui/headless_gui.h"

#include "gui/widgets/image_sprite.h"
#include "gui/widgets/wm_animation.h"

#include <vector>

namespace
{
using kwel_test::HEADLESS_GUI;

// Frame k of the strip is filled with colour_of (k).
COLOUR colour_of(int frame) { return 0xFF000000u | static_cast<COLOUR>(frame * 0x20 << 8); }

// Frame k fills columns (k - 1) * frame_width to k * frame_width - 1, both ends included: with
// width 40, frame 3 takes columns 80 to 119.
void paint_strip(IMAGE* strip, int frames, int frame_width)
{
    for (int k = 1; k <= frames; ++k)
        strip->fill_rect(static_cast<int16_t>((k - 1) * frame_width), 0, static_cast<int16_t>(k * frame_width - 1),
                         static_cast<int16_t>(strip->get_height() - 1), colour_of(k), false);
}

// The data argument carries the address of the fixture's click counter, so the counter must
// outlive the widget.
WM_RESULT_CODE count_click(WM_SCREEN_OBJECT*, intptr_t data, intptr_t)
{
    ++*reinterpret_cast<int*>(data);
    return 0;
}

class Animation : public HEADLESS_GUI
{
  protected:
    WM_ANIMATION* add(int16_t frames, int16_t interval, uint32_t mode = 0)
    {
        auto* a = new WM_ANIMATION(100, 100, &strip, frames, interval, true, count_click,
                                   reinterpret_cast<intptr_t>(&clicks), 0, mode);
        manager->get_area_container(2)->add_object(a, false);
        return a;
    }
    IMAGE strip{320, 20};
    int clicks = 0;
};

TEST_F(Animation, FrameSizeFromStripAndCount)
{
    WM_ANIMATION* a = add(8, 100);
    EXPECT_EQ(a->width, 40);
    EXPECT_EQ(a->height, 20);
    // 100 / 3 leaves a remainder: frames are 33 wide and the last column belongs to none.
    IMAGE narrow(100, 10);
    IMAGE_SPRITE s;
    s.init(get_target_image(), &narrow, 3);
    EXPECT_EQ(s.frame_width, 33);
}

TEST_F(Animation, FramesMoveOnAfterTheInterval)
{
    WM_ANIMATION* a = add(8, 100);
    // The interval must be exceeded, not just reached: 100 after the change at 1000 keeps frame 2,
    // 101 moves to 3. A clock that jumps back to 500 moves the frame on at once, and counting
    // restarts from there.
    struct STEP
    {
        uint32_t time;
        int16_t frame;
    } steps[] = {{1000, 2}, {1100, 2}, {1101, 3}, {1150, 3}, {500, 4}, {601, 5}};
    for (const STEP& s : steps)
    {
        frame_time = s.time;
        a->process(false);
        EXPECT_EQ(a->sprite.frame, s.frame) << s.time;
    }
    a->frame_interval = 0;
    a->process(false);
    EXPECT_EQ(a->sprite.frame, 5);  // the same clock value: no change
    frame_time = 602;
    EXPECT_EQ(a->process(false), 1);
    EXPECT_EQ(a->sprite.frame, 6);
}

TEST_F(Animation, StopAfterCycleStopsOnFrameOne)
{
    WM_ANIMATION* a = add(8, 10);
    a->sprite.frame = 5;
    a->stop_after_cycle = true;
    std::vector<int16_t> seen;
    // Steps of 20 exceed the interval of 10, so a frame is due at every call until the wrap to 1
    // ends play.
    for (uint32_t t = 1000; t < 1200; t += 20)
    {
        frame_time = t;
        a->process(false);
        seen.push_back(a->sprite.frame);
    }
    EXPECT_EQ(seen, (std::vector<int16_t>{6, 7, 8, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(a->playing);
    EXPECT_FALSE(a->stop_after_cycle);
}

TEST_F(Animation, ClickModesTable)
{
    struct CASE
    {
        uint32_t mode;
        // Calls expected from one press and release inside the widget.
        int expected;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 0}};
    for (const CASE& c : cases)
    {
        clicks = 0;
        WM_ANIMATION* a = add(8, 1000, c.mode);
        // Stopped, so that the frames run below cannot move it off frame 3.
        a->playing = false;
        pointer(110, 110);
        frame();
        left(true);
        frame();
        left(false);
        frame();
        EXPECT_EQ(clicks, c.expected) << c.mode;
        manager->get_area_container(2)->remove_object(a, true, false);
    }
}

TEST_F(Animation, DrawsTheCurrentFrame)
{
    paint_strip(&strip, 8, 40);
    WM_ANIMATION* a = add(8, 1000);
    a->playing = false;
    a->sprite.frame = 3;
    a->redraw();
    frame();
    EXPECT_EQ(pixel(120, 110), colour_of(3) & 0xFFFFFFu);
}

class Sprite : public HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        target.clear(0xFF0000FFu, true);
        // One red pixel on blue, under the sprite's area of 10 to 19, shows whether the background
        // was saved and put back.
        target.fill_rect(12, 12, 12, 12, 0xFFFF0000u, false);
        paint_strip(&strip, 4, 10);
        sprite.init(&target, &strip, 4);
        sprite.set_frame(10, 10, 2);
    }
    IMAGE target{64, 64};
    IMAGE strip{40, 10};
    IMAGE_SPRITE sprite;
};

TEST_F(Sprite, DrawSavingUnderThenRestore)
{
    sprite.restore_background();  // nothing saved: nothing changes
    EXPECT_EQ(target.get_pixel(12, 12), 0xFFFF0000u);
    sprite.draw(true);
    EXPECT_EQ(target.get_pixel(12, 12), colour_of(2));
    EXPECT_TRUE(sprite.covers_colour(0xFFFF0000u));  // the saved copy is looked at
    sprite.restore_background();
    EXPECT_EQ(target.get_pixel(12, 12), 0xFFFF0000u);
    EXPECT_EQ(target.get_pixel(19, 19), 0xFF0000FFu);
    EXPECT_FALSE(sprite.saved_background.has_pixels());
}

TEST_F(Sprite, SetFrameDropsTheSavedCopyAndIgnoresFramesOutOfRange)
{
    sprite.draw(true);
    // A four-frame strip has no frame 5, so the whole call is refused, position and saved copy
    // included.
    sprite.set_frame(30, 30, 5);
    EXPECT_EQ(sprite.frame, 2);
    EXPECT_TRUE(sprite.saved_background.has_pixels());
    sprite.set_frame(10, 10, 1);
    sprite.restore_background();
    EXPECT_EQ(target.get_pixel(12, 12), colour_of(2));
}

TEST_F(Sprite, CoversColourLeavesAnEmptyCopyEmpty)
{
    EXPECT_TRUE(sprite.covers_colour(0xFFFF0000u));
    EXPECT_FALSE(sprite.covers_colour(0xFF00FF00u));
    EXPECT_FALSE(sprite.saved_background.has_pixels());
}

TEST_F(Sprite, OverlapNeedsMoreThanTouching)
{
    IMAGE_SPRITE other;
    other.init(&target, &strip, 4);
    // The sprite covers 10 to 19 both ways: x = 20 only touches, 19 shares a column, and y = 20
    // parts them again.
    other.set_frame(20, 10, 1);
    EXPECT_FALSE(sprite.overlaps(other));
    other.set_frame(19, 10, 1);
    EXPECT_TRUE(sprite.overlaps(other));
    other.set_frame(19, 20, 1);
    EXPECT_FALSE(sprite.overlaps(other));
}

TEST_F(Sprite, DrawPartCopiesFromTheCurrentFrame)
{
    // The offset of 2 picks the source column within frame 2; the target still starts at the
    // sprite's corner, covering 10 to 12.
    sprite.draw_part(2, 0, 3, 3, false);
    EXPECT_EQ(target.get_pixel(10, 10), colour_of(2));
    EXPECT_EQ(target.get_pixel(12, 12), colour_of(2));
    EXPECT_EQ(target.get_pixel(13, 13), 0xFF0000FFu);
}
} // namespace
