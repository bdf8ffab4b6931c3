// The table widget with a fake owner that fills what it is asked for: pages, cells,
// the nested refresh of a shrinking list, collected refreshes and heading clicks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gui/app/page_selector.h"
#include "gui/app/table.h"
#include "gui/core/wm_script.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_grid_row.h"
#include "platform/keyboard_handler.h"

namespace table_test
{
// Stands in for the program behind the table. The fill callback gets it through its void pointer,
// reads the list length from records and appends each requested range to asked, so a test can
// check which rows were wanted, in what order and how often.
struct OWNER
{
    int32_t records = 0;
    std::vector<std::pair<int32_t, int32_t>> asked;
};

void fill(TABLE* table, int32_t event, int32_t first, int32_t last, void* data, DATA_DEVICE*,
          WM_SCREEN_OBJECT*)
{
    auto* owner = static_cast<OWNER*>(data);
    // Other events leave no trace in asked, so its size counts fill requests alone.
    if (event != TABLE_EVENT_FILL_ROWS)
        return;
    owner->asked.emplace_back(first, last);
    // The row count goes in before any cell. If the list has shrunk to 60 and the request is for
    // 100 to 149, the loop below starts past the end and places nothing, so cells that another
    // fill put on the new last page are left alone.
    table->set_row_count(owner->records, first, last);
    static const WM_STYLE_SET& style = get_gui_skin().get_style_set("BLANK");
    // An unpaged table asks for 0 to INT32_MAX, so the record count has to end the loop; it also
    // stops r long before it could overflow.
    for (int32_t r = first; r <= last && r < owner->records; ++r)
        for (int16_t c = 0; c < table->get_columns(); ++c)
        {
            auto* cell = new WM_SCRIPT(0, 0, -1, -1, style, std::to_string(r).c_str());
            // An accepted cell belongs to the table. A refused one, for instance while a refresh
            // is pending, still belongs to this function and would leak without the delete.
            if (!table->set_cell_object(c, r, cell))
                delete cell;
        }
}

std::vector<TABLE_VIEW_COLUMN> four_columns()
{
    std::vector<TABLE_VIEW_COLUMN> columns;
    // Ids run from 10 to 13 while positions run from 0 to 3, so the sort test can tell one from
    // the other. Only the last column is unsortable.
    for (int16_t i = 0; i < 4; ++i)
        columns.emplace_back(("Col " + std::to_string(i)).c_str(), "C", "", static_cast<int16_t>(10 + i), 1,
                             20, i == 3 ? TABLE_COLUMN_NOT_SORTABLE : 0, 1, i, -1, 0);
    return columns;
}

class TableTest : public kwel_test::HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        with_manager = false;
        HEADLESS_GUI::SetUp();
        reset_gui_skin();
    }
    void TearDown() override
    {
        // The table was built on the shared skin and points to the fixture's owner, so it goes
        // before either of them does.
        delete table;
        reset_gui_skin();
        HEADLESS_GUI::TearDown();
    }
    // A table whose grid fits `fit` rows of 6 pixels, heading included (on the 240-pixel
    // screen).
    TABLE* make(int16_t repeat, int32_t flags, int32_t fit)
    {
        const std::vector<TABLE_VIEW_COLUMN> cols = four_columns();
        TABLE_VIEW view("Default", cols.data(), 4, repeat, nullptr, 0);
        delete table;
        // A first table serves only to be measured. It needs the same flags as the real one,
        // because titles and a page selector take height from the grid, and it must not fill, or
        // asked would start with an extra entry.
        table =
            new TABLE(&get_gui_skin(), 0, 0, 299, 199, view, fill, &owner, flags | TABLE_NO_INITIAL_FILL, 6);
        // What the table needs around its grid. Adding fit * 6 gives the full height, and the 1
        // comes off below because the corner coordinates are inclusive: 26 rows need 156 pixels
        // plus this.
        const int32_t extra = table->height - table->get_grid()->get_inner_height();
        delete table;
        table = new TABLE(&get_gui_skin(), 0, 0, 299, static_cast<int16_t>(extra + fit * 6 - 1), view, fill,
                          &owner, flags, 6);
        return table;
    }
    OWNER owner;
    // Owned by the fixture. Tests that build their own table delete the old one first; deleting
    // null is harmless.
    TABLE* table = nullptr;
};

TEST_F(TableTest, PagesHoldRepeatTimesTheRowsThatFit)
{
    owner.records = 120;
    make(2, TABLE_PAGED, 26);
    EXPECT_EQ(26, table->get_fit_rows());
    // One of the 26 rows is the heading, which leaves 25 for records, and a repeat of 2 puts two
    // records in each: 25 * 2 = 50.
    EXPECT_EQ(50, table->get_page_size());
    ASSERT_EQ(1u, owner.asked.size());
    EXPECT_EQ(std::make_pair(0, 49), owner.asked[0]);
    PAGE_SELECTOR* pages = table->get_page_selector();
    // 120 records at 50 a page fill two pages and 20 places of a third.
    EXPECT_EQ(3, pages->page_count);
    pages->apply_control(pages->last_button);
    table->monitor();
    // The request covers the whole page although the list ends at 119; the callback does the
    // cutting.
    EXPECT_EQ(std::make_pair(100, 149), owner.asked.back());
    EXPECT_NE(nullptr, table->get_cell_object(0, 119));
    EXPECT_EQ(nullptr, table->get_cell_object(0, 49)) << "not on this page";

    // The list shrinks below the page shown: its new last page is asked for at once
    // and stays filled.
    owner.records = 60;
    owner.asked.clear();
    table->request_refresh(0);
    table->monitor();
    EXPECT_EQ(2, pages->current_page);
    EXPECT_EQ(2, pages->page_count);
    // The first request is still for the old page 3; the second is for page 2, which holds records
    // 50 to 59.
    ASSERT_EQ(2u, owner.asked.size());
    EXPECT_EQ(std::make_pair(50, 99), owner.asked[1]);
    EXPECT_NE(nullptr, table->get_cell_object(0, 59));
    EXPECT_NE(nullptr, table->get_cell_object(3, 50));

    owner.records = 0;
    table->request_refresh(0);
    table->monitor();
    // An empty list still counts as one page, not zero.
    EXPECT_EQ(1, pages->page_count);
}

TEST_F(TableTest, ARecordSitsInItsRowAndRepeatColumns)
{
    owner.records = 10;
    make(3, 0, 20);
    EXPECT_EQ(std::make_pair(0, INT32_MAX), owner.asked.at(0)) << "unpaged: everything at once";
    WM_GRID* grid = table->get_grid();
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(12, grid->column_count);
    for (int16_t c = 0; c < 4; ++c)
    {
        WM_SCREEN_OBJECT* cell = table->get_cell_object(c, 7);
        ASSERT_NE(nullptr, cell);
        // With three records to a row, record 7 is in row 7 / 3 = 2, one lower for the heading, so
        // 3. It is second in that row (7 % 3 = 1), so its cells start at column 1 * 4.
        EXPECT_EQ(grid->get_cell(static_cast<int16_t>(4 + c), 3), cell) << c;
    }
    table->set_cell_value(2, 7, 99);
    table->set_row_value(7, 5);
    EXPECT_EQ(99, table->get_cell_value(2, 7));
    EXPECT_EQ(5, table->get_row_value(7));
    // Columns are 0 to 3 and records 0 to 9 here; reading outside them gives 0 rather than
    // failing.
    EXPECT_EQ(0, table->get_cell_value(4, 7));
    EXPECT_EQ(0, table->get_cell_value(-1, 7));
    EXPECT_EQ(0, table->get_row_value(10));
    EXPECT_FALSE(table->get_row_highlight(1)) << "highlights need a repeat of 1";
}

TEST_F(TableTest, TitlesTakeTheirLinesFromTheGrid)
{
    const std::vector<TABLE_VIEW_COLUMN> cols = four_columns();
    TABLE_VIEW view("Default", cols.data(), 4, 1, nullptr, 0);
    int32_t inner[2] = {0, 0};
    const int32_t flag_sets[2] = {0, TABLE_UPPER_TITLE | TABLE_LOWER_TITLE};
    for (int i = 0; i < 2; ++i)
    {
        delete table;
        table = new TABLE(&get_gui_skin(), 0, 0, 299, 199, view, fill, &owner, flag_sets[i], 6);
        inner[i] = table->get_grid()->get_inner_height();
    }
    EXPECT_LT(inner[1], inner[0]);
    const int32_t plain = TABLE::compute_height(&get_gui_skin(), 0, 6, 5);
    const int32_t titled = TABLE::compute_height(&get_gui_skin(), flag_sets[1], 6, 5);
    // Both tables have the same outer height, so the grid's loss is exactly the height of the two
    // title lines.
    EXPECT_EQ(inner[0] - inner[1], titled - plain)
        << "the computed height counts the title lines as the table does";
    EXPECT_EQ(plain + 6, TABLE::compute_height(&get_gui_skin(), 0, 6, 6));
    table->set_title("Players", nullptr);
    table->set_lower_title("5 players", nullptr);
    int16_t x1, y1, x2, y2;
    table->get_client_area(&x1, &y1, &x2, &y2);
    EXPECT_EQ(299, x2) << "no page selector: the whole width";
}

TEST_F(TableTest, ANarrowHeadingAbbreviatesItsWholeCategory)
{
    // Four columns in a 300-pixel table: the second name cannot fit; columns 0 to 2
    // share a category, column 3 has its own.
    const TABLE_VIEW_COLUMN cols[] = {
        {"Hits", "H", "", 1, 1, 20, 0, 1, 0, -1, 0},
        {"Runs batted in this season", "RBI", "", 2, 1, 20, 0, 1, 1, -1, 0},
        {"Walks", "BB", "", 3, 1, 20, 0, 1, 2, -1, 0},
        {"Age", "A", "", 4, 2, 20, 0, 1, 3, -1, 0},
    };
    TABLE_VIEW view("Default", cols, 4, 1, nullptr, 0);
    auto captions = [this]
    {
        std::string all;
        // The cast to a button holds because these columns are all sortable; an unsortable heading
        // is a label. The table is read through this at each call, so the lambda also works after
        // the table is replaced.
        for (int16_t p = 0; p < 4; ++p)
            all += std::string(static_cast<WM_BUTTON*>(table->get_grid()->get_cell(p, 0))->get_text()) + "|";
        return all;
    };
    delete table;
    table = new TABLE(&get_gui_skin(), 0, 0, 299, 99, view, fill, &owner, TABLE_ABBREVIATE_CATEGORY, 6);
    // Only the second name is too wide, yet its neighbours in category 1 are shortened with it.
    // Age is in category 2 and keeps its name.
    EXPECT_EQ("H|RBI|BB|Age|", captions());
    delete table;
    table = new TABLE(&get_gui_skin(), 0, 0, 299, 99, view, fill, &owner, 0, 6);
    EXPECT_EQ("Hits|RBI|Walks|Age|", captions()) << "without the flag only the narrow one";
}

TEST_F(TableTest, RowHighlightsFollowThePageShown)
{
    owner.records = 30;
    make(1, TABLE_PAGED, 11);
    // Eleven rows less the heading make ten records a page, so page 2 holds records 10 to 19. The
    // refresh has to run before a record on it can be highlighted.
    table->get_page_selector()->set_current_page(2);
    table->request_refresh(0);
    table->monitor();
    table->set_row_highlight(12, true);
    EXPECT_TRUE(table->get_row_highlight(12));
    EXPECT_TRUE(table->get_grid()->get_row(3)->highlighted) << "record 12 is the third row of page 2";
    EXPECT_FALSE(table->get_row_highlight(2)) << "another page";
    table->set_row_highlight(12, false);
    EXPECT_FALSE(table->get_grid()->get_row(3)->highlighted);
}

TEST_F(TableTest, RefreshRequestsAreCollectedAndRepeatIsClamped)
{
    owner.records = 5;
    make(0, 0, 10);
    EXPECT_EQ(1, table->get_repeat()) << "a stored repeat of 0 reads as 1";
    owner.asked.clear();
    table->request_refresh(0);
    table->request_refresh(0);
    // A stack object works here only because the call is refused: the table never takes it over
    // and so never deletes it.
    WM_SCREEN_OBJECT refused(true);
    EXPECT_FALSE(table->set_cell_object(0, 1, &refused)) << "nothing is placed while a refresh is pending";
    table->monitor();
    table->monitor();
    // Two requests before the first monitor call give one fill, and the second call finds nothing
    // left to do.
    EXPECT_EQ(1u, owner.asked.size());
    TABLE_VIEW wide;
    wide.copy_from(table->current_view);
    wide.repeat_count = 20;
    table->apply_view(wide);
    // The upper end of the clamp: 20 is cut to 8 for this four-column view.
    EXPECT_EQ(8, table->get_repeat());
}

TEST_F(TableTest, HeadingClicksSortAloneOrAddASortKey)
{
    owner.records = 3;
    make(1, 0, 10);
    owner.asked.clear();
    auto sorted = [this]
    {
        std::vector<int32_t> ids;
        // The declaration in the condition ends the loop at the first null, which marks the end of
        // the sort keys.
        for (int32_t i = 0; TABLE_VIEW_COLUMN* c = table->current_view.get_sort_column(i); ++i)
            ids.push_back(c->id);
        return ids;
    };
    // The table travels as an integer and the last argument is the column's position, not its id:
    // 1 is id 11, 0 is id 10. The second click drops 11.
    TABLE::handle_menu_callback(nullptr, reinterpret_cast<intptr_t>(table), 1);
    TABLE::handle_menu_callback(nullptr, reinterpret_cast<intptr_t>(table), 0);
    EXPECT_EQ((std::vector<int32_t>{10}), sorted()) << "a plain click sorts by that column alone";
    // The key is down for one click only, so that click appends id 12 behind 10 instead of
    // replacing it.
    set_key_held(table_sub_sort_key_code, true);
    TABLE::handle_menu_callback(nullptr, reinterpret_cast<intptr_t>(table), 2);
    set_key_held(table_sub_sort_key_code, false);
    EXPECT_EQ((std::vector<int32_t>{10, 12}), sorted());
    table->monitor();
    EXPECT_EQ(1u, owner.asked.size()) << "one rebuild and one refresh for the clicks of a frame";
    EXPECT_EQ(nullptr, dynamic_cast<WM_BUTTON*>(table->get_grid()->get_cell(3, 0)))
        << "an unsortable column's heading is a label";
    EXPECT_NE(nullptr, dynamic_cast<WM_BUTTON*>(table->get_grid()->get_cell(0, 0)));
}
} // namespace table_test

namespace table_test
{
TEST_F(TableTest, ALongUnpagedListOpensOnItsFirstRowAndKeepsItsPlaceOnRefresh)
{
    owner.records = 100;
    make(1, 0, 10);
    WM_GRID* grid = table->get_grid();
    EXPECT_EQ(0, grid->first_visible_row) << "a list longer than the table starts at its top";
    EXPECT_EQ(0, table->get_kept_scroll_position());
    // Scrolled down by a few rows, a refresh keeps the place counted from the top.
    grid->scroll.set_value(grid->scroll.get_maximum() - 5 * 6);
    grid->update_visible_rows();
    const int32_t first = grid->first_visible_row;
    EXPECT_GT(first, 0);
    owner.records = 120;
    table->request_refresh(0);
    table->monitor();
    // The place must be kept relative to the top, since 20 more rows also change the scroll range.
    // Fetching the grid again avoids relying on the refresh to keep the same grid object.
    EXPECT_EQ(first, table->get_grid()->first_visible_row)
        << "more rows below leave the top rows where they were";
}
} // namespace table_test
