#pragma once
// The world the live game screen's benchmarks play in, on their headless screen: clubs of
// generated players (gm_world, no affiliates) in one league of a division per sub-league,
// a generated schedule, the database and box-score hooks start-up installs, and a human
// manager running the visitors of the schedule's first game; the world's clock stands at
// noon of that game's day and the live page plays at "Instant".
#include <cstdint>

#include "app/framework/app_globals.h"
#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_report_templates.h"
#include "gui/core/wm_page_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_button.h"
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

// Answers the first game of the schedule, the one the user's club plays.
inline SCHEDULED_GAME* build_live_game_world(BENCH_GUI_SCREEN& screen, const char* root_name,
                                             int32_t organizations, int32_t free_agents, int32_t games_per_team)
{
    seed_random_generator(1907);
    install_bench_report_templates(bench_game_root(root_name));
    app_page_manager = screen.manager.get();
    for (int16_t area : {static_cast<int16_t>(0), static_cast<int16_t>(1)})
    {
        screen.manager->set_page(
            area, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        screen.manager->show_area(area);
    }
    db = new DATABASE("bench.lg");
    gm_world::WORLD_SHAPE shape;
    shape.organizations = organizations;
    shape.affiliates = 0;
    shape.free_agents = free_agents;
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
    SCHEDULE_GENERATOR2 generator(1, games_per_team, league->start_date, 3, true, false, 0);
    generator.generate_schedule();
    auto* scheduled = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[0]);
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
    set_milliseconds_clock(1000);
    return scheduled;
}

// The live page of that world's first game on the headless screen, the clubs sharing one
// ballpark with the default spots and photos shown: the page opened, its tabs clicked
// and rebuilt, and the game cancelled or left.
struct BENCH_LIVE_GAME_PAGE
{
    BENCH_GUI_SCREEN screen;
    SCHEDULED_GAME* scheduled = nullptr;
    PARK park;

    explicit BENCH_LIVE_GAME_PAGE(const char* root_name)
    {
        scheduled = build_live_game_world(screen, root_name, 30, 50, 162);
        game_view_settings.show_player_photos = 1;
        park.set_default_geometry(false);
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
