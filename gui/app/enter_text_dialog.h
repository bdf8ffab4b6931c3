#pragma once
// ENTER_TEXT_DIALOG: asks for one line of text (a name for a bookmark, a saved view, a
// game, a server address, a password). An optional prompt above, a label and the input
// box in one row, one to three buttons. The positive-action button stays disabled while
// the input is empty (unless empty input is allowed), and Enter in the input presses it
// when the dialog offers no negative or further action. The buttons' callback reads the
// answer from get_input()'s text.
//
// A password prompt (ENTER_TEXT_PASSWORD) shows stars, refuses copy and cut, keeps no
// undo history, and its text is overwritten when the dialog is destroyed.
//
// Main thread only.
#include <cstdint>

#include "gui/app/dialog_base.h"

class GUI_SKIN;
class TEXT_BOX_BASE;
class WM_SCRIPT;

enum : uint8_t
{
    // The input also uses the auto-replace list.
    ENTER_TEXT_AUTO_REPLACE = 0x01,
    // An empty input is an answer too.
    ENTER_TEXT_ALLOW_EMPTY = 0x02,
    // Only the digits can be typed.
    ENTER_TEXT_DIGITS_ONLY = 0x04,
    // The input is a password.
    ENTER_TEXT_PASSWORD = 0x20,
};

class ENTER_TEXT_DIALOG : public DIALOG_BASE
{
  public:
    // prompt, label and initial text may be null; a maximum length below 0 counts as 0
    // (the box's default); a width of 0 or less is the skin's ENTER_TEXT_DIALOG_WIDTH.
    // All buttons share the callback.
    ENTER_TEXT_DIALOG(GUI_SKIN* skin, const char* title, const char* prompt, const char* label,
                      const char* initial_text, int16_t max_length, uint8_t flags, const char* caption_1,
                      intptr_t data_1a, intptr_t data_1b, DIALOG_BUTTON_KIND kind_1, const char* caption_2,
                      intptr_t data_2a, intptr_t data_2b, DIALOG_BUTTON_KIND kind_2, const char* caption_3,
                      intptr_t data_3a, intptr_t data_3b, DIALOG_BUTTON_KIND kind_3, WM_CALLBACK callback,
                      int32_t width);
    ENTER_TEXT_DIALOG(GUI_SKIN* skin, const char* title, const char* prompt, const char* label,
                      const char* initial_text, int16_t max_length, uint8_t flags, const char* caption_1,
                      intptr_t data_1a, intptr_t data_1b, DIALOG_BUTTON_KIND kind_1, const char* caption_2,
                      intptr_t data_2a, intptr_t data_2b, DIALOG_BUTTON_KIND kind_2, WM_CALLBACK callback,
                      int32_t width);
    ENTER_TEXT_DIALOG(GUI_SKIN* skin, const char* title, const char* prompt, const char* label,
                      const char* initial_text, int16_t max_length, uint8_t flags, const char* caption,
                      intptr_t user_data_1, intptr_t user_data_2, DIALOG_BUTTON_KIND kind,
                      WM_CALLBACK callback, int32_t width);
    // Buttons of their own callbacks (up to the base's limit).
    ENTER_TEXT_DIALOG(GUI_SKIN* skin, const char* title, const char* prompt, const char* label,
                      const char* initial_text, int16_t max_length, uint8_t flags,
                      const DIALOG_BUTTON_SPEC* buttons, int32_t count, int32_t width);
    ~ENTER_TEXT_DIALOG() override;

    // Enables the positive-action buttons when empty input is allowed or the input
    // holds text, else disables them.
    void update_positive_button();
    // The input's callback: after each change and when Enter confirms.
    static WM_RESULT_CODE handle_input_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t unused);

    TEXT_BOX_BASE* get_input() const { return input; }
    // The entered text (empty without an input).
    const char* get_text() const;

    uint8_t flags = 0;
    TEXT_BOX_BASE* input = nullptr;
    TEXT_BOX_BASE* prompt_box = nullptr;
    WM_SCRIPT* label_object = nullptr;

  private:
    void setup(GUI_SKIN* skin, const char* prompt, const char* label, const char* initial_text,
               int16_t max_length, uint8_t dialog_flags, int32_t width);
};
