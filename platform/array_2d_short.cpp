/*
 * Compiles the 16-bit table's shared template code; add, subtract and fill forward to the base's
 * value helpers.
 */
#include "platform/array_2d_short.h"

template class FIXED_ARRAY_2D<ARRAY_2D_SHORT, int16_t>;

void ARRAY_2D_SHORT::add(int32_t x, int32_t y, int16_t value) { add_value(x, y, value); }

void ARRAY_2D_SHORT::subtract(int32_t x, int32_t y, int16_t value) { subtract_value(x, y, value); }

void ARRAY_2D_SHORT::fill(int16_t value) { fill_value(value); }
