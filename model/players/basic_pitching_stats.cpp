#include "model/players/basic_pitching_stats.h"

#include <cstddef>

#include "model/database/record_table.h"
#include "model/players/statistics_counts.h"

namespace basic_pitching_stats_impl
{
using P = BASIC_PITCHING_STATS;
constexpr RECORD_FIELD fields[] = {
    record_field<&P::year>(), record_field<&P::team_id>(), record_field<&P::game_id>(),
    record_field<&P::league_id>(), record_field<&P::level_id>(), record_field<&P::split_id>(),
    record_field<&P::ip>(), record_field<&P::ab>(), record_field<&P::tb>(), record_field<&P::ha>(),
    record_field<&P::k>(), record_field<&P::bf>(), record_field<&P::rs>(), record_field<&P::bb>(),
    record_field<&P::r>(), record_field<&P::er>(), record_field<&P::gb>(), record_field<&P::fb>(),
    record_field<&P::pi>(), record_field<&P::ipf>(), record_field<&P::g>(), record_field<&P::gs>(),
    record_field<&P::w>(), record_field<&P::l>(), record_field<&P::s>(), record_field<&P::sa>(),
    record_field<&P::da>(), record_field<&P::sh>(), record_field<&P::sf>(), record_field<&P::ta>(),
    record_field<&P::hra>(), record_field<&P::bk>(), record_field<&P::ci>(), record_field<&P::iw>(),
    record_field<&P::wp>(), record_field<&P::hp>(), record_field<&P::gf>(), record_field<&P::dp>(),
    record_field<&P::qs>(), record_field<&P::svo>(), record_field<&P::bs>(), record_field<&P::ra>(),
    record_field<&P::cg>(), record_field<&P::sho>(), record_field<&P::sb>(), record_field<&P::cs>(),
    record_field<&P::hld>(), record_field<&P::vorp>(),
};
} // namespace basic_pitching_stats_impl

bool BASIC_PITCHING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return read_record_fields(device, this, basic_pitching_stats_impl::fields, 0);
}

bool BASIC_PITCHING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return write_record_fields(device, this, basic_pitching_stats_impl::fields, 0);
}

namespace basic_pitching_stats_impl
{
// The counts stand in two runs, at-bats to pitches in 16 bits and games to holds in 8.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr std::size_t SHORT_COUNTS = 12;
constexpr std::size_t BYTE_COUNTS = 27;
static_assert(offsetof(P, pi) - offsetof(P, ab) == (SHORT_COUNTS - 1) * sizeof(int16_t));
static_assert(offsetof(P, hld) - offsetof(P, g) == BYTE_COUNTS - 1);
#pragma GCC diagnostic pop
} // namespace basic_pitching_stats_impl

BASIC_PITCHING_STATS* BASIC_PITCHING_STATS::add(const BASIC_PITCHING_STATS* line)
{
    using namespace basic_pitching_stats_impl;
    if (!line)
        return this;
    // Each run in one saturating add (a line filed during a game holds a count or two);
    // the innings carry their thirds.
    statistics_counts::add_count_run<int16_t, SHORT_COUNTS>(*this, *line, ab);
    statistics_counts::add_count_run<uint8_t, BYTE_COUNTS>(*this, *line, g);
    statistics_counts::add_innings(ip, ipf, line->ip, line->ipf);
    vorp += line->vorp;
    return this;
}
