// The manager home page and the inbox on a headless 1280 x 1024 screen, in the
// major-league world made as Start Game makes it and grown to 60,000 players
// (bench_major_world.h's make_major_league_world_of: 214 clubs, the rest unsigned free
// agents), with 30,000 recipient entries of which 5,000 are the manager's, who runs
// the top league's first club. Tab 1 and tab 2 built and painted; the inbox opened
// (collect, choose, first table page, a message with its card); another message shown.
// The jobs page built for the commissioner over every club, and the player search page
// over the world's active players with its first sort.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "bench/bench_major_world.h"
#include "bench/bench_gui_screen.h"
#include "gui/app/table.h"
#include "gui/app/table_view.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/manager/manager_available_jobs_page.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/manager/manager_player_search_page.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_news_page.h"
#include "platform/ptrarray.h"
#include "platform/text_codecs.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t world_players = 60000;

struct BENCH_HOME
{
    BENCH_GUI_SCREEN screen;
    HUMAN_MANAGER* hm = nullptr;
    int32_t second_message = 0;
    bool ready = false;
    std::string error;

    BENCH_HOME()
    {
        // The world first: it installs its own data and saved-games folders.
        std::string saved_games;
        if (!bench_new_world::make_major_league_world_of("kwel_manager_home_bench", world_players, &saved_games,
                                                         &error))
            return;
        app_page_manager = screen.manager.get();
        page_history = new BROWSER_HISTORY();
        register_manager_pages();
        // The top area and the bottom bar hold their pages.
        show_empty_frame_areas(*screen.manager);
        screen.manager->set_current_area(AREA_CONTENT);
        local_user.current_league_id = 1;
        seed_random_generator(11);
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
        // The manager runs the top league's first club.
        const LEAGUE* top = db->get_league(1);
        PTRARRAY clubs(32);
        if (top != nullptr)
            top->get_teams(&clubs);
        if (clubs.count == 0)
        {
            error = "the top league has no clubs";
            return;
        }
        const auto* club = static_cast<const TEAM*>(clubs.items[0]);
        hm->team_id = club->team_id;
        hm->league_id = 1;
        db->current_manager = hm;
        const int32_t players = db->players.count;
        for (int32_t i = 0; i < 30000; ++i)
        {
            auto* message = new MAIL_MESSAGE();
            message->subject = ("Message " + std::to_string(i)).c_str();
            message->body = "A player of yours(nl)did well.";
            message->player_ids[0] = 1 + i % players;
            message->human_manager_id = i % 6 == 0 ? hm->id : others[i % 6 - 1]->id;
            message->date.set_date_and_time(static_cast<int8_t>(1 + i % 28),
                                            static_cast<int8_t>(1 + i / 2500 % 12),
                                            static_cast<int16_t>(db->world->date.get_year() - 1), 9, 0, 0);
            db->post_message(message, false);
            if (i == 6 * 100)
                second_message = message->message_id;
        }
        ready = true;
    }
    ~BENCH_HOME()
    {
        screen.manager->close_all_dialogs(true);
        reset_databases();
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

// The world, or the benchmark skipped with the reason it could not be made.
BENCH_HOME* home_or_skip(benchmark::State& state)
{
    BENCH_HOME& game = home();
    if (!game.ready)
    {
        state.SkipWithError(game.error.c_str());
        return nullptr;
    }
    return &game;
}

void BM_HomeTab(benchmark::State& state)
{
    BENCH_HOME* ready = home_or_skip(state);
    if (ready == nullptr)
        return;
    BENCH_HOME& game = *ready;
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
    BENCH_HOME* ready = home_or_skip(state);
    if (ready == nullptr)
        return;
    BENCH_HOME& game = *ready;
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
    BENCH_HOME* ready = home_or_skip(state);
    if (ready == nullptr)
        return;
    BENCH_HOME& game = *ready;
    for (auto _ : state)
    {
        new MANAGER_PLAYER_SEARCH_PAGE(1);
        game.show();
    }
}
BENCHMARK(BM_PlayerSearchPage)->Unit(benchmark::kMillisecond);

// The first sort of a freshly built search list, by name, as a click on the "Name"
// heading asks it: the page is built outside the timing; each timing sets the view's
// sort to the column and has the table fill its rows again (filter, the one sort, the
// first page's cells).
void BM_PlayerSearchFirstSort(benchmark::State& state)
{
    BENCH_HOME* ready = home_or_skip(state);
    if (ready == nullptr)
        return;
    BENCH_HOME& game = *ready;
    // The Default view's "Name" heading (last name, then first name).
    constexpr int16_t name_column = 4;
    for (auto _ : state)
    {
        state.PauseTiming();
        new MANAGER_PLAYER_SEARCH_PAGE(1);
        game.show();
        auto* page = dynamic_cast<MANAGER_PLAYER_SEARCH_PAGE*>(WM_PAGE_BASE::get_current_page());
        PLAYER_LIST_PANEL* panel = page != nullptr ? page->list_panel : nullptr;
        if (panel == nullptr || panel->table == nullptr)
        {
            state.SkipWithError("no list panel");
            break;
        }
        // The heading's click: the column becomes the only sort key.
        TABLE_VIEW view;
        view.copy_from(panel->table->current_view);
        int32_t heading = -1;
        for (int32_t p = 0; p < view.get_visible_count() && heading < 0; ++p)
            if (const TABLE_VIEW_COLUMN* column = view.get_column(p);
                column != nullptr && column->id == name_column)
                heading = p;
        if (heading < 0)
        {
            state.SkipWithError("the search view shows no name column");
            break;
        }
        view.toggle_sort(heading, false);
        state.ResumeTiming();
        panel->table->apply_view(view);
        panel->table->monitor();
    }
    // The list the table shows runs by last name (one way or the other).
    const PTRARRAY& listed = PLAYER_LIST_PANEL::listed_players;
    int32_t rises = 0, falls = 0;
    for (int32_t i = 1; i < listed.count && i < 500; ++i)
    {
        const int32_t order = compare_ignoring_accents(static_cast<PLAYER*>(listed.items[i - 1])->get_last_name(),
                                                       static_cast<PLAYER*>(listed.items[i])->get_last_name(), false);
        rises += order < 0;
        falls += order > 0;
    }
    if (rises > 0 && falls > 0)
        state.SkipWithError("the list is not in last-name order");
    state.counters["players"] = listed.count;
}
BENCHMARK(BM_PlayerSearchFirstSort)->Unit(benchmark::kMillisecond);

void BM_InboxOpen(benchmark::State& state)
{
    BENCH_HOME* ready = home_or_skip(state);
    if (ready == nullptr)
        return;
    BENCH_HOME& game = *ready;
    for (auto _ : state)
    {
        new MANAGER_NEWS_PAGE(0);
        game.show();
    }
}
BENCHMARK(BM_InboxOpen)->Unit(benchmark::kMillisecond);

void BM_InboxAnotherMessage(benchmark::State& state)
{
    BENCH_HOME* ready = home_or_skip(state);
    if (ready == nullptr)
        return;
    BENCH_HOME& game = *ready;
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
