#include <gtest/gtest.h>

#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/players/player_event.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "tests/model/players/contract_fixture.h"

namespace player_morale_test
{
using contract_fixture::ContractTest;

TEST_F(ContractTest, MoraleFromComponents)
{
    struct CASE
    {
        int16_t transactions, team, player, role;
        int32_t morale;
    } cases[] = {{0, 0, 0, 0, 50}, {500, 500, 500, 5000, 100}, {-500, -500, -500, -5000, 1}, {800, 0, 0, 0, 100}};
    for (const CASE& c : cases)
    {
        PLAYER* p = database->get_player(2);
        p->morale = 0;
        p->morale_team_transactions = c.transactions;
        p->morale_team_performance = c.team;
        p->morale_player_performance = c.player;
        p->morale_player_role = c.role;
        EXPECT_EQ(p->calculate_morale(), c.morale);
        EXPECT_LE(p->morale_team_transactions, 500);
    }
}

// Every event keeps its component within range, however many arrive.
TEST_F(ContractTest, MoraleComponentsSaturateOnEveryEvent)
{
    PLAYER* p = database->get_player(3);
    p->personality_play_for_winner = 200;
    p->personality_loyalty = 1;
    p->age = 35;
    for (int32_t round = 0; round < 200; ++round)
        for (int32_t kind = 7; kind <= 32; ++kind)
        {
            p->apply_morale_event(round % 2 == 0 ? kind : 39 - kind);
            ASSERT_GE(p->morale_team_transactions, -500);
            ASSERT_LE(p->morale_team_transactions, 500);
            ASSERT_GE(p->morale_team_performance, -500);
            ASSERT_LE(p->morale_team_performance, 500);
            ASSERT_GE(p->morale_player_performance, -500);
            ASSERT_LE(p->morale_player_performance, 500);
        }
}

TEST_F(ContractTest, MoraleEventArithmetic)
{
    PLAYER* p = database->get_player(4);
    p->personality_play_for_winner = 100;
    p->morale_team_performance = 320;
    p->apply_morale_event(13);
    EXPECT_EQ(p->morale_team_performance, 290);
    p->age = 23;
    p->morale_team_transactions = 0;
    p->apply_morale_event(22);
    EXPECT_EQ(p->morale_team_transactions, 0);
    p->age = 30; // c = 1.5 from 28 on; loyalty 100: 1.5 x 150
    p->apply_morale_event(22);
    EXPECT_EQ(p->morale_team_transactions, -225);
    p->morale = -400; // morale 20 or less: kinds 27 and 28 change nothing
    const int16_t before = p->morale_team_transactions;
    p->apply_morale_event(27);
    p->apply_morale_event(28);
    EXPECT_EQ(p->morale_team_transactions, before);
    p->apply_morale_event(3);
    ASSERT_EQ(p->events.count, 1);
    EXPECT_TRUE(p->has_recent_morale_event(3));
    database->world->date.add_days(60);
    EXPECT_FALSE(p->has_recent_morale_event(3));
}

// A loss of a club losing its season may bring an unhappy veteran to demand a trade: only
// of a club a person runs, only while his morale is low, and the draw that decides it is
// taken only then. The loss keeps his components in range whoever runs the club.
TEST_F(ContractTest, TradeDemandOnlyOfAnUnhappyVeteranOfAPersonsLosingClub)
{
    struct CASE
    {
        bool run_by_a_person;
        int16_t mood;
        bool demands;
    } cases[] = {{false, -3000, false}, {true, -3000, true}, {true, 3000, false}};
    constexpr int32_t TRADE_DEMAND = 2;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "person " << c.run_by_a_person << " mood " << c.mood);
        reset_random_generator();
        PLAYER* p = database->get_player(6);
        for (int32_t i = 0; i < p->events.count; ++i)
            delete static_cast<PLAYER_EVENT*>(p->events.items[i]);
        p->events.clear();
        p->team_id = top->team_id;
        p->personality_play_for_winner = 200;
        p->personality_loyalty = 1; // no attachment to the club
        p->mlb_service_years = 8;
        p->contract.years = 4;
        p->contract.current_year = 0;
        p->morale = c.mood;
        p->morale_team_transactions = 800; // out of range, as a stored value may be
        top->human_id = c.run_by_a_person ? 7 : 0;
        top->record.g = 100;
        top->record.pct = 0.3;
        script_random_draws({0});
        p->apply_morale_event(13);
        EXPECT_EQ(p->morale_team_transactions, 500);
        EXPECT_EQ(p->has_recent_morale_event(TRADE_DEMAND), c.demands);
        // The unhappy veteran of a person's club is the only one the draw is taken for.
        EXPECT_EQ(count_scripted_random_draws(), c.run_by_a_person && c.mood < 0 ? 0 : 1);
    }
    top->human_id = 0;
    reset_random_generator();
}

TEST_F(ContractTest, AwardsRecordAndMoveMorale)
{
    PLAYER* p = database->get_player(5);
    p->morale_player_performance = 0;
    p->give_award(1, 0, 8, 0);
    EXPECT_EQ(p->awards.count, 1);
    EXPECT_EQ(p->morale_player_performance, 0);
    p->give_award(1, 0, 4, 0);
    EXPECT_EQ(p->awards.count, 2);
    EXPECT_EQ(p->morale_player_performance, 150);
}

TEST_F(ContractTest, DailyRoutineRestsAndShiftsThePitchHistory)
{
    database->world->injuries_enabled = 0;
    database->world->drug_suspensions_enabled = 0;
    PLAYER* p = database->get_player(9);
    p->fatigue_pitches[5] = 30;
    p->fatigue_pitches[1] = 90;
    p->fatigue_points = 260;
    p->signing_hold_days = 2;
    p->free_agent_wait_days = 1;
    p->cached_main_position = 4;
    p->do_daily_update();
    EXPECT_EQ(p->fatigue_pitches[5], 0);
    EXPECT_EQ(p->fatigue_pitches[4], 30);
    EXPECT_EQ(p->fatigue_pitches[0], 90);
    EXPECT_EQ(p->fatigue_points, 110);
    EXPECT_EQ(p->signing_hold_days, 1);
    EXPECT_EQ(p->free_agent_wait_days, 0);
    EXPECT_EQ(p->cached_main_position, 0);
    EXPECT_EQ(p->age, 28);
    p->fatigue_played_today = 1;
    p->do_daily_update();
    EXPECT_EQ(p->fatigue_points, 110);
    EXPECT_EQ(p->fatigue_played_today, 0);
}

// The notice that a player may come off the disabled list waits for the injury to heal
// and then comes only while he is still on the list.
TEST_F(ContractTest, DisabledListNoticeWaitsForHealing)
{
    auto* manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    manager->team_id = top->team_id;
    database->current_manager = manager;
    PLAYER* p = database->get_player(10);
    p->injury_is_injured = 1;
    p->injury_left = 3;
    p->injury_dl_left = 1;
    p->is_on_dl = 1;
    p->check_dl_eligibility(); // list days over, still injured: no notice
    EXPECT_EQ(p->injury_dl_left, 0);
    EXPECT_TRUE(player_news.mails.empty());
    p->check_dl_eligibility();
    EXPECT_TRUE(player_news.mails.empty());
    p->check_dl_eligibility(); // healed
    EXPECT_FALSE(p->injury_is_injured);
    ASSERT_EQ(player_news.mails.size(), 1u);
    EXPECT_NE(player_news.mails[0].find("is eligible to come off the DL!"), std::string::npos);
    // Healthy with the list days running out: the notice comes then.
    p->injury_dl_left = 1;
    p->check_dl_eligibility();
    EXPECT_EQ(player_news.mails.size(), 2u);
    // Another club's player: no notice.
    PLAYER* other = database->get_player(database->players.count);
    other->injury_dl_left = 1;
    other->check_dl_eligibility();
    EXPECT_EQ(player_news.mails.size(), 2u);
    database->current_manager = nullptr;
}

TEST_F(ContractTest, CareerEndingInjuryNeverHeals)
{
    PLAYER* p = database->get_player(11);
    p->injury_is_injured = 1;
    p->injury_career_ending = 1;
    p->injury_left = 500;
    for (int32_t day = 0; day < 600; ++day)
        p->check_dl_eligibility();
    EXPECT_TRUE(p->injury_is_injured);
    EXPECT_EQ(p->injury_left, 500);
}
} // namespace player_morale_test
