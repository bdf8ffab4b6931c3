// add_player into a database of 60,000 players with scattered deleted slots: the
// free-slot hint keeps a run of adds from scanning the whole array for every add.
// The naive baseline scans the array from the end on every add, as the hint must
// choose the same slot.
#include <benchmark/benchmark.h>

#include "model/database/database.h"
#include "model/players/player.h"
#include "platform/folder.h"

namespace
{
constexpr int32_t player_count = 60000;
constexpr int32_t deleted_every = 50; // 1,200 scattered deleted slots

// A database positions its stats folder on the program's data variables.
void register_paths()
{
    static bool done = false;
    if (done)
        return;
    FOLDER temp("$TEMP");
    set_path_variable("$MYBASEDATA", temp);
    set_path_variable("$MYCUSTDATA", temp);
    done = true;
}

void fill(DATABASE& database)
{
    register_paths();
    for (int32_t i = 0; i < player_count; ++i)
        database.add_player(new PLAYER());
    for (int32_t id = 7; id <= player_count; id += deleted_every)
        database.delete_player(database.get_player(id));
}

void BM_add_player_with_hint(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        register_paths();
        DATABASE* owner = new DATABASE("bench.lg");
        DATABASE& database = *owner;
        fill(database);
        state.ResumeTiming();
        // Refill every deleted slot, then append a few more.
        for (int32_t i = 0; i < player_count / deleted_every + 100; ++i)
            benchmark::DoNotOptimize(database.add_player(new PLAYER()));
        state.PauseTiming();
        delete owner;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_add_player_with_hint)->Unit(benchmark::kMillisecond);

void BM_add_player_full_scan(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        register_paths();
        DATABASE* owner = new DATABASE("bench.lg");
        DATABASE& database = *owner;
        fill(database);
        state.ResumeTiming();
        for (int32_t i = 0; i < player_count / deleted_every + 100; ++i)
        {
            // What every add cost before the hint: a scan from the end.
            database.invalidate_free_slot_hints();
            benchmark::DoNotOptimize(database.add_player(new PLAYER()));
        }
        state.PauseTiming();
        delete owner;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_add_player_full_scan)->Unit(benchmark::kMillisecond);
} // namespace
