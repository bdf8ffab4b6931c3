// The Automator's report step on a small league a few days into its season, with the
// shipped templates and the report makers: the whole site written and sent to a real FTP
// server file by file and as one archive, the server's copy equal to the game's pages,
// and a failed archive failing the step with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "net/net_settings.h"
#include "net/online/report_upload.h"
#include "reports/report_sets/reports_set.h"
#include "tests/net/peers/ftp_peer_process.h"
#include "tests/reports/report_sets/simulated_league.h"

namespace report_upload_run_test
{
namespace fs = std::filesystem;

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ReportUploadRun : public simulated_league::SimulatedLeagueTest
{
  protected:
    ftp_peer::PROCESS peer;
    std::string root = kwel_test::make_temp_folder("report_run_root");

    void TearDown() override
    {
        peer.stop();
        reset_net_settings();
        fs::remove_all(root);
        SimulatedLeagueTest::TearDown();
    }
};

TEST_F(ReportUploadRun, TheAutomatorsStepWritesAndSendsTheSiteEitherWay)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
    ASSERT_NO_FATAL_FAILURE(play_days(2));
    if (!peer.start({"--root", root, "--user", "commish:c0mm-pw:/:elradfmwMT"}))
    {
        if (!peer.skip_reason.empty())
            GTEST_SKIP() << peer.skip_reason;
        FAIL() << peer.error;
    }
    reset_net_settings();
    net_settings.ftp_timeout_milliseconds = 5000;
    db->world->ftp_host = "127.0.0.1";
    db->world->ftp_user = "commish";
    db->world->ftp_password = "c0mm-pw";
    db->world->ftp_port = peer.port;
    db->world->reports_directory = "/league1";

    // File by file: every page of the game's site is on the server, byte for byte.
    {
        REPORT_UPLOAD_ENGINE engine(db, REPORTS_SET_ONLINE_LEAGUE);
        ASSERT_TRUE(engine.load_settings());
        ASSERT_EQ(engine.get_upload_mode(), 0);
        ASSERT_TRUE(engine.create_and_upload()) << engine.get_last_error().c_str();
        const std::string summary = engine.summary.c_str();
        EXPECT_EQ(summary.rfind("Uploaded ", 0), 0u) << summary;
        EXPECT_EQ(summary.find("errors"), std::string::npos) << summary;
    }
    // Every file the list names is on the server, byte for byte, the sort script too.
    int32_t pages = 0;
    std::ifstream list(fs::path(db->import_export_folder->get_path()) /
                       (std::string(REPORTS_SET_ONLINE_LEAGUE) + "_files.txt"));
    for (std::string line; std::getline(list, line);)
    {
        REPORT_UPLOAD_PATH_CODE path;
        ASSERT_TRUE(line.size() > 2 && get_report_upload_path_code(line[0], db, &path)) << line;
        ASSERT_TRUE(path.sent) << line;
        const fs::path local = fs::path(path.local_folder->get_path()) / line.substr(2);
        const fs::path remote = fs::path(root) / ("league1" + std::string(path.remote_folder)) / line.substr(2);
        EXPECT_TRUE(slurp(remote) == slurp(local)) << line;
        ++pages;
    }
    EXPECT_GT(pages, 20);
    EXPECT_TRUE(fs::exists(fs::path(root) / "league1" / "html" / "scripts" / "sorttable.js"));
    EXPECT_TRUE(fs::exists(fs::path(root) / "league1" / "html" / "index.html"));

    // As one archive, the mode the set keeps.
    {
        REPORT_UPLOAD_ENGINE engine(db, REPORTS_SET_ONLINE_LEAGUE);
        ASSERT_TRUE(engine.load_settings());
        engine.toggle_upload_mode();
        ASSERT_TRUE(engine.save_settings());
    }
    REPORT_UPLOAD_ENGINE engine(db, REPORTS_SET_ONLINE_LEAGUE);
    ASSERT_TRUE(engine.load_settings());
    ASSERT_EQ(engine.get_upload_mode(), 1);
    ASSERT_TRUE(engine.create_and_upload()) << engine.get_last_error().c_str();
    const std::string name = engine.archive_name.c_str();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(slurp(fs::path(root) / "league1" / name),
              slurp(fs::path(db->import_export_folder->get_path()) / name));

    // A compression that cannot be written fails the step, says why and sends nothing.
    fs::remove(fs::path(root) / "league1" / name);
    fs::remove(fs::path(db->import_export_folder->get_path()) / name);
    fs::create_directories(fs::path(db->import_export_folder->get_path()) / name / "in_the_way");
    EXPECT_FALSE(engine.create_and_upload());
    EXPECT_EQ(std::string(engine.get_last_error().c_str()), "Could not compress the archive");
    EXPECT_FALSE(fs::exists(fs::path(root) / "league1" / name));
}
} // namespace report_upload_run_test
