// Seasons of a league left to itself, as the multi-season realism test plays them: a
// generated league of thirty clubs in two sub-leagues (one with the designated hitter,
// 162 games) over an affiliate level of thirty clubs (40 games), era adjustments off,
// no box scores or game logs, made as a new game makes it and played through the day
// step alone. The first season runs from the inaugural draft to the day the top league
// leaves its regular season; the game is saved, opened again and played one year more
// to the end of the next regular season, as each later step of the test does. Reports
// the processor seconds of each season (the world's creation apart) with the day step's
// breakdown into games and each daily routine, and the saves and the reopening.
// KWEL_BENCH_SEED draws the world from another seed than 1; KWEL_BENCH_SEASONS plays
// that many seasons (2).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_day_timing.h"
#include "bench/bench_new_world.h"
#include "data_io/creation/blank_game.h"
#include "data_io/creation/league_structure.h"
#include "data_io/history/era_file_hooks.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "season/engine/league_player_values.h"
#include "season/engine/world_day_step.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace
{
using namespace bench_day_timing;
// The top league of the world made, found again in a reopened game.
int32_t top_league = 0;

bool create_world(std::string* error)
{
    int32_t affiliate = 0;
    return new_world_runner::create_calibration_world(162, 40, &top_league, &affiliate, error);
}

// Plays to the day the top league leaves its regular season (at most 400 days).
bool play_to_season_end()
{
    const LEAGUE* top = db->get_league(top_league);
    if (top == nullptr)
        return false;
    uint8_t before = top->league_state;
    for (int32_t day = 0; day < 400; ++day)
    {
        if (!db->world->simulate_day(false))
            return false;
        top = db->get_league(top_league);
        if (before == STATE_REGULAR_SEASON && top->league_state != STATE_REGULAR_SEASON)
            return true;
        before = top->league_state;
    }
    return false;
}

void BM_chain_seasons(benchmark::State& state)
{
    const int32_t seasons =
        std::getenv("KWEL_BENCH_SEASONS") != nullptr ? std::atoi(std::getenv("KWEL_BENCH_SEASONS")) : 2;
    const uint32_t seed = std::getenv("KWEL_BENCH_SEED") != nullptr ? bench_new_world::world_seed() : 1;
    for (auto _ : state)
    {
        bench_new_world::prepare_folders("kwel_chain_season_bench");
        // The chain reads no era file; its leagues' era rules are off.
        install_era_file_readers(false);
        install_league_player_values(true);
        seed_random_generator(seed);
        std::string error;
        STAMP start = stamp();
        if (!create_world(&error))
        {
            state.SkipWithError(("the world was not made: " + error).c_str());
            return;
        }
        STAMP made = stamp();
        std::printf("creation: %.3f wall s, %.3f cpu s\n",
                    std::chrono::duration<double>(made.wall - start.wall).count(), made.cpu - start.cpu);
        for (int32_t season = 1; season <= seasons; ++season)
        {
            STAMP from = stamp();
            if (season > 1)
            {
                seed_random_generator(seed + 1000 * static_cast<uint32_t>(season - 1));
                if (!new_world_runner::reopen(&error))
                {
                    state.SkipWithError(error.c_str());
                    return;
                }
            }
            STAMP opened = stamp();
            TIMED_ROUTINES timed;
            timed.top_league_id = top_league;
            install_day_step_routines(&timed);
            const bool ended = play_to_season_end();
            install_day_step_routines(nullptr);
            STAMP played = stamp();
            if (!ended || !db->save_database(false))
            {
                state.SkipWithError("the season did not end or was not saved");
                return;
            }
            STAMP saved = stamp();
            SPAN whole;
            whole.add(opened, played);
            char title[96];
            std::snprintf(title, sizeof title, "season %d (reopen %.3f cpu s, save %.3f cpu s)", season,
                          opened.cpu - from.cpu, saved.cpu - played.cpu);
            print_breakdown(title, timed.shares, whole, nullptr);
            state.counters["season" + std::to_string(season) + "_cpu_s"] = saved.cpu - from.cpu;
        }
        install_league_player_values(false);
        reset_databases();
    }
}
} // namespace

BENCHMARK(BM_chain_seasons)->Unit(benchmark::kSecond)->Iterations(1);
