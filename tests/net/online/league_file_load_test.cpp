// A manager's copy loading the commissioner's league file from a real FTP server: the
// commissioner's game packs and uploads it, the copy (the same save with its manager's
// own settings) loads it, keeps what is the manager's own and refuses hostile or
// broken archives with the game as it was.
#include "net/online/league_file_load.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>
#include <string>

#include "model/database/database_save_set.h"
#include "net/net_settings.h"
#include "net/online/league_archive.h"
#include "net/online/league_files.h"
#include "platform/gzip_file.h"
#include "tests/data_io/creation/team_file_league.h"
#include "tests/net/peers/ftp_peer_process.h"

namespace league_file_load_test
{
using namespace team_file_league;
namespace fs = std::filesystem;

class LeagueFileLoad : public TEAM_FILE_LEAGUE_TEST
{
  protected:
    ftp_peer::PROCESS peer;
    std::string root = kwel_test::make_temp_folder("league_load_root");

    void SetUp() override
    {
        TEAM_FILE_LEAGUE_TEST::SetUp();
        reset_net_settings();
        net_settings.ftp_timeout_milliseconds = 5000;
        // Every case's world is drawn alike: a copy marked by an earlier case is not this one's.
        FOLDER config;
        if (config.set_from_path("$USERDATA/config"))
            fs::remove(fs::path(config.get_path()) / "private" / "member_copies");
        if (!peer.start({"--root", root, "--user", "commish:c0mm-pw:/:elradfmwMT", "--user", "mgr:mgr-pw:/:elradfmwMT"}))
        {
            if (!peer.skip_reason.empty())
                GTEST_SKIP() << peer.skip_reason;
            FAIL() << peer.error;
        }
        make_league();
        db->world->league_file_name = "vorn";
        db->world->team_exports_directory = "/league";
        db->world->ftp_host = "127.0.0.1";
        db->world->ftp_port = peer.port;
    }

    void TearDown() override
    {
        peer.stop();
        reset_net_settings();
        fs::remove_all(root);
        TEAM_FILE_LEAGUE_TEST::TearDown();
    }

    // The commissioner's side: the game as it stands now, packed and sent.
    void publish()
    {
        db->world->ftp_user = "commish";
        db->world->ftp_password = "c0mm-pw";
        LEAGUE_FILES_ENGINE engine(db);
        ASSERT_TRUE(engine.create_files());
        ASSERT_TRUE(engine.create_archive());
        ASSERT_TRUE(engine.connect_for_upload());
        ASSERT_TRUE(engine.send_archive());
    }

    // The manager's side: his own login and server account.
    void become_manager()
    {
        HUMAN_MANAGER* manager = db->get_human_manager(club->human_id);
        ASSERT_NE(manager, nullptr);
        set_current_human_manager(db, manager);
        ASSERT_TRUE(manager->set_password("his-own-login"));
        db->world->ftp_user = "mgr";
        db->world->ftp_password = "mgr-pw";
        db->world->reports_directory = "/his/reports";
    }

    void put_on_server(const std::vector<char>& tar)
    {
        const std::string local = kwel_test::make_temp_folder("league_load_tar");
        {
            std::ofstream(local + "/vorn.tar", std::ios::binary).write(tar.data(), static_cast<std::streamsize>(tar.size()));
        }
        FOLDER where;
        ASSERT_TRUE(where.set_from_absolute_path(local.c_str()));
        ASSERT_TRUE(gzip_file("vorn.tar", &where));
        fs::create_directories(root + "/league");
        fs::copy_file(local + "/vorn.tar.gz", root + "/league/vorn.tar.gz", fs::copy_options::overwrite_existing);
        fs::remove_all(local);
    }
};

TEST_F(LeagueFileLoad, ANewerLeagueFileReplacesTheGameAndKeepsTheManagersOwn)
{
    ASSERT_TRUE(db->world->set_password("commish-pass"));
    const std::string club_name = club->name.c_str();
    club->name = "Published Name";
    publish();
    // The copy before the commissioner's change, with its manager's own settings.
    club->name = club_name.c_str();
    become_manager();
    const std::string login_hash = db->get_human_manager(club->human_id)->password.c_str();
    const std::string lock_hash = db->world->password.c_str();
    ASSERT_FALSE(lock_hash.empty());
    ASSERT_TRUE(db->save_database(false));

    LEAGUE_FILE_LOAD_RESULT result = load_online_league_file_into_game();
    ASSERT_TRUE(result.loaded) << result.text;
    EXPECT_EQ(result.text.rfind("Success! ", 0), 0u) << result.text;
    EXPECT_NE(result.text.find(" updated league files have been loaded. The new game date is "), std::string::npos);
    find_clubs();
    EXPECT_EQ(std::string(club->name.c_str()), "Published Name");
    EXPECT_EQ(std::string(db->world->ftp_user.c_str()), "mgr");
    EXPECT_EQ(std::string(db->world->reports_directory.c_str()), "/his/reports");
    EXPECT_EQ(db->world->ftp_port, peer.port);
    ASSERT_NE(db->current_manager, nullptr);
    EXPECT_EQ(db->current_manager->id, club->human_id);
    EXPECT_EQ(std::string(db->current_manager->password.c_str()), login_hash);
    EXPECT_TRUE(db->current_manager->check_password("his-own-login"));
    // The archive's empty field never unlocks the copy: it keeps the lock it had.
    EXPECT_EQ(std::string(db->world->password.c_str()), lock_hash);
    EXPECT_TRUE(db->world->is_locked());

    // The same file again: nothing to load.
    result = load_online_league_file_into_game();
    EXPECT_FALSE(result.loaded);
    EXPECT_EQ(result.text, "There is no updated league file available on the server.");

    // What was saved keeps the manager's own too, after a reopening.
    reopen();
    EXPECT_EQ(std::string(db->world->ftp_user.c_str()), "mgr");
    EXPECT_EQ(std::string(club->name.c_str()), "Published Name");
}

// The files the commissioner sent, unpacked from the server's copy.
std::map<std::string, std::string> sent_files(const std::string& root)
{
    std::map<std::string, std::string> files;
    const std::string local = kwel_test::make_temp_folder("league_load_sent");
    fs::copy_file(root + "/league/vorn.tar.gz", local + "/vorn.tar.gz");
    FOLDER where;
    FOLDER unpacked;
    fs::create_directories(local + "/unpacked");
    if (where.set_from_absolute_path(local.c_str()) && ungzip_file("vorn.tar.gz", "vorn.tar", &where) &&
        unpacked.set_from_absolute_path((local + "/unpacked").c_str()))
    {
        int32_t count = 0;
        std::string problem;
        if (unpack_league_archive("vorn.tar", where, unpacked, LEAGUE_ARCHIVE_BUDGET{}, &problem, &count))
            for (const auto& entry : fs::recursive_directory_iterator(local + "/unpacked"))
                if (entry.is_regular_file())
                {
                    std::ifstream in(entry.path(), std::ios::binary);
                    files[fs::relative(entry.path(), local + "/unpacked").generic_string()] =
                        std::string(std::istreambuf_iterator<char>(in), {});
                }
    }
    fs::remove_all(local);
    return files;
}

ino_t inode_of(const std::string& path)
{
    struct stat info = {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(LeagueFileLoad, WhatTheCopyHoldsAlreadyStaysAndEverythingElseComesInWhole)
{
    const std::string club_name = club->name.c_str();
    club->name = "Published Name";
    publish();
    club->name = club_name.c_str();
    become_manager();
    ASSERT_TRUE(db->save_database(false));
    const std::map<std::string, std::string> sent = sent_files(root);
    ASSERT_FALSE(sent.empty());
    const std::string game = db->game_folder->get_path();
    // Files the copy holds byte for byte already, and files it holds otherwise.
    std::map<std::string, ino_t> same;
    int32_t differing = 0;
    for (const auto& [name, bytes] : sent)
    {
        std::ifstream in(game + "/" + name, std::ios::binary);
        const std::string held(std::istreambuf_iterator<char>(in), {});
        if (in.good() || in.eof())
        {
            // The data files at the root are written again by the save after the load.
            if (held == bytes && fs::exists(game + "/" + name) && name.find('/') != std::string::npos)
                same[name] = inode_of(game + "/" + name);
            else
                ++differing;
        }
    }
    ASSERT_FALSE(same.empty());
    ASSERT_GT(differing, 0);

    const LEAGUE_FILE_LOAD_RESULT result = load_online_league_file_into_game();
    ASSERT_TRUE(result.loaded) << result.text;
    // The files it held already are the very files it kept, and every file below the
    // root reads as sent (the save after the load writes the data files at the root
    // again, with the copy's own settings).
    for (const auto& [name, inode] : same)
        EXPECT_EQ(inode_of(game + "/" + name), inode) << name;
    for (const auto& [name, bytes] : sent)
    {
        if (name.find('/') == std::string::npos)
            continue;
        std::ifstream in(game + "/" + name, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes) << name;
    }
    std::string problem;
    EXPECT_TRUE(check_database_sums(game, &problem)) << problem;
    reopen();
    EXPECT_EQ(std::string(club->name.c_str()), "Published Name");
}

TEST_F(LeagueFileLoad, TheCommissionersOwnGameRefusesToLoadOne)
{
    // His own game sends the league file; a file waits on the server.
    HUMAN_MANAGER* commissioner = db->get_human_manager(rival->human_id);
    ASSERT_NE(commissioner, nullptr);
    commissioner->set_commissioner_mode(true);
    set_current_human_manager(db, commissioner);
    ASSERT_TRUE(db->world->set_password("commish-pass"));
    club->name = "Published Name";
    publish();
    ASSERT_TRUE(db->save_database(false));
    const auto before = saved();

    const LEAGUE_FILE_LOAD_RESULT result = load_online_league_file_into_game();
    EXPECT_FALSE(result.loaded);
    EXPECT_EQ(result.text, LEAGUE_FILE_MASTER_TEXT);
    EXPECT_EQ(db->world->member_copy, 0);
    EXPECT_FALSE(db->world->is_locked());
    EXPECT_TRUE(db->current_manager->is_commissioner());
    EXPECT_FALSE(fs::exists(std::string(db->settings_folder->get_path()) + "/" + LEAGUE_FILE_TIME_FILE));
    EXPECT_EQ(saved(), before);
}

TEST_F(LeagueFileLoad, AManagersCopyStaysLockedWhatItsPasswordFieldHolds)
{
    // The league's other manager plays as the commissioner in the master's files.
    HUMAN_MANAGER* other = db->get_human_manager(rival->human_id);
    ASSERT_NE(other, nullptr);
    other->set_commissioner_mode(true);
    publish();
    // A copy whose commissioner field is empty (as every league file leaves it).
    become_manager();
    db->world->password = "";
    db->world->unlocked = 0;
    ASSERT_TRUE(db->get_human_manager(rival->human_id)->is_commissioner());
    ASSERT_FALSE(db->world->is_locked());
    ASSERT_TRUE(db->save_database(false));

    const LEAGUE_FILE_LOAD_RESULT result = load_online_league_file_into_game();
    ASSERT_TRUE(result.loaded) << result.text;
    const auto locked_whatever_is_typed = [&](const char* when)
    {
        SCOPED_TRACE(when);
        find_clubs();
        EXPECT_TRUE(db->world->is_locked());
        for (const char* typed : {"", "c0mm-pw", "his-own-login"})
            EXPECT_FALSE(db->world->check_password(typed)) << typed;
        EXPECT_FALSE(db->world->check_password(nullptr));
        EXPECT_TRUE(db->world->is_locked());
        HUMAN_MANAGER* commissioner = db->get_human_manager(rival->human_id);
        ASSERT_NE(commissioner, nullptr);
        EXPECT_TRUE(commissioner->has_commissioner_setting());
        EXPECT_FALSE(commissioner->is_commissioner());
    };
    locked_whatever_is_typed("after the load");
    // The mark is the user's, not the game's: the game's files do not hold it, and the
    // game opened again is still the manager's copy.
    reopen();
    locked_whatever_is_typed("opened again");
    FOLDER config;
    ASSERT_TRUE(config.set_from_path("$USERDATA/config"));
    const fs::path mark = fs::path(config.get_path()) / "private" / "member_copies";
    ASSERT_TRUE(fs::exists(mark));
    EXPECT_EQ(fs::status(mark).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(LeagueFileLoad, RefusedOrBrokenFilesLeaveTheGameAsItWas)
{
    become_manager();
    ASSERT_TRUE(db->save_database(false));
    const auto before = saved();
    const std::string name = club->name.c_str();
    const struct
    {
        const char* what;
        std::vector<char> bytes;
        const char* text;
        bool gzip;
    } cases[] = {
        {"not gzip", {'n', 'o', 't', ' ', 'g', 'z'}, "Error: Could not unzip the league file.", false},
        {"not a tar", std::vector<char>(2048, 'x'),
         "Error: could not unpack files from archive. The original database files have been restored. Make sure that "
         "there are no write-protected or opened files in your league folder and try again.",
         true},
    };
    for (const auto& c : cases)
    {
        fs::create_directories(root + "/league");
        if (c.gzip)
            put_on_server(c.bytes);
        else
            std::ofstream(root + "/league/vorn.tar.gz", std::ios::binary)
                .write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        // Each is a new server file: the time file must not hold it back.
        fs::remove(std::string(db->settings_folder->get_path()) + "/" + LEAGUE_FILE_TIME_FILE);
        const LEAGUE_FILE_LOAD_RESULT result = load_online_league_file_into_game();
        EXPECT_FALSE(result.loaded) << c.what;
        EXPECT_EQ(result.text, c.text) << c.what;
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(db->game_loaded, 1) << c.what;
        find_clubs();
        EXPECT_EQ(std::string(club->name.c_str()), name) << c.what;
        EXPECT_EQ(saved(), before) << c.what;
    }

    db->world->ftp_port = 0;
    EXPECT_EQ(load_online_league_file_into_game().text,
              "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen.");
}
} // namespace league_file_load_test
