// The live game page's further tabs and the player screen over a game, built and
// painted on a headless 1280 x 1024 screen. The world is 30 organisations of generated
// players with full 40-man rosters and a generated 162-game schedule (gm_world, no
// affiliates); the user runs the visitors of the first game of the season's first date.
// - BM_WebcastTab: the webcast tab rebuilt in the 3rd inning (the first build makes the
//   game's index of the players' records by opponent; BM_WebcastFirstBuild times it).
// - BM_WebcastNewPlateAppearance: the webcast rebuilt after the next batter comes up.
// - BM_NetworkTab, BM_PreviewTab, BM_ComparisonTab: the network tab with the day's other
//   games, the options tab's lineup preview, the team statistics tab's comparison.
// - BM_PlayerView/<id>: each view of the player screen of the webcast's shortstop.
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
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/platform_clock.h"
#include "reports/games/report_box_score_hooks.h"
#include "season/engine/schedule_generator2.h"
#include "sim/engine/game.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
using BENCH_GAME_PAGE = BENCH_LIVE_GAME_PAGE;

BENCH_GAME_PAGE& bench()
{
    static BENCH_GAME_PAGE* instance = new BENCH_GAME_PAGE("live_game_views_bench");
    return *instance;
}

GAME_PAGE* started(BENCH_GAME_PAGE& b)
{
    GAME_PAGE* p = b.open();
    p->game->start_game();
    for (int32_t side = 0; side < 2; ++side)
        p->game->manual_batting[side] = p->game->manual_pitching[side] = 0;
    return p;
}

void BM_WebcastFirstBuild(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    for (auto _ : state)
    {
        state.PauseTiming();
        started(b);
        state.ResumeTiming();
        b.click_tab(GAME_TAB_WEBCAST);
        state.PauseTiming();
        b.cancel();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WebcastFirstBuild)->Unit(benchmark::kMillisecond);

void BM_WebcastTab(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    started(b);
    b.click_tab(GAME_TAB_WEBCAST);
    for (auto _ : state)
        b.rebuild();
    b.cancel();
}
BENCHMARK(BM_WebcastTab)->Unit(benchmark::kMillisecond);

void BM_WebcastNewPlateAppearance(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    GAME_PAGE* p = started(b);
    GAME* game = p->game;
    b.click_tab(GAME_TAB_WEBCAST);
    for (auto _ : state)
    {
        state.PauseTiming();
        // The next batter of the side at the plate.
        TEAM* batting = game->teams[game->batting_side];
        auto& spot = game->lineup_spot[game->batting_side];
        spot = static_cast<int16_t>((spot + 1) % 9);
        if (PLAYER* next = db->get_player(batting->game_lineup[spot].player_id))
            game->current_batter = next;
        state.ResumeTiming();
        b.rebuild();
    }
    b.cancel();
}
BENCHMARK(BM_WebcastNewPlateAppearance)->Unit(benchmark::kMillisecond);

void BM_NetworkTab(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    started(b);
    b.click_tab(GAME_TAB_NETWORK);
    for (auto _ : state)
        b.rebuild();
    const GAME_PAGE* shown = b.page();
    state.counters["other_games"] =
        shown != nullptr && shown->game != nullptr ? shown->game->other_games.games.count : 0;
    b.cancel();
}
BENCHMARK(BM_NetworkTab)->Unit(benchmark::kMillisecond);

void BM_PreviewTab(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    b.open();
    b.click_tab(GAME_TAB_OPTIONS);
    for (auto _ : state)
        b.rebuild();
    b.cancel();
}
BENCHMARK(BM_PreviewTab)->Unit(benchmark::kMillisecond);

void BM_ComparisonTab(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    b.open();
    b.click_tab(GAME_TAB_TEAM_STATS);
    for (auto _ : state)
        b.rebuild();
    b.cancel();
}
BENCHMARK(BM_ComparisonTab)->Unit(benchmark::kMillisecond);

void BM_PlayerView(benchmark::State& state)
{
    BENCH_GAME_PAGE& b = bench();
    started(b);
    // A fielder's name on the webcast opens his screen, as a click does.
    GAME_PAGE* p = b.click_tab(GAME_TAB_WEBCAST);
    WM_BUTTON* name = p->fielder_buttons[6];
    if (name == nullptr)
    {
        state.SkipWithError("the webcast shows no fielder");
        b.cancel();
        return;
    }
    p->handle(name, -1005, name->user_data_2);
    b.screen.manager->show_area(3);
    b.screen.manager->run_frame(false);
    b.click_tab(static_cast<int32_t>(state.range(0)));
    for (auto _ : state)
        b.rebuild();
    GAME_PAGE* shown = b.page();
    if (shown != nullptr && shown->return_button != nullptr)
    {
        shown->handle(shown->return_button, GAME_RETURN, 0);
        b.screen.manager->show_area(3);
        b.screen.manager->run_frame(false);
    }
    b.cancel();
}
BENCHMARK(BM_PlayerView)
    ->Unit(benchmark::kMillisecond)
    ->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Arg(9)->Arg(10)->Arg(11)->Arg(12)
    ->Arg(13)->Arg(14)->Arg(15)->Arg(16)->Arg(23)->Arg(25);
} // namespace
