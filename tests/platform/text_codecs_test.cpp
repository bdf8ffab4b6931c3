#include "platform/text_codecs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/http_date.h"
#include "platform/kwel_string.h"
#include "platform/random_generator.h"
#include "platform/small_services.h"

namespace
{
std::vector<uint8_t> bytes_of(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string encode(const std::string& text)
{
    std::vector<uint8_t> bytes = bytes_of(text);
    int32_t size = base64_encode(bytes.data(), static_cast<int32_t>(bytes.size()), nullptr, 0);
    std::string out(static_cast<size_t>(size) + 1, '\0');
    EXPECT_EQ(base64_encode(bytes.data(), static_cast<int32_t>(bytes.size()), out.data(), size + 1), size);
    out.resize(std::strlen(out.c_str()));
    return out;
}
}  // namespace

TEST(TextCodecs, Base64EncodesWithPadding)
{
    const struct
    {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}, {"foobar", "Zm9vYmFy"},
                 {"\xFF\xFE\xFD\x00", "//79AA=="}};
    for (const auto& c : cases)
    {
        std::string plain(c.plain, std::strlen(c.plain) + (c.plain[0] == '\xFF' ? 1 : 0));
        EXPECT_EQ(encode(plain), c.encoded) << c.plain;
    }

    // An output of exactly R bytes has no room for the terminator: nothing is written.
    const uint8_t man[] = {'M', 'a', 'n'};
    char exact[5] = {'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(base64_encode(man, 3, exact, 4), 4);
    EXPECT_EQ(std::string(exact, 5), "xxxxx");
    EXPECT_EQ(base64_encode(man, 3, nullptr, 100), 4);
    EXPECT_EQ(base64_encode(man, 0, nullptr, 0), 0);
}

TEST(TextCodecs, Base64DecodesAndRefusesBadText)
{
    const struct
    {
        const char* text;
        int32_t result;
        const char* plain;
    } cases[] = {
        {"TQ==", 1, "M"},   {"TWE=", 2, "Ma"},  {"TWFu", 3, "Man"}, {"Zm9vYmFy", 6, "foobar"},
        {"", 0, ""},        {"TWFuTQ", -1, ""}, {"TW u", -1, ""},   {"TW*u", -1, ""},
        {"TQ==TWFu", -1, ""},  // padding before the end
        {"TQ=u", -1, ""},      // "=" in the third place needs one in the fourth
    };
    for (const auto& c : cases)
    {
        uint8_t out[16] = {};
        EXPECT_EQ(base64_decode(c.text, out, sizeof out), c.result) << c.text;
        if (c.result > 0)
        {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(out), static_cast<size_t>(c.result)), c.plain);
        }
    }
    EXPECT_EQ(base64_decode(nullptr, nullptr, 0), -1);

    // Size questions and short outputs write nothing.
    EXPECT_EQ(base64_decode("Zm9vYmFy", nullptr, 0), 6);
    uint8_t short_out[5] = {7, 7, 7, 7, 7};
    EXPECT_EQ(base64_decode("Zm9vYmFy", short_out, 5), 6);
    for (uint8_t b : short_out)
        EXPECT_EQ(b, 7);

    // A line break between groups ends the text; the answer counts what was decoded.
    uint8_t out[8] = {};
    EXPECT_EQ(base64_decode("TWFu\r\nTQ", out, sizeof out), 3);
    EXPECT_EQ(std::memcmp(out, "Man", 3), 0);
}

TEST(TextCodecs, Base64RoundTripsEveryByteValue)
{
    for (size_t length = 0; length <= 7; length++)
    {
        for (int start = 0; start < 256; start += 13)
        {
            std::vector<uint8_t> bytes;
            for (size_t i = 0; i < length; i++)
                bytes.push_back(static_cast<uint8_t>(start + 37 * i));
            const int32_t n = static_cast<int32_t>(length);
            const int32_t size = base64_encode(bytes.data(), n, nullptr, 0);
            auto text = std::make_unique<char[]>(static_cast<size_t>(size) + 1);
            base64_encode(bytes.data(), n, text.get(), size + 1);
            auto decoded = std::make_unique<uint8_t[]>(length + 1);
            ASSERT_EQ(base64_decode(text.get(), decoded.get(), n), n);
            EXPECT_EQ(std::vector<uint8_t>(decoded.get(), decoded.get() + length), bytes);
        }
    }
}

TEST(TextCodecs, ScramblingWrapsTheTextInTwoRandomBytesAndReverses)
{
    random_seed(0x00C0FFEEu & ~0x3FFu);
    const std::string text = "Secret p\xE4ss w\xF6rd";
    const std::vector<uint8_t> plain = bytes_of(text);
    const int32_t n = static_cast<int32_t>(plain.size());

    std::set<std::vector<uint8_t>> seen;
    for (int round = 0; round < 20; round++)
    {
        std::vector<uint8_t> scrambled(static_cast<size_t>(n) + 2);
        ASSERT_EQ(scramble_bytes(plain.data(), n, scrambled.data(), n + 2), n + 2);
        const uint8_t r1 = scrambled.front(), r2 = scrambled.back();
        EXPECT_GE(r1, 1);
        EXPECT_GE(r2, 1);
        // The stored layout old data was written with.
        uint8_t sum = 0;
        for (int32_t k = 0; k < n; k++)
        {
            EXPECT_EQ(scrambled[k + 1], static_cast<uint8_t>(plain[k] ^ r2 ^ static_cast<uint8_t>(r1 * k) ^ (sum ^ 0xFF)));
            sum = static_cast<uint8_t>(sum + plain[k]);
        }
        std::vector<uint8_t> back(static_cast<size_t>(n));
        ASSERT_EQ(unscramble_bytes(scrambled.data(), n + 2, back.data(), n), n);
        EXPECT_EQ(back, plain);
        seen.insert(scrambled);
    }
    EXPECT_GT(seen.size(), 15u);
}

TEST(TextCodecs, ScramblingNeverWritesPastAShortOutput)
{
    const uint8_t plain[] = {'a', 'b', 'c'};
    uint8_t out[4] = {9, 9, 9, 9};
    EXPECT_EQ(scramble_bytes(plain, 3, out, 4), 0);
    EXPECT_EQ(unscramble_bytes(plain, 3, out, 0), 0);
    for (uint8_t b : out)
        EXPECT_EQ(b, 9);
    EXPECT_EQ(scramble_bytes(nullptr, 3, out, 4), 5);
    EXPECT_EQ(unscramble_bytes(nullptr, 5, out, 4), 3);
    EXPECT_EQ(unscramble_bytes(plain, 2, out, 4), 0);
    EXPECT_EQ(out[0], 9);
}

TEST(TextCodecs, Latin1BytesSpellInAscii)
{
    const struct
    {
        int byte;
        const char* spelling;
    } cases[] = {{'a', "a"},   {'Z', "Z"},   {0x7F, "\x7F"}, {0x80, "?"},  {0xA9, "?"},  {0xBF, "?"},
                 {0xC0, "A"},  {0xC5, "A"},  {0xC6, "AE"},   {0xC7, "C"},  {0xC8, "E"},  {0xCF, "I"},
                 {0xD0, "D"},  {0xD1, "N"},  {0xD6, "O"},    {0xD7, "?"},  {0xD8, "O"},  {0xDC, "U"},
                 {0xDD, "Y"},  {0xDE, "?"},  {0xDF, "ss"},   {0xE0, "a"},  {0xE6, "ae"}, {0xE7, "c"},
                 {0xEB, "e"},  {0xEC, "i"},  {0xF0, "d"},    {0xF1, "n"},  {0xF6, "o"},  {0xF7, "?"},
                 {0xF8, "o"},  {0xFC, "u"},  {0xFD, "y"},    {0xFE, "p"},  {0xFF, "?"}};
    for (const auto& c : cases)
        EXPECT_STREQ(latin1_to_ascii(static_cast<uint8_t>(c.byte), nullptr), c.spelling) << std::hex << c.byte;

    char scratch[2];
    EXPECT_EQ(latin1_to_ascii('q', scratch), scratch);
    EXPECT_EQ(latin1_to_ascii(0xA0, scratch), scratch);
    EXPECT_STREQ(scratch, "?");
}

TEST(TextCodecs, ReplaceAccentsAlwaysFitsTheOutput)
{
    const struct
    {
        const char* text;
        int32_t size;
        const char* result;
    } cases[] = {{"M\xFCller", 64, "Muller"}, {"\xDF", 64, "ss"},       {"abcdef", 5, "ab"},
                 {"\xC6\xC6\xC6", 6, "AEAE"}, {"ab\xC6", 6, "abAE"},     {"abc", 3, ""},
                 {"Gro\xDF" "e", 64, "Grosse"}};
    for (const auto& c : cases)
    {
        // Exactly the size given, so a write past it shows under the address sanitizer.
        auto output = std::make_unique<char[]>(static_cast<size_t>(c.size));
        replace_accents(c.text, output.get(), c.size);
        EXPECT_STREQ(output.get(), c.result) << c.text << " / " << c.size;
    }
    char untouched[4] = "xyz";
    replace_accents(nullptr, untouched, 4);
    replace_accents("abc", untouched, 0);
    EXPECT_STREQ(untouched, "xyz");
}

TEST(TextCodecs, CompareIgnoringAccentsGoesPositionByPosition)
{
    const struct
    {
        const char* a;
        const char* b;
        bool ignore_case;
        int32_t result;
    } cases[] = {{"\xC9mile", "Emile", false, 0},    {"Smith", "Smithers", false, -1}, {"Smithers", "Smith", false, 1},
                 {"smith", "SMITH", true, 0},         {"smith", "SMITH", false, 1},     {"", "a", false, -1},
                 {nullptr, nullptr, false, 0},        {"", nullptr, false, 0},          {"a", "", false, 1},
                 {"\xC6x", "Ax", false, 1},            {"M\xFCller", "Muller", true, 0}, {"abc", "abd", false, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(compare_ignoring_accents(c.a, c.b, c.ignore_case), c.result)
            << (c.a ? c.a : "(null)") << " vs " << (c.b ? c.b : "(null)");
}

TEST(TextCodecs, KwelStringScrambledFormRoundTrips)
{
    random_seed(12345u << 10);
    for (const char* text : {"", "a", "Commissioner's key", "\xC9mile \xDF\xFF"})
    {
        KWEL_STRING string(text, 0);
        ASSERT_TRUE(string.encode_scrambled());
        const int32_t n = static_cast<int32_t>(std::strlen(text));
        EXPECT_EQ(string.length(), ((n + 2 + 2) / 3) * 4);
        EXPECT_EQ(base64_decode(string.c_str(), nullptr, 0), n + 2);
        ASSERT_TRUE(string.decode_scrambled());
        EXPECT_STREQ(string.c_str(), text);
    }

    // Two bytes are the scrambled form of the empty text.
    KWEL_STRING two_bytes("TWE=");
    EXPECT_TRUE(two_bytes.decode_scrambled());
    EXPECT_STREQ(two_bytes.c_str(), "");

    KWEL_STRING none;
    EXPECT_FALSE(none.encode_scrambled());
    EXPECT_FALSE(none.decode_scrambled());
    EXPECT_FALSE(none.has_buffer());
    for (const char* bad : {"abc", "ab!d", "TQ==", ""})
    {
        KWEL_STRING string(bad);
        EXPECT_FALSE(string.decode_scrambled()) << bad;
        EXPECT_STREQ(string.c_str(), bad);
    }
}

TEST(TextCodecs, HttpDateOfTheEpoch)
{
    EXPECT_STREQ(format_http_date(0), "Thu, 01 Jan 1970 00:00:00 GMT");
}

TEST(TextCodecs, UniqueTimeStampsAlwaysRise)
{
    reset_unique_time_stamp();
    const time_t now = time(nullptr);
    const time_t first = get_unique_time_stamp();
    const time_t second = get_unique_time_stamp();
    const time_t third = get_unique_time_stamp();
    EXPECT_GE(first, now);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, first + 2);
}

TEST(TextCodecs, RandomTextRefusesImpossibleAsks)
{
    char buffer[RANDOM_TEXT_MAX_LENGTH + 1];
    EXPECT_EQ(make_random_text(3, 8, 0, buffer), nullptr);
    EXPECT_EQ(make_random_text(6, 5, 0, buffer), nullptr);
    EXPECT_EQ(make_random_text(5, 8, RANDOM_TEXT_REQUIRE_UPPER, buffer), nullptr);
    // A digit is required but digits are not allowed.
    EXPECT_EQ(make_random_text(4, 8, RANDOM_TEXT_REQUIRE_DIGIT, buffer), nullptr);
    EXPECT_EQ(make_random_text(300, 400, 0, nullptr), nullptr);
}

TEST(TextCodecs, RandomTextHoldsOnlyAllowedKindsAndEveryRequiredOne)
{
    random_seed(2024u << 10);
    const struct
    {
        int32_t minimum, maximum, flags;
    } cases[] = {{4, 8, RANDOM_TEXT_ALLOW_DIGITS | RANDOM_TEXT_REQUIRE_DIGIT},
                 {4, 4, 0},
                 {6, 10, RANDOM_TEXT_ALLOW_UPPER | RANDOM_TEXT_REQUIRE_UPPER},
                 {200, 1000, RANDOM_TEXT_ALLOW_UPPER | RANDOM_TEXT_ALLOW_DIGITS}};
    for (const auto& c : cases)
    {
        for (int round = 0; round < 30; round++)
        {
            const char* text = make_random_text(c.minimum, c.maximum, c.flags, nullptr);
            ASSERT_NE(text, nullptr);
            const int32_t length = static_cast<int32_t>(std::strlen(text));
            EXPECT_GE(length, c.minimum);
            EXPECT_LE(length, std::min(c.maximum, RANDOM_TEXT_MAX_LENGTH));
            bool upper = false, digit = false;
            for (const char* p = text; *p; p++)
            {
                upper = upper || (*p >= 'A' && *p <= 'Z');
                digit = digit || (*p >= '0' && *p <= '9');
                EXPECT_TRUE((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9'));
            }
            EXPECT_EQ(upper && !(c.flags & RANDOM_TEXT_ALLOW_UPPER), false);
            EXPECT_EQ(digit && !(c.flags & RANDOM_TEXT_ALLOW_DIGITS), false);
            EXPECT_TRUE(upper || !(c.flags & RANDOM_TEXT_REQUIRE_UPPER));
            EXPECT_TRUE(digit || !(c.flags & RANDOM_TEXT_REQUIRE_DIGIT));
        }
    }

    char buffer[9];
    const char* copied = make_random_text(4, 8, RANDOM_TEXT_TO_CLIPBOARD, buffer);
    ASSERT_EQ(copied, buffer);
    ASSERT_NE(get_own_clipboard_copy(), nullptr);
    EXPECT_STREQ(get_own_clipboard_copy(), buffer);
    free_clipboard_text();
}

TEST(TextCodecs, NumberParsersFallBackOnlyForAbsentText)
{
    EXPECT_DOUBLE_EQ(text_to_double("2.5e1", 1.0), 25.0);
    EXPECT_DOUBLE_EQ(text_to_double(nullptr, 1.5), 1.5);
    EXPECT_DOUBLE_EQ(text_to_double("x", 1.5), 0.0);
    EXPECT_EQ(text_to_long("-42abc", 7), -42);
    EXPECT_EQ(text_to_long(nullptr, 7), 7);
    EXPECT_EQ(text_to_long("0x10", 7), 0);
    EXPECT_EQ(text_to_long("99999999999", 0), INT32_MAX);
    EXPECT_EQ(text_to_ulong("4294967295", 1), 4294967295u);
    EXPECT_EQ(text_to_ulong(nullptr, 9), 9u);
}

TEST(TextCodecs, CallRateCountsWholeSeconds)
{
    reset_call_rate();
    int32_t minimum = -1, maximum = -1, average = -1;
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(get_call_rate_at(100, &minimum, &maximum, &average), 0);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(average, 0);
    for (int i = 0; i < 8; i++)
        get_call_rate_at(101, nullptr, nullptr, nullptr);
    EXPECT_EQ(get_call_rate_at(102, &minimum, &maximum, &average), 8);
    EXPECT_EQ(minimum, 8);
    EXPECT_EQ(maximum, 10);
    EXPECT_EQ(average, 9);
    // A second of 1 call is below half the average (19 / 3): the figures start again.
    EXPECT_EQ(get_call_rate_at(103, &minimum, &maximum, &average), 1);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(average, 0);
    EXPECT_EQ(maximum, 10);
    reset_call_rate();
}
