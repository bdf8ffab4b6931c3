#include "platform/sound.h"

#include "platform/alsa_sound_buffer.h"
#include "platform/fatal_error.h"

#include <alsa/asoundlib.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace sound_impl
{
constexpr int16_t MAX_CHANNELS = 20;
constexpr const char* DEFAULT_DEVICE = "plughw";

ALSA_SOUND_BUFFER** channels = nullptr;
int16_t channel_count = 0;

// Written by one thread, read by the other.
std::atomic<bool> stop_flag{false};
std::atomic<bool> running_flag{false};
std::atomic<bool> device_open{false};

pthread_t mixer_thread;
bool mixer_joinable = false;
// The process that started the thread: a forked child (a test's death test, say)
// inherits the flags but not the thread, and must not wait for it.
pid_t mixer_process = 0;

// Start-up handshake: the thread tells whether the device opened before start_sound
// returns, so a load right after the start knows whether there is a device.
std::mutex start_mutex;
std::condition_variable start_signal;
bool start_answered = false;

// The mixer waits here while no channel has anything to play. Every new sound and the
// stop request move the counter on.
std::mutex wake_mutex;
std::condition_variable wake_signal;
uint64_t wake_count = 0;

char device_name[128] = "";

uint32_t min_rate = DEFAULT_SOUND_MIN_RATE;
uint32_t max_rate = DEFAULT_SOUND_MAX_RATE;
uint32_t device_rate = 44100; // the rate the device was opened with
int64_t max_expanded_bytes = DEFAULT_SOUND_MAX_EXPANDED_BYTES;

const char* get_default_device()
{
    const char* env = std::getenv("KWEL_ALSA_DEVICE");
    return (env && *env) ? env : DEFAULT_DEVICE;
}

bool is_valid_channel(int8_t channel)
{
    return channels != nullptr && channel >= 0 && channel < channel_count && channels[channel] != nullptr;
}

snd_pcm_t* open_device()
{
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, get_sound_device_name(), SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return nullptr;
    snd_pcm_hw_params_t* params = nullptr;
    bool ok = snd_pcm_hw_params_malloc(&params) >= 0;
    if (ok)
    {
        unsigned int rate = 44100;
        snd_pcm_uframes_t period = 256;
        unsigned int periods = 2;
        int dir = 0;
        ok = snd_pcm_hw_params_any(pcm, params) >= 0 &&
             snd_pcm_hw_params_set_access(pcm, params, SND_PCM_ACCESS_RW_INTERLEAVED) >= 0 &&
             snd_pcm_hw_params_set_format(pcm, params, SND_PCM_FORMAT_S16_LE) >= 0 &&
             snd_pcm_hw_params_set_rate_near(pcm, params, &rate, &dir) >= 0 &&
             snd_pcm_hw_params_set_channels(pcm, params, 2) >= 0 &&
             snd_pcm_hw_params_set_period_size_near(pcm, params, &period, &dir) >= 0 &&
             snd_pcm_hw_params_set_periods_near(pcm, params, &periods, &dir) >= 0 &&
             snd_pcm_hw_params(pcm, params) >= 0;
        snd_pcm_hw_params_free(params);
        device_rate = rate > 0 ? rate : 44100;
    }
    if (!ok)
    {
        snd_pcm_close(pcm);
        return nullptr;
    }
    return pcm;
}

// A device that takes frames faster than it plays them (the "null" device, some network
// sinks) would let the mixer spin through a looping sound at full speed: the mixer keeps
// itself at most a little ahead of the time the frames it has sent take to play.
class MIXER_PACE
{
  public:
    void restart()
    {
        start = std::chrono::steady_clock::now();
        frames = 0;
    }
    void sent(int64_t n, uint32_t rate)
    {
        frames += n;
        const auto due = start + std::chrono::microseconds(frames * 1000000 / (rate > 0 ? rate : 44100));
        const auto now = std::chrono::steady_clock::now();
        if (due - now > std::chrono::milliseconds(AHEAD_MS))
            std::this_thread::sleep_until(due - std::chrono::milliseconds(AHEAD_MS));
        // A device that fell behind (a real one that blocked) starts the count again.
        if (now - due > std::chrono::milliseconds(AHEAD_MS))
            restart();
    }

  private:
    static constexpr int32_t AHEAD_MS = 40;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    int64_t frames = 0;
};

void answer_start(bool opened)
{
    device_open.store(opened);
    std::lock_guard<std::mutex> lock(start_mutex);
    start_answered = true;
    start_signal.notify_all();
}

void* sound_mixer_thread(void*)
{
    running_flag.store(true);
    snd_pcm_t* pcm = open_device();
    answer_start(pcm != nullptr);
    if (pcm != nullptr)
    {
        int16_t mix[SOUND_MIX_CHUNK_BYTES / 2] = {};
        int32_t filled = 0;
        int32_t sent = 0;
        MIXER_PACE pace;
        while (true)
        {
            if (stop_flag.load())
            {
                snd_pcm_drop(pcm);
                break;
            }
            if (sent < filled)
            {
                snd_pcm_sframes_t written =
                    snd_pcm_writei(pcm, reinterpret_cast<uint8_t*>(mix) + sent, (filled - sent) / 4);
                if (written < 0)
                {
                    // An underrun (or a suspend): prepare the device and retry the
                    // chunk in the next pass. A device that cannot be prepared is gone.
                    if (snd_pcm_prepare(pcm) < 0)
                        break;
                    continue;
                }
                sent += static_cast<int32_t>(written) * 4;
                pace.sent(written, device_rate);
                if (sent < filled)
                    continue;
                sent = 0;
            }
            uint64_t seen;
            {
                std::lock_guard<std::mutex> lock(wake_mutex);
                seen = wake_count;
            }
            filled = mix_sound_chunk(channels, channel_count, mix);
            if (filled == 0)
            {
                // Nothing plays: sleep until a channel gets a sound or the stop comes,
                // instead of spinning. The device runs dry meanwhile; the first write
                // afterwards recovers it.
                std::unique_lock<std::mutex> lock(wake_mutex);
                wake_signal.wait(lock, [seen] { return stop_flag.load() || wake_count != seen; });
                pace.restart();
            }
        }
        snd_pcm_close(pcm);
    }
    device_open.store(false);
    running_flag.store(false);
    return nullptr;
}

void free_channels()
{
    if (channels == nullptr)
        return;
    for (int16_t i = 0; i < channel_count; ++i)
        delete channels[i];
    delete[] channels;
    channels = nullptr;
    channel_count = 0;
}
} // namespace sound_impl

void set_sound_device_name(const char* name)
{
    if (name == nullptr || *name == '\0')
    {
        sound_impl::device_name[0] = '\0';
        return;
    }
    std::snprintf(sound_impl::device_name, sizeof sound_impl::device_name, "%s", name);
}

const char* get_sound_device_name()
{
    return sound_impl::device_name[0] ? sound_impl::device_name : sound_impl::get_default_device();
}

void set_sound_rate_limits(int64_t low, int64_t high)
{
    sound_impl::min_rate = low > 0 && low <= UINT32_MAX ? static_cast<uint32_t>(low) : DEFAULT_SOUND_MIN_RATE;
    sound_impl::max_rate = high > 0 && high <= UINT32_MAX ? static_cast<uint32_t>(high) : DEFAULT_SOUND_MAX_RATE;
}

uint32_t get_sound_min_rate() { return sound_impl::min_rate; }

uint32_t get_sound_max_rate() { return sound_impl::max_rate; }

void set_sound_max_expanded_bytes(int64_t bytes)
{
    sound_impl::max_expanded_bytes = bytes > 0 ? bytes : DEFAULT_SOUND_MAX_EXPANDED_BYTES;
}

int64_t get_sound_max_expanded_bytes() { return sound_impl::max_expanded_bytes; }

bool is_sound_device_open() { return sound_impl::running_flag.load() && sound_impl::device_open.load(); }

void wake_sound_mixer()
{
    std::lock_guard<std::mutex> lock(sound_impl::wake_mutex);
    ++sound_impl::wake_count;
    sound_impl::wake_signal.notify_all();
}

LINUX_SOUND_BUFFER* get_sound_channel(int8_t channel)
{
    return sound_impl::is_valid_channel(channel) ? sound_impl::channels[channel] : nullptr;
}

int16_t get_sound_channel_count() { return sound_impl::channels ? sound_impl::channel_count : 0; }

void init_sound(SOUND_HANDLER& handler, int16_t n)
{
    if (sound_impl::channels != nullptr)
        report_fatal_error(0x14, nullptr);
    if (n > sound_impl::MAX_CHANNELS)
        n = sound_impl::MAX_CHANNELS;
    if (n <= 0)
        n = 1;
    handler.channel_count = n;
    sound_impl::channel_count = n;
    start_sound(handler, n);
}

int32_t start_sound(SOUND_HANDLER& handler, int16_t n)
{
    // A restart replaces the old channels; the old thread must be gone first.
    stop_sound_mixer();
    sound_impl::free_channels();
    if (n > sound_impl::MAX_CHANNELS)
        n = sound_impl::MAX_CHANNELS;
    if (n <= 0)
        n = 1;
    sound_impl::channels = new ALSA_SOUND_BUFFER*[n];
    for (int16_t i = 0; i < n; ++i)
        sound_impl::channels[i] = new ALSA_SOUND_BUFFER();
    sound_impl::channel_count = n;
    handler.channel_count = n;

    sound_impl::stop_flag.store(false);
    sound_impl::device_open.store(false);
    {
        std::lock_guard<std::mutex> lock(sound_impl::start_mutex);
        sound_impl::start_answered = false;
    }
    // Running from here on, so that a stop right after the start waits for the thread.
    sound_impl::running_flag.store(true);
    int result = pthread_create(&sound_impl::mixer_thread, nullptr, sound_impl::sound_mixer_thread, nullptr);
    if (result != 0)
    {
        sound_impl::running_flag.store(false);
        return result;
    }
    sound_impl::mixer_joinable = true;
    sound_impl::mixer_process = getpid();
    fatal_error_hooks().stop_sound_mixer = stop_sound_mixer;
    std::unique_lock<std::mutex> lock(sound_impl::start_mutex);
    sound_impl::start_signal.wait(lock, [] { return sound_impl::start_answered; });
    return 0;
}

int32_t play_sound(SOUND_HANDLER& handler, int8_t channel, FOLDER* folder, const char* file_name, int32_t volume,
                   int32_t pan, bool loop)
{
    if (!sound_impl::is_valid_channel(channel))
        return -1;
    volume = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
    pan = pan < -100 ? -100 : (pan > 100 ? 100 : pan);
    LINUX_SOUND_BUFFER* buffer = sound_impl::channels[channel];
    buffer->set_volume_and_pan(volume, pan);
    if (!buffer->load_file(folder, file_name, loop))
        return -1;
    return channel;
}

int32_t play_sound_on_free_channel(SOUND_HANDLER& handler, FOLDER* folder, const char* file_name, int32_t volume,
                                   int32_t pan, bool loop)
{
    for (int16_t i = 0; i < get_sound_channel_count(); ++i)
    {
        if (sound_impl::channels[i] != nullptr && !sound_impl::channels[i]->is_playing())
            return play_sound(handler, static_cast<int8_t>(i), folder, file_name, volume, pan, loop);
    }
    return -1;
}

bool is_sound_playing(SOUND_HANDLER& handler, int8_t channel)
{
    return sound_impl::is_valid_channel(channel) && sound_impl::channels[channel]->is_playing();
}

void stop_sound(SOUND_HANDLER& handler, int8_t channel)
{
    if (channel == -1)
    {
        for (int16_t i = 0; i < get_sound_channel_count(); ++i)
        {
            if (sound_impl::channels[i] != nullptr)
                sound_impl::channels[i]->stop();
        }
        return;
    }
    if (sound_impl::is_valid_channel(channel))
        sound_impl::channels[channel]->stop();
}

void set_sound_pan(SOUND_HANDLER& handler, int8_t channel, int32_t pan)
{
    if (!sound_impl::is_valid_channel(channel))
        return;
    pan = pan < -100 ? -100 : (pan > 100 ? 100 : pan);
    LINUX_SOUND_BUFFER* buffer = sound_impl::channels[channel];
    buffer->set_volume_and_pan(buffer->get_volume(), pan);
}

void stop_sound_mixer()
{
    if (sound_impl::mixer_joinable && sound_impl::mixer_process != getpid())
    {
        sound_impl::running_flag.store(false);
        sound_impl::mixer_joinable = false;
        return;
    }
    sound_impl::stop_flag.store(true);
    wake_sound_mixer();
    // The thread leaves a blocking write within one device period (about 6 ms).
    while (sound_impl::running_flag.load())
        usleep(1000);
    if (sound_impl::mixer_joinable)
    {
        pthread_join(sound_impl::mixer_thread, nullptr);
        sound_impl::mixer_joinable = false;
    }
}

void shutdown_sound(SOUND_HANDLER& handler)
{
    stop_sound_mixer();
    sound_impl::free_channels();
    handler.channel_count = 0;
    if (fatal_error_hooks().stop_sound_mixer == stop_sound_mixer)
        fatal_error_hooks().stop_sound_mixer = nullptr;
}

void service_sound_buffers()
{
    for (int16_t i = 0; i < get_sound_channel_count(); ++i)
    {
        if (sound_impl::channels[i] != nullptr)
            sound_impl::channels[i]->service();
    }
}

void compute_sound_gains(int32_t volume, int32_t pan, int32_t* left_gain, int32_t* right_gain)
{
    int32_t left_level = (100 - (pan > 0 ? pan : 0)) * volume / 100;
    int32_t right_level = (100 + (pan < 0 ? pan : 0)) * volume / 100;
    *left_gain = static_cast<int32_t>(std::pow(100.0, left_level / 100.0));
    *right_gain = static_cast<int32_t>(std::pow(100.0, right_level / 100.0));
}

int32_t mix_sound_frames(int16_t* mix, int32_t filled_bytes, const uint8_t* frames, int32_t n, int32_t left_gain,
                         int32_t right_gain)
{
    for (int32_t j = 0; j + 4 <= n; j += 4)
    {
        int32_t left = static_cast<int16_t>(frames[j] | (frames[j + 1] << 8));
        int32_t right = static_cast<int16_t>(frames[j + 2] | (frames[j + 3] << 8));
        left = left * left_gain / 100;
        right = right * right_gain / 100;
        int16_t* out = mix + j / 2;
        if (j < filled_bytes)
        {
            left += out[0];
            right += out[1];
        }
        // Held in 16 bits: a sum beyond the range wraps around, it is not clipped.
        out[0] = static_cast<int16_t>(static_cast<uint16_t>(left));
        out[1] = static_cast<int16_t>(static_cast<uint16_t>(right));
    }
    return filled_bytes > n ? filled_bytes : n;
}

int32_t mix_sound_chunk(ALSA_SOUND_BUFFER* const* channels, int32_t count, int16_t* mix)
{
    if (channels == nullptr)
        return 0;
    int32_t filled = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        if (channels[i] != nullptr)
            filled = channels[i]->mix_next_chunk(mix, filled, SOUND_MIX_CHUNK_BYTES);
    }
    return filled;
}
