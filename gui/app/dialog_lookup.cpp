/*
 * Both functions walk the top-level list and compare the button records of each DIALOG_BASE in it,
 * one to map a button to its dialog, the other to zero the user data of an owner.
 */
#include "gui/app/dialog_lookup.h"

#include "gui/app/dialog_base.h"
#include "gui/core/wm_screen_object.h"

DIALOG_BASE* find_dialog_of_button(const WM_SCREEN_OBJECT* button)
{
    if (button == nullptr)
        return nullptr;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* dialog = dynamic_cast<DIALOG_BASE*>(o))
            for (int32_t i = 0; i < dialog->record_count; ++i)
                if (dialog->records[i].button == button)
                    return dialog;
    return nullptr;
}

void detach_dialog_buttons(WM_CALLBACK callback, intptr_t user_data_1)
{
    // The walk goes on after a match, since several open dialogs may name the same owner.
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* dialog = dynamic_cast<DIALOG_BASE*>(o))
            for (int32_t i = 0; i < dialog->record_count; ++i)
                if (dialog->records[i].callback == callback && dialog->records[i].user_data_1 == user_data_1)
                    dialog->records[i].user_data_1 = 0;
}
