#pragma once
// ATTRIBUTE_PLAYER_FILTER_DIALOG: "Attribute Filter" over "Player Filter": the player
// ratings as boxes, four columns of 15.
#include "dialogs/league/attribute_filter_dialog.h"

class ATTRIBUTE_PLAYER_FILTER_DIALOG : public ATTRIBUTE_FILTER_DIALOG
{
  public:
    ATTRIBUTE_PLAYER_FILTER_DIALOG(const char* title, TABLE_FILTER* filter, const char* ok_caption, intptr_t ok_owner,
                                   intptr_t ok_command, const char* cancel_caption, intptr_t cancel_owner,
                                   intptr_t cancel_command, WM_CALLBACK callback);
};
