#pragma once
// C2PassScale: a separable two-pass scaler for 32-bit pixels (all four channels).
// Rows are scaled into an intermediate block first, then its columns into the target,
// so a pixel costs the filter's reach twice instead of its square. Colours are mixed
// premultiplied by their alpha: a see-through pixel lends its neighbours no colour,
// and an opaque picture stays opaque.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

#include "platform/c_generic_filter.h"

template <class FILTER> class C2PassScale
{
  public:
    // Progress in per cent; answering false asks the scaler to stop.
    typedef bool (*PROGRESS_CALLBACK)(uint8_t percent);

    // For each target index: the first and last source index and their weights.
    struct CONTRIBUTION
    {
        int32_t left = 0;
        int32_t right = -1;
        std::vector<double> weights;
    };
    typedef std::vector<CONTRIBUTION> WEIGHT_TABLE;

    explicit C2PassScale(PROGRESS_CALLBACK callback = nullptr) : progress_callback(callback) {}
    virtual ~C2PassScale() = default;

    // Strides are in pixels. The target block must exist and is overwritten whole.
    // Answers the target, or null when the progress callback asked to stop (or the
    // intermediate block could not be had).
    uint32_t* scale(const uint32_t* source, uint32_t source_width, uint32_t source_stride,
                    uint32_t source_height, uint32_t* target, uint32_t target_width, uint32_t target_stride,
                    uint32_t target_height)
    {
        aborted = false;
        // The intermediate block keeps four premultiplied channels per pixel unrounded,
        // so the second pass adds up exact values.
        const size_t count = static_cast<size_t>(source_height) * target_width * 4;
        float* temp = new (std::nothrow) float[count > 0 ? count : 1]();
        if (temp == nullptr)
            return nullptr;
        scale_rows(source, source_width, source_stride, source_height, temp, target_width);
        if (aborted)
        {
            delete[] temp;
            return nullptr;
        }
        scale_columns(temp, target_width, source_height, target, target_stride, target_height);
        delete[] temp;
        return aborted ? nullptr : target;
    }

    // Target index u samples the source at its centre, (u + 0.5) / scale - 0.5, so the
    // picture does not shift by half a pixel when it grows or shrinks.
    WEIGHT_TABLE compute_weights(uint32_t target_size, uint32_t source_size, double scale) const
    {
        const FILTER filter_object;
        double reach, filter_scale;
        if (scale < 1.0)
        {
            reach = filter_object.filter_width / scale;
            filter_scale = scale;
        }
        else
        {
            reach = filter_object.filter_width;
            filter_scale = 1.0;
        }
        WEIGHT_TABLE table(target_size);
        for (uint32_t u = 0; u < target_size; ++u)
        {
            CONTRIBUTION& c = table[u];
            const double centre = (u + 0.5) / scale - 0.5;
            const double lo = std::floor(centre - reach);
            const double hi = std::ceil(centre + reach);
            c.left = lo < 0 ? 0 : static_cast<int32_t>(lo);
            c.right = static_cast<int32_t>(hi > source_size - 1.0 ? source_size - 1.0 : hi);
            if (c.right < c.left)
                continue;
            c.weights.resize(static_cast<size_t>(c.right - c.left + 1));
            double sum = 0.0;
            for (int32_t i = c.left; i <= c.right; ++i)
            {
                const double w = filter_scale * filter_object.filter(filter_scale * (centre - i));
                c.weights[static_cast<size_t>(i - c.left)] = w;
                sum += w;
            }
            if (sum > 0.0)
                for (double& w : c.weights)
                    w /= sum;
        }
        return table;
    }

    // First pass: each source row into target_width premultiplied pixels (alpha, then
    // red, green and blue times alpha) of the intermediate block.
    void scale_rows(const uint32_t* source, uint32_t source_width, uint32_t source_stride, uint32_t rows,
                    float* target, uint32_t target_width)
    {
        const WEIGHT_TABLE table =
            compute_weights(target_width, source_width, static_cast<double>(target_width) / source_width);
        for (uint32_t y = 0; y < rows; ++y)
        {
            if (progress_callback != nullptr &&
                !progress_callback(static_cast<uint8_t>(static_cast<double>(y) / rows * 50.0)))
            {
                aborted = true;
                return;
            }
            const uint32_t* src = source + static_cast<size_t>(y) * source_stride;
            float* dst = target + static_cast<size_t>(y) * target_width * 4;
            for (uint32_t u = 0; u < target_width; ++u, dst += 4)
            {
                const CONTRIBUTION& c = table[u];
                double a = 0, r = 0, g = 0, b = 0;
                for (int32_t i = c.left; i <= c.right; ++i)
                {
                    const uint32_t v = src[i];
                    const double wa = c.weights[static_cast<size_t>(i - c.left)] * (v >> 24);
                    a += wa;
                    r += wa * ((v >> 16) & 0xFFu);
                    g += wa * ((v >> 8) & 0xFFu);
                    b += wa * (v & 0xFFu);
                }
                dst[0] = static_cast<float>(a);
                dst[1] = static_cast<float>(r);
                dst[2] = static_cast<float>(g);
                dst[3] = static_cast<float>(b);
            }
        }
    }

    // Second pass: target rows from the intermediate block's rows, then back from
    // premultiplied to plain colours, rounded.
    void scale_columns(const float* source, uint32_t columns, uint32_t source_height, uint32_t* target,
                       uint32_t target_stride, uint32_t target_height)
    {
        const WEIGHT_TABLE table =
            compute_weights(target_height, source_height, static_cast<double>(target_height) / source_height);
        std::vector<double> line(static_cast<size_t>(columns) * 4);
        for (uint32_t u = 0; u < target_height; ++u)
        {
            if (progress_callback != nullptr &&
                !progress_callback(
                    static_cast<uint8_t>(50 + static_cast<int>(static_cast<double>(u) / target_height * 50.0))))
            {
                aborted = true;
                return;
            }
            const CONTRIBUTION& c = table[u];
            std::fill(line.begin(), line.end(), 0.0);
            for (int32_t i = c.left; i <= c.right; ++i)
            {
                const double w = c.weights[static_cast<size_t>(i - c.left)];
                const float* src = source + static_cast<size_t>(i) * columns * 4;
                for (size_t k = 0; k < line.size(); ++k)
                    line[k] += w * src[k];
            }
            uint32_t* dst = target + static_cast<size_t>(u) * target_stride;
            for (uint32_t x = 0; x < columns; ++x)
                dst[x] = unpremultiply(&line[static_cast<size_t>(x) * 4]);
        }
    }

    PROGRESS_CALLBACK progress_callback = nullptr;
    bool aborted = false;

  private:
    static uint32_t to_byte(double v)
    {
        const double r = std::floor(v + 0.5);
        return r <= 0.0 ? 0u : r >= 255.0 ? 255u : static_cast<uint32_t>(r);
    }

    // A pixel no source pixel shows through stays transparent black.
    static uint32_t unpremultiply(const double* p)
    {
        const uint32_t a = to_byte(p[0]);
        if (a == 0 || p[0] <= 0.0)
            return 0;
        return (a << 24) | (to_byte(p[1] / p[0]) << 16) | (to_byte(p[2] / p[0]) << 8) | to_byte(p[3] / p[0]);
    }
};
