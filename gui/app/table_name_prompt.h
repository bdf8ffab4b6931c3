#pragma once
// The one-line name prompt of the table's "Save View..." and "Save Filter..." and of
// the edit dialogs' "Rename": a label, an input box of a limited length and two
// buttons (a cancel and a positive action, the latter enabled while the input holds
// text). Callers reach it only through these two functions, so the program's general
// text-entry dialog can stand in for it without touching them.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/app/dialog_base.h"

class GUI_SKIN;
class TEXT_BOX_BASE;

class TABLE_NAME_PROMPT : public DIALOG_BASE
{
  public:
    TABLE_NAME_PROMPT(GUI_SKIN* skin, const char* title, const char* label, const char* initial_text,
                      int16_t max_length, const DIALOG_BUTTON_SPEC* buttons, int32_t count);
    ~TABLE_NAME_PROMPT() override;

    void update_positive_button();
    static WM_RESULT_CODE handle_input_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t);

    TEXT_BOX_BASE* input = nullptr;
};

// Opens the prompt as a top-level object over the opener; the buttons call their own callbacks with
// their own user data. The new dialog, or null.
DIALOG_BASE* open_table_name_prompt(WM_SCREEN_OBJECT* opener, GUI_SKIN* skin, const char* title,
                                    const char* label, const char* initial_text, int16_t max_length,
                                    const DIALOG_BUTTON_SPEC* buttons, int32_t count);
// The text typed into a prompt that open_table_name_prompt opened ("" for any other
// dialog or none).
std::string get_table_name_prompt_text(const DIALOG_BASE* prompt);
