// The generated prospects of a first-year draft: how many a league makes, with and
// without a feeding league, and what they look like.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace league_draft_pool_test
{
class LeagueDraftPoolTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    RECORDING_HOOKS hooks;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;

    void SetUp() override
    {
        seed_random_generator(11);
        database = new DATABASE("pool.lg");
        db = database;
        database->world = new WORLD();
        database->world->date.set_date_and_time(1, 5, 2010, 12, 0, 0);
        league = add_league(1);
        league->draft_date.set_date_and_time(5, 6, 2010, 0, 0, 0);
        league->draft.league_id = 1;
    }

    void TearDown() override
    {
        reset_random_generator();
        reset_databases();
        database_test_paths::remove_database_test_paths();
    }

    LEAGUE* add_league(int32_t id)
    {
        LEAGUE* created = new LEAGUE();
        created->league_id = id;
        created->league_level = 1;
        created->season_year = 2010;
        database->world->leagues.add(created);
        return created;
    }

    void add_teams(int32_t count)
    {
        SUB_LEAGUE* sub_league = new SUB_LEAGUE();
        DIVISION* division = new DIVISION();
        for (int32_t i = 0; i < count; ++i)
        {
            TEAM* team = new TEAM("Club", "CLB", "Clubs");
            division->add_team_id(database->add_team(team, false));
            team->league_id = league->league_id;
        }
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
    }

    void add_pool_players(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i)
        {
            PLAYER* player = new PLAYER();
            database->add_player(player);
            player->position = 4;
            player->age = 21;
            player->draft_eligible = 1;
            player->draft_league_id = league->league_id;
        }
    }
};

TEST_F(LeagueDraftPoolTest, FictionalLeagueMakesItsRoundsOfProspectsForEveryTeam)
{
    add_teams(4);
    league->rules_draft_pool_rounds = 3;
    league->create_draft_pool();
    ASSERT_EQ(database->players.count, 16);
    EXPECT_EQ(hooks.progress_steps, 4); // one a team
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        const PLAYER* player = static_cast<const PLAYER*>(database->players.items[i]);
        EXPECT_EQ(player->draft_eligible, 1);
        EXPECT_EQ(player->draft_league_id, league->league_id);
        EXPECT_EQ(player->free_agent, 1);
        EXPECT_GE(player->age, 17);
        EXPECT_LE(player->age, 25);
        // Set now, not first by the next load (a reopened game would differ).
        EXPECT_NE(player->expectation, 0);
    }
    league->draft.build_pool();
    EXPECT_EQ(league->draft.pool.count, 16);

    // The pool is not looked at: a second call adds as many again.
    league->create_draft_pool();
    EXPECT_EQ(database->players.count, 32);
}

// A made-up class holds a round more than the league's pool rounds, so that the draft
// leaves a round of prospects to the free-agent market: with the pool rounds alone (the
// draft's rounds and one) a world's free agents ran out faster than the releases made
// new ones. A league set to no pool still makes nobody.
TEST_F(LeagueDraftPoolTest, AMadeUpClassHoldsARoundMoreThanThePoolRounds)
{
    struct CASE
    {
        int32_t teams;
        uint8_t pool_rounds;
        int32_t made;
    };
    const CASE cases[] = {{4, 3, 16}, {3, 0, 0}, {2, 1, 4}, {5, 6, 35}, {1, 26, 27}};
    int32_t id = 10;
    for (const CASE& c : cases)
    {
        // A league of its own for each case: the pool counts only its own prospects.
        league = add_league(++id);
        league->draft.league_id = id;
        league->draft_date.set_date_and_time(5, 6, 2010, 0, 0, 0);
        add_teams(c.teams);
        league->rules_draft_pool_rounds = c.pool_rounds;
        const int32_t before = database->players.count;
        league->create_draft_pool();
        EXPECT_EQ(database->players.count - before, c.made)
            << c.teams << " clubs, " << int{c.pool_rounds} << " rounds";
        league->draft.build_pool();
        EXPECT_EQ(league->draft.pool.count, c.made)
            << c.teams << " clubs, " << int{c.pool_rounds} << " rounds";
    }
}

TEST_F(LeagueDraftPoolTest, ZeroRoundsStillStepThroughTheTeams)
{
    add_teams(3);
    league->rules_draft_pool_rounds = 0;
    league->create_draft_pool();
    EXPECT_EQ(database->players.count, 0);
    EXPECT_EQ(hooks.progress_steps, 3);
}

TEST_F(LeagueDraftPoolTest, FeedingLeagueFillsOrTopsUpThePool)
{
    add_teams(8);
    LEAGUE* college = add_league(2);
    college->feeder_league_id = 1;
    league->rules_draft_pool_rounds = 5;
    struct CASE
    {
        int32_t mode;
        int32_t in_pool;
        int32_t made;
        int32_t steps;
    };
    // 8 teams x 5 rounds = 40 wanted.
    const CASE cases[] = {{0, 0, 0, 0}, {1, 33, 7, 2}, {1, 40, 0, 0}, {1, 45, 0, 0}, {1, 0, 40, 8}};
    for (const CASE& c : cases)
    {
        for (int32_t i = 0; i < database->players.count; ++i)
            static_cast<PLAYER*>(database->players.items[i])->set_deleted(true);
        add_pool_players(c.in_pool);
        hooks.progress_steps = 0;
        league->rules_draft_feeding_mode = static_cast<uint8_t>(c.mode);
        league->create_draft_pool();
        int32_t live = 0;
        for (int32_t i = 0; i < database->players.count; ++i)
            live += static_cast<PLAYER*>(database->players.items[i])->is_deleted() ? 0 : 1;
        EXPECT_EQ(live - c.in_pool, c.made) << c.mode << " " << c.in_pool;
        EXPECT_EQ(hooks.progress_steps, c.steps) << c.mode << " " << c.in_pool;
    }
}
} // namespace league_draft_pool_test
