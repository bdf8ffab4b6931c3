#pragma once
// WM_FLOATING_MENU: the pop-up menu. A dialog whose client area holds a one-column grid
// with one line per row: items (buttons firing their own callbacks), sub-menu lines
// (drop-down buttons opening a further menu to their right) and separators. It sizes
// itself to its lines inside the pop-up bounds, stands "^" and "v" arrows in for its
// first and last visible lines when it is too long, can be driven by the keyboard
// (navigation keys and type-ahead), and closes, with the menus it cascades from, on
// a click outside or Escape.
#include <cstdint>
#include <vector>

#include "gui/widgets/wm_dialog.h"

class WM_BUTTON;
class WM_GRID;
class WM_MENU;

class WM_FLOATING_MENU : public WM_DIALOG
{
  public:
    // background must be given; null styles and transition take the defaults. A menu
    // kept when closed (not_owned) is only hidden and can be shown again.
    WM_FLOATING_MENU(int16_t x, int16_t y, const char* title, const WM_STYLE_SET* background,
                     const WM_STYLE_SET* title_style, const WM_STYLE_SET* item_style,
                     const WM_STYLE_SET* alternate_style, bool movable, bool keep_when_closed,
                     const WM_STYLE_SET* separator_style, const WM_STYLE_SET* up_arrow_style,
                     const WM_STYLE_SET* down_arrow_style, const WM_TRANSITION* transition,
                     const WM_STYLE_SET* submenu_style);
    ~WM_FLOATING_MENU() override;

    // Null for a null text. A line the grid refuses (its row limit) is deleted and null
    // returned.
    WM_BUTTON* add_item(const char* text, WM_CALLBACK callback, intptr_t user_data_1, intptr_t user_data_2,
                        bool separator_before);
    // A command entry: the callback gets the command id and the value.
    WM_BUTTON* add_command(const char* text, WM_CALLBACK callback, int32_t command, int32_t value,
                           bool separator_before)
    {
        return add_item(text, callback, command, value, separator_before);
    }
    WM_MENU* add_submenu(const char* text, bool separator_before, bool show_arrow, const WM_STYLE_SET* style_a,
                         const WM_STYLE_SET* style_b);
    void add_separator();
    void fit_to_items();
    WM_BUTTON* get_item(int32_t row);
    void hide_all();
    void set_keyboard_mode(bool on);
    bool is_keyboard_mode() const;
    void reset();
    // Every line gone (the scroll arrows too); the menu is empty, as built, and new
    // lines can be added again.
    void remove_all_lines();
    void place_scroll_arrows();
    void remove_scroll_arrows();
    void close_parent_menus(bool recursive);
    void hide_parent_menus(bool recursive);
    bool contains_point_in_tree(int16_t px, int16_t py);
    WM_GRID* get_grid() const { return grid; }

    void hide(bool hide_top_level, bool hide_children) override;
    WM_RESULT_CODE monitor() override;
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    void set_title(const char* text) override;

    WM_GRID* grid = nullptr;
    int16_t line_count = 0;
    // A list box fills its menu item by item and fits it once, when it is placed or
    // opened: fitting after every item walks every line each time.
    bool defer_fit = false;
    int16_t alternation_count = 0;
    int16_t first_visible_row = 0;
    int16_t last_visible_row = 0;
    int16_t minimum_width = 0;
    WM_STYLE_SET menu_style;
    const WM_STYLE_SET* alternate_style = nullptr;
    WM_STYLE_SET* separator_style = nullptr;
    WM_STYLE_SET* up_arrow_style = nullptr;
    WM_STYLE_SET* down_arrow_style = nullptr;
    WM_STYLE_SET* submenu_style = nullptr;
    bool mouse_was_down = false;
    bool escape_was_down = false;
    bool return_was_down = false;
    bool just_opened = true;
    bool was_visible = false;
    bool movable = false;
    bool close_request = false;
    WM_SCREEN_OBJECT* saved_first_item = nullptr;
    WM_SCREEN_OBJECT* saved_last_item = nullptr;
    WM_BUTTON* up_arrow = nullptr;
    WM_BUTTON* down_arrow = nullptr;
    int16_t up_arrow_row = 0;
    int16_t down_arrow_row = 0;
    WM_SCREEN_OBJECT* owner = nullptr;
    int32_t close_key = 0;
    bool close_key_held = true;

  private:
    // Text widths of the lines in the item style, measured once when each is added,
    // so that fitting after every addition stays cheap.
    std::vector<int16_t> line_widths;
    // Puts the line in the next row, measuring its text; false (the line deleted) when
    // the grid refuses the row.
    bool place_line(WM_SCREEN_OBJECT* line, bool counts_for_alternation);
    static WM_RESULT_CODE scroll_arrow_callback(WM_SCREEN_OBJECT* button, intptr_t menu, intptr_t up);
    WM_BUTTON* make_line_button(const WM_STYLE_SET& style, const char* text, WM_CALLBACK callback,
                                intptr_t user_data_1, intptr_t user_data_2, uint8_t click_flags);
    void scroll_by_arrow(bool up);
    void handle_keys();
    void choose();
    void dismiss();
    bool is_line_under(int16_t px, int16_t py, bool* submenu_line);
    WM_RESULT_CODE answer_click_in_parent(WM_MENU* line, WM_FLOATING_MENU* parent, int16_t px, int16_t py,
                                          WM_RESULT_CODE result);
    WM_SCREEN_OBJECT* get_line(int32_t row) const;
};

// The pop-up menu of a drop-down button, or null when the object is none.
WM_FLOATING_MENU* get_popup_of(WM_SCREEN_OBJECT* drop_down);
