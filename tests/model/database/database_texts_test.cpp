/*
 * Checks the texts a DATABASE produces and reads: money amounts, names looked up by id and the
 * placeholder person name. The fixture gives each test a new database with an empty world, which
 * supplies the financial coefficient and holds the leagues and nations. Money is divided by that
 * coefficient when parsed and multiplied by it when formatted. Lookups that find nothing return a
 * fallback text that differs from one method to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/database/person_name.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace database_texts_test
{
class DatabaseTextsTest : public ::testing::Test
{
  protected:
    // Members are initialized in the order of their declaration, so the paths are registered
    // before the database is constructed. Swapping the two lines would construct it without them.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"texts.lg"};
    // The constructor leaves world null, while the tests set the coefficient and add leagues and
    // nations through it.
    void SetUp() override { database.world = new WORLD(); }
    void TearDown() override { database_test_paths::remove_database_test_paths(); }
};

TEST_F(DatabaseTextsTest, MoneyTable)
{
    struct CASE
    {
        double coefficient;
        const char* text;    // parsed
        int32_t amount;      // what it parses to, and formats back from
        const char* shown;   // format_money of amount, with the dollar sign
    };
    // With a coefficient of 1.5, "1,502" parses as 1502 / 1.5 = 1001.33 and is stored as 1001.
    // Formatting gives 1001 * 1.5 = 1501.5, which rounds back to the 1,502 that was typed. Where
    // the text is no number, the amount is 0; where it is too large, the amount stops at the
    // 32-bit limit instead of wrapping.
    const CASE cases[] = {
        {1.0, "999", 999, "$999"},
        {1.0, "1000", 1000, "$1,000"},
        {1.0, "$1,234,567", 1234567, "$1,234,567"},
        {1.0, "$-1,234", -1234, "$-1,234"},
        {1.0, "1234567890", 1234567890, "$1,234,567,890"},
        {1.0, "1.5", 2, "$2"},                        // a point is the decimal point
        {1.0, "390000.00", 390000, "$390,000"},       // not 39,000,000
        {1.0, "-2.5", -3, "$-3"},                     // halves away from zero
        {1.0, "$$5", 0, "$0"},                        // only the first "$" goes
        {1.0, "", 0, "$0"},
        {1.0, "abc", 0, "$0"},
        {1.0, "99999999999", 2147483647, "$2,147,483,647"},   // clamped to 32 bits
        {1.0, "-99999999999", INT32_MIN, "$-2,147,483,648"},
        {1.5, "1,502", 1001, "$1,502"},               // 1001 shows as 1501.5 rounded away
        {1.5, "$3", 2, "$3"},
        {0.0, "1,234", 1234, "$1,234"},               // a coefficient of 0 counts as 1
    };
    for (const CASE& c : cases)
    {
        database.world->financial_coefficient = c.coefficient;
        // Parsing changes its argument, so each case gets a string of its own and the failure
        // message uses the untouched literal.
        KWEL_STRING text(c.text);
        EXPECT_EQ(database.parse_money(text), c.amount) << c.text;
        EXPECT_STREQ(database.format_money(c.amount, true).c_str(), c.shown) << c.text;
    }
    database.world->financial_coefficient = 1.0;
    // Commas are dropped wherever they stand and the grouping is not checked, so this odd input
    // still reads as 12345.
    KWEL_STRING typed("$1,234,5");
    database.parse_money(typed);
    EXPECT_STREQ(typed.c_str(), "12345"); // the caller's text loses the marks
    // The minus sign does not count as a digit when the commas are placed.
    EXPECT_STREQ(database.format_money(-1234, false).c_str(), "-1,234");
    EXPECT_STREQ(database.format_money(123, false).c_str(), "123");
}

TEST_F(DatabaseTextsTest, DecimalMoney)
{
    // Only the whole part is grouped, and two decimals are shown even for a whole amount.
    EXPECT_STREQ(database.format_money_decimal(1234.5, true).c_str(), "$1,234.50");
    EXPECT_STREQ(database.format_money_decimal(999.99, false).c_str(), "999.99");
    EXPECT_STREQ(database.format_money_decimal(1000000, false).c_str(), "1,000,000.00");
    EXPECT_STREQ(database.format_money_decimal(-1234.5, false).c_str(), "-1,234.50");
    KWEL_STRING text("$1,234.56");
    EXPECT_DOUBLE_EQ(database.parse_money_value(text), 1234.56);
    // The C library's number parsing accepts "inf" as infinity; here it must count as no number
    // and give 0.
    KWEL_STRING not_a_number("inf");
    EXPECT_DOUBLE_EQ(database.parse_money_value(not_a_number), 0.0);
    database.world->financial_coefficient = 2.0;
    KWEL_STRING half("5");
    // 5 / 2.0 stays 2.5, as this variant does not round to a whole amount the way parse_money
    // does.
    EXPECT_DOUBLE_EQ(database.parse_money_value(half), 2.5);
}

TEST_F(DatabaseTextsTest, LookupsAndFallbacks)
{
    auto* league = new LEAGUE();
    league->league_id = 3;
    league->name.assign("Coast League");
    league->abbr.assign("CL");
    database.world->leagues.add(league);
    // This league exists but has no name, and must read the same as a missing one: a single blank.
    auto* unnamed = new LEAGUE();
    unnamed->league_id = 4;
    database.world->leagues.add(unnamed);
    auto* nation = new NATION();
    nation->nation_id = 9;
    nation->name.assign("Ruritania");
    nation->abbreviation.assign("RUR");
    nation->name_nationality.assign("Ruritanian");
    database.world->nations.add(nation);
    auto* team = new TEAM("Bay City", "BAY", "Bees");
    database.add_team(team, false);
    // Without an abbreviation the team gets the same "-" as an unknown id.
    auto* no_abbr = new TEAM("Nowhere");
    database.add_team(no_abbr, false);

    EXPECT_STREQ(database.get_league_name(3).c_str(), "Coast League");
    EXPECT_STREQ(database.get_league_abbr(3).c_str(), "CL");
    EXPECT_STREQ(database.get_league_name(-1).c_str(), " ");
    EXPECT_STREQ(database.get_league_name(4).c_str(), " ");
    EXPECT_STREQ(database.get_league_abbr(77).c_str(), " ");
    EXPECT_STREQ(database.get_team_abbr(team->team_id).c_str(), "BAY");
    EXPECT_STREQ(database.get_team_abbr(0).c_str(), "-");
    EXPECT_STREQ(database.get_team_abbr(no_abbr->team_id).c_str(), "-");
    // The flag decides whether the nickname "Bees" follows the city name.
    EXPECT_STREQ(database.get_team_full_name(team->team_id, true).c_str(), "Bay City Bees");
    EXPECT_STREQ(database.get_team_full_name(team->team_id, false).c_str(), "Bay City");
    // For an unknown team the full name falls back to "-" but get_team_name to a blank, so the two
    // are not interchangeable.
    EXPECT_STREQ(database.get_team_full_name(99, true).c_str(), "-");
    EXPECT_STREQ(database.get_team_name(team->team_id, true).c_str(), "Bay City Bees");
    EXPECT_STREQ(database.get_team_name(99, true).c_str(), " ");
    EXPECT_STREQ(database.get_nation_name(9).c_str(), "Ruritania");
    EXPECT_STREQ(database.get_nation_abbr(9).c_str(), "RUR");
    EXPECT_STREQ(database.get_nationality_name(9).c_str(), "Ruritanian");
    // Nations fall back to an empty text; only the or_blank variant returns a space.
    EXPECT_STREQ(database.get_nation_name(5).c_str(), "");
    EXPECT_STREQ(database.get_nation_name_or_blank(5).c_str(), " ");
    EXPECT_STREQ(database.get_nation_abbr(5).c_str(), "");
}

TEST_F(DatabaseTextsTest, PlaceholderNamesAreFoundAgainInANewPool)
{
    PLAYER first;
    database.assign_unknown_name(&first);
    EXPECT_STREQ(first.get_first_name(), "Joe");
    EXPECT_STREQ(first.get_last_name(), "Unknown");
    EXPECT_NE(database.default_first_name_id, -1);

    // Emptying the pool must also forget the placeholder ids, because an id kept from the old pool
    // could now refer to a different name.
    database.clear_name_pool();
    EXPECT_EQ(database.default_first_name_id, -1);
    EXPECT_EQ(database.default_last_name_id, -1);
    // Other names enter the new pool first, so the placeholders cannot simply take the first
    // places. The second player must still become Joe Unknown, not Else Someone.
    database.add_last_name("Someone");
    database.add_first_name("Else");
    PLAYER second;
    database.assign_unknown_name(&second);
    EXPECT_STREQ(second.get_first_name(), "Joe");
    EXPECT_STREQ(second.get_last_name(), "Unknown");
}
}  // namespace database_texts_test
