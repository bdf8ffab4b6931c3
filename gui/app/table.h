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
// A table remembers, from one showing of its list to the next, its view, filter, scroll
// position and page (the state file), and keeps the user's named views and filters (the
// views and filters files, which several lists may share). The state is read when the
// table is built and written when it goes and before shutdown; the saved lists are
// written after every change, and every live table sharing a list file then reads it
// again, so no table's save is lost to another's. The view and filter menus switch,
// customize, save and edit them (table_menus.cpp).
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/table_filter.h"
#include "gui/app/table_storage.h"
#include "gui/app/table_view.h"
#include "gui/core/wm_screen_object.h"

class DATA_DEVICE;
class DIALOG_BASE;
class GUI_SKIN;
class PAGE_SELECTOR;
class TABLE;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;

// (table, event, first, last, owner data, device, menu).
typedef void (*TABLE_CALLBACK)(TABLE* table, int32_t event, int32_t first, int32_t last, void* owner_data,
                               DATA_DEVICE* device, WM_SCREEN_OBJECT* menu);

enum : int32_t
{
    TABLE_EVENT_FILL_ROWS = 1,
    TABLE_EVENT_CUSTOMIZE_FILTER = 2,
    TABLE_EVENT_LISTS_CHANGED = 3,
    TABLE_EVENT_READ_STATE = 4,
    TABLE_EVENT_WRITE_STATE = 5,
    TABLE_EVENT_VIEW_MENU = 6,
    TABLE_EVENT_FILTER_MENU = 7,
};

// Flags.
enum : int32_t
{
    TABLE_PAGED = 0x1,
    TABLE_VIEW_MENU = 0x2,
    TABLE_VIEW_MENU_ICONS = 0x4,
    TABLE_VIEW_MENU_PICKS_ONLY = 0x8,
    TABLE_FILTER_MENU = 0x10,
    TABLE_FILTER_MENU_ICONS = 0x20,
    TABLE_FILTER_MENU_PICKS_ONLY = 0x40,
    TABLE_HEADING_HINTS = 0x80,
    TABLE_NO_INITIAL_FILL = 0x100,
    TABLE_REPEAT_OPTION = 0x200,
    TABLE_UPPER_TITLE = 0x400,
    TABLE_LOWER_TITLE = 0x800,
    TABLE_SMALL_HEADINGS = 0x1000,
    TABLE_BLANK_BACKGROUND = 0x2000,
    TABLE_FILL_VISIBLE_ONLY = 0x4000,
    TABLE_ABBREVIATE_CATEGORY = 0x8000,
    // Without a page selector, only the records in and near the rows shown get their
    // cells; scrolling asks the owner for the rest as they come into view (a long
    // staff list would otherwise build thousands of widgets nobody scrolls to).
    TABLE_FILL_ON_SCROLL = 0x10000,
};

// The X key code of the sub-sort key (held while clicking a heading adds a sort key);
// the application's setting hands it down.
extern int32_t table_sub_sort_key_code;

// The grid's scroll value counts from the bottom of its content (its maximum shows the
// first row); a table keeps its position counted from the top, so that 0 is the start
// of the list whatever its length.
int32_t get_grid_scroll_from_top(const WM_GRID& grid);
void set_grid_scroll_from_top(WM_GRID* grid, int32_t from_top);

class TABLE : public WM_SCREEN_OBJECT
{
  public:
    // Without stored state or lists.
    TABLE(GUI_SKIN* skin, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const TABLE_VIEW& template_view,
          TABLE_CALLBACK owner_callback, void* owner_data, int32_t flags, int16_t row_height,
          WM_CALLBACK callback = nullptr, intptr_t user_data_1 = 0, intptr_t user_data_2 = 0);
    // With its state and saved lists in files or memory devices (table_storage.h).
    TABLE(GUI_SKIN* skin, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const TABLE_VIEW& template_view,
          TABLE_CALLBACK owner_callback, void* owner_data, int32_t flags, int16_t row_height,
          const TABLE_STORAGE& storage, WM_CALLBACK callback = nullptr, intptr_t user_data_1 = 0,
          intptr_t user_data_2 = 0);
    // Stores the state (and any list a failed write left unwritten) first.
    ~TABLE() override;

    WM_RESULT_CODE monitor() override;

    void request_refresh(uint32_t delay);
    void set_row_count(int32_t count, int32_t first, int32_t last);
    // False when the object was not placed (the caller keeps it).
    bool set_cell_object(int16_t view_column, int32_t record, WM_SCREEN_OBJECT* object);
    WM_SCREEN_OBJECT* get_cell_object(int16_t view_column, int32_t record) const;
    void get_visible_range(int32_t* first, int32_t* last) const;
    // The records the table holds now, first .. last; 0 and -1 for an empty table.
    void get_shown_row_range(int32_t* first, int32_t* last) const;
    // How many records the table shows on its current page: 0 for an empty table.
    int32_t get_items_per_page() const;
    // The object shown in a cell of the current view, or null.
    WM_SCREEN_OBJECT* get_cell(int16_t view_column, int32_t record) const { return get_cell_object(view_column, record); }
    void set_cell_value(int16_t view_column, int32_t record, int32_t value);
    int32_t get_cell_value(int16_t view_column, int32_t record) const;
    void set_row_value(int32_t record, int32_t value);
    int32_t get_row_value(int32_t record) const;
    // With TABLE_FILL_ON_SCROLL: true while the owner is asked for records of the rows
    // it last counted (the list, its order and its count stay as they were); it then
    // only makes the cells of first .. last.
    bool is_extending_rows() const { return extending_rows; }
    // Asks the owner for every record of first .. last that has no cells yet (readers
    // of every cell, such as the list report, call it first).
    void fill_missing_rows(int32_t first, int32_t last);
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
    // Takes a copy of the view (completed against the template, repeat count 1..8) and
    // rebuilds the grid and the rows on the next frame.
    void apply_view(const TABLE_VIEW& view);
    void set_filter(const TABLE_FILTER& filter);
    void clear_filter();
    // The first saved view of exactly that name; nothing when none has it.
    void select_view_by_name(const char* name);
    // Appends a copy to the saved list and writes the list.
    void add_view(const TABLE_VIEW& view);
    void add_filter(const TABLE_FILTER& filter);
    void add_preset_view(const TABLE_VIEW& view);
    void add_preset_filter(const TABLE_FILTER& filter);
    // The saved list becomes copies of these (the edit dialogs' Ok) and is written.
    void replace_saved_views(const std::vector<TABLE_VIEW*>& views);
    void replace_saved_filters(const std::vector<TABLE_FILTER*>& filters);
    bool is_current_view_stored() const;
    bool is_current_filter_stored() const;
    bool has_view_icons() const;
    bool has_filter_icons() const;

    // The state record and the list records on a device.
    bool read_state(DATA_DEVICE* device);
    bool write_state(DATA_DEVICE* device);
    bool read_saved_views(DATA_DEVICE* device);
    bool read_saved_filters(DATA_DEVICE* device);
    bool write_saved_views(DATA_DEVICE* device);
    bool write_saved_filters(DATA_DEVICE* device);
    // Writes the state, and the lists a failed write left unwritten; true when all of
    // it reached its file or device.
    bool store();
    // Every live table stores (before shutdown); false when one did not.
    static bool store_all_tables();
    static int32_t count_live_tables();

    void build_view_menu();
    void build_filter_menu();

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
    int32_t get_kept_scroll_position() const { return kept_scroll_position; }

    WM_MENU* get_view_menu() const { return view_menu; }
    WM_MENU* get_filter_menu() const { return filter_menu; }
    const TABLE_STORAGE& get_storage() const { return storage; }
    int32_t get_flags() const { return flags; }
    GUI_SKIN* get_skin() const { return skin; }

    TABLE_VIEW current_view;
    TABLE_FILTER current_filter;
    // The lists own their items; the first preset view is the template.
    std::vector<TABLE_VIEW*> preset_views;
    std::vector<TABLE_VIEW*> saved_views;
    std::vector<TABLE_FILTER*> preset_filters;
    std::vector<TABLE_FILTER*> saved_filters;

  private:
    void build(const TABLE_VIEW& template_view);
    int32_t value_index(int16_t view_column, int32_t record) const;
    int32_t highlight_row(int32_t record) const;
    // The rows shown, with a screen of margin either way, filled when they lack cells.
    void fill_rows_in_view();
    const TABLE_VIEW& template_view() const { return *preset_views.front(); }
    void load_stored();
    bool load_views(bool reload);
    bool load_filters(bool reload);
    bool save_views();
    bool save_filters();
    void after_filter_change();
    void empty_current_filter();
    void tell_owner(int32_t event, DATA_DEVICE* device, WM_SCREEN_OBJECT* menu);
    void detach_dialogs();
    WM_RESULT_CODE handle_view_entry(intptr_t command);
    WM_RESULT_CODE handle_filter_entry(intptr_t command);
    WM_RESULT_CODE handle_answer(WM_SCREEN_OBJECT* object, intptr_t command);
    WM_RESULT_CODE save_view_as(DIALOG_BASE* prompt, bool overwrite);
    WM_RESULT_CODE save_filter_as(DIALOG_BASE* prompt, bool overwrite);
    void open_name_prompt(const char* title, intptr_t cancel, intptr_t save);
    void open_not_saved_question(bool view, int32_t n);
    WM_MENU* make_menu(const char* caption, bool icons);
    void place_menus();
    TABLE_STORAGE storage;
    WM_MENU* view_menu = nullptr;
    WM_MENU* filter_menu = nullptr;
    // A list whose file did not read is set aside before it is written, never overwritten.
    bool views_unreadable = false;
    bool filters_unreadable = false;
    // A list change whose write failed; storing tries again.
    bool views_unwritten = false;
    bool filters_unwritten = false;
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
    // TABLE_FILL_ON_SCROLL: which records have their cells.
    std::vector<uint8_t> row_built;
    bool extending_rows = false;
};
