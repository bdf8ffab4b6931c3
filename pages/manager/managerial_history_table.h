#pragma once
// The managerial history table: one row per season a manager or coach managed, with
// record, batting and pitching results, position, playoffs (and, for the manager, his
// season score), an empty row and a TOTAL row. The rows are composed as plain data
// first, so their texts and styles can be checked without a window; the grid is built
// from them.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

class PTRARRAY;
class WM_GRID;

struct MANAGERIAL_HISTORY_CELL
{
    std::string text;
    std::string style;
    // The team cell is a button opening the club's page (0: a plain label).
    int32_t team_id = 0;
};

struct MANAGERIAL_HISTORY_OPTIONS
{
    // The manager page's form has the "Score" column and "R allowed"; the coach
    // page's has nine columns and "Runs allowed".
    bool coach_form = false;
    int32_t current_year = 0;
    // The manager's league is in its off-season: the current year's season is closed
    // too (the coach form ignores it).
    bool league_offseason = false;
    // The TOTAL row's record.
    int32_t total_wins = 0;
    int32_t total_losses = 0;
    double total_pct = 0.0;
};

// Row 0 the captions, then the seasons, an empty row and the TOTAL row.
std::vector<std::vector<MANAGERIAL_HISTORY_CELL>> compose_managerial_history(const PTRARRAY& seasons,
                                                                             const MANAGERIAL_HISTORY_OPTIONS& options);

// The grid of those rows over a width and height.
WM_GRID* build_managerial_history_grid(const std::vector<std::vector<MANAGERIAL_HISTORY_CELL>>& rows,
                                       bool coach_form, int32_t width, int32_t height);
