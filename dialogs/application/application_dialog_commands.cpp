// The shell commands of the application dialogs: each dialog of this folder that the main
// menu or the start screen opens registers here its opener and the commands of its
// buttons, for example
//     register_shell_command(SHELL_MAIN_MENU, 33, open_load_game_dialog);
//     register_shell_command(SHELL_START_SCREEN, -11, load_selected_game_from_start_screen);
// The shell's own dialogs (the file chooser, the manager selection, the welcome dialog)
// are opened by the shell pages themselves.
#include "dialogs/application/shell_commands.h"

void register_application_dialog_commands() {}
