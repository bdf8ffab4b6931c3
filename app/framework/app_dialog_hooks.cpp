// The program's answers to the lower layers' boxes: the skinned message box and the
// shared progress box in a window; without one (or when the run must not wait for
// anybody) texts go to standard error and the log, and nothing ever blocks.
#include "app/framework/app_dialog_hooks.h"

#include <cstdio>
#include <cstdlib>

#include "app/framework/app_framework.h"
#include "gui/app/message_box.h"
#include "platform/app_hooks.h"
#include "platform/window.h"
#include "util/log_file.h"

namespace app_dialog_hooks_impl
{
// A box needs a window somebody looks at.
bool can_show_boxes()
{
    const char* quiet = std::getenv("KWEL_NONINTERACTIVE");
    if (quiet != nullptr && *quiet != '\0')
        return false;
    return is_window_open();
}

class APP_DIALOG_HOOKS final : public APP_HOOKS
{
  public:
    void error_msgbox(const char* text, const char* detail) override
    {
        if (can_show_boxes())
            msgbox("Error", text, 0, detail, -1);
        else
            std::fprintf(stderr, "Error: %s%s%s\n", text, detail != nullptr ? " " : "", detail != nullptr ? detail : "");
        add_to_log_file("error_msgbox", text);
    }
    int msgbox(const char* title, const char* text, int type, const char* detail, int32_t seconds) override
    {
        if (can_show_boxes())
            return ::msgbox(title, text, type, detail, seconds);
        std::fprintf(stderr, "%s: %s\n", title != nullptr ? title : "", text != nullptr ? text : "");
        return MSGBOX_ANSWER_NONE;
    }
    void show_progress_bar(const char* title, const char* message, int32_t steps, bool taller) override
    {
        if (can_show_boxes())
            APP_FRAMEWORK::show_progress_bar(title, message, steps, taller);
    }
    void set_progress_bar_message(const char* text) override { APP_FRAMEWORK::set_progress_bar_message(text); }
    void step_progress_bar() override { APP_FRAMEWORK::step_progress_bar(); }
    void close_progress_bar() override { APP_FRAMEWORK::close_progress_bar(); }
    bool is_progress_bar_open() override { return APP_FRAMEWORK::is_progress_bar_open(); }
    void set_progress_bar_position(int32_t position) override { APP_FRAMEWORK::set_progress_bar_position(position); }
    bool is_progress_bar_cancelled() override { return APP_FRAMEWORK::is_progress_bar_cancelled(); }
    void log_repeated_error(const char* text) override { add_to_log_file("error_msgbox", text); }
};
APP_DIALOG_HOOKS dialog_hooks;
} // namespace app_dialog_hooks_impl

void install_app_dialog_hooks(bool install)
{
    install_app_hooks(install ? &app_dialog_hooks_impl::dialog_hooks : nullptr);
}
