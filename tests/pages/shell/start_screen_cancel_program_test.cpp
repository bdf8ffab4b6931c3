// The real program (the build's bin/vorn with its shipped skin) on a private X server
// with a fresh HOME: every button of the start screen that opens something, answered by
// its Cancel, leads back to the start screen as it was; the new game page reached again
// after a Cancel has its menu bar, title and bottom bar. Before, "Import VORN 6.12 / 6.5
// Game", Cancel, Cancel led to a Database Info page, and the page opened after the start
// screen came back had no bars at all.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/test_files.h"
#include "tests/app/program_process.h"
#include "tests/pages/new_game/new_game_program_fixture.h"

namespace
{
using namespace new_game_program;

class StartScreenCancelProgram : public NewGameProgramTest
{
  protected:
    StartScreenCancelProgram() : NewGameProgramTest("startcancelhome", "start_screen_cancel_program", "7") {}
};

// The icon of the start screen's row k (0 Continue .. 7 Game Preferences).
int row_y(int k)
{
    return 16 + 76 * k + 38;
}
constexpr int ICON_X = 66;

// The icons' column and the middle of the field: no dialog of the start screen reaches
// the first, each covers the second.
struct REGION
{
    int x, y, w, h;
};
constexpr REGION ICONS{24, 100, 68, 520};
constexpr REGION MIDDLE{440, 360, 140, 60};

// Mostly the bars' dark blue: a bar is there and built.
bool is_dark_bar(const std::vector<RGB>& pixels)
{
    if (pixels.empty())
        return false;
    size_t dark = 0;
    for (const RGB& c : pixels)
        dark += c.r + c.g + c.b < 330 && c.b >= c.r ? 1 : 0;
    return dark * 10 >= pixels.size() * 7;
}

TEST_F(StartScreenCancelProgram, EveryCancelLeadsBackToTheStartScreenAndThePagesKeepTheirBars)
{
    ASSERT_TRUE(start_program("vorn"));

    // The welcome dialog, closed with Continue: the start screen as the user first sees it.
    const int client_bottom = (HEIGHT - 520) / 2 + 520 - 8;
    ASSERT_TRUE(wait_for(60000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, WIDTH / 2, client_bottom - 60);
                             return c.r > 200 && c.g > 200 && c.b > 200;
                         }))
        << "no welcome dialog";
    click(peer, window, (WIDTH - 640) / 2 + 640 - 8 - 100, client_bottom - 18);
    std::vector<RGB> icons, middle;
    ASSERT_TRUE(wait_for(10000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, WIDTH / 2, client_bottom - 60);
                             if (c.r > 200 && c.g > 200 && c.b > 200)
                                 return false;
                             usleep(500000);
                             icons = grab(peer, window, ICONS.x, ICONS.y, ICONS.w, ICONS.h);
                             middle = grab(peer, window, MIDDLE.x, MIDDLE.y, MIDDLE.w, MIDDLE.h);
                             return true;
                         }));
    picture(peer, window, "0_start_screen.png");
    auto start_screen_shown = [&]
    {
        return grab(peer, window, ICONS.x, ICONS.y, ICONS.w, ICONS.h) == icons &&
               grab(peer, window, MIDDLE.x, MIDDLE.y, MIDDLE.w, MIDDLE.h) == middle;
    };
    auto middle_changed = [&]
    { return grab(peer, window, MIDDLE.x, MIDDLE.y, MIDDLE.w, MIDDLE.h) != middle; };
    auto icons_changed = [&] { return grab(peer, window, ICONS.x, ICONS.y, ICONS.w, ICONS.h) != icons; };
    auto bars_shown = [&]
    {
        // The menu bar between the search box and the league list, and the bottom bar
        // under its "Manager" label.
        return is_dark_bar(grab(peer, window, 680, 2, 140, 12)) &&
               is_dark_bar(grab(peer, window, 2, HEIGHT - 30, 60, 24));
    };

    // Each dialog of the start screen: opened by its row, closed by its Cancel.
    struct DIALOG_CASE
    {
        const char* what;
        int row;
        int cancel_x, cancel_y;
    };
    const DIALOG_CASE dialogs[] = {
        {"Load Game", 1, 705, 555},        {"New 2008 Major League Game", 2, 635, 434},
        {"Quick-Start Game", 4, 730, 636}, {"Import VORN 2007 / 8 Game", 5, 685, 645},
        {"Game Preferences", 7, 784, 625},
    };
    int shot = 1;
    for (const DIALOG_CASE& c : dialogs)
    {
        SCOPED_TRACE(c.what);
        click(peer, window, ICON_X, row_y(c.row));
        ASSERT_TRUE(wait_for(20000, middle_changed)) << "no dialog";
        usleep(500000);
        picture(peer, window, (std::to_string(shot++) + "_dialog.png").c_str());
        click(peer, window, c.cancel_x, c.cancel_y);
        EXPECT_TRUE(wait_for(20000, start_screen_shown)) << "not back on the start screen";
        picture(peer, window, (std::to_string(shot++) + "_after_cancel.png").c_str());
    }

    // The pages of a new game: "Import VORN 6.12 / 6.5 Game" opens the page with its league
    // chooser over it; "New Custom Game" the page alone. Cancel on the chooser keeps the
    // page; Cancel on the page leads back to the start screen, twice over.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round == 0 ? "first visit" : "second visit");
        click(peer, window, ICON_X, row_y(6));
        ASSERT_TRUE(wait_for(30000, icons_changed)) << "no new game page";
        usleep(1500000);
        picture(peer, window, (std::to_string(shot++) + "_import_chooser.png").c_str());
        click(peer, window, 673, 644);
        usleep(1500000);
        EXPECT_TRUE(wait_for(10000, bars_shown)) << "the page has no menu bar or bottom bar";
        EXPECT_FALSE(start_screen_shown());
        picture(peer, window, (std::to_string(shot++) + "_new_game_page.png").c_str());
        click(peer, window, 235, 669);
        EXPECT_TRUE(wait_for(20000, start_screen_shown)) << "the page's Cancel did not lead back";
        picture(peer, window, (std::to_string(shot++) + "_after_cancel.png").c_str());

        click(peer, window, ICON_X, row_y(3));
        ASSERT_TRUE(wait_for(30000, icons_changed)) << "no new game page";
        usleep(1500000);
        EXPECT_TRUE(wait_for(10000, bars_shown)) << "the page has no menu bar or bottom bar";
        picture(peer, window, (std::to_string(shot++) + "_custom_page.png").c_str());
        click(peer, window, 235, 669);
        EXPECT_TRUE(wait_for(20000, start_screen_shown)) << "the page's Cancel did not lead back";
    }

    // The start screen still answers: Exit Game asks, Return says yes.
    click(peer, window, WIDTH - 67, HEIGHT - 17);
    usleep(800000);
    press_key(peer, window, XK_Return);
    const int status = wait_for_own_exit();
    const std::string output = kwel_test::read_file(log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
}
} // namespace
