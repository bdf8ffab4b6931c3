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

// A player's pairs beside the ratings and experience they were worked out from, kept in
// his record (memory only): every game he is active in asks for them, and his fielding
// stays as it was for weeks.
struct FIELDING_PAIRS_MEMO
{
    uint64_t inputs[3] = {};
    bool held = false;
    FIELDING_PAIRS pairs;
};

// The pairs at every position, found again without working them out while his fielding
// ratings and experience are those they were last worked out from. The answer holds until
// the player's fielding changes and he is asked again.
const FIELDING_PAIRS& get_fielding_ratings_at_every_position(const PLAYER& player);
