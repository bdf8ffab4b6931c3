#pragma once
// Rectangular table of byte-sized flags.
#include "platform/fixed_value_array.h"

class ARRAY_2D_CBOOL : public FIXED_ARRAY_2D<ARRAY_2D_CBOOL, bool>
{
  public:
    static constexpr const char* class_name = "ARRAY_2D_CBOOL";

    // Sets every element to the flag.
    void fill(bool value);
};

// Compiled once, in its own source file.
extern template class FIXED_ARRAY_2D<ARRAY_2D_CBOOL, bool>;
