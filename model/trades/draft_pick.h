#pragma once
// One entry of a draft's pick order.
#include <cstdint>

class DRAFT_PICK
{
  public:
    int32_t round = 0;   // from 1
    int32_t pick = 0;    // position in the round's order, from 1
    int32_t team_id = 0; // team that makes this pick
};
