/*
 * Tests a check box made of two buttons, a box and a caption, through clicks and frames on a
 * headless screen. The fixture passes the address of its own counter as callback data, which lets
 * a test tell a click, which calls back, from a state set by code, which does not.
 */
#include "gui/headless_gui.h"

#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"

namespace
{
using kwel_test::HEADLESS_GUI;

// data must hold the address of a live int; the fixture passes that of its calls member.
WM_RESULT_CODE count_call(WM_SCREEN_OBJECT*, intptr_t data, intptr_t)
{
    ++*reinterpret_cast<int*>(data);
    return 0;
}

class CheckBox : public HEADLESS_GUI
{
  protected:
    WM_CHECK_BOX* add_box(int16_t font_y = 12)
    {
        style.font_y_sz = font_y;
        auto* c = new WM_CHECK_BOX(50, 60, style, "Designated hitter", count_call, reinterpret_cast<intptr_t>(&calls), 0);
        manager->get_area_container(2)->add_object(c, false);
        return c;
    }
    WM_STYLE_SET style;
    int calls = 0;
};

TEST_F(CheckBox, BoxSideFromFontHeightWithAMinimumOf10)
{
    struct CASE
    {
        int16_t font_y;
        // The side is the font height plus 4, but at least 10: height 4 gives 8, raised to 10,
        // height 6 gives just 10, and 12 gives 16.
        int16_t side;
    } cases[] = {{4, 10}, {6, 10}, {12, 16}, {20, 24}};
    for (const CASE& c : cases)
    {
        WM_CHECK_BOX* b = add_box(c.font_y);
        EXPECT_EQ(b->box->width, c.side) << c.font_y;
        EXPECT_EQ(b->box->height, c.side) << c.font_y;
        EXPECT_EQ(b->label->x, 50 + c.side + get_target_image()->get_default_glyph_width() / 2);
        EXPECT_EQ(b->width, b->label->x - 50 + b->label->width);
        EXPECT_EQ(b->height, std::max(b->box->height, b->label->height));
        // The next case adds its box at the same place, so this one goes first.
        manager->get_area_container(2)->remove_object(b, true, false);
    }
}

TEST_F(CheckBox, ClicksOnBoxOrCaptionToggleAndCallBack)
{
    WM_CHECK_BOX* b = add_box();
    // At the default font height the box is 16 wide from x 50, so x 55 falls on the box and not on
    // the caption.
    click(55, 65);
    EXPECT_TRUE(b->checked);
    EXPECT_STREQ(b->box->get_text(), "X");
    EXPECT_EQ(calls, 1);
    click(static_cast<int16_t>(b->label->x + 3), static_cast<int16_t>(b->label->y + 3));
    EXPECT_FALSE(b->checked);
    EXPECT_STREQ(b->box->get_text(), " ");
    EXPECT_EQ(calls, 2);
}

TEST_F(CheckBox, SetCheckedShowsTheMarkWithoutACallback)
{
    WM_CHECK_BOX* b = add_box();
    b->set_checked(true);
    EXPECT_TRUE(b->checked);
    EXPECT_STREQ(b->box->get_text(), "X");
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(b->box->state, 1);  // the box's active look follows the state
}

TEST_F(CheckBox, ResizeKeepsTheSizeAndHideHidesBothButtons)
{
    WM_CHECK_BOX* b = add_box();
    const int16_t w = b->width, h = b->height;
    b->resize(300, 200, true);
    EXPECT_EQ(b->width, w);
    EXPECT_EQ(b->height, h);
    b->hide(false, false);
    EXPECT_FALSE(b->box->visible);
    EXPECT_FALSE(b->label->visible);
}

TEST_F(CheckBox, DisabledCheckBoxTakesNoFocusAndIgnoresClicks)
{
    WM_CHECK_BOX* b = add_box();
    EXPECT_TRUE(b->can_take_focus());
    b->set_enabled(false);
    EXPECT_FALSE(b->can_take_focus());
    // The same point toggles an enabled check box.
    click(55, 65);
    EXPECT_FALSE(b->checked);
    EXPECT_EQ(calls, 0);
}
} // namespace
