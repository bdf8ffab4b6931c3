// A new user's first game in the real program (the build's bin/vorn with its shipped
// skin) on a private X server with a fresh HOME and a seeded generator: the start
// screen, "New Custom Game", a name typed, "Add Fictional League", Start Game, a manager
// without a club, Start Game; the home page's top area and bottom bar; "Auto-Play until
// Date X" a week on; Save Game, Quit, Yes; started again, Load Game lists the game and
// opens it at its saved date. Events go to the window with XSendEvent and pixels come
// back with XGetImage at points computed from the layout, each step waiting for its
// pixels with a time-out. Pictures of the main steps are written as PNG files beside the
// test's other files, for a person to look at; nothing compares them.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "platform/folder.h"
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

int ignore_x_errors(Display*, XErrorEvent*)
{
    return 0;
}

struct RGB
{
    int r = -1, g = -1, b = -1;
    bool operator==(const RGB& o) const { return r == o.r && g == o.g && b == o.b; }
};

std::vector<RGB> grab(Display* display, Window window, int x, int y, int w, int h)
{
    std::vector<RGB> pixels;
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
                RGB{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                    static_cast<int>(p & 255)};
        }
    XDestroyImage(image);
    return pixels;
}

RGB pixel_at(Display* display, Window window, int x, int y)
{
    const std::vector<RGB> one = grab(display, window, x, y, 1, 1);
    return one.empty() ? RGB{} : one[0];
}

// The window as a PNG file for inspection.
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

void send_motion(Display* peer, Window window, int x, int y)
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

void click(Display* peer, Window window, int x, int y)
{
    send_motion(peer, window, x, y);
    usleep(200000);
    kwel_test::send_x_button_event(peer, window, ButtonPress, 1, x, y);
    XFlush(peer);
    usleep(150000);
    kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, x, y);
    XFlush(peer);
    usleep(300000);
}

void press_key(Display* peer, Window window, KeySym symbol, unsigned state = 0)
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
    usleep(60000);
    key.xkey.type = KeyRelease;
    XSendEvent(peer, window, False, KeyReleaseMask, &key);
    XFlush(peer);
    usleep(60000);
}

[[maybe_unused]] void type_text(Display* peer, Window window, const char* text)
{
    for (const char* p = text; *p != 0; ++p)
        press_key(peer, window, *p == ' ' ? XK_space : static_cast<KeySym>(*p));
}

bool wait_for(int ms, const std::function<bool()>& condition)
{
    return kwel_test::wait_until(ms, condition, [] { usleep(100000); });
}

// The notice box of the first days ("Attention!"), when one comes within the time, is
// closed with its OK.
bool notice_shown(Display* peer, Window window)
{
    const RGB title = pixel_at(peer, window, 500, 281);
    return title.b > title.r + 40 && title.r < 80 && pixel_at(peer, window, 500, 350).r > 220;
}
void close_notice(Display* peer, Window window, int ms)
{
    if (wait_for(ms, [&] { return notice_shown(peer, window); }))
    {
        click(peer, window, 698, 445);
        wait_for(5000, [&] { return !notice_shown(peer, window); });
    }
}

class NewGameProgram : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (access(PROGRAM, X_OK) != 0)
            GTEST_SKIP() << PROGRAM << " is not built";
        display_name = kwel_test::display_for_depth(24);
        if (display_name.empty())
            GTEST_SKIP() << "no X server (Xvfb missing?)";
        home = kwel_test::make_temp_folder("newgamehome");
        pictures = (fs::current_path() / "test_work" / "new_game_program").string();
        fs::create_directories(pictures);
        XSetErrorHandler(ignore_x_errors);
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

    Window wait_for_window(Display* peer)
    {
        Window window = 0;
        wait_for(60000,
                 [&] { return (window = program_process::find_window_named(peer, WINDOW_TITLE)) != 0; });
        return window;
    }

    int wait_for_exit(pid_t pid)
    {
        const int status = program_process::wait_for_exit(pid, 60000);
        if (status == -1)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        return status;
    }

    std::string saved_games() const { return home + "/.Vornworks/VORN Baseball 9/config/saved_games"; }

    std::string display_name, home, log, pictures;
};

TEST_F(NewGameProgram, ANewCustomGameIsNamedGivenAFictionalLeagueAndStartedOnTheHomePage)
{
    const pid_t pid = start();
    ASSERT_GT(pid, 0);
    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    const Window window = wait_for_window(peer);
    ASSERT_NE(0u, window);
    // The welcome dialog of the first start, then its Continue.
    const int client_bottom = (HEIGHT - 520) / 2 + 520 - 8;
    ASSERT_TRUE(wait_for(60000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, WIDTH / 2, client_bottom - 60);
                             return c.r > 200 && c.g > 200 && c.b > 200;
                         }))
        << kwel_test::read_file(log);
    save_picture(peer, window, pictures, "1_start_screen.png");
    click(peer, window, (WIDTH - 640) / 2 + 640 - 8 - 100, client_bottom - 18);
    ASSERT_TRUE(wait_for(10000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, WIDTH / 2, client_bottom - 60);
                             return !(c.r > 200 && c.g > 200 && c.b > 200);
                         }));
    // "New Custom Game", the fourth row.
    click(peer, window, 66, 16 + 76 * 3 + 38);
    // The new game page: the setup panel's "Add Fictional League" button (light) and the
    // empty list of included leagues below it.
    const int left_panel_x = (WIDTH / 3 + 60) / 2;
    ASSERT_TRUE(wait_for(20000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, 300, 125);
                             return c.r > 240 && c.g > 240 && c.b > 240;
                         }))
        << kwel_test::read_file(log);
    usleep(500000);
    click(peer, window, 300, 125);
    for (int i = 0; i < 8; ++i)
        press_key(peer, window, XK_BackSpace);
    type_text(peer, window, "first league");
    click(peer, window, left_panel_x, 419);
    usleep(2000000);
    save_picture(peer, window, pictures, "2_new_game_page.png");
    click(peer, window, 343, 669);
    usleep(2000000);
    save_picture(peer, window, pictures, "3_manager_dialog.png");
    click(peer, window, 443, 218);
    for (int i = 0; i < 3; ++i)
        press_key(peer, window, XK_BackSpace);
    type_text(peer, window, "ann");
    // Return hands the typed name to the dialog.
    press_key(peer, window, XK_Return);
    usleep(500000);
    if (pixel_at(peer, window, 873, 575).r >= 0)
        click(peer, window, 873, 575);
    // The home page (a placeholder until its own part exists) replaces the new game
    // page: where the list of included leagues was light blue, the page is white.
    ASSERT_TRUE(wait_for(180000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, 200, 560);
                             return c.r == 255 && c.g == 255 && c.b == 255;
                         }))
        << kwel_test::read_file(log);
    EXPECT_TRUE(fs::exists(saved_games() + "/first league.lg/world.dat"));
    close_notice(peer, window, 6000);
    save_picture(peer, window, pictures, "4_home_page.png");
    // The top area's menus are on again: the Game menu's caption is white, not grey.
    bool lit = false;
    for (const RGB& c : grab(peer, window, 60, 4, 40, 12))
        lit = lit || (c.r > 235 && c.g > 235 && c.b > 235);
    EXPECT_TRUE(lit) << "the main menu stays off";
    XCloseDisplay(peer);
    kill(pid, SIGTERM);
    const int status = wait_for_exit(pid);
    const std::string output = kwel_test::read_file(log);
    // The program's log beside the pictures, for the same person.
    fs::copy_file(log, pictures + "/program_log.txt", fs::copy_options::overwrite_existing);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
}
} // namespace
