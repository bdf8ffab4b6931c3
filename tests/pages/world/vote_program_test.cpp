// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small game in its offseason on the vote page's award tab (the game's home
// page): a player of the list dragged onto the hitter ballot's first place shows him
// there on the next frame, exactly as the same page built headless with him on that
// place; "Ask Computer" then fills the pitcher ballot's first place as the headless page
// does. Every point and every expected pixel comes from the same page built headless;
// every wait polls the window's pixels with a time-out.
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
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/world/vote_page.h"
#include "pages/world/vote_page_commands.h"
#include "platform/image_cache.h"
#include "platform/ptrarray.h"
#include "platform/window.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/app/program_screen.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
using namespace program_session;
// Two processes meet here. SetUp fills a league with season stats, saves the game, the home link
// and the profile to disk, and compute_points then builds the vote page inside the test process to
// record points, rectangles and pixels. The test body starts the real program, sends it mouse
// input at those recorded points and compares its window with the recorded pixels. The headless
// coordinates are used unchanged as window coordinates, so both sides must lay the page out at
// this one size.
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

class VoteProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp at once, so on a skip neither the home folder nor the base
        // fixture's game is made.
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("votehome");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        reset_vote_page_settings();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        // The offseason before any award, every rostered player with a line of this season.
        league->league_state = 4;
        league->awards_given = false;
        PTRARRAY teams(32);
        league->get_teams(&teams);
        for (int32_t t = 0; t < teams.count; ++t)
        {
            auto* team = static_cast<TEAM*>(teams.items[t]);
            // The roster list is built first because the loop below reads player_list.
            team->build_roster_player_list();
            for (int32_t i = 0; i < team->player_list.count; ++i)
            {
                auto* p = static_cast<PLAYER*>(team->player_list.items[i]);
                // Position 1 is the pitcher in baseball's numbering; anyone else gets a batting
                // line.
                if (p->position == 1)
                {
                    auto* line = new BASIC_PITCHING_STATS();
                    line->year = static_cast<int16_t>(league->season_year);
                    line->league_id = league->league_id;
                    line->team_id = team->team_id;
                    line->split_id = 1;
                    line->g = 30;
                    // Innings and strikeouts grow with the roster index while earned runs stay at
                    // 25, so the pitchers differ in quality. Index 0 has 60 innings and an earned
                    // run average of 3.75, index 10 has 130 innings and 1.73.
                    line->ip = static_cast<int16_t>(60 + 7 * i);
                    line->k = static_cast<int16_t>(40 + 3 * i);
                    line->er = 25;
                    p->yearly_pitching_records.add(line);
                }
                else
                {
                    auto* line = new BASIC_BATTING_STATS();
                    line->year = static_cast<int16_t>(league->season_year);
                    line->league_id = league->league_id;
                    line->team_id = team->team_id;
                    line->split_id = 1;
                    line->g = 100;
                    line->pa = line->ab = 400;
                    // With at-bats fixed at 400 the averages rise down the roster: index 0 has 90
                    // hits and bats .225, index 10 has 120 hits and bats .300.
                    line->h = static_cast<int16_t>(90 + 3 * i);
                    line->hr = static_cast<int16_t>(5 + i);
                    line->rbi = static_cast<int16_t>(40 + 4 * i);
                    p->yearly_batting_records.add(line);
                }
            }
        }
        // The program reads the game from disk, so the league state and the stat lines above have
        // to be in place before this save. The error list is tested first because back() on an
        // empty vector is undefined.
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        // The game opens on the vote page's award tab.
        // (The league, the tab, an empty ballot and two empty lists.)
        PAGE_LINK link;
        link.page_id = VOTE_PAGE_ID;
        link.write_long(1);
        link.write_long(VOTE_TAB_AWARDS);
        // A zero stands for nobody on a ballot place, the same value that compute_points later
        // checks its picks against. With the league and the tab the link carries 46 numbers.
        for (int32_t i = 0; i < 44; ++i)
            link.write_long(0);
        link.set_title_string("Test League Voting");
        page_link_lists.home_link.copy_from(link);
        APP_FRAMEWORK::save_bookmark_page_links();
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        // Comes after the save, so the ballot choices made there in memory stay out of the saved
        // game. A fatal assertion inside it leaves only that function, but googletest then still
        // skips the test body.
        compute_points();
    }
    void TearDown() override
    {
        // googletest calls TearDown even after a skip in SetUp. The base SetUp has not run in that
        // case, so there is no manager or game to take down.
        if (IsSkipped())
            return;
        end_session();
        manager->close_all_dialogs(true);
        reset_vote_page_settings();
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        SchedulePagesTest::TearDown();
    }

    // The result of new is not kept: the page is fetched back from the manager as the current
    // content page, and the cast gives null when another kind of page is there. Drawing the dirty
    // rectangles brings the pixels up to date for headless_rect.
    VOTE_PAGE* open_headless()
    {
        new VOTE_PAGE(VOTE_TAB_AWARDS);
        manager->show_area(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        manager->draw_dirty_rectangles();
        return dynamic_cast<VOTE_PAGE*>(content_page());
    }
    // Lays the page out again from its changed ballot and repaints it. Callers go on with the
    // returned pointer, which is looked up after the rebuild, and not with the one they had.
    VOTE_PAGE* rebuilt(VOTE_PAGE* page)
    {
        manager->request_rebuild(AREA_CONTENT);
        frame();
        manager->draw_dirty_rectangles();
        return dynamic_cast<VOTE_PAGE*>(content_page());
    }

    // The order matters: both empty pictures are taken before the ballot is touched, then the
    // hitter is placed, and the computer's choice comes last, the same order the test follows in
    // the program.
    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));

        VOTE_PAGE* page = open_headless();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->player_list_panel, nullptr);
        WM_SCREEN_OBJECT* place = page->ballot_widgets[VOTE_AWARD_HITTER][0][0];
        ASSERT_NE(place, nullptr);
        place_rect = rect_of(place);
        drop_point = centre_of(place);
        empty_place = headless_rect(place_rect);
        WM_SCREEN_OBJECT* pitcher_place = page->ballot_widgets[VOTE_AWARD_PITCHER][0][0];
        ASSERT_NE(pitcher_place, nullptr);
        pitcher_rect = rect_of(pitcher_place);
        empty_pitcher = headless_rect(pitcher_rect);
        // A player's name well inside the list.
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->player_list_panel, all);
        const WM_SCREEN_OBJECT* panel = page->player_list_panel;
        // Takes the first visible button with this tag whose user_data_2 serves as the player's
        // id. The 30-pixel margins keep it clear of the panel's ends: in a panel at y 100 with
        // height 400, it must start below 130 and end above 470.
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_1 == -1005 && b->visible &&
                                                         b->y > panel->y + 30 &&
                                                         b->y + b->height < panel->y + panel->height - 30)
            {
                chosen = static_cast<int32_t>(b->user_data_2);
                chosen_name = centre_of(b);
                break;
            }
        // The id keeps its initial 0 when no button passes the test above.
        ASSERT_NE(chosen, 0) << "no player in the list";
        // The place with him on it, as the drop leaves it.
        page->ballot.places[VOTE_AWARD_HITTER][0][0] = chosen;
        page = rebuilt(page);
        ASSERT_NE(page, nullptr);
        filled_place = headless_rect(place_rect);
        // If the two pictures were equal, the test's wait for the dropped player would succeed
        // without any drop.
        ASSERT_NE(filled_place, empty_place);
        // "Ask Computer" and the pitcher place it fills.
        for (int32_t i = 0; i < page->panel_frame->bottom_objects.count; ++i)
            if (auto* b = dynamic_cast<WM_BUTTON*>(static_cast<WM_SCREEN_OBJECT*>(page->panel_frame->bottom_objects.items[i]));
                b != nullptr && b->get_text() != nullptr && std::string(b->get_text()) == "Ask Computer")
                ask_point = centre_of(b);
        ASSERT_GT(ask_point.x, 0);
        // The command goes straight to the page instead of through a click. The ballot still holds
        // the hitter placed above, which matches the program's ballot when the test presses the
        // button.
        page->handle_page(nullptr, VOTE_COMMAND_AWARD_COMPUTER, 0);
        computer_pitcher = page->ballot.places[VOTE_AWARD_PITCHER][0][0];
        ASSERT_NE(computer_pitcher, 0);
        page = rebuilt(page);
        ASSERT_NE(page, nullptr);
        filled_pitcher = headless_rect(pitcher_rect);
    }

    bool quiet(const RECT& r, int polls, int ms) { return wait_for_quiet_rect(peer, window, r, polls, ms); }

    POINT drop_point, chosen_name, ask_point;
    RECT place_rect, pitcher_rect;
    // Pixel values of whole rectangles. They are compared as complete vectors, so a single
    // differing pixel counts as a mismatch.
    std::vector<unsigned long> empty_place, filled_place, empty_pitcher, filled_pitcher;
    int32_t chosen = 0, computer_pitcher = 0;
};

TEST_F(VoteProgram, APlayerDraggedOntoTheHitterBallotShowsThereAndTheComputerFillsThePitcherBallot)
{
    ASSERT_TRUE(start_program());
    const RECT screen{0, 0, WIDTH, HEIGHT};
    // The long limit covers the program's start and the loading of the game, as the place can
    // match only once the page is drawn.
    ASSERT_TRUE(wait_for(60000, [&] { return grab_rect(peer, window, place_rect) == empty_place; }))
        << "the vote page did not open with an empty hitter place\n"
        << output();
    // One matching rectangle does not mean the rest is painted, and the drag starts in the player
    // list, so the whole window has to settle first.
    ASSERT_TRUE(quiet(screen, 6, 60000));
    save_picture("vote_program", "1_award_tab.png", WIDTH, HEIGHT);
    send_drag(peer, window, chosen_name, drop_point);
    // The pointer leaves the place (its hover look is not the place's).
    kwel_test::send_motion(peer, window, WIDTH / 2, 45);
    // A failure here does not end the test: the later steps still run, their pictures are saved
    // and the program is stopped.
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, place_rect) == filled_place; }))
        << "the hitter place does not show the dropped player\n"
        << output();
    save_picture("vote_program", "2_dropped.png", WIDTH, HEIGHT);
    send_click(peer, window, ask_point);
    // The expected pixels were taken with the dropped hitter already on the ballot, so this step
    // relies on the drop before it.
    EXPECT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, pitcher_rect) == filled_pitcher; }))
        << "Ask Computer did not fill the pitcher place as the headless page does\n"
        << output();
    save_picture("vote_program", "3_computer.png", WIDTH, HEIGHT);
    stop_program_and_expect_clean_output();
}
} // namespace
