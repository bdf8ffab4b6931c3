// The program itself on a private X server, from a private installation (the test skin
// as "vorn modern") and a fresh HOME: it starts, shows its splash and then the start
// screen, writes its settings and skin.bin, and ends with exit status 0 after its whole
// shutdown both on the window's close request and on a termination signal.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_test_install.h"
#include "app/framework/local_user.h"
#include "common/test_files.h"
#include "platform/folder.h"
#include "tests/app/program_process.h"
#include "tests/common/test_support.h"
#include "tests/platform/x_test_support.h"

namespace
{
namespace fs = std::filesystem;
constexpr const char* PROGRAM = "bin/vorn"; // the tests run in the build folder
constexpr const char* WINDOW_TITLE = "Vorn Baseball 9";

constexpr long SPLASH_RGB = 0xC80000; // the "vorn" picture of the installation
constexpr const char* CRASH_BOX = "VORN did not end properly";
constexpr const char* QUIT_BOX = "Quit Program";

using kwel_test::ignore_x_errors;

// The colour at the centre of the window; -1 while it cannot be read.
long centre_pixel(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (window == 0 || !XGetWindowAttributes(display, window, &attributes) ||
        attributes.map_state != IsViewable)
        return -1;
    XErrorHandler before = XSetErrorHandler(ignore_x_errors);
    XImage* image =
        XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1, AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(before);
    if (image == nullptr)
        return -1;
    const long pixel = static_cast<long>(XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return pixel;
}

using program_process::find_window_named;

void send_key(Display* peer, Window window, KeySym symbol)
{
    // The window may be gone before the key's release arrives.
    XSetErrorHandler(ignore_x_errors);
    XEvent key{};
    key.xkey.type = KeyPress;
    key.xkey.display = peer;
    key.xkey.window = window;
    key.xkey.root = DefaultRootWindow(peer);
    key.xkey.same_screen = True;
    key.xkey.keycode = XKeysymToKeycode(peer, symbol);
    XSendEvent(peer, window, False, KeyPressMask, &key);
    XFlush(peer);
    usleep(150000);
    key.xkey.type = KeyRelease;
    XSendEvent(peer, window, False, KeyReleaseMask, &key);
    XFlush(peer);
}
using program_process::wait_for_exit;

class ProgramRun : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (access(PROGRAM, X_OK) != 0)
            GTEST_SKIP() << PROGRAM << " is not built";
        display_name = kwel_test::display_for_depth(24);
        if (display_name.empty())
            GTEST_SKIP() << "no X server (Xvfb missing?)";
        root = kwel_test::make_temp_folder("run");
        home = root + "/home";
        fs::create_directories(home);
        fs::create_directories(root + "/bin");
        // A hard link keeps the program's own folder (it finds its data beside it).
        std::error_code error;
        fs::create_hard_link(fs::canonical(PROGRAM), root + "/bin/vorn", error);
        if (error)
            fs::copy_file(fs::canonical(PROGRAM), root + "/bin/vorn");
        const std::string data = root + "/data";
        kwel_test::install_test_skin(data, "vorn modern");
        fs::create_directories(data + "/database");
        app_test::save_picture(data, "background.png", 64, 48, make_colour(255, 10, 20, 30));
        app_test::save_picture(data, "vorn.png", 40, 20, make_colour(255, 200, 0, 0));
        app_test::save_picture(data, "loading.png", 18 * 4, 4, make_colour(255, 0, 200, 0));
        reset_path_variables();
    }

    pid_t start(const char* argument)
    {
        log = home + "/stderr.txt";
        const std::string program = root + "/bin/vorn";
        program_process::PROGRAM_START start;
        start.program = program;
        start.argument = argument;
        start.home = home;
        start.display = display_name;
        start.log = log;
        start.append_log = true;
        start.noninteractive = true;
        const pid_t pid = program_process::start_program(start);
        return pid;
    }

    std::string app_file() const
    {
        return kwel_test::read_file(home + "/.Vornworks/VORN Baseball 9/data/config/app");
    }

    // Waits for the window and for the splash step to finish (crash flag back to 0),
    // noting what the centre of the window showed on the way.
    Window wait_until_running(Display* peer)
    {
        Window window = 0;
        kwel_test::wait_until(
            60000, [&] { return (window = find_window_named(peer, WINDOW_TITLE)) != 0; }, [] {});
        kwel_test::wait_until(
            60000,
            [&]
            {
                const long pixel = centre_pixel(peer, window);
                if (pixel >= 0 && (seen.empty() || seen.back() != pixel))
                    seen.push_back(pixel);
                // The start screen has replaced the splash.
                return pixel >= 0 && pixel != SPLASH_RGB &&
                       std::find(seen.begin(), seen.end(), SPLASH_RGB) != seen.end();
            },
            [] {});
        kwel_test::wait_until(
            60000, [&] { return app_file().find("crashed_on_startup\n\t0\n") != std::string::npos; }, [] {});
        return window;
    }

    void expect_clean_exit(pid_t pid)
    {
        const int status = wait_for_exit(pid, 60000);
        if (status == -1)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        const std::string output = kwel_test::read_file(log);
        ASSERT_NE(status, -1) << "the program did not end\n" << output;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
        EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
    }

    // Settings written before the first start, and a profile that no longer asks for the
    // welcome dialog, so that a question of the start screen is alone on it.
    void write_settings(const std::string& app)
    {
        kwel_test::write_file(home + "/.Vornworks/VORN Baseball 9/data/config/app", app);
        LOCAL_USER profile;
        profile.show_start_dialog = 0;
        FOLDER app_data;
        ASSERT_TRUE(app_data.set_from_absolute_path((home + "/.Vornworks/VORN Baseball 9/data").c_str()));
        ASSERT_TRUE(save_local_user_to(app_data, profile));
    }

    // The run's trace: in trace mode the start screen logs each box it opens and each
    // answer given there.
    std::string trace() const { return kwel_test::read_file(root + "/data/vorn.log"); }
    int count_lines(const std::string& text) const
    {
        const std::string line = "start_screen\t" + text + "\n";
        const std::string all = trace();
        int count = 0;
        for (size_t at = all.find(line); at != std::string::npos; at = all.find(line, at + 1))
            ++count;
        return count;
    }
    bool wait_for_line(const std::string& text, int count)
    {
        return kwel_test::wait_until(10000, [&] { return count_lines(text) >= count; }, [] {});
    }
    // Running, with the trace mode's debug banner (the last report of a start, after any
    // question about the previous run) answered.
    Window wait_until_traced_start_screen(Display* peer)
    {
        const Window window = wait_until_running(peer);
        EXPECT_TRUE(wait_for_line("box: Debug Info", 1)) << trace();
        send_key(peer, window, XK_Return);
        EXPECT_TRUE(wait_for_line("answer: OK", 1)) << trace();
        return window;
    }

    void close_window(Display* peer, Window window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(peer, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(peer, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(peer, window, False, NoEventMask, &event);
        XFlush(peer);
    }

    std::string display_name, root, home, log;
    std::vector<long> seen;
};

TEST_F(ProgramRun, StartsToTheStartScreenAndATermSignalRunsTheShutdown)
{
    const pid_t pid = start("tracemode");
    ASSERT_GT(pid, 0);
    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    const Window window = wait_until_running(peer);
    XCloseDisplay(peer);
    EXPECT_NE(0u, window);
    // The splash's "vorn" picture came first, then the start screen.
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), SPLASH_RGB));
    EXPECT_NE(SPLASH_RGB, seen.back());
    kill(pid, SIGTERM);
    expect_clean_exit(pid);

    const std::string app = app_file();
    EXPECT_NE(std::string::npos, app.find("CURRENT_SKIN\n\tvorn modern\nvorn modern\n\t1\n"));
    EXPECT_NE(std::string::npos, app.find("crashed_on_startup\n\t0\n"));
    EXPECT_TRUE(fs::exists(root + "/data/skins/vorn modern/skin.bin"));
    const std::string trace = kwel_test::read_file(root + "/data/vorn.log");
    EXPECT_NE(std::string::npos, trace.find("shutdown\tsave local user")) << trace;
    EXPECT_NE(std::string::npos, trace.find("shutdown\tdone")) << trace;
    // The whole splash step ran: the last of the basic game data was built.
    EXPECT_NE(std::string::npos, trace.find("startup\tbrowser history object created")) << trace;
    // The user's profile was written at shutdown, through its temporary name.
    const std::string config = home + "/.Vornworks/VORN Baseball 9/data/config";
    EXPECT_TRUE(fs::exists(config + "/user.dat"));
    EXPECT_FALSE(fs::exists(config + "/user.dat.tmp"));

    // A second start reads the cached skin and leaves skin.bin as it was.
    const std::string skin_bin = root + "/data/skins/vorn modern/skin.bin";
    const auto written = fs::last_write_time(skin_bin);
    const std::string bytes = kwel_test::read_file(skin_bin);
    const pid_t again = start("vorn");
    ASSERT_GT(again, 0);
    Display* second = XOpenDisplay(display_name.c_str());
    ASSERT_NE(second, nullptr);
    seen.clear();
    EXPECT_NE(0u, wait_until_running(second));
    XCloseDisplay(second);
    kill(again, SIGTERM);
    expect_clean_exit(again);
    EXPECT_EQ(written, fs::last_write_time(skin_bin));
    EXPECT_EQ(bytes, kwel_test::read_file(skin_bin));
}

// The text file the program ships, read the way start-up reads it: it loads, and the
// text engine's reader complains of nothing in it.
TEST_F(ProgramRun, TheShippedTextFileLoadsAtStartWithoutAnError)
{
    fs::create_directories(root + "/data/text");
    fs::copy_file(kwel_test::source_folder() + "/data/text/english.xml", root + "/data/text/english.xml");
    const pid_t pid = start("tracemode");
    ASSERT_GT(pid, 0);
    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    EXPECT_NE(0u, wait_until_running(peer));
    XCloseDisplay(peer);
    kill(pid, SIGTERM);
    expect_clean_exit(pid);
    const std::string logged = trace();
    EXPECT_NE(std::string::npos, logged.find("startup\ttext file loaded")) << logged;
    for (const char* complaint : {"error_msgbox\tTEXT_", "error_msgbox\tXML parsing error"})
        EXPECT_EQ(std::string::npos, logged.find(complaint)) << logged;
    const std::string output = kwel_test::read_file(log);
    EXPECT_EQ(std::string::npos, output.find("TEXT_")) << output;
}

// A start that died before its splash step finished is asked about once, in the skin's
// dialog, and nothing is reset unasked: Escape answers No and the settings stay. The
// window's close button then asks the quit question, Return answers Yes, and the orderly
// end leaves nothing to report at the next start.
TEST_F(ProgramRun, AStartKilledInTheSplashIsAskedAboutOnceAndTheCloseRequestEndsIt)
{
    write_settings("crashed_on_startup\n\t1\nWINDOW_SIZE\n\t3\nCURRENT_SKIN\n\tother\n");
    const pid_t pid = start("tracemode");
    ASSERT_GT(pid, 0);
    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    const Window window = wait_until_traced_start_screen(peer);
    ASSERT_NE(0u, window);
    EXPECT_EQ(1, count_lines(std::string("box: ") + CRASH_BOX)) << trace();
    send_key(peer, window, XK_Escape);
    EXPECT_TRUE(wait_for_line("answer: No", 1)) << trace();
    close_window(peer, window);
    EXPECT_TRUE(wait_for_line(std::string("box: ") + QUIT_BOX, 1)) << trace();
    send_key(peer, window, XK_Return);
    XCloseDisplay(peer);
    expect_clean_exit(pid);
    EXPECT_EQ(1, count_lines(std::string("box: ") + CRASH_BOX)) << trace();
    std::string app = app_file();
    EXPECT_NE(std::string::npos, app.find("WINDOW_SIZE\n\t3\n")) << app;
    EXPECT_NE(std::string::npos, app.find("crashed_on_startup\n\t0\n")) << app;
    EXPECT_NE(std::string::npos, app.find("program_running\n\t0\n")) << app;
    // The platform's bare box with the old warning is gone.
    EXPECT_EQ(std::string::npos, kwel_test::read_file(log).find("crashed_on_startup flag is set"));

    // Nothing to ask after that orderly end.
    const pid_t again = start("tracemode");
    ASSERT_GT(again, 0);
    Display* second = XOpenDisplay(display_name.c_str());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(0u, wait_until_traced_start_screen(second));
    EXPECT_EQ(0, count_lines(std::string("box: ") + CRASH_BOX)) << trace();
    XCloseDisplay(second);
    kill(again, SIGTERM);
    expect_clean_exit(again);
}

// Every orderly way out clears the crash flags, so the next start asks nothing; only a
// killed run is asked about, and Yes sets the graphics settings back to their defaults.
TEST_F(ProgramRun, EveryOrderlyEndLeavesNothingToReportAndOnlyAKilledRunIsAskedAbout)
{
    write_settings("CURRENT_SKIN\n\tvorn modern\nWINDOW_SIZE\n\t3\n");
    enum END
    {
        EXIT_GAME,
        ESCAPE_KEY,
        TERM_SIGNAL,
        INTERRUPT_SIGNAL,
        KILLED,
    };
    const struct
    {
        const char* what;
        END end;
    } ends[] = {
        {"Exit Game, Yes", EXIT_GAME}, {"Escape, Yes", ESCAPE_KEY}, {"SIGTERM", TERM_SIGNAL},
        {"SIGINT", INTERRUPT_SIGNAL},  {"SIGKILL", KILLED},
    };
    for (const auto& c : ends)
    {
        SCOPED_TRACE(c.what);
        const pid_t pid = start("tracemode");
        ASSERT_GT(pid, 0);
        Display* peer = XOpenDisplay(display_name.c_str());
        ASSERT_NE(peer, nullptr);
        const Window window = wait_until_traced_start_screen(peer);
        ASSERT_NE(0u, window);
        EXPECT_EQ(0, count_lines(std::string("box: ") + CRASH_BOX)) << "asked after an orderly end\n" << trace();
        EXPECT_NE(std::string::npos, app_file().find("program_running\n\t1\n"));
        XWindowAttributes attributes{};
        XGetWindowAttributes(peer, window, &attributes);
        switch (c.end)
        {
        case EXIT_GAME:
            kwel_test::send_program_click(peer, window, attributes.width - 66, attributes.height - 17, 200000,
                                          150000, 100000);
            break;
        case ESCAPE_KEY:
            send_key(peer, window, XK_Escape);
            break;
        case TERM_SIGNAL:
            kill(pid, SIGTERM);
            break;
        case INTERRUPT_SIGNAL:
            kill(pid, SIGINT);
            break;
        case KILLED:
            kill(pid, SIGKILL);
            break;
        }
        if (c.end == EXIT_GAME || c.end == ESCAPE_KEY)
        {
            EXPECT_TRUE(wait_for_line(std::string("box: ") + QUIT_BOX, 1)) << trace();
            EXPECT_EQ(-1, wait_for_exit(pid, 200)) << "ended without asking";
            send_key(peer, window, XK_Return);
        }
        XCloseDisplay(peer);
        if (c.end == KILLED)
        {
            waitpid(pid, nullptr, 0);
            EXPECT_NE(std::string::npos, app_file().find("program_running\n\t1\n"));
            continue;
        }
        expect_clean_exit(pid);
        const std::string app = app_file();
        EXPECT_NE(std::string::npos, app.find("crashed_on_startup\n\t0\n")) << app;
        EXPECT_NE(std::string::npos, app.find("program_running\n\t0\n")) << app;
        EXPECT_NE(std::string::npos, app.find("WINDOW_SIZE\n\t3\n")) << app;
    }

    // After the kill: the question in the skin's dialog, nothing reset before the
    // answer, and Yes resets the graphics settings.
    const pid_t pid = start("tracemode");
    ASSERT_GT(pid, 0);
    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    const Window window = wait_until_traced_start_screen(peer);
    EXPECT_EQ(1, count_lines(std::string("box: ") + CRASH_BOX)) << trace();
    EXPECT_NE(std::string::npos, app_file().find("WINDOW_SIZE\n\t3\n")) << "reset before asking";
    send_key(peer, window, XK_Return);
    EXPECT_TRUE(wait_for_line("answer: Yes", 1)) << trace();
    XCloseDisplay(peer);
    kill(pid, SIGTERM);
    expect_clean_exit(pid);
    const std::string app = app_file();
    EXPECT_NE(std::string::npos, app.find("WINDOW_SIZE\n\t0\n")) << app;
    EXPECT_NE(std::string::npos, app.find("CURRENT_SKIN\n\tvorn modern\n")) << app;
    EXPECT_NE(std::string::npos, app.find("FULL_SCREEN\n\t0\n")) << app;
}

// Escape on the start screen asks the quit question, as "Exit Game" and the window's
// close button do; Escape again answers No and the program runs on (a third Escape asks
// anew), Return answers Yes and it ends through the whole shutdown.
TEST_F(ProgramRun, EscapeOnTheStartScreenAsksWhetherToQuit)
{
    write_settings("CURRENT_SKIN\n\tvorn modern\n");
    const pid_t pid = start("tracemode");
    ASSERT_GT(pid, 0);
    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    const Window window = wait_until_traced_start_screen(peer);
    ASSERT_NE(0u, window);
    const std::string quit_box = std::string("box: ") + QUIT_BOX;
    send_key(peer, window, XK_Escape);
    EXPECT_TRUE(wait_for_line(quit_box, 1)) << trace();
    send_key(peer, window, XK_Escape);
    EXPECT_TRUE(wait_for_line("answer: No", 1)) << trace();
    EXPECT_EQ(-1, wait_for_exit(pid, 300)) << "No ended the program";
    send_key(peer, window, XK_Escape);
    EXPECT_TRUE(wait_for_line(quit_box, 2)) << trace();
    send_key(peer, window, XK_Return);
    XCloseDisplay(peer);
    expect_clean_exit(pid);
}
} // namespace
