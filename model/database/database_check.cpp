// The repair pass that runs after every load and before every save: it restores the
// links between teams, players, leagues and nations that the rest of the game assumes.
// It never fails and reports nothing.
#include <vector>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"

namespace database_check_impl
{
bool is_regular(const TEAM* team)
{
    return team != nullptr && !team->allstar_team && !team->deleted;
}

// Whether team a keeps a player that team b lists too, with a listed later than b:
// a team run by a human keeps him against one that is not; otherwise the later team.
bool keeps_against_earlier(const TEAM* later, const TEAM* earlier)
{
    return later->human_team || !earlier->human_team;
}
} // namespace database_check_impl

void DATABASE::check_database()
{
    using namespace database_check_impl;
    DATABASE_PERSISTENCE_HOOKS& hooks = database_persistence_hooks();
    const int32_t player_count = players.count;

    // Pass 1: sub-leagues, scouting budgets, and players held by two organisations. A
    // player listed by several regular teams goes to the last human-run team that
    // lists him, else to the last team that lists him; the others let him go. One walk
    // over the rosters finds, for every player id, the team that keeps him.
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        if (team == nullptr)
            continue;
        if (team->league_id >= 0)
            if (LEAGUE* league = get_league(team->league_id))
                if (league->sub_leagues.count == 1 && team->sub_league_id > 0)
                    team->sub_league_id = 0;
        if (world != nullptr && !world->complete_scouting_system)
            team->finances.scouting_budget = 0;
    }
    std::vector<int32_t> owner(static_cast<size_t>(player_count) + 1, -1);
    std::vector<uint8_t> shared(static_cast<size_t>(player_count) + 1, 0);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        if (!is_regular(team))
            continue;
        for (int32_t id : team->roster)
        {
            if (id <= 0 || id > player_count || owner[id] == i)
                continue;
            if (owner[id] >= 0)
            {
                shared[id] = 1;
                if (!keeps_against_earlier(team, static_cast<TEAM*>(teams.items[owner[id]])))
                    continue;
            }
            owner[id] = i;
        }
    }
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        if (!is_regular(team))
            continue;
        for (int32_t k = 0; k < TEAM_ROSTER_SIZE; ++k)
        {
            const int32_t id = team->roster[k];
            if (id <= 0 || id > player_count || !shared[id] || owner[id] == i)
                continue;
            if (PLAYER* player = get_player(id))
                team->remove_player_from_rosters(player, true, true);
            team->roster[k] = 0;
        }
    }
    for (int32_t id = 1; id <= player_count; ++id)
    {
        if (!shared[id])
            continue;
        TEAM* keeper = static_cast<TEAM*>(teams.items[owner[id]]);
        if (PLAYER* player = get_player(id))
            player->assign_to_team(keeper->team_id, keeper->parent_team_id, keeper->league_id);
    }

    // Pass 2: each player once per roster, no id that names nobody, no deleted player.
    std::vector<int32_t> seen_on(static_cast<size_t>(player_count) + 1, -1);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        if (team == nullptr || team->allstar_team)
            continue;
        for (int32_t k = 0; k < TEAM_ROSTER_SIZE; ++k)
        {
            int32_t& slot = team->roster[k];
            if (slot <= 0)
                continue;
            if (slot > player_count)
            {
                slot = 0;
                continue;
            }
            if (seen_on[slot] == i)
            {
                slot = 0;
                continue;
            }
            seen_on[slot] = i;
            PLAYER* player = get_player(slot);
            if (player != nullptr && player->is_deleted())
            {
                team->remove_player_from_rosters(player, true, true);
            }
        }
    }

    // Pass 3: every active league has its all-star pair.
    if (world != nullptr)
        for (int32_t i = 0; i < world->leagues.count; ++i)
        {
            LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[i]);
            if (league == nullptr || league->deleted)
                continue;
            auto exists = [this](int32_t id) { return id >= 1 && id <= teams.count && teams.items[id - 1] != nullptr; };
            if (!exists(league->allstar_team_id0) || !exists(league->allstar_team_id1))
                hooks.create_allstar_teams(this, league);
        }

    // Pass 4: popularity, and only hidden players in the nations' pools. A retired
    // player keeps the popularity his career left him: no weekly update reaches him, and
    // one computed anew from his retired state at every opening would make the reopened
    // game another game than the one saved (an "Unknown" retiree would turn "Fair").
    for (int32_t i = 0; i < players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(players.items[i]);
        if (player != nullptr && player->local_pop == 0 && !player->retired)
            hooks.update_popularity(this, player);
    }
    if (world != nullptr)
        for (int32_t n = 0; n < world->nations.count; ++n)
        {
            NATION* nation = static_cast<NATION*>(world->nations.items[n]);
            if (nation == nullptr)
                continue;
            for (int32_t k = 0; k < nation->player_pool.count;)
            {
                const int32_t* cell = static_cast<const int32_t*>(nation->player_pool.items[k]);
                const int32_t id = cell != nullptr ? *cell : 0;
                const PLAYER* player = id >= 1 && id <= players.count ? static_cast<PLAYER*>(players.items[id - 1]) : nullptr;
                if (player == nullptr || player->hidden)
                {
                    ++k;
                    continue;
                }
                // Every entry of him goes; the same place is looked at again.
                nation->remove_player_id(id);
                hooks.add_generated_pool_player(this, nation);
            }
        }
}

void DATABASE_PERSISTENCE_HOOKS::update_popularity(DATABASE*, PLAYER* player)
{
    player->update_popularity();
}

void DATABASE_PERSISTENCE_HOOKS::add_generated_pool_player(DATABASE* database, NATION* nation)
{
    nation->add_generated_player(database);
}
