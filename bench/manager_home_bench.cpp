// The manager home page and the inbox on a headless 1280 x 1024 screen, in a game of 30
// clubs after half a season: 1,500 players with their game lines, 1,215 played games,
// and 30,000 recipient entries of which 5,000 are the manager's. Tab 1 and tab 2 built
// and painted; the inbox opened (collect, choose, first table page, a message with its
// card); another message shown. The jobs page built for the commissioner over every
// club, and the player search page over the game's active players with its first sort.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/manager/manager_available_jobs_page.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/manager/manager_player_search_page.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_news_page.h"
#include "util/random_numbers.h"

namespace
{
struct BENCH_HOME
{
    BENCH_GUI_SCREEN screen;
    DATABASE* saved = db;
    HUMAN_MANAGER* hm = nullptr;
    int32_t second_message = 0;

    BENCH_HOME()
    {
        seed_random_generator(11);
        bench_game_root("manager_home_bench");
        app_page_manager = screen.manager.get();
        page_history = new BROWSER_HISTORY();
        register_manager_pages();
        // The top area and the bottom bar hold their pages.
        screen.manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        screen.manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        screen.manager->show_area(AREA_TOP);
        screen.manager->show_area(AREA_BOTTOM_BAR);
        screen.manager->set_current_area(AREA_CONTENT);
        db = new DATABASE("bench.lg");
        db->world = new WORLD();
        db->world->date.set_date_and_time(1, 7, 2012, 12, 0, 0);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->season_year = 2012;
        league->league_level = 1;
        league->name = "League";
        for (const char* abbr : {"AL", "NL"})
        {
            auto* sub = new SUB_LEAGUE();
            sub->abbr = abbr;
            league->sub_leagues.add(sub);
        }
        db->world->leagues.add(league);
        local_user.current_league_id = 1;
        for (int32_t t = 0; t < 30; ++t)
        {
            auto* team = new TEAM(("Team " + std::to_string(t)).c_str());
            team->league_id = 1;
            team->sub_league_id = t / 15;
            team->record.w = static_cast<int16_t>(40 + t);
            team->record.l = static_cast<int16_t>(80 - t);
            team->record.pct = team->record.w / 120.0;
            db->add_team(team, false);
        }
        for (int32_t g = 0; g < 2430; ++g)
        {
            auto* game = new SCHEDULED_GAME();
            game->league_id = 1;
            game->home_team = 1 + g % 30;
            game->away_team = 1 + (g + 7) % 30;
            game->month = static_cast<uint8_t>(4 + g / 405);
            game->day = static_cast<uint8_t>(1 + g % 28);
            game->year = 2012;
            game->innings = 9;
            game->played = g < 1215 ? 1 : 0;
            db->world->add_scheduled_game(game);
        }
        for (int32_t i = 0; i < 1500; ++i)
        {
            auto* p = new PLAYER();
            db->add_player(p);
            p->set_first_name("Al", db);
            p->set_last_name(("Player" + std::to_string(i)).c_str(), db);
            p->team_id = 1 + i % 30;
            p->league_id = 1;
            p->position = static_cast<uint8_t>(1 + get_random_number(9));
            for (int32_t k = 0; k < 80; ++k)
            {
                auto* line = new BASIC_BATTING_STATS();
                line->year = 2012;
                line->team_id = p->team_id;
                line->league_id = 1;
                // Played in order, as game recording appends them.
                line->game_id = k * 15 + get_random_number(15);
                line->ab = 4;
                line->h = static_cast<int16_t>(get_random_number(3));
                line->hr = static_cast<uint8_t>(get_random_number(20) == 1 ? 1 : 0);
                p->game_batting_lines.add(line);
            }
            for (int32_t year = 2008; year <= 2012; ++year)
            {
                auto* line = new BASIC_BATTING_STATS();
                line->year = static_cast<int16_t>(year);
                line->team_id = p->team_id;
                line->league_id = 1;
                line->split_id = 1;
                line->ab = 400;
                line->h = 110;
                line->hr = 12;
                p->yearly_batting_records.add(line);
            }
        }
        db->rebuild_active_players();
        HUMAN_MANAGER* others[5] = {};
        for (int32_t m = 0; m < 6; ++m)
        {
            auto* manager = new HUMAN_MANAGER();
            manager->set_first_name("Ann", db);
            manager->set_last_name(("Manager" + std::to_string(m)).c_str(), db);
            db->add_human_manager(manager);
            if (m == 0)
                hm = manager;
            else
                others[m - 1] = manager;
        }
        hm->team_id = 1;
        hm->league_id = 1;
        db->current_manager = hm;
        for (int32_t i = 0; i < 30000; ++i)
        {
            auto* message = new MAIL_MESSAGE();
            message->subject = ("Message " + std::to_string(i)).c_str();
            message->body = "A player of yours(nl)did well.";
            message->player_ids[0] = 1 + i % 1500;
            message->human_manager_id = i % 6 == 0 ? hm->id : others[i % 6 - 1]->id;
            message->date.set_date_and_time(static_cast<int8_t>(1 + i % 28),
                                            static_cast<int8_t>(1 + i / 2500 % 12),
                                            static_cast<int16_t>(2011 + i / 30000), 9, 0, 0);
            db->post_message(message, false);
            if (i == 6 * 100)
                second_message = message->message_id;
        }
    }
    ~BENCH_HOME()
    {
        screen.manager->close_all_dialogs(true);
        delete db;
        db = saved;
        free_browser_histories();
        reset_page_registry();
        app_page_manager = nullptr;
    }
    void show()
    {
        screen.manager->show_area(AREA_CONTENT);
        screen.manager->run_frame(false);
    }
};

BENCH_HOME& home()
{
    static BENCH_HOME game;
    return game;
}

void BM_HomeTab(benchmark::State& state)
{
    BENCH_HOME& game = home();
    const int32_t tab = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
    {
        new MANAGER_HOME_PAGE(tab);
        game.show();
    }
}
BENCHMARK(BM_HomeTab)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_JobsPageForTheCommissioner(benchmark::State& state)
{
    BENCH_HOME& game = home();
    db->current_manager->set_commissioner_mode(true);
    for (auto _ : state)
    {
        new MANAGER_AVAILABLE_JOBS_PAGE();
        game.show();
    }
    db->current_manager->set_commissioner_mode(false);
}
BENCHMARK(BM_JobsPageForTheCommissioner)->Unit(benchmark::kMillisecond);

void BM_PlayerSearchPage(benchmark::State& state)
{
    BENCH_HOME& game = home();
    for (auto _ : state)
    {
        new MANAGER_PLAYER_SEARCH_PAGE(1);
        game.show();
    }
}
BENCHMARK(BM_PlayerSearchPage)->Unit(benchmark::kMillisecond);

// The first sort of a freshly built search list, by last name: the page is built
// outside the timing, each timing sorts and refills the table once.
void BM_PlayerSearchFirstSort(benchmark::State& state)
{
    BENCH_HOME& game = home();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto* page = new MANAGER_PLAYER_SEARCH_PAGE(1);
        game.show();
        page = dynamic_cast<MANAGER_PLAYER_SEARCH_PAGE*>(WM_PAGE_BASE::get_current_page());
        PLAYER_LIST_PANEL* panel = page != nullptr ? page->list_panel : nullptr;
        state.ResumeTiming();
        if (panel == nullptr)
        {
            state.SkipWithError("no list panel");
            break;
        }
        PLAYER_LIST_PANEL::sort_players(2, 1);
        panel->create_player_list(panel->table, 0, PLAYER_LIST_PANEL::listed_players.count - 1);
    }
}
BENCHMARK(BM_PlayerSearchFirstSort)->Unit(benchmark::kMillisecond);

void BM_InboxOpen(benchmark::State& state)
{
    BENCH_HOME& game = home();
    for (auto _ : state)
    {
        new MANAGER_NEWS_PAGE(0);
        game.show();
    }
}
BENCHMARK(BM_InboxOpen)->Unit(benchmark::kMillisecond);

void BM_InboxAnotherMessage(benchmark::State& state)
{
    BENCH_HOME& game = home();
    auto* inbox = new MANAGER_NEWS_PAGE(0);
    game.show();
    int32_t flip = 0;
    for (auto _ : state)
    {
        const int32_t id = (flip++ % 2 == 0) ? game.second_message
                           : inbox->messages.count > 0
                               ? static_cast<MAIL_MESSAGE*>(inbox->messages.items[0])->message_id
                               : 0;
        inbox->handle_page(nullptr, NEWS_SHOW_MESSAGE, id);
        game.screen.manager->run_frame(false);
    }
}
BENCHMARK(BM_InboxAnotherMessage)->Unit(benchmark::kMillisecond);
} // namespace
