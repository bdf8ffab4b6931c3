/*
 * Checks work_out_game_payroll against compute_payroll(false) on one small organisation while its
 * contracts, rosters, affiliates and league minimum change. The fixture first clears the payrolls
 * kept from earlier calls and puts every rostered man on a non-major contract. The test then
 * applies its changes one after another, without undoing them in between, and compares both
 * results after each.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/teams/team_game_payroll.h"
#include "tests/model/teams/organization_fixture.h"

namespace team_game_payroll_test
{
class TeamGamePayrollTest : public organization_fixture::OrganizationTest
{
  protected:
    void SetUp() override
    {
        OrganizationTest::SetUp();
        forget_kept_game_payrolls();
        league(1)->rules_minimum_salary = 400000;
        // Only the men a test signs itself then hold major contracts; ids that find no player are
        // skipped.
        for (int32_t t = 1; t <= 4; ++t)
            for (int32_t id : database->get_team(t)->roster)
                if (PLAYER* player = database->get_player(id))
                    player->contract.is_major = 0;
    }

    // Sets the first year's salary alone, so a test that moves current_year on must fill salary1
    // itself.
    static void sign(PLAYER* player, int32_t salary, uint8_t years)
    {
        player->contract.is_major = 1;
        player->contract.years = years;
        player->contract.current_year = 0;
        player->contract.salary0 = salary;
    }
};

// Charge after charge the money is the organisation's plain payroll, whatever changed
// between two charges: the men's contracts above all, which the kept organisation reads
// as they stand, and a man's record itself.
TEST_F(TeamGamePayrollTest, EachChargeIsThePayrollOfTheOrganisationAsItStands)
{
    PLAYER* minor_leaguer = database->get_player(low_a->roster[0]);
    PLAYER* signed_man = database->get_player(high_a->roster[1]);
    sign(signed_man, 700000, 2);
    // Differs from salary0, so moving current_year from 0 to 1 changes the payroll.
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
    // The order matters, as each change builds on those before it: the raise to 620000 needs the
    // signing at 600000 above it.
    const CASE cases[] = {
        {"a minor leaguer signed to a major contract", [&] { sign(minor_leaguer, 600000, 3); }},
        {"his salary raised", [&] { minor_leaguer->contract.salary0 = 620000; }},
        {"a contract into its next year", [&] { signed_man->contract.current_year = 1; }},
        {"a contract run out", [&] { signed_man->contract.years = 0; }},
        {"an active man under a major contract", [&] { sign(database->get_player(top->active_roster[4]), 2000000, 1); }},
        {"a man joins an affiliate's roster", [&] { low_a->roster[150] = outsider->id; }},
        {"another in its last slot", [&] { high_a->roster[TEAM_ROSTER_SIZE - 1] = second_outsider->id; }},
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
    // Asked once before any change, so the first case already meets a kept organisation.
    EXPECT_EQ(work_out_game_payroll(*top), top->compute_payroll(false));
    for (const CASE& c : cases)
    {
        const int32_t before = top->compute_payroll(false);
        c.change();
        const int32_t after = top->compute_payroll(false);
        // Guards the case itself: a change that left the payroll alone would prove nothing about
        // the kept one.
        EXPECT_NE(after, before) << c.what;
        EXPECT_EQ(work_out_game_payroll(*top), after) << c.what;
        EXPECT_EQ(work_out_game_payroll(*top), after) << c.what << ", asked again";
    }
    database->players.items[replaced->id - 1] = replaced;
}
} // namespace team_game_payroll_test
