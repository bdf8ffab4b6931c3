#pragma once
// A dated career event that feeds the player's morale.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"

class DATA_DEVICE;

class PLAYER_EVENT final : public DATA_DEVICE_CLIENT
{
  public:
    CALENDAR_DATE date;
    int16_t value = 0; // morale points
    uint8_t kind = 0;  // morale event kind

    // 10 bytes: date (7 bytes), value, kind.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
};
