#pragma once
// An injury type of the injury table (read from injuries.txt at every load). A kind
// flag says that the type may be drawn for that injury kind (1..4 game injuries, 5 the
// illness of the players' daily check).
#include <cstdint>

#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

class INJURY : public DATA_DEVICE_CLIENT
{
  public:
    int32_t day_to_day_effect = 0; // penalty of a short injury played through; 0 = cannot
    int32_t min_days = 0;
    int32_t max_days = 0;
    int32_t body_area = 0; // 1 arm, 2 leg, 3 back, 4 other
    uint8_t kind_flag2 = 0;
    uint8_t kind_flag4 = 0;
    uint8_t kind_flag1 = 0;
    uint8_t kind_flag3 = 0;
    uint8_t reserved_flag0 = 0; // always 0
    uint8_t reserved_flag1 = 0; // always 0
    uint8_t kind_flag5 = 0;
    uint8_t may_be_long_term = 0;
    uint8_t may_be_career_ending = 0;
    KWEL_STRING name;
    KWEL_STRING description; // not stored
    int32_t injury_id = 0;

    INJURY() = default;
    virtual ~INJURY() = default;

    // The flag of kind 1..5; 0 for any other kind.
    uint8_t get_kind_flag(int32_t kind) const;

    // name, id, effect, min days, max days, body area, then the nine flag bytes in the
    // order of the fields above.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
};
