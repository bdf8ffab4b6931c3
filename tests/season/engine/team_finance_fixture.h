#pragma once
// One league's money set-up in variants: how revenue is shared, how many clubs the
// structure holds (four, one, none), the cash maximum, fixed or market media
// contracts, and whether the owner limits the budget. The four clubs get payrolls of
// one player each; the figures of a closed season are written straight into their
// books.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "tests/season/engine/roster_player_fixture.h"
#include "tests/season/engine/season_league_fixture.h"

namespace team_finance_fixture
{
struct TEAM_FINANCE_VARIANT
{
    const char* name;
    uint8_t revenue_sharing; // 0 none, 1 payroll tax, 2 revenue pooling
    int32_t team_count;      // 4, 1 or 0 clubs in the structure
    uint32_t cash_maximum;
    bool media_contract_fixed;
    bool owner_decides_budget;
};

inline void PrintTo(const TEAM_FINANCE_VARIANT& v, std::ostream* os) { *os << v.name; }

// The variants every finance routine is checked against.
inline const TEAM_FINANCE_VARIANT TEAM_FINANCE_VARIANTS[] = {
    {"no_sharing", 0, 4, 10000000, false, true},
    {"payroll_tax", 1, 4, 10000000, false, true},
    {"revenue_pool", 2, 4, 10000000, false, true},
    {"cash_maximum_0", 1, 4, 0, false, true},
    {"fixed_media", 2, 4, 10000000, true, true},
    {"free_budget", 1, 4, 10000000, false, false},
    {"one_team", 1, 1, 10000000, false, true},
    {"one_team_pool", 2, 1, 0, true, false},
    {"no_teams", 2, 0, 10000000, false, true},
};

// The set-up of one variant, applied by the test itself.
class TeamFinanceBooks : public season_league_fixture::SeasonLeagueTest
{
  protected:
    std::vector<TEAM*> clubs; // the clubs of the structure, in structure order

    void apply(const TEAM_FINANCE_VARIANT& v)
    {
        league->rules_financials = true;
        league->rules_revenue_sharing = v.revenue_sharing;
        league->rules_soft_cap_percent = 120;
        league->rules_revenue_share_percent = 20;
        league->rules_cash_maximum = v.cash_maximum;
        league->rules_media_contract_fixed = v.media_contract_fixed;
        league->rules_owner_decides_budget = v.owner_decides_budget;
        league->rules_schedule_games_per_team = 162;
        league->rules_average_attendance = 30000;
        league->rules_average_media_contract = 25000000;
        league->rules_average_ticket_price = 15.0;
        league->money_step = 100;
        database->world->complete_coaching_system = 0;
        database->world->complete_scouting_system = 0;
        clear_structure();
        if (v.team_count == 4)
        {
            add_sub_league("American", "AL", {teams[0]->team_id, teams[2]->team_id});
            add_sub_league("National", "NL", {teams[1]->team_id, teams[3]->team_id});
            clubs = {teams[0], teams[2], teams[1], teams[3]};
        }
        else if (v.team_count == 1)
        {
            add_sub_league("American", "AL", {teams[0]->team_id});
            clubs = {teams[0]};
        }
    }

    // One player under a one-year major contract at the salary on the club's roster.
    PLAYER* pay(TEAM* team, int32_t salary)
    {
        PLAYER* player = roster_player_fixture::add_roster_player(*database, *team, season_league_fixture::LEAGUE_ID);
        player->contract.clear();
        player->contract.is_major = 1;
        player->contract.years = 1;
        player->contract.current_year = 0;
        player->contract.set_salary(0, salary);
        return player;
    }

    // A closed season in the club's books.
    static void book(TEAM* team, int32_t revenue, int32_t payroll, int32_t cash)
    {
        TEAM_FINANCES& f = team->finances;
        f.gate_revenue = revenue / 2;
        f.media_revenue = revenue - revenue / 2;
        f.player_expenses = payroll;
        f.cash = cash;
        f.attendance = 2000000;
        f.budget = payroll;
        f.market = 6;
        f.fan_interest = 60;
        f.fan_loyalty = 5;
        f.media_contract = 25000000;
        f.media_contract_expires = 2;
    }
};

// The same set-up for each variant of the table.
class TeamFinanceTest : public TeamFinanceBooks, public ::testing::WithParamInterface<TEAM_FINANCE_VARIANT>
{
  protected:
    void SetUp() override
    {
        TeamFinanceBooks::SetUp();
        apply(GetParam());
    }
};
} // namespace team_finance_fixture
