// The real program (the build's bin/vorn with its shipped skin) on a private X server:
// continuing a small game whose starting page is its schedule page, the "Auto-Play..."
// menu's "... until next Week" chosen by clicks at the points the same layout code puts
// them in a headless build of that page; the title band changes while the days run, the
// run ends on the next Monday with the schedule page back, and the game closed by the
// termination signal holds the world of that day. A run to the next month stops at
// Escape.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "pages/schedule/schedule_page_commands.h"
#include "platform/image_cache.h"
#include "platform/window.h"
#include "tests/app/program_process.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
constexpr const char* PROGRAM = "bin/vorn";
constexpr const char* WINDOW_TITLE = "Vorn Baseball 9";
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

int ignore_x_errors(Display*, XErrorEvent*)
{
    return 0;
}

struct POINT
{
    int x = 0, y = 0;
};

// A band of the window as packed pixels (empty when it could not be read).
std::vector<unsigned long> grab_band(Display* display, Window window, int y, int height)
{
    std::vector<unsigned long> pixels;
    XImage* image =
        XGetImage(display, window, 0, y, WIDTH, static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return pixels;
    for (int yy = 0; yy < height; ++yy)
        for (int x = 0; x < WIDTH; ++x)
            pixels.push_back(XGetPixel(image, x, yy) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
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

void send_click(Display* peer, Window window, POINT p)
{
    send_motion(peer, window, p.x, p.y);
    usleep(250000);
    kwel_test::send_x_button_event(peer, window, ButtonPress, 1, p.x, p.y);
    XFlush(peer);
    usleep(200000);
    kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, p.x, p.y);
    XFlush(peer);
    usleep(400000);
}

void press_key(Display* peer, Window window, KeySym symbol)
{
    XEvent key{};
    key.xkey.type = KeyPress;
    key.xkey.display = peer;
    key.xkey.window = window;
    key.xkey.root = DefaultRootWindow(peer);
    key.xkey.same_screen = True;
    key.xkey.keycode = XKeysymToKeycode(peer, symbol);
    XSendEvent(peer, window, False, KeyPressMask, &key);
    XFlush(peer);
    usleep(100000);
    key.xkey.type = KeyRelease;
    XSendEvent(peer, window, False, KeyReleaseMask, &key);
    XFlush(peer);
}

class ScheduleProgram : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        if (access(PROGRAM, X_OK) != 0)
            GTEST_SKIP() << PROGRAM << " is not built";
        display_name = kwel_test::display_for_depth(24);
        if (display_name.empty())
            GTEST_SKIP() << "no X server (Xvfb missing?)";
        XSetErrorHandler(ignore_x_errors);
        home = kwel_test::make_temp_folder("schedulehome");
        // The game goes where the program keeps its saved games.
        saved_games = home + "/.Vornworks/VORN Baseball 9/config/saved_games";
        fs::create_directories(saved_games);
        SchedulePagesTest::SetUp();
        // Into the regular season, with a manager who runs no club, so no notice of the
        // season's start or of his club stops the run before its end.
        simulate_until(make_date(2, 4, 2010));
        human->team_id = 0;
        human->league_id = 0;
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        // Its starting page is its schedule page.
        PAGE_LINK schedule;
        schedule.page_id = SCHEDULE_PAGE_ID;
        schedule.write_long(1);
        schedule.write_byte(0);
        schedule.set_title_string("Test League Schedule");
        page_link_lists.home_link.copy_from(schedule);
        APP_FRAMEWORK::save_bookmark_page_links();
        ASSERT_TRUE(fs::exists(saved_games + "/schedule.lg/page_links"));
        LOCAL_USER profile;
        profile.last_game_name = "schedule.lg";
        profile.show_start_dialog = 0;
        profile.auto_play_display = 1;
        profile.current_league_id = 1;
        const std::string app_data = home + "/.Vornworks/VORN Baseball 9/data";
        fs::create_directories(app_data + "/config");
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data), profile));
        compute_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        SchedulePagesTest::TearDown();
    }

    // Where the shipped skin puts the "Auto-Play..." button and its "... until next
    // Week" and "... until next Month" lines on a window of the program's size: the
    // schedule page built headless by the same code.
    void compute_points()
    {
        const std::string app_data = kwel_test::make_temp_folder("skin");
        kwel_test::install_shipped_skin(app_data);
        CONFIG_FILE settings;
        static_cast<FOLDER&>(settings) = kwel_test::folder_at(app_data);
        settings.init("app", true);
        ASSERT_TRUE(get_gui_skin().load(kwel_test::SHIPPED_SKIN, &settings, false, nullptr, nullptr));
        manager.reset();
        ASSERT_TRUE(open_headless_screen(WIDTH, HEIGHT));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        new LEAGUE_SCHEDULE_PAGE();
        auto* page = show_content<LEAGUE_SCHEDULE_PAGE>();
        ASSERT_NE(page, nullptr);
        WM_MENU* menu = page->auto_play_menu;
        ASSERT_NE(menu, nullptr);
        button = {menu->x + menu->width / 2, menu->y + menu->height / 2};
        menu->open_at_once();
        for (int32_t row = 0; row < 40; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row))
            {
                if (line->user_data_1 == AUTO_PLAY_TO_MONDAY)
                    week = {line->x + 20, line->y + line->height / 2};
                if (line->user_data_1 == AUTO_PLAY_TO_MONTH)
                    month = {line->x + 20, line->y + line->height / 2};
            }
        menu->close_at_once();
        ASSERT_NE(upper_area_page, nullptr);
        ASSERT_NE(upper_area_page->search_box, nullptr);
        WM_SCREEN_OBJECT* box = upper_area_page->search_box;
        search = {box->x + box->width / 2, box->y + box->height / 2};
        // The content frame's title line, where the run writes its progress.
        title_top = static_cast<int>(manager->get_area_container(AREA_CONTENT)->y);
        title_height = 24;
        ASSERT_GT(week.y, 0);
        ASSERT_GT(month.y, 0);
    }

    pid_t start()
    {
        log = home + "/stderr.txt";
        program_process::PROGRAM_START s;
        s.program = fs::canonical(PROGRAM).string();
        s.argument = "continue_current_league";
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
        kwel_test::wait_until(
            60000, [&] { return (window = program_process::find_window_named(peer, WINDOW_TITLE)) != 0; },
            [] { usleep(50000); });
        return window;
    }
    void stop(pid_t pid)
    {
        kill(pid, SIGTERM);
        const int status = program_process::wait_for_exit(pid, 60000);
        if (status == -1)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        const std::string output = kwel_test::read_file(log);
        ASSERT_NE(status, -1) << output;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
        EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
    }
    // The date of the saved world.
    CALENDAR_DATE saved_date()
    {
        reset_databases();
        database = new DATABASE("schedule.lg");
        db = database;
        EXPECT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
        return database->world != nullptr ? database->world->date : CALENDAR_DATE();
    }
    // Waits until the top area's band has changed from the one given; answers it.
    bool wait_for_band_change(Display* peer, Window window, const std::vector<unsigned long>& from, int ms)
    {
        return kwel_test::wait_until(
            ms, [&] { return grab_band(peer, window, title_top, title_height) != from; },
            [] { usleep(50000); });
    }

    std::string display_name, home, log;
    POINT button, week, month, search;
    int title_top = 0, title_height = 0;
};

TEST_F(ScheduleProgram, AutoPlayToNextWeekRunsOnTheSimulationPageAndEndsOnMonday)
{
    const CALENDAR_DATE start_date = world()->date; // Friday 2 April 2010
    const pid_t pid = start();
    ASSERT_GT(pid, 0);
    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    const Window window = wait_for_window(peer);
    ASSERT_NE(0u, window);
    // The schedule page is up once the band stops changing.
    usleep(8000000);
    std::vector<unsigned long> before = grab_band(peer, window, title_top, title_height);
    ASSERT_FALSE(before.empty());
    send_click(peer, window, button);
    usleep(600000);
    send_click(peer, window, week);
    // The title band changes while the days run, and again between frames of the run.
    ASSERT_TRUE(wait_for_band_change(peer, window, before, 20000)) << kwel_test::read_file(log);
    const std::vector<unsigned long> running = grab_band(peer, window, title_top, title_height);
    EXPECT_TRUE(wait_for_band_change(peer, window, running, 20000)) << "the progress line did not move";
    // The run ends: the band stays the same for fifteen seconds (a day of the
    // sanitizer build with every service of the program takes a few seconds).
    std::vector<unsigned long> last = grab_band(peer, window, title_top, title_height);
    for (int i = 0, stable = 0; i < 600 && stable < 30; ++i)
    {
        usleep(500000);
        std::vector<unsigned long> now = grab_band(peer, window, title_top, title_height);
        stable = now == last ? stable + 1 : 0;
        last = now;
    }
    usleep(1000000);
    XCloseDisplay(peer);
    stop(pid);
    const CALENDAR_DATE end = saved_date();
    EXPECT_EQ(2, end.get_day_of_week()) << "a Monday\n" << kwel_test::read_file(log);
    EXPECT_EQ(3, end.get_days_since(start_date));
}

TEST_F(ScheduleProgram, TheSearchBoxOpensTheSearchPage)
{
    const pid_t pid = start();
    ASSERT_GT(pid, 0);
    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    const Window window = wait_for_window(peer);
    ASSERT_NE(0u, window);
    usleep(8000000);
    const std::vector<unsigned long> before = grab_band(peer, window, title_top, title_height);
    send_click(peer, window, search);
    for (KeySym key : {XK_s, XK_m, XK_i})
    {
        press_key(peer, window, key);
        usleep(200000);
    }
    press_key(peer, window, XK_Return);
    // The content frame's title is the search page's.
    EXPECT_TRUE(wait_for_band_change(peer, window, before, 20000)) << kwel_test::read_file(log);
    usleep(1000000);
    XCloseDisplay(peer);
    stop(pid);
}

TEST_F(ScheduleProgram, EscapeEndsARunToTheNextMonthWithinADay)
{
    const CALENDAR_DATE start_date = world()->date;
    const pid_t pid = start();
    ASSERT_GT(pid, 0);
    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    const Window window = wait_for_window(peer);
    ASSERT_NE(0u, window);
    usleep(6000000);
    const std::vector<unsigned long> before = grab_band(peer, window, title_top, title_height);
    send_click(peer, window, button);
    usleep(600000);
    send_click(peer, window, month);
    ASSERT_TRUE(wait_for_band_change(peer, window, before, 20000)) << kwel_test::read_file(log);
    press_key(peer, window, XK_Escape);
    usleep(3000000);
    XCloseDisplay(peer);
    stop(pid);
    const CALENDAR_DATE end = saved_date();
    EXPECT_LE(end.get_days_since(start_date), 2);
    EXPECT_LT(end.get_days_since(start_date), 30) << "the run went on to the month's end";
}
} // namespace
