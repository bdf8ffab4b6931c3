// The shipped sounds folder against the ballpark sound's banks: every bank has files that
// the folder sorting puts into it and nowhere else, and every file is a clean 16-bit
// stereo wave the platform's loader accepts, of a length and level fit for its use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/recording_hooks.h"
#include "common/test_files.h"
#include "common/test_support.h"
#include "platform/folder.h"
#include "platform/sound.h"
#include "sim/playbyplay/game_sound_banks.h"

namespace
{
std::string get_sounds_folder()
{
    return kwel_test::source_folder() + "/data/sounds";
}

std::vector<std::string> get_sound_file_names()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(get_sounds_folder()))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool is_crowd_loop(const std::string& name)
{
    return name == GAME_SOUND_CROWD_ONE_FILE || name == GAME_SOUND_CROWD_TWO_FILE;
}

uint32_t read_u32(const std::string& bytes, size_t at)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
}

uint16_t read_u16(const std::string& bytes, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

// The samples of a RIFF/WAVE file, after checking that its chunks add up to the file and
// that it is 16-bit stereo PCM at 44,100 Hz; empty when it is not.
std::vector<int16_t> read_samples(const std::string& name, const std::string& bytes)
{
    std::vector<int16_t> samples;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    {
        ADD_FAILURE() << name << ": not a RIFF/WAVE file";
        return samples;
    }
    EXPECT_EQ(read_u32(bytes, 4), bytes.size() - 8) << name << ": the RIFF size";
    bool format_seen = false;
    size_t at = 12;
    while (at + 8 <= bytes.size())
    {
        const std::string id = bytes.substr(at, 4);
        const uint32_t size = read_u32(bytes, at + 4);
        if (at + 8 + size > bytes.size())
        {
            ADD_FAILURE() << name << ": chunk " << id << " runs past the end";
            return {};
        }
        if (id == "fmt ")
        {
            format_seen = size >= 16;
            EXPECT_EQ(read_u16(bytes, at + 8), 1) << name << ": not PCM";
            EXPECT_EQ(read_u16(bytes, at + 10), 2) << name << ": not stereo";
            EXPECT_EQ(read_u32(bytes, at + 12), 44100u) << name << ": the sample rate";
            EXPECT_EQ(read_u32(bytes, at + 16), 44100u * 4) << name << ": the byte rate";
            EXPECT_EQ(read_u16(bytes, at + 20), 4) << name << ": the block size";
            EXPECT_EQ(read_u16(bytes, at + 22), 16) << name << ": the sample width";
        }
        else if (id == "data")
        {
            EXPECT_TRUE(format_seen) << name << ": data before the format";
            EXPECT_EQ(size % 4, 0u) << name << ": a partial frame";
            samples.resize(size / 2);
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<int16_t>(read_u16(bytes, at + 8 + 2 * i));
        }
        at += 8 + size + (size & 1);
    }
    EXPECT_EQ(at, bytes.size()) << name << ": bytes after the last chunk";
    return samples;
}

double to_dbfs(int32_t peak)
{
    return 20.0 * std::log10(std::max(peak, 1) / 32768.0);
}
} // namespace

TEST(SoundFilesLint, EveryBankHasFilesThatTheFolderSortingPutsThere)
{
    std::map<int32_t, int32_t> files_of_bank;
    for (const std::string& name : get_sound_file_names())
    {
        EXPECT_TRUE(name.size() > 4 && name.compare(name.size() - 4, 4, ".wav") == 0) << name;
        const int32_t bank = get_game_sound_bank(name.c_str());
        ++files_of_bank[bank];
        // Only the crowd loops, which play by their fixed names, fall among the named
        // sounds: the program ships no announcer's name calls.
        EXPECT_EQ(bank == GAME_SOUND_NAMED, is_crowd_loop(name)) << name;
        // A name holding a second word ("shout" holds "out") would play in a bank its
        // maker did not mean.
        int32_t words = 0;
        for (const GAME_SOUND_BANK_WORD& entry : GAME_SOUND_BANK_WORDS)
            words += name.find(entry.word) != std::string::npos ? 1 : 0;
        EXPECT_EQ(words, is_crowd_loop(name) ? 0 : 1) << name;
    }
    EXPECT_EQ(files_of_bank[GAME_SOUND_NAMED], 2);
    for (const GAME_SOUND_BANK_WORD& entry : GAME_SOUND_BANK_WORDS)
    {
        // The crowd's reactions come often: two of each, so they do not repeat at once.
        const bool crowd = entry.category >= 3 && entry.category <= 6;
        EXPECT_GE(files_of_bank[entry.category], crowd ? 2 : 1) << entry.word;
    }
}

TEST(SoundFilesLint, EveryFileIsACleanWaveOfItsLengthAndLevel)
{
    int64_t total = 0;
    for (const std::string& name : get_sound_file_names())
    {
        const std::string bytes = kwel_test::read_file(get_sounds_folder() + "/" + name);
        total += static_cast<int64_t>(bytes.size());
        const std::vector<int16_t> samples = read_samples(name, bytes);
        if (samples.empty())
        {
            ADD_FAILURE() << name << ": no samples";
            continue;
        }
        const double seconds = static_cast<double>(samples.size() / 2) / 44100.0;
        int32_t peak = 0;
        for (int16_t s : samples)
            peak = std::max(peak, std::abs(static_cast<int32_t>(s)));
        EXPECT_LT(peak, 32000) << name << ": clips";
        if (is_crowd_loop(name))
        {
            EXPECT_GE(seconds, 3.0) << name;
            EXPECT_LE(seconds, 6.0) << name;
            // The loop repeats without a click: its last frame runs into its first.
            const size_t frames = samples.size() / 2;
            for (size_t side = 0; side < 2; ++side)
                EXPECT_LE(std::abs(samples[2 * (frames - 1) + side] - samples[side]), 655) << name << ": the loop's join";
        }
        else
        {
            EXPECT_GE(seconds, 0.1) << name;
            EXPECT_LE(seconds, 1.5) << name;
            EXPECT_GE(to_dbfs(peak), -20.0) << name << ": too quiet";
            EXPECT_LE(to_dbfs(peak), -1.0) << name << ": too loud";
        }
    }
    EXPECT_LT(total, 4000000) << "the sounds folder is too large";
}

TEST(SoundFilesLint, EveryFileLoadsThroughThePlatformOnTheNullDevice)
{
    RECORDING_HOOKS hooks;
    set_sound_device_name("null");
    SOUND_HANDLER handler;
    init_sound(handler, 18);
    ASSERT_TRUE(is_sound_device_open()) << "ALSA's null device did not open";
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(get_sounds_folder().c_str()));
    for (const std::string& name : get_sound_file_names())
    {
        const int8_t channel = static_cast<int8_t>(get_game_sound_bank(name.c_str()));
        EXPECT_EQ(play_sound(handler, channel, &folder, name.c_str(), 50, 0, false), channel) << name;
        stop_sound(handler, channel);
    }
    shutdown_sound(handler);
    set_sound_device_name(nullptr);
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}
