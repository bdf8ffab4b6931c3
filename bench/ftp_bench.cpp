// The FTP client on loopback against the test peer (tests/net/peers/ftp_peer.py, Debian's
// python3 with python3-pyftpdlib), which the benchmark starts with a temporary root:
// a 20 MB put and get, 1,000 files of 3 KB over one login (PASV, connect, STOR and reply
// each), and the wait for a short reply. Plain FTP, as most league servers speak; the
// server's own speed is part of every figure, as it is for users.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "net/ftp/ftp_connection.h"
#include "net/net_settings.h"
#include "platform/folder.h"
#include "tests/net/peers/ftp_peer_process.h"

namespace
{
struct BENCH_SERVER
{
    std::string root;
    std::string local_path;
    FOLDER local;
    ftp_peer::PROCESS peer;
    bool ok = false;

    BENCH_SERVER()
    {
        char root_pattern[] = "/tmp/kwel_ftp_bench_root_XXXXXX";
        char local_pattern[] = "/tmp/kwel_ftp_bench_local_XXXXXX";
        root = mkdtemp(root_pattern);
        local_path = mkdtemp(local_pattern);
        local.set_from_absolute_path(local_path.c_str());
        ok = peer.start(std::string(KWEL_SOURCE_DIR) + "/tests/net/peers/ftp_peer.py",
                        {"--root", root, "--user", "bench:pw:home:elradfmwMT"});
        if (!ok)
            std::fprintf(stderr, "ftp_bench: the peer did not start: %s%s\n", peer.error.c_str(),
                         peer.skip_reason.c_str());
        net_settings.ftp_tls_mode = FTP_TLS_OFF;
    }
    ~BENCH_SERVER()
    {
        peer.stop();
        std::filesystem::remove_all(root);
        std::filesystem::remove_all(local_path);
    }
    void make_file(const std::string& name, size_t size) const
    {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>(i * 131 + (i >> 9));
        std::ofstream(local_path + "/" + name, std::ios::binary) << bytes;
    }
    std::unique_ptr<FTP_CONNECTION> log_in() const
    {
        auto c = std::make_unique<FTP_CONNECTION>();
        c->set_tls_mode(FTP_TLS_OFF);
        if (!c->connect("127.0.0.1", "bench", "pw", peer.port))
            return nullptr;
        return c;
    }
};

BENCH_SERVER& server()
{
    static BENCH_SERVER s;
    return s;
}

void BM_Put20MB(benchmark::State& state)
{
    BENCH_SERVER& s = server();
    auto c = s.ok ? s.log_in() : nullptr;
    if (!c)
    {
        state.SkipWithError("no FTP peer");
        return;
    }
    s.make_file("big.vorn", 20u << 20);
    for (auto _ : state)
        if (!c->put_file(s.local, "big.vorn"))
            state.SkipWithError("put failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (20 << 20));
}
BENCHMARK(BM_Put20MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Get20MB(benchmark::State& state)
{
    BENCH_SERVER& s = server();
    auto c = s.ok ? s.log_in() : nullptr;
    if (!c)
    {
        state.SkipWithError("no FTP peer");
        return;
    }
    s.make_file("big.vorn", 20u << 20);
    if (!c->put_file(s.local, "big.vorn"))
    {
        state.SkipWithError("put failed");
        return;
    }
    for (auto _ : state)
        if (!c->get_file(s.local, "big.vorn"))
            state.SkipWithError("get failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (20 << 20));
}
BENCHMARK(BM_Get20MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Put1000Files3KB(benchmark::State& state)
{
    BENCH_SERVER& s = server();
    auto c = s.ok ? s.log_in() : nullptr;
    if (!c)
    {
        state.SkipWithError("no FTP peer");
        return;
    }
    for (int i = 0; i < 1000; ++i)
        s.make_file("small_" + std::to_string(i) + ".vorn", 3000);
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i)
            if (!c->put_file(s.local, ("small_" + std::to_string(i) + ".vorn").c_str()))
            {
                state.SkipWithError("put failed");
                break;
            }
}
BENCHMARK(BM_Put1000Files3KB)->Unit(benchmark::kMillisecond)->Iterations(2);

// One command and the wait for its short completion reply (the same wait as a 230's).
void BM_ShortReplyWait(benchmark::State& state)
{
    BENCH_SERVER& s = server();
    auto c = s.ok ? s.log_in() : nullptr;
    if (!c)
    {
        state.SkipWithError("no FTP peer");
        return;
    }
    for (auto _ : state)
        if (!c->set_binary_mode())
            state.SkipWithError("TYPE failed");
}
BENCHMARK(BM_ShortReplyWait)->Unit(benchmark::kMicrosecond);

// The whole login: welcome, USER, PASS with its 230, TYPE.
void BM_Login(benchmark::State& state)
{
    BENCH_SERVER& s = server();
    if (!s.ok)
    {
        state.SkipWithError("no FTP peer");
        return;
    }
    for (auto _ : state)
    {
        auto c = s.log_in();
        if (!c)
            state.SkipWithError("login failed");
    }
}
BENCHMARK(BM_Login)->Unit(benchmark::kMicrosecond);
} // namespace
