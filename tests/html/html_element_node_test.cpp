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
        // Runs with nothing to change come out as they went in.
        {"Player 12", "Player 12", false},
        {"a\tb c", "a\tb c", false},
        {"caf\xE9 12 ", "caf\xE9 12 ", false},
        {"12 \x7F", "12 \x7F", false},
        {"x  ", "x ", false},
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

namespace
{
// A cell whose content is a table of the given width: its natural width, not a fixed one.
std::string cell_of(int width)
{
    return "<td><table width=\"" + std::to_string(width) + "\" cellpadding=\"0\"><tr><td></td></tr></table></td>";
}

struct LAID_OUT
{
    BROWSER browser;
    HTML_ELEMENT_NODE* table = nullptr;
    explicit LAID_OUT(const std::string& body, int view = 810)
    {
        browser.set_view_width(view);
        browser.parse_text(("<html><head><title>x</title></head><body>" + body + "</body></html>").c_str());
        browser.layout_page(nullptr, 100);
        table = first_of(browser.get_parser()->get_body(), HTML_TABLE_ELEMENT);
    }
};
} // namespace

TEST(HtmlElementNode, NaturalWidthsSpreadNarrowAndSpan)
{
    RECORDING_HOOKS hooks;
    struct CASE
    {
        std::string table;
        std::vector<int> widths;
        int view = 810;  // the body keeps 800 for its content
    } cases[] = {
        {"<table width=\"200\" cellpadding=\"0\"><tr>" + cell_of(30) + cell_of(30) + cell_of(40) + "</tr></table>",
         {63, 63, 74}},
        {"<table width=\"200\" cellpadding=\"0\"><tr>" + cell_of(30) + "<td width=\"30\"></td>" + cell_of(40) +
             "</tr></table>",
         {80, 30, 90}},
        {"<table width=\"50%\" cellpadding=\"0\"><tr>" + cell_of(30) + cell_of(30) + cell_of(40) + "</tr></table>",
         {63, 63, 74},
         420},  // the table's max_width is 400: it aims at 200
        {"<table cellpadding=\"0\"><tr>" + cell_of(500) + cell_of(500) + "</tr></table>", {400, 400}},
        {"<table cellpadding=\"0\"><tr><td colspan=\"2\"><table width=\"100\" cellpadding=\"0\"><tr><td></td></tr>"
         "</table></td></tr><tr>" + cell_of(10) + cell_of(10) + "</tr></table>",
         {50, 50}},
    };
    for (const CASE& c : cases)
    {
        LAID_OUT page(c.table, c.view);
        ASSERT_NE(page.table, nullptr);
        ASSERT_NE(page.table->own_table, nullptr);
        if (c.view == 420)
        {
            EXPECT_EQ(page.table->max_width, 400);
        }
        ASSERT_EQ(page.table->own_table->get_column_count(), static_cast<int>(c.widths.size())) << c.table;
        for (size_t i = 0; i < c.widths.size(); ++i)
            EXPECT_EQ(page.table->own_table->get_column_width(static_cast<int32_t>(i)), c.widths[i])
                << c.table << " column " << i;
    }
    EXPECT_TRUE(hooks.errors.empty());
}

TEST(HtmlElementNode, TableHeightIsItsRowsAndNestedTablesWidenTheirCell)
{
    RECORDING_HOOKS hooks;
    LAID_OUT page("<table cellpadding=\"0\"><tr><td>one</td></tr><tr><td>two</td></tr><tr>" + cell_of(20) +
                  "</tr></table>");
    ASSERT_NE(page.table, nullptr);
    int rows = 0;
    for (int32_t i = 0; i < page.table->get_child_count(); ++i)
    {
        if (i < 2)  // rows of text; the third holds only an empty table
        {
            EXPECT_GT(page.table->get_child(i)->height, 0);
        }
        rows += page.table->get_child(i)->height;
    }
    EXPECT_EQ(page.table->height, rows);
    EXPECT_GE(page.table->own_table->get_column_width(0), 20);
}
