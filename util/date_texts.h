#pragma once
// Date and time texts for pages, reports, logs and file names. Each returns a new
// KWEL_STRING that the caller owns. Date forms are those of CALENDAR_DATE::get_text
// (0..14); these functions never use the relative words ("Today" and the like).
#include <cstdint>

#include "platform/kwel_string.h"

class CALENDAR_DATE;

// The date in that form; empty when day, month or year is 0.
KWEL_STRING get_date_string(const CALENDAR_DATE& date, int8_t form);
// The date in that form whether or not it is set (unset parts show dashes).
KWEL_STRING get_date_string_unchecked(const CALENDAR_DATE& date, int8_t form);
// The date built from its parts (normalised); empty when day, month or year ends up 0.
KWEL_STRING get_date_string_from_parts(int8_t day, int8_t month, int16_t year, int8_t form);
// The current local date and time in that form.
KWEL_STRING get_now_string(int8_t form);
// Compact stamp for file and archive names: "20070403_140509" (the year unpadded).
KWEL_STRING get_date_time_stamp(const CALENDAR_DATE& date);
// A time of day written hours * 100 + minutes on the 12-hour clock: 1905 gives
// "7:05 pm"; pad_hour writes morning hours 1 to 9 with two digits ("09:05 am").
KWEL_STRING get_time_string(int16_t time, bool pad_hour);
// "Sun" .. "Sat", or "Sunday" .. "Saturday" with full; "-" for a date that is not set
// or whose weekday number (CALENDAR_DATE::get_day_of_week, 1 = Sunday) is outside 1..7.
KWEL_STRING get_weekday_string(const CALENDAR_DATE& date, bool full);
