// The backup and restore dialogs on temporary folders: the backup folder from the
// setting, a backup that saves first and copies changed files or all of them, and every
// refusal of a restore before the restored game opens.
#include "dialogs/application/backup_dialog.h"
#include "dialogs/application/restore_dialog.h"

#include "app/framework/app_globals.h"
#include "code/config_file.h"
#include "common/typed_name_cases.h"
#include "dialogs/application/application_dialog_fixture.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/core/wm_text_edit.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace
{
using namespace application_dialog_test;

// Points the user data, the base folder and both path config files at one temporary folder, so the
// dialogs' settings and default backups stay inside it. The variables and config files are global,
// which is why TearDown has to put them back before the base teardown.
class BackupRestoreTest : public ApplicationDialogTest
{
  protected:
    void SetUp() override
    {
        ApplicationDialogTest::SetUp();
        user_data = kwel_test::make_temp_folder("userdata");
        set_path_variable("$MYUSERDATA", database_test_paths::folder_at_path(user_data));
        set_path_variable("$MYBASE", database_test_paths::folder_at_path(user_data));
        FOLDER config = database_test_paths::folder_at_path(user_data + "/config");
        config.enter(".", false);
        // The folder is made before the two config files are pointed at it and initialised.
        fs::create_directories(user_data + "/config");
        // Only the FOLDER part of the global config file is replaced; init() afterwards makes it
        // work from the new place.
        static_cast<FOLDER&>(get_paths_config()) = database_test_paths::folder_at_path(user_data + "/config");
        get_paths_config().init("paths", false);
        static_cast<FOLDER&>(get_recent_paths_config()) =
            database_test_paths::folder_at_path(user_data + "/config");
        get_recent_paths_config().init("recent_paths", false);
    }
    void TearDown() override
    {
        static_cast<FOLDER&>(get_paths_config()) = FOLDER();
        get_paths_config().init("paths", false);
        static_cast<FOLDER&>(get_recent_paths_config()) = FOLDER();
        get_recent_paths_config().init("recent_paths", false);
        remove_path_variable("$MYUSERDATA");
        remove_path_variable("$MYBASE");
        ApplicationDialogTest::TearDown();
    }
    BACKUP_DIALOG* open_backup()
    {
        // Once added, the dialog belongs to the top-level objects and close_all() deletes it, so
        // tests keep the pointer without freeing it. The button commands 36 and 37 are among those
        // registered in the main menu's table.
        auto* dialog =
            new BACKUP_DIALOG(nullptr, db->game_name.c_str(), "Help", 0, 36, "Close", 0, 37, nullptr);
        dialog->add_top_level_object(dialog, false);
        return dialog;
    }
    RESTORE_DIALOG* open_restore()
    {
        auto* dialog = new RESTORE_DIALOG(nullptr, "Help", 0, 39, "Close", 0, 40, nullptr);
        dialog->add_top_level_object(dialog, false);
        return dialog;
    }
    static WM_RESULT_CODE backup_command(BACKUP_DIALOG* dialog, intptr_t command)
    {
        // The dialog serves as both the sender and the receiver, so a command can be run without
        // looking up its button.
        return BACKUP_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog), command);
    }
    static void choose_set(RESTORE_DIALOG* dialog, const std::string& name)
    {
        // The dialog numbers its sets upwards from FIRST_SET_COMMAND, so the set at index 2 is
        // chosen with FIRST_SET_COMMAND + 2. A name not in the list chooses nothing and raises no
        // failure here.
        for (int32_t i = 0; i < dialog->get_set_count(); ++i)
            if (dialog->get_set_name(i) == name)
                RESTORE_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog),
                                                RESTORE_DIALOG::FIRST_SET_COMMAND + i);
        dialog->monitor();
    }
    std::string backups() const { return user_data + "/backups"; }

    std::string user_data;
};

TEST_F(BackupRestoreTest, AnEmptySettingGivesTheUserDataBackupsFolder)
{
    // The config folder is new, so no backup path is set yet. Opening the dialog both settles on
    // the default folder and creates it on disk.
    BACKUP_DIALOG* dialog = open_backup();
    ASSERT_TRUE(dialog->is_set_up());
    EXPECT_STREQ(backups().c_str(), dialog->get_backup_folder().path_text());
    EXPECT_TRUE(fs::is_directory(backups()));
    // A chosen folder shows and becomes the setting of both dialogs.
    const std::string other = kwel_test::make_temp_folder("elsewhere");
    ASSERT_TRUE(dialog->take_backup_folder(database_test_paths::folder_at_path(other)));
    // One byte more than the limit leaves room for the terminating zero of the longest value.
    char value[CONFIG_VALUE_LIMIT + 1] = {};
    ASSERT_TRUE(get_paths_config().get_value(get_paths_config(), "path_backups", value));
    EXPECT_EQ(other, value);
    // The restore dialog is opened only after the change, so its folder can only have come from
    // the stored setting.
    RESTORE_DIALOG* restore = open_restore();
    EXPECT_STREQ(other.c_str(), restore->get_backup_folder().path_text());
}

TEST_F(BackupRestoreTest, TheFolderChosenInTheChooserBecomesTheBackupFolderOfBothDialogs)
{
    BACKUP_DIALOG* dialog = open_backup();
    EXPECT_EQ(0, backup_command(dialog, BACKUP_DIALOG::SELECT_FOLDER_COMMAND));
    auto* chooser = newest<SELECT_FILE_DIALOG>();
    ASSERT_NE(nullptr, chooser);
    EXPECT_NE(0, chooser->flags & SELECT_FILE_FOLDER_MODE);
    const std::string other = kwel_test::make_temp_folder("chosen");
    // Sets the chooser's folder directly instead of clicking through the file system.
    chooser->current_folder = database_test_paths::folder_at_path(other);
    WM_BUTTON* select = nullptr;
    for (int32_t i = 0; i < chooser->record_count; ++i)
        if (chooser->records[i].kind == DIALOG_BUTTON_POSITIVE)
            select = chooser->records[i].button;
    ASSERT_NE(nullptr, select);
    // The chooser's button is the sender, but the backup dialog is passed as the receiver: it is
    // the backup dialog that takes the folder over from the chooser.
    EXPECT_EQ(4, BACKUP_DIALOG::handle_callback(select, reinterpret_cast<intptr_t>(dialog),
                                                BACKUP_DIALOG::CHOOSER_SELECT_COMMAND));
    EXPECT_STREQ(other.c_str(), dialog->get_backup_folder().path_text());
    char value[CONFIG_VALUE_LIMIT + 1] = {};
    ASSERT_TRUE(get_paths_config().get_value(get_paths_config(), "path_backups", value));
    EXPECT_EQ(other, value);
    EXPECT_STREQ(other.c_str(), open_restore()->get_backup_folder().path_text());
}

TEST_F(BackupRestoreTest, StartBackupSavesFirstThenCopiesChangedFilesAndCopyAllCopiesEverything)
{
    BACKUP_DIALOG* dialog = open_backup();
    // The fixture's game exists only in memory so far, so a world.dat found after the command
    // proves that the backup saved the game itself.
    EXPECT_FALSE(fs::exists(game_path("world.dat")));
    EXPECT_EQ(4, backup_command(dialog, BACKUP_DIALOG::START_BACKUP_COMMAND));
    EXPECT_TRUE(fs::exists(game_path("world.dat"))) << "the game was saved first";
    EXPECT_EQ(kwel_test::read_file(game_path("world.dat")),
              kwel_test::read_file(backups() + "/league.lg/world.dat"));
    // The next backup copies the game's newly saved files again; a file only the backup
    // holds stays, and copy-all replaces what the backup holds of an older file.
    const std::string first_world = kwel_test::read_file(backups() + "/league.lg/world.dat");
    // Changing the game's date makes the next save write a different world.dat. Without it the
    // check against first_world could not tell a fresh copy from the old one.
    db->world->date.set_date(16, 6, 2010);
    // File times count in seconds: the last backup is made to lie a while back.
    db->world->last_backup_time -= 10;
    // With the last backup moved back ten seconds, the files saved now count as newer than it.
    // Otherwise both backups could fall within the same second and the new files would look
    // unchanged.
    dialog = open_backup();
    EXPECT_EQ(4, backup_command(dialog, BACKUP_DIALOG::START_BACKUP_COMMAND));
    EXPECT_NE(first_world, kwel_test::read_file(backups() + "/league.lg/world.dat"));
    EXPECT_EQ(kwel_test::read_file(game_path("world.dat")),
              kwel_test::read_file(backups() + "/league.lg/world.dat"));
    kwel_test::write_file(backups() + "/league.lg/backup_only.txt", "kept");
    kwel_test::write_file(game_path("note.txt"), "game");
    kwel_test::write_file(backups() + "/league.lg/note.txt", "stale");
    // The two entries are the access and the modification time. The game's note.txt becomes far
    // older than the last backup, so its age gives no reason to copy it; that "game" still
    // replaces "stale" shows that copy-all ignores file times.
    struct timespec old_times[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
    ASSERT_EQ(0, utimensat(AT_FDCWD, game_path("note.txt").c_str(), old_times, 0));
    dialog = open_backup();
    EXPECT_EQ(4, backup_command(dialog, BACKUP_DIALOG::COPY_ALL_COMMAND));
    EXPECT_EQ("game", kwel_test::read_file(backups() + "/league.lg/note.txt"));
    EXPECT_EQ("kept", kwel_test::read_file(backups() + "/league.lg/backup_only.txt"));
}

TEST_F(BackupRestoreTest, RestoreRefusesAndTouchesNothingUntilTheTargetIsNewThenTheGameOpens)
{
    BACKUP_DIALOG* backup = open_backup();
    // Restoring needs a backup set to choose from, and this makes the single one, league.lg.
    ASSERT_EQ(4, backup_command(backup, BACKUP_DIALOG::COPY_ALL_COMMAND));
    fs::create_directories(saved_games + "/Existing.lg");
    kwel_test::write_file(saved_games + "/Existing.lg/mine.txt", "keep");
    RESTORE_DIALOG* dialog = open_restore();
    ASSERT_EQ(1, dialog->get_set_count());
    // Taken after Existing.lg was added, so each refusal is also checked against changes to that
    // folder.
    const auto before = snapshot(saved_games);
    const auto refuse = [&](const char* target, const std::string& message)
    {
        SCOPED_TRACE(target);
        // Old messages are dropped first, so the last one read below must come from this attempt.
        hooks.errors.clear();
        dialog->set_target_name(target);
        EXPECT_FALSE(RESTORE_DIALOG::start_restore(dialog));
        ASSERT_FALSE(hooks.errors.empty());
        EXPECT_EQ(message, hooks.errors.back());
        EXPECT_EQ(before, snapshot(saved_games)) << "a refusal touches nothing";
    };
    // The target name would be acceptable here; the refusal comes from no set being chosen yet.
    // The set is chosen next, so that the later refusals are about the name alone.
    refuse("Fresh", "Please select a backup set from the list first.");
    choose_set(dialog, "league.lg");
    refuse("", "RESTORE_DIALOG::start_restore - you must enter a target folder name");
    // The open game is league.lg. Upper case and the left-out ending must not hide that the name
    // means the same folder.
    refuse("LEAGUE", "You cannot restore the currently opened database. If you want to do this, open another "
                     "database and try again.");
    refuse("Existing",
           "The target folder already exists. You have to enter a name which is not in use already. "
           "If you still want to use this target folder name, rename the existing folder and try again.");
    // Takes from the shared cases only names that give no folder. The empty name is left out
    // because this dialog has its own message for it, tested above, and names with a zero
    // character because c_str() would cut them short there.
    for (const auto& c : typed_name_cases::cases())
        if (c.folder.empty() && !c.name.empty() && c.name.find('\0') == std::string::npos)
            refuse(c.name.c_str(), c.message);
    EXPECT_EQ("keep", kwel_test::read_file(saved_games + "/Existing.lg/mine.txt")) << "never merged";
    // The same dialog, with the set chosen earlier, still restores after all the refusals.
    dialog->set_target_name("Restored");
    ASSERT_TRUE(RESTORE_DIALOG::start_restore(dialog));
    EXPECT_TRUE(fs::exists(saved_games + "/Restored.lg/world.dat"));
    // The restored folder is a game.
    reset_databases();
    database = new DATABASE("Restored.lg");
    db = database;
    close_all();
    // The restored folder is opened through a new DATABASE after the old ones were reset and the
    // dialogs closed, so the two teams counted below come from the files on disk and not from the
    // earlier game in memory.
    ASSERT_TRUE(database->open_database());
    EXPECT_EQ(2, db->teams.count);
}
} // namespace
