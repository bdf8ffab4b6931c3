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
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/teams/team_history.h"
#include "model/people/human_manager.h"
#include "model/mail/mail_comparators.h"
#include "model/mail/mail_message.h"
#include "model/world/league_event.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "model/world/world_comparators.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace comparators_test
{
using SETTER = void (*)(PLAYER* player, double value);
#define SET(total, field)                                                                                        \
    [](PLAYER* player, double value) { player->total.field = static_cast<decltype(player->total.field)>(value); }

// Every statistic code: the field its comparator reads and whether leader lists put
// the smallest value first.
struct CODE_CASE
{
    int32_t code;
    SETTER set;
    bool lowest_first;
};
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

class Comparators : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;

    void SetUp() override
    {
        db = new DATABASE("sorting.lg");
        db->world = new WORLD();
    }
    void TearDown() override
    {
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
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
    TEAM* add_team(const char* name)
    {
        auto* team = new TEAM(name);
        db->add_team(team, false);
        return team;
    }
};

int32_t sign(int32_t value) { return (value > 0) - (value < 0); }

TEST_F(Comparators, EveryStatisticCodeReadsItsFieldInItsDirection)
{
    int32_t player_codes = 0;
    int32_t count = 0;
    const STAT_CODE* rows = get_stat_codes(&count);
    for (int32_t i = 0; i < count; ++i)
        player_codes += rows[i].for_players ? 1 : 0;
    EXPECT_EQ(player_codes, 117);
    EXPECT_EQ(sizeof(code_cases) / sizeof(code_cases[0]), 117u);
    for (int32_t code : {523, 621, 500, 537, 600, 669, 700, 718})
        EXPECT_EQ(get_player_stat_comparator(code), nullptr) << code;
    EXPECT_EQ(get_player_stat_comparator(635), nullptr);
    EXPECT_EQ(get_player_stat_comparator(636), nullptr);

    PLAYER* baker = add_player("Baker");
    PLAYER* young = add_player("Young");
    for (const CODE_CASE& c : code_cases)
    {
        SCOPED_TRACE(c.code);
        const STAT_COMPARATOR compare = get_player_stat_comparator(c.code);
        ASSERT_NE(compare, nullptr);
        const int32_t argument = get_leader_sort_argument(c.code);
        EXPECT_EQ(argument, c.lowest_first ? 1 : 0);
        baker->batting_stats = BATTING_STATS{};
        baker->pitching_stats = PITCHING_STATS{};
        baker->fielding_stats = FIELDING_STATS{};
        young->batting_stats = BATTING_STATS{};
        young->pitching_stats = PITCHING_STATS{};
        young->fielding_stats = FIELDING_STATS{};
        c.set(baker, 1);
        c.set(young, 2);
        EXPECT_EQ(get_player_stat_value(young, c.code), 2.0);
        // On the leader board the better value leads.
        EXPECT_EQ(compare(baker, young, argument), c.lowest_first ? -1 : 1);
        EXPECT_EQ(compare(young, baker, argument), c.lowest_first ? 1 : -1);
        // Equal values: names in the list's direction (A to Z for 0, Z to A for 1).
        c.set(young, 1);
        EXPECT_EQ(compare(baker, young, 0), -1);
        EXPECT_EQ(compare(baker, young, 1), 1);
        EXPECT_EQ(compare(baker, baker, argument), 0);
    }
}

TEST_F(Comparators, InningsCountTheirThirdsAndEqualNamesGoByTheLargerId)
{
    PLAYER* a = add_player("Perez", "Jose");
    PLAYER* b = add_player("P\xE9rez", "Jos\xE9");
    const STAT_COMPARATOR innings = get_player_stat_comparator(612);
    a->pitching_stats.ip = 100;
    a->pitching_stats.ipf = 2;
    b->pitching_stats.ip = 101;
    EXPECT_EQ(innings(a, b, 0), 1);
    EXPECT_EQ(innings(a, b, 1), -1);
    b->pitching_stats.ip = 100;
    b->pitching_stats.ipf = 1;
    EXPECT_EQ(innings(a, b, 0), -1);
    b->pitching_stats.ipf = 2;
    // Names equal once the accents are spelled out: the larger id first either way.
    EXPECT_EQ(innings(a, b, 0), 1);
    EXPECT_EQ(innings(a, b, 1), 1);
    const STAT_COMPARATOR fielding = get_player_stat_comparator(714);
    a->fielding_stats.ip = 50;
    b->fielding_stats.ip = 50;
    b->fielding_stats.ipf = 1;
    EXPECT_EQ(fielding(a, b, 0), 1);
}

TEST_F(Comparators, ComponentEraWithoutBattersFacedIsZero)
{
    PLAYER* pitcher = add_player("Arm");
    BASIC_PITCHING_STATS line;
    line.ip = 5;
    line.ha = 3;
    line.g = 1;
    pitcher->pitching_stats.add_basic(&line);
    EXPECT_EQ(pitcher->pitching_stats.cera, 0.0);
    EXPECT_FALSE(std::isnan(get_player_stat_value(pitcher, 649)));
}

TEST_F(Comparators, ClubRankingsRunBestFirstAndFallBackToTheSortValue)
{
    const std::set<int32_t> lowest_best = {506, 615, 616, 617, 618, 619, 620, 622, 623, 624, 634, 635, 636,
                                           637, 638, 639, 640, 641, 642, 644, 645, 646, 647, 649, 717};
    const std::set<int32_t> no_order = {523, 536, 605, 621, 651, 701, 702, 0, 800};
    TEAM* atlanta = add_team("Atlanta");
    TEAM* boston = add_team("Boston");
    int32_t ordered = 0;
    for (int32_t code = 501; code <= 717; ++code)
    {
        const TEAM_STAT_COMPARATOR compare = get_team_stat_comparator(code);
        if (no_order.count(code) != 0 || find_stat_code(code) == nullptr)
        {
            EXPECT_EQ(compare, &compare_teams_by_sort_value) << code;
            continue;
        }
        ++ordered;
        const int32_t argument = get_team_ranking_argument(code);
        EXPECT_EQ(argument, lowest_best.count(code) != 0 ? 1 : 0) << code;
        // Equal values: A to Z for the lowest-first rankings, Z to A for the others.
        EXPECT_EQ(compare(atlanta, boston, argument), argument != 0 ? -1 : 1) << code;
    }
    EXPECT_EQ(ordered, 114);
    atlanta->pitching_stats[1].era = 3.0;
    boston->pitching_stats[1].era = 4.0;
    atlanta->pitching_stats[2].era = 5.0;
    boston->pitching_stats[2].era = 2.0;
    EXPECT_EQ(get_team_stat_comparator(635)(atlanta, boston, 1), -1);
    EXPECT_EQ(get_team_stat_comparator(636)(atlanta, boston, 1), 1);
}

TEST_F(Comparators, NamesValuesRecordsAndClubOrders)
{
    PLAYER* avery = add_player("Avery");
    PLAYER* baker = add_player("Baker");
    PLAYER* young = add_player("Young");
    PTRARRAY list;
    for (PLAYER* p : {baker, young, avery})
        list.add(p);
    list.sort(&compare_players_by_name, 0);
    EXPECT_EQ(list.items[0], avery);
    EXPECT_EQ(list.items[2], young);
    list.sort(&compare_players_by_name, 1);
    EXPECT_EQ(list.items[0], young);

    avery->values.overall_value = 1200;
    baker->values.overall_value = 1200;
    EXPECT_EQ(compare_players_by_overall_value(avery, baker, 0), 1); // id 2 first
    EXPECT_EQ(compare_players_by_overall_value(avery, baker, 1), -1);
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
    records.sort(&compare_batting_records_by_year, 1);
    EXPECT_EQ(records.items[0], &lines[2]);
    EXPECT_EQ(records.items[1], &lines[1]);
    EXPECT_EQ(records.items[2], &lines[0]);
    BASIC_FIELDING_STATS short_stop;
    short_stop.position = 6;
    BASIC_FIELDING_STATS second_base;
    second_base.position = 4;
    for (int32_t argument : {0, 1})
        EXPECT_EQ(compare_fielding_records_by_year(&second_base, &short_stop, argument), -1);

    TEAM* unnamed = add_team("");
    TEAM* boston = add_team("Boston");
    TEAM* atlanta = add_team("Atlanta");
    TEAM* boston_too = add_team("Boston");
    PTRARRAY teams;
    for (TEAM* t : {boston_too, atlanta, unnamed, boston})
        teams.add(t);
    teams.sort(&compare_teams_by_name, 1);
    EXPECT_EQ(teams.items[0], unnamed);
    EXPECT_EQ(teams.items[1], atlanta);
    EXPECT_EQ(teams.items[2], boston);
    EXPECT_EQ(teams.items[3], boston_too);
    teams.sort(&compare_teams_by_name, 0);
    EXPECT_EQ(teams.items[0], boston_too);
    EXPECT_EQ(teams.items[3], unnamed);

    // Standings: equal percentages and games behind list A to Z.
    atlanta->record.pct = boston->record.pct = 0.5;
    EXPECT_EQ(compare_teams_by_pct(atlanta, boston, 0), 1);
    EXPECT_EQ(compare_teams_by_games_behind(atlanta, boston, 1), -1);
    atlanta->record.gb = 2.5;
    EXPECT_EQ(compare_teams_by_games_behind(atlanta, boston, 1), 1);
    atlanta->level = 3;
    boston->level = 1;
    EXPECT_EQ(compare_teams_by_level(atlanta, boston, 1), 1);
}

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
    parent->sort_affiliates_by_level(db);
    EXPECT_EQ(parent->affiliates[0], triple->team_id);
    EXPECT_EQ(parent->affiliates[1], double_a->team_id);
    EXPECT_EQ(parent->affiliates[2], rookie->team_id);
    EXPECT_EQ(parent->affiliates[3], 99);
    EXPECT_EQ(parent->affiliates[4], 0);
}

TEST_F(Comparators, PastSeasonsAndManagers)
{
    // A past season's entries tie-break by the names they had that season.
    TEAM_HISTORY renamed;
    renamed.name = "Zephyrs";
    renamed.team_id = 1;
    TEAM_HISTORY other;
    other.name = "Aces";
    other.team_id = 2;
    renamed.record.pct = other.record.pct = 0.5;
    EXPECT_EQ(compare_team_history_by_pct(&renamed, &other, 0), -1);
    EXPECT_EQ(compare_team_history_by_games_behind(&renamed, &other, 1), 1);
    renamed.record.gb = 0.0;
    other.record.gb = 3.0;
    EXPECT_EQ(compare_team_history_by_games_behind(&renamed, &other, 1), -1);
    EXPECT_EQ(compare_team_history_by_pct(&renamed, &renamed, 1), 0);

    HUMAN_MANAGER nameless;
    nameless.id = 4;
    HUMAN_MANAGER brown;
    brown.set_last_name("Brown", db);
    brown.id = 2;
    HUMAN_MANAGER brown_too;
    brown_too.set_last_name("Brown", db);
    brown_too.id = 3;
    EXPECT_EQ(compare_human_managers_by_last_name(&nameless, &brown, 1), -1);
    EXPECT_EQ(compare_human_managers_by_last_name(&brown, &brown_too, 1), -1);
    EXPECT_EQ(compare_human_managers_by_last_name(&brown, &brown_too, 0), 1);
    EXPECT_EQ(compare_human_managers_by_last_name(&brown, &brown, 0), 0);
}

TEST_F(Comparators, CalendarOrders)
{
    SCHEDULED_GAME afternoon;
    afternoon.day = 5;
    afternoon.month = 6;
    afternoon.year = 2012;
    afternoon.time = 1305;
    SCHEDULED_GAME night = afternoon;
    night.time = 1905;
    SCHEDULED_GAME undated = afternoon;
    undated.year = 0;
    EXPECT_EQ(compare_games_by_date(&afternoon, &night, 1), -1);
    EXPECT_EQ(compare_games_by_date(&afternoon, &night, 0), 1);
    EXPECT_EQ(compare_games_by_date(&undated, &night, 1), 0);
    EXPECT_EQ(compare_games_by_day(&afternoon, &night, 0), 0);
    night.day = 4;
    EXPECT_EQ(compare_games_by_day(&afternoon, &night, 0), 1);

    LEAGUE_EVENT morning;
    morning.start_date.set_date_and_time(3, 4, 2012, 9, 0, 0);
    LEAGUE_EVENT evening;
    evening.start_date.set_date_and_time(3, 4, 2012, 21, 0, 0);
    EXPECT_EQ(compare_events_by_date(&morning, &evening, 1), 0);
    evening.start_date.set_date_and_time(4, 4, 2012, 21, 0, 0);
    EXPECT_EQ(compare_events_by_date(&morning, &evening, 1), -1);
    EXPECT_EQ(compare_events_by_date(&morning, &evening, 0), 1);

    MAIL_MESSAGE older;
    older.date.set_date(3, 4, 2012);
    older.message_id = 10;
    MAIL_MESSAGE newer = older;
    newer.message_id = 12;
    for (int32_t argument : {0, 1})
        EXPECT_EQ(compare_messages_by_date(&newer, &older, argument), -1);
    newer.date.set_date(4, 4, 2012);
    EXPECT_EQ(compare_messages_by_date(&newer, &older, 0), -1);
    EXPECT_EQ(compare_messages_by_date(&newer, &older, 1), 1);
}

// --- every family sorts random and degenerate items within bounds ---

template <typename ITEM>
void check_sorts_in_bounds(std::vector<ITEM*> items, int32_t (*compare)(const void*, const void*, int32_t),
                           const char* family)
{
    SCOPED_TRACE(family);
    for (int32_t argument : {0, 1})
    {
        PTRARRAY list;
        for (ITEM* item : items)
            list.add(item);
        list.sort(compare, argument);
        ASSERT_EQ(list.count, static_cast<int32_t>(items.size()));
        const std::set<void*> seen(list.items, list.items + list.count);
        EXPECT_EQ(seen.size(), items.size());
        for (ITEM* item : items)
            ASSERT_EQ(compare(item, item, argument), 0);
    }
}

TEST_F(Comparators, EveryFamilySortsRandomAndDegenerateItemsWithinBounds)
{
    reset_random_generator();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const char* names[] = {"Smith", "Smithson", "Sm\xEFth", "", "M\xFCller", "Muller", "Ng", "O'Neil", "Zed"};
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 200; ++i)
    {
        const int32_t pick = get_random_number(10) - 1;
        // Slot 9: no name entries at all.
        PLAYER* player = pick == 9 ? add_player(nullptr, nullptr) : add_player(names[pick], names[(pick + i) % 9]);
        const bool degenerate = i % 7 == 0;
        player->pitching_stats.era = degenerate ? nan : get_random_number(900) / 100.0;
        player->pitching_stats.ip = get_random_number(3) * 50;
        player->pitching_stats.ipf = get_random_number(3) - 1;
        player->batting_stats.avg = degenerate ? nan : get_random_number(400) / 1000.0;
        player->batting_stats.hr = get_random_number(5);
        player->values.overall_value = static_cast<int16_t>(get_random_number(3) * 500);
        player->sort_value = degenerate ? nan : get_random_number(4);
        player->sort_score = get_random_number(3);
        player->streak_length = get_random_number(3);
        player->streak_active = get_random_number(2) - 1;
        players.push_back(player);
    }
    check_sorts_in_bounds(players, &compare_players_by_name, "names");
    for (int32_t code : {634, 526, 511, 612})
        check_sorts_in_bounds(players, get_player_stat_comparator(code), "statistics");
    check_sorts_in_bounds(players, &compare_players_by_overall_value, "values");
    check_sorts_in_bounds(players, &compare_players_by_sort_score, "scores");
    check_sorts_in_bounds(players, &compare_players_by_sort_value, "sort value");
    check_sorts_in_bounds(players, &compare_players_by_streak, "streaks");
    check_sorts_in_bounds(players, &compare_persons_by_team_league, "team league");

    // A name that begins another sorts first, whichever operand it is.
    PLAYER* smith = add_player("Smith", "Al");
    PLAYER* smithson = add_player("Smithson", "Al");
    for (int32_t argument : {0, 1})
    {
        EXPECT_EQ(sign(compare_players_by_name(smith, smithson, argument)), argument != 0 ? 1 : -1);
        EXPECT_EQ(sign(compare_players_by_name(smithson, smith, argument)), argument != 0 ? -1 : 1);
    }

    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < 200; ++i)
    {
        TEAM* team = add_team(i % 11 == 0 ? "" : names[get_random_number(9) - 1]);
        team->record.pct = i % 13 == 0 ? nan : get_random_number(10) / 10.0;
        team->record.gb = get_random_number(5);
        team->level = get_random_number(6);
        team->sort_value = i % 5 == 0 ? nan : get_random_number(3);
        team->batting_stats.avg = i % 9 == 0 ? nan : get_random_number(3) / 10.0;
        teams.push_back(team);
    }
    check_sorts_in_bounds(teams, &compare_teams_by_name, "club names");
    check_sorts_in_bounds(teams, &compare_teams_by_pct, "standings");
    check_sorts_in_bounds(teams, &compare_teams_by_games_behind, "games behind");
    check_sorts_in_bounds(teams, &compare_teams_by_level, "levels");
    check_sorts_in_bounds(teams, &compare_teams_by_sort_value, "club sort value");
    check_sorts_in_bounds(teams, get_team_stat_comparator(526), "club statistics");

    std::vector<BASIC_BATTING_STATS> lines(200);
    std::vector<BASIC_BATTING_STATS*> line_items;
    for (auto& line : lines)
    {
        line.year = static_cast<int16_t>(2000 + get_random_number(4));
        line.level_id = static_cast<uint8_t>(get_random_number(6));
        line.league_id = get_random_number(3);
        line_items.push_back(&line);
    }
    check_sorts_in_bounds(line_items, &compare_batting_records_by_year, "yearly records");
}
} // namespace comparators_test
