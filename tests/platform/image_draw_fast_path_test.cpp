// IMAGE: the quick ways of drawing lines, corner arcs and rounded boxes against the
// plain pixel-by-pixel rules they replace, on a patterned bitmap so that every blend
// shows, over tables of clips, sizes and alphas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/image.h"

namespace
{
// ---- The plain rules, one pixel at a time ------------------------------------------

void plain_put(COLOUR* p, COLOUR colour, bool blend)
{
    // Blending mixes with the pixel below by the colour's alpha; otherwise the colour replaces it,
    // alpha byte included.
    if (blend)
        blend_pixel(p, colour);
    else
        *p = colour;
}

int16_t clamp16(int32_t v)
{
    // The changed rectangle takes 16-bit coordinates. A value such as 40000 becomes 32767 instead
    // of wrapping round to a negative one.
    return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767));
}

// Bresenham over every step, each pixel tested against the clip.
void plain_line(IMAGE& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLOUR colour, bool blend)
{
    // The clip edges are inclusive, so a clip with left equal to right still lets one column
    // through.
    const int32_t cl = image.get_clip_left(), cr = image.get_clip_right();
    const int32_t ct = image.get_clip_top(), cb = image.get_clip_bottom();
    auto plot = [&](int32_t x, int32_t y)
    {
        if (x >= cl && x <= cr && y >= ct && y <= cb)
            plain_put(image.get_row(static_cast<int16_t>(y)) + x, colour, blend);
    };
    const int32_t dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    // The rectangle covers the whole line as requested, including the parts the clip removes; the
    // quick way must report the same.
    image.add_dirty_rect(clamp16(x1), clamp16(y1), clamp16(x2), clamp16(y2));
    // The longer axis is walked one pixel at a time, and an exact diagonal counts as level.
    if (dx >= dy)
    {
        if (x2 < x1)
        {
            // Both ends are swapped together so that x always rises. A line therefore covers the
            // same pixels whichever end is given first.
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int32_t step = y2 < y1 ? -1 : 1;
        // The error starts at 0 and not at half a step, so row i is y1 plus i * dy / dx rounded
        // down. From (5, 3) to (20, 12), dx is 15 and dy is 9: columns 5 and 6 stay in row 3, and
        // column 7 reaches 18, moves to row 4 and keeps 3.
        int32_t e = 0, y = y1;
        for (int32_t x = x1; x <= x2; ++x)
        {
            // For a single point dx and dy are both 0. Without the first test, 0 >= 0 would hold
            // and move the point down a row before it is plotted.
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
        // The steep case, with the axes exchanged. Here dy is greater than dx and so at least 1,
        // which is why the loop needs no test for zero.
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

void plain_draw_line(IMAGE& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, COLOUR colour, bool blend)
{
    // Leaves before the changed rectangle is touched: an invisible colour or an empty clip reports
    // no change, even when blending is off.
    if (get_alpha(colour) == 0 || image.is_clip_empty())
        return;
    plain_line(image, x1, y1, x2, y2, colour, blend);
}

// The arc as a chain of one-pixel segments, each joint drawn by both segments.
void plain_corner_arc(IMAGE& image, int32_t x, int32_t y, int32_t r, int16_t corner, COLOUR colour)
{
    // k is the horizontal distance from the arc's centre: it runs from -r to 0 for a left corner
    // and from 0 to r for a right one. sign tells whether the arc bends up or down from y0.
    int32_t k_from, x0, y0, sign;
    // The first matching bit wins, so a combination of corners draws one arc: bottom right with
    // top left gives top left. No bit at all draws nothing.
    if (corner & CORNER_TOP_LEFT)
        k_from = -r, x0 = x, y0 = y + r - 1, sign = -1;
    else if (corner & CORNER_TOP_RIGHT)
        k_from = 0, x0 = x - r, y0 = y + r - 1, sign = -1;
    else if (corner & CORNER_BOTTOM_LEFT)
        k_from = -r, x0 = x, y0 = y - r + 1, sign = 1;
    else if (corner & CORNER_BOTTOM_RIGHT)
        k_from = 0, x0 = x - r, y0 = y - r + 1, sign = 1;
    else
        return;
    int32_t last_x = 0, last_y = 0;
    // r + 1 points make r segments. A radius of 0 has one point and a negative radius none, so
    // neither draws anything.
    for (int32_t i = 0; i <= r; ++i)
    {
        // For the top left arc at (20, 16) with r = 6, y0 is 21. At k = -6 the root is 0, giving
        // (20, 22); at k = -5 it is 3, giving (21, 19); at k = 0 it is 6, giving (26, 16).
        const int32_t k = k_from + i;
        const int32_t px = x0 + i;
        const int32_t py =
            y0 + sign * (static_cast<int32_t>(std::floor(std::sqrt(static_cast<double>(r * r - k * k)))) - 1);
        if (i > 0)
            plain_draw_line(image, last_x, last_y, px, py, colour, true);
        // The next segment starts on the pixel where this one ended. With a translucent colour
        // that joint is blended twice, and the quick way has to reproduce this.
        last_x = px;
        last_y = py;
    }
}

COLOUR plain_interpolate(COLOUR from, COLOUR to, int32_t step, int32_t span)
{
    // A box one pixel wide or high has no span to divide by; it takes the first colour, made
    // opaque.
    if (span == 0)
        return from | 0xFF000000u;
    // The alpha of both colours is ignored: a gradient always yields opaque pixels.
    uint32_t out = 0xFF000000u;
    for (int shift = 16; shift >= 0; shift -= 8)
    {
        const int32_t a = static_cast<int32_t>((from >> shift) & 0xFFu);
        const int32_t b = static_cast<int32_t>((to >> shift) & 0xFFu);
        // The division rounds toward zero, so direction matters: halfway from 0 to 255 is 127, but
        // halfway from 255 to 0 is 255 - 127 = 128.
        out |= (static_cast<uint32_t>(a + (b - a) * step / span) & 0xFFu) << shift;
    }
    return out;
}

// Every pixel of the box tested against the rounded corners on its own.
void plain_styled_box(IMAGE& image, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t radius,
                      int16_t corners, COLOUR c1, COLOUR c2, int8_t percent, int16_t kind)
{
    if (kind < BOX_FILL_SOLID || kind > BOX_FILL_DARKEN || image.is_clip_empty())
        return;
    // Reversed corners are put in order first, since the radius, the gradients and the corner
    // tests below count from x1 and y1.
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // A radius of -1 asks for the default, which is worked out from the size of the box.
    const int32_t r = radius == -1
                          ? IMAGE::get_frame_corner_size(static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                                                         static_cast<int16_t>(x2), static_cast<int16_t>(y2))
                          : radius;
    // Such a box draws nothing and, because this comes before the changed rectangle, reports
    // nothing either.
    if (r <= 0)
        return;
    image.add_dirty_rect(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                         static_cast<int16_t>(y2));
    // A percentage out of range leaves the pixels alone, but the rectangle has already been
    // reported as changed.
    if (kind == BOX_FILL_DARKEN && (percent < -100 || percent > 100))
        return;
    // The loops run over the part of the box within the clip, while the shape and the gradient
    // still use the full box. A box outside the clip gives an empty range.
    const int32_t px1 = std::max<int32_t>(x1, image.get_clip_left());
    const int32_t px2 = std::min<int32_t>(x2, image.get_clip_right());
    const int32_t py1 = std::max<int32_t>(y1, image.get_clip_top());
    const int32_t py2 = std::min<int32_t>(y2, image.get_clip_bottom());
    // 50 percent keeps half of a channel, 100 turns it to 0, and a negative value brightens: -40
    // keeps 140 percent.
    const int32_t keep = 100 - percent;
    auto darken = [keep](uint32_t v)
    {
        // Clamped because brightening can overflow a channel: 140 * 200 / 100 is 280 and becomes
        // 255.
        const int32_t d = keep * static_cast<int32_t>(v) / 100;
        return static_cast<uint32_t>(d < 0 ? 0 : d > 255 ? 255 : d);
    };
    for (int32_t y = py1; y <= py2; ++y)
        for (int32_t x = px1; x <= px2; ++x)
        {
            // Each band is r rows high. In a box lower than two radii the bands overlap, and a row
            // can belong to both.
            const bool top = y<y1 + r, bottom = y> y2 - r;
            int32_t left_cy = 0, right_cy = 0;
            bool left = false, right = false;
            // In an overlapping row the top corner decides if it is rounded, and the bottom one is
            // considered only when it is not.
            if (top && (corners & CORNER_TOP_LEFT))
                left = true, left_cy = y1 + r;
            else if (bottom && (corners & CORNER_BOTTOM_LEFT))
                left = true, left_cy = y2 - r;
            if (top && (corners & CORNER_TOP_RIGHT))
                right = true, right_cy = y1 + r;
            else if (bottom && (corners & CORNER_BOTTOM_RIGHT))
                right = true, right_cy = y2 - r;
            bool inside = true;
            // The limit is strict. With x1 = 3, y1 = 2 and r = 5 the centre is (8, 7): pixel (4,
            // 4) has 16 + 9 = 25 and is left out, while (5, 4) has 9 + 9 = 18 and is drawn. In a
            // narrow box where both sides reach a pixel, the left corner alone decides.
            if (left && x < x1 + r)
                inside = (x - x1 - r) * (x - x1 - r) + (y - left_cy) * (y - left_cy) < r * r;
            else if (right && x > x2 - r)
                inside = (x - x2 + r) * (x - x2 + r) + (y - right_cy) * (y - right_cy) < r * r;
            if (!inside)
                continue;
            COLOUR* p = image.get_row(static_cast<int16_t>(y)) + x;
            switch (kind)
            {
            // The solid fill is the one that respects alpha; the gradients below overwrite the
            // pixel.
            case BOX_FILL_SOLID:
                blend_pixel(p, c1);
                break;
            // The step is measured from the edge of the box and not of the clip, so clipping does
            // not shift the colours.
            case BOX_FILL_HORIZONTAL_GRADIENT:
                *p = plain_interpolate(c1, c2, x - x1, x2 - x1);
                break;
            case BOX_FILL_VERTICAL_GRADIENT:
                *p = plain_interpolate(c1, c2, y - y1, y2 - y1);
                break;
            default:
            {
                // Darkening changes the three colour channels and keeps the alpha of the pixel.
                const COLOUR c = *p;
                *p = (c & 0xFF000000u) | (darken((c >> 16) & 0xFFu) << 16) | (darken((c >> 8) & 0xFFu) << 8) |
                     darken(c & 0xFFu);
            }
            }
        }
}

// ---- Two identical patterned bitmaps and their comparison --------------------------

constexpr int16_t W = 40, H = 32;

// Two bitmaps with the same contents and clip. The quick way draws on one, the plain rule on the
// other, and same() then looks for a difference.
struct PAIR
{
    IMAGE quick, plain;
    PAIR(int16_t cl, int16_t ct, int16_t cr, int16_t cb)
    {
        for (IMAGE* im : {&quick, &plain})
        {
            // The pattern is written before the clip is set. The multiplication wraps, and the
            // remainder stays below 24 bits, so each pixel has alpha 0x80 and a colour that
            // depends on its position.
            im->create(W, H);
            for (int16_t y = 0; y < H; ++y)
                for (int16_t x = 0; x < W; ++x)
                    im->get_row(y)[x] =
                        0x80000000u | static_cast<COLOUR>(x * 6151 + y * 4099) * 2654435761u % 0xFFFFFFu;
            // Whatever the preparation reported is forgotten, so the changed rectangles compared
            // later come from the drawing under test.
            im->clear_changed_rect();
            im->set_clip(cl, ct, cr, cb);
        }
    }
};

::testing::AssertionResult same(const PAIR& pair)
{
    // Stops at the first differing pixel and names it, the quick value first and the plain one
    // second.
    const IMAGE &a = pair.quick, &b = pair.plain;
    for (int16_t y = 0; y < H; ++y)
        for (int16_t x = 0; x < W; ++x)
            if (a.get_row(y)[x] != b.get_row(y)[x])
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << ": " << std::hex
                                                     << a.get_row(y)[x] << " instead of " << b.get_row(y)[x];
    // The right pixels are not enough: a quick way that reports a larger or smaller changed area
    // would also fail.
    if (a.get_changed_left() != b.get_changed_left() || a.get_changed_top() != b.get_changed_top() ||
        a.get_changed_right() != b.get_changed_right() || a.get_changed_bottom() != b.get_changed_bottom())
        return ::testing::AssertionFailure()
               << "changed rectangle " << a.get_changed_left() << "," << a.get_changed_top() << "-"
               << a.get_changed_right() << "," << a.get_changed_bottom() << " instead of "
               << b.get_changed_left() << "," << b.get_changed_top() << "-" << b.get_changed_right() << ","
               << b.get_changed_bottom();
    return ::testing::AssertionSuccess();
}

struct CLIP
{
    // Edges are inclusive, in the order set_clip takes them.
    int16_t l, t, r, b;
};
// The whole bitmap, a window cutting every edge, one pixel, one row, one column.
const CLIP clips[] = {
    {0, 0, W - 1, H - 1}, {5, 4, 30, 25}, {12, 10, 12, 10}, {0, 9, W - 1, 9}, {17, 0, 17, H - 1}};
// Invisible, faint, half, just under and at the opaque limit, opaque.
const COLOUR colours[] = {0x00FF0000u, 0x0133CC66u, 0x80123456u, 0xF9ABCDEFu, 0xFAFEDCBAu, 0xFF0F1E2Du};

TEST(ImageDrawFastPathTest, LevelAndUprightLinesMatchThePlainRuleUnderEveryClipAndAlpha)
{
    struct LINE
    {
        int16_t x1, y1, x2, y2;
    };
    // Level and upright lines in both directions, some crossing an edge of the bitmap and some
    // wholly outside it, single points, and a few slanted lines that take the general way.
    const LINE lines[] = {
        {2, 9, 35, 9},   {35, 9, 2, 9},    {-10, 9, 50, 9},  {-10, 9, 3, 9},
        {30, 9, 60, 9},  {12, 10, 12, 10}, {0, 0, 0, 0},     {W - 1, H - 1, W - 1, H - 1},
        {17, 2, 17, 28}, {17, 28, 17, 2},  {17, -8, 17, 60}, {3, -5, 3, 2},
        {3, 29, 3, 40},  {-4, 5, -4, 20},  {2, -3, 30, -3},  {45, 5, 45, 20},
        {2, 31, 30, 31}, {5, 3, 20, 12},   {20, 3, 5, 30},   {0, 0, 39, 31},
        {12, 9, 13, 10},
    };
    for (const CLIP& clip : clips)
        for (COLOUR colour : colours)
            for (bool blend : {true, false})
                for (const LINE& l : lines)
                {
                    // Each combination gets a new pair, so a failure belongs to the one case named
                    // in its message.
                    PAIR pair(clip.l, clip.t, clip.r, clip.b);
                    pair.quick.draw_line(l.x1, l.y1, l.x2, l.y2, colour, 1, blend);
                    plain_draw_line(pair.plain, l.x1, l.y1, l.x2, l.y2, colour, blend);
                    EXPECT_TRUE(same(pair))
                        << "line " << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2 << " colour "
                        << std::hex << colour << " blend " << blend << " clip " << std::dec << clip.l << ","
                        << clip.t << "-" << clip.r << "," << clip.b;
                }
}

TEST(ImageDrawFastPathTest, CornerArcsMatchTheChainOfSegmentsUnderEveryClipAndAlpha)
{
    // Besides the four single corners, a combination of two, which must draw just the top left
    // arc, and 0, which must draw none.
    const int16_t corners[] = {CORNER_TOP_LEFT,
                               CORNER_TOP_RIGHT,
                               CORNER_BOTTOM_LEFT,
                               CORNER_BOTTOM_RIGHT,
                               CORNER_BOTTOM_RIGHT | CORNER_TOP_LEFT,
                               0};
    struct ARC
    {
        int16_t x, y, r;
    };
    // Inside, across each edge, off the bitmap, and the sizes 0, 1, 2 and large.
    const ARC arcs[] = {{20, 16, 6}, {20, 16, 1},  {20, 16, 2},   {20, 16, 0},  {20, 16, -3},
                        {2, 2, 9},   {37, 29, 9},  {-3, 16, 8},   {44, 16, 8},  {20, -4, 7},
                        {20, 35, 7}, {19, 15, 30}, {30, 30, 128}, {30, 30, 129}};
    for (const CLIP& clip : clips)
        for (COLOUR colour : colours)
            for (int16_t corner : corners)
                for (const ARC& a : arcs)
                {
                    // The bitmap is new for each arc, since translucent joints depend on what lies
                    // below them.
                    PAIR pair(clip.l, clip.t, clip.r, clip.b);
                    pair.quick.draw_corner_arc(a.x, a.y, a.r, corner, colour);
                    plain_corner_arc(pair.plain, a.x, a.y, a.r, corner, colour);
                    EXPECT_TRUE(same(pair))
                        << "arc " << a.x << "," << a.y << " r " << a.r << " corner " << corner << " colour "
                        << std::hex << colour << " clip " << std::dec << clip.l << "," << clip.t << "-"
                        << clip.r << "," << clip.b;
                }
}

TEST(ImageDrawFastPathTest, RoundedBoxesMatchThePixelByPixelRuleForEveryFill)
{
    struct BOX
    {
        int16_t x1, y1, x2, y2, r, corners;
    };
    // Wide, narrow (corners overlapping), one pixel, one row, one column, reversed,
    // across each edge, off the bitmap, a radius bigger than the box, the default radius.
    const BOX boxes[] = {
        {3, 2, 34, 27, 5, CORNER_ALL},   {3, 2, 34, 27, 5, CORNER_TOP_LEFT | CORNER_BOTTOM_RIGHT},
        {10, 4, 14, 26, 4, CORNER_ALL},  {10, 4, 12, 26, 6, CORNER_TOP_RIGHT | CORNER_BOTTOM_LEFT},
        {12, 10, 12, 10, 1, CORNER_ALL}, {2, 9, 36, 9, 2, CORNER_ALL},
        {17, 1, 17, 30, 1, CORNER_ALL},  {34, 27, 3, 2, 7, CORNER_ALL},
        {-6, -5, 20, 18, 6, CORNER_ALL}, {20, 14, 48, 40, 6, CORNER_ALL},
        {-20, 3, -2, 20, 3, CORNER_ALL}, {6, 6, 26, 20, 40, CORNER_ALL},
        {4, 3, 31, 24, -1, CORNER_ALL},  {4, 3, 31, 24, 3, 0},
        {4, 3, 31, 24, 0, CORNER_ALL},   {8, 2, 30, 5, 9, CORNER_BOTTOM_LEFT | CORNER_BOTTOM_RIGHT},
    };
    // The fields hold what the fill needs: a solid uses c1, a gradient both colours, and darkening
    // just the percentage.
    struct FILL
    {
        int16_t kind;
        COLOUR c1, c2;
        int8_t percent;
    };
    // The solid alphas lie on both sides of the point where a colour counts as opaque. Two
    // gradients have differing alphas, which must not show in the result. The -40 brightens, so
    // bright channels have to be clamped at 255.
    const FILL fills[] = {
        {BOX_FILL_SOLID, 0xFF336699u, 0, 0},
        {BOX_FILL_SOLID, 0xFA336699u, 0, 0},
        {BOX_FILL_SOLID, 0xF9336699u, 0, 0},
        {BOX_FILL_SOLID, 0x80336699u, 0, 0},
        {BOX_FILL_SOLID, 0x00336699u, 0, 0},
        {BOX_FILL_HORIZONTAL_GRADIENT, 0xFF000000u, 0x40FFC080u, 0},
        {BOX_FILL_HORIZONTAL_GRADIENT, 0x20FF0000u, 0xFF0000FFu, 0},
        {BOX_FILL_VERTICAL_GRADIENT, 0xFF102030u, 0xFFF0E0D0u, 0},
        {BOX_FILL_DARKEN, 0, 0, 50},
        {BOX_FILL_DARKEN, 0, 0, -40},
        {BOX_FILL_DARKEN, 0, 0, 100},
    };
    for (const CLIP& clip : clips)
        for (const FILL& f : fills)
            for (const BOX& b : boxes)
            {
                // Reversed and clipped boxes go through the same call as the plain ones; both
                // sides get the same untouched coordinates.
                PAIR pair(clip.l, clip.t, clip.r, clip.b);
                pair.quick.draw_styled_box(b.x1, b.y1, b.x2, b.y2, b.r, b.corners, f.c1, f.c2, f.percent,
                                           f.kind);
                plain_styled_box(pair.plain, b.x1, b.y1, b.x2, b.y2, b.r, b.corners, f.c1, f.c2, f.percent,
                                 f.kind);
                EXPECT_TRUE(same(pair))
                    << "box " << b.x1 << "," << b.y1 << "-" << b.x2 << "," << b.y2 << " r " << b.r
                    << " corners " << b.corners << " kind " << f.kind << " colour " << std::hex << f.c1
                    << " clip " << std::dec << clip.l << "," << clip.t << "-" << clip.r << "," << clip.b;
            }
}

// Every start column and width of a row (so each count of pixels left over after the
// groups the quick way takes at once), every alpha and every percentage, against the
// per-pixel rules.
TEST(ImageDrawFastPathTest, TranslucentFillsAndDarkeningMatchThePerPixelRuleForEveryWidthAlphaAndPercent)
{
    // One pair serves the whole test. Later fills land on rows that are already changed, so the
    // pixels below them vary, alpha included.
    PAIR pair(0, 0, W - 1, H - 1);
    int16_t y = 0;
    // Moves on after each case and wraps from row 31 to row 0.
    auto next_row = [&]() { y = static_cast<int16_t>((y + 1) % H); };
    // The end column takes each value up to 13 and then goes in steps of 7: 20, 27, 34. This
    // covers the short widths one by one and samples the long ones.
    for (uint32_t alpha = 0; alpha < 256; ++alpha)
        for (int16_t x1 = 0; x1 < 5; ++x1)
            for (int16_t x2 = x1; x2 < W; x2 = static_cast<int16_t>(x2 + 1 + (x2 > 12) * 6))
            {
                // The colour changes with the alpha and the end column, so neighbouring cases do
                // not blend the same values.
                const COLOUR colour = (alpha << 24) | (0x00FFFFFFu & (0x9E3779B9u * (alpha + 7u * x2)));
                pair.quick.fill_rect(x1, y, x2, y, colour, true);
                for (int16_t x = x1; x <= x2; ++x)
                    plain_put(pair.plain.get_row(y) + x, colour, true);
                // The plain side writes straight into the row, so its changed rectangle has to be
                // reported by hand to match the one fill_rect leaves.
                pair.plain.add_dirty_rect(x1, y, x2, y);
                next_row();
            }
    EXPECT_TRUE(same(pair)) << "translucent fills";
    for (int16_t percent = 1; percent <= 100; ++percent)
        for (int16_t x1 = 0; x1 < 5; ++x1)
        {
            // The remainder is less than W - x1, so the end stays inside the row. For 10 percent
            // from column 4 it is 70 % 36 = 34, which ends at column 38.
            const int16_t x2 = static_cast<int16_t>(x1 + (percent * 7) % (W - x1));
            pair.quick.darken_rect(x1, y, x2, y, percent);
            COLOUR* row = pair.plain.get_row(y);
            for (int16_t x = x1; x <= x2; ++x)
            {
                // Rounded down: 50 percent of 255 is 127. The percentage runs from 1 to 100, so
                // the unsigned subtraction cannot go below 0.
                auto darken = [&](uint32_t v) { return (100u - static_cast<uint32_t>(percent)) * v / 100u; };
                const COLOUR c = row[x];
                row[x] = (c & 0xFF000000u) | (darken((c >> 16) & 0xFFu) << 16) |
                         (darken((c >> 8) & 0xFFu) << 8) | darken(c & 0xFFu);
            }
            pair.plain.add_dirty_rect(x1, y, x2, y);
            next_row();
        }
    EXPECT_TRUE(same(pair)) << "darkening";

    // Every channel value under every percentage.
    IMAGE ramp;
    // One pixel for each channel value, which the 40-pixel rows above could not hold.
    ramp.create(256, 1);
    for (int16_t percent = 1; percent <= 100; ++percent)
    {
        // Darkening works in place, so the row is filled again for each percentage. Since 7 and 13
        // are odd, v * 7 and v * 13 modulo 256 each take every value once, and all three channels
        // see the full range in differing order.
        for (uint32_t v = 0; v < 256; ++v)
            ramp.get_row(0)[v] =
                ((255u - v) << 24) | (v << 16) | (((v * 7u) & 0xFFu) << 8) | ((v * 13u) & 0xFFu);
        ramp.darken_rect(0, 0, 255, 0, percent);
        const uint32_t keep = 100u - static_cast<uint32_t>(percent);
        for (uint32_t v = 0; v < 256; ++v)
        {
            // Alpha must come through unchanged. The highest channel result is 99 * 255 / 100 =
            // 252, so no channel spills into its neighbour.
            const COLOUR expected = ((255u - v) << 24) | (keep * v / 100u << 16) |
                                    (keep * ((v * 7u) & 0xFFu) / 100u << 8) |
                                    keep * ((v * 13u) & 0xFFu) / 100u;
            // Ends the test at the first wrong value, as one wrong factor would otherwise report
            // hundreds of pixels.
            ASSERT_EQ(ramp.get_row(0)[v], expected) << "value " << v << " percent " << percent;
        }
    }
}

} // namespace
