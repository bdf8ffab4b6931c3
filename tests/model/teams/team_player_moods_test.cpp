// The daily roster review under the morale system: the option off, the role values as
// a table (the loyalty weight, the satisfied player who turns disappointed, the zeroed
// gain), injured players, the out-of-season drift, the sulking of a player kept off
// both groups, computer clubs shopping half their complainers without a letter, and a
// veteran close to 300 wins who never retires here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/players/basic_pitching_stats.h"
#include "model/players/player_event.h"
#include "model/trades/trade_news_hooks.h"
#include "tests/model/teams/team_gm_fixture.h"

namespace team_player_moods_test
{
using team_gm_fixture::TeamGmTest;

class RECORDING_MOODS final : public TRADE_NEWS_HOOKS
{
  public:
    struct MOOD
    {
        int32_t team_id;
        int32_t player_id;
        int32_t kind;
    };
    std::vector<MOOD> moods;
    void send_player_mood_message(TEAM* team, PLAYER* player, int32_t kind) override
    {
        moods.push_back({team->team_id, player->id, kind});
    }
    int32_t count(int32_t kind) const
    {
        int32_t n = 0;
        for (const MOOD& m : moods)
            n += m.kind == kind ? 1 : 0;
        return n;
    }
};

class TeamPlayerMoodsTest : public TeamGmTest
{
  protected:
    RECORDING_MOODS recorder;

    void SetUp() override
    {
        TeamGmTest::SetUp();
        install_trade_news_hooks(&recorder);
        clear_groups(top);
        database->world->morale_system = 1;
        league(1)->season_year = 2010;
    }
    void TearDown() override
    {
        install_trade_news_hooks(nullptr);
        TeamGmTest::TearDown();
    }

    // An active hitter of the top team with a neutral mood and the expectation given.
    PLAYER* hitter(uint8_t expectation, int32_t loyalty = 100)
    {
        PLAYER* p = add_hitter(top, 6, 60);
        p->expectation = expectation;
        p->personality_loyalty = static_cast<uint8_t>(loyalty);
        p->morale = 0;
        p->morale_player_role = 0;
        return p;
    }
    void place_in_lineups(const PLAYER* p, int32_t spot_vs_right, int32_t spot_vs_left)
    {
        for (auto& chart : top->lineups)
            for (auto& spot : chart)
                if (spot.player_id == p->id)
                    spot.player_id = 0;
        if (spot_vs_right > 0)
            top->lineups[0][spot_vs_right - 1].player_id = p->id;
        if (spot_vs_left > 0)
            top->lineups[1][spot_vs_left - 1].player_id = p->id;
    }
    static void clear_events(PLAYER* p)
    {
        for (int32_t i = 0; i < p->events.count; ++i)
            delete static_cast<PLAYER_EVENT*>(p->events.items[i]);
        p->events.clear();
    }
    static int32_t count_events(const PLAYER* p, int32_t kind)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < p->events.count; ++i)
            n += static_cast<const PLAYER_EVENT*>(p->events.items[i])->kind == kind ? 1 : 0;
        return n;
    }
};

TEST_F(TeamPlayerMoodsTest, WithTheOptionOffNothingChangesNotEvenOnTheTradingBlock)
{
    PLAYER* p = hitter(8, 0);
    p->trade_status = 2;
    p->morale = -300;
    p->morale_player_role = -50;
    PLAYER* idle = add_hitter(top, 4, 50, false);
    top->record.g = 50;
    top->record.pct = 0.3;
    database->world->morale_system = 0;
    const std::vector<uint8_t> before = bytes_of(p);
    const std::vector<uint8_t> idle_before = bytes_of(idle);
    for (int32_t day = 0; day < 50; ++day)
        top->update_player_roles_morale();
    EXPECT_EQ(bytes_of(p), before);
    EXPECT_EQ(bytes_of(idle), idle_before);
    EXPECT_EQ(p->events.count, 0);
    EXPECT_TRUE(recorder.moods.empty());
}

TEST_F(TeamPlayerMoodsTest, RoleMoraleFollowsTheRoleValueTable)
{
    struct CASE
    {
        const char* what;
        uint8_t expectation;
        int32_t vs_right; // batting-order spot, 0 not in that lineup
        int32_t vs_left;
        int32_t loyalty;
        int16_t morale; // the morale field; with role -100 the morale is 49 + morale / 10
        int16_t role_before;
        int16_t role_after;
    } cases[] = {
        // v = -0.4, loyalty 200: half of it; loyalty 0: one and a half times.
        {"middle of the lineup benched vs right, loyalty 200", 8, 0, 3, 200, 0, 0, -20},
        {"the same, loyalty 0", 8, 0, 3, 0, 0, 0, -60},
        {"the same, loyalty 100", 8, 0, 3, 100, 0, 0, -40},
        // v = 0.15 satisfied at morale 50 and 69: ends at -0.05 after the negative
        // part recovered to 90%.
        {"satisfied at morale 50 turns to -0.05", 8, 4, 1, 100, 10, -100, -95},
        {"satisfied at morale 69 turns to -0.05", 8, 4, 1, 100, 200, -100, -95},
        // v = 0.15 unsatisfied: kept below morale 70 (recovery, then +15), zeroed above.
        {"unsatisfied gain at morale 60", 2, 1, 6, 100, 110, -100, -75},
        {"unsatisfied gain zeroed at morale 70", 2, 1, 6, 100, 210, -100, -100},
        // Satisfied and gaining at a low morale: the full gain.
        {"bench player on the bench at morale 40", 6, 0, 0, 100, -90, -100, -70},
        {"no expectation of a hitter's kind", 3, 1, 1, 100, 0, -100, -100},
    };
    for (const CASE& c : cases)
    {
        PLAYER* p = hitter(c.expectation, c.loyalty);
        p->morale = c.morale;
        p->morale_player_role = c.role_before;
        place_in_lineups(p, c.vs_right, c.vs_left);
        top->update_player_roles_morale();
        EXPECT_EQ(p->morale_player_role, c.role_after) << c.what;
        place_in_lineups(p, 0, 0);
        for (int32_t& slot : top->active_roster)
            if (slot == p->id)
                slot = 0;
    }
}

TEST_F(TeamPlayerMoodsTest, PitchersAreJudgedByTheirPlaceOnTheStaff)
{
    struct CASE
    {
        const char* what;
        uint8_t expectation;
        bool as_closer; // in the closer's slot, else in the rotation
        int16_t role_after;
    } cases[] = {
        {"a starter in the rotation", 3, false, 20},
        {"a starter used as closer", 3, true, -5},
        {"a closer in the rotation gains, unsatisfied", 5, false, 10},
        {"a closer closing", 5, true, 20},
    };
    for (const CASE& c : cases)
    {
        PLAYER* p = add_pitcher(top, 11, 60);
        p->expectation = c.expectation;
        p->personality_loyalty = 100;
        p->morale = -100; // morale 40: no gain is trimmed
        p->morale_player_role = 0;
        top->pitching_staff = TEAM_PITCHING_STAFF();
        if (c.as_closer)
            top->pitching_staff.closers[0] = p->id;
        else
            top->pitching_staff.rotation[0] = p->id;
        top->update_player_roles_morale();
        EXPECT_EQ(p->morale_player_role, c.role_after) << c.what;
        for (int32_t& slot : top->active_roster)
            if (slot == p->id)
                slot = 0;
    }
}

TEST_F(TeamPlayerMoodsTest, InjuredPlayersKeepTheirRoleMoraleButIdleOnesSulkEveryDay)
{
    PLAYER* hurt = hitter(8, 0);
    hurt->injury_is_injured = 1;
    hurt->morale_player_role = -10;
    PLAYER* idle = add_hitter(top, 4, 50, false);
    idle->personality_loyalty = 0;
    idle->morale_player_role = 0;
    PLAYER* listed = add_hitter(top, 5, 50, false);
    ASSERT_TRUE(top->add_to_disabled_list(listed->id));
    listed->morale_player_role = 0;
    top->update_player_roles_morale();
    EXPECT_EQ(hurt->morale_player_role, -10);
    EXPECT_EQ(idle->morale_player_role, -75); // 1.5 x 0.5 x 100
    EXPECT_EQ(listed->morale_player_role, 0);
    // Out of season he keeps sulking, while the moods of the others drift back.
    league(1)->league_state = 4;
    hurt->morale = 30;
    hurt->morale_team_performance = 11;
    hurt->morale_team_transactions = -30;
    top->update_player_roles_morale();
    EXPECT_EQ(hurt->morale, 28);
    EXPECT_EQ(hurt->morale_team_performance, 11); // within its band
    EXPECT_EQ(hurt->morale_team_transactions, -28);
    EXPECT_EQ(hurt->morale_player_role, -8);
    EXPECT_EQ(idle->morale_player_role, -150);
}

TEST_F(TeamPlayerMoodsTest, AComputerClubWritesNoLettersAndShopsHalfItsComplainers)
{
    // Veterans out of the lineup on a losing club, as unhappy as can be.
    std::vector<PLAYER*> veterans;
    for (int32_t i = 0; i < 60; ++i)
    {
        PLAYER* p = hitter(8, 100);
        p->mlb_service_years = 8;
        veterans.push_back(p);
    }
    top->record.g = 60;
    top->record.pct = 0.400;
    int32_t demands = 0;
    int32_t shopped = 0;
    int32_t complaints = 0;
    for (int32_t day = 0; day < 120; ++day)
    {
        for (PLAYER* p : veterans)
        {
            p->morale = -450;
            p->trade_status = 0;
            clear_events(p);
        }
        top->update_player_roles_morale();
        for (PLAYER* p : veterans)
        {
            demands += count_events(p, 2);
            complaints += count_events(p, 1);
            shopped += p->trade_status == 2 ? 1 : 0;
        }
    }
    ASSERT_GT(demands, 100);
    EXPECT_EQ(complaints, 0) << "morale below 20 is a demand, never a mere complaint";
    EXPECT_NEAR(static_cast<double>(shopped) / demands, 0.5, 0.12);
    // Only the demands' news is told; no complaint or wish goes anywhere.
    EXPECT_EQ(recorder.count(1), demands);
    EXPECT_EQ(recorder.count(0) + recorder.count(3), 0);

    // A club with a manager keeps them and hears them out instead.
    top->human_id = 1;
    recorder.moods.clear();
    demands = shopped = 0;
    for (int32_t day = 0; day < 60; ++day)
    {
        for (PLAYER* p : veterans)
        {
            p->morale = -450;
            p->trade_status = 0;
            clear_events(p);
        }
        top->update_player_roles_morale();
        for (PLAYER* p : veterans)
        {
            demands += count_events(p, 2);
            shopped += p->trade_status == 2 ? 1 : 0;
        }
    }
    EXPECT_GT(demands, 0);
    EXPECT_EQ(shopped, 0);
    EXPECT_EQ(recorder.count(1), demands);

    // Between 20 and 59 a complaint, once in 60 days, a letter only to a manager.
    recorder.moods.clear();
    for (PLAYER* p : veterans)
        clear_events(p);
    // Role morale sits at its floor by now, so the morale field alone sets the morale.
    for (int32_t day = 0; day < 59; ++day)
    {
        for (PLAYER* p : veterans)
            p->morale = 205; // morale 20
        top->update_player_roles_morale();
    }
    int32_t complained = 0;
    for (PLAYER* p : veterans)
    {
        EXPECT_LE(count_events(p, 1), 1);
        complained += count_events(p, 1);
    }
    EXPECT_GT(complained, 0);
    EXPECT_EQ(recorder.count(0), complained);
    EXPECT_EQ(recorder.count(1), 0);
}

TEST_F(TeamPlayerMoodsTest, AVeteranCloseTo300WinsNeverRetiresHere)
{
    LEAGUE* major = league(1);
    major->league_pitching_totals.era = 4.0;
    major->position_value_avg[11] = 200;
    const auto add_career = [&](PLAYER* p, int32_t wins)
    {
        for (int16_t year = 1995; wins > 0; ++year)
        {
            auto* line = new BASIC_PITCHING_STATS();
            line->year = year;
            line->league_id = 1;
            line->level_id = 1;
            line->split_id = 1;
            line->team_id = top->team_id;
            line->g = 30;
            line->w = static_cast<uint8_t>(std::min(wins, 20));
            wins -= line->w;
            p->yearly_pitching_records.add(line);
        }
    };
    PLAYER* near = add_pitcher(top, 11, 20);
    PLAYER* past = add_pitcher(top, 11, 20);
    add_career(near, 290);
    add_career(past, 280);
    for (PLAYER* p : {near, past})
    {
        p->age = 40;
        p->expectation = 3;
        ASSERT_LT(p->values.overall_value, 160);
    }
    for (int32_t day = 0; day < 6000 && !past->retiring; ++day)
        top->update_player_roles_morale();
    EXPECT_TRUE(past->retiring) << "a fading 40-year-old past the milestone retires in time";
    for (int32_t day = 0; day < 6000; ++day)
        top->update_player_roles_morale();
    EXPECT_FALSE(near->retiring);
    ASSERT_EQ(recorder.count(2), 1);
    EXPECT_EQ(recorder.moods.back().player_id, past->id);
}
} // namespace team_player_moods_test
