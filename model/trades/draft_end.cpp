// The end of a draft: the pool left over goes to free agency, and the league runs the
// work that waits for the draft (value scales, the clubs' general managers, for a new
// league its contracts and finances) and closes the draft's events.
#include <cstdint>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/draft_season_hooks.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

namespace draft_end_impl
{
constexpr int32_t DRAFT_FIRST_YEAR = 0;
constexpr int32_t DRAFT_INAUGURAL = 1;
constexpr int32_t DRAFT_EXPANSION = 2;
constexpr int32_t EVENT_INAUGURAL_DRAFT = 1;
constexpr int32_t EVENT_FIRST_YEAR_PLAYER_DRAFT = 2;
constexpr int32_t EVENT_EXPANSION_DRAFT = 7;

// Leagues fed by this one take the first-year player draft next.
void reset_child_leagues(WORLD& world, int32_t league_id)
{
    for (int32_t i = 0; i < world.leagues.count; i++)
        if (LEAGUE* child = static_cast<LEAGUE*>(world.leagues.items[i]);
            child != nullptr && child->parent_league_id == league_id)
            child->next_draft_type = 0;
}

// The general managers' run that follows a new league's draft fills many rosters at
// once; its lines would bury the draft's own.
void run_managers_quietly()
{
    const uint8_t before = db->suppress_transaction_lines;
    db->suppress_transaction_lines = 1;
    run_computer_managers(true);
    db->suppress_transaction_lines = before;
}

void close_expansion_draft(WORLD& world, LEAGUE& league, const PTRARRAY& teams)
{
    draft_season_hooks().compute_league_values(&world);
    reset_child_leagues(world, league.league_id);
    run_managers_quietly();
    draft_season_hooks().rescout_human_teams(&league);
    world.close_or_postpone_events(EVENT_EXPANSION_DRAFT, league.league_id, false, 0);
    league.next_draft_type = 0;
    for (int32_t i = 0; i < teams.count; i++)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        team->protection_list_submitted = 0;
        // The clubs that had to protect players offer their veterans extensions.
        if (team->protection_list_required != 0)
        {
            team->offer_contract_extensions(true);
            team->protection_list_required = 0;
        }
        team->expansion_team = 0;
    }
    for (int32_t i = 0; i < db->players.count; i++)
    {
        PLAYER* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr)
            continue;
        const TEAM* organization = player->organization_id != 0 ? db->get_team(player->organization_id) : nullptr;
        if (player->league_id == league.league_id ||
            (organization != nullptr && organization->league_id == league.league_id))
            player->draft_protected = 0;
    }
}

void close_inaugural_draft(WORLD& world, LEAGUE& league)
{
    draft_season_hooks().compute_league_values(&world);
    reset_child_leagues(world, league.league_id);
    run_managers_quietly();
    draft_season_hooks().compute_league_values(&world);
    draft_season_hooks().start_league_finances(&league);
    draft_season_hooks().set_scouting_budgets(&league);
    draft_season_hooks().rescout_human_teams(&league);
    world.close_or_postpone_events(EVENT_INAUGURAL_DRAFT, league.league_id, false, 0);
    // The new clubs' rosters stand: their players get their made faces now (nothing is
    // made without a face generator or while the world's options say no).
    if (db != nullptr)
        db->generate_fictional_pictures();
    league.next_draft_type = 0;
    league.start_fantasy_draft = false;
}

void fill_fed_league_rosters(WORLD& world, int32_t league_id)
{
    for (int32_t l = 0; l < world.leagues.count; ++l)
    {
        LEAGUE* fed = static_cast<LEAGUE*>(world.leagues.items[l]);
        if (fed == nullptr || fed->deleted || fed->feeder_league_id != league_id)
            continue;
        PTRARRAY teams(32);
        fed->get_teams(&teams);
        for (int32_t t = 0; t < teams.count; ++t)
            if (TEAM* team = static_cast<TEAM*>(teams.items[t]); team != nullptr && !team->deleted)
                team->fill_roster_with_free_agents();
    }
}
} // namespace draft_end_impl

void DRAFT::end_draft()
{
    using namespace draft_end_impl;
    finished = 1;
    forget_run_picks();
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr || db->world == nullptr)
        return;
    WORLD& world = *db->world;
    league->show_draft_pool = false;
    PTRARRAY teams(32);
    league->get_teams(&teams);
    for (int32_t i = 0; i < teams.count; i++)
        static_cast<TEAM*>(teams.items[i])->delete_draft_lists();

    if (type == DRAFT_EXPANSION)
    {
        close_expansion_draft(world, *league, teams);
        return;
    }
    for (int32_t i = 0; i < pool.count; i++)
    {
        PLAYER* player = static_cast<PLAYER*>(pool.items[i]);
        player->draft_eligible = 0;
        player->free_agent = 1;
        if (type == DRAFT_FIRST_YEAR)
            player->years_protected_from_rule_5 = player->age <= 18 ? 5 : 4;
    }
    // The amateur leagues this league drafts from fill the places it left open with
    // the players it passed over.
    if (type == DRAFT_FIRST_YEAR)
        fill_fed_league_rosters(world, league->league_id);
    if (type == DRAFT_INAUGURAL)
        close_inaugural_draft(world, *league);
    draft_season_hooks().compute_league_values(&world);
    run_computer_managers(true);
    world.close_or_postpone_events(EVENT_FIRST_YEAR_PLAYER_DRAFT, league->league_id, false, 0);
}
