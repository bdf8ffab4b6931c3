#pragma once
// The commands of the draft page's controls. Those of handle_page come through the
// page's own callback; those of handle_callback from the widgets that report to it
// directly (the rounds entry, the mode and team list boxes, two buttons).
#include <cstdint>

namespace draft_page_commands
{
enum : int32_t
{
    // handle_page
    DRAFT_SELECTED_PLAYER = 5,
    ASK_SCOUTING_DIRECTOR = 6,
    RUN_UNTIL_HUMAN_PICK = 7,
    ASK_RUN_ROUND = 8,
    ASK_RUN_TO_END = 9,
    OPEN_BOARD = 10,
    SET_PICK_TEAM = 11,
    REPEAT_CURRENT_ORDER = 12,
    RUN_ROUND = 20,
    RUN_TO_END = 21,
    CHOOSE_SCOUT = 22,
    UNPROTECT = 23,
    ASK_SUBMIT_PROTECTION = 25,
    COMPILE_PROTECTION = 26,
    SUBMIT_PROTECTION = 27,
    SET_UP_TEAM = 28,
    // handle_callback
    SET_ROUNDS = 1,
    SET_MODE = 2,
    COMPUTER_PICK = 3,
    RANDOM_ORDER = 4,
    SELECT_TEAM = 24,
};
constexpr int32_t HELP_ID = 30000011;
} // namespace draft_page_commands
