#pragma once
// The small boxes the application dialogs open over themselves: an error or notice with
// its buttons (each a caption, a command and a kind, sent to the dialog's callback with
// the dialog as user data 1), shown as a top-level object above the opener.
//
// Main thread only.
#include <cstdint>

#include "gui/app/dialog_base.h"

class GUI_SKIN;
class MESSAGE_BOX;
class WM_SCREEN_OBJECT;

struct DIALOG_BOX_BUTTON
{
    const char* caption;
    intptr_t command;
    DIALOG_BUTTON_KIND kind;
};

MESSAGE_BOX* open_dialog_box(WM_SCREEN_OBJECT* opener, GUI_SKIN* skin, const char* title, const char* text,
                             const DIALOG_BOX_BUTTON* buttons, int32_t count, WM_CALLBACK callback,
                             intptr_t owner);
// Help commands of dialog Help buttons, handed to the in-game help.
constexpr intptr_t FIRST_HELP_COMMAND = 20000000;
constexpr intptr_t LAST_HELP_COMMAND = 30000077;
inline bool is_help_command(intptr_t command)
{
    return command >= FIRST_HELP_COMMAND && command <= LAST_HELP_COMMAND;
}

// Every screen area re-creates its page at the start of the next frame (nothing
// without a page manager).
void request_rebuild_of_every_area();
