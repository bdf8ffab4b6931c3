// A computer club whose organisation is short of players before a game signs the free
// agents it needs from its league's pool, and the game is played.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "util/pending_alert.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "sim/engine/game_driver.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
struct SHORT_ROSTER
{
    const char* what;
    int32_t pitchers; // the club keeps this many of its pitchers and hitters
    int32_t hitters;
};

void PrintTo(const SHORT_ROSTER& roster, std::ostream* out)
{
    *out << roster.what;
}

class GameRosterRepair : public ::testing::TestWithParam<SHORT_ROSTER>
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;
    DATABASE* database = nullptr;
    SCHEDULED_GAME* scheduled = nullptr;

    void SetUp() override
    {
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        seed_random_generator(1913);
        database = new DATABASE("repair.lg");
        db = database;
        gm_world::WORLD_SHAPE shape;
        shape.organizations = 2;
        shape.affiliates = 0;
        shape.free_agents = 60;
        gm_world::build(database, shape);
        database->world->game_logs_from = 4; // no logs: nobody reads them here
        database->world->box_scores_from = 4;
        database->get_league(1)->league_state = 2;
        scheduled = new SCHEDULED_GAME();
        scheduled->league_id = 1;
        scheduled->away_team = 1;
        scheduled->home_team = 2;
        const CALENDAR_DATE& today = database->world->date;
        scheduled->day = static_cast<uint8_t>(today.get_day());
        scheduled->month = static_cast<uint8_t>(today.get_month());
        scheduled->year = today.get_year();
        scheduled->time = 1305;
        database->world->add_scheduled_game(scheduled);
    }

    void TearDown() override
    {
        reset_pending_alert();
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }

    // The others leave the game.
    void strip_organization(TEAM* club, int32_t pitchers, int32_t hitters)
    {
        club->build_roster_player_list();
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < club->player_list.count; ++i)
            players.push_back(static_cast<PLAYER*>(club->player_list.items[i]));
        for (PLAYER* player : players)
        {
            int32_t& left = player->position == POSITION_PITCHER ? pitchers : hitters;
            if (left > 0)
            {
                --left;
                continue;
            }
            club->remove_player_from_organization(player, true, false);
            player->retired = 1;
        }
    }

    std::set<int32_t> free_agents() const
    {
        std::set<int32_t> ids;
        for (int32_t i = 0; i < database->players.count; ++i)
            if (const auto* player = static_cast<const PLAYER*>(database->players.items[i]);
                player != nullptr && player->free_agent && !player->retired)
                ids.insert(player->id);
        return ids;
    }
};

TEST_P(GameRosterRepair, AShortComputerClubSignsFreeAgentsBeforeItsGame)
{
    const SHORT_ROSTER& c = GetParam();
    TEAM* club = database->get_team(1);
    strip_organization(club, c.pitchers, c.hitters);
    const std::set<int32_t> before = free_agents();
    play_scheduled_game(scheduled);
    EXPECT_EQ(scheduled->played, 1) << get_pending_alert().text.c_str();
    int32_t signed_players = 0;
    int32_t pitchers = 0;
    club->build_roster_player_list();
    for (int32_t i = 0; i < club->player_list.count; ++i)
    {
        const PLAYER* player = static_cast<const PLAYER*>(club->player_list.items[i]);
        signed_players += before.count(player->id) != 0 ? 1 : 0;
        pitchers += player->position == POSITION_PITCHER ? 1 : 0;
    }
    EXPECT_GT(signed_players, 0);
    EXPECT_GT(pitchers, c.pitchers);
    EXPECT_GT(club->count_active_roster(), 8);
}

INSTANTIATE_TEST_SUITE_P(ShortRosters, GameRosterRepair,
                         ::testing::Values(SHORT_ROSTER{"two pitchers left", 2, 20},
                                           SHORT_ROSTER{"eight players left", 2, 6}));
} // namespace
