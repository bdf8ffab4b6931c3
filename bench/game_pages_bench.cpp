// Whole games of the fixture league that keep every page: each game writes its box
// score through the report code's hook and its scoring log, which then becomes the
// game log page. Compare with game_speed_bench, whose games write no pages.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/bench_game_root.h"
#include "bench/bench_report_templates.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/games/game_log_page.h"
#include "reports/games/report_box_score_hooks.h"
#include "sim/engine/game_driver.h"
#include "tests/sim/engine/average_players.h"
#include "util/random_numbers.h"

namespace game_pages_bench
{
// Builds the league on the first call and hands back the same one from then on. The static pointer
// is never freed, so the database and its folders stay usable for the whole process.
game_fixture::FIXTURE_LEAGUE& get_league()
{
    static game_fixture::FIXTURE_LEAGUE* league = nullptr;
    if (league == nullptr)
    {
        install_bench_report_templates(bench_game_root("game_pages_bench"));
        league = new game_fixture::FIXTURE_LEAGUE();
        league->build(new DATABASE("bench.lg"));
        // Both thresholds start from 0, where game_setup_bench uses 4 to give nobody a box score.
        league->database->world->box_scores_from = 0;
        league->database->world->game_logs_from = 0;
        league->league->rules_active_roster_limit = 26;
        league->database->game_loaded = 1;
        league->database->create_folder_tree();
        install_database_open_game_hooks();
        install_report_box_score_hooks();
        game_fixture::make_league_average(*league);
        // Seeded last, so that the games begin from the same random state whatever the set-up
        // above has drawn.
        seed_random_generator(20110615);
    }
    return *league;
}

// Takes the result off the scheduled game so that the same one can be played again. Its game_id
// stays, so each turn makes the pages of the same game.
void unplay(SCHEDULED_GAME& s)
{
    s.played = 0;
    s.runs0 = s.runs1 = s.hits0 = s.hits1 = s.errors0 = s.errors1 = 0;
    for (int32_t i = 0; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
        s.line_score0[i] = s.line_score1[i] = 0;
}

void BM_WholeGameWithPages(benchmark::State& state)
{
    game_fixture::FIXTURE_LEAGUE& league = get_league();
    int64_t games = 0;
    for (auto _ : state)
    {
        // Before the 162nd game, the 324th and so on, both sides' logs are emptied, which keeps
        // them at about a season's length however many iterations run. The clearing is inside the
        // timed loop, so its cost is spread over the games.
        if (games % 162 == 161)
            for (int32_t side = 0; side < 2; ++side)
                for (auto* list : {&league.pitchers[side], &league.hitters[side]})
                    for (PLAYER* player : *list)
                        player->clear_game_logs(0);
        unplay(*league.scheduled);
        play_scheduled_game(league.scheduled);
        benchmark::DoNotOptimize(make_game_log_file(league.scheduled->game_id));
        ++games;
    }
    // kIsRate divides the count by the elapsed time: 500 games in 2 seconds show as 250.
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeGameWithPages)->Unit(benchmark::kMicrosecond);
} // namespace game_pages_bench
