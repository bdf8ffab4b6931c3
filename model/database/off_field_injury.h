#pragma once
// An off-field incident of off_field_injuries.txt.
#include <cstdint>

#include "platform/kwel_string.h"

class OFF_FIELD_INJURY
{
  public:
    KWEL_STRING text;
    int32_t injury_kind = 0;
    uint8_t is_serious = 0;
    int32_t first_year = 0; // 0 = any year
};
