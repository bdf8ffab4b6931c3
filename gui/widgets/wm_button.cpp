/*
 * Builds a push button from a style set or from plain colours, keeps its caption, state pictures
 * and hint label, and turns mouse and keys into clicks, drags and hover looks. The constructors
 * all pass through initialise, which resets the fields first so that the style's own values can be
 * laid over them. monitor is the centre: it runs the drag and hint steps, then finds a press,
 * release or repeat by comparing the left button with the state noted by the last frame that ran
 * to its end. That memory, together with armed, decides whether a release counts as a click.
 */
#include "gui/widgets/wm_button.h"

#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_style_set.h"
#include "gui/core/wm_script.h"
#include "platform/platform_poll.h"
#include "platform/fatal_error.h"
#include "platform/image_cache.h"
#include "platform/input_state.h"
#include "platform/platform_clock.h"
#include "platform/window.h"

// While this is true, fill_hint_style_defaults leaves the hint style as it is.
bool hint_style_filled = false;

// One style shared by all hint labels. It is built on the first call, so it is ready whatever
// order global objects are constructed in.
WM_STYLE_SET& get_hint_style_set()
{
    static WM_STYLE_SET style;
    return style;
}

namespace wm_button_impl
{
// Style flags that become button flags one for one.
constexpr struct
{
    uint32_t style;
    uint32_t button;
} style_flag_table[] = {
    {ssf_left_justify_text, WM_BUTTON_LEFT},
    {ssf_right_justify_text, WM_BUTTON_RIGHT},
    {ssf_darkened_background, WM_BUTTON_DARKENED},
    {ssf_hfading, WM_BUTTON_HFADING},
    {ssf_vfading, WM_BUTTON_VFADING},
    {ssf_use_text_colour_for_outline, WM_BUTTON_TEXT_OUTLINE},
    {ssf_shadow_text, WM_BUTTON_SHADOW_TEXT},
    {ssf_inset_text, WM_BUTTON_INSET_TEXT},
    {ssf_chiseled_text, WM_BUTTON_CHISELED_TEXT},
    {ssf_icon_left, WM_BUTTON_ICON_LEFT},
    {ssf_icon_right, WM_BUTTON_ICON_RIGHT},
    {ssf_icon_top, WM_BUTTON_ICON_TOP},
    {ssf_icon_bottom, WM_BUTTON_ICON_BOTTOM},
    {ssf_icon_attach_to_text, WM_BUTTON_ICON_ATTACHED},
    {ssf_wrap_text, WM_BUTTON_WRAP},
    {ssf_dont_resize_image, WM_BUTTON_DONT_RESIZE_IMAGES},
};
// Kept apart from the table above because these bits are tested against extended_flags, a
// different word of the style.
constexpr struct
{
    uint32_t style;
    uint32_t button;
} extended_flag_table[] = {
    {ssef_left_arrow, WM_BUTTON_LEFT_ARROW},
    {ssef_right_arrow, WM_BUTTON_RIGHT_ARROW},
    {ssef_up_arrow, WM_BUTTON_UP_ARROW},
    {ssef_down_arrow, WM_BUTTON_DOWN_ARROW},
    {ssef_invert_vfading_on_press, WM_BUTTON_INVERT_VFADING},
    {ssef_dont_mask_click, WM_BUTTON_DONT_MASK_CLICK},
};

// File-name suffix and style state of each frame slot (up and down fall back to the
// base name, and to the style's state 0).
constexpr struct
{
    // Rows are looked up by frame slot, so their order must follow the WM_BUTTON_FRAME_ values.
    const char* suffix;
    int32_t state;
} frame_table[WM_BUTTON_FRAME_COUNT] = {
    {"_up", WM_STATE_UP},
    {"_down", WM_STATE_DOWN},
    {"_disabled", WM_STATE_DISABLED},
    {"_over", WM_STATE_OVER},
    {"_active_up", WM_STATE_ACTIVE_UP},
    {"_active_down", WM_STATE_ACTIVE_DOWN},
    {"_active_disabled", WM_STATE_ACTIVE_DISABLED},
    {"_active_over", WM_STATE_ACTIVE_OVER},
    {"_highlighted", WM_STATE_HIGHLIGHTED},
    {"_flashing", WM_STATE_FLASHING},
    {"_dragging", WM_STATE_DRAGGING},
};

// Called for each new button, but only the first call fills anything, so changes made to the hint
// style afterwards last.
void fill_hint_style_defaults()
{
    if (hint_style_filled)
        return;
    WM_STYLE_SET& s = get_hint_style_set();
    s.shading_type = 3;
    s.fg_colour = COLOUR_BLACK;
    s.bg_colour = 0xFFFFD000u;
    s.fading_colour = 0xFFFF0000u;
    s.style_flags = ssf_draw_border | ssf_indent_border | ssf_hfading | ssf_use_text_colour_for_outline;
    s.shading_flags = 15;
    hint_style_filled = true;
}
} // namespace wm_button_impl

namespace wbt = wm_button_impl;

// ---- Construction ------------------------------------------------------------------------

WM_BUTTON::WM_BUTTON(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const WM_STYLE_SET& style, const char* text,
                     const char* hint, WM_CALLBACK cb, intptr_t data_1, intptr_t data_2, uint8_t flags)
    : WM_SCREEN_OBJECT(style.visible != 0, cb, data_1, data_2)
{
    shading_type = style.shading_type;
    // Auto depress wins when a style sets both flags. In mode 1 the button merely looks pressed
    // under the pointer; in mode 2 hovering itself counts as the press; mode 0 follows the mouse
    // button.
    const int32_t mode = (style.extended_flags & ssef_auto_depress)    ? 1
                         : (style.extended_flags & ssef_auto_actiavte) ? 2
                                                                        : 0;
    uint16_t border = 0;
    uint32_t look = 0;
    if (style.style_flags & ssf_draw_border)
    {
        // The indent bit is decided by the style flags alone, so one found in shading_flags is
        // masked out first. Without ssf_draw_border the border stays 0, whatever shading_flags
        // holds.
        border = static_cast<uint16_t>(style.shading_flags & ~WM_BORDER_INDENT);
        if (style.style_flags & ssf_indent_border)
            border |= WM_BORDER_INDENT;
        if (style.style_flags & (ssf_indent_border | ssf_outstanding_border))
            look |= WM_BUTTON_FIXED_BORDER;
    }
    for (const auto& row : wbt::style_flag_table)
        if (style.style_flags & row.style)
            look |= row.button;
    for (const auto& row : wbt::extended_flag_table)
        if (style.extended_flags & row.style)
            look |= row.button;
    // Alpha 0 marks a colour the style leaves unset; the active look then uses the normal
    // background.
    const COLOUR active = get_alpha(style.active_colour) != 0 ? style.active_colour : style.bg_colour;
    // Font 255, which a missed skin look-up gives, becomes -1, and initialise replaces that with
    // the screen's default font.
    initialise(x1, y1, x2, y2, text, style.bg_colour, active, style.highlight_colour, mode,
               style.font_id == 255 ? -1 : static_cast<int8_t>(style.font_id), style.font_x_sz, style.font_y_sz,
               style.border_left_gap, style.border_right_gap, style.border_top_gap, style.border_bottom_gap,
               style.x_spacing, style.y_spacing, flags);
    // These have to follow initialise, which sets shading_flags to 15, button_flags to 0 and the
    // text to black.
    shading_flags = border;
    button_flags = look;
    text_colour = style.fg_colour;
    // An unset style colour (alpha 0) leaves the field as it is, for example fading_colour at the
    // black given by initialise.
    auto take = [](COLOUR& field, const COLOUR& from) {
        if (get_alpha(from) != 0)
            field = from;
    };
    take(fading_colour, style.fading_colour);
    take(highlight_text_colour, style.highlight_text_colour);
    take(border_colour, style.border_colour);
    take(mouse_over_colour, style.mouse_over_colour);
    take(mouse_over_text_colour, style.mouse_over_text_colour);
    take(active_text_colour, style.active_text_colour);
    if (hint != nullptr)
        set_hint_text(hint);
    if (style.style_flags & ssf_disabled)
    {
        pressed = false;
        enabled = false;
    }
    if (style.extended_flags & ssef_indent_when_active)
        indent_when_active = true;
    // The style goes along as well, so pictures it has already loaded are copied instead of being
    // read from files again.
    if (style.get_image_filename() != nullptr)
        load_state_images(style.image_path, style.get_image_filename(), &style);
    take(underline_colour, style.underline_colour);
}

WM_BUTTON::WM_BUTTON(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& background, const COLOUR& text,
                     const char* caption_text, int32_t mode, uint32_t look, uint16_t border, WM_CALLBACK cb,
                     intptr_t data_1, intptr_t data_2, bool is_visible, uint8_t flags)
    : WM_BUTTON(x1, y1, x2, y2, background, text, caption_text, -1, -1, -1, mode, look, border, cb, data_1, data_2,
                is_visible, flags)
{
}

WM_BUTTON::WM_BUTTON(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& background, const COLOUR& text,
                     const char* caption_text, int8_t font, int16_t font_x, int16_t font_y, int32_t mode,
                     uint32_t look, uint16_t border, WM_CALLBACK cb, intptr_t data_1, intptr_t data_2,
                     bool is_visible, uint8_t flags)
    : WM_SCREEN_OBJECT(is_visible, cb, data_1, data_2)
{
    // The single background serves as active and highlight colour too. Each -1 asks for a default:
    // the border width for the four gaps, then the left and top gap for the two spacings.
    initialise(x1, y1, x2, y2, caption_text, background, background, background, mode, font, font_x, font_y, -1, -1,
               -1, -1, -1, -1, flags);
    shading_flags = border;
    button_flags = look;
    text_colour = text;
}

void WM_BUTTON::initialise(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* text,
                           const COLOUR& background, const COLOUR& active, const COLOUR& highlight, int32_t mode,
                           int8_t font, int16_t font_x, int16_t font_y, int16_t left_gap, int16_t right_gap,
                           int16_t top_gap, int16_t bottom_gap, int16_t spacing_x, int16_t spacing_y, uint8_t flags)
{
    wbt::fill_hint_style_defaults();
    if (state_frames)
        for (IMAGE_FRAME_SET& f : state_frames->sets)
            f.set_cache(&get_image_cache());
    IMAGE* screen = get_target_image();
    font_id = font == -1 ? screen->get_default_font_id() : font;
    font_x_sz = font_x == -1 ? screen->get_default_glyph_width() : font_x;
    font_y_sz = font_y == -1 ? screen->get_default_glyph_height() : font_y;
    right_drag = true;
    drag_started = false;
    // -1 means that no drag is being tracked; run_drag and the pointer shape in monitor both test
    // for it.
    drag_pointer_x = drag_pointer_y = -1;
    drag_callback = nullptr;
    drag_user_data_1 = drag_user_data_2 = 0;
    const int16_t border = get_border_width(1);
    border_left_gap = left_gap == -1 ? border : left_gap;
    border_right_gap = right_gap == -1 ? border : right_gap;
    border_top_gap = top_gap == -1 ? border : top_gap;
    border_bottom_gap = bottom_gap == -1 ? border : bottom_gap;
    x_spacing = spacing_x == -1 ? border_left_gap : spacing_x;
    y_spacing = spacing_y == -1 ? border_top_gap : spacing_y;
    const char* t = text != nullptr ? text : "";
    // Both corners belong to the button: x1 10 and x2 109 give a width of 100. An x2 below x1 asks
    // for a width measured from the caption, which is why the font and the gaps are settled before
    // this point.
    width = static_cast<int16_t>(x2 - x1 + 1);
    if (width <= 0)
        width = static_cast<int16_t>(screen->get_text_width(font_id, font_x_sz, font_y_sz, t) + border_left_gap +
                                     border_right_gap);
    height = static_cast<int16_t>(y2 - y1 + 1);
    // Likewise for the height, but from the glyph height: 12 with gaps of 3 above and below gives
    // 18.
    if (height <= 0)
        height = static_cast<int16_t>(font_y_sz + border_top_gap + border_bottom_gap);
    enabled = true;
    x = x1;
    y = y1;
    shading_flags = 15;
    indent_when_active = false;
    pressed = left_was_down = right_was_down = armed = release_arms = hovered = false;
    return_key_was_down = shortcut_key_was_down = false;
    hover_mode = mode;
    click_flags = flags;
    button_flags = 0;
    hint_label = nullptr;
    state_callback = nullptr;
    hint_anchor_x = hint_anchor_y = -1;
    repeat_time = 0;
    repeating = false;
    fired_by_release = false;
    shortcut_key = 0;
    background_colour = background;
    active_colour = active;
    highlight_colour = highlight;
    text_colour = COLOUR_BLACK;
    fading_colour = COLOUR_BLACK;
    active_text_colour = highlight_text_colour = mouse_over_colour = mouse_over_text_colour = underline_colour =
        COLOUR_INVISIBLE;
    if (!set_text(t, false))
        report_fatal_error(0x61, nullptr);
    // Buttons are reached with Tab and clicked with Return unless their owner says not.
    focusable = true;
    kind_flags |= WM_KIND_BUTTON;
}

// Each set is given the shared image cache here, before anything is loaded or copied into it.
WM_BUTTON::STATE_FRAMES::STATE_FRAMES()
{
    for (IMAGE_FRAME_SET& f : sets)
        f.set_cache(&get_image_cache());
}

// The sets are made together on the first request, so a button without pictures carries none.
// frame is not checked and must be below WM_BUTTON_FRAME_COUNT.
IMAGE_FRAME_SET& WM_BUTTON::state_frame(int frame)
{
    if (!state_frames)
        state_frames = std::make_unique<STATE_FRAMES>();
    return state_frames->sets[frame];
}

// The label points back at this button through attached_object, and a drag may have put the button
// into the top-level list; both ties are cut before the memory goes.
WM_BUTTON::~WM_BUTTON()
{
    drop_focus_and_press();
    remove_hint_label();
    take_out_of_top_level_list(this);
    release_state_images();
}

// ---- Operations --------------------------------------------------------------------------

bool WM_BUTTON::set_text(const char* text, bool grow)
{
    if (text == nullptr)
        return false;
    if (visible)
        redraw();
    // Built aside and moved in: the text may be the caption's own characters.
    caption = std::string(text);
    if (grow)
    {
        const int16_t w = static_cast<int16_t>(get_target_image()->get_text_width(-1, -1, -1, text) + 1);
        if (w >= width)
            width = w;
    }
    return true;
}

std::string WM_BUTTON::fit_caption(const char* text)
{
    if (text == nullptr)
        return {};
    IMAGE* screen = get_target_image();
    const int8_t font = font_id == -1 ? screen->get_default_font_id() : font_id;
    const int16_t fx = font_x_sz == -1 ? screen->get_default_glyph_width() : font_x_sz;
    const int16_t fy = font_y_sz == -1 ? screen->get_default_glyph_height() : font_y_sz;
    // What the side gaps leave for text: a width of 100 with gaps of 4 gives 92.
    const int32_t room = static_cast<int16_t>(get_width() - border_right_gap - border_left_gap);
    return screen->fit_text(font, fx, fy, text, room);
}

// Null clears the caption here, because fit_caption turns it into an empty string; set_text alone
// refuses null and keeps the old caption.
void WM_BUTTON::set_fitted_text(const char* text)
{
    set_text(fit_caption(text).c_str(), false);
}

void WM_BUTTON::remove_hint_label()
{
    if (hint_label == nullptr)
        return;
    WM_SCRIPT* label = hint_label;
    // Cleared first, so that nothing called below can reach the outgoing label through the button.
    hint_label = nullptr;
    label->hide(false, false);
    take_out_of_top_level_list(label);
    // Its monitor may be on the stack (the label runs this button's monitor).
    dispose_screen_object(label);
}

void WM_BUTTON::set_hint_text(const char* text)
{
    // The old label goes before the text is looked at, so null or empty text simply removes the
    // hint.
    remove_hint_label();
    if (text == nullptr || text[0] == 0)
        return;
    WM_STYLE_SET& style = get_hint_style_set();
    // A new label must not show at once; run_hint brings it up after the wait.
    style.visible = 0;
    hint_label = new WM_SCRIPT(0, 0, -1, -1, style, text);
    hint_label->set_area_id(0);
    hint_label->attached_object = this;
    hint_label->not_owned = true;
}

void WM_BUTTON::set_enabled(bool enable)
{
    if (visible)
        redraw();
    // monitor leaves early for a disabled button, before the step that lifts a pressed look, so it
    // is lifted here.
    if (!enable)
        pressed = false;
    enabled = enable;
}

// Takes pictures from the style when it has them loaded, else from files named base plus suffix:
// for "ok" the down frame is "ok_down", or plain "ok" when that does not load. Only up and down
// have such a fallback, and the answer is true only when both are there.
bool WM_BUTTON::load_state_images(const char* folder_path, const char* base_name, const WM_STYLE_SET* style)
{
    if (style != nullptr && style->are_state_images_loaded())
    {
        // Slots for which the style has no picture are skipped by the copy, so without this they
        // would keep the old button's look.
        release_state_images();
        for (int i = 0; i < WM_BUTTON_FRAME_COUNT; ++i)
            if (IMAGE_FRAME_SET* f = style->get_state_image(wbt::frame_table[i].state))
                state_frame(i).copy(*f);
        for (int i : {WM_BUTTON_FRAME_UP, WM_BUTTON_FRAME_DOWN})
            if (!is_state_frame_loaded(i))
                if (IMAGE_FRAME_SET* f = style->get_state_image(WM_STATE_NORMAL))
                    state_frame(i).copy(*f);
        return has_state_images();
    }
    if (base_name == nullptr || base_name[0] == 0)
    {
        release_state_images();
        return false;
    }
    // Skin names are outside input: composed as strings, never into fixed buffers.
    const std::string base = base_name;
    const char* folder = folder_path != nullptr ? folder_path : "";
    for (int i = 0; i < WM_BUTTON_FRAME_COUNT; ++i)
    {
        state_frame(i).load(folder, (base + wbt::frame_table[i].suffix).c_str(), 0);
        if ((i == WM_BUTTON_FRAME_UP || i == WM_BUTTON_FRAME_DOWN) && !is_state_frame_loaded(i))
            state_frame(i).load(folder, base.c_str(), 0);
    }
    return has_state_images();
}

void WM_BUTTON::release_state_images()
{
    if (state_frames)
        for (IMAGE_FRAME_SET& f : state_frames->sets)
            f.release();
}

// Up and down together make a picture button; the other frames are extras that may be missing.
bool WM_BUTTON::has_state_images() const
{
    return is_state_frame_loaded(WM_BUTTON_FRAME_UP) && is_state_frame_loaded(WM_BUTTON_FRAME_DOWN);
}

// Forgets a press halfway through, so letting go afterwards is not a click. If the mouse button is
// still held over the button, the next monitor takes it for a new press.
void WM_BUTTON::clear_press_state()
{
    pressed = left_was_down = armed = hovered = repeating = false;
    repeat_time = 0;
    refresh_if_visible();
}

void WM_BUTTON::request_pointer_shape(WM_PAGE_MANAGER* manager, int8_t shape)
{
    if (manager == nullptr || shape < 0 || shape > 6)
        return;
    // The manager's request changes only when set_mouse_cursor reports success.
    if (set_mouse_cursor(static_cast<uint8_t>(shape), true))
        manager->pointer_shape_request = shape;
}

void WM_BUTTON::refresh()
{
    // A dragged button also covers a rectangle at the pointer. Grabbed at 110 with x 100, the
    // offset is -10, so with the pointer at 150 the rectangle starts at 140.
    if (drag_started)
        redraw_area(static_cast<int16_t>(drag_pointer_x + drag_offset_x),
                    static_cast<int16_t>(drag_pointer_y + drag_offset_y),
                    static_cast<int16_t>(drag_pointer_x + drag_offset_x + width - 1),
                    static_cast<int16_t>(drag_pointer_y + drag_offset_y + height - 1));
    WM_SCREEN_OBJECT::refresh();
}

void WM_BUTTON::hide(bool hide_top_level, bool hide_children)
{
    // The label is an object of its own in the top-level list. Once the button is hidden, monitor
    // returns before run_hint, so nothing there would take the label down.
    if (hint_label != nullptr)
    {
        hint_label->hide(false, false);
        take_out_of_top_level_list(hint_label);
    }
    WM_SCREEN_OBJECT::hide(hide_top_level, hide_children);
}

bool WM_BUTTON::contains_point(int16_t px, int16_t py)
{
    // Clicks on transparent parts of a shaped button fall through.
    const bool masked = has_state_images() && (button_flags & WM_BUTTON_DONT_MASK_CLICK) == 0;
    // Loaded pictures imply that state_frames exists, so it is dereferenced only then.
    return contains_point_masked(px, py, masked ? &state_frames->sets[WM_BUTTON_FRAME_UP] : nullptr);
}

// Lets monitor skip the repaint on hover for buttons that look the same with the pointer over
// them.
bool WM_BUTTON::has_over_look() const
{
    return is_state_frame_loaded(WM_BUTTON_FRAME_OVER) || get_alpha(mouse_over_colour) != 0 ||
           get_alpha(mouse_over_text_colour) != 0;
}

// ---- Monitor -----------------------------------------------------------------------------

WM_RESULT_CODE WM_BUTTON::run_drag(int16_t px, int16_t py, bool left, bool right, bool hover)
{
    // A drag has three phases. A press over the button notes the grab point, the first movement
    // while held starts the drag, and letting go ends it. A non-zero answer from drag_callback
    // makes monitor return at once, before it notes the button states.
    const bool tracked = drag_pointer_x != -1;
    const bool left_went_down = left && !left_was_down;
    const bool right_went_down = right && !right_was_down;
    if (hover && (left_went_down || (right_drag && right_went_down)))
    {
        drag_pointer_x = px;
        drag_pointer_y = py;
        drag_offset_x = static_cast<int16_t>(x - px);
        drag_offset_y = static_cast<int16_t>(y - py);
        drag_started = false;
        refresh();
        return 0;
    }
    if ((left || (right_drag && right)) && tracked)
    {
        // Without movement no drag begins, so a plain click on a draggable button stays a click.
        if (px == drag_pointer_x && py == drag_pointer_y)
            return 0;
        // The old rectangle is queued before the pointer fields move on, since refresh below knows
        // only the new place.
        redraw_area(static_cast<int16_t>(drag_pointer_x + drag_offset_x),
                    static_cast<int16_t>(drag_pointer_y + drag_offset_y),
                    static_cast<int16_t>(drag_pointer_x + drag_offset_x + width - 1),
                    static_cast<int16_t>(drag_pointer_y + drag_offset_y + height - 1));
        drag_pointer_x = px;
        drag_pointer_y = py;
        int32_t r = 0;
        if (!drag_started)
        {
            add_top_level_object(this, false);
            if (drag_events & WM_DRAG_STARTED)
                r = drag_callback(this, page_manager ? page_manager->find_object_at(px, py) : nullptr, px, py,
                                  WM_DRAG_STARTED, drag_user_data_1, drag_user_data_2);
        }
        drag_started = true;
        refresh();
        return r;
    }
    if (!left && !(right_drag && right) && tracked)
    {
        // Runs while drag_started is still set, so the rectangle at the pointer is redrawn as well
        // as the button's own.
        refresh();
        take_out_of_top_level_list(this);
        int32_t r = 0;
        // x minus the offset is the grab point again: 100 - (-10) = 110. A drag brought back to
        // exactly there stays armed and can still end as a click.
        if (px == x - drag_offset_x && py == y - drag_offset_y)
        {
            if (drag_events & WM_DRAG_RELEASED_AT_START)
                r = drag_callback(this, this, px, py, WM_DRAG_RELEASED_AT_START, drag_user_data_1, drag_user_data_2);
        }
        else
        {
            WM_SCREEN_OBJECT* under = page_manager ? page_manager->find_object_at(px, py) : nullptr;
            const int32_t event = under == this ? WM_DRAG_RELEASED_OVER_SELF : WM_DRAG_RELEASED_OVER_OTHER;
            if (drag_events & event)
                r = drag_callback(this, under, px, py, event, drag_user_data_1, drag_user_data_2);
            // Dropped elsewhere, the button is disarmed, so the same release does not count as a
            // click through armed.
            armed = false;
        }
        drag_pointer_x = drag_pointer_y = -1;
        drag_started = false;
        return r;
    }
    return 0;
}

// Shows the hint once the pointer has been over the button for a while, lets it follow the
// pointer, and takes it down when the pointer leaves. hint_label must be set. An anchor x of -1
// means that the pointer was not over the button before.
void WM_BUTTON::run_hint(int16_t px, int16_t py, bool left)
{
    const bool over = contains_point(px, py);
    const int32_t now = static_cast<int32_t>(get_wall_clock_seconds());
    WM_SCRIPT* label = hint_label;
    if (over)
    {
        // Arriving on the button or holding the left button hides the hint and starts the wait
        // anew; mere movement does not.
        if (hint_anchor_x == -1 || left)
        {
            label->hide(false, false);
            take_out_of_top_level_list(label);
            hint_start_time = now;
            hint_anchor_x = px;
            hint_anchor_y = py;
            return;
        }
        const bool shown = label->is_in_top_level_list();
        // The clock counts whole seconds: a wait begun at 100 ends at 102, so it lasts between one
        // and two seconds.
        if (!shown && hint_start_time + 1 < now)
        {
            add_top_level_object(label, false);
            label->refresh();
        }
        else if (px == hint_anchor_x && py == hint_anchor_y)
            return;
        hint_anchor_x = px;
        hint_anchor_y = py;
        if (!label->is_in_top_level_list())
            return;
        const int16_t sw = get_screen_width(0), sh = get_screen_height(0);
        // The label stands above the pointer and is then pushed back onto the screen: 120 wide at
        // 750 on a screen of 800, it moves to 680. The clamp to 0 comes last, so a label larger
        // than the screen keeps its top left corner visible.
        int32_t lx = hint_anchor_x, ly = hint_anchor_y - label->height;
        if (lx + label->width >= sw)
            lx = sw - label->width;
        if (ly + label->height >= sh)
            ly = sh - label->height;
        label->move_to(static_cast<int16_t>(lx < 0 ? 0 : lx), static_cast<int16_t>(ly < 0 ? 0 : ly));
        return;
    }
    if (label->is_in_top_level_list())
    {
        label->hide(false, false);
        take_out_of_top_level_list(label);
        WM_SCREEN_OBJECT* under = page_manager ? page_manager->find_object_at(px, py) : nullptr;
        if (under != nullptr && under != this && (under->kind_flags & WM_KIND_BUTTON) != 0)
        {
            // While a hint is showing, moving straight to another button hands over the start
            // time, so that button's hint needs no new wait. Its anchor is set as well, since -1
            // would restart the wait.
            WM_BUTTON* next = static_cast<WM_BUTTON*>(under);
            next->hint_start_time = hint_start_time;
            next->hint_anchor_x = x;
            next->hint_anchor_y = y;
        }
    }
    hint_anchor_x = hint_anchor_y = -1;
}

WM_RESULT_CODE WM_BUTTON::monitor()
{
    int16_t px = get_mouse_x();
    int16_t py = get_mouse_y();
    bool left = is_mouse_button_down(MOUSE_BUTTON_LEFT);
    bool right = is_mouse_button_down(MOUSE_BUTTON_RIGHT);
    bool hover = contains_point(px, py) && is_pointer_within_monitor_clip(px, py);
    bool automatic = hover_mode == 2;
    // Read with the buttons: a callback below may run a box's own loop, and what this frame
    // notes must be what it saw.
    const uint32_t presses = get_mouse_press_count(MOUSE_BUTTON_LEFT);
    const uint32_t serial = input_frame_serial;

    const bool return_down = is_key_down(activation_key);
    const bool shortcut_down = shortcut_key != 0 && is_key_down(shortcut_key);
    const bool focused = focused_object == this;
    // Return on the focused button, else the shortcut key: held is a press over the
    // button, let go a release over it, wherever the pointer is.
    int key_edge = 0;  // 1 held, 2 just let go
    if (focused && return_down)
        key_edge = 1;
    else if (focused && return_key_was_down)
        key_edge = 2;
    else if (shortcut_down)
        key_edge = 1;
    else if (shortcut_key_was_down)
        key_edge = 2;
    // The key stands in for the left button. Hover mode 2 has to be off for this frame, because it
    // returns at once when left and hover are both set, and the key would do nothing.
    if (key_edge != 0)
    {
        hover = true;
        left = key_edge == 1;
        right = automatic = false;
    }
    // Stored before any of the returns below, so letting a key go is seen in one frame only.
    return_key_was_down = return_down;
    shortcut_key_was_down = shortcut_down;

    // In mode 2 the pointer's arrival plays the press and its departure the release. A real left
    // click over the button is ignored.
    if (automatic)
    {
        if (left && hover)
            return 0;
        left = hover;
        pressed = hover;
    }

    WM_RESULT_CODE r = WM_SCREEN_OBJECT::monitor();
    if (r != 0)
        return r;
    if (!visible)
        return 0;

    if (drag_callback != nullptr)
    {
        r = run_drag(px, py, left, right, hover);
        if (r != 0)
            return r;
    }
    // Placed before the enabled test, so a disabled button still explains itself.
    if (hint_label != nullptr)
        run_hint(get_mouse_x(), get_mouse_y(), left);
    if (state_callback != nullptr)
    {
        const uint8_t s = state_callback(this, state_callback_data);
        if (s != state)
        {
            state = s;
            refresh_if_visible();
        }
    }
    if (!enabled)
        return 0;

    if (has_over_look() && hover != hovered)
    {
        hovered = hover;
        refresh_if_visible();
    }
    // Only the look follows the pointer in mode 1; a click still needs the mouse button.
    if (hover_mode == 1 && pressed != hover)
    {
        pressed = hover;
        refresh_if_visible();
    }

    // The memory of a held button is written only by a frame that watched this button to
    // the end: a box's own loop, a dialog over the page, hidden or disabled frames miss the
    // release. After such frames a press the mouse made since, that the frame before did
    // not already find held, is new (on a slow machine the user's click straight after a
    // box); a press held from before this frame stays held, so a button coming back under
    // it fires nothing. A button watched every frame keeps its memory as it is.
    if (key_edge == 0 && !automatic && left && left_was_down && watched_frame + 1 != serial &&
        left_press_count != presses && !(previous_frame_left.down && previous_frame_left.presses == presses))
        left_was_down = false;

    uint8_t event = 0;
    // Mode 2 is let through without hover because its release happens just as the pointer leaves.
    // A press begun elsewhere and slid onto the button makes no edge, and letting go here then
    // fires only if release_arms is set. A press begun here may wander off and come back, and
    // still clicks.
    if ((hover || automatic) && left != left_was_down)
    {
        if (left)
        {
            armed = true;
            repeating = false;
            repeat_time = frame_time;
            set_focus();
            event = WM_CLICK_PRESS;
        }
        else if (armed || release_arms)
        {
            // A hold that has already fired repeats does not fire once more when it is let go.
            if (!repeating)
                event = WM_CLICK_RELEASE;
            armed = false;
            repeating = false;
            repeat_time = 0;
        }
    }
    if ((click_flags & WM_CLICK_RELEASE_OUTSIDE) && !hover && left_was_down && !left && armed)
    {
        armed = false;
        event = WM_CLICK_RELEASE_OUTSIDE;
    }
    if ((click_flags & WM_CLICK_REPEAT) && (left || automatic) && hover && (armed || release_arms))
    {
        // Asks for further frames, as a pointer held still might otherwise bring none in time for
        // the next repeat.
        request_next_frame(30);
        const uint32_t elapsed = frame_time - repeat_time;
        // Measured from the press at first, then from the last repeat: a press at 1000 repeats at
        // 1301 at the earliest, then at 1332.
        if ((!repeating && elapsed > 300) || (repeating && elapsed > 30))
        {
            repeating = true;
            repeat_time = frame_time;
            event = WM_CLICK_REPEAT;
        }
    }

    r = 0;
    if (event != 0)
    {
        if (hover_mode == 0)
            pressed = left;
        // An event missing from click_flags still updates the look and the state below, but calls
        // nothing.
        if (click_flags & event)
        {
            // Holds only during the callback, which can thereby tell a release from a press or a
            // repeat.
            fired_by_release = event == WM_CLICK_RELEASE || event == WM_CLICK_RELEASE_OUTSIDE;
            r = callback != nullptr ? callback(this, user_data_1, user_data_2) : 1;
            // A fired click is reported as non-zero even when the callback answers 0 or there is
            // none.
            if (r == 0)
                r = 1;
            // The button is still used after its callback, so a callback must not delete it
            // outright.
            fired_by_release = false;
        }
        // Asked again because the callback may have changed what the state depends on.
        if (state_callback != nullptr)
            state = state_callback(this, state_callback_data);
        refresh_if_visible();
    }
    // Lifts the pressed look after a release away from the button, which made no event above.
    if (hover_mode == 0 && !left && pressed)
    {
        pressed = false;
        armed = false;
        refresh_if_visible();
    }

    // -1 requests nothing, so a button without the pointer leaves the shape to others. Where a
    // special shape cannot be set, the next simpler one is used.
    int8_t shape = -1;
    if (drag_pointer_x != -1)
        shape = set_mouse_cursor(4, true) ? 4 : 3;
    else if (hover)
    {
        if ((left || right || pressed) && set_mouse_cursor(2, true))
            shape = 2;
        else if (drag_callback != nullptr && set_mouse_cursor(3, true))
            shape = 3;
        else
            shape = 1;
    }
    if (shape >= 0)
        request_pointer_shape(page_manager, shape);

    // This is the left state the frame acted on, with key and hover mode worked in, so letting a
    // key go shows up as a release next time. It is noted even with the pointer elsewhere, which
    // keeps a press from outside from looking new.
    left_was_down = left;
    left_press_count = presses;
    watched_frame = serial;
    right_was_down = right;
    if (!left)
        armed = false;
    return r;
}

void WM_BUTTON::set_text_colour(COLOUR colour)
{
    // The redraw is queued; the frame paints with the colour stored here.
    if (visible)
        redraw();
    text_colour = colour;
}
