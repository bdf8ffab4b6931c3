#include "platform/program_entry.h"

#include "platform/clipboard.h"
#include "platform/font.h"
#include "platform/joystick.h"
#include "platform/mouse_handler.h"
#include "platform/platform_poll.h"
#include "platform/sound.h"
#include "platform/window.h"

#include <X11/Xlib.h>

#include <csignal>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>

EXIT_HOOK exit_hook = nullptr;

namespace program_entry_impl
{
// Until the application installs its own: starts nothing and asks to quit at once.
class DEFAULT_APPLICATION final : public APPLICATION_CALLBACKS
{
  public:
    void init_application(int16_t, char**) override {}
    bool main_loop_step() override { return false; }
    void shutdown_application() override {}
};

DEFAULT_APPLICATION default_application;
APPLICATION_CALLBACKS* application = nullptr;

volatile bool stop_requested = false;
CLOSE_REQUEST_HANDLER close_request_handler = nullptr;
// Written only by the signal handler (and cleared by the main thread).
volatile sig_atomic_t pending_close_signal = 0;
char** kept_argv = nullptr;
char** kept_envp = nullptr;
bool gl_context_mismatch = false;
int exit_status = 0;
int (*previous_x_error_handler)(Display*, XErrorEvent*) = nullptr;
int (*previous_x_io_error_handler)(Display*) = nullptr;
bool x_error_handler_installed = false;

// SIGHUP, SIGINT, SIGQUIT and SIGTERM as bits over signal numbers 0 to 15.
constexpr unsigned close_signal_mask = 0x800Eu;

// Async-signal-safe: only notes the request. The main thread ends the loop at its next
// loop turn or platform step.
void on_signal(int signal_number)
{
    if (signal_number >= 0 && signal_number < 16 && (close_signal_mask & (1u << signal_number)) != 0)
        pending_close_signal = 1;
}

int x_error_handler(Display* display, XErrorEvent* error)
{
    // The GLX make-current request refused with BadMatch: remembered, not fatal.
    if (error != nullptr && error->error_code == BadMatch && error->request_code == 143 && error->minor_code == 5)
    {
        gl_context_mismatch = true;
        std::printf("OpenGL Context does not match!\n");
        std::fflush(stdout);
        return 0;
    }
    // A request for our window that was on its way when someone else destroyed the
    // window: the program ends through its own shutdown, not through Xlib's exit.
    if (error != nullptr && (error->error_code == BadWindow || error->error_code == BadDrawable) &&
        error->resourceid != 0 && (error->resourceid == get_x_window() || error->resourceid == get_lost_x_window()))
    {
        stop_requested = true;
        return 0;
    }
    if (previous_x_error_handler != nullptr)
        return previous_x_error_handler(display, error);
    return 0;
}

int x_io_error_handler(Display*)
{
    // The display is gone (its server ended, or the window was killed together with our
    // connection): nothing can be shown or asked any more and every X call would fail.
    // The sound and the joysticks are let go and the process ends quietly, instead of
    // Xlib's exit with its error text.
    std::fputs("The connection to the X display was lost; the program ends.\n", stderr);
    stop_sound_mixer();
    close_joystick_devices();
    std::fflush(nullptr);
    std::_Exit(0);
}
} // namespace program_entry_impl

namespace pe = program_entry_impl;

APPLICATION_CALLBACKS* install_application_callbacks(APPLICATION_CALLBACKS* callbacks)
{
    APPLICATION_CALLBACKS* before = pe::application;
    pe::application = callbacks;
    return before;
}

void set_close_request_handler(CLOSE_REQUEST_HANDLER handler) { pe::close_request_handler = handler; }

CLOSE_REQUEST_HANDLER get_close_request_handler() { return pe::close_request_handler; }

void ask_close_request_handler()
{
    CLOSE_REQUEST_HANDLER handler = pe::close_request_handler;
    pe::stop_requested = handler != nullptr && handler(0);
}

bool serve_pending_signals()
{
    if (pe::pending_close_signal == 0)
        return false;
    pe::pending_close_signal = 0;
    // Nobody may be there to answer a question (a service manager, a script on its own
    // virtual screen): a termination signal ends the loop unasked, and the orderly
    // shutdown runs as after a confirmed quit.
    pe::stop_requested = true;
    return true;
}

bool is_stop_requested() { return pe::stop_requested; }

void set_stop_requested(bool stop) { pe::stop_requested = stop; }

char** get_kept_argv() { return pe::kept_argv; }

char** get_kept_envp() { return pe::kept_envp; }

bool is_gl_context_mismatch() { return pe::gl_context_mismatch; }

void set_exit_status(int status) { pe::exit_status = status; }

int get_exit_status() { return pe::exit_status; }

void install_signal_handlers()
{
    struct sigaction action{};
    action.sa_handler = pe::on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal_number : {SIGHUP, SIGINT, SIGQUIT, SIGTERM})
        sigaction(signal_number, &action, nullptr);
    // A peer that hangs up is no request to quit (sockets also send with MSG_NOSIGNAL),
    // and a resized terminal means nothing to a windowed program.
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int signal_number : {SIGPIPE, SIGWINCH})
        sigaction(signal_number, &ignore, nullptr);
}

void install_x_error_handler()
{
    if (pe::x_error_handler_installed)
        return;
    pe::previous_x_error_handler = XSetErrorHandler(pe::x_error_handler);
    pe::previous_x_io_error_handler = XSetIOErrorHandler(pe::x_io_error_handler);
    pe::x_error_handler_installed = true;
}

void restore_x_error_handler()
{
    if (!pe::x_error_handler_installed)
        return;
    XSetErrorHandler(pe::previous_x_error_handler);
    XSetIOErrorHandler(pe::previous_x_io_error_handler);
    pe::previous_x_error_handler = nullptr;
    pe::previous_x_io_error_handler = nullptr;
    pe::x_error_handler_installed = false;
}

int platform_main(int argc, char** argv, char** envp)
{
    APPLICATION_CALLBACKS& app = pe::application != nullptr ? *pe::application : pe::default_application;

    // Start-up.
    install_x_error_handler();
    pe::kept_argv = argv;
    pe::kept_envp = envp;
    install_signal_handlers();
    init_font_system();
    app.init_application(static_cast<int16_t>(argc), argv);

    // The loop: the application's step first, then platform step and application step
    // in turn, until the application quits or a close request was answered with yes.
    bool running = app.main_loop_step();
    while (running)
    {
        serve_pending_signals();
        if (pe::stop_requested)
            break;
        platform_poll();
        running = app.main_loop_step();
    }

    // Shutdown, in this order.
    if (exit_hook != nullptr)
    {
        EXIT_HOOK hook = exit_hook;
        exit_hook = nullptr;
        hook();
    }
    app.shutdown_application();
    close_window(-1);
    close_font_system();
    stop_sound_mixer();
    if (requested_pointer_kind != 255)
    {
        requested_pointer_kind = 255;
        set_mouse_cursor(255, false);
    }
    close_display();
    free_clipboard_text();
    close_joystick_devices();
    restore_x_error_handler();
    return pe::exit_status;
}

void reset_program_entry_state()
{
    pe::application = nullptr;
    pe::stop_requested = false;
    pe::close_request_handler = nullptr;
    pe::pending_close_signal = 0;
    pe::gl_context_mismatch = false;
    pe::exit_status = 0;
    exit_hook = nullptr;
}
