#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/text_file.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "text_test_support.h"
#include "util/fake_open_game.h"

namespace
{
std::string fill(TEMPLATES_ENGINE& engine)
{
    return engine.get_work_buffer();
}

TEST(TemplateCompression, RulesTable)
{
    struct CASE
    {
        const char* source;
        const char* expected;
    };
    const CASE cases[] = {
        {"one \n\t two", "one two"},             // a mixed run becomes one blank
        {"<b>\n   </b>", "<b></b>"},             // between two tags it disappears
        {"<b> x </b>", "<b> x </b>"},            // next to text it stays one blank
        {" lead", " lead"},                      // the first byte is kept
        {"end \n\n", "end "},                    // a run at the end becomes one blank
        {"\n\n", "\n "},                         // never shortened below two bytes
        {"caf\xe9\xa0x", "caf\xe9\xa0x"},        // bytes from 0x80 are never white space
        {"", ""},
    };
    for (const CASE& c : cases)
    {
        const std::string source(c.source);
        std::string out(source.size() + 1, '\0');
        const int32_t n = compress_template_text(source.data(), static_cast<int32_t>(source.size()), out.data());
        EXPECT_EQ(std::string(out.data(), static_cast<size_t>(n)), c.expected) << c.source;
    }
}

// The compaction drops a run of white space between two tags, so a blank that parts two
// texts a reader sees ("Box Score Game Log", a date and a name) must stand next to text
// or an entity, or the page runs them together. The navigation bars part their links
// by their style sheet, so only those may leave it to the blank.
TEST(TemplateCompression, NoShippedTemplateRunsTwoVisibleTextsTogether)
{
    namespace fs = std::filesystem;
    const std::regex header_bar(R"(<table class="header"[\s\S]*?</table>)");
    const std::regex joined(R"(</(a|span|b|i|strong|em|font)>\s+<(a|span|b|i|strong|em|font|img)\b)");
    int32_t templates = 0;
    for (const auto& entry : fs::directory_iterator(kwel_test::source_folder() + "/data/templates"))
    {
        if (entry.path().extension() != ".tpl")
            continue;
        ++templates;
        const std::string text = std::regex_replace(kwel_test::read_file(entry.path().string()), header_bar, "");
        std::smatch m;
        EXPECT_FALSE(std::regex_search(text, m, joined)) << entry.path().filename() << ": " << m.str();
    }
    EXPECT_GT(templates, 100);
}

class TemplatesEngineTest : public TEXT_TEST
{
};

TEST_F(TemplatesEngineTest, FillsPlaceholdersByNameInAnyCaseAndEveryPlace)
{
    write_template("row.tpl", "<tr>[%Name]|[%value / %]|[%NAME]</tr>");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("row.tpl", TEMPLATE_KIND_REPORT));
    EXPECT_EQ(engine.get_placeholder_count(), 3);
    EXPECT_STREQ(engine.get_placeholder_name(1), "value / %");
    EXPECT_TRUE(engine.set_value("name", "Ann"));
    EXPECT_TRUE(engine.set_value("VALUE / %", "7"));
    EXPECT_TRUE(engine.set_value("missing", "x"));
    EXPECT_FALSE(engine.set_value(nullptr, "x"));
    EXPECT_FALSE(engine.set_value("name", nullptr));
    EXPECT_EQ(fill(engine), "<tr>Ann|7|Ann</tr>");
    engine.clear_values();
    engine.set_value("name", "Bo");
    EXPECT_EQ(fill(engine), "<tr>Bo||Bo</tr>");
}

TEST_F(TemplatesEngineTest, EscapedSetterWritesEntities)
{
    write_template("cell.tpl", "<td>[%v]</td>");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("cell.tpl", TEMPLATE_KIND_REPORT));
    engine.set_escaped_value("v", "<b>O'Neil & \"Sons\"</b>");
    EXPECT_EQ(fill(engine), "<td>&#060;b&#062;O&#039;Neil &amp; &quot;Sons&quot;&#060;/b&#062;</td>");
    // Each sign alone is escaped too, and a text without one goes in as it is.
    const struct
    {
        const char* text;
        const char* shown;
    } signs[] = {{"a&b", "a&amp;b"},     {"a<b", "a&#060;b"},  {"a>b", "a&#062;b"},
                 {"a\"b", "a&quot;b"}, {"a'b", "a&#039;b"}, {"St. Louis 3-2", "St. Louis 3-2"}};
    for (const auto& sign : signs)
    {
        engine.set_escaped_value("v", sign.text);
        EXPECT_EQ(fill(engine), std::string("<td>") + sign.shown + "</td>") << sign.text;
    }
}

TEST_F(TemplatesEngineTest, PlaceholderEdges)
{
    struct CASE
    {
        const char* file;
        int16_t placeholders;
        const char* filled; // with every placeholder set to "V"
    };
    const CASE cases[] = {
        {"plain text", 0, "plain text"},
        {"", 0, ""},
        {"abc[%", 0, "abc[%"},        // "[%" as the last two bytes stays literal
        {"abc[%x", 1, "abcV"},        // a one-byte name running to the end
        {"[%a][%b]end", 2, "VVend"},  // no segment between two placeholders
        {"x[%]y", 1, "xVy"},          // an empty name
        {"x[%a[%b]y", 1, "xVy"},      // "[%" inside a name belongs to it
    };
    for (const CASE& c : cases)
    {
        write_template("edge.tpl", c.file);
        TEMPLATES_ENGINE engine;
        text_settings.compress_html = false;
        ASSERT_TRUE(engine.load_template_file("edge.tpl", TEMPLATE_KIND_REPORT)) << c.file;
        EXPECT_EQ(engine.get_placeholder_count(), c.placeholders) << c.file;
        for (int32_t i = 0; i < engine.get_placeholder_count(); ++i)
            engine.set_value(engine.get_placeholder_name(i), "V");
        EXPECT_EQ(fill(engine), c.filled) << c.file;
    }
}

TEST_F(TemplatesEngineTest, SeventyFivePlaceholdersLoadAndSeventySixFail)
{
    std::string text;
    for (int i = 0; i < 75; ++i)
        text += "[%p" + std::to_string(i) + "] ";
    write_template("full.tpl", text);
    write_template("over.tpl", text + "[%one_more]");
    TEMPLATES_ENGINE full;
    EXPECT_TRUE(full.load_template_file("full.tpl", TEMPLATE_KIND_REPORT));
    EXPECT_EQ(full.get_placeholder_count(), 75);
    EXPECT_TRUE(hooks.errors.empty());

    TEMPLATES_ENGINE over;
    EXPECT_FALSE(over.load_template_file("over.tpl", TEMPLATE_KIND_REPORT));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "TEMPLATES_ENGINE::load_template_file - number of tokens exceeds array size in over.tpl");
    EXPECT_EQ(over.get_placeholder_count(), 0);
    EXPECT_EQ(fill(over), "");
}

// A full template whose names share their first letters and, many of them, their index
// buckets, two long ones their length and both ends: each value lands in its own
// placeholders only, whatever case the page uses; a name one blank longer is another.
// A second template loaded into the engine answers to its own names only.
TEST_F(TemplatesEngineTest, EveryNameOfAFullTemplateFillsItsOwnPlaceholders)
{
    std::string text;
    std::string expected;
    for (int i = 0; i < 70; ++i)
    {
        text += "[%p" + std::to_string(i) + "]";
        expected += "<" + std::to_string(i) + ">";
    }
    text += "[%P7]|[%Rank / %]|[%rank / % ]|[%TEAM_LOGO_AWAY]|[%team_name_away]";
    expected += "<7>|r|R|logo|name";
    write_template("full.tpl", text);
    TEMPLATES_ENGINE engine;
    text_settings.compress_html = false;
    ASSERT_TRUE(engine.load_template_file("full.tpl", TEMPLATE_KIND_REPORT));
    ASSERT_EQ(engine.get_placeholder_count(), 75);
    for (int i = 69; i >= 0; --i)
        engine.set_value(("P" + std::to_string(i)).c_str(), ("<" + std::to_string(i) + ">").c_str());
    engine.set_value("RANK / %", "r");
    engine.set_value("rank / % ", "R");
    engine.set_value("team_logo_away", "logo");
    engine.set_value("TEAM_NAME_AWAY", "name");
    EXPECT_EQ(fill(engine), expected);

    write_template("other.tpl", "[%q1]/[%p1]");
    ASSERT_TRUE(engine.load_template_file("other.tpl", TEMPLATE_KIND_REPORT));
    engine.set_value("p1", "old");
    engine.set_value("Q1", "new");
    EXPECT_EQ(fill(engine), "new/old");
}

// Names are matched with the capitals folded: both ends of A to Z fold, at the start,
// the middle and the end of a long name, and the signs beside them ("@" and "`", "["
// and "{") stay names of their own.
TEST_F(TemplatesEngineTest, OnlyAsciiCapitalsFoldInNames)
{
    write_template("edges.tpl",
                   "[%k@]|[%k`]|[%k[]|[%k{]|[%Batting Average vs LeftZ]|[%Batting Average vs Leftz@]");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("edges.tpl", TEMPLATE_KIND_REPORT));
    ASSERT_EQ(engine.get_placeholder_count(), 6);
    engine.set_value("K@", "1");
    engine.set_value("K`", "2");
    engine.set_value("k[", "3");
    engine.set_value("K{", "4");
    engine.set_value("bATTING aVERAGE VS lEFTz", "5");
    engine.set_value("batting average vs leftz`", "6");
    EXPECT_EQ(fill(engine), "1|2|3|4|5|");
}

// Short values and segments are joined by fixed moves: lengths on both sides of the
// move's size, a last segment that ends the template, and a value that shrinks in a
// buffer grown for a longer one all join to exactly their own bytes.
TEST_F(TemplatesEngineTest, ValuesAndSegmentsOfEveryShortLengthJoinExactly)
{
    const std::string seg15(15, 's');
    const std::string seg17(17, 't');
    write_template("join.tpl", "<[%a]" + seg15 + "[%b]" + seg17 + "[%c]x");
    TEMPLATES_ENGINE engine;
    text_settings.compress_html = false;
    ASSERT_TRUE(engine.load_template_file("join.tpl", TEMPLATE_KIND_REPORT));
    for (const size_t n : {0, 1, 15, 16, 17, 40, 3, 16, 0})
    {
        const std::string a(n, 'a');
        const std::string b(n == 0 ? 0 : n - 1, 'b');
        const std::string c(n + 1, 'c');
        engine.clear_values();
        engine.set_value("a", a.c_str());
        engine.set_value("b", b.c_str());
        engine.set_value("c", c.c_str());
        EXPECT_EQ(fill(engine), "<" + a + seg15 + b + seg17 + c + "x") << n;
        EXPECT_EQ(engine.get_work_buffer_length(), static_cast<int32_t>(fill(engine).size())) << n;
    }
}

// Segments and values of every length around the fixed moves join exactly, into the
// work buffer and straight into a file's buffer, where the page's last bytes end the
// room the join has.
TEST_F(TemplatesEngineTest, SegmentsAndValuesJoinExactlyUpToTheEndOfTheRoom)
{
    text_settings.compress_html = false;
    const FOLDER out = kwel_test::folder_at(custom + "/out");
    for (const size_t segment : {1, 31, 32, 33, 64, 100})
    {
        const std::string first(segment, 'p');
        const std::string second(segment, 'q');
        const std::string name = "seg" + std::to_string(segment) + ".tpl";
        write_template(name, "[%a]" + first + "[%b]" + second);
        TEMPLATES_ENGINE engine;
        ASSERT_TRUE(engine.load_template_file(name.c_str(), TEMPLATE_KIND_REPORT));
        for (const size_t n : {0, 1, 15, 16, 17, 33})
        {
            const std::string a(n, 'a');
            const std::string b(n + 1, 'b');
            const std::string expected = a + first + b + second;
            engine.clear_values();
            engine.set_value("a", a.c_str());
            engine.set_value("b", b.c_str());
            EXPECT_EQ(fill(engine), expected) << segment << " " << n;
            engine.set_value("a", a.c_str()); // joined afresh, into the file this time
            DATA_FILE* file = engine.open_target_file(out, "seg.html");
            ASSERT_NE(file, nullptr);
            EXPECT_TRUE(engine.append_buffer_to_file(file));
            EXPECT_TRUE(engine.close_target_file(file));
            EXPECT_EQ(kwel_test::read_file(custom + "/out/seg.html"), expected) << segment << " " << n;
        }
    }
}

// The engine remembers where a name passed before led: a buffer the page fills with
// one name after another finds each name's own placeholders, every place of a name
// that occurs again takes the value, a name the template lacks stays ignored after it
// was remembered, and a template loaded into the same engine answers by its own
// places. Values long and short, escaped or not, land whole.
TEST_F(TemplatesEngineTest, NamesPassedAgainFindTheirOwnPlaceholders)
{
    write_template("names.tpl", "[%a]/[%bb]/[%A]/[%c]");
    TEMPLATES_ENGINE engine;
    text_settings.compress_html = false;
    ASSERT_TRUE(engine.load_template_file("names.tpl", TEMPLATE_KIND_REPORT));
    char name[8];
    const std::string long_value(100, 'x');
    for (int round = 0; round < 3; ++round)
    {
        engine.clear_values();
        std::strcpy(name, "a");
        engine.set_value(name, round == 1 ? long_value.c_str() : "1");
        std::strcpy(name, "BB");
        engine.set_escaped_value(name, round == 2 ? "<&>" : "2");
        std::strcpy(name, "bbb");
        engine.set_value(name, "none");
        std::strcpy(name, "c");
        engine.set_escaped_value(name, round == 1 ? (long_value + "'").c_str() : "3");
        const std::string a = round == 1 ? long_value : "1";
        const std::string b = round == 2 ? "&#060;&amp;&#062;" : "2";
        const std::string c = round == 1 ? long_value + "&#039;" : "3";
        EXPECT_EQ(fill(engine), a + "/" + b + "/" + a + "/" + c) << round;
    }
    write_template("moved.tpl", "[%c]+[%bb]+[%a]");
    ASSERT_TRUE(engine.load_template_file("moved.tpl", TEMPLATE_KIND_REPORT));
    engine.set_value(name, "C");
    engine.set_value("a", "A");
    std::strcpy(name, "bB");
    engine.set_value(name, "B");
    EXPECT_EQ(fill(engine), "C+B+A");
}

// Names the program holds in writable memory beside its own image (a global buffer) are
// told by their text, as those on the stack and the heap are; only literals, which
// cannot change, are known by their place alone. A literal of the same text as the
// buffer had finds the same placeholder.
char global_name[8];
TEST_F(TemplatesEngineTest, NamesInAWritableGlobalBufferAreToldByTheirText)
{
    write_template("global.tpl", "[%x]|[%y]|[%z]");
    TEMPLATES_ENGINE engine;
    text_settings.compress_html = false;
    ASSERT_TRUE(engine.load_template_file("global.tpl", TEMPLATE_KIND_REPORT));
    for (int round = 0; round < 3; ++round)
    {
        engine.clear_values();
        for (const char* name : {"x", "y", "z"})
        {
            std::strcpy(global_name, name);
            engine.set_number(global_name, round * 10 + (name[0] - 'x'));
        }
        engine.set_value("y", "Y");
        EXPECT_EQ(fill(engine), std::to_string(round * 10) + "|Y|" + std::to_string(round * 10 + 2)) << round;
    }
}

// A full template's names passed again and again from the same places, many sharing
// memo slots: every round finds each name's own placeholder, also after two of the
// places swapped their names (the same address now holds another name).
TEST_F(TemplatesEngineTest, ManyNamesFromFixedPlacesFindTheirOwnPlaceholders)
{
    std::string text;
    std::vector<std::string> names;
    for (int i = 0; i < TEMPLATE_MAX_PLACEHOLDERS; ++i)
    {
        names.push_back("n" + std::to_string(100 + i));
        text += "[%" + names.back() + "],";
    }
    write_template("many.tpl", text);
    TEMPLATES_ENGINE engine;
    text_settings.compress_html = false;
    ASSERT_TRUE(engine.load_template_file("many.tpl", TEMPLATE_KIND_REPORT));
    for (int round = 0; round < 4; ++round)
    {
        if (round == 2)
            for (int i = 0; i + 1 < TEMPLATE_MAX_PLACEHOLDERS; i += 2)
                std::swap(names[i], names[i + 1]); // short texts: each keeps its own buffer
        engine.clear_values();
        for (int k = 0; k < TEMPLATE_MAX_PLACEHOLDERS; ++k)
        {
            const int i = round % 2 == 0 ? k : TEMPLATE_MAX_PLACEHOLDERS - 1 - k;
            engine.set_number(names[i].c_str(), std::stoi(names[i].substr(1)) * 10 + round);
        }
        std::string expected;
        for (int i = 0; i < TEMPLATE_MAX_PLACEHOLDERS; ++i)
            expected += std::to_string((100 + i) * 10 + round) + ",";
        EXPECT_EQ(fill(engine), expected) << round;
    }
}

// Numbers and texts of known length land as set_value lands their text: every place of
// a name that occurs again, a value shorter than the one before in the same buffer, a
// count's edges, only the given bytes of a longer text, and a plain number after a text
// that needed conversion (the page is written in UTF-8 by what it holds now).
TEST_F(TemplatesEngineTest, NumbersAndMeasuredTextsLandAsTheirTexts)
{
    write_template("numbers.tpl", "[%n]|[%t]|[%N]");
    TEMPLATES_ENGINE engine;
    text_settings.compress_html = false;
    ASSERT_TRUE(engine.load_template_file("numbers.tpl", TEMPLATE_KIND_REPORT));
    const std::string long_text(40, 'L');
    const struct
    {
        int32_t n;
        const char* text;
        int32_t length;
        const char* expected;
    } cases[] = {
        {7, long_text.c_str(), 40, "7|LLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLL|7"},
        {INT32_MIN, "abcdef", 3, "-2147483648|abc|-2147483648"},
        {INT32_MAX, "x", 0, "2147483647||2147483647"},
        {0, "Jos\xe9", 4, "0|Jos\xe9|0"},
        {-1, "12", 2, "-1|12|-1"},
    };
    for (const auto& c : cases)
    {
        engine.clear_values();
        engine.set_value("n", long_text.c_str());
        EXPECT_TRUE(engine.set_number("N", c.n));
        EXPECT_TRUE(engine.set_value("T", c.text, c.length));
        EXPECT_EQ(fill(engine), c.expected) << c.n;
        EXPECT_EQ(engine.get_work_buffer_length(), static_cast<int32_t>(std::strlen(c.expected))) << c.n;
    }
    EXPECT_FALSE(engine.set_number(nullptr, 1));
    EXPECT_FALSE(engine.set_value("t", nullptr, 1));
    EXPECT_FALSE(engine.set_value("t", "x", -1));
    EXPECT_TRUE(engine.set_number("missing", 1));

    // The page's bytes: a number written after a value with a character beyond ASCII is
    // plain again, and the text beside it is still converted.
    const FOLDER out = kwel_test::folder_at(custom + "/out");
    engine.clear_values();
    engine.set_value("n", "\xe9");
    engine.set_number("n", 42);
    engine.set_value("t", "\xe9!", 1);
    DATA_FILE* file = engine.open_target_file(out, "numbers.html");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(engine.write_buffer_to_target_file(file));
    EXPECT_TRUE(engine.close_target_file(file));
    EXPECT_EQ(kwel_test::read_file(custom + "/out/numbers.html"), "42|\xc3\xa9|42");
}

// A slot found once sets what its name sets, in every place of the name, row after row
// (values short and long, growing and shrinking, beyond ASCII or not); a name the
// template lacks has slot 0, whose setters change nothing.
TEST_F(TemplatesEngineTest, SlotsSetWhatTheirNamesSet)
{
    write_template("slots.tpl", "<[%a]|[%B]|[%A]>");
    TEMPLATES_ENGINE by_slot;
    TEMPLATES_ENGINE by_name;
    text_settings.compress_html = false;
    ASSERT_TRUE(by_slot.load_template_file("slots.tpl", TEMPLATE_KIND_REPORT));
    ASSERT_TRUE(by_name.load_template_file("slots.tpl", TEMPLATE_KIND_REPORT));
    const int32_t a = by_slot.find_slot("A");
    const int32_t b = by_slot.find_slot("b");
    EXPECT_NE(a, 0);
    EXPECT_NE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(by_slot.find_slot("missing"), 0);
    EXPECT_EQ(by_slot.find_slot(nullptr), 0);
    const std::string long_text(40, 'L');
    const std::string sixteen(16, 's');
    const std::string seventeen(17, 't');
    const struct
    {
        int32_t n;
        const char* text;
        int32_t length;
    } rows[] = {
        {7, "x", 1},
        {-12345, long_text.c_str(), 40},
        {0, sixteen.c_str(), 16},
        {INT32_MIN, seventeen.c_str(), 17},
        {42, "Jos\xe9!", 4},
        {1, "", 0},
        {INT32_MAX, "abc", 2},
    };
    for (const auto& row : rows)
    {
        by_slot.clear_values();
        by_name.clear_values();
        by_slot.set_value_at(a, row.text, row.length);
        by_slot.set_number_at(b, row.n);
        by_slot.set_number_at(0, 5);
        by_slot.set_value_at(0, "zz", 2);
        by_name.set_value("a", row.text, row.length);
        by_name.set_number("b", row.n);
        EXPECT_EQ(fill(by_slot), fill(by_name)) << row.n;
        EXPECT_EQ(by_slot.get_work_buffer_length(), by_name.get_work_buffer_length()) << row.n;
    }
    // The value beyond ASCII is converted when the page is written, as by its name.
    const FOLDER out = kwel_test::folder_at(custom + "/out");
    by_slot.clear_values();
    by_slot.set_value_at(a, "\xe9", 1);
    by_slot.set_number_at(b, 3);
    DATA_FILE* file = by_slot.open_target_file(out, "slots.html");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(by_slot.append_buffer_to_file(file));
    EXPECT_TRUE(by_slot.close_target_file(file));
    EXPECT_EQ(kwel_test::read_file(custom + "/out/slots.html"), "<\xc3\xa9|3|\xc3\xa9>");
}

// A fill written straight at the end of a text holds the bytes the engine joins for the
// same values set by name: every place of a name, any case, a later value of a name
// winning, a slot of no placeholder ignored, values of every short length and ones not
// ended where their length ends, segments up to and past the join's fixed moves, a
// leading text within and past them, and a row of many cells whose values all outgrow
// the room a row is first given. The text before it and the engine's own values stay.
TEST_F(TemplatesEngineTest, AFillWrittenStraightIsTheJoinOfTheSameValues)
{
    text_settings.compress_html = false;
    const std::string seg15(15, 's');
    const std::string seg32(32, 'u');
    const std::string seg33(33, 't');
    std::string many_cells = "<tr>";
    for (int32_t k = 0; k < 5; ++k)
        many_cells += "<td>[%a]</td>[%b]<td>[%C]</td>";
    many_cells += "</tr>";
    const std::string templates[] = {"<[%a]" + seg15 + "[%B]|[%A]" + seg33 + "[%c]>",
                                     "[%a][%b]",
                                     "[%c]" + seg33,
                                     "no placeholders",
                                     "<tr>[%a]" + seg32 + "[%b][%c]|[%A]</tr>",
                                     seg33 + "[%a]|[%b]" + seg32,
                                     seg32 + "[%c][%b]",
                                     many_cells};
    int32_t number = 0;
    for (const std::string& text : templates)
    {
        const std::string name = "straight" + std::to_string(number++) + ".tpl";
        write_template(name, text);
        TEMPLATES_ENGINE straight;
        TEMPLATES_ENGINE by_name;
        ASSERT_TRUE(straight.load_template_file(name.c_str(), TEMPLATE_KIND_REPORT));
        ASSERT_TRUE(by_name.load_template_file(name.c_str(), TEMPLATE_KIND_REPORT));
        straight.set_value("a", "kept");
        const std::string kept = fill(straight);
        // A table's plan, made once from the slots alone, serves every row.
        TEMPLATE_FILL slots[5];
        const char* slot_names[] = {"A", "b", "missing", "c", "a"};
        for (int32_t k = 0; k < 5; ++k)
            slots[k].slot = straight.find_slot(slot_names[k]);
        uint8_t plan[TEMPLATE_MAX_PLACEHOLDERS];
        straight.plan_fills(slots, 5, plan);
        for (const int32_t n : {0, 1, 3, 4, 7, 8, 15, 16, 17, 40})
        {
            // Each value is the first n bytes of a longer text.
            const std::string a = std::string(static_cast<size_t>(n), 'a') + "#tail";
            const std::string b = std::string(static_cast<size_t>(n / 2), 'b') + "#";
            const std::string c = std::string(static_cast<size_t>(n + 1), 'c');
            const TEMPLATE_FILL fills[] = {{straight.find_slot("A"), "first", 5},
                                           {straight.find_slot("b"), b.data(), n / 2},
                                           {straight.find_slot("missing"), "zz", 2},
                                           {straight.find_slot("c"), c.data(), n + 1},
                                           {straight.find_slot("a"), a.data(), n}};
            by_name.clear_values();
            by_name.set_value("A", "first", 5);
            by_name.set_value("b", b.data(), n / 2);
            by_name.set_value("c", c.data(), n + 1);
            by_name.set_value("a", a.data(), n);
            std::string out = "head:";
            straight.append_filled(out, fills, 5);
            EXPECT_EQ(out, "head:" + fill(by_name)) << name << " " << n;
            std::string rows = "head:";
            straight.append_planned(rows, fills, plan);
            straight.append_planned(rows, fills, plan);
            EXPECT_EQ(rows, "head:" + fill(by_name) + fill(by_name)) << name << " " << n;
        }
        EXPECT_EQ(fill(straight), kept) << name;
    }
}

// A planned row written straight to a file is the file the engine writes for the same
// values set by slot: plain and long values, a control character blanked, a character
// beyond ASCII in a value or in the template's own text converted, a name placed twice,
// an empty fill; rows follow one another at the file's end, and the engine's own values
// stay.
TEST_F(TemplatesEngineTest, APlannedRowWrittenToAFileIsTheFileOfTheSameValuesSet)
{
    text_settings.compress_html = false;
    const FOLDER out = kwel_test::folder_at(custom + "/out");
    const std::string seg33(33, 't');
    const std::string templates[] = {"<tr>[%a]|[%b]" + seg33 + "[%A]</tr>", "<p>\xe9[%a]</p>[%b]"};
    const std::string values[][2] = {{"12", ".305"},
                                     {std::string(17, 'x'), std::string(40, 'y')},
                                     {"a\x02b", "7"},
                                     {"\xe9t\xe9", "Home"},
                                     {"", "e"},
                                     {std::string(20, 'z') + "\x1f", ""}};
    int32_t number = 0;
    for (const std::string& text : templates)
    {
        const std::string name = "planned" + std::to_string(number++) + ".tpl";
        write_template(name, text);
        TEMPLATES_ENGINE planned;
        TEMPLATES_ENGINE by_slot;
        ASSERT_TRUE(planned.load_template_file(name.c_str(), TEMPLATE_KIND_REPORT));
        ASSERT_TRUE(by_slot.load_template_file(name.c_str(), TEMPLATE_KIND_REPORT));
        planned.set_value("a", "kept");
        const std::string kept = fill(planned);
        TEMPLATE_FILL fills[2] = {{planned.find_slot("a"), "", 0}, {planned.find_slot("b"), "", 0}};
        uint8_t plan[TEMPLATE_MAX_PLACEHOLDERS];
        planned.plan_fills(fills, 2, plan);
        DATA_FILE* straight = planned.open_target_file(out, "planned.html");
        DATA_FILE* joined = by_slot.open_target_file(out, "joined.html");
        ASSERT_NE(straight, nullptr);
        ASSERT_NE(joined, nullptr);
        for (const auto& row : values)
        {
            fills[0] = {fills[0].slot, row[0].data(), static_cast<int32_t>(row[0].size())};
            fills[1] = {fills[1].slot, row[1].data(), static_cast<int32_t>(row[1].size())};
            EXPECT_TRUE(planned.append_planned_to_file(straight, fills, plan));
            by_slot.clear_values();
            by_slot.set_value_at(by_slot.find_slot("a"), row[0].data(), static_cast<int32_t>(row[0].size()));
            by_slot.set_value_at(by_slot.find_slot("b"), row[1].data(), static_cast<int32_t>(row[1].size()));
            EXPECT_TRUE(by_slot.append_buffer_to_file(joined));
        }
        EXPECT_TRUE(planned.close_target_file(straight));
        EXPECT_TRUE(by_slot.close_target_file(joined));
        const std::string page = kwel_test::read_file(custom + "/out/planned.html");
        EXPECT_EQ(page, kwel_test::read_file(custom + "/out/joined.html")) << name;
        EXPECT_EQ(page.find('\x02'), std::string::npos) << name;
        EXPECT_NE(page.find("\xc3\xa9t\xc3\xa9"), std::string::npos) << name;
        EXPECT_EQ(fill(planned), kept) << name;
    }
}

// Two engines join alike only where every value lands among the same bytes: the same
// leading text, names in the same order and the same segments, the last one included.
TEST_F(TemplatesEngineTest, EnginesJoinAlikeOnlyOfTheSameText)
{
    text_settings.compress_html = false;
    const struct
    {
        const char* first;
        const char* second;
        bool alike;
    } cases[] = {
        {"<a href=\"[%Url]\">[%Name]</a>", "<a href=\"[%Url]\">[%Name]</a>", true},
        {"<b>[%Url]|[%Name]", "<i>[%Url]|[%Name]", false},
        {"[%Url]|[%Name]</a>", "[%Url]/[%Name]</a>", false},
        {"[%Url]|[%Name]</a>", "[%Url]|[%Name]</b>", false},
        {"[%Url]|[%Name]", "[%Name]|[%Url]", false},
        {"[%Url]|[%Name]", "[%Url]|[%Title]", false},
        {"[%Url]|[%Url]", "[%Url]|[%Name]", false},
        {"[%Url]|[%Name]", "[%Url]|[%Name]|[%Name]", false},
        {"no placeholders", "no placeholders", true},
        {"no placeholders", "no placeholder", false},
    };
    int32_t number = 0;
    for (const auto& c : cases)
    {
        const std::string first = "alike" + std::to_string(number) + "a.tpl";
        const std::string second = "alike" + std::to_string(number++) + "b.tpl";
        write_template(first, c.first);
        write_template(second, c.second);
        TEMPLATES_ENGINE a;
        TEMPLATES_ENGINE b;
        ASSERT_TRUE(a.load_template_file(first.c_str(), TEMPLATE_KIND_REPORT));
        ASSERT_TRUE(b.load_template_file(second.c_str(), TEMPLATE_KIND_REPORT));
        EXPECT_EQ(a.joins_as(b), c.alike) << c.first << " / " << c.second;
        EXPECT_EQ(b.joins_as(a), c.alike) << c.second << " / " << c.first;
    }
}

// A page's bytes made from fills read where they lie are the bytes the view gives for the
// same values set over the engine's own: plain or not (a character from 0x80 or an escape
// run in a fill, in an own value or in the template), control characters blanked in
// either, tabs kept, short and long fills, an empty fill over an own value, every place
// of a name. The engine's own page is joined again afterwards.
TEST_F(TemplatesEngineTest, PageBytesFromFillsInPlaceAreTheViewOfTheSameValuesSet)
{
    text_settings.compress_html = false;
    const std::string long_text(40, 'L');
    const std::string escape_run(1, TEXT_ESCAPE_RUN);
    const std::string templates[] = {"<h>[%a]|[%own]|[%A]|[%b]</h>", "caf\xe9 [%a][%b] [%own]", "[%a]"};
    const std::string fill_texts[] = {"",
                                      "x",
                                      "plain",
                                      long_text,
                                      long_text + "\x02" + long_text,
                                      "\xe9t\xe9",
                                      long_text + "\xe9",
                                      long_text + "\xff",
                                      "a" + escape_run + "b",
                                      long_text + escape_run,
                                      "\x7f",
                                      long_text + "\x7f" + long_text,
                                      std::string(56, 'L') + "\x80" + long_text,
                                      "tab\t" + long_text + "\r\n"};
    const std::string own_texts[] = {"", "own", "\xfc", "tab\there\x01"};
    int32_t number = 0;
    for (const std::string& text : templates)
    {
        const std::string name = "in_place" + std::to_string(number++) + ".tpl";
        write_template(name, text);
        TEMPLATES_ENGINE in_place;
        TEMPLATES_ENGINE by_name;
        ASSERT_TRUE(in_place.load_template_file(name.c_str(), TEMPLATE_KIND_REPORT));
        ASSERT_TRUE(by_name.load_template_file(name.c_str(), TEMPLATE_KIND_REPORT));
        for (const std::string& own : own_texts)
            for (const std::string& a : fill_texts)
            {
                const std::string& b = fill_texts[(&a - fill_texts + 3) % std::size(fill_texts)];
                in_place.clear_values();
                in_place.set_value("own", own.c_str());
                in_place.set_value("b", "overridden");
                const TEMPLATE_FILL fills[] = {
                    {in_place.find_slot("a"), a.data(), static_cast<int32_t>(a.size())},
                    {in_place.find_slot("B"), b.data(), static_cast<int32_t>(b.size())},
                    {in_place.find_slot("missing"), "zz", 2}};
                by_name.clear_values();
                by_name.set_value("own", own.c_str());
                by_name.set_value("a", a.data(), static_cast<int32_t>(a.size()));
                by_name.set_value("b", b.data(), static_cast<int32_t>(b.size()));
                std::string held;
                const std::string expected(by_name.get_target_view(&held));
                // The engine's own page joined first: the fills' page takes its buffer.
                const std::string own_page = in_place.get_target_bytes();
                std::string in_place_held = "stale";
                EXPECT_EQ(in_place.get_target_view(fills, 3, &in_place_held), expected)
                    << name << " own '" << own << "' a '" << a << "' b '" << b << "'";
                by_name.clear_values();
                by_name.set_value("own", own.c_str());
                by_name.set_value("b", "overridden");
                EXPECT_EQ(own_page, by_name.get_target_bytes()) << name;
                EXPECT_EQ(in_place.get_target_bytes(), own_page) << name;
            }
    }
}

// A page rewritten in place reaches its file at the close: a close the file refuses is
// the page's failure, not a success.
TEST_F(TemplatesEngineTest, ARefusedCloseOfAPageIsItsFailure)
{
    write_template("closed.tpl", "<p>new page</p>");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("closed.tpl", TEMPLATE_KIND_REPORT));
    const std::string path = custom + "/closed.html";
    kwel_test::write_file(path, "old");
    FILE* stream = std::fopen(path.c_str(), "rb"); // writes to it are refused
    ASSERT_NE(stream, nullptr);
    DATA_FILE* file = new DATA_FILE(-1);
    ASSERT_TRUE(file->open_stream(stream, DATA_FILE_CREATE, 0, false));
    ASSERT_TRUE(file->rewrite_in_place());
    EXPECT_TRUE(engine.append_buffer_to_file(file)) << "into the file's buffer";
    EXPECT_FALSE(engine.close_target_file(file));
    EXPECT_EQ(kwel_test::read_file(path), "old");
}

TEST_F(TemplatesEngineTest, WorkBufferGrowsInWholeSteps)
{
    write_template("big.tpl", "<p>[%v]</p>");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("big.tpl", TEMPLATE_KIND_REPORT));
    EXPECT_EQ(engine.get_work_buffer_capacity(), 1024);
    const std::string value(3000, 'x');
    engine.set_value("v", value.c_str());
    EXPECT_EQ(engine.get_work_buffer_length(), 3007);
    EXPECT_EQ(engine.get_work_buffer_capacity(), 3072);
    EXPECT_EQ(fill(engine), "<p>" + value + "</p>");
}

TEST_F(TemplatesEngineTest, MissingTemplateIsReportedOncePerNameAndFillsEmpty)
{
    TEMPLATES_ENGINE first;
    EXPECT_FALSE(first.load_template_file("gone.tpl", TEMPLATE_KIND_REPORT));
    TEMPLATES_ENGINE second;
    EXPECT_FALSE(second.load_template_file("GONE.tpl", TEMPLATE_KIND_REPORT));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "TEMPLATES_ENGINE::load_template_file - cannot open template file gone.tpl");
    EXPECT_EQ(fill(second), "");
    TEMPLATES_ENGINE other;
    EXPECT_FALSE(other.load_template_file("other.tpl", TEMPLATE_KIND_REPORT));
    EXPECT_EQ(hooks.errors.size(), 2u);
}

TEST_F(TemplatesEngineTest, LoadReadsCompressedTextWhenAsked)
{
    write_template("page.tpl", "<html>\n  <body>\n    Hello   [%who]\n  </body>\n</html>\n");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("page.tpl", TEMPLATE_KIND_REPORT));
    engine.set_value("who", "you");
    EXPECT_EQ(fill(engine), "<html><body> Hello you </body></html> ");
}

TEST_F(TemplatesEngineTest, HelpTemplatesComeFromTheHelpFolder)
{
    kwel_test::write_file(custom + "/help/templates/topic.tpl", "help [%x]");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("topic.tpl", TEMPLATE_KIND_HELP));
    engine.set_value("x", "me");
    EXPECT_EQ(fill(engine), "help me");
}

TEST_F(TemplatesEngineTest, WriteAtPositionAndAppendAtEnd)
{
    write_template("line.tpl", "[%v];");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("line.tpl", TEMPLATE_KIND_REPORT));
    const FOLDER out = kwel_test::folder_at(custom + "/out");

    DATA_FILE* file = engine.open_target_file(out, "a.txt");
    ASSERT_NE(file, nullptr);
    engine.set_value("v", "one");
    EXPECT_TRUE(engine.write_buffer_to_target_file(file));
    engine.set_value("v", "two");
    EXPECT_TRUE(engine.write_buffer_to_target_file(file));
    file->set_position(0, false);
    engine.set_value("v", "ONE");
    EXPECT_TRUE(engine.write_buffer_to_target_file(file)); // at the file's position
    file->set_position(0, false);
    engine.set_value("v", "end");
    EXPECT_TRUE(engine.append_buffer_to_file(file));       // always at the end
    EXPECT_TRUE(engine.close_target_file(file));
    EXPECT_EQ(kwel_test::read_file(custom + "/out/a.txt"), "ONE;two;end;");
    EXPECT_FALSE(engine.append_buffer_to_file(nullptr));

    // Without a file the target file is appended to, or created.
    engine.set_target(out, "b.txt");
    engine.set_value("v", "x");
    EXPECT_TRUE(engine.write_buffer_to_target_file(nullptr));
    EXPECT_TRUE(engine.write_buffer_to_target_file(nullptr));
    EXPECT_EQ(kwel_test::read_file(custom + "/out/b.txt"), "x;x;");
}

// Templates are UTF-8 text files and pages are written in UTF-8, whatever the values
// hold: a Latin-1 character and one past U+00FF in the internal form, a Latin-1 byte
// in a template that is not UTF-8, and compression in between.
TEST_F(TemplatesEngineTest, PagesAreWrittenInUtf8)
{
    const FOLDER out = kwel_test::folder_at(custom + "/out");
    for (const bool compress : {false, true})
    {
        text_settings.compress_html = compress;
        write_template("utf8.tpl", "<p>Caf\xc3\xa9  [%v] \xe9</p>");
        TEMPLATES_ENGINE engine;
        ASSERT_TRUE(engine.load_template_file("utf8.tpl", TEMPLATE_KIND_REPORT));
        engine.set_value("v", "Jos\xe9 \x01,0141\x01\xf3" "d\xbc");
        DATA_FILE* file = engine.open_target_file(out, "utf8.html");
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(engine.write_buffer_to_target_file(file));
        EXPECT_TRUE(engine.append_buffer_to_file(file));
        EXPECT_TRUE(engine.close_target_file(file));
        const std::string line = std::string("<p>Caf\xc3\xa9") + (compress ? " " : "  ") +
                                 "Jos\xc3\xa9 \xc5\x81\xc3\xb3" "d\xc2\xbc \xc3\xa9</p>";
        EXPECT_EQ(kwel_test::read_file(custom + "/out/utf8.html"), line + line) << compress;
    }
}

// A control character other than a page's white space (tab, line feed, form feed,
// carriage return), and the rub-out, leave a page as a blank wherever they stand in a
// value, whichever way the page goes out; every other byte goes out as it is.
TEST_F(TemplatesEngineTest, ControlCharactersAnywhereInAPageAreBlanked)
{
    text_settings.compress_html = false;
    write_template("controls.tpl", "<p>[%v]</p>");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("controls.tpl", TEMPLATE_KIND_REPORT));
    const auto shown = [](int32_t c)
    {
        const bool control = (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') || c == 0x7F;
        return control ? ' ' : static_cast<char>(c);
    };
    const std::string pad(150, 'x');
    std::string expected_file;
    const FOLDER out = kwel_test::folder_at(custom + "/out");
    DATA_FILE* file = engine.open_target_file(out, "controls.html");
    ASSERT_NE(file, nullptr);
    for (int32_t c = 1; c < 0x80; ++c)
    {
        if (c == static_cast<unsigned char>(TEXT_ESCAPE_RUN))
            continue;
        // Before, on and after the edges of the sixteen- and sixty-four-byte steps, and
        // last.
        for (const size_t at : {0, 12, 13, 14, 15, 16, 17, 28, 29, 31, 39, 44, 60, 61, 76, 92, 108, 124, 125, 140, 149})
        {
            std::string value = pad;
            value[at] = static_cast<char>(c);
            engine.set_value("v", value.c_str());
            std::string page = "<p>" + pad + "</p>";
            page[3 + at] = shown(c);
            EXPECT_EQ(engine.get_target_bytes(), page) << "byte " << c << " at " << at;
            // The view without a copy holds the same bytes, control characters blanked.
            std::string held;
            EXPECT_EQ(engine.get_target_view(&held), page) << "byte " << c << " at " << at;
            if (at == 14)
            {
                EXPECT_TRUE(engine.append_buffer_to_file(file));
                expected_file += page;
            }
        }
    }
    EXPECT_TRUE(engine.close_target_file(file));
    EXPECT_EQ(kwel_test::read_file(custom + "/out/controls.html"), expected_file);
    // Line ends and tabs stay, and a control character in a later step than theirs is
    // blanked all the same.
    engine.set_value("v", (std::string("a\tb\n") + pad + "\x02" + pad + "\r\n").c_str());
    EXPECT_EQ(engine.get_target_bytes(), "<p>a\tb\n" + pad + " " + pad + "\r\n</p>");
}

// A page whose template and values are known to hold no control character goes out as
// it was joined; what is known comes from where each part was copied or cut. So a
// control character in a short value of any length at any place (whether measured here
// or passed with its length, and in a placeholder whose name occurs twice), in a
// template's own text, or in another engine's joined text passed on as a value, leaves
// the page as a blank whichever way the page goes out, and a clean value set after it
// in the same place leaves nothing blanked.
TEST_F(TemplatesEngineTest, ControlCharactersInShortValuesTemplatesAndJoinedTextsAreBlanked)
{
    text_settings.compress_html = false;
    const FOLDER out = kwel_test::folder_at(custom + "/out");
    write_template("twice.tpl", "<p>[%v]|[%n]|[%V]</p>");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("twice.tpl", TEMPLATE_KIND_REPORT));
    // Every way a page goes out gives the same bytes.
    const auto expect_page = [&](TEMPLATES_ENGINE& e, const std::string& page, const std::string& what)
    {
        EXPECT_EQ(e.get_target_bytes(), page) << what;
        std::string held;
        EXPECT_EQ(e.get_target_view(&held), page) << what;
        DATA_FILE* file = e.open_target_file(out, "page.html");
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(e.append_buffer_to_file(file));
        EXPECT_TRUE(e.close_target_file(file));
        EXPECT_EQ(kwel_test::read_file(custom + "/out/page.html"), page) << what;
    };
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    for (const int32_t c : {0x02, 0x08, 0x0B, 0x0E, 0x1B, 0x1F, 0x7F})
        for (size_t length = 1; length <= 17; ++length)
            for (size_t place = 0; place < length; ++place)
                for (const bool measured : {true, false})
                {
                    std::string value = letters.substr(0, length);
                    value[place] = static_cast<char>(c);
                    std::string shown = value;
                    shown[place] = ' ';
                    engine.clear_values();
                    engine.set_number("n", 7);
                    if (measured)
                        engine.set_value("v", value.c_str());
                    else
                        engine.set_value("v", value.data(), static_cast<int32_t>(length));
                    const std::string what = "byte " + std::to_string(c) + " of " + std::to_string(length) +
                                             " at " + std::to_string(place);
                    expect_page(engine, "<p>" + shown + "|7|" + shown + "</p>", what);
                    // The same place given a clean value of the same length.
                    engine.set_value("v", letters.substr(0, length).c_str());
                    expect_page(engine, "<p>" + letters.substr(0, length) + "|7|" + letters.substr(0, length) + "</p>",
                                what + " cleaned");
                }
    // Tabs and line ends in a value are no control characters: they stay.
    engine.clear_values();
    engine.set_value("v", "a\tb\nc\rd\fe");
    expect_page(engine, "<p>a\tb\nc\rd\fe||a\tb\nc\rd\fe</p>", "white space");

    // A control character in the template's leading text or in a segment between clean
    // values.
    for (const char* text : {"\x03<p>[%v]</p>", "<p>[%v]\x7f</p>", "<p>[%v]|\x1f[%w]</p>"})
    {
        write_template("dirty.tpl", text);
        TEMPLATES_ENGINE dirty;
        ASSERT_TRUE(dirty.load_template_file("dirty.tpl", TEMPLATE_KIND_REPORT));
        dirty.set_value("v", "ab");
        dirty.set_number("w", 5);
        std::string page = text;
        for (char& b : page)
            if (b == '\x03' || b == '\x7f' || b == '\x1f')
                b = ' ';
        page.replace(page.find("[%v]"), 4, "ab");
        if (page.find("[%w]") != std::string::npos)
            page.replace(page.find("[%w]"), 4, "5");
        expect_page(dirty, page, text);
    }

    // Another engine's joined text as a value, long enough to be known by its address:
    // with a control character, then clean in the same buffer.
    write_template("inner.tpl", "<b>[%x]</b> and some more text around it");
    TEMPLATES_ENGINE inner;
    ASSERT_TRUE(inner.load_template_file("inner.tpl", TEMPLATE_KIND_REPORT));
    for (const char* x : {"bad\x02", "clean", "\x7f", "clean again"})
    {
        inner.clear_values();
        inner.set_value("x", x);
        engine.clear_values();
        engine.set_value("v", inner.get_work_buffer());
        std::string shown = std::string("<b>") + x + "</b> and some more text around it";
        for (char& b : shown)
            if (b == '\x02' || b == '\x7f')
                b = ' ';
        expect_page(engine, "<p>" + shown + "||" + shown + "</p>", x);
    }
}

// Whether a page needs converting is known from its parts: a plain template whose
// value holds a character from 0x80 or an escape run (at the start, past the bytes
// copied one by one, or in the second place of its name) is converted, and once the
// value is plain again the page goes out as it is.
TEST_F(TemplatesEngineTest, PlainPagesAndPagesWithOtherCharactersAreWrittenInUtf8)
{
    const FOLDER out = kwel_test::folder_at(custom + "/out");
    text_settings.compress_html = false;
    write_template("plain.tpl", "<p>[%v]|[%w]|[%V]</p>");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("plain.tpl", TEMPLATE_KIND_REPORT));
    const std::string pad(40, '.');
    struct CASE
    {
        std::string value;
        std::string written;
    };
    std::vector<CASE> cases = {{"\xe9", "\xc3\xa9"},
                               {pad + "\xe9", pad + "\xc3\xa9"},
                               {pad + "\x01,0141\x01", pad + "\xc5\x81"},
                               {"plain", "plain"},
                               {pad, pad},
                               // A C1 control (U+0085) goes out blanked, in a file and
                               // in the page's bytes alike.
                               {pad + "\x85" + pad, pad + "  " + pad}};
    // The other character last in a short value of every length, and an escape run
    // ending one.
    for (size_t n = 0; n <= 16; ++n)
    {
        cases.push_back({std::string(n, 'a') + "\xe9", std::string(n, 'a') + "\xc3\xa9"});
        cases.push_back({std::string(n, 'b') + "\x01,0141\x01", std::string(n, 'b') + "\xc5\x81"});
    }
    for (const auto& c : cases)
    {
        engine.clear_values();
        engine.set_value("w", "-");
        engine.set_value("v", c.value.c_str());
        DATA_FILE* file = engine.open_target_file(out, "plain.html");
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(engine.append_buffer_to_file(file));
        EXPECT_TRUE(engine.close_target_file(file));
        EXPECT_EQ(kwel_test::read_file(custom + "/out/plain.html"),
                  "<p>" + c.written + "|-|" + c.written + "</p>")
            << c.written;
        std::string held;
        EXPECT_EQ(engine.get_target_view(&held), "<p>" + c.written + "|-|" + c.written + "</p>") << c.written;
        EXPECT_EQ(engine.get_target_bytes(), "<p>" + c.written + "|-|" + c.written + "</p>") << c.written;
    }
    // Pages of every size one after another in one file, plain ones and others, small
    // and larger than the file's buffer: each lands whole after the one before.
    DATA_FILE* file = engine.open_target_file(out, "rows.html");
    ASSERT_NE(file, nullptr);
    std::string expected;
    for (int32_t row = 0; row < 60; ++row)
    {
        const std::string value(static_cast<size_t>(row * row * 3), static_cast<char>('a' + row % 26));
        const bool other = row % 7 == 3;
        engine.clear_values();
        engine.set_value("v", (value + (other ? "\xe9" : "")).c_str());
        EXPECT_TRUE(engine.append_buffer_to_file(file));
        const std::string shown = value + (other ? "\xc3\xa9" : "");
        expected += "<p>" + shown + "||" + shown + "</p>";
    }
    EXPECT_TRUE(engine.close_target_file(file));
    EXPECT_EQ(kwel_test::read_file(custom + "/out/rows.html"), expected);

    // A value that is another engine's joined text, which changes in the same buffer
    // from plain to not and back, is written as it is each time.
    write_template("inner.tpl", "<b>[%x]</b> and some more text around it");
    TEMPLATES_ENGINE inner;
    ASSERT_TRUE(inner.load_template_file("inner.tpl", TEMPLATE_KIND_REPORT));
    for (const char* x : {"plain", "Jos\xe9", "plain again", "\x01,0141\x01"})
    {
        inner.clear_values();
        inner.set_value("x", x);
        engine.clear_values();
        engine.set_value("v", inner.get_work_buffer());
        std::string shown = std::string("<b>") + x + "</b> and some more text around it";
        if (shown.find('\xe9') != std::string::npos)
            shown.replace(shown.find('\xe9'), 1, "\xc3\xa9");
        if (shown.find('\x01') != std::string::npos)
            shown.replace(shown.find('\x01'), 7, "\xc5\x81");
        DATA_FILE* page = engine.open_target_file(out, "nested.html");
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(engine.append_buffer_to_file(page));
        EXPECT_TRUE(engine.close_target_file(page));
        EXPECT_EQ(kwel_test::read_file(custom + "/out/nested.html"), "<p>" + shown + "||" + shown + "</p>")
            << x;
    }
}

// A value is copied and judged plain in one go, a short one through overlapping words,
// a longer one in blocks that end with one overlapping the block before: a character
// from 0x80 or an escape-run byte at any place of a value of any length up to a few
// blocks makes the page go out converted, its other bytes exactly as given, whether
// the value is measured here or its length is passed in.
TEST_F(TemplatesEngineTest, OtherCharactersAnywhereInAValueAreConverted)
{
    const FOLDER out = kwel_test::folder_at(custom + "/out");
    text_settings.compress_html = false;
    write_template("short.tpl", "<[%v]>");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("short.tpl", TEMPLATE_KIND_REPORT));
    const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (size_t length = 1; length <= 40; ++length)
        for (size_t place = 0; place < length; ++place)
            for (const std::string other : {"\xe9", "\x01,0141\x01"})
            {
                if (place + other.size() > length)
                    continue;
                std::string value = letters.substr(0, length);
                value.replace(place, other.size(), other);
                const std::string written = convert_internal_to_utf8(value.c_str());
                ASSERT_NE(written, value);
                for (const bool measured : {true, false})
                {
                    engine.clear_values();
                    if (measured)
                        engine.set_value("v", value.c_str());
                    else
                        engine.set_value("v", value.data(), static_cast<int32_t>(length));
                    DATA_FILE* file = engine.open_target_file(out, "short.html");
                    ASSERT_NE(file, nullptr);
                    EXPECT_TRUE(engine.append_buffer_to_file(file));
                    EXPECT_TRUE(engine.close_target_file(file));
                    EXPECT_EQ(kwel_test::read_file(custom + "/out/short.html"), "<" + written + ">")
                        << length << " " << place << " " << measured;
                }
            }
    // Plain values of every length, after the ones that were not, go out as they are and
    // end where they end.
    for (size_t length = 0; length <= 40; ++length)
    {
        engine.clear_values();
        engine.set_value("v", letters.substr(0, length).c_str());
        EXPECT_EQ(fill(engine), "<" + letters.substr(0, length) + ">");
        DATA_FILE* file = engine.open_target_file(out, "short.html");
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(engine.append_buffer_to_file(file));
        EXPECT_TRUE(engine.close_target_file(file));
        EXPECT_EQ(kwel_test::read_file(custom + "/out/short.html"), "<" + letters.substr(0, length) + ">");
    }
}

TEST_F(TemplatesEngineTest, TargetFileNamesCarryTheTime)
{
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.set_target_file("page.html"));
    const std::string name = engine.get_target_file_name();
    EXPECT_EQ(name.size() > 9 && name.substr(name.size() - 9) == "page.html", true) << name;
    EXPECT_NE(name.find('_'), std::string::npos);
    EXPECT_NE(std::string(engine.get_target_path()).find("/htmltemp"), std::string::npos);
}

TEST_F(TemplatesEngineTest, TemporaryFilesGoToTheGamesTempFolder)
{
    write_template("line.tpl", "[%v]");
    TEMPLATES_ENGINE engine;
    ASSERT_TRUE(engine.load_template_file("line.tpl", TEMPLATE_KIND_REPORT));
    EXPECT_EQ(engine.open_temp_target_file("x.html", "html"), nullptr); // no game open
    FAKE_OPEN_GAME game("tempgame");
    DATA_FILE* file = engine.open_temp_target_file("x.html", "html");
    ASSERT_NE(file, nullptr);
    engine.set_value("v", "page");
    EXPECT_TRUE(engine.write_buffer_to_target_file(file));
    engine.close_target_file(file);
    EXPECT_EQ(kwel_test::read_file(game.path("news/html/temp/x.html")), "page");
    DATA_FILE* stamped = engine.open_temp_target_file(nullptr, "html");
    ASSERT_NE(stamped, nullptr);
    engine.close_target_file(stamped);
    const std::string name = engine.get_target_file_name();
    EXPECT_EQ(name.size(), std::string("2012-04-07-09-05-03.html").size()) << name;
}

// A game's own copy of a template wins; one the game's copy lacks comes from the
// shipped set, so games made before a template existed still fill it.
TEST_F(TemplatesEngineTest, AGamesOwnTemplatesWinAndMissingOnesComeFromTheShippedSet)
{
    write_template("both.tpl", "shipped [%v]");
    write_template("new_one.tpl", "shipped only");
    FAKE_OPEN_GAME game("owngame");
    kwel_test::write_file(game.path("templates/both.tpl"), "own [%v]");
    TEMPLATES_ENGINE own;
    ASSERT_TRUE(own.load_template_file("both.tpl", TEMPLATE_KIND_REPORT));
    EXPECT_STREQ(own.get_work_buffer(), "own ");
    TEMPLATES_ENGINE later;
    ASSERT_TRUE(later.load_template_file("new_one.tpl", TEMPLATE_KIND_REPORT));
    EXPECT_STREQ(later.get_work_buffer(), "shipped only");
    TEMPLATES_ENGINE none;
    EXPECT_FALSE(none.load_template_file("nowhere.tpl", TEMPLATE_KIND_REPORT));
}

TEST(HtmlColour, LowTwentyFourBitsInUpperCase)
{
    const COLOUR colour = 0xFF1A2B3Cu;
    char buffer[8];
    EXPECT_STREQ(get_html_colour_string(&colour, buffer), "#1A2B3C");
}
}  // namespace
