// The historical import on a folder of the databank's size: the sample generator's large
// mode (150 seasons of 30 clubs, about 100,000 batting, 45,000 pitching and 100,000
// fielding rows and 20,000 people), written once per run into a temporary folder. The
// stages: packing the folder (convert_db), loading the packed file, and the league import
// of 1950 without its complete history and of 2005 with it, from the packed file and
// from the CSV files. Each reports the process's peak memory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_historical_folder.h"
#include "bench/bench_new_world.h"
#include "data_io/creation/blank_game.h"
#include "data_io/history/historical_database_file.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;

using bench_historical_folder::peak_megabytes;
const bench_historical_folder::FOLDERS& folders()
{
    return bench_historical_folder::folders("historical_import_bench");
}

void BM_ConvertDb(benchmark::State& state)
{
    const bench_historical_folder::FOLDERS& f = folders();
    int32_t count = 0;
    for (auto _ : state)
    {
        std::string error;
        if (!convert_db(f.packed, &error, &count))
            state.SkipWithError(error.c_str());
    }
    state.counters["records"] = count;
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_ConvertDb)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadPackedFile(benchmark::State& state)
{
    const bench_historical_folder::FOLDERS& f = folders();
    size_t records = 0;
    for (auto _ : state)
    {
        HISTORICAL_DATABASE_FILE file;
        if (!file.load(f.packed))
            state.SkipWithError(file.get_error().c_str());
        records = file.records.size();
    }
    state.counters["records"] = static_cast<double>(records);
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_LoadPackedFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// args: year, complete history, packed file
void BM_ImportLeague(benchmark::State& state)
{
    const bench_historical_folder::FOLDERS& f = folders();
    RECORDING_HOOKS boxes;
    APP_HOOKS* before = install_app_hooks(&boxes);
    const int32_t year = static_cast<int32_t>(state.range(0));
    const std::string& from = state.range(2) != 0 ? f.packed : f.csv;
    int32_t players = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        reset_databases();
        seed_random_generator(1);
        create_blank_game();
        db_new->historical_import_options.source_folder.set_from_absolute_path(from.c_str());
        db_new->historical_import_options.start_year = year;
        db_new->historical_import_options.complete_history = state.range(1) != 0 ? 1 : 0;
        const int32_t before_players = db_new->players.count;
        state.ResumeTiming();
        std::string error;
        if (run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, &error) == 0)
            state.SkipWithError(error.c_str());
        players = db_new->players.count - before_players;
    }
    reset_databases();
    install_app_hooks(before);
    state.counters["players"] = players;
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_ImportLeague)
    ->ArgNames({"year", "history", "packed"})
    ->Args({1950, 0, 1})
    ->Args({1950, 0, 0})
    ->Args({2005, 1, 1})
    ->Args({2005, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
} // namespace
