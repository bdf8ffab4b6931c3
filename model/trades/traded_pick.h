#pragma once
#include <cstdint>

// One pick that changed hands.
class TRADED_PICK
{
  public:
    int32_t from_team_id = 0;
    int32_t to_team_id = 0;
    int16_t round = 0;
    uint8_t unprotected = 0; // 0: a first-round pick in the first half stays with its team
    uint8_t reserved = 0;
};
