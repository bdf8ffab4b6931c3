// The historical major league in the real program (the build's bin/vorn with its
// shipped skin) on a private X server with a fresh HOME: "New Custom Game", "Add
// Historical Major League", the chooser confirmed on the shipped sample folder, 1998
// typed into the options and "Import League"; the page lists "Major League 1998" and its
// year field reads 1998. Start Game with a manager without a club, Save, Quit: the saved
// game holds the league, its clubs and the season's players. A folder without Teams.csv
// instead shows "The historical league import failed!" and adds nothing.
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

class HistoricalLeagueProgram : public NewGameProgramTest
{
  protected:
    HistoricalLeagueProgram() : NewGameProgramTest("historicalhome", "historical_league_program", "1998") {}
};

// The imports that end on the page (a season listed, a folder refused) are a suite of
// their own, run beside the one that plays the imported season.
class HistoricalLeagueImportProgram : public NewGameProgramTest
{
  protected:
    HistoricalLeagueImportProgram()
        : NewGameProgramTest("historicalimporthome", "historical_league_import_program", "1998")
    {
    }
};

constexpr int LEFT_PANEL_X = (WIDTH / 3 + 60) / 2;
constexpr int HISTORICAL_BUTTON_Y = 417;
// The options dialog, 640 x 480 and centred.
constexpr int OPTIONS_LEFT = (WIDTH - 640) / 2, OPTIONS_TOP = (HEIGHT - 480) / 2;

TEST_F(HistoricalLeagueProgram, TheSampleSeasonBecomesTheGamesMajorLeague)
{
    ASSERT_TRUE(start_program("vorn"));
    ASSERT_TRUE(open_new_game_page(peer, window)) << kwel_test::read_file(log);
    click(peer, window, 300, 145);
    for (int i = 0; i < 8; ++i)
        press_key(peer, window, XK_BackSpace);
    type_text(peer, window, "history");
    picture(peer, window, "1_new_game_page.png");
    // "Add Historical Major League": the chooser, starting in the shipped sample.
    EXPECT_TRUE(after(peer, window, 0, 0, WIDTH, HEIGHT,
                      [&] { click(peer, window, LEFT_PANEL_X, HISTORICAL_BUTTON_Y); }))
        << "no chooser";
    picture(peer, window, "2_chooser.png");
    // People.csv chosen (the current release's master file), then Confirm: the options.
    EXPECT_TRUE(after(peer, window, 240, 320, 540, 20, [&] { click(peer, window, 277, 329); }))
        << "People.csv was not chosen";
    EXPECT_TRUE(
        after(peer, window, OPTIONS_LEFT, OPTIONS_TOP, 640, 480, [&] { click(peer, window, 743, 645); }))
        << "no options dialog";
    picture(peer, window, "3_options.png");
    // 1998 into "Enter Season Year", then "Import League".
    click(peer, window, OPTIONS_LEFT + 470, OPTIONS_TOP + 92);
    for (int i = 0; i < 6; ++i)
        press_key(peer, window, XK_BackSpace);
    type_text(peer, window, "1998");
    picture(peer, window, "4_year_typed.png");
    // The included leagues' list, empty until the import adds its line.
    EXPECT_TRUE(after(peer, window, 20, 472, 370, 30,
                      [&] { click(peer, window, OPTIONS_LEFT + 571, OPTIONS_TOP + 461); }))
        << "the league list did not change" << kwel_test::read_file(log);
    usleep(1000000);
    picture(peer, window, "5_league_imported.png");
    // Start Game, a manager without a club.
    click(peer, window, 343, 669);
    usleep(2000000);
    picture(peer, window, "6_manager_dialog.png");
    click(peer, window, 443, 218);
    for (int i = 0; i < 3; ++i)
        press_key(peer, window, XK_BackSpace);
    type_text(peer, window, "ann");
    press_key(peer, window, XK_Return);
    ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 400, 60000));
    click(peer, window, 873, 575);
    const std::string world = saved_games() + "/history.lg/world.dat";
    ASSERT_TRUE(wait_for(240000, [&] { return fs::exists(world); })) << kwel_test::read_file(log);
    // The first day's notice ("Attention!"), when one comes, closed with its OK.
    auto notice_shown = [&]
    {
        const RGB title = pixel_at(peer, window, 500, 281);
        return title.b > title.r + 40 && title.r < 80 && pixel_at(peer, window, 500, 350).r > 220;
    };
    // The file is written before the first day is made: the program at rest first, or a
    // loaded machine has the clicks below arrive while it still works and reach no menu.
    ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1000, 120000)) << "the new game did not settle";
    if (notice_shown())
    {
        click(peer, window, 698, 445);
        wait_for(5000, [&] { return !notice_shown(); });
        ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1000, 60000)) << "the notice did not close";
    }
    picture(peer, window, "7_home_page.png");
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

    // The saved game, opened again: the league of 1998 with every club and player of the
    // season's files.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
             fs::copy_options::recursive);
    set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games()));
    const std::string sample = (fs::current_path() / "data" / "historical_sample").string();
    std::set<std::string> clubs, players;
    {
        HISTORICAL_FILES files(sample);
        std::vector<HISTORICAL_ROW> rows;
        ASSERT_TRUE(files.read_rows(HISTORICAL_TEAMS, nullptr, &rows));
        for (const HISTORICAL_ROW& row : rows)
            if (row.field_year(0) == 1998)
                clubs.insert(std::string(row.field(2)));
        for (const HISTORICAL_SOURCE source : {HISTORICAL_BATTING, HISTORICAL_PITCHING})
        {
            rows.clear();
            ASSERT_TRUE(files.read_rows(source, nullptr, &rows));
            for (const HISTORICAL_ROW& row : rows)
                if (row.field_year(1) == 1998)
                    players.insert(std::string(row.field(0)));
        }
    }
    {
        DATABASE game("history.lg");
        ASSERT_TRUE(game.open_database());
        EXPECT_EQ(game.world->start_year, 1998);
        LEAGUE* league = nullptr;
        for (int32_t i = 0; i < game.world->leagues.count; ++i)
            if (auto* l = static_cast<LEAGUE*>(game.world->leagues.items[i]); l != nullptr && !l->deleted)
                league = l;
        ASSERT_NE(league, nullptr);
        EXPECT_STREQ(league->name.c_str(), "Major League 1998");
        std::set<std::string> saved_clubs, saved_players;
        for (int32_t i = 0; i < game.teams.count; ++i)
            if (auto* t = static_cast<TEAM*>(game.teams.items[i]);
                t != nullptr && !t->deleted && t->league_id == league->league_id && !t->allstar_team)
                saved_clubs.insert(t->historical_id.c_str());
        for (int32_t i = 0; i < game.players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(game.players.items[i]);
                p != nullptr && !p->is_deleted() && p->historical_id.length() > 0)
                saved_players.insert(p->historical_id.c_str());
        EXPECT_EQ(saved_clubs, clubs);
        EXPECT_EQ(saved_players, players);
        game.game_loaded = 0;
    }
    remove_path_variable("$SAVEDGAMES");
    database_test_paths::remove_database_test_paths();
}
// The program ships figures of every season of the sample (1886 on): an import of 1927
// closes straight onto the page, which lists the league at once, with no box of borrowed
// figures to close first (a box would hold the list back until it is closed; the note
// naming which year served a season without figures is checked where it is made).
TEST_F(HistoricalLeagueImportProgram, ASeasonWithShippedFiguresIsListedWithoutANote)
{
    ASSERT_TRUE(start_program("vorn"));
    ASSERT_TRUE(open_new_game_page(peer, window)) << kwel_test::read_file(log);
    const std::vector<RGB> empty_list = grab(peer, window, 20, 472, 370, 30);
    EXPECT_TRUE(after(peer, window, 0, 0, WIDTH, HEIGHT,
                      [&] { click(peer, window, LEFT_PANEL_X, HISTORICAL_BUTTON_Y); }))
        << "no chooser";
    EXPECT_TRUE(after(peer, window, 240, 320, 540, 20, [&] { click(peer, window, 277, 329); }))
        << "People.csv was not chosen";
    EXPECT_TRUE(
        after(peer, window, OPTIONS_LEFT, OPTIONS_TOP, 640, 480, [&] { click(peer, window, 743, 645); }))
        << "no options dialog";
    click(peer, window, OPTIONS_LEFT + 470, OPTIONS_TOP + 92);
    for (int i = 0; i < 6; ++i)
        press_key(peer, window, XK_BackSpace);
    type_text(peer, window, "1927");
    EXPECT_TRUE(after(peer, window, 0, 0, WIDTH, HEIGHT,
                      [&] { click(peer, window, OPTIONS_LEFT + 571, OPTIONS_TOP + 461); }))
        << "nothing after Import League" << kwel_test::read_file(log);
    EXPECT_TRUE(wait_for(10000, [&] { return grab(peer, window, 20, 472, 370, 30) != empty_list; }))
        << "no league listed";
    usleep(500000);
    picture(peer, window, "c1_league_listed.png");
    // Nor a box over the page: the middle of the screen is no dark title bar over a light body.
    const RGB middle = pixel_at(peer, window, 500, 281);
    EXPECT_FALSE(middle.b > middle.r + 40 && middle.r < 80 && pixel_at(peer, window, 500, 350).r > 220)
        << "a box stands over the page";
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

TEST_F(HistoricalLeagueImportProgram, AFolderWithoutClubsShowsTheFailure)
{
    ASSERT_TRUE(start_program("vorn"));
    ASSERT_TRUE(open_new_game_page(peer, window)) << kwel_test::read_file(log);
    const std::vector<RGB> empty_list = grab(peer, window, 20, 472, 370, 30);
    EXPECT_TRUE(after(peer, window, 0, 0, WIDTH, HEIGHT,
                      [&] { click(peer, window, LEFT_PANEL_X, HISTORICAL_BUTTON_Y); }))
        << "no chooser";
    // "Up": the program's data folder, which holds no Teams.csv.
    EXPECT_TRUE(after(peer, window, 240, 125, 540, 20, [&] { click(peer, window, 256, 105); }))
        << "Up did nothing";
    picture(peer, window, "f1_data_folder.png");
    // A file of it chosen, Confirm, then "Import League" with the options as they are.
    // The chooser lists the folders first and the files after them: scrolled to its end
    // with the list's down arrow, it shows its rows whole from the top, so its last row
    // is the nineteenth a list of its height holds whole (y 562), a file, however many
    // folders the data holds.
    for (int i = 0; i < 12; ++i)
        click(peer, window, 774, 586);
    EXPECT_TRUE(after(peer, window, 240, 552, 540, 20, [&] { click(peer, window, 279, 562); }))
        << "no file chosen";
    EXPECT_TRUE(
        after(peer, window, OPTIONS_LEFT, OPTIONS_TOP, 640, 480, [&] { click(peer, window, 743, 645); }))
        << "no options dialog";
    EXPECT_TRUE(after(peer, window, 0, 0, WIDTH, HEIGHT,
                      [&] { click(peer, window, OPTIONS_LEFT + 571, OPTIONS_TOP + 461); }))
        << "nothing after Import League";
    picture(peer, window, "f2_failure.png");
    // The error box over the page (its dark title bar, its light body), closed with its
    // OK; no league listed.
    const RGB title = pixel_at(peer, window, 500, 281);
    EXPECT_TRUE(title.b > title.r + 40 && title.r < 80 && pixel_at(peer, window, 500, 350).r > 220)
        << "no error box";
    EXPECT_TRUE(after(peer, window, 0, 0, WIDTH, HEIGHT, [&] { click(peer, window, 698, 445); }))
        << "the box did not close";
    picture(peer, window, "f3_after_failure.png");
    EXPECT_EQ(grab(peer, window, 20, 472, 370, 30), empty_list) << "a league was listed";
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}
} // namespace
