#pragma once
// One sound channel's buffer. The base class only carries volume and pan; the ALSA
// buffer (alsa_sound_buffer.h) holds the samples the mixer thread plays.
#include <atomic>
#include <cstdint>

class DATA_FILE;
class FOLDER;

class LINUX_SOUND_BUFFER
{
  public:
    LINUX_SOUND_BUFFER() = default;
    LINUX_SOUND_BUFFER(const LINUX_SOUND_BUFFER&) = delete;
    LINUX_SOUND_BUFFER& operator=(const LINUX_SOUND_BUFFER&) = delete;
    virtual ~LINUX_SOUND_BUFFER() = default;

    // Silences the channel and frees its samples.
    virtual void clear() {}
    // Per-step service from the main loop.
    virtual void service() {}
    virtual void stop() { clear(); }
    virtual bool is_playing() { return false; }
    // Reads a WAV file already opened for reading (no byte-order marker).
    virtual bool load_data(DATA_FILE* file, bool loop) { return false; }
    // Opens the file of the folder, loads it and closes it again.
    virtual bool load_file(FOLDER* folder, const char* file_name, bool loop);
    virtual void set_volume_and_pan(int32_t new_volume, int32_t new_pan);

    int32_t get_volume() const { return volume.load(std::memory_order_relaxed); }
    int32_t get_pan() const { return pan.load(std::memory_order_relaxed); }

  protected:
    // Read by the mixer thread without the channel mutex: single words, atomic.
    std::atomic<int32_t> volume{0};  // 0 .. 100
    std::atomic<int32_t> pan{0};     // -100 (left) .. 100 (right)
};
