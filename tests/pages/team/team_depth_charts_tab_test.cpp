// The depth chart tabs of the team page: one chart alone (18 to 21) and one lineup
// beside its chart (12 to 15): rows per situation, the "Starts" lists, drops onto and
// between chart places, the copy store, and commands that touch only their chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "pages/list_panels/player_list_panel.h"
#include "gui/widgets/wm_menu.h"
#include "pages/team/team_page_commands.h"
#include "tests/pages/team/team_page_fixture.h"
#include "util/vocabulary_texts.h"

using namespace team_page_fixture;
using namespace team_page;

namespace
{
class DepthChartsTabTest : public TeamPageTest
{
  protected:
    DROP_OUTCOME drop(TEAM_PAGE* page, WM_SCREEN_OBJECT* dragged, WM_SCREEN_OBJECT* target, int32_t player_id,
                      int32_t source)
    {
        DROP_SCENE scene;
        scene.page = page;
        scene.page_id = 3;
        return dispatch_drop(scene, dragged, target, 10, 10, player_id, source);
    }
    std::vector<uint8_t> chart_bytes(int32_t chart) const
    {
        const auto* begin = reinterpret_cast<const uint8_t*>(&top->depth_charts[chart][0]);
        return std::vector<uint8_t>(begin, begin + sizeof(top->depth_charts[chart]));
    }
};

TEST_F(DepthChartsTabTest, ChartsShowTheirPositionsAndAStartsListOnlyForAFilledSubstitute)
{
    for (int32_t t = 0; t < 4; ++t)
        for (int32_t p = 0; p < TEAM_DEPTH_CHART_ENTRIES; ++p)
            top->depth_charts[t][p] = TEAM_DEPTH_CHART_ENTRY();
    top->depth_charts[0][6].starter = top->active_roster[5];
    TEAM_PAGE* page = show(top, 18);
    WM_GRID* grid = page->depth_chart_grids[0];
    ASSERT_NE(grid, nullptr);
    // Rows 1 to 8: catcher to right field; no designated hitter on chart 0.
    EXPECT_NE(grid->get_cell(0, 8), nullptr);
    EXPECT_EQ(grid->get_cell(0, 9), nullptr);
    EXPECT_EQ(show(top, 20)->depth_chart_grids[2]->get_cell(0, 9) != nullptr, true);
    page = show(top, 18);
    grid = page->depth_chart_grids[0];
    // The shortstop's starter is a name button at the occupied index, marked placed.
    EXPECT_NE(dynamic_cast<WM_BUTTON*>(grid->get_cell(1, 5)), nullptr);
    EXPECT_EQ(page->drop_targets[TEAM_PAGE::get_depth_target_index(0, 6, 0, true)], grid->get_cell(1, 5));
    EXPECT_NE(database->get_player(top->active_roster[5])->list_placed, 0);
    // An empty substitute: no "Starts" list. A roster name dropped there brings it.
    WM_SCREEN_OBJECT* slot = page->drop_targets[TEAM_PAGE::get_depth_target_index(0, 6, 1, false)];
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(dynamic_cast<WM_LIST_BOX*>(grid->get_cell(3, 5)), nullptr);
    WM_SCREEN_OBJECT roster_entry(false);
    drop(page, &roster_entry, slot, top->active_roster[7], 0);
    EXPECT_EQ(top->depth_charts[0][6].utility1.player_id, top->active_roster[7]);
    page = show(top, 18);
    auto* starts = dynamic_cast<WM_LIST_BOX*>(page->depth_chart_grids[0]->get_cell(3, 5));
    ASSERT_NE(starts, nullptr);
    EXPECT_EQ(starts->row_count, 11);
    // "Ev. 10th Game" is stored as 10 and shown again.
    starts->select_value(10, true);
    EXPECT_EQ(page->handle_page(starts, 306, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(top->depth_charts[0][6].utility1.starts, 10);
    page = show(top, 18);
    starts = dynamic_cast<WM_LIST_BOX*>(page->depth_chart_grids[0]->get_cell(3, 5));
    ASSERT_NE(starts, nullptr);
    EXPECT_EQ(starts->selected_value, 10);
}

TEST_F(DepthChartsTabTest, DropsMoveBetweenPlacesAndOutsideRemoves)
{
    for (int32_t p = 0; p < TEAM_DEPTH_CHART_ENTRIES; ++p)
        top->depth_charts[1][p] = TEAM_DEPTH_CHART_ENTRY();
    const int32_t a = top->active_roster[3];
    top->depth_charts[1][4].starter = a;
    for (const int32_t tab : {19, 13})
    {
        top->depth_charts[1][4] = TEAM_DEPTH_CHART_ENTRY();
        top->depth_charts[1][4].starter = a;
        TEAM_PAGE* page = show(top, tab);
        // Starter to the empty "Substitute 2" of the same position.
        WM_SCREEN_OBJECT* from = page->drop_targets[TEAM_PAGE::get_depth_target_index(1, 4, 0, true)];
        WM_SCREEN_OBJECT* to = page->drop_targets[TEAM_PAGE::get_depth_target_index(1, 4, 2, false)];
        ASSERT_NE(from, nullptr) << tab;
        ASSERT_NE(to, nullptr) << tab;
        drop(page, from, to, a, 4);
        EXPECT_EQ(top->depth_charts[1][4].utility2.player_id, a) << tab;
        EXPECT_EQ(top->depth_charts[1][4].starter, 0) << tab;
        // Dropped outside every place he leaves the chart.
        page = show(top, tab);
        from = page->drop_targets[TEAM_PAGE::get_depth_target_index(1, 4, 2, true)];
        ASSERT_NE(from, nullptr) << tab;
        WM_SCREEN_OBJECT elsewhere(false);
        drop(page, from, &elsewhere, a, 4);
        EXPECT_EQ(top->depth_charts[1][4].utility2.player_id, 0) << tab;
    }
    // Another club's chart takes no drop.
    TEAM_PAGE* other = show(rival, 18);
    WM_SCREEN_OBJECT* slot = other->drop_targets[TEAM_PAGE::get_depth_target_index(0, 2, 0, false)];
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(other->action_menu, nullptr);
    const std::string before = state();
    WM_SCREEN_OBJECT roster_entry(false);
    const DROP_OUTCOME out = drop(other, &roster_entry, slot, rival->roster[0], 0);
    EXPECT_EQ(out.title, "Information");
    EXPECT_TRUE(state() == before);
}

TEST_F(DepthChartsTabTest, TheCombinedTabsMenusCopyPasteAndClearOnlyTheirChart)
{
    top->has_lineup_copy = 0;
    top->has_depth_chart_copy = 0;
    TEAM_PAGE* page = show(top, 12);
    ASSERT_NE(page->lineup_grids[0], nullptr);
    ASSERT_NE(page->depth_chart_grids[0], nullptr);
    // Two menus; before any copy both paste entries are there but disabled.
    // The "Action" menu is the first object of the bottom holder after the roster
    // list's own "Report" menu.
    ASSERT_GE(page->panel_frame->bottom_objects.count, 2);
    WM_MENU* action = nullptr;
    for (int32_t i = 0; i < page->panel_frame->bottom_objects.count && action == nullptr; ++i)
    {
        auto* menu = static_cast<WM_MENU*>(page->panel_frame->bottom_objects.items[i]);
        if (page->player_list_panel == nullptr || menu != page->player_list_panel->report_menu)
            action = menu;
    }
    ASSERT_NE(action, nullptr);
    std::vector<int32_t> actions = menu_commands(action);
    for (int32_t c : {194, 195, 198, 199, 191, 120, 116, 100, 96})
        EXPECT_NE(std::find(actions.begin(), actions.end(), c), actions.end()) << c;
    EXPECT_EQ(menu_commands(page->action_menu), (std::vector<int32_t>{95, 115, 90, 110}));
    WM_GRID* items = action->popup_menu->get_grid();
    ASSERT_NE(items, nullptr);
    int32_t disabled = 0;
    for (int32_t row = 0; row < static_cast<int32_t>(items->rows.size()); ++row)
        if (auto* item = dynamic_cast<WM_BUTTON*>(items->get_cell(0, row)))
            if (item->user_data_1 == 195 || item->user_data_1 == 199)
            {
                EXPECT_FALSE(item->enabled);
                ++disabled;
            }
    EXPECT_EQ(disabled, 2);
    // Copy chart 0, paste it into chart 3 twice: the same each time, the copy kept.
    top->depth_charts[0][5].starter = top->active_roster[2];
    top->depth_charts[0][5].defensive_sub = {top->active_roster[4], 3};
    page->handle_page(nullptr, CMD_COPY_CHART, 0);
    for (int32_t i = 0; i < 2; ++i)
    {
        page->handle_page(nullptr, CMD_PASTE_CHART, 3);
        EXPECT_EQ(chart_bytes(3), chart_bytes(0));
    }
    // Clearing chart 2 leaves the others; 120 + t touches chart t and lineup t only.
    const std::vector<uint8_t> kept0 = chart_bytes(0), kept1 = chart_bytes(1), kept3 = chart_bytes(3);
    page->handle_page(nullptr, CMD_CLEAR_CHART + 2, 0);
    EXPECT_EQ(chart_bytes(0), kept0);
    EXPECT_EQ(chart_bytes(1), kept1);
    EXPECT_EQ(chart_bytes(3), kept3);
    for (int32_t p = 0; p < TEAM_DEPTH_CHART_ENTRIES; ++p)
        EXPECT_EQ(top->depth_charts[2][p].starter, 0);
    std::vector<uint8_t> lineup0(reinterpret_cast<uint8_t*>(top->lineups[0]),
                                 reinterpret_cast<uint8_t*>(top->lineups[0]) + sizeof(top->lineups[0]));
    page = show(top, 13);
    page->handle_page(nullptr, CMD_BENCH_CHART + 1, 0);
    EXPECT_EQ(chart_bytes(0), kept0);
    EXPECT_EQ(chart_bytes(3), kept3);
    EXPECT_EQ(std::vector<uint8_t>(reinterpret_cast<uint8_t*>(top->lineups[0]),
                                   reinterpret_cast<uint8_t*>(top->lineups[0]) + sizeof(top->lineups[0])),
              lineup0);
    // Lineup 2's position lists offer the designated hitter; the "Defensive Sub." never a "Starts" list.
    for (int32_t s = 0; s < 9; ++s)
        top->lineups[2][s] = {top->active_roster[s], static_cast<uint8_t>(s + 2)};
    top->depth_charts[2][3].defensive_sub = {top->active_roster[9], 0};
    page = show(top, 14);
    auto* list = dynamic_cast<WM_LIST_BOX*>(page->lineup_grids[2]->get_cell(3, 1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->row_count, 10);
    EXPECT_NE(dynamic_cast<WM_BUTTON*>(page->depth_chart_grids[2]->get_cell(6, 2)), nullptr);
}
} // namespace
