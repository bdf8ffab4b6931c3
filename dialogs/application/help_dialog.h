#pragma once
// HELP_DIALOG: the in-game help window. One help page in a browser panel with its own
// Back and Forward, and an "Ok" button that closes it. The help engine makes it for a
// topic or for a help number with two sub-numbers; at most one is open at a time.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/app/dialog_base.h"

class PANEL_FRAME;
class BROWSER_PANEL;

// True from a successful setup until the window's destruction.
extern bool help_dialog_open;

class HELP_DIALOG : public DIALOG_BASE
{
  public:
    explicit HELP_DIALOG(const std::string& topic);
    HELP_DIALOG(int32_t help_id, int32_t sub_id, int32_t second_sub_id);
    ~HELP_DIALOG() override;

    bool setup();
    // F1 inside the window asks for no further help.
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2);

    const std::string& get_file_name() const { return file_name; }
    BROWSER_PANEL* get_browser_panel() const { return panel; }

    // The window's height on a screen of that height.
    static int16_t get_height_for_screen(int16_t screen_height);

  private:
    void finish_construction();

    int32_t help_id = 0;
    int32_t sub_id = 0;
    int32_t second_sub_id = 0;
    PANEL_FRAME* frame = nullptr;
    BROWSER_PANEL* panel = nullptr;
    std::string file_name;
};

// The help engine's window and the desktop browser installed into its display hooks.
void install_help_window();
