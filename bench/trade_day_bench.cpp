// One day of the computer clubs' trading in a 30-club league of five affiliates a club,
// every club computer-run, the day before the trading deadline (20 search rounds): the
// day's search and the visit of the trades. The target is under 50 ms at Average
// frequency; Very High is shown for reference. The counters give the ratings made and
// the time per rating. Also the Rule 5 draft of the same league (under 200 ms for about
// 2,000 eligible players) and the players' daily moods (under 1 ms a day).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/rule5_draft.h"
#include "model/trades/trade.h"
#include "model/trades/trade_search.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
void register_paths()
{
    static bool done = false;
    if (done)
        return;
    FOLDER temp("$TEMP");
    set_path_variable("$MYBASEDATA", temp);
    set_path_variable("$MYCUSTDATA", temp);
    set_path_variable("$SAVEDGAMES", temp);
    done = true;
}

std::unique_ptr<DATABASE> make_world(int32_t frequency)
{
    register_paths();
    auto database = std::make_unique<DATABASE>("bench.lg");
    db = database.get();
    seed_random_generator(2011);
    gm_world::WORLD_SHAPE shape;
    shape.year = 2011;
    gm_world::build(database.get(), shape);
    LEAGUE* league = database->get_league(1);
    gm_world::add_one_division_per_sub_league(database.get(), league);
    for (int32_t i = 0; i < database->world->leagues.count; ++i)
        static_cast<LEAGUE*>(database->world->leagues.items[i])->league_state = 2;
    database->world->ai_trading_frequency = frequency;
    database->world->date.set_date_and_time(30, 7, 2011, 12, 0, 0);
    league->trade_deadline_date.set_date_and_time(31, 7, 2011, 12, 0, 0);
    // Months into the season: nobody is within his signing period any more.
    for (int32_t i = 0; i < database->players.count; ++i)
        if (PLAYER* p = static_cast<PLAYER*>(database->players.items[i]))
            p->signing_hold_days = 0;
    // A third of the season played, with the records spread so that some clubs sell.
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t); team != nullptr && team->parent_team_id == 0)
        {
            team->record.g = 100;
            team->record.pct = 0.35 + 0.01 * (t % 30);
            team->finances.market = static_cast<int16_t>(1 + t % 10);
        }
    return database;
}

void trade_day(benchmark::State& state)
{
    TRADE_SEARCH::remember_by_default = state.range(1) != 0;
    std::unique_ptr<DATABASE> database = make_world(static_cast<int32_t>(state.range(0)));
    LEAGUE* league = database->get_league(1);
    // The made players were all drafted this season; as in a league of some years, only
    // a third of the young players come from this year's draft and may not be traded.
    for (int32_t i = 0; i < database->players.count; ++i)
        if (PLAYER* p = static_cast<PLAYER*>(database->players.items[i]);
            p != nullptr && p->experience <= 1 && p->pro_service_years <= 1)
            p->draft_year = static_cast<int16_t>(2011 - p->id % 3);
    int64_t evaluations = 0;
    int64_t candidates = 0;
    double seconds = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        league->process_computer_trades();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        evaluations += league->last_trade_search_evaluations;
        candidates += league->last_trade_search_candidates;
    }
    const double days = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["evaluations_per_day"] = static_cast<double>(evaluations) / days;
    state.counters["candidates_per_day"] = static_cast<double>(candidates) / days;
    // The whole day's time over its ratings: what a rating costs with its share of the search.
    state.counters["us_per_evaluate_incl_search"] =
        evaluations > 0 ? seconds * 1e6 / static_cast<double>(evaluations) : 0.0;
    TRADE_SEARCH::remember_by_default = true;
    db = nullptr;
}
// Frequency Average and Very High; the second number 1 keeps the search's working memory
// (the program's way), 0 prepares every club anew after each deal.
BENCHMARK(trade_day)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({2, 1})
    ->Args({2, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// One rating of a deal alone: two clubs swapping a major-league player each, each side
// rated in turn, as the search rates a candidate it may take.
void trade_evaluate(benchmark::State& state)
{
    std::unique_ptr<DATABASE> database = make_world(0);
    std::vector<TRADE> deals;
    PTRARRAY clubs(32);
    database->get_league(1)->get_teams(&clubs);
    for (int32_t i = 0; i + 1 < clubs.count; i += 2)
    {
        const TEAM* a = static_cast<const TEAM*>(clubs.items[i]);
        const TEAM* b = static_cast<const TEAM*>(clubs.items[i + 1]);
        TRADE deal;
        deal.team_ids[0] = a->team_id;
        deal.team_ids[1] = b->team_id;
        deal.player_ids[0][0] = a->active_roster[3];
        deal.player_ids[1][0] = b->active_roster[3];
        deals.push_back(deal);
    }
    int64_t evaluations = 0;
    double seconds = 0.0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        for (const TRADE& deal : deals)
        {
            benchmark::DoNotOptimize(deal.evaluate(static_cast<int32_t>(evaluations % 2)));
            ++evaluations;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["us_per_evaluate"] =
        evaluations > 0 ? seconds * 1e6 / static_cast<double>(evaluations) : 0.0;
    db = nullptr;
}
BENCHMARK(trade_evaluate)->Unit(benchmark::kMicrosecond)->Iterations(20);

void rule5_run_to_end(benchmark::State& state)
{
    std::unique_ptr<DATABASE> database = make_world(0);
    LEAGUE* league = database->get_league(1);
    RULE5_DRAFT& draft = league->rule_5_draft;
    draft.league_id = 1;
    draft.rounds = 10;
    // About 2,000 of the organisations' players unprotected, the rest protected for years.
    for (int32_t i = 0; i < database->players.count; ++i)
        if (PLAYER* p = static_cast<PLAYER*>(database->players.items[i]);
            p != nullptr && p->organization_id != 0)
            p->years_protected_from_rule_5 = p->id % 3 < 2 ? 0 : 99;
    draft.use_working_memory = state.range(0) != 0;
    int64_t eligible = 0;
    int64_t picks = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        draft.finished = 0;
        draft.set_up_order_by_record();
        draft.build_eligible_list();
        eligible += draft.eligible.count;
        int64_t before = 0;
        for (int32_t i = 0; i < database->players.count; ++i)
            if (const PLAYER* p = static_cast<const PLAYER*>(database->players.items[i]);
                p && p->must_be_active)
                ++before;
        state.ResumeTiming();
        draft.run_to_end();
        state.PauseTiming();
        for (int32_t i = 0; i < database->players.count; ++i)
            if (const PLAYER* p = static_cast<const PLAYER*>(database->players.items[i]);
                p && p->must_be_active)
                ++picks;
        picks -= before;
        state.ResumeTiming();
    }
    // Who ended where: the same number with and without the working memory (and before
    // and after a change to it) says the picks were the same.
    uint32_t fingerprint = 2166136261u;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const PLAYER* p = static_cast<const PLAYER*>(database->players.items[i]))
            for (const int32_t value :
                 {p->id, p->team_id, p->organization_id, static_cast<int32_t>(p->must_be_active)})
                fingerprint = (fingerprint ^ static_cast<uint32_t>(value)) * 16777619u;
    state.counters["fingerprint"] = static_cast<double>(fingerprint % 1000000u);
    state.counters["picks"] = static_cast<double>(picks) /
                              static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["eligible"] =
        static_cast<double>(eligible) /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    db = nullptr;
}
// Arg 1 with the draft's working memory (the program's way), 0 judging everyone on every pick.
BENCHMARK(rule5_run_to_end)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// The day's roster review under the morale system for every club of the 30
// organisations (180 clubs), as the daily routine runs it; target under 1 ms a day.
void player_moods_day(benchmark::State& state)
{
    std::unique_ptr<DATABASE> database = make_world(0);
    database->world->morale_system = 1;
    for (auto _ : state)
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (TEAM* team = database->get_team(t); team != nullptr && !team->deleted && !team->allstar_team)
                team->update_player_roles_morale();
    db = nullptr;
}
BENCHMARK(player_moods_day)->Unit(benchmark::kMicrosecond)->Iterations(50);
} // namespace
