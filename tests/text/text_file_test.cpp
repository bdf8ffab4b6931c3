/*
 * Checks how text XML becomes categories, texts, conditions, exclusions and word groups, and what
 * is reported when the input is faulty or absent. Most tests write a file, load it into a new
 * global engine and then compare the resulting objects and the errors recorded by the hooks. Two
 * tests stand apart and need no file: one checks which category ids are indexed, the other how
 * evenly a word group is shuffled.
 */
#include <map>
#include <string>
#include <vector>

#include "text/text_alternatives.h"
#include "text/text_category.h"
#include "text/text_object.h"
#include "text_test_support.h"

namespace
{
class TextFileTest : public TEXT_TEST
{
  protected:
    // Meant for one call per test, as it does not reset an engine made earlier. It returns a
    // value, so it uses EXPECT where an ASSERT would not compile. Usage is not reset here either;
    // a test that asks for texts does so itself.
    TEXT_ENGINE* load(const std::string& body)
    {
        write_text_file("<?xml version=\"1.0\"?>\n<TEXT_FILE>\n" + body + "</TEXT_FILE>\n");
        g_text_engine = new TEXT_ENGINE();
        EXPECT_TRUE(g_text_engine->load_default_text_file());
        return g_text_engine;
    }
};

TEST(TextCategoryIds, IndexedIdsTable)
{
    // The rows sit in pairs at the borders: 439 is not indexed but 440 is, 446 is but 447 is not.
    // set_id() alone must settle the flag.
    const struct
    {
        int32_t id;
        bool indexed;
    } cases[] = {{439, false}, {440, true}, {446, true}, {447, false}, {449, false}, {456, true}, {616, true},
                 {617, false}, {619, false}, {620, true}, {627, true}, {649, true}, {650, false}, {12, false}};
    for (const auto& c : cases)
    {
        TEXT_CATEGORY category;
        category.set_id(c.id);
        EXPECT_EQ(category.indexed != 0, c.indexed) << c.id;
    }
}

TEST_F(TextFileTest, ReadsCategoriesTextsGroupsCommentsAndEscapes)
{
    // Tags and attributes are spelled in mixed case on purpose, since names are matched without
    // regard to case.
    TEXT_ENGINE* engine = load(
        "<TEXT_CATEGORY id=\"446\"/><TEXT_CATEGORY Id=\"447\"/><text_category ID=\"620\"/>\n"
        "<TEXT_CATEGORY id=\"649\"/>\n"
        "<TEXT_CATEGORY id=\"650\">\n"
        "  <TEXT_OBJECT id=\"1\" text=\"{big|huge} win[a note]\" usage_chance_for_game=\"37.5\"/>\n"
        "  <text_object ID=\"2\" TEXT=\"He said \\&quot;no\\&quot;, it\\'s [%TeamName] [%\" usage_chance=\"40\"\n"
        "     only_once_per_x1=\"1\" only_once_per_x2=\"2\">\n"
        "    <TEXT_CONDITION id=\"44\" value=\"1\"/>\n"
        "    <TEXT_MUT_EXCL_X1 dont_use_id=\"1\" value=\"0\"/>\n"
        "    <TEXT_MUT_EXCL_X2 dont_use_id=\"1\"/>\n"
        "  </text_object>\n"
        "  <TEXT_OBJECT id=\"3\" text=\"{a||b} and {c} {open\"/>\n"
        "</TEXT_CATEGORY>\n");
    ASSERT_EQ(engine->categories.count, 5);
    // In file order: 446, 447, 620, 649, 650. get_category() takes a position, find_category() an
    // id.
    const bool indexed[] = {true, false, true, true, false};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(engine->get_category(i)->indexed != 0, indexed[i]) << i;

    TEXT_CATEGORY* category = engine->find_category(650);
    ASSERT_NE(category, nullptr);
    ASSERT_EQ(category->texts.count, 3);
    const TEXT_OBJECT* first = category->get_text_object(0);
    // The group becomes the reference [$0] and its words move to alternatives, while the bracketed
    // note is dropped.
    EXPECT_STREQ(first->text.c_str(), "[$0] win");
    ASSERT_EQ(first->alternatives.count, 1);
    EXPECT_EQ(static_cast<TEXT_ALTERNATIVES*>(first->alternatives.items[0])->strings.count, 2);
    EXPECT_DOUBLE_EQ(first->usage_chance_for_game, 37.5);
    // A chance that is not given in the file stays at -1.
    EXPECT_EQ(first->usage_chance, -1);

    const TEXT_OBJECT* second = category->get_text_object(1);
    // Brackets that open a token are kept, even the last one, which is never closed. The
    // backslashes before the quotes are removed.
    EXPECT_STREQ(second->text.c_str(), "He said \"no\", it's [%TeamName] [%");
    EXPECT_EQ(second->usage_chance, 40);
    EXPECT_EQ(second->only_once_per_x1, 1);
    EXPECT_EQ(second->only_once_per_x2, 0);
    ASSERT_EQ(second->conditions.count, 1);
    EXPECT_EQ(second->get_condition(0)->id, 44);
    EXPECT_DOUBLE_EQ(second->get_condition(0)->value, 0.0); // the exclusion's value attribute
    ASSERT_EQ(second->exclusions_x1.count, 1);
    // An exclusion points to the text object itself and does not hold its id, so the text it names
    // has to be read before it.
    EXPECT_EQ(second->exclusions_x1.items[0], first);
    EXPECT_EQ(second->exclusions_x2.count, 1);

    const TEXT_OBJECT* third = category->get_text_object(2);
    // {a||b} counts three words, the middle one empty. A single word in braces is a group too, but
    // a brace that is never closed stays as text.
    EXPECT_STREQ(third->text.c_str(), "[$0] and [$1] {open");
    ASSERT_EQ(third->alternatives.count, 2);
    EXPECT_EQ(static_cast<TEXT_ALTERNATIVES*>(third->alternatives.items[0])->strings.count, 3);
    EXPECT_TRUE(hooks.errors.empty());
    EXPECT_EQ(engine->get_category_id_of_text(3), 650);
    EXPECT_EQ(engine->get_category_id_of_text(99), 396);
}

TEST_F(TextFileTest, ParserComplaintsStopOnlyTheElement)
{
    // The category closes at once, yet the texts after it are still added to it, as it is the
    // latest one read.
    TEXT_ENGINE* engine = load(
        "<TEXT_CATEGORY id=\"10\" colour=\"red\"/>\n"
        "<TEXT_OBJECT id=\"1\" text=\"one\"/>\n"
        "<TEXT_OBJECT id=\"2\" text=\"two\"><TEXT_MUT_EXCL_X1 dont_use_id=\"3\" DONT_USE_ID=\"1\"/></TEXT_OBJECT>\n"
        "<TEXT_OBJECT id=\"3\" shade=\"x\" text=\"lost\"/>\n"
        "<TEXT_CONDITION id=\"7\" weight=\"2\"/>\n"
        "<BANNER/>\n");
    // The messages come in file order, and reading goes on after each of them.
    const std::vector<std::string> expected = {
        "TEXT_PARSER::start_tag() - unknown argument in TEXT_CATEGORY",
        "TEXT_PARSER::start_tag() - unknown dont_use_id in MUT_EXCL",
        "TEXT_PARSER::start_tag() - unknown argument in TEXT_OBJECT",
        "TEXT_PARSER::start_tag() - unknown argument in TEXT_CONDITION",
        "TEXT_PARSER::start_tag() - unknown tag",
    };
    EXPECT_EQ(hooks.errors, expected);
    TEXT_CATEGORY* category = engine->find_category(10);
    ASSERT_NE(category, nullptr);
    ASSERT_EQ(category->texts.count, 3);
    // A dont_use_id naming a later text stops the element: the valid one after it too.
    EXPECT_EQ(category->get_text_object(1)->exclusions_x1.count, 0);
    // The unknown attribute stands before text, so "lost" is never read. The object itself stays
    // in the category with an empty text.
    EXPECT_STREQ(category->get_text_object(2)->text.c_str(), "");
}

TEST_F(TextFileTest, BrokenXmlIsReportedAndKeepsWhatWasRead)
{
    write_text_file("<TEXT_FILE><TEXT_CATEGORY id=\"5\"><TEXT_OBJECT id=\"1\" text=\"fine\"/><oops</TEXT_FILE>");
    g_text_engine = new TEXT_ENGINE();
    // Loading still returns true for broken XML; only the error list tells of the failure.
    EXPECT_TRUE(g_text_engine->load_default_text_file());
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.back(), "XML parsing error");
    g_text_engine->reset_text_usage();
    EXPECT_STREQ(g_text_engine->get_text(5, nullptr, 0).c_str(), "fine");
}

TEST_F(TextFileTest, MissingFileAndMissingFolder)
{
    // No text folder exists yet, which makes loading fail. Once the folder is there, a missing
    // file is no error: the load succeeds with no categories.
    g_text_engine = new TEXT_ENGINE();
    EXPECT_FALSE(g_text_engine->load_default_text_file());
    EXPECT_EQ(hooks.errors, std::vector<std::string>{"TEXT_ENGINE::my_load_text_file() - Folder doesn't exist!"});
    kwel_test::folder_at(custom + "/text");
    EXPECT_TRUE(g_text_engine->load_default_text_file());
    EXPECT_EQ(g_text_engine->categories.count, 0);
    g_text_engine->reset_text_usage();
    EXPECT_STREQ(g_text_engine->get_text(1, nullptr, 0).c_str(), "#Error: category not found");
    // The same answer must come when an index is passed to an id of the indexed kind.
    EXPECT_STREQ(g_text_engine->get_text(446, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, 3).c_str(),
                 "#Error: category not found");
}

TEST_F(TextFileTest, ShippedTextFileIsWellFormed)
{
    const std::string shipped = kwel_test::read_file(kwel_test::source_folder() + "/data/text/english.xml");
    ASSERT_FALSE(shipped.empty());
    // The engine reads its default file from the custom folder, so the shipped one is copied
    // there.
    write_text_file(shipped);
    g_text_engine = new TEXT_ENGINE();
    EXPECT_TRUE(g_text_engine->load_default_text_file());
    EXPECT_TRUE(hooks.errors.empty());
}

TEST(TextAlternatives, ShuffleIsUniformOverTheGenerator)
{
    // Every one of the six orders of three words comes up, each about as often.
    seed_random_generator(7);
    std::map<std::string, int> seen;
    for (int i = 0; i < 6000; ++i)
    {
        // A new group each time makes three calls return one complete order.
        TEXT_ALTERNATIVES group;
        group.set_from_string("a|b|c");
        std::string order;
        for (int j = 0; j < 3; ++j)
            order += group.get_next().c_str();
        ++seen[order];
    }
    // An order that never came up has no entry for the loop below to visit, so the number of
    // orders is checked first. For each, 6000 / 6 = 1000 is expected, and 150 is about five
    // standard deviations.
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen)
        EXPECT_NEAR(count, 1000, 150) << order;
    // No fixture restores the generator here.
    reset_random_generator();
}
}  // namespace
