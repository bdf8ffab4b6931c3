/*
 * Checks the text helpers for lists: commas in whole numbers, money texts turned into numbers,
 * padding, splitting, and picking ids out of names. Most tests run a table of inputs against
 * expected results, with limits and malformed texts beside the ordinary rows. The money parsers
 * change the string they are given, so those tests check the text left behind as well as the
 * number. The splitter fills an array with heap strings that the caller has to delete, which the
 * helper below does for most of the split checks.
 */
#include "util/list_texts.h"

#include "platform/ptrarray.h"
#include "util/number_texts.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> split(const char* text, const char* delimiter)
{
    // The array holds plain pointers, so each piece is copied into the vector and then deleted
    // here; without the delete every piece would leak.
    PTRARRAY pieces;
    split_string(text, delimiter, &pieces);
    std::vector<std::string> out;
    for (int32_t i = 0; i < pieces.count; ++i)
    {
        KWEL_STRING* s = static_cast<KWEL_STRING*>(pieces.items[i]);
        out.emplace_back(s->c_str());
        delete s;
    }
    return out;
}
} // namespace

TEST(ListTexts, LongWithCommas)
{
    // INT32_MIN is in the table because its magnitude, 2,147,483,648, does not fit an int32_t, so
    // negating it before formatting would overflow.
    struct CASE
    {
        int32_t value;
        const char* expected;
    } cases[] = {
        {0, "0"},          {999, "999"},           {1000, "1,000"},          {-123, "-123"},
        {-1234, "-1,234"}, {123456, "123,456"},    {-1234567, "-1,234,567"}, {2147483647, "2,147,483,647"},
        {INT32_MIN, "-2,147,483,648"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(long_to_string_with_commas(c.value).c_str(), c.expected) << c.value;
}

TEST(ListTexts, MoneyTextToLongRoundsHalvesAwayFromZeroAndStripsTheText)
{
    // The decimal point is stripped like the commas, so "-2.5" is read as -25. Divided by 10 that
    // is -2.5, which rounds away from zero to -3.
    struct CASE
    {
        const char* text;
        double divisor;
        int32_t expected;
        const char* text_after;
    } cases[] = {
        {"$45,000,000", 1000, 45000, "45000000"},
        {"-2.5", 1, -25, "-25"},
        {"-2.5", 10, -3, "-25"},
        {"2.5", 10, 3, "25"},
        {"1,234.56", 1, 123456, "123456"},
        {"12/05", 1, 1205, "1205"},
        {"", 1, 0, ""},
        {"abc", 1, 0, "abc"},
        // A zero divisor or an overlong number must not become an undefined conversion.
        {"$5", 0, INT32_MAX, "5"},
        {"-5", 0, INT32_MIN, "-5"},
        {"0", 0, 0, "0"},
        {"99999999999", 1, INT32_MAX, "99999999999"},
    };
    for (const CASE& c : cases)
    {
        KWEL_STRING text(c.text);
        EXPECT_EQ(money_text_to_long(text, c.divisor), c.expected) << c.text << " / " << c.divisor;
        EXPECT_STREQ(text.c_str(), c.text_after) << c.text;
    }
    KWEL_STRING none;
    EXPECT_EQ(money_text_to_long(none, 1), 0);
}

TEST(ListTexts, MoneyTextToDoubleKeepsThePoint)
{
    KWEL_STRING text("$1,234.50");
    EXPECT_DOUBLE_EQ(money_text_to_double(text, 1), 1234.5);
    EXPECT_STREQ(text.c_str(), "1234.50");
    KWEL_STRING thousands("$2,500");
    EXPECT_DOUBLE_EQ(money_text_to_double(thousands, 1000), 2.5);
    KWEL_STRING empty("");
    EXPECT_DOUBLE_EQ(money_text_to_double(empty, 1), 0.0);
}

TEST(ListTexts, PaddedNumber)
{
    EXPECT_STREQ(get_padded_number_string(42, 5).c_str(), "   42");
    EXPECT_STREQ(get_padded_number_string(12345, 3).c_str(), "12345");
    EXPECT_STREQ(get_padded_number_string(-7, 4).c_str(), "  -7");
    // A negative width adds no padding, where printf's "%*d" would take it as left alignment.
    EXPECT_STREQ(get_padded_number_string(7, -3).c_str(), "7");
}

TEST(ListTexts, SplitString)
{
    using V = std::vector<std::string>;
    // An empty piece between two delimiters is kept, but a delimiter at the very end adds none.
    EXPECT_EQ(split("a,,b,", ","), (V{"a", "", "b"}));
    EXPECT_EQ(split(",x", ","), (V{"", "x"}));
    EXPECT_EQ(split("", ","), V{});
    EXPECT_EQ(split("abc", ";"), V{"abc"});
    EXPECT_EQ(split("a;b|c", ";|"), (V{"a", "b|c"})); // only the first character counts
    EXPECT_EQ(split("a,b", ""), V{"a,b"});
    EXPECT_EQ(split(nullptr, ","), V{});

    // The array is appended to, not emptied.
    PTRARRAY pieces;
    KWEL_STRING* kept = new KWEL_STRING("kept");
    pieces.add(kept);
    split_string("x,y", ",", &pieces);
    ASSERT_EQ(pieces.count, 3);
    EXPECT_EQ(pieces.items[0], kept);
    EXPECT_STREQ(pieces.get_string(2).c_str(), "y");
    for (int32_t i = 0; i < pieces.count; ++i)
        delete static_cast<KWEL_STRING*>(pieces.items[i]);
}

TEST(ListTexts, IdsFromString)
{
    // A number counts once a non-digit follows it, so the 12 that ends "7_12" is not taken. A
    // minus sign is just a separator, a fifth number is ignored, and ids not found become -1.
    struct CASE
    {
        const char* text;
        int32_t ids[4];
    } cases[] = {
        {"face_7_12_", {7, 12, -1, -1}},
        {"7_12", {7, -1, -1, -1}},
        {"hair_12_3.png", {12, 3, -1, -1}},
        {"1_2_3_4_5_", {1, 2, 3, 4}},
        {"x-5y", {5, -1, -1, -1}},
        {"nodigits", {-1, -1, -1, -1}},
        {"99999999999.png", {INT32_MAX, -1, -1, -1}},
    };
    for (const CASE& c : cases)
    {
        int32_t ids[4] = {99, 99, 99, 99};
        get_ids_from_string(KWEL_STRING(c.text), &ids[0], &ids[1], &ids[2], &ids[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ids[i], c.ids[i]) << c.text << " id" << i + 1;
    }

    // An empty text leaves the outputs as they were instead of setting them to -1.
    int32_t ids[4] = {5, 6, 7, 8};
    get_ids_from_string(KWEL_STRING(""), &ids[0], &ids[1], &ids[2], &ids[3]);
    EXPECT_EQ(ids[0], 5);
    EXPECT_EQ(ids[3], 8);
    int32_t only = 0;
    get_ids_from_string(KWEL_STRING("a1b2c"), &only, nullptr, nullptr, nullptr);
    EXPECT_EQ(only, 1);
}
