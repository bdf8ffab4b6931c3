// The park taken out of a batting line.
#include "sim/playbyplay/park_neutral_batting_line.h"

#include <cmath>

#include "model/players/batting_stats.h"
#include "model/world/park.h"
#include "util/random_numbers.h"

namespace park_neutral_batting_line_impl
{
// Only half of a park's pull is removed: the batter plays half his games elsewhere.
int32_t neutralize_count(int32_t count, double factor)
{
    const double divisor = (factor + 1.0) / 2.0;
    if (!std::isfinite(divisor) || divisor <= 0.0)
        return count;
    return round_to_long(count / divisor);
}
} // namespace park_neutral_batting_line_impl

void neutralize_batting_line_for_park(BATTING_STATS* line, const PARK* park)
{
    using park_neutral_batting_line_impl::neutralize_count;
    if (line == nullptr || park == nullptr)
        return;
    line->d = neutralize_count(line->d, park->d);
    line->t = neutralize_count(line->t, park->t);
    line->hr = neutralize_count(line->hr, park->hr);
    line->h = neutralize_count(line->h, park->avg);
    line->calculate_derived();
}
