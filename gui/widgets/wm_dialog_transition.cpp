// WM_DIALOG's fades and slides: both advance with the frame time in process, and the
// opacity is applied in draw by blending the freshly drawn dialog over what it covers.
#include <algorithm>

#include "gui/core/wm_dirty_rectangles.h"
#include "gui/widgets/wm_dialog.h"
#include "platform/platform_poll.h"
#include "platform/window.h"

// A dialog stands in its place from the frame after whatever opened it and is gone in
// the frame after it closes: a slide would keep the user from its buttons, or from what
// it covers, for its whole length. Only dragging fades it.
constexpr WM_TRANSITION builtin_dialog_transition = {tf_fade_down | tf_fade_up, 300, 1000, 192};
WM_TRANSITION default_dialog_transition = builtin_dialog_transition;
WM_TRANSITION default_floating_menu_transition = {0x000F, 200, 200, 224};
WM_TRANSITION default_drop_down_transition = {0x0060, 100, 200, 224};
WM_TRANSITION default_list_box_transition = {0x0060, 100, 200, 224};
bool (*focused_cell_check)(WM_SCREEN_OBJECT* menu) = nullptr;

void reset_default_transitions()
{
    default_dialog_transition = builtin_dialog_transition;
    default_floating_menu_transition = {0x000F, 200, 200, 224};
    default_drop_down_transition = {0x0060, 100, 200, 224};
    default_list_box_transition = {0x0060, 100, 200, 224};
}

void WM_DIALOG::begin_fade(uint8_t target)
{
    start_opacity = opacity;
    start_time = 0;
    target_opacity = target;
    current_duration = (target != 0 && opacity != 0) ? transition.partial_duration : transition.duration;
    const uint16_t f = transition.flags;
    if (opacity < target)
    {
        const bool animated = opacity == 0 ? (f & tf_fade_in) != 0 : (f & tf_fade_up) != 0;
        if (!animated)
            opacity = target;
    }
    else if (opacity > target)
    {
        const bool animated = target == 0 ? (f & tf_fade_out) != 0 : (f & tf_fade_down) != 0;
        if (!animated)
            opacity = target;
    }
    if (skip_transitions)
        opacity = target;
    if (visible)
        refresh();
}

void WM_DIALOG::get_off_position(int16_t rx, int16_t ry, int16_t* ox, int16_t* oy) const
{
    const uint16_t f = transition.flags;
    int32_t nx = rx, ny = ry;
    if (f & tf_screen_edge)
    {
        if (f & tf_left)
            nx = -width;
        else if (f & tf_right)
            nx = get_screen_width(0);
        if (f & tf_top)
            ny = -height;
        else if (f & tf_bottom)
            ny = get_screen_height(0);
    }
    else
    {
        if (f & tf_left)
            nx = rx - width;
        else if (f & tf_right)
            nx = rx + width;
        if (f & tf_top)
            ny = ry - height;
        else if (f & tf_bottom)
            ny = ry + height;
    }
    *ox = static_cast<int16_t>(nx);
    *oy = static_cast<int16_t>(ny);
}

void WM_DIALOG::begin_slide(bool slide_in)
{
    // A slide still under way gives way at the dialog's rest point: the end of a slide
    // in, the start of a slide out. Settling a slide out at its far end would make the
    // off-screen point the place the dialog opens at next time.
    if (slide_from_x != slide_to_x || slide_from_y != slide_to_y)
        WM_SCREEN_OBJECT::move_to(sliding_in ? slide_to_x : slide_from_x, sliding_in ? slide_to_y : slide_from_y);
    slide_from_x = slide_to_x = x;
    slide_from_y = slide_to_y = y;
    sliding_in = true;
    if (skip_transitions)
        return;
    if (slide_in)
    {
        if ((transition.flags & tf_slide_in) == 0)
            return;
        current_duration = transition.duration;
        start_time = 0;
        sliding_in = true;
        get_off_position(x, y, &slide_from_x, &slide_from_y);
        WM_SCREEN_OBJECT::move_to(slide_from_x, slide_from_y);
        if (visible)
            refresh();
        return;
    }
    // A hidden dialog is not drawn, so its slide would never advance: it would stay half
    // begun until the dialog showed again.
    if ((transition.flags & tf_slide_out) == 0 || !visible)
        return;
    current_duration = transition.duration;
    start_time = 0;
    sliding_in = false;
    get_off_position(x, y, &slide_to_x, &slide_to_y);
    // A slide of an invisible dialog would not be seen.
    if (opacity == 0 && target_opacity == 0)
        opacity = target_opacity = 255;
    if (visible)
        refresh();
}

void WM_DIALOG::close(bool hide_then_delete)
{
    close_when_hidden = hide_then_delete;
    // Closing a hidden dialog (a menu hidden by the choice made in it) leaves it as it
    // stands: a fade or slide begun while it is not drawn would not advance, and would
    // greet the next opening half done.
    if (visible)
    {
        begin_fade(0);
        begin_slide(false);
    }
    skip_transitions = false;
}

WM_RESULT_CODE WM_DIALOG::process(bool top_level)
{
    if (!visible && !dragging)
        return 0;
    const WM_RESULT_CODE children_result = WM_SCREEN_OBJECT::process(top_level);
    if (children_result != 0)
        return children_result;
    WM_RESULT_CODE r = 0;
    const bool in_transition = opacity != target_opacity || !at_slide_end();
    // The next frame is due on the turn this dialog waits as well: the loop rests until
    // input otherwise, and the dialog would stand half-way in until the pointer moved.
    if (in_transition)
        request_next_frame(20);
    if (transition_turn && in_transition)
    {
        const uint32_t now = frame_time;
        if (start_time == 0)
            start_time = now;
        const uint32_t elapsed = now - start_time;
        if (start_time + current_duration <= now || current_duration == 0)
        {
            opacity = target_opacity;
            if (!at_slide_end())
                WM_SCREEN_OBJECT::move_to(slide_to_x, slide_to_y);
        }
        else
        {
            const int32_t e = static_cast<int32_t>(elapsed), d = static_cast<int32_t>(current_duration);
            if (opacity != target_opacity)
                opacity = static_cast<uint8_t>(start_opacity + (target_opacity - start_opacity) * e / d);
            int32_t nx = x, ny = y;
            if (x != slide_to_x)
                nx = slide_from_x + (slide_to_x - slide_from_x) * e / d;
            if (y != slide_to_y)
                ny = slide_from_y + (slide_to_y - slide_from_y) * e / d;
            WM_SCREEN_OBJECT::move_to(static_cast<int16_t>(nx), static_cast<int16_t>(ny));
        }
        focus_settled = true;
        refresh();
        r = 1;
    }
    if (drawn || !meets_dirty_rectangle())
    {
        const bool slid_out = !sliding_in && (slide_from_x != slide_to_x || slide_from_y != slide_to_y);
        if (opacity == target_opacity && at_slide_end() && (opacity == 0 || slid_out))
        {
            WM_SCREEN_OBJECT::move_to(slide_from_x, slide_from_y);
            slide_to_x = slide_from_x = x;
            slide_to_y = slide_from_y = y;
            hide(false, false);
            if (close_when_hidden)
                r = WM_RESULT_CLOSE_TOP_LEVEL;
        }
    }
    transition_turn = r != 1;
    return r;
}

void WM_DIALOG::stand_shown()
{
    end_slide();
    slide_from_x = slide_to_x = x;
    slide_from_y = slide_to_y = y;
    sliding_in = true;
    start_opacity = opacity = target_opacity = 255;
    start_time = 0;
}

bool WM_DIALOG::is_leaving() const
{
    // Fading out, or sliding out towards its off-screen point.
    return visible && (target_opacity == 0 || (!sliding_in && !at_slide_end()));
}

void WM_DIALOG::end_slide()
{
    if (at_slide_end())
        return;
    if (sliding_in)
        WM_SCREEN_OBJECT::move_to(slide_to_x, slide_to_y);
    else
        WM_SCREEN_OBJECT::move_to(slide_from_x, slide_from_y);
    skip_transitions = false;
    slide_from_x = slide_to_x = x;
    slide_from_y = slide_to_y = y;
    opacity = target_opacity;
}

void WM_DIALOG::hide(bool hide_top_level, bool hide_children)
{
    end_slide();
    WM_SCREEN_OBJECT::hide(hide_top_level, hide_children);
}

void WM_DIALOG::move_to(int16_t new_x, int16_t new_y)
{
    if (new_x == x && new_y == y)
        return;
    if (at_slide_end())
    {
        WM_SCREEN_OBJECT::move_to(new_x, new_y);
        slide_from_x = slide_to_x = new_x;
        slide_from_y = slide_to_y = new_y;
        return;
    }
    // The rest point moves; the dialog and (for a slide relative to its own
    // rectangle) the off point follow by the same offset.
    const bool edge = (transition.flags & tf_screen_edge) != 0;
    int16_t& rest_x = sliding_in ? slide_to_x : slide_from_x;
    int16_t& rest_y = sliding_in ? slide_to_y : slide_from_y;
    int16_t& off_x = sliding_in ? slide_from_x : slide_to_x;
    int16_t& off_y = sliding_in ? slide_from_y : slide_to_y;
    const int16_t dx = static_cast<int16_t>(new_x - rest_x), dy = static_cast<int16_t>(new_y - rest_y);
    rest_x = new_x;
    rest_y = new_y;
    if (!edge)
    {
        off_x = static_cast<int16_t>(off_x + dx);
        off_y = static_cast<int16_t>(off_y + dy);
    }
    WM_SCREEN_OBJECT::move_to(static_cast<int16_t>(x + dx), static_cast<int16_t>(y + dy));
}

void WM_DIALOG::draw()
{
    IMAGE* screen = get_target_image();
    const WM_SAVED_CLIP saved(screen);
    if (at_slide_end() || (transition.flags & tf_screen_edge))
        screen->intersect_clip(x, y, static_cast<int16_t>(x + width - 1),
                               static_cast<int16_t>(y + height - 1));
    else
    {
        const int16_t rx = sliding_in ? slide_to_x : slide_from_x;
        const int16_t ry = sliding_in ? slide_to_y : slide_from_y;
        screen->intersect_clip(rx, ry, static_cast<int16_t>(rx + width - 1),
                               static_cast<int16_t>(ry + height - 1));
    }
    if (!drawn && visible && meets_dirty_rectangle())
    {
        begin_fade(255);
        begin_slide(true);
        skip_transitions = false;
    }
    if (opacity == 255)
        WM_SCREEN_OBJECT::draw();
    else if (opacity == 0)
    {
        drawn = true;
        dirty = false;
    }
    else
    {
        const int16_t cl = screen->get_changed_left(), cr = screen->get_changed_right();
        const int16_t ct = screen->get_changed_top(), cb = screen->get_changed_bottom();
        screen->clear_changed_rect();
        IMAGE under(width, height);
        under.grab_from(x, y, screen);
        WM_SCREEN_OBJECT::draw();
        if (!screen->is_changed_rect_empty())
        {
            blend_image.set_size(width, height);
            blend_image.grab_from(x, y, screen);
            under.draw_to(x, y, screen, BLIT_MODE_COPY);
            blend_image.set_alpha(opacity, false, false);
            blend_image.draw_to(x, y, screen, BLIT_MODE_BLEND);
        }
        if (cl >= 0)
            screen->add_dirty_rect(cl, ct, cr, cb);
    }
    saved.restore();
}
