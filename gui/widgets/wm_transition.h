#pragma once
// WM_TRANSITION: how a dialog or pop-up menu fades and slides when it opens, closes
// and is dragged. Copied into each dialog at construction.
#include <cstdint>

enum : uint16_t
{
    tf_fade_in = 0x0001,     // a fade up from opacity 0 is animated
    tf_fade_out = 0x0002,    // a fade down to 0 is animated
    tf_fade_down = 0x0004,   // a fade down to a non-zero opacity is animated
    tf_fade_up = 0x0008,     // a fade up from a non-zero opacity is animated
    tf_slide_in = 0x0010,    // slides in when it opens
    tf_slide_out = 0x0020,   // slides out when it closes
    tf_top = 0x0040,         // from or to the top
    tf_left = 0x0080,        // from or to the left
    tf_bottom = 0x0100,      // from or to the bottom
    tf_right = 0x0200,       // from or to the right
    tf_screen_edge = 0x0400, // the off position lies past the screen edge; without it one
                             // dialog size away, clipped to the rest rectangle
};

struct WM_TRANSITION
{
    uint16_t flags = 0;
    uint32_t duration = 0;         // ms: slides, and fades from or to opacity 0
    uint32_t partial_duration = 0; // ms: fades between two non-zero opacities
    uint8_t drag_opacity = 255;
};

// Built-in defaults; the application overrides them at start-up.
extern WM_TRANSITION default_dialog_transition;
extern WM_TRANSITION default_floating_menu_transition;
extern WM_TRANSITION default_drop_down_transition;
extern WM_TRANSITION default_list_box_transition;
// Tests: the built-in values again.
void reset_default_transitions();
