#pragma once
// The fixture league (game_fixture_league.h) as a test fixture: fresh data folders and
// database for every test, the error boxes recorded, the generator reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app_hooks.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/sim/engine/game_fixture_league.h"
#include "util/random_numbers.h"

namespace game_fixture
{
// Records the error boxes instead of showing them.
class RECORDING_HOOKS final : public APP_HOOKS
{
  public:
    std::vector<std::string> errors;
    void error_msgbox(const char* text, const char*) override
    {
        errors.emplace_back(text != nullptr ? text : "");
    }
    int msgbox(const char*, const char*, int, const char*, int32_t) override { return 0; }
    void show_progress_bar(const char*, const char*, int32_t, bool) override {}
    void set_progress_bar_message(const char*) override {}
    void step_progress_bar() override {}
    void close_progress_bar() override {}
};

class GameFixture : public ::testing::Test, public FIXTURE_LEAGUE
{
  public:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;
    APP_HOOKS* hooks_before = nullptr;

  protected:
    void SetUp() override
    {
        reset_random_generator();
        hooks_before = install_app_hooks(&hooks);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        build(new DATABASE("league.lg"));
    }

    void TearDown() override
    {
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        install_app_hooks(hooks_before);
        reset_random_generator();
    }
};
} // namespace game_fixture
