// One computer general manager day over 30 organisations of five affiliates each
// (180 clubs of generated players, full 25-man minor league rosters, 600 free agents):
// the run-out designations, every club's run, the waiver claims and each league's
// free-agent step. An ordinary in-season day should stay under 5 ms, a Monday or a
// first of the month (the rebuild days) under 40 ms. The players' own daily routine is
// measured elsewhere.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_judged_values.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
void register_paths()
{
    static bool done = false;
    if (done)
        return;
    FOLDER temp("$TEMP");
    set_path_variable("$MYBASEDATA", temp);
    set_path_variable("$MYCUSTDATA", temp);
    set_path_variable("$SAVEDGAMES", temp);
    done = true;
}

// The world of 2011, built in spring training; then every league is put in the given
// state and the date on the given day.
std::unique_ptr<DATABASE> make_world(uint8_t league_state, int32_t day, int32_t month)
{
    register_paths();
    auto database = std::make_unique<DATABASE>("bench.lg");
    db = database.get();
    seed_random_generator(2011);
    gm_world::WORLD_SHAPE shape;
    shape.year = 2011;
    shape.free_agents = 600;
    gm_world::build(database.get(), shape);
    for (int32_t i = 0; i < database->world->leagues.count; ++i)
        static_cast<LEAGUE*>(database->world->leagues.items[i])->league_state = league_state;
    database->world->date.set_date_and_time(day, month, 2011, 12, 0, 0);
    // One day to settle the rosters into the state before measuring.
    gm_world::run_gm_day(database.get());
    return database;
}

// Each measured day starts the way a new day does: the day's transaction texts empty
// (left to grow, they would make every appended line slower than the one before).
void start_day(DATABASE* database)
{
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t))
        {
            team->day_transactions_text.clear();
            team->day_all_transactions_text.clear();
            team->day_league_transactions_text.clear();
            team->day_league_all_transactions_text.clear();
        }
}

void run_days(benchmark::State& state, uint8_t league_state, int32_t day, int32_t month,
              void (*step)(DATABASE*) = gm_world::run_gm_day)
{
    std::unique_ptr<DATABASE> database = make_world(league_state, day, month);
    const JUDGED_VALUE_COUNTS before = get_judged_value_counts();
    for (auto _ : state)
    {
        start_day(database.get());
        step(database.get());
    }
    const JUDGED_VALUE_COUNTS after = get_judged_value_counts();
    const double days = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["judged"] = static_cast<double>(after.judged - before.judged) / days;
    state.counters["reused"] = static_cast<double>(after.reused - before.reused) / days;
    state.counters["clubs"] = database->teams.count;
    db = nullptr;
}

// Wednesday 3 August 2011: light runs only.
void BM_gm_day_in_season(benchmark::State& state) { run_days(state, 2, 3, 8); }
// Monday 8 August 2011: lineups, depth charts and staffs are rebuilt.
void BM_gm_day_monday(benchmark::State& state) { run_days(state, 2, 8, 8); }
// Monday 1 August 2011: also every active roster and the hand-over to the affiliates.
void BM_gm_day_first_of_month(benchmark::State& state) { run_days(state, 2, 1, 8); }
// Wednesday 16 November 2011, every league in its offseason: the clubs also bid.
void BM_gm_day_offseason(benchmark::State& state) { run_days(state, 4, 16, 11); }

// The parts of the ordinary day and of the Monday: the clubs' runs, the waiver claims,
// the leagues' free-agent steps.
void BM_gm_runs_in_season(benchmark::State& state) { run_days(state, 2, 3, 8, gm_world::run_managers); }
void BM_gm_runs_monday(benchmark::State& state) { run_days(state, 2, 8, 8, gm_world::run_managers); }
void BM_gm_runs_first_of_month(benchmark::State& state) { run_days(state, 2, 1, 8, gm_world::run_managers); }
void BM_gm_waiver_claims_in_season(benchmark::State& state)
{
    run_days(state, 2, 3, 8, gm_world::claim_waived_players);
}
void BM_gm_free_agents_in_season(benchmark::State& state)
{
    run_days(state, 2, 3, 8, [](DATABASE* database) { gm_world::sign_free_agents(database); });
}

BENCHMARK(BM_gm_day_in_season)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gm_day_monday)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gm_day_first_of_month)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gm_day_offseason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gm_runs_in_season)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gm_runs_monday)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gm_runs_first_of_month)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gm_waiver_claims_in_season)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gm_free_agents_in_season)->Unit(benchmark::kMillisecond);
} // namespace
