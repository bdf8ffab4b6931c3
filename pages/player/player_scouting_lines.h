#pragma once
// What the scouting reports tab of the player page shows, as plain cells: the grid of
// reports (the association's current one, the user's organisation's under its head
// scout's name, then the past reports newest first) and the title, scout and report of
// the written report below it. Kept apart from the widgets so the rules can be read
// and checked without a window, and shared with the live game screen's player view.
#include <cstdint>
#include <string>

#include "pages/player/player_stat_lines.h"

class PLAYER;
class SCOUTING_REPORT;
class TEAM;

struct SCOUTING_TAB_CONTENT
{
    // Row 0 the captions in 7 columns, every later row in 10.
    STAT_LINES lines;
    std::string box_title;
    // The scout whose text the box shows (-1 the association).
    int32_t box_scout_id = -1;
    // The report the box writes out; null when there is none.
    SCOUTING_REPORT* box_report = nullptr;
};

// The grid's two column layouts.
extern const int16_t SCOUTING_TITLE_COLUMNS[7];
extern const int16_t SCOUTING_REPORT_COLUMNS[10];

// The content for the player as the user's team sees it (null: the manager has no
// team), by the open game's scouting and display settings.
SCOUTING_TAB_CONTENT build_scouting_tab_content(const PLAYER& player, const TEAM* user_team);
// The report text, or the words for none. Writing the text sets the player's shown
// ratings from that report.
std::string write_scouting_box_text(SCOUTING_REPORT* report);
