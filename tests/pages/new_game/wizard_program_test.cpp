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
#include "tests/platform/x_test_support.h"

namespace
{
namespace fs = std::filesystem;
constexpr const char* PROGRAM = "bin/vorn";
constexpr const char* WINDOW_TITLE = "Vorn Baseball 9";
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
using RGB = kwel_test::X_RGB;

RGB pixel_at(Display* display, Window window, int x, int y)
{
    return kwel_test::grab_window_pixel(display, window, x, y);
}
std::vector<RGB> grab(Display* display, Window window, int x, int y, int w, int h)
{
    return kwel_test::grab_window_rgb(display, window, x, y, w, h);
}
void click(Display* peer, Window window, int x, int y)
{
    kwel_test::send_program_click(peer, window, x, y, 200000, 150000, 300000);
}
void press_key(Display* peer, Window window, KeySym symbol)
{
    kwel_test::send_program_key(peer, window, symbol, 0, 60000, 60000);
}
void type_text(Display* peer, Window window, const char* text)
{
    kwel_test::send_program_text(peer, window, text, 60000, 60000);
}
bool wait_for(int ms, const std::function<bool()>& condition)
{
    return program_process::wait_within(ms, 100000, condition);
}

class WizardProgram : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (access(PROGRAM, X_OK) != 0)
            GTEST_SKIP() << PROGRAM << " is not built";
        display_name = kwel_test::display_for_depth(24);
        if (display_name.empty())
            GTEST_SKIP() << "no X server (Xvfb missing?)";
        home = kwel_test::make_temp_folder("wizardhome");
        pictures = (fs::current_path() / "test_work" / "wizard_program").string();
        fs::create_directories(pictures);
        XSetErrorHandler(kwel_test::ignore_x_errors);
        setenv("KWEL_RANDOM_SEED", "1998", 1);
    }
    void TearDown() override { unsetenv("KWEL_RANDOM_SEED"); }

    pid_t start()
    {
        log = home + "/stderr.txt";
        return program_process::start_logged_program(PROGRAM, "vorn", home, display_name, log);
    }
    int wait_for_exit(pid_t pid)
    {
        const int status = program_process::wait_for_exit(pid, 60000);
        if (status == -1)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        return status;
    }
    void picture(Display* peer, Window window, const char* name)
    {
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, pictures, name);
    }
    // Waits for a region to change after the action and then to hold still.
    bool after(Display* peer, Window window, int x, int y, int w, int h, const std::function<void()>& action)
    {
        const std::vector<RGB> before = grab(peer, window, x, y, w, h);
        action();
        std::vector<RGB> last;
        return wait_for(20000,
                        [&]
                        {
                            std::vector<RGB> now = grab(peer, window, x, y, w, h);
                            const bool still = now == last && now != before;
                            last = std::move(now);
                            return still;
                        });
    }
    // From the welcome dialog to the new game page.
    bool open_new_game_page(Display* peer, Window window)
    {
        const int client_bottom = (HEIGHT - 520) / 2 + 520 - 8;
        if (!wait_for(60000,
                      [&]
                      {
                          const RGB c = pixel_at(peer, window, WIDTH / 2, client_bottom - 60);
                          return c.r > 200 && c.g > 200 && c.b > 200;
                      }))
            return false;
        click(peer, window, (WIDTH - 640) / 2 + 640 - 8 - 100, client_bottom - 18);
        wait_for(10000,
                 [&]
                 {
                     const RGB c = pixel_at(peer, window, WIDTH / 2, client_bottom - 60);
                     return !(c.r > 200 && c.g > 200 && c.b > 200);
                 });
        click(peer, window, 66, 16 + 76 * 3 + 38);
        const bool shown = wait_for(20000,
                                    [&]
                                    {
                                        const RGB c = pixel_at(peer, window, 300, 145);
                                        return c.r > 240 && c.g > 240 && c.b > 240;
                                    });
        usleep(500000);
        return shown;
    }
    std::string saved_games() const { return home + "/.Vornworks/VORN Baseball 9/config/saved_games"; }

    std::string display_name, home, log, pictures;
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
    const pid_t pid = start();
    ASSERT_GT(pid, 0);
    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    const Window window = program_process::wait_for_window_named(peer, WINDOW_TITLE, 60000);
    ASSERT_NE(0u, window);
    ASSERT_TRUE(open_new_game_page(peer, window)) << kwel_test::read_file(log);
    auto step = [&](int x, int y, const char* what)
    { EXPECT_TRUE(after(peer, window, PAGE_X, PAGE_Y, PAGE_W, PAGE_H, [&] { click(peer, window, x, y); })) << what; };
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
    if (wait_for(8000, notice_shown))
    {
        click(peer, window, 698, 445);
        wait_for(5000, [&] { return !notice_shown(); });
    }
    EXPECT_TRUE(wait_for(20000, [&] { const RGB c = pixel_at(peer, window, 20, 10); return c.r > 0 || c.g > 0 || c.b > 0; }));
    picture(peer, window, "6_home_page.png");
    // Save Game, then Quit and Yes.
    const auto written = fs::last_write_time(world);
    EXPECT_TRUE(after(peer, window, 60, 28, 60, 120, [&] { click(peer, window, 70, 10); })) << "no game menu";
    click(peer, window, 90, 153);
    EXPECT_TRUE(wait_for(30000, [&] { return fs::last_write_time(world) != written; })) << "Save Game wrote nothing";
    EXPECT_TRUE(after(peer, window, 60, 28, 60, 120, [&] { click(peer, window, 70, 10); })) << "no game menu";
    EXPECT_TRUE(after(peer, window, WIDTH / 2 - 100, HEIGHT / 2 - 20, 200, 40, [&] { click(peer, window, 90, 338); }))
        << "no question after Quit";
    press_key(peer, window, XK_Return);
    XCloseDisplay(peer);
    {
        const int status = wait_for_exit(pid);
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
