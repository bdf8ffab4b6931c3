/*
 * Reads and writes RIFF/WAVE files. The reader walks the chunks from the file start and records
 * the sample format and where the sample bytes lie, without loading any samples. The writer turns
 * a melody text into a list of notes, then computes each note sample by sample as a sum of sines
 * shaped by an envelope. It writes the header first with zero sizes and goes back to fill them in
 * once the data length is known. Multi-byte fields pass through small little-endian helpers, so
 * the byte order of the machine does not matter.
 */
#include "platform/wav_file.h"

#include "platform/data_file.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

namespace wav_file_impl
{
DEBUG_STREAM& get_wav_debug_stream()
{
    // Made on first use, so that its settings file is read once the folders exist.
    static DEBUG_STREAM stream("WAV file loading debug", 0, true);
    return stream;
}

// Low byte first: the bytes 0x22 0x56 give 0x5622, which is 22050.
uint16_t get_le16(const uint8_t* b) { return static_cast<uint16_t>(b[0] | (b[1] << 8)); }

uint32_t get_le32(const uint8_t* b)
{
    // Each byte is widened to 32 unsigned bits before its shift; as a plain int, a top byte of 128
    // or more would be shifted into the sign bit.
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
           (static_cast<uint32_t>(b[3]) << 24);
}

void put_le16(uint8_t* b, uint16_t v)
{
    b[0] = static_cast<uint8_t>(v & 0xFF);
    b[1] = static_cast<uint8_t>(v >> 8);
}

void put_le32(uint8_t* b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

// Moves past a chunk body (and its pad byte when the size is odd), never beyond the end.
void skip_body(DATA_FILE* file, uint32_t size, int64_t file_size)
{
    // The sum is made in 64 bits because a chunk may claim nearly 4 GiB, which would wrap in 32.
    // From position 100, a body of 7 bytes leads to 108: 7 bytes plus the pad byte.
    int64_t target = static_cast<int64_t>(file->get_position()) + size + (size & 1u);
    if (target > file_size)
        target = file_size;
    file->set_position(static_cast<int32_t>(target), false);
}

// Frequencies of the notes relative to C (just intonation), and whether a '#' applies.
struct NOTE_RATIO
{
    char letter;
    double natural;
    double sharp;  // 0: no sharp of this note
};
constexpr NOTE_RATIO NOTE_RATIOS[] = {
    {'C', 1.0, 17.0 / 16.0}, {'D', 9.0 / 8.0, 19.0 / 16.0}, {'E', 5.0 / 4.0, 0.0},       {'F', 4.0 / 3.0, 17.0 / 12.0},
    {'G', 3.0 / 2.0, 19.0 / 12.0}, {'A', 5.0 / 3.0, 85.0 / 48.0}, {'B', 15.0 / 8.0, 0.0},
};
// Length codes 0 to 9 as fractions of the note time.
constexpr double LENGTH_FACTORS[] = {1.0, 0.25, 0.375, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0};

// Loudness factor at time t of a note, 0 to 1 for a sustain of 0 to 100. With attack 0.2, decay
// 0.1 and sustain 80, it climbs to 1 at 0.2 s, is 0.9 at 0.25 s and settles at 0.8 from 0.3 s. The
// decay branch is entered only when decay is above zero, so its division is sound.
double get_envelope(const TUNE_OPTIONS& o, double t, double duration)
{
    double sustain = o.sustain / 100.0;
    double amplitude;
    if (t < o.attack)
        amplitude = o.attack > 0.0 ? t / o.attack : 1.0;
    else if (t < o.attack + o.decay)
        amplitude = 1.0 - (1.0 - sustain) * (t - o.attack) / o.decay;
    else if (o.tremolo && o.decay > 0.0)
    {
        // A triangle between the sustain level and full volume, period twice the decay.
        double phase = std::fmod(t - o.attack - o.decay, 2.0 * o.decay) / o.decay;
        // The phase runs from 0 up to 2, and the triangle starts at the sustain level, where the
        // decay ended, so there is no jump in loudness.
        amplitude = sustain + (1.0 - sustain) * (phase < 1.0 ? phase : 2.0 - phase);
    }
    else
        amplitude = sustain;
    // The release scales whatever stage the note is in, so a note too short for its full envelope
    // still fades out. With the default times and a 0.3 s note, the factor at 0.2 s is 1.0 times
    // 0.1/0.2, or 0.5.
    if (o.release > 0.0 && t > duration - o.release)
    {
        double left = duration - t;
        amplitude *= left > 0.0 ? left / o.release : 0.0;
    }
    return amplitude;
}

// The harmonics are added on top of the fundamental without rescaling, so the result can leave the
// range -1 to 1; write_tune_wav clips the samples for that reason.
double get_wave(double frequency, double t, const TUNE_OPTIONS& o)
{
    const double w = 2.0 * std::numbers::pi * frequency * t;
    double value = std::sin(w);
    if (o.even_harmonics)
        value += std::sin(2 * w) / 2.0 + std::sin(3 * w) / 3.0 + std::sin(4 * w) / 4.0;
    if (o.odd_harmonics)
        value += std::sin(3 * w) / 3.0 + std::sin(5 * w) / 5.0 + std::sin(7 * w) / 7.0;
    return value;
}
} // namespace wav_file_impl

bool read_wav_info(DATA_FILE* file, WAV_INFO* info)
{
    // The fields of info are filled in while walking, so after a false result it may hold a format
    // without data or the reverse. The file must stand at its start.
    if (file == nullptr || info == nullptr)
        return false;
    DEBUG_STREAM& log = wav_file_impl::get_wav_debug_stream();
    log.printf("Starting WAV load\n");
    uint8_t header[8];
    // The RIFF size in bytes 4 to 7 is read but not used; the real file size bounds the walk
    // instead.
    if (file->read(header, 8) != 8 || std::memcmp(header, "RIFF", 4) != 0)
    {
        log.printf("RIFF header missing\n");
        return false;
    }
    log.printf("Found RIFF header\n");
    if (file->read(header, 4) != 4 || std::memcmp(header, "WAVE", 4) != 0)
    {
        log.printf("RIFF format is not WAVE\n");
        return false;
    }
    log.printf("Got WAVE format RIFF\n");

    const int64_t file_size = file->get_size();
    bool have_format = false;
    bool have_data = false;
    while (file->get_position() < file_size)
    {
        log.printf("Reading subchunk from file offset %ld\n", static_cast<long>(file->get_position()));
        uint8_t chunk[8];
        int32_t got = file->read(chunk, 8);
        if (got <= 0)
            break;
        if (got < 8)
        {
            log.printf("Incompete subchunk header (most likely trailing bytes at end of file)\n\t");
            // The stray bytes go to the log with the rest, never to standard output.
            for (int32_t i = 0; i < got; ++i)
                log.printf("0x%X ", chunk[i]);
            log.printf("\n");
            // Back to the loop condition: the walk ends there at the end of the file, or at the
            // next read if that yields nothing.
            continue;
        }
        log.printf("Got '%c%c%c%c' subchunk\n", chunk[0], chunk[1], chunk[2], chunk[3]);
        uint32_t size = wav_file_impl::get_le32(chunk + 4);
        // A later format chunk overwrites the values of an earlier one, whereas for "data" the
        // first chunk counts and further ones are skipped.
        if (std::memcmp(chunk, "fmt", 3) == 0)
        {
            if (size <= 15)
            {
                log.printf("\tFormat subchunk does not contain enough byes!\n");
                return false;
            }
            uint8_t body[16];
            if (file->read(body, 16) != 16)
            {
                log.printf("\tFormat subchunk does not contain enough byes!\n");
                return false;
            }
            info->format_tag = wav_file_impl::get_le16(body);
            info->channels = wav_file_impl::get_le16(body + 2);
            info->samples_per_second = wav_file_impl::get_le32(body + 4);
            info->bytes_per_second = wav_file_impl::get_le32(body + 8);
            info->block_align = wav_file_impl::get_le16(body + 12);
            info->bits_per_sample = wav_file_impl::get_le16(body + 14);
            if (size > 16)
            {
                log.printf("\tMalformed format subchunk which contains extra byes! (is %d bytes should be 16 "
                           "bytes)\n\tWill continue assuming start of fmt chunk is valid.\n\tSkipping %d bytes.\n",
                           static_cast<int>(size), static_cast<int>(size - 16));
            }
            // Taking 16 off keeps the size odd or even, so the pad byte is still judged rightly: a
            // size of 18 skips 2 more bytes, 17 skips 1 and its pad.
            wav_file_impl::skip_body(file, size - 16, file_size);
            log.printf("\tFormat subchunk read in\n");
            have_format = true;
        }
        else if (std::memcmp(chunk, "data", 4) == 0 && !have_data)
        {
            // A data size beyond the end of the file (a truncated file, or a writer
            // that never went back to fill it in) covers only the bytes there are.
            int64_t position = file->get_position();
            int64_t available = file_size - position;
            info->data_size = static_cast<int64_t>(size) > available ? static_cast<uint32_t>(available) : size;
            info->data_position = static_cast<uint32_t>(position);
            wav_file_impl::skip_body(file, size, file_size);
            log.printf("\tData offset stored (length %ld)\n", static_cast<long>(info->data_size));
            have_data = true;
        }
        else
        {
            wav_file_impl::skip_body(file, size, file_size);
            log.printf("\tSubchunk skipped (length %ld)\n", static_cast<long>(size));
        }
    }
    log.printf("Complete\n\n");
    return have_format && have_data;
}

// Reads the text once, left to right; length and octave stay in force until changed, and unknown
// characters are passed over. "O3C#1a" at 500 ms sets the base to 161 * 8 = 1288 Hz, plays C# at
// 1288 * 17/16 = 1368.5 Hz for 0.5 s, then, with length code 1, a at 1288 * 5/3 / 2 = 1073.3 Hz
// for 0.125 s.
std::vector<TUNE_NOTE> parse_tune_text(const char* tune, int32_t note_time_ms)
{
    std::vector<TUNE_NOTE> notes;
    if (tune == nullptr)
        return notes;
    int length_code = 5;
    double base = 644.0;  // 161 Hz times 2 to the octave (2)
    for (const char* p = tune; *p; ++p)
    {
        char c = *p;
        if (c >= '0' && c <= '9')
        {
            length_code = c - '0';
            continue;
        }
        double duration = note_time_ms / 1000.0 * wav_file_impl::LENGTH_FACTORS[length_code];
        if (c == 'O')
        {
            // Looking one character ahead stays inside the text, since at worst it meets the
            // terminating zero. The digit is consumed here, or the loop would take it for a length
            // code.
            if (p[1] >= '0' && p[1] <= '9')
            {
                base = 161.0 * std::pow(2.0, p[1] - '0');
                ++p;
            }
            continue;
        }
        if (c == '&')
        {
            notes.push_back({0.0, duration});
            continue;
        }
        // Only a to g are folded to capitals; their small form marks the octave below. A small o
        // is therefore no octave command and is ignored.
        char upper = (c >= 'a' && c <= 'g') ? static_cast<char>(c - 'a' + 'A') : c;
        for (const wav_file_impl::NOTE_RATIO& ratio : wav_file_impl::NOTE_RATIOS)
        {
            if (ratio.letter != upper)
                continue;
            double factor = ratio.natural;
            if (p[1] == '#')
            {
                ++p;
                // E# and B# do not exist: the whole combination is skipped.
                if (ratio.sharp == 0.0)
                    break;
                factor = ratio.sharp;
            }
            double frequency = base * factor;
            if (c != upper)
                frequency /= 2.0;
            notes.push_back({frequency, duration});
            break;
        }
    }
    return notes;
}

bool write_tune_wav(FOLDER* folder, const char* file_name, const char* tune, int32_t note_time_ms,
                    const TUNE_OPTIONS* options)
{
    if (folder == nullptr)
        return false;
    const TUNE_OPTIONS o = options ? *options : TUNE_OPTIONS();
    DATA_FILE* file = folder->open_data_file(file_name, DATA_FILE_CREATE, 0, false);
    if (file == nullptr)
        return false;
    const uint16_t channels = o.stereo ? 2 : 1;
    const uint16_t bytes_per_sample = o.sixteen_bit ? 2 : 1;
    const uint32_t rate = o.samples_per_second > 0 ? static_cast<uint32_t>(o.samples_per_second) : 22050;

    uint8_t header[44];
    std::memcpy(header, "RIFF", 4);
    // Both size fields, here and at offset 40, hold zero until the samples are written.
    wav_file_impl::put_le32(header + 4, 0);
    std::memcpy(header + 8, "WAVEfmt ", 8);
    wav_file_impl::put_le32(header + 16, 16);
    wav_file_impl::put_le16(header + 20, 1);
    wav_file_impl::put_le16(header + 22, channels);
    wav_file_impl::put_le32(header + 24, rate);
    wav_file_impl::put_le32(header + 28, rate * channels * bytes_per_sample);
    wav_file_impl::put_le16(header + 32, static_cast<uint16_t>(channels * bytes_per_sample));
    wav_file_impl::put_le16(header + 34, static_cast<uint16_t>(bytes_per_sample * 8));
    std::memcpy(header + 36, "data", 4);
    wav_file_impl::put_le32(header + 40, 0);
    file->write(header, 44);

    // The sizes stay within the 32-bit fields of the header.
    const uint64_t max_data = 0xFFFFFFFFull - 36;
    uint64_t data_size = 0;
    const double full_scale = (o.sixteen_bit ? 32767.0 : 127.0) * o.volume / 100.0;
    for (const TUNE_NOTE& note : parse_tune_text(tune, note_time_ms))
    {
        // A fraction of a sample counts as a whole one. The tiny subtraction keeps rounding noise
        // from adding another: a product just above 2205 still gives 2205 samples, not 2206.
        int64_t samples = static_cast<int64_t>(std::ceil(note.duration * rate - 1e-9));
        // The limit is tested before each sample for the whole group of channels, so the data
        // never ends in the middle of one. Once it is reached, the remaining notes add nothing.
        for (int64_t i = 0; i < samples && data_size + channels * bytes_per_sample <= max_data; ++i)
        {
            // Time restarts at zero with each note, and with it the envelope and the phase of the
            // sines.
            double t = static_cast<double>(i) / rate;
            double value = 0.0;
            if (note.frequency > 0.0)
                value = full_scale * wav_file_impl::get_envelope(o, t, note.duration) *
                        wav_file_impl::get_wave(note.frequency, t, o);
            uint8_t bytes[2];
            if (o.sixteen_bit)
            {
                // Clipping comes before the cast, because converting a double outside the range of
                // int16_t is undefined. Harmonics or a volume above 100 can push a value there.
                double clipped = value > 32767.0 ? 32767.0 : (value < -32768.0 ? -32768.0 : value);
                wav_file_impl::put_le16(bytes, static_cast<uint16_t>(static_cast<int16_t>(clipped)));
            }
            else
            {
                // 8-bit WAV samples are unsigned with 128 as silence.
                double clipped = value > 127.0 ? 127.0 : (value < -128.0 ? -128.0 : value);
                bytes[0] = static_cast<uint8_t>(static_cast<int>(clipped) + 128);
            }
            for (uint16_t c = 0; c < channels; ++c)
                file->write(bytes, bytes_per_sample);
            data_size += static_cast<uint64_t>(channels) * bytes_per_sample;
        }
    }

    uint8_t size_field[4];
    file->set_position(40, false);
    wav_file_impl::put_le32(size_field, static_cast<uint32_t>(data_size));
    file->write(size_field, 4);
    file->set_position(4, false);
    // The RIFF size counts everything after its own field: the 44 header bytes less the first 8,
    // plus the data. One second with the default options has 44100 data bytes and gives 44136.
    wav_file_impl::put_le32(size_field, static_cast<uint32_t>(36 + data_size));
    file->write(size_field, 4);
    return close_data_file(file);
}
