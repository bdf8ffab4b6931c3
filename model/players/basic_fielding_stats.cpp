/*
 * Loads, saves and sums one season's fielding line at one position. Reading and writing pass the
 * same field table to the record helpers, so the two directions cannot drift apart.
 */
#include "model/players/basic_fielding_stats.h"

#include "model/database/record_table.h"
#include "model/players/statistics_counts.h"

namespace basic_fielding_stats_impl
{
using F = BASIC_FIELDING_STATS;
// The order here is the stored order, not the order of declaration: position comes second, and g
// and gs stand before tc. Moving an entry would make existing records load into the wrong fields.
constexpr RECORD_FIELD fields[] = {
    record_field<&F::year>(), record_field<&F::position>(), record_field<&F::team_id>(),
    record_field<&F::league_id>(), record_field<&F::level_id>(), record_field<&F::split_id>(),
    record_field<&F::g>(), record_field<&F::gs>(), record_field<&F::tc>(), record_field<&F::a>(),
    record_field<&F::po>(), record_field<&F::e>(), record_field<&F::dp>(), record_field<&F::pb>(),
    record_field<&F::sba>(), record_field<&F::rto>(), record_field<&F::tp>(), record_field<&F::ip>(),
    record_field<&F::ipf>(), record_field<&F::er>(),
};
} // namespace basic_fielding_stats_impl

bool BASIC_FIELDING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return read_record_fields(device, this, basic_fielding_stats_impl::fields, 0);
}

bool BASIC_FIELDING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return write_record_fields(device, this, basic_fielding_stats_impl::fields, 0);
}

BASIC_FIELDING_STATS* BASIC_FIELDING_STATS::add(const BASIC_FIELDING_STATS* line)
{
    // A null line adds nothing but still answers this line, so chained calls keep working.
    if (!line)
        return this;
    statistics_counts::add_fielding_counts(*this, *line);
    return this;
}
