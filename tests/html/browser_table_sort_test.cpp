// A click on a sortable head re-stacks the block of rows below the head: rows move on
// screen with their labels, the rest of the table keeps its place.
#include "gui/headless_gui.h"

#include "gui/core/wm_script.h"
#include "html/browser.h"
#include "html/html_element_node.h"
#include "html/html_link.h"
#include "html/html_parser.h"

#include "common/recording_hooks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// The classes steer the sort. In the tests below the Name column is ordered as text and the HR
// column by number, a row of class hsx_total ends the block, and a row of class hsi_keep stays in
// its place.
const char* const SHEET = "td.hsc_name { font-weight: bold } td.hsn_hr { font-weight: bold } "
                          "tr.hsx_total { color: #000000 } tr.hsi_keep { color: #000000 }";

class BrowserTableSort : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        kwel_test::HEADLESS_GUI::SetUp();
        // Direction and last clicked link are shared by all browsers. Left over from another test,
        // they could make a first click sort in reverse.
        html_sort_descending = false;
        forget_html_sort_link();
    }
    // A page of one table: the head row, then the given rows (each "<tr>...</tr>").
    void load(const std::string& rows)
    {
        std::string page = std::string("<html><head><title>t</title><style>") + SHEET +
                           "</style></head><body><table cellpadding=\"0\">"
                           "<tr><td class=\"hsc_name\">Name</td><td class=\"hsn_hr\">HR</td></tr>" +
                           rows + "</table></body></html>";
        ASSERT_TRUE(browser.parse_text(page.c_str()));
        // The layout has to come before any sort or check, since it gives the rows and labels the
        // screen positions that on_screen reads.
        browser.layout_page(&content, 400);
        table = browser.get_parser()->get_body()->get_child(0);
        ASSERT_EQ(table->element_type, HTML_TABLE_ELEMENT);
    }
    // Finds the head by its sort kind rather than by position. The result isn't checked for null,
    // so load must have built a table with a head row first.
    HTML_LINK* head_link(int column)
    {
        HTML_ELEMENT_NODE* head = nullptr;
        for (int i = 0; i < table->get_child_count(); ++i)
            if (table->get_child(i)->row_sort_kind == 1)
                head = table->get_child(i);
        // The link sits two levels down: the cell, its first child, then that child's first
        // button.
        HTML_ELEMENT_NODE* span = head->get_child(column)->get_child(0);
        return static_cast<HTML_LINK*>(span->buttons.items[0]);
    }
    // The first cell's text of every row, top to bottom on screen.
    std::vector<std::string> on_screen()
    {
        std::vector<HTML_ELEMENT_NODE*> rows;
        for (int i = 0; i < table->get_child_count(); ++i)
            rows.push_back(table->get_child(i));
        // Rows are ordered by screen position because the order of the table's children need not
        // be the order on screen after a sort.
        std::stable_sort(rows.begin(), rows.end(),
                         [](HTML_ELEMENT_NODE* a, HTML_ELEMENT_NODE* b)
                         { return a->screen_y < b->screen_y; });
        std::vector<std::string> out;
        for (HTML_ELEMENT_NODE* row : rows)
        {
            HTML_ELEMENT_NODE* first = row->find_cell_content(0);
            out.push_back(first ? first->text.c_str() : "");
            // The label of the first cell moved with its row.
            if (first && first->scripts.count > 0)
            {
                auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(first->scripts.items[0]);
                // The label's own position and its stored screen position must agree, and the next
                // two checks keep it inside its row's height. A sort that moved rows but not their
                // labels would fail here.
                EXPECT_EQ(label->get_y(), label->screen_y) << out.back();
                EXPECT_GE(label->screen_y, row->screen_y) << out.back();
                EXPECT_LT(label->screen_y, row->screen_y + row->height) << out.back();
            }
        }
        return out;
    }
    static std::string row(const char* name, const char* hr, const char* cls = "")
    {
        return std::string("<tr") + (cls[0] ? std::string(" class=\"") + cls + "\"" : "") + "><td>" + name +
               "</td><td>" + hr + "</td></tr>";
    }

    RECORDING_HOOKS hooks;
    BROWSER browser;
    WM_SCREEN_OBJECT content{true};
    // Points into the tree that the browser's parser holds; load sets it anew for each page.
    HTML_ELEMENT_NODE* table = nullptr;
};
} // namespace

TEST_F(BrowserTableSort, HeadClickSortsTheBlockAndASecondClickReverses)
{
    // Six rows, of which only the first four can move: Total ends the block, so Zed below it stays
    // last in every result.
    load(row("Smithson", "3") + row("M\xFCller", "12") + row("Smith", "7") + row("Adams", "") +
         row("Total", "22", "hsx_total") + row("Zed", "1"));
    std::vector<std::string> before = on_screen();
    ASSERT_EQ(before.front(), "Name");

    browser.sort_table(head_link(0));
    EXPECT_EQ(on_screen(),
              (std::vector<std::string>{"Name", "Adams", "M\xFCller", "Smith", "Smithson", "Total", "Zed"}));
    // The same link again, so the direction turns round and the four names come out in exactly the
    // opposite order.
    browser.sort_table(head_link(0));
    EXPECT_EQ(on_screen(),
              (std::vector<std::string>{"Name", "Smithson", "Smith", "M\xFCller", "Adams", "Total", "Zed"}));
    // Another head keeps the reversed direction; the empty cell goes last.
    browser.sort_table(head_link(1));
    // By number, descending: 12, 7, 3. Compared as text, 7 would come first. Adams has an empty
    // cell and goes last although the direction is reversed.
    EXPECT_EQ(on_screen(),
              (std::vector<std::string>{"Name", "M\xFCller", "Smith", "Smithson", "Adams", "Total", "Zed"}));
    EXPECT_TRUE(html_sort_descending);
}

TEST_F(BrowserTableSort, OtherCellCountEndsTheBlockAndKeptRowsHoldTheirPlace)
{
    // The row Short has three cells where the head has two, and that difference ends the block.
    load(row("Carl", "1") + row("Keep", "99", "hsi_keep") + row("Bert", "5") + row("Abel", "3") +
         "<tr><td>Short</td><td>1</td><td>1</td></tr>" + row("Aaron", "0"));
    browser.sort_table(head_link(1));
    // Ascending by HR: Carl 1, Abel 3, Bert 5; the kept row stays second of the block;
    // the one-cell row ends the block, so Aaron below it stays put.
    std::vector<std::string> got = on_screen();
    // Keep holds the second place in spite of its 99, and the values 1, 3, 5 fill the first, third
    // and fourth places around it.
    EXPECT_EQ(got, (std::vector<std::string>{"Name", "Carl", "Keep", "Abel", "Bert", "Short", "Aaron"}));
    browser.sort_table(head_link(1));
    // Reversed, the same three places take 5, 3, 1, while Keep, Short and Aaron don't move.
    EXPECT_EQ(on_screen(),
              (std::vector<std::string>{"Name", "Bert", "Keep", "Abel", "Carl", "Short", "Aaron"}));
}

TEST_F(BrowserTableSort, RowsStayContiguousAndALinkOutsideATableDoesNothing)
{
    load(row("b", "2") + row("a", "1") + row("c", "3"));
    // Where the first row below the head starts before the sort; the sorted block has to start
    // there too.
    int32_t top = table->get_child(1)->screen_y;
    browser.sort_table(head_link(0));
    int32_t y = top;
    for (const char* name : {"a", "b", "c"})
    {
        // Looks each row up by its text, starting at 1 to pass over the head, since the child
        // index doesn't tell where a row now stands.
        for (int i = 1; i < table->get_child_count(); ++i)
        {
            HTML_ELEMENT_NODE* r = table->get_child(i);
            if (std::string(r->find_cell_content(0)->text.c_str()) == name)
            {
                // Each row must start exactly where the one before it ended, so a gap or an
                // overlap fails.
                EXPECT_EQ(r->screen_y, y) << name;
                y += r->height;
            }
        }
    }
    // Has a sort kind like a real head link but belongs to no table. There is nothing to compare
    // afterwards: the test is that this call and the one with null return.
    HTML_LINK stray(get_html_working_style_set(), "x");
    stray.sort_kind = 2;
    browser.sort_table(&stray);
    browser.sort_table(nullptr);
}
