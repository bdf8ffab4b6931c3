/*
 * Lays out the columns of one grid row and looks after the objects in its cells. set_columns makes
 * the slots and edge vectors and then calls layout_columns, which turns the stored widths into
 * pixel edges, once for the full grid width and once for the width left beside a scroll bar. The
 * vertical edges come separately from apply_height, so get_cell_extent gives useful values after
 * both have run. set_cell_object refuses an object until set_columns has made the slots.
 */
#include "gui/widgets/wm_grid_row.h"

#include "gui/core/wm_screen_object.h"
#include "gui/core/wm_style_set.h"

namespace wm_grid_row_impl
{
int16_t gap(int16_t value) { return value < 0 ? 0 : value; }
} // namespace wm_grid_row_impl

namespace wgr = wm_grid_row_impl;

WM_GRID_ROW::~WM_GRID_ROW() { clear(); }

// The pointers are swapped into a local vector before disposal, so code that runs during a
// disposal finds the row already empty. Height, bottom and last_column_extra keep their values.
void WM_GRID_ROW::clear()
{
    highlighted = 0;
    std::vector<WM_SCREEN_OBJECT*> old;
    old.swap(cells);
    for (WM_SCREEN_OBJECT* object : old)
        dispose_screen_object(object);
    content_left.clear();
    content_left_narrow.clear();
    content_right.clear();
    content_right_narrow.clear();
    column_widths.clear();
    column_count = 0;
}

bool WM_GRID_ROW::has_objects() const
{
    for (WM_SCREEN_OBJECT* object : cells)
        if (object != nullptr)
            return true;
    return false;
}

void WM_GRID_ROW::set_columns(int16_t grid_width, int16_t count, const int16_t* widths, const WM_STYLE_SET& style)
{
    if (count < 1)
        return;
    // With an unchanged count the cell objects stay in place and just the widths and edges are
    // renewed.
    if (count != column_count)
        clear();
    if (cells.empty())
        cells.assign(static_cast<size_t>(count), nullptr);
    column_count = count;
    column_widths.resize(static_cast<size_t>(count));
    for (int16_t i = 0; i < count; ++i)
        column_widths[static_cast<size_t>(i)] = widths != nullptr ? widths[i] : 1;
    content_left.resize(static_cast<size_t>(count));
    content_left_narrow.resize(static_cast<size_t>(count));
    content_right.resize(static_cast<size_t>(count));
    content_right_narrow.resize(static_cast<size_t>(count));
    layout_columns(grid_width, style);
}

// A width of 0 or more is a weight, a negative one a fixed number of pixels. Weights share what
// the borders and fixed columns leave. Width 200, no gaps, widths 1, -50, 1: avail is 150, so the
// left edges are 0, 75 and 50 + 75 = 125. A bar of 20 makes avail 130 and the narrow edges 0, 65
// and 115.
void WM_GRID_ROW::layout_columns(int16_t grid_width, const WM_STYLE_SET& style)
{
    const size_t n = column_widths.size();
    if (n == 0 || content_left.size() != n)
        return;
    int32_t weights = 0, fixed = 0;
    for (int16_t w : column_widths)
        (w >= 0 ? weights : fixed) += w >= 0 ? w : -w;
    const int32_t left_gap = style.border_left_gap, right_gap = style.border_right_gap;
    const int32_t cell_left = wgr::gap(style.cell_left_gap), cell_right = wgr::gap(style.cell_right_gap);
    const int32_t avail = grid_width - left_gap - right_gap - fixed;
    const int32_t bar = style.grid_scrollbar_width;
    int32_t weights_before = 0, fixed_before = 0;
    for (size_t i = 0; i < n; ++i)
    {
        const int32_t base = left_gap + fixed_before + cell_left;
        content_left[i] = static_cast<int16_t>(base + (weights != 0 ? avail * weights_before / weights : 0));
        content_left_narrow[i] =
            static_cast<int16_t>(base + (weights != 0 ? (avail - bar) * weights_before / weights : 0));
        const int16_t w = column_widths[i];
        (w >= 0 ? weights_before : fixed_before) += w >= 0 ? w : -w;
    }
    for (size_t i = 1; i < n; ++i)
    {
        // Right edges are inclusive and come from the next column's left edge, less that column's
        // left gap, the spacing, this column's right gap and 1. Every left edge must therefore be
        // known first.
        const int32_t less = cell_left + style.x_spacing + cell_right + 1;
        content_right[i - 1] = static_cast<int16_t>(content_left[i] - less);
        content_right_narrow[i - 1] = static_cast<int16_t>(content_left_narrow[i] - less);
    }
    content_right[n - 1] = static_cast<int16_t>(grid_width - right_gap - cell_right - 1);
    content_right_narrow[n - 1] = static_cast<int16_t>(grid_width - right_gap - bar - cell_right - 2);
}

void WM_GRID_ROW::apply_height(int16_t row_height, const WM_STYLE_SET& style)
{
    const int16_t top = wgr::gap(style.cell_top_gap), bottom_gap = wgr::gap(style.cell_bottom_gap);
    // With gaps of 2 and 3, a height of 6 or less becomes 7.
    height = row_height <= top + bottom_gap + 1 ? static_cast<int16_t>(top + bottom_gap + 2) : row_height;
    content_top = top;
    // The top gap is taken twice here: cells have always been laid out this way and
    // every skin is sized for it.
    content_bottom = static_cast<int16_t>(height - 1 - top - bottom_gap);
}

void WM_GRID_ROW::set_height(int16_t height_with_spacing, const WM_STYLE_SET& style)
{
    const int16_t old = height;
    apply_height(static_cast<int16_t>(height_with_spacing - style.y_spacing), style);
    // The change is measured after the minimum height has been applied, so bottom follows the
    // height really stored.
    bottom += height - old;
}

void WM_GRID_ROW::get_cell_extent(int16_t column, bool narrow, int16_t* left, int16_t* top, int16_t* right,
                                  int16_t* bottom_out) const
{
    if (column < 0 || column >= static_cast<int16_t>(content_left.size()))
    {
        *left = *top = *right = *bottom_out = 0;
        return;
    }
    const size_t c = static_cast<size_t>(column);
    *left = narrow ? content_left_narrow[c] : content_left[c];
    *right = narrow ? content_right_narrow[c] : content_right[c];
    // The extra is added on reading and not stored in the edges, so a new layout does not lose it.
    if (c + 1 == content_left.size())
        *right = static_cast<int16_t>(*right + last_column_extra);
    *top = content_top;
    *bottom_out = content_bottom;
}

// On false the object has not been taken and stays with the caller. Null empties the slot. The new
// object is in place before the old one is hidden or disposed of; setting the same object again
// does neither. Without delete_old the row merely drops its pointer, and the old object is the
// caller's to manage.
bool WM_GRID_ROW::set_cell_object(int16_t column, WM_SCREEN_OBJECT* object, bool delete_old)
{
    if (cells.empty() || column < 0 || column >= static_cast<int16_t>(cells.size()))
        return false;
    WM_SCREEN_OBJECT* old = cells[static_cast<size_t>(column)];
    cells[static_cast<size_t>(column)] = object;
    if (old != nullptr && old != object)
    {
        old->hide(false, false);
        if (delete_old)
            dispose_screen_object(old);
    }
    return true;
}
