/*
 * Checks how the page manager keeps, replaces and frees the pages of one area. Constructing a page
 * registers it with the manager, which owns it from then on, so the tests create pages without
 * keeping the pointer. Showing the area then makes the pending page current and calls its create.
 * A count of living pages and a log of creations and deletions let the tests see both the order of
 * events and any page left behind.
 */
#include "gui/headless_gui.h"

#include "gui/core/wm_page_base.h"

#include <string>

namespace
{
using kwel_test::HEADLESS_GUI;

// Raised by the page constructor and lowered by the destructor, so a leak leaves it above zero and
// a double delete takes it below.
int g_pages_alive = 0;
std::string g_log;

// A page that puts one object into its area and logs its life.
class TEST_PAGE : public WM_PAGE_BASE
{
  public:
    TEST_PAGE(WM_PAGE_MANAGER* m, int32_t id, bool keep, int32_t page_area = 2)
        : WM_PAGE_BASE(page_area, m, keep, true, id)
    {
        ++g_pages_alive;
    }
    ~TEST_PAGE() override
    {
        --g_pages_alive;
        g_log += "~" + std::to_string(page_id) + " ";
    }
    void create(WM_PAGE_MANAGER*) override
    {
        g_log += "c" + std::to_string(page_id) + " ";
        auto* o = new WM_SCREEN_OBJECT(true);
        o->width = o->height = 10;
        add_object(o, false);
    }
    WM_RESULT_CODE monitor() override { return monitor_result; }
    WM_RESULT_CODE monitor_result = 0;
};

class PageManager : public HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        g_pages_alive = 0;
        g_log.clear();
    }
    // The base teardown goes first because it releases the manager's remaining pages; the count is
    // meaningful afterwards.
    void TearDown() override
    {
        HEADLESS_GUI::TearDown();
        EXPECT_EQ(g_pages_alive, 0);
    }
    WM_PAGE_AREA& area2() { return *manager->get_area(2); }
    int32_t current_id() { return area2().current().page_id; }
};

TEST_F(PageManager, TheFirstFrameShowsTheSecondOfTwoRegistrations)
{
    new TEST_PAGE(manager.get(), 1, false);
    new TEST_PAGE(manager.get(), 2, false);
    EXPECT_EQ(g_pages_alive, 1);  // the first registration was replaced
    EXPECT_EQ(frame(), WM_RESULT_SHOW_AREAS);
    EXPECT_EQ(current_id(), 2);
    // Page 1 was deleted without ever being created, as creation waits until the area is shown.
    EXPECT_EQ(g_log, "~1 c2 ");
    EXPECT_EQ(manager->get_area_container(2)->get_object_count(), 1);
}

TEST_F(PageManager, HistoryOfKeptPagesHoldsTwenty)
{
    for (int32_t id = 1; id <= 21; ++id)
    {
        new TEST_PAGE(manager.get(), id, true);
        manager->show_area(2);
    }
    EXPECT_EQ(area2().slot_count, 20);
    // Page 21 lands in the last slot: the older pages move down one, so slot 0 holds page 2 and
    // slot 19 the newest.
    EXPECT_EQ(area2().current_slot, 19);
    EXPECT_EQ(area2().history[0].page_id, 2);  // page 1 pushed out and freed
    EXPECT_EQ(g_pages_alive, 20);
}

TEST_F(PageManager, PagesNotKeptAreReplaced)
{
    new TEST_PAGE(manager.get(), 1, false);
    manager->show_area(2);
    new TEST_PAGE(manager.get(), 2, false);
    manager->show_area(2);
    EXPECT_EQ(area2().slot_count, 1);
    EXPECT_EQ(g_pages_alive, 1);
    EXPECT_FALSE(manager->has_older_page(2));
}

TEST_F(PageManager, BackForwardAndANewPageAfterGoingBack)
{
    for (int32_t id = 1; id <= 3; ++id)
    {
        new TEST_PAGE(manager.get(), id, true);
        manager->show_area(2);
    }
    ASSERT_TRUE(manager->has_older_page(2));
    EXPECT_FALSE(manager->has_newer_page(2));
    manager->go_back(2);
    manager->show_area(2);
    EXPECT_EQ(current_id(), 2);
    EXPECT_TRUE(manager->has_newer_page(2));
    manager->go_forward(2);
    manager->show_area(2);
    EXPECT_EQ(current_id(), 3);
    // The history is 1, 2, 3 with page 2 current again. A new page cuts off what lies ahead of the
    // current one, which leaves 1, 2, 4.
    manager->go_back(2);
    manager->show_area(2);
    new TEST_PAGE(manager.get(), 4, true);
    manager->show_area(2);
    EXPECT_EQ(area2().slot_count, 3);  // page 3 dropped
    EXPECT_EQ(current_id(), 4);
    EXPECT_EQ(area2().history[1].page_id, 2);
    EXPECT_EQ(g_pages_alive, 3);
}

TEST_F(PageManager, TheSamePageAgainReplacesItselfEvenWhenKept)
{
    new TEST_PAGE(manager.get(), 7, true);
    manager->show_area(2);
    new TEST_PAGE(manager.get(), 7, true);
    manager->show_area(2);
    EXPECT_EQ(area2().slot_count, 1);
    EXPECT_EQ(g_pages_alive, 1);
}

TEST_F(PageManager, HistorySlotOfTheCurrentPageRecreatesIt)
{
    new TEST_PAGE(manager.get(), 1, true);
    manager->show_area(2);
    g_log.clear();
    manager->go_to_history_slot(0, 2);
    manager->show_area(2);
    // There is no "~1" in the log: the same page object builds its contents again, and the
    // container's single object shows that the earlier contents were removed first.
    EXPECT_EQ(g_log, "c1 ");
    EXPECT_EQ(manager->get_area_container(2)->get_object_count(), 1);
}

TEST_F(PageManager, RemoveAndClearHistory)
{
    for (int32_t id = 1; id <= 4; ++id)
    {
        new TEST_PAGE(manager.get(), id, true);
        manager->show_area(2);
    }
    // Slots held 1, 2, 3, 4 with slot 3 current. Removing slot 1 moves the later ones down, giving
    // 1, 3, 4, and the current slot follows page 4 to 2.
    manager->remove_history_slot(1, 2);
    EXPECT_EQ(area2().slot_count, 3);
    EXPECT_EQ(area2().current_slot, 2);
    EXPECT_EQ(area2().history[1].page_id, 3);
    manager->clear_history(2);
    EXPECT_EQ(area2().slot_count, 1);
    EXPECT_EQ(current_id(), 4);
    // Clearing also takes the keep flag off the page that stays, although it was registered with
    // it set.
    EXPECT_FALSE(area2().current().keep);
    EXPECT_EQ(g_pages_alive, 1);
}

TEST_F(PageManager, HandleCallbackWithoutAPageAnswersZero)
{
    manager->set_current_area(3);
    EXPECT_EQ(page_handle_callback(nullptr, 0, 0), 0);
}

TEST_F(PageManager, PopupBoundsDefaultToTheScreen)
{
    int16_t l, t, r, b;
    get_popup_bounds(&l, &t, &r, &b);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(t, 0);
    // The bounds are inclusive, so a screen of 320 by 240 ends at 319 and 239.
    EXPECT_EQ(r, 319);
    EXPECT_EQ(b, 239);
}

TEST_F(PageManager, ReleaseAllPagesIsTheExitHook)
{
    EXPECT_EQ(exit_hook, release_all_pages);
    new TEST_PAGE(manager.get(), 1, true);
    manager->show_area(2);
    // The manager itself stays alive here and is torn down later, when the count must still be
    // zero and not negative.
    exit_hook();
    EXPECT_EQ(g_pages_alive, 0);
    EXPECT_EQ(manager->get_area_container(2)->get_object_count(), 0);
}
} // namespace
