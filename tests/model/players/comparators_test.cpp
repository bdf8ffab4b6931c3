/*
 * Checks the three-argument comparators that order players, clubs, seasons, games, mail and other
 * records: each takes two items and an argument, and returns a negative number when the first item
 * goes earlier, a positive one when it goes later and 0 for a tie. The argument usually turns the
 * order around, but which way 0 runs differs from one comparator to another, so the expected
 * values are written out per comparator. The fixture puts a fresh DATABASE into the global db
 * before a test and restores the previous one afterwards. The first tests call comparators
 * directly or sort short lists; later ones pass tables of cases through expect_order. The last
 * test sorts 200 random items per family, with NaN values, empty names and ids that name nothing,
 * to show that a sort neither loses nor doubles an item.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/teams/team_history.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/mail/mail_comparators.h"
#include "model/mail/mail_message.h"
#include "model/world/city.h"
#include "model/world/league_event.h"
#include "model/world/league_history.h"
#include "model/world/nation.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_comparators.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace comparators_test
{
using SETTER = void (*)(PLAYER* player, double value);
// Expands to a lambda without captures, which is what lets it convert to the plain function
// pointer SETTER. The cast goes to the field's own type, so one double can fill integer and
// floating-point fields alike: SET(batting_stats, hr) writes player->batting_stats.hr.
#define SET(total, field)                                                                                        \
    [](PLAYER* player, double value) { player->total.field = static_cast<decltype(player->total.field)>(value); }

// Every statistic code: the field its comparator reads and whether leader lists put
// the smallest value first.
struct CODE_CASE
{
    // The key handed to get_player_stat_comparator, get_leader_sort_argument and
    // get_player_stat_value, which must agree on the field it stands for.
    int32_t code;
    // Writes the field that the code is expected to read, without going through the code lookup,
    // so the lookup is tested against an independent statement of the field.
    SETTER set;
    // True where get_leader_sort_argument must return 1, false where it must return 0.
    bool lowest_first;
};
// One row per player code: 35 for batting (501 to 536 without 523), 65 for pitching (601 to 668
// without 621, 635 and 636) and 17 for fielding (701 to 717), 117 together. A new player code
// needs a row here and a higher count in both checks of the test below.
const CODE_CASE code_cases[] = {
    {501, SET(batting_stats, g), false},
    {502, SET(batting_stats, gs), false},
    {503, SET(batting_stats, pa), false},
    {504, SET(batting_stats, ab), false},
    {505, SET(batting_stats, h), false},
    {506, SET(batting_stats, k), false},
    {507, SET(batting_stats, tb), false},
    {508, SET(batting_stats, s), false},
    {509, SET(batting_stats, d), false},
    {510, SET(batting_stats, t), false},
    {511, SET(batting_stats, hr), false},
    {512, SET(batting_stats, sb), false},
    {513, SET(batting_stats, cs), false},
    {514, SET(batting_stats, rbi), false},
    {515, SET(batting_stats, r), false},
    {516, SET(batting_stats, bb), false},
    {517, SET(batting_stats, ibb), false},
    {518, SET(batting_stats, hp), false},
    {519, SET(batting_stats, sh), false},
    {520, SET(batting_stats, sf), false},
    {521, SET(batting_stats, ci), false},
    {522, SET(batting_stats, gdp), false},
    {524, SET(batting_stats, ebh), false},
    {525, SET(batting_stats, pitches_seen), false},
    {526, SET(batting_stats, avg), false},
    {527, SET(batting_stats, obp), false},
    {528, SET(batting_stats, slg), false},
    {529, SET(batting_stats, rc), false},
    {530, SET(batting_stats, rc27), false},
    {531, SET(batting_stats, iso), false},
    {532, SET(batting_stats, tavg), false},
    {533, SET(batting_stats, ops), false},
    {534, SET(batting_stats, sbp), false},
    {535, SET(batting_stats, ws), false},
    {536, SET(batting_stats, vorp), false},
    {601, SET(pitching_stats, g), false},
    {602, SET(pitching_stats, gs), false},
    {603, SET(pitching_stats, w), false},
    {604, SET(pitching_stats, l), false},
    {605, SET(pitching_stats, winp), false},
    {606, SET(pitching_stats, svo), false},
    {607, SET(pitching_stats, s), false},
    {608, SET(pitching_stats, svp), false},
    {609, SET(pitching_stats, bs), false},
    {610, SET(pitching_stats, bsvp), false},
    {611, SET(pitching_stats, hld), false},
    {612, SET(pitching_stats, ip), false},
    {613, SET(pitching_stats, bf), false},
    {614, SET(pitching_stats, ab), false},
    {615, SET(pitching_stats, ha), false},
    {616, SET(pitching_stats, sa), false},
    {617, SET(pitching_stats, da), false},
    {618, SET(pitching_stats, ta), false},
    {619, SET(pitching_stats, hra), false},
    {620, SET(pitching_stats, tb), false},
    {622, SET(pitching_stats, r), false},
    {623, SET(pitching_stats, er), false},
    {624, SET(pitching_stats, bb), false},
    {625, SET(pitching_stats, k), false},
    {626, SET(pitching_stats, iw), false},
    {627, SET(pitching_stats, hp), false},
    {628, SET(pitching_stats, sh), false},
    {629, SET(pitching_stats, sf), false},
    {630, SET(pitching_stats, wp), false},
    {631, SET(pitching_stats, bk), false},
    {632, SET(pitching_stats, ci), false},
    {633, SET(pitching_stats, dp), false},
    {634, SET(pitching_stats, era), true},
    {637, SET(pitching_stats, avg), true},
    {638, SET(pitching_stats, obp), true},
    {639, SET(pitching_stats, slg), true},
    {640, SET(pitching_stats, ops), true},
    {641, SET(pitching_stats, babip), true},
    {642, SET(pitching_stats, whip), true},
    {643, SET(pitching_stats, kbb), false},
    {644, SET(pitching_stats, r9), true},
    {645, SET(pitching_stats, hr9), true},
    {646, SET(pitching_stats, h9), true},
    {647, SET(pitching_stats, bb9), true},
    {648, SET(pitching_stats, k9), false},
    {649, SET(pitching_stats, cera), true},
    {650, SET(pitching_stats, ws), false},
    {651, SET(pitching_stats, vorp), false},
    {652, SET(pitching_stats, ra), false},
    {653, SET(pitching_stats, gf), false},
    {654, SET(pitching_stats, gfp), false},
    {655, SET(pitching_stats, qs), false},
    {656, SET(pitching_stats, qsp), false},
    {657, SET(pitching_stats, cg), false},
    {658, SET(pitching_stats, cgp), false},
    {659, SET(pitching_stats, sho), false},
    {660, SET(pitching_stats, pig), false},
    {661, SET(pitching_stats, rs), false},
    {662, SET(pitching_stats, rsg), false},
    {663, SET(pitching_stats, pi), false},
    {664, SET(pitching_stats, gb), false},
    {665, SET(pitching_stats, fb), false},
    {666, SET(pitching_stats, gbfbp), false},
    {667, SET(pitching_stats, sb), false},
    {668, SET(pitching_stats, cs), false},
    {701, SET(fielding_stats, g), false},
    {702, SET(fielding_stats, gs), false},
    {703, SET(fielding_stats, tc), false},
    {704, SET(fielding_stats, a), false},
    {705, SET(fielding_stats, po), false},
    {706, SET(fielding_stats, e), false},
    {707, SET(fielding_stats, dp), false},
    {708, SET(fielding_stats, tp), false},
    {709, SET(fielding_stats, pct), false},
    {710, SET(fielding_stats, range), false},
    {711, SET(fielding_stats, sba), false},
    {712, SET(fielding_stats, rto), false},
    {713, SET(fielding_stats, rtop), false},
    {714, SET(fielding_stats, ip), false},
    {715, SET(fielding_stats, pb), false},
    {716, SET(fielding_stats, er), false},
    {717, SET(fielding_stats, cera), true},
};
#undef SET

// Shared by the tests below: comparators that go from an id to a player or club need the global
// db, so it has to be in place before the first comparison and stay until the last.
class Comparators : public ::testing::Test
{
  protected:
    // Declared ahead of saved and set up during construction, so the paths are registered before
    // SetUp creates the database.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Read while the fixture is constructed, which comes before SetUp, so it holds the outer
    // database and not the one made for the test.
    DATABASE* saved = db;

    void SetUp() override
    {
        // Ids are handed out in the order of adding, and several expected results rest on that. A
        // new database per test starts the numbering afresh.
        db = new DATABASE("sorting.lg");
        db->world = new WORLD();
    }
    void TearDown() override
    {
        // The global still points at the test's database while that is being deleted; the outer
        // one is put back after that, and the paths are removed last, when the database no longer
        // exists.
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    // Adds a player and returns him for the test to fill in. A null name skips the setter, leaving
    // no name entry at all, which is a different case from an empty string. A player added later
    // gets a larger id, which the tie-break checks depend on.
    PLAYER* add_player(const char* last, const char* first = "Joe")
    {
        auto* player = new PLAYER();
        if (last != nullptr)
            player->set_last_name(last, db);
        if (first != nullptr)
            player->set_first_name(first, db);
        db->add_player(player);
        return player;
    }
    // Adds a club and returns it. The first club added has the smallest id, so the order of these
    // calls in a test matters wherever equal names are settled by id.
    TEAM* add_team(const char* name)
    {
        auto* team = new TEAM(name);
        db->add_team(team, false);
        return team;
    }
};

// Reduces a result to -1, 0 or 1, so that a check can rest on the direction and not on the size:
// for -7 it gives 0 - 1 = -1.
int32_t sign(int32_t value) { return (value > 0) - (value < 0); }

// Takes two players who differ in one field at a time and checks that the comparator of the
// matching code sees that difference, in the leader list's direction, and falls back to their
// names when the difference is gone.
TEST_F(Comparators, EveryStatisticCodeReadsItsFieldInItsDirection)
{
    // Counts the catalogue's player codes, so that a code added there without a row in code_cases
    // fails the test instead of going unchecked.
    int32_t player_codes = 0;
    int32_t count = 0;
    const STAT_CODE* rows = get_stat_codes(&count);
    for (int32_t i = 0; i < count; ++i)
        player_codes += rows[i].for_players ? 1 : 0;
    EXPECT_EQ(player_codes, 117);
    EXPECT_EQ(sizeof(code_cases) / sizeof(code_cases[0]), 117u);
    // 523 and 621 are gaps inside the ranges; the other six lie directly before and after the
    // batting, pitching and fielding ranges. A lookup that was off by one at an edge would return
    // a comparator here.
    for (int32_t code : {523, 621, 500, 537, 600, 669, 700, 718})
        EXPECT_EQ(get_player_stat_comparator(code), nullptr) << code;
    // These two codes order clubs but not players: the club ranking test below expects comparators
    // for them.
    EXPECT_EQ(get_player_stat_comparator(635), nullptr);
    EXPECT_EQ(get_player_stat_comparator(636), nullptr);

    // Baker comes before Young by name, and the values set in the loop give him the smaller
    // number, so a comparison by value and one by name give opposite answers.
    PLAYER* baker = add_player("Baker");
    PLAYER* young = add_player("Young");
    for (const CODE_CASE& c : code_cases)
    {
        SCOPED_TRACE(c.code);
        const STAT_COMPARATOR compare = get_player_stat_comparator(c.code);
        // An assertion that ends the test, because the pointer is called further down.
        ASSERT_NE(compare, nullptr);
        const int32_t argument = get_leader_sort_argument(c.code);
        EXPECT_EQ(argument, c.lowest_first ? 1 : 0);
        // Clears both players' totals, so that nothing written for an earlier code remains. A
        // comparator reading the wrong field then finds equal values and falls back to the names,
        // giving -1 for argument 0 and 1 for argument 1, the opposite of what is expected below.
        baker->batting_stats = BATTING_STATS{};
        baker->pitching_stats = PITCHING_STATS{};
        baker->fielding_stats = FIELDING_STATS{};
        young->batting_stats = BATTING_STATS{};
        young->pitching_stats = PITCHING_STATS{};
        young->fielding_stats = FIELDING_STATS{};
        // 1 and 2 are exact in integer and floating-point types alike, so the cast in SET loses
        // nothing and the value can be compared with 2.0 exactly.
        c.set(baker, 1);
        c.set(young, 2);
        // The value looked up for a code must come from the same field its comparator orders by.
        EXPECT_EQ(get_player_stat_value(young, c.code), 2.0);
        // On the leader board the better value leads.
        EXPECT_EQ(compare(baker, young, argument), c.lowest_first ? -1 : 1);
        // Swapping the operands must flip the sign; a comparator that answered the same both ways
        // would leave a sort without a consistent order.
        EXPECT_EQ(compare(young, baker, argument), c.lowest_first ? 1 : -1);
        // Equal values: names in the list's direction (A to Z for 0, Z to A for 1).
        c.set(young, 1);
        // Both arguments are tried whatever the code's own direction is, since the name fallback
        // follows the argument and not the kind of statistic.
        EXPECT_EQ(compare(baker, young, 0), -1);
        EXPECT_EQ(compare(baker, young, 1), 1);
        // An item compared with itself must give 0: the value, the name and the id are all equal.
        EXPECT_EQ(compare(baker, baker, argument), 0);
    }
}

// Innings are held as whole innings in ip and leftover thirds in ipf, so neither field alone gives
// the order. The names differ in accents alone, which makes the id the last resort once the
// innings are equal.
TEST_F(Comparators, InningsCountTheirThirdsAndEqualNamesGoByTheLargerId)
{
    PLAYER* a = add_player("Perez", "Jose");
    PLAYER* b = add_player("P\xE9rez", "Jos\xE9");
    const STAT_COMPARATOR innings = get_player_stat_comparator(612);
    // 100 and two thirds against 101: the larger whole number wins although its thirds are 0, so b
    // comes first with argument 0.
    a->pitching_stats.ip = 100;
    a->pitching_stats.ipf = 2;
    b->pitching_stats.ip = 101;
    EXPECT_EQ(innings(a, b, 0), 1);
    EXPECT_EQ(innings(a, b, 1), -1);
    // Equal whole innings, two thirds against one third: the thirds decide, and a now comes first
    // with argument 0.
    b->pitching_stats.ip = 100;
    b->pitching_stats.ipf = 1;
    EXPECT_EQ(innings(a, b, 0), -1);
    b->pitching_stats.ipf = 2;
    // Names equal once the accents are spelled out: the larger id first either way.
    EXPECT_EQ(innings(a, b, 0), 1);
    // The id tie-break does not turn with the argument, unlike the innings above: b, added second,
    // stays first.
    EXPECT_EQ(innings(a, b, 1), 1);
    // Fielding innings follow the same rule through their own fields: 50 against 50 and one third
    // puts b first.
    const STAT_COMPARATOR fielding = get_player_stat_comparator(714);
    a->fielding_stats.ip = 50;
    b->fielding_stats.ip = 50;
    b->fielding_stats.ipf = 1;
    EXPECT_EQ(fielding(a, b, 0), 1);
}

// A line with innings, hits and a game but no batters faced must not leave a NaN in the totals,
// since NaN is unequal even to itself and would upset every comparison by this field.
TEST_F(Comparators, ComponentEraWithoutBattersFacedIsZero)
{
    PLAYER* pitcher = add_player("Arm");
    BASIC_PITCHING_STATS line;
    line.ip = 5;
    line.ha = 3;
    line.g = 1;
    pitcher->pitching_stats.add_basic(&line);
    EXPECT_EQ(pitcher->pitching_stats.cera, 0.0);
    // Code 649 reads cera, so the value that lists and comparators obtain must be an ordinary
    // number too.
    EXPECT_FALSE(std::isnan(get_player_stat_value(pitcher, 649)));
}

// Walks the codes from 501 to 717 for clubs. A code either has an order of its own, with the
// expected argument, or yields compare_teams_by_sort_value instead of a null pointer, so a caller
// can always pass the result to a sort.
TEST_F(Comparators, ClubRankingsRunBestFirstAndFallBackToTheSortValue)
{
    // Codes where the lowest value ranks first among clubs. The set is wider than lowest_first in
    // the player table: batting strikeouts (506) and hits allowed (615), for instance, run highest
    // first on a leader list but lowest first here.
    const std::set<int32_t> lowest_best = {506, 615, 616, 617, 618, 619, 620, 622, 623, 624, 634, 635, 636,
                                           637, 638, 639, 640, 641, 642, 644, 645, 646, 647, 649, 717};
    // Codes that have no club order even where the catalogue lists them, so the fallback is
    // expected for them.
    const std::set<int32_t> no_order = {523, 536, 605, 621, 651, 701, 702, 0, 800};
    TEAM* atlanta = add_team("Atlanta");
    TEAM* boston = add_team("Boston");
    int32_t ordered = 0;
    for (int32_t code = 501; code <= 717; ++code)
    {
        const TEAM_STAT_COMPARATOR compare = get_team_stat_comparator(code);
        if (no_order.count(code) != 0 || find_stat_code(code) == nullptr)
        {
            // Compares function addresses, so the code must return this very comparator and not
            // one that merely behaves like it.
            EXPECT_EQ(compare, &compare_teams_by_sort_value) << code;
            continue;
        }
        ++ordered;
        const int32_t argument = get_team_ranking_argument(code);
        // Both clubs still have untouched statistics here, so every comparison in this loop is a
        // tie and what shows is the name order under the ranking's argument.
        EXPECT_EQ(argument, lowest_best.count(code) != 0 ? 1 : 0) << code;
        // Equal values: A to Z for the lowest-first rankings, Z to A for the others.
        EXPECT_EQ(compare(atlanta, boston, argument), argument != 0 ? -1 : 1) << code;
    }
    // 117 player codes less the five without a club order (536, 605, 651, 701 and 702) make 112;
    // the club codes 635 and 636 bring it to 114.
    EXPECT_EQ(ordered, 114);
    // Set after the loop, which needs equal values. The two splits favour different clubs: 3.0
    // against 4.0 puts Atlanta first for 635, and 5.0 against 2.0 puts Boston first for 636, so a
    // code reading the other split would fail.
    atlanta->pitching_stats[1].era = 3.0;
    boston->pitching_stats[1].era = 4.0;
    atlanta->pitching_stats[2].era = 5.0;
    boston->pitching_stats[2].era = 2.0;
    EXPECT_EQ(get_team_stat_comparator(635)(atlanta, boston, 1), -1);
    EXPECT_EQ(get_team_stat_comparator(636)(atlanta, boston, 1), 1);
}

// Covers orders with tie-breaks of their own: some settle a tie by id in the direction of the
// argument, one leaves the tie standing, and one ignores the argument altogether.
TEST_F(Comparators, NamesValuesRecordsAndClubOrders)
{
    PLAYER* avery = add_player("Avery");
    PLAYER* baker = add_player("Baker");
    PLAYER* young = add_player("Young");
    PTRARRAY list;
    for (PLAYER* p : {baker, young, avery})
        list.add(p);
    // Argument 0 runs A to Z for players, the opposite of the club names further down, where 1
    // does.
    list.sort(&compare_players_by_name, 0);
    EXPECT_EQ(list.items[0], avery);
    EXPECT_EQ(list.items[2], young);
    list.sort(&compare_players_by_name, 1);
    EXPECT_EQ(list.items[0], young);

    // Equal values, so what is left to decide is the id.
    avery->values.overall_value = 1200;
    baker->values.overall_value = 1200;
    EXPECT_EQ(compare_players_by_overall_value(avery, baker, 0), 1); // id 2 first
    // Here the argument turns the id tie-break as well, unlike the statistic comparators above.
    EXPECT_EQ(compare_players_by_overall_value(avery, baker, 1), -1);
    // This variant stops at the value and reports a tie as 0, leaving the two players in no
    // particular order.
    EXPECT_EQ(compare_players_by_overall_value_only(avery, baker, 0), 0);
    baker->team_values.pitching_value_talent = 9;
    EXPECT_EQ(get_player_value_comparator(&PLAYER_VALUES::pitching_value_talent, true)(avery, baker, 0), 1);
    EXPECT_EQ(get_player_value_comparator(&PLAYER_VALUES::pitching_value_talent, false)(avery, baker, 0), 1);

    // Yearly records: 2006/2, then 2007 at level 3 before level 1.
    BASIC_BATTING_STATS lines[3];
    lines[0].year = 2007;
    lines[0].level_id = 1;
    lines[1].year = 2007;
    lines[1].level_id = 3;
    lines[2].year = 2006;
    lines[2].level_id = 2;
    PTRARRAY records;
    for (auto& line : lines)
        records.add(&line);
    // With argument 1 the years rise while the levels within a year fall, so the two keys run in
    // opposite directions and cannot be merged into one number that simply grows.
    records.sort(&compare_batting_records_by_year, 1);
    EXPECT_EQ(records.items[0], &lines[2]);
    EXPECT_EQ(records.items[1], &lines[1]);
    EXPECT_EQ(records.items[2], &lines[0]);
    BASIC_FIELDING_STATS short_stop;
    short_stop.position = 6;
    BASIC_FIELDING_STATS second_base;
    second_base.position = 4;
    // Years and levels are equal, so the position decides: 4 comes before 6 under both arguments.
    for (int32_t argument : {0, 1})
        EXPECT_EQ(compare_fielding_records_by_year(&second_base, &short_stop, argument), -1);

    // Two clubs share a name on purpose. The one added first has the smaller id, and the list
    // below receives them the other way round, so leaving ties untouched would not pass.
    TEAM* unnamed = add_team("");
    TEAM* boston = add_team("Boston");
    TEAM* atlanta = add_team("Atlanta");
    TEAM* boston_too = add_team("Boston");
    PTRARRAY teams;
    for (TEAM* t : {boston_too, atlanta, unnamed, boston})
        teams.add(t);
    // Argument 1 puts the empty name first, then A to Z, with the smaller id first among the two
    // Bostons.
    teams.sort(&compare_teams_by_name, 1);
    EXPECT_EQ(teams.items[0], unnamed);
    EXPECT_EQ(teams.items[1], atlanta);
    EXPECT_EQ(teams.items[2], boston);
    EXPECT_EQ(teams.items[3], boston_too);
    teams.sort(&compare_teams_by_name, 0);
    // Argument 0 mirrors the whole order, the id tie-break included.
    EXPECT_EQ(teams.items[0], boston_too);
    EXPECT_EQ(teams.items[3], unnamed);

    // Standings: equal percentages and games behind list A to Z.
    atlanta->record.pct = boston->record.pct = 0.5;
    // With argument 0 the tie on name runs Z to A, so Atlanta goes after Boston; the next check
    // uses argument 1 and gets A to Z.
    EXPECT_EQ(compare_teams_by_pct(atlanta, boston, 0), 1);
    EXPECT_EQ(compare_teams_by_games_behind(atlanta, boston, 1), -1);
    atlanta->record.gb = 2.5;
    // 2.5 games behind against none: with argument 1 the smaller gap leads, and the names no
    // longer matter.
    EXPECT_EQ(compare_teams_by_games_behind(atlanta, boston, 1), 1);
    atlanta->level = 3;
    boston->level = 1;
    // Argument 1 puts the smaller level number first, so level 1 leads level 3 although Atlanta
    // comes first by name.
    EXPECT_EQ(compare_teams_by_level(atlanta, boston, 1), 1);
}

// The affiliate list is a fixed row of club ids in which 0 marks an empty place. Sorting must also
// close the gaps, so the test leaves places 1 and 4 empty between filled ones.
TEST_F(Comparators, AffiliatesRunFromTheTopClubDown)
{
    TEAM* parent = add_team("Parent");
    TEAM* rookie = add_team("Rookie");
    TEAM* triple = add_team("Triple");
    TEAM* double_a = add_team("Double");
    rookie->level = 6;
    triple->level = 2;
    double_a->level = 3;
    parent->affiliates[0] = rookie->team_id;
    parent->affiliates[2] = 99; // names no club
    parent->affiliates[3] = double_a->team_id;
    parent->affiliates[5] = triple->team_id;
    // The levels 6, 3 and 2, in places 0, 3 and 5, must come out as 2, 3 and 6 in places 0, 1 and
    // 2.
    parent->sort_affiliates_by_level(db);
    EXPECT_EQ(parent->affiliates[0], triple->team_id);
    EXPECT_EQ(parent->affiliates[1], double_a->team_id);
    EXPECT_EQ(parent->affiliates[2], rookie->team_id);
    // An id that finds no club has no level to sort by; it is kept behind the clubs that were
    // found and ahead of the empty places, not dropped.
    EXPECT_EQ(parent->affiliates[3], 99);
    EXPECT_EQ(parent->affiliates[4], 0);
}

TEST_F(Comparators, PastSeasonsAndManagers)
{
    // A past season's entries tie-break by the names they had that season.
    TEAM_HISTORY renamed;
    // No club is added to the database in this test, so the names can come from nowhere but the
    // history entries themselves.
    renamed.name = "Zephyrs";
    renamed.team_id = 1;
    TEAM_HISTORY other;
    other.name = "Aces";
    other.team_id = 2;
    renamed.record.pct = other.record.pct = 0.5;
    EXPECT_EQ(compare_team_history_by_pct(&renamed, &other, 0), -1);
    // Games behind are still equal here, so argument 1 falls back to names A to Z and Aces goes
    // ahead of Zephyrs.
    EXPECT_EQ(compare_team_history_by_games_behind(&renamed, &other, 1), 1);
    renamed.record.gb = 0.0;
    other.record.gb = 3.0;
    // 0.0 against 3.0 games behind now decides, which reverses the result that the names gave.
    EXPECT_EQ(compare_team_history_by_games_behind(&renamed, &other, 1), -1);
    EXPECT_EQ(compare_team_history_by_pct(&renamed, &renamed, 1), 0);

    // This manager has no last name and the largest id of the three. Going first with argument 1
    // therefore comes from the missing name and not from the id.
    HUMAN_MANAGER nameless;
    nameless.id = 4;
    HUMAN_MANAGER brown;
    brown.set_last_name("Brown", db);
    brown.id = 2;
    HUMAN_MANAGER brown_too;
    brown_too.set_last_name("Brown", db);
    brown_too.id = 3;
    EXPECT_EQ(compare_human_managers_by_last_name(&nameless, &brown, 1), -1);
    // Equal names go by id in the argument's direction: 2 before 3 with 1, and 3 before 2 with 0.
    EXPECT_EQ(compare_human_managers_by_last_name(&brown, &brown_too, 1), -1);
    EXPECT_EQ(compare_human_managers_by_last_name(&brown, &brown_too, 0), 1);
    EXPECT_EQ(compare_human_managers_by_last_name(&brown, &brown, 0), 0);
}

// The date orders differ in how fine they are: one for games looks at the time of day, while the
// ones for game days and events stop at the date. A sort by the coarser ones leaves items of one
// day tied.
TEST_F(Comparators, CalendarOrders)
{
    SCHEDULED_GAME afternoon;
    afternoon.day = 5;
    afternoon.month = 6;
    afternoon.year = 2012;
    afternoon.time = 1305;
    // A copy, so the two games differ in their time alone, 1305 against 1905.
    SCHEDULED_GAME night = afternoon;
    night.time = 1905;
    SCHEDULED_GAME undated = afternoon;
    undated.year = 0;
    EXPECT_EQ(compare_games_by_date(&afternoon, &night, 1), -1);
    EXPECT_EQ(compare_games_by_date(&afternoon, &night, 0), 1);
    // A game without a year counts as a tie with a dated one instead of going to either end.
    EXPECT_EQ(compare_games_by_date(&undated, &night, 1), 0);
    EXPECT_EQ(compare_games_by_day(&afternoon, &night, 0), 0);
    night.day = 4;
    // Day 5 against day 4.
    EXPECT_EQ(compare_games_by_day(&afternoon, &night, 0), 1);

    // Same date, different hours: the start time must not affect the order.
    LEAGUE_EVENT morning;
    morning.start_date.set_date_and_time(3, 4, 2012, 9, 0, 0);
    LEAGUE_EVENT evening;
    evening.start_date.set_date_and_time(3, 4, 2012, 21, 0, 0);
    EXPECT_EQ(compare_events_by_date(&morning, &evening, 1), 0);
    // One day later, so the date now decides, in the direction of the argument.
    evening.start_date.set_date_and_time(4, 4, 2012, 21, 0, 0);
    EXPECT_EQ(compare_events_by_date(&morning, &evening, 1), -1);
    EXPECT_EQ(compare_events_by_date(&morning, &evening, 0), 1);

    MAIL_MESSAGE older;
    older.date.set_date(3, 4, 2012);
    older.message_id = 10;
    // Copies the date, so the message id alone tells the two apart. The larger id leads under both
    // arguments.
    MAIL_MESSAGE newer = older;
    newer.message_id = 12;
    for (int32_t argument : {0, 1})
        EXPECT_EQ(compare_messages_by_date(&newer, &older, argument), -1);
    // With different dates the argument does matter: 0 lists the latest message first, 1 the
    // earliest.
    newer.date.set_date(4, 4, 2012);
    EXPECT_EQ(compare_messages_by_date(&newer, &older, 0), -1);
    EXPECT_EQ(compare_messages_by_date(&newer, &older, 1), 1);
}

// Orders of the decisions, pages and dialogs: each case sorts its items with the
// comparator and argument its users pass and lists the expected order.
struct ORDER_CASE
{
    // Names the case in a failure message through the trace set in expect_order.
    const char* what;
    // Must match the signature PTRARRAY::sort takes; the items arrive as untyped pointers, so a
    // case has to pair a comparator with items of the type it reads.
    int32_t (*compare)(const void*, const void*, int32_t);
    // Passed on unchanged; whether 0 means rising or falling depends on the comparator.
    int32_t argument;
    std::vector<const void*> items;    // in the order they are handed to the sort
    std::vector<const void*> expected; // the sorted order
};

// Sorts the pointers of one case and compares them place by place. It checks identity and not
// equal contents, so two items with the same values still have to end up in the stated order.
void expect_order(const ORDER_CASE& c)
{
    SCOPED_TRACE(c.what);
    PTRARRAY list;
    // The list takes non-const pointers, hence the cast; sorting rearranges the pointers and
    // leaves the items where they are.
    for (const void* item : c.items)
        list.add(const_cast<void*>(item));
    list.sort(c.compare, c.argument);
    // Ends the helper on a wrong count, since the loop below indexes the list by the expected
    // length.
    ASSERT_EQ(list.count, static_cast<int32_t>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(list.items[i], c.expected[i]) << "place " << i;
}

// Builds one small set of items per order, then runs them through a single table. Each case hands
// its items over in an order other than the expected one, so a sort that did nothing would fail.
TEST_F(Comparators, ScheduleStandingsHistoryWorldAndDialogOrders)
{
    TEAM* boston = add_team("Boston");
    // The lower-case name tells two rules apart: ignoring case it comes before Boston, but by
    // bytes a capital B precedes a small a. The slot order by name and the order by wins expect
    // different results for that reason.
    TEAM* atlanta = add_team("atlanta");
    TEAM* cleveland = add_team("Cleveland");
    TEAM* farm = add_team("Farm");
    // Cleveland is run by a human and the farm club is tied to it only through its parent id, so
    // games of the farm club test that the parent is looked up.
    farm->parent_team_id = cleveland->team_id;
    cleveland->human_team = 1;

    // Schedule files number clubs by id within each division; the import reads names
    // without regard to case.
    TEAM_SLOT slots[4];
    // The first two numbers are compared before the club, so farm {0, 0} leads and cleveland {1,
    // 0} comes last in both slot orders. Only boston and atlanta share {0, 1}: by id boston leads,
    // by name atlanta does.
    slots[0] = {0, 1, boston->team_id};
    slots[1] = {0, 1, atlanta->team_id};
    slots[2] = {1, 0, cleveland->team_id};
    slots[3] = {0, 0, farm->team_id};
    SCHEDULE_EVALUATION_KEY keys[3];
    // Compared number by number from the left: {1, 3, 4}, {1, 3, 9}, {2, 0, 1}. The last one has
    // the smallest second and third numbers, but its first number settles it.
    keys[0] = {2, 0, 1};
    keys[1] = {1, 3, 9};
    keys[2] = {1, 3, 4};

    // The schedule page: games of a human organisation (the farm club's parent is
    // human-run) first, each group by date and time.
    SCHEDULED_GAME night;
    // Two of these games involve the human organisation, at 1905 and at 1200, and the third at
    // 1305 does not. With argument 0 the order is 1200, 1905, 1305. With 1 the groups change
    // places but the times still rise inside a group: 1305, 1200, 1905.
    night.day = 5;
    night.month = 6;
    night.year = 2012;
    night.time = 1905;
    night.home_team = farm->team_id;
    night.away_team = boston->team_id;
    SCHEDULED_GAME afternoon = night;
    afternoon.time = 1305;
    afternoon.home_team = atlanta->team_id;
    SCHEDULED_GAME early = night;
    early.time = 1200;
    early.away_team = cleveland->team_id;

    // Playoff grid of two sub-leagues: division winners, a runner-up and wildcards.
    PLAYOFF_PLACE places[5];
    // The second number splits the places first in both orders, which is why places[2], with a 1
    // there, ends up last. The grid order then lists the division places ahead of the wildcards,
    // even though places[1] has a higher third number than they do, and the wildcards by their
    // last number. The seed order goes by the first number instead: 1, 2, 4, 5, then 3 from the
    // other sub-league.
    places[0] = {4, 0, 0, PLAYOFF_PLACE_WILDCARD_POSITION, 2};
    places[1] = {1, 0, 1, 2, 0};
    places[2] = {3, 1, 0, 1, 0};
    places[3] = {2, 0, 0, PLAYOFF_PLACE_WILDCARD_POSITION, 1};
    places[4] = {5, 0, 0, 1, 0};

    NATION nations[3];
    // The ids 7, 40 and 19 are expected largest first with argument 0, while the three name orders
    // run A to Z with 0 and Z to A with 1, the reverse of the club names.
    nations[0].nation_id = 7;
    nations[0].short_name = "Cuba";
    nations[0].name_nationality = "Cuban";
    nations[1].nation_id = 40;
    nations[1].short_name = "Canada";
    nations[1].name_nationality = "Canadian";
    nations[2].nation_id = 19;
    nations[2].short_name = "Aruba";
    nations[2].name_nationality = "Aruban";
    // The full names order differently from the short ones.
    nations[0].name = "Republic of Cuba";
    nations[1].name = "Dominion of Canada";
    nations[2].name = "The Aruba Islands";
    CITY cities[3];
    // The accented spelling has the larger id, so the expected order, id 2 before id 5, shows that
    // the accent does not count. With argument 1 the names run Z to A, which puts Bern last.
    cities[0].name = "Z\xFCrich";
    cities[0].city_id = 5;
    cities[0].population = 400;
    cities[1].name = "Zurich";
    cities[1].city_id = 2;
    cities[1].population = 900;
    cities[2].name = "Bern";
    cities[2].city_id = 9;
    cities[2].population = 100;

    // Past seasons of a club and of a league by year.
    TEAM_HISTORY seasons[2];
    // Given newest first; argument 1 must put the earlier year first.
    seasons[0].year = 2011;
    seasons[1].year = 2009;
    LEAGUE_HISTORY league_2010;
    league_2010.year = 2010;
    LEAGUE_HISTORY league_2008;
    league_2008.year = 2008;

    // Scratch keys and the season record.
    boston->sort_key2 = 5;
    atlanta->sort_key2 = 9;
    boston->sort_value2 = 1.5;
    atlanta->sort_value2 = 0.5;
    // Argument 1 runs from the fewest wins up, so the two clubs with 80 come before the one with
    // 90 and their names have to settle the tie.
    boston->record.w = atlanta->record.w = 80;
    cleveland->record.w = 90;

    // One list mixes HUMAN_MANAGER and COACH objects. They are passed as untyped pointers, so the
    // comparator has to find person_sort_value in either type: 0.61, 0.55, 0.40 with argument 0.
    HUMAN_MANAGER first;
    first.id = 1;
    HUMAN_MANAGER second;
    second.id = 2;
    COACH* manager = new COACH();
    db->add_coach(manager);
    manager->person_sort_value = 0.55;
    first.person_sort_value = 0.61;
    second.person_sort_value = 0.40;
    COACH_CONTRACT low;
    low.offer_value = 10;
    COACH_CONTRACT high;
    high.offer_value = 30;

    const ORDER_CASE cases[] = {
        {"team slots by id", &compare_team_slots, 0, {&slots[0], &slots[2], &slots[1], &slots[3]},
         {&slots[3], &slots[0], &slots[1], &slots[2]}},
        {"team slots by name", &compare_team_slots_by_name, 1, {&slots[0], &slots[2], &slots[1], &slots[3]},
         {&slots[3], &slots[1], &slots[0], &slots[2]}},
        {"evaluation keys", &compare_schedule_evaluation_keys, 0, {&keys[0], &keys[1], &keys[2]},
         {&keys[2], &keys[1], &keys[0]}},
        {"schedule page", &compare_games_for_schedule_page, 0, {&afternoon, &night, &early},
         {&early, &night, &afternoon}},
        {"schedule page, argument 1", &compare_games_for_schedule_page, 1, {&night, &early, &afternoon},
         {&afternoon, &early, &night}},
        {"playoff places", &compare_playoff_places, 1, {&places[0], &places[1], &places[2], &places[3], &places[4]},
         {&places[4], &places[1], &places[3], &places[0], &places[2]}},
        {"playoff seeds", &compare_playoff_seeds, 1, {&places[0], &places[1], &places[2], &places[3], &places[4]},
         {&places[1], &places[3], &places[0], &places[4], &places[2]}},
        {"nations by id", &compare_nations_by_id, 0, {&nations[0], &nations[1], &nations[2]},
         {&nations[1], &nations[2], &nations[0]}},
        {"nations by short name", &compare_nations_by_short_name, 0, {&nations[0], &nations[1], &nations[2]},
         {&nations[2], &nations[1], &nations[0]}},
        {"nations by name", &compare_nations_by_name, 0, {&nations[2], &nations[0], &nations[1]},
         {&nations[1], &nations[0], &nations[2]}},
        {"nations by name, argument 1", &compare_nations_by_name, 1, {&nations[1], &nations[0], &nations[2]},
         {&nations[2], &nations[0], &nations[1]}},
        {"nations by nationality", &compare_nations_by_nationality, 1, {&nations[2], &nations[1], &nations[0]},
         {&nations[0], &nations[1], &nations[2]}},
        {"cities by population", &compare_cities_by_population, 0, {&cities[0], &cities[1], &cities[2]},
         {&cities[1], &cities[0], &cities[2]}},
        // Zürich and Zurich are one name: the city ids decide.
        {"cities by name", &compare_cities_by_name, 1, {&cities[0], &cities[1], &cities[2]},
         {&cities[1], &cities[0], &cities[2]}},
        {"club seasons by year", &compare_team_history_by_year, 1, {&seasons[0], &seasons[1]},
         {&seasons[1], &seasons[0]}},
        {"league seasons by year", &compare_league_history_by_year, 1, {&league_2010, &league_2008},
         {&league_2008, &league_2010}},
        {"second scratch key", &compare_teams_by_sort_key2, 0, {boston, atlanta}, {atlanta, boston}},
        {"second scratch value", &compare_teams_by_sort_value2, 1, {boston, atlanta}, {atlanta, boston}},
        // Equal wins go to the names, A to Z with 1 (bytes: capitals first).
        {"wins", &compare_teams_by_wins, 1, {cleveland, boston, atlanta}, {boston, atlanta, cleveland}},
        {"managers by sort value", &compare_persons_by_sort_value, 0, {&second, manager, &first},
         {&first, manager, &second}},
        {"managers by id", &compare_human_managers_by_id, 1, {&second, &first}, {&first, &second}},
        {"coach offers", &compare_contract_offers_by_value, 0, {&low, &high}, {&high, &low}},
    };
    for (const ORDER_CASE& c : cases)
        expect_order(c);
}

// Covers orders by a player's own fields and two orders of batting entries that look up the
// opposing pitcher's name by his id, including an id that finds nobody.
TEST_F(Comparators, BoxScoreTradingBlockAndBattingAgainstPitchers)
{
    PLAYER* starter = add_player("Starter");
    PLAYER* first_sub = add_player("Sub");
    PLAYER* second_sub = add_player("Late");
    // The starter keeps the default order of 0, so he leads his substitutes with argument 1.
    first_sub->game.substitution_order = 1;
    second_sub->game.substitution_order = 2;
    // The organisation ids 3, 8 and 5 are expected largest first with argument 0, which gives 8,
    // 5, 3.
    starter->organization_id = 3;
    first_sub->organization_id = 8;
    second_sub->organization_id = 5;

    // Pitchers: José Pérez (id 5) and Jose Perez (id 6) are one name; Smith begins
    // Smithson.
    PLAYER* perez = add_player("P\xE9rez", "Jos\xE9");
    PLAYER* perez_too = add_player("Perez", "Jose");
    PLAYER* smith = add_player("Smith", "Al");
    PLAYER* smithson = add_player("Smithson", "Al");
    // The entries hold an opponent id and no name, so sorting them reads the names from the
    // players in db.
    INDIVIDUAL_BATTING_STATS against[5];
    against[0].opponent_id = smithson->id;
    against[1].opponent_id = 9999; // a pitcher no longer in the game
    against[2].opponent_id = perez->id;
    against[3].opponent_id = smith->id;
    against[4].opponent_id = perez_too->id;

    // The two pitcher orders use the argument in opposite ways: A to Z is argument 0 for
    // compare_batting_against_pitchers but argument 1 for compare_batting_vs_pitcher_records. They
    // also settle equal names differently: the first keeps the larger id ahead under both
    // arguments, the second turns the ids along with the names.
    const ORDER_CASE cases[] = {
        {"box score", &compare_players_by_substitution_order, 1, {second_sub, starter, first_sub},
         {starter, first_sub, second_sub}},
        {"trading block", &compare_players_by_organization, 0, {starter, first_sub, second_sub},
         {first_sub, second_sub, starter}},
        {"batting against pitchers", &compare_batting_against_pitchers, 1,
         {&against[0], &against[1], &against[2], &against[3], &against[4]},
         {&against[0], &against[3], &against[4], &against[2], &against[1]}},
        {"batting against pitchers, argument 0", &compare_batting_against_pitchers, 0,
         {&against[0], &against[1], &against[2], &against[3], &against[4]},
         {&against[4], &against[2], &against[3], &against[0], &against[1]}},
        // The pages' order: whole names, so Smith comes before Smithson; one name spelled
        // with and without accents by the lower id; a gone pitcher last either way.
        {"batting vs pitcher records", &compare_batting_vs_pitcher_records, 1,
         {&against[0], &against[1], &against[2], &against[3], &against[4]},
         {&against[2], &against[4], &against[3], &against[0], &against[1]}},
        {"batting vs pitcher records, argument 0", &compare_batting_vs_pitcher_records, 0,
         {&against[0], &against[1], &against[2], &against[3], &against[4]},
         {&against[0], &against[3], &against[4], &against[2], &against[1]}},
    };
    for (const ORDER_CASE& c : cases)
        expect_order(c);
}

// --- every family sorts random and degenerate items within bounds ---

template <typename ITEM>
void check_sorts_in_bounds(std::vector<ITEM*> items, int32_t (*compare)(const void*, const void*, int32_t),
                           const char* family)
{
    SCOPED_TRACE(family);
    // Both directions are sorted from the same starting order, since the list is built anew for
    // each.
    for (int32_t argument : {0, 1})
    {
        PTRARRAY list;
        for (ITEM* item : items)
            list.add(item);
        list.sort(compare, argument);
        ASSERT_EQ(list.count, static_cast<int32_t>(items.size()));
        // The items are distinct pointers, so a set as large as the input means that none was
        // lost, doubled or replaced by something from outside the list. The sorted order itself is
        // not checked here.
        const std::set<void*> seen(list.items, list.items + list.count);
        EXPECT_EQ(seen.size(), items.size());
        // Holds for the degenerate items too: a comparator that treated NaN as different from
        // itself would fail. The assertion leaves this helper at the first such item and the
        // calling test goes on to the next family.
        for (ITEM* item : items)
            ASSERT_EQ(compare(item, item, argument), 0);
    }
}

// Collects the addresses of a vector's elements. They stay valid only while the vector does not
// reallocate, so callers give it its full size before calling this.
template <typename ITEM> std::vector<ITEM*> pointers_to(std::vector<ITEM>& items)
{
    std::vector<ITEM*> pointers;
    for (ITEM& item : items)
        pointers.push_back(&item);
    return pointers;
}

// Fills 200 items per family from narrow ranges, so that ties are frequent and the tie-breaks get
// used, and mixes in the values most likely to make a comparator inconsistent.
TEST_F(Comparators, EveryFamilySortsRandomAndDegenerateItemsWithinBounds)
{
    reset_random_generator();
    // NaN is neither smaller nor larger than any number, so a plain comparison takes it as equal
    // to both 1 and 2, which differ from each other. A sort given such answers has no consistent
    // order to work with.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Nine entries, holding a name that begins another, accented twins of plain names, an empty
    // name and one with an apostrophe.
    const char* names[] = {"Smith", "Smithson", "Sm\xEFth", "", "M\xFCller", "Muller", "Ng", "O'Neil", "Zed"};
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 200; ++i)
    {
        // Draws start at 1, so pick runs from 0 to 9. The value 9 is one past the names and takes
        // the nameless branch before it can be used as an index; the remainder by 9 keeps the
        // first name in range, as with pick 8 and i 5, which give 13 % 9 = 4.
        const int32_t pick = get_random_number(10) - 1;
        // Slot 9: no name entries at all.
        PLAYER* player = pick == 9 ? add_player(nullptr, nullptr) : add_player(names[pick], names[(pick + i) % 9]);
        // True for 29 of the 200 players: 0, 7, 14 and so on up to 196.
        const bool degenerate = i % 7 == 0;
        player->pitching_stats.era = degenerate ? nan : get_random_number(900) / 100.0;
        // Three whole numbers with three possible thirds give nine distinct innings for 200
        // players, so code 612 meets many full ties.
        player->pitching_stats.ip = get_random_number(3) * 50;
        player->pitching_stats.ipf = get_random_number(3) - 1;
        player->batting_stats.avg = degenerate ? nan : get_random_number(400) / 1000.0;
        player->batting_stats.hr = get_random_number(5);
        player->values.overall_value = static_cast<int16_t>(get_random_number(3) * 500);
        player->sort_value = degenerate ? nan : get_random_number(4);
        player->sort_score = get_random_number(3);
        player->streak_length = get_random_number(3);
        player->streak_active = get_random_number(2) - 1;
        player->person_sort_value = degenerate ? nan : get_random_number(5) / 4.0;
        player->organization_id = get_random_number(4);
        player->game.substitution_order = static_cast<int16_t>(get_random_number(4) - 1);
        players.push_back(player);
    }
    check_sorts_in_bounds(players, &compare_players_by_name, "names");
    // One code of each kind: 634 lists the lowest first and holds NaN, 526 lists the highest first
    // and holds NaN, 511 is a plain count and 612 adds the thirds.
    for (int32_t code : {634, 526, 511, 612})
        check_sorts_in_bounds(players, get_player_stat_comparator(code), "statistics");
    check_sorts_in_bounds(players, &compare_players_by_overall_value, "values");
    check_sorts_in_bounds(players, &compare_players_by_sort_score, "scores");
    check_sorts_in_bounds(players, &compare_players_by_sort_value, "sort value");
    check_sorts_in_bounds(players, &compare_players_by_streak, "streaks");
    check_sorts_in_bounds(players, &compare_persons_by_team_league, "team league");
    check_sorts_in_bounds(players, &compare_persons_by_sort_value, "person sort value");
    check_sorts_in_bounds(players, &compare_players_by_organization, "organisations");
    check_sorts_in_bounds(players, &compare_players_by_substitution_order, "box score");

    // Entries against pitchers of every kind of name, and against pitchers not in the game.
    std::vector<INDIVIDUAL_BATTING_STATS> against(200);
    for (auto& entry : against)
    {
        // A pick from 0 to 199 is the index of a player; 200 to 219 becomes an id from 5200 to
        // 5219, far above the ids of the players added here, so about one entry in eleven has no
        // pitcher.
        const int32_t pick = get_random_number(220) - 1;
        entry.opponent_id = pick < 200 ? players[static_cast<size_t>(pick)]->id : 5000 + pick;
    }
    check_sorts_in_bounds(pointers_to(against), &compare_batting_against_pitchers, "batting against pitchers");
    check_sorts_in_bounds(pointers_to(against), &compare_batting_vs_pitcher_records, "batting vs pitcher records");

    // A name that begins another sorts first, whichever operand it is.
    PLAYER* smith = add_player("Smith", "Al");
    PLAYER* smithson = add_player("Smithson", "Al");
    INDIVIDUAL_BATTING_STATS against_smith;
    against_smith.opponent_id = smith->id;
    INDIVIDUAL_BATTING_STATS against_smithson;
    against_smithson.opponent_id = smithson->id;
    CITY smith_city;
    smith_city.name = "Smith";
    CITY smithson_city;
    smithson_city.name = "Smithson";
    TEAM* smith_club = add_team("Smith");
    TEAM* smithson_club = add_team("smithson");
    // Both slots have the same first two numbers, so the comparison has to reach the names.
    TEAM_SLOT smith_slot = {0, 0, smith_club->team_id};
    TEAM_SLOT smithson_slot = {0, 0, smithson_club->team_id};
    NATION smith_nation;
    smith_nation.short_name = "Smith";
    smith_nation.name = "Smith";
    NATION smithson_nation;
    smithson_nation.short_name = "Smithson";
    smithson_nation.name = "Smithson";
    struct PREFIX_CASE
    {
        const char* what;
        int32_t (*compare)(const void*, const void*, int32_t);
        const void* prefix;
        const void* longer;
        // False where the comparator keeps its order under both arguments, as the slot order by
        // name does.
        bool argument_reverses;
    };
    const PREFIX_CASE prefix_cases[] = {
        {"player names", &compare_players_by_name, smith, smithson, true},
        {"batting against pitchers", &compare_batting_against_pitchers, &against_smith, &against_smithson, true},
        {"city names", &compare_cities_by_name, &smith_city, &smithson_city, true},
        {"nation names", &compare_nations_by_short_name, &smith_nation, &smithson_nation, true},
        {"nation full names", &compare_nations_by_name, &smith_nation, &smithson_nation, true},
        {"team slots by name", &compare_team_slots_by_name, &smith_slot, &smithson_slot, false},
    };
    for (const PREFIX_CASE& c : prefix_cases)
        for (int32_t argument : {0, 1})
        {
            SCOPED_TRACE(c.what);
            // The shorter name is expected first, -1, unless the argument is 1 and the comparator
            // follows it, which gives 1.
            const int32_t before = c.argument_reverses && argument != 0 ? 1 : -1;
            // Checked with the operands both ways round, because a comparison that stopped at the
            // end of its first operand would see Smith and Smithson as equal in one direction
            // only.
            EXPECT_EQ(sign(c.compare(c.prefix, c.longer, argument)), before);
            EXPECT_EQ(sign(c.compare(c.longer, c.prefix, argument)), -before);
        }

    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < 200; ++i)
    {
        // Clubs 0, 11, 22 and so on are nameless, besides those that draw the empty entry of
        // names.
        TEAM* team = add_team(i % 11 == 0 ? "" : names[get_random_number(9) - 1]);
        // The NaN values follow a different step per field (13, 5, 9 and 6), so a club is often
        // degenerate in one field and ordinary in another.
        team->record.pct = i % 13 == 0 ? nan : get_random_number(10) / 10.0;
        team->record.gb = get_random_number(5);
        team->level = get_random_number(6);
        team->sort_value = i % 5 == 0 ? nan : get_random_number(3);
        team->batting_stats.avg = i % 9 == 0 ? nan : get_random_number(3) / 10.0;
        team->sort_value2 = i % 6 == 0 ? nan : get_random_number(3);
        team->sort_key2 = get_random_number(3);
        team->record.w = static_cast<int16_t>(get_random_number(3));
        team->human_team = static_cast<uint8_t>(get_random_number(4) == 1 ? 1 : 0);
        // A quarter of the draws give a parent id from 1 to 250. With 202 clubs in the end, it may
        // name another club, the club itself or none, and the schedule page order has to cope with
        // each.
        team->parent_team_id = get_random_number(4) == 1 ? get_random_number(250) : 0;
        teams.push_back(team);
    }
    check_sorts_in_bounds(teams, &compare_teams_by_name, "club names");
    check_sorts_in_bounds(teams, &compare_teams_by_pct, "standings");
    check_sorts_in_bounds(teams, &compare_teams_by_games_behind, "games behind");
    check_sorts_in_bounds(teams, &compare_teams_by_level, "levels");
    check_sorts_in_bounds(teams, &compare_teams_by_sort_value, "club sort value");
    check_sorts_in_bounds(teams, get_team_stat_comparator(526), "club statistics");
    check_sorts_in_bounds(teams, &compare_teams_by_sort_value2, "club second sort value");
    check_sorts_in_bounds(teams, &compare_teams_by_sort_key2, "club second sort key");
    check_sorts_in_bounds(teams, &compare_teams_by_wins, "club record");

    // Schedule slots and games over those clubs (and over ids that name none).
    std::vector<TEAM_SLOT> slots(200);
    std::vector<SCHEDULED_GAME> games(200);
    for (size_t i = 0; i < slots.size(); ++i)
    {
        // The first two numbers are 0 or 1, so 200 slots fall into four groups and the id or name
        // has to order them within a group. Club ids from 203 to 220 name no club.
        slots[i] = {static_cast<int16_t>(get_random_number(2) - 1), static_cast<int16_t>(get_random_number(2) - 1),
                    get_random_number(220)};
        games[i].home_team = get_random_number(220);
        games[i].away_team = get_random_number(220);
        games[i].day = static_cast<uint8_t>(get_random_number(3) - 1); // 0: no day
        games[i].month = 6;
        games[i].year = 2012;
        games[i].time = static_cast<int16_t>(get_random_number(3) * 100);
    }
    check_sorts_in_bounds(pointers_to(slots), &compare_team_slots, "team slots");
    check_sorts_in_bounds(pointers_to(slots), &compare_team_slots_by_name, "team slots by name");
    check_sorts_in_bounds(pointers_to(games), &compare_games_for_schedule_page, "schedule page");

    std::vector<PLAYOFF_PLACE> places(200);
    for (auto& place : places)
    {
        const bool wildcard = get_random_number(3) == 1;
        // Keeps to the form of the hand-written places above: a wildcard has the special position
        // and a number from 1 to 3, any other place has a position from 1 to 3 and 0 at the end.
        place = {static_cast<int16_t>(get_random_number(8)), static_cast<uint8_t>(get_random_number(2) - 1),
                 static_cast<uint8_t>(get_random_number(3) - 1),
                 static_cast<uint8_t>(wildcard ? PLAYOFF_PLACE_WILDCARD_POSITION : get_random_number(3)),
                 static_cast<uint8_t>(wildcard ? get_random_number(3) : 0)};
    }
    check_sorts_in_bounds(pointers_to(places), &compare_playoff_places, "playoff places");
    check_sorts_in_bounds(pointers_to(places), &compare_playoff_seeds, "playoff seeds");

    // Nations and cities named like the players, some without a name.
    std::vector<NATION> nations(200);
    std::vector<CITY> cities(200);
    for (size_t i = 0; i < nations.size(); ++i)
    {
        // 200 nations share 50 possible ids, so some ids must repeat and the order by id meets
        // ties between different objects.
        nations[i].nation_id = get_random_number(50);
        nations[i].short_name = names[get_random_number(9) - 1];
        nations[i].name_nationality = names[get_random_number(9) - 1];
        cities[i].name = names[get_random_number(9) - 1];
        // City ids repeat as well, so even the last tie-break of the order by name can come out
        // equal.
        cities[i].city_id = get_random_number(50);
        cities[i].population = get_random_number(3);
    }
    check_sorts_in_bounds(pointers_to(nations), &compare_nations_by_id, "nations by id");
    check_sorts_in_bounds(pointers_to(nations), &compare_nations_by_short_name, "nations by name");
    check_sorts_in_bounds(pointers_to(nations), &compare_nations_by_nationality, "nationalities");
    check_sorts_in_bounds(pointers_to(cities), &compare_cities_by_population, "cities by population");
    check_sorts_in_bounds(pointers_to(cities), &compare_cities_by_name, "cities by name");

    std::vector<COACH_CONTRACT> offers(200);
    for (auto& offer : offers)
    {
        // Gives offers from -2 to 2, so negative values and zero are sorted together with positive
        // ones.
        offer.offer_value = get_random_number(5) - 3;
    }
    check_sorts_in_bounds(pointers_to(offers), &compare_contract_offers_by_value, "coach offers");

    std::vector<BASIC_BATTING_STATS> lines(200);
    for (auto& line : lines)
    {
        // Four years, six levels and three leagues make 72 combinations for 200 lines, so lines
        // that agree in all three are certain to occur.
        line.year = static_cast<int16_t>(2000 + get_random_number(4));
        line.level_id = static_cast<uint8_t>(get_random_number(6));
        line.league_id = get_random_number(3);
    }
    check_sorts_in_bounds(pointers_to(lines), &compare_batting_records_by_year, "yearly records");
}
} // namespace comparators_test
