// A new user's first game in the real program (the build's bin/vorn with its shipped
// skin) on a private X server with a fresh HOME and a seeded generator: the start
// screen, "New Custom Game", a name typed, "Add Fictional League", Start Game, a manager
// without a club, Start Game; the home page's top area and bottom bar; "Auto-Play until
// Date X" a week on (again after a notice that stopped it); Save Game, Quit, Yes, exit
// status 0; world.dat then holds the day reached. Events go to the window with XSendEvent and pixels come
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
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/world/world.h"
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

TEST_F(NewGameProgram, ANewCustomGameIsStartedAutoPlayedAWeekSavedAndQuit)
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
    // "Auto-Play until Date X": the play menu's fifth line, 13 pixels a line below its
    // top at 28. The loop waits for input between frames, so the pointer keeps moving
    // while a dialog slides in.
    auto settle = [&](int steps)
    {
        for (int i = 0; i < steps; ++i)
        {
            send_motion(peer, window, 700 + i % 7, 600);
            usleep(100000);
        }
    };
    constexpr int MENU_TOP = 28, MENU_ROW = 13;
    const std::vector<RGB> date_before = grab(peer, window, 840, 30, 120, 12);
    click(peer, window, 123, 10);
    settle(5);
    click(peer, window, 150, MENU_TOP + 4 * MENU_ROW + MENU_ROW / 2);
    settle(15);
    save_picture(peer, window, pictures, "5_auto_play_dialog.png");
    // The dialog (540 x 170, centred): its day list, then the 8th, seven days on.
    const int dialog_left = (WIDTH - 540) / 2, dialog_top = (HEIGHT - 170) / 2;
    click(peer, window, dialog_left + 263, dialog_top + 59);
    settle(5);
    const int list_top = dialog_top + 24;
    click(peer, window, dialog_left + 258, list_top + 7 * MENU_ROW + MENU_ROW / 2);
    settle(5);
    // Auto-Play; a notice that stops the run is closed and Auto-Play asked again.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        click(peer, window, dialog_left + 348, dialog_top + 145);
        settle(30);
        close_notice(peer, window, 2000);
        if (grab(peer, window, 840, 30, 120, 12) != date_before)
            break;
        click(peer, window, 123, 10);
        settle(5);
        click(peer, window, 150, MENU_TOP + 4 * MENU_ROW + MENU_ROW / 2);
        settle(15);
        click(peer, window, dialog_left + 263, dialog_top + 59);
        settle(5);
        click(peer, window, dialog_left + 258, list_top + 7 * MENU_ROW + MENU_ROW / 2);
        settle(5);
    }
    save_picture(peer, window, pictures, "6_after_auto_play.png");
    EXPECT_NE(grab(peer, window, 840, 30, 120, 12), date_before) << "the date line did not change";
    // Game menu: "Save Game" is its tenth row (two separators above it), "Quit" its last.
    const auto world_saved = fs::last_write_time(saved_games() + "/first league.lg/world.dat");
    click(peer, window, 70, 10);
    settle(5);
    click(peer, window, 90, 153);
    EXPECT_TRUE(wait_for(20000,
                         [&]
                         {
                             send_motion(peer, window, 700, 600);
                             return fs::last_write_time(saved_games() + "/first league.lg/world.dat") !=
                                    world_saved;
                         }))
        << "Save Game did not rewrite world.dat";
    click(peer, window, 70, 10);
    settle(5);
    click(peer, window, 90, 338);
    settle(10);
    press_key(peer, window, XK_Return);
    XCloseDisplay(peer);
    {
        const int status = wait_for_exit(pid);
        const std::string output = kwel_test::read_file(log);
        fs::copy_file(log, pictures + "/program_log.txt", fs::copy_options::overwrite_existing);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    }
    // world.dat holds the day the auto-play reached.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
             fs::copy_options::recursive);
    set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games()));
    {
        DATABASE game("first league.lg");
        ASSERT_TRUE(game.open_database());
        EXPECT_EQ(8, game.world->date.get_day());
        EXPECT_EQ(1, game.world->date.get_month());
        EXPECT_EQ(2008, game.world->date.get_year());
        // The manager kept the first name typed into the dialog, and no club.
        ASSERT_GE(game.human_managers.count, 1);
        const auto* manager = static_cast<const HUMAN_MANAGER*>(game.human_managers.items[0]);
        EXPECT_STREQ("ann", manager->get_first_name());
        EXPECT_EQ(0, manager->team_id);
        game.game_loaded = 0;
    }
    remove_path_variable("$SAVEDGAMES");
    database_test_paths::remove_database_test_paths();
}
} // namespace
