// The player and staff search pages: the search tab lists every active player (not one
// signed in the last fourteen days, nor a retired, deleted or hidden one) or every active
// staff member, the shortlist tab exactly the manager's shortlist; the links round-trip
// in either byte order, the staff page's link without a tab opening on the search.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gui/core/wm_page_base.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "gui/skin/gui_skin.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/star_panel.h"
#include "pages/manager/manager_player_search_page.h"
#include "pages/manager/manager_staff_search_page.h"
#include "tests/pages/manager/manager_pages_fixture.h"
#include "util/page_link.h"

using namespace manager_pages_fixture;

namespace manager_search_pages_test
{
class SearchPagesTest : public ManagerPagesTest
{
  protected:
    template <typename PAGE> PAGE* shown(PAGE* page)
    {
        (void)page;
        manager->show_area(AREA_CONTENT);
        manager->set_current_area(AREA_CONTENT);
        return dynamic_cast<PAGE*>(WM_PAGE_BASE::get_current_page());
    }
    template <typename T> static std::vector<T*> items(const PTRARRAY& list)
    {
        std::vector<T*> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<T*>(list.items[i]));
        return out;
    }
};

TEST_F(SearchPagesTest, TheSearchListsActivePlayersAndTheShortlistExactlyTheShortlist)
{
    ASSERT_GE(db->players.count, 6);
    auto* signed_today = static_cast<PLAYER*>(db->players.items[0]);
    auto* retired = static_cast<PLAYER*>(db->players.items[1]);
    auto* deleted = static_cast<PLAYER*>(db->players.items[2]);
    auto* hidden = static_cast<PLAYER*>(db->players.items[3]);
    // As a club's signing leaves him: the whole counter. One signed 15 days ago is listed
    // again though his counter still runs (the inaugural draft signs every player at once).
    signed_today->signing_hold_days = TEAM_SIGNING_HOLD_DAYS;
    auto* signed_earlier = static_cast<PLAYER*>(db->players.items[4]);
    signed_earlier->signing_hold_days = TEAM_SIGNING_HOLD_DAYS - 15;
    retired->retired = 1;
    deleted->deleted = 1;
    hidden->hidden = 1;
    MANAGER_PLAYER_SEARCH_PAGE* page = shown(new MANAGER_PLAYER_SEARCH_PAGE(1));
    ASSERT_NE(page, nullptr);
    std::vector<PLAYER*> expected;
    for (int32_t i = 4; i < db->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]);
            p->retired == 0 && p->deleted == 0 && p->hidden == 0 && p->signing_hold_days <= TEAM_SIGNING_HOLD_DAYS - 14)
            expected.push_back(p);
    EXPECT_EQ(items<PLAYER>(page->listed), expected);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.front(), signed_earlier);
    ASSERT_NE(page->list_panel, nullptr);

    hm->player_shortlist.clear();
    hm->player_shortlist.add(signed_today);
    hm->player_shortlist.add(retired);
    page = shown(new MANAGER_PLAYER_SEARCH_PAGE(2));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(items<PLAYER>(page->listed), (std::vector<PLAYER*>{signed_today, retired}));
    hm->player_shortlist.clear();
}

// A club whose scouting director is gone (his contract ran out) searches through the
// association's reports: every listed player has a grade, and the "Overall" column
// draws stars, not dashes.
TEST_F(SearchPagesTest, AClubWithoutADirectorSearchesThroughTheAssociationsGrades)
{
    db->world->complete_scouting_system = 1;
    db->world->overall_rating_display = 0; // stars
    club->head_scout = 0;
    for (int32_t i = 0; i < db->players.count; ++i)
        make_scouting_report(static_cast<PLAYER*>(db->players.items[i])->id, -1, false);
    MANAGER_PLAYER_SEARCH_PAGE* page = shown(new MANAGER_PLAYER_SEARCH_PAGE(1));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->list_panel, nullptr);
    ASSERT_GE(page->listed.count, 3);
    EXPECT_EQ(PLAYER_LIST_PANEL::list_scout_id, -1);
    const WM_STYLE_SET& style = get_gui_skin().get_style_set("TABLE_CELL");
    for (PLAYER* p : items<PLAYER>(page->listed))
    {
        EXPECT_NE(p->list_ability_grade, PLAYER_LIST_NO_GRADE) << p->id;
        for (int16_t column : {int16_t{29}, int16_t{30}})
        {
            WM_SCREEN_OBJECT* cell = make_styled_player_cell(p, column, style, style, false, PLAYER_LIST_SEARCH);
            EXPECT_NE(dynamic_cast<STAR_PANEL*>(cell), nullptr) << p->id << " column " << column;
            delete cell;
        }
    }
}

TEST_F(SearchPagesTest, TheStaffSearchLeavesOutRetiredAndDeletedStaff)
{
    for (int32_t i = 0; i < 3; ++i)
        db->add_coach(new COACH());
    auto* retired = static_cast<COACH*>(db->coaches.items[db->coaches.count - 2]);
    auto* deleted = static_cast<COACH*>(db->coaches.items[db->coaches.count - 1]);
    retired->retired = 1;
    deleted->deleted = 1;
    MANAGER_STAFF_SEARCH_PAGE* page = shown(new MANAGER_STAFF_SEARCH_PAGE(1));
    ASSERT_NE(page, nullptr);
    const std::vector<COACH*> listed = items<COACH>(page->listed);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), retired), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), deleted), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(),
                         static_cast<COACH*>(db->coaches.items[db->coaches.count - 3])),
              1);
}

TEST_F(SearchPagesTest, TheLinksRoundTripAndTheStaffLinkOpensOnTheSearch)
{
    for (bool swapped : {false, true})
    {
        auto* page = new MANAGER_PLAYER_SEARCH_PAGE(2);
        page->user_id = 5;
        PAGE_LINK link;
        link.set_swap(swapped);
        ASSERT_TRUE(page->write_to_page_link(&link));
        EXPECT_EQ(link.get_size(), 8);
        link.set_position(0, false);
        auto* again = new MANAGER_PLAYER_SEARCH_PAGE(link);
        EXPECT_EQ(again->user_id, 5);
        EXPECT_EQ(again->tab_item_id, 2);

        auto* staff = new MANAGER_STAFF_SEARCH_PAGE(2);
        staff->user_id = 6;
        PAGE_LINK staff_link;
        staff_link.set_swap(swapped);
        ASSERT_TRUE(staff->write_to_page_link(&staff_link));
        EXPECT_EQ(staff_link.get_size(), 4);
        staff_link.set_position(0, false);
        auto* staff_again = new MANAGER_STAFF_SEARCH_PAGE(staff_link);
        EXPECT_EQ(staff_again->user_id, 6);
        EXPECT_EQ(staff_again->tab_item_id, 1);
    }
}
} // namespace manager_search_pages_test
