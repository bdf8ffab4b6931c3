#pragma once
// A working total of pitching lines with its derived rates. Owners clear it before a
// summation; a rate whose denominator is 0 keeps the value it had.
#include <cstdint>

#include "platform/data_device_client.h"

class SQL_COLUMN_SETTER;

class BASIC_PITCHING_STATS;
class DATA_DEVICE;

class PITCHING_STATS final : public DATA_DEVICE_CLIENT
{
  public:
    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;

    int32_t ab = 0;
    int32_t ip = 0;
    int32_t bf = 0;
    int32_t tb = 0;
    int32_t ha = 0;
    int32_t k = 0;
    int32_t rs = 0;
    int32_t bb = 0;
    int32_t r = 0;
    int32_t er = 0;
    int32_t gb = 0;
    int32_t fb = 0;
    int32_t pi = 0;
    int32_t ipf = 0;
    int32_t g = 0;
    int32_t gs = 0;
    int32_t w = 0;
    int32_t l = 0;
    int32_t s = 0;
    int32_t sa = 0;
    int32_t da = 0;
    int32_t sh = 0;
    int32_t sf = 0;
    int32_t ta = 0;
    int32_t hra = 0;
    int32_t bk = 0;
    int32_t ci = 0;
    int32_t iw = 0;
    int32_t wp = 0;
    int32_t hp = 0;
    int32_t gf = 0;
    int32_t dp = 0;
    int32_t qs = 0;
    int32_t svo = 0;
    int32_t bs = 0;
    int32_t ra = 0;
    int32_t cg = 0;
    int32_t sho = 0;
    int32_t sb = 0;
    int32_t cs = 0;
    int32_t hld = 0;

    double r9 = 0.0;
    double avg = 0.0;
    double obp = 0.0;
    double slg = 0.0;
    double ops = 0.0;
    double h9 = 0.0;
    double k9 = 0.0;
    double hr9 = 0.0;
    double bb9 = 0.0;
    double cgp = 0.0;
    double cera = 0.0; // component ERA
    double qsp = 0.0;
    double winp = 0.0;
    double rsg = 0.0;
    double svp = 0.0;
    double bsvp = 0.0;
    double gfp = 0.0;
    double era = 0.0;
    double pig = 0.0;
    double ws = 0.0;
    double whip = 0.0;
    double gbfbp = 0.0;
    double kbb = 0.0;
    double babip = 0.0;
    double vorp = 0.0;

    // 380 bytes.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of a dump table of pitching totals (the record's own year and ids first);
    // false, with an error box, without a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table) const;

    // Every count and rate back to zero; the keys (year, team, game, league, level,
    // split) stay.
    void clear();
    // Adds one line (innings carried), recomputes tb and every rate. Answers this total.
    PITCHING_STATS* add_basic(const BASIC_PITCHING_STATS* line);
    // Adds another total, the same way.
    PITCHING_STATS* add(const PITCHING_STATS* total);
    // Recomputes the rates except rsg from the counts as they stand; tb stays.
    void calculate_derived();
    // Raises (or for lower-is-better rates lowers) the fields of `best`; the guarded
    // rates only with a league and enough innings.
    void update_best_values(PITCHING_STATS* best) const;
    // The two halves of add_basic: the line's counts (and keys, innings carried) alone,
    // then tb and every rate from the counts as they stand (see BATTING_STATS).
    void add_basic_counts(const BASIC_PITCHING_STATS* line);
    void derive_after_adding();
};
