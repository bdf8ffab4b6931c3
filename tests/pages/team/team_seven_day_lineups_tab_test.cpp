// The seven-day lineups tab: today's column, off-days, the settings and day commands,
// the positions held once a day, and drops from the small list and between days.
#include <gtest/gtest.h>

#include <string>

#include "app/framework/app_framework.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "model/world/world.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "tests/pages/team/team_page_fixture.h"

using namespace team_page_fixture;

namespace
{
using SevenDayTabTest = TeamPageTest;

TEST_F(SevenDayTabTest, TheColumnsStartTodayAndAnUnscheduledWeekIsAllOffDays)
{
    // 15 June 2010 is a Tuesday (weekday 2 from Sunday 0).
    TEAM_PAGE* page = show(top, 17);
    ASSERT_NE(page->seven_day_list_panel, nullptr);
    EXPECT_EQ(page->seven_day_list_panel->state->group, 1);
    for (int32_t d = 0; d < 7; ++d)
    {
        EXPECT_EQ(page->seven_day_has_game[d], 0) << d;
        EXPECT_NE(page->seven_day_columns[d], nullptr) << d;
        EXPECT_EQ(page->seven_day_grids[d], nullptr) << d; // "Off-day!" alone
    }
    // Auto-fill empties an off day and its starter.
    top->seven_day_lineups[3][0] = {top->active_roster[0], 2};
    top->seven_day_starters[3] = top->active_roster[1];
    EXPECT_EQ(page->handle_page(nullptr, 406, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(top->seven_day_lineups[3][0].player_id, 0);
    EXPECT_EQ(top->seven_day_starters[3], 0);
}

TEST_F(SevenDayTabTest, DayCommandsAndPositionsKeepTheirRules)
{
    TEAM_PAGE* page = show(top, 17);
    for (int32_t s = 0; s < 9; ++s)
        top->seven_day_lineups[1][s] = {top->active_roster[s], static_cast<uint8_t>(s + 2)};
    top->seven_day_starters[1] = top->active_roster[12];
    top->seven_day_starters[4] = top->active_roster[13];
    // "Clear Lineup" of Monday keeps his starter.
    page->handle_page(nullptr, 407, 2);
    EXPECT_EQ(top->seven_day_lineups[1][0].player_id, 0);
    EXPECT_EQ(top->seven_day_starters[1], top->active_roster[12]);
    // "SS" chosen for one spot leaves every other spot of the day.
    top->seven_day_lineups[1][0] = {top->active_roster[0], 6};
    top->seven_day_lineups[1][1] = {top->active_roster[1], 3};
    WM_LIST_BOX* list = page->create_seven_day_position_list(1, 1, 3, false);
    EXPECT_EQ(list->row_count, 9); // no "DH" without the rule
    list->select_value(6, true);
    page->handle_page(list, 409, 1 * 10 + 1 + 1);
    EXPECT_EQ(top->seven_day_lineups[1][1].position, 6);
    EXPECT_NE(top->seven_day_lineups[1][0].position, 6);
    delete list;
    // "Clear all Lineups" clears the starters as well.
    page->handle_page(nullptr, 405, 0);
    EXPECT_EQ(top->seven_day_starters[4], 0);
    // A setting list writes its field.
    WM_LIST_BOX yes(0, 0, 100, 19, 0, 0, nullptr, -1, get_gui_skin().get_style_set("DIALOG_LIST_BOX_BUTTON"),
                    get_gui_skin().get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr, nullptr,
                    nullptr, nullptr, 0, 0, nullptr);
    yes.add_item("YES", 1);
    yes.select_value(1, true);
    page->handle_page(&yes, 401, 0);
    EXPECT_EQ(top->use_seven_day_lineups, 1);
    page->handle_page(&yes, 186, 0);
    EXPECT_EQ(top->seven_day_sit_tired_starter, 1);
}

TEST_F(SevenDayTabTest, DropsFromTheListAndBetweenDaysAndAnotherClubsRefusal)
{
    for (auto& day : top->seven_day_lineups)
        for (auto& spot : day)
            spot = TEAM_LINEUP_SPOT();
    top->seven_day_dh_flags[0] = 1;
    TEAM_PAGE* page = show(top, 17);
    WM_SCREEN_OBJECT roster_entry(false);
    DROP_SCENE scene;
    scene.page = page;
    scene.page_id = 3;
    // Off-days build no places; the rules still run over the day places.
    DROP_EVENT e;
    e.value = top->active_roster[3];
    e.source = 0;
    e.to.kind = DROP_DAY_STARTER;
    e.to.group = 5;
    e.has_target = true;
    drop_rules::drop_on_team_page(*page, e);
    EXPECT_EQ(top->seven_day_starters[5], top->active_roster[3]);
    // Another club's page refuses with its message.
    TEAM_PAGE* other = show(rival, 17);
    const std::string before = state();
    e.value = rival->roster[0];
    const DROP_OUTCOME out = drop_rules::drop_on_team_page(*other, e);
    EXPECT_EQ(out.title, "Information");
    EXPECT_TRUE(state() == before);
    // Its settings lists take no clicks and its commands change nothing.
    other->handle_page(nullptr, 405, 0);
    EXPECT_TRUE(state() == before);
}
TEST_F(SevenDayTabTest, TheSmallListsNamesCarryGroupZeroHereAndTheirGroupElsewhere)
{
    install_drag_handler(APP_FRAMEWORK::handle_drag_and_drop);
    auto first_source = [](const SMALL_PLAYER_LIST_PANEL* list) -> intptr_t
    {
        for (int32_t row = 1; list->grid != nullptr && row < static_cast<int32_t>(list->grid->rows.size());
             ++row)
            if (auto* b = dynamic_cast<WM_BUTTON*>(list->grid->get_cell(1, row)))
                if (b->drag_callback != nullptr)
                    return b->drag_user_data_2;
        return -1;
    };
    TEAM_PAGE* page = show(top, 17);
    ASSERT_NE(page->seven_day_list_panel, nullptr);
    EXPECT_EQ(first_source(page->seven_day_list_panel), 0);
    page = show(top, 5);
    ASSERT_GE(page->roster_group_count, 1);
    EXPECT_EQ(first_source(page->roster_group_panels[0]), 1);
    install_drag_handler(nullptr);
}
} // namespace
