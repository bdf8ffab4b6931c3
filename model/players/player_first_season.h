#pragma once
// Whether a season was a player's first in a league: his first batting record with the
// league, of any club, or without one his first pitching record with it, is of the year
// (records in the order they were made). Reads a retired player's records when needed.
#include <cstdint>

class PLAYER;

bool is_first_season_in_league(PLAYER* player, int32_t year, int32_t league);
