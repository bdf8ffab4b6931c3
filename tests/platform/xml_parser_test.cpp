/*
 * Feeds short XML documents, buffers and files to XML_PARSER and checks what comes out. A
 * recording subclass turns the parser's callbacks into a list of strings, so a whole parse is
 * compared with one expected list. Complaints pass through the virtual report_error, which either
 * stops at the recorder or goes on to the base class and its error box; the fixture catches those
 * boxes in a shared list through a hook. The last test calls the text conversion directly, without
 * a parser.
 */
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/xml_parser.h"

#include "common/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace xml_parser_test
{
// Shared by the hook function and the tests, so SetUp must empty it before each test.
std::vector<std::string> g_boxes;

void record_box(const char* title, const char* message)
{
    g_boxes.push_back(std::string(title) + "|" + message);
}

// Writes every event as one line; neighbouring text pieces are joined.
class RECORDING_PARSER : public XML_PARSER
{
  public:
    std::vector<std::string> events;
    std::vector<std::string> errors;
    bool use_base_report = false;
    // Name of the tag at which start_tag complains by itself; null turns this off.
    const char* complain_at = nullptr;

    void start_tag(const char* name, const char** attributes) override
    {
        std::string event = std::string("<") + name;
        // Attributes arrive as name, value, name, value and so on, ended by a null name, hence the
        // step of two.
        for (int i = 0; attributes[i] != nullptr; i += 2)
            event += std::string(" ") + attributes[i] + "=" + attributes[i + 1];
        events.push_back(event + ">");
        // The event is recorded before the complaint, and the result of report_error is dropped:
        // stopping the parse is left to the parser.
        if (complain_at != nullptr && std::string(name) == complain_at)
            report_error("Unknown tag found", name, get_line_number());
    }
    void end_tag(const char* name) override { events.push_back(std::string("</") + name + ">"); }
    // The parser may hand over one run of text in several calls, for example when a file is read
    // in chunks. Joining the pieces makes the expected lists independent of where the cuts fall.
    void character_data(const char* text, int32_t length) override
    {
        std::string piece(text, static_cast<size_t>(length));
        // The text must end with a null at exactly the given length, so a reader may use either of
        // them.
        EXPECT_EQ(std::strlen(text), static_cast<size_t>(length));
        // Searching backwards from position 0 is a prefix test. Tag events begin with "<", so text
        // is never joined to them.
        if (!events.empty() && events.back().rfind("text:", 0) == 0)
            events.back() += piece;
        else
            events.push_back("text:" + piece);
    }
    // Returns false without showing anything unless use_base_report is set; then the base class
    // shows its box and decides the result.
    bool report_error(const char* message, const char* context, int32_t line) override
    {
        errors.push_back(std::string(message) + "@" + std::to_string(line) + "|" + context);
        return use_base_report ? XML_PARSER::report_error(message, context, line) : false;
    }
};

struct XmlParser : ::testing::Test
{
    void SetUp() override
    {
        g_boxes.clear();
        // Must be in place before anything parses, or an error would open a real message box;
        // TearDown puts the normal hooks back.
        fatal_error_hooks().show_message = record_box;
    }
    void TearDown() override { reset_fatal_error_hooks(); }
};

TEST_F(XmlParser, XmlParserDeliversEventsInTheInternalTextForm)
{
    struct CASE
    {
        std::string document;
        std::vector<std::string> events;
    };
    // A character that fits one byte becomes that byte: C3 A9 is U+00E9 and arrives as E9. Others
    // become mark 01, then a comma and four hex digits for each: D0 90 is U+0410 and gives
    // ",0410". Neighbours share one opening mark, and the closing mark is written only when a
    // plain character follows. The literals are split before "a" because it would otherwise be
    // read as one more hex digit.
    const CASE cases[] = {
        {"<r>caf\xC3\xA9</r>", {"<r>", "text:caf\xE9", "</r>"}},
        {"<r>a\xD0\x90"
         "a</r>",
         {"<r>",
          "text:a\x01,0410\x01"
          "a",
          "</r>"}},
        {"<r>\xD0\x90\xD0\x91</r>", {"<r>", "text:\x01,0410,0411", "</r>"}},
        {"<r k=\"\xC5\x81\xC3\xB3\" j='&amp;&lt;'><e/></r>",
         {"<r k=\x01,0141\x01\xF3 j=&<>", "<e>", "</e>", "</r>"}},
        {"<?xml version=\"1.0\"?>\n<r>\n  <a>x</a>\n</r>\n",
         {"<r>", "text:\n  ", "<a>", "text:x", "</a>", "text:\n", "</r>"}},
    };
    for (const CASE& c : cases)
    {
        RECORDING_PARSER parser;
        EXPECT_TRUE(parser.parse_buffer(c.document.data(), static_cast<int32_t>(c.document.size())));
        EXPECT_EQ(parser.events, c.events) << c.document;
        EXPECT_TRUE(parser.errors.empty());
    }
    // café arrives as four bytes and the length 4.
    const std::string cafe = "<r>caf\xC3\xA9</r>";
    struct LENGTH_PARSER : XML_PARSER
    {
        std::vector<int32_t> lengths;
        void character_data(const char*, int32_t length) override { lengths.push_back(length); }
    } lengths;
    EXPECT_TRUE(lengths.parse_buffer(cafe.data(), static_cast<int32_t>(cafe.size())));
    EXPECT_EQ(lengths.lengths, std::vector<int32_t>{4});
}

TEST_F(XmlParser, XmlParserConvertsTheFirstNineteenAttributeValues)
{
    // Twenty attributes with the same two-byte value: number 19 must arrive as the single byte E9,
    // number 20 still as C3 A9.
    std::string document = "<r";
    for (int i = 1; i <= 20; ++i)
        document += " a" + std::to_string(i) + "=\"\xC3\xA9\"";
    document += "/>";
    RECORDING_PARSER parser;
    ASSERT_TRUE(parser.parse_buffer(document.data(), static_cast<int32_t>(document.size())));
    ASSERT_FALSE(parser.events.empty());
    const std::string& start = parser.events[0];
    EXPECT_NE(start.find(" a19=\xE9 "), std::string::npos);
    EXPECT_NE(start.find(" a20=\xC3\xA9>"), std::string::npos);
}

// The end of the data ends the document: what is still open is an error.
TEST_F(XmlParser, XmlParserReportsATruncatedDocument)
{
    const std::string cut = "<r>\n<a>text</a>\n";
    RECORDING_PARSER parser;
    EXPECT_FALSE(parser.parse_buffer(cut.data(), static_cast<int32_t>(cut.size())));
    ASSERT_EQ(parser.errors.size(), 1u);
    EXPECT_EQ(parser.errors[0].rfind("no element found@3|", 0), 0u) << parser.errors[0];

    // Fed in pieces, the document is only judged at its end.
    RECORDING_PARSER pieces;
    // With false as the last argument more data is to come, so the open r and a are no error yet.
    // The parser keeps them until the next call closes them.
    EXPECT_TRUE(pieces.parse_buffer("<r><a>", 6, false));
    EXPECT_TRUE(pieces.parse_buffer("</a></r>", 8, true));
    EXPECT_TRUE(pieces.errors.empty());
}

TEST_F(XmlParser, XmlParserShowsTheErrorBoxAndReturnsFalse)
{
    const std::string broken = "<r>\n<a x=1/>\n</r>";
    RECORDING_PARSER parser;
    parser.use_base_report = true;
    EXPECT_FALSE(parser.parse_buffer(broken.data(), static_cast<int32_t>(broken.size())));
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0], "XML parsing error|not well-formed (invalid token) at line 2 \n\n1/>\n</r>");
}

TEST_F(XmlParser, XmlParserStopsAtAReadersOwnComplaint)
{
    const std::string document = "<r><bad/><bad/><ok/></r>";
    RECORDING_PARSER parser;
    parser.use_base_report = true;
    parser.complain_at = "bad";
    EXPECT_FALSE(parser.parse_buffer(document.data(), static_cast<int32_t>(document.size())));
    EXPECT_EQ(g_boxes.size(), 1u);
    // The second bad tag would add another entry, so a single one proves that no further start_tag
    // came after the complaint.
    EXPECT_EQ(parser.errors.size(), 1u);
    EXPECT_EQ(g_boxes[0], "XML parsing error|Unknown tag found at line 1 \n\nbad");
}

TEST_F(XmlParser, XmlParserReadsFilesInChunksAndAgain)
{
    std::string path = kwel_test::make_temp_folder("xml");
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_absolute_path(path.c_str()));
    // Longer than one chunk, with a wide character across the chunk boundary.
    std::string text = std::string(32764, 'x') + "\xD0\x90" + std::string(40000, 'y');
    // The root tag takes three bytes, so the two bytes of the wide character stand at offsets
    // 32767 and 32768, on either side of the 32 KiB mark. The stream is a temporary and is closed
    // at the end of this statement, before the file is parsed.
    std::ofstream(path + "/big.xml", std::ios::binary) << "<r>" << text << "</r>";

    RECORDING_PARSER parser;
    ASSERT_TRUE(parser.parse_file(folder, "big.xml"));
    ASSERT_EQ(parser.events.size(), 3u);
    EXPECT_EQ(parser.events[1],
              "text:" + std::string(32764, 'x') + "\x01,0410\x01" + std::string(40000, 'y'));

    // The same reader takes a second document.
    parser.events.clear();
    // The recorder only appends, so its events are cleared by hand; the parser itself needs no
    // reset between documents.
    ASSERT_TRUE(parser.parse_file(folder, "big.xml"));
    EXPECT_EQ(parser.events.size(), 3u);

    // A missing file is false without a word.
    RECORDING_PARSER missing;
    missing.use_base_report = true;
    // The result false is the same as for a broken document; only the empty error list tells the
    // two apart.
    EXPECT_FALSE(missing.parse_file(folder, "none.xml"));
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_TRUE(missing.errors.empty());

    // An empty file holds no element.
    std::ofstream(path + "/empty.xml", std::ios::binary);
    RECORDING_PARSER empty;
    EXPECT_FALSE(empty.parse_file(folder, "empty.xml"));
    EXPECT_EQ(empty.errors.size(), 1u);
}

TEST(XmlParserText, XmlParserConvertsLongTextsWhole)
{
    // 40000 plain bytes and one two-byte character become 40001 bytes. The returned length leaves
    // out the closing null, which stands at index 40001.
    std::string source = std::string(40000, 'a') + "\xC3\xA9";
    std::vector<char> destination(4 * source.size() + 1);
    EXPECT_EQ(convert_utf8_text(source.c_str(), destination.data(), -1), 40001);
    EXPECT_EQ(destination[40000], '\xE9');
    EXPECT_EQ(destination[40001], '\0');
    // This character lies beyond U+FFFF and is written as its UTF-16 pair D83D and DE00: one mark
    // and two groups of five give 11. At the end of the text no closing mark follows.
    EXPECT_EQ(convert_utf8_text("\xF0\x9F\x98\x80", destination.data(), 4), 11);
    EXPECT_STREQ(destination.data(), "\x01,D83D,DE00");
}
} // namespace xml_parser_test
