#include <gtest/gtest.h>

#include <string>

#include "model/world/league.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/random_numbers.h"

namespace league_computer_trades_test
{
CALENDAR_DATE at(int day, int month, int year, int hour)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year),
                           static_cast<int8_t>(hour), 0, 0);
    return date;
}

TEST(TradeDeadlineDays, WholeDaysCountedFromNowUntilTheDeadline)
{
    struct CASE
    {
        CALENDAR_DATE now;
        CALENDAR_DATE deadline;
        int32_t days;
    } cases[] = {
        {at(31, 7, 2010, 12), at(31, 7, 2010, 0), 0},   // the deadline's day, later hour
        {at(31, 7, 2010, 0), at(31, 7, 2010, 18), 1},   // the same day, still before it
        {at(30, 7, 2010, 12), at(31, 7, 2010, 0), 1},
        {at(30, 7, 2010, 12), at(31, 7, 2010, 12), 1},
        {at(21, 7, 2010, 12), at(31, 7, 2010, 0), 10},
        {at(31, 12, 2010, 0), at(2, 1, 2011, 0), 2},
        {at(1, 8, 2010, 0), at(31, 7, 2010, 23), -1},   // passed
        {at(1, 8, 2010, 0), CALENDAR_DATE(), -1},       // none set
    };
    for (const CASE& c : cases)
        EXPECT_EQ(count_days_until_trade_deadline(c.now, c.deadline), c.days)
            << c.now.get_day() << "/" << c.now.get_month() << " " << int(c.now.get_hour());
}

TEST(TradeSearchRounds, BusierAsTheDeadlineNearsAndDuringTheWinterMeetings)
{
    const int32_t expected[] = {0, 20, 15, 10, 10, 5, 5, 3};
    for (int32_t days = 1; days <= 7; ++days)
    {
        EXPECT_EQ(get_trade_search_rounds(days, false), expected[days]) << days;
        EXPECT_EQ(get_trade_search_rounds(days, true), expected[days] + 7) << days;
    }
    seed_random_generator(5);
    for (int32_t days : {-1, 0, 8, 40})
    {
        const int32_t rounds = get_trade_search_rounds(days, false);
        EXPECT_TRUE(rounds == 0 || rounds == 1) << days;
        const int32_t winter = get_trade_search_rounds(days, true);
        EXPECT_TRUE(winter == 7 || winter == 8) << days;
    }
    reset_random_generator();
}

class LeagueComputerTradesTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    LEAGUE* league = nullptr;

    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        league = new LEAGUE();
        league->league_id = 100;
        league->league_state = 2;
        database->world->leagues.add(league);
        database->world->date = at(28, 7, 2010, 12);
        league->trade_deadline_date = at(31, 7, 2010, 0);
    }
};

TEST_F(LeagueComputerTradesTest, TheDayRecountsTheDaysToTheDeadline)
{
    league->process_computer_trades();
    EXPECT_EQ(league->days_until_deadline, 3);
    EXPECT_TRUE(searches_trades_today(*league));

    league->trading_deadline = true;
    league->process_computer_trades();
    EXPECT_EQ(league->days_until_deadline, -1);
    EXPECT_TRUE(searches_trades_today(*league)); // a waiver period keeps the market open
    league->rules_waiver_period_length = 0;
    EXPECT_FALSE(searches_trades_today(*league));

    league->rules_trading = false;
    league->days_until_deadline = 9;
    league->process_computer_trades();
    EXPECT_EQ(league->days_until_deadline, 9);
    EXPECT_FALSE(searches_trades_today(*league));
}

TEST_F(LeagueComputerTradesTest, NoSearchOnTheDeadlineDayOrInThePlayoffs)
{
    database->world->date = at(31, 7, 2010, 12);
    league->process_computer_trades();
    EXPECT_EQ(league->days_until_deadline, 0);
    EXPECT_FALSE(searches_trades_today(*league));

    league->days_until_deadline = 5;
    league->league_state = 3;
    EXPECT_FALSE(searches_trades_today(*league));
}
} // namespace league_computer_trades_test
