// An imported runner's stealing rating is the one under which the game gives him his real
// steals per time on first, once his speed is known. The rating has to answer for every
// steal the game lets him try and every pitch he stands on first for: a runner on second
// goes for third as well, and the fast runner, rated lower for the same steals, stands on
// first with second open for more pitches. Rated from the steals of second alone, the
// fast runners of a season went far past their real steals and the slow ones fell short,
// so the early seasons, whose runners the import makes fast, stole too much and the
// seasons of slow runners too little. And a runner goes at most once while he stands on
// a base: rated as if every chance the weights give him counted, the league's top base
// stealers made about two thirds of their real steals. Here every runner of a small
// league of made clubs is rated from the same real rate at one of three speeds, against
// catchers of the made players' arm, and the three groups must steal alike and about as
// much as the rate. A runner on first is also credited with second when the runner ahead
// of him steals third on a double steal, which no attempt of his own brings: a runner of
// few steals takes a larger share of his steals so, and rated as if his own attempts had
// to bring them all, the slow men beside a club's base stealers stole 1.3 to 2 times
// their rate and the base stealers fell short. So the league's runners are also rated
// from rates of their own, the slow men's few beside the fast men's many. And a runner's
// attempts and success have to be what his rating promised, not only his steals: its odds
// reckoned from one mean case, which left out the holding of runners, the pitch-outs and
// the run-and-hit, promised the league's runners 2.8 points more success than they had
// and the fastest base stealers 6 more, so the imported seasons' fastest men, tried as
// often as promised, stole too little.
#include <gtest/gtest.h>

#include <string>

#include "data_io/history/historical_running.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "platform/app_hooks.h"
#include "sim/engine/game_recording_answers.h"
#include "model/players/game_recording_lookup.h"
#include "tests/common/test_files.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/sim/engine/calibration_league.h"
#include "tests/sim/engine/calibration_league_test.h"
#include "tests/sim/engine/game_fixture.h"
#include "util/random_numbers.h"

namespace historical_steals_realism_test
{
constexpr int32_t TEAMS = 8;
// A third of a season for each of twelve seeds: about 5,000 times on first a group each.
constexpr int32_t GAMES = 220;
constexpr uint32_t SEEDS = 12;
constexpr int32_t GROUPS = 3;

// Each group's steals per time on first and the speed it is rated at, the league's habit
// of running, and how near each group's played steals must come to its rate (about 1,200
// steals a group of everyday runners leave about 3 % to chance, the 250 of a group of
// slow men of one steal in a hundred times on first about 6 %).
struct CASE
{
    const char* what;
    double steals_per_first[GROUPS];
    int32_t speeds[GROUPS];
    int16_t tendency;
    double low, high;
};

// The league's steals per time on first: the groups' rates, a third of the runners each.
double league_rate(const CASE& c)
{
    double sum = 0;
    for (const double rate : c.steals_per_first)
        sum += rate;
    return sum / GROUPS;
}

using HistoricalSteals = calibration::CALIBRATION_LEAGUE_TEST;

// What a group played: its steals per time on first against its rate, and the share of its
// attempts it was safe on and the share its rating promised.
struct PLAYED
{
    double steals[GROUPS] = {};
    double success[GROUPS] = {}, promised_success[GROUPS] = {}, attempts[GROUPS] = {};
};

// Every runner of the league rated from the case's rate at one of its speeds, into `played`.
void play_rated_league(const CASE& c, PLAYED& played, testing::Message& seen)
{
    double steals[GROUPS] = {}, caught[GROUPS] = {}, firsts[GROUPS] = {};
    int32_t ratings[GROUPS] = {};
    for (int32_t g = 0; g < GROUPS; ++g)
        ratings[g] = historical_running::stealing_from_steals(c.steals_per_first[g], c.speeds[g], c.tendency, 1.0,
                                                              league_rate(c));
    for (uint32_t seed = 1; seed <= SEEDS; ++seed)
    {
        reset_databases();
        reset_random_generator();
        DATABASE* database = new DATABASE("league.lg");
        seed_random_generator(seed);
        // A historical league's clubs give their runners green lights by their ratings.
        calibration::build_world(database, TEAMS,
                                 [&c](WORLD&, LEAGUE& league)
                                 {
                                     league.historical_league = 1;
                                     league.strategy_stealing = c.tendency;
                                 });
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            auto* p = static_cast<PLAYER*>(database->players.items[i]);
            if (p == nullptr)
                continue;
            // Rated as the import rates him, with no green light of his own yet.
            const int32_t speed = c.speeds[i % GROUPS];
            p->running_ratings.speed = static_cast<uint8_t>(speed);
            p->running_ratings.stealing = static_cast<uint8_t>(ratings[i % GROUPS]);
            p->fielding_ratings.catcher_arm = historical_running::MADE_CATCHER_ARM;
            p->strategy_stealing = 0;
            p->strategy_override_team = 0;
            p->calculate_values(nullptr, nullptr, false, false);
        }
        calibration::add_schedule(database);
        calibration::LINE line;
        ASSERT_EQ(calibration::play_season(database, line, GAMES), GAMES);
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            const auto* p = static_cast<const PLAYER*>(database->players.items[i]);
            if (p == nullptr || p->position == POSITION_PITCHER)
                continue;
            for (int32_t r = 0; r < p->yearly_batting_records.count; ++r)
                if (const auto* b = static_cast<const BASIC_BATTING_STATS*>(p->yearly_batting_records.items[r]);
                    b->split_id == 1)
                {
                    steals[i % GROUPS] += b->sb;
                    caught[i % GROUPS] += b->cs;
                    firsts[i % GROUPS] += b->h - b->d - b->t - b->hr + b->bb + b->hp;
                }
        }
    }
    for (int32_t g = 0; g < GROUPS; ++g)
    {
        ASSERT_GT(firsts[g], 3000.0) << "speed " << c.speeds[g];
        played.steals[g] = steals[g] / firsts[g] / c.steals_per_first[g];
        played.attempts[g] = steals[g] + caught[g];
        played.success[g] = played.attempts[g] > 0 ? steals[g] / played.attempts[g] : 0.0;
        played.promised_success[g] =
            historical_running::promised_success(ratings[g], c.speeds[g], c.tendency, 1.0, league_rate(c));
        seen << " speed " << c.speeds[g] << " at " << c.steals_per_first[g] << ": " << steals[g] << " steals in "
             << firsts[g] << " times on first, safe " << played.success[g] << " of " << played.attempts[g]
             << " (promised " << played.promised_success[g] << ");";
    }
}

TEST_F(HistoricalSteals, RunnersRatedFromTheSameStealsStealAlikeAtEverySpeed)
{
    const CASE cases[] = {
        // A running club of the 1980s.
        {"everyday runners", {0.07, 0.07, 0.07}, {95, 150, 205}, 0, 0.75, 1.33},
        // The league's top base stealers of the 1960s to the 1990s, who are fast: about a
        // third of a steal each time on first. Counted as if every chance to go counted,
        // they made 0.74 to 0.82 of it, and 0.66 to 0.73 in a league that runs very often.
        {"top base stealers", {0.33, 0.33, 0.33}, {170, 205, 240}, 0, 0.87, 1.15},
        {"top base stealers of a league that runs very often", {0.33, 0.33, 0.33}, {170, 205, 240}, 2, 0.87, 1.15},
        // A club's slow men, everyday runners and base stealers, and slow men of one steal
        // in a hundred times on first beside base stealers. Rated as if their own attempts
        // brought every steal, the slowest group stole 1.23 and 1.55 times its rate, the
        // base stealers 0.82 and 1.09 (24 seeds).
        {"slow men, everyday runners and base stealers", {0.02, 0.07, 0.2}, {80, 140, 185}, 0, 0.8, 1.25},
        {"slow men of few steals beside base stealers", {0.01, 0.01, 0.15}, {50, 100, 170}, 0, 0.8, 1.25},
    };
    // The share safe over every group, each weighed by its attempts, against the share the
    // ratings promised.
    double safe = 0, promised = 0, attempts = 0;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        PLAYED played;
        testing::Message seen;
        play_rated_league(c, played, seen);
        if (HasFatalFailure())
            return;
        const double(&steals)[GROUPS] = played.steals;
        // The steals of second alone gave the fast group 1.6 times the slow group's share
        // (0.79 and 1.26); the credits uncounted, the base stealers beside the slow men
        // made 0.67 and 0.70 of the slow men's share.
        EXPECT_LT(steals[GROUPS - 1] / steals[0], 1.3) << seen;
        EXPECT_GT(steals[GROUPS - 1] / steals[0], 0.77) << seen;
        // And the same rate steals about as much in this league of made players as the
        // imported seasons' runners do in theirs.
        for (int32_t g = 0; g < GROUPS; ++g)
        {
            EXPECT_GT(steals[g], c.low) << seen;
            EXPECT_LT(steals[g], c.high) << seen;
            // Each group of everyday runners or base stealers is safe about as often as its
            // rating promised (1,500 attempts leave about 1.2 points to chance; the slow
            // men's few hundred, and the credits of the double steals that make much of
            // them, say little).
            if (played.attempts[g] >= 1500)
            {
                EXPECT_NEAR(played.success[g], played.promised_success[g], 0.03) << seen;
            }
            safe += played.success[g] * played.attempts[g];
            promised += played.promised_success[g] * played.attempts[g];
            attempts += played.attempts[g];
        }
    }
    // About 60,000 attempts leave a few tenths of a point to chance.
    ASSERT_GT(attempts, 0.0);
    EXPECT_NEAR(safe / attempts, promised / attempts, 0.012) << safe / attempts << " safe, " << promised / attempts
                                                             << " promised";
}
} // namespace historical_steals_realism_test
