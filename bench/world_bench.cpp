// Writes and reads world.dat of a world with 30 leagues, each with 30 seasons of league
// history, through a real data file. Opening and saving a game run this path first,
// before any other file, so it must stay well below a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"

namespace world_bench
{
constexpr int32_t league_count = 30;
constexpr int32_t history_seasons = 30;

std::string bench_path(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("kwel_bench_") + std::to_string(getpid()) + name))
        .string();
}

// The reader makes sure $MYCUSTDATA/logos exists: point it at a scratch folder.
void register_scratch_custom_folder()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    std::string path = bench_path("_custom");
    std::filesystem::create_directories(path);
    FOLDER folder;
    folder.set_from_absolute_path(path.c_str());
    set_path_variable("$MYCUSTDATA", folder);
}

std::unique_ptr<WORLD> make_world()
{
    auto world = std::make_unique<WORLD>();
    world->date.set_date(1, 4, 2020);
    for (int32_t n = 1; n <= 20; ++n)
    {
        auto* nation = new NATION();
        nation->nation_id = n;
        nation->name = "Nation";
        nation->abbreviation = "NAT";
        world->nations.add(nation);
    }
    for (int32_t l = 0; l < league_count; ++l)
    {
        auto* league = new LEAGUE();
        league->league_id = 100 + l;
        league->name = "Benchmark League";
        for (int32_t season = 0; season < history_seasons; ++season)
        {
            auto* entry = new LEAGUE_HISTORY(league->league_id);
            entry->year = 1990 + season;
            league->history.add(entry);
        }
        world->leagues.add(league);
    }
    return world;
}

DATA_FILE* open_data_file_at(const std::string& path, int32_t mode)
{
    FILE* stream = std::fopen(path.c_str(), get_data_file_stdio_mode(mode));
    if (!stream)
        return nullptr;
    DATA_FILE* file = new DATA_FILE(-1);
    if (!file->open_stream(stream, mode, DATA_FILE_MARKER, false))
    {
        delete file;
        return nullptr;
    }
    return file;
}

bool write_world_file(WORLD& world, const std::string& path)
{
    DATA_FILE* file = open_data_file_at(path, 1);
    if (!file)
        return false;
    bool ok = world.put_to_data_device(file);
    return close_data_file(file) && ok;
}

void BM_WorldWrite(benchmark::State& state)
{
    auto world = make_world();
    std::string path = bench_path("_world.dat");
    for (auto _ : state)
        if (!write_world_file(*world, path))
            state.SkipWithError("world.dat could not be written");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::remove(path.c_str());
}
BENCHMARK(BM_WorldWrite)->Unit(benchmark::kMillisecond);

void BM_WorldRead(benchmark::State& state)
{
    register_scratch_custom_folder();
    auto world = make_world();
    std::string path = bench_path("_world_read.dat");
    if (!write_world_file(*world, path))
    {
        state.SkipWithError("world.dat could not be written");
        return;
    }
    for (auto _ : state)
    {
        DATA_FILE* file = open_data_file_at(path, 0);
        WORLD loaded;
        bool ok = file != nullptr && loaded.get_from_data_device(file);
        if (file)
            close_data_file(file);
        if (!ok || loaded.leagues.count != league_count)
            state.SkipWithError("world.dat could not be read");
        benchmark::DoNotOptimize(loaded.leagues.count);
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_WorldRead)->Unit(benchmark::kMillisecond);
} // namespace world_bench
