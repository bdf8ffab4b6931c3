#pragma once
// A working total of fielding lines with its derived rates. Owners clear it before a
// summation; a rate whose denominator is 0 keeps the value it had.
#include <cstdint>

#include "platform/data_device_client.h"

class SQL_COLUMN_SETTER;

class BASIC_FIELDING_STATS;
class DATA_DEVICE;

class FIELDING_STATS final : public DATA_DEVICE_CLIENT
{
  public:
    int16_t year = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int16_t position = 0;

    int32_t g = 0;
    int32_t gs = 0;
    int32_t tc = 0;
    int32_t a = 0;
    int32_t po = 0;
    int32_t e = 0;
    int32_t dp = 0;
    int32_t tp = 0;
    int32_t pb = 0;
    int32_t sba = 0;
    int32_t rto = 0;
    int32_t er = 0;
    int32_t ip = 0;
    int32_t ipf = 0;

    double pct = 0.0;   // fielding percentage
    double range = 0.0; // range factor
    double rtop = 0.0;  // share of runners thrown out
    double cera = 0.0;  // catcher's ERA

    // 102 bytes: year, position, team, league, level, split, g, gs, tc, a, po, e, dp,
    // pb, sba, rto, tp, ip, ipf, er, pct, range, rtop, cera.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of a dump table of fielding totals: year, league and sub-league as given,
    // team, level and split as the record holds them; false, with an error box, without
    // a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t league_id, int32_t year,
                                             int32_t sub_league_id) const;

    // Adds one line (innings carried) and recomputes the rates. Answers this total.
    FIELDING_STATS* add_basic(const BASIC_FIELDING_STATS* line);
    // Adds another total's counts (innings carried) and recomputes the rates; the keys
    // stay. Answers this total.
    FIELDING_STATS* add(const FIELDING_STATS* total);

  private:
    // The rates from the counts; a rate whose denominator is 0 keeps its value.
    void calculate_rates();
};
