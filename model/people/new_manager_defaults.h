#pragma once
// NEW_MANAGER_DEFAULTS: what every new human manager starts with while the program
// runs: first and last name, nation and date of birth. The human managers dialog, the
// league creation wizard and the new game page keep it up to date; the loader of a game
// without managers reads it. Kept in memory only; it starts as "Joe" "Unknown", so no
// manager is ever made nameless.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/kwel_string.h"

struct NEW_MANAGER_DEFAULTS
{
    KWEL_STRING first_name{"Joe"};
    KWEL_STRING last_name{"Unknown"};
    int32_t nation_id = 0;
    // Day and month 0 until a date is picked: the date selector shows its first day.
    CALENDAR_DATE date_of_birth;
};

extern NEW_MANAGER_DEFAULTS new_manager_defaults;
// Back to the start values (tests).
void reset_new_manager_defaults();
