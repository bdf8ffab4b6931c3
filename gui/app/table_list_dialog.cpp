/*
 * Shows a list of names with Delete and Rename buttons and leaves the storage of the entries to
 * the derived class. Clicks on the lines, on the two buttons and in the rename box all arrive at
 * handle_callback, which passes them to handle on the dialog they carry. A click changes the
 * selection or the entries at once but only marks the list for rebuilding; monitor does that on
 * its next run, outside the callback of a line that would be replaced. A derived constructor must
 * have its entries ready before it calls setup.
 */
#include "gui/app/table_list_dialog.h"

#include <algorithm>

#include "gui/app/dialog_lookup.h"
#include "gui/app/table_impl.h"
#include "gui/app/table_name_prompt.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "platform/window.h"

namespace table_list_dialog_impl
{
// The rename box's buttons; Delete, Rename and the lines are told apart by object.
constexpr intptr_t RENAME_CANCEL = -1;
// Both codes are negative because list lines use their index, 0 or more, as their command.
constexpr intptr_t RENAME_OK = -2;
} // namespace table_list_dialog_impl

namespace tldi = table_list_dialog_impl;

// Only stores the skin and the table. The widgets wait for setup, since virtual calls made from
// here would not reach the derived class's item methods.
TABLE_LIST_DIALOG::TABLE_LIST_DIALOG(GUI_SKIN* dialog_skin, const char* title, TABLE* edited,
                                     const DIALOG_BUTTON_SPEC* buttons, int32_t count)
    : DIALOG_BASE(dialog_skin, -1, -1, -1, -1, title, buttons, count, false)
{
    skin = dialog_skin != nullptr ? dialog_skin : &get_gui_skin();
    table = edited;
}

// The detaching matches on the callback and this address, the pair that handle gives to the
// buttons of the rename box. The null test in handle_callback is its counterpart.
TABLE_LIST_DIALOG::~TABLE_LIST_DIALOG()
{
    drop_focus_and_press();
    // A rename box left open must not answer into a freed dialog.
    detach_dialog_buttons(handle_callback, reinterpret_cast<intptr_t>(this));
}

void TABLE_LIST_DIALOG::setup(const char* width_constant, const char* height_constant, const char* label_text,
                              const char* rename_title_text)
{
    rename_title = rename_title_text != nullptr ? rename_title_text : "";
    // Both constants must be positive for the resize; otherwise the dialog keeps the size it was
    // built with.
    const int32_t w = skin->get_constant(width_constant);
    const int32_t h = skin->get_constant(height_constant);
    if (w > 0 && h > 0)
        resize(static_cast<int16_t>(w), static_cast<int16_t>(h), false);
    // Centring comes after the resize because it needs the final size: a width of 400 on a 1920
    // pixel screen gives x = 760.
    move_to(static_cast<int16_t>((get_screen_width(0) - width) / 2),
            static_cast<int16_t>((get_screen_height(0) - height) / 2));
    if (visible)
        redraw();
    const WM_STYLE_SET& background = skin->get_style_set("DIALOG_BACKGROUND");
    const WM_STYLE_SET& button_style = skin->get_style_set("DIALOG_BUTTON_NORMAL");
    WM_MANAGER* box = get_container();
    auto* label = new WM_SCRIPT(0, 0, -1, -1, skin->get_style_set("DIALOG_LABEL"), label_text);
    add_object(label, true);
    delete_button = new WM_BUTTON(0, 0, -1, -1, button_style, "Delete", nullptr, handle_callback,
                                  reinterpret_cast<intptr_t>(this), 0, WM_CLICK_RELEASE);
    // The button sits on the bottom edge of the container, and its height can be read only after
    // it is built. The list takes the space between the label and this button.
    delete_button->move_to(0, static_cast<int16_t>(box->height - delete_button->height));
    // Delete and Rename need a selected entry; set_selection enables them.
    delete_button->set_enabled(false);
    add_object(delete_button, true);
    rename_button = new WM_BUTTON(0, 0, -1, -1, button_style, "Rename", nullptr, handle_callback,
                                  reinterpret_cast<intptr_t>(this), 0, WM_CLICK_RELEASE);
    rename_button->move_to(static_cast<int16_t>(delete_button->width + background.x_spacing),
                           delete_button->y);
    rename_button->set_enabled(false);
    add_object(rename_button, true);
    const WM_STYLE_SET& grid_style = skin->get_style_set("DIALOG_LIST_GRID");
    int32_t row = skin->get_constant("DIALOG_DEFAULT_CONTROL_HEIGHT");
    if (row == 0)
        row = get_grid_row_height(grid_style, nullptr);
    // The spacing is taken off the row height, so 24 with a y_spacing of 2 gives 22. The minimum
    // of 1 keeps a large spacing from producing an empty or negative row.
    row = std::max<int32_t>(1, row - grid_style.y_spacing);
    const int16_t column_width = static_cast<int16_t>(std::max(1, box->width - 1));
    const int16_t top = static_cast<int16_t>(label->height + background.y_spacing);
    // The bottom is the last pixel row above the gap over the buttons: with Delete at y = 276 and
    // a spacing of 4 it is 271. It is never less than top, even in a very low dialog.
    const int16_t bottom =
        static_cast<int16_t>(std::max<int32_t>(top, delete_button->y - background.y_spacing - 1));
    list =
        new WM_GRID(0, top, static_cast<int16_t>(box->width - 2), bottom, static_cast<int16_t>(row), 1,
                    &column_width, grid_style, skin->get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0, 0);
    list->row_limit = -1;
    add_object(list, true);
    populate();
}

// Rebuilds all lines from the derived class's items, which also moves the highlight to the
// selected one. Before setup has created the list it does nothing.
void TABLE_LIST_DIALOG::populate()
{
    if (list == nullptr)
        return;
    const WM_STYLE_SET& highlighted = skin->get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    const WM_STYLE_SET& plain = skin->get_style_set("DIALOG_LIST_ITEM");
    list->clear(true);
    const int32_t count = get_item_count();
    for (int32_t i = 0; i < count; ++i)
    {
        auto* line =
            new WM_BUTTON(0, 0, -1, -1, i == selected ? highlighted : plain, get_item_name(i).c_str(),
                          nullptr, handle_callback, reinterpret_cast<intptr_t>(this), i, WM_CLICK_RELEASE);
        // A line that the grid did not take has no other owner, so it is freed here.
        if (list->set_cell(0, i, line) == nullptr)
            delete line;
    }
    if (list->visible)
        list->update_visible_rows();
    // "Ok" only after a deletion or a rename.
    set_button_enabled(DIALOG_BUTTON_POSITIVE, changed);
}

WM_RESULT_CODE TABLE_LIST_DIALOG::monitor()
{
    // Several changes between two runs cost one rebuild, because they all set the same flag.
    if (rebuild)
    {
        rebuild = false;
        populate();
    }
    return DIALOG_BASE::monitor();
}

// An index outside the list, such as the -1 left after deleting the last entry, clears the
// selection. It uses both buttons, so setup must have run.
void TABLE_LIST_DIALOG::set_selection(int32_t item)
{
    selected = item >= 0 && item < get_item_count() ? item : -1;
    delete_button->set_enabled(selected >= 0);
    rename_button->set_enabled(selected >= 0);
    rebuild = true;
}

WM_RESULT_CODE TABLE_LIST_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command)
{
    auto* self = reinterpret_cast<TABLE_LIST_DIALOG*>(dialog);
    // A rename box whose list dialog has gone only closes.
    if (self == nullptr)
        return 4;
    return self->handle(object, command);
}

WM_RESULT_CODE TABLE_LIST_DIALOG::handle(WM_SCREEN_OBJECT* object, intptr_t command)
{
    // The two buttons are tested by object before any command is looked at: both carry command 0,
    // which is also the command of the first line.
    if (object == delete_button)
    {
        if (selected < 0 || selected >= get_item_count())
            return 0;
        // The entry after it, else the one before it, else none.
        const int32_t count = get_item_count();
        // With three entries, deleting index 1 keeps 1, now the former third entry; deleting index
        // 2 selects 1. Deleting a single entry gives -1.
        const int32_t next = selected + 1 < count ? selected : selected - 1;
        delete_item(selected);
        // This must follow delete_item, because the index is checked against the new count.
        set_selection(next);
        changed = true;
        set_button_enabled(DIALOG_BUTTON_POSITIVE, true);
        return 0;
    }
    if (object == rename_button)
    {
        if (selected < 0 || selected >= get_item_count())
            return 0;
        // The box's buttons carry this dialog and the same callback, so the answer comes back to
        // handle as a later call.
        const DIALOG_BUTTON_SPEC buttons[2] = {{"Cancel", reinterpret_cast<intptr_t>(this),
                                                tldi::RENAME_CANCEL, DIALOG_BUTTON_CANCEL, handle_callback, 0,
                                                0},
                                               {"Ok", reinterpret_cast<intptr_t>(this), tldi::RENAME_OK,
                                                DIALOG_BUTTON_POSITIVE, handle_callback, 0, 0}};
        open_table_name_prompt(this, skin, rename_title.c_str(), "Enter Name",
                               get_item_name(selected).c_str(), table_impl::NAME_LENGTH_LIMIT, buttons, 2);
        return 0;
    }
    if (command == tldi::RENAME_CANCEL)
        return 4;
    if (command == tldi::RENAME_OK)
    {
        // The selection is checked again because the answer arrives in a later call than the one
        // that opened the box. The clicked button leads to the box that holds the typed text.
        if (selected >= 0 && selected < get_item_count())
            set_item_name(selected, get_table_name_prompt_text(find_dialog_of_button(object)));
        rebuild = changed = true;
        set_button_enabled(DIALOG_BUTTON_POSITIVE, true);
        return 4;
    }
    // What remains is a line's index. Other commands are ignored.
    if (command >= 0 && command < get_item_count())
        set_selection(static_cast<int32_t>(command));
    return 0;
}
