#pragma once
// The first season a game may still write into: the earliest season year of the open
// game's leagues. A game's end writes into its league's season lines alone, so lines of
// earlier years change only through writers that tell the clock of record changes; a
// total of them may be kept across days and games. 0 (no year is past) without leagues.
#include <cstdint>

int32_t get_first_open_season_year();
