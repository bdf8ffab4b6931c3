#pragma once
// The titled label and value panels of the player page: row 0 the title across the
// panel, then a fixed number of rows of label and value, the value in the style of its
// grade flags; rows past the last are dropped, missing rows are empty.
#include <cstdint>
#include <vector>

#include "pages/player/player_header_rows.h"

class WM_GRID;

// The skin's "PROFILE_PANEL_ROW_HEIGHT", at least 1.
int32_t player_row_height();
// "PANEL_PROFILE_ENTRY" and its grade forms by the grade flags (2 .. 32).
const char* get_profile_entry_style_name(int32_t grade);
// The panel's lines (title, rows, empty rows up to row_count - 1) without widgets.
STAT_LINES build_panel_lines(const char* title, const std::vector<LABEL_VALUE>& rows, int32_t row_count);
WM_GRID* make_panel_grid(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* title,
                         const std::vector<LABEL_VALUE>& rows, int32_t row_count);
