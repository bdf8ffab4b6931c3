#pragma once
// The folder chooser of the application dialogs: a SELECT_FILE_DIALOG in folder
// mode over the dialog, opened on a copy of the start folder and starting in the
// folder last chosen under its key, with Help, Select and Cancel sent to the dialog's
// callback; and the folder chosen in it, read when its Select arrives (which also puts
// the folder first in the key's recent folders).
//
// Main thread only.
#include <cstdint>

#include "gui/core/wm_types.h"

class FOLDER;
class GUI_SKIN;
class WM_SCREEN_OBJECT;

bool open_folder_chooser(WM_SCREEN_OBJECT* opener, GUI_SKIN* skin, const char* title, const FOLDER& start,
                         const char* dialog_key, intptr_t help_command, intptr_t select_command,
                         intptr_t cancel_command, WM_CALLBACK callback, intptr_t owner);
// False when the object belongs to no open chooser.
bool take_chosen_folder(WM_SCREEN_OBJECT* select_button, FOLDER* chosen);
