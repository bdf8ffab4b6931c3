// The league pages at full size, optimised, on a headless 1280 x 1024 screen with the
// shipped skin: the world of leaders_bench (30 organisations of about 200 active
// players each, 10 seasons), its major league of 30 clubs in two sub-leagues of three
// divisions.
//   BM_StandingsPage: the standings built and painted (target under 16 ms).
//   BM_StatsTab/<tab>: each statistics tab built and painted (target under 16 ms; the
//     first visit of the streaks tab reads every player's streaks, its time is the
//     first_visit_ms counter).
//   BM_TransactionsTab/<tab>: the free agents (1) and all players (13) tabs (target
//     under 16 ms).
//   BM_SortableSort/<paged>: a Sortable Stats column sort of the league's qualified
//     players with the table's rows rebuilt (target under 5 ms); /1 with the user's
//     page-selector setting on, so only one page of rows is rebuilt.
//   BM_PagedListTabs/<tab>: Sortable Stats (0) and all players (1) with that setting on.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "bench/bench_game_root.h"
#include "bench/bench_shipped_skin.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/league/league_standings_page.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/window.h"
#include "util/random_numbers.h"

namespace league_pages_bench
{
constexpr int32_t league_count = 6;
constexpr int32_t clubs_per_league = 30;
constexpr int32_t active_players = 6000;
constexpr int32_t first_year = 2000;
constexpr int32_t seasons = 10;

void add_season(PLAYER* player, int16_t year, int32_t team, int32_t league)
{
    for (uint8_t split = 1; split <= 3; ++split)
    {
        auto* batting = new BASIC_BATTING_STATS();
        batting->year = year;
        batting->team_id = team;
        batting->league_id = league;
        batting->level_id = league == 100 ? 1 : 2;
        batting->split_id = split;
        batting->g = static_cast<int16_t>(40 + get_random_number(100));
        batting->ab = static_cast<int16_t>(batting->g * 4);
        batting->pa = static_cast<int16_t>(batting->ab + 40);
        batting->h = static_cast<int16_t>(batting->ab / 5 + get_random_number(batting->ab / 6));
        batting->hr = static_cast<int16_t>(get_random_number(40));
        player->yearly_batting_records.add(batting);
        if (player->id % 2 == 0)
        {
            auto* pitching = new BASIC_PITCHING_STATS();
            pitching->year = year;
            pitching->team_id = team;
            pitching->league_id = league;
            pitching->level_id = batting->level_id;
            pitching->split_id = split;
            pitching->g = 30;
            pitching->ip = static_cast<int16_t>(get_random_number(200));
            pitching->er = static_cast<int16_t>(pitching->ip / 3);
            player->yearly_pitching_records.add(pitching);
        }
    }
}

struct WORLD_FIXTURE
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;

    WORLD_FIXTURE()
    {
        bench_game_root("league_pages_bench");
        skin.load(false);
        open_headless_screen(1280, 1024);
        reset_random_generator();
        DATABASE* game = new DATABASE("bench.lg");
        db = game;
        game->world = new WORLD();
        game->world->date.set_date_and_time(1, 8, first_year + seasons - 1, 12, 0, 0);
        auto* nation = new NATION();
        nation->nation_id = 1;
        nation->name = "The United States";
        game->world->nations.add(nation);
        game->add_park(new PARK());
        for (int32_t l = 0; l < league_count; ++l)
        {
            auto* league = new LEAGUE();
            league->league_id = 100 + l;
            league->name = "League";
            league->season_year = first_year + seasons - 1;
            league->league_level = static_cast<uint8_t>(l == 0 ? 1 : 2);
            league->parent_league_id = l == 0 ? 0 : 100;
            league->rules_schedule_games_per_team = 162;
            for (int32_t s = 0; s + 1 < seasons; ++s)
            {
                auto* history = new LEAGUE_HISTORY();
                history->year = first_year + s;
                league->history.add(history);
            }
            for (int32_t s = 0; s < 2; ++s)
            {
                auto* sub = new SUB_LEAGUE();
                sub->sub_league_id = s;
                sub->name = s == 0 ? "East" : "West";
                for (int32_t d = 0; d < 3; ++d)
                {
                    auto* division = new DIVISION();
                    division->name = d == 0 ? "North" : d == 1 ? "Central" : "South";
                    for (int32_t t = 0; t < 5; ++t)
                    {
                        auto* team = new TEAM(("Team " + std::to_string(l * 30 + s * 15 + d * 5 + t)).c_str(),
                                              "TM", "Nick");
                        team->league_id = league->league_id;
                        team->sub_league_id = s;
                        team->park_id = 1;
                        team->record.w = static_cast<int16_t>(50 + get_random_number(30));
                        team->record.l = static_cast<int16_t>(100 - team->record.w);
                        team->record.g = 100;
                        team->record.pct = team->record.w / 100.0;
                        game->add_team(team, false);
                        division->add_team_id(team->team_id);
                    }
                    sub->divisions.add(division);
                }
                league->sub_leagues.add(sub);
            }
            game->world->leagues.add(league);
        }
        game->set_game_title("Bench");
        for (int32_t i = 0; i < active_players; ++i)
        {
            auto* player = new PLAYER();
            player->set_first_name("Joe", game);
            player->set_last_name(("Player" + std::to_string(i)).c_str(), game);
            game->add_player(player);
            const int32_t league = 100 + i % league_count;
            const int32_t team =
                1 + (i % league_count) * clubs_per_league + (i / league_count) % clubs_per_league;
            player->team_id = team;
            player->league_id = league;
            player->position = static_cast<uint8_t>(player->id % 2 == 0 ? 1 : 2 + i % 8);
            for (int32_t s = 0; s < seasons; ++s)
                add_season(player, static_cast<int16_t>(first_year + s), team, league);
        }
        game->rebuild_active_players();
        game->game_loaded = 1;
        local_user.current_league_id = 100;
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        page_history = new BROWSER_HISTORY();
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        manager->set_current_area(AREA_CONTENT);
    }
    // Builds the page registered last and paints the frame.
    void show()
    {
        manager->show_area(AREA_CONTENT);
        manager->run_frame(true);
    }
};

WORLD_FIXTURE& world()
{
    static WORLD_FIXTURE* fixture = new WORLD_FIXTURE();
    return *fixture;
}

void BM_StandingsPage(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    for (auto _ : state)
    {
        new LEAGUE_STANDINGS_PAGE();
        w.show();
    }
}
BENCHMARK(BM_StandingsPage)->Unit(benchmark::kMillisecond);

void BM_StatsTab(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    const auto tab = static_cast<int32_t>(state.range(0));
    const auto start = std::chrono::steady_clock::now();
    open_league_stats_page(tab);
    w.show();
    state.counters["first_visit_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto _ : state)
    {
        open_league_stats_page(tab);
        w.show();
    }
}
BENCHMARK(BM_StatsTab)->DenseRange(1, 11)->Unit(benchmark::kMillisecond);

void BM_TransactionsTab(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    const auto tab = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
    {
        new LEAGUE_TRANSACTIONS_PAGE(tab, 0, 0);
        w.show();
    }
}
BENCHMARK(BM_TransactionsTab)->Arg(1)->Arg(13)->Unit(benchmark::kMillisecond);

void BM_SortableSort(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    // Argument 1: the user's "page selectors" setting is on, so a list of more than 200
    // players is paged and only one page of rows is rebuilt (without it a list of up to
    // 1,000 players fills every row).
    PLAYER_LIST_PANEL::lists_use_page_selectors = static_cast<uint8_t>(state.range(0));
    auto* page = new LEAGUE_STATS_PAGE(LEAGUE_STATS_TAB_SORTABLE);
    w.show();
    if (page == nullptr || page->sortable_list_panel == nullptr)
    {
        PLAYER_LIST_PANEL::lists_use_page_selectors = 0;
        state.SkipWithError("no sortable table");
        return;
    }
    PLAYER_LIST_PANEL* panel = page->sortable_list_panel;
    uint8_t direction = 0;
    for (auto _ : state)
    {
        PLAYER_LIST_PANEL::sort_players(511, direction);
        direction = static_cast<uint8_t>(1 - direction);
        panel->table->refresh_rows();
    }
    state.counters["players"] = page->player_list.count;
    PLAYER_LIST_PANEL::lists_use_page_selectors = 0;
}
BENCHMARK(BM_SortableSort)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The two list tabs over the league's 1,000 players with the page-selector setting on.
void BM_PagedListTabs(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    PLAYER_LIST_PANEL::lists_use_page_selectors = 1;
    for (auto _ : state)
    {
        if (state.range(0) == 0)
            open_league_stats_page(LEAGUE_STATS_TAB_SORTABLE);
        else
            new LEAGUE_TRANSACTIONS_PAGE(13, 0, 0);
        w.show();
    }
    PLAYER_LIST_PANEL::lists_use_page_selectors = 0;
}
BENCHMARK(BM_PagedListTabs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace league_pages_bench
