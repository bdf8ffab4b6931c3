/*
 * Stores one plate appearance as a fixed 26-byte record and reads it back. Both directions walk
 * the same field table, so the order written is the order read.
 */
#include "model/players/short_batting_stats.h"

#include "model/database/record_table.h"

namespace short_batting_stats_impl
{
using S = SHORT_BATTING_STATS;
// The order here is the stored layout: 4 + 4 + 2 + 16 single bytes = 26. Moving or inserting an
// entry makes stored records unreadable. batter_id is left out because it is not stored.
constexpr RECORD_FIELD fields[] = {
    record_field<&S::game_id>(), record_field<&S::pitcher_id>(), record_field<&S::team_id>(),
    record_field<&S::sacrifice>(), record_field<&S::reserved>(), record_field<&S::balls>(),
    record_field<&S::strikes>(), record_field<&S::result>(), record_field<&S::runner_on_first>(),
    record_field<&S::runner_on_second>(), record_field<&S::runner_on_third>(),
    record_field<&S::close_game>(), record_field<&S::pinch_hit>(), record_field<&S::inning>(),
    record_field<&S::outs>(), record_field<&S::sb>(), record_field<&S::cs>(),
    record_field<&S::rbi>(), record_field<&S::r>(),
};
} // namespace short_batting_stats_impl

bool SHORT_BATTING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return read_record_fields(device, this, short_batting_stats_impl::fields, 0);
}

bool SHORT_BATTING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return write_record_fields(device, this, short_batting_stats_impl::fields, 0);
}
