/*
 * These tests check a LEAGUE by itself, without a world or database set up around it: the values
 * its constructor sets, what its destructor frees, and the small rules for free agency, money
 * steps and revenue sharing. The rule tests build a new league for each row, set the rule fields
 * directly, call one method and read the result from its return value or from the fields it
 * rewrote. No row can therefore affect the next.
 */
#include <gtest/gtest.h>

#include "model/world/division.h"
#include "model/world/league.h"
#include "model/database/league_accomplishment.h"
#include "model/world/league_history.h"
#include "model/database/league_value.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"

namespace league_test
{
TEST(League, ConstructorDefaults)
{
    LEAGUE league;
    // Only the opening round is shorter; the loop checks that the rest are best of 7. Round names
    // count from 1 while the index counts from 0, so index 49 reads "Round 50".
    EXPECT_EQ(league.playoffs.best_of[0], 5);
    for (int32_t r = 1; r < PLAYOFF_ROUNDS; r++)
        EXPECT_EQ(league.playoffs.best_of[r], 7) << r;
    EXPECT_STREQ(league.playoffs.round_names[0].c_str(), "Round 1");
    EXPECT_STREQ(league.playoffs.round_names[49].c_str(), "Round 50");
    EXPECT_STREQ(league.pitcher_award_name.c_str(), "Outstanding Pitcher Award");
    EXPECT_STREQ(league.defense_award_name.c_str(), "Glove Wizard Award");
    EXPECT_EQ(league.draft_date.get_day(), 1);
    EXPECT_EQ(league.draft_date.get_month(), 6);
    EXPECT_EQ(league.draft_date.get_year(), 2008);
    EXPECT_EQ(league.rule_5_draft_date.get_month(), 12);
    EXPECT_EQ(league.roster_expand_date.get_month(), 9);
    // Unlike the draft and roster dates, the trade deadline starts without a date.
    EXPECT_FALSE(league.trade_deadline_date.is_set());
    EXPECT_EQ(league.historical_year, 2008);
    EXPECT_EQ(league.expansion_draft.type, 1);
    EXPECT_EQ(league.expansion_draft.mode, 1);
    EXPECT_EQ(league.draft.type, 0);
    EXPECT_EQ(league.rules_minimum_salary, 390000u);
    EXPECT_EQ(league.rules_player_salary7, 15000000u);
    EXPECT_EQ(league.rules_disabled_list_days, 15);
    EXPECT_EQ(league.rules_foreigner_limit_by_team, 1);
    EXPECT_EQ(league.strategy_pitcher_endurance, -1);
    EXPECT_EQ(league.strategy_rotation_size, 5);
    EXPECT_EQ(league.days_until_deadline, -1);
    EXPECT_EQ(league.money_step, 100);
    EXPECT_EQ(league.hof_hits, 3000);
    EXPECT_DOUBLE_EQ(league.hof_era, 3.5);
    EXPECT_TRUE(league.allstar_game);
    EXPECT_EQ(league.sub_leagues.grow_step, 10);
    EXPECT_EQ(league.free_agents.grow_step, 1000);
}

// Two sub-leagues of three divisions with teams, fixtures, history and values: the
// sanitizer build reports any cell the destructor misses.
TEST(League, DestructorReleasesOwnedRecordsOnly)
{
    // Plain ints on the stack stand in for a player and a coach. The league's lists for free
    // agents, the waiver wire and coaches only borrow their entries, and a destructor that deleted
    // these would free memory that never came from new.
    int borrowed_player = 0;
    int borrowed_coach = 0;
    {
        LEAGUE* league = new LEAGUE;
        for (int32_t s = 0; s < 2; s++)
        {
            SUB_LEAGUE* sub = new SUB_LEAGUE;
            for (int32_t d = 0; d < 3; d++)
            {
                DIVISION* division = new DIVISION;
                for (int32_t t = 0; t < 5; t++)
                    ASSERT_TRUE(division->add_team_id(s * 100 + d * 10 + t));
                sub->divisions.add(division);
            }
            league->sub_leagues.add(sub);
        }
        league->playoff_fixtures.add(new PLAYOFF_FIXTURE);
        league->history.add(new LEAGUE_HISTORY(0));
        league->accomplishments.add(new LEAGUE_ACCOMPLISHMENT);
        league->league_values.add(new LEAGUE_VALUE);
        league->free_agents.add(&borrowed_player);
        league->waiver_wire.add(&borrowed_player);
        league->free_agent_coaches.add(&borrowed_coach);
        delete league;
    }
    borrowed_player = 1; // still ours
    EXPECT_EQ(borrowed_player, 1);
}

TEST(League, FreeAgencyNeedsTheRuleAndTheService)
{
    struct CASE
    {
        uint16_t rule;
        int32_t service;
        bool eligible;
    };
    // Service equal to the rule is already enough. A rule of 0 switches free agency off, so even
    // 12 years don't qualify, although a bare comparison with 0 would let everyone through.
    const CASE cases[] = {{6, 5, false}, {6, 6, true}, {6, 9, true}, {0, 12, false}, {1, 1, true}};
    for (const CASE& c : cases)
    {
        LEAGUE league;
        league.rules_fa_minimum_years = c.rule;
        EXPECT_EQ(league.is_free_agency_eligible_with_service(c.service), c.eligible)
            << c.rule << " " << c.service;
    }
    LEAGUE league;
    EXPECT_FALSE(league.is_free_agency_eligible(987654)); // no such player
}

TEST(League, MoneyStepFollowsTheMinimumSalary)
{
    struct CASE
    {
        uint32_t minimum;
        int32_t step;
    };
    // Each limit belongs to the smaller step: 500 still gives 1 and 501 gives 10, just as 250000
    // gives 5000 and 250001 gives 10000.
    const CASE cases[] = {{0, 1},        {500, 1},        {501, 10},         {10000, 10},
                          {10001, 100},  {20001, 200},    {50001, 1000},     {100001, 5000},
                          {250000, 5000}, {250001, 10000}};
    for (const CASE& c : cases)
    {
        LEAGUE league;
        league.rules_minimum_salary = c.minimum;
        league.derive_money_step();
        EXPECT_EQ(league.money_step, c.step) << c.minimum;
    }
}

TEST(League, RevenueSharingCorrection)
{
    struct CASE
    {
        uint8_t sharing, percent, cap;
        uint8_t want_sharing, want_percent, want_cap;
    };
    // A sharing value of 5 becomes 1, while 0 and 2 are kept. With sharing on and no percentage,
    // both the percentage and the cap are set, to 20 and 120. A percentage already there, such as
    // 33, protects the cap of 50 as well, and with sharing off nothing changes.
    const CASE cases[] = {
        {5, 0, 50, 1, 20, 120},
        {5, 33, 50, 1, 33, 50},
        {0, 0, 50, 0, 0, 50},
        {2, 0, 90, 2, 20, 120},
    };
    for (const CASE& c : cases)
    {
        LEAGUE league;
        league.rules_revenue_sharing = c.sharing;
        league.rules_revenue_share_percent = c.percent;
        league.rules_soft_cap_percent = c.cap;
        league.correct_revenue_sharing();
        EXPECT_EQ(league.rules_revenue_sharing, c.want_sharing);
        EXPECT_EQ(league.rules_revenue_share_percent, c.want_percent);
        EXPECT_EQ(league.rules_soft_cap_percent, c.want_cap);
    }
}
} // namespace league_test
