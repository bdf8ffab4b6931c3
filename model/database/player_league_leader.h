#pragma once
// A player's place on one league leader board of one year. `category` is the index of
// the board in the season-leader list, not a statistic code.
#include <cstdint>

#include "platform/data_device_client.h"

class SQL_COLUMN_SETTER;

class PLAYER;

class PLAYER_LEAGUE_LEADER : public DATA_DEVICE_CLIENT
{
  public:
    int32_t league_id = 0;
    uint8_t sub_league_id = 0;
    int16_t year = 0;
    uint8_t category = 0;
    uint8_t place = 0;
    double amount = 0.0;
    // Not stored: whose season a best-seasons list entry is.
    int32_t player_id = 0;

    PLAYER_LEAGUE_LEADER() = default;
    // A place on a board, dated with the league's current season year, appended to the
    // player's league-leader list (which owns it).
    static PLAYER_LEAGUE_LEADER* create(PLAYER* player, int32_t league_id, int32_t sub_league, int32_t category,
                                        int32_t place, double value);
    virtual ~PLAYER_LEAGUE_LEADER() = default;

    // 17 bytes: league id, sub-league, category, year (int16), place, amount (double).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // Its row of the SQL dump, with the owning player's id (model/players/player_sql_rows.cpp).
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const;
};

// Best-season entries by amount: `ascending` nonzero puts the smallest first, 0 the
// largest; equal amounts keep their order in a stable sort.
int32_t compare_league_leaders_by_amount(const void* a, const void* b, int32_t ascending);
