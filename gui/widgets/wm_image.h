#pragma once
// WM_IMAGE: a picture on screen (a photo, a logo, a chart its owner draws), scaled to
// the object's size and centred, with an optional bevelled border, an optional tint
// while hovered or focused, and a click callback fired on press and/or release. The
// owner draws into `image` and queues a redraw; the widget never loads files itself.
#include <cstdint>

#include "gui/core/wm_screen_object.h"
#include "platform/image.h"

// Bits of WM_IMAGE::click_flags.
enum : uint8_t
{
    WM_IMAGE_FIRE_ON_PRESS = 0x1,
    WM_IMAGE_FIRE_ON_RELEASE = 0x2,
};

class WM_IMAGE : public WM_SCREEN_OBJECT
{
  public:
    WM_IMAGE(int16_t x, int16_t y, int16_t width, int16_t height, bool visible, WM_CALLBACK callback,
             intptr_t user_data_1, intptr_t user_data_2, uint8_t click_flags);
    ~WM_IMAGE() override;

    WM_RESULT_CODE monitor() override;
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    void render() override;

    IMAGE image;
    bool was_pressed = false;
    bool fire_while_held = false;
    int16_t click_x = -1;
    int16_t click_y = -1;
    uint16_t border_flags = 0;
    uint8_t click_flags = 0;
    bool hover = false;
    COLOUR highlight_colour = COLOUR_INVISIBLE;
    bool activate_key_was_down = false;
    bool show_hand_cursor = false;
};
