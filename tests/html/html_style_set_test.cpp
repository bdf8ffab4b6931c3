#include "html/browser.h"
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
    ASSERT_NE(other, nullptr);  // the class-only rule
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
