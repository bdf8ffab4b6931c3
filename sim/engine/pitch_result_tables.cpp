/*
 * Draws a pitch's result from its row of bounds; a count outside the tables gives -1 undrawn.
 */
#include "sim/engine/pitch_result_tables.h"

int32_t draw_pitch_result(int32_t group, int32_t balls, int32_t strikes, int32_t power, int32_t contact)
{
    const int32_t range = get_pitch_result_range(group, balls, strikes, power, contact);
    if (range <= 0)
        return -1;
    return draw_bound_index(pitch_result_rows[group][balls * 3 + strikes].bounds, PITCH_RESULTS, range);
}
