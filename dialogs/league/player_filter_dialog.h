#pragma once
// PLAYER_FILTER_DIALOG: "Player Filter", the filter dialog of the player lists, with
// the player columns a condition may test and the Pitcher, Starter, Reliever and Closer
// templates. Flag 8 asks for the attribute grid's button.
#include "dialogs/league/filter_dialog.h"

// The 97 rows of the player dialog's column list (row 0 the blank column).
extern const FILTER_COLUMN PLAYER_FILTER_COLUMNS[97];

class PLAYER_FILTER_DIALOG : public FILTER_DIALOG
{
  public:
    PLAYER_FILTER_DIALOG(const char* title, TABLE* table, uint8_t flags, const char* ok_caption, intptr_t ok_owner,
                         intptr_t ok_command, const char* cancel_caption, intptr_t cancel_owner,
                         intptr_t cancel_command, WM_CALLBACK callback);
    static const FILTER_DIALOG_SETUP& get_setup();
};
