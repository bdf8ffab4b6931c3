// The league calendar events of a new date.
#include "model/world/world.h"

void WORLD::process_todays_events() {}
