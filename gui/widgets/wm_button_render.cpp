// WM_BUTTON::render: one push button drawn into the target image, from its state frame
// sets when it has them, else as a fill with a bevelled border; then the icon, the
// caption, the arrows and, while it is dragged, its image at the pointer.
#include <algorithm>
#include <string>

#include "gui/core/shaded_box.h"
#include "gui/widgets/wm_button.h"
#include "platform/image.h"

namespace wm_button_render_impl
{
// Stops the ghost of a dragged button from drawing a ghost of its own.
bool ghost_guard = true;

// Button look bits and the text-function flags they become.
constexpr struct
{
    // The look bit tested in button_flags; a row whose bit is clear adds nothing, so rows combine
    // freely.
    uint32_t button;
    // The flag OR-ed into the text flags. The three values below 0x08 are the text effects, which
    // render() masks out with 0x07 for a disabled button, so a new effect value must be added to
    // that mask too.
    int16_t text;
} text_flag_table[] = {
    {WM_BUTTON_LEFT, 0x20},          {WM_BUTTON_RIGHT, 0x40},       {WM_BUTTON_TOP, 0x08},
    {WM_BUTTON_BOTTOM, 0x10},        {WM_BUTTON_SHADOW_TEXT, 0x01}, {WM_BUTTON_INSET_TEXT, 0x02},
    {WM_BUTTON_CHISELED_TEXT, 0x04},
};

// Alpha 0 stands for "no colour set". Optional colours such as the highlight or pointer colour are
// tested with this before they replace a plainer one.
bool visible_colour(const COLOUR& c)
{
    return get_alpha(c) != 0;
}
} // namespace wm_button_render_impl

namespace wbr = wm_button_render_impl;

// Takes half the frame corner size for the button's rectangle, capped at 20: a size of 39 gives
// 19, and 40 or more gives 20.
int16_t WM_BUTTON::get_corner_radius() const
{
    const int16_t k = IMAGE::get_frame_corner_size(x, y, static_cast<int16_t>(x + width - 1),
                                                   static_cast<int16_t>(y + height - 1));
    return k > 39 ? 20 : static_cast<int16_t>(k / 2);
}

int16_t WM_BUTTON::get_icon_side_room() const
{
    // Any one of these bits means render_icon() places the icon by its own rule, so no room is
    // reserved at the right end.
    constexpr uint32_t placed = WM_BUTTON_ICON_LEFT | WM_BUTTON_ICON_RIGHT | WM_BUTTON_ICON_TOP |
                                WM_BUTTON_ICON_BOTTOM | WM_BUTTON_ICON_ATTACHED;
    const IMAGE& shown = get_shown_icon();
    // With no caption there is nothing to keep clear of, and render_icon() then centres an
    // unplaced icon across the whole button.
    if (shown.get_width() <= 0 || caption.empty() || (button_flags & placed) != 0)
        return 0;
    // A list's right border holds the drop arrow its skin draws there, so the chosen
    // row's icon stands left of it; elsewhere the right border is the icon's own room
    // (a list heading's sort arrow).
    if ((kind_flags & WM_KIND_LIST_BOX) != 0)
        return static_cast<int16_t>(std::min<int32_t>(border_right_gap + shown.get_width() + border_left_gap, 32767));
    // The left gap doubles as the space between caption and icon. With a right gap of 18, an icon
    // 16 wide and a left gap of 4, this gives max(18, 20) = 20, while a list box adds all three
    // and gets 38.
    return static_cast<int16_t>(std::max<int32_t>(border_right_gap, shown.get_width() + border_left_gap));
}

bool WM_BUTTON::widen_for_side_icon()
{
    const int16_t side = get_icon_side_room();
    // A wrapped caption is laid out in the button's box, so its one-line width says nothing about
    // the width needed.
    if (side <= 0 || (button_flags & WM_BUTTON_WRAP))
        return false;
    IMAGE* screen = get_target_image();
    if (screen == nullptr)
        return false;
    // Mirrors the room render() leaves for the caption, plus one spare pixel: a left gap of 4,
    // text 60 wide and side room 20 need 85, which leaves 61 for the text.
    const int32_t needed =
        border_left_gap + screen->get_text_width(font_id, font_x_sz, font_y_sz, caption.c_str()) + side + 1;
    // The button is not shrunk here, so repeated calls with the same caption and icon settle at
    // one width.
    if (width >= needed)
        return false;
    resize(static_cast<int16_t>(std::min<int32_t>(needed, 32767)), height, false);
    return true;
}

// Needs a target image, since the text is measured with it and the pointer is not tested here;
// render() checks for one before calling. The result ignores icons and may lie left of the button
// when the caption is too wide, which render() corrects afterwards.
int32_t WM_BUTTON::get_caption_x()
{
    IMAGE* screen = get_target_image();
    const int32_t W = screen->get_text_width(font_id, font_x_sz, font_y_sz, caption.c_str());
    const int32_t L = border_left_gap, R = border_right_gap;
    // Both bits are masked together so that setting both, like setting neither, falls through to
    // centring.
    if ((button_flags & (WM_BUTTON_LEFT | WM_BUTTON_RIGHT)) == WM_BUTTON_LEFT)
        return x + L;
    if ((button_flags & (WM_BUTTON_LEFT | WM_BUTTON_RIGHT)) == WM_BUTTON_RIGHT)
        return x + width - R - W - 1;
    // Centres within the gaps: x 100, width 80, both gaps 4 and text 32 wide give 104 + 40 / 2 =
    // 124.
    return x + L + (width - L - R - W) / 2;
}

int16_t WM_BUTTON::get_caption_shift() const
{
    // Without any of the low four border bits, or when disabled, the button does not appear to
    // sink, so its contents stay still.
    if ((shading_flags & 0x000F) == 0 || !enabled)
        return 0;
    // A fixed border keeps the indent bit its owner set, so the shift follows that bit and not the
    // press state.
    if (button_flags & WM_BUTTON_FIXED_BORDER)
        return (shading_flags & WM_BORDER_INDENT) ? 1 : 0;
    // The same condition by which render() sets the indent bit, so contents and border move
    // together. It is worked out from the state here, so the answer does not depend on render()
    // having run first.
    return (pressed || (indent_when_active && state != 0)) ? 1 : 0;
}

void WM_BUTTON::render_background(IMAGE* screen, const COLOUR& fill, bool over, bool indented, int16_t radius)
{
    const int16_t x2 = static_cast<int16_t>(x + width - 1), y2 = static_cast<int16_t>(y + height - 1);
    const bool active = state != 0;
    // State pictures replace both fill and border: this branch returns before any colour or
    // shading is used.
    if (has_state_images())
    {
        const bool loaded[WM_BUTTON_FRAME_COUNT] = {
            is_state_frame_loaded(0), is_state_frame_loaded(1), is_state_frame_loaded(2),
            is_state_frame_loaded(3), is_state_frame_loaded(4), is_state_frame_loaded(5),
            is_state_frame_loaded(6), is_state_frame_loaded(7), is_state_frame_loaded(8),
            is_state_frame_loaded(9), is_state_frame_loaded(10)};
        // -1 means no picture chosen yet; the ordinary pictures are tried when it is still
        // negative.
        int slot = -1;
        // The highlighted picture outranks the active ones, so a pressed button shows it even
        // while active.
        if (pressed && loaded[WM_BUTTON_FRAME_HIGHLIGHTED])
            slot = WM_BUTTON_FRAME_HIGHLIGHTED;
        else if (active)
        {
            // The first loaded picture that fits wins, with ACTIVE_UP as the fallback. An active
            // button under the pointer with just ACTIVE_UP loaded therefore shows that, even if
            // the ordinary OVER picture exists.
            if (!enabled && loaded[WM_BUTTON_FRAME_ACTIVE_DISABLED])
                slot = WM_BUTTON_FRAME_ACTIVE_DISABLED;
            else if (indented && loaded[WM_BUTTON_FRAME_ACTIVE_DOWN])
                slot = WM_BUTTON_FRAME_ACTIVE_DOWN;
            else if (over && loaded[WM_BUTTON_FRAME_ACTIVE_OVER])
                slot = WM_BUTTON_FRAME_ACTIVE_OVER;
            else if (loaded[WM_BUTTON_FRAME_ACTIVE_UP])
                slot = WM_BUTTON_FRAME_ACTIVE_UP;
        }
        if (slot < 0)
        {
            // Reached by inactive buttons and by active ones for which no suitable active picture
            // is loaded.
            if (!enabled && loaded[WM_BUTTON_FRAME_DISABLED])
                slot = WM_BUTTON_FRAME_DISABLED;
            else if (indented)
                slot = WM_BUTTON_FRAME_DOWN;
            else if (over && loaded[WM_BUTTON_FRAME_OVER])
                slot = WM_BUTTON_FRAME_OVER;
            else
                slot = WM_BUTTON_FRAME_UP;
        }
        state_frames->sets[slot].draw(x, y, x2, y2, (button_flags & WM_BUTTON_DONT_RESIZE_IMAGES) == 0, screen, 0);
        return;
    }
    // Bits 4 to 7 of shading_flags select the corners; 0x3F, for example, gives 3. Any nonzero
    // value sends the fill through draw_styled_box() with the radius, zero through the plain
    // rectangle calls.
    const int16_t corners = static_cast<int16_t>((shading_flags >> 4) & 0xF);
    // The pressed highlight is painted flat: this switches off both fadings below.
    const bool pressed_highlight = pressed && wbr::visible_colour(highlight_colour);
    // Darkening works on what is already in the image, so the chosen fill colour is not painted;
    // it still goes to the border drawing below.
    if (button_flags & WM_BUTTON_DARKENED)
    {
        if (corners != 0)
            screen->draw_styled_box(x, y, x2, y2, radius, corners, 0xFF000000u, 0xFF000000u, 50, 3);
        else
            screen->darken_rect(x, y, x2, y2, 50);
    }
    else if (wbr::visible_colour(fill))
    {
        // Tested before the vertical fading, so horizontal wins when both bits are set.
        if ((button_flags & WM_BUTTON_HFADING) && !pressed_highlight)
        {
            if (corners != 0)
                screen->draw_styled_box(x, y, x2, y2, radius, corners, fill, fading_colour, 100, 1);
            else
                screen->fill_horizontal_gradient(x, y, x2, y2, fill, fading_colour, true);
        }
        else if ((button_flags & WM_BUTTON_VFADING) == 0 || pressed_highlight)
        {
            if (corners != 0)
                screen->draw_styled_box(x, y, x2, y2, radius, corners, fill, fill, 100, 0);
            else
                screen->fill_rect(x, y, x2, y2, fill, true);
        }
        else
        {
            // Swapping the two ends while the button is indented reverses the fade as it goes
            // down.
            const bool invert = indented && (button_flags & WM_BUTTON_INVERT_VFADING);
            const COLOUR top = invert ? fading_colour : fill;
            const COLOUR bottom = invert ? fill : fading_colour;
            if (corners != 0)
                screen->draw_styled_box(x, y, x2, y2, radius, corners, top, bottom, 100, 2);
            else
                screen->fill_vertical_gradient(x, y, x2, y2, top, bottom, true);
        }
    }
    // The outline colour is replaced for a single draw_shaded_box() call and must be put back, or
    // the text colour would stay in it after this button is drawn.
    const COLOUR saved_outline = shading_outline_colour;
    if (button_flags & WM_BUTTON_TEXT_OUTLINE)
        shading_outline_colour = text_colour;
    draw_shaded_box(x, y, x2, y2, shading_flags, fill, 1, radius);
    shading_outline_colour = saved_outline;
}

// Works out a box for the icon, clips to it and centres the icon inside. An attached icon also
// moves tx and ty, which are references, so that caption and icon sit together as one group;
// render() must therefore call this before it places and draws the caption.
void WM_BUTTON::render_icon(IMAGE* screen, int32_t& tx, int32_t& ty, int32_t W, int32_t H, int16_t shift)
{
    const IMAGE& shown = get_shown_icon();
    const int32_t iw = shown.get_width(), ih = shown.get_height();
    const int32_t sx = x_spacing, sy = y_spacing;
    const int32_t L = border_left_gap, R = border_right_gap, T = border_top_gap, B = border_bottom_gap;
    const uint32_t justify = button_flags & (WM_BUTTON_LEFT | WM_BUTTON_RIGHT);
    const uint32_t align = button_flags & (WM_BUTTON_TOP | WM_BUTTON_BOTTOM);
    const bool left_just = justify == WM_BUTTON_LEFT, right_just = justify == WM_BUTTON_RIGHT;
    const bool top_al = align == WM_BUTTON_TOP, bottom_al = align == WM_BUTTON_BOTTOM;
    int32_t bx1 = x, bx2 = x + width - 1, by1 = y, by2 = y + height - 1;
    bool clip_x = true, clip_y = true;
    // Attached icons get a box measured from the caption; the others get a strip measured from the
    // button's edges.
    if (button_flags & WM_BUTTON_ICON_ATTACHED)
    {
        if (button_flags & WM_BUTTON_ICON_LEFT)
        {
            // A left-justified caption gives way by the full spacing plus icon width, a centred
            // one by half and a right-justified one not at all. Centred at 100 with spacing 4 and
            // an icon 16 wide, the caption moves to 110 and the icon starts at 90.
            tx += left_just ? sx + iw : right_just ? 0 : (sx + iw) / 2;
            bx1 = tx - sx - iw;
            bx2 = tx - sx;
        }
        else if (button_flags & WM_BUTTON_ICON_RIGHT)
        {
            // The mirror case: the caption moves left, and the icon's box is measured from the
            // caption's new right end.
            tx -= right_just ? sx + iw : left_just ? 0 : (sx + iw) / 2;
            bx1 = tx + W + sx - 1;
            bx2 = tx + W + sx + iw - 1;
        }
        else
        {
            // With no side chosen, the icon is centred on the caption's width. It may be wider
            // than the caption, so it is not clipped to that width.
            bx1 = tx;
            bx2 = tx + W - 1;
            clip_x = false;
        }
        // Handled apart from the horizontal choice, so a side and a top or bottom bit together put
        // the icon diagonally off the caption.
        if (button_flags & WM_BUTTON_ICON_TOP)
        {
            ty += top_al ? sy + ih : bottom_al ? 0 : (sy + ih) / 2;
            by1 = ty - sy - ih;
            by2 = ty - sy;
        }
        else if (button_flags & WM_BUTTON_ICON_BOTTOM)
        {
            ty -= bottom_al ? sy + ih : top_al ? 0 : (sy + ih) / 2;
            by1 = ty + H + sy - 1;
            by2 = ty + H + sy + ih - 1;
        }
        else
        {
            by1 = ty;
            by2 = ty + H - 1;
            clip_y = false;
        }
    }
    else
    {
        // The strip is the border gap itself, so the gap must be as wide as the icon or the icon's
        // edges are cut.
        if (button_flags & WM_BUTTON_ICON_LEFT)
            bx2 = x + L;
        else if (button_flags & WM_BUTTON_ICON_RIGHT)
            bx1 = x + width - R - 1;
        else if (get_icon_side_room() > 0)
        {
            // Uses the same room that render() keeps the caption out of, so the two cannot
            // overlap. In a list box the strip also stops short of the right gap.
            bx1 = x + width - get_icon_side_room();
            if ((kind_flags & WM_KIND_LIST_BOX) != 0)
                bx2 = x + width - R - 1;
        }
        else
            clip_x = false;
        if (button_flags & WM_BUTTON_ICON_TOP)
            by2 = y + T;
        else if (button_flags & WM_BUTTON_ICON_BOTTOM)
            by1 = y + height - B - 1;
        else
            clip_y = false;
    }
    const WM_SAVED_CLIP button_clip(screen);
    // An axis without a placement falls back to the button's full extent, so the icon is still
    // held inside the button.
    if (clip_x || clip_y)
        screen->intersect_clip(static_cast<int16_t>(clip_x ? bx1 : x), static_cast<int16_t>(clip_y ? by1 : y),
                               static_cast<int16_t>(clip_x ? bx2 : x + width - 1),
                               static_cast<int16_t>(clip_y ? by2 : y + height - 1));
    // An icon larger than its box gets a negative offset and overhangs both sides evenly: a box
    // from 0 to 20 and an icon 30 wide give -5, and the clip trims the rest.
    const int16_t ix = static_cast<int16_t>(bx1 + (bx2 - bx1 - iw) / 2 + shift);
    const int16_t iy = static_cast<int16_t>(by1 + (by2 - by1 - ih) / 2 + shift);
    if (enabled)
        shown.draw_to(ix, iy, screen);
    else
    {
        // A copy of what lay under the icon goes back over it, mostly opaque, so
        // the icon shows through faintly.
        IMAGE under(static_cast<int16_t>(iw), static_cast<int16_t>(ih));
        // The grab must come before the icon is drawn, or the copy would already contain it and
        // nothing would fade.
        under.grab_from(ix, iy, screen);
        shown.draw_to(ix, iy, screen);
        under.set_alpha(208, true, false);
        under.draw_to(ix, iy, screen);
    }
    // Lifts the icon's narrow clip, which would otherwise cut the caption drawn next.
    button_clip.restore();
}

// Chooses the colours, updates the indent bit, then paints from back to front: background, icon,
// caption, arrows, drag image. It writes to the object as well as the image, since shading_flags
// is changed on the way.
void WM_BUTTON::render()
{
    IMAGE* screen = get_target_image();
    if (screen == nullptr || !screen->has_pixels())
        return;
    const int16_t radius = get_corner_radius();
    // Two clips are kept: this one is the caller's and is restored at the very end, while
    // button_clip below holds the button's rectangle, to return to after the caption's narrower
    // clip.
    const WM_SAVED_CLIP saved(screen);
    screen->intersect_clip(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1));
    const WM_SAVED_CLIP button_clip(screen);

    const bool active = state != 0;
    // Keyboard focus gives the same look as the pointer resting on the button.
    const bool over = hovered || focused_object == this;
    // Later choices override earlier ones: background, pointer, active, pressed. The active colour
    // is taken even when invisible, and render_background() then paints no fill.
    COLOUR fill = (over && wbr::visible_colour(mouse_over_colour)) ? mouse_over_colour : background_colour;
    if (active)
        fill = active_colour;
    if (pressed && wbr::visible_colour(highlight_colour))
        fill = highlight_colour;
    // These shades come from the final fill and serve the embossed arrows of a disabled button.
    COLOUR dark = 0, light = 0;
    get_shading_colours(fill, &dark, &light);
    COLOUR text = (active && wbr::visible_colour(active_text_colour)) ? active_text_colour : text_colour;
    if (pressed && wbr::visible_colour(highlight_text_colour))
        text = highlight_text_colour;
    // A pressed or active button drawn in the skin's selection fill keeps the selection's
    // own text colour: the pointer's colour is chosen for the plain background (a link's
    // orange on the page) and reads badly on the blue of a selection.
    const bool pictures = has_state_images();
    // State pictures hide the fill, so with them the selection text rules do not apply and the
    // pointer's text colour may be used.
    const bool pressed_fill = !pictures && pressed && wbr::visible_colour(highlight_colour);
    // An active colour equal to the background does not count as a selection, so the pointer's
    // text colour still applies there.
    const bool active_fill = !pictures && !pressed_fill && active && wbr::visible_colour(active_colour) &&
                             active_colour != background_colour;
    if (over && wbr::visible_colour(mouse_over_text_colour) && !pressed_fill && !active_fill)
        text = mouse_over_text_colour;
    // An active button with a selection fill but no text colour of its own borrows the
    // highlight's.
    if (active_fill && !wbr::visible_colour(active_text_colour) && wbr::visible_colour(highlight_text_colour))
        text = highlight_text_colour;

    // The bit is stored in shading_flags and survives this call, so it must be cleared as well as
    // set, or a released button would stay sunken.
    if ((button_flags & WM_BUTTON_FIXED_BORDER) == 0)
    {
        if (pressed || (indent_when_active && active))
            shading_flags |= WM_BORDER_INDENT;
        else
            shading_flags &= static_cast<uint16_t>(~WM_BORDER_INDENT);
    }
    const bool indented = (shading_flags & WM_BORDER_INDENT) != 0;
    render_background(screen, fill, over, indented, radius);

    int16_t text_flags = 0;
    for (const auto& row : wbr::text_flag_table)
        if (button_flags & row.button)
            text_flags = static_cast<int16_t>(text_flags | row.text);
    // Disabled text drops its own effects and takes the chiselled one, keeping its alignment: 0x21
    // becomes 0x24.
    if (!enabled)
        text_flags = static_cast<int16_t>((text_flags & ~0x07) | 0x04);
    const int16_t shift = get_caption_shift();

    const int32_t W = screen->get_text_width(font_id, font_x_sz, font_y_sz, caption.c_str());
    // A negative font height means the screen's default, so the glyph height is asked for instead.
    const int32_t H = font_y_sz >= 0 ? font_y_sz : screen->get_default_glyph_height();
    const int32_t L = border_left_gap, R = border_right_gap, T = border_top_gap, B = border_bottom_gap;
    int32_t tx = get_caption_x();
    const uint32_t align = button_flags & (WM_BUTTON_TOP | WM_BUTTON_BOTTOM);
    int32_t ty = align == WM_BUTTON_TOP      ? y + T
                 : align == WM_BUTTON_BOTTOM ? y + height - B - H - 1
                                             : y + T + (height - T - B - H) / 2;
    const int32_t iw = get_shown_icon().get_width(), sx = x_spacing;
    if (iw > 0)
        render_icon(screen, tx, ty, W, H, shift);

    // The first and last columns the caption may use, both inclusive.
    int32_t cx1 = x + L, cx2 = x + width - R - 1;
    if (iw > 0 && (button_flags & WM_BUTTON_ICON_ATTACHED))
    {
        if (button_flags & WM_BUTTON_ICON_LEFT)
        {
            cx1 = x + L + (sx + iw) / 2;
            cx2 = x + width + sx + iw / 2 - R - 1;
        }
        else if (button_flags & WM_BUTTON_ICON_RIGHT)
        {
            cx1 = x + L - (sx + iw) / 2;
            cx2 = x + width - sx - iw / 2 - R - 1;
        }
    }
    // An icon placed nowhere in particular keeps to the right end, clear of the caption.
    if (get_icon_side_room() > 0)
        cx2 = std::min<int32_t>(cx2, x + width - get_icon_side_room() - 1);
    // Intersecting can just narrow the clip, so bounds that run past the button's edge do not let
    // text escape it.
    screen->intersect_clip(static_cast<int16_t>(cx1), static_cast<int16_t>(y + T), static_cast<int16_t>(cx2),
                           static_cast<int16_t>(y + height - B - 1));
    // A one-line caption that would leave its room is placed in it again, cut by the
    // toolkit's rule when it is wider.
    std::string fitted;
    // Points into caption or into fitted; fitted is declared outside the block below so that its
    // text outlives it until the draw.
    const char* shown = caption.c_str();
    if (!caption.empty() && !(button_flags & WM_BUTTON_WRAP) && (tx < cx1 || tx + W - 1 > cx2))
    {
        // Both ends are inclusive, hence the 1: columns 104 to 163 give room for 60 pixels.
        const int32_t room = cx2 - cx1 + 1;
        fitted = screen->fit_text(font_id, font_x_sz, font_y_sz, caption.c_str(), room);
        shown = fitted.c_str();
        const int32_t w = screen->get_text_width(font_id, font_x_sz, font_y_sz, shown);
        const uint32_t side = button_flags & (WM_BUTTON_LEFT | WM_BUTTON_RIGHT);
        // Placed by the new width, since the cut text may be shorter than the room: 50 pixels in
        // columns 104 to 163 start at 109 when centred and at 114 when right-justified.
        tx = side == WM_BUTTON_LEFT ? cx1 : side == WM_BUTTON_RIGHT ? cx2 - w + 1 : cx1 + (room - w) / 2;
    }
    if (!caption.empty())
    {
        // Wrapped text is handed the whole inner box and ignores tx and ty, so an attached icon
        // does not push it aside.
        if (button_flags & WM_BUTTON_WRAP)
            screen->draw_text(static_cast<int16_t>(x + L + shift), static_cast<int16_t>(y + T + shift),
                              static_cast<int16_t>(x + width - R - 1 + shift),
                              static_cast<int16_t>(y + height - B - 1 + shift), text, &COLOUR_INVISIBLE,
                              &underline_colour, font_id, font_x_sz, font_y_sz, caption.c_str(), text_flags);
        else
            screen->draw_text_with_effects(static_cast<int16_t>(tx + shift), static_cast<int16_t>(ty + shift), text,
                                           &COLOUR_INVISIBLE, &underline_colour, font_id, font_x_sz, font_y_sz,
                                           shown, text_flags);
    }
    // Back to the button's full rectangle, because arrows may stand in the border gaps that the
    // caption's clip excludes.
    button_clip.restore();

    render_arrows(dark, light, text, shift);

    // Drawn last, so it lies over the button, and before the caller's clip is restored, because it
    // resets the clip.
    if (drag_started)
        render_drag_image(screen);
    saved.restore();
}

void WM_BUTTON::render_arrows(const COLOUR& dark, const COLOUR& light, const COLOUR& text, int16_t shift)
{
    const int16_t bw = get_border_width(shading_type);
    constexpr struct
    {
        uint32_t flag;
        int16_t direction;
        bool at_left;
    } arrows[] = {{WM_BUTTON_LEFT_ARROW, 2, true},
                  {WM_BUTTON_RIGHT_ARROW, 3, false},
                  {WM_BUTTON_UP_ARROW, 0, false},
                  {WM_BUTTON_DOWN_ARROW, 1, false}};
    for (const auto& a : arrows)
    {
        if ((button_flags & a.flag) == 0)
            continue;
        // The arrow gets a square as high as the button inside its border, at the left or right
        // end. With width 100, height 20 and a border of 2 at x 0, that is columns 2 to 17 or 82
        // to 97. Right, up and down arrows share the right-hand square.
        const int32_t x1 = a.at_left ? x + bw : x + width - height + bw;
        const int32_t x2 = a.at_left ? x + height - bw - 1 : x + width - bw - 1;
        const int32_t y1 = y + bw, y2 = y + height - bw - 1;
        auto draw_at = [&](int32_t d, const COLOUR& colour) {
            draw_arrow(static_cast<int16_t>(x1 + d), static_cast<int16_t>(y1 + d), static_cast<int16_t>(x2 + d),
                       static_cast<int16_t>(y2 + d), colour, a.direction, -1, -1);
        };
        if (enabled)
            draw_at(shift, text);
        else
        {
            // Embossed: a light copy one pixel down and right under the dark one.
            draw_at(1, light);
            draw_at(0, dark);
        }
    }
}

void WM_BUTTON::render_drag_image(IMAGE* screen)
{
    // The pointer may be far from the button, whose rectangle is still the clip at this point.
    screen->reset_clip();
    const int16_t px = static_cast<int16_t>(drag_pointer_x + drag_offset_x);
    const int16_t py = static_cast<int16_t>(drag_pointer_y + drag_offset_y);
    // A dedicated dragging picture is drawn as it is, with no ghost blending and no second
    // render().
    if (is_state_frame_loaded(WM_BUTTON_FRAME_DRAGGING))
    {
        state_frames->sets[WM_BUTTON_FRAME_DRAGGING].draw(px, py, static_cast<int16_t>(px + width - 1),
                                                    static_cast<int16_t>(py + height - 1), true, screen, 0);
        return;
    }
    // The nested render() below still sees drag_started set and comes back here; this test ends
    // the recursion.
    if (!wbr::ghost_guard)
        return;
    // The button is drawn at the pointer, then what lay there goes back over it at
    // about five eighths, leaving a see-through ghost.
    IMAGE under(width, height);
    // Taken before the ghost is drawn, so it holds the plain surroundings to blend back.
    under.grab_from(px, py, screen);
    wbr::ghost_guard = false;
    // render() takes its position from x and y, so they are moved for the one call and must be put
    // back, or the button itself would stay at the pointer.
    const int16_t home_x = x, home_y = y;
    x = px;
    y = py;
    // The nested call restores the clip it found, which is the reset one, so the blend below also
    // reaches the ghost's whole area.
    render();
    x = home_x;
    y = home_y;
    under.set_alpha(160, false, false);
    under.draw_to(px, py, screen);
    // Allows ghosts again; left false, later drags without a dragging picture would show nothing
    // at the pointer.
    wbr::ghost_guard = true;
}
