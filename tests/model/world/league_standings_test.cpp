/*
 * Checks the standings of a league: games behind, position and magic number within a division, in
 * the wild card race, in a past season and in spring training. The fixture opens a fresh game in
 * the global db, tests add divisions of teams with given records, and the league methods write
 * their results back into those teams. compute_games_behind also reports each standing to a
 * replaceable history writer, and the fixture installs one that only collects the calls. The last
 * tests put the usual writer back and follow the entries into the managers' own histories.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/people/coach.h"
#include "model/database/database.h"
#include "model/world/division.h"
#include "model/people/human_manager.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace league_standings_test
{
struct TEAM_LINE
{
    const char* name;
    int16_t w, l;
};

// The standing expected for one team. A magic number of 1000 marks a team that does not lead, and
// position 0 one that is not ranked in the table at hand.
struct EXPECTED_LINE
{
    double gb;
    int16_t pos;
    int16_t magic_number;
};

// Fills a record so that its four fields agree. Games are wins plus losses, and a team without
// games gets pct 0 instead of a division by zero.
void set_record(TEAM_RECORD& record, int16_t w, int16_t l)
{
    record.w = w;
    record.l = l;
    record.g = static_cast<int16_t>(w + l);
    record.pct = record.g > 0 ? static_cast<double>(w) / record.g : 0.0;
}

struct HISTORY_WRITE
{
    int32_t person_type, person_id, team_id, year;
    double gb;
    int16_t pos;
};
// Global because the installed writer is a free function without access to the fixture. open_game
// empties it, so calls from an earlier case do not count.
std::vector<HISTORY_WRITE> g_history_writes;

// Stands in for the real history writer and keeps the arguments in the order of the calls, which
// ManagerHistoriesGetTheDivisionStanding compares.
void record_history_write(int32_t person_type, int32_t person_id, int32_t team_id, int32_t year, double gb,
                          int16_t pos)
{
    g_history_writes.push_back({person_type, person_id, team_id, year, gb, pos});
}

// The open game with a league 100 (162 games, season 2012) whose structure each test
// builds from named teams; a team's id is its slot in the database.
class LeagueStandingsTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    LEAGUE* league = nullptr;
    LEAGUE_STANDING_HISTORY_WRITER saved_writer = nullptr;

    void SetUp() override { open_game(); }
    void TearDown() override
    {
        close_game();
        database_test_paths::remove_database_test_paths();
    }
    // Table tests start each case on a fresh game.
    void open_game()
    {
        db = new DATABASE("standings.lg");
        db->world = new WORLD();
        league = new LEAGUE();
        league->league_id = 100;
        league->season_year = 2012;
        league->rules_schedule_games_per_team = 162;
        db->world->leagues.add(league);
        g_history_writes.clear();
        // Installing a writer answers the one it replaces, which close_game puts back.
        saved_writer = install_league_standing_history_writer(record_history_write);
    }
    void close_game()
    {
        install_league_standing_history_writer(saved_writer);
        delete db;
        db = saved;
    }

    SUB_LEAGUE* add_sub_league()
    {
        auto* sub = new SUB_LEAGUE();
        league->sub_leagues.add(sub);
        return sub;
    }
    // A division of new teams with the given records; answers the teams in that order.
    std::vector<TEAM*> add_division(SUB_LEAGUE* sub, const std::vector<TEAM_LINE>& lines)
    {
        auto* division = new DIVISION();
        std::vector<TEAM*> teams;
        for (const TEAM_LINE& line : lines)
        {
            TEAM* team = new TEAM(line.name);
            // The id exists only once the team is in the database, and the division refers to its
            // teams by id alone.
            db->add_team(team, false);
            set_record(team->record, line.w, line.l);
            division->add_team_id(team->team_id);
            teams.push_back(team);
        }
        sub->divisions.add(division);
        return teams;
    }
};

void expect_lines(const std::vector<TEAM*>& teams, const std::vector<EXPECTED_LINE>& expected, const char* what)
{
    // A failed ASSERT leaves only this helper and the calling test goes on, but it keeps the loop
    // from reading past the shorter list.
    ASSERT_EQ(teams.size(), expected.size());
    for (size_t i = 0; i < teams.size(); ++i)
    {
        const TEAM_RECORD& record = teams[i]->record;
        EXPECT_DOUBLE_EQ(record.gb, expected[i].gb) << what << ": " << teams[i]->name.c_str();
        EXPECT_EQ(record.pos, expected[i].pos) << what << ": " << teams[i]->name.c_str();
        EXPECT_EQ(record.magic_number, expected[i].magic_number) << what << ": " << teams[i]->name.c_str();
    }
}

// Games behind are half the sum of the leader's extra wins and fewer losses: for 90-60 against
// 85-65 that is (5 + 5) / 2 = 5. The leader's magic number is the 162 games plus 1, less its own
// wins and the losses of the next team: 163 - 90 - 65 = 8.
TEST_F(LeagueStandingsTest, DivisionStandingsTable)
{
    struct
    {
        const char* what;
        std::vector<TEAM_LINE> teams;
        std::vector<EXPECTED_LINE> expected;
    } cases[] = {
        {"equal pct, more games leads", {{"A", 20, 10}, {"B", 10, 5}}, {{0.0, 1, 138}, {2.5, 2, 1000}}},
        {"magic number", {{"Second", 85, 65}, {"Leader", 90, 60}}, {{5.0, 2, 1000}, {0.0, 1, 8}}},
        {"shared lead", {{"A", 50, 40}, {"B", 50, 40}, {"C", 45, 45}},
         {{0.0, 1, 73}, {0.0, 1, 73}, {5.0, 3, 1000}}},
        {"ties behind the lead are not shared", {{"C", 48, 42}, {"A", 50, 40}, {"B", 48, 42}},
         {{2.0, 3, 1000}, {0.0, 1, 71}, {2.0, 2, 1000}}},
        {"lower pct but fewer losses leads", {{"Fast", 7, 3}, {"Steady", 30, 20}},
         {{3.0, 2, 1000}, {0.0, 1, 130}}},
        {"a team without games has pct 0", {{"Idle", 0, 0}, {"Busy", 1, 0}}, {{0.5, 2, 1000}, {0.0, 1, 162}}},
    };
    for (auto& c : cases)
    {
        // SetUp has already opened a game, so each case closes the current one first.
        close_game();
        open_game();
        std::vector<TEAM*> teams = add_division(add_sub_league(), c.teams);
        // With the stale 0.9 taken at face value, the idle team would have the best percentage but
        // for a team at 1.0.
        for (TEAM* team : teams)
            if (team->record.g == 0)
                team->record.pct = 0.9; // stale value: must not count
        league->compute_games_behind();
        expect_lines(teams, c.expected, c.what);
    }
}

// In the off-season the clubs' records are the season just over; a club added since (an
// expansion club, 0-0) did not play it and is not ranked in it, while before any game
// (a new world) or once the new season has begun a club without games is ranked.
TEST_F(LeagueStandingsTest, AClubAddedAfterTheSeasonIsNotRankedInIt)
{
    constexpr uint8_t STATE_REGULAR_SEASON = 2, STATE_OFFSEASON = 4;
    struct
    {
        const char* what;
        uint8_t state;
        std::vector<TEAM_LINE> teams;
        std::vector<EXPECTED_LINE> expected;
    } cases[] = {
        {"added after the season",
         STATE_OFFSEASON,
         {{"Leader", 88, 71}, {"Added", 0, 0}, {"Last", 70, 89}},
         {{0.0, 1, -14}, {0.0, 0, 1000}, {18.0, 2, 1000}}}, // the race is over: 163 - 89 - 88
        {"before the first season", STATE_OFFSEASON, {{"A", 0, 0}, {"B", 0, 0}}, {{0.0, 1, 163}, {0.0, 1, 163}}},
        {"opening day", STATE_REGULAR_SEASON, {{"Won", 1, 0}, {"Idle", 0, 0}}, {{0.0, 1, 162}, {0.5, 2, 1000}}},
    };
    for (auto& c : cases)
    {
        close_game();
        open_game();
        league->league_state = c.state;
        std::vector<TEAM*> teams = add_division(add_sub_league(), c.teams);
        // A ranking left from before the club sat the season out must not stay.
        for (TEAM* team : teams)
            if (team->record.g == 0)
                team->record.gb = 8.5, team->record.pos = 4;
        league->compute_games_behind();
        expect_lines(teams, c.expected, c.what);
        for (const TEAM* team : teams)
            EXPECT_EQ(league->sits_out_shown_season(*team), c.state == STATE_OFFSEASON && team->record.g == 0 &&
                                                                 teams[0]->record.g > 0)
                << c.what << ": " << team->name.c_str();
    }
}

// The records are chosen so that mixing the divisions would show: C leads its own at 2-8, although
// each team of the other two has a better record.
TEST_F(LeagueStandingsTest, EveryDivisionIsComputedSeparately)
{
    SUB_LEAGUE* east = add_sub_league();
    std::vector<TEAM*> first = add_division(east, {{"A", 10, 0}, {"B", 5, 5}});
    std::vector<TEAM*> second = add_division(east, {{"C", 2, 8}, {"D", 1, 9}});
    std::vector<TEAM*> third = add_division(add_sub_league(), {{"E", 4, 4}, {"F", 6, 2}});
    league->compute_games_behind();
    expect_lines(first, {{0.0, 1, 148}, {5.0, 2, 1000}}, "first");
    expect_lines(second, {{0.0, 1, 152}, {1.0, 2, 1000}}, "second");
    expect_lines(third, {{2.0, 2, 1000}, {0.0, 1, 153}}, "third");
}

TEST_F(LeagueStandingsTest, SingleTeamDivisionIsLeftAlone)
{
    std::vector<TEAM*> alone = add_division(add_sub_league(), {{"Alone", 30, 10}});
    // A second division id that resolves to no team does not make a pair either.
    static_cast<DIVISION*>(static_cast<SUB_LEAGUE*>(league->sub_leagues.items[0])->divisions.items[0])
        ->add_team_id(77);
    // Made-up values that no calculation would give for a lone team. They must come through both
    // calls unchanged, as ranking needs at least two teams that exist.
    alone[0]->record.gb = 4.5;
    alone[0]->record.pos = 3;
    alone[0]->record.magic_number = 12;
    league->playoffs.num_wild_cards = 1;
    league->compute_games_behind();
    // A wild card place is set above, so this call does not stop for want of one, and the lone
    // team is still left as it is.
    league->update_standings();
    expect_lines(alone, {{4.5, 3, 12}}, "alone");
    EXPECT_TRUE(g_history_writes.empty());
}

TEST_F(LeagueStandingsTest, NoWildCardsMeansUpdateChangesNothing)
{
    std::vector<TEAM*> teams = add_division(add_sub_league(), {{"A", 20, 10}, {"B", 10, 20}});
    for (TEAM* team : teams)
    {
        team->record.gb = 9.0;
        team->record.pos = 9;
        team->record.magic_number = 9;
    }
    // Without a wild card there is no race to rank, and the 9s show that update_standings does not
    // fall back to the division tables.
    league->playoffs.num_wild_cards = 0;
    league->update_standings();
    expect_lines(teams, {{9.0, 9, 9}, {9.0, 9, 9}}, "untouched");
}

// update_standings reuses the fields of the division table for the race. An outright division
// leader gets position 0 and 0 games behind but keeps the magic number against its own division;
// the others are ranked together across the sub-league.
TEST_F(LeagueStandingsTest, WildCardRaceLeavesOutrightLeadersOut)
{
    SUB_LEAGUE* sub = add_sub_league();
    std::vector<TEAM*> first = add_division(sub, {{"B", 55, 45}, {"A", 60, 40}, {"C", 50, 50}});
    std::vector<TEAM*> second = add_division(sub, {{"D", 58, 42}, {"E", 57, 43}});
    // The other sub-league's race is its own.
    SUB_LEAGUE* other = add_sub_league();
    std::vector<TEAM*> third = add_division(other, {{"F", 70, 30}, {"G", 40, 60}});
    std::vector<TEAM*> fourth = add_division(other, {{"H", 50, 50}, {"I", 45, 55}});
    league->playoffs.num_wild_cards = 1;
    league->update_standings();
    // Race E .570, B .550, C .500: E leads it, B 2 and C 7 games behind.
    expect_lines(first, {{2.0, 2, 1000}, {0.0, 0, 163 - 45 - 60}, {7.0, 3, 1000}}, "first");
    expect_lines(second, {{0.0, 0, 163 - 43 - 58}, {0.0, 1, 163 - 45 - 57}}, "second");
    // Race I .450, G .400.
    expect_lines(third, {{0.0, 0, 163 - 60 - 70}, {5.0, 2, 1000}}, "third");
    expect_lines(fourth, {{0.0, 0, 163 - 55 - 50}, {0.0, 1, 163 - 60 - 45}}, "fourth");

    // The division view comes back with compute_games_behind.
    league->compute_games_behind();
    expect_lines(first, {{5.0, 2, 1000}, {0.0, 1, 163 - 45 - 60}, {10.0, 3, 1000}}, "first again");
}

// A division lead held by two teams gives neither an outright winner, so both take part in the
// race and share its first place. E follows as third, 1 game behind, and C as fourth with 10.
TEST_F(LeagueStandingsTest, SharedDivisionLeadersBothEnterTheRace)
{
    SUB_LEAGUE* sub = add_sub_league();
    std::vector<TEAM*> first = add_division(sub, {{"A", 60, 40}, {"B", 60, 40}, {"C", 50, 50}});
    std::vector<TEAM*> second = add_division(sub, {{"D", 70, 30}, {"E", 59, 41}});
    league->playoffs.num_wild_cards = 1;
    league->update_standings();
    // Race A and B .600 (tie broken by name, B first), E .590, C .500.
    expect_lines(first, {{0.0, 1, 163 - 40 - 60}, {0.0, 1, 163 - 40 - 60}, {10.0, 4, 1000}}, "first");
    // D leads alone and stays out of the race; its magic number uses the 41 losses of E, 163 - 41
    // - 70 = 52.
    expect_lines(second, {{0.0, 0, 163 - 41 - 70}, {1.0, 3, 1000}}, "second");
}

// Person type 1 is the coach in the team's manager field and 2 the human manager. A human club
// with an id is written for the human first, and for the coach as well only if it has no parent
// team. An id of 0 makes the club count as computer-run, and an id that finds nobody writes
// nothing for that person.
TEST_F(LeagueStandingsTest, ManagerHistoriesGetTheDivisionStanding)
{
    struct
    {
        const char* what;
        uint8_t human_team;
        int32_t human_id;
        int32_t parent_team_id;
        int32_t manager;
        std::vector<int32_t> written_types; // person types in writing order
    } cases[] = {
        {"computer club", 0, 0, 0, 2, {1}},
        {"human top club", 1, 1, 0, 2, {2, 1}},
        {"human affiliate", 1, 1, 5, 2, {2}},
        {"human id of nobody", 1, 9, 5, 2, {}},
        {"flag without id", 1, 0, 5, 2, {1}},
        {"no such coach", 0, 0, 0, 7, {}},
        {"no manager", 0, 0, 0, 0, {}},
    };
    for (const auto& c : cases)
    {
        close_game();
        open_game();
        db->add_human_manager(new HUMAN_MANAGER());
        // Two coaches are added so that manager 2 can be found, while 7 has no coach behind it.
        db->add_coach(new COACH());
        db->add_coach(new COACH());
        std::vector<TEAM*> teams = add_division(add_sub_league(), {{"Leader", 10, 5}, {"Other", 5, 10}});
        TEAM* other = teams[1];
        other->human_team = c.human_team;
        other->human_id = c.human_id;
        other->parent_team_id = c.parent_team_id;
        other->manager = c.manager;
        league->compute_games_behind();
        std::vector<int32_t> types;
        for (const HISTORY_WRITE& write : g_history_writes)
        {
            // The leader's standing may be reported too, but only the second team has the setup
            // under test.
            if (write.team_id != other->team_id)
                continue;
            types.push_back(write.person_type);
            EXPECT_EQ(write.year, 2012) << c.what;
            // The standing handed over is the division one: 5-10 behind 10-5 is (5 + 5) / 2 = 5
            // games.
            EXPECT_DOUBLE_EQ(write.gb, 5.0) << c.what;
            EXPECT_EQ(write.pos, 2) << c.what;
            EXPECT_EQ(write.person_id, write.person_type == 2 ? c.human_id : c.manager) << c.what;
        }
        EXPECT_EQ(types, c.written_types) << c.what;
    }
}

// A past season is ranked by the history entry itself. It uses its own list of divisions and takes
// each club's record from the team history of the same year, not from the current record.
TEST_F(LeagueStandingsTest, PastSeasonStandingsUseThatYearsEntries)
{
    auto* entry = new LEAGUE_HISTORY(0);
    entry->year = 2010;
    auto* sub = new SUB_LEAGUE();
    auto* division = new DIVISION();
    sub->divisions.add(division);
    entry->sub_leagues.add(sub);
    league->history.add(entry);

    struct
    {
        const char* name;
        int16_t w, l; // of 2010
        bool has_2010;
        double gb;
        int16_t pos;
    } cases[] = {
        {"Alpha", 80, 82, true, 15.0, 3},
        {"Beta", 95, 67, true, 0.0, 1},
        {"Gamma", 90, 72, true, 5.0, 2},
        {"Delta", 99, 63, false, -1.0, -1}, // no entry for 2010: not ranked
    };
    std::vector<TEAM_HISTORY*> seasons;
    for (const auto& c : cases)
    {
        TEAM* team = new TEAM(c.name);
        db->add_team(team, false);
        division->add_team_id(team->team_id);
        // This entry comes first in the list and has a better record than any 2010 one, so a
        // lookup that ignored the year would pick it.
        auto* other_year = new TEAM_HISTORY();
        other_year->year = 2009;
        set_record(other_year->record, 100, 62);
        // No ranked team can have -1, so the value shows whether an entry was written to.
        other_year->record.gb = -1.0;
        other_year->record.pos = -1;
        team->team_histories.add(other_year);
        auto* season = new TEAM_HISTORY();
        season->year = c.has_2010 ? 2010 : 2008;
        set_record(season->record, c.w, c.l);
        season->record.gb = -1.0;
        season->record.pos = -1;
        team->team_histories.add(season);
        seasons.push_back(season);
    }
    division->add_team_id(55); // resolves to no team
    entry->compute_games_behind();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_DOUBLE_EQ(seasons[i]->record.gb, cases[i].gb) << cases[i].name;
        EXPECT_EQ(seasons[i]->record.pos, cases[i].pos) << cases[i].name;
    }
    // Ranking an old season again must not report anything to the managers' histories.
    EXPECT_TRUE(g_history_writes.empty());
}
// Spring training standings: spring games only, written to the scratch fields.
TEST_F(LeagueStandingsTest, SpringStandingsCountOnlySpringGames)
{
    // Regular-season records and standings that the spring table must not touch.
    std::vector<TEAM*> teams = add_division(add_sub_league(), {{"X", 50, 40}, {"Y", 40, 50}, {"Z", 45, 45}});
    for (TEAM* team : teams)
    {
        // add_division does not set the league id, so tests that depend on it do so themselves.
        team->league_id = league->league_id;
        team->record.gb = 3.5;
        team->record.pos = 2;
    }
    static_cast<DIVISION*>(static_cast<SUB_LEAGUE*>(league->sub_leagues.items[0])->divisions.items[0])
        ->add_team_id(77); // resolves to no team
    const int32_t x = teams[0]->team_id, y = teams[1]->team_id, z = teams[2]->team_id;
    // Adds a finished 5-2 home win, with runs1 belonging to the home side. Type 2 is a spring game
    // and type 0 a regular one.
    auto add_game = [&](int32_t winner, int32_t loser, int16_t game_type) {
        auto* game = new SCHEDULED_GAME();
        game->league_id = league->league_id;
        game->home_team = winner;
        game->away_team = loser;
        game->runs1 = 5;
        game->runs0 = 2;
        game->played = 1;
        game->game_type = game_type;
        db->world->scheduled_games.add(game);
    };
    // Spring: X 4-1 (.800), Y 1-0 (1.000), Z 1-3 (.250). X has the lower percentage
    // but the better win-loss difference, so it ends on top at 0 games behind.
    for (int i = 0; i < 3; ++i)
        add_game(x, z, 2);
    // Opponent 0 is no team of the division, so this game changes the record of X alone.
    add_game(x, 0, 2);
    add_game(y, x, 2);
    add_game(z, 0, 2);
    // Regular-season games in plenty that must not count.
    for (int i = 0; i < 5; ++i)
        add_game(z, y, 0);
    league->compute_spring_standings();
    EXPECT_DOUBLE_EQ(teams[0]->sort_value, 0.8);
    EXPECT_DOUBLE_EQ(teams[1]->sort_value, 1.0);
    EXPECT_DOUBLE_EQ(teams[2]->sort_value, 0.25);
    EXPECT_DOUBLE_EQ(teams[0]->sort_value2, 0.0);
    // X is 3 games over even, Y 1 over and Z 2 under, so Y is (3 - 1) / 2 = 1 game behind and Z (3
    // + 2) / 2 = 2.5.
    EXPECT_DOUBLE_EQ(teams[1]->sort_value2, 1.0);
    EXPECT_DOUBLE_EQ(teams[2]->sort_value2, 2.5);
    for (TEAM* team : teams)
    {
        EXPECT_DOUBLE_EQ(team->record.gb, 3.5) << team->name.c_str();
        EXPECT_EQ(team->record.pos, 2) << team->name.c_str();
        // Each team started with 90 decisions, and spring results added to the regular record
        // would raise the sum.
        EXPECT_EQ(team->record.w + team->record.l, 90) << team->name.c_str();
    }
    EXPECT_TRUE(g_history_writes.empty());
}

// A lone team has no one to be compared with, so sort_value2 stays at 4.0. The percentage needs no
// second team and is computed afresh, which replaces the old 0.7.
TEST_F(LeagueStandingsTest, SpringStandingsOfALoneTeamKeepItsGamesBehind)
{
    std::vector<TEAM*> alone = add_division(add_sub_league(), {{"Alone", 0, 0}});
    alone[0]->league_id = league->league_id;
    alone[0]->sort_value2 = 4.0;
    alone[0]->sort_value = 0.7;
    league->compute_spring_standings();
    EXPECT_DOUBLE_EQ(alone[0]->sort_value2, 4.0);
    EXPECT_DOUBLE_EQ(alone[0]->sort_value, 0.0); // no spring games: pct 0
}
// Without an installed writer the standings go into the managers' own histories.
TEST_F(LeagueStandingsTest, DefaultWriterFillsTheManagersHistories)
{
    // Puts back the writer that was active before the fixture's own. TearDown installs the same
    // one again, which changes nothing.
    install_league_standing_history_writer(saved_writer);
    auto* human = new HUMAN_MANAGER();
    db->add_human_manager(human);
    auto* coach = new COACH();
    db->add_coach(coach);
    std::vector<TEAM*> teams = add_division(add_sub_league(), {{"Leader", 10, 5}, {"Other", 5, 10}});
    for (TEAM* team : teams)
        team->league_id = league->league_id;
    TEAM* other = teams[1];
    other->human_team = 1;
    // Human and coach ids are taken from the objects after they were added to the database, since
    // the standings look both people up by id.
    other->human_id = human->id;
    other->manager = coach->id;
    league->compute_games_behind();
    ASSERT_EQ(human->history.count, 1);
    ASSERT_EQ(coach->history.count, 1);
    // The club has both a human manager and a coach, and each gets an entry of its own with the
    // same standing.
    for (PTRARRAY* history : {&human->history, &coach->history})
    {
        const auto* season = static_cast<const TEAM_HISTORY*>(history->items[0]);
        EXPECT_EQ(season->team_id, other->team_id);
        EXPECT_EQ(season->year, 2012);
        EXPECT_EQ(season->league_id, 100);
        EXPECT_DOUBLE_EQ(season->record.gb, 5.0);
        EXPECT_EQ(season->record.pos, 2);
    }
    // Recomputing the next day updates the same entries.
    set_record(other->record, 7, 10);
    league->compute_games_behind();
    EXPECT_EQ(human->history.count, 1);
    EXPECT_EQ(coach->history.count, 1);
    EXPECT_DOUBLE_EQ(static_cast<const TEAM_HISTORY*>(coach->history.items[0])->record.gb, 4.0);
    // A second calculation in the same year must not count as another season either.
    EXPECT_EQ(human->seasons_managed, 1);
    EXPECT_EQ(coach->experience, 1);
}

// An entry belongs to one club and one year, while the season count goes up only for a year not
// seen before. The cases build on each other, so their order matters.
TEST_F(LeagueStandingsTest, FindOrAddHistoryCountsEachYearOnce)
{
    std::vector<TEAM*> teams = add_division(add_sub_league(), {{"A", 0, 0}, {"B", 0, 0}});
    for (TEAM* team : teams)
        team->league_id = league->league_id;
    const int32_t a = teams[0]->team_id, b = teams[1]->team_id;
    auto* human = new HUMAN_MANAGER();
    db->add_human_manager(human);
    auto* coach = new COACH();
    db->add_coach(coach);
    struct
    {
        const char* what;
        int32_t team_id, year;
        bool create;
        bool found;
        int32_t entries;  // afterwards
        int32_t seasons;  // seasons managed / years of experience afterwards
    } cases[] = {
        {"look only", a, 2010, false, false, 0, 0},
        {"first season", a, 2010, true, true, 1, 1},
        {"same season again", a, 2010, true, true, 1, 1},
        {"another club that year", b, 2010, true, true, 2, 1},
        {"next year", b, 2011, true, true, 3, 2},
        {"look up an old one", a, 2010, false, true, 3, 2},
    };
    for (const auto& c : cases)
    {
        TEAM_HISTORY* of_human = human->find_or_add_history(c.team_id, c.year, c.create);
        TEAM_HISTORY* of_coach = coach->find_or_add_history(c.team_id, c.year, c.create);
        EXPECT_EQ(of_human != nullptr, c.found) << c.what;
        EXPECT_EQ(of_coach != nullptr, c.found) << c.what;
        // The first case rightly finds nothing, so the fields are read only when there is an
        // entry.
        if (of_human != nullptr)
        {
            EXPECT_EQ(of_human->team_id, c.team_id) << c.what;
            EXPECT_EQ(of_human->year, c.year) << c.what;
        }
        EXPECT_EQ(human->history.count, c.entries) << c.what;
        EXPECT_EQ(coach->history.count, c.entries) << c.what;
        EXPECT_EQ(human->seasons_managed, c.seasons) << c.what;
        EXPECT_EQ(coach->experience, c.seasons) << c.what;
    }
    // A club that does not exist: the human manager gets no entry; the coach's
    // entry keeps the id without league links.
    EXPECT_EQ(human->find_or_add_history(55, 2012, true), nullptr);
    TEAM_HISTORY* unknown = coach->find_or_add_history(55, 2012, true);
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->league_id, 0);
}
} // namespace league_standings_test
