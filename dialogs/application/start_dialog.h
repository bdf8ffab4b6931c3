#pragma once
// START_DIALOG: the start screen's welcome: an introduction with link buttons to the
// online manual, the video tutorials and the forum, "Continue" and the check box "Show
// this dialog upon start" (LOCAL_USER::show_start_dialog, stored with the profile).
//
// Main thread only.
#include <cstdint>

#include "gui/app/dialog_base.h"

class WM_BUTTON;
class WM_CHECK_BOX;

class START_DIALOG : public DIALOG_BASE
{
  public:
    START_DIALOG();
    ~START_DIALOG() override;

    bool setup();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);

    WM_BUTTON* continue_button = nullptr;
    WM_CHECK_BOX* show_check_box = nullptr;
};

// Set when the welcome dialog has been opened in this run (never stored).
extern bool start_dialog_shown;
