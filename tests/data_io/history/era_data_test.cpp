#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_io/history/era_files.h"
#include "model/world/league.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace era_data_test
{
std::vector<std::vector<std::string>> read_table(const std::string& name)
{
    std::ifstream in(kwel_test::source_folder() + "/data/database/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line))
    {
        std::vector<std::string> cells;
        std::stringstream cut(line);
        std::string cell;
        while (std::getline(cut, cell, ','))
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

class ShippedEraFiles : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();

    void SetUp() override
    {
        for (const char* name : {ERA_STATS_FILE, ERA_MODIFIERS_FILE, FINANCIALS_FILE})
            kwel_test::write_file(paths.custom + "/database/" + name,
                                  kwel_test::read_file(kwel_test::source_folder() + "/data/database/" + name));
    }
    void TearDown() override { database_test_paths::remove_database_test_paths(); }
};

TEST_F(ShippedEraFiles, OneLinePerSeasonOfTheYearsEachFileCovers)
{
    // The era lines and the creation modifiers cover every season whose clubs counted
    // their stolen bases (1886 to 2024).
    struct FILE_YEARS
    {
        const char* name;
        int32_t first, last;
    } files[] = {{ERA_STATS_FILE, 1886, 2024}, {ERA_MODIFIERS_FILE, 1886, 2024}, {FINANCIALS_FILE, 1975, 2019}};
    for (const FILE_YEARS& f : files)
    {
        const auto rows = read_table(f.name);
        ASSERT_EQ(rows.size(), static_cast<size_t>(f.last - f.first + 1)) << f.name;
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].at(0), std::to_string(f.first + static_cast<int32_t>(i))) << f.name;
    }
    for (const auto& row : read_table(ERA_STATS_FILE))
    {
        ASSERT_EQ(row.size(), 41u) << row[0];
        // At-bats of whole team games (a short season has fewer games, not fewer at-bats a game).
        EXPECT_GT(std::stod(row[1]) / std::stod(row[19]), 30.0) << row[0];
        for (int n : {15, 16, 18, 21, 22, 29, 32, 37, 38, 39, 40})
            EXPECT_GT(std::stod(row[static_cast<size_t>(n)]), 0.0) << row[0] << " column " << n;
    }
}

TEST_F(ShippedEraFiles, The2005LineIsTheCalibrationSeason)
{
    LEAGUE league;
    league.historical_year = 2005;
    league.import_historical_totals();
    const double avg = static_cast<double>(league.league_totals_h) / league.league_totals_ab;
    const double slg = (league.league_totals_h + league.league_totals_d + 2.0 * league.league_totals_t +
                        3.0 * league.league_totals_hr) /
                       league.league_totals_ab;
    EXPECT_EQ(std::lround(avg * 1000), 264);
    EXPECT_EQ(std::lround(slg * 1000), 419);
    EXPECT_EQ(league.league_totals_pa, 166335 + 15207 + 1802);

    // Creation modifiers are measured against 2005.
    league.player_creation_modifier_power = 0.5;
    league.import_historical_creation_modifiers(false);
    for (double modifier : {league.player_creation_modifier_contact, league.player_creation_modifier_gap,
                            league.player_creation_modifier_power, league.player_creation_modifier_eye,
                            league.player_creation_modifier_strikeouts, league.player_creation_modifier_stuff,
                            league.player_creation_modifier_movement, league.player_creation_modifier_control,
                            league.player_creation_modifier_speed, league.player_creation_modifier_fielding})
        EXPECT_DOUBLE_EQ(modifier, 1.0);
    // A season before it: its batting and pitching come from its line (the players are
    // made to describe the league's reference line), so those modifiers stay 1.000; its
    // fielders made more errors and its runners ran more, and its batters' contact makes
    // up for the hits the weaker fielders let fall.
    league.historical_year = 1976;
    league.import_historical_creation_modifiers(false);
    for (double modifier : {league.player_creation_modifier_gap, league.player_creation_modifier_power,
                            league.player_creation_modifier_eye, league.player_creation_modifier_strikeouts,
                            league.player_creation_modifier_stuff, league.player_creation_modifier_movement,
                            league.player_creation_modifier_control})
        EXPECT_DOUBLE_EQ(modifier, 1.0);
    EXPECT_LT(league.player_creation_modifier_fielding, 0.9);
    EXPECT_GT(league.player_creation_modifier_speed, 1.1);
    EXPECT_LT(league.player_creation_modifier_contact, 0.95);
}

// An imported season before the modern totals makes its players with its own year's
// running and fielding: the fielders of 1905 and 1915 made far more errors than those of
// 1975 and their runners ran far more, the runners of 1945 ran least of all; a season
// after 2019 keeps its own line too.
TEST_F(ShippedEraFiles, ASeasonBeforeTheModernTotalsIsMadeWithItsOwnRunningAndFielding)
{
    LEAGUE modern;
    modern.historical_year = 1975;
    modern.import_historical_creation_modifiers(false);
    struct CASE
    {
        int16_t year;
        int speed;    // against 1975's: -1 lower, +1 higher
        int fielding; // the same
    } cases[] = {{1905, +1, -1}, {1915, +1, -1}, {1945, -1, -1}, {2022, -1, +1}};
    for (const CASE& c : cases)
    {
        LEAGUE league;
        league.historical_year = c.year;
        league.import_historical_creation_modifiers(false);
        const double speed = league.player_creation_modifier_speed / modern.player_creation_modifier_speed;
        const double fielding = league.player_creation_modifier_fielding / modern.player_creation_modifier_fielding;
        EXPECT_EQ(c.speed, speed > 1.05 ? 1 : speed < 0.95 ? -1 : 0) << c.year << " speed " << speed;
        EXPECT_EQ(c.fielding, fielding > 1.05 ? 1 : fielding < 0.95 ? -1 : 0) << c.year << " fielding " << fielding;
        // Balls in play fall for hits more often behind weaker fielders: contact follows them.
        EXPECT_EQ(fielding < 1.0, league.player_creation_modifier_contact < modern.player_creation_modifier_contact)
            << c.year;
        EXPECT_DOUBLE_EQ(league.player_creation_modifier_power, 1.0) << c.year;
    }
}

TEST_F(ShippedEraFiles, MoneyRulesOf2008)
{
    LEAGUE league;
    league.historical_year = 2008;
    league.rules_schedule_games_per_team = 162;
    league.import_historical_financials(true);
    EXPECT_EQ(league.rules_minimum_salary, 390000u);
    EXPECT_EQ(league.rules_cash_maximum, 10000000u);
    EXPECT_EQ(league.rules_average_coach_salary, 200000u);
    EXPECT_EQ(league.rules_average_attendance, 35640u);
    EXPECT_DOUBLE_EQ(league.rules_average_ticket_price, 25.40);
    EXPECT_NEAR(league.rules_average_media_contract, 25000000.0, 10000.0);
    // Tiers of 2007, highest first and never below that year's minimum salary.
    EXPECT_LT(league.rules_player_salary7, 15000000u);
    EXPECT_GE(league.rules_player_salary0, 380000u);
    EXPECT_GE(league.rules_player_salary7, league.rules_player_salary6);
    EXPECT_GE(league.rules_player_salary1, league.rules_player_salary0);
}
} // namespace era_data_test
