// Drawing of text entry fields: background, border, icon, selection, text or stars,
// and the cursor line.
#include <algorithm>

#include "gui/core/wm_text_edit.h"

void WM_TEXT_EDIT::render()
{
    IMAGE* screen = get_target_image();
    if (!screen->has_pixels())
        return;
    const auto x2 = static_cast<int16_t>(x + width - 1);
    const auto y2 = static_cast<int16_t>(y + height - 1);
    if (background_image.is_loaded())
        background_image.draw(x, y, x2, y2, !(draw_flags & WM_TE_KEEP_IMAGE_SIZE), screen, BLIT_MODE_BLEND);
    else if (draw_flags & WM_TE_DARKENED)
        screen->darken_rect(x, y, x2, y2, 50);
    else if (get_alpha(background_colour) != 0)
        screen->fill_rect(x, y, x2, y2, background_colour, true);
    if (draw_flags & WM_TE_INDENTED_BORDER)
        draw_shaded_box(x, y, x2, y2, 0x800F, background_colour, 1, -1);
    else if (draw_flags & WM_TE_RAISED_BORDER)
        draw_shaded_box(x, y, x2, y2, 0x000F, background_colour, 1, -1);

    WM_SAVED_CLIP clip(screen);
    if (icon.get_height() > 0)
    {
        int32_t ax1 = x, ax2 = x2, ay1 = y, ay2 = y2;
        if (draw_flags & WM_TE_ICON_LEFT)
            ax2 = x + left_gap;
        else if (draw_flags & WM_TE_ICON_RIGHT)
            ax1 = x + width - right_gap - 1;
        if (draw_flags & WM_TE_ICON_TOP)
            ay2 = y + top_gap;
        else if (draw_flags & WM_TE_ICON_BOTTOM)
            ay1 = y + height - bottom_gap - 1;
        screen->intersect_clip(static_cast<int16_t>(ax1), static_cast<int16_t>(ay1), static_cast<int16_t>(ax2),
                               static_cast<int16_t>(ay2));
        icon.draw_to(static_cast<int16_t>(ax1 + (ax2 - ax1 + 1 - icon.get_width()) / 2),
                     static_cast<int16_t>(ay1 + (ay2 - ay1 + 1 - icon.get_height()) / 2), screen, BLIT_MODE_BLEND);
        clip.restore();
    }
    screen->intersect_clip(static_cast<int16_t>(x + left_gap), static_cast<int16_t>(y + top_gap),
                           static_cast<int16_t>(x + width - 1 - right_gap),
                           static_cast<int16_t>(y + height - 1 - bottom_gap));
    if (draw_flags & WM_TE_PASSWORD)
        render_password(screen);
    else
        render_normal(screen);
    clip.restore();
}

void WM_TEXT_EDIT::render_normal(IMAGE* screen)
{
    const int16_t s = get_first_shown_char();
    const char* t = text.c_str();
    auto w = [&](int32_t i) -> int32_t { return text_width(t + i); };
    const int32_t ws = w(s);
    const int32_t ty = y + top_gap;
    if (has_selection())
    {
        const int32_t a = std::min(selection_start, selection_end);
        const int32_t b = std::max(selection_start, selection_end);
        screen->fill_rect(static_cast<int16_t>(x + left_gap - 1 + ws - w(a)), static_cast<int16_t>(ty),
                          static_cast<int16_t>(x + left_gap - 1 + ws - w(b)),
                          static_cast<int16_t>(ty + font_y_size - 1), selection_colour, true);
    }
    const COLOUR none = COLOUR_INVISIBLE;
    screen->draw_text_with_effects(static_cast<int16_t>(x + left_gap), static_cast<int16_t>(ty), text_colour, &none,
                                   &none, font_id, font_x_size, font_y_size, t + s, enabled ? 0 : 4);
    if (focused_object == this)
    {
        const auto cx = static_cast<int16_t>(x + left_gap + ws - w(cursor));
        screen->draw_line(cx, static_cast<int16_t>(ty), cx, static_cast<int16_t>(ty + font_y_size - 1), cursor_colour);
    }
}

void WM_TEXT_EDIT::render_password(IMAGE* screen)
{
    const int32_t w = std::max<int32_t>(text_width("*"), 1);
    int32_t c = length();
    while (c > 0 && c * w >= width - left_gap - right_gap)
        --c;
    const int32_t ty = y + top_gap;
    for (int32_t i = 0; i < c; ++i)
        screen->draw_text_with_effects(static_cast<int16_t>(x + left_gap + i * w), static_cast<int16_t>(ty),
                                       text_colour, &background_colour, nullptr, font_id, font_x_size, font_y_size,
                                       "*", enabled ? 0 : 4);
    if (focused_object == this)
    {
        const auto cx = static_cast<int16_t>(x + left_gap + std::min<int32_t>(cursor, c) * w + 1);
        screen->draw_line(cx, static_cast<int16_t>(ty), cx, static_cast<int16_t>(ty + font_y_size - 1), cursor_colour);
    }
}
