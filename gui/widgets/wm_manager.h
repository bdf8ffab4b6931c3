#pragma once
// WM_MANAGER: the plain container of the toolkit (page areas, a dialog's client area).
// It only holds and paints children, clipped to its own rectangle; while its size is
// still 0 it takes the size of the screen, and keeps it once asked.
#include "gui/core/wm_screen_object.h"

class WM_MANAGER : public WM_SCREEN_OBJECT
{
  public:
    explicit WM_MANAGER(bool visible = true, WM_CALLBACK callback = nullptr, intptr_t user_data_1 = 0,
                        intptr_t user_data_2 = 0);
    ~WM_MANAGER() override;

    // Children keep their sizes; only the new rectangle is queued.
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    bool can_take_focus() override { return false; }
    int16_t get_width() override;
    int16_t get_height() override;
    void draw() override;
    void render() override {}

  private:
    void apply_screen_size();
};
