// The roster steps of a new world: who gets players and how many, who signs at once and
// who waits for the inaugural draft, the staff every team hires and the coaches left
// unattached.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data_io/creation/reserve_clause.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "tests/data_io/creation/creation_world_fixture.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
struct ROSTER_CASE
{
    const char* name;
    bool fantasy_draft;
    int16_t strategy_relievers;
    int16_t strategy_endurance;
    uint16_t roster_limit;
    int32_t expected_roster; // per team when signed directly
    int32_t pitchers_dh;     // pitchers of a team in the sub-league with the DH
    int32_t pitchers_no_dh;
};

class FictionalRosters : public creation_world_fixture::CreationWorldTest
{
  protected:
    static int32_t roster_size(const TEAM& team)
    {
        int32_t n = 0;
        for (int32_t id : team.roster)
            n += id != 0 ? 1 : 0;
        return n;
    }

    // Pitchers of the roster: the computer managers may move them between roles, but a
    // pitcher stays a pitcher.
    int32_t count_pitchers(const TEAM& team) const
    {
        int32_t n = 0;
        for (int32_t id : team.roster)
            if (const PLAYER* p = id != 0 ? database->get_player(id) : nullptr)
                n += p->position == 1 ? 1 : 0;
        return n;
    }

    // Unattached players whose last league is the league.
    int32_t count_unattached(int32_t league_id, int32_t* draft_eligible) const
    {
        int32_t n = 0;
        *draft_eligible = 0;
        for (int32_t i = 0; i < database->players.count; ++i)
            if (const auto* p = static_cast<const PLAYER*>(database->players.items[i]);
                p != nullptr && p->team_id == 0 && p->last_league_id == league_id)
            {
                ++n;
                *draft_eligible += p->draft_eligible != 0 && p->draft_league_id == league_id ? 1 : 0;
            }
        return n;
    }

    int32_t staff_in(const TEAM& team, int32_t job) const
    {
        const int32_t id = team.get_staff_id(job);
        const COACH* coach = id != 0 ? database->get_coach(id) : nullptr;
        return coach != nullptr && coach->team_id == team.team_id ? 1 : 0;
    }
};

TEST_F(FictionalRosters, RosterShapeFollowsTheLeaguesStrategiesAndLimit)
{
    const ROSTER_CASE cases[] = {
        // 6 starters, the bullpen, 1 closer; the DH takes a reliever's place.
        {"default strategies", false, 2, -1, 25, 25, 11, 12},
        {"no bullpen", false, -2, 2, 25, 25, 7, 7},
        {"roster limit 30", false, 2, -1, 30, 30, 11, 12},
    };
    for (const ROSTER_CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        LEAGUE* league = build(4, 0);
        league->strategy_relievers = c.strategy_relievers;
        league->strategy_pitcher_endurance = c.strategy_endurance;
        league->rules_active_roster_limit = c.roster_limit;
        league->start_fantasy_draft = c.fantasy_draft;
        database->generate_fictional_teams();

        for (int32_t t = 1; t <= 4; ++t)
        {
            const TEAM* team = database->get_team(t);
            EXPECT_EQ(roster_size(*team), c.expected_roster) << team->name.c_str();
            const bool dh = league->sub_league_uses_dh(team->sub_league_id);
            EXPECT_EQ(count_pitchers(*team), dh ? c.pitchers_dh : c.pitchers_no_dh) << team->name.c_str();
        }
        int32_t eligible = 0;
        EXPECT_EQ(count_unattached(1, &eligible), 4 * 21);
        EXPECT_EQ(eligible, 0) << "reserves of a league that signs directly are no draft prospects";
        EXPECT_EQ(database->suppress_transaction_lines, 0);
    }
}

TEST_F(FictionalRosters, AnInauguralDraftLeagueLeavesEveryPlayerInThePoolAndStaffsEachClub)
{
    LEAGUE* league = build(4, 0);
    league->start_fantasy_draft = true;
    database->generate_fictional_teams();

    int32_t eligible = 0;
    EXPECT_EQ(count_unattached(1, &eligible), 4 * (25 + 21));
    EXPECT_EQ(eligible, 4 * (25 + 21));
    EXPECT_EQ(league->next_draft_type, 1);
    int32_t general_managers = 0;
    for (int32_t t = 1; t <= 4; ++t)
    {
        const TEAM* team = database->get_team(t);
        EXPECT_EQ(roster_size(*team), 0);
        for (int32_t job : {STAFF_JOB_MANAGER, STAFF_JOB_BENCH_COACH, STAFF_JOB_TEAM_DOCTOR,
                            STAFF_JOB_SCOUTING_DIRECTOR, STAFF_JOB_HITTING_COACH, STAFF_JOB_PITCHING_COACH})
            EXPECT_EQ(staff_in(*team, job), 1) << team->name.c_str() << " job " << job;
        general_managers += staff_in(*team, STAFF_JOB_GENERAL_MANAGER);
    }
    EXPECT_LE(general_managers, 4);
}

// In a season of the reserve clause (the era data says which) a club holds every player
// made for it, its reserves too, made as a draft's reserves are; from free agency on the
// reserves are the league's unattached players. A year the file does not hold takes its
// nearest line.
TEST_F(FictionalRosters, AClubOfTheReserveClauseHoldsItsReservesToo)
{
    const struct
    {
        int32_t year;
        bool holds;
    } cases[] = {{1976, true}, {1950, true}, {1977, false}, {2008, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.year);
        TearDown();
        SetUp();
        std::ofstream(paths.custom + "/database/" + ERA_RESERVE_CLAUSE_FILE) << "1975,1\n1976,1\n1977,0\n2019,0\n";
        LEAGUE* league = build(4, 0);
        league->start_fantasy_draft = false;
        league->historical_year = static_cast<int16_t>(c.year);
        database->generate_fictional_teams();

        for (int32_t t = 1; t <= 4; ++t)
            EXPECT_EQ(roster_size(*database->get_team(t)), c.holds ? 25 + 21 : 25);
        int32_t eligible = 0;
        EXPECT_EQ(count_unattached(1, &eligible), c.holds ? 0 : 4 * 21);
        EXPECT_EQ(eligible, 0);
    }
}

TEST_F(FictionalRosters, UnattachedCoachRoundsGrowWithTheLeague)
{
    // 10 clubs: 10 / 4 + 1 = 3 rounds, 7 coaches a round for the top league and 3 for a
    // minor league. Each club draws 7 candidates, each affiliate 3.
    build(10, 1);
    const int32_t before = database->coaches.count;
    database->generate_fictional_teams();
    EXPECT_EQ(database->coaches.count - before, 10 * 7 + 21 + 10 * 3 + 9);
    int32_t hired = 0;
    for (int32_t i = 0; i < database->coaches.count; ++i)
        if (const auto* coach = static_cast<const COACH*>(database->coaches.items[i]); coach && coach->team_id != 0)
            ++hired;
    EXPECT_LE(hired, 10 * 7 + 10 * 3);
    EXPECT_GE(hired, 10 * 5 + 10 * 2) << "every club hires at least five, every affiliate two";
}

TEST_F(FictionalRosters, DeletedTeamsGetNothingAndASecondRunHiresOnlyIntoVacancies)
{
    build(4, 0);
    database->get_team(4)->deleted = 1;
    database->generate_fictional_teams();
    EXPECT_EQ(roster_size(*database->get_team(4)), 0);
    EXPECT_EQ(database->get_team(4)->get_staff_id(STAFF_JOB_MANAGER), 0);

    const int32_t manager = database->get_team(1)->get_staff_id(STAFF_JOB_MANAGER);
    database->generate_fictional_teams();
    EXPECT_EQ(roster_size(*database->get_team(1)), 50) << "a second run adds a second set";
    EXPECT_EQ(database->get_team(1)->get_staff_id(STAFF_JOB_MANAGER), manager);
}

TEST_F(FictionalRosters, TheWizardDoublesTheSetOfALoneClubButNotOfAnOrganisation)
{
    build(4, 0);
    database->fill_league_rosters(1);
    const TEAM* lone = database->get_team(1);
    EXPECT_EQ(roster_size(*lone), 50);
    EXPECT_EQ(count_pitchers(*lone), 2 * (lone->sub_league_id == 1 ? 11 : 12));
    EXPECT_EQ(database->suppress_transaction_lines, 0);

    TearDown();
    SetUp();
    build(4, 1);
    database->fill_league_rosters(1);
    EXPECT_EQ(roster_size(*database->get_team(1)), 25) << "a club with an affiliate gets the single set";
}
TEST_F(FictionalRosters, GeneratedStaffAndPlayersSurviveSavingAndOpeningTheGame)
{
    build(4, 1);
    database->generate_fictional_teams();
    database->game_loaded = 1;
    database->create_folder_tree();
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const int32_t coaches = database->coaches.count;
    const int32_t players = database->players.count;
    const int32_t manager = database->get_team(1)->get_staff_id(STAFF_JOB_MANAGER);
    ASSERT_NE(manager, 0);

    reset_databases();
    database = new DATABASE(game_name);
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_EQ(database->coaches.count, coaches);
    EXPECT_EQ(database->players.count, players);
    EXPECT_EQ(database->get_team(1)->get_staff_id(STAFF_JOB_MANAGER), manager);
    const COACH* coach = database->get_coach(manager);
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(coach->team_id, 1);
}
} // namespace
