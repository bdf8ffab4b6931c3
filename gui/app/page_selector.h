#pragma once
// PAGE_SELECTOR: the row that pages through a long list: first page, page back, "Page",
// a field with the current page (another number may be typed there), "of N", page next
// and last page. Every change made here is reported to the owner's callback, which
// reads current_page (and page_text, the number as the field showed it).
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_screen_object.h"

class GUI_SKIN;
class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_SCRIPT;

class PAGE_SELECTOR : public WM_SCREEN_OBJECT
{
  public:
    // place_x 0 or more puts the row's left edge there, else its right edge at
    // place_right; place_y likewise with place_bottom (relative to the given origin).
    PAGE_SELECTOR(GUI_SKIN* skin, int16_t place_x, int16_t place_y, int16_t place_right, int16_t place_bottom,
                  int16_t current_page, int16_t page_count, const char* style_prefix, WM_CALLBACK callback,
                  intptr_t user_data_1, intptr_t user_data_2);
    ~PAGE_SELECTOR() override;
    // The row keeps its own size.
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override {}

    // Neither calls the owner.
    void set_page_count(int32_t count);
    void set_current_page(int32_t page);
    // The callback of the four buttons and the field (user data 1: the selector).
    static WM_RESULT_CODE control_changed(WM_SCREEN_OBJECT* control, intptr_t selector, intptr_t unused);
    WM_RESULT_CODE apply_control(WM_SCREEN_OBJECT* control);

    GUI_SKIN* skin = nullptr;
    int16_t place_x = 0, place_y = 0, place_right = 0, place_bottom = 0;
    int16_t current_page = 1;
    int16_t page_count = 1;
    std::string style_prefix;
    std::string page_text;
    WM_SCRIPT* row = nullptr;
    WM_SCRIPT* anchor = nullptr;
    WM_BUTTON* first_button = nullptr;
    WM_BUTTON* back_button = nullptr;
    WM_SCRIPT* page_label = nullptr;
    TEXT_BOX_BASE* page_box = nullptr;
    WM_SCRIPT* count_label = nullptr;
    WM_BUTTON* next_button = nullptr;
    WM_BUTTON* last_button = nullptr;

  private:
    void build();
    void update_buttons();
    void show_page();
    int16_t origin_x = 0, origin_y = 0;
};
