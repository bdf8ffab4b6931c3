/*
 * Checks a string class through its visible results: text, capacity, return values and the bytes
 * it writes to a device. Several tests turn on the difference between a string with no buffer
 * (absent) and one whose buffer holds empty text; comparisons and copies keep that difference, the
 * stored form drops it. Buffer sizes depend on a reserve passed to the constructor or on a global
 * default, which the fixture restores after each test.
 */
#include "platform/kwel_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "byte_buffer_device.h"

using kwel_test::BYTE_BUFFER_DEVICE;

namespace
{
class KwelStringTest : public ::testing::Test
{
  protected:
    // default_reserve_size is global, so a test that sets it to 0 would otherwise change the
    // capacities seen by later tests.
    void TearDown() override { reset_default_reserve_size(); }
};
} // namespace

TEST_F(KwelStringTest, BuffersGrowExactlyToTheReserveOrTheNeed)
{
    KWEL_STRING reserved("abc", 50);
    EXPECT_EQ(reserved.get_capacity(), 50);
    KWEL_STRING exact("abc", 0);
    EXPECT_EQ(exact.get_capacity(), 4);

    KWEL_STRING text(std::string(40, 'x').c_str(), 50);
    EXPECT_EQ(text.get_capacity(), 50);
    // A capacity of 50 holds 49 characters and the terminator, so the first nine appends fit and
    // the tenth has to grow the buffer.
    for (int i = 0; i < 20; ++i)
        text.append("y");
    EXPECT_EQ(text.length(), 60);
    EXPECT_EQ(text.get_capacity(), 61); // never doubled

    default_reserve_size = 0;
    KWEL_STRING loaded("ab");
    EXPECT_EQ(loaded.get_capacity(), 3);
    EXPECT_FALSE(KWEL_STRING().has_buffer());
}

TEST_F(KwelStringTest, AssigningNullEmptiesOrFreesByReserve)
{
    // Null removes the text either way, but a string with a reserve keeps its buffer, while one
    // with reserve 0 goes back to having none.
    KWEL_STRING kept("abc", 50);
    kept.assign(nullptr);
    EXPECT_TRUE(kept.has_buffer());
    EXPECT_TRUE(kept.equals(""));
    EXPECT_EQ(kept.get_capacity(), 50);

    KWEL_STRING freed("abc", 0);
    freed.assign(nullptr);
    EXPECT_FALSE(freed.has_buffer());
    EXPECT_EQ(freed.get_capacity(), 0);
}

TEST_F(KwelStringTest, AssignAndAppendSurviveOverlappingSources)
{
    KWEL_STRING text("abcdef", 0);
    // The source lies inside the string's own buffer, so freeing or overwriting that buffer first
    // would lose the data. The append below needs 8 + 1 = 9 bytes, so it must also grow while its
    // source is the old buffer.
    text.assign(text.get_text() + 2);
    EXPECT_STREQ(text.c_str(), "cdef");
    text.append(text.get_text());
    EXPECT_STREQ(text.c_str(), "cdefcdef");
}

TEST_F(KwelStringTest, ReplaceDeletesOrSubstitutesTheFirstOccurrence)
{
    KWEL_STRING text("cascade");
    EXPECT_TRUE(text.replace("a", nullptr, 0));
    EXPECT_STREQ(text.c_str(), "cscade");
    EXPECT_TRUE(text.replace("a", nullptr, 0));
    EXPECT_STREQ(text.c_str(), "cscde");

    KWEL_STRING other("cascade");
    EXPECT_FALSE(other.replace("a", "x", 7));
    EXPECT_FALSE(other.replace("z", "x", 0));
    EXPECT_FALSE(other.replace("", "x", 0));
    // Starting at 1 skips the "ca" at 0 and takes the one at 3: "cas" + "KWEL" + "de".
    EXPECT_TRUE(other.replace("ca", "KWEL", 1));
    EXPECT_STREQ(other.c_str(), "casKWELde");
}

namespace
{
struct FindCase
{
    const char* text;
    const char* pattern;
    // For find, -1 is out of range and gives no match; for find_last it means searching from the
    // end. With start 2, find_last passes over the "ca" at 3 in "cascade" and returns 0.
    int32_t start;
    bool match_case;
    bool last;
    int32_t expected;
};
} // namespace

TEST_F(KwelStringTest, FindAndFindLastFollowStartAndCase)
{
    const FindCase cases[] = {
        {"cascade", "DE", 0, false, false, 5},       {"cascade", "DE", 0, true, false, -1},
        {"cascade", "a", 2, true, false, 4},         {"cascade", "a", 7, true, false, -1},
        {"cascade", "a", -1, true, false, -1},       {"cascade", "", 0, true, false, -1},
        {"cascade", "ca", -1, true, true, 3},        {"cascade", "ca", 2, true, true, 0},
        {"cascade", "cascades", -1, true, true, -1}, {"caSCade", "sc", -1, false, true, 2},
        {"cascade", "CA", 1, true, true, -1},
    };
    for (const FindCase& c : cases)
    {
        KWEL_STRING text(c.text);
        int32_t got = c.last ? text.find_last(c.pattern, c.start, c.match_case)
                             : text.find(c.pattern, c.start, c.match_case);
        EXPECT_EQ(got, c.expected) << c.text << " / " << c.pattern << " from " << c.start;
    }
    EXPECT_EQ(KWEL_STRING().find("a"), -1);
}

TEST_F(KwelStringTest, SubstringRangesOutsideTheTextGiveEmptyText)
{
    KWEL_STRING text("abcdef");
    // Both ends are inclusive and a last index of -1 means the end of the text, so 4 to 4 is one
    // character.
    EXPECT_STREQ(text.substring(2, -1).c_str(), "cdef");
    EXPECT_STREQ(text.substring(4, 4).c_str(), "e");
    // Bad ranges are not clamped: 0 to 6 goes one past the last index, 5, and gives empty text,
    // not the whole string.
    for (auto [first, last] : {std::pair{3, 2}, {0, 6}, {-1, 2}, {6, -1}})
    {
        KWEL_STRING part = text.substring(first, last);
        EXPECT_TRUE(part.has_buffer());
        EXPECT_STREQ(part.c_str(), "") << first << ".." << last;
    }
}

TEST_F(KwelStringTest, RemoveRangeAndInsertCheckTheirBounds)
{
    KWEL_STRING text("abcdef");
    EXPECT_TRUE(text.remove_range(1, 2));
    EXPECT_STREQ(text.c_str(), "adef");
    KWEL_STRING unchanged("abcdef");
    EXPECT_FALSE(unchanged.remove_range(0, 6));
    EXPECT_FALSE(unchanged.remove_range(3, 2));
    EXPECT_STREQ(unchanged.c_str(), "abcdef");

    KWEL_STRING xy("XY");
    KWEL_STRING appended("abcdef");
    // The position may equal the length, which appends; 7 is past it and changes nothing. A string
    // without a buffer takes the inserted text even at position 5.
    appended.insert(xy, 6);
    EXPECT_STREQ(appended.c_str(), "abcdefXY");
    KWEL_STRING outside("abcdef");
    outside.insert(xy, 7);
    EXPECT_STREQ(outside.c_str(), "abcdef");
    KWEL_STRING middle("abcdef");
    middle.insert(xy, 2);
    EXPECT_STREQ(middle.c_str(), "abXYcdef");
    KWEL_STRING empty;
    empty.insert(xy, 5);
    EXPECT_STREQ(empty.c_str(), "XY");
}

TEST_F(KwelStringTest, AbsentAndEmptyStringsCompareDifferently)
{
    KWEL_STRING absent;
    KWEL_STRING empty("", 50);
    EXPECT_EQ(absent.compare(empty), -1);
    EXPECT_EQ(empty.compare(absent), 1);
    EXPECT_EQ(absent.compare(KWEL_STRING()), 0);
    EXPECT_FALSE(absent.equals(""));
    EXPECT_TRUE(absent.equals(nullptr));
    EXPECT_FALSE(empty.equals(nullptr));
    EXPECT_TRUE(empty.equals(""));
    // Copies keep the difference.
    EXPECT_FALSE(KWEL_STRING(absent).has_buffer());

    EXPECT_LT(KWEL_STRING("Apple").compare(KWEL_STRING("banana"), true), 0);
    EXPECT_LT(KWEL_STRING("Apple").compare(KWEL_STRING("banana"), false), 0);
}

TEST_F(KwelStringTest, CaseInsensitiveComparesTakeBytesAsSigned)
{
    EXPECT_EQ(compare_ignoring_case_n("abcX", "ABCy", 3), 0);
    EXPECT_EQ(compare_ignoring_case_n("abcX", "ABCy", 4), -1);
    EXPECT_EQ(compare_ignoring_case_n("xa", "ya", 0), -1);    // the first character always counts
    EXPECT_EQ(compare_ignoring_case_n("ab", "ab", 65536), 0); // 16-bit count: 0
    EXPECT_EQ(compare_no_case("HELLO", "hello"), 0);
    EXPECT_EQ(compare_no_case("abc", "abcd"), -1);
    // As a signed char 0xE9 is -23, which is below 'z' at 122.
    EXPECT_EQ(compare_no_case("\xE9t\xE9", "zebra"), -1); // bytes above 0x7F before ASCII
}

TEST_F(KwelStringTest, NumberFormsAreSixteenOrThirtyTwoBit)
{
    KWEL_STRING text;
    // The value is cut to 16 signed bits: 65535 becomes -1 and 32768 becomes -32768, so the minus
    // in "n=42-32768" is a sign, not a separator.
    EXPECT_STREQ(text.set_short(65535).c_str(), "-1");
    EXPECT_STREQ(text.set_long(INT32_MIN).c_str(), "-2147483648");
    text.assign("n=");
    text.append_long(42).append_short(32768);
    EXPECT_STREQ(text.c_str(), "n=42-32768");
    KWEL_STRING tiny("", 0);
    EXPECT_STREQ(tiny.set_long(-7).c_str(), "-7");
}

TEST_F(KwelStringTest, TrimStopsAtBytesAboveAscii)
{
    KWEL_STRING text("\t  abc ");
    text.trim_left();
    EXPECT_STREQ(text.c_str(), "abc ");
    text.trim_right();
    EXPECT_STREQ(text.c_str(), "abc");
    // 0xA0 does not count as whitespace, so it stops both trims and the space after the first one
    // stays.
    KWEL_STRING high("\xA0 abc\xA0");
    high.trim_left();
    high.trim_right();
    EXPECT_STREQ(high.c_str(), "\xA0 abc\xA0");
    KWEL_STRING blank(" \t\n");
    blank.trim_left();
    EXPECT_STREQ(blank.c_str(), "");

    KWEL_STRING mixed("MiXeD");
    // The result is the length, 5, not the number of letters changed, which would be 3.
    EXPECT_EQ(mixed.to_lower(), 5);
    EXPECT_STREQ(mixed.c_str(), "mixed");
    mixed.to_upper();
    EXPECT_STREQ(mixed.c_str(), "MIXED");
}

TEST_F(KwelStringTest, ConcatBuildsNewStrings)
{
    KWEL_STRING a("ab");
    EXPECT_STREQ(KWEL_STRING::concat(a, KWEL_STRING("cd")).c_str(), "abcd");
    EXPECT_STREQ(KWEL_STRING::concat_text(KWEL_STRING(), "cd").c_str(), "cd");
    EXPECT_STREQ(KWEL_STRING::concat_text(a, nullptr).c_str(), "ab");
}

namespace
{
struct StoredCase
{
    const char* text;
    // Nonzero reverses the bytes of the four-byte length, so 3 is stored as 00 00 00 03; the
    // characters keep their order and have no terminator.
    int32_t swap;
    std::vector<uint8_t> bytes;
};
} // namespace

TEST_F(KwelStringTest, StoredFormIsLengthInDeviceOrderThenBytes)
{
    const StoredCase cases[] = {
        {"abc", 0, {0x03, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63}},
        {"abc", 1, {0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63}},
        {"", 0, {0x00, 0x00, 0x00, 0x00}},
        {nullptr, 1, {0x00, 0x00, 0x00, 0x00}},
    };
    for (const StoredCase& c : cases)
    {
        BYTE_BUFFER_DEVICE device;
        device.set_swap(c.swap);
        KWEL_STRING text(c.text);
        ASSERT_TRUE(text.put_to_data_device(&device));
        EXPECT_EQ(device.bytes, c.bytes) << (c.text ? c.text : "(absent)") << " swap " << c.swap;

        // Reading must begin at the stored length. An absent string is stored as length 0, just
        // like an empty one, so both come back as empty text.
        device.set_position(0, false);
        KWEL_STRING back("previous");
        ASSERT_TRUE(back.get_from_data_device(&device));
        EXPECT_STREQ(back.c_str(), c.text ? c.text : "");
        EXPECT_FALSE(device.has_failed());
    }
}

TEST_F(KwelStringTest, CorruptStoredFormsFailAndLeaveTheStringEmpty)
{
    const std::vector<std::vector<uint8_t>> corrupt = {
        {0xFF, 0xFF, 0xFF, 0xFF},                   // length -1
        {0x05, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63}, // 5 announced, 3 there
        {0x02, 0x00},                               // truncated length
        {0xF0, 0xFF, 0xFF, 0x7F, 0x61},             // a huge length must not be allocated up front
    };
    for (const auto& bytes : corrupt)
    {
        BYTE_BUFFER_DEVICE device(bytes);
        // The old text shows that a failed read clears the string, even when 3 of the 5 announced
        // characters are there.
        KWEL_STRING text("previous");
        EXPECT_FALSE(text.get_from_data_device(&device));
        EXPECT_STREQ(text.c_str(), "");
        EXPECT_TRUE(device.has_failed());
    }
}

TEST_F(KwelStringTest, RefusedWritesFailTheDevice)
{
    BYTE_BUFFER_DEVICE device;
    // The stored form takes 4 + 3 = 7 bytes, so the length alone would fit under this limit but
    // the text does not.
    device.limit = 5;
    EXPECT_FALSE(KWEL_STRING("abc").put_to_data_device(&device));
    EXPECT_TRUE(device.has_failed());
}

TEST_F(KwelStringTest, TranslatedTextFallsBackToTheEnglish)
{
    // No language file is loaded, so the English text comes back, not found.
    KWEL_STRING text("old");
    // False means that no translation was found, not that the string was left alone: "old" is
    // still replaced.
    EXPECT_FALSE(set_translated_text(text, "Save Game"));
    EXPECT_STREQ(text.c_str(), "Save Game");
}

TEST_F(KwelStringTest, SortingComparisonsTellAStringWithoutTextFromAnEmptyOne)
{
    const KWEL_STRING none;
    const KWEL_STRING empty("");
    const KWEL_STRING atlanta("Atlanta");
    const KWEL_STRING boston("Boston");
    EXPECT_TRUE(boston.is_greater_than(atlanta));
    EXPECT_FALSE(atlanta.is_greater_than(boston));
    EXPECT_FALSE(none.is_greater_than(atlanta));
    EXPECT_TRUE(empty.is_greater_than(none));
    EXPECT_TRUE(none.is_less_than(empty));
    EXPECT_FALSE(atlanta.is_less_than(none));
    EXPECT_TRUE(atlanta.is_less_than(boston));

    // "Atlanta" has seven characters, so 7 is the first index past the text. Such indexes, and
    // strings without text, give a pointer to "" and not null.
    for (int32_t index : {-1, 7})
        EXPECT_STREQ(atlanta.get_char_pointer(index), "");
    EXPECT_STREQ(none.get_char_pointer(0), "");
    EXPECT_EQ(*atlanta.get_char_pointer(1), 't');

    // A null pointer stands for an absent string, so it equals none and sorts below empty.
    EXPECT_EQ(none.compare_text("", false), -1);
    EXPECT_EQ(none.compare_text(nullptr, false), 0);
    EXPECT_EQ(empty.compare_text(nullptr, false), 1);
    EXPECT_EQ(atlanta.compare_text("ATLANTA", true), 0);
    EXPECT_GT(boston.compare_text("Atlanta", false), 0);
}
