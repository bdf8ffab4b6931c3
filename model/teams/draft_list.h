#pragma once
// One entry of a team's draft list: a player, which of the team's lists he is on and
// his rank there (1 = first choice).
#include <cstdint>

#include "platform/data_device_client.h"

class DATA_DEVICE;

class DRAFT_LIST final : public DATA_DEVICE_CLIENT
{
  public:
    DRAFT_LIST() = default;
    ~DRAFT_LIST() = default;

    // 13 bytes: player id, list key, rank (int32), flag (uint8).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t player_id = 0;
    int32_t list_key = 0;
    int32_t rank = 0;
    uint8_t flag = 0;
};
