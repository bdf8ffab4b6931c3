// The real program (the build's bin/vorn with its shipped skin) on a private X server
// with a fresh HOME, driven by events sent to its window and read back with XGetImage
// at points computed from the layout: the start screen and its eight rows, the welcome
// dialog of the first start and its check box, Exit Game; then a small game saved here
// and continued from the command line: the title, the bottom bar, the Game menu, Save
// Game, Quit, and the termination signal.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/framework/local_user.h"
#include "common/test_files.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "pages/shell/main_menu_model.h"
#include "tests/app/program_process.h"
#include "tests/common/program_session.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "tests/platform/x_test_support.h"

namespace
{
namespace fs = std::filesystem;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

using kwel_test::send_motion;

using RGB = kwel_test::X_RGB;

RGB pixel_at(Display* display, Window window, int x, int y)
{
    return kwel_test::grab_window_pixel(display, window, x, y);
}

bool same(const RGB& a, const RGB& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The whole window at once (row by row).
std::vector<RGB> grab(Display* display, Window window)
{
    return kwel_test::grab_window_rgb(display, window, 0, 0, WIDTH, HEIGHT);
}

void click(Display* peer, Window window, int x, int y)
{
    kwel_test::send_program_click(peer, window, x, y, 250000, 250000, 400000);
}

void press_key(Display* peer, Window window, KeySym symbol)
{
    kwel_test::send_program_key(peer, window, symbol, 0, 150000, 300000);
}

// The welcome dialog: 640 x 520 in the middle of the window, its client area inside an
// eight-pixel border; "Continue" and the check box on the client's last row.
constexpr int DIALOG_LEFT = (WIDTH - 640) / 2;
constexpr int DIALOG_TOP = (HEIGHT - 520) / 2;
constexpr int CLIENT_LEFT = DIALOG_LEFT + 8;
constexpr int CLIENT_RIGHT = DIALOG_LEFT + 640 - 8;
constexpr int CLIENT_BOTTOM = DIALOG_TOP + 520 - 8;
constexpr int CONTINUE_X = CLIENT_RIGHT - 100;
constexpr int LAST_ROW_Y = CLIENT_BOTTOM - 18;
constexpr int CHECK_BOX_X = CLIENT_LEFT + 8;

class ShellProgram : public ::testing::Test, protected program_session::PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("shellhome");
    }
    void TearDown() override { end_session(); }

    std::string user_folder() const { return home + "/.Vornworks/VORN Baseball 9"; }
};

// The eight row icons: each one's dominant colour at the left of its visible part.
void expect_row_icons(Display* peer, Window window)
{
    for (int k = 0; k < 8; ++k)
    {
        SCOPED_TRACE("row " + std::to_string(k));
        const RGB c = pixel_at(peer, window, 32, 16 + 76 * k + 38);
        ASSERT_GE(c.r, 0);
        const bool coloured = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 25;
        if (k == 7)
            EXPECT_FALSE(coloured) << c.r << " " << c.g << " " << c.b; // the grey set-up icon
        else
            EXPECT_TRUE(coloured) << c.r << " " << c.g << " " << c.b;
        if (k == 0)
        {
            EXPECT_GT(c.g, c.r); // green
        }
        if (k == 1)
        {
            EXPECT_GT(c.b, c.r); // blue
        }
        if (k >= 4 && k <= 6)
        {
            EXPECT_GT(c.r, c.g + 40); // red
        }
    }
}

TEST_F(ShellProgram, StartScreenWelcomesOnceAndExitGameEndsWithStatus0)
{
    ASSERT_TRUE(start_program("vorn"));
    // The welcome dialog's light client area appears in the middle of the start screen.
    const RGB dialog_light{239, 241, 245};
    ASSERT_TRUE(kwel_test::wait_until(
        60000,
        [&]
        {
            const RGB c = pixel_at(peer, window, WIDTH / 2, CLIENT_BOTTOM - 60);
            return c.r > 200 && c.g > 200 && c.b > 200;
        },
        [] { usleep(100000); }))
        << output();
    (void)dialog_light;
    expect_row_icons(peer, window);
    // The start screen's picture around the dialog: not one flat colour, not black.
    const RGB corners[3] = {pixel_at(peer, window, 150, 40), pixel_at(peer, window, 900, 40),
                            pixel_at(peer, window, 400, 690)};
    EXPECT_FALSE(same(corners[0], corners[1]) && same(corners[1], corners[2]));
    for (const RGB& c : corners)
        EXPECT_GT(c.r + c.g + c.b, 30);

    // Untick "Show this dialog upon start", then Continue.
    click(peer, window, CHECK_BOX_X, LAST_ROW_Y);
    click(peer, window, CONTINUE_X, LAST_ROW_Y);
    EXPECT_TRUE(kwel_test::wait_until(
        10000,
        [&]
        {
            const RGB c = pixel_at(peer, window, WIDTH / 2, CLIENT_BOTTOM - 60);
            return !(c.r > 200 && c.g > 200 && c.b > 200);
        },
        [] { usleep(100000); }));
    // Exit Game asks; Return answers Yes.
    click(peer, window, WIDTH - 67, HEIGHT - 17);
    usleep(500000);
    press_key(peer, window, XK_Return);
    ASSERT_NO_FATAL_FAILURE(expect_own_exit_with_status_0());

    // The second start shows no welcome dialog.
    ASSERT_TRUE(start_program("vorn"));
    ASSERT_TRUE(kwel_test::wait_until(
        60000, [&] { return pixel_at(peer, window, 32, 16 + 38).g > pixel_at(peer, window, 32, 16 + 38).r; },
        [] { usleep(100000); }));
    usleep(1500000);
    const RGB middle = pixel_at(peer, window, WIDTH / 2, CLIENT_BOTTOM - 60);
    EXPECT_FALSE(middle.r > 200 && middle.g > 200 && middle.b > 200) << "the welcome dialog came again";
    kill(pid, SIGTERM);
    expect_own_exit_with_status_0();
}

// The fixture's small game (two teams, players, a coach, a manager).
struct GAME_BUILDER : database_game_fixture::DatabaseGameTest
{
    using database_game_fixture::DatabaseGameTest::build_game;
    void TestBody() override {}
};

// A small game saved into the program's own saved games folder, named as the game opened
// last, and a profile that does not welcome.
class ShellProgramWithGame : public ShellProgram
{
  protected:
    void SetUp() override
    {
        ShellProgram::SetUp();
        if (IsSkipped())
            return;
        paths = database_test_paths::register_database_test_paths();
        FOLDER custom = database_test_paths::folder_at_path(paths.custom);
        custom.enter("database", true);
        const std::string saved_games = user_folder() + "/config/saved_games";
        fs::create_directories(saved_games);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        reset_data_versions();
        DATABASE* game = new DATABASE("league.lg");
        DATABASE* before = db;
        db = game;
        GAME_BUILDER::build_game(*game);
        game->game_loaded = 1;
        game->world->auto_save = 0;
        game->create_folder_tree();
        ASSERT_TRUE(game->save_database(false));
        game->game_loaded = 0;
        delete game;
        db = before;
        reset_data_versions();
        game_folder = saved_games + "/league.lg";
        LOCAL_USER profile;
        profile.last_game_name = "league.lg";
        profile.show_start_dialog = 0;
        const std::string app_data = user_folder() + "/data";
        fs::create_directories(app_data + "/config");
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data), profile));
    }
    void TearDown() override
    {
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        ShellProgram::TearDown();
    }

    database_test_paths::DATABASE_TEST_PATHS paths;
    std::string game_folder;
};

TEST_F(ShellProgramWithGame, ContinueShowsTheGameAndSaveGameAndQuitWork)
{
    const auto world_written = fs::last_write_time(game_folder + "/world.dat");
    ASSERT_TRUE(start_program("continue_current_league"));
    // The top area's menu bar and the bottom bar replace the start screen.
    const int bar_y = HEIGHT - 20;
    ASSERT_TRUE(kwel_test::wait_until(
        60000,
        [&]
        {
            const RGB bar = pixel_at(peer, window, WIDTH / 2, bar_y);
            const RGB icon = pixel_at(peer, window, 32, 16 + 38);
            // The start screen's green Continue icon has gone.
            return bar.r >= 0 && !(icon.g > icon.r + 25);
        },
        [] { usleep(100000); }))
        << output();
    // The top area is built again for the open game: the league selector's caption is on.
    EXPECT_TRUE(kwel_test::wait_until(
        60000,
        [&]
        {
            for (int x = WIDTH - 160; x < WIDTH - 40; ++x)
                for (int y = 7; y < 15; ++y)
                {
                    const RGB c = pixel_at(peer, window, x, y);
                    if (c.r > 225 && c.g > 225 && c.b > 225)
                        return true;
                }
            return false;
        },
        [] { usleep(200000); }))
        << "the league selector stays off";
    usleep(500000);
    const RGB menu_bar = pixel_at(peer, window, WIDTH / 2, 10);
    const RGB title = pixel_at(peer, window, WIDTH / 2, 50);
    EXPECT_FALSE(same(menu_bar, title)) << "the title strip below the menu bar";

    // The Game menu of this game, as the model gives it: its lines, one row each, and a
    // row for each separator before a line.
    MAIN_MENU_STATE state;
    state.game_loaded = true;
    state.has_manager = true;
    const MENU_MODEL model = build_main_menu(MENU_GAME, state);
    std::vector<std::string> rows;
    for (const MENU_ENTRY_MODEL& e : model.entries)
    {
        if (e.separator)
            rows.push_back("");
        rows.push_back(e.text);
    }
    // Down a column at the right of the open menu, where no text stands, every row is a
    // run of one colour (the lines alternate two colours, a separator has a third); the
    // menu ends where the column is the page's again.
    const int game_x = 56 + 2 + 12;
    constexpr int MENU_TOP = 23;
    const int count = static_cast<int>(rows.size());
    const std::vector<RGB> closed_frame = grab(peer, window);
    click(peer, window, game_x, 10);
    usleep(800000);
    const std::vector<RGB> open_frame = grab(peer, window);
    ASSERT_EQ(closed_frame.size(), open_frame.size());
    ASSERT_FALSE(open_frame.empty());
    auto at = [](const std::vector<RGB>& frame, int x, int y)
    { return frame[static_cast<size_t>(y) * WIDTH + x]; };
    // The menu's right edge: where its first line meets the page again; the column just
    // inside it holds no text.
    int right_edge = game_x;
    while (
        right_edge < WIDTH - 4 &&
        !(same(at(open_frame, right_edge, MENU_TOP + 6), at(closed_frame, right_edge, MENU_TOP + 6)) &&
          same(at(open_frame, right_edge + 1, MENU_TOP + 6),
               at(closed_frame, right_edge + 1, MENU_TOP + 6)) &&
          same(at(open_frame, right_edge + 2, MENU_TOP + 6), at(closed_frame, right_edge + 2, MENU_TOP + 6))))
        ++right_edge;
    const int column_x = right_edge - 4;
    std::vector<RGB> open, closed;
    for (int y = MENU_TOP; y < HEIGHT - 60; ++y)
    {
        open.push_back(at(open_frame, column_x, y));
        closed.push_back(at(closed_frame, column_x, y));
    }
    size_t end_of_menu = 0;
    for (size_t y = 0; y + 8 < open.size(); ++y)
    {
        bool page_again = true;
        for (size_t k = y; k < y + 8; ++k)
            page_again = page_again && same(open[k], closed[k]);
        if (page_again)
        {
            end_of_menu = y;
            break;
        }
    }
    // Runs of one colour; two neighbouring lines of one colour (a sub-menu line does not
    // alternate) make one run of twice the height. The row height is the commonest run.
    std::vector<std::pair<int, int>> colour_runs; // start, length
    for (size_t y = 0; y < end_of_menu;)
    {
        size_t z = y;
        while (z < end_of_menu && same(open[z], open[y]))
            ++z;
        if (z - y >= 5)
            colour_runs.emplace_back(static_cast<int>(y) + MENU_TOP, static_cast<int>(z - y));
        y = z;
    }
    std::map<int, int> lengths;
    for (const auto& run : colour_runs)
        ++lengths[run.second];
    int ROW = 0;
    for (const auto& [length, times] : lengths)
        if (ROW == 0 || times > lengths[ROW])
            ROW = length;
    // A separator row takes the colour of the line below it and is a fixed 7 pixels, less
    // than half a line once the lines keep their gaps: a run longer than its whole lines
    // by that much starts with a separator.
    constexpr int SEPARATOR_ROW = 7;
    std::vector<int> run_starts;
    for (const auto& run : colour_runs)
    {
        const int lines = std::max(1, run.second / std::max(ROW, 1));
        int line_top = run.first;
        if (run.second - lines * ROW >= SEPARATOR_ROW)
        {
            run_starts.push_back(line_top);
            line_top += SEPARATOR_ROW;
        }
        for (int k = 0; k < lines; ++k)
            run_starts.push_back(line_top + k * ROW);
    }
    std::string trace;
    for (const auto& run : colour_runs)
        trace += std::to_string(run.first) + "+" + std::to_string(run.second) + " ";
    EXPECT_EQ(count, static_cast<int>(run_starts.size())) << "rows of the open Game menu: " << trace;
    ASSERT_GE(static_cast<int>(run_starts.size()), count);
    // Save Game rewrites the game.
    int save_row = -1;
    for (int r = 0; r < count; ++r)
        if (rows[static_cast<size_t>(r)] == "Save Game")
            save_row = r;
    ASSERT_GE(save_row, 0);
    const auto before_save = fs::last_write_time(game_folder + "/world.dat");
    click(peer, window, game_x + 10, run_starts[static_cast<size_t>(save_row)] + ROW / 2);
    EXPECT_TRUE(kwel_test::wait_until(
        15000, [&] { return fs::last_write_time(game_folder + "/world.dat") != before_save; },
        [] { usleep(100000); }))
        << "Save Game did not rewrite world.dat";
    // Quit is the menu's last line.
    usleep(500000);
    click(peer, window, game_x, 10);
    usleep(800000);
    click(peer, window, game_x + 10, run_starts[static_cast<size_t>(count - 1)] + ROW / 2);
    usleep(1000000);
    press_key(peer, window, XK_Return);
    ASSERT_NO_FATAL_FAILURE(expect_own_exit_with_status_0());
    (void)world_written;
    // The menu's Quit is an orderly end: the next start has no crash to report.
    const std::string app = kwel_test::read_file(user_folder() + "/data/config/app");
    EXPECT_NE(std::string::npos, app.find("crashed_on_startup\n\t0\n")) << app;
    EXPECT_NE(std::string::npos, app.find("program_running\n\t0\n")) << app;
}
TEST_F(ShellProgramWithGame, ATerminationSignalEndsItWithoutAQuestion)
{
    ASSERT_TRUE(start_program("continue_current_league"));
    usleep(3000000);
    kill(pid, SIGTERM);
    expect_own_exit_with_status_0();
}
} // namespace
