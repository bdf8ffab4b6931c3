#pragma once
// Rectangular table of signed 32-bit values (the schedule generator's working tables).
#include "platform/fixed_value_array.h"

class ARRAY_2D_LONG : public FIXED_ARRAY_2D<ARRAY_2D_LONG, int32_t>
{
  public:
    static constexpr const char* class_name = "ARRAY_2D_LONG";

    // Change the element by the value; a value of 0 returns at once without a check.
    void add(int32_t x, int32_t y, int32_t value);
    void subtract(int32_t x, int32_t y, int32_t value);
    // Sets every element to the value.
    void fill(int32_t value);
};

// Compiled once, in its own source file.
extern template class FIXED_ARRAY_2D<ARRAY_2D_LONG, int32_t>;
