/*
 * Edits a private list of bookmark links and shows it as a grid of buttons. The callbacks change
 * only the list, the selection and the button states, then set refresh_pending; monitor sees that
 * flag on its next pass and has refresh_grid rebuild the grid. Rebuilding there rather than in the
 * callback matters because the click being handled may come from one of the grid buttons that the
 * rebuild replaces. The changed flag records real edits, and action_changes relies on it to decide
 * whether the application's list has to be replaced.
 */
#include "dialogs/application/bookmarks_dialog.h"

#include <algorithm>

#include "app/framework/app_framework.h"
#include "app/framework/page_link_lists.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"

namespace bookmarks_dialog_impl
{
// Negative, because the grid buttons send their entry's index, 0 and up, as the command; the
// rename prompt's answers can therefore not be mistaken for a selection.
constexpr intptr_t RENAME_CANCEL = -1;
constexpr intptr_t RENAME_OK = -2;
constexpr int16_t TITLE_LENGTH = 100;
constexpr int32_t DIALOG_HELP_ID = 1002;

// Used while the base class is being constructed, when the skin member is not set yet, so it takes
// the skin as an argument and does its own null fallback. A constant of 400 with an extra of 150
// gives 550.
int16_t constant(GUI_SKIN* skin, const char* name, int32_t extra)
{
    return static_cast<int16_t>((skin != nullptr ? *skin : get_gui_skin()).get_constant(name) + extra);
}
} // namespace bookmarks_dialog_impl

namespace bdi = bookmarks_dialog_impl;

BOOKMARKS_DIALOG::BOOKMARKS_DIALOG(GUI_SKIN* dialog_skin, const char* title,
                                   const DIALOG_BUTTON_SPEC* buttons, int32_t count)
    : DIALOG_BASE(dialog_skin, -1, -1, bdi::constant(dialog_skin, "BOOKMARKS_DIALOG_WIDTH", 150),
                  bdi::constant(dialog_skin, "BOOKMARKS_DIALOG_HEIGHT", 0), title, buttons, count, false)
{
    // Set before setup, which dereferences it, as refresh_grid does later.
    skin = dialog_skin != nullptr ? dialog_skin : &get_gui_skin();
    if (!setup())
        error_msgbox("BOOKMARKS_DIALOG::BOOKMARKS_DIALOG - unable to setup");
}

BOOKMARKS_DIALOG::~BOOKMARKS_DIALOG()
{
    // Widgets and an open rename prompt carry this object's address as user data, so they are
    // detached before it becomes invalid.
    drop_focus_and_press();
    detach_dialog_buttons(handle_callback, reinterpret_cast<intptr_t>(this));
}

bool BOOKMARKS_DIALOG::setup()
{
    refresh_pending = changed = false;
    selected_index = -1;
    links.clear();
    have_copies = false;
    const int32_t total = static_cast<int32_t>(page_link_lists.bookmarks.size());
    if (total > 0)
    {
        // Sized up front so that each link is filled in place by its index. If one copy fails the
        // whole set is dropped and have_copies stays false, which keeps action_changes from
        // replacing the real list with a partial one.
        links.resize(static_cast<size_t>(total));
        for (int32_t i = 0; i < total; ++i)
            if (!APP_FRAMEWORK::get_bookmark_page_link(i, &links[static_cast<size_t>(i)]))
            {
                error_msgbox("BOOKMARKS_DIALOG::setup - unable to get bookmark page link");
                links.clear();
                return false;
            }
        have_copies = true;
    }
    WM_MANAGER* box = get_container();
    if (box == nullptr)
        return false;
    const WM_STYLE_SET& background = skin->get_style_set("DIALOG_BACKGROUND");
    const WM_STYLE_SET& button_style = skin->get_style_set("DIALOG_BUTTON");
    auto* label = new WM_SCRIPT(0, 0, -1, -1, skin->get_style_set("DIALOG_LABEL"), "Bookmarks");
    add_object(label, true);
    // Created at 0,0 first because its height is needed to place it on the bottom edge: in a
    // container 300 high, a button of 24 goes to 276. The command 0 equals that of the first grid
    // entry, so handle recognises this button and Rename by object, not by command.
    delete_button = new WM_BUTTON(0, 0, -1, -1, button_style, "Delete", nullptr, handle_callback,
                                  reinterpret_cast<intptr_t>(this), 0, WM_CLICK_RELEASE);
    // Placed inside the client area: positions below are relative to it until added.
    const int16_t button_y = static_cast<int16_t>(box->height - delete_button->height);
    delete_button->move_to(0, button_y);
    // Nothing is selected yet; choosing an entry enables both buttons.
    delete_button->set_enabled(false);
    add_object(delete_button, true);
    rename_button = new WM_BUTTON(0, 0, -1, -1, button_style, "Rename", nullptr, handle_callback,
                                  reinterpret_cast<intptr_t>(this), 0, WM_CLICK_RELEASE);
    rename_button->move_to(static_cast<int16_t>(delete_button->width + background.x_spacing), button_y);
    rename_button->set_enabled(false);
    add_object(rename_button, true);
    // The skin's numbers are limited so that the grid has at least one column and one row,
    // whatever the skin says.
    const int32_t columns =
        std::clamp<int32_t>(skin->get_constant("BOOKMARKS_DIALOG_NUMBER_OF_COLUMNS"), 1, 16);
    const int32_t rows = std::max<int32_t>(1, skin->get_constant("BOOKMARKS_DIALOG_NUMBER_OF_ROWS"));
    std::vector<int16_t> widths(static_cast<size_t>(columns), 1);
    const int16_t top = static_cast<int16_t>(label->height + background.y_spacing);
    // The grid ends one spacing above the buttons: with button_y 276 and a spacing of 5 that is
    // 270. The lower limit of top + 1 keeps the bottom below the top when the skin leaves too
    // little room.
    const int16_t bottom =
        static_cast<int16_t>(std::max<int32_t>(top + 1, button_y - background.y_spacing - 1));
    grid = new WM_GRID(0, top, static_cast<int16_t>(box->width - 1), bottom, static_cast<int16_t>(columns),
                       widths.data(), static_cast<int16_t>(rows), skin->get_style_set("DIALOG_LIST_GRID"),
                       skin->get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0, 0);
    grid->row_limit = -1;
    add_object(grid, true);
    // The grid is still empty here; the first monitor pass fills it.
    refresh_pending = true;
    return true;
}

bool BOOKMARKS_DIALOG::refresh_grid()
{
    if (grid == nullptr)
    {
        error_msgbox("BOOKMARKS_DIALOG::refresh - invalid grid");
        return false;
    }
    grid->clear(true);
    const int32_t columns = std::max<int32_t>(1, grid->column_count);
    const int32_t count = get_count();
    // Rounds up so that the columns can hold every entry, but uses at least a full page. With 2
    // columns and 10 page rows, 25 entries give 13 rows per column, while 5 entries give 10 and
    // all stand in the first column.
    rows_per_column = std::max<int32_t>((count + columns - 1) / columns, grid->page_rows);
    rows_per_column = std::max<int32_t>(1, rows_per_column);
    const WM_STYLE_SET& highlighted = skin->get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    const WM_STYLE_SET& plain = skin->get_style_set("DIALOG_LIST_ITEM");
    for (int32_t i = 0; i < count; ++i)
    {
        const char* title = links[static_cast<size_t>(i)].get_title();
        auto* button = new WM_BUTTON(0, 0, -1, -1, i == selected_index ? highlighted : plain,
                                     title != nullptr ? title : "", nullptr, handle_callback,
                                     reinterpret_cast<intptr_t>(this), i, WM_CLICK_RELEASE);
        // Entries run down a column before the next one begins: with 13 rows per column, entry 14
        // lands in column 1, row 1. A button the grid did not accept is still owned here and has
        // to be deleted.
        if (grid->set_cell(static_cast<int16_t>(i / rows_per_column), i % rows_per_column, button) == nullptr)
            delete button;
    }
    if (grid->visible)
        grid->update_visible_rows();
    set_button_enabled(DIALOG_BUTTON_POSITIVE, true);
    return true;
}

WM_RESULT_CODE BOOKMARKS_DIALOG::monitor()
{
    if (refresh_pending)
    {
        // Cleared before the attempt, so a failing refresh reports once instead of on every pass.
        refresh_pending = false;
        if (!refresh_grid())
        {
            error_msgbox("BOOKMARKS_DIALOG::monitor - unable to refresh");
            return 0;
        }
    }
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        APP_FRAMEWORK::open_help_for_id(bdi::DIALOG_HELP_ID, 0, 0);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

WM_RESULT_CODE BOOKMARKS_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command)
{
    if (object == nullptr)
    {
        error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == 0)
    {
        error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid bookmarks dialog");
        return 4;
    }
    return reinterpret_cast<BOOKMARKS_DIALOG*>(dialog)->handle(object, command);
}

WM_RESULT_CODE BOOKMARKS_DIALOG::handle(WM_SCREEN_OBJECT* object, intptr_t command)
{
    if (delete_button == nullptr)
    {
        error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid delete button");
        return 0;
    }
    if (rename_button == nullptr)
    {
        error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid rename button");
        return 0;
    }
    // Checked again for the prompt's OK as well as for the two buttons, since all three index
    // links with selected_index further down.
    const bool on_entry = selected_index >= 0 && selected_index < get_count();
    if (object == delete_button || object == rename_button || command == bdi::RENAME_OK)
    {
        if (!have_copies)
        {
            error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid bookmark page links");
            // The prompt's OK is answered with 4 so that the prompt goes away even on an error;
            // Delete and Rename sit in this dialog, which stays open with 0.
            return command == bdi::RENAME_OK ? 4 : 0;
        }
        if (!on_entry)
        {
            error_msgbox("BOOKMARKS_DIALOG::handle_callback - invalid current index");
            return command == bdi::RENAME_OK ? 4 : 0;
        }
    }
    if (object == delete_button)
    {
        links.erase(links.begin() + selected_index);
        // The selection keeps its index and so moves to the entry that followed. Deleting index 4
        // of 5 selects 3, the new last one; deleting the only entry gives -1, which disables both
        // buttons.
        if (selected_index >= get_count())
            selected_index = get_count() - 1;
        if (selected_index < 0)
        {
            delete_button->set_enabled(false);
            rename_button->set_enabled(false);
        }
        refresh_pending = changed = true;
        set_button_enabled(DIALOG_BUTTON_POSITIVE, true);
        return 0;
    }
    if (object == rename_button)
    {
        const char* title = links[static_cast<size_t>(selected_index)].get_title();
        auto* prompt = new ENTER_TEXT_DIALOG(
            skin, "Rename Bookmark", nullptr, "Enter Name", title, bdi::TITLE_LENGTH, ENTER_TEXT_ALLOW_EMPTY,
            "OK", reinterpret_cast<intptr_t>(this), bdi::RENAME_OK, DIALOG_BUTTON_POSITIVE, "Cancel",
            reinterpret_cast<intptr_t>(this), bdi::RENAME_CANCEL, DIALOG_BUTTON_NEGATIVE, handle_callback, 0);
        add_top_level_object(prompt, false);
        return 0;
    }
    if (command == bdi::RENAME_CANCEL)
        return 4;
    if (command == bdi::RENAME_OK)
    {
        // The typed text is read from the prompt that holds the pressed button, before the 4
        // returned below ends that prompt.
        const auto* prompt = dynamic_cast<const ENTER_TEXT_DIALOG*>(find_dialog_of_button(object));
        links[static_cast<size_t>(selected_index)].set_title_string(prompt != nullptr ? prompt->get_text()
                                                                                      : "");
        refresh_pending = changed = true;
        set_button_enabled(DIALOG_BUTTON_POSITIVE, true);
        return 4;
    }
    // What is left are grid clicks, whose command is the entry's index. Selecting needs a refresh
    // to move the highlight but does not count as a change.
    if (command >= 0 && command < get_count())
    {
        selected_index = static_cast<int32_t>(command);
        delete_button->set_enabled(true);
        rename_button->set_enabled(true);
        refresh_pending = true;
    }
    return 0;
}

bool BOOKMARKS_DIALOG::action_changes()
{
    // have_copies stays true after the user deletes every entry, so an emptied list is applied
    // too.
    if (!changed || !have_copies)
        return true;
    // The old list has to go first, or the copies would be added behind the entries they replace.
    APP_FRAMEWORK::free_bookmark_page_links();
    for (const PAGE_LINK& link : links)
        if (!APP_FRAMEWORK::add_bookmark_page_link(link))
        {
            error_msgbox("BOOKMARKS_DIALOG::action_changes - unable to add bookmark page link");
            return false;
        }
    return true;
}
