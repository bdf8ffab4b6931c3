#include "pages/player/player_stat_grid.h"

#include <algorithm>

void PLAYER_STAT_GRID::set_lines(STAT_LINES new_lines)
{
    lines = std::move(new_lines);
    filled.assign(lines.size(), false);
    if (lines.empty())
        return;
    // Every row exists (empty) before any label does.
    set_cell(0, static_cast<int32_t>(lines.size()) - 1, nullptr);
    fill_visible_rows();
}

void PLAYER_STAT_GRID::fill_visible_rows()
{
    const int32_t first = std::max<int32_t>(0, first_visible_row);
    // One page beyond the last row in view, so a step of the wheel finds its labels.
    const int32_t last =
        std::min<int32_t>(static_cast<int32_t>(lines.size()) - 1, last_visible_row + page_rows + 1);
    for (int32_t r = first; r <= last; ++r)
    {
        if (filled[static_cast<size_t>(r)])
            continue;
        filled[static_cast<size_t>(r)] = true;
        const STAT_LINE& line = lines[static_cast<size_t>(r)];
        for (size_t c = 0; c < line.cells.size(); ++c)
            put_stat_cell(this, static_cast<int16_t>(c), r, line.cells[c]);
    }
    // The header row stays filled when it is held at the top.
    if (!filled.empty() && !filled[0])
    {
        filled[0] = true;
        const STAT_LINE& line = lines[0];
        for (size_t c = 0; c < line.cells.size(); ++c)
            put_stat_cell(this, static_cast<int16_t>(c), 0, line.cells[c]);
    }
}

WM_RESULT_CODE PLAYER_STAT_GRID::monitor()
{
    const WM_RESULT_CODE result = WM_GRID::monitor();
    fill_visible_rows();
    return result;
}
