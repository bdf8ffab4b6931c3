// A club's team file over a real FTP server (tests/net/peers/ftp_peer.py): the manager's
// copy uploads it, the master copy fetches and imports it, and only an import that
// succeeded settles the server's and the local copy as the after-import setting asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "net/net_settings.h"
#include "net/online/team_file_import.h"
#include "tests/data_io/creation/team_file_league.h"
#include "tests/net/peers/ftp_peer_process.h"

namespace team_file_import_test
{
using namespace team_file_league;
namespace fs = std::filesystem;

// Sends a club's team file to an FTP server and imports it back, checking the message shown and
// what remains of the file on both sides. The fixture starts the server and points the world at
// it, and the recording page keeps each message as a title and text pair. Tests compare the served
// folder and the game's import_export folder directly on disk. A league must be made before the
// server is started, because the settings are written into its world, and each test checks for a
// failure or skip after both steps.
class RECORDING_PAGE final : public TEAM_FILE_MESSAGE_PAGE
{
  public:
    std::vector<std::pair<std::string, std::string>> boxes;
    void show_team_file_message(const char* title, const char* text) override { boxes.emplace_back(title, text); }
};

// The server's /exports is root + "/exports" on disk, so a test can plant, change or delete the
// server's copy without an FTP session of its own.
class TeamFileImportFromServer : public TEAM_FILE_LEAGUE_TEST
{
  protected:
    ftp_peer::PROCESS peer;
    std::string root = kwel_test::make_temp_folder("ftp_root");
    RECORDING_PAGE page;

    void SetUp() override
    {
        TEAM_FILE_LEAGUE_TEST::SetUp();
        reset_net_settings();
        // Set after the reset, which would otherwise overwrite it.
        net_settings.ftp_timeout_milliseconds = 5000;
    }

    void TearDown() override
    {
        peer.stop();
        reset_net_settings();
        TEAM_FILE_LEAGUE_TEST::TearDown();
    }

    // The league's server with the manager's account, and the world pointed at it.
    void start_server()
    {
        if (!peer.start({"--root", root, "--user", "gm:s3cret-pw:/:elradfmwMT"}))
        {
            // GTEST_SKIP and FAIL return only from this method. A caller must therefore check
            // IsSkipped and HasFatalFailure itself, or the test would go on without a server.
            if (!peer.skip_reason.empty())
                GTEST_SKIP() << peer.skip_reason;
            FAIL() << peer.error;
        }
        point_world_at_server();
    }

    void point_world_at_server()
    {
        db->world->ftp_host = "127.0.0.1";
        db->world->ftp_user = "gm";
        db->world->ftp_password = "s3cret-pw";
        // The port is known only once the peer has started, so this has to run after peer.start.
        db->world->ftp_port = peer.port;
        db->world->team_exports_directory = "/exports";
    }

    std::string name() const { return "team_" + std::to_string(club_id) + ".vorn"; }
    std::string server_file() const { return root + "/exports/" + name(); }
    std::string local_file() const { return file_path(); }

    // Files of a folder whose names begin with the team file's name and carry the mark.
    static int32_t count_marked(const std::string& folder, const std::string& file_name)
    {
        int32_t n = 0;
        if (fs::exists(folder))
            for (const auto& e : fs::directory_iterator(folder))
                n += e.path().filename().string().rfind(file_name + ".imported_", 0) == 0 ? 1 : 0;
        return n;
    }
};

TEST_F(TeamFileImportFromServer, TheServerCopyIsSettledOnlyAfterASuccessfulImport)
{
    make_league();
    if (HasFatalFailure())
        return;
    start_server();
    if (IsSkipped() || HasFatalFailure())
        return;
    // The manager's copy sends his file.
    export_team_file_to_server(&page, club);
    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_EQ(page.boxes[0], std::make_pair(std::string("Success"), std::string("The file has been uploaded.")));
    const Bytes good = read_file(server_file());
    ASSERT_FALSE(good.empty());
    EXPECT_EQ(read_file(local_file()), good);
    Bytes yesterday = good;
    // Changes one byte of the game date and leaves the rest alone, so the date is the only reason
    // for a refusal. The byte goes down by one, as from 15 to 14, but a 1 becomes 2 so that it
    // does not turn into 0.
    yesterday[item_offsets[2]] = static_cast<uint8_t>(yesterday[item_offsets[2]] == 1 ? 2 : yesterday[item_offsets[2]] - 1);

    const std::string imported_text = "Team file imported successfully!";
    const std::string wrong_date =
        "Team file has been loaded from the server, but not imported. It contains a wrong game date.";
    struct CASE
    {
        int32_t handling;
        bool refused;
    };
    // Each after-import setting runs once with a good file and once with a refused one. The good
    // file is imported three times into the same league, so importing it again must succeed too.
    for (const CASE c : {CASE{0, false}, CASE{1, false}, CASE{2, false}, CASE{0, true}, CASE{1, true}, CASE{2, true}})
    {
        SCOPED_TRACE("handling " + std::to_string(c.handling) + (c.refused ? " refused" : " imported"));
        // Each case starts from a clean server folder and a game without the file.
        for (const auto& e : fs::directory_iterator(root + "/exports"))
            fs::remove(e.path());
        // The export above, and each earlier case, can leave a local copy. Clearing it means that
        // a local file found afterwards was fetched by this import.
        for (const auto& e : fs::directory_iterator(db->import_export_folder->get_path()))
            fs::remove(e.path());
        write_file(server_file(), c.refused ? yesterday : good);
        page.boxes.clear();
        import_team_file_from_server(&page, club, c.handling);
        ASSERT_EQ(page.boxes.size(), 1u);
        if (c.refused)
        {
            EXPECT_EQ(page.boxes[0], std::make_pair(std::string("Error!"), wrong_date));
            // A refused file stays on the server under its name, and here.
            EXPECT_TRUE(fs::exists(server_file()));
            EXPECT_EQ(count_marked(root + "/exports", name()), 0);
            EXPECT_TRUE(fs::exists(local_file()));
            continue;
        }
        EXPECT_EQ(page.boxes[0], std::make_pair(std::string("Done!"), imported_text));
        // With 0 the file stays under its name, with 1 it is gone without a trace, and with 2 it
        // is gone under its name but one marked copy exists. The same is expected of the local
        // copy.
        EXPECT_EQ(fs::exists(server_file()), c.handling == 0);
        EXPECT_EQ(count_marked(root + "/exports", name()), c.handling == 2 ? 1 : 0);
        EXPECT_EQ(fs::exists(local_file()), c.handling == 0);
        EXPECT_EQ(count_marked(db->import_export_folder->get_path(), name()), c.handling == 2 ? 1 : 0);
    }
}

TEST_F(TeamFileImportFromServer, AFileMissingOnTheServerAndAServerThatIsNotThereAreToldWithTheirCode)
{
    make_league();
    if (HasFatalFailure())
        return;
    start_server();
    if (IsSkipped() || HasFatalFailure())
        return;
    // Nothing has been exported in this test, so the folder is made here. The failure is then
    // about the missing file, not a missing folder.
    fs::create_directories(root + "/exports");
    import_team_file_from_server(&page, club, 0);
    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_EQ(page.boxes[0], std::make_pair(std::string("Error!"),
                                            std::string("Could not import team file from FTP server.\nError -102: "
                                                        "Download error")));
    // A failed download must not leave an empty or partial file that could pass for a team file.
    EXPECT_FALSE(fs::exists(local_file()));

    // The port is kept before the server stops and written back to the world, so the next calls go
    // to an address where the server no longer listens.
    const uint16_t port = peer.port;
    peer.stop();
    db->world->ftp_port = port;
    page.boxes.clear();
    import_team_file_from_server(&page, club, 0);
    ASSERT_EQ(page.boxes.size(), 1u);
    // Import and export number the same failure differently: a refused connection is -101 here and
    // -201 for the upload below.
    EXPECT_EQ(page.boxes[0].second, "Could not import team file from FTP server.\nError -101: Connect error");
    page.boxes.clear();
    export_team_file_to_server(&page, club);
    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_EQ(page.boxes[0], std::make_pair(std::string("Error!"),
                                            std::string("Could not upload file. Error -201: Connect error")));
}

TEST(TeamFileImportTexts, EachRefusalCodeHasItsText)
{
    const std::string lead = "Team file has been loaded from the server, but not imported. ";
    // Codes 1 to 5 have a sentence of their own. The others listed share one that ends in the
    // number, and 999 shows that a code above 255 is printed whole.
    const std::pair<uint16_t, std::string> table[] = {
        {1, lead + "The file could not be opened."},
        {2, lead + "It contains a wrong game date."},
        {3, lead + "It contains a wrong number of games played."},
        {4, lead + "It contains a wrong team id."},
        {5, lead + "It was exported using a different version of the game."},
        {7, lead + "It is either corrupt, incomplete or has an old file format. The error code is 7."},
        {191, lead + "It is either corrupt, incomplete or has an old file format. The error code is 191."},
        {999, lead + "It is either corrupt, incomplete or has an old file format. The error code is 999."},
    };
    for (const auto& [code, text] : table)
    {
        // The caller supplies the buffer and its size, with ample room for the longest of these
        // texts.
        char buffer[512];
        EXPECT_EQ(get_team_file_import_error_text(code, buffer, sizeof(buffer)), text) << code;
    }
}
} // namespace team_file_import_test
