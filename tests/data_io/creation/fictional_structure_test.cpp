#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/recording_hooks.h"
#include "data_io/creation/league_structure.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace fictional_structure_test
{
constexpr int32_t us_nation_id = 7;

// Equal divisions: `divisions` in each of `sub_leagues`, `teams` in each division.
LEAGUE_STRUCTURE make_shape(int32_t sub_leagues, int32_t divisions, int32_t teams)
{
    LEAGUE_STRUCTURE shape;
    shape.sub_league_count = sub_leagues;
    for (int32_t j = 0; j < LEAGUE_STRUCTURE_MAX_SUB_LEAGUES; j++)
    {
        shape.division_count[j] = divisions;
        for (int32_t k = 0; k < divisions; k++)
            shape.team_count[j][k] = teams;
    }
    return shape;
}

class FictionalStructureTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    RECORDING_HOOKS hooks;
    DATABASE* database = nullptr;

    void SetUp() override
    {
        seed_random_generator(29);
        // The game under creation, with a world of one nation too small for the city
        // pass, so the teams keep the names they are built with.
        db_new = new DATABASE("new.lg");
        database = db_new;
        database->world = new WORLD();
        NATION* nation = new NATION();
        nation->nation_id = us_nation_id;
        nation->name = "The United States";
        database->world->nations.add(nation);
    }
    void TearDown() override
    {
        reset_fictional_league_id_limit();
        reset_databases();
        database_test_paths::remove_database_test_paths();
    }

    // A fresh game under creation for the next case of a table.
    void restart()
    {
        reset_databases();
        SetUp();
    }

    LEAGUE* league(int32_t id) { return database->get_league(id); }

    std::vector<TEAM*> teams_of(const LEAGUE* l)
    {
        std::vector<TEAM*> out;
        for (int32_t j = 0; j < l->sub_leagues.count; j++)
        {
            const SUB_LEAGUE* sub = l->get_sub_league(j);
            for (int32_t k = 0; k < sub->divisions.count; k++)
            {
                const DIVISION* division = sub->get_division(k);
                for (int32_t t = 0; t < division->teams.count; t++)
                    out.push_back(database->get_team(division->get_team_id(t)));
            }
        }
        return out;
    }

    int32_t make_top_league(const LEAGUE_STRUCTURE& shape)
    {
        return database->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
    }
};

TEST_F(FictionalStructureTest, ATopLeagueInAnEmptyWorld)
{
    const int32_t id = make_top_league(make_shape(2, 2, 4));
    ASSERT_EQ(id, 100);
    LEAGUE* fbl = league(id);
    ASSERT_NE(fbl, nullptr);
    EXPECT_STREQ(fbl->name.c_str(), "Fictional Baseball League");
    EXPECT_STREQ(fbl->abbr.c_str(), "FBL");
    EXPECT_EQ(fbl->nation_id, us_nation_id);
    EXPECT_EQ(fbl->league_level, 1);
    ASSERT_EQ(fbl->sub_leagues.count, 2);
    for (int32_t j = 0; j < 2; j++)
    {
        const SUB_LEAGUE* sub = fbl->get_sub_league(j);
        EXPECT_EQ(sub->name.c_str(), "Sub League " + std::to_string(j + 1));
        EXPECT_EQ(sub->abbr.c_str(), "SL" + std::to_string(j + 1));
        EXPECT_FALSE(sub->designated_hitter);
        ASSERT_EQ(sub->divisions.count, 2);
        for (int32_t k = 0; k < 2; k++)
        {
            EXPECT_EQ(sub->get_division(k)->name.c_str(), "Division " + std::to_string(k + 1));
            EXPECT_EQ(sub->get_division(k)->division_id, k + 1);
        }
    }
    const std::vector<TEAM*> teams = teams_of(fbl);
    ASSERT_EQ(teams.size(), 16u);
    for (size_t n = 0; n < teams.size(); n++)
    {
        EXPECT_EQ(teams[n]->name.c_str(), "Team " + std::to_string(n + 1));
        // Appended, not "T" + ...: gcc 12's optimiser sees an impossible copy length in the
        // one-character concatenation and fails a -Werror build (-Wstringop-overflow).
        EXPECT_EQ(teams[n]->abbr.c_str(), std::string("T").append(std::to_string(n + 1)));
        EXPECT_EQ(teams[n]->nation_id, us_nation_id);
        EXPECT_EQ(teams[n]->league_id, 100);
        EXPECT_EQ(teams[n]->sub_league_id, static_cast<int32_t>(n / 8));
        EXPECT_EQ(teams[n]->parent_team_id, 0);
    }
    EXPECT_EQ(fbl->rules_schedule_games_per_team, 162);
    EXPECT_EQ(fbl->rules_active_roster_limit, 25);
    EXPECT_TRUE(fbl->start_fantasy_draft);
    EXPECT_EQ(fbl->rules_amateur_draft_rounds, 5);
    EXPECT_EQ(fbl->rules_draft_pool_rounds, 6);
    EXPECT_EQ(fbl->draft.rounds, 5);
    EXPECT_EQ(fbl->draft.league_id, 100);
    EXPECT_EQ(fbl->expansion_draft.league_id, 100);
    EXPECT_EQ(fbl->historical_year, database->world->start_year);
    // Built in the game under creation: the season of the world's start year.
    EXPECT_EQ(fbl->start_date.get_year(), database->world->start_year);
    EXPECT_TRUE(hooks.errors.empty());

    // The next league takes the next id.
    EXPECT_EQ(make_top_league(make_shape(1, 1, 2)), 101);
}

TEST_F(FictionalStructureTest, OneSubLeagueAndOneDivisionHaveNoNames)
{
    const int32_t id = make_top_league(make_shape(1, 1, 8));
    const LEAGUE* l = league(id);
    ASSERT_EQ(l->sub_leagues.count, 1);
    EXPECT_STREQ(l->get_sub_league(0)->name.c_str(), "");
    EXPECT_STREQ(l->get_sub_league(0)->abbr.c_str(), "");
    ASSERT_EQ(l->get_sub_league(0)->divisions.count, 1);
    EXPECT_STREQ(l->get_sub_league(0)->get_division(0)->name.c_str(), "");
    EXPECT_EQ(teams_of(l).size(), 8u);
    // No sub-leagues at all: a league without structure.
    const LEAGUE* empty = league(make_top_league(make_shape(0, 0, 0)));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->sub_leagues.count, 0);
}

TEST_F(FictionalStructureTest, TripleAAffiliatesOfTheParentClubs)
{
    struct CASE
    {
        int32_t slots;
        int32_t affiliates;
    };
    for (const CASE c : {CASE{16, 16}, CASE{20, 16}})
    {
        SCOPED_TRACE(c.slots);
        restart();
        const int32_t fbl_id = make_top_league(make_shape(2, 2, 4));
        const std::vector<TEAM*> clubs = teams_of(league(fbl_id));
        const int32_t id =
            database->create_fictional_league_structure(make_shape(1, 1, c.slots), fbl_id, 2, 0, nullptr);
        const LEAGUE* aaa = league(id);
        ASSERT_NE(aaa, nullptr);
        EXPECT_STREQ(aaa->name.c_str(), "FBL Triple A");
        EXPECT_STREQ(aaa->abbr.c_str(), "FBLAAA");
        EXPECT_EQ(aaa->parent_league_id, fbl_id);
        EXPECT_EQ(aaa->rules_schedule_games_per_team, 130);
        EXPECT_EQ(aaa->rules_average_attendance, 12000u);
        EXPECT_TRUE(aaa->start_fantasy_draft);
        EXPECT_EQ(aaa->rules_active_roster_limit, 0);
        EXPECT_EQ(aaa->stats_detail, 1);
        const std::vector<TEAM*> teams = teams_of(aaa);
        ASSERT_EQ(static_cast<int32_t>(teams.size()), c.slots);
        std::set<int32_t> parents;
        for (int32_t n = 0; n < c.slots; n++)
        {
            const TEAM* team = teams[n];
            if (n < c.affiliates)
            {
                const TEAM* club = database->get_team(team->parent_team_id);
                ASSERT_NE(club, nullptr);
                EXPECT_EQ(club->league_id, fbl_id);
                EXPECT_EQ(team->name.c_str(), std::string(club->name.c_str()) + " AAA");
                EXPECT_STREQ(team->abbr.c_str(), club->abbr.c_str());
                EXPECT_STREQ(team->nickname.c_str(), "");
                EXPECT_EQ(club->affiliates[0], team->team_id);
                parents.insert(club->team_id);
            }
            else
            {
                // Numbered over every team made in this league, affiliates included.
                EXPECT_EQ(team->name.c_str(), "Team " + std::to_string(n + 1));
                EXPECT_EQ(team->parent_team_id, 0);
            }
        }
        EXPECT_EQ(static_cast<int32_t>(parents.size()), c.affiliates); // each club once
        EXPECT_EQ(league(fbl_id)->rules_amateur_draft_rounds, 5);
    }
}

TEST_F(FictionalStructureTest, CollegeAndHighSchoolLeaguesFeedTheDraft)
{
    struct CASE
    {
        uint8_t level;
        const char* name;
        uint16_t games;
        uint32_t attendance;
        uint8_t min_age;
        uint8_t max_age;
        double mod_h;
    };
    const CASE cases[] = {
        {9, "FBL College", 50, 1500, 18, 21, 1.1},
        {10, "FBL High School", 40, 400, 15, 18, 1.2},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.level);
        restart();
        const int32_t fbl_id = make_top_league(make_shape(2, 2, 4));
        const int32_t id =
            database->create_fictional_league_structure(make_shape(1, 2, 4), fbl_id, c.level, 0, nullptr);
        const LEAGUE* feeder = league(id);
        ASSERT_NE(feeder, nullptr);
        EXPECT_STREQ(feeder->name.c_str(), c.name);
        EXPECT_EQ(feeder->feeder_league_id, fbl_id);
        EXPECT_FALSE(feeder->start_fantasy_draft);
        EXPECT_EQ(feeder->rules_schedule_games_per_team, c.games);
        EXPECT_EQ(feeder->rules_average_attendance, c.attendance);
        EXPECT_EQ(feeder->rules_created_age_min, c.min_age);
        EXPECT_EQ(feeder->rules_created_age_max, c.max_age);
        EXPECT_EQ(feeder->rules_age_minimum, c.min_age);
        EXPECT_EQ(feeder->rules_age_maximum, c.max_age);
        EXPECT_DOUBLE_EQ(feeder->league_totals_mod_h, c.mod_h);
        for (const TEAM* team : teams_of(feeder))
        {
            EXPECT_EQ(team->parent_team_id, 0) << team->name.c_str();
            EXPECT_EQ(std::string(team->name.c_str()).rfind("Team ", 0), 0u);
        }
        EXPECT_EQ(league(fbl_id)->rules_draft_feeding_mode, 1);
        // A feeder league is no minor league: the parent's draft keeps its rounds.
        EXPECT_EQ(league(fbl_id)->rules_amateur_draft_rounds, 5);
    }
}

TEST_F(FictionalStructureTest, EachMinorLevelAddsDraftRoundsAndShortSeasonsFollowTheParent)
{
    const int32_t fbl_id = make_top_league(make_shape(2, 2, 4));
    const int32_t expected_rounds[] = {5, 5, 10, 15, 20};
    for (uint8_t level = 2; level <= 6; level++)
    {
        database->create_fictional_league_structure(make_shape(1, 1, 16), fbl_id, level, 0, nullptr);
        EXPECT_EQ(league(fbl_id)->rules_amateur_draft_rounds, expected_rounds[level - 2]) << int(level);
        EXPECT_EQ(league(fbl_id)->rules_draft_pool_rounds, expected_rounds[level - 2] + 1) << int(level);
    }
    // Every club of 16 has one affiliate per level.
    for (const TEAM* club : teams_of(league(fbl_id)))
    {
        int32_t affiliates = 0;
        for (int32_t slot : club->affiliates)
            affiliates += slot != 0;
        EXPECT_EQ(affiliates, 5) << club->name.c_str();
    }
    // A short-season league under a parent that plays fewer games keeps the smaller value.
    league(fbl_id)->rules_schedule_games_per_team = 50;
    const int32_t short_id =
        database->create_fictional_league_structure(make_shape(1, 1, 4), fbl_id, 5, 0, nullptr);
    EXPECT_EQ(league(short_id)->rules_schedule_games_per_team, 50);
}

TEST_F(FictionalStructureTest, ARebuildKeepsTheLeagueAndCopiesItsTeams)
{
    // The template: one sub-league of two divisions of three teams.
    LEAGUE_STRUCTURE old_shape = make_shape(1, 2, 3);
    const int32_t id = make_top_league(old_shape);
    make_top_league(make_shape(1, 1, 2)); // another league after it
    LEAGUE* old = league(id);
    old->get_sub_league(0)->name = "Old League";
    old->get_sub_league(0)->get_division(0)->name = "North";
    old->rules_allow_ghost_players = true;
    old->rules_schedule_games_per_team = 99;
    const std::vector<TEAM*> old_teams = teams_of(old);
    old_teams[0]->nickname = "Comets";
    old_teams[0]->background_color = 0x11223344;
    const std::vector<int32_t> old_ids = {old_teams[0]->team_id, old_teams[5]->team_id};

    // Rebuilt with a second sub-league and four teams a division.
    LEAGUE_STRUCTURE shape = make_shape(2, 2, 4);
    shape.division_count[1] = 1;
    shape.team_count[1][0] = 2;
    EXPECT_EQ(database->create_fictional_league_structure(shape, 0, 1, us_nation_id, old), id);

    ASSERT_EQ(database->world->leagues.count, 2);
    const LEAGUE* rebuilt = static_cast<const LEAGUE*>(database->world->leagues.items[1]);
    EXPECT_EQ(rebuilt, league(id));
    EXPECT_EQ(rebuilt->league_id, id);
    EXPECT_STREQ(rebuilt->name.c_str(), "Fictional Baseball League");
    EXPECT_TRUE(rebuilt->rules_allow_ghost_players);
    EXPECT_EQ(rebuilt->rules_schedule_games_per_team, 99);
    EXPECT_STREQ(rebuilt->get_sub_league(0)->name.c_str(), "Old League");
    EXPECT_STREQ(rebuilt->get_sub_league(0)->get_division(0)->name.c_str(), "North");
    EXPECT_STREQ(rebuilt->get_sub_league(0)->get_division(1)->name.c_str(), "Division 2");
    EXPECT_STREQ(rebuilt->get_sub_league(1)->name.c_str(), "Sub League 2");
    EXPECT_TRUE(rebuilt->get_sub_league(1)->designated_hitter);
    EXPECT_STREQ(rebuilt->get_sub_league(1)->get_division(0)->name.c_str(), "");

    const std::vector<TEAM*> teams = teams_of(rebuilt);
    ASSERT_EQ(teams.size(), 10u);
    const char* expected_names[] = {"Team 1", "Team 2", "Team 3", "Team 4", "Team 4",
                                    "Team 5", "Team 6", "Team 8", "Team 9", "Team 10"};
    for (size_t n = 0; n < teams.size(); n++)
    {
        EXPECT_STREQ(teams[n]->name.c_str(), expected_names[n]) << n;
        EXPECT_EQ(teams[n]->league_id, id);
        EXPECT_FALSE(teams[n]->deleted);
    }
    EXPECT_STREQ(teams[0]->nickname.c_str(), "Comets");
    EXPECT_EQ(teams[0]->background_color, 0x11223344);
    // The copies are new records; the old teams are gone with the template.
    for (int32_t old_id : old_ids)
    {
        EXPECT_TRUE(database->get_team(old_id)->deleted);
        for (const TEAM* team : teams)
            EXPECT_NE(team->team_id, old_id);
    }
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(FictionalStructureTest, ARebuildToOneDivisionCopiesNoTeams)
{
    const int32_t id = make_top_league(make_shape(1, 2, 3));
    LEAGUE_STRUCTURE shape = make_shape(1, 1, 3);
    EXPECT_EQ(database->create_fictional_league_structure(shape, 0, 1, us_nation_id, league(id)), id);
    const LEAGUE* rebuilt = league(id);
    ASSERT_EQ(rebuilt->get_sub_league(0)->divisions.count, 1);
    EXPECT_STREQ(rebuilt->get_sub_league(0)->get_division(0)->name.c_str(), "");
    const std::vector<TEAM*> teams = teams_of(rebuilt);
    ASSERT_EQ(teams.size(), 3u);
    for (size_t n = 0; n < teams.size(); n++)
        EXPECT_EQ(teams[n]->name.c_str(), "Team " + std::to_string(n + 1));
}

TEST_F(FictionalStructureTest, NoFreeLeagueIdRefusesTheLeague)
{
    // Ids from 100 up to the limit all taken (the range narrowed: a league is large).
    set_fictional_league_id_limit(103);
    for (int32_t n = 0; n < 3; n++)
        ASSERT_EQ(make_top_league(make_shape(1, 1, 2)), 100 + n);
    const int32_t teams_before = database->teams.count;
    const int32_t fbl_rounds = league(100)->rules_amateur_draft_rounds;
    EXPECT_EQ(make_top_league(make_shape(1, 1, 2)), 0);
    EXPECT_EQ(database->create_fictional_league_structure(make_shape(1, 1, 2), 100, 2, 0, nullptr), 0);
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[0], "DATABASE::create_fictional_league_structure - no free league id");
    // Nothing was built or changed.
    EXPECT_EQ(database->world->leagues.count, 3);
    EXPECT_EQ(database->teams.count, teams_before);
    EXPECT_EQ(league(100)->rules_amateur_draft_rounds, fbl_rounds);
    // A freed id below the limit is taken again.
    database->remove_league(101, true);
    EXPECT_EQ(make_top_league(make_shape(1, 1, 2)), 101);
}

TEST_F(FictionalStructureTest, AnUnknownParentIsRefused)
{
    EXPECT_EQ(database->create_fictional_league_structure(make_shape(1, 1, 4), 555, 2, 0, nullptr), 0);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "DATABASE::create_fictional_league_structure - unknown parent league");
    EXPECT_EQ(database->world->leagues.count, 0);
}

TEST_F(FictionalStructureTest, InTheOpenGameTheSeasonIsTheComingOne)
{
    // Built in a running game in August: the first season it can play is next year's.
    db = new DATABASE("open.lg");
    db->world = new WORLD();
    db->world->date.set_date_and_time(15, 8, 2011, 12, 0, 0);
    const int32_t id = db->create_fictional_league_structure(make_shape(1, 1, 4), 0, 1, 0, nullptr);
    const LEAGUE* l = db->get_league(id);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->nation_id, 0); // no nation named "The United States" in this world
    EXPECT_EQ(l->start_date.get_year(), 2012);
    db->world->date.set_date_and_time(15, 2, 2011, 12, 0, 0);
    const int32_t early = db->create_fictional_league_structure(make_shape(1, 1, 4), 0, 1, 0, nullptr);
    EXPECT_EQ(db->get_league(early)->start_date.get_year(), 2011);
}
} // namespace fictional_structure_test

namespace fictional_structure_test
{
TEST_F(FictionalStructureTest, NewTeamsGetCitiesAndNicknamesAndCarriedOverTeamsKeepTheirs)
{
    NATION* nation = static_cast<NATION*>(database->world->nations.items[0]);
    for (int32_t i = 1; i <= 12; i++)
    {
        CITY* city = new CITY();
        city->city_id = i;
        city->nation_id = us_nation_id;
        city->name = ("Town" + std::to_string(i)).c_str();
        nation->add_city(city);
    }
    const std::string folder = paths.custom + "/database";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/team_nick_names.txt")
        << "Comets\nHerons\nBears\nFoxes\nOwls\nMoles\nWasps\nCrows\n";

    const int32_t id = make_top_league(make_shape(1, 2, 2));
    for (const TEAM* team : teams_of(league(id)))
    {
        EXPECT_EQ(std::string(team->name.c_str()).rfind("Town", 0), 0u) << team->name.c_str();
        EXPECT_NE(team->city_id, 0);
        EXPECT_NE(team->nickname.length(), 0);
    }
    TEAM* kept = teams_of(league(id))[0];
    kept->name = "Keepsake";
    kept->nickname = "Originals";
    EXPECT_EQ(
        database->create_fictional_league_structure(make_shape(1, 2, 3), 0, 1, us_nation_id, league(id)), id);
    const std::vector<TEAM*> teams = teams_of(league(id));
    ASSERT_EQ(teams.size(), 6u);
    EXPECT_STREQ(teams[0]->name.c_str(), "Keepsake");
    EXPECT_STREQ(teams[0]->nickname.c_str(), "Originals");
    EXPECT_EQ(teams[0]->keep_identity_mark, 0); // the passes clear the mark
    EXPECT_EQ(std::string(teams[2]->name.c_str()).rfind("Town", 0), 0u);
    EXPECT_NE(teams[2]->nickname.length(), 0);
}
} // namespace fictional_structure_test

namespace fictional_structure_test
{
TEST_F(FictionalStructureTest, ARebuiltMinorLeagueMovesTheAffiliationsToTheCopies)
{
    const int32_t fbl_id = make_top_league(make_shape(2, 2, 4));
    const int32_t aaa_id =
        database->create_fictional_league_structure(make_shape(1, 2, 8), fbl_id, 2, 0, nullptr);
    std::vector<int32_t> old_ids;
    for (const TEAM* team : teams_of(league(aaa_id)))
        old_ids.push_back(team->team_id);

    EXPECT_EQ(database->create_fictional_league_structure(make_shape(1, 2, 9), fbl_id, 2, 0, league(aaa_id)),
              aaa_id);
    const std::vector<TEAM*> teams = teams_of(league(aaa_id));
    ASSERT_EQ(teams.size(), 18u);
    for (const TEAM* team : teams)
    {
        const TEAM* club = database->get_team(team->parent_team_id);
        ASSERT_NE(club, nullptr) << team->name.c_str();
        EXPECT_EQ(std::string(team->name.c_str()), std::string(club->name.c_str()) + " AAA");
        bool listed = false;
        for (int32_t slot : club->affiliates)
            listed = listed || slot == team->team_id;
        EXPECT_TRUE(listed) << team->name.c_str();
    }
    // No club still lists a team of the old league.
    for (const TEAM* club : teams_of(league(fbl_id)))
        for (int32_t slot : club->affiliates)
            for (int32_t old_id : old_ids)
                EXPECT_NE(slot, old_id);
    EXPECT_STREQ(league(aaa_id)->name.c_str(), "FBL Triple A");
    EXPECT_EQ(league(aaa_id)->parent_league_id, fbl_id);
}
} // namespace fictional_structure_test
