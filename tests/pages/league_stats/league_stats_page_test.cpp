// The statistics page: its command table, the board grid, the ranks after the leader,
// the value texts, the batch of leader lists against one list a board, the boards drawn
// for a played league and the Sortable Stats level of the shown league.
#include "tests/pages/league/league_page_fixture.h"

#include <functional>

#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/players/player_streak.h"
#include "pages/league_stats/leader_boards.h"
#include "platform/ptrarray.h"

namespace
{
using league_page_fixture::LeaguePageTest;

// Fixture for the page tests that need a played league. open() shows the page on a given tab and
// give_season() fills both clubs with batting and pitching lines. The view settings are static
// members of the page class, so a test that depends on a setting writes it before open(), and some
// tabs correct that setting while they are built.
class LeagueStatsPage : public LeaguePageTest
{
  protected:
    // Goes through the program's own way of opening a tab, then lets show() build the page and
    // casts the result. Call it again after changing a setting: the checks need a page built from
    // the new value.
    LEAGUE_STATS_PAGE* open(int32_t tab)
    {
        open_league_stats_page(tab);
        return static_cast<LEAGUE_STATS_PAGE*>(show());
    }
    // Season lines for both clubs' regulars and starters.
    void give_season()
    {
        // The home runs are i + 3 * side: 0 to 8 for the first club and 3 to 11 for the second.
        // Several values occur twice, such as 3 for hitter(0, 3) and hitter(1, 0), so the lists
        // contain ties, while the top two, 11 and 10, are distinct.
        for (int32_t side = 0; side < 2; ++side)
        {
            for (int32_t i = 0; i < 9; ++i)
                give_batting(hitter(side, i), 50, static_cast<int16_t>(180 + 3 * i),
                             static_cast<int16_t>(45 + 4 * i + side), static_cast<int16_t>(i + 3 * side));
            for (int32_t i = 0; i < 5; ++i)
                give_pitching(pitcher(side, i), 10, static_cast<int16_t>(60 + 3 * i),
                              static_cast<int16_t>(20 + i + side));
        }
        // The clubs stand at 50 games of a 60 game schedule, the same 50 games the hitters' lines
        // carry. Change these numbers together, since the boards of qualified players are expected
        // to be filled.
        league->rules_schedule_games_per_team = 60;
        teams[0]->record.g = teams[1]->record.g = 50;
    }
};

// Sends each command straight to handle_page and reads back the setting it should have stored.
// With word_1 of 1 the second word picks both the setting and its value: 6 to 8 store 0 to 2 in
// the split, 10 to 13 store 0 to 3 in the group, 20 to 30 store 0 to 10 in the position. The scope
// breaks the pattern, as 3 stores -1.
TEST_F(LeagueStatsPage, EveryMenuCommandStoresItsSettingAndRebuilds)
{
    struct CASE
    {
        intptr_t word_1, word_2;
        // Reads the setting at the time of the call, after the command has run. A plain value here
        // would be the one from when the table was built.
        std::function<int32_t()> setting;
        int32_t value;
    };
    auto& s = LEAGUE_STATS_PAGE::settings;
    const CASE cases[] = {
        {1, 1, [&] { return s.league_scope; }, 0},
        {1, 2, [&] { return s.league_scope; }, 1},
        {1, 3, [&] { return s.league_scope; }, -1},
        {1, 6, [&] { return s.team_pitching_split; }, 0},
        {1, 7, [&] { return s.team_pitching_split; }, 1},
        {1, 8, [&] { return s.team_pitching_split; }, 2},
        {1, 10, [&] { return s.player_group; }, 0},
        {1, 13, [&] { return s.player_group; }, 3},
        {1, 20, [&] { return s.position_filter; }, 0},
        {1, 26, [&] { return s.position_filter; }, 6},
        {1, 30, [&] { return s.position_filter; }, 10},
        {10, 2, [&] { return s.sortable_qualify; }, 2},
        {11, 1, [&] { return s.sortable_rookies_only ? 1 : 0; }, 1},
        {11, 0, [&] { return s.sortable_rookies_only ? 1 : 0; }, 0},
    };
    LEAGUE_STATS_PAGE* page = open(1);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.word_1) + "/" + std::to_string(c.word_2));
        // 55 is a value no row expects, so a command that stores nothing, or stores into a
        // neighbouring setting, cannot pass by luck.
        s.league_scope = s.team_pitching_split = s.player_group = s.position_filter = 55;
        s.sortable_qualify = 55;
        // A bool cannot hold 55, so it starts as the opposite of the expected value: false before
        // the row that expects 1, true before the row that expects 0.
        s.sortable_rookies_only = c.value == 0;
        // The result only asks for a rebuild. Nothing is rebuilt here, so one page object serves
        // all the rows.
        EXPECT_EQ(page->handle_page(nullptr, c.word_1, c.word_2), WM_RESULT_RECREATE_PAGE);
        EXPECT_EQ(c.setting(), c.value);
    }
    // Kinds outside the table change nothing.
    s.reset();
    // These kinds lie between and just after the ranges. A range check that is off by one would
    // show up below: 19 taken as a position would store -1, and 14 taken as a group would store 4.
    for (intptr_t kind : {4, 5, 9, 14, 19, 31})
        EXPECT_EQ(page->handle_page(nullptr, 1, kind), 0);
    EXPECT_EQ(s.league_scope, 0);
    EXPECT_EQ(s.player_group, 0);
    EXPECT_EQ(s.position_filter, 0);
    // A tab click opens the new tab and resets the position only.
    s.position_filter = 6;
    s.player_group = 2;
    s.league_scope = 1;
    // Stands in for the click: the frame holds the id of the chosen tab, and the page reads it
    // from there when the frame itself is the sender, which is why both words can be 0.
    page->panel_frame->selected_id = 7;
    EXPECT_EQ(page->handle_page(page->panel_frame, 0, 0), WM_RESULT_SHOW_AREAS);
    // The settings are checked before show(), because building a tab may change them itself. The
    // batting tab turns group 3 into 0, for example, and tab 6 sets the scope to -1.
    EXPECT_EQ(s.position_filter, 0);
    EXPECT_EQ(s.player_group, 2);
    EXPECT_EQ(s.league_scope, 1);
    auto* next = static_cast<LEAGUE_STATS_PAGE*>(show());
    EXPECT_EQ(next->tab_item_id, 7);
    EXPECT_EQ(next->get_sub_title(), "Player Statistics - Fielding Leaders");
    EXPECT_EQ(next->get_main_title(), "Fixture League Stats");
}

// Follows the whole path of a tab click, from the button's callback through the frame to the page,
// where the previous test set the frame's selection by hand.
TEST_F(LeagueStatsPage, ClicksOnSubTabsOfBothMainTabsOpenThem)
{
    struct CASE
    {
        int32_t from, to;
        const char* sub_title;
    };
    // The rows move within the player tabs, within the team tabs, and from a team tab back to a
    // player tab, so a change of the main tab is covered too.
    const CASE cases[] = {{1, 2, "Player Statistics - Pitching Leaders"},
                          {2, 8, "Player Statistics - Sortable Stats"},
                          {9, 10, "Team Statistics - Team Pitching Statistics"},
                          {10, 1, "Player Statistics - Batting Leaders"}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        LEAGUE_STATS_PAGE* page = open(c.from);
        ASSERT_NE(page, nullptr);
        // The button a click on the tab reaches, as the frame made it.
        WM_BUTTON* tab = nullptr;
        // A tab button carries the id of its tab in user_data_2. The search goes by that id, so it
        // doesn't depend on the order in which the frame made its buttons.
        for (int32_t i = 0; i < page->panel_frame->tab_buttons.count; ++i)
        {
            auto* b = static_cast<WM_BUTTON*>(page->panel_frame->tab_buttons.items[i]);
            if (b->user_data_2 == c.to)
                tab = b;
        }
        ASSERT_NE(tab, nullptr);
        // The callback gets the button's own two words, as a real click would pass them. The new
        // tab exists only after the show() that follows.
        EXPECT_EQ(tab->callback(tab, tab->user_data_1, tab->user_data_2), WM_RESULT_SHOW_AREAS);
        auto* next = static_cast<LEAGUE_STATS_PAGE*>(show());
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->tab_item_id, c.to);
        EXPECT_EQ(next->panel_frame->selected_id, c.to);
        EXPECT_EQ(next->get_sub_title(), c.sub_title);
    }
}

// Pins the layout arithmetic for a centre of 1200 by 700 with a gap of 10 and three rows of
// boards. No page is needed, as the grid is computed from these four numbers alone.
TEST(LeaderBoardGrid, BoardsRowsAndPlaces)
{
    const LEADER_BOARD_GRID grid = compute_leader_board_grid(1200, 700, 10, 3);
    // Six boards and five gaps share the width: (1200 - 5 * 10) / 6 is 191 after rounding down.
    // For the height, (700 - 2 * 10 - 28) / 3 gives 217.
    EXPECT_EQ(grid.board_width, 191);
    EXPECT_EQ(grid.board_height, 217);
    EXPECT_EQ(grid.rows_per_board, 13);
    // Board 6 is the first of the second row, so its left edge is back at 0 and its top is 34 +
    // 217 + 10 = 261. Boards are numbered from 0, row by row.
    EXPECT_EQ(grid.left(6), 0);
    EXPECT_EQ(grid.top(6), 261);
    EXPECT_EQ(grid.left(5), 5 * 201);
    EXPECT_EQ(grid.top(0), 34);
    struct CASE
    {
        // The loop turns the wanted board height into a centre height with a gap of 10, so 80
        // becomes 3 * 80 + 48 = 288. A board too low for a single row must report 0 rows, not a
        // negative count.
        int16_t height;
        int16_t rows;
    };
    // A board's height h comes from a centre of 3h + 2G + 28.
    for (const CASE c : {CASE{80, 0}, CASE{85, 1}, CASE{100, 2}, CASE{300, 22}})
        EXPECT_EQ(
            compute_leader_board_grid(1200, static_cast<int16_t>(3 * c.height + 48), 10, 3).rows_per_board,
            c.rows)
            << c.height;
    // Two rows of boards of 331 pixels hold 25 rows each.
    const LEADER_BOARD_GRID fielding = compute_leader_board_grid(1200, 2 * 331 + 10 + 28, 10, 2);
    // The centre is again 700 high, but two rows of boards have one gap between them: (700 - 10 -
    // 28) / 2 = 331. The width stays at 191, since the number of rows has no part in it.
    EXPECT_EQ(fielding.board_width, 191);
    EXPECT_EQ(fielding.board_height, 331);
    EXPECT_EQ(fielding.rows_per_board, 25);
}

// The values must already be in board order: falling when the flag is false, rising when it is
// true. A tie takes the place of its first member, and the next value counts everyone ahead of it,
// so 40, 40, 35 gives 1, 1, 3.
TEST(LeaderBoardRanks, EqualValuesShareThePlaceOfTheFirst)
{
    EXPECT_EQ(compute_leader_ranks({40, 40, 35, 35, 30}, false), (std::vector<int32_t>{1, 1, 3, 3, 5}));
    EXPECT_EQ(compute_leader_ranks({20, 18, 18, 17}, false), (std::vector<int32_t>{1, 2, 2, 4}));
    // Zero is a real value on a board where low is good. Three leaders at 0.0 share first place,
    // and the next player is fourth.
    EXPECT_EQ(compute_leader_ranks({0.0, 0.0, 0.0, 1.5}, true), (std::vector<int32_t>{1, 1, 1, 4}));
    EXPECT_EQ(compute_leader_ranks({2.1, 2.5, 2.5, 3.0}, true), (std::vector<int32_t>{1, 2, 2, 4}));
    EXPECT_TRUE(compute_leader_ranks({}, false).empty());
}

// The stats are written directly into the players, including the rates that are normally derived,
// so each text can be checked against a known number. The boards are picked by index, which makes
// their order part of what this test fixes.
TEST_F(LeagueStatsPage, ValueAndSummaryTexts)
{
    PLAYER* p = hitter(0, 0);
    p->batting_stats.avg = 0.3456;
    p->batting_stats.rc27 = 0.85;
    p->batting_stats.vorp = 0.44;
    p->batting_stats.hr = 48;
    p->batting_stats.rbi = 120;
    p->batting_stats.sb = 20;
    const auto& bat = get_batting_leader_boards();
    ASSERT_EQ(bat.size(), 18u);
    // The number of decimals and the leading zero depend on the board: 0.3456 becomes .346, 0.85
    // keeps its zero, and 0.44 is cut to .4.
    EXPECT_EQ(get_leader_value_text(p, bat[0]), ".346");
    EXPECT_EQ(get_leader_value_text(p, bat[4]), "0.85");
    EXPECT_EQ(get_leader_value_text(p, bat[5]), ".4");
    EXPECT_EQ(get_leader_value_text(p, bat[9]), "48");
    EXPECT_EQ(get_leader_summary_line(p, LEADER_SUMMARY_BATTING, 1), ".346 AVG - 48 HR");
    EXPECT_EQ(get_leader_summary_line(p, LEADER_SUMMARY_BATTING, 2), "120 RBI - 20 SB");
    PLAYER* q = pitcher(0, 0);
    q->pitching_stats.ip = 203;
    q->pitching_stats.ipf = 2;
    q->pitching_stats.w = 14;
    q->pitching_stats.l = 6;
    q->pitching_stats.era = 2.853;
    q->pitching_stats.whip = 0.95;
    q->pitching_stats.avg = 0.2451;
    const auto& pit = get_pitching_leader_boards(0);
    ASSERT_EQ(pit.size(), 18u);
    // ipf holds the thirds of an inning beyond the full ones, so 203 and 2 read as 203.2. That is
    // a notation, not a decimal fraction.
    EXPECT_EQ(get_leader_value_text(q, pit[5]), "203.2");
    // The number behind the text leaves the thirds out when the last argument is true: 203.0,
    // although the board shows 203.2.
    EXPECT_EQ(get_leader_value(q, pit[5], true), 203.0);
    EXPECT_EQ(get_leader_value_text(q, pit[15]), ".245");
    EXPECT_EQ(get_leader_value_text(q, pit[16]), "0.95");
    EXPECT_EQ(get_leader_summary_line(q, LEADER_SUMMARY_PITCHING, 1), "14-6, 2.85 - 0 SV");
    // The relievers' fifth board counts games.
    EXPECT_EQ(get_pitching_leader_boards(1)[4].code, 601);
    // pit was taken before the call for group 1 and must still show the boards of group 0. Each
    // group therefore needs a list of its own; refilling one shared list would change what pit
    // refers to.
    EXPECT_EQ(pit[4].code, 602);
    // Name text: short name and the club's abbreviation.
    p->set_first_name("John", database);
    p->set_last_name("Smith", database);
    EXPECT_EQ(get_leader_name_text(p), "J. Smith, AWY");
}

// The batch builder must give the same players, order and values as one build_leader_list call for
// each board. That is checked for whole season and projected values, for two player groups, and
// with and without a limit on the ordered places.
TEST_F(LeagueStatsPage, TheBatchOfListsEqualsOneListABoard)
{
    give_season();
    for (int32_t keep : {0, 3})
        for (bool projected : {false, true})
            for (int32_t group : {0, 2})
            {
                SCOPED_TRACE(std::to_string(projected) + " group " + std::to_string(group) + " keep " +
                             std::to_string(keep));
                for (const auto* boards : {&get_batting_leader_boards(), &get_pitching_leader_boards(group)})
                {
                    // The arrays are all created before their addresses are taken. Growing the
                    // vector afterwards could move them and leave the pointers in lists dangling.
                    std::vector<PTRARRAY> storage(boards->size());
                    std::vector<PTRARRAY*> lists;
                    for (PTRARRAY& l : storage)
                        lists.push_back(&l);
                    // lists runs parallel to boards: entry b receives the players of board b. With
                    // keep at 0 the whole list is sorted; with 3 only the first three places are.
                    build_leader_board_lists(league, *boards, -1, 0, group, projected, lists, keep);
                    size_t non_empty = 0;
                    for (size_t b = 0; b < boards->size(); ++b)
                    {
                        // The values as the batch leaves them, read before the single build.
                        std::vector<std::string> batch;
                        // The texts come from the players themselves, and both builds work on the
                        // same players. Read after the single build, they would show its values
                        // and the comparison would prove nothing about the batch.
                        for (int32_t i = 0; i < storage[b].count; ++i)
                            batch.push_back(get_leader_value_text(static_cast<PLAYER*>(storage[b].items[i]),
                                                                  (*boards)[b]));
                        PTRARRAY one(10);
                        league->build_leader_list(&one, (*boards)[b].code, -1, 0, group, 0, projected);
                        // The counts must agree even when keep is 3, because keep limits the
                        // sorting and not the length. The check is an ASSERT since the loop below
                        // indexes both lists up to this count.
                        ASSERT_EQ(one.count, storage[b].count) << (*boards)[b].title;
                        // Only the head is in order when the build keeps the first places.
                        const int32_t ordered = keep > 0 ? std::min(keep, one.count) : one.count;
                        for (int32_t i = 0; i < ordered; ++i)
                        {
                            // Compares the pointers, so players with equal values must come in the
                            // same order from both builders.
                            EXPECT_EQ(one.items[i], storage[b].items[i]) << (*boards)[b].title << " " << i;
                            EXPECT_EQ(get_leader_value_text(static_cast<PLAYER*>(one.items[i]), (*boards)[b]),
                                      batch[static_cast<size_t>(i)]);
                        }
                        non_empty += one.count > 0 ? 1 : 0;
                    }
                    // Two empty lists are equal as well. At least one board must have players, or
                    // the comparisons above would have checked nothing.
                    EXPECT_GT(non_empty, 0u);
                }
            }
}

// Looks at the batting tab twice: at the page as opened, for menus and titles, and at one board
// drawn alone on a large frame, where its rows can be counted.
TEST_F(LeagueStatsPage, TheBattingTabDrawsEighteenBoardsWithTheirLeaders)
{
    give_season();
    LEAGUE_STATS_VIEW_SETTINGS& s = LEAGUE_STATS_PAGE::settings;
    s.player_group = 3;
    LEAGUE_STATS_PAGE* page = open(1);
    EXPECT_EQ(s.player_group, 0);
    // One sub-league or none: no scope menu, the scope is the first.
    EXPECT_EQ(page->scope_menu, nullptr);
    EXPECT_EQ(s.league_scope, 0);
    ASSERT_NE(page->players_menu, nullptr);
    // Without a scope menu the players menu moves to the left edge of the content area.
    EXPECT_EQ(page->players_menu->x - page->panel_frame->get_content()->x, 0);
    EXPECT_EQ(page->players_menu->caption, "Players: Qualified Players");
    EXPECT_EQ(page->position_menu->caption, "Position: Combined");
    WM_MANAGER* centre = page->panel_frame->get_content();
    int32_t titles = 0;
    for (const LEADER_BOARD_DESCRIPTOR& b : get_batting_leader_boards())
        titles += shows_label(centre, b.title) ? 1 : 0;
    EXPECT_EQ(titles, 18);
    // The home run leader's value with its suffix.
    PTRARRAY hr(10);
    league->build_leader_list(&hr, 511, 0, 0, 0, 0, false);
    ASSERT_GT(hr.count, 0);
    auto* leader = static_cast<PLAYER*>(hr.items[0]);
    // On a frame of full size the board holds the leader and ranked rows.
    PANEL_FRAME big(&get_gui_skin(), 0, 0, 1219, 799, nullptr, nullptr, 0, -1, -1, 0, nullptr, nullptr, 0, 0);
    const LEADER_BOARD_GRID grid = compute_leader_board_grid(1200, 700, 10, 3);
    // Index 9 serves as both the place in the grid and the home run descriptor. With six boards a
    // row it lands in the second row, fourth column.
    draw_leader_board(&big, grid, 9, get_batting_leader_boards()[9], hr);
    EXPECT_TRUE(shows_label(&big, std::to_string(leader->batting_stats.hr) + " HR"));
    EXPECT_TRUE(shows_label(&big, "Home Runs"));
    // The season's best two have 11 and 10 home runs, so there is no tie for first and a second
    // place must be written.
    EXPECT_TRUE(shows_label(&big, "2."));
    int32_t names = 0;
    std::vector<WM_SCREEN_OBJECT*> all;
    collect(&big, all);
    // Player names are the buttons whose left click word is -1005, and each of them must also
    // carry -1006 for the right click. Other buttons on the frame are skipped.
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_1 == -1005)
        {
            ++names;
            EXPECT_EQ(b->right_user_data_1, -1006);
        }
    // The leader counts as one of the rows: a board of 13 rows shows at most 13 names, his
    // included. A shorter list ends the board early.
    EXPECT_EQ(names, std::min<int32_t>(hr.count, grid.rows_per_board));
    EXPECT_TRUE(hooks.errors.empty());
}

// With one club in each sub-league the scope menu appears, and the setting is an index into the
// sub-leagues: 0 is East, 1 is West, -1 combines them.
TEST_F(LeagueStatsPage, TwoSubLeaguesGiveTheScopeMenuAndTheProjectedTabCombinesThem)
{
    give_season();
    add_division(add_sub_league("East"), "E", {teams[0]});
    add_division(add_sub_league("West"), "W", {teams[1]});
    LEAGUE_STATS_PAGE::settings.league_scope = 1;
    LEAGUE_STATS_PAGE* page = open(2);
    ASSERT_NE(page->scope_menu, nullptr);
    EXPECT_EQ(page->scope_menu->caption, "League Scope: West");
    const int16_t G = static_cast<int16_t>(get_gui_skin().get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    // The players menu now stands to the right of the scope menu, one skin gap and 300 pixels
    // further on.
    EXPECT_EQ(page->players_menu->x - page->scope_menu->x, G + 300);
    // The projected tab has no scope menu and sets the scope to -1. The setting is shared by the
    // tabs, so tab 2 afterwards reads Combined and not West.
    page = open(6);
    EXPECT_EQ(page->scope_menu, nullptr);
    EXPECT_EQ(LEAGUE_STATS_PAGE::settings.league_scope, -1);
    page = open(2);
    EXPECT_EQ(page->scope_menu->caption, "League Scope: Combined");
    // A scope outside the sub-leagues shows empty boards.
    LEAGUE_STATS_PAGE::settings.league_scope = 5;
    // Index 5 lies beyond the two sub-leagues. The page must still build without reading past
    // their list, and the test asks only that no error is reported.
    open(2);
    EXPECT_TRUE(hooks.errors.empty());
}

// The Sortable Stats tab keeps its level in a static of the list panel, so a value left by an
// earlier page could linger. The test moves from a league of level 3 back to the fixture's league
// and expects the level to follow both times.
TEST_F(LeagueStatsPage, SortableStatsTakeTheShownLeaguesLevelAlsoFromALink)
{
    give_season();
    auto* other = new LEAGUE();
    other->league_id = 5;
    other->name = "Lower";
    other->league_level = 3;
    database->world->leagues.add(other);
    // Starts from a level other than the 3 of the new league, so that the 3 found below must have
    // been set by opening the page.
    PLAYER_LIST_PANEL::set_stats_level(1);
    PAGE_LINK link;
    // The page reads the link in the order it was written: first the league id, then the tab id.
    link.write_long(5);
    link.write_long(8);
    // Writing has moved the position to the end. It goes back to the start so that create_page
    // reads the two numbers from the beginning.
    link.set_position(0, false);
    link.page_id = 17;
    ASSERT_TRUE(link.create_page());
    auto* page = static_cast<LEAGUE_STATS_PAGE*>(show());
    EXPECT_EQ(page->tab_item_id, 8);
    EXPECT_EQ(PLAYER_LIST_PANEL::list_stats_level, 3);
    ASSERT_NE(page->sortable_list_panel, nullptr);
    // The list panel's menu, then "Qualify:" and "Players:".
    EXPECT_GE(page->panel_frame->bottom_objects.count, 2);
    // Back to league 1 with batting qualifiers.
    local_user.current_league_id = 1;
    LEAGUE_STATS_PAGE::settings.sortable_qualify = 1;
    page = open(8);
    EXPECT_EQ(PLAYER_LIST_PANEL::list_stats_level, 1);
    EXPECT_GT(page->player_list.count, 0);
    // The two menus are found by counting from the end, because the list panel puts its own menu
    // in front of them.
    auto* last = static_cast<WM_MENU*>(
        page->panel_frame->bottom_objects.items[page->panel_frame->bottom_objects.count - 1]);
    auto* qualify = static_cast<WM_MENU*>(
        page->panel_frame->bottom_objects.items[page->panel_frame->bottom_objects.count - 2]);
    EXPECT_EQ(last->caption, "Players: All");
    EXPECT_EQ(qualify->caption, "Qualify: Batting Qualifiers");
}
} // namespace

namespace
{
using league_page_fixture::LeaguePageTest;

// Fixture for the fielding and team tabs. It adds a search for the grid on the shown page to the
// usual way of opening a tab.
class LeagueStatsTabs : public LeaguePageTest
{
  protected:
    LEAGUE_STATS_PAGE* open(int32_t tab)
    {
        open_league_stats_page(tab);
        return static_cast<LEAGUE_STATS_PAGE*>(show());
    }
    // Returns the first grid in the content area, or null if there is none. Fetch it again after
    // each open(), since the earlier pointer belongs to the previous page.
    WM_GRID* the_grid()
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(manager->get_area_container(AREA_CONTENT), all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* g = dynamic_cast<WM_GRID*>(o))
                return g;
        return nullptr;
    }
};

// Positions 0 and 2 title all twelve boards, the others only eight, as the four boards for
// catchers stay out. Group 3 is set each time to show that this tab also turns it into 0.
TEST_F(LeagueStatsTabs, FieldingFillsTheCatchersBoardsOnlyForAllPositionsOrCatchers)
{
    struct CASE
    {
        int32_t position;
        int32_t titled;
    };
    for (const CASE c : {CASE{0, 12}, CASE{2, 12}, CASE{6, 8}, CASE{1, 8}})
    {
        SCOPED_TRACE(c.position);
        LEAGUE_STATS_PAGE::settings.position_filter = c.position;
        LEAGUE_STATS_PAGE::settings.player_group = 3;
        LEAGUE_STATS_PAGE* page = open(7);
        EXPECT_EQ(LEAGUE_STATS_PAGE::settings.player_group, 0);
        int32_t titled = 0;
        for (const LEADER_BOARD_DESCRIPTOR& b : get_fielding_leader_boards())
            titled += shows_label(page->panel_frame->get_content(), b.title) ? 1 : 0;
        EXPECT_EQ(titled, c.titled);
        ASSERT_NE(page->position_menu, nullptr);
        EXPECT_EQ(page->scope_menu, nullptr);
    }
    // The last case left the filter at 1. The loop's page variable is out of scope here, so the
    // current page is asked for instead.
    EXPECT_EQ(static_cast<LEAGUE_STATS_PAGE*>(WM_PAGE_BASE::get_current_page())->position_menu->caption,
              "Position: P");
    // Values: innings, the caught-stealing share and the fielding percentage.
    PLAYER* p = hitter(0, 0);
    p->fielding_stats.ip = 1204;
    p->fielding_stats.ipf = 2;
    p->fielding_stats.rtop = 0.375;
    p->fielding_stats.pct = 0.985;
    p->fielding_stats.range = 0.5;
    const auto& boards = get_fielding_leader_boards();
    EXPECT_EQ(get_leader_value_text(p, boards[6]), "1204.2");
    EXPECT_EQ(get_leader_value(p, boards[6], true), 1204.0);
    // The share is stored as a fraction and shown as a percentage, 0.375 as 37.5, while the value
    // used for ranking stays 0.375.
    EXPECT_EQ(get_leader_value_text(p, boards[8]), "37.5");
    EXPECT_EQ(get_leader_value(p, boards[8], true), 0.375);
    EXPECT_EQ(get_leader_value_text(p, boards[0]), ".985");
    EXPECT_EQ(get_leader_value_text(p, boards[7]), "0.50");
    p->fielding_stats.rtop = 0.0;
    EXPECT_EQ(get_leader_value_text(p, boards[8]), ".0");
    // Counts above 1000 still rank from the first: the start lies above them.
    EXPECT_EQ(compute_leader_ranks({1500, 1500, 1200}, false, boards[1].rank_start),
              (std::vector<int32_t>{1, 1, 3}));
}

// Two clubs with the same pitching line make the totals easy to follow. The grid is addressed as
// column, then row: the heading is row 0, the clubs are rows 1 and 2, the spacer is row 3 and the
// totals are row 4.
TEST_F(LeagueStatsTabs, TeamPitchingTotalsComputeTheirRatesFromTheSums)
{
    add_division(add_sub_league("East"), "Only", {teams[0], teams[1]});
    // The division heading starts with the sub-league's abbreviation, hence "EL Only" below.
    static_cast<SUB_LEAGUE*>(league->sub_leagues.items[0])->abbr = "EL";
    for (TEAM* t : teams)
    {
        PITCHING_STATS& s = t->pitching_stats[0];
        s.er = 20;
        s.ip = 50;
        s.ipf = 1;
        s.g = 30;
        s.calculate_derived();
    }
    // One game behind puts the first club second, so row 1 must be teams[1]. Without this the
    // order of the rows would say nothing about the standings.
    teams[0]->record.gb = 1.0;
    LEAGUE_STATS_PAGE::settings.league_scope = -1;
    LEAGUE_STATS_PAGE* page = open(10);
    WM_GRID* grid = the_grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(label_text(grid->get_cell(0, 0)), "EL Only");
    EXPECT_EQ(label_text(grid->get_cell(23, 0)), "ERA");
    EXPECT_EQ(static_cast<WM_BUTTON*>(grid->get_cell(0, 1))->user_data_2, teams[1]->team_id);
    EXPECT_EQ(label_text(grid->get_cell(5, 1)), "50.1");
    // Spacer, then the totals: 40 earned runs in 100.2 innings.
    EXPECT_EQ(label_text(grid->get_cell(0, 3)), " ");
    EXPECT_EQ(label_text(grid->get_cell(0, 4)), "TOTAL");
    // Thirds are added as thirds: 50 1/3 twice is 100 2/3, written 100.2. The earned run average
    // uses the real number of innings, 40 * 9 / 100.667 = 3.58.
    EXPECT_EQ(label_text(grid->get_cell(5, 4)), "100.2");
    EXPECT_EQ(label_text(grid->get_cell(8, 4)), "40");
    EXPECT_EQ(label_text(grid->get_cell(23, 4)), "3.58");
    // The scope setting keeps its value; the menus read as they should.
    EXPECT_EQ(LEAGUE_STATS_PAGE::settings.league_scope, -1);
    EXPECT_EQ(page->scope_menu->caption, "Select Sub-League");
    // The bullpen split: nothing recorded, all zero.
    LEAGUE_STATS_PAGE::settings.team_pitching_split = 2;
    open(10);
    // With no innings recorded, the rates of the totals must come out as zero and not as the
    // result of a division by zero.
    EXPECT_EQ(label_text(the_grid()->get_cell(23, 4)), "0.00");
    EXPECT_EQ(label_text(the_grid()->get_cell(15, 4)), ".0");
}

// Without divisions there are no headings and no club rows, so the spacer moves up to row 0 and
// the totals to row 1. All three team tabs must cope with having nothing to add up.
TEST_F(LeagueStatsTabs, ASubLeagueWithoutDivisionsGivesTheSpacerAndZeroTotals)
{
    add_sub_league("Empty");
    for (int32_t tab : {9, 10, 11})
    {
        SCOPED_TRACE(tab);
        open(tab);
        WM_GRID* grid = the_grid();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(label_text(grid->get_cell(0, 0)), " ");
        EXPECT_EQ(label_text(grid->get_cell(0, 1)), "TOTAL");
        EXPECT_EQ(label_text(grid->get_cell(1, 1)), "0");
    }
    // The loop ended on tab 11, so these two cells belong to that tab. Its rates too must read as
    // zero with no clubs behind them.
    EXPECT_EQ(label_text(the_grid()->get_cell(2, 1)), "0.0");
    EXPECT_EQ(label_text(the_grid()->get_cell(9, 1)), "0.00");
}
} // namespace

namespace
{
// Fixture for the streak tests, also used by the hot and cold and the home run sort tests further
// down, which give no streaks.
class LeagueStreaks : public league_page_fixture::LeaguePageTest
{
  protected:
    // Adds one streak in league 1 to the player. Only an ended streak gets an end date. The year
    // matters later, as the season boards filter by it and the all-time boards print it.
    static void give_streak(PLAYER* p, uint8_t kind, uint8_t length, bool ended, int16_t year)
    {
        auto* s = new PLAYER_STREAK();
        s->league_id = 1;
        s->kind = kind;
        s->length = length;
        s->ended = ended ? 1 : 0;
        s->start_date.set_date(1, 5, year);
        if (ended)
            s->end_date.set_date(1, 6, year);
        p->streaks.add(s);
    }
};

// One player has a running streak of 12, the other ended ones of 9 in 2011 and 31 in 2004. The
// season board must therefore put the runner first, and the all-time board the other player.
TEST_F(LeagueStreaks, RunningStreaksAreMarkedAndAllTimeOnesNameTheirYear)
{
    PLAYER* runner = hitter(0, 0);
    PLAYER* ended = hitter(1, 0);
    give_batting(runner, 20, 80, 30, 2);
    give_batting(ended, 20, 80, 25, 1);
    give_streak(runner, 0, 12, false, 2011);
    give_streak(ended, 0, 9, true, 2011);
    give_streak(ended, 0, 31, true, 2004);
    const auto& boards = get_streak_leader_boards();
    ASSERT_EQ(boards.size(), 12u);
    PANEL_FRAME big(&get_gui_skin(), 0, 0, 1219, 799, nullptr, nullptr, 0, -1, -1, 0, nullptr, nullptr, 0, 0);
    const LEADER_BOARD_GRID grid = compute_streak_board_grid(1200, 700, 10);
    // Four boards share a row: (1200 - 50) / 4 = 287 wide, and three rows give (700 - 20) / 3 =
    // 226. Board 4 thus opens the second row at 236.
    EXPECT_EQ(grid.board_width, (1200 - 50) / 4);
    EXPECT_EQ(grid.board_height, (700 - 20) / 3);
    EXPECT_EQ(grid.top(4), grid.board_height + 10);
    EXPECT_EQ(grid.left(3), 3 * (grid.board_width + 10));
    PTRARRAY list(10);
    league->build_leader_list(&list, 800, -1, 0, 0, league->season_year, false);
    ASSERT_EQ(list.count, 2);
    draw_leader_board(&big, grid, 0, boards[0], list, true, 1);
    // The leader's value carries the unit and the star of a running streak. The second player
    // shows the bare number, and no star because his streak has ended.
    EXPECT_TRUE(shows_label(&big, "12 Gms *"));
    EXPECT_TRUE(shows_label(&big, "9"));
    // The leader's summary shows his season.
    EXPECT_TRUE(shows_label(&big, ".375 AVG - 2 HR"));
    // A fresh frame, so that labels left by the season board cannot satisfy the checks of the
    // all-time board.
    PANEL_FRAME all_time(&get_gui_skin(), 0, 0, 1219, 799, nullptr, nullptr, 0, -1, -1, 0, nullptr, nullptr,
                         0, 0);
    // A year of 0 takes in every season. The array still holds the season's list and must be
    // refilled, not added to: the count stays 2, and the second player enters once with his 31,
    // not again with his 9.
    league->build_leader_list(&list, 800, -1, 0, 0, 0, false);
    ASSERT_EQ(list.count, 2);
    draw_leader_board(&all_time, grid, 8, boards[8], list, true, 1);
    EXPECT_TRUE(shows_label(&all_time, "31 Gms (2004)"));
    EXPECT_TRUE(shows_label(&all_time, "12 (2011)"));
}

// All of this season's boards can be filled from one collection of candidates. The result must
// match a separate leader list for each of the codes 800 to 807, in players, order, length and
// running state.
TEST_F(LeagueStreaks, ThisSeasonsBoardsFromOneWalkEqualTheLeaderLists)
{
    for (int32_t i = 0; i < 6; ++i)
    {
        PLAYER* p = hitter(i % 2, i / 2);
        give_batting(p, 20, 80, static_cast<int16_t>(20 + i), 1);
        give_streak(p, static_cast<uint8_t>(i % 3), static_cast<uint8_t>(5 + i % 4), i % 2 == 0, 2011);
        // The lengths of this kind alternate between 3 and 4 over six players, which gives
        // three-way ties. Both builders must break them alike, since the lists are compared in
        // order.
        give_streak(p, 5, static_cast<uint8_t>(3 + i % 2), false, 2011);
    }
    hitter(1, 5)->streaks.add(new PLAYER_STREAK()); // a streak of another league's kind 0, length 0
    const std::vector<PLAYER*> candidates = collect_season_streak_candidates(league);
    EXPECT_EQ(candidates.size(), 6u);
    // The candidates are collected once and reused for each code, so building one board must not
    // use up or alter the list for the next.
    for (int32_t code = 800; code <= 807; ++code)
    {
        SCOPED_TRACE(code);
        PTRARRAY one(10), batch(10);
        league->build_leader_list(&one, code, -1, 0, 0, league->season_year, false);
        std::vector<std::pair<int32_t, int32_t>> expected;
        for (int32_t i = 0; i < one.count; ++i)
        {
            auto* p = static_cast<PLAYER*>(one.items[i]);
            // Packs length and running state into one number: a running streak of 8 gives 17, an
            // ended one 16. It is copied here because both builders leave these values on the
            // player, and the batch below would overwrite them.
            expected.emplace_back(p->id, p->streak_length * 2 + p->streak_active);
        }
        build_season_streak_list(league, candidates, code, &batch);
        std::vector<std::pair<int32_t, int32_t>> got;
        for (int32_t i = 0; i < batch.count; ++i)
        {
            auto* p = static_cast<PLAYER*>(batch.items[i]);
            got.emplace_back(p->id, p->streak_length * 2 + p->streak_active);
        }
        EXPECT_EQ(got, expected);
    }
}

// No streaks are given, so this also shows that an empty board still draws its title.
TEST_F(LeagueStreaks, TheTabDrawsTwelveBoards)
{
    open_league_stats_page(4);
    auto* page = static_cast<LEAGUE_STATS_PAGE*>(show());
    int32_t titled = 0;
    for (const LEADER_BOARD_DESCRIPTOR& b : get_streak_leader_boards())
        titled += shows_label(page->panel_frame->get_content(), b.title) ? 1 : 0;
    EXPECT_EQ(titled, 12);
    EXPECT_EQ(page->scope_menu, nullptr);
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace

namespace
{
// Season totals alone don't make a player hot or cold. The four grids must still appear in their
// fixed order, each with its heading row.
TEST_F(LeagueStreaks, HotAndColdShowsFourGridsOfFlaggedPlayersOnly)
{
    // Nobody has game lines: nobody is hot or cold, each grid holds its heading alone.
    for (int32_t side = 0; side < 2; ++side)
        give_batting(hitter(side, 0), 20, 80, 30, 2);
    open_league_stats_page(3);
    auto* page = static_cast<LEAGUE_STATS_PAGE*>(show());
    EXPECT_EQ(page->player_list.count, 0);
    std::vector<WM_SCREEN_OBJECT*> all;
    collect(page->panel_frame->get_content(), all);
    std::vector<WM_GRID*> grids;
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* g = dynamic_cast<WM_GRID*>(o))
            grids.push_back(g);
    ASSERT_EQ(grids.size(), 4u);
    const char* titles[4] = {"HOT Hitters", "COLD Hitters", "HOT Pitchers", "COLD Pitchers"};
    for (size_t k = 0; k < 4; ++k)
    {
        EXPECT_EQ(label_text(grids[k]->get_cell(0, 0)), titles[k]);
        // An empty cell below the heading means that no player row was made.
        EXPECT_EQ(grids[k]->get_cell(0, 1), nullptr);
    }
    EXPECT_EQ(grids[0]->column_count, 19);
    EXPECT_EQ(grids[2]->column_count, 20);
}
} // namespace

namespace
{
// The sort of the list panel and the leader list must agree on who leads in home runs. The sort
// direction is left open: exactly one of the two must put him on top.
TEST_F(LeagueStreaks, ASortableStatsHomeRunSortPutsTheLeaderFirstOrLast)
{
    // side * 9 + i gives the eighteen hitters 0 to 17 home runs without a tie, so hitter(1, 8)
    // with 17 is the one possible leader.
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t i = 0; i < 9; ++i)
            give_batting(hitter(side, i), 40, 150, 40, static_cast<int16_t>(side * 9 + i));
    open_league_stats_page(8);
    auto* page = static_cast<LEAGUE_STATS_PAGE*>(show());
    ASSERT_NE(page->sortable_list_panel, nullptr);
    PTRARRAY hr(10);
    league->build_leader_list(&hr, 511, -1, 0, 2, 0, false);
    ASSERT_GT(hr.count, 0);
    const PLAYER* leader = static_cast<const PLAYER*>(hr.items[0]);
    EXPECT_EQ(leader, hitter(1, 8));
    PLAYER_LIST_PANEL::sort_players(511, 0);
    // A reference to the panel's static list, so it shows the new order after the second sort as
    // well.
    const PTRARRAY& listed = PLAYER_LIST_PANEL::listed_players;
    // With a single player listed, both directions would put him first and the comparison below
    // could not succeed.
    ASSERT_GT(listed.count, 1);
    const bool first = listed.items[0] == leader;
    PLAYER_LIST_PANEL::sort_players(511, 1);
    const bool first_again = listed.items[0] == leader;
    EXPECT_NE(first, first_again) << "one direction puts the home run leader first";
}
} // namespace
