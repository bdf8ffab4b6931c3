/*
 * Drives scroll bars with a simulated pointer, wheel, keys and clock, and checks the value they
 * control. Input is set first and takes effect in the next frame(), after which the value, the
 * bar's own fields and the count of change calls are compared. The bar and the test share one
 * WM_VALUE by address, so either side can change it and the other sees it.
 */
#include "gui/headless_gui.h"

#include "gui/core/wm_scrollbar.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_value.h"

namespace
{
using kwel_test::HEADLESS_GUI;

struct CHANGES
{
    int calls = 0;
};

// The data argument carries the address of the fixture's counter through the callback's integer
// parameter, as passed in add_vertical.
WM_RESULT_CODE count_change(WM_SCREEN_OBJECT*, intptr_t data, intptr_t)
{
    ++reinterpret_cast<CHANGES*>(data)->calls;
    return 0;
}

class ScrollBar : public HEADLESS_GUI
{
  protected:
    // Call this before constructing a bar: the constructor already looks at the limits, and an
    // empty range leaves the bar disabled.
    void range(int32_t min, int32_t max, int32_t v)
    {
        value.type = INT_S32_TYPE;
        value.set_long(value.minimum, min);
        value.set_long(value.maximum, max);
        value.set_value(v);
    }
    // Vertical, no buttons, 20 x 100 at (50, 20), slider 10.
    WM_SCROLLBAR* add_vertical()
    {
        style.scrollbar_slider_width = 10;
        auto* bar = new WM_SCROLLBAR(50, 20, 69, 119, &value, style, count_change,
                                     reinterpret_cast<intptr_t>(&changes), 0);
        manager->get_area_container(2)->add_object(bar, false);
        return bar;
    }
    WM_VALUE value;
    WM_STYLE_SET style;
    CHANGES changes;
};

TEST_F(ScrollBar, VerticalBarHasItsMaximumAtTheTop)
{
    range(0, 100, 0);
    WM_SCROLLBAR* bar = add_vertical();
    // Travel is the track length less the slider: 100 - 10 = 90. Value 0 therefore lies 90 pixels
    // below the top edge at 20, and value 100 at the edge itself.
    EXPECT_EQ(bar->travel, 90);
    EXPECT_EQ(bar->get_slider_position(0), 20 + 90);
    EXPECT_EQ(bar->get_slider_position(100), 20);
    // The pointer is placed over the bar before the wheel is turned.
    pointer(60, 60);
    add_mouse_wheel(1);
    frame();
    EXPECT_EQ(value.get_value(), 1);
    EXPECT_EQ(changes.calls, 1);
    // From 1, three notches down would give -2; the bar stops at 0.
    add_mouse_wheel(-3);
    frame();
    EXPECT_EQ(value.get_value(), 0);  // clamped at the minimum
}

TEST_F(ScrollBar, DraggingTheSliderOfAHorizontalBar)
{
    range(0, 10, 0);
    style.extended_flags = ssef_sb_horizontal;
    style.scrollbar_slider_width = 10;
    auto* bar = new WM_SCROLLBAR(0, 50, 99, 69, &value, style, nullptr, 0, 0);
    manager->get_area_container(2)->add_object(bar, false);
    ASSERT_EQ(bar->travel, 90);
    ASSERT_EQ(bar->track_start, 10);
    // The slider covers 0..10; pressing at 5 keeps the pointer 6 pixels left of P.
    pointer(5, 60);
    frame();
    left(true);
    frame();
    // Ten steps share 90 pixels, so one step is 9 pixels and the nearest one wins: position 30 is
    // (30 - 10) / 9 = 2.2, giving 2, and 99 is 9.9, giving 10. Position 600 is far past the end
    // and stays at the maximum.
    struct CASE
    {
        int16_t p;  // wanted slider position
        int32_t expected;
    } cases[] = {{55, 5}, {11, 0}, {99, 10}, {600, 10}, {30, 2}};
    for (const CASE& c : cases)
    {
        pointer(static_cast<int16_t>(c.p - 6), 60);
        frame();
        EXPECT_EQ(value.get_value(), c.expected) << c.p;
    }
    left(false);
    frame();
    EXPECT_FALSE(bar->dragging);
}

TEST_F(ScrollBar, HeldButtonRepeatsAfter500ThenEvery60Milliseconds)
{
    range(0, 100, 50);
    style.extended_flags = ssef_sb_with_buttons;
    style.scrollbar_slider_width = 10;
    style.scrollbar_button_width = 15;
    auto* bar = new WM_SCROLLBAR(50, 20, 69, 169, &value, style, nullptr, 0, 0);
    manager->get_area_container(2)->add_object(bar, false);
    pointer(60, 25);  // the top button adds
    frame();
    left(true);
    // The press steps at once and starts the wait. The repeat needs more than 500 ms, so exactly
    // 500 changes nothing and one more does; likewise 60 and then 61 ms for the following step.
    frame(10);
    EXPECT_EQ(value.get_value(), 51);
    frame(500);
    EXPECT_EQ(value.get_value(), 51);
    frame(1);
    EXPECT_EQ(value.get_value(), 52);
    frame(60);
    EXPECT_EQ(value.get_value(), 52);
    frame(1);
    EXPECT_EQ(value.get_value(), 53);
    pointer(200, 200);  // off the bar: the repeat stops
    frame(100);
    EXPECT_EQ(value.get_value(), 53);
    pointer(60, 25);  // back on with the button held: a new step at once
    frame(1);
    EXPECT_EQ(value.get_value(), 54);
    left(false);
    frame();
}

TEST_F(ScrollBar, KeysWhileFocused)
{
    range(0, 100, 50);
    WM_SCROLLBAR* bar = add_vertical();
    bar->page_step = 10;
    bar->focusable = true;
    // The cases run on from one another, so their order matters: Up makes 51, Control with Down
    // takes a page of 10 off to give 41, and Page Up returns to 51. Home acts only with Control
    // held.
    struct CASE
    {
        int32_t key;
        bool control;
        int32_t expected;
    } cases[] = {
        {PC_KEY_UP, false, 51},   {PC_KEY_DOWN, true, 41},  {PC_KEY_PAGE_UP, false, 51},
        {PC_KEY_HOME, false, 51}, {PC_KEY_HOME, true, 100}, {PC_KEY_END, true, 0},
        {PC_KEY_LEFT, false, 0},
    };
    set_last_key(PC_KEY_UP);
    frame();
    EXPECT_EQ(value.get_value(), 50);  // not focused: the key is not the bar's
    bar->set_focus();
    for (const CASE& c : cases)
    {
        set_key_held(PC_KEY_LEFT_CONTROL, c.control);
        set_last_key(c.key);
        frame();
        EXPECT_EQ(value.get_value(), c.expected) << c.key << " " << c.control;
    }
    // Releases the key so that it is not still held after this test.
    set_key_held(PC_KEY_LEFT_CONTROL, false);
}

TEST_F(ScrollBar, OutsideChangeIsNoticedOnce)
{
    range(0, 100, 50);
    bool visible_before = false;
    WM_SCROLLBAR* bar = add_vertical();
    bar->enabled = false;  // a disabled bar still reports it
    visible_before = bar->visible;
    value.set_value(70);
    frame();
    // The second frame shows that the change is reported once: by then last_value has caught up
    // with 70.
    frame();
    EXPECT_TRUE(visible_before);
    EXPECT_EQ(changes.calls, 1);
    EXPECT_EQ(bar->last_value, 70);
}

TEST_F(ScrollBar, EmptyRangeGivesADisabledBarAndSmallSizesAreCorrected)
{
    // Minimum and maximum are equal, so there is nothing to scroll. The slider is raised from 4 to
    // 6, and the width from the 6 pixels of 0 to 5 to 11.
    range(5, 5, 5);
    style.scrollbar_slider_width = 4;
    auto* bar = new WM_SCROLLBAR(0, 0, 5, 50, &value, style, nullptr, 0, 0);
    EXPECT_FALSE(bar->enabled);
    EXPECT_EQ(bar->slider_length, 6);
    EXPECT_EQ(bar->width, 11);
    // This bar was never added to a container, so the test deletes it itself.
    delete bar;
}
} // namespace
