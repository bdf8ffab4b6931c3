/*
 * These tests exercise the structure, history, playoff and trade queries of LEAGUE on small
 * hand-built leagues. Most run on the LeagueStructureTest fixture, which swaps the global db for a
 * fresh database, adds six teams and one league, and puts the saved database back afterwards,
 * since the methods turn team ids into records through that global. The others need only a league
 * on the stack, shaped by the helper functions. Most checks are tables of inputs and expected
 * results that spell out the boundaries, with the failing row printed after each expectation.
 */
#include <gtest/gtest.h>

#include "model/people/coach.h"
#include "model/database/database.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace league_structure_test
{
// Takes plain ints so that the calls stay readable and narrows them here to the field widths of
// the date. Minutes and seconds are 0, so the hour is the finest step a test can set.
CALENDAR_DATE make_date(int day, int month, int year, int hour = 0)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year),
                           static_cast<int8_t>(hour), 0, 0);
    return date;
}

// Divisions given as lists of team ids, grouped by sub-league.
void add_sub_league(LEAGUE& league, const char* name, std::initializer_list<std::initializer_list<int32_t>> divisions)
{
    auto* sub = new SUB_LEAGUE();
    // The count is read before the sub-league is added, so the id equals its position in the list:
    // East gets 0 and West gets 1. Reading it after the add would shift each id by one.
    sub->sub_league_id = league.sub_leagues.count;
    sub->name = name;
    for (const auto& ids : divisions)
    {
        auto* division = new DIVISION();
        for (int32_t id : ids)
            division->add_team_id(id);
        sub->divisions.add(division);
    }
    league.sub_leagues.add(sub);
}

// Builds only the shape, with no team in any division and no id set on the sub-leagues. That is
// enough for the playoff format, which the tests below derive from the numbers of sub-leagues and
// divisions.
void add_empty_structure(LEAGUE& league, int subs, int divisions)
{
    for (int s = 0; s < subs; ++s)
    {
        auto* sub = new SUB_LEAGUE();
        for (int d = 0; d < divisions; ++d)
            sub->divisions.add(new DIVISION());
        league.sub_leagues.add(sub);
    }
}

// The list holds untyped pointers, so each cell must really be a TEAM and not null. Comparing ids
// rather than pointers lets an expectation check content and order at once.
std::vector<int32_t> ids_of(const PTRARRAY& list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count; ++i)
        ids.push_back(static_cast<TEAM*>(list.items[i])->team_id);
    return ids;
}

// The open game with six teams (ids 1..6) and a league 100 of two sub-leagues: East
// {1, 2} {3}, West {4, 99} {5, 6}; id 99 resolves to no team.
class LeagueStructureTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Taken while the fixture is constructed, thus before SetUp replaces db. Saving it any later
    // would keep the test database and lose the previous one.
    DATABASE* saved = db;
    LEAGUE* league = nullptr;
    void SetUp() override
    {
        db = new DATABASE("structure.lg");
        db->world = new WORLD();
        // The constructor gets only a name. The tests rely on add_team handing out the ids 1 to 6
        // in the order of adding.
        for (int i = 1; i <= 6; ++i)
            db->add_team(new TEAM(("Team " + std::to_string(i)).c_str()), false);
        league = new LEAGUE();
        league->league_id = 100;
        league->season_year = 2012;
        add_sub_league(*league, "East", {{1, 2}, {3}});
        add_sub_league(*league, "West", {{4, 99}, {5, 6}});
        // The league now belongs to the world in the database, which is why TearDown deletes db
        // and not the league. The member pointer stays usable for the length of a test.
        db->world->leagues.add(league);
    }
    void TearDown() override
    {
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    // All games fall on the same day, so only league, teams, type and played state set them apart.
    // The returned pointer is for inspection and the test must not delete it.
    SCHEDULED_GAME* add_game(int32_t league_id, int32_t away, int32_t home, int16_t type, uint8_t played)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = league_id;
        game->away_team = away;
        game->home_team = home;
        game->day = 1;
        game->month = 10;
        game->year = 2012;
        game->game_type = type;
        game->played = played;
        db->world->add_scheduled_game(game);
        return game;
    }
};

TEST_F(LeagueStructureTest, TeamListsFollowStructureOrderAndSkipUnknownIds)
{
    PTRARRAY list;
    list.add(db->teams.items[0]); // every list is emptied first
    league->get_teams(&list);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    league->get_sub_league_teams(&list, -1);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // West holds the ids 4, 99, 5 and 6. Since 99 finds no team, the list closes up to three
    // entries instead of keeping a null cell.
    league->get_sub_league_teams(&list, 1);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{4, 5, 6}));
    league->get_sub_league_team_list(&list, 0);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{1, 2, 3}));
    // Here -1 is an index out of range and gives an empty list, while get_sub_league_teams reads
    // the same -1 as the whole league. The two methods can't be exchanged without checking the
    // argument.
    league->get_sub_league_team_list(&list, -1);
    EXPECT_EQ(list.count, 0);
    league->get_division_teams(&list, 1, 1);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{5, 6}));
    league->get_division_team_list(&list, 1, 0);
    EXPECT_EQ(ids_of(list), (std::vector<int32_t>{4}));
    // One row for each way out of the structure: the sub-league below and past the two that exist,
    // then the division past and below those of East.
    struct
    {
        int32_t sub, division;
    } out_of_range[] = {{-1, 0}, {2, 0}, {0, 2}, {0, -1}};
    for (const auto& c : out_of_range)
    {
        league->get_division_teams(&list, c.sub, c.division);
        EXPECT_EQ(list.count, 0) << c.sub << " " << c.division;
    }
    // The game under creation resolves nothing here.
    league->fill_team_list(&list);
    EXPECT_EQ(list.count, 0);
}

TEST_F(LeagueStructureTest, CountsAndPlacesOfTeams)
{
    // Counting goes by the ids in the divisions and not by teams found, so 99 is included: 2 + 1 +
    // 2 + 2 = 7 for -1, and 4 for West although its team list has three entries. A sub-league past
    // the end counts 0.
    struct
    {
        int32_t sub;
        int32_t count;
    } counts[] = {{-1, 7}, {0, 3}, {1, 4}, {2, 0}};
    for (const auto& c : counts)
        EXPECT_EQ(league->count_teams(c.sub), c.count) << c.sub;

    // The result is a division index inside the given sub-league. Team 6 asked for in East, and
    // team 3 asked for in sub-league 5 or -1, also give 0, so a 0 does not prove that the team
    // plays in the first division.
    struct
    {
        int32_t team, sub, division;
    } places[] = {{1, 0, 0}, {3, 0, 1}, {6, 1, 1}, {99, 1, 0}, {6, 0, 0}, {3, 5, 0}, {3, -1, 0}};
    for (const auto& c : places)
        EXPECT_EQ(league->get_division_of_team(c.team, c.sub), c.division) << c.team << " in " << c.sub;
}

TEST_F(LeagueStructureTest, DivisionNamesFallBackToSubLeague)
{
    // The division index is the first argument of get_division_name and the sub-league the second,
    // the reverse of get_division_teams. Thus (1, 0) is the unnamed second division of East and
    // takes the name "East", and an index out of range on either side gives an empty name.
    static_cast<SUB_LEAGUE*>(league->sub_leagues.items[0])->get_division(0)->name = "Atlantic";
    EXPECT_STREQ(league->get_division_name(0, 0).c_str(), "Atlantic");
    EXPECT_STREQ(league->get_division_name(1, 0).c_str(), "East");
    EXPECT_STREQ(league->get_division_name(1, 1).c_str(), "West");
    EXPECT_STREQ(league->get_division_name(2, 0).c_str(), "");
    EXPECT_STREQ(league->get_division_name(0, 3).c_str(), "");
}

TEST_F(LeagueStructureTest, DesignatedHitterBySubLeagueId)
{
    auto* west = static_cast<SUB_LEAGUE*>(league->sub_leagues.items[1]);
    west->designated_hitter = true;
    // Moves the id away from the list position. West still sits at index 1, so a lookup by index
    // would answer true for 1, while the lookup by id finds it under 7 alone.
    west->sub_league_id = 7;
    EXPECT_TRUE(league->sub_league_uses_dh(7));
    EXPECT_FALSE(league->sub_league_uses_dh(1));
    EXPECT_FALSE(league->sub_league_uses_dh(0));
}

TEST_F(LeagueStructureTest, ChildAndFeederLeagues)
{
    auto* minor = new LEAGUE();
    minor->league_id = 101;
    // The parent id alone makes the new league a child of league 100. The steps below change one
    // field at a time, so each answer can be traced to that field.
    minor->parent_league_id = 100;
    db->world->leagues.add(minor);
    EXPECT_TRUE(league->has_child_leagues());
    EXPECT_FALSE(minor->has_child_leagues());
    minor->feeder_league_id = 100; // a feeder is not a child
    EXPECT_FALSE(league->has_child_leagues());
    EXPECT_TRUE(league->is_feeder_league(db));
    EXPECT_FALSE(minor->is_feeder_league(db));
    minor->deleted = true;
    EXPECT_FALSE(league->is_feeder_league(db)) << "a deleted feeder feeds nobody";
    minor->deleted = false;
    // With the feeder link gone the league would be a child again by its parent id, so the false
    // below comes from the deleted flag alone.
    minor->feeder_league_id = 0;
    minor->deleted = true;
    EXPECT_FALSE(league->has_child_leagues());
    EXPECT_FALSE(league->has_child_leagues_during_creation());
    // Without a database there are no leagues to search, and the answer is false instead of a
    // crash.
    EXPECT_FALSE(league->is_feeder_league(nullptr));
}

TEST_F(LeagueStructureTest, SeasonYearsAndChampions)
{
    // With no history yet, the current season counts as the first one. Once entries are added, the
    // year 2009 takes over, while get_season_year stays at 2012.
    EXPECT_EQ(league->get_first_season_year(), 2012);
    for (int32_t year : {2009, 2010, 2011})
    {
        auto* entry = new LEAGUE_HISTORY(0);
        entry->year = year;
        entry->playoffs.winner = year - 2008; // 1, 2, 3
        league->history.add(entry);
    }
    EXPECT_EQ(league->get_first_season_year(), 2009);
    EXPECT_EQ(league->get_season_year(), 2012);
    EXPECT_EQ(league->get_champion_of_year(2010), 2);
    // A year without a history entry gives 0, which is no team's id here.
    EXPECT_EQ(league->get_champion_of_year(2005), 0);
}

TEST_F(LeagueStructureTest, SubLeagueChampionComesFromTheFinal)
{
    auto* entry = new LEAGUE_HISTORY(0);
    entry->year = 2011;
    // Rounds are numbered from 0, so with two rounds the final is the fixture of round 1. It is
    // added between the two fixtures of round 0 to show that its place in the list does not
    // matter.
    entry->playoffs.max_round = 2;
    entry->playoffs.winner = 5;
    league->history.add(entry);
    auto add_fixture = [&](uint32_t a, uint32_t b, uint8_t round) {
        auto* fixture = new PLAYOFF_FIXTURE();
        fixture->team_id0 = a;
        fixture->team_id1 = b;
        fixture->round = round;
        entry->playoff_fixtures.add(fixture);
    };
    add_fixture(1, 2, 0);
    add_fixture(5, 1, 1); // the final: 5 of sub-league 1 against 1 of sub-league 0
    add_fixture(4, 6, 0);
    for (int32_t id = 1; id <= 6; ++id)
        db->get_team(id)->sub_league_id = id <= 3 ? 0 : 1;
    // In 2011 team 1 still played in sub-league 1 and had moved since.
    auto* old_season = new TEAM_HISTORY();
    // The history record of the asked year takes precedence over the team's current sub-league.
    // Team 1 now belongs to sub-league 0 but counts for sub-league 1 in 2011, whereas team 5 has
    // no record and is judged by its current one.
    old_season->year = 2011;
    old_season->sub_league_id = 1;
    db->get_team(1)->team_histories.add(old_season);

    EXPECT_EQ(league->get_sub_league_champion_of_year(2011, 1), 5);
    // Neither finalist belonged to sub-league 0 in 2011, so there is no champion to name. After
    // the record is changed to 0, the same question finds the losing finalist, team 1.
    EXPECT_EQ(league->get_sub_league_champion_of_year(2011, 0), 0);
    static_cast<TEAM_HISTORY*>(db->get_team(1)->team_histories.items[0])->sub_league_id = 0;
    EXPECT_EQ(league->get_sub_league_champion_of_year(2011, 0), 1);
    EXPECT_EQ(league->get_sub_league_champion_of_year(2010, 1), 0);

    // One sub-league: the league's champion.
    LEAGUE single;
    add_sub_league(single, "Only", {{1}});
    auto* single_entry = new LEAGUE_HISTORY(0);
    single_entry->year = 2011;
    single_entry->playoffs.winner = 3;
    single.history.add(single_entry);
    // With a single sub-league the index is not looked at: even 9 gives the winner of the whole
    // league, without any fixture or final in the entry.
    EXPECT_EQ(single.get_sub_league_champion_of_year(2011, 9), 3);
}

TEST(LeagueStructure, PlayoffBracketArithmetic)
{
    // Halvings count how often n can be halved in whole numbers before it reaches 1: 6 goes to 3
    // and then 1, which makes 2. The gap is the largest power of two that divides n, so 6 gives 2,
    // 7 gives 1 and 8 gives 8. For n = 0 the gap is held at 1.
    struct
    {
        int32_t n, halvings, gap;
    } cases[] = {{0, 0, 1}, {1, 0, 1}, {2, 1, 2}, {3, 1, 1}, {4, 2, 4}, {6, 2, 2}, {7, 2, 1}, {8, 3, 8}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(count_playoff_halvings(c.n), c.halvings) << c.n;
        EXPECT_EQ(get_playoff_bracket_gap(c.n), c.gap) << c.n;
    }
}

TEST(LeagueStructure, PlayoffFormatFromStructure)
{
    // In mode 1 wild cards fill the field of a sub-league up to the next larger power of two:
    // three divisions take 1 and four take 4. The rounds are the halvings of that field, plus one
    // when two sub-leagues meet. For 2x4 in mode 1 that is 8 teams, three halvings and a last
    // round, thus 4.
    struct
    {
        int subs, divisions;
        bool split;
        uint16_t mode;
        bool split_after;
        uint16_t mode_after, wild_cards, max_round;
    } cases[] = {
        {2, 3, false, 0, false, 1, 1, 3},
        {1, 1, false, 0, false, 1, 1, 1},
        {2, 2, true, 0, true, 0, 0, 3},   // split season: S + 1 rounds
        {1, 2, true, 1, true, 0, 0, 2},
        {2, 3, true, 0, false, 1, 1, 3},  // three divisions force the split off
        {2, 4, false, 1, false, 1, 4, 4},
        {2, 4, false, 0, false, 0, 0, 3},
        {2, 2, false, 0, false, 0, 0, 2},
        {1, 2, false, 5, false, 5, 0, 1}, // unknown mode: division winners only
        {0, 0, false, 0, false, 0, 0, 0}, // no sub-league: no playoffs to seed
        {0, 0, true, 1, true, 1, 0, 0},
    };
    for (const auto& c : cases)
    {
        LEAGUE league;
        add_empty_structure(league, c.subs, c.divisions);
        league.playoffs.split_season = c.split;
        league.playoffs.play_off_mode = c.mode;
        // No row expects a 9, so a value that the method fails to write shows up as a mismatch.
        league.playoffs.num_wild_cards = 9;
        league.playoffs.max_round = 9;
        league.get_playoff_rounds();
        EXPECT_EQ(league.playoffs.split_season, c.split_after) << c.subs << "x" << c.divisions;
        EXPECT_EQ(league.playoffs.play_off_mode, c.mode_after) << c.subs << "x" << c.divisions;
        EXPECT_EQ(league.playoffs.num_wild_cards, c.wild_cards) << c.subs << "x" << c.divisions;
        EXPECT_EQ(league.playoffs.max_round, c.max_round) << c.subs << "x" << c.divisions;
    }
}

TEST(LeagueStructure, ResetPlayoffsClearsCustomTables)
{
    LEAGUE league;
    add_empty_structure(league, 2, 3);
    league.playoffs.custom_playoffs = true;
    // The first index is the sub-league. The cells lie far apart in the table, so a count that
    // stops early would miss one. As with the team lists, -1 adds up both sub-leagues, and an
    // index past them gives 0.
    league.playoffs.custom_playoff_slots[0][0][0] = 1;
    league.playoffs.custom_playoff_slots[0][50][49] = 3;
    league.playoffs.custom_playoff_slots[1][7][2] = 2;
    EXPECT_EQ(league.count_custom_playoff_slots(0), 2);
    EXPECT_EQ(league.count_custom_playoff_slots(1), 1);
    EXPECT_EQ(league.count_custom_playoff_slots(-1), 3);
    EXPECT_EQ(league.count_custom_playoff_slots(2), 0);
    // The cells under middle index 0 must be cleared in both their value and byte2. The cell under
    // index 1 has to keep its 6 through the reset.
    league.playoffs.custom_playoff_series[511][0][1].value = 4;
    league.playoffs.custom_playoff_series[3][0][0].byte2 = 1;
    league.playoffs.custom_playoff_series[3][1][0].value = 6; // not a team reference

    league.reset_playoffs();
    EXPECT_EQ(league.count_custom_playoff_slots(-1), 0);
    EXPECT_FALSE(league.playoffs.custom_playoffs);
    EXPECT_EQ(league.playoffs.custom_playoff_series[511][0][1].value, 0);
    EXPECT_EQ(league.playoffs.custom_playoff_series[3][0][0].byte2, 0);
    EXPECT_EQ(league.playoffs.custom_playoff_series[3][1][0].value, 6);
    EXPECT_EQ(league.playoffs.max_round, 3); // the format was recomputed
    EXPECT_EQ(league.playoffs.num_wild_cards, 1);
}

TEST_F(LeagueStructureTest, SeriesIsDecidedPastHalfAndDropsItsUnplayedGames)
{
    // A side wins once it has more than half of best_of in whole numbers: 3 of 5 (3 > 2) or 4 of 7
    // (4 > 3). A best_of of 0 with no wins stays open because 0 is not more than 0. The winner is
    // stored as a team id and remains 0 while the series is open.
    struct
    {
        uint8_t best_of, result0, result1;
        bool decided;
        uint32_t winner;
    } cases[] = {
        {5, 3, 1, true, 1}, {5, 2, 2, false, 0}, {7, 3, 3, false, 0}, {7, 4, 3, true, 1},
        {7, 2, 4, true, 2}, {1, 0, 1, true, 2}, {0, 0, 0, false, 0},
    };
    for (const auto& c : cases)
    {
        PLAYOFF_FIXTURE fixture;
        fixture.team_id0 = 1;
        fixture.team_id1 = 2;
        fixture.best_of = c.best_of;
        fixture.result0 = c.result0;
        fixture.result1 = c.result1;
        EXPECT_EQ(league->check_series_decided(&fixture), c.decided) << int(c.best_of) << " " << int(c.result0);
        EXPECT_EQ(fixture.finished, c.decided);
        EXPECT_EQ(fixture.winner, c.winner);
    }
    EXPECT_FALSE(league->check_series_decided(nullptr));

    // The first game has home and away swapped against the fixture and must still be matched. Each
    // of the other four differs from a removable game in one respect: already played, another
    // type, another opponent or another league.
    SCHEDULED_GAME* unplayed = add_game(100, 2, 1, 3, 0);
    SCHEDULED_GAME* played = add_game(100, 1, 2, 3, 1);
    SCHEDULED_GAME* regular = add_game(100, 1, 2, 0, 0);
    SCHEDULED_GAME* other_pair = add_game(100, 1, 3, 3, 0);
    SCHEDULED_GAME* other_league = add_game(200, 1, 2, 3, 0);
    PLAYOFF_FIXTURE fixture;
    fixture.team_id0 = 1;
    fixture.team_id1 = 2;
    fixture.best_of = 7;
    fixture.result1 = 4;
    // Team 2 has 4 wins of 7. Deciding the series only marks its leftover games as deleted, so the
    // pointers can still be read below.
    ASSERT_TRUE(league->check_series_decided(&fixture));
    EXPECT_TRUE(unplayed->deleted);
    EXPECT_FALSE(played->deleted);
    EXPECT_FALSE(regular->deleted);
    EXPECT_FALSE(other_pair->deleted);
    EXPECT_FALSE(other_league->deleted);
}

TEST_F(LeagueStructureTest, TeamRelationIsFoundInEitherOrder)
{
    auto* first = new PLAYOFF_FIXTURE();
    first->team_id0 = 4;
    first->team_id1 = 5;
    auto* second = new PLAYOFF_FIXTURE();
    second->team_id0 = 1;
    second->team_id1 = 2;
    league->playoff_fixtures.add(first);
    league->playoff_fixtures.add(second);
    EXPECT_EQ(league->find_team_relation(2, 1), second);
    EXPECT_EQ(league->find_team_relation(4, 5), first);
    // Both teams have a fixture, but not with each other. Matching a single side would wrongly
    // return one of the two.
    EXPECT_EQ(league->find_team_relation(1, 4), nullptr);
}

TEST_F(LeagueStructureTest, TradeDeadlineIsNearWithinAWeek)
{
    // Noon leaves room to move a deadline by one hour to either side of both limits. The window
    // includes its ends, from this very moment to exactly seven days later.
    db->world->date = make_date(1, 7, 2012, 12);
    struct
    {
        CALENDAR_DATE deadline;
        bool passed_flag, trading, near;
    } cases[] = {
        {make_date(8, 7, 2012, 12), false, true, true},  // exactly seven days
        {make_date(8, 7, 2012, 13), false, true, false}, // a little past seven days
        {make_date(9, 7, 2012, 12), false, true, false},
        {make_date(1, 7, 2012, 12), false, true, true},  // now
        {make_date(1, 7, 2012, 11), false, true, false}, // already past
        {make_date(3, 7, 2012, 0), true, true, false},
        {make_date(3, 7, 2012, 0), false, false, false},
    };
    for (const auto& c : cases)
    {
        league->trade_deadline_date = c.deadline;
        league->trading_deadline = c.passed_flag;
        league->rules_trading = c.trading;
        EXPECT_EQ(league->is_trade_deadline_near(), c.near)
            << int(c.deadline.get_day()) << " " << int(c.deadline.get_hour());
    }
    db->world->date.clear(); // no current date: never near, never stuck
    league->trade_deadline_date = make_date(3, 7, 2012);
    league->trading_deadline = false;
    league->rules_trading = true;
    EXPECT_FALSE(league->is_trade_deadline_near());
}

TEST_F(LeagueStructureTest, FreeAgentCoaches)
{
    struct
    {
        uint8_t retired, deleted, free_agent;
        bool listed;
    } cases[] = {{0, 0, 1, true}, {1, 0, 1, false}, {0, 1, 1, false}, {0, 0, 0, false}};
    // All added first: an add reuses a deleted slot.
    for (size_t i = 0; i < std::size(cases); ++i)
        db->add_coach(new COACH());
    // Each row spoils one condition, so only the coach who is neither retired nor deleted and is a
    // free agent remains. The pointer comparison at the end shows that the list refers to the
    // coach in the database and not to a copy.
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const auto& c = cases[i];
        auto* coach = static_cast<COACH*>(db->coaches.items[i]);
        coach->retired = c.retired;
        coach->deleted = c.deleted;
        coach->free_agent = c.free_agent;
    }
    PTRARRAY list;
    league->get_free_agent_coaches(&list);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.items[0], db->coaches.items[0]);
}
} // namespace league_structure_test
