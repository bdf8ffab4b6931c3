// Held answers of which files a folder holds: listed once, kept true by the folder's own
// file operations, and never carried from one hold into the next.
#include "platform/file_presence.h"

#include "common/test_support.h"
#include "platform/folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

class FilePresenceTest : public ::testing::Test
{
  protected:
    std::string root;
    FOLDER folder;

    void SetUp() override
    {
        reset_path_variables();
        root = kwel_test::make_temp_folder("presence");
        ASSERT_TRUE(folder.set_from_absolute_path(root.c_str()));
    }
    void TearDown() override
    {
        while (is_file_presence_held())
            hold_file_presence(false);
    }
    void write(const char* name) const { std::ofstream(root + "/" + name) << "x"; }
    int ask(const char* name) const { return find_held_file_presence(folder, name); }
};

// Each kind of entry answers as opening it would, or leaves the answer to an opening.
TEST_F(FilePresenceTest, EntriesAnswerAsAnOpeningWould)
{
    write("logo.png");
    fs::create_symlink(root + "/logo.png", root + "/linked.png");
    fs::create_symlink(root + "/nowhere.png", root + "/broken.png");
    fs::create_directory(root + "/folder.png");
    EXPECT_EQ(ask("logo.png"), -1) << "nothing is answered outside a hold";
    hold_file_presence(true);
    const struct
    {
        const char* name;
        int answer;
    } cases[] = {{"logo.png", 1},   {"linked.png", 1}, {"missing.png", 0}, {"broken.png", -1},
                 {"folder.png", -1}, {"logo", 0},       {"../logo.png", -1}, {".", -1},
                 {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ask(c.name), c.answer) << c.name;
    fs::create_directory(root + "/gone");
    FOLDER missing;
    ASSERT_TRUE(missing.set_from_absolute_path((root + "/gone").c_str()));
    fs::remove(root + "/gone");
    EXPECT_EQ(find_held_file_presence(missing, "logo.png"), -1) << "a folder that cannot be listed";
}

// What the folder's own operations change, the held answers follow.
TEST_F(FilePresenceTest, TheFoldersOwnOperationsKeepTheAnswersTrue)
{
    fs::create_directory(root + "/other");
    FOLDER other(folder);
    ASSERT_TRUE(other.enter("other"));
    hold_file_presence(true);
    EXPECT_EQ(ask("page.html"), 0);
    EXPECT_EQ(find_held_file_presence(other, "page.html"), 0);

    FILE* made = folder.open_file("page.html", "wb");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
    EXPECT_EQ(ask("page.html"), 1) << "written";
    FILE* read = folder.open_file("never.html", "rb");
    EXPECT_EQ(read, nullptr);
    EXPECT_EQ(ask("never.html"), 0);

    ASSERT_TRUE(folder.copy_file("page.html", other, "copy.html"));
    EXPECT_EQ(find_held_file_presence(other, "copy.html"), 1) << "copied";
    ASSERT_TRUE(folder.rename_file("page.html", other, "moved.html"));
    EXPECT_EQ(ask("page.html"), 0) << "moved away";
    EXPECT_EQ(find_held_file_presence(other, "moved.html"), -1) << "moved in: asked the ordinary way";
    ASSERT_TRUE(other.delete_file("copy.html"));
    EXPECT_EQ(find_held_file_presence(other, "copy.html"), 0) << "deleted";

    // A file made behind the folder's back is the next hold's news.
    write("late.png");
    EXPECT_EQ(ask("late.png"), 0);
    hold_file_presence(false);
    EXPECT_EQ(ask("late.png"), -1);
    hold_file_presence(true);
    EXPECT_EQ(ask("late.png"), 1);
}

// A folder of many files (a report site's box scores) answers for each of them, for
// names that only begin or end like one of them, and for names removed and made again.
TEST_F(FilePresenceTest, AFolderOfManyFilesAnswersForEachName)
{
    constexpr int COUNT = 700;
    for (int i = 0; i < COUNT; ++i)
        write(("box_score_" + std::to_string(i) + ".html").c_str());
    hold_file_presence(true);
    for (int i = 0; i < COUNT; ++i)
    {
        const std::string name = "box_score_" + std::to_string(i) + ".html";
        ASSERT_EQ(ask(name.c_str()), 1) << name;
        ASSERT_EQ(ask((name + "x").c_str()), 0) << name;
        ASSERT_EQ(ask(name.substr(0, name.size() - 1).c_str()), 0) << name;
        ASSERT_EQ(ask(("box_score_" + std::to_string(i + COUNT) + ".html").c_str()), 0) << name;
    }
    ASSERT_TRUE(folder.delete_file("box_score_7.html"));
    EXPECT_EQ(ask("box_score_7.html"), 0) << "deleted";
    EXPECT_EQ(ask("box_score_70.html"), 1) << "its neighbour stays";
    FILE* made = folder.open_file("box_score_7.html", "wb");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
    EXPECT_EQ(ask("box_score_7.html"), 1) << "made again";
    made = folder.open_file("box_score_9999.html", "wb");
    ASSERT_NE(made, nullptr);
    std::fclose(made);
    EXPECT_EQ(ask("box_score_9999.html"), 1) << "made new";
}

// A folder emptied or removed is listed again.
TEST_F(FilePresenceTest, AnEmptiedFolderIsListedAgain)
{
    fs::create_directory(root + "/sub");
    std::ofstream(root + "/sub/a.txt") << "a";
    FOLDER sub(folder);
    ASSERT_TRUE(sub.enter("sub"));
    hold_file_presence(true);
    EXPECT_EQ(find_held_file_presence(sub, "a.txt"), 1);
    ASSERT_TRUE(folder.empty_folder("sub"));
    EXPECT_EQ(find_held_file_presence(sub, "a.txt"), 0);
}
} // namespace
