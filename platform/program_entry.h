#pragma once
// Process entry and shutdown. The executable's `main` installs the application's
// callbacks and hands over to `platform_main`, which prepares the process-wide
// facilities, lets the application start, runs the main loop (application step, then
// platform step and application step in turn) and takes the platform down in a fixed
// order.
//
// The window manager's close button goes through one replaceable close-request
// handler. Termination signals (SIGHUP, SIGINT, SIGQUIT, SIGTERM) are only noted by
// their handler; the main thread then ends the loop unasked at the next loop turn or
// platform step, and the shutdown runs. SIGPIPE and SIGWINCH are ignored.
#include <cstdint>

// What the platform needs of the application. The platform must not know the
// application's classes, so the application framework implements this and `main`
// installs it.
class APPLICATION_CALLBACKS
{
  public:
    virtual ~APPLICATION_CALLBACKS() = default;
    // Builds the application: configuration, window, sound, close-request handler,
    // first screen. Failures are the application's to report.
    virtual void init_application(int16_t argc, char** argv) = 0;
    // One frame of the interface; false when the interface asks to quit.
    virtual bool main_loop_step() = 0;
    // The orderly end: saves and frees the application's own state. The window and
    // the display are still open while it runs.
    virtual void shutdown_application() = 0;
};

// Installs the callbacks `platform_main` drives (null: a harmless default whose step
// answers false at once); answers the ones installed before.
APPLICATION_CALLBACKS* install_application_callbacks(APPLICATION_CALLBACKS* callbacks);

// The body of the program's `main`. Answers the process's exit status: 0 unless the
// application set another one.
int platform_main(int argc, char** argv, char** envp);

// The exit status `platform_main` answers. An application that could not start (no
// display for its window) sets a non-zero one, so that scripts and service managers
// see the failure; the main loop and the shutdown still run as usual.
void set_exit_status(int status);
int get_exit_status();

// The close-request handler: called with 0 and answering whether the program should
// stop now. It must only set flags. Null removes it (requests then have no effect).
typedef bool (*CLOSE_REQUEST_HANDLER)(int);
void set_close_request_handler(CLOSE_REQUEST_HANDLER handler);
CLOSE_REQUEST_HANDLER get_close_request_handler();

// Asks the handler with 0 and makes its answer the loop's stop flag (no handler:
// the flag stays false). The window's close button and noted signals come here.
void ask_close_request_handler();
// Serves termination signals noted since the last call: sets the stop flag. Answers
// whether any signal was pending.
bool serve_pending_signals();

// Read by the main loop before every platform step.
bool is_stop_requested();
void set_stop_requested(bool stop);

// Run once after the main loop and before the application's shutdown; the page
// manager stores its hook here when it is built.
typedef void (*EXIT_HOOK)();
extern EXIT_HOOK exit_hook;

// The argument vector and environment `platform_main` received (null before it ran);
// read by the process-replacing program runner.
char** get_kept_argv();
char** get_kept_envp();

// Set when the X server refused to make a GL context current on the window.
bool is_gl_context_mismatch();

// Installs the signal handler for SIGHUP, SIGINT, SIGQUIT and SIGTERM and ignores
// SIGPIPE and SIGWINCH (done by `platform_main`; tests call it directly).
void install_signal_handlers();
// Installs the X error handler, keeping the previous one; the second restores it.
void install_x_error_handler();
void restore_x_error_handler();

// Tests: no handler, no hook, stop flag clear, no pending signal, default callbacks,
// exit status 0.
void reset_program_entry_state();
