// Values of 10,000 players, as the computer's decisions ask for them: every player has
// ten seasons of statistics at two levels. Once a player's statistics part is kept,
// a calculation should take a few microseconds; the first one of a season (statistics
// read) may take more.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace
{
constexpr int32_t player_count = 10000;
constexpr int32_t seasons = 10;
constexpr int32_t season_year = 2024;

uint8_t draw_rating()
{
    return static_cast<uint8_t>(20 + get_random_number(180));
}

void fill_player(PLAYER& p, bool pitcher)
{
    p.position = pitcher ? POSITION_PITCHER : static_cast<uint8_t>(2 + get_random_number(8));
    p.role = pitcher ? static_cast<uint8_t>(10 + get_random_number(3)) : 0;
    p.age = static_cast<int16_t>(20 + get_random_number(16));
    p.league_id = 100;
    for (BATTING_RATINGS* set : {&p.batting_ratings_overall, &p.batting_ratings_vsl, &p.batting_ratings_vsr,
                                 &p.batting_ratings_talent})
    {
        set->contact = draw_rating();
        set->gap = draw_rating();
        set->eye = draw_rating();
        set->strikeouts = draw_rating();
        set->babip = draw_rating();
        set->power = draw_rating();
    }
    for (PITCHING_RATINGS* set : {&p.pitching_ratings_overall, &p.pitching_ratings_vsl, &p.pitching_ratings_vsr,
                                  &p.pitching_ratings_talent})
    {
        set->stuff = draw_rating();
        set->control = draw_rating();
        set->movement = draw_rating();
    }
    p.pitching_ratings_misc.endurance = draw_rating();
    p.fielding_ratings = {draw_rating(), draw_rating(), draw_rating(), draw_rating(), draw_rating(),
                          draw_rating(), draw_rating(), draw_rating(), draw_rating()};
    p.running_ratings = {draw_rating(), draw_rating(), draw_rating()};
    for (int32_t y = season_year - seasons + 1; y <= season_year; ++y)
        for (uint8_t level : {uint8_t{1}, uint8_t{3}})
        {
            if (pitcher)
            {
                auto* line = new BASIC_PITCHING_STATS();
                line->year = static_cast<int16_t>(y);
                line->league_id = level == 1 ? 100 : 200;
                line->level_id = level;
                line->split_id = 1;
                line->ip = static_cast<int16_t>(get_random_number(120));
                line->er = static_cast<int16_t>(line->ip / 2);
                p.yearly_pitching_records.add(line);
            }
            else
            {
                auto* line = new BASIC_BATTING_STATS();
                line->year = static_cast<int16_t>(y);
                line->league_id = level == 1 ? 100 : 200;
                line->level_id = level;
                line->split_id = 1;
                line->pa = static_cast<int16_t>(get_random_number(350));
                line->ab = static_cast<int16_t>(line->pa * 9 / 10);
                line->h = static_cast<int16_t>(line->ab / 4);
                line->bb = static_cast<int16_t>(line->pa - line->ab);
                p.yearly_batting_records.add(line);
            }
        }
}

struct BENCH_GAME
{
    std::unique_ptr<DATABASE> database;
    std::vector<PLAYER*> players;
};

BENCH_GAME& get_game()
{
    static BENCH_GAME game;
    if (game.database != nullptr)
        return game;
    bench_game_root("player_values_bench");
    game.database = std::make_unique<DATABASE>("values.lg");
    db = game.database.get();
    db->world = new WORLD();
    db->world->date.set_date_and_time(1, 7, season_year, 12, 0, 0);
    for (int32_t id : {100, 200})
    {
        LEAGUE* league = new LEAGUE();
        league->league_id = id;
        league->league_level = id == 100 ? 1 : 3;
        league->parent_league_id = id == 100 ? 0 : 100;
        league->season_year = season_year;
        league->league_state = 2;
        league->rules_schedule_games_per_team = 162;
        db->world->leagues.add(league);
    }
    seed_random_generator(7);
    for (int32_t i = 0; i < player_count; ++i)
    {
        auto* player = new PLAYER();
        fill_player(*player, i % 2 == 0);
        db->add_player(player);
        game.players.push_back(player);
    }
    return game;
}

// The usual call: the statistics part of each player is already kept.
void BM_calculate_values(benchmark::State& state)
{
    BENCH_GAME& game = get_game();
    for (PLAYER* player : game.players)
        player->calculate_values(nullptr, nullptr, false, false);
    for (auto _ : state)
    {
        for (PLAYER* player : game.players)
            player->calculate_values(nullptr, nullptr, false, false);
        benchmark::DoNotOptimize(game.players.front()->values.overall_value);
    }
    state.SetItemsProcessed(state.iterations() * player_count);
}
BENCHMARK(BM_calculate_values)->Unit(benchmark::kMillisecond);

// Every call reads the statistics again (after a season's statistics were cleared).
void BM_calculate_values_with_statistics(benchmark::State& state)
{
    BENCH_GAME& game = get_game();
    for (auto _ : state)
    {
        for (PLAYER* player : game.players)
        {
            player->stats_value_cached = 0;
            player->stats_value2_cached = 0;
            player->calculate_values(nullptr, nullptr, false, false);
        }
        benchmark::DoNotOptimize(game.players.front()->values.overall_value);
    }
    state.SetItemsProcessed(state.iterations() * player_count);
}
BENCHMARK(BM_calculate_values_with_statistics)->Unit(benchmark::kMillisecond);
} // namespace
