// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game whose starting page is its schedule page and whose manager
// runs a club that plays today: "Manage" on that game's box opens the live game screen
// before the first pitch (its "Cancel Game" button stands where the headless build of
// the same page puts it); on the visitors' lineup tab a player dragged from the club's
// list onto spot 4 shows there; "Cancel Game" brings the schedule page back with the game
// unplayed. The game closed afterwards saves exactly what a run that did nothing saves.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/drag_and_drop.h"
#include "gui/app/panel_frame.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "pages/live_game/game_page.h"
#include "pages/schedule/schedule_page_commands.h"
#include "sim/engine/game.h"
#include "platform/image_cache.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_screen_here.h"
#include "tests/common/program_session.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using program_driver::POINT;
using program_driver::RECT;
constexpr const char* PROGRAM = "bin/vorn";
constexpr const char* WINDOW_TITLE = "Vorn Baseball 9";
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

class LiveGameProgram : public SchedulePagesTest, protected program_session::PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("livegamehome");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        simulate_until(make_date(2, 4, 2010));
        const std::vector<SCHEDULED_GAME*> today = games_today();
        ASSERT_FALSE(today.empty());
        scheduled = today.front();
        game_id = scheduled->game_id;
        // The manager runs the visitors of today's first game; no notice interrupts.
        TEAM* club = database->get_team(scheduled->away_team);
        ASSERT_NE(club, nullptr);
        human->team_id = club->team_id;
        human->league_id = 1;
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        club->human_team = 1;
        club->human_id = human->id;
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        PAGE_LINK schedule;
        schedule.page_id = SCHEDULE_PAGE_ID;
        schedule.write_long(1);
        schedule.write_byte(0);
        schedule.set_title_string("Test League Schedule");
        page_link_lists.home_link.copy_from(schedule);
        APP_FRAMEWORK::save_bookmark_page_links();
        LOCAL_USER profile;
        profile.last_game_name = "schedule.lg";
        profile.show_start_dialog = 0;
        profile.current_league_id = 1;
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data_folder()), profile));
        compute_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        manager->close_all_dialogs(true);
        reset_game_page_state();
        install_drag_handler(nullptr);
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        SchedulePagesTest::TearDown();
    }

    // The "Manage" link and the pre-game page's "Cancel Game" as the shipped skin places
    // them on a window of the program's size, from the same pages built headless.
    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        new LEAGUE_SCHEDULE_PAGE();
        ASSERT_NE(show_content<LEAGUE_SCHEDULE_PAGE>(), nullptr);
        manager->draw_dirty_rectangles();
        WM_BUTTON* manage = nullptr;
        std::vector<WM_SCREEN_OBJECT*> all;
        program_driver::collect(manager->get_area_container(AREA_CONTENT), all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_1 == SCHEDULE_BAND_MANAGE + game_id)
                manage = b;
        ASSERT_NE(manage, nullptr) << "the manager's game offers Manage";
        manage_point = program_driver::centre_of(manage);
        content_band = {0, manager->get_area_container(AREA_CONTENT)->y, WIDTH, 24};
        // The same click headless opens the page the program will show.
        ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, page_handle_callback(manage, SCHEDULE_BAND_MANAGE + game_id, 0));
        auto* page = dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->cancel_button, nullptr);
        manager->draw_dirty_rectangles();
        cancel_point = program_driver::centre_of(page->cancel_button);
        cancel_rect = program_driver::rect_of(page->cancel_button);
        cancel_pixels = program_driver::headless_rect(cancel_rect);
        compute_lineup_points(page);
    }

    // The visitors' lineup tab: its tab, a player of the club's list, spot 4, and spot 4
    // as it looks once that player was dropped there; then "Cancel Game" headless.
    void compute_lineup_points(GAME_PAGE* page)
    {
        // The club's list makes its names draggable through the program's drag handler.
        install_drag_handler(APP_FRAMEWORK::handle_drag_and_drop);
        for (int32_t i = 0; i < page->panel_frame->tab_buttons.count; ++i)
            if (auto* tab = static_cast<WM_BUTTON*>(page->panel_frame->tab_buttons.items[i]);
                tab != nullptr && tab->user_data_2 == GAME_TAB_AWAY_LINEUP)
                lineup_tab_point = program_driver::centre_of(tab);
        ASSERT_GT(lineup_tab_point.x, 0);
        page->panel_frame->selected_id = GAME_TAB_AWAY_LINEUP;
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->panel_frame, 0, 0));
        manager->show_area(3);
        page = dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
        ASSERT_NE(page, nullptr);
        manager->draw_dirty_rectangles();
        // The club's list fills its rows in the frames after it is built.
        for (int i = 0; i < 5; ++i)
            manager->run_frame(false);
        manager->draw_dirty_rectangles();
        ASSERT_NE(page->lineup_name_buttons[4], nullptr);
        spot_rect = program_driver::rect_of(page->lineup_name_buttons[4]);
        spot_before = program_driver::headless_rect(spot_rect);
        drop_point = program_driver::centre_of(page->lineup_name_buttons[4]);
        std::vector<WM_SCREEN_OBJECT*> all;
        program_driver::collect(page->panel_frame, all);
        WM_BUTTON* bench = nullptr;
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o);
                bench == nullptr && b != nullptr && b->drag_callback != nullptr && b->drag_user_data_2 == 0)
                bench = b;
        ASSERT_NE(bench, nullptr) << "the club's list offers a player to drag";
        bench_point = program_driver::centre_of(bench);
        bench_id = static_cast<int32_t>(bench->drag_user_data_1);
        DROP_SCENE scene;
        scene.full_screen = page;
        ASSERT_TRUE(dispatch_drop(scene, bench, page->lineup_name_buttons[4], static_cast<int16_t>(drop_point.x),
                                  static_cast<int16_t>(drop_point.y), bench_id, 0)
                        .rebuild);
        for (int i = 0; i < 5; ++i)
            manager->run_frame(false);
        manager->draw_dirty_rectangles();
        page = dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page));
        ASSERT_NE(page->lineup_name_buttons[4], nullptr);
        ASSERT_EQ(spot_rect.y, page->lineup_name_buttons[4]->y);
        spot_after = program_driver::headless_rect(spot_rect);
        ASSERT_NE(spot_before, spot_after) << "the dropped player's name shows in spot 4";
        ASSERT_EQ(WM_RESULT_RECREATE_ALL_PAGES, page->handle(page->cancel_button, GAME_CANCEL, 0));
        ASSERT_EQ(page->game, nullptr);
    }

    // The saved game's files as the program left them, without their save time.
    std::map<std::string, database_game_fixture::Bytes> saved_files()
    {
        std::map<std::string, database_game_fixture::Bytes> files;
        for (const auto& entry : fs::directory_iterator(saved_games + "/schedule.lg"))
            if (entry.is_regular_file() && entry.path().extension() == ".dat")
                files[entry.path().filename().string()] = database_game_fixture::without_save_time(
                    database_game_fixture::read_bytes(entry.path().string()), entry.path().filename().string());
        return files;
    }
    // The game's played flag in the saved world.
    bool saved_game_played()
    {
        reset_databases();
        database = new DATABASE("schedule.lg");
        db = database;
        EXPECT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
        auto* g = database->world != nullptr && game_id <= database->world->scheduled_games.count
                      ? static_cast<SCHEDULED_GAME*>(database->world->scheduled_games.items[game_id - 1])
                      : nullptr;
        return g == nullptr || g->played != 0;
    }

    SCHEDULED_GAME* scheduled = nullptr;
    int32_t game_id = 0;
    POINT manage_point, cancel_point, lineup_tab_point, bench_point, drop_point;
    RECT cancel_rect, content_band, spot_rect;
    std::vector<unsigned long> cancel_pixels, spot_before, spot_after;
    int32_t bench_id = 0;
};

TEST_F(LiveGameProgram, ManageOpensThePreGamePageAndCancelLeavesTheGameUnplayed)
{
    // A run that only opens and closes the game: what the program saves by itself.
    ASSERT_TRUE(start_program());
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    stop_program_and_expect_status_0();
    const auto untouched = saved_files();
    ASSERT_FALSE(untouched.empty());

    ASSERT_TRUE(start_program());
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    const std::vector<unsigned long> schedule_band = program_driver::grab_rect(peer, window, content_band);
    program_driver::send_click(peer, window, manage_point);
    // The full-screen page stands with "Cancel Game" where the headless page has it.
    EXPECT_TRUE(program_driver::wait_for(30000, [&]
                                         { return program_driver::grab_rect(peer, window, cancel_rect) == cancel_pixels; }))
        << "the pre-game page did not open\n"
        << kwel_test::read_file(log);
    const fs::path pictures = fs::current_path() / "test_work" / "live_game_program";
    fs::create_directories(pictures);
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(), "pre_game.png");
    // The visitors' lineup tab, and a player of the club's list dragged onto spot 4: the
    // spot shows him as the headless page does after the same drop.
    program_driver::send_click(peer, window, lineup_tab_point);
    EXPECT_TRUE(program_driver::wait_for(
        30000, [&] { return program_driver::grab_rect(peer, window, spot_rect) == spot_before; }))
        << "the lineup tab did not open";
    program_driver::send_drag(peer, window, bench_point, drop_point);
    // The pointer leaves the name, which would otherwise show its hover look.
    kwel_test::send_motion(peer, window, WIDTH / 2, 40);
    EXPECT_TRUE(program_driver::wait_for(
        30000, [&] { return program_driver::grab_rect(peer, window, spot_rect) == spot_after; }))
        << "spot 4 does not show the dropped player";
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(), "lineup_drop.png");
    program_driver::send_click(peer, window, cancel_point);
    // The schedule page is back as it was.
    EXPECT_TRUE(program_driver::wait_for(
        30000, [&] { return program_driver::grab_rect(peer, window, content_band) == schedule_band; }))
        << "the schedule page did not come back";
    ASSERT_TRUE(program_driver::wait_for_quiet_rect(peer, window, content_band, 6, 30000));
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(), "after_cancel.png");
    stop_program_and_expect_status_0();
    const auto after = saved_files();
    EXPECT_EQ(untouched.size(), after.size());
    for (const auto& [name, bytes] : untouched)
    {
        const auto found = after.find(name);
        ASSERT_NE(found, after.end()) << name;
        size_t first = 0, count = 0;
        for (size_t i = 0; i < bytes.size() && i < found->second.size(); ++i)
            if (bytes[i] != found->second[i])
            {
                if (count == 0)
                    first = i;
                ++count;
            }
        EXPECT_TRUE(found->second == bytes) << name << " differs after a cancelled game: " << count << " bytes from "
                                            << first << " sizes " << bytes.size() << " " << found->second.size();
    }
    EXPECT_FALSE(saved_game_played());
}
} // namespace

namespace
{
// The broadcast tab built headless in the shipped skin at the program's size, the game
// as a test harness leaves it in the 3rd inning: everything stands on the screen, and a
// changed count redraws the count header's digits.
TEST_F(LiveGameProgram, TheBroadcastTabStandsOnTheScreenAndItsCountRedraws)
{
    ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1, open_live_game(find_playable_game(game_id)));
    auto current = [&] { return dynamic_cast<GAME_PAGE*>(static_cast<WM_PAGE_BASE*>(manager->get_area(3)->current().page)); };
    GAME_PAGE* page = current();
    ASSERT_NE(page, nullptr);
    GAME* game = page->game;
    game->not_started = 0;
    scheduled->innings = 3;
    game->batting_side = 1;
    game->fielding_side = 0;
    game->current_batter = game->get_lineup_player(1, 0);
    game->current_pitcher = database->get_player(game->teams[0]->game_starting_pitcher_id);
    page->panel_frame->selected_id = GAME_TAB_BROADCAST;
    ASSERT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->panel_frame, 0, 0));
    manager->show_area(3);
    manager->draw_dirty_rectangles();
    page = current();
    ASSERT_NE(page->balls_label, nullptr);
    std::vector<WM_SCREEN_OBJECT*> all;
    program_driver::collect(manager->get_area_container(3), all);
    for (WM_SCREEN_OBJECT* o : all)
        if (o->visible && o->width > 0 && o->height > 0)
        {
            EXPECT_GE(o->x, 0);
            EXPECT_GE(o->y, 0);
            EXPECT_LE(o->x + o->width, WIDTH + 1) << "an object leaves the screen";
            EXPECT_LE(o->y + o->height, HEIGHT + 1) << "an object leaves the screen";
        }
    const RECT balls = program_driver::rect_of(page->balls_label);
    const std::vector<unsigned long> none = program_driver::headless_rect(balls);
    game->balls = 3;
    page->update_scoreboard();
    manager->draw_dirty_rectangles();
    EXPECT_NE(none, program_driver::headless_rect(balls)) << "the balls digit is drawn again";
    const fs::path pictures = fs::current_path() / "test_work" / "live_game_program";
    fs::create_directories(pictures);
    IMAGE* screen = get_screen_image(0);
    FOLDER target = database_test_paths::folder_at_path(pictures.string());
    screen->save_png_file(&target, "broadcast_headless.png");
    game->not_started = 1;
    scheduled->innings = 0;
    page->panel_frame->selected_id = GAME_TAB_OPTIONS;
    page->handle(page->panel_frame, 0, 0);
    manager->show_area(3);
    current()->handle(current()->cancel_button, GAME_CANCEL, 0);
}
} // namespace
