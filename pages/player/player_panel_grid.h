#pragma once
// The titled label and value boxes of the player page: a profile panel with the title
// in row 0 and a fixed number of rows of label and value, the value in the style of its
// grade flags (a link row a button of the navigation); rows past the last are dropped,
// missing rows are empty.
#include <cstdint>
#include <vector>

#include "pages/player/player_header_rows.h"

class VORN_PROFILE_PANEL_GRID;

// The skin's "PROFILE_PANEL_ROW_HEIGHT", at least 1.
int32_t player_row_height();
// The box with its rows filled; the rows after the last given one show blank as label
// and value.
VORN_PROFILE_PANEL_GRID* make_profile_panel(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* title,
                                            const std::vector<LABEL_VALUE>& rows, int32_t row_count,
                                            const char* blank = "");
