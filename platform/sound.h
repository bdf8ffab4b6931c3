#pragma once
// Sound channels and the mixer thread. Each channel holds one decoded sound; the mixer
// thread opens the ALSA device, adds up the playing channels in chunks of 256 bytes
// with a gain per side, and writes the result to the device. The main thread only
// starts, stops and replaces sounds.
#include <cstdint>

class FOLDER;
class ALSA_SOUND_BUFFER;
class LINUX_SOUND_BUFFER;

// The object through which the application calls the channel API.
class SOUND_HANDLER
{
  public:
    int16_t channel_count = 0;
};

// Channels 0 .. n-1 (n clamped to 1..20) and the mixer thread. A second call while
// channels exist is fatal error 0x14.
void init_sound(SOUND_HANDLER& handler, int16_t n);
// Makes the channels and starts the mixer thread; answers the thread creation's result
// (0 when it started). Waits until the thread knows whether the device opened.
int32_t start_sound(SOUND_HANDLER& handler, int16_t n);
// Loads and starts a WAV file on a channel; answers the channel or -1.
int32_t play_sound(SOUND_HANDLER& handler, int8_t channel, FOLDER* folder, const char* file_name,
                   int32_t volume, int32_t pan, bool loop);
// play_sound on the lowest channel that is not playing; -1 when all play.
int32_t play_sound_on_free_channel(SOUND_HANDLER& handler, FOLDER* folder, const char* file_name,
                                   int32_t volume, int32_t pan, bool loop);
bool is_sound_playing(SOUND_HANDLER& handler, int8_t channel);
// -1 stops every channel.
void stop_sound(SOUND_HANDLER& handler, int8_t channel);
void set_sound_pan(SOUND_HANDLER& handler, int8_t channel, int32_t pan);
// Stops the mixer, then frees every channel.
void shutdown_sound(SOUND_HANDLER& handler);

// Sets the stop flag and waits until the mixer thread has ended. Safe to call when no
// mixer runs (the program's shutdown and the fatal-error path both call it).
void stop_sound_mixer();
// Per-step service of every channel, called from the main loop's platform step.
void service_sound_buffers();

// The ALSA playback device. The setting's default is "plughw"; the environment variable
// KWEL_ALSA_DEVICE replaces that default (tests use ALSA's "null" device). A null or
// empty name restores the default.
void set_sound_device_name(const char* name);
const char* get_sound_device_name();

// Limits of a sound load (settings). A file whose sample rate lies outside the range
// (default 4000 to 192000 Hz), or whose sound would take more than the largest expanded
// size once widened to the device's format (default 64 MiB), is refused with an error
// box. Values of 0 or less restore the defaults.
constexpr uint32_t DEFAULT_SOUND_MIN_RATE = 4000;
constexpr uint32_t DEFAULT_SOUND_MAX_RATE = 192000;
constexpr int64_t DEFAULT_SOUND_MAX_EXPANDED_BYTES = 64LL << 20;
void set_sound_rate_limits(int64_t min_rate, int64_t max_rate);
uint32_t get_sound_min_rate();
uint32_t get_sound_max_rate();
void set_sound_max_expanded_bytes(int64_t bytes);
int64_t get_sound_max_expanded_bytes();

// True while the mixer thread runs with an open device; loads need it.
bool is_sound_device_open();
// A channel got a new sound: wakes the mixer thread when it waits for something to play.
void wake_sound_mixer();
// The channel array and its count (null and 0 while no sound system exists).
LINUX_SOUND_BUFFER* get_sound_channel(int8_t channel);
int16_t get_sound_channel_count();

// Mixing arithmetic, kept free of the device so that it can be checked on its own.
// Gains of a channel: left and right from 1 (exponent 0) to 100 (exponent 1).
void compute_sound_gains(int32_t volume, int32_t pan, int32_t* left_gain, int32_t* right_gain);
// Mixes n bytes of stereo frames into mix (interleaved left, right int16): frames below
// filled_bytes are added (16-bit wrap-around, no clipping), later ones stored. Each
// sample is scaled by gain / 100, truncating toward zero. Answers max(filled, n).
int32_t mix_sound_frames(int16_t* mix, int32_t filled_bytes, const uint8_t* frames, int32_t n,
                         int32_t left_gain, int32_t right_gain);
// Mixes the next chunk (256 bytes at most) of every channel, in channel order, into a
// 256-byte mix buffer and advances the channels; answers the filled byte count (0 when
// no channel plays).
int32_t mix_sound_chunk(ALSA_SOUND_BUFFER* const* channels, int32_t count, int16_t* mix);

// Size of one mixed chunk in bytes (64 stereo frames).
constexpr int32_t SOUND_MIX_CHUNK_BYTES = 256;
