// Elements with the same style inputs share one style record; what the layout writes
// per element (alignments handed down, sort kinds, table defaults) stays the element's
// own; a new page's records are its own sheet's. Labels told
// their width by the text flow have the width they would measure themselves.
#include "gui/headless_gui.h"

#include "gui/core/wm_script.h"
#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_link.h"
#include "html/html_parser.h"
#include "html/html_style_set.h"
#include "platform/image.h"
#include "platform/window.h"

#include "common/recording_hooks.h"

#include <string>
#include <vector>

namespace
{
class HtmlSharedStyle : public kwel_test::HEADLESS_GUI
{
  protected:
    static void collect(HTML_ELEMENT_NODE* node, uint32_t type, std::vector<HTML_ELEMENT_NODE*>* out)
    {
        if (node->element_type == type)
            out->push_back(node);
        for (int32_t i = 0; i < node->get_child_count(); ++i)
            collect(node->get_child(i), type, out);
    }
    std::vector<HTML_ELEMENT_NODE*> of_type(BROWSER& browser, uint32_t type)
    {
        std::vector<HTML_ELEMENT_NODE*> out;
        collect(browser.get_parser()->get_root(), type, &out);
        return out;
    }
    static void collect_labels(HTML_ELEMENT_NODE* node, std::vector<FIXED_SIZE_WM_SCRIPT*>* out)
    {
        for (int32_t i = 0; i < node->scripts.count; ++i)
            out->push_back(static_cast<FIXED_SIZE_WM_SCRIPT*>(node->scripts.items[i]));
        for (int32_t i = 0; i < node->get_child_count(); ++i)
            collect_labels(node->get_child(i), out);
    }
};
} // namespace

TEST_F(HtmlSharedStyle, CellsWithTheSameInputsShareOneRecord)
{
    RECORDING_HOOKS hooks;
    BROWSER browser;
    browser.set_view_width(600);
    ASSERT_TRUE(browser.parse_text("<html><head><title>t</title><style>td.hot { color: #FF0000 }</style></head>"
                                   "<body><table><tr><td>1</td><td>2</td><td class=\"hot\">3</td></tr>"
                                   "<tr><td>4</td><td class=\"hot\">5</td></tr></table></body></html>"));
    std::vector<HTML_ELEMENT_NODE*> cells = of_type(browser, HTML_TD);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cells[0]->style, cells[1]->style);
    EXPECT_EQ(cells[0]->style, cells[3]->style) << "rows of the same style have cells of one style";
    EXPECT_EQ(cells[2]->style, cells[4]->style);
    EXPECT_NE(cells[0]->style, cells[2]->style);
    EXPECT_EQ(cells[2]->style->text_colour, 0xFFFF0000u);
    EXPECT_NE(cells[0]->style->text_colour, 0xFFFF0000u);
    std::vector<HTML_ELEMENT_NODE*> runs = of_type(browser, HTML_SPAN);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0]->style, runs[1]->style);
    EXPECT_EQ(runs[2]->style->text_colour, 0xFFFF0000u) << "a run takes its own cell's colour";
    EXPECT_NE(runs[0]->style->text_colour, 0xFFFF0000u);
}

TEST_F(HtmlSharedStyle, WhatTheLayoutWritesStaysTheElementsOwn)
{
    RECORDING_HOOKS hooks;
    BROWSER browser;
    browser.set_view_width(600);
    // Every right-set cell hands its alignment to its run and keeps none itself: the
    // cells share one record, so each must still hand "right" down, not what the one
    // before it left.
    ASSERT_TRUE(browser.parse_text("<html><head><title>t</title></head><body><table width=\"300\">"
                                   "<tr><td align=\"right\" width=\"300\">a</td></tr>"
                                   "<tr><td align=\"right\" width=\"300\">a</td></tr>"
                                   "<tr><td align=\"right\" width=\"300\">a</td></tr>"
                                   "<tr><td width=\"300\">a</td></tr></table></body></html>"));
    std::vector<HTML_ELEMENT_NODE*> cells = of_type(browser, HTML_TD);
    ASSERT_EQ(cells.size(), 4u);
    ASSERT_EQ(cells[0]->style, cells[2]->style);
    browser.layout_page(nullptr, 400);
    std::vector<HTML_ELEMENT_NODE*> runs = of_type(browser, HTML_SPAN);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_GT(runs[0]->x, runs[3]->x + 100);
    EXPECT_EQ(runs[1]->x, runs[0]->x);
    EXPECT_EQ(runs[2]->x, runs[0]->x);
    EXPECT_EQ(cells[0]->style->text_alignment, 2) << "the shared record keeps its alignment";
    EXPECT_EQ(cells[0]->get_text_alignment(), 0) << "the cell handed its alignment down";
    EXPECT_EQ(runs[1]->get_text_alignment(), 2);
    // A second layout of the same tree places everything where the first did.
    const int16_t first_x = runs[2]->x;
    browser.layout_page(nullptr, 400);
    EXPECT_EQ(runs[2]->x, first_x);
}

TEST_F(HtmlSharedStyle, AWriteGoesToACopyOfASharedRecord)
{
    RECORDING_HOOKS hooks;
    BROWSER browser;
    ASSERT_TRUE(browser.parse_text("<html><head><title>t</title></head><body><table><tr><td>1</td><td>2</td></tr>"
                                   "</table></body></html>"));
    std::vector<HTML_ELEMENT_NODE*> cells = of_type(browser, HTML_TD);
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_EQ(cells[0]->style, cells[1]->style);
    HTML_STYLE_SET* shared = cells[0]->style;
    HTML_STYLE_SET* own = cells[0]->get_own_style();
    own->text_colour = 0xFF00FF00u;
    EXPECT_NE(own, shared);
    EXPECT_EQ(cells[1]->style, shared);
    EXPECT_NE(cells[1]->style->text_colour, 0xFF00FF00u);
    EXPECT_EQ(cells[0]->get_own_style(), own) << "a copy once made is the element's";
}

TEST_F(HtmlSharedStyle, ANewPageIsStyledByItsOwnSheet)
{
    RECORDING_HOOKS hooks;
    BROWSER browser;
    ASSERT_TRUE(browser.parse_text("<html><head><title>t</title><style>td { color: #0000FF }</style></head><body>"
                                   "<table><tr><td>1</td></tr></table></body></html>"));
    std::vector<HTML_ELEMENT_NODE*> cells = of_type(browser, HTML_TD);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->style->text_colour, 0xFF0000FFu);
    // A new page with another sheet: the records of the last page are not answers.
    ASSERT_TRUE(browser.parse_text("<html><head><title>t</title><style>td { color: #00FF00 }</style></head><body>"
                                   "<table><tr><td>1</td></tr></table></body></html>"));
    cells = of_type(browser, HTML_TD);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->style->text_colour, 0xFF00FF00u);
}

TEST_F(HtmlSharedStyle, LabelsToldTheirWidthMeasureAsTheyWould)
{
    RECORDING_HOOKS hooks;
    BROWSER browser;
    browser.set_view_width(300);
    // Short runs, a wrapped paragraph, bold and sized text, and characters past Latin-1
    // (kept as escape runs, which the flow measures otherwise than the label).
    ASSERT_TRUE(browser.parse_text(
        "<html><head><title>t</title><style>td.b { font-weight: bold } td.s { font-size: 16px }</style></head>"
        "<body><table><tr><td>12</td><td class=\"b\">Walker</td><td class=\"s\">9.25</td></tr>"
        "<tr><td>&#937;mega &#8212; x</td><td>caf&eacute;</td><td>0</td></tr></table>"
        "<p>a longer paragraph of words that has to wrap over several lines of the narrow view</p>"
        "</body></html>"));
    browser.layout_page(nullptr, 400);
    std::vector<FIXED_SIZE_WM_SCRIPT*> labels;
    collect_labels(browser.get_parser()->get_body(), &labels);
    ASSERT_GE(labels.size(), 8u);
    IMAGE* screen = get_screen_image(0);
    ASSERT_NE(screen, nullptr);
    int32_t texts = 0;
    for (FIXED_SIZE_WM_SCRIPT* label : labels)
    {
        if (label->text.get_text_length() == 0)
            continue;
        ++texts;
        const char* caption = label->text.value.text;
        const int32_t measured = label->border_left_gap + label->border_right_gap +
                                 screen->get_text_width(static_cast<int8_t>(label->font_id), label->font_x_sz,
                                                        label->font_y_sz, caption);
        EXPECT_EQ(label->get_width(), measured) << caption;
    }
    EXPECT_GE(texts, 8);
}

// Links after the first of their font take the width the first one taught; each must be
// the width the button would have measured for its own caption (plain and bold links,
// sortable heads, a sized one, a wrapped one, and one past Latin-1 that measures itself).
TEST_F(HtmlSharedStyle, LinksToldTheirWidthMeasureAsTheyWould)
{
    RECORDING_HOOKS hooks;
    BROWSER browser;
    browser.set_view_width(300);
    ASSERT_TRUE(browser.parse_text(
        "<html><head><title>t</title><style>td.hsn { font-weight: bold } td.s { font-size: 16px }</style></head>"
        "<body><table><tr><td class=\"hsn\">Name</td><td class=\"hsn\">AVG</td></tr>"
        "<tr><td><a href=\"a.html\">W</a></td><td><a href=\"b.html\">Player 12</a></td></tr>"
        "<tr><td><b><a href=\"c.html\">Bold name</a></b></td><td class=\"s\"><a href=\"d.html\">9.25</a></td></tr>"
        "<tr><td><a href=\"e.html\">&#937;mega</a></td><td><a href=\"f.html\">iii</a></td></tr></table>"
        "<p><a href=\"g.html\">a long link of many words that has to wrap over the lines of the narrow view</a></p>"
        "</body></html>"));
    browser.layout_page(nullptr, 400);
    std::vector<HTML_LINK*> links;
    std::vector<HTML_ELEMENT_NODE*> walk = {browser.get_parser()->get_body()};
    while (!walk.empty())
    {
        HTML_ELEMENT_NODE* node = walk.back();
        walk.pop_back();
        for (int32_t i = 0; i < node->buttons.count; ++i)
            links.push_back(static_cast<HTML_LINK*>(node->buttons.items[i]));
        for (int32_t i = 0; i < node->get_child_count(); ++i)
            walk.push_back(node->get_child(i));
    }
    ASSERT_GE(links.size(), 10u);
    IMAGE* screen = get_screen_image(0);
    ASSERT_NE(screen, nullptr);
    for (HTML_LINK* link : links)
    {
        const char* caption = link->get_text();
        const int32_t measured = link->border_left_gap + link->border_right_gap +
                                 screen->get_text_width(link->font_id, link->font_x_sz, link->font_y_sz, caption);
        EXPECT_EQ(link->get_width(), measured) << caption;
    }
}
