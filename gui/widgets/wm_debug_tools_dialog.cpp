/*
 * Builds a dialog with a list of debug streams above a grid of check boxes, and edits the flags of
 * the chosen stream through them. Every control is given the dialog pointer in right_user_data_1,
 * and the shared callback uses it to reach select_stream, flip_flag or close. The options table
 * ties a flag bit to a grid cell, so building the grid and showing the flags both work from it.
 * selected_stream links the two halves: it is -1 while nothing is chosen, and the option grid is
 * then hidden.
 */
#include "gui/widgets/wm_debug_tools_dialog.h"

#include <algorithm>

#include "gui/core/shaded_box.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "platform/debug_stream.h"

namespace wm_debug_tools_dialog_impl
{
// One switch: its bit in the stream's flags, its caption and its cell in the option grid. Boxes
// are found again by cell, so no two entries may share a column and row; find_option would return
// just the first of them.
struct OPTION
{
    uint16_t bit;
    const char* caption;
    int16_t column;
    int16_t row;
};

// Outputs in the first column, message format and file handling in the second. The
// timestamp sits above "Save config on close" although its bit is the higher one.
constexpr OPTION options[WM_DEBUG_TOOLS_DIALOG::option_count] = {
    {DEBUG_TO_CONSOLE, "Write to console", 0, 0},
    {DEBUG_TO_POPUP, "Write to popup", 0, 1},
    {DEBUG_TO_FILE, "Write to file", 0, 2},
    {DEBUG_TRUNCATE_FIRST, "Truncate file on first write", 0, 3},
    {DEBUG_KEEP_FILE_OPEN, "Keep file open", 0, 4},
    {DEBUG_FILE_HEADER, "Write file header", 0, 5},
    {DEBUG_STREAM_NAME, "Write stream name", 1, 0},
    {DEBUG_CODE_LOCATION, "Write code location", 1, 1},
    {DEBUG_BREAKPOINT, "Trigger a breakpoint", 1, 2},
    {DEBUG_ROLLING_BACKUP, "Rolling backup for files", 1, 3},
    {DEBUG_TIME_STAMP, "Write timestamp", 1, 4},
    {DEBUG_SAVE_ON_DESTROY, "Save config on close", 1, 5},
};

constexpr int16_t dialog_width = 500;
constexpr int16_t dialog_height = 400;

// A negative gap counts as zero, so it cannot make the computed client area larger than the
// dialog.
int16_t gap(int16_t value)
{
    return std::max<int16_t>(value, 0);
}

// Searches the table by cell: column 1, row 4 finds the timestamp entry, while column 2 finds
// nothing and gives null, which the public getters turn into 0 or a null caption.
const OPTION* find_option(int16_t column, int16_t row)
{
    for (const OPTION& o : options)
        if (o.column == column && o.row == row)
            return &o;
    return nullptr;
}

// Laid out by a resize to a different width and back, which places the rows and the
// scroll bar for the grid's final size.
void lay_out_grid(WM_GRID* grid)
{
    grid->resize(static_cast<int16_t>(grid->width - 1), grid->height, true);
    grid->resize(static_cast<int16_t>(grid->width + 1), grid->height, true);
}
} // namespace wm_debug_tools_dialog_impl

using namespace wm_debug_tools_dialog_impl;

// The two -1 positions ask WM_DIALOG to centre the dialog: on an 800 by 600 screen it lands at
// (150, 100). The null styles select the shared dialog defaults.
WM_DEBUG_TOOLS_DIALOG::WM_DEBUG_TOOLS_DIALOG()
    : WM_DIALOG(-1, -1, dialog_width, dialog_height, "Debug Streams", nullptr, nullptr, nullptr, nullptr)
{
    WM_STYLE_SET grid_style, second_style, check_style;
    grid_style.copy_from(item_style);
    grid_style.style_flags |= ssf_draw_border | ssf_indent_border;
    grid_style.shading_flags &= static_cast<uint16_t>(~WM_BORDER_ROUND_ALL);
    grid_style.shading_type = 4;
    second_style.copy_from(item_style);
    check_style.copy_from(item_style);
    // These sums repeat the ones WM_DIALOG::setup uses for the client area, so a change to the
    // layout there has to be made here too.
    const auto client_width =
        static_cast<int16_t>(width - gap(background_style.border_left_gap) - gap(background_style.border_right_gap) -
                             gap(background_style.cell_left_gap) - gap(background_style.cell_right_gap));
    const auto client_height = static_cast<int16_t>(height - get_title_height() -
                                                    gap(background_style.border_bottom_gap) -
                                                    gap(background_style.cell_bottom_gap));
    const auto self = reinterpret_cast<intptr_t>(this);

    auto* close_button =
        new WM_BUTTON(0, 0, -1, -1, item_style, "Close", nullptr, callback, COMMAND_CLOSE, 0, WM_CLICK_RELEASE);
    close_button->right_user_data_1 = self;
    close_button->focusable = true;
    const int16_t button_height = close_button->height;
    // Placed in screen coordinates, which is why it is added with relative set to false, unlike
    // the label and the grids. With a button 20 high its top lies 30 above the bottom of the
    // client area, leaving 10 free below it.
    close_button->move_to(static_cast<int16_t>(client_area->x + (client_width - close_button->width) / 2),
                          static_cast<int16_t>(client_area->y + client_height - button_height * 3 / 2));
    add_object(close_button, false);

    auto* label = new WM_SCRIPT(true);
    label->initialise(0, 0, -1, -1, "Debug Streams Found:", item_style.font_id, item_style.font_x_sz,
                      item_style.font_y_sz, background_style.fg_colour, COLOUR_INVISIBLE, -1, -1, -1, -1, -1, -1);
    label->draw_background = false;
    add_object(label, true);

    const int16_t one_column[] = {1};
    // The list and the option grid split the client area at 5/12 of its height. With client_height
    // = 360 and button_height = 20 the list ends at 150 and the option grid runs from 160 to 320,
    // just above the Close button at 330.
    stream_list = new WM_GRID(0, static_cast<int16_t>(button_height / 2 + label->height),
                              static_cast<int16_t>(client_width - 1), static_cast<int16_t>(client_height * 5 / 12), 1,
                              one_column, 5, grid_style, second_style, nullptr, 0, 0);
    stream_list->right_user_data_1 = self;
    lay_out_grid(stream_list);
    stream_list->style.highlight_colour = 0xFF0000FFu;
    add_object(stream_list, true);

    const int16_t count = get_debug_stream_count();
    for (int16_t i = 0; i < count; ++i)
    {
        const DEBUG_STREAM* stream = get_debug_stream(i);
        // The stream's index travels as the callback value and is also the row number, so
        // select_stream can use one number for both the stream and its row.
        WM_BUTTON* b = stream_list->new_cell_text_button(0, i, stream->get_name(), 0xFFFFFFFFu, COLOUR_INVISIBLE,
                                                         0x1, callback, COMMAND_STREAM, i, WM_CLICK_RELEASE);
        if (b != nullptr)
            b->right_user_data_1 = self;
    }

    const int16_t two_columns[] = {1, 1};
    option_grid = new WM_GRID(0, static_cast<int16_t>(client_height * 5 / 12 + button_height / 2),
                              static_cast<int16_t>(client_width - 1), static_cast<int16_t>(client_height - 2 * button_height),
                              2, two_columns, 6, grid_style, second_style, nullptr, 0, 0);
    option_grid->right_user_data_1 = self;
    lay_out_grid(option_grid);
    add_object(option_grid, true);
    // No stream is chosen yet, so there are no flags to show. select_stream makes the grid visible
    // again.
    option_grid->hide(false, false);

    for (const OPTION& o : options)
    {
        // The flag bit itself is the callback value, so flip_flag needs no table lookup.
        auto* box = new WM_CHECK_BOX(0, 0, check_style, o.caption, callback, COMMAND_FLAG, o.bit);
        box->right_user_data_1 = self;
        // A null result means the grid did not take the box, so it is deleted here instead of
        // leaking.
        if (option_grid->set_cell(o.column, o.row, box) == nullptr)
            delete box;
    }
}

WM_DEBUG_TOOLS_DIALOG::~WM_DEBUG_TOOLS_DIALOG()
{
    drop_focus_and_press();
}

uint16_t WM_DEBUG_TOOLS_DIALOG::get_option_bit(int16_t column, int16_t row)
{
    const OPTION* o = find_option(column, row);
    return o != nullptr ? o->bit : 0;
}

const char* WM_DEBUG_TOOLS_DIALOG::get_option_caption(int16_t column, int16_t row)
{
    const OPTION* o = find_option(column, row);
    return o != nullptr ? o->caption : nullptr;
}

WM_RESULT_CODE WM_DEBUG_TOOLS_DIALOG::callback(WM_SCREEN_OBJECT* control, intptr_t command, intptr_t value)
{
    if (control == nullptr)
        return 0;
    // For an option this is the check box and not one of its inner buttons, because
    // WM_CHECK_BOX::toggle passes itself on. A control without the dialog pointer is ignored.
    auto* self = reinterpret_cast<WM_DEBUG_TOOLS_DIALOG*>(control->right_user_data_1);
    if (self == nullptr)
        return 0;
    switch (command)
    {
    case COMMAND_CLOSE:
        self->close(true);
        break;
    case COMMAND_STREAM:
        self->select_stream(static_cast<int16_t>(value));
        break;
    case COMMAND_FLAG:
        self->flip_flag(static_cast<uint16_t>(value));
        break;
    default:
        break;
    }
    return 0;
}

void WM_DEBUG_TOOLS_DIALOG::select_stream(int16_t index)
{
    // The old row loses its highlight before the new index is looked at, so this step serves both
    // a change of stream and a deselection.
    if (WM_GRID_ROW* old = stream_list->get_row(selected_stream); old != nullptr && old->highlighted)
    {
        old->highlighted = 0;
        stream_list->refresh();
    }
    DEBUG_STREAM* stream = get_debug_stream(index);
    // Clicking the chosen stream again deselects it: with stream 2 selected, another click on row
    // 2 sets selected_stream to -1, hides the options and clears the boxes. An index without a
    // stream ends the same way.
    if (index == selected_stream || stream == nullptr)
    {
        selected_stream = -1;
        option_grid->hide(false, false);
        show_flags(0);
        return;
    }
    if (WM_GRID_ROW* row = stream_list->get_row(index); row != nullptr && !row->highlighted)
    {
        row->highlighted = 1;
        stream_list->refresh();
    }
    selected_stream = index;
    if (!option_grid->visible)
    {
        option_grid->visible = true;
        option_grid->refresh();
    }
    show_flags(stream->flags);
}

void WM_DEBUG_TOOLS_DIALOG::flip_flag(uint16_t bit)
{
    DEBUG_STREAM* stream = get_debug_stream(selected_stream);
    if (stream == nullptr)
        return;
    // Exclusive or changes this one bit and keeps the others: flags 0x0005 with bit 0x0004 become
    // 0x0001. The boxes are then set from the stream, so they show its real flags and not merely
    // the click.
    stream->flags = static_cast<uint16_t>(stream->flags ^ bit);
    show_flags(stream->flags);
}

void WM_DEBUG_TOOLS_DIALOG::show_flags(uint16_t flags)
{
    // set_checked does not run the callback, so updating the boxes cannot lead back into
    // flip_flag. A cell that holds no check box is skipped.
    for (const OPTION& o : options)
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(option_grid->get_cell(o.column, o.row)); box != nullptr)
            box->set_checked((flags & o.bit) != 0);
}
