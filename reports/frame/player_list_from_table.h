#pragma once
// The page a player or coach list writes of its table: the columns of the table's
// current view, every row the table holds with each cell's text as shown and its
// alignment, star ratings in words, the title and the filter text; a temporary page in
// the open game's report folder "temp". Every text is escaped (& < > " ').
// Main thread only.
#include "platform/kwel_string.h"

class TABLE;
class WM_SCREEN_OBJECT;

// The stars a cell object shows, when it is a star panel (the list panels know theirs).
using REPORT_STAR_READER = bool (*)(const WM_SCREEN_OBJECT* cell, double* stars);

// Empty when the page could not be made; else with open the page's full path (the
// folder, a backslash and the file name), without it the file name alone. A null filter
// text leaves the filter line empty.
KWEL_STRING make_player_list_from_table(const char* title, const char* filter_text, TABLE* table, bool open,
                                        REPORT_STAR_READER read_stars = nullptr);
// "No star", "1 star", "4 stars": the stars rounded, halves upward.
KWEL_STRING get_report_stars_text(double stars);
