// The daily roster bookkeeping of a whole world: 30 organisations, each a top team with
// 40 players (25 active, all on the 40-man roster) and five affiliates of 32 players,
// about 6,000 players. A whole season of daily routines must stay within seconds, so
// one day's pass over every organisation should take well under a millisecond.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/bench_game_root.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"

namespace
{
constexpr int32_t organizations = 30;
constexpr int32_t affiliates_per_organization = 5;
constexpr int32_t top_players = 40;
constexpr int32_t affiliate_players = 32;

struct WORLD_OF_ORGANIZATIONS
{
    std::unique_ptr<DATABASE> database;
    std::vector<TEAM*> tops;
};

LEAGUE* add_league(int32_t id, int32_t parent, uint8_t level)
{
    LEAGUE* league = new LEAGUE();
    league->league_id = id;
    league->parent_league_id = parent;
    league->league_level = level;
    league->league_state = 2;
    league->season_year = 2024;
    db->world->leagues.add(league);
    return league;
}

PLAYER* add_player(TEAM* team, bool active, bool forty_man)
{
    PLAYER* player = new PLAYER();
    db->add_player(player);
    player->assign_to_team(team->team_id, team->parent_team_id, team->league_id);
    for (int32_t& slot : team->roster)
        if (slot == 0)
        {
            slot = player->id;
            break;
        }
    if (active)
        for (int32_t& slot : team->active_roster)
            if (slot == 0)
            {
                slot = player->id;
                break;
            }
    if (forty_man)
    {
        TEAM* top = team->parent_team_id != 0 ? db->get_team(team->parent_team_id) : team;
        for (int32_t& slot : top->forty_man_roster)
            if (slot == 0)
            {
                slot = player->id;
                break;
            }
    }
    return player;
}

WORLD_OF_ORGANIZATIONS& world_of_organizations()
{
    static WORLD_OF_ORGANIZATIONS game;
    if (game.database)
        return game;
    bench_game_root("roster_status_bench");
    game.database = std::make_unique<DATABASE>("rosters.lg");
    db = game.database.get();
    db->world = new WORLD();
    db->world->date.set_date_and_time(1, 7, 2024, 12, 0, 0);
    add_league(1, 0, 1);
    for (int32_t level = 2; level <= 6; ++level)
        add_league(level, 1, static_cast<uint8_t>(level));
    for (int32_t o = 0; o < organizations; ++o)
    {
        TEAM* top = new TEAM("Top", "TOP", "Tops");
        db->add_team(top, false);
        top->league_id = 1;
        top->level = 1;
        game.tops.push_back(top);
        for (int32_t a = 0; a < affiliates_per_organization; ++a)
        {
            TEAM* affiliate = new TEAM("Farm", "FRM", "Farmers");
            db->add_team(affiliate, false);
            affiliate->league_id = 2 + a;
            affiliate->level = 2 + a;
            affiliate->parent_team_id = top->team_id;
            top->affiliates[a] = affiliate->team_id;
        }
        for (int32_t i = 0; i < top_players; ++i)
            add_player(top, i < 25, true);
        for (int32_t a = 0; a < affiliates_per_organization; ++a)
        {
            TEAM* affiliate = db->get_team(top->affiliates[a]);
            for (int32_t i = 0; i < affiliate_players; ++i)
                add_player(affiliate, i < 25, false);
        }
    }
    return game;
}

void BM_update_roster_status_daily(benchmark::State& state)
{
    WORLD_OF_ORGANIZATIONS& game = world_of_organizations();
    db = game.database.get();
    for (auto _ : state)
        for (TEAM* top : game.tops)
            top->update_roster_status_daily();
    state.counters["players"] = static_cast<double>(game.database->players.count);
}
} // namespace

BENCHMARK(BM_update_roster_status_daily)->Unit(benchmark::kMicrosecond);
