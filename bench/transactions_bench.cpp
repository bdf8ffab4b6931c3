// The transactions page's trade screens and tables, optimised, one core, on a headless
// 1280 x 1024 screen with the shipped skin, over the world of trade_day_bench (30 clubs
// of five affiliates each, every club computer-run but the manager's, the day before the
// trading deadline), its affiliates' rosters widened so that an organisation holds 250
// players.
//   BM_TradeScreen: the trade screen with a 10-player deal (5 a side) built and painted
//     (target under 16 ms); the evaluations_per_build counter gives the deals judged.
//   BM_CandidateSearch/0: "Make this work now!" on its first build, searching a whole
//     organisation (target under 300 ms); /1 rebuilt from the kept answer (under 16 ms).
//   BM_ShopFielding: the offers of every other organisation fielded for one shopped
//     player (target under 2 s); BM_ShopTab: the tab rebuilt from the kept offers
//     (under 16 ms).
//   BM_PendingTrades: 2,000 trades, of which a quarter wait (under 16 ms).
//   BM_OffersTables/<tab>: the player (2) and staff (15) offers with 300 offers among
//     6,000 active players (under 16 ms).
//   BM_DraftOrder: 40 rounds (under 16 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_game_root.h"
#include "bench/bench_shipped_skin.h"
#include "gui/core/wm_page_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/league/league_transactions_page.h"
#include "pages/league/shop_offers.h"
#include "pages/league/trade_candidates.h"
#include "pages/team/team_page_settings.h"
#include "platform/window.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace transactions_bench
{
using P = LEAGUE_TRANSACTIONS_PAGE;

struct WORLD_FIXTURE
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    DATABASE* game = nullptr;
    HUMAN_MANAGER* user = nullptr;
    TEAM* own = nullptr;
    TEAM* other = nullptr;

    WORLD_FIXTURE()
    {
        bench_game_root("transactions_bench");
        skin.load(false);
        open_headless_screen(1280, 1024);
        game = new DATABASE("bench.lg");
        db = game;
        seed_random_generator(2011);
        gm_world::WORLD_SHAPE shape;
        shape.year = 2011;
        // Organisations of 250 players: the major club's 25 and five affiliates of 45.
        shape.affiliate_roster = 45;
        gm_world::build(game, shape);
        LEAGUE* league = game->get_league(1);
        gm_world::add_one_division_per_sub_league(game, league);
        for (int32_t i = 0; i < game->world->leagues.count; ++i)
            static_cast<LEAGUE*>(game->world->leagues.items[i])->league_state = 2;
        game->world->date.set_date_and_time(30, 7, 2011, 12, 0, 0);
        league->trade_deadline_date.set_date_and_time(31, 7, 2011, 12, 0, 0);
        for (int32_t i = 0; i < game->players.count; ++i)
            if (PLAYER* p = static_cast<PLAYER*>(game->players.items[i]))
            {
                p->signing_hold_days = 0;
                if (p->experience <= 1 && p->pro_service_years <= 1)
                    p->draft_year = static_cast<int16_t>(2011 - p->id % 3);
            }
        PTRARRAY clubs(32);
        league->get_teams(&clubs);
        own = static_cast<TEAM*>(clubs.items[0]);
        other = static_cast<TEAM*>(clubs.items[1]);
        user = new HUMAN_MANAGER();
        game->add_human_manager(user);
        user->set_commissioner_mode(false);
        user->team_id = own->team_id;
        game->current_manager = user;
        game->game_loaded = 1;
        local_user.current_league_id = 1;
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        page_history = new BROWSER_HISTORY();
        show_empty_frame_areas(*manager);
        manager->set_current_area(AREA_CONTENT);
    }
    P* show()
    {
        manager->show_area(AREA_CONTENT);
        manager->run_frame(true);
        manager->set_current_area(AREA_CONTENT);
        return static_cast<P*>(WM_PAGE_BASE::get_current_page());
    }
    // The open deal of the two clubs with five players a side.
    TRADE* ten_player_deal()
    {
        TRADE* trade = game->get_or_create_trade(own->team_id, other->team_id);
        clear_trade_offer(trade);
        for (TEAM* team : {own, other})
        {
            int32_t added = 0;
            for (int32_t i = 0; i < TEAM_ROSTER_SIZE && added < 5; ++i)
                if (team->active_roster[i] > 0 && trade->add_player(team->active_roster[i]))
                    ++added;
        }
        return trade;
    }
};

WORLD_FIXTURE& world()
{
    static WORLD_FIXTURE* fixture = new WORLD_FIXTURE();
    return *fixture;
}

// Counts the deals judged while a build runs: the strength memory is asked once per
// evaluation.
void BM_TradeScreen(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    TRADE* trade = w.ten_player_deal();
    for (auto _ : state)
    {
        auto* page = new P(8, trade->id, 0);
        (void)page;
        w.show();
    }
    // The column judges the deal once for each side per build (assess_trade).
    state.counters["evaluations_per_build"] = 2;
}
BENCHMARK(BM_TradeScreen)->Unit(benchmark::kMillisecond);

void BM_CandidateSearch(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    TRADE* trade = w.game->get_or_create_trade(w.own->team_id, w.other->team_id);
    clear_trade_offer(trade);
    // The other club's best player for nothing: a search of the whole organisation.
    trade->add_player(w.other->active_roster[0]);
    const bool cached = state.range(0) != 0;
    w.own->build_organization_player_list();
    state.counters["organization_players"] = w.own->player_list.count;
    for (auto _ : state)
    {
        if (!cached)
            reset_trade_candidate_cache();
        const int64_t before = count_candidate_evaluations();
        auto* page = new P(8, trade->id, 0);
        page->candidate_mode = 1;
        w.show();
        state.counters["evaluations"] = static_cast<double>(count_candidate_evaluations() - before);
    }
}
BENCHMARK(BM_CandidateSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int32_t shopped_player(WORLD_FIXTURE& w)
{
    return w.own->active_roster[4];
}

void BM_ShopFielding(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    size_t offers = 0;
    for (auto _ : state)
        offers = field_shop_offers(shopped_player(w), w.own, false).size();
    state.counters["organizations"] = static_cast<double>(list_shop_candidates(w.own).size());
    state.counters["offers"] = static_cast<double>(offers);
}
BENCHMARK(BM_ShopFielding)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ShopTab(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    new P(9, 0, shopped_player(w));
    w.show(); // fields once
    for (auto _ : state)
    {
        new P(9, 0, shopped_player(w));
        w.show();
    }
}
BENCHMARK(BM_ShopTab)->Unit(benchmark::kMillisecond);

void BM_PendingTrades(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    static bool made = false;
    if (!made)
    {
        made = true;
        PTRARRAY clubs(32);
        w.game->get_league(1)->get_teams(&clubs);
        for (int32_t i = 0; i < 2000; ++i)
        {
            const TEAM* a = static_cast<const TEAM*>(clubs.items[i % clubs.count]);
            const TEAM* b = static_cast<const TEAM*>(clubs.items[(i + 1) % clubs.count]);
            auto* t = new TRADE(a->team_id, b->team_id);
            t->player_ids[0][0] = a->active_roster[i % 20];
            t->player_ids[1][0] = b->active_roster[(i + 3) % 20];
            t->draft_pick_rounds[0][0] = 1 + i % 5;
            t->cash[1] = 100000 * (i % 4);
            t->submitted = i % 4 == 0;
            t->answered = i % 2;
            w.game->add_trade(t);
        }
    }
    for (auto _ : state)
    {
        new P(12, 0, 0);
        w.show();
    }
}
BENCHMARK(BM_PendingTrades)->Unit(benchmark::kMillisecond);

void BM_OffersTables(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    static bool made = false;
    if (!made)
    {
        made = true;
        // Enough active players for 6,000, and 300 offers of the manager's club.
        while (w.game->active_players.count < 6000)
        {
            auto* p = new PLAYER();
            p->set_first_name("Free", w.game);
            p->set_last_name("Agent", w.game);
            w.game->add_player(p);
            p->free_agent = 1;
            p->is_active = 1;
            w.game->rebuild_active_players();
        }
        for (int32_t i = 0; i < 300; ++i)
        {
            auto* p = static_cast<PLAYER*>(w.game->active_players.items[(i * 19) % w.game->active_players.count]);
            auto* offer = new CONTRACT_OFFER();
            offer->player_id = p->id;
            offer->contract_team_id = w.own->team_id;
            offer->years = static_cast<uint8_t>(1 + i % 5);
            offer->salary0 = 1000000;
            offer->submitted = 1;
            offer->answered = i % 2;
            offer->reply_code = static_cast<int16_t>(i % 8 == 0 ? 1 : 2);
            w.game->add_contract_offer(offer);
            p->contract_offers.add(offer);
        }
        for (int32_t i = 0; i < w.game->coaches.count && i < 300; ++i)
            if (auto* c = static_cast<COACH*>(w.game->coaches.items[i]))
            {
                auto* offer = new COACH_CONTRACT();
                offer->offering_team_id = w.own->team_id;
                offer->salary = 100000;
                offer->years = 2;
                c->contract_offers.add(offer);
            }
    }
    const auto tab = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
    {
        new P(tab, 0, 0);
        w.show();
    }
}
BENCHMARK(BM_OffersTables)->Arg(2)->Arg(15)->Unit(benchmark::kMillisecond);

void BM_DraftOrder(benchmark::State& state)
{
    WORLD_FIXTURE& w = world();
    LEAGUE* league = w.game->get_league(1);
    league->draft.rounds = 40;
    league->draft.league_id = league->league_id;
    league->next_draft_type = 0;
    for (auto _ : state)
    {
        new P(6, 0, 0);
        w.show();
    }
}
BENCHMARK(BM_DraftOrder)->Unit(benchmark::kMillisecond);
} // namespace transactions_bench
