#pragma once
// The program's message boxes.
//
// msgbox: the modal box. It builds a BLOCKING_MSG_BOX, runs its own input loop inside
// the caller until a button (or the countdown) answers, and returns the answer: 0 OK,
// 1 Cancel, 2 Yes, 3 No, or 5 when no box was shown. Every box has a Help button at the
// left that gives no answer.
//
// MESSAGE_BOX: the non-modal skinned box, a DIALOG_BASE whose answer arrives through
// its button callback; the caller shows it as a top-level object.
//
// Main thread only.
#include <cstdint>

#include "gui/app/dialog_base.h"
#include "gui/widgets/wm_dialog.h"

class GUI_SKIN;
class WM_BUTTON;
class WM_TEXT_WIN;

int msgbox(const char* title, const char* text, int type, const char* detail = nullptr, int32_t seconds = -1);

class BLOCKING_MSG_BOX : public WM_DIALOG
{
  public:
    BLOCKING_MSG_BOX(GUI_SKIN* skin, int type, const char* title, const char* text, const char* detail,
                     int32_t seconds);
    ~BLOCKING_MSG_BOX() override;

    // Shows the box and runs its loop until it has an answer.
    int32_t run();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t box, intptr_t unused);
    void show_help();

    // The help window Help opened over the box; the box's loop runs it until it closes.
    WM_DIALOG* help_window = nullptr;
    WM_BUTTON* help_button = nullptr;
    WM_BUTTON* answer_buttons[3] = {nullptr, nullptr, nullptr};
    WM_TEXT_WIN* message_window = nullptr;
    const char* message = nullptr;
    int32_t result = 5;
    int32_t answers[3] = {5, 5, 5};
    int type = 0;
    int16_t button_count = 2;
    int16_t row_x = 0;
    int16_t row_y = 0;
    int16_t button_right = 90;
    int32_t countdown_seconds = 0;
    uint32_t countdown_start = 0;

  private:
    void draw_now();
    bool any_part_dirty() const;
    void run_help_window();
};

// The box's Help: opens the help of the box (the application installs it; null does
// nothing). Answers a help window for the box's loop to run over it, or null when the
// help went elsewhere (the desktop's browser) or none could be made.
extern WM_DIALOG* (*message_box_help_hook)(BLOCKING_MSG_BOX* box);

// Called once per pass of a blocking box's loop, after the platform step (tests drive
// the clock and the input from here; null in the program).
extern void (*blocking_msg_box_step_hook)(BLOCKING_MSG_BOX* box);

class MESSAGE_BOX : public DIALOG_BASE
{
  public:
    MESSAGE_BOX(GUI_SKIN* skin, const char* title, const char* text);
    MESSAGE_BOX(GUI_SKIN* skin, const char* title, const char* text, const char* caption, intptr_t user_data_1,
                intptr_t user_data_2, DIALOG_BUTTON_KIND kind, WM_CALLBACK callback);
    MESSAGE_BOX(GUI_SKIN* skin, const char* title, const char* text, const char* caption_1, intptr_t data_1a,
                intptr_t data_1b, DIALOG_BUTTON_KIND kind_1, const char* caption_2, intptr_t data_2a,
                intptr_t data_2b, DIALOG_BUTTON_KIND kind_2, WM_CALLBACK callback);
    MESSAGE_BOX(GUI_SKIN* skin, const char* title, const char* text, const char* caption_1, intptr_t data_1a,
                intptr_t data_1b, DIALOG_BUTTON_KIND kind_1, const char* caption_2, intptr_t data_2a,
                intptr_t data_2b, DIALOG_BUTTON_KIND kind_2, const char* caption_3, intptr_t data_3a,
                intptr_t data_3b, DIALOG_BUTTON_KIND kind_3, WM_CALLBACK callback);
    // The extended forms: each button with its two secondary-click words.
    MESSAGE_BOX(GUI_SKIN* skin, const char* title, const char* text, const DIALOG_BUTTON_SPEC* buttons,
                int32_t count);
    ~MESSAGE_BOX() override = default;

  private:
    void setup(GUI_SKIN* skin, const char* text);
};
