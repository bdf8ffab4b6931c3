#pragma once
// A profiler started beside a benchmark records only the spans the benchmark names:
// with KWEL_BENCH_PROFILER_FIFO naming the control fifo of `perf record --control
// fifo:PATH -D -1`, tell_profiler("enable") and tell_profiler("disable") switch its
// recording on and off. Without the variable nothing happens.
#include <cstdio>
#include <cstdlib>

namespace bench_profiler_control
{
inline void tell_profiler(const char* what)
{
    const char* fifo = std::getenv("KWEL_BENCH_PROFILER_FIFO");
    if (fifo == nullptr)
        return;
    if (std::FILE* control = std::fopen(fifo, "w"))
    {
        std::fprintf(control, "%s\n", what);
        std::fclose(control);
    }
}
} // namespace bench_profiler_control
