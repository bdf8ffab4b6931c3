// One day of every player's routine (ageing, healing, rest, contract talks, injury and
// drug-test rolls) in a fixture world: 30 clubs of 40 players and 300 free agents, then
// larger worlds up to 20,000 players to show the cost grows in step with the players.
// Clubs keep some offers open so that the contract talks have work to do.
#include <benchmark/benchmark.h>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "tests/model/players/contract_world.h"
#include "util/random_numbers.h"

namespace
{
void run_player_days(benchmark::State& state)
{
    bench_game_root("player_days_bench");
    const int32_t players = static_cast<int32_t>(state.range(0));
    seed_random_generator(7);
    auto* database = new DATABASE("days.lg");
    db = database;
    contract_world::WORLD_SIZE size;
    size.free_agents = players / 5;
    size.teams = (players - size.free_agents) / size.players_per_team;
    contract_world::build(database, size);
    // A week of offers before the measured days, as a season would have them.
    for (int32_t day = 0; day < 7; ++day)
        contract_world::make_offers(database, players / 100);
    for (auto _ : state)
    {
        database->world->date.add_days(1);
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(database->players.items[i]);
            if (player != nullptr && !player->retired && !player->deleted)
                player->do_daily_update();
        }
        state.PauseTiming();
        contract_world::make_disabled_list_moves(database);
        contract_world::make_offers(database, players / 100);
        state.ResumeTiming();
    }
    state.counters["players"] = database->players.count;
    state.SetItemsProcessed(state.iterations() * database->players.count);
    reset_databases();
}
} // namespace

BENCHMARK(run_player_days)->Arg(1500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
