#pragma once
// The "Picture" menu the player and coach pages share, and its commands: the person's
// made picture drawn again, made from a new face, frozen as his own file, with another
// beard, hair colour or facial type, and his face data shown (trace mode). Overwriting
// or freezing a picture the person already has asks first. Main thread only.
#include <cstdint>

#include "gui/core/wm_types.h"

class PAGE_BASE;
class PERSON;
class WM_MENU;

enum PERSON_PICTURE_COMMAND : int32_t
{
    PERSON_PICTURE_NEW = 231,
    PERSON_PICTURE_SAME = 233,
    PERSON_PICTURE_FREEZE = 235,
    PERSON_PICTURE_CHANGE_BEARD = 236,
    PERSON_PICTURE_CHANGE_HAIR = 237,
    PERSON_PICTURE_SHOW_INFO = 238,
    PERSON_PICTURE_NEW_YES = 239,
    PERSON_PICTURE_NEW_NO = 240,
    PERSON_PICTURE_FREEZE_YES = 241,
    PERSON_PICTURE_FREEZE_NO = 242,
    PERSON_PICTURE_FACIAL_TYPE = 244,
};

// Whether the command is one of the menu's (or of its two questions).
bool is_person_picture_command(int32_t command);
// The menu with its entries, for the page to add to its bottom holder; a menu that
// cannot be made is the fatal error given.
WM_MENU* create_person_picture_menu(const char* error_text);
// Runs the command on the person; *reload is set when the page must load his picture
// again. The page asks its questions; a click arriving once faces can no longer be made
// changes nothing.
WM_RESULT_CODE handle_person_picture_command(PAGE_BASE& page, PERSON* person, int32_t command, int32_t parameter,
                                             bool* reload);
