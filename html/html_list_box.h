#pragma once
// The drop-down list of a select element: its options as rows, and the change action
// (the select's onchange text), in which the chosen value replaces "TOKEN" when the
// user picks a row.
#include <cstdint>

#include "gui/widgets/wm_list_box.h"
#include "platform/kwel_string.h"

class HTML_LIST_BOX : public WM_LIST_BOX
{
  public:
    // A box of the size at (0, 0) in the page's list box styles; a choice goes to the
    // page's link follower with node and command 41.
    HTML_LIST_BOX(int16_t width, int16_t height, intptr_t node);
    ~HTML_LIST_BOX() override = default;
    // The layout sizes the box once; the page never resizes it.
    void resize(int16_t, int16_t, bool) override {}

    int16_t node_x = 0;
    int16_t node_y = 0;
    int16_t screen_x = 0;
    int16_t screen_y = 0;
    uint8_t attached = 0;
    KWEL_STRING change_action;
};
