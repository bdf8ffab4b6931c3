// One depth chart with the designated hitter: the starters at first base .. designated
// hitter can each play every position, so the defence search chooses among all
// 8! = 40,320 assignments. The whole chart build (ratings read once per chart, the
// search, the bench) should stay under a millisecond; the search alone is measured too.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_defence.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t position_players = 14;

struct BENCH_CLUB
{
    std::unique_ptr<DATABASE> database;
    TEAM* team = nullptr;
};

BENCH_CLUB& get_club()
{
    static BENCH_CLUB club;
    if (club.database != nullptr)
        return club;
    bench_game_root("depth_chart_bench");
    club.database = std::make_unique<DATABASE>("charts.lg");
    db = club.database.get();
    db->world = new WORLD();
    db->world->date.set_date_and_time(1, 7, 2024, 12, 0, 0);
    LEAGUE* league = new LEAGUE();
    league->league_id = 1;
    league->league_level = 1;
    league->season_year = 2024;
    league->league_state = 2;
    db->world->leagues.add(league);
    club.team = new TEAM("Bench", "BEN", "Benchers");
    db->add_team(club.team, false);
    club.team->league_id = 1;
    seed_random_generator(11);
    for (int32_t i = 0; i < position_players; ++i)
    {
        PLAYER* p = new PLAYER();
        db->add_player(p);
        p->position = static_cast<uint8_t>(2 + i % 8);
        auto rating = [] { return static_cast<uint8_t>(80 + get_random_number(120)); };
        p->fielding_ratings = {rating(), rating(), rating(), rating(), rating(),
                               rating(), rating(), rating(), rating()};
        for (uint8_t& years : p->fielding_experience)
            years = 200;
        const int16_t value = static_cast<int16_t>(300 + get_random_number(900));
        p->values.overall_value = p->values.overall_value_vsr = p->values.overall_value_vsl = value;
        p->values.talent_value = p->values.offensive_value_vsr = p->values.offensive_value_vsl = value;
        club.team->roster[i] = p->id;
        club.team->active_roster[i] = p->id;
    }
    club.team->build_active_roster_player_list();
    return club;
}

void BM_build_depth_chart_with_dh(benchmark::State& state)
{
    BENCH_CLUB& club = get_club();
    for (auto _ : state)
    {
        club.team->build_depth_chart(2, false, false);
        benchmark::DoNotOptimize(club.team->depth_charts[2][3].starter);
    }
}
BENCHMARK(BM_build_depth_chart_with_dh)->Unit(benchmark::kMicrosecond);

void BM_defence_search_all_assignments(benchmark::State& state)
{
    seed_random_generator(5);
    TEAM_DEFENCE_PROBLEM problem;
    problem.count = 8;
    problem.last_position = 10;
    for (int32_t k = 0; k < 8; ++k)
        for (int32_t p = 3; p <= 10; ++p)
        {
            problem.weighted[k][p] = weigh_defence_rating(p, 50 + get_random_number(150));
            problem.allowed[k][p] = true;
        }
    int32_t assignment[TEAM_DEFENCE_MAX_PLAYERS] = {};
    for (auto _ : state)
        benchmark::DoNotOptimize(optimize_defence(problem, assignment));
}
BENCHMARK(BM_defence_search_all_assignments)->Unit(benchmark::kMicrosecond);
} // namespace
