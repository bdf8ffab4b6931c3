#pragma once
// The cells of the count header's top box, laid out once for the live page and for the
// replay viewer that shows the same box from a recorded game: the two clubs' names, the
// runs of nine innings, runs, hits and errors, and the count.
#include <cstdint>

#include "gui/core/wm_script.h"

struct COUNT_HEADER_CELLS
{
    WM_SCRIPT* team[2] = {};
    WM_SCRIPT* inning_runs[2][9] = {};
    WM_SCRIPT* runs[2] = {};
    WM_SCRIPT* hits[2] = {};
    WM_SCRIPT* errors[2] = {};
    WM_SCRIPT* balls = nullptr;
    WM_SCRIPT* strikes = nullptr;
    WM_SCRIPT* outs = nullptr;
    WM_SCRIPT* last_pitch = nullptr;
};

// A label of the count header in the given skin style (label flags when flags is 0 or
// more), added to parent.
WM_SCRIPT* add_count_header_label(WM_SCREEN_OBJECT* parent, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                  const char* style, const char* text, int32_t flags = -1);

// Lays the cells out in top (the black box), the clubs' labels holding the given names
// in the skin's big digits.
COUNT_HEADER_CELLS lay_out_count_header_cells(WM_SCREEN_OBJECT* top, const char* const team_names[2]);
