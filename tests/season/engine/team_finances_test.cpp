#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/world/park.h"
#include "season/engine/team_finances.h"
#include "tests/season/engine/team_finance_fixture.h"
#include "util/random_numbers.h"

using team_finance_fixture::TEAM_FINANCE_VARIANT;
using team_finance_fixture::TEAM_FINANCE_VARIANTS;
using team_finance_fixture::TeamFinanceBooks;
using team_finance_fixture::TeamFinanceTest;

namespace
{
constexpr int32_t MEDIA_AVERAGE = 25000000;
constexpr int32_t MEDIA_STEP = 3750000; // (25M - 25M/4) / 5

int64_t floor_thousands(double v)
{
    return static_cast<int64_t>(round_to_long(v)) / 1000 * 1000;
}
} // namespace

TEST(TeamFinanceRules, MarketBandsAndMediaContracts)
{
    struct CASE
    {
        int64_t expense;
        int32_t base;
        int32_t market;
    };
    const CASE cases[] = {
        {0, 0, 0},                // nobody spends: the smallest market
        {100000, 1000000, 0},     // exactly a tenth of the base is still market 0
        {100001, 1000000, 1},
        {1000000, 1000000, 6},    // the base itself
        {1000001, 1000000, 7},
        {3300000, 1000000, 19},
        {3300001, 1000000, 20},
        {5000000, 1000000, 20},   // five times the base
        {-5, 1000000, 0},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(team_finances::market_for_expense(c.expense, c.base), c.market) << c.expense;

    LEAGUE league;
    league.rules_average_media_contract = MEDIA_AVERAGE;
    league.rules_media_contract_fixed = false;
    EXPECT_EQ(team_finances::media_contract_for_market(league, 6), MEDIA_AVERAGE);
    EXPECT_EQ(team_finances::media_contract_for_market(league, 0), MEDIA_AVERAGE - 6 * MEDIA_STEP);
    EXPECT_EQ(team_finances::media_contract_for_market(league, 20), MEDIA_AVERAGE + 14 * MEDIA_STEP);
    league.rules_media_contract_fixed = true;
    EXPECT_EQ(team_finances::media_contract_for_market(league, 20), MEDIA_AVERAGE);
    EXPECT_EQ(team_finances::round_down_to(1234567, 1000), 1234000);
    EXPECT_EQ(team_finances::round_down_to(-1500, 1000), -2000);
}

TEST_P(TeamFinanceTest, StartingBooksFollowSpending)
{
    const int32_t salaries[] = {20000000, 40000000, 60000000, 80000000};
    for (size_t i = 0; i < clubs.size(); ++i)
        pay(clubs[i], salaries[i]);
    teams[0]->finances.market = 3;
    teams[0]->finances.budget = 777;
    league->compute_team_finances(nullptr);

    if (clubs.empty())
    {
        // A league without clubs leaves every club alone.
        EXPECT_EQ(teams[0]->finances.market, 3);
        EXPECT_EQ(teams[0]->finances.budget, 777);
        return;
    }
    // Four clubs: base 52.5M; one club: base 21M.
    const std::vector<int32_t> markets = clubs.size() == 4 ? std::vector<int32_t>{2, 5, 7, 9} : std::vector<int32_t>{6};
    const TEAM_FINANCE_VARIANT& v = GetParam();
    for (size_t i = 0; i < clubs.size(); ++i)
    {
        SCOPED_TRACE(i);
        const TEAM_FINANCES& now = clubs[i]->finances;
        const TEAM_FINANCES& last = clubs[i]->last_finances;
        const int32_t m = markets[i];
        const double expense = salaries[i];
        EXPECT_EQ(now.market, m);
        EXPECT_EQ(now.media_contract, v.media_contract_fixed ? MEDIA_AVERAGE : MEDIA_AVERAGE + MEDIA_STEP * (m - 6));
        EXPECT_EQ(now.media_revenue, now.media_contract);
        EXPECT_EQ(last.media_revenue, now.media_contract);
        EXPECT_GE(now.media_contract_expires, 1);
        EXPECT_LE(now.media_contract_expires, 3);
        EXPECT_EQ(now.fan_interest, std::min(100, 7 * m + 30));
        EXPECT_GE(now.fan_loyalty, 2);
        EXPECT_LE(now.fan_loyalty, 10);
        EXPECT_EQ(last.player_expenses, salaries[i]);
        EXPECT_EQ(last.attendance, 81 * (6000 + 400 * now.fan_interest));
        EXPECT_EQ(now.budget, last.budget);
        EXPECT_EQ(now.budget % 1000, 0);
        EXPECT_GE(now.budget, floor_thousands(expense)); // never below what the club spends
        if (v.owner_decides_budget)
        {
            EXPECT_LE(now.budget, std::max(floor_thousands(1.1 * expense), floor_thousands(1.02 * expense)));
        }
        EXPECT_GE(now.cash, 0);
        EXPECT_LE(static_cast<int64_t>(now.cash), static_cast<int64_t>(v.cash_maximum / 5));
        EXPECT_EQ(now.previous_balance, clubs[i]->compute_balance());
    }
}

TEST_P(TeamFinanceTest, ClosedSeasonCarriesCashAndSetsBudgets)
{
    // revenue, payroll, carried-in cash; the last club sinks deep into debt.
    const int32_t books[4][3] = {
        {150000000, 140000000, 5000000}, {100000000, 80000000, 0}, {60000000, 50000000, -2000000}, {40000000, 70000000, 0}};
    const size_t n = clubs.size();
    for (size_t i = 0; i < n; ++i)
    {
        const int32_t* b = books[n == 1 ? 3 : i];
        book(clubs[i], b[0], b[1], b[2]);
        clubs[i]->finances.revenue_sharing = 123;
        clubs[i]->team_focus_changed = 1;
    }
    league->close_season_finances();
    if (n == 0)
        return;

    const TEAM_FINANCE_VARIANT& v = GetParam();
    const bool sharing = v.revenue_sharing != 0;
    const int64_t maximum = v.cash_maximum;
    int64_t shared = 0;
    for (size_t i = 0; i < n; ++i)
    {
        SCOPED_TRACE(i);
        const int32_t* b = books[n == 1 ? 3 : i];
        const TEAM_FINANCES& now = clubs[i]->finances;
        const TEAM_FINANCES& last = clubs[i]->last_finances;
        shared += now.revenue_sharing;
        if (!sharing || n < 2)
        {
            EXPECT_EQ(now.revenue_sharing, 0);
        }
        else if (v.revenue_sharing == 2)
        {
            EXPECT_EQ(now.revenue_sharing, 17500000 - b[0] / 5); // a fifth of the average, less a fifth of its own
        }
        int64_t cash = static_cast<int64_t>(b[0]) + b[2] + now.revenue_sharing - b[1];
        if (sharing && cash > maximum)
            cash = maximum;
        if (cash < -maximum)
        {
            const std::string line =
                std::string("Received ") + database->format_money(static_cast<int32_t>(-maximum - cash), true).c_str() +
                " in cash from the owner.";
            EXPECT_NE(league_news().find(line), std::string::npos) << line;
            cash = -maximum;
        }
        EXPECT_EQ(now.cash, std::min(cash, maximum));
        // Last season's copy as it stood before the new cash.
        EXPECT_EQ(last.cash, b[2]);
        EXPECT_EQ(last.player_expenses, b[1]);
        EXPECT_EQ(last.attendance, 2000000);
        EXPECT_EQ(last.revenue_sharing, sharing ? 123 : 0);
        EXPECT_EQ(now.previous_balance, clubs[i]->compute_balance());
        EXPECT_EQ(now.attendance, 0);
        EXPECT_EQ(now.gate_revenue, 0);
        EXPECT_EQ(now.player_expenses, 0);
        EXPECT_EQ(clubs[i]->team_focus_changed, 0);
        // One year of drift at most, and a contract with a year still to run.
        EXPECT_GE(now.market, 5);
        EXPECT_LE(now.market, 7);
        EXPECT_GE(now.fan_loyalty, 4);
        EXPECT_LE(now.fan_loyalty, 6);
        EXPECT_EQ(now.media_contract_expires, 1);
        EXPECT_EQ(now.media_revenue, MEDIA_AVERAGE);
        // The owner keeps the budget within 95% and 110% of the old one; the average
        // media contract is the floor either way.
        const int64_t old_budget = b[1];
        if (v.owner_decides_budget)
        {
            EXPECT_GE(now.budget, std::max<int64_t>(round_to_long(0.95 * old_budget), MEDIA_AVERAGE));
            EXPECT_LE(now.budget, std::max<int64_t>(round_to_long(1.1 * old_budget), MEDIA_AVERAGE));
        }
        EXPECT_GE(now.budget, MEDIA_AVERAGE);
    }
    // Revenue sharing moves money between clubs and creates none.
    EXPECT_EQ(shared, 0);
}

INSTANTIATE_TEST_SUITE_P(Variants, TeamFinanceTest, ::testing::ValuesIn(TEAM_FINANCE_VARIANTS),
                         [](const auto& info) { return std::string(info.param.name); });

// Thirty payrolls pass the range of 32 bits; four of a billion and a fifth do too.
TEST_F(TeamFinanceBooks, LeagueSumsPassThirtyTwoBits)
{
    apply(TEAM_FINANCE_VARIANTS[1]);
    const int32_t payrolls[] = {1000000000, 1000000000, 200000000, 200000000};
    for (size_t i = 0; i < clubs.size(); ++i)
        pay(clubs[i], payrolls[i]);
    league->compute_team_finances(nullptr);
    // base = 1.05 x 600M = 630M
    EXPECT_EQ(clubs[0]->finances.market, 9);
    EXPECT_EQ(clubs[2]->finances.market, 2);

    // Payroll tax: the average is 600M, the threshold 720M; the two big spenders pay a
    // fifth of their excess, the lower half shares the pool.
    for (size_t i = 0; i < clubs.size(); ++i)
        book(clubs[i], payrolls[i], payrolls[i], 0);
    league->close_season_finances();
    const int32_t tax[] = {-56000000, -56000000, 56000000, 56000000};
    for (size_t i = 0; i < clubs.size(); ++i)
        EXPECT_EQ(clubs[i]->finances.revenue_sharing, tax[i]) << i;

    // Revenue pooling: the average revenue is 600M.
    league->rules_revenue_sharing = 2;
    for (size_t i = 0; i < clubs.size(); ++i)
        book(clubs[i], payrolls[i], 0, 0);
    league->close_season_finances();
    const int32_t pooled[] = {-80000000, -80000000, 80000000, 80000000};
    for (size_t i = 0; i < clubs.size(); ++i)
        EXPECT_EQ(clubs[i]->finances.revenue_sharing, pooled[i]) << i;
}

TEST_F(TeamFinanceBooks, PayrollTaxWithOddClubsDividesByHalfRoundedDown)
{
    apply(TEAM_FINANCE_VARIANTS[1]);
    clear_structure();
    add_sub_league("American", "AL", {teams[0]->team_id, teams[1]->team_id, teams[2]->team_id});
    book(teams[0], 0, 160000000, 0);
    book(teams[1], 0, 40000000, 0);
    book(teams[2], 0, 100000000, 0);
    league->close_season_finances();
    // Average 100M, threshold 120M: the top club pays 8M, split by 3/2 = 1 among the
    // two clubs from position 1 on.
    EXPECT_EQ(teams[0]->finances.revenue_sharing, -8000000);
    EXPECT_EQ(teams[2]->finances.revenue_sharing, 8000000);
    EXPECT_EQ(teams[1]->finances.revenue_sharing, 8000000);
}

// The next budget goes half way from the old one towards the season's revenue and share,
// held by an owner who decides it within 95% and 110% of the old: the cash the club
// closes with, in debt or at the limit, moves it neither way (the carried-in cash and the
// closed balance cancel), and the average media contract is the floor. The budget the
// club had is its payroll; nothing is shared.
TEST_F(TeamFinanceBooks, NextBudgetFollowsRevenueWhateverTheCash)
{
    struct CASE
    {
        const char* what;
        bool owner_decides_budget;
        uint32_t cash_maximum;
        int32_t revenue, payroll, carried_cash;
        int32_t cash, budget;
    };
    const CASE cases[] = {
        // (80 + 100) / 2 = 90, held to 110% of 80; the cash is cut to the maximum
        {"profit", true, 10000000, 100000000, 80000000, 0, 10000000, 88000000},
        // (80 + 70) / 2 = 75, held to 95% of 80
        {"debt at the limit", true, 10000000, 70000000, 80000000, 0, -10000000, 76000000},
        // (80 + 76) / 2: the carried-in 2M was spent too
        {"small debt", true, 10000000, 76000000, 80000000, 2000000, -2000000, 78000000},
        // 30M short: the owner covers 20M; (70 + 40) / 2 held to 95% of 70
        {"owner covers", true, 10000000, 40000000, 70000000, 0, -10000000, 66500000},
        // carried-in debt repaid within the season: (80 + 86) / 2
        {"repaid", true, 10000000, 86000000, 80000000, -5000000, 1000000, 83000000},
        {"half way", true, 10000000, 83000000, 80000000, 0, 3000000, 81500000},
        // owners who cover every deficit: the club starts at 0
        {"no cash maximum", true, 0, 70000000, 80000000, 0, 0, 76000000},
        // (20 + 10) / 2 held to 95% of 20, below the average media contract
        {"floor", true, 10000000, 10000000, 20000000, 0, -10000000, MEDIA_AVERAGE},
        // without the owner the budget is the revenue's formula alone
        {"no owner", false, 10000000, 70000000, 80000000, 0, -10000000, 75000000},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TEAM_FINANCE_VARIANT variant{"budget", 0, 1, c.cash_maximum, false, c.owner_decides_budget};
        apply(variant);
        book(clubs[0], c.revenue, c.payroll, c.carried_cash);
        league->close_season_finances();
        EXPECT_EQ(clubs[0]->finances.cash, c.cash);
        EXPECT_EQ(clubs[0]->finances.budget, c.budget);
    }
}

TEST_F(TeamFinanceBooks, LeaguesWithoutBooksOnlyRollAttendanceOver)
{
    for (int variant = 0; variant < 2; ++variant)
    {
        apply(TEAM_FINANCE_VARIANTS[1]);
        if (variant == 0)
            league->rules_financials = false;
        else
            league->parent_league_id = 7;
        pay(clubs[0], 50000000);
        book(clubs[0], 90000000, 50000000, 3000000);
        const TEAM_FINANCES before = clubs[0]->finances;
        league->compute_team_finances(nullptr);
        league->close_season_finances();
        const TEAM_FINANCES& now = clubs[0]->finances;
        EXPECT_EQ(clubs[0]->last_finances.attendance, 2000000);
        EXPECT_EQ(now.attendance, 0);
        EXPECT_EQ(now.cash, before.cash);
        EXPECT_EQ(now.budget, before.budget);
        EXPECT_EQ(now.market, before.market);
        EXPECT_EQ(now.fan_loyalty, before.fan_loyalty);
        league->rules_financials = true;
        league->parent_league_id = 0;
    }
}

TEST_F(TeamFinanceBooks, MarketAndLoyaltyStayInTheirRanges)
{
    struct CASE
    {
        uint16_t wild_cards;
        int16_t interest;
        int16_t market;
        int16_t lowest_market, highest_market;
    };
    const CASE cases[] = {
        {0, 100, 10, 10, 99}, // without wild cards a big market still grows past 11
        {1, 100, 10, 10, 11}, // with them it stops at 11
        {0, 1, 3, 1, 3},
        {1, 1, 3, 1, 3},
    };
    for (const CASE& c : cases)
    {
        apply(TEAM_FINANCE_VARIANTS[0]);
        league->playoffs.num_wild_cards = c.wild_cards;
        TEAM* club = clubs[0];
        book(club, 100000000, 50000000, 0);
        club->finances.fan_interest = c.interest;
        club->finances.market = c.market;
        int16_t lowest = c.market, highest = c.market, low_loyalty = 10, high_loyalty = 0;
        for (int year = 0; year < 120; ++year)
        {
            league->close_season_finances();
            lowest = std::min(lowest, club->finances.market);
            highest = std::max(highest, club->finances.market);
            low_loyalty = std::min(low_loyalty, club->finances.fan_loyalty);
            high_loyalty = std::max(high_loyalty, club->finances.fan_loyalty);
        }
        SCOPED_TRACE(c.interest * 10 + c.wild_cards);
        EXPECT_EQ(lowest, c.lowest_market);
        if (c.highest_market == 99)
        {
            EXPECT_GT(highest, 11);
        }
        else
        {
            EXPECT_EQ(highest, c.highest_market);
        }
        EXPECT_GE(low_loyalty, 1);
        EXPECT_LE(high_loyalty, 10);
        EXPECT_EQ(c.interest == 100 ? high_loyalty : low_loyalty, c.interest == 100 ? 10 : 1);
    }
}

TEST_F(TeamFinanceBooks, ExpiringMediaContractsAreRenewedByMarket)
{
    struct CASE
    {
        int32_t expires;
        bool fixed;
        bool historical;
        int32_t contract;
        int32_t expires_low, expires_high;
    };
    const CASE cases[] = {
        {1, false, false, MEDIA_AVERAGE + 2 * MEDIA_STEP, 1, 3},
        {1, true, false, MEDIA_AVERAGE, 1, 3},
        {1, false, true, MEDIA_AVERAGE + 2 * MEDIA_STEP, 1, 1},
        {0, false, false, 1000, -1, -1}, // already run out: not renewed
    };
    for (const CASE& c : cases)
    {
        apply(TEAM_FINANCE_VARIANTS[0]);
        league->rules_media_contract_fixed = c.fixed;
        league->historical_league = c.historical;
        book(clubs[0], 0, 0, 0);
        clubs[0]->finances.market = 8;
        clubs[0]->finances.fan_interest = 80; // no market drift at 8
        clubs[0]->finances.media_contract = 1000;
        clubs[0]->finances.media_contract_expires = c.expires;
        league->close_season_finances();
        EXPECT_EQ(clubs[0]->finances.media_contract, c.contract);
        EXPECT_EQ(clubs[0]->finances.media_revenue, c.contract);
        EXPECT_GE(clubs[0]->finances.media_contract_expires, c.expires_low);
        EXPECT_LE(clubs[0]->finances.media_contract_expires, c.expires_high);
    }
}

TEST_F(TeamFinanceBooks, SmallParkCapsTheCrowd)
{
    apply(TEAM_FINANCE_VARIANTS[6]);
    pay(clubs[0], 20000000); // the only club: market 6, fan interest 72, 34,800 a game
    PARK* park = new PARK();
    park->capacity = 20000;
    clubs[0]->park_id = database->add_park(park);
    league->compute_team_finances(clubs[0]);
    EXPECT_EQ(clubs[0]->last_finances.attendance, 81 * 19800);
    EXPECT_EQ(clubs[0]->last_finances.gate_revenue, 81 * 19800 * 15);
}

TEST_F(TeamFinanceBooks, OneChosenClubIsMeasuredAgainstTheWholeLeague)
{
    apply(TEAM_FINANCE_VARIANTS[0]);
    const int32_t salaries[] = {20000000, 40000000, 60000000, 80000000};
    for (size_t i = 0; i < clubs.size(); ++i)
        pay(clubs[i], salaries[i]);
    league->compute_team_finances(clubs[3]);
    EXPECT_EQ(clubs[3]->finances.market, 9); // against the base of all four, 52.5M
    EXPECT_EQ(clubs[0]->finances.budget, 0);
    EXPECT_EQ(clubs[0]->last_finances.player_expenses, 0);
}

TEST_F(TeamFinanceBooks, InitialContractsFollowServiceClass)
{
    apply(TEAM_FINANCE_VARIANTS[6]);
    TEAM* club = clubs[0];
    struct CASE
    {
        uint8_t service;
        bool active;
        int32_t years_low, years_high; // 0: the contract is emptied
        int32_t season;
    };
    const CASE cases[] = {
        {0, true, 1, 1, season_league_fixture::SEASON},     // pre-arbitration: the minimum for a year
        {4, true, 1, 1, season_league_fixture::SEASON},     // arbitration: the league's renewal
        // Free agent class: his own demand, made for the season after the offseason and
        // taken one season back.
        {9, true, 1, 10, season_league_fixture::SEASON},
        {1, false, 0, 0, 0},                                // a bench player with a year of service
    };
    std::vector<PLAYER*> players;
    for (const CASE& c : cases)
    {
        PLAYER* player = pay(club, 5000000);
        player->mlb_service_years = c.service;
        player->position = 6;
        if (c.active)
            for (int32_t& slot : club->active_roster)
                if (slot == 0)
                {
                    slot = player->id;
                    break;
                }
        players.push_back(player);
    }
    league->create_initial_contracts(nullptr);
    EXPECT_EQ(league->league_state, 0);
    for (size_t i = 0; i < players.size(); ++i)
    {
        SCOPED_TRACE(i);
        const PLAYER_CONTRACT& contract = players[i]->contract;
        if (cases[i].years_high == 0)
        {
            EXPECT_EQ(contract.years, 0);
            EXPECT_EQ(contract.is_major, 0);
            EXPECT_EQ(contract.get_salary(0), 0);
            continue;
        }
        EXPECT_EQ(contract.contract_team_id, club->team_id);
        EXPECT_GE(contract.years, cases[i].years_low);
        EXPECT_LE(contract.years, cases[i].years_high);
        EXPECT_EQ(contract.season_year, cases[i].season);
        EXPECT_GE(contract.get_salary(0), static_cast<int32_t>(league->rules_minimum_salary));
    }
    EXPECT_EQ(players[0]->contract.get_salary(0), static_cast<int32_t>(league->rules_minimum_salary));
    EXPECT_EQ(players[0]->contract.get_salary(1), 0);

    // A league without financials leaves contracts alone.
    league->rules_financials = false;
    players[3]->contract.years = 3;
    league->create_initial_contracts(club);
    EXPECT_EQ(players[3]->contract.years, 3);
}

TEST_F(TeamFinanceBooks, StaffGetTheContractsTheyAskFor)
{
    apply(TEAM_FINANCE_VARIANTS[0]);
    auto* coach = new COACH();
    database->add_coach(coach);
    coach->team_id = clubs[1]->team_id;
    coach->contract_extension_salary = 90000;
    coach->contract_extension_years = 2;
    const COACH_CONTRACT_DEMAND demand = coach->get_contract_demand(clubs[1]->team_id, false);
    league->set_staff_contracts(clubs[0]); // another club: nothing changes
    EXPECT_EQ(coach->contract_extension_years, 2);
    league->set_staff_contracts(nullptr);
    EXPECT_EQ(coach->contract_salary, demand.salary);
    EXPECT_EQ(coach->contract_years, demand.years);
    EXPECT_EQ(coach->contract_extension_salary, 0);
    EXPECT_EQ(coach->contract_extension_years, 0);
}
