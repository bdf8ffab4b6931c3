#pragma once
// Displays for the window, input and clipboard tests: a private Xvfb of each depth per
// test program, started on a free display number that the server picks itself. A shared
// display would let tests running side by side take each other's selections and focus.
// Tests skip when Xvfb is not installed, and fail when it is but did not start.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/input_state.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include <map>
#include <string>
#include <vector>

namespace kwel_test
{
inline bool is_xvfb_available()
{
    const char* path = std::getenv("PATH");
    std::string paths = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= paths.size())
    {
        size_t end = paths.find(':', start);
        if (end == std::string::npos)
            end = paths.size();
        std::string candidate = paths.substr(start, end - start) + "/Xvfb";
        if (access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// How long a server may take to start. On a loaded machine (a parallel build beside
// many tests each starting its own server) a start takes well over ten seconds.
constexpr int xvfb_start_limit_ms = 90000;

// A private Xvfb for the life of the test program.
class PRIVATE_XVFB
{
  public:
    explicit PRIVATE_XVFB(int depth)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0)
        {
            close(fds[0]);
            int null_fd = open("/dev/null", O_WRONLY);
            if (null_fd >= 0)
            {
                dup2(null_fd, 1);
                dup2(null_fd, 2);
            }
            std::string fd_text = std::to_string(fds[1]);
            std::string screen = "1280x1024x" + std::to_string(depth);
            // -noreset: a server that resets when its last client leaves refuses the
            // next test's connection while it does.
            execlp("Xvfb", "Xvfb", "-displayfd", fd_text.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                   "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0)
        {
            close(fds[0]);
            return;
        }
        // The server writes its display number once it accepts connections; the pipe
        // ends without one when the server gave up.
        std::string number;
        bool complete = false;
        const timespec start = now();
        for (;;)
        {
            const int left = xvfb_start_limit_ms - elapsed_ms(start);
            if (left <= 0)
                break;
            pollfd p{fds[0], POLLIN, 0};
            const int ready = poll(&p, 1, left);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                break;
            char c;
            const ssize_t n = read(fds[0], &c, 1);
            if (n < 0 && errno == EINTR)
                continue;
            if (n != 1)
                break;
            if (c == '\n')
            {
                complete = true;
                break;
            }
            number += c;
        }
        close(fds[0]);
        if (complete && !number.empty())
            name_ = ":" + number;
        else
            failure_ = "Xvfb of depth " + std::to_string(depth) + " gave no display number within " +
                       std::to_string(elapsed_ms(start)) + " ms";
    }
    ~PRIVATE_XVFB()
    {
        if (pid_ > 0)
        {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return name_; }
    // Why there is no name ("" when there is one, or when the server could not be run).
    const std::string& failure() const { return failure_; }

  private:
    static timespec now()
    {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return t;
    }
    static int elapsed_ms(const timespec& since)
    {
        const timespec t = now();
        return static_cast<int>((t.tv_sec - since.tv_sec) * 1000 + (t.tv_nsec - since.tv_nsec) / 1000000);
    }

    pid_t pid_ = -1;
    std::string name_;
    std::string failure_;
};

// The server of a depth, started on first use (null when Xvfb is not installed).
inline PRIVATE_XVFB* server_for_depth(int depth)
{
    if (!is_xvfb_available())
        return nullptr;
    static std::map<int, PRIVATE_XVFB*> servers;
    PRIVATE_XVFB*& server = servers[depth];
    if (server == nullptr)
    {
        server = new PRIVATE_XVFB(depth);
        // Stopped when the test program ends.
        static struct STOPPER
        {
            ~STOPPER()
            {
                for (auto& entry : servers)
                    delete entry.second;
            }
        } stopper;
    }
    return server;
}

// The display name to use for a depth, or "" when none can be had.
inline std::string display_for_depth(int depth)
{
    PRIVATE_XVFB* server = server_for_depth(depth);
    return server != nullptr ? server->name() : "";
}

// Points DISPLAY at the server of that depth; false (and the reason) when there is none.
// `broken` tells an installed server that did not start from a missing one.
inline bool use_display_of_depth(int depth, std::string* reason, bool* broken = nullptr)
{
    PRIVATE_XVFB* server = server_for_depth(depth);
    if (broken != nullptr)
        *broken = server != nullptr && server->name().empty() && !server->failure().empty();
    if (server == nullptr || server->name().empty())
    {
        *reason = server == nullptr ? "no X server of depth " + std::to_string(depth) + " (Xvfb missing)"
                  : server->failure().empty() ? "Xvfb of depth " + std::to_string(depth) + " could not be run"
                                              : server->failure();
        return false;
    }
    setenv("DISPLAY", server->name().c_str(), 1);
    return true;
}

// Fresh window, input, step and entry state, then a width x height window with no idle
// wait, and a second connection to the same server for reading pixels and sending
// events. False when either fails.
inline bool open_window_with_peer(int16_t width, int16_t height, Display** peer)
{
    reset_window_state();
    reset_keyboard_state();
    reset_mouse_state();
    reset_platform_poll_state();
    reset_program_entry_state();
    set_idle_wait(0);
    WINDOW_DESCRIPTION d;
    d.width = width;
    d.height = height;
    if (!open_window(d, 0))
        return false;
    *peer = XOpenDisplay(nullptr);
    if (*peer == nullptr)
        return false;
    XSync(get_x_display(), False);
    platform_poll();
    return true;
}

// Sends a button press or release at (x, y) of the window from a second connection.
inline void send_x_button_event(Display* peer, Window window, int type, unsigned button, int x, int y)
{
    XEvent e{};
    e.xbutton.type = type;
    e.xbutton.display = peer;
    e.xbutton.window = window;
    e.xbutton.root = DefaultRootWindow(peer);
    e.xbutton.button = button;
    e.xbutton.x = x;
    e.xbutton.y = y;
    e.xbutton.same_screen = True;
    XSendEvent(peer, window, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
}

// An X error handler that ignores every error (a window the program closed while the
// test still reads it).
inline int ignore_x_errors(Display*, XErrorEvent*)
{
    return 0;
}

// A pixel read back from a window; -1 in every channel when it could not be read.
struct X_RGB
{
    int r = -1, g = -1, b = -1;
    bool operator==(const X_RGB& o) const { return r == o.r && g == o.g && b == o.b; }
};

// The window's pixels in the rectangle, row by row; empty when the window is gone (the
// error a closed window raises is ignored).
inline std::vector<X_RGB> grab_window_rgb(Display* display, Window window, int x, int y, int w, int h)
{
    std::vector<X_RGB> pixels;
    XErrorHandler before = XSetErrorHandler(ignore_x_errors);
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                              AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(before);
    if (image == nullptr)
        return pixels;
    pixels.resize(static_cast<size_t>(w) * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
        {
            const unsigned long p = XGetPixel(image, i, j);
            pixels[static_cast<size_t>(j) * w + i] =
                X_RGB{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                      static_cast<int>(p & 255)};
        }
    XDestroyImage(image);
    return pixels;
}

// One pixel of the window; -1 in every channel when it could not be read.
inline X_RGB grab_window_pixel(Display* display, Window window, int x, int y)
{
    const std::vector<X_RGB> one = grab_window_rgb(display, window, x, y, 1, 1);
    return one.empty() ? X_RGB{} : one[0];
}

// Moves the pointer to (x, y) in the window as the user's mouse would, flushed at once.
inline void send_motion(Display* peer, Window window, int x, int y)
{
    XEvent e{};
    e.xmotion.type = MotionNotify;
    e.xmotion.display = peer;
    e.xmotion.window = window;
    e.xmotion.root = DefaultRootWindow(peer);
    e.xmotion.x = x;
    e.xmotion.y = y;
    e.xmotion.same_screen = True;
    XSendEvent(peer, window, False, PointerMotionMask, &e);
    XFlush(peer);
}

// A left click at (x, y) sent to another process's window: the pointer moves there, the
// button goes down and up, with the given pauses (microseconds) for that program to
// take each event in.
inline void send_program_click(Display* peer, Window window, int x, int y, useconds_t before_press,
                               useconds_t held, useconds_t after)
{
    send_motion(peer, window, x, y);
    usleep(before_press);
    send_x_button_event(peer, window, ButtonPress, 1, x, y);
    XFlush(peer);
    usleep(held);
    send_x_button_event(peer, window, ButtonRelease, 1, x, y);
    XFlush(peer);
    usleep(after);
}

// A key pressed and let go in another process's window, with the modifier state and the
// pauses (microseconds) after the press and after the release.
inline void send_program_key(Display* peer, Window window, KeySym symbol, unsigned state, useconds_t held,
                             useconds_t after)
{
    XEvent key{};
    key.xkey.type = KeyPress;
    key.xkey.display = peer;
    key.xkey.window = window;
    key.xkey.root = DefaultRootWindow(peer);
    key.xkey.same_screen = True;
    key.xkey.state = state;
    key.xkey.keycode = XKeysymToKeycode(peer, symbol);
    XSendEvent(peer, window, False, KeyPressMask, &key);
    XFlush(peer);
    usleep(held);
    key.xkey.type = KeyRelease;
    XSendEvent(peer, window, False, KeyReleaseMask, &key);
    XFlush(peer);
    usleep(after);
}

// Types the text into another process's window, one key per character (a space as the
// space key), each held and followed by the pauses (microseconds) given.
inline void send_program_text(Display* peer, Window window, const char* text, useconds_t held,
                              useconds_t after)
{
    for (const char* p = text; *p != 0; ++p)
        send_program_key(peer, window, *p == ' ' ? XK_space : static_cast<KeySym>(*p), 0, held, after);
}

// Waits up to `ms` milliseconds for a condition, calling `step` between checks.
template <typename CONDITION, typename STEP> bool wait_until(int ms, CONDITION condition, STEP step)
{
    for (int waited = 0; waited < ms; waited += 5)
    {
        if (condition())
            return true;
        step();
        usleep(5000);
    }
    return condition();
}
} // namespace kwel_test

// Parameter: the display depth. Without Xvfb the test is skipped; an installed Xvfb that
// did not start fails it, so that a loaded machine never quietly skips the window tests.
#define KWEL_REQUIRE_DISPLAY(depth)                                                                          \
    do                                                                                                       \
    {                                                                                                        \
        std::string kwel_reason;                                                                             \
        bool kwel_broken = false;                                                                            \
        if (!kwel_test::use_display_of_depth((depth), &kwel_reason, &kwel_broken))                           \
        {                                                                                                    \
            if (kwel_broken)                                                                                 \
                GTEST_FAIL() << kwel_reason;                                                                 \
            GTEST_SKIP() << kwel_reason;                                                                     \
        }                                                                                                    \
    } while (0)
