// The simulated roster check and the withdrawal of claimed waived players, over the
// organisation fixture with rated players.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "model/teams/team_roster_trial.h"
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

    // The judged values the top club's players and the candidate hold.
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> judged_values(const PLAYER* candidate) const
    {
        std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> values;
        std::vector<const PLAYER*> players{candidate};
        for (int32_t id : top->roster)
            if (id != 0)
                players.push_back(database->get_player(id));
        for (const PLAYER* p : players)
            values.emplace_back(p->id, p->team_values.overall_value, p->team_values.offensive_value,
                                p->team_values.pitching_value);
        return values;
    }

    // A rival's player on waivers, claimed by nobody yet.
    PLAYER* waived_rival_player(int32_t slot, int32_t quality, int32_t talent, int32_t age)
    {
        PLAYER* player = database->get_player(rival->roster[slot]);
        player->position = 3;
        rate(player, quality);
        player->values.talent_value = static_cast<int16_t>(talent);
        player->age = static_cast<uint8_t>(age);
        player->is_on_waivers = 1;
        player->claimed_team_id = 0;
        player->organization_id = rival->team_id;
        player->contract.player_id = player->id;
        league(1)->waiver_wire.add(player);
        return player;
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

// A club's players judged once answer each candidate in a row as the roster check does
// and leave every judged value as it leaves them, also after one of the club's own
// players was asked (he is adjusted twice, so the club is judged afresh after him).
TEST_F(WaiverClaimsTest, RosterTrialAnswersAndLeavesValuesAsTheRosterCheckDoes)
{
    for (int32_t i = 0; i < 40; ++i)
        rate(database->get_player(top->roster[i]), 40 + 3 * i);
    PLAYER* strong = add_free_agent(3);
    rate(strong, 200);
    PLAYER* weak = add_free_agent(4);
    rate(weak, 20);
    PLAYER* medium = add_free_agent(6);
    rate(medium, 110);
    // Active and a veteran: his keep weight counts as a candidate and as an incumbent.
    PLAYER* own = database->get_player(top->roster[3]);
    own->mlb_service_years = 10;
    const std::vector<PLAYER*> candidates{weak, own, strong, medium, own, weak};
    struct MODE
    {
        bool rebuild_list, forty_man_mode, include_claims;
    } const modes[] = {{true, false, true}, {false, true, false}};
    for (const MODE& m : modes)
    {
        SCOPED_TRACE(m.rebuild_list ? "rebuilt list" : "40-man mode");
        top->build_organization_player_list();
        std::vector<bool> answers;
        std::vector<std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>>> left;
        for (PLAYER* candidate : candidates)
        {
            answers.push_back(
                top->would_make_roster(candidate, m.rebuild_list, m.forty_man_mode, m.include_claims));
            left.push_back(judged_values(candidate));
        }
        EXPECT_NE(std::count(answers.begin(), answers.end(), true), 0);
        EXPECT_NE(std::count(answers.begin(), answers.end(), false), 0);
        TEAM_ROSTER_TRIAL trial(top, m.rebuild_list, m.forty_man_mode, m.include_claims);
        for (size_t i = 0; i < candidates.size(); ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(trial.admits(candidates[i]), answers[i]);
            EXPECT_EQ(judged_values(candidates[i]), left[i]);
        }
    }
}

// The claims over a wire of several players: those turned down on sight share one
// judging of the club; a claim and a young talent's 40-man question judge it afresh,
// so the later candidates see the claim in the club's pool.
TEST_F(WaiverClaimsTest, ClaimsOverAWireOfSeveralPlayers)
{
    league(1)->position_value_avg[3] = 100;
    league(1)->waiver_wire.clear();
    PLAYER* weak = waived_rival_player(0, 1, 0, 30);
    PLAYER* weak_too = waived_rival_player(1, 2, 0, 24);
    PLAYER* strong = waived_rival_player(2, 200, 0, 33);
    PLAYER* young = waived_rival_player(3, 1, 500, 24);
    PLAYER* old = waived_rival_player(4, 1, 500, 29);
    EXPECT_TRUE(top->claim_players_off_waivers());
    EXPECT_EQ(weak->claimed_team_id, 0);
    EXPECT_EQ(weak_too->claimed_team_id, 0);
    EXPECT_EQ(strong->claimed_team_id, top->team_id);
    EXPECT_EQ(young->claimed_team_id, top->team_id);
    EXPECT_EQ(old->claimed_team_id, 0);
    // A second pass finds nothing more: its own claims are not asked again.
    EXPECT_FALSE(top->claim_players_off_waivers());
}
} // namespace
