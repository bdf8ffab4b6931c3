// The commissioner's fetch of every club's team file over a real FTP server
// (tests/net/peers/ftp_peer.py), one club per step: a file missing, a file of another
// day, a good file; the statuses and texts each step leaves, the record of the server
// time of the last file imported, and the server copy settled only after an import.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "model/teams/team.h"
#include "model/world/world.h"
#include "net/net_settings.h"
#include "net/online/team_files_download.h"
#include "tests/data_io/creation/team_file_league.h"
#include "tests/net/peers/ftp_peer_process.h"

namespace team_files_download_test
{
using namespace team_file_league;
namespace fs = std::filesystem;

class RECORDING_VIEW final : public TEAM_FILES_DOWNLOAD_VIEW
{
  public:
    std::vector<std::string> statuses, errors;
    std::vector<int32_t> shown;
    void show_status(const char* text) override { statuses.emplace_back(text); }
    void show_error(const char* text) override { errors.emplace_back(text); }
    void show_entry(int32_t index) override { shown.push_back(index); }
};

class TeamFilesDownload : public TEAM_FILE_LEAGUE_TEST
{
  protected:
    ftp_peer::PROCESS peer;
    std::string root = kwel_test::make_temp_folder("download_root");

    void SetUp() override
    {
        TEAM_FILE_LEAGUE_TEST::SetUp();
        reset_net_settings();
        net_settings.ftp_timeout_milliseconds = 5000;
    }
    void TearDown() override
    {
        peer.stop();
        reset_net_settings();
        TEAM_FILE_LEAGUE_TEST::TearDown();
        fs::remove_all(root);
    }
    void start_server()
    {
        if (!peer.start({"--root", root, "--user", "commish:c0mm-pw:/:elradfmwMT"}))
        {
            if (!peer.skip_reason.empty())
                GTEST_SKIP() << peer.skip_reason;
            FAIL() << peer.error;
        }
        db->world->ftp_host = "127.0.0.1";
        db->world->ftp_user = "commish";
        db->world->ftp_password = "c0mm-pw";
        db->world->ftp_port = peer.port;
        db->world->team_exports_directory = "/league/exports";
    }
    static std::string file_of(int32_t id) { return "team_" + std::to_string(id) + ".vorn"; }
    // The club's own file as its manager's copy exports it.
    Bytes exported(TEAM* team)
    {
        EXPECT_TRUE(team->export_team_file());
        const std::string path = std::string(db->import_export_folder->get_path()) + "/" + file_of(team->team_id);
        Bytes bytes = read_file(path);
        fs::remove(path);
        return bytes;
    }
    size_t index_of(const TEAM_FILES_DOWNLOAD& run, int32_t team_id) const
    {
        for (size_t i = 0; i < run.entries.size(); ++i)
            if (run.entries[i].team_id == team_id)
                return i;
        ADD_FAILURE() << "club " << team_id << " is not listed";
        return 0;
    }
};

TEST_F(TeamFilesDownload, EachClubOneStepWithItsStatusAndOnlyAGoodImportSettlesTheServerCopy)
{
    make_league();
    if (HasFatalFailure())
        return;
    start_server();
    if (IsSkipped() || HasFatalFailure())
        return;
    // The four top clubs are listed, by name, and their affiliates are not.
    std::vector<TEAM*> tops;
    for (int32_t t = 1; t <= db->teams.count; ++t)
        if (TEAM* team = db->get_team(t); team != nullptr && !team->deleted && team->league_id == top_league)
            tops.push_back(team);
    ASSERT_EQ(tops.size(), 4u);
    const std::string exports = root + "/league/exports";
    fs::create_directories(exports);
    // The first club's good file, sent at a known server time; the second's of another
    // day; the third and fourth sent nothing.
    const Bytes good = exported(tops[0]);
    Bytes other_day = exported(tops[1]);
    other_day[item_offsets[2]] =
        static_cast<uint8_t>(other_day[item_offsets[2]] == 1 ? 2 : other_day[item_offsets[2]] - 1);
    write_file(exports + "/" + file_of(tops[0]->team_id), good);
    write_file(exports + "/" + file_of(tops[1]->team_id), other_day);
    // 2021-03-04 05:06:07 UTC, the server's time of the good file.
    std::tm sent{};
    sent.tm_year = 121;
    sent.tm_mon = 2;
    sent.tm_mday = 4;
    sent.tm_hour = 5;
    sent.tm_min = 6;
    sent.tm_sec = 7;
    const timespec times[2] = {{timegm(&sent), 0}, {timegm(&sent), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (exports + "/" + file_of(tops[0]->team_id)).c_str(), times, 0), 0);

    RECORDING_VIEW view;
    TEAM_FILES_DOWNLOAD run(db, FTP_SERVER_COPY_MARK_IMPORTED, &view);
    ASSERT_EQ(run.entries.size(), 4u);
    for (size_t i = 1; i < run.entries.size(); ++i)
        EXPECT_LE(run.entries[i - 1].name, run.entries[i].name);
    for (const TEAM_FILE_ENTRY& e : run.entries)
    {
        EXPECT_EQ(e.ftp_status, -1);
        EXPECT_EQ(e.file_status, -1);
        EXPECT_FALSE(e.local_date.is_set());
    }

    ASSERT_TRUE(run.connect_to_server()) << run.last_error_code;
    EXPECT_TRUE(run.downloading);
    // N + 1 steps: the first only announces the first club.
    int32_t steps = 0;
    std::vector<std::pair<std::string, bool>> outcomes;
    while (run.downloading && steps < 10)
    {
        const bool ok = run.download_next_file();
        ++steps;
        if (!run.current_team_name.empty())
            outcomes.emplace_back(run.current_team_name, ok);
    }
    EXPECT_EQ(steps, 5);
    EXPECT_TRUE(run.run_finished);
    ASSERT_EQ(outcomes.size(), 4u);
    ASSERT_FALSE(view.statuses.empty());
    EXPECT_EQ(view.statuses.front(), "Loading " + file_of(run.entries[0].team_id) + "...");
    EXPECT_EQ(view.statuses.back(), "FTP download complete.");

    const struct
    {
        TEAM* team;
        int16_t ftp_status;
        int32_t file_status;
        const char* ftp_text;
        const char* file_text;
    } expected[] = {
        {tops[0], 0, 0, "Loaded", "Loaded"},
        {tops[1], 0, 2, "Loaded", "Wrong date"},
        {tops[2], 2, -1, "Error", " "},
        {tops[3], 2, -1, "Error", " "},
    };
    for (const auto& x : expected)
    {
        SCOPED_TRACE(x.team->team_id);
        const TEAM_FILE_ENTRY& e = run.entries[index_of(run, x.team->team_id)];
        EXPECT_EQ(e.ftp_status, x.ftp_status);
        EXPECT_EQ(e.file_status, x.file_status);
        EXPECT_STREQ(TEAM_FILES_DOWNLOAD::get_ftp_status_text(e.ftp_status), x.ftp_text);
        EXPECT_EQ(TEAM_FILES_DOWNLOAD::get_file_status_text(e.file_status), x.file_text);
        for (const auto& [name, ok] : outcomes)
            if (name == e.name)
            {
                EXPECT_EQ(ok, x.ftp_status == 0 && x.file_status == 0);
            }
    }
    EXPECT_EQ(TEAM_FILES_DOWNLOAD::get_file_status_text(191), "Error 191");
    // The error line tells the transfer's failure in its own words.
    ASSERT_FALSE(view.errors.empty());
    EXPECT_EQ(view.errors.back(), "Unknown error");
    // Only the good file was settled: renamed as imported, here and on the server; the
    // refused one stays under its name.
    EXPECT_FALSE(fs::exists(exports + "/" + file_of(tops[0]->team_id)));
    int32_t marked = 0;
    for (const auto& entry : fs::directory_iterator(exports))
        marked += entry.path().filename().string().rfind(file_of(tops[0]->team_id) + ".imported_", 0) == 0;
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(fs::exists(exports + "/" + file_of(tops[1]->team_id)));
    // The server time of the good file is kept for its club, and read back by the next run.
    const TEAM_FILE_ENTRY& first = run.entries[index_of(run, tops[0]->team_id)];
    ASSERT_TRUE(first.local_date.is_set());
    EXPECT_EQ(first.local_date.get_year(), 2021);
    EXPECT_EQ(first.local_date.get_month(), 3);
    EXPECT_EQ(first.local_date.get_day(), 4);
    EXPECT_EQ(first.local_date.get_hour(), 5);
    EXPECT_EQ(first.local_date.get_minute(), 6);
    EXPECT_EQ(first.local_date.get_second(), 7);
    TEAM_FILES_DOWNLOAD again(db, FTP_SERVER_COPY_KEEP);
    EXPECT_TRUE(again.entries[index_of(again, tops[0]->team_id)].local_date.is_set());
    EXPECT_FALSE(again.entries[index_of(again, tops[1]->team_id)].local_date.is_set());
    EXPECT_TRUE(fs::exists(std::string(db->settings_folder->get_path()) + "/" +
                           TEAM_FILES_DOWNLOAD::get_record_file_name(tops[0]->team_id)));
}

TEST_F(TeamFilesDownload, AConnectThatFailsSaysWhichPartFailedAndStartsNothing)
{
    make_league();
    if (HasFatalFailure())
        return;
    start_server();
    if (IsSkipped() || HasFatalFailure())
        return;
    const struct
    {
        const char* name;
        const char* password;
        int32_t port; // 0: the peer's
        const char* folder;
        FTP_RESULT_CODE code;
    } cases[] = {
        {"a wrong password", "wrong", 0, "/exports", FTP_DOWNLOAD_CONNECT_ERROR},
        {"no port", "c0mm-pw", -1, "/exports", FTP_DOWNLOAD_CONNECT_ERROR},
        {"a folder that cannot be made", "c0mm-pw", 0, "/blocked/exports", FTP_DOWNLOAD_WRONG_PATH},
    };
    write_file(root + "/blocked", Bytes{'x'});
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        db->world->ftp_password = c.password;
        db->world->ftp_port = c.port == 0 ? peer.port : 0;
        db->world->team_exports_directory = c.folder;
        TEAM_FILES_DOWNLOAD run(db, FTP_SERVER_COPY_KEEP);
        EXPECT_FALSE(run.connect_to_server());
        EXPECT_EQ(run.last_error_code, c.code);
        EXPECT_FALSE(run.downloading);
        EXPECT_TRUE(run.last_error_text.empty());
    }
}
} // namespace team_files_download_test
