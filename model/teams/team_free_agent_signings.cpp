// The computer general manager's roster fills from outside the organisation: young
// free agents signed as minor league depth, and a roster completed with generated
// players (or with the free agents left) in the shape of an active roster.
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/generation/player_generation.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_gm_hooks.h"
#include "model/teams/team_judged_values.h"
#include "model/teams/team_judging_walk.h"
#include "model/teams/team_keep_shares.h"
#include "model/teams/team_moves_text.h"
#include "model/teams/team_opening_day_roster.h"
#include "model/teams/team_roster_selection.h"
#include "model/teams/team_roster_shape.h"
#include "model/teams/team_roster_slots.h"
#include "model/teams/team_signing_need.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace team_free_agent_signings_impl
{
using namespace team_rosters_impl;
using team_keep_shares::planned_roster_size;
using team_keep_shares::position_level;

// Takes the player's place out of the open ones of the shape, where one is left; false
// when none is.
bool use_place(TEAM_ROSTER_SHAPE& open, const PLAYER* player, int32_t league_id)
{
    int32_t* place = nullptr;
    const int32_t position = player->position;
    if (position == 1)
        place = open.starters > 0 && player->is_starter_capable(league_id) ? &open.starters : &open.relievers;
    else if (position >= 2 && position <= 9 && open.at_position[position] > 0)
        place = &open.at_position[position];
    else if (position >= 7 && position <= 9 && open.extra_outfielders > 0)
        place = &open.extra_outfielders;
    else if (position >= 3 && position <= 6 && open.extra_infielders > 0)
        place = &open.extra_infielders;
    else
        place = &open.designated_hitters;
    if (*place <= 0)
        return false;
    --*place;
    return true;
}

// The places of an active roster of the team's league its roster leaves open.
TEAM_ROSTER_SHAPE open_places(TEAM& team, const LEAGUE* league)
{
    TEAM_ROSTER_SHAPE open =
        make_roster_shape(league, planned_roster_size(league), team.uses_designated_hitter(), 0, 1);
    // A local list: player_list belongs to the pages and other steps.
    std::vector<PLAYER*> players;
    for (int32_t id : team.roster)
        if (id > 0)
            if (PLAYER* player = db->get_player(id))
                players.push_back(player);
    for (PLAYER* player : players)
        use_place(open, player, team.league_id);
    return open;
}

// The history line of a player who joins the team (its organisation's name).
std::string joined_history(TEAM& team)
{
    const TEAM* organization = team.parent_team_id > 0 ? resolve_team(team.parent_team_id) : &team;
    if (organization == nullptr)
        organization = &team;
    return std::string("Joined the ") + organization->make_html_link(true) + ".";
}

// The position kinds to generate for the open places, in signing order.
std::vector<uint8_t> kinds_for_open_places(const TEAM_ROSTER_SHAPE& open)
{
    std::vector<uint8_t> kinds;
    for (int32_t i = 0; i < open.starters; ++i)
        kinds.push_back(11);
    for (int32_t i = 0; i < open.relievers; ++i)
        kinds.push_back(12);
    for (int32_t position = 2; position <= 9; ++position)
        for (int32_t i = 0; i < open.at_position[position]; ++i)
            kinds.push_back(static_cast<uint8_t>(position));
    for (int32_t i = 0; i < open.extra_infielders; ++i)
        kinds.push_back(static_cast<uint8_t>(get_random_number(4) + 2));
    for (int32_t i = 0; i < open.extra_outfielders; ++i)
        kinds.push_back(static_cast<uint8_t>(get_random_number(3) + 6));
    for (int32_t i = 0; i < open.designated_hitters; ++i)
        kinds.push_back(static_cast<uint8_t>(get_random_number(8) + 1));
    return kinds;
}

// A one-year minor league contract, with its lines: the transaction on the team, the
// history line on the player.
void sign_to_minor_league_contract(TEAM* team, PLAYER* player)
{
    if (!team->sign_free_agent(player, nullptr, 0, false, false, false))
        return;
    team->apply_fan_reaction_to_player_move(player, false, 0);
    player->contract.years = 1;
    player->contract.is_major = 0;
    const TEAM* organization = team->parent_team_id > 0 ? resolve_team(team->parent_team_id) : team;
    if (organization == nullptr)
        organization = team;
    team->add_transaction(
        roster_move_line("Signed free agent ", player, " to a minor league contract.").c_str(), false, true);
    const std::string history = std::string("Signed a 1-year minor league contract with the ") +
                                organization->make_html_link(true) + " organization.";
    player->add_history_line(history.c_str());
}
} // namespace team_free_agent_signings_impl

bool TEAM::sign_minor_league_prospects()
{
    using namespace team_free_agent_signings_impl;
    if (db == nullptr || parent_team_id != 0 || !is_computer_controlled(3))
        return false;
    LEAGUE* league = resolve_league(league_id);
    if (league == nullptr)
        return false;

    // The pool: young free agents at the league's level for their position, then the
    // organisation's players below the active roster.
    std::vector<PLAYER*> pool;
    // The list may hold every free agent of the game and most fail the first tests: the
    // walk waits on fetching the players, so the parts those tests read are asked for
    // some players ahead.
    // In a daily signing pass the walk takes only the places its first test can pass.
    constexpr size_t AHEAD = 8;
    const std::vector<int32_t>* kept = team_signing_need::prospect_places(*league);
    const size_t places = kept != nullptr ? kept->size() : static_cast<size_t>(league->free_agents.count);
    auto place = [kept](size_t i) { return kept != nullptr ? (*kept)[i] : static_cast<int32_t>(i); };
    for (size_t i = 0; i < places; ++i)
    {
        if (i + AHEAD < places)
            if (const PLAYER* ahead = static_cast<const PLAYER*>(league->free_agents.items[place(i + AHEAD)]))
            {
                __builtin_prefetch(&ahead->free_agent);
                __builtin_prefetch(&ahead->position);
                __builtin_prefetch(&ahead->values.talent_value);
            }
        PLAYER* player = static_cast<PLAYER*>(league->free_agents.items[place(i)]);
        if (player == nullptr || !player->free_agent ||
            player->values.talent_value < position_level(league, player) ||
            !league->is_player_allowed(player->id, team_id, true) || player->injury_left > 29 ||
            player->age > 26 || !player->would_accept_minor_league_contract(team_id, true))
            continue;
        player->best_position_work = player->get_best_position();
        player->team_values = player->values;
        pool.push_back(player);
    }
    if (pool.empty())
        return false;
    const int32_t coach = human_team ? manager : general_manager;
    std::vector<PLAYER*> organization;
    for (int32_t id : roster)
        if (id > 0)
            if (PLAYER* player = db->get_player(id))
                organization.push_back(player);
    for (int32_t affiliate_id : affiliates)
        if (const TEAM* affiliate = resolve_team(affiliate_id))
            for (int32_t id : affiliate->roster)
                if (id > 0)
                    if (PLAYER* player = db->get_player(id))
                        organization.push_back(player);
    const GROUP_INDEX active(active_roster);
    const COACH* judge = coach > 0 ? db->get_coach(coach) : nullptr;
    for (size_t i = 0; i < organization.size(); ++i)
    {
        PLAYER* player = organization[i];
        team_judging_walk::ask_ahead(judge, coach, organization, i);
        judge_player_values(judge, coach, player, &player->team_values);
        player->best_position_work = player->get_best_position();
        if (!active.contains(player->id) && player->injury_dl_left == 0)
            pool.push_back(player);
    }

    ROSTER_SELECTION_RULES selection;
    selection.size = planned_roster_size(league);
    selection.shape = make_roster_shape(league, selection.size, uses_designated_hitter(), 0, 1);
    selection.league_id = league_id;
    selection.team_id = team_id;
    selection.rules = top_league_of(this);
    selection.by_talent = true;
    selection.foreigner_rule_in_fill = false;
    // The injured who keep their places are those on the club's active roster now, not
    // those the last roster move's flag (which a save does not keep) names.
    selection.is_keeper = [&active](const PLAYER* p) { return p->injury_is_injured && active.contains(p->id); };
    bool signed_any = false;
    for (PLAYER* player : select_simulated_roster(pool, selection))
    {
        if (!player->free_agent)
            continue;
        const int32_t draw = get_random_number(500);
        if (player->rate_team_attractiveness(team_id, false) < draw ||
            !player->would_accept_minor_league_contract(team_id, true))
            continue;
        sign_to_minor_league_contract(this, player);
        signed_any = signed_any || !player->free_agent;
    }
    return signed_any;
}

void TEAM::fill_roster_with_generated_players()
{
    using namespace team_free_agent_signings_impl;
    if (db == nullptr)
        return;
    LEAGUE* league = resolve_league(league_id);
    TEAM_ROSTER_SHAPE open = open_places(*this, league);
    const std::string history = joined_history(*this);
    for (uint8_t kind : kinds_for_open_places(open))
    {
        PLAYER* player = db->generate_player(kind, GENERATION_ESTABLISHED, league, nullptr, 0, 0);
        if (player == nullptr)
            continue;
        db->add_player(player);
        if (!sign_free_agent(player, nullptr, 0, false, false, false))
            continue;
        add_transaction(roster_move_line("", player, " joins the team.").c_str(), true, true);
        player->add_history_line(history.c_str());
    }
    team_gm_hooks().run_computer_manager(this, true, false);
}

bool TEAM::fill_roster_with_free_agents()
{
    using namespace team_free_agent_signings_impl;
    if (db == nullptr)
        return false;
    LEAGUE* league = resolve_league(league_id);
    if (league == nullptr)
        return false;
    TEAM_ROSTER_SHAPE open = open_places(*this, league);
    // The league's free agents who may sign now, the most valuable first.
    PTRARRAY candidates{64};
    league->get_eligible_free_agents(&candidates);
    const std::string history = joined_history(*this);
    bool signed_any = false;
    for (int32_t i = 0; i < candidates.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(candidates.items[i]);
        if (player == nullptr || !player->free_agent || !player->may_sign_with_league(league_id))
            continue;
        TEAM_ROSTER_SHAPE tried = open;
        if (!use_place(tried, player, league_id))
            continue;
        if (!sign_free_agent(player, nullptr, 0, false, false, false))
            continue;
        open = tried;
        add_transaction(roster_move_line("", player, " joins the team.").c_str(), true, true);
        player->add_history_line(history.c_str());
        signed_any = true;
    }
    if (signed_any)
        team_gm_hooks().run_computer_manager(this, true, false);
    return signed_any;
}

bool complete_short_active_roster(TEAM& team)
{
    using namespace team_free_agent_signings_impl;
    if (db == nullptr || team.human_team != 0 || team.allstar_team != 0 || team.parent_team_id > 0)
        return false;
    LEAGUE* league = resolve_league(team.league_id);
    if (league == nullptr || league->rules_active_roster_limit == 0)
        return false;
    const int32_t limit = league->rules_active_roster_limit;
    int32_t missing = limit - team.count_active_roster();
    if (missing <= 0)
        return false;
    // The places the active players leave open: the injured and the players away from
    // the active roster hold none, so their places are the ones filled.
    TEAM_ROSTER_SHAPE open = make_roster_shape(league, limit, team.uses_designated_hitter(), 0, 1);
    for (int32_t id : team.active_roster)
        if (id > 0)
            if (const PLAYER* player = db->get_player(id))
                use_place(open, player, team.league_id);
    // A league of real players only takes no fictional one, signed or made.
    const bool real_only = league->historical_league && league->rules_block_fictional_players;
    const std::string history = joined_history(team);
    bool signed_any = false;
    auto joined = [&](PLAYER* player)
    {
        team.add_transaction(roster_move_line("", player, " joins the team.").c_str(), true, true);
        player->add_history_line(history.c_str());
        signed_any = true;
        --missing;
    };
    PTRARRAY candidates{64};
    league->get_eligible_free_agents(&candidates);
    for (int32_t i = 0; i < candidates.count && missing > 0; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(candidates.items[i]);
        if (player == nullptr || !player->free_agent || !player->may_sign_with_league(team.league_id) ||
            (real_only && player->historical_id.length() == 0))
            continue;
        TEAM_ROSTER_SHAPE tried = open;
        if (!use_place(tried, player, team.league_id) || !team.sign_free_agent(player, nullptr, 0, true, false, false))
            continue;
        open = tried;
        joined(player);
    }
    if (missing > 0 && !real_only)
    {
        std::vector<uint8_t> kinds = kinds_for_open_places(open);
        // A shape that has no open place left for a player still lacking takes a reliever.
        while (static_cast<int32_t>(kinds.size()) < missing)
            kinds.push_back(12);
        for (size_t k = 0; k < kinds.size() && missing > 0; ++k)
        {
            PLAYER* player = db->generate_player(kinds[k], GENERATION_ESTABLISHED, league, nullptr, 0, 0);
            if (player == nullptr)
                continue;
            if (db->add_player(player) == 0)
            {
                delete player;
                continue;
            }
            if (!team.sign_free_agent(player, nullptr, 0, true, false, false))
            {
                db->delete_player(player);
                continue;
            }
            joined(player);
        }
    }
    return signed_any;
}
