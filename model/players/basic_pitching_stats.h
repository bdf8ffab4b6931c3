#pragma once
// One pitching line: a season of one pitcher for one team, league, level and split, or
// the line of a single game (game_id set). Innings are whole innings plus thirds.
#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/data_device_client.h"

class SQL_COLUMN_SETTER;

class DATA_DEVICE;

class BASIC_PITCHING_STATS final : public DATA_DEVICE_CLIENT
{
  public:
    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;

    int16_t ip = 0; // whole innings
    int16_t ab = 0; // at-bats against
    int16_t tb = 0; // total bases allowed
    int16_t ha = 0; // hits allowed
    int16_t k = 0;
    int16_t bf = 0; // batters faced
    int16_t rs = 0; // run support
    int16_t bb = 0;
    int16_t r = 0;
    int16_t er = 0;
    int16_t gb = 0;
    int16_t fb = 0;
    int16_t pi = 0; // pitches

    uint8_t ipf = 0; // thirds in addition to ip, 0..2
    uint8_t g = 0;
    uint8_t gs = 0;
    uint8_t w = 0;
    uint8_t l = 0;
    uint8_t s = 0;
    uint8_t sa = 0;
    uint8_t da = 0;
    uint8_t sh = 0;
    uint8_t sf = 0;
    uint8_t ta = 0;
    uint8_t hra = 0;
    uint8_t bk = 0;
    uint8_t ci = 0;
    uint8_t iw = 0;
    uint8_t wp = 0;
    uint8_t hp = 0;
    uint8_t gf = 0;
    uint8_t dp = 0;
    uint8_t qs = 0;
    uint8_t svo = 0;
    uint8_t bs = 0;
    uint8_t ra = 0; // appearances as a reliever
    uint8_t cg = 0;
    uint8_t sho = 0;
    uint8_t sb = 0;
    uint8_t cs = 0;
    uint8_t hld = 0;

    double vorp = 0.0;

    // 78 bytes, the fields in the order above.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of the dump's tables of a player's own records, his id first; false, with
    // an error box, without a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const;

    // Adds every count of `line` (keys untouched), carrying three thirds into an inning.
    // Counts stop at their type's maximum instead of wrapping. Answers this line.
    BASIC_PITCHING_STATS* add(const BASIC_PITCHING_STATS* line);
    // Lines made with new lie together in blocks of large pages, apart from the rest of
    // the heap (stat_line_arena.cpp).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* block, std::size_t size) noexcept;
};
