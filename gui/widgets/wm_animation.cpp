/*
 * Steps a sprite through its strip by the frame clock and reports clicks on it. process decides
 * when the next picture is due and only asks for a redraw; render then centres the frame in the
 * widget and draws it. monitor compares the left button with the state it noted before to find
 * presses and releases.
 */
#include "gui/widgets/wm_animation.h"

#include "platform/platform_poll.h"
#include "platform/input_state.h"

WM_ANIMATION::WM_ANIMATION(int16_t x_, int16_t y_, IMAGE* strip, int16_t frame_count, int16_t interval,
                           bool visible_, WM_CALLBACK callback_, intptr_t user_data_1_, intptr_t user_data_2_,
                           uint32_t mode)
    : WM_SCREEN_OBJECT(visible_, callback_, user_data_1_, user_data_2_), frame_interval(interval), click_mode(mode)
{
    sprite.init(get_target_image(), strip, frame_count);
    kind_flags |= WM_KIND_ANIMATION;
    x = x_;
    y = y_;
    // The frame size is known only after sprite.init.
    width = sprite.frame_width;
    height = sprite.frame_height;
}

WM_ANIMATION::~WM_ANIMATION()
{
    drop_focus_and_press();
}

WM_RESULT_CODE WM_ANIMATION::process(bool)
{
    if (!visible || !playing)
        return 0;
    // The next picture is due one frame interval after the last.
    request_next_frame(frame_interval);
    // The time passed must exceed the interval: with 100, a change at 1000 is followed by the next
    // at 1101 at the earliest.
    const uint32_t now = frame_time;
    // A clock below the last change (it wrapped or was set back) moves on at once.
    if (now >= last_frame_time && now - last_frame_time <= static_cast<uint32_t>(frame_interval))
        return 0;
    last_frame_time = now;
    const auto next = static_cast<int16_t>(sprite.frame >= sprite.frame_count ? 1 : sprite.frame + 1);
    sprite.set_frame(sprite.x, sprite.y, next);
    redraw();
    // Tested after the step, so the animation comes to rest on frame 1, and the request is used up
    // with it.
    if (stop_after_cycle && next == 1)
        stop_after_cycle = playing = false;
    return 1;
}

void WM_ANIMATION::render()
{
    // A frame 30 wide in a widget 50 wide is moved right by 10.
    const auto fx = static_cast<int16_t>(x + (width - sprite.frame_width) / 2);
    const auto fy = static_cast<int16_t>(y + (height - sprite.frame_height) / 2);
    sprite.target = get_target_image();
    sprite.set_frame(fx, fy, sprite.frame);
    sprite.draw(true);
    if (border_flags != 0)
        draw_shaded_box(fx, fy, static_cast<int16_t>(fx + width - 1), static_cast<int16_t>(fy + height - 1),
                        static_cast<uint16_t>(border_flags), COLOUR_INVISIBLE, 1, -1);
}

WM_RESULT_CODE WM_ANIMATION::monitor()
{
    WM_RESULT_CODE r = WM_SCREEN_OBJECT::monitor();
    if (r != 0 || !visible)
        return r;
    const bool down = is_mouse_button_down(MOUSE_BUTTON_LEFT);
    const int16_t px = get_mouse_x(), py = get_mouse_y();
    // With fire_while_held, press mode calls back in each monitored frame while the button is down
    // here; release mode still waits for the button to go up.
    if (contains_point(px, py) && ((fire_while_held && down) || down != was_pressed))
    {
        const bool fire = click_mode == WM_ANIMATION_FIRE_ON_BOTH ||
                          (click_mode == WM_ANIMATION_FIRE_ON_RELEASE && !down) ||
                          (click_mode == WM_ANIMATION_FIRE_ON_PRESS && down);
        if (fire)
        {
            // Relative to the widget's corner, and valid only while the callback runs; -1
            // otherwise.
            click_x = static_cast<int16_t>(px - x);
            click_y = static_cast<int16_t>(py - y);
            if (callback != nullptr)
                r = callback(this, user_data_1, user_data_2);
            click_x = click_y = -1;
        }
    }
    // Noted wherever the pointer is, so a press begun outside and dragged in is not taken for a
    // new one.
    was_pressed = down;
    return r;
}
