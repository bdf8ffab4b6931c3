/*
 * Holds a ballpark's plain data, with every number 0 until it is filled.
 */
#pragma once
// A ballpark.
#include <cstdint>

#include "platform/kwel_string.h"

class PARK
{
  public:
    int32_t park_id = 0;
    uint8_t deleted = 0;
    KWEL_STRING name;
    KWEL_STRING picture;
    KWEL_STRING picture_night;
    int32_t nation_id = 0;
    int32_t capacity = 0;
};
