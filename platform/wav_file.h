#pragma once
// RIFF/WAVE header reading for the sound channels, and a small tune synthesiser that
// writes a melody given as text into a new WAV file.
#include <cstdint>
#include <vector>

class DATA_FILE;
class FOLDER;

// What read_wav_info found: the "fmt " chunk's first 16 bytes, then where the samples
// lie. Sizes and positions are unsigned; the data size never reaches past the file's end.
struct WAV_INFO
{
    uint16_t format_tag = 0;  // 1 = PCM
    uint16_t channels = 0;
    uint32_t samples_per_second = 0;
    uint32_t bytes_per_second = 0;
    uint16_t block_align = 0;
    uint16_t bits_per_sample = 0;
    uint32_t data_size = 0;      // bytes of the "data" chunk
    uint32_t data_position = 0;  // file position of the first sample byte
};

// Walks the chunks of a WAV file opened for reading without byte-order marker. True
// when both a format chunk and a data chunk were found before the end of the file.
bool read_wav_info(DATA_FILE* file, WAV_INFO* info);

// Options of write_tune_wav; the defaults are those used when none are given.
struct TUNE_OPTIONS
{
    int32_t volume = 100;                // per cent of full scale
    int32_t samples_per_second = 22050;
    bool stereo = false;                 // stereo writes every sample twice
    bool sixteen_bit = true;             // else 8 bits
    double attack = 0.2;                 // seconds
    double decay = 0.1;
    double release = 0.2;
    int32_t sustain = 80;                // per cent of the volume
    bool tremolo = false;
    bool even_harmonics = false;
    bool odd_harmonics = false;
};

// One note of a tune: its frequency (0 for a rest) and duration in seconds.
struct TUNE_NOTE
{
    double frequency = 0.0;
    double duration = 0.0;
};

// The notes a tune text plays with the given note time in milliseconds.
std::vector<TUNE_NOTE> parse_tune_text(const char* tune, int32_t note_time_ms);

// Synthesises the tune into a new WAV file of the folder; false only when the file
// cannot be created.
bool write_tune_wav(FOLDER* folder, const char* file_name, const char* tune, int32_t note_time_ms,
                    const TUNE_OPTIONS* options = nullptr);
