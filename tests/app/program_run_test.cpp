// The program itself on a private X server: it starts (installing its services), opens
// its window, and on a termination signal runs its whole shutdown, the image cache
// emptied among it, and exits 0 without a sanitizer report.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/common/test_support.h"
#include "tests/platform/x_test_support.h"

namespace
{
constexpr const char* PROGRAM = "bin/vorn"; // the tests run in the build folder
constexpr const char* WINDOW_TITLE = "Vorn Baseball";

bool has_window_named(Display* display, const char* title)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned i = 0; i < count && !found; ++i)
    {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name != nullptr)
        {
            found = std::string(name) == title;
            XFree(name);
        }
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

// The child's exit status once it ended within the time, else -1.
int wait_for_exit(pid_t pid, int ms)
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

TEST(ProgramRun, StartsOpensItsWindowAndShutsDownCleanlyOnATermSignal)
{
    if (access(PROGRAM, X_OK) != 0)
        GTEST_SKIP() << PROGRAM << " is not built";
    const std::string display_name = kwel_test::display_for_depth(24);
    if (display_name.empty())
        GTEST_SKIP() << "no X server (Xvfb missing?)";
    const std::string home = kwel_test::make_temp_folder("home");
    const std::string log = home + "/stderr.txt";

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0)
        {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        setenv("DISPLAY", display_name.c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        setenv("KWEL_ALSA_DEVICE", "null", 1);
        execl(PROGRAM, PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }

    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    const bool shown = kwel_test::wait_until(
        60000, [&] { return has_window_named(peer, WINDOW_TITLE); }, [] {});
    XCloseDisplay(peer);
    kill(pid, SIGTERM);
    const int status = wait_for_exit(pid, 60000);
    if (status == -1)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    std::ifstream in(log);
    std::stringstream output;
    output << in.rdbuf();
    EXPECT_TRUE(shown) << output.str();
    ASSERT_NE(status, -1) << "the program did not end after the signal\n" << output.str();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output.str();
    EXPECT_EQ(output.str().find("Sanitizer"), std::string::npos) << output.str();
    EXPECT_EQ(output.str().find("runtime error"), std::string::npos) << output.str();
}
} // namespace
