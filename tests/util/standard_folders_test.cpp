// The file choosers' standard folders and the deletion of whole folders.
#include "common/test_files.h"
#include "util/standard_folders.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "util/fake_open_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace standard_folders_test
{
namespace fs = std::filesystem;
using kwel_test::folder_at;
using kwel_test::write_file;

class PROGRESS_HOOKS : public RECORDING_HOOKS
{
  public:
    std::vector<std::string> progress; // "title|message" of every show_progress_bar
    void show_progress_bar(const char* title, const char* message, int32_t, bool) override
    {
        progress.push_back(std::string(title) + "|" + message);
    }
};

class StandardFolders : public ::testing::Test
{
  protected:
    std::string root;
    void SetUp() override
    {
        root = kwel_test::make_temp_folder("sf");
        reset_path_variables();
        reset_standard_folders();
        set_path_variable("$MYCUSTDATA", folder_at(root + "/custom"));
        set_path_variable("$MYBASE", folder_at(root + "/base"));
        set_path_variable("$SAVEDGAMES", folder_at(root + "/saved"));
    }
    void TearDown() override
    {
        reset_standard_folders();
        reset_path_variables();
    }
};

TEST_F(StandardFolders, TableWithoutAndWithAnOpenGame)
{
    fs::create_directories(root + "/custom/quickstart_games");
    ASSERT_TRUE(init_program_picture_folders());
    EXPECT_TRUE(fs::is_directory(root + "/custom/ballcaps"));
    EXPECT_TRUE(fs::is_directory(root + "/custom/jerseys"));

    init_standard_folders();
    ASSERT_EQ(standard_folder_count, 8);
    struct ROW
    {
        const char* caption;
        std::string path;
        bool separator;
    };
    const ROW rows[] = {
        {"Data Folder", root + "/custom", false},
        {"Program Folder", root + "/base", false},
        {"Saved Games", root + "/saved", false},
        {"Quick-Start Games", root + "/custom/quickstart_games", false},
        {"Schedules", root + "/custom", false}, // missing: the data folder itself
        {"Logos", root + "/custom", true},
        {"Caps", root + "/custom/ballcaps", false},
        {"Jerseys", root + "/custom/jerseys", false},
    };
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_STREQ(standard_folders[i].caption, rows[i].caption);
        EXPECT_EQ(std::string(standard_folders[i].folder.path_text()), rows[i].path) << rows[i].caption;
        EXPECT_EQ(standard_folders[i].separator_before, rows[i].separator) << rows[i].caption;
        EXPECT_TRUE(standard_folders[i].is_standard);
    }

    FAKE_OPEN_GAME game("sf_game");
    init_standard_folders();
    ASSERT_EQ(standard_folder_count, 11);
    EXPECT_STREQ(standard_folders[8].caption, "League Images");
    EXPECT_EQ(std::string(standard_folders[8].folder.path_text()), game.path("news/html/images"));
    EXPECT_TRUE(standard_folders[8].separator_before);
    EXPECT_STREQ(standard_folders[9].caption, "League Caps");
    EXPECT_EQ(std::string(standard_folders[9].folder.path_text()), game.path("ballcaps"));
    EXPECT_STREQ(standard_folders[10].caption, "League Jerseys");
    EXPECT_EQ(std::string(standard_folders[10].folder.path_text()), game.path("jerseys"));

    game.open = false;
    init_standard_folders();
    EXPECT_EQ(standard_folder_count, 8);
}

TEST_F(StandardFolders, DeleteMissingFolderIsQuietSuccess)
{
    PROGRESS_HOOKS hooks;
    FOLDER parent = folder_at(root + "/p");
    EXPECT_TRUE(delete_folder(parent, "missing", false));
    EXPECT_TRUE(hooks.errors.empty());
    EXPECT_TRUE(hooks.progress.empty());
}

TEST_F(StandardFolders, DeleteRemovesHiddenAndNestedEntries)
{
    PROGRESS_HOOKS hooks;
    write_file(root + "/p/game/.hidden", "h");
    write_file(root + "/p/game/a.dat", "a");
    write_file(root + "/p/game/news/txt/x.txt", "x");
    fs::create_directories(root + "/p/game/empty");
    FOLDER parent = folder_at(root + "/p");
    EXPECT_TRUE(delete_folder(parent, "game", false));
    EXPECT_FALSE(fs::exists(root + "/p/game"));
    EXPECT_EQ(std::string(parent.path_text()), root + "/p");
    EXPECT_TRUE(hooks.errors.empty());
    ASSERT_FALSE(hooks.progress.empty());
    EXPECT_EQ(hooks.progress[0], "Deleting|Please wait... deleting folder 'game'");
    // After each nested folder the bar shows the outer folder again.
    EXPECT_EQ(hooks.progress.back(), "Deleting|Please wait... deleting folder 'game'");
}

TEST_F(StandardFolders, QuietDeleteShowsNoProgressAlsoWhenNested)
{
    PROGRESS_HOOKS hooks;
    write_file(root + "/p/game/sub/deeper/x.txt", "x");
    FOLDER parent = folder_at(root + "/p");
    EXPECT_TRUE(delete_folder(parent, "game", true));
    EXPECT_FALSE(fs::exists(root + "/p/game"));
    EXPECT_TRUE(hooks.progress.empty());
}

TEST_F(StandardFolders, DeleteNeverFollowsLinks)
{
    PROGRESS_HOOKS hooks;
    write_file(root + "/keep/precious.txt", "keep");
    write_file(root + "/p/game/a.txt", "a");
    fs::create_directory_symlink(root + "/keep", root + "/p/game/link_dir");
    fs::create_symlink(root + "/keep/precious.txt", root + "/p/game/link_file");
    fs::create_directory_symlink(root + "/keep", root + "/p/named_link");
    FOLDER parent = folder_at(root + "/p");
    EXPECT_TRUE(delete_folder(parent, "game", true));
    EXPECT_FALSE(fs::exists(root + "/p/game"));
    EXPECT_TRUE(delete_folder(parent, "named_link", true));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root + "/p/named_link")));
    EXPECT_TRUE(fs::is_regular_file(root + "/keep/precious.txt"));
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(StandardFolders, WriteProtectedContentStopsTheDeletion)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    PROGRESS_HOOKS hooks;
    write_file(root + "/p/game/locked/a.txt", "a");
    chmod((root + "/p/game/locked").c_str(), 0500);
    FOLDER parent = folder_at(root + "/p");
    EXPECT_FALSE(delete_folder(parent, "game", true));
    chmod((root + "/p/game/locked").c_str(), 0700);
    EXPECT_TRUE(fs::exists(root + "/p/game/locked/a.txt"));
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors[0], "Could not delete file! Obviously it's write-protected or opened.");
}
} // namespace standard_folders_test
