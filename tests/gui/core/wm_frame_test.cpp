#include "gui/headless_gui.h"

#include "gui/core/wm_page_base.h"
#include "platform/platform_poll.h"

#include <string>

namespace
{
using kwel_test::HEADLESS_GUI;

std::string g_log;

// An object whose process and monitor answer what the test sets.
class SCRIPTED_OBJECT : public WM_SCREEN_OBJECT
{
  public:
    SCRIPTED_OBJECT(const char* object_name, int16_t px = 0, int16_t py = 0) : WM_SCREEN_OBJECT(true), name(object_name)
    {
        x = px;
        y = py;
        width = height = 10;
    }
    ~SCRIPTED_OBJECT() override { drop_focus_and_press(); }
    WM_RESULT_CODE process(bool top_level) override
    {
        if (top_level)
            return WM_SCREEN_OBJECT::process(true);
        g_log += std::string("p") + name + " ";
        return process_result;
    }
    WM_RESULT_CODE monitor() override
    {
        WM_RESULT_CODE r = WM_SCREEN_OBJECT::monitor();
        g_log += std::string("m") + name + " ";
        return r != 0 ? r : monitor_result;
    }
    const char* name;
    WM_RESULT_CODE process_result = 0;
    WM_RESULT_CODE monitor_result = 0;
};

class CODE_PAGE : public WM_PAGE_BASE
{
  public:
    CODE_PAGE(WM_PAGE_MANAGER* m, int32_t page_area, int32_t id) : WM_PAGE_BASE(page_area, m, false, true, id) {}
    void create(WM_PAGE_MANAGER*) override
    {
        g_log += "c" + std::to_string(page_id) + " ";
        add_object(new SCRIPTED_OBJECT("o"), false);
    }
    WM_RESULT_CODE monitor() override
    {
        WM_RESULT_CODE r = monitor_result;
        monitor_result = 0;
        return r;
    }
    WM_RESULT_CODE monitor_result = 0;
};

class Frame : public HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        g_log.clear();
    }
    // Pages in areas 1 and 2, shown by the first frame.
    void show_two_pages()
    {
        page1 = new CODE_PAGE(manager.get(), 1, 1);
        page2 = new CODE_PAGE(manager.get(), 2, 2);
        ASSERT_EQ(frame(), WM_RESULT_SHOW_AREAS);
        g_log.clear();
    }
    WM_SCREEN_OBJECT* add_dialog()
    {
        auto* d = new SCRIPTED_OBJECT("d");
        manager->get_area_container(2)->add_top_level_object(d, false);
        return d;
    }
    CODE_PAGE* page1 = nullptr;
    CODE_PAGE* page2 = nullptr;
};

TEST_F(Frame, ResultCodes)
{
    struct CASE
    {
        WM_RESULT_CODE code;
        WM_RESULT_CODE returned;
        const char* log;  // page creations the code causes
        int dialogs_left;
    } cases[] = {
        {-1, -1, "", 1},        {1, 1, "", 1},          {2, 2, "", 1},      {3, 3, "", 1},
        {5, 0, "c2 ", 1},       {6, 0, "c2 c1 ", 1},     {7, 0, "c2 ", 0},   {8, 0, "c2 c1 ", 0},
        {9, 0, "", 0},          {10, 10, "", 1},         {42, 42, "", 1},
    };
    for (const CASE& c : cases)
    {
        manager.reset();
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        show_two_pages();
        add_dialog();
        page2->monitor_result = c.code;
        g_log.clear();
        // The dialog belongs to area 2, so only area 2's page monitor and the dialog run.
        EXPECT_EQ(frame(), c.returned) << c.code;
        std::string creations;
        for (size_t at = g_log.find('c'); at != std::string::npos; at = g_log.find('c', at + 1))
            creations += g_log.substr(at, g_log.find(' ', at) - at + 1);
        EXPECT_EQ(creations, c.log) << c.code;
        EXPECT_EQ(static_cast<int>(top_level_list.size()), c.dialogs_left) << c.code;
        manager->get_area_container(0)->remove_all_objects(true, false);
    }
}

// A frame that acted asks for the next one at once, so that what it set (a request a
// page's monitor answers, a page built, the widgets under the pointer) is taken up
// without waiting for input or the main loop's rest; a frame with nothing to do asks
// for none.
TEST_F(Frame, AFrameThatActedAsksForTheNextAtOnce)
{
    struct CASE
    {
        WM_RESULT_CODE monitor_result;
        int32_t requested;
    } cases[] = {{0, -1}, {WM_RESULT_HANDLED, 0}, {WM_RESULT_RECREATE_ALL_PAGES, 0}, {WM_RESULT_SHOW_AREAS, 0}};
    show_two_pages();
    for (const CASE& c : cases)
    {
        reset_platform_poll_state();
        page2->monitor_result = c.monitor_result;
        frame();
        EXPECT_EQ(get_requested_frame_wait(), c.requested) << c.monitor_result;
    }
    // A rebuild asked for between frames.
    reset_platform_poll_state();
    manager->request_rebuild(1);
    frame();
    EXPECT_EQ(get_requested_frame_wait(), 0);
    reset_platform_poll_state();
    frame();
    EXPECT_EQ(get_requested_frame_wait(), -1);
}

TEST_F(Frame, ProcessResultOneGoesOnAndTwoStopsEverything)
{
    show_two_pages();
    auto* in2 = static_cast<SCRIPTED_OBJECT*>(manager->get_area_container(2)->get_object(0));
    in2->process_result = 1;
    frame();
    EXPECT_EQ(g_log, "po po mo mo ");  // area 2 then area 1, both monitored
    g_log.clear();
    in2->process_result = 2;
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(g_log, "po ");  // area 1 not processed, nobody monitored
}

TEST_F(Frame, TopLevelProcessAnsweringFourClosesIt)
{
    show_two_pages();
    auto* d = static_cast<SCRIPTED_OBJECT*>(add_dialog());
    d->process_result = 4;
    EXPECT_EQ(frame(), 0);
    EXPECT_TRUE(top_level_list.empty());
}

TEST_F(Frame, ADialogWithoutAreaBlocksMonitoring)
{
    show_two_pages();
    auto* d = new SCRIPTED_OBJECT("d");
    WM_SCREEN_OBJECT loose(true);
    loose.add_top_level_object(d, false);  // opened from an object of no area
    EXPECT_EQ(d->area_id, -1);
    frame();
    EXPECT_EQ(g_log.find('m'), std::string::npos);
    loose.remove_top_level_object(d, true, false);
}

class FocusKeys : public Frame
{
  protected:
    void SetUp() override
    {
        Frame::SetUp();
        WM_MANAGER* a1 = manager->get_area_container(1);
        WM_MANAGER* a2 = manager->get_area_container(2);
        for (int i = 0; i < 3; ++i)
        {
            objects[i] = new SCRIPTED_OBJECT("f", static_cast<int16_t>(20 * i), 0);
            objects[i]->focusable = true;
            (i < 2 ? a1 : a2)->add_object(objects[i], false);
        }
    }
    void press_tab(bool shift, bool control)
    {
        set_key_held(PC_KEY_LEFT_SHIFT, shift);
        set_key_held(PC_KEY_RIGHT_CONTROL, control);
        set_last_key(PC_KEY_TAB);
        frame();
        set_key_held(PC_KEY_LEFT_SHIFT, false);
        set_key_held(PC_KEY_RIGHT_CONTROL, false);
    }
    SCRIPTED_OBJECT* objects[3] = {};
};

TEST_F(FocusKeys, TabShiftTabAndControlTab)
{
    // With nothing focused, Shift+Tab takes the last object.
    press_tab(true, false);
    EXPECT_EQ(focused_object, objects[2]);
    press_tab(false, false);
    EXPECT_EQ(focused_object, objects[0]);  // wraps round
    press_tab(false, false);
    EXPECT_EQ(focused_object, objects[1]);
    press_tab(true, false);
    EXPECT_EQ(focused_object, objects[0]);
    press_tab(false, true);  // first object of its own area (1)
    EXPECT_EQ(focused_object, objects[0]);
    objects[2]->set_focus();
    press_tab(true, true);  // own area 2 first
    EXPECT_EQ(focused_object, objects[2]);
}

TEST_F(FocusKeys, FocusSettlesOnTheFirstObjectAndIsDroppedWhenNothingIsLeft)
{
    frame();
    EXPECT_EQ(focused_object, objects[0]);
    for (SCRIPTED_OBJECT* o : objects)
        o->hide(false, false);
    int calls = 0;
    objects[0]->focus_callback = [](WM_SCREEN_OBJECT*, intptr_t data) { ++*reinterpret_cast<int*>(data); };
    objects[0]->focus_user_data = reinterpret_cast<intptr_t>(&calls);
    frame();
    EXPECT_EQ(focused_object, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(FocusKeys, ARemovedFocusedObjectPassesTheFocusOn)
{
    objects[1]->set_focus();
    manager->get_area_container(1)->remove_object(objects[1], true, false);
    frame();
    EXPECT_EQ(focused_object, objects[0]);  // the walk starts again from the first
}
} // namespace
