/*
 * Decides whether a kept sum of a player's earlier lines may still be used. Stamping records the
 * list, its last summed line and the clock's reading; checking compares them with the present
 * state.
 */
#include "model/players/past_season_lines.h"

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"

PAST_LINES_GENERATIONS get_past_lines_generations()
{
    return {db != nullptr ? db->instance_serial : 0, get_stats_records_generation(),
            get_yearly_records_order_generation()};
}

PAST_LINES_GENERATIONS get_past_lines_order_generations()
{
    // The fixed 0 makes the records generation compare equal at all times.
    return {db != nullptr ? db->instance_serial : 0, 0, get_yearly_records_order_generation()};
}

bool past_lines_mark_holds(const PAST_LINES_MARK& mark, const PLAYER& player, const PTRARRAY& list, int32_t key,
                           int32_t before_year)
{
    const SEASON_LINE_CLOCK& clock = season_line_clock();
    // The order matters at the end: the length is tested before the last summed slot is read, and
    // a mark of 0 lines has no such slot. A mark later than the clock's present reading is
    // refused, since the clock has gone back.
    return mark.player == &player && mark.items == list.items && mark.key == key && mark.before_year == before_year &&
           mark.made_at <= clock.now() && clock.layout_changed_at(player.id) <= mark.made_at &&
           mark.lines <= list.count && (mark.lines == 0 || list.items[mark.lines - 1] == mark.last);
}

void stamp_past_lines_mark(PAST_LINES_MARK& mark, const PLAYER& player, const PTRARRAY& list, int32_t key,
                           int32_t before_year, int32_t lines)
{
    mark.player = &player;
    mark.items = list.items;
    mark.last = lines > 0 ? list.items[lines - 1] : nullptr;
    mark.key = key;
    mark.before_year = before_year;
    mark.made_at = season_line_clock().now();
    mark.lines = lines;
}
