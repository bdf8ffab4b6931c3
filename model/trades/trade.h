#pragma once
// A trade between two teams, from the moment it is put together until it is carried
// out, refused, expired or cancelled. Side 0 proposes, side 1 answers.
//
// Stored form (trades.dat, 166 bytes, one layout): id int32; deleted, submitted
// (offered), answered, accepted bytes; date (7 bytes); days_pending int32; then per side
// team id, cash, 5 draft pick rounds and 10 player ids (int32 each); waiting_for_waivers
// and computer_proposal (computer_suggestion) bytes; 9 reserved zero bytes.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"

class DATA_DEVICE;

constexpr int32_t TRADE_PLAYERS_PER_SIDE = 10;
constexpr int32_t TRADE_PICKS_PER_SIDE = 5;
constexpr int32_t TRADE_STORED_SIZE = 166;

class TRADE final : public DATA_DEVICE_CLIENT
{
  public:
    // Everything 0, the date all zero.
    TRADE() = default;
    TRADE(int32_t first_team_id, int32_t second_team_id);
    ~TRADE() = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Not deleted, offered, and either not yet answered or accepted.
    bool is_active() const { return !deleted && offered && (!answered || accepted); }
    // Whether either side lists the player.
    bool lists_player(int32_t player_id) const;

    int32_t team_ids[2] = {};
    int32_t player_ids[2][TRADE_PLAYERS_PER_SIDE] = {};
    int32_t draft_pick_rounds[2][TRADE_PICKS_PER_SIDE] = {}; // round number, 0 = empty slot
    int32_t cash[2] = {};                                    // what each side pays the other
    uint8_t waiting_for_waivers = 0;
    int32_t days_pending = 0; // days a submitted proposal waited for a computer team's answer
    uint8_t offered = 0;      // submitted to side 1
    uint8_t answered = 0;
    uint8_t accepted = 0;
    uint8_t computer_suggestion = 0; // the computer's search proposed it to a human manager
    uint8_t deleted = 0;
    int32_t trade_id = 0; // 1-based slot in the database's trade array
    CALENDAR_DATE date;   // when the trade was created
};
