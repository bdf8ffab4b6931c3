/*
 * Turns bytes into Base64 text and back, mixes bytes with two random bytes that travel along in
 * the result, and reduces Latin-1 text to ASCII for comparing and searching. The byte codecs work
 * out their result size first and answer it without writing when the output is absent, so a caller
 * can ask, allocate and call again. The accent functions go through latin1_to_ascii, which looks
 * up a spelling table, and differ in how they cut, compare or lower-case what it gives. The only
 * state kept here is a scratch buffer, used when latin1_to_ascii is given none.
 */
#include "platform/text_codecs.h"

#include <cstring>

#include "platform/kwel_string.h"
#include "platform/random_generator.h"

namespace text_codecs_impl
{
constexpr char BASE64_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of a Base64 character, -1 outside the alphabet.
int32_t base64_value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    // The padding sign and line breaks land here too, so base64_decode tests for them itself.
    return -1;
}

// Spellings of the bytes 0x80 .. 0xFF; null spells as "?".
constexpr const char* LATIN1_SPELLINGS[128] = {
    // 0x80 .. 0xBF: controls and signs
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    // 0xC0 .. 0xCF
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    // 0xD0 .. 0xDF (0xD7 is the multiplication sign, 0xDE thorn)
    "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", nullptr, "ss",
    // 0xE0 .. 0xEF
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    // 0xF0 .. 0xFF (0xF7 is the division sign)
    "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", "p", nullptr,
};

// Shared by the callers that pass no scratch: the next such call that needs it overwrites the text
// handed out before.
char module_scratch[2];

// strcmp promises only the sign of its answer, while compare_ignoring_accents gives exactly -1, 0
// or 1.
int32_t sign_of(int32_t value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}
}  // namespace text_codecs_impl

int32_t base64_encode(const uint8_t* bytes, int32_t length, char* output, int32_t output_size)
{
    if (length < 0)
        length = 0;
    // Each started group of three bytes takes four characters: 4 bytes give ((4 + 2) / 3) * 4 = 8.
    const int32_t result = ((length + 2) / 3) * 4;
    // Those 8 characters need an output_size of at least 9, for the NUL. A smaller output stays
    // untouched while the answer is the same, so the caller must compare sizes to know whether
    // text was written.
    if (!output || output_size <= result || (!bytes && length > 0))
        return result;
    const char* alphabet = text_codecs_impl::BASE64_ALPHABET;
    char* out = output;
    int32_t i = 0;
    for (; i + 2 < length; i += 3)
    {
        uint32_t group = (static_cast<uint32_t>(bytes[i]) << 16) | (static_cast<uint32_t>(bytes[i + 1]) << 8) | bytes[i + 2];
        *out++ = alphabet[(group >> 18) & 63];
        *out++ = alphabet[(group >> 12) & 63];
        *out++ = alphabet[(group >> 6) & 63];
        *out++ = alphabet[group & 63];
    }
    // One byte left over fills two characters, the second padded with zero bits: "M" becomes
    // "TQ==".
    if (length - i == 1)
    {
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        *out++ = alphabet[(group >> 18) & 63];
        *out++ = alphabet[(group >> 12) & 63];
        *out++ = '=';
        *out++ = '=';
    }
    else if (length - i == 2)
    {
        uint32_t group = (static_cast<uint32_t>(bytes[i]) << 16) | (static_cast<uint32_t>(bytes[i + 1]) << 8);
        *out++ = alphabet[(group >> 18) & 63];
        *out++ = alphabet[(group >> 12) & 63];
        *out++ = alphabet[(group >> 6) & 63];
        *out++ = '=';
    }
    *out = '\0';
    return result;
}

int32_t base64_decode(const char* text, uint8_t* output, int32_t output_size)
{
    if (!text)
        return -1;
    const size_t text_length = std::strlen(text);
    if (text_length % 4 != 0 || text_length > static_cast<size_t>(INT32_MAX / 3) * 4 / 4)
        return -1;
    if (text_length == 0)
        return 0;
    const int32_t length = static_cast<int32_t>(text_length);
    int32_t decoded = (length / 4) * 3;
    if (text[length - 1] == '=')
    {
        decoded--;
        if (text[length - 2] == '=')
            decoded--;
    }
    // The characters have not been checked yet, so a size query can answer a positive number for a
    // text that the real decoding refuses with -1.
    if (!output || output_size < decoded)
        return decoded;

    // Counts the bytes really stored. A line break ends the loop early and makes this less than
    // the size computed above, so the returned number is the one to use.
    int32_t written = 0;
    for (int32_t pos = 0; pos < length; pos += 4)
    {
        // A line break between groups ends the text (mail bodies are cut into lines).
        if (text[pos] == '\r')
            return written;
        const bool last_group = pos + 4 == length;
        int32_t v0 = text_codecs_impl::base64_value(text[pos]);
        int32_t v1 = text_codecs_impl::base64_value(text[pos + 1]);
        int32_t v2 = text_codecs_impl::base64_value(text[pos + 2]);
        int32_t v3 = text_codecs_impl::base64_value(text[pos + 3]);
        const bool pad2 = text[pos + 2] == '=';
        const bool pad3 = text[pos + 3] == '=';
        // The groups before a bad character are already in the output when -1 is returned.
        if (v0 < 0 || v1 < 0 || (v2 < 0 && !pad2) || (v3 < 0 && !pad3))
            return -1;
        // Padding belongs only at the very end, and "=" in the third place needs one
        // in the fourth.
        if ((pad2 || pad3) && !last_group)
            return -1;
        if (pad2 && !pad3)
            return -1;
        // "TWE=" has the values 19, 22 and 4: the first two give 0x4D6000, whose top byte is "M",
        // and the third adds 0x100, which makes the middle byte 0x61, "a".
        uint32_t group = (static_cast<uint32_t>(v0) << 18) | (static_cast<uint32_t>(v1) << 12);
        output[written++] = static_cast<uint8_t>(group >> 16);
        // A padded place has the value -1, and merging that would set every bit of the group, so
        // the loop ends before it is used.
        if (pad2)
            break;
        group |= static_cast<uint32_t>(v2) << 6;
        output[written++] = static_cast<uint8_t>((group >> 8) & 0xFF);
        if (pad3)
            break;
        group |= static_cast<uint32_t>(v3);
        output[written++] = static_cast<uint8_t>(group & 0xFF);
    }
    return written;
}

int32_t scramble_bytes(const uint8_t* bytes, int32_t length, uint8_t* output, int32_t output_size)
{
    // Leaves room for the two added bytes without overflowing the result.
    if (length < 0 || length > INT32_MAX - 2)
        return 0;
    const int32_t result = length + 2;
    if (!bytes || !output)
        return result;
    if (output_size < result)
        return 0;
    const uint8_t r1 = static_cast<uint8_t>(random_range(1, 256));
    const uint8_t r2 = static_cast<uint8_t>(random_range(1, 256));
    uint8_t sum = 0;
    for (int32_t k = 0; k < length; k++)
    {
        // The mask depends on the position and on the sum of the plain bytes before it. With r1 =
        // 3 and r2 = 5, "AB" gives 0x41 ^ 5 ^ 0 ^ 0xFF = 0xBB, then 0x42 ^ 5 ^ 3 ^ 0xBE = 0xFA.
        // Writing one place ahead of the reading means that output must not be the same buffer as
        // bytes.
        output[k + 1] = static_cast<uint8_t>(bytes[k] ^ r2 ^ static_cast<uint8_t>(r1 * k) ^ (sum ^ 0xFF));
        sum = static_cast<uint8_t>(sum + bytes[k]);
    }
    // unscramble_bytes takes both numbers from these two places, so the layout has to match there.
    output[0] = r1;
    output[length + 1] = r2;
    return result;
}

int32_t unscramble_bytes(const uint8_t* bytes, int32_t length, uint8_t* output, int32_t output_size)
{
    if (length <= 2)
        return 0;
    const int32_t result = length - 2;
    if (!bytes || !output)
        return result;
    if (output_size < result)
        return 0;
    const uint8_t r1 = bytes[0];
    const uint8_t r2 = bytes[length - 1];
    uint8_t sum = 0;
    for (int32_t k = 0; k < result; k++)
    {
        uint8_t plain = static_cast<uint8_t>(bytes[k + 1] ^ r2 ^ static_cast<uint8_t>(r1 * k) ^ (sum ^ 0xFF));
        output[k] = plain;
        // Sums the recovered byte, as scramble_bytes summed the plain one; decoding therefore has
        // to run from the first byte, and one wrong byte also spoils those after it.
        sum = static_cast<uint8_t>(sum + plain);
    }
    return result;
}

const char* latin1_to_ascii(uint8_t byte, char* scratch)
{
    if (byte >= 0x80)
    {
        // A byte found in the table returns a constant string and leaves scratch unwritten, so
        // callers must use the returned pointer.
        const char* spelling = text_codecs_impl::LATIN1_SPELLINGS[byte - 0x80];
        if (spelling)
            return spelling;
    }
    char* out = scratch ? scratch : text_codecs_impl::module_scratch;
    out[0] = byte >= 0x80 ? '?' : static_cast<char>(byte);
    out[1] = '\0';
    return out;
}

void replace_accents(const char* text, char* output, int32_t output_size)
{
    if (!text || !output)
        return;
    // The 16-bit cast turns an output_size of 40000 into -25536, and then nothing is written, not
    // even a NUL.
    const int32_t limit = static_cast<int16_t>(output_size);
    if (limit < 1)
        return;
    int32_t written = 0;
    char scratch[2];
    for (const char* p = text; *p; p++)
    {
        // Spellings are at most two letters, so stopping at limit - 3 always leaves
        // room for the last one and the terminator.
        if (written >= limit - 3)
            break;
        const char* spelling = latin1_to_ascii(static_cast<uint8_t>(*p), scratch);
        for (const char* s = spelling; *s; s++)
            output[written++] = *s;
    }
    // With a limit of 1 to 3 the loop stops at once and the result is the empty text.
    output[written] = '\0';
}

int32_t compare_ignoring_accents(const char* a, const char* b, bool ignore_case)
{
    // Null and empty count as the same text, which sorts before every other.
    const bool b_has_text = b && *b;
    if (!a || !*a)
        return b_has_text ? -1 : 0;
    if (!b_has_text)
        return 1;
    char scratch_a[2];
    char scratch_b[2];
    const char* pb = b;
    for (const char* pa = a; *pa; pa++)
    {
        // Two plain ASCII characters are their own spellings: compared as they stand, as
        // strcmp and the case-blind compare would compare the one-letter spellings.
        const auto ca = static_cast<uint8_t>(*pa);
        const auto cb = static_cast<uint8_t>(*pb);
        // The end of b is kept out of this shortcut; below, it is spelled as "" and so sorts
        // before whatever a still has.
        if (ca < 0x80 && cb != 0 && cb < 0x80)
        {
            int32_t x = ca, y = cb;
            if (ignore_case)
            {
                x = x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x;
                y = y >= 'A' && y <= 'Z' ? y - 'A' + 'a' : y;
            }
            if (x != y)
                return x < y ? -1 : 1;
            pb++;
            continue;
        }
        const char* spelling_a = latin1_to_ascii(static_cast<uint8_t>(*pa), scratch_a);
        const char* spelling_b = *pb ? latin1_to_ascii(static_cast<uint8_t>(*pb), scratch_b) : "";
        int32_t result = ignore_case ? compare_no_case(spelling_a, spelling_b) : std::strcmp(spelling_a, spelling_b);
        if (result != 0)
            return text_codecs_impl::sign_of(result);
        if (*pb)
            pb++;
    }
    // All of a matched, so any rest of b makes a the smaller one.
    return *pb ? -1 : 0;
}

int32_t fold_text_for_matching(const char* text, char* output, int32_t output_size)
{
    if (output == nullptr || output_size < 1)
        return 0;
    int32_t written = 0;
    char scratch[2];
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p != nullptr && *p != 0; ++p)
    {
        uint8_t byte = *p;
        // C2 and C3 lead the two-byte forms of U+0080 .. U+00FF.
        if ((byte == 0xC2 || byte == 0xC3) && p[1] >= 0x80 && p[1] <= 0xBF)
        {
            // C3 A9 gives (3 << 6) | 0x29 = 0xE9, which is spelled "e". The second byte is skipped
            // here, or it would be spelled again on its own.
            byte = static_cast<uint8_t>(((byte & 0x03) << 6) | (p[1] & 0x3F));
            ++p;
        }
        const char* spelling = latin1_to_ascii(byte, scratch);
        for (const char* c = spelling; *c != 0; ++c)
        {
            // Checked for each letter, so a two-letter spelling can be cut in half: 0xDF with an
            // output_size of 2 gives "s".
            if (written >= output_size - 1)
            {
                output[written] = '\0';
                return written;
            }
            const char letter = *c;
            output[written++] = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
    }
    output[written] = '\0';
    return written;
}
