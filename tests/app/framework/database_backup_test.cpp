// Backup and restore of a game folder on temporary folders with set modification times.
#include "app/framework/database_backup.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <climits>
#include <filesystem>
#include <map>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace
{
namespace fs = std::filesystem;
using database_game_fixture::DatabaseGameTest;

// The boxes with their details, which tell the counts.
class DETAIL_HOOKS final : public RECORDING_HOOKS
{
  public:
    // Both vectors gain one entry per box in the order shown, so back() of each belongs to the
    // latest box.
    std::vector<std::string> details;
    std::vector<int32_t> seconds;
    // Notes the two arguments kept here, then passes the call on, so the messages and errors the
    // tests read are still recorded and the base class's answer is returned.
    int msgbox(const char* title, const char* text, int type, const char* detail, int32_t wait) override
    {
        // A std::string must not be built from a null pointer, so a box without detail is stored
        // as an empty string and the two vectors stay equally long.
        details.emplace_back(detail != nullptr ? detail : "");
        seconds.push_back(wait);
        return RECORDING_HOOKS::msgbox(title, text, type, detail, wait);
    }
};

// Lives outside the fixture because the hook is a free function without access to the test object.
// SetUp empties it, so one test never sees another's messages.
std::vector<std::string> poll_messages;
void record_poll(const char* message)
{
    poll_messages.emplace_back(message);
}

// A failed ASSERT here marks the test as failed but returns only from this helper; the calling
// test runs on.
void write_dated(const std::string& path, const std::string& bytes, time_t modified)
{
    // The bytes go first: writing sets the modification time to the present, which utime then
    // replaces.
    kwel_test::write_file(path, bytes);
    struct utimbuf times = {modified, modified};
    ASSERT_EQ(0, utime(path.c_str(), &times)) << path;
}

// Uses lstat, so a link reports its own mode and not its target's. The mask drops the file type,
// and a missing path gives 0xFFFFFFFF, which no masked mode can equal, so comparisons with a real
// mode fail.
uint32_t mode_of(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFFFFFF;
}

// Every file below the folder (links as "->target") with its bytes.
std::map<std::string, std::string> snapshot(const std::string& root)
{
    // The sorted map makes two snapshots comparable with == whatever order the folder is listed
    // in. Modes and times are not part of it, and a named pipe gets no entry.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
    {
        const std::string relative = fs::relative(entry.path(), root).string();
        // Links are tested first because is_regular_file and is_directory follow them; otherwise a
        // link to a file would be recorded as that file's bytes.
        if (entry.is_symlink())
            files[relative] = "->" + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            files[relative] = kwel_test::read_file(entry.path().string());
        else if (entry.is_directory())
            files[relative + "/"] = "";
    }
    return files;
}

// Gives each test a filled game folder, a private user folder where backups land by default, and a
// folder outside both for link targets and other backup roots.
class BackupTest : public DatabaseGameTest
{
  protected:
    DETAIL_HOOKS boxes;
    std::string user_data = kwel_test::make_temp_folder("userdata");
    std::string outside = kwel_test::make_temp_folder("outside");
    BACKUP_POLL_HOOK previous_poll = nullptr;
    // In SetUp only settings/league.cfg gets newest_time, so a test can tell the newest time of
    // the whole tree from that of whichever file was copied last.
    static constexpr time_t old_time = 1'600'000'000;
    static constexpr time_t newest_time = 1'700'000'000;

    // The base fixture is set up first and torn down last, since the path variables, settings and
    // game files here are laid on top of it.
    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        set_path_variable("$MYUSERDATA", kwel_test::folder_at(user_data));
        // Where a path that cannot be followed leaves a folder.
        set_path_variable("$MYBASE", kwel_test::folder_at(user_data));
        FOLDER config = kwel_test::folder_at(user_data + "/config");
        // Assigns only the FOLDER part of the config object. The init call comes afterwards so
        // that it works with the temporary folder already in place.
        static_cast<FOLDER&>(get_paths_config()) = config;
        get_paths_config().init("paths", false);
        previous_poll = install_backup_poll_hook(record_poll);
        poll_messages.clear();
        // The length matters: a later test replaces these 1000 bytes with 1000 others, so the size
        // alone cannot reveal the change.
        write_dated(game_path("players.dat"), std::string(1000, 'p'), old_time);
        write_dated(game_path("settings/league.cfg"), "settings", newest_time);
        write_dated(game_path("news/pages/players/player_1.html"), "<html>", old_time);
        write_dated(game_path("news/pages/box_scores/box_1.html"), "<box>", old_time + 5);
        write_dated(game_path("news/pages/images/logo.png"), "png", old_time);
    }

    // The hook, the config object and the path variables outlive the test object, so they are put
    // back here before the next test uses them.
    void TearDown() override
    {
        install_backup_poll_hook(previous_poll);
        static_cast<FOLDER&>(get_paths_config()) = FOLDER();
        get_paths_config().init("paths", false);
        remove_path_variable("$MYUSERDATA");
        remove_path_variable("$MYBASE");
        DatabaseGameTest::TearDown();
    }

    // With no name this is the game's backup folder itself, without a trailing slash; "settings"
    // gives <user_data>/backups/league.lg/settings.
    std::string backup_path(const std::string& name = "") const
    {
        return user_data + "/backups/league.lg" + (name.empty() ? "" : "/" + name);
    }

    void set_backup_setting(const std::string& path)
    {
        ASSERT_TRUE(get_paths_config().set_value(get_paths_config(), "path_backups", path.c_str()));
    }
};

TEST_F(BackupTest, FullBackupLeavesOutReportFoldersWithOwnerOnlyModesAndRecordsTheNewestTime)
{
    // The first argument asks for a full backup, where false means an update. The second is the
    // wait handed to the closing box, checked below through seconds.
    ASSERT_TRUE(make_backup_of_database(true, -1));
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty vector.
    ASSERT_TRUE(boxes.errors.empty()) << boxes.errors.front();
    EXPECT_EQ("Information|Successfully updated the database backup.", boxes.messages.back());
    EXPECT_EQ(-1, boxes.seconds.back());

    EXPECT_EQ(std::string(1000, 'p'), kwel_test::read_file(backup_path("players.dat")));
    EXPECT_EQ("<box>", kwel_test::read_file(backup_path("news/pages/box_scores/box_1.html")));
    EXPECT_EQ("png", kwel_test::read_file(backup_path("news/pages/images/logo.png")));
    // SetUp did write a page into this folder; its siblings box_scores and images were copied, so
    // the exclusion works by folder and not on all of news/pages.
    EXPECT_FALSE(fs::exists(backup_path("news/pages/players")));
    EXPECT_EQ(0600u, mode_of(backup_path("players.dat")));
    EXPECT_EQ(0600u, mode_of(backup_path("settings/league.cfg")));
    for (const char* folder : {"", "news", "news/pages/box_scores", "settings"})
        EXPECT_EQ(0700u, mode_of(backup_path(folder))) << folder;
    EXPECT_EQ(0700u, mode_of(user_data + "/backups"));
    // The recorded time comes from the files, not from the clock: league.cfg's 1,700,000,000 wins
    // over box_1.html's 1,600,000,005.
    EXPECT_EQ(newest_time, db->world->last_backup_time);

    // Every file but the report folders' is seen and copied.
    const std::string& detail = boxes.details.back();
    const size_t total = detail.find("Total number of files: ");
    ASSERT_NE(std::string::npos, total);
    // The label is 23 characters long, so the substring starts at the number, and stoi stops at
    // the line break after it.
    const int seen = std::stoi(detail.substr(total + 23));
    // The line break in the searched text keeps a count of 4 from matching 40.
    EXPECT_NE(std::string::npos,
              detail.find("Number of changed or new files: " + std::to_string(seen) + "\n"));
    // SetUp writes five files, one of them in the left-out players folder, which leaves at least
    // four.
    EXPECT_GE(seen, 4);
    // The box showed the folders being copied, named from the game folder on.
    ASSERT_FALSE(poll_messages.empty());
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(0u, poll_messages.back().rfind("Copying league.lg", 0)) << poll_messages.back();
}

TEST_F(BackupTest, UpdateRightAfterCopiesNothingThenOnlyNewerOrMissingFiles)
{
    ASSERT_TRUE(make_backup_of_database(true, 5));
    ASSERT_TRUE(make_backup_of_database(false, 5));
    const std::string second = boxes.details.back();
    EXPECT_NE(std::string::npos, second.find("Number of changed or new files: 0\n")) << second;
    // Zero copies must come from comparing files, not from a walk that found none.
    EXPECT_EQ(std::string::npos, second.find("Total number of files: 0\n")) << second;
    EXPECT_EQ(5, boxes.seconds.back());

    // A changed file, a new file with an old time (copied in from elsewhere) and one
    // the backup lost.
    write_dated(game_path("players.dat"), std::string(1000, 'q'), newest_time + 10);
    // Its time lies before the last backup time of 1,700,000,000, so a check against that time
    // alone would pass it over; its absence from the backup is what counts.
    write_dated(game_path("messages/old_note.txt"), "note", old_time);
    // The game's own logo.png is untouched, so only the missing copy can cause it to be copied
    // again.
    fs::remove(backup_path("news/pages/images/logo.png"));
    ASSERT_TRUE(make_backup_of_database(false, 5));
    EXPECT_NE(std::string::npos, boxes.details.back().find("Number of changed or new files: 3\n"))
        << boxes.details.back();
    EXPECT_EQ(std::string(1000, 'q'), kwel_test::read_file(backup_path("players.dat")));
    EXPECT_EQ("note", kwel_test::read_file(backup_path("messages/old_note.txt")));
    // The newest time moves on from 1,700,000,000 to 1,700,000,010 with the changed players.dat.
    EXPECT_EQ(newest_time + 10, db->world->last_backup_time);
}

TEST_F(BackupTest, SymbolicLinksAreNeitherFollowedNorCopied)
{
    write_dated(outside + "/secret/key.txt", "secret", old_time);
    fs::create_directory_symlink(outside + "/secret", game_path("linked_folder"));
    fs::create_symlink(outside + "/secret/key.txt", game_path("linked_file.txt"));
    // A link planted in the backup where the walk would enter a folder.
    fs::create_directories(backup_path());
    // The game has a real settings folder, so a walk that entered this link would write league.cfg
    // into the outside folder.
    fs::create_directory_symlink(outside + "/secret", backup_path("settings"));

    ASSERT_TRUE(make_backup_of_database(true, -1));
    EXPECT_TRUE(boxes.errors.empty());
    // symlink_status looks at the link itself; a plain exists would follow it and miss a link
    // whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(backup_path("linked_folder"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(backup_path("linked_file.txt"))));
    // The planted link has given way to a real folder, which then received the game's file.
    EXPECT_FALSE(fs::is_symlink(backup_path("settings")));
    EXPECT_EQ("settings", kwel_test::read_file(backup_path("settings/league.cfg")));
    // Nothing was written or deleted through the link. The outer parentheses keep the macro from
    // splitting its arguments at the comma in the map type.
    EXPECT_EQ((std::map<std::string, std::string>{{"key.txt", "secret"}}), snapshot(outside + "/secret"));
}

TEST_F(BackupTest, BackupRootFromTheSettingAndItsFailures)
{
    const std::string own = outside + "/my backups";
    set_backup_setting(own);
    ASSERT_TRUE(make_backup_of_database(true, -1));
    EXPECT_EQ(std::string(1000, 'p'), kwel_test::read_file(own + "/league.lg/players.dat"));

    // A setting that cannot be opened falls back to the user's folder.
    kwel_test::write_file(outside + "/plain_file", "x");
    // No folder can exist below a plain file, so opening this path fails whatever the user's
    // rights.
    set_backup_setting(outside + "/plain_file/below");
    ASSERT_TRUE(make_backup_of_database(true, -1));
    ASSERT_EQ(1u, boxes.errors.size());
    EXPECT_EQ("BACKUP_DIALOG::setup - could not open backup path defined in config file paths",
              boxes.errors[0]);
    // The earlier run wrote to the folder named in the setting, so a file here can only come from
    // the fallback.
    EXPECT_TRUE(fs::exists(backup_path("players.dat")));

    // A backup inside the game would copy itself on every run.
    set_backup_setting(game_path("import_export"));
    EXPECT_FALSE(make_backup_of_database(true, -1));
    EXPECT_EQ("make_backup_of_database - the backup folder lies inside the game folder", boxes.errors.back());
    // The refusal comes before the game's backup folder is created.
    EXPECT_FALSE(fs::exists(game_path("import_export/league.lg")));
    // The same through a link to it.
    fs::create_directory_symlink(game_path("import_export"), outside + "/alias");
    // The alias path does not begin with the game folder's path, so comparing the texts would not
    // find the overlap; the link has to be resolved.
    set_backup_setting(outside + "/alias");
    EXPECT_FALSE(make_backup_of_database(true, -1));
    EXPECT_EQ("make_backup_of_database - the backup folder lies inside the game folder", boxes.errors.back());
    EXPECT_FALSE(fs::exists(game_path("import_export/league.lg")));

    // A root holding the saved games makes the game's backup folder the game itself,
    // where replacing a file would remove its only copy.
    set_backup_setting(saved_games);
    const auto before = snapshot(game_path());
    EXPECT_FALSE(make_backup_of_database(true, -1));
    EXPECT_EQ("make_backup_of_database - the backup folder is the game folder", boxes.errors.back());
    EXPECT_EQ(before, snapshot(game_path()));
    int32_t seen = 0;
    int32_t copied = 0;
    // Called directly, the tree copy refuses on its own: a destination equal to the source, or
    // below it in the next call, answers 0 and leaves the files alone.
    EXPECT_EQ(0, APP_FRAMEWORK::copy_folder_tree(kwel_test::folder_at(game_path()),
                                                 kwel_test::folder_at(game_path()), &seen, &copied, 0));
    EXPECT_EQ(0, APP_FRAMEWORK::copy_folder_tree(kwel_test::folder_at(game_path()),
                                                 kwel_test::folder_at(game_path("temp")), &seen, &copied, 0));
    EXPECT_EQ(before, snapshot(game_path()));

    // A root that merely holds the saved games is fine.
    set_backup_setting(fs::path(saved_games).parent_path().string());
    // Here the backup is <parent>/league.lg while the game sits one level deeper in the saved
    // games folder, so neither contains the other.
    EXPECT_TRUE(make_backup_of_database(true, -1));
    EXPECT_TRUE(fs::exists(fs::path(saved_games).parent_path() / "league.lg" / "players.dat"));
    fs::remove_all(fs::path(saved_games).parent_path() / "league.lg");

    reset_databases();
    database = nullptr;
    EXPECT_FALSE(make_backup_of_database(true, -1));
}

TEST_F(BackupTest, FileThatCannotBeCopiedStopsTheBackupAndKeepsTheLastBackupTime)
{
    // A named pipe is no plain file: the copy refuses it even for root, who may read
    // any file whatever its mode.
    ASSERT_EQ(0, mkfifo(game_path("messages/pipe").c_str(), 0600));
    // An arbitrary marker: neither a file time from SetUp nor the clock would give 77, so finding
    // it afterwards shows that the field was not written.
    db->world->last_backup_time = 77;
    // A copy that fails still answers true here; the failure shows in the error box and in the
    // unchanged time. A restore answers false in the same case.
    ASSERT_TRUE(make_backup_of_database(true, -1));
    ASSERT_EQ(1u, boxes.errors.size());
    EXPECT_EQ("Error during backup function. The backup could not be updated!", boxes.errors[0]);
    EXPECT_EQ(77, db->world->last_backup_time);
}

class RestoreTest : public BackupTest
{
  protected:
    std::string backup = kwel_test::make_temp_folder("backup") + "/league.lg";

    // Builds the backup by hand, so these tests do not depend on make_backup_of_database.
    // league.cfg is older here than in the game, so a restore that took only newer files would
    // skip it.
    void make_backup_files()
    {
        write_dated(backup + "/players.dat", "restored players", old_time);
        write_dated(backup + "/settings/league.cfg", "restored settings", old_time);
        write_dated(backup + "/news/pages/box_scores/box_9.html", "<box 9>", old_time);
    }
};

TEST_F(RestoreTest, EveryBackupFileReplacesTheGamesAndTheOthersStay)
{
    make_backup_files();
    // The link must be neither copied nor counted, which is why the totals below stay at 3.
    fs::create_symlink(outside, backup + "/planted_link");
    const FOLDER backup_folder = kwel_test::folder_at(backup);
    const FOLDER game_folder = kwel_test::folder_at(game_path());
    ASSERT_TRUE(restore_database_from_backup(backup_folder, game_folder));
    ASSERT_TRUE(boxes.errors.empty()) << boxes.errors.front();
    EXPECT_EQ("Database Backup|Successfully updated the database backup.", boxes.messages.back());
    EXPECT_EQ("\nTotal number of files: 3\nNumber of changed or new files: 3\n", boxes.details.back());

    EXPECT_EQ("restored players", kwel_test::read_file(game_path("players.dat")));
    EXPECT_EQ("restored settings", kwel_test::read_file(game_path("settings/league.cfg")));
    EXPECT_EQ("<box 9>", kwel_test::read_file(game_path("news/pages/box_scores/box_9.html")));
    // What the backup lacks stays as it was.
    EXPECT_EQ("<html>", kwel_test::read_file(game_path("news/pages/players/player_1.html")));
    // box_9.html arrived in this same folder, so a restored folder is merged with the game's and
    // does not replace it.
    EXPECT_EQ("<box>", kwel_test::read_file(game_path("news/pages/box_scores/box_1.html")));
    EXPECT_EQ(0600u, mode_of(game_path("players.dat")));
    EXPECT_EQ(0700u, mode_of(game_path("")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(game_path("planted_link"))));
    // Nothing of the work is left beside the game.
    for (const auto& entry : fs::directory_iterator(saved_games))
        EXPECT_EQ("league.lg", entry.path().filename().string());
}

TEST_F(RestoreTest, RestoreOverTheOpenGameClosesItWithoutSaving)
{
    make_backup_files();
    ASSERT_EQ(1, db->game_loaded);
    // Named through a link, it is the same game.
    fs::create_directory_symlink(saved_games, outside + "/games");
    FOLDER through_link;
    // This path differs in text from the open game's, so the game is closed only if the two are
    // recognised as one folder.
    ASSERT_TRUE(through_link.set_from_absolute_path((outside + "/games/league.lg").c_str()));
    ASSERT_TRUE(restore_database_from_backup(kwel_test::folder_at(backup), through_link));
    EXPECT_EQ(0, db->game_loaded);
    EXPECT_EQ(nullptr, db->world);
    EXPECT_EQ(0, db->players.count);
    // The game's records were not written over the restored files, now or later.
    reset_databases();
    database = nullptr;
    EXPECT_EQ("restored players", kwel_test::read_file(game_path("players.dat")));
    // The backup holds no world.dat, so finding one would mean the open game had been saved into
    // the restored folder.
    EXPECT_FALSE(fs::exists(game_path("world.dat")));
}

TEST_F(RestoreTest, RestoreThatFailsPartWayLeavesTheGameFolderAsItWasAndAnswersFalse)
{
    make_backup_files();
    // Sorted between players.dat and settings/: the copy has begun when it meets the
    // pipe, which it cannot copy (also as root, unlike a file without read permission).
    ASSERT_EQ(0, mkfifo((backup + "/pipe").c_str(), 0600));
    reset_databases();
    database = nullptr;
    // Taken after the game is closed, so that only the restore can account for a difference.
    const auto before = snapshot(game_path());
    EXPECT_FALSE(
        restore_database_from_backup(kwel_test::folder_at(backup), kwel_test::folder_at(game_path())));
    ASSERT_EQ(1u, boxes.errors.size());
    EXPECT_EQ("Error during backup function. The backup could not be updated!", boxes.errors[0]);
    // Compares names and bytes, so a file replaced before the failure, or a new one left behind,
    // would show.
    EXPECT_EQ(before, snapshot(game_path()));
    for (const auto& entry : fs::directory_iterator(saved_games))
        EXPECT_EQ("league.lg", entry.path().filename().string());
}

TEST_F(RestoreTest, EmptyBackupFoldersAreCopiedAndAnUnreadableBackupFails)
{
    make_backup_files();
    // With no file inside, this folder can appear in the game only if the copy creates folders for
    // their own sake.
    fs::create_directories(backup + "/replays");
    reset_databases();
    database = nullptr;
    ASSERT_TRUE(
        restore_database_from_backup(kwel_test::folder_at(backup), kwel_test::folder_at(game_path())));
    EXPECT_TRUE(fs::is_directory(game_path("replays")));

    // A backup folder that vanished lists nothing and is not readable.
    FOLDER gone = kwel_test::folder_at(outside + "/gone");
    // The FOLDER is obtained first and the directory removed afterwards, so the object still names
    // a path that no longer exists.
    fs::remove(outside + "/gone");
    const auto before = snapshot(game_path());
    // A backup that cannot be read has to count as a failure, not as an empty backup restored with
    // success.
    EXPECT_FALSE(restore_database_from_backup(gone, kwel_test::folder_at(game_path())));
    EXPECT_EQ(before, snapshot(game_path()));
}
} // namespace
