/*
 * Checks how players' ratings grow, drift, jump and decline over a career, and which players are
 * developed on a given day. The fixture builds a small organisation; the tests add people to it
 * and call develop() to load one player into a shared development context. They then run steps
 * that take no player argument and work on that context. So develop() has to come again before a
 * step for another player, and context fields are overwritten after develop() and before the step
 * that reads them. Chance is controlled either by scripting exact draws through raw_for or by
 * seeding the generator and asserting bounds over many runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/generation/player_development.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace player_development_test
{
// The raw draw that makes get_random_number(n) return v.
int32_t raw_for(int32_t v, int32_t n)
{
    // The result lies in the middle of the v-th of n equal slices of the raw range, so rounding
    // cannot tip it into a neighbouring slice. For v = 93 and n = 2400 it is 92.5 / 2400 of
    // RANDOM_DRAW_MAX, between the slice edges at 92 and 93. v runs from 1 to n.
    return static_cast<int32_t>((v - 1 + 0.5) * static_cast<double>(RANDOM_DRAW_MAX) / n);
}

// One league (id 1, in season) with an organisation: a top team (id 1) and an affiliate
// (id 2) in league 2, which feeds nothing. Staff is added per test.
class PlayerDevelopmentTest : public ::testing::Test
{
  protected:
    // Initialised when the fixture is constructed, so the test paths are registered before SetUp()
    // creates a database. TearDown() removes them again.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* database = nullptr;
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
    TEAM* top = nullptr;
    TEAM* affiliate = nullptr;

    void SetUp() override
    {
        // Starts each test without a seed or scripted draws set by an earlier one.
        reset_random_generator();
        database = new DATABASE("development.lg");
        // The global pointer has to follow the new database: develop() and the steps receive no
        // database as an argument.
        db = database;
        database->world = new WORLD();
        // The arguments are day, month, year. 15 June 2010 agrees with the season_year that
        // add_league() gives both leagues.
        database->world->date.set_date_and_time(15, 6, 2010, 12, 0, 0);
        major = add_league(1, 0);
        minor = add_league(2, 1);
        // Only the major league gets a state here. A player of the affiliate still counts as in
        // season, because the organisation's league is the one consulted.
        major->league_state = 2;
        top = add_team("Top", 1, 0);
        // The top team has to be added first, since its team_id is passed on as the affiliate's
        // parent.
        affiliate = add_team("Affiliate", 2, top->team_id);
    }

    void TearDown() override
    {
        // Drops scripted draws a test did not use up, then the databases, and the paths last.
        reset_random_generator();
        reset_databases();
        database_test_paths::remove_database_test_paths();
    }

    // A parent of 0 marks a league with no league above it; the minor league passes 1, the id of
    // the major.
    LEAGUE* add_league(int32_t id, int32_t parent)
    {
        LEAGUE* league = new LEAGUE();
        league->league_id = id;
        league->parent_league_id = parent;
        league->season_year = 2010;
        database->world->leagues.add(league);
        return league;
    }

    // The league and parent are set after the team has joined the database. As with leagues, a
    // parent of 0 means the team heads its organisation.
    TEAM* add_team(const char* name, int32_t league, int32_t parent)
    {
        TEAM* team = new TEAM(name, name, name);
        database->add_team(team, false);
        team->league_id = league;
        team->parent_team_id = parent;
        return team;
    }

    // The coach works for nobody until a test stores his id in one of a team's staff fields. The
    // four parameters are the values the staff test varies; the others are the same for every
    // coach, so whoever is made team doctor gives a rating of 77.
    COACH* add_coach(int16_t rookies, int16_t players, int16_t veterans, int16_t fielding)
    {
        COACH* coach = new COACH();
        database->add_coach(coach);
        coach->handle_rookies = rookies;
        coach->handle_players = players;
        coach->handle_veterans = veterans;
        coach->teach_fielding = fielding;
        coach->teach_hitting = 30;
        coach->teach_pitching = 40;
        coach->doctor_value = 77;
        return coach;
    }

    // A batter (or pitcher) with middling ratings and targets on a team (0: none).
    PLAYER* add_player(int32_t team_id, int16_t age, bool pitcher = false)
    {
        PLAYER* p = new PLAYER();
        database->add_player(p);
        p->age = age;
        p->team_id = team_id;
        // Position 1 makes the player a pitcher for the development code. The batter's 6 is also
        // the index a test uses in position_value_avg, so the two have to change together.
        p->position = pitcher ? 1 : 6;
        p->role = pitcher ? 11 : 0;
        p->personality_work_ethic = 100;
        p->personality_intelligence = 100;
        // Fixed rolls give all players the same starting point for their career ages. Tests that
        // depend on a particular roll overwrite these.
        p->hidden_value_1 = 123457;
        p->hidden_value_2 = 765432;
        p->hidden_roll_c = 5550001;
        p->hidden_roll_d = 4440002;
        p->running_ratings = {100, 100, 100};
        p->fielding_ratings = {100, 100, 100, 100, 100, 100, 100, 100, 100};
        p->batting_ratings_misc = {50, 50, 1, 50};
        p->pitching_ratings_misc.velocity = 14;
        p->pitching_ratings_misc.endurance = 100;
        p->pitching_ratings_misc.ground_fly = 50;
        p->pitching_ratings_misc.hold = 50;
        // Talent and target start out equal, so a batting talent has nowhere to drift until a test
        // moves one of the targets.
        for (BATTING_RATINGS* b : {&p->batting_ratings_overall, &p->batting_ratings_vsl, &p->batting_ratings_vsr,
                                   &p->batting_ratings_talent, &p->batting_talent_target})
            *b = {100, 100, 100, 100, 5, 100, 100};
        for (PITCHING_RATINGS* r : {&p->pitching_ratings_overall, &p->pitching_ratings_vsl, &p->pitching_ratings_vsr,
                                    &p->pitching_ratings_talent})
            *r = {100, 100, 100, 2, 5, 3};
        // The pitching target is not part of the loop above, so its fields are set one by one to
        // the same 100 as the talent.
        p->pitching_talent_target.stuff = 100;
        p->pitching_talent_target.control = 100;
        p->pitching_talent_target.movement = 100;
        return p;
    }
};

TEST_F(PlayerDevelopmentTest, ContextTakesStaffByAgeAndFallsBackWithoutATeam)
{
    COACH* manager = add_coach(60, 70, 80, 40);
    // The bench coach's handling values are multiples of 4, so the quarter he contributes is
    // exact: 100, 120 and 140 give 25, 30 and 35.
    COACH* bench = add_coach(100, 120, 140, 30);
    COACH* doctor = add_coach(0, 0, 0, 0);
    top->manager = manager->id;
    top->bench_coach = bench->id;
    top->doctor = doctor->id;
    affiliate->manager = manager->id;
    // Ages 23 and 24 sit on either side of the step from handle_rookies to handle_players, and 33
    // uses handle_veterans. For fielding the manager's 40 counts half and the bench coach's 30 in
    // full, hence 20 + 30. With complete_coaching_system at 0 the staff is ignored: a player on a
    // team gets the flat values 500, 120 and 150, and one without a team gets zeros.
    const struct
    {
        int32_t team;
        int16_t age;
        bool pitcher;
        uint8_t complete_coaching;
        int32_t total, fielding, doctor;
        bool in_season;
    } rows[] = {
        // manager's handling + bench / 4 + hitting coach (none) or pitching coach (none)
        {1, 23, false, 1, 60 + 25, 20 + 30, 77, true},
        {1, 24, false, 1, 70 + 30, 20 + 30, 77, true},
        {1, 33, false, 1, 80 + 35, 20 + 30, 77, true},
        // The affiliate has no doctor of its own: the organisation's is used; the
        // organisation's league decides the season.
        {2, 24, false, 1, 70, 20, 77, true},
        {0, 24, false, 1, 0, 0, 0, false},
        {1, 24, false, 0, 500, 120, 150, true},
        {0, 24, false, 0, 0, 0, 0, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.team) + "/" + std::to_string(row.age));
        // Has to be set before develop(), which is where the staff values are gathered into the
        // context.
        database->world->complete_coaching_system = row.complete_coaching;
        PLAYER* p = add_player(row.team, row.age, row.pitcher);
        p->develop();
        const DEVELOPMENT_CONTEXT& c = development_context();
        EXPECT_EQ(c.player, p);
        EXPECT_EQ(c.coaching_total, row.total);
        EXPECT_EQ(c.fielding_instruction, row.fielding);
        EXPECT_EQ(c.doctor_rating, row.doctor);
        EXPECT_EQ(c.in_season, row.in_season);
        // The career ages depend on rolls and draws, so this test checks just the range they are
        // stored in.
        EXPECT_GE(c.growth_end_age, 19);
        EXPECT_LE(c.growth_end_age, 28);
        EXPECT_GE(c.peak_end_age, 27);
        EXPECT_LE(c.peak_end_age, 43);
    }
}

// The hold rating is set against the position in both cases, 0 for the pitcher and 40 for the
// batter, so a test based on hold would get both wrong.
TEST_F(PlayerDevelopmentTest, APitcherIsAPlayerAtPositionOneWhateverHisHoldRating)
{
    PLAYER* imported = add_player(1, 25, true);
    imported->pitching_ratings_misc.hold = 0;
    imported->develop();
    EXPECT_TRUE(development_context().is_pitcher);
    PLAYER* batter = add_player(1, 25);
    batter->pitching_ratings_misc.hold = 40;
    batter->develop();
    EXPECT_FALSE(development_context().is_pitcher);
}

// develop() on somebody whose type is staff leaves a null player in the context.
// develop_current_player() is then called in that state and has to return without touching the
// ratings or the hidden rolls.
TEST_F(PlayerDevelopmentTest, APersonWhoIsNoPlayerLeavesTheContextEmpty)
{
    PLAYER* p = add_player(1, 25);
    const int32_t gap_before = p->batting_ratings_vsl.gap;
    const int32_t roll_before = p->hidden_roll_c;
    p->person_type = PERSON_TYPE_STAFF;
    p->develop();
    EXPECT_EQ(development_context().player, nullptr);
    develop_current_player();
    p->person_type = PERSON_TYPE_PLAYER;
    EXPECT_EQ(p->batting_ratings_vsl.gap, gap_before);
    EXPECT_EQ(p->hidden_roll_c, roll_before);
}

TEST_F(PlayerDevelopmentTest, CareerShapeFollowsRollsPersonalityAndCoaching)
{
    PLAYER* p = add_player(0, 20);
    p->develop();
    // This is a reference to the shared context, not a copy: writes through it reach the age
    // functions, and it shows the new values after the later develop() call.
    DEVELOPMENT_CONTEXT& c = development_context();

    // Work ethic and intelligence 100 with coaching 500: remainder 0 falls in the 20 band.
    c.coaching_total = 500;
    p->hidden_roll_c = 7000000;
    EXPECT_EQ(get_growth_end_age(), 20);
    // With nothing shrinking them the bands are 0-19, -50, 70-120, 190-270, ...; a
    // remainder between two bands goes on to the second stage (q 0: 25).
    p->personality_work_ethic = 0;
    p->personality_intelligence = 0;
    c.coaching_total = 0;
    p->hidden_roll_d = 5000000;
    const struct
    {
        int32_t r;
        int32_t age;
    } bands[] = {{0, 18}, {19, 18}, {20, 19}, {50, 19}, {51, 25}, {69, 25}, {70, 20}, {120, 20}, {190, 21}, {270, 21}};
    for (const auto& band : bands)
    {
        // The round millions leave no remainder, so r itself is what the bands are compared with.
        // The table takes both ends of the bands: 19 still gives 18 while 20 gives 19, and 51 and
        // 69 lie in the gap that leads to the second stage.
        p->hidden_roll_c = 3000000 + band.r;
        EXPECT_EQ(get_growth_end_age(), band.age) << band.r;
    }
    // At the top of both every first-stage band is empty: growth lasts at least to 25.
    p->personality_work_ethic = 199;
    p->personality_intelligence = 199;
    c.coaching_total = 1000;
    for (int32_t r = 0; r < 1000; r += 37)
    {
        p->hidden_roll_c = 1000000 + r;
        EXPECT_GE(get_growth_end_age(), 25) << r;
    }

    // A catcher's decline comes earlier unless his second roll spares him.
    p->position = 2;
    p->hidden_value_1 = 2500;
    const struct
    {
        int32_t roll_b;
        int32_t low;
    } catchers[] = {{4000, 34}, {4001, 36}};
    for (const auto& row : catchers)
    {
        p->hidden_value_2 = row.roll_b;
        for (int32_t pick : {1, 2})
        {
            // One draw decides between the lower age of the band and the next one, so each call
            // needs its own script. A second roll of 4000 gives 34 or 35, and 4001 gives 36 or 37.
            script_random_draws({raw_for(pick, 2)});
            EXPECT_EQ(get_peak_end_age(), pick == 1 ? row.low : row.low + 1) << row.roll_b;
        }
    }
    // The latest peak band is stored as 43, with a decline class of at least 4.
    p->position = 6;
    p->hidden_value_1 = 999;
    p->personality_work_ethic = 199;
    p->running_ratings.speed = 200;
    script_random_draws({raw_for(2, 2)});
    EXPECT_EQ(get_peak_end_age(), 45);
    // The script is set again because the call above used up its draw and develop() works the age
    // out anew. The function returns 45, while the context holds 43.
    script_random_draws({raw_for(2, 2)});
    p->develop();
    EXPECT_EQ(c.peak_end_age, 43);
    EXPECT_GE(c.decline_speed_class, 4);
}

TEST_F(PlayerDevelopmentTest, TalentDriftChancesFollowWorkEthic)
{
    // Chances are out of 400. At work ethic 200 a talent moves toward its target on draws up to
    // 300 in either direction. At 0 it falls on every draw up to 400 but rises only up to 200, so
    // a poor worker loses talent more readily than he gains it. The rows sit on the last draw that
    // moves and the first that does not.
    const struct
    {
        int32_t work_ethic;
        bool above_target;
        int32_t draw;
        bool moves;
    } rows[] = {
        {200, true, 300, true},  {200, true, 301, false}, {200, false, 300, true}, {200, false, 301, false},
        {0, true, 400, true},    {0, false, 200, true},   {0, false, 201, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.work_ethic) + " " + std::to_string(row.draw));
        PLAYER* p = add_player(1, 28);
        p->personality_work_ethic = static_cast<uint8_t>(row.work_ethic);
        // Gap is the one batting talent that differs from its target, so the scripted middle draw
        // belongs to it.
        p->batting_talent_target.gap = row.above_target ? 90 : 110;
        p->develop();
        // One pass in season (draw(2) = 1, the gap's own draw, then draw(2) = 1 again).
        script_random_draws({raw_for(1, 2), raw_for(row.draw, 400), raw_for(1, 2)});
        move_ratings_toward_potential();
        // A pass moves the talent by a single point, however far away the target is: from 100 to
        // 99 or 101 with the target 10 points off.
        const int32_t expected = row.moves ? (row.above_target ? 99 : 101) : 100;
        EXPECT_EQ(p->batting_ratings_talent.gap, expected);
    }
    // Out of season an odd draw gives no pass at all.
    PLAYER* p = add_player(0, 28);
    p->batting_talent_target.gap = 150;
    p->develop();
    script_random_draws({raw_for(1, 2)});
    move_ratings_toward_potential();
    EXPECT_EQ(p->batting_ratings_talent.gap, 100);
}

TEST_F(PlayerDevelopmentTest, DriftNeverSpeedsAVeteranNorWearsDownAnAverageArm)
{
    // The seed makes the 5000 weeks repeatable, so a failure can be reproduced.
    seed_random_generator(7);
    PLAYER* veteran = add_player(1, 35);
    PLAYER* pitcher = add_player(1, 30, true);
    int32_t last_bunt = veteran->batting_ratings_misc.bunt_for_hit;
    for (int32_t week = 0; week < 5000; ++week)
    {
        // The context holds one player at a time, so each of the two has to be loaded again before
        // his own drift.
        veteran->develop();
        move_ratings_toward_potential();
        ASSERT_EQ(veteran->running_ratings.speed, 100);
        ASSERT_LE(veteran->batting_ratings_misc.bunt_for_hit, last_bunt);
        last_bunt = veteran->batting_ratings_misc.bunt_for_hit;
        pitcher->develop();
        move_ratings_toward_potential();
        ASSERT_GE(pitcher->pitching_ratings_misc.endurance, 100);
    }
}

TEST_F(PlayerDevelopmentTest, GrowthStepsReachButNeverPassTheCeiling)
{
    database->world->batter_development_speed = 1000.0; // every growth test passes
    PLAYER* p = add_player(1, 20);
    // A tiny target: t = 9 gives a step of 0, which still grows by 1.
    p->batting_talent_target.gap = 4;
    p->batting_ratings_vsl.gap = 3;
    p->batting_ratings_vsr.gap = 3;
    p->batting_ratings_overall.gap = 3;
    // Already at the ceiling: no growth.
    p->batting_talent_target.eye = 95;
    p->develop();
    develop_young_batter(false);
    EXPECT_EQ(p->batting_ratings_vsl.gap, 4);
    EXPECT_EQ(p->batting_ratings_vsl.eye, 100);
    // Two hundred calls are far more than the growth needs, so a rating able to pass its ceiling
    // would have done so by the end.
    for (int32_t i = 0; i < 200; ++i)
        develop_young_batter(false);
    EXPECT_EQ(p->batting_ratings_vsl.gap, 9);
    EXPECT_EQ(p->batting_ratings_vsl.babip, 105);
    EXPECT_LE(p->batting_ratings_vsr.babip, 105);
}

TEST_F(PlayerDevelopmentTest, AWeakStuffPitcherKeepsHisStuffButLosesVelocity)
{
    database->world->pitcher_aging_speed = 1000.0; // every decline test passes
    // A third of 100 is about 33, which puts a stuff rating of 30 under the limit. The decline is
    // then taken from velocity, 90 to 89, and stuff stays put.
    major->avg_rating_stuff = 100;
    PLAYER* p = add_player(1, 36, true);
    for (PITCHING_RATINGS* r : {&p->pitching_ratings_overall, &p->pitching_ratings_vsl, &p->pitching_ratings_vsr})
        r->stuff = 30; // below a third of the league's average
    p->pitching_ratings_misc.velocity = 90;
    p->develop();
    age_pitcher(false);
    EXPECT_EQ(p->pitching_ratings_vsl.stuff, 30);
    EXPECT_EQ(p->pitching_ratings_misc.velocity, 89);
    // A stuff rating of 2 or less no longer declines.
    for (PITCHING_RATINGS* r : {&p->pitching_ratings_overall, &p->pitching_ratings_vsl, &p->pitching_ratings_vsr})
        r->stuff = 2;
    // With an average of 0 the rule about a third of the average no longer covers a rating of 2,
    // so this checks the lower limit on stuff by itself.
    major->avg_rating_stuff = 0;
    age_pitcher(true);
    EXPECT_EQ(p->pitching_ratings_vsl.stuff, 2);
}

// The rookie of the worked example: experience 0 and performance 10 give a chance of 93;
// a batter of 30 or less whose league counted nobody at his position (level 0, so no
// talent factor) has the range 2400.
TEST_F(PlayerDevelopmentTest, BreakoutChanceIs93In2400ScaledByTalentChangeRandomness)
{
    // The chance scales with randomness / 100: 93 becomes 186 at 200 and 0 at 0, where even a draw
    // of 1 fails. Each pair of rows brackets the limit.
    const struct
    {
        uint8_t randomness;
        int32_t draw;
        bool happens;
    } rows[] = {{100, 93, true}, {100, 94, false}, {200, 186, true}, {200, 187, false}, {0, 1, false}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.randomness) + " " + std::to_string(row.draw));
        database->world->talent_change_randomness = row.randomness;
        PLAYER* p = add_player(1, 22);
        p->experience = 0;
        p->hidden_roll_d = 4000000; // not a gated player
        p->develop();
        DEVELOPMENT_CONTEXT& c = development_context();
        // Written after develop() has loaded the player and before the event step reads it.
        c.season_performance = 10;
        script_random_draws({raw_for(row.draw, 2400), raw_for(2, 3)});
        // A copy by value, taken before the event, so the comparison below sees what changed.
        const BATTING_RATINGS before = p->batting_talent_target;
        apply_development_event();
        // Ends the script, so that a draw left over from a row without an event cannot reach the
        // next row's develop().
        reset_random_generator();
        const bool raised = p->batting_talent_target.babip > before.babip ||
                            p->batting_talent_target.strikeouts > before.strikeouts;
        EXPECT_EQ(raised, row.happens);
    }
}

TEST_F(PlayerDevelopmentTest, NoEventForTheInjuredOrOutOfSeasonNorAJumpForAStar)
{
    // At 200 the chance of an event is double that at 100, and together with a strong performance
    // and 2000 tries an event would be expected to show if one could happen.
    database->world->talent_change_randomness = 200;
    PLAYER* injured = add_player(1, 22);
    injured->injury_left = 5;
    PLAYER* free_agent = add_player(0, 22);
    for (PLAYER* p : {injured, free_agent})
    {
        const BATTING_RATINGS before = p->batting_talent_target;
        for (int32_t i = 0; i < 2000; ++i)
        {
            p->develop();
            development_context().season_performance = 25;
            apply_development_event();
        }
        EXPECT_EQ(p->batting_talent_target.babip, before.babip);
        EXPECT_EQ(p->batting_talent_target.gap, before.gap);
    }
    // Twice the level of a regular at his position: the breakout finds nothing to add.
    major->position_value_avg[6] = 50;
    PLAYER* star = add_player(1, 22);
    star->values.overall_value = 100;
    star->develop();
    const BATTING_RATINGS before = star->batting_talent_target;
    // Called directly, so the breakout does not hang on a chance draw and the unchanged targets
    // come from the player's level.
    apply_development_jump(true);
    EXPECT_EQ(star->batting_talent_target.babip, before.babip);
    EXPECT_EQ(star->batting_talent_target.power, before.power);
}

TEST_F(PlayerDevelopmentTest, SuddenDeclinesKeepTheEyeAndCostASeverePitcherVelocity)
{
    seed_random_generator(11);
    major->avg_rating_babip = 100;
    // The eye average is 100 like the rest, so an unchanged eye target is not the result of an
    // average of zero.
    major->avg_rating_gap = major->avg_rating_power = major->avg_rating_eye = 100;
    major->avg_rating_strikeouts = major->avg_rating_stuff = major->avg_rating_movement = 100;
    major->avg_rating_control = 100;
    for (int32_t i = 0; i < 200; ++i)
    {
        // New players in every round keep the losses from adding up, so each bound applies to one
        // decline. Severe and milder declines alternate for the batters; the pitchers' are all
        // severe.
        PLAYER* batter = add_player(1, 30);
        batter->develop();
        apply_sudden_decline(i % 2 == 0, true);
        ASSERT_EQ(batter->batting_talent_target.eye, 100);
        ASSERT_GE(batter->batting_talent_target.gap, 50); // at most half a target at once
        PLAYER* pitcher = add_player(1, 30, true);
        // Velocities run from 6 to 15, so the bound below, 5 + i % 10, is one less than the
        // starting value.
        pitcher->pitching_ratings_misc.velocity = static_cast<uint8_t>(6 + i % 10);
        pitcher->develop();
        apply_sudden_decline(true, true);
        // At least the one point; the forced aging steps that follow may cost more.
        ASSERT_LE(pitcher->pitching_ratings_misc.velocity, 5 + i % 10);
        ASSERT_GE(pitcher->pitching_talent_target.stuff, 1);
    }
}

// A setback that is not severe weighs half as much again on stuff and control, not on
// movement: with averages of 100 a lowered target loses round(100 / 5 x 0.8 .. 1.3) x 1.5
// (24 to 39) of stuff, round(100 / 6 x 0.8 .. 1.3) x 1.5 (20 to 33) of control and
// round(100 / 5 x 0.8 .. 1.3) (16 to 26) of movement.
TEST_F(PlayerDevelopmentTest, AMildSetbackWeighsMoreOnStuffAndControlThanOnMovement)
{
    seed_random_generator(5);
    major->avg_rating_stuff = major->avg_rating_movement = major->avg_rating_control = 100;
    int32_t movement_losses = 0;
    int32_t most_movement = 0;
    for (int32_t i = 0; i < 200; ++i)
    {
        PLAYER* pitcher = add_player(1, 30, true);
        // Starting at 150 leaves room: even the largest loss, 39, ends at 111, so the difference
        // measured below is the whole loss.
        pitcher->pitching_talent_target.stuff = 150;
        pitcher->pitching_talent_target.movement = 150;
        pitcher->pitching_talent_target.control = 150;
        pitcher->develop();
        apply_sudden_decline(false, true);
        const int32_t stuff = 150 - pitcher->pitching_talent_target.stuff;
        const int32_t movement = 150 - pitcher->pitching_talent_target.movement;
        const int32_t control = 150 - pitcher->pitching_talent_target.control;
        // Stuff has no check for zero because its target falls in every setback, while movement
        // and control may be spared. The lowest control loss is 13 x 1.5 = 19.5, which counts as
        // 20.
        ASSERT_GE(stuff, 24);
        ASSERT_LE(stuff, 39);
        if (movement != 0)
        {
            ++movement_losses;
            most_movement = std::max(most_movement, movement);
            ASSERT_GE(movement, 16);
            ASSERT_LE(movement, 26);
        }
        if (control != 0)
        {
            ASSERT_GE(control, 20);
            ASSERT_LE(control, 33);
        }
    }
    // The movement target falls on a coin, or always when the setback reaches everything;
    // the draws reach the top of the plain loss.
    EXPECT_GT(movement_losses, 80);
    // A coin alone would give about 100 losses in 200 rounds; setbacks that reach everything push
    // the count higher, but it must stay well short of every round.
    EXPECT_LT(movement_losses, 160);
    // An exact maximum depends on the seeded draws coming close to the factor 1.3, so a change in
    // the number or order of draws can affect it.
    EXPECT_EQ(most_movement, 26);
}

TEST_F(PlayerDevelopmentTest, ABreakoutAddsAtMostOneNewPitch)
{
    seed_random_generator(3);
    for (int32_t i = 0; i < 100; ++i)
    {
        PLAYER* p = add_player(1, 22, true);
        PITCHING_MISC_RATINGS& m = p->pitching_ratings_misc;
        const bool full = i % 2 == 0;
        // A newly learned pitch starts at 1, which makes it easy to count: in even rounds all five
        // stand at 50 and none can be new, in odd rounds all are 0. m refers to the player's own
        // ratings, so the count after the jump sees the change.
        for (uint8_t* pitch : {&m.cutter, &m.slider, &m.sinker, &m.splitter, &m.changeup})
            *pitch = full ? 50 : 0;
        p->develop();
        apply_development_jump(false);
        int32_t new_pitches = 0;
        for (uint8_t pitch : {m.cutter, m.slider, m.sinker, m.splitter, m.changeup})
            new_pitches += pitch == 1 ? 1 : 0;
        ASSERT_LE(new_pitches, full ? 0 : 1);
    }
}

TEST_F(PlayerDevelopmentTest, AWeekDevelopsEveryPlayerOnceAlsoWhenPlayersArriveMidWeek)
{
    // Every third player has no team, so the week covers free agents as well.
    for (int32_t i = 0; i < 20; ++i)
        add_player(i % 3 == 0 ? 0 : 1, static_cast<int16_t>(18 + i));
    std::map<int32_t, int32_t> developed;
    std::vector<int32_t> arrived_mid_week;
    // 13 June 2010 is a Sunday.
    for (int32_t day = 13; day <= 19; ++day)
    {
        database->world->date.set_date_and_time(day, 6, 2010, 12, 0, 0);
        const int32_t weekday = database->world->date.get_day_of_week();
        // Weekdays count from 1 for Sunday, so 13 to 19 June run from 1 to 7.
        ASSERT_EQ(weekday, day - 12);
        // 16 June is weekday 4. The newcomers join before that day's count, so those due on
        // weekday 4 or later still get their turn this week.
        if (day == 16)
            for (int32_t i = 0; i < 10; ++i)
                arrived_mid_week.push_back(add_player(1, 25)->id);
        int32_t due = 0;
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            const PLAYER* p = static_cast<const PLAYER*>(database->players.items[i]);
            if (get_development_weekday(p->id) == weekday)
            {
                ++developed[p->id];
                ++due;
            }
        }
        // The map records who is due by weekday; comparing the returned number with that count
        // ties it to the players actually developed.
        EXPECT_EQ(develop_players_of_the_day(*database), due);
    }
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        const PLAYER* p = static_cast<const PLAYER*>(database->players.items[i]);
        const bool late = std::find(arrived_mid_week.begin(), arrived_mid_week.end(), p->id) != arrived_mid_week.end();
        // A player who arrives after his weekday has passed waits for next week.
        const int32_t expected = late && get_development_weekday(p->id) < 4 ? 0 : 1;
        // Looking up an id that was never due creates an entry of 0, which is the value expected
        // for a late arrival.
        EXPECT_EQ(developed[p->id], expected) << p->id;
    }
    // The date is still 19 June, so the result of 0 comes from the switch.
    database->world->player_development_disabled = 1;
    EXPECT_EQ(develop_players_of_the_day(*database), 0);
}

TEST_F(PlayerDevelopmentTest, YearsOfDevelopmentKeepEveryRatingInRange)
{
    seed_random_generator(2024);
    database->world->talent_change_randomness = 200;
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 40; ++i)
    {
        // Ages run from 18 to 39. Even numbers are pitchers, and every fourth player has no team,
        // so all the free agents are pitchers.
        PLAYER* p = add_player(i % 4 == 0 ? 0 : 1, static_cast<int16_t>(18 + i % 22), i % 2 == 0);
        // Random rolls replace the fixed ones from add_player() so that the careers take different
        // shapes.
        p->hidden_value_1 = get_random_number(10000000);
        p->hidden_value_2 = get_random_number(10000000);
        p->hidden_roll_c = get_random_number(10000000);
        p->hidden_roll_d = get_random_number(10000000);
        players.push_back(p);
    }
    for (int32_t week = 0; week < 52 * 6; ++week)
        for (PLAYER* p : players)
        {
            // True in week 0 as well, so each player ages six times over the 312 weeks and the
            // oldest end at 45.
            if (week % 52 == 0)
                ++p->age;
            p->develop();
            // Draws of 1 to 41 become a performance of -20 to 20, covering good and bad seasons
            // alike.
            development_context().season_performance = get_random_number(41) - 21;
            develop_step();
            for (const BATTING_RATINGS* b : {&p->batting_ratings_vsl, &p->batting_ratings_vsr, &p->batting_talent_target})
                for (int32_t v : {int32_t(b->gap), int32_t(b->eye), int32_t(b->babip), int32_t(b->strikeouts),
                                  int32_t(b->power)})
                    ASSERT_TRUE(v >= 1 && v <= 255) << v;
            for (const PITCHING_RATINGS* r : {&p->pitching_ratings_vsl, &p->pitching_ratings_vsr})
                for (int32_t v : {int32_t(r->stuff), int32_t(r->control), int32_t(r->movement)})
                    ASSERT_GE(v, 1);
            ASSERT_LE(p->pitching_talent_target.control, 200);
            ASSERT_LE(p->pitching_talent_target.movement, 200);
            ASSERT_GE(p->running_ratings.speed, 1);
        }
}
} // namespace player_development_test
