// The player action menu's entries outside the roster moves: one row per id, each run
// through the callback as the menu runs it, and the commissioner's entries refused
// without commissioner mode with the game state left byte-identical.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/people/human_manager.h"
#include "model/trades/draft.h"
#include "model/trades/draft_pick.h"
#include "model/trades/trade.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/shell/shell_pages.h"
#include "pages/team/team_page_settings.h"
#include "season/engine/world_day_step.h"
#include "tests/pages/team/team_page_fixture.h"
#include "tests/common/idle_day_step.h"

using namespace team_page_fixture;

namespace
{
using PlayerActionCallbackTest = TeamPageTest;

WM_RESULT_CODE run(PLAYER_ACTION_BASE& base, int32_t id)
{
    return PLAYER_ACTION_BASE::handle_callback(nullptr, reinterpret_cast<intptr_t>(&base), id);
}

TEST_F(PlayerActionCallbackTest, PitchingLineupAndChartEntriesFollowTheTabShown)
{
    PLAYER* p = player_of(top, 6);
    show(top, 11);
    top->clear_pitching_staff();
    PLAYER_ACTION_BASE base(p->id, top->team_id, 3);
    // A new spot starter starts at 20 per cent.
    run(base, 19);
    EXPECT_EQ(top->pitching_staff.spot_starters[1], p->id);
    EXPECT_EQ(top->pitching_staff.spot_start_pct[1], 20);
    // Within the rotation he swaps with the target's occupant.
    const int32_t other = top->active_roster[7];
    top->pitching_staff.rotation[2] = other;
    run(base, 12);
    EXPECT_EQ(top->pitching_staff.rotation[0], p->id);
    run(base, 14);
    EXPECT_EQ(top->pitching_staff.rotation[2], p->id);
    EXPECT_EQ(top->pitching_staff.rotation[0], other);
    run(base, 32);
    EXPECT_EQ(top->get_pitching_staff_role(p->id), 0);
    // On the lineups overview: spot 3 of lineup 1, then off it again.
    show(top, 16);
    top->clear_lineup(1);
    run(base, 43 + 2);
    EXPECT_EQ(top->lineups[1][2].player_id, p->id);
    run(base, 52);
    EXPECT_EQ(top->lineups[1][2].player_id, 0);
    // On depth chart 1: the shortstop's first substitute, then off every position.
    show(top, 19);
    run(base, 73 + 4 * (6 - 2) + 1);
    EXPECT_EQ(top->depth_charts[1][6].utility1.player_id, p->id);
    run(base, 109);
    EXPECT_EQ(top->depth_charts[1][6].utility1.player_id, 0);
    // The same ids on a tab that does not offer them do nothing.
    show(top, 4);
    const std::string before = state();
    run(base, 12);
    run(base, 45);
    EXPECT_TRUE(state() == before);
}

TEST_F(PlayerActionCallbackTest, TheShortlistTradeStatusAndTheCommissionersEntries)
{
    PLAYER* p = player_of(top, 8);
    PLAYER_ACTION_BASE base(p->id, top->team_id, 3);
    run(base, 2);
    EXPECT_TRUE(user->has_item_with_id(p->id));
    run(base, 3);
    EXPECT_FALSE(user->has_item_with_id(p->id));
    // A retired player: Hall of Fame in and out only in commissioner mode.
    p->retired = 1;
    PLAYER_ACTION_BASE retired(p->id, top->team_id, 3);
    const std::string before = state();
    run(retired, 10);
    run(retired, 171);
    EXPECT_TRUE(state() == before);
    user->set_commissioner_mode(true);
    run(retired, 10);
    EXPECT_EQ(p->hall_of_fame, 1);
    EXPECT_EQ(p->inducted, 2010);
    run(retired, 11);
    EXPECT_EQ(p->hall_of_fame, 0);
    EXPECT_EQ(p->inducted, 0);
    user->set_commissioner_mode(false);
    // Another club's player: his trade status is not the user's to set.
    PLAYER* theirs = database->get_player(rival->roster[0]);
    PLAYER_ACTION_BASE foreign(theirs->id, rival->team_id, 3);
    EXPECT_FALSE(foreign.set_trade_status(128));
    EXPECT_EQ(theirs->trade_status, 0);
    // "Strategy" opens his team's player strategy tab with him chosen.
    PLAYER* active = player_of(top, 9);
    PLAYER_ACTION_BASE his(active->id, top->team_id, 3);
    EXPECT_EQ(run(his, 9), WM_RESULT_SHOW_AREAS);
    manager->show_area(AREA_CONTENT);
    auto* strategy = dynamic_cast<TEAM_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(strategy, nullptr);
    EXPECT_EQ(strategy->tab_item_id, 23);
    EXPECT_EQ(strategy->strategy_player_id, active->id);
    EXPECT_EQ(run(base, 99999), WM_RESULT_NOTHING);
    EXPECT_EQ(PLAYER_ACTION_BASE::handle_callback(nullptr, 0, 2), WM_RESULT_NOTHING);
}
TEST_F(PlayerActionCallbackTest, RetiringReleasesFirstAndUnretiringRecomputesHisAge)
{
    PLAYER* p = player_of(top, 30);
    PLAYER_ACTION_BASE base(p->id, top->team_id, 3);
    const std::string before = state();
    run(base, 168); // not without commissioner mode
    EXPECT_TRUE(state() == before);
    user->set_commissioner_mode(true);
    run(base, 168);
    EXPECT_EQ(p->retired, 1);
    EXPECT_NE(p->team_id, top->team_id);
    for (int32_t i = 0; i < database->active_players.count; ++i)
        EXPECT_NE(database->active_players.items[i], p);
    p->age = 99;
    PLAYER_ACTION_BASE again(p->id, 0, 3);
    run(again, 169);
    EXPECT_EQ(p->retired, 0);
    EXPECT_EQ(p->free_agent, 1);
    EXPECT_NE(p->age, 99);
    // A retired player starts a coaching career as a bench coach.
    p->retired = 1;
    const int32_t coaches = database->coaches.count;
    run(again, 170);
    EXPECT_EQ(p->turned_coach, 1);
    EXPECT_EQ(database->coaches.count, coaches + 1);
    user->set_commissioner_mode(false);
}

TEST_F(PlayerActionCallbackTest, TradingAwayAsksBeforeItClearsAnOpenTrade)
{
    PLAYER* p = player_of(top, 10);
    PLAYER* q = player_of(top, 11);
    PLAYER_ACTION_BASE base(p->id, top->team_id, 3);
    ASSERT_TRUE(base.is_action_available(124));
    run(base, 124);
    TRADE* trade = database->get_or_create_trade(top->team_id, rival->team_id);
    ASSERT_NE(trade, nullptr);
    EXPECT_TRUE(trade->lists_player(p->id));
    // An offer is open now: trading away another player asks first and keeps it.
    PLAYER_ACTION_BASE other(q->id, top->team_id, 3);
    clear_player_action_question();
    run(other, 124);
    EXPECT_TRUE(trade->lists_player(p->id));
    EXPECT_FALSE(trade->lists_player(q->id));
    ASSERT_EQ(pending_action.action_id, 124);
    perform_pending_player_action(3, pending_action, true);
    EXPECT_FALSE(trade->lists_player(p->id));
    EXPECT_TRUE(trade->lists_player(q->id));
    // A team alone in its league: nothing to trade with, nothing changes.
    rival->league_id = 2;
    high_a->league_id = 3;
    const std::string before = state();
    run(other, 124);
    EXPECT_TRUE(state() == before);
}
} // namespace

namespace
{
std::vector<std::vector<int32_t>> opened_transactions;
bool record_transactions_page(const int32_t* values, int32_t count)
{
    opened_transactions.emplace_back(values, values + count);
    return true;
}

// Tears the shell's services and the day step down again once the test used them.
struct SHELL_INSTALLED
{
    SHELL_INSTALLED() { install_shell(); }
    ~SHELL_INSTALLED()
    {
        reset_shell();
        install_day_step_page_reset(nullptr);
        install_day_step_routines(nullptr);
    }
};

// A day step that does nothing of its own: only the pages' reset runs.
TEST_F(PlayerActionCallbackTest, APlayerIsShoppedAroundOnceADayAndTheTradeEntriesOpenTheTransactionsTabs)
{
    league(1)->rules_trading = 1;
    SHELL_INSTALLED shell; // start-up installs the pages' daily reset
    opened_transactions.clear();
    register_page_opener(18, record_transactions_page);
    IDLE_DAY_STEP quiet;
    install_day_step_routines(&quiet);
    PLAYER* p = player_of(top, 12);
    PLAYER* q = player_of(top, 13);
    user->shop_around_left = 3;
    PLAYER_ACTION_BASE base(p->id, top->team_id, 3);
    ASSERT_TRUE(base.is_action_available(125));
    const int16_t morale = p->morale_team_transactions;
    EXPECT_EQ(run(base, 125), WM_RESULT_SHOW_AREAS);
    EXPECT_EQ(user->shop_around_left, 2);
    EXPECT_LT(p->morale_team_transactions, morale);
    // Again the same day: the page opens once more, nothing else happens.
    const std::string shopped = state();
    EXPECT_EQ(run(base, 125), WM_RESULT_SHOW_AREAS);
    EXPECT_EQ(user->shop_around_left, 2);
    EXPECT_TRUE(state() == shopped);
    // Another player costs one; a new day makes the first one cost again.
    PLAYER_ACTION_BASE other(q->id, top->team_id, 3);
    run(other, 125);
    EXPECT_EQ(user->shop_around_left, 1);
    run(other, 125);
    EXPECT_EQ(user->shop_around_left, 1);
    ASSERT_TRUE(database->world->simulate_day(false));
    install_day_step_routines(nullptr);
    EXPECT_EQ(team_page_settings().shopped_player_id, 0);
    run(other, 125);
    EXPECT_EQ(user->shop_around_left, 0);
    // None left: not offered, and a menu left open does nothing.
    EXPECT_FALSE(base.is_action_available(125));
    const std::string spent = state();
    EXPECT_EQ(run(base, 125), WM_RESULT_NOTHING);
    EXPECT_TRUE(state() == spent);
    // 123 and 124 open the "Initiate Trade" tab with the trade, 125 "Shop a Player"
    // with the player.
    PLAYER* theirs = database->get_player(rival->roster[1]);
    PLAYER_ACTION_BASE foreign(theirs->id, rival->team_id, 3);
    ASSERT_TRUE(foreign.is_action_available(123));
    EXPECT_EQ(run(foreign, 123), WM_RESULT_SHOW_AREAS);
    ASSERT_EQ(opened_transactions.size(), 6u);
    const std::vector<int32_t> shop = {9, 0, p->id};
    EXPECT_EQ(opened_transactions[0], shop);
    EXPECT_EQ(opened_transactions[5][0], 8);
    const TRADE* trade = database->get_or_create_trade(top->team_id, rival->team_id);
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(opened_transactions[5][1], trade->id);
    EXPECT_TRUE(trade->lists_player(theirs->id));
    // Trading his own player away to that club asks first, then opens the same tab.
    clear_player_action_question();
    run(base, 124);
    EXPECT_EQ(opened_transactions.size(), 6u);
    ASSERT_EQ(pending_action.action_id, 124);
    perform_pending_player_action(3, pending_action, true);
    ASSERT_EQ(opened_transactions.size(), 7u);
    EXPECT_EQ(opened_transactions[6][0], 8);
    EXPECT_EQ(opened_transactions[6][1], trade->id);
    EXPECT_TRUE(trade->lists_player(p->id));
    EXPECT_FALSE(trade->lists_player(theirs->id));
}

// The draft page and the trade and draft-list screens fill these while shown.
TRADE* fake_trade = nullptr;
int32_t fake_lists = 0;
DRAFT* fake_draft = nullptr;
TRADE* shown_fake_trade()
{
    return fake_trade;
}
int32_t shown_fake_lists()
{
    return fake_lists;
}
DRAFT* shown_fake_draft()
{
    return fake_draft;
}

TEST_F(PlayerActionCallbackTest, DraftTradeAndDraftListEntriesActOnlyOnTheScreenThatShowsThem)
{
    league(1)->rules_trading = 1;
    PLAYER* p = player_of(top, 14);
    PLAYER_ACTION_BASE base(p->id, top->team_id, 3);
    const int32_t ids[] = {7, 8, 166, 167};
    // No such screen: nothing offered and nothing done, 167 included.
    show(top, 1);
    std::string before = state();
    for (int32_t id : ids)
    {
        EXPECT_FALSE(base.is_action_available(id)) << id;
        EXPECT_EQ(run(base, id), WM_RESULT_NOTHING) << id;
    }
    EXPECT_TRUE(state() == before);
    // Services filled but the team page shown: still nothing.
    PLAYER_ACTION_SCREENS& screens = player_action_screens();
    screens.shown_trade = shown_fake_trade;
    screens.shown_draft_list_count = shown_fake_lists;
    screens.shown_draft = shown_fake_draft;
    TRADE* trade = database->get_or_create_trade(top->team_id, rival->team_id);
    ASSERT_NE(trade, nullptr);
    fake_trade = trade;
    fake_lists = 3;
    run(base, 167);
    EXPECT_TRUE(state() == before);
    // The transactions page shown (its tabs are a placeholder here): the draft lists and
    // the trade take him.
    const int32_t values[3] = {5, 0, 0};
    open_page_with_values(18, values, 3);
    manager->show_area(AREA_CONTENT);
    EXPECT_TRUE(base.is_action_available(167));
    run(base, 167);
    for (int32_t list = 1; list <= 3; ++list)
        EXPECT_TRUE(top->draft_list_reaches_rank(list, 1)) << list;
    EXPECT_FALSE(top->draft_list_reaches_rank(4, 1));
    run(base, 166);
    EXPECT_EQ(top->draft_lists.count, 0);
    ASSERT_TRUE(base.is_action_available(8));
    run(base, 8);
    EXPECT_TRUE(trade->lists_player(p->id));
    EXPECT_FALSE(base.is_action_available(8)); // already in it
    // The screen gone from view: nothing again.
    fake_lists = 0;
    fake_trade = nullptr;
    before = state();
    run(base, 167);
    EXPECT_TRUE(state() == before);
    // A finished draft offers no pick; neither does one on another page.
    DRAFT finished;
    finished.finished = 1;
    fake_draft = &finished;
    p->free_agent = 1;
    EXPECT_FALSE(base.is_action_available(7));
    fake_draft = nullptr;
    p->free_agent = 0;
    reset_player_action_screens();
}

int32_t cleared_selections = 0;
void count_cleared_selection()
{
    ++cleared_selections;
}

TEST_F(PlayerActionCallbackTest, ThePickOnTheClockIsTheUsersOnTheDraftPageShown)
{
    PLAYER* prospect = new PLAYER();
    database->add_player(prospect);
    prospect->free_agent = 1;
    DRAFT draft;
    draft.league_id = 1;
    draft.rounds = 2;
    draft.current_round = 1;
    draft.current_pick = 1;
    draft.started = 1;
    draft.picks.add(new DRAFT_PICK{1, 1, top->team_id});
    draft.picks.add(new DRAFT_PICK{1, 2, rival->team_id});
    draft.pool.add(prospect);
    fake_draft = &draft;
    cleared_selections = 0;
    PLAYER_ACTION_SCREENS& screens = player_action_screens();
    screens.shown_draft = shown_fake_draft;
    screens.clear_selected_player = count_cleared_selection;
    PLAYER_ACTION_BASE base(prospect->id, 0, 3);
    // Not while the team page is shown.
    show(top, 1);
    EXPECT_FALSE(base.is_action_available(7));
    const int32_t values[1] = {0};
    open_page_with_values(28, values, 1);
    manager->show_area(AREA_CONTENT);
    // Another manager's club is not on the clock: nothing.
    database->current_manager = other_user.get();
    EXPECT_FALSE(base.is_action_available(7));
    EXPECT_EQ(run(base, 7), WM_RESULT_NOTHING);
    EXPECT_EQ(draft.last_drafted_player_id, 0);
    database->current_manager = user.get();
    ASSERT_TRUE(base.is_action_available(7));
    run(base, 7);
    EXPECT_EQ(draft.last_drafted_player_id, prospect->id);
    EXPECT_EQ(prospect->draft_team_id, top->team_id);
    EXPECT_EQ(cleared_selections, 1);
    fake_draft = nullptr;
    reset_player_action_screens();
}
} // namespace
