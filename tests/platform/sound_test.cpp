/*
 * Tests the sound path from a WAV file to mixed output. Files are built in memory, written to a
 * temporary folder, checked and widened to 16-bit stereo for a 44100 Hz device, then mixed in
 * chunks by a thread that plays them. The mixing and widening functions are tested directly on
 * small buffers, without a device. The other tests open ALSA's null device, or a name that cannot
 * be opened. Device name, size limit and rate range are global settings, so they are set before
 * use and put back afterwards; a second initialisation without a shutdown in between is fatal.
 */
#include "platform/alsa_sound_buffer.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/sound.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A RIFF/WAVE file of the given format around the sample bytes.
std::vector<uint8_t> make_sound_wav(uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out;
    // WAV numbers are stored with the lowest byte first; shifting gives that order on any host.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 bytes for the WAVE tag, 24 for the format
    // chunk and 8 for the data chunk header make 36, plus the samples.
    put32(static_cast<uint32_t>(36 + data.size()));
    tag("WAVE");
    tag("fmt ");
    put32(16);
    // Format tag 1 means uncompressed PCM; the 16 written before it is the length of the format
    // fields that follow.
    put16(1);
    put16(channels);
    put32(rate);
    // Bytes per second, then bytes per frame. For 44100 Hz 16-bit stereo these are 176400 and 4.
    put32(rate * channels * bits / 8);
    put16(static_cast<uint16_t>(channels * bits / 8));
    put16(bits);
    tag("data");
    put32(static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

void write_sound_file(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> frames16(std::initializer_list<int16_t> samples)
{
    std::vector<uint8_t> out;
    for (int16_t s : samples)
    {
        // The cast to unsigned keeps the bit pattern of negative samples: -2 is 0xFFFE and is
        // stored as FE, FF.
        out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) & 0xFF));
        out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
    }
    return out;
}

int16_t sample_at(const uint8_t* bytes, int index)
{
    // The index counts samples, not frames, so in stereo data even indexes are left and odd ones
    // right.
    return static_cast<int16_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
}

// Channel samples handed to set_samples (which takes ownership).
uint8_t* copy_samples(const std::vector<uint8_t>& bytes)
{
    uint8_t* copy = new uint8_t[bytes.size()];
    std::memcpy(copy, bytes.data(), bytes.size());
    return copy;
}

bool wait_until_silent(SOUND_HANDLER& handler, int8_t channel, int milliseconds)
{
    // Playback ends on the mixer's own thread, so the state is polled against a deadline. The
    // steady clock keeps the wait independent of changes to the system time.
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end)
    {
        if (!is_sound_playing(handler, channel))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Gives each test a temporary folder and the null device name. The name has to be in place before
// a test calls init_sound, which opens the device.
class SoundDeviceTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        set_sound_device_name("null");
        folder_path = kwel_test::make_temp_folder("sound");
        ASSERT_TRUE(folder.set_from_absolute_path(folder_path.c_str()));
    }
    void TearDown() override
    {
        // This also runs after a failed assertion. Without it the next test's initialisation would
        // be a second one, which is fatal.
        shutdown_sound(handler);
        set_sound_device_name(nullptr);
    }
    void write(const char* name, const std::vector<uint8_t>& bytes) { write_sound_file(folder_path + "/" + name, bytes); }

    SOUND_HANDLER handler;
    FOLDER folder;
    std::string folder_path;
};
} // namespace

TEST(SoundMix, GainsFollowVolumeAndPan)
{
    // Gains are percentages that fall tenfold for each 50 steps: volume 100 gives 100, 50 gives 10
    // and 0 gives 1. Pan weakens the side it moves away from, so pan 50 at full volume leaves the
    // right at 100 and the left at 10. Volume 50 with pan -100 weakens the right side twice, yet
    // it stays at 1.
    struct CASE
    {
        int32_t volume, pan, left, right;
    } cases[] = {
        {100, 0, 100, 100}, {50, 0, 10, 10},   {0, 0, 1, 1},     {100, 100, 1, 100},
        {100, -100, 100, 1}, {100, 50, 10, 100}, {50, -100, 10, 1},
    };
    for (const CASE& c : cases)
    {
        // Neither value is a possible gain, so an output that was not written shows up as a
        // failure.
        int32_t left = -1, right = -1;
        compute_sound_gains(c.volume, c.pan, &left, &right);
        EXPECT_EQ(left, c.left) << "volume " << c.volume << " pan " << c.pan;
        EXPECT_EQ(right, c.right) << "volume " << c.volume << " pan " << c.pan;
    }
}

TEST(SoundMix, ScalesTruncatingTowardZero)
{
    std::vector<uint8_t> in = frames16({1000, -1000, 15, -15});
    int16_t mix[4] = {};
    // The second argument tells how many bytes earlier channels have filled. With 0 the samples
    // replace what is in the mix, and the answer is the new filled count in bytes.
    EXPECT_EQ(mix_sound_frames(mix, 0, in.data(), 8, 100, 100), 8);
    EXPECT_EQ(mix[0], 1000);
    EXPECT_EQ(mix[1], -1000);
    EXPECT_EQ(mix[2], 15);
    EXPECT_EQ(mix[3], -15);
    // Left samples take gain 10 and right ones gain 1: 1000 * 10 / 100 = 100, -1000 * 1 / 100 =
    // -10, and 15 * 10 / 100 = 1.5 becomes 1.
    mix_sound_frames(mix, 0, in.data(), 8, 10, 1);
    EXPECT_EQ(mix[0], 100);
    EXPECT_EQ(mix[1], -10);
    EXPECT_EQ(mix[2], 1);
    EXPECT_EQ(mix[3], 0);  // -15 / 100 truncates to 0
}

TEST(SoundMix, AddsBelowFilledAndStoresBeyond)
{
    std::vector<uint8_t> loud = frames16({30000, -30000, 30000, -30000});
    // The sevens tell adding from storing: 7 + 30000 = 30007 in the filled frame, plain 30000 in
    // the frame beyond it.
    int16_t mix[4] = {7, 7, 7, 7};
    // Only the first frame was filled by an earlier channel: the second is stored.
    EXPECT_EQ(mix_sound_frames(mix, 4, loud.data(), 8, 100, 100), 8);
    EXPECT_EQ(mix[0], 30007);
    EXPECT_EQ(mix[2], 30000);
    // A second loud channel wraps around in 16 bits instead of clipping.
    EXPECT_EQ(mix_sound_frames(mix, 8, loud.data(), 8, 100, 100), 8);
    // The left sample is 30007 + 30000 = 60007, which wraps to -5529. The right one is -29993 -
    // 30000 = -59993, which wraps to 5543.
    EXPECT_EQ(mix[0], static_cast<int16_t>(60007 - 65536));
    EXPECT_EQ(mix[1], static_cast<int16_t>(-59993 + 65536));
    EXPECT_EQ(mix[2], static_cast<int16_t>(60000 - 65536));
    // A shorter chunk keeps the filled count.
    EXPECT_EQ(mix_sound_frames(mix, 8, loud.data(), 4, 100, 100), 8);
}

TEST(SoundMix, ChannelEndsOrLoops)
{
    ALSA_SOUND_BUFFER once;
    ALSA_SOUND_BUFFER looping;
    once.set_volume_and_pan(100, 0);
    looping.set_volume_and_pan(100, 0);
    // The buffer is heap memory that the channel owns from here on, so the test does not free it.
    // 8 bytes are two stereo frames.
    once.set_samples(copy_samples(frames16({100, 100, 200, 200})), 8, false);
    looping.set_samples(copy_samples(frames16({1, 2})), 4, true);
    ALSA_SOUND_BUFFER* channels[] = {&once, &looping};
    int16_t mix[SOUND_MIX_CHUNK_BYTES / 2] = {};

    // The first frame adds both channels: 100 + 1 and 100 + 2. The looping sound has just one
    // frame and does not restart within a chunk, so the second frame holds the other channel's 200
    // alone.
    EXPECT_EQ(mix_sound_chunk(channels, 2, mix), 8);
    EXPECT_EQ(mix[0], 101);
    EXPECT_EQ(mix[1], 102);
    EXPECT_EQ(mix[2], 200);
    // The one-shot channel has ended: silent and reset; the loop starts over.
    EXPECT_EQ(once.get_length(), 0);
    EXPECT_EQ(once.get_position(), 0);
    EXPECT_EQ(looping.get_length(), 4);
    EXPECT_EQ(looping.get_position(), 0);
    // With the one-shot channel gone, a single frame of 4 bytes is produced, and it replaces the
    // old 101 rather than adding to it.
    EXPECT_EQ(mix_sound_chunk(channels, 2, mix), 4);
    EXPECT_EQ(mix[0], 1);

    // A cleared channel contributes nothing even though it was set to loop, so the mix is empty
    // and the count 0.
    looping.clear();
    EXPECT_EQ(mix_sound_chunk(channels, 2, mix), 0);
}

TEST(SoundMix, LongSoundPlaysInChunksOf256Bytes)
{
    ALSA_SOUND_BUFFER channel;
    channel.set_volume_and_pan(100, 0);
    // 600 bytes are two full chunks of 256 and a rest of 88. The position advances by what was
    // taken, 512 after two chunks, and the length drops to 0 once the rest is mixed.
    std::vector<uint8_t> bytes(600, 0);
    channel.set_samples(copy_samples(bytes), 600, false);
    ALSA_SOUND_BUFFER* channels[] = {&channel};
    int16_t mix[SOUND_MIX_CHUNK_BYTES / 2] = {};
    EXPECT_EQ(mix_sound_chunk(channels, 1, mix), 256);
    EXPECT_EQ(mix_sound_chunk(channels, 1, mix), 256);
    EXPECT_EQ(channel.get_position(), 512);
    EXPECT_EQ(mix_sound_chunk(channels, 1, mix), 88);
    EXPECT_EQ(channel.get_length(), 0);
}

TEST(SoundWiden, RepeatFactorOfRates)
{
    // The factors agree with 44100 divided by the rate and rounded to the nearest whole number:
    // 44100 / 8000 is about 5.5 and gives 6, 44100 / 32000 is about 1.4 and gives 1. Rate 0
    // answers 0 instead of dividing.
    struct CASE
    {
        uint32_t rate;
        int32_t factor;
    } cases[] = {{44100, 1}, {32000, 1}, {22050, 2}, {11025, 4}, {8000, 6}, {0, 0}};
    for (const CASE& c : cases)
        EXPECT_EQ(get_sound_repeat_factor(c.rate), c.factor) << c.rate;
}

TEST(SoundWiden, MonoSixteenBitIsRepeatedOnBothSides)
{
    std::vector<uint8_t> buffer = frames16({1000, -2000});
    // Widening happens in place, so the buffer must already have its final size: 2 frames times 2
    // repeats times 4 bytes, 16 in all.
    buffer.resize(2 * 2 * 4);
    widen_sound_frames(buffer.data(), 2, 1, 16, 2);
    const int16_t expected[] = {1000, 1000, 1000, 1000, -2000, -2000, -2000, -2000};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(sample_at(buffer.data(), i), expected[i]) << i;
}

TEST(SoundWiden, EightBitSamplesAreUnsigned)
{
    // Stereo: left from the first byte, right from the second; 0 is the lowest level
    // and 255 the highest.
    std::vector<uint8_t> buffer = {0, 255, 128, 128};
    buffer.resize(2 * 4);
    // The expected values fit v * 257 - 32768, which spreads a byte over the full 16-bit range: 0
    // gives -32768, 255 gives 32767 and 128 gives 32896 - 32768 = 128.
    widen_sound_frames(buffer.data(), 2, 2, 8, 1);
    EXPECT_EQ(sample_at(buffer.data(), 0), -32768);
    EXPECT_EQ(sample_at(buffer.data(), 1), 32767);
    EXPECT_EQ(sample_at(buffer.data(), 2), 128);
    EXPECT_EQ(sample_at(buffer.data(), 3), 128);
}

TEST_F(SoundDeviceTest, PlaysOnTheNullDeviceUntilTheSoundEnds)
{
    init_sound(handler, 4);
    ASSERT_TRUE(is_sound_device_open()) << "ALSA's null device did not open";
    std::vector<uint8_t> samples(4 * 441, 0);  // 10 ms of 16-bit stereo
    write("short.wav", make_sound_wav(2, 44100, 16, samples));
    EXPECT_EQ(play_sound(handler, 2, &folder, "short.wav", 80, 0, false), 2);
    EXPECT_TRUE(wait_until_silent(handler, 2, 3000));

    EXPECT_EQ(play_sound(handler, 1, &folder, "short.wav", 80, 0, true), 1);
    // 30 ms is three times the length of the sound, so a channel still playing afterwards must
    // have looped.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(is_sound_playing(handler, 1));
    // Channel 1 is busy with the loop, so the search for a free channel settles on 0.
    EXPECT_EQ(play_sound_on_free_channel(handler, &folder, "short.wav", 50, 0, true), 0);
    // Channel -1 addresses all channels at once; both loops would otherwise go on.
    stop_sound(handler, -1);
    EXPECT_FALSE(is_sound_playing(handler, 0));
    EXPECT_FALSE(is_sound_playing(handler, 1));
}

TEST_F(SoundDeviceTest, BadChannelsAndFilesAnswerMinusOne)
{
    // A request for 25 channels is cut to 20, which makes 19 the last valid index and 20 the first
    // refused one.
    init_sound(handler, 25);
    EXPECT_EQ(handler.channel_count, 20);
    write("ok.wav", make_sound_wav(1, 22050, 16, std::vector<uint8_t>(64, 0)));
    EXPECT_EQ(play_sound(handler, 20, &folder, "ok.wav", 100, 0, false), -1);
    EXPECT_EQ(play_sound(handler, -1, &folder, "ok.wav", 100, 0, false), -1);
    EXPECT_EQ(play_sound(handler, 19, &folder, "missing.wav", 100, 0, false), -1);
    EXPECT_EQ(play_sound(handler, 19, &folder, "ok.wav", 100, 0, false), 19);
    EXPECT_FALSE(is_sound_playing(handler, 20));
    // After a shutdown the same handler may be initialised again. A request for 0 channels is then
    // raised to 1.
    shutdown_sound(handler);
    EXPECT_EQ(get_sound_channel_count(), 0);
    init_sound(handler, 0);
    EXPECT_EQ(handler.channel_count, 1);
}

TEST_F(SoundDeviceTest, UnsupportedFormatsAreRefused)
{
    init_sound(handler, 1);
    ASSERT_TRUE(is_sound_device_open());
    // Every row except the overflow one differs from a playable sound in a single property, so a
    // refusal can be traced to it. Each must leave the channel silent as well as answer -1.
    struct CASE
    {
        const char* what;
        uint16_t channels;
        uint32_t rate;
        uint16_t bits;
        size_t bytes;
    } cases[] = {
        {"48000 Hz", 2, 48000, 16, 64},
        {"12 bits", 1, 22050, 12, 64},
        {"rate 0", 1, 0, 16, 64},
        // One sample per second widens 44100 times: 64 KiB of input would need more
        // than 2 GiB, which the channel's 32-bit length cannot hold.
        {"expansion overflow", 1, 1, 8, 65536},
        {"no samples", 1, 22050, 16, 0},
    };
    for (const CASE& c : cases)
    {
        write("bad.wav", make_sound_wav(c.channels, c.rate, c.bits, std::vector<uint8_t>(c.bytes, 0x80)));
        EXPECT_EQ(play_sound(handler, 0, &folder, "bad.wav", 100, 0, false), -1) << c.what;
        EXPECT_FALSE(is_sound_playing(handler, 0)) << c.what;
    }
    write("notwav.wav", std::vector<uint8_t>(100, 'x'));
    EXPECT_EQ(play_sound(handler, 0, &folder, "notwav.wav", 100, 0, false), -1);
}

// Rates far from any real one and sounds that widen past the size limit are refused
// with an error box before anything is allocated, and quickly.
TEST_F(SoundDeviceTest, HostileSoundsAreRefusedFastWithAnError)
{
    // Collects the error texts shown while it exists, so the loop below can count and search them.
    RECORDING_HOOKS hooks;
    init_sound(handler, 1);
    ASSERT_TRUE(is_sound_device_open());
    struct CASE
    {
        const char* what;
        uint32_t rate;
        uint16_t bits;
        size_t bytes;
        int64_t max_expanded; // 0: the default limit
        const char* error;    // part of the expected error text, or null for a load
    } cases[] = {
        {"1 Hz, 12 KB", 1, 16, 12000, 0, "sample rate of 1 Hz is outside 4000 to 192000 Hz"},
        {"3999 Hz", 3999, 16, 64, 0, "outside 4000 to 192000"},
        {"192001 Hz", 192001, 16, 64, 0, "outside 4000 to 192000"},
        {"48000 Hz", 48000, 16, 64, 0, "above the 44100 Hz the device plays"},
        {"over the size limit", 4000, 8, 100, 4000, "more than the limit of 4000"},
        {"4000 Hz", 4000, 8, 100, 0, nullptr},
        {"at the size limit", 4000, 8, 100, 4400, nullptr},
    };
    for (const CASE& c : cases)
    {
        // The list grows with each error; emptying it lets every row expect exactly one entry or
        // none.
        hooks.errors.clear();
        // A limit of 0 brings back the default, so one row's limit does not leak into the next. At
        // 4000 Hz each sample is repeated 11 times as a 4-byte frame: 100 samples become 4400
        // bytes, too many for a limit of 4000 but accepted at exactly 4400.
        set_sound_max_expanded_bytes(c.max_expanded);
        write("s.wav", make_sound_wav(1, c.rate, c.bits, std::vector<uint8_t>(c.bytes, 0x80)));
        const auto start = std::chrono::steady_clock::now();
        const int32_t channel = play_sound(handler, 0, &folder, "s.wav", 100, 0, false);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(ms, 1000.0) << c.what;
        if (c.error == nullptr)
        {
            EXPECT_EQ(channel, 0) << c.what;
            EXPECT_TRUE(hooks.errors.empty()) << c.what;
            continue;
        }
        EXPECT_EQ(channel, -1) << c.what;
        ASSERT_EQ(hooks.errors.size(), 1u) << c.what;
        EXPECT_NE(hooks.errors[0].find(c.error), std::string::npos) << c.what << ": " << hooks.errors[0];
        EXPECT_NE(hooks.errors[0].find("ALSA_SOUND_BUFFER::load_data - "), std::string::npos);
    }
    // The limit and the rate range outlive this test, so both are returned to their defaults here
    // and below.
    set_sound_max_expanded_bytes(0);
    EXPECT_EQ(get_sound_max_expanded_bytes(), DEFAULT_SOUND_MAX_EXPANDED_BYTES);
    // The rate range is a setting too.
    set_sound_rate_limits(1000, 8000);
    // 2000 Hz lies below the default minimum of 4000, so this load succeeds only because the range
    // was changed.
    write("s.wav", make_sound_wav(1, 2000, 8, std::vector<uint8_t>(16, 0x80)));
    EXPECT_EQ(play_sound(handler, 0, &folder, "s.wav", 100, 0, false), 0);
    set_sound_rate_limits(0, 0);
    EXPECT_EQ(get_sound_min_rate(), DEFAULT_SOUND_MIN_RATE);
    EXPECT_EQ(get_sound_max_rate(), DEFAULT_SOUND_MAX_RATE);
}

TEST_F(SoundDeviceTest, LoadsWidenToDeviceFormat)
{
    init_sound(handler, 1);
    ASSERT_TRUE(is_sound_device_open());
    // 22050 Hz 16-bit mono: each sample twice, on both sides. Looping keeps it in place.
    write("mono.wav", make_sound_wav(1, 22050, 16, frames16({500, -500, 300})));
    ASSERT_EQ(play_sound(handler, 0, &folder, "mono.wav", 100, 0, true), 0);
    auto* channel = static_cast<ALSA_SOUND_BUFFER*>(get_sound_channel(0));
    // 3 samples, each repeated 2 times, in frames of 4 bytes: 24. A one-shot sound could have
    // ended by now and reset the length to 0.
    EXPECT_EQ(channel->get_length(), 3 * 2 * 4);
    // An odd byte at the end of 16-bit stereo data is not half a frame of sound.
    write("odd.wav", make_sound_wav(2, 44100, 16, std::vector<uint8_t>(9, 0)));
    // 9 bytes hold two whole 4-byte frames; the ninth byte is dropped, which leaves 8.
    ASSERT_EQ(play_sound(handler, 0, &folder, "odd.wav", 100, 0, true), 0);
    EXPECT_EQ(channel->get_length(), 8);
}

TEST_F(SoundDeviceTest, IdleMixerDoesNotSpin)
{
    init_sound(handler, 2);
    ASSERT_TRUE(is_sound_device_open());
    // Lets the start-up work of the mixer thread finish before the measurement begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    timespec start, end;
    // This clock adds up the processor time of all threads in the process, so a mixer looping
    // without waiting would show close to 0.3 s.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    // The nanosecond difference may be negative when a second boundary is crossed; the seconds
    // part makes up for it.
    double used = (end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;
    EXPECT_LT(used, 0.05) << "the mixer thread used CPU while nothing played";
}

TEST(SoundNoDevice, PlayAnswersMinusOneAndStopReturns)
{
    set_sound_device_name("kwel_no_such_device");
    SOUND_HANDLER handler;
    // A device that cannot be opened is not fatal: initialisation returns, and later calls have to
    // cope without a device.
    init_sound(handler, 2);
    EXPECT_FALSE(is_sound_device_open());
    std::string path = kwel_test::make_temp_folder("nosound");
    write_sound_file(path + "/a.wav", make_sound_wav(1, 22050, 16, std::vector<uint8_t>(64, 0)));
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(path.c_str()));
    EXPECT_EQ(play_sound(handler, 0, &folder, "a.wav", 100, 0, false), -1);
    // Stopping must return although no device was opened, and it must leave a state that the
    // shutdown can still handle.
    stop_sound_mixer();
    shutdown_sound(handler);
    set_sound_device_name(nullptr);
}

TEST(SoundSettings, DeviceNameDefaultsAndOverrides)
{
    // scripts/test exports KWEL_ALSA_DEVICE=null; without it the default is "plughw".
    const char* env = std::getenv("KWEL_ALSA_DEVICE");
    // Null and the empty string both drop an override. The name then comes from the environment
    // variable if that is set and not empty, otherwise from the built-in default.
    set_sound_device_name(nullptr);
    EXPECT_STREQ(get_sound_device_name(), env && *env ? env : "plughw");
    set_sound_device_name("hw:1");
    EXPECT_STREQ(get_sound_device_name(), "hw:1");
    set_sound_device_name("");
    EXPECT_STREQ(get_sound_device_name(), env && *env ? env : "plughw");
}

TEST(SoundDeathTest, SecondInitIsFatal)
{
    // In this style the child runs the test program afresh instead of continuing from a fork,
    // which matters in a process where sound threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in the child process, so the replaced message hook, the device and both
    // handlers vanish with it.
    EXPECT_EXIT(
        {
            fatal_error_hooks().show_message = [](const char*, const char*) {};
            set_sound_device_name("null");
            SOUND_HANDLER first;
            SOUND_HANDLER second;
            init_sound(first, 1);
            init_sound(second, 1);
        },
        ::testing::ExitedWithCode(255), "");
}
