/*
 * Draws one picture centred in its rectangle and turns mouse and key activity into click
 * callbacks. resize and render bring the pixels to the object's size, while monitor polls the
 * input and compares it with what the previous pass stored, so a press or release shows up as a
 * change of state. The hover flag set in monitor is what render reads to lay the tint over the
 * picture.
 */
#include "gui/widgets/wm_image.h"

#include "gui/core/wm_page_manager.h"
#include "platform/input_state.h"
#include "platform/keyboard_handler.h"
#include "platform/mouse_handler.h"

WM_IMAGE::WM_IMAGE(int16_t x_, int16_t y_, int16_t width_, int16_t height_, bool visible_, WM_CALLBACK callback_,
                   intptr_t user_data_1_, intptr_t user_data_2_, uint8_t click_flags_)
    : WM_SCREEN_OBJECT(visible_, callback_, user_data_1_, user_data_2_), image(width_, height_),
      click_flags(click_flags_)
{
    kind_flags |= WM_KIND_IMAGE;
    x = x_;
    y = y_;
    width = width_;
    height = height_;
}

WM_IMAGE::~WM_IMAGE()
{
    drop_focus_and_press();
}

void WM_IMAGE::resize(int16_t new_width, int16_t new_height, bool resize_children)
{
    if (new_width == width && new_height == height)
        return;
    WM_SCREEN_OBJECT::resize(new_width, new_height, resize_children);
    image.resample_default(new_width, new_height);
}

void WM_IMAGE::render()
{
    // A width or height of 0 or -1 means the object has no size of its own, and it then takes both
    // from the picture.
    const bool sized = width != 0 && width != -1 && height != 0 && height != -1;
    if (sized)
    {
        if (image.has_pixels())
        {
            // The owner may have put pixels of another size into image since the last paint.
            if (image.get_width() != width || image.get_height() != height)
                image.resample_default(width, height);
        }
        else
            image.set_size(width, height);
    }
    else
    {
        width = image.get_width();
        height = image.get_height();
    }
    IMAGE* screen = get_target_image();
    const auto px = static_cast<int16_t>(x + (width - image.get_width()) / 2);
    const auto py = static_cast<int16_t>(y + (height - image.get_height()) / 2);
    if (image.has_pixels())
        image.draw_to(px, py, screen, BLIT_MODE_BLEND);
    const auto x2 = static_cast<int16_t>(px + width - 1);
    const auto y2 = static_cast<int16_t>(py + height - 1);
    if (border_flags != 0)
        draw_shaded_box(px, py, x2, y2, border_flags, COLOUR_INVISIBLE, 1, -1);
    if ((focused_object == this || hover) && get_alpha(highlight_colour) != 0 && screen->has_pixels())
        screen->fill_rect(px, py, x2, y2, highlight_colour, true);
}

WM_RESULT_CODE WM_IMAGE::monitor()
{
    // Typed characters wait in the shared queue while the callback may read them.
    take_key_queue();
    WM_RESULT_CODE r = WM_SCREEN_OBJECT::monitor();
    // These early exits leave was_pressed and the key state as they were. The key queue is
    // released on each way out, to match the take above.
    if (r != 0 || !visible)
    {
        release_key_queue();
        return r;
    }
    int16_t ex = get_mouse_x();
    int16_t ey = get_mouse_y();
    bool down = is_mouse_button_down(MOUSE_BUTTON_LEFT);
    const bool key_down = is_key_down(activation_key);
    // Only a change of the key state counts, so a held key gives one press and one release. With x
    // 100 and width 50 the click lands at 125.
    if (focused_object == this && key_down != activate_key_was_down)
    {
        // The activate key on the focused picture is a click at its centre.
        ex = static_cast<int16_t>(x + width / 2);
        ey = static_cast<int16_t>(y + height / 2);
        down = key_down;
    }
    else if (contains_point(ex, ey) != hover)
    {
        hover = !hover;
        redraw();
    }

    // Without fire_while_held the callback needs a change since the last pass; with it, each pass
    // with the button down qualifies.
    if (contains_point(ex, ey) && ((fire_while_held && down) || down != was_pressed))
    {
        if (((click_flags & WM_IMAGE_FIRE_ON_PRESS) && down) || ((click_flags & WM_IMAGE_FIRE_ON_RELEASE) && !down))
        {
            // The position is relative to the object and holds only during the callback. The
            // members written afterwards mean that the callback must not destroy this object.
            click_x = static_cast<int16_t>(ex - x);
            click_y = static_cast<int16_t>(ey - y);
            if (callback != nullptr)
                r = callback(this, user_data_1, user_data_2);
            click_x = click_y = -1;
        }
        else if (show_hand_cursor && page_manager != nullptr && set_mouse_cursor(1, true))
            page_manager->pointer_shape_request = 1;
    }
    // Stored even with the pointer outside, so a button pressed elsewhere and dragged in is not
    // taken for a new press.
    was_pressed = down;
    activate_key_was_down = key_down;
    release_key_queue();
    return r;
}
