#pragma once
// VORN_PROGRESS_BAR_DIALOG: the application's one progress box: a message line, a bar,
// a hint text under it and, when asked for, a Cancel button whose click the working
// code polls. It is driven from inside long work that never returns to the main loop,
// so with draw-now every change draws and presents at once (at most about 30 times a
// second; the bar still ends full).
//
// PROGRESS_BAR_DIALOG: a plain skinned WM_PROGRESS_BAR_DIALOG with a title, a message
// and a bar, for code that drives a bar of its own.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/widgets/wm_dialog.h"
#include "gui/widgets/wm_progress_bar_dialog.h"

class GUI_SKIN;
class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_PROGRESS_BAR;
class WM_SCRIPT;

class VORN_PROGRESS_BAR_DIALOG : public WM_DIALOG
{
  public:
    // Built centred by its one creator; hint and has_cancel are taken before setup.
    VORN_PROGRESS_BAR_DIALOG(int16_t width, int16_t height, const char* title, const WM_STYLE_SET* background,
                             const WM_STYLE_SET* title_style, const char* hint, bool has_cancel);
    ~VORN_PROGRESS_BAR_DIALOG() override;

    void setup(const char* message, int32_t steps, const COLOUR* colour, bool draw_now,
               const WM_STYLE_SET* bar_style);
    WM_RESULT_CODE set_message(const char* text, bool draw_now);
    void set_hint_text(const char* text);
    void set_total(int32_t value, bool draw_now);
    void set_position(int32_t value, bool draw_now);
    void step(bool draw_now);
    void step_back(bool draw_now);
    void set_bar_text(const char* text, bool draw_now);
    void set_bar_colours(const COLOUR& first, const COLOUR& second, const COLOUR& third, bool draw_now);
    void set_title(const char* text) override;
    void set_title_now(const char* text, bool draw_now);
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* button, intptr_t dialog, intptr_t command);
    // True exactly once after each click on Cancel.
    bool take_cancel();

    int32_t get_total() const;
    int32_t get_position() const;

    WM_SCRIPT* message_label = nullptr;
    TEXT_BOX_BASE* hint_box = nullptr;
    WM_PROGRESS_BAR* bar = nullptr;
    bool draw_now = false;
    std::string hint_text;
    WM_BUTTON* cancel_button = nullptr;
    bool has_cancel = false;
    bool cancelled = false;
    // When the bar was last presented (the limit of about 30 a second).
    uint32_t last_present = 0;
    bool presented_once = false;
    // A message set since the last whole draw, not yet on the window.
    bool message_waiting = false;

  private:
    template <typename CHANGE> void change_bar(bool now, CHANGE&& change);
    void draw_whole_now();
};

class PROGRESS_BAR_DIALOG : public WM_PROGRESS_BAR_DIALOG
{
  public:
    PROGRESS_BAR_DIALOG(GUI_SKIN* skin, const char* title, const char* message, int32_t steps);
    ~PROGRESS_BAR_DIALOG() override = default;
};
