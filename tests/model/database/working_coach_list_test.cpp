#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/database/working_coach_list.h"
#include "model/people/coach.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace working_coach_list_test
{
// The game's coaches changed the ways the game changes them, between walks and during
// one: every walk is compared with the walk over db->coaches that asks each coach as it
// comes to him.
class WorkingCoachList : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE database{"coaches.lg"};
    void SetUp() override
    {
        database.world = new WORLD();
        for (int32_t i = 0; i < 6; ++i)
            database.add_coach(new COACH());
    }
    void TearDown() override { database_test_paths::remove_database_test_paths(); }

    COACH* coach(int32_t id) { return database.get_coach(id); }
    std::vector<int32_t> listed()
    {
        std::vector<int32_t> ids;
        for_each_working_coach(database, [&](COACH& c) { ids.push_back(c.id); });
        return ids;
    }
    std::vector<int32_t> walked()
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < database.coaches.count; ++i)
            if (const COACH* c = static_cast<const COACH*>(database.coaches.items[i]);
                c != nullptr && !c->is_deleted() && !c->retired)
                ids.push_back(c->id);
        return ids;
    }
};

TEST_F(WorkingCoachList, WalksAsDbCoachesThroughEveryChangeBetweenWalks)
{
    EXPECT_EQ(listed(), walked());
    coach(2)->retired = 1;
    EXPECT_EQ(listed(), walked()) << "retired";
    coach(4)->set_deleted(true);
    EXPECT_EQ(listed(), walked()) << "deleted";
    database.coaches.add(new COACH()); // a load appends without add_coach
    static_cast<COACH*>(database.coaches.items[database.coaches.count - 1])->id = database.coaches.count;
    EXPECT_EQ(listed(), walked()) << "appended by a load";
    ASSERT_EQ(database.add_coach(new COACH()), 4);
    EXPECT_EQ(listed(), walked()) << "a deleted man's slot reused";
    database.add_coach(new COACH());
    EXPECT_EQ(listed(), walked()) << "appended";
    EXPECT_EQ(listed(), (std::vector<int32_t>{1, 3, 4, 5, 6, 7, 8}));
}

// What the visited coach does on the way: a man who retires later in the walk is not
// visited, one who joins is (at the end, or in a reused slot ahead of the walk), one who
// joins in a slot already passed is not.
TEST_F(WorkingCoachList, ChangesDuringTheWalkAreSeenAsTheWalkOverDbCoachesSeesThem)
{
    enum ACT
    {
        RETIRE_SIX,
        APPEND,
        REUSE_FIVE
    };
    struct CASE
    {
        const char* what;
        int32_t at; // the visit that changes the coaches
        ACT act;
        std::vector<int32_t> visited;
    };
    const CASE cases[] = {
        {"a man ahead retires", 3, RETIRE_SIX, {1, 2, 3, 4}},
        {"a man joins at the end", 3, APPEND, {1, 2, 3, 4, 6, 7}},
        {"a man joins in a slot ahead", 3, REUSE_FIVE, {1, 2, 3, 4, 5, 6}},
        {"a man joins in a slot passed", 6, REUSE_FIVE, {1, 2, 3, 4, 6}},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Coaches 1 to 6, the fifth deleted.
        DATABASE game{"case.lg"};
        game.world = new WORLD();
        for (int32_t i = 0; i < 6; ++i)
            game.add_coach(new COACH());
        game.get_coach(5)->set_deleted(true);
        for_each_working_coach(game, [](COACH&) {}); // the list kept before the walk
        std::vector<int32_t> visited;
        for_each_working_coach_as_they_change(game, [&](COACH& each) {
            visited.push_back(each.id);
            if (each.id != c.at)
                return;
            if (c.act == RETIRE_SIX)
                game.get_coach(6)->retired = 1;
            else if (c.act == APPEND)
            {
                game.coaches.add(new COACH());
                static_cast<COACH*>(game.coaches.items[game.coaches.count - 1])->id = game.coaches.count;
            }
            else
                game.add_coach(new COACH());
        });
        EXPECT_EQ(visited, c.visited);
    }
}
} // namespace working_coach_list_test
