/*
 * Checks the conversions between numbers and text: integers, decimals, ordinals, number words, and
 * parsing and validating digits. Many formatters return a pointer into a small set of rotating
 * buffers, so a result lasts until the rotation comes round to its buffer again. The temporary
 * strings and the ring passed to the order and word functions reuse their storage in a similar
 * way. The fixture rewinds the number buffers around each test, which lets a test predict which
 * buffer comes next. For wide ranges of values the expected text is built with snprintf, so the
 * formatters are held to printf's digits, rounding and cut-off length.
 */
#include "util/number_texts.h"

#include "common/recording_hooks.h"
#include "platform/kwel_string.h"
#include "platform/temp_string_ring.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace
{
class NumberTexts : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // After these two calls the next result lands in buffer 0, which the rotation test relies
        // on.
        create_number_buffers();
        reset_number_buffers();
    }
    void TearDown() override { reset_number_buffers(); }
};

using FORMATTER = const char* (*)(double);
} // namespace

TEST_F(NumberTexts, RotatingBuffersAreHandedOutInTurn)
{
    const char* first = long_to_string(1);
    EXPECT_EQ(first, get_number_buffer(0));

    // Ten results stay valid together.
    const char* results[NUMBER_BUFFER_COUNT];
    // Each pointer is kept and compared after the whole round is done, so a buffer handed out
    // twice would show up as a wrong number.
    results[0] = first;
    for (int32_t i = 1; i < NUMBER_BUFFER_COUNT; ++i)
        results[i] = long_to_string(i + 1);
    for (int32_t i = 0; i < NUMBER_BUFFER_COUNT; ++i)
        EXPECT_EQ(std::string(results[i]), std::to_string(i + 1));

    // The eleventh call takes the first buffer again and overwrites its text.
    const char* eleventh = long_to_ordinal_string(11);
    // The ordinal formatter overwrites a text made by long_to_string, so the two share one
    // rotation.
    EXPECT_EQ(eleventh, first);
    EXPECT_STREQ(first, "11th");

    // A negative index comes out as 1, as if it had been 0 before the step, instead of -4, which
    // would point outside the buffers.
    int32_t index = -5;
    next_number_buffer_index(&index);
    EXPECT_EQ(index, 1);
}

TEST_F(NumberTexts, IntegerFormatters)
{
    EXPECT_STREQ(long_to_string(-42), "-42");
    EXPECT_STREQ(long_to_string(INT32_MIN), "-2147483648");
    EXPECT_STREQ(long_to_string(0), "0");
    EXPECT_STREQ(long_to_string(INT32_MAX), "2147483647");
    EXPECT_STREQ(short_to_string(0), "0");
    EXPECT_STREQ(ulong_to_string(0), "0");
    EXPECT_STREQ(ulong_to_string(4294967295u), "4294967295");
    EXPECT_STREQ(short_to_string(-32768), "-32768");
    EXPECT_STREQ(ushort_to_string(65535), "65535");
    // 255 stored in a signed byte is -1, while the unsigned version below keeps 255.
    EXPECT_STREQ(char_to_string(static_cast<int8_t>(255)), "-1");
    EXPECT_STREQ(uchar_to_string(255), "255");
    // Every digit count on both sides of its powers of ten, in both signs, is printf's.
    char expected[NUMBER_BUFFER_SIZE];
    for (int64_t power = 1; power <= 10000000000LL; power *= 10)
        for (const int64_t delta : {-2, -1, 0, 1, 7})
        {
            // The sum is 64-bit so that powers beyond the 32-bit range do not overflow before the
            // limits are tested. With power 1 and delta -2 it is -1, which the unsigned cast turns
            // into 4294967295; around 10,000,000,000 both checks skip the value.
            const int64_t n = power + delta;
            if (n <= UINT32_MAX)
            {
                std::snprintf(expected, sizeof expected, "%" PRIu32, static_cast<uint32_t>(n));
                EXPECT_STREQ(ulong_to_string(static_cast<uint32_t>(n)), expected);
            }
            if (n <= INT32_MAX)
                for (const int64_t sign : {1, -1})
                {
                    std::snprintf(expected, sizeof expected, "%" PRId32, static_cast<int32_t>(sign * n));
                    EXPECT_STREQ(long_to_string(static_cast<int32_t>(sign * n)), expected);
                }
        }
}

// A page writes a count's digits straight where they go: the very text long_to_string
// gives, ended there, and the end answered, for every digit count of both signs.
TEST_F(NumberTexts, WrittenLongTextsAreLongToStringsText)
{
    // INT32_MIN gives the longest text, "-2147483648" with 11 characters, so LONG_TEXT_SIZE must
    // leave room for at least 12 with the terminator.
    std::vector<int32_t> numbers = {0,  1,   -1,   9,         -9,        10,           -10,
                                    99, 100, -100, INT32_MAX, INT32_MIN, INT32_MIN + 1};
    for (int64_t power = 10; power <= 1000000000LL; power *= 10)
        for (const int64_t delta : {-1, 0, 1})
        {
            numbers.push_back(static_cast<int32_t>(power + delta));
            numbers.push_back(static_cast<int32_t>(-(power + delta)));
        }
    for (const int32_t n : numbers)
    {
        char buffer[LONG_TEXT_SIZE + 4];
        // The filler makes a missing terminator visible, since the text would then run on into the
        // z's.
        std::memset(buffer, 'z', sizeof buffer);
        const char* end = write_long_text(buffer, n);
        const std::string expected = long_to_string(n);
        EXPECT_EQ(std::string(buffer), expected) << n;
        EXPECT_EQ(end - buffer, static_cast<std::ptrdiff_t>(expected.size())) << n;
        EXPECT_LE(end - buffer, LONG_TEXT_SIZE - 1) << n;
    }
}

TEST_F(NumberTexts, DoubleFormatters)
{
    // 2.25 is an exact tie in binary and goes to the even digit, giving "2.2". The leading zero is
    // dropped after rounding, so 0.96 becomes "1.0" and not ".0". Negative values keep their zero,
    // as "-0.25" shows.
    struct CASE
    {
        FORMATTER format;
        double x;
        const char* expected;
    } cases[] = {
        {double_to_string_no_decimals, 3.7, "4"},
        {double_to_string_1, 2.25, "2.2"},
        {double_to_string_2, -1.5, "-1.50"},
        {double_to_string_3, 0.3, "0.300"},
        {double_to_string_4, 12.5, "12.5000"},
        {double_to_string_1_no_lead_zero, 0.5, ".5"},
        {double_to_string_1_no_lead_zero, 0.96, "1.0"},
        {double_to_string_2_no_lead_zero, 0.25, ".25"},
        {double_to_string_2_no_lead_zero, -0.25, "-0.25"},
        {double_to_string_3_no_lead_zero, 0.0, ".000"},
        {double_to_string_3_no_lead_zero, 0.3, ".300"},
        {double_to_string_3_no_lead_zero, 0.9996, "1.000"},
        {double_to_string_3_no_lead_zero, 1.25, "1.250"},
        {double_to_string_4_no_lead_zero, 0.5, ".5000"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(c.format(c.x), c.expected) << c.x;
}

// The decimal texts are the formatter's to the last digit: ties at every place (which
// the exact binary value settles), rates as pages print them, signs, zeros and the
// non-numbers.
TEST_F(NumberTexts, DecimalTextsAreTheFormattersDigits)
{
    // Some of these are ties and some just look like ties. 0.125 is exact and rounds to the even
    // "0.12", while 2.675 is stored slightly below its decimal value and gives "2.67". 5e-324 is
    // the smallest positive double.
    std::vector<double> values = {0.0, -0.0, 0.0005, 0.0015, 0.0025, 1.0005, 2.675, 1.005, 0.125, 0.375,
                                  -0.0005, -2.5, 999999.9995, 123456789.125, 1e15, 5e-324,
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    for (int32_t n = -20000; n <= 20000; ++n)
    {
        // Steps of 0.0005 from -10 to 10 land on or next to the halves of the third decimal; the
        // sevenths are mostly fractions that never end.
        values.push_back(n / 2000.0);
        values.push_back(n / 7.0);
    }
    for (int32_t hits = 0; hits <= 700; ++hits)
        values.push_back(hits / 600.0);
    // Averages of every count of at-bats a season holds (exact halves such as 1/16 at
    // three decimals among them), halves of the last place at each precision in both
    // signs, and both sides of the largest magnitude the digits are worked out for
    // without the formatter.
    for (int32_t at_bats = 1; at_bats <= 700; ++at_bats)
        for (int32_t hits = 0; hits <= at_bats; hits += at_bats < 40 ? 1 : 7)
            values.push_back(static_cast<double>(hits) / at_bats);
    for (int32_t n = -4000; n <= 4000; ++n)
    {
        values.push_back((n + 0.5) / 10000.0);
        values.push_back((n + 0.5) / 1000.0);
        // This equals (2n + 1) / 32, which binary holds exactly, so it yields true ties: 1/32 is
        // 0.03125, halfway at four decimals.
        values.push_back(n / 16.0 + 1.0 / 32.0);
        // At n = 4000 this reaches 1,000,002,000, just past one billion, and odd n give a tie at
        // zero decimals.
        values.push_back(n * 250000.5);
    }
    // 4503599627370495.5 is the largest double that still has a half. 0.49999999999999994 is the
    // one just below 0.5, and adding 0.5 to it rounds up to 1, so rounding by adding a half and
    // truncating would fail here.
    for (const double edge : {1e9, 999999999.99995, 999999999.4999, 999999999.5, 4503599627370495.5,
                              0.49999999999999994, 0.5, 1.5, 2.5, -0.5, 1e-300})
    {
        values.push_back(edge);
        values.push_back(-edge);
        values.push_back(std::nextafter(edge, 0.0));
        values.push_back(std::nextafter(edge, 2e9));
    }
    const struct
    {
        FORMATTER format;
        int decimals;
        bool lead_zero;
    } formats[] = {{double_to_string_no_decimals, 0, true},
                   {double_to_string_1, 1, true},
                   {double_to_string_2, 2, true},
                   {double_to_string_3, 3, true},
                   {double_to_string_4, 4, true},
                   {double_to_string_1_no_lead_zero, 1, false},
                   {double_to_string_2_no_lead_zero, 2, false},
                   {double_to_string_3_no_lead_zero, 3, false},
                   {double_to_string_4_no_lead_zero, 4, false}};
    for (const auto& f : formats)
        for (double x : values)
        {
            // The size matches the formatters' buffers, so snprintf cuts long texts at the same
            // place. 1e15 with four decimals would need 21 characters.
            char expected[NUMBER_BUFFER_SIZE];
            std::snprintf(expected, sizeof expected, "%.*f", f.decimals, x);
            std::string text = expected;
            // Testing the text as well as the value matters. 0.9996 is below 1 but prints as
            // "1.000", and -0.0 compares as >= 0 but prints with a minus sign, so both stay whole.
            // NaN fails the comparisons and is left alone.
            if (!f.lead_zero && x >= 0.0 && x < 1.0 && text.rfind("0.", 0) == 0)
                text.erase(0, 1);
            ASSERT_EQ(f.format(x), text) << x << " at " << f.decimals;
        }
}

TEST_F(NumberTexts, OverlongTextIsCutToNineteenCharacters)
{
    // The cut falls inside the whole part and leaves "1000000000000000019", without the point or
    // decimals.
    const char* text = double_to_string_4(1e30);
    EXPECT_EQ(std::strlen(text), 19u);
    EXPECT_EQ(std::string(text), std::string("1000000000000000019884624838656.0000").substr(0, 19));
}

// Numbers ending in 11, 12 and 13 take "th" whatever comes before.
TEST_F(NumberTexts, OrdinalSuffixes)
{
    // Negative numbers take "th" even when they end in 1, as in "-1th".
    struct CASE
    {
        int32_t n;
        const char* expected;
    } cases[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {0, "0th"},     {10, "10th"},
        {11, "11th"},   {12, "12th"},   {13, "13th"},   {19, "19th"},   {21, "21st"},   {22, "22nd"},
        {23, "23rd"},   {101, "101st"}, {111, "111th"}, {112, "112th"}, {113, "113th"}, {121, "121st"},
        {211, "211th"}, {1012, "1012th"}, {-1, "-1th"}, {-11, "-11th"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(long_to_ordinal_string(c.n), c.expected) << c.n;
}

TEST_F(NumberTexts, TempStringsRotateAndKeepTheirBuffers)
{
    // INT32_MIN is written as a subtraction because 2147483648 does not fit an int. Its 11
    // characters are the longest text a slot has to hold, so the shorter "7" later fits the same
    // storage.
    KWEL_STRING& first = long_to_temp_string(-2147483647 - 1);
    EXPECT_STREQ(first.c_str(), "-2147483648");
    const char* storage = first.get_text();
    for (int32_t i = 1; i < 10; ++i)
    {
        KWEL_STRING& s = long_to_temp_string(i);
        EXPECT_NE(&s, &first);
        EXPECT_STREQ(s.c_str(), std::to_string(i).c_str());
    }
    EXPECT_STREQ(first.c_str(), "-2147483648"); // still unchanged after nine more
    KWEL_STRING& eleventh = long_to_temp_string(7);
    EXPECT_EQ(&eleventh, &first);
    EXPECT_STREQ(first.c_str(), "7");
    // Reused, not reallocated, even for the longest text.
    EXPECT_EQ(first.get_text(), storage);
}

TEST_F(NumberTexts, DoubleStringDropsTheLeadingZeroExceptWithTwoDecimals)
{
    // With two decimals the zero stays, so 0.5 gives "0.50" but ".500" with three. 0.4 with no
    // decimals rounds to "0"; no point follows it, so the digit is kept.
    struct CASE
    {
        double x;
        int32_t precision;
        const char* expected;
    } cases[] = {
        {0.5, 2, "0.50"}, {0.5, 3, ".500"}, {0.3, 3, ".300"}, {0.5, 1, ".5"},
        {1.5, 1, "1.5"},  {-0.5, 1, "-0.5"},
        // A whole zero stays a digit: nothing to show would be wrong.
        {0.0, 0, "0"},    {0.4, 0, "0"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(get_double_string(c.x, c.precision).c_str(), c.expected) << c.x << " " << c.precision;
    // The digits are printf's at every precision, halves and signs included.
    for (int32_t precision = 0; precision <= 6; ++precision)
        for (const double x : {0.0, -0.0, 0.0625, 0.0005, 0.00005, 2.5, -2.5, 0.125, 1.0 / 3.0, -7.0 / 16.0,
                               123456.789, 999999999.99995, 1e12, -1e12})
        {
            char text[NUMBER_BUFFER_SIZE];
            // -1e12 with six decimals needs 21 characters, so this also checks that the returned
            // string is cut at the same length.
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(precision), x);
            const std::string expected = precision != 2 && text[0] == '0' && text[1] == '.' ? text + 1 : text;
            EXPECT_EQ(get_double_string(x, precision).c_str(), expected) << x << " " << precision;
        }
}

TEST_F(NumberTexts, StringToLong)
{
    // Missing and empty text both give 0. Otherwise leading spaces are skipped, reading stops at
    // the first character that is not a digit, and values out of range are held at the int32_t
    // limits.
    EXPECT_EQ(string_to_long(KWEL_STRING()), 0);
    EXPECT_EQ(string_to_long(KWEL_STRING("")), 0);
    EXPECT_EQ(string_to_long(KWEL_STRING("12abc")), 12);
    EXPECT_EQ(string_to_long(KWEL_STRING("  -7")), -7);
    EXPECT_EQ(string_to_long(KWEL_STRING("99999999999")), INT32_MAX);
    EXPECT_EQ(string_to_long(KWEL_STRING("-99999999999")), INT32_MIN);
}

TEST_F(NumberTexts, NumberAndHexValidators)
{
    // Both checks want at least one character and accept digits alone, so a sign, a space or a
    // point makes them fail, as do null and empty texts.
    struct CASE
    {
        const char* text;
        bool number;
        bool hex;
    } cases[] = {
        {nullptr, false, false}, {"", false, false},  {"0123", true, true}, {"-5", false, false},
        {"1aF", false, true},    {"1 2", false, false}, {"1.5", false, false}, {"abcdefABCDEF", false, true},
        {"g", false, false},
    };
    for (const CASE& c : cases)
    {
        EXPECT_EQ(is_number_string(c.text), c.number) << (c.text ? c.text : "(null)");
        EXPECT_EQ(is_hex_string(c.text), c.hex) << (c.text ? c.text : "(null)");
    }
}

TEST_F(NumberTexts, WorkBufferAndFormattersUsableBeforeCreateAndAfterFree)
{
    // Freeing must still leave a usable work buffer. Filling it to its last byte checks that the
    // full size can be written, and creating the buffers again empties it and restores them for
    // later tests.
    free_number_buffers();
    ASSERT_NE(text_work_buffer, nullptr);
    std::memset(text_work_buffer, 'x', TEXT_WORK_BUFFER_SIZE - 1);
    text_work_buffer[TEXT_WORK_BUFFER_SIZE - 1] = '\0';
    EXPECT_STREQ(long_to_string(5), "5");
    create_number_buffers();
    EXPECT_STREQ(text_work_buffer, "");
}

TEST_F(NumberTexts, OrderStringOfTheRing)
{
    RECORDING_HOOKS hooks;
    // Order strings are placed in this ring and ordinals in the number buffers, so neither result
    // overwrites the other.
    TEMP_STRING_RING ring;
    struct CASE
    {
        int32_t n;
        const char* expected;
    } cases[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},   {12, "12th"},
        {13, "13th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},   {101, "101st"}, {111, "111th"},
        {112, "112th"}, {113, "113th"}, {211, "211th"}, {-2, "-2th"},
    };
    for (const CASE& c : cases)
    {
        EXPECT_STREQ(get_order_string(c.n, &ring), c.expected) << c.n;
        EXPECT_STREQ(long_to_ordinal_string(c.n), c.expected) << c.n; // both agree
    }
    // Every sign and digit count, the extremes too, is printf's digits and the suffix.
    char expected[64];
    for (const int32_t n : {-2147483647 - 1, -1000001, -113, -21, -1, 5, 9, 10, 99, 100, 999, 1000, 12345,
                            999999, 1000000, 2147483647})
    {
        std::snprintf(expected, sizeof expected, "%" PRId32 "%s", n, get_ordinal_suffix(n));
        EXPECT_STREQ(get_order_string(n, &ring), expected) << n;
        EXPECT_STREQ(long_to_ordinal_string(n), expected) << n;
    }
    // No error may have been recorded so far, so the single one counted further down has to come
    // from the call with 0.
    EXPECT_TRUE(hooks.errors.empty());

    // Zero is refused here with an error and an empty, non-null text, although
    // long_to_ordinal_string turns it into "0th".
    char* empty = get_order_string(0, &ring);
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "UTILITY_FUNCTIONS::get_order_string - invalid order");
    EXPECT_STREQ(get_order_string(5, nullptr), "5th"); // the module's own ring
}

TEST_F(NumberTexts, NumberWords)
{
    RECORDING_HOOKS hooks;
    TEMP_STRING_RING ring;
    // The rows cover the irregular words below twenty, the bare tens, and tens joined to a unit
    // with a hyphen, up to the limit of 99.
    struct CASE
    {
        uint32_t n;
        const char* expected;
    } cases[] = {
        {0, "zero"},   {1, "one"},         {13, "thirteen"}, {19, "nineteen"}, {20, "twenty"},
        {21, "twenty-one"}, {45, "forty-five"}, {70, "seventy"}, {99, "ninety-nine"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(get_number_string(c.n, &ring), c.expected) << c.n;
    EXPECT_TRUE(hooks.errors.empty());

    EXPECT_STREQ(get_number_string(100, &ring), "");
    // This value is above INT32_MAX and would turn negative as a signed number, slipping past a
    // check for more than 99. Each refused number records its own error, hence the two below.
    EXPECT_STREQ(get_number_string(4000000000u, &ring), "");
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[0], "UTILITY_FUNCTIONS::get_number_string - invalid number");
}
