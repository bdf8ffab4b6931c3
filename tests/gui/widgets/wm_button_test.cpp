#include "gui/headless_gui.h"

#include "gui/core/wm_page_base.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_dialog.h"

#include <vector>

namespace
{
using kwel_test::HEADLESS_GUI;

struct CLICKS
{
    std::vector<bool> by_release;  // fired_by_release of each call
};

WM_RESULT_CODE record_click(WM_SCREEN_OBJECT* object, intptr_t data, intptr_t)
{
    reinterpret_cast<CLICKS*>(data)->by_release.push_back(static_cast<WM_BUTTON*>(object)->fired_by_release);
    return 0;
}

class Button : public HEADLESS_GUI
{
  protected:
    WM_BUTTON* add_button(uint8_t flags, CLICKS* clicks, const char* hint = nullptr)
    {
        auto* b = new WM_BUTTON(100, 100, 179, 129, style, "Sign", hint, record_click,
                                reinterpret_cast<intptr_t>(clicks), 0, flags);
        manager->get_area_container(2)->add_object(b, false);
        return b;
    }
    WM_STYLE_SET style;
};

TEST_F(Button, ClickFlagsTable)
{
    struct CASE
    {
        uint8_t flags;
        bool release_inside;
        std::vector<bool> expected;  // one entry per call: fired_by_release
    } cases[] = {
        {1, true, {false}},         {2, true, {true}},         {2, false, {}},
        {3, true, {false, true}},   {5, true, {false}},        {8, false, {true}},
        {8, true, {}},              {10, false, {true}},       {10, true, {true}},
    };
    for (const CASE& c : cases)
    {
        CLICKS clicks;
        WM_BUTTON* b = add_button(c.flags, &clicks);
        pointer(120, 110);
        frame();
        left(true);
        frame();
        if (!c.release_inside)
            pointer(10, 10);
        left(false);
        frame();
        EXPECT_EQ(clicks.by_release, c.expected) << int(c.flags) << " inside " << c.release_inside;
        manager->get_area_container(2)->remove_object(b, true, false);
    }
}

TEST_F(Button, HeldButtonRepeatsAfter300ThenEvery30Milliseconds)
{
    CLICKS clicks;
    add_button(5, &clicks);
    pointer(120, 110);
    frame();
    left(true);
    frame(10);
    EXPECT_EQ(clicks.by_release.size(), 1u);  // the press
    frame(300);                              // exactly 300: not yet
    EXPECT_EQ(clicks.by_release.size(), 1u);
    frame(1);
    EXPECT_EQ(clicks.by_release.size(), 2u);
    frame(30);
    EXPECT_EQ(clicks.by_release.size(), 2u);
    frame(1);
    EXPECT_EQ(clicks.by_release.size(), 3u);
    left(false);
    frame(100);
    EXPECT_EQ(clicks.by_release.size(), 3u);  // no release after a repeat
}

TEST_F(Button, ReturnOnTheFocusedButtonClicksWhereverThePointerIs)
{
    CLICKS clicks;
    WM_BUTTON* b = add_button(2, &clicks);
    b->set_focus();
    pointer(5, 5);
    set_key_held(PC_KEY_RETURN, true);
    frame();
    EXPECT_TRUE(clicks.by_release.empty());
    set_key_held(PC_KEY_RETURN, false);
    frame();
    EXPECT_EQ(clicks.by_release, std::vector<bool>{true});
}

TEST_F(Button, CallbackAnsweringZeroMakesTheMonitorAnswerOne)
{
    CLICKS clicks;
    WM_BUTTON* b = add_button(1, &clicks);
    pointer(120, 110);
    b->monitor();
    left(true);
    EXPECT_EQ(b->monitor(), 1);
}

TEST_F(Button, FittedSizeTakesTheGaps)
{
    style.border_left_gap = style.border_right_gap = style.border_top_gap = style.border_bottom_gap = 4;
    WM_BUTTON b(0, 0, -1, -1, style, "Close", nullptr, nullptr, 0, 0, 2);
    IMAGE* s = get_screen_image(0);
    EXPECT_EQ(b.width, s->get_text_width(s->get_default_font_id(), s->get_default_glyph_width(),
                                         s->get_default_glyph_height(), "Close") + 8);
    EXPECT_EQ(b.height, s->get_default_glyph_height() + 8);
}

TEST_F(Button, DisabledButtonNeitherFiresNorKeepsItsPressedLook)
{
    CLICKS clicks;
    WM_BUTTON* b = add_button(3, &clicks);
    pointer(120, 110);
    frame();
    left(true);
    frame();
    ASSERT_TRUE(b->pressed);
    b->set_enabled(false);
    EXPECT_FALSE(b->pressed);
    left(false);
    frame();
    EXPECT_EQ(clicks.by_release.size(), 1u);
}

TEST_F(Button, HintShowsAfterOneToTwoSecondsAndStaysOnScreen)
{
    CLICKS clicks;
    auto* b = new WM_BUTTON(300, 225, 319, 239, style, "x", "Release this player", record_click,
                            reinterpret_cast<intptr_t>(&clicks), 0, 2);
    manager->get_area_container(2)->add_object(b, false);
    WM_SCRIPT* hint = b->get_hint_label();
    ASSERT_NE(hint, nullptr);
    pointer(310, 230);
    frame();
    advance_wall_clock(1);
    pointer(311, 231);
    frame();
    EXPECT_FALSE(is_top_level_object(hint));
    advance_wall_clock(1);
    frame();
    ASSERT_TRUE(is_top_level_object(hint));
    EXPECT_TRUE(hint->visible);
    EXPECT_EQ(hint->x + hint->width, 320);  // pushed back onto the screen
    EXPECT_GE(hint->y, 0);
    EXPECT_LE(hint->y + hint->height, 240);
    // The button keeps its input while its hint is the newest top-level object.
    left(true);
    frame();
    left(false);
    frame();
    EXPECT_EQ(clicks.by_release.size(), 1u);
    pointer(10, 10);
    frame();
    EXPECT_FALSE(is_top_level_object(hint));
}

// ---- Callbacks that pull the button's own page away ---------------------------------------

int g_created = 0;

class SELF_REPLACING_PAGE : public WM_PAGE_BASE
{
  public:
    enum ACTION
    {
        REPLACE_PAGE,
        REBUILD,
        REMOVE_PARENT,
        RECREATE_CODE
    };
    SELF_REPLACING_PAGE(WM_PAGE_MANAGER* m, ACTION a) : WM_PAGE_BASE(2, m, false, true, 1), action(a) {}
    void create(WM_PAGE_MANAGER*) override
    {
        ++g_created;
        panel = new WM_SCREEN_OBJECT(true);
        panel->width = panel->height = 200;
        add_object(panel, false);
        WM_STYLE_SET style;
        panel->add_object(new WM_BUTTON(10, 10, 89, 39, style, "Go", "hint", page_handle_callback, 0, 7, 2), false);
    }
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT*, intptr_t, intptr_t command) override
    {
        if (command != 7)
            return 0;
        switch (action)
        {
        case REPLACE_PAGE:
            new SELF_REPLACING_PAGE(manager, action);
            manager->show_area(2);  // frees this page and its widgets, this callback's own
            return 1;
        case REBUILD:
            manager->go_to_history_slot(0, 2);
            manager->show_area(2);
            return 1;
        case REMOVE_PARENT:
            remove_object(panel, true, false);
            return 1;
        case RECREATE_CODE:
            return WM_RESULT_RECREATE_PAGE_CLOSE_ALL;
        }
        return 0;
    }
    ACTION action;
    WM_SCREEN_OBJECT* panel = nullptr;
};

TEST_F(Button, CallbackThatRemovesItsOwnPageOrParentRunsClean)
{
    for (auto action : {SELF_REPLACING_PAGE::REPLACE_PAGE, SELF_REPLACING_PAGE::REBUILD,
                        SELF_REPLACING_PAGE::REMOVE_PARENT, SELF_REPLACING_PAGE::RECREATE_CODE})
    {
        manager.reset();
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        g_created = 0;
        new SELF_REPLACING_PAGE(manager.get(), action);
        frame();
        ASSERT_EQ(g_created, 1);
        pointer(20, 20);
        frame();
        advance_wall_clock(3);  // let the hint come up too
        frame();
        left(true);
        frame();
        left(false);
        frame();  // the click: ASan reports any use of what the callback freed
        frame();
        EXPECT_EQ(g_created, action == SELF_REPLACING_PAGE::REMOVE_PARENT ? 1 : 2) << action;
        EXPECT_EQ(focused_object == nullptr || focused_object->visible, true);
    }
}
// A button fires on the press, as the menu buttons open, and holds the left button down
// in its memory; then it goes unwatched or half watched (a box runs its own loop, a
// dialog takes the input, it is hidden or disabled) for two frames. On a slow machine
// the first frame it watches again may already find the user's next press on it: that
// press fires once. A press held from before that frame fires nothing on the way back.
TEST_F(Button, PressAfterTheButtonWentUnwatchedFiresOnce)
{
    enum GAP
    {
        BOX_LOOP,  // a box's own frames, no page frame
        DIALOG,
        HIDDEN,
        DISABLED,
    };
    enum MOUSE
    {
        HELD,           // the first press held all along
        RELEASED,       // let go in the gap, pressed again after it
        PRESSED_AGAIN,  // let go and pressed again in the gap, held after it
    };
    struct CASE
    {
        MOUSE mouse;
        size_t presses;  // the first one included
    } cases[] = {{HELD, 1}, {RELEASED, 2}, {PRESSED_AGAIN, 1}};
    WM_MANAGER* page = manager->get_area_container(2);
    for (GAP gap : {BOX_LOOP, DIALOG, HIDDEN, DISABLED})
        for (const CASE& c : cases)
        {
            CLICKS clicks;
            WM_BUTTON* b = add_button(WM_CLICK_PRESS, &clicks);
            pointer(120, 110);
            frame();
            left(true);
            frame();
            ASSERT_EQ(clicks.by_release.size(), 1u) << gap;

            WM_DIALOG* d = new WM_DIALOG(400, 400, 200, 100, "Trade", nullptr, nullptr, nullptr, nullptr);
            if (gap == DIALOG)
                page->add_top_level_object(d, false);
            else if (gap == HIDDEN)
                b->hide(false, false);
            else if (gap == DISABLED)
                b->set_enabled(false);
            if (c.mouse != HELD)
                left(false);
            if (c.mouse == PRESSED_AGAIN)
                left(true);
            for (int i = 0; i < 2; ++i)
                if (gap == BOX_LOOP)
                {
                    advance_milliseconds_clock(20);
                    begin_input_frame();
                    d->process(false);
                    d->monitor();
                }
                else
                    frame();
            if (gap == DIALOG)
                page->remove_top_level_object(d, true, false);
            else
                delete d;
            if (gap == HIDDEN)
            {
                b->visible = true;
                b->refresh();
            }
            else if (gap == DISABLED)
                b->set_enabled(true);

            left(true);
            frame();
            frame();
            left(false);
            frame();
            EXPECT_EQ(clicks.by_release.size(), c.presses) << "gap " << gap << " mouse " << c.mouse;
            // Nothing left over: the click after is an ordinary one.
            const size_t before = clicks.by_release.size();
            click(120, 110);
            EXPECT_EQ(clicks.by_release.size(), before + 1) << "gap " << gap << " mouse " << c.mouse;
            page->remove_object(b, true, false);
        }
}
// The press that fires the button runs a box's own loop in its callback, as a message box
// does, and the mouse button goes up in the box. The user's next press on the button,
// found by the first page frame after the box, fires it again; a press made in the box
// and still held when it closes does not.
struct BOX_IN_CALLBACK
{
    CLICKS clicks;
    bool pressed_again = false;
};

WM_RESULT_CODE click_and_run_box(WM_SCREEN_OBJECT* object, intptr_t data, intptr_t)
{
    auto* run = reinterpret_cast<BOX_IN_CALLBACK*>(data);
    record_click(object, reinterpret_cast<intptr_t>(&run->clicks), 0);
    if (run->clicks.by_release.size() > 1)
        return 0;
    WM_DIALOG box(400, 400, 200, 100, "Trade", nullptr, nullptr, nullptr, nullptr);
    set_mouse_button_state(MOUSE_BUTTON_LEFT, false);
    if (run->pressed_again)
        set_mouse_button_state(MOUSE_BUTTON_LEFT, true);
    for (int i = 0; i < 2; ++i)
    {
        advance_milliseconds_clock(20);
        begin_input_frame();
        box.process(false);
        box.monitor();
    }
    return 0;
}

TEST_F(Button, PressAfterABoxRunFromItsOwnPressFiresOnce)
{
    for (bool pressed_again : {false, true})
    {
        BOX_IN_CALLBACK run;
        run.pressed_again = pressed_again;
        auto* b = new WM_BUTTON(100, 100, 179, 129, style, "Sign", nullptr, click_and_run_box,
                                reinterpret_cast<intptr_t>(&run), 0, WM_CLICK_PRESS);
        manager->get_area_container(2)->add_object(b, false);
        pointer(120, 110);
        frame();
        left(true);
        frame();
        ASSERT_EQ(run.clicks.by_release.size(), 1u);
        left(true);
        frame();
        left(false);
        frame();
        EXPECT_EQ(run.clicks.by_release.size(), pressed_again ? 1u : 2u) << "pressed again " << pressed_again;
        manager->get_area_container(2)->remove_object(b, true, false);
    }
}
} // namespace
