/*
 * Keeps a calendar date with a clock time, moves and compares it, stores it and turns it into
 * text. Setters and loaders end in set_date_and_time, which replaces a field out of range by 0,
 * the mark of an unset part. Steps that leave the month go through a serial day number and back,
 * and differences in days subtract two such numbers. The text forms build on the same fields:
 * get_text picks a relative word or a written date, then adds the clock where the form has one.
 */
#include "platform/calendar_date.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "code/config_file.h"
#include "platform/data_device.h"
#include "platform/temp_string_ring.h"

namespace calendar_date_impl
{
// Scratch texts for callers that hand get_text no ring of their own.
TEMP_STRING_RING own_ring;

constexpr int8_t month_lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int32_t seconds_per_day = 86400;

bool is_leap_year(int64_t year)
{
    // Year 0 is not a leap year, though 400 divides it; the serial day count relies on its 365
    // days. 1900 fails the century test, 2000 passes it.
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// A day count that runs through the whole calendar as the month-length rule defines
// it, so that moving a date by n days is one conversion there and one back instead of
// n single steps. Day 0 is 1 January of year 0 (a 365-day year); years from 1 on are
// Gregorian; a negative year has twelve 31-day months.
int64_t get_days_before_year(int64_t year)
{
    if (year > 0)
    {
        // 365 * year already includes year 0, and the leap days come from the years 1 to year - 1.
        // Year 5 gives 1825 + 1 = 1826, the one leap day being that of year 4.
        int64_t previous = year - 1;
        return 365 * year + previous / 4 - previous / 100 + previous / 400;
    }
    return 372 * year; // 0 for year 0
}

int64_t get_days_before_month(int32_t month, int64_t year)
{
    int64_t days = 0;
    // A month of 0 or 1 adds nothing. March gives 59, or 60 in a leap year.
    for (int32_t m = 1; m < month; m++)
        days += get_days_in_month(m, static_cast<int32_t>(year));
    return days;
}

int64_t get_serial_day(int32_t day, int32_t month, int64_t year)
{
    // The day counts from 1 and the serial from 0, hence the - 1. 1 March 2000 gives 730484 + 60 +
    // 1 - 1 = 730544.
    return get_days_before_year(year) + get_days_before_month(month, year) + day - 1;
}

// The inverse of get_serial_day for a date whose month is 1..12.
void get_date_of_serial_day(int64_t serial, int32_t* day, int32_t* month, int64_t* year)
{
    if (serial < 0)
    {
        int64_t y = serial / 372;
        // Division rounds towards zero, but the year must be rounded down. Serial -1 gives y = 0,
        // corrected to -1, with rest 371: 31 December of year -1. Serial -372 divides evenly and
        // needs no correction.
        if (y * 372 > serial)
            y--;
        int64_t rest = serial - y * 372;
        *year = y;
        *month = static_cast<int32_t>(rest / 31) + 1;
        *day = static_cast<int32_t>(rest % 31) + 1;
        return;
    }
    int64_t rest;
    if (serial < 365)
    {
        *year = 0;
        rest = serial;
    }
    else
    {
        // 400-year cycles counted from 1 January of year 1.
        int64_t days = serial - 365;
        // A 400-year cycle has 146097 days, a century without its closing leap day 36524, four
        // years with one leap day 1461. Serial 730544 gives 4 cycles, 3 centuries, 24 quads and 3
        // years, so year 1 + 1600 + 300 + 96 + 3 = 2000 with rest 60, which is 1 March.
        int64_t cycles = days / 146097;
        days %= 146097;
        int64_t centuries = days / 36524;
        // The fourth century of a cycle is one day longer than the others. On the cycle's last
        // day, such as 31 December 2000, 146096 / 36524 gives 4, which would land in the following
        // year.
        if (centuries > 3)
            centuries = 3;
        days -= centuries * 36524;
        int64_t quads = days / 1461;
        days %= 1461;
        int64_t years = days / 365;
        // The same for the leap day that ends a group of four years: on 31 December 2004 the
        // remainder 1460 gives 4 years instead of 3.
        if (years > 3)
            years = 3;
        days -= years * 365;
        *year = 1 + cycles * 400 + centuries * 100 + quads * 4 + years;
        rest = days;
    }
    int32_t m = 1;
    while (m < 12)
    {
        int32_t length = get_days_in_month(m, static_cast<int32_t>(*year));
        if (rest < length)
            break;
        rest -= length;
        m++;
    }
    *month = m;
    *day = static_cast<int32_t>(rest) + 1;
}

int32_t get_seconds_of_day(int32_t hour, int32_t minute, int32_t second)
{
    return hour * 3600 + minute * 60 + second;
}

// Weekday for the text forms, counted 0 (Sunday) to 6 (Saturday); the public
// get_day_of_week counts 1 to 7. Kept in 0..6 for any year, so it can index a table.
int32_t get_weekday_index(int32_t day, int32_t month, int32_t year)
{
    static constexpr int32_t offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as the end of the year before, so that a leap day affects only
    // the months from March on. 1 March 2000 gives 2 + 2000 + 1 + 500 + 5 - 20 = 2488, and 2488 %
    // 7 = 3, Wednesday.
    int32_t y = month < 3 ? year - 1 : year;
    int32_t t = (month >= 1 && month <= 12) ? offsets[month - 1] : 0;
    int32_t weekday = (t + y + day + y / 4 + y / 400 - y / 100) % 7;
    // The remainder takes the sign of the sum, which can be negative for a negative year.
    return weekday < 0 ? weekday + 7 : weekday;
}

const char* const weekday_names[7] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
const char* const short_weekday_names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const month_names[12] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};
const char* const short_month_names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Appends texts and numbers to a fixed buffer, cutting at its end. Pages show dates by
// the thousand, so the pieces are put in directly rather than through printf, with the
// digits "%d" and "%0<width>d" give.
struct DATE_TEXT_WRITER
{
    char* text;
    size_t size;
    size_t used = 0;

    void add(const char* part)
    {
        // One place is kept for the closing zero, so a full buffer drops further parts and stays a
        // valid string.
        if (used + 1 >= size)
            return;
        while (*part != '\0' && used + 1 < size)
            text[used++] = *part++;
        text[used] = '\0';
    }
    // The width counts a minus sign, and zeros fill between it and the digits.
    void add_number(int32_t n, int32_t width = 0)
    {
        char digits[12];
        int32_t count = 0;
        // Negating as unsigned also works for the lowest int32_t, whose positive value does not
        // fit the signed type.
        uint32_t magnitude = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
        do
        {
            // The digits come out last first and are turned round below. The loop runs at least
            // once, so 0 gives "0".
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        char number[24];
        int32_t length = 0;
        if (n < 0)
            number[length++] = '-';
        // For -5 at width 4, the sign and the digit take two places and two zeros go between them:
        // "-005".
        for (int32_t pad = width - length - count; pad > 0; --pad)
            number[length++] = '0';
        while (count > 0)
            number[length++] = digits[--count];
        number[length] = '\0';
        add(number);
    }
    // year-month-day as "%04d-%02d-%02d".
    void add_iso_date(int32_t year, int32_t month, int32_t day)
    {
        add_number(year, 4);
        add("-");
        add_number(month, 2);
        add("-");
        add_number(day, 2);
    }
    // hour:minute as "%02d:%02d".
    void add_clock(int32_t hour, int32_t minute)
    {
        add_number(hour, 2);
        add(":");
        add_number(minute, 2);
    }
};

const char* get_ordinal_suffix(int32_t day)
{
    switch (day)
    {
    case 1:
    case 21:
    case 31:
        return "st";
    case 2:
    case 22:
        return "nd";
    case 3:
    case 23:
        return "rd";
    // 11, 12 and 13 end up here too, so only the listed days take another ending.
    default:
        return "th";
    }
}

// The relative word for the date against the reference, or null. parts_of_day picks
// the wordings with a part of the day (forms 10 and 11).
const char* get_relative_word(const CALENDAR_DATE& date, const CALENDAR_DATE& reference,
                              bool parts_of_day)
{
    // The clock is left out of the comparison: 23:59 and 00:01 of one date are the same day, while
    // two minutes across midnight are not.
    auto same_day = [](const CALENDAR_DATE& a, const CALENDAR_DATE& b) {
        return a.get_day() == b.get_day() && a.get_month() == b.get_month() &&
               a.get_year() == b.get_year();
    };
    // Which third of the day: 0 morning (before 12), 1 afternoon (12 to 16), 2 evening.
    int32_t part = date.get_hour() < 12 ? 0 : (date.get_hour() < 17 ? 1 : 2);
    if (same_day(date, reference))
    {
        static const char* const words[3] = {"this morning ", "this afternoon ", "tonight "};
        return parts_of_day ? words[part] : "Today ";
    }
    // Stepping a copy of the reference takes care of month and year ends: for 1 March 2024 the day
    // before is 29 February.
    CALENDAR_DATE before = reference;
    before.subtract_days(1);
    if (same_day(date, before))
    {
        static const char* const words[3] = {"yesterday morning ", "yesterday afternoon ",
                                             "last night "};
        return parts_of_day ? words[part] : "Yesterday ";
    }
    CALENDAR_DATE after = reference;
    after.add_days(1);
    if (same_day(date, after))
    {
        static const char* const words[3] = {"tomorrow morning ", "tomorrow afternoon ",
                                             "tomorrow night "};
        return parts_of_day ? words[part] : "Tomorrow ";
    }
    return nullptr;
}
} // namespace calendar_date_impl

int8_t get_days_in_month(int32_t month, int32_t year)
{
    // An unknown month allows 31 days, so a day can be kept while its month is unset. A negative
    // year also gets 31 for each month, which matches the 372-day years of the serial count.
    if (month < 1 || month > 12 || year < 0)
        return 31;
    if (month == 2 && calendar_date_impl::is_leap_year(year))
        return 29;
    return calendar_date_impl::month_lengths[month - 1];
}

void CALENDAR_DATE::clear()
{
    day = month = hour = minute = second = 0;
    year = 0;
}

void CALENDAR_DATE::set_date(int8_t new_day, int8_t new_month, int16_t new_year)
{
    // The clock is passed through unchanged; only the date part is replaced.
    set_date_and_time(new_day, new_month, new_year, hour, minute, second);
}

void CALENDAR_DATE::set_date_and_time(int8_t new_day, int8_t new_month, int16_t new_year,
                                      int8_t new_hour, int8_t new_minute, int8_t new_second)
{
    // Month and year are settled first because the limit for the day is taken from the stored
    // values. 29 February 2023 keeps month and year but gets day 0.
    month = (new_month >= 1 && new_month <= 12) ? new_month : 0;
    year = new_year >= 0 ? new_year : 0;
    day = (new_day > 0 && new_day <= get_days_in_month(month, year)) ? new_day : 0;
    hour = (new_hour >= 0 && new_hour <= 23) ? new_hour : 0;
    minute = (new_minute >= 0 && new_minute <= 59) ? new_minute : 0;
    second = (new_second >= 0 && new_second <= 59) ? new_second : 0;
}

void CALENDAR_DATE::set_year(int16_t new_year)
{
    // Going through set_date tests the day again: 29 February 2024 moved to 2023 loses its day.
    set_date(day, month, new_year);
}

void CALENDAR_DATE::set_month_and_year(int8_t new_month, int16_t new_year)
{
    set_date(day, new_month, new_year);
}

void CALENDAR_DATE::set_to_now()
{
    time_t now = time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local) == nullptr)
    {
        clear();
        return;
    }
    // struct tm counts months from 0 and years from 1900. A leap second, reported as 60, is stored
    // as 0.
    set_date_and_time(static_cast<int8_t>(local.tm_mday), static_cast<int8_t>(local.tm_mon + 1),
                      static_cast<int16_t>(local.tm_year + 1900), static_cast<int8_t>(local.tm_hour),
                      static_cast<int8_t>(local.tm_min), static_cast<int8_t>(local.tm_sec));
}

CALENDAR_DATE& CALENDAR_DATE::add_days(int32_t count)
{
    // A negative count does not move the date back; subtract_days is the way to do that.
    if (!is_set() || count <= 0)
        return *this;
    // The daily advance of the season stays within the month on most days.
    if (count < 31 && day + count <= get_days_in_month(month, year))
    {
        day = static_cast<int8_t>(day + count);
        return *this;
    }
    int64_t serial = calendar_date_impl::get_serial_day(day, month, year) + count;
    int32_t new_day = 0;
    int32_t new_month = 0;
    int64_t new_year = 0;
    calendar_date_impl::get_date_of_serial_day(serial, &new_day, &new_month, &new_year);
    if (new_year > INT16_MAX)
    {
        // The stored year is 16 bits: stop at its last day rather than wrap around.
        new_day = 31;
        new_month = 12;
        new_year = INT16_MAX;
    }
    day = static_cast<int8_t>(new_day);
    month = static_cast<int8_t>(new_month);
    year = static_cast<int16_t>(new_year);
    return *this;
}

CALENDAR_DATE& CALENDAR_DATE::subtract_days(int32_t count)
{
    if (!is_set() || count <= 0)
        return *this;
    // At least day 1 must remain: the 5th less 4 is the 1st, but less 5 it falls into the month
    // before and needs the serial count. This is also how a date can reach a negative year, which
    // the setters refuse.
    if (count < day)
    {
        day = static_cast<int8_t>(day - count);
        return *this;
    }
    int64_t serial = calendar_date_impl::get_serial_day(day, month, year) - count;
    int32_t new_day = 0;
    int32_t new_month = 0;
    int64_t new_year = 0;
    calendar_date_impl::get_date_of_serial_day(serial, &new_day, &new_month, &new_year);
    if (new_year < INT16_MIN)
    {
        // As in add_days: stop at the first day the 16-bit year can hold.
        new_day = 1;
        new_month = 1;
        new_year = INT16_MIN;
    }
    day = static_cast<int8_t>(new_day);
    month = static_cast<int8_t>(new_month);
    year = static_cast<int16_t>(new_year);
    return *this;
}

void CALENDAR_DATE::add_seconds(int32_t count)
{
    if (!is_set() || count <= 0)
        return;
    // Summed in 64 bits, since a count near the int32_t limit plus the seconds of the day would
    // overflow. 23:59:50 plus 15 gives 86405: one day and 5 seconds, so 00:00:05 on the next date.
    int64_t total = calendar_date_impl::get_seconds_of_day(hour, minute, second) +
                    static_cast<int64_t>(count);
    int64_t days = total / calendar_date_impl::seconds_per_day;
    int32_t rest = static_cast<int32_t>(total % calendar_date_impl::seconds_per_day);
    hour = static_cast<int8_t>(rest / 3600);
    minute = static_cast<int8_t>(rest / 60 % 60);
    second = static_cast<int8_t>(rest % 60);
    add_days(static_cast<int32_t>(days));
}

int32_t CALENDAR_DATE::get_days_since(const CALENDAR_DATE& other) const
{
    if (!is_set() || !other.is_set())
        return 0;
    int64_t days = calendar_date_impl::get_serial_day(day, month, year) -
                   calendar_date_impl::get_serial_day(other.day, other.month, other.year);
    // Only full 24-hour spans count. From 1 May 18:00 to 3 May 12:00 the dates differ by 2, but
    // the answer is 1. The same step rounds down when this date is the earlier one: six hours
    // before the other on the same day gives -1.
    if (calendar_date_impl::get_seconds_of_day(hour, minute, second) <
        calendar_date_impl::get_seconds_of_day(other.hour, other.minute, other.second))
        days--;
    return static_cast<int32_t>(days);
}

int16_t CALENDAR_DATE::get_day_number() const
{
    if (!is_set())
        return 0;
    // 1 January is 1; 1 March is 60, or 61 in a leap year.
    return static_cast<int16_t>(day + calendar_date_impl::get_days_before_month(month, year));
}

int16_t CALENDAR_DATE::get_years_until_today() const
{
    CALENDAR_DATE today;
    today.set_to_now();
    return get_years_until(today);
}

int16_t CALENDAR_DATE::get_years_until(CALENDAR_DATE other) const
{
    if (!is_set() || !other.is_set())
        return 0;
    int32_t years = other.year - year;
    // The year counts only once its anniversary is reached; the clock plays no part. From 29
    // February 2004 to 28 February 2022 is 17 years, to 1 March 2022 it is 18.
    if (other.month < month || (other.month == month && other.day < day))
        years--;
    // A date later than the other gives 0, not a negative number.
    return static_cast<int16_t>(years < 0 ? 0 : years);
}

int32_t CALENDAR_DATE::get_day_of_week() const
{
    // Counted 1 (Sunday) to 7 (Saturday), the number the date widgets and the weekday
    // names of the utilities use; the text forms of this class count 0 to 6 instead.
    // An unset month has no weekday.
    if (month < 1 || month > 12)
        return 0;
    static constexpr int32_t offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int32_t y = month < 3 ? year - 1 : year;
    int32_t t = offsets[month - 1];
    // The sum of get_weekday_index plus 1: 1 March 2000 is 3 there and 4 here.
    return (t + y + day + y / 4 + y / 400 - y / 100) % 7 + 1;
}

bool CALENDAR_DATE::is_after(const CALENDAR_DATE& other) const
{
    // Swapping the sides keeps the order strict: two equal moments are neither before nor after
    // each other.
    return other.is_before(*this);
}

bool CALENDAR_DATE::is_day_after(const CALENDAR_DATE& other) const
{
    if (year != other.year)
        return year > other.year;
    if (month != other.month)
        return month > other.month;
    // Unlike is_after this ignores the clock, so a later hour of the same date answers false.
    return day > other.day;
}

bool CALENDAR_DATE::is_before(const CALENDAR_DATE& other) const
{
    if (year != other.year)
        return year < other.year;
    if (month != other.month)
        return month < other.month;
    if (day != other.day)
        return day < other.day;
    return calendar_date_impl::get_seconds_of_day(hour, minute, second) <
           calendar_date_impl::get_seconds_of_day(other.hour, other.minute, other.second);
}

bool CALENDAR_DATE::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    // Read into locals first, so a device that fails halfway leaves the date as it was.
    int8_t new_day = 0;
    int8_t new_month = 0;
    int16_t new_year = 0;
    int8_t new_hour = 0;
    int8_t new_minute = 0;
    int8_t new_second = 0;
    if (!device->read_byte(&new_day) || !device->read_byte(&new_month) ||
        !device->read_short(&new_year) || !device->read_byte(&new_hour) ||
        !device->read_byte(&new_minute) || !device->read_byte(&new_second))
        return false;
    set_date_and_time(new_day, new_month, new_year, new_hour, new_minute, new_second);
    return true;
}

bool CALENDAR_DATE::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    // The fields must go out in the order get_from_data_device reads them. The chain stops at the
    // first write that fails, with the earlier fields already handed over.
    return device->write_byte(static_cast<uint8_t>(day)) &&
           device->write_byte(static_cast<uint8_t>(month)) &&
           device->write_short(static_cast<uint16_t>(year)) &&
           device->write_byte(static_cast<uint8_t>(hour)) &&
           device->write_byte(static_cast<uint8_t>(minute)) &&
           device->write_byte(static_cast<uint8_t>(second));
}

namespace calendar_date_impl
{
// The order matches the value arrays of both config methods, which pair key and value by index.
// The day's key ends in _DATE.
const char* const config_key_formats[6] = {"%s_DATE", "%s_MONTH", "%s_YEAR",
                                           "%s_HOUR", "%s_MINUTE", "%s_SECOND"};
}

void CALENDAR_DATE::put_to_config_file(CONFIG_FILE* file, const char* prefix) const
{
    if (file == nullptr || prefix == nullptr)
        return;
    const int32_t values[6] = {day, month, year, hour, minute, second};
    for (int32_t i = 0; i < 6; i++)
    {
        char key[CONFIG_KEY_LIMIT + 1];
        snprintf(key, sizeof(key), calendar_date_impl::config_key_formats[i], prefix);
        file->set_number(*file, key, values[i], false);
    }
}

void CALENDAR_DATE::get_from_config_file(CONFIG_FILE* file, const char* prefix)
{
    if (file == nullptr || prefix == nullptr)
        return;
    // A missing entry stays 0, so a file with none of the keys clears the date instead of keeping
    // the old one.
    int32_t values[6] = {};
    for (int32_t i = 0; i < 6; i++)
    {
        char key[CONFIG_KEY_LIMIT + 1];
        snprintf(key, sizeof(key), calendar_date_impl::config_key_formats[i], prefix);
        int32_t value = 0;
        if (file->get_number(*file, key, &value, false))
            values[i] = value;
    }
    // Each entry keeps the width of its field; set_date_and_time then refuses what is
    // out of range (a negative year among it).
    set_date_and_time(static_cast<int8_t>(values[0]), static_cast<int8_t>(values[1]),
                      static_cast<int16_t>(values[2]), static_cast<int8_t>(values[3]),
                      static_cast<int8_t>(values[4]), static_cast<int8_t>(values[5]));
}

// The text is put together in stages: a relative word or the written date, whose pieces mostly end
// in a space, then the removal of a last space, then the clock for the forms that carry one. The
// digit forms and the always-ISO form return early. The answer points into a buffer of the ring.
char* CALENDAR_DATE::get_text(int8_t format, const CALENDAR_DATE& reference, bool no_relative,
                              TEMP_STRING_RING* ring) const
{
    using namespace calendar_date_impl;
    if (ring == nullptr)
        ring = &own_ring;
    char* buffer = ring->get_buffer(TEMP_STRING_RING_SMALL_SIZE);
    DATE_TEXT_WRITER out{buffer, TEMP_STRING_RING_SMALL_SIZE};
    bool set = is_set();

    // Taken before the relative words and the test for an unset date, so the layout is fixed: a
    // cleared date reads "0000-00-00 00:00:00".
    if (format == DATE_FORMAT_ISO_ALWAYS)
    {
        out.add_iso_date(year, month, day);
        out.add(" ");
        out.add_clock(hour, minute);
        out.add(":");
        out.add_number(second, 2);
        return buffer;
    }

    const char* relative = nullptr;
    // Only a set date can fall on the reference's day; an unset one never reads "Today".
    if (!no_relative && set && reference.is_set())
        relative = get_relative_word(*this, reference,
                                     format == DATE_FORMAT_ON_WEEKDAY_AT_TIME ||
                                         format == DATE_FORMAT_WEEKDAY_AT_TIME);

    // A relative word replaces the whole date, in the digit forms too; callers that need digits on
    // any day pass no_relative.
    if (relative != nullptr)
        out.add(relative);
    else if (format == DATE_FORMAT_DMY_DIGITS || format == DATE_FORMAT_MDY_DIGITS ||
             format == DATE_FORMAT_ISO_DATE || format == DATE_FORMAT_ISO_DATE_TIME)
    {
        if (!set)
            return buffer;
        if (format == DATE_FORMAT_DMY_DIGITS || format == DATE_FORMAT_MDY_DIGITS)
        {
            // 5 March 2024 reads "05-03-2024" in the first form and "03-05-2024" in the second.
            out.add_number(format == DATE_FORMAT_DMY_DIGITS ? day : month, 2);
            out.add("-");
            out.add_number(format == DATE_FORMAT_DMY_DIGITS ? month : day, 2);
            out.add("-");
            out.add_number(year, 4);
        }
        else
        {
            out.add_iso_date(year, month, day);
            if (format == DATE_FORMAT_ISO_DATE_TIME)
            {
                out.add(" ");
                out.add_clock(hour, minute);
                out.add(":");
                out.add_number(second, 2);
            }
        }
        return buffer;
    }
    else
    {
        // The word forms also serve partly set dates: each missing part shows dashes in its place.
        // The helpers test their own field for that reason.
        bool valid_month = month >= 1 && month <= 12;
        auto add_ordinal = [&](bool comma)
        {
            if (day == 0)
                out.add(comma ? "----, " : "---- ");
            else
            {
                out.add_number(day);
                out.add(get_ordinal_suffix(day));
                out.add(comma ? ", " : " ");
            }
        };
        auto add_short_month = [&]()
        {
            out.add(valid_month ? short_month_names[month - 1] : "---");
            out.add(" ");
        };
        auto add_full_month = [&]()
        {
            out.add(valid_month ? month_names[month - 1] : "------");
            out.add(" ");
        };
        auto add_year = [&]() {
            if (year == 0)
                out.add("----");
            else
                out.add_number(year);
        };
        // The 0 for an unset date is only a filler; the cases print a weekday only when the date
        // is set.
        int32_t weekday = set ? get_weekday_index(day, month, year) : 0;

        switch (format)
        {
        case DATE_FORMAT_MONTH_YEAR:
            add_full_month();
            add_year();
            break;
        case DATE_FORMAT_DAY_MONTH:
            add_ordinal(false);
            add_short_month();
            break;
        case DATE_FORMAT_ORDINAL_FULL:
            add_ordinal(false);
            add_full_month();
            add_year();
            break;
        case DATE_FORMAT_WEEKDAY_FULL:
            if (set)
            {
                out.add(weekday_names[weekday]);
                out.add(" ");
            }
            add_ordinal(false);
            add_full_month();
            add_year();
            break;
        // 1 March 2000 reads "Wednesday, March 1st, 2000"; the comma form of the ordinal belongs
        // to this order.
        case DATE_FORMAT_WEEKDAY_COMMAS:
            if (set)
            {
                out.add(weekday_names[weekday]);
                out.add(", ");
            }
            add_full_month();
            add_ordinal(true);
            add_year();
            break;
        // The clock is added after the switch, so that it can follow a relative word as well.
        case DATE_FORMAT_SHORT_WITH_TIME:
            if (set)
            {
                out.add(short_weekday_names[weekday]);
                out.add(" ");
            }
            add_ordinal(false);
            add_short_month();
            break;
        case DATE_FORMAT_ON_WEEKDAY_AT_TIME:
            if (set)
            {
                out.add("on ");
                out.add(weekday_names[weekday]);
                out.add(" ");
            }
            add_ordinal(false);
            add_full_month();
            break;
        case DATE_FORMAT_WEEKDAY_AT_TIME:
            if (set)
            {
                out.add(weekday_names[weekday]);
                out.add(" ");
            }
            add_ordinal(false);
            add_full_month();
            break;
        default: // 0, 3 and every unknown number
            add_ordinal(false);
            add_short_month();
            add_year();
            break;
        }
    }

    // Must come before the clock, which brings its own leading space. "tonight " becomes "tonight"
    // and then "tonight at 20:15". Lowering used along with it makes the writer go on at the new
    // end.
    if (out.used > 0 && buffer[out.used - 1] == ' ')
        buffer[--out.used] = '\0';

    if (format == DATE_FORMAT_SHORT_WITH_TIME)
    {
        if (set)
        {
            out.add(" ");
            out.add_clock(hour, minute);
        }
        else
            out.add(" --:--");
    }
    else if (format == DATE_FORMAT_ON_WEEKDAY_AT_TIME || format == DATE_FORMAT_WEEKDAY_AT_TIME)
    {
        // A relative word needs a set date, so the dashes can only follow a date written out in
        // words.
        if (set)
        {
            out.add(" at ");
            out.add_clock(hour, minute);
        }
        else
            out.add(" at --:--");
    }
    return buffer;
}

char* CALENDAR_DATE::get_text_relative_to_today(int8_t format, bool no_relative,
                                                TEMP_STRING_RING* ring) const
{
    // The clock is read on each call. For a list of dates, get_text with a single reference keeps
    // the relative words consistent even when midnight passes in between.
    CALENDAR_DATE today;
    today.set_to_now();
    return get_text(format, today, no_relative, ring);
}
