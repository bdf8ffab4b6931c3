// Drawing of progress bars: background and frame, title, trough, the filled and
// remaining parts, and the percentage texts.
#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "gui/widgets/wm_progress_bar.h"
#include "platform/image.h"

// Paints from back to front: background, title, trough, filled and remaining parts, then the
// texts, so each layer lies over the one before it. Geometry is worked out in 32-bit locals and
// narrowed to int16_t at each drawing call. The horizontal and vertical branches share one trough
// rectangle and the small lambdas that do this narrowing.
void WM_PROGRESS_BAR::render()
{
    // Set before the early return, so a bar with no size or no target pixels still counts as
    // visible.
    visible = true;
    IMAGE* screen = get_target_image();
    if (!screen->has_pixels() || width <= 0 || height <= 0)
        return;
    const bool images = has_images();
    const bool stretch = !(bar_flags & WM_PB_DONT_RESIZE_IMAGES);
    const auto font = static_cast<int8_t>(font_id);
    const int32_t X = x, Y = y, W = width, H = height;
    int32_t left = X + left_gap;
    // Stays 0 for picture skins and for WM_PB_ONLY_BAR; only the drawn trough has a border that
    // the fill must keep clear of.
    int32_t inset = 0;
    if (!(bar_flags & WM_PB_ONLY_BAR))
    {
        if (images)
            bg_images.draw(x, y, static_cast<int16_t>(X + W - 1),
                           static_cast<int16_t>(Y + H - 1), stretch, screen, BLIT_MODE_BLEND);
        else
        {
            // A fully transparent background leaves what lies beneath in place, while the frame
            // below is still drawn.
            if (get_alpha(back_colour) != 0)
                screen->fill_rect(x, y, static_cast<int16_t>(X + W - 1), static_cast<int16_t>(Y + H - 1), back_colour,
                                  true);
            if (!(bar_flags & WM_PB_NO_FRAME))
                draw_shaded_box(x, y, static_cast<int16_t>(X + W - 1), static_cast<int16_t>(Y + H - 1), 15,
                                back_colour, 1, -1);
            inset = get_border_width(6);
        }
        if (has_title)
        {
            const int32_t tw = screen->get_text_width(font, font_x_sz, font_y_sz, title.c_str());
            screen->draw_text(static_cast<int16_t>(X + left_gap), static_cast<int16_t>(Y + top_gap),
                              static_cast<int16_t>(X + left_gap + tw), static_cast<int16_t>(Y + H - bottom_gap - 1),
                              title_colour, nullptr, nullptr, font, font_x_sz, font_y_sz, title.c_str(), 0);
            // The trough starts one more left_gap after the title. With X = 10, left_gap = 4 and a
            // title 50 wide, the text runs from 14 to 64 and the trough starts at 68.
            left = X + 2 * left_gap + tw;
        }
    }
    // Right and bottom are the last pixels inside the trough, hence the -1.
    const int32_t right = X + W - right_gap - 1;
    const int32_t top = Y + top_gap;
    const int32_t bottom = Y + H - bottom_gap - 1;
    if (!(bar_flags & WM_PB_ONLY_BAR))
    {
        if (images)
            empty_images.draw(static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                              static_cast<int16_t>(bottom), stretch, screen, BLIT_MODE_BLEND);
        else
            draw_shaded_box(static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                            static_cast<int16_t>(bottom), 0x800F, back_colour, 6, -1);
    }
    // Distances between inclusive edges, one less than the pixel count: left 2 and right 97 give
    // tw = 95. This tw is the trough's, not the title width above.
    const int32_t tx = left, ty = top, tw = right - left, th = bottom - top;
    const int32_t il = tx + inset, it = ty + inset, ir = tx + tw - inset, ib = ty + th - inset;

    // 24 bytes hold the longest 64-bit number with its sign (20 characters), the percent sign and
    // the closing zero.
    char percent[24], remaining[24];
    std::snprintf(percent, sizeof percent, "%" PRId64 "%%", get_percentage());
    std::snprintf(remaining, sizeof remaining, "%" PRId64 "%%", get_remaining_percentage());
    // A maximum of 0 or less counts as full, so no picture of a remaining part is drawn for it.
    const bool full = maximum <= 0 || position >= maximum;
    const char* shown = has_bar_text ? bar_text.c_str() : percent;
    const int32_t shown_w = screen->get_text_width(font, font_x_sz, font_y_sz, shown);
    const int32_t text_h = font_y_sz;
    // The inset comes off both ends, so the text box's height is odd exactly when th is; the extra
    // row makes it even.
    const int32_t odd = th % 2 != 0 ? 1 : 0;
    auto text = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2, const COLOUR& colour, const char* t) {
        screen->draw_text(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                          static_cast<int16_t>(y2), colour, nullptr, nullptr, font, font_x_sz, font_y_sz, t, 0);
    };
    auto frame_set = [&](IMAGE_FRAME_SET& set, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        set.draw(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                 static_cast<int16_t>(y2), stretch, screen, BLIT_MODE_BLEND);
    };
    auto part = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2, const COLOUR& colour) {
        draw_part(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                  static_cast<int16_t>(y2), colour);
    };
    const bool on_bar = (bar_flags & WM_PB_TEXT_ON_BAR) != 0;
    const bool alt_text = on_bar && (bar_flags & WM_PB_ALT_PERCENTAGE);

    if (!(bar_flags & WM_PB_VERTICAL))
    {
        // A full bar's fill ends one pixel past the trough's right edge; kept, as skins
        // are drawn to match it.
        int32_t v = get_fill_extent(tw, inset);
        if (images)
        {
            // The fill picture is never squeezed below its smallest width. At position 0 it is
            // left out altogether, though v keeps that width and still places the texts.
            v = std::max<int32_t>(v, full_images.get_min_width());
            if (position != 0)
                frame_set(full_images, il, it, tx + v, ib);
            if (alt_images.is_loaded())
            {
                v = std::max<int32_t>(v, alt_images.get_min_width());
                if (!full)
                    frame_set(alt_images, tx + v, it, ir, ib);
            }
        }
        else
        {
            part(il, it, tx + v, ib, fill_colour);
            if (get_alpha(empty_colour) != 0)
                part(tx + v, it, ir, ib, empty_colour);
        }
        if (alt_text)
        {
            const int32_t alt_w = screen->get_text_width(font, font_x_sz, font_y_sz, remaining);
            // The remaining text follows the fill while it fits, then sticks to the right end.
            // With ir = 100 and a text 20 wide, a fill ending at 70 puts it at 70, one ending at
            // 90 puts it at 79.
            const int32_t from = alt_w < ir - (tx + v) ? tx + v : ir - alt_w - 1;
            text(from, it, ir, ib + odd, alt_text_colour, remaining);
        }
        if (on_bar)
            text(il, it, std::max(tx + v, il + shown_w + 1), ib + odd, text_colour, shown);
        else
            text(il, it, ir, ib + odd, text_colour, shown);
    }
    else
    {
        const int32_t n = get_fill_extent(th, inset);
        // A vertical bar fills upwards: ty = 10, th = 100 and n = 30 put the fill's top at 80.
        const int32_t fill_top = ty + th - n;
        if (images)
        {
            // Pictures of the filled part stay within it, however short it is.
            WM_SAVED_CLIP clip(screen);
            if (position != 0)
            {
                screen->intersect_clip(static_cast<int16_t>(il), static_cast<int16_t>(fill_top),
                                       static_cast<int16_t>(ir), static_cast<int16_t>(ib));
                frame_set(full_images, il, fill_top, ir, ib);
                // Without this the next clip would be intersected with the filled area, leaving at
                // most the edge the two share.
                clip.restore();
            }
            if (alt_images.is_loaded() && !full)
            {
                screen->intersect_clip(static_cast<int16_t>(il), static_cast<int16_t>(it), static_cast<int16_t>(ir),
                                       static_cast<int16_t>(fill_top));
                frame_set(alt_images, il, it, ir, fill_top);
                clip.restore();
            }
        }
        else
        {
            part(il, fill_top, ir, ib, fill_colour);
            if (get_alpha(empty_colour) != 0)
                part(il, it, ir, fill_top, empty_colour);
        }
        if (alt_text)
            text(il, it, ir, std::max(fill_top, it + text_h), alt_text_colour, remaining);
        // A fill shorter than the text gets a box reaching above it: ib = 100, fill_top = 95 and
        // text_h = 12 start the text at 87.
        if (on_bar)
            text(il, ib - fill_top >= text_h ? fill_top : ib - text_h - 1, ir, ib, text_colour, shown);
        else
            text(il, it, ir, ib + odd, text_colour, shown);
    }
}
