/*
 * Turns rates into log5 odds, factors into draw ranges and pitch counts into fatigue grades,
 * keeping no state between calls.
 */
#include "sim/engine/matchup_odds.h"
#include "sim/engine/play_chance.h"

#include "util/random_numbers.h"

namespace matchup_odds_impl
{
int32_t factor_to_scale(int32_t factor, int32_t base)
{
    const int32_t scale = round_play_value((100.0 - factor) / 100.0 * base + base);
    // Factor 80 on base 1,000 gives 1,200; 250 would give -500, so it is held at 1.
    return scale < 1 ? 1 : scale;
}
} // namespace matchup_odds_impl

int32_t compute_log5_odds(double a, double b, const LOG5_LEAGUE_RATE& league)
{
    // A side that never does it makes it impossible; rates past certainty are certainty.
    if (!(a > 0.0) || !(b > 0.0))
        return 0;
    a = a > 1.0 ? 1.0 : a;
    b = b > 1.0 ? 1.0 : b;
    // With a and b 0.3 and the league 0.25, x is 0.36, y about 0.653 and the odds 35,526.
    const double x = a * b / league.rate;
    const double y = (1.0 - a) * (1.0 - b) / league.complement;
    return matchup_odds_impl::scale_log5_share(x, y);
}

int32_t compute_log5_odds(double a, const LOG5_RATE& b, const LOG5_LEAGUE_RATE& league)
{
    if (!(a > 0.0) || !b.possible)
        return 0;
    // Only a needs the cap here, as prepare_log5_rate holds b to 1.
    a = a > 1.0 ? 1.0 : a;
    const double x = a * b.rate / league.rate;
    const double y = (1.0 - a) * b.complement / league.complement;
    return matchup_odds_impl::scale_log5_share(x, y);
}

int32_t factor_to_odds_scale(int32_t factor)
{
    return matchup_odds_impl::factor_to_scale(factor, ODDS_SCALE);
}

int32_t factor_to_chance_scale(int32_t factor)
{
    return matchup_odds_impl::factor_to_scale(factor, CHANCE_SCALE);
}

int32_t get_fatigue_grade(int32_t limit, int32_t pitches)
{
    if (limit <= 0)
        return 0;
    if (pitches < limit)
        return static_cast<double>(pitches) / limit >= 0.85 ? 1 : 0;
    const int32_t over = pitches - limit;
    const double r = static_cast<double>(over) / limit;
    // The absolute allowance spares small limits: 25 pitches on a limit of 20 are 25% over, yet
    // grade 2.
    if (r < 0.1 || over <= 5)
        return 2;
    if (r < 0.15 || over <= 10)
        return 3;
    if (r < 0.2)
        return 4;
    if (r < 0.35)
        return 5;
    return 6;
}
