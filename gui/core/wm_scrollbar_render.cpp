// WM_SCROLLBAR::render: from the bar's state images when it has a usable set, else
// painted from its four colours.
#include "gui/core/shaded_box.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/widgets/wm_value.h"
#include "platform/image.h"

#include <algorithm>

namespace wm_scrollbar_render_impl
{
// Chooses the picture for one part, in falling priority: disabled, held down, mouse over, normal.
// A negative slot number means the part has no such picture. A disabled or over picture that is
// not loaded is passed over, so a disabled part without its own picture is drawn by the remaining
// tests, down to the normal one.
const IMAGE_FRAME_SET& pick(const IMAGE_FRAME_SET* images, int normal, int disabled, int down, int over,
                            bool is_disabled, bool is_down, bool is_over)
{
    if (is_disabled && disabled >= 0 && images[disabled].is_loaded())
        return images[disabled];
    if (is_down && down >= 0)
        return images[down];
    if (is_over && images[over].is_loaded())
        return images[over];
    return images[normal];
}

// A chamfered outline: the sides short of the corners, and a diagonal across each.
void draw_chamfered_rect(IMAGE* screen, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const COLOUR& colour)
{
    // The cut is a third of the frame corner size, but at least 1. A corner size of 9 gives 3,
    // while 2 would give 0 and is raised to 1, which closes the outline into a plain rectangle.
    const int32_t c = std::max<int32_t>(1, IMAGE::get_frame_corner_size(static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                                                                       static_cast<int16_t>(x2), static_cast<int16_t>(y2)) / 3);
    auto line = [&](int32_t a, int32_t b, int32_t c2, int32_t d) {
        screen->draw_line(static_cast<int16_t>(a), static_cast<int16_t>(b), static_cast<int16_t>(c2),
                          static_cast<int16_t>(d), colour, 1, true);
    };
    // With x1 = y1 = 10 and a cut of 3, the top side starts at x 13, the left side at y 13, and
    // the diagonal runs from (10,12) to (12,10), so sides and diagonals meet without overlapping.
    line(x1 + c, y1, x2 - c, y1);
    line(x1 + c, y2, x2 - c, y2);
    line(x1, y1 + c, x1, y2 - c);
    line(x2, y1 + c, x2, y2 - c);
    line(x1, y1 + c - 1, x1 + c - 1, y1);
    line(x2 - c + 1, y1, x2, y1 + c - 1);
    line(x1, y2 - c + 1, x1 + c - 1, y2);
    line(x2 - c + 1, y2, x2, y2 - c + 1);
}
} // namespace wm_scrollbar_render_impl

namespace wsr = wm_scrollbar_render_impl;

// Draws nothing without a target image that has pixels or without a value. Both drawing paths get
// the same slider position and differ only in how they paint around it.
void WM_SCROLLBAR::render()
{
    IMAGE* screen = get_target_image();
    if (screen == nullptr || !screen->has_pixels() || slew_value == nullptr)
        return;
    // The position comes from last_value, the value the bar has recorded, and not from a fresh
    // reading of slew_value.
    const int32_t P = get_slider_position(last_value);
    if (has_images())
        render_images(screen, P);
    else
        render_painted(screen, P);
}

void WM_SCROLLBAR::render_images(IMAGE* screen, int32_t P)
{
    // Bit 0x10 turns stretching off; without it the pictures are drawn with stretching on.
    const bool stretch = (drawing_flags & 0x10) == 0;
    // Focus counts as mouse over for each part, so a focused bar shows the over pictures of its
    // buttons, track and slider together.
    const bool focused = focused_object == this;
    const int32_t B = button_length, S = slider_length;
    // Right and bottom edges are inclusive: x = 10 and width = 100 give x2 = 109.
    const int32_t x2 = x + width - 1, y2 = y + height - 1;
    auto put = [&](const IMAGE_FRAME_SET& set, int32_t a, int32_t b, int32_t c, int32_t d) {
        const_cast<IMAGE_FRAME_SET&>(set).draw(static_cast<int16_t>(a), static_cast<int16_t>(b),
                                               static_cast<int16_t>(c), static_cast<int16_t>(d), stretch, screen, 0);
    };
    // The track starts as the whole widget and gives up the button areas below, so a bar without
    // buttons has its track picture over its full length.
    int32_t bx1 = x, by1 = y, bx2 = x2, by2 = y2;
    if (orientation == WM_SCROLLBAR_HORIZONTAL_BUTTONS || orientation == WM_SCROLLBAR_VERTICAL_BUTTONS)
    {
        const IMAGE_FRAME_SET& less = wsr::pick(images, WM_SB_LESS_UP, WM_SB_LESS_DISABLED, WM_SB_LESS_DOWN,
                                                WM_SB_LESS_OVER, !enabled, repeat_mode == WM_STEP_LINE_LESS,
                                                focused || over_less);
        const IMAGE_FRAME_SET& more = wsr::pick(images, WM_SB_MORE_UP, WM_SB_MORE_DISABLED, WM_SB_MORE_DOWN,
                                                WM_SB_MORE_OVER, !enabled, repeat_mode == WM_STEP_LINE_MORE,
                                                focused || over_more);
        if (orientation == WM_SCROLLBAR_HORIZONTAL_BUTTONS)
        {
            // With x = 10, width = 100 and B = 16, the less button covers 10 to 25, the more
            // button 94 to 109, and the track keeps 26 to 93.
            put(less, x, y, x + B - 1, y2);
            put(more, x + width - B, y, x2, y2);
            bx1 = x + B;
            bx2 = x + width - 1 - B;
        }
        else
        {
            // The buttons swap ends here compared with the horizontal case, because the maximum of
            // a vertical bar is at the top.
            put(more, x, y, x2, y + B - 1);
            put(less, x, y + height - B, x2, y2);
            by1 = y + B;
            by2 = y + height - 1 - B;
        }
    }
    // The track has no held picture, hence the -1 and the false.
    put(wsr::pick(images, WM_SB_BAR, WM_SB_BAR_DISABLED, -1, WM_SB_BAR_OVER, !enabled, false, focused || over_bar),
        bx1, by1, bx2, by2);
    // The slider goes last because it lies on top of the track picture.
    const IMAGE_FRAME_SET& slider = wsr::pick(images, WM_SB_SLIDER_UP, WM_SB_SLIDER_DISABLED, WM_SB_SLIDER_DOWN,
                                              WM_SB_SLIDER_OVER, !enabled, dragging, focused || over_slider);
    // P is the slider's first row when vertical, but the column just after its end when
    // horizontal. With P = 50 and S = 10 the slider covers rows 50 to 59 or columns 40 to 49.
    if (is_vertical())
        put(slider, x, P, x2, P + S - 1);
    else
        put(slider, P - S, y, P - 1, y2);
}

void WM_SCROLLBAR::render_painted(IMAGE* screen, int32_t P)
{
    const bool shaded = (drawing_flags & 0x01) != 0;
    const bool vfade = (drawing_flags & 0x02) != 0;
    // When both fade bits are set the vertical fade wins, so at most one of the two flags is true.
    const bool hfade = !vfade && (drawing_flags & 0x04) != 0;
    const int32_t B = button_length, S = slider_length;
    const int32_t x2 = x + width - 1, y2 = y + height - 1;
    auto s16 = [](int32_t v) { return static_cast<int16_t>(v); };
    // One element: its fill (solid or fading to black; a held button fades from black)
    // then its outline.
    auto element = [&](int32_t fx1, int32_t fy1, int32_t fx2, int32_t fy2, int32_t ox1, int32_t oy1, int32_t ox2,
                       int32_t oy2, const COLOUR& colour, bool held) {
        // The swapped colours show only when a fade is on. Without one the fill stays in the plain
        // colour, and the indented border alone marks a held button.
        const COLOUR first = held ? COLOUR(0xFF000000u) : colour;
        const COLOUR second = held ? colour : COLOUR(0xFF000000u);
        if (shaded)
            screen->draw_styled_box(s16(fx1), s16(fy1), s16(fx2), s16(fy2), -1, 0xF, vfade || hfade ? first : colour,
                                    second, 100, static_cast<int16_t>(vfade ? 2 : hfade ? 1 : 0));
        else if (vfade)
            screen->fill_vertical_gradient(s16(fx1), s16(fy1), s16(fx2), s16(fy2), first, second, true);
        else if (hfade)
            screen->fill_horizontal_gradient(s16(fx1), s16(fy1), s16(fx2), s16(fy2), first, second, true);
        else
            screen->fill_rect(s16(fx1), s16(fy1), s16(fx2), s16(fy2), colour, true);
        uint16_t border = shaded ? 0x00FF : 0x000F;
        if (held)
            border |= WM_BORDER_INDENT;
        // The outline has its own rectangle because the slider's fill and outline differ in size.
        draw_shaded_box(s16(ox1), s16(oy1), s16(ox2), s16(oy2), border, colour, shaded ? 1 : 4, -1);
    };
    auto separator = [&](int32_t a, int32_t b, int32_t c, int32_t d) {
        if (!shaded)
            screen->draw_line(s16(a), s16(b), s16(c), s16(d), shading_middle_colour, 1, true);
    };
    auto arrow = [&](int32_t a, int32_t b, int32_t c, int32_t d, int16_t direction, int16_t mx, int16_t my) {
        draw_arrow(s16(a), s16(b), s16(c), s16(d), arrow_colour, direction, mx, my);
    };

    // The background covers the whole widget, so it must come before the slider and buttons that
    // are painted over it.
    if (shaded)
        screen->draw_styled_box(x, y, s16(x2), s16(y2), -1, 0xF, bar_colour, 0xFF000000u, 100, 0);
    else
        screen->fill_rect(x, y, s16(x2), s16(y2), bar_colour, true);

    if (is_vertical())
    {
        // With P = 50 and S = 10 the fill covers rows 50 to 59 and the outline 51 to 58. This
        // leaves the first and last rows to the separators.
        element(x + 2, P, x + width - 3, P + S - 1, x + 2, P + 1, x + width - 3, P + S - 2, slider_colour, false);
        separator(x + 2, P, x + width - 3, P);
        separator(x + 2, P + S - 1, x + width - 3, P + S - 1);
    }
    else
    {
        // With P = 50 and S = 10 the plain fill covers columns 42 to 50 and the separators stand
        // at 41 and 50. A shaded slider ends at 48 for both fill and outline, as it gets no
        // separators.
        element(P - S + 2, y + 2, shaded ? P - 2 : P, y + height - 3, P - S + 2, y + 2, shaded ? P - 2 : P - 1, y + height - 3,
                slider_colour, false);
        separator(P, y + 2, P, y + height - 3);
        separator(P - S + 1, y + 2, P - S + 1, y + height - 3);
    }

    // Buttons are painted after the slider, so they cover it wherever the two overlap.
    if (orientation == WM_SCROLLBAR_VERTICAL_BUTTONS)
    {
        const bool more_held = repeat_mode == WM_STEP_LINE_MORE, less_held = repeat_mode == WM_STEP_LINE_LESS;
        // With y = 10 and B = 16 the top button covers rows 12 to 27, its separator is row 28, and
        // the arrow gets rows 13 to 26, one pixel in from each edge.
        element(x + 2, y + 2, x + width - 3, y + B + 1, x + 2, y + 2, x + width - 3, y + B + 1, button_colour,
                more_held);
        separator(x + 2, y + B + 2, x + width - 3, y + B + 2);
        arrow(x + 3, y + 3, x + width - 4, y + B, 0, 1, 3);
        // The bottom button mirrors the top one: with y = 10, height = 100 and B = 16 it covers
        // rows 92 to 107, with its separator at 91.
        element(x + 2, y + height - B - 2, x + width - 3, y + height - 3, x + 2, y + height - B - 2, x + width - 3,
                y + height - 3, button_colour, less_held);
        separator(x + 2, y + height - 3 - B, x + width - 3, y + height - 3 - B);
        arrow(x + 3, y + height - B - 1, x + width - 4, y + height - 4, 1, 1, 3);
    }
    else if (orientation == WM_SCROLLBAR_HORIZONTAL_BUTTONS)
    {
        const bool more_held = repeat_mode == WM_STEP_LINE_MORE, less_held = repeat_mode == WM_STEP_LINE_LESS;
        element(x + 2, y + 2, x + B + 1, y + height - 3, x + 2, y + 2, x + B + 1, y + height - 3, button_colour,
                less_held);
        separator(x + B + 2, y + 2, x + B + 2, y + height - 3);
        // The direction argument is 0 for the top button, 1 for the bottom, 2 for the left and 3
        // for the right. The last two arguments swap from 1, 3 to 3, 1 between vertical and
        // horizontal bars.
        arrow(x + 3, y + 3, x + B, y + height - 4, 2, 3, 1);
        element(x + width - B - 3, y + 2, x + width - 3, y + height - 3, x + width - B - 2, y + 2, x + width - 3,
                y + height - 3, button_colour, more_held);
        separator(x + width - 3 - B, y + 2, x + width - 3 - B, y + height - 3);
        arrow(x + width - B - 1, y + 3, x + width - 4, y + height - 4, 3, 3, 1);
    }

    // This inner frame sits one pixel inside the widget, and the outer border follows on the very
    // edge. Both come last so that no fill covers them.
    if (shaded)
        wsr::draw_chamfered_rect(screen, x + 1, y + 1, x + width - 2, y + height - 2, shading_middle_colour);
    else
        screen->draw_rect(s16(x + 1), s16(y + 1), s16(x + width - 2), s16(y + height - 2), shading_middle_colour, 1,
                          RECT_SIDE_ALL);
    draw_shaded_box(x, y, s16(x2), s16(y2), shaded ? 0x80FF : 0x800F, bar_colour, shaded ? 1 : 4, -1);
}
