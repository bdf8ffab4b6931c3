// The manager pages that show their titled frame alone: the owner confidence page (7)
// and the general manager statistics page (10). The page registry opens them in place
// of a placeholder; their links round-trip in either byte order, and a page rebuilt
// from its link shows the same empty frame, with or without a manager.
#include <gtest/gtest.h>

#include <string>

#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_page_base.h"
#include "gui/widgets/wm_manager.h"
#include "pages/manager/manager_general_manager_stats_page.h"
#include "pages/manager/manager_owner_confidence_page.h"
#include "tests/pages/manager/manager_pages_fixture.h"
#include "util/page_link.h"

using namespace manager_pages_fixture;

namespace manager_frame_pages_test
{
class ManagerFramePagesTest : public ManagerPagesTest
{
  protected:
    // The content area is made current on both sides of show_area, so that get_current_page
    // answers for it even if showing moved the current area. The result is null when the page
    // there is not a frame page.
    MANAGER_FRAME_PAGE* shown()
    {
        manager->set_current_area(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
        manager->set_current_area(AREA_CONTENT);
        return dynamic_cast<MANAGER_FRAME_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
};

TEST_F(ManagerFramePagesTest, TheRegistryOpensEachPageWithItsEmptyFrame)
{
    const struct
    {
        int32_t id;
        const char* title;
    } pages[] = {{7, "Owner Confidence"}, {10, "General Manager Statistics"}};
    // Each page is opened twice, with and without a current manager, which makes four openings.
    for (const auto& p : pages)
        for (bool with_manager : {true, false})
        {
            SCOPED_TRACE(std::string(p.title) + (with_manager ? " with a manager" : " without"));
            HUMAN_MANAGER* before = db->current_manager;
            if (!with_manager)
                db->current_manager = nullptr;
            // No values are handed over, so the page is made without a link.
            ASSERT_TRUE(open_page_with_values(p.id, nullptr, 0));
            // An empty placeholder text means that the registry made a real page.
            EXPECT_STREQ(get_placeholder_text(), "");
            MANAGER_FRAME_PAGE* page = shown();
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->page_id, p.id);
            // Without a link the id is -1 even when there is a current manager; it is not filled
            // in from him.
            EXPECT_EQ(page->user_id, -1);
            ASSERT_NE(page->frame, nullptr);
            ASSERT_NE(page->frame->title, nullptr);
            EXPECT_STREQ(page->frame->title->text.value.text, p.title);
            // The title belongs to the frame and not to its content, so the content is empty
            // although a title is shown.
            EXPECT_TRUE(page->frame->get_content()->get_children().empty());
            EXPECT_EQ(page->handle_page(nullptr, 1, 0), WM_RESULT_NOTHING);
            // The manager is put back so that the next turn starts from the same state.
            db->current_manager = before;
        }
}

TEST_F(ManagerFramePagesTest, TheLinksRoundTripInEitherByteOrder)
{
    for (bool swapped : {false, true})
    {
        SCOPED_TRACE(swapped);
        auto* page = new MANAGER_OWNER_CONFIDENCE_PAGE();
        // Four different bytes make the byte order visible in the link.
        page->user_id = 0x01020304;
        PAGE_LINK link;
        link.set_swap(swapped);
        ASSERT_TRUE(page->write_to_page_link(&link));
        ASSERT_EQ(link.get_size(), 4);
        // The plain link holds the lowest byte first, 04 03 02 01; the swapped one holds 01 02 03
        // 04.
        EXPECT_EQ(link.get_data()[0], swapped ? 0x01 : 0x04);
        // Writing leaves the position at the end, so the link is wound back before it is read.
        link.set_position(0, false);
        // The other page class reads what the first one wrote: both keep the same layout of one
        // 4-byte user id.
        auto* again = new MANAGER_GENERAL_MANAGER_STATS_PAGE(link);
        EXPECT_EQ(again->user_id, 0x01020304);
        EXPECT_FALSE(link.has_failed());
    }
    // A link without data cannot supply the four bytes. The page is still made, with -1 as its id,
    // and the failure is reported through the error hook.
    PAGE_LINK empty;
    auto* fallback = new MANAGER_OWNER_CONFIDENCE_PAGE(empty);
    EXPECT_EQ(fallback->user_id, -1);
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.back(),
              "MANAGER_OWNER_CONFIDENCE_PAGE::MANAGER_OWNER_CONFIDENCE_PAGE - unable to read user id from page link");
}
} // namespace manager_frame_pages_test
