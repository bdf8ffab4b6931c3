#include "sim/engine/matchup_odds.h"

#include "util/random_numbers.h"

namespace matchup_odds_impl
{
int32_t factor_to_scale(int32_t factor, int32_t base)
{
    const int32_t scale = round_to_long((100.0 - factor) / 100.0 * base + base);
    return scale < 1 ? 1 : scale;
}
} // namespace matchup_odds_impl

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
