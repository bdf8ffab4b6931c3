// The yearly passes over every player at the turn of the year, in a fixture world of
// 30,000 players (a fifth of them free agents) with 200 nations whose pools of hidden
// players hold 60 ids each, a third of them players of the clubs: the association's
// 1 January pass (which ends with the retirements of every league) and the all-league
// retirements alone.
#include <benchmark/benchmark.h>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "tests/model/players/contract_world.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t PLAYERS = 30000;
constexpr int32_t NATIONS = 200;
constexpr int32_t POOL_SIZE = 60;

DATABASE* make_world()
{
    bench_game_root("year_turn_bench");
    seed_random_generator(51);
    auto* database = new DATABASE("year.lg");
    db = database;
    contract_world::WORLD_SIZE size;
    size.free_agents = PLAYERS / 5;
    size.teams = (PLAYERS - size.free_agents) / size.players_per_team;
    contract_world::build(database, size);
    for (int32_t n = 0; n < NATIONS; ++n)
    {
        auto* nation = new NATION();
        nation->nation_id = 1000 + n;
        for (int32_t i = 0; i < POOL_SIZE; ++i)
            nation->add_player_id(i % 3 == 0 ? 1 + (n * POOL_SIZE + i) % PLAYERS : 100000 + n * POOL_SIZE + i);
        database->world->nations.add(nation);
    }
    return database;
}

void BM_scout_all_players(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        DATABASE* database = make_world();
        state.ResumeTiming();
        database->world->scout_all_players();
        state.PauseTiming();
        state.counters["players"] = database->active_players.count;
        reset_databases();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_scout_all_players)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_process_retirements_all_leagues(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        DATABASE* database = make_world();
        state.ResumeTiming();
        database->world->process_retirements(0);
        state.PauseTiming();
        state.counters["players"] = database->players.count;
        reset_databases();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_process_retirements_all_leagues)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
