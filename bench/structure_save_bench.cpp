// Saving and opening the user's world at the size a long career reaches: the new game's
// world of the whole major-league structure (17 preset leagues, 214 clubs, made as Start
// Game makes it) grown to 60,000 players with free agents the program's own generator
// draws (bench_major_world.h's make_major_league_world_of). Every save syncs its files.
//
// BM_SaveNewStructure60000: the first save of such a world, made afresh each time.
// BM_OpenStructure60000: opening the saved world.
// BM_SaveOpenedStructure60000: the opened world saved again, nothing changed.
// BM_SaveStructure60000AfterADay: the opened world plays one day through the day step
// (its games, their box scores, logs and news, the daily routines), then saves: the
// daily automatic save. Only the save is timed.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "bench/bench_game_root.h"
#include "bench/bench_major_world.h"
#include "bench/bench_new_world.h"
#include "bench/bench_user_services.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "tests/data_io/creation/new_world_runner.h"

namespace
{
constexpr int32_t WORLD_PLAYERS = 60000;

// The grown world of the other rows, made on first use, saved once and opened again as db; an empty
// answer when it is ready, else the reason.
std::string& open_grown_world()
{
    static std::string* problem = nullptr;
    if (problem != nullptr)
        return *problem;
    problem = new std::string();
    // Its folders go when the program ends, as every benchmark's world does.
    std::atexit([] { bench_user_services::remove_user_world("kwel_structure_save_bench"); });
    std::string saved;
    if (!bench_user_services::make_user_world("kwel_structure_save_bench", WORLD_PLAYERS, &saved, problem))
        return *problem;
    // The world plays to its opening day, so that a day after it is a day of games.
    if (!bench_new_world::play_regular_season_days(1, problem))
        return *problem;
    if (!db->save_database(false))
        *problem = "the grown world was not saved";
    else
        new_world_runner::reopen(problem);
    return *problem;
}

bool ready(benchmark::State& state)
{
    const std::string& problem = open_grown_world();
    if (problem.empty())
        return true;
    state.SkipWithError(problem.c_str());
    return false;
}

void note(benchmark::State& state)
{
    state.counters["world_players"] = db->players.count;
}

void BM_SaveNewStructure60000(benchmark::State& state)
{
    for (auto _ : state)
    {
        // A world never saved: made afresh each time, untimed.
        state.PauseTiming();
        std::string saved;
        std::string error;
        if (!bench_user_services::make_user_world("kwel_structure_new_save_bench", WORLD_PLAYERS, &saved, &error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        state.ResumeTiming();
        if (!db->save_database(false))
            state.SkipWithError("the save failed");
        state.PauseTiming();
        note(state);
        reset_databases();
        bench_user_services::remove_user_world("kwel_structure_new_save_bench");
        state.ResumeTiming();
    }
}

void BM_OpenStructure60000(benchmark::State& state)
{
    if (!ready(state))
        return;
    std::string error;
    for (auto _ : state)
        if (!new_world_runner::reopen(&error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
    note(state);
}

void BM_SaveOpenedStructure60000(benchmark::State& state)
{
    if (!ready(state))
        return;
    std::string error;
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!new_world_runner::reopen(&error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        state.ResumeTiming();
        if (!db->save_database(false))
            state.SkipWithError("the save failed");
    }
    note(state);
}

void BM_SaveStructure60000AfterADay(benchmark::State& state)
{
    if (!ready(state))
        return;
    for (auto _ : state)
    {
        state.PauseTiming();
        if (!db->world->simulate_day(false))
        {
            state.SkipWithError("a day did not end");
            return;
        }
        state.ResumeTiming();
        if (!db->save_database(false))
            state.SkipWithError("the save failed");
    }
    note(state);
}

BENCHMARK(BM_SaveNewStructure60000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_OpenStructure60000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SaveOpenedStructure60000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SaveStructure60000AfterADay)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
} // namespace
