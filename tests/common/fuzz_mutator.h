#pragma once
// The mutations of the in-process fuzzers: a file's bytes changed at random the way a
// damaged disk, a careless edit or an attacker would (bit flips, extreme numbers, cuts,
// repeats, and for text files long runs of the characters readers stop at, and numbers
// at the edges of their types). Each fuzzer replays the inputs that once went wrong from
// a corpus folder of "<file>--<what>" files.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kwel_fuzz
{
using Bytes = std::vector<uint8_t>;

inline Bytes mutate(const Bytes& original, std::mt19937& random, bool text = false)
{
    Bytes bytes = original;
    auto pick = [&random](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    constexpr int32_t extremes[] = {0, -1, 1, INT32_MAX, INT32_MIN, 0x7FFF, 0xFFFF, 0x8000, 1 << 24, 1 << 30, 99};
    static const char* const words[] = {"2147483647", "-2147483648", "4294967296", "99999999999999999999999",
                                        "-1",         "0",           "nan",        "inf",
                                        "1e308",      "-1e308",      "32767",      "65536",
                                        "\"",         ",",           "<",          ">",
                                        "(nl)",       "\n",          "&",          "\xff\xfe"};
    const size_t operations = 1 + pick(3);
    // Binary files take the first six kinds exactly as the save fuzzer always drew them,
    // so its fixed-seed runs stay the same inputs.
    for (size_t k = 0; k < operations && (text || !bytes.empty()); ++k)
    {
        const size_t kind = pick(text ? 8 : 6);
        if (bytes.empty() && kind < 6)
        {
            bytes.push_back(static_cast<uint8_t>(random()));
            continue;
        }
        switch (kind)
        {
        case 0: bytes[pick(bytes.size())] ^= static_cast<uint8_t>(1u << pick(8)); break;
        case 1:
        {
            constexpr uint8_t values[] = {0x00, 0xFF, 0x7F, 0x80};
            bytes[pick(bytes.size())] = values[pick(4)];
            break;
        }
        case 2:
            if (bytes.size() >= 4)
            {
                const int32_t value = extremes[pick(std::size(extremes))];
                std::memcpy(bytes.data() + pick(bytes.size() - 3), &value, 4);
            }
            break;
        case 3: bytes.resize(pick(bytes.size())); break;
        case 4:
        {
            const size_t at = pick(bytes.size());
            const size_t length = std::min<size_t>(1 + pick(64), bytes.size() - at);
            Bytes chunk(bytes.begin() + static_cast<ptrdiff_t>(at), bytes.begin() + static_cast<ptrdiff_t>(at + length));
            bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(pick(bytes.size())), chunk.begin(), chunk.end());
            break;
        }
        case 5:
        {
            const size_t at = pick(bytes.size());
            for (size_t i = 0; i < 1 + pick(16); ++i)
                bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(at), static_cast<uint8_t>(random()));
            break;
        }
        case 6:
        {
            // A number or separator in place of what stood there up to the next comma,
            // quote or blank.
            const std::string word = words[pick(std::size(words))];
            size_t at = pick(bytes.size() + 1);
            size_t end = at;
            while (end < bytes.size() && bytes[end] != ',' && bytes[end] != '"' && bytes[end] != ' ' &&
                   bytes[end] != '\n')
                ++end;
            bytes.erase(bytes.begin() + static_cast<ptrdiff_t>(at), bytes.begin() + static_cast<ptrdiff_t>(end));
            bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(at), word.begin(), word.end());
            break;
        }
        default:
        {
            // A long run of one word: up to 64 KB of "<", line breaks, commas ...
            const std::string word = words[12 + pick(8)];
            const size_t times = 1 + pick(size_t(64) << 10) / word.size();
            Bytes run;
            run.reserve(times * word.size());
            for (size_t i = 0; i < times; ++i)
                run.insert(run.end(), word.begin(), word.end());
            bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(pick(bytes.size() + 1)), run.begin(), run.end());
            break;
        }
        }
    }
    return bytes;
}

// The corpus inputs of a folder as (file the input stands for, path), in name order.
inline std::vector<std::pair<std::string, std::string>> list_corpus(const std::string& folder)
{
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string file = entry.path().filename().string();
        const size_t cut = file.find("--");
        if (cut != std::string::npos)
            inputs.emplace_back(file.substr(0, cut), entry.path().string());
    }
    std::sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return inputs;
}

// Runs per file: KWEL_FUZZ_RUNS, else the given default; the seed is fixed unless
// KWEL_FUZZ_RUNS is set.
inline int32_t fuzz_runs(int32_t fallback)
{
    const char* text = std::getenv("KWEL_FUZZ_RUNS");
    return text != nullptr ? std::atoi(text) : fallback;
}

inline uint32_t fuzz_seed(uint32_t fixed)
{
    return std::getenv("KWEL_FUZZ_RUNS") != nullptr ? static_cast<uint32_t>(std::random_device()()) : fixed;
}
} // namespace kwel_fuzz
