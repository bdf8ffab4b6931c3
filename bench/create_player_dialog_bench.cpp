// "Create Fictional Player(s)" making 1,000 players at once (the most it allows) for the
// top league of a world made as a new game makes it (the preset major-league structure),
// with the shipped skin on a 1280 x 1024 screen: each player generated, named in the
// report, added to the game and scouted. Target: under 2 s.
#include <benchmark/benchmark.h>

#include <string>

#include "app/framework/local_user.h"
#include "bench/bench_new_world.h"
#include "bench/bench_shipped_skin.h"
#include "dialogs/league/create_player_dialog.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/window.h"
#include "tests/common/recording_hooks.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace
{
void BM_ThousandFictionalPlayersCreated(benchmark::State& state)
{
    open_headless_screen(1280, 1024);
    SHIPPED_SKIN skin;
    skin.load(false);
    RECORDING_HOOKS boxes;
    bench_new_world::prepare_folders("kwel_create_player_bench");
    seed_random_generator(bench_new_world::world_seed());
    std::string error;
    if (!new_world_runner::create_world({new_world_runner::major_league_structure().front()}, &error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    auto* human = new HUMAN_MANAGER();
    db->add_human_manager(human);
    human->set_commissioner_mode(true);
    db->current_manager = human;
    const auto* top = static_cast<const LEAGUE*>(db->world->leagues.items[0]);
    local_user.current_league_id = top->league_id;
    const int32_t before = db->players.count;
    for (auto _ : state)
    {
        state.PauseTiming();
        CREATE_PLAYER_DIALOG dialog;
        dialog.player_count = CREATE_PLAYER_DIALOG::MAX_PLAYERS;
        std::string report;
        state.ResumeTiming();
        dialog.create_players(&report);
        benchmark::DoNotOptimize(report.size());
    }
    state.counters["players_made"] = db->players.count - before;
    reset_databases();
}
BENCHMARK(BM_ThousandFictionalPlayersCreated)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
