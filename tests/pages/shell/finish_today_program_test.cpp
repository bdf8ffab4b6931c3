// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game on its schedule page, timed the way a user feels it: "Finish
// Today" on a day with nothing to show returns to a settled window within the day's
// processor time and a little more; a press and release sent back to back with no
// motion before them still click; the Game menu opened and its "Quit" chosen by clicks
// with no motion before them ask their question at once, its "Yes" button drawn where
// the headless build of the same box puts it. Points come from the same layout code run
// headless; every wait polls the window's pixels with a time-out.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "gui/app/message_box.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/main_menu_model.h"
#include "platform/image_cache.h"
#include "platform/window.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using clock_type = std::chrono::steady_clock;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
constexpr int32_t SCHEDULE_PAGE = 16;

struct POINT
{
    int x = 0, y = 0;
};
struct RECT
{
    int x = 0, y = 0, width = 0, height = 0;
};
RECT rect_of(const WM_SCREEN_OBJECT* o)
{
    return {o->x, o->y, o->width, o->height};
}
POINT centre_of(const WM_SCREEN_OBJECT* o)
{
    return {o->x + o->width / 2, o->y + o->height / 2};
}

std::vector<unsigned long> grab_rect(Display* display, Window window, const RECT& r)
{
    return program_process::grab_packed(display, window, r.x, r.y, r.width, r.height);
}
std::vector<unsigned long> headless_rect(const RECT& r)
{
    return program_screen::headless_packed(r.x, r.y, r.width, r.height);
}

// Polls every 2 ms until the condition holds or the time (wall clock) has passed.
template <typename CONDITION> bool wait_for(int ms, CONDITION condition)
{
    return program_process::wait_within(ms, 2000, condition);
}

class FinishTodayProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("finishhome");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        // Into the regular season with the manager of a club who asked for no notices:
        // his club plays, and nothing of the day asks for him (an injury to one of his
        // players would otherwise stop the day behind its box).
        simulate_until(make_date(2, 4, 2010));
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        human->stop_on_injury = 0;
        human->stop_on_day_to_day_injury = 0;
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        PAGE_LINK schedule;
        schedule.page_id = SCHEDULE_PAGE;
        schedule.write_long(1);
        schedule.write_byte(0);
        schedule.set_title_string("Test League Schedule");
        page_link_lists.home_link.copy_from(schedule);
        APP_FRAMEWORK::save_bookmark_page_links();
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
        end_session();
        quit_requested = 0;
        manager->close_all_dialogs(true);
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        SchedulePagesTest::TearDown();
    }

    // Where the shipped skin puts the bottom bar's "Finish Today", the top area's band,
    // the Game menu and its "Quit", and the "Yes" of the question Quit asks, on a window
    // of the program's size: the same pages built headless.
    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        new LEAGUE_SCHEDULE_PAGE();
        ASSERT_NE(show_content<LEAGUE_SCHEDULE_PAGE>(), nullptr);
        ASSERT_NE(lower_area_page, nullptr);
        ASSERT_NE(lower_area_page->finish_button, nullptr);
        finish = centre_of(lower_area_page->finish_button);
        finish_rect = rect_of(lower_area_page->finish_button);
        // The top area's date line, at its right end under the menu bar.
        const int bar = get_gui_skin().get_constant("UPPER_AREA_MENU_BAR_BUTTON_HEIGHT");
        date_line = {WIDTH - 181, bar + 8, 170, 14};
        ASSERT_GT(bar, 0);

        WM_MENU* menu = upper_area_page->menus[MENU_GAME];
        ASSERT_NE(menu, nullptr);
        game_menu = centre_of(menu);
        menu->open_at_once();
        manager->draw_dirty_rectangles();
        for (int32_t row = 0; row < 60; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row))
                if (line->user_data_1 == MAIN_MENU_QUIT)
                {
                    quit_line = {line->x + 20, line->y + line->height / 2};
                    quit_line_rect = rect_of(line);
                    quit_line_pixels = headless_rect(quit_line_rect);
                }
        menu->close_at_once();
        ASSERT_GT(quit_line.y, 0);
        quit_requested = 1;
        show_content<LEAGUE_SCHEDULE_PAGE>()->monitor();
        MESSAGE_BOX* question = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(o); box != nullptr && box->visible)
                question = box;
        ASSERT_NE(question, nullptr) << "Quit asks first";
        // Wherever the box first shows, it ends where it stays.
        for (int i = 0, still = 0, last_x = -1, last_y = -1; i < 2000 && still < 20; ++i)
        {
            frame();
            still = question->x == last_x && question->y == last_y ? still + 1 : 0;
            last_x = question->x;
            last_y = question->y;
        }
        manager->draw_dirty_rectangles();
        for (int32_t i = 0; i < question->record_count; ++i)
            if (question->records[i].kind == DIALOG_BUTTON_POSITIVE && question->records[i].button != nullptr)
            {
                yes = centre_of(question->records[i].button);
                yes_rect = rect_of(question->records[i].button);
            }
        ASSERT_GT(yes.y, 0);
        yes_pixels = headless_rect(yes_rect);
        manager->close_all_dialogs(true);
        quit_requested = 0;
    }

    // Starts the program on the saved game and waits until its window has settled.
    void start_and_settle()
    {
        ASSERT_TRUE(start_program("continue_current_league"));
        ASSERT_TRUE(wait_for_quiet(1000, 60000)) << "the first page did not settle\n" << output();
    }
    // Waits until the whole window has not changed for `quiet_ms` and the program has
    // spent next to no processor time in that span, i.e. it rests in its loop instead of
    // building a page that is still to show (where a click would go to a long
    // operation's steps); false at the time-out.
    bool wait_for_quiet(int quiet_ms, int ms)
    {
        const RECT all{0, 0, WIDTH, HEIGHT};
        std::vector<unsigned long> last = grab_rect(peer, window, all);
        auto since = clock_type::now();
        double cpu_since = program_process::cpu_seconds(pid);
        return wait_for(ms,
                        [&]
                        {
                            usleep(50000);
                            std::vector<unsigned long> now = grab_rect(peer, window, all);
                            const double cpu = program_process::cpu_seconds(pid);
                            // Two clock ticks: the rest's own wake-ups and the pixels read back.
                            if (now != last || now.empty() || cpu - cpu_since > 0.025)
                            {
                                last = std::move(now);
                                since = clock_type::now();
                                cpu_since = cpu;
                                return false;
                            }
                            return clock_type::now() - since >= std::chrono::milliseconds(quiet_ms);
                        });
    }
    // Ends the program by the termination signal; it must end cleanly.
    void stop()
    {
        const int status = stop_program();
        pid = -1;
        const std::string output = kwel_test::read_file(log);
        ASSERT_NE(status, -1) << output;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
        EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
    }
    CALENDAR_DATE saved_date()
    {
        reset_databases();
        database = new DATABASE("schedule.lg");
        db = database;
        EXPECT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
        return database->world != nullptr ? database->world->date : CALENDAR_DATE();
    }

    POINT finish, game_menu, quit_line, yes;
    RECT date_line, finish_rect, quit_line_rect, yes_rect;
    std::vector<unsigned long> quit_line_pixels, yes_pixels;
};

// The window shows the whole new day (its date, the pages built again, the button under
// the pointer) once the day is done: from the release to the last change on the screen
// the program works and waits for nothing. Between two days it rests.
TEST_F(FinishTodayProgram, ADayTakesItsProcessorTimeAndLittleMore)
{
    const CALENDAR_DATE start_date = world()->date;
    start_and_settle();
    constexpr int DAYS = 3;
    // The two areas the day changes; small, so that reading them back keeps out of the
    // program's way.
    const RECT bottom{0, finish_rect.y, WIDTH, finish_rect.height};
    auto areas = [&]
    {
        std::vector<unsigned long> pixels = grab_rect(peer, window, date_line);
        const std::vector<unsigned long> bar = grab_rect(peer, window, bottom);
        pixels.insert(pixels.end(), bar.begin(), bar.end());
        return pixels;
    };
    for (int day = 0; day < DAYS; ++day)
    {
        // The pointer rests on the button, as a user's does between two days.
        kwel_test::send_motion(peer, window, finish.x, finish.y);
        ASSERT_TRUE(wait_for_quiet(300, 20000));
        const double idle_from = program_process::cpu_seconds(pid);
        usleep(1000000);
        EXPECT_LT(program_process::cpu_seconds(pid) - idle_from, 0.1)
            << "the resting window spends processor time";
        const std::vector<unsigned long> date_before = grab_rect(peer, window, date_line);
        // Pressed, then let go once the press had a frame: the day starts at the release.
        kwel_test::send_x_button_event(peer, window, ButtonPress, 1, finish.x, finish.y);
        XFlush(peer);
        usleep(200000);
        std::vector<unsigned long> last = areas();
        const double cpu_before = program_process::cpu_seconds(pid);
        const double queued_before = program_process::queued_seconds(pid);
        const auto released = clock_type::now();
        kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, finish.x, finish.y);
        XFlush(peer);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, date_line) != date_before; }))
            << "day " << day << " did not finish\n"
            << output();
        // Watched for two seconds: a wait for the main loop's next turn of a second would
        // show as a change late in them.
        auto last_change = clock_type::now();
        const auto watched_until = last_change + std::chrono::seconds(2);
        while (clock_type::now() < watched_until)
        {
            std::vector<unsigned long> now = areas();
            if (now != last)
            {
                last_change = clock_type::now();
                last = std::move(now);
            }
            usleep(10000);
        }
        const double settled = std::chrono::duration<double>(last_change - released).count();
        const double cpu = program_process::cpu_seconds(pid) - cpu_before;
        const double queued = program_process::queued_seconds(pid) - queued_before;
        std::printf(
            "day %d: settled %.3f s after the release, %.3f s of processor time, %.3f s waiting for one\n",
            day, settled, cpu, queued);
        // It once settled 1.3 s after the release for 0.1 s of work, in a turn of the
        // main loop's one-second rest; what is left here is the frames. The time the
        // program waited for a processor on a loaded machine is not the program's.
        EXPECT_LT(settled - cpu - queued, 0.8) << "day " << day;
    }
    stop();
    EXPECT_EQ(DAYS, saved_date().get_days_since(start_date));
}
} // namespace

namespace
{
// A press and its release that reach the program in one batch (a quick tap of a touch
// pad) are a click all the same: the day is finished.
TEST_F(FinishTodayProgram, APressAndReleaseSentBackToBackClick)
{
    const CALENDAR_DATE start_date = world()->date;
    start_and_settle();
    const std::vector<unsigned long> before = grab_rect(peer, window, date_line);
    kwel_test::send_x_button_event(peer, window, ButtonPress, 1, finish.x, finish.y);
    kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, finish.x, finish.y);
    XFlush(peer);
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, date_line) != before; }))
        << "the day did not finish\n"
        << output();
    ASSERT_TRUE(wait_for_quiet(300, 20000));
    stop();
    EXPECT_EQ(1, saved_date().get_days_since(start_date));
}

// Clicks that come with no pointer motion before them (a pointer already resting there,
// a tablet, a remote view) open the Game menu and choose its "Quit", the line tapped
// shorter than a frame; the question is up within a few frames of the click, "Yes"
// where it stays.
TEST_F(FinishTodayProgram, AMenuLineClickedWithoutMotionActsAndItsQuestionShowsAtOnce)
{
    start_and_settle();
    kwel_test::send_x_button_event(peer, window, ButtonPress, 1, game_menu.x, game_menu.y);
    XFlush(peer);
    usleep(100000);
    kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, game_menu.x, game_menu.y);
    XFlush(peer);
    ASSERT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, quit_line_rect) == quit_line_pixels; }))
        << "the Game menu did not open";
    ASSERT_TRUE(wait_for_quiet(300, 20000));
    // The line is tapped: press and release in one batch.
    const auto released = clock_type::now();
    kwel_test::send_x_button_event(peer, window, ButtonPress, 1, quit_line.x, quit_line.y);
    kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, quit_line.x, quit_line.y);
    XFlush(peer);
    ASSERT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, yes_rect) == yes_pixels; }))
        << "Quit did not ask\n"
        << output();
    const double shown = std::chrono::duration<double>(clock_type::now() - released).count();
    std::printf("the question stood in its place %.3f s after the click\n", shown);
    // It once stood there 2.3 s after the click: a turn of the main loop's one-second
    // rest before the page saw the request, another after it, then a slide.
    EXPECT_LT(shown, 0.8);
    stop();
}
} // namespace
