#pragma once
// INSTALL_USER_DATA_DIALOG ("Select user data path"): one button, "Click here to install
// the data files", which notes the request in install_data_requested and closes the
// dialog. It has no dialog buttons, so Escape does not close it. Nothing in the program
// opens it or acts on the request yet.
//
// Main thread only.
#include <cstdint>

#include "gui/app/dialog_base.h"

class GUI_SKIN;

// Set by the dialog's button; clear at program start.
extern uint8_t install_data_requested;

class INSTALL_USER_DATA_DIALOG : public DIALOG_BASE
{
  public:
    static constexpr intptr_t INSTALL_COMMAND = 100;

    explicit INSTALL_USER_DATA_DIALOG(GUI_SKIN* skin = nullptr);
    ~INSTALL_USER_DATA_DIALOG() override;

    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);
};
