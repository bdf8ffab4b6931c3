/*
 * Builds an on/off control from two ordinary buttons that share one click handler, toggle, and
 * carry the check box pointer as their callback data. The state is kept in checked: toggle and
 * set_checked change it, then call show_mark and refresh to bring the display into line. The box
 * button reads the same field through box_state.
 */
#include "gui/widgets/wm_check_box.h"

#include <algorithm>

#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_button.h"

namespace
{
// Installed as the box button's state_callback with the check box as data, so the state number
// follows the live field.
uint8_t box_state(WM_BUTTON*, void* data)
{
    return static_cast<WM_CHECK_BOX*>(data)->checked ? 1 : 0;
}
} // namespace

WM_CHECK_BOX::WM_CHECK_BOX(int16_t x_, int16_t y_, const WM_STYLE_SET& style, const char* caption,
                           WM_CALLBACK callback_, intptr_t user_data_1_, intptr_t user_data_2_)
    : WM_SCREEN_OBJECT(style.visible != 0, callback_, user_data_1_, user_data_2_)
{
    IMAGE* screen = get_target_image();
    const int16_t fx = style.font_x_sz == -1 ? screen->get_default_glyph_width() : style.font_x_sz;
    const int16_t fy = style.font_y_sz < 0 ? screen->get_default_glyph_height() : style.font_y_sz;
    const auto font = static_cast<int8_t>(style.font_id);
    // The default shading type's border on both sides; never smaller than 10.
    const auto side = static_cast<int16_t>(std::max(fy + 2 * get_border_width(1), 10));

    // Corners are inclusive, hence the -1: with x_ = 100 and side = 20 the box spans 100 to 119.
    box = new WM_BUTTON(x_, y_, static_cast<int16_t>(x_ + side - 1), static_cast<int16_t>(y_ + side - 1),
                        style.bg_colour, style.fg_colour, "", font, style.font_x_sz, style.font_y_sz, 0,
                        WM_BUTTON_FIXED_BORDER, 0x800F, toggle, reinterpret_cast<intptr_t>(this), 0, true,
                        WM_CLICK_RELEASE);
    box->state_callback = box_state;
    box->state_callback_data = this;
    box->state = checked ? 1 : 0;
    box->focusable = true;
    add_object(box, false);

    // The caption starts half a glyph after the box: x_ = 100, a box 20 wide and fx = 8 give 124.
    // The total width below counts the same gap.
    const auto lx = static_cast<int16_t>(x_ + box->width + fx / 2);
    // Corners before the first ask the button for the size of its caption.
    label = new WM_BUTTON(lx, y_, static_cast<int16_t>(lx - 1), static_cast<int16_t>(y_ - 1), COLOUR_INVISIBLE,
                          style.fg_colour, caption, font, style.font_x_sz, style.font_y_sz, 0,
                          WM_BUTTON_FIXED_BORDER, 0, toggle, reinterpret_cast<intptr_t>(this), 0, true,
                          WM_CLICK_RELEASE);
    add_object(label, false);

    x = x_;
    y = y_;
    width = static_cast<int16_t>(fx / 2 + label->width + box->width);
    height = std::max(box->height, label->height);

    if (style.get_image_filename() != nullptr)
        box->load_state_images(style.image_path, style.get_image_filename(), nullptr);
    if (style.style_flags & ssf_dont_resize_image)
    {
        if (box->visible)
            box->refresh();
        box->button_flags |= WM_BUTTON_DONT_RESIZE_IMAGES;
    }
}

WM_CHECK_BOX::~WM_CHECK_BOX()
{
    drop_focus_and_press();
}

void WM_CHECK_BOX::show_mark()
{
    // The text mark is a fallback; once state pictures are loaded the text is left alone.
    if (!box->has_state_images())
        box->set_text(checked ? "X" : " ", false);
}

WM_RESULT_CODE WM_CHECK_BOX::toggle(WM_SCREEN_OBJECT*, intptr_t check_box, intptr_t)
{
    auto* self = reinterpret_cast<WM_CHECK_BOX*>(check_box);
    self->checked = !self->checked;
    self->show_mark();
    self->refresh();
    // Called last, so the callback sees the new value and the updated mark, and self is not
    // touched here afterwards.
    if (self->callback != nullptr)
        self->callback(self, self->user_data_1, self->user_data_2);
    return 0;
}

void WM_CHECK_BOX::set_checked(bool value)
{
    checked = value;
    show_mark();
    refresh();
}

void WM_CHECK_BOX::set_enabled(bool enabled)
{
    for (WM_BUTTON* b : {box, label})
    {
        if (b->visible)
            b->refresh();
        // A press still held when the control is disabled is dropped, so a disabled button does
        // not stay pressed.
        if (!enabled)
            b->pressed = false;
        b->enabled = enabled;
    }
}

void WM_CHECK_BOX::hide(bool hide_top_level, bool)
{
    // The second argument is ignored: both buttons are hidden along with the check box.
    WM_SCREEN_OBJECT::hide(hide_top_level, true);
}

bool WM_CHECK_BOX::can_take_focus()
{
    return (box->focusable || label->focusable) && (box->enabled || label->enabled);
}
