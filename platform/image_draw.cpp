// IMAGE: shapes. Rectangles, lines, rounded frames and boxes, anti-aliased circles,
// gradient fills and darkening.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/image.h"
#include "platform/platform_status.h"

namespace image_draw_impl
{
// The circle coverage mask: three sub-samples per pixel each way. One static block so
// that drawing a badge allocates nothing; only the part a circle needs is cleared.
constexpr int32_t circle_mask_size = 3 * 1024 * 1024;
uint8_t circle_mask[circle_mask_size];

inline void order(int32_t& a, int32_t& b)
{
    if (b < a)
        std::swap(a, b);
}

inline COLOUR interpolate_colour(COLOUR from, COLOUR to, int32_t step, int32_t span, bool with_alpha)
{
    if (span == 0)
        return with_alpha ? from : (from | 0xFF000000u);
    uint32_t out = with_alpha ? 0u : 0xFF000000u;
    for (int shift = with_alpha ? 24 : 16; shift >= 0; shift -= 8)
    {
        const int32_t a = static_cast<int32_t>((from >> shift) & 0xFFu);
        const int32_t b = static_cast<int32_t>((to >> shift) & 0xFFu);
        const int32_t v = a + (b - a) * step / span;
        out |= (static_cast<uint32_t>(v) & 0xFFu) << shift;
    }
    return out;
}

#if defined(__SSE2__)
// Runs the red, green and blue of a row's pixels through a sum on sixteen-bit lanes,
// four pixels at a time, each pixel keeping its alpha; returns how many pixels it did
// (the rest, fewer than four, are the caller's).
template <typename LANES> int32_t change_four_at_a_time(COLOUR* row, int32_t count, LANES lanes)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha_bits = _mm_set1_epi32(static_cast<int32_t>(0xFF000000u));
    int32_t x = 0;
    for (; x + 4 <= count; x += 4)
    {
        auto* at = reinterpret_cast<__m128i*>(row + x);
        const __m128i pixels = _mm_loadu_si128(at);
        const __m128i changed =
            _mm_packus_epi16(lanes(_mm_unpacklo_epi8(pixels, zero)), lanes(_mm_unpackhi_epi8(pixels, zero)));
        _mm_storeu_si128(
            at, _mm_or_si128(_mm_andnot_si128(alpha_bits, changed), _mm_and_si128(alpha_bits, pixels)));
    }
    return x;
}
#endif

// A translucent colour mixed into a row of pixels, four at a time where the processor
// can: the panels and boxes of every page are such fills, and the pixel-by-pixel mix was
// most of a page's painting. Each channel is (colour x alpha + pixel x (255 - alpha)) / 256
// and the pixel keeps its alpha, exactly as mix_colour_channels has it: the sums stay
// below 65536, so sixteen-bit lanes hold them whole.
void mix_colour_into_row(COLOUR* row, int32_t count, COLOUR colour, uint32_t alpha)
{
    int32_t x = 0;
#if defined(__SSE2__)
    const __m128i colour_part =
        _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int32_t>(colour)), _mm_setzero_si128()),
                        _mm_set1_epi16(static_cast<int16_t>(alpha)));
    const __m128i pixel_weight = _mm_set1_epi16(static_cast<int16_t>(255u - alpha));
    x = change_four_at_a_time(
        row, count,
        [&](__m128i channels)
        { return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(channels, pixel_weight), colour_part), 8); });
#endif
    for (; x < count; ++x)
        row[x] = mix_colour_channels(row[x], colour, alpha);
}

// Red, green and blue of a row of pixels darkened to keep / 100 of their values (keep at
// most 100), rounded down, alpha kept; four pixels at a time where the processor can. A
// value times keep is at most 25,500, and times 41,944 / 2^22 it rounds down to the same
// whole number as divided by 100 (the factor is a little over 1/100 and the excess never
// reaches the next whole number), so the quick way is exact.
void darken_row(COLOUR* row, int32_t count, uint32_t keep, const uint8_t (&darkened)[256])
{
    int32_t x = 0;
#if defined(__SSE2__)
    const __m128i keep16 = _mm_set1_epi16(static_cast<int16_t>(keep));
    const __m128i by_hundred = _mm_set1_epi16(static_cast<int16_t>(41944));
    x = change_four_at_a_time(
        row, count,
        [&](__m128i channels)
        { return _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(channels, keep16), by_hundred), 6); });
#endif
    for (; x < count; ++x)
    {
        const COLOUR c = row[x];
        row[x] = (c & 0xFF000000u) | (static_cast<uint32_t>(darkened[(c >> 16) & 0xFFu]) << 16) |
                 (static_cast<uint32_t>(darkened[(c >> 8) & 0xFFu]) << 8) | darkened[c & 0xFFu];
    }
}

// Blends, or copies when blending is off; alpha 0 and the opaque limit as everywhere.
inline void put_pixel(COLOUR* p, COLOUR colour, bool blend)
{
    if (blend)
        blend_pixel(p, colour);
    else
        *p = colour;
}
} // namespace image_draw_impl

bool IMAGE::clip_and_mark_area(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2)
{
    image_draw_impl::order(x1, x2);
    image_draw_impl::order(y1, y2);
    if (x2 < clip_left || x1 > clip_right || y2 < clip_top || y1 > clip_bottom)
        return false;
    x1 = std::max<int32_t>(x1, clip_left);
    x2 = std::min<int32_t>(x2, clip_right);
    y1 = std::max<int32_t>(y1, clip_top);
    y2 = std::min<int32_t>(y2, clip_bottom);
    add_dirty_rect(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                   static_cast<int16_t>(y2));
    return true;
}

void IMAGE::fill_rect(int16_t x1_, int16_t y1_, int16_t x2_, int16_t y2_, const COLOUR& colour, bool blend)
{
    if (!check_drawable())
        return;
    int32_t x1 = x1_, y1 = y1_, x2 = x2_, y2 = y2_;
    if (!clip_and_mark_area(x1, y1, x2, y2))
        return;
    const COLOUR c = colour;
    const uint32_t a = c >> 24;
    if (blend && a == 0)
        return;
    const bool copy = !blend || a >= opaque_alpha_limit;
    for (int32_t y = y1; y <= y2; ++y)
    {
        COLOUR* row = get_row(static_cast<int16_t>(y));
        if (copy)
            std::fill(row + x1, row + x2 + 1, c);
        else
            image_draw_impl::mix_colour_into_row(row + x1, x2 - x1 + 1, c, a);
    }
}

void IMAGE::clear(const COLOUR& colour, bool whole_image)
{
    if (!whole_image)
    {
        fill_rect(clip_left, clip_top, clip_right, clip_bottom, colour, false);
        return;
    }
    const int16_t l = clip_left, r = clip_right, t = clip_top, b = clip_bottom;
    reset_clip();
    fill_rect(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), colour, false);
    clip_left = l;
    clip_right = r;
    clip_top = t;
    clip_bottom = b;
}

namespace image_draw_impl
{
// One one-pixel outline; the corner pixels belong to the vertical sides.
void draw_rect_outline(IMAGE& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLOUR colour,
                       int16_t sides)
{
    const int32_t cl = image.get_clip_left(), cr = image.get_clip_right();
    const int32_t ct = image.get_clip_top(), cb = image.get_clip_bottom();
    if (x2 < cl || x1 > cr || y2 < ct || y1 > cb)
        return;
    const bool left = (sides & RECT_SIDE_LEFT) && x1 >= cl;
    const bool right = (sides & RECT_SIDE_RIGHT) && x2 <= cr;
    const bool top = (sides & RECT_SIDE_TOP) && y1 >= ct;
    const bool bottom = (sides & RECT_SIDE_BOTTOM) && y2 <= cb;
    x1 = std::max(x1, cl);
    x2 = std::min(x2, cr);
    y1 = std::max(y1, ct);
    y2 = std::min(y2, cb);
    image.add_dirty_rect(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                         static_cast<int16_t>(y2));
    if (top)
    {
        COLOUR* row = image.get_row(static_cast<int16_t>(y1));
        for (int32_t x = x1 + 1; x < x2; ++x)
            blend_pixel(row + x, colour);
    }
    if (bottom)
    {
        COLOUR* row = image.get_row(static_cast<int16_t>(y2));
        for (int32_t x = x1 + 1; x < x2; ++x)
            blend_pixel(row + x, colour);
    }
    for (int32_t y = y1; y <= y2; ++y)
    {
        COLOUR* row = image.get_row(static_cast<int16_t>(y));
        if (left)
            blend_pixel(row + x1, colour);
        if (right)
            blend_pixel(row + x2, colour);
    }
}
} // namespace image_draw_impl

void IMAGE::draw_rect(int16_t x1_, int16_t y1_, int16_t x2_, int16_t y2_, const COLOUR& colour,
                      int16_t thickness, int16_t sides)
{
    // Colours come from skins, team data and HTML: an invisible one simply draws nothing.
    if (get_alpha(colour) == 0 || !check_drawable())
        return;
    int32_t x1 = x1_, y1 = y1_, x2 = x2_, y2 = y2_;
    image_draw_impl::order(x1, x2);
    image_draw_impl::order(y1, y2);
    if (thickness >= 2)
    {
        const int32_t t = thickness / 2;
        for (int32_t k = 0; k < thickness; ++k)
            image_draw_impl::draw_rect_outline(*this, x1 - t + k, y1 - t + k, x2 + t - k, y2 + t - k, colour,
                                               sides);
        return;
    }
    image_draw_impl::draw_rect_outline(*this, x1, y1, x2, y2, colour, sides);
}

void IMAGE::draw_xor_rect(int16_t x1_, int16_t y1_, int16_t x2_, int16_t y2_, const COLOUR& colour)
{
    if (get_alpha(colour) == 0 || !check_drawable())
        return;
    int32_t x1 = x1_, y1 = y1_, x2 = x2_, y2 = y2_;
    image_draw_impl::order(x1, x2);
    image_draw_impl::order(y1, y2);
    if (x2 < clip_left || x1 > clip_right || y2 < clip_top || y1 > clip_bottom)
        return;
    const bool left = x1 >= clip_left, right = x2 <= clip_right;
    const bool top = y1 >= clip_top, bottom = y2 <= clip_bottom;
    x1 = std::max<int32_t>(x1, clip_left);
    x2 = std::min<int32_t>(x2, clip_right);
    y1 = std::max<int32_t>(y1, clip_top);
    y2 = std::min<int32_t>(y2, clip_bottom);
    add_dirty_rect(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                   static_cast<int16_t>(y2));
    const COLOUR c = colour;
    auto invert = [c](COLOUR* p) { *p = (*p ^ c) | 0xFF000000u; };
    if (top)
    {
        COLOUR* row = get_row(static_cast<int16_t>(y1));
        for (int32_t x = x1; x <= x2; ++x)
            invert(row + x);
    }
    if (bottom)
    {
        COLOUR* row = get_row(static_cast<int16_t>(y2));
        for (int32_t x = x1; x <= x2; ++x)
            invert(row + x);
    }
    for (int32_t y = y1; y <= y2; ++y)
    {
        COLOUR* row = get_row(static_cast<int16_t>(y));
        if (left)
            invert(row + x1);
        if (right)
            invert(row + x2);
    }
}

namespace image_draw_impl
{
// Bresenham's steps from one end to the other; plot(x, y) is called once per step.
template <typename PLOT> void walk_line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, PLOT&& plot)
{
    const int32_t dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dx >= dy)
    {
        if (x2 < x1)
        {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int32_t step = y2 < y1 ? -1 : 1;
        int32_t e = 0, y = y1;
        for (int32_t x = x1; x <= x2; ++x)
        {
            if (dx > 0 && e >= dx)
            {
                y += step;
                e -= dx;
            }
            plot(x, y);
            e += dy;
        }
    }
    else
    {
        if (y2 < y1)
        {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int32_t step = x2 < x1 ? -1 : 1;
        int32_t s = 0, x = x1;
        for (int32_t y = y1; y <= y2; ++y)
        {
            if (s >= dy)
            {
                x += step;
                s -= dy;
            }
            plot(x, y);
            s += dx;
        }
    }
}

void draw_line_one_pixel(IMAGE& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLOUR colour,
                         bool blend)
{
    const int32_t cl = image.get_clip_left(), cr = image.get_clip_right();
    const int32_t ct = image.get_clip_top(), cb = image.get_clip_bottom();
    auto plot = [&](int32_t x, int32_t y)
    {
        if (x >= cl && x <= cr && y >= ct && y <= cb)
            put_pixel(image.get_row(static_cast<int16_t>(y)) + x, colour, blend);
    };
    const int32_t dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    image.add_dirty_rect(static_cast<int16_t>(std::clamp<int32_t>(x1, -32768, 32767)),
                         static_cast<int16_t>(std::clamp<int32_t>(y1, -32768, 32767)),
                         static_cast<int16_t>(std::clamp<int32_t>(x2, -32768, 32767)),
                         static_cast<int16_t>(std::clamp<int32_t>(y2, -32768, 32767)));
    // A level or upright line touches each pixel of one row or column once: clip the
    // run once and write it directly.
    if (dy == 0 || dx == 0)
    {
        const uint32_t a = colour >> 24;
        if (blend && a == 0)
            return;
        const bool copy = !blend || a >= opaque_alpha_limit;
        if (dy == 0)
        {
            if (y1 < ct || y1 > cb)
                return;
            const int32_t from = std::max(std::min(x1, x2), cl), to = std::min(std::max(x1, x2), cr);
            if (from > to)
                return;
            COLOUR* row = image.get_row(static_cast<int16_t>(y1));
            if (copy)
                std::fill(row + from, row + to + 1, colour);
            else
                for (int32_t x = from; x <= to; ++x)
                    row[x] = mix_colour_channels(row[x], colour, a);
            return;
        }
        if (x1 < cl || x1 > cr)
            return;
        const int32_t from = std::max(std::min(y1, y2), ct), to = std::min(std::max(y1, y2), cb);
        const intptr_t stride = image.get_stride();
        COLOUR* p = from <= to ? image.get_row(static_cast<int16_t>(from)) + x1 : nullptr;
        for (int32_t y = from; y <= to; ++y, p += stride)
            *p = copy ? colour : mix_colour_channels(*p, colour, a);
        return;
    }
    walk_line(x1, y1, x2, y2, plot);
}
} // namespace image_draw_impl

void IMAGE::draw_line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour, int16_t thickness,
                      bool blend)
{
    if (get_alpha(colour) == 0 || !check_drawable())
        return;
    if (thickness >= 2)
    {
        const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
        const int32_t t = thickness / 2;
        for (int32_t k = 0; k < thickness; ++k)
        {
            const int32_t d = -t + k;
            if (steep)
                image_draw_impl::draw_line_one_pixel(*this, x1 + d, y1, x2 + d, y2, colour, blend);
            else
                image_draw_impl::draw_line_one_pixel(*this, x1, y1 + d, x2, y2 + d, colour, blend);
        }
        return;
    }
    image_draw_impl::draw_line_one_pixel(*this, x1, y1, x2, y2, colour, blend);
}

namespace image_draw_impl
{
struct ARC_STEP
{
    int16_t dx, dy;
};
// The pixels of one corner arc relative to its corner point, in drawing order, and
// their bounding box.
struct ARC_STEPS
{
    std::vector<ARC_STEP> points;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};
// The segments of one corner arc of radius r, from the point at ox, oy: one segment
// between each pair of neighbouring columns, y from the circle rounded down.
template <typename F>
void for_each_arc_segment(int32_t r, int32_t k_from, int32_t ox, int32_t oy, int32_t sign, F&& segment)
{
    int32_t last_x = 0, last_y = 0;
    for (int32_t i = 0; i <= r; ++i)
    {
        const int32_t k = k_from + i;
        const int32_t px = ox + i;
        const int32_t py =
            oy + sign * (static_cast<int32_t>(std::floor(std::sqrt(static_cast<double>(r * r - k * k)))) - 1);
        if (i > 0)
            segment(last_x, last_y, px, py);
        last_x = px;
        last_y = py;
    }
}

// Radii up to this are kept; larger arcs (rare) are walked each time.
constexpr int32_t arc_cache_radius = 128;

// The kept steps for one corner (by its first k, its start and its direction).
const ARC_STEPS& get_arc_steps(int32_t r, int32_t k_from, int32_t ox, int32_t oy, int32_t sign)
{
    // Index: radius, then which of the four corners (k_from 0 or -r, sign -1 or 1).
    thread_local std::vector<ARC_STEPS> kept[4];
    std::vector<ARC_STEPS>& by_radius = kept[(k_from == 0 ? 0 : 1) + (sign < 0 ? 0 : 2)];
    if (by_radius.size() <= static_cast<size_t>(r))
        by_radius.resize(static_cast<size_t>(r) + 1);
    ARC_STEPS& steps = by_radius[static_cast<size_t>(r)];
    if (!steps.points.empty())
        return steps;
    bool first = true;
    auto record = [&](int32_t x, int32_t y)
    {
        steps.points.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
        if (first || x < steps.left)
            steps.left = x;
        if (first || x > steps.right)
            steps.right = x;
        if (first || y < steps.top)
            steps.top = y;
        if (first || y > steps.bottom)
            steps.bottom = y;
        first = false;
    };
    for_each_arc_segment(r, k_from, ox, oy, sign,
                         [&](int32_t ax, int32_t ay, int32_t bx, int32_t by)
                         { walk_line(ax, ay, bx, by, record); });
    return steps;
}
} // namespace image_draw_impl

void IMAGE::draw_corner_arc(int16_t x, int16_t y, int16_t radius, int16_t corner, const COLOUR& colour)
{
    int32_t k_from, x0, y0, sign;
    const int32_t r = radius;
    if (corner & CORNER_TOP_LEFT)
    {
        k_from = -r;
        x0 = x;
        y0 = y + r - 1;
        sign = -1;
    }
    else if (corner & CORNER_TOP_RIGHT)
    {
        k_from = 0;
        x0 = x - r;
        y0 = y + r - 1;
        sign = -1;
    }
    else if (corner & CORNER_BOTTOM_LEFT)
    {
        k_from = -r;
        x0 = x;
        y0 = y - r + 1;
        sign = 1;
    }
    else if (corner & CORNER_BOTTOM_RIGHT)
    {
        k_from = 0;
        x0 = x - r;
        y0 = y - r + 1;
        sign = 1;
    }
    else
        return;
    // The arc is a chain of short segments whose shared ends are drawn twice. The
    // pixels each step lands on, duplicates included, depend only on the corner and the
    // radius: walked once and kept, then drawn with one clip test per pixel and one
    // changed rectangle for the whole arc.
    if (r > 0 && r <= image_draw_impl::arc_cache_radius && x - r - 1 >= -32768 && x + r + 1 <= 32767 &&
        y - r - 1 >= -32768 && y + r + 1 <= 32767)
    {
        if (get_alpha(colour) == 0 || !check_drawable())
            return;
        const image_draw_impl::ARC_STEPS& steps =
            image_draw_impl::get_arc_steps(r, k_from, x0 - x, y0 - y, sign);
        add_dirty_rect(static_cast<int16_t>(x + steps.left), static_cast<int16_t>(y + steps.top),
                       static_cast<int16_t>(x + steps.right), static_cast<int16_t>(y + steps.bottom));
        const COLOUR c = colour;
        const uint32_t a = c >> 24;
        const bool copy = a >= opaque_alpha_limit;
        for (const image_draw_impl::ARC_STEP& step : steps.points)
        {
            const int32_t px = x + step.dx, py = y + step.dy;
            if (px < clip_left || px > clip_right || py < clip_top || py > clip_bottom)
                continue;
            COLOUR* p = get_row(static_cast<int16_t>(py)) + px;
            *p = copy ? c : mix_colour_channels(*p, c, a);
        }
        return;
    }
    image_draw_impl::for_each_arc_segment(r, k_from, x0, y0, sign,
                                          [&](int32_t ax, int32_t ay, int32_t bx, int32_t by)
                                          {
                                              draw_line(static_cast<int16_t>(ax), static_cast<int16_t>(ay),
                                                        static_cast<int16_t>(bx), static_cast<int16_t>(by),
                                                        colour, 1, true);
                                          });
}

void IMAGE::draw_rounded_frame(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour,
                               int16_t radius, int16_t corners)
{
    const int32_t r = radius == -1 ? get_frame_corner_size(x1, y1, x2, y2) : radius;
    auto line = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by)
    {
        draw_line(static_cast<int16_t>(ax), static_cast<int16_t>(ay), static_cast<int16_t>(bx),
                  static_cast<int16_t>(by), colour, 1, true);
    };
    line(x1 + r, y1, x2 - r, y1);
    line(x2, y1 + r, x2, y2 - r);
    line(x2 - r, y2, x1 + r, y2);
    line(x1, y2 - r, x1, y1 + r);
    const int16_t rr = static_cast<int16_t>(r);
    if (corners & CORNER_TOP_LEFT)
        draw_corner_arc(x1, y1, rr, CORNER_TOP_LEFT, colour);
    else
    {
        line(x1, y1, x1 + r, y1);
        line(x1, y1, x1, y1 + r);
    }
    if (corners & CORNER_TOP_RIGHT)
        draw_corner_arc(x2, y1, rr, CORNER_TOP_RIGHT, colour);
    else
    {
        line(x2, y1, x2 - r, y1);
        line(x2, y1, x2, y1 + r);
    }
    if (corners & CORNER_BOTTOM_LEFT)
        draw_corner_arc(x1, y2, rr, CORNER_BOTTOM_LEFT, colour);
    else
    {
        line(x1, y2, x1 + r, y2);
        line(x1, y2, x1, y2 - r);
    }
    if (corners & CORNER_BOTTOM_RIGHT)
        draw_corner_arc(x2, y2, rr, CORNER_BOTTOM_RIGHT, colour);
    else
    {
        line(x2, y2, x2 - r, y2);
        line(x2, y2, x2, y2 - r);
    }
}

void IMAGE::draw_styled_box(int16_t x1_, int16_t y1_, int16_t x2_, int16_t y2_, int16_t radius,
                            int16_t corners, const COLOUR& colour1, const COLOUR& colour2, int8_t percent,
                            int16_t kind)
{
    if (kind < BOX_FILL_SOLID || kind > BOX_FILL_DARKEN || !check_drawable())
        return;
    int32_t x1 = x1_, y1 = y1_, x2 = x2_, y2 = y2_;
    image_draw_impl::order(x1, x2);
    image_draw_impl::order(y1, y2);
    const int32_t r = radius == -1 ? get_frame_corner_size(static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                                                           static_cast<int16_t>(x2), static_cast<int16_t>(y2))
                                   : radius;
    if (r <= 0)
        return;
    add_dirty_rect(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                   static_cast<int16_t>(y2));
    const int32_t px1 = std::max<int32_t>(x1, clip_left), px2 = std::min<int32_t>(x2, clip_right);
    const int32_t py1 = std::max<int32_t>(y1, clip_top), py2 = std::min<int32_t>(y2, clip_bottom);
    const COLOUR c1 = colour1, c2 = colour2;
    const int32_t r2 = r * r;
    const int32_t keep = 100 - percent;
    if (kind == BOX_FILL_DARKEN && (percent < -100 || percent > 100))
    {
        COLOUR probe = c1;
        darken_colour(&probe, percent); // reports the bad percentage once
        return;
    }
    auto darken = [keep](uint32_t v)
    {
        const int32_t d = keep * static_cast<int32_t>(v) / 100;
        return static_cast<uint32_t>(d < 0 ? 0 : d > 255 ? 255 : d);
    };
    // The rounded corners only cut pixels from the ends of a row (on the left the cut
    // grows toward the box's edge, on the right likewise), so the pixels inside form
    // one run: found once per row, then filled without testing each pixel.
    auto row_run = [&](int32_t y, int32_t& from, int32_t& to)
    {
        from = px1;
        to = px2;
        // The rounded corner that cuts this row on each side, if any: on the left the
        // top corner is tried before the bottom one, and a pixel left of x1 + r is
        // judged by the left corner before the right one is tried (narrow boxes hold
        // both).
        const bool top = y<y1 + r, bottom = y> y2 - r;
        if (!top && !bottom)
            return;
        int32_t left_cy = 0, right_cy = 0;
        bool left = false, right = false;
        if (top && (corners & CORNER_TOP_LEFT))
            left = true, left_cy = y1 + r;
        else if (bottom && (corners & CORNER_BOTTOM_LEFT))
            left = true, left_cy = y2 - r;
        if (top && (corners & CORNER_TOP_RIGHT))
            right = true, right_cy = y1 + r;
        else if (bottom && (corners & CORNER_BOTTOM_RIGHT))
            right = true, right_cy = y2 - r;
        if (!left && !right)
            return;
        const int32_t left_dy2 = (y - left_cy) * (y - left_cy);
        const int32_t right_dy2 = (y - right_cy) * (y - right_cy);
        // A pixel is cut away when floor(distance) reaches the radius, which is
        // distance squared >= r².
        auto inside = [&](int32_t x)
        {
            if (left && x < x1 + r)
                return (x - (x1 + r)) * (x - (x1 + r)) + left_dy2 < r2;
            if (right && x > x2 - r)
                return (x - (x2 - r)) * (x - (x2 - r)) + right_dy2 < r2;
            return true;
        };
        while (from <= to && !inside(from))
            ++from;
        while (to >= from && !inside(to))
            --to;
    };
    // Calls fill(row, from, to) for the run of each row inside the box and the clip.
    auto paint = [&](auto fill)
    {
        for (int32_t y = py1; y <= py2; ++y)
        {
            // Rows between the corners keep the whole clipped width.
            int32_t from = px1, to = px2;
            if (y < y1 + r || y > y2 - r)
                row_run(y, from, to);
            if (from <= to)
                fill(get_row(static_cast<int16_t>(y)), from, to, y);
        }
    };
    switch (kind)
    {
    case BOX_FILL_SOLID:
    {
        const uint32_t a = c1 >> 24;
        if (a == 0)
            break;
        if (a >= opaque_alpha_limit)
            paint([&](COLOUR* row, int32_t from, int32_t to, int32_t)
                  { std::fill(row + from, row + to + 1, c1); });
        else
            paint(
                [&](COLOUR* row, int32_t from, int32_t to, int32_t)
                {
                    for (int32_t x = from; x <= to; ++x)
                        row[x] = mix_colour_channels(row[x], c1, a);
                });
        break;
    }
    case BOX_FILL_HORIZONTAL_GRADIENT:
    {
        // Each column keeps one colour: worked out once for the clipped width.
        if (px1 > px2)
            break;
        thread_local std::vector<COLOUR> columns;
        columns.resize(static_cast<size_t>(px2 - px1 + 1));
        for (int32_t x = px1; x <= px2; ++x)
            columns[static_cast<size_t>(x - px1)] =
                image_draw_impl::interpolate_colour(c1, c2, x - x1, x2 - x1, false);
        paint([&](COLOUR* row, int32_t from, int32_t to, int32_t)
              { std::copy(columns.begin() + (from - px1), columns.begin() + (to - px1 + 1), row + from); });
        break;
    }
    case BOX_FILL_VERTICAL_GRADIENT:
        paint(
            [&](COLOUR* row, int32_t from, int32_t to, int32_t y)
            {
                const COLOUR c = image_draw_impl::interpolate_colour(c1, c2, y - y1, y2 - y1, false);
                std::fill(row + from, row + to + 1, c);
            });
        break;
    default:
        paint(
            [&](COLOUR* row, int32_t from, int32_t to, int32_t)
            {
                for (int32_t x = from; x <= to; ++x)
                {
                    const COLOUR c = row[x];
                    row[x] = (c & 0xFF000000u) | (darken((c >> 16) & 0xFFu) << 16) |
                             (darken((c >> 8) & 0xFFu) << 8) | darken(c & 0xFFu);
                }
            });
        break;
    }
    if (kind == BOX_FILL_DARKEN)
        set_last_status(STATUS_NO_ERROR, nullptr);
}

void IMAGE::draw_filled_circle(int16_t cx, int16_t cy, int16_t radius, const COLOUR& colour, int8_t percent,
                               int16_t kind, int16_t thickness, bool smooth)
{
    if (kind < CIRCLE_RING || kind > CIRCLE_DARKENED_DISC || !check_drawable())
        return;
    if (radius <= 0)
        return;
    const int32_t R = radius + thickness / 2;
    if (R <= 0)
        return;
    int32_t sx1 = cx - R, sy1 = cy - R, sx2 = cx + R, sy2 = cy + R;
    if (sx2 < clip_left || sx1 > clip_right || sy2 < clip_top || sy1 > clip_bottom)
        return;
    const int32_t square_left = sx1, square_top = sy1;
    sx1 = std::max<int32_t>(sx1, clip_left);
    sx2 = std::min<int32_t>(sx2, clip_right);
    sy1 = std::max<int32_t>(sy1, clip_top);
    sy2 = std::min<int32_t>(sy2, clip_bottom);
    add_dirty_rect(static_cast<int16_t>(sx1), static_cast<int16_t>(sy1), static_cast<int16_t>(sx2),
                   static_cast<int16_t>(sy2));

    const int32_t S = 6 * R + 3;
    if (static_cast<int64_t>(S) * S > 3145727)
        return;
    uint8_t* mask = image_draw_impl::circle_mask;
    std::memset(mask, 0, static_cast<size_t>(S) * S);
    const int32_t M = 3 * R + 1;
    auto set_row_run = [&](int32_t row, int32_t from, int32_t to)
    {
        if (row < 0 || row >= S)
            return;
        from = std::max<int32_t>(from, 0);
        to = std::min<int32_t>(to, S - 1);
        if (from <= to)
            std::memset(mask + static_cast<size_t>(row) * S + from, 1, static_cast<size_t>(to - from + 1));
    };
    auto set_column_run = [&](int32_t column, int32_t from, int32_t to)
    {
        if (column < 0 || column >= S)
            return;
        from = std::max<int32_t>(from, 0);
        to = std::min<int32_t>(to, S - 1);
        for (int32_t row = from; row <= to; ++row)
            mask[static_cast<size_t>(row) * S + column] = 1;
    };
    const int32_t T = 3 * thickness;
    // The outline by the midpoint method at twice the mask's resolution.
    int32_t y = 6 * R, e = -6 * R, x = 0;
    do
    {
        const int32_t hx = x / 2, hy = y / 2;
        if (kind != CIRCLE_RING)
        {
            if ((x & 1) == 0)
            {
                set_row_run(M + hy, M - hx, M + hx);
                set_row_run(M - hy, M - hx, M + hx);
                set_row_run(M + hx, M - hy, M + hy);
                set_row_run(M - hx, M - hy, M + hy);
            }
        }
        else if (T > 0)
        {
            // T sub-samples from each of the eight outline points toward the centre.
            for (int sxs = -1; sxs <= 1; sxs += 2)
                for (int sys = -1; sys <= 1; sys += 2)
                {
                    const int32_t col = M + sxs * hx, row = M + sys * hy;
                    if (sys > 0)
                        set_column_run(col, row - T + 1, row);
                    else
                        set_column_run(col, row, row + T - 1);
                    const int32_t col2 = M + sxs * hy, row2 = M + sys * hx;
                    if (sxs > 0)
                        set_row_run(row2, col2 - T + 1, col2);
                    else
                        set_row_run(row2, col2, col2 + T - 1);
                }
        }
        e += x;
        if (e >= 0)
        {
            e -= y;
            y -= 1;
        }
        x += 1;
    } while (x <= y);

    const COLOUR c = colour;
    const uint32_t ca = c >> 24;
    for (int32_t py = sy1; py <= sy2; ++py)
    {
        COLOUR* row = get_row(static_cast<int16_t>(py));
        const uint8_t* m0 = mask + static_cast<size_t>(3 * (py - square_top)) * S;
        for (int32_t px = sx1; px <= sx2; ++px)
        {
            const int32_t mc = 3 * (px - square_left);
            int32_t n = 0;
            for (int32_t j = 0; j < 3; ++j)
            {
                const uint8_t* m = m0 + static_cast<size_t>(j) * S + mc;
                n += m[0] + m[1] + m[2];
            }
            if (n == 0)
                continue;
            COLOUR* p = row + px;
            if (kind != CIRCLE_DARKENED_DISC)
            {
                if (!smooth)
                {
                    blend_pixel(p, c);
                    if (n >= 4)
                        blend_pixel(p, c);
                }
                else if (n == 9)
                    blend_pixel(p, c);
                else
                    blend_pixel(p, (c & 0x00FFFFFFu) | ((ca * static_cast<uint32_t>(n) / 9u) << 24));
            }
            else if (!smooth)
            {
                if (n >= 4)
                    blend_pixel(p, c);
            }
            else if (n == 9)
                darken_colour(p, percent);
            else
            {
                uint32_t out = 0xFF000000u;
                for (int shift = 16; shift >= 0; shift -= 8)
                {
                    const int32_t ch = static_cast<int32_t>((*p >> shift) & 0xFFu);
                    const int32_t d = (ch * (100 - percent) / 100) & 0xFF;
                    const int32_t v = (d * n + ch * (9 - n)) / 9;
                    out |= (static_cast<uint32_t>(v) & 0xFFu) << shift;
                }
                *p = out;
            }
        }
    }
}

namespace image_draw_impl
{
// Shared by both gradient directions: `along_rows` picks whether the colour changes
// from row to row (vertical) or from column to column (horizontal).
void fill_gradient(IMAGE& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLOUR first, COLOUR second,
                   bool blend, bool along_rows)
{
    order(x1, x2);
    order(y1, y2);
    const int32_t cl = image.get_clip_left(), cr = image.get_clip_right();
    const int32_t ct = image.get_clip_top(), cb = image.get_clip_bottom();
    if (x2 < cl || x1 > cr || y2 < ct || y1 > cb)
        return;
    const int32_t fx1 = std::max(x1, cl), fx2 = std::min(x2, cr);
    const int32_t fy1 = std::max(y1, ct), fy2 = std::min(y2, cb);
    image.add_dirty_rect(static_cast<int16_t>(fx1), static_cast<int16_t>(fy1), static_cast<int16_t>(fx2),
                         static_cast<int16_t>(fy2));
    const uint32_t limit = opaque_alpha_limit;
    for (int32_t y = fy1; y <= fy2; ++y)
    {
        COLOUR* row = image.get_row(static_cast<int16_t>(y));
        for (int32_t x = fx1; x <= fx2; ++x)
        {
            // Rows or columns cut away by the clip still count toward the step.
            const COLOUR c = along_rows ? interpolate_colour(first, second, y - y1, y2 - y1, true)
                                        : interpolate_colour(first, second, x - x1, x2 - x1, true);
            const uint32_t a = c >> 24;
            if (!blend || a >= limit)
                row[x] = c;
            else if (a != 0)
                row[x] = mix_colour_channels(row[x], c, a);
        }
    }
}
} // namespace image_draw_impl

void IMAGE::fill_vertical_gradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour_top,
                                   const COLOUR& colour_bottom, bool blend)
{
    if (!check_drawable())
        return;
    image_draw_impl::fill_gradient(*this, x1, y1, x2, y2, colour_top, colour_bottom, blend, true);
}

void IMAGE::fill_horizontal_gradient(int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                     const COLOUR& colour_left, const COLOUR& colour_right, bool blend)
{
    if (!check_drawable())
        return;
    image_draw_impl::fill_gradient(*this, x1, y1, x2, y2, colour_left, colour_right, blend, false);
}

void IMAGE::darken_rect(int16_t x1_, int16_t y1_, int16_t x2_, int16_t y2_, int16_t percent)
{
    if (!check_drawable() || percent < 1)
        return;
    const int32_t p = percent > 100 ? 100 : percent;
    int32_t x1 = x1_, y1 = y1_, x2 = x2_, y2 = y2_;
    if (!clip_and_mark_area(x1, y1, x2, y2))
        return;
    const uint32_t keep = static_cast<uint32_t>(100 - p);
    // One channel's darkened value for each of its 256 values, worked out once: the
    // grids' two-tone bands darken half a page at every frame.
    uint8_t darkened[256];
    for (uint32_t v = 0; v < 256; ++v)
        darkened[v] = static_cast<uint8_t>(std::min<uint32_t>(255u, keep * v / 100u));
    for (int32_t y = y1; y <= y2; ++y)
        image_draw_impl::darken_row(get_row(static_cast<int16_t>(y)) + x1, x2 - x1 + 1, keep, darkened);
    set_last_status(STATUS_NO_ERROR, nullptr);
}
