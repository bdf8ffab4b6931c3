#pragma once
// Rectangular table of bytes.
#include "platform/fixed_value_array.h"

class ARRAY_2D_UCHAR : public FIXED_ARRAY_2D<ARRAY_2D_UCHAR, uint8_t>
{
  public:
    static constexpr const char* class_name = "ARRAY_2D_UCHAR";
};

// Compiled once, in its own source file.
extern template class FIXED_ARRAY_2D<ARRAY_2D_UCHAR, uint8_t>;
