#include <gtest/gtest.h>

#include "model/players/player_contract.h"
#include "model/world/league_event.h"
#include "tests/model/teams/organization_fixture.h"

namespace league_free_agency_test
{
using organization_fixture::OrganizationTest;

TEST_F(OrganizationTest, ArbitrationAndFreeAgencyByServiceYears)
{
    LEAGUE* major = league(1);
    PLAYER* player = database->get_player(top->roster[0]);
    struct CASE
    {
        uint16_t fa;
        uint16_t arb;
        uint8_t service;
        bool pre_arbitration;
        bool arbitration;
        bool free_agency;
    } cases[] = {
        {6, 0, 5, true, false, false},  {6, 3, 5, false, true, false}, {6, 3, 2, true, false, false},
        {6, 3, 6, false, false, true},  {0, 3, 9, false, false, false},
    };
    major->league_state = 4; // no season left to earn a year in
    for (const CASE& c : cases)
    {
        major->rules_fa_minimum_years = c.fa;
        major->rules_salary_arbitration_minimum_years = c.arb;
        player->mlb_service_years = c.service;
        EXPECT_EQ(major->is_pre_arbitration(player->id), c.pre_arbitration) << c.fa << c.arb << int(c.service);
        EXPECT_EQ(major->is_arbitration_eligible(player->id), c.arbitration) << c.fa << c.arb << int(c.service);
        EXPECT_EQ(major->will_be_free_agency_eligible(player->id), c.free_agency) << c.fa << c.arb << int(c.service);
    }
}

TEST_F(OrganizationTest, OneYearShortReachesFreeAgencyWhenTheSeasonLeavesEnoughDays)
{
    LEAGUE* major = league(1);
    major->rules_fa_minimum_years = 6;
    major->rules_min_service_days = 172;
    major->league_state = 2;
    PLAYER* player = database->get_player(top->roster[0]);
    player->mlb_service_years = 5;
    player->mlb_service_days = 5 * 172 + 100; // 72 days missing
    player->mlb_service_days_this_year = 50;
    // No "Regular Season Ends" event: no.
    EXPECT_FALSE(major->will_be_free_agency_eligible(player->id));
    CALENDAR_DATE end = database->world->date;
    end.add_days(72);
    database->world->add_event(end, 13, 1, "Regular Season Ends");
    EXPECT_TRUE(major->will_be_free_agency_eligible(player->id));
    player->mlb_service_days = 5 * 172 + 99; // 73 missing, only 72 days left
    EXPECT_FALSE(major->will_be_free_agency_eligible(player->id));
    // A service year of 0 days reads as the usual 172.
    major->rules_min_service_days = 0;
    EXPECT_FALSE(major->will_be_free_agency_eligible(player->id));
    player->mlb_service_days = 5 * 172 + 100;
    EXPECT_TRUE(major->will_be_free_agency_eligible(player->id));
    // Only the live "Regular Season Ends" event counts, not a replaced one earlier in
    // the list.
    CALENDAR_DATE soon = database->world->date;
    soon.add_days(10);
    database->world->add_event(soon, 13, 1, "Regular Season Ends");
    static_cast<LEAGUE_EVENT*>(database->world->events.items[0])->deleted = true;
    EXPECT_FALSE(major->will_be_free_agency_eligible(player->id));
}

TEST_F(OrganizationTest, DefaultContractIsTheLeagueMinimumForOneYear)
{
    league(1)->rules_minimum_salary = 414000;
    const PLAYER_CONTRACT contract = make_default_contract(1);
    EXPECT_EQ(contract.is_major, 1);
    EXPECT_EQ(contract.years, 1);
    EXPECT_EQ(contract.current_year, 0);
    EXPECT_EQ(contract.salary0, 414000);
    EXPECT_EQ(contract.contract_league_id, 1);
    const PLAYER_CONTRACT none = make_default_contract(99);
    EXPECT_EQ(none.years, 1);
    EXPECT_EQ(none.salary0, 0);
    EXPECT_EQ(none.contract_league_id, 0);
}
} // namespace league_free_agency_test
