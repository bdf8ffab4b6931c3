/*
 * Turns a flat list of shown rows into lines of grid cells and keeps a map from each placed
 * control to the command and record id it stands for. build groups joined rows into a line, sets
 * that line's columns, then makes the cells from left to right and binds the controls it could
 * place. When a control later reports a change, find gives its binding and read_setting_control
 * its current state, and dispatch_setting_control in the header picks the table call by the bound
 * control kind. next_row and bindings last across calls, so a second build goes on below the
 * first.
 */
#include "pages/setting_rows/setting_row_grid.h"

#include <algorithm>

#include "gui/app/date_selector.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "platform/translation.h"

namespace setting_row_grid_impl
{
// Must stay a reference: build passes the addresses of several sets to the list box, and those
// have to point at the skin's own sets, not at a copy.
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Counts the grid columns a row takes, which build adds up before it makes any cell of the line. A
// list with its caption takes 2, the same list without it 1, and a check box 1 because its caption
// is part of the box.
int16_t cells_of(const SETTING_ROW_GRID::ROW& row)
{
    switch (row.shown.control)
    {
    case SETTING_CONTROL::HEADING:
    case SETTING_CONTROL::NOTE:
    case SETTING_CONTROL::CHECK:
    case SETTING_CONTROL::BUTTON:
        return 1;
    default:
        return row.captionless ? 1 : 2;
    }
}
// The choices as rows of the list: all of them, or the chosen value's alone.
void add_choices(WM_LIST_BOX& list, const std::vector<SETTING_CHOICE>& choices, int32_t chosen, bool chosen_only)
{
    // The value is matched, not the position, so with chosen_only set a chosen value that no
    // choice has leaves the list empty.
    for (const SETTING_CHOICE& c : choices)
        if (!chosen_only || c.value == chosen)
            list.add_item(translate(c.text.c_str()), c.value);
}
} // namespace setting_row_grid_impl

namespace srg = setting_row_grid_impl;

// Each pass of the outer loop makes one grid line, each pass of the inner loop one row of it.
// Inside the switch, continue means the row is finished as a plain label without a binding, while
// break goes on to the shared steps that place, disable and bind the control. A row's plain
// choices pointer is read only during this call, but shared_choices is kept by the lists.
void SETTING_ROW_GRID::build(WM_GRID* grid, const std::vector<ROW>& rows, WM_CALLBACK callback, intptr_t handler,
                             int16_t control_width)
{
    if (grid == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    // At least 4, so the heights of R - 2 below stay positive even if the skin's constant is 0.
    const auto R = static_cast<int16_t>(std::max(4, skin.get_constant("PROFILE_PANEL_ROW_HEIGHT")));
    int16_t width = control_width;
    size_t i = 0;
    while (i < rows.size())
    {
        // One line: this row and every row joined to it.
        size_t end = i + 1;
        // The first row of a line is taken whatever its own joins_line says, so a joined row at
        // the head of the list still opens a line and the outer loop always advances.
        while (end < rows.size() && rows[end].joins_line)
            ++end;
        int16_t cells = 0;
        for (size_t k = i; k < end; ++k)
            cells = static_cast<int16_t>(cells + srg::cells_of(rows[k]));
        std::vector<int16_t> weights = rows[i].line_weights;
        // Weights are used only when they match the cells counted. A captioned list joined by a
        // captionless field counts 2 + 1 = 3 cells; with two weights given, the line falls back to
        // 1, 1, 1, which also keeps set_columns from being handed too short an array.
        if (static_cast<int16_t>(weights.size()) != cells)
            weights.assign(static_cast<size_t>(cells), 1);
        // Set before any cell of the line is made, since the corners asked for below depend on the
        // columns.
        grid->set_columns(cells, weights.data());
        int16_t column = 0;
        for (size_t k = i; k < end; ++k)
        {
            const ROW& row = rows[k];
            const SHOWN_SETTING_ROW& s = row.shown;
            const char* caption = translate(s.caption.c_str());
            WM_SCREEN_OBJECT* control = nullptr;
            switch (s.control)
            {
            case SETTING_CONTROL::HEADING:
                grid->new_cell_label(column++, next_row, caption, srg::style("PANEL_PROFILE_TITLE"));
                continue;
            case SETTING_CONTROL::NOTE:
                grid->new_cell_label(column++, next_row, caption, srg::style("GRID_ENTRY_LEFT"));
                continue;
            case SETTING_CONTROL::CHECK:
            {
                auto* box = new WM_CHECK_BOX(2, 1, srg::style("DIALOG_CHECK_BOX"), caption, callback, handler, s.id);
                box->set_checked(s.value != 0);
                control = box;
                break;
            }
            case SETTING_CONTROL::BUTTON:
            {
                // The button fills its cell; its page serves the command.
                int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                // This only asks for the cell's size; column moves on when the holder label below
                // takes the cell. Corners at 10 and 110 give a button 99 wide, and a very narrow
                // cell still gives 7.
                grid->get_new_cell_corners(column, next_row, &x1, &y1, &x2, &y2);
                control = new WM_BUTTON(0, 0, static_cast<int16_t>(std::max(8, x2 - x1) - 1),
                                        static_cast<int16_t>(R - 2), srg::style("PANEL_BUTTON_SMALL"), caption,
                                        nullptr, callback, handler, s.id, WM_CLICK_RELEASE);
                break;
            }
            case SETTING_CONTROL::DATE:
                grid->new_cell_label(column++, next_row, caption, srg::style("GRID_ENTRY_LEFT"));
                control = new DATE_SELECTOR(&skin, 0, 0, 299, 19, 0, s.date, s.first_year, s.last_year, "DIALOG",
                                            callback, handler, s.id);
                break;
            case SETTING_CONTROL::LIST:
            case SETTING_CONTROL::EDIT:
            case SETTING_CONTROL::TEXT:
                if (!row.captionless)
                    grid->new_cell_label(column++, next_row, caption, srg::style("GRID_ENTRY_LEFT"));
                // Any caption has already moved column on, so the corners are those of the
                // control's own cell. The width is worked out anew for each control, as the cells
                // of a line can differ in weight.
                if (control_width <= 0)
                {
                    // The control fills its cell, one pixel narrower.
                    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                    grid->get_new_cell_corners(column, next_row, &x1, &y1, &x2, &y2);
                    width = static_cast<int16_t>(std::max(8, x2 - x1));
                }
                if (s.control == SETTING_CONTROL::TEXT)
                {
                    grid->new_cell_label(column++, next_row, s.text.c_str(), srg::style("GRID_ENTRY_LEFT"));
                    continue;
                }
                if (s.control == SETTING_CONTROL::LIST)
                {
                    auto* list = new WM_LIST_BOX(
                        0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(R - 2), 0, 0, nullptr, -1,
                        srg::style("DIALOG_LIST_BOX_BUTTON"), srg::style("DIALOG_LIST_BOX_POPUP"), 0,
                        &srg::style("DIALOG_LIST_BOX_ITEM"), &srg::style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                        &srg::style("DIALOG_LIST_BOX_READOUT"), &srg::style("DIALOG_LIST_BOX_SCROLLBAR"), callback,
                        handler, s.id, nullptr);
                    // Cut to an integer the same way build_setting_rows does when it looks for the
                    // chosen entry, so both settle on the same choice.
                    const auto chosen = static_cast<int32_t>(s.value);
                    if (row.shared_choices != nullptr)
                    {
                        // A few thousand clubs' lists of every nation would be most of
                        // the tab's controls: each fills when it is first pointed at.
                        srg::add_choices(*list, *row.shared_choices, chosen, true);
                        // The lambda holds its own shared_ptr, because the rows given to build may
                        // be gone by the time the list is filled. It clears the lone entry first,
                        // which would otherwise appear twice.
                        list->fill_rows = [choices = row.shared_choices, chosen](WM_LIST_BOX& box)
                        {
                            box.clear_items();
                            srg::add_choices(box, *choices, chosen, false);
                            box.select_value(chosen, true);
                        };
                    }
                    else if (row.choices != nullptr)
                        srg::add_choices(*list, *row.choices, chosen, false);
                    list->select_value(chosen, true);
                    control = list;
                }
                else
                {
                    auto* field = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(width - 1), row.max_length,
                                                   s.text.c_str(), srg::style("DIALOG_TEXT_EDIT"), callback,
                                                   handler, s.id);
                    field->notify_changes = true;
                    control = field;
                }
                break;
            }
            WM_SCRIPT* holder = grid->new_cell_label(column++, next_row, "", srg::style("GRID_ENTRY_SMALL_RIGHT"));
            // Until add_object the control belongs to this function, so without a holder it is
            // deleted here and gets no binding.
            if (holder == nullptr)
            {
                delete control;
                continue;
            }
            holder->add_object(control, true);
            if (!s.enabled)
            {
                if (auto* box = dynamic_cast<WM_CHECK_BOX*>(control))
                    box->set_enabled(false);
                else if (auto* button = dynamic_cast<WM_BUTTON*>(control))
                    button->set_enabled(false);
                else if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(control))
                    field->enabled = false;
            }
            // Bound last, so only controls that reached the grid are in the map. The key is the
            // bare address: bindings have to be cleared when the controls are destroyed, or a new
            // control at the same address could be taken for the old row.
            bindings[control] = SETTING_BINDING{s.command, s.id, s.control};
        }
        // One step for the whole line, however many rows share it.
        ++next_row;
        i = end;
    }
}

// Compares addresses without touching the object. The result points into the map and is valid
// until clear.
const SETTING_BINDING* SETTING_ROW_GRID::find(const WM_SCREEN_OBJECT* object) const
{
    const auto it = bindings.find(object);
    return it != bindings.end() ? &it->second : nullptr;
}

WM_SCREEN_OBJECT* SETTING_ROW_GRID::find_control(int32_t command, int32_t id) const
{
    // The map is keyed by control, so this direction has to search it. The const_cast only undoes
    // the const of the key; build stored a control it had made itself.
    for (const auto& [object, binding] : bindings)
        if (binding.command == command && binding.id == id)
            return const_cast<WM_SCREEN_OBJECT*>(object);
    return nullptr;
}

// Tells the kind by the control's real type and writes only the matching output, so the caller
// passes valid pointers for all three and reads just the one that fits. A button or null matches
// none of the casts and changes no output.
SETTING_CHANGE read_setting_control(const WM_SCREEN_OBJECT* object, double* value, std::string* text,
                                    CALENDAR_DATE* date)
{
    SETTING_CHANGE change;
    auto* o = const_cast<WM_SCREEN_OBJECT*>(object);
    if (auto* selector = dynamic_cast<DATE_SELECTOR*>(o))
    {
        *date = selector->date;
        change.found = true;
    }
    else if (auto* box = dynamic_cast<WM_CHECK_BOX*>(o))
    {
        *value = box->checked ? 1 : 0;
        change.found = true;
    }
    else if (auto* list = dynamic_cast<WM_LIST_BOX*>(o))
    {
        *value = list->selected_value;
        change.found = true;
    }
    else if (auto* field = dynamic_cast<WM_TEXT_EDIT*>(o))
    {
        *text = field->text.c_str();
        change.found = true;
    }
    return change;
}
