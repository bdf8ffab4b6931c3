// A new world as a user gets it from the presets, left at its defaults, plays at the
// rates of the real season it starts in: the major league of the preset structure (its
// minor leagues left out), made in the new game's order with the era files read, plays
// through the day step from the inaugural draft into its regular season, and its clubs'
// season lines are held against the start year's line of era_stats.txt (runs, AVG, OBP
// and SLG within 3%, home runs, walks, strikeouts and errors per team-game within 8%).
// The calibration of the player generator and the engine is the same league typed to
// start in 2005, the modern line itself.
//
// The league plays the first GAMES games of its season, a little over half (chosen when
// these tests ran under the sanitizers; the spreads below were measured at that length).
// That is enough for the bands: runs per team-game scatter with a standard deviation of
// about 3.1, so over 2,600 team-games the measured mean sits within 0.06 runs (1.3%)
// of what the league would score over the whole season in two cases of three, and the
// counting rates sit closer still (home runs 2%, walks 1.1%, strikeouts 0.6%); the rest
// of each band is left for the league the generator draws.
//
// Worlds differ: generated leagues of thirty clubs score from world to world with a
// spread of some 2-3% in runs. So the test plays the worlds of seeds 1 to WORLDS, in
// order, and holds the MEAN of their lines within the bands widened by three standard
// errors of the mean of WORLDS worlds (one world's standard deviation over the root of
// WORLDS), so that any list of WORLDS worlds passes where the worlds users make keep the
// bands; and each world within the bands widened by three standard deviations of one
// world's figure. Those deviations were measured with these tests over the worlds of
// seeds 1-24, on which every disjoint list of four seeds (1-4, 5-8, ... 21-24) passes
// (means against the line then, 2008: R -0.8%, AVG -1.4%, OBP -1.4%, SLG -1.5%, HR
// -3.6%, BB -2.0%, SO -1.7%, E +3.3%; 2005: R +0.8%, AVG -1.1%, OBP -1.2%, SLG -1.3%, HR
// -2.3%, BB -0.2%, SO +0.5%, E +3.1%; the clubs' winning percentages spread .070 and
// .068 at the 1,300th game). The
// league comes to its opening day after 96 days out of season in which the moods drift
// back from the elation of signing, and only the elated get the game's morale lift. The
// eleven young established reserves a club drafts (some 16% of the plate appearances
// and batters faced) are made below their talent and reach it within the year, its
// pitchers most; they are held to the averages the league's own line implies. A world outside its widened bands, or a mean outside the bands, is a realism
// fault to mend in the rules, never a reason for other seeds or wider bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data_io/history/era_file_hooks.h"
#include "model/players/game_recording_lookup.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "season/engine/draft_season_hooks.h"
#include "season/engine/league_player_values.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/data_io/creation/season_line.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace
{
using season_line::SEASON_LINE;
constexpr int32_t MAL = 1;
constexpr int32_t GAMES = 1300;
// The worlds each test plays: seeds 1 to WORLDS, in order. KWEL_REALISM_WORLDS plays
// more of them, only to measure the spreads of one world written beside the bands.
constexpr uint32_t WORLDS = 4;
uint32_t worlds_to_play()
{
    const char* more = std::getenv("KWEL_REALISM_WORLDS");
    return more != nullptr && std::atoi(more) > 0 ? static_cast<uint32_t>(std::atoi(more)) : WORLDS;
}

// One figure's band: its share of the real figure for the mean of the worlds, and one
// world's standard deviation against the real figure (as a share of it), measured over
// the worlds of seeds 1-24; a world is held within the band widened by three of those.
struct BAND
{
    const char* what;
    double SEASON_LINE::*figure;
    double share;
    double spread;
};

// Worlds of the preset major league (its minor leagues left out), each made as Start
// Game makes it in the start year typed, played GAMES games into its season through the
// day step.
class REALISM_WORLDS : public new_world_fixture::NEW_WORLD_TEST
{
  protected:
    void SetUp() override
    {
        NEW_WORLD_TEST::SetUp();
        copy_shipped_data();
        // The era files are read as the running program reads them, and the rest as its
        // start-up arranges: game recording dates the yearly records by their league's
        // season, the end of the inaugural draft measures the leagues' value scales and
        // opens the new league's books, and loading a game's players measures every
        // league's value scale.
        install_era_file_readers(true);
        install_start_up_season_work();
        seed_random_generator(1);
    }

    void TearDown() override
    {
        remove_start_up_season_work();
        install_era_file_readers(false);
        NEW_WORLD_TEST::TearDown();
    }

    // One world of the seed: made as Start Game makes it, played GAMES games into its
    // season; answers its line, the spread of its clubs' winning percentages, its start
    // year's real line and a report. `start_year` 0 keeps the new game page's year.
    void play_world(uint32_t seed, int32_t start_year, SEASON_LINE* measured, double* spread, SEASON_LINE* real,
                    std::string* report, const std::function<void(LEAGUE&)>& set_up = nullptr)
    {
        if (seed > 1)
        {
            TearDown();
            paths = database_test_paths::register_database_test_paths();
            SetUp();
        }
        seed_random_generator(seed);
        std::string error;
        ASSERT_TRUE(new_world_runner::create_world({MAL}, &error, start_year, set_up)) << error << " " << last_error();
        const int32_t year = db->world->start_year;
        const LEAGUE* league = db->get_league(MAL);
        ASSERT_NE(league, nullptr);
        // The league took its start year's line.
        EXPECT_EQ(league->historical_year, year);
        *real = season_line::read_real_line(kwel_test::source_folder() + "/data/database/era_stats.txt", year);
        ASSERT_GT(real->runs, 0.0) << "no line for " << year;

        const int32_t scheduled = new_world_runner::unplayed_games(MAL);
        for (int32_t day = 0; day < 400 && scheduled - new_world_runner::unplayed_games(MAL) < GAMES; ++day)
            ASSERT_TRUE(db->world->simulate_day(false)) << last_error();
        ASSERT_GE(scheduled - new_world_runner::unplayed_games(MAL), GAMES);

        *measured = season_line::measure_league(MAL, spread);
        const SEASON_LINE& m = *measured;
        char line[400];
        std::snprintf(line, sizeof line,
                      "world %u, %d, per team-game: R %.2f (%.2f) AVG %.3f (%.3f) OBP %.3f (%.3f) SLG %.3f (%.3f) "
                      "HR %.2f (%.2f) BB %.2f (%.2f) SO %.2f (%.2f) E %.2f (%.2f) win%% SD %.3f\n",
                      seed, year, m.runs, real->runs, m.avg, real->avg, m.obp, real->obp, m.slg, real->slg,
                      m.home_runs, real->home_runs, m.walks, real->walks, m.strikeouts, real->strikeouts, m.errors,
                      real->errors, *spread);
        std::printf("%s", line);
        *report += line;
    }

    // Plays the worlds of seeds 1 to WORLDS and holds their mean within the bands widened
    // by three standard errors of that mean and each world within the bands widened by
    // three of its standard deviations; answers the mean spread of the clubs' winning
    // percentages.
    double hold_worlds_to_bands(int32_t start_year, const std::vector<BAND>& bands,
                                const std::function<void(LEAGUE&)>& set_up = nullptr)
    {
        std::string report;
        std::vector<SEASON_LINE> measured, real;
        double spreads = 0;
        for (uint32_t seed = 1; seed <= worlds_to_play(); ++seed)
        {
            SEASON_LINE m, r;
            double spread = 0;
            play_world(seed, start_year, &m, &spread, &r, &report, set_up);
            if (HasFatalFailure())
                return 0;
            measured.push_back(m);
            real.push_back(r);
            spreads += spread;
        }
        RecordProperty("season_lines", report);
        const double worlds = static_cast<double>(measured.size());
        for (const BAND& band : bands)
        {
            double sum = 0;
            for (size_t w = 0; w < measured.size(); ++w)
            {
                const double share = measured[w].*band.figure / (real[w].*band.figure) - 1.0;
                sum += share;
                EXPECT_LT(std::fabs(share), band.share + 3 * band.spread)
                    << band.what << " of world " << w + 1 << ": " << report;
            }
            EXPECT_LT(std::fabs(sum / worlds), band.share + 3 * band.spread / std::sqrt(worlds))
                << band.what << " on the mean: " << report;
            double squares = 0;
            for (size_t w = 0; w < measured.size(); ++w)
            {
                const double share = measured[w].*band.figure / (real[w].*band.figure) - 1.0 - sum / worlds;
                squares += share * share;
            }
            std::printf("%s: mean %+.1f%%, one world's spread %.3f\n", band.what, 100 * sum / worlds,
                        measured.size() > 1 ? std::sqrt(squares / (worlds - 1)) : 0.0);
        }
        return spreads / worlds;
    }
};

class NewWorldRealism : public REALISM_WORLDS
{
};

// One world's standard deviation of each figure against the real one, measured over the
// worlds of seeds 1-24.
constexpr double SPREAD_R = 0.030, SPREAD_AVG = 0.014, SPREAD_OBP = 0.013, SPREAD_SLG = 0.016,
                 SPREAD_HR = 0.037, SPREAD_BB = 0.026, SPREAD_SO = 0.017, SPREAD_E = 0.026;

TEST_F(NewWorldRealism, TheMajorLeagueBatsTheLineOfItsStartYear)
{
    hold_worlds_to_bands(0, {
                                {"R", &SEASON_LINE::runs, 0.03, SPREAD_R},
                                {"AVG", &SEASON_LINE::avg, 0.03, SPREAD_AVG},
                                {"OBP", &SEASON_LINE::obp, 0.03, SPREAD_OBP},
                                {"SLG", &SEASON_LINE::slg, 0.03, SPREAD_SLG},
                                {"HR", &SEASON_LINE::home_runs, 0.08, SPREAD_HR},
                                {"BB", &SEASON_LINE::walks, 0.08, SPREAD_BB},
                                {"SO", &SEASON_LINE::strikeouts, 0.08, SPREAD_SO},
                                {"E", &SEASON_LINE::errors, 0.08, SPREAD_E},
                            });
}

// The calibration of the player generator and the game engine together: the league a
// new game builds (the inaugural draft from every club's roster and reserves, the
// computer managers choosing the active rosters, the moods drifting from the signings
// to opening day), typed to start in 2005, the modern line the generator's scales are
// measured against (its era line and modifiers are that line's own, so the league's
// level is 1 in every rate). It must bat the 2005 line per team-game (runs 4.59, AVG
// .264, OBP .330, SLG .419, HR 1.03, BB 3.13, SO 6.30, errors 0.63) and spread its
// clubs' winning percentages about as that season did (.066). A change to the engine or
// the generator that moves the line is mended in the rules that disagree, never here;
// the scales are measured on this league because it holds the kind of players the
// program's own worlds put on their active rosters.
class GameCalibration : public REALISM_WORLDS
{
};

// One 2005 world's standard deviation of each figure against the line, measured over
// the worlds of seeds 1-24.
constexpr double CALIBRATION_SPREAD_R = 0.026, CALIBRATION_SPREAD_AVG = 0.008, CALIBRATION_SPREAD_OBP = 0.010,
                 CALIBRATION_SPREAD_SLG = 0.013, CALIBRATION_SPREAD_HR = 0.038, CALIBRATION_SPREAD_BB = 0.030,
                 CALIBRATION_SPREAD_SO = 0.022, CALIBRATION_SPREAD_E = 0.035;

TEST_F(GameCalibration, ANewWorldOf2005PlaysTheModernLine)
{
    const double spread = hold_worlds_to_bands(2005, {
                                                         {"R", &SEASON_LINE::runs, 0.03, CALIBRATION_SPREAD_R},
                                                         {"AVG", &SEASON_LINE::avg, 0.03, CALIBRATION_SPREAD_AVG},
                                                         {"OBP", &SEASON_LINE::obp, 0.03, CALIBRATION_SPREAD_OBP},
                                                         {"SLG", &SEASON_LINE::slg, 0.03, CALIBRATION_SPREAD_SLG},
                                                         {"HR", &SEASON_LINE::home_runs, 0.08, CALIBRATION_SPREAD_HR},
                                                         {"BB", &SEASON_LINE::walks, 0.08, CALIBRATION_SPREAD_BB},
                                                         {"SO", &SEASON_LINE::strikeouts, 0.08, CALIBRATION_SPREAD_SO},
                                                         {"E", &SEASON_LINE::errors, 0.08, CALIBRATION_SPREAD_E},
                                                     });
    // The 2005 clubs' winning percentages spread .066 over 162 games (the worlds of seeds
    // 1-24 spread .068 at their 1,300th game). The worlds play
    // some 87 games a club, and chance alone spreads a club's percentage by .5 over the
    // root of its games: the spread a whole season would show keeps the clubs' own
    // differences and takes chance at 162 games.
    const double games_a_club = 2.0 * GAMES / 30.0;
    const double whole_season =
        std::sqrt(std::max(0.0, spread * spread - 0.25 / games_a_club + 0.25 / 162.0));
    EXPECT_NEAR(whole_season, 0.066, 0.015) << "measured " << spread;
}

// Worlds typed to another real year on the new game page, the league's era switches on
// (the year's line, its player-creation modifiers and its strategy): the league bats its
// year's line in its first season within the same bands as a 2008 world. The years are
// those of the eras users start in: the balanced 1987, the home runs of 2000 and the
// strikeouts of 2014. Over the worlds of seeds 1-24 the means against the year's line
// (the counted season's of the era file) were:
//   1987: R +2.0%, AVG -0.4%, OBP -0.6%, SLG +0.6%, HR +0.7%, BB -1.0%, SO -1.5%, E -1.5%
//   2000: R -1.6%, AVG -0.9%, OBP -1.5%, SLG -1.2%, HR -4.3%, BB -3.9%, SO +0.3%, E -2.5%
//   2014: R -1.2%, AVG -1.0%, OBP -1.1%, SLG -1.2%, HR -2.9%, BB -1.3%, SO -5.5%, E +2.3%
// (2014's strikeouts were -1.9% on the line the era file rebuilt from the published
// averages before it took the counted season: 1% fewer at-bats, and fielding and
// contact modifiers of 1.057 and 1.056 where the counted errors give 1.029 and 1.028).
// 1976 is not held here yet: its worlds bat the year's line (R +2.3%, AVG -0.2%, SLG
// -0.4%, SO +1.0% over seeds 1-24) and, since a new league's errors modifier carries
// the errors its fielders' ratings do not, make its errors (E -1.2% over seeds 1-8, 9.6%
// too few before). Its clubs were more even than the year's while an inaugural draft
// dealt them out (win% SD .054 against .072 over seeds 1-8); a season of the reserve
// clause keeps the players made for each club, reserves too, and they spread .060 over
// seeds 1-24 (R +2.6%, AVG -1.4%, SO +0.8%, E +0.1%).
// A year outside its bands is mended in the era data or the rules that read it, never
// by a constant for the year.
class EraWorlds : public REALISM_WORLDS
{
  protected:
    void hold_year(int32_t year, const double (&spread)[8])
    {
        hold_worlds_to_bands(year,
                             {
                                 {"R", &SEASON_LINE::runs, 0.03, spread[0]},
                                 {"AVG", &SEASON_LINE::avg, 0.03, spread[1]},
                                 {"OBP", &SEASON_LINE::obp, 0.03, spread[2]},
                                 {"SLG", &SEASON_LINE::slg, 0.03, spread[3]},
                                 {"HR", &SEASON_LINE::home_runs, 0.08, spread[4]},
                                 {"BB", &SEASON_LINE::walks, 0.08, spread[5]},
                                 {"SO", &SEASON_LINE::strikeouts, 0.08, spread[6]},
                                 {"E", &SEASON_LINE::errors, 0.08, spread[7]},
                             },
                             [](LEAGUE& league)
                             {
                                 league.rules_import_creation_modifiers = true;
                                 league.rules_adjust_totals_modifiers = true;
                                 league.rules_auto_adjust_strategy = true;
                             });
    }
};

class OlderYearRealism : public EraWorlds
{
};
class LaterYearRealism : public EraWorlds
{
};

// One world's standard deviation of R, AVG, OBP, SLG, HR, BB, SO and E against the
// year's line, measured over the worlds of seeds 1-24 of each year.
constexpr double SPREAD_1987[8] = {0.012, 0.006, 0.006, 0.009, 0.038, 0.021, 0.020, 0.035};
constexpr double SPREAD_2000[8] = {0.020, 0.011, 0.009, 0.013, 0.041, 0.022, 0.021, 0.033};
constexpr double SPREAD_2014[8] = {0.025, 0.010, 0.009, 0.013, 0.048, 0.027, 0.019, 0.017};

TEST_F(OlderYearRealism, AWorldOf1987PlaysItsYear) { hold_year(1987, SPREAD_1987); }
TEST_F(LaterYearRealism, AWorldOf2000PlaysItsYear) { hold_year(2000, SPREAD_2000); }
TEST_F(LaterYearRealism, AWorldOf2014PlaysItsYear) { hold_year(2014, SPREAD_2014); }
} // namespace
