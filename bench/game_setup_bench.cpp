// Building a game: the record with every active player's per-game state, then both
// sides' starting pitchers and lineups, for two 26-man teams without a box score. At
// 3,000 games a second on one core a whole game has about 330 microseconds; building it
// should take under 30 of them.
//
// The parts are timed on their own too, to show where the time goes: the players'
// per-game state (season home runs, fatigue, fielding ratings), and the starters and
// lineups.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/park.h"
#include "sim/engine/game.h"
#include "sim/engine/hit_location_tables.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/engine/matchup_odds.h"
#include "tests/sim/engine/game_fixture_league.h"
#include "util/random_numbers.h"

namespace game_setup_bench
{
game_fixture::FIXTURE_LEAGUE& get_league()
{
    static game_fixture::FIXTURE_LEAGUE* league = nullptr;
    if (league == nullptr)
    {
        bench_game_root("game_setup_bench");
        league = new game_fixture::FIXTURE_LEAGUE();
        league->build(new DATABASE("bench.lg"));
        league->database->world->box_scores_from = 4; // nobody gets a box score
        seed_random_generator(20110615);
    }
    return *league;
}

// The prepared game of a scheduled game, as the season's background games build it.
void build_and_prepare(game_fixture::FIXTURE_LEAGUE& league)
{
    GAME game(league.scheduled, &league.options);
    league.prepare_lineups(&game);
    benchmark::DoNotOptimize(game.teams[1]->game_lineup[8].player_id);
}

void BM_GameConstructionAndLineups(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    for (auto _ : state)
        build_and_prepare(league);
}
BENCHMARK(BM_GameConstructionAndLineups)->Unit(benchmark::kMicrosecond);

void BM_GameConstructionOnly(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    for (auto _ : state)
    {
        GAME game(league.scheduled, &league.options);
        benchmark::DoNotOptimize(game.attendance);
    }
}
BENCHMARK(BM_GameConstructionOnly)->Unit(benchmark::kMicrosecond);

// One part of the per-player work of construction for 52 players: 0 the season's
// batting total (for the home runs), 1 the fatigue, 2 the eighteen fielding ratings.
void BM_PerGamePlayerStatePart(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    const int64_t part = state.range(0);
    for (auto _ : state)
    {
        int32_t sum = 0;
        for (TEAM* team : league.teams)
            for (int32_t i = 0; i < team->player_list.count; ++i)
            {
                PLAYER* player = static_cast<PLAYER*>(team->player_list.items[i]);
                if (part == 0)
                {
                    player->total_batting_stats_this_season(1, 0, 0, 1, -1);
                    sum += player->batting_stats.hr;
                }
                else if (part == 1)
                    sum += player->get_fatigue(false).current;
                else
                    for (int16_t p = 1; p <= 9; ++p)
                        sum += player->get_fielding_rating_at(p, true) +
                               player->get_fielding_rating_at(p, false);
            }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PerGamePlayerStatePart)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The per-player work of construction on its own: 52 players.
void BM_PerGamePlayerState(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    for (auto _ : state)
    {
        for (TEAM* team : league.teams)
        {
            team->build_active_roster_player_list();
            for (int32_t i = 0; i < team->player_list.count; ++i)
            {
                PLAYER* player = static_cast<PLAYER*>(team->player_list.items[i]);
                player->game = PLAYER_GAME_BLOCK{};
                player->total_batting_stats_this_season(1, 0, 0, 1, -1);
                const PLAYER_FATIGUE fatigue = player->get_fatigue(false);
                player->game.game_pitch_limit = static_cast<int16_t>(fatigue.current);
                for (int16_t p = 1; p <= 9; ++p)
                {
                    player->game.game_fielding_rating[p - 1] = player->get_fielding_rating_at(p, true);
                    player->game.game_fielding_rating_unscaled[p - 1] =
                        player->get_fielding_rating_at(p, false);
                }
            }
        }
        benchmark::DoNotOptimize(league.teams[0]->player_list.count);
    }
}
BENCHMARK(BM_PerGamePlayerState)->Unit(benchmark::kMicrosecond);
} // namespace game_setup_bench

// The engine's work around one ball in play and one plate appearance, on a started game
// of the same league. At about 1 microsecond a pitch, each should stay under 0.5 of one.
namespace ball_in_play_bench
{
struct DRAWN_BALL
{
    int32_t outcome;
    int32_t type;
    int32_t code;
};

// A started game and balls drawn from the engine's own tables, so that the set-up meets
// every fielder, range class and outcome in the proportions of real games.
struct BALL_IN_PLAY_SCENE
{
    std::unique_ptr<GAME> game;
    DRAWN_BALL balls[1024];

    BALL_IN_PLAY_SCENE()
    {
        game_fixture::FIXTURE_LEAGUE& league = game_setup_bench::get_league();
        league.park->set_default_geometry(false);
        game = league.start_game();
        game->batting_side = 0;
        game->fielding_side = 1;
        game->current_batter = league.hitter(0, game_fixture::CENTER_FIELD);
        game->current_pitcher = static_cast<PLAYER*>(game->pitchers_used[1].items[0]);
        // The league's mix of balls in play: outs, then singles to home runs.
        const int32_t outcomes[10] = {PA_AIR_OUT, PA_GROUND_OUT, PA_AIR_OUT, PA_GROUND_OUT, PA_AIR_OUT,
                                      PA_GROUND_OUT, PA_SINGLE, PA_SINGLE, PA_DOUBLE, PA_HOME_RUN};
        for (int32_t i = 0; i < 1024; i++)
        {
            DRAWN_BALL& ball = balls[i];
            ball.outcome = outcomes[get_random_number(10) - 1];
            const int32_t table = get_hit_table_outcome(ball.outcome);
            ball.type = ball.outcome == PA_GROUND_OUT ? BALL_TYPE_GROUND_BALL : draw_ball_type(table);
            if (ball.outcome == PA_AIR_OUT && ball.type == BALL_TYPE_GROUND_BALL)
                ball.type = BALL_TYPE_FLY_BALL;
            ball.code = draw_hit_location(get_hit_location_table(table, get_random_number(2) - 1, ball.type));
        }
    }
};

BALL_IN_PLAY_SCENE& get_scene()
{
    static BALL_IN_PLAY_SCENE* scene = new BALL_IN_PLAY_SCENE();
    return *scene;
}

// Fielder, ball speed, range, cover and relay, landing point and the defence.
void BM_BallInPlaySetup(benchmark::State& state)
{
    BALL_IN_PLAY_SCENE& scene = get_scene();
    GAME& game = *scene.game;
    int32_t n = 0;
    for (auto _ : state)
    {
        const DRAWN_BALL& ball = scene.balls[n++ & 1023];
        game.pa_outcome = ball.outcome;
        game.ball_type = ball.type;
        game.hit_location = ball.code;
        game.ball_sector = hit_location_info[ball.code].sector;
        game.ball_depth = game.get_depth_class();
        game.set_infield_lane_and_depth();
        game.batter_bats_left = static_cast<uint8_t>(n & 1);
        game.choose_fielder();
        game.classify_ball_in_play();
        game.classify_fielder_range();
        game.assign_cover_and_relay();
        game.compute_landing_point(false, 0);
        benchmark::DoNotOptimize(game.apply_defense());
    }
}
BENCHMARK(BM_BallInPlaySetup);

// A plate appearance's working ratings scaled by both players' condition, then the log5
// odds of its seven outcomes.
void BM_PlateAppearanceModifiersAndLog5(benchmark::State& state)
{
    BALL_IN_PLAY_SCENE& scene = get_scene();
    GAME& game = *scene.game;
    game_fixture::FIXTURE_LEAGUE& league = game_setup_bench::get_league();
    PLAYER* batters[9];
    for (int32_t i = 0; i < 9; i++)
    {
        batters[i] = league.hitter(0, i);
        batters[i]->hidden_value_1 = get_random_number(10000000);
        batters[i]->game.game_readiness = 80.0 + i;
        batters[i]->batting_ratings_overall.strikeouts = static_cast<uint8_t>(60 + 10 * i);
        batters[i]->batting_ratings_overall.power = static_cast<int16_t>(50 + 12 * i);
    }
    PLAYER* pitcher = game.current_pitcher;
    pitcher->hidden_value_1 = get_random_number(10000000);
    pitcher->pitching_ratings_overall = PITCHING_RATINGS{120, 110, 100, 0, 0, 0};
    pitcher->game.game_pitch_limit = 100;
    pitcher->game.game_pitches_thrown = 108;
    const double league_rates[7] = {0.18, 0.08, 0.009, 0.15, 0.045, 0.005, 0.028};
    int32_t n = 0;
    for (auto _ : state)
    {
        game.current_batter = batters[n++ % 9];
        game.batter_ratings = game.current_batter->batting_ratings_overall;
        game.pitcher_ratings = pitcher->pitching_ratings_overall;
        game.apply_pitcher_condition();
        game.apply_batter_condition();
        const double k = game.batter_ratings.strikeouts / 1000.0;
        const double p = game.pitcher_ratings.stuff / 1000.0;
        int32_t odds = 0;
        for (int32_t e = 0; e < 7; e++)
            odds += compute_log5_odds(league_rates[e] * (0.5 + k), league_rates[e] * (1.5 - p), league_rates[e]);
        benchmark::DoNotOptimize(odds);
    }
}
BENCHMARK(BM_PlateAppearanceModifiersAndLog5);
} // namespace ball_in_play_bench
