#pragma once
// The progress bar an online step shows while it works: opened once, stepped and
// retitled only while open, and closed when the step ends, however it ends.
#include <cstdint>
#include <string>

#include "platform/app_hooks.h"

class ONLINE_PROGRESS_BAR
{
  public:
    ONLINE_PROGRESS_BAR() = default;
    ONLINE_PROGRESS_BAR(const ONLINE_PROGRESS_BAR&) = delete;
    ONLINE_PROGRESS_BAR& operator=(const ONLINE_PROGRESS_BAR&) = delete;
    ~ONLINE_PROGRESS_BAR() { close(); }

    void show(const char* title, const char* text, int32_t steps)
    {
        app_hooks().show_progress_bar(title, text, steps, false);
        open = true;
    }
    // One step on, with its text when it has one.
    void step(const char* text = nullptr)
    {
        if (!open)
            return;
        app_hooks().step_progress_bar();
        if (text != nullptr)
            app_hooks().set_progress_bar_message(text);
    }
    void step(const std::string& text) { step(text.c_str()); }
    void message(const char* text)
    {
        if (open)
            app_hooks().set_progress_bar_message(text);
    }
    void close()
    {
        if (open)
            app_hooks().close_progress_bar();
        open = false;
    }
    bool is_open() const { return open; }

  private:
    bool open = false;
};
