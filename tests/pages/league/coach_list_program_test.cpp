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
#include "dialogs/league/player_filter_dialog.h"
#include "gui/app/dialog_base.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/app/table_filter.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/league/league_transactions_page.h"
#include "pages/list_panels/coach_list_panel.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/shell/shell_pages.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/window.h"
#include "tests/app/program_driver.h"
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
using namespace program_driver;
using P = LEAGUE_TRANSACTIONS_PAGE;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
constexpr int32_t TAB_STAFF = 14;
constexpr int32_t OCCUPATION_SCOUT = 7;
constexpr int32_t OCCUPATION_PITCHING_COACH = 4;
constexpr int32_t TAB_ALL_PLAYERS = 13;
constexpr int16_t POSITION_CATCHER = 2;

class CoachListProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    // The tab the program starts on.
    virtual int32_t home_tab() const { return TAB_STAFF; }
    // What a test changes in the game before it is saved for the program.
    virtual void prepare_game() {}
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("coachlisthome");
        saved_games = saved_games_folder();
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
        prepare_game();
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
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        if (home_tab() == TAB_STAFF)
            compute_points();
        else
            compute_player_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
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
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT, true));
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
            EXPECT_TRUE(p->position == POSITION_CATCHER ||
                        p->get_shown_fielding_rating_at(POSITION_CATCHER, true) != 0)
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
            if (WM_BUTTON* line = report->popup_menu->get_item(row);
                line != nullptr && line->user_data_2 == 21)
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

    POINT menu_point, scout_line, report_point, open_report_line;
    RECT menu_rect, rows_rect;
    std::vector<unsigned long> menu_pixels, rows_pixels;
    int32_t all_rows = 0, scout_rows = 0;
};

// Starts the program, waits for its starting tab, opens the menu and chooses the line;
// then the menu's caption and the rows must be those drawn headless.
void CoachListProgram::run_choice(const char* what)
{
    ASSERT_TRUE(start_program());
    const RECT screen{0, 0, WIDTH, HEIGHT};
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, screen.width, screen.height, 1500, 120000))
        << "the tab did not settle";
    save_picture(std::string(what) + "_0_tab.png");
    EXPECT_NE(grab_rect(peer, window, rows_rect), rows_pixels)
        << "the list showed the choice before it was made";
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
    EXPECT_TRUE(chosen) << "the menu's caption is not the choice as drawn headless\n" << output();
    const bool rows_match =
        wait_for(20000, [&] { return grab_rect(peer, window, rows_rect) == rows_pixels; });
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
                            << output();
}

// The program asked to end, as the desktop does; nothing the sanitizers saw in its log.
void CoachListProgram::finish()
{
    stop_program();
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
    EXPECT_TRUE(wait_for(20000, written)) << "no report page in the game's temp folder\n" << output();
    kwel_test::send_motion(peer, window, WIDTH / 2, HEIGHT - 120);
    EXPECT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, rows_rect) != list_rows; }))
        << "the list still shows after Open report";
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 4, 20000));
    save_picture("catchers_4_report_page.png");
    finish();
}

// "Show all Players" over the league's few hundred players: the list makes the cells of
// the rows in view, and the wheel scrolled over the rows down to the end shows the last
// rows as the same list scrolled to its end draws them headless.
class PlayerScrollProgram : public CoachListProgram
{
  protected:
    int32_t home_tab() const override { return TAB_ALL_PLAYERS; }
    void SetUp() override
    {
        CoachListProgram::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        compute_scroll_points();
    }
    void compute_scroll_points()
    {
        P* page = rebuilt();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->list_panel, nullptr);
        TABLE* table = page->list_panel->table;
        WM_GRID* grid = table->get_grid();
        ASSERT_NE(grid, nullptr);
        listed = PLAYER_LIST_PANEL::listed_players.count;
        ASSERT_GT(listed, 3 * (grid->last_visible_row + 1)) << "the list fits in a few views";
        EXPECT_EQ(table->get_cell(0, listed - 1), nullptr)
            << "the last row was made before it was scrolled to";
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_TRUE(grid->get_cell_area(0, 1, &x1, &y1, &x2, &y2));
        // The rows below the heading, left of the scroll bar.
        rows_rect = {grid->x + 2, y1, grid->width - 24, grid->y + grid->height - y1 - 6};
        wheel_point = {grid->x + grid->width / 2, y1 + rows_rect.height / 2};
        top_pixels = headless_rect(rows_rect);
        grid->scroll.set_value(0);
        table->monitor();
        frame();
        manager->draw_dirty_rectangles();
        ASSERT_NE(table->get_cell(0, listed - 1), nullptr)
            << "scrolled to the end, the last row has no cells";
        end_pixels = headless_rect(rows_rect);
        ASSERT_NE(end_pixels, top_pixels);
        save_headless("headless_scrolled_to_end.png");
    }
    // Turns the wheel (button 5 down, 4 up) over the rows, twenty notches at a time, until
    // the rows look as given; whether they came to.
    bool wheel_until(unsigned int button, const std::vector<unsigned long>& pixels)
    {
        for (int round = 0; round < 40; ++round)
        {
            kwel_test::send_motion(peer, window, wheel_point.x, wheel_point.y);
            usleep(100000);
            for (int step = 0; step < 20; ++step)
            {
                kwel_test::send_x_button_event(peer, window, ButtonPress, button, wheel_point.x,
                                               wheel_point.y);
                kwel_test::send_x_button_event(peer, window, ButtonRelease, button, wheel_point.x,
                                               wheel_point.y);
                XFlush(peer);
                usleep(30000);
            }
            // The pointer leaves the rows, which would show it over one of them.
            kwel_test::send_motion(peer, window, WIDTH / 2, HEIGHT - 120);
            // The rows are looked at until they match or stand still elsewhere: a round
            // that has not reached the end goes on at once instead of waiting out its time.
            bool matched = false;
            std::vector<unsigned long> last;
            int still = 0;
            wait_for(1500, [&] {
                std::vector<unsigned long> now = grab_rect(peer, window, rows_rect);
                matched = now == pixels;
                still = now == last ? still + 1 : 0;
                last = std::move(now);
                if (!matched && still < 2)
                    usleep(100000);
                return matched || still >= 2;
            });
            if (matched)
                return true;
        }
        return false;
    }
    int32_t listed = 0;
    POINT wheel_point;
    std::vector<unsigned long> top_pixels, end_pixels;
};

TEST_F(PlayerScrollProgram, TheWheelDownToTheEndShowsTheLastRows)
{
    ASSERT_TRUE(start_program());
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the tab did not settle";
    save_picture("scroll_0_top.png");
    const bool at_end = wheel_until(5, end_pixels);
    save_picture("scroll_1_end.png");
    EXPECT_TRUE(at_end) << "the rows at the end of the list are not as drawn headless\n" << output();
    // Back to the top before the program ends: the list keeps its place in the tables
    // folder the other real-window tests' programs read (the build's data folder), and
    // a list there scrolled to its end would open their lists at the end too.
    const bool at_top = wheel_until(4, top_pixels);
    EXPECT_TRUE(at_top) << "the wheel up did not bring the list back to its top";
    finish();
}

// "Player Filter" in the real window: the table's filter menu, "Customize...", a
// condition "Age" "Is At Least" 30 chosen and typed, OK; the list then shows the players
// of 30 and over as drawn headless; "Save Filter..." under a name; after a restart the
// name is in the table's filter menu.
class PlayerFilterProgram : public CoachListProgram
{
  protected:
    // Typed as keys without Shift.
    static constexpr const char* FILTER_NAME = "veterans";
    static constexpr int32_t FILTER_CUSTOMIZE = -14;
    static constexpr int32_t FILTER_SAVE = -15;
    int32_t home_tab() const override { return TAB_ALL_PLAYERS; }
    // Players of every age from 21 to 36, so that "30 or over" keeps some of them.
    void prepare_game() override
    {
        // The program keeps its tables' filters and states in its custom data folder,
        // which a build's program shares with every run of it: this one gets its own,
        // the build's data seen through links, with a tables folder of its own.
        const fs::path data = fs::absolute("data");
        const fs::path own = home + "/custdata";
        fs::create_directories(own / "tables");
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().filename() != "tables")
                fs::create_directory_symlink(entry.path(), own / entry.path().filename());
        kwel_test::write_file(home + "/.Vornworks/VORN Baseball 9/data/config/paths",
                              "path_cust_data\n\t" + own.string() + "\n");
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(database->players.items[i]))
            {
                // The age follows the birthday.
                p->date_of_birth.set_date(
                    1, 1, static_cast<int16_t>(database->world->date.get_year() - 21 - i % 16));
                p->update_age(database->world->date);
            }
    }
    void SetUp() override
    {
        CoachListProgram::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        compute_filter_points();
    }

    template <typename T> T* top_level()
    {
        T* found = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<T*>(o); d != nullptr && d->visible)
                found = d;
        return found;
    }
    void settle(WM_SCREEN_OBJECT* o)
    {
        for (int i = 0, still = 0, last_x = -1, last_y = -1; i < 2000 && still < 20; ++i)
        {
            frame();
            still = o->x == last_x && o->y == last_y ? still + 1 : 0;
            last_x = o->x;
            last_y = o->y;
        }
        manager->draw_dirty_rectangles();
    }
    // Where a line of an open menu or list is, by its value.
    static POINT line_of(WM_MENU* menu, intptr_t value)
    {
        POINT found;
        menu->open_at_once();
        for (int32_t row = 0; row < 120 && menu->popup_menu != nullptr; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row);
                line != nullptr && line->user_data_2 == value)
                found = {line->x + 12, line->y + line->height / 2};
        menu->close_at_once();
        return found;
    }

    void compute_filter_points()
    {
        P* page = rebuilt();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->list_panel, nullptr);
        TABLE* table = page->list_panel->table;
        ASSERT_EQ(table->current_filter.get_condition_count(), 0);
        unfiltered_rows = PLAYER_LIST_PANEL::listed_players.count;
        // The bound leaves out the list's first player, so the filtered list starts with
        // another row whatever ages the world drew.
        ASSERT_GT(unfiltered_rows, 0);
        age_bound = std::max<int32_t>(
            30, static_cast<PLAYER*>(PLAYER_LIST_PANEL::listed_players.items[0])->age + 1);
        filter_menu_point = centre_of(table->get_filter_menu());
        customize_line = line_of(table->get_filter_menu(), FILTER_CUSTOMIZE);
        ASSERT_GT(customize_line.y, 0) << "no \"Customize...\"";

        // The dialog as the menu opens it, and its row: the column, then the comparison
        // the column offers, then the bound.
        page->list_panel->customize_filter();
        PLAYER_FILTER_DIALOG* dialog = top_level<PLAYER_FILTER_DIALOG>();
        ASSERT_NE(dialog, nullptr);
        settle(dialog);
        dialog_title_rect = {dialog->x + 8, dialog->y + 2, std::min<int>(dialog->width - 16, 200), 18};
        dialog_title_pixels = headless_rect(dialog_title_rect);
        auto* columns = dynamic_cast<WM_LIST_BOX*>(dialog->condition_grid->get_cell(2, 0));
        ASSERT_NE(columns, nullptr) << "the first row has no column list";
        column_point = centre_of(columns);
        age_line = line_of(columns, 7);
        ASSERT_GT(age_line.y, 0) << "no \"Age\" in the column list";
        // As a click on the line chooses it: the list reports its new value.
        columns->select_value(7, true);
        FILTER_DIALOG::handle_callback(columns, reinterpret_cast<intptr_t>(dialog), FILTER_COMMAND_COLUMN);
        dialog->monitor();
        settle(dialog);
        auto* types = dynamic_cast<WM_LIST_BOX*>(dialog->condition_grid->get_cell(3, 0));
        ASSERT_NE(types, nullptr) << "no comparison list after the column";
        type_point = centre_of(types);
        at_least_line = line_of(types, TABLE_FILTER_IS_AT_LEAST);
        ASSERT_GT(at_least_line.y, 0) << "no \"Is At Least\"";
        types->select_value(TABLE_FILTER_IS_AT_LEAST, true);
        FILTER_DIALOG::handle_callback(types, reinterpret_cast<intptr_t>(dialog), FILTER_COMMAND_TYPE);
        dialog->monitor();
        settle(dialog);
        auto* bound = dynamic_cast<WM_TEXT_EDIT*>(dialog->condition_grid->get_cell(4, 0));
        ASSERT_NE(bound, nullptr) << "no bound to type";
        bound_point = centre_of(bound);
        for (int32_t i = 0; i < dialog->record_count; ++i)
            if (dialog->records[i].kind == DIALOG_BUTTON_POSITIVE && dialog->records[i].button != nullptr)
                ok_point = centre_of(dialog->records[i].button);
        ASSERT_GT(ok_point.y, 0);
        manager->close_all_dialogs(true);
        page->list_panel->filter_dialog = nullptr;

        // The list as the condition leaves it.
        TABLE_FILTER veterans;
        TABLE_FILTER_CONDITION age;
        age.id = 7;
        age.type = TABLE_FILTER_IS_AT_LEAST;
        age.value = age_bound;
        age.enabled = 1;
        veterans.add_condition(age);
        page = rebuilt();
        table = page->list_panel->table;
        table->set_filter(veterans);
        table->monitor();
        frame();
        manager->draw_dirty_rectangles();
        filtered_rows = PLAYER_LIST_PANEL::listed_players.count;
        ASSERT_GT(filtered_rows, 0) << "nobody of " << age_bound << " or over";
        ASSERT_LT(filtered_rows, unfiltered_rows) << "the condition keeps everybody";
        for (int32_t i = 0; i < filtered_rows; ++i)
            EXPECT_GE(static_cast<PLAYER*>(PLAYER_LIST_PANEL::listed_players.items[i])->age, age_bound);
        WM_GRID* grid = table->get_grid();
        int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_TRUE(grid->get_cell_area(0, 1, &x1, &y1, &x2, &y2));
        first_row_rect = {grid->x, y1, grid->width, y2 - y1 + 1};
        first_row_pixels = headless_rect(first_row_rect);
        save_headless("headless_veterans.png");
        filter_menu_point = centre_of(table->get_filter_menu());
        save_filter_line = line_of(table->get_filter_menu(), FILTER_SAVE);
        ASSERT_GT(save_filter_line.y, 0) << "no \"Save Filter...\"";
        // The name prompt: its input and its positive button.
        {
            WM_MENU* menu = table->get_filter_menu();
            menu->open_at_once();
            WM_BUTTON* entry = nullptr;
            for (int32_t row = 0; row < 20; ++row)
                if (WM_BUTTON* line = menu->popup_menu->get_item(row);
                    line != nullptr && line->user_data_2 == FILTER_SAVE)
                    entry = line;
            ASSERT_NE(entry, nullptr);
            TABLE::handle_menu_callback(entry, reinterpret_cast<intptr_t>(table), FILTER_SAVE);
            menu->close_at_once();
        }
        DIALOG_BASE* prompt = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<DIALOG_BASE*>(o); d != nullptr && d->visible)
                prompt = d;
        ASSERT_NE(prompt, nullptr) << "no name prompt";
        settle(prompt);
        auto* asking = dynamic_cast<ENTER_TEXT_DIALOG*>(prompt);
        ASSERT_NE(asking, nullptr);
        ASSERT_NE(asking->input, nullptr);
        name_point = centre_of(asking->input);
        for (int32_t i = 0; i < prompt->record_count; ++i)
            if (prompt->records[i].kind == DIALOG_BUTTON_POSITIVE && prompt->records[i].button != nullptr)
                save_point = centre_of(prompt->records[i].button);
        ASSERT_GT(save_point.y, 0);
        manager->close_all_dialogs(true);

        // After the restart: the list still under the filter, now named, and its line in
        // the table's filter menu.
        // Only in memory: the headless tables share the program's tables folder.
        veterans.name = FILTER_NAME;
        auto* kept = new TABLE_FILTER();
        kept->copy_from(veterans);
        table->saved_filters.push_back(kept);
        table->set_filter(veterans);
        table->monitor();
        frame();
        manager->draw_dirty_rectangles();
        WM_MENU* menu = table->get_filter_menu();
        restart_menu_point = centre_of(menu);
        restart_menu_rect = rect_of(menu);
        restart_menu_pixels = headless_rect(restart_menu_rect);
        POINT named;
        menu->open_at_once();
        for (int32_t row = 0; row < 20; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row);
                line != nullptr &&
                std::string(line->get_text() != nullptr ? line->get_text() : "") == FILTER_NAME)
            {
                named_line_rect = rect_of(line);
                named_line_rect.width = std::min(named_line_rect.width, 90);
                named = {line->x, line->y};
            }
        manager->draw_dirty_rectangles();
        named_line_pixels = headless_rect(named_line_rect);
        menu->close_at_once();
        table->saved_filters.pop_back();
        delete kept;
        // The program starts from the stored state: unfiltered, as a user left it.
        table->clear_filter();
        table->monitor();
        ASSERT_TRUE(table->store());
        ASSERT_GT(named.y, 0) << "the saved filter is not in the menu";
    }

    std::string start_program()
    {
        if (const ::testing::AssertionResult started =
                program_session::PROGRAM_SESSION::start_program("continue_current_league");
            !started)
            return started.message();
        if (!program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
            return "the tab did not settle";
        return "";
    }
    void click_and_settle(POINT p)
    {
        send_click(peer, window, p);
        wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 4, 20000);
    }

    int32_t unfiltered_rows = 0, filtered_rows = 0, age_bound = 30;
    POINT filter_menu_point, customize_line, column_point, age_line, type_point, at_least_line, bound_point,
        ok_point, save_filter_line, name_point, save_point, restart_menu_point;
    RECT dialog_title_rect, first_row_rect, restart_menu_rect, named_line_rect;
    std::vector<unsigned long> dialog_title_pixels, first_row_pixels, restart_menu_pixels, named_line_pixels;
};

TEST_F(PlayerFilterProgram, ATypedConditionFiltersTheListAndItsSavedFilterIsThereAfterARestart)
{
    const std::string started = start_program();
    ASSERT_EQ(started, "") << output();
    save_picture("filter_0_tab.png");
    EXPECT_NE(grab_rect(peer, window, first_row_rect), first_row_pixels) << "the list was filtered before";
    // The filter menu's "Customize...": the "Player Filter" dialog, its title as drawn headless.
    click_and_settle(filter_menu_point);
    click_and_settle(customize_line);
    EXPECT_TRUE(
        wait_for(20000, [&] { return grab_rect(peer, window, dialog_title_rect) == dialog_title_pixels; }))
        << "the \"Player Filter\" dialog did not show\n"
        << output();
    save_picture("filter_1_dialog.png");
    // "Age", "Is At Least", the bound, OK.
    click_and_settle(column_point);
    click_and_settle(age_line);
    click_and_settle(type_point);
    click_and_settle(at_least_line);
    click_and_settle(bound_point);
    kwel_test::send_program_text(peer, window, std::to_string(age_bound).c_str(), 30000, 30000);
    wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 4, 20000);
    save_picture("filter_2_condition.png");
    click_and_settle(ok_point);
    kwel_test::send_motion(peer, window, WIDTH / 2, HEIGHT - 120);
    EXPECT_TRUE(wait_for(20000, [&] { return grab_rect(peer, window, first_row_rect) == first_row_pixels; }))
        << "the first row is not the first player of 30 or over as drawn headless\n"
        << output();
    save_picture("filter_3_filtered.png");
    // "Save Filter..." under a name.
    click_and_settle(filter_menu_point);
    click_and_settle(save_filter_line);
    click_and_settle(name_point);
    kwel_test::send_program_text(peer, window, FILTER_NAME, 30000, 30000);
    wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 4, 20000);
    click_and_settle(save_point);
    save_picture("filter_4_saved.png");
    finish();
    if (HasFatalFailure())
        return;

    // Started again: the list still filtered, the menu names the filter and lists it.
    const std::string again = start_program();
    ASSERT_EQ(again, "") << output();
    EXPECT_TRUE(
        wait_for(20000, [&] { return grab_rect(peer, window, restart_menu_rect) == restart_menu_pixels; }))
        << "the filter menu does not name the saved filter\n"
        << output();
    click_and_settle(restart_menu_point);
    EXPECT_TRUE(
        wait_for(20000, [&] { return grab_rect(peer, window, named_line_rect) == named_line_pixels; }))
        << "the saved filter is not in the filter menu\n"
        << output();
    save_picture("filter_5_restarted_menu.png");
    finish();
}
} // namespace
