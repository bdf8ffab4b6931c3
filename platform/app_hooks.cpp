/*
 * Sends error and question boxes to the installed APP_HOOKS object, or to a fallback that prints
 * to standard error when none is installed. The free functions look at the batch state first: a
 * nesting depth, the error texts already shown and a count of repeats. The outermost
 * APP_BATCH_SCOPE resets that state, so nested scopes share one memory of texts.
 */
#include "platform/app_hooks.h"

#include <cstdio>
#include <set>
#include <string>

namespace
{
class FALLBACK_HOOKS final : public APP_HOOKS
{
  public:
    void error_msgbox(const char* text, const char* detail) override
    {
        std::fprintf(stderr, "Error: %s%s%s\n", text, detail ? "\n" : "", detail ? detail : "");
    }
    int msgbox(const char* title, const char* text, int, const char*, int32_t) override
    {
        std::fprintf(stderr, "%s: %s\n", title ? title : "", text ? text : "");
        return MSGBOX_ANSWER_NONE;
    }
    void show_progress_bar(const char*, const char*, int32_t, bool) override {}
    void set_progress_bar_message(const char*) override {}
    void step_progress_bar() override {}
    void close_progress_bar() override {}
};

FALLBACK_HOOKS g_fallback_hooks;
APP_HOOKS* g_hooks = nullptr;

int32_t g_batch_depth = 0;
int32_t g_batch_repeats = 0;
std::set<std::string>& batch_texts()
{
    static std::set<std::string> texts;
    return texts;
}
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
    // insert() answers false for a text already in the set, so the first copy goes on to the box.
    // The detail is not part of the key: the same text with another detail counts as a repeat.
    if (g_batch_depth > 0 && !batch_texts().insert(text).second)
    {
        ++g_batch_repeats;
        app_hooks().log_repeated_error(text);
        return;
    }
    app_hooks().error_msgbox(text, detail);
}

int app_msgbox(const char* title, const char* text, int type, const char* detail, int32_t seconds)
{
    if (g_batch_depth > 0)
        return MSGBOX_ANSWER_NONE;
    return app_hooks().msgbox(title, text, type, detail, seconds);
}

APP_BATCH_SCOPE::APP_BATCH_SCOPE()
{
    if (g_batch_depth++ == 0)
    {
        batch_texts().clear();
        g_batch_repeats = 0;
    }
}

APP_BATCH_SCOPE::~APP_BATCH_SCOPE()
{
    // The repeat count stays, so it can still be read after the run.
    if (--g_batch_depth == 0)
        batch_texts().clear();
}

bool is_in_batch_scope() { return g_batch_depth > 0; }

int32_t get_batch_repeated_error_count() { return g_batch_repeats; }
