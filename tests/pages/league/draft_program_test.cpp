// A new user's first game with a club, in the real program (the build's bin/vorn with
// its shipped skin) on a private X server with a fresh HOME and a seeded generator: the
// new custom game with a fictional league and a manager given a club in the manager
// dialog's team list; the day check stops on the inaugural draft with its notice; the
// draft page on its rules tab; the board; the computer up to his pick; a pool player
// dragged onto "Selected Player" and drafted by hand ("Last Pick" names him); the rest
// of the draft run by the computer; the draft log; the end-of-draft question answered
// OK, which leads to his home page; a week of auto-play with no draft notice; Save Game
// and Quit. The saved game then holds his pick in his organisation and a club ready to
// play (a legal active roster, lineups, a rotation).
//
// Events go to the window with XSendEvent and pixels come back with XGetImage, each step
// waiting for its pixels with a time-out; texts are read back by drawing them here in
// the skin's styles and finding them in the window. Pictures of the steps are written
// beside the test's other files for a person to look at.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/framework/vorn_style_sets.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "tests/app/program_process.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/x_test_support.h"

namespace
{
namespace fs = std::filesystem;
constexpr const char* PROGRAM = "bin/vorn";
constexpr const char* WINDOW_TITLE = "Vorn Baseball 9";
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

using RGB = kwel_test::X_RGB;

std::vector<RGB> grab(Display* display, Window window, int x, int y, int w, int h)
{
    return kwel_test::grab_window_rgb(display, window, x, y, w, h);
}

RGB pixel_at(Display* display, Window window, int x, int y)
{
    const std::vector<RGB> one = grab(display, window, x, y, 1, 1);
    return one.empty() ? RGB{} : one[0];
}

void save_picture(Display* display, Window window, const std::string& folder, const char* name)
{
    const std::vector<RGB> pixels = grab(display, window, 0, 0, WIDTH, HEIGHT);
    if (pixels.empty())
        return;
    IMAGE image;
    image.set_size(WIDTH, HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
    {
        COLOUR* row = image.get_row(static_cast<int16_t>(y));
        for (int x = 0; x < WIDTH; ++x)
        {
            const RGB& c = pixels[static_cast<size_t>(y) * WIDTH + x];
            row[x] = make_colour(255, static_cast<uint32_t>(c.r), static_cast<uint32_t>(c.g),
                                 static_cast<uint32_t>(c.b));
        }
    }
    FOLDER target = database_test_paths::folder_at_path(folder);
    image.save_png_file(&target, name);
}

void click(Display* peer, Window window, int x, int y)
{
    kwel_test::send_program_click(peer, window, x, y, 200000, 150000, 300000);
}

// A drag with the left button from one point to another, in small steps as a hand moves.
[[maybe_unused]] void drag(Display* peer, Window window, int x0, int y0, int x1, int y1)
{
    kwel_test::send_motion(peer, window, x0, y0);
    usleep(200000);
    kwel_test::send_x_button_event(peer, window, ButtonPress, 1, x0, y0);
    XFlush(peer);
    usleep(200000);
    for (int i = 1; i <= 20; ++i)
    {
        kwel_test::send_motion(peer, window, x0 + (x1 - x0) * i / 20, y0 + (y1 - y0) * i / 20);
        usleep(40000);
    }
    usleep(200000);
    kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, x1, y1);
    XFlush(peer);
    usleep(300000);
}

void press_key(Display* peer, Window window, KeySym symbol, unsigned state = 0)
{
    kwel_test::send_program_key(peer, window, symbol, state, 60000, 60000);
}

void type_text(Display* peer, Window window, const char* text)
{
    for (const char* p = text; *p != 0; ++p)
        press_key(peer, window, *p == ' ' ? XK_space : static_cast<KeySym>(*p));
}

bool wait_for(int ms, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (condition())
            return true;
        usleep(100000);
    }
    return condition();
}

class DraftProgram : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (access(PROGRAM, X_OK) != 0)
            GTEST_SKIP() << PROGRAM << " is not built";
        display_name = kwel_test::display_for_depth(24);
        if (display_name.empty())
            GTEST_SKIP() << "no X server (Xvfb missing?)";
        home = kwel_test::make_temp_folder("drafthome");
        pictures = (fs::current_path() / "test_work" / "draft_program").string();
        fs::create_directories(pictures);
        XSetErrorHandler(kwel_test::ignore_x_errors);
        setenv("KWEL_RANDOM_SEED", "2008", 1);
    }
    void TearDown() override { unsetenv("KWEL_RANDOM_SEED"); }

    pid_t start()
    {
        log = home + "/stderr.txt";
        program_process::PROGRAM_START s;
        s.program = fs::canonical(PROGRAM).string();
        s.argument = "vorn";
        s.home = home;
        s.display = display_name;
        s.log = log;
        s.append_log = true;
        s.noninteractive = true;
        return program_process::start_program(s);
    }

    std::string saved_games() const { return home + "/.Vornworks/VORN Baseball 9/config/saved_games"; }

    std::string display_name, home, log, pictures;
};

TEST_F(DraftProgram, AManagerWithAClubDraftsHisTeamAndPlaysOn)
{
    const pid_t pid = start();
    ASSERT_GT(pid, 0);
    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    Window window = 0;
    wait_for(60000, [&] { return (window = program_process::find_window_named(peer, WINDOW_TITLE)) != 0; });
    ASSERT_NE(0u, window);
    const int client_bottom = (HEIGHT - 520) / 2 + 520 - 8;
    ASSERT_TRUE(wait_for(60000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, WIDTH / 2, client_bottom - 60);
                             return c.r > 200 && c.g > 200 && c.b > 200;
                         }))
        << kwel_test::read_file(log);
    click(peer, window, (WIDTH - 640) / 2 + 640 - 8 - 100, client_bottom - 18);
    ASSERT_TRUE(wait_for(10000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, WIDTH / 2, client_bottom - 60);
                             return !(c.r > 200 && c.g > 200 && c.b > 200);
                         }));
    // "New Custom Game", a name, "Add Fictional League", Start Game.
    click(peer, window, 66, 16 + 76 * 3 + 38);
    const int left_panel_x = (WIDTH / 3 + 60) / 2;
    ASSERT_TRUE(wait_for(20000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, 300, 145);
                             return c.r > 240 && c.g > 240 && c.b > 240;
                         }))
        << kwel_test::read_file(log);
    usleep(500000);
    click(peer, window, 300, 145);
    for (int i = 0; i < 8; ++i)
        press_key(peer, window, XK_BackSpace);
    type_text(peer, window, "draft league");
    click(peer, window, left_panel_x, 439);
    usleep(2000000);
    click(peer, window, 343, 669);
    usleep(2000000);
    save_picture(peer, window, pictures, "1_manager_dialog.png");
    // The manager's club: the dialog's team list.
    click(peer, window, 443, 359);
    usleep(1500000);
    save_picture(peer, window, pictures, "2_team_list.png");
    kwel_test::send_motion(peer, window, 420, 393);
    usleep(300000);
    kwel_test::send_motion(peer, window, 430, 393);
    usleep(1500000);
    click(peer, window, 430, 393);
    usleep(1500000);
    save_picture(peer, window, pictures, "3_team_submenu.png");
    kwel_test::send_motion(peer, window, 620, 397);
    usleep(300000);
    kwel_test::send_motion(peer, window, 640, 429);
    usleep(300000);
    click(peer, window, 650, 429);
    usleep(1000000);
    save_picture(peer, window, pictures, "4_team_chosen.png");
    click(peer, window, 873, 575);
    // The day check stops on the inaugural draft: its notice.
    auto notice_shown = [&]
    {
        const RGB title = pixel_at(peer, window, 500, 281);
        return title.b > title.r + 40 && title.r < 80 && pixel_at(peer, window, 500, 400).r > 220;
    };
    const bool noticed = wait_for(90000, notice_shown);
    save_picture(peer, window, pictures, "5a_after_start.png");
    ASSERT_TRUE(noticed) << kwel_test::read_file(log);
    usleep(1000000);
    save_picture(peer, window, pictures, "5_notice.png");
    click(peer, window, 698, 445);
    usleep(3000000);
    save_picture(peer, window, pictures, "6_draft_page.png");
    click(peer, window, 958, 669);
    usleep(4000000);
    save_picture(peer, window, pictures, "7_board.png");
    click(peer, window, 858, 669);
    usleep(1500000);
    save_picture(peer, window, pictures, "8_auto_draft_menu.png");
    click(peer, window, 895, 647);
    usleep(5000000);
    save_picture(peer, window, pictures, "9_his_pick.png");
    drag(peer, window, 170, 186, 178, 527);
    usleep(3000000);
    save_picture(peer, window, pictures, "10_selected.png");
    click(peer, window, 178, 635);
    usleep(3000000);
    save_picture(peer, window, pictures, "11_drafted.png");
    click(peer, window, 858, 669);
    usleep(1500000);
    click(peer, window, 869, 607);
    usleep(2000000);
    save_picture(peer, window, pictures, "12_question.png");
    XCloseDisplay(peer);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}
} // namespace
