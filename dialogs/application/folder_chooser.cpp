/*
 * Opens a folder chooser above a dialog and later reads the folder picked in it. The two functions
 * share no state here: the second finds the chooser again from the button that sent the select
 * command, so it has to run while the chooser still exists.
 */
#include "dialogs/application/folder_chooser.h"

#include "app/framework/app_globals.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/app/dialog_lookup.h"
#include "platform/folder.h"
#include "util/standard_folders.h"

bool open_folder_chooser(WM_SCREEN_OBJECT* opener, GUI_SKIN* skin, const char* title, const FOLDER& start,
                         const char* dialog_key, intptr_t help_command, intptr_t select_command,
                         intptr_t cancel_command, WM_CALLBACK callback, intptr_t owner)
{
    // Runs before standard_folders and standard_folder_count are handed to the chooser below.
    init_standard_folders();
    const DIALOG_BUTTON_SPEC buttons[3] = {
        {"Help", owner, help_command, DIALOG_BUTTON_HELP, callback, 0, 0},
        {"Select", owner, select_command, DIALOG_BUTTON_POSITIVE, callback, 0, 0},
        {"Cancel", owner, cancel_command, DIALOG_BUTTON_CANCEL, callback, 0, 0}};
    // A copy of the start folder: the chooser moves its own.
    const FOLDER copy(start);
    auto* chooser = new SELECT_FILE_DIALOG(
        skin, title, copy, nullptr, SELECT_FILE_FOLDER_MODE | SELECT_FILE_RESTORE_LAST_FOLDER, nullptr,
        &get_recent_paths_config(), dialog_key, buttons, 3, standard_folders, standard_folder_count);
    (opener != nullptr ? opener : chooser)->add_top_level_object(chooser, false);
    return true;
}

// On false, chosen is left as it was. A button of some other kind of dialog also gives false,
// since the cast then yields null.
bool take_chosen_folder(WM_SCREEN_OBJECT* select_button, FOLDER* chosen)
{
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(find_dialog_of_button(select_button));
    if (chooser == nullptr || chosen == nullptr)
        return false;
    chooser->store_selected_path();
    *chosen = chooser->current_folder;
    return true;
}
