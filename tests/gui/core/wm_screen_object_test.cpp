/*
 * Drives single screen objects and small trees of them through focus, geometry, hit tests and
 * right clicks. The tests set pointer, button and key states through the fixture and then call
 * monitor(), where an object notices the change and runs its callback. The callbacks are plain
 * functions, so a test passes the address of a log as an integer in the user data and reads the
 * log afterwards. focused_object and pressed_object are shared by all objects, which is why
 * deleting an object has to clear them.
 */
#include "gui/headless_gui.h"

namespace
{
using kwel_test::HEADLESS_GUI;

WM_SCREEN_OBJECT* make(int16_t x, int16_t y, int16_t w, int16_t h, bool visible = true)
{
    auto* o = new WM_SCREEN_OBJECT(visible);
    o->x = x;
    o->y = y;
    o->width = w;
    o->height = h;
    return o;
}

// Records focus callbacks and whether the derived part was already gone.
struct FOCUS_LOG
{
    int calls = 0;
    bool focused_during_call = false;
    bool derived_gone_during_call = false;
};

class DERIVED_OBJECT : public WM_SCREEN_OBJECT
{
  public:
    DERIVED_OBJECT(FOCUS_LOG* l) : WM_SCREEN_OBJECT(true), log(l)
    {
        width = height = 10;
        focusable = true;
        focus_callback = [](WM_SCREEN_OBJECT* o, intptr_t data) {
            FOCUS_LOG* log = reinterpret_cast<FOCUS_LOG*>(data);
            ++log->calls;
            log->focused_during_call = focused_object == o;
            log->derived_gone_during_call = static_cast<DERIVED_OBJECT*>(o)->gone;
        };
        focus_user_data = reinterpret_cast<intptr_t>(l);
    }
    ~DERIVED_OBJECT() override
    {
        // The callback casts its object back to DERIVED_OBJECT and reads gone, so the focus has to
        // be given up here, while the derived members still exist. Left to the base destructor,
        // the call would come after they are destroyed.
        drop_focus_and_press();
        gone = true;
    }
    FOCUS_LOG* log;
    bool gone = false;
};

using ScreenObject = HEADLESS_GUI;

TEST_F(ScreenObject, DeletingTheFocusedObjectCallsItsFocusCallbackOnceBeforeItsDerivedPartGoes)
{
    FOCUS_LOG log;
    auto* o = new DERIVED_OBJECT(&log);
    manager->get_area_container(2)->add_object(o, false);
    o->set_focus();
    ASSERT_EQ(focused_object, o);
    // set_focus may have called the callback already; the log starts again so that only the
    // removal is counted.
    log = FOCUS_LOG{};
    manager->get_area_container(2)->remove_object(o, true, false);
    EXPECT_EQ(log.calls, 1);
    EXPECT_FALSE(log.focused_during_call);
    EXPECT_FALSE(log.derived_gone_during_call);
    EXPECT_EQ(focused_object, nullptr);
}

TEST_F(ScreenObject, GeometryMovesAndResizesTheWholeSubtree)
{
    WM_SCREEN_OBJECT* parent = make(10, 10, 100, 100);
    WM_SCREEN_OBJECT* child = make(5, 5, 20, 20);
    WM_SCREEN_OBJECT* grandchild = make(1, 1, 4, 4);
    // With true, the given coordinates are relative to the parent and become screen coordinates: 5
    // + 10 = 15 for the child, then 1 + 15 = 16 for the grandchild.
    parent->add_object(child, true);
    child->add_object(grandchild, true);
    EXPECT_EQ(child->x, 15);
    EXPECT_EQ(grandchild->x, 16);
    parent->move_to(30, 40);
    EXPECT_EQ(child->x, 35);
    EXPECT_EQ(child->y, 45);
    EXPECT_EQ(grandchild->x, 36);
    EXPECT_EQ(grandchild->y, 46);
    // The change of +10 and -10 is added in full to each object below and not scaled: width 4
    // gives 14 and height 4 gives -6, as nothing stops at zero.
    parent->resize(110, 90, true);
    EXPECT_EQ(child->width, 30);
    EXPECT_EQ(child->height, 10);
    EXPECT_EQ(grandchild->width, 14);
    EXPECT_EQ(grandchild->height, -6);
    delete parent;
}

TEST_F(ScreenObject, HitTestsPreferTheLastChildAndCountChildrenOutsideTheParent)
{
    WM_SCREEN_OBJECT* parent = make(0, 0, 50, 50);
    WM_SCREEN_OBJECT* first = make(10, 10, 20, 20);
    WM_SCREEN_OBJECT* second = make(15, 15, 20, 20);
    WM_SCREEN_OBJECT* outside = make(80, 80, 10, 10);
    parent->add_object(first, false);
    parent->add_object(second, false);
    parent->add_object(outside, false);
    // The point lies in both first (10 to 30) and second (15 to 35); the one added last wins until
    // it is hidden.
    EXPECT_EQ(parent->find_object_at(20, 20), second);
    EXPECT_EQ(parent->find_object_at(12, 12), first);
    EXPECT_TRUE(parent->contains_point(85, 85));
    second->hide(false, false);
    EXPECT_EQ(parent->find_object_at(20, 20), first);
    delete parent;
}

TEST_F(ScreenObject, RemovingANotOwnedChildOnlyHidesIt)
{
    WM_SCREEN_OBJECT* parent = make(0, 0, 50, 50);
    WM_SCREEN_OBJECT* kept = make(10, 10, 5, 5);
    kept->not_owned = true;
    parent->add_object(kept, true);
    // The first true asks for deletion, as in the focus test above, but not_owned overrides it, so
    // the test has to delete kept itself.
    parent->remove_object(kept, true, true);
    EXPECT_FALSE(kept->visible);
    EXPECT_EQ(parent->get_object_count(), 0);
    EXPECT_EQ(kept->x, 10);  // back to coordinates relative to the parent
    delete parent;
    delete kept;
}

struct RIGHT_LOG
{
    int calls = 0;
};

WM_RESULT_CODE count_right(WM_SCREEN_OBJECT*, intptr_t data, intptr_t)
{
    ++reinterpret_cast<RIGHT_LOG*>(data)->calls;
    return 0;
}

TEST_F(ScreenObject, RightClickModes)
{
    struct CASE
    {
        int32_t mode;
        bool release_inside;
        int expected;
    } cases[] = {{0, true, 1}, {1, true, 1}, {2, true, 2}, {2, false, 1}, {1, false, 0}};
    // Mode 0 calls at the press, mode 1 at a release inside the object and mode 2 at both.
    // Released at (100, 100), mode 2 therefore counts 1 and mode 1 counts 0, and the press is
    // given up all the same.
    for (const CASE& c : cases)
    {
        WM_SCREEN_OBJECT* o = make(10, 10, 20, 20);
        RIGHT_LOG log;
        o->right_callback = count_right;
        o->right_user_data_1 = reinterpret_cast<intptr_t>(&log);
        o->click_mode = c.mode;
        pointer(15, 15);
        right(true);
        o->monitor();
        if (!c.release_inside)
            pointer(100, 100);
        right(false);
        o->monitor();
        EXPECT_EQ(log.calls, c.expected) << "mode " << c.mode << " inside " << c.release_inside;
        EXPECT_EQ(pressed_object, nullptr);
        delete o;
    }
}

TEST_F(ScreenObject, PressOnASecondObjectWaitsForTheFirstRelease)
{
    RIGHT_LOG log_a, log_b;
    WM_SCREEN_OBJECT* a = make(0, 0, 10, 10);
    WM_SCREEN_OBJECT* b = make(20, 0, 10, 10);
    for (auto [o, log] : {std::pair{a, &log_a}, std::pair{b, &log_b}})
    {
        o->right_callback = count_right;
        o->right_user_data_1 = reinterpret_cast<intptr_t>(log);
        o->click_mode = 0;
    }
    pointer(5, 5);
    right(true);
    a->monitor();
    pointer(25, 5);
    b->monitor();
    EXPECT_EQ(log_b.calls, 0);
    delete a;  // destroying the pressed object frees the press
    // The button has been held down since a was pressed, so b needs no new press: its next
    // monitor() takes the one still held.
    b->monitor();
    EXPECT_EQ(log_b.calls, 1);
    delete b;
}

TEST_F(ScreenObject, ControlReturnOnTheFocusedObjectActsAsARightClickAtItsCentre)
{
    WM_SCREEN_OBJECT* o = make(10, 10, 20, 20);
    manager->get_area_container(2)->add_object(o, false);
    o->focusable = true;
    o->set_focus();
    RIGHT_LOG log;
    o->right_callback = count_right;
    o->right_user_data_1 = reinterpret_cast<intptr_t>(&log);
    pointer(300, 200);
    set_key_held(PC_KEY_LEFT_CONTROL, true);
    set_key_held(PC_KEY_RETURN, true);
    // The pointer is far outside the object, so the keys alone make the click: both held count as
    // the press, and letting go of Return as the release, each with one call.
    o->monitor();
    EXPECT_EQ(log.calls, 1);
    set_key_held(PC_KEY_RETURN, false);
    o->monitor();
    EXPECT_EQ(log.calls, 2);
}

TEST_F(ScreenObject, AVisibleDialogTakesAllInput)
{
    WM_MANAGER* area = manager->get_area_container(2);
    RIGHT_LOG page_log, dialog_log, hidden_log;
    WM_SCREEN_OBJECT* page_object = make(0, 0, 100, 100);
    page_object->right_callback = count_right;
    page_object->right_user_data_1 = reinterpret_cast<intptr_t>(&page_log);
    page_object->click_mode = 0;
    area->add_object(page_object, false);
    WM_SCREEN_OBJECT* dialog = make(0, 0, 100, 100);
    dialog->right_callback = count_right;
    dialog->right_user_data_1 = reinterpret_cast<intptr_t>(&dialog_log);
    dialog->click_mode = 0;
    WM_SCREEN_OBJECT* hidden = make(0, 0, 100, 100, false);
    hidden->right_callback = count_right;
    hidden->right_user_data_1 = reinterpret_cast<intptr_t>(&hidden_log);
    area->add_top_level_object(dialog, false);
    area->add_top_level_object(hidden, false);
    EXPECT_EQ(dialog->area_id, -4);
    pointer(50, 50);
    right(true);
    // Both dialogs cover the same point as the page object. The visible one alone gets the press;
    // the hidden one, though added later, neither takes input nor is counted.
    area->monitor();
    EXPECT_EQ(page_log.calls, 0);
    EXPECT_EQ(dialog_log.calls, 1);
    EXPECT_EQ(hidden_log.calls, 0);
    EXPECT_EQ(count_visible_top_level_objects(), 1);
    EXPECT_EQ(get_top_level_area(), -4);
}
} // namespace
