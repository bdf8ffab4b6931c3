#pragma once
// Dates from the system clock in universal time. The other date operations of the
// utilities (day of the year, days until, week of the year, reading a date text) are
// members of CALENDAR_DATE, declared in platform/calendar_date.h and defined in
// util/date_operations.cpp.
#include <cstdint>

#include "platform/calendar_date.h"

// The current time of the system clock broken down in universal time.
CALENDAR_DATE get_utc_now_date();
// The given time (seconds since 1 January 1970, universal time) broken down.
CALENDAR_DATE get_date_from_utc_time(int32_t seconds);
