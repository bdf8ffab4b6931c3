// The league creation wizard in the real program (the build's bin/vorn with its shipped
// skin) on a private X server with a fresh HOME: "New Custom Game", "Add League via
// Wizard", "Create Historical League", 1998 typed as the season and Next through every
// step with Triple A added; START GAME opens the manager's home page, and the game saved
// and quit opens again with the league of 1998, its Triple A league and its ratings
// recalculated each season.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "data_io/history/historical_files.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/pages/new_game/new_game_program_fixture.h"
#include "tests/platform/x_test_support.h"

namespace
{
namespace fs = std::filesystem;
using namespace new_game_program;

class WizardProgram : public NewGameProgramTest
{
  protected:
    WizardProgram() : NewGameProgramTest("wizardhome", "wizard_program", "1998") {}
};

// Places in the window (1024 x 728) of the new game page and the wizard over it.
constexpr int WIZARD_BUTTON_X = 204, WIZARD_BUTTON_Y = 189;
constexpr int HISTORICAL_MODE_X = 274, HISTORICAL_MODE_Y = 294;
constexpr int SEASON_FIELD_X = 696, SEASON_FIELD_Y = 217;
constexpr int NEXT_X = 825, NEXT_Y = 629;
constexpr int TRIPLE_A_X = 150, TRIPLE_A_Y = 141;
// The wizard's page area.
constexpr int PAGE_X = 110, PAGE_Y = 90, PAGE_W = 800, PAGE_H = 500;

TEST_F(WizardProgram, TheHistoricalRoadByClicksStartsTheGameOnTheSamplesSeason)
{
    ASSERT_TRUE(start_program("vorn"));
    ASSERT_TRUE(open_new_game_page(peer, window)) << kwel_test::read_file(log);
    auto step = [&](int x, int y, const char* what)
    {
        EXPECT_TRUE(after(peer, window, PAGE_X, PAGE_Y, PAGE_W, PAGE_H, [&] { click(peer, window, x, y); }))
            << what;
    };
    step(WIZARD_BUTTON_X, WIZARD_BUTTON_Y, "no wizard");
    step(HISTORICAL_MODE_X, HISTORICAL_MODE_Y, "no historical database page");
    picture(peer, window, "1_historical_database.png");
    click(peer, window, SEASON_FIELD_X, SEASON_FIELD_Y);
    for (int i = 0; i < 6; ++i)
        press_key(peer, window, XK_BackSpace);
    type_text(peer, window, "1998");
    // The import: the names page of the season's clubs.
    step(NEXT_X, NEXT_Y, "the import did not go on to the names page");
    picture(peer, window, "2_names.png");
    step(NEXT_X, NEXT_Y, "no minor league page");
    EXPECT_TRUE(after(peer, window, TRIPLE_A_X - 8, TRIPLE_A_Y - 8, 16, 16,
                      [&] { click(peer, window, TRIPLE_A_X, TRIPLE_A_Y); }))
        << "Triple A was not checked";
    picture(peer, window, "3_minor_leagues.png");
    step(NEXT_X, NEXT_Y, "no historical options page");
    picture(peer, window, "4_historical_options.png");
    step(NEXT_X, NEXT_Y, "no pictures page");
    step(NEXT_X, NEXT_Y, "no manager page");
    picture(peer, window, "5_manager.png");
    // START GAME.
    click(peer, window, NEXT_X, NEXT_Y);
    const std::string world = saved_games() + "/New Game.lg/world.dat";
    ASSERT_TRUE(wait_for(240000, [&] { return fs::exists(world); })) << kwel_test::read_file(log);
    auto notice_shown = [&]
    {
        const RGB title = pixel_at(peer, window, 500, 281);
        return title.b > title.r + 40 && title.r < 80 && pixel_at(peer, window, 500, 350).r > 220;
    };
    // The first days' notice, when one comes, stands once the program rests.
    ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1000, 120000)) << kwel_test::read_file(log);
    if (notice_shown())
    {
        click(peer, window, 698, 445);
        wait_for(5000, [&] { return !notice_shown(); });
    }
    EXPECT_TRUE(wait_for(20000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, 20, 10);
                             return c.r > 0 || c.g > 0 || c.b > 0;
                         }));
    picture(peer, window, "6_home_page.png");
    // Save Game, then Quit and Yes (the Game menu holds seven lines and two separators
    // above Save Game, eighteen lines and five separators above Quit).
    const auto written = fs::last_write_time(world);
    EXPECT_TRUE(after(peer, window, 60, 28, 60, 120, [&] { click(peer, window, 70, 10); })) << "no game menu";
    click(peer, window, 90, program_screen::menu_bar_line_y(7, 2));
    EXPECT_TRUE(wait_for(30000, [&] { return fs::last_write_time(world) != written; }))
        << "Save Game wrote nothing";
    // world.dat is written before the save's other files and its commit: the menu is asked
    // for once the program rests, as a user waits for the save to end.
    EXPECT_TRUE(wait_for_rest(WIDTH, HEIGHT, 400, 60000)) << "the save did not end";
    EXPECT_TRUE(after(peer, window, 60, 28, 60, 120, [&] { click(peer, window, 70, 10); })) << "no game menu";
    EXPECT_TRUE(after(peer, window, WIDTH / 2 - 100, HEIGHT / 2 - 20, 200, 40,
                      [&] { click(peer, window, 90, program_screen::menu_bar_line_y(18, 5)); }))
        << "no question after Quit";
    press_key(peer, window, XK_Return);
    {
        const int status = wait_for_own_exit();
        const std::string output = kwel_test::read_file(log);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    }

    // The saved game reopens with the league of 1998, Triple A below it and its ratings
    // recalculated each season.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
             fs::copy_options::recursive);
    set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games()));
    {
        DATABASE game("New Game.lg");
        ASSERT_TRUE(game.open_database());
        EXPECT_EQ(game.world->start_year, 1998);
        const LEAGUE* league = nullptr;
        int32_t triple_a = 0;
        for (int32_t i = 0; i < game.world->leagues.count; ++i)
            if (auto* l = static_cast<LEAGUE*>(game.world->leagues.items[i]); l != nullptr && !l->deleted)
            {
                if (l->historical_league && l->parent_league_id == 0)
                    league = l;
                else if (l->league_level == 2)
                    ++triple_a;
            }
        ASSERT_NE(league, nullptr);
        EXPECT_STREQ(league->name.c_str(), "Major League 1998");
        EXPECT_TRUE(league->rules_recalc_ratings);
        EXPECT_EQ(triple_a, 1);
        game.game_loaded = 0;
    }
    remove_path_variable("$SAVEDGAMES");
    database_test_paths::remove_database_test_paths();
}
} // namespace
