#pragma once
// A player's defence at a position both scaled by his experience there and not, as a
// game takes both for every active player: the two share their components and floors.
#include <cstdint>

class PLAYER;
struct FIELDING_PAIRS_MEMO;

struct FIELDING_RATING_PAIR
{
    int16_t scaled = 0;
    int16_t unscaled = 0;
};

// What get_fielding_rating_at answers with and without the scaling, from one pass.
FIELDING_RATING_PAIR get_fielding_ratings_at(const PLAYER& player, int16_t position);

// The pairs at positions 1 to 9 (position p at index p - 1), worked out again only when
// his fielding ratings or experience changed.
const FIELDING_PAIRS_MEMO& get_fielding_ratings_at_every_position(PLAYER& player);
