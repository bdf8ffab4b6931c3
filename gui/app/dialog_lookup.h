#pragma once
// Finding the open dialog a button belongs to, so that a shared callback reads its
// answer from the dialog whose button was pressed; and cutting the buttons of open
// dialogs loose from an owner that goes away before them.
//
// Main thread only.
#include <cstdint>

#include "gui/core/wm_types.h"

class DIALOG_BASE;
class WM_SCREEN_OBJECT;

// The open top-level DIALOG_BASE among whose buttons the object is; null for none.
DIALOG_BASE* find_dialog_of_button(const WM_SCREEN_OBJECT* button);
// Every open dialog's button that calls the callback with that user data 1 gets 0
// instead; the callback then answers such a button by closing its dialog.
void detach_dialog_buttons(WM_CALLBACK callback, intptr_t user_data_1);
