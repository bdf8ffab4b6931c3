#pragma once
// A profiler started beside a benchmark records only the spans the benchmark names:
// with KWEL_BENCH_PROFILER_FIFO naming the control fifo of `perf record --control
// fifo:PATH -D -1`, tell_profiler("enable") and tell_profiler("disable") switch its
// recording on and off; under callgrind started with --instr-atstart=no they switch its
// counting, and dump_profile writes the counts so far apart under a name. Outside both
// nothing happens.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_PROFILER_CALLGRIND 1
#endif

namespace bench_profiler_control
{
inline void tell_profiler(const char* what)
{
#ifdef BENCH_PROFILER_CALLGRIND
    if (std::strcmp(what, "enable") == 0)
        CALLGRIND_START_INSTRUMENTATION;
    else if (std::strcmp(what, "disable") == 0)
        CALLGRIND_STOP_INSTRUMENTATION;
#endif
    const char* fifo = std::getenv("KWEL_BENCH_PROFILER_FIFO");
    if (fifo == nullptr)
        return;
    if (std::FILE* control = std::fopen(fifo, "w"))
    {
        std::fprintf(control, "%s\n", what);
        std::fclose(control);
    }
}

// The counts so far written apart, named (callgrind only).
inline void dump_profile(const char* name)
{
#ifdef BENCH_PROFILER_CALLGRIND
    CALLGRIND_DUMP_STATS_AT(name);
#else
    (void)name;
#endif
}
} // namespace bench_profiler_control
