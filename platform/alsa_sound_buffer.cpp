/*
 * Holds one sound as 16-bit stereo frames of 4 bytes and hands it to the mixer chunk by chunk.
 * load_data reads a WAV file, widens its samples in place to the device's format and passes the
 * buffer to set_samples, which takes ownership. The mixer then advances through it with
 * mix_next_chunk. The sample pointer, position, length and loop flag are shared between threads
 * and change only under the mutex; a length of 0 means that nothing plays.
 */
#include "platform/alsa_sound_buffer.h"

#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "platform/sound.h"
#include "platform/wav_file.h"

#include <cstdint>
#include <cstdio>
#include <new>

namespace alsa_sound_buffer_impl
{
constexpr uint32_t DEVICE_RATE = 44100;

// The factor 257 maps both ends exactly: 0 gives -32768, and 255 gives 65535 - 32768 = 32767.
int16_t widen_8bit(uint8_t sample)
{
    // Unsigned with 128 as silence, spread over the whole 16-bit range.
    return static_cast<int16_t>(sample * 257 - 32768);
}

// Puts the low byte first whatever the machine's byte order, and needs no alignment. The step
// through uint16_t keeps the sign: FF FF becomes 65535 and then -1.
int16_t read_16bit(const uint8_t* bytes)
{
    return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
}
} // namespace alsa_sound_buffer_impl

ALSA_SOUND_BUFFER::~ALSA_SOUND_BUFFER() { clear(); }

void ALSA_SOUND_BUFFER::clear()
{
    uint8_t* old_samples;
    {
        // Position and length go to 0 under the mutex first, so the mixer never reads
        // the samples freed below.
        std::lock_guard<std::mutex> lock(mutex);
        position = 0;
        length = 0;
        old_samples = samples;
        samples = nullptr;
        loop = false;
    }
    // Freed outside the lock so that the mixer waits only for the pointer swap. mix_next_chunk
    // uses the samples only while it holds the mutex, so nobody still reads the old buffer here.
    delete[] old_samples;
}

// A looping sound counts as playing until it is cleared or replaced, because its length stays set.
// With the device closed the answer is false whatever the position.
bool ALSA_SOUND_BUFFER::is_playing()
{
    if (!is_sound_device_open())
        return false;
    std::lock_guard<std::mutex> lock(mutex);
    return position < length;
}

// Counted in bytes of the widened sound, not of the file: 176400 bytes are one second at 44100
// frames of 4 bytes.
int32_t ALSA_SOUND_BUFFER::get_position()
{
    std::lock_guard<std::mutex> lock(mutex);
    return position;
}

// Falls to 0 when a sound that does not loop has ended, although its samples stay allocated until
// the next clear or set_samples.
int32_t ALSA_SOUND_BUFFER::get_length()
{
    std::lock_guard<std::mutex> lock(mutex);
    return length;
}

// Takes ownership of new_samples, which must come from new[] and must not be the buffer already
// held, since the old one is deleted below. Playback starts again from the beginning.
void ALSA_SOUND_BUFFER::set_samples(uint8_t* new_samples, int32_t new_length, bool new_loop)
{
    uint8_t* old_samples;
    {
        std::lock_guard<std::mutex> lock(mutex);
        old_samples = samples;
        samples = new_samples;
        position = 0;
        // Cut down to whole frames, so 4099 bytes become 4096. Null samples give length 0, which
        // keeps the mixer from reading them.
        length = new_samples ? (new_length / 4) * 4 : 0;
        loop = new_loop;
    }
    delete[] old_samples;
    wake_sound_mixer();
}

// Returns the new count of filled bytes in mix, or the given count unchanged when there is nothing
// to play. The gains are computed anew for each chunk, so a change of volume or pan is heard from
// the next one.
int32_t ALSA_SOUND_BUFFER::mix_next_chunk(int16_t* mix, int32_t filled_bytes, int32_t max_bytes)
{
    int32_t left_gain = 0;
    int32_t right_gain = 0;
    compute_sound_gains(get_volume(), get_pan(), &left_gain, &right_gain);
    std::lock_guard<std::mutex> lock(mutex);
    if (samples == nullptr || position >= length)
        return filled_bytes;
    // With a length of 10000, a position of 8000 and max_bytes of 4096, n is 2000. The position
    // then reaches the end and goes back to 0, from where a looping sound goes on at the next
    // call.
    int32_t n = length - position;
    if (n > max_bytes)
        n = max_bytes;
    filled_bytes = mix_sound_frames(mix, filled_bytes, samples + position, n, left_gain, right_gain);
    position += n;
    if (position >= length)
    {
        position = 0;
        if (!loop)
            length = 0;  // the sound has ended
    }
    return filled_bytes;
}

bool ALSA_SOUND_BUFFER::load_data(DATA_FILE* file, bool new_loop)
{
    if (!is_sound_device_open() || file == nullptr)
        return false;
    // From here on a failed load leaves the buffer empty. A closed device or a null file returns
    // earlier and leaves the old sound in place.
    clear();

    WAV_INFO info;
    if (!read_wav_info(file, &info))
        return false;
    char text[256];
    // The rate decides how often each frame is repeated: a rate far below any real one
    // would turn a small file into gigabytes.
    if (info.samples_per_second < get_sound_min_rate() || info.samples_per_second > get_sound_max_rate())
    {
        std::snprintf(text, sizeof text,
                      "ALSA_SOUND_BUFFER::load_data - the sample rate of %u Hz is outside %u to %u Hz",
                      static_cast<unsigned>(info.samples_per_second), static_cast<unsigned>(get_sound_min_rate()),
                      static_cast<unsigned>(get_sound_max_rate()));
        error_msgbox(text);
        return false;
    }
    // Frames are only repeated, never dropped, so a rate above the device's cannot be converted.
    if (info.samples_per_second > alsa_sound_buffer_impl::DEVICE_RATE)
    {
        std::snprintf(text, sizeof text,
                      "ALSA_SOUND_BUFFER::load_data - the sample rate of %u Hz is above the %u Hz the device plays",
                      static_cast<unsigned>(info.samples_per_second),
                      static_cast<unsigned>(alsa_sound_buffer_impl::DEVICE_RATE));
        error_msgbox(text);
        return false;
    }
    if (info.bits_per_sample != 8 && info.bits_per_sample != 16)
        return false;

    int32_t bytes_per_frame = (info.bits_per_sample / 8) * (info.channels == 1 ? 1 : 2);
    int32_t repeat = get_sound_repeat_factor(info.samples_per_second);
    int64_t frames = static_cast<int64_t>(info.data_size) / bytes_per_frame;
    // Sizes in 64 bits: a long file at a low rate must not wrap the channel's length.
    int64_t widened = frames * repeat * 4;
    if (frames == 0 || repeat <= 0)
        return false;
    // The INT32_MAX bound is what makes the cast to a 32-bit length at the end of this method
    // valid.
    if (widened > INT32_MAX || widened > get_sound_max_expanded_bytes())
    {
        std::snprintf(text, sizeof text,
                      "ALSA_SOUND_BUFFER::load_data - the sound would take %lld bytes, more than the limit of %lld",
                      static_cast<long long>(widened), static_cast<long long>(get_sound_max_expanded_bytes()));
        error_msgbox(text);
        return false;
    }
    // One buffer serves for the file's bytes and for the widened result. The file's size can be
    // the larger one: 4003 bytes of 16-bit stereo at repeat 1 widen to 4000, but all 4003 are
    // read.
    int64_t allocation = widened > info.data_size ? widened : info.data_size;
    uint8_t* buffer = new (std::nothrow) uint8_t[static_cast<size_t>(allocation)];
    if (buffer == nullptr)
        return false;

    file->set_position(static_cast<int32_t>(info.data_position), false);
    int32_t bytes_read = file->read(buffer, static_cast<int32_t>(info.data_size));
    // Counted again from what was really read, so a file that ends early plays its whole frames
    // and the unread rest of the buffer is not used.
    frames = bytes_read > 0 ? bytes_read / bytes_per_frame : 0;
    if (frames == 0)
    {
        delete[] buffer;
        return false;
    }
    // 16-bit stereo data with repeat 1 already has the output layout and stays as it was read.
    if (!(bytes_per_frame == 4 && info.bits_per_sample == 16 && repeat == 1))
        widen_sound_frames(buffer, frames, info.channels, info.bits_per_sample, repeat);
    set_samples(buffer, static_cast<int32_t>(frames * repeat * 4), new_loop);
    return true;
}

// Rounds to the nearest whole factor: 22050 Hz gives 2, 11025 gives 4, and 8000 gives 6 from 5.51.
// A rate of 0 gives 0, which load_data refuses.
int32_t get_sound_repeat_factor(uint32_t rate)
{
    if (rate == 0)
        return 0;
    return static_cast<int32_t>(44100.0f / static_cast<float>(rate) + 0.5f);
}

// Works in place, so the buffer must have room for frames * repeat * 4 bytes. A mono sample goes
// to both sides.
void widen_sound_frames(uint8_t* buffer, int64_t frames, int32_t channels, int32_t bits, int32_t repeat)
{
    bool stereo = channels != 1;
    int32_t in_size = (bits == 8 ? 1 : 2) * (stereo ? 2 : 1);
    int64_t out_size = static_cast<int64_t>(repeat) * 4;
    // From the last frame to the first: each output frame lies at or after its input,
    // so no input is overwritten before it is read.
    for (int64_t i = frames - 1; i >= 0; --i)
    {
        const uint8_t* in = buffer + i * in_size;
        int16_t left;
        int16_t right;
        if (bits == 8)
        {
            left = alsa_sound_buffer_impl::widen_8bit(in[0]);
            right = stereo ? alsa_sound_buffer_impl::widen_8bit(in[1]) : left;
        }
        else
        {
            left = alsa_sound_buffer_impl::read_16bit(in);
            right = stereo ? alsa_sound_buffer_impl::read_16bit(in + 2) : left;
        }
        // For 8-bit mono with repeat 2, frame 3 is read at byte 3 and written to bytes 24 to 31.
        // Frame 0 is read and written at the same place, which is why both samples are taken into
        // locals first.
        uint8_t* out = buffer + i * out_size;
        for (int32_t k = 0; k < repeat; ++k, out += 4)
        {
            out[0] = static_cast<uint8_t>(left & 0xFF);
            out[1] = static_cast<uint8_t>((left >> 8) & 0xFF);
            out[2] = static_cast<uint8_t>(right & 0xFF);
            out[3] = static_cast<uint8_t>((right >> 8) & 0xFF);
        }
    }
}
