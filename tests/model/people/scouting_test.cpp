/*
 * Tests how scouts produce reports on players, from the days a task takes to the ratings a player
 * is shown. The fixture adds a scout to the top team, makes him its head scout and gives a player
 * of the rival team known true ratings, which later expectations rely on. get_scouting_days and
 * scout_player cover the timing and start of tasks, build fills a report, apply_scouting_report
 * copies it to the player's shown ratings, and refresh keeps dated copies on the player. Setting
 * complete_scouting_system to 0 makes the true ratings come through instead.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/people/coach.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "tests/model/teams/organization_fixture.h"
#include "util/random_numbers.h"

namespace scouting_test
{
class ScoutingTest : public organization_fixture::OrganizationTest
{
  protected:
    COACH* scout = nullptr;
    PLAYER* prospect = nullptr;

    void SetUp() override
    {
        // The base SetUp has to run first, because the lines below use the database and the top
        // and rival teams. Resetting the random generator gives each test the same starting point.
        OrganizationTest::SetUp();
        reset_random_generator();
        scout = new COACH();
        database->add_coach(scout);
        scout->assign_to_team(top->team_id, 0, top->league_id);
        scout->scout_major = scout->scout_minor = scout->scout_international = scout->scout_amateur = 100;
        scout->update_job_ratings();
        // Fixed seeds keep the scout's errors repeatable. The parity of decision_seed1 plus the
        // player's hidden_value_1 decides whether he rates that player too high or too low.
        scout->decision_seed1 = 4321;
        scout->decision_seed2 = 765;
        // RefreshKeepsAYearlyCopyAndPassesToTheHeadScout depends on this: a report by another
        // scout of the team is handed to the coach named here.
        top->head_scout = scout->id;
        prospect = rival_player();
        set_ratings(*prospect);
    }

    PLAYER* rival_player() const
    {
        // The list is rebuilt before its first entry is taken, so the result follows the current
        // roster.
        rival->build_roster_player_list();
        return static_cast<PLAYER*>(rival->player_list.items[0]);
    }

    // Gives the four rating sets the same numbers, so the true contact is 100 and the true stuff
    // 60 whichever set a test looks at. Tests below repeat these numbers as literals; change them
    // together.
    static void set_ratings(PLAYER& p)
    {
        p.age = 24;
        p.experience = 3;
        p.hidden_value_1 = 1234567;
        p.hidden_value_2 = 7654321;
        p.date_of_birth.set_date(5, 5, 1986);
        for (BATTING_RATINGS* set : {&p.batting_ratings_overall, &p.batting_ratings_vsr, &p.batting_ratings_vsl,
                                     &p.batting_ratings_talent})
        {
            set->contact = 100;
            set->gap = 90;
            set->eye = 80;
            set->strikeouts = 110;
            set->power = 95;
            set->hp = 50;
        }
        for (PITCHING_RATINGS* set : {&p.pitching_ratings_overall, &p.pitching_ratings_vsr, &p.pitching_ratings_vsl,
                                      &p.pitching_ratings_talent})
        {
            set->stuff = 60;
            set->control = 70;
            set->movement = 65;
        }
        p.pitching_ratings_misc.velocity = 9;
        p.pitching_ratings_misc.endurance = 40;
        p.running_ratings = {120, 100, 90};
        p.fielding_ratings.infield_range = 130;
        p.batting_ratings_misc.bunt = 50;
    }
};

TEST_F(ScoutingTest, TaskDaysFollowTheDocumentedExamples)
{
    PLAYER* own = static_cast<PLAYER*>(database->players.items[0]);
    ASSERT_EQ(own->team_id, top->team_id);
    own->experience = 12;
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_PLAYER, own->id), 1);

    // A player of the scout's league with two years: 3 days, 2 when the scout knows him.
    prospect->experience = 2;
    // The value is 2250. The comparison with scout_value is strict: a scout value equal to the
    // remainder of 150 still takes the full time, while 151 saves a day.
    prospect->hidden_value_1 = 300 * 7 + 150; // mod 300 = 150
    scout->scout_value = 150;
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_PLAYER, prospect->id), 3);
    scout->scout_value = 151;
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_PLAYER, prospect->id), 2);
    prospect->experience = 8;
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_PLAYER, prospect->id), 1);

    // His own organisation with three affiliates: 12 days, quick 7.
    top->affiliates[2] = rival->team_id;
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_ORGANIZATION, top->team_id), 12);
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_QUICK_ORGANIZATION, top->team_id), 7);
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_TEAM, top->team_id), 3);

    // A draft class abroad takes two days more.
    scout->scout_value = 100;
    top->nation_id = 1;
    league(1)->nation_id = 1;
    league(2)->nation_id = 2;
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_DRAFT_CLASS, 1), 23);
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_DRAFT_CLASS, 2), 25);

    // A quick look costs one day even for an id that matches no player, while the full task below
    // gives 0 for the same id.
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_QUICK_PLAYER, 9999), 1);
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_NATION, 1), 0);
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_NEXT_OPPONENT, 0), 0);
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_PLAYER, 9999), 0);
    // Kept to the end because it changes the shared scout: without a team even a quick look at a
    // real player gives 0 days.
    scout->team_id = 0;
    EXPECT_EQ(get_scouting_days(scout->id, SCOUTING_TASK_QUICK_PLAYER, prospect->id), 0);
}

TEST_F(ScoutingTest, ScoutPlayerRefusesScoutZeroAndQuickGivesNoTask)
{
    // Scout id 0 is refused on both the quick and the full path, and neither call may leave a
    // report behind in the database or on the player.
    EXPECT_EQ(scout_player(prospect->id, 0, false, false), 0);
    EXPECT_EQ(scout_player(prospect->id, 0, true, true), 0);
    EXPECT_EQ(database->find_scouting_report(prospect->id, 0), nullptr);
    EXPECT_EQ(rival_player()->scouting_reports.count, 0);

    // Run first so that the scout has quick reports to spend; the call below takes one from
    // quick_left and writes the report without occupying his current task.
    scout->do_daily_update(); // quick reports for the day
    const int16_t quick_before = scout->quick_left;
    EXPECT_EQ(scout_player(prospect->id, scout->id, true, false), 1);
    EXPECT_EQ(scout->current_task.busy, 0);
    EXPECT_EQ(scout->quick_left, quick_before - 1);
    SCOUTING_REPORT* report = database->find_scouting_report(prospect->id, scout->id);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->quick, 1);

    // The full look returns the length of the task it started, the same number as days_left. The
    // quick report that already exists does not prevent it.
    const int32_t days = scout_player(prospect->id, scout->id, false, false);
    EXPECT_GT(days, 0);
    EXPECT_EQ(scout->current_task.busy, 1);
    EXPECT_EQ(scout->current_task.type, SCOUTING_TASK_PLAYER);
    EXPECT_EQ(scout->current_task.days_left, days);
}

TEST_F(ScoutingTest, ShownRatingsFromAReport)
{
    // Stale values are planted to show what happens without a report: the call returns 0 and
    // clears the shown batting and running ratings, but velocity keeps its 7.
    prospect->shown_pitching_misc.velocity = 7;
    prospect->shown_batting_overall.contact = 44;
    EXPECT_EQ(apply_scouting_report(prospect->id, scout->id), 0);
    EXPECT_EQ(prospect->shown_batting_overall.contact, 0);
    EXPECT_EQ(prospect->shown_running_ratings.speed, 0);
    EXPECT_EQ(prospect->shown_pitching_misc.velocity, 7) << "pitching extras stay";

    // With true as the last argument the report is ready when the call returns, so it can be
    // applied without passing any days.
    scout_player(prospect->id, scout->id, false, true);
    EXPECT_EQ(apply_scouting_report(prospect->id, scout->id), 1);
    const SCOUTING_REPORT* report = database->find_scouting_report(prospect->id, scout->id);
    EXPECT_EQ(prospect->shown_batting_overall.contact, report->batting[RATING_SET_OVERALL].contact);
    // The 9 is the player's true velocity from set_ratings. Endurance comes from the report, cut
    // to its low byte, so a value of 300 would be shown as 44.
    EXPECT_EQ(prospect->shown_pitching_misc.velocity, 9);
    EXPECT_EQ(prospect->shown_pitching_misc.endurance, report->endurance & 0xFF);

    // With the system off the existing report no longer matters: the true contact of 100 is shown
    // and the call still returns 1.
    database->world->complete_scouting_system = 0;
    EXPECT_EQ(apply_scouting_report(prospect->id, scout->id), 1);
    EXPECT_EQ(prospect->shown_batting_overall.contact, 100);
    EXPECT_EQ(apply_scouting_report(9999, scout->id), 0);
}

TEST_F(ScoutingTest, BuildLeavesThePlayerAsTheCallerSawHim)
{
    // These marker values differ from what set_ratings gives, so a field that build overwrites and
    // does not put back is noticed. The loop checks the full and the quick path.
    prospect->shown_batting_overall.contact = 33;
    prospect->shown_pitching_overall.stuff = 44;
    prospect->shown_running_ratings.speed = 55;
    prospect->position = 6;
    prospect->role = 0;
    prospect->batting_stats.h = 123;
    prospect->pitching_stats.w = 7;
    prospect->fielding_stats.g = 9;
    prospect->working_first_year = 2001;
    prospect->values.overall_value = 777;
    for (bool quick : {false, true})
    {
        SCOUTING_REPORT report;
        report.build(prospect->id, scout->id, quick);
        // A grade other than 0 shows that build did its work, so the unchanged fields below are
        // not the result of an early return.
        EXPECT_NE(report.ability_grade, 0);
        EXPECT_EQ(prospect->shown_batting_overall.contact, 33);
        EXPECT_EQ(prospect->shown_pitching_overall.stuff, 44);
        EXPECT_EQ(prospect->shown_running_ratings.speed, 55);
        EXPECT_EQ(prospect->position, 6);
        EXPECT_EQ(prospect->role, 0);
        EXPECT_EQ(prospect->batting_stats.h, 123);
        EXPECT_EQ(prospect->pitching_stats.w, 7);
        EXPECT_EQ(prospect->fielding_stats.g, 9);
        EXPECT_EQ(prospect->working_first_year, 2001);
        EXPECT_EQ(prospect->values.overall_value, 777);
    }
}

TEST_F(ScoutingTest, ScoutingOffGivesTheTrueRatingsStillGraded)
{
    database->world->complete_scouting_system = 0;
    SCOUTING_REPORT report;
    report.build(prospect->id, scout->id, false);
    EXPECT_EQ(report.batting[RATING_SET_OVERALL].contact, 100);
    EXPECT_EQ(report.batting[RATING_SET_TALENT].power, 95);
    EXPECT_EQ(report.pitching[RATING_SET_VS_LEFT].movement, 65);
    EXPECT_EQ(report.running.speed, 120);
    EXPECT_EQ(report.endurance, 40);
    EXPECT_GE(report.ability_grade, 20);
    EXPECT_LE(report.ability_grade, 80);
    EXPECT_GE(report.potential_grade, report.ability_grade);
    // The team is the scout's, not the prospect's, who belongs to the rival team.
    EXPECT_EQ(report.team_id, top->team_id);
    EXPECT_EQ(report.build_counter, 1);
}

TEST_F(ScoutingTest, OneScoutErrsOneWayAndLearnsWithEachBuild)
{
    prospect->age = 33; // no projection of the talent
    prospect->experience = 6;
    for (int32_t seed1 : {4321, 4322})
    {
        scout->decision_seed1 = seed1;
        // With hidden_value_1 at 1234567, seed 4321 gives the even sum 1238888 and the scout
        // overrates; seed 4322 gives an odd sum and he underrates. The two seeds thus cover both
        // directions.
        const bool underrates = ((prospect->hidden_value_1 + seed1) & 1) != 0;
        // One report serves all 40 builds so that its build_counter keeps rising; a new one for
        // each seed starts again from 0.
        SCOUTING_REPORT report;
        int32_t previous_gap = 1000;
        for (int32_t build = 1; build <= 40; ++build)
        {
            report.build(prospect->id, scout->id, false);
            const int32_t contact = report.batting[RATING_SET_OVERALL].contact;
            const int32_t stuff = report.pitching[RATING_SET_OVERALL].stuff;
            if (underrates)
            {
                // Equality is allowed because the error may shrink to nothing, but it must never
                // change sides. Contact and stuff err in the same direction.
                EXPECT_LE(contact, 100);
                EXPECT_LE(stuff, 60);
            }
            else
            {
                EXPECT_GE(contact, 100);
                EXPECT_GE(stuff, 60);
            }
            const int32_t gap = std::abs(contact - 100);
            if (build == 1)
            {
                EXPECT_GT(gap, 0) << "a scout's first look is off the truth";
            }
            // The gap may stay level from one build to the next but may not grow. The starting
            // value of 1000 lets the first build pass.
            EXPECT_LE(gap, previous_gap) << build;
            previous_gap = gap;
        }
        EXPECT_EQ(report.build_counter, 40);
    }
}

TEST_F(ScoutingTest, RefreshKeepsAYearlyCopyAndPassesToTheHeadScout)
{
    COACH* other = new COACH();
    database->add_coach(other);
    other->assign_to_team(top->team_id, 0, top->league_id);
    scout_player(prospect->id, other->id, false, true);
    SCOUTING_REPORT* report = database->find_scouting_report(prospect->id, other->id);
    ASSERT_NE(report, nullptr);
    // A finished report alone adds nothing to the player's own list; the first refresh puts a copy
    // there.
    EXPECT_EQ(prospect->scouting_reports.count, 0);
    report->refresh(false);
    EXPECT_EQ(prospect->scouting_reports.count, 1);
    EXPECT_EQ(report->scout_id, scout->id) << "the head scout takes the report over";
    // The copy is compared with the report's own date, that of its last build.
    database->world->date.add_days(362);
    // The build moves the report's date to the current day, so it must come before refresh. At 362
    // days after the first copy no new one is made; one day later, at 363, a second is added.
    report->build(prospect->id, scout->id, false);
    report->refresh(false);
    EXPECT_EQ(prospect->scouting_reports.count, 1);
    database->world->date.add_days(1);
    report->build(prospect->id, scout->id, false);
    report->refresh(false);
    EXPECT_EQ(prospect->scouting_reports.count, 2);
}
} // namespace scouting_test
