// World templates of the major-league world made as Start Game makes it (the preset
// structure of bench_major_world.h, about 60,000 players): saving the open game as a
// template, loading it into a fresh game under creation, and loading it into the open
// game (the world then holds both). One iteration each, one core; each reports the
// process's peak memory beside the memory the world took.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "bench/bench_major_world.h"
#include "data_io/creation/blank_game.h"
#include "model/database/database.h"
#include "platform/kwel_string.h"
#include "tests/common/recording_hooks.h"

namespace
{
double peak_megabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The world, once per process: each benchmark works on the same one.
bool world_ready(std::string* error, double* world_mb)
{
    static bool made = false;
    static bool ok = false;
    static std::string reason;
    static double memory = 0.0;
    if (!made)
    {
        made = true;
        std::string saved;
        ok = bench_new_world::make_major_league_world("kwel_template_bench", &saved, &reason);
        memory = peak_megabytes();
    }
    *error = reason;
    *world_mb = memory;
    return ok && db != nullptr;
}

std::string template_file(const char* name)
{
    return (bench_new_world::folder_root("kwel_template_bench") / "cust" / "world_templates" / name).string();
}

void BM_SaveTemplate(benchmark::State& state)
{
    RECORDING_HOOKS hooks;
    std::string error;
    double world_mb = 0.0;
    if (!world_ready(&error, &world_mb))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        std::filesystem::remove(template_file("Bench.wtp"));
        KWEL_STRING name("Bench");
        state.ResumeTiming();
        if (!db->save_world_template(name))
            state.SkipWithError("the template could not be saved");
    }
    state.counters["players"] = db->players.count;
    state.counters["world_MB"] = world_mb;
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_SaveTemplate)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadTemplateIntoNewGame(benchmark::State& state)
{
    RECORDING_HOOKS hooks;
    std::string error;
    double world_mb = 0.0;
    KWEL_STRING name("BenchNew");
    if (!world_ready(&error, &world_mb) ||
        (!std::filesystem::exists(template_file("BenchNew.wtp")) && !db->save_world_template(name)))
    {
        state.SkipWithError(error.empty() ? "no template" : error.c_str());
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        create_blank_game();
        state.ResumeTiming();
        if (!db_new->load_world_template("BenchNew.wtp"))
            state.SkipWithError("the template did not load into the game under creation");
    }
    state.counters["players"] = db_new != nullptr ? db_new->players.count : 0;
    state.counters["world_MB"] = world_mb;
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_LoadTemplateIntoNewGame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadTemplateIntoOpenGame(benchmark::State& state)
{
    RECORDING_HOOKS hooks;
    std::string error;
    double world_mb = 0.0;
    KWEL_STRING name("BenchOpen");
    if (!world_ready(&error, &world_mb) ||
        (!std::filesystem::exists(template_file("BenchOpen.wtp")) && !db->save_world_template(name)))
    {
        state.SkipWithError(error.empty() ? "no template" : error.c_str());
        return;
    }
    for (auto _ : state)
        if (!db->load_world_template("BenchOpen.wtp"))
            state.SkipWithError("the template did not load into the open game");
    state.counters["players"] = db->players.count;
    state.counters["world_MB"] = world_mb;
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_LoadTemplateIntoOpenGame)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
