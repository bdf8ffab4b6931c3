#pragma once
// One league of a report set: the league, the name the set shows for it and its ten
// switches (1 on).
#include <cstdint>

#include "platform/kwel_string.h"

class LEAGUE;

constexpr int32_t REPORTS_SET_LEAGUE_FLAG_COUNT = 10;

// What the switches select; 0, 8 and 9 select nothing.
enum REPORTS_SET_LEAGUE_FLAG : int32_t
{
    REPORTS_SET_FLAG_TEAMS = 1,      // the pages of the league's teams
    REPORTS_SET_FLAG_PLAYERS = 2,    // player pages, and coach and human manager pages
    REPORTS_SET_FLAG_BOX_SCORES = 3, // the box scores of the league's games are listed
    REPORTS_SET_FLAG_GAME_LOGS = 4,  // game log pages of the league's games
    REPORTS_SET_FLAG_NEWS = 5,       // news article pages
    REPORTS_SET_FLAG_SCORES = 6,     // one scores page for every day of the season
    REPORTS_SET_FLAG_HISTORY = 7,    // the league's history section
};

struct REPORTS_SET_LEAGUE
{
    LEAGUE* league = nullptr; // never null in a loaded set
    KWEL_STRING league_name;
    // A league the stored selection did not hold: all on but the history.
    uint8_t flags[REPORTS_SET_LEAGUE_FLAG_COUNT] = {1, 1, 1, 1, 1, 1, 1, 0, 1, 1};

    bool has_flag(int32_t index) const
    {
        return index >= 0 && index < REPORTS_SET_LEAGUE_FLAG_COUNT && flags[index] != 0;
    }
};
