#include "platform/folder.h"
#include "platform/text_file.h"

#include "common/test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace text_file_test
{
using bytes = std::string;

struct TextFile : ::testing::Test
{
    std::string path = kwel_test::make_temp_folder("text");
    FOLDER folder;

    void SetUp() override { ASSERT_TRUE(folder.set_from_absolute_path(path.c_str())); }

    void put(const char* name, const bytes& content)
    {
        std::ofstream out(path + "/" + name, std::ios::binary);
        out << content;
    }
    bytes get(const char* name)
    {
        std::ifstream in(path + "/" + name, std::ios::binary);
        return bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> read_lines(const char* name)
    {
        std::vector<std::string> lines;
        TEXT_FILE* file = folder.open_text_file(name, 0, false);
        if (file == nullptr)
            return {"<not opened>"};
        char buffer[TEXT_FILE_LINE_LIMIT];
        while (file->read_line(buffer))
            lines.emplace_back(buffer);
        close_text_file(file);
        return lines;
    }
    bytes write_and_get(const char* text, bool utf16)
    {
        TEXT_FILE* file = folder.open_text_file("w.txt", 1, utf16);
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return {};
        EXPECT_TRUE(file->write_text(text));
        EXPECT_TRUE(close_text_file(file));
        EXPECT_EQ(file, nullptr);
        return get("w.txt");
    }
};

// Internal text in, bytes on disk out, for both encodings.
TEST_F(TextFile, TextFileWritesInternalFormAsUtf8AndUtf16)
{
    struct CASE
    {
        bytes internal;
        bytes utf8;
        bytes utf16;
    };
    const CASE cases[] = {
        {"a\x01,0141\x01"
         "b",
         "a\xC5\x81"
         "b",
         bytes("\xFF\xFE"
               "a\0\x41\x01"
               "b\0",
               8)},
        {"\xE9", "\xC3\xA9", bytes("\xFF\xFE\xE9\0", 4)},
        {"x\n", "x\n", bytes("\xFF\xFEx\0\n\0", 6)},
        // One run holds two characters; the digits may be lower case.
        {"\x01,0410,0411", "\xD0\x90\xD0\x91", bytes("\xFF\xFE\x10\x04\x11\x04", 6)},
        {"\x01"
         ",0e9f\x01",
         "\xE0\xBA\x9F", bytes("\xFF\xFE\x9F\x0E", 4)},
        // A comma after the closing byte is text, not part of the escape.
        {"\x01,0141\x01,", "\xC5\x81,", bytes("\xFF\xFE\x41\x01,\0", 6)},
        // A surrogate pair becomes the one character it stands for.
        {"\x01,D83D,DE00", "\xF0\x9F\x98\x80", bytes("\xFF\xFE\x3D\xD8\x00\xDE", 6)},
    };
    for (const CASE& c : cases)
    {
        EXPECT_EQ(write_and_get(c.internal.c_str(), false), c.utf8) << c.internal;
        EXPECT_EQ(write_and_get(c.internal.c_str(), true), c.utf16) << c.internal;
    }
}

TEST_F(TextFile, TextFileWriteCharAndPrintfEncodeLikeWriteText)
{
    TEXT_FILE* file = folder.open_text_file("c.txt", 1, false);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->write_char(0xE9));
    file->printf("%d%s", 7, "\x01,20AC");
    EXPECT_TRUE(close_text_file(file));
    EXPECT_EQ(get("c.txt"), "\xC3\xA9"
                            "7\xE2\x82\xAC");

    file = folder.open_text_file("c16.txt", 1, true);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->write_char(0xE9));
    EXPECT_TRUE(close_text_file(file));
    EXPECT_EQ(get("c16.txt"), bytes("\xFF\xFE\xE9\0", 4));
}

// Bytes on disk in, lines out.
TEST_F(TextFile, TextFileReadsLinesOfEveryLineEndAndEncoding)
{
    struct CASE
    {
        const char* what;
        bytes content;
        std::vector<std::string> lines;
    };
    const CASE cases[] = {
        {"CR LF", "x\r\ny\r\n", {"x", "y"}},
        {"LF then CR LF drops every CR", "x\ny\r\nz", {"x", "y", "z"}},
        {"CR only", "x\ry\r", {"x", "y"}},
        {"empty lines kept", "a\n\nb\n", {"a", "", "b"}},
        {"UTF-8 wide characters",
         "a\xC5\x81\xC5\x82"
         "b",
         {"a\x01,0141,0142\x01"
          "b"}},
        {"UTF-8 Latin-1 range", "caf\xC3\xA9", {"caf\xE9"}},
        {"Latin-1 bytes that are not UTF-8", "caf\xE9\nna\xEFve\n", {"caf\xE9", "na\xEFve"}},
        {"broken sequence keeps the byte after it",
         "\xE2\x82"
         "A",
         {"\xE2\x82"
          "A"}},
        {"overlong form is not UTF-8", "\xC0\x80x", {bytes("\xC0\x80x")}},
        {"lead byte at the end", "ab\xC3", {"ab\xC3"}},
        {"UTF-8 signature skipped", "\xEF\xBB\xBFkey\n", {"key"}},
        {"character above U+FFFF as a surrogate pair", "\xF0\x9F\x98\x80", {"\x01,D83D,DE00"}},
        {"UTF-16 little-endian", bytes("\xFF\xFEx\0\r\0\n\0\x41\x01", 10), {"x", "\x01,0141"}},
        {"UTF-16 big-endian", bytes("\xFE\xFF\0x\0\n\0y", 8), {"x", "y"}},
        {"UTF-16 big-endian ending inside a line", bytes("\xFE\xFF\0a\0b", 6), {"ab"}},
        {"UTF-16 with an odd last byte",
         bytes("\xFF\xFE"
               "a\0b",
               5),
         {"a"}},
    };
    for (const CASE& c : cases)
    {
        put("r.txt", c.content);
        EXPECT_EQ(read_lines("r.txt"), c.lines) << c.what;
    }
}

TEST_F(TextFile, TextFileReturnsLongLinesInPiecesWithoutLosingCharacters)
{
    put("long.txt", std::string(300, 'a') + "\n" + std::string(255, 'b') + "\nc\n");
    std::vector<std::string> lines = read_lines("long.txt");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(255, 'a'));
    EXPECT_EQ(lines[1], std::string(45, 'a'));
    // A line that exactly fills the buffer is one line, not a line and an empty one.
    EXPECT_EQ(lines[2], std::string(255, 'b'));
    EXPECT_EQ(lines[3], "c");

    // A wide character that does not fit opens the next piece.
    put("wide.txt", std::string(250, 'a') + "\xC5\x81"
                                            "z\n");
    TEXT_FILE* file = folder.open_text_file("wide.txt", 0, false);
    ASSERT_NE(file, nullptr);
    char buffer[TEXT_FILE_LINE_LIMIT];
    ASSERT_TRUE(file->read_line(buffer));
    EXPECT_EQ(std::string(buffer), std::string(250, 'a'));
    EXPECT_FALSE(file->line_was_complete());
    ASSERT_TRUE(file->read_line(buffer));
    EXPECT_EQ(std::string(buffer), "\x01,0141\x01z");
    EXPECT_TRUE(file->line_was_complete());
    EXPECT_FALSE(file->read_line(buffer));
    close_text_file(file);
}

TEST_F(TextFile, TextFileRoundTripsInternalTextInBothEncodings)
{
    const std::string text = "Ko\x01,0142,0105\x01"
                             "cz, \xE9t\xE9 \x01,4E2D\x01! \x01,D83D,DE00\x01.";
    for (bool utf16 : {false, true})
    {
        TEXT_FILE* file = folder.open_text_file("rt.txt", 1, utf16);
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(file->write_text(text.c_str()));
        EXPECT_TRUE(file->write_text("\n"));
        EXPECT_TRUE(close_text_file(file));
        EXPECT_EQ(read_lines("rt.txt"), std::vector<std::string>{text}) << utf16;
    }
}

// The bytes the internal form uses itself (NUL ends it, 0x01 opens a run) are plain
// characters in a file: they read as escapes, never cut a line or open a run, and are
// written back as the bytes they were.
TEST_F(TextFile, TextFileReadsNulAndRunMarkerAsPlainCharacters)
{
    const bytes content("a\x01" "b\0c\n\x01\n", 8);
    put("raw.txt", content);
    const std::vector<std::string> lines = read_lines("raw.txt");
    ASSERT_EQ(lines, (std::vector<std::string>{"a\x01,0001\x01" "b\x01,0000\x01" "c", "\x01,0001"}));
    TEXT_FILE* file = folder.open_text_file("back.txt", 1, false);
    ASSERT_NE(file, nullptr);
    for (const std::string& line : lines)
    {
        EXPECT_TRUE(file->write_text(line.c_str()));
        EXPECT_TRUE(file->write_text("\n"));
    }
    EXPECT_TRUE(close_text_file(file));
    EXPECT_EQ(get("back.txt"), content);
}

TEST_F(TextFile, TextFileAppendKeepsTheEncodingOfTheFile)
{
    // An empty file asked for UTF-16 gets the mark.
    put("empty.txt", "");
    TEXT_FILE* file = folder.open_text_file("empty.txt", 2, true);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->utf16);
    EXPECT_TRUE(file->write_text("a"));
    EXPECT_TRUE(close_text_file(file));
    EXPECT_EQ(get("empty.txt"), bytes("\xFF\xFE"
                                      "a\0",
                                      4));

    // A UTF-16 file is appended to in UTF-16, whatever the flag.
    file = folder.open_text_file("empty.txt", 2, false);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->write_text("b"));
    EXPECT_TRUE(close_text_file(file));
    EXPECT_EQ(get("empty.txt"), bytes("\xFF\xFE"
                                      "a\0b\0",
                                      6));

    // A non-empty 8-bit file stays 8-bit.
    put("plain.txt", "x\n");
    file = folder.open_text_file("plain.txt", 2, true);
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->utf16);
    EXPECT_TRUE(file->write_text("\xE9\n"));
    EXPECT_TRUE(close_text_file(file));
    EXPECT_EQ(get("plain.txt"), "x\n\xC3\xA9\n");

    // A missing file is created.
    file = folder.open_text_file("new.txt", 2, false);
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(close_text_file(file));
    EXPECT_EQ(get("new.txt"), "");

    // A file in the other byte order is read but never appended to.
    put("be.txt", bytes("\xFE\xFF\0a", 4));
    EXPECT_EQ(folder.open_text_file("be.txt", 2, false), nullptr);
    EXPECT_EQ(get("be.txt"), bytes("\xFE\xFF\0a", 4));
}

TEST_F(TextFile, TextFileReadCharGivesOneLineEnd)
{
    put("c.txt", "x\r\n\xC5\x81y");
    TEXT_FILE* file = folder.open_text_file("c.txt", 0, false);
    ASSERT_NE(file, nullptr);
    std::string got;
    char c;
    while (file->read_char(c))
        got += c;
    close_text_file(file);
    // The wide character comes out as its low byte.
    EXPECT_EQ(got, "x\n\x41y");
}

TEST_F(TextFile, TextFileRefusesMisuse)
{
    put("r.txt", "abc\n");
    EXPECT_EQ(folder.open_text_file(nullptr, 0, false), nullptr);
    EXPECT_EQ(folder.open_text_file("", 0, false), nullptr);
    EXPECT_EQ(folder.open_text_file("r.txt", 3, false), nullptr);
    EXPECT_EQ(folder.open_text_file("missing.txt", 0, false), nullptr);

    TEXT_FILE* reader = folder.open_text_file("r.txt", 0, false);
    ASSERT_NE(reader, nullptr);
    EXPECT_FALSE(reader->write_text("x"));
    EXPECT_FALSE(reader->write_char('x'));
    close_text_file(reader);

    TEXT_FILE* writer = folder.open_text_file("w.txt", 1, false);
    ASSERT_NE(writer, nullptr);
    char buffer[TEXT_FILE_LINE_LIMIT];
    char c;
    EXPECT_FALSE(writer->read_line(buffer));
    EXPECT_FALSE(writer->read_char(c));
    EXPECT_FALSE(writer->write_text(nullptr));
    close_text_file(writer);

    TEXT_FILE* none = nullptr;
    EXPECT_TRUE(close_text_file(none));
}

TEST(TextFileDisk, TextFileCloseReportsAWriteThatNeverReachedTheDisk)
{
    FOLDER dev;
    if (!dev.set_from_absolute_path("/dev") || !FOLDER::is_folder("/dev"))
        GTEST_SKIP() << "no /dev";
    TEXT_FILE* file = dev.open_text_file("full", 1, false);
    if (file == nullptr)
        GTEST_SKIP() << "no /dev/full";
    file->printf("%s", std::string(100, 'x').c_str());
    EXPECT_FALSE(close_text_file(file));
}

TEST(TextFileInternalForm, TextFileConvertsBetweenInternalFormAndUtf)
{
    EXPECT_EQ(convert_utf8_to_internal("a\xD0\x90"
                                       "a"),
              "a\x01,0410\x01"
              "a");
    EXPECT_EQ(convert_utf8_to_internal("\xD0\x90\xD0\x91"), "\x01,0410,0411");
    EXPECT_EQ(convert_utf8_to_internal("caf\xE9"), "caf\xE9");
    // Plain runs around escapes, the run mark and NUL in the source, and a length that
    // ends inside a run.
    EXPECT_EQ(convert_utf8_to_internal("\xD0\x96" "ab"), "\x01,0416\x01" "ab");
    EXPECT_EQ(convert_utf8_to_internal("a\x01" "b"), "a\x01,0001\x01" "b");
    EXPECT_EQ(convert_utf8_to_internal("x\0y", 3), std::string("x\x01,0000\x01y"));
    EXPECT_EQ(convert_utf8_to_internal("abcdef", 3), "abc");
    EXPECT_EQ(convert_utf8_to_internal("ab\x7F\x80" "c"), "ab\x7F\x80" "c");
    EXPECT_EQ(convert_internal_to_utf8("a\x01,0410\x01"
                                       "a\xE9"),
              "a\xD0\x90"
              "a\xC3\xA9");
    const uint16_t units[] = {'x', 0x0141, 'y'};
    EXPECT_EQ(convert_utf16_to_internal(units, 3), "x\x01,0141\x01y");
    EXPECT_EQ(convert_internal_to_utf16("x\x01,0141\x01y"), std::u16string(u"x\u0141y"));

    char text[] = "ab\x01,0141,0142";
    cut_internal_text(text, 10); // would split the second escape
    EXPECT_STREQ(text, "ab\x01,0141");
    char plain[] = "abcdef";
    cut_internal_text(plain, 3);
    EXPECT_STREQ(plain, "abc");
}
} // namespace text_file_test
