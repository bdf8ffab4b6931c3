// The available jobs page: the notice of an online league for a manager who is not the
// commissioner, every club but the deleted and all-star ones for a commissioner, the
// switch to commissioner mode for a manager nobody wants offline, "Apply as" by the
// club's place, and taking a job: the old club let go and the new one appointed, or
// nothing at all when the chosen club no longer wants him.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_available_jobs_page.h"
#include "pages/manager/manager_home_page.h"
#include "tests/pages/manager/manager_pages_fixture.h"
#include "util/page_link.h"

using namespace manager_pages_fixture;

namespace manager_available_jobs_page_test
{
// Returns what a grid cell shows, whichever of the two widget kinds it holds. A null object or any
// other kind gives an empty string, because dynamic_cast yields null for both, so a missing cell
// turns up as a failed text comparison and not as a crash.
std::string text_of(const WM_SCREEN_OBJECT* o)
{
    if (const auto* b = dynamic_cast<const WM_BUTTON*>(o))
        return b->get_text();
    const auto* l = dynamic_cast<const WM_SCRIPT*>(o);
    // The inner pointer is tested too, since building a std::string from a null char pointer is
    // undefined.
    return l != nullptr && l->text.value.text != nullptr ? l->text.value.text : "";
}

class AvailableJobsTest : public ManagerPagesTest
{
  protected:
    void SetUp() override
    {
        // The base fixture is set up first; the page must be registered before open_jobs asks for
        // it by its ID.
        ManagerPagesTest::SetUp();
        register_manager_available_jobs_page();
    }
    MANAGER_AVAILABLE_JOBS_PAGE* open_jobs()
    {
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning a pointer can't do. The cast below gives null when another page is current, so
        // callers check the result before using it.
        EXPECT_TRUE(open_page_with_values(MANAGER_AVAILABLE_JOBS_PAGE_ID, nullptr, 0));
        manager->show_area(AREA_CONTENT);
        manager->set_current_area(AREA_CONTENT);
        return dynamic_cast<MANAGER_AVAILABLE_JOBS_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
    // Reads column 0 from top to bottom. get_cell takes the column first and the row second.
    static std::vector<std::string> first_cells(const WM_GRID* grid)
    {
        std::vector<std::string> out;
        for (int32_t r = 0; r < grid->row_count; ++r)
            out.push_back(text_of(grid->get_cell(0, r)));
        return out;
    }
};

TEST_F(AvailableJobsTest, OnlineOnlyTheCommissionerSeesTheClubs)
{
    db->world->online_league_mode = 1;
    hm->set_commissioner_mode(false);
    MANAGER_AVAILABLE_JOBS_PAGE* page = open_jobs();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->grid, nullptr);
    // Comparing whole vectors also proves that the notice is the only row.
    EXPECT_EQ(first_cells(page->grid),
              std::vector<std::string>{"Cannot apply for a new job in an online league when not in commish mode!"});

    // The commissioner: every club but the deleted and the all-star ones, no switch.
    third->deleted = 1;
    rival->allstar_team = 1;
    hm->set_commissioner_mode(true);
    page = open_jobs();
    ASSERT_NE(page, nullptr);
    // Built in the order of the database's team list, so the comparison below checks the order of
    // the clubs as well as which ones are listed.
    std::vector<int32_t> expected;
    for (int32_t i = 0; i < db->teams.count; ++i)
        if (const auto* t = static_cast<const TEAM*>(db->teams.items[i]);
            t != nullptr && t->deleted == 0 && t->allstar_team == 0)
            expected.push_back(t->team_id);
    EXPECT_EQ(page->listed_team_ids, expected);
    EXPECT_EQ(text_of(page->grid->get_cell(0, 0)), "Teams Offering a Job");
    // Row 0 is the heading, so row r belongs to listed_team_ids[r - 1]: row 1 reads index 0, row 2
    // index 1.
    for (int32_t r = 1; r < page->grid->row_count; ++r)
    {
        const TEAM* t = db->get_team(page->listed_team_ids[static_cast<size_t>(r - 1)]);
        // A club with a parent club offers the post of manager; one whose parent_team_id is 0
        // offers that of GM.
        EXPECT_EQ(text_of(page->grid->get_cell(3, r)),
                  std::string("Apply as ") + (t->parent_team_id != 0 ? "Manager" : "GM"));
        EXPECT_NE(text_of(page->grid->get_cell(0, r)), "Switch to commish mode now");
    }
}

TEST_F(AvailableJobsTest, OfflineAManagerNobodyWantsMaySwitchToCommissionerMode)
{
    db->world->online_league_mode = 0;
    hm->set_commissioner_mode(false);
    // Every club answers no: each was his last club.
    for (int32_t i = 0; i < db->teams.count; ++i)
        static_cast<TEAM*>(db->teams.items[i])->deleted = 1;
    MANAGER_AVAILABLE_JOBS_PAGE* page = open_jobs();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->listed_team_ids.empty());
    const std::vector<std::string> cells = first_cells(page->grid);
    // Fatal, because the next two checks index cells 1 and 2.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[1], "No teams are offering you a job");
    EXPECT_EQ(cells[2], "Switch to commish mode now");
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_AVAILABLE_JOBS_PAGE::COMMAND_SWITCH_TO_COMMISH, 0),
              WM_RESULT_RECREATE_ALL_PAGES);
    EXPECT_TRUE(hm->is_commissioner());
}

TEST_F(AvailableJobsTest, TakingAJobLeavesTheOldClubAndOpensTheHomePage)
{
    hm->set_commissioner_mode(true);
    MANAGER_AVAILABLE_JOBS_PAGE* page = open_jobs();
    ASSERT_NE(page, nullptr);
    // Kept aside because hm->team_id changes once the job is taken.
    const int32_t old_id = hm->team_id;
    TEAM* old = db->get_team(old_id);
    ASSERT_NE(old, nullptr);
    // Ties the old club to him explicitly, so that the zeros checked at the end show that the move
    // cleared these fields.
    old->human_team = 1;
    old->human_id = hm->id;
    // Cancel: the question alone, nothing changed.
    boxes.clear();
    // The club's id travels with this command only. COMMAND_APPLY_OK is sent with 0, so the page
    // has to remember the choice, and the same page object must receive both.
    page->handle_page(nullptr, MANAGER_AVAILABLE_JOBS_PAGE::COMMAND_APPLY, rival->team_id);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], std::string("Question|Are you sure you want to work for the ") +
                            db->get_team_name(rival->team_id, true).c_str() + "?");
    EXPECT_EQ(hm->team_id, old_id);

    // The chosen club gone before OK: an error, and he keeps his club.
    rival->deleted = 1;
    boxes.clear();
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_AVAILABLE_JOBS_PAGE::COMMAND_APPLY_OK, 0), WM_RESULT_NOTHING);
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 matches only at the start, making this a prefix test; the rest of the
    // message is left open.
    EXPECT_EQ(boxes[0].rfind("Error!|", 0), 0u) << boxes[0];
    EXPECT_EQ(hm->team_id, old_id);
    EXPECT_EQ(old->human_id, hm->id);
    rival->deleted = 0;

    // No new COMMAND_APPLY is sent: the choice made earlier outlives the refusal and is accepted
    // now that the club is available again.
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_AVAILABLE_JOBS_PAGE::COMMAND_APPLY_OK, 0), 11);
    EXPECT_EQ(hm->team_id, rival->team_id);
    EXPECT_EQ(rival->human_id, hm->id);
    EXPECT_NE(rival->human_team, 0);
    EXPECT_EQ(old->human_team, 0);
    EXPECT_EQ(old->human_id, 0);
    EXPECT_EQ(old->general_manager, 0);
    // Brings the content area forward again so that get_current_page returns the page opened there
    // by taking the job.
    manager->show_area(AREA_CONTENT);
    manager->set_current_area(AREA_CONTENT);
    auto* home = dynamic_cast<MANAGER_HOME_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->tab_item_id, 1);
}

TEST_F(AvailableJobsTest, TheLinkRoundTripsInEitherByteOrder)
{
    for (bool swapped : {false, true})
    {
        auto* page = new MANAGER_AVAILABLE_JOBS_PAGE();
        page->user_id = 77;
        PAGE_LINK link;
        link.set_swap(swapped);
        ASSERT_TRUE(page->write_to_page_link(&link));
        // Back to the start before reading, as writing has moved the position past the data. The
        // same link serves both ways, so its swap setting is the same for writing and reading.
        link.set_position(0, false);
        auto* again = new MANAGER_AVAILABLE_JOBS_PAGE(link);
        EXPECT_EQ(again->user_id, 77);
    }
}
} // namespace manager_available_jobs_page_test
