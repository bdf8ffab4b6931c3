// The value texts of the dump, form by form: what a text, a date or a number becomes in
// Access, MySQL and CSV. No form ever lets a text end its literal early.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "data_io/sql_dump/sql_table_object.h"
#include "data_io/sql_dump/sql_value_text.h"
#include "platform/calendar_date.h"
#include "platform/kwel_string.h"

namespace
{
// Builds one value alone: the append functions add to the end of what is there, so starting from
// an empty string returns exactly the literal under test. A width of -1 means no cut.
std::string text(DUMP_FORMAT format, const char* value, int32_t width = -1, bool accents = false)
{
    std::string out;
    append_sql_text(out, format, value, width, accents);
    return out;
}

// One input with its cut width and accent setting, and the literal expected in each of the three
// forms. The rows are filled by position, so a new member must go into each row at the same place.
struct TEXT_CASE
{
    const char* input;
    int32_t width;
    bool accents;
    const char* access;
    const char* mysql;
    const char* csv;
};

// \x01,0141\x01 is the platform's escape for U+0141 (a character above 255).
const TEXT_CASE TEXT_CASES[] = {
    {"", -1, false, "\"\"", "''", "\"\""},
    {"say \"hi\"", -1, false, "\"say \"\"hi\"\"\"", "'say \"hi\"'", "\"say \"\"hi\"\"\""},
    {"O'Neil", -1, false, "\"O'Neil\"", "'O''Neil'", "\"O'Neil\""},
    {"back\\slash", -1, false, "\"back\\slash\"", "'back\\\\slash'", "\"back\\slash\""},
    {"a\rb\nc\td", -1, false, "\"a\rb\nc\td\"", "'a\\rb\\nc\td'", "\"a\rb\nc\td\""},
    {"end\x1A", -1, false, "\"end\x1A\"", "'end\\Z'", "\"end\x1A\""},
    {"x'); DROP TABLE leagues; --", -1, false, "\"x'); DROP TABLE leagues; --\"",
     "'x''); DROP TABLE leagues; --'", "\"x'); DROP TABLE leagues; --\""},
    {"\xDDves", -1, true, "\"Yves\"", "'Yves'", "\"Yves\""},
    {"\xDDves", -1, false, "\"\xDDves\"", "'\xDDves'", "\"\xDDves\""},
    {"W\x01,0141\x01od", -1, false, "\"W\x01,0141\x01od\"", "'W\x01,0141\x01od'", "\"W\x01,0141\x01od\""},
    {"W\x01,0141\x01od", -1, true, "\"W?od\"", "'W?od'", "\"W?od\""},
    // The cut counts characters before escaping: a quote at the cut stays whole.
    {"abc'd", 4, false, "\"abc'\"", "'abc'''", "\"abc'\""},
    {"ab\"cd", 3, false, "\"ab\"\"\"", "'ab\"'", "\"ab\"\"\""},
    {"A\x01,0141,0142\x01Z", 2, false, "\"A\x01,0141\x01\"", "'A\x01,0141\x01'", "\"A\x01,0141\x01\""},
    {"\xC6on", 2, true, "\"AE\"", "'AE'", "\"AE\""},
};

TEST(SqlValueText, TextsAreCutThenQuotedForEachForm)
{
    // The order is accents, then the cut, then the quoting. \xC6 at width 2 becomes the two
    // letters AE and fills the width; abc'd at width 4 is cut to abc' and only then has its quote
    // doubled for MySQL, giving 'abc'''.
    for (const TEXT_CASE& c : TEXT_CASES)
    {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(text(DUMP_FORMAT_ACCESS, c.input, c.width, c.accents), c.access);
        EXPECT_EQ(text(DUMP_FORMAT_MYSQL, c.input, c.width, c.accents), c.mysql);
        EXPECT_EQ(text(DUMP_FORMAT_CSV, c.input, c.width, c.accents), c.csv);
    }
}

// A MySQL literal is read back by the rules of a server with backslash escapes and by
// those of one without: neither may see the literal end before its last character.
bool mysql_literal_is_whole(const std::string& literal, bool backslash_escapes)
{
    // The size is tested first because front() and back() need a character, and because a lone
    // quote would otherwise pass as both the opening and the closing one.
    if (literal.size() < 2 || literal.front() != '\'' || literal.back() != '\'')
        return false;
    for (size_t i = 1; i + 1 < literal.size(); ++i)
    {
        // With escapes on, a backslash takes the next character with it, so a quote there is
        // content. With escapes off, a backslash is an ordinary character and the quote after it
        // counts.
        if (backslash_escapes && literal[i] == '\\')
        {
            ++i;
            continue;
        }
        if (literal[i] == '\'')
        {
            // A quote inside must be the first of a pair, and the pair may not use up the closing
            // quote. In 'a'' the quote at index 2 is followed by one at index 3, but 2 + 2 is the
            // size, so nothing is left to close the literal.
            if (literal[i + 1] != '\'' || i + 2 == literal.size())
                return false;
            ++i;
        }
    }
    return true;
}

// Doubling both characters is what works in both modes. Backslash and quote become '\\''': with
// escapes that reads as an escaped backslash and a quote pair, without them as two backslashes and
// the same pair. Writing \' instead would end the literal where escapes are off.
TEST(SqlValueText, NoTextEndsAMysqlLiteralUnderEitherServerMode)
{
    const char* hostile[] = {"\\", "\\'", "'", "''", "\\\\'", "x\\", "a'\\'b", "'); DROP TABLE x; --", "\\\r\n"};
    // The widths 1 to 3 put the cut beside or between the backslashes and quotes of these values,
    // where an escape could be left half written.
    for (const char* value : hostile)
        for (int32_t width : {-1, 1, 2, 3})
        {
            const std::string literal = text(DUMP_FORMAT_MYSQL, value, width);
            SCOPED_TRACE(literal);
            EXPECT_TRUE(mysql_literal_is_whole(literal, true));
            EXPECT_TRUE(mysql_literal_is_whole(literal, false));
            EXPECT_EQ(literal.find('\0'), std::string::npos);
        }
}

TEST(SqlValueText, ANameEndsAtAnEmbeddedNul)
{
    KWEL_STRING name("Smith");
    // The raw buffer gets a NUL in the middle, as a damaged record could carry it.
    const_cast<char*>(name.get_text())[2] = '\0';
    // The text is passed as a C string, so it ends at the first NUL: indexes 0 and 1 are kept and
    // the "th" behind the NUL is not written.
    const std::string out = text(DUMP_FORMAT_MYSQL, name.c_str());
    EXPECT_EQ(out, "'Sm'");
}

TEST(SqlValueText, LongTextsGrowTheBufferAndAreCutToTheColumn)
{
    const std::string long_text(5000, 'x');
    // 5000 characters and the two quotes around them.
    EXPECT_EQ(text(DUMP_FORMAT_CSV, long_text.c_str()).size(), 5002u);
    const std::string thirty_one(31, 'y');
    EXPECT_EQ(text(DUMP_FORMAT_ACCESS, thirty_one.c_str(), 30), "\"" + std::string(30, 'y') + "\"");
    // A text of exactly the column's width loses nothing; the quotes don't count towards the
    // width.
    EXPECT_EQ(text(DUMP_FORMAT_ACCESS, std::string(30, 'y').c_str(), 30), "\"" + std::string(30, 'y') + "\"");
}

TEST(SqlValueText, DatesAndNumbers)
{
    CALENDAR_DATE date;
    date.set_date(1, 4, 1987);
    CALENDAR_DATE no_day;
    no_day.set_date(0, 4, 1987);
    // A missing value is the word NULL in Access and MySQL but an empty field in CSV, which keeps
    // it apart from an empty text, written there as two quotes.
    const struct
    {
        DUMP_FORMAT format;
        const char* date;
        const char* null;
    } forms[] = {
        {DUMP_FORMAT_ACCESS, "\"1987-04-01\"", "NULL"},
        {DUMP_FORMAT_MYSQL, "'1987-04-01'", "NULL"},
        {DUMP_FORMAT_CSV, "\"1987-04-01\"", ""},
    };
    for (const auto& form : forms)
    {
        std::string out;
        append_sql_date(out, form.format, date);
        EXPECT_EQ(out, form.date);
        out.clear();
        // Day 0 makes the date incomplete, so the null form is written and not a date with a zero
        // in it.
        append_sql_date(out, form.format, no_day);
        EXPECT_EQ(out, form.null);
        // SQL has no plain number literal for these three, so each becomes the null form.
        for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()})
        {
            out.clear();
            append_sql_double(out, form.format, bad);
            EXPECT_EQ(out, form.null);
        }
    }
    std::string out;
    append_sql_double(out, DUMP_FORMAT_MYSQL, 0.5);
    EXPECT_EQ(out, "0.5000");
    out.clear();
    // The largest unsigned 32-bit value; passed through a signed 32-bit type it would come out as
    // -1.
    append_sql_integer(out, static_cast<uint32_t>(4294967295u));
    EXPECT_EQ(out, "4294967295");
}

TEST(SqlValueText, DoublesMatchFourDecimalPrintfEverywhere)
{
    // Values around rounding ties, signs, zero and large magnitudes.
    const double samples[] = {0.0,     -0.0,    0.00005,   -0.00005, 0.00015, 1.00005, 2.5,    -2.49995,
                              0.33333, 1.0 / 3, 123.45675, 1e14,     -1e14,   1e16,    1e300,  -7.77777e-5,
                              0.1,     0.7,     3.5,       4.55555,  1e-9,    -1e-9,   999.99995};
    // Room for the longest sample: 1e300 prints 301 digits, then the point and four decimals.
    char expected[400];
    for (double value : samples)
    {
        std::snprintf(expected, sizeof expected, "%.4f", value);
        std::string out;
        append_sql_double(out, DUMP_FORMAT_ACCESS, value);
        EXPECT_EQ(out, expected) << value;
    }
    // A xorshift generator with a fixed start, so each run tests the same values and a failure
    // comes back. The start must not be zero, since shifts and XOR would then give zero for ever.
    uint64_t state = 88172645463325252ull;
    for (int i = 0; i < 200000; ++i)
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The numerator runs from -1e9 to 1e9 and the divisor from 1 to 100000, which mixes large
        // values with long fractions of both signs.
        const double value = (static_cast<double>(state % 2000000001) - 1e9) / static_cast<double>(1 + state % 100000);
        std::snprintf(expected, sizeof expected, "%.4f", value);
        std::string out;
        append_sql_double(out, DUMP_FORMAT_CSV, value);
        // Stops at the first mismatch, as a wrong rounding could otherwise report thousands of
        // times.
        ASSERT_EQ(out, expected) << value;
    }
}

TEST(SqlTableObject, EveryRowStartsNullAndUnknownColumnsChangeNothing)
{
    SQL_TABLE_OBJECT table("t", DUMP_FORMAT_MYSQL, false);
    table.add_field("a", SQL_FIELD_LONG, 0, 1, 0);
    table.add_field("b", SQL_FIELD_TEXT, 5, 0, 0);
    table.add_field("c", SQL_FIELD_DOUBLE, 0, 0, 0);
    table.begin_row();
    table.set_long("a", 7);
    table.set_text("b", "abcdefgh");
    table.set_double("c", 1.25);
    // No column has this name: the call is only counted, and the three values set before stay as
    // they are.
    table.set_long("nope", 3);
    EXPECT_EQ(table.get_field(0).value, "7");
    EXPECT_EQ(table.get_field(1).value, "'abcde'");
    EXPECT_EQ(table.get_field(2).value, "1.2500");
    EXPECT_EQ(table.get_unknown_column_sets(), 1);
    // A new row drops the old values, so b and c, not set again, are null and don't repeat the
    // first row.
    table.begin_row();
    table.set_long("a", 8);
    EXPECT_EQ(table.get_field(0).value, "8");
    EXPECT_TRUE(table.get_field(1).null);
    EXPECT_TRUE(table.get_field(2).null);
    // Out of order and repeated names still find their first column.
    table.set_double("c", 2);
    table.set_text("b", "z");
    EXPECT_EQ(table.get_field(1).value, "'z'");
    EXPECT_EQ(table.get_field(2).value, "2.0000");
}
} // namespace
