// The league panel's tabs and the Game Options tab in the real program (the build's
// bin/vorn with its shipped skin) on a private X server with a fresh HOME: "New Custom
// Game", the standard major league added by its box, then every tab of the league
// panel and the setup panel's Game Options built by clicks, each kept as a picture. On
// the Structure tab the level list is opened and another level picked, and the list's
// caption changes and stays after the rebuild; on Game Options the "Use Complete
// Scouting System" box is clicked: its mark changes and the accuracy row goes; on Names & Affiliations a name
// typed into the league name field reaches the panel's title. Events go to the window with XSendEvent; each
// step waits for its pixels.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/test_support.h"
#include "tests/pages/new_game/new_game_program_fixture.h"
#include "tests/platform/x_test_support.h"

namespace
{
namespace fs = std::filesystem;
using namespace new_game_program;

// The page's layout: the league panel's content and tab strip, the setup panel's tabs.
constexpr int PANEL_X = 410, PANEL_Y = 110, PANEL_W = 600, PANEL_H = 540;
constexpr int TAB_Y = 98;
constexpr int TAB_X[5] = {454, 569, 672, 736, 860};

class LeagueTabsProgram : public NewGameProgramTest
{
  protected:
    LeagueTabsProgram() : NewGameProgramTest("tabshome", "league_tabs_program", "2008") {}
};

TEST_F(LeagueTabsProgram, EveryTabIsBuiltAndTakesAChange)
{
    ASSERT_TRUE(start_program("vorn"));
    ASSERT_TRUE(open_new_game_page(peer, window)) << kwel_test::read_file(log);
    picture(peer, window, "0_page.png");
    // The standard major league by its box: it is selected and its Structure tab shown.
    ASSERT_TRUE(
        after(peer, window, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, [&] { click(peer, window, 25, 229); }))
        << "no league panel" << kwel_test::read_file(log);
    usleep(500000);
    picture(peer, window, "1_structure.png");
    const char* names[4] = {"2_names.png", "3_rules.png", "4_options.png", "5_strategy.png"};
    for (int tab = 0; tab < 4; ++tab)
    {
        EXPECT_TRUE(after(peer, window, PANEL_X, PANEL_Y, PANEL_W, PANEL_H,
                          [&] { click(peer, window, TAB_X[tab + 1], TAB_Y); }))
            << names[tab];
        usleep(300000);
        picture(peer, window, names[tab]);
    }
    EXPECT_TRUE(after(peer, window, 10, 110, 380, 540, [&] { click(peer, window, 168, TAB_Y); }))
        << "game options";
    usleep(300000);
    picture(peer, window, "6_game_options.png");

    // "Use Complete Scouting System" unchecked: its box changes and, rebuilt, the
    // accuracy row is gone, so the coaching box moves up into its place.
    const std::vector<RGB> box_before = grab(peer, window, 18, 156, 16, 14);
    const std::vector<RGB> accuracy_row = grab(peer, window, 18, 174, 360, 14);
    EXPECT_TRUE(after(peer, window, 18, 150, 360, 60, [&] { click(peer, window, 25, 163); })) << "no rebuild";
    usleep(500000);
    EXPECT_NE(grab(peer, window, 18, 156, 16, 14), box_before) << "the box kept its mark";
    EXPECT_NE(grab(peer, window, 18, 174, 360, 14), accuracy_row) << "the accuracy row stayed";
    picture(peer, window, "7_scouting_off.png");

    // The level list turned by the wheel: its caption shows the new level, and after
    // another tab and back the league still has it.
    EXPECT_TRUE(after(peer, window, PANEL_X, PANEL_Y, PANEL_W, PANEL_H,
                      [&] { click(peer, window, TAB_X[0], TAB_Y); }));
    usleep(300000);
    const std::vector<RGB> level_before = grab(peer, window, 720, 139, 270, 12);
    EXPECT_TRUE(after(peer, window, 720, 139, 270, 12,
                      [&]
                      {
                          kwel_test::send_motion(peer, window, 860, 145);
                          usleep(200000);
                          kwel_test::send_x_button_event(peer, window, ButtonPress, 5, 860, 145);
                          kwel_test::send_x_button_event(peer, window, ButtonRelease, 5, 860, 145);
                          XFlush(peer);
                      }))
        << "the level list did not change";
    // The pointer leaves the list, so that its caption is drawn without the hover.
    kwel_test::send_motion(peer, window, 600, 250);
    usleep(600000);
    const std::vector<RGB> level_after = grab(peer, window, 720, 139, 270, 12);
    EXPECT_NE(level_after, level_before);
    picture(peer, window, "8_level_changed.png");
    EXPECT_TRUE(after(peer, window, PANEL_X, PANEL_Y, PANEL_W, PANEL_H,
                      [&] { click(peer, window, TAB_X[1], TAB_Y); }));
    EXPECT_TRUE(after(peer, window, PANEL_X, PANEL_Y, PANEL_W, PANEL_H,
                      [&] { click(peer, window, TAB_X[0], TAB_Y); }));
    kwel_test::send_motion(peer, window, 600, 250);
    usleep(600000);
    EXPECT_EQ(grab(peer, window, 720, 139, 270, 12), level_after) << "the level was not kept";

    // A name typed into the league name field reaches the panel's title at once.
    EXPECT_TRUE(after(peer, window, PANEL_X, PANEL_Y, PANEL_W, PANEL_H,
                      [&] { click(peer, window, TAB_X[1], TAB_Y); }));
    usleep(300000);
    click(peer, window, 980, 162);
    EXPECT_TRUE(after(peer, window, PANEL_X, 112, PANEL_W, 14, [&] { type_text(peer, window, "xy"); }))
        << "the title did not follow the name";
    picture(peer, window, "9_name_typed.png");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(kwel_test::read_file(log).find("Sanitizer"), std::string::npos) << kwel_test::read_file(log);
}

TEST_F(LeagueTabsProgram, TheWizardsFictionalRoadEndsOnTheManagerHomePage)
{
    ASSERT_TRUE(start_program("vorn"));
    ASSERT_TRUE(open_new_game_page(peer, window)) << kwel_test::read_file(log);
    ASSERT_TRUE(after(peer, window, 112, 74, 800, 580, [&] { click(peer, window, 204, 189); }))
        << "no wizard" << kwel_test::read_file(log);
    usleep(500000);
    picture(peer, window, "w0_mode.png");
    // The wizard's area and its Next button.
    const int wizard_x = 120, wizard_y = 104, wizard_w = 790, wizard_h = 500;
    const int next_x = 831, next_y = 629;
    ASSERT_TRUE(
        after(peer, window, wizard_x, wizard_y, wizard_w, wizard_h, [&] { click(peer, window, 274, 134); }))
        << "no structure page" << kwel_test::read_file(log);
    usleep(300000);
    picture(peer, window, "w1_structure.png");
    const char* pages[6] = {"w2_names.png",    "w3_minors.png",   "w4_draft.png",
                            "w5_schedule.png", "w6_pictures.png", "w7_manager.png"};
    for (const char* name : pages)
    {
        ASSERT_TRUE(after(peer, window, wizard_x, wizard_y, wizard_w, wizard_h,
                          [&] { click(peer, window, next_x, next_y); }))
            << name << kwel_test::read_file(log);
        usleep(300000);
        picture(peer, window, name);
    }
    // START GAME: the game is built and the manager's home page replaces the new game page.
    const std::vector<RGB> title = grab(peer, window, 300, 28, 420, 40);
    click(peer, window, next_x, next_y);
    EXPECT_TRUE(wait_for(120000,
                         [&]
                         {
                             std::vector<RGB> now = grab(peer, window, 300, 28, 420, 40);
                             return now != title;
                         }))
        << "the game did not start" << kwel_test::read_file(log);
    usleep(3000000);
    picture(peer, window, "w8_home.png");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(kwel_test::read_file(log).find("Sanitizer"), std::string::npos) << kwel_test::read_file(log);
}
} // namespace
