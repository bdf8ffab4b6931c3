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
struct BENCH_GAME_PAGE
{
    BENCH_GUI_SCREEN screen;
    SCHEDULED_GAME* scheduled = nullptr;
    PARK park;

    BENCH_GAME_PAGE()
    {
        seed_random_generator(1911);
        install_bench_report_templates(bench_game_root("live_game_views_bench"));
        app_page_manager = screen.manager.get();
        for (int16_t area : {static_cast<int16_t>(0), static_cast<int16_t>(1)})
        {
            screen.manager->set_page(
                area, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
            screen.manager->show_area(area);
        }
        db = new DATABASE("bench.lg");
        gm_world::WORLD_SHAPE shape;
        shape.organizations = 30;
        shape.affiliates = 0;
        shape.free_agents = 50;
        shape.start_day = 31;
        gm_world::build(db, shape);
        LEAGUE* league = db->get_league(1);
        league->allstar_game = false;
        gm_world::add_one_division_per_sub_league(db, league);
        db->world->auto_save = 0;
        db->game_loaded = 1;
        db->create_folder_tree();
        install_database_open_game_hooks();
        install_report_box_score_hooks();
        SCHEDULE_GENERATOR2 generator(1, 162, league->start_date, 3, true, false, 0);
        generator.generate_schedule();
        scheduled = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[0]);
        db->world->date.set_date_and_time(scheduled->day, scheduled->month, scheduled->year, 12, 0, 0);
        auto* human = new HUMAN_MANAGER();
        human->set_first_name("Hank", db);
        human->set_last_name("Human", db);
        db->add_human_manager(human);
        TEAM* club = db->get_team(scheduled->away_team);
        human->team_id = club->team_id;
        human->league_id = 1;
        club->human_team = 1;
        club->human_id = human->id;
        db->current_manager = human;
        game_view_settings.pbp_speed = PBP_SPEED_INSTANT;
        game_view_settings.delay_ms = 0;
        game_view_settings.show_player_photos = 1;
        // The generated clubs have no ballparks: the game gets one with the default spots.
        park.set_default_geometry(false);
        set_milliseconds_clock(1000);
    }

    GAME_PAGE* page() const
    {
        return dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(screen.manager->get_area(3)->current().page));
    }
    GAME_PAGE* open()
    {
        scheduled->clear_result();
        scheduled->played = 0;
        open_live_game(scheduled);
        GAME_PAGE* p = page();
        if (p != nullptr && p->game != nullptr)
            p->game->park = &park;
        screen.manager->run_frame(false);
        return page();
    }
    // The page shown after a click on a tab of the frame, painted.
    GAME_PAGE* click_tab(int32_t tab)
    {
        GAME_PAGE* p = page();
        p->panel_frame->selected_id = tab;
        p->handle(p->panel_frame, 0, 0);
        screen.manager->show_area(3);
        screen.manager->run_frame(false);
        return page();
    }
    void rebuild()
    {
        screen.manager->request_rebuild(3);
        screen.manager->run_frame(false);
    }
    void cancel()
    {
        GAME_PAGE* p = page();
        if (p == nullptr || p->game == nullptr)
            return;
        p->game->park = nullptr;
        if (p->game->not_started != 0)
            p->handle(p->cancel_button, GAME_CANCEL, 0);
        else
        {
            p->game_finished = true;
            new GAME_PAGE(GAME_TAB_OPTIONS, 0);
        }
        screen.manager->show_area(3);
    }
};

BENCH_GAME_PAGE& bench()
{
    static BENCH_GAME_PAGE* instance = new BENCH_GAME_PAGE();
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
