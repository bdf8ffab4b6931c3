// Start-up puts the monthly and yearly SQL dumps into the day step, with the dump
// options of the settings; closing the services takes them out again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/framework/app_framework.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "season/engine/world_day_step.h"
#include "tests/common/test_files.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace app_automatic_dumps_test
{
// Runs the day step's dump routine three times on a one-league game: before the services are
// installed, while they are in, and after they are taken out. The folders under the game's dump
// folder show whether a run wrote anything. The global db points at the test's game meanwhile and
// is put back at the end.
TEST(AppAutomaticDumps, StartUpPutsTheDumpsIntoTheDayStep)
{
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    const std::string saved = kwel_test::make_temp_folder("saved");
    set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved));
    DATABASE* before = db;
    auto* game = new DATABASE("dumps.lg");
    db = game;
    game->world = new WORLD();
    auto* league = new LEAGUE();
    league->league_id = 1;
    game->world->leagues.add(league);
    ASSERT_TRUE(game->create_folder_tree());
    game->game_loaded = 1;
    game->world->monthly_dump_csv = 1;
    const std::string dump = std::string(game->game_folder->get_path()) + "/dump";
    // Counts the entries of one dump folder; -1 stands for a folder that does not exist, which
    // keeps it apart from an empty one, 0.
    const auto files_in = [&](const char* folder)
    {
        const std::string path = dump + "/" + folder;
        return std::filesystem::exists(path) ? std::distance(std::filesystem::directory_iterator(path), {})
                                             : -1;
    };

    DAY_STEP_ROUTINES routines;
    routines.run_automatic_dumps(false, 3, 1987);
    EXPECT_FALSE(std::filesystem::exists(dump));
    APP_FRAMEWORK::install_application_services(true);
    routines.run_automatic_dumps(false, 3, 1987);
    APP_FRAMEWORK::install_application_services(false);
    EXPECT_EQ(files_in("dump_1987_03"), 61);
    // A month of its own is needed here: dump_1987_03 is still on disk, so another March run could
    // not show that nothing was written.
    routines.run_automatic_dumps(false, 4, 1987);
    EXPECT_EQ(files_in("dump_1987_04"), -1);

    db = before;
    delete game;
    remove_path_variable("$SAVEDGAMES");
    database_test_paths::remove_database_test_paths();
}
} // namespace app_automatic_dumps_test
