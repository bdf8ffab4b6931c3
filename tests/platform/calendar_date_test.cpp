/*
 * Checks CALENDAR_DATE from field checking and day arithmetic to its stored, config file and text
 * forms. Most tests walk a table of cases: make_date builds the date through the real setter, the
 * operation runs, and ymd turns the result into plain numbers that can be compared and printed.
 * Day arithmetic is also held against step_days, a slow day-by-day reference, and the digits of
 * the text forms against snprintf. A field that is out of range becomes 0, and a date whose day,
 * month or year is 0 counts as not set; many expected values rest on these two rules.
 */
#include "platform/calendar_date.h"
#include "code/config_file.h"
#include "platform/temp_string_ring.h"

#include "common/test_support.h"
#include "platform/byte_buffer_device.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace calendar_date_test
{
// Plain 32-bit numbers with no checking of their own, so an expected value such as year -1 or day
// 0 can be written down exactly as it should come out.
struct YMD
{
    int32_t day;
    int32_t month;
    int32_t year;
    bool operator==(const YMD& other) const
    {
        return day == other.day && month == other.month && year == other.year;
    }
};

// Lets the test library print a date as 29/2/2012 in a failure message; without it the message
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const YMD& d)
{
    return out << d.day << "/" << d.month << "/" << d.year;
}

// The arguments are narrowed to the date's field widths and then checked by the setter, so the
// result may differ from what was passed: 31, 4, 2007 gives day 0 in April 2007. The time defaults
// to midnight.
CALENDAR_DATE make_date(int32_t day, int32_t month, int32_t year, int32_t hour = 0, int32_t minute = 0,
                        int32_t second = 0)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year),
                           static_cast<int8_t>(hour), static_cast<int8_t>(minute),
                           static_cast<int8_t>(second));
    return date;
}

YMD ymd(const CALENDAR_DATE& date)
{
    return {date.get_day(), date.get_month(), date.get_year()};
}

// The day-by-day rule written out plainly: the fast arithmetic must agree with it.
YMD step_days(YMD d, int32_t count)
{
    // The sign of count decides which of the two loops runs; with 0 neither does and the day comes
    // back unchanged. Year 0 is walked through like any other year.
    for (; count > 0; count--)
    {
        // From 28/2/1900 the day becomes 29, which is more than the 28 days of that month, so the
        // result is 1/3/1900. After December the year goes up as well.
        if (++d.day > get_days_in_month(d.month, d.year))
        {
            d.day = 1;
            if (++d.month > 12)
            {
                d.month = 1;
                d.year++;
            }
        }
    }
    for (; count < 0; count++)
    {
        if (--d.day < 1)
        {
            if (--d.month < 1)
            {
                d.month = 12;
                d.year--;
            }
            // The month and year have to be stepped back first, because the new day is the length
            // of the month just entered: 1/3/2012 goes to month 2 and then to day 29.
            d.day = get_days_in_month(d.month, d.year);
        }
    }
    return d;
}

TEST(CalendarDate, CalendarDateMonthLengthsFollowTheGregorianRule)
{
    // Years 2000 and 2400 divide by 400 and keep their leap day, while 1900 and 2100 lose it. Year
    // 0 has 28 days in February although 400 divides it. A month outside 1 to 12 gives 31, and so
    // does a negative year whatever the month, as with April of year -1.
    struct Case
    {
        int32_t month, year, days;
    } cases[] = {
        {2, 2000, 29}, {2, 1900, 28}, {2, 2012, 29}, {2, 2011, 28}, {2, 2400, 29}, {2, 2100, 28},
        {2, 0, 28},    {2, 4, 29},    {1, 2011, 31}, {4, 2007, 30}, {6, 2007, 30}, {9, 2007, 30},
        {11, 2007, 30}, {12, 2007, 31}, {0, 2007, 31}, {13, 2007, 31}, {2, -4, 31}, {4, -1, 31},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get_days_in_month(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(CalendarDate, CalendarDateSettersNormaliseEachField)
{
    // A bad field becomes 0 and the others keep their values. The day is judged against the month
    // and year after these have been checked: 15/13/2007 becomes month 0 and keeps day 15, while
    // 29/2/0 loses its day. Hours, minutes and seconds likewise fall to 0 on 24, 60 or -1.
    struct Case
    {
        int32_t day, month, year, hour, minute, second;
        int32_t want_day, want_month, want_year, want_hour, want_minute, want_second;
    } cases[] = {
        {3, 4, 2007, 14, 5, 9, 3, 4, 2007, 14, 5, 9},
        {31, 4, 2007, 0, 0, 0, 0, 4, 2007, 0, 0, 0},   // April has 30 days
        {29, 2, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0},         // year 0 is never a leap year
        {29, 2, 2012, 0, 0, 0, 29, 2, 2012, 0, 0, 0},
        {29, 2, 1900, 0, 0, 0, 0, 2, 1900, 0, 0, 0},
        {15, 13, 2007, 0, 0, 0, 15, 0, 2007, 0, 0, 0}, // month 0 allows 31 days
        {32, 0, 2007, 0, 0, 0, 0, 0, 2007, 0, 0, 0},
        {-3, 5, -20, 0, 0, 0, 0, 5, 0, 0, 0, 0},
        {1, 1, 2000, 24, 60, 60, 1, 1, 2000, 0, 0, 0},
        {1, 1, 2000, 23, 59, 59, 1, 1, 2000, 23, 59, 59},
        {1, 1, 2000, -1, -1, -1, 1, 1, 2000, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        CALENDAR_DATE date = make_date(c.day, c.month, c.year, c.hour, c.minute, c.second);
        EXPECT_EQ(date.get_day(), c.want_day) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(date.get_month(), c.want_month) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(date.get_year(), c.want_year) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(date.get_hour(), c.want_hour);
        EXPECT_EQ(date.get_minute(), c.want_minute);
        EXPECT_EQ(date.get_second(), c.want_second);
    }

    CALENDAR_DATE date = make_date(1, 1, 2000, 10, 20, 30);
    date.set_date(31, 12, 1999);
    EXPECT_EQ(ymd(date), (YMD{31, 12, 1999}));
    EXPECT_EQ(date.get_hour(), 10); // set_date keeps the time of day

    // Changing the year or month checks the day again. A day that no longer fits becomes 0 and
    // leaves the date unset; it is neither cut back to the month's last day nor carried into the
    // next month.
    date = make_date(29, 2, 2012);
    date.set_year(2011);
    EXPECT_EQ(ymd(date), (YMD{0, 2, 2011}));
    date = make_date(29, 2, 2012);
    date.set_year(2016);
    EXPECT_EQ(ymd(date), (YMD{29, 2, 2016}));
    date = make_date(31, 1, 2012);
    date.set_month_and_year(4, 2012);
    EXPECT_EQ(ymd(date), (YMD{0, 4, 2012}));
    date = make_date(30, 1, 2012);
    date.set_month_and_year(4, 2013);
    EXPECT_EQ(ymd(date), (YMD{30, 4, 2013}));
    // Starts from 30/4/2013. Month 14 and year -3 both become 0, and day 30 survives because month
    // 0 allows 31 days.
    date.set_month_and_year(14, -3);
    EXPECT_EQ(ymd(date), (YMD{30, 0, 0}));

    CALENDAR_DATE fresh;
    EXPECT_FALSE(fresh.is_set());
    EXPECT_EQ(ymd(fresh), (YMD{0, 0, 0}));
}

TEST(CalendarDate, CalendarDateAddAndSubtractDaysCrossMonthAndYearEnds)
{
    // 36524 is the length of the century from 1900 to 2000, 100 * 365 plus 24 leap days, and
    // 146097 that of any 400 years, 400 * 365 plus 97. Going back 366 days from 1/1/1 uses 365 for
    // year 0, which is no leap year, and one more to reach 31/12/-1.
    struct Case
    {
        YMD from;
        int32_t count; // negative: subtract_days
        YMD want;
    } cases[] = {
        {{28, 2, 2000}, 1, {29, 2, 2000}},    {{28, 2, 1900}, 1, {1, 3, 1900}},
        {{31, 12, 2011}, 1, {1, 1, 2012}},    {{1, 3, 2012}, -1, {29, 2, 2012}},
        {{1, 3, 2011}, -1, {28, 2, 2011}},    {{1, 1, 2012}, -1, {31, 12, 2011}},
        {{30, 4, 2007}, 1, {1, 5, 2007}},     {{1, 1, 2000}, 366, {1, 1, 2001}},
        {{1, 1, 1900}, 36524, {1, 1, 2000}},  {{1, 1, 2000}, -36524, {1, 1, 1900}},
        {{1, 1, 2001}, 146097, {1, 1, 2401}}, {{15, 6, 2020}, -146097, {15, 6, 1620}},
        {{1, 1, 1, }, -1, {31, 12, 0}},       {{1, 1, 1}, -366, {31, 12, -1}}, // no lower limit
        {{5, 3, 1}, -800, step_days({5, 3, 1}, -800)},
    };
    for (const Case& c : cases)
    {
        CALENDAR_DATE date = make_date(c.from.day, c.from.month, c.from.year, 13, 14, 15);
        // Comparing addresses shows that both methods return the date itself rather than a copy,
        // so calls can be chained.
        if (c.count >= 0)
            EXPECT_EQ(&date.add_days(c.count), &date);
        else
            EXPECT_EQ(&date.subtract_days(-c.count), &date);
        EXPECT_EQ(ymd(date), c.want) << c.from << " by " << c.count;
        EXPECT_EQ(date.get_hour(), 13); // the time of day stays
        EXPECT_EQ(date.get_second(), 15);
    }
}

// Moves by many distances from many starting days (leap days, month ends, the years
// around 0 where the calendar changes its rule) and checks each against day-by-day
// stepping, in both directions.
TEST(CalendarDate, CalendarDateDayArithmeticAgreesWithDayByDayStepping)
{
    const YMD starts[] = {{1, 1, 2000}, {29, 2, 2000}, {28, 2, 1900}, {31, 12, 1999}, {31, 1, 2011},
                          {15, 7, 1604}, {1, 3, 2100}, {30, 11, 2399}, {3, 1, 1},   {31, 12, 2},
                          {5, 5, 3},     {20, 2, 400}};
    // The distances sit on and around the lengths where a carry can go wrong: months of 28 to 31
    // days, two months, a year of 365 or 366 days and four years of 1461.
    const int32_t counts[] = {1, 2, 27, 28, 29, 30, 31, 59, 60, 364, 365, 366, 1000, 1460, 1461, 1462, 4000};
    for (const YMD& start : starts)
        for (int32_t count : counts)
        {
            CALENDAR_DATE forward = make_date(start.day, start.month, start.year);
            forward.add_days(count);
            EXPECT_EQ(ymd(forward), step_days(start, count)) << start << " + " << count;

            CALENDAR_DATE backward = make_date(start.day, start.month, start.year);
            backward.subtract_days(count);
            YMD want = step_days(start, -count);
            EXPECT_EQ(ymd(backward), want) << start << " - " << count;

            // And back again, wherever the steps landed in a year that is still set.
            if (want.year != 0)
            {
                // In year 0 the date counts as unset and add_days would leave it where it is, so
                // there is no way back from there. Negative years do count as set: 3/1/1 less 1000
                // days lands in one and still returns.
                backward.add_days(count);
                EXPECT_EQ(ymd(backward), start) << start << " - " << count << " + " << count;
            }
        }
}

TEST(CalendarDate, CalendarDateArithmeticLeavesUnsetDatesAndNonPositiveCountsAlone)
{
    // A single 0 in the day, the month or the year is enough to make the date unset.
    const CALENDAR_DATE unset[] = {make_date(0, 4, 2007, 1, 2, 3), make_date(3, 0, 2007, 1, 2, 3),
                                   make_date(3, 4, 0, 1, 2, 3), CALENDAR_DATE()};
    for (const CALENDAR_DATE& original : unset)
    {
        CALENDAR_DATE date = original;
        date.add_days(5);
        date.subtract_days(5);
        // 100000 seconds is more than a day, so on a set date it would move both the day and the
        // clock. Here the time must stay as it was too.
        date.add_seconds(100000);
        EXPECT_EQ(ymd(date), ymd(original));
        EXPECT_EQ(date.get_hour(), original.get_hour());
        EXPECT_EQ(date.get_second(), original.get_second());
    }
    // A zero or negative count does nothing at all: add_days(-5) does not subtract, nor does
    // subtract_days(-5) add. Callers have to choose the method by the sign, as the table test
    // above does.
    CALENDAR_DATE date = make_date(3, 4, 2007, 1, 2, 3);
    date.add_days(0);
    date.add_days(-5);
    date.subtract_days(0);
    date.subtract_days(-5);
    date.add_seconds(0);
    date.add_seconds(-60);
    EXPECT_EQ(ymd(date), (YMD{3, 4, 2007}));
    EXPECT_EQ(date.get_hour(), 1);
    EXPECT_EQ(date.get_minute(), 2);
    EXPECT_EQ(date.get_second(), 3);
}

TEST(CalendarDate, CalendarDateAddSecondsCarriesIntoTheDate)
{
    // The last case adds the largest int32_t: 2147483647 seconds are 24855 whole days and 11647
    // seconds, which is 3:14:07 on 19/1/2068. In the case before it, one hour reaches midnight on
    // 1 March 2011 and the extra day gives 2 March.
    struct Case
    {
        int32_t day, month, year, hour, minute, second, count;
        int32_t want_day, want_month, want_year, want_hour, want_minute, want_second;
    } cases[] = {
        {3, 4, 2007, 14, 5, 9, 1, 3, 4, 2007, 14, 5, 10},
        {3, 4, 2007, 14, 5, 59, 1, 3, 4, 2007, 14, 6, 0},
        {31, 12, 2011, 23, 59, 59, 1, 1, 1, 2012, 0, 0, 0},
        {28, 2, 2012, 12, 0, 0, 86400 * 2, 1, 3, 2012, 12, 0, 0},
        {28, 2, 2011, 23, 0, 0, 3600 + 86400, 2, 3, 2011, 0, 0, 0},
        {1, 1, 2000, 0, 0, 0, 2147483647, 19, 1, 2068, 3, 14, 7},
    };
    for (const Case& c : cases)
    {
        CALENDAR_DATE date = make_date(c.day, c.month, c.year, c.hour, c.minute, c.second);
        date.add_seconds(c.count);
        EXPECT_EQ(ymd(date), (YMD{c.want_day, c.want_month, c.want_year})) << c.count;
        EXPECT_EQ(date.get_hour(), c.want_hour) << c.count;
        EXPECT_EQ(date.get_minute(), c.want_minute) << c.count;
        EXPECT_EQ(date.get_second(), c.want_second) << c.count;
    }
}

TEST(CalendarDate, CalendarDateDaysSinceRoundsDownByTimeOfDay)
{
    // The difference is taken in whole days and rounded towards minus infinity, not towards 0.
    // From 10:00 to 8:00 on the same day is -2 hours and gives -1; -46 hours gives -2; 22 hours
    // gives 0. If either date is unset the answer is 0.
    struct Case
    {
        CALENDAR_DATE self, other;
        int32_t days;
    } cases[] = {
        {make_date(5, 1, 2012, 12), make_date(4, 1, 2012, 10), 1},
        {make_date(5, 1, 2012, 8), make_date(4, 1, 2012, 10), 0},
        {make_date(5, 1, 2012, 8), make_date(5, 1, 2012, 10), -1},
        {make_date(3, 1, 2012, 12), make_date(5, 1, 2012, 10), -2},
        {make_date(5, 1, 2012, 9), make_date(4, 1, 2012, 10), 0}, // 23 hours later
        {make_date(5, 1, 2012, 10), make_date(5, 1, 2012, 10), 0},
        {make_date(1, 3, 2012), make_date(28, 2, 2012), 2},
        {make_date(1, 1, 2000), make_date(1, 1, 1900), 36524},
        {make_date(1, 1, 1900), make_date(1, 1, 2000), -36524},
        {make_date(1, 1, 2012), make_date(0, 1, 2012), 0}, // other not set
        {make_date(1, 0, 2012), make_date(1, 1, 2012), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.self.get_days_since(c.other), c.days)
            << ymd(c.self) << " " << int(c.self.get_hour()) << " since " << ymd(c.other);
}

TEST(CalendarDate, CalendarDateDayNumberYearsAndWeekday)
{
    // Counted from 1 for 1 January. 1 March is 31 + 29 + 1 = 61 in the leap year 2012 and 60 in
    // 2011; with day 0 the number is 0.
    EXPECT_EQ(make_date(1, 1, 2012).get_day_number(), 1);
    EXPECT_EQ(make_date(1, 3, 2012).get_day_number(), 61);
    EXPECT_EQ(make_date(1, 3, 2011).get_day_number(), 60);
    EXPECT_EQ(make_date(31, 12, 2012).get_day_number(), 366);
    EXPECT_EQ(make_date(31, 12, 2011).get_day_number(), 365);
    EXPECT_EQ(make_date(0, 3, 2011).get_day_number(), 0);

    // Counts birthdays passed, so a year is added only when month and day are reached: 15/6/1980
    // to 14/6/2010 gives 29. A birthday on 29 February is reached on 1 March in a common year, not
    // on the 28th.
    struct YearsCase
    {
        CALENDAR_DATE from, to;
        int16_t years;
    } years[] = {
        {make_date(15, 6, 1980), make_date(15, 6, 2010), 30},
        {make_date(15, 6, 1980), make_date(14, 6, 2010), 29},
        {make_date(15, 6, 1980), make_date(1, 5, 2010), 29},
        {make_date(29, 2, 2000), make_date(28, 2, 2001), 0},
        {make_date(29, 2, 2000), make_date(1, 3, 2001), 1},
        {make_date(15, 6, 2010), make_date(15, 6, 1980), 0}, // negative gives 0
        {make_date(0, 6, 1980), make_date(15, 6, 2010), 0},
        {make_date(15, 6, 1980), make_date(15, 6, 0), 0},
    };
    for (const YearsCase& c : years)
        EXPECT_EQ(c.from.get_years_until(c.to), c.years) << ymd(c.from) << " until " << ymd(c.to);

    // These checks run against the real clock, so the expected values are built from today's date
    // rather than written as fixed days.
    CALENDAR_DATE today;
    today.set_to_now();
    ASSERT_TRUE(today.is_set());
    CALENDAR_DATE born = today;
    born.set_year(static_cast<int16_t>(today.get_year() - 20));
    if (born.is_set()) // 29 February in a year that is not a leap year
    {
        EXPECT_EQ(born.get_years_until_today(), 20);
    }
    // A year ago plus one day is one day short of a full year, so the count must be 0. If set_year
    // leaves the date without a day, add_days does not change it and the check is passed over.
    CALENDAR_DATE day_short_of_a_year = today;
    day_short_of_a_year.set_year(static_cast<int16_t>(today.get_year() - 1));
    day_short_of_a_year.add_days(1);
    if (day_short_of_a_year.is_set())
    {
        EXPECT_EQ(day_short_of_a_year.get_years_until_today(), 0);
    }
    EXPECT_EQ(CALENDAR_DATE().get_years_until_today(), 0);

    // 1 is Sunday, 7 Saturday.
    struct WeekdayCase
    {
        CALENDAR_DATE date;
        int32_t weekday;
    } weekdays[] = {
        {make_date(3, 4, 2007), 3},  {make_date(1, 1, 2012), 1}, {make_date(2, 1, 2011), 1},
        {make_date(29, 2, 2000), 3}, {make_date(1, 1, 1900), 2}, {make_date(31, 12, 1999), 6},
        {make_date(4, 7, 1976), 1},  {make_date(7, 1, 2012), 7},
    };
    for (const WeekdayCase& c : weekdays)
        EXPECT_EQ(c.date.get_day_of_week(), c.weekday) << ymd(c.date);
}

TEST(CalendarDate, CalendarDateComparesYearMonthDayThenTime)
{
    // A later field counts only when the earlier ones are equal: 1 February comes after 31 January
    // although its day is smaller, and 9:59:59 comes before 10:00:00 although its minutes and
    // seconds are larger.
    struct Case
    {
        CALENDAR_DATE a, b;
        bool a_before_b;
    } cases[] = {
        {make_date(31, 12, 2011, 23, 59, 59), make_date(1, 1, 2012), true},
        {make_date(1, 2, 2012), make_date(31, 1, 2012), false},
        {make_date(5, 1, 2012, 10, 0, 0), make_date(5, 1, 2012, 10, 0, 1), true},
        {make_date(5, 1, 2012, 9, 59, 59), make_date(5, 1, 2012, 10, 0, 0), true},
        {CALENDAR_DATE(), make_date(1, 1, 1), true}, // unset is earliest
    };
    for (const Case& c : cases)
    {
        // The dates in each pair differ, so exactly one order holds and the four calls must agree
        // with each other. This would not hold for equal dates, where neither method may say true;
        // that case follows on its own.
        EXPECT_EQ(c.a.is_before(c.b), c.a_before_b) << ymd(c.a) << " vs " << ymd(c.b);
        EXPECT_EQ(c.b.is_after(c.a), c.a_before_b);
        EXPECT_EQ(c.a.is_after(c.b), !c.a_before_b);
        EXPECT_EQ(c.b.is_before(c.a), !c.a_before_b);
    }
    CALENDAR_DATE a = make_date(5, 1, 2012, 10, 0, 0);
    CALENDAR_DATE b = a;
    EXPECT_FALSE(a.is_before(b));
    EXPECT_FALSE(a.is_after(b));
}

TEST(CalendarDate, CalendarDateStoredFormInBothByteOrders)
{
    CALENDAR_DATE date = make_date(3, 4, 2007, 14, 5, 9); // 2007 = 0x07D7
    // The record is seven bytes: day, month, two for the year, hour, minute and second. Only the
    // year is wider than one byte, so only its two bytes change places with the swap flag.
    const std::vector<uint8_t> little = {3, 4, 0xD7, 0x07, 14, 5, 9};
    const std::vector<uint8_t> big = {3, 4, 0x07, 0xD7, 14, 5, 9};

    for (int32_t swap : {0, 1})
    {
        kwel_test::BYTE_BUFFER_DEVICE device;
        device.set_swap(swap);
        ASSERT_TRUE(date.put_to_data_device(&device));
        EXPECT_EQ(device.bytes, swap ? big : little);

        kwel_test::BYTE_BUFFER_DEVICE reader(swap ? big : little, swap);
        CALENDAR_DATE back;
        ASSERT_TRUE(back.get_from_data_device(&reader));
        EXPECT_EQ(ymd(back), (YMD{3, 4, 2007}));
        EXPECT_EQ(back.get_hour(), 14);
        EXPECT_EQ(back.get_minute(), 5);
        EXPECT_EQ(back.get_second(), 9);
        // Reading takes the seven bytes of the record and no more, so whatever is stored after it
        // would start at the right place.
        EXPECT_EQ(reader.get_position(), 7);
    }
}

TEST(CalendarDate, CalendarDateStoredFormReadsBackNormalisedOrNotAtAll)
{
    // Stored bytes pass through the same checks as the setters, and a bad field does not make the
    // read fail. The year is read as a signed 16-bit number, so FF FF is -1 and becomes 0.
    struct Case
    {
        std::vector<uint8_t> bytes;
        YMD want;
        int32_t hour;
    } cases[] = {
        {{15, 13, 0xD7, 0x07, 1, 2, 3}, {15, 0, 2007}, 1},   // month 13
        {{31, 2, 0xD7, 0x07, 1, 2, 3}, {0, 2, 2007}, 1},     // 31 February
        {{1, 1, 0xFF, 0xFF, 1, 2, 3}, {1, 1, 0}, 1},         // year -1
        {{1, 1, 0xD7, 0x07, 24, 2, 3}, {1, 1, 2007}, 0},     // hour 24
    };
    for (const Case& c : cases)
    {
        kwel_test::BYTE_BUFFER_DEVICE reader(c.bytes);
        CALENDAR_DATE date;
        ASSERT_TRUE(date.get_from_data_device(&reader));
        EXPECT_EQ(ymd(date), c.want);
        EXPECT_EQ(date.get_hour(), c.hour);
    }

    // A record cut short leaves the date as it was.
    const std::vector<uint8_t> full = {3, 4, 0xD7, 0x07, 14, 5, 9};
    // Tries the lengths 0 to 6. The old value has to survive even when just the last byte is
    // missing, so a reader that filled the date field by field while reading would fail here.
    for (size_t length = 0; length < full.size(); length++)
    {
        kwel_test::BYTE_BUFFER_DEVICE reader(std::vector<uint8_t>(full.begin(), full.begin() + length));
        CALENDAR_DATE date = make_date(25, 12, 1999, 1, 2, 3);
        EXPECT_FALSE(date.get_from_data_device(&reader)) << length;
        EXPECT_EQ(ymd(date), (YMD{25, 12, 1999}));
        EXPECT_EQ(date.get_second(), 3);
    }

    // A device that fills up makes the write fail.
    kwel_test::BYTE_BUFFER_DEVICE small;
    // The limit is below the seven bytes of the record, so the device refuses part of the write.
    // The failure must show both in the return value and in the device's own state.
    small.limit = 5;
    EXPECT_FALSE(make_date(3, 4, 2007).put_to_data_device(&small));
    EXPECT_TRUE(small.has_failed());
}

TEST(CalendarDate, CalendarDateConfigFileEntries)
{
    std::string path = kwel_test::make_temp_folder("calendar_config");
    CONFIG_FILE config;
    ASSERT_TRUE(config.set_from_absolute_path(path.c_str()));

    // The prefix is joined with a suffix for the field; the day is stored under _DATE.
    make_date(3, 4, 2007, 14, 5, 9).put_to_config_file(&config, "START");
    int32_t value = 0;
    ASSERT_TRUE(config.get_number(config, "START_DATE", &value, false));
    EXPECT_EQ(value, 3);
    ASSERT_TRUE(config.get_number(config, "START_YEAR", &value, false));
    EXPECT_EQ(value, 2007);
    ASSERT_TRUE(config.get_number(config, "START_SECOND", &value, false));
    EXPECT_EQ(value, 9);

    CALENDAR_DATE back;
    back.get_from_config_file(&config, "START");
    EXPECT_EQ(ymd(back), (YMD{3, 4, 2007}));
    EXPECT_EQ(back.get_hour(), 14);
    EXPECT_EQ(back.get_minute(), 5);
    EXPECT_EQ(back.get_second(), 9);

    // Missing keys read as 0; values keep their field's width and are then checked.
    ASSERT_TRUE(config.set_number(config, "OTHER_DATE", 256 + 12, false));
    ASSERT_TRUE(config.set_number(config, "OTHER_MONTH", 5, false));
    ASSERT_TRUE(config.set_number(config, "OTHER_YEAR", 65536 + 1999, false));
    ASSERT_TRUE(config.set_number(config, "OTHER_HOUR", 30, false));
    CALENDAR_DATE other = make_date(1, 1, 2000, 1, 1, 1);
    other.get_from_config_file(&config, "OTHER");
    // 268 cut to 8 bits is 12 and 67535 cut to 16 bits is 1999, so both pass the check that
    // follows. Hour 30 fits its field but is no valid hour and becomes 0. The minute has no key,
    // and the 1 it held before is replaced by 0.
    EXPECT_EQ(ymd(other), (YMD{12, 5, 1999}));
    EXPECT_EQ(other.get_hour(), 0);
    EXPECT_EQ(other.get_minute(), 0);

    ASSERT_TRUE(config.set_number(config, "NEGATIVE_YEAR", -2000, false));
    ASSERT_TRUE(config.set_number(config, "NEGATIVE_MONTH", 5, false));
    ASSERT_TRUE(config.set_number(config, "NEGATIVE_DATE", 5, false));
    other.get_from_config_file(&config, "NEGATIVE");
    // -2000 fits the year's 16 bits and is turned to 0 by the check, not by the narrowing; day and
    // month stay as read.
    EXPECT_EQ(ymd(other), (YMD{5, 5, 0}));

    // A null prefix neither writes nor reads.
    other = make_date(1, 2, 2003);
    other.get_from_config_file(&config, nullptr);
    EXPECT_EQ(ymd(other), (YMD{1, 2, 2003}));
    other.put_to_config_file(&config, nullptr);
    other.put_to_config_file(nullptr, "X");
    // This is the key that would appear if a null prefix were put through printf-style formatting,
    // which writes \"(null)\" on common C libraries.
    EXPECT_FALSE(config.get_number(config, "(null)_DATE", &value, false));
}

TEST(CalendarDate, CalendarDateTextFormsOfASetAndAnUnsetDay)
{
    TEMP_STRING_RING ring;
    CALENDAR_DATE set = make_date(3, 4, 2007, 14, 5, 9);
    CALENDAR_DATE no_day = make_date(0, 4, 2007, 14, 5, 9);
    // Without a day, forms 1, 2, 13 and 14 give an empty text, form 12 prints the zero, and the
    // others show dashes and leave out the weekday. Forms 9 to 11 then hide the time as well.
    // Numbers outside the known forms, here 15, -1 and 127, give the same text as form 0.
    struct Case
    {
        int32_t format;
        const char* set_text;
        const char* no_day_text;
    } cases[] = {
        {0, "3rd Apr 2007", "---- Apr 2007"},
        {1, "03-04-2007", ""},
        {2, "04-03-2007", ""},
        {3, "3rd Apr 2007", "---- Apr 2007"},
        {4, "April 2007", "April 2007"},
        {5, "3rd Apr", "---- Apr"},
        {6, "3rd April 2007", "---- April 2007"},
        {7, "Tuesday 3rd April 2007", "---- April 2007"},
        {8, "Tuesday, April 3rd, 2007", "April ----, 2007"},
        {9, "Tue 3rd Apr 14:05", "---- Apr --:--"},
        {10, "on Tuesday 3rd April at 14:05", "---- April at --:--"},
        {11, "Tuesday 3rd April at 14:05", "---- April at --:--"},
        {12, "2007-04-03 14:05:09", "2007-04-00 14:05:09"},
        {13, "2007-04-03", ""},
        {14, "2007-04-03 14:05:09", ""},
        {15, "3rd Apr 2007", "---- Apr 2007"},
        {-1, "3rd Apr 2007", "---- Apr 2007"},
        {127, "3rd Apr 2007", "---- Apr 2007"},
    };
    for (const Case& c : cases)
    {
        int8_t format = static_cast<int8_t>(c.format);
        // The reference is the same day, but no_relative keeps every form absolute.
        EXPECT_STREQ(set.get_text(format, set, true, &ring), c.set_text) << c.format;
        EXPECT_STREQ(no_day.get_text(format, set, true, &ring), c.no_day_text) << c.format;
    }

    // Unknown month and year 0 show dashes.
    CALENDAR_DATE empty;
    // The dashes follow the form: three for a short month name and six for a long one. Form 12
    // writes zeros in every field instead.
    EXPECT_STREQ(empty.get_text(0, empty, true, &ring), "---- --- ----");
    EXPECT_STREQ(empty.get_text(6, empty, true, &ring), "---- ------ ----");
    EXPECT_STREQ(empty.get_text(12, empty, true, &ring), "0000-00-00 00:00:00");

    // Without a ring the text comes from the date module's own.
    EXPECT_STREQ(set.get_text(13, set, true, nullptr), "2007-04-03");
}

// The digits of every text form are printf's: widths with zeros for short years, days
// and times, years of five digits, and the negative years day arithmetic can reach (the
// minus sign counts in the width).
TEST(CalendarDate, CalendarDateTextDigitsArePrintfs)
{
    TEMP_STRING_RING ring;
    std::vector<CALENDAR_DATE> dates;
    // One clock value drives several fields. With 23 it gives day 24, month 12, 23:59 and second
    // 36. No day goes above 24, so the setter accepts it in any month and no field is turned to 0.
    for (const int32_t year : {1, 9, 10, 99, 100, 999, 1000, 2007, 9999, 10000, 32767})
        for (const int32_t clock : {0, 9, 10, 23})
            dates.push_back(make_date(static_cast<int8_t>(1 + clock), static_cast<int8_t>(1 + clock % 12),
                                      static_cast<int16_t>(year), static_cast<int8_t>(clock),
                                      static_cast<int8_t>(clock * 2 + 13), static_cast<int8_t>(59 - clock)));
    // The setters turn a negative year into 0, so these dates can only be reached by subtracting.
    // 366 is the shortest distance from 1/1/1 that passes year 0; it gives year -1, which %04d
    // prints as -001.
    for (const int32_t days : {366, 800, 4000, 40000, 400000})
    {
        CALENDAR_DATE early = make_date(1, 1, 1, 5, 7, 3);
        early.subtract_days(days);
        dates.push_back(early);
    }
    const char* const short_months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (const CALENDAR_DATE& date : dates)
    {
        const int d = date.get_day();
        const int m = date.get_month();
        const int y = date.get_year();
        const int h = date.get_hour();
        const int mi = date.get_minute();
        const int s = date.get_second();
        char text[96];
        const std::string at = std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
        std::snprintf(text, sizeof text, "%02d-%02d-%04d", d, m, y);
        EXPECT_STREQ(date.get_text(1, date, true, &ring), text) << at;
        std::snprintf(text, sizeof text, "%02d-%02d-%04d", m, d, y);
        EXPECT_STREQ(date.get_text(2, date, true, &ring), text) << at;
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, h, mi, s);
        EXPECT_STREQ(date.get_text(12, date, true, &ring), text) << at;
        EXPECT_STREQ(date.get_text(14, date, true, &ring), text) << at;
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
        EXPECT_STREQ(date.get_text(13, date, true, &ring), text) << at;
        // Days 11, 12 and 13 are not listed and so fall through to \"th\", although they end in 1,
        // 2 and 3.
        const char* suffix = d == 1 || d == 21 || d == 31 ? "st"
                             : d == 2 || d == 22          ? "nd"
                             : d == 3 || d == 23          ? "rd"
                                                          : "th";
        std::snprintf(text, sizeof text, "%d%s %s %d", d, suffix, short_months[m - 1], y);
        EXPECT_STREQ(date.get_text(0, date, true, &ring), text) << at;
        std::snprintf(text, sizeof text, "%d%s %s", d, suffix, short_months[m - 1]);
        // Copied out because the buffer is used again for the time on the next line.
        const std::string day_month = text;
        std::snprintf(text, sizeof text, " %02d:%02d", h, mi);
        const std::string with_time = date.get_text(9, date, true, &ring);
        // Form 9 starts with a three-letter weekday and a space, as in \"Tue 3rd Apr 14:05\".
        // Skipping four characters leaves the part that is compared here.
        EXPECT_EQ(with_time.substr(4), day_month + text) << at;
    }
}

TEST(CalendarDate, CalendarDateOrdinalDays)
{
    TEMP_STRING_RING ring;
    struct Case
    {
        int32_t day;
        const char* text;
    } cases[] = {{1, "1st Jan 2012"},  {2, "2nd Jan 2012"},  {3, "3rd Jan 2012"},  {4, "4th Jan 2012"},
                 {11, "11th Jan 2012"}, {12, "12th Jan 2012"}, {13, "13th Jan 2012"}, {21, "21st Jan 2012"},
                 {22, "22nd Jan 2012"}, {23, "23rd Jan 2012"}, {24, "24th Jan 2012"}, {30, "30th Jan 2012"},
                 {31, "31st Jan 2012"}};
    for (const Case& c : cases)
    {
        CALENDAR_DATE date = make_date(c.day, 1, 2012);
        EXPECT_STREQ(date.get_text(0, date, true, &ring), c.text);
    }
    CALENDAR_DATE date = make_date(22, 1, 2012);
    EXPECT_STREQ(date.get_text(8, date, true, &ring), "Sunday, January 22nd, 2012");
}

TEST(CalendarDate, CalendarDateRelativeWords)
{
    TEMP_STRING_RING ring;
    // The words depend on the calendar day, not on the hours between the two dates. Afternoon
    // holds from 12:00 to 16:59 and night from 17:00, worded \"tonight\", \"last night\" or
    // \"tomorrow night\". Form 12 stays absolute even on the same day, while form 14 does not. The
    // same day and month in another year is no match, and a date without a day gets no relative
    // word.
    struct Case
    {
        CALENDAR_DATE date, reference;
        int32_t format;
        const char* text;
    } cases[] = {
        {make_date(3, 4, 2007, 14, 5), make_date(3, 4, 2007, 8), 9, "Today 14:05"},
        {make_date(3, 4, 2007, 9, 5), make_date(3, 4, 2007, 23), 10, "this morning at 09:05"},
        {make_date(3, 4, 2007, 12, 0), make_date(3, 4, 2007), 11, "this afternoon at 12:00"},
        {make_date(3, 4, 2007, 17, 0), make_date(3, 4, 2007), 10, "tonight at 17:00"},
        {make_date(3, 4, 2007, 14, 5), make_date(3, 4, 2007), 2, "Today"},
        {make_date(3, 4, 2007, 14, 5), make_date(3, 4, 2007), 12, "2007-04-03 14:05:00"},
        {make_date(3, 4, 2007, 14, 5), make_date(3, 4, 2007), 14, "Today"},
        {make_date(31, 12, 2011), make_date(1, 1, 2012), 0, "Yesterday"},
        {make_date(29, 2, 2012), make_date(1, 3, 2012), 6, "Yesterday"},
        {make_date(31, 3, 2012, 16, 59), make_date(1, 4, 2012), 10, "yesterday afternoon at 16:59"},
        {make_date(2, 4, 2012, 20, 0), make_date(3, 4, 2012), 11, "last night at 20:00"},
        {make_date(2, 4, 2012, 6, 0), make_date(3, 4, 2012), 11, "yesterday morning at 06:00"},
        {make_date(1, 3, 2012), make_date(29, 2, 2012), 7, "Tomorrow"},
        {make_date(1, 1, 2012, 8, 0), make_date(31, 12, 2011), 10, "tomorrow morning at 08:00"},
        {make_date(1, 3, 2011, 13, 0), make_date(28, 2, 2011), 11, "tomorrow afternoon at 13:00"},
        {make_date(5, 4, 2007, 21, 30), make_date(4, 4, 2007), 9, "Tomorrow 21:30"},
        {make_date(5, 4, 2007, 21, 30), make_date(4, 4, 2007), 11, "tomorrow night at 21:30"},
        {make_date(31, 12, 2011), make_date(1, 2, 2012), 0, "31st Dec 2011"},
        {make_date(3, 4, 2006), make_date(3, 4, 2007), 0, "3rd Apr 2006"},
        {make_date(0, 4, 2007), make_date(0, 4, 2007), 0, "---- Apr 2007"},
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(c.date.get_text(static_cast<int8_t>(c.format), c.reference, false, &ring), c.text)
            << ymd(c.date) << " against " << ymd(c.reference) << " form " << c.format;
        // With no_relative no relative word ever appears.
        std::string absolute = c.date.get_text(static_cast<int8_t>(c.format), c.reference, true, &ring);
        // The part-of-day words also cover the lower-case forms: \"tonight\" contains \"night\",
        // and \"yesterday\" in small letters comes together with a part of the day.
        for (const char* word : {"Today", "Yesterday", "Tomorrow", "morning", "afternoon", "night"})
            EXPECT_EQ(absolute.find(word), std::string::npos) << absolute;
    }

    CALENDAR_DATE today;
    today.set_to_now();
    EXPECT_STREQ(today.get_text_relative_to_today(5, false, &ring), "Today");
    CALENDAR_DATE last_year = today;
    // 400 days is longer than any year, so the date is far outside yesterday to tomorrow and the
    // text must equal the absolute one, whatever day the test runs on.
    last_year.subtract_days(400);
    EXPECT_STREQ(last_year.get_text_relative_to_today(13, false, &ring), last_year.get_text(13, last_year, true, &ring));
}
} // namespace calendar_date_test
