// The HTTP client, the web server and the add-on lists on loopback. The client fetches
// from the test peer (tests/net/peers/http_peer.py, Debian's python3), which the
// benchmark starts on a temporary folder: 20 MB into a file and into memory, and a 5 MB
// chunked body. The server is the remote view's: a poll with nothing waiting (it runs
// every main-loop step), index.html answered to a client on loopback, and screen.jpg of
// a 1280 x 1024 screen encoded and sent. The add-ons list holds 1,000 files, as a busy
// add-on server's does. The peer's own speed is part of the client's figures, as a
// server's is for users.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "net/addons/addons_lists.h"
#include "net/http/http_connection.h"
#include "net/web/web_server.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/include/colour.h"
#include "tests/net/peers/http_peer_process.h"

namespace
{
// The client benchmarks' fixture: it writes the files to be fetched, then starts the peer on their
// folder. A failed start leaves ok false, and each client benchmark then skips itself instead of
// timing errors.
struct BENCH_PEER
{
    std::string root, local_path;
    FOLDER local;
    http_peer::PROCESS peer;
    bool ok = false;

    BENCH_PEER()
    {
        // mkdtemp writes the chosen name over the XXXXXX, so both patterns are writable arrays and
        // not pointers to literals.
        char root_pattern[] = "/tmp/kwel_net_bench_root_XXXXXX";
        char local_pattern[] = "/tmp/kwel_net_bench_local_XXXXXX";
        root = mkdtemp(root_pattern);
        local_path = mkdtemp(local_pattern);
        local.set_from_absolute_path(local_path.c_str());
        // Each byte follows from its position. The product repeats every 256 bytes, and the
        // shifted term changes it from one 512-byte block to the next: byte 0 is 0, while byte 512
        // is 67,072 + 1, which is 1 in the low eight bits.
        std::string bytes(20u << 20, '\0');
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i * 131 + (i >> 9));
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the peer is started.
        std::ofstream(root + "/big.bin", std::ios::binary) << bytes;
        bytes.resize(5u << 20);
        std::ofstream(root + "/five.bin", std::ios::binary) << bytes;
        ok = peer.start(std::string(KWEL_SOURCE_DIR) + "/tests/net/peers/http_peer.py", {"--root", root});
        if (!ok)
            std::fprintf(stderr, "net_bench: the peer did not start: %s\n", peer.error.c_str());
    }
    ~BENCH_PEER()
    {
        // The peer goes first, so that it is not still serving from a folder being removed.
        peer.stop();
        std::filesystem::remove_all(root);
        std::filesystem::remove_all(local_path);
    }
    std::string url(const char* rest) const { return "http://127.0.0.1:" + std::to_string(peer.port) + rest; }
};

// Built on the first call and shared by the three client benchmarks, so the files are written and
// the process started once, and not at all when only the other benchmarks run.
BENCH_PEER& bench_peer()
{
    static BENCH_PEER peer;
    return peer;
}

void BM_HttpDownload20MbIntoFile(benchmark::State& state)
{
    BENCH_PEER& p = bench_peer();
    if (!p.ok)
        return state.SkipWithError("no peer");
    // The peer is up before the loop begins; each pass times a new connection object, the transfer
    // and the object's destruction.
    for (auto _ : state)
    {
        HTTP_CONNECTION http;
        if (!http.load_file(p.url("/files/big.bin").c_str(), true, &p.local, "big.bin"))
            return state.SkipWithError("download failed");
    }
    // Set after the loop, when the iteration count is final: 3 passes of 20,971,520 bytes give
    // 62,914,560.
    state.SetBytesProcessed(state.iterations() * (20 << 20));
}
BENCHMARK(BM_HttpDownload20MbIntoFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HttpDownload20MbIntoMemory(benchmark::State& state)
{
    BENCH_PEER& p = bench_peer();
    if (!p.ok)
        return state.SkipWithError("no peer");
    for (auto _ : state)
    {
        HTTP_CONNECTION http;
        // Without a folder and a file name the body stays in the connection object. The length
        // check keeps a short body from counting as a fast download.
        if (!http.load_file(p.url("/files/big.bin").c_str(), true, nullptr, nullptr) ||
            http.get_page_length() != (20 << 20))
            return state.SkipWithError("download failed");
    }
    state.SetBytesProcessed(state.iterations() * (20 << 20));
}
BENCHMARK(BM_HttpDownload20MbIntoMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HttpChunked5MbIntoMemory(benchmark::State& state)
{
    BENCH_PEER& p = bench_peer();
    if (!p.ok)
        return state.SkipWithError("no peer");
    for (auto _ : state)
    {
        HTTP_CONNECTION http;
        // The length expected is that of the file, 5,242,880 bytes, so the framing of the chunks
        // must not be counted in it.
        if (!http.load_file(p.url("/files/five.bin?chunked=1&piece=16384").c_str(), true, nullptr, nullptr) ||
            http.get_page_length() != (5 << 20))
            return state.SkipWithError("download failed");
    }
}
BENCHMARK(BM_HttpChunked5MbIntoMemory)->Unit(benchmark::kMillisecond)->Iterations(5);

bool index_page(char**, char**, int16_t, WEB_SERVER* server, int32_t* length)
{
    static const char page[] = "<HTML><BODY><A HREF=\"index.html\"><IMG SRC=\"screen.jpg\" ISMap></A></BODY></HTML>\n";
    // The copy takes the closing zero along, but the reported length leaves it out: 81 bytes
    // copied, 80 to send.
    std::memcpy(server->get_page_buffer(), page, sizeof page);
    *length = static_cast<int32_t>(sizeof page - 1);
    return true;
}

// The screen as the remote view sends it: a 1280 x 1024 picture through a JPEG file.
bool screen_image(char**, char**, int16_t, WEB_SERVER* server, int32_t* length)
{
    // Drawn on the first request and kept for the life of the process, so later requests pay for
    // the encoding, the file and the sending, but not for the drawing.
    static IMAGE* screen = nullptr;
    if (screen == nullptr)
    {
        screen = new IMAGE(1280, 1024);
        screen->fill_vertical_gradient(0, 0, 1279, 1023, make_colour(255, 20, 60, 120), make_colour(255, 220, 200, 90), false);
        screen->fill_rect(100, 100, 700, 600, make_colour(255, 240, 240, 240), false);
    }
    const std::string path = std::filesystem::temp_directory_path().string() + "/kwel_net_bench_screen.jpg";
    FOLDER temp;
    temp.set_from_absolute_path(std::filesystem::temp_directory_path().c_str());
    DATA_FILE* file = temp.open_data_file("kwel_net_bench_screen.jpg", 1, 0);
    const bool saved = file != nullptr && screen->save_jpeg(file, 95);
    // Closed before the file is read back, so that nothing written is still held in a buffer.
    if (file != nullptr)
        close_data_file(file);
    std::string bytes;
    if (saved)
        WEB_SERVER::load_file(temp, "kwel_net_bench_screen.jpg", bytes);
    std::filesystem::remove(path);
    // Empty bytes stand for a failed open, save or read alike. The size test must come before the
    // copy, as the page buffer has a fixed room to respect.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(server->get_page_buffer_size()))
        return false;
    std::memcpy(server->get_page_buffer(), bytes.data(), bytes.size());
    *length = static_cast<int32_t>(bytes.size());
    return true;
}

// Server and client live in one thread: the server moves only when poll is called, so whoever
// waits for an answer has to keep calling it.
struct BENCH_SERVER
{
    WEB_SERVER server{0};
    int client = -1;
    BENCH_SERVER()
    {
        server.add_page(nullptr, "text/html", "index.html", index_page, true, 1);
        server.add_page(nullptr, "image/jpg", "screen.jpg", screen_image, true, 0);
        server.start();
        client = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port is asked for after start and put into network byte order.
        address.sin_port = htons(server.get_port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The system completes a connection to a listening socket by itself, so this can return
        // before the server has had its turn; the poll that follows gives it one.
        connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
        server.poll();
    }
    ~BENCH_SERVER() { ::close(client); }
    // One request on the kept connection, polled until its whole answer is back.
    bool fetch(const char* page)
    {
        const std::string request = "GET /" + std::string(server.get_token()) + "/" + page +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\nUser-Agent: bench\r\n\r\n";
        // MSG_NOSIGNAL turns a closed connection into an error return, where SIGPIPE would end the
        // whole benchmark.
        if (send(client, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
            return false;
        std::string answer;
        // The largest size_t means the length is not known yet, so the loop keeps reading until
        // the headers are in. The spin limit ends the wait if no answer comes.
        size_t want = std::string::npos;
        for (int spins = 0; spins < 200000 && answer.size() < want; ++spins)
        {
            server.poll();
            pollfd p{client, POLLIN, 0};
            // A zero timeout returns at once. Blocking here would stop the thread that also has to
            // run the server.
            if (::poll(&p, 1, 0) <= 0)
                continue;
            char block[65536];
            const ssize_t n = recv(client, block, sizeof block, 0);
            if (n <= 0)
                return false;
            answer.append(block, static_cast<size_t>(n));
            const size_t end = answer.find("\r\n\r\n");
            const size_t length = answer.find("Content-Length: ");
            // The total is the headers, their four closing bytes and the body: with the blank line
            // found at 150 and a length of 80, want becomes 234. The 16 skips "Content-Length: ",
            // and stoul stops at the line's end.
            if (want == std::string::npos && end != std::string::npos && length != std::string::npos)
                want = end + 4 + std::stoul(answer.substr(length + 16));
        }
        // Surplus bytes fail as well as missing ones, since they would be taken for the start of
        // the next answer on this connection.
        return answer.size() == want;
    }
};

// One server and one connection serve all three server benchmarks, so each fetch has to read its
// answer to the end.
BENCH_SERVER& bench_server()
{
    static BENCH_SERVER server;
    return server;
}

void BM_WebServerPollWithNothingWaiting(benchmark::State& state)
{
    BENCH_SERVER& s = bench_server();
    for (auto _ : state)
        s.server.poll();
}
BENCHMARK(BM_WebServerPollWithNothingWaiting)->Unit(benchmark::kMicrosecond);

void BM_WebServerIndexPage(benchmark::State& state)
{
    BENCH_SERVER& s = bench_server();
    for (auto _ : state)
        if (!s.fetch("index.html"))
            return state.SkipWithError("no answer");
}
BENCHMARK(BM_WebServerIndexPage)->Unit(benchmark::kMillisecond);

void BM_WebServerScreenImage1280x1024(benchmark::State& state)
{
    BENCH_SERVER& s = bench_server();
    for (auto _ : state)
        if (!s.fetch("screen.jpg"))
            return state.SkipWithError("no answer");
}
BENCHMARK(BM_WebServerScreenImage1280x1024)->Unit(benchmark::kMillisecond);

void BM_AddonsListOf1000FilesParsedAndMerged(benchmark::State& state)
{
    std::string text = "<?xml version=\"1.0\"?>\n<ADDONS>\n\t<SERVERS>\n\t</SERVERS>\n\t<FILES>\n";
    // The number makes each title, name and link distinct, and the &amp; gives the parser an
    // entity to decode in every title.
    for (int i = 0; i < 1000; ++i)
        text += "\t\t<FILE title=\"Add-on " + std::to_string(i) + " &amp; more\" description=\"A pack of pictures\" "
                "host=\"addons.example.org\" path=\"packs\" name=\"pack" + std::to_string(i) +
                ".tgz\" target=\"$custdata\" forumlink=\"https://forum.example.org/t/" + std::to_string(i) + "\"/>\n";
    text += "\t</FILES>\n</ADDONS>\n";
    char pattern[] = "/tmp/kwel_net_bench_addons_XXXXXX";
    const std::string folder_path = mkdtemp(pattern);
    FOLDER folder;
    folder.set_from_absolute_path(folder_path.c_str());
    for (auto _ : state)
    {
        ADDONS_LISTS lists(folder);
        // Twice: the second read only refreshes what the first listed.
        lists.read_list_text(text);
        lists.read_list_text(text);
        // Still 1,000 after two reads: had the second read added its entries again, there would be
        // 2,000.
        if (lists.get_files().size() != 1000)
            return state.SkipWithError("wrong count");
    }
    std::filesystem::remove_all(folder_path);
}
BENCHMARK(BM_AddonsListOf1000FilesParsedAndMerged)->Unit(benchmark::kMillisecond);
} // namespace
