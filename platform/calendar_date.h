#pragma once
// The one date-and-time value of the program: the world's current day, game dates,
// contracts, birth dates, injuries, messages and history entries all carry one. No time
// zone: "now" is always the machine's local clock.
//
// A date is "set" when day, month and year are all non-zero. Every setter normalises its
// input field by field (an out-of-range field becomes 0), so the fields only ever hold
// valid values or 0. The one exception is the year after subtract_days, which has no
// lower limit and may reach 0 or below.
//
// Month lengths follow the Gregorian rule for years above 0; year 0 is never a leap
// year, and a negative year (or a month outside 1..12) counts 31 days in every month.
//
// Stored form, 7 bytes: day, month, year (int16 in the device's byte order), hour,
// minute, second.
#include <cstdint>

#include "platform/data_device_client.h"

class CONFIG_FILE;
class DATA_DEVICE;
class KWEL_STRING;
class TEMP_STRING_RING;

// Text forms of CALENDAR_DATE::get_text.
enum CALENDAR_DATE_FORMAT : int8_t
{
    DATE_FORMAT_ORDINAL = 0,             // 3rd Apr 2007
    DATE_FORMAT_DMY_DIGITS = 1,          // 03-04-2007
    DATE_FORMAT_MDY_DIGITS = 2,          // 04-03-2007
    DATE_FORMAT_ORDINAL_2 = 3,           // 3rd Apr 2007
    DATE_FORMAT_MONTH_YEAR = 4,          // April 2007
    DATE_FORMAT_DAY_MONTH = 5,           // 3rd Apr
    DATE_FORMAT_ORDINAL_FULL = 6,        // 3rd April 2007
    DATE_FORMAT_WEEKDAY_FULL = 7,        // Tuesday 3rd April 2007
    DATE_FORMAT_WEEKDAY_COMMAS = 8,      // Tuesday, April 3rd, 2007
    DATE_FORMAT_SHORT_WITH_TIME = 9,     // Tue 3rd Apr 14:05
    DATE_FORMAT_ON_WEEKDAY_AT_TIME = 10, // on Tuesday 3rd April at 14:05
    DATE_FORMAT_WEEKDAY_AT_TIME = 11,    // Tuesday 3rd April at 14:05
    DATE_FORMAT_ISO_ALWAYS = 12,         // 2007-04-03 14:05:09, even when not set
    DATE_FORMAT_ISO_DATE = 13,           // 2007-04-03
    DATE_FORMAT_ISO_DATE_TIME = 14,      // 2007-04-03 14:05:09
};

// Days in the month (1..12) of the year: 31 for a month outside 1..12 or a negative
// year, 29 for February of a leap year above 0.
int8_t get_days_in_month(int32_t month, int32_t year);

class CALENDAR_DATE : public DATA_DEVICE_CLIENT
{
  public:
    // All six fields 0 (not set).
    CALENDAR_DATE() = default;

    // --- fields ---
    int8_t get_day() const { return day; }
    int8_t get_month() const { return month; }
    int16_t get_year() const { return year; }
    int8_t get_hour() const { return hour; }
    int8_t get_minute() const { return minute; }
    int8_t get_second() const { return second; }
    // Day, month and year are all non-zero.
    bool is_set() const { return day != 0 && month != 0 && year != 0; }
    // All six fields 0.
    void clear();

    // --- setters (all normalise) ---
    // The three date fields; the time of day is unchanged.
    void set_date(int8_t new_day, int8_t new_month, int16_t new_year);
    void set_date_and_time(int8_t new_day, int8_t new_month, int16_t new_year, int8_t new_hour,
                           int8_t new_minute, int8_t new_second);
    // A day past the month's length in the new year becomes 0.
    void set_year(int16_t new_year);
    // A day past the new month's length becomes 0.
    void set_month_and_year(int8_t new_month, int16_t new_year);
    // Date and time from the local clock (a leap second 60 becomes 0).
    void set_to_now();

    // --- arithmetic and queries ---
    // Move by whole days; the time of day is unchanged. Nothing happens for a date that
    // is not set or a count of 0 or less. Both return the date itself.
    CALENDAR_DATE& add_days(int32_t count);
    CALENDAR_DATE& subtract_days(int32_t count);
    // Moves date and time forward; nothing for a date that is not set or a count <= 0.
    void add_seconds(int32_t count);
    // Whole days (rounded down) by which this date and time lies after the other one:
    // the same day at an earlier hour gives -1. 0 when either date is not set.
    int32_t get_days_since(const CALENDAR_DATE& other) const;
    // Day of the year, 1 January = 1; 0 when the date is not set.
    int16_t get_day_number() const;
    // Whole years from this date to today's local date (an age); 0 when this date is
    // not set or the result would be negative.
    int16_t get_years_until_today() const;
    // Whole years from this date to the other; 0 when either date is not set or the
    // result would be negative.
    int16_t get_years_until(CALENDAR_DATE other) const;
    // Weekday counted 1 (Sunday) to 7 (Saturday). Note: get_text's weekday names count
    // 0 (Sunday) to 6 internally; this one is the 1-based number callers show and store.
    int32_t get_day_of_week() const;
    // Compare year, month, day, then the time of day; equal dates give false for both.
    // Unset fields count as 0, so an unset date is earlier than every set one.
    bool is_after(const CALENDAR_DATE& other) const;
    bool is_before(const CALENDAR_DATE& other) const;
    // Year, month and day compared; the time of day is not.
    bool is_day_after(const CALENDAR_DATE& other) const;

    // --- operations of the utilities' date module (util/date_operations.cpp) ---
    // Sum of the lengths of the months before this one plus the day (month 0: the day).
    int16_t get_day_of_year() const;
    // Days from this date's day of the year to the other's, in the yearly cycle
    // (0..365); the years are not compared.
    int16_t days_until(const CALENDAR_DATE& other) const;
    // Week of the year: 0 before the year's first Sunday, which starts week 1.
    int16_t get_week_of_year() const;
    // Reads "DD-MM-YYYY" or "DD-MM-YYYY hh:mm:ss". Clears the date first; false (date
    // cleared) for any other length.
    bool set_from_text(const KWEL_STRING& text);

    // --- persistence ---
    // A failed read leaves the date unchanged; a stored invalid date reads back
    // normalised.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // The six fields as decimal entries "<prefix>_DATE", "_MONTH", "_YEAR", "_HOUR",
    // "_MINUTE" and "_SECOND". Nothing happens for a null file or prefix; a missing
    // key reads as 0.
    void put_to_config_file(CONFIG_FILE* file, const char* prefix) const;
    void get_from_config_file(CONFIG_FILE* file, const char* prefix);

    // --- texts ---
    // The date in one of the forms 0..14 (CALENDAR_DATE_FORMAT; any other number is
    // form 0), written into a 256-byte buffer of the ring and valid until the ring hands
    // that buffer out again: copy it at once. Unless no_relative is set, a date on the
    // reference's day, the day before or the day after shows as "Today", "Yesterday" or
    // "Tomorrow" (or "this morning", "last night" and the like in forms 10 and 11).
    // A null ring uses the date module's own ring.
    char* get_text(int8_t format, const CALENDAR_DATE& reference, bool no_relative,
                   TEMP_STRING_RING* ring) const;
    // get_text against the current local date and time.
    char* get_text_relative_to_today(int8_t format, bool no_relative, TEMP_STRING_RING* ring) const;

  private:
    int8_t day = 0;
    int8_t month = 0;
    int16_t year = 0;
    int8_t hour = 0;
    int8_t minute = 0;
    int8_t second = 0;
};
