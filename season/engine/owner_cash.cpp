// The close of a season's books at the start of the offseason: revenue sharing, the
// cash each club carries over (its owner covers a deficit beyond the league's cash
// maximum), the drift of market size and fan loyalty, media contracts, last season's
// copy and the next season's budget.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_news_hooks.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "season/engine/team_finances.h"
#include "util/random_numbers.h"

namespace owner_cash_impl
{
// These are the two values of rules_revenue_sharing that move money between clubs; with any other
// value share_revenue answers zeros.
constexpr uint8_t SHARING_PAYROLL_TAX = 1;
constexpr uint8_t SHARING_REVENUE_POOL = 2;

// The first operand is widened, so the whole sum runs in 64 bits. Carried cash and shared money
// are left out; close_season_finances adds them itself.
int64_t season_revenue(const TEAM_FINANCES& f)
{
    return static_cast<int64_t>(f.playoff_revenue) + f.gate_revenue + f.media_revenue + f.merchandising_revenue;
}

int64_t payroll_of(const TEAM_FINANCES& f)
{
    return static_cast<int64_t>(f.player_expenses) + f.staff_expenses;
}

// Sums are worked out in 64 bits but kept in 32-bit fields, so a value out of range stops at the
// nearest limit instead of wrapping to the other sign.
int32_t clamp_to_int32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Each club's share of this closing (negative when it pays). Sharing needs two clubs at
// least: both forms divide by half the clubs or by their number.
std::vector<int64_t> share_revenue(const LEAGUE& league, const std::vector<TEAM*>& teams)
{
    const size_t n = teams.size();
    std::vector<int64_t> shares(n, 0);
    if (n < 2)
        return shares;
    if (league.rules_revenue_sharing == SHARING_PAYROLL_TAX)
    {
        int64_t total = 0;
        for (const TEAM* team : teams)
            total += payroll_of(team->finances);
        // With an average payroll of 100 million and a soft cap percent of 120 the threshold is
        // 120 million. A payroll of 150 million at a share percent of 20 then gives (120 - 150) *
        // 0.2, a share of minus 6 million.
        const int32_t average = round_to_long(static_cast<double>(total) / static_cast<double>(n));
        const int32_t threshold =
            round_to_long(static_cast<double>(average) * league.rules_soft_cap_percent / 100.0);
        int64_t pool = 0;
        for (size_t i = 0; i < n; ++i)
        {
            const int64_t payroll = payroll_of(teams[i]->finances);
            if (payroll > threshold)
            {
                shares[i] = round_to_long(static_cast<double>(threshold - payroll) *
                                          league.rules_revenue_share_percent / 100.0);
                // The share is negative here, so subtracting it makes the pool grow.
                pool -= shares[i];
            }
        }
        std::vector<size_t> order(n);
        for (size_t i = 0; i < n; ++i)
            order[i] = i;
        // Highest payroll first, and clubs with equal payrolls keep their order in the list. The
        // places from half on receive money. The later step adds to the share rather than setting
        // it, because a club there may also have paid the tax.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return payroll_of(teams[a]->finances) > payroll_of(teams[b]->finances);
        });
        const size_t half = n / 2;
        const int32_t each = round_to_long(static_cast<double>(pool) / static_cast<double>(half));
        for (size_t p = half; p < n; ++p)
            shares[order[p]] += each;
    }
    else if (league.rules_revenue_sharing == SHARING_REVENUE_POOL)
    {
        int64_t total = 0;
        for (const TEAM* team : teams)
            total += season_revenue(team->finances);
        // Each club pays this part of its own revenue and receives the same part of the average.
        // With revenues of 100 and 60 at 50 percent, received is 40, so the shares are 40 - 50 =
        // -10 and 40 - 30 = 10.
        const double percent = league.rules_revenue_share_percent / 100.0;
        const int32_t received =
            round_to_long(static_cast<double>(total) / static_cast<double>(n) * percent);
        for (size_t i = 0; i < n; ++i)
            shares[i] = received - static_cast<int64_t>(
                                       round_to_long(static_cast<double>(season_revenue(teams[i]->finances)) * percent));
    }
    return shares;
}

// A club counts when it stands on either side of any fixture in the league's list. Null entries
// are passed over, and an empty list makes nobody a playoff team.
bool is_playoff_team(const LEAGUE& league, int32_t team_id)
{
    for (int32_t i = 0; i < league.playoff_fixtures.count; ++i)
    {
        const PLAYOFF_FIXTURE* fixture = static_cast<const PLAYOFF_FIXTURE*>(league.playoff_fixtures.items[i]);
        if (fixture != nullptr && (static_cast<int32_t>(fixture->team_id0) == team_id ||
                                   static_cast<int32_t>(fixture->team_id1) == team_id))
            return true;
    }
    return false;
}

// One step of market size and fan loyalty with the club's popularity and success.
void drift_market_and_loyalty(const LEAGUE& league, TEAM& team)
{
    TEAM_FINANCES& f = team.finances;
    const bool wild_cards = league.playoffs.num_wild_cards != 0;
    // Markets above 10 share one set of limits. In market 5 with wild cards, interest above 82 may
    // raise the market and interest of 56 or less may lower it.
    const int32_t m = f.market > 10 ? 11 : f.market;
    const bool human = team.human_team != 0;
    const bool may_tell = human && m <= 10;

    const int32_t up_limit = wild_cards ? 3 * m + 67 : 3 * m + 64;
    const int32_t up_chance = wild_cards ? 17 : 15;
    const int32_t down_limit = wild_cards ? 5 * m + 31 : 5 * m + 34;
    const int32_t down_chance = wild_cards ? 17 : 20;
    // The interest is tested before the draw, so a random number is used up only when the club
    // qualifies. The up limit lies above the down limit for every m up to 11, so one interest
    // value can never meet both conditions.
    if (team.get_fan_interest() > up_limit && get_random_number(up_chance) == 1)
    {
        ++f.market;
        if (may_tell)
            team_news_hooks().post_market_size_message(&team, true);
    }
    else if (m > 1 && team.get_fan_interest() <= down_limit && get_random_number(down_chance) == 1)
    {
        --f.market;
        if (may_tell)
            team_news_hooks().post_market_size_message(&team, false);
    }

    const int32_t l = f.fan_loyalty;
    const bool playoff_team = is_playoff_team(league, team.team_id);
    // Here the draw comes first and is used whatever the interest is. With loyalty 5 and wild
    // cards the club needs an interest of 83, or a playoff place, which is enough by itself up to
    // loyalty 5. Loyalty stops rising at 10.
    const bool loyalty_up = get_random_number(wild_cards ? 6 : 5) == 1 && l <= 9 &&
                            (team.get_fan_interest() >= 4 * l + (wild_cards ? 63 : 60) || (l <= 5 && playoff_team));
    if (loyalty_up)
    {
        ++f.fan_loyalty;
        if (human)
            team_news_hooks().post_fan_loyalty_message(&team, true);
        // Leaving here keeps loyalty to one step a season at most.
        return;
    }
    // With loyalty 5 and wild cards the limit is 55. A playoff team never loses loyalty, and this
    // step cannot take it below 1.
    if (get_random_number(wild_cards ? 10 : 15) == 1 && l > 1 &&
        team.get_fan_interest() <= 4 * l + (wild_cards ? 35 : 30) && !playoff_team)
    {
        --f.fan_loyalty;
        if (human)
            team_news_hooks().post_fan_loyalty_message(&team, false);
    }
}

// Runs after the market has drifted, so a new contract is priced for the new market. It also sets
// the coming season's media revenue, which is why set_next_budget does not clear that field with
// the others.
void renew_media_contract(const LEAGUE& league, TEAM_FINANCES& f)
{
    --f.media_contract_expires;
    if (f.media_contract_expires == 0)
    {
        f.media_contract = team_finances::media_contract_for_market(league, f.market);
        // A historical league gets a new contract at every closing; elsewhere one lasts one to
        // three seasons.
        f.media_contract_expires = league.historical_league ? 1 : get_random_number(3);
    }
    f.media_revenue = f.media_contract;
}

void set_next_budget(const LEAGUE& league, TEAM& team)
{
    TEAM_FINANCES& f = team.finances;
    const TEAM_FINANCES& closed = team.last_finances;
    const int64_t old_budget = f.budget;
    const int64_t spent = static_cast<int64_t>(closed.player_expenses) + closed.staff_expenses +
                          closed.scouting_budget + closed.stadium_expenses;
    // Half of the combined surplus or shortfall moves the budget. With an old budget of 100,
    // spending of 90, sharing of 2, closed cash of 5 and a balance of 7 this is 100 + (2 - 5 - 10
    // + 7) / 2 = 97. The balance is taken before the season's figures are zeroed below.
    int64_t budget = old_budget + (static_cast<int64_t>(f.revenue_sharing) - closed.cash - (old_budget - spent) +
                                   team.compute_balance()) /
                                      2;
    f.attendance = 0;
    f.playoff_revenue = 0;
    f.gate_revenue = 0;
    f.merchandising_revenue = 0;
    f.player_expenses = 0;
    f.staff_expenses = 0;
    f.stadium_expenses = 0;
    if (league.rules_owner_decides_budget)
        budget = std::clamp<int64_t>(budget, round_to_long(0.95 * static_cast<double>(old_budget)),
                                     round_to_long(1.1 * static_cast<double>(old_budget)));
    // This floor comes after the owner's range of 95 to 110 percent, so it can lift a budget
    // beyond that range.
    if (budget < static_cast<int64_t>(league.rules_average_media_contract))
        budget = league.rules_average_media_contract;
    f.budget = clamp_to_int32(budget);
    if (team.human_team)
        team_news_hooks().post_budget_message(&team);
}
} // namespace owner_cash_impl

void LEAGUE::close_season_finances()
{
    using namespace owner_cash_impl;
    std::vector<TEAM*> teams;
    {
        PTRARRAY list{32};
        get_teams(&list);
        for (int32_t i = 0; i < list.count; ++i)
        {
            TEAM* team = static_cast<TEAM*>(list.items[i]);
            if (team->deleted == 0 && team->league_id == league_id)
                teams.push_back(team);
        }
    }
    // A league without books only moves attendance to last season's copy; cash, markets and
    // budgets stay as they are.
    if (!team_finances::keeps_books(*this))
    {
        for (TEAM* team : teams)
        {
            team->last_finances.attendance = team->finances.attendance;
            team->finances.attendance = 0;
        }
        return;
    }

    // All shares are settled before any club is closed, because the loop below replaces media
    // revenue, which the revenue pool counts.
    const std::vector<int64_t> shares = share_revenue(*this, teams);
    const bool sharing = rules_revenue_sharing == SHARING_PAYROLL_TAX || rules_revenue_sharing == SHARING_REVENUE_POOL;
    const int64_t cash_maximum = rules_cash_maximum;
    for (size_t i = 0; i < teams.size(); ++i)
    {
        TEAM& team = *teams[i];
        TEAM_FINANCES& f = team.finances;
        int64_t cash = season_revenue(f) + f.cash + shares[i] - f.staff_expenses - f.player_expenses -
                       f.scouting_budget - f.stadium_expenses;
        // Until now the field held the sum from the closing before. That sum goes into last
        // season's copy, while the new one stays in f for set_next_budget.
        const int32_t earlier_sharing = f.revenue_sharing;
        f.revenue_sharing = clamp_to_int32(shares[i]);
        team.team_focus_changed = 0;
        if (sharing && cash > cash_maximum)
            cash = cash_maximum;
        // With a maximum of 10 million and cash of minus 13 million the owner pays 3 million and
        // the club starts at minus 10 million.
        if (cash < -cash_maximum)
        {
            const int64_t paid = -cash_maximum - cash;
            cash = -cash_maximum;
            std::string text = "Received %n in cash from the owner.";
            const std::string money = db != nullptr ? db->format_money(clamp_to_int32(paid), true).c_str() : "";
            text.replace(text.find("%n"), 2, money);
            team.add_team_news(text.c_str(), true);
        }
        // Copied before the cash is replaced, so last_finances.cash is what the club had before
        // this closing. set_next_budget relies on that.
        team.last_finances = f;
        team.last_finances.revenue_sharing = sharing ? earlier_sharing : 0;
        f.cash = clamp_to_int32(std::min(cash, cash_maximum));
        f.previous_balance = team.compute_balance();
        drift_market_and_loyalty(*this, team);
        renew_media_contract(*this, f);
    }
    // Budgets read last_finances, so they wait until the first loop has filled it.
    for (TEAM* team : teams)
        set_next_budget(*this, *team);
}
