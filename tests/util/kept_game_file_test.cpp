// The kept box scores and game logs: stored compressed, read back whole, an older
// save's plain files read as they are, and a damaged file refused rather than shown cut.
#include "util/kept_game_file.h"

#include "common/test_files.h"
#include "common/test_support.h"
#include "platform/file_presence.h"
#include "platform/folder.h"
#include "tests/util/fake_open_game.h"
#include "util/open_game.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <cstdint>
#include <string>
#include <vector>

namespace kept_game_file_test
{
namespace fs = std::filesystem;
using kwel_test::folder_at;
using kwel_test::read_file;
using kwel_test::write_file;

class KeptGameFileTest : public ::testing::Test
{
  protected:
    ~KeptGameFileTest() override { forget_kept_folders(); }
    std::string root = kwel_test::make_temp_folder("kept");
    FOLDER folder = folder_at(root);
    // A box score's size and repetition: about 15 KB of table rows.
    std::string page()
    {
        std::string text = "<html><body><table>\n";
        for (int i = 0; i < 300; ++i)
            text += "<tr><td><a href=\"../players/player_" + std::to_string(1000 + i) +
                    ".html\">Player</a></td><td>4</td><td>1</td></tr>\n";
        return text + "</table></body></html>\n";
    }
};

TEST_F(KeptGameFileTest, AWrittenFileIsStoredCompressedAndReadBackWhole)
{
    const std::string text = page();
    ASSERT_TRUE(write_kept_file(folder, "game_box_7.html", text.data(), text.size()));
    EXPECT_FALSE(fs::exists(root + "/game_box_7.html"));
    ASSERT_TRUE(fs::exists(root + "/game_box_7.html.gz"));
    EXPECT_LT(fs::file_size(root + "/game_box_7.html.gz"), text.size() / 4);
    EXPECT_EQ(read_file(root + "/game_box_7.html.gz").substr(0, 2), "\x1f\x8b") << "gzip format";
    EXPECT_TRUE(does_kept_file_exist("game_box_7.html", folder));
    std::string back;
    ASSERT_TRUE(read_kept_file(folder, "game_box_7.html", &back));
    EXPECT_EQ(back, text);
    // No temporary is left beside it.
    int32_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(KeptGameFileTest, AnOlderSavesPlainFileIsReadAndReplacedByTheNextWrite)
{
    write_file(root + "/log_3.txt", "Top of the 1st\n");
    EXPECT_TRUE(does_kept_file_exist("log_3.txt", folder));
    std::string back;
    ASSERT_TRUE(read_kept_file(folder, "log_3.txt", &back));
    EXPECT_EQ(back, "Top of the 1st\n");
    ASSERT_TRUE(write_kept_file(folder, "log_3.txt", "new", 3));
    EXPECT_FALSE(fs::exists(root + "/log_3.txt"));
    ASSERT_TRUE(read_kept_file(folder, "log_3.txt", &back));
    EXPECT_EQ(back, "new");
    // An empty log is a file too.
    ASSERT_TRUE(write_kept_file(folder, "log_4.txt", "", 0));
    ASSERT_TRUE(read_kept_file(folder, "log_4.txt", &back));
    EXPECT_EQ(back, "");
}

// Game ids come back every season: the next season's game writes over the file of the
// same name, in either form, and leaves it alone beside nothing else.
TEST_F(KeptGameFileTest, TheNextSeasonsGameOfAnIdReplacesTheFileOfItsName)
{
    for (const bool compressed : {true, false})
    {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        fs::remove_all(root);
        fs::create_directories(root);
        const std::string last_season = page();
        ASSERT_TRUE(write_kept_file(folder, "game_box_12.html", last_season.data(), last_season.size(), compressed));
        const std::string this_season = "<html><body>This season's game 12</body></html>\n";
        ASSERT_TRUE(write_kept_file(folder, "game_box_12.html", this_season.data(), this_season.size(), compressed));
        std::string back;
        ASSERT_TRUE(read_kept_file(folder, "game_box_12.html", &back));
        EXPECT_EQ(back, this_season);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{compressed ? "game_box_12.html.gz" : "game_box_12.html"});
    }
}

// Within a hold (a day's games), files that replace an earlier season's take the places
// of the earlier files one after another rather than each removing its own: the second
// replacement is written into the first earlier file. When the hold ends the folder
// holds the new files only, each read back whole.
TEST_F(KeptGameFileTest, AHoldsReplacementsTakeTheEarlierFilesPlacesAndLeaveNothingBehind)
{
    const auto inode = [this](const std::string& name)
    {
        struct stat seen{};
        return ::stat((root + "/" + name).c_str(), &seen) == 0 ? seen.st_ino : 0;
    };
    const char* names[] = {"log_1.txt", "log_2.txt", "log_3.txt"};
    hold_kept_folder_looks(true);
    for (const char* name : names)
        ASSERT_TRUE(write_kept_file(folder, name, "last season", 11));
    hold_kept_folder_looks(false);
    // A second name for the first earlier file keeps it from being given back and made
    // anew, so that its place is known by its number.
    fs::create_hard_link(root + "/log_1.txt.gz", root + "/first_earlier");
    const auto first_earlier = inode("first_earlier");
    ASSERT_NE(first_earlier, 0u);
    hold_kept_folder_looks(true);
    for (const char* name : names)
        ASSERT_TRUE(write_kept_file(folder, name, name, 9));
    EXPECT_EQ(inode("log_2.txt.gz"), first_earlier);
    hold_kept_folder_looks(false);
    fs::remove(root + "/first_earlier");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(root))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"log_1.txt.gz", "log_2.txt.gz", "log_3.txt.gz"}));
    for (const char* name : names)
    {
        std::string back;
        ASSERT_TRUE(read_kept_file(folder, name, &back));
        EXPECT_EQ(back, name);
    }
}

// Within a hold each replacement after the first is written over the earlier file of the
// one before it, which may be longer, shorter or as long as the new bytes: the name holds
// the new bytes alone, none of the earlier file's left at its end.
TEST_F(KeptGameFileTest, AFileWrittenOverAnEarlierFileOfAnyLengthHoldsItsOwnBytesOnly)
{
    // File k from the second on is written over the earlier file of file k - 1.
    const size_t earlier[] = {9000, 100, 5000, 4096, 300, 0, 7};
    const size_t now[] = {20, 100, 9000, 5000, 4095, 0, 300};
    const auto name = [](size_t k) { return "game_box_" + std::to_string(k) + ".html"; };
    const auto bytes = [](size_t length, size_t k) { return std::string(length, static_cast<char>('a' + k)); };
    hold_kept_folder_looks(true);
    for (size_t k = 0; k < std::size(earlier); ++k)
    {
        const std::string text = std::string(earlier[k], 'E');
        ASSERT_TRUE(write_kept_file(folder, name(k).c_str(), text.data(), text.size(), false));
    }
    hold_kept_folder_looks(false);
    hold_kept_folder_looks(true);
    for (size_t k = 0; k < std::size(now); ++k)
    {
        const std::string text = bytes(now[k], k);
        ASSERT_TRUE(write_kept_file(folder, name(k).c_str(), text.data(), text.size(), false));
    }
    hold_kept_folder_looks(false);
    for (size_t k = 0; k < std::size(now); ++k)
    {
        SCOPED_TRACE(name(k));
        EXPECT_EQ(read_file(root + "/" + name(k)), bytes(now[k], k));
    }
    int32_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root))
        ++files;
    EXPECT_EQ(files, static_cast<int32_t>(std::size(now)));
}

// The folder's names are known from the writes before, but another writer may change it
// between two: what it did is seen, and the name still stands in one form only, holding
// the last text written. So too between two holds of the looks (two days' games), though
// each hold looks at the folder once.
TEST_F(KeptGameFileTest, AnotherWritersChangeBetweenTwoWritesIsSeen)
{
    struct CASE
    {
        const char* what;
        bool compressed;
        const char* placed; // put there by the other writer ("" none)
        bool folder_made_anew;
        const char* removed; // taken away by the other writer ("" none)
    };
    const CASE cases[] = {
        {"the other form of the next name placed", true, "game_box_3.html", false, ""},
        {"the other form of the next plain name placed", false, "game_box_3.html.gz", false, ""},
        {"the folder made anew with the other form in it", true, "game_box_3.html", true, ""},
        {"the very name placed", false, "game_box_3.html", false, ""},
        {"the earlier file of the name removed", true, "", false, "game_box_3.html.gz"},
        {"the earlier plain file of the name removed", false, "", false, "game_box_3.html"},
    };
    for (const bool held : {false, true})
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        SCOPED_TRACE(held ? "writes in two holds" : "writes without a hold");
        fs::remove_all(root);
        fs::create_directories(root);
        // Enough writes that the folder is known by its names, the name of the case's
        // write among them.
        if (held)
            hold_kept_folder_looks(true);
        for (const char* name : {"game_box_1.html", "game_box_2.html", "game_box_3.html", "game_box_4.html"})
            ASSERT_TRUE(write_kept_file(folder, name, "earlier", 7, c.compressed));
        if (held)
            hold_kept_folder_looks(false);
        if (c.folder_made_anew)
        {
            fs::remove_all(root);
            fs::create_directories(root);
        }
        if (*c.placed != '\0')
            write_file(root + "/" + c.placed, "placed by another");
        if (*c.removed != '\0')
            fs::remove(root + "/" + c.removed);
        if (held)
            hold_kept_folder_looks(true);
        const bool written = write_kept_file(folder, "game_box_3.html", "this one", 8, c.compressed);
        if (held)
            hold_kept_folder_looks(false);
        ASSERT_TRUE(written);
        EXPECT_EQ(fs::exists(root + "/game_box_3.html.gz"), c.compressed);
        EXPECT_EQ(fs::exists(root + "/game_box_3.html"), !c.compressed);
        std::string back;
        ASSERT_TRUE(read_kept_file(folder, "game_box_3.html", &back));
        EXPECT_EQ(back, "this one");
    }
}

// Within a hold the folder is looked at once, but one removed and made anew at its path
// between two writes gets the later writes all the same, and the next hold knows it by
// what it holds.
TEST_F(KeptGameFileTest, AFolderMadeAnewWithinAHoldGetsTheHoldsLaterWrites)
{
    hold_kept_folder_looks(true);
    for (const char* name : {"log_1.txt", "log_2.txt"})
        ASSERT_TRUE(write_kept_file(folder, name, "earlier", 7));
    fs::remove_all(root);
    fs::create_directories(root);
    for (const char* name : {"log_3.txt", "log_4.txt"})
        EXPECT_TRUE(write_kept_file(folder, name, name, 9));
    hold_kept_folder_looks(false);
    write_file(root + "/log_5.txt", "an older save's log");
    hold_kept_folder_looks(true);
    EXPECT_TRUE(write_kept_file(folder, "log_5.txt", "this one", 8));
    hold_kept_folder_looks(false);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"log_3.txt.gz", "log_4.txt.gz", "log_5.txt.gz"}));
    std::string back;
    ASSERT_TRUE(read_kept_file(folder, "log_4.txt", &back));
    EXPECT_EQ(back, "log_4.txt");
    ASSERT_TRUE(read_kept_file(folder, "log_5.txt", &back));
    EXPECT_EQ(back, "this one");
}

// A folder another writer changed is known by its names again some writes later: what
// that writer left is part of what is known.
TEST_F(KeptGameFileTest, AFolderKnownAgainAfterAnotherWritersChangeHoldsWhatItLeft)
{
    ASSERT_TRUE(write_kept_file(folder, "log_1.txt", "a", 1));
    ASSERT_TRUE(write_kept_file(folder, "log_2.txt", "a", 1));
    write_file(root + "/log_900.txt", "an older save's log");
    for (int i = 3; i < 600; ++i)
        ASSERT_TRUE(write_kept_file(folder, ("log_" + std::to_string(i) + ".txt").c_str(), "b", 1));
    ASSERT_TRUE(write_kept_file(folder, "log_900.txt", "this one", 8));
    EXPECT_FALSE(fs::exists(root + "/log_900.txt"));
    std::string back;
    ASSERT_TRUE(read_kept_file(folder, "log_900.txt", &back));
    EXPECT_EQ(back, "this one");
}

// A file written while a run holds its look-ups is found by the run's next question, in
// either form, and others may read it as they read any file the program makes.
TEST_F(KeptGameFileTest, AWrittenFileIsFoundByHeldLookUpsAndReadableAsAnyOther)
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    for (const bool compressed : {true, false})
    {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        const std::string name = compressed ? "log_21.txt" : "game_box_21.html";
        const std::string stored = compressed ? name + ".gz" : name;
        // An older save's file of the other form, which the write replaces.
        const std::string other = compressed ? name : name + ".gz";
        write_file(root + "/" + other, "older");
        hold_file_presence(true);
        EXPECT_EQ(find_held_file_presence(folder, stored.c_str()), 0);
        EXPECT_EQ(find_held_file_presence(folder, other.c_str()), 1);
        const std::string text = page();
        ASSERT_TRUE(write_kept_file(folder, name.c_str(), text.data(), text.size(), compressed));
        EXPECT_EQ(find_held_file_presence(folder, stored.c_str()), 1);
        EXPECT_EQ(find_held_file_presence(folder, other.c_str()), 0);
        hold_file_presence(false);
        const fs::perms perms = fs::status(root + "/" + stored).permissions();
        EXPECT_EQ(static_cast<mode_t>(perms) & 0777, 0666 & ~mask);
    }
}

// A text that does not pack (every byte of it different from a repeat) and one of some
// megabytes come back byte for byte.
TEST_F(KeptGameFileTest, LargeAndUnpackableTextsComeBackWhole)
{
    std::string noise(300000, '\0');
    uint32_t state = 12345;
    for (char& c : noise)
    {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    std::string large;
    while (large.size() < (3u << 20))
        large += page();
    for (const std::string* text : {&noise, &large})
    {
        ASSERT_TRUE(write_kept_file(folder, "log_9.txt", text->data(), text->size()));
        std::string back;
        ASSERT_TRUE(read_kept_file(folder, "log_9.txt", &back));
        EXPECT_TRUE(back == *text) << back.size() << " bytes back of " << text->size();
    }
}

TEST_F(KeptGameFileTest, MissingDamagedAndOversizedFilesAreRefused)
{
    const std::string text = page();
    ASSERT_TRUE(write_kept_file(folder, "game_box_1.html", text.data(), text.size()));
    const std::string whole = read_file(root + "/game_box_1.html.gz");
    struct CASE
    {
        const char* what;
        std::string stored; // the .gz file's bytes; empty: none
        size_t limit;
    };
    const CASE cases[] = {
        {"no file at all", "", 1u << 20},
        {"cut short", whole.substr(0, whole.size() / 2), 1u << 20},
        {"its check sum damaged", whole.substr(0, whole.size() - 8) + std::string(8, '\x55'), 1u << 20},
        {"not gzip", "<html>not compressed</html>", 1u << 20},
        {"longer than the reader takes", whole, text.size() - 1},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove(root + "/game_box_2.html.gz");
        if (!c.stored.empty())
            write_file(root + "/game_box_2.html.gz", c.stored);
        std::string back = "untouched";
        EXPECT_FALSE(read_kept_file(folder, "game_box_2.html", &back, c.limit));
        EXPECT_EQ(back, "untouched");
    }
}

TEST_F(KeptGameFileTest, AnExpandedCopyIsPlainForABrowserOpeningItFromDisk)
{
    const std::string text = page();
    ASSERT_TRUE(write_kept_file(folder, "game_box_9.html", text.data(), text.size()));
    const std::string target_root = kwel_test::make_temp_folder("almanac");
    ASSERT_TRUE(copy_kept_file_expanded(folder, "game_box_9.html", folder_at(target_root)));
    EXPECT_EQ(read_file(target_root + "/game_box_9.html"), text);
    EXPECT_FALSE(copy_kept_file_expanded(folder, "game_box_10.html", folder_at(target_root)));
    EXPECT_FALSE(fs::exists(target_root + "/game_box_10.html"));
    EXPECT_TRUE(delete_kept_file(folder, "game_box_9.html"));
    EXPECT_FALSE(does_kept_file_exist("game_box_9.html", folder));
}
// The desktop's browser reads plain files: a kept box score is opened from a plain copy
// in the pages' temp folder, one folder below the pages, so that its links still lead.
TEST_F(KeptGameFileTest, TheDesktopsBrowserOpensAPlainCopyBesideThePages)
{
    FAKE_OPEN_GAME game("browsed");
    const FOLDER boxes = *get_open_game_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES);
    const std::string text = page();
    ASSERT_TRUE(write_kept_file(boxes, "game_box_5.html", text.data(), text.size()));
    FOLDER shown;
    ASSERT_TRUE(get_browsable_folder(boxes, "game_box_5.html", &shown));
    EXPECT_EQ(fs::path(shown.get_path()).lexically_normal(), fs::path(game.path("news/html/temp")).lexically_normal());
    EXPECT_EQ(read_file(game.path("news/html/temp/game_box_5.html")), text);
    // A plain page is opened where it is.
    write_file(std::string(boxes.get_path()) + "/game_box_6.html", "<html></html>");
    ASSERT_TRUE(get_browsable_folder(boxes, "game_box_6.html", &shown));
    EXPECT_EQ(fs::path(shown.get_path()).lexically_normal(), fs::path(boxes.get_path()).lexically_normal());
}
} // namespace kept_game_file_test
