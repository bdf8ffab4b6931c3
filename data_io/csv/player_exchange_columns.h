#pragma once
// The player columns shared by players.csv (its columns 1 to 78) and the roster file:
// the ratings of columns 20 to 78 as the player keeps them, on the internal scale. Each
// column points at its field, so the writer and the reader of both files use one list.
#include <cstdint>

class PLAYER;

struct PLAYER_EXCHANGE_COLUMN
{
    int32_t column;
    uint8_t* (*byte)(PLAYER&);   // an unsigned byte field, or null
    int16_t* (*word)(PLAYER&);   // a 16-bit field, or null
};

// Columns 20 to 78 in order.
const PLAYER_EXCHANGE_COLUMN* get_player_rating_columns(int32_t* count);
