// The live game page's tabs built and painted on a headless 1280 x 1024 screen. The world
// is 30 organisations of generated players with full 40-man rosters and a generated
// 162-game schedule (gm_world, no affiliates); the user runs the visitors of the first
// game of the season's first date.
// - BM_PreGameOptionsTab, BM_PreGameLineupTab: the tabs before the first pitch.
// - BM_BroadcastTab: the 3rd inning with the bases loaded: the batter, three runners and
//   nine fielders on their cards, photos on.
// - BM_BoxScoreTab: the box scores of the game played to its end.
// - BM_UpdateScoreboard: the scoreboard box brought up to date after a pitch.
// - BM_TabClick: a tab clicked, the game handed to the next page, that page painted.
// - BM_ThousandHandOvers: 1,000 tab clicks; the counter is the resident memory they add.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "app/framework/app_globals.h"
#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_live_game_world.h"
#include "bench/bench_report_templates.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_button.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"
#include "reports/games/report_box_score_hooks.h"
#include "season/engine/schedule_generator2.h"
#include "sim/engine/game.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
double resident_mb()
{
    double mb = 0.0;
    if (FILE* status = std::fopen("/proc/self/status", "r"))
    {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr)
            if (std::strncmp(line, "VmRSS:", 6) == 0)
                mb = std::atof(line + 6) / 1024.0;
        std::fclose(status);
    }
    return mb;
}

using BENCH_GAME_PAGE = BENCH_LIVE_GAME_PAGE;

BENCH_GAME_PAGE& bench()
{
    static BENCH_GAME_PAGE* instance = new BENCH_GAME_PAGE("live_game_page_bench");
    return *instance;
}

void rebuild_tab(benchmark::State& state, int32_t tab)
{
    BENCH_GAME_PAGE& b = bench();
    b.open();
    b.click_tab(tab);
    for (auto _ : state)
        b.rebuild();
    b.cancel();
}

void BM_PreGameOptionsTab(benchmark::State& state)
{
    rebuild_tab(state, GAME_TAB_OPTIONS);
}
BENCHMARK(BM_PreGameOptionsTab)->Unit(benchmark::kMillisecond);

void BM_PreGameLineupTab(benchmark::State& state)
{
    rebuild_tab(state, GAME_TAB_AWAY_LINEUP);
}
BENCHMARK(BM_PreGameLineupTab)->Unit(benchmark::kMillisecond);

void BM_BroadcastTab(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    GAME_PAGE* p = b.open();
    GAME* game = p->game;
    game->start_game();
    for (int32_t side = 0; side < 2; ++side)
        game->manual_batting[side] = game->manual_pitching[side] = 0;
    b.scheduled->innings = 3;
    // The bases loaded with three of the batting side's fielders.
    const TEAM* batting = game->teams[game->batting_side];
    int32_t base = 0;
    for (int32_t position = 2; position <= 9 && base < 3; ++position)
        if (PLAYER* runner = batting->game_position_player[position]; runner != nullptr && runner != game->current_batter)
            game->runner_on[base++] = runner;
    p = b.click_tab(GAME_TAB_BROADCAST);
    for (auto _ : state)
        b.rebuild();
    int32_t cards = 0;
    for (WM_SCRIPT* card : b.page()->player_cards)
        cards += card != nullptr ? 1 : 0;
    state.counters["cards"] = cards;
    for (PLAYER*& runner : game->runner_on)
        runner = nullptr;
    b.cancel();
}
BENCHMARK(BM_BroadcastTab)->Unit(benchmark::kMillisecond);

void BM_BoxScoreTab(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    GAME_PAGE* p = b.open();
    p->handle(p->start_button, GAME_START, 0);
    b.screen.manager->show_area(3);
    for (int64_t frames = 0; b.page() != nullptr && b.page()->mode != GAME_TAB_BOX_SCORES && frames < 1000000; ++frames)
    {
        GAME_PAGE* shown = b.page();
        if (shown->is_decision_awaited())
            push_typed_char('1');
        if (shown->waiting)
            set_last_key('x');
        b.screen.manager->run_frame(false);
        advance_milliseconds_clock(1);
    }
    if (b.page() == nullptr || b.page()->mode != GAME_TAB_BOX_SCORES)
    {
        state.SkipWithError("the game did not reach its box scores");
        return;
    }
    for (auto _ : state)
        b.rebuild();
    state.counters["innings"] = b.scheduled->innings;
    GAME_PAGE* shown = b.page();
    if (shown != nullptr && shown->game != nullptr)
        shown->handle(shown->leave_button, GAME_LEAVE, 0);
    b.screen.manager->show_area(3);
}
BENCHMARK(BM_BoxScoreTab)->Unit(benchmark::kMillisecond);

void BM_UpdateScoreboard(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    GAME_PAGE* p = b.open();
    p->game->start_game();
    p = b.click_tab(GAME_TAB_BROADCAST);
    for (auto _ : state)
        p->update_scoreboard();
    b.cancel();
}
BENCHMARK(BM_UpdateScoreboard)->Unit(benchmark::kMicrosecond);

void BM_TabClick(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    b.open();
    int32_t k = 0;
    for (auto _ : state)
        b.click_tab(++k % 2 == 0 ? GAME_TAB_OPTIONS : GAME_TAB_TEAM_STATS);
    b.cancel();
}
BENCHMARK(BM_TabClick)->Unit(benchmark::kMillisecond);

void BM_ThousandHandOvers(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    b.open();
    // A first round so that caches and pools are in place before the count.
    for (int32_t k = 0; k < 50; ++k)
        b.click_tab(k % 2 == 0 ? GAME_TAB_OPTIONS : GAME_TAB_TEAM_STATS);
    const double before = resident_mb();
    for (auto _ : state)
        for (int32_t k = 0; k < 1000; ++k)
            b.click_tab(k % 2 == 0 ? GAME_TAB_OPTIONS : GAME_TAB_TEAM_STATS);
    state.counters["added_MB"] = resident_mb() - before;
    b.cancel();
}
BENCHMARK(BM_ThousandHandOvers)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace

