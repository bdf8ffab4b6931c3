// The level of a league's reference line against the modern line, rate by rate.
#include <algorithm>

#include "model/generation/rating_generation.h"
#include "model/world/league.h"

namespace league_line_level_impl
{
// One rate of the league against the modern line's, 1 when either has none. A hand-made
// line of any counts still gives a level the rating conversions can take.
double level_of(double count, double whole, double modern_count, double modern_whole)
{
    if (whole <= 0.0 || count <= 0.0 || modern_whole <= 0.0 || modern_count <= 0.0)
        return 1.0;
    return std::clamp((count / whole) / (modern_count / modern_whole), 0.05, 20.0);
}
} // namespace league_line_level_impl

LEAGUE_LINE_LEVEL get_league_line_level(const LEAGUE* league)
{
    using league_line_level_impl::level_of;
    using M = MODERN_LEAGUE_LINE;
    LEAGUE_LINE_LEVEL level;
    if (league == nullptr || league->league_totals_ab <= 0)
        return level;
    // Counts as doubles: a hand-edited line may hold any int32 values.
    const double ab = league->league_totals_ab;
    const double h = league->league_totals_h;
    const double hr = league->league_totals_hr;
    const double k = league->league_totals_k;
    const double bb = league->league_totals_bb;
    const double hp = league->league_totals_hp;
    const double pa = ab + bb + hp;
    const double modern_pa = static_cast<double>(M::ab) + M::bb + M::hp;
    level.home_runs = level_of(hr, ab, M::hr, M::ab);
    level.strikeouts = level_of(k, ab, M::k, M::ab);
    level.walks = level_of(bb, pa, M::bb, modern_pa);
    level.hit_by_pitch = level_of(hp, pa, M::hp, modern_pa);
    level.extra_bases = level_of(static_cast<double>(league->league_totals_d) + league->league_totals_t, ab,
                                 static_cast<double>(M::d) + M::t, M::ab);
    level.babip = level_of(h - hr, ab - k - hr, static_cast<double>(M::h) - M::hr,
                           static_cast<double>(M::ab) - M::k - M::hr);
    return level;
}

void put_walks_on_level(double* walks, double* hit_by_pitch, double at_bats, const LEAGUE_LINE_LEVEL& level)
{
    const double plate_appearances = at_bats + *walks + *hit_by_pitch;
    if (plate_appearances <= 0.0)
        return;
    const double walk_rate = *walks / plate_appearances * level.walks;
    const double hit_rate = *hit_by_pitch / plate_appearances * level.hit_by_pitch;
    // Rates that would leave no at-bats are not a line; keep the counts.
    if (walk_rate + hit_rate >= 0.9)
        return;
    const double new_plate_appearances = at_bats / (1.0 - walk_rate - hit_rate);
    *walks = walk_rate * new_plate_appearances;
    *hit_by_pitch = hit_rate * new_plate_appearances;
}
