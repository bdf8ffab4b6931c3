// IMAGE: blits between images and the operations that change every pixel of the clip
// rectangle.
#include <algorithm>
#include <utility>

#include "platform/image.h"
#include "platform/window.h"

namespace image_blit_impl
{
// Scales one value of 0 to 255 by another, rounding down: 128 and 128 give 16384 / 255 = 64. A
// factor of 255 leaves the other value unchanged, and the result stays within one byte.
inline uint32_t multiply_bytes(uint32_t a, uint32_t b)
{
    return a * b / 255u;
}

// Runs `op` on every pixel of the image's clip rectangle and marks that area changed.
template <class OP> void for_each_clip_pixel(IMAGE& image, OP op)
{
    // The row access below does no bounds check, so the loop relies on pixels being present and on
    // the clip lying inside the image.
    if (!image.has_pixels() || image.is_clip_empty())
        return;
    const int16_t l = image.get_clip_left(), r = image.get_clip_right();
    const int16_t t = image.get_clip_top(), b = image.get_clip_bottom();
    // The whole clip is marked, even if `op` leaves some or all pixels as they were.
    image.add_dirty_rect(l, t, r, b);
    // The counters are 32-bit so that they can step past an inclusive edge of 32767 and end the
    // loop.
    for (int32_t y = t; y <= b; ++y)
    {
        COLOUR* row = image.get_row(static_cast<int16_t>(y));
        for (int32_t x = l; x <= r; ++x)
            op(row[x]);
    }
}
} // namespace image_blit_impl

// The rectangle is cut to both images before any pixel is touched, so the copying loops need no
// bounds checks. Only the destination's clip counts; the source's clip is ignored.
void IMAGE::blit(const IMAGE* source, int16_t src_x, int16_t src_y, int16_t dst_x, int16_t dst_y, int16_t w,
                 int16_t h, int mode)
{
    if (source == nullptr || source->pixels == nullptr || pixels == nullptr || is_clip_empty() || w <= 0 ||
        h <= 0)
        return;
    // Clip once: the source rectangle against the source image, then the destination
    // against this image's clip, in 32 bits so that no edge wraps.
    int32_t sx = src_x, sy = src_y, dx = dst_x, dy = dst_y, cw = w, ch = h;
    // Columns left of the source are dropped and the destination moves right by as many, so the
    // rest lands where it would have. With src_x -3, dst_x 5 and w 10, this gives sx 0, dx 8 and
    // cw 7.
    if (sx < 0)
    {
        dx -= sx;
        cw += sx;
        sx = 0;
    }
    if (sy < 0)
    {
        dy -= sy;
        ch += sy;
        sy = 0;
    }
    // A start beyond the source's right edge makes cw negative here; the test after all the cuts
    // catches that.
    if (sx + cw > source->width)
        cw = source->width - sx;
    if (sy + ch > source->height)
        ch = source->height - sy;
    // Cutting at the clip's left edge must advance the source equally, or the picture would shift.
    // With clip_left 10 and dx 8, two columns go: sx grows by 2 and cw shrinks by 2.
    if (dx < clip_left)
    {
        const int32_t cut = clip_left - dx;
        sx += cut;
        cw -= cut;
        dx = clip_left;
    }
    if (dy < clip_top)
    {
        const int32_t cut = clip_top - dy;
        sy += cut;
        ch -= cut;
        dy = clip_top;
    }
    // The clip edge is inclusive, hence the 1: dx 5, cw 10 and clip_right 9 leave 5 columns, 5 to
    // 9.
    if (dx + cw - 1 > clip_right)
        cw = clip_right - dx + 1;
    if (dy + ch - 1 > clip_bottom)
        ch = clip_bottom - dy + 1;
    if (cw <= 0 || ch <= 0)
        return;
    // After the cuts the area lies inside the clip, so its corners fit in 16 bits.
    add_dirty_rect(static_cast<int16_t>(dx), static_cast<int16_t>(dy), static_cast<int16_t>(dx + cw - 1),
                   static_cast<int16_t>(dy + ch - 1));

    // Each image advances by its own stride, which can exceed its width.
    const COLOUR* src_row = source->pixels + static_cast<intptr_t>(sy) * source->stride + sx;
    COLOUR* dst_row = pixels + static_cast<intptr_t>(dy) * stride + dx;
    const uint32_t limit = opaque_alpha_limit;
    switch (mode)
    {
    case BLIT_MODE_COPY:
        for (int32_t j = 0; j < ch; ++j, src_row += source->stride, dst_row += stride)
            std::copy(src_row, src_row + cw, dst_row);
        break;
    case BLIT_MODE_ALPHA_TO_MASK:
        // Any source alpha above 0, even 1, gives 255. The destination keeps its colour, and the
        // source's colour is not used.
        for (int32_t j = 0; j < ch; ++j, src_row += source->stride, dst_row += stride)
            for (int32_t i = 0; i < cw; ++i)
                dst_row[i] = (dst_row[i] & 0x00FFFFFFu) | ((src_row[i] >> 24) != 0 ? 0xFF000000u : 0u);
        break;
    case BLIT_MODE_MULTIPLY_ALPHA:
        // Only the destination's alpha changes: source alpha 128 over destination alpha 200 gives
        // 100.
        for (int32_t j = 0; j < ch; ++j, src_row += source->stride, dst_row += stride)
            for (int32_t i = 0; i < cw; ++i)
            {
                const uint32_t a = image_blit_impl::multiply_bytes(src_row[i] >> 24, dst_row[i] >> 24);
                dst_row[i] = (dst_row[i] & 0x00FFFFFFu) | (a << 24);
            }
        break;
    // Any mode value not listed above blends too.
    default:
        for (int32_t j = 0; j < ch; ++j, src_row += source->stride, dst_row += stride)
            for (int32_t i = 0; i < cw; ++i)
            {
                const COLOUR s = src_row[i];
                const uint32_t a = s >> 24;
                if (a == 0)
                    continue;
                if (a >= limit)
                    dst_row[i] = s;
                else
                    dst_row[i] = mix_colour_channels(dst_row[i], s, a);
            }
        break;
    }
}

void IMAGE::draw_to(int16_t x, int16_t y, IMAGE* target, int mode) const
{
    draw_part_to(x, y, 0, 0, width, height, target, mode);
}

// The roles turn round here: this image becomes the source of the target's blit, so the target's
// clip and changed rectangle apply. Drawing an image onto itself does nothing.
void IMAGE::draw_part_to(int16_t dst_x, int16_t dst_y, int16_t src_x, int16_t src_y, int16_t w, int16_t h,
                         IMAGE* target, int mode) const
{
    if (target == nullptr)
        target = get_screen_image(0);
    if (target == nullptr || target == this)
        return;
    target->blit(this, src_x, src_y, dst_x, dst_y, w, h, mode);
}

// Here x and y are a position in the source. Pixels of this image that the source doesn't reach
// keep their old values.
void IMAGE::grab_from(int16_t x, int16_t y, const IMAGE* source, int mode)
{
    if (source == nullptr)
        source = get_screen_image(0);
    if (source == nullptr || source == this)
        return;
    // The whole of this image is filled, whatever its clip says.
    const int16_t l = clip_left, r = clip_right, t = clip_top, b = clip_bottom;
    // The blit cuts to this image's clip, so the clip is widened for the call and then put back,
    // even when the blit returns early.
    reset_clip();
    blit(source, x, y, 0, 0, width, height, mode);
    clip_left = l;
    clip_right = r;
    clip_top = t;
    clip_bottom = b;
}

void IMAGE::recolour(const COLOUR& colour1, const COLOUR& colour2, const COLOUR& colour3, bool keep_alpha)
{
    // Copies are taken because a reference could point at a pixel of this very image, which the
    // loop would change midway.
    const COLOUR c1 = colour1, c2 = colour2, c3 = colour3;
    image_blit_impl::for_each_clip_pixel(
        *this,
        [&](COLOUR& p)
        {
            // Read before blend_colour rewrites the pixel, alpha included.
            const uint32_t old_alpha = p >> 24;
            blend_colour(&p, c1, c2, c3);
            // Scaling by the old alpha keeps soft edges: a new alpha of 255 over an old 128 gives
            // 128, and a pixel that was at 0 stays at 0.
            if (keep_alpha)
                p = (p & 0x00FFFFFFu) | (image_blit_impl::multiply_bytes(p >> 24, old_alpha) << 24);
        });
}

void IMAGE::replace_colour(const COLOUR& from, const COLOUR& to, bool colour_only)
{
    const COLOUR f = from, t = to;
    if (colour_only)
    {
        // Alpha is left out of both the comparison and the replacement: with from 0xFFFF0000 and
        // to 0xFF0000FF, a pixel 0x80FF0000 becomes 0x800000FF.
        const COLOUR f_rgb = f & 0x00FFFFFFu, t_rgb = t & 0x00FFFFFFu;
        image_blit_impl::for_each_clip_pixel(*this,
                                             [&](COLOUR& p)
                                             {
                                                 if ((p & 0x00FFFFFFu) == f_rgb)
                                                     p = (p & 0xFF000000u) | t_rgb;
                                             });
    }
    else
        image_blit_impl::for_each_clip_pixel(*this,
                                             [&](COLOUR& p)
                                             {
                                                 // Here alpha must match as well, and it is replaced
                                                 // along with the colour.
                                                 if (p == f)
                                                     p = t;
                                             });
}

// `multiply` takes precedence, and `only_visible` is then ignored; pixels of alpha 0 stay at 0 in
// that case anyway.
void IMAGE::set_alpha(uint8_t alpha, bool multiply, bool only_visible)
{
    const uint32_t a = alpha;
    if (multiply)
        image_blit_impl::for_each_clip_pixel(
            *this,
            [&](COLOUR& p) { p = (p & 0x00FFFFFFu) | (image_blit_impl::multiply_bytes(p >> 24, a) << 24); });
    else if (only_visible)
        image_blit_impl::for_each_clip_pixel(*this,
                                             [&](COLOUR& p)
                                             {
                                                 if ((p >> 24) != 0)
                                                     p = (p & 0x00FFFFFFu) | (a << 24);
                                             });
    else
        image_blit_impl::for_each_clip_pixel(*this, [&](COLOUR& p) { p = (p & 0x00FFFFFFu) | (a << 24); });
}

void IMAGE::make_grey()
{
    image_blit_impl::for_each_clip_pixel(
        *this,
        [&](COLOUR& p)
        {
            // A plain mean with equal weights, rounded down: 200, 100 and 30 give 110. Alpha is
            // kept.
            const uint32_t v = (((p >> 16) & 0xFFu) + ((p >> 8) & 0xFFu) + (p & 0xFFu)) / 3u;
            p = (p & 0xFF000000u) | (v << 16) | (v << 8) | v;
        });
}

void IMAGE::tint(const COLOUR& colour)
{
    const COLOUR c = colour;
    image_blit_impl::for_each_clip_pixel(*this, [&](COLOUR& p) { p = tint_colour(p, c); });
}

COLOUR IMAGE::get_pixel(int16_t x, int16_t y, COLOUR* out) const
{
    COLOUR value = COLOUR_INVISIBLE;
    // The clip test must come before get_row, which checks no bounds.
    if (pixels != nullptr && !is_clip_empty() && x >= clip_left && x <= clip_right && y >= clip_top &&
        y <= clip_bottom)
        value = get_row(y)[x];
    // `out` is written for a position outside the clip too, so the caller never reads a stale
    // value.
    if (out != nullptr)
        *out = value;
    return value;
}
