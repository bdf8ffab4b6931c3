#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_parser.h"
#include "html/html_style_set.h"

#include "common/recording_hooks.h"

#include <gtest/gtest.h>

#include <ctime>

#include <sys/resource.h>
#include <string>

namespace
{
std::string page(const std::string& body) { return "<html><head><title>T</title></head><body>" + body + "</body></html>"; }

HTML_ELEMENT_NODE* first_of(HTML_ELEMENT_NODE* node, uint32_t type)
{
    if (!node)
        return nullptr;
    if (node->element_type == type)
        return node;
    for (int32_t i = 0; i < node->get_child_count(); ++i)
        if (HTML_ELEMENT_NODE* hit = first_of(node->get_child(i), type))
            return hit;
    return nullptr;
}

int32_t depth_of(HTML_ELEMENT_NODE* node)
{
    int32_t d = 0;
    for (int32_t i = 0; i < node->get_child_count(); ++i)
        d = std::max(d, depth_of(node->get_child(i)));
    return d + 1;
}
} // namespace

TEST(HtmlParser, TokensParentsAndImplicitSpans)
{
    RECORDING_HOOKS hooks;
    BROWSER browser;
    ASSERT_TRUE(browser.parse_text(
        ("<!DOCTYPE html>\n" + page("<meta charset='utf-8'><table><tr><td>loose <b>bold</b></td><td>  </td>"
                                    "<td colspan=\"3\">x</td></tr></table><p></p><a href='x.html'>go</a>"))
            .c_str()));
    EXPECT_STREQ(browser.get_title().c_str(), "T");
    HTML_ELEMENT_NODE* body = browser.get_parser()->get_body();
    ASSERT_NE(body, nullptr);
    HTML_ELEMENT_NODE* row = first_of(body, HTML_TR);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->get_child_count(), 5);  // three cells and two phantoms
    HTML_ELEMENT_NODE* cell = row->get_child(0);
    ASSERT_EQ(cell->get_child_count(), 2);
    EXPECT_FALSE(cell->get_child(0)->style->bold);
    EXPECT_TRUE(cell->get_child(1)->style->bold);
    EXPECT_EQ(row->get_child(1)->get_child_count(), 0);
    EXPECT_EQ(row->get_child(3)->spanned_by, row->get_child(2));
    EXPECT_EQ(first_of(body, HTML_P), nullptr);
    HTML_ELEMENT_NODE* a = first_of(body, HTML_A);
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->link.c_str(), "x.html");
    const HTML_PARSE_RECORD& r = browser.get_parser()->get_record();
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(r.unknown_tags, 0);
    EXPECT_TRUE(hooks.messages.empty());
}

TEST(HtmlParser, UnknownTagsAskOnceAfterCancel)
{
    RECORDING_HOOKS hooks;
    hooks.answers = {1};  // Cancel
    BROWSER browser;
    std::string body;
    for (int i = 0; i < 100000; ++i)
        body += "<th>x</th>";
    const std::clock_t start = std::clock();
    ASSERT_TRUE(browser.parse_text(page(body).c_str()));
    EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 10.0);
    EXPECT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0], "Parse Error|HTML_PARSER::start_tag - unknown tag_type found: th");
    EXPECT_EQ(browser.get_parser()->get_record().unknown_tags, 200000);
}

TEST(HtmlParser, HostileFilesStayBounded)
{
    RECORDING_HOOKS hooks;
    hooks.answers = {1};
    struct CASE
    {
        const char* name;
        std::string body;
    };
    std::string deep_table;
    for (int i = 0; i < 10000; ++i)
        deep_table += "<table><tr><td>";
    std::string deep_div;
    for (int i = 0; i < 10000; ++i)
        deep_div += "<div>t";
    std::string wide_row = "<table><tr>";
    for (int i = 0; i < 1000; ++i)
        wide_row += "<td colspan=\"1000\">c</td>";
    std::string many_attributes = "<table><tr><td";
    for (int i = 0; i < 1000; ++i)
        many_attributes += " a" + std::to_string(i) + "=\"v\"";
    many_attributes += ">x</td></tr></table>";
    std::string big_blanks;
    for (int i = 0; i < 1000000; ++i)
        big_blanks += "abcdefghi ";
    CASE cases[] = {
        {"open tags", "<table><tr><td><span>x<a href='y'>z"},
        {"deep tables", deep_table},
        {"deep divs", deep_div},
        {"huge colspan", "<table><tr><td colspan=\"100000\" width=\"99999\">x</td><td width=\"-5\">y</td></tr></table>"},
        {"wide row", wide_row},
        {"references", "<span>&#99999999999999999999;&#xD800;&#0;AT&T</span>"},
        {"attributes", many_attributes},
        {"10 MB with blanks", "<p>" + big_blanks + "</p>"},
        {"10 MB without blanks", "<p>" + std::string(10000000, 'x') + "</p>"},
    };
    struct rusage before = {};
    getrusage(RUSAGE_SELF, &before);
    const long start_kb = before.ru_maxrss;
    for (const CASE& c : cases)
    {
        BROWSER browser;
        // Processor time, not wall time: a loaded machine must not fail the bound. What it
        // guards against is work that grows faster than the file, which takes minutes.
        const std::clock_t start = std::clock();
        ASSERT_TRUE(browser.parse_text(page(c.body).c_str())) << c.name;
        browser.layout_page(nullptr, 600);
        EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 10.0) << c.name;
        HTML_ELEMENT_NODE* root = browser.get_parser()->get_root();
        ASSERT_NE(root, nullptr) << c.name;
        EXPECT_LE(depth_of(root), HTML_MAX_OPEN_ELEMENTS + 2) << c.name;
        // Peak memory of the whole process (the sanitizer's own share included) grows by
        // less than 300 MB for any of these files.
        struct rusage usage = {};
        getrusage(RUSAGE_SELF, &usage);
        EXPECT_LT(usage.ru_maxrss - start_kb, 300L * 1024) << c.name;
        HTML_ELEMENT_NODE* row = first_of(root, HTML_TR);
        if (row)
        {
            EXPECT_LE(row->get_child_count(), HTML_MAX_ROW_CELLS) << c.name;
        }
    }
}

TEST(HtmlParser, AttributeFormsAndTagNames)
{
    RECORDING_HOOKS hooks;
    BROWSER browser;
    ASSERT_TRUE(browser.parse_text(page("<TABLE><TR><TD><a href='single.html'>s</a><a href =\"lost.html\">l</a>"
                                        "<a href=\"x>y.html\">z</a></TD></TR></TABLE>")
                                       .c_str()));
    HTML_ELEMENT_NODE* cell = first_of(browser.get_parser()->get_body(), HTML_TD);
    ASSERT_NE(cell, nullptr);
    ASSERT_GE(cell->get_child_count(), 3);
    EXPECT_STREQ(cell->get_child(0)->link.c_str(), "single.html");
    EXPECT_STREQ(cell->get_child(1)->link.c_str(), "");  // a blank before '=' loses the attribute
    EXPECT_STREQ(cell->get_child(2)->link.c_str(), "x");  // a '>' in a quoted value ends the tag
    EXPECT_TRUE(hooks.messages.empty());
}

TEST(HtmlParser, ParentRulesAndParseErrorBoxes)
{
    struct CASE
    {
        const char* body;
        const char* first_box;  // "" when none
    } cases[] = {
        {"<br/>", "Parse Error|HTML_PARSER::start_tag - unknown tag_type found: br/"},
        {"</td>", "Parse Error|HTML_PARSER::end_tag - no open tag found for the tag which is to be closed (td)"},
        {"<tr><td>x</td></tr>", "Parse Error|HTML_PARSER::start_tag - no valid parent node found for tr!"},
        // The inner list closed the outer item, so its end tag finds nothing open.
        {"<ul><li>one<ul><li>two</li></ul></li></ul>",
         "Parse Error|HTML_PARSER::end_tag - no open tag found for the tag which is to be closed (li)"},
        {"<ul><li>one</li><li>two</li></ul>", ""},
    };
    for (const CASE& c : cases)
    {
        RECORDING_HOOKS hooks;
        hooks.answers = {1};
        BROWSER browser;
        ASSERT_TRUE(browser.parse_text(page(c.body).c_str()));
        if (c.first_box[0])
        {
            ASSERT_FALSE(hooks.messages.empty()) << c.body;
            EXPECT_EQ(hooks.messages[0], c.first_box) << c.body;
            EXPECT_EQ(hooks.messages.size(), 1u) << c.body;  // Cancel silenced the rest
        }
        else
            EXPECT_TRUE(hooks.messages.empty()) << c.body << " " << (hooks.messages.empty() ? "" : hooks.messages[0]);
    }
    // A ul inside an li closes that li and goes to the nearest td, div or body.
    RECORDING_HOOKS hooks;
    BROWSER browser;
    ASSERT_TRUE(browser.parse_text(page("<ul><li>one<ul><li>two</li></ul></li></ul>").c_str()));
    HTML_ELEMENT_NODE* body = browser.get_parser()->get_body();
    int lists = 0;
    for (int32_t i = 0; i < body->get_child_count(); ++i)
        lists += body->get_child(i)->element_type == HTML_UL ? 1 : 0;
    EXPECT_EQ(lists, 2);
    EXPECT_EQ(browser.get_parser()->get_record().reparented, 1);
}

TEST(HtmlParser, EndTdLeavesAnOpenSpanAndAPageWithoutHeadDropsItsTitle)
{
    RECORDING_HOOKS hooks;
    BROWSER browser;
    ASSERT_TRUE(browser.parse_text("<html><body><title>t</title><table><tr><td><span>a</td><td>b</td></tr></table>"
                                   "</body></html>"));
    EXPECT_STREQ(browser.get_title().c_str(), "");
    HTML_ELEMENT_NODE* row = first_of(browser.get_parser()->get_body(), HTML_TR);
    ASSERT_NE(row, nullptr);
    // The span stays open: the second td has no tr open above the span... it still
    // finds the row, since the parent search walks the whole stack.
    EXPECT_EQ(row->get_child_count(), 2);
}

TEST(HtmlParser, ExplicitSpanEndClosesTheLooseTextFirst)
{
    RECORDING_HOOKS hooks;
    BROWSER browser;
    ASSERT_TRUE(browser.parse_text(page("<table><tr><td>a<span>b</span>c</td><td>d</td></tr></table>").c_str()));
    EXPECT_TRUE(hooks.messages.empty()) << (hooks.messages.empty() ? "" : hooks.messages[0]);
    HTML_ELEMENT_NODE* row = first_of(browser.get_parser()->get_body(), HTML_TR);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->get_child_count(), 2);
    HTML_ELEMENT_NODE* cell = row->get_child(0);
    ASSERT_EQ(cell->get_child_count(), 3);
    EXPECT_STREQ(cell->get_child(0)->text.c_str(), "a");
    EXPECT_STREQ(cell->get_child(1)->text.c_str(), "b");
    EXPECT_STREQ(cell->get_child(2)->text.c_str(), "c");
}
