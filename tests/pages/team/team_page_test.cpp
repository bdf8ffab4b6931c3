// The team page headless: its tab sets by the kind of team, its link, the commands of
// its menus and tabs, the lineups and pitching tabs with their drops, and the rights
// of a manager who does not control the club.
#include "tests/pages/team/team_page_fixture.h"

#include <cstring>

#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/people/scouting_report.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/player_action_menu.h"
#include "pages/team/team_page_commands.h"
#include "platform/keyboard_handler.h"
#include "util/page_link.h"

using namespace team_page_fixture;
using namespace team_page;

namespace team_page_fixture
{
// Collects the command of each button in column 0 of a menu's pop-up. A null object, an object
// that is not a WM_MENU and a menu without a pop-up all give an empty list, so a test that must
// tell a missing menu from an empty one has to check the pointer first.
std::vector<int32_t> menu_commands(WM_SCREEN_OBJECT* object)
{
    std::vector<int32_t> commands;
    auto* menu = dynamic_cast<WM_MENU*>(object);
    if (menu == nullptr || menu->popup_menu == nullptr)
        return commands;
    WM_GRID* grid = menu->popup_menu->get_grid();
    // The null check sits in the loop condition, so a pop-up without a grid yields no commands.
    // Cells that are not buttons, and buttons without a callback, are skipped and leave no gap in
    // the list.
    for (int32_t row = 0; grid != nullptr && row < static_cast<int32_t>(grid->rows.size()); ++row)
        if (auto* button = dynamic_cast<WM_BUTTON*>(grid->get_cell(0, row)))
            if (button->callback != nullptr)
                commands.push_back(static_cast<int32_t>(button->user_data_1));
    return commands;
}
} // namespace team_page_fixture

namespace
{
bool contains(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
} // namespace

// ---------------------------------------------------------------------------------------
// The page by its kind of team

TEST_F(TeamPageTest, TheTabSetFollowsTheKindOfTeam)
{
    // One view asked for: entries is the number of tabs the frame must hold, and shown_tab is the
    // tab the page must settle on, which differs from tab when the team's set does not offer the
    // one asked for.
    struct ROW
    {
        const char* name;
        TEAM* team;
        int32_t tab;
        uint16_t league_waivers;
        bool all_star;
        int32_t entries;
        int32_t shown_tab;
    };
    // The counts show what each condition removes. Without a waiver period the organisation goes
    // from 35 entries to 34. The rival, without affiliates, has 33, but 35 when tab 1 or 31 is
    // shown. Asking the rival for tab 7 or the affiliate for tab 6 lands on tab 5.
    const ROW rows[] = {
        {"organisation with affiliates", top, 4, 3, false, 35, 4},
        {"organisation, league without waivers", top, 4, 0, false, 34, 4},
        {"organisation without affiliates", rival, 4, 3, false, 33, 4},
        {"no affiliates on the home page", rival, 1, 3, false, 35, 1},
        {"no affiliates on the reports", rival, 31, 3, false, 35, 31},
        {"no affiliates asked for the minor leagues", rival, 7, 3, false, 33, 5},
        {"affiliate", high_a, 4, 3, false, 28, 4},
        {"affiliate asked for the disabled list", high_a, 6, 3, false, 28, 5},
        {"organisation asked for the minor leagues", top, 7, 3, false, 35, 7},
        {"all-star team", rival, 4, 3, true, 1, 4},
    };
    for (const ROW& row : rows)
    {
        // The league rule and the all-star flag are set before show, because the tab set is chosen
        // while the page is built; changing them afterwards would not alter tab_count.
        league(1)->rules_waiver_period_length = row.league_waivers;
        row.team->allstar_team = row.all_star ? 1 : 0;
        TEAM_PAGE* page = show(row.team, row.tab);
        ASSERT_NE(page, nullptr) << row.name;
        ASSERT_NE(page->panel_frame, nullptr) << row.name;
        EXPECT_EQ(page->panel_frame->tab_count, row.entries) << row.name;
        EXPECT_EQ(page->tab_item_id, row.shown_tab) << row.name;
        // The remembered tab is the one shown, not the one requested: after the rival is asked for
        // tab 7 the setting holds 5.
        EXPECT_EQ(team_page_settings().last_tab, row.shown_tab) << row.name;
        // The row's team object is shared with other rows, so the flag is cleared at once; a flag
        // left set would give the next view of that team the single-entry set.
        row.team->allstar_team = 0;
    }
    // The affiliate set has one main tab "Personnel" in place of the scouting tabs.
    TEAM_TAB_SET affiliate = TEAM_PAGE::get_affiliate_tab_set();
    int32_t personnel = 0;
    // Walks the whole set and counts tab 28 instead of stopping at the first match, so a duplicate
    // would fail as surely as a missing one. Tab 27 must not occur at all.
    for (int32_t i = 0; i < affiliate.count; ++i)
    {
        EXPECT_NE(affiliate.tabs[i].id, 27);
        if (affiliate.tabs[i].id == 28)
        {
            ++personnel;
            EXPECT_STREQ(affiliate.tabs[i].caption, "Personnel");
            EXPECT_EQ(affiliate.tabs[i].is_sub_tab, 0);
        }
    }
    EXPECT_EQ(personnel, 1);
}

// Separates two rights: running the club, directly or through its parent, brings up the action
// menu, while commissioner mode is needed on top of that for the fill command.
TEST_F(TeamPageTest, TheRosterTabsActionMenuIsTheControllersAndFillingTheCommissionersOnly)
{
    struct ROW
    {
        const char* name;
        HUMAN_MANAGER* who;
        bool commissioner;
        TEAM* team;
        bool menu;
        bool fill;
    };
    const ROW rows[] = {
        {"own club", user.get(), false, top, true, false},
        {"own affiliate", user.get(), false, high_a, true, false},
        {"another club", user.get(), false, rival, false, false},
        {"the other manager on ours", other_user.get(), false, top, false, false},
        {"commissioner on another club", other_user.get(), true, top, true, true},
    };
    // The listed-players check at the end of the loop compares two booleans with EXPECT_NE: the
    // menu must exist exactly when the team has no parent, whoever is looking. That makes it
    // present for top and rival and absent for high_a.
    for (const ROW& row : rows)
    {
        // Mode and current manager are both set before the page is built, since the menu is put
        // together at that moment from the rights in force.
        row.who->set_commissioner_mode(row.commissioner);
        database->current_manager = row.who;
        TEAM_PAGE* page = show(row.team, 4);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->action_menu != nullptr, row.menu) << row.name;
        if (page->action_menu != nullptr)
        {
            const std::vector<int32_t> commands = menu_commands(page->action_menu);
            EXPECT_TRUE(contains(commands, CMD_AI_SETUP)) << row.name;
            EXPECT_EQ(contains(commands, CMD_FILL_FICTIONAL), row.fill) << row.name;
            EXPECT_EQ(contains(commands, CMD_AI_MINOR_LEAGUES), row.team->has_affiliates()) << row.name;
        }
        // The listed-players menu is there for anyone.
        EXPECT_NE(page->listed_players_menu != nullptr, row.team->parent_team_id != 0) << row.name;
        // The same manager objects serve several rows, so the mode is taken back here to keep one
        // row's rights from leaking into the next.
        row.who->set_commissioner_mode(false);
    }
}

// Checks both sides of page_rebuild_flag. With 0 the view is new and the split chosen earlier (3)
// falls back to 1; with 1 the page is being rebuilt and 3 survives.
TEST_F(TeamPageTest, ANewViewStartsTheListsOnTheOverallSplitAndARebuildKeepsTheChosenOne)
{
    struct ROW
    {
        uint8_t rebuild;
        int32_t expected;
    };
    for (const ROW row : {ROW{0, 1}, ROW{1, 3}})
    {
        PLAYER_LIST_PANEL::set_stats_split(3); // "Versus Right", chosen in a list's menu
        // The flag has to be set just before show, because building the list reads it and then
        // clears it. The final check wants 0 in both rows, so that one rebuild cannot affect a
        // later new view.
        PLAYER_LIST_PANEL::page_rebuild_flag = row.rebuild;
        TEAM_PAGE* page = show(top, TAB_ROSTER);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->player_list_panel, nullptr);
        EXPECT_EQ(PLAYER_LIST_PANEL::list_stats_split, row.expected) << int(row.rebuild);
        EXPECT_EQ(PLAYER_LIST_PANEL::page_rebuild_flag, 0) << "the list took the flag";
    }
}

// The order must come from the level and not from the slot the affiliate occupies. Each entry
// carries its team id in user_data_2, while user_data_1 holds the command, which is why the ids
// are read from the buttons directly.
TEST_F(TeamPageTest, TheAffiliatedTeamsMenuListsTheOrganisationThenItsTeamsByLevel)
{
    // Slot order is low (level 4) before high (level 2).
    TEAM_PAGE* page = show(top, 4);
    ASSERT_NE(page->affiliates_menu, nullptr);
    std::vector<int32_t> commands = menu_commands(page->affiliates_menu);
    ASSERT_EQ(commands.size(), 2u);
    WM_GRID* grid = page->affiliates_menu->popup_menu->get_grid();
    std::vector<int32_t> ids;
    for (int32_t row = 0; row < static_cast<int32_t>(grid->rows.size()); ++row)
        if (auto* b = dynamic_cast<WM_BUTTON*>(grid->get_cell(0, row)))
            ids.push_back(static_cast<int32_t>(b->user_data_2));
    // On the organisation's own page it is not listed itself, leaving two entries. On an
    // affiliate's page the organisation comes first and the viewed team stays in the list, giving
    // three.
    EXPECT_EQ(ids, (std::vector<int32_t>{high_a->team_id, low_a->team_id}));

    page = show(low_a, 4);
    ids.clear();
    grid = page->affiliates_menu->popup_menu->get_grid();
    for (int32_t row = 0; row < static_cast<int32_t>(grid->rows.size()); ++row)
        if (auto* b = dynamic_cast<WM_BUTTON*>(grid->get_cell(0, row)))
            ids.push_back(static_cast<int32_t>(b->user_data_2));
    EXPECT_EQ(ids, (std::vector<int32_t>{top->team_id, high_a->team_id, low_a->team_id}));

    // The rival has neither parent nor affiliates: no menu.
    EXPECT_EQ(show(rival, 4)->affiliates_menu, nullptr);
}

TEST_F(TeamPageTest, TheNewsTabSelectsNothingWithoutMessagesAndTheTitleIsInTheTeamsColours)
{
    top->set_text_color(static_cast<int32_t>(0xFF102030u));
    top->set_background_color(static_cast<int32_t>(0xFF405060u));
    TEAM_PAGE* page = show(top, 30);
    // -1 means that no message is selected. The affiliates menu is absent on this tab even though
    // top has affiliates and shows the menu on tab 4.
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->affiliates_menu, nullptr);
    page = show(high_a, 11);
    EXPECT_EQ(page->get_main_title(), "High High (AAA, Top)");
    EXPECT_EQ(page->get_sub_title(), "Pitching");
    EXPECT_EQ(last_link_title, "High Pitching");
}

// ---------------------------------------------------------------------------------------
// The link

TEST_F(TeamPageTest, TheLinkKeepsSixValuesInEitherByteOrder)
{
    // The round trip runs with and without byte swapping. Each pass writes values unlike one
    // another, so two fields read in the wrong order would show up.
    for (int32_t swap : {0, 1})
    {
        TEAM_PAGE* page = show(top, 16);
        page->strategy_player_id = 77;
        page->scouting_time_frame = 3;
        page->displayed_ratings = 1;
        team_page_settings().selected_report = 44;
        PAGE_LINK link;
        link.set_swap(swap);
        ASSERT_TRUE(page->write_to_page_link(&link));
        // The payload behind the header is six values of four bytes: team, tab, strategy player,
        // time frame, displayed ratings and selected report. Adding a field to the link changes
        // this figure and the reading order below.
        EXPECT_EQ(link.get_size() - link.get_header_length(), 24);
        // The link was left at its end by writing, so it is rewound before the constructor reads
        // it.
        link.set_position(0, false);
        // The selected report lives in the shared settings and not in the page. Overwriting 44
        // with 31 here proves that the 44 seen later came out of the link.
        team_page_settings().selected_report = 31;
        auto* again = new TEAM_PAGE(link);
        EXPECT_EQ(again->user_id, top->team_id);
        EXPECT_EQ(again->team, top);
        EXPECT_EQ(again->tab_item_id, 16);
        EXPECT_EQ(again->strategy_player_id, 77);
        EXPECT_EQ(again->scouting_time_frame, 3);
        EXPECT_EQ(again->displayed_ratings, 1);
        EXPECT_EQ(team_page_settings().selected_report, 44);
        EXPECT_EQ(team_page_settings().last_tab, 16);
    }
    EXPECT_TRUE(hooks.errors.empty());
}

// Covers links that run out of data. The constructor still returns a page object, but with a null
// team, and reports which value it could not read. The recorded errors add up over the test, so
// the second failure is looked for at index 1.
TEST_F(TeamPageTest, AnEmptyOrShortLinkReportsAndKeepsNoTeam)
{
    PAGE_LINK empty;
    auto* page = new TEAM_PAGE(empty);
    EXPECT_EQ(page->team, nullptr);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "TEAM_PAGE::TEAM_PAGE - unable to read user id from page link");
    PAGE_LINK short_link;
    short_link.write_long(static_cast<uint32_t>(top->team_id));
    short_link.write_long(4u);
    short_link.set_position(0, false);
    page = new TEAM_PAGE(short_link);
    EXPECT_EQ(page->team, nullptr);
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[1], "TEAM_PAGE::TEAM_PAGE - unable to read tab item id from page link");
}

// Opens the page by its number, 3, with a list of values rather than by constructing it, so this
// passes through the registration made in SetUp. The area has to be shown before the current page
// can be examined.
TEST_F(TeamPageTest, ALinkToTab18OpensTheFirstDepthChartWithTheRosterList)
{
    const int32_t values[] = {top->team_id, 18, 0};
    ASSERT_TRUE(open_page_with_values(3, values, 3));
    manager->set_current_area(AREA_CONTENT);
    manager->show_area(AREA_CONTENT);
    TEAM_PAGE* page = current();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, 18);
    EXPECT_NE(page->player_list_panel, nullptr);
    EXPECT_EQ(PLAYER_LIST_PANEL::list_position, 14);
}

// ---------------------------------------------------------------------------------------
// Commands

TEST_F(TeamPageTest, TheRotationRowsCycleAndWrap)
{
    // The size starts at 1 and six clicks must visit 2, 3, 4, 5, 6 and return to 1, which is size
    // % 6 + 1.
    TEAM_PAGE* page = show(top, 11);
    top->pitching_staff.rotation_size = 1;
    std::vector<int32_t> sizes;
    for (int32_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(page->handle_page(nullptr, CMD_ROTATION_SIZE, 0), WM_RESULT_RECREATE_PAGE);
        // The rebuild flag goes with the recreate result so that the list keeps the view the user
        // chose when the page is built again.
        EXPECT_EQ(PLAYER_LIST_PANEL::page_rebuild_flag, 1);
        sizes.push_back(top->pitching_staff.rotation_size);
    }
    EXPECT_EQ(sizes, (std::vector<int32_t>{2, 3, 4, 5, 6, 1}));
    // With four starters and the fourth one next, a click wraps to 1.
    top->pitching_staff.rotation_size = 4;
    top->pitching_staff.next_starter = 4;
    page->handle_page(nullptr, CMD_NEXT_STARTER, 0);
    EXPECT_EQ(top->pitching_staff.next_starter, 1);
    // The size cut below the next starter: the next click starts over.
    top->pitching_staff.next_starter = 5;
    // A next starter beyond the size must also give 1. A bare remainder would not do: 5 % 3 + 1 is
    // 3, so the handler has to compare with the size before it counts on.
    top->pitching_staff.rotation_size = 3;
    page->handle_page(nullptr, CMD_NEXT_STARTER, 0);
    EXPECT_EQ(top->pitching_staff.next_starter, 1);
    top->pitching_staff.rotation_mode = 1;
    page->handle_page(nullptr, CMD_ROTATION_MODE, 0);
    EXPECT_EQ(top->pitching_staff.rotation_mode, 0);
    page->handle_page(nullptr, CMD_ROTATION_MODE, 0);
    EXPECT_EQ(top->pitching_staff.rotation_mode, 1);
}

TEST_F(TeamPageTest, ASpotStartersPercentageIsHeldTo0To100)
{
    struct ROW
    {
        const char* text;
        int32_t stored;
        bool shown_again;
    };
    // Input above 100 is stored as 100 and reported as above the limit, while 100 itself is not.
    // Negative, empty and non-numeric text becomes 0 without that report. The last row does not
    // fit in 32 bits and must still end as 100.
    const ROW rows[] = {{"250", 100, true}, {"100", 100, false}, {"37", 37, false},         {"-3", 0, false},
                        {"", 0, false},     {"abc", 0, false},   {"99999999999", 100, true}};
    TEAM_PAGE* page = show(top, 11);
    WM_TEXT_EDIT edit(0, 0, 40, 50, "", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
    for (const ROW& row : rows)
    {
        edit.text = row.text;
        // No row expects 55, so any row passing shows that the handler really wrote to the slot.
        // The slot index, 1, travels in the command's extra value.
        top->pitching_staff.spot_start_pct[1] = 55;
        EXPECT_EQ(page->handle_page(&edit, CMD_SPOT_PERCENTAGE, 1), WM_RESULT_NOTHING) << row.text;
        EXPECT_EQ(top->pitching_staff.spot_start_pct[1], row.stored) << row.text;
        // The page's result does not tell whether the value was cut, so the parser is called
        // directly with the same text to check the stored value and the flag together.
        bool above = false;
        EXPECT_EQ(parse_spot_start_percentage(row.text, &above), row.stored);
        EXPECT_EQ(above, row.shown_again) << row.text;
    }
}

TEST_F(TeamPageTest, AskingTheAiLeavesTheForcedFlagClearAndPastingTwiceGivesTheSameLineup)
{
    // Both AI commands are followed by a check of the global computer_gm_forced: were it left set,
    // it would still apply to whatever runs after the command.
    TEAM_PAGE* page = show(top, 16);
    EXPECT_EQ(page->handle_page(nullptr, CMD_AI_SETUP, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_FALSE(computer_gm_forced);
    page->handle_page(nullptr, CMD_AI_MINOR_LEAGUES, 0);
    EXPECT_FALSE(computer_gm_forced);

    // Lineup 0 gets the first nine of the active roster at positions 2 to 10, and lineup 1 is
    // emptied so that whatever appears there must come from the paste.
    for (int32_t s = 0; s < 9; ++s)
        top->lineups[0][s] = {top->active_roster[s], static_cast<uint8_t>(s + 2)};
    top->clear_lineup(1);
    page->handle_page(nullptr, CMD_COPY_LINEUP, 0);
    top->lineups[0][0].position = 7; // the copy is taken, later changes stay out
    for (int32_t i = 0; i < 2; ++i)
    {
        // The extra value names the target lineup. The second pass expects the same result as the
        // first, so pasting must not use up the copy; spot 0 must hold position 2 from the time of
        // copying, not the 7 set since.
        EXPECT_EQ(page->handle_page(nullptr, CMD_PASTE_LINEUP, 1), WM_RESULT_RECREATE_PAGE);
        for (int32_t s = 0; s < 9; ++s)
        {
            EXPECT_EQ(top->lineups[1][s].player_id, top->active_roster[s]);
            EXPECT_EQ(top->lineups[1][s].position, s + 2);
        }
    }
}

TEST_F(TeamPageTest, ChoosingTheDesignatedHitterInAPositionListMovesHimThere)
{
    // Spot 0 is the designated hitter (10) and spots 1 to 8 hold positions 2 to 9, so choosing 10
    // for another spot collides with spot 0.
    for (int32_t s = 0; s < 9; ++s)
        top->lineups[3][s] = {top->active_roster[s], static_cast<uint8_t>(s == 0 ? 10 : s + 1)};
    TEAM_PAGE* page = show(top, 16);
    WM_LIST_BOX* list = page->create_lineup_position_list(3, 4, top->lineups[3][4].position, true, true);
    list->select_value(10, true);
    // Lineup and spot are packed into one number as lineup * 10 + spot + 1: lineup 3, spot 4 gives
    // 35. The added 1 makes the first spot of lineup 0 come out as 1.
    EXPECT_EQ(TEAM_PAGE::handle_callback(list, page, 3 * 10 + 4 + 1), WM_RESULT_NOTHING);
    EXPECT_EQ(top->lineups[3][4].position, 10);
    // Position 10 may occur once in a lineup, so the former holder must have been given something
    // else; which position he gets is left open.
    EXPECT_NE(top->lineups[3][0].position, 10);
    EXPECT_EQ(PLAYER_LIST_PANEL::page_rebuild_flag, 1);
    // The list was made for this test and never placed in a grid of the page, so it is deleted
    // here.
    delete list;
    // A null sender is reported and changes nothing.
    EXPECT_EQ(TEAM_PAGE::handle_callback(nullptr, page, 5), WM_RESULT_NOTHING);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "TEAM_PAGE::handle_callback - invalid object");
}

TEST_F(TeamPageTest, AskingTheBenchCoachForAllLineupsWithTwoChartsShowsOneBox)
{
    TEAM_PAGE* page = show(top, 16);
    // The order matters: the charts are built from the active list and the values calculated for
    // it. All four are built and two are then emptied, leaving 0 and 1 complete.
    top->build_active_roster_player_list();
    top->calculate_player_values(top->bench_coach, &top->player_list, true);
    for (int32_t chart = 0; chart < 4; ++chart)
        top->build_depth_chart(chart, false, false);
    top->clear_depth_chart(2);
    top->clear_depth_chart(3);
    for (int32_t lineup = 0; lineup < 4; ++lineup)
        top->clear_lineup(lineup);
    // Boxes recorded during the preparation are dropped, so the count below belongs to the command
    // alone.
    boxes.clear();
    EXPECT_EQ(page->handle_page(nullptr, CMD_BENCH_ALL_LINEUPS, 0), WM_RESULT_RECREATE_PAGE);
    int32_t filled[4] = {};
    for (int32_t lineup = 0; lineup < 4; ++lineup)
        for (const TEAM_LINEUP_SPOT& spot : top->lineups[lineup])
            filled[lineup] += spot.player_id != 0 ? 1 : 0;
    // Without the designated hitter the pitcher's spot stays open.
    EXPECT_GE(filled[0], 8);
    EXPECT_GE(filled[1], 8);
    // Two charts are empty, yet one box is expected: the command has to gather its failures and
    // report them once at the end.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Could not fill the lineups properly because the depth charts are not complete!");
}

// ---------------------------------------------------------------------------------------
// The lineups and pitching tabs

TEST_F(TeamPageTest, TheLineupsOverviewShowsFourGridsWithDropPlaces)
{
    // Lineup 0 has one filled spot and lineup 2 a designated hitter, which gives the grids both
    // kinds of cell to show.
    top->clear_lineup(0);
    top->lineups[0][0] = {top->active_roster[0], 2};
    top->lineups[2][1] = {top->active_roster[1], 10};
    top->manager = 0;
    TEAM_PAGE* page = show(top, 16);
    for (int32_t L = 0; L < 4; ++L)
        ASSERT_NE(page->lineup_grids[L], nullptr);
    // A spot has either a name button or an empty label, never both here: the filled spot 0 has
    // the button, the open spot 1 the label. The drop tests below rely on picking the right one of
    // the two.
    ASSERT_NE(page->lineup_name_buttons[0][0], nullptr);
    EXPECT_EQ(page->lineup_empty_labels[0][0], nullptr);
    EXPECT_NE(page->lineup_empty_labels[0][1], nullptr);
    EXPECT_TRUE(player_of(top, 0)->list_placed != 0);
    EXPECT_EQ(std::string(page->lineup_name_buttons[0][0]->get_text()),
              player_of(top, 0)->get_full_name(false).c_str());
    // Lineups 0 and 1 offer positions up to 9; 2 and 3 the designated hitter as well.
    auto* list0 = dynamic_cast<WM_LIST_BOX*>(page->lineup_grids[0]->get_cell(3, 1));
    // Row 0 of a grid is its header, so spot s is in row s + 1: lineup 2's spot 1 is found in row
    // 2. Column 3 holds the position list.
    auto* list2 = dynamic_cast<WM_LIST_BOX*>(page->lineup_grids[2]->get_cell(3, 2));
    ASSERT_NE(list0, nullptr);
    ASSERT_NE(list2, nullptr);
    EXPECT_EQ(list0->row_count, 9);
    EXPECT_EQ(list2->row_count, 10);
    EXPECT_EQ(list2->selected_value, 10);
    // No manager: no manager rows, and the clear rows follow the bench coach's.
    std::vector<int32_t> commands = menu_commands(page->action_menu);
    EXPECT_FALSE(contains(commands, 50));
    EXPECT_TRUE(contains(commands, 100));
    EXPECT_TRUE(contains(commands, 93));
    // The manager's rows need both a manager and the coaching system. The last check switches the
    // system off with the manager still in place and expects command 50 to disappear. The menu is
    // fixed when the page is built, hence a new show for each setting.
    top->manager = 5;
    database->world->complete_coaching_system = 1;
    commands = menu_commands(show(top, 16)->action_menu);
    for (int32_t c : {50, 51, 52, 53, 410, 59})
        EXPECT_TRUE(contains(commands, c)) << c;
    database->world->complete_coaching_system = 0;
    EXPECT_FALSE(contains(menu_commands(show(top, 16)->action_menu), 50));
}

TEST_F(TeamPageTest, DropsOnTheLineupsPlaceSwapAndRemoveBatters)
{
    for (int32_t L = 0; L < 4; ++L)
        top->clear_lineup(L);
    const int32_t a = top->active_roster[3];
    const int32_t b = top->active_roster[4];
    TEAM_PAGE* page = show(top, 16);
    // This bare object belongs to no place of the page. It serves as the origin of drags from the
    // roster list and, at the end, as a target outside every place.
    WM_SCREEN_OBJECT roster_entry(false);
    DROP_SCENE scene;
    scene.page = page;
    scene.page_id = 3;
    // From the roster list onto lineup 0's empty spot 4.
    dispatch_drop(scene, &roster_entry, page->lineup_empty_labels[0][3], 10, 10, a, 0);
    EXPECT_EQ(top->lineups[0][3].player_id, a);
    // After a drop the filled spot needs a name button where it had a label, so the page is shown
    // again and the scene pointed at the new page before its widgets are used.
    page = show(top, 16);
    scene.page = page;
    // The second player goes to lineup 0 spot 5 and lineup 1 spot 2. Both are labels of the
    // current page and neither drop touches the other's spot, so one rebuild after the two is
    // enough.
    dispatch_drop(scene, &roster_entry, page->lineup_empty_labels[0][5], 10, 10, b, 0);
    dispatch_drop(scene, &roster_entry, page->lineup_empty_labels[1][2], 10, 10, b, 0);
    page = show(top, 16);
    scene.page = page;
    // Onto a filled spot of the same lineup: the two exchange.
    dispatch_drop(scene, page->lineup_name_buttons[0][3], page->lineup_name_buttons[0][5], 10, 10, a, 1);
    EXPECT_EQ(top->lineups[0][5].player_id, a);
    EXPECT_EQ(top->lineups[0][3].player_id, b);
    page = show(top, 16);
    scene.page = page;
    // Onto a filled spot of another lineup: he takes it there.
    dispatch_drop(scene, page->lineup_name_buttons[0][5], page->lineup_name_buttons[1][2], 10, 10, a, 1);
    // Between lineups the player is copied, not moved: he replaces the other batter in lineup 1
    // and keeps spot 5 of lineup 0.
    EXPECT_EQ(top->lineups[1][2].player_id, a);
    EXPECT_EQ(top->lineups[0][5].player_id, a);
    page = show(top, 16);
    scene.page = page;
    // Dropped outside every place: he leaves the lineup.
    dispatch_drop(scene, page->lineup_name_buttons[0][5], &roster_entry, 10, 10, a, 1);
    EXPECT_EQ(top->lineups[0][5].player_id, 0);
}

TEST_F(TeamPageTest, ThePitchingTabFillsItsSlotsAndDropTargets)
{
    // The layout values are fixed before the page is built. TearDown restores the saved layout, so
    // they do not reach other tests.
    vorn_layout.PROFILE_PANEL_ROW_HEIGHT = 20;
    vorn_layout.MIDDLE_AREA_PANEL_Y_GAP = 6;
    top->clear_pitching_staff();
    PLAYER* starter = player_of(top, 0);
    PLAYER* closer = player_of(top, 1);
    // One place is filled in each of three groups, at different slots, so that a mix-up of group
    // and slot in the target numbering would show.
    top->pitching_staff.rotation[0] = starter->id;
    top->pitching_staff.closers[1] = closer->id;
    top->pitching_staff.spot_starters[0] = player_of(top, 2)->id;
    top->pitching_staff.spot_start_pct[0] = 30;
    top->manager = 0;
    TEAM_PAGE* page = show(top, 11);
    // The closers' grid, built last: header, two closers and three filler rows.
    ASSERT_NE(page->pitching_staff_grid, nullptr);
    EXPECT_EQ(page->pitching_staff_grid->rows.size(), 6u);
    // Slot 1 of the rotation holds its name button at 37; slot 2 its empty label at 2.
    ASSERT_NE(page->drop_targets[37], nullptr);
    // Group g and slot s, both counted from 1, map to (g - 1) * 6 + s for an empty label, and 36
    // is added for a name button. Closer 2 is group 6, slot 2, hence 36 + 30 + 2 = 68.
    EXPECT_EQ(page->drop_targets[1], nullptr);
    EXPECT_NE(page->drop_targets[2], nullptr);
    EXPECT_NE(page->drop_targets[36 + 5 * 6 + 2], nullptr); // closer 2
    EXPECT_NE(page->drop_targets[36 + 6 + 1], nullptr);     // spot starter 1
    EXPECT_NE(page->drop_targets[6 + 2], nullptr);          // spot starter 2, empty
    // Turns the numbering back for every target present. For 68, k is 32, the group is 31 / 6 + 1
    // = 6, the zero-based row is 31 % 6 = 1, and the place counts as named because 68 is above 36.
    for (int32_t i = 1; i <= 72; ++i)
        if (page->drop_targets[i] != nullptr)
        {
            const DROP_PLACE place = page->find_drop_place(page->drop_targets[i]);
            EXPECT_EQ(place.kind, DROP_STAFF_PLACE) << i;
            const int32_t k = i > 36 ? i - 36 : i;
            EXPECT_EQ(place.group, (k - 1) / 6 + 1) << i;
            EXPECT_EQ(place.row, (k - 1) % 6) << i;
            EXPECT_EQ(place.named, i > 36) << i;
        }
    // The slot lines leave the working totals a list loaded alone.
    starter->pitching_stats.year = 1999;
    // These totals are made up so that they would be noticed if lost. Building the slot lines
    // works with the players' statistics, and the tab is rebuilt alone here to show that the
    // loaded figures are the same afterwards.
    starter->pitching_stats.k = 1234;
    starter->pitching_stats.ip = 77;
    page->create_pitching_staff_tab();
    EXPECT_EQ(starter->pitching_stats.year, 1999);
    EXPECT_EQ(starter->pitching_stats.k, 1234);
    EXPECT_EQ(starter->pitching_stats.ip, 77);
    const std::vector<int32_t> commands = menu_commands(page->action_menu);
    EXPECT_EQ(commands, (std::vector<int32_t>{CMD_BENCH_STAFF, CMD_CLEAR_STAFF}));

    // A drop from the roster onto rotation slot 2, then the pitcher dragged out again.
    WM_SCREEN_OBJECT roster_entry(false);
    DROP_SCENE scene;
    scene.page = page;
    scene.page_id = 3;
    PLAYER* pitcher = player_of(top, 3);
    dispatch_drop(scene, &roster_entry, page->drop_targets[2], 5, 5, pitcher->id, 0);
    EXPECT_EQ(top->pitching_staff.rotation[1], pitcher->id);
    page = show(top, 11);
    scene.page = page;
    // Target 38 is 36 + 2, the name button of rotation slot 2, which exists once the page has been
    // shown again after the drop. The source tells the drop rules that the pitcher comes from the
    // rotation and must leave it.
    dispatch_drop(scene, page->drop_targets[38], &roster_entry, 5, 5, pitcher->id, TEAM_ROLE_ROTATION);
    EXPECT_EQ(top->pitching_staff.rotation[1], 0);
}

// ---------------------------------------------------------------------------------------
// Rights

TEST_F(TeamPageTest, AnotherClubsPageOrALeftOverPageChangesNothing)
{
    const int32_t commands[] = {CMD_ROTATION_SIZE,    CMD_NEXT_STARTER,      CMD_ROTATION_MODE,
                                CMD_CLEAR_STAFF,      CMD_BENCH_STAFF,       CMD_CLEAR_ALL_LINEUPS,
                                CMD_CLEAR_LINEUP,     CMD_BENCH_ALL_LINEUPS, CMD_BENCH_ALL_CHARTS,
                                CMD_CLEAR_ALL_CHARTS, CMD_AI_SETUP,          CMD_AI_MINOR_LEAGUES,
                                CMD_FILL_FICTIONAL,   CMD_PASTE_LINEUP,      CMD_CHARTS_FROM_LINEUPS};
    // Gives the rival a filled lineup and a rotation size of 3, so that clearing or cycling would
    // visibly alter the state.
    for (int32_t L = 0; L < 9; ++L)
        rival->lineups[0][L] = {rival->roster[L % 5], static_cast<uint8_t>(L + 1)};
    rival->pitching_staff.rotation_size = 3;
    // The manager who builds the page and the one who acts on it are kept apart. In the second
    // case the page is built with full rights and has its controls, so the refusal must come from
    // a check made when the command arrives.
    struct CASE
    {
        const char* name;
        TEAM* team;
        HUMAN_MANAGER* builder;
        HUMAN_MANAGER* acting;
    };
    const CASE cases[] = {
        {"another club's page", rival, user.get(), user.get()},
        {"a page left over after the manager changed", top, user.get(), other_user.get()},
    };
    for (const CASE& c : cases)
    {
        database->current_manager = c.builder;
        TEAM_PAGE* page = show(c.team, 11);
        database->current_manager = c.acting;
        // The state is taken after the page is built, so that marks made on players while building
        // are not mistaken for the effect of a command.
        const std::string before = state();
        for (int32_t command : commands)
            page->handle_page(nullptr, command, 0);
        WM_TEXT_EDIT edit(0, 0, 40, 50, "77", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0,
                          0);
        // This command and the position list read their value from the sending widget, so they
        // cannot be tried with the null sender used in the loop.
        page->handle_page(&edit, CMD_SPOT_PERCENTAGE, 0);
        WM_LIST_BOX* list = page->create_lineup_position_list(0, 0, 1, true, false);
        list->select_value(5, true);
        TEAM_PAGE::handle_callback(list, page, 1);
        delete list;
        // A drop onto the page.
        DROP_SCENE scene;
        scene.page = page;
        scene.page_id = 3;
        WM_SCREEN_OBJECT entry(false);
        const DROP_OUTCOME out =
            dispatch_drop(scene, &entry, page->drop_targets[2], 1, 1, c.team->roster[0], 0);
        // A refused drop must also say why, so the outcome's text is checked besides the unchanged
        // state.
        EXPECT_EQ(out.text, "You are not allowed to control this team.") << c.name;
        // A roster move through the menu's action.
        PLAYER_ACTION_BASE base(c.team->roster[0], c.team->team_id, 3);
        // Only the permission check is called here; no roster move is started.
        EXPECT_FALSE(current_user_may_act(base.team, PLAYER_ACTION_RIGHTS + 129)) << c.name;
        EXPECT_TRUE(state() == before) << c.name;
    }
    // The controller's and the commissioner's rows act.
    database->current_manager = user.get();
    TEAM_PAGE* page = show(top, 11);
    const int32_t size = top->pitching_staff.rotation_size;
    page->handle_page(nullptr, CMD_ROTATION_SIZE, 0);
    // The refused commands left the size at the 5 set in SetUp, so the controller's click gives 6
    // and the commissioner's click below wraps to 1.
    EXPECT_EQ(top->pitching_staff.rotation_size, size % 6 + 1);
    other_user->set_commissioner_mode(true);
    database->current_manager = other_user.get();
    page = show(top, 11);
    page->handle_page(nullptr, CMD_ROTATION_SIZE, 0);
    EXPECT_EQ(top->pitching_staff.rotation_size, (size % 6 + 1) % 6 + 1);
}

TEST_F(TeamPageTest, ADroppedBatterIsStillThereAfterTheGameIsSavedAndOpenedAgain)
{
    for (int32_t L = 0; L < 4; ++L)
        top->clear_lineup(L);
    const int32_t batter = top->active_roster[6];
    TEAM_PAGE* page = show(top, 16);
    WM_SCREEN_OBJECT roster_entry(false);
    DROP_SCENE scene;
    scene.page = page;
    scene.page_id = 3;
    dispatch_drop(scene, &roster_entry, page->lineup_empty_labels[0][3], 10, 10, batter, 0);
    ASSERT_EQ(top->lineups[0][3].player_id, batter);
    // The game has to count as loaded and its folders must exist before it is saved.
    database->game_loaded = 1;
    database->create_folder_tree();
    ASSERT_TRUE(database->save_database(false));
    // The current manager is owned by the fixture, not by the database, so the link is cut before
    // the databases are reset.
    database->current_manager = nullptr;
    manager->set_current_area(AREA_CONTENT);
    reset_databases();
    // Both globals must point at the new object. Teams held from before belong to the earlier
    // database, which is why the club is fetched again by its id below.
    database = new DATABASE("league.lg");
    db = database;
    // The result is kept until the recorded errors have been printed, since a failing ASSERT_TRUE
    // ends the test at once and would hide them.
    const bool opened = database->open_database();
    for (const std::string& e : hooks.errors)
        ADD_FAILURE() << e;
    ASSERT_TRUE(opened);
    TEAM* reopened = database->get_team(1);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->lineups[0][3].player_id, batter);
}

TEST_F(TeamPageTest, TheComparisonReportNeedsItsTimeFrameAndABudgetShareStaysPositive)
{
    PLAYER* p = player_of(top, 0);
    auto* report = new SCOUTING_REPORT();
    report->player_id = p->id;
    report->team_id = top->team_id;
    report->date = database->world->date;
    p->scouting_reports.add(report);
    struct ROW
    {
        int32_t age_days;
        int32_t frame;
        bool found;
    };
    // The same report qualifies or not by its age: frame 2 refuses 700 days and accepts 730, frame
    // 1 already accepts 700. At 10 days frames 0 and 4 accept it, while 3 and 5 do not.
    const ROW rows[] = {{700, 2, false}, {730, 2, true}, {700, 1, true}, {10, 0, true},
                        {10, 4, true},   {10, 3, false}, {10, 5, false}};
    for (const ROW& row : rows)
    {
        // The report made today, the world then moved on by its age.
        report->date = database->world->date;
        // The date is copied and put back after the check, so ages do not add up from row to row.
        CALENDAR_DATE today = database->world->date;
        database->world->date.add_seconds(row.age_days * 86400);
        EXPECT_EQ(TEAM_PAGE::find_comparison_report(p->id, 99, row.frame) != nullptr, row.found)
            << row.age_days << " days, frame " << row.frame;
        database->world->date = today;
    }
    // Another club's report made by another scout does not qualify.
    report->team_id = rival->team_id;
    // A report counts if it was made for the player's club or by the scout asked for. With the
    // rival as its team and no matching scout it is refused; setting the scout to 99 alone makes
    // it count again.
    EXPECT_EQ(TEAM_PAGE::find_comparison_report(p->id, 99, 0), nullptr);
    report->scout_id = 99;
    EXPECT_EQ(TEAM_PAGE::find_comparison_report(p->id, 99, 0), report);

    // 30000000 * 100 is 3000000000, more than a signed 32-bit integer holds, so the share must not
    // be computed as a plain 32-bit product. Fractions are dropped: 333 * 25 / 100 is 83.25 and
    // gives 83.
    EXPECT_EQ(TEAM_PAGE::get_budget_share_amount(30000000, 100), 30000000);
    EXPECT_EQ(TEAM_PAGE::get_budget_share_amount(30000000, 99), 29700000);
    EXPECT_EQ(TEAM_PAGE::get_budget_share_amount(333, 25), 83);
}

TEST_F(TeamPageTest, FiftyIsTheLeadersReportOnTheReportsTabAndTheManagersLineupElsewhere)
{
    for (int32_t L = 0; L < 4; ++L)
        top->clear_lineup(L);
    TEAM_PAGE* page = show(top, 31);
    // The same number means different things by tab. On tab 31 it selects a report, and the
    // cleared lineup must stay empty.
    EXPECT_EQ(page->handle_page(nullptr, 50, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(team_page_settings().selected_report, 50);
    EXPECT_EQ(top->lineups[0][0].player_id, 0);
    // Another manager on the Reports tab may still choose a report: it changes no club.
    database->current_manager = other_user.get();
    page->handle_page(nullptr, 38, 0);
    EXPECT_EQ(team_page_settings().selected_report, 38);
    database->current_manager = user.get();
    // Off the Reports tab it asks the manager for the lineup.
    team_page_settings().selected_report = 31;
    page = show(top, 16);
    page->handle_page(nullptr, 50, 0);
    EXPECT_EQ(team_page_settings().selected_report, 31);
    // An affiliate's entry opens that team on the last tab, keeping the list's view.
    EXPECT_EQ(page->handle_page(nullptr, CMD_AFFILIATE, high_a->team_id), WM_RESULT_SHOW_AREAS);
    manager->show_area(AREA_CONTENT);
    EXPECT_EQ(current()->team, high_a);
    EXPECT_EQ(current()->tab_item_id, 16);
}

TEST_F(TeamPageTest, TheHelpKeyOpensThePageHelpForTheTabUnlessADialogIsOpen)
{
    std::vector<int32_t> helps;
    // The hook's lambda captures nothing, so it reaches the local vector through this static
    // pointer. The pointer is cleared at the end because the vector dies with the test.
    static std::vector<int32_t>* recorded = nullptr;
    recorded = &helps;
    page_base_services().open_help = [](int32_t id, int32_t sub_1, int32_t)
    {
        recorded->push_back(id);
        recorded->push_back(sub_1);
    };
    TEAM_PAGE* page = show(top, 11);
    set_last_key(67);
    page->monitor();
    // The help request carries the page's number, 3, and the current tab, 11.
    EXPECT_EQ(helps, (std::vector<int32_t>{3, 11}));
    helps.clear();
    // A dialog over the page keeps the key for itself.
    WM_SCREEN_OBJECT dialog(true);
    dialog.kind_flags |= WM_KIND_DIALOG;
    WM_MANAGER* area = manager->get_area_container(AREA_CONTENT);
    // The dialog lives on the stack and is only lent to the area, so it has to be taken out again
    // before it goes out of scope.
    area->children.push_back(&dialog);
    set_last_key(67);
    page->monitor();
    area->children.pop_back();
    EXPECT_TRUE(helps.empty());
    set_last_key(0);
    recorded = nullptr;
}

TEST_F(TeamPageTest, MinorLeagueFreeAgentsAreListedAndOfferedOneExtensionEach)
{
    // The limit of 6 years separates the two affiliate players: 7 years qualifies, 2 does not.
    // Both have minor league contracts, so service time is what decides between them.
    league(1)->rules_minor_league_fa_minimum_years = 6;
    PLAYER* veteran = player_of(high_a, 0);
    veteran->pro_service_years = 7;
    veteran->contract.is_major = 0;
    PLAYER* young = player_of(high_a, 1);
    young->pro_service_years = 2;
    young->contract.is_major = 0;
    TEAM_PAGE* page = show(top, 25);
    ASSERT_NE(page->player_list_panel, nullptr);
    std::vector<void*> listed(page->free_agent_list.items,
                              page->free_agent_list.items + page->free_agent_list.count);
    EXPECT_NE(std::find(listed.begin(), listed.end(), veteran), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), young), listed.end());
    ASSERT_NE(page->action_menu, nullptr);
    EXPECT_EQ(menu_commands(page->action_menu), (std::vector<int32_t>{CMD_MINOR_EXTENSIONS}));
    boxes.clear();
    EXPECT_EQ(page->handle_page(nullptr, CMD_MINOR_EXTENSIONS, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(veteran->contract_offers.count, 1);
    EXPECT_EQ(young->contract_offers.count, 0);
    ASSERT_EQ(boxes.size(), 1u);
    // The searched ending is 63 characters long, so finding it at size - 63 means the text ends
    // with it, whatever number stands in front.
    EXPECT_EQ(boxes[0].text.rfind(" players have received a minor league contract extension offer."),
              boxes[0].text.size() - 63);
    // A pending offer is not made twice.
    const int32_t first = std::stoi(boxes[0].text);
    page->handle_page(nullptr, CMD_MINOR_EXTENSIONS, 0);
    EXPECT_EQ(veteran->contract_offers.count, 1);
    // rfind from position 0 tests the beginning of the text: the second run must report exactly 0
    // players, and a count such as 10 would not match. The veteran's pending offer stays the
    // single one.
    EXPECT_EQ(boxes.back().text.rfind("0 ", 0), 0u);
    EXPECT_GE(first, 1);
    // Another club's manager offers nothing.
    database->current_manager = other_user.get();
    const std::string before = state();
    page->handle_page(nullptr, CMD_MINOR_EXTENSIONS, 0);
    EXPECT_TRUE(state() == before);
}

TEST_F(TeamPageTest, TheActionMenuClosesOnAClickBesideIt)
{
    show(top, 16);
    set_mouse_position(100, 100);
    open_player_action_menu(top->roster[0], 3);
    // Counts visible menus, so one that is merely hidden after closing does not count as open.
    auto count_menus = []
    {
        int32_t n = 0;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            n += dynamic_cast<PLAYER_ACTION_MENU*>(o) != nullptr && o->visible ? 1 : 0;
        return n;
    };
    manager->run_frame(false);
    ASSERT_EQ(count_menus(), 1);
    // The pointer moves far from the menu opened at 100, 100 but stays on the 1280 x 1024 screen.
    // Move, press and release each get a frame of their own, because input is seen per frame, and
    // one more frame follows before the count.
    set_mouse_position(1200, 1000);
    manager->run_frame(false);
    set_mouse_button_state(MOUSE_BUTTON_LEFT, true);
    manager->run_frame(false);
    set_mouse_button_state(MOUSE_BUTTON_LEFT, false);
    manager->run_frame(false);
    manager->run_frame(false);
    EXPECT_EQ(count_menus(), 0);
}

TEST_F(TeamPageTest, ARegisteredTabBuilderAndCommandHandlerServeTheirTab)
{
    // The counters are static so that the lambdas can reach them without captures. Static values
    // outlive a run, so they are set to 0 before use.
    static int32_t built = 0;
    static int32_t served = 0;
    built = served = 0;
    // Only this test's builder and handler: the real tabs register theirs too.
    reset_team_page_registrations();
    register_team_tab_builder(17, [](TEAM_PAGE* page) { ++built; });
    register_team_command_handler(
        [](TEAM_PAGE*, WM_SCREEN_OBJECT*, int32_t command, intptr_t, WM_RESULT_CODE* result)
        {
            // Returning false passes the command on. That is why 402 ends as WM_RESULT_NOTHING
            // below, while 401 returns the result written here.
            if (command != 401)
                return false;
            ++served;
            *result = WM_RESULT_RECREATE_PAGE;
            return true;
        });
    TEAM_PAGE* page = show(top, 17);
    // Built once per show.
    EXPECT_EQ(built, 1);
    EXPECT_EQ(page->handle_page(nullptr, 401, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(served, 1);
    EXPECT_EQ(page->handle_page(nullptr, 402, 0), WM_RESULT_NOTHING);
    // A tab without a builder has an empty centre but its title and menus.
    page = show(top, 22);
    EXPECT_EQ(page->get_sub_title(), "Strategy - Overall Strategy");
    EXPECT_NE(page->affiliates_menu, nullptr);
}

TEST_F(TeamPageTest, TheImportExportMenuIsAnOnlineLeaguesAndOnlyOnTheClubsTheUserRunsThatTravelInAFile)
{
    struct ROW
    {
        const char* name;
        bool online;
        TEAM* team;
        int32_t tab;
        bool own_manager; // the affiliate has a manager of its own
        bool menu;
    };
    // The menu needs an online league, a tab other than the news, and a club the user controls. An
    // affiliate also needs human_team set; without it the menu is absent although its parent's
    // manager controls it.
    const ROW rows[] = {
        {"own club", true, top, 4, false, true},
        {"own club, not online", false, top, 4, false, false},
        {"own club's news", true, top, 30, false, false},
        {"another club", true, rival, 4, false, false},
        {"own affiliate", true, high_a, 4, false, false},
        {"own affiliate with its own manager", true, high_a, 4, true, true},
    };
    for (const ROW& row : rows)
    {
        // Both flags are written for every row, before the page is built, so no row depends on the
        // one before it. They are cleared after the loop.
        database->world->online_league_mode = row.online ? 1 : 0;
        high_a->human_team = row.own_manager ? 1 : 0;
        TEAM_PAGE* page = show(row.team, row.tab);
        ASSERT_NE(page, nullptr) << row.name;
        EXPECT_EQ(page->team_file_menu != nullptr, row.menu) << row.name;
        if (page->team_file_menu != nullptr)
        {
            EXPECT_EQ(menu_commands(page->team_file_menu),
                      (std::vector<int32_t>{CMD_EXPORT, CMD_IMPORT, CMD_EXPORT_FTP, CMD_IMPORT_FTP}))
                << row.name;
        }
    }
    high_a->human_team = 0;
    database->world->online_league_mode = 0;
}
