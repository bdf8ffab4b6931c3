// A whole year of the major-league structure (17 preset leagues, 214 clubs), made as
// new_world_season_bench makes it: from the inaugural draft's end through the regular
// season, the playoffs, the off-season and its drafts, 1 January and spring training to
// the next opening day of the top league, with the game saved monthly. Reports, in
// wall-clock and in processor seconds, the time spent in games, in each of the daily
// routines, in the off-season's work (its events, the drafts and 1 January's pass) and
// in each save, the same for the regular season alone, the top league's season leaders
// recorded once more for their own time, and the process's peak memory.
// KWEL_BENCH_SEED draws the world from another seed than 2008; KWEL_BENCH_DAYS stops
// after that many days; KWEL_BENCH_DIGEST prints the saved game's digest at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_day_timing.h"
#include "bench/bench_major_world.h"
#include "bench/bench_new_world.h"
#include "bench/bench_saved_digest.h"
#include "model/teams/team_judged_values.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "season/engine/world_day_step.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace
{
using namespace bench_day_timing;
constexpr uint8_t STATE_OFFSEASON = 4;
constexpr uint8_t SAVE_MONTHLY = 2;

int32_t day_limit()
{
    const char* days = std::getenv("KWEL_BENCH_DAYS");
    return days != nullptr ? std::atoi(days) : 500;
}

void BM_full_year(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        std::string saved;
        std::string error;
        if (!bench_new_world::make_major_league_world("kwel_full_year_bench", &saved, &error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        db->world->auto_save = SAVE_MONTHLY;
        TIMED_ROUTINES timed;
        install_day_step_routines(&timed);
        const JUDGED_VALUE_COUNTS judged_before = get_judged_value_counts();
        const SEASON_PERFORMANCE_COUNTS performances_before = get_season_performance_counts();
        state.ResumeTiming();

        const STAMP start = stamp();
        LEAGUE* top = db->get_league(1);
        uint8_t state_before = top->league_state;
        bool left_opening = false;
        SPAN leaders, regular_season;
        SHARES season_start{}, season_end{};
        const int32_t limit = day_limit();
        int32_t days = 0;
        for (; days < limit; ++days)
        {
            const STAMP day_start = stamp();
            if (!db->world->simulate_day(false))
            {
                install_day_step_routines(nullptr);
                state.SkipWithError("a day did not end");
                return;
            }
            top = db->get_league(1);
            if (state_before == STATE_REGULAR_SEASON)
                regular_season.add(day_start, stamp());
            if (top->league_state != state_before)
            {
                if (top->league_state == STATE_REGULAR_SEASON && !left_opening)
                    season_start = timed.shares;
                if (state_before == STATE_REGULAR_SEASON)
                    season_end = timed.shares;
                if (top->league_state == STATE_PLAYOFFS)
                {
                    // The leaders of the season once more, for their own time.
                    const STAMP leaders_start = stamp();
                    top->record_season_leaders();
                    leaders.add(leaders_start, stamp());
                }
                if (top->league_state == STATE_OFFSEASON)
                    left_opening = true;
                if (top->league_state == STATE_REGULAR_SEASON && left_opening)
                    break;
                state_before = top->league_state;
            }
        }
        SPAN whole;
        whole.add(start, stamp());
        if (state_before == STATE_REGULAR_SEASON)
            season_end = timed.shares; // stopped within the season
        install_day_step_routines(nullptr);
        state.PauseTiming();
        // The leaders' extra pass is no part of the year's own work.
        whole.wall -= leaders.wall;
        whole.cpu -= leaders.cpu;
        state.counters["year_s"] = whole.wall;
        state.counters["year_cpu_s"] = whole.cpu;
        state.counters["days"] = days;
        state.counters["regular_season_s"] = regular_season.wall;
        state.counters["regular_season_cpu_s"] = regular_season.cpu;
        add_counters(state, timed);
        state.counters["leaders_30_clubs_ms"] = 1000.0 * leaders.wall;
        state.counters["free_agents_listed"] =
            timed.signing_passes > 0 ? static_cast<double>(timed.free_agents_listed) / timed.signing_passes
                                     : 0.0;
        std::printf("\n");
        print_breakdown("regular season", since(season_end, season_start), regular_season, nullptr);
        print_breakdown("whole year", timed.shares, whole, &timed.saves);
        // The judgements asked for in the year, fresh and kept: a count that does not
        // move with the machine's load.
        const JUDGED_VALUE_COUNTS judged = get_judged_value_counts();
        std::printf("  player judgements: %lld made, %lld reused\n",
                    static_cast<long long>(judged.judged - judged_before.judged),
                    static_cast<long long>(judged.reused - judged_before.reused));
        const SEASON_PERFORMANCE_COUNTS performances = get_season_performance_counts();
        std::printf("  season performances: %lld worked out, %lld kept\n",
                    static_cast<long long>(performances.worked_out - performances_before.worked_out),
                    static_cast<long long>(performances.reused - performances_before.reused));
        state.counters["judgements_made"] = static_cast<double>(judged.judged - judged_before.judged);
        state.counters["judgements_reused"] = static_cast<double>(judged.reused - judged_before.reused);
        std::printf("  top league's season leaders once more: %.1f ms wall, %.1f ms cpu\n",
                    1000.0 * leaders.wall, 1000.0 * leaders.cpu);
        if (std::getenv("KWEL_BENCH_DIGEST") != nullptr)
            bench_saved_digest::print_saved_digest(saved, "year digest");
        reset_databases();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_full_year)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
