/*
 * Puts inconsistent teams, leagues, nations and players into a database in memory, runs
 * check_database and looks at what it corrected and what it left alone. SetUp supplies a world and
 * ten players that need no correction, and each test then spoils only what it is about. Work that
 * check_database hands to the persistence hooks is recorded and not carried out, so the tests see
 * for whom it was asked. No game is saved or loaded here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/players/player.h"
#include "model/world/sub_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace database_check_test
{
// Notes the ids and changes nothing: no all-star team, popularity value or pool player comes into
// being, so whatever led to a call is still there on a later check.
class RECORDING_CHECK_HOOKS : public DATABASE_PERSISTENCE_HOOKS
{
  public:
    std::vector<int32_t> allstar_leagues;
    std::vector<int32_t> popularity_players;
    std::vector<int32_t> generated_for_nations;
    void create_allstar_teams(DATABASE*, LEAGUE* league) override { allstar_leagues.push_back(league->league_id); }
    void update_popularity(DATABASE*, PLAYER* player) override { popularity_players.push_back(player->id); }
    void add_generated_pool_player(DATABASE*, NATION* nation) override
    {
        generated_for_nations.push_back(nation->nation_id);
    }
};

class DatabaseCheckTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"check.lg"};
    RECORDING_CHECK_HOOKS hooks;

    void SetUp() override
    {
        database.world = new WORLD();
        install_database_persistence_hooks(&hooks);
        for (int32_t i = 0; i < 10; ++i)
        {
            // A popularity of 0 would trigger a recomputation, and a player who is not hidden
            // would be dropped from a nation's pool; 1 in both keeps the players out of the way.
            // The tests count on ids 1 to 10, with 11 belonging to nobody.
            PLAYER* player = new PLAYER();
            player->local_pop = 1;
            player->hidden = 1;
            database.add_player(player);
        }
    }
    void TearDown() override
    {
        // The installed pointer refers to a member of this fixture, so it is taken out before the
        // fixture is destroyed.
        install_database_persistence_hooks(nullptr);
        database_test_paths::remove_database_test_paths();
    }

    TEAM* add_team(bool human, int32_t league_id = 0)
    {
        TEAM* team = new TEAM("Team", "TM", "Nick");
        team->human_team = human ? 1 : 0;
        team->league_id = league_id;
        database.add_team(team, false);
        return team;
    }
    static bool lists(const TEAM* team, int32_t id)
    {
        return std::count(std::begin(team->roster), std::end(team->roster), id) > 0;
    }
    // Gives the number of entries, for tests where a player listed twice must be told from one
    // listed once.
    static int32_t listed(const TEAM* team, int32_t id)
    {
        return static_cast<int32_t>(std::count(std::begin(team->roster), std::end(team->roster), id));
    }
};

TEST_F(DatabaseCheckTest, PlayerOfTwoOrganisationsStaysWithTheRightOne)
{
    // Which team (0-based, in the order of the teams array) keeps a player listed by
    // all of them: a human-run team against one that is not, else the later one.
    const struct
    {
        // Take {true, false, true}: the first team outranks the second by being human-run, and the
        // third, its equal, wins by coming later, so the keeper is 2.
        std::vector<bool> human;
        int32_t keeper;
    } cases[] = {
        {{false, false}, 1}, {{true, false}, 0}, {{false, true}, 1},
        {{true, true}, 1},   {{false, true, false}, 1}, {{true, false, true}, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.keeper);
        // Teams of the case before would compete for player 4 as well, so each case starts without
        // teams.
        database.free_teams();
        std::vector<TEAM*> teams;
        database.get_player(4)->team_id = 0;
        for (bool human : c.human)
        {
            teams.push_back(add_team(human));
            // The size already counts the team just added, so the teams get players 7, 8 and 9,
            // who must stay where they are.
            teams.back()->roster[0] = 6 + static_cast<int32_t>(teams.size()); // a player of his own
            teams.back()->roster[1] = 4;
        }
        database.check_database();
        for (size_t i = 0; i < teams.size(); ++i)
        {
            // Compares two truth values, so it checks both that the keeper still lists the player
            // and that the other teams do not.
            EXPECT_EQ(lists(teams[i], 4), static_cast<int32_t>(i) == c.keeper) << i;
            EXPECT_TRUE(lists(teams[i], 7 + static_cast<int32_t>(i))) << i;
        }
        EXPECT_EQ(database.get_player(4)->team_id, teams[c.keeper]->team_id);
    }
}

TEST_F(DatabaseCheckTest, AllStarAndDeletedTeamsNeitherGainNorLose)
{
    TEAM* allstar = add_team(true);
    allstar->allstar_team = 1;
    TEAM* deleted = add_team(true);
    deleted->deleted = 1;
    TEAM* regular = add_team(false);
    for (TEAM* team : {allstar, deleted, regular})
        team->roster[0] = 3;
    // Three rosters list player 3, but only the regular team counts as a claim, so there is no
    // conflict to settle.
    database.check_database();
    EXPECT_TRUE(lists(allstar, 3));
    EXPECT_TRUE(lists(deleted, 3));
    EXPECT_TRUE(lists(regular, 3));
    EXPECT_EQ(database.get_player(3)->team_id, 0); // nobody had to be given him
}

TEST_F(DatabaseCheckTest, RostersKeepEachPlayerOnceAndOnlyPlayersWhoExist)
{
    TEAM* team = add_team(false);
    TEAM* deleted_team = add_team(false);
    deleted_team->deleted = 1;
    // Player 2 is listed three times, 11 does not exist and 5 is deleted below, so only one 2 and
    // the 6 may remain.
    const int32_t roster[] = {2, 11, 2, 5, 2, 6};
    std::copy(std::begin(roster), std::end(roster), team->roster);
    // A deleted team is left out of disputes over a player, but an id that belongs to nobody is
    // removed from its roster all the same.
    deleted_team->roster[0] = 500;
    database.get_player(5)->set_deleted(true);
    database.check_database();
    EXPECT_EQ(listed(team, 2), 1);
    EXPECT_EQ(listed(team, 11), 0);
    EXPECT_EQ(listed(team, 5), 0);
    EXPECT_EQ(listed(team, 6), 1);
    EXPECT_EQ(listed(deleted_team, 500), 0);
}

TEST_F(DatabaseCheckTest, LeagueLinksAndScoutingBudgets)
{
    LEAGUE* single = new LEAGUE();
    single->league_id = 100;
    single->sub_leagues.add(new SUB_LEAGUE());
    LEAGUE* split = new LEAGUE();
    split->league_id = 101;
    split->sub_leagues.add(new SUB_LEAGUE());
    split->sub_leagues.add(new SUB_LEAGUE());
    LEAGUE* deleted = new LEAGUE();
    deleted->league_id = 102;
    deleted->deleted = true;
    for (LEAGUE* league : {single, split, deleted})
        database.world->leagues.add(league);
    TEAM* a = add_team(false, 100);
    // League 100 has a single sub-league, so 2 is out of range and goes back to 0. In league 101,
    // which has two, the index 1 is valid and stays.
    a->sub_league_id = 2;
    a->finances.scouting_budget = 500;
    TEAM* b = add_team(false, 101);
    b->sub_league_id = 1;
    // The split league has its all-star pair; the single one only half of it.
    split->allstar_team_id0 = 1;
    split->allstar_team_id1 = 2;
    // Half a pair counts as missing, so league 100 is passed to the hook. League 102 has no
    // all-star teams either, but it is deleted and must not appear.
    single->allstar_team_id0 = 1;

    database.world->complete_scouting_system = 1;
    database.check_database();
    EXPECT_EQ(a->sub_league_id, 0);
    EXPECT_EQ(b->sub_league_id, 1);
    EXPECT_EQ(a->finances.scouting_budget, 500);
    EXPECT_EQ(hooks.allstar_leagues, std::vector<int32_t>{100});

    // The budget survives only while the scouting system is on; with it off, the same check sets
    // the 500 to 0.
    database.world->complete_scouting_system = 0;
    database.check_database();
    EXPECT_EQ(a->finances.scouting_budget, 0);
}

TEST_F(DatabaseCheckTest, PoolsKeepOnlyHiddenPlayersAndPopularityIsComputed)
{
    database.get_player(3)->hidden = 0;
    database.get_player(8)->local_pop = 0;
    // A retired "Unknown" keeps his popularity: recomputed from his retired state at
    // each opening, a reopened game would differ from the one saved.
    database.get_player(5)->local_pop = 0;
    database.get_player(5)->retired = 1;
    NATION* first = new NATION();
    first->nation_id = 1;
    NATION* second = new NATION();
    second->nation_id = 2;
    // Player 3 is in this pool twice and in the other one too, and all three entries must go,
    // since he is no longer hidden.
    for (int32_t id : {1, 3, 2, 3})
        first->player_pool.add(new int32_t(id));
    for (int32_t id : {3, 4})
        second->player_pool.add(new int32_t(id));
    database.world->nations.add(first);
    database.world->nations.add(second);
    database.check_database();
    // The pool keeps untyped pointers, so the cast here must match the int32_t objects added
    // above.
    auto pool = [](const NATION* nation) {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < nation->player_pool.count; ++i)
            ids.push_back(*static_cast<int32_t*>(nation->player_pool.items[i]));
        return ids;
    };
    EXPECT_EQ(pool(first), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(pool(second), (std::vector<int32_t>{4}));
    // One call for each nation, although the first pool lost two entries and the second only one.
    EXPECT_EQ(hooks.generated_for_nations, (std::vector<int32_t>{1, 2}));
    // Only player 8 is left: 5 also has a popularity of 0 but is retired, and the others kept the
    // 1 from SetUp.
    EXPECT_EQ(hooks.popularity_players, std::vector<int32_t>{8});
}
} // namespace database_check_test
