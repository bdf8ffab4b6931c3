// Building a game: the record with every active player's per-game state, then both
// sides' starting pitchers and lineups, for two 26-man teams without a box score. At
// 3,000 games a second on one core a whole game has about 330 microseconds; building it
// should take under 30 of them.
//
// The parts are timed on their own too, to show where the time goes: the players'
// per-game state (season home runs, fatigue, fielding ratings), and the starters and
// lineups.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "sim/engine/game.h"
#include "tests/sim/engine/game_fixture_league.h"
#include "util/random_numbers.h"

namespace game_setup_bench
{
game_fixture::FIXTURE_LEAGUE& get_league()
{
    static game_fixture::FIXTURE_LEAGUE* league = nullptr;
    if (league == nullptr)
    {
        bench_game_root("game_setup_bench");
        league = new game_fixture::FIXTURE_LEAGUE();
        league->build(new DATABASE("bench.lg"));
        league->database->world->box_scores_from = 4; // nobody gets a box score
        seed_random_generator(20110615);
    }
    return *league;
}

// The prepared game of a scheduled game, as the season's background games build it.
void build_and_prepare(game_fixture::FIXTURE_LEAGUE& league)
{
    GAME game(league.scheduled, &league.options);
    league.prepare_lineups(&game);
    benchmark::DoNotOptimize(game.teams[1]->game_lineup[8].player_id);
}

void BM_GameConstructionAndLineups(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    for (auto _ : state)
        build_and_prepare(league);
}
BENCHMARK(BM_GameConstructionAndLineups)->Unit(benchmark::kMicrosecond);

void BM_GameConstructionOnly(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    for (auto _ : state)
    {
        GAME game(league.scheduled, &league.options);
        benchmark::DoNotOptimize(game.attendance);
    }
}
BENCHMARK(BM_GameConstructionOnly)->Unit(benchmark::kMicrosecond);

// The per-player work of construction on its own: 52 players.
void BM_PerGamePlayerState(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    for (auto _ : state)
    {
        for (TEAM* team : league.teams)
        {
            team->build_active_roster_player_list();
            for (int32_t i = 0; i < team->player_list.count; ++i)
            {
                PLAYER* player = static_cast<PLAYER*>(team->player_list.items[i]);
                player->game = PLAYER_GAME_BLOCK{};
                player->total_batting_stats_this_season(1, 0, 0, 1, -1);
                const PLAYER_FATIGUE fatigue = player->get_fatigue(false);
                player->game.game_pitch_limit = static_cast<int16_t>(fatigue.current);
                for (int16_t p = 1; p <= 9; ++p)
                {
                    player->game.game_fielding_rating[p - 1] = player->get_fielding_rating_at(p, true);
                    player->game.game_fielding_rating_unscaled[p - 1] = player->get_fielding_rating_at(p, false);
                }
            }
        }
        benchmark::DoNotOptimize(league.teams[0]->player_list.count);
    }
}
BENCHMARK(BM_PerGamePlayerState)->Unit(benchmark::kMicrosecond);
} // namespace game_setup_bench
