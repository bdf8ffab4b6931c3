// A computer club whose organisation is short of players before a game signs the free
// agents it needs from its league's pool, and the game is played.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "util/pending_alert.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "sim/engine/game.h"
#include "sim/engine/game_driver.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
// Strips a computer club of most of its players, lets the roster check before a game mend it, and
// inspects the result. Each parameter says how many pitchers and hitters stay. One test plays the
// game through the driver and counts the signings. Another stops after prepare_game and compares
// each man with what a second game, built over the mended roster, gives him. A third covers the
// opposite case, a club over its limit that has to drop men. The fixture builds a two-club world
// with a pool of free agents and a game for today.
struct SHORT_ROSTER
{
    const char* what;
    int32_t pitchers; // the club keeps this many of its pitchers and hitters
    int32_t hitters;
};

// The test framework finds this function by argument type and uses it to show a parameter by its
// description.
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
        // The path must be registered before the database is created, and it points at a folder
        // made for this test.
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        // A fixed seed gives the same world and the same signings on each run.
        seed_random_generator(1913);
        database = new DATABASE("repair.lg");
        db = database;
        gm_world::WORLD_SHAPE shape;
        // Two clubs without affiliates: a stripped club has no farm players to call up and must
        // turn to the pool.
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
        // The game is set for the world's current date, so that it is due when it is played.
        const CALENDAR_DATE& today = database->world->date;
        scheduled->day = static_cast<uint8_t>(today.get_day());
        scheduled->month = static_cast<uint8_t>(today.get_month());
        scheduled->year = today.get_year();
        scheduled->time = 1305;
        database->world->add_scheduled_game(scheduled);
    }

    // The databases go before the path variable they were set up with, and the generator is
    // released last.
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
        // Keeps the first men found of each kind, up to the two counts, which are used up as the
        // loop runs. With 2 and 6, the first two pitchers and the first six hitters stay.
        club->build_roster_player_list();
        // Copied first, because removing a man from the organisation can change the list being
        // walked.
        std::vector<PLAYER*> players;
        for (int32_t i = 0; i < club->player_list.count; ++i)
            players.push_back(static_cast<PLAYER*>(club->player_list.items[i]));
        for (PLAYER* player : players)
        {
            // A reference, so that the decrement below lowers the pitchers' or the hitters' count
            // itself.
            int32_t& left = player->position == POSITION_PITCHER ? pitchers : hitters;
            if (left > 0)
            {
                --left;
                continue;
            }
            club->remove_player_from_organization(player, true, false);
            // Retirement keeps the removed men out of the pool. Otherwise the club could sign its
            // own players back.
            player->retired = 1;
        }
    }

    // Ids of the men who can be signed now. Empty slots in the player list are skipped, and so are
    // the retired.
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
    // The pool is noted after the stripping and before the game, so a man of the club found in it
    // later must have been signed in between.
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
    // More than eight means at least nine, enough to fill a line-up.
    EXPECT_GT(club->count_active_roster(), 8);
}

// What a game's set-up gives a man on the active list.
struct PREPARED
{
    double readiness = 0.0;
    uint8_t tired = 0;
    int16_t pitch_limit = 0;
    std::vector<int16_t> fielding;
    uint8_t season_home_runs = 0;
    int32_t season_hr = 0, season_ab = 0, season_pitching_k = 0, season_ip = 0;

    static PREPARED of(GAME& game, PLAYER* player)
    {
        // Has to come first: the season figures copied below are read from the working totals this
        // call makes ready.
        game.season_totals_ready(player);
        PREPARED p;
        p.readiness = player->game.game_readiness;
        p.tired = player->game.game_tired;
        p.pitch_limit = player->game.game_pitch_limit;
        const int16_t* rating = player->game.game_fielding_rating;
        const int16_t* unscaled = player->game.game_fielding_rating_unscaled;
        // The nine scaled ratings are followed by the nine unscaled ones, so one comparison of 18
        // values covers both.
        p.fielding.assign(rating, rating + 9);
        p.fielding.insert(p.fielding.end(), unscaled, unscaled + 9);
        p.season_home_runs = player->game.game_season_home_runs;
        p.season_hr = player->batting_stats.hr;
        p.season_ab = player->batting_stats.ab;
        p.season_pitching_k = player->pitching_stats.k;
        p.season_ip = player->pitching_stats.ip;
        return p;
    }
};

// The men the check signs before the game are prepared as every man already on the list
// is: each holds what a game built afresh over the mended roster gives him, and he has
// one more game on the active roster, as the others have.
TEST_P(GameRosterRepair, TheMenTheCheckAddsArePreparedAsTheOthersAre)
{
    const SHORT_ROSTER& c = GetParam();
    TEAM* club = database->get_team(1);
    strip_organization(club, c.pitchers, c.hitters);
    // Records who was active before the check ran. Whoever is on the list later and not in this
    // set was added by it.
    club->build_active_roster_player_list();
    std::set<const PLAYER*> on_the_list;
    for (int32_t i = 0; i < club->player_list.count; ++i)
        on_the_list.insert(static_cast<const PLAYER*>(club->player_list.items[i]));
    // Working totals left from elsewhere: the set-up totals the season in this league.
    std::map<int32_t, int32_t> games_before;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(database->players.items[i]); player != nullptr)
        {
            // Taken for the whole database, since it is not known yet which free agents will be
            // signed.
            games_before[player->id] = player->games_on_active_roster;
            if (player->free_agent)
            {
                // Deliberately wrong totals. If the set-up forgot to work out a signed man's
                // season, the 99 would show up in the comparison below.
                player->batting_stats.hr = 99;
                player->pitching_stats.k = 99;
            }
        }

    GAME_OPTIONS options;
    options.auto_play = 1;
    // Both games start from the same seed, so that random draws in the set-up do not by themselves
    // make the two differ.
    seed_random_generator(77);
    auto mended = std::make_unique<GAME>(scheduled, &options);
    ASSERT_TRUE(mended->prepare_game()) << get_pending_alert().text.c_str();
    std::map<PLAYER*, PREPARED> found;
    int32_t added = 0;
    for (int32_t i = 0; i < club->player_list.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(club->player_list.items[i]);
        added += on_the_list.count(player) == 0 ? 1 : 0;
        found[player] = PREPARED::of(*mended, player);
        // One game more than before, for the men already listed and the new ones alike. Neither
        // zero nor two will do.
        EXPECT_EQ(player->games_on_active_roster, games_before[player->id] + 1) << player->id;
    }
    // Without a signing the comparison would say nothing about added men.
    ASSERT_GT(added, 0);
    // The starters' limits are their own.
    const int32_t starters[2] = {club->game_starting_pitcher_id, database->get_team(2)->game_starting_pitcher_id};
    // The first game is gone before the second is built over the same clubs and players.
    mended.reset();

    seed_random_generator(77);
    GAME afresh(scheduled, &options);
    // The second set-up must find the mended roster complete, with nobody more to sign or drop.
    ASSERT_EQ(club->player_list.count, static_cast<int32_t>(found.size()));
    for (auto& [player, was] : found)
    {
        PREPARED expected = PREPARED::of(afresh, player);
        const bool added_man = on_the_list.count(player) == 0;
        SCOPED_TRACE(std::string(added_man ? "added" : "on the list") + " player " + std::to_string(player->id));
        EXPECT_EQ(was.readiness, expected.readiness);
        EXPECT_EQ(was.tired, expected.tired);
        // The pitch limits of the two starting pitchers are left out of the comparison; the
        // remaining fields are still checked for them.
        if (std::find(std::begin(starters), std::end(starters), player->id) == std::end(starters))
        {
            EXPECT_EQ(was.pitch_limit, expected.pitch_limit);
        }
        EXPECT_EQ(was.fielding, expected.fielding);
        EXPECT_EQ(was.season_home_runs, expected.season_home_runs);
        EXPECT_EQ(was.season_hr, expected.season_hr);
        EXPECT_EQ(was.season_ab, expected.season_ab);
        EXPECT_EQ(was.season_pitching_k, expected.season_pitching_k);
        EXPECT_EQ(was.season_ip, expected.season_ip);
    }
}

// A club over its active-roster limit: the check takes men off the list the set-up had
// counted a game on the active roster for.
using GameRosterTrim = GameRosterRepair;

// The alias gives this test a suite name of its own, apart from the parameterised ones. It must
// not call GetParam, since it is run without a parameter.
TEST_F(GameRosterTrim, TheMenTheCheckTakesOffTheListHaveNoGameOnTheActiveRoster)
{
    TEAM* club = database->get_team(1);
    // Lowering the limit to 20 after the world is built leaves the club with too many active men.
    database->get_league(1)->rules_active_roster_limit = 20;
    club->build_active_roster_player_list();
    std::vector<PLAYER*> listed;
    for (int32_t i = 0; i < club->player_list.count; ++i)
        listed.push_back(static_cast<PLAYER*>(club->player_list.items[i]));
    std::map<const PLAYER*, int32_t> games_before;
    for (const PLAYER* player : listed)
        games_before[player] = player->games_on_active_roster;
    GAME_OPTIONS options;
    options.auto_play = 1;
    GAME game(scheduled, &options);
    ASSERT_TRUE(game.prepare_game()) << get_pending_alert().text.c_str();
    // Makes sure somebody was really taken off, or the second half of the rule below would go
    // untested.
    ASSERT_LT(club->player_list.count, static_cast<int32_t>(listed.size()));
    for (const PLAYER* player : listed)
    {
        // A man who stays has one game more than before. For one who was dropped, the game counted
        // in the set-up has to be taken back, so his total is unchanged.
        const bool kept = club->is_on_active_roster(player->id);
        EXPECT_EQ(player->games_on_active_roster, games_before[player] + (kept ? 1 : 0))
            << player->id << (kept ? " kept" : " taken off");
    }
}

// The first row is short of pitchers only, with 22 men left. The second leaves eight men in all,
// too few for a line-up.
INSTANTIATE_TEST_SUITE_P(ShortRosters, GameRosterRepair,
                         ::testing::Values(SHORT_ROSTER{"two pitchers left", 2, 20},
                                           SHORT_ROSTER{"eight players left", 2, 6}));
} // namespace
