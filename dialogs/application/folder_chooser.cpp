#include "dialogs/application/folder_chooser.h"

#include "platform/folder.h"

bool open_folder_chooser(WM_SCREEN_OBJECT*, GUI_SKIN*, const char*, const FOLDER&, const char*, intptr_t,
                         intptr_t, intptr_t, WM_CALLBACK, intptr_t)
{
    return false;
}

bool take_chosen_folder(WM_SCREEN_OBJECT*, FOLDER*)
{
    return false;
}
