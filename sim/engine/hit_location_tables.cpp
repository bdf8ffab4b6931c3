#include "sim/engine/hit_location_tables.h"
#include "sim/engine/play_chance.h"

#include "util/random_numbers.h"

const HIT_LOCATION_TABLE* get_hit_location_table(int32_t outcome, int32_t side, int32_t ball_type)
{
    if (outcome < 0 || outcome >= HIT_TABLE_OUTCOMES || side < 0 || side >= BATTER_SIDES || ball_type < 0 ||
        ball_type >= BALL_TYPES)
        return nullptr;
    const HIT_LOCATION_TABLE* table = &hit_location_tables.tables[outcome][side][ball_type];
    return table->count > 0 ? table : nullptr;
}

int32_t draw_hit_location(const HIT_LOCATION_TABLE* table)
{
    if (table == nullptr || table->count <= 0)
        return -1;
    return table->codes[pick_hit_location_index(*table, draw_play_number(table->bounds[table->count - 1]))];
}

int32_t draw_ball_type(int32_t outcome)
{
    if (outcome < 0 || outcome >= HIT_TABLE_OUTCOMES)
        return BALL_TYPE_NONE;
    const BALL_TYPE_ROW& row = ball_type_rows[outcome];
    if (row.count <= 0)
        return BALL_TYPE_NONE;
    // A row of a few types: the first bound at least the draw is found by walking them.
    const int32_t r = draw_play_number(HIT_TABLE_RANGE);
    int32_t i = 0;
    while (i < row.count - 1 && row.bounds[i] < r)
        ++i;
    return row.types[i];
}
