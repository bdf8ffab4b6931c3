#pragma once
// The page commands of the schedule page's widgets and the id bands of its game links
// (a command c belongs to band b when b <= c < b + SCHEDULE_BAND_WIDTH; the game id is
// c - b).
#include <cstdint>

enum SCHEDULE_PAGE_COMMAND : int32_t
{
    SCHEDULE_AUTO_PLAY_TO_DATE = 3,
    SCHEDULE_HIDE_SCORES = 4,
    SCHEDULE_NEXT_DAY = 10,
    SCHEDULE_PREVIOUS_DAY = 11,
    SCHEDULE_JUMP_TO_TODAY = 13,
    SCHEDULE_EDIT_RECAP = 14,
    SCHEDULE_PLAY_TODAY = -1017,
    SCHEDULE_BAND_MANAGE = 200000,
    SCHEDULE_BAND_QUICK_PLAY = 400000,
    SCHEDULE_BAND_BOX = 600000,
    SCHEDULE_BAND_LOG = 800000,
    SCHEDULE_BAND_WATCH_GAME = 1100000,
    SCHEDULE_BAND_WATCH_REPLAY = 1400000,
};
constexpr int32_t SCHEDULE_BAND_WIDTH = 200000;

// The global auto-play commands the schedule page's menus send.
enum : int32_t
{
    AUTO_PLAY_TO_MONDAY = -1018,
    AUTO_PLAY_TO_MONTH = -1019,
    AUTO_PLAY_TO_YEAR = -1020,
    AUTO_PLAY_THROUGH_PLAYOFFS = -1021,
    AUTO_PLAY_TO_EVENT = -1022,
};

// The page ids of the schedule and simulation pages.
constexpr int32_t SCHEDULE_PAGE_ID = 16;
constexpr int32_t SIM_PAGE_ID = 33;

// The game id of a command in the band, or 0 when it is outside.
inline int32_t game_id_in_band(int32_t command, int32_t band)
{
    return command >= band && command < band + SCHEDULE_BAND_WIDTH ? command - band : 0;
}
