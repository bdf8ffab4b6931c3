/*
 * Compiles the byte table's shared template code, which it uses unchanged.
 */
#include "platform/array_2d_uchar.h"

template class FIXED_ARRAY_2D<ARRAY_2D_UCHAR, uint8_t>;
