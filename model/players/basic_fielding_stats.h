#pragma once
// One fielding line: a season at one position (split 0 for lines made by games).
#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/data_device_client.h"

class SQL_COLUMN_SETTER;

class DATA_DEVICE;

class BASIC_FIELDING_STATS final : public DATA_DEVICE_CLIENT
{
  public:
    int16_t year = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    int16_t position = 0; // 1..10

    int16_t tc = 0; // total chances
    int16_t a = 0;
    int16_t po = 0;
    int16_t er = 0; // earned runs allowed while in the field
    int16_t ip = 0; // whole innings in the field
    int16_t g = 0;
    int16_t gs = 0;
    int16_t e = 0;
    int16_t dp = 0;
    int16_t tp = 0;
    int16_t pb = 0;
    int16_t sba = 0; // stolen-base attempts against
    int16_t rto = 0; // runners thrown out
    int16_t ipf = 0; // thirds in addition to ip

    // 42 bytes: year, position, team, league, level, split, g, gs, tc, a, po, e, dp, pb,
    // sba, rto, tp, ip, ipf, er.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of the dump's tables of a player's own records, his id first; false, with
    // an error box, without a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const;

    // Adds every count of `line` (keys untouched), carrying three thirds into an inning;
    // counts stop at 32767. Answers this line.
    BASIC_FIELDING_STATS* add(const BASIC_FIELDING_STATS* line);
    // Lines made with new lie together in blocks of large pages, apart from the rest of
    // the heap (stat_line_arena.cpp).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* block, std::size_t size) noexcept;
};
