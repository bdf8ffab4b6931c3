#pragma once
// The arithmetic of a plate appearance's odds: the log5 combination of a batter's, a
// pitcher's and the league's rate on the 100,000 scale, the scales an engine factor
// turns into, and the condition factors that scale the working ratings of the batter
// and the pitcher before the outcome is drawn. The game applies them to its players
// (game_matchup_odds.cpp); everything here is plain arithmetic so that the draw of a
// plate appearance costs no look-ups. The small parts every plate appearance works out
// are inline; log5 itself, asked for several times in one plate appearance, is one copy
// out of line, whose few calls cost less than its code repeated in the caller would
// cost in the instruction cache.
#include <cstdint>

#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

// The odds scale most of the simulation draws on.
constexpr int32_t ODDS_SCALE = 100000;
constexpr int32_t CHANCE_SCALE = 1000;

// A league rate as log5 reads it: held inside (1e-6, 1 - 1e-6) so that the odds ratio
// always exists, and its complement. A game's league rates hold for the whole game, so
// they are made ready once, when they are set; one is only ever made by
// prepare_log5_league_rate (or left as it starts, the rate 0 made ready).
struct LOG5_LEAGUE_RATE
{
    double rate = 1e-6;
    double complement = 1.0 - 1e-6;
};
constexpr LOG5_LEAGUE_RATE prepare_log5_league_rate(double c)
{
    constexpr double edge = 1e-6;
    c = c < edge ? edge : (c > 1.0 - edge ? 1.0 - edge : c);
    return {c, 1.0 - c};
}

namespace matchup_odds_impl
{
// x / (x + y) as odds on 100,000, rounded half up. With the side rates within (0, 1] and
// the league rate made ready, both terms are finite and at least 0, so the share lies in
// [0, 1]: round_to_long would meet neither a negative value nor one past 32 bits, and
// what it does with a value in between is exactly this.
inline int32_t scale_log5_share(double x, double y)
{
    if (!(x + y > 0.0))
        return 0;
    return static_cast<int32_t>(ODDS_SCALE * (x / (x + y)) + 0.5);
}
} // namespace matchup_odds_impl

// log5: p = (a b / c) / (a b / c + (1 - a)(1 - b) / (1 - c)) as odds on 100,000.
// A batter's or pitcher's rate of 0 or less gives 0 and one above 1 counts as 1.
// Out of line (matchup_odds.cpp): a plate appearance works out up to seven of them, and
// one copy of the arithmetic keeps its code small.
int32_t compute_log5_odds(double a, double b, const LOG5_LEAGUE_RATE& league);

// A batter's or pitcher's rate as log5 reads it: whether it is above 0 (a side that never
// does it makes it impossible), held to 1 at most, and its complement. A pitcher's line
// holds for many plate appearances, so his rates are made ready with it.
struct LOG5_RATE
{
    double rate = 0.0;
    double complement = 1.0;
    bool possible = false;
};
constexpr LOG5_RATE prepare_log5_rate(double b)
{
    if (!(b > 0.0))
        return {};
    b = b > 1.0 ? 1.0 : b;
    return {b, 1.0 - b, true};
}
int32_t compute_log5_odds(double a, const LOG5_RATE& b, const LOG5_LEAGUE_RATE& league);
// The same with a league rate c as it comes; one at 0 or 1 is held just inside.
inline int32_t compute_log5_odds(double a, double b, double c)
{
    return compute_log5_odds(a, b, prepare_log5_league_rate(c));
}

// An engine factor f (percent, 100 normal) as the range of a draw: round((100 - f) /
// 100 x base + base), at least 1. A draw 1..scale against a fixed threshold succeeds
// more often the higher the factor: 100 gives the base, 0 twice the base, 200 or more 1.
int32_t factor_to_odds_scale(int32_t factor);
int32_t factor_to_chance_scale(int32_t factor);

// How a player's condition reads for the factors below.
struct PLAYER_CONDITION
{
    double readiness = 100.0; // percent, 100 rested
    int32_t rust = 0;         // percent
    bool morale_on = false;   // the world uses the morale system
    int32_t morale = 50;      // 1..100
};

// The fixed factor of a batter and a pitcher whose matchup seeds add up to seed_sum:
// some pairs go better or worse every time they meet.
inline double get_matchup_factor(int64_t seed_sum)
{
    // Later rules override earlier ones.
    double m = seed_sum % 17 == 0 ? 1.2 : 1.0;
    if (seed_sum % 5 == 0)
        m = 1.1;
    if (seed_sum % 17 == 1)
        m = 0.8;
    if (seed_sum % 5 == 1)
        m = 0.9;
    return m;
}

// The factor a condition can bring a rating down to and no further: without it a rusty,
// unhappy or long-exhausted player's factor goes below zero, and his ratings with it.
constexpr double CONDITION_FACTOR_FLOOR = 0.3;

// The batter's factor: the matchup factor, less for readiness below 90, rust and low
// morale, more for high morale; at least CONDITION_FACTOR_FLOOR.
namespace matchup_odds_impl
{
inline double get_morale_change(const PLAYER_CONDITION& condition)
{
    if (!condition.morale_on)
        return 0.0;
    if (condition.morale >= 91)
        return condition.morale / 2000.0;
    if (condition.morale < 30)
        return -(50 - condition.morale) / 1500.0;
    return 0.0;
}
} // namespace matchup_odds_impl
inline double compute_batter_condition_factor(int64_t seed_sum, const PLAYER_CONDITION& condition)
{
    double m = get_matchup_factor(seed_sum);
    if (condition.readiness < 90.0)
        m -= (90.0 - condition.readiness) / 200.0;
    m -= condition.rust / 100.0;
    m += matchup_odds_impl::get_morale_change(condition);
    return m < CONDITION_FACTOR_FLOOR ? CONDITION_FACTOR_FLOOR : m;
}
// The pitcher's factor for stuff and control, in single precision: less for rust, for
// every pitch beyond his limit plus 5 and for low morale; at least the floor.
inline float compute_pitcher_condition_factor(const PLAYER_CONDITION& condition, int32_t pitches, int32_t limit)
{
    float m = 1.0f - static_cast<float>(condition.rust) / 100.0f;
    if (pitches > limit + 5)
        m -= static_cast<float>(pitches - 5 - limit) / 50.0f;
    m += static_cast<float>(matchup_odds_impl::get_morale_change(condition));
    const float floor = static_cast<float>(CONDITION_FACTOR_FLOOR);
    return m < floor ? floor : m;
}
// A starter without a starter's stamina (endurance below 100) pitches worse: the factor
// for his stuff and movement; 1 from endurance 100 on.
inline float get_starter_stamina_factor(int32_t endurance)
{
    if (endurance >= 100)
        return 1.0f;
    return 0.7f + 0.004f * static_cast<float>(endurance - 50);
}

// Ratings are scaled the same way whatever the factor: round(rating x factor) when that
// stays below 250 (a rating beyond the scale is left alone), never below 1.
namespace matchup_odds_impl
{
inline int32_t bound_scaled_rating(int32_t rating, int32_t scaled)
{
    if (scaled >= 250)
        return rating;
    return scaled < 1 ? 1 : scaled;
}
} // namespace matchup_odds_impl
inline int32_t scale_condition_rating(int32_t rating, double factor)
{
    return matchup_odds_impl::bound_scaled_rating(rating, round_play_value(rating * factor));
}
inline int32_t scale_condition_rating(int32_t rating, float factor)
{
    const float product = static_cast<float>(rating) * factor;
    return matchup_odds_impl::bound_scaled_rating(rating, round_play_value(static_cast<double>(product)));
}

// The pitcher's fatigue grade 0..6 from his pitch limit and the pitches he has thrown.
int32_t get_fatigue_grade(int32_t limit, int32_t pitches);

class PLAYER;
// The BABIP the rating conversion gives an average pitcher of a line with these home
// runs and walks per at-bat; it skips everything personal, so any pitcher gives the same
// answer. The last answers are kept with the rates they were asked for
// (game_pa_outcome.cpp).
double get_average_pitcher_babip(const PLAYER& pitcher, double home_runs_per_at_bat, double walks_per_at_bat);

struct BATTING_RATES;
struct BATTING_RATINGS;
// The batter's expected line per 550 at-bats from his working ratings, as
// PLAYER::batting_ratings_to_rates gives it (a set without a BABIP rating gets the one its
// contact implies written into it): the conversion of a line the plate appearance has not
// kept.
void convert_batting_ratings(const PLAYER& batter, BATTING_RATES* rates, BATTING_RATINGS* ratings);

struct PITCHING_RATES;
struct PITCHING_RATINGS;
// The pitcher's expected line per 550 at-bats from his working ratings against a league
// BABIP, as PLAYER::pitching_ratings_to_rates gives it with his personal adjustments: the
// conversion of a line the plate appearance has not kept. Parts the conversion leaves
// alone stay as they were in `rates`.
void convert_pitching_ratings(const PLAYER& pitcher, PITCHING_RATES* rates, const PITCHING_RATINGS* ratings,
                              double base_babip);

// The plate appearance keeps the batters' and pitchers' lines before the situation tilts
// them, by their working ratings, the park and the league (game_pa_outcome.cpp); this
// forgets them all, so that the next plate appearances work them out afresh.
void forget_kept_plate_appearance_lines();
