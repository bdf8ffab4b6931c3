#pragma once
// One plate appearance of a player's game log.
#include <cstdint>

#include "platform/data_device_client.h"

class SQL_COLUMN_SETTER;

class DATA_DEVICE;

// How a plate appearance ended.
enum PLATE_APPEARANCE_RESULT : uint8_t
{
    PA_RESULT_NONE = 0,
    PA_RESULT_STRIKEOUT = 1,
    PA_RESULT_WALK = 2,
    PA_RESULT_OTHER_OUT = 3,
    PA_RESULT_GROUND_OUT = 4,
    PA_RESULT_FLY_OUT = 5,
    PA_RESULT_SINGLE = 6,
    PA_RESULT_DOUBLE = 7,
    PA_RESULT_TRIPLE = 8,
    PA_RESULT_HOME_RUN = 9,
    PA_RESULT_HIT_BY_PITCH = 10,
    PA_RESULT_CATCHER_INTERFERENCE = 11,
};

class SHORT_BATTING_STATS final : public DATA_DEVICE_CLIENT
{
  public:
    int32_t game_id = 0;
    int32_t pitcher_id = 0; // the opposing pitcher's person id
    int16_t team_id = 0;    // the batter's team
    uint8_t sacrifice = 0;  // a sacrifice bunt or fly recorded as an out
    uint8_t reserved = 0;
    uint8_t balls = 0; // the count before the deciding pitch
    uint8_t strikes = 0;
    uint8_t result = 0; // PLATE_APPEARANCE_RESULT
    uint8_t runner_on_first = 0;
    uint8_t runner_on_second = 0;
    uint8_t runner_on_third = 0;
    uint8_t close_game = 0; // tied or within 3 runs before the play
    uint8_t pinch_hit = 0;
    uint8_t inning = 0;
    uint8_t outs = 0;
    // Added by later plays while this is the batter's latest plate appearance.
    uint8_t sb = 0;
    uint8_t cs = 0;
    uint8_t rbi = 0;
    uint8_t r = 0;
    // Not stored: the batter, written by whoever gathers a pitcher's opponents.
    int32_t batter_id = 0;

    // 26 bytes, the fields in the order above.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of the dump's tables of a player's own records, his id first; false, with
    // an error box, without a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const;
};
