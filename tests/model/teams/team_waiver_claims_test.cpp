// The simulated roster check and the withdrawal of claimed waived players, over the
// organisation fixture with rated players.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/teams/organization_fixture.h"

namespace
{
using organization_fixture::OrganizationTest;

class WaiverClaimsTest : public OrganizationTest
{
  protected:
    organization_fixture::RECORDING_TEAM_NEWS_REVOKES revokes;

    void SetUp() override
    {
        OrganizationTest::SetUp();
        install_team_news_hooks(&revokes);
        for (int32_t t = 1; t <= database->teams.count; ++t)
            for (int32_t id : database->get_team(t)->roster)
                if (id != 0)
                    rate(database->get_player(id), 100);
    }

    // Ratings of one quality; values follow from them.
    static void rate(PLAYER* player, int32_t quality)
    {
        if (player->position == 1)
        {
            PITCHING_RATINGS ratings;
            ratings.stuff = ratings.control = ratings.movement = static_cast<uint8_t>(quality);
            player->pitching_ratings_overall = player->pitching_ratings_vsl = player->pitching_ratings_vsr = ratings;
            player->pitching_ratings_talent = ratings;
        }
        else
        {
            BATTING_RATINGS ratings;
            ratings.contact = ratings.gap = ratings.eye = ratings.strikeouts = static_cast<uint8_t>(quality);
            ratings.power = static_cast<int16_t>(quality);
            player->batting_ratings_overall = player->batting_ratings_vsl = player->batting_ratings_vsr = ratings;
            player->batting_ratings_talent = ratings;
        }
        player->calculate_values(nullptr, nullptr, false, false);
    }

    PLAYER* waived_top_player(int32_t slot)
    {
        PLAYER* player = database->get_player(top->roster[slot]);
        player->is_on_waivers = 1;
        player->claimed_team_id = rival->team_id;
        league(1)->waiver_wire.add(player);
        return player;
    }
};

TEST_F(WaiverClaimsTest, StrongOutsiderMakesTheRosterAndWeakOneDoesNot)
{
    PLAYER* strong = add_free_agent(3);
    rate(strong, 200);
    PLAYER* weak = add_free_agent(3);
    rate(weak, 20);
    EXPECT_TRUE(top->would_make_roster(strong, true, false, false));
    EXPECT_FALSE(top->would_make_roster(weak, true, false, false));
    // The check moves nobody.
    expect_invariants(false, "roster check");
}

TEST_F(WaiverClaimsTest, WaivedCandidateNeedsMoreThanAFreeOne)
{
    // The least quality at which a candidate off waivers would make the roster, then
    // the same candidate on waivers at that quality.
    PLAYER* candidate = add_free_agent(4);
    int32_t quality = 1;
    for (; quality <= 200; ++quality)
    {
        rate(candidate, quality);
        if (top->would_make_roster(candidate, true, false, false))
            break;
    }
    ASSERT_LE(quality, 200);
    ASSERT_GT(quality, 1);
    candidate->is_on_waivers = 1;
    EXPECT_FALSE(top->would_make_roster(candidate, true, false, false)) << quality;
}

TEST_F(WaiverClaimsTest, ClaimedPlayersAreTakenBackWhenStillWanted)
{
    league(1)->league_state = 2;
    rival->human_team = 1;
    PLAYER* prized = waived_top_player(0);
    prized->values.talent_value = 500;
    league(1)->position_value_avg[prized->position == 1 ? prized->role : prized->position] = 100;
    PLAYER* irrevocable = waived_top_player(1);
    irrevocable->values.talent_value = 500;
    irrevocable->irrevocable_waivers = 1;
    PLAYER* unwanted = waived_top_player(30); // not on the active roster
    rate(unwanted, 1);
    unwanted->values.talent_value = 0;

    EXPECT_TRUE(top->withdraw_waived_players());
    EXPECT_EQ(prized->is_on_waivers, 0);
    EXPECT_EQ(prized->claimed_team_id, 0);
    EXPECT_EQ(irrevocable->is_on_waivers, 1);
    EXPECT_EQ(irrevocable->claimed_team_id, rival->team_id);
    EXPECT_EQ(unwanted->is_on_waivers, 1);
    EXPECT_EQ(revokes.mails, (std::vector<std::string>{"revoked 1 " + std::to_string(rival->team_id) + " " +
                                                       std::to_string(prized->id)}));
    // Affiliates leave this to their organisation.
    EXPECT_FALSE(high_a->withdraw_waived_players());
}
// The top club looks over the rival's waived players: one who would play, a young
// talent who would not, an older one who would not, and a player of its own.
TEST_F(WaiverClaimsTest, ClaimsGoToPlayersWhoWouldPlayOrAreYoungTalents)
{
    struct CASE
    {
        const char* name;
        int32_t quality;
        int32_t talent;
        int32_t age;
        bool claimed;
    } const cases[] = {
        {"would play", 200, 0, 33, true},
        {"young talent", 1, 500, 24, true},
        {"talent too old", 1, 500, 27, false},
        {"weak", 1, 0, 24, false},
    };
    league(1)->position_value_avg[3] = 100;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        PLAYER* player = database->get_player(rival->roster[0]);
        player->position = 3;
        rate(player, c.quality);
        player->values.talent_value = static_cast<int16_t>(c.talent);
        player->age = static_cast<uint8_t>(c.age);
        player->is_on_waivers = 1;
        player->claimed_team_id = 0;
        player->organization_id = rival->team_id;
        player->contract.player_id = player->id;
        league(1)->waiver_wire.clear();
        league(1)->waiver_wire.add(player);
        EXPECT_EQ(top->claim_players_off_waivers(), c.claimed);
        EXPECT_EQ(player->claimed_team_id, c.claimed ? top->team_id : 0);
    }
}

TEST_F(WaiverClaimsTest, NoClaimsForAffiliatesOwnPlayersOrWithoutAWaiverPeriod)
{
    PLAYER* stranger = database->get_player(rival->roster[0]);
    rate(stranger, 200);
    stranger->is_on_waivers = 1;
    stranger->organization_id = rival->team_id;
    stranger->contract.player_id = stranger->id;
    league(1)->waiver_wire.add(stranger);
    EXPECT_FALSE(high_a->claim_players_off_waivers());
    stranger->organization_id = top->team_id;
    EXPECT_FALSE(top->claim_players_off_waivers());
    stranger->organization_id = rival->team_id;
    league(1)->rules_waiver_period_length = 0;
    EXPECT_FALSE(top->claim_players_off_waivers());
    EXPECT_EQ(stranger->claimed_team_id, 0);
    league(1)->rules_waiver_period_length = 3;
    EXPECT_TRUE(top->claim_players_off_waivers());
}
} // namespace
