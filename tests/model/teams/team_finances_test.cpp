#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "model/people/coach.h"
#include "model/players/contract_offer.h"
#include "tests/model/teams/organization_fixture.h"

namespace team_finances_test
{
class TeamFinancesTest : public organization_fixture::OrganizationTest
{
  protected:
    void SetUp() override
    {
        OrganizationTest::SetUp();
        league(1)->rules_minimum_salary = 400000;
        league(1)->rules_schedule_games_per_team = 162;
        // Nobody is under a major contract unless a test says so.
        for (int32_t t = 1; t <= 4; ++t)
            for (int32_t id : database->get_team(t)->roster)
                if (PLAYER* player = database->get_player(id))
                    player->contract.is_major = 0;
    }

    int32_t hire(int32_t* slot, int32_t salary)
    {
        COACH* coach = new COACH();
        coach->contract_salary = salary;
        database->add_coach(coach);
        *slot = coach->id;
        return coach->id;
    }

    void sign(PLAYER* player, int32_t salary, uint8_t years)
    {
        player->contract.is_major = 1;
        player->contract.years = years;
        player->contract.current_year = 0;
        player->contract.salary0 = salary;
    }
};

TEST_F(TeamFinancesTest, StaffSalariesFollowTheCoachingAndScoutingSystems)
{
    hire(&top->manager, 1000);
    hire(&top->head_scout, 200);
    hire(&top->owner, 99999);
    hire(&low_a->pitching_coach, 30);
    hire(&low_a->scouts4, 4);
    struct CASE
    {
        uint8_t coaching;
        uint8_t scouting;
        int32_t expected;
    } cases[] = {{0, 0, 0}, {1, 0, 1030}, {0, 1, 204}, {1, 1, 1234}};
    for (const CASE& c : cases)
    {
        database->world->complete_coaching_system = c.coaching;
        database->world->complete_scouting_system = c.scouting;
        EXPECT_EQ(top->compute_staff_salaries(), c.expected) << int(c.coaching) << int(c.scouting);
    }
}

TEST_F(TeamFinancesTest, PayrollPaysTheMinimumOnlyOnTheTopTeamsActiveRoster)
{
    // 25 active players on minor contracts on the top team cost the minimum each; the
    // affiliates' active players cost nothing.
    EXPECT_EQ(top->compute_payroll(false), 25 * 400000);
    EXPECT_EQ(top->player_list.count, 60);
    PLAYER* star = database->get_player(top->roster[30]);
    sign(star, 5000000, 3);
    PLAYER* expired = database->get_player(top->roster[31]);
    sign(expired, 7000000, 0);
    PLAYER* minor = database->get_player(low_a->roster[0]);
    sign(minor, 600000, 1);
    EXPECT_EQ(top->compute_payroll(false), 25 * 400000 + 5000000 + 600000);
    EXPECT_EQ(top->get_average_salary(), 2800000);

    // Offers to free agents count while they stand.
    PLAYER* free_agent = add_player(rival, false);
    rival->remove_player_from_organization(free_agent, true, false);
    auto offer = [&](int32_t salary, uint8_t submitted, uint8_t answered, uint8_t withdrawn, uint8_t kind) {
        CONTRACT_OFFER* o = new CONTRACT_OFFER();
        o->contract_team_id = top->team_id;
        o->player_id = free_agent->id;
        o->salary0 = salary;
        o->submitted = submitted;
        o->answered = answered;
        o->withdrawn = withdrawn;
        o->offer_kind = kind;
        database->add_contract_offer(o);
        return o;
    };
    offer(1, 1, 0, 0, 0);
    offer(10, 0, 0, 0, 0);   // not made
    offer(100, 1, 0, 1, 0);  // withdrawn
    offer(1000, 1, 0, 0, 1); // an extension
    CONTRACT_OFFER* best = offer(10000, 1, 1, 0, 0);
    offer(100000, 1, 1, 0, 0); // answered, not his best
    free_agent->best_contract_offer_id = best->offer_id;
    EXPECT_EQ(top->get_pending_free_agent_offers(), 10001);
    EXPECT_EQ(top->compute_payroll(true) - top->compute_payroll(false), 10001);
}

TEST_F(TeamFinancesTest, PayrollFindsTheActivePlayersWhereverTheirSlotsLie)
{
    // The active roster as roster moves leave it: ids in no order, with empty slots
    // between them and a stale negative one.
    int32_t active[25];
    std::copy(top->active_roster, top->active_roster + 25, active);
    std::fill(std::begin(top->active_roster), std::end(top->active_roster), 0);
    for (int32_t i = 0; i < 25; ++i)
        top->active_roster[199 - 7 * i] = active[i];
    top->active_roster[3] = -active[0];
    EXPECT_EQ(top->compute_payroll(false), 25 * 400000);

    // An active player under a major contract costs his salary, not the minimum.
    sign(database->get_player(active[12]), 3000000, 2);
    EXPECT_EQ(top->compute_payroll(false), 24 * 400000 + 3000000);
    // One sent down costs nothing.
    top->active_roster[199 - 7 * 24] = 0;
    EXPECT_EQ(top->compute_payroll(false), 23 * 400000 + 3000000);
    // An affiliate's player named on the top team's active roster costs the minimum.
    top->active_roster[0] = low_a->roster[0];
    EXPECT_EQ(top->compute_payroll(false), 24 * 400000 + 3000000);
}

// A game's charge adds the payroll up from the organisation kept since the last charge:
// the money is compute_payroll's after every kind of change between two charges, the
// men's contracts above all, which the kept organisation reads as they stand, and a
// man's record itself.
TEST_F(TeamFinancesTest, AGamesPayrollFollowsEveryChangeOfTheOrganisation)
{
    PLAYER* minor_leaguer = database->get_player(low_a->roster[0]);
    PLAYER* signed_man = database->get_player(high_a->roster[1]);
    sign(signed_man, 700000, 2);
    signed_man->contract.salary1 = 750000;
    PLAYER* outsider = database->get_player(rival->roster[0]);
    sign(outsider, 900000, 2);
    PLAYER* second_outsider = database->get_player(rival->roster[1]);
    sign(second_outsider, 950000, 1);
    PLAYER* replaced = database->get_player(high_a->roster[0]);
    sign(replaced, 650000, 2);
    PLAYER stand_in;
    struct CASE
    {
        const char* what;
        std::function<void()> change;
    };
    const CASE cases[] = {
        {"a contract signed", [&] { sign(database->get_player(top->roster[30]), 5000000, 3); }},
        {"a minor leaguer signed to a major contract", [&] { sign(minor_leaguer, 600000, 3); }},
        {"his salary raised", [&] { minor_leaguer->contract.salary0 = 620000; }},
        {"a contract into its next year", [&] { signed_man->contract.current_year = 1; }},
        {"a contract run out", [&] { signed_man->contract.years = 0; }},
        {"an active man under a major contract", [&] { sign(database->get_player(top->active_roster[4]), 2000000, 1); }},
        {"a man joins an affiliate's roster", [&] { low_a->roster[150] = outsider->id; }},
        {"he leaves it again", [&] { low_a->roster[150] = 0; }},
        {"another joins in an affiliate's last slot", [&] { high_a->roster[TEAM_ROSTER_SIZE - 1] = second_outsider->id; }},
        {"a man sent down from the active roster", [&] { top->active_roster[3] = 0; }},
        {"another record under a man's id",
         [&]
         {
             stand_in.id = replaced->id;
             sign(&stand_in, 8000000, 1);
             database->players.items[replaced->id - 1] = &stand_in;
         }},
        {"an affiliate given up", [&] { top->affiliates[0] = 0; }},
        {"the league's minimum raised", [&] { league(1)->rules_minimum_salary = 450000; }},
    };
    EXPECT_EQ(top->compute_game_payroll(), top->compute_payroll(false));
    for (const CASE& c : cases)
    {
        const int32_t before = top->compute_payroll(false);
        c.change();
        const int32_t after = top->compute_payroll(false);
        EXPECT_NE(after, before) << c.what;
        EXPECT_EQ(top->compute_game_payroll(), after) << c.what;
        EXPECT_EQ(top->compute_game_payroll(), after) << c.what << ", asked again";
    }
    database->players.items[replaced->id - 1] = replaced;
}

TEST_F(TeamFinancesTest, BudgetChargesTheShareOfTheSeasonStillToPlay)
{
    database->world->complete_coaching_system = 1;
    hire(&top->manager, 1000000);
    top->finances.budget = 50000000;
    top->finances.staff_expenses = 100;
    top->finances.player_expenses = 20;
    top->finances.scouting_budget = 3;
    const int32_t payroll = 25 * 400000;
    struct CASE
    {
        const char* what;
        uint8_t state;
        uint16_t games;
        int16_t played;
        int64_t charged;
    } cases[] = {
        {"offseason: the whole season", 4, 162, 81, payroll + 1000000},
        {"half played: half", 2, 162, 81, (payroll + 1000000) / 2},
        {"none played", 2, 162, 0, payroll + 1000000},
        {"no schedule: the whole season, no division by zero", 2, 0, 10, payroll + 1000000},
    };
    for (const CASE& c : cases)
    {
        league(1)->league_state = c.state;
        league(1)->rules_schedule_games_per_team = c.games;
        top->record.g = c.played;
        EXPECT_EQ(top->compute_available_budget(nullptr, false), 50000000 - 123 - c.charged) << c.what;
    }
    // A list stands for the organisation: only its players are charged.
    league(1)->league_state = 4;
    PTRARRAY list;
    list.add(database->get_player(top->active_roster[0]));
    list.add(database->get_player(low_a->active_roster[0]));
    EXPECT_EQ(top->compute_available_budget(&list, false), 50000000 - 123 - 400000 - 1000000);
}

TEST_F(TeamFinancesTest, ProjectedBalance)
{
    top->finances.gate_revenue = 1000;
    top->finances.playoff_revenue = 2;
    top->finances.media_revenue = 30;
    top->finances.merchandising_revenue = 400;
    top->finances.cash = 5000;
    top->finances.other_revenue = 777777;
    top->finances.stadium_expenses = 60;
    top->last_finances.gate_revenue = 100000;
    top->last_finances.media_revenue = 20000;
    top->last_finances.playoff_revenue = 3000;
    PTRARRAY list;
    PLAYER* star = database->get_player(top->roster[30]);
    sign(star, 162000, 2);
    list.add(star);
    list.add(database->get_player(top->active_roster[0])); // minor contract: nothing here
    league(1)->rules_schedule_games_per_team = 162;
    top->record.g = 81;
    league(1)->league_state = 2;
    // base = 6432 - 60 - 81000; then half of gate and merchandise.
    EXPECT_EQ(top->project_season_balance(&list), 6432 - 60 - 81000 + 700);
    // Before the first game the last season stands in for this one's revenue.
    top->record.g = 0;
    EXPECT_EQ(top->project_season_balance(&list), 6432 - 60 - 162000 + 123000);
}
} // namespace team_finances_test

namespace team_finances_test
{
// The pending-offers total as every offer of the club tells it.
int32_t pending_offers_over_every_offer(const DATABASE& database, int32_t team_id)
{
    int32_t total = 0;
    for (int32_t i = 0; i < database.contract_offers.count; ++i)
    {
        const auto* offer = static_cast<const CONTRACT_OFFER*>(database.contract_offers.items[i]);
        if (offer == nullptr || offer->withdrawn || offer->contract_team_id != team_id || !offer->submitted ||
            offer->offer_kind != CONTRACT_OFFER_NEW_CONTRACT)
            continue;
        const PLAYER* player = database.get_player(offer->player_id);
        if (player == nullptr || !player->free_agent ||
            (offer->answered && player->best_contract_offer_id != offer->offer_id))
            continue;
        total += offer->salary0;
    }
    return total;
}

// The total leaves out the offers that can count no more, and only those: through offers
// made (counted once submitted), answered and accepted, aged off their players' lists
// while still their best, withdrawn, replaced in their slots, and players signing and
// coming back, each club's total is the one every offer it ever made tells.
TEST_F(TeamFinancesTest, PendingOffersFollowTheOffersThatMayStillCount)
{
    std::vector<PLAYER*> free_agents;
    for (int32_t i = 0; i < 6; ++i)
    {
        PLAYER* player = add_player(rival, false);
        rival->remove_player_from_organization(player, true, false);
        ASSERT_TRUE(player->free_agent);
        free_agents.push_back(player);
    }
    const TEAM* clubs[] = {top, rival};
    uint32_t state = 2024;
    const auto draw = [&state](uint32_t n)
    {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    const auto expect_totals = [&](const char* step, int32_t round)
    {
        for (const TEAM* club : clubs)
            ASSERT_EQ(club->get_pending_free_agent_offers(), pending_offers_over_every_offer(*database, club->team_id))
                << step << ", round " << round << ", club " << club->team_id;
    };
    seed_random_generator(7);
    for (int32_t round = 0; round < 600; ++round)
    {
        PLAYER* player = free_agents[draw(static_cast<uint32_t>(free_agents.size()))];
        const int32_t club = clubs[draw(2)]->team_id;
        switch (draw(7))
        {
        case 0: // an offer made: open first, counted once submitted
        case 1:
        {
            if (!player->free_agent)
                break;
            const uint8_t kind = draw(4) == 0 ? CONTRACT_OFFER_EXTENSION : CONTRACT_OFFER_NEW_CONTRACT;
            CONTRACT_OFFER* offer = player->get_or_create_offer(club, kind);
            ASSERT_NE(offer, nullptr);
            offer->salary0 = static_cast<int32_t>(1 + draw(1000)) * 1000;
            expect_totals("open", round);
            player->register_contract_offer(offer);
            break;
        }
        case 2: // answered, and accepted as his best or not
            for (int32_t i = 0; i < player->contract_offers.count; ++i)
                if (auto* offer = static_cast<CONTRACT_OFFER*>(player->contract_offers.items[i]);
                    offer->is_pending())
                {
                    offer->answered = 1;
                    if (draw(2) == 0)
                        player->best_contract_offer_id = offer->offer_id;
                    break;
                }
            break;
        case 3: // days on, the day's withdrawal
            database->world->date.add_days(static_cast<int32_t>(5 + draw(40)));
            database->withdraw_stale_contract_offers();
            break;
        case 4: // his best offer gone from his list, as his day finds it
            if (player->get_best_contract_offer() == nullptr)
                player->best_contract_offer_id = 0;
            break;
        case 5: // a walk over every offer withdraws one
            if (database->contract_offers.count > 0)
            {
                const int32_t slot =
                    static_cast<int32_t>(draw(static_cast<uint32_t>(database->contract_offers.count)));
                static_cast<CONTRACT_OFFER*>(database->contract_offers.items[slot])->withdrawn = 1;
                database->note_contract_offer_withdrawn(slot);
            }
            break;
        default: // signed, his offers withdrawn; or back on the market
            if (player->free_agent)
            {
                player->clear_contract_offers();
                player->free_agent = 0;
            }
            else
                player->free_agent = 1;
            break;
        }
        expect_totals("after", round);
    }
}
} // namespace team_finances_test
