#include <gtest/gtest.h>

#include "model/players/contract_offer.h"
#include "model/teams/payroll_scope.h"
#include "tests/model/teams/organization_fixture.h"

namespace team_affordability_test
{
class TeamAffordabilityTest : public organization_fixture::OrganizationTest
{
  protected:
    void SetUp() override
    {
        OrganizationTest::SetUp();
        LEAGUE* major = league(1);
        major->rules_minimum_salary = 400000;
        major->rules_schedule_games_per_team = 162;
        major->rules_financials = true;
        major->rules_owner_decides_budget = true;
        for (int32_t t = 1; t <= 4; ++t)
            for (int32_t id : database->get_team(t)->roster)
                if (PLAYER* player = database->get_player(id))
                    player->contract.is_major = 0;
        top->finances.budget = 100000000;
        top->human_team = 1; // the valuation check is tested on its own
    }

    static void sign(PLAYER* player, int32_t salary, uint8_t years, uint8_t current_year = 0)
    {
        player->contract.is_major = 1;
        player->contract.years = years;
        player->contract.current_year = current_year;
        for (int32_t year = 0; year < years; ++year)
            player->contract.set_salary(year, salary);
    }

    static CONTRACT_OFFER offer_of(int32_t player_id, int32_t salary, uint8_t years, uint8_t kind = 0)
    {
        CONTRACT_OFFER offer;
        offer.player_id = player_id;
        offer.is_major = 1;
        offer.years = years;
        offer.offer_kind = kind;
        for (int32_t year = 0; year < years; ++year)
            offer.set_salary(year, salary);
        return offer;
    }
};

TEST_F(TeamAffordabilityTest, NextSeasonCountsRunningContractsExtensionsAndRenewals)
{
    const int32_t base = top->compute_next_season_payroll();
    EXPECT_EQ(base, 0); // minor contracts cost nothing next season
    PLAYER* running = database->get_player(top->roster[0]);
    sign(running, 2000000, 3);
    running->contract.set_salary(1, 2500000);
    EXPECT_EQ(top->compute_next_season_payroll(), 2500000);
    // In his last year with a signed extension: the extension's first salary.
    PLAYER* extended = database->get_player(top->roster[1]);
    sign(extended, 1000000, 2, 1);
    extended->contract_extension.salary0 = 3000000;
    EXPECT_EQ(top->compute_next_season_payroll(), 2500000 + 3000000);
    // In his last year without one and bound for free agency: nothing.
    PLAYER* leaving = database->get_player(top->roster[2]);
    sign(leaving, 9000000, 1);
    leaving->mlb_service_days = 0;
    leaving->mlb_service_years = 12;
    league(1)->rules_fa_minimum_years = 6;
    league(1)->rules_salary_arbitration_minimum_years = 3;
    EXPECT_EQ(top->compute_next_season_payroll(), 5500000);
    // Going to arbitration: his renewal, at least the league minimum.
    PLAYER* arbitration = database->get_player(top->roster[3]);
    sign(arbitration, 800000, 1);
    arbitration->mlb_service_years = 4;
    PLAYER_CONTRACT renewal;
    league(1)->make_renewal_contract(arbitration, &renewal);
    EXPECT_GE(renewal.salary0, 400000);
    EXPECT_EQ(top->compute_next_season_payroll(), 5500000 + renewal.salary0);
}

// Inside a scope of the club its players' share of next season is taken once, but an
// offer it makes counts at once; another club's payroll, and the club's own once the
// scope closes, are worked out afresh.
TEST_F(TeamAffordabilityTest, PayrollScopeKeepsThePlayersShareOfItsClubWhileOpen)
{
    PLAYER* running = database->get_player(top->roster[0]);
    sign(running, 2000000, 3);
    PLAYER* rivals = database->get_player(rival->roster[0]);
    {
        const PAYROLL_SCOPE scope(*top);
        EXPECT_EQ(top->compute_next_season_payroll(), 2000000);
        auto* offer = new CONTRACT_OFFER(offer_of(rival->roster[1], 700000, 2));
        offer->contract_team_id = top->team_id;
        offer->submitted = 1;
        ASSERT_GT(database->add_contract_offer(offer), 0);
        EXPECT_EQ(top->compute_next_season_payroll(), 2000000 + 700000);
        sign(rivals, 1500000, 2);
        EXPECT_EQ(rival->compute_next_season_payroll(), 1500000);
    }
    sign(running, 3000000, 3);
    EXPECT_EQ(top->compute_next_season_payroll(), 3000000 + 700000);
}

// A walk that tells its scope of every offer it makes has the offers counted once
// between them, in this season's payroll and in next season's; the players' shares stay
// as the scope first found them.
TEST_F(TeamAffordabilityTest, PayrollScopeTakesTheOffersAgainOnlyOnceToldOfOne)
{
    PLAYER* running = database->get_player(top->roster[0]);
    sign(running, 2000000, 3);
    PLAYER* agent = add_free_agent(6);
    const int32_t this_season = top->compute_payroll(true); // his salary and the active minimums
    const PAYROLL_SCOPE scope_outside_the_club(*rival, PAYROLL_SCOPE::OFFERS::TOLD_OF_EACH);
    PAYROLL_SCOPE scope(*top, PAYROLL_SCOPE::OFFERS::TOLD_OF_EACH);
    EXPECT_EQ(top->compute_payroll(true), this_season);
    EXPECT_EQ(top->compute_next_season_payroll(), 2000000);
    auto* offer = new CONTRACT_OFFER(offer_of(agent->id, 700000, 2));
    offer->salary1 = 800000;
    offer->contract_team_id = top->team_id;
    offer->submitted = 1;
    ASSERT_GT(database->add_contract_offer(offer), 0);
    scope.offers_changed();
    EXPECT_EQ(top->compute_payroll(true), this_season + 700000);
    EXPECT_EQ(top->get_pending_free_agent_offers(), 700000);
    EXPECT_EQ(top->compute_next_season_payroll(), 2000000 + 800000);
    EXPECT_EQ(rival->get_pending_free_agent_offers(), 0);
}

TEST_F(TeamAffordabilityTest, SalaryCapShareHoldsComputerClubsOnly)
{
    league(1)->rules_minimum_salary = 0; // an empty payroll: only the share decides
    PLAYER* free_agent = add_player(rival, false);
    rival->remove_player_from_organization(free_agent, true, false);
    const CONTRACT_OFFER own = free_agent->make_contract_offer_for_team(top->team_id);
    ASSERT_GT(own.get_years(), 0);
    const int32_t twice = 2 * round_to_long(static_cast<double>(own.get_total_value()) / own.get_years());
    ASSERT_GT(twice, 0);
    // The most the club's valuation allows is 36% of the cap.
    const int32_t cap = static_cast<int32_t>(static_cast<int64_t>(twice) * 100 / 36);
    league(1)->rules_salary_cap = static_cast<uint32_t>(cap);
    const CONTRACT_OFFER big = offer_of(free_agent->id, twice, 1);
    const CONTRACT_OFFER fair = offer_of(free_agent->id, static_cast<int32_t>(cap * 0.35), 1);
    EXPECT_TRUE(top->can_afford_contract(big)); // a human-run club may
    top->human_team = 0;
    EXPECT_FALSE(top->can_afford_contract(big));
    EXPECT_TRUE(top->can_afford_contract(fair));
}

TEST_F(TeamAffordabilityTest, WithoutFinancesEveryOfferIsAffordableButTheValuationStillHolds)
{
    league(1)->rules_financials = false;
    top->finances.budget = 0;
    PLAYER* free_agent = add_player(rival, false);
    rival->remove_player_from_organization(free_agent, true, false);
    EXPECT_TRUE(top->can_afford_contract(offer_of(free_agent->id, 50000000, 5)));
    top->human_team = 0;
    const CONTRACT_OFFER own = free_agent->make_contract_offer_for_team(top->team_id);
    ASSERT_GT(own.get_years(), 0);
    const int32_t twice = 2 * round_to_long(static_cast<double>(own.get_total_value()) / own.get_years());
    // Exactly twice the club's own yearly average passes; one unit more does not.
    EXPECT_TRUE(top->is_offer_within_valuation(offer_of(free_agent->id, twice, 1)));
    EXPECT_FALSE(top->is_offer_within_valuation(offer_of(free_agent->id, twice + 1, 1)));
    EXPECT_TRUE(top->can_afford_contract(offer_of(free_agent->id, twice, 1)));
    EXPECT_FALSE(top->can_afford_contract(offer_of(free_agent->id, twice + 1, 1)));
    EXPECT_FALSE(top->is_offer_within_valuation(offer_of(987654, 1, 1)));
}

TEST_F(TeamAffordabilityTest, MoneyAvailableIsNeverNegativeAndStaysUnderTheCap)
{
    // This season's minimum salaries already exceed a budget of 1,000; next season
    // nobody is under contract yet.
    top->finances.budget = 1000;
    EXPECT_EQ(top->get_money_available(false), 0);
    // Next season's money is next season's budget less what is committed for it, with
    // the owner deciding the budget or not, whatever this season's spending leaves.
    EXPECT_EQ(top->get_money_available(true), 1000);
    league(1)->rules_owner_decides_budget = false;
    EXPECT_EQ(top->get_money_available(true), 1000);
    league(1)->rules_owner_decides_budget = true;
    top->finances.budget = 100000000;
    top->finances.cash = 5000000;
    const int32_t now = top->get_money_available_now();
    EXPECT_GT(now, 0);
    league(1)->rules_salary_cap = 5000000; // 25 minimum salaries already exceed it
    EXPECT_EQ(top->get_money_available(false), 0);
    EXPECT_EQ(top->get_money_available(true), 5000000);
    // The owner's own money counts for next season only when he does not set the budget.
    league(1)->rules_salary_cap = 0;
    const int32_t owner_sets = top->get_money_available(true);
    league(1)->rules_owner_decides_budget = false;
    EXPECT_EQ(top->get_money_available(true), owner_sets + 5000000);
}

// A club's carried cash is money it may spend this season, and a debt is money it may
// not: a club in debt reaches only its budget less what it owes, and a free agent who
// fits the budget of a club with empty books is out of reach of the same club in debt.
// Next season's money under the owner's budget leaves the debt to the owner.
TEST_F(TeamAffordabilityTest, DebtCountsAgainstWhatTheClubMaySpendThisSeason)
{
    PLAYER* free_agent = add_player(rival, false);
    const int32_t committed =
        top->compute_payroll(true) + top->compute_staff_salaries() + top->finances.scouting_budget;
    top->finances.budget = committed + 5000000;
    top->finances.cash = 0;
    EXPECT_EQ(top->get_money_available_now(), 5000000);
    const int32_t next_season = top->get_money_available(true);
    struct CASE
    {
        int32_t cash;
        int32_t money_now;
        int32_t salary;
        bool affordable;
    };
    const CASE cases[] = {
        {0, 5000000, 5000000, true},         {0, 5000000, 5000001, false},
        {-2000000, 3000000, 3000000, true},  {-2000000, 3000000, 3000001, false},
        {-2000000, 3000000, 5000000, false}, {-8000000, 0, 400001, false},
        {4000000, 9000000, 9000000, true},
    };
    for (const CASE& c : cases)
    {
        top->finances.cash = c.cash;
        EXPECT_EQ(top->get_money_available_now(), c.money_now) << c.cash;
        EXPECT_EQ(top->can_afford_contract(offer_of(free_agent->id, c.salary, 1)), c.affordable)
            << c.cash << " " << c.salary;
        EXPECT_EQ(top->get_money_available(true), next_season) << c.cash;
    }
}

TEST_F(TeamAffordabilityTest, MultiYearBudgetCheckReadsTheLargestSalary)
{
    PLAYER* free_agent = add_player(rival, false);
    CONTRACT_OFFER rising = offer_of(free_agent->id, 1000000, 3);
    rising.set_salary(2, 60000000);
    top->finances.budget = 50000000;
    EXPECT_FALSE(top->can_budget_multi_year_offer(rising));
    EXPECT_TRUE(top->can_budget_multi_year_offer(offer_of(free_agent->id, 60000000, 1)));
    top->finances.budget = 70000000;
    EXPECT_TRUE(top->can_budget_multi_year_offer(rising));
}

// The off-season bids keep the payroll with offers from one free agent to the next and
// work it out again once an offer is made: the forms given the payroll answer as the full
// forms for the payroll of the moment, and a made offer moves it.
TEST_F(TeamAffordabilityTest, KnownPayrollFormsAnswerAsTheFullFormsUntilAnOfferIsMade)
{
    top->human_team = 0;
    top->finances.cash = 2000000;
    league(1)->rules_salary_cap = 30000000;
    PLAYER* free_agent = add_player(rival, false);
    rival->remove_player_from_organization(free_agent, true, false);
    const CONTRACT_OFFER own = free_agent->make_contract_offer_for_team(top->team_id);
    ASSERT_GT(own.get_years(), 0);
    const int32_t twice = 2 * round_to_long(static_cast<double>(own.get_total_value()) / own.get_years());
    const int32_t payroll = top->compute_payroll(true);
    const int32_t room = 30000000 - payroll;
    ASSERT_GT(room, 0);
    for (int32_t budget : {1000, 12000000, 20000000, 100000000})
    {
        top->finances.budget = budget;
        EXPECT_EQ(top->get_money_available_for_payroll(top->compute_payroll(true)),
                  top->get_money_available(false))
            << budget;
        for (uint8_t years : {1, 3})
            for (int32_t salary : {400000, room / 2, room - 1, room + 1, twice, twice + 1})
            {
                const CONTRACT_OFFER offer = offer_of(free_agent->id, salary, years);
                EXPECT_EQ(top->can_afford_contract_for_payroll(offer, payroll),
                          top->can_afford_contract(offer))
                    << budget << " " << int{years} << " " << salary;
            }
    }

    // An offer made adds its salary to the payroll with offers: the payroll kept from
    // before would answer with the cap's room as it was.
    top->finances.budget = 100000000;
    CONTRACT_OFFER* made = free_agent->get_or_create_offer(top->team_id, CONTRACT_OFFER_NEW_CONTRACT);
    ASSERT_NE(made, nullptr);
    made->is_major = 1;
    made->years = 1;
    made->set_salary(0, std::min(room / 2, twice));
    const int32_t before = top->compute_payroll(true);
    EXPECT_EQ(before, payroll); // not yet made
    free_agent->register_contract_offer(made);
    const int32_t after = top->compute_payroll(true);
    EXPECT_EQ(after, payroll + made->get_salary(0));
    EXPECT_EQ(top->get_money_available_for_payroll(after), top->get_money_available(false));
    EXPECT_NE(top->get_money_available_for_payroll(before), top->get_money_available(false));
}
// Next season's money (extensions, trades, the next season's figure) is next season's
// budget less what is committed for it; an owner who decides the budget leaves the club's
// cash out of it, in debt or not, and how this season's spending stands against this
// season's budget does not count. Without the owner the cash itself counts.
TEST_F(TeamAffordabilityTest, NextSeasonMoneyLeavesTheCashOutUnderTheOwner)
{
    PLAYER* running = database->get_player(top->roster[0]);
    sign(running, 2000000, 3);
    PLAYER* expiring = database->get_player(top->roster[1]);
    sign(expiring, 1000000, 1);
    expiring->mlb_service_years = 0;
    // In his last year: the club's extension offers go to him.
    PLAYER* extended = database->get_player(top->roster[2]);
    sign(extended, 500000, 1);
    const int32_t base = top->compute_staff_salaries() + top->finances.scouting_budget;
    const int32_t now = top->compute_payroll(true) + base;
    const int32_t next = top->compute_next_season_payroll() + base;
    ASSERT_GT(now, next); // the minimum salaries are not committed next season
    struct CASE
    {
        const char* what;
        bool owner_decides;
        int32_t room, cash; // this season's budget less what it commits now
    };
    const CASE cases[] = {
        {"room left", true, 5000000, 0},
        {"overspent", true, -3000000, 0},
        {"cash", true, -3000000, 7000000},
        {"in debt", true, 0, -4000000},
        {"in debt, overspent", true, -3000000, -4000000},
        {"no owner, cash", false, -3000000, 2000000},
        {"no owner, in debt", false, 5000000, -4000000},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        league(1)->rules_owner_decides_budget = c.owner_decides;
        league(1)->rules_cash_maximum = 10000000;
        top->finances.budget = now + c.room;
        top->finances.cash = c.cash;
        const int32_t cash_counted = c.owner_decides ? 0 : c.cash;
        const int32_t money = top->finances.budget - next + cash_counted;
        ASSERT_GT(money, 0);
        EXPECT_EQ(top->get_money_available(true), money);
        // An extension of a year at the money left fits; a unit more does not.
        EXPECT_TRUE(top->can_afford_contract(offer_of(extended->id, money, 1, 1)));
        EXPECT_FALSE(top->can_afford_contract(offer_of(extended->id, money + 1, 1, 1)));
    }
}

} // namespace team_affordability_test
