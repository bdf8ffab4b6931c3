/*
 * Lists the saved games as buttons in a grid and lets the user select, delete, rename or load one.
 * Clicks arrive in handle_callback, which passes them to handle; that changes the selection or the
 * folder and sets refresh_pending, and the next monitor call rebuilds the grid. The vector names
 * is the shared index: button commands and selected_index are positions in it, so a new listing
 * needs a new selection and a rebuild. load_selected_game stands apart from the clicks and
 * replaces the global database.
 */
#include "dialogs/application/load_game_dialog.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "dialogs/application/dialog_boxes.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/message_box.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "platform/app_hooks.h"
#include "platform/folder_scan.h"
#include "platform/keyboard_handler.h"
#include "platform/window.h"
#include "util/safe_file_name.h"
#include "util/standard_folders.h"

namespace load_game_dialog_impl
{
// The box commands are negative because handle reads commands from 0 upward as positions in the
// list of games.
constexpr intptr_t DELETE_YES = -3;
constexpr intptr_t CLOSE_BOX = -1;
constexpr intptr_t RENAME_OK = -2;
constexpr int16_t ROW_HEIGHT = 20;
constexpr int16_t RENAME_LENGTH = 28;
constexpr int32_t DIALOG_HELP_ID = 1016;

// The case does not matter, so "Spring.LG" passes. The length test keeps the pointer from starting
// before the text of a shorter name.
bool ends_with_lg(const std::string& name)
{
    return name.size() >= 3 && strcasecmp(name.c_str() + name.size() - 3, ".lg") == 0;
}

// The caption of a game: its name without the ".lg".
std::string caption_of(const std::string& name)
{
    // "Spring.lg" becomes "Spring"; a name of three characters or fewer comes back whole.
    return name.size() > 3 ? name.substr(0, name.size() - 3) : name;
}
} // namespace load_game_dialog_impl

namespace lgdi = load_game_dialog_impl;

LOAD_GAME_DIALOG::LOAD_GAME_DIALOG(GUI_SKIN* dialog_skin, const char* title, const char* help_caption,
                                   intptr_t help_owner, intptr_t help_command, const char* ok_caption,
                                   intptr_t ok_owner, intptr_t ok_command, const char* cancel_caption,
                                   intptr_t cancel_owner, intptr_t cancel_command, WM_CALLBACK callback)
    : DIALOG_BASE(dialog_skin, -1, -1,
                  static_cast<int16_t>((dialog_skin != nullptr ? *dialog_skin : get_gui_skin())
                                           .get_constant("LOAD_GAME_DIALOG_WIDTH")),
                  static_cast<int16_t>((dialog_skin != nullptr ? *dialog_skin : get_gui_skin())
                                           .get_constant("LOAD_GAME_DIALOG_HEIGHT")),
                  title, help_caption, help_owner, help_command, DIALOG_BUTTON_HELP, ok_caption, ok_owner,
                  ok_command, DIALOG_BUTTON_POSITIVE, cancel_caption, cancel_owner, cancel_command,
                  DIALOG_BUTTON_CANCEL, callback, callback, callback)
{
    // Set before setup, which takes its styles and constants from this pointer. The base was sized
    // from the same choice: the given skin, or else the application's.
    skin = dialog_skin != nullptr ? dialog_skin : &get_gui_skin();
    if (!setup())
        error_msgbox("LOAD_GAME_DIALOG::LOAD_GAME_DIALOG - unable to setup");
}

LOAD_GAME_DIALOG::~LOAD_GAME_DIALOG()
{
    drop_focus_and_press();
    // A question or rename box left open must not answer into a freed dialog.
    detach_dialog_buttons(handle_callback, reinterpret_cast<intptr_t>(this));
}

// Reads the folder anew; if the scan cannot start, the list stays empty. The selection is not
// adjusted, so callers have to reset or look up selected_index afterwards, as the old position may
// now name another game.
void LOAD_GAME_DIALOG::list_games()
{
    names.clear();
    FOLDER_SCAN* scan = saved_games.begin_scan(".lg", false, FOLDER_MATCH_END_NO_CASE, true);
    if (scan == nullptr)
        return;
    FOLDER_SCAN_ENTRY entry;
    // Entries whose names begin with a dot are left out, among them a bare ".lg", which would pass
    // the ending test. Each name is copied into the vector before the next entry is read.
    while (scan->get_next_entry(&entry))
        if (entry.name != nullptr && entry.name[0] != '.' && lgdi::ends_with_lg(entry.name))
            names.emplace_back(entry.name);
    scan->destroy();
}

// Gives the full name with its ".lg", or an empty string for a position outside the list.
KWEL_STRING LOAD_GAME_DIALOG::get_game_name(int32_t index) const
{
    if (index < 0 || index >= get_game_count())
        return KWEL_STRING("");
    return KWEL_STRING(names[static_cast<size_t>(index)].c_str());
}

// Makes the fixed widgets and an empty grid; the game buttons come with the first monitor call,
// through refresh_pending. The folder is opened before list_games, which scans it.
bool LOAD_GAME_DIALOG::setup()
{
    selected_index = -1;
    selected = false;
    refresh_pending = false;
    saved_games = FOLDER();
    APP_FRAMEWORK::open_saved_games_folder(&saved_games);
    list_games();
    WM_MANAGER* box = get_container();
    if (box == nullptr)
        return false;
    const WM_STYLE_SET& background = skin->get_style_set("DIALOG_BACKGROUND");
    const WM_STYLE_SET& button_style = skin->get_style_set("DIALOG_BUTTON");
    label = new WM_SCRIPT(0, 0, -1, -1, skin->get_style_set("DIALOG_LABEL"), "Stored Games");
    add_object(label, true);
    // Delete and Rename both send command 0, which is also the position of the first game. handle
    // therefore has to recognise these two by their pointers before it looks at list positions.
    delete_button = new WM_BUTTON(0, 0, -1, -1, button_style, "Delete", nullptr, handle_callback,
                                  reinterpret_cast<intptr_t>(this), 0, WM_CLICK_RELEASE);
    // Placed inside the client area: positions below are relative to it until added.
    const int16_t button_y = static_cast<int16_t>(box->height - delete_button->height);
    delete_button->move_to(0, button_y);
    delete_button->set_enabled(false);
    add_object(delete_button, true);
    rename_button = new WM_BUTTON(0, 0, -1, -1, button_style, "Rename", nullptr, handle_callback,
                                  reinterpret_cast<intptr_t>(this), 0, WM_CLICK_RELEASE);
    // Stands one background spacing to the right of Delete: a Delete button 80 wide and a spacing
    // of 6 put it at 86.
    rename_button->move_to(static_cast<int16_t>(delete_button->width + background.x_spacing), button_y);
    rename_button->set_enabled(false);
    add_object(rename_button, true);
    int32_t columns = skin->get_constant("LOAD_GAME_DIALOG_NUMBER_OF_COLUMNS");
    // Keeps the skin's value between 1 and 16, so that the grid gets at least one column and the
    // conversion to int16_t cannot overflow.
    columns = std::clamp<int32_t>(columns, 1, 16);
    std::vector<int16_t> widths(static_cast<size_t>(columns), 1);
    const int16_t top = static_cast<int16_t>(label->height + background.y_spacing);
    // The grid ends one spacing above the buttons but keeps room for at least one row. With top
    // 28, button_y 370 and a spacing of 8, bottom is the larger of 48 and 361, so 361.
    const int16_t bottom =
        static_cast<int16_t>(std::max<int32_t>(top + lgdi::ROW_HEIGHT, button_y - background.y_spacing - 1));
    grid = new WM_GRID(0, top, static_cast<int16_t>(box->width - 1), bottom, lgdi::ROW_HEIGHT,
                       static_cast<int16_t>(columns), widths.data(), skin->get_style_set("DIALOG_LIST_GRID"),
                       skin->get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0, 0);
    grid->row_limit = -1;
    add_object(grid, true);
    refresh_pending = true;
    update_action_buttons();
    return true;
}

// The database may hold its name with or without the ending: both "Spring" and "Spring.lg" match
// the entry "Spring.lg". Upper and lower case must agree. Delete and rename ask this to leave the
// open game's folder alone.
bool LOAD_GAME_DIALOG::is_open_game(int32_t index) const
{
    if (db == nullptr || index < 0 || index >= get_game_count())
        return false;
    const std::string open_name = db->game_name.c_str();
    if (open_name.empty())
        return false;
    const std::string caption = lgdi::caption_of(names[static_cast<size_t>(index)]);
    return caption == open_name || caption == lgdi::caption_of(open_name) ||
           names[static_cast<size_t>(index)] == open_name;
}

bool LOAD_GAME_DIALOG::refresh_grid()
{
    if (grid == nullptr)
    {
        error_msgbox("LOAD_GAME_DIALOG::refresh - invalid grid");
        return false;
    }
    // The position is kept as the pixels above the view: the rows are made again from an
    // empty grid, whose value 0 would otherwise mean the end of the new list, and a grid
    // that scrolls by rows shows its end without its first row.
    const int32_t kept_offset = grid->get_offset();
    grid->clear(true);
    const int32_t columns = std::max<int32_t>(1, grid->column_count);
    const int32_t count = get_game_count();
    rows_per_column = std::max<int32_t>(1, grid->height / lgdi::ROW_HEIGHT);
    // Games run down a column first, then on to the next. A grid 333 high holds 16 rows of 20, so
    // two columns take 32 games. With 40 games the rows grow to (40 + 1) / 2 = 20 and the grid
    // scrolls; game 25 then stands in column 1, row 5.
    if (count > rows_per_column * columns)
        rows_per_column = (count + columns - 1) / columns;
    const WM_STYLE_SET& highlighted = skin->get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    const WM_STYLE_SET& plain = skin->get_style_set("DIALOG_LIST_ITEM");
    for (int32_t i = 0; i < count; ++i)
    {
        const std::string caption = lgdi::caption_of(names[static_cast<size_t>(i)]);
        // The button's command is its position in names, so the buttons are only right for the
        // listing they were made from.
        auto* button = new WM_BUTTON(0, 0, -1, -1, selected && i == selected_index ? highlighted : plain,
                                     caption.c_str(), nullptr, handle_callback,
                                     reinterpret_cast<intptr_t>(this), i, WM_CLICK_RELEASE);
        if (grid->set_cell(static_cast<int16_t>(i / rows_per_column), i % rows_per_column, button) == nullptr)
            delete button;
    }
    update_action_buttons();
    // Comes after update_action_buttons and switches off only Delete and Rename. The open game can
    // still be chosen with the positive button.
    if (selected && is_open_game(selected_index))
    {
        delete_button->set_enabled(false);
        rename_button->set_enabled(false);
    }
    // The scroll value counts from the end: with a maximum of 400 and 60 pixels above the view it
    // is 340. If the new list is so short that the maximum is 40, the result is held at 0.
    grid->scroll.set_value(std::max<int32_t>(0, grid->scroll.get_maximum() - kept_offset));
    if (grid->visible)
        grid->update_visible_rows();
    return true;
}

// Sets the positive button both ways, but only ever switches Delete and Rename off. Switching
// those on is left to the code that makes a selection.
bool LOAD_GAME_DIALOG::update_action_buttons()
{
    const bool on = selected && selected_index >= 0 && selected_index < get_game_count();
    set_button_enabled(DIALOG_BUTTON_POSITIVE, on);
    if (!on)
    {
        if (delete_button != nullptr)
            delete_button->set_enabled(false);
        if (rename_button != nullptr)
            rename_button->set_enabled(false);
    }
    return true;
}

WM_RESULT_CODE LOAD_GAME_DIALOG::monitor()
{
    if (refresh_pending)
    {
        // Cleared before the attempt, so a failing refresh is reported once and not again on each
        // call.
        refresh_pending = false;
        if (!refresh_grid())
        {
            error_msgbox("LOAD_GAME_DIALOG::monitor - unable to refresh");
            return 0;
        }
    }
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        APP_FRAMEWORK::open_help_for_id(lgdi::DIALOG_HELP_ID, 0, 0);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// The OK of this box sends CLOSE_BOX to the same callback. As the box is not rename_box, closing
// it leaves a rename prompt underneath still remembered.
void LOAD_GAME_DIALOG::show_error(const char* text)
{
    const DIALOG_BOX_BUTTON ok[1] = {{"OK", lgdi::CLOSE_BOX, DIALOG_BUTTON_POSITIVE}};
    open_dialog_box(this, skin, "Error!", text, ok, 1, handle_callback, reinterpret_cast<intptr_t>(this));
}

WM_RESULT_CODE LOAD_GAME_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command)
{
    if (object == nullptr)
    {
        error_msgbox("LOAD_GAME_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // A box whose dialog has gone only closes.
    if (dialog == 0)
        return 4;
    return reinterpret_cast<LOAD_GAME_DIALOG*>(dialog)->handle(object, command);
}

// The order of the tests matters: help commands first, then the two action buttons by pointer,
// then the negative box commands, and list positions last. The result 4 closes the box that sent
// the click; 0 leaves it open.
WM_RESULT_CODE LOAD_GAME_DIALOG::handle(WM_SCREEN_OBJECT* object, intptr_t command)
{
    // The command doubles as the number of the help page to open.
    if (is_help_command(command))
    {
        APP_FRAMEWORK::open_help_for_id(static_cast<int32_t>(command), 0, 0);
        return 0;
    }
    if (object == delete_button)
    {
        // Nothing is deleted yet. The answer comes back through this method as DELETE_YES or
        // CLOSE_BOX.
        if (!selected || selected_index < 0 || selected_index >= get_game_count() ||
            is_open_game(selected_index))
            return 0;
        const DIALOG_BOX_BUTTON buttons[3] = {{"Help", 20000014, DIALOG_BUTTON_HELP},
                                              {"Yes", lgdi::DELETE_YES, DIALOG_BUTTON_POSITIVE},
                                              {"Cancel", lgdi::CLOSE_BOX, DIALOG_BUTTON_NEGATIVE}};
        open_dialog_box(this, skin, "Question", "Do you really want to delete that league?", buttons, 3,
                        handle_callback, reinterpret_cast<intptr_t>(this));
        return 0;
    }
    if (object == rename_button)
    {
        if (get_game_count() == 0)
        {
            error_msgbox("LOAD_GAME_DIALOG::handle_callback - no game folders found");
            return 0;
        }
        if (selected_index < 0 || selected_index >= get_game_count())
        {
            error_msgbox("LOAD_GAME_DIALOG::handle_callback - invalid current index");
            return 0;
        }
        if (is_open_game(selected_index))
            return 0;
        const std::string caption = lgdi::caption_of(names[static_cast<size_t>(selected_index)]);
        auto* prompt = new ENTER_TEXT_DIALOG(
            skin, "Rename Game", nullptr, "Enter Name", caption.c_str(), lgdi::RENAME_LENGTH, 0, "OK",
            reinterpret_cast<intptr_t>(this), lgdi::RENAME_OK, DIALOG_BUTTON_POSITIVE, "Cancel",
            reinterpret_cast<intptr_t>(this), lgdi::CLOSE_BOX, DIALOG_BUTTON_NEGATIVE, handle_callback, 0);
        add_top_level_object(prompt, false);
        // Remembered so that rename_selected can still find the text if the sender leads to no
        // dialog.
        rename_box = prompt;
        return 0;
    }
    if (command == lgdi::DELETE_YES)
    {
        // Tested again because the question stayed open for a while, and the selection or the open
        // game may have changed since it was asked.
        if (selected && selected_index >= 0 && selected_index < get_game_count() &&
            !is_open_game(selected_index))
        {
            delete_folder(saved_games, names[static_cast<size_t>(selected_index)].c_str(), false);
            APP_FRAMEWORK::close_progress_bar();
        }
        // Positions shift once a game is gone, so the selection is dropped rather than moved to a
        // neighbour. The list is read from the folder again, and a game that is still there stays
        // listed.
        selected_index = -1;
        selected = false;
        list_games();
        refresh_pending = true;
        update_action_buttons();
        return 4;
    }
    if (command == lgdi::CLOSE_BOX)
    {
        // Cancel in the delete question and OK in an error box arrive here too; only the prompt's
        // own Cancel may forget the prompt.
        if (find_dialog_of_button(object) == rename_box)
            rename_box = nullptr;
        return 4;
    }
    if (command == lgdi::RENAME_OK)
        return rename_selected(object);
    if (command >= 0 && command < get_game_count())
    {
        selected_index = static_cast<int32_t>(command);
        selected = true;
        // Switched on for any game at first; refresh_grid switches both off again if it is the
        // open one. Until then the checks in the delete and rename branches hold it back.
        delete_button->set_enabled(true);
        rename_button->set_enabled(true);
        // The highlight moves with the rebuild, which waits for monitor so that the grid is not
        // cleared during the callback of one of its own buttons.
        refresh_pending = true;
        update_action_buttons();
    }
    return 0;
}

// Returns 4 when the prompt is finished with and 0 when it should stay for another try, as after a
// bad name, a name already taken or a failed rename.
WM_RESULT_CODE LOAD_GAME_DIALOG::rename_selected(WM_SCREEN_OBJECT* object)
{
    if (get_game_count() == 0)
    {
        error_msgbox("LOAD_GAME_DIALOG::handle_callback - invalid bookmark page links");
        return 4;
    }
    if (selected_index < 0 || selected_index >= get_game_count())
    {
        error_msgbox("LOAD_GAME_DIALOG::handle_callback - invalid current index");
        return 4;
    }
    DIALOG_BASE* box = find_dialog_of_button(object);
    auto* prompt = dynamic_cast<ENTER_TEXT_DIALOG*>(box != nullptr ? box : rename_box);
    // The whole text, as the box holds it: the check sees any NUL inside.
    const std::string typed = prompt != nullptr && prompt->input != nullptr ? prompt->input->get_text() : "";
    // A copy, because list_games empties the vector further down.
    const std::string old_name = names[static_cast<size_t>(selected_index)];
    if (is_open_game(selected_index))
        return 4;
    KWEL_STRING new_name;
    const char* problem = nullptr;
    if (!make_typed_folder_name(typed, ".lg", &new_name, &problem))
    {
        // The prompt stays open for a correction.
        show_error(problem);
        return 0;
    }
    // An unchanged name skips the folder work and closes the prompt like a successful rename.
    // Otherwise the new name is looked up first, so that an existing game is reported instead of
    // being used as the target.
    if (std::strcmp(new_name.c_str(), old_name.c_str()) != 0)
    {
        FILE_INFO info;
        if (saved_games.get_file_info(new_name.c_str(), &info))
        {
            show_error("A game of that name already exists. Please enter another name.");
            return 0;
        }
        if (!saved_games.rename_file(old_name.c_str(), saved_games, new_name.c_str()))
        {
            show_error("The game could not be renamed.");
            return 0;
        }
    }
    // The renamed game stays selected, found again by its new name.
    list_games();
    selected_index = -1;
    selected = false;
    for (int32_t i = 0; i < get_game_count(); ++i)
        if (names[static_cast<size_t>(i)] == new_name.c_str())
        {
            selected_index = i;
            selected = true;
        }
    refresh_pending = true;
    delete_button->set_enabled(selected);
    rename_button->set_enabled(selected);
    update_action_buttons();
    rename_box = nullptr;
    return 4;
}

// With nothing selected it does nothing and returns true. A false return has two meanings, told
// apart by kept_open_game: if set, the former game is still open because its save failed; if
// clear, the chosen game could not be opened and db is null.
bool LOAD_GAME_DIALOG::load_selected_game()
{
    kept_open_game = false;
    if (!selected || selected_index < 0 || selected_index >= get_game_count())
        return true;
    const std::string chosen = names[static_cast<size_t>(selected_index)];
    // The open game is closed only once its save went through: a failed save keeps it
    // open, exactly as it is, and says so.
    if (db != nullptr && db->game_loaded)
    {
        if (!db->save_database(true))
        {
            kept_open_game = true;
            error_msgbox(
                "LOAD_GAME_DIALOG::load_selected_game - the open game could not be saved, so it stays open");
            return false;
        }
    }
    // Reached with the old game saved, with one that was not loaded and so needs no save, or with
    // null, for which delete does nothing.
    delete db;
    db = new DATABASE(chosen.c_str());
    if (!db->open_database())
    {
        // Nothing of the failed game stays bound to its folder.
        db->close_database();
        db->game_loaded = 0;
        delete db;
        // Cleared at once so that later tests of db see that no game is open; the areas are then
        // asked to rebuild, as the game they were built on is gone.
        db = nullptr;
        request_rebuild_of_every_area();
        return false;
    }
    return true;
}
