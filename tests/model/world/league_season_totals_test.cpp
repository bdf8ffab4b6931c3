/*
 * Checks how a league's season totals are built, from the clubs for the current season and from
 * stored history for an earlier one. The fixture swaps the global db for a small world with two
 * clubs in one division and puts the saved pointer back afterwards. compute_season_totals leaves
 * its answer in fields of the league, so each test fills the source records, makes the call and
 * then reads those fields.
 */
#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace
{
// Season 2012 of a league whose two clubs play in its one sub-league.
class LeagueSeasonTotals : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    LEAGUE* league = nullptr;
    TEAM* clubs[2] = {};

    void SetUp() override
    {
        db = new DATABASE("totals.lg");
        db->world = new WORLD();
        league = new LEAGUE();
        league->league_id = 100;
        league->season_year = 2012;
        db->world->leagues.add(league);
        auto* sub = new SUB_LEAGUE();
        auto* division = new DIVISION();
        for (TEAM*& club : clubs)
        {
            club = new TEAM("Club");
            club->league_id = 100;
            // The id is read on the next line, so the club has to be in the database before it
            // joins the division.
            db->add_team(club, false);
            division->add_team_id(club->team_id);
        }
        sub->divisions.add(division);
        league->sub_leagues.add(sub);
    }
    void TearDown() override
    {
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
};

TEST_F(LeagueSeasonTotals, ClubsOfTheSeasonAddUpWithThirdsCarriedAndRatesRecomputed)
{
    for (TEAM* club : clubs)
    {
        club->batting_stats.ab = 100;
        club->batting_stats.h = 30;
        club->batting_stats.hr = 5;
        club->batting_stats.bb = 10;
        club->fielding_stats.ip = 10;
        club->fielding_stats.ipf = 2;
        club->fielding_stats.po = 30;
        club->fielding_stats.a = 10;
        club->fielding_stats.tc = 42;
        club->fielding_stats.e = 2;
        club->fielding_stats.er = 5;
        club->pitching_stats[0].ip = 10;
        club->pitching_stats[0].er = 5;
    }
    league->compute_season_totals(2012, -1);
    const BATTING_STATS& batting = league->position_batting_totals[LEAGUE_POSITION_CODES - 1];
    EXPECT_EQ(batting.h, 60);
    EXPECT_DOUBLE_EQ(batting.avg, 0.3);
    // Total bases are the hits plus three more for each home run: 5 per club make 10, so 60 + 30 =
    // 90.
    EXPECT_EQ(batting.tb, 60 + 3 * 10);
    EXPECT_DOUBLE_EQ(batting.obp, 80.0 / 220.0);
    const FIELDING_STATS& fielding = league->working_fielding_totals;
    // Two thirds from each club make four thirds, so 10 + 10 innings become 21 with 1 third left
    // over.
    EXPECT_EQ(fielding.ip, 21);
    EXPECT_EQ(fielding.ipf, 1);
    EXPECT_DOUBLE_EQ(fielding.range, 80 * 9.0 / (21 + 1 / 3.0));
    // The leftover third counts as 0.333 here but as 1 / 3.0 in range, and the comparison is tight
    // enough to tell the two apart.
    EXPECT_DOUBLE_EQ(fielding.cera, 10 * 9.0 / (21 + 0.333));
    EXPECT_DOUBLE_EQ(fielding.pct, 80.0 / 84.0);
    EXPECT_EQ(league->working_pitching_totals.er, 10);
}

TEST_F(LeagueSeasonTotals, APastSeasonComesFromTheHistoryAndAMissingOneIsZero)
{
    auto* past = new LEAGUE_HISTORY();
    past->year = 2010;
    past->batting_totals[1].ab = 500;
    past->batting_totals[1].h = 150;
    league->history.add(past);
    // These at bats would show in the totals if the past season were taken from the clubs' current
    // records.
    clubs[0]->batting_stats.ab = 9;
    league->compute_season_totals(2010, 1);
    EXPECT_DOUBLE_EQ(league->position_batting_totals[LEAGUE_POSITION_CODES - 1].avg, 0.3);
    // The 2010 totals are still in place at this call, so the zeros also prove that old totals are
    // cleared.
    league->compute_season_totals(2011, 1);
    EXPECT_EQ(league->position_batting_totals[LEAGUE_POSITION_CODES - 1].ab, 0);
    EXPECT_DOUBLE_EQ(league->position_batting_totals[LEAGUE_POSITION_CODES - 1].avg, 0.0);
}
} // namespace
