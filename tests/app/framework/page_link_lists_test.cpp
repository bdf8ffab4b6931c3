// The current, home and default links, the recent pages and the bookmarks, and their
// files: written and read back, and damaged files that keep what they hold.
#include "app/framework/page_link_lists.h"

#include <filesystem>
#include <string>

#include "app/framework/app_framework.h"
#include "common/recording_hooks.h"
#include "common/test_files.h"
#include "common/test_support.h"
#include "model/database/database.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "platform/data_file.h"
#include "platform/folder.h"

namespace
{
PAGE_LINK link_of(PAGE_ID id, int32_t value, const char* title = nullptr)
{
    PAGE_LINK link;
    link.page_id = id;
    link.write_long(static_cast<uint32_t>(value));
    link.set_title_string(title);
    return link;
}

class PageLinkListsTest : public ::testing::Test
{
  protected:
    void SetUp() override { reset_page_link_lists(); }
    void TearDown() override { reset_page_link_lists(); }
    RECORDING_HOOKS hooks;
};

TEST_F(PageLinkListsTest, RecentPagesMoveToTheFrontKeepFifteenAndNeverHoldTheNewGamePage)
{
    for (int32_t i = 1; i <= 16; ++i)
        EXPECT_TRUE(APP_FRAMEWORK::add_recent_page_link(link_of(4, i, "player")));
    ASSERT_EQ(15u, page_link_lists.recent.size());
    PAGE_LINK out;
    ASSERT_TRUE(APP_FRAMEWORK::get_recent_page_link(14, &out));
    EXPECT_TRUE(out.is_equal(link_of(4, 2))) << "the oldest (1) was dropped";
    // Seen again, with another title: to the front, keeping its own title.
    EXPECT_TRUE(APP_FRAMEWORK::add_recent_page_link(link_of(4, 5, "renamed")));
    ASSERT_EQ(15u, page_link_lists.recent.size());
    ASSERT_TRUE(APP_FRAMEWORK::get_recent_page_link(0, &out));
    EXPECT_TRUE(out.is_equal(link_of(4, 5)));
    EXPECT_STREQ("player", out.get_title());
    EXPECT_FALSE(APP_FRAMEWORK::add_recent_page_link(link_of(PAGE_ID_NEW_GAME, 0)));
    EXPECT_FALSE(APP_FRAMEWORK::get_recent_page_link(15, &out));
    EXPECT_FALSE(APP_FRAMEWORK::remove_recent_page_link(-1));
    EXPECT_EQ(1u, hooks.errors.size());
}

TEST_F(PageLinkListsTest, TheFirstPageShownBecomesHomeAndDefaultButNewGameOnlyDefault)
{
    APP_FRAMEWORK::set_current_page_link(link_of(PAGE_ID_NEW_GAME, 0));
    EXPECT_EQ(0, page_link_lists.home_link.page_id);
    EXPECT_EQ(PAGE_ID_NEW_GAME, page_link_lists.default_link.page_id);
    APP_FRAMEWORK::set_current_page_link(link_of(13, 100));
    EXPECT_EQ(13, page_link_lists.home_link.page_id);
    EXPECT_EQ(PAGE_ID_NEW_GAME, page_link_lists.default_link.page_id);
    // A bookmark added twice stays one, in its place, with the new title.
    APP_FRAMEWORK::add_bookmark_page_link(link_of(3, 1, "old"));
    APP_FRAMEWORK::add_bookmark_page_link(link_of(3, 2, "second"));
    APP_FRAMEWORK::add_bookmark_page_link(link_of(3, 1, "new"));
    ASSERT_EQ(2u, page_link_lists.bookmarks.size());
    EXPECT_STREQ("new", page_link_lists.bookmarks[0].get_title());
}

TEST_F(PageLinkListsTest, FilesRoundTripAndDamagedFilesKeepWhatTheyHold)
{
    const std::string root = kwel_test::make_temp_folder("links");
    const FOLDER folder = kwel_test::folder_at(root);
    for (int32_t i = 1; i <= 15; ++i)
        APP_FRAMEWORK::add_recent_page_link(link_of(4, i, "recent"));
    for (int32_t i = 1; i <= 200; ++i)
        APP_FRAMEWORK::add_bookmark_page_link(link_of(27, i, "bookmark"));
    APP_FRAMEWORK::set_current_page_link(link_of(13, 100, "home"));
    ASSERT_TRUE(write_recent_page_links(folder, "recent_page_links"));
    ASSERT_TRUE(write_bookmark_page_links(folder, "bookmark_page_links"));
    const std::vector<PAGE_LINK> recent = page_link_lists.recent;
    reset_page_link_lists();
    read_recent_page_links(folder);
    read_bookmark_page_links(folder);
    ASSERT_EQ(15u, page_link_lists.recent.size());
    ASSERT_EQ(200u, page_link_lists.bookmarks.size());
    for (size_t i = 0; i < recent.size(); ++i)
        EXPECT_TRUE(page_link_lists.recent[i].is_equal(recent[i]));
    EXPECT_TRUE(page_link_lists.home_link.is_equal(link_of(13, 100)));
    EXPECT_TRUE(page_link_lists.default_link.is_equal(link_of(13, 100)));
    EXPECT_TRUE(hooks.errors.empty());

    struct CASE
    {
        int16_t count;  // written over the stored count
        size_t cut;     // bytes kept of the file (0: all)
        size_t links;   // links the list then holds
    };
    const std::string path = root + "/recent_page_links";
    const std::string whole = kwel_test::read_file(path);
    const size_t one = (whole.size() - 3) / 15;  // every stored link is equally long here
    for (const CASE& c : {CASE{15, 3 + 4 * one + 5, 4}, CASE{-2, 0, 0}, CASE{32000, 0, 15}, CASE{15, 2, 0}})
    {
        std::string bytes = whole;
        bytes[1] = static_cast<char>(c.count & 0xFF);
        bytes[2] = static_cast<char>((c.count >> 8) & 0xFF);
        if (c.cut != 0)
            bytes.resize(c.cut);
        kwel_test::write_file(path, bytes);
        hooks.errors.clear();
        page_link_lists.recent.clear();
        read_recent_page_links(folder);
        EXPECT_EQ(c.links, page_link_lists.recent.size()) << c.count << " cut " << c.cut;
        EXPECT_FALSE(hooks.errors.empty()) << "the damage is reported";
    }
}
// A game's link file that did not read whole is moved aside whole before the next
// write, never written over with the shorter list; a file that read whole is not.
TEST_F(PageLinkListsTest, LinkFileThatDidNotReadWholeIsKeptAsideByTheNextWrite)
{
    const database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    const std::string root = kwel_test::make_temp_folder("links_game");
    std::filesystem::create_directories(root + "/page_links");
    db = new DATABASE("links game");
    db->game_folder = new FOLDER(kwel_test::folder_at(root));
    db->game_loaded = 1;
    for (int32_t i = 1; i <= 5; ++i)
    {
        APP_FRAMEWORK::add_recent_page_link(link_of(4, i, "recent"));
        APP_FRAMEWORK::add_bookmark_page_link(link_of(27, i, "bookmark"));
    }
    APP_FRAMEWORK::set_current_page_link(link_of(13, 100, "home"));
    APP_FRAMEWORK::save_recent_page_links();
    APP_FRAMEWORK::save_bookmark_page_links();
    struct CASE
    {
        const char* file;
        void (*load)();
        void (*save)();
    };
    const CASE cases[] = {
        {"recent_page_links", APP_FRAMEWORK::load_recent_page_links, APP_FRAMEWORK::save_recent_page_links},
        {"bookmark_page_links", APP_FRAMEWORK::load_bookmark_page_links, APP_FRAMEWORK::save_bookmark_page_links},
    };
    for (const CASE& c : cases)
    {
        const std::string path = root + "/page_links/" + c.file;
        const std::string whole = kwel_test::read_file(path);
        // Whole: read and written again in place, nothing kept aside.
        c.load();
        c.save();
        EXPECT_FALSE(std::filesystem::exists(path + ".unreadable")) << c.file;
        EXPECT_EQ(kwel_test::read_file(path), whole) << c.file;
        // Cut inside the third link.
        const std::string cut = whole.substr(0, whole.size() / 2);
        kwel_test::write_file(path, cut);
        hooks.errors.clear();
        c.load();
        EXPECT_FALSE(hooks.errors.empty()) << c.file;
        c.save();
        EXPECT_EQ(kwel_test::read_file(path + ".unreadable"), cut) << c.file;
        EXPECT_FALSE(kwel_test::read_file(path).empty()) << c.file;
        // What is written now reads whole.
        hooks.errors.clear();
        c.load();
        EXPECT_TRUE(hooks.errors.empty()) << c.file;
    }
    db->game_loaded = 0;
    delete db;
    db = nullptr;
}
} // namespace

namespace
{
// The database overview stands in while one game gives way to another: shown first in a
// game without a starting page it does not become that page; the manager's home shown
// next does. Chosen by the user, it may still be the starting page.
TEST_F(PageLinkListsTest, TheDatabaseOverviewShownFirstDoesNotBecomeTheStartingPage)
{
    APP_FRAMEWORK::set_current_page_link(link_of(PAGE_ID_DATABASE_INFO, 0));
    EXPECT_EQ(0, page_link_lists.home_link.page_id);
    EXPECT_EQ(PAGE_ID_DATABASE_INFO, page_link_lists.current_link.page_id);
    APP_FRAMEWORK::set_current_page_link(link_of(PAGE_ID_MANAGER_HOME, 1));
    EXPECT_EQ(PAGE_ID_MANAGER_HOME, page_link_lists.home_link.page_id);
    APP_FRAMEWORK::set_home_page_link(link_of(PAGE_ID_DATABASE_INFO, 0));
    EXPECT_EQ(PAGE_ID_DATABASE_INFO, page_link_lists.home_link.page_id);
}
} // namespace
