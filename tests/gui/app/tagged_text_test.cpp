// Tagged texts split into words and links, with every example of the tag grammar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/app/tagged_text.h"

namespace tagged_text_test
{
// Each word as its text, with "=kind:value" behind a linked one.
std::vector<std::string> words_of(const TAGGED_TEXT& tagged)
{
    std::vector<std::string> out;
    for (int32_t i = 0; i < tagged.get_word_count(); ++i)
    {
        const TAGGED_WORD* word = tagged.get_word(i);
        std::string text = word->text;
        // A plain word has a null link, so the suffix also shows whether a word is linked at all.
        if (word->link != nullptr)
            text += std::string("=") + word->link->kind + ":" + word->link->value;
        out.push_back(text);
    }
    return out;
}

TEST(TaggedText, Examples)
{
    struct CASE
    {
        const char* text;
        std::vector<std::string> words;
        // Counted apart from the words, because the two can differ: "<:team#3>" gives a link but
        // no word, and in "<Name:player#4>)" the link exists although the word "Name)" does not
        // carry it.
        int32_t links;
    };
    // Each blank and each newline is a word of its own, while a tab separates words and vanishes.
    // Punctuation right after a tag joins the linked word. An unclosed "<" swallows the rest of
    // the text, so "a < b" ends after the blank.
    const CASE cases[] = {
        {nullptr, {}, 0},
        {"", {}, 0},
        {"a b", {"a", " ", "b"}, 0},
        {"a  b", {"a", " ", " ", "b"}, 0},
        {"a\nb", {"a", "\n", "b"}, 0},
        {"a\tb", {"a", "b"}, 0},
        {"<Two Words:player#12> hit", {"Two Words=player:12", " ", "hit"}, 1},
        {"<Name With Spaces:player#17>", {"Name With Spaces=player:17"}, 1},
        {"<Name:player#4>.", {"Name.=player:4"}, 1},
        {"<Name:player#4>'s", {"Name's=player:4"}, 1},
        {"<Name:player#4>, then", {"Name,=player:4", " ", "then"}, 1},
        {"<Name:player#4>)", {"Name)"}, 1},
        {"(<Name:player#4> ran", {"(Name=player:4", " ", "ran"}, 1},
        {"a < b", {"a", " "}, 1},
        {"<:team#3>", {}, 1},
        {"x <a<b:c#d> y", {"x", " ", "a<b=c:d", " ", "y"}, 1},
        {"\xe9t\xe9 <B:coach#2>", {"\xe9t\xe9", " ", "B=coach:2"}, 1},
    };
    for (const CASE& c : cases)
    {
        TAGGED_TEXT tagged;
        tagged.set_text(c.text);
        EXPECT_EQ(c.words, words_of(tagged)) << (c.text ? c.text : "(null)");
        EXPECT_EQ(c.links, tagged.get_link_count()) << (c.text ? c.text : "(null)");
        // The stored text keeps its tags.
        EXPECT_STREQ(c.text ? c.text : "", tagged.get_text());
    }
}

// A typed text: markup and stray "<" are plain characters, nothing after them is lost,
// and the program's own tags still link.
TEST(TaggedText, ComposedTagsOnlyLeaveOtherMarkupAsTyped)
{
    struct CASE
    {
        const char* text;
        std::vector<std::string> words;
    };
    // A tag links here only with a known kind and a value of digits: "#3x" and the kind "other"
    // stay as typed. In "<<Joe:player#7>" the first "<" is plain text that joins the linked word.
    const CASE cases[] = {
        {"a < b", {"a", " ", "<", " ", "b"}},
        {"<script>x</script>", {"<script>x</script>"}},
        {"<a href=\"javascript:x\"> <T:team#2>", {"<a", " ", "href=\"javascript:x\">", " ", "T=team:2"}},
        {"<b>:player#3>", {"<b>:player#3>"}},
        {"<N:player#3x> <N:other#3>", {"<N:player#3x>", " ", "<N:other#3>"}},
        {"<<Joe:player#7> ran", {"<Joe=player:7", " ", "ran"}},
        {"<A B:coach#12>, <M:manager#4> <H:help#9>", {"A B,=coach:12", " ", "M=manager:4", " ", "H=help:9"}},
    };
    for (const CASE& c : cases)
    {
        TAGGED_TEXT tagged;
        // Set before the text, so that it is in force when the text is split.
        tagged.composed_tags_only = true;
        tagged.set_text(c.text);
        EXPECT_EQ(c.words, words_of(tagged)) << c.text;
    }
}

TEST(TaggedText, LongRunsAndPartsAreCutAt255)
{
    TAGGED_TEXT tagged;
    tagged.set_text(std::string(300, 'x').c_str());
    // 300 characters become 255 and 45: the rest starts a new word and is not dropped.
    ASSERT_EQ(2, tagged.get_word_count());
    EXPECT_EQ(255u, std::string(tagged.get_word(0)->text).size());
    EXPECT_EQ(45u, std::string(tagged.get_word(1)->text).size());

    const std::string tag = "<" + std::string(300, 'n') + ":" + std::string(300, 'k') + "#" + std::string(300, 'v') + ">";
    tagged.set_text(tag.c_str());
    ASSERT_EQ(1, tagged.get_link_count());
    // Unlike a plain run, each part of a link loses what is beyond 255 characters.
    EXPECT_EQ(std::string(255, 'n'), tagged.get_link(0)->name);
    EXPECT_EQ(std::string(255, 'k'), tagged.get_link(0)->kind);
    EXPECT_EQ(std::string(255, 'v'), tagged.get_link(0)->value);
    ASSERT_EQ(2, tagged.get_word_count());
    // The long name shows as two words but is one link. Comparing pointers proves that both words
    // share the same object, not equal copies.
    EXPECT_EQ(tagged.get_link(0), tagged.get_word(0)->link);
    EXPECT_EQ(tagged.get_link(0), tagged.get_word(1)->link);
}

TEST(TaggedText, ASecondTextReplacesTheFirst)
{
    TAGGED_TEXT tagged;
    tagged.set_text("<A:player#1> and <B:team#2>");
    tagged.set_text("plain");
    EXPECT_EQ(std::vector<std::string>{"plain"}, words_of(tagged));
    // Words point to their links, so both lists have to be replaced together.
    EXPECT_EQ(0, tagged.get_link_count());
}
} // namespace tagged_text_test
