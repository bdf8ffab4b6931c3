#pragma once
// The playoff settings and results of a league, embedded both in the league and in each
// of its history entries.
#include <cstdint>

#include "platform/kwel_string.h"

constexpr int32_t PLAYOFF_ROUNDS = 50;
constexpr int32_t PLAYOFF_SLOT_TABLES = 2;
constexpr int32_t PLAYOFF_SLOT_ROWS = 51;
constexpr int32_t PLAYOFF_SERIES_ROWS = 512;
constexpr int32_t PLAYOFF_SERIES_COLUMNS = 10;

// One cell of the custom playoff series table.
struct CUSTOM_PLAYOFF_SERIES
{
    int16_t value = 0;
    uint8_t byte0 = 0;
    uint8_t byte1 = 0;
    uint8_t byte2 = 0;
    uint8_t byte3 = 0;
};

class LEAGUE_PLAYOFFS
{
  public:
    uint16_t play_off_mode = 0; // 0 division winners only, 1 plus wild cards
    uint16_t round = 0;
    uint16_t max_round = 0;
    uint16_t num_wild_cards = 0;
    uint16_t best_of[PLAYOFF_ROUNDS] = {};
    uint16_t home_field_pattern[PLAYOFF_ROUNDS] = {};
    uint16_t matchup_mode[PLAYOFF_ROUNDS] = {}; // [0]: 0 by position, 1 by seeding
    KWEL_STRING round_names[PLAYOFF_ROUNDS];
    bool split_season = false;
    bool allstar_winner_homefield = false;
    int32_t allstar_winner = 0;
    int32_t winner = 0;
    bool custom_playoffs = false;
    uint8_t custom_playoff_slots[PLAYOFF_SLOT_TABLES][PLAYOFF_SLOT_ROWS][PLAYOFF_ROUNDS] = {};
    CUSTOM_PLAYOFF_SERIES custom_playoff_series[PLAYOFF_SERIES_ROWS][PLAYOFF_SERIES_COLUMNS][2] = {};

    // Everything zero and the round names empty (a history entry's start).
    LEAGUE_PLAYOFFS() = default;
    LEAGUE_PLAYOFFS(const LEAGUE_PLAYOFFS&) = delete;
    LEAGUE_PLAYOFFS& operator=(const LEAGUE_PLAYOFFS&) = delete;

    // A new league's settings: best of 5 in the first round and 7 after, round names
    // "Round 1" .. "Round 50" (translated), custom tables cleared.
    void set_league_defaults();
};
