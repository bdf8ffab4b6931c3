// The world a new user makes keeps to the real years it plays after its first: the whole
// preset structure (17 leagues, 214 clubs) made as Start Game makes it with the new game
// page's defaults, played through the day step alone for three seasons, playoffs,
// winters and drafts between them, its top league following the real years season by
// season as the preset does by default. The second and third seasons' lines of the top
// league are held against their own years' lines of era_stats.txt: AVG, OBP and SLG
// within 3%, home runs, walks, strikeouts and errors per team-game within 8%, runs
// within 5%, on the mean of the worlds of seeds 1 to WORLDS, in order.
//
// Runs are the known miss of these seasons: over the worlds of seeds 1-24 the second to
// the tenth seasons score 1.5% to 5.7% above their years (2009 +3.7%, 2010 +4.7%) with
// the averages within 2%. Of that, the outs a team-game are 0.1-0.7% above the counted
// years', the home runs of 2010 and 2011 7.2% and 5.8% above theirs (the season turn
// moves each totals modifier by the ratio of the new year's rate to last season's, so
// it trails the players' power by a season while that power climbs), and the runs that
// were not earned 0.37-0.43 a team-game against the counted years' 0.31-0.37 with the
// errors on their line; the rest is more runs for the same events (runs per
// linear-weight run 1.3-2.8% above the real years'). The band holds the runs where they
// are until those are mended, so that a change that makes them worse shows.
//
// A list of four worlds is a small sample of the worlds users make, so each band is
// widened by three standard errors of such a list's mean: one world's standard
// deviation of the share against the real figure, measured over the worlds of seeds
// 1-24 (bench/realism_years_bench.cpp, which also tries this assertion on every
// disjoint list of four of those seeds), over the root of four. Any list of four worlds
// then passes where the worlds users make keep the band, and a fault that moves the
// line by more than the chance of four worlds does not.
//
// A world's three seasons cost some 35 processor seconds in the realism tests'
// optimised program. The worlds are a chain of cases, each its own CTest test, so no
// case nears CTest's time limit: each plays one world and writes its lines under
// test_work/user_world_years/ in the working folder; the last case judges them. By hand:
// test_data_io_realism --gtest_filter='UserWorldYearsChain.*'.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data_io/history/era_file_hooks.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/data_io/creation/season_line.h"
#include "util/random_numbers.h"

namespace
{
using season_line::SEASON_LINE;
constexpr int32_t WORLDS = 4;
// The seasons judged: the second and the third.
constexpr int32_t FIRST_JUDGED = 2, SEASONS = 3;
constexpr int32_t TOP = 1;
constexpr uint8_t STATE_REGULAR_SEASON = 2;

std::filesystem::path line_file(int32_t world, int32_t season)
{
    return std::filesystem::current_path() / "test_work" / "user_world_years" /
           ("world_" + std::to_string(world) + "_season_" + std::to_string(season) + ".txt");
}

// A season's line and the year whose real line it is held to.
struct SEASON
{
    int32_t year = 0;
    SEASON_LINE line;
};

bool write_season(int32_t world, int32_t number, const SEASON& s)
{
    std::FILE* file = std::fopen(line_file(world, number).c_str(), "w");
    if (file == nullptr)
        return false;
    const SEASON_LINE& l = s.line;
    const int written = std::fprintf(file, "%d %a %a %a %a %a %a %a %a\n", s.year, l.runs, l.avg, l.obp,
                                     l.slg, l.home_runs, l.walks, l.strikeouts, l.errors);
    return std::fclose(file) == 0 && written > 0;
}

bool read_season(int32_t world, int32_t number, SEASON* s)
{
    std::FILE* file = std::fopen(line_file(world, number).c_str(), "r");
    if (file == nullptr)
        return false;
    SEASON_LINE& l = s->line;
    const int read = std::fscanf(file, "%d %la %la %la %la %la %la %la %la", &s->year, &l.runs, &l.avg,
                                 &l.obp, &l.slg, &l.home_runs, &l.walks, &l.strikeouts, &l.errors);
    std::fclose(file);
    return read == 9;
}

class UserWorldYearsChain : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data();
        // The era files are read and the season's work installed as start-up does.
        install_era_file_readers(true);
        install_start_up_season_work();
    }

    void TearDown() override
    {
        remove_start_up_season_work();
        install_era_file_readers(false);
        NEW_WORLD_TEST::TearDown();
    }

    // Makes the world of the seed and plays its seasons; every season's line is written
    // on the day the top league leaves its regular season.
    void play_world(int32_t world)
    {
        std::error_code ec;
        std::filesystem::create_directories(line_file(world, 1).parent_path());
        for (int32_t n = 1; n <= SEASONS; ++n)
            std::filesystem::remove(line_file(world, n), ec);
        seed_random_generator(static_cast<uint32_t>(world));
        std::string error;
        ASSERT_TRUE(new_world_runner::create_world(new_world_runner::major_league_structure(), &error))
            << error << " " << last_error();
        uint8_t state_before = db->get_league(TOP)->league_state;
        int32_t played = 0;
        for (int32_t day = 0; day < 400 * SEASONS && played < SEASONS; ++day)
        {
            ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
            const LEAGUE* league = db->get_league(TOP);
            if (state_before == STATE_REGULAR_SEASON && league->league_state != STATE_REGULAR_SEASON)
            {
                SEASON season;
                season.year = league->historical_year > 0 ? league->historical_year : league->season_year;
                double spread = 0;
                season.line = season_line::measure_league(TOP, &spread);
                ++played;
                std::printf(
                    "world %d season %d (%d): R %.2f AVG %.3f OBP %.3f SLG %.3f HR %.2f BB %.2f SO %.2f "
                    "E %.3f\n",
                    world, played, season.year, season.line.runs, season.line.avg, season.line.obp,
                    season.line.slg, season.line.home_runs, season.line.walks, season.line.strikeouts,
                    season.line.errors);
                ASSERT_TRUE(write_season(world, played, season)) << line_file(world, played);
            }
            state_before = league->league_state;
        }
        ASSERT_EQ(played, SEASONS) << "the world did not play its seasons";
    }
};

TEST_F(UserWorldYearsChain, World1)
{
    play_world(1);
}
TEST_F(UserWorldYearsChain, World2)
{
    play_world(2);
}
TEST_F(UserWorldYearsChain, World3)
{
    play_world(3);
}
TEST_F(UserWorldYearsChain, World4)
{
    play_world(4);
}

// One figure's band as a share of the real figure, and one world's standard deviation of
// that share in the second and the third season over the worlds of seeds 1-24.
struct BAND
{
    const char* what;
    double SEASON_LINE::*figure;
    double share;
    double spread[SEASONS - FIRST_JUDGED + 1];
};

TEST_F(UserWorldYearsChain, TheSecondAndThirdSeasonsBatTheirOwnYears)
{
    const std::string real_file = kwel_test::source_folder() + "/data/database/era_stats.txt";
    const BAND bands[] = {
        {"R", &SEASON_LINE::runs, 0.05, {0.016, 0.015}},
        {"AVG", &SEASON_LINE::avg, 0.03, {0.007, 0.006}},
        {"OBP", &SEASON_LINE::obp, 0.03, {0.006, 0.005}},
        {"SLG", &SEASON_LINE::slg, 0.03, {0.010, 0.009}},
        {"HR", &SEASON_LINE::home_runs, 0.08, {0.032, 0.026}},
        {"BB", &SEASON_LINE::walks, 0.08, {0.020, 0.014}},
        {"SO", &SEASON_LINE::strikeouts, 0.08, {0.013, 0.010}},
        {"E", &SEASON_LINE::errors, 0.08, {0.037, 0.029}},
    };
    std::string report;
    for (int32_t n = FIRST_JUDGED; n <= SEASONS; ++n)
    {
        std::vector<SEASON> seasons(WORLDS), real(WORLDS);
        for (int32_t w = 1; w <= WORLDS; ++w)
        {
            ASSERT_TRUE(read_season(w, n, &seasons[w - 1])) << "no line of season " << n << " of world " << w;
            ASSERT_TRUE(read_season(w, 1, &real[w - 1])) << "no first season of world " << w;
            // Each season follows the year after the last.
            ASSERT_EQ(seasons[w - 1].year, real[w - 1].year + n - 1) << "world " << w;
            real[w - 1].line = season_line::read_real_line(real_file, seasons[w - 1].year);
            ASSERT_GT(real[w - 1].line.runs, 0.0) << "no real line of " << seasons[w - 1].year;
        }
        for (const BAND& band : bands)
        {
            double sum = 0;
            for (int32_t w = 0; w < WORLDS; ++w)
                sum += seasons[w].line.*band.figure / (real[w].line.*band.figure) - 1.0;
            const double mean = sum / WORLDS;
            const double tolerance = band.share + 3 * band.spread[n - FIRST_JUDGED] / std::sqrt(1.0 * WORLDS);
            char line[160];
            std::snprintf(line, sizeof line, "season %d (%d) %s %+.1f%% (within %.1f%%); ", n,
                          seasons[0].year, band.what, 100 * mean, 100 * tolerance);
            report += line;
            EXPECT_LT(std::fabs(mean), tolerance) << band.what << " of season " << n << " ("
                                                  << seasons[0].year << ") on the mean of the worlds";
        }
    }
    RecordProperty("seasons", report);
    std::printf("%s\n", report.c_str());
}
} // namespace
