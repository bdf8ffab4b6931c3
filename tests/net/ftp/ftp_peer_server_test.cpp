// The FTP client against a real server (pyftpdlib on Debian's python3): transfers of
// every awkward size, folders under a login folder, the file commands, progress, a
// server that names a wrong address for data, and explicit TLS.
#include "net/ftp/ftp_connection.h"
#include "net/online/online_ftp.h"
#include "net/tcpip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/ftp/ftp_trace_log.h"
#include "net/peers/fake_ftp_server.h"
#include "common/test_support.h"
#include "model/database/database.h"
#include "model/fixtures/database_test_paths.h"
#include "model/world/world.h"
#include "net/peers/ftp_peer_process.h"
#include "platform/kwel_string.h"

namespace
{
// A file that is missing or cannot be opened reads as an empty string, just like an empty one, so
// a caller that expects bytes sees a failed comparison and no exception.
std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take raw characters, so blanks, line ends and zero bytes in the
    // pattern survive.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces what the file held. The stream closes when the function returns, so the bytes are
// written out before the client or the server opens the file.
void write_all(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Bytes that show a shifted, dropped or doubled block.
std::string pattern_of(size_t size)
{
    std::string bytes(size, '\0');
    // The start value must not be zero, since shifts and exclusive-ors of zero stay zero. It is
    // fixed, so the same size gives the same bytes again and a test can rebuild its expectation
    // instead of keeping it.
    uint32_t x = 2463534242u;
    for (size_t i = 0; i < size; ++i)
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Keeps the low eight bits of the 32-bit state. The state takes far longer to repeat than
        // the largest file here, so two blocks of a file do not look alike by a short cycle.
        bytes[i] = static_cast<char>(x);
    }
    return bytes;
}

// Members are destroyed in reverse order: peer goes before the folders it works in, and scope,
// which detaches the trace observer and resets the network settings, goes last.
class FtpPeerServer : public ::testing::Test
{
  protected:
    ftp_test::TRACE_SCOPE scope;
    ftp_test::TEMP_FOLDER root;   // the server's
    ftp_test::TEMP_FOLDER local;  // the client's
    ftp_peer::PROCESS peer;
    std::string home;  // the login folder, not the server's root

    // Starts the peer; the test skips when its modules are missing.
    bool start(std::vector<std::string> extra = {})
    {
        // The user entry holds the name, the password, the login folder relative to the root and
        // pyftpdlib's permission letters. The folder must agree with the path put into home below,
        // because the tests look there for what the server stored.
        std::vector<std::string> arguments = {"--root", root.path, "--user", "league:pw:home/league:elradfmwMT"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        home = root.path + "/home/league";
        if (!peer.start(arguments))
        {
            // Both failures return false, but a missing module leaves a skip reason and records no
            // test failure. START_PEER reads that reason to tell the two apart.
            if (!peer.skip_reason.empty())
                return false;
            ADD_FAILURE() << "the FTP peer did not start: " << peer.error;
            return false;
        }
        return true;
    }
    // Goes straight to the peer's port. The TLS mode has to be set before this call, because the
    // connection is secured or refused during the login.
    bool log_in(FTP_CONNECTION& c, const char* password = "pw")
    {
        return c.connect("127.0.0.1", "league", password, peer.port);
    }
};

// A macro and not a function, because GTEST_SKIP and return leave just the function they stand in,
// and here that must be the test body. The variable arguments also rejoin a braced list such as
// {"--tls", pem}, which the preprocessor splits at its comma.
#define START_PEER(...)                                                                              \
    do                                                                                               \
    {                                                                                                \
        if (!start(__VA_ARGS__))                                                                     \
        {                                                                                            \
            if (!peer.skip_reason.empty())                                                           \
                GTEST_SKIP() << peer.skip_reason;                                                    \
            return;                                                                                  \
        }                                                                                            \
    } while (0)
} // namespace

TEST_F(FtpPeerServer, PutAndGetKeepEveryByte)
{
    START_PEER();
    FTP_CONNECTION c;
    c.set_tls_mode(0);
    ASSERT_TRUE(log_in(c)) << ftp_test::whole_trace();
    // Nothing, a single byte, one byte below 1 KB, exactly 1 KB, and 3 << 20 = 3145728 bytes,
    // which takes many blocks.
    for (const size_t size : {size_t(0), size_t(1), size_t(1023), size_t(1024), size_t(3) << 20})
    {
        SCOPED_TRACE(size);
        const std::string name = "file_" + std::to_string(size) + ".vorn";
        const std::string bytes = pattern_of(size);
        write_all(local.file(name), bytes);
        // A new list for each size. The user data pointer is set again below, before the next put,
        // since the list of the former round no longer exists.
        std::vector<int16_t> percentages;
        c.put_progress = [](void* user, int16_t p) { static_cast<std::vector<int16_t>*>(user)->push_back(p); };
        c.put_progress_user_data = &percentages;
        ASSERT_TRUE(c.put_file(local.folder, name.c_str())) << ftp_test::whole_trace();
        // Compared inside EXPECT_TRUE so that a mismatch prints the size received and not
        // megabytes of pattern.
        EXPECT_TRUE(bytes == read_all(home + "/" + name)) << "put: " << read_all(home + "/" + name).size();
        // Must stop the test here, as back() on an empty list is undefined.
        ASSERT_FALSE(percentages.empty());
        EXPECT_EQ(100, percentages.back());  // an empty file too
        // Without this the file just uploaded would still lie in the local folder and could pass
        // for the download.
        std::filesystem::remove(local.file(name));
        ASSERT_TRUE(c.get_file(local.folder, name.c_str())) << ftp_test::whole_trace();
        EXPECT_TRUE(bytes == read_all(local.file(name))) << "get: " << read_all(local.file(name)).size();
    }
}

TEST_F(FtpPeerServer, ProgressComesAtMostEveryIntervalAndRisesTo100)
{
    START_PEER();
    FTP_CONNECTION c;
    c.set_tls_mode(0);
    ASSERT_TRUE(log_in(c));
    EXPECT_EQ(300, c.progress_interval_ms);
    // A short interval shows the spacing within a quick loopback transfer.
    c.progress_interval_ms = 5;
    write_all(local.file("big.vorn"), pattern_of(size_t(3) << 20));
    struct CALL
    {
        int16_t percent;
        std::chrono::steady_clock::time_point when;
    };
    std::vector<CALL> calls;
    c.put_progress = [](void* user, int16_t p)
    { static_cast<std::vector<CALL>*>(user)->push_back({p, std::chrono::steady_clock::now()}); };
    c.put_progress_user_data = &calls;
    ASSERT_TRUE(c.put_file(local.folder, "big.vorn"));
    // Two calls are the least that give a gap to measure.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(100, calls.back().percent);
    for (size_t i = 1; i < calls.size(); ++i)
    {
        EXPECT_GE(calls[i].percent, calls[i - 1].percent);
        // With calls at 0, 40, 80 and 100 percent, the gaps before 40 and 80 are measured and the
        // one before the last call is not.
        if (i + 1 < calls.size())  // the closing 100 may follow at once
        {
            // The limit is 4.5 ms for an interval of 5 ms, which leaves half a millisecond for the
            // difference between the client's clock reading and the one taken in the callback.
            EXPECT_GE(std::chrono::duration_cast<std::chrono::microseconds>(calls[i].when - calls[i - 1].when).count(),
                      4500);  // the clock is read just before each call
        }
    }
}

TEST_F(FtpPeerServer, FoldersAndFileCommands)
{
    START_PEER();
    FTP_CONNECTION c;
    c.set_tls_mode(0);
    ASSERT_TRUE(log_in(c));
    // Under a login folder that is not the server's root.
    ASSERT_TRUE(ftp_make_path(&c, KWEL_STRING("/a/b")));
    EXPECT_TRUE(std::filesystem::is_directory(home + "/a/b"));
    write_all(local.file("t.vorn"), "12345");
    // No folder is named here: ftp_make_path has left the connection inside /a/b, and the commands
    // that follow rely on that too.
    ASSERT_TRUE(c.put_file(local.folder, "t.vorn"));
    EXPECT_EQ("12345", read_all(home + "/a/b/t.vorn"));
    int32_t size = 0;
    EXPECT_TRUE(c.get_file_size("t.vorn", &size));
    EXPECT_EQ(5, size);
    char stamp[64] = "";
    EXPECT_TRUE(c.get_modification_time("t.vorn", stamp, sizeof stamp));
    // An FTP modification time has four digits for the year and two each for month, day, hour,
    // minute and second, 14 in all.
    EXPECT_EQ(14u, std::string(stamp).size()) << stamp;
    EXPECT_TRUE(c.rename_file("t.vorn", "u.vorn"));
    EXPECT_TRUE(std::filesystem::exists(home + "/a/b/u.vorn"));
    // The source name went away with the rename above, so the server's refusal has to come back as
    // false.
    EXPECT_FALSE(c.rename_file("t.vorn", "v.vorn"));
    EXPECT_TRUE(c.delete_file("u.vorn"));
    EXPECT_FALSE(std::filesystem::exists(home + "/a/b/u.vorn"));
    // The second delete of the same name finds nothing and must report that.
    EXPECT_FALSE(c.delete_file("u.vorn"));
    // This folder exists because ftp_make_path created it as the parent of /a/b.
    EXPECT_TRUE(ftp_change_to_base_folder(&c, KWEL_STRING("/a")));
    EXPECT_FALSE(c.change_directory("/nowhere"));
}

TEST_F(FtpPeerServer, PassiveAddressOfTheServerIsNotTrusted)
{
    // The server names 127.0.0.2 for data while it listens on 127.0.0.1 only.
    START_PEER({"--masquerade", "127.0.0.2"});
    FTP_CONNECTION c;
    c.set_tls_mode(0);
    ASSERT_TRUE(log_in(c));
    write_all(local.file("m.vorn"), pattern_of(5000));
    EXPECT_TRUE(c.put_file(local.folder, "m.vorn")) << ftp_test::whole_trace();
    std::filesystem::remove(local.file("m.vorn"));
    EXPECT_TRUE(c.get_file(local.folder, "m.vorn"));
    EXPECT_TRUE(pattern_of(5000) == read_all(local.file("m.vorn")));
    // Proves that the server did name the other address. Without this check the transfers would
    // also pass if the option had no effect.
    EXPECT_TRUE(ftp_test::trace_has("Server named 127.0.0.2 for data"));
}

TEST_F(FtpPeerServer, WrongPasswordFailsTheLogin)
{
    START_PEER();
    FTP_CONNECTION c;
    c.set_tls_mode(0);
    EXPECT_FALSE(log_in(c, "not-it"));
    // whole_trace joins the lines without a separator, so the line end in the text comes from the
    // trace line itself and pins the match to the end of the message.
    EXPECT_TRUE(ftp_test::trace_has("Error: Login failed\n"));
    // The trace must not show the password, not even after a failed login.
    EXPECT_FALSE(ftp_test::trace_has("not-it"));
}

namespace
{
// A relay between the client and the server's control port that keeps every byte the
// client sent, to show what travels in the clear.
class CONTROL_RELAY
{
  public:
    explicit CONTROL_RELAY(uint16_t server_port) : server_port(server_port)
    {
        // The listener is opened before the thread starts, so port can be used as soon as the
        // constructor returns. Starting the thread in the body also means that the members
        // declared further down already exist when run() uses them.
        listener = fake_ftp::listen_on_loopback(0, &port);
        thread = std::thread([this] { run(); });
    }
    ~CONTROL_RELAY()
    {
        // The order matters: the flag ends the loops in run(), join waits for that, and the
        // listener is closed last because run() may still be waiting on it.
        stopping = true;
        thread.join();
        ::close(listener);
    }
    std::string client_bytes()
    {
        // Returns a copy made under the lock, since the relay thread may be appending at the same
        // moment.
        std::lock_guard<std::mutex> guard(lock);
        return recorded;
    }
    uint16_t port = 0;

  private:
    void run()
    {
        int client = -1;
        // The number of tries is bounded, so a client that never connects does not keep the thread
        // for ever, and the flag is looked at between tries so that the destructor does not wait
        // for them all.
        for (int i = 0; i < 500 && client == -1 && !stopping; ++i)
            client = fake_ftp::accept_within(listener, 20);
        if (client == -1)
            return;
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(server_port);
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::connect(server, reinterpret_cast<sockaddr*>(&where), sizeof where);
        while (!stopping)
        {
            // One thread serves both directions. The wait ends after 20 ms at the latest, so the
            // loop soon notices the stopping flag on a quiet connection.
            pollfd p[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(p, 2, 20) <= 0)
                continue;
            char buffer[8192];
            // Tests for any event and not just POLLIN, because a hang-up or an error is reported
            // here too. recv then returns zero or less and the relay ends.
            if (p[0].revents)
            {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                {
                    // Recorded before it is sent on, so a command is in the record by the time the
                    // server can answer it. The inner block releases the lock before the send.
                    std::lock_guard<std::mutex> guard(lock);
                    recorded.append(buffer, static_cast<size_t>(n));
                }
                ::send(server, buffer, static_cast<size_t>(n), MSG_NOSIGNAL);
            }
            // The server's answers pass through unrecorded, so a search in client_bytes() cannot
            // match text that came from the server.
            if (p[1].revents)
            {
                const ssize_t n = ::recv(server, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                ::send(client, buffer, static_cast<size_t>(n), MSG_NOSIGNAL);
            }
        }
        ::close(client);
        ::close(server);
    }
    uint16_t server_port;
    int listener = -1;
    // Atomic because the destructor sets it on the test's thread while run() reads it on its own.
    std::atomic<bool> stopping{false};
    std::thread thread;
    // Guards recorded, which both threads use.
    std::mutex lock;
    std::string recorded;
};
} // namespace

TEST_F(FtpPeerServer, ExplicitTlsByMode)
{
    // The path leads out of the root folder and back to a sibling, such as
    // /tmp/kwel_ftp_XXXXXX_peer.pem. The private key thus lies outside the folder the server
    // offers, and the random part keeps the name unique.
    const std::string pem = root.path + "/../" + std::filesystem::path(root.path).filename().string() + "_peer.pem";
    if (!ftp_peer::make_certificate(pem))
        GTEST_SKIP() << "openssl could not make a certificate";
    // The files lie outside root, so its removal does not take them along. A destructor also
    // covers the early returns of START_PEER and the ASSERT macros; removing a file that does not
    // exist does no harm.
    struct PEM_CLEANUP
    {
        std::string pem;
        ~PEM_CLEANUP()
        {
            std::filesystem::remove(pem);
            std::filesystem::remove(pem + ".key");
            std::filesystem::remove(pem + ".crt");
        }
    } cleanup{pem};
    START_PEER({"--tls", pem});
    const std::string trusted = pem + ".crt";

    {
        SCOPED_TRACE("mode 1 against a TLS server uses TLS; no PASS in the clear");
        // Trace lines pile up over the whole test, so each block clears them first; otherwise it
        // could match a line from the block before.
        ftp_test::trace_lines().clear();
        // Declared before the client and therefore destroyed after it, also when the ASSERT below
        // leaves the test early.
        CONTROL_RELAY relay(peer.port);
        FTP_CONNECTION c;
        c.set_tls_mode(1);
        c.set_extra_ca_file(trusted.c_str());
        // Connects to the relay's port and not the peer's. Just the control connection runs
        // through the relay.
        ASSERT_TRUE(c.connect("127.0.0.1", "league", "pw", relay.port)) << ftp_test::whole_trace();
        EXPECT_TRUE(c.is_secure());
        const std::string bytes = pattern_of(size_t(3) << 20);
        write_all(local.file("s.vorn"), bytes);
        EXPECT_TRUE(c.put_file(local.folder, "s.vorn")) << ftp_test::whole_trace();
        EXPECT_TRUE(bytes == read_all(home + "/s.vorn")) << "put: " << read_all(home + "/s.vorn").size() << " bytes";
        std::filesystem::remove(local.file("s.vorn"));
        EXPECT_TRUE(c.get_file(local.folder, "s.vorn")) << ftp_test::whole_trace();
        EXPECT_TRUE(bytes == read_all(local.file("s.vorn"))) << "get: " << read_all(local.file("s.vorn")).size();
        // The data connections resume the control connection's session, as servers
        // that insist on it require.
        EXPECT_TRUE(ftp_test::trace_has("Data connection secured (session reused)")) << ftp_test::whole_trace();
        c.close();
        const std::string sent = relay.client_bytes();
        // The request for TLS has to go out in the clear. Finding it shows that the relay saw the
        // traffic, without which the two checks for absence would pass on an empty record.
        EXPECT_NE(std::string::npos, sent.find("AUTH TLS\r\n"));
        EXPECT_EQ(std::string::npos, sent.find("PASS"));
        EXPECT_EQ(std::string::npos, sent.find("USER"));
    }
    {
        SCOPED_TRACE("a certificate not trusted fails the login");
        ftp_test::trace_lines().clear();
        FTP_CONNECTION c;
        // The extra CA file is left out here, so nothing vouches for the test certificate.
        c.set_tls_mode(1);
        EXPECT_FALSE(log_in(c));
        EXPECT_TRUE(ftp_test::trace_has("Error: TLS handshake failed (Certificate not trusted"))
            << ftp_test::whole_trace();
        // The handshake has to fail before the user name is sent.
        EXPECT_FALSE(ftp_test::trace_has("> USER"));
    }
    {
        SCOPED_TRACE("a certificate for another name fails the login");
        ftp_test::trace_lines().clear();
        FTP_CONNECTION c;
        c.set_tls_mode(1);
        c.set_extra_ca_file(trusted.c_str());
        EXPECT_FALSE(c.connect("localhost", "league", "pw", peer.port));
        EXPECT_FALSE(ftp_test::trace_has("> USER")) << ftp_test::whole_trace();
    }
}

TEST_F(FtpPeerServer, PlainServerByTlsMode)
{
    START_PEER();
    {
        SCOPED_TRACE("mode 1 falls back to plain FTP");
        FTP_CONNECTION c;
        c.set_tls_mode(1);
        EXPECT_TRUE(log_in(c)) << ftp_test::whole_trace();
        EXPECT_FALSE(c.is_secure());
    }
    {
        SCOPED_TRACE("mode 2 refuses the server");
        ftp_test::trace_lines().clear();
        FTP_CONNECTION c;
        c.set_tls_mode(2);
        EXPECT_FALSE(log_in(c));
        EXPECT_TRUE(ftp_test::trace_has("Error: Server offers no TLS\n"));
        EXPECT_FALSE(ftp_test::trace_has("> USER"));
    }
    {
        SCOPED_TRACE("mode 2 makes a league download a connect error");
        // ftp_download_team_file takes the host and the login from the global db and the TLS mode
        // from net_settings, so the test swaps in a database of its own.
        database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
        DATABASE* saved = db;
        db = new DATABASE("tls.lg");
        db->world = new WORLD();
        db->world->ftp_host = "127.0.0.1";
        db->world->ftp_user = "league";
        db->world->ftp_password = "pw";
        db->world->ftp_port = peer.port;
        write_all(home + "/team_3.vorn", "abc");
        net_settings.ftp_tls_mode = 2;
        EXPECT_EQ(FTP_DOWNLOAD_CONNECT_ERROR, ftp_download_team_file(local.folder, "team_3.vorn", ""));
        // The same call now succeeds with nothing but the mode changed, which shows that the mode
        // caused the connect error.
        net_settings.ftp_tls_mode = 1;
        EXPECT_EQ(FTP_RESULT_SUCCESS, ftp_download_team_file(local.folder, "team_3.vorn", ""));
        EXPECT_EQ("abc", read_all(local.file("team_3.vorn")));
        delete db;
        // Put back at once, so that later tests in this process do not meet the deleted database.
        db = saved;
        database_test_paths::remove_database_test_paths();
        std::filesystem::remove_all(paths.base);
        std::filesystem::remove_all(paths.custom);
    }
}
