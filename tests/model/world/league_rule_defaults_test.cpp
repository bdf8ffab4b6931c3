/*
 * Checks how a LEAGUE fills in its own defaults: strategy by historical year, league totals,
 * rules, season dates and equivalencies, plus one round trip through a byte buffer. The tests
 * share no fixture and build fresh leagues on the stack, and the table-driven ones make a new
 * league per row so nothing carries over. Several tests first plant a recognisable value, then
 * call one method, which shows both what it overwrites and what it leaves alone. Only the
 * equivalencies test needs a database, and it swaps the global db for its duration.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/byte_buffer_device.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace league_rule_defaults_test
{
// Returns a std::string so that EXPECT_EQ against the literals in the tables compares text, not
// pointers, and a failure prints a readable date. Month and day are zero-padded, so 1 April 2012
// gives "2012-04-01".
std::string ymd(const CALENDAR_DATE& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.get_year(), date.get_month(), date.get_day());
    return text;
}

TEST(LeagueRuleDefaults, EraStrategyByHistoricalYear)
{
    // Adjacent years pin the edges of an era: from 1940 to 1941 relievers and ph_pitchers go from
    // -2 to -1, and from 1979 to 1980 the rotation grows from 4 to 5 while closers jump from 0 to
    // 2.
    struct CASE
    {
        int16_t year;
        int16_t rotation, relievers, closers, endurance, ph_pitchers, ph_position, stealing, hit_and_run,
            bunting;
    } cases[] = {
        {1878, 1, -2, -2, 2, -2, -1, 2, 2, 0}, {1885, 2, -2, -2, 2, -2, -1, 2, 2, 0},
        {1894, 3, -2, -2, 2, -2, -1, 2, 2, 0}, {1910, 4, -2, -2, 1, -2, -1, 1, 2, 0},
        {1940, 4, -2, -2, 1, -2, -1, 0, 1, 0}, {1941, 4, -1, -2, 1, -1, -1, 0, 1, 0},
        {1973, 4, 0, -1, 0, -1, -1, 0, 0, 0},  {1979, 4, 1, 0, 0, 1, -1, 0, 0, 0},
        {1980, 5, 1, 2, 0, 1, -1, 0, 0, 0},    {1993, 5, 2, 2, -1, 2, -1, 0, -1, 0},
    };
    for (const CASE& c : cases)
    {
        LEAGUE league;
        // Planted before the call to show that set_era_rules leaves this strategy field untouched.
        league.strategy_defensive_substitutions = 2;
        league.historical_year = c.year;
        league.set_era_rules();
        // Must list the fields in the same order as want, since they are compared by index and a
        // failure names only the year and that index.
        const int16_t got[] = {league.strategy_rotation_size,
                               league.strategy_relievers,
                               league.strategy_closers,
                               league.strategy_pitcher_endurance,
                               league.strategy_pinch_hit_pitchers,
                               league.strategy_pinch_hit_position_players,
                               league.strategy_stealing,
                               league.strategy_hit_and_run,
                               league.strategy_bunting};
        const int16_t want[] = {c.rotation,    c.relievers, c.closers,     c.endurance, c.ph_pitchers,
                                c.ph_position, c.stealing,  c.hit_and_run, c.bunting};
        for (size_t i = 0; i < std::size(want); ++i)
            EXPECT_EQ(got[i], want[i]) << c.year << " field " << i;
        EXPECT_EQ(league.strategy_defensive_substitutions, 2);
    }
}

TEST(LeagueRuleDefaults, TotalsAndClearedRules)
{
    LEAGUE league;
    // All three modifiers start away from 1.0: the first two must be reset, while the errors
    // modifier must keep its 0.5.
    league.league_totals_mod_hr = 0.5;
    league.league_totals_mod_double_plays = 0.5;
    league.league_totals_mod_errors = 0.5;
    league.set_default_totals();
    // The modern line: the 2005 major leagues (.264 and .419, 16.6 home runs per 550 at-bats).
    EXPECT_EQ(league.league_totals_ab, 166335);
    EXPECT_EQ(league.league_totals_hr, 5017);
    EXPECT_EQ(league.league_totals_pa, 166335 + 15207 + 1802);
    // Hits without home runs over at-bats without strikeouts and home runs: 38974 / 130674, about
    // .298. The tolerance allows for rounding in the division.
    EXPECT_NEAR(league.league_totals_babip, (43991.0 - 5017) / (166335 - 30644 - 5017), 1e-12);
    EXPECT_DOUBLE_EQ(league.league_totals_mod_hr, 1.0);
    EXPECT_DOUBLE_EQ(league.league_totals_mod_double_plays, 1.0);
    EXPECT_DOUBLE_EQ(league.league_totals_mod_errors, 0.5);

    // These two rules and the strategy value must survive clear_rules, so they get non-zero values
    // first.
    league.rules_average_attendance = 12345;
    league.rules_schedule_preferred_start_day = 4;
    league.strategy_relievers = 1;
    league.clear_rules();
    EXPECT_EQ(league.rules_average_attendance, 12345u);
    EXPECT_EQ(league.rules_schedule_preferred_start_day, 4);
    EXPECT_FALSE(league.rules_rule_5);
    EXPECT_FALSE(league.rules_trading);
    EXPECT_EQ(league.rules_min_service_days, 0);
    EXPECT_EQ(league.rules_minimum_salary, 0u);
    EXPECT_EQ(league.rules_player_salary7, 0u);
    EXPECT_DOUBLE_EQ(league.rules_average_ticket_price, 0.0);
    EXPECT_EQ(league.rules_foreigner_limit_by_team, 0);
    EXPECT_EQ(league.strategy_relievers, 1); // the strategy is no rule
}

TEST(LeagueRuleDefaults, SeasonDatesByLevelAndAlignedStart)
{
    struct CASE
    {
        uint8_t level;
        const char* start;
        const char* allstar;
        bool forced;
        // The expected start_date after align_start_date. In the last two rows it falls in April
        // although start was 20 June, so the search runs from preferred_start_date and not from
        // the old start_date.
        const char* aligned;
    } cases[] = {
        {1, "2012-04-01", "2012-07-01", false, "2012-04-01"},
        // 1 April 2012 is a Sunday: the first Tuesday on or after it is the 3rd.
        {5, "2012-06-20", "2012-08-10", true, "2012-04-03"},
        {6, "2012-06-20", "2012-08-10", true, "2012-04-03"},
    };
    for (const CASE& c : cases)
    {
        LEAGUE league;
        // Set before the dates are filled in, because set_default_season_dates is expected to pass
        // the id on to both drafts.
        league.league_id = 7;
        league.league_level = c.level;
        league.set_default_season_dates(2012);
        EXPECT_EQ(ymd(league.start_date), c.start);
        EXPECT_EQ(ymd(league.preferred_start_date), "2012-04-01");
        EXPECT_EQ(ymd(league.allstar_date), c.allstar);
        EXPECT_EQ(ymd(league.draft_date), "2012-06-15");
        EXPECT_EQ(ymd(league.trade_deadline_date), "2012-07-31");
        EXPECT_EQ(ymd(league.roster_expand_date), "2012-09-01");
        EXPECT_EQ(ymd(league.rule_5_draft_date), "2012-12-01");
        EXPECT_EQ(league.rules_schedule_force_start_day, c.forced);
        EXPECT_EQ(league.draft.league_id, 7);
        EXPECT_EQ(league.expansion_draft.league_id, 7);
        // Runs after the checks on the default start_date, since it overwrites that field.
        league.align_start_date();
        EXPECT_EQ(ymd(league.start_date), c.aligned);
    }
}

TEST(LeagueRuleDefaults, EquivalenciesFromParentAndLevel)
{
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Kept so the global can be put back at the end; otherwise db would still point at the deleted
    // database when later tests run.
    DATABASE* before = db;
    auto* game = new DATABASE("equivalencies.lg");
    DATABASE& database = *game;
    db = game;
    database.world = new WORLD();
    auto* parent = new LEAGUE();
    parent->league_id = 1;
    parent->ml_equivalencies_avg = 0.8;
    parent->ml_equivalencies_hr = 0.5;
    database.world->leagues.add(parent);
    auto* nation = new NATION();
    nation->nation_id = 3;
    nation->baseball_quality = 4;
    database.world->nations.add(nation);

    // The first row scales the parent's values: avg 0.8 * 0.75 = 0.6 and hr 0.5 * 0.65 = 0.325. A
    // parent of 0 matches no league in this world, so that row covers a league without one.
    struct CASE
    {
        uint8_t level;
        int32_t parent;
        double avg, hr, k;
    } cases[] = {
        {2, 1, 0.8 * 0.75, 0.5 * 0.65, 0.8},
        {10, 0, 0.35, 0.2, 0.3},
        {7, 1, 0.4 + 0.44, 0.2 + 0.64, 0.4 + 0.44},
        {8, 1, 0.4 + 0.33, 0.2 + 0.48, 0.4 + 0.33},
        {11, 1, 0.9, 0.9, 0.9}, // a level without factors keeps its values
    };
    for (const CASE& c : cases)
    {
        LEAGUE league;
        league.league_id = 2;
        league.nation_id = 3;
        league.parent_league_id = c.parent;
        league.league_level = c.level;
        // No other row expects 0.9, so a value left unwritten fails there, while level 11 passes
        // only if all three stay as they are.
        league.ml_equivalencies_avg = league.ml_equivalencies_hr = league.ml_equivalencies_k = 0.9;
        league.inherit_parent_modifiers(&database);
        // The cast makes the message show a number; a uint8_t would be streamed as a character.
        EXPECT_DOUBLE_EQ(league.ml_equivalencies_avg, c.avg) << int(c.level);
        EXPECT_DOUBLE_EQ(league.ml_equivalencies_hr, c.hr) << int(c.level);
        EXPECT_DOUBLE_EQ(league.ml_equivalencies_k, c.k) << int(c.level);
    }
    delete game;
    db = before;
    database_test_paths::remove_database_test_paths();
}

TEST(LeagueRuleDefaults, ScheduleFlagIsStoredInTheReservedBytes)
{
    LEAGUE league;
    league.regenerate_schedule_next_season = 1;
    kwel_test::BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(league.put_to_data_device(&device));
    // A league without the flag set serves as the yardstick: equal sizes show that storing the
    // flag does not lengthen the record.
    LEAGUE plain;
    kwel_test::BYTE_BUFFER_DEVICE plain_device;
    ASSERT_TRUE(plain.put_to_data_device(&plain_device));
    EXPECT_EQ(device.bytes.size(), plain_device.bytes.size());
    // Rewinds the buffer so that reading starts at the first byte written.
    device.position = 0;
    LEAGUE read;
    ASSERT_TRUE(read.get_from_data_device(&device));
    EXPECT_EQ(read.regenerate_schedule_next_season, 1);
}
} // namespace league_rule_defaults_test
