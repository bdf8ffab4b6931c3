// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game whose starting page is its schedule page: the Play menu's
// "Play Exhibition Game" opens its dialog; two clubs that do not meet today are chosen
// by clicks in its lists; "Play" opens the live page on "Options & Preview"; "Start
// Game" and "GAME" play the exhibition to its end at "Instant" and "LEAVE GAME" brings
// the schedule page back. The saved world holds the exhibition played, and neither
// club's record moved. Every point clicked and every picture waited for comes from the
// same pages built headless in the same skin at the program's size.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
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
#include "pages/schedule/schedule_page_commands.h"
#include "platform/image_cache.h"
#include "platform/platform_clock.h"
#include "sim/engine/game.h"
#include "dialogs/league/exhibition_dialog.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_list_box.h"
#include "pages/live_game/game_view_settings.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/main_menu_model.h"
#include "pages/shell/upper_area_page.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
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

class LiveGameExhibitionProgram : public LiveGameProgramTest
{
  protected:
    LiveGameExhibitionProgram() : LiveGameProgramTest("exhibitionhome", PBP_SPEED_INSTANT) {}

    GAME_PAGE* open_tab(int32_t tab)
    {
        GAME_PAGE* page = game_page();
        page->panel_frame->selected_id = tab;
        EXPECT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->panel_frame, 0, 0));
        manager->show_area(3);
        settle();
        return game_page();
    }

    // The point of a list's row of the value, the list opened and closed again.
    static POINT list_row(WM_LIST_BOX* list, int32_t value)
    {
        POINT at{};
        list->open_at_once();
        for (int32_t row = 0; row < 200; ++row)
            if (WM_BUTTON* line = list->popup_menu->get_item(row); line != nullptr && line->user_data_2 == value)
                at = program_driver::centre_of(line);
        list->close_at_once();
        return at;
    }
    void settle_dialog(EXHIBITION_DIALOG* dialog)
    {
        // Its rebuild after a choice, as the frame's monitor pass makes it.
        dialog->monitor();
        for (int i = 0, still = 0, last_x = -1, last_y = -1; i < 2000 && still < 20; ++i)
        {
            manager->run_frame(false);
            still = dialog->x == last_x && dialog->y == last_y ? still + 1 : 0;
            last_x = dialog->x;
            last_y = dialog->y;
        }
        manager->draw_dirty_rectangles();
    }

    void compute_points() override
    {
        ASSERT_TRUE(program_screen::load_shipped_skin("skin"));
        manager.reset();
        ASSERT_TRUE(open_headless_screen(WIDTH, HEIGHT));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
        register_live_game_screen();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        new LEAGUE_SCHEDULE_PAGE();
        ASSERT_NE(show_content<LEAGUE_SCHEDULE_PAGE>(), nullptr);
        manager->draw_dirty_rectangles();
        content_band = {0, manager->get_area_container(AREA_CONTENT)->y, WIDTH, 24};
        // Two clubs that do not meet today: the home clubs of today's first two games.
        std::vector<int32_t> clubs;
        for (SCHEDULED_GAME* g : games_today())
            if (clubs.size() < 2)
                clubs.push_back(g->home_team);
        ASSERT_EQ(2u, clubs.size());
        away_id = clubs[0];
        home_id = clubs[1];
        away_record = database->get_team(away_id)->record;
        home_record = database->get_team(home_id)->record;
        // The Play menu and its line.
        WM_MENU* play_menu = upper_area_page->menus[MENU_PLAY];
        ASSERT_NE(play_menu, nullptr);
        play_menu_point = program_driver::centre_of(play_menu);
        play_menu->open_at_once();
        manager->draw_dirty_rectangles();
        for (int32_t row = 0; row < 60; ++row)
            if (WM_BUTTON* line = play_menu->popup_menu->get_item(row); line != nullptr && line->user_data_1 == MAIN_MENU_EXHIBITION)
                exhibition_line = {line->x + 20, line->y + line->height / 2};
        play_menu->close_at_once();
        ASSERT_GT(exhibition_line.y, 0);
        // The dialog as the menu opens it, over the top area, on the profile's league.
        local_user.current_league_id = 1;
        auto* dialog = new EXHIBITION_DIALOG();
        manager->get_area_container(AREA_TOP)->add_top_level_object(dialog, false);
        settle_dialog(dialog);
        cancel_disabled_play = target_of(dialog->play_button);
        away_list = program_driver::centre_of(dialog->lists[EXHIBITION_DIALOG::AWAY_TEAM_COMMAND]);
        away_row = list_row(dialog->lists[EXHIBITION_DIALOG::AWAY_TEAM_COMMAND], away_id);
        ASSERT_GT(away_row.y, 0);
        dialog->choose(EXHIBITION_DIALOG::AWAY_TEAM_COMMAND, away_id);
        settle_dialog(dialog);
        home_list = program_driver::centre_of(dialog->lists[EXHIBITION_DIALOG::HOME_TEAM_COMMAND]);
        home_row = list_row(dialog->lists[EXHIBITION_DIALOG::HOME_TEAM_COMMAND], home_id);
        ASSERT_GT(home_row.y, 0);
        dialog->choose(EXHIBITION_DIALOG::HOME_TEAM_COMMAND, home_id);
        settle_dialog(dialog);
        ASSERT_TRUE(dialog->play_button->enabled) << dialog->away_league_id << " " << dialog->home_league_id << " " << dialog->away_team_id << " " << dialog->home_team_id << " want " << away_id << " " << home_id << " league " << database->get_team(away_id)->league_id;
        play = target_of(dialog->play_button);
        ASSERT_NE(play.pixels, cancel_disabled_play.pixels) << "Play shows it is on";
        // The headless game only shows where the program's will stand: the save the page
        // makes before the first pitch would put this exhibition into the program's game,
        // whose own exhibition would then take the next id.
        database->watched_game_open = 1;
        ASSERT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
                  EXHIBITION_DIALOG::handle_callback(dialog->play_button, reinterpret_cast<intptr_t>(dialog),
                                                     EXHIBITION_DIALOG::PLAY_COMMAND));
        delete dialog;
        manager->show_area(3);
        settle();
        GAME_PAGE* page = game_page();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(GAME_TAB_OPTIONS, page->mode);
        exhibition_id = page->game->scheduled_game->game_id;
        start = target_of(page->start_button);
        set_milliseconds_clock(1000);
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->start_button, GAME_START, 0));
        manager->show_area(3);
        settle();
        page = game_page();
        ASSERT_NE(page->game_button, nullptr);
        play_game = target_of(page->game_button);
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

    POINT play_menu_point, exhibition_line, away_list, away_row, home_list, home_row;
    RECT content_band;
    TARGET cancel_disabled_play, play, start, play_game, leave;
    int32_t away_id = 0, home_id = 0, exhibition_id = 0;
    TEAM_RECORD away_record, home_record;
};

TEST_F(LiveGameExhibitionProgram, TheExhibitionDialogPlaysAGameOfTwoClubsChosenByClicks)
{
    ASSERT_TRUE(start_program());
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    const fs::path pictures = fs::current_path() / "test_work" / "live_game_exhibition";
    fs::create_directories(pictures);
    auto picture = [&](const char* name) {
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(), name);
    };
    program_driver::send_click(peer, window, play_menu_point);
    // The menu has slid into place once the program rests again; a fixed pause can end
    // before a loaded machine has drawn it.
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 500, 30000));
    program_driver::send_click(peer, window, exhibition_line);
    ASSERT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, cancel_disabled_play); }))
        << "the dialog did not open with Play off\n"
        << kwel_test::read_file(log);
    picture("dialog.png");
    program_driver::send_click(peer, window, away_list);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    program_driver::send_click(peer, window, away_row);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    program_driver::send_click(peer, window, home_list);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    program_driver::send_click(peer, window, home_row);
    kwel_test::send_motion(peer, window, 5, HEIGHT - 5);
    ASSERT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, play); }))
        << "Play did not come on after both clubs\n"
        << kwel_test::read_file(log);
    picture("dialog_chosen.png");
    program_driver::send_click(peer, window, play.point);
    ASSERT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, start); }))
        << "the live page did not open on Options & Preview\n"
        << kwel_test::read_file(log);
    picture("preview.png");
    program_driver::send_click(peer, window, start.point);
    ASSERT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, play_game); }))
        << "the exhibition did not start\n"
        << kwel_test::read_file(log);
    // The page takes the click between two plays; one that falls while a play is told
    // goes unheard, so "GAME" is clicked again until the box scores stand.
    auto last_click = std::chrono::steady_clock::now();
    program_driver::send_click(peer, window, play_game.point);
    EXPECT_TRUE(program_driver::wait_for(120000, [&] {
        if (shows(peer, window, leave))
            return true;
        if (std::chrono::steady_clock::now() - last_click > std::chrono::milliseconds(1500))
        {
            program_driver::send_click(peer, window, play_game.point);
            last_click = std::chrono::steady_clock::now();
        }
        return false;
    })) << "the exhibition did not play to its end\n"
        << kwel_test::read_file(log);
    picture("box_scores.png");
    program_driver::send_click(peer, window, leave.point);
    ASSERT_TRUE(program_driver::wait_for_quiet_rect(peer, window, content_band, 6, 30000));
    stop_program_and_expect_status_0();

    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const auto* played =
        static_cast<const SCHEDULED_GAME*>(database->world->scheduled_games.items[exhibition_id - 1]);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(1, played->played);
    EXPECT_EQ(GAME_TYPE_EXHIBITION, played->game_type);
    EXPECT_EQ(1900, played->time);
    EXPECT_EQ(away_record.w, database->get_team(away_id)->record.w);
    EXPECT_EQ(away_record.l, database->get_team(away_id)->record.l);
    EXPECT_EQ(home_record.w, database->get_team(home_id)->record.w);
    EXPECT_EQ(home_record.l, database->get_team(home_id)->record.l);
}
} // namespace
