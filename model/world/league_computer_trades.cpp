// A league's computer trading for the day.
#include "model/world/league.h"

void LEAGUE::process_computer_trades() {}
