// What the new game page's real-window tests share: the build's bin/vorn with its shipped
// skin on a private X server with a fresh HOME and a fixed random seed, the window's
// pixels and events, and the way from the welcome dialog to the new game page.
#pragma once

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/platform/x_test_support.h"

namespace new_game_program
{
using program_session::PROGRAM;
using program_session::WINDOW_TITLE;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
using RGB = kwel_test::X_RGB;

inline RGB pixel_at(Display* display, Window window, int x, int y)
{
    return kwel_test::grab_window_pixel(display, window, x, y);
}
inline std::vector<RGB> grab(Display* display, Window window, int x, int y, int w, int h)
{
    return kwel_test::grab_window_rgb(display, window, x, y, w, h);
}
inline void click(Display* peer, Window window, int x, int y)
{
    kwel_test::send_program_click(peer, window, x, y, 200000, 150000, 300000);
}
inline void press_key(Display* peer, Window window, KeySym symbol)
{
    kwel_test::send_program_key(peer, window, symbol, 0, 60000, 60000);
}
inline void type_text(Display* peer, Window window, const char* text)
{
    kwel_test::send_program_text(peer, window, text, 60000, 60000);
}
inline bool wait_for(int ms, const std::function<bool()>& condition)
{
    return program_process::wait_within(ms, 100000, condition);
}

class NewGameProgramTest : public ::testing::Test, protected program_session::PROGRAM_SESSION
{
  protected:
    // Each test names its HOME's prefix, the folder under test_work its pictures go to
    // and the seed that fixes the world it makes.
    NewGameProgramTest(const char* home_prefix, const char* pictures_folder, const char* seed)
        : home_prefix_(home_prefix), pictures_folder_(pictures_folder), seed_(seed)
    {
    }

    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        // A HOME as a new user's: nothing in it, so the program starts with its welcome.
        home = kwel_test::make_temp_folder(home_prefix_);
        log = home + "/stderr.txt";
        pictures = (std::filesystem::current_path() / "test_work" / pictures_folder_).string();
        std::filesystem::create_directories(pictures);
        setenv("KWEL_RANDOM_SEED", seed_, 1);
    }
    void TearDown() override
    {
        end_session();
        unsetenv("KWEL_RANDOM_SEED");
    }
    void picture(Display* peer, Window window, const char* name)
    {
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures, name);
    }
    // The action's answer in the region, the program at rest after it (`answer_in`); the
    // display and window are the session's own, named at the call for the reader.
    ::testing::AssertionResult after(Display* display, Window on, int x, int y, int w, int h,
                                     const std::function<void()>& action)
    {
        if (display != peer || on != window)
            return ::testing::AssertionFailure() << "not the session's window";
        return answer_in(x, y, w, h, action);
    }
    // From the welcome dialog to the new game page.
    bool open_new_game_page(Display* peer, Window window)
    {
        if (!past_welcome())
            return false;
        click(peer, window, 66, 16 + 76 * 3 + 38);
        const bool shown = wait_for(20000,
                                    [&]
                                    {
                                        const RGB c = pixel_at(peer, window, 300, 145);
                                        return c.r > 240 && c.g > 240 && c.b > 240;
                                    });
        return shown && wait_for_rest(WIDTH, HEIGHT, 400, 60000);
    }
    std::string saved_games() const { return home + "/.Vornworks/VORN Baseball 9/config/saved_games"; }

    std::string pictures;

  private:
    const char* home_prefix_;
    const char* pictures_folder_;
    const char* seed_;
};
} // namespace new_game_program
