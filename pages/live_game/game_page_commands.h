#pragma once
// The command numbers of the live game screen's widgets (user data 1; user data 2 is the
// value: a team index for the decision lists, 0 otherwise) and the tab ids of its frame.
#include <cstdint>

// The tab a GAME_PAGE shows; also the tab id of its frame.
enum GAME_PAGE_MODE : int32_t
{
    GAME_TAB_BROADCAST = 1,
    GAME_TAB_WEBCAST = 2,
    GAME_TAB_BOX_SCORES = 3,
    GAME_TAB_GAME_LOG = 4,
    GAME_TAB_AWAY_LINEUP = 5,
    GAME_TAB_HOME_LINEUP = 6,
    GAME_TAB_OPTIONS = 8,
    GAME_TAB_TEAM_STATS = 9,
    GAME_TAB_NETWORK = 10,
};

enum GAME_PAGE_COMMAND : int32_t
{
    GAME_ONE_PITCH = 1,
    GAME_LEAVE = 2,
    GAME_START = 3,
    GAME_MATCHUP_SWITCH = 4,
    GAME_RETURN = 5,
    GAME_CANCEL = 6,
    GAME_CONTINUE = 7,
    // 10 + pitching code (1 .. 9); 29 the mound visit.
    GAME_PITCHING_FIRST = 10,
    GAME_VISIT_MOUND = 29,
    // 50 + batting code (1 .. 13).
    GAME_BATTING_FIRST = 50,
    GAME_BATTING_LAST = 69,
    GAME_PLAY_INNING = 70,
    GAME_PLAY_HALF_INNING = 71,
    GAME_PLAY_AT_BAT = 72,
    GAME_PLAY_GAME = 73,
    // 80 + inning n: play to the n-th inning.
    GAME_PLAY_TO_INNING = 80,
    GAME_INFIELD_MENU = 30,
    GAME_OUTFIELD_MENU = 40,
    // 100 + lineup spot 0..10: a spot's position list.
    GAME_POSITION_LIST = 100,
    GAME_OPTION_OFFENSE = 200,
    GAME_OPTION_PITCHING = 201,
    GAME_OPTION_DEFENSE = 202,
    GAME_OPTION_SUBSTITUTIONS = 203,
    GAME_OPTION_BALLPARK = 204,
    GAME_OPTION_DH = 205,
    GAME_OPTION_PBP_SPEED = 206,
    GAME_OPTION_DELAY_MODE = 207,
    GAME_OPTION_BACKGROUND = 208,
    GAME_OPTION_DELAY_MS = 209,
    GAME_OPTION_PHOTOS = 210,
    GAME_OPTION_HEADER = 211,
    GAME_OPTION_WARMUP = 212,
    GAME_OPTION_PBP_DETAIL = 214,
    GAME_OPTION_PBP_BOX = 215,
    GAME_PITCH_MODE = 216,
    GAME_SCOUT_VSA = 220,
    GAME_OPTION_ANIMATION = 221,
    GAME_SAVE_REPLAY = 222,
    GAME_OPTION_SOUND = 225,
    GAME_WRITE_RECAP = 217,
    GAME_RECAP_TEXT = 218,
    GAME_RECAP_HEADLINE = 219,
    GAME_SAVE_REPLAY_OK = 223,
    GAME_SAVE_REPLAY_CANCEL = 224,
    // "Yes" of the box that asks before a stored replay of the name is replaced.
    GAME_REPLACE_REPLAY = 226,
    GAME_RECAP_AS_NEWS = 250,
    GAME_CONTINUE_PROMPT = 300,
    GAME_PAUSE_AFTER_PLAY = 301,
    // + a scout's coach id: his ratings are shown.
    GAME_SCOUT_FIRST = 2000000,
    GAME_SCOUT_LAST = 2999999,
    GAME_BOX_OK = -4,
    GAME_HELP_FIRST = 20000000,
    GAME_HELP_LAST = 30000077,
};
