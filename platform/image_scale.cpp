// IMAGE: rescaling (smooth two-pass or nearest neighbour) and rotation.
#include <cmath>

#include "platform/c2_pass_scale.h"
#include "platform/image.h"

namespace image_scale_impl
{
// Nearest neighbour in 16.16 fixed point: no floating point at all.
void scale_nearest(const COLOUR* source, int32_t source_width, int32_t source_stride, int32_t source_height,
                   COLOUR* target, int32_t target_width, int32_t target_stride, int32_t target_height)
{
    // Each step is the source distance per target pixel in 1/65536ths, rounded down, so column j *
    // step stays below the source width. Shrinking 3 columns to 2 gives 98304 (1.5), which reads
    // columns 0 and 1. The target sizes are divisors and must not be zero.
    const int64_t step_x = (static_cast<int64_t>(source_width) * 65536) / target_width;
    const int64_t step_y = (static_cast<int64_t>(source_height) * 65536) / target_height;
    const COLOUR* src_row = source;
    int64_t row_acc = 0;
    int32_t src_y = 0;
    for (int32_t i = 0; i < target_height; ++i)
    {
        COLOUR* dst = target + static_cast<intptr_t>(i) * target_stride;
        int64_t col_acc = 0;
        for (int32_t j = 0; j < target_width; ++j)
        {
            dst[j] = src_row[col_acc >> 16];
            col_acc += step_x;
        }
        // Whole rows move the source pointer and only the fraction is carried on. For 3 rows into
        // 2, the first pass advances 1 and keeps 32768, and the second advances 2, reaching row 3
        // and leaving the loop before the pointer moves past the source.
        row_acc += step_y;
        const int32_t advance = static_cast<int32_t>(row_acc >> 16);
        row_acc &= 0xFFFF;
        src_y += advance;
        if (src_y >= source_height)
            break; // only reached after the last target row
        src_row += static_cast<intptr_t>(advance) * source_stride;
    }
}
} // namespace image_scale_impl

void IMAGE::resample_default(int16_t w, int16_t h)
{
    resample(w, h, !fast_image_scaling);
}

// A side of -1 means "not given": it is derived from the other side when the aspect ratio is kept,
// else it stays as it is. The sides are settled first, and only then is the pixel buffer replaced.
void IMAGE::resample(int16_t w_, int16_t h_, bool smooth)
{
    if (size_locked)
        return;
    int32_t w = w_, h = h_;
    const int32_t cur_w = width, cur_h = height;
    // Deriving a side needs a current size; an empty image just takes what it is given.
    const bool keep = keep_aspect_ratio && cur_w > 0 && cur_h > 0;
    bool width_leads = false;
    if (!keep)
    {
        if (w == -1)
            w = cur_w;
        if (h == -1)
            h = cur_h;
    }
    else if (w == -1)
    {
        // The current width only stands in here, since the height leads: 200x100 asked for (-1,
        // 50) ends as 100x50.
        w = cur_w;
        if (h == -1)
            h = cur_h;
    }
    else if (h == -1)
    {
        width_leads = true;
        h = cur_h;
    }
    else
    {
        // The side that must shrink more leads, so the result fits inside the requested box:
        // 200x100 into 100x100 compares 1 < 2, the width leads and the height becomes 50.
        width_leads = static_cast<long double>(cur_h) / h < static_cast<long double>(cur_w) / w;
    }
    // Every -1 has been replaced by now, so this turns away other negative sizes.
    if (w < 0 || h < 0)
        return;
    // A maximum of zero or less sets no bound. Clamping comes before the derivation so that the
    // leading side is already within its limit.
    if (maximum_width > 0 && maximum_width < w)
        w = maximum_width;
    if (maximum_height > 0 && maximum_height < h)
        h = maximum_height;
    if (keep)
    {
        if (width_leads)
            h = static_cast<int16_t>(static_cast<int64_t>(static_cast<long double>(cur_h) * w / cur_w));
        else
            w = static_cast<int16_t>(static_cast<int64_t>(static_cast<long double>(cur_w) * h / cur_h));
        if ((maximum_width > 0 && maximum_width < w) || (maximum_height > 0 && maximum_height < h))
        {
            // The derived side breaks a bound: let the other side lead instead. Should
            // that fail too (rounding), keep both inside the bounds outright.
            if (!resampling_within_bounds)
            {
                // The flag stops the nested call from nesting again. With a maximum height of 40,
                // 200x100 asked for (100, -1) derives 100x50; the nested call then lets the height
                // lead and gives 80x40.
                resampling_within_bounds = true;
                resample_default(static_cast<int16_t>(w), static_cast<int16_t>(h));
                resampling_within_bounds = false;
                return;
            }
            if (maximum_width > 0 && maximum_width < w)
                w = maximum_width;
            if (maximum_height > 0 && maximum_height < h)
                h = maximum_height;
        }
    }
    if (w == cur_w && h == cur_h)
    {
        add_dirty_rect(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1));
        return;
    }
    // The old buffer is detached before set_size, so this function owns it, reads it as the source
    // and deletes it at the end.
    COLOUR* old_pixels = pixels;
    const int32_t old_stride = stride;
    pixels = nullptr;
    const int16_t max_w = maximum_width, max_h = maximum_height;
    set_size(static_cast<int16_t>(w), static_cast<int16_t>(h));
    // The limits are put back so that they outlast set_size, whatever it leaves in them.
    maximum_width = max_w;
    maximum_height = max_h;
    if (old_pixels != nullptr && pixels != nullptr && cur_w > 0 && cur_h > 0)
    {
        if (smooth)
        {
            C2PassScale<CBilinearFilter> scaler;
            scaler.scale(old_pixels, static_cast<uint32_t>(cur_w), static_cast<uint32_t>(old_stride),
                         static_cast<uint32_t>(cur_h), pixels, static_cast<uint32_t>(width),
                         static_cast<uint32_t>(stride), static_cast<uint32_t>(height));
        }
        else
            image_scale_impl::scale_nearest(old_pixels, cur_w, old_stride, cur_h, pixels, width, stride,
                                            height);
    }
    delete[] old_pixels;
}

// The angle is in radians, and a positive one turns the x axis towards the rows below. The picture
// takes the size of the turned rectangle's bounding box.
void IMAGE::rotate(float angle)
{
    if (size_locked || pixels == nullptr)
        return;
    const double s = std::sin(angle), c = std::cos(angle);
    const double w = width, h = height;
    // The four corners (0,0), (w,0), (0,h) and (w,h) after the turn; their extremes give the new
    // size and the offset back to the origin.
    const double xs[4] = {0.0, w * c, -h * s, w * c - h * s};
    const double ys[4] = {0.0, w * s, h * c, w * s + h * c};
    double min_x = xs[0], max_x = xs[0], min_y = ys[0], max_y = ys[0];
    for (int k = 1; k < 4; ++k)
    {
        min_x = std::fmin(min_x, xs[k]);
        max_x = std::fmax(max_x, xs[k]);
        min_y = std::fmin(min_y, ys[k]);
        max_y = std::fmax(max_y, ys[k]);
    }
    // The sine and cosine of a float angle are never exact: a half turn must not grow
    // the picture by a pixel because of 1e-7.
    const double new_w = std::ceil(max_x - min_x - 1e-4), new_h = std::ceil(max_y - min_y - 1e-4);
    // Sides must fit int16_t; a larger result leaves the picture untouched.
    if (!(new_w <= 32767.0 && new_h <= 32767.0))
        return;
    COLOUR* old_pixels = pixels;
    const int32_t old_w = width, old_h = height, old_stride = stride;
    pixels = nullptr;
    set_size(static_cast<int16_t>(new_w), static_cast<int16_t>(new_h));
    if (pixels != nullptr)
    {
        // Target pixels with no source pixel are skipped below, so they keep this fill.
        fill_rect(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), COLOUR_INVISIBLE,
                  false);
        for (int32_t i = 0; i < height; ++i)
        {
            COLOUR* row = get_row(static_cast<int16_t>(i));
            for (int32_t j = 0; j < width; ++j)
            {
                // Sampled at the pixel's centre: sampling its corner shifts every
                // quarter or half turn by one pixel and loses an edge.
                const double tx = j + 0.5 + min_x, ty = i + 0.5 + min_y;
                // The target pixel is turned back into the source. For a quarter turn of 4x2,
                // min_x is -2, so target (0,0) looks up (-1.5, 0.5) and reads column 0, row 1.
                // Rounding down keeps -0.3 outside instead of making it 0.
                const double fx = std::floor(c * tx + s * ty), fy = std::floor(c * ty - s * tx);
                if (!(fx >= 0.0 && fy >= 0.0 && fx < old_w && fy < old_h))
                    continue;
                const int32_t ox = static_cast<int32_t>(fx), oy = static_cast<int32_t>(fy);
                if (ox >= 0 && oy >= 0 && ox < old_w && oy < old_h)
                    row[j] = old_pixels[static_cast<intptr_t>(oy) * old_stride + ox];
            }
        }
    }
    delete[] old_pixels;
}

void IMAGE::rotate_degrees(float angle)
{
    // The product is computed in double and then narrowed to float, which leaves the tiny angle
    // error that rotate allows for in its size.
    rotate(static_cast<float>(angle * 3.1415926535898 / 180.0));
}
