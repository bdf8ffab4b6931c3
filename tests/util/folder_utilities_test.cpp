// Folder copies, renames, file cycling, path splitting, report files, picture imports
// and player history texts.
#include "common/test_files.h"
#include "util/folder_utilities.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/include/colour.h"
#include "platform/kwel_string.h"
#include "util/fake_open_game.h"
#include "util/random_numbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace folder_utilities_test
{
namespace fs = std::filesystem;
using kwel_test::folder_at;
using kwel_test::write_file;
using kwel_test::read_file;

TEST(FolderUtilities, CopyFolderCopiesTheTreeIncludingEmptySubFolders)
{
    // Stands ready before the copy so that errors raised during it land in hooks.errors, which the
    // last check expects to find empty.
    RECORDING_HOOKS hooks;
    std::string root = kwel_test::make_temp_folder("fu");
    write_file(root + "/src/a.txt", "A");
    write_file(root + "/src/sub/b.txt", "B");
    write_file(root + "/src/.hidden", "H");
    fs::create_directories(root + "/src/empty");
    // Sorts after "empty", so in name order this file is reached once the empty folder has been
    // dealt with.
    write_file(root + "/src/z_after_empty.txt", "Z");
    FOLDER src = folder_at(root + "/src");
    FOLDER dst = folder_at(root + "/dst");

    // The third argument turns the progress messages off and the fourth lets the copy replace
    // files already in dst; the later tests vary each of them.
    EXPECT_TRUE(copy_folder(src, dst, true, true));
    EXPECT_EQ(read_file(root + "/dst/a.txt"), "A");
    EXPECT_EQ(read_file(root + "/dst/sub/b.txt"), "B");
    EXPECT_TRUE(fs::is_directory(root + "/dst/empty"));
    // The copy goes on after the empty folder.
    EXPECT_EQ(read_file(root + "/dst/z_after_empty.txt"), "Z");
    // A name starting with a dot is left out of the copy, and leaving it out does not turn the
    // result into a failure.
    EXPECT_FALSE(fs::exists(root + "/dst/.hidden"));
    struct stat st;
    ASSERT_EQ(stat((root + "/dst/a.txt").c_str(), &st), 0);
    // The mask drops the file type bits that stat puts in st_mode. What remains must be exactly
    // 0700: read, write and execute for the owner, nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(hooks.errors.empty());
}

// Keeps the progress texts in the order they arrive, so a test can compare the whole sequence and
// not just the last message.
class MESSAGE_HOOKS : public RECORDING_HOOKS
{
  public:
    std::vector<std::string> progress_messages;
    // The string is built from the pointer at once, so the caller's buffer may change after the
    // call. A null text must not be passed.
    void set_progress_bar_message(const char* text) override { progress_messages.emplace_back(text); }
};

TEST(FolderUtilities, CopyFolderShowsProgressPerRunOfFiles)
{
    MESSAGE_HOOKS hooks;
    std::string root = kwel_test::make_temp_folder("fu");
    write_file(root + "/src/a1.txt", "1");
    write_file(root + "/src/a2.txt", "2");
    write_file(root + "/src/m/b.txt", "b");
    write_file(root + "/src/z.txt", "z");
    FOLDER src = folder_at(root + "/src");
    FOLDER dst = folder_at(root + "/dst");
    // Five steps give three messages: a1 announces src, a2 adds nothing because src is still the
    // folder shown, b announces m, the return from m adds nothing by itself, and z announces src
    // again.
    EXPECT_TRUE(copy_folder(src, dst, false, true));
    // Before a1, inside m, and again after m (for z).
    const std::vector<std::string> expected = {"Copying folder 'src'...", "Copying folder 'm'...",
                                               "Copying folder 'src'..."};
    EXPECT_EQ(hooks.progress_messages, expected);

    // A new recorder starts with an empty list, so the three messages of the first copy cannot be
    // mistaken for messages of this one.
    MESSAGE_HOOKS quiet_hooks;
    EXPECT_TRUE(copy_folder(src, dst, true, true));
    EXPECT_TRUE(quiet_hooks.progress_messages.empty());
}

TEST(FolderUtilities, CopyFolderTellsEmptyFromUnreadable)
{
    std::string root = kwel_test::make_temp_folder("fu");
    FOLDER empty = folder_at(root + "/empty");
    FOLDER dst = folder_at(root + "/dst");
    // Nothing to copy counts as success; a caller may read false as a real failure.
    EXPECT_TRUE(copy_folder(empty, dst, true, true));

    FOLDER gone = folder_at(root + "/gone");
    // The directory goes after the FOLDER has been made, which leaves an object naming a path that
    // can no longer be listed.
    fs::remove(root + "/gone");
    EXPECT_FALSE(copy_folder(gone, dst, true, true));
}

TEST(FolderUtilities, CopyFolderKeepsExistingFilesWithoutOverwrite)
{
    std::string root = kwel_test::make_temp_folder("fu");
    write_file(root + "/src/a.txt", "new");
    write_file(root + "/src/b.txt", "new");
    // a.txt stands on both sides and b.txt in src alone, so one call shows both a file that is
    // kept and one that is added.
    write_file(root + "/dst/a.txt", "old");
    FOLDER src = folder_at(root + "/src");
    FOLDER dst = folder_at(root + "/dst");
    // Skipping a.txt because it exists is still a success, and the copy carries on to b.txt.
    EXPECT_TRUE(copy_folder(src, dst, true, false));
    EXPECT_EQ(read_file(root + "/dst/a.txt"), "old");
    EXPECT_EQ(read_file(root + "/dst/b.txt"), "new");
    EXPECT_TRUE(copy_folder(src, dst, true, true));
    EXPECT_EQ(read_file(root + "/dst/a.txt"), "new");
}

TEST(FolderUtilities, CopyFolderNeverFollowsLinks)
{
    std::string root = kwel_test::make_temp_folder("fu");
    write_file(root + "/secret/key.txt", "secret");
    write_file(root + "/src/a.txt", "A");
    // One link leads to a folder and one to a file, since a copy could follow either kind: by
    // walking into the first or by reading the second.
    fs::create_directory_symlink(root + "/secret", root + "/src/linked_dir");
    fs::create_symlink(root + "/secret/key.txt", root + "/src/linked_file");
    FOLDER src = folder_at(root + "/src");
    FOLDER dst = folder_at(root + "/dst");
    EXPECT_TRUE(copy_folder(src, dst, true, true));
    EXPECT_EQ(read_file(root + "/dst/a.txt"), "A");
    // symlink_status looks at the link itself and not at its target, so a link recreated in dst
    // would be noticed even if it led nowhere.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root + "/dst/linked_dir")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root + "/dst/linked_file")));
}

TEST(FolderUtilities, RenameMatchingFiles)
{
    std::string root = kwel_test::make_temp_folder("fu");
    write_file(root + "/team_1_old.png", "1");
    write_file(root + "/team_2_old.png", "2");
    write_file(root + "/team_3_old.png", "3");
    write_file(root + "/team_3_new.png", "existing");
    write_file(root + "/other.txt", "x");
    FOLDER f = folder_at(root);
    KWEL_STRING keep("team_2_old.png");
    // Three outcomes in one pass: team_1 is renamed, team_2 is spared because its full name equals
    // keep, and team_3 stays because its new name is taken and the last argument forbids
    // replacing.
    rename_matching_files(f, "_old.png", "_new.png", keep, false);
    EXPECT_EQ(read_file(root + "/team_1_new.png"), "1");
    EXPECT_TRUE(fs::exists(root + "/team_2_old.png")); // kept
    EXPECT_EQ(read_file(root + "/team_3_new.png"), "existing");
    EXPECT_TRUE(fs::exists(root + "/team_3_old.png"));

    KWEL_STRING none("");
    // With replacing allowed, team_3_old.png takes the place of the existing team_3_new.png, and
    // team_2_old.png, no longer the kept name, is renamed too.
    rename_matching_files(f, "_old.png", "_new.png", none, true);
    EXPECT_EQ(read_file(root + "/team_3_new.png"), "3");
    EXPECT_EQ(read_file(root + "/team_2_new.png"), "2");
    EXPECT_TRUE(fs::exists(root + "/other.txt"));
}

TEST(FolderUtilities, NextFileNameCyclesInSortedLowerCase)
{
    std::string root = kwel_test::make_temp_folder("fu");
    // Mixed case on purpose. x.xml has the right suffix but the wrong prefix and s9.txt the
    // reverse, so prefix "s" leaves s1, s2 and s3.
    for (const char* name : {"S2.xml", "s1.xml", "s3.XML", "x.xml", "s9.txt"})
        write_file(root + "/" + name, "x");
    FOLDER f = folder_at(root);
    struct CASE
    {
        const char* prefix;
        const char* current;
        const char* expected;
    };
    // Against the list s1, s2, s3: s1.xml moves on to s2.xml, S3.XML is matched without regard to
    // case and wraps round to s1.xml, and q.xml, which is not in the list, starts again at s1.xml.
    const CASE cases[] = {
        {"s", "s1.xml", "s2.xml"}, {"S", "S3.XML", "s1.xml"}, {"s", "q.xml", "s1.xml"},
        {"s", "", "s1.xml"},       {"", "s1.xml", ""},         {"y", "", ""},
    };
    KWEL_STRING suffix(".xml");
    for (const CASE& c : cases)
    {
        KWEL_STRING prefix(c.prefix);
        KWEL_STRING current(c.current);
        KWEL_STRING next = get_next_file_name(f, prefix, suffix, current);
        EXPECT_STREQ(next.c_str(), c.expected) << c.prefix << " " << c.current;
    }
}

TEST(FolderUtilities, RandomFileNameFollowsTheDraw)
{
    std::string root = kwel_test::make_temp_folder("fu");
    for (const char* name : {"pic_a.png", "pic_B.png", "pic_c.png", "other.png"})
        write_file(root + "/" + name, "x");
    FOLDER f = folder_at(root);
    KWEL_STRING suffix(".png");
    // Listing order is name order: pic_B, pic_a, pic_c. A draw just below the middle
    // picks the second of three.
    script_random_draws({RANDOM_DRAW_MAX / 2});
    KWEL_STRING prefix("PIC");
    EXPECT_STREQ(get_random_file_name(f, prefix, suffix).c_str(), "pic_a.png");
    // The call lower-cases the caller's own prefix string, so the next call with it already passes
    // "pic".
    EXPECT_STREQ(prefix.c_str(), "pic");
    // The largest draw must still land on the last of the three matches and not one past it.
    script_random_draws({RANDOM_DRAW_MAX});
    EXPECT_STREQ(get_random_file_name(f, prefix, suffix).c_str(), "pic_c.png");
    KWEL_STRING one("oth");
    EXPECT_STREQ(get_random_file_name(f, one, suffix).c_str(), "other.png");
    KWEL_STRING none("zzz");
    EXPECT_STREQ(get_random_file_name(f, none, suffix).c_str(), "");
    // Ends the scripted draws so that they do not reach tests run later in the same process. The
    // checks above are EXPECTs, which do not leave the test early, so a failed one still gets
    // here.
    reset_random_generator();
}

TEST(FolderUtilities, SplitPath)
{
    std::string root = kwel_test::make_temp_folder("fu");
    // Of the folders named in the cases, html/images and html above it exist on disk; old.dir does
    // not.
    fs::create_directories(root + "/html/images");
    struct CASE
    {
        const char* path;
        const char* folder; // relative to root
        const char* name;
        const char* extension;
    };
    // The extension is what follows the dot in the whole path, so "old.dir/readme" yields
    // "dir/readme". The last case shows that a backslash separates folders as a slash does.
    const CASE cases[] = {
        {"html/images/logo.png", "/html/images", "logo.png", "png"},
        {"old.dir/readme", "", "readme", "dir/readme"},
        {"name", "", "name", ""},
        {"html\\", "/html", "", ""},
    };
    for (const CASE& c : cases)
    {
        // split_path moves the folder it is given, so each case starts again from root; otherwise
        // the second would begin in html/images.
        FOLDER f = folder_at(root);
        KWEL_STRING name, extension;
        EXPECT_TRUE(split_path(KWEL_STRING(c.path), &f, &name, &extension));
        EXPECT_EQ(std::string(f.path_text()), root + c.folder) << c.path;
        EXPECT_STREQ(name.c_str(), c.name) << c.path;
        EXPECT_STREQ(extension.c_str(), c.extension) << c.path;
    }
}

TEST(FolderUtilities, ReportFilesAreInstalled)
{
    std::string root = kwel_test::make_temp_folder("fu");
    for (int i = 0; i < REPORT_IMAGE_COUNT; ++i)
        write_file(root + "/src/" + REPORT_IMAGE_FILES[i], "new");
    write_file(root + "/src/sorttable.js", "js");
    // An earlier copy of one report image, which must survive the call without overwrite and give
    // way to the one with it.
    write_file(root + "/dst/menu.jpg", "old");
    FOLDER src = folder_at(root + "/src");
    FOLDER dst = folder_at(root + "/dst");
    copy_report_images(src, dst, false);
    copy_sorttable_js(src, dst, false);
    EXPECT_EQ(read_file(root + "/dst/menu.jpg"), "old");
    EXPECT_EQ(read_file(root + "/dst/ba_logo.jpg"), "new");
    EXPECT_EQ(read_file(root + "/dst/sorttable.js"), "js");
    copy_report_images(src, dst, true);
    EXPECT_EQ(read_file(root + "/dst/menu.jpg"), "new");
}

TEST(FolderUtilities, ImportPictureReadsColoursFromTheName)
{
    RECORDING_HOOKS hooks;
    std::string root = kwel_test::make_temp_folder("fu");
    FOLDER src = folder_at(root + "/src");
    FOLDER dst = folder_at(root + "/dst");
    IMAGE picture(4, 4);
    DATA_FILE* jpeg = src.open_data_file("cap_255000000_0000FF.jpg", DATA_FILE_CREATE, 0);
    ASSERT_NE(jpeg, nullptr);
    ASSERT_TRUE(picture.save_jpeg(jpeg, 90));
    // Closed before the import, so that the whole picture is in the file when it is read by name.
    ASSERT_TRUE(close_data_file(jpeg));

    // Three different starting values, so an output left alone can be told from one that was set.
    uint32_t first = 1, second = 2, third = 3;
    ASSERT_TRUE(import_picture_file(src, "cap_255000000_0000FF.jpg", dst, "cap.png", &first, &second, &third));
    EXPECT_TRUE(fs::is_regular_file(root + "/dst/cap.png"));
    // Nine digits are read as three decimal components: 255, 000, 000 is full red, with FF as
    // alpha on top. Six hex digits are read as RRGGBB.
    EXPECT_EQ(first, 0xFFFF0000u);
    COLOUR blue = 0;
    parse_colour(&blue, "#0000FF");
    EXPECT_EQ(second, blue);
    // The name holds two colours, so the third output keeps its starting value.
    EXPECT_EQ(third, 3u);

    // A component above 255 is no colour; a null output still counts.
    write_file(root + "/src/x_256000000_00ff00_112233.png", "png bytes");
    first = second = third = 7;
    // 256000000 is passed over, so 00ff00 becomes the first colour and is dropped with the null
    // output, 112233 becomes the second, and nothing is left for the third.
    ASSERT_TRUE(import_picture_file(src, "x_256000000_00ff00_112233.png", dst, "x.png", nullptr, &second, &third));
    COLOUR colour = 0;
    parse_colour(&colour, "#112233");
    EXPECT_EQ(second, colour);
    EXPECT_EQ(third, 7u);
    EXPECT_TRUE(hooks.errors.empty());

    // No cap.gif was put in src. The import fails with a single error and leaves the outputs
    // alone: first still holds the 7 set above.
    EXPECT_FALSE(import_picture_file(src, "cap.gif", dst, "c.png", &first, nullptr, nullptr));
    // Stops the test here if the count is wrong, as the next line reads element 0.
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "Couldn't save the file! Probably the file is in use or write-protected?");
    EXPECT_EQ(first, 7u);
}

TEST(FolderUtilities, PlayerHistoryTextRoundTrips)
{
    FAKE_OPEN_GAME game("fu_game");
    KWEL_STRING text("20070307\tJoined the club\n20070308\tHit a home run\n");
    save_player_history_text(12, text);
    // The file keeps the tabs as they were given; it is loading that turns each tab into a space.
    EXPECT_EQ(read_file(game.path("news/txt/players/player_12_history.txt")), text.c_str());
    KWEL_STRING loaded = load_player_history_text(12);
    EXPECT_STREQ(loaded.c_str(), "20070307 Joined the club\n20070308 Hit a home run\n");
    EXPECT_STREQ(load_player_history_text(99).c_str(), "");

    // Player 12's file is still on disk, so what the next load returns depends on the game being
    // open and not on the file.
    game.open = false;
    EXPECT_STREQ(load_player_history_text(12).c_str(), "");
}
} // namespace folder_utilities_test
