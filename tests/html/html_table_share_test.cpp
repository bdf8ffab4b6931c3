// Tables laid out with the headless screen's real glyph widths: a side-by-side columns
// table (a box score's two teams) keeps both columns inside the view, stacking them
// where the view is too narrow for two; a cell given a share of its table keeps its
// content within it; a picture wider than the width given to its cell widens the cell
// instead of lying over the next one.
#include "gui/headless_gui.h"

#include "html/browser.h"
#include "gui/core/wm_script.h"
#include "html/html_element_node.h"
#include "html/html_link.h"
#include "html/html_parser.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"

#include "common/recording_hooks.h"
#include "common/test_files.h"
#include "common/test_support.h"

#include <fstream>
#include <functional>
#include <string>

namespace
{
// The nodes of the type under the node, in document order.
void find_all(HTML_ELEMENT_NODE* node, uint32_t type, std::vector<HTML_ELEMENT_NODE*>* out)
{
    if (node->element_type == type)
        out->push_back(node);
    for (int32_t i = 0; i < node->get_child_count(); ++i)
        find_all(node->get_child(i), type, out);
}

// A node's left edge and top in page pixels.
int left_of(const HTML_ELEMENT_NODE* n)
{
    int x = 0;
    for (; n != nullptr; n = n->parent)
        x += n->x;
    return x;
}
int top_of(const HTML_ELEMENT_NODE* n)
{
    int y = 0;
    for (; n != nullptr; n = n->parent)
        y += n->y;
    return y;
}

class HtmlTableShare : public kwel_test::HEADLESS_GUI
{
  protected:
    // The page's cells after a layout at the view width.
    std::vector<HTML_ELEMENT_NODE*> cells_of(BROWSER& browser, const std::string& body, int view)
    {
        browser.set_view_width(view);
        const std::string page = "<html><head><title>t</title></head><body>" + body + "</body></html>";
        EXPECT_TRUE(browser.parse_text(page.c_str()));
        browser.layout_page(nullptr, 400);
        std::vector<HTML_ELEMENT_NODE*> cells;
        find_all(browser.get_parser()->get_body(), HTML_TD, &cells);
        return cells;
    }
    RECORDING_HOOKS hooks;
};

// Two teams of 360 pixels each: beside each other in a wide view, one under the other
// in a narrow one; either way the second ends inside the view.
TEST_F(HtmlTableShare, ColumnsStayInsideTheViewStackingWhenItIsNarrow)
{
    const std::string team = "<table width=\"360\" cellpadding=\"0\"><tr><td>Team</td></tr></table>";
    const std::string body =
        "<table class=\"columns\" width=\"100%\"><tr><td>" + team + "</td><td>" + team + "</td></tr></table>";
    struct CASE
    {
        int view;
        bool stacked;
    } cases[] = {{1200, false}, {800, true}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.view);
        BROWSER browser;
        std::vector<HTML_ELEMENT_NODE*> cells = cells_of(browser, body, c.view);
        ASSERT_GE(cells.size(), 2u);
        HTML_ELEMENT_NODE* first = cells[0];
        HTML_ELEMENT_NODE* second = nullptr;
        for (HTML_ELEMENT_NODE* cell : cells)
            if (cell->parent == first->parent && cell != first)
                second = cell;
        ASSERT_NE(second, nullptr);
        if (c.stacked)
        {
            EXPECT_EQ(left_of(second), left_of(first));
            EXPECT_GE(top_of(second), top_of(first) + 360 / 36) << "under the first";
        }
        else
        {
            EXPECT_GE(left_of(second), left_of(first) + 360);
            EXPECT_EQ(top_of(second), top_of(first));
        }
        EXPECT_LE(left_of(second) + 360, c.view);
    }
}

// The main part of a home page (70%) holds a table sized to its whole width: the side
// part (30%) still stands inside the view.
TEST_F(HtmlTableShare, ACellsShareBoundsContentSizedToTheWhole)
{
    const std::string body = "<table width=\"100%\" cellspacing=\"4\"><tr><td width=\"70%\"><table "
                             "width=\"100%\"><tr><td>Yesterday's Games</td></tr></table></td><td "
                             "width=\"30%\">Links</td></tr></table>";
    BROWSER browser;
    std::vector<HTML_ELEMENT_NODE*> cells = cells_of(browser, body, 900);
    HTML_ELEMENT_NODE* side = nullptr;
    for (HTML_ELEMENT_NODE* cell : cells)
        if (cell->percent_width == 30)
            side = cell;
    ASSERT_NE(side, nullptr);
    EXPECT_LE(left_of(side) + side->width, 900);
}

// A logo in a cell given one pixel: the title in the next cell starts after the logo.
TEST_F(HtmlTableShare, APictureWiderThanItsCellWidensIt)
{
    const std::string folder_path = kwel_test::make_temp_folder("html_share");
    IMAGE logo;
    logo.set_size(48, 48);
    logo.clear(make_colour(255, 200, 30, 30), true);
    FOLDER folder = kwel_test::folder_at(folder_path);
    DATA_FILE* file = folder.open_data_file("logo.png", 1, 0);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(logo.save_png(file));
    ASSERT_TRUE(close_data_file(file));
    kwel_test::write_file(folder_path + "/page.html",
                          "<html><head><title>t</title></head><body><table width=\"100%\"><tr><td "
                          "width=\"1\"><img src=\"logo.png\" alt=\"\" height=\"48\"></td><td>Major "
                          "League</td></tr></table></body></html>");
    BROWSER browser;
    browser.set_view_width(800);
    ASSERT_TRUE(browser.parse_file(folder, "page.html"));
    browser.layout_page(nullptr, 400);
    std::vector<HTML_ELEMENT_NODE*> cells;
    find_all(browser.get_parser()->get_body(), HTML_TD, &cells);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_GE(cells[0]->width, 48);
    EXPECT_GE(left_of(cells[1]), left_of(cells[0]) + 48);
}

// A game's notes in a right- or centre-aligned cell, at cell widths that break the lines
// at different places, a link among them: every piece stands inside the cell. A link
// broken at a line's end is measured by its pieces, not as one run from its first piece.
TEST_F(HtmlTableShare, EveryLineOfAnAlignedCellStaysInsideIt)
{
    const std::string notes = "W: <a href=\"a.html\">K. Sato</a> (3-4) L: <a href=\"b.html\">R. Lewis</a> (4-5)<br>"
                              "HR - MIN: <a href=\"c.html\">M. Tanaka</a> (12), <a href=\"d.html\">S. Young</a> (21), "
                              "<a href=\"e.html\">M. Johnson</a> (17), <a href=\"f.html\">C. Gonzalez</a> (18)";
    int32_t broken_links = 0;
    for (const char* align : {"right", "center"})
    {
        for (int32_t width = 200; width <= 420; width += 10)
        {
            SCOPED_TRACE(std::string(align) + " in " + std::to_string(width));
            const std::string body = "<table width=\"" + std::to_string(width) +
                                     "\" cellpadding=\"0\" cellspacing=\"0\"><tr><td align=\"" + align + "\">" +
                                     notes + "</td></tr></table>";
            BROWSER browser;
            std::vector<HTML_ELEMENT_NODE*> cells = cells_of(browser, body, 800);
            ASSERT_EQ(cells.size(), 1u);
            const HTML_ELEMENT_NODE* cell = cells[0];
            for (int32_t i = 0; i < cell->get_child_count(); ++i)
            {
                const HTML_ELEMENT_NODE* run = cell->get_child(i);
                for (int32_t k = 0; k < run->scripts.count; ++k)
                {
                    const auto* label = static_cast<const FIXED_SIZE_WM_SCRIPT*>(run->scripts.items[k]);
                    EXPECT_GE(label->node_x, 0) << run->text.c_str() << " out of the cell's left side";
                    EXPECT_LE(label->node_x + label->width, cell->width) << run->text.c_str();
                }
                for (int32_t k = 0; k < run->buttons.count; ++k)
                {
                    const auto* link = static_cast<const HTML_LINK*>(run->buttons.items[k]);
                    EXPECT_GE(link->node_x, 0) << run->text.c_str() << " out of the cell's left side";
                    EXPECT_LE(link->node_x + link->width, cell->width) << run->text.c_str();
                }
                broken_links += run->buttons.count > 1 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(broken_links, 0) << "no width broke a link over two lines";
}
} // namespace
