#pragma once
// What the tests of a new world set up around it: their own database folders, a saved
// games folder, hooks that record messages, and, as the program has them, the shipped
// text databases and schedules; everything is put back after each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data_io/creation/league_structure.h"
#include "model/database/database.h"
#include "model/players/game_recording_lookup.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "season/engine/draft_season_hooks.h"
#include "season/engine/league_player_values.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace new_world_fixture
{
// A league of one sub-league and one division of `clubs` clubs.
inline LEAGUE_STRUCTURE one_division(int32_t clubs)
{
    LEAGUE_STRUCTURE shape;
    shape.sub_league_count = 1;
    shape.division_count[0] = 1;
    shape.team_count[0][0] = clubs;
    return shape;
}

class NEW_WORLD_TEST : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;
    APP_HOOKS* hooks_before = nullptr;

    void SetUp() override
    {
        hooks_before = install_app_hooks(&hooks);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
    }

    void TearDown() override
    {
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        install_app_hooks(hooks_before);
        reset_random_generator();
    }

    // The shipped text databases (and schedules), copied so that nothing writes into the
    // sources.
    void copy_shipped_data(bool with_schedules = true)
    {
        for (const char* folder : {"database", "schedules"})
            if (with_schedules || std::string(folder) != "schedules")
                std::filesystem::copy(kwel_test::source_folder() + "/data/" + folder, paths.custom + "/" + folder,
                                      std::filesystem::copy_options::recursive);
    }

    // The season work the program's start-up installs for worlds that play on: game
    // recording dates the players' yearly records by their league's season, the end of a
    // draft measures the leagues' value scales and opens a new league's books (without
    // which free agency signs nobody of worth), and loading a game's players measures
    // every league's value scale.
    static void install_start_up_season_work()
    {
        install_game_recording_answers();
        install_draft_season_work(true);
        install_league_player_values(true);
    }
    static void remove_start_up_season_work()
    {
        install_league_player_values(false);
        install_draft_season_work(false);
        reset_game_recording_lookup();
    }

    std::string last_error() const { return hooks.errors.empty() ? "" : hooks.errors.back(); }
};
// A new world played by the day step from a fixed seed, its data versions fresh before
// and after (the played-world tests of the creation folder share it).
class SEEDED_NEW_WORLD_TEST : public NEW_WORLD_TEST
{
  protected:
    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data();
        reset_data_versions();
        seed_random_generator(2008);
    }

    void TearDown() override
    {
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
    }

    void simulate(int32_t days)
    {
        for (int32_t d = 0; d < days; ++d)
            ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
    }
};
} // namespace new_world_fixture
