#include "util/date_operations.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/kwel_string.h"

namespace date_operations_impl
{
CALENDAR_DATE break_down_utc(time_t when)
{
    CALENDAR_DATE date;
    struct tm parts;
    if (gmtime_r(&when, &parts) == nullptr)
        return date;
    date.set_date_and_time(static_cast<int8_t>(parts.tm_mday), static_cast<int8_t>(parts.tm_mon + 1),
                           static_cast<int16_t>(parts.tm_year + 1900), static_cast<int8_t>(parts.tm_hour),
                           static_cast<int8_t>(parts.tm_min), static_cast<int8_t>(parts.tm_sec));
    return date;
}

// The number held by characters first..first+count-1 (counted from 0) of the text.
int32_t read_text_number(const char* text, int32_t first, int32_t count)
{
    char digits[8] = {};
    std::memcpy(digits, text + first, static_cast<size_t>(count));
    return static_cast<int32_t>(std::strtol(digits, nullptr, 10));
}
} // namespace date_operations_impl

CALENDAR_DATE get_utc_now_date()
{
    return date_operations_impl::break_down_utc(time(nullptr));
}

CALENDAR_DATE get_date_from_utc_time(int32_t seconds)
{
    return date_operations_impl::break_down_utc(static_cast<time_t>(seconds));
}

int16_t CALENDAR_DATE::get_day_of_year() const
{
    int32_t days = day;
    for (int32_t m = 1; m < month; m++)
        days += get_days_in_month(m, year);
    return static_cast<int16_t>(days);
}

int16_t CALENDAR_DATE::days_until(const CALENDAR_DATE& other) const
{
    // Only the place in the yearly cycle counts: 31 December to 1 January is one day
    // whatever the years say.
    int32_t days = other.get_day_of_year() - get_day_of_year();
    if (days < 0)
        days += 365;
    return static_cast<int16_t>(days);
}

int16_t CALENDAR_DATE::get_week_of_year() const
{
    // Without a year there is no first Sunday to count from (and 1 January of year 0
    // cannot be stepped forward), so an unset date is in week 0.
    if (!is_set())
        return 0;
    CALENDAR_DATE new_year;
    new_year.set_date(1, 1, year);
    // get_day_of_week counts 1 (Sunday) to 7; shifted into 0..6 for any year.
    int32_t weekday = ((new_year.get_day_of_week() - 1) % 7 + 7) % 7;
    int32_t first_sunday = 1 + (7 - weekday) % 7;
    if (month == 1 && day < first_sunday)
        return 0;
    return static_cast<int16_t>((get_day_of_year() - first_sunday) / 7 + 1);
}

bool CALENDAR_DATE::set_from_text(const KWEL_STRING& text)
{
    clear();
    int32_t length = text.length();
    if (!text.has_buffer() || length == 0)
        return false;
    if (length != 10 && length != 19)
        return false;
    const char* chars = text.c_str();
    int32_t new_day = date_operations_impl::read_text_number(chars, 0, 2);
    int32_t new_month = date_operations_impl::read_text_number(chars, 3, 2);
    int32_t new_year = date_operations_impl::read_text_number(chars, 6, 4);
    int32_t new_hour = 0;
    int32_t new_minute = 0;
    int32_t new_second = 0;
    if (length == 19)
    {
        new_hour = date_operations_impl::read_text_number(chars, 11, 2);
        new_minute = date_operations_impl::read_text_number(chars, 14, 2);
        new_second = date_operations_impl::read_text_number(chars, 17, 2);
    }
    set_date_and_time(static_cast<int8_t>(new_day), static_cast<int8_t>(new_month),
                      static_cast<int16_t>(new_year), static_cast<int8_t>(new_hour),
                      static_cast<int8_t>(new_minute), static_cast<int8_t>(new_second));
    return true;
}
