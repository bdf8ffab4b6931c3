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
constexpr std::size_t SHORTS_AT = offsetof(P, ab);
constexpr std::size_t BYTES_AT = offsetof(P, g);
#pragma GCC diagnostic pop

#if defined(__SSE2__)
// Each run is 17 to 32 bytes long: two 16-byte saturating adds cover it, the first from
// its start and the second up to its end. The bytes of the second that the first adds are
// masked out of the added line, so there they add 0 and leave the totals as they were;
// both adds are worked out from the totals as they stood and the second is stored first,
// so the first's store is the one left where they overlap. That is what adding each count
// on its own does, in four adds instead of two and a tail of counts one by one.
static_assert(SHORT_COUNTS * sizeof(int16_t) > 16 && SHORT_COUNTS * sizeof(int16_t) <= 32);
static_assert(BYTE_COUNTS > 16 && BYTE_COUNTS <= 32);
constexpr std::size_t SHORTS_OVERLAP = 32 - SHORT_COUNTS * sizeof(int16_t);
constexpr std::size_t BYTES_OVERLAP = 32 - BYTE_COUNTS;

using statistics_counts::wide::load;
using statistics_counts::wide::masked_front;
using statistics_counts::wide::store;

void add_counts(P& to, const P& from)
{
    auto* out = reinterpret_cast<unsigned char*>(&to);
    const auto* in = reinterpret_cast<const unsigned char*>(&from);
    constexpr std::size_t shorts_end = SHORTS_AT + SHORT_COUNTS * sizeof(int16_t);
    constexpr std::size_t bytes_end = BYTES_AT + BYTE_COUNTS;
    const __m128i shorts_first = _mm_adds_epi16(load(out + SHORTS_AT), load(in + SHORTS_AT));
    const __m128i shorts_last = _mm_adds_epi16(
        load(out + shorts_end - 16), _mm_and_si128(load(in + shorts_end - 16), masked_front(SHORTS_OVERLAP)));
    const __m128i bytes_first = _mm_adds_epu8(load(out + BYTES_AT), load(in + BYTES_AT));
    const __m128i bytes_last = _mm_adds_epu8(
        load(out + bytes_end - 16), _mm_and_si128(load(in + bytes_end - 16), masked_front(BYTES_OVERLAP)));
    store(out + shorts_end - 16, shorts_last);
    store(out + SHORTS_AT, shorts_first);
    store(out + bytes_end - 16, bytes_last);
    store(out + BYTES_AT, bytes_first);
}
#else
void add_counts(P& to, const P& from)
{
    statistics_counts::add_count_run<int16_t, SHORT_COUNTS>(to, from, to.ab);
    statistics_counts::add_count_run<uint8_t, BYTE_COUNTS>(to, from, to.g);
}
#endif
} // namespace basic_pitching_stats_impl

BASIC_PITCHING_STATS* BASIC_PITCHING_STATS::add(const BASIC_PITCHING_STATS* line)
{
    using namespace basic_pitching_stats_impl;
    if (!line)
        return this;
    add_counts(*this, *line);
    // The innings carry their thirds. A line without innings (a plate appearance's, filed
    // during a game) leaves innings of at most two thirds as they are.
    if (line->ip != 0 || line->ipf != 0 || ipf > 2)
        statistics_counts::add_innings(ip, ipf, line->ip, line->ipf);
    vorp += line->vorp;
    return this;
}
