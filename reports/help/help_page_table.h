#pragma once
// The fixed part of the help page-name table: every content page with its tabs, every
// dialog and every message that carries a Help button, in the order the look-ups scan
// them (the first match wins, and the start-up rebuild walks this order). The player
// actions follow in HELP_ENGINE::load_page_names.
#include <cstdint>

struct HELP_TABLE_CHILD
{
    const char* name;
    int32_t id;
};

struct HELP_TABLE_ROW
{
    const char* name;
    int32_t id;
    const HELP_TABLE_CHILD* children;
    int32_t child_count;
};

// The table and its length (190 rows with 164 children).
const HELP_TABLE_ROW* get_help_page_table(int32_t* count);

// Player actions 200..301 get the help numbers 25000000 + the action.
constexpr int32_t HELP_PLAYER_ACTION_BASE = 25000000;
constexpr int32_t HELP_PLAYER_ACTION_FIRST = 200;
constexpr int32_t HELP_PLAYER_ACTION_LAST = 301;
