#include "util/tagged_text.h"

#include "platform/kwel_string.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string to_html(const char* s)
{
    KWEL_STRING t(s);
    convert_tagged_text_to_html(t);
    return t.c_str();
}

std::string to_tagged(const std::string& s)
{
    KWEL_STRING t(s.c_str());
    convert_html_links_to_tagged_text(t);
    return t.c_str();
}
} // namespace

TEST(TaggedText, ConvertsTagsAndLineBreaksToHtml)
{
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"a(nl)b\nc", "a<br>b<br>c"},
        {"<Jo Doe:team#5> and <Al:coach#9>",
         "<a href=\"../teams/team_5.html\">Jo Doe</a> and <a href=\"../coaches/coach_9.html\">Al</a>"},
        {"<Name:player#1234>", "<a href=\"../players/player_1234.html\">Name</a>"},
        {"<Name:manager#77>", "Name"},
        {"<Guide:help#3>", "<a href=\"../../../../../help/help_3.html\">Guide</a>"},
        // No ">" after the tag: unchanged.
        {"x <b>y:player#3", "x <b>y:player#3"},
        // No "<" before the tag: this kind stops, later player tags stay too.
        {"Bob:player#3> <Al:player#4>", "Bob:player#3> <Al:player#4>"},
        // ...but other kinds still convert.
        {"Bob:player#3> <Al:team#4>", "Bob:player#3> <a href=\"../teams/team_4.html\">Al</a>"},
        // Names are escaped; ids must be digits.
        {"<O'Neil & \"Sons\":team#2>", "<a href=\"../teams/team_2.html\">O&#039;Neil &amp; &quot;Sons&quot;</a>"},
        {"<x:player#1\" onclick=\"y>", "<x:player#1\" onclick=\"y>"},
        {"<a>b:player#3>", "<a href=\"../players/player_3.html\">a&#062;b</a>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(to_html(c.in), c.out) << c.in;
}

TEST(TaggedText, HtmlLinksComeBackAsTags)
{
    const char* tagged = "<Jo Doe:team#5>, <Al:coach#9>,<Bo:player#1>,<Cy:player#2> <Guide:help#3> <M:manager#4>";
    std::string back = to_tagged(to_html(tagged));
    EXPECT_EQ(back, "<Jo Doe:team#5>, <Al:coach#9>,<Bo:player#1>,<Cy:player#2> <Guide:help#3> M");
    EXPECT_EQ(to_tagged(to_html("<O'Neil & Co:player#8>")), "<O'Neil & Co:player#8>");
    // A link without its end stays.
    std::string open = "<a href=\"../players/player_1.html\">Al";
    EXPECT_EQ(to_tagged(open), open);
}

// "<" + the markup-escaped name + ":player#" + id + ">", as the person records write it.
static KWEL_STRING make_person_tag(const char* name, int32_t id)
{
    KWEL_STRING tag("<");
    tag.append(get_link_markup_escaped_string(KWEL_STRING(name)).c_str());
    tag.append(":player#");
    tag.append_long(id);
    tag.append(">");
    return tag;
}

TEST(TaggedText, Escaping)
{
    EXPECT_STREQ(get_html_escaped_string(KWEL_STRING("a<b>c")).c_str(), "a&#060;b&#062;c");
    EXPECT_STREQ(get_html_escaped_string(KWEL_STRING("a&\"b")).c_str(), "a&amp;&quot;b");
    EXPECT_STREQ(get_html_escaped_string(KWEL_STRING("O'Neil")).c_str(), "O&#039;Neil");
    EXPECT_STREQ(get_html_escaped_string(KWEL_STRING()).c_str(), "");
    // An entity already in the text is escaped again, every sign of a run in its turn,
    // and a text with nothing to escape comes back whole.
    EXPECT_STREQ(get_html_escaped_string(KWEL_STRING("&amp;<<'\"&>x")).c_str(),
                 "&amp;amp;&#060;&#060;&#039;&quot;&amp;&#062;x");
    EXPECT_STREQ(get_html_escaped_string(KWEL_STRING("Jos\xE9 (St. Louis) 3-2 #7")).c_str(),
                 "Jos\xE9 (St. Louis) 3-2 #7");
    EXPECT_STREQ(get_csv_safe_text(KWEL_STRING("say \"hi\"")).c_str(), "say 'hi'");
    // A name inside a tag can neither end it nor carry a marker of its own.
    EXPECT_STREQ(get_link_markup_escaped_string(KWEL_STRING("<b>Guy:player#9>")).c_str(),
                 "&#060;b&#062;Guy&#058;player#9&#062;");
    // Such a name shows on the page escaped once, and comes back into the same tag.
    KWEL_STRING tagged("<");
    tagged.append(get_link_markup_escaped_string(KWEL_STRING("A<b>&Guy:player#9")));
    tagged.append(":player#4>");
    KWEL_STRING page(tagged.c_str());
    convert_tagged_text_to_html(page);
    EXPECT_STREQ(page.c_str(), "<a href=\"../players/player_4.html\">A&#060;b&#062;&amp;Guy:player#9</a>");
    convert_html_links_to_tagged_text(page);
    EXPECT_STREQ(page.c_str(), tagged.c_str());
    // On the page such a name reads as it is, escaped once, and still leads to its player.
    KWEL_STRING person_tag = make_person_tag("<b>Guy:player#9>", 4);
    convert_tagged_text_to_html(person_tag);
    EXPECT_STREQ(person_tag.c_str(), "<a href=\"../players/player_4.html\">&#060;b&#062;Guy:player#9&#062;</a>");

    KWEL_STRING script("a\r\n\"b\"\t'c'\f\\");
    KWEL_STRING copy = escape_quotes_for_script(script);
    EXPECT_STREQ(script.c_str(), "a\\\"b\\\"\\'c\\'\\\\");
    EXPECT_STREQ(copy.c_str(), script.c_str());
}

namespace
{
TEST(TaggedText, OnlyTheProgramsOwnLinkTagsStayTags)
{
    const struct
    {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Signed by <Lions:team#3> and <Al Smith:Player#12>.",
         "Signed by <Lions:team#3> and <Al Smith:Player#12>."},
        {"<Sam:coach#7> <Hank:manager#2>", "<Sam:coach#7> <Hank:manager#2>"},
        {"typed <b>bold</b>", "typed \xAB"
                              "b\xBB"
                              "bold\xAB/b\xBB"},
        {"<x:unknown#5> and <y:player#5a>", "\xABx:unknown#5\xBB and \xABy:player#5a\xBB"},
        {"a < b > c <Lions:team#3", "a \xAB b \xBB c \xABLions:team#3"},
        {"<<Lions:team#3>", "\xAB<Lions:team#3>"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(keep_only_program_link_tags(c.text).c_str(), c.shown) << c.text;
    EXPECT_STREQ(keep_only_program_link_tags(nullptr).c_str(), "");
}
} // namespace
