#pragma once
// A working total of batting lines with its derived rates. Owners clear it (assign a
// fresh object) before a summation; the operations never reset a rate, and a rate
// whose denominator is 0 keeps the value it had.
#include <cstdint>

#include "platform/data_device_client.h"

class SQL_COLUMN_SETTER;

class BASIC_BATTING_STATS;
class DATA_DEVICE;

class BATTING_STATS final : public DATA_DEVICE_CLIENT
{
  public:
    // Keys of the last line or total added.
    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;

    int32_t pa = 0;
    int32_t ab = 0;
    int32_t h = 0;
    int32_t k = 0;
    int32_t tb = 0; // total bases (not stored)
    int32_t s = 0;  // singles (not stored)
    int32_t d = 0;
    int32_t t = 0;
    int32_t hr = 0;
    int32_t sb = 0;
    int32_t cs = 0;
    int32_t rbi = 0;
    int32_t r = 0;
    int32_t bb = 0;
    int32_t ibb = 0;
    int32_t hp = 0;
    int32_t sh = 0;
    int32_t sf = 0;
    int32_t ci = 0;
    int32_t gdp = 0;
    int32_t g = 0;
    int32_t gs = 0;
    int32_t ebh = 0; // extra-base hits (not stored)
    int32_t pitches_seen = 0;

    double avg = 0.0;
    double obp = 0.0;
    double slg = 0.0;
    double rc = 0.0;   // runs created
    double rc27 = 0.0; // runs created per 27 outs
    double iso = 0.0;
    double tavg = 0.0; // total average
    double ops = 0.0;
    double sbp = 0.0; // stolen-base percentage, 0..100
    double ws = 0.0;
    double vorp = 0.0;

    // 188 bytes. After reading, ebh = d + t + hr and a stored pa of 0 becomes
    // hp + ab + sf + sh + bb.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of a dump table of batting totals (the record's own year and ids first);
    // false, with an error box, without a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table) const;

    // Adds one line, recomputes s, tb and ebh and the rates. Answers this total.
    BATTING_STATS* add_basic(const BASIC_BATTING_STATS* line);
    // Adds another total, the same way.
    BATTING_STATS* add(const BATTING_STATS* total);
    // Recomputes tb and the rates from the counts as they stand (after scaling).
    void calculate_derived();
    // Writes this total scaled to 162 games into `out` (nothing when g <= 0); keys,
    // vorp and ws of `out` stay.
    void scale_to_162_games(BATTING_STATS* out) const;
    // Raises the fields of `best` to this total's where larger; the rates only for a
    // qualifying line (a league and enough plate appearances).
    void update_best_values(BATTING_STATS* best) const;
    // The two halves of add_basic: the line's counts (and keys) alone, then s, tb, ebh
    // and the rates from the counts as they stand. Several lines added by the first and
    // worked out once by the second come to what adding each by add_basic comes to, as
    // long as no line takes a count or an at-bat's share back (every rate's condition
    // then only ever turns true).
    void add_basic_counts(const BASIC_BATTING_STATS* line);
    void derive_after_adding();
};
