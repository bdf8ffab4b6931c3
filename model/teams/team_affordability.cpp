// What the club can still pay: next season's payroll, the money it may spend now or
// next season, and whether a contract or an offer fits its budget, its salary cap and
// (for a computer-run club) its own valuation of the player.
#include <algorithm>
#include <cstdint>

#include "model/database/player_summary.h"
#include "model/database/database.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/payroll_scope.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace team_affordability_impl
{
// The largest salary of the contract from the current year to its last (at least s).
int32_t largest_salary_from(const PLAYER_CONTRACT& contract, int32_t first_year, int32_t at_least)
{
    int32_t largest = at_least;
    for (int32_t year = first_year; year < contract.get_years(); ++year)
        largest = std::max(largest, contract.get_salary(year));
    return largest;
}

// Next season's salary of a player in the last year of a major contract who has no
// signed extension: his renewal when he goes to arbitration, the default contract while
// he is held before arbitration, nothing when he is expected to leave.
int32_t expected_renewal_salary(const TEAM& team, const LEAGUE* league, const PLAYER& player)
{
    if (league == nullptr)
        return 0;
    if (league->is_arbitration_eligible(player.id))
    {
        PLAYER_CONTRACT renewal;
        league->make_renewal_contract(&player, &renewal);
        return renewal.salary0;
    }
    if (league->is_pre_arbitration(player.id) && !league->will_be_free_agency_eligible(player.id))
        return make_default_contract(team.league_id).salary0;
    return 0;
}

int32_t next_season_salary(const TEAM& team, const LEAGUE* league, const PLAYER& player)
{
    const PLAYER_CONTRACT& contract = player.contract;
    const int32_t years = contract.get_years();
    const int32_t current = contract.current_year;
    if (contract.is_major != 0 && years > 0 && current < years - 1)
        return contract.get_salary(current + 1);
    if (contract.is_major != 0 && years > 0 && current == years - 1)
        return player.contract_extension.salary0 > 0 ? player.contract_extension.salary0
                                                     : expected_renewal_salary(team, league, player);
    if (player.contract_extension.salary0 > 0 && years - current == 1)
        return player.contract_extension.salary0;
    return 0;
}
} // namespace team_affordability_impl

using namespace team_affordability_impl;

int32_t TEAM::get_next_season_salary(const PLAYER& player) const
{
    return next_season_salary(*this, db != nullptr ? db->get_league(league_id) : nullptr, player);
}

namespace team_affordability_impl
{
int64_t players_next_season_share(const TEAM& team, const LEAGUE* league)
{
    int64_t total = 0;
    for (int32_t i = 0; i < team.player_list.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(team.player_list.items[i]))
            total += next_season_salary(team, league, *player);
    return total;
}

// The offers that stand in next season's payroll: those to players in the last year of
// their contracts.
int64_t offers_next_season_share(const TEAM& team)
{
    int64_t total = 0;
    for (const int32_t slot : db->get_contract_offer_slots(team.team_id))
    {
        const CONTRACT_OFFER* offer = static_cast<const CONTRACT_OFFER*>(db->contract_offers.items[slot]);
        if (offer == nullptr || offer->withdrawn || offer->contract_team_id != team.team_id || !offer->submitted)
            continue;
        // His contract is in his summary too (a retired player's records stay unread).
        const PLAYER* player = get_player_summary(*db, offer->player_id);
        if (player == nullptr || player->contract.get_years() - player->contract.current_year - 1 > 0)
            continue;
        if (offer->answered)
        {
            if (offer->offer_kind != CONTRACT_OFFER_NEW_CONTRACT)
            {
                if (offer->reply_code == 1)
                    total += offer->salary0;
            }
            else if (player->best_contract_offer_id == offer->offer_id)
                total += offer->salary1;
        }
        else
            total += offer->offer_kind == CONTRACT_OFFER_NEW_CONTRACT ? offer->salary1 : offer->salary0;
    }
    return total;
}
} // namespace team_affordability_impl

int32_t TEAM::compute_next_season_payroll()
{
    list_organization_for_payroll();
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    int64_t total = 0;
    PAYROLL_SCOPE* scope = PAYROLL_SCOPE::open_for(*this);
    // Nothing the scope's walk does may change the players' share.
    const auto players = [this, league] { return players_next_season_share(*this, league); };
    total = scope != nullptr ? PAYROLL_SCOPE::keep(scope->next_players_share, players) : players();
    if (db != nullptr)
    {
        // The walk tells the scope of every offer it makes, where it keeps them.
        const auto offers = [this] { return offers_next_season_share(*this); };
        total += scope != nullptr && scope->keeps_offers() ? PAYROLL_SCOPE::keep(scope->next_offers_share, offers)
                                                           : offers();
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

namespace team_affordability_impl
{
// The money within the salary cap's room (none when the payroll is over the cap).
int32_t within_cap(const LEAGUE* league, int64_t money, int64_t payroll)
{
    const int64_t cap = league != nullptr ? league->rules_salary_cap : 0;
    money = std::max<int64_t>(money, 0);
    if (cap != 0)
    {
        const int64_t room = cap - payroll;
        if (room < 0)
            return 0;
        money = std::min(money, room);
    }
    return static_cast<int32_t>(std::min<int64_t>(money, INT32_MAX));
}
} // namespace team_affordability_impl

int32_t TEAM::get_money_available(bool for_next_season)
{
    if (!for_next_season)
        return get_money_available_for_payroll(compute_payroll(true));
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    const int64_t payroll = compute_next_season_payroll();
    return within_cap(league, get_next_season_money(payroll), payroll);
}

int64_t TEAM::get_next_season_money(int64_t next_payroll) const
{
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    int64_t money =
        static_cast<int64_t>(finances.budget) - next_payroll - compute_staff_salaries() - finances.scouting_budget;
    // An owner who decides the budget keeps the club's cash out of next season's money.
    if (league == nullptr || !league->rules_owner_decides_budget)
        money += finances.cash;
    return money;
}

int32_t TEAM::get_money_available_for_payroll(int64_t payroll)
{
    // The full form's payroll rebuilt the list.
    list_organization_for_payroll();
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    // One payroll for both the budget left and the cap's room.
    return within_cap(
        league, static_cast<int64_t>(compute_available_budget_for_payroll(payroll)) + finances.cash, payroll);
}

int32_t TEAM::get_money_available_now() { return get_money_available(false); }

bool TEAM::can_afford_contract(const CONTRACT_OFFER& offer)
{
    return can_afford_offer(offer, nullptr);
}

bool TEAM::can_afford_contract_for_payroll(const CONTRACT_OFFER& offer, int64_t payroll)
{
    return can_afford_offer(offer, &payroll);
}

bool TEAM::can_afford_offer(const CONTRACT_OFFER& offer, const int64_t* known_payroll)
{
    if (human_team == 0 && !is_offer_within_valuation(offer))
        return false;
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (offer.is_major == 0 || league == nullptr || !league->rules_financials)
        return true;
    const int64_t s = offer.get_salary(offer.current_year);
    const int64_t m = largest_salary_from(offer, offer.current_year, static_cast<int32_t>(s));
    const int64_t cap = league->rules_salary_cap;
    const int64_t base = static_cast<int64_t>(compute_staff_salaries()) + finances.scouting_budget;
    const int64_t budget = finances.budget;
    // A computer-run club never pays one player more than 35% of the cap.
    if (cap != 0 && human_team == 0 && static_cast<double>(s) / static_cast<double>(cap) > 0.35)
        return false;
    if (offer.offer_kind != CONTRACT_OFFER_NEW_CONTRACT)
    {
        int64_t next = compute_next_season_payroll();
        if (!league->rules_owner_decides_budget)
            next -= finances.cash;
        if ((cap != 0 && s + next > cap) || base + s + next > budget)
            return false;
        return budget >= base + m + next;
    }
    int64_t payroll = 0;
    if (known_payroll != nullptr)
    {
        list_organization_for_payroll(); // as the payroll's own walk does
        payroll = *known_payroll;
    }
    else
        payroll = compute_payroll(true);
    if ((cap != 0 && s + payroll > cap) || base + payroll + m - finances.cash > budget)
        return false;
    if (offer.get_years() > 1)
    {
        const int64_t next = compute_next_season_payroll();
        const int64_t later = largest_salary_from(offer, offer.current_year + 1, 0);
        if ((cap != 0 && next + offer.salary1 > cap) || base + next + offer.salary1 > budget ||
            base + next + later > budget)
            return false;
    }
    // Nothing above changed the payroll: the budget left is worked out from it.
    const double share = get_remaining_season_share();
    return static_cast<int64_t>(compute_available_budget_for_payroll(payroll)) + finances.cash -
               round_to_long(share * static_cast<double>(s)) >=
           0;
}

bool TEAM::can_afford_player_contract(const PLAYER_CONTRACT& contract)
{
    CONTRACT_OFFER offer;
    static_cast<PLAYER_CONTRACT&>(offer) = contract;
    offer.offer_kind = CONTRACT_OFFER_NEW_CONTRACT;
    offer.reply_code = 0;
    offer.withdrawn = 0;
    offer.stamp_date();
    return can_afford_contract(offer);
}

bool TEAM::can_budget_multi_year_offer(const CONTRACT_OFFER& offer)
{
    if (offer.get_years() <= 1)
        return true;
    const int64_t s = offer.get_salary(offer.current_year);
    const int64_t m = largest_salary_from(offer, offer.current_year, static_cast<int32_t>(s));
    const int64_t fixed = static_cast<int64_t>(compute_staff_salaries()) + finances.scouting_budget;
    const int64_t next = compute_next_season_payroll();
    return finances.budget >= fixed + s + next && finances.budget >= fixed + m + next;
}

bool TEAM::is_offer_within_valuation(const CONTRACT_OFFER& offer)
{
    PLAYER* player = db != nullptr ? db->get_player(offer.player_id) : nullptr;
    if (player == nullptr)
        return false;
    const CONTRACT_OFFER own = player->make_contract_offer_for_team(team_id);
    const int32_t offered_years = offer.get_years();
    const int32_t own_years = own.get_years();
    const int64_t asked =
        offered_years == 0 ? 0 : round_to_long(static_cast<double>(offer.get_total_value()) / offered_years);
    const int64_t own_value =
        own_years == 0 ? 0 : 2LL * round_to_long(static_cast<double>(own.get_total_value()) / own_years);
    // A computer club pays at most twice the yearly average it would offer itself.
    return own_value >= asked;
}
