// Building one scout's reports on 20,000 players, as a scouting pass over a large world
// does. Each build computes the player's values once; grades come from the league's
// value entries, sorted once when the scale is rebuilt and not again per report.
#include <benchmark/benchmark.h>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/database/league_value.h"
#include "model/people/coach.h"
#include "model/people/scouting_report.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "tests/model/players/contract_world.h"
#include "util/random_numbers.h"

namespace
{
void build_reports(benchmark::State& state)
{
    bench_game_root("scouting_report_build_bench");
    const int32_t players = static_cast<int32_t>(state.range(0));
    seed_random_generator(11);
    auto* database = new DATABASE("reports.lg");
    db = database;
    contract_world::WORLD_SIZE size;
    size.free_agents = players / 5;
    size.teams = (players - size.free_agents) / size.players_per_team;
    LEAGUE* league = contract_world::build(database, size);
    // The league's value scale: a few thousand entries per position code.
    for (int32_t i = 0; i < 20000; ++i)
    {
        auto* entry = new LEAGUE_VALUE();
        entry->code = static_cast<uint8_t>(i % LEAGUE_POSITION_CODES);
        entry->value = 300 + get_random_number(1800);
        league->league_values.add(entry);
    }
    league->forget_value_samples();
    auto* scout = new COACH();
    database->add_coach(scout);
    TEAM* team = database->get_team(1);
    team->head_scout = scout->id;
    scout->assign_to_team(team->team_id, 0, league->league_id);
    SCOUTING_REPORT report;
    for (auto _ : state)
    {
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(database->players.items[i]);
            report.build(player->id, scout->id, false);
            benchmark::DoNotOptimize(report.ability_grade);
        }
    }
    state.SetItemsProcessed(state.iterations() * database->players.count);
    reset_databases();
}
} // namespace

BENCHMARK(build_reports)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
