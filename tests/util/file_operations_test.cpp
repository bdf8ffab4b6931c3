/*
 * Checks file and folder helpers against real files in temporary folders: opening with retries,
 * file dates, listing, path cutting and walking, text search, name cleaning and stamping captions
 * on pictures. Each test sets up its files directly through the standard library, calls the
 * helper, and looks at the disk again. Errors that would be shown to the user are collected by the
 * fixture's hooks, and the log is read back from the custom data folder. Many cases pin down what
 * is left in an output argument after a failure, because callers may go on using it.
 */
#include "util/file_operations.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/kwel_string.h"
#include "platform/platform_clock.h"
#include "util/log_file.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utime.h>

namespace
{
// A file that can't be opened gives an empty text, the same as an empty file. Binary mode keeps
// the bytes as they are on disk.
std::string read_whole_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held before.
void write_whole_file(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value. After a failure the
// folder is still returned and the test goes on.
FOLDER folder_at(const std::string& path)
{
    FOLDER folder;
    EXPECT_TRUE(folder.set_from_absolute_path(path.c_str())) << path;
    return folder;
}

// Gives each test three fresh folders: dir to work in, custom for the log and the help templates,
// and base, where a folder ends up after a path could not be followed. The hooks are a member, so
// they already collect errors while SetUp runs.
class FileOperations : public ::testing::Test
{
  protected:
    std::string dir;
    std::string custom;
    std::string base;
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        // Log state and path variables are shared by the whole process. They are cleared before
        // the new paths are set, so nothing from an earlier test points at its old folders.
        reset_log_file();
        reset_path_variables();
        dir = kwel_test::make_temp_folder("files");
        custom = kwel_test::make_temp_folder("cust");
        base = kwel_test::make_temp_folder("base");
        set_path_variable("$MYCUSTDATA", folder_at(custom));
        set_path_variable("$MYBASE", folder_at(base));
        trace_mode = true;
    }
    void TearDown() override
    {
        reset_log_file();
        reset_path_variables();
    }
    // Also gives an empty text when no log has been written, which the test for a missing file
    // relies on.
    std::string read_log() const { return read_whole_file(custom + "/vorn.log"); }
};
} // namespace

TEST_F(FileOperations, FileExistenceAndEmptyFiles)
{
    FOLDER folder = folder_at(dir);
    write_whole_file(dir + "/there.txt", "content");
    EXPECT_TRUE(does_file_exist("there.txt", folder));
    EXPECT_FALSE(does_file_exist("missing.txt", folder));
    EXPECT_FALSE(does_file_exist("", folder));
    EXPECT_FALSE(does_file_exist(nullptr, folder));

    // The file already has content, so this shows that an existing file is emptied and not
    // refused.
    EXPECT_TRUE(create_empty_file(folder, KWEL_STRING("there.txt")));
    EXPECT_EQ(read_whole_file(dir + "/there.txt"), "");
    EXPECT_TRUE(hooks.errors.empty());

    // The folder object is made while the directory exists and outlives it. Its path then leads
    // nowhere, and creating a file there has to fail.
    std::filesystem::create_directory(dir + "/gone");
    FOLDER gone = folder_at(dir + "/gone");
    std::filesystem::remove(dir + "/gone");
    EXPECT_FALSE(create_empty_file(gone, KWEL_STRING("new.txt")));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "create_empty_file - could not create target file");
}

TEST_F(FileOperations, SavelyReadingAMissingFileFailsAtOnceWithoutAMessage)
{
    FOLDER folder = folder_at(dir);
    uint32_t start = get_milliseconds();
    EXPECT_EQ(open_data_file_savely(folder, "missing.dat", SAVELY_READ, false), nullptr);
    // The limit lies below a single retry pause of 400 ms, so even one retry would be noticed.
    EXPECT_LT(get_milliseconds() - start, 300u) << "no retries for a missing file";
    EXPECT_TRUE(hooks.errors.empty());
    EXPECT_EQ(read_log(), "");
}

TEST_F(FileOperations, SavelyCreatesUpdatesAtTheEndAndHasNoMarker)
{
    FOLDER folder = folder_at(dir);
    // The caller owns the opened file and must hand it to close_data_file, whose result tells
    // whether closing worked.
    DATA_FILE* file = open_data_file_savely(folder, "data.bin", SAVELY_CREATE, false);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->has_byte_order_marker());
    file->write("abc", 3);
    EXPECT_TRUE(close_data_file(file));

    file = open_data_file_savely(folder, "data.bin", SAVELY_UPDATE, false);
    ASSERT_NE(file, nullptr);
    // An update starts writing at the end, so the earlier "abc" is kept in front.
    file->write("def", 3);
    EXPECT_TRUE(close_data_file(file));
    EXPECT_EQ(read_whole_file(dir + "/data.bin"), "abcdef");

    // An update of a missing file creates it.
    file = open_data_file_savely(folder, "fresh.bin", SAVELY_UPDATE, true);
    ASSERT_NE(file, nullptr);
    file->write("x", 1);
    EXPECT_TRUE(close_data_file(file));
    EXPECT_EQ(read_whole_file(dir + "/fresh.bin"), "x");

    file = open_data_file_savely(folder, "data.bin", SAVELY_READ, false);
    ASSERT_NE(file, nullptr);
    char buffer[6] = {};
    EXPECT_EQ(file->read(buffer, 6), 6);
    close_data_file(file);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(FileOperations, SavelyGivesUpAfterRetriesWithLoggedAndShownError)
{
    FOLDER folder = folder_at(dir);
    // A folder with contents in the file's place can be neither created nor deleted.
    std::filesystem::create_directories(dir + "/blocked.dat/inner");
    uint32_t start = get_milliseconds();
    EXPECT_EQ(open_data_file_savely(folder, "blocked.dat", SAVELY_CREATE, false), nullptr);
    // Five pauses of 400 ms make 2000 ms; 50 ms are allowed for the coarseness of the clock.
    EXPECT_GE(get_milliseconds() - start, 5u * 400u - 50u) << "five retries with a pause";
    // The message names the file with its last folder only, not with the whole path.
    std::string expected = "open_data_file_savely - could not open file '" +
                           std::filesystem::path(dir).filename().string() + "/blocked.dat'";
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], expected);
    // The same text goes to the log, behind an ERROR column.
    EXPECT_NE(read_log().find("ERROR\t" + expected), std::string::npos);
    // The failed attempts must leave the folder in the file's place and its contents alone.
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/blocked.dat/inner"));
}

TEST_F(FileOperations, ModificationTimeAndDate)
{
    FOLDER folder = folder_at(dir);
    write_whole_file(dir + "/dated.txt", "x");
    // Years count from 1900 and months from 0, so 2 is March. With tm_isdst at -1, mktime works
    // out daylight saving itself, and the hour read back below is local time.
    struct tm local = {};
    local.tm_year = 2007 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 7;
    local.tm_hour = 14;
    local.tm_min = 5;
    local.tm_sec = 9;
    local.tm_isdst = -1;
    time_t when = mktime(&local);
    // Sets the access and the modification time to the same moment.
    struct utimbuf times = {when, when};
    ASSERT_EQ(utime((dir + "/dated.txt").c_str(), &times), 0);

    int32_t seconds = 0;
    EXPECT_TRUE(get_file_modification_time("dated.txt", folder, &seconds));
    EXPECT_EQ(seconds, static_cast<int32_t>(when));
    EXPECT_FALSE(get_file_modification_time("missing.txt", folder, &seconds));
    EXPECT_FALSE(get_file_modification_time("", folder, &seconds));

    CALENDAR_DATE date;
    EXPECT_TRUE(get_file_date("dated.txt", folder, date));
    EXPECT_EQ(date.get_year(), 2007);
    EXPECT_EQ(date.get_month(), 3);
    EXPECT_EQ(date.get_day(), 7);
    EXPECT_EQ(date.get_hour(), 14);
    EXPECT_EQ(date.get_minute(), 5);
    EXPECT_EQ(date.get_second(), 9);
    EXPECT_FALSE(get_file_date("missing.txt", folder, date));
    EXPECT_FALSE(date.is_set()) << "cleared even when the file is missing";
}

TEST_F(FileOperations, FirstFileNameAndFileCountPassOverFolders)
{
    FOLDER folder = folder_at(dir);
    // Starts with a value to show that the name is emptied when no file is found.
    KWEL_STRING name("old");
    EXPECT_FALSE(get_first_file_name(folder, name, KWEL_STRING(""), 0));
    EXPECT_STREQ(name.c_str(), "");

    // A folder named like a text file comes first by name and fits the extension, so it would be
    // the answer if folders weren't passed over. The hidden file must not count either.
    std::filesystem::create_directory(dir + "/a.txt");
    write_whole_file(dir + "/b.txt", "");
    write_whole_file(dir + "/c.TXT", "");
    write_whole_file(dir + "/d.png", "");
    write_whole_file(dir + "/.hidden.txt", "");
    EXPECT_TRUE(get_first_file_name(folder, name, KWEL_STRING(".png"), 0));
    EXPECT_STREQ(name.c_str(), "d.png");
    EXPECT_TRUE(get_first_file_name(folder, name, KWEL_STRING(""), 0));
    EXPECT_STREQ(name.c_str(), "b.txt");

    // The extension is compared without regard to case, so b.txt and c.TXT both count. An empty
    // extension accepts every file and adds d.png.
    EXPECT_EQ(count_files_in_folder(folder, ".txt"), 2);
    EXPECT_EQ(count_files_in_folder(folder, ""), 3);
    EXPECT_EQ(count_files_in_folder(folder_at(custom), ".txt"), 0);
}

TEST_F(FileOperations, NameAndPathPieces)
{
    // The extension is what follows the last dot, and may be empty. Paths are cut at the last
    // slash or backslash: "a/b\c.txt" gives "a/b" and "c.txt", while "dir/" has no file name and
    // "/x" no folder part.
    const struct
    {
        const char* path;
        const char* extension;
        const char* file_name;
        const char* folder_part;
    } cases[] = {
        {"report.tar.gz", "gz", "report.tar.gz", ""},
        {"README", "", "README", ""},
        {"name.", "", "name.", ""},
        {"a/b\\c.txt", "txt", "c.txt", "a/b"},
        {"dir/", "", "", "dir"},
        {"/usr/lib/x", "", "x", "/usr/lib"},
        {"/x", "", "x", ""},
        {"x", "", "x", ""},
    };
    for (const auto& c : cases)
    {
        // Filled beforehand, so a path without an extension is seen to clear the text.
        KWEL_STRING extension("junk");
        get_file_extension(c.path, extension);
        EXPECT_STREQ(extension.c_str(), c.extension) << c.path;
        EXPECT_STREQ(find_file_extension(c.path), c.extension) << c.path;
        EXPECT_STREQ(get_file_name_from_path(c.path), c.file_name) << c.path;
        EXPECT_STREQ(get_folder_part(c.path), c.folder_part) << c.path;
    }
    KWEL_STRING extension("junk");
    get_file_extension(nullptr, extension);
    EXPECT_STREQ(extension.c_str(), "");
}

TEST_F(FileOperations, FolderFromPathRelativeToHomeAbsoluteAndFailing)
{
    const std::string& home = kwel_test::home_folder();
    // The folder starts somewhere else on purpose: a relative path is followed from the home
    // folder, not from where the folder stands.
    FOLDER folder = folder_at(dir);
    EXPECT_TRUE(open_folder_from_path("made/inner", folder, true));
    EXPECT_EQ(std::string(folder.path_text()), home + "/made/inner");

    // Backslashes and colons cut names too.
    folder = folder_at(dir);
    EXPECT_TRUE(open_folder_from_path("made\\inner", folder, false));
    EXPECT_EQ(std::string(folder.path_text()), home + "/made/inner");

    // A path from the root is absolute, not a child of the home folder.
    std::filesystem::create_directories(dir + "/abs/deeper");
    folder = folder_at(custom);
    EXPECT_TRUE(open_folder_from_path((dir + "/abs/deeper").c_str(), folder, false));
    EXPECT_EQ(std::string(folder.path_text()), dir + "/abs/deeper");

    // The second path fails although "made" exists, so going up with ".." is not accepted here,
    // while move_folder_along does accept it.
    const char* failing[] = {"no/such/place", "made/../made", ""};
    for (const char* path : failing)
    {
        folder = folder_at(dir);
        EXPECT_FALSE(open_folder_from_path(path, folder, false)) << path;
        if (path[0])
        {
            // After a failure the folder no longer has its old path but that of $MYBASE, so
            // callers can't count on it being unchanged.
            EXPECT_EQ(std::string(folder.path_text()), base) << path;
        }
    }
    EXPECT_FALSE(open_folder_from_path(nullptr, folder, false));
    // With creation off, a failed walk must not leave folders behind.
    EXPECT_FALSE(std::filesystem::exists(home + "/no"));
}

TEST_F(FileOperations, MoveAlongTriesEveryStep)
{
    std::filesystem::create_directories(dir + "/a");
    std::filesystem::create_directories(dir + "/b");
    FOLDER folder = folder_at(dir);
    EXPECT_TRUE(move_folder_along(folder, "a/../b", false));
    EXPECT_EQ(std::string(folder.path_text()), dir + "/b");

    folder = folder_at(dir);
    // A leading slash is ignored: the walk still starts at the given folder, unlike in
    // open_folder_from_path.
    EXPECT_TRUE(move_folder_along(folder, "/a", false));
    EXPECT_EQ(std::string(folder.path_text()), dir + "/a");

    folder = folder_at(dir + "/a");
    // Starting in a, "missing" fails, ".." leads to dir and "b" to dir/b. The result is false
    // although the folder has moved.
    EXPECT_FALSE(move_folder_along(folder, "missing/../b", false));
    EXPECT_EQ(std::string(folder.path_text()), dir + "/b")
        << "the failed step is passed over, the others are taken";

    folder = folder_at(dir);
    EXPECT_TRUE(move_folder_along(folder, "new/newer", true));
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/new/newer"));
    // An empty path is a successful walk of no steps, whereas null is a failure.
    EXPECT_TRUE(move_folder_along(folder, "", false));
    EXPECT_FALSE(move_folder_along(folder, nullptr, false));

    FOLDER copy;
    EXPECT_TRUE(copy_folder_path(folder, copy));
    EXPECT_STREQ(copy.path_text(), folder.path_text());
}

TEST_F(FileOperations, FindTextIgnoresAccentsAndOptionallyCase)
{
    // The result is the position of the first match, or -1. Accents are folded even in an exact
    // search, which only adds regard for case: "Jose" finds the accented name, but "B" doesn't
    // find "b". An empty part matches at 0, and null on either side gives -1.
    const struct
    {
        const char* text;
        const char* part;
        bool exact;
        int16_t expected;
    } cases[] = {
        {"abcdef", "CD", false, 2},
        {"abc", "B", true, -1},
        {"abc", "B", false, 1},
        {"Jos\xE9 Mu\xF1oz", "munoz", false, 5},
        {"Jos\xE9 Mu\xF1oz", "Jose", true, 0},
        {"\xC9mile", "Emile", true, 0},
        {"Smith", "Smithers", false, -1},
        {"abc", "", false, 0},
        {nullptr, "a", false, -1},
        {"a", nullptr, false, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find_text(c.text, c.part, c.exact), c.expected) << (c.text ? c.text : "null") << " / "
                                                                   << (c.part ? c.part : "null");
    // Texts are cut at 511 characters.
    std::string long_text(600, 'a');
    // The needle starts at position 600, behind the cut, and so can't be found, while a match near
    // the start still is.
    long_text += "needle";
    EXPECT_EQ(find_text(long_text.c_str(), "needle", true), -1);
    EXPECT_EQ(find_text(long_text.c_str(), "aaa", true), 0);
}

TEST_F(FileOperations, EscapeFileNameReplacesEverySeparatorAndQuote)
{
    KWEL_STRING name("a/b:c?.txt");
    escape_file_name(name);
    EXPECT_STREQ(name.c_str(), "a_b_c_.txt");
    // Each of the 15 leading characters becomes one underscore, so the length stays the same. The
    // blank and the accented letter are kept.
    KWEL_STRING all("\t\n\r\"'/\\:*?<>|&,ok Mu\xF1oz.txt");
    escape_file_name(all);
    EXPECT_STREQ(all.c_str(), "_______________ok Mu\xF1oz.txt");
    // A string without a buffer must stay that way and not be given an empty one.
    KWEL_STRING none;
    escape_file_name(none);
    EXPECT_FALSE(none.has_buffer());
}

TEST_F(FileOperations, ObsoleteHelpTemplatesAreRemovedAndOthersKept)
{
    // No templates folder exists yet, and having nothing to delete counts as success.
    EXPECT_TRUE(delete_obsolete_help_templates());
    std::string templates = custom + "/help/templates";
    std::filesystem::create_directories(templates);
    const char* obsolete[] = {
        "helpb_league_players_by_letter_a.tpl", "helpb_league_players_batting_reg_by_letter_a.tpl",
        "helpb_league_players_pitching_reg_by_letter_a.tpl", "help_import_vorn6_league_complete.tpl",
        "help_import_06_game.tpl"};
    for (const char* name : obsolete)
        write_whole_file(templates + "/" + name, "old");
    // Shares the folder and the extension with the obsolete files, so deletion has to go by the
    // exact names.
    write_whole_file(templates + "/help_index.tpl", "current");
    EXPECT_TRUE(delete_obsolete_help_templates());
    for (const char* name : obsolete)
        EXPECT_FALSE(std::filesystem::exists(templates + "/" + name)) << name;
    EXPECT_TRUE(std::filesystem::exists(templates + "/help_index.tpl"));
    EXPECT_TRUE(report_file_needs_update());
}

TEST_F(FileOperations, StringItemsCompareByBytesWithEmptyStringsFirst)
{
    // A string without a buffer and one holding an empty text are different items: the first sorts
    // before the second, and two without a buffer are equal.
    KWEL_STRING none;
    KWEL_STRING empty("");
    KWEL_STRING a("a");
    KWEL_STRING b("b");
    KWEL_STRING upper("B");
    EXPECT_EQ(compare_string_items(a, b), -1);
    EXPECT_EQ(compare_string_items(b, a), 1);
    EXPECT_EQ(compare_string_items(a, KWEL_STRING("a")), 0);
    // Comparing by bytes puts capitals first: "B" is 66 and "a" is 97.
    EXPECT_EQ(compare_string_items(upper, a), -1);
    EXPECT_EQ(compare_string_items(none, empty), -1);
    EXPECT_EQ(compare_string_items(empty, none), 1);
    EXPECT_EQ(compare_string_items(none, KWEL_STRING()), 0);
}

namespace
{
// The picture is wholly black, so bright pixels found after stamping can only come from the
// caption.
bool write_black_jpeg(const FOLDER& folder, const char* name, int16_t width, int16_t height)
{
    IMAGE image(width, height);
    image.clear(COLOUR_BLACK, true);
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_CREATE, 0);
    if (file == nullptr)
        return false;
    bool ok = image.save_jpeg(file, 90);
    // Closing comes first in the condition, so the file is closed even when saving the picture
    // failed.
    return close_data_file(file) && ok;
}

// Bright pixels in the caption's area of a stamped picture.
int count_bright_caption_pixels(const FOLDER& folder, const char* name)
{
    IMAGE image;
    DATA_FILE* file = folder.open_data_file(name, DATA_FILE_READ, 0);
    // An unreadable picture gives -1, which also fails the tests' demand for more than 20 bright
    // pixels.
    if (file == nullptr)
        return -1;
    bool ok = image.load_jpeg(file);
    close_data_file(file);
    if (!ok)
        return -1;
    int bright = 0;
    // Looks at rows 30 to 69 only, or fewer in a lower picture, and judges brightness by the low
    // byte of each pixel.
    for (int16_t y = 30; y < 70 && y < image.get_height(); ++y)
        for (int16_t x = 0; x < image.get_width(); ++x)
            if ((image.get_row(y)[x] & 0xFF) > 0x80)
                ++bright;
    return bright;
}

// The provider is a plain function without data of its own, so its calls are counted in a global
// that the test sets to 0 first.
int g_style_calls = 0;
void record_caption_style(MENU_CAPTION_STYLE* style)
{
    ++g_style_calls;
    // Sets nothing but the font, choosing the slot that the test has made sure is loaded.
    style->font = DEFAULT_FONT_SLOT;
}
} // namespace

TEST_F(FileOperations, MenuImagesGetTheirCaptionAndMissingOnesArePassedOver)
{
    reset_font_system();
    init_font_system();
    // Without a font no caption could be drawn and the pixel counts below would mean nothing, so
    // the test stops here.
    ASSERT_TRUE(is_font_loaded(DEFAULT_FONT_SLOT));
    FOLDER folder = folder_at(dir);
    EXPECT_FALSE(stamp_menu_images(folder, KWEL_STRING("Almanac 2007"))) << "no image, nothing saved";

    ASSERT_TRUE(write_black_jpeg(folder, "menu.jpg", 240, 80));
    g_style_calls = 0;
    // Installing returns the provider in use before, which is put back right after the call so
    // that later stampings don't reach this one.
    MENU_CAPTION_STYLE_PROVIDER previous = install_menu_caption_style_provider(record_caption_style);
    EXPECT_TRUE(stamp_menu_images(folder, KWEL_STRING("Almanac 2007")));
    install_menu_caption_style_provider(previous);
    // Only menu.jpg exists at this point, and the style is asked for once.
    EXPECT_EQ(g_style_calls, 1);
    EXPECT_GT(count_bright_caption_pixels(folder, "menu.jpg"), 20);
    // No temporary file may remain beside the picture, and the missing wide picture must not be
    // created.
    EXPECT_FALSE(std::filesystem::exists(dir + "/menu.jpg.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/menu_wide.jpg"));

    // A broken wide picture is passed over: the result is that of the last save tried.
    write_whole_file(dir + "/menu_wide.jpg", "not a picture");
    EXPECT_TRUE(stamp_menu_images(folder, KWEL_STRING("Almanac 2007")));
    // A picture that can't be loaded keeps its bytes instead of being overwritten.
    EXPECT_EQ(read_whole_file(dir + "/menu_wide.jpg"), "not a picture");

    // Puts a valid picture in place of the broken one, so now both are stamped.
    ASSERT_TRUE(write_black_jpeg(folder, "menu_wide.jpg", 400, 80));
    EXPECT_TRUE(stamp_menu_images(folder, KWEL_STRING("Almanac 2007")));
    EXPECT_GT(count_bright_caption_pixels(folder, "menu_wide.jpg"), 20);
    EXPECT_TRUE(hooks.errors.empty());
    reset_font_system();
}
