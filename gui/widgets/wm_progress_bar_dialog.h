#pragma once
// WM_PROGRESS_BAR_DIALOG: a movable dialog holding an optional message above one
// progress bar, for long operations that show their progress while the rest of the
// interface waits. With draw_now every change draws the dialog at once and presents
// the screen, since the work that drives it runs inside one long call.
#include <cstdint>

#include "gui/widgets/wm_dialog.h"

class WM_PROGRESS_BAR;
class WM_SCRIPT;

class WM_PROGRESS_BAR_DIALOG : public WM_DIALOG
{
  public:
    using WM_DIALOG::WM_DIALOG;
    ~WM_PROGRESS_BAR_DIALOG() override;

    // message and bar_style may be null; fill_colour serves only without a bar style.
    void set_up(const char* message, int32_t maximum, const COLOUR& fill_colour, bool draw_now,
                const WM_STYLE_SET* bar_style);

    void set_title(const char* text) override { set_title(text, draw_now); }
    void set_title(const char* text, bool now);
    void set_message(const char* text, bool now);
    void set_bar_text(const char* text, bool now);
    void set_colours(const COLOUR& back_colour, const COLOUR& title_colour, const COLOUR& fill_colour, bool now);
    void set_maximum(int32_t maximum, bool now);
    void set_position(int32_t value, bool now);
    void step(bool now);
    void step_back(bool now);

    WM_SCRIPT* message_label = nullptr;
    WM_PROGRESS_BAR* bar = nullptr;
    bool draw_now = false;

  private:
    template <typename CHANGE> void change_bar(bool now, CHANGE&& change);
    void show_label_change(bool now);
};
