#pragma once
// The command numbers of the new game page's controls. Controls whose callback is the
// page's own (GAME_CREATE_NEW_GAME_PAGE::handle_callback) carry the page and the
// command; buttons and menu lines routed through the page's handle carry the command
// and a value.
#include <cstdint>

enum NEW_GAME_PAGE_COMMAND : int32_t
{
    // handle_page
    NEW_GAME_START = 1,
    NEW_GAME_DELETE_LEAGUE = 5,
    NEW_GAME_RANDOM_CITIES = 505,
    NEW_GAME_RANDOM_NICKNAMES = 506,
    NEW_GAME_CANCEL = 513,
    NEW_GAME_LOAD_TEMPLATE = 5024,
    NEW_GAME_SAVE_TEMPLATE = 5026,
    NEW_GAME_SAVE_TEMPLATE_OK = 5027,
    NEW_GAME_TEMPLATE_NAME_CANCEL = -5,
    // handle_callback
    NEW_GAME_STANDARD_LEAGUE = 0,
    NEW_GAME_NAME = 2,
    NEW_GAME_ADD_FICTIONAL = 3,
    NEW_GAME_ADD_HISTORICAL = 4,
    NEW_GAME_HISTORICAL_FOLDER_CONFIRM = 6,
    NEW_GAME_HISTORICAL_FOLDER_CANCEL = 7,
    NEW_GAME_HISTORICAL_IMPORT = 8,
    NEW_GAME_HISTORICAL_OPTIONS_CANCEL = 9,
    NEW_GAME_HISTORICAL_HELP = 515,
    // The previous-generation league chooser; its "Cancel" is NEW_GAME_HISTORICAL_FOLDER_CANCEL.
    NEW_GAME_PREVIOUS_LEAGUE_CONFIRM = 508,
    NEW_GAME_PREVIOUS_LEAGUE_HELP = 509,
    NEW_GAME_ALL_MINOR_LEVELS = 10,
    NEW_GAME_FIRST_MINOR_LEVEL = 11,
    NEW_GAME_COLLEGE_FEEDER = 20,
    NEW_GAME_HIGH_SCHOOL_FEEDER = 21,
    NEW_GAME_START_YEAR = 504,
    NEW_GAME_OPEN_WIZARD = 510,
    NEW_GAME_MANAGERS_START = 511,
    NEW_GAME_MANAGERS_CANCEL = 512,
    // The included-leagues list: this base plus the league's id.
    NEW_GAME_SELECT_LEAGUE = 100000,
    NEW_GAME_SELECT_LEAGUE_LAST = 109999,
};

// The page's ids and tabs.
constexpr int32_t NEW_GAME_PAGE_ID = 22;
constexpr int32_t NEW_GAME_SETUP_TAB_CREATE = 8;
constexpr int32_t NEW_GAME_SETUP_TAB_OPTIONS = 7;
constexpr int32_t NEW_GAME_LEAGUE_TAB_STRUCTURE = 1;
constexpr int32_t NEW_GAME_LEAGUE_TAB_NAMES = 2;
constexpr int32_t NEW_GAME_LEAGUE_TAB_RULES = 3;
constexpr int32_t NEW_GAME_LEAGUE_TAB_OPTIONS = 4;
constexpr int32_t NEW_GAME_LEAGUE_TAB_STRATEGY = 5;
