// A league's era at creation: its year, its reference line and player-creation modifiers
// of that year, the era step of its first preseason. That a world set to a real year
// plays like that year is held by the realism tests of new worlds (OlderYearRealism,
// LaterYearRealism), on worlds made as a new game makes them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data_io/creation/creation_steps.h"
#include "data_io/history/era_file_hooks.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "season/engine/era_file_hooks.h"
#include "season/engine/era_step.h"
#include "platform/app_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/season_line.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/sim/engine/game_fixture.h"
#include "util/random_numbers.h"

namespace league_era_test
{
// The columns of an era_stats.txt line, by year.
std::vector<double> era_line(int32_t year)
{
    return season_line::read_era_columns(kwel_test::source_folder() + "/data/database/era_stats.txt", year);
}

class LeagueEra : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    game_fixture::RECORDING_HOOKS hooks;
    APP_HOOKS* hooks_before = nullptr;

    void SetUp() override
    {
        hooks_before = install_app_hooks(&hooks);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        for (const char* name : {"era_stats.txt", "era_modifiers.txt"})
            kwel_test::write_file(paths.custom + "/database/" + name,
                                  kwel_test::read_file(kwel_test::source_folder() + "/data/database/" + name));
        install_era_file_readers(true);
    }

    void TearDown() override
    {
        reset_databases();
        install_era_file_readers(false);
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        install_app_hooks(hooks_before);
        reset_random_generator();
    }
};

// A new league takes the world's start year, that year's line and modifiers whatever its
// switches; the switches decide the rest of the era step (here the strategy).
TEST_F(LeagueEra, ANewLeagueTakesItsStartYear)
{
    WORLD world;
    world.start_year = 1976;
    struct CASE
    {
        bool adjust_strategy;
        int16_t rotation;
    };
    for (const CASE c : {CASE{false, 3}, CASE{true, 4}})
    {
        LEAGUE league;
        league.historical_year = 0; // a league that follows no year yet
        league.set_default_totals();
        league.strategy_rotation_size = 3;
        league.rules_auto_adjust_strategy = c.adjust_strategy;
        set_up_league_era(world, league);
        EXPECT_EQ(league.historical_year, 1976);
        const std::vector<double> line = era_line(1976);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(league.league_totals_ab, static_cast<int32_t>(line[1]));
        EXPECT_EQ(league.league_totals_hr, static_cast<int32_t>(line[5]));
        EXPECT_EQ(league.league_totals_k, static_cast<int32_t>(line[8]));
        // 1976's fielders made more errors than the modern line's.
        EXPECT_LT(league.player_creation_modifier_fielding, 1.0);
        EXPECT_EQ(league.strategy_rotation_size, c.rotation);
    }
    // A league that already follows a year keeps it.
    LEAGUE later;
    later.historical_year = 2019;
    set_up_league_era(world, later);
    EXPECT_EQ(later.historical_year, 2019);
    EXPECT_EQ(later.league_totals_hr, static_cast<int32_t>(era_line(2019)[5]));
}

// A world typed to a year before the modern totals plays toward that year: its league is
// made to the year's counted line (1915: the American and National Leagues' 385 home
// runs in 81,192 at-bats, not 1975's 2,698 in 131,473), and the next preseason's turn
// aims at the next year's line, so a season that played exactly that line moves no
// modifier. A year after the modern totals (2022) likewise.
TEST_F(LeagueEra, AYearBeforeTheModernTotalsIsPlayedTowardItsOwnLine)
{
    struct CASE
    {
        int32_t year, at_bats, home_runs;
    };
    for (const CASE c : {CASE{1915, 81192, 385}, CASE{1955, 83590, 2224}, CASE{2022, 163465, 5215}})
    {
        SCOPED_TRACE(c.year);
        WORLD world;
        world.start_year = c.year;
        LEAGUE league;
        league.historical_year = 0;
        league.set_default_totals();
        league.rules_adjust_totals_modifiers = true;
        set_up_league_era(world, league);
        EXPECT_EQ(league.league_totals_ab, c.at_bats);
        EXPECT_EQ(league.league_totals_hr, c.home_runs);

        // The season of the year after, played exactly as it was.
        ++league.historical_year;
        const std::vector<double> next = era_line(league.historical_year);
        ASSERT_EQ(next.size(), 41u);
        auto count = [&next](size_t n) { return static_cast<int32_t>(next[n]); };
        BATTING_STATS& b = league.position_batting_totals[0];
        b.ab = count(1), b.h = count(2), b.d = count(3), b.t = count(4), b.hr = count(5);
        b.bb = count(6), b.hp = count(7), b.k = count(8), b.sb = count(10), b.sh = count(11);
        b.sf = count(12), b.gdp = count(13), b.cs = count(14);
        PITCHING_STATS& p = league.league_pitching_totals;
        p.ip = count(24) / 3, p.ipf = count(24) % 3, p.k = count(8), p.wp = count(34), p.bk = count(35);
        p.gb = count(31), p.fb = count(33);
        league.league_totals_ab = count(1); // the preseason reads the year's line before the turn
        const double* modifiers[] = {&league.league_totals_mod_h,           &league.league_totals_mod_d,
                                     &league.league_totals_mod_t,           &league.league_totals_mod_hr,
                                     &league.league_totals_mod_bb,          &league.league_totals_mod_hp,
                                     &league.league_totals_mod_k,           &league.league_totals_mod_groundballs,
                                     &league.league_totals_mod_wild_pitches, &league.league_totals_mod_balks,
                                     &league.league_totals_mod_sac_bunts,   &league.league_totals_mod_sac_flies,
                                     &league.league_totals_mod_sb_attempts, &league.league_totals_mod_sb_success,
                                     &league.league_totals_mod_double_plays};
        std::vector<double> before;
        for (const double* m : modifiers)
            before.push_back(*m);
        run_league_era_step(world, league);
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_NEAR(*modifiers[i] / before[i], 1.0, 0.01) << "modifier " << i;
    }
}

// A new game rates a historical league set to recalculate on its first season, as every
// later season's turn will; the readers rate the season after the league's year, so the
// year steps back for the call and is its own again after it.
TEST_F(LeagueEra, ANewHistoricalLeagueIsRatedOnItsFirstSeason)
{
    struct RECORDING_ERA final : ERA_FILE_HOOKS
    {
        std::vector<int32_t> rated_after;
        std::vector<bool> at_turn;
        void recalculate_ratings_from_stats(LEAGUE& league, bool turn) override
        {
            rated_after.push_back(league.historical_year);
            at_turn.push_back(turn);
        }
    } era;
    install_era_file_hooks(&era);
    WORLD world;
    world.start_year = 1998;
    struct CASE
    {
        bool historical, recalc;
        size_t calls;
    };
    for (const CASE& c : {CASE{true, true, 1}, CASE{true, false, 0}, CASE{false, true, 0}})
    {
        era.rated_after.clear();
        era.at_turn.clear();
        LEAGUE league;
        league.historical_year = 1998;
        league.historical_league = c.historical;
        league.rules_recalc_ratings = c.recalc;
        set_up_league_era(world, league);
        ASSERT_EQ(era.rated_after.size(), c.calls) << c.historical << c.recalc;
        if (c.calls == 1)
        {
            EXPECT_EQ(era.rated_after[0], 1997);
            EXPECT_FALSE(era.at_turn[0]); // no era step follows: the first season's own level
        }
        EXPECT_EQ(league.historical_year, 1998);
    }
}

// Without the era files the league keeps the modern line and untouched modifiers: both
// describe the same league.
TEST_F(LeagueEra, WithoutTheEraFilesTheModernLineStays)
{
    install_era_file_readers(false);
    WORLD world;
    world.start_year = 1988;
    LEAGUE league;
    league.historical_year = 0;
    league.set_default_totals();
    set_up_league_era(world, league);
    EXPECT_EQ(league.historical_year, 1988);
    EXPECT_EQ(league.league_totals_ab, MODERN_LEAGUE_LINE::ab);
    EXPECT_EQ(league.player_creation_modifier_contact, 1.0);
}

// A new league's first season makes its year's errors: the fielders' error ratings follow
// the year's fielding modifier, and a play's error chance answers them as the modifier
// to the power -1.30 (measured on the first seasons of new worlds), so the league's
// errors modifier carries the rest of the year's errors per out against the modern
// line's. A modifier the user set on the new game page is kept as a factor.
TEST_F(LeagueEra, ANewLeaguesErrorsModifierCarriesWhatItsFieldersDoNot)
{
    const std::vector<double> modern = era_line(2005);
    ASSERT_FALSE(modern.empty());
    const double modern_errors = modern[17] / modern[24];
    struct CASE
    {
        int32_t year;
        double set_by_user;
    };
    for (const CASE c : {CASE{1976, 1.0}, CASE{1987, 1.0}, CASE{2005, 1.0}, CASE{2014, 1.0}, CASE{1976, 1.2}})
    {
        WORLD world;
        world.start_year = c.year;
        LEAGUE league;
        league.historical_year = 0;
        league.set_default_totals();
        league.league_totals_mod_errors = c.set_by_user;
        set_up_league_era(world, league);
        const std::vector<double> line = era_line(c.year);
        ASSERT_FALSE(line.empty());
        const double year_errors = line[17] / line[24] / modern_errors;
        const double by_ratings = std::pow(league.player_creation_modifier_fielding, -1.30);
        EXPECT_NEAR(league.league_totals_mod_errors / c.set_by_user * by_ratings, year_errors, 0.02 * year_errors)
            << c.year << ": fielding " << league.player_creation_modifier_fielding << ", errors modifier "
            << league.league_totals_mod_errors;
    }
    // The modern line's fielders make the modern line's errors by their ratings alone.
    EXPECT_DOUBLE_EQ(first_season_errors_factor(1.0), 1.0);
}

} // namespace league_era_test
