/*
 * Checks the reader of WAV headers, the log it writes and the tune writer that turns note text
 * into a WAV file. WAV_BUILDER assembles the bytes of a file, whole or damaged, and read_info
 * stores them on disk and runs the reader over them. The tune tests go the other way: they write a
 * file, read its raw bytes back and compare sizes and samples with values worked out by hand. The
 * log tests share one debug stream, which exists only after a first read, and put its flags back
 * when done.
 */
#include "platform/data_file.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/wav_file.h"

#include "common/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace
{
// Builds a file chunk by chunk: "RIFF", a size, "WAVE", then chunks.
struct WAV_BUILDER
{
    std::vector<uint8_t> bytes;

    // The size after the first tag stays 0 in each built file, the accepted ones included, so the
    // reader must not depend on it. This header takes 12 bytes.
    WAV_BUILDER(const char* riff = "RIFF", const char* wave = "WAVE")
    {
        tag(riff);
        u32(0);
        tag(wave);
    }
    // Copies exactly four characters without a terminator, so t must have at least four; a short
    // id needs its blank, as in "fmt ".
    void tag(const char* t) { bytes.insert(bytes.end(), t, t + 4); }
    void u16(uint16_t v)
    {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    // Lowest byte first, the order RIFF uses; the cast keeps the low 8 bits of each shift.
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    // A format chunk of the given declared size (the body is padded to match).
    WAV_BUILDER& fmt(uint32_t size, uint16_t channels = 2, uint32_t rate = 22050, uint16_t bits = 16)
    {
        tag("fmt ");
        u32(size);
        size_t start = bytes.size();
        // A size below 16 gets zeros only, as the six fields would not fit. With the defaults the
        // byte rate is 22050 * 2 * 16 / 8 = 88200 and the block size 4.
        if (size >= 16)
        {
            u16(1);
            u16(channels);
            u32(rate);
            u32(rate * channels * bits / 8);
            u16(static_cast<uint16_t>(channels * bits / 8));
            u16(bits);
        }
        while (bytes.size() - start < size)
            bytes.push_back(0);
        // Chunks start at even offsets, and the pad byte is not counted in the declared size.
        if (size & 1)
            bytes.push_back(0);
        return *this;
    }
    WAV_BUILDER& chunk(const char* id, uint32_t size, uint32_t declared = 0xFFFFFFFFu, bool pad = true)
    {
        tag(id);
        // The default value of declared means "same as size", so a chunk cannot claim exactly
        // 0xFFFFFFFF bytes. Padding follows the real size, not the claimed one.
        u32(declared == 0xFFFFFFFFu ? size : declared);
        bytes.insert(bytes.end(), size, 0x11);
        if ((size & 1) && pad)
            bytes.push_back(0);
        return *this;
    }
    WAV_BUILDER& raw(std::initializer_list<uint8_t> extra)
    {
        bytes.insert(bytes.end(), extra);
        return *this;
    }
};

class WavFileTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        path = kwel_test::make_temp_folder("wav");
        ASSERT_TRUE(folder.set_from_absolute_path(path.c_str()));
    }
    bool read_info(const std::vector<uint8_t>& bytes, WAV_INFO* info)
    {
        {
            // The inner block closes the stream, so the whole file is on disk before it is opened
            // for reading.
            std::ofstream out(path + "/t.wav", std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        DATA_FILE* file = folder.open_data_file("t.wav", DATA_FILE_READ, 0, false);
        EXPECT_NE(file, nullptr);
        bool ok = read_wav_info(file, info);
        close_data_file(file);
        return ok;
    }
    // A file that cannot be opened gives an empty vector, which the size checks of the callers
    // then report.
    std::vector<uint8_t> read_bytes(const char* name)
    {
        std::ifstream in(path + "/" + name, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    std::string path;
    FOLDER folder;
};

uint32_t le32_at(const std::vector<uint8_t>& b, size_t at)
{
    // The top byte is cast before the shift because as an int a value of 0x80 or more would run
    // into the sign bit. The caller makes sure that at + 3 lies inside b.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
} // namespace

TEST_F(WavFileTest, HeadersAreAcceptedOrRefused)
{
    struct CASE
    {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
        uint32_t data_size;
        uint32_t data_position;
    };
    // data_position is the offset of the first sample byte: 12 + (8 + 16) + 8 = 44 for the plain
    // file. A format of 18 and a LIST of 6 give 12 + 26 + 14 + 8 = 60, and a LIST of 3 with its
    // pad gives 12 + 24 + 12 + 8 = 56. The truncated case is later found by its place from the
    // end, so new cases belong before it.
    std::vector<CASE> cases = {
        {"plain", WAV_BUILDER().fmt(16).chunk("data", 8).bytes, true, 8, 44},
        {"RIFX", WAV_BUILDER("RIFX").fmt(16).chunk("data", 8).bytes, false, 0, 0},
        {"not WAVE", WAV_BUILDER("RIFF", "AVI ").fmt(16).chunk("data", 8).bytes, false, 0, 0},
        {"format too short", WAV_BUILDER().fmt(14).chunk("data", 8).bytes, false, 0, 0},
        {"no data chunk", WAV_BUILDER().fmt(16).chunk("LIST", 4).bytes, false, 0, 0},
        {"no format chunk", WAV_BUILDER().chunk("data", 8).bytes, false, 0, 0},
        {"format of 18 and a LIST", WAV_BUILDER().fmt(18).chunk("LIST", 6).chunk("data", 4).bytes, true, 4, 60},
        {"odd LIST with pad", WAV_BUILDER().fmt(16).chunk("LIST", 3).chunk("data", 2).bytes, true, 2, 56},
        {"second data ignored", WAV_BUILDER().fmt(16).chunk("data", 2).chunk("data", 6).bytes, true, 2, 44},
        {"three stray bytes", WAV_BUILDER().fmt(16).chunk("data", 4).raw({1, 2, 3}).bytes, true, 4, 44},
        // Sizes are unsigned and bounded by the file: a data size past the end covers
        // what is there, a huge chunk ends the walk instead of wrapping.
        {"data past the end", WAV_BUILDER().fmt(16).chunk("data", 10, 1000000).bytes, true, 10, 44},
        {"huge LIST before data", WAV_BUILDER().fmt(16).chunk("LIST", 4, 0xFFFFFFF0u).chunk("data", 4).bytes, false,
         0, 0},
        {"truncated format", WAV_BUILDER().fmt(16).bytes, false, 0, 0},
        {"empty", std::vector<uint8_t>(), false, 0, 0},
    };
    // The last but one: a format header that promises 16 bytes but ends after 6.
    cases[cases.size() - 2].bytes.resize(12 + 8 + 6);
    for (const CASE& c : cases)
    {
        WAV_INFO info;
        EXPECT_EQ(read_info(c.bytes, &info), c.ok) << c.what;
        // What info holds after a refusal is left open; only the return value counts there.
        if (c.ok)
        {
            EXPECT_EQ(info.data_size, c.data_size) << c.what;
            EXPECT_EQ(info.data_position, c.data_position) << c.what;
            EXPECT_EQ(info.channels, 2) << c.what;
            EXPECT_EQ(info.samples_per_second, 22050u) << c.what;
            EXPECT_EQ(info.bits_per_sample, 16) << c.what;
            EXPECT_EQ(info.format_tag, 1) << c.what;
        }
    }
}

TEST_F(WavFileTest, StepsAreLogged)
{
    WAV_INFO info;
    read_info(WAV_BUILDER().fmt(16).chunk("data", 4).bytes, &info);  // makes the stream
    DEBUG_STREAM* stream = find_debug_stream_name("WAV file loading debug");
    ASSERT_NE(stream, nullptr);
    uint16_t flags = stream->flags;
    // Sends the log to standard output, where the capture can pick it up.
    stream->flags = DEBUG_TO_CONSOLE;

    testing::internal::CaptureStdout();
    read_info(WAV_BUILDER("RIFX").bytes, &info);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("RIFF header missing"), std::string::npos) << out;

    testing::internal::CaptureStdout();
    // The two extra format bytes are logged but do not refuse the file. The three bytes at the end
    // are fewer than the 8 of a chunk header, so they are logged in hex, without leading zeros.
    EXPECT_TRUE(read_info(WAV_BUILDER().fmt(18).chunk("data", 4).raw({0xAB, 2, 3}).bytes, &info));
    out = testing::internal::GetCapturedStdout();
    stream->flags = flags;
    // The log texts are matched letter for letter, spelling included, so a change to their wording
    // has to be made here too.
    EXPECT_NE(out.find("Malformed format subchunk which contains extra byes! (is 18 bytes"), std::string::npos) << out;
    EXPECT_NE(out.find("Got 'data' subchunk"), std::string::npos) << out;
    EXPECT_NE(out.find("Incompete subchunk header"), std::string::npos) << out;
    EXPECT_NE(out.find("0xAB 0x2 0x3 "), std::string::npos) << out;
    EXPECT_NE(out.find("Complete"), std::string::npos) << out;
}

TEST_F(WavFileTest, StrayBytesReachOnlyTheLog)
{
    WAV_INFO info;
    read_info(WAV_BUILDER().fmt(16).chunk("data", 4).bytes, &info); // makes the stream
    DEBUG_STREAM* stream = find_debug_stream_name("WAV file loading debug");
    ASSERT_NE(stream, nullptr);
    const uint16_t flags = stream->flags;
    stream->flags = 0; // the log switched off, as it is by default
    testing::internal::CaptureStdout();
    EXPECT_TRUE(read_info(WAV_BUILDER().fmt(16).chunk("data", 4).raw({0xAB, 2, 3}).bytes, &info));
    const std::string out = testing::internal::GetCapturedStdout();
    stream->flags = flags;
    // Standard output must stay completely empty, so the stray bytes may not be printed by any way
    // around the stream's flags.
    EXPECT_EQ(out, "");
}

TEST(WavFileTune, NotesOfTheTuneText)
{
    // Pitches are simple ratios to a C of 644 Hz: E is 5/4, G 3/2, A 5/3 and B 15/8. O0c lies
    // three octaves below, 644 / 8 = 80.5. A digit sets the length until the next one, so in
    // "1A&9B" the rest also lasts 0.25. "E#", "B#" and "x" yield no note at all, which leaves G
    // alone.
    struct CASE
    {
        const char* tune;
        std::vector<double> frequencies;
        std::vector<double> durations;
    } cases[] = {
        {"C", {644.0}, {1.0}},
        {"O3e", {805.0}, {1.0}},  // one octave below E of octave 3
        {"C#D#", {644.0 * 17 / 16, 644.0 * 19 / 16}, {1.0, 1.0}},
        {"1A&9B", {644.0 * 5 / 3, 0.0, 644.0 * 15 / 8}, {0.25, 0.25, 4.0}},
        {"E#B#xG", {644.0 * 3 / 2}, {1.0}},
        {"O0c", {80.5}, {1.0}},
    };
    for (const CASE& c : cases)
    {
        std::vector<TUNE_NOTE> notes = parse_tune_text(c.tune, 1000);
        // Has to stop the test on a mismatch, since the loop below uses one index for all three
        // lists.
        ASSERT_EQ(notes.size(), c.frequencies.size()) << c.tune;
        for (size_t i = 0; i < notes.size(); ++i)
        {
            EXPECT_NEAR(notes[i].frequency, c.frequencies[i], 1e-9) << c.tune << " note " << i;
            EXPECT_NEAR(notes[i].duration, c.durations[i], 1e-9) << c.tune << " note " << i;
        }
    }
}

TEST_F(WavFileTest, TuneFileHasItsSizes)
{
    ASSERT_TRUE(write_tune_wav(&folder, "c.wav", "C", 1000));
    std::vector<uint8_t> bytes = read_bytes("c.wav");
    ASSERT_EQ(bytes.size(), 44u + 44100u);
    EXPECT_EQ(le32_at(bytes, 40), 44100u);  // one second of 16-bit mono at 22050 Hz
    // The RIFF size leaves out its own 8 bytes of tag and size: 44 + 44100 - 8 = 44136.
    EXPECT_EQ(le32_at(bytes, 4), 44100u + 36u);
    WAV_INFO info;
    EXPECT_TRUE(read_info(bytes, &info));
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samples_per_second, 22050u);
    EXPECT_EQ(info.bits_per_sample, 16);

    // The 644 Hz note crosses zero upwards about 644 times in its second.
    int crossings = 0;
    // Starts at the second sample, so that i - 2 is the first one at offset 44.
    for (size_t i = 46; i + 1 < bytes.size(); i += 2)
    {
        // The two bytes are joined as an int from 0 to 65535; the cast to 16 bits brings back the
        // sign.
        int16_t before = static_cast<int16_t>(bytes[i - 2] | (bytes[i - 1] << 8));
        int16_t now = static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (before < 0 && now >= 0)
            ++crossings;
    }
    // The few crossings of leeway cover the start and end of the note, where a cycle may not be
    // counted.
    EXPECT_NEAR(crossings, 644, 3);
}

TEST_F(WavFileTest, EightBitStereoTuneIsUnsigned)
{
    TUNE_OPTIONS options;
    options.sixteen_bit = false;
    options.stereo = true;
    options.samples_per_second = 8000;
    ASSERT_TRUE(write_tune_wav(&folder, "c8.wav", "&C", 500, &options));
    std::vector<uint8_t> bytes = read_bytes("c8.wav");
    // Two channels, a rest and a note, and 8000 * 0.5 = 4000 frames for each of them, at one byte
    // a sample.
    ASSERT_EQ(bytes.size(), 44u + 2u * 2u * 4000u);
    EXPECT_EQ(bytes[44], 128);  // silence of the rest
    EXPECT_EQ(bytes[45], 128);
    bool above = false, below = false;
    // Skips the rest, which fills 4000 frames of 2 bytes. The note must then swing more than 72 to
    // both sides of the middle value 128, above 200 and below 56.
    for (size_t i = 44 + 8000; i < bytes.size(); ++i)
    {
        above = above || bytes[i] > 200;
        below = below || bytes[i] < 56;
    }
    EXPECT_TRUE(above && below);
}

TEST_F(WavFileTest, TuneIntoMissingFolderFails)
{
    FOLDER gone;
    ASSERT_TRUE(gone.set_from_absolute_path(path.c_str()));
    // The folder has to exist when it is entered; removing it afterwards leaves gone pointing at a
    // path that is no longer there.
    ASSERT_TRUE(gone.enter("sub", true));
    std::string sub = std::string(gone.path_text());
    ASSERT_EQ(rmdir(sub.c_str()), 0);
    EXPECT_FALSE(write_tune_wav(&gone, "x.wav", "C", 10));
}
