#pragma once
// A sound channel played by the ALSA mixer thread: the decoded sound as signed 16-bit
// little-endian stereo frames at 44100 Hz, with the play position. The channel's
// mutex guards samples, position and length: the mixer holds it while it mixes the
// channel, the main thread while it clears or loads.
#include "platform/linux_sound_buffer.h"

#include <cstdint>
#include <mutex>

class ALSA_SOUND_BUFFER : public LINUX_SOUND_BUFFER
{
  public:
    ALSA_SOUND_BUFFER() = default;
    ~ALSA_SOUND_BUFFER() override;

    void clear() override;
    void service() override {}
    void stop() override { clear(); }
    bool is_playing() override;
    bool load_data(DATA_FILE* file, bool loop) override;

    // Mixes the channel's next chunk (at most max_bytes) into the mix buffer with the
    // channel's gains and advances it (mix_sound_frames). Answers the new filled count.
    // Called by the mixer thread.
    int32_t mix_next_chunk(int16_t* mix, int32_t filled_bytes, int32_t max_bytes);

    // Installs frames already in the device's format as the channel's sound and wakes
    // the mixer; the buffer takes ownership of samples (allocated with new[]). The
    // length is cut to whole frames.
    void set_samples(uint8_t* new_samples, int32_t new_length, bool new_loop);

    int32_t get_position();
    int32_t get_length();

  private:
    std::mutex mutex;
    uint8_t* samples = nullptr;
    bool loop = false;
    int32_t position = 0;
    int32_t length = 0;
};

// Repeat factor of a sample rate: round(44100 / rate) in single precision (22050 Hz
// gives 2, 8000 Hz 6); 0 for a rate of 0.
int32_t get_sound_repeat_factor(uint32_t rate);
// Widens frames input frames (8- or 16-bit, mono or stereo: any channel count other
// than 1 counts as stereo) at the start of buffer into signed 16-bit stereo frames,
// each written repeat times, in place from the last frame to the first. The buffer
// holds frames * repeat * 4 bytes.
void widen_sound_frames(uint8_t* buffer, int64_t frames, int32_t channels, int32_t bits, int32_t repeat);
