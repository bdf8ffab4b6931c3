// One plate appearance of a background game, in its three parts: the outcome drawn by
// log5, the ball in play set up, and the pitches that lead to the outcome (no location,
// no text). At 3,000 games a second on one core a game has about 330 microseconds, some
// 75 plate appearances and 290 pitches.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/park.h"
#include "sim/engine/game.h"
#include "tests/sim/engine/game_fixture_league.h"
#include "util/random_numbers.h"

namespace plate_appearance_bench
{
struct SCENE
{
    game_fixture::FIXTURE_LEAGUE league;
    std::unique_ptr<GAME> game;

    SCENE()
    {
        bench_game_root("plate_appearance_bench");
        league.build(new DATABASE("bench.lg"));
        league.database->world->box_scores_from = 4;
        PARK* park = league.park;
        park->set_default_geometry(false);
        park->avg = park->avg_l = park->avg_r = park->d = park->t = 1.0;
        park->hr = park->hr_l = park->hr_r = 1.0;
        seed_random_generator(20110615);
        game = league.start_game();
        game->batting_side = 0;
        game->fielding_side = 1;
        PLAYER* batter = league.hitter(0, game_fixture::CENTER_FIELD);
        PLAYER* pitcher = static_cast<PLAYER*>(game->pitchers_used[1].items[0]);
        game->current_batter = batter;
        game->current_pitcher = pitcher;
        batter->batting_ratings_vsr = batter->batting_ratings_overall = BATTING_RATINGS{100, 100, 100, 100, 6, 100, 100};
        pitcher->pitching_ratings_vsr = pitcher->pitching_ratings_overall = PITCHING_RATINGS{100, 100, 100, 5, 6, 5};
        pitcher->pitching_ratings_misc.velocity = 10;
        pitcher->pitching_ratings_misc.fastball = 100;
        pitcher->pitching_ratings_misc.slider = 80;
        pitcher->pitching_ratings_misc.changeup = 80;
        pitcher->pitching_ratings_misc.ground_fly = 54;
        pitcher->game.game_pitch_limit = 100;
        game->set_league_reference_rates();
    }
};

SCENE& get_scene()
{
    static SCENE* scene = new SCENE();
    return *scene;
}

void BM_DrawPaOutcome(benchmark::State& state)
{
    GAME& game = *get_scene().game;
    for (auto _ : state)
        benchmark::DoNotOptimize(game.draw_pa_outcome());
}
BENCHMARK(BM_DrawPaOutcome);

// Batted ball, fielder, speed, range, cover and relay, landing point.
void BM_ResolveBallInPlay(benchmark::State& state)
{
    GAME& game = *get_scene().game;
    const int32_t outcomes[8] = {PA_OUT_IN_PLAY, PA_OUT_IN_PLAY, PA_OUT_IN_PLAY, PA_OUT_IN_PLAY,
                                 PA_OUT_IN_PLAY, PA_SINGLE,      PA_DOUBLE,      PA_HOME_RUN};
    int32_t n = 0;
    for (auto _ : state)
    {
        game.pa_outcome = outcomes[n++ & 7];
        game.resolve_ball_in_play();
        benchmark::DoNotOptimize(game.fielder);
    }
}
BENCHMARK(BM_ResolveBallInPlay);

// Every pitch of one plate appearance, counted and filed; the plate appearance's pitches
// freed after it.
void BM_PitchesOfAPlateAppearance(benchmark::State& state)
{
    GAME& game = *get_scene().game;
    const int32_t outcomes[8] = {PA_STRIKEOUT, PA_WALK,   PA_OUT_IN_PLAY, PA_OUT_IN_PLAY,
                                 PA_OUT_IN_PLAY, PA_SINGLE, PA_STRIKEOUT,   PA_OUT_IN_PLAY};
    int32_t n = 0;
    int64_t pitches = 0;
    for (auto _ : state)
    {
        game.pa_outcome = outcomes[n++ & 7];
        game.balls = 0;
        game.strikes = 0;
        for (int32_t i = 0; i < 40; ++i)
        {
            game.throw_pitch();
            const int32_t r = game.current_pitch->result;
            const bool ends = r == PITCH_IN_PLAY || (r == PITCH_BALL && game.balls == 3) ||
                              ((r == PITCH_SWINGING_STRIKE || r == PITCH_CALLED_STRIKE) && game.strikes == 2);
            game.count_finished_pitch();
            pitches++;
            if (ends)
                break;
        }
        game.free_pitches();
    }
    state.counters["pitches_per_pa"] = benchmark::Counter(static_cast<double>(pitches) / static_cast<double>(n));
}
BENCHMARK(BM_PitchesOfAPlateAppearance);
} // namespace plate_appearance_bench
