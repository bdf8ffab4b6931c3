// The draft pages, optimised, one core, on a headless 1280 x 1024 screen with the shipped
// skin. The world: 30 organisations of a major club and five affiliates each (the world of
// trade_day_bench, on the first of March), the manager running the first club, and a
// first-year pool of 1,500 generated prospects nobody holds, waiting for the league's
// inaugural draft of 50 rounds, which takes place today.
//   BM_DraftBoard: the draft board over the whole pool built and painted (target under
//     16 ms).
//   BM_PickByHand: the manager's club on the clock drafts a pool player by hand and the
//     board is rebuilt and painted (under 16 ms); engine_ms is the draft engine's share
//     (the pick itself), apart from the page's.
//   BM_CompleteDraft: "Complete Draft" from the board after those picks, every
//     remaining pick made by the computer, and the log tab it opens painted; picks
//     counts the prospects it handed to a club (a pick passes when no prospect fits the
//     club's needs).
//   BM_NewsPage: the news page over 50,000 messages, 1,000 of them the league's and the
//     rest news of the five affiliate leagues (under 50 ms); BM_NewsMessageShown: a
//     message picked in its list and shown (under 8 ms).
//   BM_DraftListsTab: the transactions page's draft-lists tab of the manager's club,
//     whose lists hold 1,000 entries in each of 499 rounds, the first round's shown
//     (under 16 ms); /1 the same tab with the lists hidden, for the split; /2 the last
//     round's list shown; /3 the first round's with a draft of 50 rounds.
//   BM_ConsolidateAllLists: "Consolidate all lists" over those 499,000 entries, whose
//     ranks are scattered across the slots again before each run (under 50 ms).
//   BM_Rule5Board: the Rule 5 draft's board on its day with 2,000 eligible players
//     (under 16 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/current_draft_league.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_game_root.h"
#include "bench/bench_report_templates.h"
#include "bench/bench_shipped_skin.h"
#include "gui/core/wm_page_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/generation/player_generation.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/draft_pick.h"
#include "model/trades/rule5_draft.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/league/draft_lists_tab.h"
#include "pages/league/draft_page.h"
#include "pages/league/draft_page_commands.h"
#include "pages/league/league_news_page.h"
#include "pages/league/league_transactions_page.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/world/rule5_draft_page.h"
#include "platform/window.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace draft_pages_bench
{
constexpr int32_t POOL = 1500;
constexpr int32_t DRAFT_ROUNDS = 50;
constexpr int32_t MESSAGES = 50000;
constexpr int32_t LEAGUE_MESSAGES = 1000;
constexpr int32_t LIST_ROUNDS = 499;
constexpr int32_t LIST_ENTRIES = 1000;
constexpr int32_t RULE5_ELIGIBLE = 2000;

double milliseconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct WORLD_FIXTURE
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    DATABASE* game = nullptr;
    LEAGUE* league = nullptr;
    HUMAN_MANAGER* user = nullptr;
    TEAM* own = nullptr;
    int32_t pool_players = 0;
    std::vector<const PLAYER*> prospects;

    WORLD_FIXTURE()
    {
        // The draft log writes its news page from the shipped templates.
        install_bench_report_templates(bench_game_root("draft_pages_bench"));
        skin.load(false);
        open_headless_screen(1280, 1024);
        game = new DATABASE("bench.lg");
        db = game;
        seed_random_generator(2011);
        gm_world::WORLD_SHAPE shape;
        shape.year = 2011;
        gm_world::build(game, shape);
        league = game->get_league(1);
        gm_world::add_one_division_per_sub_league(game, league);
        game->world->date.set_date_and_time(1, 3, 2011, 12, 0, 0);
        // The established players are nobody's prospects: the pool is the generated one.
        for (int32_t i = 0; i < game->players.count; ++i)
            if (PLAYER* p = static_cast<PLAYER*>(game->players.items[i]))
                p->draft_eligible = 0;
        for (int32_t i = 0; i < POOL; ++i)
        {
            PLAYER* p = game->generate_player(static_cast<uint8_t>(i % 3 == 0 ? 1 : 2 + i % 8), GENERATION_YOUNG_RAW,
                                              league, nullptr, 0, 0);
            game->add_player(p);
            p->draft_eligible = 1;
            p->age = static_cast<uint8_t>(18 + i % 5);
            p->release_to_free_agency();
            prospects.push_back(p);
        }
        game->rebuild_active_players();
        PTRARRAY clubs(32);
        league->get_teams(&clubs);
        own = static_cast<TEAM*>(clubs.items[0]);
        own->human_team = 1;
        user = new HUMAN_MANAGER();
        game->add_human_manager(user);
        user->set_commissioner_mode(false);
        user->team_id = own->team_id;
        game->current_manager = user;
        game->game_loaded = 1;
        local_user.current_league_id = 1;

        league->next_draft_type = 1;
        DRAFT& inaugural = league->expansion_draft;
        inaugural.type = 1;
        inaugural.league_id = 1;
        inaugural.rounds = DRAFT_ROUNDS;
        inaugural.set_up_order();
        inaugural.build_pool();
        pool_players = inaugural.pool.count;
        game->world->add_event(game->world->date, LEAGUE_EVENT_INAUGURAL_DRAFT, 1, "Inaugural Draft");
        set_current_draft_league_id(1);

        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        page_history = new BROWSER_HISTORY();
        show_empty_frame_areas(*manager);
        manager->set_current_area(AREA_CONTENT);
    }
    WM_PAGE_BASE* show()
    {
        manager->show_area(AREA_CONTENT);
        manager->run_frame(true);
        manager->set_current_area(AREA_CONTENT);
        return WM_PAGE_BASE::get_current_page();
    }
    DRAFT& draft() { return league->expansion_draft; }
    // How many of the generated prospects an organisation holds.
    int32_t count_drafted() const
    {
        int32_t n = 0;
        for (const PLAYER* p : prospects)
            n += p->organization_id > 0 ? 1 : 0;
        return n;
    }
};

WORLD_FIXTURE& world()
{
    static WORLD_FIXTURE* fixture = new WORLD_FIXTURE();
    return *fixture;
}

void BM_DraftBoard(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    for (auto _ : state)
    {
        new DRAFT_PAGE(DRAFT_PAGE::TAB_BOARD, 0);
        w.show();
    }
    state.counters["pool"] = w.draft().pool.count;
}
BENCHMARK(BM_DraftBoard)->Unit(benchmark::kMillisecond);

void BM_PickByHand(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    new DRAFT_PAGE(DRAFT_PAGE::TAB_BOARD, 0);
    auto* page = static_cast<DRAFT_PAGE*>(w.show());
    double engine = 0;
    int32_t made = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        DRAFT& d = w.draft();
        // The manager's club is on the clock and picks the pool's last player.
        d.find_pick(d.current_pick, d.current_round)->team_id = w.own->team_id;
        const int32_t chosen = static_cast<const PLAYER*>(d.pool.items[d.pool.count - 1])->id;
        page->selected_player_id = chosen;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        page->handle_page(nullptr, draft_page_commands::DRAFT_SELECTED_PLAYER, 0);
        engine += milliseconds_since(start);
        page = static_cast<DRAFT_PAGE*>(w.show());
        state.PauseTiming();
        if (d.last_drafted_player_id == chosen)
            ++made;
        state.ResumeTiming();
    }
    state.counters["engine_ms"] = engine / static_cast<double>(state.iterations());
    state.counters["picks_made"] = made;
}
// Each pick takes a player from the pool: a fixed count leaves most of the draft for
// the computer's run below.
BENCHMARK(BM_PickByHand)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_CompleteDraft(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    for (auto _ : state)
    {
        state.PauseTiming();
        new DRAFT_PAGE(DRAFT_PAGE::TAB_BOARD, 0);
        auto* page = static_cast<DRAFT_PAGE*>(w.show());
        const int32_t drafted_before = w.count_drafted();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        page->handle_page(nullptr, draft_page_commands::RUN_TO_END, 0);
        state.counters["engine_ms"] = milliseconds_since(start);
        w.show();
        state.PauseTiming();
        state.counters["picks"] = w.count_drafted() - drafted_before;
        state.counters["drafted_in_all"] = w.count_drafted();
        state.counters["finished"] = w.draft().finished;
        state.ResumeTiming();
    }
}
// The draft runs once: nothing is left to pick after it.
BENCHMARK(BM_CompleteDraft)->Unit(benchmark::kMillisecond)->Iterations(1);

void post_news(WORLD_FIXTURE& w)
{
    static bool posted = false;
    if (posted)
        return;
    posted = true;
    const int32_t every = MESSAGES / LEAGUE_MESSAGES;
    for (int32_t i = 0; i < MESSAGES; ++i)
    {
        auto* m = new MAIL_MESSAGE();
        m->subject = ("Headline number " + std::to_string(i)).c_str();
        m->body = "A few lines of news about the clubs, their players and the standings, as the "
                  "composers write them every day of the season.";
        // One in fifty is the league's own, the rest go to the affiliate leagues 2 to 6.
        m->league_ids[0] = i % every == 0 ? 1 : 2 + i % 5;
        m->distribution = MAIL_DISTRIBUTION_NEWS;
        m->category = 1 + i % 10;
        m->date.set_date_and_time(1 + i % 28, 1 + (i / 28) % 12, 2010, 12, 0, 0);
        w.game->post_message(m, false);
    }
}

void BM_NewsPage(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    post_news(w);
    LEAGUE_NEWS_PAGE* page = nullptr;
    for (auto _ : state)
    {
        new LEAGUE_NEWS_PAGE(LEAGUE_NEWS_PAGE::TAB_READ, 0);
        page = static_cast<LEAGUE_NEWS_PAGE*>(w.show());
    }
    state.counters["listed"] = page != nullptr ? page->message_list.count : 0;
    state.counters["messages"] = MESSAGES;
}
BENCHMARK(BM_NewsPage)->Unit(benchmark::kMillisecond);

void BM_NewsMessageShown(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    post_news(w);
    new LEAGUE_NEWS_PAGE(LEAGUE_NEWS_PAGE::TAB_READ, 0);
    auto* page = static_cast<LEAGUE_NEWS_PAGE*>(w.show());
    int32_t n = 0;
    for (auto _ : state)
    {
        // Alternate between two messages so that every pick changes what is shown.
        const auto* m = static_cast<const MAIL_MESSAGE*>(page->message_list.items[(++n % 2) * 7]);
        page->handle_page(nullptr, MESSAGE_LINK_COMMAND, m->message_id);
        w.manager->run_frame(true);
    }
    state.counters["shown"] = page->message_panel != nullptr ? 1 : 0;
}
BENCHMARK(BM_NewsMessageShown)->Unit(benchmark::kMillisecond);

// The ranks of every round's list scattered over the slots (a permutation of 1 to 1000,
// a different one per round), stored out of order.
void scatter_ranks(TEAM* team)
{
    for (int32_t i = 0; i < team->draft_lists.count; ++i)
    {
        auto* entry = static_cast<DRAFT_LIST*>(team->draft_lists.items[i]);
        const int32_t slot = i % LIST_ENTRIES;
        entry->rank = 1 + (slot * 7 + entry->list_key * 13) % LIST_ENTRIES;
    }
}

void fill_lists(WORLD_FIXTURE& w)
{
    static bool filled = false;
    w.game->world->online_league_mode = 1;
    w.league->show_draft_pool = true;
    w.league->draft.league_id = 1;
    w.league->draft.rounds = LIST_ROUNDS;
    if (filled)
        return;
    filled = true;
    w.own->delete_draft_lists();
    PTRARRAY players(LIST_ENTRIES);
    for (int32_t i = 0; i < w.game->players.count && players.count < LIST_ENTRIES; ++i)
        if (auto* p = static_cast<PLAYER*>(w.game->players.items[i]); p != nullptr && p->draft_eligible)
            players.add(p);
    for (int32_t i = 0; i < w.game->players.count && players.count < LIST_ENTRIES; ++i)
        if (auto* p = static_cast<PLAYER*>(w.game->players.items[i]); p != nullptr && !p->draft_eligible)
            players.add(p);
    for (int32_t round = 1; round <= LIST_ROUNDS; ++round)
        for (int32_t slot = 0; slot < players.count; ++slot)
        {
            auto* entry = new DRAFT_LIST();
            entry->player_id = static_cast<const PLAYER*>(players.items[slot])->id;
            entry->list_key = round;
            w.own->draft_lists.add(entry);
        }
    scatter_ranks(w.own);
}

void leave_lists(WORLD_FIXTURE& w)
{
    w.game->world->online_league_mode = 0;
}

void BM_DraftListsTab(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    fill_lists(w);
    // /1 hides the entries from the tab (an empty list of ten rows), which tells the cost
    // of the 1,000 filled slots from that of the pool and the rest of the tab; the page
    // changes no entry while it builds, so the count is put back as it was.
    // /2 shows the last round's list, whose entries were stored last.
    const bool empty = state.range(0) == 1;
    const int32_t round = state.range(0) == 2 ? LIST_ROUNDS : 1;
    const int32_t entries = w.own->draft_lists.count;
    if (empty)
        w.own->draft_lists.count = 0;
    // /3 the first round's list again with a draft of 50 rounds, whose round box holds 50
    // rounds instead of 499.
    if (state.range(0) == 3)
        w.league->draft.rounds = DRAFT_ROUNDS;
    for (auto _ : state)
    {
        auto* page = new LEAGUE_TRANSACTIONS_PAGE(5, 0, 0);
        page->selected_round = round;
        w.show();
    }
    state.counters["entries"] = w.own->draft_lists.count;
    state.counters["rows_shown"] = count_draft_list_rows(*w.own, round);
    state.counters["draft_rounds"] = w.league->draft.rounds;
    w.own->draft_lists.count = entries;
    leave_lists(w);
}
BENCHMARK(BM_DraftListsTab)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_ConsolidateAllLists(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    fill_lists(w);
    new LEAGUE_TRANSACTIONS_PAGE(5, 0, 0);
    auto* page = static_cast<LEAGUE_TRANSACTIONS_PAGE*>(w.show());
    bool ordered = true;
    for (auto _ : state)
    {
        state.PauseTiming();
        scatter_ranks(w.own);
        state.ResumeTiming();
        page->handle_page(nullptr, LEAGUE_TRANSACTIONS_PAGE::COMMAND_CONSOLIDATE_ALL_LISTS, 0);
        state.PauseTiming();
        // The last round's list must read 1 to 1000 again.
        ordered = ordered && w.own->find_draft_list(LIST_ROUNDS, LIST_ENTRIES) != nullptr;
        state.ResumeTiming();
    }
    // The rebuild the command asked for, so that the page is in step for what follows.
    w.show();
    state.counters["entries"] = w.own->draft_lists.count;
    state.counters["consolidated"] = ordered ? 1 : 0;
    leave_lists(w);
}
BENCHMARK(BM_ConsolidateAllLists)->Unit(benchmark::kMillisecond);

void BM_Rule5Board(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    static bool made = false;
    RULE5_DRAFT& d = w.league->rule_5_draft;
    if (!made)
    {
        made = true;
        // Everyone protected but the first 2,000 the draft would consider.
        for (int32_t i = 0; i < w.game->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(w.game->players.items[i]))
                p->years_protected_from_rule_5 = 99;
        d.league_id = 1;
        d.rounds = 3;
        d.set_up_order();
        d.build_eligible_list();
        int32_t opened = 0;
        PTRARRAY clubs(32);
        w.league->get_teams(&clubs);
        for (int32_t c = 0; c < clubs.count && opened < RULE5_ELIGIBLE; ++c)
        {
            TEAM* team = static_cast<TEAM*>(clubs.items[c]);
            team->build_organization_player_list();
            for (int32_t i = 0; i < team->player_list.count && opened < RULE5_ELIGIBLE; ++i)
            {
                auto* p = static_cast<PLAYER*>(team->player_list.items[i]);
                if (p->is_on_secondary || p->is_on_dl60 || p->must_be_active)
                    continue;
                p->years_protected_from_rule_5 = 0;
                ++opened;
            }
        }
        w.game->world->add_event(w.game->world->date, LEAGUE_EVENT_RULE_5_DRAFT, 1, "Rule 5 Draft");
    }
    for (auto _ : state)
    {
        new RULE5_DRAFT_PAGE(RULE5_DRAFT_PAGE::TAB_BOARD, 0);
        w.show();
    }
    d.build_eligible_list();
    state.counters["eligible"] = d.eligible.count;
}
BENCHMARK(BM_Rule5Board)->Unit(benchmark::kMillisecond);
} // namespace draft_pages_bench
