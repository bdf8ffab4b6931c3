// The transactions page: the four tab lists a league can get, the tabs that fall back
// to the first, who is on each list tab, the commissioner's buttons, the News tab's
// empty folder and a tab change.
#include "tests/pages/league/league_page_fixture.h"

#include <algorithm>

#include "gui/app/table.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "pages/list_panels/coach_list_panel.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/league/league_transactions_page.h"
#include "pages/list_panels/coach_list_panel.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/list_panels/message_panel.h"

namespace
{
using league_page_fixture::LeaguePageTest;

// Builds a small league in memory for each test, opens the transactions page on a chosen tab and
// checks the lists, buttons and tab state it ends up with. The tests drive the page by calling its
// handlers directly; a result of WM_RESULT_SHOW_AREAS is followed by show(), which yields a new
// page, while a result of 0 with a changed setting is followed by frame(), which rebuilds the same
// page. The tab last shown is also kept outside the page, in current_transactions_tab. Players and
// league settings must be in place before open(), because the page fills its lists from them.
class LeagueTransactionsPage : public LeaguePageTest
{
  protected:
    HUMAN_MANAGER* manager_person = nullptr;
    void TearDown() override
    {
        // The database's pointer is cleared before the manager is deleted, so the base TearDown
        // never finds it pointing at freed memory. The null check covers a test whose setup left
        // no database.
        if (database != nullptr)
            database->current_manager = nullptr;
        delete manager_person;
        LeaguePageTest::TearDown();
    }
    // Installs a manager of the first team as the current one. It overwrites manager_person
    // without freeing it, so a test calling this more than once must first clear the database's
    // pointer and delete the previous manager.
    void become_manager(bool commissioner)
    {
        manager_person = new HUMAN_MANAGER();
        manager_person->team_id = teams[0]->team_id;
        manager_person->set_commissioner_mode(commissioner);
        database->current_manager = manager_person;
    }
    // Opens the page on the given tab and returns it as show() hands it back. The pointer from new
    // is dropped on purpose here: tests work with the page that is actually on display.
    LEAGUE_TRANSACTIONS_PAGE* open(int32_t tab)
    {
        new LEAGUE_TRANSACTIONS_PAGE(tab, 0, 0);
        return static_cast<LEAGUE_TRANSACTIONS_PAGE*>(show());
    }
    // Adds an active free agent tied to league 1 through last_league_id. The fields are set before
    // rebuild_active_players so that the rebuild sees them in their final state.
    PLAYER* free_agent(int16_t value)
    {
        PLAYER* p = new PLAYER();
        database->add_player(p);
        p->free_agent = 1;
        p->last_league_id = 1;
        p->is_active = 1;
        p->values.overall_value = value;
        database->rebuild_active_players();
        return p;
    }
    // Keeps the list's order, so comparing the result checks the sorting as well as the
    // membership.
    static std::vector<int32_t> ids(const PTRARRAY& list)
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.count; ++i)
            out.push_back(static_cast<PLAYER*>(list.items[i])->id);
        return out;
    }
    // Compares pointers, not ids, and says nothing about position or duplicates.
    static bool holds(const PTRARRAY& list, const PLAYER* p)
    {
        for (int32_t i = 0; i < list.count; ++i)
            if (list.items[i] == p)
                return true;
        return false;
    }
};

// The waiver wire adds one tab to either list (19 to 20, 22 to 23) and the draft pool adds three
// (19 to 22, 20 to 23). Tab 7 must be there exactly when waivers are on, and tab 5 exactly when
// there is a draft pool.
TEST_F(LeagueTransactionsPage, TheFourTabListsByDraftPoolAndWaiverWire)
{
    struct CASE
    {
        bool draft_pool, waivers;
        int32_t count;
        int32_t draft_order_level;
    };
    for (const CASE c : {CASE{false, false, 19, 0}, CASE{false, true, 20, 0}, CASE{true, false, 22, 1},
                         CASE{true, true, 23, 0}})
    {
        SCOPED_TRACE(std::to_string(c.draft_pool) + std::to_string(c.waivers));
        int32_t count = 0;
        const PANEL_FRAME_TAB* tabs = LEAGUE_TRANSACTIONS_PAGE::get_tab_list(c.draft_pool, c.waivers, &count);
        EXPECT_EQ(count, c.count);
        // Tab 6 must occur once in every list, but its level varies: it is a sub tab only with a
        // draft pool and no waivers. Counting the matches also catches a list that lacks it, where
        // the level check inside the loop would never run.
        int32_t sixes = 0;
        for (int32_t i = 0; i < count; ++i)
            if (tabs[i].id == 6)
            {
                ++sixes;
                EXPECT_EQ(tabs[i].is_sub_tab, c.draft_order_level);
            }
        EXPECT_EQ(sixes, 1);
        EXPECT_EQ(LEAGUE_TRANSACTIONS_PAGE::tab_list_has(tabs, count, 7), c.waivers);
        EXPECT_EQ(LEAGUE_TRANSACTIONS_PAGE::tab_list_has(tabs, count, 5), c.draft_pool);
    }
    // An affiliated league never offers the waiver wire.
    league->rules_waiver_period_length = 3;
    EXPECT_TRUE(LEAGUE_TRANSACTIONS_PAGE::has_waiver_wire(league));
    league->parent_league_id = 9;
    EXPECT_FALSE(LEAGUE_TRANSACTIONS_PAGE::has_waiver_wire(league));
}

// Each row sets the league up, asks for one tab and names the tab expected. Asking for 7 with a
// waiver period of 3 and no parent gives 7; with a period of 0, or with parent league 9, it gives
// 1. An id that no list has, such as 99, also ends at 1.
TEST_F(LeagueTransactionsPage, TabsTheLeagueDoesNotOfferFallBackToTheFirst)
{
    struct CASE
    {
        bool draft_pool;
        uint16_t waiver_days;
        int32_t parent;
        int32_t asked, shown;
    };
    const CASE cases[] = {
        {false, 3, 0, 4, 1},
        {true, 3, 0, 4, 4},
        {true, 0, 0, 7, 1},
        {true, 3, 0, 7, 7},
        // a waiver period in an affiliated league: tab 7 is not in its list
        {true, 3, 9, 7, 1},
        // the draft lists of a league without a draft pool
        {false, 3, 0, 5, 1},
        {true, 3, 0, 13, 13},
        {true, 3, 0, 99, 1},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.asked);
        league->show_draft_pool = c.draft_pool;
        league->rules_waiver_period_length = c.waiver_days;
        league->parent_league_id = c.parent;
        LEAGUE_TRANSACTIONS_PAGE* page = open(c.asked);
        // The fallback has to reach all three places that hold the tab: the page, its frame and
        // the remembered tab. Otherwise the highlighted tab could differ from the content, or the
        // refused tab could be remembered.
        EXPECT_EQ(page->tab_item_id, c.shown);
        EXPECT_EQ(page->panel_frame->selected_id, c.shown);
        EXPECT_EQ(current_transactions_tab, c.shown);
    }
    // Checked once after all the rows: falling back is normal behaviour and must not report an
    // error.
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(LeagueTransactionsPage, FreeAgentsByOverallValueTheHigherIdFirstOnTies)
{
    PLAYER* low = free_agent(300);
    PLAYER* tied_a = free_agent(500);
    PLAYER* tied_b = free_agent(500);
    PLAYER* top = free_agent(700);
    LEAGUE_TRANSACTIONS_PAGE* page = open(1);
    // Values 700, 500, 500, 300 in falling order; between the two players at 500 the one with the
    // higher id comes first, so the order is fully determined.
    EXPECT_EQ(ids(page->player_list), (std::vector<int32_t>{top->id, tied_b->id, tied_a->id, low->id}));
    ASSERT_NE(page->list_panel, nullptr);
    EXPECT_EQ(page->get_main_title(), "Fixture League Transactions");
    EXPECT_EQ(page->get_sub_title(), "Free Agents - Free Agents");
}

// All four players start out qualifying, then three of them each break one condition, so a wrong
// entry in the list points to the rule that failed.
TEST_F(LeagueTransactionsPage, UpcomingFreeAgentsAreInTheirLastYearWithoutAnExtension)
{
    league->rules_fa_minimum_years = 6;
    add_division(add_sub_league("Only"), "Both", {teams[0], teams[1]});
    PLAYER* last_year = hitter(0, game_fixture::CATCHER);
    PLAYER* extended = hitter(0, game_fixture::FIRST_BASE);
    PLAYER* two_left = hitter(1, game_fixture::SECOND_BASE);
    PLAYER* short_service = hitter(1, game_fixture::THIRD_BASE);
    for (PLAYER* p : {last_year, extended, two_left, short_service})
    {
        // The current year counts from 0, so year 2 of a 3-year contract is the last one. Seven
        // service years clear the league's minimum of 6.
        p->contract.years = 3;
        p->contract.current_year = 2;
        p->mlb_service_years = 7;
    }
    // An extension of 2 years keeps this player from becoming a free agent. The next one, in year
    // 1 of 3, still has a season to come, and the last has 2 service years against the 6 needed.
    extended->contract_extension.years = 2;
    two_left->contract.current_year = 1;
    short_service->mlb_service_years = 2;
    PTRARRAY list(10);
    LEAGUE_TRANSACTIONS_PAGE::build_upcoming_free_agent_list(league, &list);
    EXPECT_EQ(ids(list), std::vector<int32_t>{last_year->id});
}

TEST_F(LeagueTransactionsPage, TheTradingBlockTakesPlayersOfTheLeagueAndOfItsAffiliates)
{
    // Parent league 1 makes league 7 an affiliate of the league under test. League 8 is given no
    // parent, so its players must stay off the list.
    auto* affiliate = new LEAGUE();
    affiliate->league_id = 7;
    affiliate->parent_league_id = 1;
    database->world->leagues.add(affiliate);
    auto* other = new LEAGUE();
    other->league_id = 8;
    database->world->leagues.add(other);
    PLAYER* here = hitter(0, game_fixture::CATCHER);
    PLAYER* below = hitter(0, game_fixture::FIRST_BASE);
    PLAYER* elsewhere = hitter(1, game_fixture::SECOND_BASE);
    PLAYER* untouchable = hitter(1, game_fixture::THIRD_BASE);
    PLAYER* hidden = hitter(1, game_fixture::SHORTSTOP);
    for (PLAYER* p : {here, below, elsewhere, hidden})
        p->trade_status = 2;
    // A trade status of 1 does not put a player on the block, while the 2 given to the others
    // does.
    untouchable->trade_status = 1;
    // Only the player's league id is changed, not his team: the same team's players can therefore
    // count for different leagues, and it is this id that decides.
    below->league_id = 7;
    elsewhere->league_id = 8;
    // Has the right status and the right league, so the hidden flag alone must keep him out.
    hidden->hidden = 1;
    database->rebuild_active_players();
    PTRARRAY list(10);
    LEAGUE_TRANSACTIONS_PAGE::build_trading_block_list(league, &list);
    EXPECT_TRUE(holds(list, here));
    EXPECT_TRUE(holds(list, below));
    EXPECT_FALSE(holds(list, elsewhere));
    EXPECT_FALSE(holds(list, untouchable));
    EXPECT_FALSE(holds(list, hidden));
}

TEST_F(LeagueTransactionsPage, AllPlayersWithAndWithoutTheRetired)
{
    PLAYER* fa = free_agent(100);
    PLAYER* veteran = hitter(0, game_fixture::CATCHER);
    // The batting line is given while he still has his team and league. Both are zeroed
    // afterwards, so neither field links him to the league when the retired are asked for.
    give_batting(veteran, 10, 30, 9, 1);
    veteran->retired = 1;
    veteran->team_id = 0;
    veteran->league_id = 0;
    database->rebuild_active_players();
    PLAYER* regular = hitter(0, game_fixture::FIRST_BASE);
    PTRARRAY list(10);
    LEAGUE_TRANSACTIONS_PAGE::build_all_players_list(league, false, &list);
    EXPECT_TRUE(holds(list, fa));
    EXPECT_TRUE(holds(list, regular));
    EXPECT_FALSE(holds(list, veteran));
    LEAGUE_TRANSACTIONS_PAGE::build_all_players_list(league, true, &list);
    EXPECT_TRUE(holds(list, veteran));
    EXPECT_TRUE(holds(list, regular));
    // The page's box: ticked, the page is built again with the retired players.
    LEAGUE_TRANSACTIONS_PAGE* page = open(13);
    ASSERT_NE(page->retired_box, nullptr);
    EXPECT_FALSE(holds(page->player_list, veteran));
    // Setting the box sends no command in this test, so the command is passed to the page by hand
    // on the next line. The handler returns 0 and only files a rebuild request for the content
    // area; the list changes once frame() carries it out.
    page->retired_box->set_checked(true);
    EXPECT_EQ(page->handle_page(page->retired_box, LEAGUE_TRANSACTIONS_PAGE::COMMAND_INCLUDE_RETIRED, 0), 0);
    EXPECT_TRUE(manager->areas[AREA_CONTENT].rebuild_request);
    // The same page object is built again.
    frame();
    EXPECT_EQ(page->include_retired_players, 1);
    EXPECT_TRUE(holds(page->player_list, veteran));
    // The box must still be ticked after the rebuild, or it would contradict the list beside it.
    EXPECT_TRUE(page->retired_box->checked);
}

// The button count depends on the tab as well as the role: a commissioner gets 3 on tab 1, 2 on
// tab 13, 1 on tab 14 and none on tab 11, while other managers get none on the tabs tried.
TEST_F(LeagueTransactionsPage, OnlyTheCommissionerSeesTheCreateImportAndDeleteButtons)
{
    struct CASE
    {
        bool commissioner;
        int32_t tab;
        int32_t buttons;
    };
    for (const CASE c : {CASE{false, 1, 0}, CASE{true, 1, 3}, CASE{true, 13, 2}, CASE{true, 11, 0},
                         CASE{false, 14, 0}, CASE{true, 14, 1}})
    {
        SCOPED_TRACE(std::to_string(c.commissioner) + " tab " + std::to_string(c.tab));
        // The same order as in TearDown: unhook the manager, then delete him. On the first pass
        // the pointer is null, and deleting null does nothing.
        database->current_manager = nullptr;
        delete manager_person;
        become_manager(c.commissioner);
        LEAGUE_TRANSACTIONS_PAGE* page = open(c.tab);
        // The lists' own "Report" menu stands beside the page's buttons.
        const int32_t reports = (page->list_panel != nullptr && page->list_panel->report_menu != nullptr ? 1 : 0) +
                                (page->coach_list_panel != nullptr && page->coach_list_panel->report_menu != nullptr
                                     ? 1
                                     : 0);
        EXPECT_EQ(page->panel_frame->bottom_objects.count - reports, c.buttons);
    }
    // Without the complete scouting or coaching system the personnel tab is empty.
    database->world->complete_scouting_system = 0;
    database->world->complete_coaching_system = 0;
    EXPECT_EQ(open(14)->panel_frame->bottom_objects.count, 0);
}

// The commands are sent straight to the handler, so the page itself must refuse them; leaving out
// the buttons would not be enough. The player total is taken after the free agent is added, and he
// must still be the one player listed.
TEST_F(LeagueTransactionsPage, CommissionerCommandsFromAnybodyElseChangeNothing)
{
    become_manager(false);
    free_agent(100);
    LEAGUE_TRANSACTIONS_PAGE* page = open(1);
    const int32_t players = database->players.count;
    for (int32_t command : {18, 19, 144, 146, 147})
        EXPECT_EQ(page->handle_page(nullptr, command, 1), 0);
    EXPECT_EQ(database->players.count, players);
    EXPECT_EQ(page->player_list.count, 1);
}

TEST_F(LeagueTransactionsPage, AnEmptyNewsFolderSelectsNoMessageAndAFolderChoiceRebuilds)
{
    LEAGUE_TRANSACTIONS_PAGE* page = open(16);
    EXPECT_EQ(page->message_folder, 12);
    EXPECT_EQ(page->selected_message_id, -1);
    EXPECT_EQ(page->message_panel, nullptr);
    EXPECT_FALSE(page->panel_frame->flags & PANEL_FRAME_BOTTOM_HOLDER);
    // The folder number itself is the command. The page stores it at once, but the list and its
    // filter label follow only after frame().
    EXPECT_EQ(page->handle_page(nullptr, 15, 0), 0);
    EXPECT_EQ(page->message_folder, 15);
    frame();
    ASSERT_NE(page->message_list_panel, nullptr);
    ASSERT_NE(page->message_list_panel->table, nullptr);
    EXPECT_TRUE(shows_label(page->message_list_panel->table, "Filter: RVX Network News"));
    EXPECT_EQ(page->message_list_panel->listed_messages.count, 0);
}

TEST_F(LeagueTransactionsPage, TheNewsTabListsTheFoldersMessagesAndShowsTheSelectedOne)
{
    // Two league transactions and one network story, the newest first in the list.
    auto add = [&](int32_t day, int32_t category, const char* subject)
    {
        auto* m = new MAIL_MESSAGE();
        m->league_ids[0] = league->league_id;
        m->category = category;
        m->subject = subject;
        m->date.set_date(static_cast<int8_t>(day), 5, 2020);
        database->add_message(m);
        return m;
    };
    MAIL_MESSAGE* older = add(3, NEWS_CATEGORY_TRANSACTIONS, "Older trade");
    MAIL_MESSAGE* newer = add(9, NEWS_CATEGORY_TRANSACTIONS, "Newer trade");
    MAIL_MESSAGE* story = add(5, NEWS_CATEGORY_NETWORK, "Network story");
    LEAGUE_TRANSACTIONS_PAGE* page = open(16);
    ASSERT_NE(page->message_list_panel, nullptr);
    // The default folder leaves out the network story. The message of day 9 comes before that of
    // day 3 although it was added later, and being first it is also the one selected.
    ASSERT_EQ(page->message_list.count, 2);
    EXPECT_EQ(page->message_list.items[0], newer);
    EXPECT_EQ(page->selected_message_id, newer->message_id);
    EXPECT_EQ(page->message_list_panel->selected_message_id, newer->message_id);
    ASSERT_NE(page->message_panel, nullptr);
    EXPECT_EQ(page->message_panel->message, newer);
    EXPECT_EQ(page->message_panel->entry, nullptr);
    // A subject link selects its message in place; the list stays.
    MESSAGE_LIST_PANEL* list = page->message_list_panel;
    // The message id travels as the last argument. No frame() runs before the checks, so the
    // message shown has to change within this call, without a rebuild that would replace the list
    // panel.
    EXPECT_EQ(page->handle_page(nullptr, MESSAGE_LINK_COMMAND, older->message_id), 0);
    EXPECT_EQ(page->message_list_panel, list);
    ASSERT_NE(page->message_panel, nullptr);
    EXPECT_EQ(page->message_panel->message, older);
    // The list's own folder menu asks for the network folder: the page rebuilds with it.
    EXPECT_EQ(MESSAGE_LIST_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(list), 15), 0);
    EXPECT_EQ(page->message_folder, 15);
    frame();
    ASSERT_NE(page->message_list_panel, nullptr);
    ASSERT_EQ(page->message_list.count, 1);
    // The earlier selection is not in this folder, so the page must move to the folder's own first
    // message.
    EXPECT_EQ(page->message_list.items[0], story);
    ASSERT_NE(page->message_panel, nullptr);
    EXPECT_EQ(page->message_panel->message, story);
}

TEST_F(LeagueTransactionsPage, ATabClickBuildsANewPageForThatTab)
{
    LEAGUE_TRANSACTIONS_PAGE* page = open(1);
    // The frame's selection is set first because the page reads the clicked tab from there; the
    // command passed along is just 0. The new tab is remembered before show() builds the next
    // page, and the old page pointer is not used after that.
    page->panel_frame->selected_id = 11;
    EXPECT_EQ(page->handle_page(page->panel_frame, 0, 0), WM_RESULT_SHOW_AREAS);
    EXPECT_EQ(current_transactions_tab, 11);
    auto* next = static_cast<LEAGUE_TRANSACTIONS_PAGE*>(show());
    EXPECT_EQ(next->tab_item_id, 11);
    EXPECT_EQ(next->get_sub_title(), "Player Trade - Trading Block");
}
} // namespace

namespace
{
// Goes one step further back than the tab click test above: it finds the real button and runs its
// callback, so the wiring from button to frame to page is covered too.
TEST_F(LeagueTransactionsPage, ClicksOnSubTabsOpenThem)
{
    struct CASE
    {
        int32_t from, to;
        const char* sub_title;
    };
    const CASE cases[] = {{1, 3, "Free Agents - Upcoming Free Agents"},
                          {11, 10, "Player Trade - Strength Overview"},
                          {17, 16, "Transaction News - News"}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        LEAGUE_TRANSACTIONS_PAGE* page = open(c.from);
        ASSERT_NE(page, nullptr);
        WM_BUTTON* tab = nullptr;
        for (int32_t i = 0; i < page->panel_frame->tab_buttons.count; ++i)
        {
            auto* b = static_cast<WM_BUTTON*>(page->panel_frame->tab_buttons.items[i]);
            // The button's second user value holds the id of the tab it opens, which makes the
            // search independent of captions and positions.
            if (b->user_data_2 == c.to)
                tab = b;
        }
        ASSERT_NE(tab, nullptr);
        // The callback gets the button's own stored values, as a real click would pass them. For
        // the row 11 to 10 the next page must be on tab 10 with the subtitle of the strength
        // overview.
        EXPECT_EQ(tab->callback(tab, tab->user_data_1, tab->user_data_2), WM_RESULT_SHOW_AREAS);
        auto* next = static_cast<LEAGUE_TRANSACTIONS_PAGE*>(show());
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->tab_item_id, c.to);
        EXPECT_EQ(current_transactions_tab, c.to);
        EXPECT_EQ(next->get_sub_title(), c.sub_title);
    }
}
} // namespace
