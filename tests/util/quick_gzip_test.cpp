// The quick gzip packer, read back by zlib (the reader every kept log is opened with):
// texts of every shape, packed one after another by one packer as the day's logs are,
// come back byte for byte, a text packs alike whatever the packer packed before it, and
// a text that does not pack is stored about as large as it is; the packer tells which
// byte values the text it packed held.
#include "util/quick_gzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/common/test_support.h"

namespace quick_gzip_test
{
// The packed bytes read by zlib as a gzip stream; "<damaged>" when zlib refuses them or
// finds more after the stream's end.
std::string unpack(const unsigned char* packed, size_t length)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + 15) != Z_OK)
        return "<damaged>";
    std::string text;
    char piece[65536];
    stream.next_in = const_cast<Bytef*>(packed);
    stream.avail_in = static_cast<uInt>(length);
    int result = Z_OK;
    while (result == Z_OK)
    {
        stream.next_out = reinterpret_cast<Bytef*>(piece);
        stream.avail_out = sizeof piece;
        result = inflate(&stream, Z_NO_FLUSH);
        text.append(piece, sizeof piece - stream.avail_out);
    }
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole ? text : "<damaged>";
}

uint32_t next(uint32_t* state)
{
    *state = *state * 1664525u + 1013904223u;
    return *state >> 8;
}

std::string noise(size_t length, uint32_t seed)
{
    std::string text(length, '\0');
    for (char& c : text)
        c = static_cast<char>(next(&seed));
    return text;
}

// A text of pieces copied from earlier in it at every distance and length the format
// has (and past both), with literals between.
std::string copies(size_t length, uint32_t seed)
{
    std::string text = noise(64, seed);
    while (text.size() < length)
    {
        const uint32_t kind = next(&seed) % 4;
        if (kind == 0)
            text += static_cast<char>(next(&seed));
        else
        {
            const size_t distance = 1 + next(&seed) % (kind == 1 ? 16 : kind == 2 ? 4000 : 40000);
            const size_t count = 3 + next(&seed) % (kind == 3 ? 600 : 40);
            const size_t from = text.size() > distance ? text.size() - distance : 0;
            for (size_t i = 0; i < count; ++i)
                text += text[from + i];
        }
    }
    text.resize(length);
    return text;
}

// A scoring log's lines.
std::string log_lines(int plate_appearances)
{
    std::string text;
    for (int i = 0; i < plate_appearances; ++i)
    {
        text += "[%B]\tBatting: RHB <a href=\"../players/player_" + std::to_string(100 + i * 7 % 31) +
                ".html\">J. Smith</a>\n";
        for (int pitch = 0; pitch < 1 + i % 5; ++pitch)
            text += "[%N]\t" + std::to_string(pitch % 4) + "-" + std::to_string(pitch % 3) + ": Ball\n";
        text += i % 3 == 0 ? "[%N]\t1-1:  Fly out, F8  (Flyball, 8LM)\n"
                           : "[%N]\t2-2: <b>SINGLE</b>  (Line Drive, 7M)\n";
    }
    return text;
}

// A kept scoring log of a game of the preset structure, as its game wrote it.
std::string real_log()
{
    std::ifstream file(kwel_test::source_folder() + "/tests/util/data/scoring_log.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A piece of noise and the same piece again `distance` bytes after its start, then
// `after` bytes of other noise: the copy lies at that distance back.
std::string copy_at(size_t distance, size_t piece, size_t after)
{
    std::string text = noise(distance, 21);
    text += text.substr(0, piece);
    return text + noise(after, 22);
}

TEST(QuickGzip, TextsOfEveryShapeComeBackWhole)
{
    const std::string log = real_log();
    ASSERT_GT(log.size(), 10000u);
    std::string lines_of_40;
    while (lines_of_40.size() < 5000)
        lines_of_40 += noise(39, 23) + "\n"; // matches of the longest length, 40 bytes back
    const std::string cases[] = {
        "",
        "a",
        "abcdefg",
        "abcdefgh",
        "abcabcabc",
        std::string(1, '\0'),
        std::string(100000, 'x'), // one byte repeated: matches that overlap themselves
        std::string(258 * 3 + 1, 'y'),
        log_lines(80),
        copies(5000, 1),
        copies(200000, 2),
        copies(100000, 3),
        noise(65535, 4),
        noise(65536, 5),
        noise(200001, 6),                  // stored in several pieces
        noise(40000, 7) + noise(40000, 7), // a repeat past the window
        log,
        log.substr(0, 271),
        log.substr(0, 273),
        log + log,
        lines_of_40,
        // Copies at the window's far edge and one byte past it, away from the text's end
        // and inside its last few hundred bytes.
        copy_at(32768, 300, 600),
        copy_at(32769, 300, 600),
        copy_at(32768, 200, 0),
        copy_at(32769, 200, 0),
        copy_at(32768, 20, 0),
        // Copies about each step of the comparison (16 bytes a step) and about the longest
        // match.
        copy_at(1000, 16, 600),
        copy_at(1000, 31, 600),
        copy_at(1000, 32, 600),
        copy_at(1000, 33, 600),
        copy_at(1000, 47, 600),
        copy_at(1000, 257, 600),
        copy_at(1000, 259, 600),
    };
    QUICK_GZIP packer;
    for (const std::string& text : cases)
    {
        const size_t length = packer.pack(text.data(), text.size());
        EXPECT_TRUE(unpack(packer.packed(), length) == text) << text.size() << " bytes";
    }
}

// A packer keeps its table from text to text: what it took from one text must never be
// taken as part of the next, even where the next lies in memory right after the one
// before and repeats it, and even after more texts than the table's marks can count (a
// long session's logs). Every packing of a text gives the same bytes as a fresh
// packer's.
TEST(QuickGzip, ATextPacksAlikeWhateverThePackerPackedBefore)
{
    // It starts with a run of one byte and ends with a longer one: a place in the run
    // that the next text took from this one would find its bytes agreeing.
    const std::string text = std::string(40, 'x') + log_lines(3) + std::string(600, 'x');
    ASSERT_GT(text.size(), 300u);
    const std::string doubled = text + text;
    const char* const second = doubled.data() + text.size();
    QUICK_GZIP fresh;
    const size_t length = fresh.pack(second, text.size());
    const std::string alone(reinterpret_cast<const char*>(fresh.packed()), length);
    ASSERT_EQ(unpack(fresh.packed(), length), text);

    QUICK_GZIP kept;
    kept.pack(doubled.data(), text.size());
    const size_t after_the_first = kept.pack(second, text.size());
    EXPECT_TRUE(after_the_first == length && std::memcmp(kept.packed(), alone.data(), length) == 0)
        << unpack(kept.packed(), after_the_first);
    // Ten seasons' logs of the structure, past any count of 32-bit marks laid a window
    // apart.
    int differing = 0;
    for (int n = 0; n < 140000; ++n)
        if (kept.pack(second, text.size()) != length || std::memcmp(kept.packed(), alone.data(), length) != 0)
            ++differing;
    EXPECT_EQ(differing, 0);
}

// The byte values a packed text held, as the packer tells them, are the values a look at
// every byte finds: with a byte of its own (past ASCII, or low) anywhere in a log (its
// first byte, the stretch the quick loop packs, the stretch after it, the last bytes),
// repeated inside a later copy, in a text too short to pack or one stored as it is, and
// with the texts before it holding other values than it.
TEST(QuickGzip, TellsTheByteValuesTheTextHeld)
{
    const std::string log = real_log();
    ASSERT_GT(log.size(), 1000u);
    const auto marked = [](std::string text, size_t at, char value)
    {
        text[at] = value;
        return text;
    };
    const std::string lines = log_lines(40);
    const std::string twice = marked(lines, 30, '\xE9') + marked(lines, 30, '\xE9');
    const std::string cases[] = {
        log,
        marked(log, 0, '\xE9'),
        marked(log, log.size() / 2, '\x01'),
        marked(log, log.size() - 300, '\xFF'),
        marked(log, log.size() - 200, '\x80'), // after the quick loop's end
        marked(log, log.size() - 9, '\xE9'),
        marked(log, log.size() - 3, '\x01'), // among the last bytes, each read counted
        marked(log, log.size() - 1, '\x7F'),
        twice, // the second one inside a copy of the first
        "",
        "\xE9",
        marked(std::string(7, 'a'), 6, '\x01'),
        noise(5000, 31), // stored as it is
        log,             // after texts that held other values
    };
    QUICK_GZIP packer;
    for (size_t n = 0; n < std::size(cases); ++n)
    {
        SCOPED_TRACE("text " + std::to_string(n));
        const std::string& text = cases[n];
        const size_t length = packer.pack(text.data(), text.size());
        ASSERT_EQ(unpack(packer.packed(), length), text);
        bool found[256] = {};
        for (const char c : text)
            found[static_cast<unsigned char>(c)] = true;
        for (int value = 0; value < 256; ++value)
            EXPECT_EQ(packer.held(static_cast<unsigned char>(value)), found[value]) << value;
        for (int lowest = 0; lowest < 256; ++lowest)
            EXPECT_EQ(packer.held_any_from(static_cast<unsigned char>(lowest)),
                      std::find(found + lowest, found + 256, true) != found + 256)
                << lowest;
    }
}

TEST(QuickGzip, ALogPacksSmallAndNoiseIsStoredAsItIs)
{
    QUICK_GZIP packer;
    const std::string log = log_lines(80);
    EXPECT_LT(packer.pack(log.data(), log.size()), log.size() / 5);
    // A real log packs to about a sixth.
    const std::string real = real_log();
    EXPECT_LT(packer.pack(real.data(), real.size()), real.size() / 5);
    const std::string unpackable = noise(100000, 9);
    // The gzip frame and two stored pieces' headers.
    EXPECT_LE(packer.pack(unpackable.data(), unpackable.size()), unpackable.size() + 18 + 2 * 5);
}
} // namespace quick_gzip_test
