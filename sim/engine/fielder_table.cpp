#include "sim/engine/fielder_table.h"
#include "sim/engine/play_chance.h"

#include "util/random_numbers.h"

int32_t count_fielder_row_shares(const FIELDER_ROW& row)
{
    int32_t count = 0;
    while (count < FIELDER_ROW_SHARES && row.positions[count] != 0)
        count++;
    return count;
}

const FIELDER_ROW* find_fielder_row(bool batter_bats_left, int32_t ball_type, int32_t code, bool infield_in,
                                    bool bases_loaded)
{
    if (ball_type < 0 || ball_type >= BALL_TYPES || code < 0 || code > HIT_LOCATION_LAST_IN_PLAY)
        return nullptr;
    const int16_t* rows = fielder_table_impl::lookup.rows[batter_bats_left ? 1 : 0][ball_type][code];
    // Most particular first; a situation that does not hold is never tried. The situation
    // that holds in full is tried first, then with the infield in and the bases loaded
    // each of its parts, and the normal row last.
    const int32_t holding = (infield_in ? FIELDER_SITUATION_INFIELD_IN : 0) |
                            (bases_loaded ? FIELDER_SITUATION_BASES_LOADED : 0);
    if (rows[holding] >= 0)
        return &fielder_rows[rows[holding]];
    if (holding == FIELDER_SITUATION_INFIELD_IN_BASES_LOADED)
    {
        if (rows[FIELDER_SITUATION_INFIELD_IN] >= 0)
            return &fielder_rows[rows[FIELDER_SITUATION_INFIELD_IN]];
        if (rows[FIELDER_SITUATION_BASES_LOADED] >= 0)
            return &fielder_rows[rows[FIELDER_SITUATION_BASES_LOADED]];
    }
    if (holding != FIELDER_SITUATION_NORMAL && rows[FIELDER_SITUATION_NORMAL] >= 0)
        return &fielder_rows[rows[FIELDER_SITUATION_NORMAL]];
    return nullptr;
}

int32_t draw_fielder(const FIELDER_ROW* row)
{
    if (row == nullptr)
        return 0;
    const int32_t count = count_fielder_row_shares(*row);
    if (count <= 1)
        return row->positions[0];
    // A row shares a ball among a few fielders: the first bound at least the draw is
    // found by walking them, as the table's search finds it.
    const int32_t r = draw_play_number(row->bounds[count - 1]);
    int32_t i = 0;
    while (i < count - 1 && row->bounds[i] < r)
        ++i;
    return row->positions[i];
}
