/*
 * Loads, stores and sums fielding lines. Reading and writing go through one shared field table,
 * while add names each total itself, so a new statistic needs an entry in both places.
 */
#include "model/basic_fielding_stats.h"

#include "model/record_table.h"
#include "model/statistics_counts.h"

namespace basic_fielding_stats_impl
{
using F = BASIC_FIELDING_STATS;
// Both transfer directions use this list, so changing an entry or its order changes what is read
// and what is written together.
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

// Adds the other line's totals into this one. Year, position and the team, league, level and split
// ids stay as they are. A null line changes nothing, and the object is returned either way so
// calls can be chained.
BASIC_FIELDING_STATS* BASIC_FIELDING_STATS::add(const BASIC_FIELDING_STATS* line)
{
    if (!line)
        return this;
    using statistics_counts::add_count;
    add_count(g, line->g);
    add_count(gs, line->gs);
    add_count(tc, line->tc);
    add_count(a, line->a);
    add_count(po, line->po);
    add_count(e, line->e);
    add_count(dp, line->dp);
    add_count(tp, line->tp);
    add_count(pb, line->pb);
    add_count(sba, line->sba);
    add_count(rto, line->rto);
    add_count(er, line->er);
    statistics_counts::add_innings(ip, ipf, line->ip, line->ipf);
    return this;
}
