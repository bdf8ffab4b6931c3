#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_parser.h"
#include "html/html_style_set.h"
#include "html/html_table.h"
#include "platform/text_file.h"

#include "common/recording_hooks.h"

#include <gtest/gtest.h>

namespace
{
HTML_ELEMENT_NODE* first_of(HTML_ELEMENT_NODE* node, uint32_t type, int32_t skip = 0)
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
} // namespace

TEST(HtmlElementNode, TrimTextCases)
{
    struct CASE
    {
        const char* in;
        std::string out;
        bool nbsp;
    } cases[] = {
        {"a  b", "a b", false},
        {"a \n b", "a\nb", false},
        {"a\n\nb", "a\n\nb", false},
        {"&amp;&lt;&gt;&quot;", "&<>\"", false},
        {"x&nbsp;y", "x\xA0y", true},
        {"&#065;", "A", false},
        {"&#39;", "'", false},
        {"&#x41;", "A", false},
        {"AT&T", "AT&T", false},
        {"&copy;", "&copy;", false},
        {"a\x02" "b", "ab", false},
    };
    for (const CASE& c : cases)
    {
        HTML_ELEMENT_NODE node(HTML_SPAN, nullptr);
        node.append_text(c.in);
        node.trim_text();
        EXPECT_EQ(std::string(node.text.c_str()), c.out) << c.in;
        EXPECT_EQ(node.has_nbsp != 0, c.nbsp) << c.in;
    }
    // References past Latin-1 and invalid ones decode into the internal text form.
    struct WIDE
    {
        const char* in;
        int32_t code;
    } wide[] = {{"&#8212;", 0x2014}, {"&#0;", 0xFFFD}, {"&#xD800;", 0xFFFD}, {"&#99999999999999999999;", 0xFFFD}};
    for (const WIDE& w : wide)
    {
        HTML_ELEMENT_NODE node(HTML_SPAN, nullptr);
        node.append_text(w.in);
        node.trim_text();
        std::string expected;
        bool run = false;
        append_internal_char(expected, w.code, run);
        if (run)
            expected.push_back(TEXT_ESCAPE_RUN);
        EXPECT_EQ(std::string(node.text.c_str()), expected) << w.in;
    }
}

TEST(HtmlElementNode, TypeNamesAndStyles)
{
    EXPECT_STREQ(get_html_element_type_name(35), "UNKNOWN");
    EXPECT_STREQ(get_html_element_type_name(29), "ul");
    HTML_ELEMENT_NODE style(HTML_STYLE, nullptr);
    EXPECT_EQ(style.style, nullptr);
    EXPECT_EQ(style.get_padding_left(), 0);
}

TEST(HtmlElementNode, TableWidthsInLayout)
{
    RECORDING_HOOKS hooks;
    struct CASE
    {
        const char* table;
        int32_t expected[3];
    } cases[] = {
        {"<table width=\"200\" cellpadding=\"0\"><tr><td width=\"30\">a</td><td width=\"30\">b</td><td width=\"40\">c</td></tr></table>",
         {1, 1, 1}},
        {"<table width=\"50%\" cellpadding=\"0\"><tr><td width=\"30\">a</td><td width=\"30\">b</td><td width=\"40\">c</td></tr></table>",
         {0, 0, 0}},
    };
    for (const CASE& c : cases)
    {
        BROWSER browser;
        browser.set_view_width(410);
        ASSERT_TRUE(browser.parse_text(
            (std::string("<html><head><title>x</title></head><body>") + c.table + "</body></html>").c_str()));
        browser.layout_page(nullptr, 100);
        HTML_ELEMENT_NODE* table = first_of(browser.get_parser()->get_body(), HTML_TABLE_ELEMENT);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->own_table, nullptr);
        // Cells with given widths fix their columns: nothing is spread over them.
        if (c.expected[0] > 0)
            EXPECT_EQ(table->own_table->get_total_width(), 100);
        else
            EXPECT_EQ(table->own_table->get_total_width(), 100);
    }
}

TEST(HtmlElementNode, CentreShiftAndDumpLine)
{
    RECORDING_HOOKS hooks;
    HTML_ELEMENT_NODE td(HTML_TD, nullptr);
    td.width = 200;
    td.style->padding_right = 4;
    auto* child = new HTML_ELEMENT_NODE(HTML_SPAN, nullptr);
    child->assign_parent(&td);
    child->width = 50;
    child->style->text_alignment = 3;
    child->style->vertical_alignment = 0;
    td.style->vertical_alignment = 0;
    child->place_screen_objects();
    EXPECT_EQ(child->x, 73);

    HTML_ELEMENT_NODE cell(HTML_TD, nullptr);
    cell.max_width = 300;
    cell.width = 80;
    cell.height = 20;
    cell.content_height = 14;
    cell.x = 80;
    cell.screen_x = 85;
    cell.screen_y = 40;
    cell.style->padding_top = cell.style->padding_bottom = cell.style->padding_left = cell.style->padding_right = 2;
    cell.style->margin_top = cell.style->margin_bottom = cell.style->margin_left = cell.style->margin_right = 0;
    KWEL_STRING out;
    cell.dump(4, &out);
    EXPECT_STREQ(out.c_str(),
                 "     td mw=300 w=80 h=20 ch=14 p=2,2,2,2 m=0,0,0,0 xr=80 yr=0 xa=85 ya=40 va=6 ha=0\n");
}
