// The research counts over an event export of 1,000,000 plays (a few seasons of every
// club's play-by-play), written once in the export's column layout with bunts, steals,
// errors, quoted names and runners as real files hold them: each count streams the file
// and writes its report. Repetitions give the spread (min, median and max); the peak
// memory of the process is printed after the runs.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "sim/playbyplay/research_analyses.h"

namespace
{
struct EVENTS
{
    std::string folder;
    FOLDER research;
    EVENTS()
    {
        char pattern[] = "/tmp/kwel_research_bench_XXXXXX";
        folder = mkdtemp(pattern);
        research.set_from_absolute_path(folder.c_str());
        std::ofstream out(folder + "/all_events.csv", std::ios::binary);
        uint32_t x = 2463534242u;
        const auto next = [&x]
        {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            return x;
        };
        std::string row;
        for (int i = 0; i < 1000000; ++i)
        {
            std::vector<std::string> c(96);
            const uint32_t r = next();
            c[0] = "\"BOS199804" + std::to_string(10 + i % 20) + "0\"";
            c[1] = "\"Smith, John\"";
            c[4] = std::to_string(r % 3);
            c[5] = std::to_string((r >> 2) % 4);
            c[6] = std::to_string((r >> 4) % 3);
            if ((r >> 6) % 3 == 0)
                c[26] = "\"r1\"";
            if ((r >> 8) % 5 == 0)
                c[27] = "\"r2\"";
            const uint32_t kind = (r >> 10) % 100;
            c[34] = kind < 3 ? "4" : kind < 4 ? "6" : kind < 6 ? "18" : kind < 30 ? "20" : "2";
            if (kind < 3)
                c[66] = "T";
            if (kind >= 3 && kind < 6)
            {
                c[51] = "1";
                c[52] = std::to_string(1 + (r >> 16) % 9);
                c[53] = (r >> 20) % 2 ? "F" : "T";
            }
            if ((r >> 22) % 50 == 0)
            {
                c[48] = "T";
                c[38] = (r >> 24) % 2 ? "T" : "F";
                c[62] = "13";
            }
            c[47] = (r >> 26) % 2 ? "G" : "F";
            c[58] = std::to_string((r >> 28) % 2);
            row.clear();
            for (size_t k = 0; k < c.size(); ++k)
                row += (k ? "," : "") + c[k];
            out << row << "\n";
        }
    }
    ~EVENTS() { std::filesystem::remove_all(folder); }
};

EVENTS& events()
{
    static EVENTS e;
    return e;
}

void print_peak()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory of the process: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
}

void BM_ResearchBuntsOverAMillionPlays(benchmark::State& state)
{
    EVENTS& e = events();
    for (auto _ : state)
        if (analyze_bunts_in(e.research).empty())
            return state.SkipWithError("no report");
}

void BM_ResearchStealsOverAMillionPlays(benchmark::State& state)
{
    EVENTS& e = events();
    for (auto _ : state)
        if (analyze_steals_in(e.research).empty())
            return state.SkipWithError("no report");
}

void BM_ResearchErrorsOverAMillionPlays(benchmark::State& state)
{
    EVENTS& e = events();
    for (auto _ : state)
        if (analyze_errors_in(e.research).empty())
            return state.SkipWithError("no report");
    print_peak();
}

double least(const std::vector<double>& v)
{
    return *std::min_element(v.begin(), v.end());
}
double most(const std::vector<double>& v)
{
    return *std::max_element(v.begin(), v.end());
}
} // namespace

BENCHMARK(BM_ResearchBuntsOverAMillionPlays)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", least)
    ->ComputeStatistics("max", most);
BENCHMARK(BM_ResearchStealsOverAMillionPlays)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", least)
    ->ComputeStatistics("max", most);
BENCHMARK(BM_ResearchErrorsOverAMillionPlays)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", least)
    ->ComputeStatistics("max", most);
