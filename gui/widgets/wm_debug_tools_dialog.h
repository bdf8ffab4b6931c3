#pragma once
// WM_DEBUG_TOOLS_DIALOG: lists every registered debug stream in registration order and,
// for the one chosen, shows its twelve output and format switches as check boxes. A
// click on a box changes the stream's flags at once, so a trace can be switched on
// while the program runs, without editing its settings file and restarting. The
// caller opens it as a top-level object; "Close" fades it out and deletes it.
#include <cstdint>

#include "gui/widgets/wm_dialog.h"

class WM_GRID;

class WM_DEBUG_TOOLS_DIALOG : public WM_DIALOG
{
  public:
    // The callback commands (user_data_1 of the controls; the dialog rides in their
    // right_user_data_1).
    enum : intptr_t
    {
        COMMAND_CLOSE = 1,
        COMMAND_STREAM = 2,
        COMMAND_FLAG = 3,
    };
    static constexpr int32_t option_count = 12;

    WM_DEBUG_TOOLS_DIALOG();
    ~WM_DEBUG_TOOLS_DIALOG() override;

    // The shared callback of every control: (control, command, value); always 0.
    static WM_RESULT_CODE callback(WM_SCREEN_OBJECT* control, intptr_t command, intptr_t value);

    // The flag bit of the box in option cell (column, row); 0 outside the table.
    static uint16_t get_option_bit(int16_t column, int16_t row);
    static const char* get_option_caption(int16_t column, int16_t row);

    WM_GRID* stream_list = nullptr;
    WM_GRID* option_grid = nullptr;
    int16_t selected_stream = -1;

  private:
    void select_stream(int16_t index);
    void flip_flag(uint16_t bit);
    void show_flags(uint16_t flags);
};
