/*
 * Keeps a table of rows whose cells own-sized widgets fill, and turns a column and row into a
 * place on the screen. Rows come into being on demand: placing an object beyond the end adds the
 * rows up to it, and the cell factories build their widget first and then place it the same way.
 * Row positions are running totals of pixels, which the content height, the scroll range, the
 * slider length and the cell areas are all worked out from. Clearing resets rows, scroll values
 * and scroll bar together, and removing rows is done by clearing the grid and placing the
 * surviving cells again. Moves, area changes, hit tests and object removal are passed on to the
 * cells.
 */
#include "gui/widgets/wm_grid.h"

#include <algorithm>
#include <cstdio>

#include "gui/core/shaded_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_image.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_list_box.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"

int16_t grid_wheel_factor = 1;

namespace wm_grid_impl
{
// Negative gaps and spacings mean "not set"; here they count as nothing, so -1 does not shorten a
// row by a pixel.
int16_t unset_as_zero(int16_t value) { return value < 0 ? 0 : value; }

// The focus walk reaches a grid's cells through this.
void walk_cells(WM_SCREEN_OBJECT* grid, WM_CELL_VISITOR visit, void* walk)
{
    // The cast is unchecked, so the object must be a WM_GRID; initialise installs this function on
    // the grid itself.
    static_cast<WM_GRID*>(grid)->visit_visible_cells(visit, walk);
}
} // namespace wm_grid_impl

namespace wgd = wm_grid_impl;

// The result includes the spacing between rows, so callers subtract y_spacing before storing it as
// row_height. The text style supplies borders and font, the grid style the cell gaps and spacing.
// With borders 2 and unset (shading width 1), a font height of 16, cell gaps unset and 3, and a
// spacing of 2, the result is 2 + 1 + 16 + 0 + 3 + 2 = 24.
int16_t get_grid_row_height(const WM_STYLE_SET& style, const WM_STYLE_SET* text_style)
{
    const WM_STYLE_SET& t = text_style != nullptr ? *text_style : style;
    const int16_t bw = get_shading_border_width(t.shading_type);
    int32_t h = (t.border_top_gap < 0 ? bw : t.border_top_gap) + (t.border_bottom_gap < 0 ? bw : t.border_bottom_gap);
    h += t.font_y_sz < 0 ? get_target_image()->get_default_glyph_height() : t.font_y_sz;
    h += wgd::unset_as_zero(style.cell_top_gap) + wgd::unset_as_zero(style.cell_bottom_gap) +
         wgd::unset_as_zero(style.y_spacing);
    return static_cast<int16_t>(h);
}

// ---- Construction ------------------------------------------------------------------------

WM_GRID::WM_GRID(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t count, const int16_t* widths,
                 int16_t rows_per_page, const WM_STYLE_SET& look, const WM_STYLE_SET& bar_look, WM_CALLBACK cb,
                 intptr_t data_1, intptr_t data_2)
    : WM_SCREEN_OBJECT(look.visible != 0, cb, data_1, data_2)
{
    // The type is set before initialise, because the clear inside it already writes the scroll
    // values.
    scroll.type = INT_S32_TYPE;
    initialise(x1, y1, x2, y2, count, widths, look, bar_look);
    // This has to follow initialise, whose clear(false) sets page_rows back to zero.
    page_rows = rows_per_page;
    // The stored width is lowered by one and the true width handed to resize, so resize is called
    // with a width that differs from the stored one although the final size is the one asked for.
    width = static_cast<int16_t>(width - 1);
    resize(static_cast<int16_t>(width + 1), height, true);
}

WM_GRID::WM_GRID(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t height_of_rows, int16_t count,
                 const int16_t* widths, const WM_STYLE_SET& look, const WM_STYLE_SET& bar_look, WM_CALLBACK cb,
                 intptr_t data_1, intptr_t data_2)
    : WM_SCREEN_OBJECT(look.visible != 0, cb, data_1, data_2)
{
    scroll.type = INT_S32_TYPE;
    initialise(x1, y1, x2, y2, count, widths, look, bar_look);
    page_rows = 0;
    // A given row height counts the spacing, as the computed one does: 24 with a spacing of 2
    // stores 22. The result is kept at 1 or more.
    const int16_t h = height_of_rows != 0 ? height_of_rows : get_grid_row_height(style, nullptr);
    row_height = std::max<int16_t>(1, static_cast<int16_t>(h - style.y_spacing));
}

// Shared by both constructors. The order matters: clear(false) wipes columns, row height and page
// rows, so columns are set after it, and the style's unset values are filled in before anything is
// measured with them.
void WM_GRID::initialise(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t count, const int16_t* widths,
                         const WM_STYLE_SET& look, const WM_STYLE_SET& bar_look)
{
    walk_grid_cells = wgd::walk_cells;
    row_limit = 1024;
    clear(false);
    style.copy_from(look);
    IMAGE* screen = get_target_image();
    if (style.font_id == 255)
        style.font_id = static_cast<uint8_t>(screen->get_default_font_id());
    if (style.font_x_sz == -1)
        style.font_x_sz = screen->get_default_glyph_width();
    if (style.font_y_sz == -1)
        style.font_y_sz = screen->get_default_glyph_height();
    // Unset outer gaps become the shading width plus one when a border is drawn, otherwise 1; a
    // shading width of 2 gives 3. Gaps other than -1 are left as given.
    const int16_t border =
        (style.style_flags & ssf_draw_border) ? static_cast<int16_t>(get_shading_border_width(style.shading_type) + 1) : 1;
    for (int16_t* gap : {&style.border_left_gap, &style.border_right_gap, &style.border_top_gap, &style.border_bottom_gap})
        if (*gap == -1)
            *gap = border;
    for (int16_t* gap : {&style.cell_left_gap, &style.cell_right_gap, &style.cell_top_gap, &style.cell_bottom_gap})
        if (*gap == -1)
            *gap = 0;
    x = x1;
    y = y1;
    // The corners are inclusive, so 10 to 19 is a width of 10.
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    scrollbar_style.copy_from(bar_look);
    line_step = page_step = 0;
    two_tone_value = look.grid_two_tone_value;
    keyboard_scrolling = false;
    // If either side is one pixel or less, both are replaced by 6, so the grid never starts with
    // an empty or negative size.
    if (width <= 1 || height <= 1)
        width = height = 6;
    // The image sets get their cache before load_row_images below fills them.
    for (IMAGE_FRAME_SET* f : {&row_images, &highlighted_row_images, &alternate_row_images})
        f->set_cache(&get_image_cache());
    if (count >= 1)
        set_columns(count, widths);
    load_row_images(style.image_path, style.get_image_filename(), &style);
    kind_flags |= WM_KIND_GRID;
    shading_type = style.shading_type;
}

WM_GRID::~WM_GRID()
{
    // Focus and press are let go first, while the rows and their cells still exist.
    drop_focus_and_press();
    clear(false);
    release_row_images();
    scroll.free_text();
}

// Without widths every column gets the value 1. Otherwise widths must hold at least count entries.
// A count below 1 leaves the present columns alone. Rows already made are not laid out again here.
void WM_GRID::set_columns(int16_t count, const int16_t* widths)
{
    if (count < 1)
        return;
    column_widths.assign(static_cast<size_t>(count), 1);
    if (widths != nullptr)
        std::copy(widths, widths + count, column_widths.begin());
    column_count = count;
}

// Zero asks for the height computed from the style. Setting a height ends the rows-per-page mode,
// and existing rows are not changed here. The wheel step follows line_step when that is set, else
// half a row; a row height of 1 would give zero, so the old step then stays.
void WM_GRID::set_row_height(int16_t h)
{
    page_rows = 0;
    const int16_t full = h != 0 ? h : get_grid_row_height(style, nullptr);
    row_height = std::max<int16_t>(1, static_cast<int16_t>(full - style.y_spacing));
    if (scrollbar != nullptr && line_step > 0)
        scrollbar->wheel_step = static_cast<int16_t>(std::min<int32_t>(line_step, INT16_MAX));
    else if (scrollbar != nullptr && row_height / 2 > 0)
        scrollbar->wheel_step = static_cast<int16_t>(row_height / 2);
}

// ---- Rows --------------------------------------------------------------------------------

int32_t WM_GRID::get_content_height() const
{
    // Each row's bottom includes one spacing, so one is taken off to leave only the gaps between
    // rows. Two rows of 20 with a spacing of 2 have bottoms 22 and 44, and the content is 42 high.
    return rows.empty() ? 0 : rows.back()->bottom - style.y_spacing;
}

int32_t WM_GRID::get_row_top(int32_t row) const
{
    const WM_GRID_ROW* r = get_row(row);
    return r != nullptr ? r->get_top(style.y_spacing) : 0;
}

// Gives the row the height and columns a real new row would get, without adding it to the grid, so
// a cell can be measured before its row exists.
void WM_GRID::make_temporary_row(WM_GRID_ROW* row) const
{
    row->apply_height(row_height, style);
    if (column_count > 0)
        row->set_columns(width, column_count, column_widths.data(), style);
}

// Adds every row from the present end up to and including target, which must be at least
// row_count: the count is set to target + 1 afterwards without a check. Rows skipped over are made
// too, with empty cells.
void WM_GRID::add_rows_up_to(int32_t target)
{
    // -1 stands for "no rows yet"; from here on the grid has at least row 0.
    if (last_visible_row == -1)
        last_visible_row = 0;
    const int32_t before = row_count;
    const int32_t first_top = get_row_top(first_visible_row);
    rows.reserve(static_cast<size_t>(target) + 1);
    for (int32_t r = row_count; r <= target; ++r)
    {
        auto* row = new WM_GRID_ROW;
        row->apply_height(row_height, style);
        if (column_count > 0)
            row->set_columns(width, column_count, column_widths.data(), style);
        // Bottoms are running totals, so rows have to be appended in order; each one builds on the
        // row before it.
        row->bottom = (r > 0 ? rows.back()->bottom : 0) + style.y_spacing + row->height;
        rows.push_back(row);
        // A row counts as visible when its top lies within one inner height of the first visible
        // row's top, so the last visible row may be cut off at the bottom.
        if (row->get_top(style.y_spacing) - first_top <= get_inner_height())
            last_visible_row = r;
    }
    row_count = target + 1;
    // The maximum is the number of pixels that do not fit: content 400 in an inner height of 100
    // gives 300, and content that fits gives 0.
    scroll.set_long(scroll.maximum, std::max<int32_t>(0, get_content_height() - get_inner_height()));
    // The sum is made in 64 bits and capped, since many tall rows could pass the 32-bit range.
    const int64_t added = static_cast<int64_t>(row_count - before) * (style.y_spacing + row_height);
    scroll.set_long(scroll.value, static_cast<int32_t>(std::min<int64_t>(INT32_MAX, scroll.get_value() + added)));
}

void WM_GRID::update_scrollbar_slider()
{
    if (scrollbar == nullptr)
        return;
    const int32_t content = get_content_height();
    // The slider takes the share of the track that the view takes of the content: a track of 200,
    // an inner height of 100 and content of 400 give 50. The product is made in 64 bits, and empty
    // content skips the division. The style's slider width is the lower limit.
    const int64_t len = content > 0 ? static_cast<int64_t>(scrollbar->get_track_length()) * get_inner_height() / content : 0;
    scrollbar->set_slider_length(
        static_cast<int16_t>(std::max<int64_t>(len, scrollbar_style.scrollbar_slider_width)));
    scrollbar->update_geometry();
    if (scrollbar->visible)
        scrollbar->redraw();
}

// Adds missing rows, sizes and places the object, then stores it. Null comes back for a row below
// zero or past row_limit (-1 means no limit), for a column the row lacks, and for a null object,
// which empties the cell. On a bad column the rows have already been added and the object moved,
// but the grid does not hold it, so the caller still has to deal with it.
WM_SCREEN_OBJECT* WM_GRID::set_cell(int16_t column, int32_t row, WM_SCREEN_OBJECT* object)
{
    if (row < 0 || (row_limit != -1 && row >= row_limit))
        return nullptr;
    const bool scrolling_before = is_scrolling();
    if (row >= row_count)
    {
        add_rows_up_to(row);
        // While the grid does not scroll, get_cell_area spreads leftover pixels over the rows;
        // once it scrolls, it does not. Cells placed before the change therefore have outdated
        // areas and are laid out again. The new row itself is placed below.
        if (!scrolling_before && is_scrolling() && row > 0)
        {
            for (int32_t r = 0; r < row; ++r)
                for (int16_t c = 0; c < rows[static_cast<size_t>(r)]->column_count; ++c)
                {
                    WM_SCREEN_OBJECT* o = rows[static_cast<size_t>(r)]->cells[static_cast<size_t>(c)];
                    if (o == nullptr)
                        continue;
                    int16_t ax1, ay1, ax2, ay2;
                    get_cell_area(c, r, &ax1, &ay1, &ax2, &ay2);
                    o->resize(static_cast<int16_t>(ax2 - ax1 + 1), static_cast<int16_t>(ay2 - ay1 + 1), true);
                    o->move_to(ax1, ay1);
                }
        }
    }
    if (object != nullptr)
    {
        int16_t ax1, ay1, ax2, ay2;
        get_cell_area(column, row, &ax1, &ay1, &ax2, &ay2);
        object->set_area_id(area_id);
        if (visible)
            redraw();
        object->resize(static_cast<int16_t>(ax2 - ax1 + 1), static_cast<int16_t>(ay2 - ay1 + 1), true);
        object->move_to(ax1, ay1);
    }
    update_scrollbar_slider();
    WM_GRID_ROW* r = rows[static_cast<size_t>(row)];
    if (!r->has_cells() || column < 0 || column >= r->column_count)
        return nullptr;
    r->set_cell_object(column, object, true);
    return object;
}

WM_SCREEN_OBJECT* WM_GRID::get_cell(int16_t column, int32_t row) const
{
    const WM_GRID_ROW* r = get_row(row);
    return r != nullptr ? r->get_cell_object(column) : nullptr;
}

// Searching for null finds nothing, although empty cells hold null. The outputs are written only
// when true is returned. Forward or backward decides which row wins if an object is held twice.
bool WM_GRID::find_cell(const WM_SCREEN_OBJECT* object, int32_t* row_out, int16_t* column_out, bool forward) const
{
    const int32_t n = static_cast<int32_t>(rows.size());
    for (int32_t k = 0; k < n; ++k)
    {
        const int32_t r = forward ? k : n - 1 - k;
        const WM_GRID_ROW* row = rows[static_cast<size_t>(r)];
        for (size_t c = 0; c < row->cells.size(); ++c)
            if (row->cells[c] == object && object != nullptr)
            {
                *row_out = r;
                *column_out = static_cast<int16_t>(c);
                return true;
            }
    }
    return false;
}

// Gives the inclusive screen corners of a cell and returns whether its row belongs to the visible
// page. It also answers for rows not yet made, by working out how many more would fit below the
// present ones.
bool WM_GRID::get_cell_area(int16_t column, int32_t row, int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2)
{
    const int32_t H = get_inner_height(), spacing = style.y_spacing;
    // A row that does not exist yet is measured on a row made for the purpose; an existing
    // row needs only the row height, so the columns are laid out only for the former
    // (a sort that sets every cell of a page asks this for each cell).
    WM_GRID_ROW temp;
    temp.apply_height(row_height, style);
    const int32_t pitch = temp.height + spacing;
    const int32_t V = last_visible_row == -1 ? 0 : last_visible_row - first_visible_row + 1;
    const WM_GRID_ROW* first = get_row(first_visible_row);
    const WM_GRID_ROW* last = get_row(last_visible_row);
    const int32_t first_top = first != nullptr ? first->get_top(spacing) : 0;
    const int32_t used = (V > 0 && last != nullptr) ? last->bottom - first_top : 0;
    // Whole rows that still fit below the visible ones. An inner height of 107 with three rows of
    // 20 and no spacing leaves 47, so two more.
    const int32_t free_rows = pitch > 0 ? (H - used) / pitch : 0;
    // An empty grid is granted one row even when the row is taller than the grid.
    const int32_t rows_fit = (free_rows == 0 && rows.empty()) ? 1 : free_rows;
    int32_t extra = 0;
    // Pixels left once the free space is filled with whole rows. In the same example, 107 - 60 - 2
    // * 20 = 7.
    if (!is_scrolling())
        extra = std::max<int32_t>(0, H - used - rows_fit * temp.height - (rows_fit > 0 ? (rows_fit - 1) * spacing : 0));
    const WM_GRID_ROW* source = get_row(row);
    int32_t offset;
    bool in_page;
    if (source != nullptr)
    {
        offset = source->get_top(spacing) - first_top;
        in_page = first_visible_row <= row && row <= last_visible_row;
    }
    else
    {
        make_temporary_row(&temp);
        source = &temp;
        if (V == 0 || last == nullptr)
        {
            offset = row * pitch;
            in_page = row < rows_fit;
        }
        else
        {
            offset = last->bottom + (row - last_visible_row - 1) * pitch;
            in_page = (row - last_visible_row - 1) < rows_fit;
        }
    }
    int32_t added = 0;
    const int32_t k = row - first_visible_row;
    const int32_t slots = rows_fit + V;
    // With no slots there is nothing to spread the leftover pixels over.
    if (extra > 0 && k >= 0 && slots > 0)
    {
        // Each slot gets an equal share and the first ones a pixel more. With 7 pixels over 5
        // slots, rows 0 and 1 grow by 2 and rows 2 to 4 by 1; row 3 is shifted by 3 * 1 + min(3,
        // 2) = 5, which is what the rows above it grew by.
        offset += k * (extra / slots) + std::min(k, extra % slots);
        added = extra / slots + (k < extra % slots ? 1 : 0);
    }
    const int32_t base_y = y + style.border_top_gap + offset;
    // A column the row does not have yields a single point at the grid's left edge, so the outputs
    // are set in every case.
    if (column < 0 || column >= static_cast<int16_t>(source->content_left.size()))
    {
        *x1 = *x2 = x;
        *y1 = *y2 = static_cast<int16_t>(base_y);
        return in_page;
    }
    int16_t left, top, right, bottom;
    source->get_cell_extent(column, scrollbar != nullptr, &left, &top, &right, &bottom);
    *x1 = static_cast<int16_t>(x + left);
    *x2 = static_cast<int16_t>(x + right);
    *y1 = static_cast<int16_t>(base_y + top);
    *y2 = static_cast<int16_t>(base_y + bottom + added);
    return in_page;
}

// Empties the cells but keeps the rows, unlike remove_rows. The range is cut to the rows that
// exist.
void WM_GRID::clear_rows(int32_t first, int32_t last)
{
    for (int32_t r = std::max<int32_t>(first, 0); r <= last && r < row_count; ++r)
    {
        WM_GRID_ROW* row = rows[static_cast<size_t>(r)];
        // Height and bottom are carried over the clearing, because the bottoms of later rows were
        // added up from them.
        const int16_t h = row->height;
        const int32_t b = row->bottom;
        row->clear();
        if (column_count > 0)
            row->set_columns(width, column_count, column_widths.data(), style);
        row->height = h;
        row->bottom = b;
    }
    if (visible)
        redraw();
}

void WM_GRID::delete_scrollbar()
{
    if (scrollbar == nullptr)
        return;
    WM_SCROLLBAR* bar = scrollbar;
    // The member is emptied before the bar is hidden and disposed of, so code reached from those
    // calls finds a grid without a bar.
    scrollbar = nullptr;
    bar->hide(false, false);
    dispose_screen_object(bar);
}

// With keep_columns the columns, row height and page rows stay, so new rows can be added at once;
// without it they must be set again.
void WM_GRID::clear(bool keep_columns)
{
    std::vector<WM_GRID_ROW*> old;
    // The rows leave the vector before they are deleted, so a find_cell during the deletion meets
    // none of them.
    old.swap(rows);
    for (WM_GRID_ROW* row : old)
        delete row;
    delete_scrollbar();
    if (!keep_columns)
    {
        column_widths.clear();
        column_count = 0;
        row_height = 0;
        page_rows = 0;
    }
    row_count = 0;
    first_visible_row = 0;
    last_visible_row = -1;
    scroll.set_long(scroll.minimum, 0);
    scroll.set_long(scroll.maximum, 0);
    scroll.set_long(scroll.value, 0);
    seen_value = seen_maximum = 0;
    if (visible)
        redraw();
}

// Rebuilds the grid from the rows outside the range, so later rows move up: removing 1 to 2 of
// five rows turns rows 3 and 4 into 1 and 2. A range not wholly inside the grid is ignored rather
// than cut. The scroll position starts again from the cleared state.
void WM_GRID::remove_rows(int32_t first, int32_t last)
{
    if (first < 0 || first > last || last >= row_count)
        return;
    // The loop below sets row_height to each surviving row's own height, so that set_cell
    // recreates the row at that height; the grid's value is put back at the end.
    const int16_t kept_height = row_height;
    std::vector<WM_GRID_ROW*> old;
    old.swap(rows);
    row_count = 0;
    clear(true);
    int32_t i = 0;
    for (int32_t j = 0; j < static_cast<int32_t>(old.size()); ++j)
    {
        WM_GRID_ROW* row = old[static_cast<size_t>(j)];
        if (j < first || j > last)
        {
            if (row->column_count > 0)
                set_columns(row->column_count, row->column_widths.data());
            row_height = row->height;
            for (int16_t c = 0; c < static_cast<int16_t>(row->cells.size()); ++c)
            {
                WM_SCREEN_OBJECT* o = row->cells[static_cast<size_t>(c)];
                if (o == nullptr)
                    continue;
                // The old row gives the object up before it is deleted, leaving the new cell as
                // its one holder.
                row->cells[static_cast<size_t>(c)] = nullptr;
                if (set_cell(c, i, o) == nullptr)
                    dispose_screen_object(o);
            }
            ++i;
        }
        delete row;
    }
    row_height = kept_height;
    if (visible)
        redraw();
}

// ---- Cell factories ----------------------------------------------------------------------

void WM_GRID::get_new_cell_corners(int16_t column, int32_t row, int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2)
{
    // These corners are relative to the grid, without its x and y. They only serve to construct
    // the widget; set_cell then gives it its final size and screen position.
    WM_GRID_ROW temp;
    const WM_GRID_ROW* source = get_row(row);
    if (source == nullptr)
    {
        make_temporary_row(&temp);
        source = &temp;
    }
    int16_t left, top, right, bottom;
    source->get_cell_extent(column, scrollbar != nullptr, &left, &top, &right, &bottom);
    *x1 = left;
    *y1 = top;
    *x2 = right;
    *y2 = bottom;
}

// A widget the grid refuses (row limit) is deleted rather than left to nobody.
template <typename F> WM_SCREEN_OBJECT* WM_GRID::make_cell(int16_t column, int32_t row, F&& make)
{
    int16_t x1, y1, x2, y2;
    get_new_cell_corners(column, row, &x1, &y1, &x2, &y2);
    WM_SCREEN_OBJECT* object = make(x1, y1, x2, y2);
    // Refusal can also come from a column outside the row, not just the row limit.
    if (set_cell(column, row, object) == nullptr)
    {
        delete object;
        return nullptr;
    }
    return object;
}

WM_SCRIPT* WM_GRID::new_cell_label(int16_t column, int32_t row, const char* text, const WM_STYLE_SET& label_style)
{
    return static_cast<WM_SCRIPT*>(make_cell(column, row, [&](int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
        return new WM_SCRIPT(x1, y1, x2, y2, label_style, text);
    }));
}

WM_SCRIPT* WM_GRID::new_cell_text(int16_t column, int32_t row, const char* text, const COLOUR& text_colour,
                                  const COLOUR& background, uint32_t label_flags)
{
    return static_cast<WM_SCRIPT*>(make_cell(column, row, [&](int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
        auto* label = new WM_SCRIPT(true);
        // Font and size come from the grid's style, where initialise has replaced unset values by
        // the screen's defaults.
        label->initialise(x1, y1, x2, y2, text, style.font_id, style.font_x_sz, style.font_y_sz, text_colour,
                          background, -1, -1, -1, -1, -1, -1);
        label->label_flags = label_flags;
        return label;
    }));
}

WM_BUTTON* WM_GRID::new_cell_button(int16_t column, int32_t row, const char* text, const WM_STYLE_SET& button_style,
                                    WM_CALLBACK cb, intptr_t data_1, intptr_t data_2, uint8_t click_flags)
{
    return static_cast<WM_BUTTON*>(make_cell(column, row, [&](int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
        return new WM_BUTTON(x1, y1, x2, y2, button_style, text, nullptr, cb, data_1, data_2, click_flags);
    }));
}

WM_BUTTON* WM_GRID::new_cell_text_button(int16_t column, int32_t row, const char* text, const COLOUR& text_colour,
                                         const COLOUR& background, uint32_t button_flags, WM_CALLBACK cb,
                                         intptr_t data_1, intptr_t data_2, uint8_t click_flags)
{
    return static_cast<WM_BUTTON*>(make_cell(column, row, [&](int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
        auto* b = new WM_BUTTON(x1, y1, x2, y2, background, text_colour, text, static_cast<int8_t>(style.font_id),
                                style.font_x_sz, style.font_y_sz, 0, button_flags, 0, cb, data_1, data_2, true, 3);
        if (b->visible)
            b->refresh();
        b->highlight_colour = COLOUR_INVISIBLE;
        b->click_flags = click_flags;
        return b;
    }));
}

WM_IMAGE* WM_GRID::new_cell_image(int16_t column, int32_t row, FOLDER* folder, const char* image_name,
                                  WM_CALLBACK cb, intptr_t data_1, intptr_t data_2)
{
    return static_cast<WM_IMAGE*>(make_cell(column, row, [&](int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
        // Inclusive corners again: 4 to 35 is 32 pixels wide. The picture is loaded with the
        // cell's first size.
        const auto w = static_cast<int16_t>(x2 - x1 + 1);
        const auto h = static_cast<int16_t>(y2 - y1 + 1);
        auto* picture = new WM_IMAGE(x1, y1, w, h, true, cb, data_1, data_2, 3);
        picture->image.load_file(folder, image_name, w, h);
        return picture;
    }));
}

WM_LIST_BOX* WM_GRID::new_cell_list_box(int16_t column, int32_t row, int16_t count, const char* const* texts,
                                        int16_t initial_index, const WM_STYLE_SET& button_style,
                                        const WM_STYLE_SET& list_style, const WM_STYLE_SET* item_style,
                                        const WM_STYLE_SET* alternate_style, WM_CALLBACK cb, intptr_t data_1,
                                        intptr_t data_2, const WM_TRANSITION* transition)
{
    return static_cast<WM_LIST_BOX*>(make_cell(column, row, [&](int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
        return new WM_LIST_BOX(x1, y1, x2, y2, 0, count, texts, initial_index, button_style, list_style, 0,
                               item_style, alternate_style, nullptr, nullptr, cb, data_1, data_2, transition);
    }));
}

// ---- Row pictures ------------------------------------------------------------------------

bool WM_GRID::load_row_images(const char* path, const char* name, const WM_STYLE_SET* from_style)
{
    // Images already loaded in the style take precedence, and path and name are then ignored. A
    // state the style lacks leaves the matching set as it was.
    if (from_style != nullptr && from_style->are_state_images_loaded())
    {
        constexpr struct
        {
            int32_t state;
            int slot;
        } map[] = {{0, 0}, {10, 1}, {9, 2}};
        IMAGE_FRAME_SET* sets[] = {&row_images, &alternate_row_images, &highlighted_row_images};
        for (const auto& m : map)
            if (IMAGE_FRAME_SET* f = from_style->get_state_image(m.state))
                sets[m.slot]->copy(*f);
        return row_images.is_loaded();
    }
    // No name means no row pictures: all three sets are dropped.
    if (name == nullptr)
    {
        release_row_images();
        return false;
    }
    char other[512];
    row_images.load(path, name);
    // The variants are found by suffix: "row" also loads "row_highlighted" and "row_alternate".
    // The result tells only whether the plain set loaded.
    std::snprintf(other, sizeof other, "%s_highlighted", name);
    highlighted_row_images.load(path, other);
    std::snprintf(other, sizeof other, "%s_alternate", name);
    alternate_row_images.load(path, other);
    return row_images.is_loaded();
}

bool WM_GRID::load_row_images_from_folder(const FOLDER* folder, const char* name, const WM_STYLE_SET* from_style)
{
    // A null folder keeps the present pictures, whereas a null name releases them.
    if (folder == nullptr)
        return false;
    char path[WM_STYLE_SET_PATH_SIZE];
    folder->make_path_expression(path);
    return load_row_images(path, name, from_style);
}

void WM_GRID::release_row_images()
{
    row_images.release();
    highlighted_row_images.release();
    alternate_row_images.release();
}

// ---- Screen-object operations ------------------------------------------------------------

WM_SCREEN_OBJECT* WM_GRID::find_object_at(int16_t px, int16_t py)
{
    if (!visible || !contains_point(px, py))
        return nullptr;
    // The grid itself is the answer when no child is hit. Each later hit replaces an earlier one,
    // so the order of the checks below decides between overlapping objects.
    WM_SCREEN_OBJECT* found = this;
    auto consider = [&](WM_SCREEN_OBJECT* o) {
        if (o == nullptr)
            return;
        if (WM_SCREEN_OBJECT* hit = o->find_object_at(px, py))
            found = hit;
    };
    consider(scrollbar);
    for (int32_t r = first_visible_row; r <= last_visible_row && r < row_count; ++r)
        for (WM_SCREEN_OBJECT* o : rows[static_cast<size_t>(r)]->cells)
            consider(o);
    // Once scrolled, a fixed top row lies over the visible rows. Row 0 is checked last so that its
    // cells win over those beneath; with row 0 visible the loop above has covered it.
    if ((style.extended_flags & ssef_grid_fix_top_row) && first_visible_row != 0 && row_count > 0)
        for (WM_SCREEN_OBJECT* o : rows[0]->cells)
            consider(o);
    return found;
}

void WM_GRID::move_to(int16_t new_x, int16_t new_y)
{
    if (new_x == x && new_y == y)
        return;
    // Cells keep their offset from the grid, and rows scrolled out of view move too. This must
    // precede the base call, which changes the x and y the offset is taken from: a grid going from
    // 10 to 50 takes a cell at 14 to 54.
    for (WM_GRID_ROW* row : rows)
        for (WM_SCREEN_OBJECT* o : row->cells)
            if (o != nullptr)
                o->move_to(static_cast<int16_t>(new_x + o->x - x), static_cast<int16_t>(new_y + o->y - y));
    WM_SCREEN_OBJECT::move_to(new_x, new_y);
}

void WM_GRID::set_area_id(WM_AREA_ID id)
{
    WM_SCREEN_OBJECT::set_area_id(id);
    if (scrollbar != nullptr)
        scrollbar->set_area_id(id);
    for (WM_GRID_ROW* row : rows)
        for (WM_SCREEN_OBJECT* o : row->cells)
            if (o != nullptr)
                o->set_area_id(id);
}

void WM_GRID::remove_object(WM_SCREEN_OBJECT* child, bool delete_it, bool relative)
{
    if (child == nullptr)
        return;
    int32_t r;
    int16_t c;
    if (find_cell(child, &r, &c, true))
    {
        // The cell is emptied before the object is hidden or disposed of, so the grid no longer
        // points to it. The row stays, with an empty cell. Without delete_it the object is left to
        // the caller.
        rows[static_cast<size_t>(r)]->cells[static_cast<size_t>(c)] = nullptr;
        child->hide(false, false);
        if (delete_it)
            dispose_screen_object(child);
        return;
    }
    WM_SCREEN_OBJECT::remove_object(child, delete_it, relative);
}
