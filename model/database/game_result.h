#pragma once
// One played game as a team remembers it: each of the two teams keeps its own copy, so
// `runs` is always the keeping team's runs and `home_game` says which side it was.
#include <cstdint>

#include "platform/data_device_client.h"

class GAME_RESULT : public DATA_DEVICE_CLIENT
{
  public:
    uint8_t day = 0;
    uint8_t month = 0;
    int32_t opponent_id = 0;
    uint8_t runs = 0;
    uint8_t opponent_runs = 0;
    uint8_t home_game = 0; // 1 in the home team's copy

    GAME_RESULT() = default;
    virtual ~GAME_RESULT() = default;

    // 9 bytes: day, month, opponent id (int32), runs, opponent runs, home flag.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
};
