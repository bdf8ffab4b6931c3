#pragma once
// The column record of one HTML table while it is laid out: every column's width, and
// whether a fixed-width cell has fixed it (with the width its later cells take).
#include <cstdint>

// Columns a table may grow to: a row holds at most 1,000 cells, and a spanning cell
// can reach 1,000 columns past its own.
constexpr int32_t HTML_TABLE_MAX_COLUMNS = 2000;
// Every width is kept inside the range screen objects can be placed in.
constexpr int32_t HTML_MAX_PIXELS = 30000;

class HTML_TABLE
{
  public:
    HTML_TABLE() = default;
    ~HTML_TABLE();
    HTML_TABLE(const HTML_TABLE&) = delete;
    HTML_TABLE& operator=(const HTML_TABLE&) = delete;

    // Frees the arrays; the count becomes 0.
    void clear();
    // Grows the table to count columns (never shrinks; at most HTML_TABLE_MAX_COLUMNS).
    void set_column_count(int32_t count);
    void set_current_column(int32_t column);
    void set_current_row(int32_t row) { current_row = static_cast<int16_t>(row); }
    int16_t get_column_count() const { return column_count; }
    // The width, 0 for a column that does not exist; a width of 0 or less is reported
    // (once per table, not once per read) and read as 0.
    int16_t get_column_width(int32_t column);
    int16_t get_raw_column_width(int32_t column) const { return widths[column]; }
    int32_t get_total_width() const;
    int32_t get_span_width(int32_t first, int32_t span);
    // A fixed column whose content needs more than its given width takes that width.
    void widen_fixed_column(int32_t column, int32_t width);
    void fix_column(int32_t column, int32_t width);
    bool is_column_fixed(int32_t column) const;
    int16_t get_fixed_width(int32_t column) const;
    void set_min_column_width(int32_t column, int32_t width, int32_t span);
    void increase_column_width(int32_t column, int32_t amount);
    void set_min_span_width(int32_t first, int32_t width, int32_t span);
    // Spreads target - total over the free columns (the table's own width, its percent
    // or the view): equal shares, the last free column also takes the rest. Narrowing
    // leaves every column at least 1 px.
    void spread_to_width(int32_t target);

    int16_t cell_padding = -1;
    int16_t cell_spacing = -1;
    int16_t current_row = 0;
    int16_t current_column = 0;
    // Whether the table's class names side-by-side columns ("columns"): asked by every
    // cell, answered once per layout.
    bool columns_class = false;

  private:
    bool is_valid(int32_t column) const { return column >= 0 && column < column_count && widths; }

    int16_t* widths = nullptr;
    uint8_t* fixed = nullptr;
    int16_t* fixed_widths = nullptr;
    int16_t column_count = 0;
    int32_t allocated = 0;
    bool ratio_reported = false;
};

// A layout value (worked out in 32 bits) as a 16-bit screen coordinate.
inline int16_t html_px(int32_t value)
{
    return static_cast<int16_t>(value < -HTML_MAX_PIXELS ? -HTML_MAX_PIXELS
                                : value > HTML_MAX_PIXELS ? HTML_MAX_PIXELS : value);
}
