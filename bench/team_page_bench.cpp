// The team page on a headless 1280 x 1024 screen over 30 organisations of a top club
// and four affiliates, each club with a full 40-man roster (6,000 players): the page
// built and painted on the Roster, Lineups and Pitching tabs, the roster sorted by
// name and by a statistics column with its rows rebuilt, a lineup drop through the
// rebuild and repaint, and the player action menu.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/drag_and_drop.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/player_action_menu.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_settings.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t ORGANIZATIONS = 30;
constexpr int32_t AFFILIATES = 4;
constexpr int32_t ROSTER = 40;

struct BENCH_TEAM_GAME
{
    DATABASE* saved = db;
    BENCH_GUI_SCREEN screen;
    HUMAN_MANAGER user;
    TEAM* first = nullptr;

    BENCH_TEAM_GAME()
    {
        seed_random_generator(11);
        bench_game_root("team_page_bench");
        db = new DATABASE("bench.lg");
        db->world = new WORLD();
        db->world->date.set_date(1, 7, 2012);
        for (int32_t level = 1; level <= 1 + AFFILIATES; ++level)
        {
            auto* league = new LEAGUE();
            league->league_id = level;
            league->league_level = static_cast<uint8_t>(level);
            league->parent_league_id = level == 1 ? 0 : 1;
            league->season_year = 2012;
            league->rules_schedule_games_per_team = 162;
            db->world->leagues.add(league);
        }
        static const char* const names[] = {"Avery", "Baker", "Young", "Smith",
                                            "Jones", "Brown", "Lopez", "Klein"};
        for (int32_t o = 0; o < ORGANIZATIONS; ++o)
        {
            TEAM* top = nullptr;
            for (int32_t k = 0; k <= AFFILIATES; ++k)
            {
                auto* team =
                    new TEAM(("Club " + std::to_string(o) + "-" + std::to_string(k)).c_str(), "CLB", "Nine");
                db->add_team(team, false);
                team->league_id = 1 + k;
                team->level = 1 + k;
                team->parent_team_id = top != nullptr ? top->team_id : 0;
                if (top == nullptr)
                    top = team;
                else
                    top->affiliates[k - 1] = team->team_id;
                for (int32_t i = 0; i < ROSTER; ++i)
                {
                    auto* p = new PLAYER();
                    db->add_player(p);
                    p->set_last_name(names[get_random_number(8) - 1], db);
                    p->set_first_name(names[get_random_number(8) - 1], db);
                    p->position = static_cast<uint8_t>(1 + i % 9);
                    p->throws = static_cast<int8_t>(get_random_number(2));
                    p->bats = static_cast<int8_t>(get_random_number(3));
                    p->shown_batting_overall.contact = static_cast<uint8_t>(get_random_number(200));
                    p->assign_to_team(team->team_id, team->parent_team_id, team->league_id);
                    team->roster[i] = p->id;
                    if (i < 25)
                        team->active_roster[i] = p->id;
                    p->is_active = i < 25 && k == 0 ? 1 : 0;
                    if (k == 0)
                    {
                        top->forty_man_roster[i] = p->id;
                        p->is_on_secondary = 1;
                    }
                }
                for (int32_t s = 0; s < 6; ++s)
                    team->pitching_staff.rotation[s] = team->roster[s * 9];
                team->pitching_staff.rotation_size = 5;
                team->pitching_staff.next_starter = 1;
                for (int32_t L = 0; L < TEAM_CHART_COUNT; ++L)
                    for (int32_t s = 0; s < 8; ++s)
                        team->lineups[L][s] = {team->roster[s + 1], static_cast<uint8_t>(s + 2)};
            }
            if (first == nullptr)
                first = top;
        }
        user.id = 1;
        user.team_id = first->team_id;
        db->current_manager = &user;
        app_page_manager = screen.manager.get();
        page_history = new BROWSER_HISTORY();
        screen.manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        screen.manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        screen.manager->show_area(AREA_TOP);
        screen.manager->show_area(AREA_BOTTOM_BAR);
        register_team_page();
        // The rows' own working folders (list tables) live in the scratch root.
    }
    ~BENCH_TEAM_GAME()
    {
        db->current_manager = nullptr;
        screen.manager.reset();
        app_page_manager = nullptr;
        free_browser_histories();
        reset_page_base_state();
        reset_page_registry();
        reset_team_page_settings();
        reset_drag_and_drop_state();
        PLAYER_LIST_PANEL::reset_list_state();
        delete db;
        db = saved;
    }
    TEAM_PAGE* show(int32_t tab)
    {
        WM_PAGE_MANAGER* m = screen.manager.get();
        new TEAM_PAGE(first->team_id, tab, 0);
        m->set_current_area(AREA_CONTENT);
        m->show_area(AREA_CONTENT);
        m->run_frame(false);
        m->set_current_area(AREA_CONTENT);
        return dynamic_cast<TEAM_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
};

BENCH_TEAM_GAME& game()
{
    static BENCH_TEAM_GAME instance;
    return instance;
}

void build_and_paint(benchmark::State& state, int32_t tab)
{
    BENCH_TEAM_GAME& g = game();
    for (auto _ : state)
        benchmark::DoNotOptimize(g.show(tab));
}

void BM_RosterTab(benchmark::State& state)
{
    build_and_paint(state, 4);
}
void BM_LineupsTab(benchmark::State& state)
{
    build_and_paint(state, 16);
}
void BM_PitchingTab(benchmark::State& state)
{
    build_and_paint(state, 11);
}

void sort_rows(benchmark::State& state, int32_t column)
{
    BENCH_TEAM_GAME& g = game();
    TEAM_PAGE* page = g.show(4);
    PLAYER_LIST_PANEL* panel = page->player_list_panel;
    uint8_t direction = 0;
    for (auto _ : state)
    {
        direction ^= 1;
        PLAYER_LIST_PANEL::sort_players(column, direction);
        panel->create_player_list(panel->table, 0, PLAYER_LIST_PANEL::listed_players.count - 1);
    }
}

void BM_SortRosterByName(benchmark::State& state)
{
    sort_rows(state, 4);
}
void BM_SortRosterByHomeRuns(benchmark::State& state)
{
    sort_rows(state, 511);
}

void BM_LineupDrop(benchmark::State& state)
{
    BENCH_TEAM_GAME& g = game();
    WM_PAGE_MANAGER* m = g.screen.manager.get();
    g.first->lineups[0][8] = {};
    TEAM_PAGE* page = g.show(16);
    WM_SCREEN_OBJECT roster_entry(false);
    int32_t k = 0;
    for (auto _ : state)
    {
        // Spot 9 of lineup 0 takes one batter after another: the drop, the page rebuilt
        // and painted on the next frame.
        DROP_SCENE scene;
        scene.page = page;
        scene.page_id = 3;
        dispatch_drop(scene, &roster_entry, page->lineup_empty_labels[0][8], 5, 5,
                      g.first->roster[10 + k % 10], 0);
        m->run_frame(false);
        state.PauseTiming();
        g.first->lineups[0][8] = {};
        m->request_rebuild(AREA_CONTENT);
        m->run_frame(false);
        m->set_current_area(AREA_CONTENT);
        page = dynamic_cast<TEAM_PAGE*>(WM_PAGE_BASE::get_current_page());
        ++k;
        state.ResumeTiming();
    }
}

void BM_ActionMenu(benchmark::State& state)
{
    BENCH_TEAM_GAME& g = game();
    g.show(16);
    team_page_settings().shown_tab = 16;
    for (auto _ : state)
    {
        PLAYER_ACTION_MENU menu(100, 100, g.first->roster[3], 0, 3);
        benchmark::DoNotOptimize(menu.lines.size());
    }
}
// The tabs of the organisation's small lists, depth charts, seven-day lineups and
// strategy, each built and painted.
void BM_TransactionsOverviewTab(benchmark::State& state)
{
    build_and_paint(state, 5);
}
void BM_DepthChartTab(benchmark::State& state)
{
    build_and_paint(state, 18);
}
void BM_LineupDepthChartTab(benchmark::State& state)
{
    build_and_paint(state, 12);
}
void BM_SevenDayTab(benchmark::State& state)
{
    build_and_paint(state, 17);
}
void BM_StrategyTab(benchmark::State& state)
{
    build_and_paint(state, 22);
}
} // namespace

BENCHMARK(BM_TransactionsOverviewTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DepthChartTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineupDepthChartTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SevenDayTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrategyTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RosterTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineupsTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PitchingTab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortRosterByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortRosterByHomeRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineupDrop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActionMenu)->Unit(benchmark::kMillisecond);
