// Whether a day may end, and the work due before the date moves on.
#include "model/world/world.h"

bool WORLD::check_day_can_start()
{
    return true;
}

void WORLD::prepare_todays_events() {}
