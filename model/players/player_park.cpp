// Park factors on a player's expected lines and yearly records: put into a line for a
// game in a given park, and taken out again where ratings or values are judged from a
// line that a park has coloured.
#include <cstdint>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/world/park.h"
#include "model/players/player.h"
#include "util/random_numbers.h"

namespace player_park_impl
{
// Handedness codes of the PERSON part.
constexpr int8_t BATS_LEFT = 2;
constexpr int8_t BATS_SWITCH = 3;
constexpr int8_t THROWS_LEFT = 2;

// value / divisor, or value unchanged when the divisor is not positive: a damaged or
// hand-edited park must never turn a line into infinities.
double divide_by_factor(double value, double divisor) { return divisor > 0.0 ? value / divisor : value; }

// A factor halfway toward neutral, as a yearly record or an expected line is judged.
double halfway(double factor) { return (factor + 1.0) * 0.5; }

// Softened factor of the batting removal: (f + (8 - f) / 7) / 2.
double softened(double factor) { return (factor + (8.0 - factor) / 7.0) * 0.5; }

// A switch hitter bats left against right-handed pitchers, who are about two thirds
// of them: hits weigh the right-handed side twice, home runs likewise.
double switch_hits_factor(const PARK* park) { return (park->avg_l + 2.0 * park->avg_r) / 3.0; }
double switch_home_run_factor(const PARK* park) { return (2.0 * park->hr_r + park->hr_l) / 3.0; }

// The hits and home-run factors that a pitcher's line is judged against (before they
// are taken halfway to neutral): a left-handed pitcher mostly faces right-handed
// batters, so their side weighs four to one.
void pitcher_factors(const PARK* park, bool throws_left, double* hits_factor, double* home_run_factor)
{
    if (throws_left)
    {
        *home_run_factor = (4.0 * park->hr_r + park->hr_l) / 5.0;
        *hits_factor = (4.0 * park->avg_r + park->avg_l) / 5.0;
    }
    else
    {
        *home_run_factor = (park->hr_r + park->hr_l) * 0.5;
        *hits_factor = (park->avg_r + park->avg_l) * 0.5;
    }
}

// Innings of an expected pitching line: outs made, plus a little for the outs on the
// bases, in thirds.
int32_t expected_innings(const PITCHING_RATES* rates)
{
    return round_to_long((rates->batters_faced - rates->hit_batters - rates->walks - rates->hits + 10.0) / 3.0);
}

// Component ERA of an expected line; false (nothing computed) without batters or
// innings.
bool component_era(const PITCHING_RATES* rates, int32_t innings, double* era)
{
    if (innings <= 0 || rates->batters_faced <= 0.0)
        return false;
    const double hits = rates->hits;
    const double home_runs = rates->home_runs;
    const double on_base = hits + rates->walks + rates->hit_batters;
    *era = ((1.255 * (hits - home_runs) + 4.0 * home_runs) * 0.89 + 0.475 * (rates->walks + rates->hit_batters)) *
               on_base / rates->batters_faced * 9.0 / innings -
           0.56;
    return true;
}

// Average, slugging and on-base of a batting line from its counts; each only when its
// denominator is above 0 (else it keeps its value).
void refresh_batting_rates(BATTING_RATES* rates)
{
    if (rates->at_bats > 0.0)
    {
        rates->average = rates->hits / rates->at_bats;
        rates->slugging =
            (rates->hits + rates->doubles + 2.0 * rates->triples + 3.0 * rates->home_runs) / rates->at_bats;
    }
    if (rates->plate_appearances > 0.0)
        rates->on_base = (rates->hits + rates->walks + rates->hit_by_pitch) / rates->plate_appearances;
}

// A count divided by a factor, rounded back into a stored field of at most `maximum`.
int32_t rounded_count(int32_t count, double divisor, int32_t maximum)
{
    if (divisor <= 0.0)
        return count;
    int32_t value = round_to_long(count / divisor);
    if (value < 0)
        value = 0;
    if (value > maximum)
        value = maximum;
    return value;
}

int32_t rounded_product(int32_t count, double factor, int32_t maximum)
{
    if (factor <= 0.0)
        return count;
    int32_t value = round_to_long(count * factor);
    if (value < 0)
        value = 0;
    if (value > maximum)
        value = maximum;
    return value;
}
} // namespace player_park_impl

void PLAYER::park_adjust_batting_rates(BATTING_RATES* rates, const PARK* park, bool batter_bats_left) const
{
    if (rates == nullptr || park == nullptr)
        return;
    rates->hits *= batter_bats_left ? park->avg_l : park->avg_r;
    rates->home_runs *= batter_bats_left ? park->hr_l : park->hr_r;
    rates->doubles *= park->d;
    rates->triples *= park->t;
    player_park_impl::refresh_batting_rates(rates);
}

int32_t PLAYER::park_adjust_pitching_rates(PITCHING_RATES* rates, const PARK* park, bool batter_bats_left,
                                           double base_babip) const
{
    using namespace player_park_impl;
    if (rates == nullptr)
        return 0;
    if (park == nullptr)
        return round_to_long(rates->innings);
    rates->home_runs *= halfway(batter_bats_left ? park->hr_l : park->hr_r);
    rates->hits = rates->home_runs + base_babip * (rates->at_bats - rates->strikeouts - rates->home_runs);
    if (rates->at_bats > 0.0)
        rates->average = rates->hits / rates->at_bats;
    const int32_t innings = expected_innings(rates);
    rates->innings = innings;
    component_era(rates, innings, &rates->era);
    return innings;
}

void PLAYER::remove_park_from_batting_rates(BATTING_RATES* rates, const PARK* park) const
{
    using namespace player_park_impl;
    if (rates == nullptr || park == nullptr)
        return;
    double hits_factor = softened(park->avg_r);
    double home_run_factor = softened(park->hr_r);
    if (bats == BATS_LEFT)
    {
        hits_factor = softened(park->avg_l);
        home_run_factor = softened(park->hr_l);
    }
    else if (bats == BATS_SWITCH)
    {
        hits_factor = halfway(switch_hits_factor(park));
        home_run_factor = halfway(switch_home_run_factor(park));
    }
    rates->hits = divide_by_factor(rates->hits, hits_factor);
    rates->home_runs = divide_by_factor(rates->home_runs, home_run_factor);
    rates->doubles = divide_by_factor(rates->doubles, softened(park->d));
    rates->triples = divide_by_factor(rates->triples, softened(park->t));
    refresh_batting_rates(rates);
}

void PLAYER::remove_park_from_pitching_rates(PITCHING_RATES* rates, const PARK* park) const
{
    using namespace player_park_impl;
    if (rates == nullptr || park == nullptr)
        return;
    double hits_factor = 1.0;
    double home_run_factor = 1.0;
    pitcher_factors(park, throws == THROWS_LEFT, &hits_factor, &home_run_factor);
    rates->home_runs = divide_by_factor(rates->home_runs, halfway(home_run_factor));
    rates->hits = divide_by_factor(rates->hits, halfway(hits_factor));
    if (rates->at_bats > 0.0)
        rates->average = rates->hits / rates->at_bats;
    const int32_t innings = expected_innings(rates);
    rates->innings = innings;
    if (!component_era(rates, innings, &rates->era))
        rates->era = 0.0;
}

void PLAYER::park_adjust_batting_line(BASIC_BATTING_STATS* record, const PARK* park) const
{
    using namespace player_park_impl;
    if (record == nullptr || park == nullptr)
        return;
    double hits_factor = park->avg_r;
    double home_run_factor = park->hr_r;
    if (bats == BATS_LEFT)
    {
        hits_factor = park->avg_l;
        home_run_factor = park->hr_l;
    }
    else if (bats == BATS_SWITCH)
    {
        hits_factor = switch_hits_factor(park);
        home_run_factor = switch_home_run_factor(park);
    }
    record->h = static_cast<int16_t>(rounded_count(record->h, halfway(hits_factor), INT16_MAX));
    record->d = static_cast<uint8_t>(rounded_count(record->d, halfway(park->d), UINT8_MAX));
    record->t = static_cast<uint8_t>(rounded_count(record->t, halfway(park->t), UINT8_MAX));
    record->hr = static_cast<uint8_t>(rounded_count(record->hr, halfway(home_run_factor), UINT8_MAX));
}

void PLAYER::park_adjust_pitching_line(BASIC_PITCHING_STATS* record, const PARK* park) const
{
    using namespace player_park_impl;
    if (record == nullptr || park == nullptr)
        return;
    const bool throws_left = throws == THROWS_LEFT;
    double hits_factor = 1.0;
    double home_run_factor = 1.0;
    pitcher_factors(park, throws_left, &hits_factor, &home_run_factor);
    hits_factor = halfway(hits_factor);
    home_run_factor = halfway(home_run_factor);
    record->hra = static_cast<uint8_t>(rounded_count(record->hra, home_run_factor, UINT8_MAX));
    record->ha = static_cast<int16_t>(rounded_count(record->ha, hits_factor, INT16_MAX));
    // A left-hander's strikeouts move with the hits factor, anybody else's against it.
    if (throws_left)
        record->k = static_cast<int16_t>(rounded_product(record->k, hits_factor, INT16_MAX));
    else
        record->k = static_cast<int16_t>(rounded_count(record->k, hits_factor, INT16_MAX));
}
