#pragma once
// The one-line name prompt of the table's "Save View..." and "Save Filter..." and of
// the edit dialogs' "Rename": the program's text prompt with a label, an input of a
// limited length and the caller's buttons (the positive one enabled while the input
// holds text).
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/app/enter_text_dialog.h"

// Opens the prompt as a top-level object over the opener; the buttons call their own callbacks with
// their own user data. The new dialog, or null.
DIALOG_BASE* open_table_name_prompt(WM_SCREEN_OBJECT* opener, GUI_SKIN* skin, const char* title,
                                    const char* label, const char* initial_text, int16_t max_length,
                                    const DIALOG_BUTTON_SPEC* buttons, int32_t count);
// The text typed into a prompt that open_table_name_prompt opened ("" for any other
// dialog or none).
std::string get_table_name_prompt_text(const DIALOG_BASE* prompt);
