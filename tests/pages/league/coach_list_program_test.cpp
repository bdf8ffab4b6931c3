// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game whose starting page is the league transactions page on its
// staff tab: the tab shows the staff list of the free-agent coaches; a click on its
// "Preferred Occupation:" menu and on the menu's "Scout" line narrows the list to the
// scouts, and the window then shows the menu's caption and the list's rows as the same
// tab built headless with that occupation draws them. The window is kept as a picture
// after each step for a person to look at.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/vorn_style_sets.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "model/people/coach.h"
#include "model/teams/team.h"
#include "pages/league/league_transactions_page.h"
#include "pages/list_panels/coach_list_panel.h"
#include "pages/list_panels/player_list_panel.h"
#include "model/players/player.h"
#include "pages/shell/shell_pages.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/window.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
using P = LEAGUE_TRANSACTIONS_PAGE;
constexpr const char* PROGRAM = "bin/vorn";
constexpr const char* WINDOW_TITLE = "Vorn Baseball 9";
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
constexpr int32_t TAB_STAFF = 14;
constexpr int32_t OCCUPATION_SCOUT = 7;
constexpr int32_t OCCUPATION_PITCHING_COACH = 4;
constexpr int32_t TAB_ALL_PLAYERS = 13;
constexpr int16_t POSITION_CATCHER = 2;

class CoachListProgram : public SchedulePagesTest
{
  protected:
    // The tab the program starts on.
    virtual int32_t home_tab() const { return TAB_STAFF; }
    void SetUp() override
    {
        if (access(PROGRAM, X_OK) != 0)
            GTEST_SKIP() << PROGRAM << " is not built";
        display_name = kwel_test::display_for_depth(24);
        if (display_name.empty())
            GTEST_SKIP() << "no X server (Xvfb missing?)";
        XSetErrorHandler(kwel_test::ignore_x_errors);
        home = kwel_test::make_temp_folder("coachlisthome");
        saved_games = home + "/.Vornworks/VORN Baseball 9/config/saved_games";
        fs::create_directories(saved_games);
        SchedulePagesTest::SetUp();
        COACH_LIST_PANEL::reset_list_state();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        // Free-agent staff: three scouts and three pitching coaches, alternating.
        const char* const last[] = {"Ashby", "Brandt", "Corley", "Dunmore", "Ellery", "Fenwick"};
        for (int32_t i = 0; i < 6; ++i)
        {
            auto* c = new COACH();
            database->add_coach(c);
            c->set_first_name("Sam", database);
            c->set_last_name(last[i], database);
            c->position = static_cast<uint8_t>(i % 2 == 0 ? OCCUPATION_SCOUT : OCCUPATION_PITCHING_COACH);
            c->age = static_cast<int16_t>(40 + i);
            c->free_agent = 1;
            c->scout_major = static_cast<int16_t>(60 + 10 * i);
        }
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        // The starting page: the league transactions page on its staff tab.
        PAGE_LINK staff;
        staff.page_id = P::PAGE_ID;
        const int32_t fields[7] = {1, home_tab(), 0, 1, 1, 1, 0};
        for (int32_t v : fields)
            staff.write_long(static_cast<uint32_t>(v));
        staff.write_byte(0);
        for (int32_t v : {0, -1, 1})
            staff.write_long(static_cast<uint32_t>(v));
        staff.write_byte(0);
        staff.set_title_string("Test League Transactions");
        page_link_lists.home_link.copy_from(staff);
        APP_FRAMEWORK::save_bookmark_page_links();
        LOCAL_USER profile;
        profile.last_game_name = "schedule.lg";
        profile.show_start_dialog = 0;
        profile.current_league_id = 1;
        const std::string app_data = home + "/.Vornworks/VORN Baseball 9/data";
        fs::create_directories(app_data + "/config");
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data), profile));
        if (home_tab() == TAB_STAFF)
            compute_points();
        else
            compute_player_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        if (peer != nullptr)
            XCloseDisplay(peer);
        if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        COACH_LIST_PANEL::reset_list_state();
        PLAYER_LIST_PANEL::reset_list_state();
        manager->close_all_dialogs(true);
        reset_vorn_style_sets();
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        SchedulePagesTest::TearDown();
    }

    P* rebuilt()
    {
        manager->request_rebuild(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        manager->draw_dirty_rectangles();
        return dynamic_cast<P*>(content_page());
    }

    // The staff tab built headless with the shipped skin at the program's window size:
    // where the occupation menu and its "Scout" line are, and how the menu and the
    // list's rows look once the scouts are chosen.
    void open_headless_pages()
    {
        const std::string app_data = kwel_test::make_temp_folder("skin");
        kwel_test::install_shipped_skin(app_data);
        CONFIG_FILE settings;
        static_cast<FOLDER&>(settings) = kwel_test::folder_at(app_data);
        settings.init("app", true);
        ASSERT_TRUE(get_gui_skin().load(kwel_test::SHIPPED_SKIN, &settings, false, nullptr, nullptr));
        // The table cells take the program's own styles of the skin, as at its start.
        load_vorn_style_sets(get_gui_skin());
        manager.reset();
        ASSERT_TRUE(open_headless_screen(WIDTH, HEIGHT));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
    }
    void save_headless(const char* name)
    {
        const fs::path folder = fs::current_path() / "test_work" / "coach_list_program";
        fs::create_directories(folder);
        FOLDER out = kwel_test::folder_at(folder.string());
        if (DATA_FILE* file = out.open_data_file(name, 1, 0))
        {
            get_screen_image(0)->save_png(file);
            close_data_file(file);
        }
    }

    void compute_points()
    {
        open_headless_pages();
        if (HasFatalFailure())
            return;
        new P(TAB_STAFF, 0, 0);
        P* page = show_content<P>();
        ASSERT_NE(page, nullptr);
        page = rebuilt();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->coach_list_panel, nullptr) << "the staff tab shows no staff list";
        ASSERT_NE(page->coach_list_panel->table, nullptr);
        all_rows = page->coach_list_panel->listed_coaches.count;
        WM_MENU* menu = page->coach_list_panel->occupation_menu;
        ASSERT_NE(menu, nullptr) << "the staff list has no occupation menu";
        menu_point = centre_of(menu);
        menu->open_at_once();
        ASSERT_NE(menu->popup_menu, nullptr);
        for (int32_t row = 0; row < 20; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row);
                line != nullptr && line->user_data_2 == 850 + OCCUPATION_SCOUT)
                scout_line = {line->x + 20, line->y + line->height / 2};
        menu->close_at_once();
        ASSERT_GT(scout_line.x, 0) << "the occupation menu offers no scouts";
        // As the menu's choice leaves it: the scouts only.
        COACH_LIST_PANEL::list_occupation = OCCUPATION_SCOUT;
        page = rebuilt();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->coach_list_panel, nullptr);
        scout_rows = page->coach_list_panel->listed_coaches.count;
        for (int32_t i = 0; i < scout_rows; ++i)
            EXPECT_EQ(static_cast<COACH*>(page->coach_list_panel->listed_coaches.items[i])->position,
                      OCCUPATION_SCOUT);
        menu_rect = rect_of(page->coach_list_panel->occupation_menu);
        menu_pixels = headless_rect(menu_rect);
        WM_GRID* grid = page->coach_list_panel->table->get_grid();
        ASSERT_NE(grid, nullptr);
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, a = 0, b = 0, c = 0, d = 0;
        ASSERT_TRUE(grid->get_cell_area(0, 0, &x1, &y1, &x2, &y2));
        ASSERT_TRUE(grid->get_cell_area(0, scout_rows - 1, &a, &b, &c, &d));
        rows_rect = {grid->x, y1, grid->width, d - y1 + 1};
        rows_pixels = headless_rect(rows_rect);
        save_headless("headless_scouts.png");
        COACH_LIST_PANEL::list_occupation = 0;
    }

    // The all-players tab: where its "Position:" menu and the menu's "Catcher" line are,
    // and how the menu and the list's first row look with the catchers chosen.
    void compute_player_points()
    {
        open_headless_pages();
        if (HasFatalFailure())
            return;
        new P(TAB_ALL_PLAYERS, 0, 0);
        P* page = show_content<P>();
        ASSERT_NE(page, nullptr);
        page = rebuilt();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->list_panel, nullptr) << "the all-players tab shows no player list";
        WM_MENU* menu = page->list_panel->position_menu;
        ASSERT_NE(menu, nullptr) << "the player list has no position menu";
        menu_point = centre_of(menu);
        menu->open_at_once();
        ASSERT_NE(menu->popup_menu, nullptr);
        for (int32_t row = 0; row < 30; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row);
                line != nullptr && line->user_data_2 == 800 + POSITION_CATCHER)
                scout_line = {line->x + 20, line->y + line->height / 2};
        menu->close_at_once();
        ASSERT_GT(scout_line.x, 0) << "the position menu offers no catchers";
        PLAYER_LIST_PANEL::list_position = POSITION_CATCHER;
        page = rebuilt();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->list_panel, nullptr);
        ASSERT_GT(PLAYER_LIST_PANEL::listed_players.count, 0) << "the league has no catcher";
        for (int32_t i = 0; i < PLAYER_LIST_PANEL::listed_players.count; ++i)
        {
            const auto* p = static_cast<PLAYER*>(PLAYER_LIST_PANEL::listed_players.items[i]);
            EXPECT_TRUE(p->position == POSITION_CATCHER || p->get_shown_fielding_rating_at(POSITION_CATCHER, true) != 0)
                << p->id;
        }
        menu_rect = rect_of(page->list_panel->position_menu);
        menu_pixels = headless_rect(menu_rect);
        WM_GRID* grid = page->list_panel->table->get_grid();
        ASSERT_NE(grid, nullptr);
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_TRUE(grid->get_cell_area(0, 0, &x1, &y1, &x2, &y2));
        rows_rect = {grid->x, y1, grid->width, y2 - y1 + 1};
        rows_pixels = headless_rect(rows_rect);
        save_headless("headless_catchers.png");
        WM_MENU* report = page->list_panel->report_menu;
        ASSERT_NE(report, nullptr) << "the player list has no Report menu";
        report_point = centre_of(report);
        report->open_at_once();
        ASSERT_NE(report->popup_menu, nullptr);
        for (int32_t row = 0; row < 4; ++row)
            if (WM_BUTTON* line = report->popup_menu->get_item(row); line != nullptr && line->user_data_2 == 21)
                open_report_line = {line->x + 20, line->y + line->height / 2};
        report->close_at_once();
        ASSERT_GT(open_report_line.x, 0) << "the Report menu has no \"Open report\"";
        PLAYER_LIST_PANEL::list_position = 0;
    }

    void save_picture(const std::string& name)
    {
        const fs::path folder = fs::current_path() / "test_work" / "coach_list_program";
        fs::create_directories(folder);
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(), name.c_str());
    }

    void run_choice(const char* what);
    void finish();

    std::string display_name, home, log;
    pid_t pid = -1;
    Display* peer = nullptr;
    Window window = 0;
    POINT menu_point, scout_line, report_point, open_report_line;
    RECT menu_rect, rows_rect;
    std::vector<unsigned long> menu_pixels, rows_pixels;
    int32_t all_rows = 0, scout_rows = 0;
};

// Starts the program, waits for its starting tab, opens the menu and chooses the line;
// then the menu's caption and the rows must be those drawn headless.
void CoachListProgram::run_choice(const char* what)
{
    log = home + "/stderr.txt";
    pid = program_process::start_logged_program(PROGRAM, "continue_current_league", home, display_name, log);
    ASSERT_GT(pid, 0);
    peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    window = program_process::wait_for_window_named(peer, WINDOW_TITLE, 60000);
    ASSERT_NE(0u, window);
    const RECT screen{0, 0, WIDTH, HEIGHT};
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 10, 60000)) << "the tab did not settle";
    save_picture(std::string(what) + "_0_tab.png");
    EXPECT_NE(grab_rect(peer, window, rows_rect), rows_pixels) << "the list showed the choice before it was made";
    // The menu opens on a click; its line makes the choice.
    bool chosen = false;
    for (int attempt = 0; attempt < 3 && !chosen; ++attempt)
    {
        send_click(peer, window, menu_point);
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 4, 20000));
        save_picture(std::string(what) + "_1_menu_open.png");
        send_click(peer, window, scout_line);
        chosen = wait_for(20000, [&] { return grab_rect(peer, window, menu_rect) == menu_pixels; });
    }
    // The pointer leaves the rows, which would show it over one of them.
    kwel_test::send_motion(peer, window, WIDTH / 2, HEIGHT - 120);
    EXPECT_TRUE(chosen) << "the menu's caption is not the choice as drawn headless\n" << kwel_test::read_file(log);
    const bool rows_match = wait_for(20000, [&] { return grab_rect(peer, window, rows_rect) == rows_pixels; });
    save_picture(std::string(what) + "_2_chosen.png");
    int differing = 0, first_x = -1, first_y = -1;
    {
        const std::vector<unsigned long> shown = grab_rect(peer, window, rows_rect);
        for (size_t i = 0; i < shown.size() && i < rows_pixels.size(); ++i)
            if (shown[i] != rows_pixels[i] && differing++ == 0)
            {
                first_x = rows_rect.x + static_cast<int>(i) % rows_rect.width;
                first_y = rows_rect.y + static_cast<int>(i) / rows_rect.width;
            }
    }
    EXPECT_TRUE(rows_match) << "the list's rows are not as drawn headless (" << differing
                            << " pixels differ, the first at " << first_x << "," << first_y << ")\n"
                            << kwel_test::read_file(log);
}

// The program asked to end, as the desktop does; nothing the sanitizers saw in its log.
void CoachListProgram::finish()
{
    kill(pid, SIGTERM);
    if (program_process::wait_for_exit(pid, 60000) == -1)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
    const std::string output = kwel_test::read_file(log);
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
}

TEST_F(CoachListProgram, AvailablePersonnelListsOnlyTheScoutsOnceScoutIsChosen)
{
    ASSERT_GE(all_rows, 6) << "the staff list does not hold the free-agent coaches";
    ASSERT_EQ(scout_rows, 3);
    run_choice("scouts");
    finish();
}

class PlayerPositionProgram : public CoachListProgram
{
  protected:
    int32_t home_tab() const override { return TAB_ALL_PLAYERS; }
};

// "Show all Players", "Position:" and "Catcher": the caption reads "Position: Catcher" and
// the first row is the first catcher's as drawn headless.
TEST_F(PlayerPositionProgram, ShowAllPlayersListsTheCatchersOnceCatcherIsChosen)
{
    run_choice("catchers");
    if (HasFatalFailure())
        return;
    // "Report", "Open report": the list written as a page of the game, shown in the
    // game's browser in place of the list.
    const std::vector<unsigned long> list_rows = grab_rect(peer, window, rows_rect);
    send_click(peer, window, report_point);
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 4, 20000));
    save_picture("catchers_3_report_menu.png");
    send_click(peer, window, open_report_line);
    const auto written = [&]
    {
        for (const auto& entry : fs::recursive_directory_iterator(home))
            if (entry.is_regular_file() && entry.path().extension() == ".html" &&
                entry.path().parent_path().filename() == "temp")
                return true;
        return false;
    };
    EXPECT_TRUE(wait_for(20000, written)) << "no report page in the game's temp folder\n" << kwel_test::read_file(log);
    kwel_test::send_motion(peer, window, WIDTH / 2, HEIGHT - 120);
    EXPECT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, rows_rect) != list_rows; }))
        << "the list still shows after Open report";
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 4, 20000));
    save_picture("catchers_4_report_page.png");
    finish();
}
} // namespace
