#pragma once
// SIM_DIALOG: "Auto-play to date...", behind the main menu's "Auto-Play until Date X".
// The user picks a day with the date control; Auto-Play runs the world's day step day
// by day until the world reaches that day, a notice or a stop request waits, Escape is
// pressed or a day cannot start. With the "Standings/Leaderboards" display and a
// simulation page in the program, the page runs the days instead.
//
// Main thread only.
#include <cstdint>

#include "gui/app/dialog_base.h"
#include "platform/calendar_date.h"

class DATE_SELECTOR;
class WM_BUTTON;

class SIM_DIALOG : public DIALOG_BASE
{
  public:
    enum : int32_t
    {
        DATE_COMMAND = 0,
        AUTO_PLAY_COMMAND = 1,
        CANCEL_COMMAND = 2,
    };

    SIM_DIALOG();
    ~SIM_DIALOG() override;

    bool setup();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command);

    // The days of the plain loop, played until the world's date reaches or passes the
    // target day (an unset target plays nothing); both bars' menus are off meanwhile.
    // Answers the days played.
    static int32_t play_until(const CALENDAR_DATE& target);

    DATE_SELECTOR* date_selector = nullptr;
    CALENDAR_DATE target_date;
    WM_BUTTON* auto_play_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
};

// The dialog opened over the screen area of the current page (the main menu's -1025).
void open_sim_dialog();
// Installs the opener for the navigation callback; the shell calls it once.
void register_league_dialogs();
