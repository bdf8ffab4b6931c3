#include "model/players/basic_batting_stats.h"

#include "model/database/record_table.h"
#include "model/players/statistics_counts.h"

namespace basic_batting_stats_impl
{
using B = BASIC_BATTING_STATS;
constexpr RECORD_FIELD fields[] = {
    record_field<&B::year>(),     record_field<&B::team_id>(),      record_field<&B::game_id>(),
    record_field<&B::league_id>(), record_field<&B::level_id>(),    record_field<&B::split_id>(),
    record_field<&B::position>(), record_field<&B::ab>(),           record_field<&B::h>(),
    record_field<&B::k>(),        record_field<&B::pa>(),           record_field<&B::pitches_seen>(),
    record_field<&B::g>(),        record_field<&B::gs>(),           record_field<&B::d>(),
    record_field<&B::t>(),        record_field<&B::hr>(),           record_field<&B::r>(),
    record_field<&B::rbi>(),      record_field<&B::sb>(),           record_field<&B::cs>(),
    record_field<&B::bb>(),       record_field<&B::ibb>(),          record_field<&B::gdp>(),
    record_field<&B::sh>(),       record_field<&B::sf>(),           record_field<&B::hp>(),
    record_field<&B::ci>(),       record_field<&B::vorp>(),
};
} // namespace basic_batting_stats_impl

bool BASIC_BATTING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!read_record_fields(device, this, basic_batting_stats_impl::fields, 0))
        return false;
    // Lines from before plate appearances were counted carry 0.
    if (pa == 0)
        statistics_counts::add_count(pa, int64_t{bb} + ab + hp + sf + sh + ci);
    return true;
}

bool BASIC_BATTING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return write_record_fields(device, this, basic_batting_stats_impl::fields, 0);
}

BASIC_BATTING_STATS* BASIC_BATTING_STATS::add(const BASIC_BATTING_STATS* line)
{
    if (!line)
        return this;
    statistics_counts::add_batting_counts(*this, *line);
    return this;
}
