#pragma once
// A team's schedule of one month as a calendar, team_<id>_schedule_<month>.html: weeks
// from Sunday, each day an off day, a game still to come with its opponent and start
// time, a played game with its result, or the all-star game of the team's league. The
// twelve months of the world's current year link to each other.
//
// A daily update would otherwise make all twelve pages of every club again, most of them
// differing from yesterday's only by the world's date in the title bar: the pages take
// part in the run's page marks (report_page_marks.h).
#include <cstdint>

#include "platform/kwel_string.h"

class TEAM;

// What the page knows of one day of its month, reset before the games are read.
struct SCHEDULE_DAY_CELL
{
    int16_t day = 0;
    int32_t home_team_id = -1;
    int32_t away_team_id = -1;
    int32_t game_id = -1;
    uint8_t won = 0;         // a game of the day was won
    uint8_t second_game = 0; // a second game of the team was recorded for the day
    KWEL_STRING time;
    KWEL_STRING result; // one line per played game
    const TEAM* home_team = nullptr;
    const TEAM* away_team = nullptr;
    int16_t all_star = 0;
};

// Writes the page of the month (1 to 12; any other number means the world's current
// month) and answers its file name, named by the page month, in every case.
KWEL_STRING make_team_schedule_page(int32_t team_id, int32_t month);
