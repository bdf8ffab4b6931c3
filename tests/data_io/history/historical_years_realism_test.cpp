// Seasons imported from the real public baseball databank (the folder named by
// KWEL_BASEBALL_DATABANK, else shared/data/baseball_databank above the build) play in
// their own year's run environment: each year, imported as "Add Historical Major League"
// imports it, made into a game as Start Game makes it and played through its regular
// season by the day step alone, scores within 5% of the real year's runs per team-game on
// the mean of three worlds (seeds 1 to 3), widened by three standard errors of the mean
// of three worlds (one world's spread, measured over seeds 1-24, over the root of three),
// so that any three worlds pass where the imported years keep the band. Before, every year scored about five runs a
// game (1976 +25%, 2008 +6%): the fielders, rated against their own league on a lower
// scale than new players are made on, turned outs into hits that the batters' and
// pitchers' real lines already held, and the ratings of the first season took the
// neighbouring seasons' lines at their own run level. Skips when the databank is absent.
//
// A season costs one to two seconds in the realism tests' optimised program: the three
// years are three cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// The worlds each year plays: seeds 1 to WORLDS, in order.
constexpr int32_t WORLDS = 3;

// One world's standard deviation of its runs a team-game as a share of the real year's,
// measured over the worlds of seeds 1-24 (KWEL_REALISM_WORLDS=24). Their means, with the
// rebuilt players counting every one of their hits and the talent they develop toward
// rated at the coming season's level, are 1927 +4.3%, 1976 +3.6% and 2008 -2.0% (with
// the talent at the neighbouring seasons' level 1927 +5.2% and 1976 +6.5%, both with
// home runs some 15% above their year's).
double spread_of_year(int32_t year)
{
    switch (year)
    {
    case 1927:
        return 0.010;
    case 1976:
        return 0.013;
    default:
        return 0.009;
    }
}

TEST_P(HistoricalYearsRealism, ScoresTheRunsOfItsOwnYear)
{
    const int32_t year = GetParam();
    const databank_season::SEASON_LINE real = databank_season::real_line(folder, year);
    ASSERT_GT(real.runs, 0) << "Teams.csv holds no " << year;
    // KWEL_REALISM_WORLDS plays more worlds, only to measure the spread written below.
    const char* more = std::getenv("KWEL_REALISM_WORLDS");
    const int32_t worlds = more != nullptr && std::atoi(more) > 0 ? std::atoi(more) : WORLDS;
    double runs = 0, squares = 0;
    for (int32_t world = 1; world <= worlds; ++world)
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
        squares += line.runs * line.runs;
        std::printf("%d world %d: %.3f runs a team-game, real %.3f\n", year, world, line.runs, real.runs);
    }
    runs /= worlds;
    const double spread = worlds > 1 ? std::sqrt(std::max(0.0, (squares - worlds * runs * runs) / (worlds - 1))) : 0;
    std::printf("%d: mean %+.1f%%, one world's spread %.3f of the real runs\n", year, 100 * (runs / real.runs - 1),
                spread / real.runs);
    EXPECT_NEAR(runs / real.runs, 1.0, 0.05 + 3 * spread_of_year(year) / std::sqrt(1.0 * worlds))
        << year << ": " << runs << " runs a team-game, real " << real.runs;
}

INSTANTIATE_TEST_SUITE_P(Years, HistoricalYearsRealism, ::testing::Values(1927, 1976, 2008));
} // namespace historical_years_realism_test
