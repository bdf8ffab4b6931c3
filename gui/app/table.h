#pragma once
// TABLE: the program's list widget. It shows its owner's records as the rows of a grid
// under a heading row built from the current TABLE_VIEW, optionally one page at a time
// under a PAGE_SELECTOR. The table never holds the records: it asks the owner (event 1)
// to fill a range of record numbers, and the owner answers with set_row_count and one
// screen object per visible cell. Sorting and filtering are the owner's: a heading
// click changes the view's sort and asks for the rows again.
//
// Changes made inside callbacks are collected as pending work and done once per frame
// by monitor, so several requests in one frame cost one rebuild and one refresh.
//
// Main thread only.
#include <cstdint>
#include <vector>

#include "gui/app/table_filter.h"
#include "gui/app/table_view.h"
#include "gui/core/wm_screen_object.h"

class DATA_DEVICE;
class GUI_SKIN;
class PAGE_SELECTOR;
class TABLE;
class WM_GRID;
class WM_SCRIPT;

// (table, event, first, last, owner data, device, menu).
typedef void (*TABLE_CALLBACK)(TABLE* table, int32_t event, int32_t first, int32_t last, void* owner_data,
                               DATA_DEVICE* device, WM_SCREEN_OBJECT* menu);

enum : int32_t
{
    TABLE_EVENT_FILL_ROWS = 1,
    TABLE_EVENT_CUSTOMIZE_FILTER = 2,
    TABLE_EVENT_LISTS_CHANGED = 3,
};

// Flags.
enum : int32_t
{
    TABLE_PAGED = 0x1,
    TABLE_HEADING_HINTS = 0x80,
    TABLE_NO_INITIAL_FILL = 0x100,
    TABLE_UPPER_TITLE = 0x400,
    TABLE_LOWER_TITLE = 0x800,
    TABLE_SMALL_HEADINGS = 0x1000,
    TABLE_BLANK_BACKGROUND = 0x2000,
    TABLE_FILL_VISIBLE_ONLY = 0x4000,
    TABLE_ABBREVIATE_CATEGORY = 0x8000,
};

// The X key code of the sub-sort key (held while clicking a heading adds a sort key);
// the application's setting hands it down.
extern int32_t table_sub_sort_key_code;

class TABLE : public WM_SCREEN_OBJECT
{
  public:
    TABLE(GUI_SKIN* skin, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const TABLE_VIEW& template_view,
          TABLE_CALLBACK owner_callback, void* owner_data, int32_t flags, int16_t row_height,
          WM_CALLBACK callback = nullptr, intptr_t user_data_1 = 0, intptr_t user_data_2 = 0);
    ~TABLE() override;

    WM_RESULT_CODE monitor() override;

    void request_refresh(uint32_t delay);
    void set_row_count(int32_t count, int32_t first, int32_t last);
    // False when the object was not placed (the caller keeps it).
    bool set_cell_object(int16_t view_column, int32_t record, WM_SCREEN_OBJECT* object);
    WM_SCREEN_OBJECT* get_cell_object(int16_t view_column, int32_t record) const;
    void get_visible_range(int32_t* first, int32_t* last) const;
    void set_cell_value(int16_t view_column, int32_t record, int32_t value);
    int32_t get_cell_value(int16_t view_column, int32_t record) const;
    void set_row_value(int32_t record, int32_t value);
    int32_t get_row_value(int32_t record) const;
    // Only for repeat 1: the highlight of the record's grid row on the page shown.
    void set_row_highlight(int32_t record, bool on);
    bool get_row_highlight(int32_t record) const;
    // The title lines (flags 0x400 and 0x800); a null icon removes the title's icon.
    void set_title(const char* text, const IMAGE* icon);
    void set_lower_title(const char* text, const IMAGE* icon);
    // The free part of the top strip, where the owner may place its own controls.
    void get_client_area(int16_t* x1, int16_t* y1, int16_t* x2, int16_t* y2) const;
    // The height a table needs to show that many records with those flags (the page
    // selector not counted).
    static int32_t compute_height(GUI_SKIN* skin, int32_t flags, int16_t row_height, int32_t rows);
    void go_to_first_page();
    void clear_sort();
    // Takes the view (repeat count 1..8) and rebuilds the grid and the rows.
    void apply_view(const TABLE_VIEW& view);
    void set_filter(const TABLE_FILTER& filter);

    // The widget's own buttons: the page selector and the headings (user data 2 the
    // view column).
    static WM_RESULT_CODE handle_menu_callback(WM_SCREEN_OBJECT* object, intptr_t table, intptr_t command);

    void build_grid();
    void refresh_rows();

    int32_t get_columns() const { return current_view.get_visible_count(); }
    // The view's repeat count as applied: 1 to 8.
    int32_t get_repeat() const { return clamp_table_repeat_count(current_view.repeat_count); }
    // Grid rows that fit, the heading row included (R).
    int32_t get_fit_rows() const;
    // Records per page: repeat x (R - 1), at least 1.
    int32_t get_page_size() const;
    int32_t get_current_page() const;
    int32_t get_row_count() const { return row_count; }
    WM_GRID* get_grid() const { return grid; }
    PAGE_SELECTOR* get_page_selector() const { return page_selector; }
    uint8_t get_pending_work() const { return pending_work; }

    TABLE_VIEW current_view;
    TABLE_FILTER current_filter;
    std::vector<TABLE_VIEW*> preset_views;

  private:
    int32_t value_index(int16_t view_column, int32_t record) const;
    int32_t highlight_row(int32_t record) const;
    GUI_SKIN* skin = nullptr;
    TABLE_CALLBACK owner_callback = nullptr;
    void* owner_data = nullptr;
    int32_t flags = 0;
    int16_t row_height = 0;
    WM_SCRIPT* background = nullptr;
    PAGE_SELECTOR* page_selector = nullptr;
    WM_GRID* grid = nullptr;
    WM_SCRIPT* upper_title = nullptr;
    WM_SCRIPT* lower_title = nullptr;
    int32_t kept_scroll_position = 0;
    int32_t row_count = 0;
    std::vector<int32_t> cell_values;
    int16_t current_page = 1;
    uint8_t pending_work = 0;
    uint32_t last_refresh_time = 0;
    uint32_t refresh_delay = 0;
    int32_t refresh_depth = 0;
    bool refreshed_inside = false;
};
