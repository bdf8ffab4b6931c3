// The report site's upload on a small saved game: the list of written files sent to a
// real FTP server file by file (counts, errors, one CWD per folder group, Escape), packed
// into one archive (its entries read back with the tar reader, the failures that must
// leave none) and sent, and copied into a local folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/world/world.h"
#include "net/net_settings.h"
#include "net/online/report_upload.h"
#include "platform/gzip_file.h"
#include "platform/keyboard_handler.h"
#include "platform/tar_file.h"
#include "reports/report_sets/reports_set.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "tests/net/ftp/ftp_trace_log.h"
#include "tests/net/peers/ftp_peer_process.h"

namespace report_upload_test
{
namespace fs = std::filesystem;

// Runs the report upload engine on a small saved game and compares what reaches the FTP server,
// the archive and the copy folder with exact expectations. The fixture's write_list lays down both
// the list the engine reads and the pages it names, and start_peer points the world's FTP settings
// at the running server. Tests then step upload_files until is_uploading turns false, or build,
// send or copy in one call. The recording view keeps statuses and messages in order, so a test can
// check the last one or count them. Network settings and the pending key outlive a test, so the
// tear-down resets them.
struct RECORDING_VIEW final : REPORT_UPLOAD_VIEW
{
    std::vector<std::string> statuses;
    std::vector<std::string> messages;
    // Stays -1 until the engine calls enable_upload_archive, so a call with false (0) can be told
    // from no call at all.
    int upload_enabled = -1;
    void show_status(const char* text) override { statuses.emplace_back(text); }
    void show_message(const char* title, const char* text, int32_t) override
    {
        messages.push_back(std::string(title) + ": " + text);
    }
    void enable_upload_archive(bool enabled) override { upload_enabled = enabled ? 1 : 0; }
};

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void put(const std::string& path, const std::string& text)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The server serves root, so its path /site/html is root + "/site/html" on disk. The tests check
// uploads by reading that folder directly, with no second FTP session.
class ReportUpload : public database_game_fixture::DatabaseGameTest
{
  protected:
    RECORDING_VIEW view;
    ftp_peer::PROCESS peer;
    std::string root = kwel_test::make_temp_folder("report_ftp_root");
    std::string copy_target = kwel_test::make_temp_folder("report_copy");

    void TearDown() override
    {
        // The server stops before root is deleted, so nothing is still serving the folder.
        peer.stop();
        reset_net_settings();
        // Called for its effect: it takes a key that a test left pending, since a leftover Escape
        // would cancel the upload of a later test.
        get_last_key();
        fs::remove_all(root);
        fs::remove_all(copy_target);
        DatabaseGameTest::TearDown();
    }

    std::string import_export() const { return database->import_export_folder->get_path(); }
    std::string list_path() const { return import_export() + "/" + REPORTS_SET_ONLINE_LEAGUE + "_files.txt"; }

    // The local folder of a code as the game has it.
    std::string local(char code) const
    {
        REPORT_UPLOAD_PATH_CODE path;
        // EXPECT is used because ASSERT needs a void method. The next line therefore runs even
        // after a failure, so callers must pass a known code; write_list checks that before it
        // calls.
        EXPECT_TRUE(get_report_upload_path_code(code, database, &path));
        return path.local_folder->get_path();
    }

    // Writes the list; every line "c\tname" whose name is not in missing gets its file.
    void write_list(const std::vector<std::string>& lines, const std::vector<std::string>& missing = {})
    {
        std::string text;
        for (const std::string& line : lines)
        {
            text += line + "\n";
            REPORT_UPLOAD_PATH_CODE known;
            // A line too short to hold a code, a tab and a name, or one with an unknown code,
            // enters the list without a file: "x", "ab" or "q\tother.txt". The size test comes
            // first, so the later substr(2) always has a name to return. A name in missing only
            // skips the writing; a page left by an earlier call stays where it is.
            if (line.size() > 2 && line[1] == '\t' && get_report_upload_path_code(line[0], database, &known) &&
                std::find(missing.begin(), missing.end(), line.substr(2)) == missing.end())
                put(local(line[0]) + "/" + line.substr(2), "page " + line.substr(2));
        }
        put(list_path(), text);
    }

    // Returns false with the settings untouched if the server does not start. Otherwise it refills
    // every FTP setting, so a test can spoil one of them and call this again for a good set. The
    // user and password must match the account given to the peer, and the port is known only after
    // the start.
    bool start_peer()
    {
        if (!peer.start({"--root", root, "--user", "commish:c0mm-pw:/:elradfmwMT"}))
            return false;
        reset_net_settings();
        net_settings.ftp_timeout_milliseconds = 5000;
        database->world->ftp_host = "127.0.0.1";
        database->world->ftp_user = "commish";
        database->world->ftp_password = "c0mm-pw";
        database->world->ftp_port = peer.port;
        database->world->reports_directory = "/site";
        return true;
    }

    static int cwd_count()
    {
        // Counts the commands in the trace that begin with "> CWD ". The trace accumulates, so a
        // test that counts a second upload has to clear it first.
        int n = 0;
        for (const std::string& line : ftp_test::trace_lines())
            n += line.rfind("> CWD ", 0) == 0 ? 1 : 0;
        return n;
    }

    // The names of the archive's entries in their order.
    std::vector<std::string> archive_entries(const std::string& gz_name)
    {
        // Unpacks the .gz to check.tar beside it, then walks the tar header by header. check.tar
        // and the scratch folder are removed again, so the import_export folder ends as it was.
        FOLDER where = *database->import_export_folder;
        EXPECT_TRUE(ungzip_file(gz_name.c_str(), "check.tar", &where));
        std::vector<std::string> names;
        TAR_FILE tar;
        EXPECT_TRUE(tar.open("check.tar", &where));
        const std::string out = kwel_test::make_temp_folder("report_unpacked");
        FOLDER target;
        EXPECT_TRUE(target.set_from_absolute_path(out.c_str()));
        while (tar.read_header())
        {
            names.emplace_back(tar.get_entry_name());
            // Each entry is really unpacked, into a scratch folder, before the next header is
            // read.
            tar.unpack_file(&target);
        }
        tar.close();
        fs::remove(import_export() + "/check.tar");
        fs::remove_all(out);
        return names;
    }
};

// A macro and not a method, because GTEST_SKIP and FAIL return from the function they stand in;
// inside a helper they would end only the helper. A peer that gives a skip reason skips the test,
// and other start errors fail it.
#define START_PEER_OR_SKIP()                                                                                           \
    if (!start_peer())                                                                                                 \
    {                                                                                                                  \
        if (!peer.skip_reason.empty())                                                                                 \
            GTEST_SKIP() << peer.skip_reason;                                                                          \
        FAIL() << peer.error;                                                                                          \
    }

// Accepted values end at 5000: "5000" gives 5000 and "5001" gives 0. Leading digits count, so
// "12abc" gives 12, while text without them, a negative number, or one too long for any integer
// type gives 0.
TEST(ReportUploadDays, TypedTextsGiveTheirDayCount)
{
    const struct
    {
        const char* text;
        int16_t days;
    } cases[] = {{"5000", 5000}, {"5001", 0}, {"6000", 0}, {"-3", 0}, {"abc", 0}, {"0", 0},
                 {"12abc", 12},  {"", 0},     {"99999999999999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(parse_report_upload_days(c.text), c.days) << c.text;
}

TEST_F(ReportUpload, FortyFilesTwoMissingAndOneRefusedGiveThirtyNineAndOneErrorWithOneCwdPerFolder)
{
    START_PEER_OR_SKIP();
    // Three lines here and 37 players make the 40 files. Lines of one folder stand together, which
    // is what allows a single CWD for each folder.
    std::vector<std::string> lines = {"c\tteam_1.html", "c\tteam_2.html", "b\tleague_1.html"};
    for (int i = 1; i <= 37; ++i)
        lines.push_back("d\tplayer_" + std::to_string(i) + ".html");
    write_list(lines, {"player_5.html", "player_9.html"});
    // The server's folders exist, and a folder standing where one page goes refuses it.
    for (const char* folder : {"teams", "leagues", "players"})
        fs::create_directories(root + "/site/html/" + folder);
    // A file cannot be stored under a name that a folder already holds, so the server refuses this
    // one page while the others go through.
    fs::create_directories(root + "/site/html/players/player_20.html");

    ftp_test::TRACE_SCOPE trace;
    net_settings.ftp_timeout_milliseconds = 5000;
    REPORT_UPLOAD_ENGINE engine(database, REPORTS_SET_ONLINE_LEAGUE, &view);
    ASSERT_TRUE(engine.start_upload());
    int calls = 0;
    // The cap of 100 ends the loop if the upload never finishes; the expected number is 41, for 40
    // lines and a closing call.
    while (engine.is_uploading() && calls < 100)
    {
        engine.upload_files();
        ++calls;
    }
    EXPECT_EQ(calls, 41) << "one line a call, and the end";
    // Only the refused page is an error: 40 - 1 = 39. The two pages missing locally add no error
    // and are within the 39, although player_5.html is not on the server.
    EXPECT_EQ(view.statuses.back(), "Uploaded 39 files, out of 40, with 1 errors");
    EXPECT_EQ(std::string(engine.summary.c_str()), "Uploaded 39 files, out of 40, with 1 errors");
    EXPECT_EQ(cwd_count(), 3) << "teams, leagues, players: one CWD each";
    EXPECT_NE(std::find(view.statuses.begin(), view.statuses.end(),
                        "Uploading team_2.html (2 out of 40, press ESC to cancel)"),
              view.statuses.end());
    EXPECT_EQ(slurp(root + "/site/html/teams/team_2.html"), "page team_2.html");
    EXPECT_EQ(slurp(root + "/site/html/leagues/league_1.html"), "page league_1.html");
    EXPECT_EQ(slurp(root + "/site/html/players/player_37.html"), "page player_37.html");
    EXPECT_FALSE(fs::exists(root + "/site/html/players/player_5.html"));

    // All of them good: a full stop and no error count.
    fs::remove_all(root + "/site/html/players/player_20.html");
    write_list(lines);
    // Without this the three CWDs of the first upload would be added to those of the second,
    // giving 6.
    ftp_test::trace_lines().clear();
    ASSERT_TRUE(engine.start_upload());
    bool last = true;
    while (engine.is_uploading())
        last = engine.upload_files();
    EXPECT_TRUE(last);
    EXPECT_EQ(view.statuses.back(), "Uploaded 40 files, out of 40.");
    EXPECT_EQ(cwd_count(), 3);
    engine.close_connection();
}

TEST_F(ReportUpload, EscapeStopsTheUploadAfterTheFileOfThatCall)
{
    START_PEER_OR_SKIP();
    write_list({"a\tindex.html", "a\tnews.html", "a\tscores.html", "a\tstandings.html"});
    REPORT_UPLOAD_ENGINE engine(database, REPORTS_SET_ONLINE_LEAGUE, &view);
    ASSERT_TRUE(engine.start_upload());
    EXPECT_TRUE(engine.upload_files());
    // The key is set between two calls. The second call still sends news.html and returns true,
    // then ends the upload, so scores.html is never reached.
    set_last_key(PC_KEY_ESCAPE);
    EXPECT_TRUE(engine.upload_files()) << "the file of that call still goes";
    EXPECT_FALSE(engine.is_uploading());
    EXPECT_EQ(view.statuses.back(), "Upload canceled");
    EXPECT_TRUE(fs::exists(root + "/site/html/news.html"));
    EXPECT_FALSE(fs::exists(root + "/site/html/scores.html"));
    EXPECT_EQ(peek_last_key(), 0) << "the key is taken";
}

TEST_F(ReportUpload, NewsTextsAreAnErrorOnTheServerPackedInTheArchiveAndNotCopied)
{
    START_PEER_OR_SKIP();
    // Six lines covering three outcomes: three pages that can be sent, one news text that the
    // upload counts as an error, and two lines too short to name a file.
    const std::vector<std::string> lines = {"c\tteam_1.html", "m\tleague_1_news.txt", "x", "ab",
                                            "a\tindex.html",  "i\tlogo.png"};
    write_list(lines);
    REPORT_UPLOAD_ENGINE engine(database, REPORTS_SET_ONLINE_LEAGUE, &view);

    ASSERT_TRUE(engine.start_upload());
    int falses = 0;
    while (engine.is_uploading())
        falses += engine.upload_files() ? 0 : 1;
    // 3 sent + 1 error + 2 short lines = 6. The short lines appear in neither of the first two
    // numbers.
    EXPECT_EQ(view.statuses.back(), "Uploaded 3 files, out of 6, with 1 errors")
        << "the short lines count in the total only";
    // The closing call returns true even though the upload had an error, so the count stays at 3.
    EXPECT_EQ(falses, 3) << "the news text and the two short lines";
    EXPECT_EQ(slurp(root + "/site/html/images/logo.png"), "page logo.png");
    engine.close_connection();

    ASSERT_TRUE(engine.create_archive());
    EXPECT_EQ(view.upload_enabled, 1);
    EXPECT_EQ(std::string(engine.archive_name.c_str()), "league.lg_reports.tar.gz");
    EXPECT_EQ(view.statuses.back(), "Created archive file league.lg_reports.tar.gz in /import_export folder");
    EXPECT_FALSE(fs::exists(import_export() + "/league.lg_reports.tar")) << "only the compressed archive stays";
    // The archive keeps the order of the list, drops the short lines and puts pages under
    // news/html and news texts under news/txt.
    const std::vector<std::string> expected = {"news/html/teams/team_1.html", "news/txt/leagues/league_1_news.txt",
                                               "news/html/index.html", "news/html/images/logo.png"};
    EXPECT_EQ(archive_entries("league.lg_reports.tar.gz"), expected);

    // The connection was closed after the file upload, so the archive needs a new one before it is
    // sent.
    ASSERT_TRUE(engine.connect_for_upload());
    ASSERT_TRUE(engine.upload_archive());
    EXPECT_EQ(view.statuses.back(), "Archive file has been uploaded");
    // The archive lands in the reports directory itself, not in its html folder.
    EXPECT_EQ(slurp(root + "/site/league.lg_reports.tar.gz"), slurp(import_export() + "/league.lg_reports.tar.gz"));

    engine.set_copy_folder(copy_target.c_str());
    EXPECT_TRUE(engine.copy_files_now());
    EXPECT_EQ(slurp(copy_target + "/teams/team_1.html"), "page team_1.html");
    EXPECT_EQ(slurp(copy_target + "/index.html"), "page index.html");
    EXPECT_EQ(slurp(copy_target + "/images/logo.png"), "page logo.png");
    // All eight folders are expected, also those such as players and history for which the list
    // has no file.
    for (const char* sub : {"players", "teams", "coaches", "leagues", "box_scores", "game_logs", "history", "images"})
        EXPECT_TRUE(fs::is_directory(copy_target + "/" + sub)) << sub;
    int copied = 0;
    for (const auto& entry : fs::recursive_directory_iterator(copy_target))
        copied += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(copied, 3) << "the news text is not copied";
}

TEST_F(ReportUpload, MissingSettingsAndAWrongLoginAreToldAndNothingIsSent)
{
    START_PEER_OR_SKIP();
    write_list({"a\tindex.html"});
    REPORT_UPLOAD_ENGINE engine(database, REPORTS_SET_ONLINE_LEAGUE, &view);
    const std::string where = " You'll find the FTP options in the Game Setup screen.";
    const struct
    {
        const char* what;
        void (*change)(WORLD&);
        std::string message;
    } cases[] = {
        {"host", [](WORLD& w) { w.ftp_host = ""; }, "Cannot start FTP Upload: Please enter a host name first." + where},
        {"user", [](WORLD& w) { w.ftp_user = ""; },
         "Cannot start FTP Upload: Please enter the FTP user name first." + where},
        {"port", [](WORLD& w) { w.ftp_port = 0; }, "Cannot start FTP Upload: Please enter a valid FTP port first." + where},
        {"password", [](WORLD& w) { w.ftp_password = "wrong"; }, "Error: Could not connect to FTP server!"},
    };
    for (const auto& c : cases)
    {
        // Restores all settings and the right password, so each case fails for its own change
        // alone and not for one left by the case before.
        start_peer();
        c.change(*database->world);
        view.messages.clear();
        EXPECT_FALSE(engine.start_upload()) << c.what;
        EXPECT_FALSE(engine.is_uploading()) << c.what;
        ASSERT_EQ(view.messages.size(), 1u) << c.what;
        EXPECT_EQ(view.messages[0], c.message) << c.what;
        EXPECT_FALSE(std::string(engine.get_last_error().c_str()).empty()) << c.what;
        // With no upload running, a call does nothing useful and returns false.
        EXPECT_FALSE(engine.upload_files()) << c.what;
        peer.stop();
    }
    EXPECT_FALSE(fs::exists(root + "/site/html/index.html"));
}

TEST_F(ReportUpload, AFailedArchiveLeavesNoneAndCannotBeSent)
{
    const std::string gz = import_export() + "/league.lg_reports.tar.gz";
    const std::string tar = import_export() + "/league.lg_reports.tar";
    const struct
    {
        const char* what;
        std::vector<std::string> lines;
        std::string blocked; // a folder standing where a file goes
    } cases[] = {
        {"empty list", {}, ""},
        {"unknown code", {"a\tindex.html", "q\tother.txt"}, ""},
        {"missing file", {"a\tindex.html", "a\tgone.html"}, ""},
        {"tar cannot be written", {"a\tindex.html"}, tar},
        {"gzip cannot be written", {"a\tindex.html"}, gz},
    };
    for (const auto& c : cases)
    {
        fs::remove_all(gz);
        fs::remove_all(tar);
        // An old archive is put in place so that the case also proves a failed creation removes
        // it; otherwise an outdated archive could be sent as the new one.
        if (c.blocked.empty())
            put(gz, "old archive");
        else
            fs::create_directories(c.blocked + "/inside");
        write_list(c.lines, {"gone.html"});
        // Sets upload_enabled back to -1, so the 0 expected below must come from this case's own
        // call.
        view = RECORDING_VIEW();
        REPORT_UPLOAD_ENGINE engine(database, REPORTS_SET_ONLINE_LEAGUE, &view);
        EXPECT_FALSE(engine.create_archive()) << c.what;
        // Tests for a regular file and not for existence, because in the blocked cases a folder of
        // that name may still stand there.
        EXPECT_FALSE(fs::is_regular_file(gz)) << c.what << ": no archive, the old one gone";
        EXPECT_FALSE(fs::is_regular_file(tar)) << c.what;
        EXPECT_EQ(view.upload_enabled, 0) << c.what;
        EXPECT_EQ(engine.archive_created, 0) << c.what;
        EXPECT_EQ(engine.archive_name.length(), 0) << c.what;
        EXPECT_FALSE(std::string(engine.get_last_error().c_str()).empty()) << c.what;
        // Nothing is sent for it, even with the settings in place.
        database->world->ftp_host = "127.0.0.1";
        // Host, user and port are all filled in, so the refusal cannot be blamed on a missing
        // setting. No server is started in this test.
        database->world->ftp_user = "nobody";
        database->world->ftp_port = 1;
        EXPECT_FALSE(engine.upload_archive()) << c.what;
    }
    fs::remove_all(gz);
    fs::remove_all(tar);
}
} // namespace report_upload_test
