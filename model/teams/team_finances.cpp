// The money figures the roster code and the computer general manager decide with: the
// organisation's payroll and staff salaries, the budget left for the rest of the
// season and the projected balance.
#include <algorithm>
#include <cstdint>

#include "model/database/player_summary.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace team_finances_impl
{
constexpr uint8_t OFFSEASON = 4;
// How many places ahead the payroll walk asks for a player's contract.
constexpr int32_t PAYROLL_ASKED_AHEAD = 4;

int32_t coach_salary(int32_t id)
{
    if (id <= 0 || db == nullptr)
        return 0;
    const COACH* coach = db->get_coach(id);
    return coach != nullptr ? coach->contract_salary : 0;
}

bool is_under_major_contract(const PLAYER* player)
{
    return player->contract.is_major != 0;
}

int32_t current_salary(const PLAYER* player)
{
    return player->contract.get_salary(player->contract.current_year);
}

int32_t minimum_salary_of(const TEAM* team)
{
    const LEAGUE* league = db != nullptr ? db->get_league(team->league_id) : nullptr;
    return league != nullptr ? static_cast<int32_t>(league->rules_minimum_salary) : 0;
}

// A listed player's salary under a major contract, else the minimum while he is active.
int32_t listed_payroll_share(const TEAM* team, const PLAYER* player, int32_t minimum)
{
    if (is_under_major_contract(player))
        return current_salary(player);
    return team->is_on_active_roster(player->id) ? minimum : 0;
}

// compute_payroll's part for a player, from his listed share: a major contract counts
// only while it runs.
int32_t payroll_share_of(const PLAYER* player, int32_t listed_share)
{
    return is_under_major_contract(player) && player->contract.years <= 0 ? 0 : listed_share;
}

// Charges a season's amount for the share of the season still to play.
int32_t prorate(const TEAM* team, int64_t amount)
{
    return round_to_long(static_cast<double>(amount) * team->get_remaining_season_share());
}
} // namespace team_finances_impl

using namespace team_finances_impl;

double TEAM::get_remaining_season_share() const
{
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
        return 1.0;
    const int32_t games = league->rules_schedule_games_per_team;
    // A league without a schedule would divide by zero: charge the whole season.
    if (games == 0)
        return 1.0;
    const int32_t played = league->league_state == OFFSEASON ? 0 : record.g;
    return static_cast<double>(games - played) / games;
}

int32_t TEAM::compute_staff_salaries() const
{
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (world == nullptr || (!world->complete_coaching_system && !world->complete_scouting_system))
        return 0;
    int32_t total = 0;
    if (world->complete_coaching_system)
        for (int32_t id : {general_manager, manager, bench_coach, hitting_coach, pitching_coach, doctor})
            total += coach_salary(id);
    if (world->complete_scouting_system)
        for (int32_t id : {head_scout, scouts0, scouts1, scouts2, scouts3, scouts4})
            total += coach_salary(id);
    for (int32_t affiliate_id : affiliates)
        if (affiliate_id > 0)
            if (const TEAM* affiliate = db->get_team(affiliate_id))
                if (affiliate != this)
                    total += affiliate->compute_staff_salaries();
    return total;
}

int32_t TEAM::get_pending_free_agent_offers() const
{
    if (db == nullptr)
        return 0;
    int32_t total = 0;
    // The club's own offers: the world's, more every year, were each read for every club.
    for (const int32_t slot : db->get_contract_offer_slots(team_id))
    {
        const CONTRACT_OFFER* offer = static_cast<const CONTRACT_OFFER*>(db->contract_offers.items[slot]);
        if (offer == nullptr || offer->withdrawn || offer->contract_team_id != team_id || !offer->submitted ||
            offer->offer_kind != 0)
            continue;
        // An offer outlives a player who retired with it open: his summary tells that he
        // is no free agent, without reading his records back from retired.dat every day.
        const PLAYER* player = get_player_summary(*db, offer->player_id);
        if (player == nullptr || !player->free_agent)
            continue;
        if (offer->answered && player->best_contract_offer_id != offer->offer_id)
            continue;
        total += offer->salary0;
    }
    return total;
}

int32_t TEAM::compute_payroll(bool with_offers)
{
    build_organization_player_list();
    const int32_t minimum = minimum_salary_of(this);
    // Every game of a club's season charges its payroll, and most of an organisation's
    // players are minor leaguers, whose share hangs on whether the active roster holds
    // them: its ids, sorted once, answer that in a few steps instead of a pass over all
    // of its slots for each player.
    int32_t active[TEAM_ROSTER_SIZE];
    int32_t active_count = 0;
    for (int32_t id : active_roster)
        if (id > 0)
            active[active_count++] = id;
    std::sort(active, active + active_count);
    int32_t total = 0;
    for (int32_t i = 0; i < player_list.count; ++i)
    {
        // The walk is bound by the players' contracts, which lie apart: the contract of a
        // player a few places on is asked for while this one is added.
        if (i + PAYROLL_ASKED_AHEAD < player_list.count)
            if (const PLAYER* ahead = static_cast<const PLAYER*>(player_list.items[i + PAYROLL_ASKED_AHEAD]))
            {
                __builtin_prefetch(&ahead->contract.is_major);
                __builtin_prefetch(&ahead->contract.current_year);
                __builtin_prefetch(&ahead->id);
            }
        const PLAYER* player = static_cast<const PLAYER*>(player_list.items[i]);
        if (player == nullptr)
            continue;
        // The same shares as listed_payroll_share and payroll_share_of give.
        if (is_under_major_contract(player))
        {
            if (player->contract.years > 0)
                total += current_salary(player);
        }
        else if (std::binary_search(active, active + active_count, player->id))
            total += minimum;
    }
    if (with_offers)
        total += get_pending_free_agent_offers();
    return total;
}

int32_t TEAM::get_average_salary()
{
    build_organization_player_list();
    int64_t sum = 0;
    int32_t count = 0;
    for (int32_t i = 0; i < player_list.count; ++i)
    {
        const PLAYER* player = static_cast<const PLAYER*>(player_list.items[i]);
        if (player != nullptr && is_under_major_contract(player) && player->contract.years > 0)
        {
            sum += current_salary(player);
            ++count;
        }
    }
    return count == 0 ? 0 : round_to_long(static_cast<double>(sum) / count);
}

int32_t TEAM::compute_available_budget(const PTRARRAY* list, bool with_offers)
{
    int64_t payroll = 0;
    if (list != nullptr)
    {
        const int32_t minimum = minimum_salary_of(this);
        for (int32_t i = 0; i < list->count; ++i)
        {
            const PLAYER* player = static_cast<const PLAYER*>(list->items[i]);
            if (player != nullptr)
                payroll += listed_payroll_share(this, player, minimum);
        }
        if (with_offers)
            payroll += get_pending_free_agent_offers();
    }
    else
        payroll = compute_payroll(with_offers);
    return compute_available_budget_for_payroll(payroll);
}

void TEAM::get_payroll_shares(const PLAYER* player, int32_t* payroll_share, int32_t* listed_share) const
{
    *payroll_share = *listed_share = 0;
    if (player == nullptr)
        return;
    *listed_share = listed_payroll_share(this, player, minimum_salary_of(this));
    *payroll_share = payroll_share_of(player, *listed_share);
}

int32_t TEAM::compute_available_budget_for_payroll(int64_t payroll)
{
    const int64_t staff = compute_staff_salaries();
    return finances.budget - finances.staff_expenses - finances.player_expenses - finances.scouting_budget -
           prorate(this, payroll + staff);
}

int32_t TEAM::project_season_balance(const PTRARRAY* list)
{
    const int64_t revenue = static_cast<int64_t>(finances.gate_revenue) + finances.playoff_revenue +
                            finances.media_revenue + finances.merchandising_revenue + finances.cash;
    const int64_t costs = static_cast<int64_t>(finances.scouting_budget) + finances.staff_expenses +
                          finances.player_expenses + finances.stadium_expenses;
    int64_t payroll = 0;
    if (list != nullptr)
    {
        for (int32_t i = 0; i < list->count; ++i)
        {
            const PLAYER* player = static_cast<const PLAYER*>(list->items[i]);
            if (player != nullptr && is_under_major_contract(player))
                payroll += current_salary(player);
        }
    }
    else
        payroll = compute_payroll(true);
    const int64_t staff = compute_staff_salaries();
    const int64_t base = revenue - costs - prorate(this, payroll + staff);
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    const bool played = league != nullptr && league->league_state != OFFSEASON && record.g != 0;
    if (played && finances.gate_revenue != 0)
        return static_cast<int32_t>(
            base + prorate(this, static_cast<int64_t>(finances.gate_revenue) + finances.merchandising_revenue));
    return static_cast<int32_t>(base + last_finances.playoff_revenue + last_finances.gate_revenue +
                                last_finances.media_revenue);
}
