// The player page on a headless 1280 x 1024 screen with the shipped skin: a player of 20
// seasons with batting, pitching and fielding lines at two levels and three splits,
// traded once a season, in a world of 30 organisations. Each tab is built and painted;
// next player and a statistics menu choice each rebuild the page. The season table's
// lines alone show how much of a statistics tab is the walk and how much the widgets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "bench/bench_game_root.h"
#include "bench/bench_shipped_skin.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "pages/player/player_stat_lines.h"
#include "platform/window.h"
#include "util/random_numbers.h"

namespace player_page_bench
{
struct BENCH_PAGE_WORLD
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    PLAYER* player = nullptr;
    PLAYER* other = nullptr;

    BENCH_PAGE_WORLD()
    {
        skin.load(false);
        open_headless_screen(1280, 1024);
        load_vorn_style_sets(get_gui_skin());
        seed_random_generator(64);
        bench_game_root("player_page_bench");
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        page_history = new BROWSER_HISTORY();
        db = new DATABASE("bench.lg");
        db->world = new WORLD();
        db->world->date.set_date(1, 7, 2009);
        for (int32_t id : {1, 2})
        {
            auto* league = new LEAGUE();
            league->league_id = id;
            league->league_level = static_cast<uint8_t>(id);
            league->season_year = 2009;
            league->parent_league_id = id == 2 ? 1 : 0;
            league->rules_schedule_games_per_team = 162;
            db->world->leagues.add(league);
        }
        // 30 organisations of a major league club and its triple-A affiliate.
        for (int32_t t = 0; t < 60; ++t)
        {
            char name[16], abbr[8];
            std::snprintf(name, sizeof name, "Team %d", static_cast<int>(t));
            std::snprintf(abbr, sizeof abbr, "T%d", static_cast<int>(t));
            auto* team = new TEAM(name, abbr, "Nick");
            db->add_team(team, false);
            team->league_id = t < 30 ? 1 : 2;
            team->parent_team_id = t < 30 ? 0 : t - 29;
        }
        auto* me = new HUMAN_MANAGER();
        db->add_human_manager(me);
        me->team_id = 1;
        me->league_id = 1;
        set_current_human_manager(db, me);
        player = make_player("Hitter", 9);
        other = make_player("Other", 1);
        PLAYER_LIST_PANEL::listed_players.add(player);
        PLAYER_LIST_PANEL::listed_players.add(other);
    }
    ~BENCH_PAGE_WORLD()
    {
        PLAYER_LIST_PANEL::listed_players.clear();
        manager.reset();
        app_page_manager = nullptr;
        delete db;
        db = nullptr;
        free_browser_histories();
        reset_page_base_state();
        reset_player_page_state();
        reset_vorn_style_sets();
    }
    PLAYER* make_player(const char* name, uint8_t position)
    {
        auto* p = new PLAYER();
        db->add_player(p);
        p->set_first_name("Al", db);
        p->set_last_name(name, db);
        p->position = position;
        p->team_id = 1;
        p->league_id = 1;
        p->contract.years = 5;
        p->contract.salary0 = 1000000;
        for (int16_t year = 1990; year < 2010; ++year)
            for (uint8_t level : {2, 1})
                for (int32_t half = 0; half < 2; ++half) // traded once a season
                {
                    const int32_t team = 1 + (year + half) % 30 + (level == 2 ? 30 : 0);
                    for (uint8_t split : {1, 2, 3})
                    {
                        auto* b = new BASIC_BATTING_STATS();
                        b->year = year;
                        b->team_id = team;
                        b->league_id = level;
                        b->level_id = level;
                        b->split_id = split;
                        b->g = static_cast<int16_t>(40 + get_random_number(40));
                        b->ab = static_cast<int16_t>(b->g * 4);
                        b->pa = static_cast<int16_t>(b->ab + 20);
                        b->h = static_cast<int16_t>(b->ab / 4);
                        b->hr = static_cast<uint8_t>(get_random_number(20));
                        p->yearly_batting_records.add(b);
                        auto* q = new BASIC_PITCHING_STATS();
                        q->year = year;
                        q->team_id = team;
                        q->league_id = level;
                        q->level_id = level;
                        q->split_id = split;
                        q->g = static_cast<uint8_t>(15);
                        q->ip = static_cast<int16_t>(80 + get_random_number(20));
                        q->bf = static_cast<int16_t>(q->ip * 4);
                        p->yearly_pitching_records.add(q);
                    }
                    auto* f = new BASIC_FIELDING_STATS();
                    f->year = year;
                    f->team_id = team;
                    f->league_id = level;
                    f->level_id = level;
                    f->position = position;
                    f->g = 70;
                    f->tc = 200;
                    f->po = 150;
                    f->a = 40;
                    f->e = 10;
                    f->ip = 600;
                    p->yearly_fielding_records.add(f);
                }
        return p;
    }
    // Builds the page's area and paints the frame.
    void show()
    {
        manager->set_current_area(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
        manager->run_frame(true);
    }
};

BENCH_PAGE_WORLD& world()
{
    static BENCH_PAGE_WORLD* w = new BENCH_PAGE_WORLD();
    return *w;
}

PLAYER_PAGE* manager_page()
{
    app_page_manager->set_current_area(AREA_CONTENT);
    return dynamic_cast<PLAYER_PAGE*>(WM_PAGE_BASE::get_current_page());
}

void BM_PlayerPageTab(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    const auto tab = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
    {
        new PLAYER_PAGE(w.player->id, tab);
        w.show();
    }
}
// Profile, career batting, pitching, career fielding, ratings, contract; scouting
// reports, the batting, pitching and opponents' splits.
BENCHMARK(BM_PlayerPageTab)
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Arg(16)
    ->Arg(4)
    ->Arg(2)
    ->Arg(3)
    ->Arg(6)
    ->Arg(11)
    ->Arg(12)
    ->Unit(benchmark::kMillisecond);

// The editor in commissioner mode: the tab built and painted, then one keystroke in a
// rating field (store, ratios, both conversions, fielding, values, labels).
void BM_PlayerEditorTab(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    db->current_manager->set_commissioner_mode(true);
    for (auto _ : state)
    {
        new PLAYER_PAGE(w.player->id, PLAYER_TAB_EDITOR);
        w.show();
    }
    db->current_manager->set_commissioner_mode(false);
}
BENCHMARK(BM_PlayerEditorTab)->Unit(benchmark::kMillisecond);

void BM_PlayerEditorRatingKeystroke(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    db->current_manager->set_commissioner_mode(true);
    new PLAYER_PAGE(w.player->id, PLAYER_TAB_EDITOR);
    w.show();
    WM_TEXT_EDIT field(0, 0, 40, 4, "", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 349, 0);
    int32_t value = 100;
    for (auto _ : state)
    {
        value = value == 100 ? 120 : 100;
        field.set_text(std::to_string(value).c_str());
        manager_page()->apply_editor_field(&field, 349);
    }
    db->current_manager->set_commissioner_mode(false);
}
BENCHMARK(BM_PlayerEditorRatingKeystroke)->Unit(benchmark::kMicrosecond);

void BM_PlayerPageNextPlayer(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    new PLAYER_PAGE(w.player->id, PLAYER_TAB_BATTING);
    w.show();
    for (auto _ : state)
    {
        manager_page()->handle_page(nullptr, PLAYER_COMMAND_NEXT, 0);
        w.manager->request_rebuild(AREA_CONTENT);
        w.manager->run_frame(true);
    }
}
BENCHMARK(BM_PlayerPageNextPlayer)->Unit(benchmark::kMillisecond);

void BM_PlayerPageStatisticsMenuChoice(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    new PLAYER_PAGE(w.player->id, PLAYER_TAB_BATTING);
    w.show();
    WM_SCRIPT sender(true);
    int32_t view = 0;
    for (auto _ : state)
    {
        PLAYER_PAGE::handle_callback(&sender, PLAYER_STATS_VIEW_BASE + view, 0);
        view ^= 1;
        w.manager->request_rebuild(AREA_CONTENT);
        w.manager->run_frame(true);
    }
}
BENCHMARK(BM_PlayerPageStatisticsMenuChoice)->Unit(benchmark::kMillisecond);

// The season walk and the cells of the career batting table, without widgets.
void BM_BattingSeasonLinesOnly(benchmark::State& state)
{
    BENCH_PAGE_WORLD& w = world();
    PTRARRAY records(10);
    for (auto _ : state)
    {
        w.player->collect_batting_records(&records, 0, 0, 0, 0, 1);
        records.sort(compare_batting_records_by_year, 1);
        benchmark::DoNotOptimize(build_batting_season_lines(records, 0, &w.player->batting_stats));
    }
    records.clear();
}
BENCHMARK(BM_BattingSeasonLinesOnly)->Unit(benchmark::kMillisecond);
} // namespace player_page_bench
