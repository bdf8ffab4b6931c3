#pragma once
// The controls the draft page's tabs share: action buttons of the bottom bar, list boxes
// in grid cells and the grid of a details box, each in the page's styles.
#include <cstdint>

#include "gui/core/wm_types.h"

class DRAFT_PAGE;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;

namespace draft_page_widgets
{
// A "PANEL_ACTION_BUTTON" button: to the page's handle_page (command, value) or, with
// to_callback, to DRAFT_PAGE::handle_callback (page, command).
WM_BUTTON* make_action_button(DRAFT_PAGE* page, const char* caption, int32_t command, int32_t value,
                              bool to_callback);
// A dialog list box sized by the cell it is put in, reporting to callback (u1, u2).
WM_LIST_BOX* make_list_box(int16_t height, WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2);
// A drop-down of the frame, opening above (or below) its button, with the skin's arrow.
WM_MENU* make_menu(const char* caption, bool above);
// The skin's grid row height (20 without one) and the gap between panels.
int16_t get_row_height();
int16_t get_gap();
} // namespace draft_page_widgets
