#pragma once
// What a save wrote of a player's game lines and plate appearances, kept in memory so
// that the next save writes the lines of finished games from these bytes instead of
// visiting every record again (a season's game log grows by a few lines between two
// saves, and its records lie all over memory). Memory only, never stored.
//
// A kept list stands for the records whose slots it was taken from (their count and a
// hash of the slots' pointers), in their order, under one byte order.
// A record of a finished game is never written again by the games; every other change of
// these lists (a clear, a remap of ids, a load, records dropped or swapped in) forgets
// the kept bytes (PLAYER::forget_kept_lists), and a save that finds the list's slots no
// longer starting with the kept records encodes the whole list afresh.
#include <cstdint>
#include <vector>

struct PLAYER_KEPT_LIST
{
    int32_t records = 0;        // the list's first records the bytes were encoded from
    uint64_t slots_hash = 0;    // of those records' pointers, in list order
    std::vector<uint8_t> bytes; // their stored form, back to back, exactly as large
    int32_t swap = 0;           // the byte order they were encoded in
};

// Which leagues a player's first game lines belong to (bit league id % 64 of each), so
// that a league's new season passes over the lines of the players who hold some of its
// own only. It stands for the first `batting` and `pitching` records of the two lists,
// at those slots: a game's new lines only add to the end, and every other change of
// the lists forgets it with the kept bytes.
struct PLAYER_GAME_LINE_LEAGUES
{
    int32_t batting = -1;
    int32_t pitching = -1;
    void* const* batting_slots = nullptr;
    void* const* pitching_slots = nullptr;
    uint64_t bits = 0;
};

struct PLAYER_KEPT_LISTS
{
    // game_batting_lines, plate_appearance_records, game_pitching_lines
    PLAYER_KEPT_LIST lists[3];
    PLAYER_GAME_LINE_LEAGUES line_leagues;
};
