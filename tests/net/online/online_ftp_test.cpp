// The online-league helpers over a scripted server that keeps a small tree of folders
// and files: the result texts, the folder walk, and the transfers as the open game's
// league settings drive them.
#include "net/online/online_ftp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "model/database/database.h"
#include "model/fixtures/database_test_paths.h"
#include "model/world/world.h"
#include "net/ftp/ftp_connection.h"
#include "net/ftp/ftp_trace_log.h"
#include "net/peers/fake_ftp_server.h"
#include "platform/kwel_string.h"

namespace
{
// What the scripted server holds and refuses.
struct TREE
{
    // Folders are stored as absolute paths without a trailing slash, apart from the root itself.
    // CWD compares against these texts exactly.
    std::set<std::string> folders = {"/"};
    // Holds MKD arguments as the client sends them, since the refusal is checked before full() is
    // applied.
    std::set<std::string> refuse_mkd;
    std::map<std::string, std::string> files;  // full path -> bytes
    std::string current = "/";
    std::string rename_from;

    // Resolves a name as the session would: an absolute name stays as it is, a relative one is
    // joined to the current folder. The root is handled apart to avoid a double slash:
    // "team_7.vorn" becomes "/team_7.vorn" in "/" and "/exports/team_7.vorn" in "/exports".
    std::string full(const std::string& name) const
    {
        if (!name.empty() && name[0] == '/')
            return name;
        return current == "/" ? "/" + name : current + "/" + name;
    }
};

// Answers the commands of one session from the tree; transfers go over a data listener.
void serve_tree(fake_ftp::SESSION& s, TREE& tree)
{
    // The handler below has no answer for USER or PASS, so the login has to be over before it
    // starts.
    fake_ftp::log_in(s);
    // Lives outside the handler because PASV opens the listener in one call and STOR or RETR uses
    // it in a later one; -1 means none is open.
    int data_listener = -1;
    auto argument = [](const std::string& line)
    {
        const size_t blank = line.find(' ');
        return blank == std::string::npos ? std::string() : line.substr(blank + 1);
    };
    s.serve(
        [&](const std::string& line) -> std::string
        {
            const std::string word = line.substr(0, line.find(' '));
            const std::string arg = argument(line);
            if (word == "CWD")
            {
                // The argument is looked up as sent, without full(), so the client has to send
                // absolute folder paths. A refused CWD leaves the current folder unchanged.
                if (tree.folders.count(arg) == 0)
                    return "550 no such folder\r\n";
                tree.current = arg;
                return "250 ok\r\n";
            }
            if (word == "MKD")
            {
                if (tree.refuse_mkd.count(arg) != 0)
                    return "550 refused\r\n";
                // The parent is not checked, so the order in which levels are made shows only in
                // the recorded commands, not in a refusal here.
                tree.folders.insert(tree.full(arg));
                return "257 made\r\n";
            }
            if (word == "SIZE")
            {
                auto f = tree.files.find(tree.full(arg));
                return f == tree.files.end() ? "550 no file\r\n" : "213 " + std::to_string(f->second.size()) + "\r\n";
            }
            if (word == "PASV")
            {
                uint16_t port = 0;
                // A repeated PASV replaces the listener; closing the old one first keeps its
                // descriptor from leaking.
                if (data_listener != -1)
                    ::close(data_listener);
                data_listener = fake_ftp::listen_on_loopback(0, &port);
                // The port travels as high and low byte: 50000 is sent as 195,80 because 195 * 256
                // + 80 = 50000. The listener is on loopback, not at the announced address, so a
                // transfer gets through only if the client keeps to the host it is already
                // connected to.
                return "227 Entering Passive Mode (10,9,8,7," + std::to_string(port / 256) + "," +
                       std::to_string(port % 256) + ")\r\n";
            }
            if (word == "STOR" || word == "RETR")
            {
                // The 150 has to go out by hand before the transfer, because the handler's return
                // value is sent as the closing reply only afterwards.
                s.send("150 go\r\n");
                const int d = fake_ftp::accept_within(data_listener, 5000);
                if (word == "STOR")
                {
                    std::string bytes;
                    char b[4096];
                    ssize_t n;
                    // The upload has no length sent ahead; its end is the client closing the data
                    // connection, which makes recv return 0.
                    while ((n = ::recv(d, b, sizeof b, 0)) > 0)
                        bytes.append(b, static_cast<size_t>(n));
                    tree.files[tree.full(arg)] = bytes;
                }
                else
                {
                    // The row for a file the server lacks expects the client to give up before
                    // RETR, so this lookup is meant for names that exist. MSG_NOSIGNAL keeps a
                    // client that hung up early from ending the test process with SIGPIPE.
                    const std::string& bytes = tree.files[tree.full(arg)];
                    ::send(d, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                }
                ::close(d);
                // The data socket is closed before this reply, since that close is what tells a
                // downloading client that the file is complete.
                return "226 done\r\n";
            }
            if (word == "DELE")
                return tree.files.erase(tree.full(arg)) != 0 ? "250 gone\r\n" : "550 no file\r\n";
            if (word == "RNFR")
            {
                if (tree.files.count(tree.full(arg)) == 0)
                    return "550 no file\r\n";
                // A rename takes two commands, so the resolved source path is kept here until RNTO
                // arrives.
                tree.rename_from = tree.full(arg);
                return "350 go on\r\n";
            }
            if (word == "RNTO")
            {
                tree.files[tree.full(arg)] = tree.files[tree.rename_from];
                tree.files.erase(tree.rename_from);
                return "250 renamed\r\n";
            }
            // Commands are matched by exact case, and this one is expected in lower case; "QUIT"
            // would get the 502 below.
            if (word == "quit")
                return "221 bye\r\n";
            return "502 not here\r\n";
        },
        1000);
    if (data_listener != -1)
        ::close(data_listener);
}

// Filters the recorded lines while keeping their order, so a test can compare the commands it
// cares about and ignore the rest. The blank after the word prevents prefix matches, and also
// means that a command without an argument is never kept.
std::vector<std::string> commands_of(const std::vector<std::string>& lines, const std::vector<std::string>& words)
{
    std::vector<std::string> kept;
    for (const std::string& l : lines)
        for (const std::string& w : words)
            if (l.rfind(w + " ", 0) == 0)
                kept.push_back(l);
    return kept;
}

// The open game, with the league's FTP settings pointing at the scripted server.
struct LEAGUE_GAME
{
    // Members are initialised in this order before the constructor body runs, so the test paths
    // are registered before the DATABASE is created.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // The previous global game, possibly null, which the destructor puts back.
    DATABASE* saved = db;
    explicit LEAGUE_GAME(uint16_t port)
    {
        // The transfer functions take host, user, password and port from the global db, not as
        // arguments, so the test has to install a game of its own.
        db = new DATABASE("online.lg");
        db->world = new WORLD();
        db->world->ftp_host = "127.0.0.1";
        db->world->ftp_user = "league";
        db->world->ftp_password = "pw";
        db->world->ftp_port = port;
    }
    ~LEAGUE_GAME()
    {
        // The game is deleted while its paths are still registered; only then are the paths
        // withdrawn and their folders removed from disk.
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
        std::filesystem::remove_all(paths.base);
        std::filesystem::remove_all(paths.custom);
    }
};

void write_all(const std::string& path, const std::string& bytes)
{
    // Binary mode stops newline translation, and the stream closes on return, so the bytes are on
    // file before an upload reads them.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}
} // namespace

// Codes are written as plain numbers, so a renumbered constant shows up here. Upload and download
// share texts, as -101 and -201 do, while 0, the neighbours -100, -106 and -205, and the positive
// 7 all give an empty text.
TEST(OnlineFtp, ErrorTexts)
{
    const struct
    {
        FTP_RESULT_CODE code;
        const char* text;
    } cases[] = {{0, ""},
                 {-100, ""},
                 {-101, "Connect error"},
                 {-201, "Connect error"},
                 {-102, "Download error"},
                 {-103, "Wrong path"},
                 {-203, "Wrong path"},
                 {-104, "File not found"},
                 {-105, "Unknown error"},
                 {-106, ""},
                 {-202, "Upload error"},
                 {-204, "Wrong base folder"},
                 {-205, ""},
                 {7, ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(c.text, ftp_get_error_text(c.code).c_str()) << c.code;
}

// For each level the walk tries CWD, sends MKD only if that fails, then CWD again. So "/a//b/"
// costs three commands for "/a" and three for "/a/b". Changing to a base folder first tries the
// whole path, falls back to this walk, and enters the whole path once more at the end.
TEST(OnlineFtp, FolderWalksOverTheScriptedServer)
{
    struct CASE
    {
        const char* name;
        std::set<std::string> existing;
        std::set<std::string> refuse_mkd;
        bool make_path;  // ftp_make_path, else ftp_change_to_base_folder
        const char* path;
        bool result;
        std::vector<std::string> commands;  // CWD and MKD lines, in order
    } cases[] = {
        {"levels made from the root, empty pieces skipped",
         {"/"},
         {},
         true,
         "/a//b/",
         true,
         {"CWD /a", "MKD /a", "CWD /a", "CWD /a/b", "MKD /a/b", "CWD /a/b"}},
        {"a failing second MKD stops there",
         {"/"},
         {"/a/b"},
         true,
         "/a/b/c",
         false,
         {"CWD /a", "MKD /a", "CWD /a", "CWD /a/b", "MKD /a/b"}},
        {"an empty path sends nothing", {"/"}, {}, true, "", true, {}},
        {"an existing folder costs one CWD", {"/", "/exports"}, {}, false, "/exports", true, {"CWD /exports"}},
        {"a folder text without / gets one", {"/", "/exports"}, {}, false, "exports", true, {"CWD /exports"}},
        {"a missing folder is made, then entered as given",
         {"/", "/x"},
         {},
         false,
         "/x/exports",
         true,
         {"CWD /x/exports", "CWD /x", "CWD /x/exports", "MKD /x/exports", "CWD /x/exports", "CWD /x/exports"}},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        ftp_test::TRACE_SCOPE scope;
        TREE tree;
        tree.folders = c.existing;
        tree.refuse_mkd = c.refuse_mkd;
        // The handler works on the tree by reference, so the tree is declared before the server
        // and outlives it.
        fake_ftp::SERVER server([&](fake_ftp::SESSION& s) { serve_tree(s, tree); });
        {
            // The inner block destroys the connection before server.finish() is called, so the
            // client side is gone by the time the recorded lines are compared.
            FTP_CONNECTION connection;
            connection.set_tls_mode(0);
            // An ASSERT, because without a login the folder calls below would prove nothing.
            ASSERT_TRUE(connection.connect("127.0.0.1", "league", "pw", server.port));
            const bool result = c.make_path ? ftp_make_path(&connection, KWEL_STRING(c.path))
                                            : ftp_change_to_base_folder(&connection, KWEL_STRING(c.path));
            EXPECT_EQ(c.result, result);
        }
        server.finish();
        EXPECT_EQ(c.commands, commands_of(server.lines(), {"CWD", "MKD"}));
    }
    // Without a connection both helpers report failure instead of using the pointer.
    EXPECT_FALSE(ftp_make_path(nullptr, KWEL_STRING("/a")));
    EXPECT_FALSE(ftp_change_to_base_folder(nullptr, KWEL_STRING("/a")));
}

TEST(OnlineFtp, TransfersWithTheLeaguesSettings)
{
    struct CASE
    {
        const char* name;
        bool upload;
        // Null leaves the local folder empty, which is how the missing-file upload and the
        // downloads start.
        const char* local_file;  // made with "team bytes" when not null
        const char* remote_folder;
        std::set<std::string> existing;
        std::map<std::string, std::string> server_files;
        const char* password;
        FTP_RESULT_CODE result;
        // DELE and RNFR are collected although no row expects them: a transfer that removed or
        // renamed the server copy would fail the comparison.
        std::vector<std::string> commands;  // CWD, MKD, STOR, RETR, DELE, RNFR lines
    } cases[] = {
        {"upload into a folder made on the way",
         true, "team_7.vorn", "/exports", {"/"}, {}, "pw", 0,
         {"CWD /exports", "CWD /exports", "MKD /exports", "CWD /exports", "CWD /exports", "STOR team_7.vorn"}},
        {"upload with an empty folder sends no CWD", true, "team_7.vorn", "", {"/"}, {}, "pw", 0, {"STOR team_7.vorn"}},
        {"upload of a missing local file fails after the login", true, nullptr, "/exports", {"/", "/exports"}, {},
         "pw", FTP_UPLOAD_TRANSFER_ERROR, {"CWD /exports"}},
        {"upload with a wrong password", true, "team_7.vorn", "/exports", {"/"}, {}, "bad", FTP_UPLOAD_CONNECT_ERROR,
         {}},
        {"upload into a folder that cannot be made", true, "team_7.vorn", "/locked/in", {"/"}, {}, "pw",
         FTP_UPLOAD_WRONG_PATH, {"CWD /locked/in", "CWD /locked", "MKD /locked"}},
        {"download keeps the server copy", false, nullptr, "/exports", {"/", "/exports"},
         {{"/exports/team_7.vorn", "server bytes"}}, "pw", 0, {"CWD /exports", "RETR team_7.vorn"}},
        {"download of a file the server lacks", false, nullptr, "/exports", {"/", "/exports"}, {}, "pw",
         FTP_DOWNLOAD_TRANSFER_ERROR, {"CWD /exports"}},
        {"download from a missing folder", false, nullptr, "/locked/in", {"/"}, {}, "pw", FTP_DOWNLOAD_WRONG_PATH,
         {"CWD /locked/in", "CWD /locked", "MKD /locked"}},
        {"download with a wrong password", false, nullptr, "/exports", {"/", "/exports"}, {}, "bad",
         FTP_DOWNLOAD_CONNECT_ERROR, {}},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        ftp_test::TRACE_SCOPE scope;
        // The transfer functions open their own connection, so the TLS mode is passed through the
        // global settings rather than set_tls_mode.
        net_settings.ftp_tls_mode = 0;
        ftp_test::TEMP_FOLDER local;
        TREE tree;
        tree.folders = c.existing;
        // Applies to each row but matters only for "/locked/in": the walk stops at the refused MKD
        // and never asks for the inner folder.
        tree.refuse_mkd = {"/locked"};
        tree.files = c.server_files;
        fake_ftp::SERVER server(
            [&](fake_ftp::SESSION& s)
            {
                // The row's password text picks the script: for "bad", USER gets a 331 and
                // whatever follows a 530, so no tree command is ever reached.
                if (std::string(c.password) == "bad")
                {
                    s.send("220 hi\r\n");
                    s.serve([](const std::string& l)
                            { return std::string(l.rfind("USER", 0) == 0 ? "331 pw\r\n" : "530 no\r\n"); }, 500);
                }
                else
                    serve_tree(s, tree);
            });
        // Needs the server's port, so it comes after the server, and it is destroyed first.
        LEAGUE_GAME game(server.port);
        db->world->ftp_password = c.password;
        if (c.local_file != nullptr)
            write_all(local.file(c.local_file), "team bytes");
        const FTP_RESULT_CODE result = c.upload ? ftp_upload_team_file(local.folder, "team_7.vorn", c.remote_folder)
                                                : ftp_download_team_file(local.folder, "team_7.vorn", c.remote_folder);
        // The tree and the lines are filled in by the server's handler, so they are checked only
        // after it has finished.
        server.finish();
        EXPECT_EQ(c.result, result) << ftp_test::whole_trace();
        EXPECT_EQ(c.commands, commands_of(server.lines(), {"CWD", "MKD", "STOR", "RETR", "DELE", "RNFR"}));
        const std::vector<std::string> lines = server.lines();
        // A refused login is exempt; the other outcomes, failed transfers included, must still end
        // with a quit.
        if (c.result != FTP_UPLOAD_CONNECT_ERROR && c.result != FTP_DOWNLOAD_CONNECT_ERROR)
        {
            EXPECT_EQ("quit", lines.empty() ? "" : lines.back()) << "the session is ended";
        }
        if (c.upload && result == 0)
        {
            // An empty remote folder means the session stayed in the root, so the file is expected
            // at "/team_7.vorn" instead of "/exports/team_7.vorn".
            EXPECT_EQ("team bytes", tree.files[c.remote_folder[0] ? std::string(c.remote_folder) + "/team_7.vorn"
                                                                   : "/team_7.vorn"]);
        }
        if (!c.upload && result == 0)
        {
            EXPECT_TRUE(std::filesystem::exists(local.file("team_7.vorn")));
            EXPECT_EQ(1u, tree.files.count("/exports/team_7.vorn")) << "the server copy waits for the import";
        }
        // The blank before and the carriage return after match the password as the end of a sent
        // line, such as "PASS pw", and not as part of some longer word.
        EXPECT_FALSE(ftp_test::trace_has(std::string(" ") + c.password + "\r")) << "password in the trace";
    }
}

// Settling is a step apart from the download: it gets the file name, the folder and the handling,
// and opens a session of its own if one is needed.
TEST(OnlineFtp, ServerCopyIsSettledAsTheSettingSays)
{
    struct CASE
    {
        int32_t handling;
        FTP_RESULT_CODE result;
        bool kept;
        bool renamed;
    } cases[] = {{FTP_SERVER_COPY_KEEP, 0, true, false},
                 {FTP_SERVER_COPY_DELETE, 0, false, false},
                 {FTP_SERVER_COPY_MARK_IMPORTED, 0, false, true}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.handling);
        ftp_test::TRACE_SCOPE scope;
        net_settings.ftp_tls_mode = 0;
        TREE tree;
        tree.folders = {"/", "/exports"};
        tree.files = {{"/exports/team_7.vorn", "x"}};
        fake_ftp::SERVER server([&](fake_ftp::SESSION& s) { serve_tree(s, tree); });
        LEAGUE_GAME game(server.port);
        EXPECT_EQ(c.result, ftp_settle_server_team_file("team_7.vorn", "/exports", c.handling));
        server.finish();
        EXPECT_EQ(c.kept, tree.files.count("/exports/team_7.vorn") == 1);
        // The new name carries a varying tail, so only its prefix and its length, 15 characters
        // beyond the prefix, are checked.
        bool renamed = false;
        for (const auto& [path, bytes] : tree.files)
            if (path.rfind("/exports/team_7.vorn.imported_", 0) == 0 &&
                path.size() == std::string("/exports/team_7.vorn.imported_").size() + 15)
                renamed = true;
        EXPECT_EQ(c.renamed, renamed);
        if (c.handling == FTP_SERVER_COPY_KEEP)
        {
            EXPECT_FALSE(server.connected) << "keeping needs no login";
        }
    }
}

// The settings are checked before any connection is attempted; each row of the loop spoils just
// one of host, user and port.
TEST(OnlineFtp, NoGameOrNoServerNamedIsAConnectError)
{
    ftp_test::TRACE_SCOPE scope;
    ftp_test::TEMP_FOLDER local;
    DATABASE* saved = db;
    db = nullptr;
    EXPECT_EQ(FTP_UPLOAD_CONNECT_ERROR, ftp_upload_team_file(local.folder, "team_7.vorn", "/exports"));
    EXPECT_EQ(FTP_DOWNLOAD_CONNECT_ERROR, ftp_download_team_file(local.folder, "team_7.vorn", "/exports"));
    // Restored before the loop, because LEAGUE_GAME saves whatever db holds and puts that back.
    db = saved;
    for (const auto& [host, user, port] : {std::tuple{"", "u", 21}, std::tuple{"h", "", 21}, std::tuple{"h", "u", 0}})
    {
        LEAGUE_GAME game(21);
        db->world->ftp_host = host;
        db->world->ftp_user = user;
        db->world->ftp_port = port;
        EXPECT_EQ(FTP_UPLOAD_CONNECT_ERROR, ftp_upload_team_file(local.folder, "team_7.vorn", "/exports"));
        // The result alone would not settle this, as a failed attempt to connect gives the same
        // code; the trace shows that no attempt was made.
        EXPECT_FALSE(ftp_test::trace_has("Connecting")) << "nothing is tried";
    }
}
