// The play-by-play's texts of the shipped text file, asked as the narrators ask them: a
// text about a game of the fixture league and one of its players (the runner is safe), and
// the situation before a pitch, which fills the count, the bases and the inning from the
// game. The world is the fixture league of the game engine's tests: two clubs with full
// rosters, a game under way with a runner on first.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/narrator_text_categories.h"
#include "tests/sim/engine/game_fixture_league.h"
#include "text/text_engine.h"
#include "util/random_numbers.h"

namespace commentary_text_bench
{
struct SCENE
{
    game_fixture::FIXTURE_LEAGUE league;
    std::unique_ptr<GAME> game;
    TEXT_ENGINE engine;

    SCENE()
    {
        const std::string root = bench_game_root("commentary_text_bench");
        std::filesystem::create_directories(root + "/data/text");
        std::filesystem::copy_file(std::string(KWEL_SOURCE_DIR) + "/data/text/english.xml",
                                   root + "/data/text/english.xml",
                                   std::filesystem::copy_options::overwrite_existing);
        league.build(new DATABASE("bench.lg"));
        seed_random_generator(20110615);
        game = league.start_game();
        game->batting_side = 0;
        game->fielding_side = 1;
        game->current_batter = league.hitter(0, game_fixture::CENTER_FIELD);
        game->runner_on[0] = league.hitter(0, game_fixture::SHORTSTOP);
        game->outs = 1;
        game->balls = 0;
        game->strikes = 0;
        engine.load_default_text_file();
        engine.reset_text_usage();
    }
};

// A game asks each category some tens of times, and a new game starts the usage counts
// again; without the resets the least-used rule would look at ever more rounds.
void reset_usage_now_and_then(benchmark::State& state, TEXT_ENGINE& engine, int64_t& asked)
{
    if (++asked % 100 != 0)
        return;
    state.PauseTiming();
    engine.reset_text_usage();
    state.ResumeTiming();
}

SCENE& get_scene()
{
    static SCENE* scene = new SCENE();
    return *scene;
}

void BM_get_commentary_text_with_person(benchmark::State& state)
{
    SCENE& scene = get_scene();
    const PLAYER* runner = scene.game->runner_on[0];
    int64_t asked = 0;
    for (auto _ : state)
    {
        reset_usage_now_and_then(state, scene.engine, asked);
        KWEL_STRING text = scene.engine.get_text(PBP_TEXT_RUNNER_SAFE, scene.game.get(), GAME_OBJECT, runner, PERSON_OBJECT);
        benchmark::DoNotOptimize(text.c_str());
    }
}
BENCHMARK(BM_get_commentary_text_with_person)->Unit(benchmark::kMicrosecond);

void BM_get_commentary_situation_text(benchmark::State& state)
{
    SCENE& scene = get_scene();
    int64_t asked = 0;
    for (auto _ : state)
    {
        reset_usage_now_and_then(state, scene.engine, asked);
        KWEL_STRING text = scene.engine.get_text(PBP_TEXT_SITUATION, scene.game.get(), GAME_OBJECT);
        benchmark::DoNotOptimize(text.c_str());
    }
}
BENCHMARK(BM_get_commentary_situation_text)->Unit(benchmark::kMicrosecond);
} // namespace commentary_text_bench
