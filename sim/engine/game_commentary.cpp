// The commentary lines of a game and their sound cues.
#include "sim/engine/game.h"

void GAME::add_pbp_line(const char*) {}

void GAME::clear_pbp_lists() {}
