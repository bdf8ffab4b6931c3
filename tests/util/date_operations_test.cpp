/*
 * Checks date arithmetic and date reading against tables of fixed answers: seconds to calendar
 * date, day and week of the year, days between dates, and dates given as text. The tables build
 * their dates with make_date and compare or report them through describe, which shows all six
 * fields. The week rule is also checked by walking through whole years. The clock test changes the
 * process's time zone and puts it back before its checks.
 */
#include "util/date_operations.h"
#include "platform/kwel_string.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

namespace date_operations_test
{
// Takes wide integers so that the tables can use plain literals, and narrows them for the setter.
// A day, month or year of 0 gives a partly unset date, which several cases need.
CALENDAR_DATE make_date(int32_t day, int32_t month, int32_t year, int32_t hour = 0, int32_t minute = 0,
                        int32_t second = 0)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year),
                           static_cast<int8_t>(hour), static_cast<int8_t>(minute),
                           static_cast<int8_t>(second));
    return date;
}

// Writes the fields without leading zeros, so expected texts read "3-4-2007 14:5:9".
std::string describe(const CALENDAR_DATE& d)
{
    char text[64];
    snprintf(text, sizeof(text), "%d-%d-%d %d:%d:%d", d.get_day(), d.get_month(), d.get_year(), d.get_hour(),
             d.get_minute(), d.get_second());
    return text;
}

TEST(DateOperations, DateOperationsBreaksDownUniversalTime)
{
    // Includes the second before 1970, a leap day in a century year, and the largest 32-bit value.
    struct Case
    {
        int32_t seconds;
        const char* date;
    } cases[] = {
        {0, "1-1-1970 0:0:0"},
        {-1, "31-12-1969 23:59:59"},
        {951782400, "29-2-2000 0:0:0"},
        {1333238399, "31-3-2012 23:59:59"},
        {1175609109, "3-4-2007 14:5:9"},
        {2147483647, "19-1-2038 3:14:7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(get_date_from_utc_time(c.seconds)), c.date) << c.seconds;
}

// Under a time zone 14 hours east of Greenwich the local and universal clocks name
// different hours, so the universal reading cannot have come from the local one.
TEST(DateOperations, DateOperationsNowIsUniversalNotLocal)
{
    // The text is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // pointer serves only to tell whether TZ was set at all.
    const char* old_tz = getenv("TZ");
    std::string saved = old_tz ? old_tz : "";
    // POSIX reverses the sign: -14 means 14 hours ahead of universal time.
    setenv("TZ", "EAST-14", 1);
    tzset();

    // Readings before and after the call allow for a second ticking over in between; matching
    // either one is enough.
    time_t before = time(nullptr);
    CALENDAR_DATE utc = get_utc_now_date();
    time_t after = time(nullptr);
    CALENDAR_DATE local;
    local.set_to_now();

    if (old_tz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    std::string text = describe(utc);
    EXPECT_TRUE(text == describe(get_date_from_utc_time(static_cast<int32_t>(before))) ||
                text == describe(get_date_from_utc_time(static_cast<int32_t>(after))))
        << text;
    // Adding 24 keeps the difference positive across midnight: local 10 and universal 20 give 14.
    EXPECT_NE((local.get_hour() - utc.get_hour() + 24) % 24, 0);
}

TEST(DateOperations, DateOperationsDayOfYearAndDaysUntil)
{
    // Days of the full months before are added to the day: 1 March 2012 is 31 + 29 + 1 = 61. Unset
    // parts count as nothing, so day 0 of March 2011 is 59.
    struct DayCase
    {
        CALENDAR_DATE date;
        int16_t day_of_year;
    } days[] = {
        {make_date(1, 1, 2012), 1},    {make_date(1, 3, 2012), 61},  {make_date(1, 3, 2011), 60},
        {make_date(31, 12, 2012), 366}, {make_date(31, 12, 2011), 365}, {make_date(15, 0, 2011), 15},
        {make_date(0, 3, 2011), 59},   {make_date(29, 2, 2000), 60},
    };
    for (const DayCase& c : days)
        EXPECT_EQ(c.date.get_day_of_year(), c.day_of_year) << describe(c.date);

    // The result is the difference of the days of the year, plus 365 when negative. From 1 March
    // to 28 February 2011 that is 59 - 60 + 365 = 364.
    struct UntilCase
    {
        CALENDAR_DATE from, to;
        int16_t days;
    } untils[] = {
        {make_date(31, 12, 2011), make_date(1, 1, 2012), 1},
        {make_date(31, 12, 1990), make_date(1, 1, 2040), 1}, // years are not compared
        {make_date(1, 1, 2011), make_date(31, 12, 2011), 364},
        {make_date(1, 1, 2012), make_date(31, 12, 2012), 365},
        {make_date(5, 6, 2011), make_date(5, 6, 2030), 0},
        {make_date(1, 3, 2011), make_date(28, 2, 2011), 364},
        {make_date(31, 12, 2012), make_date(1, 1, 2012), 0}, // 366 days wrap by 365
    };
    for (const UntilCase& c : untils)
        EXPECT_EQ(c.from.days_until(c.to), c.days) << describe(c.from) << " until " << describe(c.to);
}

// The week of a day is the number of Sundays from 1 January up to and including it.
TEST(DateOperations, DateOperationsWeekOfYearCountsSundays)
{
    // 2012 began on a Sunday, so its first day is already in week 1, while 2011 began on a
    // Saturday, in week 0. An unset day or year gives 0.
    struct Case
    {
        CALENDAR_DATE date;
        int16_t week;
    } cases[] = {
        {make_date(1, 1, 2012), 1},  {make_date(7, 1, 2012), 1},   {make_date(8, 1, 2012), 2},
        {make_date(1, 1, 2011), 0},  {make_date(2, 1, 2011), 1},   {make_date(31, 12, 2011), 52},
        {make_date(2, 1, 2010), 0},  {make_date(3, 1, 2010), 1},   {make_date(31, 12, 2012), 53},
        {make_date(0, 1, 2012), 0},  {make_date(5, 5, 0), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.date.get_week_of_year(), c.week) << describe(c.date);

    for (int32_t year = 1999; year <= 2030; year++)
    {
        CALENDAR_DATE date = make_date(1, 1, year, 12, 30, 0);
        int16_t sundays = 0;
        while (date.get_year() == year)
        {
            // Weekdays are numbered from Sunday as 1.
            if (date.get_day_of_week() == 1)
                sundays++;
            // ASSERT stops at the first wrong day instead of reporting the rest of the year as
            // well.
            ASSERT_EQ(date.get_week_of_year(), sundays) << describe(date);
            date.add_days(1);
        }
    }
}

TEST(DateOperations, DateOperationsReadsDateTexts)
{
    // The return value tells whether the layout fits, not whether the date exists: month 13 is
    // accepted and stored as 0.
    struct Case
    {
        const char* text;
        bool ok;
        const char* date;
    } cases[] = {
        {"25-12-2007", true, "25-12-2007 0:0:0"},
        {"25-12-2007 14:05:09", true, "25-12-2007 14:5:9"},
        {"29-02-2012", true, "29-2-2012 0:0:0"},
        {"29-02-2011", true, "0-2-2011 0:0:0"},   // range-checked like every setter
        {"01-13-2007 25:61:61", true, "1-0-2007 0:0:0"},
        {"25-12-07", false, "0-0-0 0:0:0"},
        {"25-12-2007 14:05", false, "0-0-0 0:0:0"},
        {"", false, "0-0-0 0:0:0"},
    };
    for (const Case& c : cases)
    {
        // Starts from a fully set date, so a failed read is seen to clear every field.
        CALENDAR_DATE date = make_date(1, 1, 2000, 1, 1, 1);
        EXPECT_EQ(date.set_from_text(KWEL_STRING(c.text)), c.ok) << c.text;
        EXPECT_EQ(describe(date), c.date) << c.text;
    }
    CALENDAR_DATE date = make_date(1, 1, 2000, 1, 1, 1);
    EXPECT_FALSE(date.set_from_text(KWEL_STRING()));
    EXPECT_FALSE(date.is_set());
}
} // namespace date_operations_test
