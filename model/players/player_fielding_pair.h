#pragma once
// A player's defence at a position both scaled by his experience there and not, as a
// game takes both for every active player: the two share their components and floors.
#include <cstdint>

class PLAYER;

struct FIELDING_RATING_PAIR
{
    int16_t scaled = 0;
    int16_t unscaled = 0;
};

// What get_fielding_rating_at answers with and without the scaling, from one pass.
FIELDING_RATING_PAIR get_fielding_ratings_at(const PLAYER& player, int16_t position);

// A player's pairs at positions 1 to 9 (position p at index p - 1).
struct FIELDING_PAIRS
{
    int16_t scaled[9] = {};
    int16_t unscaled[9] = {};
};

// The pairs at every position, found again without working them out while the same
// fielding ratings and experience were asked for last (every game a player is active in
// asks, and his fielding stays as it was for weeks). The answer holds until the next call.
const FIELDING_PAIRS& get_fielding_ratings_at_every_position(const PLAYER& player);
