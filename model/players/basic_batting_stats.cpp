#include "model/players/basic_batting_stats.h"

#include <cstddef>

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

namespace basic_batting_stats_impl
{
// The counts stand in two runs, at-bats to games started in 16 bits and doubles to
// catcher's interference in 8.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr std::size_t SHORT_COUNTS = 11;
constexpr std::size_t BYTE_COUNTS = 10;
static_assert(offsetof(BASIC_BATTING_STATS, gs) - offsetof(BASIC_BATTING_STATS, ab) ==
              (SHORT_COUNTS - 1) * sizeof(int16_t));
static_assert(offsetof(BASIC_BATTING_STATS, ci) - offsetof(BASIC_BATTING_STATS, d) == BYTE_COUNTS - 1);
#pragma GCC diagnostic pop
} // namespace basic_batting_stats_impl

BASIC_BATTING_STATS* BASIC_BATTING_STATS::add(const BASIC_BATTING_STATS* line)
{
    using namespace basic_batting_stats_impl;
    if (!line)
        return this;
    // Each run in one saturating add (a line filed during a game holds a count or two).
    statistics_counts::add_count_run<int16_t, SHORT_COUNTS>(*this, *line, ab);
    statistics_counts::add_count_run<uint8_t, BYTE_COUNTS>(*this, *line, d);
    vorp += line->vorp;
    return this;
}
