#pragma once
// Table of signed 16-bit values in three dimensions; element (x, y, z) at
// x + y * width + z * width * height.
#include "platform/fixed_value_array.h"

class ARRAY_3D_SHORT
{
  public:
    static constexpr const char* class_name = "ARRAY_3D_SHORT";

    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    int32_t count = 0;
    int16_t* values = nullptr;

    ARRAY_3D_SHORT() = default;
    ~ARRAY_3D_SHORT();
    ARRAY_3D_SHORT(const ARRAY_3D_SHORT&) = delete;
    ARRAY_3D_SHORT& operator=(const ARRAY_3D_SHORT&) = delete;

    // Sets the sizes and a zeroed element array (an earlier array is released first).
    // False, after a report, when the sizes are bad or memory fails: the array is then
    // empty.
    bool init(int32_t new_width, int32_t new_height, int32_t new_depth);
    void free();
    int32_t index(int32_t x, int32_t y, int32_t z) const { return x + y * width + z * width * height; }
    bool is_index_ok(int32_t x, int32_t y, int32_t z) const;
    int16_t get(int32_t x, int32_t y, int32_t z) const;
    void set(int32_t x, int32_t y, int32_t z, int16_t value);
    // Change the element by the value; a value of 0 returns at once without a check.
    void add(int32_t x, int32_t y, int32_t z, int16_t value);
    void subtract(int32_t x, int32_t y, int32_t z, int16_t value);
};
