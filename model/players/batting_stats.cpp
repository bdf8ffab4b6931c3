/*
 * Builds batting totals from single lines or other totals and works out the rates from the summed
 * counts. Counts go in first, then singles, total bases and extra-base hits, and the rates last,
 * because these read total bases. Lists of member pointers drive adding, scaling and best values,
 * while a field table drives reading and writing. Rates are never summed, so a total's rates
 * follow from its counts and not from the rates of its parts.
 */
#include "model/players/batting_stats.h"

#include <cstddef>

#include "model/players/basic_batting_stats.h"
#include "model/database/record_table.h"
#include "model/players/statistics_counts.h"
#include "model/players/statistics_league_lookup.h"
#include "util/random_numbers.h"

namespace batting_stats_impl
{
using B = BATTING_STATS;
// Stored order, shared by reading and writing. tb, s and ebh are absent because they follow from
// the other counts.
constexpr RECORD_FIELD fields[] = {
    record_field<&B::year>(),  record_field<&B::team_id>(),      record_field<&B::game_id>(),
    record_field<&B::league_id>(), record_field<&B::level_id>(), record_field<&B::split_id>(),
    record_field<&B::ab>(),    record_field<&B::h>(),            record_field<&B::k>(),
    record_field<&B::pa>(),    record_field<&B::pitches_seen>(), record_field<&B::g>(),
    record_field<&B::gs>(),    record_field<&B::d>(),            record_field<&B::t>(),
    record_field<&B::hr>(),    record_field<&B::r>(),            record_field<&B::rbi>(),
    record_field<&B::sb>(),    record_field<&B::cs>(),           record_field<&B::bb>(),
    record_field<&B::ibb>(),   record_field<&B::gdp>(),          record_field<&B::sh>(),
    record_field<&B::sf>(),    record_field<&B::hp>(),           record_field<&B::ci>(),
    record_field<&B::avg>(),   record_field<&B::obp>(),          record_field<&B::slg>(),
    record_field<&B::rc>(),    record_field<&B::rc27>(),         record_field<&B::iso>(),
    record_field<&B::tavg>(),  record_field<&B::ops>(),          record_field<&B::sbp>(),
    record_field<&B::ws>(),    record_field<&B::vorp>(),
};

// The 32-bit counts of a total stand side by side, plate appearances to pitches seen.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr std::size_t BATTING_TOTAL_COUNTS = 24;
// add_basic_counts checks this many integers from pa onwards in one go. A member inserted into the
// run or moved out of it must stop the build, or that check would cover the wrong memory.
static_assert(offsetof(B, pitches_seen) - offsetof(B, pa) == (BATTING_TOTAL_COUNTS - 1) * sizeof(int32_t));
#pragma GCC diagnostic pop

// The counts that adding, scaling and best values treat alike.
constexpr int32_t BATTING_STATS::*summed_counts[] = {
    &B::pa, &B::ab, &B::h,  &B::k,  &B::d,   &B::t,  &B::hr, &B::sb, &B::cs, &B::rbi, &B::r,
    &B::bb, &B::ibb, &B::hp, &B::sh, &B::sf, &B::ci, &B::gdp, &B::g, &B::gs, &B::pitches_seen,
};
// Kept apart from the summed counts: adding recomputes these three, while scaling and best values
// treat them like the rest.
constexpr int32_t BATTING_STATS::*derived_counts[] = {&B::tb, &B::s, &B::ebh};

// The rates; the denominators' guards leave a rate as it was.
void derive_batting_rates(BATTING_STATS* b)
{
    if (b->ab > 0)
    {
        double ab = b->ab;
        b->avg = b->h / ab;
        b->slg = b->tb / ab;
        // Runs created is times on base, less runners lost, times bases advanced, over chances.
        // With 500 ab, 150 h, 50 bb, 240 tb and nothing else: 200 * 253 / 550 = 92.
        double reach = static_cast<double>(b->h) + b->bb + b->hp - b->cs - b->gdp;
        double advance = b->tb + 0.26 * (static_cast<double>(b->bb) + b->hp - b->ibb) +
                         0.52 * (static_cast<double>(b->sh) + b->sf + b->sb);
        double chances = static_cast<double>(b->ab) + b->bb + b->hp + b->sh + b->sf;
        if (chances > 0)
            b->rc = reach * advance / chances;
        // The same example makes 500 - 150 = 350 outs, so rc27 is 92 / 350 * 27, about 7.1. The
        // first operand is widened so that the whole sum runs in 64 bits.
        int64_t outs = int64_t{b->ab} - b->h + b->sh + b->sf + b->cs + b->gdp;
        if (outs > 0)
            b->rc27 = b->rc / static_cast<double>(outs) * 27.0;
        int64_t tavg_denominator = int64_t{b->ab} - b->h + b->cs + b->gdp;
        if (tavg_denominator > 0)
            b->tavg = (static_cast<double>(b->tb) + b->bb + b->hp + b->sb - b->cs) /
                      static_cast<double>(tavg_denominator);
    }
    // Stands outside the at-bat test because a batter with walks alone has an on-base percentage:
    // 0 ab and 2 bb give 2 / 2 = 1.0.
    int64_t obp_denominator = int64_t{b->ab} + b->bb + b->hp + b->sf;
    if (obp_denominator > 0)
        b->obp = (static_cast<double>(b->h) + b->bb + b->hp) / static_cast<double>(obp_denominator);
    // These two have no guard and use avg, slg and obp as they now stand, including values kept
    // from before, so they must follow them.
    b->iso = b->slg - b->avg;
    b->ops = b->slg + b->obp;
    if (int64_t{b->sb} + b->cs > 0)
        b->sbp = static_cast<double>(b->sb) / (static_cast<double>(b->sb) + b->cs) * 100.0;
}

// Sums of counts go through 64 bits: a total read from a damaged file must not overflow.
int32_t clamped(int64_t value)
{
    int32_t result = 0;
    statistics_counts::add_count(result, value);
    return result;
}

// h already counts each hit once, so a double adds 1, a triple 2 and a homer 3. 10 hits with 2
// doubles, 1 triple and 1 homer give 10 + 2 + 2 + 3 = 17.
int32_t total_bases(const BATTING_STATS* b)
{
    return clamped(int64_t{b->h} + b->d + 2 * int64_t{b->t} + 3 * int64_t{b->hr});
}

void derive_after_adding(BATTING_STATS* b)
{
    // s and ebh feed no rate, but tb does: slg, rc and tavg read it, so it must be fresh before
    // the rates are derived.
    b->s = clamped(int64_t{b->h} - b->d - b->t - b->hr);
    b->tb = total_bases(b);
    b->ebh = clamped(int64_t{b->d} + b->t + b->hr);
    derive_batting_rates(b);
}
} // namespace batting_stats_impl

bool BATTING_STATS::get_from_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    if (!read_record_fields(device, this, batting_stats_impl::fields, 0))
        return false;
    // Sums of values read from a file; a corrupt one must not overflow.
    ebh = 0;
    // add_count adds to what is there, hence the reset to 0 first. tb is not restored here;
    // calculate_derived works it out.
    statistics_counts::add_count(ebh, int64_t{d} + t + hr);
    // Totals from before plate appearances were counted carry 0.
    if (pa == 0)
        statistics_counts::add_count(pa, int64_t{hp} + ab + sf + sh + bb);
    return true;
}

bool BATTING_STATS::put_to_data_device(DATA_DEVICE* device)
{
    if (!device)
        return false;
    return write_record_fields(device, this, batting_stats_impl::fields, 0);
}

BATTING_STATS* BATTING_STATS::add_basic(const BASIC_BATTING_STATS* line)
{
    if (!line)
        return this;
    add_basic_counts(line);
    derive_after_adding();
    return this;
}

// Leaves s, tb, ebh and the rates stale until derive_after_adding runs, which lets a caller add
// many lines and pay for the divisions once.
void BATTING_STATS::add_basic_counts(const BASIC_BATTING_STATS* line)
{
    if (!line)
        return;
    using namespace statistics_counts;
    // Done before the paths split, so both leave the total with the keys of the latest line.
    take_line_keys(*this, *line);
#if defined(__SSE2__)
    // Totals of seasons and careers stand far inside their limits: there every count goes
    // in as a plain sum (a count of 0 adds nothing), without a test and a stop for each.
    if (wide::has_room_for_narrow_counts<batting_stats_impl::BATTING_TOTAL_COUNTS>(&pa)) [[likely]]
    {
        ab += line->ab;
        h += line->h;
        k += line->k;
        pa += line->pa;
        pitches_seen += line->pitches_seen;
        r += line->r;
        rbi += line->rbi;
        bb += line->bb;
        sb += line->sb;
        g += line->g;
        gs += line->gs;
        d += line->d;
        t += line->t;
        hr += line->hr;
        cs += line->cs;
        ibb += line->ibb;
        gdp += line->gdp;
        sh += line->sh;
        sf += line->sf;
        hp += line->hp;
        ci += line->ci;
        vorp += line->vorp;
        return;
    }
#endif
    // The rare counts stand together in the line, stolen bases to catcher's interference.
    add_batting_counts_tested(*this, *line, is_any_byte_set(&line->sb, get_count_run_bytes(line->sb, line->ci)));
}

void BATTING_STATS::derive_after_adding()
{
    batting_stats_impl::derive_after_adding(this);
}

BATTING_STATS* BATTING_STATS::add(const BATTING_STATS* total)
{
    if (!total)
        return this;
    statistics_counts::take_line_keys(*this, *total);
    // Sums only the independent counts; s, tb and ebh are rebuilt below from the new sums.
    for (auto member : batting_stats_impl::summed_counts)
        statistics_counts::add_count(this->*member, total->*member);
    vorp += total->vorp;
    batting_stats_impl::derive_after_adding(this);
    return this;
}

void BATTING_STATS::calculate_derived()
{
    // s and ebh stay as they are here, unlike in derive_after_adding.
    tb = batting_stats_impl::total_bases(this);
    batting_stats_impl::derive_batting_rates(this);
}

void BATTING_STATS::scale_to_162_games(BATTING_STATS* out) const
{
    if (!out || g <= 0)
        return;
    // 81 games give a factor of 2, so 10 homers become 20; 324 games give 0.5. The factor is fixed
    // before any count is written, so `out` may be this total itself although g is scaled too.
    double factor = 162.0 / g;
    for (auto member : batting_stats_impl::summed_counts)
        out->*member = round_to_long(factor * (this->*member));
    // Each is rounded on its own, so tb in `out` can differ slightly from the sum its rounded hits
    // would give.
    for (auto member : batting_stats_impl::derived_counts)
        out->*member = round_to_long(factor * (this->*member));
    batting_stats_impl::derive_batting_rates(out);
}

// Each field rises on its own, so `best` can mix values from different seasons and need not
// describe any single one.
void BATTING_STATS::update_best_values(BATTING_STATS* best) const
{
    if (!best)
        return;
    auto raise = [](auto& target, auto value) {
        if (value > target)
            target = value;
    };
    for (auto member : batting_stats_impl::summed_counts)
        raise(best->*member, this->*member);
    for (auto member : batting_stats_impl::derived_counts)
        raise(best->*member, this->*member);
    raise(best->rc, rc);
    raise(best->ws, ws);
    // Without a league there is no schedule length to set a qualifying mark. For 162 games the
    // mark is 162 * 3.1 = 502.2, rounded to 502, and the test below wants more, so 503 plate
    // appearances are the first to qualify.
    if (league_id == 0)
        return;
    // Rates count only over a qualifying number of plate appearances.
    if (pa <= round_to_long(get_statistics_games_per_team(league_id) * 3.1))
        return;
    raise(best->avg, avg);
    raise(best->obp, obp);
    raise(best->slg, slg);
    raise(best->rc27, rc27);
    raise(best->iso, iso);
    raise(best->tavg, tavg);
    raise(best->ops, ops);
    raise(best->sbp, sbp);
}
