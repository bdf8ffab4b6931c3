// The quick gzip packer, read back by zlib (the reader every kept log is opened with):
// texts of every shape, packed one after another by one packer as the day's logs are,
// come back byte for byte, and a text that does not pack is stored about as large as it
// is.
#include "util/quick_gzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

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

TEST(QuickGzip, TextsOfEveryShapeComeBackWhole)
{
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
    };
    QUICK_GZIP packer;
    for (const std::string& text : cases)
    {
        const size_t length = packer.pack(text.data(), text.size());
        EXPECT_TRUE(unpack(packer.packed(), length) == text) << text.size() << " bytes";
    }
}

TEST(QuickGzip, ALogPacksSmallAndNoiseIsStoredAsItIs)
{
    QUICK_GZIP packer;
    const std::string log = log_lines(80);
    EXPECT_LT(packer.pack(log.data(), log.size()), log.size() / 5);
    const std::string unpackable = noise(100000, 9);
    // The gzip frame and two stored pieces' headers.
    EXPECT_LE(packer.pack(unpackable.data(), unpackable.size()), unpackable.size() + 18 + 2 * 5);
}
} // namespace quick_gzip_test
