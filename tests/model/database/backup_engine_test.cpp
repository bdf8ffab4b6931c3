// A game's backup settings files: names, reading, writing and their faults.
#include "model/database/backup_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/test_files.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"

namespace
{
namespace fs = std::filesystem;

// Each test starts with an existing, empty game folder and no saved settings. Building a
// BACKUP_ENGINE on the game path is what reads the settings: its constructor goes from the
// location file in the game folder to the backup folder named there, and on to the data file
// inside it. That is why the tests build a second object on the same path to see what was really
// stored. Errors gather in hooks, so a test can check for silence as well as for the exact text.
class BackupEngineTest : public ::testing::Test
{
  protected:
    RECORDING_HOOKS hooks;
    std::string root = kwel_test::make_temp_folder("backup_engine");
    std::string game = root + "/saved/My Game"; // the game folder is game + ".lg"
    // SetUp does not create this folder; a save has to make it together with the subfolder below
    // it.
    std::string backups = root + "/backups";

    void SetUp() override
    {
        // This creates the missing "saved" parent too. The location file is kept inside this
        // folder.
        fs::create_directories(game + ".lg");
        // Where a path that cannot be followed leaves a folder.
        set_path_variable("$MYBASE", kwel_test::folder_at(root));
    }
    // The variable is registered outside the fixture object, so it does not go away with it and is
    // removed by hand.
    void TearDown() override { remove_path_variable("$MYBASE"); }

    // The arguments run day, month, year, while the file holds year first: make_date(18, 12, 2026,
    // 10, 11, 12) is stored as 2026-12-18 10:11:12.
    static CALENDAR_DATE make_date(int8_t d, int8_t m, int16_t y, int8_t hh, int8_t mm, int8_t ss)
    {
        CALENDAR_DATE date;
        date.set_date_and_time(d, m, y, hh, mm, ss);
        return date;
    }
};

TEST_F(BackupEngineTest, DerivedNamesEscapeEverySlash)
{
    BACKUP_ENGINE engine(KWEL_STRING("a/b:c"));
    EXPECT_STREQ("a/b:c.lg", engine.game_folder_name.c_str());
    // Slash and colon both become an underscore in the three names used on disk, because a slash
    // left in them would point into another folder. The game folder name and the title keep the
    // text as given.
    EXPECT_STREQ("a_b_c.lg_backup.conf", engine.location_file_name.c_str());
    EXPECT_STREQ("a_b_c.lg_backup_data.conf", engine.data_file_name.c_str());
    EXPECT_STREQ("a_b_c.lg", engine.backup_subfolder_name.c_str());
    EXPECT_STREQ("Backup of a/b:c.lg", engine.backup_title.c_str());
    EXPECT_FALSE(engine.location_file_found);
    EXPECT_FALSE(engine.settings_valid);

    // An empty game name leaves the derived names empty, not ".lg" or "Backup of .lg", and reports
    // nothing.
    BACKUP_ENGINE none(KWEL_STRING(""));
    for (const KWEL_STRING* text : {&none.game_folder_name, &none.location_file_name, &none.data_file_name,
                                    &none.backup_title, &none.backup_subfolder_name})
        EXPECT_STREQ("", text->c_str());
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(BackupEngineTest, SavedSettingsComeBackInANewObject)
{
    BACKUP_ENGINE engine(KWEL_STRING(game.c_str()));
    engine.backup_title = "Nightly";
    engine.backup_time = make_date(18, 12, 2026, 10, 11, 12);
    engine.backup_date = make_date(17, 12, 2026, 0, 0, 0);
    EXPECT_TRUE(engine.save_backup_folder(backups.c_str()));
    // The message after << is evaluated only when the assertion fails, that is with at least one
    // error present, so front() is not called on an empty list.
    ASSERT_TRUE(hooks.errors.empty()) << hooks.errors.front();
    const std::string sub = backups + "/" + engine.backup_subfolder_name.c_str();
    EXPECT_TRUE(fs::is_directory(sub));
    // The location file names the folder by its absolute path.
    EXPECT_EQ(sub + "\n", kwel_test::read_file(game + ".lg/" + engine.location_file_name.c_str()));
    // The four lines are the game folder, title, backup time and backup date, in that order. The
    // date is written without its time of day, so the zeros given above do not appear.
    EXPECT_EQ(game + ".lg\nNightly\n2026-12-18 10:11:12\n2026-12-17\n",
              kwel_test::read_file(sub + "/" + engine.data_file_name.c_str()));
    // No temporary is left anywhere.
    for (const std::string& folder : {game + ".lg", sub})
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp")) << entry.path();

    // Only the game path is handed over, so the title, dates and folder checked below can have
    // come only from the two files.
    BACKUP_ENGINE again(KWEL_STRING(game.c_str()));
    EXPECT_TRUE(again.location_file_found);
    EXPECT_TRUE(again.settings_valid);
    EXPECT_TRUE(again.backup_folder_known);
    EXPECT_STREQ(sub.c_str(), again.backup_folder.path_text());
    EXPECT_STREQ("Nightly", again.backup_title.c_str());
    EXPECT_EQ(12, again.backup_time.get_second());
    EXPECT_EQ(10, again.backup_time.get_hour());
    EXPECT_EQ(18, again.backup_time.get_day());
    EXPECT_EQ(2026, again.backup_time.get_year());
    EXPECT_EQ(17, again.backup_date.get_day());
    EXPECT_EQ(12, again.backup_date.get_month());
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(BackupEngineTest, PathsWithAccentsAreWrittenAsPlainUtf8AndReadBack)
{
    // C3 AB is the UTF-8 form of one accented letter. The apostrophe and the space in the path are
    // also expected unquoted and unescaped in the file.
    const std::string accented = root + "/Zo\xC3\xAB's backups";
    BACKUP_ENGINE engine(KWEL_STRING(game.c_str()));
    ASSERT_TRUE(engine.save_backup_folder(accented.c_str()));
    const std::string sub = accented + "/" + engine.backup_subfolder_name.c_str();
    EXPECT_EQ(sub + "\n", kwel_test::read_file(game + ".lg/" + engine.location_file_name.c_str()));
    BACKUP_ENGINE again(KWEL_STRING(game.c_str()));
    EXPECT_TRUE(again.location_file_found);
    EXPECT_STREQ(sub.c_str(), again.backup_folder.path_text());
}

TEST_F(BackupEngineTest, ThreeLineDataFileIsInvalidButKeepsTheTitleRead)
{
    const std::string sub = backups + "/set";
    // Built only to learn the two file names. The location file does not exist yet, so there is
    // nothing for it to load.
    const BACKUP_ENGINE names(KWEL_STRING(game.c_str()));
    kwel_test::write_file(game + ".lg/" + names.location_file_name.c_str(), sub + "\n");
    kwel_test::write_file(sub + "/" + names.data_file_name.c_str(),
                          "x.lg\nTitle read\n2026-12-18 10:11:12\n");
    BACKUP_ENGINE engine(KWEL_STRING(""));
    // An engine without a game name has no data file name, so it is lent one here. This tests
    // set_backup_folder alone, before the constructor is tried on the same files.
    engine.data_file_name = names.data_file_name;
    // The fourth line is missing, so the call fails, yet the title already read stays in the
    // object. The constructor, tried below, puts the default title back instead.
    EXPECT_FALSE(engine.set_backup_folder(kwel_test::folder_at(sub)));
    EXPECT_FALSE(engine.settings_valid);
    EXPECT_STREQ("Title read", engine.backup_title.c_str());
    ASSERT_EQ(1u, hooks.errors.size());
    EXPECT_EQ(
        "BACKUP_ENGINE::load_settings - backup settings file exists in backup folder and could be opened, "
        "but it's invalid. Default values will be used",
        hooks.errors[0]);

    // Through the constructor: the location is found, the title falls back.
    BACKUP_ENGINE built(KWEL_STRING(game.c_str()));
    EXPECT_TRUE(built.location_file_found);
    EXPECT_FALSE(built.settings_valid);
    EXPECT_STREQ(("Backup of " + game + ".lg").c_str(), built.backup_title.c_str());
}

TEST_F(BackupEngineTest, WithoutAGameNameTheDataFileIsFoundByItsEnding)
{
    const std::string sub = backups + "/found";
    kwel_test::write_file(sub + "/other.lg_backup_data.conf",
                          "other.lg\nFound\n2026-01-02 03:04:05\n2026-01-02\n");
    // With data_file_name empty, the engine looks in the folder for a file with the data file
    // ending and adopts its name, even though it belongs to a game called "other".
    BACKUP_ENGINE engine(KWEL_STRING(""));
    EXPECT_TRUE(engine.set_backup_folder(kwel_test::folder_at(sub)));
    EXPECT_STREQ("other.lg_backup_data.conf", engine.data_file_name.c_str());
    EXPECT_STREQ("Found", engine.backup_title.c_str());
    EXPECT_EQ(5, engine.backup_time.get_second());
}

TEST_F(BackupEngineTest, OverlongOrDanglingLocationIsNotTaken)
{
    // The unnamed engine lives until the end of this statement, long enough for its name to be
    // copied into location.
    const std::string location =
        game + ".lg/" + BACKUP_ENGINE(KWEL_STRING(game.c_str())).location_file_name.c_str();
    // A line past the limit is refused whole rather than cut to another path.
    kwel_test::write_file(location, std::string(BACKUP_ENGINE_LINE_LIMIT + 50, 'a') + "\n");
    BACKUP_ENGINE longer(KWEL_STRING(game.c_str()));
    EXPECT_FALSE(longer.location_file_found);
    EXPECT_FALSE(longer.backup_folder_known);

    // A location naming a folder that does not exist is passed over silently, and reading it must
    // not create that folder.
    kwel_test::write_file(location, root + "/missing/folder\n");
    BACKUP_ENGINE missing(KWEL_STRING(game.c_str()));
    EXPECT_FALSE(missing.location_file_found);
    EXPECT_FALSE(fs::exists(root + "/missing"));
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(BackupEngineTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    BACKUP_ENGINE engine(KWEL_STRING(game.c_str()));
    ASSERT_TRUE(engine.save_backup_folder(backups.c_str()));
    const std::string sub = backups + "/" + engine.backup_subfolder_name.c_str();
    const std::string data = sub + "/" + engine.data_file_name.c_str();
    const std::string before = kwel_test::read_file(data);
    // A title with a line end would add a line to the file: refused.
    engine.backup_title = "two\nlines";
    // The result is still true although the data file was not written: that failure shows only in
    // the error list, so a caller cannot learn of it from the return value.
    EXPECT_TRUE(engine.save_backup_folder(backups.c_str()));
    ASSERT_EQ(1u, hooks.errors.size());
    EXPECT_EQ("BACKUP_ENGINE::save_backup_folder - could not open backup settings file in backup folder for "
              "writing",
              hooks.errors[0]);
    EXPECT_EQ(before, kwel_test::read_file(data));
    // A folder standing at the data file's name cannot be replaced.
    engine.backup_title = "fine";
    fs::remove(data);
    fs::create_directories(data + "/inside");
    EXPECT_TRUE(engine.save_backup_folder(backups.c_str()));
    // The list was not cleared, so this is the title's error plus one for the folder in the way.
    EXPECT_EQ(2u, hooks.errors.size());
    for (const auto& entry : fs::directory_iterator(sub))
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp")) << entry.path();
}

TEST_F(BackupEngineTest, DateTextsOfBothForms)
{
    struct CASE
    {
        const char* text;
        bool ok;
        int day;
        int month;
        int year;
    };
    // Refused texts expect zeros, meaning the date stays unset. All zeros are accepted year first
    // with a time, as a date that is not set, but refused in the day-first form. 29 February
    // passes for 2024, a leap year, and fails for 2026.
    const CASE cases[] = {
        {"2026-12-18", true, 18, 12, 2026},      {"2026-12-18 23:59:58", true, 18, 12, 2026},
        {"0000-00-00 00:00:00", true, 0, 0, 0},  {"18-12-2026", true, 18, 12, 2026},
        {"2026-13-18", false, 0, 0, 0},          {"2026-12-1x", false, 0, 0, 0},
        {"2026-12-18 24:00:00", false, 0, 0, 0}, {"", false, 0, 0, 0},
        // By value: day by month and leap year, month, a sane year, time fields.
        {"99-99-9999", false, 0, 0, 0},          {"9999-00-00", false, 0, 0, 0},
        {"2026-02-29", false, 0, 0, 0},          {"2024-02-29", true, 29, 2, 2024},
        {"31-04-2026", false, 0, 0, 0},          {"30-04-2026", true, 30, 4, 2026},
        {"1500-06-01", false, 0, 0, 0},          {"2026-12-18 12:60:00", false, 0, 0, 0},
        {"2026-12-18 12:00:60", false, 0, 0, 0}, {"00-00-0000", false, 0, 0, 0},
        {"2026/12/18", false, 0, 0, 0},
    };
    for (const CASE& c : cases)
    {
        // A fresh date for each text, so that values from the row before cannot hide a refused
        // text that changed something.
        CALENDAR_DATE date;
        EXPECT_EQ(c.ok, read_backup_date_text(c.text, date)) << c.text;
        EXPECT_EQ(c.day, date.get_day()) << c.text;
        EXPECT_EQ(c.month, date.get_month()) << c.text;
        EXPECT_EQ(c.year, date.get_year()) << c.text;
    }
}
// A date line that does not hold is refused with its line named; the title and the
// other date stay, and the next save writes a file that reads back without a word.
TEST_F(BackupEngineTest, BadDateLineIsRefusedAloneAndTheRestKept)
{
    const std::string sub = backups + "/set";
    BACKUP_ENGINE names(KWEL_STRING(game.c_str()));
    kwel_test::write_file(game + ".lg/" + names.location_file_name.c_str(), sub + "\n");
    kwel_test::write_file(sub + "/" + names.data_file_name.c_str(),
                          "x.lg\nTitle kept\n99-99-9999\n2026-04-05\n");
    BACKUP_ENGINE engine(KWEL_STRING(game.c_str()));
    // Four lines are present, so the settings count as valid; the bad third line costs only
    // backup_time. Compare the three-line file above, which is invalid as a whole.
    EXPECT_TRUE(engine.settings_valid);
    EXPECT_STREQ("Title kept", engine.backup_title.c_str());
    EXPECT_EQ(5, engine.backup_date.get_day());
    EXPECT_EQ(4, engine.backup_date.get_month());
    EXPECT_FALSE(engine.backup_time.is_set());
    ASSERT_EQ(1u, hooks.errors.size());
    EXPECT_EQ("BACKUP_ENGINE::load_settings - line 3 of the backup settings file holds no valid date "
              "(99-99-9999); it is not used",
              hooks.errors[0]);

    // This saves under backups, not into the "set" folder read above, so the location file is
    // rewritten and the next engine reads the new data file. The unset time must be written in a
    // form the reader accepts, or the error list would not stay empty.
    engine.save_backup_folder(backups.c_str());
    hooks.errors.clear();
    BACKUP_ENGINE again(KWEL_STRING(game.c_str()));
    EXPECT_TRUE(hooks.errors.empty());
    EXPECT_STREQ("Title kept", again.backup_title.c_str());
    EXPECT_EQ(2026, again.backup_date.get_year());
}
} // namespace
