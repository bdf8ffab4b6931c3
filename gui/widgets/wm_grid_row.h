#pragma once
// WM_GRID_ROW: one row of a WM_GRID: its cell objects (owned), its height and the
// content edges of each column, from the grid's left edge, with and without the grid's
// scroll bar. `bottom` is the running position below the row (32-bit: long lists of
// rows pass 32,767 pixels).
#include <cstdint>
#include <vector>

class WM_SCREEN_OBJECT;
class WM_STYLE_SET;

class WM_GRID_ROW
{
  public:
    WM_GRID_ROW() = default;
    ~WM_GRID_ROW();
    WM_GRID_ROW(const WM_GRID_ROW&) = delete;
    WM_GRID_ROW& operator=(const WM_GRID_ROW&) = delete;

    // A new column count clears the row first (objects deleted); then the widths are
    // copied (null: weight 1 each) and the columns laid out.
    void set_columns(int16_t grid_width, int16_t count, const int16_t* widths, const WM_STYLE_SET& style);
    void layout_columns(int16_t grid_width, const WM_STYLE_SET& style);
    // height includes the row spacing; bottom moves by the change (later rows do not).
    void set_height(int16_t height_with_spacing, const WM_STYLE_SET& style);
    // The row height without spacing, raised to the least that leaves a content line;
    // content_top and content_bottom follow.
    void apply_height(int16_t row_height, const WM_STYLE_SET& style);
    void get_cell_extent(int16_t column, bool narrow, int16_t* left, int16_t* top, int16_t* right,
                         int16_t* bottom_out) const;
    bool set_cell_object(int16_t column, WM_SCREEN_OBJECT* object, bool delete_old);
    WM_SCREEN_OBJECT* get_cell_object(int16_t column) const
    {
        return column >= 0 && column < static_cast<int16_t>(cells.size()) ? cells[column] : nullptr;
    }
    bool has_cells() const { return !cells.empty(); }
    bool has_objects() const;
    // Not highlighted, every cell object deleted, no columns.
    void clear();
    // The top of the row in content pixels.
    int32_t get_top(int16_t spacing) const { return bottom - height - spacing; }

    uint8_t highlighted = 0;
    std::vector<WM_SCREEN_OBJECT*> cells;
    int16_t column_count = 0;
    int16_t height = 0;
    int16_t content_top = 0;
    int16_t content_bottom = 0;
    int32_t bottom = 0;
    std::vector<int16_t> content_left;
    std::vector<int16_t> content_left_narrow;
    std::vector<int16_t> content_right;
    std::vector<int16_t> content_right_narrow;
    std::vector<int16_t> column_widths;
    int16_t last_column_extra = 0;
};
