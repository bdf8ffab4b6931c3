// The world's daily passes over its players and its computer-run clubs.
#include "model/world/world.h"

void WORLD::update_players_daily() {}

void WORLD::run_daily_computer_managers() {}
