// The real program (the build's bin/vorn with its shipped skin) on a private X server:
// continuing a small game whose starting page is its schedule page, the "Auto-Play..."
// menu's "... until next Week" chosen by clicks at the points the same layout code puts
// them in a headless build of that page; the simulation page's title matches the headless
// rendering of "SIMULATING... " and the day, the run ends on the next Monday with the
// schedule page back, which then rests (ten idle seconds cost under a tenth of a CPU
// second), and the game closed by the termination signal holds the world of that day.
// A run to the next month stops at Escape, one to the next year at a click on "Stop
// Auto-Play", after which the Game menu's "Save Game" and "Quit" (answered "Yes") end
// the program with the world of that day saved. "smi" and Return in the search box show
// the search page with the headless page's first row. Every wait polls the window's
// pixels with a time-out.
#include <algorithm>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "gui/app/message_box.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "model/players/player.h"
#include "pages/schedule/schedule_page_commands.h"
#include "pages/shell/global_find_page.h"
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
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

using kwel_test::send_motion;

struct POINT
{
    int x = 0, y = 0;
};

// A band of the window as packed pixels (empty when it could not be read).
std::vector<unsigned long> grab_band(Display* display, Window window, int y, int height)
{
    return program_process::grab_packed(display, window, 0, y, WIDTH, height);
}

// Polls the condition every 50 ms until it holds or the time-out (wall clock) has passed.
template <typename CONDITION> bool wait_for(int ms, CONDITION condition)
{
    return program_process::wait_within(ms, 50000, condition);
}

struct RECT
{
    int x = 0, y = 0, width = 0, height = 0;
};

// A rectangle of the window, or of the headless screen, as packed 0xRRGGBB pixels.
std::vector<unsigned long> grab_rect(Display* display, Window window, const RECT& r)
{
    return program_process::grab_packed(display, window, r.x, r.y, r.width, r.height);
}
std::vector<unsigned long> headless_rect(const RECT& r)
{
    return program_screen::headless_packed(r.x, r.y, r.width, r.height);
}
RECT rect_of(const WM_SCREEN_OBJECT* o)
{
    return {o->x, o->y, o->width, o->height};
}
POINT centre_of(const WM_SCREEN_OBJECT* o)
{
    return {o->x + o->width / 2, o->y + o->height / 2};
}

void send_click(Display* peer, Window window, POINT p)
{
    kwel_test::send_program_click(peer, window, p.x, p.y, 250000, 200000, 400000);
}

void press_key(Display* peer, Window window, KeySym symbol)
{
    kwel_test::send_program_key(peer, window, symbol, 0, 100000, 0);
}

class ScheduleProgram : public SchedulePagesTest, protected program_session::PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("schedulehome");
        // The game goes where the program keeps its saved games.
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        // Into the regular season, with a manager who runs no club, so no notice of the
        // season's start or of his club stops the run before its end.
        simulate_until(make_date(2, 4, 2010));
        human->team_id = 0;
        human->league_id = 0;
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        // A player the search box finds with "smi".
        auto* smith = new PLAYER();
        smith->set_first_name("Walter", database);
        smith->set_last_name("Smithers", database);
        smith->team_id = 1;
        smith->league_id = 1;
        smith->position = 2;
        database->add_player(smith);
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
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data_folder()), profile));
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

    // Where the shipped skin puts the "Auto-Play..." button and its "... until next
    // Week" and "... until next Month" lines on a window of the program's size: the
    // schedule page built headless by the same code.
    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        new LEAGUE_SCHEDULE_PAGE();
        auto* page = show_content<LEAGUE_SCHEDULE_PAGE>();
        ASSERT_NE(page, nullptr);
        WM_MENU* menu = page->auto_play_menu;
        ASSERT_NE(menu, nullptr);
        button = {menu->x + menu->width / 2, menu->y + menu->height / 2};
        // The button as the page at rest draws it: only the schedule page has it, so the
        // window shows these pixels once that page is up, and again once a run has handed
        // back to it (the simulation page and the start-up splash never do).
        manager->draw_dirty_rectangles();
        button_rect = rect_of(menu);
        button_pixels = headless_rect(button_rect);
        menu->open_at_once();
        for (int32_t row = 0; row < 40; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row))
            {
                if (line->user_data_1 == AUTO_PLAY_TO_MONDAY)
                    week = {line->x + 20, line->y + line->height / 2};
                if (line->user_data_1 == AUTO_PLAY_TO_MONTH)
                    month = {line->x + 20, line->y + line->height / 2};
                if (line->user_data_1 == AUTO_PLAY_TO_YEAR)
                    year = {line->x + 20, line->y + line->height / 2};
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
        ASSERT_GT(year.y, 0);
        compute_menu_points(page);
        compute_simulation_title();
        compute_search_row();
    }

    // The Game menu's "Save Game" and "Quit" lines, and the "Yes" of the question that
    // Quit asks, with their pixels as the headless screen shows them.
    void compute_menu_points(LEAGUE_SCHEDULE_PAGE* page)
    {
        WM_MENU* menu = upper_area_page->menus[MENU_GAME];
        ASSERT_NE(menu, nullptr);
        game_menu = centre_of(menu);
        menu->open_at_once();
        manager->draw_dirty_rectangles();
        for (int32_t row = 0; row < 60; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row))
            {
                if (line->user_data_1 == MAIN_MENU_SAVE_GAME)
                    save_line = {line->x + 20, line->y + line->height / 2};
                if (line->user_data_1 == MAIN_MENU_QUIT)
                {
                    quit_line = {line->x + 20, line->y + line->height / 2};
                    quit_line_rect = rect_of(line);
                    quit_line_pixels = headless_rect(quit_line_rect);
                }
            }
        menu->close_at_once();
        ASSERT_GT(save_line.y, 0);
        ASSERT_GT(quit_line.y, 0);
        quit_requested = 1;
        page->monitor();
        // The box moves into its place in the frames that show it: they run until it
        // stays where it is.
        MESSAGE_BOX* question = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(o); box != nullptr && box->visible)
                question = box;
        ASSERT_NE(question, nullptr) << "Quit asks first";
        for (int i = 0, still = 0, last_x = -1, last_y = -1; i < 2000 && still < 20; ++i)
        {
            frame();
            still = question->x == last_x && question->y == last_y ? still + 1 : 0;
            last_x = question->x;
            last_y = question->y;
        }
        manager->draw_dirty_rectangles();
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(o); box != nullptr && box->visible)
                for (int32_t i = 0; i < box->record_count; ++i)
                    if (box->records[i].kind == DIALOG_BUTTON_POSITIVE && box->records[i].button != nullptr)
                    {
                        yes = centre_of(box->records[i].button);
                        yes_rect = rect_of(box->records[i].button);
                    }
        ASSERT_GT(yes.y, 0) << "Quit asks first: " << yes.x << "," << yes.y;
        yes_pixels = headless_rect(yes_rect);
        manager->close_all_dialogs(true);
        quit_requested = 0;
    }

    // The simulation page's title line in the shipped skin for each day a run from
    // today may show: the pixels of "SIMULATING... " and the day, which every progress
    // text of that day starts with, are those a text with a game adds nothing to.
    void compute_simulation_title()
    {
        const CALENDAR_DATE today = world()->date;
        const std::vector<SCHEDULED_GAME*> games = games_today();
        ASSERT_FALSE(games.empty());
        new SIM_PAGE(AUTO_PLAY_TO_MONTH, 0, today);
        auto* sim = show_content<SIM_PAGE>();
        ASSERT_NE(sim, nullptr);
        ASSERT_NE(sim->panel_frame, nullptr);
        ASSERT_NE(sim->panel_frame->title, nullptr);
        stop_point = centre_of(sim->stop_button);
        simulation_title = rect_of(sim->panel_frame->title);
        manager->draw_dirty_rectangles();
        for (int32_t day = 0; day < 31; ++day)
        {
            CALENDAR_DATE date = today;
            date.add_days(day);
            sim->update_progress_line(nullptr, 0, 0, date);
            manager->draw_dirty_rectangles();
            TITLE_RENDER render;
            render.pixels = headless_rect(simulation_title);
            sim->update_progress_line(games[0], 1, 3, date);
            manager->draw_dirty_rectangles();
            const std::vector<unsigned long> with_game = headless_rect(simulation_title);
            render.fixed.resize(render.pixels.size());
            for (size_t i = 0; i < render.pixels.size(); ++i)
                render.fixed[i] = render.pixels[i] == with_game[i];
            simulation_titles.push_back(render);
        }
        // The day itself is among the pixels compared: two days differ there.
        size_t differing = 0;
        for (size_t i = 0; i < simulation_titles[0].pixels.size(); ++i)
            differing += simulation_titles[0].fixed[i] && simulation_titles[1].fixed[i] &&
                         simulation_titles[0].pixels[i] != simulation_titles[1].pixels[i];
        ASSERT_GT(differing, 10u) << "the compared pixels hold the day";
    }

    // The search page's first player row for "smi" as the headless screen shows it.
    void compute_search_row()
    {
        new GLOBAL_FIND_PAGE("smi");
        auto* found = show_content<GLOBAL_FIND_PAGE>();
        ASSERT_NE(found, nullptr);
        ASSERT_NE(found->players_table, nullptr);
        ASSERT_GE(found->player_rows, 1);
        found->monitor();
        manager->draw_dirty_rectangles();
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_TRUE(found->players_table->get_cell_area(0, 1, &x1, &y1, &x2, &y2));
        first_row = {found->players_table->x, y1, found->players_table->width, y2 - y1 + 1};
        first_row_pixels = headless_rect(first_row);
        ASSERT_FALSE(first_row_pixels.empty());
    }

    // The day of the run (0 for today) the window's simulation title shows after
    // "SIMULATING... ", or -1 when it shows none.
    int shown_day(Display* peer, Window window)
    {
        const std::vector<unsigned long> now = grab_rect(peer, window, simulation_title);
        for (size_t day = 0; day < simulation_titles.size(); ++day)
        {
            const TITLE_RENDER& render = simulation_titles[day];
            if (now.size() != render.pixels.size())
                return -1;
            bool same = true;
            for (size_t i = 0; same && i < now.size(); ++i)
                same = !render.fixed[i] || now[i] == render.pixels[i];
            if (same)
                return static_cast<int>(day);
        }
        return -1;
    }
    // Whether the window's simulation title shows "SIMULATING... " and a day of the run.
    bool shows_simulating(Display* peer, Window window) { return shown_day(peer, window) >= 0; }
    // Waits until the window's rectangle shows the pixels given; answers whether it did.
    bool wait_for_pixels(Display* peer, Window window, const RECT& r,
                         const std::vector<unsigned long>& pixels, int ms)
    {
        return wait_for(ms, [&] { return grab_rect(peer, window, r) == pixels; });
    }
    // Waits until the window shows the schedule page: its "Auto-Play..." button drawn as the
    // headless page draws it. A quiet window says nothing: a loaded machine can hold the
    // start-up splash unchanged for seconds while the game loads, and clicks sent then
    // reach no menu.
    bool wait_for_schedule_page(Display* peer, Window window, int ms)
    {
        return wait_for_pixels(peer, window, button_rect, button_pixels, ms);
    }
    // The schedule page is up and has stopped changing: the page's button shows, then the
    // top band stays the same for ten polls.
    bool wait_for_schedule_page_at_rest(Display* peer, Window window)
    {
        return wait_for_schedule_page(peer, window, 120000) && wait_for_quiet_band(peer, window, 10, 60000);
    }
    // Waits until the top band has not changed for `quiet` polls in a row.
    bool wait_for_quiet_band(Display* peer, Window window, int quiet, int ms)
    {
        std::vector<unsigned long> last = grab_band(peer, window, title_top, title_height);
        int stable = 0;
        return wait_for(ms,
                        [&]
                        {
                            usleep(150000);
                            std::vector<unsigned long> now = grab_band(peer, window, title_top, title_height);
                            stable = now == last && !now.empty() ? stable + 1 : 0;
                            last = std::move(now);
                            return stable >= quiet;
                        });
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
    // The play menu opened and one of its lines clicked: the line is clicked only once the
    // menu stands drawn over its place (on a loaded machine the menu can take longer than
    // a fixed pause, and a click on the page beneath starts nothing).
    void choose_play_line(Display* peer, Window window, POINT line)
    {
        choose_menu_line(peer, window, button, line);
    }
    // Opens the menu of `menu` until its line shows over the page, then clicks the line
    // (a click a loaded machine has not yet drawn the menu for would miss it).
    void choose_menu_line(Display* peer, Window window, POINT menu, POINT line)
    {
        const RECT place{line.x - 10, line.y - 2, 20, 4};
        const std::vector<unsigned long> beneath = grab_rect(peer, window, place);
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            send_click(peer, window, menu);
            if (wait_for(5000, [&] { return grab_rect(peer, window, place) != beneath; }))
                break;
        }
        // The menu may still be sliding into place: the line stands once two looks a
        // fifth of a second apart agree.
        std::vector<unsigned long> last = grab_rect(peer, window, place);
        wait_for(5000,
                 [&]
                 {
                     usleep(200000);
                     std::vector<unsigned long> now = grab_rect(peer, window, place);
                     const bool same = now == last;
                     last = std::move(now);
                     return same;
                 });
        send_click(peer, window, line);
    }
    // Waits until the top area's band has changed from the one given; answers it.
    bool wait_for_band_change(Display* peer, Window window, const std::vector<unsigned long>& from, int ms)
    {
        return wait_for(ms, [&] { return grab_band(peer, window, title_top, title_height) != from; });
    }

    POINT button, week, month, year, search, game_menu, save_line, quit_line, yes, stop_point;
    int title_top = 0, title_height = 0;
    struct TITLE_RENDER
    {
        std::vector<unsigned long> pixels;
        std::vector<bool> fixed;
    };
    RECT simulation_title, yes_rect, quit_line_rect, first_row, button_rect;
    std::vector<TITLE_RENDER> simulation_titles;
    std::vector<unsigned long> yes_pixels, quit_line_pixels, first_row_pixels, button_pixels;
};

TEST_F(ScheduleProgram, AutoPlayToNextWeekRunsOnTheSimulationPageAndEndsOnMonday)
{
    const CALENDAR_DATE start_date = world()->date; // Friday 2 April 2010
    ASSERT_TRUE(start_program());
    ASSERT_TRUE(wait_for_schedule_page_at_rest(peer, window)) << "the schedule page did not show";
    std::vector<unsigned long> before = grab_band(peer, window, title_top, title_height);
    ASSERT_FALSE(before.empty());
    choose_play_line(peer, window, week);
    // The title band changes while the days run; the simulation page's title reads
    // "SIMULATING... " and a day of the run. (A week's run, a day after another with no
    // rest between, can end before a loaded machine samples its title once, let alone
    // twice; the month's runs of the Escape and Stop Auto-Play tests match the title
    // against the headless page.)
    ASSERT_TRUE(wait_for_band_change(peer, window, before, 20000)) << output();
    // The run ends when it hands back: the schedule page's button shows again. (A quiet
    // title says nothing of it: on a loaded machine one day of the sanitizer build can
    // hold the title unchanged for longer than any pause.) Then the page settles.
    ASSERT_TRUE(wait_for_schedule_page(peer, window, 300000)) << "the run did not hand back\n" << output();
    ASSERT_TRUE(wait_for_quiet_band(peer, window, 10, 60000));
    // The schedule page the run handed back to rests: over ten idle seconds the program
    // uses under 1% of a core.
    const double cpu_before = program_process::cpu_seconds(pid);
    sleep(10);
    EXPECT_LT(program_process::cpu_seconds(pid) - cpu_before, 0.1) << "CPU seconds over ten idle seconds";
    // The window as the run left it, for a person to look at when the date is off.
    const fs::path pictures = fs::current_path() / "test_work" / "schedule_program";
    fs::create_directories(pictures);
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(), "after_week.png");
    stop_program_and_expect_status_0();
    const CALENDAR_DATE end = saved_date();
    EXPECT_EQ(2, end.get_day_of_week()) << "a Monday\n" << output();
    EXPECT_EQ(3, end.get_days_since(start_date));
}

TEST_F(ScheduleProgram, TheSearchBoxOpensTheSearchPage)
{
    ASSERT_TRUE(start_program());
    ASSERT_TRUE(wait_for_schedule_page_at_rest(peer, window)) << "the schedule page did not show";
    const std::vector<unsigned long> before = grab_band(peer, window, title_top, title_height);
    send_click(peer, window, search);
    for (KeySym key : {XK_s, XK_m, XK_i})
    {
        press_key(peer, window, key);
        usleep(200000);
    }
    press_key(peer, window, XK_Return);
    // The content frame's title is the search page's, and its first row shows the
    // player the headless page shows first.
    EXPECT_TRUE(wait_for_band_change(peer, window, before, 20000)) << output();
    EXPECT_TRUE(wait_for_pixels(peer, window, first_row, first_row_pixels, 30000))
        << "the first result row differs from the headless one";
    stop_program_and_expect_status_0();
}

TEST_F(ScheduleProgram, EscapeEndsARunToTheNextMonthWithinADay)
{
    const CALENDAR_DATE start_date = world()->date;
    ASSERT_TRUE(start_program());
    ASSERT_TRUE(wait_for_schedule_page_at_rest(peer, window)) << "the schedule page did not show";
    choose_play_line(peer, window, month);
    // Escape while the title shows a day of the run: the run ends within a day or two of
    // it (the days run back to back, and the key takes a frame to arrive).
    int escaped_on = -1;
    ASSERT_TRUE(wait_for(60000, [&] { return (escaped_on = shown_day(peer, window)) >= 0; })) << output();
    // The day counted is the one shown once the server holds the key for the program. On
    // a loaded machine this process can wait between reading the title and sending the
    // key while the run goes on, and those days are not the program's to answer for.
    kwel_test::send_program_key(peer, window, XK_Escape, 0, 0, 0);
    XSync(peer, False);
    escaped_on = std::max(escaped_on, shown_day(peer, window));
    // The run hands over: the title stops reading "SIMULATING... ".
    int apart = 0;
    EXPECT_TRUE(wait_for(60000,
                         [&]
                         {
                             apart = shows_simulating(peer, window) ? 0 : apart + 1;
                             return apart >= 20;
                         }))
        << "the run did not stop";
    stop_program_and_expect_status_0();
    const CALENDAR_DATE end = saved_date();
    EXPECT_LE(end.get_days_since(start_date), escaped_on + 3) << "Escape on day " << escaped_on;
    EXPECT_LT(end.get_days_since(start_date), 30) << "the run went on to the month's end";
}
TEST_F(ScheduleProgram, StopAutoPlayEndsARunAndTheGameMenuSavesAndQuits)
{
    const CALENDAR_DATE start_date = world()->date;
    ASSERT_TRUE(start_program());
    ASSERT_TRUE(wait_for_schedule_page_at_rest(peer, window)) << "the schedule page did not show";
    const std::vector<unsigned long> before = grab_band(peer, window, title_top, title_height);
    // A run to the next year: an optimised build plays this small league's month before
    // the click can land, so only a run that long shows the click stopping it.
    choose_play_line(peer, window, year);
    ASSERT_TRUE(wait_for(60000, [&] { return shows_simulating(peer, window); })) << output();
    // "Stop Auto-Play" clicked in the window: the run hands over and the title stops
    // reading "SIMULATING... ".
    send_click(peer, window, stop_point);
    int apart = 0;
    EXPECT_TRUE(wait_for(60000,
                         [&]
                         {
                             apart = shows_simulating(peer, window) ? 0 : apart + 1;
                             return apart >= 20;
                         }))
        << "the run did not stop";
    ASSERT_TRUE(wait_for_quiet_band(peer, window, 10, 60000));
    // "Save Game", then "Quit" and "Yes", all from the Game menu.
    choose_menu_line(peer, window, game_menu, save_line);
    ASSERT_TRUE(wait_for_quiet_band(peer, window, 10, 60000));
    send_click(peer, window, game_menu);
    EXPECT_TRUE(wait_for_pixels(peer, window, quit_line_rect, quit_line_pixels, 20000))
        << "the menu did not open";
    send_click(peer, window, quit_line);
    if (!wait_for_pixels(peer, window, yes_rect, yes_pixels, 30000))
    {
        const std::vector<unsigned long> now = grab_rect(peer, window, yes_rect);
        size_t differ = 0;
        for (size_t i = 0; i < now.size() && i < yes_pixels.size(); ++i)
            differ += now[i] != yes_pixels[i];
        ADD_FAILURE() << "Quit did not ask: " << differ << " of " << yes_pixels.size() << " pixels differ at "
                      << yes_rect.x << "," << yes_rect.y << " " << yes_rect.width << "x" << yes_rect.height;
    }
    send_click(peer, window, yes);
    ASSERT_NO_FATAL_FAILURE(expect_own_exit_with_status_0());
    // The world the menu saved: days were played, the year was not.
    const CALENDAR_DATE end = saved_date();
    EXPECT_GE(end.get_days_since(start_date), 1) << "the played days were saved";
    EXPECT_EQ(end.get_year(), start_date.get_year()) << "the run went on to the year's end";
    (void)before;
}
} // namespace
