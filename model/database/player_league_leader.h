#pragma once
// A player's place on one league leader board of one year. `category` is the index of
// the board in the season-leader list, not a statistic code.
#include <cstdint>

#include "platform/data_device_client.h"

class PLAYER_LEAGUE_LEADER : public DATA_DEVICE_CLIENT
{
  public:
    int32_t league_id = 0;
    uint8_t sub_league_id = 0;
    int16_t year = 0;
    uint8_t category = 0;
    uint8_t place = 0;
    double amount = 0.0;

    PLAYER_LEAGUE_LEADER() = default;
    virtual ~PLAYER_LEAGUE_LEADER() = default;

    // 17 bytes: league id, sub-league, category, year (int16), place, amount (double).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
};
