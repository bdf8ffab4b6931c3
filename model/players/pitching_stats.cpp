/*
 * Adds pitching lines or other totals into a running total and derives total bases and rates from
 * the sums. A caller with many lines can use add_basic_counts for each and derive_after_adding
 * once at the end. A rate whose denominator is 0 keeps the value it had, so a total should be
 * cleared before a new summation. Best values are gathered field by field over several totals, and
 * one table of fields fixes the stored order.
 */
#include "model/players/pitching_stats.h"

#include <climits>
#include <cstddef>

#include "model/players/basic_pitching_stats.h"
#include "model/database/record_table.h"
#include "model/players/statistics_counts.h"
#include "model/players/statistics_league_lookup.h"

namespace pitching_stats_impl
{
using P = PITCHING_STATS;
// Reader and writer share this order, so inserting or moving an entry changes the stored layout
// for both.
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
    record_field<&P::hld>(),
    record_field<&P::r9>(), record_field<&P::avg>(), record_field<&P::obp>(), record_field<&P::slg>(),
    record_field<&P::ops>(), record_field<&P::h9>(), record_field<&P::k9>(), record_field<&P::hr9>(),
    record_field<&P::bb9>(), record_field<&P::cgp>(), record_field<&P::cera>(), record_field<&P::qsp>(),
    record_field<&P::rsg>(), record_field<&P::svp>(), record_field<&P::bsvp>(), record_field<&P::gfp>(),
    record_field<&P::era>(), record_field<&P::pig>(), record_field<&P::kbb>(), record_field<&P::ws>(),
    record_field<&P::winp>(), record_field<&P::whip>(), record_field<&P::gbfbp>(),
    record_field<&P::babip>(), record_field<&P::vorp>(),
};

// Every count but the innings, which carry their thirds.
constexpr int32_t PITCHING_STATS::*summed_counts[] = {
    &P::ab, &P::bf, &P::tb, &P::ha,  &P::k,  &P::rs, &P::bb, &P::r,   &P::er, &P::gb, &P::fb,
    &P::pi, &P::g,  &P::gs, &P::w,   &P::l,  &P::s,  &P::sa, &P::da,  &P::sh, &P::sf, &P::ta,
    &P::hra, &P::bk, &P::ci, &P::iw, &P::wp, &P::hp, &P::gf, &P::dp,  &P::qs, &P::svo, &P::bs,
    &P::ra, &P::cg, &P::sho, &P::sb, &P::cs, &P::hld,
};

// Through 64 bits: a total read from a damaged file must not overflow.
int32_t bases_allowed(const PITCHING_STATS* p)
{
    int32_t bases = 0;
    // Every hit counts once in ha, so the extra-base hits add only what is beyond the first base:
    // 10 hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
    statistics_counts::add_count(bases, int64_t{p->ha} + p->da + 2 * int64_t{p->ta} +
                                            3 * int64_t{p->hra});
    return bases;
}

// The bases come in as a double, so that slugging is not an integer division. Without
// with_run_support the run support rate keeps its value.
void derive_pitching_rates(PITCHING_STATS* p, bool with_run_support, double bases)
{
    if (int64_t{p->ip} + p->ipf > 0)
    {
        // Per-nine rates use the innings in their printed form; the component ERA and
        // the range factor want true thirds.
        double ip_decimal = p->ip + p->ipf * 0.333;
        // After 6 innings and 2 thirds the printed form is 6.666, while this one is 6.6667.
        double ip_exact = p->ip + p->ipf / 3.0;
        p->era = 9.0 * p->er / ip_decimal;
        p->h9 = 9.0 * p->ha / ip_decimal;
        p->hr9 = 9.0 * p->hra / ip_decimal;
        p->bb9 = 9.0 * p->bb / ip_decimal;
        p->k9 = 9.0 * p->k / ip_decimal;
        // Counts the runners put on by hits, walks and hit batters, not the runs.
        p->r9 = 9.0 * (static_cast<double>(p->ha) + p->bb + p->hp) / ip_decimal;
        // Innings without a batter faced leave the component ERA undefined; it stays.
        if (p->bf > 0)
            p->cera = ((0.89 * (1.255 * (p->ha - p->hra) + 4.0 * p->hra) +
                        0.475 * (static_cast<double>(p->bb) + p->hp)) *
                       (static_cast<double>(p->ha) + p->bb + p->hp) / p->bf) *
                          9.0 / ip_exact -
                      0.56;
        p->whip = (static_cast<double>(p->bb) + p->ha) / ip_decimal;
    }
    if (p->bb > 0)
        p->kbb = static_cast<double>(p->k) / p->bb;
    if (p->g > 0)
        p->pig = static_cast<double>(p->pi) / p->g;
    if (p->gs > 0)
    {
        p->qsp = static_cast<double>(p->qs) / p->gs;
        p->cgp = static_cast<double>(p->cg) / p->gs;
        if (with_run_support)
            p->rsg = static_cast<double>(p->rs) / p->gs;
    }
    if (int64_t{p->gb} + p->fb > 0)
        p->gbfbp = static_cast<double>(p->gb) / (static_cast<double>(p->gb) + p->fb);
    if (p->ab != 0)
    {
        p->avg = static_cast<double>(p->ha) / p->ab;
        p->slg = bases / p->ab;
        // At-bats that ended in neither a strikeout nor a home run: 100 at-bats, 20 strikeouts and
        // 5 home runs leave 75, and 25 hits then give 20 / 75 = .267. Odd counts can bring this to
        // 0 or below, hence the test.
        int64_t balls_in_play = int64_t{p->ab} - p->k - p->hra;
        if (balls_in_play > 0)
            p->babip = (static_cast<double>(p->ha) - p->hra) / static_cast<double>(balls_in_play);
    }
    // Sacrifice flies count in the denominator only: 100 at-bats, 10 walks, 2 hit batters and 3
    // flies make 115, and 25 hits give 37 / 115 = .322.
    int64_t obp_denominator = int64_t{p->ab} + p->bb + p->hp + p->sf;
    if (obp_denominator > 0)
        p->obp = (static_cast<double>(p->ha) + p->bb + p->hp) / static_cast<double>(obp_denominator);
    // Stands outside the tests, so it is the sum of the two rates as they now are, kept values
    // included.
    p->ops = p->obp + p->slg;
    if (int64_t{p->w} + p->l > 0)
        p->winp = static_cast<double>(p->w) / (static_cast<double>(p->w) + p->l);
    if (int64_t{p->s} + p->bs > 0)
    {
        // Saves are set against saves and blown saves: 30 and 5 give .857. The blown share below
        // divides by the opportunities instead and needs its own test for 0.
        p->svp = static_cast<double>(p->s) / (static_cast<double>(p->s) + p->bs);
        if (p->svo > 0)
            p->bsvp = static_cast<double>(p->bs) / p->svo;
    }
}

void derive_after_adding(PITCHING_STATS* p)
{
    // Replaces the total bases summed from the lines by those the hits give, and slugging uses the
    // same figure.
    p->tb = bases_allowed(p);
    derive_pitching_rates(p, true, p->tb);
}

#if defined(__SSE2__)
// A line's one-byte counts, games to holds, stand in the order of the total's 32-bit
// counts of the same names, and the total's counts stand side by side from at-bats.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr std::size_t BYTE_COUNTS = 27;
constexpr std::size_t WIDE_COUNTS = 24;    // in six adds of four; the last three alone
constexpr std::size_t CHECKED_TOTALS = 40; // at-bats to caught stealing; holds alone
// These stop the build when a count is inserted or moved within the runs. The wide adds below
// address the counts by distance from the first one, so a changed order would add a count to the
// wrong total. The third places holds 40 counts after at-bats, just past the run checked together.
static_assert(offsetof(BASIC_PITCHING_STATS, hld) - offsetof(BASIC_PITCHING_STATS, g) == BYTE_COUNTS - 1);
static_assert(offsetof(P, hld) - offsetof(P, g) == (BYTE_COUNTS - 1) * sizeof(int32_t));
static_assert(offsetof(P, hld) - offsetof(P, ab) == CHECKED_TOTALS * sizeof(int32_t));
#pragma GCC diagnostic pop

// Totals of seasons and careers stand far inside their limits: there every count goes in
// as a plain sum (a count of 0 adds nothing), without a test and a stop for each, the
// one-byte counts four at a time. False, with nothing added, anywhere else.
bool add_counts_far_from_limits(P& to, const BASIC_PITCHING_STATS& from)
{
    using statistics_counts::wide::load;
    using statistics_counts::wide::store;
    // Holds lie outside the 40 totals checked together and are tested alone; 255 is the most a
    // one-byte count can add.
    if (!statistics_counts::wide::has_room_for_narrow_counts<CHECKED_TOTALS>(&to.ab) ||
        to.hld > INT32_MAX - 255) [[unlikely]]
        return false;
    to.ab += from.ab;
    to.tb += from.tb;
    to.ha += from.ha;
    to.k += from.k;
    to.bf += from.bf;
    to.rs += from.rs;
    to.bb += from.bb;
    to.r += from.r;
    to.er += from.er;
    to.gb += from.gb;
    to.fb += from.fb;
    to.pi += from.pi;
    auto* out = reinterpret_cast<unsigned char*>(&to.g);
    const auto* in = reinterpret_cast<const unsigned char*>(&from.g);
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = load(in);                                                  // counts 0..15
    const __m128i more = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + 16)); // counts 16..23
    // Interleaving with zeros widens the bytes as unsigned numbers, so a count of 200 stays 200.
    // The loop widens once more, to the 32 bits of the totals.
    const __m128i words[3] = {_mm_unpacklo_epi8(bytes, zero), _mm_unpackhi_epi8(bytes, zero),
                              _mm_unpacklo_epi8(more, zero)};
    // Each pass adds eight counts, which fill 32 bytes of the total: pass 1 takes counts 8 to 15
    // into bytes 32 to 63.
    for (std::size_t w = 0; w < WIDE_COUNTS / 8; ++w)
    {
        store(out + w * 32, _mm_add_epi32(load(out + w * 32), _mm_unpacklo_epi16(words[w], zero)));
        store(out + w * 32 + 16, _mm_add_epi32(load(out + w * 32 + 16), _mm_unpackhi_epi16(words[w], zero)));
    }
    // The last three are added singly, as another load of eight bytes would read past holds.
    to.sb += from.sb;
    to.cs += from.cs;
    to.hld += from.hld;
    statistics_counts::add_innings(to.ip, to.ipf, from.ip, from.ipf);
    to.vorp += from.vorp;
    return true;
}
#endif
} // namespace pitching_stats_impl

bool PITCHING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return read_record_fields(device, this, pitching_stats_impl::fields, 0);
}

bool PITCHING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return write_record_fields(device, this, pitching_stats_impl::fields, 0);
}

PITCHING_STATS* PITCHING_STATS::add_basic(const BASIC_PITCHING_STATS* line)
{
    // Without a line the rates are not derived again either.
    if (!line)
        return this;
    add_basic_counts(line);
    derive_after_adding();
    return this;
}

// Until derive_after_adding is called, the rates still belong to the earlier counts and tb is only
// the sum from the lines.
void PITCHING_STATS::add_basic_counts(const BASIC_PITCHING_STATS* line)
{
    if (!line)
        return;
    using namespace statistics_counts;
    // Done before the fast way can return, so the keys are those of the last line added on either
    // way.
    take_line_keys(*this, *line);
    // Each block of counts stands together in the line: at-bats to pitches, games to holds.
#if defined(__SSE2__)
    if (pitching_stats_impl::add_counts_far_from_limits(*this, *line)) [[likely]]
        return;
#endif
    // Reached when a total stands near its limit or there is no SSE2. The two flags say whether
    // each block holds anything but zeros.
    add_pitching_counts_tested(*this, *line, is_any_byte_set(&line->ab, get_count_run_bytes(line->ab, line->pi)),
                               is_any_byte_set(&line->g, get_count_run_bytes(line->g, line->hld)));
}

void PITCHING_STATS::derive_after_adding()
{
    pitching_stats_impl::derive_after_adding(this);
}

PITCHING_STATS* PITCHING_STATS::add(const PITCHING_STATS* total)
{
    if (!total)
        return this;
    // The keys are taken over from the added total, unlike in FIELDING_STATS::add.
    statistics_counts::take_line_keys(*this, *total);
    // The innings are missing from this list because three thirds must become a whole inning,
    // which add_innings below sees to.
    for (auto member : pitching_stats_impl::summed_counts)
        statistics_counts::add_count(this->*member, total->*member);
    statistics_counts::add_innings(ip, ipf, total->ip, total->ipf);
    vorp += total->vorp;
    pitching_stats_impl::derive_after_adding(this);
    return this;
}

void PITCHING_STATS::calculate_derived()
{
    // For counts that are already complete: tb and the run support rate are left as they stand,
    // and the bases are worked out only for slugging.
    pitching_stats_impl::derive_pitching_rates(this, false, pitching_stats_impl::bases_allowed(this));
}

// Afterwards best is a mixture, since each field may come from a different total. Its rates
// therefore need not agree with its counts.
void PITCHING_STATS::update_best_values(PITCHING_STATS* best) const
{
    if (!best)
        return;
    // Qualifying innings: the league's games per team, a quarter of it for a pitcher
    // who came out of the bullpen in most of his games.
    int32_t qualifying = 0;
    if (league_id != 0)
    {
        qualifying = get_statistics_games_per_team(league_id);
        // With 162 games per team, a pitcher with 2 starts in 60 games needs 162 / 4 = 40 innings,
        // as 58 is more than 30. One with 20 starts in 40 games needs all 162, as 20 is not more
        // than 20.
        if (g - gs > g / 2)
            qualifying /= 4;
    }
    // Only whole innings count here, and a total without a league does not qualify.
    bool qualifies = league_id != 0 && ip >= qualifying;

    // The weight of 0.3 serves the comparison only: 6 innings and 2 thirds weigh 6.6, below 7.
    // Both parts are then copied together, so that the innings of two totals do not mix.
    if (ip + ipf * 0.3 > best->ip + best->ipf * 0.3)
    {
        best->ip = ip;
        best->ipf = ipf;
    }
    // The highest number is kept for every count, losses and runs allowed included, and no
    // qualifying innings are asked for.
    for (auto member : pitching_stats_impl::summed_counts)
        if (this->*member > best->*member)
            best->*member = this->*member;

    // Used where less is better. A 0.0 in the target means that no value has been set yet,
    // otherwise nothing could ever go below it.
    auto lower = [](double& target, double value) {
        if (target == 0.0 || target > value)
            target = value;
    };
    auto raise = [](double& target, double value) {
        if (value > target)
            target = value;
    };
    // The limit keeps a pitcher with a few good innings from setting the best averages.
    if (qualifies)
    {
        lower(best->avg, avg);
        lower(best->obp, obp);
        lower(best->slg, slg);
        lower(best->ops, ops);
        lower(best->babip, babip);
        lower(best->h9, h9);
        lower(best->hr9, hr9);
        lower(best->bb9, bb9);
        lower(best->cera, cera);
        lower(best->era, era);
        lower(best->whip, whip);
        raise(best->k9, k9);
        raise(best->cgp, cgp);
        raise(best->kbb, kbb);
        raise(best->winp, winp);
    }
    // From here on the values are compared without regard to innings.
    lower(best->r9, r9);
    raise(best->qsp, qsp);
    raise(best->rsg, rsg);
    raise(best->svp, svp);
    raise(best->bsvp, bsvp);
    raise(best->gfp, gfp);
    raise(best->pig, pig);
    raise(best->ws, ws);
    raise(best->gbfbp, gbfbp);
}

void PITCHING_STATS::clear()
{
    // Starting from a fresh total resets every field not copied back, so a new count or rate needs
    // no line here, but a new key does.
    PITCHING_STATS zero;
    zero.year = year;
    zero.team_id = team_id;
    zero.game_id = game_id;
    zero.league_id = league_id;
    zero.level_id = level_id;
    zero.split_id = split_id;
    *this = zero;
}
