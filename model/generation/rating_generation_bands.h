#pragma once
// Band look-ups shared by the rating generators: a table gives, for each band of
// values, the highest draw of 1..10000 that lands in it; a negative cell is a band the
// column does not have. The value is then drawn uniformly inside the band.
#include <cstdint>

#include "util/random_numbers.h"

namespace rating_generation_bands
{
// Index of the band holding the draw: the first non-negative bound the draw does not
// exceed; the last band when the draw lies above every bound.
inline int32_t find_band(const int16_t* bounds, int32_t count, int32_t stride, int32_t draw)
{
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t bound = bounds[i * stride];
        if (bound >= 0 && draw <= bound)
            return i;
    }
    return count - 1;
}

// The band's lowest value is first_low + index * width; the value drawn is that plus
// 0 .. width - 1.
inline int32_t draw_in_band(int32_t index, int32_t first_low, int32_t width)
{
    return first_low + index * width - 1 + get_random_number(width);
}
} // namespace rating_generation_bands
