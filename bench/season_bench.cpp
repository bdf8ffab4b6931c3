// A season as the user plays it, headless: a 30-team league of generated players with a
// generated 162-game schedule (2,430 games) simulated day by day through the day step,
// with every daily routine there is (the clubs' computer managers, the players' daily
// pass and development, injuries, transactions) and no automatic saves. The target is
// under 5 seconds on one core (optimised build) and under 500 MB at peak; the counters
// split the time between the games and the day's routines. The same season with every
// game's replay recorded reports its time and the replays' bytes beside it. Also: the cost of a day
// without games for 30 and 250 clubs, and a schedule generated into about 30,000 games.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "bench/bench_game_root.h"
#include "season/engine/schedule_generator2.h"
#include "season/engine/world_day_step.h"
#include "text/text_engine.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
using clock_type = std::chrono::steady_clock;

// The peak resident memory of the process so far, in MB.
double peak_memory_mb()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return 0.0;
    char line[256];
    double kb = 0.0;
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::atof(line + 6);
    std::fclose(status);
    return kb / 1024.0;
}

// A major league of the given number of organisations (no affiliates), one division
// per sub-league, in spring training before Opening Day. The sub-leagues get even
// numbers of clubs (16 and 14 of 30, as in 2005), so that nobody sits out a round.
std::unique_ptr<DATABASE> make_league(int32_t organizations)
{
    bench_game_root("season_bench");
    auto database = std::make_unique<DATABASE>("season.lg");
    db = database.get();
    seed_random_generator(2005);
    gm_world::WORLD_SHAPE shape;
    shape.organizations = organizations;
    shape.affiliates = 0;
    shape.free_agents = organizations * 5;
    gm_world::build(database.get(), shape);
    LEAGUE* league = database->get_league(1);
    int32_t first = organizations / 2 + 1;
    first += first % 2;
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t); team != nullptr)
            team->sub_league_id = t <= first ? 0 : 1;
    gm_world::add_one_division_per_sub_league(database.get(), league);
    database->world->auto_save = 0;
    return database;
}

int32_t open_games(const DATABASE& database)
{
    int32_t open = 0;
    const PTRARRAY& games = database.world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            game != nullptr && !game->deleted && !game->played)
            ++open;
    return open;
}

// The real routines, with the time spent playing games kept apart.
class TIMED_ROUTINES final : public DAY_STEP_ROUTINES
{
  public:
    double game_seconds = 0.0;
    void play_todays_games(WORLD& world, bool show_progress) override
    {
        const auto start = clock_type::now();
        DAY_STEP_ROUTINES::play_todays_games(world, show_progress);
        game_seconds += std::chrono::duration<double>(clock_type::now() - start).count();
    }
};

// The play-by-play's texts, as the program loads them, for games that record replays.
void load_shipped_texts()
{
    if (g_text_engine != nullptr)
        return;
    load_shipped_text_engine();
    FOLDER scratch;
    scratch.set_from_absolute_path((bench_game_root("season_bench") + "/data").c_str());
    set_path_variable("$MYCUSTDATA", scratch);
}

uintmax_t folder_bytes(const std::string& path)
{
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    return bytes;
}

// Arg 1: every game records its replay (replays_from 0), each told and written to the
// replays folder, as a user who keeps all replays has it; Arg 0: games nobody sees.
void BM_RegularSeason(benchmark::State& state)
{
    const bool replays = state.range(0) != 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto database = make_league(30);
        const std::string replays_path = bench_game_root("season_bench") + "/replays";
        std::filesystem::remove_all(replays_path);
        std::filesystem::create_directories(replays_path);
        FOLDER replays_folder;
        replays_folder.set_from_absolute_path(replays_path.c_str());
        // The program always has its texts: the day's news draws from them either way.
        load_shipped_texts();
        if (replays)
        {
            database->replays_folder = &replays_folder;
            database->world->replays_from = 0;
        }
        SCHEDULE_GENERATOR2 generator(1, 162, database->get_league(1)->start_date, 3, true, false, 0);
        generator.generate_schedule();
        const int32_t games = open_games(*database);
        TIMED_ROUTINES routines;
        install_day_step_routines(&routines);
        state.ResumeTiming();

        const auto start = clock_type::now();
        int32_t days = 0;
        while (open_games(*database) > 0 && days < 400)
        {
            database->world->simulate_day(false);
            ++days;
        }
        const double seconds = std::chrono::duration<double>(clock_type::now() - start).count();

        state.PauseTiming();
        install_day_step_routines(nullptr);
        state.counters["games"] = games;
        state.counters["days"] = days;
        state.counters["season_s"] = seconds;
        state.counters["games_s"] = routines.game_seconds;
        state.counters["routines_s"] = seconds - routines.game_seconds;
        state.counters["peak_MB"] = peak_memory_mb();
        state.counters["replays_MB"] = static_cast<double>(folder_bytes(replays_path)) / (1024.0 * 1024.0);
        // Some 440 MB that nothing reads again.
        std::filesystem::remove_all(replays_path);
        database->replays_folder = nullptr;
        db = nullptr;
        database.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegularSeason)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

// A day without games: every routine of the day step over the league's clubs.
void BM_DayWithoutGames(benchmark::State& state)
{
    auto database = make_league(static_cast<int32_t>(state.range(0)));
    for (auto _ : state)
        database->world->simulate_day(false);
    db = nullptr;
}
BENCHMARK(BM_DayWithoutGames)->Arg(30)->Arg(250)->Unit(benchmark::kMillisecond);

// About 30,000 games: 370 clubs of 162 games.
void BM_GenerateLargeSchedule(benchmark::State& state)
{
    auto database = make_league(370);
    for (auto _ : state)
    {
        SCHEDULE_GENERATOR2 generator(1, 162, database->get_league(1)->start_date, 3, true, false, 0);
        generator.generate_schedule();
        state.counters["games"] = open_games(*database);
    }
    db = nullptr;
}
BENCHMARK(BM_GenerateLargeSchedule)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
