#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "reports/league/player_rankings.h"
#include "reports/report_sets/report_run_team_index.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace player_rankings_test
{
TEST(PlayerRankingScores, WorkedExamples)
{
    // The shortstop: 120 at level 3 is 105.6, two years young for it 116.16, 14 points
    // 132.4224.
    EXPECT_EQ(get_prospect_score(120, 3, 21, 14, false), 132);
    // A pitcher prospect's unrounded 100.5 becomes 95.475.
    EXPECT_EQ(get_prospect_score(134, 5, 16, -25, true), 95);
    // A major leaguer of value 150 with -7 points: 144, then 133.92.
    EXPECT_EQ(get_top_player_score(150, 1, -7), 134);
    const struct
    {
        double performance;
        int32_t points;
    } cuts[] = {{-7.9, -7}, {-0.6, 0}, {0.9, 0}, {10.6, 10}, {4.2, 4}};
    for (const auto& cut : cuts)
        EXPECT_EQ(get_performance_points(cut.performance), cut.points) << cut.performance;
}

class PlayerRankingTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* database = nullptr;
    PTRARRAY list;

    void SetUp() override
    {
        database = new DATABASE("rankings.lg");
        db = database;
        database->world = new WORLD();
        for (int32_t level = 1; level <= 6; ++level)
        {
            LEAGUE* league = new LEAGUE();
            league->league_id = level;
            league->league_level = static_cast<uint8_t>(level);
            database->world->leagues.add(league);
        }
    }
    void TearDown() override
    {
        reset_databases();
        database_test_paths::remove_database_test_paths();
    }

    // A player without statistics: his season is his league's level, with no points.
    PLAYER* add(int32_t league, int16_t age, int16_t overall, int16_t talent)
    {
        PLAYER* p = new PLAYER();
        database->add_player(p);
        p->league_id = league;
        p->age = age;
        p->position = 6;
        p->values.overall_value = overall;
        p->values.talent_value = talent;
        list.add(p);
        return p;
    }

    std::vector<int32_t> order() const
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < list.count; ++i)
            ids.push_back(static_cast<const PLAYER*>(list.items[i])->id);
        return ids;
    }
};

TEST_F(PlayerRankingTest, TopPlayersSortByScoreThenLowerClassificationThenTalentThenId)
{
    // 100 at level 1 scores 96; 120 at level 5 scores 96 too; 100 at level 2 scores 92.
    PLAYER* major = add(1, 30, 100, 50);
    PLAYER* minor = add(5, 24, 120, 50);
    PLAYER* double_a = add(2, 27, 100, 50);
    PLAYER* twin_low = add(2, 27, 100, 60);
    PLAYER* twin_high_id = add(2, 27, 100, 60);
    PLAYER* free_agent = add(0, 27, 100, 99); // level 6: 76
    score_top_player_list(list, 2010, 0);
    EXPECT_EQ(order(), (std::vector<int32_t>{minor->id, major->id, twin_high_id->id, twin_low->id,
                                             double_a->id, free_agent->id}));
    EXPECT_EQ(major->list_score, 96);
    EXPECT_EQ(minor->list_level, 5);
    EXPECT_EQ(free_agent->list_level, 6);

    // Relievers and closers rank by pitching value; a starter by his overall value.
    major->values.pitching_value = 10;
    minor->values.pitching_value = 200;
    score_top_player_list(list, 2010, 12);
    EXPECT_EQ(list.items[0], minor);
    EXPECT_EQ(major->list_score, 10); // 9.6
    score_top_player_list(list, 2010, 11);
    EXPECT_EQ(major->list_score, 96);
}

TEST_F(PlayerRankingTest, ProspectListKeepsOnlyYoungPlayersWithoutService)
{
    PLAYER* kept = add(4, 25, 0, 100);
    PLAYER* too_old = add(4, 26, 0, 150);
    PLAYER* serviced = add(3, 19, 0, 150);
    serviced->mlb_service_years = 1;
    PLAYER* young = add(3, 19, 0, 80);
    sort_prospect_list(list, 2010, 0);
    EXPECT_EQ(order(), (std::vector<int32_t>{young->id, kept->id}));
    // Dropped players are scored all the same.
    EXPECT_GT(too_old->list_score, 0);
    EXPECT_EQ(serviced->list_level, 3);
    // 80 at level 3 is 70.4, four years young for it 84.48.
    EXPECT_EQ(young->list_score, 84);

    PTRARRAY empty;
    sort_prospect_list(empty, 2010, 0);
    EXPECT_EQ(empty.count, 0);
}
// Within a report run a player's season (his level and points) is worked out once for
// every list that ranks him; the value each list scores it from is its own, and the
// next run reads his season afresh.
TEST_F(PlayerRankingTest, ARunReusesTheSeasonButNotTheScoreNorTheLastRunsSeason)
{
    PLAYER* shortstop = add(3, 21, 120, 120);
    shortstop->values.pitching_value = 60;
    shortstop->values.pitching_value_talent = 60;
    const struct
    {
        bool prospects;
        int32_t role;
    } cases[] = {{false, 0}, {false, 12}, {true, 0}, {true, 13}};
    // The expectations are the scores outside any run, where nothing is kept.
    const auto score = [&](bool prospects, int32_t role)
    {
        PTRARRAY one;
        one.add(shortstop);
        if (prospects)
            sort_prospect_list(one, 2010, role);
        else
            score_top_player_list(one, 2010, role);
        return shortstop->list_score;
    };
    std::vector<int32_t> alone[2];
    for (const int32_t league : {3, 1})
    {
        shortstop->league_id = league;
        for (const auto& c : cases)
            alone[league == 1 ? 1 : 0].push_back(score(c.prospects, c.role));
    }
    // Each case scores otherwise at the two levels, so a season kept from the last run shows.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NE(alone[0][i], alone[1][i]) << i;
    for (const int32_t league : {3, 1})
    {
        shortstop->league_id = league;
        const REPORT_RUN_TEAM_INDEX_SCOPE run;
        // Every list twice, in turns, so each asks after another kind and role did.
        for (int32_t round = 0; round < 2; ++round)
            for (size_t i = 0; i < std::size(cases); ++i)
            {
                const auto& c = cases[i];
                EXPECT_EQ(score(c.prospects, c.role), alone[league == 1 ? 1 : 0][i])
                    << "league " << league << " prospects " << c.prospects << " role " << c.role;
                EXPECT_EQ(shortstop->list_level, league);
            }
    }
}
} // namespace player_rankings_test
