/*
 * Checks how coaches are generated, by scripting or seeding the random draws and looking at the
 * coach that comes out. The fixture sets up a database whose world stands at 15 June 2024, and its
 * make helper asks that database for a coach from one of three sources: a former player out of the
 * world's pool, a player handed in, or a new person for a league. Scripted draws are used up in
 * the order the generator asks for them, so those tests depend on that order as well as on the
 * results. The job translation, age scaling and quick report rules are tested directly, without a
 * database.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/database/database.h"
#include "model/generation/coach_generation.h"
#include "model/generation/rating_generation.h"
#include "model/people/coach.h"
#include "model/people/coach_occupation.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace coach_generation_test
{
// The raw draw that makes get_random_number(n) answer v.
int32_t raw_for(int32_t v, int32_t n) { return static_cast<int32_t>((v - 1 + 0.5) * static_cast<double>(RANDOM_DRAW_MAX) / n); }

// Members are built in the order they stand here, so the test paths are registered before the
// database is constructed. Keep paths first.
class CoachGenerationTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"coaches.lg"};
    LEAGUE league;
    // Owns the players that the pool merely points to. Being declared last it is destroyed first,
    // before the database, so the pool has to be emptied in TearDown while the players still
    // exist.
    std::vector<std::unique_ptr<PLAYER>> former_players;

    void SetUp() override
    {
        reset_random_generator();
        reset_generation_tier();
        database.world = new WORLD();
        // The birthdays set by add_former_player are all 1 January, already past on this date, so
        // a former player's age is simply 2024 minus the birth year.
        database.world->date.set_date_and_time(15, 6, 2024, 12, 0, 0);
        league.league_id = 100;
    }
    void TearDown() override
    {
        // The pool borrows the test's players.
        database.world->coach_candidates.clear();
        reset_random_generator();
        database_test_paths::remove_database_test_paths();
    }

    // Returns a pointer that stays valid when more players are added, because the list holds
    // owning pointers and not the players themselves. Height and leadership get fixed values so
    // that a test can find them again on the coach.
    PLAYER* add_former_player(int32_t id, uint8_t position, int32_t birth_year)
    {
        former_players.push_back(std::make_unique<PLAYER>());
        PLAYER* player = former_players.back().get();
        player->id = id;
        player->position = position;
        player->date_of_birth.set_date_and_time(1, 1, static_cast<int16_t>(birth_year), 0, 0, 0);
        player->height = 185;
        player->weight = 200;
        player->nation_id = 7;
        player->personality_leader = 150;
        return player;
    }

    // Takes ownership of the generated coach, and is empty when none could be made. The league
    // comes last here but second in generate_coach, so that tests without one can leave it out.
    std::unique_ptr<COACH> make(uint8_t occupation, bool pool, bool young, PLAYER* player, LEAGUE* in = nullptr)
    {
        return std::unique_ptr<COACH>(database.generate_coach(occupation, in, pool, young, player));
    }
};

TEST(CoachOccupationTest, StaffJobsAndOccupationsTranslateBothWays)
{
    struct CASE
    {
        COACH_OCCUPATION occupation;
        int32_t job;
    };
    const CASE cases[] = {{OCCUPATION_MANAGER, STAFF_JOB_MANAGER},
                          {OCCUPATION_BENCH_COACH, STAFF_JOB_BENCH_COACH},
                          {OCCUPATION_GENERAL_MANAGER, STAFF_JOB_GENERAL_MANAGER},
                          {OCCUPATION_PITCHING_COACH, STAFF_JOB_PITCHING_COACH},
                          {OCCUPATION_HITTING_COACH, STAFF_JOB_HITTING_COACH},
                          {OCCUPATION_SCOUTING_DIRECTOR, STAFF_JOB_SCOUTING_DIRECTOR},
                          {OCCUPATION_SCOUT, STAFF_JOB_SCOUT_1},
                          {OCCUPATION_TEAM_TRAINER, STAFF_JOB_TEAM_DOCTOR},
                          {OCCUPATION_OWNER, STAFF_JOB_OWNER}};
    for (const CASE& c : cases)
    {
        EXPECT_EQ(get_staff_job_for_occupation(c.occupation), c.job) << int(c.occupation);
        EXPECT_EQ(get_occupation_for_staff_job(c.job), c.occupation) << c.job;
    }
    // Five scout jobs share one occupation, so the way back is not unique: the occupation answers
    // with the first scout job, while each of the five leads to scout.
    for (int32_t scout = STAFF_JOB_SCOUT_1; scout <= STAFF_JOB_SCOUT_5; ++scout)
        EXPECT_EQ(get_occupation_for_staff_job(scout), OCCUPATION_SCOUT);
    // Numbers outside the tables give the NONE value on both sides.
    EXPECT_EQ(get_staff_job_for_occupation(10), STAFF_JOB_NONE);
    EXPECT_EQ(get_occupation_for_staff_job(14), OCCUPATION_NONE);
}

TEST(CoachAgeScalingTest, RatingsFollowTheAgeTable)
{
    struct CASE
    {
        int32_t age;
        int16_t rating;
        int16_t expected;
    };
    // 45 years keep three quarters, 54 nine tenths, 60 all; older coaches gain, up to 200.
    const CASE cases[] = {{45, 100, 75}, {45, 150, 113}, {54, 150, 135}, {60, 137, 137}, {72, 150, 180}, {90, 180, 200}};
    // The eight ratings set together must all follow the table, and 45 with 150 shows the
    // rounding: 112.5 becomes 113. The 90-year-old starts at 180 and stops at the limit of 200.
    for (const CASE& c : cases)
    {
        COACH coach;
        for (int16_t* r : {&coach.scout_major, &coach.scout_minor, &coach.scout_international, &coach.scout_amateur,
                           &coach.teach_hitting, &coach.teach_pitching, &coach.teach_fielding, &coach.handle_veterans})
            *r = c.rating;
        coach.handle_rookies = 60;
        coach.heal_legs = 100;
        scale_coach_ratings_by_age(&coach, c.age);
        for (int16_t r : {coach.scout_major, coach.scout_minor, coach.scout_international, coach.scout_amateur,
                          coach.teach_hitting, coach.teach_pitching, coach.teach_fielding, coach.handle_veterans})
            EXPECT_EQ(r, c.expected) << "age " << c.age;
        // The combined value has to be worked out again from the two scaled parts, and
        // whole-number division drops the half.
        EXPECT_EQ(coach.handle_players, (coach.handle_veterans + coach.handle_rookies) / 2);
        EXPECT_EQ(coach.heal_legs, 100) << "healing is not scaled";
    }
}

TEST(CoachQuickReportsTest, ScoutValueGivesTheDailyQuickReports)
{
    // The answer does not fall steadily: it goes down to -3 at a value of 50, then jumps to 0 for
    // 49 and below.
    EXPECT_EQ(get_quick_reports_for_scout_value(200), 3);
    EXPECT_EQ(get_quick_reports_for_scout_value(100), -1);
    EXPECT_EQ(get_quick_reports_for_scout_value(50), -3);
    EXPECT_EQ(get_quick_reports_for_scout_value(49), 0);
    EXPECT_EQ(get_quick_reports_for_scout_value(40), 0);
}

TEST_F(CoachGenerationTest, ScoutingDirectorIsMadeAsScoutAndAFortyFiveYearOldKeepsThreeQuarters)
{
    PLAYER* former = add_former_player(12, 6, 1979); // 45 on the world date
    database.world->coach_candidates.add(former);
    // A missing or extra draw in the generator shifts all that follow, so this list must change
    // together with it. raw_for(60, 100) aims at 59.5 hundredths of the range, the middle of the
    // step that answers 60. The two draws of 20 out of 40 add nothing, so the later scouting
    // ratings repeat 160 and 140.
    script_random_draws({
        raw_for(1, 1),                                                       // the pool entry
        raw_for(60, 100), raw_for(40, 100), raw_for(20, 40), raw_for(20, 40), // scouting: 160, 140, +0, +0
        raw_for(2, 2), raw_for(2, 3),                                        // preference draw(3) = 2
        raw_for(2, 5), raw_for(40, 50), raw_for(2, 5), raw_for(40, 50), raw_for(2, 5), raw_for(40, 50), // teaching 40
        raw_for(40, 50), raw_for(20, 50),                                    // handling 40, 20
        raw_for(2, 3),                                                       // not spared the age scaling
    });
    std::unique_ptr<COACH> coach = make(OCCUPATION_SCOUTING_DIRECTOR, true, false, nullptr);
    ASSERT_NE(coach, nullptr);
    // A scouting director is asked for, but the coach carries the scout's occupation.
    EXPECT_EQ(coach->position, OCCUPATION_SCOUT);
    EXPECT_EQ(coach->age, 45);
    // Three quarters of the drawn values: 160 gives 120, 140 gives 105, and teaching 40 gives 30.
    // Handling 40 and 20 become 30 and 15, whose average 22.5 is cut to 22.
    EXPECT_EQ(coach->scout_major, 120);
    EXPECT_EQ(coach->scout_minor, 105);
    EXPECT_EQ(coach->scout_international, 120);
    EXPECT_EQ(coach->scout_amateur, 105);
    EXPECT_EQ(coach->scout_amateur_preference, 2);
    EXPECT_EQ(coach->teach_hitting, 30);
    EXPECT_EQ(coach->teach_fielding, 30);
    EXPECT_EQ(coach->handle_veterans, 30);
    EXPECT_EQ(coach->handle_rookies, 15);
    EXPECT_EQ(coach->handle_players, 22);
    EXPECT_EQ(coach->former_player_id, 12);
    // The player is marked as well as taken out of the pool.
    EXPECT_EQ(former->turned_coach, 1);
    EXPECT_EQ(coach->personality_leader, 150);
    EXPECT_EQ(coach->height, 185);
    EXPECT_EQ(coach->experience, 0);
    EXPECT_EQ(coach->free_agent, 1);
    EXPECT_EQ(coach->quick_left, get_quick_reports_for_scout_value(coach->scout_value));
    EXPECT_EQ(database.world->coach_candidates.count, 0) << "taken from the pool";
    EXPECT_EQ(coach->id, 1) << "the id he takes in the database";
}

TEST_F(CoachGenerationTest, PoolPitchingCoachIsAFormerPitcherUnlessNoneIsFound)
{
    PLAYER* hitter = add_former_player(3, 6, 1970);
    PLAYER* pitcher = add_former_player(4, POSITION_PITCHER, 1970);
    database.world->coach_candidates.add(hitter);
    database.world->coach_candidates.add(pitcher);
    // The hitter is drawn twice and refused, then the third draw finds the pitcher. The ratings
    // are left unscripted because this test looks just at who was chosen.
    script_random_draws({raw_for(1, 2), raw_for(1, 2), raw_for(2, 2)});
    std::unique_ptr<COACH> coach = make(OCCUPATION_PITCHING_COACH, true, false, nullptr);
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(coach->former_player_id, 4);
    // Must hold before the first item is read. The refused hitter has to be still there for the
    // second coach.
    ASSERT_EQ(database.world->coach_candidates.count, 1);
    EXPECT_EQ(database.world->coach_candidates.items[0], hitter);

    // Only hitters left: after a hundred draws the last one drawn is taken anyway.
    std::unique_ptr<COACH> second = make(OCCUPATION_PITCHING_COACH, true, false, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->former_player_id, 3);
    EXPECT_EQ(database.world->coach_candidates.count, 0);
}

TEST_F(CoachGenerationTest, PlayerTurningCoachKeepsBirthDateAndEscapesTheAgeScaling)
{
    // A 30-year-old manager scaled by age would keep half his ratings, under 101.
    for (uint32_t seed = 1; seed <= 20; ++seed)
    {
        seed_random_generator(seed);
        PLAYER* player = add_former_player(static_cast<int32_t>(20 + seed), 5, 1994);
        std::unique_ptr<COACH> coach = make(OCCUPATION_MANAGER, false, false, player);
        ASSERT_NE(coach, nullptr);
        EXPECT_EQ(coach->date_of_birth.get_year(), 1994);
        EXPECT_EQ(coach->age, 30);
        EXPECT_EQ(coach->experience, 0);
        // Even the highest rating of 200 would drop to 100 if halved, so one scaled value is
        // enough to fail the lower bound.
        for (int16_t r : {coach->teach_hitting, coach->teach_pitching, coach->teach_fielding, coach->handle_veterans,
                          coach->handle_rookies})
        {
            EXPECT_GE(r, 101) << "seed " << seed;
            EXPECT_LE(r, 200);
        }
        EXPECT_EQ(coach->former_player_id, player->id);
    }
}

TEST_F(CoachGenerationTest, NewPersonNeedsALeagueAndIsMadeForIt)
{
    // With no player, no pool and no league there is nothing to make a person from, and the result
    // is null.
    EXPECT_EQ(make(OCCUPATION_MANAGER, false, false, nullptr), nullptr);
    for (uint32_t seed = 1; seed <= 20; ++seed)
    {
        seed_random_generator(seed);
        // The pool is asked for but holds nobody, so a new person is made for the league instead.
        std::unique_ptr<COACH> coach = make(OCCUPATION_TEAM_TRAINER, true, true, nullptr, &league);
        ASSERT_NE(coach, nullptr);
        EXPECT_EQ(coach->last_league_id, 100);
        EXPECT_EQ(coach->position, OCCUPATION_TEAM_TRAINER);
        // Young: born 35 + draw(10) years before the world year.
        EXPECT_GE(2024 - coach->date_of_birth.get_year(), 36);
        EXPECT_LE(2024 - coach->date_of_birth.get_year(), 45);
        // The year difference is not enough here: a new person may have a birthday after 15 June
        // and then be a year younger, so the age is compared with the one worked out from the full
        // date.
        EXPECT_EQ(coach->age, coach->get_age_at(database.world->date));
        for (int16_t r : {coach->heal_legs, coach->heal_arms, coach->heal_back, coach->heal_other, coach->heal_rest})
        {
            EXPECT_GE(r, 1);
            EXPECT_LE(r, 120) << "a young trainer's healing is draw(120)";
        }
        EXPECT_EQ(coach->teach_hitting, 0) << "a trainer teaches nothing";
        EXPECT_GE(coach->height, 170);
        EXPECT_LE(coach->height, 201);
        EXPECT_EQ(coach->weight % 5, 0);
        EXPECT_EQ(coach->free_agent, 1);
    }
}

// Owners share the coach type but have two values of their own, from 1 to 20, in place of ratings.
// Several seeds are tried because the checks are ranges and one draw could fit by chance.
TEST_F(CoachGenerationTest, OwnerGetsOwnerValuesAndNoRatings)
{
    for (uint32_t seed = 1; seed <= 10; ++seed)
    {
        seed_random_generator(seed);
        std::unique_ptr<COACH> owner = make(OCCUPATION_OWNER, false, false, nullptr, &league);
        ASSERT_NE(owner, nullptr);
        EXPECT_GE(owner->coach_extra1, 1);
        EXPECT_LE(owner->coach_extra1, 20);
        EXPECT_GE(owner->coach_extra2, 1);
        EXPECT_LE(owner->coach_extra2, 20);
        EXPECT_GE(owner->age, 50);
        EXPECT_LE(owner->age, 60);
        // The casts give the list a single type, which a loop over braces needs, as the fields
        // differ in width.
        for (int32_t v : {int32_t(owner->scout_major), int32_t(owner->teach_hitting), int32_t(owner->handle_veterans),
                          owner->stealing, owner->favor_avg_to_obp, owner->bunt})
            EXPECT_EQ(v, 0);
        EXPECT_EQ(owner->free_agent, 1);
    }
}
} // namespace coach_generation_test
