// What every test of the real program shares: the build's bin/vorn with its shipped skin
// on a private X server, a fresh HOME holding the game it opens, the window found by its
// title, pictures of the window beside the test, and an orderly stop whose output holds
// no sanitizer report. A test's fixture derives from it beside its own headless fixture,
// which builds the same page to find the points it clicks and the pixels it expects.
#pragma once

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/framework/local_user.h"
#include "common/test_files.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/x_test_support.h"

namespace program_session
{
constexpr const char* PROGRAM = "bin/vorn";
constexpr const char* WINDOW_TITLE = "Vorn Baseball 9";

class PROGRAM_SESSION
{
  public:
    // Why the program cannot run here ("" when it can): it is not built, or there is no
    // X server of 24 bits. Found, the display is the one the program is started on.
    std::string program_unavailable()
    {
        if (access(PROGRAM, X_OK) != 0)
            return std::string(PROGRAM) + " is not built";
        display_name = kwel_test::display_for_depth(24);
        if (display_name.empty())
            return "no X server (Xvfb missing?)";
        XSetErrorHandler(kwel_test::ignore_x_errors);
        return "";
    }
    // A fresh HOME with the folders the program keeps its games and profile in.
    void make_home(const char* tag)
    {
        home = kwel_test::make_temp_folder(tag);
        std::filesystem::create_directories(saved_games_folder());
        std::filesystem::create_directories(app_data_folder() + "/config");
        log = home + "/stderr.txt";
    }
    std::string saved_games_folder() const { return home + "/.Vornworks/VORN Baseball 9/config/saved_games"; }
    std::string app_data_folder() const { return home + "/.Vornworks/VORN Baseball 9/data"; }
    // Writes the profile that opens the saved game `game_name` on its league without the
    // start dialog; `more` changes the profile further before it is written.
    bool write_profile_opening(const char* game_name, int32_t league_id,
                               const std::function<void(LOCAL_USER&)>& more = nullptr) const
    {
        LOCAL_USER profile;
        profile.last_game_name = game_name;
        profile.show_start_dialog = 0;
        profile.current_league_id = league_id;
        if (more)
            more(profile);
        return save_local_user_to(database_test_paths::folder_at_path(app_data_folder()), profile);
    }

    // Starts the program with its argument, its output appended to the log, and waits
    // for its window.
    // Its boxes go to the log unless the test answers them (`boxes_shown`).
    ::testing::AssertionResult start_program(const char* argument = "continue_current_league",
                                             int window_ms = 60000, bool boxes_shown = false)
    {
        return start_program_in(home, argument, window_ms, boxes_shown);
    }
    // The same with another HOME (a second user's copy of a game); the log follows it.
    ::testing::AssertionResult start_program_in(const std::string& program_home,
                                                const char* argument = "continue_current_league",
                                                int window_ms = 60000, bool boxes_shown = false)
    {
        log = program_home + "/stderr.txt";
        if (boxes_shown)
        {
            program_process::PROGRAM_START start;
            start.program = std::filesystem::canonical(PROGRAM).string();
            start.argument = argument;
            start.home = program_home;
            start.display = display_name;
            start.log = log;
            start.append_log = true;
            start.noninteractive = false;
            pid = program_process::start_program(start);
        }
        else
            pid = program_process::start_logged_program(PROGRAM, argument, program_home, display_name, log);
        if (pid <= 0)
            return ::testing::AssertionFailure() << "the program did not start";
        if (peer == nullptr)
            peer = XOpenDisplay(display_name.c_str());
        if (peer == nullptr)
            return ::testing::AssertionFailure() << "no connection to " << display_name;
        window = program_process::wait_for_window_named(peer, WINDOW_TITLE, window_ms);
        if (window == 0)
            return ::testing::AssertionFailure() << "no window within " << window_ms << " ms\n" << output();
        return ::testing::AssertionSuccess();
    }
    // Asks the program to stop as the desktop does at log-out and waits for it; one that
    // is still running then is killed. Returns its exit status (-1 when it was killed).
    int stop_program(int ms = 60000)
    {
        if (pid <= 0)
            return -1;
        kill(pid, SIGTERM);
        int status = program_process::wait_for_exit(pid, ms);
        if (status == -1)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
        return status;
    }
    // Waits for the program to end by itself (the user's Exit Game or Quit); one still
    // running then is killed. Returns its exit status (-1 when it was killed).
    int wait_for_own_exit(int ms = 60000)
    {
        if (pid <= 0)
            return -1;
        const int status = program_process::wait_for_exit(pid, ms);
        if (status == -1)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
        return status;
    }
    // Waits for the program to end by itself (the user's Exit Game or Quit) and expects
    // exit status 0 and output without a sanitizer report; one still running then is killed.
    void expect_own_exit_with_status_0(int ms = 60000)
    {
        const int status = wait_for_own_exit(ms);
        if (peer != nullptr)
            XCloseDisplay(peer);
        peer = nullptr;
        window = 0;
        const std::string text = output();
        ASSERT_NE(status, -1) << "the program did not end\n" << text;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
        expect_clean_output();
    }
    // Asks the program to stop as the desktop does at log-out and expects it to end as
    // expect_own_exit_with_status_0 does.
    void stop_program_and_expect_status_0(int ms = 60000)
    {
        if (pid > 0)
            kill(pid, SIGTERM);
        expect_own_exit_with_status_0(ms);
    }
    // Waits until the program's window has rested `quiet_ms` with the program idle.
    bool wait_for_rest(int width, int height, int quiet_ms = 1500, int ms = 120000) const
    {
        return program_process::wait_for_rest(peer, window, pid, width, height, quiet_ms, ms);
    }
    // The window's `width` x `height` pixels, to tell an input's answer from the screen
    // before it.
    std::vector<unsigned long> window_pixels(int width, int height) const
    {
        return program_process::grab_packed(peer, window, 0, 0, width, height);
    }
    // After an input: the window's pixels differ from `before` within `ms`, and then the
    // program rests (idle and unchanged for `quiet_ms`). Pixels that only stand still
    // are not enough: a loaded machine can hold a picture for a second while the program
    // still works on its answer (a menu's pop-up, a page being built), and the next
    // input would land on what lay beneath. "" when it settled, else what failed.
    std::string wait_for_answer(const std::vector<unsigned long>& before, int width, int height, int ms = 30000,
                                int quiet_ms = 400) const
    {
        if (!program_process::wait_within(ms, 20000, [&] { return window_pixels(width, height) != before; }))
            return "the window did not change";
        if (!wait_for_rest(width, height, quiet_ms, ms))
            return "the program did not come to rest";
        return "";
    }
    // The window's size as the server keeps it, for a rest over the whole window.
    bool window_size(int& width, int& height) const
    {
        Window root = 0;
        int x = 0, y = 0;
        unsigned w = 0, h = 0, border = 0, depth = 0;
        if (peer == nullptr || window == 0 || !XGetGeometry(peer, window, &root, &x, &y, &w, &h, &border, &depth))
            return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return width > 0 && height > 0;
    }
    // An input whose answer shows in the window's region x, y, w, h (a menu's pop-up, a
    // dialog, a page's title): after `action` the region differs from how it stood before
    // within `ms`, the program then rests (idle, the whole window unchanged for
    // `quiet_ms`) and the region still differs. Pixels that merely change and stand still
    // are not an answer: a loading splash or a half-built page holds its picture while
    // the program still works, and the next click would land on what lay beneath.
    ::testing::AssertionResult answer_in(int x, int y, int w, int h, const std::function<void()>& action,
                                         int ms = 30000, int quiet_ms = 400) const
    {
        int width = 0, height = 0;
        if (!window_size(width, height))
            return ::testing::AssertionFailure() << "no window to read";
        const std::vector<unsigned long> before = program_process::grab_packed(peer, window, x, y, w, h);
        action();
        const auto region_changed = [&]
        {
            const std::vector<unsigned long> now = program_process::grab_packed(peer, window, x, y, w, h);
            return !now.empty() && now != before;
        };
        if (!program_process::wait_within(ms, 20000, region_changed))
            return ::testing::AssertionFailure() << "the region " << x << ", " << y << " (" << w << " x " << h
                                                 << ") did not change within " << ms << " ms";
        if (!wait_for_rest(width, height, quiet_ms, ms))
            return ::testing::AssertionFailure() << "the program did not come to rest within " << ms << " ms ("
                                                 << unrest(width, height) << ")";
        if (!region_changed())
            return ::testing::AssertionFailure() << "the region " << x << ", " << y << " (" << w << " x " << h
                                                 << ") went back to how it stood before";
        return ::testing::AssertionSuccess();
    }
    // What keeps the program from its rest, read over a second: its main thread's busy
    // share and whether the window changed.
    std::string unrest(int width, int height) const
    {
        const std::vector<unsigned long> first = window_pixels(width, height);
        const double busy = program_process::busy_seconds(pid);
        usleep(1000000);
        const double share = program_process::busy_seconds(pid) - busy;
        return "busy " + std::to_string(static_cast<int>(share * 100)) + " % of a second, the window " +
               (window_pixels(width, height) == first ? "unchanged" : "changing");
    }
    // The same for an answer anywhere in the window (a page whose changes have no one
    // place, a drag's drop).
    ::testing::AssertionResult answer(const std::function<void()>& action, int ms = 30000, int quiet_ms = 400) const
    {
        int width = 0, height = 0;
        if (!window_size(width, height))
            return ::testing::AssertionFailure() << "no window to read";
        return answer_in(0, 0, width, height, action, ms, quiet_ms);
    }
    // The welcome of a start (640 x 520, centred in the window; it greets at every start
    // until it is unticked) shown and at rest, its Continue clicked, and the start screen
    // under it at rest: the welcome's light message ground gone.
    ::testing::AssertionResult past_welcome(int ms = 60000) const
    {
        int width = 0, height = 0;
        if (!window_size(width, height))
            return ::testing::AssertionFailure() << "no window to read";
        const int client_bottom = (height - 520) / 2 + 520 - 8;
        const auto light = [&]
        {
            const kwel_test::X_RGB c = kwel_test::grab_window_pixel(peer, window, width / 2, client_bottom - 60);
            return c.r > 200 && c.g > 200 && c.b > 200;
        };
        if (!program_process::wait_within(ms, 50000, light) || !wait_for_rest(width, height, 400, ms))
            return ::testing::AssertionFailure() << "no welcome at rest\n" << output();
        kwel_test::send_program_click(peer, window, (width - 640) / 2 + 640 - 8 - 100, client_bottom - 18, 200000,
                                      150000, 300000);
        if (!program_process::wait_within(ms, 50000, [&] { return !light(); }) ||
            !wait_for_rest(width, height, 400, ms))
            return ::testing::AssertionFailure() << "the welcome's Continue left no start screen at rest";
        return ::testing::AssertionSuccess();
    }
    // Stops the program and expects its output to hold no sanitizer report.
    void stop_program_and_expect_clean_output(int ms = 60000)
    {
        stop_program(ms);
        expect_clean_output();
    }
    void expect_clean_output() const
    {
        const std::string text = output();
        EXPECT_EQ(text.find("Sanitizer"), std::string::npos) << text;
        EXPECT_EQ(text.find("runtime error"), std::string::npos) << text;
    }
    std::string output() const { return kwel_test::read_file(log); }
    // For a fixture's TearDown: the connection closed and a program still running killed.
    void end_session()
    {
        if (peer != nullptr)
            XCloseDisplay(peer);
        peer = nullptr;
        window = 0;
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }
    // The window's picture as test_work/<folder>/<name>, to look at after a run.
    void save_picture(const char* folder, const std::string& name, int width, int height) const
    {
        const std::filesystem::path path = std::filesystem::current_path() / "test_work" / folder;
        std::filesystem::create_directories(path);
        program_screen::save_window_png(peer, window, width, height, path.string(), name.c_str());
    }

    std::string display_name, home, log;
    pid_t pid = -1;
    Display* peer = nullptr;
    Window window = 0;
};
} // namespace program_session
