#pragma once
// COACH_FILTER_DIALOG: "Coach Filter", the filter dialog of the coach lists, with the
// coach columns and the templates of experienced coaches, scouts and team trainers.
#include "dialogs/league/filter_dialog.h"

// The 26 rows of the coach dialog's column list (row 0 the blank column).
extern const FILTER_COLUMN COACH_FILTER_COLUMNS[26];

class COACH_FILTER_DIALOG : public FILTER_DIALOG
{
  public:
    COACH_FILTER_DIALOG(const char* title, TABLE* table, uint8_t flags, const char* ok_caption, intptr_t ok_owner,
                        intptr_t ok_command, const char* cancel_caption, intptr_t cancel_owner,
                        intptr_t cancel_command, WM_CALLBACK callback);
    static const FILTER_DIALOG_SETUP& get_setup();
};
