// The player action menu's entries outside the roster moves: one row per id, each run
// through the callback as the menu runs it, and the commissioner's entries refused
// without commissioner mode with the game state left byte-identical.
#include <gtest/gtest.h>

#include <string>

#include "model/people/human_manager.h"
#include "model/trades/trade.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/team/team_page_settings.h"
#include "tests/pages/team/team_page_fixture.h"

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
