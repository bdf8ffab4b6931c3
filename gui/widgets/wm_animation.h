#pragma once
// WM_ANIMATION: a looping animation whose frames lie side by side in one strip,
// moving on one frame whenever its interval has passed, with an optional border and
// a click callback. It can stop by itself on the wrap back to frame 1. The strip
// belongs to the caller and must outlive the widget.
#include <cstdint>

#include "gui/core/wm_screen_object.h"
#include "gui/widgets/image_sprite.h"

// Values of WM_ANIMATION::click_mode.
enum : uint32_t
{
    WM_ANIMATION_FIRE_ON_PRESS = 0,
    WM_ANIMATION_FIRE_ON_RELEASE = 1,
    WM_ANIMATION_FIRE_ON_BOTH = 2,
};

class WM_ANIMATION : public WM_SCREEN_OBJECT
{
  public:
    WM_ANIMATION(int16_t x, int16_t y, IMAGE* strip, int16_t frame_count, int16_t frame_interval, bool visible,
                 WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2, uint32_t click_mode);
    ~WM_ANIMATION() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE process(bool top_level) override;
    bool can_take_focus() override { return false; }
    void render() override;

    IMAGE_SPRITE sprite;
    bool was_pressed = false;
    bool playing = true;
    bool stop_after_cycle = false;
    bool fire_while_held = false;
    int16_t click_x = -1;
    int16_t click_y = -1;
    int16_t frame_interval = 0;
    uint32_t last_frame_time = 0;
    int16_t border_flags = 0;
    uint32_t click_mode = WM_ANIMATION_FIRE_ON_PRESS;
};
