// World templates of the major-league world made as Start Game makes it (the preset
// structure of bench_major_world.h), grown to the 60,000 players of a world some seasons
// on (bench_major_world.h's make_major_league_world_of): saving the open game as a
// template, loading it into a fresh game under creation, and loading it into the open
// game (which then holds both worlds, and scouts every active player of them). One
// iteration each, one core. Each reports the memory of the game before it, the peak
// while it ran (the kernel's high-water mark, reset at its start) and the memory after
// it, and prints the time of each step of its progress bar.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "bench/bench_major_world.h"
#include "data_io/creation/blank_game.h"
#include "model/database/database.h"
#include "platform/kwel_string.h"
#include "tests/common/recording_hooks.h"

namespace
{
constexpr int32_t world_players = 60000;

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double status_megabytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.compare(0, prefix.size(), prefix) == 0)
            return std::stod(line.substr(prefix.size())) / 1024.0;
    return 0.0;
}

double resident_megabytes() { return status_megabytes("VmRSS"); }

// The high-water mark starts again from what the process holds now.
void reset_peak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

double peak_megabytes() { return status_megabytes("VmHWM"); }

// The steps of the progress bars, timed from one message to the next.
class STEP_TIMES : public RECORDING_HOOKS
{
  public:
    void show_progress_bar(const char*, const char* message, int32_t, bool) override { start(message); }
    void set_progress_bar_message(const char* message) override { start(message); }
    void close_progress_bar() override { start(nullptr); }
    void print(const char* what) const
    {
        std::printf("%s, per step (ms):", what);
        for (const auto& step : steps)
            std::printf(" %s %.1f;", step.first.c_str(), step.second);
        std::printf("\n");
        std::fflush(stdout);
    }

  private:
    using CLOCK = std::chrono::steady_clock;
    void start(const char* message)
    {
        const CLOCK::time_point now = CLOCK::now();
        if (!current.empty())
        {
            const double ms = std::chrono::duration<double, std::milli>(now - since).count();
            if (!steps.empty() && steps.back().first == current)
                steps.back().second += ms;
            else
                steps.emplace_back(current, ms);
        }
        current = message != nullptr ? message : "";
        since = now;
    }
    std::vector<std::pair<std::string, double>> steps;
    std::string current;
    CLOCK::time_point since;
};

// The world, once per process: each benchmark works on the same one.
bool world_ready(std::string* error)
{
    static bool made = false;
    static bool ok = false;
    static std::string reason;
    if (!made)
    {
        made = true;
        std::string saved;
        RECORDING_HOOKS quiet;
        ok = bench_new_world::make_major_league_world_of("kwel_template_bench", world_players, &saved, &reason);
    }
    *error = reason;
    return ok && db != nullptr;
}

std::string template_file(const char* name)
{
    return (bench_new_world::folder_root("kwel_template_bench") / "cust" / "world_templates" / name).string();
}

// The template a load reads (`name` + ".wtp"): the world as it was made, saved once.
bool template_ready(const char* name, std::string* error)
{
    if (!world_ready(error))
        return false;
    if (std::filesystem::exists(template_file((std::string(name) + ".wtp").c_str())))
        return true;
    RECORDING_HOOKS quiet;
    KWEL_STRING text(name);
    if (!db->save_world_template(text))
    {
        *error = "no template";
        return false;
    }
    return true;
}

void add_memory_counters(benchmark::State& state, double before, double peak, double after, bool own_game)
{
    state.counters["before_MB"] = before;
    state.counters["peak_MB"] = peak;
    state.counters["after_MB"] = after;
    // The game the step leaves: the whole open game, or the new game beside the open one.
    const double game = own_game ? after - before : after;
    state.counters["game_MB"] = game;
    state.counters["peak_over_game"] = game > 0 ? (own_game ? peak - before : peak) / game : 0.0;
}

void BM_SaveTemplate(benchmark::State& state)
{
    std::string error;
    if (!world_ready(&error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    STEP_TIMES hooks;
    double before = 0, peak = 0, after = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::filesystem::remove(template_file("Bench.wtp"));
        KWEL_STRING name("Bench");
        before = resident_megabytes();
        reset_peak();
        state.ResumeTiming();
        if (!db->save_world_template(name))
            state.SkipWithError("the template could not be saved");
        state.PauseTiming();
        peak = peak_megabytes();
        after = resident_megabytes();
        state.ResumeTiming();
    }
    state.counters["players"] = db->players.count;
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(template_file("Bench.wtp"), missing);
    state.counters["file_MB"] = missing ? 0.0 : static_cast<double>(bytes) / 1048576.0;
    add_memory_counters(state, before, peak, after, false);
    state.counters["peak_over_game"] = before > 0 ? peak / before : 0.0;
    hooks.print("save");
}
BENCHMARK(BM_SaveTemplate)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadTemplateIntoNewGame(benchmark::State& state)
{
    std::string error;
    if (!template_ready("BenchNew", &error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    STEP_TIMES hooks;
    double before = 0, peak = 0, after = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        create_blank_game();
        before = resident_megabytes();
        reset_peak();
        state.ResumeTiming();
        if (!db_new->load_world_template("BenchNew.wtp"))
            state.SkipWithError("the template did not load into the game under creation");
        state.PauseTiming();
        peak = peak_megabytes();
        after = resident_megabytes();
        state.ResumeTiming();
    }
    state.counters["players"] = db_new != nullptr ? db_new->players.count : 0;
    add_memory_counters(state, before, peak, after, true);
    hooks.print("into a new game");
    // The open game's benchmark measures the open game alone.
    if (db_new != nullptr)
    {
        db_new->game_loaded = 0;
        delete db_new;
        db_new = nullptr;
    }
}
BENCHMARK(BM_LoadTemplateIntoNewGame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadTemplateIntoOpenGame(benchmark::State& state)
{
    std::string error;
    if (!template_ready("BenchOpen", &error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    STEP_TIMES hooks;
    double before = 0, peak = 0, after = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        before = resident_megabytes();
        reset_peak();
        state.ResumeTiming();
        if (!db->load_world_template("BenchOpen.wtp"))
            state.SkipWithError("the template did not load into the open game");
        state.PauseTiming();
        peak = peak_megabytes();
        after = resident_megabytes();
        state.ResumeTiming();
    }
    state.counters["players"] = db->players.count;
    add_memory_counters(state, before, peak, after, false);
    state.counters["peak_over_world"] = before > 0 ? peak / before : 0.0;
    hooks.print("into the open game");
}
BENCHMARK(BM_LoadTemplateIntoOpenGame)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
