#pragma once
// A table of many rows whose cell widgets are made only when their row first comes into
// view. The rows themselves (heights, column sets) exist from the start, so the scroll
// range and the bands are those of the whole table; a league's 2,000 trades, a 40-round
// draft or a 1,000-slot draft list would otherwise build thousands of widgets nobody
// scrolls to.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "gui/widgets/wm_grid.h"

class LAZY_ROWS_GRID : public WM_GRID
{
  public:
    using WM_GRID::WM_GRID;
    // Rows made so far (the header and the other rows built whole stay marked).
    std::vector<bool> filled;
    std::function<void(WM_GRID*, int32_t)> fill_row;

    void fill_visible_rows()
    {
        if (!fill_row)
            return;
        filled.resize(static_cast<size_t>(row_count), false);
        for (int32_t r = std::max(0, first_visible_row); r <= last_visible_row && r < row_count; ++r)
            if (!filled[static_cast<size_t>(r)])
            {
                filled[static_cast<size_t>(r)] = true;
                fill_row(this, r);
            }
    }
    // After the scroll bar and the wheel have moved the view, before the frame draws.
    WM_RESULT_CODE process(bool top_level) override
    {
        const WM_RESULT_CODE result = WM_GRID::process(top_level);
        if (result == 0)
            fill_visible_rows();
        return result;
    }
};
