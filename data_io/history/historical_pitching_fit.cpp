#include "data_io/history/historical_pitching_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/players/player.h"
#include "model/world/league.h"

namespace historical_pitching_fit_impl
{
// The balls in play of the figure a pitcher's line is pulled toward, counted beside his own.
constexpr double PULL_BALLS_IN_PLAY = 250;
// The tendency at which the game adds no home runs and no hits, and the hits on balls in
// play each point above it adds (the conversion's personal adjustment).
constexpr uint8_t NEUTRAL_GROUND_FLY = 54;
constexpr double BABIP_PER_GROUND_FLY = 0.0005;
// The balls in play of 550 at-bats, about, and the hits on balls in play a home run is
// worth in runs (1.4 runs against 0.47 a hit, most of them singles).
constexpr double BALLS_IN_PLAY = 400;
constexpr double HITS_PER_HOME_RUN = 3;

// The game's home-run level of the league: its home runs per at-bat on the modern line's.
double home_run_level(const PITCHING_FIT_LEAGUE& league)
{
    const double modern = static_cast<double>(MODERN_LEAGUE_LINE::hr) / MODERN_LEAGUE_LINE::ab;
    return league.home_runs_per_at_bat > 0 ? league.home_runs_per_at_bat / modern : 1.0;
}

// The home runs a ground-ball tendency adds per 550 at-bats, as the game counts them (in
// whole steps of five points from 54).
double ground_fly_home_runs(int32_t ground_fly, const PITCHING_FIT_LEAGUE& league)
{
    return ground_fly_steps(ground_fly) * home_run_level(league);
}

double own_babip(const PLAYER& player, const PITCHING_RATINGS& ratings)
{
    PITCHING_RATES rates;
    player.pitching_ratings_to_rates(&rates, &ratings, 0.0, 550, false);
    return rates.babip;
}
} // namespace historical_pitching_fit_impl

namespace hpf = historical_pitching_fit_impl;

int32_t ground_fly_steps(int32_t ground_fly)
{
    return (ground_fly - 54) / -5;
}

double pitcher_babip_of(double hits, double home_runs, double at_bats, double strikeouts, double toward)
{
    const double in_play = std::max(0.0, at_bats - strikeouts - home_runs);
    const double on_ball_hits = std::max(0.0, hits - home_runs);
    return (on_ball_hits + hpf::PULL_BALLS_IN_PLAY * toward) / (in_play + hpf::PULL_BALLS_IN_PLAY);
}

void fit_pitching_ratings(PLAYER* player, const PITCHING_RATES& line, double babip_offset,
                          const PITCHING_FIT_LEAGUE& league)
{
    const int32_t kept_ground_fly = player->pitching_ratings_misc.ground_fly;
    // Where the plain conversion of his line puts him with the staff's mean tendency:
    // the fit moves him from there by his own line, so the staff keeps its home runs
    // and hits on the whole.
    PITCHING_RATINGS plain;
    PLAYER::pitching_rates_to_ratings(&line, &plain);
    player->pitching_ratings_misc.ground_fly = hpf::NEUTRAL_GROUND_FLY;
    const double wanted_babip =
        hpf::own_babip(*player, plain) +
        (league.mean_ground_fly - hpf::NEUTRAL_GROUND_FLY) * hpf::BABIP_PER_GROUND_FLY + babip_offset;
    const double reference_home_runs = league.mean_ground_fly_steps * hpf::home_run_level(league);

    PITCHING_RATINGS best = plain;
    int32_t best_ground_fly = kept_ground_fly;
    double best_miss = std::numeric_limits<double>::max();
    const double wanted_home_runs = line.home_runs + reference_home_runs;
    for (int32_t ground_fly = FIT_GROUND_FLY_LOWEST; ground_fly <= FIT_GROUND_FLY_HIGHEST; ++ground_fly)
    {
        // The home runs his ratings must give so that the tendency's make up the rest.
        PITCHING_RATES wanted = line;
        const double tendency_home_runs = hpf::ground_fly_home_runs(ground_fly, league);
        wanted.home_runs = wanted_home_runs - tendency_home_runs;
        PITCHING_RATINGS ratings;
        PLAYER::pitching_rates_to_ratings(&wanted, &ratings);
        player->pitching_ratings_misc.ground_fly = static_cast<uint8_t>(ground_fly);
        // A tendency whose home runs his ratings cannot make up (the conversion gives
        // every pitcher two in 550 at-bats at least) would change his home runs: each
        // home run it misses by past a quarter of one weighs as the three hits on balls
        // in play it is worth in runs, in the balls in play of 550 at-bats.
        PITCHING_RATES back;
        player->pitching_ratings_to_rates(&back, &ratings, 0.0, 550, false);
        const double home_run_miss = std::fabs(back.home_runs + tendency_home_runs - wanted_home_runs);
        const double miss = std::fabs(hpf::own_babip(*player, ratings) - wanted_babip) +
                            std::max(0.0, home_run_miss - 0.25) * hpf::HITS_PER_HOME_RUN / hpf::BALLS_IN_PLAY;
        // Equal misses keep the tendency nearest to the one he had.
        if (miss < best_miss - 1e-12 ||
            (std::fabs(miss - best_miss) <= 1e-12 &&
             std::abs(ground_fly - kept_ground_fly) < std::abs(best_ground_fly - kept_ground_fly)))
        {
            best_miss = miss;
            best = ratings;
            best_ground_fly = ground_fly;
        }
    }
    player->pitching_ratings_misc.ground_fly = static_cast<uint8_t>(best_ground_fly);
    player->pitching_ratings_overall = best;
}

double fitted_babip(const PLAYER& player)
{
    return hpf::own_babip(player, player.pitching_ratings_overall);
}

double fitted_home_runs(const PLAYER& player, const PITCHING_FIT_LEAGUE& league)
{
    PITCHING_RATES rates;
    player.pitching_ratings_to_rates(&rates, &player.pitching_ratings_overall, 0.0, 550, false);
    return rates.home_runs + hpf::ground_fly_home_runs(player.pitching_ratings_misc.ground_fly, league);
}
