/*
 * Exercises hiring on a club, both one coach signed into a given slot through hire_staff_member
 * and a whole club staffed through hire_staff_for_vacancies. The tests start from the organisation
 * the base fixture builds and add coaches whose traits are set by hand. They then read the outcome
 * from three places that have to agree: the club's slot, the coach's own job and contract fields,
 * and the club's transaction text of the day. The random generator is reset before and after each
 * test so that one test's draws cannot reach the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/coach_occupation.h"
#include "tests/model/teams/organization_fixture.h"
#include "util/random_numbers.h"

namespace team_staff_hiring_test
{
class TeamStaffHiringTest : public organization_fixture::OrganizationTest
{
  protected:
    void SetUp() override
    {
        OrganizationTest::SetUp();
        reset_random_generator();
        // The leagues have to exist already, so this runs after the base SetUp. With the financial
        // rules off a signing line stops after the coach's name; the test that wants contract
        // terms turns league 1 back on.
        for (int32_t id : {1, 2, 3})
            database->get_league(id)->rules_financials = false;
    }
    void TearDown() override
    {
        reset_random_generator();
        OrganizationTest::TearDown();
    }

    COACH* add_coach()
    {
        auto* coach = new COACH();
        coach->set_first_name("Sam", database);
        coach->set_last_name("Hart", database);
        // Two distinct non-zero values, so that a copy into a club's strategies or preferences can
        // be told from a field left at 0. The blank offer below lets a test see whether hiring
        // settled it.
        coach->stealing = 2;
        coach->favor_avg_to_obp = -4;
        coach->contract_offers.add(new COACH_CONTRACT());
        database->add_coach(coach);
        return coach;
    }

    // An id of 0 means an empty slot. Of the scouts just scouts0 is counted, so a coach in scouts2
    // would not show up in the total.
    static int32_t staff_count(const TEAM* club)
    {
        int32_t n = 0;
        for (int32_t id : {club->general_manager, club->manager, club->bench_coach, club->pitching_coach,
                           club->hitting_coach, club->head_scout, club->scouts0, club->doctor, club->owner})
            n += id != 0 ? 1 : 0;
        return n;
    }
};

TEST_F(TeamStaffHiringTest, FilledSlotRefusesButStillSettlesTheOffers)
{
    // Any non-zero id marks the slot as taken. The refusal returns 0 and leaves the coach without
    // a club, yet his offers are gone, so an empty offer list does not prove that he was hired.
    top->manager = 77;
    COACH* coach = add_coach();
    EXPECT_EQ(top->hire_staff_member(coach, STAFF_JOB_MANAGER, 1000, 2), 0);
    EXPECT_EQ(top->manager, 77);
    EXPECT_EQ(coach->contract_offers.count, 0);
    EXPECT_EQ(coach->team_id, 0);
    EXPECT_STREQ(top->day_transactions_text.c_str(), "");
}

TEST_F(TeamStaffHiringTest, SigningLineWithAndWithoutFinancialRules)
{
    COACH* manager = add_coach();
    ASSERT_EQ(top->hire_staff_member(manager, STAFF_JOB_MANAGER, 500000, 3), 1);
    const std::string link = manager->get_html_link_string().c_str();
    // The full stop straight after the link proves that no contract terms were added.
    EXPECT_NE(std::string(top->day_transactions_text.c_str()).find("Signed manager " + link + "."), std::string::npos);
    EXPECT_EQ(manager->team_id, top->team_id);
    EXPECT_EQ(manager->occupation, STAFF_JOB_MANAGER);
    EXPECT_EQ(manager->position, OCCUPATION_MANAGER);
    EXPECT_EQ(manager->contract_years, 3);

    database->get_league(1)->rules_financials = true;
    COACH* scout = add_coach();
    // The scout slots count from 0 while the jobs count from 1, so the first scout's job plus 2
    // fills scouts2.
    ASSERT_EQ(top->hire_staff_member(scout, STAFF_JOB_SCOUT_1 + 2, 500000, 3), 1);
    EXPECT_EQ(top->scouts2, scout->id);
    const std::string expected = "Signed scout " + std::string(scout->get_html_link_string().c_str()) +
                                 " to a 3-year, " + database->format_money(500000, true).c_str() +
                                 " per year contract.";
    EXPECT_NE(std::string(top->day_transactions_text.c_str()).find(expected), std::string::npos);
}

TEST_F(TeamStaffHiringTest, ManagerStrategiesFollowTheCoachingSystemAndTheGeneralManagerHisPreferences)
{
    database->world->complete_coaching_system = 0;
    ASSERT_EQ(top->hire_staff_member(add_coach(), STAFF_JOB_MANAGER, 0, 1), 1);
    EXPECT_EQ(top->manager_strategies[0][0].stealing, 0);

    database->world->complete_coaching_system = 1;
    // The rival hires here because the first club's manager slot is already filled and would
    // refuse a second one.
    ASSERT_EQ(rival->hire_staff_member(add_coach(), STAFF_JOB_MANAGER, 0, 1), 1);
    for (const auto& group : rival->manager_strategies)
        for (const TEAM_STRATEGY& record : group)
            EXPECT_EQ(record.stealing, 2);

    ASSERT_EQ(top->hire_staff_member(add_coach(), STAFF_JOB_GENERAL_MANAGER, 0, 1), 1);
    EXPECT_EQ(top->gm_preferences.favor_avg_to_obp, -4);
}

TEST_F(TeamStaffHiringTest, OwnerIsPlacedWithoutContractOrLine)
{
    COACH* owner = add_coach();
    // A salary and years are passed on purpose: the owner's salary must still come out as 0.
    ASSERT_EQ(top->hire_staff_member(owner, STAFF_JOB_OWNER, 900, 4), 1);
    EXPECT_EQ(top->owner, owner->id);
    EXPECT_EQ(owner->occupation, STAFF_JOB_OWNER);
    EXPECT_EQ(owner->team_id, top->team_id);
    EXPECT_EQ(owner->contract_salary, 0);
    EXPECT_STREQ(top->day_transactions_text.c_str(), "");
}

TEST_F(TeamStaffHiringTest, AffiliateWithoutOptionalPostsGetsOnlyHittingAndPitchingCoaches)
{
    // Several seeds, because the result must not depend on what the candidates happen to draw. The
    // slots are emptied on each pass, or the coaches of the pass before would leave no vacancy.
    for (uint32_t seed = 1; seed <= 5; ++seed)
    {
        seed_random_generator(seed);
        high_a->manager = high_a->hitting_coach = high_a->pitching_coach = 0;
        const int32_t before = database->coaches.count;
        high_a->hire_staff_for_vacancies(0);
        EXPECT_EQ(staff_count(high_a), 2);
        ASSERT_NE(high_a->hitting_coach, 0);
        ASSERT_NE(high_a->pitching_coach, 0);
        EXPECT_EQ(database->get_coach(high_a->hitting_coach)->occupation, STAFF_JOB_HITTING_COACH);
        EXPECT_EQ(database->get_coach(high_a->pitching_coach)->position, OCCUPATION_PITCHING_COACH);
        // The manager made first stays in the database without a club.
        ASSERT_EQ(database->coaches.count, before + 3);
        // The list counts from 0, so the old count is the index of the first coach added. The
        // assertion above guards this access.
        const auto* manager = static_cast<const COACH*>(database->coaches.items[before]);
        EXPECT_EQ(manager->position, OCCUPATION_MANAGER);
        EXPECT_EQ(manager->team_id, 0);
        EXPECT_EQ(manager->free_agent, 1);
    }
}

TEST_F(TeamStaffHiringTest, TopLevelClubGetsItsPostsAndCandidatesReuseDeletedSlots)
{
    COACH* kept = add_coach();
    COACH* gone = add_coach();
    gone->set_deleted(true);
    const int32_t gone_id = gone->id;
    top->hire_staff_for_vacancies(1);
    EXPECT_EQ(kept->id, 1) << "no coach is renumbered";
    // Ids start at 1 here: the kept coach has 1 and the deleted one 2, so the new manager must
    // come out as 2 instead of getting a fresh id at the end.
    EXPECT_EQ(top->manager, gone_id) << "the first candidate takes the deleted coach's slot";
    for (int32_t id : {top->manager, top->bench_coach, top->doctor, top->head_scout, top->hitting_coach,
                       top->pitching_coach})
    {
        ASSERT_NE(id, 0);
        EXPECT_EQ(database->get_coach(id)->team_id, top->team_id);
    }
    // Bench coaches are drawn as managers and stay so.
    EXPECT_EQ(database->get_coach(top->bench_coach)->position, OCCUPATION_MANAGER);
    EXPECT_EQ(database->get_coach(top->head_scout)->position, OCCUPATION_SCOUT);
    EXPECT_EQ(database->get_coach(top->doctor)->occupation, STAFF_JOB_TEAM_DOCTOR);
    EXPECT_EQ(database->get_coach(top->manager)->position, OCCUPATION_MANAGER);
}
} // namespace team_staff_hiring_test
