// WM_GRID: the window onto the rows (scroll position and visible rows), focus moves
// between cells, scroll steps, and the per-frame passes.
#include <algorithm>

#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/widgets/wm_grid.h"
#include "platform/image.h"
#include "platform/input_state.h"
#include "platform/keyboard_handler.h"

namespace
{
// Whether a row from this top on (relative to the inner area's top) shows in a grid of
// inner height H. A grid fitted to a number of rows a page shows only whole rows: its
// pitch leaves a few pixels over, and a row that only starts in them would be drawn cut.
// Other grids show every row that starts inside them, as they always have.
bool row_shows(bool fitted, int32_t top, int32_t row_height, int32_t H)
{
    // With H 100, a row 30 high at top 80 shows in an ordinary grid but not in a fitted one, where
    // it would need to end by 100.
    return fitted ? top + row_height <= H : top <= H;
}
} // namespace

// Brings the range of visible rows into line with the scroll bar's value. That value runs
// backwards: it is at the maximum when the content is at its top, so the pixel offset into the
// content is maximum minus value.
void WM_GRID::update_visible_rows()
{
    if (rows.empty())
        return;
    // Nothing is done while value and maximum are those of the last pass. A caller that needs the
    // range rebuilt anyway, as resize does, first sets the seen values to -1.
    if (scroll.get_value() == seen_value && scroll.get_maximum() == seen_maximum)
        return;
    int16_t focus_column = -1;
    int32_t focus_row = -1;
    // Hidden rows are searched too: the scroll value has already changed, so the focused row may
    // be outside the view by now.
    const bool had_focus = find_focused_cell(&focus_column, &focus_row, true);
    seen_value = scroll.get_value();
    seen_maximum = scroll.get_maximum();
    const int32_t offset = seen_maximum - seen_value;
    const int32_t spacing = style.y_spacing;
    // The old index may lie past the end if rows have been removed, and it is used as a subscript
    // next.
    first_visible_row = std::clamp<int32_t>(first_visible_row, 0, row_count - 1);
    // The search starts from the previous first row, so a small scroll costs a few steps even in a
    // long grid.
    if (first_visible_row > 0 && offset < rows[static_cast<size_t>(first_visible_row - 1)]->bottom)
    {
        while (first_visible_row > 0 && offset < rows[static_cast<size_t>(first_visible_row - 1)]->bottom)
            --first_visible_row;
    }
    else
    {
        while (first_visible_row < row_count - 1 && offset > rows[static_cast<size_t>(first_visible_row)]->bottom)
            ++first_visible_row;
    }
    // A grid that scrolls by rows draws its first row from its top edge, so the first row
    // must be one the view still reaches: an offset at a row's lower edge has passed that
    // row, which drawn at the top would stand a row too high (a line or wheel step of
    // one row would show nothing new). At the end of the content (offset at the maximum)
    // the row under the offset would push the last row below the foot whenever the
    // content does not end on a row's edge; there the first row shown is the first from
    // which every row to the last fits. Inside a row elsewhere that row stays first.
    const bool by_line = (style.extended_flags & ssef_grid_scroll_by_line) != 0;
    if (by_line)
    {
        // With row bottoms at 20, 40 and 60 and offset 40, the walk down from row 0 stops at row
        // 1, since 40 is not greater than 40. This loop goes on to row 2.
        while (first_visible_row < row_count - 1 && offset >= rows[static_cast<size_t>(first_visible_row)]->bottom)
            ++first_visible_row;
        // Three rows of 20 without spacing in an inner height of 50 give a maximum of 10. At
        // offset 10 row 0 is still under the offset, but starting there would cut row 2; the loop
        // moves on to row 1, whose top is 20, and rows 1 and 2 fit.
        if (offset > 0 && offset >= seen_maximum)
            while (first_visible_row < row_count - 1 && get_row_top(first_visible_row) < offset)
                ++first_visible_row;
    }
    const int32_t first_top = get_row_top(first_visible_row);
    // Rows are counted as they are drawn: from the top edge when scrolling by rows.
    const int32_t partial = by_line ? 0 : first_top - offset;
    const int32_t H = get_inner_height();
    last_visible_row = -1;
    for (int32_t r = first_visible_row; r < row_count; ++r)
    {
        const WM_GRID_ROW* row = rows[static_cast<size_t>(r)];
        const bool shows = page_rows != 0 ? row_shows(true, row->get_top(spacing) - first_top + partial, row->height, H)
                                          : row->get_top(spacing) - first_top + partial <= H - partial;
        if (shows)
            last_visible_row = r;
        else
            break;
    }
    // Even if no row passes the test the range holds one row, so the loops from first to last
    // still reach it.
    if (last_visible_row == -1)
        last_visible_row = first_visible_row;
    // Focus must not stay on a row that has been scrolled away. A focused row beyond the middle of
    // the range is taken to lie below the view and the search goes up, otherwise down. With rows 5
    // to 9 in view, focus on row 12 tries 11, 10, 9; focus on row 3 tries 4, 5. The column is
    // kept, and if the row found has no object there the focus is left alone.
    if (had_focus && visible && !is_row_visible(focus_row))
    {
        const bool upward = focus_row > first_visible_row + (last_visible_row - first_visible_row) / 2;
        int32_t r = upward ? focus_row - 1 : focus_row + 1;
        while (r >= 0 && r < row_count && !is_row_visible(r))
            r += upward ? -1 : 1;
        if (r >= 0 && r < row_count)
            if (WM_SCREEN_OBJECT* o = get_cell(focus_column, r))
                o->set_focus();
    }
    if (visible)
        redraw();
}

int32_t WM_GRID::get_header_height() const
{
    // This is the height without the row spacing; draw adds the spacing itself when it clips the
    // rows below.
    return (style.extended_flags & ssef_grid_fix_top_row) && !rows.empty() ? rows[0]->height : 0;
}

// A row counts as visible if it shows whole, which is stricter than lying between
// first_visible_row and last_visible_row. With an inner height of 100 and a fixed top row of 20, a
// row 30 high counts from top 20 to top 70.
bool WM_GRID::is_row_visible(int32_t row)
{
    const WM_GRID_ROW* r = get_row(row);
    if (!visible || r == nullptr)
        return false;
    const int32_t top = r->get_top(style.y_spacing) - (is_scrolling() ? get_offset() : 0);
    return top >= get_header_height() && top + r->height <= get_inner_height();
}

void WM_GRID::show_row(int32_t row)
{
    const WM_GRID_ROW* target = get_row(row);
    if (target == nullptr)
        return;
    // The target takes the place of the row at the edge it is nearer to: the first visible row
    // when it lies above the view, otherwise the last.
    const WM_GRID_ROW* reference = get_row(row < first_visible_row ? first_visible_row : last_visible_row);
    if (visible && is_row_visible(row))
    {
        update_visible_rows();
        return;
    }
    // Lines up the target's bottom with the place where the reference row's bottom was. A
    // reference bottom of 200 and a target bottom of 260 lower the value by 60, which raises the
    // offset by 60.
    if (reference != nullptr)
        scroll.set_value(scroll.get_value() + reference->bottom - target->bottom);
    if (visible && is_row_visible(row))
    {
        update_visible_rows();
        return;
    }
    // If the reference row was itself cut off at the foot, the target now is too; one more row
    // height moves the content further up.
    scroll.set_value(scroll.get_value() - target->height);
    if (visible)
        update_visible_rows();
}

void WM_GRID::focus_cell(int16_t column, int32_t row)
{
    const WM_GRID_ROW* target = get_row(row);
    if (target == nullptr)
        return;
    WM_SCREEN_OBJECT* object = target->get_cell_object(column);
    if (object == nullptr || !object->can_take_focus())
        return;
    // The row that held the focus has to be found before set_focus changes the focused object. If
    // no wholly visible row holds it, the first visible row serves as reference.
    int16_t fc;
    int32_t reference;
    if (!find_focused_cell(&fc, &reference, false))
        reference = first_visible_row;
    object->set_focus();
    if (visible && is_row_visible(row))
        return;
    // Row 0 may be the fixed top row, and a target moved to its place would lie beneath it. Row 1
    // is used instead, whether or not the top row is fixed.
    if (reference == 0 && row > 0)
        reference = 1;
    // The visible range is not renewed here; monitor and process do that when they next see the
    // changed value.
    if (const WM_GRID_ROW* ref = get_row(reference))
        scroll.set_value(scroll.get_value() + ref->bottom - target->bottom);
}

bool WM_GRID::find_focused_cell(int16_t* column_out, int32_t* row_out, bool include_hidden)
{
    // Empty cells hold null, so without this test a null focus would match the first of them.
    if (focused_object == nullptr)
        return false;
    for (int32_t r = 0; r < row_count; ++r)
    {
        // In a hidden grid no row counts as visible, so there a search without include_hidden
        // finds nothing. The outputs are written on success alone.
        if (visible ? (!include_hidden && !is_row_visible(r)) : !include_hidden)
            continue;
        const WM_GRID_ROW* row = rows[static_cast<size_t>(r)];
        for (size_t c = 0; c < row->cells.size(); ++c)
            if (row->cells[c] == focused_object)
            {
                *column_out = static_cast<int16_t>(c);
                *row_out = r;
                return true;
            }
    }
    return false;
}

// Direction 0 is left, 1 right, 2 up and anything above that down. The search starts beside the
// given cell and does not wrap; cells that are empty, hidden or, on request, unable to take focus
// are passed over. A column of -1 going right, or a row of -1 going down, therefore starts at the
// first cell.
WM_SCREEN_OBJECT* WM_GRID::find_neighbour_cell(int32_t direction, int16_t column, int32_t row, int16_t* column_out,
                                               int32_t* row_out, bool focusable_only)
{
    auto candidate = [&](int16_t c, int32_t r) -> WM_SCREEN_OBJECT* {
        WM_SCREEN_OBJECT* o = get_cell(c, r);
        if (o == nullptr || !o->visible || (focusable_only && !o->can_take_focus()))
            return nullptr;
        *column_out = c;
        *row_out = r;
        return o;
    };
    if (direction <= 1)
    {
        const WM_GRID_ROW* r = get_row(row);
        if (row < 0 || r == nullptr)
            return nullptr;
        const int16_t step = direction == 0 ? -1 : 1;
        for (int16_t c = static_cast<int16_t>(column + step); c >= 0 && c < r->column_count; c = static_cast<int16_t>(c + step))
            if (WM_SCREEN_OBJECT* o = candidate(c, row))
                return o;
        return nullptr;
    }
    if (column < 0)
        return nullptr;
    const int32_t step = direction == 2 ? -1 : 1;
    for (int32_t r = row + step; r >= 0 && r < row_count; r += step)
        if (WM_SCREEN_OBJECT* o = candidate(column, r))
            return o;
    return nullptr;
}

int32_t WM_GRID::scroll_step_callback(WM_SCROLLBAR* bar, int32_t kind)
{
    // The cast is unchecked, so the callback may be set only on a scroll bar whose owner is a
    // WM_GRID.
    auto* grid = bar != nullptr ? static_cast<WM_GRID*>(bar->owner) : nullptr;
    return grid != nullptr ? grid->get_scroll_step(kind) : 0;
}

// Gives the distance in pixels for a line up (1), line down (2), page up (3) or page down (4). The
// caller adds it to the scroll value for the up kinds and subtracts it for the down kinds. A fixed
// line_step or page_step takes precedence, even without rows.
int32_t WM_GRID::get_scroll_step(int32_t kind)
{
    if ((kind == 1 || kind == 2) && line_step != 0)
        return line_step;
    if ((kind == 3 || kind == 4) && page_step != 0)
        return page_step;
    if (kind < 1 || kind > 4 || rows.empty())
        return 0;
    const int32_t offset = get_offset(), H = get_inner_height();
    auto bottom = [&](int32_t r) { return rows[static_cast<size_t>(r)]->bottom; };
    // The row under the offset, which at the end of a grid scrolling by rows may lie
    // above its first row shown: a line up from there is the rest of that row.
    int32_t start = std::clamp<int32_t>(first_visible_row, 0, row_count - 1);
    while (start > 0 && bottom(start - 1) > offset)
        --start;
    // k becomes the first row whose bottom lies beyond the offset; the last row stands in if there
    // is none.
    int32_t k = row_count - 1;
    for (int32_t r = start; r < row_count; ++r)
        if (bottom(r) > offset)
        {
            k = r;
            break;
        }
    // The part of row k already scrolled off above the view.
    const int32_t hidden = offset - get_row_top(k);
    switch (kind)
    {
    case 1:
        // A row that is partly cut is first brought fully into view. With row k from 40 to 60 and
        // offset 55, a line up is 15 and a line down is 5, so both end on a row's edge.
        if (hidden != 0)
            return hidden;
        return k > 0 ? rows[static_cast<size_t>(k - 1)]->height + style.y_spacing : 0;
    case 2:
        return bottom(k) - offset;
    case 3:
    {
        // Goes up to the furthest row whose bottom is less than H above that of row k, so that a
        // row stays in common between the pages. Rows of 20, H 60 and offset 100: k is row 5 with
        // bottom 120, limit is 61, t ends at row 3 with bottom 80, and the step is 40. The view
        // changes from rows 5 to 7 to rows 3 to 5.
        const int32_t limit = bottom(k) - H + 1;
        if (k > 0 && bottom(k - 1) >= limit)
        {
            int32_t t = k - 1;
            while (t > 0 && bottom(t - 1) >= limit)
                --t;
            return bottom(k) - bottom(t) + hidden;
        }
        return hidden;
    }
    default:
    {
        // The same overlap going down. In the example for page up, limit is 179 and row 8 with
        // bottom 180 is the first to reach it, so the step is 160 - 120 = 40 and row 7 is shown on
        // both pages.
        const int32_t limit = bottom(k) + H - 1;
        int32_t s = row_count - 1;
        for (int32_t r = k + 1; r < row_count; ++r)
            if (bottom(r) >= limit)
            {
                s = r;
                break;
            }
        return (s > 0 ? bottom(s - 1) : 0) - bottom(k) - hidden;
    }
    }
}

// The span is not cut to the grid, so a row scrolled out gives positions outside it. The bottom is
// inclusive, and on false neither output is written.
bool WM_GRID::get_row_screen_span(int32_t row, int32_t* top, int32_t* bottom)
{
    const WM_GRID_ROW* r = get_row(row);
    if (r == nullptr)
        return false;
    const int32_t view_top = r->get_top(style.y_spacing) - (is_scrolling() ? get_offset() : 0);
    *top = y + style.border_top_gap + view_top;
    *bottom = *top + r->height - 1;
    return true;
}

int16_t WM_GRID::get_page_row_pitch(int16_t n) const
{
    if (n == 0)
        return 0;
    // n rows have n - 1 spacings between them, so one spacing is added before dividing. Height
    // 206, borders of 3, spacing 5 and n 5 give 205 / 5 = 41: a row of 36 and its spacing.
    return static_cast<int16_t>((height + style.y_spacing - style.border_top_gap - style.border_bottom_gap) / n);
}

void WM_GRID::resize(int16_t new_width, int16_t new_height, bool resize_children)
{
    if (new_width == width && new_height == height)
        return;
    WM_SCREEN_OBJECT::resize(new_width, new_height, resize_children);
    delete_scrollbar();
    // The same pitch as in get_page_row_pitch, less the spacing, and at least 1 so that a very low
    // grid still has a row height.
    if (page_rows != 0)
        row_height = std::max<int16_t>(
            1, static_cast<int16_t>((new_height - style.border_top_gap - style.border_bottom_gap + style.y_spacing) /
                                        page_rows -
                                    style.y_spacing));
    int32_t partial = 0;
    if (!rows.empty())
    {
        const int32_t maximum = std::max<int32_t>(0, get_content_height() - get_inner_height());
        if (maximum != scroll.get_maximum())
        {
            scroll.set_long(scroll.maximum, maximum);
            if (visible)
                redraw();
        }
        // Without this, update_visible_rows would return early when value and maximum happen to be
        // unchanged, although the inner height is different.
        seen_value = seen_maximum = -1;
        update_visible_rows();
        // When scrolling by rows the first row is drawn from the top edge, so partial stays 0.
        if (is_scrolling() && !(style.extended_flags & ssef_grid_scroll_by_line))
            partial = get_row_top(first_visible_row) - get_offset();
    }
    last_visible_row = -1;
    const int32_t first_top = get_row_top(first_visible_row);
    for (int32_t r = 0; r < row_count; ++r)
    {
        WM_GRID_ROW* row = rows[static_cast<size_t>(r)];
        if (page_rows != 0)
        {
            row->apply_height(row_height, style);
            // Each bottom builds on the one before, so the rows must be handled in order from 0.
            // Spacing 5 and height 36 give 41, 82 and so on.
            row->bottom = (r > 0 ? rows[static_cast<size_t>(r - 1)]->bottom : 0) + style.y_spacing + row->height;
        }
        row->layout_columns(width, style);
        // The loop does not stop at the first row that fails this test, because rows out of view
        // need their columns laid out as well.
        if (r >= first_visible_row && row_shows(page_rows != 0, row->get_top(style.y_spacing) - first_top + partial,
                                                row->height, get_inner_height()))
            last_visible_row = r;
    }
    if (last_visible_row == -1 && !rows.empty())
        last_visible_row = first_visible_row;
}

// ---- Per-frame passes --------------------------------------------------------------------

bool WM_GRID::handle_keys()
{
    // The key is only looked at here and is taken from the queue once it is known to be used, so
    // other keys are left there.
    const int32_t key = peek_last_key();
    int16_t column;
    int32_t row;
    // While a cell in a wholly visible row has the focus, arrows move the focus instead of
    // scrolling. The key is used up even when there is no neighbour to go to.
    if ((key == PC_KEY_UP || key == PC_KEY_LEFT || key == PC_KEY_RIGHT || key == PC_KEY_DOWN) &&
        find_focused_cell(&column, &row, false))
    {
        get_last_key();
        const int32_t direction = key == PC_KEY_UP ? 2 : key == PC_KEY_LEFT ? 0 : key == PC_KEY_RIGHT ? 1 : 3;
        int16_t nc;
        int32_t nr;
        if (WM_SCREEN_OBJECT* o = find_neighbour_cell(direction, column, row, &nc, &nr, true))
        {
            o->set_focus();
            // The new row takes the place on screen that the old one had, so the focus seems to
            // stand still while the rows move.
            if (!is_row_visible(nr))
                scroll.set_value(scroll.get_value() + rows[static_cast<size_t>(row)]->bottom -
                                 rows[static_cast<size_t>(nr)]->bottom);
        }
        return true;
    }
    // Scrolling keys work only while this grid's scroll bar is the wheel target; monitor makes it
    // so when the pointer is over the grid.
    if (scrollbar == nullptr || wheel_target != scrollbar)
        return false;
    const bool control = is_key_down(PC_KEY_LEFT_CONTROL) || is_key_down(PC_KEY_RIGHT_CONTROL);
    switch (key)
    {
    case PC_KEY_HOME:
        // The maximum is the top of the content because the value runs backwards; End goes to the
        // minimum for the same reason.
        scroll.set_value(scroll.get_maximum());
        break;
    case PC_KEY_UP:
        scroll.set_value(scroll.get_value() + get_scroll_step(control ? 3 : 1));
        break;
    case PC_KEY_PAGE_UP:
        scroll.set_value(scroll.get_value() + get_scroll_step(3));
        break;
    case PC_KEY_END:
        scroll.set_value(scroll.get_minimum());
        break;
    case PC_KEY_DOWN:
        scroll.set_value(scroll.get_value() - get_scroll_step(control ? 4 : 2));
        break;
    case PC_KEY_PAGE_DOWN:
        scroll.set_value(scroll.get_value() - get_scroll_step(4));
        break;
    default:
        return false;
    }
    get_last_key();
    if (visible)
        redraw();
    return true;
}

WM_RESULT_CODE WM_GRID::monitor_cells()
{
    // A tall row half scrolled out keeps its buttons beyond the grid's edge.
    const WM_POINTER_CLIP clip(x, y, x + width - 1, y + height - 1);
    // Once the view has left row 0, the loop over visible rows no longer reaches the fixed top
    // row, so it is handled here, ahead of the rows that slide beneath it.
    if ((style.extended_flags & ssef_grid_fix_top_row) && first_visible_row != 0)
        for (size_t c = 0; row_count > 0 && c < rows[0]->cells.size(); ++c)
            if (WM_SCREEN_OBJECT* o = rows[0]->cells[c])
                if (WM_RESULT_CODE r = o->monitor())
                    return r;
    const int32_t last_line = y + height - style.border_bottom_gap - 1;
    const int32_t H = get_inner_height();
    // Rows are looked up again after every call: a cell's callback may remove rows.
    for (int32_t r = first_visible_row; r <= last_visible_row && r < row_count; ++r)
        for (size_t c = 0; r < row_count && c < rows[static_cast<size_t>(r)]->cells.size(); ++c)
        {
            WM_SCREEN_OBJECT* o = rows[static_cast<size_t>(r)]->cells[c];
            if (o == nullptr || !o->visible)
                continue;
            // A cell whose middle is at or past the last inner line gets no input. With last_line
            // 199, a cell 20 high at y 190 is skipped and one at 185 is not. A cell taller than
            // the inner area is exempt, since its middle may be out of reach at many scroll
            // positions.
            if (o->y + o->height / 2 >= last_line && o->height <= H)
                continue;
            if (WM_RESULT_CODE result = o->monitor())
                return result;
        }
    return 0;
}

WM_RESULT_CODE WM_GRID::monitor()
{
    if (!visible)
        return 0;
    WM_RESULT_CODE result = WM_SCREEN_OBJECT::monitor();
    // This has to come before handle_keys, which ignores the scrolling keys unless the bar is the
    // wheel target.
    if (scrollbar != nullptr && contains_point(get_mouse_x(), get_mouse_y()) && wheel_target != scrollbar)
        scrollbar->set_wheel_target();
    if (keyboard_scrolling)
    {
        take_key_queue();
        handle_keys();
        release_key_queue();
    }
    // The scroll bar comes before the cells, and a nonzero result from an earlier stage keeps the
    // later ones from running.
    if (result == 0 && scrollbar != nullptr)
        result = scrollbar->monitor();
    if (result == 0)
        result = monitor_cells();
    // Runs whatever the result, so that scrolling done by keys, bar or cells in this pass is
    // reflected in the visible range.
    update_visible_rows();
    return result;
}

WM_RESULT_CODE WM_GRID::process_cells(bool top_level)
{
    if ((style.extended_flags & ssef_grid_fix_top_row) && first_visible_row != 0)
        for (size_t c = 0; row_count > 0 && c < rows[0]->cells.size(); ++c)
            if (WM_SCREEN_OBJECT* o = rows[0]->cells[c])
                if (WM_RESULT_CODE r = o->process(top_level))
                    return r;
    // As in monitor_cells, the bounds are tested again for each cell because a callback may remove
    // rows. Hidden cells and cells at the foot are not filtered out here.
    for (int32_t r = first_visible_row; r <= last_visible_row && r < row_count; ++r)
        for (size_t c = 0; r < row_count && c < rows[static_cast<size_t>(r)]->cells.size(); ++c)
            if (WM_SCREEN_OBJECT* o = rows[static_cast<size_t>(r)]->cells[c])
                if (WM_RESULT_CODE result = o->process(top_level))
                    return result;
    return 0;
}

WM_RESULT_CODE WM_GRID::process(bool top_level)
{
    if (!visible)
        return 0;
    WM_RESULT_CODE result = WM_SCREEN_OBJECT::process(top_level);
    if (result == 0 && scrollbar != nullptr)
        result = scrollbar->process(top_level);
    if (result == 0)
        result = process_cells(top_level);
    update_visible_rows();
    return result;
}

void WM_GRID::draw()
{
    const WM_DIRTY_RECTANGLE* d = get_current_dirty_rectangle();
    if (d == nullptr || !visible)
        return;
    IMAGE* screen = get_target_image();
    const WM_SAVED_CLIP outer(screen);
    // clip_set marks that the dirty rectangle is already part of the clip. Only the draw that set
    // it clears it again, so a nested draw leaves the outer state alone.
    const bool outermost = !clip_set;
    if (outermost)
    {
        screen->intersect_clip(d->left, d->top, d->right, d->bottom);
        clip_set = true;
    }
    // Just the grid's own background depends on this overlap test; the cells, scroll bar and
    // children are asked to draw in any case.
    if (d->right >= x && x + width > d->left && d->bottom >= y && y + height > d->top)
    {
        render();
        drawn = true;
        dirty = false;
    }
    const WM_SAVED_CLIP saved(screen);
    const bool fixed = (style.extended_flags & ssef_grid_fix_top_row) != 0;
    int32_t header = 0;
    if (fixed && !rows.empty())
    {
        // The fixed row is drawn before the clip is narrowed, because the narrowed area begins
        // below it.
        for (size_t c = 0; c < rows[0]->cells.size(); ++c)
            if (WM_SCREEN_OBJECT* o = rows[0]->cells[c])
                o->draw();
        header = style.y_spacing + rows[0]->height;
    }
    // Cuts rows that are partly scrolled out, at the borders and at the lower edge of the fixed
    // row with its spacing.
    screen->intersect_clip(static_cast<int16_t>(x + style.border_left_gap),
                           static_cast<int16_t>(y + style.border_top_gap + header),
                           static_cast<int16_t>(x + width - 1 - style.border_right_gap),
                           static_cast<int16_t>(y + height - 1 - style.border_bottom_gap));
    for (int32_t r = first_visible_row; r <= last_visible_row && r < row_count; ++r)
    {
        if (fixed && r == 0)
            continue;
        for (WM_SCREEN_OBJECT* o : rows[static_cast<size_t>(r)]->cells)
            if (o != nullptr)
                o->draw();
    }
    // The scroll bar and the children may lie outside the cell area, so the clip from before the
    // narrowing is put back first.
    saved.restore();
    if (scrollbar != nullptr)
        scrollbar->draw();
    for (size_t i = 0; i < children.size(); ++i)
        if (!children[i]->is_in_top_level_list())
            children[i]->draw();
    if (outermost)
        clip_set = false;
    outer.restore();
}

// Rows that are cut at an edge are left out. The callback must not add or remove cells or rows:
// the inner loop walks the row's own vector and does not look it up again.
void WM_GRID::visit_visible_cells(void (*visit)(WM_SCREEN_OBJECT*, void*), void* data)
{
    for (int32_t r = first_visible_row; r <= last_visible_row && r < row_count; ++r)
    {
        if (!is_row_visible(r))
            continue;
        for (WM_SCREEN_OBJECT* o : rows[static_cast<size_t>(r)]->cells)
            if (o != nullptr)
                visit(o, data);
    }
}
