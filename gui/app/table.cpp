/*
 * Builds the widget tree of a list (top strip, background, titles, and a grid with a heading row)
 * and fills the grid with cells supplied by the owner. Changes of view, filter, page or sort set
 * bits in pending_work, and monitor later runs build_grid and then refresh_rows. refresh_rows asks
 * the owner for a range of records; the owner answers from inside that call, first with
 * set_row_count, which drops the old rows and zeroes the values, then with set_cell_object. Grid
 * row 0 holds the headings, and with a repeat count above 1 several records share one grid row, so
 * record numbers are translated wherever a cell is reached.
 */
#include "gui/app/table.h"

#include <algorithm>
#include <climits>
#include <string>

#include "gui/app/page_selector.h"
#include "gui/app/table_impl.h"
#include "gui/core/shaded_box.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_grid_row.h"
#include "gui/widgets/wm_menu.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"

int32_t table_sub_sort_key_code = PC_KEY_LEFT_SHIFT;

namespace table_impl
{

// Gives the part of the heading style name that depends on position, so the outer headings can
// have their own edges. Three headings give FIRST, MIDDLE, LAST.
const char* place_word(int32_t p, int32_t count)
{
    // Tested first, because a lone heading is at position 0 and at the last position at once.
    if (count == 1)
        return "ONLY";
    if (p == 0)
        return "FIRST";
    return p == count - 1 ? "LAST" : "MIDDLE";
}
} // namespace table_impl

namespace ti = table_impl;

TABLE::TABLE(GUI_SKIN* table_skin, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
             const TABLE_VIEW& template_view, TABLE_CALLBACK owner, void* data, int32_t table_flags,
             int16_t height_of_rows, WM_CALLBACK click_callback, intptr_t user_data_1_in,
             intptr_t user_data_2_in)
    : TABLE(table_skin, x1, y1, x2, y2, template_view, owner, data, table_flags, height_of_rows,
            TABLE_STORAGE(), click_callback, user_data_1_in, user_data_2_in)
{
}

// The other constructor delegates here with an empty TABLE_STORAGE. The fields below must be set
// before build, which reads the skin, size, flags and row height.
TABLE::TABLE(GUI_SKIN* table_skin, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
             const TABLE_VIEW& template_view, TABLE_CALLBACK owner, void* data, int32_t table_flags,
             int16_t height_of_rows, const TABLE_STORAGE& where, WM_CALLBACK click_callback,
             intptr_t user_data_1_in, intptr_t user_data_2_in)
    : WM_SCREEN_OBJECT(true, click_callback, user_data_1_in, user_data_2_in), storage(where)
{
    skin = table_skin != nullptr ? table_skin : &get_gui_skin();
    x = x1;
    y = y1;
    // Both corners belong to the table, hence the + 1: x1 = 10 and x2 = 109 make a width of 100.
    width = static_cast<int16_t>(x2 - x1 + 1);
    height = static_cast<int16_t>(y2 - y1 + 1);
    owner_callback = owner;
    owner_data = data;
    flags = table_flags;
    // A negative height takes the skin's default. Zero is kept as given, and build_grid then makes
    // no grid.
    row_height = height_of_rows < 0 ? static_cast<int16_t>(skin->get_constant("TABLE_DEFAULT_ROW_HEIGHT"))
                                    : height_of_rows;
    build(template_view);
}

// Runs once, from the constructor. The steps depend on each other: the template and the stored
// state come first, then the strip, whose height places the background, then the titles, whose
// heights bound the grid.
void TABLE::build(const TABLE_VIEW& given_template)
{
    current_view.copy_from(given_template);
    current_view.repeat_count = clamp_table_repeat_count(current_view.repeat_count);
    // The first preset view serves as the template, and template_view() reads the front of the
    // list without a check, so this must come before anything that calls apply_view or set_filter.
    add_preset_view(given_template);
    ti::register_table(this);
    load_stored();
    const WM_STYLE_SET& background_style =
        skin->get_style_set((flags & TABLE_BLANK_BACKGROUND) != 0 ? "BLANK" : "TABLE_BACKGROUND");
    if ((flags & TABLE_PAGED) != 0)
    {
        page_selector = new PAGE_SELECTOR(skin, -1, 0, static_cast<int16_t>(width - 1), -1, current_page,
                                          current_page, "TABLE", nullptr, 0, 0);
        // The selector reports its page changes to the table.
        page_selector->callback = handle_menu_callback;
        // The callback is a static function, so the table travels along as user data 1, and user
        // data 2 tells a page change from a heading's column number.
        page_selector->user_data_1 = reinterpret_cast<intptr_t>(this);
        page_selector->user_data_2 = ti::COMMAND_PAGE;
        add_object(page_selector, true);
    }
    if ((flags & TABLE_VIEW_MENU) != 0)
        build_view_menu();
    if ((flags & TABLE_FILTER_MENU) != 0)
        build_filter_menu();
    // The top strip holds the page selector and the menus.
    const int32_t strip_spacing = skin->get_style_set("TABLE_BACKGROUND").y_spacing;
    // The background starts below the tallest control present plus one spacing: heights 20 and 24
    // with spacing 4 give 28. Without any of them it stays 0 and the background takes the full
    // height.
    int32_t top = 0;
    for (WM_SCREEN_OBJECT* o :
         {static_cast<WM_SCREEN_OBJECT*>(page_selector), static_cast<WM_SCREEN_OBJECT*>(view_menu),
          static_cast<WM_SCREEN_OBJECT*>(filter_menu)})
        if (o != nullptr)
            top = std::max<int32_t>(top, o->height + strip_spacing);
    background = new WM_SCRIPT(0, static_cast<int16_t>(top), static_cast<int16_t>(width - 1),
                               static_cast<int16_t>(height - 1), background_style, "");
    add_object(background, true);
    // A negative gap in the style counts as 0 when children are placed.
    const int16_t gl = std::max<int16_t>(0, background->border_left_gap);
    const int16_t gr = std::max<int16_t>(0, background->border_right_gap);
    const int16_t right = static_cast<int16_t>(background->width - gr - gl - 1);
    if ((flags & TABLE_UPPER_TITLE) != 0)
    {
        upper_title = new WM_SCRIPT(gl, std::max<int16_t>(0, background->border_top_gap), right, -1,
                                    skin->get_style_set("TABLE_UPPER_TITLE"), "");
        background->add_object(upper_title, true);
    }
    if ((flags & TABLE_LOWER_TITLE) != 0)
    {
        // Made at the top first, because its height is known only once it exists; move_to then
        // sets it against the bottom gap.
        lower_title = new WM_SCRIPT(0, 0, right, -1, skin->get_style_set("TABLE_LOWER_TITLE"), "");
        lower_title->move_to(gl, static_cast<int16_t>(background->height -
                                                      std::max<int16_t>(0, background->border_bottom_gap) -
                                                      lower_title->height));
        background->add_object(lower_title, true);
    }
    build_grid();
    // With TABLE_NO_INITIAL_FILL the owner is not called from inside the constructor, and the grid
    // holds just its headings until a refresh is asked for.
    if ((flags & TABLE_NO_INITIAL_FILL) == 0)
        refresh_rows();
}

TABLE::~TABLE()
{
    // The order matters: the state is stored while the views, filters and grid still exist, and
    // the table leaves the register of live tables before the lists it owns are freed.
    drop_focus_and_press();
    store();
    detach_dialogs();
    ti::unregister_table(this);
    for (TABLE_VIEW* v : preset_views)
        delete v;
    for (TABLE_VIEW* v : saved_views)
        delete v;
    for (TABLE_FILTER* f : preset_filters)
        delete f;
    for (TABLE_FILTER* f : saved_filters)
        delete f;
}

// Counts the heading row too. With an inner height of 200, rows of 18 and a spacing of 2, (200 +
// 2) / 20 gives 10 rows, which take 10 * 18 + 9 * 2 = 198. The answer is at least 1, also without
// a grid.
int32_t TABLE::get_fit_rows() const
{
    if (grid == nullptr || row_height <= 0)
        return 1;
    // n rows take n row heights and n - 1 spacings.
    const int32_t spacing = std::max<int16_t>(0, grid->style.y_spacing);
    return std::max<int32_t>(1, (grid->get_inner_height() + spacing) /
                                    std::max<int32_t>(1, grid->row_height + spacing));
}

// The heading row is taken off before multiplying: 10 fitting rows and a repeat count of 2 give 2
// * 9 = 18 records. The minimum of 1 keeps the divisions by the page size in set_row_count valid.
int32_t TABLE::get_page_size() const
{
    return std::max<int32_t>(1, get_repeat() * (get_fit_rows() - 1));
}

// Pages count from 1. Once a selector exists it holds the true page, and the table's own field
// stands in without one.
int32_t TABLE::get_current_page() const
{
    return page_selector != nullptr ? page_selector->current_page : current_page;
}

// Replaces the grid and its headings to match current_view. The old cells go with the old grid, so
// a caller that still wants rows must refresh them afterwards, as monitor and build do.
void TABLE::build_grid()
{
    const WM_STYLE_SET& grid_style = skin->get_style_set("TABLE_GRID");
    const WM_STYLE_SET& scrollbar_style = skin->get_style_set("TABLE_SCROLLBAR");
    const int32_t columns = get_columns();
    // With no visible column or a row height of 0 the method leaves before touching the old grid,
    // so a grid made earlier stays in place. Before the first build, grid stays null, which is why
    // the other methods test it.
    if (columns == 0 || row_height == 0)
        return;
    if (grid != nullptr)
    {
        // The pointer is cleared at once so that nothing reaches the removed grid before the new
        // one is assigned.
        background->remove_object(grid, true, true);
        grid = nullptr;
    }
    const int32_t repeat = get_repeat();
    // The view's columns are laid side by side repeat times: 3 columns and a repeat count of 2
    // make 6 grid columns, where grid columns 0 and 3 both take the width of view column 0.
    std::vector<int16_t> widths(static_cast<size_t>(repeat * columns));
    for (int32_t i = 0; i < repeat * columns; ++i)
        widths[static_cast<size_t>(i)] = current_view.get_column(i % columns)->width;
    const int16_t gl = std::max<int16_t>(0, background->border_left_gap);
    const int16_t gr = std::max<int16_t>(0, background->border_right_gap);
    const int16_t gt = std::max<int16_t>(0, background->border_top_gap);
    const int16_t gb = std::max<int16_t>(0, background->border_bottom_gap);
    const int16_t spacing = std::max<int16_t>(
        0,
        skin->get_style_set((flags & TABLE_BLANK_BACKGROUND) != 0 ? "BLANK" : "TABLE_BACKGROUND").y_spacing);
    const int16_t grid_top =
        static_cast<int16_t>(upper_title != nullptr ? gt + upper_title->height + spacing : gt);
    // The bottom is the last line inside the background, hence the - 1. The lower title and one
    // spacing are taken off when there is one.
    const int16_t grid_bottom = static_cast<int16_t>(
        background->height - gb - 1 - (lower_title != nullptr ? lower_title->height + spacing : 0));
    grid = new WM_GRID(gl, grid_top, static_cast<int16_t>(background->width - gr - 1), grid_bottom,
                       row_height, static_cast<int16_t>(widths.size()), widths.data(), grid_style,
                       scrollbar_style, nullptr, 0, 0);
    grid->keyboard_scrolling = true;
    grid->row_limit = -1;
    background->add_object(grid, true);
    const bool small = (flags & TABLE_SMALL_HEADINGS) != 0;
    const int32_t count = repeat * columns;
    // Positions whose heading shows the abbreviation (a heading of the same category
    // before them was too narrow for its name).
    std::vector<bool> abbreviate(static_cast<size_t>(count), false);
    // A heading is a WM_BUTTON when its column can be sorted and a WM_SCRIPT otherwise, so the
    // kind flag must be checked before the cast.
    auto set_caption = [](WM_SCREEN_OBJECT* heading, const char* text)
    {
        if ((heading->kind_flags & WM_KIND_BUTTON) != 0)
            static_cast<WM_BUTTON*>(heading)->set_text(text, false);
        else
            static_cast<WM_SCRIPT*>(heading)->set_string_and_fit(text, false);
    };
    for (int32_t p = 0; p < count; ++p)
    {
        const int32_t c = p % columns;
        const TABLE_VIEW_COLUMN* col = current_view.get_column(c);
        const char* caption = col->name.c_str();
        if ((col->flags & TABLE_COLUMN_NO_CAPTION) != 0)
            caption = "";
        else if (abbreviate[static_cast<size_t>(p)] && !col->abbreviation.empty())
            caption = col->abbreviation.c_str();
        std::string style = std::string("TABLE_HEADING_") + ti::place_word(p, count);
        WM_SCREEN_OBJECT* heading = nullptr;
        if ((col->flags & TABLE_COLUMN_NOT_SORTABLE) != 0)
        {
            style += small ? "_SMALL_NON_SORTABLE" : "_NON_SORTABLE";
            auto* label = new WM_SCRIPT(0, 0, -1, 0, skin->get_style_set(style.c_str()), caption);
            if ((col->flags & TABLE_COLUMN_CENTRED_CAPTION) != 0)
                label->label_flags &= ~static_cast<uint32_t>(WM_LABEL_LEFT | WM_LABEL_RIGHT);
            heading = label;
        }
        else
        {
            style +=
                col->sort_priority >= 0 ? (small ? "_SMALL_SORTING" : "_SORTING") : (small ? "_SMALL" : "");
            const char* hint = nullptr;
            if ((flags & TABLE_HEADING_HINTS) != 0)
                hint = col->description.empty() ? col->name.c_str() : col->description.c_str();
            // User data 2 is the view column c, not the position p, so repeated headings sort the
            // same column: with 3 columns, positions 1 and 4 both report 1.
            auto* button =
                new WM_BUTTON(0, 0, -1, 0, skin->get_style_set(style.c_str()), caption, hint,
                              handle_menu_callback, reinterpret_cast<intptr_t>(this), c, WM_CLICK_RELEASE);
            if (col->sort_priority >= 0)
                if (const IMAGE* arrow =
                        skin->get_image(col->sort_reversed != 0 ? "SORT_ASCENDING" : "SORT_DESCENDING"))
                    button->icon.copy_from(*arrow);
            // The sort arrow keeps the right end of the heading: a caption that fits
            // only without it is cut, so the width measured below holds both.
            button->widen_for_side_icon();
            if ((col->flags & TABLE_COLUMN_CENTRED_CAPTION) != 0)
                button->button_flags &= ~static_cast<uint32_t>(WM_BUTTON_LEFT | WM_BUTTON_RIGHT);
            heading = button;
        }
        // The natural width is noted before the heading enters the grid, because placing it may
        // narrow it to its column; the comparison below shows whether the caption lost room.
        const int16_t made_width = heading->width;
        if (grid->set_cell(static_cast<int16_t>(p), 0, heading) == nullptr)
        {
            // The grid did not take the heading, so it still belongs to this loop and must be
            // freed here.
            delete heading;
            continue;
        }
        if (heading->width >= made_width)
            continue;
        // Too narrow for its caption: the abbreviation, when it has one.
        if (!col->abbreviation.empty() && col->abbreviation != caption)
            set_caption(heading, col->abbreviation.c_str());
        if ((flags & TABLE_ABBREVIATE_CATEGORY) == 0)
            continue;
        // One narrow heading switches its whole category, so related columns don't mix full names
        // and abbreviations. Headings from p on are marked for when the loop makes them; those
        // before p already exist and are changed in place.
        for (int32_t q = 0; q < count; ++q)
        {
            const TABLE_VIEW_COLUMN* other = current_view.get_column(q % columns);
            if (other->category != col->category || (other->flags & TABLE_COLUMN_NO_CAPTION) != 0)
                continue;
            if (q >= p)
                abbreviate[static_cast<size_t>(q)] = true;
            else if (!other->abbreviation.empty())
                if (WM_SCREEN_OBJECT* before = grid->get_cell(static_cast<int16_t>(q), 0))
                    set_caption(before, other->abbreviation.c_str());
        }
    }
}

// Asks the owner for the records to show and then settles the scroll position and layout. It can
// run inside itself: set_row_count calls it from within the owner's callback when the current page
// has vanished, and refresh_depth leaves the final steps to the outermost call.
void TABLE::refresh_rows()
{
    int32_t first = 0, last = INT32_MAX;
    if (page_selector != nullptr)
    {
        const int32_t size = get_page_size();
        // Page 3 with 18 records per page asks for 36 to 53. The end may lie beyond the list,
        // since the owner's count is not known until it answers.
        first = (get_current_page() - 1) * size;
        last = first + size - 1;
    }
    else if ((flags & (TABLE_FILL_VISIBLE_ONLY | TABLE_FILL_ON_SCROLL)) != 0)
        last = (get_fit_rows() - 1) * get_repeat() - 1;
    ++refresh_depth;
    // A nested refresh sets this to true and the outer one does not reset it afterwards, so it
    // still reads true once the outer call ends.
    refreshed_inside = refresh_depth > 1;
    if (owner_callback != nullptr)
        owner_callback(this, TABLE_EVENT_FILL_ROWS, first, last, owner_data, nullptr, nullptr);
    --refresh_depth;
    const bool on_scroll = (flags & TABLE_FILL_ON_SCROLL) != 0 && page_selector == nullptr;
    if (on_scroll && refresh_depth == 0)
    {
        // The owner has had its chance to fill these, so fill_missing_rows won't ask for them
        // again. set_row_count sizes row_built to the count, which keeps the index in range.
        for (int32_t r = first; r <= last && r < row_count; ++r)
            row_built[static_cast<size_t>(r)] = 1;
        // Empty rows stand for the records not filled yet, so the scroll bar spans the
        // whole list. A last row this refresh filled keeps its cell.
        const int32_t last_row = (row_count - 1) / get_repeat() + 1;
        if (grid != nullptr && row_count > 0 && grid->get_cell(0, last_row) == nullptr)
            grid->set_cell(0, last_row, nullptr);
    }
    // The rows are laid out once per refresh, not after every cell.
    if (grid != nullptr && refresh_depth == 0)
    {
        // This waits until the rows exist, because the position counts from the top and is
        // converted with the scroll maximum of the finished content.
        if (page_selector == nullptr)
            set_grid_scroll_from_top(grid, kept_scroll_position);
        if (grid->visible || on_scroll)
            grid->update_visible_rows();
        // The restored position may show rows outside the first range asked for, so these are
        // filled in the same refresh instead of appearing blank for a frame.
        if (on_scroll)
            fill_rows_in_view();
    }
    last_refresh_time = get_milliseconds();
}

// Trims records already filled from both ends of the range and asks for the rest in a single call.
// With 0 to 8 filled, a request for 0 to 17 becomes 9 to 17. Filled records in the middle are
// asked for again, and set_cell_object then replaces their cells.
void TABLE::fill_missing_rows(int32_t first, int32_t last)
{
    // Nothing is asked while a refresh runs or a rebuild is pending: set_cell_object would refuse
    // the cells in the latter case, yet the records would be marked as filled below.
    if ((flags & TABLE_FILL_ON_SCROLL) == 0 || page_selector != nullptr || owner_callback == nullptr ||
        extending_rows || refresh_depth > 0 || (pending_work & (ti::PENDING_GRID | ti::PENDING_ROWS)) != 0)
        return;
    first = std::max<int32_t>(first, 0);
    last = std::min<int32_t>(last, std::min<int32_t>(row_count, static_cast<int32_t>(row_built.size())) - 1);
    while (first <= last && row_built[static_cast<size_t>(first)] != 0)
        ++first;
    while (last >= first && row_built[static_cast<size_t>(last)] != 0)
        --last;
    if (first > last)
        return;
    // While this is set, set_row_count returns early, so an owner that uses the same code for both
    // kinds of request doesn't wipe the rows already shown.
    extending_rows = true;
    owner_callback(this, TABLE_EVENT_FILL_ROWS, first, last, owner_data, nullptr, nullptr);
    extending_rows = false;
    // Records are marked even when the owner made no cell for them; otherwise they would be asked
    // for again on each frame.
    for (int32_t r = first; r <= last; ++r)
        row_built[static_cast<size_t>(r)] = 1;
}

// Called by monitor on idle frames, which is how scrolling leads to new cells. Once the rows
// around the view are filled, the call costs little, as fill_missing_rows finds nothing left.
void TABLE::fill_rows_in_view()
{
    if (grid == nullptr || row_count <= 0)
        return;
    grid->update_visible_rows();
    const int32_t repeat = get_repeat();
    // Row 0 is the heading row, so the first data row is 1 at the least.
    const int32_t top = std::max<int32_t>(1, grid->first_visible_row);
    const int32_t bottom = std::max<int32_t>(top, grid->last_visible_row);
    const int32_t margin = bottom - top + 1;
    // Rows are turned into records with a screenful added on both sides. Rows 11 to 20 with a
    // repeat count of 1 have a margin of 10 and ask for records 0 to 29; fill_missing_rows cuts
    // what lies outside the list.
    fill_missing_rows((top - 1 - margin) * repeat, (bottom + margin) * repeat - 1);
}

// Starts a new filling: forgets which records are filled, zeroes the stored values, adjusts the
// pages and removes the data rows. The owner must call it before it places cells or sets values,
// or they would be lost.
void TABLE::set_row_count(int32_t count, int32_t first, int32_t last)
{
    if (count < 0)
        return;
    // Records added to the rows already counted change neither the count nor a cell.
    if (extending_rows)
        return;
    row_built.assign(static_cast<size_t>(count), 0);
    // Each record has one value per visible column and one for the row itself. The vector grows
    // but is not shrunk here, so its size can exceed what the count needs.
    const size_t needed = static_cast<size_t>(count) * static_cast<size_t>(get_columns() + 1);
    if (needed > cell_values.size())
        cell_values.resize(needed);
    std::fill(cell_values.begin(), cell_values.begin() + static_cast<std::ptrdiff_t>(needed), 0);
    row_count = count;
    if (page_selector != nullptr)
    {
        const int32_t size = get_page_size();
        // Rounded up: 37 records at 18 per page give (37 + 17) / 18 = 3 pages. An empty list still
        // has one page.
        const int32_t pages = std::max<int32_t>(1, (count + size - 1) / size);
        if (pages != page_selector->page_count)
        {
            if (pages < page_selector->current_page)
            {
                // The current page moves to the last one before the nested refresh, so when the
                // owner answers with the same count this branch is not entered again.
                page_selector->set_current_page(pages);
                page_selector->set_page_count(pages);
                // The new last page is asked for at once; the rows it fills stay, and
                // the rest of the outer filling lands on no page.
                refresh_rows();
                // Leaving here skips the row removal below, which would throw away the cells the
                // nested refresh has just placed.
                return;
            }
            page_selector->set_page_count(pages);
        }
        // A valid first .. last turns to the page holding record first: record 36 at 18 per page
        // is on page 3. Passing last below first leaves the page alone.
        if (last >= first && first < count)
            page_selector->set_current_page(first / size + 1);
    }
    // Row 0 stays, as the headings belong to the view and not to the records.
    if (grid != nullptr && grid->row_count > 1)
        grid->remove_rows(1, grid->row_count - 1);
}

// Places one cell, turning a view column and record into a grid position. On false the object was
// not taken over, so the caller has to dispose of it; this is normal for records on another page.
bool TABLE::set_cell_object(int16_t view_column, int32_t record, WM_SCREEN_OBJECT* object)
{
    const int32_t columns = get_columns();
    // While a rebuild or refresh is pending, cells are refused, because the rows are about to be
    // replaced. monitor therefore clears each bit before it does the work, or the owner could not
    // place anything during the refresh.
    if ((pending_work & (ti::PENDING_GRID | ti::PENDING_ROWS)) != 0 || view_column < 0 ||
        view_column >= columns || record < 0 || record >= row_count || object == nullptr || grid == nullptr)
        return false;
    if (page_selector != nullptr)
    {
        const int32_t size = get_page_size();
        const int32_t start = (get_current_page() - 1) * size;
        if (record < start || record >= start + size)
            return false;
        // From here on the record counts from the start of the page, since the grid holds just
        // that page.
        record -= start;
    }
    const int32_t repeat = get_repeat();
    // With 3 columns and a repeat count of 2, view column 1 of record 7 lands in grid column 1 + 3
    // * 1 = 4 and row 7 / 2 + 1 = 4.
    const int16_t cell_column = static_cast<int16_t>(view_column + columns * (record % repeat));
    const int32_t cell_row = record / repeat + 1;
    if (WM_SCREEN_OBJECT* old = grid->get_cell(cell_column, cell_row))
    {
        // The cell is emptied before the old object is disposed of, so the grid keeps no pointer
        // to it.
        grid->set_cell(cell_column, cell_row, nullptr);
        dispose_screen_object(old);
    }
    return grid->set_cell(cell_column, cell_row, object) != nullptr;
}

// Uses the same translation as set_cell_object, and the two must stay alike. Null can mean a bad
// index, a record on another page, or one that has not been filled yet.
WM_SCREEN_OBJECT* TABLE::get_cell_object(int16_t view_column, int32_t record) const
{
    const int32_t columns = get_columns();
    if (grid == nullptr || view_column < 0 || view_column >= columns || record < 0 || record >= row_count)
        return nullptr;
    if (page_selector != nullptr)
    {
        const int32_t size = get_page_size();
        const int32_t start = (get_current_page() - 1) * size;
        if (record < start || record >= start + size)
            return nullptr;
        record -= start;
    }
    const int32_t repeat = get_repeat();
    return grid->get_cell(static_cast<int16_t>(view_column + columns * (record % repeat)),
                          record / repeat + 1);
}

// The range covers the records that have a row in the grid, not those scrolled into view: without
// pages it can be the whole list. For an empty table both ends become -1, so callers that loop or
// count use get_shown_row_range.
void TABLE::get_visible_range(int32_t* first, int32_t* last) const
{
    // Without a grid, one row stands for the headings, so the range holds no records. A grid of 5
    // rows with a repeat count of 2 covers 8 records, cut to the row count below.
    const int32_t grid_rows = grid != nullptr ? grid->row_count : 1;
    *first = page_selector != nullptr ? (get_current_page() - 1) * get_page_size() : 0;
    *last = *first + get_repeat() * (grid_rows - 1) - 1;
    if (*first >= row_count)
        *first = row_count - 1;
    if (*last >= row_count)
        *last = row_count - 1;
}

void TABLE::get_shown_row_range(int32_t* first, int32_t* last) const
{
    if (row_count <= 0)
    {
        *first = 0;
        *last = -1;
        return;
    }
    get_visible_range(first, last);
}

int32_t TABLE::get_items_per_page() const
{
    int32_t first = 0, last = -1;
    get_shown_row_range(&first, &last);
    return last >= first ? last - first + 1 : 0;
}

// Finds a value's place in cell_values, or -1 when the column or record is out of range. View
// column -1 means the row's own value, stored ahead of its columns: with 3 columns, column 1 of
// record 2 is at 2 * 4 + 1 + 1 = 10.
int32_t TABLE::value_index(int16_t view_column, int32_t record) const
{
    const int32_t columns = get_columns();
    if (view_column < -1 || view_column >= columns || record < 0 || record >= row_count)
        return -1;
    // Worked out in 64 bits, so a large record number cannot overflow before it is compared with
    // the size.
    const int64_t at = static_cast<int64_t>(record) * (columns + 1) + view_column + 1;
    return at < static_cast<int64_t>(cell_values.size()) ? static_cast<int32_t>(at) : -1;
}

void TABLE::set_cell_value(int16_t view_column, int32_t record, int32_t value)
{
    // Without this test, column -1 would pass value_index and overwrite the row's own value.
    if (view_column < 0)
        return;
    const int32_t at = value_index(view_column, record);
    if (at >= 0)
        cell_values[static_cast<size_t>(at)] = value;
}

int32_t TABLE::get_cell_value(int16_t view_column, int32_t record) const
{
    if (view_column < 0)
        return 0;
    const int32_t at = value_index(view_column, record);
    return at >= 0 ? cell_values[static_cast<size_t>(at)] : 0;
}

void TABLE::set_row_value(int32_t record, int32_t value)
{
    const int32_t at = value_index(-1, record);
    if (at >= 0)
        cell_values[static_cast<size_t>(at)] = value;
}

int32_t TABLE::get_row_value(int32_t record) const
{
    const int32_t at = value_index(-1, record);
    return at >= 0 ? cell_values[static_cast<size_t>(at)] : 0;
}

void TABLE::request_refresh(uint32_t delay)
{
    // The position is taken now, while the old rows are still there; removing them changes the
    // scroll range, and refresh_rows restores the position afterwards.
    if (page_selector == nullptr && grid != nullptr)
        kept_scroll_position = get_grid_scroll_from_top(*grid);
    pending_work |= ti::PENDING_ROWS;
    refresh_delay = std::min(refresh_delay, delay);
}

// Gives the grid row of a record on the current page, or -1. On page 3 with 10 fitting rows,
// record 20 is in row 20 - 2 * 9 + 1 = 3. Repeat counts above 1 are refused, because one grid row
// would then hold several records.
int32_t TABLE::highlight_row(int32_t record) const
{
    if (grid == nullptr || get_repeat() != 1)
        return -1;
    const int32_t row = record - (get_current_page() - 1) * (get_fit_rows() - 1) + 1;
    return row >= 1 && row < get_fit_rows() && row < grid->row_count ? row : -1;
}

void TABLE::set_row_highlight(int32_t record, bool on)
{
    const int32_t row = highlight_row(record);
    WM_GRID_ROW* r = row > 0 ? grid->get_row(row) : nullptr;
    // An unchanged highlight returns early, which saves the grid a redraw.
    if (r == nullptr || (r->highlighted != 0) == on)
        return;
    r->highlighted = on ? 1 : 0;
    grid->redraw();
}

bool TABLE::get_row_highlight(int32_t record) const
{
    const int32_t row = highlight_row(record);
    const WM_GRID_ROW* r = row > 0 ? grid->get_row(row) : nullptr;
    return r != nullptr && r->highlighted != 0;
}

namespace table_impl
{
// The title is null when its flag was not given, so callers may set titles without checking the
// flags. Null text empties the line.
void set_title_line(WM_SCRIPT* title, const char* text, const IMAGE* icon)
{
    if (title == nullptr)
        return;
    title->set_string_and_fit(text != nullptr ? text : "", false);
    if (icon != nullptr)
        title->icon().copy_from(*icon);
    else
        title->icon().set_size(0, 0);
    if (title->visible)
        title->redraw();
}

// Works out the height of one line of text from the style alone, so compute_height needs no
// widget. A border of 2 with both gaps at -1 and a font of 12 gives 16; without a target image the
// default font counts as 0.
int32_t line_height(const WM_STYLE_SET& style)
{
    // A gap of -1 is the border's own width; a font size of -1 the default font.
    const int32_t border = get_shading_border_width(style.shading_type);
    const int32_t top = style.border_top_gap >= 0 ? style.border_top_gap : border;
    const int32_t bottom = style.border_bottom_gap >= 0 ? style.border_bottom_gap : border;
    const IMAGE* screen = get_target_image();
    const int32_t font =
        style.font_y_sz >= 0 ? style.font_y_sz : (screen != nullptr ? screen->get_default_glyph_height() : 0);
    return top + bottom + font;
}
} // namespace table_impl

void TABLE::set_title(const char* text, const IMAGE* icon)
{
    ti::set_title_line(upper_title, text, icon);
}

void TABLE::set_lower_title(const char* text, const IMAGE* icon)
{
    ti::set_title_line(lower_title, text, icon);
}

void TABLE::get_client_area(int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2) const
{
    // The strip right of the menus, as high as the tallest thing in it.
    const int16_t spacing = skin->get_style_set("TABLE_BACKGROUND").x_spacing;
    int32_t left = 0, tallest = 0;
    for (const WM_MENU* m : {view_menu, filter_menu})
        if (m != nullptr)
        {
            // Each menu pushes the free area right by its width and one spacing: menus of 80 and
            // 100 with spacing 4 give x1 = 188.
            left += m->width + spacing;
            tallest = std::max<int32_t>(tallest, m->height);
        }
    *x1 = static_cast<int16_t>(left);
    *y1 = 0;
    if (tallest > 0)
        *y2 = static_cast<int16_t>(tallest - 1);
    else
        *y2 = page_selector != nullptr ? static_cast<int16_t>(page_selector->height - 1) : 0;
    // The free area stops one spacing before the page selector: a width of 400, a selector of 120
    // and a spacing of 4 give x2 = 275.
    if (page_selector != nullptr)
        *x2 = static_cast<int16_t>(width - std::max<int16_t>(0, spacing) - page_selector->width - 1);
    else
        *x2 = static_cast<int16_t>(width - 1);
}

int32_t TABLE::compute_height(GUI_SKIN* table_skin, int32_t table_flags, int16_t rows_height, int32_t rows)
{
    GUI_SKIN& s = table_skin != nullptr ? *table_skin : get_gui_skin();
    const WM_STYLE_SET& background = s.get_style_set("TABLE_BACKGROUND");
    const int32_t spacing = background.y_spacing;
    int32_t height = 0;
    // These two bits are TABLE_VIEW_MENU and TABLE_FILTER_MENU. The menus share one strip, so its
    // height is added once even when both are set.
    if ((table_flags & (0x2 | 0x10)) != 0)
        height += ti::line_height(s.get_style_set("PANEL_BUTTON_MENU")) + spacing;
    height += background.border_top_gap;
    if ((table_flags & TABLE_UPPER_TITLE) != 0)
        height += spacing + ti::line_height(s.get_style_set("TABLE_UPPER_TITLE"));
    const int32_t row = rows_height < 0 ? s.get_constant("TABLE_DEFAULT_ROW_HEIGHT") : rows_height;
    // The extra row is for the headings: 10 records at 20 each take 220.
    height += row * (rows + 1);
    if ((table_flags & TABLE_LOWER_TITLE) != 0)
        height += spacing + ti::line_height(s.get_style_set("TABLE_LOWER_TITLE"));
    return height + background.border_bottom_gap;
}

void TABLE::go_to_first_page()
{
    if (page_selector == nullptr)
        return;
    page_selector->set_current_page(1);
    pending_work |= ti::PENDING_ROWS;
}

// The grid is rebuilt as well as the rows, since the heading styles and sort arrows show the sort.
void TABLE::clear_sort()
{
    if (current_view.columns.empty())
        return;
    current_view.clear_sort();
    if (page_selector == nullptr && grid != nullptr)
        kept_scroll_position = get_grid_scroll_from_top(*grid);
    pending_work |= ti::PENDING_GRID | ti::PENDING_ROWS;
}

void TABLE::apply_view(const TABLE_VIEW& view)
{
    // The owner's cell values are laid out by column count: a wider view zeroes them
    // so none is read from the wrong column.
    if (row_count > 0)
    {
        int32_t visible = 0;
        for (const TABLE_VIEW_COLUMN& c : view.columns)
            visible += c.visible != 0 ? 1 : 0;
        // Sized for the wider of the old and new layouts: going from 3 to 5 columns with 100
        // records clears 100 * 6 values.
        const size_t needed =
            static_cast<size_t>(row_count) * static_cast<size_t>(std::max(visible, get_columns()) + 1);
        if (needed > cell_values.size())
            cell_values.resize(needed);
        std::fill(cell_values.begin(), cell_values.begin() + static_cast<std::ptrdiff_t>(needed), 0);
    }
    // current_view itself may be passed after being changed in place; copying it onto itself is
    // then skipped, while the steps below still apply.
    if (&view != &current_view)
        current_view.copy_from(view);
    current_view.merge_with_template(template_view());
    // Clamped after the merge, so the stored repeat count is in range whatever the given view
    // held.
    current_view.repeat_count = clamp_table_repeat_count(current_view.repeat_count);
    if (page_selector == nullptr && grid != nullptr)
        kept_scroll_position = get_grid_scroll_from_top(*grid);
    pending_work |= ti::PENDING_GRID | ti::PENDING_ROWS;
    if ((flags & TABLE_VIEW_MENU) != 0)
        pending_work |= ti::PENDING_VIEW_MENU;
}

// Goes back to the start of the list, because a page or scroll position from the old filter need
// not exist in the new result.
void TABLE::after_filter_change()
{
    if (page_selector != nullptr)
        page_selector->set_current_page(1);
    else
        kept_scroll_position = 0;
    pending_work |= ti::PENDING_GRID | ti::PENDING_ROWS;
    if ((flags & TABLE_FILTER_MENU) != 0)
        pending_work |= ti::PENDING_FILTER_MENU;
}

void TABLE::set_filter(const TABLE_FILTER& filter)
{
    if (&filter != &current_filter)
        current_filter.copy_from(filter);
    // Conditions the template doesn't know are dropped, so a filter saved for other columns can
    // still be applied.
    current_filter.remove_unknown_conditions(template_view());
    after_filter_change();
}

void TABLE::empty_current_filter()
{
    current_filter.clear();
    after_filter_change();
}

// An already empty filter returns early and so keeps the user's page and scroll position;
// empty_current_filter resets them regardless.
void TABLE::clear_filter()
{
    if (current_filter.get_condition_count() == 0)
        return;
    empty_current_filter();
}

void TABLE::select_view_by_name(const char* name)
{
    if (name == nullptr)
        return;
    for (TABLE_VIEW* v : saved_views)
        if (v->name == name)
        {
            apply_view(*v);
            return;
        }
}

// Does the collected work once per frame. The grid comes before the rows, because a new grid
// starts without cells and the refresh must fill the new one.
WM_RESULT_CODE TABLE::monitor()
{
    if ((pending_work & ti::PENDING_VIEW_MENU) != 0)
    {
        // Each bit is cleared before its work, so a request made from a callback during that work
        // stays set for the next frame.
        pending_work = static_cast<uint8_t>(pending_work & ~ti::PENDING_VIEW_MENU);
        if ((flags & TABLE_VIEW_MENU) != 0)
            build_view_menu();
    }
    if ((pending_work & ti::PENDING_FILTER_MENU) != 0)
    {
        pending_work = static_cast<uint8_t>(pending_work & ~ti::PENDING_FILTER_MENU);
        if ((flags & TABLE_FILTER_MENU) != 0)
            build_filter_menu();
    }
    if ((pending_work & ti::PENDING_GRID) != 0)
    {
        pending_work = static_cast<uint8_t>(pending_work & ~ti::PENDING_GRID);
        build_grid();
    }
    if ((pending_work & ti::PENDING_ROWS) != 0 && get_milliseconds() - last_refresh_time >= refresh_delay)
    {
        pending_work = static_cast<uint8_t>(pending_work & ~ti::PENDING_ROWS);
        refresh_rows();
    }
    // Waits until nothing is pending, so the visible rows are read from a grid that matches the
    // view.
    if ((flags & TABLE_FILL_ON_SCROLL) != 0 && page_selector == nullptr && pending_work == 0)
        fill_rows_in_view();
    return WM_SCREEN_OBJECT::monitor();
}

// With a maximum of 500 and a value of 420 the position is 80; at the maximum, where the first row
// shows, it is 0.
int32_t get_grid_scroll_from_top(const WM_GRID& grid)
{
    return std::max<int32_t>(0, grid.scroll.get_maximum() - grid.scroll.get_value());
}

// The same position fits a list of another length: 80 with a maximum of 600 sets 520. A position
// past the end of a shortened list gives 0, which shows its last rows.
void set_grid_scroll_from_top(WM_GRID* grid, int32_t from_top)
{
    grid->scroll.set_value(std::max<int32_t>(0, grid->scroll.get_maximum() - from_top));
}
