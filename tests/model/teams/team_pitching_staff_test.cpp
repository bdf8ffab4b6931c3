// The computer's pitching staff over scripted pitchers, and promotions between the
// teams of the organisation fixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/teams/team_roster_slots.h"
#include "tests/model/teams/organization_fixture.h"

namespace
{
using organization_fixture::OrganizationTest;

// One line of a scripted staff. Position in the list matters as much as the numbers, because the
// tests name pitchers by index.
struct PITCHER_SPEC
{
    // Kept as int32_t so that a computed int can stand in the braces without a narrowing error;
    // staff_rival casts it to uint8_t, so stay within 0 to 255.
    int32_t endurance;
    int16_t value; // overall, pitching and their talents alike
    uint8_t role;
};

class PitchingStaffTest : public OrganizationTest
{
  protected:
    // The rival's active roster becomes exactly these pitchers, in this order.
    std::vector<PLAYER*> staff_rival(const std::vector<PITCHER_SPEC>& specs)
    {
        // Zero marks an empty slot, so it is skipped before the id is looked up.
        for (int32_t id : rival->roster)
            if (id != 0)
                rival->remove_player_from_organization(database->get_player(id), true, false);
        std::vector<PLAYER*> pitchers;
        for (const PITCHER_SPEC& spec : specs)
        {
            PLAYER* pitcher = add_player(rival, true);
            pitcher->position = 1;
            pitcher->role = spec.role;
            pitcher->pitching_ratings_misc.endurance = static_cast<uint8_t>(spec.endurance);
            // All four values get the same number, so a pitcher's rank does not depend on which of
            // them the build reads.
            pitcher->values.overall_value = spec.value;
            pitcher->values.pitching_value = spec.value;
            pitcher->values.talent_value = spec.value;
            pitcher->values.pitching_value_talent = spec.value;
            pitchers.push_back(pitcher);
        }
        // Index i here is specs[i], which lets the tests write expected slots as p[i]->id.
        return pitchers;
    }

    // Copies the slots with their zeros, so a comparison also proves which slots stay empty. The
    // pointer carries no length: count must not exceed the array's size.
    std::vector<int32_t> ids(const int32_t* slots, int32_t count) const
    {
        return std::vector<int32_t>(slots, slots + count);
    }
};

TEST_F(PitchingStaffTest, ElevenPitchersWithFiveStartersFillRotationCloserAndFiveRelievers)
{
    // Five starters (endurance 100) and six relievers, values falling with the index.
    std::vector<PITCHER_SPEC> specs;
    // Values run from 500 down to 400 in steps of 10, so p[i] is also the pitcher ranked i-th, and
    // only the first five have a starter's endurance.
    for (int32_t i = 0; i < 11; ++i)
        specs.push_back({i < 5 ? 100 : 40, static_cast<int16_t>(500 - 10 * i), 0});
    std::vector<PLAYER*> p = staff_rival(specs);
    // Starting from 0 shows that the 5 expected below is written by the build and not left over.
    rival->pitching_staff.rotation_size = 0;
    rival->build_pitching_staff(true, false);

    const TEAM_PITCHING_STAFF& staff = rival->pitching_staff;
    EXPECT_EQ(staff.rotation_size, 5);
    EXPECT_EQ(staff.next_starter, 1);
    EXPECT_EQ(staff.rotation_mode, 0);
    EXPECT_EQ(ids(staff.rotation, 6), (std::vector<int32_t>{p[0]->id, p[1]->id, p[2]->id, p[3]->id, p[4]->id, 0}));
    EXPECT_EQ(ids(staff.closers, 2), (std::vector<int32_t>{p[5]->id, 0}));
    // After the closer p[5], the bullpen fills by value: two setup men, then three in middle
    // relief, which leaves nobody for mopping up.
    EXPECT_EQ(ids(staff.setup, 4), (std::vector<int32_t>{p[6]->id, p[7]->id, 0, 0}));
    EXPECT_EQ(ids(staff.middle_relief, 4), (std::vector<int32_t>{p[8]->id, p[9]->id, p[10]->id, 0}));
    EXPECT_EQ(ids(staff.mop_up, 2), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(ids(staff.spot_starters, 2), (std::vector<int32_t>{0, 0}));
    // Everybody came in with role 0, so these are the build's own: 11 for the rotation, 13 for the
    // closer, 12 for the rest of the bullpen.
    for (int32_t i = 0; i < 11; ++i)
        EXPECT_EQ(p[i]->role, i < 5 ? 11 : (i == 5 ? 13 : 12)) << i;
    expect_invariants(false, "staff");
}

TEST_F(PitchingStaffTest, ShortRotationTakesHighEnduranceRelieversButNotTheCloserEarly)
{
    // Three starters; the best reliever (endurance 95) becomes the closer and is passed
    // over; the passes then take endurance above 80 (85), then above 70 (75).
    std::vector<PLAYER*> p = staff_rival({{100, 400, 0},
                                          {100, 390, 0},
                                          {100, 380, 0},
                                          {95, 370, 0},
                                          {85, 300, 0},
                                          {75, 360, 0},
                                          {65, 350, 0}});
    rival->build_pitching_staff(true, false);
    const TEAM_PITCHING_STAFF& staff = rival->pitching_staff;
    // p[4] is worth only 300 against 360 for p[5] but stands ahead of him, because the pass above
    // 80 runs before the one above 70. Value does not decide between passes.
    EXPECT_EQ(ids(staff.rotation, 6), (std::vector<int32_t>{p[0]->id, p[1]->id, p[2]->id, p[4]->id, p[5]->id, 0}));
    EXPECT_EQ(staff.closers[0], p[3]->id);
    // Endurance 65 fails both passes, so p[6] stays in the bullpen although his value of 350 beats
    // that of p[4].
    EXPECT_EQ(staff.setup[0], p[6]->id);
}

TEST_F(PitchingStaffTest, AffiliateOfAGhostRosterLeagueKeepsRotationGaps)
{
    // Must be set before the build, which is what reads the rule here.
    league(1)->rules_allow_ghost_players = true;
    for (int32_t id : high_a->roster)
        if (id != 0)
            high_a->remove_player_from_organization(database->get_player(id), true, false);
    std::vector<PLAYER*> p;
    // The last two would join a short rotation through the passes of the test above; here they
    // must not.
    for (int32_t endurance : {100, 85, 75})
    {
        PLAYER* pitcher = add_player(high_a, true);
        pitcher->position = 1;
        pitcher->pitching_ratings_misc.endurance = static_cast<uint8_t>(endurance);
        p.push_back(pitcher);
    }
    high_a->build_pitching_staff(true, false);
    // Only the pitcher with endurance 100 starts, and the other slots stay zero.
    EXPECT_EQ(ids(high_a->pitching_staff.rotation, 6), (std::vector<int32_t>{p[0]->id, 0, 0, 0, 0, 0}));
}

TEST_F(PitchingStaffTest, RolesFollowForceForHumanTeamsAndRotationSizeSetsTheMode)
{
    struct CASE
    {
        bool human;
        bool force;
        int32_t rotation;
        bool roles_reassigned;
        uint8_t mode;
    };
    // A rotation of 4 gives mode 1 and one of 6 gives mode 0. A human team without force keeps its
    // roles and its mode of 7.
    const CASE cases[] = {
        {false, false, 4, true, 1}, {false, false, 6, true, 0}, {true, false, 4, false, 7}, {true, true, 4, true, 1}};
    for (const CASE& c : cases)
    {
        // Eight pitchers who can start and one who cannot; all relievers but the last.
        std::vector<PLAYER*> p = staff_rival({{130, 400, 12}, {130, 390, 12}, {130, 380, 12}, {130, 370, 12},
                                              {130, 360, 12}, {130, 350, 12}, {130, 340, 12}, {130, 330, 12},
                                              {40, 300, 11}});
        // Set on each turn because the same rival serves all the cases.
        rival->human_team = c.human ? 1 : 0;
        rival->pitching_staff.rotation_size = static_cast<uint8_t>(c.rotation);
        // No case expects the build to write 7, so finding it afterwards means that the mode was
        // left alone.
        rival->pitching_staff.rotation_mode = 7;
        // Team and league ask for the same size, so the expected indices hold whichever of the two
        // the build goes by.
        league(1)->strategy_rotation_size = static_cast<int16_t>(c.rotation);
        rival->build_pitching_staff(true, c.force);
        const std::string label = std::to_string(c.human) + std::to_string(c.force) + std::to_string(c.rotation);
        EXPECT_EQ(rival->pitching_staff.rotation_mode, c.mode) << label;
        EXPECT_EQ(p[0]->role, c.roles_reassigned ? 11 : 12) << label;
        // The first pitcher outside the rotation, p[4] or p[6], turns from 12 to 13 as closer only
        // when roles are reassigned.
        EXPECT_EQ(p[c.rotation]->role, c.roles_reassigned ? 13 : 12) << label;
        // The last pitcher starts with the rotation's role but has endurance 40, so a reassignment
        // sends him to 12.
        EXPECT_EQ(p[8]->role, c.roles_reassigned ? 12 : 11) << label;
        // The best pitcher left after the rotation closes; the next one, with endurance
        // above 119, spot starts and may hold a bullpen slot besides.
        EXPECT_EQ(rival->pitching_staff.closers[0], p[c.rotation]->id) << label;
        // This is p[5] or p[7], the last one with endurance 130. A rotation of 7 would point at
        // p[8], who cannot start.
        const int32_t spot = p[c.rotation + 1]->id;
        // Expected in every case: a human team without force keeps its roles, yet its staff slots
        // are still filled.
        EXPECT_EQ(rival->pitching_staff.spot_starters[0], spot) << label;
        EXPECT_EQ(rival->pitching_staff.spot_start_pct[0], 20) << label;
        EXPECT_EQ(rival->pitching_staff.setup[0], spot) << label;
        for (int32_t k = 0; k < 6; ++k)
            EXPECT_NE(rival->pitching_staff.rotation[k], spot);
    }
}

TEST_F(PitchingStaffTest, RotationOfOneHasNoSpotStarter)
{
    // All three have endurance above 119, so a missing spot starter can only come from the
    // rotation's size.
    staff_rival({{130, 400, 0}, {130, 390, 0}, {130, 380, 0}});
    league(1)->strategy_rotation_size = 1;
    rival->build_pitching_staff(true, false);
    EXPECT_EQ(rival->pitching_staff.rotation_size, 1);
    EXPECT_EQ(rival->pitching_staff.spot_starters[0], 0);
    EXPECT_EQ(rival->pitching_staff.rotation_mode, 1);
}

TEST_F(PitchingStaffTest, PromotionMovesThePlayerThenWritesBothLines)
{
    const int32_t id = low_a->roster[0];
    PLAYER* player = database->get_player(id);
    // The call goes to the top team although the player leaves one affiliate for another. The
    // assertion stops the test before a refused move is examined.
    ASSERT_TRUE(top->promote_player(player, high_a->team_id));
    EXPECT_EQ(player->team_id, high_a->team_id);
    EXPECT_TRUE(high_a->is_on_active_roster(id));
    EXPECT_FALSE(team_rosters_impl::holds_id(low_a->roster, id));
    EXPECT_EQ(player->just_signed, 1);
    EXPECT_NE(std::string(low_a->day_transactions_text.c_str()).find("Promoted "), std::string::npos);
    EXPECT_NE(std::string(high_a->day_transactions_text.c_str()).find("Received "), std::string::npos);
    expect_invariants(false, "promotion");
}

TEST_F(PitchingStaffTest, PromotionToAFullTeamKeepsThePlayerOnHisOwnActiveRoster)
{
    // Fill the target's roster with players of its own.
    while (team_rosters_impl::first_free(high_a->roster) >= 0)
        add_player(high_a, false);
    const int32_t id = low_a->roster[1];
    PLAYER* player = database->get_player(id);
    // True does not mean that he moved: with the target full he ends up on his own team's active
    // roster. Callers have to look at team_id.
    ASSERT_TRUE(top->promote_player(player, high_a->team_id));
    EXPECT_EQ(player->team_id, low_a->team_id);
    EXPECT_TRUE(low_a->is_on_active_roster(id));
    EXPECT_EQ(std::string(high_a->day_transactions_text.c_str()), "");
    // Searches for the word instead of expecting an empty text, so other lines on his own team do
    // not matter.
    EXPECT_EQ(std::string(low_a->day_transactions_text.c_str()).find("Promoted "), std::string::npos);
    expect_invariants(false, "promotion to a full team");
}

TEST_F(PitchingStaffTest, RefusedPromotionChangesNothing)
{
    // A player linked to the low team without a place there, and no room anywhere.
    PLAYER* player = add_free_agent(5);
    player->assign_to_team(low_a->team_id, top->team_id, low_a->league_id);
    for (int32_t& slot : high_a->roster)
        if (slot == 0)
            slot = 900000;
    // The player's own team must be full as well, otherwise he could fall back to it as in the
    // test above and the call would succeed.
    for (int32_t& slot : low_a->roster)
        if (slot == 0)
            slot = 900001;
    // Taken after the fake ids went in, so any difference comes from promote_player alone.
    const std::vector<uint8_t> player_before = bytes_of(player);
    const std::vector<uint8_t> from_before = bytes_of(low_a);
    const std::vector<uint8_t> to_before = bytes_of(high_a);
    EXPECT_FALSE(top->promote_player(player, high_a->team_id));
    EXPECT_EQ(bytes_of(player), player_before);
    EXPECT_EQ(bytes_of(low_a), from_before);
    EXPECT_EQ(bytes_of(high_a), to_before);
    EXPECT_EQ(std::string(low_a->day_transactions_text.c_str()), "");
    // The fake ids must not reach the teardown's checks.
    for (int32_t& slot : high_a->roster)
        if (slot == 900000)
            slot = 0;
    for (int32_t& slot : low_a->roster)
        if (slot == 900001)
            slot = 0;
}
} // namespace
