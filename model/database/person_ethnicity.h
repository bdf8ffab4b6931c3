#pragma once
// An ethnicity mix: the shares, per mille, of the five ethnic groups.
// Stored form (ethnicities.dat): id int32, then the five shares as int16.
#include <cstdint>

#include "platform/data_device_client.h"

class DATA_DEVICE;

constexpr int32_t PERSON_ETHNIC_GROUPS = 5;

class PERSON_ETHNICITY final : public DATA_DEVICE_CLIENT
{
  public:
    PERSON_ETHNICITY() = default;
    ~PERSON_ETHNICITY() = default;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The group 1..5 whose running sum of shares first reaches r (1..1000); 4 when r is
    // above the sum of all shares.
    int16_t pick_group(int32_t r) const;

    int32_t id = 0;
    int16_t shares[PERSON_ETHNIC_GROUPS] = {};
};

// The same rule over any five shares (a nation keeps its own).
int16_t pick_ethnic_group_from_shares(const int16_t shares[PERSON_ETHNIC_GROUPS], int32_t r);
