#pragma once
// Command ids and tabs of the coach page.
#include <cstdint>

enum : int32_t
{
    COACH_PAGE_ID = 27,
    COACH_TAB_PROFILE = 1,
    COACH_TAB_STRATEGY = 2,
    COACH_TAB_HISTORY = 3,
    COACH_TAB_EDITOR = 4,
    COACH_TAB_TASK_LIST = 5,

    COACH_COMMAND_SHORTLIST = 1,
    COACH_COMMAND_UNSHORTLIST = 2,
    // The coach's card, a debugging and commissioner's view like the player page's.
    COACH_COMMAND_CARD = 234,

    // The "Picture" menu and its two questions.
    COACH_COMMAND_NEW_PICTURE = 231,
    COACH_COMMAND_SAME_PICTURE = 233,
    COACH_COMMAND_FREEZE_PICTURE = 235,
    COACH_COMMAND_CHANGE_BEARD = 236,
    COACH_COMMAND_CHANGE_HAIR_COLOR = 237,
    COACH_COMMAND_SHOW_FACE_INFO = 238,
    COACH_COMMAND_NEW_PICTURE_YES = 239,
    COACH_COMMAND_NEW_PICTURE_NO = 240,
    COACH_COMMAND_FREEZE_PICTURE_YES = 241,
    COACH_COMMAND_FREEZE_PICTURE_NO = 242,
    COACH_COMMAND_FACIAL_TYPE = 244,

    // The global commands the page's buttons send.
    COACH_GLOBAL_ACTION_MENU = -1011,
    COACH_GLOBAL_OPEN_PLAYER = -1005,
    COACH_GLOBAL_OPEN_TEAM = -1004,
    COACH_GLOBAL_BACK = -1001,
};
