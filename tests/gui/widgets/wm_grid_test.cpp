#include "gui/headless_gui.h"

#include <algorithm>
#include <vector>

#include "gui/core/wm_script.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "platform/keyboard_handler.h"

namespace
{
using kwel_test::HEADLESS_GUI;

class Grid : public HEADLESS_GUI
{
  protected:
    void SetUp() override
    {
        HEADLESS_GUI::SetUp();
        look.border_left_gap = look.border_right_gap = look.border_top_gap = look.border_bottom_gap = 0;
        look.cell_left_gap = look.cell_right_gap = look.cell_top_gap = look.cell_bottom_gap = 0;
        look.x_spacing = 1;
        look.y_spacing = 0;
        look.style_flags = 0;
        look.bg_colour = 0xFFC0C0C0u;
    }
    // A grid at (10, 10) of the given size with rows of `row` pixels (spacing included).
    WM_GRID* add(int16_t w, int16_t h, int16_t row, int16_t columns = 1, const int16_t* widths = nullptr)
    {
        auto* g = new WM_GRID(10, 10, static_cast<int16_t>(10 + w - 1), static_cast<int16_t>(10 + h - 1), row,
                              columns, widths, look, bar_look, nullptr, 0, 0);
        manager->get_area_container(2)->add_object(g, false);
        return g;
    }
    WM_SCREEN_OBJECT* cell(WM_GRID* g, int16_t column, int32_t row)
    {
        return g->set_cell(column, row, new WM_SCREEN_OBJECT(true));
    }
    void fill(WM_GRID* g, int32_t count)
    {
        for (int32_t r = 0; r < count; ++r)
            cell(g, 0, r);
    }
    void scroll_to_offset(WM_GRID* g, int32_t offset)
    {
        g->scroll.set_value(g->scroll.get_maximum() - offset);
        g->update_visible_rows();
    }
    WM_STYLE_SET look;
    WM_STYLE_SET bar_look;
};

TEST_F(Grid, ColumnLayoutWithFixedAndRelativeWidths)
{
    look.border_left_gap = look.border_right_gap = 1;
    const int16_t widths[] = {-60, 1, 2};
    WM_GRID_ROW row;
    row.set_columns(400, 3, widths, look);
    struct CASE
    {
        int16_t left, right, left_narrow, right_narrow;
    } cases[] = {{1, 59, 1, 59}, {61, 171, 61, 166}, {173, 398, 168, 382}};
    for (int16_t c = 0; c < 3; ++c)
    {
        int16_t l, t, r, b;
        row.get_cell_extent(c, false, &l, &t, &r, &b);
        EXPECT_EQ(l, cases[c].left) << c;
        EXPECT_EQ(r, cases[c].right) << c;
        row.get_cell_extent(c, true, &l, &t, &r, &b);
        EXPECT_EQ(l, cases[c].left_narrow) << c;
        EXPECT_EQ(r, cases[c].right_narrow) << c;
    }
    // Outside the row: all zero.
    int16_t l = 5, t = 5, r = 5, b = 5;
    row.get_cell_extent(3, false, &l, &t, &r, &b);
    EXPECT_EQ(l + t + r + b, 0);
}

TEST_F(Grid, SetCellMakesRowsUpToTheLimit)
{
    WM_GRID* g = add(200, 100, 20, 3);
    ASSERT_NE(cell(g, 1, 5), nullptr);
    EXPECT_EQ(g->row_count, 6);
    for (WM_GRID_ROW* r : g->rows)
        EXPECT_EQ(r->height, 20);
    EXPECT_EQ(g->rows[5]->bottom, 120);

    // A second object in the cell replaces the first; a column outside the row is refused.
    WM_SCREEN_OBJECT* second = cell(g, 1, 5);
    EXPECT_EQ(g->get_cell(1, 5), second);
    WM_SCREEN_OBJECT loose(true);
    EXPECT_EQ(g->set_cell(7, 5, &loose), nullptr);

    struct CASE
    {
        int32_t limit, row;
        bool placed;
    } cases[] = {{1024, 1023, true}, {1024, 1024, false}, {-1, 1024, true}, {1024, -1, false}};
    for (const CASE& c : cases)
    {
        g->clear(true);
        g->row_limit = c.limit;
        auto* o = new WM_SCREEN_OBJECT(true);
        WM_SCREEN_OBJECT* placed = g->set_cell(0, c.row, o);
        EXPECT_EQ(placed != nullptr, c.placed) << c.limit << " " << c.row;
        if (!placed)
        {
            EXPECT_EQ(g->row_count, 0);
            delete o;
        }
    }
    // The factories leave nothing behind for a refused row.
    g->clear(true);
    g->row_limit = 1024;
    EXPECT_EQ(g->new_cell_text(0, 1024, "x", COLOUR_BLACK, COLOUR_WHITE, 0), nullptr);
    EXPECT_NE(g->new_cell_text(0, 3, "x", COLOUR_BLACK, COLOUR_WHITE, 0), nullptr);
}

TEST_F(Grid, RowPositionsAreThirtyTwoBit)
{
    WM_GRID* g = add(200, 100, 20);
    g->row_limit = -1;
    cell(g, 0, 1999);
    EXPECT_EQ(g->rows[1999]->bottom, 40000);
    EXPECT_EQ(g->get_content_height(), 40000);
    EXPECT_EQ(g->scroll.get_maximum(), 39900);
    scroll_to_offset(g, 39900);
    EXPECT_EQ(g->last_visible_row, 1999);
    // Row 1994 ends exactly at the view's top and still counts as the first row.
    EXPECT_EQ(g->first_visible_row, 1994);
}

TEST_F(Grid, RemoveRowsKeepsTheOthersInOrder)
{
    WM_GRID* g = add(200, 100, 20);
    WM_SCREEN_OBJECT* objects[6];
    for (int32_t r = 0; r < 6; ++r)
        objects[r] = cell(g, 0, r);
    g->remove_rows(3, 2);
    g->remove_rows(0, 6);
    EXPECT_EQ(g->row_count, 6);
    g->remove_rows(2, 3);
    ASSERT_EQ(g->row_count, 4);
    const int kept[] = {0, 1, 4, 5};
    for (int32_t r = 0; r < 4; ++r)
        EXPECT_EQ(g->get_cell(0, r), objects[kept[r]]);
    g->clear_rows(1, 1);
    EXPECT_EQ(g->get_cell(0, 1), nullptr);
    EXPECT_EQ(g->row_count, 4);
}

TEST_F(Grid, ScrollStepsOfTwentyPixelRows)
{
    WM_GRID* g = add(200, 100, 20);
    fill(g, 30);
    struct CASE
    {
        int32_t offset, line_more, line_less, page_more, page_less;
    } cases[] = {{200, 20, 20, 80, 80}, {205, 5, 15, 85, 75}};
    for (const CASE& c : cases)
    {
        scroll_to_offset(g, c.offset);
        EXPECT_EQ(g->get_scroll_step(1), c.line_more) << c.offset;
        EXPECT_EQ(g->get_scroll_step(2), c.line_less) << c.offset;
        EXPECT_EQ(g->get_scroll_step(3), c.page_more) << c.offset;
        EXPECT_EQ(g->get_scroll_step(4), c.page_less) << c.offset;
    }
    g->line_step = 14;
    g->page_step = 33;
    EXPECT_EQ(g->get_scroll_step(2), 14);
    EXPECT_EQ(g->get_scroll_step(3), 33);
}

TEST_F(Grid, PageRowsDeriveTheRowHeightOnResize)
{
    look.border_top_gap = look.border_bottom_gap = 1;
    look.y_spacing = 1;
    auto* g = new WM_GRID(10, 10, 209, 221, 1, nullptr, 10, look, bar_look, nullptr, 0, 0);
    manager->get_area_container(2)->add_object(g, false);
    fill(g, 4);
    g->resize(200, 312, true);
    EXPECT_EQ(g->row_height, 30);
    for (WM_GRID_ROW* r : g->rows)
        EXPECT_EQ(r->height, 30);
    EXPECT_EQ(g->rows[3]->bottom, 4 * 31);
}

// A grid fitted to ten rows a page, 215 pixels high: rows of 21 leave 5 over. With an
// eleventh row it scrolls, and the eleventh starts inside those 5 pixels; it is not
// shown cut but reached by scrolling. A grid of fixed rows shows a row that starts
// inside it, as before.
TEST_F(Grid, AFittedGridShowsOnlyWholeRows)
{
    auto* fitted = new WM_GRID(10, 10, 109, 224, 1, nullptr, 10, look, bar_look, nullptr, 0, 0);
    manager->get_area_container(2)->add_object(fitted, false);
    ASSERT_EQ(fitted->row_height, 21);
    fill(fitted, 11);
    fitted->resize(100, 214, true);
    fitted->resize(100, 215, true);
    ASSERT_TRUE(fitted->is_scrolling());
    EXPECT_EQ(fitted->first_visible_row, 0);
    EXPECT_EQ(fitted->last_visible_row, 9);
    EXPECT_FALSE(fitted->is_row_visible(10));
    scroll_to_offset(fitted, 21);
    EXPECT_EQ(fitted->last_visible_row, 10);
    EXPECT_TRUE(fitted->is_row_visible(10));
    scroll_to_offset(fitted, 0);
    EXPECT_EQ(fitted->last_visible_row, 9);

    WM_GRID* fixed = add(100, 215, 21);
    fill(fixed, 11);
    scroll_to_offset(fixed, 0);
    EXPECT_EQ(fixed->last_visible_row, 10);
}

// Grids that scroll by whole rows draw their first row from the top edge: twenty rows
// whose content ends inside a row, one of fixed rows of 20 (105 pixels high), one fitted
// to five rows a page (107 high, rows of 21). A row the offset has wholly passed is not
// first; a fitted grid counts no row it would draw cut, also when laid out again by a
// resize; turned to the end with End, each draws its last row whole, where a click
// reaches that row's button, and a line up from there shows the row above at the top.
TEST_F(Grid, ARowScrollingGridShowsTheRowsItReachesAndItsLastRowWholeAtItsEnd)
{
    look.extended_flags = ssef_grid_scroll_by_line;
    struct AT
    {
        int32_t offset, first, last;
    };
    const struct
    {
        const char* name;
        int16_t page_rows, row, height;
        std::vector<AT> positions;
        int32_t first_at_end;
    } cases[] = {{"rows of 20", 0, 20, 105, {{20, 1, 6}, {30, 1, 6}}, 15},
                 {"five fitted rows", 5, 0, 107, {{21, 1, 5}, {20, 0, 4}}, 15}};
    auto record = [](WM_SCREEN_OBJECT*, intptr_t out, intptr_t row) -> WM_RESULT_CODE {
        *reinterpret_cast<int32_t*>(out) = static_cast<int32_t>(row);
        return 0;
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto bottom = static_cast<int16_t>(10 + c.height - 1);
        auto* g = c.page_rows != 0
                      ? new WM_GRID(10, 10, 109, bottom, 1, nullptr, c.page_rows, look, bar_look, nullptr, 0, 0)
                      : new WM_GRID(10, 10, 109, bottom, c.row, 1, nullptr, look, bar_look, nullptr, 0, 0);
        manager->get_area_container(2)->add_object(g, false);
        g->keyboard_scrolling = true;
        int32_t clicked = -1;
        for (int32_t r = 0; r < 20; ++r)
            g->new_cell_text_button(0, r, "x", COLOUR_BLACK, COLOUR_WHITE, 0, record,
                                    reinterpret_cast<intptr_t>(&clicked), r, 2);
        frame();
        for (const AT& at : c.positions)
        {
            scroll_to_offset(g, at.offset);
            frame();
            EXPECT_EQ(g->first_visible_row, at.first) << "offset " << at.offset;
            EXPECT_EQ(g->last_visible_row, at.last) << "offset " << at.offset;
            EXPECT_EQ(g->get_cell(0, at.first)->y, 10) << "offset " << at.offset;
        }
        if (c.page_rows != 0)
        {
            // Still inside row 0 after a pixel more height: laid out again, no sixth row.
            g->resize(g->width, static_cast<int16_t>(g->height + 1), true);
            EXPECT_EQ(g->first_visible_row, 0);
            EXPECT_EQ(g->last_visible_row, 4) << "after a resize";
            g->resize(g->width, static_cast<int16_t>(g->height - 1), true);
        }
        pointer(50, 30);
        frame();
        ASSERT_EQ(wheel_target, g->scrollbar);
        set_last_key(PC_KEY_END);
        g->monitor();
        get_last_key();
        frame();
        ASSERT_EQ(g->first_visible_row, c.first_at_end);
        // The bar's line up (its arrow; Up itself moves the focus between the buttons).
        const int32_t hidden = g->get_offset() - g->get_row_top(c.first_at_end - 1);
        EXPECT_EQ(g->get_scroll_step(1), hidden);
        g->scroll.set_value(g->scroll.get_value() + g->get_scroll_step(1));
        frame();
        EXPECT_EQ(g->first_visible_row, c.first_at_end - 1) << "a line up from the end";
        EXPECT_EQ(g->get_cell(0, c.first_at_end - 1)->y, 10);
        g->scroll.set_value(0);
        frame();
        ASSERT_EQ(g->last_visible_row, 19);
        const WM_SCREEN_OBJECT* last = g->get_cell(0, 19);
        EXPECT_LE(last->y + last->height - 1, bottom) << "the last row cut at the foot";
        click(50, static_cast<int16_t>(std::min<int32_t>(last->y + last->height / 2, bottom)));
        EXPECT_EQ(clicked, 19);
        manager->get_area_container(2)->remove_object(g, true, false);
    }
}

TEST_F(Grid, LeftoverPixelsGoToTheTopSlots)
{
    look.extended_flags = ssef_grid_type_lines | ssef_grid_two_tone;
    WM_GRID* g = add(100, 103, 20);
    g->two_tone_value = 50;
    // Cell areas of the empty grid: 21, 21, 21, 20, 20.
    const int16_t tops[] = {0, 21, 42, 63, 83}, heights[] = {21, 21, 21, 20, 20};
    for (int32_t r = 0; r < 5; ++r)
    {
        int16_t x1, y1, x2, y2;
        EXPECT_TRUE(g->get_cell_area(0, r, &x1, &y1, &x2, &y2));
        EXPECT_EQ(y1, 10 + tops[r]) << r;
        EXPECT_EQ(y2 - y1 + 1, heights[r]) << r;
    }
    g->redraw();
    frame();
    // The drawn filler bands agree: slots 1 and 3 darkened.
    const COLOUR light = pixel(50, 10), dark = pixel(50, 10 + 21);
    EXPECT_NE(light, dark);
    const struct
    {
        int16_t y;
        bool dark;
    } probes[] = {{20, false}, {21, true}, {41, true}, {42, false}, {62, false}, {63, true}, {82, true}, {83, false}};
    for (const auto& p : probes)
        EXPECT_EQ(pixel(50, static_cast<int16_t>(10 + p.y)), p.dark ? dark : light) << p.y;
}

TEST_F(Grid, TwoToneFollowsTheSlotNotTheRow)
{
    look.extended_flags = ssef_grid_type_lines | ssef_grid_two_tone | ssef_grid_no_scrollbar;
    WM_GRID* g = add(100, 100, 20);
    g->two_tone_value = 50;
    fill(g, 10);
    frame();
    const COLOUR light = pixel(50, 15);
    EXPECT_NE(pixel(50, 35), light); // row 1 in slot 1
    scroll_to_offset(g, 21);
    frame();
    EXPECT_EQ(g->first_visible_row, 1);
    EXPECT_EQ(pixel(50, 15), light); // row 1 now in slot 0
    EXPECT_NE(pixel(50, 35), light); // row 2 in slot 1
    // A highlighted row in an odd slot is not darkened.
    g->rows[2]->highlighted = 1;
    g->redraw();
    frame();
    EXPECT_EQ(pixel(50, 35), light);
}

TEST_F(Grid, FixedHeaderReachesOverTheBar)
{
    bar_look.grid_scrollbar_width = 15;
    look.grid_scrollbar_width = 15;
    for (bool shorten : {true, false})
    {
        look.extended_flags = ssef_grid_fix_top_row | (shorten ? 0u : static_cast<uint32_t>(ssef_grid_dont_shorten_scrollbar));
        WM_GRID* g = add(200, 100, 20, 2);
        for (int32_t r = 0; r < 20; ++r)
            cell(g, 1, r);
        scroll_to_offset(g, 60);
        frame();
        ASSERT_NE(g->scrollbar, nullptr);
        EXPECT_EQ(g->rows[0]->last_column_extra, shorten ? 16 : 0);
        EXPECT_EQ(g->scrollbar->y, shorten ? 30 : 10);
        // The header's cells stay at the top, row 0 is never wholly visible.
        WM_SCREEN_OBJECT* header = g->get_cell(1, 0);
        EXPECT_EQ(header->y, 10);
        EXPECT_EQ(header->x + header->width - 1, shorten ? 209 : 209 - 16);
        EXPECT_FALSE(g->is_row_visible(0));
        manager->get_area_container(2)->remove_object(g, true, false);
    }
}

TEST_F(Grid, KeysScrollThroughTheGridsOwnBar)
{
    WM_GRID* g = add(100, 100, 20);
    g->keyboard_scrolling = true;
    fill(g, 30);
    frame();
    ASSERT_NE(g->scrollbar, nullptr);
    pointer(30, 30);
    frame();
    ASSERT_EQ(wheel_target, g->scrollbar);
    struct CASE
    {
        int32_t key;
        bool control;
        int32_t offset_before, offset_after;
    } cases[] = {
        {PC_KEY_HOME, false, 200, 0},        {PC_KEY_END, false, 200, 500},
        {PC_KEY_UP, false, 200, 180},        {PC_KEY_DOWN, false, 200, 220},
        {PC_KEY_PAGE_UP, false, 200, 120},   {PC_KEY_PAGE_DOWN, false, 200, 280},
        {PC_KEY_UP, true, 200, 120},         {PC_KEY_DOWN, true, 200, 280},
        {PC_KEY_LEFT, false, 200, 200},
    };
    for (const CASE& c : cases)
    {
        scroll_to_offset(g, c.offset_before);
        set_key_held(PC_KEY_LEFT_CONTROL, c.control);
        set_last_key(c.key);
        g->monitor();
        EXPECT_EQ(g->get_offset(), c.offset_after) << c.key << (c.control ? " with Control" : "");
        set_key_held(PC_KEY_LEFT_CONTROL, false);
        get_last_key();
    }
    // Without keyboard scrolling every key is ignored.
    g->keyboard_scrolling = false;
    scroll_to_offset(g, 200);
    set_last_key(PC_KEY_HOME);
    g->monitor();
    EXPECT_EQ(g->get_offset(), 200);
    get_last_key();
}

TEST_F(Grid, FocusMovesBetweenCellsAndScrolls)
{
    WM_GRID* g = add(100, 100, 20);
    g->keyboard_scrolling = true;
    WM_BUTTON* buttons[10];
    for (int32_t r = 0; r < 10; ++r)
        buttons[r] = g->new_cell_text_button(0, r, "b", COLOUR_BLACK, COLOUR_WHITE, 0, nullptr, 0, 0, 2);
    for (WM_BUTTON* b : buttons)
        b->focusable = true;
    frame();
    buttons[4]->set_focus();
    set_last_key(PC_KEY_DOWN);
    g->monitor();
    EXPECT_EQ(focused_object, buttons[5]);
    EXPECT_EQ(g->get_offset(), 20);
    // Scrolling the focus out of view hands it to the nearest visible row.
    scroll_to_offset(g, 100);
    EXPECT_EQ(focused_object, buttons[5]);
    scroll_to_offset(g, 0);
    EXPECT_EQ(focused_object, buttons[4]);
}

TEST_F(Grid, CellCallbackRemovingItsOwnRowsRunsClean)
{
    WM_GRID* g = add(100, 100, 20, 2);
    auto drop_all = [](WM_SCREEN_OBJECT*, intptr_t grid, intptr_t) -> WM_RESULT_CODE {
        auto* owner = reinterpret_cast<WM_GRID*>(grid);
        owner->remove_rows(0, owner->row_count - 1);
        return 1;
    };
    for (int32_t r = 0; r < 4; ++r)
        for (int16_t c = 0; c < 2; ++c)
            g->new_cell_text_button(c, r, "x", COLOUR_BLACK, COLOUR_WHITE, 0, drop_all, reinterpret_cast<intptr_t>(g),
                                    0, 2);
    frame();
    pointer(20, 35); // row 1, column 0
    frame();
    left(true);
    frame();
    left(false);
    frame();
    frame();
    EXPECT_EQ(g->row_count, 0);
}

TEST_F(Grid, FocusWalkEntersTheWhollyVisibleRows)
{
    look.extended_flags = ssef_grid_fix_top_row;
    WM_GRID* g = add(100, 100, 20);
    WM_BUTTON* buttons[10];
    for (int32_t r = 0; r < 10; ++r)
    {
        buttons[r] = g->new_cell_text_button(0, r, "b", COLOUR_BLACK, COLOUR_WHITE, 0, nullptr, 0, 0, 2);
        buttons[r]->focusable = true;
    }
    frame();
    // The frame keeps a focus: the header row is never wholly visible, so row 1 has it.
    EXPECT_EQ(focused_object, buttons[1]);
    ASSERT_TRUE(manager->focus_next());
    EXPECT_EQ(focused_object, buttons[2]);
    ASSERT_TRUE(manager->focus_previous());
    ASSERT_TRUE(manager->focus_previous());
    EXPECT_NE(focused_object, buttons[0]);
    for (int i = 0; i < 12; ++i)
        manager->focus_next();
    int16_t column;
    int32_t row;
    EXPECT_TRUE(g->find_focused_cell(&column, &row, false));
    EXPECT_GE(row, 1);
    EXPECT_LE(row, 4);
}

TEST_F(Grid, TinyGridWithoutSlotsRendersSafely)
{
    look.extended_flags = ssef_grid_type_lines | ssef_grid_only_draw_used_lines;
    WM_GRID* g = add(50, 8, 20);
    frame();
    EXPECT_EQ(g->row_count, 0);
}
} // namespace

// A tall row half scrolled out of its grid: its button's part beyond the grid's edge lies
// under whatever shows there (the top bar over a page's link) and takes no click; its
// part in view does.
TEST_F(Grid, AButtonScrolledPastTheGridsEdgeTakesNoClickThere)
{
    auto* g = new WM_GRID(10, 110, 109, 209, 300, 1, nullptr, look, bar_look, nullptr, 0, 0);
    manager->get_area_container(2)->add_object(g, false);
    int32_t clicks = 0;
    auto count = [](WM_SCREEN_OBJECT*, intptr_t counter, intptr_t) -> WM_RESULT_CODE {
        ++*reinterpret_cast<int32_t*>(counter);
        return 0;
    };
    for (int32_t r = 0; r < 2; ++r)
        g->new_cell_text_button(0, r, "x", COLOUR_BLACK, COLOUR_WHITE, 0, count, reinterpret_cast<intptr_t>(&clicks),
                                0, 2);
    frame();
    scroll_to_offset(g, 40);
    frame();
    const WM_SCREEN_OBJECT* button = g->rows[0]->cells[0];
    ASSERT_LT(button->y, 100) << "the row's top is scrolled above the grid";
    ASSERT_GT(button->y + button->height, 150);
    const struct
    {
        int16_t y;
        int32_t expected;
    } cases[] = {{static_cast<int16_t>(button->y + 5), 0}, {150, 1}};
    for (const auto& c : cases)
    {
        clicks = 0;
        pointer(20, c.y);
        frame();
        left(true);
        frame();
        left(false);
        frame();
        EXPECT_EQ(clicks, c.expected) << "at y " << c.y;
    }
}
