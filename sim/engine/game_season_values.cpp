// Season values after a regular-season game.
#include "sim/engine/game.h"

void GAME::update_season_values() {}
