#include "data_io/history/historical_running.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "data_io/history/historical_files.h"
#include "model/players/fielding_stats.h"
#include "sim/engine/steal_speed_bonus.h"
#include "util/random_numbers.h"

namespace historical_running
{
namespace
{
// The weight of one attempt per time on first: measured on a league of made players all
// rated from real steals (everyday runners, the league's top base stealers in a league of
// the usual habit of running and one that runs very often, and leagues whose slow men of
// few steals play beside fast base stealers), with the double steals' credits counted
// apart, where the groups' played steals came out at 1.02 of their rate on the whole
// over 24 seeds (2900 gave 0.995 but left the top base stealers at 0.88 of theirs).
// Measured with the credits folded in, it stood at 2600, and the runners of few steals,
// who take the larger share of their steals as credits, stole 1.3 to 1.5 times their
// rate in the imported seasons while the base stealers fell short.
constexpr double WEIGHT_PER_ATTEMPT = 3000.0;
// The steals of third against those of second at the same weight: the chance of third
// per pitch is drawn against about half the range of second's and without second's
// lift for the outs, and a runner stands on second with third open less often than on
// first with second open. Measured with the weight per attempt, where the game's steals
// of third and double steals make about two in five of a season's steals.
constexpr double THIRD_SHARE = 0.8;
// How much more a faster runner steals in play than the rules' weights alone give him,
// for each point of speed above 130: measured on a league of made players all rated
// from the same real steals at speeds from 60 to 230, whose steals per time on first
// were even across the speeds with this and doubled from the slowest to the fastest
// without it: the weights count a pitch's chance, and the slow runner stands on first
// with second open for about a quarter fewer pitches than the fast one.
constexpr double PLAYED_PER_SPEED = 0.006;
// The share of attempts on which the catcher's throw goes wild at an errors modifier of
// 1: the imported seasons' catchers threw wild on 5.4 to 5.8 % of the attempts against
// them (1995 and 2015, and 1905's 10.1 % at its modifier of 1.772), the made catchers of
// the league the weights were measured on 4.9 %. The runner is safe on every one of
// them, so a league of more errors gives the same runner more of his steals.
constexpr double WILD_THROWS_PER_ATTEMPT = 0.056;
// The credits of a runner who goes with every runner ahead of him, for each steal per
// time on first of his league: measured on the same league of made players, where such a
// runner was credited with 0.10 to 0.18 steals a time on first for each of the league's,
// and 0.14 to 0.20 brought the groups' played steals alike (the league's steals and the
// runners' ratings all ways round).
constexpr double DOUBLE_STEAL_CREDIT = 0.16;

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

// What the catcher's throw is up against on an attempt, as measured on the attempts of a
// league of made players all rated from real steals (about 44,000 of second and 22,000 of
// third): the pitch, the pitcher's hand and hold, and the two sides' calls. The success
// rule weighs each of them and caps the value before its last steps, so the odds are
// reckoned case by case and not from the mean case. Reckoned from one mean case that left
// out the holding of runners, the pitch-outs and the run-and-hit, the ratings promised
// the league's runners about 3 points more success than they had in play, and the
// fastest base stealers, whose values reach the cap, about 6.
struct PITCH_KIND
{
    double share, factor;
};
// A fastball or a sinker, a slider, and the breaking and slow pitches.
constexpr PITCH_KIND PITCH_KINDS[] = {{0.627, 0.9}, {0.083, 1.0}, {0.290, 1.2}};
constexpr double LEFT_HANDERS = 0.25;
constexpr double LEFT_HANDERS_ON_THIRD = 0.28;
constexpr int32_t MEAN_HOLD = 100;
// A batter who bats left hides the throw to third.
constexpr double LEFT_BATTERS = 0.40;
// A runner on first goes with the pitch on a run-and-hit, and now and then on his own.
constexpr double RUN_AND_HIT = 0.185;
constexpr double WENT_WITH_PITCH = 0.02;
// The defence pitches out against a runner of speed and stealing together above 250, and
// holds one above 300 on the pitches it does not pitch out on.
constexpr double PITCH_OUTS_ABOVE_250 = 0.025;
constexpr double PITCH_OUTS_ABOVE_300 = 0.046;
constexpr double HELD_ABOVE_300 = 0.856;

double habit_on_the_odds(int32_t tendency)
{
    return tendency >= 2 ? 0.7 : tendency == 1 ? 0.85 : 1.0;
}

// The share safe of a steal value once its pitch, hand and calls are weighed: the cap,
// the catcher's edge and the league's habit, and the draw out of 1000.
double safe_of_value(double value, int32_t tendency)
{
    return std::clamp(std::min(value, 950.0) * 0.9 * habit_on_the_odds(tendency), 0.0, 1000.0) / 1000.0;
}

// The share safe on a steal of second, over the pitches and calls he meets.
double safe_on_second(int32_t stealing, int32_t speed, int32_t tendency)
{
    const int32_t threat = speed + stealing;
    const double pitch_out = threat > 300 ? PITCH_OUTS_ABOVE_300 : threat > 250 ? PITCH_OUTS_ABOVE_250 : 0.0;
    const double held = threat > 300 ? HELD_ABOVE_300 : 0.0;
    const double base = 3.5 * stealing + 410 - MADE_CATCHER_ARM - MEAN_HOLD / 2;
    const struct
    {
        double share, factor;
    } runs[] = {{1.0 - RUN_AND_HIT - WENT_WITH_PITCH, 1.0}, {RUN_AND_HIT, 0.95}, {WENT_WITH_PITCH, 0.8}};
    double safe = 0;
    for (const PITCH_KIND& kind : PITCH_KINDS)
        for (const auto& run : runs)
            for (const bool left : {false, true})
            {
                const double share = kind.share * run.share * (left ? LEFT_HANDERS : 1.0 - LEFT_HANDERS);
                const double value = base * kind.factor * run.factor;
                const double lefty = left ? 50.0 : 0.0;
                safe += share * ((1.0 - pitch_out - held) * safe_of_value(value - lefty, tendency) +
                                 held * safe_of_value(value * 0.9 - lefty, tendency) +
                                 pitch_out * safe_of_value(std::min(value * 0.3, 400.0) - lefty, tendency));
            }
    return safe;
}

// The same on a steal of third: the runner there has gone on his own, nobody pitches out
// on him, and a right-hander's throw to third is the quicker.
double safe_on_third(int32_t stealing, int32_t tendency)
{
    const double base = 4.0 * stealing + 440 - MADE_CATCHER_ARM;
    double safe = 0;
    for (const PITCH_KIND& kind : PITCH_KINDS)
        for (const bool left_batter : {false, true})
            for (const bool left : {false, true})
            {
                const double share = kind.share * (left_batter ? LEFT_BATTERS : 1.0 - LEFT_BATTERS) *
                                     (left ? LEFT_HANDERS_ON_THIRD : 1.0 - LEFT_HANDERS_ON_THIRD);
                const double value = base * kind.factor * (left_batter ? 0.9 : 1.1) - (left ? 0.0 : 50.0);
                safe += share * safe_of_value(value, tendency);
            }
    return safe;
}

// The share safe where the throw is made with odds `safe`: the catcher's throw is checked
// for a wild one first, and the runner is safe on every wild one.
double safe_with_wild_throws(double safe, double errors_modifier)
{
    const double wild = std::clamp(WILD_THROWS_PER_ATTEMPT * errors_modifier, 0.0, 1.0);
    return wild + (1.0 - wild) * safe;
}

// How often a runner of this stealing rating and speed goes for a base, as the game weighs
// it (`go`), and how often he is safe when he does, against a made catcher.
struct TRY
{
    double go;
    double safe;
};

// For second once on first with second open.
TRY try_second(int32_t stealing, int32_t speed, int32_t tendency)
{
    double go = (1.0 + green_light(stealing, speed) * 0.15 + get_steal_speed_bonus(speed, false)) *
                std::max(0, 2 * stealing + 150 - MADE_CATCHER_ARM + std::max(0, speed - 200));
    // A slow runner stays put with two strikes on the batter.
    if (speed < 80)
        go *= 0.6;
    // A league that runs often runs more, and with worse odds.
    go *= tendency * 0.3 + 1.0;
    return {std::max(0.0, go), safe_on_second(stealing, speed, tendency)};
}

// The same for third once on second with third open: a runner goes for it with one out,
// and with none (or two and his side ahead) only when he is fast.
TRY try_third(int32_t stealing, int32_t speed, int32_t tendency)
{
    const double w = std::max(20, 2 * stealing - MADE_CATCHER_ARM + std::max(0, speed - 200));
    double go = speed <= 79 ? 0.3 : 1.0 + green_light(stealing, speed) * 0.3 + get_steal_speed_bonus(speed, true);
    go *= tendency * 0.3 + 1.0;
    // Of the outs he stands on second with: one out doubles the chance; no outs and
    // two outs with his side ahead count only for the fast.
    go *= speed >= 120 ? (2.0 + 1.0 + 0.35) / 3.0 : 2.0 / 3.0;
    return {std::max(0.0, go * w), safe_on_third(stealing, tendency)};
}

// What a runner goes for on one base once he stands there with the next one open: the
// weights count a pitch's chance to go, and he goes at most once while he stands there
// (safe or out, he has left it), so the more often he would go the more of those chances
// fall on a stay he has already gone on: with t the attempts the weights promise a stay,
// he makes about t / (1 + t). Counted straight, the league's top base stealers, whom the
// weights send about every other time on first, made about two thirds of their real
// steals.
double steals_of_base(const TRY& base, double per_attempt)
{
    const double attempts = base.go * per_attempt;
    return attempts / (1.0 + attempts) * base.safe;
}

// How much a runner steals per time on first, second and third together, as the game
// plays it.
double steals_per_first(int32_t stealing, int32_t speed, int32_t tendency, double errors_modifier)
{
    const double per_attempt = std::clamp(1.0 + (speed - 130) * PLAYED_PER_SPEED, 0.5, 2.0) / WEIGHT_PER_ATTEMPT;
    TRY second = try_second(stealing, speed, tendency), third = try_third(stealing, speed, tendency);
    second.safe = safe_with_wild_throws(second.safe, errors_modifier);
    third.safe = safe_with_wild_throws(third.safe, errors_modifier);
    return steals_of_base(second, per_attempt) + steals_of_base(third, THIRD_SHARE * per_attempt);
}

// The steals a runner is credited with on another runner's attempt: he stands on first
// behind a runner on second who goes for third, goes with him when his rating lets him
// (a rating above 120 always; below it, by a draw of 250 under his rating and 50), and
// the throw goes to third, so he takes second as the lead runner is safe. How often a
// runner on second goes follows the league's own steals.
double credited_per_first(int32_t stealing, double league_steals_per_first)
{
    const double joins = stealing > 120 ? 1.0 : std::clamp((stealing + 49) / 250.0, 0.0, 1.0);
    return DOUBLE_STEAL_CREDIT * league_steals_per_first * joins;
}
} // namespace

int32_t stealing_from_steals(double wanted, int32_t speed, int32_t tendency, double errors_modifier,
                             double league_steals_per_first)
{
    auto played = [&](int32_t stealing)
    {
        return steals_per_first(stealing, speed, tendency, errors_modifier) +
               credited_per_first(stealing, league_steals_per_first);
    };
    // The steals grow with the rating: the lowest rating that reaches the wanted steals.
    int32_t low = 0, high = 230;
    if (played(high) <= wanted)
        return high;
    while (low < high)
    {
        const int32_t mid = (low + high) / 2;
        if (played(mid) < wanted)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

double promised_steals_per_first(int32_t stealing, int32_t speed, int32_t tendency, double errors_modifier,
                                 double league_steals_per_first)
{
    return steals_per_first(stealing, speed, tendency, errors_modifier) +
           credited_per_first(stealing, league_steals_per_first);
}

double promised_attempts_per_first(int32_t stealing, int32_t speed, int32_t tendency)
{
    const double per_attempt = std::clamp(1.0 + (speed - 130) * PLAYED_PER_SPEED, 0.5, 2.0) / WEIGHT_PER_ATTEMPT;
    const TRY second = try_second(stealing, speed, tendency), third = try_third(stealing, speed, tendency);
    const double a = second.go * per_attempt, b = third.go * THIRD_SHARE * per_attempt;
    return a / (1.0 + a) + b / (1.0 + b);
}

double promised_success(int32_t stealing, int32_t speed, int32_t tendency, double errors_modifier,
                        double league_steals_per_first)
{
    const double credited = credited_per_first(stealing, league_steals_per_first);
    const double attempts = promised_attempts_per_first(stealing, speed, tendency) + credited;
    return attempts > 0 ? (steals_per_first(stealing, speed, tendency, errors_modifier) + credited) / attempts : 0.0;
}

double steals_per_first_of_era_line(const std::string& line)
{
    // The line's steal attempts per time on first and the share of them that succeeded.
    const std::vector<std::string> f = split_historical_line(line);
    if (f.size() <= 16)
        return 0.0;
    const double attempts = std::strtod(f[15].c_str(), nullptr), success = std::strtod(f[16].c_str(), nullptr);
    return attempts > 0 && success > 0 ? attempts * std::min(success, 1.0) : 0.0;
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
