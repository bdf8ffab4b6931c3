/*
 * Checks the texts made from dates and clock times: numbered date forms, file stamps, the
 * twelve-hour clock and weekday names. Date forms are compared with the date's own get_text as
 * well as with literals, and clock texts with a second calculation written out in the test. Unset
 * or impossible input gets as much attention as valid input, since each function has its own
 * answer for it: an empty text, dashes, zeros or midnight.
 */
#include "util/date_texts.h"
#include "platform/calendar_date.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace date_texts_test
{
// Narrows plain integers to the setter's types; leaving a part at 0 makes the date count as unset.
CALENDAR_DATE make_date(int32_t day, int32_t month, int32_t year, int32_t hour = 0, int32_t minute = 0,
                        int32_t second = 0)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year),
                           static_cast<int8_t>(hour), static_cast<int8_t>(minute),
                           static_cast<int8_t>(second));
    return date;
}

TEST(DateTexts, DateTextsSetDatesInEveryFormAndUnsetOnesEmpty)
{
    CALENDAR_DATE date = make_date(3, 4, 2007, 14, 5, 9);
    // Each of the first three lacks one part only, so any single missing part must be enough for
    // an empty text.
    const CALENDAR_DATE unset[] = {make_date(0, 4, 2007, 14, 5, 9), make_date(3, 0, 2007),
                                   make_date(3, 4, 0), CALENDAR_DATE()};
    for (int32_t form = -1; form <= 15; form++)
    {
        int8_t f = static_cast<int8_t>(form);
        // The date is passed as its own second date, which yields the plain text that
        // get_date_string has to match for every form in the loop.
        EXPECT_STREQ(get_date_string(date, f).c_str(), date.get_text(f, date, true, nullptr)) << form;
        for (const CALENDAR_DATE& u : unset)
            EXPECT_STREQ(get_date_string(u, f).c_str(), "") << form;
    }
    EXPECT_STREQ(get_date_string(date, 8).c_str(), "Tuesday, April 3rd, 2007");
    EXPECT_STREQ(get_date_string(date, 14).c_str(), "2007-04-03 14:05:09");

    // The unchecked form shows the dashes, and never relative words even on today.
    EXPECT_STREQ(get_date_string_unchecked(unset[0], 0).c_str(), "---- Apr 2007");
    EXPECT_STREQ(get_date_string_unchecked(unset[0], 12).c_str(), "2007-04-00 14:05:09");
    CALENDAR_DATE today;
    today.set_to_now();
    EXPECT_STREQ(get_date_string(today, 13).c_str(), today.get_text(13, today, true, nullptr));
    EXPECT_STREQ(get_now_string(13).c_str(), today.get_text(13, today, true, nullptr));

    // Parts must form a real calendar day: 31 April and 29 February 2011 give an empty text, while
    // 30 April and 29 February 2012 are written out.
    struct PartsCase
    {
        int32_t day, month, year, form;
        const char* text;
    } parts[] = {
        {31, 4, 2007, 2, ""},          {30, 4, 2007, 2, "04-30-2007"}, {29, 2, 2012, 0, "29th Feb 2012"},
        {29, 2, 2011, 0, ""},          {1, 13, 2011, 0, ""},          {1, 1, -5, 0, ""},
        {1, 1, 2011, 7, "Saturday 1st January 2011"},
    };
    for (const PartsCase& c : parts)
        EXPECT_STREQ(get_date_string_from_parts(static_cast<int8_t>(c.day), static_cast<int8_t>(c.month),
                                                static_cast<int16_t>(c.year), static_cast<int8_t>(c.form))
                         .c_str(),
                     c.text)
            << c.day << "/" << c.month << "/" << c.year;
}

// Month, day and time take two digits each, but the year is not padded: 812 shortens the stamp to
// "8121231", and an unset date starts with a single 0 for the year.
TEST(DateTexts, DateTextsDateTimeStamp)
{
    EXPECT_STREQ(get_date_time_stamp(make_date(3, 4, 2007, 14, 5, 9)).c_str(), "20070403_140509");
    EXPECT_STREQ(get_date_time_stamp(make_date(5, 1, 2010, 7, 8, 9)).c_str(), "20100105_070809");
    EXPECT_STREQ(get_date_time_stamp(make_date(31, 12, 812, 23, 59, 59)).c_str(), "8121231_235959");
    EXPECT_STREQ(get_date_time_stamp(CALENDAR_DATE()).c_str(), "00000_000000");
}

TEST(DateTexts, DateTextsTwelveHourClock)
{
    // Times are hours times 100 plus minutes. Padding affects only the hours 1 to 9 of the
    // morning, so 905 becomes "09:05 am" but 1305 stays "1:05 pm".
    struct Case
    {
        int32_t time;
        bool pad;
        const char* text;
    } cases[] = {
        {0, false, "12:00 am"},    {0, true, "12:00 am"},    {30, false, "12:30 am"},
        {905, false, "9:05 am"},   {905, true, "09:05 am"},  {1000, true, "10:00 am"},
        {1159, false, "11:59 am"}, {1200, false, "12:00 pm"}, {1200, true, "12:00 pm"},
        {1305, false, "1:05 pm"},  {1305, true, "1:05 pm"},  {1905, false, "7:05 pm"},
        {1930, false, "7:30 pm"},  {2359, false, "11:59 pm"}, {1275, false, "12:59 pm"},
        {100, true, "01:00 am"},   {-30, false, "12:00 am"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(get_time_string(static_cast<int16_t>(c.time), c.pad).c_str(), c.text) << c.time;
    // Every time of the day and beyond, to the largest a time can hold, reads as printf
    // writes the hour and the minutes.
    for (int32_t time = -5; time <= 32767; time += time < 2500 ? 1 : 97)
        for (const bool pad : {false, true})
        {
            // Negative times read as midnight.
            const int32_t value = time < 0 ? 0 : time;
            const int32_t hours = value / 100;
            // Minutes above 59 are held at 59, not carried into the hour: 1275 reads 12:59.
            const int32_t minutes = std::min(value - 100 * hours, 59);
            // Twelve is subtracted once only, so hours past the day keep growing: 32767 has hour
            // 327 and shows 315:59.
            const int32_t shown = hours == 0 ? 12 : hours > 12 ? hours - 12 : hours;
            char text[32];
            // Padding is decided by the hour of the day, not the hour shown; otherwise 1 pm would
            // be padded too.
            std::snprintf(text, sizeof text, pad && hours >= 1 && hours <= 9 ? "%02d:%02d %s" : "%d:%02d %s",
                          shown, minutes, value >= 1200 ? "pm" : "am");
            EXPECT_STREQ(get_time_string(static_cast<int16_t>(time), pad).c_str(), text)
                << time << " " << pad;
        }
}

// One date for each weekday, then two unset dates, which give "-" in the short and the full form
// alike.
TEST(DateTexts, DateTextsWeekdayNames)
{
    struct Case
    {
        CALENDAR_DATE date;
        const char* short_name;
        const char* full_name;
    } cases[] = {
        {make_date(1, 1, 2012), "Sun", "Sunday"},   {make_date(2, 1, 2012), "Mon", "Monday"},
        {make_date(3, 4, 2007), "Tue", "Tuesday"},  {make_date(29, 2, 2012), "Wed", "Wednesday"},
        {make_date(1, 3, 2012), "Thu", "Thursday"}, {make_date(31, 12, 1999), "Fri", "Friday"},
        {make_date(7, 1, 2012), "Sat", "Saturday"}, {CALENDAR_DATE(), "-", "-"},
        {make_date(0, 4, 2007), "-", "-"},
    };
    for (const Case& c : cases)
    {
        EXPECT_STREQ(get_weekday_string(c.date, false).c_str(), c.short_name);
        EXPECT_STREQ(get_weekday_string(c.date, true).c_str(), c.full_name);
    }
}
} // namespace date_texts_test
