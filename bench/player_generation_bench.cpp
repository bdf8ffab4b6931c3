// Generating the players of a 30-team league: 40 organisation players per team (the
// world-creation pattern, established players by drawn position) and a draft pool of
// 1,500 prospects. The whole league should take well under a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/world/city.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/database/person_name.h"
#include "model/players/player.h"
#include "model/generation/player_generation.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "util/random_numbers.h"

namespace
{
// Measures how fast DATABASE::generate_player turns out players against a small synthetic world.
// make_database builds that world once per benchmark run, outside the timed loop, and hands back
// the league that every generation call receives. Each timed pass then requests 30 * 40 = 1,200
// established players followed by 1,500 prospects, 2,700 in all.
constexpr int32_t team_count = 30;
constexpr int32_t players_per_team = 40;
constexpr int32_t draft_pool = 1500;

// The static flag makes repeated calls harmless: the benchmark library may enter the benchmark
// function several times while it settles on an iteration count, and the path variables are set on
// the first call only.
void register_paths()
{
    static bool done = false;
    if (done)
        return;
    FOLDER temp("$TEMP");
    set_path_variable("$MYBASEDATA", temp);
    set_path_variable("$MYCUSTDATA", temp);
    done = true;
}

// A world with a few nations and cities, a name pool and one league with ten draft
// rounds.
std::unique_ptr<DATABASE> make_database(LEAGUE** league_out)
{
    register_paths();
    auto database = std::make_unique<DATABASE>("bench.lg");
    database->world = new WORLD();
    database->world->date.set_date_and_time(1, 4, 2024, 12, 0, 0);
    const char* nations[] = {"The United States", "Dominican Republic", "Venezuela", "Japan", "Canada"};
    for (int32_t n = 0; n < 5; ++n)
    {
        NATION* nation = new NATION();
        nation->nation_id = n + 1;
        nation->name = nations[n];
        nation->continent_id = 4;
        nation->baseball_quality = 5 - n;
        // Cycles through three language ids, 0, 1, 2, 0, 1 for the five nations, each spoken by
        // the whole population.
        nation->language_ids[0] = n % 3;
        nation->language_ids_pct[0] = 100;
        nation->language_pct_total = 100;
        for (int32_t c = 1; c <= 50; ++c)
        {
            CITY* city = new CITY();
            // Ids stay unique across nations because c stops at 50: the first nation gets 1001 to
            // 1050, the fifth 5001 to 5050.
            city->city_id = (n + 1) * 1000 + c;
            city->population = 1000 * c;
            nation->add_city(city);
        }
        database->world->nations.add(nation);
    }
    for (int32_t i = 0; i < 300; ++i)
    {
        database->add_first_name(("First" + std::to_string(i)).c_str());
        database->add_last_name(("Last" + std::to_string(i)).c_str());
    }
    for (int32_t i = 0; i < 20; ++i)
        database->add_nick_name(("Nick" + std::to_string(i)).c_str());
    LEAGUE* league = new LEAGUE();
    league->league_id = 100;
    // Matches the nation_id given to the first nation above.
    league->nation_id = 1;
    league->league_level = 1;
    league->rules_amateur_draft_rounds = 10;
    database->world->leagues.add(league);
    *league_out = league;
    return database;
}

void BM_generate_league_players(benchmark::State& state)
{
    LEAGUE* league = nullptr;
    std::unique_ptr<DATABASE> database = make_database(&league);
    // Seeded after the world is built, so every run starts from the same sequence; later passes
    // continue it and draw different players.
    seed_random_generator(1);
    for (auto _ : state)
    {
        int32_t made = 0;
        for (int32_t i = 0; i < team_count * players_per_team; ++i)
        {
            // The player is freed at the end of each turn, so its destruction is part of the
            // measured time.
            std::unique_ptr<PLAYER> player(
                database->generate_player(0, GENERATION_ESTABLISHED, league, nullptr, 0, 0));
            made += player != nullptr;
        }
        for (int32_t i = 0; i < draft_pool; ++i)
        {
            std::unique_ptr<PLAYER> player(
                database->generate_player(0, GENERATION_DRAFT_PROSPECT, league, nullptr, 0, 0));
            made += player != nullptr;
        }
        benchmark::DoNotOptimize(made);
    }
    // Counts players requested, including a null result.
    state.SetItemsProcessed(state.iterations() * (team_count * players_per_team + draft_pool));
}
BENCHMARK(BM_generate_league_players)->Unit(benchmark::kMillisecond);
} // namespace
