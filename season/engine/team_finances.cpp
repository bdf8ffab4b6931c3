// A financial starting point for the clubs of a league with financials: market size
// from spending, then fans, tickets, media money, a plausible last season, budget and
// cash; and the contracts the staff ask for.
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "season/engine/team_finances.h"
#include "util/random_numbers.h"

namespace team_finances
{
double ticket_price_for_interest(const LEAGUE& league, int32_t interest)
{
    // The steps multiply: interest 96 pays 1.1 x 1.1 = 1.21 times the average price and interest
    // 19 pays 0.81 times. From 40 to 80 the average stands.
    double price = league.rules_average_ticket_price;
    if (interest > 80)
        price *= 1.1;
    if (interest > 95)
        price *= 1.1;
    if (interest <= 39)
        price *= 0.9;
    if (interest <= 19)
        price *= 0.9;
    return price;
}

namespace
{
// Upper bounds of the market bands 0..20, as multiples of the league's expense base.
constexpr double MARKET_BOUNDS[] = {0.1, 0.3, 0.5, 0.65, 0.75, 0.9, 1.0, 1.2, 1.4, 1.6, 1.7,
                                    1.8, 2.0, 2.15, 2.3, 2.5, 2.7, 2.9, 3.1, 3.3, 4.0};
// The index of the last entry in MARKET_BOUNDS; both change together.
constexpr int32_t MAX_MARKET = 20;
} // namespace

int32_t market_for_expense(int64_t expense, int32_t base)
{
    // Takes the first band whose bound covers the expense. With a base of 100 million, 105 million
    // is over the 1.0 bound and within 1.2, so it gives band 7. Spending above four times the base
    // still gets band 20.
    for (int32_t band = 0; band <= MAX_MARKET; ++band)
        if (expense <= round_to_long(MARKET_BOUNDS[band] * base))
            return band;
    return MAX_MARKET;
}

int32_t media_contract_for_market(const LEAGUE& league, int32_t market)
{
    const int64_t average = league.rules_average_media_contract;
    if (league.rules_media_contract_fixed)
        return static_cast<int32_t>(average);
    // Band 6 earns the average and a step is 15 percent of it. With an average of 20 million the
    // step is 3 million: band 1 gets 5 million, a quarter of the average, and band 20 gets 62
    // million.
    const int64_t step = round_to_long(static_cast<double>(average - average / 4) / 5.0);
    return static_cast<int32_t>(average + step * (market - 6));
}

void set_first_scouting_budget(const LEAGUE& league, const WORLD* world, TEAM_FINANCES& now, bool by_pool)
{
    // With the scouting system off, the club's scouting fields are left untouched.
    if (world == nullptr || !world->complete_scouting_system)
        return;
    now.scouting_budget = static_cast<int32_t>(league.rules_average_scouting_budget);
    now.scouting_amateur = 30;
    now.scouting_major = 40;
    now.scouting_minor = 20;
    now.scouting_international = 10;
    // The international 10 percent moves to amateurs, so the shares still add up to 100.
    if (by_pool && (league.rules_foreigner_limit == -1 || !world->hidden_players))
    {
        now.scouting_amateur = 40;
        now.scouting_international = 0;
    }
}

int32_t round_down_to(int64_t amount, int32_t unit)
{
    if (unit <= 0)
        return static_cast<int32_t>(amount);
    // Division truncates toward zero, so a negative amount needs one step more to go down: -25
    // with unit 10 gives -2, then -3, and so -30. A unit of zero or less means no rounding.
    int64_t q = amount / unit;
    if (amount < 0 && q * unit != amount)
        --q;
    return static_cast<int32_t>(q * unit);
}

bool keeps_books(const LEAGUE& league)
{
    // Child leagues keep no books of their own, even with financials switched on.
    return league.parent_league_id == 0 && league.rules_financials;
}
} // namespace team_finances

void LEAGUE::compute_team_finances(TEAM* only)
{
    using namespace team_finances;
    if (!keeps_books(*this) || db == nullptr)
        return;
    PTRARRAY list{32};
    get_teams(&list);
    if (list.count == 0)
        return;
    // Thirty payrolls together pass the range of 32 bits.
    std::vector<int64_t> expenses(static_cast<size_t>(list.count));
    // The expenses of the whole league are summed even when a single club is asked for, since its
    // market is measured against the league average.
    int64_t total = 0;
    for (int32_t i = 0; i < list.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(list.items[i]);
        expenses[static_cast<size_t>(i)] =
            static_cast<int64_t>(team->compute_payroll(true)) + team->compute_staff_salaries();
        total += expenses[static_cast<size_t>(i)];
    }
    // The base lies 5 percent above the average expense, so a club that spends the average stands
    // at about 0.95 of it and lands in band 6, where the media contract is the league average.
    const int32_t base = round_to_long(1.05 * static_cast<double>(total) / list.count);
    const int32_t games = rules_schedule_games_per_team;
    const int32_t unit = 10 * money_step;
    const WORLD* world = db->world;

    for (int32_t i = 0; i < list.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(list.items[i]);
        if (only != nullptr && team != only)
            continue;
        const int64_t expense = expenses[static_cast<size_t>(i)];
        TEAM_FINANCES& now = team->finances;
        TEAM_FINANCES& last = team->last_finances;

        const int32_t market = market_for_expense(expense, base);
        now.market = static_cast<int16_t>(market);
        now.media_contract = media_contract_for_market(*this, market);
        now.media_contract_expires = historical_league ? 1 : get_random_number(3);

        // Band 6 gives 72; from band 10 on the result is held at 100, and band 0 gives 30.
        const int32_t interest = market * 7 + 30 > 100 ? 100 : market * 7 + 30;
        now.fan_interest = static_cast<int16_t>(interest);
        int32_t loyalty = round_to_long(interest / 10.0) + get_random_number(5) - 3;
        // Loyalty is about a tenth of the interest with a random shift, held between 2 and 10.
        if (loyalty > 10)
            loyalty = 10;
        if (loyalty <= 1)
            loyalty = 2;
        now.fan_loyalty = static_cast<int16_t>(loyalty);

        const double price = team_finances::ticket_price_for_interest(*this, interest);
        now.ticket_price = price;

        const int64_t average_crowd = rules_average_attendance;
        int32_t crowd = round_to_long(0.2 * static_cast<double>(average_crowd));
        // A fifth of the average crowd comes anyway, and the rest grows with interest until 60
        // gives the average itself. With an average of 30000 that is 6000 plus 400 a point, so
        // interest 72 draws 34800.
        crowd += round_to_long(static_cast<double>(average_crowd - crowd) / 60.0) * interest;
        if (const PARK* park = db->get_park(team->park_id))
            if (park->capacity < crowd)
                crowd = round_to_long(0.99 * park->capacity);

        // Half the games are played at home. The product is formed in floating point, as crowd
        // times games in whole numbers could grow large.
        last.gate_revenue = static_cast<int32_t>(static_cast<double>(games / 2) * crowd * price);
        last.attendance = round_to_long(games * 0.5 * crowd);
        now.media_revenue = now.media_contract;
        last.media_revenue = now.media_contract;
        last.player_expenses = team->compute_payroll(true);
        last.staff_expenses = team->compute_staff_salaries();

        set_first_scouting_budget(*this, world, now, true);

        // The last factors make a share of the ticket price per visitor. Loyalty 7, market 6 and
        // interest 72 give 5.785 x 0.0804, about 0.47 of a ticket.
        double merchandising = last.attendance *
                               (loyalty / 10.0 * ((market - 5) / 50.0 + 1.0) * 2.5 + 4.0) *
                               rules_average_ticket_price * (interest / 100.0 * 0.07 + 0.03);
        int32_t merchandise = round_to_long(merchandising);
        // Attendance shrinks with a shorter schedule, so the amount is scaled to 162 games; with
        // no games the division is skipped.
        if (games != 0)
            merchandise = round_to_long(static_cast<double>(merchandise) * 162.0 / games);
        last.merchandising_revenue = merchandise;

        // Summed in 64 bits because the three revenues together may pass the 32-bit range.
        const int64_t income = static_cast<int64_t>(last.merchandising_revenue) + last.gate_revenue +
                               last.media_revenue;
        int32_t budget = round_down_to(income, unit);
        const int32_t owner_cap = round_to_long(1.1 * static_cast<double>(expense));
        // The owner's cap of 1.1 times the expense comes before the floor below, so a club whose
        // income does not cover its spending still gets about 1.02 times its expense.
        if (rules_owner_decides_budget && budget > owner_cap)
            budget = round_down_to(owner_cap, unit);
        if (expense > budget)
            budget = round_down_to(round_to_long(1.02 * static_cast<double>(expense)), unit);
        now.budget = budget;
        last.budget = budget;

        const int32_t balance = team->compute_balance();
        if (balance < 0)
            now.cash = 0;
        else
        {
            now.cash = balance;
            if (rules_revenue_sharing != 0 && static_cast<int64_t>(balance) > rules_cash_maximum)
                last.cash = static_cast<int32_t>(rules_cash_maximum);
        }
        // Taken before the cash is trimmed to a fifth of the maximum, so the trim does not enter
        // the balance recorded here.
        now.previous_balance = team->compute_balance();
        if (static_cast<int64_t>(now.cash) > rules_cash_maximum / 5)
            now.cash = static_cast<int32_t>(rules_cash_maximum / 5);
    }
}

void LEAGUE::set_staff_contracts(TEAM* only)
{
    using namespace team_finances;
    if (!keeps_books(*this) || db == nullptr)
        return;
    PTRARRAY list{32};
    get_teams(&list);
    for (int32_t i = 0; i < list.count; ++i)
    {
        const TEAM* team = static_cast<const TEAM*>(list.items[i]);
        if (only != nullptr && team != only)
            continue;
        for (int32_t c = 0; c < db->coaches.count; ++c)
        {
            COACH* coach = static_cast<COACH*>(db->coaches.items[c]);
            if (coach == nullptr || coach->team_id != team->team_id)
                continue;
            // The staff get exactly what they ask for, with no negotiation and no check against
            // the budget. Coaches whose team_id matches no club walked here keep their contracts.
            const COACH_CONTRACT_DEMAND demand = coach->get_contract_demand(team->team_id, false);
            coach->contract_salary = demand.salary;
            coach->contract_years = demand.years;
            // An extension agreed earlier belongs to the replaced contract, so it is wiped along
            // with it.
            coach->contract_extension_salary = 0;
            coach->contract_extension_years = 0;
        }
    }
}
