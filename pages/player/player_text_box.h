#pragma once
// A written text inside a box of the player page (the scouting report, the history):
// shown as it is when it fits, else in a grid of one row exactly as tall as the words
// laid out at the width the scroll bar leaves, so the wheel and the bar stop at the
// text's last line.
#include <cstdint>

class HYPER_TEXT;
class WM_SCREEN_OBJECT;

// Puts the text (its words set) into the box at the inclusive rectangle; `fits_height`
// is the height the text may take without scrolling. Answers the scrolling grid, or
// null when the text was added as it is.
WM_SCREEN_OBJECT* add_player_text_box(WM_SCREEN_OBJECT* box, HYPER_TEXT* text, int16_t x1, int16_t y1, int16_t x2,
                                      int16_t y2, int32_t fits_height);
