#pragma once
// An award won by a player, kept in the player's award list. `award_id` is an award
// type code (0 player of the week ... 10 the league's custom award).
#include <cstdint>

#include "platform/data_device_client.h"

class SQL_COLUMN_SETTER;

class PLAYER_AWARD : public DATA_DEVICE_CLIENT
{
  public:
    int32_t league_id = 0;
    int32_t team_id = 0;
    uint8_t sub_league_id = 0;
    uint8_t award_id = 0;
    int16_t year = 0;
    int16_t season = 0;
    uint8_t position = 0;
    uint8_t day = 0;
    uint8_t month = 0;

    PLAYER_AWARD() = default;
    virtual ~PLAYER_AWARD() = default;

    // 18 bytes; the stored order puts `season` before `year`, and the record ends in
    // one reserved zero byte after `position`.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // Its row of the SQL dump, with the owning player's id (model/players/player_sql_rows.cpp).
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const;
};
