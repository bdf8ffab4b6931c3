/*
 * Saves the fixture's game, alters its folder or records, opens it again and checks what single
 * steps of the load leave behind. The tests share one round trip: edit the open database, save,
 * reopen, then read the lists or the log of the database that was loaded. Trace mode and the app
 * configuration outlive a single test, so the tests that log set them and the teardown puts them
 * back. A reopen builds the records anew, which is why pointers are fetched again from the
 * database afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/world/nation.h"
#include "model/players/player.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/app_config_hooks.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace database_load_steps_test
{
class DatabaseLoadStepsTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    // Both settings live outside the fixture, so they are put back here, before the base class
    // takes the game down; a test that set them would otherwise change the log output of the tests
    // after it.
    void TearDown() override
    {
        trace_mode = false;
        reset_app_config_defaults();
        DatabaseGameTest::TearDown();
    }

    // An ASSERT in a helper ends only the helper, so callers wrap this in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well. The last reported error is printed when the reopen fails.
    void save_and_reopen()
    {
        ASSERT_TRUE(database->save_database(false));
        ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    }

    // The list holds untyped pointers, so each item is cast before its text is copied out.
    std::vector<std::string> almanac_names() const
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < database->almanac_files.count; ++i)
            names.push_back(static_cast<KWEL_STRING*>(database->almanac_files.items[i])->c_str());
        return names;
    }

    std::string read_log() const
    {
        std::ifstream in(paths.custom + "/vorn.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// --- almanac list ---

TEST_F(DatabaseLoadStepsTest, AlmanacListIsSortedBeforeLowerCasingAndSkipsFiles)
{
    ASSERT_TRUE(database->save_database(false));
    const std::string news = game_path("news");
    std::filesystem::create_directories(news + "/almanac_2009");
    std::filesystem::create_directories(news + "/Almanac_2010");
    std::filesystem::create_directories(news + "/almanac_2011");
    std::filesystem::create_directories(news + "/other_2012");
    // Has the right prefix but is a plain file, while other_2012 is a folder with the wrong
    // prefix; neither may be listed.
    std::ofstream(news + "/almanac_notes.txt") << "x";
    ASSERT_TRUE(reopen());
    // Capital A (65) sorts before small a (97), so Almanac_2010 comes ahead of almanac_2009 and
    // only then loses its capital. Lower-casing first would give 2009, 2010, 2011.
    EXPECT_EQ(almanac_names(), (std::vector<std::string>{"almanac_2010", "almanac_2009", "almanac_2011"}));
}

TEST_F(DatabaseLoadStepsTest, AlmanacListIsEmptyWithoutNewsFolderAndIsRebuiltNotAppended)
{
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    std::filesystem::remove_all(game_path("news"));
    database->load_almanac_list();
    EXPECT_TRUE(almanac_names().empty());

    std::filesystem::create_directories(game_path("news/almanac_2009"));
    database->load_almanac_list();
    // The second call must leave one entry; a list that was appended to would hold almanac_2009
    // twice.
    database->load_almanac_list();
    EXPECT_EQ(almanac_names(), std::vector<std::string>{"almanac_2009"});
}

// --- performance-time log ---

TEST_F(DatabaseLoadStepsTest, LoadTimeIsLoggedOnlyWhenPerformanceTestsAreEnabled)
{
    trace_mode = true;
    struct CASE
    {
        const char* setting; // null: not set
        bool logged;
    };
    const CASE cases[] = {{nullptr, false}, {"0", false}, {"1", true}};
    ASSERT_TRUE(database->save_database(false));
    for (const CASE& c : cases)
    {
        // Clears the value written by the case before, so that the null case really runs with the
        // setting absent.
        reset_app_config_defaults();
        if (c.setting != nullptr)
            app_config_hooks().write_app_config_string("enable_performance_tests", c.setting);
        // With the old log gone, a line found below can only come from this reopen.
        std::filesystem::remove(paths.custom + "/vorn.log");
        ASSERT_TRUE(reopen());
        const std::string log = read_log();
        const size_t at = log.find("Performance Test\tDATABASE::load_database = ");
        EXPECT_EQ(at != std::string::npos, c.logged) << (c.setting ? c.setting : "unset") << "\n" << log;
        if (at != std::string::npos)
        {
            EXPECT_NE(log.find(" msec.", at), std::string::npos);
        }
    }
}

TEST_F(DatabaseLoadStepsTest, FailedLoadLogsNoTime)
{
    trace_mode = true;
    app_config_hooks().write_app_config_string("enable_performance_tests", "1");
    ASSERT_TRUE(database->save_database(false));
    // Without the teams file the load stops with a failure, and the time line must then be missing
    // although trace mode and the setting are both on.
    std::filesystem::remove(game_path("teams.dat"));
    std::filesystem::remove(paths.custom + "/vorn.log");
    EXPECT_FALSE(reopen());
    EXPECT_EQ(read_log().find("DATABASE::load_database = "), std::string::npos);
}

// --- ethnic groups ---

TEST_F(DatabaseLoadStepsTest, PlayerWithoutEthnicityGetsOneFromHisNationAndOthersKeepTheirs)
{
    NATION* nation = static_cast<NATION*>(database->world->nations.items[0]);
    // The whole share of 1000 sits at index 1, and groups count from 1, so a player of this nation
    // can only be given group 2, whatever is drawn.
    const int32_t only_group_two[5] = {0, 1000, 0, 0, 0};
    std::copy(std::begin(only_group_two), std::end(only_group_two), nation->ethnicity_pct);
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(database->players.items[i]);
        player->nation_id = 1;
        // Zero stands for no ethnicity; it is what makes the load choose one.
        player->ethnicity = 0;
    }
    static_cast<PLAYER*>(database->players.items[0])->ethnicity = 5;
    static_cast<PLAYER*>(database->players.items[6])->ethnicity = 3; // retired
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        const PLAYER* player = static_cast<PLAYER*>(database->players.items[i]);
        // Players 0 and 6 were saved with a group and keep 5 and 3; the others had zero and get 2.
        const int16_t expected = i == 0 ? 5 : i == 6 ? 3 : 2;
        EXPECT_EQ(player->ethnicity, expected) << "player " << player->id;
    }
}

TEST_F(DatabaseLoadStepsTest, EthnicityWithUnknownNationNeverFailsTheLoad)
{
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(database->players.items[i]);
        // An id that matches no nation leaves no shares to draw from, yet each player must still
        // end up with a group from 1 to 5.
        player->nation_id = 4711;
        player->ethnicity = 0;
    }
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        const int16_t group = static_cast<PLAYER*>(database->players.items[i])->ethnicity;
        EXPECT_GE(group, 1);
        EXPECT_LE(group, 5);
    }
}
} // namespace database_load_steps_test
