/*
 * Compiles the 32-bit table's shared template code; add, subtract and fill forward to the base's
 * value helpers.
 */
#include "platform/array_2d_long.h"

template class FIXED_ARRAY_2D<ARRAY_2D_LONG, int32_t>;

void ARRAY_2D_LONG::add(int32_t x, int32_t y, int32_t value) { add_value(x, y, value); }

void ARRAY_2D_LONG::subtract(int32_t x, int32_t y, int32_t value) { subtract_value(x, y, value); }

void ARRAY_2D_LONG::fill(int32_t value) { fill_value(value); }
