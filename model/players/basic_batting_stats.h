#pragma once
// One batting line: a season of one player for one team, league, level and split, or
// the line of a single game (game_id set).
#include <cstddef>
#include <cstdint>
#include <new>

#include "platform/data_device_client.h"

class SQL_COLUMN_SETTER;

class DATA_DEVICE;

class BASIC_BATTING_STATS final : public DATA_DEVICE_CLIENT
{
  public:
    int16_t year = 0;
    int32_t team_id = 0;
    int32_t game_id = 0;
    int32_t league_id = 0;
    uint8_t level_id = 0;
    uint8_t split_id = 0;
    uint8_t position = 0; // game lines: the position held when the line was started

    int16_t ab = 0;
    int16_t h = 0;
    int16_t k = 0;
    int16_t pa = 0;
    int16_t pitches_seen = 0;
    int16_t r = 0;
    int16_t rbi = 0;
    int16_t bb = 0;
    int16_t sb = 0;
    int16_t g = 0;
    int16_t gs = 0;

    uint8_t d = 0;
    uint8_t t = 0;
    uint8_t hr = 0;
    uint8_t cs = 0;
    uint8_t ibb = 0;
    uint8_t gdp = 0;
    uint8_t sh = 0;
    uint8_t sf = 0;
    uint8_t hp = 0;
    uint8_t ci = 0;

    double vorp = 0.0;

    // 57 bytes. A stored pa of 0 reads back as bb + ab + hp + sf + sh + ci.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // One row of the dump's tables of a player's own records, his id first; false, with
    // an error box, without a table.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t player_id) const;

    // Adds every count of `line` (keys untouched). Counts stop at their type's maximum
    // instead of wrapping. Answers this line.
    BASIC_BATTING_STATS* add(const BASIC_BATTING_STATS* line);
    // Lines made with new lie together in blocks of large pages, apart from the rest of
    // the heap (stat_line_arena.cpp).
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* block, std::size_t size) noexcept;
};
