#include "data_io/history/historical_running.h"

#include <algorithm>

#include "model/players/fielding_stats.h"
#include "util/random_numbers.h"

namespace historical_running
{
namespace
{
// Steals per time on first that the weight below gives; measured on imported seasons of
// every decade, where the first season's steals came out level with the real year's.
constexpr double WEIGHT_PER_STEAL = 2150.0;

// The part of his speed in how often a runner goes: faster runners go more.
double speed_share(int32_t speed)
{
    const double above = (200.0 - speed) / 100.0;
    if (speed >= 221)
        return above + 1.4;
    if (speed >= 211)
        return above + 1.2;
    if (speed >= 201)
        return above + 1.0;
    if (speed >= 181)
        return 0.8;
    if (speed >= 161)
        return 0.7;
    if (speed >= 141)
        return 0.6;
    if (speed >= 121)
        return 0.2;
    if (speed >= 80)
        return 0.0;
    return -0.3;
}

// The green light a historical club gives a runner by the steals his ratings promise: the
// player's stealing value and the club's steps on it (a value of nothing keeps him put).
int32_t green_light(int32_t stealing, int32_t speed)
{
    int32_t attempts = speed < 100 ? round_to_long(0.12 * speed) : round_to_long((speed - 100) / 1.7 + 12.0);
    int32_t caught = round_to_long((100.0 - ((stealing - 100) * 0.3 + 66.0)) * attempts / 100.0);
    if (stealing <= 119)
    {
        attempts = round_to_long(stealing / 1.2 * attempts / 100.0);
        caught = round_to_long(caught * (stealing / 1.2) / 100.0);
    }
    const int32_t value = std::max(0, round_to_long(attempts - 0.5 * caught));
    constexpr int32_t STEPS[][2] = {{80, 5}, {65, 4}, {55, 3}, {50, 2}, {45, 1}};
    for (const auto& step : STEPS)
        if (value > step[0])
            return step[1];
    return value <= 0 ? -2 : 0;
}

// How much a runner of this stealing rating and speed steals against a made catcher:
// how often he goes times how often he is safe, as the game weighs them.
double steal_weight(int32_t stealing, int32_t speed, int32_t tendency)
{
    double go = (1.0 + green_light(stealing, speed) * 0.15 + speed_share(speed)) *
                std::max(0, 2 * stealing + 150 - MADE_CATCHER_ARM + std::max(0, speed - 200));
    // A slow runner stays put with two strikes on the batter, and seldom tries third.
    if (speed < 80)
        go *= 0.6;
    // A league that runs often runs more, and with worse odds.
    go *= tendency * 0.3 + 1.0;
    // A pitcher's hold and a left-hander's move take about this much off the throw.
    constexpr int32_t PITCHERS_SHARE = 55;
    double safe =
        std::clamp(0.9 * (3.5 * stealing + 410 - MADE_CATCHER_ARM - PITCHERS_SHARE), 0.0, 855.0) / 1000.0;
    if (tendency >= 2)
        safe *= 0.7;
    else if (tendency == 1)
        safe *= 0.85;
    return std::max(0.0, go) * safe;
}
} // namespace

int32_t stealing_from_steals(double steals_per_first, int32_t speed, int32_t tendency)
{
    const double wanted = steals_per_first * WEIGHT_PER_STEAL;
    // The weight grows with the rating: the lowest rating that reaches the wanted weight.
    int32_t low = 0, high = 230;
    if (steal_weight(high, speed, tendency) <= wanted)
        return high;
    while (low < high)
    {
        const int32_t mid = (low + high) / 2;
        if (steal_weight(mid, speed, tendency) < wanted)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

int32_t estimate_caught_stealing(double steals, double runs, double hits, double walks, double home_runs)
{
    const double on = walks + hits - home_runs;
    if (on <= 0 || runs <= 0)
        return 0;
    const double scored = (runs / on) / 0.34 * 0.57;
    return std::max(0, round_to_long((1.0 / scored - 1.0) * steals * 1.2));
}

bool catcher_throwing_quality(const FIELDING_STATS& own, const FIELDING_STATS& league, double* quality)
{
    // Fewer runners than this say more of luck than of his arm.
    constexpr int32_t FEWEST_ATTEMPTS = 20;
    if (own.sba < FEWEST_ATTEMPTS || league.sba <= 0 || league.rto <= 0)
        return false;
    // His share is weighed against the league's by how many runners tried him: a season
    // of a few dozen attempts is half luck.
    constexpr double LUCK_ATTEMPTS = 60.0;
    const double theirs = static_cast<double>(league.rto) / league.sba;
    const double mine = (own.rto + theirs * LUCK_ATTEMPTS) / (own.sba + LUCK_ATTEMPTS);
    *quality = std::clamp((mine / theirs - 0.5) * 10.0, 1.0, 11.0);
    return true;
}

int32_t catcher_arm_from_quality(double quality)
{
    return std::clamp(round_to_long(MADE_CATCHER_ARM + 17.0 * (quality - 5.0)), 40, 200);
}
} // namespace historical_running
