// The Transactions tabs of the team page: the small roster lists' groups, texts and
// layouts, their cells, the legend, and drags between lists carried out through the
// roster moves and their questions.
#include <gtest/gtest.h>

#include <string>

#include "app/framework/hyper_text.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "model/players/basic_pitching_stats.h"
#include "model/world/league.h"
#include "pages/list_panels/small_player_list_panel.h"
#include "gui/widgets/wm_button.h"
#include "platform/image.h"
#include "platform/window.h"
#include "tests/app/program_screen.h"
#include "tests/pages/team/team_page_fixture.h"

using namespace team_page_fixture;

namespace
{
class TransactionsTabTest : public TeamPageTest
{
  protected:
    void SetUp() override
    {
        TeamPageTest::SetUp();
        for (int32_t id : {1, 2, 3})
        {
            league(id)->rules_secondary_roster_limit = 40;
            league(id)->rules_waiver_period_length = 3;
            league(id)->rules_dfa_period_length = 10;
        }
    }
    std::basic_string<int16_t> groups_of(const TEAM* team)
    {
        std::basic_string<int16_t> groups;
        SMALL_PLAYER_LIST_PANEL::list_groups(team, &groups);
        return groups;
    }
    // Drops the player, dragged from a list of the source group, at the centre of
    // list `to` (-1: on the legend below every list).
    DROP_OUTCOME drop(TEAM_PAGE* page, int32_t player_id, int32_t source, int32_t to)
    {
        WM_SCREEN_OBJECT dragged(false);
        DROP_SCENE scene;
        scene.page = page;
        scene.page_id = 3;
        WM_SCREEN_OBJECT* target = page->roster_legend;
        int16_t x = static_cast<int16_t>(page->roster_legend->x + 5);
        int16_t y = static_cast<int16_t>(page->roster_legend->y + 5);
        if (to >= 0)
        {
            SMALL_PLAYER_LIST_PANEL* list = page->roster_group_panels[to];
            target = list->background;
            x = static_cast<int16_t>(list->x + list->width / 2);
            y = static_cast<int16_t>(list->y + list->height / 2);
        }
        return dispatch_drop(scene, &dragged, target, x, y, player_id, source);
    }
};

TEST_F(TransactionsTabTest, TheGroupSelectorFollowsTheLeagueRules)
{
    // Top team with two affiliates, 40-man limit, waivers and DFA.
    EXPECT_EQ(groups_of(top), (std::basic_string<int16_t>{1, 2, 3, 0, 9, 10, 0, 5, 6, 0, 7, 8}));
    // An affiliate, and a team of a feeding league, offer their active roster alone.
    EXPECT_EQ(groups_of(high_a), (std::basic_string<int16_t>{1}));
    league(1)->feeder_league_id = 7;
    EXPECT_EQ(groups_of(rival), (std::basic_string<int16_t>{1}));
    league(1)->feeder_league_id = 0;
    // No 40-man limit, no affiliates: the reserve roster; with affiliates it is not offered.
    league(1)->rules_secondary_roster_limit = 0;
    league(1)->rules_waiver_period_length = 0;
    league(1)->rules_dfa_period_length = 0;
    EXPECT_EQ(groups_of(rival), (std::basic_string<int16_t>{1, 4, 3, 0, 0, 7, 8}));
    EXPECT_EQ(groups_of(top), (std::basic_string<int16_t>{1, 3, 0, 9, 10, 0, 7, 8}));
}

TEST_F(TransactionsTabTest, TheActiveRosterTextShowsTheExpandedLimitOnlyWhileItApplies)
{
    LEAGUE* major = league(1);
    major->rules_active_roster_limit = 25;
    major->rules_expanded_roster_limit = 40;
    const std::string plain = SMALL_PLAYER_LIST_PANEL::get_group_text(top, 1);
    EXPECT_NE(plain.find(" Active Roster (25/25 Players)"), std::string::npos) << plain;
    major->rosters_expanded = true;
    EXPECT_NE(SMALL_PLAYER_LIST_PANEL::get_group_text(top, 1).find("(25/40 Players)"), std::string::npos);
    major->rules_expanded_roster_limit = 20;
    EXPECT_NE(SMALL_PLAYER_LIST_PANEL::get_group_text(top, 1).find("(25/25 Players)"), std::string::npos);
    EXPECT_EQ(SMALL_PLAYER_LIST_PANEL::get_group_text(top, 0), " ");
    EXPECT_EQ(SMALL_PLAYER_LIST_PANEL::get_group_text(top, 7), "Players on the Trading Block");
}

TEST_F(TransactionsTabTest, AZeroCellBuildsTheActiveRosterInRatingsAndTheSeparatorKeepsTheGroup)
{
    SMALL_LIST_STATE cell;
    auto* panel = new SMALL_PLAYER_LIST_PANEL(0, 0, 399, 399, top, -1, &cell, nullptr, 0, 0);
    EXPECT_EQ(cell.group, 1);
    ASSERT_NE(panel->grid, nullptr);
    EXPECT_EQ(panel->grid->column_count, 8); // the ratings columns
    EXPECT_EQ(panel->players.count, 25);
    ASSERT_NE(panel->group_selector, nullptr);
    // The separator line: the group stays and the list box shows it again.
    panel->group_selector->select_index(3, true);
    SMALL_PLAYER_LIST_PANEL::handle_callback(panel->group_selector, reinterpret_cast<intptr_t>(panel), 1);
    EXPECT_EQ(cell.group, 1);
    EXPECT_FALSE(panel->rebuild_flag);
    EXPECT_EQ(panel->group_selector->selected_value, 1);
    // The affiliate slot 1 (High): rebuilt at the next monitor with his roster.
    panel->group_selector->select_index(5, true);
    SMALL_PLAYER_LIST_PANEL::handle_callback(panel->group_selector, reinterpret_cast<intptr_t>(panel), 1);
    EXPECT_TRUE(panel->rebuild_flag);
    panel->monitor();
    EXPECT_EQ(panel->affiliate, high_a);
    EXPECT_EQ(panel->players.count, 10);
    // Statistics mode: four columns; the waiver wire has no mode selector.
    panel->mode_selector->select_index(0, true);
    SMALL_PLAYER_LIST_PANEL::handle_callback(panel->mode_selector, reinterpret_cast<intptr_t>(panel), 2);
    panel->monitor();
    EXPECT_EQ(cell.statistics, 1);
    EXPECT_EQ(panel->grid->column_count, 4);
    cell.group = 5;
    panel->create_objects();
    EXPECT_EQ(panel->mode_selector, nullptr);
    EXPECT_EQ(panel->grid->column_count, 3);
    delete panel;
}

TEST_F(TransactionsTabTest, StatisticsLinesAndWaiverStatus)
{
    PLAYER* pitcher = player_of(top, 0);
    pitcher->position = 1;
    auto* line = new BASIC_PITCHING_STATS();
    line->year = 2010;
    line->league_id = 1;
    line->team_id = top->team_id;
    line->level_id = 1;
    line->split_id = 1;
    line->w = 12;
    line->l = 7;
    line->er = 8;
    line->ip = 90;
    line->ipf = 2;
    line->ha = 70;
    line->bb = 20;
    line->k = 9;
    pitcher->yearly_pitching_records.add(line);
    // No saves: no " SV"; a strikeout rate below 1 drops its zero, an ERA keeps it.
    EXPECT_EQ(SMALL_PLAYER_LIST_PANEL::get_statistics_line(pitcher, 1),
              "12-7, 0.79 ERA, 90.2 IP, 0.99 WHIP, .9 K/9");
    EXPECT_EQ(SMALL_PLAYER_LIST_PANEL::get_statistics_line(pitcher, 2), "12-7, 0.79 ERA, 90.2 IP");
    PLAYER* waived = player_of(top, 1);
    waived->days_on_waivers_left = 0;
    EXPECT_EQ(SMALL_PLAYER_LIST_PANEL::get_status_text(waived, 5), "CLEARED Waivers");
    waived->claimed_team_id = rival->team_id;
    waived->irrevocable_waivers = 1;
    EXPECT_EQ(SMALL_PLAYER_LIST_PANEL::get_status_text(waived, 5),
              std::string("0 Days left, Claimed by ") +
                  database->get_team_name(rival->team_id, false).c_str() + " (irrevocable)");
    waived->days_on_dfa_left = 1;
    EXPECT_EQ(SMALL_PLAYER_LIST_PANEL::get_status_text(waived, 6), "1 Day left");
    EXPECT_STREQ(get_rating_style(30), "GRID_ENTRY_VERY_LOW_VALUE");
    EXPECT_STREQ(get_rating_style(76), "GRID_ENTRY_VERY_HIGH_VALUE");
}

TEST_F(TransactionsTabTest, TheOverviewsListCountAndGridFollowTheScreen)
{
    for (int32_t i = 2; i < 4; ++i)
        top->affiliates[i] = 100 + i; // four affiliate slots filled: n = 5 + 4 = 9
    struct ROW
    {
        bool wide, tall;
        int32_t n, columns, rows;
    };
    for (const ROW& r : {ROW{true, true, 9, 3, 3}, ROW{true, false, 6, 3, 2}, ROW{false, true, 6, 2, 3},
                         ROW{false, false, 4, 2, 2}})
    {
        int32_t c = 0, w = 0;
        EXPECT_EQ(TEAM_PAGE::get_overview_list_count(top, r.wide, r.tall, &c, &w), r.n);
        EXPECT_EQ(c, r.columns);
        EXPECT_EQ(w, r.rows);
    }
    int32_t c = 0, w = 0;
    EXPECT_EQ(TEAM_PAGE::get_overview_list_count(high_a, true, true, &c, &w), 1);
    // The initial groups of a set: active, 40-man, the affiliates, then DL, waivers, DFA.
    top->affiliates[2] = top->affiliates[3] = 0;
    SMALL_LIST_STATE* cells = TEAM_PAGE::get_overview_cells(top, 7);
    const int16_t expected[7] = {1, 2, 9, 10, 3, 5, 6};
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(cells[i].group, expected[i]) << i;
    // One set per count: another n starts from its own cells.
    cells[1].group = 8;
    EXPECT_EQ(TEAM_PAGE::get_overview_cells(top, 7)[1].group, 8);
    EXPECT_EQ(TEAM_PAGE::get_overview_cells(top, 6)[1].group, 2);
}

TEST_F(TransactionsTabTest, TheLegendDropsItsEntriesDownToTheBareInvitation)
{
    LEAGUE* major = league(1);
    EXPECT_EQ(TEAM_PAGE::get_roster_legend_text(top).rfind("LEGEND: * = Player is on the secondary", 0), 0u);
    major->rules_secondary_roster_limit = 0;
    major->rules_minor_league_options = false;
    major->rules_rule_5 = false;
    EXPECT_EQ(TEAM_PAGE::get_roster_legend_text(rival),
              "; DROP PLAYER HERE TO RELEASE HIM! (Use drag & drop to move players)");
    EXPECT_NE(TEAM_PAGE::get_roster_legend_text(top).find("\xa7 = Player has right"), std::string::npos);
}

TEST_F(TransactionsTabTest, DragsBetweenListsAskAndMoveOrShowTheirMessage)
{
    TEAM_PAGE* page = show(top, 5);
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->roster_group_count, 4);
    EXPECT_EQ(page->count_list_panels(), page->roster_group_count);
    EXPECT_EQ(page->get_list_panel_group(0), 1);
    EXPECT_EQ(page->get_list_panel_group(2), 9);
    ASSERT_NE(page->roster_legend, nullptr);
    // Active roster onto the Low affiliate's list: the move is asked, then made.
    PLAYER* mover = player_of(top, 24);
    const std::string before = state();
    drop(page, mover->id, 1, 2);
    EXPECT_TRUE(state() == before);
    ASSERT_TRUE(pending_action.question);
    EXPECT_EQ(pending_action.action_id, 146);
    perform_pending_player_action(3, pending_action, true);
    EXPECT_EQ(mover->team_id, low_a->team_id);
    // A trading-block player dropped on the active list becomes available, not moved.
    page = show(top, 5);
    PLAYER* listed = player_of(top, 3);
    listed->trade_status = 2;
    DROP_OUTCOME out = drop(page, listed->id, 7, 0);
    EXPECT_EQ(out.action, 126);
    EXPECT_EQ(listed->trade_status, 0);
    EXPECT_EQ(listed->team_id, top->team_id);
    // A 40-man player on the disabled list: the message, nothing moved.
    page = show(top, 5);
    const int32_t disabled = [&]
    {
        for (int32_t i = 0; i < page->roster_group_count; ++i)
            if (page->get_list_panel_group(i) == 3)
                return i;
        return -1;
    }();
    ASSERT_GE(disabled, 0);
    const std::string kept = state();
    out = drop(page, player_of(top, 30)->id, 2, disabled);
    EXPECT_EQ(out.title, "Information");
    EXPECT_EQ(out.text.substr(out.text.size() - std::string("the secondary roster.").size()),
              "the secondary roster.");
    EXPECT_TRUE(state() == kept);
    // Another club's page takes no drop at all.
    TEAM_PAGE* other = show(rival, 5);
    const std::string rival_state = state();
    drop(other, static_cast<PLAYER*>(database->get_player(rival->roster[0]))->id, 1, -1);
    EXPECT_TRUE(state() == rival_state);
}
// The roster list in ratings beside a trade, at the widths a 1024 and a 1280 window give
// it: every heading and every name shows whole in the shipped look, none cut to
// "Potent..." or "Pow/M...".
TEST_F(TransactionsTabTest, TheRatingsListShowsEveryHeadingAndNameWholeAtTheTradePagesWidths)
{
    ASSERT_TRUE(program_screen::load_shipped_skin("smalllist"));
    ASSERT_TRUE(open_headless_screen(1280, 1024));
    IMAGE* screen = get_screen_image(0);
    for (int16_t width = 480; width <= 640; width = static_cast<int16_t>(width + 20))
    {
        SMALL_LIST_STATE cell;
        SMALL_PLAYER_LIST_PANEL panel(0, 0, static_cast<int16_t>(width - 1), 399, top, -1, &cell, nullptr, 0, 0);
        ASSERT_NE(panel.grid, nullptr);
        ASSERT_EQ(panel.grid->column_count, 8);
        for (int32_t row = 0; panel.grid->get_row(row) != nullptr; ++row)
            for (int16_t column = 0; column < 8; ++column)
            {
                WM_SCREEN_OBJECT* o = panel.grid->get_cell(column, row);
                std::string text;
                int32_t shown = 0, room = 0;
                if (auto* label = dynamic_cast<WM_SCRIPT*>(o); label != nullptr && label->text.value.text != nullptr)
                {
                    text = label->text.value.text;
                    shown = screen->get_text_width(static_cast<int8_t>(label->font_id), label->font_x_sz,
                                                   label->font_y_sz, text.c_str());
                    room = label->width - label->border_left_gap - label->border_right_gap;
                }
                else if (auto* button = dynamic_cast<WM_BUTTON*>(o))
                {
                    text = button->get_text();
                    shown = screen->get_text_width(button->font_id, button->font_x_sz, button->font_y_sz,
                                                   text.c_str());
                    room = button->width - button->border_left_gap - button->border_right_gap;
                }
                if (!text.empty())
                {
                    EXPECT_LE(shown, room) << "a " << width << "-pixel list cuts \"" << text << "\"";
                }
            }
    }
}
} // namespace
