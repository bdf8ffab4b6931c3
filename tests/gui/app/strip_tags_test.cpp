// Tag stripping: the names stay, the markup goes, and a half tag at the end of a cut
// text ends the text at its "<".
#include "gui/app/strip_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StripTags, KeepsEachNameAndDropsTheMarkup)
{
    struct CASE
    {
        const char* text;
        const char* plain;
    };
    const CASE cases[] = {
        {"Signed <First Last:player#1234> today", "Signed First Last today"},
        {"<A:team#1><B:team#2>", "AB"},
        {"<:help#x>", ""},
        {"see <:help#x>here", "see here"},
        {"a > b", "a > b"},
        {"no tags at all", "no tags at all"},
        {"", ""},
        // A "<" inside a NAME is part of it, and the NAME is not read again for tags.
        {"<<b:team#1>", "<b"},
        {"<x<y:kind#z:w#v>", "x<y"},
        // A kind and value may hold the other separators; the first of each ends it.
        {"<Jones:player#7>>", "Jones>"},
        // Incomplete tags: the text ends at the "<".
        {"News of <Smith:player#1", "News of "},
        {"News of <Smith:player", "News of "},
        {"News of <Smith", "News of "},
        {"a < b", "a "},
        {"<Ann:player#1> and <Bo", "Ann and "},
        {"<", ""},
    };
    for (const CASE& c : cases)
    {
        std::vector<char> buffer(c.text, c.text + std::string(c.text).size() + 1);
        EXPECT_EQ(buffer.data(), strip_tags(buffer.data())) << c.text;
        EXPECT_STREQ(c.plain, buffer.data()) << c.text;
    }
    EXPECT_EQ(nullptr, strip_tags(nullptr));
}

TEST(StripTags, ALongTaggedTextStaysInsideItsBuffer)
{
    // Exactly the text's own bytes: any write past them is caught by the sanitizer.
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "<Name " + std::to_string(i) + ":player#" + std::to_string(i) + "> ";
    text += "<Cut:play";
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    strip_tags(buffer.data());
    const std::string plain(buffer.data());
    EXPECT_EQ(0u, plain.find("Name 0 Name 1 "));
    EXPECT_EQ(std::string::npos, plain.find_first_of("<>#:"));
    EXPECT_EQ("Name 499 ", plain.substr(plain.size() - 9));
}
