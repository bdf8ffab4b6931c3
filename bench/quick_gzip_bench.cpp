// The kept scoring logs' packer on real logs: bench/scoring_logs holds 41 logs of the
// preset structure's games, written one after another in the middle of its regular
// season through the day step (about one day's games of all 17 leagues), each as its
// game wrote it (stored here with gzip -9 to keep the tree small; unpacked before
// timing). BM_PackScoringLogs packs each log once an iteration with one packer, as a
// day's games do on their thread, and reports the bytes in and out, their ratio and the
// time a byte; min, median and max come with --benchmark_repetitions.
//
// KWEL_BENCH_LOG_FOLDER names another folder of *.txt.gz logs (a kept world's
// news/txt/leagues, say) to pack instead: every log in it, for the size of a season's
// kept logs before and after a change to the packer.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "util/quick_gzip.h"

namespace
{
std::string read_log(const std::filesystem::path& path)
{
    std::string text;
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr)
        return text;
    char piece[65536];
    int got = 0;
    while ((got = gzread(file, piece, sizeof piece)) > 0)
        text.append(piece, static_cast<size_t>(got));
    gzclose(file);
    return text;
}

const std::vector<std::string>& logs()
{
    static const std::vector<std::string> read = [] {
        const char* other = std::getenv("KWEL_BENCH_LOG_FOLDER");
        const std::filesystem::path folder =
            other != nullptr ? std::filesystem::path(other) : std::filesystem::path(KWEL_SOURCE_DIR) / "bench/scoring_logs";
        std::vector<std::filesystem::path> paths;
        std::error_code failed;
        for (const auto& entry : std::filesystem::directory_iterator(folder, failed))
        {
            const std::string name = entry.path().filename().string();
            if (name.size() > 7 && name.compare(name.size() - 7, 7, ".txt.gz") == 0)
                paths.push_back(entry.path());
        }
        // The same order every run, so the packer's table sees the same texts before each.
        std::sort(paths.begin(), paths.end());
        std::vector<std::string> texts;
        for (const auto& path : paths)
            texts.push_back(read_log(path));
        return texts;
    }();
    return read;
}

void BM_PackScoringLogs(benchmark::State& state)
{
    const std::vector<std::string>& texts = logs();
    if (texts.empty())
    {
        state.SkipWithError("no scoring logs found");
        return;
    }
    QUICK_GZIP packer;
    double bytes_in = 0;
    double bytes_out = 0;
    for (auto _ : state)
    {
        bytes_in = 0;
        bytes_out = 0;
        for (const std::string& text : texts)
        {
            const size_t packed = packer.pack(text.data(), text.size());
            benchmark::DoNotOptimize(packer.packed()[packed - 1]);
            bytes_in += static_cast<double>(text.size());
            bytes_out += static_cast<double>(packed);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes_in) * state.iterations());
    state.counters["logs"] = static_cast<double>(texts.size());
    state.counters["bytes_in"] = bytes_in;
    state.counters["bytes_out"] = bytes_out;
    state.counters["out_per_in"] = bytes_out / bytes_in;
    state.counters["seconds_per_byte"] =
        benchmark::Counter(bytes_in, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PackScoringLogs)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
} // namespace
