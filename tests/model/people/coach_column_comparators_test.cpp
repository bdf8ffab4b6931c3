/*
 * Checks the comparators that sort coaches by a list column, first against a table of hand-picked
 * pairs and then by drawing random coaches for each column that has a comparator. The fixture
 * swaps the global db for a small database with two teams, and the tests build coaches through its
 * helper. In both tests a column number yields a comparator, and the column and arrow direction
 * yield the argument passed to it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_column_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace coach_column_comparators_test
{
// Comparators may return a result of any size, so the tests compare only its direction.
int32_t sign(int32_t v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

class CoachColumnComparators : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Initialised when the fixture is constructed, before SetUp replaces db, so TearDown can put
    // the earlier pointer back.
    DATABASE* saved = db;
    std::vector<COACH*> coaches;

    void SetUp() override
    {
        reset_random_generator();
        db = new DATABASE("coaches.lg");
        db->world = new WORLD();
        auto* league = new LEAGUE();
        league->league_id = 3;
        league->name = "League";
        league->league_level = 1;
        db->world->leagues.add(league);
        for (const char* name : {"Toronto", "Boston"})
        {
            auto* team = new TEAM(name);
            team->abbr = name[0] == 'T' ? "TOR" : "BOS";
            team->league_id = 3;
            db->add_team(team, false);
        }
    }
    void TearDown() override
    {
        // The coaches are never added to the database, so the fixture owns them and frees them
        // while db still exists.
        for (COACH* c : coaches)
            delete c;
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    COACH* coach(const char* last, int32_t team, int32_t id)
    {
        auto* c = new COACH();
        c->id = id;
        // A null last name skips the setter, which gives the random test coaches without one.
        if (last != nullptr)
            c->set_last_name(last, db);
        c->set_first_name("Al", db);
        c->team_id = team;
        c->league_id = team != 0 ? 3 : 0;
        coaches.push_back(c);
        return c;
    }
};

TEST_F(CoachColumnComparators, ColumnsAsATable)
{
    COACH* avery = coach("Avery", 2, 1);
    COACH* young = coach("Young", 2, 2);
    // The hex escape ends at the l, which is no hex digit; a name going on with a letter from a to
    // f would be swallowed by it.
    COACH* umlaut = coach("\xC4lter", 1, 3); // Ä in Latin-1
    COACH* free = coach("Baker", 0, 4);
    // Equal ratings force the rating column to fall back on names.
    avery->teach_hitting = young->teach_hitting = 120;
    const struct
    {
        const char* what;
        int32_t column;
        COACH* a;
        COACH* b;
        uint8_t ascending;
        int32_t expected;
    } rows[] = {
        {"equal ratings, ascending: names Z to A", 1301, young, avery, 1, -1},
        {"equal ratings, descending: names A to Z", 1301, avery, young, 0, -1},
        {"name, user's ascending: A to Z", 1004, avery, young, 1, -1},
        {"folded name puts the umlaut with A", 1004, umlaut, young, 1, -1},
        {"last name byte-wise puts the umlaut after Z", 1006, young, umlaut, 1, -1},
        {"team, user's ascending: A to Z", 1012, avery, umlaut, 1, -1},
        {"one team's coaches in name order, ascending", 1012, avery, young, 1, -1},
        {"one team's coaches in name order, descending", 1012, avery, young, 0, -1},
        {"no team first under the ascending arrow", 1012, free, avery, 1, -1},
        {"no team abbreviation first", 1013, free, avery, 1, -1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        const COACH_COLUMN_COMPARATOR compare = coach_column_comparator(row.column);
        // Stops the test here, since the next statement would call through a null pointer.
        ASSERT_NE(compare, nullptr);
        EXPECT_EQ(sign(compare(row.a, row.b, get_coach_column_sort_argument(row.column, row.ascending))),
                  row.expected);
    }
    EXPECT_EQ(coach_column_comparator(1100), nullptr);
}

TEST_F(CoachColumnComparators, EveryColumnIsAConsistentOrder)
{
    static const char* const names[] = {"Avery", "Young", "Baker", nullptr};
    for (int32_t i = 0; i < 60; ++i)
    {
        // Draws run from 1 to the given limit, so subtracting 1 reaches all four names, null
        // included, and team numbers 0 to 3, where 0 means no team.
        COACH* c = coach(names[get_random_number(4) - 1], get_random_number(4) - 1, i + 1);
        if (get_random_number(3) == 1)
            c->set_nick_name(names[get_random_number(3) - 1], db);
        // Only three ages, 41 to 43, among 60 coaches guarantee many ties, which exercise the
        // tie-breaking.
        c->age = static_cast<int16_t>(40 + get_random_number(3));
        c->position = static_cast<uint8_t>(get_random_number(9));
        c->scout_major = static_cast<int16_t>(get_random_number(3) * 50);
        c->date_of_birth.set_date(1, 1, static_cast<int16_t>(1950 + get_random_number(3)));
    }
    int32_t columns = 0;
    for (int32_t id = 1000; id <= 1405; ++id)
    {
        const COACH_COLUMN_COMPARATOR compare = coach_column_comparator(id);
        if (compare == nullptr)
            continue;
        ++columns;
        for (uint8_t ascending : {0, 1})
        {
            const int32_t arg = get_coach_column_sort_argument(id, ascending);
            for (int32_t n = 0; n < 300; ++n)
            {
                const COACH* a = coaches[static_cast<size_t>(get_random_number(60) - 1)];
                const COACH* b = coaches[static_cast<size_t>(get_random_number(60) - 1)];
                const COACH* c = coaches[static_cast<size_t>(get_random_number(60) - 1)];
                // Swapping the operands must flip the sign. When both draws hit the same coach,
                // this forces a result of 0.
                ASSERT_EQ(sign(compare(a, b, arg)), -sign(compare(b, a, arg))) << id;
                // Transitivity: if a is not after b and b not after c, a must not be after c. A
                // sort can misbehave without it.
                if (compare(a, b, arg) <= 0 && compare(b, c, arg) <= 0)
                {
                    ASSERT_LE(compare(a, c, arg), 0) << id;
                }
            }
        }
    }
    // Without this count, the loop would also pass if lookups returned null for every number.
    EXPECT_EQ(columns, 34);
}
} // namespace coach_column_comparators_test
