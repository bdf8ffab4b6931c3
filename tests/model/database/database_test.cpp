/*
 * Builds DATABASE objects against registered test folders and checks their life cycle: defaults
 * after construction, what closing empties, how a title becomes a folder name, when destruction
 * saves and how the global pair db and db_new is reset. Both fixtures register the paths before
 * the test body and remove them after it. Databases made in a body are locals or are deleted
 * there, so they are gone before the paths are.
 */
#include "model/database/database.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/world/league.h"
#include "model/people/person_face.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace database_test
{
class DatabaseTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths;
    void SetUp() override { paths = database_test_paths::register_database_test_paths(); }
    void TearDown() override
    {
        // The globals go before the paths, so they are destroyed while their folders are still
        // registered. This also stops a test that ended early from leaving db or db_new to the
        // next one.
        reset_databases();
        database_test_paths::remove_database_test_paths();
    }
};

TEST_F(DatabaseTest, NewDatabaseIsEmptyWithDefaults)
{
    DATABASE database("mygame.lg");
    EXPECT_STREQ(database.game_name.c_str(), "mygame.lg");
    EXPECT_EQ(database.players.count, 0);
    EXPECT_EQ(database.teams.count, 0);
    EXPECT_EQ(database.world, nullptr);
    EXPECT_EQ(database.game_loaded, 0);
    EXPECT_EQ(database.make_missing_team_logos, 1);
    // -1 is the state with no placeholder name chosen; clear_name_pool returns both ids to it.
    EXPECT_EQ(database.default_first_name_id, -1);
    EXPECT_EQ(database.default_last_name_id, -1);
    const HISTORICAL_IMPORT_OPTIONS& o = database.historical_import_options;
    EXPECT_EQ(o.start_year, 1977);
    EXPECT_EQ(o.hitters_adjust_limit, 200);
    EXPECT_EQ(o.hitters_weaken_limit, 50);
    EXPECT_EQ(o.pitchers_adjust_limit, 25);
    EXPECT_EQ(o.pitchers_weaken_limit, 10);
    EXPECT_EQ(o.potential_basis, 1);
    EXPECT_EQ(o.random_splits, 1);
    EXPECT_EQ(o.fielding_basis, 1);
    EXPECT_EQ(database.players.grow_step, 1000);
    EXPECT_EQ(database.human_managers.grow_step, 32);
    EXPECT_EQ(database.injuries.grow_step, 512);
    // Reading index 39 also requires the per-language array to have at least 40 entries.
    EXPECT_EQ(database.first_names_by_language[39].grow_step, 1000);
}

TEST_F(DatabaseTest, StatsFolderFallsBackToTheBaseData)
{
    DATABASE database("stats.lg");
    EXPECT_EQ(std::string(database.stats_folder.get_path()), paths.base + "/stats");
    // A stats folder in the custom data wins.
    FOLDER custom = database_test_paths::folder_at_path(paths.custom);
    ASSERT_TRUE(custom.enter("stats", true));
    // A second database is constructed once the custom folder exists, so the test relies only on
    // the lookup made during construction, not on the first object noticing the change.
    DATABASE preferred("stats.lg");
    EXPECT_EQ(std::string(preferred.stats_folder.get_path()), paths.custom + "/stats");
}

TEST_F(DatabaseTest, CloseEmptiesEverythingButKeepsNameAndTitle)
{
    DATABASE database("keep.lg");
    database.set_game_title("Keep");
    database.world = new WORLD();
    LEAGUE* league = new LEAGUE();
    league->league_id = 100;
    database.world->leagues.add(league);
    // Besides checking the lookup, this gives league_cache the chance to hold the league. The loop
    // after closing then proves that no pointer to the deleted world's leagues stays behind.
    ASSERT_EQ(database.get_league(100), league);
    PLAYER* player = new PLAYER();
    PERSON_FACE* face = new PERSON_FACE(1, PERSON_TYPE_PLAYER);
    database.faces.add(face);
    // The same face is now reachable from the faces list and from the player, so closing must not
    // delete it through both.
    player->face = face;
    database.add_player(player);
    database.add_team(new TEAM("A", "AAA", "As"), false);
    database.add_human_manager(new HUMAN_MANAGER());
    database.selected_manager = database.current_manager;
    // Closing has to bring this back to 0. A database destroyed while it is 1 calls the save hook,
    // as the destruction test below shows.
    database.game_loaded = 1;

    database.close_database();

    EXPECT_EQ(database.game_loaded, 0);
    EXPECT_EQ(database.world, nullptr);
    EXPECT_EQ(database.get_player(1), nullptr);
    EXPECT_EQ(database.get_team(1), nullptr);
    EXPECT_EQ(database.current_manager, nullptr);
    EXPECT_EQ(database.selected_manager, nullptr);
    EXPECT_EQ(database.active_players.count, 0);
    EXPECT_EQ(database.faces.count, 0);
    for (LEAGUE* entry : database.league_cache)
        EXPECT_EQ(entry, nullptr);
    EXPECT_STREQ(database.game_name.c_str(), "Keep.lg");
    EXPECT_STREQ(database.game_title, "Keep");
    // Closing twice is harmless.
    database.close_database();
    EXPECT_EQ(database.game_loaded, 0);
}

// One title and the complete folder name expected for it, extension included.
struct TITLE_CASE
{
    const char* title;
    const char* folder;
};

// Needs no reset_databases, because its test only uses a local database and leaves the globals
// alone.
class DatabaseTitleTest : public ::testing::TestWithParam<TITLE_CASE>
{
  protected:
    void SetUp() override { database_test_paths::register_database_test_paths(); }
    void TearDown() override { database_test_paths::remove_database_test_paths(); }
};

TEST_P(DatabaseTitleTest, FolderNameComesFromTheTitleThroughEscaping)
{
    DATABASE database("default.lg");
    database.set_game_title(GetParam().title);
    EXPECT_STREQ(database.game_title, GetParam().title);
    EXPECT_STREQ(database.game_name.c_str(), GetParam().folder);
}

// Slashes, backslashes and colons each become an underscore, and so does a dot in first place;
// later dots stay. "../../etc/x" thus gives "_._.._etc_x", which has no separator left and names a
// single folder. For ".." only the first dot changes, giving "_." and then ".lg".
INSTANTIATE_TEST_SUITE_P(Titles, DatabaseTitleTest,
                         ::testing::Values(TITLE_CASE{"My League", "My League.lg"},
                                           TITLE_CASE{"../../etc/x", "_._.._etc_x.lg"},
                                           TITLE_CASE{"..", "_..lg"},
                                           TITLE_CASE{".hidden", "_hidden.lg"},
                                           TITLE_CASE{"a/b\\c:d", "a_b_c_d.lg"},
                                           TITLE_CASE{"", "_.lg"}));

TEST_F(DatabaseTest, LongTitleIsCut)
{
    DATABASE database("default.lg");
    std::string title(400, 'x');
    database.set_game_title(title.c_str());
    EXPECT_EQ(std::strlen(database.game_title), 254u);
    // The name is built from the title after the cut: 254 characters plus the three of ".lg" make
    // 257.
    EXPECT_EQ(database.game_name.length(), 254 + 3);
}

TEST_F(DatabaseTest, ActivePlayersLeaveOutRetiredAndDeleted)
{
    DATABASE database("a.lg");
    PLAYER* active = new PLAYER();
    PLAYER* retired = new PLAYER();
    retired->retired = 1;
    PLAYER* deleted = new PLAYER();
    database.add_player(active);
    database.add_player(retired);
    database.add_player(deleted);
    // The flag is set after the player was added, so the rebuild must look at the current flags
    // and not at what was true on adding.
    deleted->set_deleted(true);
    database.rebuild_active_players();
    ASSERT_EQ(database.active_players.count, 1);
    EXPECT_EQ(database.active_players.items[0], active);

    // Removing a player who was never listed must leave the list as it is, rather than drop some
    // other entry.
    PLAYER stranger;
    database.remove_active_player(&stranger);
    EXPECT_EQ(database.active_players.count, 1);
    database.remove_active_player(active);
    EXPECT_EQ(database.active_players.count, 0);
}

TEST_F(DatabaseTest, DestroyingAnUnloadedGameSavesNothing)
{
    // Static storage lets the lambda count without a capture. The separate assignment to 0 matters
    // when the test runs again in the same process, since the initializer runs only once.
    static int saves = 0;
    saves = 0;
    DATABASE_SAVE_HOOK before = install_database_save_hook([](DATABASE*, int32_t) {
        ++saves;
        return true;
    });
    delete new DATABASE("x.lg");
    EXPECT_EQ(saves, 0);
    // The counterpart: with game_loaded set, the destructor calls the hook exactly once.
    DATABASE* loaded = new DATABASE("y.lg");
    loaded->game_loaded = 1;
    delete loaded;
    EXPECT_EQ(saves, 1);
    // The hook is shared by the whole process, so the earlier one is put back for later tests.
    install_database_save_hook(before);
}

TEST_F(DatabaseTest, ResetDeletesBothInstances)
{
    db = new DATABASE("a.lg");
    db_new = new DATABASE("default.lg");
    // TearDown calls this again with both pointers already null, so a repeated reset has to be
    // harmless.
    reset_databases();
    EXPECT_EQ(db, nullptr);
    EXPECT_EQ(db_new, nullptr);
}
} // namespace database_test
