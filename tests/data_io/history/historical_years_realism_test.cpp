// Seasons imported from the real public baseball databank (the folder named by
// KWEL_BASEBALL_DATABANK, else shared/data/baseball_databank above the build) play in
// their own year's run environment: each year, imported as "Add Historical Major League"
// imports it, made into a game as Start Game makes it and played through its regular
// season by the day step alone, scores within 5% of the real year's runs per team-game on
// the mean of three worlds (seeds 1 to 3). Before, every year scored about five runs a
// game (1976 +25%, 2008 +6%): the fielders, rated against their own league on a lower
// scale than new players are made on, turned outs into hits that the batters' and
// pitchers' real lines already held, and the ratings of the first season took the
// neighbouring seasons' lines at their own run level. Skips when the databank is absent.
//
// A season costs one to two seconds in the realism tests' optimised program: the three
// years are three cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data_io/history/era_file_hooks.h"
#include "model/world/world_data_versions.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/history/databank_season.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace historical_years_realism_test
{
class HistoricalYearsRealism : public new_world_fixture::NEW_WORLD_TEST,
                               public ::testing::WithParamInterface<int32_t>
{
  protected:
    void SetUp() override
    {
        folder = databank_season::databank_folder(std::filesystem::current_path());
        if (folder.empty())
            GTEST_SKIP() << "the baseball databank is not here (set KWEL_BASEBALL_DATABANK to its folder)";
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data(true);
        reset_data_versions();
        install_start_up_season_work();
        install_era_file_readers(true);
    }
    void TearDown() override
    {
        if (folder.empty())
            return;
        install_era_file_readers(false);
        remove_start_up_season_work();
        reset_pending_alert();
        NEW_WORLD_TEST::TearDown();
        reset_data_versions();
    }
    std::string folder;
};

TEST_P(HistoricalYearsRealism, ScoresTheRunsOfItsOwnYear)
{
    const int32_t year = GetParam();
    const databank_season::SEASON_LINE real = databank_season::real_line(folder, year);
    ASSERT_GT(real.runs, 0) << "Teams.csv holds no " << year;
    constexpr int32_t WORLDS = 3;
    double runs = 0;
    for (int32_t world = 1; world <= WORLDS; ++world)
    {
        reset_databases();
        std::filesystem::remove_all(saved_games);
        std::filesystem::create_directories(saved_games);
        reset_data_versions();
        seed_random_generator(static_cast<uint32_t>(world));
        databank_season::SEASON_LINE line;
        std::string error;
        ASSERT_TRUE(databank_season::play_imported_season(folder, year, &line, &error))
            << year << " world " << world << ": " << error << " " << last_error();
        runs += line.runs;
    }
    runs /= WORLDS;
    EXPECT_NEAR(runs / real.runs, 1.0, 0.05) << year << ": " << runs << " runs a team-game, real " << real.runs;
}

INSTANTIATE_TEST_SUITE_P(Years, HistoricalYearsRealism, ::testing::Values(1927, 1976, 2008));
} // namespace historical_years_realism_test
