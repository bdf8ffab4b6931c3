#pragma once
// The program's one drag handler for draggable entries (player names, lineup places,
// ballot places, ballpark markers). The application installs it at start-up; page
// builders make a button draggable through make_draggable, which hands the button that
// handler, its two values and every drag event, so every drop reaches the same place.
#include <cstdint>

#include "gui/widgets/wm_button.h"

void install_drag_handler(WM_DRAG_CALLBACK handler);
WM_DRAG_CALLBACK get_drag_handler();
// value: the dragged player's id or a marker code; source: where the drag comes from
// (per page, 0 a plain list). Without a handler the button is left as it is.
void make_draggable(WM_BUTTON* button, intptr_t value, intptr_t source);
