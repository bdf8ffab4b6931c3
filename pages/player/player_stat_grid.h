#pragma once
// PLAYER_STAT_GRID: the grid of a statistics table. A career holds hundreds of lines of
// twenty cells, and a page is built again on every choice, so the grid makes every row
// at once (its height and scroll range are right from the start) but the labels of a
// row only when the row comes into view.
#include <vector>

#include "gui/widgets/wm_grid.h"
#include "pages/player/player_stat_lines.h"

class PLAYER_STAT_GRID : public WM_GRID
{
  public:
    using WM_GRID::WM_GRID;
    ~PLAYER_STAT_GRID() override = default;

    // The table's lines from row 0 (the header first); they share the grid's columns.
    void set_lines(STAT_LINES new_lines);
    // The labels of the rows in view that have none yet.
    void fill_visible_rows();
    WM_RESULT_CODE monitor() override;

    STAT_LINES lines;
    std::vector<bool> filled;
};
