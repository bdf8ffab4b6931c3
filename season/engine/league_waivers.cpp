// The daily waiver run and the clubs' daily signings of a league.
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_news_hooks.h"
#include "model/teams/team_signing_need.h"
#include "model/world/hall_of_fame_totals_scope.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"
#include "season/engine/world_day_step.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace league_waivers_impl
{
constexpr uint8_t STATE_PRESEASON = 0;
constexpr uint8_t STATE_OFFSEASON = 4;
constexpr int32_t EXTENSION_CHANCE = 5;

// The league's teams in random order: each draw takes one of those not yet taken.
std::vector<TEAM*> teams_in_random_order(const LEAGUE& league)
{
    PTRARRAY listed(32);
    league.get_teams(&listed);
    std::vector<TEAM*> left;
    for (int32_t i = 0; i < listed.count; ++i)
        if (TEAM* team = static_cast<TEAM*>(listed.items[i]))
            left.push_back(team);
    std::vector<TEAM*> order;
    while (!left.empty())
    {
        const size_t pick = static_cast<size_t>(get_random_number(static_cast<int32_t>(left.size())) - 1);
        order.push_back(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return order;
}

// Every player of the league's organisations that passes the test, in the order of the
// league's teams and their organisation lists.
template <typename TEST> void collect_organisation_players(const LEAGUE& league, PTRARRAY* list, TEST passes)
{
    PTRARRAY teams(32);
    league.get_teams(&teams);
    for (int32_t t = 0; t < teams.count; ++t)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[t]);
        if (team == nullptr)
            continue;
        team->build_organization_player_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (PLAYER* player = static_cast<PLAYER*>(team->player_list.items[i]);
                player != nullptr && passes(*player))
                list->add(player);
    }
}

// Whether the claims step between the wire's two walks can change nothing the second walk
// reads: nobody on the wire is claimed (a club pulls back only a claimed player, and only
// a claim moves one), and every club of the league reads this league's wire. Then the
// second walk would build every organisation list again as the first left it and find
// the same players on waivers in the same order; of those, the ones whose days ran out
// drop off.
bool claims_change_nothing(const LEAGUE& league)
{
    for (int32_t i = 0; i < league.waiver_wire.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(league.waiver_wire.items[i]);
            player != nullptr && player->claimed_team_id != 0)
            return false;
    PTRARRAY teams(32);
    league.get_teams(&teams);
    for (int32_t t = 0; t < teams.count; ++t)
        if (const TEAM* team = static_cast<const TEAM*>(teams.items[t]);
            team != nullptr &&
            (team->league_id != league.league_id || db->get_league(team->league_id) != &league))
            return false;
    return true;
}

// The wire as the second walk would find it when the claims changed nothing.
void keep_players_with_days_left(PTRARRAY* wire)
{
    int32_t kept = 0;
    for (int32_t i = 0; i < wire->count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(wire->items[i]);
            player != nullptr && player->days_on_waivers_left != 0)
            wire->items[kept++] = wire->items[i];
    wire->count = kept;
}

bool has_roster_room(const TEAM& team)
{
    for (int32_t id : team.roster)
        if (id == 0)
            return true;
    return false;
}

std::string position_text(const PLAYER& player)
{
    const uint8_t code = player.position == 1 ? player.role : player.position;
    return get_position_string(code, false).c_str();
}

// A claim whose period has run out moves the player, with his contract, to the
// claiming club. A claimer without a free roster place cannot take him: the claim
// lapses and he stays where he is, nothing written.
void move_claimed_player(LEAGUE& league, PLAYER& player)
{
    TEAM* holder = db->get_team(player.team_id);
    TEAM* claimer = db->get_team(player.claimed_team_id);
    TEAM* loser =
        holder != nullptr && holder->parent_team_id != 0 ? db->get_team(holder->parent_team_id) : holder;
    if (claimer == nullptr || loser == nullptr || !has_roster_room(*claimer))
    {
        player.claimed_team_id = 0;
        return;
    }
    const int32_t held_by = player.team_id;
    loser->remove_player_from_organization(&player, false, true);
    if (!claimer->sign_free_agent(&player, nullptr, 0, false, false, true))
        return;
    claimer->apply_fan_reaction_to_player_move(&player, false, 0);

    const std::string position = position_text(player);
    const std::string link = player.get_link_markup(true).c_str();
    const std::string claimer_name = claimer->get_link_markup(false, false).c_str();
    const std::string loser_name = loser->get_link_markup(false, false).c_str();
    loser->add_transaction(
        (position + " " + link + " was claimed off waivers by " + claimer_name + ".").c_str(), true, false);
    claimer->add_transaction(
        (position + " " + link + " was claimed off waivers from " + loser_name + ".").c_str(), true, false);
    const std::string league_line = std::string(claimer->get_link_markup(true, false).c_str()) +
                                    ": Claimed " + position + " " + link + " off waivers from " + loser_name +
                                    ".";
    // Only a claim off the big club itself makes the league's transactions.
    if (held_by == loser->team_id)
        league.add_to_transactions_log(league_line.c_str());
    league.add_to_all_transactions_log(league_line.c_str());
    player.add_history_line(
        ("Got claimed off waivers by " + claimer_name + " while with " + loser_name + ".").c_str());
    if (loser->human_team != 0)
        team_news_hooks().send_waiver_player_lost_message(loser, claimer, &player);
    if (claimer->human_team != 0)
        team_news_hooks().send_waiver_claim_executed_message(loser, claimer, &player);
}
} // namespace league_waivers_impl

void LEAGUE::process_waivers()
{
    using namespace league_waivers_impl;
    waiver_wire.clear();
    if (rules_waiver_period_length == 0 || db == nullptr)
        return;
    // Trades waiting on waivers are settled before the claims move anyone.
    process_waiver_trades();
    collect_organisation_players(*this, &waiver_wire,
                                 [](const PLAYER& player) { return player.is_on_waivers != 0; });
    const bool quiet = claims_change_nothing(*this);
    for (TEAM* team : teams_in_random_order(*this))
        team->withdraw_waived_players();
    if (quiet)
    {
        keep_players_with_days_left(&waiver_wire);
        return;
    }
    // A copy: the moves rebuild the organisation lists the wire was read from.
    std::vector<PLAYER*> wire;
    for (int32_t i = 0; i < waiver_wire.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(waiver_wire.items[i]))
            wire.push_back(player);
    for (PLAYER* player : wire)
        if (player->is_on_waivers != 0 && player->days_on_waivers_left == 0 && player->claimed_team_id > 0)
            move_claimed_player(*this, *player);
    get_waiver_wire_players(&waiver_wire);
}

void LEAGUE::run_daily_signings()
{
    using namespace league_waivers_impl;
    if (feeder_league_id != 0)
        return;
    const team_signing_need::SIGNING_PASS pass(*this);
    // No game is played while the clubs sign: a veteran's career, weighed in every roster
    // walk, is totalled again only when his lines changed.
    const HALL_OF_FAME_TOTALS_SCOPE careers;
    // Only an organisation reads its own league's list; the affiliates of a minor league
    // sign from their parent league's. A league of affiliates alone (every minor league
    // of a structure) has no use for a list of its own, and walking every player of the
    // game for it daily was a good part of the day.
    bool has_organisation = false;
    {
        PTRARRAY listed(32);
        get_teams(&listed);
        for (int32_t i = 0; i < listed.count && !has_organisation; ++i)
            if (const TEAM* team = static_cast<const TEAM*>(listed.items[i]))
                has_organisation = team->parent_team_id == 0;
    }
    if (has_organisation)
        get_eligible_free_agents(nullptr);
    else
    {
        free_agents.clear();
        ++free_agent_list_fills;
    }
    const bool off_the_field = league_state == STATE_PRESEASON || league_state == STATE_OFFSEASON;
    bool anyone_signed = false;
    for (TEAM* team : teams_in_random_order(*this))
    {
        const bool organisation = team->parent_team_id == 0;
        bool changed = false;
        if (organisation)
            changed = team->sign_needed_free_agents() || changed;
        if (off_the_field)
            changed = team->pursue_offseason_free_agents() || changed;
        if (organisation)
        {
            changed = team->sign_minor_league_prospects() || changed;
            changed = team->scout_international_prospect() || changed;
        }
        if (changed)
            team->run_computer_manager(true, false);
        anyone_signed = anyone_signed || changed;
        if (get_random_number(EXTENSION_CHANCE) == 1)
            team->offer_contract_extensions(false);
    }
    // The list loses the players signed today; a day without a signing leaves it as it is.
    if (anyone_signed && has_organisation)
        get_eligible_free_agents(nullptr);
}

void DAY_STEP_ROUTINES::process_waivers(LEAGUE& league)
{
    league.process_waivers();
}

void DAY_STEP_ROUTINES::run_daily_signings(LEAGUE& league)
{
    league.run_daily_signings();
}
