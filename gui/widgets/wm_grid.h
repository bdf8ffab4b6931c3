#pragma once
// WM_GRID: the layout widget of pages, dialogs and pop-up menus. Columns of relative
// weight (0 or more) or fixed width (negative: that many pixels), rows of their own
// height, each cell owning one screen object. It scrolls vertically through a scroll
// bar it makes when its rows no longer fit, can hold row 0 as a fixed header, and draws
// its background, row bands or cell boxes from its style set.
//
// Cell objects are not children: they are reached through the rows. `scroll` runs
// from its maximum (the top of the content shown) down to 0 (the bottom shown); the
// content pixels above the view are maximum - value. Row positions, the content
// height and the scroll range are 32-bit.
#include <cstdint>
#include <vector>

#include "gui/core/wm_screen_object.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_grid_row.h"
#include "gui/widgets/wm_value.h"
#include "platform/image_frame_set.h"

class FOLDER;
class WM_BUTTON;
class WM_IMAGE;
class WM_LIST_BOX;
struct WM_TRANSITION;
class WM_SCRIPT;
class WM_SCROLLBAR;

// Wheel steps of grids are half a row times this; the application sets 2.
extern int16_t grid_wheel_factor;

// The natural height of a row whose cells show one line in text_style (style when
// null), spacing included.
int16_t get_grid_row_height(const WM_STYLE_SET& style, const WM_STYLE_SET* text_style);

class WM_GRID : public WM_SCREEN_OBJECT
{
  public:
    WM_GRID(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t column_count, const int16_t* column_widths,
            int16_t page_rows, const WM_STYLE_SET& style, const WM_STYLE_SET& scrollbar_style,
            WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2);
    // row_height 0: get_grid_row_height of the style. Includes the spacing.
    WM_GRID(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t row_height, int16_t column_count,
            const int16_t* column_widths, const WM_STYLE_SET& style, const WM_STYLE_SET& scrollbar_style,
            WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2);
    ~WM_GRID() override;

    void set_columns(int16_t count, const int16_t* widths);
    void set_row_height(int16_t height);

    // ---- Cells ----
    // Null (the object stays the caller's) for a refused row or a column outside it.
    WM_SCREEN_OBJECT* set_cell(int16_t column, int32_t row, WM_SCREEN_OBJECT* object);
    WM_SCREEN_OBJECT* get_cell(int16_t column, int32_t row) const;
    bool find_cell(const WM_SCREEN_OBJECT* object, int32_t* row_out, int16_t* column_out, bool forward) const;
    bool get_cell_area(int16_t column, int32_t row, int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2);
    void clear_rows(int32_t first, int32_t last);
    void remove_rows(int32_t first, int32_t last);
    void clear(bool keep_columns);
    WM_GRID_ROW* get_row(int32_t row) const
    {
        return row >= 0 && row < static_cast<int32_t>(rows.size()) ? rows[static_cast<size_t>(row)] : nullptr;
    }

    // ---- Cell factories: null when the row is refused (nothing is left behind) ----
    WM_SCRIPT* new_cell_label(int16_t column, int32_t row, const char* text, const WM_STYLE_SET& label_style);
    WM_SCRIPT* new_cell_text(int16_t column, int32_t row, const char* text, const COLOUR& text_colour,
                             const COLOUR& background, uint32_t label_flags);
    WM_BUTTON* new_cell_button(int16_t column, int32_t row, const char* text, const WM_STYLE_SET& button_style,
                               WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2,
                               uint8_t click_flags);
    WM_BUTTON* new_cell_text_button(int16_t column, int32_t row, const char* text, const COLOUR& text_colour,
                                    const COLOUR& background, uint32_t button_flags, WM_CALLBACK callback,
                                    intptr_t user_data_1, intptr_t user_data_2, uint8_t click_flags);
    // A list box (its first constructor form) in the cell.
    // A picture cell: loaded from folder by name at the cell's size; fires on press and release.
    WM_IMAGE* new_cell_image(int16_t column, int32_t row, FOLDER* folder, const char* image_name, WM_CALLBACK cb,
                             intptr_t data_1, intptr_t data_2);
    WM_LIST_BOX* new_cell_list_box(int16_t column, int32_t row, int16_t count, const char* const* texts,
                                   int16_t initial_index, const WM_STYLE_SET& button_style,
                                   const WM_STYLE_SET& list_style, const WM_STYLE_SET* item_style,
                                   const WM_STYLE_SET* alternate_style, WM_CALLBACK change_callback,
                                   intptr_t user_data_1, intptr_t user_data_2, const WM_TRANSITION* transition);
    // The content edges of a cell for a new widget (from a temporary row when the row
    // does not exist yet).
    void get_new_cell_corners(int16_t column, int32_t row, int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2);

    // ---- Row pictures ----
    bool load_row_images(const char* path, const char* name, const WM_STYLE_SET* from_style);
    bool load_row_images_from_folder(const FOLDER* folder, const char* name, const WM_STYLE_SET* from_style);
    void release_row_images();
    bool are_row_images_loaded() const { return row_images.is_loaded(); }

    // ---- Scrolling, visible rows and focus ----
    void update_visible_rows();
    bool is_row_visible(int32_t row);
    void show_row(int32_t row);
    void focus_cell(int16_t column, int32_t row);
    bool find_focused_cell(int16_t* column_out, int32_t* row_out, bool include_hidden);
    WM_SCREEN_OBJECT* find_neighbour_cell(int32_t direction, int16_t column, int32_t row, int16_t* column_out,
                                          int32_t* row_out, bool focusable_only);
    int32_t get_scroll_step(int32_t kind);
    static int32_t scroll_step_callback(WM_SCROLLBAR* bar, int32_t kind);
    bool get_row_screen_span(int32_t row, int32_t* top, int32_t* bottom);
    int16_t get_page_row_pitch(int16_t n) const;
    int32_t get_inner_height() const { return height - style.border_top_gap - style.border_bottom_gap; }
    int32_t get_content_height() const;
    bool is_scrolling() const { return !rows.empty() && get_inner_height() < get_content_height(); }
    int32_t get_offset() const { return scroll.get_maximum() - scroll.get_value(); }
    int32_t get_row_top(int32_t row) const;
    int32_t get_header_height() const;

    // ---- Screen-object operations ----
    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE process(bool top_level) override;
    WM_SCREEN_OBJECT* find_object_at(int16_t px, int16_t py) override;
    void move_to(int16_t new_x, int16_t new_y) override;
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    void set_area_id(WM_AREA_ID id) override;
    void remove_object(WM_SCREEN_OBJECT* child, bool delete_it, bool relative) override;
    bool can_take_focus() override { return false; }
    void draw() override;
    void render() override;

    // Visits the cell objects of the wholly visible rows in order (the focus walk).
    void visit_visible_cells(void (*visit)(WM_SCREEN_OBJECT*, void*), void* data);

    std::vector<WM_GRID_ROW*> rows;
    int32_t row_count = 0;
    int32_t first_visible_row = 0;
    int32_t last_visible_row = -1;
    int32_t row_limit = 1024;
    std::vector<int16_t> column_widths;
    int16_t column_count = 0;
    int16_t row_height = 0;
    int16_t page_rows = 0;
    WM_STYLE_SET style;
    WM_STYLE_SET scrollbar_style;
    int16_t two_tone_value = 20;
    IMAGE_FRAME_SET row_images;
    IMAGE_FRAME_SET highlighted_row_images;
    IMAGE_FRAME_SET alternate_row_images;
    bool keyboard_scrolling = false;
    WM_VALUE scroll;
    WM_SCROLLBAR* scrollbar = nullptr;
    int32_t seen_value = 0;
    int32_t seen_maximum = 0;
    int32_t line_step = 0;
    int32_t page_step = 0;

  private:
    void initialise(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t count, const int16_t* widths,
                    const WM_STYLE_SET& style, const WM_STYLE_SET& scrollbar_style);
    void add_rows_up_to(int32_t row);
    void make_temporary_row(WM_GRID_ROW* row) const;
    void update_scrollbar_slider();
    void delete_scrollbar();
    bool handle_keys();
    WM_RESULT_CODE monitor_cells();
    WM_RESULT_CODE process_cells(bool top_level);
    void render_background(IMAGE* screen, int16_t corners);
    void fill_band(IMAGE* screen, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t corners,
                   const WM_GRID_ROW& row, int32_t slot, bool use_alternate_frames);
    template <typename F> WM_SCREEN_OBJECT* make_cell(int16_t column, int32_t row, F&& make);
};
