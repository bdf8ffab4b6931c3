#include "platform/app_hooks.h"

#include <cstdio>

namespace
{
class FALLBACK_HOOKS final : public APP_HOOKS
{
  public:
    void error_msgbox(const char* text, const char* detail) override
    {
        std::fprintf(stderr, "Error: %s%s%s\n", text, detail ? "\n" : "", detail ? detail : "");
    }
    int msgbox(const char* title, const char* text, int) override
    {
        std::fprintf(stderr, "%s: %s\n", title ? title : "", text ? text : "");
        return 0;
    }
    void show_progress_bar(const char*, const char*, int32_t, bool) override {}
    void set_progress_bar_message(const char*) override {}
    void step_progress_bar() override {}
    void close_progress_bar() override {}
};

FALLBACK_HOOKS g_fallback_hooks;
APP_HOOKS* g_hooks = nullptr;
} // namespace

APP_HOOKS& app_hooks() { return g_hooks ? *g_hooks : g_fallback_hooks; }

APP_HOOKS* install_app_hooks(APP_HOOKS* hooks)
{
    APP_HOOKS* before = g_hooks;
    g_hooks = hooks;
    return before;
}

void error_msgbox(const char* text, const char* detail)
{
    if (text == nullptr || *text == '\0')
    {
        app_hooks().error_msgbox("error_msgbox() called with invalid parameters!", nullptr);
        return;
    }
    app_hooks().error_msgbox(text, detail);
}
