#pragma once
// WM_CHECK_BOX: an on/off switch with a caption, made of two buttons: a square box
// (showing "X" or its state pictures while checked) and the caption to its right.
// A click on either toggles the state and then calls the check box's own callback;
// set_checked changes the state without a callback.
#include <cstdint>

#include "gui/core/wm_screen_object.h"

class WM_BUTTON;
class WM_STYLE_SET;

class WM_CHECK_BOX : public WM_SCREEN_OBJECT
{
  public:
    WM_CHECK_BOX(int16_t x, int16_t y, const WM_STYLE_SET& style, const char* caption, WM_CALLBACK callback,
                 intptr_t user_data_1, intptr_t user_data_2);
    ~WM_CHECK_BOX() override;

    void set_checked(bool value);
    void set_enabled(bool enabled);

    void hide(bool hide_top_level, bool hide_children) override;
    // A check box keeps the size it was built with.
    void resize(int16_t, int16_t, bool) override {}
    bool can_take_focus() override;
    // The two buttons draw themselves.
    void render() override {}

    bool checked = false;
    WM_BUTTON* box = nullptr;
    WM_BUTTON* label = nullptr;

  private:
    static WM_RESULT_CODE toggle(WM_SCREEN_OBJECT* button, intptr_t check_box, intptr_t);
    void show_mark();
};
