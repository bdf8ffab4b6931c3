#pragma once
// A batter's regular-season totals against one pitcher.
#include <cstdint>

#include "platform/data_device_client.h"

class SQL_COLUMN_SETTER;

class DATA_DEVICE;

class INDIVIDUAL_BATTING_STATS final : public DATA_DEVICE_CLIENT
{
  public:
    int32_t opponent_id = 0; // the pitcher's person id
    uint8_t ab = 0;
    uint8_t h = 0;
    uint8_t hr = 0;

    // 7 bytes: opponent, ab, h, hr.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of the dump's tables of a player's own records, his id first; false, with
    // an error box, without a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const;
};
