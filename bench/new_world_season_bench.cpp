// A new world of the whole major-league structure (17 preset leagues, 214 clubs) made
// headless in the new game's order from the shipped text databases: its creation up to
// the inaugural draft's end, and its whole regular season played day by day with a save
// at mid-season that must reopen into the same bytes. Reports the season's seconds and
// the process's peak memory, and prints the top league's season line per team-game
// beside the real line of its start year, and the season's breakdown, in wall-clock and in
// processor seconds, into games, each daily routine and the monthly work. The era files
// are read as the running program reads them. KWEL_BENCH_SEED draws the world from
// another seed than 2008; KWEL_BENCH_SEASON_DIGEST prints the season end's digest.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_day_timing.h"
#include "bench/bench_major_world.h"
#include "bench/bench_new_world.h"
#include "bench/bench_saved_digest.h"
#include "data_io/history/era_file_hooks.h"
#include "model/trades/draft.h"
#include "platform/folder.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "tests/data_io/creation/season_line.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;
using bench_day_timing::peak_megabytes;

// The top league's line of the season played beside its start year's real line.
void print_top_league_line(const char* when)
{
    const int32_t year = db->world->start_year;
    const season_line::SEASON_LINE real =
        season_line::read_real_line(bench_new_world::data_folder() + "/era_stats.txt", year);
    double spread = 0;
    const season_line::SEASON_LINE m = season_line::measure_league(1, &spread);
    std::printf("top league %d, %s, per team-game (real): R %.2f (%.2f) AVG %.3f (%.3f) OBP %.3f (%.3f) SLG "
                "%.3f (%.3f) "
                "HR %.2f (%.2f) BB %.2f (%.2f) SO %.2f (%.2f) E %.2f (%.2f) win%% SD %.3f\n",
                year, when, m.runs, real.runs, m.avg, real.avg, m.obp, real.obp, m.slg, real.slg, m.home_runs,
                real.home_runs, m.walks, real.walks, m.strikeouts, real.strikeouts, m.errors, real.errors,
                spread);
    std::fflush(stdout);
}

bool draft_done()
{
    const LEAGUE* league = db->get_league(1);
    return league != nullptr && league->expansion_draft.finished != 0;
}

void BM_create_major_league_structure(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        bench_new_world::prepare_folders("kwel_new_world_bench");
        seed_random_generator(bench_new_world::world_seed());
        state.ResumeTiming();
        std::string error;
        if (!new_world_runner::create_world(new_world_runner::major_league_structure(), &error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        for (int32_t day = 0; day < 10 && !draft_done(); ++day)
            db->world->simulate_day(false);
        if (!draft_done())
            state.SkipWithError("the inaugural draft did not end");
        state.PauseTiming();
        reset_databases();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_create_major_league_structure)->Unit(benchmark::kSecond)->Iterations(1);

void BM_new_world_regular_season(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        std::string saved;
        std::string error;
        if (!bench_new_world::make_major_league_world("kwel_new_world_bench", &saved, &error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        bench_day_timing::TIMED_ROUTINES timed;
        install_day_step_routines(&timed);
        state.ResumeTiming();
        const bench_day_timing::STAMP start = bench_day_timing::stamp();
        const int32_t total = new_world_runner::unplayed_games(1);
        bool saved_once = false;
        bench_day_timing::SPAN save_span;
        int32_t days = 0;
        for (; days < 400 && new_world_runner::unplayed_games(1) > 0; ++days)
        {
            if (!db->world->simulate_day(false))
            {
                install_day_step_routines(nullptr);
                state.SkipWithError("a day did not end");
                return;
            }
            if (!saved_once && new_world_runner::unplayed_games(1) <= total / 2)
            {
                state.PauseTiming();
                print_top_league_line("half season");
                const bench_day_timing::STAMP save_start = bench_day_timing::stamp();
                const auto differing = new_world_runner::save_reopen_save(saved, &error);
                if (!error.empty() || !differing.empty())
                {
                    install_day_step_routines(nullptr);
                    state.SkipWithError(("mid-season save: " + error +
                                         (differing.empty() ? "" : " differs in " + differing.front()))
                                            .c_str());
                    return;
                }
                saved_once = true;
                save_span.add(save_start, bench_day_timing::stamp());
                state.ResumeTiming();
            }
        }
        // The season's own time, without the save, the reopening and the second save.
        bench_day_timing::SPAN season;
        season.add(start, bench_day_timing::stamp());
        install_day_step_routines(nullptr);
        season.wall -= save_span.wall;
        season.cpu -= save_span.cpu;
        state.counters["save_reopen_save_s"] = save_span.wall;
        state.counters["days"] = days;
        state.counters["season_s"] = season.wall;
        state.counters["season_cpu_s"] = season.cpu;
        bench_day_timing::add_counters(state, timed);
        state.counters["mal_games_left"] = new_world_runner::unplayed_games(1);
        state.PauseTiming();
        std::printf("\n");
        bench_day_timing::print_breakdown("regular season", timed.shares, season, &timed.saves);
        if (std::getenv("KWEL_BENCH_SEASON_DIGEST") != nullptr)
            bench_saved_digest::print_saved_digest(saved, "season digest");
        print_top_league_line("whole season");
        reset_databases();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_new_world_regular_season)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
