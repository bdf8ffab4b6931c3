#include "util/csv_fields.h"

#include "platform/kwel_string.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct FIELD
{
    bool found;
    std::string text;
};

FIELD field_of(int32_t n, const char* line, const char* delimiter = ",")
{
    KWEL_STRING field("stale");
    const bool found = get_csv_field(n, KWEL_STRING(line), field, delimiter);
    return {found, field.c_str()};
}
} // namespace

TEST(CsvFields, FieldsByPosition)
{
    struct CASE
    {
        const char* line;
        int32_t n;
        bool found;
        const char* text;
    } cases[] = {
        {"a,\"b\",,d,", 0, true, "a"},
        {"a,\"b\",,d,", 1, true, "b"},
        {"a,\"b\",,d,", 2, false, ""},
        {"a,\"b\",,d,", 3, true, "d"},
        {"a,\"b\",,d,", 4, false, ""},
        {"a,\"b\",,d,", 40, false, ""},
        {"a,b", 1, false, ""},            // no delimiter after the last field
        {",x,", 0, false, ""},            // the line starts with the delimiter
        {",x,", 1, true, "x"},
        {"\"a,b\",", 0, true, "a"},       // a quoted delimiter still splits
        {"\"a,b\",", 1, true, "b"},
        {"\",", 0, false, ""},            // a lone double quote is empty
        {"\"\",", 0, false, ""},
        {"\"abc,", 0, true, "abc"},       // unterminated quote
        {"abc\",", 0, true, "abc"},
        {" 1 , 2 ,", 1, true, " 2 "},
        {"a;b;", 1, true, "b"},           // "," is not in the line
        {"", 0, false, ""},
        {"x,", -1, false, ""},
    };
    for (const CASE& c : cases)
    {
        const char* delimiter = std::string(c.line) == "a;b;" ? ";" : ",";
        const FIELD f = field_of(c.n, c.line, delimiter);
        EXPECT_EQ(f.found, c.found) << c.line << " #" << c.n;
        EXPECT_EQ(f.text, c.text) << c.line << " #" << c.n;
    }
}

TEST(CsvFields, BadDelimiterOrLineGivesNoField)
{
    EXPECT_FALSE(field_of(0, "a,b,", nullptr).found);
    EXPECT_FALSE(field_of(0, "a,b,", "").found);
    KWEL_STRING field("stale");
    EXPECT_FALSE(get_csv_field(0, KWEL_STRING(), field, ","));
    EXPECT_STREQ(field.c_str(), "");
    EXPECT_EQ(field_of(1, "a::b::", "::").text, ":b"); // each step moves one character on
}

TEST(CsvFields, TypedReaders)
{
    const KWEL_STRING line("  42x,-7,70000,2.5,\"-3\",,");
    EXPECT_EQ(get_csv_field_long(0, line, ","), 42);
    EXPECT_EQ(get_csv_field_long(1, line, ","), -7);
    EXPECT_EQ(get_csv_field_long(4, line, ","), -3);
    EXPECT_EQ(get_csv_field_long(5, line, ","), 0); // empty
    EXPECT_EQ(get_csv_field_long(9, line, ","), 0); // absent
    EXPECT_EQ(get_csv_field_short(2, line, ","), 4464);
    EXPECT_EQ(get_csv_field_short(1, line, ","), -7);
    EXPECT_DOUBLE_EQ(get_csv_field_double(3, line, ","), 2.5);
    EXPECT_DOUBLE_EQ(get_csv_field_double(9, line, ","), 0.0);
    EXPECT_EQ(get_csv_field_long(0, KWEL_STRING("99999999999,"), ","), INT32_MAX);
}

// Every field of every cut of awkward lines: under the sanitizers a read or write
// past a buffer fails the test, and no field is longer than its line.
TEST(CsvFields, BadInputNeverReadsOutsideTheLine)
{
    const char* lines[] = {"\"", "\"\"", "\",\"", ",,,", "\"a\"\"b\",", "a\",\"", "\"\"\",x"};
    for (const char* source : lines)
    {
        const std::string whole = source;
        for (size_t cut = 0; cut <= whole.size(); ++cut)
        {
            const KWEL_STRING line(whole.substr(0, cut).c_str());
            for (int32_t n = 0; n < 6; ++n)
            {
                KWEL_STRING field;
                if (get_csv_field(n, line, field, ","))
                    EXPECT_LE(field.length(), line.length());
                else
                    EXPECT_EQ(field.length(), 0);
            }
        }
    }
}
