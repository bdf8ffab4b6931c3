// The crowd a fan interest draws and the wild-card line the attendance race reads.
#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace
{
// Works on a private database put in place of the global db, holding one league with one
// sub-league and no divisions until a test adds them.
class LeagueAttendanceTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Read when the fixture is constructed, before SetUp overwrites db, so TearDown can put the
    // earlier database back.
    DATABASE* saved = db;
    LEAGUE* league = nullptr;
    SUB_LEAGUE* sub = nullptr;

    void SetUp() override
    {
        db = new DATABASE("attendance.lg");
        db->world = new WORLD();
        league = new LEAGUE();
        league->league_id = 100;
        db->world->leagues.add(league);
        sub = new SUB_LEAGUE();
        league->sub_leagues.add(sub);
    }
    void TearDown() override
    {
        // The league and sub-league were handed to the world's lists, so they are not deleted
        // separately here.
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    // A division of new teams with these winning percentages.
    void add_division(const std::vector<double>& pcts)
    {
        auto* division = new DIVISION();
        for (double pct : pcts)
        {
            TEAM* team = new TEAM("T");
            // The division keeps only the id, so the club has to be in the database before its id
            // is passed on.
            db->add_team(team, false);
            team->record.pct = pct;
            division->add_team_id(team->team_id);
        }
        sub->divisions.add(division);
    }
};

TEST_F(LeagueAttendanceTest, InterestSixtyDrawsTheAverageCrowd)
{
    league->rules_average_attendance = 30000;
    EXPECT_EQ(league->attendance_for_interest(60), 30000);
    // The three results lie on one line of 400 spectators a point: 59 points below sixty gives
    // 30000 - 23600 = 6400, and 40 points above gives 30000 + 16000 = 46000.
    EXPECT_EQ(league->attendance_for_interest(1), 6400);
    EXPECT_EQ(league->attendance_for_interest(100), 46000);
}

TEST_F(LeagueAttendanceTest, WildCardLineIsTheLastPlaceOutsideTheLeaders)
{
    // The leaders (.600 and .580) are out of the pool; .590, .550, .540 and .500 are in.
    add_division({0.550, 0.600, 0.590});
    add_division({0.580, 0.540, 0.500});
    EXPECT_DOUBLE_EQ(league->get_wild_card_cutoff_pct(0), 1.0) << "no wild cards";
    league->playoffs.num_wild_cards = 1;
    // Sorted, the pool is .590, .550, .540, .500. One wild card reads the first entry and three
    // read the third, while five ask for more than the four clubs there are and fall back to 1.0,
    // the same answer as for no wild cards.
    EXPECT_DOUBLE_EQ(league->get_wild_card_cutoff_pct(0), 0.590);
    league->playoffs.num_wild_cards = 3;
    EXPECT_DOUBLE_EQ(league->get_wild_card_cutoff_pct(0), 0.540);
    league->playoffs.num_wild_cards = 5;
    EXPECT_DOUBLE_EQ(league->get_wild_card_cutoff_pct(0), 1.0) << "too few clubs";
    EXPECT_DOUBLE_EQ(league->get_wild_card_cutoff_pct(4), 1.0) << "no such sub-league";
}
} // namespace
