#pragma once
// The command tables of the two shell pages that open dialogs: the top area's main menu
// (UPPER_AREA_PAGE::handle) and the start screen (ENTRY_PAGE::handle). Every command
// number of a menu entry, a start screen row or a dialog button that those pages route
// is looked up here first; a handler registered for it runs in place of the page's own
// case. The dialogs register the openers and the button commands of the dialogs they
// build (LOAD_GAME_DIALOG's "OK" -11, PREFERENCES_DIALOG's 48 and 57, ...), so the
// shell pages never name a dialog they do not build themselves.
//
// A main menu entry whose command has neither a handler here nor a case of the top
// area's own is shown disabled.
//
// The table lives beside the dialogs (below the pages) so that both the dialogs and the
// pages reach it; the shell pages install the services a dialog's command needs of them.
//
// Main thread only.
#include <cstdint>

#include "gui/core/wm_types.h"

class WM_SCREEN_OBJECT;

enum SHELL_COMMAND_TABLE : int32_t
{
    // UPPER_AREA_PAGE::handle: the main menu, the league selector, the dialogs and
    // message boxes the top area opens (screen area 0).
    SHELL_MAIN_MENU = 0,
    // ENTRY_PAGE::handle: the start screen's rows and its dialogs (screen area 4).
    SHELL_START_SCREEN = 1,
    SHELL_COMMAND_TABLE_COUNT = 2,
};

// One routed command: the control that sent it, its command number (first user data),
// its second value, the table it was found in and the screen area of the page that
// routes it (0 for the main menu, 4 for the start screen), over which dialogs open.
struct SHELL_COMMAND_CALL
{
    WM_SCREEN_OBJECT* object = nullptr;
    int32_t command = 0;
    intptr_t value = 0;
    SHELL_COMMAND_TABLE table = SHELL_MAIN_MENU;
    int16_t area = 0;
};

// Answers the page manager's result code (WM_CALLBACK codes: 0 nothing, 4 close the
// dialog that sent it, 6 rebuild all areas, 8 rebuild and close, 10 or 11 show the
// areas after a page was built).
typedef WM_RESULT_CODE (*SHELL_COMMAND_HANDLER)(const SHELL_COMMAND_CALL& call);

// A later registration of the same command replaces the earlier one; a null handler
// removes it.
void register_shell_command(SHELL_COMMAND_TABLE table, int32_t command, SHELL_COMMAND_HANDLER handler);
// Null when the command has no handler.
SHELL_COMMAND_HANDLER find_shell_command(SHELL_COMMAND_TABLE table, int32_t command);
bool is_shell_command_registered(SHELL_COMMAND_TABLE table, int32_t command);
// Runs the command's handler; false (result untouched) when it has none.
bool run_shell_command(const SHELL_COMMAND_CALL& call, WM_RESULT_CODE* result);
// Every registration forgotten (tests).
void reset_shell_commands();

// What the dialogs' commands use of the shell pages; the pages install them when the
// shell is installed. A missing service does nothing.
struct SHELL_SERVICES
{
    // Opens the dialog as a top-level object over the screen area (0 top area, 4 start
    // screen); the page manager deletes it when its callback or monitor answers 4.
    void (*open_dialog)(WM_SCREEN_OBJECT* dialog, int16_t area) = nullptr;
    // Both bars' menus on or off (UPPER_AREA_PAGE and LOWER_AREA_PAGE enable_menus);
    // long operations switch them off before they start.
    void (*enable_menus)(bool on) = nullptr;
    // ENTRY_PAGE::open_starting_page: hides the start screen, shows the top, content and
    // bottom areas, builds the home page link's page (or the manager home page), asks
    // for the manager selection in an online league and flags every area for rebuilding.
    void (*open_starting_page)() = nullptr;
    // Only the first step of it: hide the start screen and show areas 0, 2 and 1.
    void (*switch_to_game_areas)() = nullptr;
    // The top area opens the manager selection (must choose) on its next frame.
    void (*request_manager_selection)() = nullptr;
    // Back to the start screen (the main menu's "VORN Main Screen").
    void (*show_start_screen)() = nullptr;
};
SHELL_SERVICES& shell_services();
void reset_shell_services();

// The application dialogs' registrations (dialogs/application/application_dialog_commands.cpp):
// each dialog of this folder that a shell command opens registers its opener and its
// buttons' commands there. The shell calls it once when it installs itself.
void register_application_dialog_commands();
