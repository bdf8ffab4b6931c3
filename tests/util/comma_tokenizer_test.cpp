/*
 * Checks a tokenizer that remembers its place in a line between calls, much as strtok does: the
 * first call names the line and later ones pass null and false to go on. That place outlives a
 * test, so the fixture resets it before and after each one.
 */
#include "util/comma_tokenizer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
// The buffer is one byte longer than the size passed on. With a size of 4, field[4] must keep its
// '#'.
std::vector<std::string> tokens_of(const char* line, int32_t field_size = 64)
{
    std::vector<std::string> out;
    std::vector<char> field(static_cast<size_t>(field_size) + 1, '#');
    bool more = get_csv_token(line, field.data(), true, field_size);
    while (more)
    {
        out.emplace_back(field.data());
        // The byte past the caller's buffer is never touched.
        EXPECT_EQ(field[static_cast<size_t>(field_size)], '#');
        more = get_csv_token(nullptr, field.data(), false, field_size);
    }
    return out;
}

class CommaTokenizer : public ::testing::Test
{
  protected:
    void SetUp() override { reset_csv_token(); }
    void TearDown() override { reset_csv_token(); }
};
} // namespace

TEST_F(CommaTokenizer, SplitsLinesIntoFields)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(tokens_of("a,\"b\",,d"), (V{"a", "b", "", "d"}));
    EXPECT_EQ(tokens_of("\"x,y\""), (V{"x", "y"})); // quotes dropped, the comma still separates
    EXPECT_EQ(tokens_of(""), V{""});
    EXPECT_EQ(tokens_of("a,"), (V{"a", ""}));
    EXPECT_EQ(tokens_of(",,"), (V{"", "", ""}));
    EXPECT_EQ(tokens_of("\"unterminated,z"), (V{"unterminated", "z"}));
}

TEST_F(CommaTokenizer, LongFieldsAreCutToTheBuffer)
{
    using V = std::vector<std::string>;
    // One byte goes to the terminator, so size 4 keeps three characters and size 1 none. The cut
    // rest is dropped and does not turn up as the next field.
    EXPECT_EQ(tokens_of("abcdefgh,z,\"wxyz\"", 4), (V{"abc", "z", "wxy"}));
    EXPECT_EQ(tokens_of("abc,de", 1), (V{"", ""}));
}

TEST_F(CommaTokenizer, NullFieldSkipsAndNoLineGivesFalse)
{
    char field[16];
    EXPECT_FALSE(get_csv_token(nullptr, field, false, sizeof field)); // no line named yet

    // A null field still moves past "skip", so the next call gives "take".
    ASSERT_TRUE(get_csv_token("skip,take,", nullptr, true, 0));
    ASSERT_TRUE(get_csv_token(nullptr, field, false, sizeof field));
    EXPECT_STREQ(field, "take");
    ASSERT_TRUE(get_csv_token(nullptr, nullptr, false, 0));
    EXPECT_FALSE(get_csv_token(nullptr, field, false, sizeof field));
    EXPECT_FALSE(get_csv_token(nullptr, field, false, sizeof field)); // stays at the end

    // Naming a new line starts over.
    ASSERT_TRUE(get_csv_token("q", field, true, sizeof field));
    EXPECT_STREQ(field, "q");
}
