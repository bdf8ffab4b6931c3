// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game whose starting page is its schedule page and whose manager
// runs a club that plays today: "Manage" and "Start Game" start the game; the
// "RVX Webcast" tab shows the defense panel of the club in the field; a fielder's name
// opens his player screen under its own bar, and "RETURN TO GAME" of its frame and of its
// bottom strip each bring the webcast back; the "Network" tab
// shows the day's other games under the watched league's title; back on the webcast,
// "GAME" plays the game to its end there and "LEAVE GAME" brings the schedule page back.
// Every point clicked and every picture waited for comes from the same pages built
// headless in the same skin at the program's size.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_grid_row.h"
#include "pages/live_game/game_page.h"
#include "pages/player/player_page_commands.h"
#include "pages/schedule/schedule_page_commands.h"
#include "platform/image_cache.h"
#include "platform/platform_clock.h"
#include "sim/engine/game.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_screen_here.h"
#include "tests/pages/live_game/live_game_program_fixture.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace live_game_program_fixture;
using program_driver::POINT;
using program_driver::RECT;
constexpr const char* WINDOW_TITLE = "Vorn Baseball 9";
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

class LiveGameWebcastProgram : public LiveGameProgramTest
{
  protected:
    LiveGameWebcastProgram() : LiveGameProgramTest("webcasthome") {}

    GAME_PAGE* open_tab(int32_t tab)
    {
        GAME_PAGE* page = game_page();
        page->panel_frame->selected_id = tab;
        EXPECT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->panel_frame, 0, 0));
        manager->show_area(3);
        settle();
        return game_page();
    }

    // The pages the program will show, built headless in the shipped skin at its size,
    // with the game played through them; the files that game left are removed again.
    void compute_points() override
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        new LEAGUE_SCHEDULE_PAGE();
        ASSERT_NE(show_content<LEAGUE_SCHEDULE_PAGE>(), nullptr);
        manager->draw_dirty_rectangles();
        content_band = {0, manager->get_area_container(AREA_CONTENT)->y, WIDTH, 24};
        WM_BUTTON* manage = find_button(AREA_CONTENT, SCHEDULE_BAND_MANAGE + game_id);
        ASSERT_NE(manage, nullptr);
        manage_point = program_driver::centre_of(manage);
        ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, page_handle_callback(manage, SCHEDULE_BAND_MANAGE + game_id, 0));
        GAME_PAGE* page = game_page();
        ASSERT_NE(page, nullptr);
        manager->draw_dirty_rectangles();
        start = target_of(page->start_button);
        set_milliseconds_clock(1000);
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->start_button, GAME_START, 0));
        manager->show_area(3);
        for (int i = 0; i < 50 && !game_page()->is_decision_awaited(); ++i)
            manager->run_frame(false);
        ASSERT_TRUE(game_page()->is_decision_awaited());
        settle();
        page = game_page();
        ASSERT_NE(page->game_button, nullptr);
        broadcast_game = target_of(page->game_button);
        webcast_tab = tab_point(page, GAME_TAB_WEBCAST);
        network_tab = tab_point(page, GAME_TAB_NETWORK);
        ASSERT_GT(webcast_tab.x, 0);
        ASSERT_GT(network_tab.x, 0);

        page = open_tab(GAME_TAB_WEBCAST);
        ASSERT_EQ(GAME_TAB_WEBCAST, page->mode);
        ASSERT_NE(page->defense_panel, nullptr);
        // The defense panel's title strip: the club in the field.
        defense_title.rect = {page->defense_panel->x, page->defense_panel->y, page->defense_panel->width, 20};
        defense_title.pixels = program_driver::headless_rect(defense_title.rect);
        ASSERT_NE(page->game_button, nullptr);
        ASSERT_TRUE(page->game_button->visible);
        webcast_game = target_of(page->game_button);
        // A fielder's name opens his player screen; "RETURN TO GAME" comes back.
        WM_BUTTON* name = page->fielder_buttons[6];
        ASSERT_NE(name, nullptr);
        name_point = program_driver::centre_of(name);
        const int32_t fielder = static_cast<int32_t>(name->user_data_2);
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, page->handle(name, -1005, name->user_data_2));
        manager->show_area(3);
        settle();
        page = game_page();
        ASSERT_NE(page->return_button, nullptr);
        return_to_game = target_of(page->return_button);
        ASSERT_NE(page->title_bar, nullptr);
        player_bar = target_of(page->title_bar);
        ASSERT_NE(page->strip_return_button, nullptr);
        strip_return = target_of(page->strip_return_button);
        // The player's report page, the view under the frame's last tab.
        report_tab = tab_point(page, PLAYER_TAB_REPORT_PAGE);
        ASSERT_GT(report_tab.x, 0);
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->return_button, GAME_RETURN, 0));
        manager->show_area(3);
        settle();
        ASSERT_EQ(GAME_TAB_WEBCAST, game_page()->mode);
        // Once more through the strip under the frame.
        page = game_page();
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->fielder_buttons[6], -1005, fielder));
        manager->show_area(3);
        settle();
        page = game_page();
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->strip_return_button, GAME_RETURN, 0));
        manager->show_area(3);
        settle();
        ASSERT_EQ(GAME_TAB_WEBCAST, game_page()->mode);

        page = open_tab(GAME_TAB_NETWORK);
        ASSERT_NE(page->other_games_grid, nullptr);
        const WM_GRID_ROW* title_row = page->other_games_grid->get_row(1);
        ASSERT_NE(title_row, nullptr);
        network_title = target_of(title_row->get_cell_object(0));

        page = open_tab(GAME_TAB_WEBCAST);
        ASSERT_EQ(WM_RESULT_RECREATE_PAGE, page->handle(page->game_button, GAME_PLAY_GAME, 0));
        manager->request_rebuild(3);
        settle();
        page = game_page();
        ASSERT_EQ(GAME_TAB_BOX_SCORES, page->mode);
        settle();
        page = game_page();
        leave = target_of(page->leave_button);
        ASSERT_EQ(WM_RESULT_RECREATE_ALL_PAGES, page->handle(page->leave_button, GAME_LEAVE, 0));
        reset_platform_clock();
    }

    bool shows(Display* peer, Window window, const TARGET& t)
    {
        return program_driver::grab_rect(peer, window, t.rect) == t.pixels;
    }

    POINT manage_point, webcast_tab, network_tab, name_point;
    RECT content_band;
    POINT report_tab;
    TARGET start, broadcast_game, defense_title, webcast_game, return_to_game, player_bar, strip_return, network_title,
        leave;
};

TEST_F(LiveGameWebcastProgram, TheWebcastAndNetworkTabsShowDuringAGameThatPlaysToItsEndOnTheWebcast)
{
    ASSERT_TRUE(start_program());
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    const fs::path pictures = fs::current_path() / "test_work" / "live_game_webcast";
    fs::create_directories(pictures);
    auto picture = [&](const char* name) {
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(), name);
    };
    program_driver::send_click(peer, window, manage_point);
    ASSERT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, start); }))
        << "the pre-game page did not open\n"
        << kwel_test::read_file(log);
    program_driver::send_click(peer, window, start.point);
    ASSERT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, broadcast_game); }))
        << "the game did not start\n"
        << kwel_test::read_file(log);
    program_driver::send_click(peer, window, webcast_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, defense_title); }))
        << "the webcast tab did not show its defense panel\n"
        << kwel_test::read_file(log);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, webcast_game); }))
        << "the webcast tab has no game controls";
    picture("webcast.png");
    program_driver::send_click(peer, window, name_point);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, return_to_game); }))
        << "the player screen did not open over the game\n"
        << kwel_test::read_file(log);
    EXPECT_TRUE(shows(peer, window, player_bar)) << "the player screen's bar is not the one built headless";
    picture("player_screen.png");
    // His report page in the screen's browser, written for the visit; the screen stays.
    program_driver::send_click(peer, window, report_tab);
    EXPECT_TRUE(program_driver::wait_for_quiet_rect(peer, window, content_band, 6, 30000));
    picture("player_report_page.png");
    EXPECT_TRUE(shows(peer, window, return_to_game)) << "the report view left the player screen";
    program_driver::send_click(peer, window, return_to_game.point);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, defense_title); }))
        << "RETURN TO GAME did not bring the webcast back";
    // The strip's "RETURN TO GAME" under the frame.
    program_driver::send_click(peer, window, name_point);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, strip_return); }))
        << "the player screen's strip did not show";
    program_driver::send_click(peer, window, strip_return.point);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, defense_title); }))
        << "the strip's RETURN TO GAME did not bring the webcast back";
    program_driver::send_click(peer, window, network_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, network_title); }))
        << "the network tab did not show the league's section\n"
        << kwel_test::read_file(log);
    picture("network.png");
    program_driver::send_click(peer, window, webcast_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, webcast_game); }))
        << "the webcast tab did not come back";
    program_driver::send_click(peer, window, webcast_game.point);
    EXPECT_TRUE(program_driver::wait_for(60000, [&] { return shows(peer, window, leave); }))
        << "the game did not play to its end on the webcast\n"
        << kwel_test::read_file(log);
    picture("box_scores.png");
    program_driver::send_click(peer, window, leave.point);
    ASSERT_TRUE(program_driver::wait_for_quiet_rect(peer, window, content_band, 6, 30000));
    stop_program_and_expect_status_0();

    // The world the program saved: the game played.
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const auto* played = static_cast<const SCHEDULED_GAME*>(database->world->scheduled_games.items[game_id - 1]);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(1, played->played);
}
} // namespace
