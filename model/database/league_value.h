#pragma once
// One sample of the league value routine: a position or pool code and a player value.
#include <cstdint>

#include "platform/data_device_client.h"

class LEAGUE_VALUE : public DATA_DEVICE_CLIENT
{
  public:
    uint8_t code = 0;
    int32_t value = 0;

    LEAGUE_VALUE() = default;
    virtual ~LEAGUE_VALUE() = default;

    // 5 bytes: code, value (int32).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
};
