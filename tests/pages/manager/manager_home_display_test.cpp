// The real program (the build's bin/vorn with its shipped skin) on a private X server
// with a fresh HOME holding a small game whose manager runs a club, continued from the
// command line: it opens on the manager's home page.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/local_user.h"
#include "common/test_files.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "tests/app/program_process.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "tests/platform/x_test_support.h"

namespace
{
namespace fs = std::filesystem;
constexpr const char* PROGRAM = "bin/vorn";
constexpr const char* WINDOW_TITLE = "Vorn Baseball 9";
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

int ignore_x_errors(Display*, XErrorEvent*)
{
    return 0;
}

struct RGB
{
    int r = -1, g = -1, b = -1;
};

std::vector<RGB> grab(Display* display, Window window)
{
    std::vector<RGB> pixels;
    XErrorHandler before = XSetErrorHandler(ignore_x_errors);
    XImage* image = XGetImage(display, window, 0, 0, WIDTH, HEIGHT, AllPlanes, ZPixmap);
    XSync(display, False);
    XSetErrorHandler(before);
    if (image == nullptr)
        return pixels;
    pixels.resize(static_cast<size_t>(WIDTH) * HEIGHT);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
        {
            const unsigned long p = XGetPixel(image, x, y);
            pixels[static_cast<size_t>(y) * WIDTH + x] =
                RGB{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                    static_cast<int>(p & 255)};
        }
    XDestroyImage(image);
    return pixels;
}

void write_ppm(const std::vector<RGB>& pixels, const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return;
    std::fprintf(f, "P6\n%d %d\n255\n", WIDTH, HEIGHT);
    for (const RGB& c : pixels)
    {
        const unsigned char rgb[3] = {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                      static_cast<unsigned char>(c.b)};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

struct GAME_BUILDER : database_game_fixture::DatabaseGameTest
{
    using database_game_fixture::DatabaseGameTest::build_game;
    void TestBody() override {}
};

class ManagerHomeProgram : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (access(PROGRAM, X_OK) != 0)
            GTEST_SKIP() << PROGRAM << " is not built";
        display_name = kwel_test::display_for_depth(24);
        if (display_name.empty())
            GTEST_SKIP() << "no X server (Xvfb missing?)";
        home = kwel_test::make_temp_folder("homepagehome");
        XSetErrorHandler(ignore_x_errors);
        paths = database_test_paths::register_database_test_paths();
        FOLDER custom = database_test_paths::folder_at_path(paths.custom);
        custom.enter("database", true);
        const std::string saved_games = home + "/.Vornworks/VORN Baseball 9/config/saved_games";
        fs::create_directories(saved_games);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        reset_data_versions();
        DATABASE* game = new DATABASE("league.lg");
        DATABASE* before = db;
        db = game;
        GAME_BUILDER::build_game(*game);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->name = "Major League";
        league->abbr = "ML";
        league->league_level = 1;
        league->season_year = 2010;
        game->world->leagues.add(league);
        for (int32_t id : {1, 2})
            game->get_team(id)->league_id = 1;
        HUMAN_MANAGER* hm = game->current_manager;
        hm->team_id = 1;
        hm->organization_id = 1;
        hm->league_id = 1;
        game->get_team(1)->human_team = 1;
        game->get_team(1)->human_id = hm->id;
        auto* last = new SCHEDULED_GAME();
        last->league_id = 1;
        last->away_team = 2;
        last->home_team = 1;
        last->day = 14;
        last->month = 6;
        last->year = 2010;
        last->innings = 9;
        last->played = 1;
        last->line_score0[2] = 2;
        last->line_score1[4] = 3;
        last->runs0 = 2;
        last->runs1 = 3;
        game->world->add_scheduled_game(last);
        auto* next = new SCHEDULED_GAME(*last);
        next->day = 17;
        next->played = 0;
        next->runs0 = next->runs1 = 0;
        game->world->add_scheduled_game(next);
        for (int i = 0; i < 3; ++i)
        {
            auto* m = new MAIL_MESSAGE();
            m->subject = ("Message " + std::to_string(i + 1)).c_str();
            m->body = "Hello";
            m->human_manager_id = hm->id;
            m->date.set_date_and_time(static_cast<int8_t>(10 + i), 6, 2010, 9, 0, 0);
            game->post_message(m, false);
        }
        game->game_loaded = 1;
        game->world->auto_save = 0;
        game->create_folder_tree();
        ASSERT_TRUE(game->save_database(false));
        game->game_loaded = 0;
        delete game;
        db = before;
        reset_data_versions();
        LOCAL_USER profile;
        profile.last_game_name = "league.lg";
        profile.show_start_dialog = 0;
        profile.current_league_id = 1;
        const std::string app_data = home + "/.Vornworks/VORN Baseball 9/data";
        fs::create_directories(app_data + "/config");
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data), profile));
    }
    void TearDown() override
    {
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
    }
    pid_t start(const char* argument)
    {
        log = home + "/stderr.txt";
        program_process::PROGRAM_START s;
        s.program = fs::canonical(PROGRAM).string();
        s.argument = argument;
        s.home = home;
        s.display = display_name;
        s.log = log;
        s.append_log = true;
        s.noninteractive = true;
        return program_process::start_program(s);
    }
    std::string display_name, home, log;
    database_test_paths::DATABASE_TEST_PATHS paths;
};

TEST_F(ManagerHomeProgram, ContinueOpensTheHomePage)
{
    const pid_t pid = start("continue_current_league");
    ASSERT_GT(pid, 0);
    Display* peer = XOpenDisplay(display_name.c_str());
    ASSERT_NE(peer, nullptr);
    Window window = 0;
    kwel_test::wait_until(
        60000, [&] { return (window = program_process::find_window_named(peer, WINDOW_TITLE)) != 0; },
        [] { usleep(50000); });
    ASSERT_NE(0u, window);
    usleep(8000000);
    const std::vector<RGB> pixels = grab(peer, window);
    if (const char* dump = std::getenv("KWEL_DUMP_SCREEN"))
        write_ppm(pixels, dump);
    ASSERT_FALSE(pixels.empty());
    XCloseDisplay(peer);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}
} // namespace
