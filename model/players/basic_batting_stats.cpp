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
constexpr std::size_t SHORTS_AT = offsetof(BASIC_BATTING_STATS, ab);
constexpr std::size_t BYTES_AT = offsetof(BASIC_BATTING_STATS, d);
#pragma GCC diagnostic pop

#if defined(__SSE2__)
// Three 16-byte saturating adds cover both runs: two for the 16-bit counts, from the
// run's start and up to its end, and one of bytes ending at the last 8-bit count, which
// reaches back over the end of the 16-bit run. Of the added line, the bytes an earlier
// add covers are masked out of a later one, so there they add 0 and leave the totals as
// they were; every add is worked out from the totals as they stood and they are stored
// last first, so where they overlap the store left is the add that masked nothing. That
// is what adding each count on its own does.
constexpr std::size_t SHORTS_END = SHORTS_AT + SHORT_COUNTS * sizeof(int16_t);
constexpr std::size_t BYTES_END = BYTES_AT + BYTE_COUNTS;
static_assert(SHORTS_END - SHORTS_AT > 16 && SHORTS_END - SHORTS_AT <= 32);
static_assert(BYTES_END - BYTES_AT <= 16 && BYTES_END - 16 >= SHORTS_AT + 16 && BYTES_AT >= SHORTS_END);
static_assert((SHORTS_END - 16 - SHORTS_AT) % sizeof(int16_t) == 0);

using statistics_counts::wide::load;
using statistics_counts::wide::masked_front;
using statistics_counts::wide::store;

void add_counts(BASIC_BATTING_STATS& to, const BASIC_BATTING_STATS& from)
{
    auto* out = reinterpret_cast<unsigned char*>(&to);
    const auto* in = reinterpret_cast<const unsigned char*>(&from);
    const __m128i shorts_first = _mm_adds_epi16(load(out + SHORTS_AT), load(in + SHORTS_AT));
    const __m128i shorts_last =
        _mm_adds_epi16(load(out + SHORTS_END - 16),
                       _mm_and_si128(load(in + SHORTS_END - 16), masked_front(SHORTS_AT + 32 - SHORTS_END)));
    const __m128i bytes = _mm_adds_epu8(load(out + BYTES_END - 16),
                                        _mm_and_si128(load(in + BYTES_END - 16), masked_front(16 - BYTE_COUNTS)));
    store(out + BYTES_END - 16, bytes);
    store(out + SHORTS_END - 16, shorts_last);
    store(out + SHORTS_AT, shorts_first);
}
#else
void add_counts(BASIC_BATTING_STATS& to, const BASIC_BATTING_STATS& from)
{
    statistics_counts::add_count_run<int16_t, SHORT_COUNTS>(to, from, to.ab);
    statistics_counts::add_count_run<uint8_t, BYTE_COUNTS>(to, from, to.d);
}
#endif
} // namespace basic_batting_stats_impl

BASIC_BATTING_STATS* BASIC_BATTING_STATS::add(const BASIC_BATTING_STATS* line)
{
    using namespace basic_batting_stats_impl;
    if (!line)
        return this;
    add_counts(*this, *line);
    vorp += line->vorp;
    return this;
}
