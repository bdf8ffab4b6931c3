/*
 * Keeps a running total of fielding lines: each addition puts the counts in first and then derives
 * the rates from the new sums. One table of fields serves both reading and writing.
 */
#include "model/players/fielding_stats.h"

#include "model/players/basic_fielding_stats.h"
#include "model/database/record_table.h"
#include "model/players/statistics_counts.h"

namespace fielding_stats_impl
{
using F = FIELDING_STATS;
// The order here is the stored order. Moving an entry changes reading and writing alike, and
// totals written before would then be read into the wrong fields.
constexpr RECORD_FIELD fields[] = {
    record_field<&F::year>(), record_field<&F::position>(), record_field<&F::team_id>(),
    record_field<&F::league_id>(), record_field<&F::level_id>(), record_field<&F::split_id>(),
    record_field<&F::g>(), record_field<&F::gs>(), record_field<&F::tc>(), record_field<&F::a>(),
    record_field<&F::po>(), record_field<&F::e>(), record_field<&F::dp>(), record_field<&F::pb>(),
    record_field<&F::sba>(), record_field<&F::rto>(), record_field<&F::tp>(), record_field<&F::ip>(),
    record_field<&F::ipf>(), record_field<&F::er>(), record_field<&F::pct>(),
    record_field<&F::range>(), record_field<&F::rtop>(), record_field<&F::cera>(),
};
} // namespace fielding_stats_impl

bool FIELDING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return read_record_fields(device, this, fielding_stats_impl::fields, 0);
}

bool FIELDING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return write_record_fields(device, this, fielding_stats_impl::fields, 0);
}

FIELDING_STATS* FIELDING_STATS::add_basic(const BASIC_FIELDING_STATS* line)
{
    if (!line)
        return this;
    // The keys are overwritten and not compared, so a total of several lines carries the year,
    // club and position of the last one added.
    year = line->year;
    team_id = line->team_id;
    league_id = line->league_id;
    level_id = line->level_id;
    split_id = line->split_id;
    position = line->position;
    statistics_counts::add_fielding_counts(*this, *line);
    calculate_rates();
    return this;
}

FIELDING_STATS* FIELDING_STATS::add(const FIELDING_STATS* total)
{
    if (!total)
        return this;
    statistics_counts::add_fielding_counts(*this, *total);
    calculate_rates();
    return this;
}

void FIELDING_STATS::calculate_rates()
{
    // Added in 64 bits, so that two large counts cannot overflow before the test.
    if (int64_t{ip} + ipf > 0)
    {
        // The range factor wants true thirds; the catcher's ERA is printed beside the
        // pitchers' and uses their form of the innings.
        range = (static_cast<double>(po) + a) * 9.0 / (ip + ipf / 3.0);
        // With 40 earned runs in 90 innings this gives 4.0.
        cera = 9.0 * er / (ip + ipf * 0.333);
    }
    // Errors are taken from the chances: 50 chances with 2 errors give .960.
    if (tc > 0)
        pct = (static_cast<double>(tc) - e) / tc;
    if (sba > 0)
        rtop = static_cast<double>(rto) / sba;
}
