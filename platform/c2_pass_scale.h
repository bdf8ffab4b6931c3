#pragma once
// C2PassScale: a separable two-pass scaler for 32-bit pixels (all four channels).
// Rows are scaled into an intermediate block first, then its columns into the target,
// so a pixel costs the filter's reach twice instead of its square.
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
        const size_t count = static_cast<size_t>(source_height) * target_stride;
        uint32_t* temp = new (std::nothrow) uint32_t[count > 0 ? count : 1]();
        if (temp == nullptr)
            return nullptr;
        scale_rows(source, source_width, source_stride, source_height, temp, target_width, target_stride);
        if (aborted)
        {
            delete[] temp;
            return nullptr;
        }
        scale_columns(temp, target_stride, source_height, target_width, target, target_stride, target_height);
        delete[] temp;
        return aborted ? nullptr : target;
    }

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
            const double centre = u / scale;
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

    void scale_rows(const uint32_t* source, uint32_t source_width, uint32_t source_stride, uint32_t rows,
                    uint32_t* target, uint32_t target_width, uint32_t target_stride)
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
            uint32_t* dst = target + static_cast<size_t>(y) * target_stride;
            for (uint32_t u = 0; u < target_width; ++u)
                dst[u] = accumulate(table[u], src, 1);
        }
    }

    void scale_columns(const uint32_t* source, uint32_t source_stride, uint32_t source_height,
                       uint32_t columns, uint32_t* target, uint32_t target_stride, uint32_t target_height)
    {
        const WEIGHT_TABLE table =
            compute_weights(target_height, source_height, static_cast<double>(target_height) / source_height);
        for (uint32_t x = 0; x < columns; ++x)
        {
            if (progress_callback != nullptr &&
                !progress_callback(
                    static_cast<uint8_t>(50 + static_cast<int>(static_cast<double>(x) / columns * 50.0))))
            {
                aborted = true;
                return;
            }
            for (uint32_t u = 0; u < target_height; ++u)
                target[static_cast<size_t>(u) * target_stride + x] =
                    accumulate(table[u], source + x, source_stride);
        }
    }

    PROGRESS_CALLBACK progress_callback = nullptr;
    bool aborted = false;

  private:
    // Each channel term is truncated toward zero and the terms are summed in 8 bits;
    // normalised weights keep the real sum at or below 255.
    static uint32_t accumulate(const CONTRIBUTION& c, const uint32_t* line, size_t step)
    {
        if (c.right < c.left)
            return 0;
        uint32_t a = 0, r = 0, g = 0, b = 0;
        const uint32_t* p = line + static_cast<size_t>(c.left) * step;
        for (size_t k = 0; k < c.weights.size(); ++k, p += step)
        {
            const double w = c.weights[k];
            const uint32_t v = *p;
            a += static_cast<uint32_t>(static_cast<int32_t>((v >> 24) * w));
            r += static_cast<uint32_t>(static_cast<int32_t>(((v >> 16) & 0xFFu) * w));
            g += static_cast<uint32_t>(static_cast<int32_t>(((v >> 8) & 0xFFu) * w));
            b += static_cast<uint32_t>(static_cast<int32_t>((v & 0xFFu) * w));
        }
        return ((a & 0xFFu) << 24) | ((r & 0xFFu) << 16) | ((g & 0xFFu) << 8) | (b & 0xFFu);
    }
};
