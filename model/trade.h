#pragma once
// A trade between two teams, proposed, suggested by the computer or agreed.
#include <cstdint>

#include "platform/calendar_date.h"

constexpr int32_t TRADE_PLAYERS_PER_SIDE = 10;

class TRADE
{
  public:
    TRADE() = default;
    TRADE(int32_t first_team_id, int32_t second_team_id);

    // Not deleted, offered, and either not yet answered or accepted.
    bool is_active() const { return !deleted && offered && (!answered || accepted); }
    // Whether either side lists the player.
    bool lists_player(int32_t player_id) const;

    int32_t team_ids[2] = {};
    int32_t player_ids[2][TRADE_PLAYERS_PER_SIDE] = {};
    uint8_t offered = 0;
    uint8_t answered = 0;
    uint8_t accepted = 0;
    uint8_t computer_suggestion = 0;
    uint8_t deleted = 0;
    int32_t trade_id = 0;
    CALENDAR_DATE date;
};
