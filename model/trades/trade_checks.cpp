// Whether a trade can be made at all: both clubs named, something offered, nobody hurt
// or protected, and each club able to carry its money side.
#include <algorithm>
#include <climits>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/league.h"
#include "model/world/world.h"

namespace trade_checks_impl
{
constexpr int32_t STATE_PLAYOFFS = 3;
constexpr int32_t INJURY_DAYS_TRADEABLE = 30;
constexpr int32_t DRAFT_PROTECTION_DAYS = 364;
constexpr int32_t NO_TRADE_MORALE_FLOOR = 30;
constexpr int32_t NO_TRADE_MORALE_CEILING = 70;
constexpr int32_t YEARLESS_SEASON = 1985;

LEAGUE* league_of(const TEAM* team)
{
    return team != nullptr ? db->get_league(team->league_id) : nullptr;
}

bool has_money_rules(const TEAM* team)
{
    const LEAGUE* league = league_of(team);
    return league != nullptr && league->rules_financials;
}

// Signed this season before a third of his club's games, or drafted this season; never
// in the world's first season.
bool is_recently_signed_or_drafted(const PLAYER& player)
{
    LEAGUE* league = db->get_league(player.league_id);
    if (league != nullptr && league->parent_league_id > 0)
        if (LEAGUE* parent = db->get_league(league->parent_league_id))
            league = parent;
    if (league == nullptr)
        return false;
    if (db->world != nullptr && league->season_year == db->world->start_year)
        return false;
    if (player.contract.is_major && player.contract.season_year == league->season_year &&
        league->league_state <= STATE_PLAYOFFS)
    {
        TEAM* team = db->get_team(player.team_id);
        if (team != nullptr && team->parent_team_id > 0)
            if (TEAM* parent = db->get_team(team->parent_team_id))
                team = parent;
        if (team != nullptr && 3 * team->record.g < league->rules_schedule_games_per_team)
            return true;
    }
    return player.pro_service_years == 0 && player.draft_year == league->season_year &&
           league->league_state <= STATE_PLAYOFFS;
}

CALENDAR_DATE day_of(const CALENDAR_DATE& date)
{
    CALENDAR_DATE day;
    day.set_date(date.get_day(), date.get_month(), date.get_year());
    return day;
}

// The side's organisation without the traded players, plus the players it receives.
void build_after_list(const TRADE& trade, int32_t side, TEAM* team, PTRARRAY* list)
{
    team->build_organization_player_list();
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        const PLAYER* p = static_cast<const PLAYER*>(team->player_list.items[i]);
        if (!trade.lists_player(p->id))
            list->add(team->player_list.items[i]);
    }
    for (int32_t id : trade.player_ids[1 - side])
        if (PLAYER* p = id != 0 ? db->get_player(id) : nullptr)
            list->add(p);
}

int32_t major_salary_of(const PLAYER* p)
{
    return p->contract.is_major ? p->contract.get_salary(p->contract.current_year) : 0;
}

// The club's kept organisation, made on first use; either way the club's player list is
// left holding the organisation, as a rebuild leaves it.
const TRADE_BUDGETS_BEFORE::ORGANIZATION& get_organization(TEAM* team, TRADE_BUDGETS_BEFORE* budgets)
{
    for (const TRADE_BUDGETS_BEFORE::ORGANIZATION& kept : budgets->organizations)
        if (kept.team_id == team->team_id)
        {
            team->player_list.clear();
            for (void* p : kept.players)
                team->player_list.add(p);
            return kept;
        }
    team->build_organization_player_list();
    TRADE_BUDGETS_BEFORE::ORGANIZATION made;
    made.team_id = team->team_id;
    made.players.assign(team->player_list.items, team->player_list.items + team->player_list.count);
    made.listed.reserve(made.players.size());
    for (void* item : made.players)
    {
        const PLAYER* p = static_cast<const PLAYER*>(item);
        TRADE_BUDGETS_BEFORE::LISTED entry{p->id, 0, 0, major_salary_of(p)};
        team->get_payroll_shares(p, &entry.payroll_share, &entry.list_share);
        made.listed.push_back(entry);
    }
    made.pending_offers = team->get_pending_free_agent_offers();
    budgets->organizations.push_back(std::move(made));
    return budgets->organizations.back();
}

// What the club could spend before the deal, worked out once per keeper of budgets from
// its kept organisation, as compute_payroll adds it up.
int32_t get_budget_before(TEAM* team, TRADE_BUDGETS_BEFORE* budgets)
{
    if (budgets == nullptr)
        return team->compute_available_budget(nullptr, true);
    for (const auto& [team_id, budget] : budgets->known)
        if (team_id == team->team_id)
            return budget;
    const TRADE_BUDGETS_BEFORE::ORGANIZATION& kept = get_organization(team, budgets);
    int64_t payroll = 0;
    for (const TRADE_BUDGETS_BEFORE::LISTED& entry : kept.listed)
        payroll += entry.payroll_share;
    // compute_payroll's own total is a 32-bit sum.
    const int32_t total = static_cast<int32_t>(payroll + kept.pending_offers);
    const int32_t budget = team->compute_available_budget_for_payroll(total);
    budgets->known.emplace_back(team->team_id, budget);
    return budget;
}

// Next season's payroll before the deal, worked out once per keeper of budgets.
int64_t get_next_payroll_before(TEAM* team, TRADE_BUDGETS_BEFORE* budgets)
{
    if (budgets != nullptr)
        for (const auto& [team_id, payroll] : budgets->next_payrolls)
            if (team_id == team->team_id)
                return payroll;
    const int32_t payroll = team->compute_next_season_payroll();
    if (budgets != nullptr)
        budgets->next_payrolls.emplace_back(team->team_id, payroll);
    return payroll;
}

// A deal that adds to next season's salaries must leave next season's money at 0 or
// above, as an extension or a multi-year signing must: the season's own room sees only
// the rest of this season, so a late deal would otherwise take on the later years of a
// contract at a fraction of their cost.
bool can_carry_next_season(const TRADE& trade, int32_t side, TEAM* team, TRADE_BUDGETS_BEFORE* budgets)
{
    int64_t added = 0;
    for (int32_t id : trade.player_ids[1 - side])
        if (const PLAYER* p = id != 0 ? db->get_player(id) : nullptr)
            added += team->get_next_season_salary(*p);
    for (int32_t id : trade.player_ids[side])
        if (const PLAYER* p = id != 0 ? db->get_player(id) : nullptr)
            added -= team->get_next_season_salary(*p);
    return added <= 0 ||
           team->get_next_season_money(get_next_payroll_before(team, budgets)) - added >= 0;
}
} // namespace trade_checks_impl

bool TRADE::offers_anything(int32_t side) const
{
    if (gives_players(side) || cash[side] != 0)
        return true;
    for (int32_t round : draft_pick_rounds[side])
        if (round != 0)
            return true;
    return false;
}

bool TRADE::check_allowed(bool strict, TRADE_BUDGETS_BEFORE* budgets) const
{
    using namespace trade_checks_impl;
    if (db == nullptr)
        return false;
    for (int32_t side = 0; side < 2; ++side)
    {
        if (team_ids[side] == 0)
            return false;
        for (int32_t id : player_ids[side])
        {
            if (id == 0)
                continue;
            const PLAYER* p = db->get_player(id);
            if (p == nullptr || p->injury_is_injured)
                return false;
            if (strict && (!db->can_trade_player(id) || is_recently_signed_or_drafted(*p) ||
                           p->injury_left > INJURY_DAYS_TRADEABLE || p->injury_career_ending))
                return false;
        }
        if (!offers_anything(side))
            return false;
        if (cash[side] != 0)
        {
            const TEAM* team = db->get_team(team_ids[side]);
            if (team == nullptr || (has_money_rules(team) && cash[side] > 0 && cash[side] > team->finances.cash))
                return false;
        }
        // Picks move only between clubs of one league that drafts; a pick that would not
        // move must not be promised.
        for (int32_t round : draft_pick_rounds[side])
        {
            if (round == 0)
                continue;
            const TEAM* a = db->get_team(team_ids[0]);
            const TEAM* b = db->get_team(team_ids[1]);
            const LEAGUE* league = league_of(a);
            if (a == nullptr || b == nullptr || a->league_id != b->league_id || league == nullptr ||
                !league->rules_amateur_draft)
                return false;
        }
        if (!can_afford(side, budgets))
            return false;
    }
    return find_no_trade_blocker() == 0 && find_recently_drafted_player() == 0;
}

bool TRADE::can_pay_cash(int32_t side) const
{
    using namespace trade_checks_impl;
    if (cash[side] == 0)
        return true;
    const TEAM* team = db != nullptr ? db->get_team(team_ids[side]) : nullptr;
    if (team == nullptr)
        return false;
    return !has_money_rules(team) || cash[side] <= 0 || team->finances.cash >= cash[side];
}

int32_t TRADE::find_no_trade_blocker() const
{
    using namespace trade_checks_impl;
    if (db == nullptr)
        return 0;
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t id : player_ids[side])
        {
            PLAYER* p = id != 0 ? db->get_player(id) : nullptr;
            if (p == nullptr || !p->contract.is_major || !p->contract.no_trade)
                continue;
            const int32_t morale = p->calculate_morale();
            if (morale <= NO_TRADE_MORALE_FLOOR)
                continue;
            if (morale > NO_TRADE_MORALE_CEILING ||
                p->get_team_attachment(team_ids[1 - side]) < p->get_team_attachment(team_ids[side]))
                return id;
        }
    return 0;
}

int32_t TRADE::find_recently_drafted_player() const
{
    using namespace trade_checks_impl;
    if (db == nullptr || db->world == nullptr)
        return 0;
    const CALENDAR_DATE today = day_of(db->world->date);
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t id : player_ids[side])
        {
            const PLAYER* p = id != 0 ? db->get_player(id) : nullptr;
            if (p == nullptr || p->experience > 1 || p->pro_service_years > 1)
                continue;
            const LEAGUE* league = db->get_league(p->league_id);
            if (league != nullptr && league->parent_league_id > 0)
                league = db->get_league(league->parent_league_id);
            if (league == nullptr || !league->rules_amateur_draft || league->season_year <= YEARLESS_SEASON ||
                league->rules_trade_recent_draftees || !league->draft_date.is_set())
                continue;
            CALENDAR_DATE drafted = day_of(league->draft_date);
            drafted.set_year(static_cast<int16_t>(p->draft_year));
            if (today.get_days_since(drafted) <= DRAFT_PROTECTION_DAYS)
                return id;
        }
    return 0;
}

bool TRADE::can_afford(int32_t side, TRADE_BUDGETS_BEFORE* budgets) const
{
    using namespace trade_checks_impl;
    TEAM* team = db != nullptr ? db->get_team(team_ids[side]) : nullptr;
    if (team == nullptr)
        return false;
    const LEAGUE* league = league_of(team);
    if (league == nullptr || (league->parent_league_id == 0 && !league->rules_financials))
        return true;
    // The organisation's payroll after the deal as a list gives it, and its major-league
    // salaries: from the kept organisation less the players leaving plus those coming,
    // or from the list itself.
    int64_t list_payroll = 0;
    int64_t payroll = 0;
    PTRARRAY after(50);
    if (budgets != nullptr)
    {
        const TRADE_BUDGETS_BEFORE::ORGANIZATION& kept = get_organization(team, budgets);
        for (const TRADE_BUDGETS_BEFORE::LISTED& entry : kept.listed)
            if (!lists_player(entry.player_id))
            {
                list_payroll += entry.list_share;
                payroll += entry.major_salary;
            }
        list_payroll += kept.pending_offers;
    }
    else
        build_after_list(*this, side, team, &after);
    if (league->parent_league_id > 0)
        for (int32_t id : player_ids[1 - side])
            if (PLAYER* p = id != 0 ? db->get_player(id) : nullptr;
                p != nullptr && !p->would_accept_minor_league_contract(team->team_id, false))
                return false;
    int64_t after_budget;
    if (budgets != nullptr)
    {
        for (int32_t id : player_ids[1 - side])
            if (const PLAYER* p = id != 0 ? db->get_player(id) : nullptr)
            {
                int32_t payroll_share = 0;
                int32_t list_share = 0;
                team->get_payroll_shares(p, &payroll_share, &list_share);
                list_payroll += list_share;
                payroll += major_salary_of(p);
            }
        after_budget = team->compute_available_budget_for_payroll(list_payroll);
    }
    else
    {
        for (int32_t i = 0; i < after.count; ++i)
            payroll += major_salary_of(static_cast<const PLAYER*>(after.items[i]));
        after_budget = team->compute_available_budget(&after, true);
    }
    int64_t net = static_cast<int64_t>(cash[1 - side]) - cash[side];
    if (net != 0 && net + team->finances.cash > league->rules_cash_maximum)
        net = static_cast<int64_t>(league->rules_cash_maximum) - team->finances.cash;
    const int64_t before = get_budget_before(team, budgets);
    after_budget += net;
    if (league->rules_financials && !can_carry_next_season(*this, side, team, budgets))
        return false;
    if (after_budget >= before)
        return true;
    // A club's debt has been spent already: the room it takes on must cover it.
    if (after_budget + std::min<int64_t>(team->finances.cash, 0) < 0)
        return false;
    return !(league->rules_salary_cap > 0 && team->compute_staff_salaries() + payroll > league->rules_salary_cap);
}

void TRADE::get_budget_room(int32_t side, int32_t* before, int32_t* after) const
{
    using namespace trade_checks_impl;
    TEAM* team = db != nullptr && side >= 0 && side <= 1 ? db->get_team(team_ids[side]) : nullptr;
    const LEAGUE* league = league_of(team);
    if (league == nullptr || (league->parent_league_id == 0 && !league->rules_financials))
        return;
    PTRARRAY list(50);
    build_after_list(*this, side, team, &list);
    const int32_t b = team->compute_available_budget(nullptr, true);
    const int64_t a = static_cast<int64_t>(team->compute_available_budget(&list, true)) + cash[1 - side] - cash[side];
    if (before != nullptr)
        *before = b;
    if (after != nullptr)
        *after = static_cast<int32_t>(std::clamp<int64_t>(a, INT32_MIN, INT32_MAX));
}

bool TRADE::is_still_valid() const
{
    using namespace trade_checks_impl;
    if (db == nullptr)
        return false;
    for (int32_t side = 0; side < 2; ++side)
    {
        for (int32_t id : player_ids[side])
        {
            if (id == 0)
                continue;
            const PLAYER* p = db->get_player(id);
            if (p == nullptr || p->organization_id != team_ids[side])
                return false;
        }
        if (cash[side] != 0)
        {
            const TEAM* team = db->get_team(team_ids[side]);
            if (team == nullptr || (has_money_rules(team) && cash[side] > 0 && team->finances.cash < cash[side]))
                return false;
        }
        if (!can_afford(side))
            return false;
    }
    return true;
}
