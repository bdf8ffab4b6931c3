#pragma once
// The built program run as a user runs it, for the tests that start it on a private X
// server: started with its own home and display, its output in a log, found by its
// window's title and waited for.
#include <X11/Xlib.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace program_process
{
struct PROGRAM_START
{
    std::string program;              // the binary to run
    const char* argument = nullptr;   // one argument, or none
    std::string home;                 // HOME for the run
    std::string display;              // DISPLAY for the run
    std::string log;                  // standard output and error go here
    bool append_log = false;          // keep what earlier runs wrote
    bool noninteractive = false;      // messages go to the log, not to a box
};

// Starts the program; answers its process id, or -1 when it could not be started.
inline pid_t start_program(const PROGRAM_START& start)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const int fd = open(start.log.c_str(), O_WRONLY | O_CREAT | (start.append_log ? O_APPEND : O_TRUNC), 0600);
    if (fd >= 0)
    {
        dup2(fd, 1);
        dup2(fd, 2);
    }
    setenv("DISPLAY", start.display.c_str(), 1);
    setenv("HOME", start.home.c_str(), 1);
    setenv("KWEL_ALSA_DEVICE", "null", 1);
    if (start.noninteractive)
        setenv("KWEL_NONINTERACTIVE", "1", 1);
    execl(start.program.c_str(), start.program.c_str(), start.argument, static_cast<char*>(nullptr));
    _exit(127);
}

// A top-level window with this title, or 0.
inline Window find_window_named(Display* display, const char* title)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i)
    {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name != nullptr)
        {
            if (std::string(name) == title)
                found = children[i];
            XFree(name);
        }
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// The child's exit status once it ended within the time, else -1.
inline int wait_for_exit(pid_t pid, int ms)
{
    int status = 0;
    for (int waited = 0; waited <= ms; waited += 20)
    {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return status;
        usleep(20000);
    }
    return -1;
}
} // namespace program_process
