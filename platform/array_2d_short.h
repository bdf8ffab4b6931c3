#pragma once
// Rectangular table of signed 16-bit values.
#include "platform/fixed_value_array.h"

class ARRAY_2D_SHORT : public FIXED_ARRAY_2D<ARRAY_2D_SHORT, int16_t>
{
  public:
    static constexpr const char* class_name = "ARRAY_2D_SHORT";

    // Change the element by the value; a value of 0 returns at once without a check.
    void add(int32_t x, int32_t y, int16_t value);
    void subtract(int32_t x, int32_t y, int16_t value);
    // Sets every element to the value.
    void fill(int16_t value);
};

// Compiled once, in its own source file.
extern template class FIXED_ARRAY_2D<ARRAY_2D_SHORT, int16_t>;
