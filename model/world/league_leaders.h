#pragma once
// Who played for each league in its season, found by one walk of a player pool for every
// league at once. A report run asks for the leader lists and the top game performances
// of every league, and each walk of the whole pool for one league asks every player of
// the game about his records. While held (a report run holds it, as it holds the leader
// lists) the walk is kept until a yearly record is told to the season line clock, a
// player of the pool comes, goes or moves, or another game opens; released, it goes.
#include <cstdint>
#include <vector>

class PTRARRAY;

// Holds the walks (nested holds count) or releases one hold; either forgets the walks.
void hold_league_season_players(bool hold);

// The positions in pool, in order, of the players who held a yearly batting or
// pitching record of the league in the year as the walk found them (the caller asks each
// again, as the walk of the pool would). Null when not held, or when the year is not the
// league's season: the caller walks the pool itself. Valid until the next call.
const std::vector<int32_t>* find_league_season_players(const PTRARRAY& pool, int32_t league_id, int32_t year);
