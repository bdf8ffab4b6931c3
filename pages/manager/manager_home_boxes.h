#pragma once
// What the boxes of the home page's first tab share: the titled box and its links.
#include <cstdint>

class WM_BUTTON;
class WM_SCRIPT;

namespace manager_home_boxes
{
// A titled box over the inclusive rectangle: the box label, its title and its body.
WM_SCRIPT* make_box(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* title);
// A link to the page's handler (command, argument), fitted to its caption.
WM_BUTTON* add_link(WM_SCRIPT* box, int16_t x, int16_t y, const char* caption, int32_t command,
                    int32_t argument, int16_t right = -1);
// A link sending a global command with its value.
WM_BUTTON* add_global_link(WM_SCRIPT* box, int16_t x, int16_t y, const char* caption, int32_t command,
                           int32_t value, int16_t right = -1);
// A left-justified label in the style (VERDANA_BLACK unless given), fitted.
WM_SCRIPT* add_label(WM_SCRIPT* box, int16_t x, int16_t y, const char* text, const char* style = nullptr);
} // namespace manager_home_boxes
