// A league plays a generated season day by day with every daily routine there is: games
// are played on their dates, the records add up, the rosters stay legal, the day step
// logs the date it simulated, and a game saved mid-season reopens into the same bytes
// and plays on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "platform/data_file.h"
#include "season/engine/schedule_generator2.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/model/teams/gm_world.h"
#include "util/file_operations.h"
#include "util/random_numbers.h"

namespace
{
// Eight clubs at 40 games each, halved because two clubs share a game, make the 160 games the test
// counts before it starts.
constexpr int32_t GAMES_PER_TEAM = 40;

// SetUp builds a league in memory, schedules it, saves it and loads it back, so a test starts from
// a loaded game. Each reopen puts a new object in `database`, so leagues, teams and players
// fetched before a reopen must be fetched again after it.
class HeadlessSeason : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;
    // What was installed before the test goes back in TearDown, because `hooks` is a member and
    // dies with the fixture.
    APP_HOOKS* hooks_before = nullptr;
    DATABASE* database = nullptr;

    void SetUp() override
    {
        hooks_before = install_app_hooks(&hooks);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        FOLDER custom = database_test_paths::folder_at_path(paths.custom);
        custom.enter("database", true);
        reset_data_versions();
        // Seeded before the world is built and the schedule generated, so that both start from the
        // same random state in each run.
        seed_random_generator(1907);
        database = new DATABASE("season.lg");
        db = database;
        gm_world::WORLD_SHAPE shape;
        shape.organizations = 8;
        // Without affiliates the eight organizations are the only clubs, which the expected total
        // of 160 games rests on.
        shape.affiliates = 0;
        shape.free_agents = 30;
        gm_world::build(database, shape);
        LEAGUE* league = database->get_league(1);
        league->allstar_game = false;
        gm_world::add_one_division_per_sub_league(database, league);
        database->world->auto_save = 0;
        database->game_loaded = 1;
        database->create_folder_tree();
        SCHEDULE_GENERATOR2 generator(1, GAMES_PER_TEAM, league->start_date, 3, true, false, 0);
        ASSERT_TRUE(generator.generate_schedule());
        // A world built in memory settles with its first load (values that loading
        // derives or fills in), as every game the user plays was loaded.
        ASSERT_TRUE(database->save_database(false));
        ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    }

    // The databases go first, while the save path they were opened under is still registered; the
    // recording hooks stay installed until the cleanup that might still report to them is done.
    void TearDown() override
    {
        reset_databases();
        reset_data_versions();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        install_app_hooks(hooks_before);
        reset_random_generator();
    }

    // Drops the database in memory and reads the game back from its folder, so anything not saved
    // before the call is lost. The global `db` is moved to the new object before loading starts,
    // since model code reaches the database through it.
    bool reopen()
    {
        reset_databases();
        database = new DATABASE("season.lg");
        db = database;
        return database->open_database();
    }

    // Reads the .dat files lying directly in the game's folder, keyed by name because a directory
    // is listed in no fixed order. The save time is cut out, as two saves of the same state would
    // differ by it.
    std::map<std::string, database_game_fixture::Bytes> saved_files() const
    {
        std::map<std::string, database_game_fixture::Bytes> files;
        for (const auto& entry : std::filesystem::directory_iterator(saved_games + "/season.lg"))
            if (entry.is_regular_file() && entry.path().extension() == ".dat")
                files[entry.path().filename().string()] = database_game_fixture::without_save_time(
                    database_game_fixture::read_bytes(entry.path().string()), entry.path().filename().string());
        return files;
    }

    // Counts games of type 0 that are neither played nor deleted; empty slots in the list are
    // passed over. The season loop ends when this reaches zero.
    int32_t unplayed_games() const
    {
        int32_t open = 0;
        const PTRARRAY& games = database->world->scheduled_games;
        for (int32_t i = 0; i < games.count; ++i)
            if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
                game != nullptr && !game->deleted && !game->played && game->game_type == 0)
                ++open;
        return open;
    }

    // When the log cannot be opened, the date comes back just as it was constructed.
    CALENDAR_DATE logged_date() const
    {
        CALENDAR_DATE date;
        DATA_FILE* file = open_data_file_savely(*database->game_folder, "last_date_simulated.log", SAVELY_READ, true);
        if (file != nullptr)
        {
            date.get_from_data_device(file);
            close_data_file(file);
        }
        return date;
    }

    // Simulates one day and checks what must hold after any day.
    void simulate_and_check()
    {
        // Copied before the step, because simulating moves the world's date on; the log has to
        // name the day that was played, not the one reached.
        const CALENDAR_DATE before = database->world->date;
        ASSERT_TRUE(database->world->simulate_day(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        const CALENDAR_DATE logged = logged_date();
        EXPECT_EQ(logged.get_day(), before.get_day());
        EXPECT_EQ(logged.get_month(), before.get_month());
        const PTRARRAY& games = database->world->scheduled_games;
        const CALENDAR_DATE now = database->world->date;
        // Made from day, month and year alone. A game dated today may still be open, and only
        // earlier ones must have been played.
        CALENDAR_DATE today;
        today.set_date(now.get_day(), now.get_month(), now.get_year());
        // Every game gives one club a win and another a loss, so the league's two sums agree after
        // any day, however many games were played.
        int32_t wins = 0, losses = 0;
        for (int32_t i = 0; i < games.count; ++i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            if (game == nullptr || game->deleted || game->game_type != 0)
                continue;
            if (game->get_date().is_before(today))
            {
                EXPECT_TRUE(game->played) << "a past game was left unplayed";
            }
        }
        const LEAGUE* league = database->get_league(1);
        // The active roster's legal size for the league's state: spring training camps
        // take twice the season's, expanded rosters the expanded limit.
        int32_t limit = league->rosters_expanded ? league->rules_expanded_roster_limit : league->rules_active_roster_limit;
        if (league->league_state == 1)
            limit *= 2;
        for (int32_t t = 1; t <= database->teams.count; ++t)
        {
            const TEAM* team = database->get_team(t);
            if (team == nullptr || team->league_id != 1)
                continue;
            wins += team->record.w;
            losses += team->record.l;
            EXPECT_LE(team->count_active_roster(), limit) << team->name.c_str();
            for (const int32_t id : team->active_roster)
            {
                // A zero is an empty roster slot, not a player.
                if (id == 0)
                    continue;
                const PLAYER* player = database->get_player(id);
                ASSERT_NE(player, nullptr);
                // Membership has to agree from both sides: the club lists the player, and the
                // player names the club.
                EXPECT_EQ(player->team_id, team->team_id);
            }
        }
        EXPECT_EQ(wins, losses);
    }
};

TEST_F(HeadlessSeason, AGeneratedSeasonIsPlayedDayByDayAndSurvivesASaveMidway)
{
    const int32_t total = unplayed_games();
    ASSERT_EQ(total, 8 * GAMES_PER_TEAM / 2);
    bool saved_midway = false;
    // The cap of 120 days ends the loop when games stay open, so the last check fails instead of
    // the test running on without end.
    for (int32_t day = 0; day < 120 && unplayed_games() > 0; ++day)
    {
        simulate_and_check();
        // A failed ASSERT inside the helper returns only from the helper, so the test has to look
        // for it and stop itself.
        if (HasFatalFailure())
            return;
        // With 160 games, this falls after the first day that leaves 80 or fewer open, and only
        // once.
        if (!saved_midway && unplayed_games() <= total / 2)
        {
            saved_midway = true;
            ASSERT_TRUE(database->save_database(false));
            ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
            // These are still the bytes written before the reopen; the save that follows writes
            // the loaded game over them, so a value that loading changes shows up as a difference.
            const auto first = saved_files();
            ASSERT_TRUE(database->save_database(false));
            const auto second = saved_files();
            ASSERT_EQ(first.size(), second.size());
            for (const auto& [name, bytes] : first)
                EXPECT_TRUE(bytes == second.at(name)) << name << " changed after reopening";
        }
    }
    // Without this, a run that never reached the halfway save would pass without having tested it.
    EXPECT_TRUE(saved_midway);
    EXPECT_EQ(unplayed_games(), 0);
}
} // namespace
