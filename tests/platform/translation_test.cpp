/*
 * Checks how a text becomes a key, how a language file fills a translation table, how texts are
 * looked up in it and how a table is written back to a file. A test puts an XML file into a
 * temporary folder, loads it through a FOLDER and then asks for translations. Error boxes go to a
 * hook that stores them as strings, so that a test can count them and compare their wording. The
 * hook and the interface table are global, and the fixture resets both after each test.
 */
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/translation.h"

#include "common/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace translation_test
{
// Global because record_box is a free function with no fixture to write to. A test that loads
// several broken files must empty it between loads to count the boxes of one load.
std::vector<std::string> g_boxes;

void record_box(const char* title, const char* message)
{
    g_boxes.push_back(std::string(title) + "|" + message);
}

// The copy comes from malloc, with one byte added for the terminator, so it has to be released
// with free and not delete. The text must not be null, since strlen reads through it.
char* owned(const char* text)
{
    char* copy = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(copy, text);
    return copy;
}

struct Translation : ::testing::Test
{
    std::string path = kwel_test::make_temp_folder("lang");
    FOLDER folder;

    void SetUp() override
    {
        ASSERT_TRUE(folder.set_from_absolute_path(path.c_str()));
        g_boxes.clear();
        fatal_error_hooks().show_message = record_box;
    }
    // Runs also after a test body stopped at a failed ASSERT, so even then the next test starts
    // with an empty table.
    void TearDown() override
    {
        reset_fatal_error_hooks();
        reset_ui_translation_table();
    }
    void put(const char* name, const std::string& content)
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a loader opens it. An existing file is overwritten, so one name can
        // serve many cases.
        std::ofstream(path + "/" + name, std::ios::binary) << content;
    }
};

TEST(TranslationKey, TranslationKeyCountsPunctuationLengthAndWeightedSum)
{
    EXPECT_EQ(translation_key(nullptr), 0);
    EXPECT_EQ(translation_key(""), 0);
    // The length is added from bit 16 up and the sum below it, each byte weighted by its index
    // from 0: (2 << 16) + 0 * 97 + 1 * 98 = 131170.
    EXPECT_EQ(translation_key("ab"), 131170);
    // The blank counts 1 from bit 24 up: (1 << 24) + (2 << 16) + 1 * 97 = 16908385.
    EXPECT_EQ(translation_key(" a"), 16908385);
    // Comma, blank and exclamation mark make 3, the length is 13 and the weighted sum 6820: (3 <<
    // 24) + (13 << 16) + 6820 = 51190436.
    EXPECT_EQ(translation_key("Hello, world!"), 51190436);
    // Bytes above 0x7F count as negative and are neither blank nor punctuation.
    EXPECT_EQ(translation_key("a\xE9"), (2 << 16) + (-23 & 0xFFFF));
}

TEST_F(Translation, TranslationWithEmptyTableGivesTheTextItself)
{
    const char* text = "Save Game";
    // Starts as true so that the false below proves translate wrote it.
    bool found = true;
    // On two char pointers EXPECT_EQ compares addresses: the caller gets its own pointer back, not
    // a copy.
    EXPECT_EQ(translate(text, &found), text);
    EXPECT_FALSE(found);
    found = true;
    EXPECT_STREQ(translate(nullptr, &found), "");
    EXPECT_FALSE(found);
}

TEST_F(Translation, TranslationLoadsEntriesByKeyIdOrKeyString)
{
    // The first entry has only the number, which is the key of "ab"; the other two get theirs from
    // the key string. Tags and attributes appear in both cases on purpose. The literals are split
    // after some hex escapes because a following "a" or "d" would be read as another hex digit.
    put("fr.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<language NAME=\"Fran\xC3\xA7"
                  "ais\">\n"
                  "  <TRANSLATION key_id=\"131170\"><STRING>AB</STRING></TRANSLATION>\n"
                  "  <translation>\n"
                  "    <COMMENT>menu</COMMENT><KEY_LOCATION file=\"menu.cpp\" line=\"42\"/>\n"
                  "    <KEY_STRING>Save Game</KEY_STRING><STRING>Enregistrer la partie</STRING>\n"
                  "  </translation>\n"
                  "  <TRANSLATION><KEY_STRING>xab</KEY_STRING><STRING>\xC5\x81\xC3\xB3"
                  "d\xC5\xBA</STRING></TRANSLATION>\n"
                  "</language>\n");
    ASSERT_TRUE(load_ui_language(folder, "fr.xml"));
    EXPECT_TRUE(g_boxes.empty());
    // The UTF-8 pair C3 A7 is stored as the single byte E7. Characters above FF, as in the third
    // entry, become four hex digits inside a run opened by byte 1, and a run at the end of the
    // text stays unclosed.
    EXPECT_STREQ(ui_translation_table.name, "Fran\xE7"
                                            "ais");
    ASSERT_EQ(ui_translation_table.entries.count, 3);

    bool found = false;
    EXPECT_STREQ(translate("ab", &found), "AB");
    EXPECT_TRUE(found);
    EXPECT_STREQ(translate("Save Game"), "Enregistrer la partie");
    // Texts sharing a key share the translation.
    EXPECT_STREQ(translate("xab"), "\x01,0141\x01\xF3"
                                   "d\x01,017A");
    // The first character has weight 0, so "xab" and "yab" both give (3 << 16) + 1 * 97 + 2 * 98 =
    // 196901.
    EXPECT_STREQ(translate("yab"), "\x01,0141\x01\xF3"
                                   "d\x01,017A");
    // found is still true from the lookup of "ab", so a miss has to clear it.
    EXPECT_STREQ(translate("Load Game", &found), "Load Game");
    EXPECT_FALSE(found);

    int32_t key = translation_key("Save Game");
    const TRANSLATION_ENTRY* entry = nullptr;
    // Searches by key, so the test does not depend on the order in which the table keeps its
    // entries.
    for (int32_t i = 0; i < ui_translation_table.entries.count; ++i)
        if (static_cast<TRANSLATION_ENTRY*>(ui_translation_table.entries.items[i])->key == key)
            entry = static_cast<TRANSLATION_ENTRY*>(ui_translation_table.entries.items[i]);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->details, nullptr);
    EXPECT_STREQ(entry->details->comment, "menu");
    EXPECT_STREQ(entry->details->file, "menu.cpp");
    EXPECT_EQ(entry->details->line, 42);

    EXPECT_STREQ(get_language_name(folder, "fr.xml"), "Fran\xE7"
                                                      "ais");
}

// Each grammar error is shown once, the load fails and the table stays empty.
TEST_F(Translation, TranslationRejectsBrokenLanguageFiles)
{
    struct CASE
    {
        const char* body;
        const char* message;
    };
    const CASE cases[] = {
        {"<LANGUAGE name=\"x\"><TRANSLATION key_id=\"5\"><KEY_STRING>ab</KEY_STRING><STRING>s</STRING>"
         "</TRANSLATION></LANGUAGE>",
         "Key ID does not match key string"},
        {"<LANGUAGE name=\"x\"><TRANSLATION><STRING>s</STRING></TRANSLATION></LANGUAGE>",
         "No key string or key id found"},
        {"<LANGUAGE name=\"x\"><TRANSLATION key_id=\"1\"><STRING>a</STRING></TRANSLATION>"
         "<TRANSLATION key_id=\"1\"><STRING>b</STRING></TRANSLATION></LANGUAGE>",
         "translation key id already in use"},
        {"<LANGUAGE name=\"x\"><TRANSLATION key_id=\"1\"><STRING></STRING></TRANSLATION></LANGUAGE>",
         "Translation entry without a string"},
        {"<LANGUAGE name=\"\"></LANGUAGE>", "Language has no name"},
        {"<ROOT><TRANSLATION key_id=\"1\"/></ROOT>", "Language tag not found"},
        {"<LANGUAGE name=\"x\"><OTHER/></LANGUAGE>", "Unknown tag found"},
        {"<LANGUAGE name=\"x\"><STRING>s</STRING></LANGUAGE>", "string tag found outside a translation tag"},
        {"<LANGUAGE name=\"x\"><TRANSLATION key_id=\"1\"><TRANSLATION/></TRANSLATION></LANGUAGE>",
         "Translation tag found inside another translation tag"},
        {"<LANGUAGE name=\"x\"><TRANSLATION key_id=\"1\"><COMMENT>a</COMMENT><COMMENT>b</COMMENT>"
         "</TRANSLATION></LANGUAGE>",
         "Comment already found for this translation"},
        {"<LANGUAGE name=\"x\"><TRANSLATION "
         "key_id=\"1\"><STRING><KEY_STRING/></STRING></TRANSLATION></LANGUAGE>",
         "Main tag already open"},
        {"<LANGUAGE name=\"x\"><LANGUAGE name=\"y\"/></LANGUAGE>", "Two language tags found"},
        {"<LANGUAGE name=\"x\"><TRANSLATION key_id=\"1\"><STRING>s</STRING></TRANSLATION>",
         "no element found"},
    };
    for (const CASE& c : cases)
    {
        g_boxes.clear();
        put("bad.xml", c.body);
        EXPECT_FALSE(load_ui_language(folder, "bad.xml")) << c.body;
        // Some bodies hold a valid entry before the error, as the one with the repeated id does;
        // that entry must not stay behind either.
        EXPECT_EQ(ui_translation_table.entries.count, 0) << c.body;
        ASSERT_EQ(g_boxes.size(), 1u) << c.body;
        // rfind with start position 0 can match only at the start, so this is a prefix test; the
        // column after the line number is left open.
        EXPECT_EQ(g_boxes[0].rfind(std::string("XML parsing error|") + c.message + " at line 1 ", 0), 0u)
            << g_boxes[0];
    }
    EXPECT_FALSE(load_ui_language(folder, "missing.xml"));
    EXPECT_STREQ(get_language_name(folder, "missing.xml"), "");
}

TEST_F(Translation, TranslationNameReaderCutsLongNames)
{
    put("long.xml", "<LANGUAGE name=\"" + std::string(300, 'n') + "\"><TRANSLATION/></LANGUAGE>");
    EXPECT_EQ(std::string(get_language_name(folder, "long.xml")), std::string(255, 'n'));
    EXPECT_TRUE(g_boxes.empty());
}

// Whatever the table holds, its own file reads back the same.
TEST_F(Translation, TranslationWrittenFileReadsBack)
{
    TRANSLATION_TABLE table;
    table.name = owned("Dansk & \"mere\"");
    const char* texts[][2] = {
        {"Save <all> & quit", "Gem <alt> & afslut"},
        // A text may end inside an escape run; the markup after it must survive.
        {"100% done, it's \"ok\"", "%s %d \x01,0141\x01\xF3"
                                   "d\x01,017A"},
        {"Long", nullptr},
    };
    // Must be declared outside the loop, as texts keeps only a pointer into it, and set before the
    // loop, as owned cannot copy the null placeholder.
    std::string long_translation(3000, 'z');
    texts[2][1] = long_translation.c_str();
    for (auto& text : texts)
    {
        TRANSLATION_ENTRY* entry = new TRANSLATION_ENTRY;
        entry->key = translation_key(text[0]);
        entry->string = owned(text[1]);
        entry->details = new TRANSLATION_DETAILS;
        entry->details->key_string = owned(text[0]);
        entry->details->comment = owned("a < b");
        entry->details->file = owned("x&y.cpp");
        entry->details->line = 7;
        ASSERT_TRUE(table.entries.add(entry));
    }
    table.entries.sort(compare_translation_keys, 0);
    ASSERT_TRUE(write_language_file(table, folder, "da.xml"));

    TRANSLATION_TABLE loaded;
    // The box is read only if there is one, because a load may fail without showing any.
    ASSERT_TRUE(load_language_file(loaded, folder, "da.xml")) << (g_boxes.empty() ? "" : g_boxes[0]);
    EXPECT_STREQ(loaded.name, "Dansk & \"mere\"");
    ASSERT_EQ(loaded.entries.count, 3);
    for (auto& text : texts)
    {
        bool found = false;
        EXPECT_STREQ(translate_with_table(loaded, text[0], &found), text[1]);
        EXPECT_TRUE(found);
    }
    // All three entries were given the same comment, file and line, so it does not matter which
    // one comes first.
    const TRANSLATION_ENTRY* first = static_cast<const TRANSLATION_ENTRY*>(loaded.entries.items[0]);
    EXPECT_STREQ(first->details->comment, "a < b");
    EXPECT_STREQ(first->details->file, "x&y.cpp");
    EXPECT_EQ(first->details->line, 7);

    // The folder itself exists; the write fails because of the missing subfolder in the file name.
    FOLDER nowhere;
    ASSERT_TRUE(nowhere.set_from_absolute_path(path.c_str()));
    EXPECT_FALSE(write_language_file(table, nowhere, "no_such_folder/da.xml"));
}
} // namespace translation_test
