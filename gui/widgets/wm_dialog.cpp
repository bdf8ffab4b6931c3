/*
 * Implements a movable dialog made of an optional title and a client area that holds the controls.
 * The constructor copies the styles, then setup resolves their gaps, builds the two parts and
 * starts the opening transition. After that, monitor handles dragging and closing before and after
 * it passes input to the controls, and render draws the background and lays the parts out again.
 * The shared default styles are filled in on first use by init_defaults, which must run before a
 * constructor reads them.
 */
#include "gui/widgets/wm_dialog.h"

#include <algorithm>

#include "gui/core/shaded_box.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_manager.h"
#include "platform/image_cache.h"
#include "platform/input_state.h"
#include "platform/window.h"

WM_STYLE_SET default_dialog_background_style;
WM_STYLE_SET default_dialog_title_style;
WM_STYLE_SET default_dialog_item_style;
bool dialog_defaults_set = false;

namespace wm_dialog_impl
{
// init_defaults clears these bits in the background style and sets them in the item style.
constexpr uint16_t corner_bits = 0x00F0;

// The page manager's close-all-dialogs step closes dialogs through this.
void close_dialog(WM_SCREEN_OBJECT* object, bool skip)
{
    // The cast is unchecked, so the hook may only be given a WM_DIALOG. The skip flag is set first
    // so that it is already in force when close runs.
    auto* dialog = static_cast<WM_DIALOG*>(object);
    if (skip)
        dialog->skip_transitions = true;
    dialog->close(true);
}

// Called from the constructor's base initialiser, so the defaults are ready before its body copies
// the title and item styles, even when the caller supplies a background.
const WM_STYLE_SET& background_or_default(const WM_STYLE_SET* style)
{
    WM_DIALOG::init_defaults();
    return style != nullptr ? *style : default_dialog_background_style;
}
} // namespace wm_dialog_impl

namespace wdl = wm_dialog_impl;

void WM_DIALOG::init_defaults()
{
    // Set before the early return, so each call installs the hook, including those that find the
    // styles already filled in.
    close_dialog_hook = wdl::close_dialog;
    if (dialog_defaults_set)
        return;
    WM_STYLE_SET& bg = default_dialog_background_style;
    bg.shading_type = 4;
    bg.fg_colour = 0xFF0000FFu;
    bg.bg_colour = 0xFFC0C0C0u;
    bg.shading_flags = static_cast<uint16_t>(bg.shading_flags & ~wdl::corner_bits);
    WM_STYLE_SET& title = default_dialog_title_style;
    title.shading_type = 4;
    title.fg_colour = 0xFF000000u;
    title.bg_colour = 0xFFFF0000u;
    WM_STYLE_SET& item = default_dialog_item_style;
    item.shading_type = 4;
    item.fg_colour = 0xFF000000u;
    item.bg_colour = 0xFFC0C0C0u;
    item.highlight_colour = 0xFFFF0000u;
    item.highlight_text_colour = 0xFF000000u;
    item.style_flags = ssf_draw_border;
    item.shading_flags = static_cast<uint16_t>(item.shading_flags | wdl::corner_bits);
    // The gaps are increased, not assigned, so this must run once per fresh style: a gap of 2
    // becomes 7, and a second pass would make it 12. dialog_defaults_set prevents that.
    item.border_left_gap = static_cast<int16_t>(item.border_left_gap + 5);
    item.border_right_gap = static_cast<int16_t>(item.border_right_gap + 5);
    item.border_top_gap = static_cast<int16_t>(item.border_top_gap + 5);
    item.border_bottom_gap = static_cast<int16_t>(item.border_bottom_gap + 5);
    dialog_defaults_set = true;
}

// Puts back freshly constructed styles and clears the flag, so the next init_defaults applies its
// changes to a clean start. The close hook stays installed.
void WM_DIALOG::reset_defaults()
{
    WM_STYLE_SET fresh;
    default_dialog_background_style.copy_from(fresh);
    default_dialog_title_style.copy_from(fresh);
    default_dialog_item_style.copy_from(fresh);
    dialog_defaults_set = false;
}

WM_DIALOG::WM_DIALOG(int16_t px, int16_t py, int16_t w, int16_t h, const char* title_text,
                     const WM_STYLE_SET* background, const WM_STYLE_SET* title_look, const WM_STYLE_SET* items,
                     const WM_TRANSITION* settings)
    : WM_SCREEN_OBJECT(wdl::background_or_default(background).visible != 0)
{
    background_frame.set_cache(&get_image_cache());
    background_style.copy_from(background != nullptr ? *background : default_dialog_background_style);
    title_style.copy_from(title_look != nullptr ? *title_look : default_dialog_title_style);
    item_style.copy_from(items != nullptr ? *items : default_dialog_item_style);
    // Must follow the style copies: setup reads the gaps and writes the resolved values back into
    // background_style.
    setup(px, py, w, h, title_text, settings);
    const char* frame_name = background_style.get_image_filename();
    if (frame_name != nullptr)
    {
        // A picture the style has already loaded is copied; otherwise the frame is loaded by name
        // from the style's image path.
        IMAGE_FRAME_SET* first = background_style.get_state_image(0);
        if (background_style.are_state_images_loaded() && first != nullptr)
            background_frame.copy(*first);
        else
            background_frame.load(background_style.image_path, frame_name);
    }
}

void WM_DIALOG::setup(int16_t px, int16_t py, int16_t w, int16_t h, const char* title_text,
                      const WM_TRANSITION* settings)
{
    // -1 means centred, for each axis separately, so a dialog cannot be created at exactly -1.
    x = px == -1 ? static_cast<int16_t>((get_screen_width(0) - w) / 2) : px;
    y = py == -1 ? static_cast<int16_t>((get_screen_height(0) - h) / 2) : py;
    width = w;
    height = h;
    button_was_down = false;
    dragging = false;
    draggable = true;
    WM_STYLE_SET& s = background_style;
    const int16_t bw = get_shading_border_width(resolve_shading_type(s.shading_type, shading_type));
    // -1 marks an unset gap. Border gaps take the width of the shaded border, while the cell gaps
    // take 0, apart from the top one, which separates the title from the client area. lay_out and
    // get_title_height rely on these resolved numbers.
    for (int16_t* gap : {&s.border_left_gap, &s.border_top_gap, &s.border_right_gap, &s.border_bottom_gap})
        if (*gap == -1)
            *gap = bw;
    for (int16_t* gap : {&s.cell_left_gap, &s.cell_right_gap, &s.cell_bottom_gap})
        if (*gap == -1)
            *gap = 0;
    if (s.cell_top_gap == -1)
        s.cell_top_gap = bw;
    if (title_text != nullptr)
    {
        title = new WM_SCRIPT(s.border_left_gap, s.border_top_gap,
                              static_cast<int16_t>(w - s.border_right_gap - 1), -1, title_style, title_text);
        // The base version is named because WM_DIALOG::add_object forwards to client_area, which
        // does not exist yet here and further down would be added to itself.
        WM_SCREEN_OBJECT::add_object(title, true);
    }
    auto* client = new WM_MANAGER(true);
    client_area = client;
    const int16_t t = title != nullptr ? static_cast<int16_t>(s.cell_top_gap + title->height) : 0;
    // For a 500 by 400 dialog with border gaps and cell_top_gap of 2, other cell gaps of 0 and a
    // title 20 high, t is 22 and the client area is 496 by 374 at (2, 24). lay_out repeats this
    // arithmetic and has to match it.
    client->resize(static_cast<int16_t>(w - s.border_left_gap - s.border_right_gap - s.cell_left_gap - s.cell_right_gap),
                   static_cast<int16_t>(h - s.border_top_gap - s.border_bottom_gap - s.cell_bottom_gap - t), true);
    client->move_to(static_cast<int16_t>(s.border_left_gap + s.cell_left_gap), static_cast<int16_t>(s.border_top_gap + t));
    WM_SCREEN_OBJECT::add_object(client, true);

    transition = settings != nullptr ? *settings : default_dialog_transition;
    current_duration = transition.duration;
    start_time = 0;
    close_when_hidden = false;
    skip_transitions = false;
    transition_turn = true;
    sliding_in = true;
    start_opacity = 0;
    target_opacity = 255;
    slide_from_x = slide_from_y = slide_to_x = slide_to_y = -1;
    // A dialog that fades in starts fully transparent, and render draws nothing until its opacity
    // rises above 0.
    opacity = (transition.flags & tf_fade_in) ? 0 : 255;
    if (visible)
        refresh();
    begin_slide(true);
    kind_flags |= WM_KIND_DIALOG;
    // A fully transparent border colour in the style counts as unset and leaves the object's own
    // colour in place.
    if (get_alpha(s.border_colour) != 0)
        border_colour = s.border_colour;
}

WM_DIALOG::~WM_DIALOG()
{
    drop_focus_and_press();
    end_slide();
    // Hidden while the background frame is still loaded; the frame is released last.
    WM_SCREEN_OBJECT::hide(false, false);
    background_frame.release();
}

// ---- Title and layout --------------------------------------------------------------------

int16_t WM_DIALOG::get_title_height() const
{
    // Distance from the dialog's top edge to the client area, not just the title's own height:
    // gaps of 2 and 2 with a title 20 high give 24. Without a title it is the border gap alone.
    int16_t h = background_style.border_top_gap;
    if (title != nullptr)
        h = static_cast<int16_t>(h + background_style.cell_top_gap + title->height);
    return h;
}

bool WM_DIALOG::title_contains_point(int16_t px, int16_t py)
{
    return title != nullptr && title->contains_point(px, py);
}

void WM_DIALOG::set_title(const char* text)
{
    if (title == nullptr)
        return;
    if (title->visible)
        title->refresh();
    title->text.set_from_text(title->text.value, text);
}

const char* WM_DIALOG::get_title()
{
    if (title == nullptr)
        return "";
    // Callers must expect null: it means the title holds something other than a string. A missing
    // title or a string without text gives an empty string.
    if (title->text.type != STRING_TYPE)
        return nullptr;
    return title->text.value.text != nullptr ? title->text.value.text : "";
}

// Works in screen coordinates from the current x, y, width and height. The title comes first
// because its height decides where the client area begins.
void WM_DIALOG::lay_out()
{
    const WM_STYLE_SET& s = background_style;
    if (title != nullptr)
    {
        title->move_to(static_cast<int16_t>(x + s.border_left_gap), static_cast<int16_t>(y + s.border_top_gap));
        title->resize(static_cast<int16_t>(width - s.border_left_gap - s.border_right_gap), title->height, false);
    }
    const int16_t t = title != nullptr ? static_cast<int16_t>(s.cell_top_gap + title->height) : 0;
    client_area->resize(
        static_cast<int16_t>(width - s.border_left_gap - s.border_right_gap - s.cell_left_gap - s.cell_right_gap),
        static_cast<int16_t>(height - s.border_top_gap - s.border_bottom_gap - s.cell_bottom_gap - t), false);
    client_area->move_to(static_cast<int16_t>(x + s.border_left_gap + s.cell_left_gap),
                         static_cast<int16_t>(y + s.border_top_gap + t));
}

// Controls go into the client area, so the dialog's direct children stay its title and client
// area. in_drag_region depends on this when it looks for controls among the client area's
// children.
void WM_DIALOG::add_object(WM_SCREEN_OBJECT* child, bool relative) { client_area->add_object(child, relative); }

void WM_DIALOG::remove_object(WM_SCREEN_OBJECT* child, bool delete_it, bool relative)
{
    client_area->remove_object(child, delete_it, relative);
}

void WM_DIALOG::resize(int16_t new_width, int16_t new_height, bool resize_children)
{
    if (new_width == width && new_height == height)
        return;
    // A resize during a slide also moves the starting point, so the dialog still starts a full new
    // width or height away. Growing from 200 to 300 wide on a slide from the left shifts a start
    // at -200 to -300; with tf_screen_edge the start is computed afresh from the screen edge.
    if (!at_slide_end())
    {
        const uint16_t f = transition.flags;
        const bool edge = (f & tf_screen_edge) != 0;
        const int32_t w = width, h = height, nw = new_width, nh = new_height;
        int32_t fx = slide_from_x, fy = slide_from_y;
        if (f & tf_left)
            fx = edge ? -nw : fx + w - nw;
        if (f & tf_right)
            fx = edge ? nw + get_screen_width(0) : fx + nw - w;
        if (f & tf_top)
            fy = edge ? -nh : fy + h - nh;
        if (f & tf_bottom)
            fy = edge ? nh + get_screen_height(0) : fy + nh - h;
        slide_from_x = static_cast<int16_t>(fx);
        slide_from_y = static_cast<int16_t>(fy);
    }
    // Children are not resized by the base call, and resize_children has no effect. lay_out then
    // fits the title and client area, leaving the controls at their size.
    WM_SCREEN_OBJECT::resize(new_width, new_height, false);
    (void)resize_children;
    lay_out();
}

// ---- Drawing -----------------------------------------------------------------------------

void WM_DIALOG::render()
{
    // A fully transparent dialog skips the layout step as well as the drawing.
    if (opacity == 0)
        return;
    IMAGE* screen = get_target_image();
    const int16_t x2 = static_cast<int16_t>(x + width - 1), y2 = static_cast<int16_t>(y + height - 1);
    const WM_STYLE_SET& s = background_style;
    // A loaded frame picture replaces both the fill and the shaded border.
    if (background_frame.is_loaded())
        background_frame.draw(x, y, x2, y2, true, screen, BLIT_MODE_BLEND);
    else
    {
        fill_box_background(screen, x, y, x2, y2, nullptr, s.style_flags, s.bg_colour, s.fading_colour,
                            s.shading_flags, -1);
        uint16_t border = 0;
        if ((s.style_flags & (ssf_indent_border | ssf_outstanding_border)) != 0 &&
            get_style_border_flags(s.style_flags, s.shading_flags, &border))
        {
            // The outline colour is shared by all shaded drawing, so it is put back after this
            // border; otherwise later boxes would take on the dialog's text colour.
            const COLOUR saved_outline = shading_outline_colour;
            if (s.style_flags & ssf_use_text_colour_for_outline)
                shading_outline_colour = s.fg_colour;
            draw_shaded_box(x, y, x2, y2, border, s.bg_colour, s.shading_type, -1);
            shading_outline_colour = saved_outline;
        }
    }
    lay_out();
}

// ---- Input -------------------------------------------------------------------------------

bool WM_DIALOG::in_drag_region(int16_t px, int16_t py)
{
    // The title can always be grabbed. Elsewhere inside the dialog only the bare background
    // counts, so pressing a visible control does not start a drag.
    if (title_contains_point(px, py))
        return true;
    if (px < x || px >= x + width || py < y || py >= y + height)
        return false;
    for (WM_SCREEN_OBJECT* control : client_area->children)
        if (control->visible && control->contains_point(px, py))
            return false;
    return true;
}

// The newest dialog takes all input, so a dialog dragged wholly away would leave the
// program without a way on: its title strip stays on the screen.
void WM_DIALOG::move_keeping_title_on_screen(int32_t nx, int32_t ny)
{
    const int32_t sw = get_screen_width(0), sh = get_screen_height(0);
    const int32_t strip = std::max<int32_t>(get_title_height(), 8);
    // On a screen 800 by 600, a dialog 500 wide with a strip of 24 may move from 0 to 300 across
    // and 0 to 576 down. One 1000 wide gets -200 to 0, so either side can be brought into view.
    // The minimum strip of 8 covers dialogs with little or no title height.
    const int32_t min_x = std::min<int32_t>(0, sw - width), max_x = std::max<int32_t>(0, sw - width);
    nx = std::clamp(nx, min_x, max_x);
    ny = std::clamp(ny, 0, std::max<int32_t>(0, sh - strip));
    move_to(static_cast<int16_t>(nx), static_cast<int16_t>(ny));
}

WM_RESULT_CODE WM_DIALOG::monitor()
{
    // A hidden dialog does nothing, except during a drag, which still has to notice the release of
    // the button.
    if (!visible && !dragging)
        return 0;
    // Taken before the drag code can start another fade. Zero means the dialog was already fading
    // out, and its controls then get no input in this call.
    const uint8_t target_on_entry = target_opacity;
    if ((kind_flags & WM_KIND_FLOATING_MENU) != 0 && focused_cell_check != nullptr && focused_cell_check(this))
        focus_settled = true;
    const int16_t mx = get_mouse_x(), my = get_mouse_y();
    const bool down = is_mouse_button_down(MOUSE_BUTTON_LEFT);
    if (down)
    {
        // A drag starts only on a fresh press, so moving onto the title with the button already
        // held does not grab the dialog. The offset keeps the grabbed point under the pointer: x =
        // 100 with the mouse at 130 gives -30, and moving the mouse to 150 puts the dialog at 120.
        if (dragging)
            move_keeping_title_on_screen(mx + drag_offset_x, my + drag_offset_y);
        else if (!button_was_down && draggable && in_drag_region(mx, my))
        {
            dragging = true;
            drag_offset_x = static_cast<int16_t>(x - mx);
            drag_offset_y = static_cast<int16_t>(y - my);
            begin_fade(transition.drag_opacity);
        }
    }
    else if (dragging)
    {
        dragging = false;
        begin_fade(255);
    }
    if (dragging || opacity != target_opacity || !at_slide_end())
        focus_settled = true;
    // Stored after the test for a fresh press and before the return below, so the next call
    // compares against this one even while dragging.
    button_was_down = down;
    if (dragging || !visible || target_on_entry == 0)
        return 0;
    WM_RESULT_CODE r = WM_SCREEN_OBJECT::monitor();
    // A stop from a control closes this dialog and goes no further: the caller gets 0.
    if (r == WM_RESULT_STOP)
    {
        close(false);
        return 0;
    }
    // A control's handler may have hidden the dialog during the call above; it is then closed too,
    // not left behind unseen.
    if (!visible && !dragging)
        close(false);
    return r;
}
