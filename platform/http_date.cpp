/*
 * Formats a time as UTC text with its own English day and month names, so the program's locale has
 * no influence on the result.
 */
#include "platform/http_date.h"

#include <cstdio>

const char* format_http_date(time_t seconds)
{
    static constexpr const char* day_names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* month_names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static char buffer[64];
    struct tm utc;
    // A time whose year cannot be represented gives the empty text.
    if (gmtime_r(&seconds, &utc) == nullptr)
    {
        buffer[0] = '\0';
        return buffer;
    }
    // tm_year counts from 1900, so 94 is written as 1994.
    std::snprintf(buffer, sizeof(buffer), "%s, %02d %s %04d %02d:%02d:%02d GMT", day_names[utc.tm_wday],
                  utc.tm_mday, month_names[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return buffer;
}
