/*
 * Lets the user back up the open game and choose where backups go. The constructor runs setup,
 * which resolves the game and backup folders before it builds the label, path line and buttons.
 * Clicks on those buttons arrive at handle_callback with the dialog's address as user data and go
 * on to handle, which picks the action by command. The folder chooser that handle opens reports to
 * the same callback under commands of its own, so its answer comes back through the same switch.
 */
#include "dialogs/application/backup_dialog.h"

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/database_backup.h"
#include "code/config_file.h"
#include "dialogs/application/folder_chooser.h"
#include "gui/app/dialog_lookup.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "platform/app_hooks.h"
#include "platform/desktop.h"
#include "platform/keyboard_handler.h"

namespace backup_dialog_impl
{
constexpr int16_t DIALOG_WIDTH = 700;
constexpr int16_t DIALOG_HEIGHT = 200;
} // namespace backup_dialog_impl

namespace bkdi = backup_dialog_impl;

// The one callback argument serves both the help and the close button, so these two report to the
// owners given by the caller, while the buttons made in setup report to handle_callback.
BACKUP_DIALOG::BACKUP_DIALOG(GUI_SKIN* dialog_skin, const char* name, const char* help_caption,
                             intptr_t help_owner, intptr_t help_command, const char* close_caption,
                             intptr_t close_owner, intptr_t close_command, WM_CALLBACK callback)
    : DIALOG_BASE(dialog_skin, -1, -1, bkdi::DIALOG_WIDTH, bkdi::DIALOG_HEIGHT, "Database Backup",
                  help_caption, help_owner, help_command, DIALOG_BUTTON_HELP, close_caption, close_owner,
                  close_command, DIALOG_BUTTON_POSITIVE, callback, callback)
{
    // Must come before setup, which reads its styles through this pointer; a null argument falls
    // back to the shared skin.
    skin = dialog_skin != nullptr ? dialog_skin : &get_gui_skin();
    game_folder_name = name != nullptr ? name : "";
    set_up = setup();
    if (!set_up)
        error_msgbox("BACKUP_DIALOG::BACKUP_DIALOG - unable to setup");
}

BACKUP_DIALOG::~BACKUP_DIALOG()
{
    // The dialog's buttons hold its address as a plain integer, and so do those of a chooser it
    // opened. They are matched by callback and address here, while that address is still valid.
    drop_focus_and_press();
    detach_dialog_buttons(handle_callback, reinterpret_cast<intptr_t>(this));
}

bool BACKUP_DIALOG::setup()
{
    game_folder = FOLDER();
    APP_FRAMEWORK::open_saved_games_folder(&game_folder);
    // An empty name or a folder that cannot be entered ends setup before any widget exists, so
    // path_label stays null and is_set_up reports false.
    if (game_folder_name.length() == 0 || !game_folder.enter(game_folder_name.c_str(), false))
        return false;
    if (!open_backup_root_folder(
            backup_folder, "BACKUP_DIALOG::setup - could not open backup path defined in config file paths"))
        return false;
    WM_MANAGER* box = get_container();
    if (box == nullptr)
        return false;
    const WM_STYLE_SET& background = skin->get_style_set("DIALOG_BACKGROUND");
    auto* label = new WM_SCRIPT(0, 0, -1, -1, skin->get_style_set("DIALOG_LABEL"), "Backup folder:");
    add_object(label, true);
    // Heights are read from the finished widgets, since they were created with -1 as size. A label
    // 20 high and a spacing of 5 put the path line at 25.
    const int16_t path_top = static_cast<int16_t>(label->height + background.y_spacing);
    path_label = new WM_SCRIPT(0, path_top, static_cast<int16_t>(box->width - 1), -1,
                               skin->get_style_set("DIALOG_TEXT_EDIT"), backup_folder.path_text());
    add_object(path_label, true);
    int16_t x = 0;
    const int16_t y = static_cast<int16_t>(path_top + path_label->height + background.y_spacing);
    const WM_STYLE_SET& button_style = skin->get_style_set("DIALOG_BUTTON");
    const struct
    {
        const char* caption;
        int32_t command;
    } buttons[4] = {{"Select folder", SELECT_FOLDER_COMMAND},
                    {"Open folder", OPEN_FOLDER_COMMAND},
                    {"Copy all files", COPY_ALL_COMMAND},
                    {"Start backup", START_BACKUP_COMMAND}};
    for (const auto& b : buttons)
    {
        auto* button = new WM_BUTTON(x, y, -1, -1, button_style, b.caption, nullptr, handle_callback,
                                     reinterpret_cast<intptr_t>(this), b.command, WM_CLICK_RELEASE);
        add_object(button, true);
        // Each button starts where the previous one ended plus the spacing: with widths of 80 and
        // 90 and a spacing of 5, the first three stand at 0, 85 and 180.
        x = static_cast<int16_t>(x + button->width + background.x_spacing);
    }
    return true;
}

WM_RESULT_CODE BACKUP_DIALOG::monitor()
{
    // The key is only peeked at, and removed once it proves to be F1, so other keys are still
    // there for the base class.
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        APP_FRAMEWORK::open_help_topic("backup_options");
        return 0;
    }
    return DIALOG_BASE::monitor();
}

bool BACKUP_DIALOG::take_backup_folder(const FOLDER& folder)
{
    backup_folder = folder;
    // There is no path line if setup stopped early; the folder is taken and stored all the same.
    if (path_label != nullptr)
    {
        path_label->set_string_and_fit(backup_folder.path_text(), true);
        path_label->redraw();
    }
    CONFIG_FILE& paths = get_paths_config();
    // The result speaks for the stored setting alone; the member and the shown path have already
    // changed by then.
    return paths.set_value(paths, "path_backups", backup_folder.path_text());
}

WM_RESULT_CODE BACKUP_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command)
{
    if (object == nullptr)
    {
        error_msgbox("BACKUP_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == 0)
        return 4;
    return reinterpret_cast<BACKUP_DIALOG*>(dialog)->handle(object, command);
}

WM_RESULT_CODE BACKUP_DIALOG::handle(WM_SCREEN_OBJECT* object, intptr_t command)
{
    switch (command)
    {
    case START_BACKUP_COMMAND:
    case COPY_ALL_COMMAND:
        // The game's data files are written first, so every backup holds its newest save.
        if (db != nullptr)
            db->save_database(false);
        // Both commands share this path and differ in the first argument: 102 passes true, 101
        // passes false. Success returns 4, as the close command does; failure returns 0, so the
        // dialog stays open for another try.
        if (make_backup_of_database(command == COPY_ALL_COMMAND, -1))
            return 4;
        error_msgbox("Error! VORN could NOT make a copy of the database files!");
        return 0;
    case SELECT_FOLDER_COMMAND:
        open_folder_chooser(this, skin, "Select existing backup folder", backup_folder, "BACKUP_FOLDER",
                            CHOOSER_HELP_COMMAND, CHOOSER_SELECT_COMMAND, CHOOSER_CANCEL_COMMAND,
                            handle_callback, reinterpret_cast<intptr_t>(this));
        return 0;
    case CHOOSER_HELP_COMMAND:
        APP_FRAMEWORK::open_help_topic("backup_options");
        return 0;
    case CHOOSER_SELECT_COMMAND:
    {
        FOLDER chosen;
        // The pressed button is what leads to the chosen folder. If none can be taken, the old
        // backup folder stays, and the chooser is still answered with 4.
        if (take_chosen_folder(object, &chosen))
            take_backup_folder(chosen);
        return 4;
    }
    case CLOSE_COMMAND:
    case CHOOSER_CANCEL_COMMAND:
        return 4;
    case OPEN_FOLDER_COMMAND:
        open_document(nullptr, backup_folder.path_text());
        return 0;
    default:
        return 0;
    }
}
