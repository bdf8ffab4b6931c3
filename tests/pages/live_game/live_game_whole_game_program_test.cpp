// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game whose starting page is its schedule page and whose manager
// runs a club that plays today: "Manage" opens the live game screen and "Start Game"
// starts the game. In one test a bench player dragged onto the first batter's spot
// pinch hits, a key decides a pitch, the network and box score tabs show the game in
// progress, a reliever dragged onto the pitcher takes over and the pinch hitter is given
// his predecessor's place by mouse, and "GAME" plays it to its end with nine in the
// club's order and field; in another plate appearances stepped one by one are told in
// the play-by-play box and the game log, and the played game's "Watch Replay " link
// opens the replay viewer. Every point clicked and every picture waited for comes from
// the same pages built headless in the same skin at the program's size. The game the
// program saves on its way out is played, its replay is stored and reads back, and its
// box score page names the final score the schedule records.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/drag_and_drop.h"
#include "gui/widgets/wm_drag_handler.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "model/teams/team.h"
#include "platform/keyboard_handler.h"
#include "gui/widgets/wm_grid_row.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_list_box.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "pages/schedule/replay_page.h"
#include "pages/schedule/schedule_page_commands.h"
#include "platform/image_cache.h"
#include "platform/input_state.h"
#include "platform/platform_clock.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_replay.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_screen_here.h"
#include "tests/reports/strict_html.h"
#include "tests/pages/live_game/live_game_program_fixture.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/baseball_code_texts.h"
#include "util/page_link.h"
#include "util/kept_game_file.h"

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
// The plate appearances the whole-game test steps one by one after its pitching change.
constexpr int32_t STEPPED_AT_BATS = 5;

class LiveGameWholeGameProgram : public LiveGameProgramTest
{
  protected:
    LiveGameWholeGameProgram() : LiveGameProgramTest("wholegamehome") {}


    // The pages the program will show, built headless in the shipped skin at its size,
    // and the game played through them; the files that game left are removed again so
    // that only the program's own run can make them.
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
        auto* page = dynamic_cast<GAME_PAGE*>(area_page(3));
        ASSERT_NE(page, nullptr);
        manager->draw_dirty_rectangles();
        start = target_of(page->start_button);
        set_milliseconds_clock(1000);
        ASSERT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->start_button, GAME_START, 0));
        manager->show_area(3);
        for (int i = 0; i < 50 && !(dynamic_cast<GAME_PAGE*>(area_page(3))->is_decision_awaited()); ++i)
            manager->run_frame(false);
        page = dynamic_cast<GAME_PAGE*>(area_page(3));
        ASSERT_TRUE(page->is_decision_awaited());
        settle();
        page = dynamic_cast<GAME_PAGE*>(area_page(3));
        ASSERT_NE(page->game_button, nullptr);
        ASSERT_TRUE(page->game_button->visible);
        play_game = target_of(page->game_button);
        // The pitcher's card on the ballpark picture and the count header's balls digit,
        // as the program must draw them at the first decision.
        ASSERT_NE(page->player_cards[6], nullptr);
        // The middle of its name band, which hides the field below it (the headless page
        // has no field picture to draw).
        pitcher_card.rect = program_driver::rect_of(page->player_cards[6]);
        pitcher_card.rect = {pitcher_card.rect.x + 14, pitcher_card.rect.y + 5, 100, 10};
        pitcher_card.pixels = program_driver::headless_rect(pitcher_card.rect);
        ASSERT_NE(page->balls_label, nullptr);
        balls_digit = target_of(page->balls_label);
        network_tab = tab_point(page, GAME_TAB_NETWORK);
        box_scores_tab = tab_point(page, GAME_TAB_BOX_SCORES);
        broadcast_tab = tab_point(page, GAME_TAB_BROADCAST);
        lineup_tab = tab_point(page, GAME_TAB_AWAY_LINEUP);
        game_log_tab = tab_point(page, GAME_TAB_GAME_LOG);
        ASSERT_GT(network_tab.x, 0);
        ASSERT_GT(box_scores_tab.x, 0);
        ASSERT_GT(lineup_tab.x, 0);
        ASSERT_GT(game_log_tab.x, 0);
        // A pinch hitter for the first batter: a bench player of the club's list dragged
        // onto the batter's spot of the visitors' lineup tab.
        install_drag_handler(APP_FRAMEWORK::handle_drag_and_drop);
        page = open_tab(GAME_TAB_AWAY_LINEUP);
        {
            const GAME* g = page->game;
            ASSERT_EQ(0, g->batting_side) << "the manager's club bats first";
            const int32_t slot = g->lineup_spot[0] + 1;
            pinch_slot = slot;
            ASSERT_NE(page->lineup_name_buttons[slot], nullptr);
            batter_spot = target_of(page->lineup_name_buttons[slot]);
            WM_BUTTON* bench = first_draggable_not_playing(page, g->teams[0], -1);
            ASSERT_NE(bench, nullptr) << "the club's list offers a bench player";
            pinch_hitter_id = static_cast<int32_t>(bench->drag_user_data_1);
            pinch_from = program_driver::centre_of(bench);
            ASSERT_TRUE(drop_on(page, bench, page->lineup_name_buttons[slot], batter_spot.point));
            page = game_page();
            ASSERT_EQ(pinch_hitter_id, page->game->teams[0]->game_lineup[slot - 1].player_id)
                << "the dropped player bats in the spot";
            ASSERT_NE(page->lineup_name_buttons[slot], nullptr);
            batter_spot.pixels = program_driver::headless_rect(batter_spot.rect);
        }
        page = open_tab(GAME_TAB_BROADCAST);
        for (int i = 0; i < 50 && !game_page()->is_decision_awaited(); ++i)
            manager->run_frame(false);
        settle();
        page = game_page();
        ASSERT_TRUE(page->is_decision_awaited());
        // One key decides ("1", the first decision): the pitch is told and the box names
        // the key it waits for.
        push_typed_char('1');
        for (int i = 0; i < 200 && !game_page()->waiting; ++i)
        {
            // The lines are told one per delay of the program's speed.
            set_milliseconds_clock(static_cast<uint32_t>(2000 + 500 * i));
            manager->run_frame(false);
        }
        page = game_page();
        ASSERT_TRUE(page->waiting);
        settle();
        ASSERT_NE(page->continue_button, nullptr);
        ASSERT_TRUE(page->continue_button->visible);
        ASSERT_STREQ("Press SPACE for the pitch", page->continue_button->get_text());
        prompt = target_of(page->continue_button);
        set_last_key(PC_KEY_SPACE);
        settle();
        ASSERT_FALSE(game_page()->waiting);
        // The network tab during the game: the watched game's league has its games.
        page = open_tab(GAME_TAB_NETWORK);
        ASSERT_NE(page->other_games_grid, nullptr);
        const WM_GRID_ROW* title_row = page->other_games_grid->get_row(1);
        ASSERT_NE(title_row, nullptr);
        network_title = target_of(title_row->get_cell_object(0));
        page = open_tab(GAME_TAB_BOX_SCORES);
        page = open_tab(GAME_TAB_BROADCAST);
        for (int i = 0; i < 50 && !game_page()->is_decision_awaited(); ++i)
            manager->run_frame(false);
        settle();
        page = game_page();
        // The rest of the half inning by its quick-play button; in the home side's half a
        // reliever of the club's list dragged onto the current pitcher.
        ASSERT_TRUE(page->half_inning_button != nullptr && page->half_inning_button->visible);
        half_inning = target_of(page->half_inning_button);
        page->handle(page->half_inning_button, GAME_PLAY_HALF_INNING, 0);
        for (int i = 0; i < 2000 && !(game_page()->game->batting_side == 1 && game_page()->is_decision_awaited()); ++i)
        {
            set_milliseconds_clock(static_cast<uint32_t>(200000 + 500 * i));
            if (game_page()->waiting)
                set_last_key(PC_KEY_SPACE);
            manager->run_frame(false);
        }
        page = game_page();
        ASSERT_EQ(1, page->game->batting_side) << "the half inning was not played";
        ASSERT_TRUE(page->is_decision_awaited());
        page = open_tab(GAME_TAB_AWAY_LINEUP);
        {
            ASSERT_NE(page->roster_panel, nullptr);
            // The club's list shows its pitchers now, as its position filter says.
            {
                std::vector<WM_SCREEN_OBJECT*> all;
                program_driver::collect(page->roster_panel, all);
                WM_BUTTON* filter = nullptr;
                for (WM_SCREEN_OBJECT* o : all)
                    if (auto* b = dynamic_cast<WM_BUTTON*>(o); filter == nullptr && b != nullptr &&
                                                               b->get_text() != nullptr &&
                                                               std::string(b->get_text()) == "Position: All Pitchers")
                        filter = b;
                ASSERT_NE(filter, nullptr) << "the club's list does not show its pitchers";
                pitchers_list = target_of(filter);
            }
            ASSERT_NE(page->lineup_name_buttons[10], nullptr);
            pitcher_spot = target_of(page->lineup_name_buttons[10]);
            const int32_t current = page->game->current_pitcher != nullptr ? page->game->current_pitcher->id : 0;
            WM_BUTTON* reliever = first_draggable_not_playing(page, page->game->teams[0], current);
            ASSERT_NE(reliever, nullptr) << "the club's list offers a reliever";
            reliever_id = static_cast<int32_t>(reliever->drag_user_data_1);
            reliever_from = program_driver::centre_of(reliever);
            ASSERT_TRUE(drop_on(page, reliever, page->lineup_name_buttons[10], pitcher_spot.point));
            page = game_page();
            ASSERT_NE(page->game->current_pitcher, nullptr);
            ASSERT_EQ(reliever_id, page->game->current_pitcher->id) << "the reliever pitches";
            pitcher_spot.pixels = program_driver::headless_rect(pitcher_spot.rect);
            // The pinch hitter has no place in the field yet: the page keeps the lineup
            // tab until the user gives him the one his predecessor left, by his position
            // list: opened by a click, its entry under the pointer highlighted, taken by
            // a click.
            missing_position = page->game->find_uncovered_position(0);
            ASSERT_GT(missing_position, 0) << "the pinch hitter's predecessor left a place";
            ASSERT_EQ(0, page->game->teams[0]->game_lineup[pinch_slot - 1].position);
            WM_LIST_BOX* list = page->position_lists[pinch_slot];
            ASSERT_NE(list, nullptr);
            position_list = target_of(list);
            // What lies under the entry while the list is closed: a click that fell
            // through would open it (another spot's list, or a name's player screen).
            list->open_at_once();
            settle();
            WM_BUTTON* entry = nullptr;
            for (int32_t row = 0; row < list->popup_menu->line_count; ++row)
                if (WM_BUTTON* line = list->popup_menu->get_item(row);
                    line != nullptr && static_cast<int32_t>(line->user_data_2) == missing_position)
                    entry = line;
            ASSERT_NE(entry, nullptr) << "the list offers the open place";
            ASSERT_TRUE(entry->visible);
            position_entry = target_of(entry);
            set_mouse_position(static_cast<int16_t>(position_entry.point.x), static_cast<int16_t>(position_entry.point.y));
            settle();
            position_entry_hovered = target_of(entry);
            ASSERT_NE(position_entry.pixels, position_entry_hovered.pixels) << "the entry under the pointer looks the same";
            // The keys reach it by its first letter: the first press the first entry with
            // that letter, each further press the next.
            const std::string caption = entry->get_text();
            ASSERT_FALSE(caption.empty());
            position_letter = static_cast<char>(std::tolower(static_cast<unsigned char>(caption[0])));
            for (int32_t row = 0; row < list->popup_menu->line_count; ++row)
                if (WM_BUTTON* line = list->popup_menu->get_item(row); line != nullptr && row <= entry_row(list, entry) &&
                                                                      line->get_text() != nullptr &&
                                                                      std::tolower(static_cast<unsigned char>(
                                                                          line->get_text()[0])) == position_letter)
                    ++position_letter_presses;
            list->close_at_once();
            set_mouse_position(-1, -1);
            settle();
            list->select_value(missing_position, true);
            page->handle(list, GAME_POSITION_LIST + pinch_slot - 1, 0);
            settle();
            page = game_page();
            ASSERT_EQ(missing_position, page->game->teams[0]->game_lineup[pinch_slot - 1].position);
            ASSERT_EQ(0, page->game->find_uncovered_position(0));
            ASSERT_NE(page->position_lists[pinch_slot], nullptr);
            position_list.pixels = program_driver::headless_rect(position_list.rect);
            for (int32_t slot = 1; slot <= 9 && behind_entry.pixels.empty(); ++slot)
                for (WM_SCREEN_OBJECT* o : {static_cast<WM_SCREEN_OBJECT*>(page->position_lists[slot]),
                                            static_cast<WM_SCREEN_OBJECT*>(page->lineup_name_buttons[slot])})
                    if (o != nullptr && slot != pinch_slot && o->contains_point(static_cast<int16_t>(position_entry.point.x),
                                                                                static_cast<int16_t>(position_entry.point.y)))
                        behind_entry = target_of(o);
        }
        page = open_tab(GAME_TAB_BROADCAST);
        for (int i = 0; i < 2000 && !game_page()->is_decision_awaited(); ++i)
        {
            set_milliseconds_clock(static_cast<uint32_t>(2000000 + 500 * i));
            if (game_page()->waiting)
                set_last_key(PC_KEY_SPACE);
            manager->run_frame(false);
        }
        settle();
        page = game_page();
        ASSERT_TRUE(page->at_bat_button != nullptr && page->at_bat_button->visible)
            << page->is_decision_awaited() << " waiting " << page->waiting << " playing " << page->playing << " phase "
            << page->phase << " game " << (page->game_button != nullptr && page->game_button->visible) << " top "
            << count_visible_top_level_objects() << " mode " << page->mode << " player " << page->player_id << " "
            << ::testing::PrintToString(hooks.errors);
        at_bat = program_driver::centre_of(page->at_bat_button);
        pbp_look = look_of_pbp_box(page);
        ASSERT_TRUE(page->game_button != nullptr && page->game_button->visible);
        ASSERT_EQ(WM_RESULT_RECREATE_PAGE, page->handle(page->game_button, GAME_PLAY_GAME, 0));
        manager->request_rebuild(3);
        settle();
        page = dynamic_cast<GAME_PAGE*>(area_page(3));
        ASSERT_EQ(GAME_TAB_BOX_SCORES, page->mode);
        settle();
        page = dynamic_cast<GAME_PAGE*>(area_page(3));
        leave = target_of(page->leave_button);
        ASSERT_EQ(WM_RESULT_RECREATE_ALL_PAGES, page->handle(page->leave_button, GAME_LEAVE, 0));
        manager->request_rebuild(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
        settle();
        ASSERT_EQ(1, scheduled->has_replay);
        WM_BUTTON* replay_link = find_button(AREA_CONTENT, SCHEDULE_BAND_WATCH_REPLAY + game_id);
        ASSERT_NE(replay_link, nullptr) << "the played game offers its replay";
        replay_point = program_driver::centre_of(replay_link);
        ASSERT_EQ(WM_RESULT_SHOW_AREAS + 1,
                  area_page(AREA_CONTENT)->handle(replay_link, SCHEDULE_BAND_WATCH_REPLAY + game_id, 0))
            << ::testing::PrintToString(hooks.errors);
        auto* viewer = dynamic_cast<REPLAY_PAGE*>(area_page(3));
        ASSERT_NE(viewer, nullptr);
        settle();
        viewer = dynamic_cast<REPLAY_PAGE*>(area_page(3));
        ASSERT_NE(viewer->leave_button, nullptr);
        leave_replay = target_of(viewer->leave_button);
        viewer->handle(viewer->leave_button, REPLAY_LEAVE, 0);
        reset_platform_clock();
        fs::remove(database->replays_folder->get_path(get_replay_file_name(game_id).c_str()));
        delete_kept_file(*database->html_box_scores_folder, box_name().c_str());
    }
    static int32_t entry_row(WM_LIST_BOX* list, WM_BUTTON* entry)
    {
        for (int32_t row = 0; row < list->popup_menu->line_count; ++row)
            if (list->popup_menu->get_item(row) == entry)
                return row;
        return -1;
    }
    // The first player of the club's list offered for a drag who is not in the game's
    // lineup (nor the pitcher `also_not`).
    static WM_BUTTON* first_draggable_not_playing(GAME_PAGE* page, const TEAM* team, int32_t also_not)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        program_driver::collect(page->roster_panel, all);
        for (WM_SCREEN_OBJECT* o : all)
        {
            auto* b = dynamic_cast<WM_BUTTON*>(o);
            if (b == nullptr || b->drag_callback == nullptr || b->drag_user_data_2 != 0 || !b->visible)
                continue;
            const auto id = static_cast<int32_t>(b->drag_user_data_1);
            bool playing = id == also_not || id == team->game_starting_pitcher_id;
            for (const TEAM_LINEUP_SPOT& spot : team->game_lineup)
                playing = playing || spot.player_id == id;
            if (!playing)
                return b;
        }
        return nullptr;
    }
    // A drop as the program's drag handler makes it, and the page it leaves.
    bool drop_on(GAME_PAGE* page, WM_BUTTON* dragged, WM_SCREEN_OBJECT* target, POINT at)
    {
        DROP_SCENE scene;
        scene.full_screen = page;
        const bool rebuilt = dispatch_drop(scene, dragged, target, static_cast<int16_t>(at.x), static_cast<int16_t>(at.y),
                                           static_cast<int32_t>(dragged->drag_user_data_1), 0)
                                 .rebuild;
        settle();
        return rebuilt;
    }
    GAME_PAGE* open_tab(int32_t tab)
    {
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            GAME_PAGE* page = game_page();
            page->panel_frame->selected_id = tab;
            EXPECT_EQ(WM_RESULT_SHOW_AREAS, page->handle(page->panel_frame, 0, 0));
            manager->show_area(3);
            settle();
            if (game_page()->mode == tab)
                break;
            std::cerr << "tab " << tab << " not shown, attempt " << attempt << std::endl;
        }
        return game_page();
    }
    std::string box_name() const { return "game_box_" + std::to_string(game_id) + ".html"; }

    // The process's user and system time so far (from /proc).
    static double cpu_seconds(pid_t pid)
    {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const size_t close = text.rfind(')');
        if (close == std::string::npos)
            return 0.0;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        unsigned long long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i)
        {
            if (i == 14)
                utime = std::stoull(field);
            if (i == 15)
                stime = std::stoull(field);
        }
        return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    bool shows(Display* peer, Window window, const TARGET& t)
    {
        return program_driver::grab_rect(peer, window, t.rect) == t.pixels;
    }

    // The program started on the test's game, its live page opened with "Manage" and the
    // game started, the broadcast tab showing its controls; pictures go to the folder.
    void start_the_game(const char* folder)
    {
        ASSERT_TRUE(start_program());
        ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
            << "the first page did not settle";
        pictures = fs::current_path() / "test_work" / folder;
        fs::create_directories(pictures);
        program_driver::send_click(peer, window, manage_point);
        ASSERT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, start); }))
            << "the pre-game page did not open\n"
            << kwel_test::read_file(log);
        program_driver::send_click(peer, window, start.point);
        ASSERT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, play_game); }))
            << "the game did not start\n"
            << kwel_test::read_file(log);
    }
    void picture(const char* name) const
    {
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(), name);
    }

    fs::path pictures;
    POINT manage_point, replay_point, network_tab, box_scores_tab, broadcast_tab, lineup_tab, game_log_tab;
    POINT pinch_from, reliever_from, at_bat;
    RECT content_band;
    TARGET start, play_game, leave, leave_replay, pitcher_card, balls_digit, prompt, network_title;
    TARGET batter_spot, pitcher_spot, pitchers_list, half_inning;
    PBP_BOX_LOOK pbp_look;
    TARGET position_list, position_entry, position_entry_hovered, behind_entry;
    char position_letter = 0;
    int32_t position_letter_presses = 0;
    int32_t pinch_hitter_id = 0, reliever_id = 0, pinch_slot = 0, missing_position = 0;
};

// The manager changes his game by mouse and keys on the live page while it is played
// and plays the rest by "GAME": the game the program saves holds his changes to its end.
TEST_F(LiveGameWholeGameProgram, ChangesMadeByMouseDuringTheGameHoldToItsEnd)
{
    ASSERT_NO_FATAL_FAILURE(start_the_game("live_game_whole_game"));
    picture("started.png");
    EXPECT_TRUE(program_driver::wait_for(10000, [&] { return shows(peer, window, pitcher_card); }))
        << "the pitcher's card is not drawn where the page puts it";
    EXPECT_TRUE(shows(peer, window, balls_digit)) << "the count header's balls digit";
    // Waiting for the user's decision the program sleeps on input.
    {
        const double before = cpu_seconds(pid);
        const auto wall = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const double used = cpu_seconds(pid) - before;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
        std::cerr << "cpu while a decision is awaited: " << 100.0 * used / seconds << "%" << std::endl;
        EXPECT_LT(used / seconds, 0.05);
    }
    // A pinch hitter by mouse for the first batter: a bench player dragged onto his spot.
    program_driver::send_click(peer, window, lineup_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return !shows(peer, window, play_game); }))
        << "the lineup tab did not open";
    program_driver::wait_for_quiet_rect(peer, window, batter_spot.rect, 4, 10000);
    program_driver::send_drag(peer, window, pinch_from, batter_spot.point);
    kwel_test::send_motion(peer, window, WIDTH / 2, 40);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, batter_spot); }))
        << "the pinch hitter does not show in the batter's spot\n"
        << kwel_test::read_file(log);
    program_driver::send_click(peer, window, broadcast_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, play_game); }))
        << "the broadcast tab did not come back after the pinch hitter";
    // One key decides, the pitch is told with the key named, the space bar goes on. A key
    // that arrives while the game still stands after the tab came back is dropped, as the
    // game drops every key pressed while it stood (a loaded machine takes a while to go
    // on): pressed again, as a user would, until the prompt shows.
    bool decided = false;
    for (int attempt = 0; attempt < 6 && !decided; ++attempt)
    {
        kwel_test::send_program_key(peer, window, XK_1, 0, 30000, 30000);
        decided = program_driver::wait_for(5000, [&] { return shows(peer, window, prompt); });
    }
    EXPECT_TRUE(decided) << "no prompt after the decision key\n" << kwel_test::read_file(log);
    picture("after_decision.png");
    kwel_test::send_program_key(peer, window, XK_space, 0, 30000, 30000);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return !shows(peer, window, prompt); }))
        << "the space bar did not go on";
    // The day's games on the network tab, the watched one's league first.
    program_driver::send_click(peer, window, network_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, network_title); }))
        << "the network tab does not list the league's games\n"
        << kwel_test::read_file(log);
    picture("network.png");
    // The box score of the game in progress, written when its tab is shown.
    program_driver::send_click(peer, window, box_scores_tab);
    // The program keeps it compressed; its reader gives the page.
    const auto box_page = [&]
    {
        std::string text;
        return read_kept_file(*database->html_box_scores_folder, box_name().c_str(), &text) ? text : std::string();
    };
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return !box_page().empty(); }))
        << "the box scores tab wrote no page during the game";
    program_driver::wait_for_quiet_rect(peer, window, content_band, 4, 10000);
    picture("box_scores_during_game.png");
    {
        const std::string during = box_page();
        const TEAM* away = database->get_team(scheduled->away_team);
        ASSERT_NE(away, nullptr);
        EXPECT_NE(during.find(away->name.c_str()), std::string::npos) << "the page names the visitors";
        EXPECT_EQ(during.find("File not found"), std::string::npos);
    }
    program_driver::send_click(peer, window, broadcast_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, play_game); }))
        << "the broadcast tab did not come back with its controls";
    // The rest of the half inning, then a pitching change by mouse in the home half: the
    // lineup tab shows the club's pitchers once the club is in the field.
    program_driver::send_click(peer, window, half_inning.point);
    bool fielding = false;
    for (int tries = 0; tries < 30 && !fielding; ++tries)
    {
        program_driver::wait_for(3000, [&] { return shows(peer, window, play_game); });
        program_driver::send_click(peer, window, lineup_tab);
        fielding = program_driver::wait_for(3000, [&] { return shows(peer, window, pitchers_list); });
        if (!fielding)
            program_driver::send_click(peer, window, broadcast_tab);
    }
    EXPECT_TRUE(fielding) << "the club's pitchers never showed on its lineup tab\n" << kwel_test::read_file(log);
    program_driver::wait_for_quiet_rect(peer, window, pitcher_spot.rect, 4, 10000);
    program_driver::send_drag(peer, window, reliever_from, pitcher_spot.point);
    kwel_test::send_motion(peer, window, WIDTH / 2, 40);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, pitcher_spot); }))
        << "the reliever does not show as the current pitcher\n"
        << kwel_test::read_file(log);
    picture("pitching_change.png");
    // The pinch hitter takes the place his predecessor left, by mouse: the click opens
    // his position list, the entry under the pointer lights up, a click on it takes it,
    // and nothing behind the list gets the click.
    program_driver::send_click(peer, window, position_list.point);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, position_entry); }))
        << "the position list did not open\n"
        << kwel_test::read_file(log);
    kwel_test::send_motion(peer, window, position_entry.point.x, position_entry.point.y);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, position_entry_hovered); }))
        << "the entry under the pointer is not highlighted";
    picture("position_list_open.png");
    program_driver::send_click(peer, window, position_entry.point);
    kwel_test::send_motion(peer, window, WIDTH / 2, 40);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, position_list); }))
        << "the click did not take the position\n"
        << kwel_test::read_file(log);
    program_driver::wait_for_quiet_rect(peer, window, position_list.rect, 4, 10000);
    picture("pinch_hitter_placed.png");
    EXPECT_TRUE(shows(peer, window, pitcher_spot)) << "the lineup tab is gone after the click";
    if (!behind_entry.pixels.empty())
    {
        EXPECT_TRUE(shows(peer, window, behind_entry)) << "the click fell through to what lies under the list";
    }
    program_driver::send_click(peer, window, broadcast_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, play_game); }))
        << "the broadcast tab did not come back after the pitching change";
    // The rest of the game by "GAME".
    program_driver::send_click(peer, window, play_game.point);
    EXPECT_TRUE(program_driver::wait_for(60000, [&] { return shows(peer, window, leave); }))
        << "the box scores did not show\n"
        << kwel_test::read_file(log);
    picture("box_scores.png");
    // The game log tab after the game: its page written and shown.
    const fs::path log_file =
        fs::path(database->html_game_logs_folder->get_path(("log_" + std::to_string(game_id) + ".html").c_str()));
    program_driver::send_click(peer, window, game_log_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return fs::exists(log_file); }))
        << "the game log tab wrote no page";
    program_driver::wait_for_quiet_rect(peer, window, content_band, 4, 10000);
    picture("game_log.png");
    const std::string game_log = kwel_test::read_file(log_file.string());
    program_driver::send_click(peer, window, box_scores_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, leave); }));
    program_driver::send_click(peer, window, leave.point);
    ASSERT_TRUE(program_driver::wait_for_quiet_rect(peer, window, content_band, 6, 30000));
    picture("schedule_after.png");
    stop_program_and_expect_status_0();

    // The world the program saved: the game played, its replay stored and whole.
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    auto* played = static_cast<SCHEDULED_GAME*>(database->world->scheduled_games.items[game_id - 1]);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(1, played->played);
    EXPECT_EQ(1, played->has_replay);
    GAME_REPLAY* replay = read_replay_file(*database->replays_folder, get_replay_file_name(game_id).c_str());
    ASSERT_NE(replay, nullptr);
    ASSERT_GT(replay->entries.count, 50);
    const GAME_REPLAY_ENTRY* last = replay->get_entry(replay->entries.count - 1);
    EXPECT_EQ(played->runs0, last->runs[0]);
    EXPECT_EQ(played->runs1, last->runs[1]);
    // The reliever pitched to the home side.
    bool pitched = false;
    for (int32_t i = 0; i < replay->entries.count; ++i)
    {
        const GAME_REPLAY_ENTRY* e = replay->get_entry(i);
        pitched = pitched || (e->half == 1 && e->fielder_ids[1] == reliever_id);
    }
    EXPECT_TRUE(pitched) << "the reliever never pitched";
    // The pinch hitter batted and then played the place he was given; to the last pitch
    // the club had nine in its batting order and nine in the field.
    bool pinch_hit = false, placed = false;
    int32_t holes = 0;
    for (int32_t i = 0; i < replay->entries.count; ++i)
    {
        const GAME_REPLAY_ENTRY* e = replay->get_entry(i);
        if (e->half == 0)
        {
            pinch_hit = pinch_hit || e->batter_ids[pinch_slot - 1] == pinch_hitter_id;
            for (int32_t slot = 0; slot < REPLAY_LINEUP_SLOTS; ++slot)
                holes += e->batter_ids[slot] == 0 ? 1 : 0;
        }
        else
        {
            placed = placed || e->fielder_ids[missing_position] == pinch_hitter_id;
            for (int32_t place = 1; place < REPLAY_FIELDER_SLOTS; ++place)
                holes += e->fielder_ids[place] == 0 ? 1 : 0;
        }
    }
    EXPECT_TRUE(pinch_hit) << "the pinch hitter never batted";
    EXPECT_TRUE(placed) << "the pinch hitter never played " << get_position_short_string(static_cast<uint8_t>(missing_position)).c_str();
    EXPECT_EQ(0, holes) << "places of the club left empty in the replay";
    delete replay;
    // The game log names the reliever.
    {
        const strict_html::PAGE page = strict_html::read(game_log);
        EXPECT_TRUE(page.errors.empty()) << (page.errors.empty() ? "" : page.errors.front());
        EXPECT_NE(page.text.find(database->get_player(reliever_id)->get_short_name(true).c_str()), std::string::npos)
            << "the log names the reliever";
    }
    // The box score page shows each club's runs in its line.
    std::string html;
    read_kept_file(*database->html_box_scores_folder, box_name().c_str(), &html);
    ASSERT_FALSE(html.empty());
    EXPECT_NE(html.find(">" + std::to_string(played->runs0) + "<"), std::string::npos);
    EXPECT_NE(html.find(">" + std::to_string(played->runs1) + "<"), std::string::npos);
}

// A suite of its own, so that it runs beside the other instead of after it.
class LiveGameSteppedGameProgram : public LiveGameWholeGameProgram
{
};

// The manager steps plate appearances one by one: each is told in the play-by-play box
// and in the game log, the rest is played by "GAME", and the played game's replay opens.
TEST_F(LiveGameSteppedGameProgram, EveryPlateAppearanceSteppedIsToldInTheBoxAndTheGameLog)
{
    ASSERT_NO_FATAL_FAILURE(start_the_game("live_game_stepped_game"));
    // Plate appearances one at a time by the at-bat button: each one puts new lines into
    // the play-by-play box, read while the box asks for the space bar, which then goes
    // on to the next decision. The space bar is pressed once, after the lines are read:
    // one pressed again while a slow program still shows the prompt would reach the next
    // decision and play an at-bat of its own. The rest of the game by "GAME".
    int32_t appearances = 0, untold = 0;
    for (int i = 0; i < STEPPED_AT_BATS && !shows(peer, window, leave); ++i)
    {
        const std::vector<unsigned long> before = program_driver::grab_rect(peer, window, pbp_look.lines);
        program_driver::send_click(peer, window, at_bat);
        bool over = false, read = false;
        const bool told = program_driver::wait_for(30000, [&] {
            over = shows(peer, window, leave);
            if (over)
                return true;
            if (!read && shows(peer, window, prompt))
            {
                const std::vector<unsigned long> now = program_driver::grab_rect(peer, window, pbp_look.lines);
                read = now != before && now != pbp_look.empty_lines;
                if (read)
                    send_key(peer, window, XK_space);
                return false;
            }
            return read && shows(peer, window, play_game);
        });
        if (over)
            break;
        ++appearances;
        if (!told && ++untold >= 3)
            break;
    }
    std::cerr << "plate appearances stepped in the window: " << appearances << std::endl;
    EXPECT_EQ(STEPPED_AT_BATS, appearances);
    EXPECT_EQ(0, untold) << "plate appearances whose lines the box never showed";
    if (!shows(peer, window, leave))
    {
        EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, play_game); }));
        // The rest of the game by "GAME".
        program_driver::send_click(peer, window, play_game.point);
        EXPECT_TRUE(program_driver::wait_for(60000, [&] { return shows(peer, window, leave); }))
            << "the box scores did not show\n"
            << kwel_test::read_file(log);
    }
    picture("box_scores.png");
    // The game log tab after the game: its page written and shown.
    const fs::path log_file =
        fs::path(database->html_game_logs_folder->get_path(("log_" + std::to_string(game_id) + ".html").c_str()));
    program_driver::send_click(peer, window, game_log_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return fs::exists(log_file); }))
        << "the game log tab wrote no page";
    program_driver::wait_for_quiet_rect(peer, window, content_band, 4, 10000);
    picture("game_log.png");
    const std::string game_log = kwel_test::read_file(log_file.string());
    program_driver::send_click(peer, window, box_scores_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, leave); }));
    program_driver::send_click(peer, window, leave.point);
    ASSERT_TRUE(program_driver::wait_for_quiet_rect(peer, window, content_band, 6, 30000));
    picture("schedule_after.png");
    program_driver::send_click(peer, window, replay_point);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, leave_replay); }))
        << "the replay viewer did not open\n"
        << kwel_test::read_file(log);
    picture("replay.png");
    program_driver::send_click(peer, window, leave_replay.point);
    ASSERT_TRUE(program_driver::wait_for_quiet_rect(peer, window, content_band, 6, 30000));
    stop_program_and_expect_status_0();

    // The world the program saved: the game played, its replay stored and whole.
    reset_databases();
    database = new DATABASE("schedule.lg");
    db = database;
    ASSERT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    auto* played = static_cast<SCHEDULED_GAME*>(database->world->scheduled_games.items[game_id - 1]);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(1, played->played);
    EXPECT_EQ(1, played->has_replay);
    GAME_REPLAY* replay = read_replay_file(*database->replays_folder, get_replay_file_name(game_id).c_str());
    ASSERT_NE(replay, nullptr);
    ASSERT_GT(replay->entries.count, 50);
    const GAME_REPLAY_ENTRY* last = replay->get_entry(replay->entries.count - 1);
    EXPECT_EQ(played->runs0, last->runs[0]);
    EXPECT_EQ(played->runs1, last->runs[1]);
    delete replay;
    // The game log tells every plate appearance (each starts with its 0-0 pitch), at
    // least those stepped one by one in the window.
    {
        const strict_html::PAGE page = strict_html::read(game_log);
        EXPECT_TRUE(page.errors.empty()) << (page.errors.empty() ? "" : page.errors.front());
        int32_t told = 0;
        for (size_t at = page.text.find("0-0: "); at != std::string::npos; at = page.text.find("0-0: ", at + 1))
            ++told;
        EXPECT_GE(told, appearances) << page.text;
    }
}

// A suite of its own, so that it runs beside the whole game instead of after it.
class LiveGamePinchHitterProgram : public LiveGameWholeGameProgram
{
};

// At the first decision a bench player dragged onto the batter's spot of the club's
// lineup tab bats there: the spot shows him as the headless page does after the same
// drop. His position list, opened by a click, takes his place in the field by keys (the
// place's first letter, Return), and that Return plays no at-bat once the broadcast is
// back: the decision is still awaited.
TEST_F(LiveGamePinchHitterProgram, ABenchPlayerDraggedOntoTheBattersSpotPinchHits)
{
    ASSERT_NO_FATAL_FAILURE(start_the_game("live_game_whole_game"));
    // A pinch hitter by mouse: the bench player dragged onto the first batter's spot.
    program_driver::send_click(peer, window, lineup_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return !shows(peer, window, play_game); }))
        << "the lineup tab did not open";
    program_driver::wait_for_quiet_rect(peer, window, batter_spot.rect, 4, 10000);
    program_driver::send_drag(peer, window, pinch_from, batter_spot.point);
    kwel_test::send_motion(peer, window, WIDTH / 2, 40);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, batter_spot); }))
        << "the pinch hitter does not show in the batter's spot\n"
        << kwel_test::read_file(log);
    picture("pinch_hitter.png");
    // His place in the field by keys: the list opened by a click, the entry reached by
    // its first letter, taken by Return.
    program_driver::send_click(peer, window, position_list.point);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, position_entry); }))
        << "the position list did not open\n"
        << kwel_test::read_file(log);
    for (int32_t i = 0; i < position_letter_presses; ++i)
        ASSERT_NO_FATAL_FAILURE(press_key_by_hand(peer, window, static_cast<KeySym>(position_letter)));
    ASSERT_NO_FATAL_FAILURE(press_key_by_hand(peer, window, XK_Return));
    kwel_test::send_motion(peer, window, WIDTH / 2, 40);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, position_list); }))
        << "Return did not take the position\n"
        << kwel_test::read_file(log);
    EXPECT_TRUE(shows(peer, window, batter_spot)) << "the pinch hitter left the batter's spot";
    picture("pinch_hitter_placed_by_keys.png");
    program_driver::send_click(peer, window, broadcast_tab);
    EXPECT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, play_game); }))
        << "the broadcast tab did not come back after the pinch hitter";
    picture("broadcast_after_pinch_hitter.png");
    stop_program_and_expect_status_0();
}
} // namespace
