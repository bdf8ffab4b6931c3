#pragma once
// A running or finished streak of one kind in one league.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"

class SQL_COLUMN_SETTER;

class DATA_DEVICE;

enum STREAK_KIND : uint8_t
{
    STREAK_HITTING = 0,
    STREAK_SCORING = 1,
    STREAK_HOME_RUN = 2,
    STREAK_RBI = 3,
    STREAK_SAVES = 4,
    STREAK_WINNING = 5,
    STREAK_LOSING = 6,
    STREAK_UNDEFEATED = 7,
    STREAK_KIND_COUNT = 8,
};

class PLAYER_STREAK final : public DATA_DEVICE_CLIENT
{
  public:
    int32_t league_id = 0;
    uint8_t kind = 0;   // STREAK_KIND
    uint8_t length = 0; // games in the streak
    uint8_t ended = 0;
    CALENDAR_DATE start_date;
    CALENDAR_DATE end_date; // empty while the streak runs

    // 21 bytes: league, kind, length, ended, start date, end date (7 bytes each).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // Its row of the SQL dump, with the owning player's id (model/players/player_sql_rows.cpp).
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const;

    // The title of a streak kind on the streak pages ("" for an unknown kind).
    static const char* get_kind_title(int32_t kind);
};
