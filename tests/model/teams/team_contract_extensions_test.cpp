/*
 * Drives two club operations on a test organization: offering contract extensions, and scouting a
 * hidden foreign player. Two of the tests run tables of cases, and each case rebuilds the database
 * through the fixture, so changes to players, leagues and nations don't reach the next one. A case
 * sets league rules and people first, then makes a single call on the club, and checks both its
 * return value and the state it leaves behind. The scouting tests also script the random draws,
 * which have to be reset afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "model/people/coach.h"
#include "model/players/contract_offer.h"
#include "model/world/nation.h"
#include "tests/model/teams/organization_fixture.h"

namespace team_contract_extensions_test
{
using organization_fixture::OrganizationTest;

class TeamExtensionsAndDiscoveries : public OrganizationTest
{
  protected:
    void TearDown() override
    {
        // A failed ASSERT leaves the test body before its own reset, so the scripted draws are
        // also dropped here, ahead of the base teardown.
        reset_random_generator();
        OrganizationTest::TearDown();
    }
    // The first active player, in the last year of a two-year major league deal.
    PLAYER* veteran(uint8_t service_years)
    {
        PLAYER* player = database->get_player(top->active_roster[0]);
        player->mlb_service_years = service_years;
        player->contract.is_major = 1;
        player->contract.years = 2;
        // Years count from zero: with years = 2, a current_year of 1 is the second and last one,
        // the year paid by salary1.
        player->contract.current_year = 1;
        player->contract.salary0 = 900000;
        player->contract.salary1 = 1000000;
        return player;
    }
    // Looks only for an extension offer from this club that is still pending; the result is null
    // when there is none.
    CONTRACT_OFFER* pending_extension(PLAYER* player) const
    {
        return player->find_pending_offer_from(top->team_id, CONTRACT_OFFER_EXTENSION);
    }
};

TEST_F(TeamExtensionsAndDiscoveries, AfterAnExpansionDraftVeteransInTheirLastYearHearFromTheClub)
{
    struct CASE
    {
        const char* what;
        uint8_t service;
        bool extended;
        bool financials;
        bool answered_before;
        bool offered;
    } cases[] = {
        {"a veteran who answered an offer before", 8, false, true, true, true},
        {"a player before arbitration", 1, false, true, false, false},
        {"a player already extended", 8, true, true, true, false},
        {"a league without finances", 8, false, false, true, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once before the body, so each case tears that state
        // down first, then registers new paths before SetUp builds the database again.
        TearDown();
        paths = database_test_paths::register_database_test_paths();
        SetUp();
        LEAGUE* major = league(1);
        major->rules_financials = c.financials;
        major->rules_fa_minimum_years = 6;
        // With these limits, 8 years of service is past both thresholds, while 1 year falls short
        // of the 3 needed for arbitration.
        major->rules_salary_arbitration_minimum_years = 3;
        major->salary_unit = 1000;
        PLAYER* player = veteran(c.service);
        if (c.extended)
            player->contract_extension.years = 3;
        if (c.answered_before)
        {
            // This offer is already answered, so it must not count as pending: the last two cases
            // have it and still expect no pending offer.
            auto* earlier = new CONTRACT_OFFER();
            earlier->init(player->id, top->team_id, CONTRACT_OFFER_EXTENSION, false);
            earlier->years = 2;
            earlier->salary0 = 2000000;
            earlier->salary1 = 2500000;
            earlier->submitted = 1;
            earlier->answered = 1;
            database->add_contract_offer(earlier);
            player->contract_offers.add(earlier);
        }
        // The result follows the league's finances, not this player: the second and third cases
        // expect true although he gets no offer.
        EXPECT_EQ(top->offer_contract_extensions(true), c.financials);
        const CONTRACT_OFFER* offer = pending_extension(player);
        ASSERT_EQ(offer != nullptr, c.offered);
        if (offer != nullptr)
        {
            // One per cent more a year, down to the salary unit, whatever the club can pay.
            EXPECT_EQ(offer->salary0, 2020000);
            // 2,500,000 plus one per cent is 2,525,000, already a multiple of the 1,000 salary
            // unit, so rounding down takes nothing off. The base is the earlier offer, not the
            // 1,000,000 of his current contract.
            EXPECT_EQ(offer->salary1, 2525000);
        }
    }
}

TEST_F(TeamExtensionsAndDiscoveries, AScoutingDirectorFindsAHiddenPlayerAbroad)
{
    struct CASE
    {
        const char* what;
        bool director;
        // A limit of -1 closes the league to foreigners, while 0 still lets the club find one.
        int16_t foreigner_limit;
        bool financials;
        bool signed_now;
        bool offered;
    } cases[] = {
        {"no scouting director", false, 0, false, false, false},
        {"a league closed to foreigners", true, -1, false, false, false},
        {"a league without finances signs him", true, 0, false, true, false},
        {"a league with finances offers a contract", true, 0, true, false, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        TearDown();
        paths = database_test_paths::register_database_test_paths();
        SetUp();
        database->world->hidden_players = 1;
        database->world->complete_scouting_system = 1;
        LEAGUE* major = league(1);
        major->rules_foreigner_limit = c.foreigner_limit;
        major->rules_financials = c.financials;
        top->finances.scouting_budget = 5000000;
        top->finances.scouting_international = 100;
        if (c.director)
        {
            auto* coach = new COACH();
            database->add_coach(coach);
            coach->team_id = top->team_id;
            top->head_scout = coach->id;
        }
        auto* hidden = new PLAYER();
        database->add_player(hidden);
        hidden->hidden = 1;
        hidden->position = 6;
        hidden->values.overall_value = 60;
        auto* nation = new NATION();
        nation->nation_id = 77;
        nation->baseball_quality = 3;
        // He is the only player in the pool, so index 0 below is either him or his replacement.
        nation->add_player_id(hidden->id);
        database->world->nations.add(nation);
        // Every draw lands on its lowest value: the strong nations, the first nation and
        // player, and a discovery.
        script_random_draws(std::vector<int32_t>(12, 0));
        // True means signed on the spot; a discovery that only leads to an offer returns false, as
        // in the last case.
        EXPECT_EQ(top->scout_international_prospect(), c.signed_now);
        const bool found = c.signed_now || c.offered;
        EXPECT_EQ(hidden->hidden == 0, found);
        // A found player leaves the pool and the nation generates a new one in his place.
        ASSERT_EQ(nation->get_pool_size(), 1);
        // When nobody is found, the same id must still be in the pool.
        EXPECT_EQ(nation->get_pool_player_id(0) != hidden->id, found);
        if (c.signed_now)
        {
            EXPECT_EQ(hidden->organization_id, top->team_id);
            EXPECT_EQ(hidden->contract.years, 1);
        }
        if (c.offered)
        {
            // With finances on he isn't signed directly: he becomes a free agent with 14 exclusive
            // days.
            EXPECT_EQ(hidden->free_agent, 1);
            EXPECT_EQ(hidden->exclusive_days, 14);
        }
        reset_random_generator();
    }
}
TEST_F(TeamExtensionsAndDiscoveries, APooledPlayerWhoHasAClubLeavesThePoolForANewOne)
{
    database->world->hidden_players = 1;
    database->world->complete_scouting_system = 1;
    auto* coach = new COACH();
    database->add_coach(coach);
    coach->team_id = top->team_id;
    top->head_scout = coach->id;
    auto* signed_elsewhere = new PLAYER();
    database->add_player(signed_elsewhere);
    signed_elsewhere->position = 6;
    // Having a team is what sets him apart from the prospect in the test above; he is also never
    // marked hidden.
    signed_elsewhere->team_id = top->team_id;
    auto* nation = new NATION();
    nation->nation_id = 77;
    nation->baseball_quality = 3;
    nation->add_player_id(signed_elsewhere->id);
    database->world->nations.add(nation);
    script_random_draws(std::vector<int32_t>(12, 0));
    // Replacing him in the pool doesn't count as a signing, so the call returns false even though
    // the pool changes.
    EXPECT_FALSE(top->scout_international_prospect());
    ASSERT_EQ(nation->get_pool_size(), 1);
    const PLAYER* newcomer = database->get_player(nation->get_pool_player_id(0));
    ASSERT_NE(newcomer, nullptr);
    EXPECT_NE(newcomer->id, signed_elsewhere->id);
    EXPECT_TRUE(newcomer->hidden);
    EXPECT_EQ(signed_elsewhere->team_id, top->team_id) << "he stays where he is";
    reset_random_generator();
}
} // namespace team_contract_extensions_test
