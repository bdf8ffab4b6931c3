// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game whose manager runs a club that plays today: "Manage" and
// "Start Game" open the broadcast tab, and after each of the manager's first decisions
// the window shows the play-by-play box with the play's lines in it, where the headless
// page of the same game draws the box; a key goes on to the next decision. A game
// stopped in the middle, by the orderly end a termination signal starts or by a kill,
// leaves the save as it was before the first pitch, and the game is offered again.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "pages/live_game/game_page.h"
#include "pages/schedule/league_schedule_page.h"
#include "pages/schedule/schedule_page_commands.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/upper_area_page.h"
#include "platform/platform_clock.h"
#include "sim/engine/game.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_screen_here.h"
#include "tests/pages/live_game/live_game_program_fixture.h"
#include "tests/pages/live_game/played_figures.h"
#include "tests/platform/x_test_support.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace live_game_program_fixture;
using namespace played_figures_support;
using program_driver::POINT;
using program_driver::RECT;
constexpr const char* WINDOW_TITLE = "Vorn Baseball 9";
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

class LiveGameCommentaryProgram : public LiveGameProgramTest
{
  protected:
    LiveGameCommentaryProgram() : LiveGameProgramTest("commentaryhome") {}

    static WM_BUTTON* first_decision(GAME_PAGE* page)
    {
        for (WM_BUTTON* b : page->decision_buttons)
            if (b != nullptr && b->visible && b->user_data_1 != 0)
                return b;
        return nullptr;
    }

    // The schedule page, the pre-game page and the broadcast tab at the first decision
    // built headless; then the first decision taken and the play told, for the box.
    void compute_points() override
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        new LEAGUE_SCHEDULE_PAGE();
        ASSERT_NE(show_content<LEAGUE_SCHEDULE_PAGE>(), nullptr);
        manager->draw_dirty_rectangles();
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
        WM_BUTTON* decision = first_decision(page);
        ASSERT_NE(decision, nullptr);
        decide = target_of(decision);
        ASSERT_EQ(WM_RESULT_NOTHING, page->handle(decision, decision->user_data_1, decision->user_data_2));
        for (int i = 0; i < 200 && !game_page()->waiting; ++i)
        {
            manager->run_frame(false);
            advance_milliseconds_clock(50);
        }
        page = game_page();
        ASSERT_TRUE(page->waiting) << "the first decision's play was not told";
        settle();
        page = game_page();
        ASSERT_TRUE(page->pbp_box->visible);
        box = look_of_pbp_box(page);
        reset_platform_clock();
    }

    bool shows(Display* peer, Window window, const TARGET& t)
    {
        return program_driver::grab_rect(peer, window, t.rect) == t.pixels;
    }

    // The saved game read back: what its records hold of the games played, and whether
    // today's game is still to be played.
    struct SAVED_STATE
    {
        PLAYED_FIGURES figures;
        bool unplayed = false;
    };
    SAVED_STATE read_saved_state()
    {
        SAVED_STATE state;
        database->current_manager = nullptr;
        human = nullptr;
        reset_databases();
        database = new DATABASE("schedule.lg");
        db = database;
        EXPECT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
        state.figures = played_figures(*database);
        state.unplayed = find_playable_game(game_id) != nullptr;
        return state;
    }
    // "Manage", "Start Game" and the first decisions, each play told in the box.
    void play_first_decisions(Display* peer, Window window, int rounds)
    {
        program_driver::send_click(peer, window, manage_point);
        ASSERT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, start); }))
            << "the pre-game page did not open: the game is not offered\n"
            << kwel_test::read_file(log);
        program_driver::send_click(peer, window, start.point);
        for (int round = 0; round < rounds; ++round)
        {
            int polls = 0;
            ASSERT_TRUE(program_driver::wait_for(30000, [&] {
                if (shows(peer, window, decide))
                    return true;
                if (round > 0 && ++polls % 20 == 0)
                    send_key(peer, window, XK_x);
                return false;
            })) << "no decision is offered\n"
                << kwel_test::read_file(log);
            program_driver::send_click(peer, window, decide.point);
            kwel_test::send_motion(peer, window, box.heading.x + box.heading.width + 40, box.heading.y + 8);
            XFlush(peer);
            ASSERT_TRUE(program_driver::wait_for(20000, [&] { return shows_pbp_lines(peer, window, box); }))
                << "the play was not told";
        }
    }

    POINT manage_point;
    TARGET start, decide;
    PBP_BOX_LOOK box;
};

TEST_F(LiveGameCommentaryProgram, EachDecisionsPlayIsToldInThePlayByPlayBox)
{
    ASSERT_TRUE(start_program());
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    const fs::path pictures = fs::current_path() / "test_work" / "live_game_commentary";
    fs::create_directories(pictures);
    program_driver::send_click(peer, window, manage_point);
    ASSERT_TRUE(program_driver::wait_for(30000, [&] { return shows(peer, window, start); }))
        << "the pre-game page did not open\n"
        << kwel_test::read_file(log);
    program_driver::send_click(peer, window, start.point);
    // The program's game draws its own pitches: the first decision is the same button,
    // the plays after it are the program's.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        // A key goes on once the play's last line is told; one pressed while the lines
        // still come is not taken, so it is pressed again until the decision is back.
        int polls = 0;
        const bool offered = program_driver::wait_for(30000, [&] {
            if (shows(peer, window, decide))
                return true;
            if (round > 0 && ++polls % 20 == 0)
                send_key(peer, window, XK_x);
            return false;
        });
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(),
                                        ("decision_" + std::to_string(round) + ".png").c_str());
        ASSERT_TRUE(offered)
            << "no decision is offered\n"
            << kwel_test::read_file(log);
        program_driver::send_click(peer, window, decide.point);
        // The pointer leaves the button, which would show it lit when it comes back.
        kwel_test::send_motion(peer, window, box.heading.x + box.heading.width + 40, box.heading.y + 8);
        XFlush(peer);
        EXPECT_TRUE(program_driver::wait_for(20000, [&] { return shows_pbp_lines(peer, window, box); }))
            << "the play-by-play box shows no line";
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(),
                                        ("play_" + std::to_string(round) + ".png").c_str());
    }
    stop_program_and_expect_clean_output();
}

// The user plays the first plate appearances live and the program is ended in the middle
// of the game: by a termination signal (the orderly end saves the game on its way out)
// and, after a restart, by a kill. Each time the save holds none of the game's plays and
// lists the game as still to be played, and the restarted program offers it again. The
// engine writes each play into the records as it happens, so a save on the way out
// used to hold the half-played game beside an unplayed schedule entry.
TEST_F(LiveGameCommentaryProgram, AGameStoppedInTheMiddleIsNotSavedAndIsOfferedAgain)
{
    // The headless game the points came from goes before the saved world is read back.
    new GAME_PAGE(GAME_TAB_OPTIONS, 0);
    manager->show_area(3);
    const SAVED_STATE before = read_saved_state();
    ASSERT_TRUE(before.unplayed);
    const fs::path pictures = fs::current_path() / "test_work" / "live_game_stopped";
    fs::create_directories(pictures);

    ASSERT_TRUE(start_program());
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    play_first_decisions(peer, window, 2);
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(), "before_signal.png");
    stop_program_and_expect_clean_output();
    const SAVED_STATE after_signal = read_saved_state();
    EXPECT_EQ(before.figures, after_signal.figures) << "the signal's save holds part of the game";
    EXPECT_TRUE(after_signal.unplayed);

    ASSERT_TRUE(start_program());
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle after the restart";
    play_first_decisions(peer, window, 1);
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures.string(), "before_kill.png");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
    const SAVED_STATE after_kill = read_saved_state();
    EXPECT_EQ(before.figures, after_kill.figures) << "the save holds part of the killed game";
    EXPECT_TRUE(after_kill.unplayed);
}
} // namespace
