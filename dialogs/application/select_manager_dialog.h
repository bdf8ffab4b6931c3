#pragma once
// SELECT_MANAGER_DIALOG: lists the game's human managers with their teams and makes the
// chosen one the current human manager. A manager who uses a password enters it first
// (masked); commissioner rights then follow HUMAN_MANAGER::is_commissioner. Opened from
// the main menu with "Cancel", or by the top area after an online league game was
// loaded without it (must choose).
//
// Main thread only.
#include <cstdint>

#include "gui/app/dialog_base.h"

class ENTER_TEXT_DIALOG;
class WM_BUTTON;
class WM_GRID;
class HUMAN_MANAGER;

// The scouts whose reports the rating views show (-1: the league-wide view), set when a
// manager is chosen.
extern int32_t shown_scout_ids[3];

class SELECT_MANAGER_DIALOG : public DIALOG_BASE
{
  public:
    explicit SELECT_MANAGER_DIALOG(bool must_choose);
    ~SELECT_MANAGER_DIALOG() override;

    bool setup();
    bool refresh_list();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);

    WM_GRID* grid = nullptr;
    WM_BUTTON* select_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    bool refresh_needed = false;
    bool must_choose = false;
    int32_t manager_count = 0;
    int32_t selected_index = -1;

    // The one open password dialog (command 1003 reads its text).
    static ENTER_TEXT_DIALOG* password_dialog;
};

// Makes the manager current and sets the shown scouts; every screen area rebuilds.
void choose_human_manager(HUMAN_MANAGER* manager);
