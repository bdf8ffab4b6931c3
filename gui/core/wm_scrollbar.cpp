/*
 * Drives a scrollbar bound to an outside WM_VALUE: construction checks the setup, and monitor then
 * turns mouse, wheel and keys into changes of that value. The slider's place is not stored but
 * worked out from the value, using travel and track_start, which update_geometry derives from the
 * rectangle, slider length and button length. On a vertical bar the maximum is at the top, so
 * "more" means up there and right on a horizontal one. Input writes straight to the value; at the
 * end of each full pass monitor compares it with last_value, and a difference from any source
 * brings a redraw and the callback. All bars share wheel_target, which names the one bar that
 * takes wheel movement.
 */
#include "gui/core/wm_scrollbar.h"

#include <algorithm>
#include <climits>
#include <string>

#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_value.h"
#include "platform/platform_poll.h"
#include "platform/debug_stream.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/image_cache.h"
#include "platform/input_state.h"

// The bar that reads the wheel, or null. It is a plain pointer that owns nothing, so a bar clears
// it in its destructor if it still points there.
WM_SCROLLBAR* wheel_target = nullptr;

namespace wm_scrollbar_impl
{
// Indexed by the WM_SB_ image numbers, so the order must match that enumeration. The button
// pictures come last, which lets load_images skip them with the single test i >= WM_SB_LESS_UP.
constexpr const char* image_suffixes[WM_SB_IMAGE_COUNT] = {
    "_bar",     "_bar_disabled",  "_bar_over",      "_slider_up",   "_slider_down",
    "_slider_disabled", "_slider_over", "_less_up", "_less_down",    "_less_disabled",
    "_less_over", "_more_up",     "_more_down",     "_more_disabled", "_more_over",
};

bool is_control_down() { return is_key_down(PC_KEY_LEFT_CONTROL) || is_key_down(PC_KEY_RIGHT_CONTROL); }
} // namespace wm_scrollbar_impl

namespace wsb = wm_scrollbar_impl;

// ---- Construction ------------------------------------------------------------------------

WM_SCROLLBAR::WM_SCROLLBAR(int16_t left, int16_t top, int16_t right, int16_t bottom, WM_VALUE* value,
                           const WM_STYLE_SET& style, WM_CALLBACK cb, intptr_t data_1, intptr_t data_2)
    : WM_SCREEN_OBJECT(style.visible != 0, cb, data_1, data_2)
{
    shading_type = style.shading_type;
    orientation = (style.extended_flags & ssef_sb_horizontal) ? WM_SCROLLBAR_HORIZONTAL : WM_SCROLLBAR_VERTICAL;
    // The increment relies on each kind with buttons directly following the same kind without
    // them.
    if (style.extended_flags & ssef_sb_with_buttons)
        ++orientation;
    uint8_t flags = 0;
    if (style.shading_flags & 0x00F0)
        flags |= 0x01;
    if (style.style_flags & ssf_vfading)
        flags |= 0x02;
    if (style.style_flags & ssf_hfading)
        flags |= 0x04;
    if (style.style_flags & ssf_dont_resize_image)
        flags |= 0x10;
    bar_colour = style.bg_colour;
    slider_colour = style.active_colour;
    button_colour = style.active_colour;
    arrow_colour = style.fg_colour;
    slider_length = style.scrollbar_slider_width;
    button_length = style.scrollbar_button_width;
    // The colours have no order to keep, but orientation, slider_length and button_length must be
    // set before this call, which checks them and computes the geometry from them.
    set_up(left, top, right, bottom, value, flags);
    // This has to follow set_up, which sets enabled to true and would undo an earlier disabling.
    if (style.style_flags & ssf_disabled)
    {
        enabled = false;
        if (visible)
            refresh();
    }
    // Loading also waits for set_up, which gives the frame sets their image cache; load_images
    // needs the final orientation as well, to know whether button pictures are wanted.
    if (style.get_image_filename() != nullptr)
        load_images(style.image_path, style.get_image_filename(), &style);
    // A border colour with zero alpha counts as not given, and the bar keeps the one it has.
    if (get_alpha(style.border_colour) != 0)
        border_colour = style.border_colour;
}

WM_SCROLLBAR::WM_SCROLLBAR(int16_t left, int16_t top, int16_t right, int16_t bottom, int16_t slider,
                           int16_t button, WM_VALUE* value, int32_t kind, uint8_t flags, const COLOUR& bar,
                           const COLOUR& slider_c, const COLOUR& button_c, const COLOUR& arrow, bool is_visible,
                           WM_CALLBACK cb, intptr_t data_1, intptr_t data_2)
    : WM_SCREEN_OBJECT(is_visible, cb, data_1, data_2)
{
    orientation = kind;
    slider_length = slider;
    button_length = button;
    bar_colour = bar;
    slider_colour = slider_c;
    button_colour = button_c;
    arrow_colour = arrow;
    // The kind comes unchecked from the caller; set_up rejects one outside the four orientations.
    set_up(left, top, right, bottom, value, flags);
}

// Shared by both constructors. It puts the corners in order, raises sizes that are too small with
// a warning, resets the interaction state and claims the wheel. A null value, a pointer-type value
// or an unknown orientation is reported as a fatal error.
void WM_SCROLLBAR::set_up(int16_t left, int16_t top, int16_t right, int16_t bottom, WM_VALUE* value, uint8_t flags)
{
    for (IMAGE_FRAME_SET& f : images)
        f.set_cache(&get_image_cache());
    if (value == nullptr)
        report_fatal_error(0x72, nullptr);
    if (value->type == POINTER_TYPE)
        report_fatal_error(0x73, nullptr);
    if (orientation < WM_SCROLLBAR_HORIZONTAL || orientation > WM_SCROLLBAR_VERTICAL_BUTTONS)
        report_fatal_error(0x74, nullptr);
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (slider_length < 6)
    {
        report_warning(0x21, nullptr);
        slider_length = 6;
    }
    // Corners are inclusive, so the smallest bar is 11 pixels each way: left 5 and right 8 become
    // 5 and 15, a width of 11.
    if (right - left < 10)
    {
        report_warning(0x20, nullptr);
        right = static_cast<int16_t>(left + 10);
    }
    if (bottom - top < 10)
    {
        report_warning(0x20, nullptr);
        bottom = static_cast<int16_t>(top + 10);
    }
    // The value stays the caller's: the bar keeps only the pointer and its destructor does not
    // free it, so the value must outlive the bar.
    slew_value = value;
    kind_flags |= WM_KIND_SCROLLBAR;
    enabled = true;
    x = left;
    width = static_cast<int16_t>(right - left + 1);
    y = top;
    height = static_cast<int16_t>(bottom - top + 1);
    // Starting from the present value keeps the first monitor pass from reporting a change that
    // nobody made.
    last_value = current_value();
    page_step = line_step = 1;
    wheel_step = 1;
    dragging = button_was_down = false;
    repeat_mode = 0;
    repeat_time = 0;
    step_callback = nullptr;
    over_bar = over_slider = over_less = over_more = false;
    drawing_flags = flags;
    // Flag 0x80 is shorthand that depends on direction. Both kinds get 0x01; a vertical bar also
    // gets 0x04, the bit the style constructor sets for ssf_hfading, and a horizontal one 0x02,
    // the bit for ssf_vfading.
    if (flags & 0x80)
        drawing_flags |= is_vertical() ? 0x05 : 0x03;
    // A range with nothing in it leaves nothing to move: such a bar is shown disabled
    // rather than ending the program.
    if (value->get_minimum() >= value->get_maximum())
        disable_as_invalid("minimum not below maximum");
    update_geometry();
    set_wheel_target();
}

WM_SCROLLBAR::~WM_SCROLLBAR()
{
    drop_focus_and_press();
    if (wheel_target == this)
        wheel_target = nullptr;
    release_images();
}

// The bar stays on screen and goes on following its value; monitor merely skips the mouse, wheel
// and key handling while enabled is false.
void WM_SCROLLBAR::disable_as_invalid(const char* problem)
{
    enabled = false;
    const std::string line = std::string("WM_SCROLLBAR::update_geometry - ") + problem + "; the bar is disabled";
    get_modules_debug_stream().write_if_enabled(__FILE__, __LINE__, line.c_str());
}

int32_t WM_SCROLLBAR::current_value() const { return slew_value != nullptr ? slew_value->get_value() : 0; }

// The length between the buttons, with the slider's own length still included. It is therefore
// larger than travel, which is how far the slider can move.
int32_t WM_SCROLLBAR::get_track_length() const
{
    switch (orientation)
    {
    case WM_SCROLLBAR_HORIZONTAL:
        return width;
    case WM_SCROLLBAR_HORIZONTAL_BUTTONS:
        return width - 2 * button_length;
    case WM_SCROLLBAR_VERTICAL:
        return height;
    case WM_SCROLLBAR_VERTICAL_BUTTONS:
        return height - 2 * button_length;
    default:
        return 0;
    }
}

// Horizontal positions mark the slider's right edge and vertical ones its top edge, which is why S
// is added to track_start only for horizontal bars. With x 0, width 120, slider 20 and buttons 10,
// travel is 80 and track_start 30, so the slider spans 10 to 30 at the minimum and 90 to 110 at
// the maximum. Call this after any change of place, size or slider length.
void WM_SCROLLBAR::update_geometry()
{
    const int32_t S = slider_length, B = button_length;
    switch (orientation)
    {
    case WM_SCROLLBAR_HORIZONTAL:
        travel = width - S;
        track_start = x + S;
        break;
    case WM_SCROLLBAR_HORIZONTAL_BUTTONS:
        travel = width - S - 2 * B;
        track_start = x + B + S;
        break;
    case WM_SCROLLBAR_VERTICAL:
        travel = height - S;
        track_start = y;
        break;
    case WM_SCROLLBAR_VERTICAL_BUTTONS:
        travel = height - S - 2 * B;
        track_start = y + B;
        break;
    default:
        report_fatal_error(0x74, nullptr);
    }
    // Only kinds with buttons are tested here. A plain bar no longer than its slider just ends up
    // with travel of zero or less, which monitor checks before it starts or follows a drag.
    if ((orientation == WM_SCROLLBAR_HORIZONTAL_BUTTONS || orientation == WM_SCROLLBAR_VERTICAL_BUTTONS) &&
        (is_vertical() ? height : width) < S + 2 * B)
        disable_as_invalid("bar shorter than its slider and buttons");
}

void WM_SCROLLBAR::set_slider_length(int16_t length)
{
    slider_length = length;
    update_geometry();
    if (visible)
        refresh();
}

// Answers a step size; apply_step supplies the direction. An installed step_callback replaces both
// line_step and page_step and is told which kind of step is wanted.
int32_t WM_SCROLLBAR::get_step(int32_t kind)
{
    if (step_callback != nullptr)
        return step_callback(this, kind);
    if (kind == WM_STEP_LINE_MORE || kind == WM_STEP_LINE_LESS)
        return line_step;
    if (kind == WM_STEP_PAGE_MORE || kind == WM_STEP_PAGE_LESS)
        return page_step;
    return 0;
}

// Maps a value to the slider's right edge (horizontal) or top edge (vertical), rounding down
// within the range. For a vertical bar with track_start 0, travel 80 and range 0 to 100, value 25
// lies 75 from the top, giving 75 * 80 / 100 = 60. The sums are 64-bit because a full 32-bit range
// would overflow. An empty range answers track_start, which also avoids dividing by zero. A value
// outside the range is not clamped.
int16_t WM_SCROLLBAR::get_slider_position(int32_t v) const
{
    const int64_t min = slew_value->get_minimum();
    const int64_t max = slew_value->get_maximum();
    const int64_t range = max - min;
    if (range <= 0)
        return static_cast<int16_t>(track_start);
    const int64_t along = is_vertical() ? max - v : v - min;
    return static_cast<int16_t>(track_start + along * travel / range);
}

// State pictures already loaded in the style win over the folder and name. Otherwise each file
// name is the base name plus a suffix, and a missing name drops the present pictures. The answer
// is has_images, so it can be false although some pictures were loaded.
bool WM_SCROLLBAR::load_images(const char* folder_path, const char* base_name, const WM_STYLE_SET* style)
{
    const bool buttons = orientation == WM_SCROLLBAR_HORIZONTAL_BUTTONS || orientation == WM_SCROLLBAR_VERTICAL_BUTTONS;
    if (style != nullptr && style->are_state_images_loaded())
    {
        for (int i = 0; i < WM_SB_IMAGE_COUNT; ++i)
        {
            // Releasing first means a picture the style lacks ends up empty instead of keeping the
            // one from an earlier load.
            images[i].release();
            if (i >= WM_SB_LESS_UP && !buttons)
                continue;
            if (IMAGE_FRAME_SET* f = style->get_state_image(WM_STATE_BAR + i))
                images[i].copy(*f);
        }
        return has_images();
    }
    if (base_name == nullptr || base_name[0] == 0)
    {
        release_images();
        return false;
    }
    // Skin names are outside input: composed as strings, never into fixed buffers.
    const std::string base = base_name;
    for (int i = 0; i < WM_SB_IMAGE_COUNT; ++i)
    {
        if (i >= WM_SB_LESS_UP && !buttons)
            images[i].release();
        else
            images[i].load(folder_path != nullptr ? folder_path : "", (base + wsb::image_suffixes[i]).c_str(), 0);
    }
    return has_images();
}

bool WM_SCROLLBAR::load_images_from_folder(const FOLDER* folder, const char* base_name, const WM_STYLE_SET* style)
{
    char expression[2048] = {};
    if (folder != nullptr)
        folder->make_path_expression(expression, nullptr);
    return load_images(expression, base_name, style);
}

void WM_SCROLLBAR::release_images()
{
    for (IMAGE_FRAME_SET& f : images)
        f.release();
}

// True when the pictures the bar cannot do without are present: the bar, both slider states and,
// for kinds with buttons, the up and down states of each button. The disabled and hover pictures
// are optional. update_hover picks its hit areas by this answer.
bool WM_SCROLLBAR::has_images() const
{
    if (!images[WM_SB_BAR].is_loaded() || !images[WM_SB_SLIDER_UP].is_loaded() ||
        !images[WM_SB_SLIDER_DOWN].is_loaded())
        return false;
    if (orientation == WM_SCROLLBAR_HORIZONTAL_BUTTONS || orientation == WM_SCROLLBAR_VERTICAL_BUTTONS)
        return images[WM_SB_LESS_UP].is_loaded() && images[WM_SB_LESS_DOWN].is_loaded() &&
               images[WM_SB_MORE_UP].is_loaded() && images[WM_SB_MORE_DOWN].is_loaded();
    return true;
}

void WM_SCROLLBAR::set_wheel_target()
{
    wheel_target = this;
    // Wheel movement gathered before the change of target is dropped, so it does not make this bar
    // jump.
    reset_mouse_wheel();
}

void WM_SCROLLBAR::move_to(int16_t new_x, int16_t new_y)
{
    if (new_x == x && new_y == y)
        return;
    WM_SCREEN_OBJECT::move_to(new_x, new_y);
    // track_start is an absolute position, so a move alone already makes it out of date.
    update_geometry();
}

void WM_SCROLLBAR::resize(int16_t new_width, int16_t new_height, bool resize_children)
{
    if (new_width == width && new_height == height)
        return;
    WM_SCREEN_OBJECT::resize(new_width, new_height, resize_children);
    update_geometry();
}

// ---- Monitor -----------------------------------------------------------------------------

void WM_SCROLLBAR::apply_step(int32_t mode)
{
    const int32_t step = get_step(mode);
    const int64_t v = current_value();
    const int64_t next = (mode == WM_STEP_LINE_MORE || mode == WM_STEP_PAGE_MORE) ? v + step : v - step;
    slew_value->set_value(static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX)));
}

// Works out which parts the pointer is over and redraws only when one of the four flags changes.
// The slider is tested separately from the bar, so both can be set together. The slider's place
// comes from last_value, the value as of the last completed pass.
void WM_SCROLLBAR::update_hover(int16_t mx, int16_t my)
{
    const int32_t B = button_length, S = slider_length;
    const int32_t P = get_slider_position(last_value);
    const bool across_h = y < my && my < y + height - 1;
    const bool across_v = x < mx && mx < x + width - 1;
    const bool inside = across_h && across_v;
    const bool buttons = orientation == WM_SCROLLBAR_HORIZONTAL_BUTTONS || orientation == WM_SCROLLBAR_VERTICAL_BUTTONS;
    bool bar = false, less = false, more = false, slider = false;
    if (has_images())
    {
        // With pictures the bar's area leaves out the buttons; without them, below, it covers the
        // whole inside and can be set together with a button. For width 120 and buttons 20 at x 0,
        // the left button is hit from 1 to 18 with pictures and from 3 to 20 without.
        bar = inside;
        if (buttons)
            bar = bar && (is_vertical() ? (y + B < my && my < y + height - 1 - B) : (x + B < mx && mx < x + width - B - 1));
        if (buttons && !is_vertical())
        {
            less = across_h && x < mx && mx < x + B - 1;
            more = across_h && x + width - B < mx && mx < x + width - 1;
        }
        else if (buttons)
        {
            // On a vertical bar "less" is the bottom button, because values grow upwards.
            less = across_v && y + height - B < my && my < y + height - 1;
            more = across_v && y < my && my < y + B - 1;
        }
    }
    else
    {
        bar = inside;
        if (buttons && !is_vertical())
        {
            const bool band = y + 2 < my && my < y + height - 3;
            less = band && x + 2 < mx && mx <= x + B;
            more = band && x + width - 3 - B < mx && mx < x + width - 3;
        }
        else if (buttons)
        {
            const bool band = x + 2 < mx && mx < x + width - 3;
            more = band && y + 2 < my && my <= y + B;
            less = band && y + height - B - 1 <= my && my < y + height - 3;
        }
    }
    if (is_vertical())
        slider = across_v && P < my && my < P + S - 1;
    else
        slider = P - S < mx && mx < P - 1 && across_h;
    if (bar != over_bar || slider != over_slider || less != over_less || more != over_more)
    {
        over_bar = bar;
        over_slider = slider;
        over_less = less;
        over_more = more;
        if (visible)
            refresh();
    }
}

// Left, Right and plain Home and End serve horizontal bars. Vertical ones use Up, Down and the
// page keys, and take Home and End only with Control, where Home goes to the maximum because that
// is the top. Control turns an arrow's line step into a page step.
void WM_SCROLLBAR::handle_keys()
{
    if (focused_object != this)
        return;
    const int32_t key = get_last_key();
    const bool control = wsb::is_control_down();
    const bool vertical = is_vertical();
    switch (key)
    {
    case PC_KEY_HOME:
        if (!vertical)
            slew_value->set_value(slew_value->get_minimum());
        else if (control)
            slew_value->set_value(slew_value->get_maximum());
        break;
    case PC_KEY_END:
        if (!vertical)
            slew_value->set_value(slew_value->get_maximum());
        else if (control)
            slew_value->set_value(slew_value->get_minimum());
        break;
    case PC_KEY_LEFT:
        if (!vertical)
            apply_step(control ? WM_STEP_PAGE_LESS : WM_STEP_LINE_LESS);
        break;
    case PC_KEY_RIGHT:
        if (!vertical)
            apply_step(control ? WM_STEP_PAGE_MORE : WM_STEP_LINE_MORE);
        break;
    case PC_KEY_UP:
        if (vertical)
            apply_step(control ? WM_STEP_PAGE_MORE : WM_STEP_LINE_MORE);
        break;
    case PC_KEY_DOWN:
        if (vertical)
            apply_step(control ? WM_STEP_PAGE_LESS : WM_STEP_LINE_LESS);
        break;
    case PC_KEY_PAGE_UP:
        if (vertical)
            apply_step(WM_STEP_PAGE_MORE);
        break;
    case PC_KEY_PAGE_DOWN:
        if (vertical)
            apply_step(WM_STEP_PAGE_LESS);
        break;
    default:
        break;
    }
}

WM_RESULT_CODE WM_SCROLLBAR::monitor()
{
    // Every way out of monitor has to release the key queue taken here, including the early return
    // below.
    take_key_queue();
    WM_RESULT_CODE r = WM_SCREEN_OBJECT::monitor();
    if (r != 0 || !visible)
    {
        release_key_queue();
        return r;
    }
    // Taken before any input is read, so during this pass it tells of a change made since the last
    // pass, not of one the user is making now.
    value_changed = current_value() != last_value;
    bool flag_redraw = false;
    if (enabled)
    {
        const int16_t mx = get_mouse_x(), my = get_mouse_y();
        const bool down = is_mouse_button_down(MOUSE_BUTTON_LEFT);
        // A held button repeats on the clock, not on input.
        if (down && repeat_mode != 0)
            request_next_frame(30);
        const uint32_t now = frame_time;
        const bool vertical = is_vertical();
        const int32_t S = slider_length;
        update_hover(mx, my);

        const bool inside = is_inside_rectangle(mx, my);
        // The wheel goes to the bar last pointed at and stays with it after the pointer leaves,
        // until another bar claims it.
        if (contains_point(mx, my) && wheel_target != this)
            set_wheel_target();
        // Leaving the bar with the button held stops the repeating steps. A drag is not ended
        // here, so the slider goes on following a pointer that has strayed outside.
        if (!inside && down && repeat_mode != 0)
        {
            repeat_mode = 0;
            flag_redraw = true;
        }
        if (wheel_target == this)
        {
            const int32_t c = get_mouse_wheel();
            reset_mouse_wheel();
            if (c != 0)
            {
                const int64_t next = static_cast<int64_t>(current_value()) + static_cast<int64_t>(c) * wheel_step;
                slew_value->set_value(static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX)));
            }
        }
        handle_keys();

        const int32_t pos = vertical ? my : mx;
        if (!down)
        {
            if (dragging || repeat_mode != 0)
                flag_redraw = true;
            dragging = false;
            repeat_mode = 0;
        }
        else if (inside)
        {
            set_focus();
            if (repeat_mode != 0)
            {
                // The first step comes with the press, the second after more than 500 units of
                // frame_time and later ones after more than 60. The unsigned subtraction stays
                // right when the clock wraps. Repeats use the kind of step chosen at the press.
                const uint32_t wait = repeating ? 60 : 500;
                if (now - repeat_time > wait)
                {
                    repeating = true;
                    repeat_time = now;
                    apply_step(repeat_mode);
                    flag_redraw = true;
                }
            }
            else if (!dragging)
            {
                const int32_t P = get_slider_position(current_value());
                int32_t mode = 0;
                if (!vertical)
                {
                    // The button test must come before the page test, since a position on the
                    // button also lies before the slider. With x 0, width 120, slider 20, buttons
                    // 10 and the value halfway, P is 70: below 10 is a line less, below 50 a page
                    // less, above 110 a line more and above 70 a page more. From 50 to 70 mode
                    // stays 0, which leaves the press to the drag code.
                    if (orientation == WM_SCROLLBAR_HORIZONTAL_BUTTONS && pos < track_start - S)
                        mode = WM_STEP_LINE_LESS;
                    else if (pos < P - S)
                        mode = WM_STEP_PAGE_LESS;
                    else if (orientation == WM_SCROLLBAR_HORIZONTAL_BUTTONS && track_start + travel < pos)
                        mode = WM_STEP_LINE_MORE;
                    else if (P < pos)
                        mode = WM_STEP_PAGE_MORE;
                }
                else
                {
                    // The same zones from top to bottom, with "more" above the slider. P is the
                    // top edge here, so the far side of the slider is P + S.
                    if (orientation == WM_SCROLLBAR_VERTICAL_BUTTONS && pos < track_start)
                        mode = WM_STEP_LINE_MORE;
                    else if (pos < P)
                        mode = WM_STEP_PAGE_MORE;
                    else if (orientation == WM_SCROLLBAR_VERTICAL_BUTTONS && track_start + travel + S < pos)
                        mode = WM_STEP_LINE_LESS;
                    else if (P + S < pos)
                        mode = WM_STEP_PAGE_LESS;
                }
                if (mode != 0)
                {
                    repeat_mode = mode;
                    repeating = false;
                    repeat_time = now;
                    apply_step(mode);
                    flag_redraw = true;
                }
            }
        }
        // A fresh press on the slider (or where no click zone applies) starts a drag; a
        // bar with no room to move never drags.
        if (down && repeat_mode == 0 && !dragging && !button_was_down && travel > 0)
        {
            const bool on_track = vertical ? (x <= mx && mx < x + width && track_start <= my &&
                                              my <= track_start + travel + S)
                                           : (y <= my && my < y + height && track_start - S <= mx &&
                                              mx <= track_start + travel);
            if (on_track)
            {
                dragging = true;
                const int32_t P = get_slider_position(current_value());
                const bool on_slider = vertical ? (P < pos && pos < P + S) : (P - S < pos && pos < P);
                // Keeps the distance between pointer and slider edge, so the slider does not leap
                // to the pointer when grabbed. The added 1 puts the dragged position one past P,
                // which the snapping at both ends absorbs.
                drag_offset = on_slider ? P - pos + 1 : 0;
            }
        }
        if (dragging && travel > 0)
        {
            int64_t p = static_cast<int64_t>(pos) + drag_offset;
            // Positions within one pixel of an end, or beyond it, snap to that end, so the minimum
            // and maximum can be reached exactly and p never leaves the track.
            if (p <= track_start + 1)
                p = track_start;
            if (p >= static_cast<int64_t>(track_start) + travel - 1)
                p = static_cast<int64_t>(track_start) + travel;
            const int64_t min = slew_value->get_minimum();
            const int64_t max = slew_value->get_maximum();
            // The reverse of get_slider_position. On a vertical bar with travel 80 and range 0 to
            // 100, a position 20 below track_start gives moved = 25 and the value 75.
            const int64_t moved = (max - min) * (p - track_start) / travel;
            slew_value->set_value(static_cast<int32_t>(vertical ? max - moved : min + moved));
        }
        button_was_down = down;
    }
    // Outside the enabled block on purpose of effect: a disabled bar also redraws and calls back
    // when its value is changed elsewhere.
    if (current_value() != last_value)
    {
        if (visible)
            refresh();
        if (callback != nullptr)
            r = callback(this, user_data_1, user_data_2);
        // Read again after the callback, so a value that the callback itself sets does not cause
        // another call on the next pass.
        last_value = current_value();
    }
    else if (flag_redraw && visible)
        refresh();
    value_changed = false;
    release_key_queue();
    return r;
}
