#include "sim/engine/table_draw.h"

#include "util/random_numbers.h"

int32_t draw_bound_index(const int32_t* bounds, int32_t count, int32_t range)
{
    if (count <= 0)
        return -1;
    return find_bound_index(bounds, count, get_random_number(range));
}
