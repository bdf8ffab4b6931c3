// The HTTP client against a real web server (tests/net/peers/http_peer.py): scripted
// answers that stall, close early, redirect, come chunked or with heads in pieces,
// static files into memory and into files, cancel, reconnects and https.
#include "net/http/http_connection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "net/ftp/ftp_trace_log.h"
#include "net/net_settings.h"
#include "net/peers/http_peer_process.h"

namespace
{
// Used for downloads and for the peer's request log. A failed open gives an empty string, so tests
// that care whether a file exists ask the file system instead.
std::string read_all(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Overwrites an existing file and has closed it on return, so the peer can serve the new content
// straight away.
void write_all(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Bytes that show a shifted, dropped or doubled block.
std::string pattern_of(size_t size)
{
    std::string bytes(size, '\0');
    // Any start value but zero would do, as the steps below never leave zero. Being constant, it
    // makes a shorter pattern the beginning of a longer one.
    uint32_t x = 2463534242u;
    for (size_t i = 0; i < size; ++i)
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // The cast drops the upper 24 bits, so the body holds every kind of byte, zeros and line
        // ends included, and a client that treated it as text would be caught.
        bytes[i] = static_cast<char>(x);
    }
    return bytes;
}

// The order of the members counts: log is built from root.path, so root has to be declared before
// it.
class HttpConnection : public ::testing::Test
{
  protected:
    ftp_test::TRACE_SCOPE scope;  // resets the network settings
    ftp_test::TEMP_FOLDER root;   // the server's files
    ftp_test::TEMP_FOLDER local;  // the client's
    http_peer::PROCESS peer;
    // Resolves to a sibling of the root folder, such as /tmp/kwel_ftp_XXXXXX_requests.log, so the
    // log is not among the files being served.
    std::string log = root.path + "/../" + std::filesystem::path(root.path).filename().string() + "_requests.log";

    // The body of a destructor runs before the members are destroyed. The root folder therefore
    // still exists, which the path needs because it passes through that folder.
    ~HttpConnection() override { std::filesystem::remove(log); }

    // Unlike the FTP fixture this one has no skip: a peer that does not start is a test failure.
    bool start(std::vector<std::string> extra = {})
    {
        std::vector<std::string> arguments = {"--root", root.path, "--log", log};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        if (!peer.start(arguments))
        {
            ADD_FAILURE() << "the web peer did not start: " << peer.error;
            return false;
        }
        return true;
    }
    // Has no slash at the end, so callers append a path that begins with one. The port is known
    // once start() has succeeded.
    std::string base() const { return "http://127.0.0.1:" + std::to_string(peer.port); }
};

// Returns from the test body itself, which a function could not do. start() has already recorded
// the failure.
#define START_PEER(...)      \
    do                       \
    {                        \
        if (!start(__VA_ARGS__)) \
            return;          \
    } while (0)

struct LOAD_CASE
{
    const char* what;
    std::string path;        // on the peer, or a whole URL
    bool into_file;
    bool result;
    // An empty string and an unset value differ: the first demands a page of length zero, the
    // second skips the comparison, as for failed loads into a file, where no file remains to read.
    std::optional<std::string> body;  // unset: not compared
    // Checked apart from result, because a load can run into the time limit and still succeed, as
    // with a body of unknown length followed by silence.
    bool timed_out;
};
} // namespace

TEST_F(HttpConnection, ScriptedAnswersGiveResultBodyAndTimeOut)
{
    START_PEER();
    // Serves the same root folder on a port of its own and is given no log file.
    http_peer::PROCESS other;  // another host and port for redirects
    ASSERT_TRUE(other.start({"--root", root.path})) << other.error;
    write_all(root.file("a.txt"), "the file a");
    // 300017 bytes do not divide evenly: pieces of 4000 give 75 full ones and a rest of 17, and
    // pieces of 65536 give four and a rest of 37873. A short last piece is thus part of both
    // chunked cases.
    const std::string big = pattern_of(300000 + 17);
    write_all(root.file("big.bin"), big);
    // The compiler joins the literals into 48 bytes (5 + 26 + 1 + 16), the content without any of
    // the chunk framing.
    const std::string decoded = "Hello" "abcdefghijklmnopqrstuvwxyz" "\n" "0123456789ABCDEF";
    const std::string other_a = "http://localhost:" + std::to_string(other.port) + "/files/a.txt";

    // The table fixes these rules. A body without a length ends at the close or at the time limit,
    // and both count as success; a body shorter than its stated length fails, as does a chunked
    // one cut off. A 301 is followed at most twice, a 302 not at all. A head of 8192 bytes is
    // accepted and one of 9216 is not. Failed loads into memory leave an empty page.
    const std::vector<LOAD_CASE> cases = {
        {"200 with Content-Length 0", "/s/empty", false, true, "", false},
        {"no length, the server closes", "/s/until-close", false, true, "body until the close", false},
        {"no length, the server stays open", "/s/stays-open", false, true, "body before the silence", true},
        {"no length, stays open, into a file", "/s/stays-open", true, true, "body before the silence", true},
        {"length longer than what came before a close", "/s/short-close", false, false, "", false},
        {"the same into a file", "/s/short-close", true, false, std::nullopt, false},
        {"length longer than what came before a stall", "/s/short-stall", false, false, "", true},
        {"the same into a file", "/s/short-stall", true, false, std::nullopt, true},
        {"201", "/s/created", false, true, "created", false},
        {"301 to another host and port", "/s/redirect?to=" + other_a, false, true, "the file a", false},
        {"a relative Location", "/s/redirect?to=../files/a.txt", false, true, "the file a", false},
        {"two 301s are followed", "/s/hops?n=2", false, true, "arrived", false},
        {"three 301s fail", "/s/hops?n=3", false, false, "", false},
        {"301 without Location", "/s/redirect", false, false, "", false},
        {"302", "/s/status?code=302", false, false, "", false},
        {"404", "/s/status?code=404", false, false, "", false},
        {"404 into a file", "/s/status?code=404", true, false, std::nullopt, false},
        {"chunked into memory", "/s/chunked", false, true, decoded, false},
        {"chunked into a file", "/s/chunked?step=3", true, true, decoded, false},
        {"chunked cut by the close", "/s/chunked-cut", false, false, "", false},
        {"chunked file into a file", "/files/big.bin?chunked=1&piece=4000", true, true, big, false},
        {"chunked file into memory", "/files/big.bin?chunked=1&piece=65536", false, true, big, false},
        {"a file into memory", "/files/big.bin", false, true, big, false},
        {"a file into a file", "/files/big.bin", true, true, big, false},
        {"a head of 8 KB in pieces", "/s/big-head?size=8192", false, true, "body", false},
        {"a head of 9 KB", "/s/big-head?size=9216", false, false, "", false},
    };
    for (const LOAD_CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new object for each case, so that neither an open connection nor the timed-out state
        // carries over.
        HTTP_CONNECTION http;
        // The cases that stall last until this limit, so it largely decides how long the table
        // takes.
        http.set_timeout(1000);
        ASSERT_TRUE(http.open_url(("127.0.0.1:" + std::to_string(peer.port)).c_str()));
        // The cases listed all start with a slash and get the peer's address in front; a whole URL
        // would be passed on as it is.
        const std::string url = c.path[0] == '/' ? base() + c.path : c.path;
        const char* name = c.into_file ? "out.bin" : nullptr;
        EXPECT_EQ(c.result, http.load_file(url.c_str(), true, c.into_file ? &local.folder : nullptr, name));
        EXPECT_EQ(c.timed_out, http.has_timed_out());
        if (c.into_file)
        {
            // A load into a file leaves the page in memory empty, whether it succeeds or fails.
            EXPECT_EQ(0, http.get_page_length());
            EXPECT_EQ(c.result, std::filesystem::exists(local.file("out.bin"))) << "a failed load leaves no file";
            if (c.result && c.body)
            {
                EXPECT_TRUE(*c.body == read_all(local.file("out.bin")))
                    << read_all(local.file("out.bin")).size() << " bytes";
            }
            // Clears the way for the next file case, whose check for existence must not find this
            // result. After a failed load there is nothing to remove, which is no error.
            std::filesystem::remove(local.file("out.bin"));
        }
        else if (c.body)
        {
            // Stops on a wrong length before the content is compared.
            ASSERT_EQ(c.body->size(), static_cast<size_t>(http.get_page_length()));
            EXPECT_TRUE(*c.body == std::string(http.get_page(), static_cast<size_t>(http.get_page_length())));
            // The page carries a terminator just past its length, even when empty, which is what
            // lets other tests compare get_page() as a C string.
            EXPECT_EQ('\0', http.get_page()[http.get_page_length()]);
        }
    }
}

TEST_F(HttpConnection, RequestsCarryTheHostAndPathAndRefuseInjectedLines)
{
    START_PEER();
    write_all(root.file("a.txt"), "the file a");
    HTTP_CONNECTION http;
    ASSERT_TRUE(http.load_file((base() + "/files/a.txt").c_str(), true, nullptr, nullptr));
    EXPECT_STREQ("the file a", http.get_page());
    // A line end or a blank in the URL would forge headers or a second request.
    EXPECT_FALSE(http.load_file((base() + "/files/a.txt\r\nX-Injected: 1").c_str(), true, nullptr, nullptr));
    EXPECT_FALSE(http.load_file((base() + "/files/a.txt HTTP/1.0\r\n\r\nGET /x").c_str(), true, nullptr, nullptr));
    // Here the line end sits in the host part, which would reach the Host header and not the
    // request line.
    EXPECT_FALSE(http.load_file(("http://127.0.0.1\r\n:" + std::to_string(peer.port) + "/x").c_str(), true, nullptr,
                                nullptr));
    // A path of 1101 characters with its slash is refused for its length.
    EXPECT_FALSE(http.load_file((base() + "/" + std::string(1100, 'x')).c_str(), true, nullptr, nullptr));
    // The peer is stopped before its log is read, so it can no longer be writing to it.
    peer.stop();
    const std::string requests = read_all(log);
    // The log has one line per request. A count of 1 shows that the refused URLs failed before
    // anything was sent, and not because the server turned them down.
    EXPECT_EQ(1, std::count(requests.begin(), requests.end(), '\n')) << requests;
    EXPECT_NE(std::string::npos, requests.find("\"path\": \"/files/a.txt\"")) << requests;
    EXPECT_NE(std::string::npos, requests.find("\"Host\": \"127.0.0.1:" + std::to_string(peer.port) + "\""))
        << requests;
    EXPECT_NE(std::string::npos, requests.find("\"User-Agent\": \"VORN9 (compatible;")) << requests;
    EXPECT_EQ(std::string::npos, requests.find("Injected"));
}

TEST_F(HttpConnection, ServerThatClosedAfterTheLastLoadIsReconnected)
{
    START_PEER();
    HTTP_CONNECTION http;
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        ASSERT_TRUE(http.load_file((base() + "/s/keep-then-close").c_str(), true, nullptr, nullptr));
        EXPECT_STREQ("first", http.get_page());
        // The answer promised to keep the connection: the object keeps it.
        EXPECT_TRUE(http.is_connected());
        // Waits 50 ms for the server's close to arrive, so the next load really meets a connection
        // that has ended while the object still held it as open.
        usleep(50000);
    }
    peer.stop();
    const std::string requests = read_all(log);
    // Three loads make three logged requests: reconnecting neither loses one nor has the server
    // answer one twice.
    EXPECT_EQ(3, std::count(requests.begin(), requests.end(), '\n')) << requests;
}

namespace
{
struct PROGRESS_LOG
{
    // Pairs of bytes received and bytes expected, in the order reported.
    std::vector<std::pair<int64_t, int64_t>> calls;
    // Negative means never cancel. Zero cancels at the first report of more than zero bytes.
    int64_t cancel_after = -1;
};

// A plain function, so its state comes in through user_data. cancel_transfer() is static and needs
// no connection object, which this callback is not given.
void record_progress(void* user_data, int64_t received, int64_t expected)
{
    auto* log = static_cast<PROGRESS_LOG*>(user_data);
    log->calls.emplace_back(received, expected);
    if (log->cancel_after >= 0 && received > log->cancel_after)
        HTTP_CONNECTION::cancel_transfer();
}
} // namespace

TEST_F(HttpConnection, CancelFromTheProgressCallbackRemovesThePartialFile)
{
    START_PEER();
    // An older file under the target name shows that a cancelled load leaves neither the partial
    // download nor the former content.
    write_all(local.file("out.bin"), "an older download");
    HTTP_CONNECTION http;
    PROGRESS_LOG progress;
    // A report of 0 bytes lets the load go on, and the first one with data stops it.
    progress.cancel_after = 0;
    http.progress_callback = record_progress;
    http.progress_user_data = &progress;
    http.progress_interval_ms = 50;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(http.load_file((base() + "/s/slow?bytes=300000&ms=10").c_str(), true, &local.folder, "out.bin"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "the load ran on";
    EXPECT_FALSE(std::filesystem::exists(local.file("out.bin")));
    ASSERT_FALSE(progress.calls.empty());
    // The full size is known from the start of the body, so even a load that is cut off reports
    // the right total.
    EXPECT_EQ(300000, progress.calls.back().second);
    EXPECT_LT(progress.calls.back().first, 300000);

    SCOPED_TRACE("the next load starts afresh and reports to the end");
    // Assigns into the same object, so the pointer held by the connection stays valid, and sets
    // cancel_after back to -1.
    progress = PROGRESS_LOG();
    // Uses the same connection object on purpose: the earlier cancel request must not reach into
    // this load.
    EXPECT_TRUE(http.load_file((base() + "/s/slow?bytes=20000&ms=5").c_str(), true, &local.folder, "out.bin"));
    EXPECT_EQ(20000, std::filesystem::file_size(local.file("out.bin")));
    // Equal neighbours are allowed, but the count may not fall. With fewer than two reports there
    // is nothing to compare.
    for (size_t i = 1; i < progress.calls.size(); ++i)
        EXPECT_LE(progress.calls[i - 1].first, progress.calls[i].first);
}

TEST_F(HttpConnection, BadTargetsAndBadUrlsFailWithoutTouchingOtherFiles)
{
    START_PEER();
    write_all(root.file("a.txt"), "the file a");
    write_all(local.file("keep.txt"), "keep");
    HTTP_CONNECTION http;
    // The target must be a plain file name inside the folder, so a step to the parent, an empty
    // name, the two dot names and a name with a subfolder are refused.
    for (const char* name : {"../keep.txt", "", ".", "..", "sub/x"})
    {
        SCOPED_TRACE(name);
        EXPECT_FALSE(http.load_file((base() + "/files/a.txt").c_str(), true, &local.folder, name));
    }
    EXPECT_EQ("keep", read_all(local.file("keep.txt")));
    // In turn: another scheme, no scheme, no host, a port without a host, port 0, a port one above
    // the 16-bit maximum of 65535, and a user name before the host.
    for (const char* url : {"ftp://127.0.0.1/x", "x.html", "http://", "http://:80/x", "http://host:0/x",
                            "http://host:65536/x", "http://user@host/x"})
    {
        SCOPED_TRACE(url);
        EXPECT_FALSE(http.load_file(url, true, nullptr, nullptr));
    }
    EXPECT_FALSE(http.load_file(nullptr, true, nullptr, nullptr));
    SCOPED_TRACE("a refused port is a connect error");
    peer.stop();
    // A fresh object, so no connection from the loads above is involved. The port was the peer's a
    // moment ago and nothing listens there now.
    HTTP_CONNECTION closed;
    EXPECT_FALSE(closed.open_url(("127.0.0.1:" + std::to_string(peer.port)).c_str()));
    EXPECT_FALSE(closed.load_file((base() + "/files/a.txt").c_str(), true, &local.folder, "a.txt"));
    // A load that never got a connection must not leave an empty target file behind.
    EXPECT_FALSE(std::filesystem::exists(local.file("a.txt")));
}

TEST_F(HttpConnection, HttpsWithATrustedAndAnUntrustedCertificate)
{
    const std::string pem = root.path + "/../" + std::filesystem::path(root.path).filename().string() + "_peer.pem";
    if (!ftp_peer::make_certificate(pem))
        GTEST_SKIP() << "openssl could not make a certificate";
    // Removes the certificate files on any way out of the test, since they lie beside the root
    // folder and not in it.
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
    const std::string bytes = pattern_of(200000);
    write_all(root.file("big.bin"), bytes);
    const std::string url = "https://127.0.0.1:" + std::to_string(peer.port);
    {
        SCOPED_TRACE("not trusted: nothing is fetched");
        HTTP_CONNECTION http;
        EXPECT_FALSE(http.load_file((url + "/files/big.bin").c_str(), true, nullptr, nullptr));
        // The page stays empty, so no content from an unverified server reaches the caller.
        EXPECT_EQ(0, http.get_page_length());
    }
    // Set after the first block, which needs the certificate to be unknown, and in force for both
    // blocks that follow. The fixture's scope resets the settings at the end.
    net_settings.tls_extra_ca_file = (pem + ".crt").c_str();
    {
        SCOPED_TRACE("trusted");
        HTTP_CONNECTION http;
        ASSERT_TRUE(http.load_file((url + "/files/big.bin").c_str(), true, nullptr, nullptr));
        EXPECT_TRUE(http.is_secure());
        EXPECT_TRUE(bytes == std::string(http.get_page(), static_cast<size_t>(http.get_page_length())));
        // Repeats the transfer over TLS in chunks and into a file, so the decoding is also tested
        // on top of encrypted reads.
        ASSERT_TRUE(http.load_file((url + "/files/big.bin?chunked=1&piece=3000").c_str(), true, &local.folder,
                                   "big.bin"));
        EXPECT_TRUE(bytes == read_all(local.file("big.bin")));
        SCOPED_TRACE("a secure page is not redirected to plain http");
        // Redirects to another host are followed elsewhere in these tests, but one that leads from
        // https to http has to fail.
        EXPECT_FALSE(http.load_file((url + "/s/redirect?to=http://127.0.0.1:1/files/big.bin").c_str(), true,
                                    nullptr, nullptr));
    }
    {
        SCOPED_TRACE("a certificate for another name is refused");
        HTTP_CONNECTION http;
        EXPECT_FALSE(http.load_file(("https://localhost:" + std::to_string(peer.port) + "/files/big.bin").c_str(),
                                    true, nullptr, nullptr));
    }
}

TEST_F(HttpConnection, HeadersAreReadWithoutRegardToCase)
{
    START_PEER();
    write_all(root.file("a.txt"), "the file a");
    HTTP_CONNECTION http;
    ASSERT_TRUE(http.load_file((base() + "/files/a.txt").c_str(), true, nullptr, nullptr));
    // The text served has ten characters. The name is asked for in lower case here and in upper
    // case on the next line.
    EXPECT_STREQ("10", http.get_header("content-length"));
    EXPECT_STREQ("application/octet-stream", http.get_header("CONTENT-TYPE"));
    // A header that did not come gives an empty string and not a null pointer, so callers can
    // compare it directly.
    EXPECT_STREQ("", http.get_header("X-Missing"));
    EXPECT_STREQ("HTTP/1.1 200 OK", http.get_status_line());
    ASSERT_TRUE(http.load_file((base() + "/s/chunked").c_str(), true, nullptr, nullptr));
    // Describes the latest answer: the same object has just loaded a chunked page after one with a
    // Content-Length.
    EXPECT_TRUE(http.is_chunked());
}
