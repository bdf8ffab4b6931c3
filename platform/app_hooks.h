#pragma once
// Services of higher layers that the platform and the utilities need: the program's
// error box, its message box and its progress bar. The application installs the real
// ones at start-up; tests install a recording fake. Until then a plain fallback writes
// to standard error and answers at once, so nothing ever blocks.
#include <cstdint>

// Answers of a message box: the button chosen, or 5 when no box was shown (callers take
// 5 as their safe choice).
enum : int
{
    MSGBOX_ANSWER_OK = 0,
    MSGBOX_ANSWER_CANCEL = 1,
    MSGBOX_ANSWER_YES = 2,
    MSGBOX_ANSWER_NO = 3,
    MSGBOX_ANSWER_NONE = 5,
};
// Button sets: 0 OK, 1 OK and Cancel, 2 Yes and No, 3 Yes, No and Cancel.
enum : int
{
    MSGBOX_OK = 0,
    MSGBOX_OK_CANCEL = 1,
    MSGBOX_YES_NO = 2,
    MSGBOX_YES_NO_CANCEL = 3,
};

class APP_HOOKS
{
  public:
    virtual ~APP_HOOKS() = default;
    // The modal error box titled "Error"; detail may be null.
    virtual void error_msgbox(const char* text, const char* detail) = 0;
    // A modal message box (detail may be null; seconds of 1 or more close it by itself
    // with answer 0). Answers one of the MSGBOX_ANSWER values.
    virtual int msgbox(const char* title, const char* text, int type, const char* detail, int32_t seconds) = 0;
    virtual void show_progress_bar(const char* title, const char* message, int32_t steps, bool taller) = 0;
    virtual void set_progress_bar_message(const char* text) = 0;
    virtual void step_progress_bar() = 0;
    virtual void close_progress_bar() = 0;
    // Whether a progress box is shown now, so that work which opens its own box only
    // when none is shown leaves a running batch's box alone.
    virtual bool is_progress_bar_open() { return false; }
    // The bar's position (out of its steps; outside them nothing moves), and whether the
    // user pressed the Cancel of a taller box since the last question.
    virtual void set_progress_bar_position(int32_t) {}
    virtual bool is_progress_bar_cancelled() { return false; }
    // An error that a batch run already showed once: only written to the log.
    virtual void log_repeated_error(const char*) {}
};

// The installed hooks (never null: the fallback when nothing is installed).
APP_HOOKS& app_hooks();
// Installs hooks (null restores the fallback); answers the ones installed before.
APP_HOOKS* install_app_hooks(APP_HOOKS* hooks);

// The program-wide error report. A null or empty text is itself a misuse and is
// reported as such; otherwise the installed hooks show it (inside a batch scope each
// distinct text once).
void error_msgbox(const char* text, const char* detail = nullptr);
// The program-wide question: the installed hooks' box, except inside a batch scope,
// where nobody waits for an answer and 5 comes back at once.
int app_msgbox(const char* title, const char* text, int type, const char* detail = nullptr, int32_t seconds = -1);

// A batch run (a day loop, a report run, an import, a dump): while one is open no box
// holds the run up for long. Each distinct error text is shown once and later copies
// only logged; questions answer 5. Scopes nest; the outermost one forgets the texts.
class APP_BATCH_SCOPE
{
  public:
    APP_BATCH_SCOPE();
    ~APP_BATCH_SCOPE();
    APP_BATCH_SCOPE(const APP_BATCH_SCOPE&) = delete;
    APP_BATCH_SCOPE& operator=(const APP_BATCH_SCOPE&) = delete;
};
bool is_in_batch_scope();
// Errors the open batch scopes (or the last one that closed) logged without a box.
int32_t get_batch_repeated_error_count();
