// A club's rank among its league's clubs by a strength score: equal scores share the
// rank of the first of them, and only the clubs after the first of a tie are flagged.
#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_ranking_hooks.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
// Players score their overall value, as the report's ranking does for established ones.
class VALUE_RANKING final : public TEAM_RANKING_HOOKS
{
  public:
    void score_top_player_list(PTRARRAY& list, int32_t, int32_t) override
    {
        for (int32_t i = 0; i < list.count; ++i)
            static_cast<PLAYER*>(list.items[i])->list_score =
                static_cast<PLAYER*>(list.items[i])->values.overall_value;
    }
};

class LeagueStrengthRank : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    DATABASE* database = nullptr;
    VALUE_RANKING ranking;

    void SetUp() override
    {
        install_team_ranking_hooks(&ranking);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        seed_random_generator(19);
        database = new DATABASE("ranks.lg");
        db = database;
        gm_world::WORLD_SHAPE shape;
        shape.organizations = 4;
        shape.affiliates = 0;
        shape.free_agents = 0;
        gm_world::build(database, shape);
        // The league's clubs are those its structure holds.
        gm_world::add_one_division_per_sub_league(database, database->get_league(1));
    }
    void TearDown() override
    {
        install_team_ranking_hooks(nullptr);
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }

    // Every player of the club is worth the value and on its active roster, so its best
    // catcher scores it.
    void set_club_value(int32_t team_id, double value)
    {
        TEAM* team = database->get_team(team_id);
        for (size_t i = 0; i < sizeof team->roster / sizeof team->roster[0]; ++i)
            team->active_roster[i] = team->roster[i];
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(database->players.items[i]);
                player && player->team_id == team_id)
                player->values.overall_value = value;
    }
};

TEST_F(LeagueStrengthRank, TiesShareTheirRankAndOnlyTheFollowersAreFlagged)
{
    LEAGUE* league = database->get_league(1);
    league->league_state = 2;
    constexpr int32_t CATCHERS = 2;
    const double values[] = {10.0, 8.0, 8.0, 3.0};
    for (int32_t t = 1; t <= 4; ++t)
        set_club_value(t, values[t - 1]);
    ASSERT_DOUBLE_EQ(database->get_team(2)->get_strength_score(0, CATCHERS), 8.0);
    // The tie's first club in the league's own order keeps the flag clear.
    PTRARRAY order(4);
    league->get_teams(&order);
    int32_t first_of_tie = 0;
    for (int32_t i = 0; i < order.count && first_of_tie == 0; ++i)
        if (const auto* team = static_cast<const TEAM*>(order.items[i]);
            team->team_id == 2 || team->team_id == 3)
            first_of_tie = team->team_id;
    const struct
    {
        int32_t team_id, rank;
        bool tied;
    } cases[] = {
        {1, 1, false}, {2, 2, first_of_tie != 2}, {3, 2, first_of_tie != 3}, {4, 4, false}, {99, 0, false}};
    for (const auto& c : cases)
    {
        bool tied = !c.tied;
        EXPECT_EQ(league->get_team_strength_rank(c.team_id, 0, CATCHERS, &tied), c.rank) << c.team_id;
        EXPECT_EQ(tied, c.tied) << c.team_id;
    }
}
} // namespace
