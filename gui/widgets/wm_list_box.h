#pragma once
// WM_LIST_BOX: the drop-down choice list. Its pop-up's item rows are the choices (each
// row's value is its button's user data 2) and its caption shows the chosen row. A
// change of choice (a row picked, the wheel turned over the closed box, select_index
// or select_value when not silent) is shown at once and reported to the change
// callback once, in the next monitor pass.
#include <cstdint>
#include <functional>

#include "gui/widgets/wm_menu.h"

class WM_LIST_BOX : public WM_MENU
{
  public:
    // The three further styles are the alternate line, "^" and "v" styles.
    WM_LIST_BOX(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t ignored, int16_t count,
                const char* const* texts, int16_t initial_index, const WM_STYLE_SET& button_style,
                const WM_STYLE_SET& list_style, int32_t ignored_2, const WM_STYLE_SET* item_style,
                const WM_STYLE_SET* alternate_style, const WM_STYLE_SET* up_arrow_style,
                const WM_STYLE_SET* down_arrow_style, WM_CALLBACK change_callback, intptr_t change_user_data_1,
                intptr_t change_user_data_2, const WM_TRANSITION* transition);
    // The further style is the alternate line style.
    WM_LIST_BOX(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t ignored, int16_t count,
                const char* const* texts, int16_t initial_index, const WM_STYLE_SET& button_style,
                int32_t ignored_2, const WM_STYLE_SET& list_style, int32_t ignored_3,
                const WM_STYLE_SET* item_style, WM_CALLBACK change_callback, intptr_t change_user_data_1,
                intptr_t change_user_data_2, const WM_STYLE_SET* alternate_style, const WM_TRANSITION* transition);

    void set_items(int16_t count, const char* const* texts, int16_t initial_index);
    // Removes every row; the box shows no choice until a row is added and chosen.
    void clear_items();
    WM_BUTTON* add_item(const char* text, int32_t value);
    WM_BUTTON* append_item(const char* text, int32_t value) { return add_item(text, value); }
    // silent true: no callback for this change.
    void select_index(int32_t index, bool silent);
    // The first row carrying the value; nothing when no row does.
    void select_value(int32_t value, bool silent);
    void show_selection();

    WM_RESULT_CODE monitor() override;
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;

    int16_t selected_index = -1;
    int16_t reported_index = -1;
    bool report_change = false;
    bool refit_caption = false;
    int32_t selected_value = 0;
    bool copy_row_icon = true;
    bool wheel_armed = false;
    WM_CALLBACK change_callback = nullptr;
    intptr_t change_user_data_1 = 0;
    intptr_t change_user_data_2 = 0;
    int16_t row_count = 0;
    // Rows made only when first needed: a page with a long list on each of many rows (a
    // nation list on every club's row) gives each box its chosen row alone and this,
    // which the box calls once, the first time the pointer is over it (before it can
    // be opened or its wheel turned).
    std::function<void(WM_LIST_BOX&)> fill_rows;

  private:
    static WM_RESULT_CODE row_callback(WM_SCREEN_OBJECT* row, intptr_t box, intptr_t value);
    void choose(int32_t index, bool report);
};
