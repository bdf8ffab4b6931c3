// The dialog base: where each kind of button stands, how it looks, which key presses
// it, that an answer cannot be given twice, and that buttons follow a resize.
#include "gui/app/dialog_base.h"

#include <string>
#include <vector>

#include "gui/headless_gui.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "platform/keyboard_handler.h"

namespace
{
// Builds DIALOG_BASE objects from lists of button kinds and checks place, style, focus, keys,
// locking and resizing. The fixture's make turns kinds into button specs and keeps each dialog
// until TearDown, so several can exist together. Presses come from set_last_key followed by
// monitor, or from press_button, and record_press appends the button's command to this shared
// list. Because the command equals the kind, the list reads as the order in which kinds were
// pressed.
std::vector<intptr_t> pressed;  // the user data 2 of each pressed button

WM_RESULT_CODE record_press(WM_SCREEN_OBJECT*, intptr_t, intptr_t command)
{
    pressed.push_back(command);
    return 0;
}

class DialogBaseTest : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        pressed.clear();
    }
    void TearDown() override
    {
        // Dialogs from one test may refer to the input state together, so they all stay alive
        // until here and go before the base is torn down.
        for (DIALOG_BASE* d : made)
            delete d;
        HEADLESS_GUI::TearDown();
    }
    // Buttons named by their kind; user data 2 is the kind too.
    DIALOG_BASE* make(std::vector<DIALOG_BUTTON_KIND> kinds, int16_t w = 300, int16_t h = 150)
    {
        // This array ends with the call while the dialog lives on, so the dialog may read it only
        // during construction. For an empty kind list the count is 0.
        std::vector<DIALOG_BUTTON_SPEC> specs;
        // Kind 3 gets 3 as its command and the extra words 30 and 60; the first of these comes
        // back as right_user_data_1.
        for (DIALOG_BUTTON_KIND k : kinds)
            specs.push_back({captions[k], 0, k, k, record_press, 10 * k, 20 * k});
        auto* d = new DIALOG_BASE(nullptr, -1, -1, w, h, "Dialog", specs.data(), static_cast<int32_t>(specs.size()),
                                  true);
        made.push_back(d);
        return d;
    }
    // Measured from the client area, so the expected places do not depend on where the dialog
    // stands on the screen.
    static int16_t rel_x(DIALOG_BASE* d, int i) { return static_cast<int16_t>(d->get_button(i)->x - d->client_area->x); }
    static int16_t client_width(DIALOG_BASE* d) { return d->client_area->width; }

    const char* captions[7] = {"Plain", "OK", "Cancel", "Create", "Delete", "More", "Help"};
    std::vector<DIALOG_BASE*> made;
};

TEST_F(DialogBaseTest, KindsGiveOrderPlaceStyleAndFocus)
{
    // given is the call order, order and styles are the expected result from left to right, and
    // focus is the place of the button that should have the keyboard.
    struct CASE
    {
        std::vector<DIALOG_BUTTON_KIND> given;
        std::vector<DIALOG_BUTTON_KIND> order;
        std::vector<const char*> styles;
        int focus;
    };
    // Cancel is styled as the negative action unless kind 4 is present, which then takes that
    // style and the left place. The focus goes to kind 3, the rightmost button in these cases.
    const CASE cases[] = {
        {{3, 2}, {2, 3}, {"DIALOG_BUTTON_NEGATIVE_ACTION", "DIALOG_BUTTON_POSITIVE_ACTION"}, 1},
        {{6, 3}, {6, 3}, {"DIALOG_BUTTON_HELP", "DIALOG_BUTTON_POSITIVE_ACTION"}, 1},
        {{2, 3}, {2, 3}, {"DIALOG_BUTTON_NEGATIVE_ACTION", "DIALOG_BUTTON_POSITIVE_ACTION"}, 1},
        {{3, 4, 2},
         {4, 2, 3},
         {"DIALOG_BUTTON_NEGATIVE_ACTION", "DIALOG_BUTTON_CANCEL", "DIALOG_BUTTON_POSITIVE_ACTION"},
         2},
        {{6, 3, 2},
         {6, 2, 3},
         {"DIALOG_BUTTON_HELP", "DIALOG_BUTTON_NEGATIVE_ACTION", "DIALOG_BUTTON_POSITIVE_ACTION"},
         2},
    };
    for (const CASE& c : cases)
    {
        DIALOG_BASE* d = make(c.given);
        const int n = static_cast<int>(c.given.size());
        const int16_t s = d->background_style.x_spacing;
        const int16_t cw = client_width(d);
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(c.given.begin(), c.given.end())));
        for (int i = 0; i < n; ++i)
        {
            EXPECT_EQ(c.order[i], d->records[i].kind);
            EXPECT_STREQ(c.styles[i], d->records[i].style_name);
            // The words of the extended form follow the places, not the call order.
            EXPECT_EQ(10 * c.given[i], d->get_button(i)->right_user_data_1);
        }
        // The last button ends one spacing before the right edge. With a client width of 300,
        // spacing 10 and buttons 80 wide it starts at 210, and its left neighbour at 120.
        const int16_t wl = d->get_button(n - 1)->width;
        EXPECT_EQ(cw - s - wl, rel_x(d, n - 1));
        // Of two buttons, help stands at the left edge and any other first button stands beside
        // the last. With three, the first is at the left and the second beside the last.
        if (n == 2)
            EXPECT_EQ(c.order[0] == 6 ? s : cw - s - wl - s - d->get_button(0)->width, rel_x(d, 0));
        else
        {
            EXPECT_EQ(s, rel_x(d, 0));
            EXPECT_EQ(cw - s - wl - s - d->get_button(1)->width, rel_x(d, 1));
        }
        EXPECT_EQ(d->get_button(c.focus), focused_object);
        // Every button sits on the bottom edge of the client area.
        EXPECT_EQ(d->client_area->y + d->client_area->height, d->get_button(0)->y + d->get_button(0)->height);
    }
}

TEST_F(DialogBaseTest, KeysPressOnlyTheirEnabledButtons)
{
    DIALOG_BASE* d = make({6, 3, 2});
    // Return comes last because its action disables the action button. The recorded commands 2, 6,
    // 3 show Escape pressing cancel, F1 help and Return the positive button.
    for (int32_t key : {PC_KEY_ESCAPE, PC_KEY_F1, PC_KEY_RETURN})
    {
        set_last_key(key);
        d->monitor();
        EXPECT_EQ(0, peek_last_key()) << "every one of the three keys is taken";
    }
    EXPECT_EQ((std::vector<intptr_t>{2, 6, 3}), pressed);
    // The action is disabled now: a second Return gives no second answer.
    set_last_key(PC_KEY_RETURN);
    d->monitor();
    EXPECT_EQ(3u, pressed.size());
    // Escape in a dialog whose only button acknowledges presses it.
    DIALOG_BASE* ok = make({1});
    set_last_key(PC_KEY_ESCAPE);
    ok->monitor();
    EXPECT_EQ(1, pressed.back());
    // Width and height -1 give 400 x 200.
    DIALOG_BASE* plain = make({}, -1, -1);
    EXPECT_EQ(400, plain->width);
    EXPECT_EQ(200, plain->height);
}

TEST_F(DialogBaseTest, AnActionClickDisablesTheActionsUntilAnotherDialogHadTheInput)
{
    DIALOG_BASE* d = make({5, 4, 3});
    DIALOG_BASE* other = make({1});
    // Gives d the input first, so that the process call after the press finds the same dialog
    // current and keeps the lock.
    d->monitor();
    d->press_button(4);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(d->get_button(i)->enabled) << "kinds 3 to 5 wait for the answer";
    d->process(true);
    EXPECT_FALSE(d->get_button(0)->enabled) << "still the current dialog";
    // The input passes to another dialog, and the next process of d then enables its buttons and
    // clears answered.
    other->monitor();
    d->process(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(d->get_button(i)->enabled);
    EXPECT_FALSE(d->answered);
    // Acknowledge, cancel and help stay enabled after their own click.
    DIALOG_BASE* e = make({6, 3, 2});
    // By place, 0 is help and 2 the positive button: pressing cancel does not lock the action.
    e->press_button(2);
    EXPECT_TRUE(e->get_button(0)->enabled);
    EXPECT_TRUE(e->get_button(2)->enabled);
    EXPECT_EQ(0, e->press_button(7)) << "a kind no button has";
}

TEST_F(DialogBaseTest, GrowingMovesTheButtonsWithTheEdges)
{
    DIALOG_BASE* one = make({1});
    // The old places are read before the resize, since the buttons move in place.
    const int16_t x1 = one->get_button(0)->x, y1 = one->get_button(0)->y;
    const int16_t cw = one->get_container()->width, ch = one->get_container()->height;
    one->resize(static_cast<int16_t>(one->width + 100), static_cast<int16_t>(one->height + 50), false);
    // A lone acknowledge button is centred, so 100 more width moves it by 50, while 50 more height
    // moves it down by the full 50.
    EXPECT_EQ(x1 + 50, one->get_button(0)->x);
    EXPECT_EQ(y1 + 50, one->get_button(0)->y);
    EXPECT_EQ(cw + 100, one->get_container()->width);
    EXPECT_EQ(ch + 50, one->get_container()->height);
    DIALOG_BASE* two = make({6, 3});
    const int16_t hx = two->get_button(0)->x, hy = two->get_button(0)->y, ox = two->get_button(1)->x;
    two->resize(static_cast<int16_t>(two->width + 100), static_cast<int16_t>(two->height + 50), false);
    EXPECT_EQ(hx, two->get_button(0)->x) << "help stays at the left";
    EXPECT_EQ(hy + 50, two->get_button(0)->y);
    // The positive button keeps its distance from the right edge and moves by the whole 100.
    EXPECT_EQ(ox + 100, two->get_button(1)->x);
}
} // namespace
