#pragma once
// Services of higher layers that the platform and the utilities need: the program's
// error box, its message box and its progress bar. The application installs the real
// ones at start-up; tests install a recording fake. Until then a plain fallback writes
// to standard error and answers at once, so nothing ever blocks.
#include <cstdint>

class APP_HOOKS
{
  public:
    virtual ~APP_HOOKS() = default;
    // The modal error box titled "Error"; detail may be null.
    virtual void error_msgbox(const char* text, const char* detail) = 0;
    // A modal message box; answers the index of the button chosen (0 for the first).
    virtual int msgbox(const char* title, const char* text, int type) = 0;
    virtual void show_progress_bar(const char* title, const char* message, int32_t steps, bool taller) = 0;
    virtual void set_progress_bar_message(const char* text) = 0;
    virtual void step_progress_bar() = 0;
    virtual void close_progress_bar() = 0;
};

// The installed hooks (never null: the fallback when nothing is installed).
APP_HOOKS& app_hooks();
// Installs hooks (null restores the fallback); answers the ones installed before.
APP_HOOKS* install_app_hooks(APP_HOOKS* hooks);

// The program-wide error report. A null or empty text is itself a misuse and is
// reported as such; otherwise the installed hooks show it.
void error_msgbox(const char* text, const char* detail = nullptr);
