/*
 * Compiles the flag table's shared template code; fill forwards to it.
 */
#include "platform/array_2d_cbool.h"

template class FIXED_ARRAY_2D<ARRAY_2D_CBOOL, bool>;

void ARRAY_2D_CBOOL::fill(bool value) { fill_value(value); }
