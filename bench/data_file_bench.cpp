// Writes and reads 10 million mixed fields (1, 2, 4 and 8 bytes and short texts)
// through DATA_FILE, beside plain buffered stdio writing and reading the same bytes
// field by field. Saves of a large world rest on this path; the data file should stay
// within three times the cost of stdio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/data_file.h"
#include "platform/kwel_string.h"

namespace
{
// A multiple of five, so the groups cover it exactly: 2,000,000 groups of five fields. Each
// benchmark reports this number as its items per iteration, which makes the four rates comparable
// as fields per second.
constexpr int64_t field_count = 10'000'000;
// Fields come in groups of five: byte, short, long, int64, text.
constexpr int64_t group_count = field_count / 5;
const char* const sample_text = "Mudville";

// The process id in the name keeps two runs at the same time from overwriting each other's files;
// the suffix does the same for the benchmarks within one run.
std::string bench_path(const char* name)
{
    return (std::filesystem::temp_directory_path() /
            (std::string("kwel_bench_") + std::to_string(getpid()) + name))
        .string();
}

// Returns null when either the stream or the data file on top of it cannot be opened. Otherwise
// the caller has to end with close_data_file, as write_fields and the read loop do.
DATA_FILE* open_data_file_at(const std::string& path, int32_t mode)
{
    FILE* stream = std::fopen(path.c_str(), get_data_file_stdio_mode(mode));
    if (!stream)
        return nullptr;
    DATA_FILE* file = new DATA_FILE(-1);
    if (!file->open_stream(stream, mode, DATA_FILE_MARKER, false))
    {
        delete file;
        return nullptr;
    }
    return file;
}

// Writes all groups and also closes the file, so the caller must not use the pointer afterwards.
// Single writes are not checked; the result is that of the close.
bool write_fields(DATA_FILE* file)
{
    KWEL_STRING text(sample_text);
    for (int64_t i = 0; i < group_count; ++i)
    {
        // The narrow fields keep only the low bits of the index: group 70,000 writes 112 as the
        // byte, 4,464 as the short and 70,000 as the long.
        file->write_byte(static_cast<uint8_t>(i));
        file->write_short(static_cast<uint16_t>(i));
        file->write_long(static_cast<uint32_t>(i));
        file->write_int64(static_cast<uint64_t>(i) * 3);
        text.put_to_data_device(file);
    }
    return close_data_file(file);
}

void BM_DataFileWrite(benchmark::State& state)
{
    std::string path = bench_path("_data_file.dat");
    for (auto _ : state)
    {
        DATA_FILE* file = open_data_file_at(path, DATA_FILE_CREATE);
        if (!file || !write_fields(file))
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * field_count);
    std::remove(path.c_str());
}

void BM_DataFileRead(benchmark::State& state)
{
    std::string path = bench_path("_data_file_read.dat");
    // Written once, ahead of the loop, so only opening, reading and closing are timed.
    write_fields(open_data_file_at(path, DATA_FILE_CREATE));
    for (auto _ : state)
    {
        DATA_FILE* file = open_data_file_at(path, DATA_FILE_READ);
        if (!file)
        {
            state.SkipWithError("open failed");
            break;
        }
        KWEL_STRING text;
        int64_t sum = 0;
        for (int64_t i = 0; i < group_count; ++i)
        {
            // Fields carry no check of their order here, so these reads must follow write_fields
            // step for step.
            uint8_t byte;
            uint16_t half;
            uint32_t word;
            uint64_t wide;
            file->read_byte(&byte);
            file->read_short(&half);
            file->read_long(&word);
            file->read_int64(&wide);
            text.get_from_data_device(file);
            // Every value goes into the sum, which DoNotOptimize then consumes; otherwise the
            // compiler could drop work whose result nobody uses.
            sum += byte + half + word + static_cast<int64_t>(wide) + text.length();
        }
        // Asked once after all groups, which keeps a test per field out of the timed loop.
        if (file->has_failed())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(sum);
        close_data_file(file);
    }
    state.SetItemsProcessed(state.iterations() * field_count);
    std::remove(path.c_str());
}

// The same bytes through plain buffered stdio, one call per field.
void BM_StdioWrite(benchmark::State& state)
{
    std::string path = bench_path("_stdio.dat");
    // Held as 32 bits because it is written below as a four-byte prefix. With the eight letters of
    // the sample a group takes 1 + 2 + 4 + 8 + 4 + 8 = 27 bytes.
    const int32_t text_length = static_cast<int32_t>(std::strlen(sample_text));
    for (auto _ : state)
    {
        FILE* stream = std::fopen(path.c_str(), "wb");
        uint8_t marker = 0;
        std::fwrite(&marker, 1, 1, stream);
        for (int64_t i = 0; i < group_count; ++i)
        {
            uint8_t byte = static_cast<uint8_t>(i);
            uint16_t half = static_cast<uint16_t>(i);
            uint32_t word = static_cast<uint32_t>(i);
            uint64_t wide = static_cast<uint64_t>(i) * 3;
            std::fwrite(&byte, 1, 1, stream);
            std::fwrite(&half, 2, 1, stream);
            std::fwrite(&word, 4, 1, stream);
            std::fwrite(&wide, 8, 1, stream);
            std::fwrite(&text_length, 4, 1, stream);
            std::fwrite(sample_text, 1, static_cast<size_t>(text_length), stream);
        }
        // Closing flushes what stdio still buffers, so a full disk may show up only here.
        if (std::fclose(stream) != 0)
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * field_count);
    std::remove(path.c_str());
}

// Reads a file made by write_fields, not by BM_StdioWrite, so it relies on the data file's layout:
// one leading byte, then plain fields, each text preceded by its four-byte length.
void BM_StdioRead(benchmark::State& state)
{
    std::string path = bench_path("_stdio_read.dat");
    write_fields(open_data_file_at(path, DATA_FILE_CREATE));
    for (auto _ : state)
    {
        FILE* stream = std::fopen(path.c_str(), "rb");
        uint8_t marker;
        std::fread(&marker, 1, 1, stream);
        char text[256];
        int64_t sum = 0;
        for (int64_t i = 0; i < group_count; ++i)
        {
            uint8_t byte;
            uint16_t half;
            uint32_t word;
            uint64_t wide;
            int32_t length = 0;
            std::fread(&byte, 1, 1, stream);
            std::fread(&half, 2, 1, stream);
            std::fread(&word, 4, 1, stream);
            std::fread(&wide, 8, 1, stream);
            std::fread(&length, 4, 1, stream);
            // Keeps the next read inside the 256-byte buffer. The break leaves only the group
            // loop, so the stream is still closed.
            if (length < 0 || length > 255)
                break;
            std::fread(text, 1, static_cast<size_t>(length), stream);
            sum += byte + half + word + static_cast<int64_t>(wide) + length;
        }
        benchmark::DoNotOptimize(sum);
        std::fclose(stream);
    }
    state.SetItemsProcessed(state.iterations() * field_count);
    std::remove(path.c_str());
}
} // namespace

// Registration order is run order, so each data file result stands directly above its stdio
// baseline.
BENCHMARK(BM_DataFileWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdioWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataFileRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdioRead)->Unit(benchmark::kMillisecond);
