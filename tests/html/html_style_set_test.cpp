#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_parser.h"
#include "html/html_style_set.h"

#include <gtest/gtest.h>

TEST(HtmlStyleSet, DeclarationCases)
{
    HTML_STYLE_SET s(HTML_STYLE_ELEMENT_RULE);
    s.read_declarations("font-size: 11pt");
    EXPECT_EQ(s.font_y_size, 12);
    s.read_declarations("font-size: 20px");
    EXPECT_EQ(s.font_x_size, 22);
    s.read_declarations("font-size: 0");
    EXPECT_EQ(s.font_x_size, 22);
    s.read_declarations("font-size: 99999");
    EXPECT_EQ(s.font_x_size, 96);
    s.read_declarations("padding: 1 2 3");
    EXPECT_EQ(s.padding_top, 1);
    EXPECT_EQ(s.padding_right, 2);
    EXPECT_EQ(s.padding_bottom, 3);
    EXPECT_EQ(s.padding_left, 2);
    s.read_declarations("padding: 9 9 9 9 9");
    EXPECT_EQ(s.padding_top, 1);
    s.read_declarations("padding-left: 99999px; margin-top: -5");
    EXPECT_EQ(s.padding_left, 30000);
    EXPECT_EQ(s.margin_top, 0);
    s.read_declarations("color: red");
    EXPECT_EQ(s.text_colour, 0xFF000000u);
    s.read_declarations("color: #000080; background-image: url(back.jpg)");
    EXPECT_EQ(s.text_colour, 0xFF000080u);
    EXPECT_STREQ(s.background_picture.c_str(), "back.jpg");
    s.read_declarations("border-style: solid; border-width: 1px; border-color: #FF0000");
    EXPECT_TRUE(s.border_solid_left);
    EXPECT_EQ(s.border_width_top, 1);
    EXPECT_FALSE(s.border_unset);
}

TEST(HtmlStyleSet, SheetRulesAndLookUpOrder)
{
    BROWSER browser;
    HTML_PARSER parser(&browser);
    parser.read_style_sheet("a:hover { color: #FF0000 } a { color: #000080 } h1, h2 { color: #00FF00 }"
                            " td.hsn_points { font-weight: bold } .xhsn { color: #010101 }"
                            " body { background-color: #102030 }",
                            false);
    HTML_STYLE_SET* a = browser.find_style_rule("a", "", "");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text_colour, 0xFF000080u);
    HTML_STYLE_SET* hover = browser.find_style_rule("a", "", "hover");
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->text_colour, 0xFFFF0000u);
    EXPECT_EQ(browser.find_style_rule("h1", "", ""), nullptr);
    HTML_STYLE_SET* points = browser.find_style_rule("td", "hsn_points", "");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->sort_kind, 1);
    HTML_STYLE_SET* other = browser.find_style_rule("td", "xhsn", "");
    ASSERT_NE(other, nullptr); // the class-only rule
    EXPECT_EQ(other->sort_kind, 0);
    // The default body rule, first in the list, wins over the sheet's body rule.
    EXPECT_EQ(browser.find_style_rule("body", "", ""), browser.get_style(0));
}

TEST(HtmlStyleSet, SheetOfManyRulesStopsAtTheLimit)
{
    BROWSER browser;
    HTML_PARSER parser(&browser);
    std::string sheet;
    for (int i = 0; i < 100000; ++i)
        sheet += ".c" + std::to_string(i) + " { color: #123456 }\n";
    parser.read_style_sheet(sheet.c_str(), false);
    EXPECT_EQ(browser.find_style_rule("td", "c10001", ""), nullptr);
    EXPECT_NE(browser.find_style_rule("td", "c9999", ""), nullptr);
}

TEST(HtmlStyleSet, ShorthandsOfBackgroundAndBordersAreRead)
{
    HTML_STYLE_SET s(HTML_STYLE_ELEMENT_RULE);
    s.read_declarations("background: #15203E");
    EXPECT_EQ(s.background_colour, 0xFF15203Eu);
    EXPECT_FALSE(s.background_unset);
    s.read_declarations("background: url(tile.png) repeat-x #FFFFFF");
    EXPECT_STREQ(s.background_picture.c_str(), "tile.png");
    EXPECT_TRUE(s.repeat_x);
    EXPECT_FALSE(s.repeat_y);
    EXPECT_EQ(s.background_colour, 0xFFFFFFFFu);

    HTML_STYLE_SET top(HTML_STYLE_ELEMENT_RULE);
    top.read_declarations("border-top: 1px solid #15203E");
    EXPECT_TRUE(top.border_solid_top);
    EXPECT_EQ(top.border_width_top, 1);
    EXPECT_EQ(top.border_colour_top, 0xFF15203Eu);
    EXPECT_FALSE(top.border_solid_bottom) << "one side only";
    EXPECT_EQ(top.border_width_bottom, 0);
    EXPECT_FALSE(top.border_unset);

    HTML_STYLE_SET all(HTML_STYLE_ELEMENT_RULE);
    all.read_declarations("border: solid #FF0000");
    for (bool solid :
         {all.border_solid_top, all.border_solid_bottom, all.border_solid_left, all.border_solid_right})
        EXPECT_TRUE(solid);
    EXPECT_EQ(all.border_width_left, 1) << "a solid border without a width is 1 px";
    EXPECT_EQ(all.border_colour_right, 0xFFFF0000u);
}

namespace
{
HTML_ELEMENT_NODE* nth_of(HTML_ELEMENT_NODE* node, uint32_t type, int& n)
{
    if (node == nullptr)
        return nullptr;
    if (node->element_type == type && n-- == 0)
        return node;
    for (int32_t i = 0; i < node->get_child_count(); ++i)
        if (HTML_ELEMENT_NODE* hit = nth_of(node->get_child(i), type, n))
            return hit;
    return nullptr;
}

HTML_ELEMENT_NODE* cell(BROWSER& browser, int index)
{
    int n = index;
    return nth_of(browser.get_parser()->get_body(), HTML_TD, n);
}
} // namespace

TEST(HtmlStyleSet, DescendantRulesGoOverTheElementsOwnRuleWhereTheirAncestorMatches)
{
    BROWSER browser;
    ASSERT_TRUE(browser.parse_text(
        "<html><head><style>"
        "td { font-size: 12px; color: #1A1A1A }"
        " td.l { text-align: left }"
        " table.data td { text-align: right }"
        " table.data td.l { text-align: left }"
        " tr.hd td { background: #15203E; color: #FFFFFF; font-weight: bold }"
        " tr.totals td { border-top: 1px solid #15203E }"
        "</style></head><body>"
        "<table class=\"data scoreboard\"><tr class=\"hd\"><td class=\"l\">Team</td><td>R</td></tr>"
        "<tr><td class=\"l\">Away</td><td>4</td></tr>"
        "<tr class=\"totals\"><td>T</td><td class=\"hd\">9</td></tr></table>"
        "<table><tr><td>plain</td></tr></table></body></html>"));
    struct
    {
        int index;
        uint32_t text;       // 0: not looked at (the element's own rule decides it alone)
        uint32_t background; // 0: none
        int align;           // 1 left, 2 right
        bool bold;
        int top_border;
    } cases[] = {
        {0, 0xFFFFFFFF, 0xFF15203E, 1, true, 0}, // head cell of class l: left by the more specific rule
        {1, 0xFFFFFFFF, 0xFF15203E, 2, true, 0}, // head cell: right inside table.data (one of two classes)
        {2, 0, 0, 1, false, 0},                  // a plain row keeps the td rules
        {3, 0xFF1A1A1A, 0, 2, false, 0},
        {4, 0xFF1A1A1A, 0, 2, false, 1}, // the totals row's cells draw a 1 px top border
        {5, 0xFF1A1A1A, 0, 2, false, 1}, // class hd on a cell is not a row of class hd
        {6, 0xFF1A1A1A, 0, 0, false, 0}, // outside a data table: no alignment rule applies
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        HTML_ELEMENT_NODE* td = cell(browser, c.index);
        ASSERT_NE(td, nullptr);
        ASSERT_NE(td->style, nullptr);
        if (c.text != 0)
        {
            EXPECT_EQ(td->style->text_colour, c.text);
        }
        if (c.background != 0)
        {
            EXPECT_EQ(td->style->background_colour, c.background);
        }
        else
        {
            EXPECT_EQ(td->style->background_colour & 0xFF000000u, 0u) << "no fill";
        }
        EXPECT_EQ(td->style->text_alignment, c.align);
        EXPECT_EQ(td->style->bold, c.bold);
        EXPECT_EQ(td->style->border_width_top, c.top_border);
        EXPECT_EQ(td->style->border_solid_top, c.top_border > 0);
    }
    // A descendant rule is never looked up as an element's own rule.
    HTML_STYLE_SET* own = browser.find_style_rule("td", "", "");
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->has_context);
    EXPECT_EQ(own->text_colour, 0xFF1A1A1Au);
}

TEST(HtmlStyleSet, CommentsInASheetHideNoRule)
{
    BROWSER browser;
    HTML_PARSER parser(&browser);
    parser.read_style_sheet(
        "/* the site's sheet */ td.hsn { cursor: pointer; }\n/* two\nlines */td.hsc { text-align: left }"
        " /* unclosed",
        false);
    HTML_STYLE_SET* number = browser.find_style_rule("td", "hsn", "");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->sort_kind, 1);
    HTML_STYLE_SET* name = browser.find_style_rule("td", "hsc", "");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->sort_kind, 2);
    EXPECT_FALSE(name->has_context);
}

TEST(HtmlStyleSet, ARowsClassMarksTheEndOfASortableBlockWithoutARuleOfItsOwn)
{
    BROWSER browser;
    ASSERT_TRUE(
        browser.parse_text("<html><head><style>tr.hsx td { font-weight: bold }</style></head><body><table>"
                           "<tr><td class=\"hsn\">HR</td></tr><tr class=\"g\"><td>4</td></tr>"
                           "<tr class=\"hsx\"><td>9</td></tr><tr class=\"hsi\"><td>1</td></tr></table>"
                           "</body></html>"));
    const int expected[] = {0, 0, -1, -2};
    for (int i = 0; i < 4; ++i)
    {
        int n = i;
        HTML_ELEMENT_NODE* row = nth_of(browser.get_parser()->get_body(), HTML_TR, n);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->style->sort_kind, expected[i]) << i;
    }
    HTML_ELEMENT_NODE* total = cell(browser, 2);
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->style->bold) << "the row's cells take the descendant rule";
}

// Elements under the same ancestors share the answers of the descendant rules' ancestor
// halves; nested tables, a table after them under other ancestors, and rules naming an
// element in capitals or one the engine does not know must each come out as if every
// element's ancestors were looked at anew.
TEST(HtmlStyleSet, DescendantRulesSeeEachElementsOwnAncestorsThroughNestedAndLaterTables)
{
    BROWSER browser;
    ASSERT_TRUE(browser.parse_text(
        "<html><head><style>"
        "TABLE.outer td { color: #111111 }"
        " table.inner td { font-weight: bold }"
        " .box td { background: #222222 }"
        " th td { text-align: right }"
        " ol td { text-align: center }"
        "</style></head><body>"
        "<div class=\"box\"><table class=\"outer\"><tr><td>a</td><td>"
        "<table class=\"inner\"><tr><td>b</td><td><span> </span>b2</td></tr></table></td></tr>"
        "<tr><td>a2</td></tr></table></div>"
        "<table class=\"inner\"><tr><td>c</td></tr></table>"
        "<table><tr><td>d</td></tr></table></body></html>"));
    struct
    {
        int index;
        bool outer_colour, bold, box_fill;
    } cases[] = {
        {0, true, false, true},   // a
        {1, true, false, true},   // the cell holding the inner table
        {2, true, true, true},    // b: inside all three
        {3, true, true, true},    // b2, after an empty span that went
        {4, true, false, true},   // a2: back in the outer table's second row
        {5, false, true, false},  // c: an inner table outside the box
        {6, false, false, false}, // d
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        HTML_ELEMENT_NODE* td = cell(browser, c.index);
        ASSERT_NE(td, nullptr);
        ASSERT_NE(td->style, nullptr);
        EXPECT_EQ(td->style->text_colour == 0xFF111111u, c.outer_colour);
        EXPECT_EQ(td->style->bold, c.bold);
        EXPECT_EQ(td->style->background_colour == 0xFF222222u, c.box_fill);
        EXPECT_EQ(td->style->text_alignment, 0) << "no th element, and ol is not the list type's name";
    }
}

// A descendant rule of three or more compounds matches only where each compound before
// the element's stands among its ancestors, outermost first, with others between them
// allowed: a data table's headings take the right alignment of its cells, not the
// calendar's centred headings; a compound met out of order or missing matches nothing,
// and a repeated compound needs an ancestor of its own.
TEST(HtmlStyleSet, ADescendantRuleMatchesWhereAllItsCompoundsStandAmongTheAncestorsInOrder)
{
    BROWSER browser;
    ASSERT_TRUE(browser.parse_text(
        "<html><head><style>"
        "table.data td { text-align: right }"
        " tr.hd td { font-weight: bold }"
        " table.calendar tr.hd td { text-align: center }"
        " .a .b td { color: #111111 }"
        " .a  .b\t.a td { background: #222222 }"
        "</style></head><body>"
        "<table class=\"data\"><tr class=\"hd\"><td>HR</td></tr><tr><td>4</td></tr></table>"
        "<table class=\"calendar\"><tr class=\"hd\"><td>Sun</td></tr><tr><td>1</td></tr></table>"
        "<div class=\"b\"><div class=\"a\"><table><tr><td>ba</td></tr></table></div></div>"
        "<div class=\"a\"><div class=\"x\"><div class=\"b\"><table><tr><td>gap</td></tr></table></div></div></div>"
        "<div class=\"b\"><div class=\"a\"><div class=\"b\"><table><tr><td>bab</td></tr></table></div></div></div>"
        "<div class=\"a\"><div class=\"b\"><div class=\"a\"><table><tr><td>aba</td></tr></table></div></div></div>"
        "</body></html>"));
    struct
    {
        int index;
        int align; // 0 none, 2 right, 3 center
        bool bold, colour, fill;
    } cases[] = {
        {0, 2, true, false, false},  // a data table's heading: right, as its values
        {1, 2, false, false, false}, // its value
        {2, 3, true, false, false},  // the calendar's heading: centred
        {3, 0, false, false, false}, // a calendar day: no data table, no heading row
        {4, 0, false, false, false}, // .b .a: the compounds out of order
        {5, 0, false, true, false},  // .a .x .b: another ancestor between them
        {6, 0, false, true, false},  // .b .a .b: the first .b is passed over
        {7, 0, false, true, true},   // .a .b .a: the repeated compound on an ancestor of its own
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.index);
        HTML_ELEMENT_NODE* td = cell(browser, c.index);
        ASSERT_NE(td, nullptr);
        ASSERT_NE(td->style, nullptr);
        EXPECT_EQ(td->style->text_alignment, c.align);
        EXPECT_EQ(td->style->bold, c.bold);
        EXPECT_EQ(td->style->text_colour == 0xFF111111u, c.colour);
        EXPECT_EQ(td->style->background_colour == 0xFF222222u, c.fill);
    }
}
