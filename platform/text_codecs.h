#pragma once
// Stateless text codecs of the platform: Base64, the keyless byte scrambling behind
// KWEL_STRING's printable scrambled form, and the Latin-1 accent folding with which
// names are compared, searched and exported. Every codec takes explicit lengths and
// never writes past the output size it is given; an absent output asks for the size.
#include <cstdint>

// Encoded length R = ((length + 2) / 3) * 4. Writes R characters and a NUL only when
// the output size is above R; answers R either way.
int32_t base64_encode(const uint8_t* bytes, int32_t length, char* output, int32_t output_size);
// -1 for an absent text, a length that is not a multiple of 4, or a bad character met
// while decoding; 0 for the empty text; otherwise the decoded length D. Bytes are
// written only when the output is present and holds D bytes.
int32_t base64_decode(const char* text, uint8_t* output, int32_t output_size);

// length + 2 scrambled bytes: a random first and last byte (1..255 each) around the
// mixed text. Absent input only answers length + 2; a short output answers 0.
int32_t scramble_bytes(const uint8_t* bytes, int32_t length, uint8_t* output, int32_t output_size);
// The reverse: answers length - 2. Absent input only answers that; a short output
// answers 0; a length of 2 or less writes nothing.
int32_t unscramble_bytes(const uint8_t* bytes, int32_t length, uint8_t* output, int32_t output_size);

// The ASCII spelling of one Latin-1 byte ("A" for 0xC1, "ss" for 0xDF, "?" for signs).
// Bytes that spell as themselves or as "?" are written with a NUL into the two-byte
// scratch (a module scratch when null) and that is returned.
const char* latin1_to_ascii(uint8_t byte, char* scratch);
// The text with every byte replaced by its spelling, cut so that it always fits the
// output (output size taken as a signed 16-bit number). Nothing is written for an
// absent text or output.
void replace_accents(const char* text, char* output, int32_t output_size);
// Orders two texts by the spellings of their bytes, position by position (a byte that
// spells as two letters is set against one byte of the other text).
int32_t compare_ignoring_accents(const char* a, const char* b, bool ignore_case);
// The text spelled in plain lower-case letters for matching names whatever their accents
// and case: a valid UTF-8 sequence of a Latin-1 character counts as that character (names
// come both ways), every other byte as Latin-1; cut to fit the output. The length is
// returned; an absent text gives "" and 0.
int32_t fold_text_for_matching(const char* text, char* output, int32_t output_size);
