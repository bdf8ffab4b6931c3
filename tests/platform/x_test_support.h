#pragma once
// Displays for the window, input and clipboard tests: a private Xvfb of each depth per
// test program, started on a free display number that the server picks itself. A shared
// display would let tests running side by side take each other's selections and focus.
// Tests skip when no server can be had.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/input_state.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include <map>
#include <string>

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
            execlp("Xvfb", "Xvfb", "-displayfd", fd_text.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0)
        {
            close(fds[0]);
            return;
        }
        // The server writes its display number once it accepts connections.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (poll(&p, 1, 10000) > 0)
        {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        close(fds[0]);
        if (!number.empty())
            name_ = ":" + number;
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

  private:
    pid_t pid_ = -1;
    std::string name_;
};

// The display name to use for a depth, or "" when none can be had.
inline std::string display_for_depth(int depth)
{
    if (!is_xvfb_available())
        return "";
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
    return server->name();
}

// Points DISPLAY at the server of that depth; false (and the reason) when there is none.
inline bool use_display_of_depth(int depth, std::string* reason)
{
    std::string name = display_for_depth(depth);
    if (name.empty())
    {
        *reason = "no X server of depth " + std::to_string(depth) + " (Xvfb missing?)";
        return false;
    }
    setenv("DISPLAY", name.c_str(), 1);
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

// Parameter: the display depth.
#define KWEL_REQUIRE_DISPLAY(depth)                                                                                  \
    do                                                                                                               \
    {                                                                                                                \
        std::string kwel_reason;                                                                                     \
        if (!kwel_test::use_display_of_depth((depth), &kwel_reason))                                                 \
            GTEST_SKIP() << kwel_reason;                                                                             \
    } while (0)
