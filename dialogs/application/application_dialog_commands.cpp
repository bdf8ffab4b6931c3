// The shell commands of the application dialogs: each dialog of this folder that the main
// menu or the start screen opens registers here its opener and the commands of its
// buttons. The dialogs' buttons carry their command as first user data and come back
// through the table of the shell page that opened them; the handlers find the dialog
// whose button was pressed, so a dialog that has gone is never read.
//
// The shell's own dialogs (the file chooser, the manager selection, the welcome dialog)
// are opened by the shell pages themselves.
#include "dialogs/application/shell_commands.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/add_manager_dialog.h"
#include "dialogs/application/backup_dialog.h"
#include "dialogs/application/bookmarks_dialog.h"
#include "dialogs/application/dialog_boxes.h"
#include "dialogs/application/load_game_dialog.h"
#include "dialogs/application/load_quickstart_dialog.h"
#include "dialogs/application/preferences_dialog.h"
#include "dialogs/application/restore_dialog.h"
#include "dialogs/application/save_quickstart_dialog.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_manager.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "util/page_link.h"

namespace application_dialog_commands_impl
{
// Main menu commands.
enum : int32_t
{
    MENU_EDIT_MANAGERS = 27,
    MENU_CLOSE = 31,
    MENU_LOAD_GAME = 33,
    MENU_BACKUP = 35,
    MENU_BACKUP_HELP = 36,
    MENU_BACKUP_CLOSE = 37,
    MENU_RESTORE = 38,
    MENU_RESTORE_HELP = 39,
    MENU_RESTORE_CLOSE = 40,
    MENU_QUICKSTART = 47,
    MENU_PREFERENCES = 48,
    MENU_PREFERENCES_CANCEL = 56,
    MENU_PREFERENCES_OK = 57,
    MENU_BOOKMARKS = 69,
    MENU_BOOKMARKS_CANCEL = 70,
    MENU_BOOKMARKS_OK = 71,
    MENU_REBUILD = 77,
    MENU_LOAD_CANCEL = -10,
    MENU_LOAD_OK = -11,
    MENU_MANAGERS_CANCEL = -14,
    MENU_MANAGERS_OK = -15,
};
// Start screen commands.
enum : int32_t
{
    START_LOAD_GAME = 2,
    START_PREFERENCES = 4,
    START_PREFERENCES_OK = 8,
    START_PREFERENCES_CANCEL = 9,
    START_QUICKSTART = 10,
    START_BOX_OK = 14,
    START_CLOSE = -10,
    START_LOAD_OK = -11,
};
constexpr int32_t LOAD_GAME_HELP = 20000002;
constexpr int32_t USER_DATA_HELP = 20000028;

// The buttons of the dialogs and boxes opened from the main menu and from the start
// screen: the command through that page's table; help ids to the in-game help.
WM_RESULT_CODE route(SHELL_COMMAND_TABLE table, int16_t area, WM_SCREEN_OBJECT* object, intptr_t command,
                     intptr_t value)
{
    const SHELL_COMMAND_CALL call{object, static_cast<int32_t>(command), value, table, area};
    WM_RESULT_CODE result = 0;
    if (run_shell_command(call, &result))
        return result;
    if (is_help_command(command))
        APP_FRAMEWORK::open_help_for_id(static_cast<int32_t>(command), 0, 0);
    return 0;
}

WM_RESULT_CODE menu_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return route(SHELL_MAIN_MENU, AREA_TOP, object, command, value);
}

WM_RESULT_CODE start_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return route(SHELL_START_SCREEN, AREA_START_SCREEN, object, command, value);
}

WM_CALLBACK callback_of(const SHELL_COMMAND_CALL& call)
{
    return call.table == SHELL_START_SCREEN ? start_callback : menu_callback;
}

// Shows the dialog over the page's area.
void open_over(const SHELL_COMMAND_CALL& call, WM_SCREEN_OBJECT* dialog)
{
    if (shell_services().open_dialog != nullptr)
        shell_services().open_dialog(dialog, call.area);
    else if (call.object != nullptr)
        call.object->add_top_level_object(dialog, false);
    else
        dialog->add_top_level_object(dialog, false);
}

// A box whose buttons come back to the shell page with their commands.
void open_box(const SHELL_COMMAND_CALL& call, const char* title, const char* text, int32_t help, int32_t ok)
{
    DIALOG_BUTTON_SPEC buttons[2] = {{"Help", help, 0, DIALOG_BUTTON_HELP, callback_of(call), 0, 0},
                                     {"OK", ok, 0, DIALOG_BUTTON_POSITIVE, callback_of(call), 0, 0}};
    open_over(call,
              new MESSAGE_BOX(nullptr, title, text, help != 0 ? buttons : buttons + 1, help != 0 ? 2 : 1));
}

template <typename T> T* dialog_of(const SHELL_COMMAND_CALL& call)
{
    return dynamic_cast<T*>(find_dialog_of_button(call.object));
}

void close_all_dialogs()
{
    if (app_page_manager != nullptr)
        app_page_manager->close_all_dialogs(false);
}

WM_RESULT_CODE close_sender(const SHELL_COMMAND_CALL&)
{
    return 4;
}

WM_RESULT_CODE nothing(const SHELL_COMMAND_CALL&)
{
    return 0;
}

// ---- Stored games ----

LOAD_GAME_DIALOG* make_load_game_dialog(const char* title, int32_t ok, int32_t cancel, WM_CALLBACK callback)
{
    // The buttons' first user data is the command the shell page routes.
    return new LOAD_GAME_DIALOG(nullptr, title, "Help", LOAD_GAME_HELP, 0, "OK", ok, 0, "Cancel", cancel, 0,
                                callback);
}

WM_RESULT_CODE open_load_game_from_menu(const SHELL_COMMAND_CALL& call)
{
    open_over(call, make_load_game_dialog("Load game", MENU_LOAD_OK, MENU_LOAD_CANCEL, menu_callback));
    return 0;
}

WM_RESULT_CODE open_load_game_from_start(const SHELL_COMMAND_CALL& call)
{
    open_over(call, make_load_game_dialog("Load Game", START_LOAD_OK, START_CLOSE, start_callback));
    return 0;
}

// A load that could not even save the open game leaves it open: its save said why.
// A game that did not open leaves no game: the start screen shows.
WM_RESULT_CODE load_game_from_menu(const SHELL_COMMAND_CALL& call)
{
    auto* dialog = dialog_of<LOAD_GAME_DIALOG>(call);
    if (dialog == nullptr)
        return 4;
    if (!dialog->load_selected_game())
    {
        if (dialog->open_game_kept())
            return 0;
        if (shell_services().show_start_screen != nullptr)
            shell_services().show_start_screen();
        open_box(call, "Error!", "Could not load game! The database is corrupt.", 0, MENU_CLOSE);
        return 4;
    }
    request_rebuild_of_every_area();
    PAGE_LINK home;
    APP_FRAMEWORK::get_home_page_link(&home);
    // A game without a starting page of its own opens on the manager's home, as a
    // new or quick-started game does.
    if (home.page_id != 0)
        home.create_page();
    else
        open_page_with_values(PAGE_ID_MANAGER_HOME, nullptr, 0);
    close_all_dialogs();
    if (db != nullptr && db->world != nullptr && db->world->online_league_mode != 0 &&
        shell_services().request_manager_selection != nullptr)
        shell_services().request_manager_selection();
    return 10;
}

WM_RESULT_CODE load_game_from_start(const SHELL_COMMAND_CALL& call)
{
    auto* dialog = dialog_of<LOAD_GAME_DIALOG>(call);
    if (dialog == nullptr)
        return 4;
    if (!dialog->load_selected_game())
    {
        if (dialog->open_game_kept())
            return 0;
        request_rebuild_of_every_area();
        DIALOG_BUTTON_SPEC buttons[2] = {
            {"Help", 20000000, 0, DIALOG_BUTTON_HELP, start_callback, 0, 0},
            {"OK", START_CLOSE, 0, DIALOG_BUTTON_POSITIVE, start_callback, 0, 0}};
        open_over(call,
                  new MESSAGE_BOX(nullptr, "Error!",
                                  "The loading of the database failed. It is either corrupt or a save-game "
                                  "from an old version.",
                                  buttons, 2));
        return 4;
    }
    if (shell_services().open_starting_page != nullptr)
        shell_services().open_starting_page();
    close_all_dialogs();
    return 11;
}

// ---- Human managers ----

WM_RESULT_CODE open_managers(const SHELL_COMMAND_CALL& call)
{
    if (db == nullptr)
        return 0;
    open_over(call,
              new ADD_MANAGER_DIALOG(nullptr, false, db, "Add / Edit Human Managers", "OK", MENU_MANAGERS_OK,
                                     0, "Cancel", MENU_MANAGERS_CANCEL, 0, menu_callback));
    return 0;
}

WM_RESULT_CODE confirm_managers(const SHELL_COMMAND_CALL& call)
{
    auto* dialog = dialog_of<ADD_MANAGER_DIALOG>(call);
    if (dialog == nullptr)
        return 4;
    std::string problem;
    if (!dialog->check_passwords(&problem))
    {
        // The dialog stays open for a correction.
        open_box(call, "Error!", problem.c_str(), 0, MENU_CLOSE);
        return 0;
    }
    dialog->confirm_setup();
    request_rebuild_of_every_area();
    return 4;
}

WM_RESULT_CODE cancel_managers(const SHELL_COMMAND_CALL& call)
{
    auto* dialog = dialog_of<ADD_MANAGER_DIALOG>(call);
    ADD_MANAGER_DIALOG::cancel_setup(dialog != nullptr ? dialog->get_database() : db);
    return 4;
}

// ---- Backup and restore ----

WM_RESULT_CODE open_backup(const SHELL_COMMAND_CALL& call)
{
    if (db == nullptr)
        return 0;
    open_over(call, new BACKUP_DIALOG(nullptr, db->game_name.c_str(), "Help", MENU_BACKUP_HELP, 0, "Close",
                                      MENU_BACKUP_CLOSE, 0, menu_callback));
    return 0;
}

// The Help buttons of the backup and restore dialogs: the help on backups.
WM_RESULT_CODE show_backup_help(const SHELL_COMMAND_CALL&)
{
    APP_FRAMEWORK::open_help_topic("backup_options");
    return 0;
}

WM_RESULT_CODE open_restore(const SHELL_COMMAND_CALL& call)
{
    open_over(call, new RESTORE_DIALOG(nullptr, "Help", MENU_RESTORE_HELP, 0, "Close", MENU_RESTORE_CLOSE, 0,
                                       menu_callback));
    return 0;
}

// ---- Quick-start games ----

WM_RESULT_CODE open_quickstart(const SHELL_COMMAND_CALL& call)
{
    open_over(call, new LOAD_QUICKSTART_DIALOG(nullptr));
    return 0;
}

// ---- Preferences ----

PREFERENCES_DIALOG* make_preferences(int32_t ok, int32_t cancel, WM_CALLBACK callback)
{
    const DIALOG_BUTTON_SPEC buttons[2] = {{"OK", ok, 0, DIALOG_BUTTON_POSITIVE, callback, 0, 0},
                                           {"Cancel", cancel, 0, DIALOG_BUTTON_NEGATIVE, callback, 0, 0}};
    return new PREFERENCES_DIALOG(nullptr, "Preferences", buttons, 2);
}

WM_RESULT_CODE open_preferences_from_menu(const SHELL_COMMAND_CALL& call)
{
    open_over(call, make_preferences(MENU_PREFERENCES_OK, MENU_PREFERENCES_CANCEL, menu_callback));
    return 0;
}

WM_RESULT_CODE open_preferences_from_start(const SHELL_COMMAND_CALL& call)
{
    open_over(call, make_preferences(START_PREFERENCES_OK, START_PREFERENCES_CANCEL, start_callback));
    return 0;
}

WM_RESULT_CODE apply_preferences(const SHELL_COMMAND_CALL& call, int32_t box_ok)
{
    auto* dialog = dialog_of<PREFERENCES_DIALOG>(call);
    if (dialog == nullptr)
        return 4;
    if (!dialog->action_changes())
    {
        error_msgbox("UPPER_AREA_PAGE::handle - unable to action changes");
        return 0;
    }
    switch (dialog->apply_user_data_path())
    {
    case 0:
        open_box(
            call, "User data path",
            "You have changed the user data path. This change will take effect when you restart the game.\n"
            "Please close VORN, and move any folders and files from the original user data path to the new "
            "user data path, before restarting VORN.",
            USER_DATA_HELP, box_ok);
        return 0;
    case 2:
        open_box(call, "User data path",
                 "You have entered an invalid user data path! Please correct it or use 'reset'.",
                 USER_DATA_HELP, box_ok);
        return 0;
    default:
        return 8;
    }
}

WM_RESULT_CODE apply_preferences_from_menu(const SHELL_COMMAND_CALL& call)
{
    return apply_preferences(call, MENU_REBUILD);
}

WM_RESULT_CODE apply_preferences_from_start(const SHELL_COMMAND_CALL& call)
{
    return apply_preferences(call, START_BOX_OK);
}

// ---- Bookmarks ----

WM_RESULT_CODE open_bookmarks(const SHELL_COMMAND_CALL& call)
{
    const DIALOG_BUTTON_SPEC buttons[2] = {
        {"OK", MENU_BOOKMARKS_OK, 0, DIALOG_BUTTON_POSITIVE, menu_callback, 0, 0},
        {"Cancel", MENU_BOOKMARKS_CANCEL, 0, DIALOG_BUTTON_NEGATIVE, menu_callback, 0, 0}};
    open_over(call, new BOOKMARKS_DIALOG(nullptr, "Edit Bookmarks", buttons, 2));
    return 0;
}

WM_RESULT_CODE apply_bookmarks(const SHELL_COMMAND_CALL& call)
{
    auto* dialog = dialog_of<BOOKMARKS_DIALOG>(call);
    if (dialog == nullptr)
        return 4;
    if (!dialog->action_changes())
    {
        error_msgbox("UPPER_AREA_PAGE::handle - unable to action changes");
        return 0;
    }
    close_all_dialogs();
    return 7;
}
} // namespace application_dialog_commands_impl

void register_application_dialog_commands()
{
    using namespace application_dialog_commands_impl;
    const struct
    {
        SHELL_COMMAND_TABLE table;
        int32_t command;
        SHELL_COMMAND_HANDLER handler;
    } commands[] = {
        // The boxes' OK and the stored games' Cancel only close (as the shell pages' own).
        {SHELL_MAIN_MENU, MENU_CLOSE, close_sender},
        {SHELL_MAIN_MENU, MENU_LOAD_CANCEL, close_sender},
        {SHELL_START_SCREEN, START_CLOSE, close_sender},
        {SHELL_MAIN_MENU, MENU_EDIT_MANAGERS, open_managers},
        {SHELL_MAIN_MENU, MENU_MANAGERS_OK, confirm_managers},
        {SHELL_MAIN_MENU, MENU_MANAGERS_CANCEL, cancel_managers},
        {SHELL_MAIN_MENU, MENU_LOAD_GAME, open_load_game_from_menu},
        {SHELL_MAIN_MENU, MENU_LOAD_OK, load_game_from_menu},
        {SHELL_MAIN_MENU, MENU_BACKUP, open_backup},
        // The backup topics come with the in-game help.
        {SHELL_MAIN_MENU, MENU_BACKUP_HELP, show_backup_help},
        {SHELL_MAIN_MENU, MENU_BACKUP_CLOSE, close_sender},
        {SHELL_MAIN_MENU, MENU_RESTORE, open_restore},
        {SHELL_MAIN_MENU, MENU_RESTORE_HELP, show_backup_help},
        {SHELL_MAIN_MENU, MENU_RESTORE_CLOSE, close_sender},
        {SHELL_MAIN_MENU, MENU_QUICKSTART, open_quickstart},
        {SHELL_MAIN_MENU, MENU_PREFERENCES, open_preferences_from_menu},
        {SHELL_MAIN_MENU, MENU_PREFERENCES_CANCEL, close_sender},
        {SHELL_MAIN_MENU, MENU_PREFERENCES_OK, apply_preferences_from_menu},
        {SHELL_MAIN_MENU, MENU_BOOKMARKS, open_bookmarks},
        {SHELL_MAIN_MENU, MENU_BOOKMARKS_CANCEL, close_sender},
        {SHELL_MAIN_MENU, MENU_BOOKMARKS_OK, apply_bookmarks},
        {SHELL_START_SCREEN, START_LOAD_GAME, open_load_game_from_start},
        {SHELL_START_SCREEN, START_LOAD_OK, load_game_from_start},
        {SHELL_START_SCREEN, START_PREFERENCES, open_preferences_from_start},
        {SHELL_START_SCREEN, START_PREFERENCES_OK, apply_preferences_from_start},
        {SHELL_START_SCREEN, START_PREFERENCES_CANCEL, close_sender},
        {SHELL_START_SCREEN, START_BOX_OK, close_sender},
        {SHELL_START_SCREEN, START_QUICKSTART, open_quickstart},
    };
    for (const auto& c : commands)
        register_shell_command(c.table, c.command, c.handler);
    register_save_quickstart_dialog();
}
