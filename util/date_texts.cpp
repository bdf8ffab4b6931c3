#include "util/date_texts.h"

#include <cstdio>
#include <cstring>

#include "platform/calendar_date.h"
#include "platform/temp_string_ring.h"

namespace date_texts_impl
{
// This module's scratch texts; every result is copied into a KWEL_STRING at once.
TEMP_STRING_RING ring;

const char* const weekday_names[7] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
const char* const short_weekday_names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
} // namespace date_texts_impl

KWEL_STRING get_date_string(const CALENDAR_DATE& date, int8_t form)
{
    if (!date.is_set())
        return KWEL_STRING("");
    return get_date_string_unchecked(date, form);
}

KWEL_STRING get_date_string_unchecked(const CALENDAR_DATE& date, int8_t form)
{
    return KWEL_STRING(date.get_text(form, date, true, &date_texts_impl::ring));
}

KWEL_STRING get_date_string_from_parts(int8_t day, int8_t month, int16_t year, int8_t form)
{
    CALENDAR_DATE date;
    date.set_date(day, month, year);
    return get_date_string(date, form);
}

KWEL_STRING get_now_string(int8_t form)
{
    CALENDAR_DATE now;
    now.set_to_now();
    return get_date_string_unchecked(now, form);
}

KWEL_STRING get_date_time_stamp(const CALENDAR_DATE& date)
{
    char text[40];
    snprintf(text, sizeof(text), "%hd%02d%02d_%02d%02d%02d", date.get_year(), date.get_month(),
             date.get_day(), date.get_hour(), date.get_minute(), date.get_second());
    return KWEL_STRING(text);
}

KWEL_STRING get_time_string(int16_t time, bool pad_hour)
{
    // A negative time of day has no clock reading; show it as midnight rather than
    // as minus signs inside the digits.
    int32_t value = time < 0 ? 0 : time;
    int32_t hours = value / 100;
    int32_t minutes = value - 100 * hours;
    // Only a morning hour before ten is padded; an afternoon one counts from 1 unpadded.
    const bool padded = pad_hour && hours >= 1 && hours <= 9;
    if (hours == 0)
        hours = 12;
    else if (hours > 12)
        hours -= 12;
    if (minutes > 59)
        minutes = 59;
    // Pages show times by the thousand: the digits go in directly, as "%d" and "%02d"
    // write them (both numbers are from 0 to 315 here).
    char text[32];
    char* out = text;
    if (hours >= 100)
        *out++ = static_cast<char>('0' + hours / 100);
    if (hours >= 10 || padded)
        *out++ = static_cast<char>('0' + hours / 10 % 10);
    *out++ = static_cast<char>('0' + hours % 10);
    *out++ = ':';
    *out++ = static_cast<char>('0' + minutes / 10);
    *out++ = static_cast<char>('0' + minutes % 10);
    std::memcpy(out, value >= 1200 ? " pm" : " am", 4);
    return KWEL_STRING(text);
}

KWEL_STRING get_weekday_string(const CALENDAR_DATE& date, bool full)
{
    // get_day_of_week counts 1 (Sunday) to 7 (Saturday). A date that is not set has
    // no weekday, whatever number the formula makes of its zeros.
    int32_t weekday = date.get_day_of_week();
    if (!date.is_set() || weekday < 1 || weekday > 7)
        return KWEL_STRING("-");
    return KWEL_STRING(full ? date_texts_impl::weekday_names[weekday - 1]
                            : date_texts_impl::short_weekday_names[weekday - 1]);
}
