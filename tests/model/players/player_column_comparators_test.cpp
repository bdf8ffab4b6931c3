#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_column_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace player_column_comparators_test
{
// Every column id of the player lists, and the statistic codes the leader lists add.
std::vector<int32_t> all_column_ids()
{
    std::vector<int32_t> ids;
    for (int32_t id = 1; id <= 37; ++id)
        ids.push_back(id);
    for (int32_t id = 101; id <= 120; ++id)
        ids.push_back(id);
    for (int32_t id = 201; id <= 217; ++id)
        ids.push_back(id);
    for (int32_t id = 301; id <= 319; ++id)
        ids.push_back(id);
    for (int32_t id = 401; id <= 403; ++id)
        ids.push_back(id);
    for (int32_t id = 501; id <= 536; ++id)
        ids.push_back(id);
    for (int32_t id = 601; id <= 668; ++id)
        ids.push_back(id);
    for (int32_t id = 701; id <= 717; ++id)
        ids.push_back(id);
    for (int32_t id = 801; id <= 812; ++id)
        ids.push_back(id);
    return ids;
}

int32_t sign(int32_t v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

class PlayerColumnComparators : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    PTRARRAY players{256};

    void SetUp() override
    {
        reset_random_generator();
        db = new DATABASE("columns.lg");
        db->world = new WORLD();
        db->world->date.set_date(1, 7, 2012);
        for (int32_t l = 0; l < 2; ++l)
        {
            auto* league = new LEAGUE();
            league->league_id = 10 + l;
            league->name = l == 0 ? "Major" : "Minor";
            league->abbr = l == 0 ? "ML" : "";
            league->league_level = static_cast<uint8_t>(1 + l);
            league->season_year = 2012;
            db->world->leagues.add(league);
        }
        static const char* const team_names[] = {"Boston", "Atlanta", "Boston", ""};
        for (int32_t t = 0; t < 4; ++t)
        {
            auto* team = new TEAM(team_names[t]);
            team->league_id = 10 + t % 2;
            db->add_team(team, false);
        }
        static const char* const names[] = {"Avery",  "Baker", "Young",    "Müller",
                                            "Muller", "Smith", "Smithson", ""};
        for (int32_t i = 0; i < 200; ++i)
        {
            auto* p = new PLAYER();
            db->add_player(p);
            // A quarter of the players are degenerate: no names, a team id that names no
            // team, a contract whose year index runs past its end, every rating 0.
            const bool degenerate = i % 4 == 3;
            if (!degenerate)
            {
                p->set_last_name(names[get_random_number(8) - 1], db);
                p->set_first_name(names[get_random_number(8) - 1], db);
                if (get_random_number(3) == 1)
                    p->set_nick_name(names[get_random_number(8) - 1], db);
            }
            p->team_id = degenerate ? 99 : get_random_number(5) - 1;
            p->league_id = 9 + get_random_number(3);
            p->date_of_birth.set_date(static_cast<int8_t>(get_random_number(3)), 5,
                                      static_cast<int16_t>(1980 + get_random_number(3)));
            p->age = static_cast<int16_t>(get_random_number(3) + 20);
            p->height = static_cast<int16_t>(get_random_number(3) + 180);
            p->bats = static_cast<int8_t>(get_random_number(3));
            p->position = static_cast<uint8_t>(get_random_number(11) - 1);
            p->role = static_cast<uint8_t>(get_random_number(2) == 1 ? 0 : 10 + get_random_number(3));
            p->uniform_number = static_cast<uint8_t>(get_random_number(3) == 1 ? 0 : get_random_number(4));
            p->national_pop = static_cast<uint8_t>(get_random_number(8) - 1);
            p->list_ability_grade = 20 + 5 * get_random_number(3);
            p->status_code = static_cast<uint16_t>(get_random_number(3) - 1);
            p->shown_batting_overall.power =
                static_cast<int16_t>(degenerate ? 0 : get_random_number(3) * 100);
            p->shown_running_ratings.speed = static_cast<uint8_t>(degenerate ? 0 : get_random_number(4) * 50);
            p->contract.is_major = static_cast<uint8_t>(get_random_number(2) - 1);
            p->contract.years = static_cast<uint8_t>(degenerate ? 40 : get_random_number(4) - 1);
            p->contract.current_year = static_cast<uint8_t>(degenerate ? 200 : get_random_number(2) - 1);
            p->contract.salary0 = 1000 * get_random_number(3);
            p->contract.salary1 = 1000 * get_random_number(3);
            p->batting_stats.ab = get_random_number(3);
            p->batting_stats.avg = get_random_number(3) / 10.0;
            p->pitching_stats.ip = get_random_number(3);
            p->pitching_stats.ipf = get_random_number(3) - 1;
            p->pitching_stats.era = get_random_number(3) * 1.5;
            p->fielding_stats.ip = get_random_number(2);
            players.add(p);
        }
    }
    void TearDown() override
    {
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
};

TEST_F(PlayerColumnComparators, EveryColumnOrdersConsistentlyInBothDirections)
{
    int32_t columns_with_comparator = 0;
    for (int32_t id : all_column_ids())
    {
        const PLAYER_COLUMN_COMPARATOR compare = player_column_comparator(id);
        if (compare == nullptr)
        {
            EXPECT_TRUE(id == 523 || id == 621 || id == 215 || id == 310 || id == 635 || id == 636) << id;
            continue;
        }
        ++columns_with_comparator;
        prepare_player_column_keys(players, id);
        for (uint8_t ascending : {0, 1})
        {
            const int32_t arg = get_player_column_sort_argument(id, ascending);
            for (int32_t n = 0; n < 600; ++n)
            {
                const void* a = players.items[get_random_number(players.count) - 1];
                const void* b = players.items[get_random_number(players.count) - 1];
                const void* c = players.items[get_random_number(players.count) - 1];
                ASSERT_EQ(sign(compare(a, b, arg)), -sign(compare(b, a, arg)))
                    << "antisymmetry, column " << id;
                if (compare(a, b, arg) <= 0 && compare(b, c, arg) <= 0)
                {
                    ASSERT_LE(compare(a, c, arg), 0) << "transitivity, column " << id;
                }
            }
            PTRARRAY sorted(256);
            for (int32_t i = 0; i < players.count; ++i)
                sorted.add(players.items[i]);
            ASSERT_TRUE(sort_players_by_column(&sorted, id, ascending));
            ASSERT_EQ(sorted.count, players.count);
            for (int32_t i = 1; i < sorted.count; ++i)
                ASSERT_LE(compare(sorted.items[i - 1], sorted.items[i], arg), 0) << "column " << id;
        }
    }
    EXPECT_EQ(columns_with_comparator, 221 + 2) << "the catalogue's columns and the leader codes 535 and 650";
}

// A whole-list sort gives exactly the order of the column's comparator under the
// stable merge sort, ties included, for names the accent folding holds equal (Latin-1
// u-umlaut and u), a letter that spells as two ("ss" for the sharp s against "s"),
// missing names, long names alike in their first letters, and equal keys, in both
// directions.
TEST_F(PlayerColumnComparators, WholeListSortKeepsTheComparatorsOrder)
{
    // Long names that agree on their first eight letters, one of them only once folded.
    static const char* const names[] = {"M\xfcller",       "Muller",         "Stra\xdf",        "Strass",
                                        "Strat",          "",               "Smith",          "\xc9mile",
                                        "Emile",          "Van der Berg",   "Van der Bergh",  "Van der B\xe9rg"};
    for (int32_t i = 0; i < players.count; ++i)
    {
        auto* p = static_cast<PLAYER*>(players.items[i]);
        if (i % 5 == 4)
            continue; // keep some of the fixture's own names and missing entries
        p->set_last_name(names[get_random_number(12) - 1], db);
        p->set_first_name(names[get_random_number(12) - 1], db);
    }
    // One statistic holds a NaN: the comparator calls it equal to everything.
    static_cast<PLAYER*>(players.items[7])->batting_stats.avg = std::numeric_limits<double>::quiet_NaN();
    for (int32_t id : all_column_ids())
    {
        const PLAYER_COLUMN_COMPARATOR compare = player_column_comparator(id);
        if (compare == nullptr)
            continue;
        for (uint8_t ascending : {0, 1})
        {
            // A shuffled start, so that the ties' order says something.
            PTRARRAY start(256);
            for (int32_t i = 0; i < players.count; ++i)
                start.add(players.items[(i * 37 + 11) % players.count]);
            PTRARRAY expected(256);
            PTRARRAY sorted(256);
            for (int32_t i = 0; i < start.count; ++i)
            {
                expected.add(start.items[i]);
                sorted.add(start.items[i]);
            }
            prepare_player_column_keys(expected, id);
            expected.sort(compare, get_player_column_sort_argument(id, ascending));
            ASSERT_TRUE(sort_players_by_column(&sorted, id, ascending));
            for (int32_t i = 0; i < sorted.count; ++i)
                ASSERT_EQ(sorted.items[i], expected.items[i])
                    << "column " << id << (ascending != 0 ? " ascending" : " descending") << ", row " << i;
        }
    }
}

// One table per idiom: two players who differ only in the key, the order under the
// list's ascending byte.
TEST_F(PlayerColumnComparators, IdiomsAsATable)
{
    auto* a = static_cast<PLAYER*>(players.items[0]);
    auto* b = static_cast<PLAYER*>(players.items[1]);
    a->set_last_name("Avery", db);
    b->set_last_name("Young", db);
    a->set_first_name("Al", db);
    b->set_first_name("Al", db);
    const struct
    {
        const char* what;
        int32_t column;
        void (*set)(PLAYER* a, PLAYER* b);
        uint8_t ascending;
        int32_t expected; // sign of (a, b)
    } rows[] = {
        {"height, ascending arrow: shortest first", 10,
         [](PLAYER* x, PLAYER* y)
         {
             x->height = 170;
             y->height = 190;
         },
         1, -1},
        {"height, descending arrow", 10,
         [](PLAYER* x, PLAYER* y)
         {
             x->height = 170;
             y->height = 190;
         },
         0, 1},
        {"name column, ascending arrow: A to Z", 4, [](PLAYER*, PLAYER*) {}, 1, -1},
        {"name column, descending arrow: Z to A", 4, [](PLAYER*, PLAYER*) {}, 0, 1},
        {"no nickname reads zzzz", 3,
         [](PLAYER* x, PLAYER* y)
         {
             x->set_nick_name_entry(nullptr);
             y->set_nick_name("Yogi", db);
         },
         1, 1},
        {"Disliked below Unknown", 27,
         [](PLAYER* x, PLAYER* y)
         {
             x->national_pop = 7;
             y->national_pop = 0;
         },
         1, -1},
        {"no role first, both ways", 17,
         [](PLAYER* x, PLAYER* y)
         {
             x->role = 0;
             y->role = 11;
         },
         0, -1},
        {"no uniform number first, both ways", 31,
         [](PLAYER* x, PLAYER* y)
         {
             x->uniform_number = 0;
             y->uniform_number = 5;
         },
         0, -1},
        {"salary only on a major contract", 801,
         [](PLAYER* x, PLAYER* y)
         {
             x->contract.is_major = 0;
             x->contract.years = 1;
             x->contract.current_year = 0;
             x->contract.salary0 = 900000;
             y->contract.is_major = 1;
             y->contract.years = 1;
             y->contract.current_year = 0;
             y->contract.salary0 = 1000;
         },
         0, 1},
        {"a year index past the ten salaries counts 0", 801,
         [](PLAYER* x, PLAYER* y)
         {
             x->contract.is_major = 1;
             x->contract.years = 3;
             x->contract.current_year = 250;
             x->contract.salary9 = 900000;
             y->contract.is_major = 1;
             y->contract.years = 1;
             y->contract.current_year = 0;
             y->contract.salary0 = 1000;
         },
         0, 1},
        {"contract value sums only the contract's years", 803,
         [](PLAYER* x, PLAYER* y)
         {
             x->contract.years = 2;
             x->contract.salary0 = 500000;
             x->contract.salary1 = 600000;
             x->contract.salary2 = 900000;
             y->contract.years = 3;
             y->contract.salary0 = 400000;
             y->contract.salary1 = 400000;
             y->contract.salary2 = 400000;
         },
         0, 1},
        {"a free agent's team text sorts first", 19,
         [](PLAYER* x, PLAYER* y)
         {
             x->team_id = 0;
             y->team_id = 2;
         },
         1, -1},
        {"teams A to Z under the ascending arrow", 19,
         [](PLAYER* x, PLAYER* y)
         {
             x->team_id = 2;
             y->team_id = 1;
         },
         1, -1},
        {"age from the birth date, not the stored age", 7,
         [](PLAYER* x, PLAYER* y)
         {
             x->date_of_birth.set_date(1, 1, 1990);
             x->age = 40;
             y->date_of_birth.set_date(1, 1, 1980);
             y->age = 20;
         },
         1, -1},
        {"grades by id on a tie, no names", 29,
         [](PLAYER* x, PLAYER* y) { x->list_ability_grade = y->list_ability_grade = 55; }, 0, 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        row.set(a, b);
        PTRARRAY two;
        two.add(a);
        two.add(b);
        prepare_player_column_keys(two, row.column);
        const PLAYER_COLUMN_COMPARATOR compare = player_column_comparator(row.column);
        ASSERT_NE(compare, nullptr);
        EXPECT_EQ(sign(compare(a, b, get_player_column_sort_argument(row.column, row.ascending))),
                  row.expected);
    }
}

TEST_F(PlayerColumnComparators, PositionThenRoleThenNames)
{
    auto* closer = static_cast<PLAYER*>(players.items[0]);
    auto* starter = static_cast<PLAYER*>(players.items[1]);
    auto* catcher = static_cast<PLAYER*>(players.items[2]);
    closer->position = 1;
    closer->role = 13;
    starter->position = 1;
    starter->role = 11;
    catcher->position = 2;
    catcher->role = 0;
    PTRARRAY list;
    list.add(catcher);
    list.add(closer);
    list.add(starter);
    list.sort(&compare_players_by_position, 1);
    EXPECT_EQ(list.items[0], starter);
    EXPECT_EQ(list.items[1], closer);
    EXPECT_EQ(list.items[2], catcher);
}
} // namespace player_column_comparators_test
