// A new user's first game in the real program (the build's bin/vorn with its shipped
// skin) on a private X server with a fresh HOME and a seeded generator: the start
// screen, "New Custom Game", a name typed, "Add Fictional League", Start Game, a manager
// without a club, Start Game; the home page's top area and bottom bar; "Auto-Play until
// Date X" a week on (again after a notice that stopped it); Save Game, Quit, Yes, exit
// status 0; world.dat then holds the day reached. Restarted, the load dialog lists the
// game on a button whose caption, plain and then selected, equals the caption drawn here
// in the skin's list style, and the top area's date line equals the date drawn here.
// Events go to the window with XSendEvent and pixels come back with XGetImage at points
// computed from the layout, each step waiting for its pixels with a time-out. Pictures
// of the main steps are written as PNG files beside the test's other files, for a
// person to look at; nothing compares them.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/framework/vorn_style_sets.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/x_test_support.h"

namespace
{
namespace fs = std::filesystem;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
constexpr const char* WEEKDAYS[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

using kwel_test::ignore_x_errors;
using kwel_test::send_motion;

using RGB = kwel_test::X_RGB;

std::vector<RGB> grab(Display* display, Window window, int x, int y, int w, int h)
{
    return kwel_test::grab_window_rgb(display, window, x, y, w, h);
}

RGB pixel_at(Display* display, Window window, int x, int y)
{
    return kwel_test::grab_window_pixel(display, window, x, y);
}

// Fills a picture of the given width with one row per ground colour.
void fill_ground(IMAGE& picture, const std::vector<RGB>& rows, int width)
{
    picture.set_size(static_cast<int16_t>(width), static_cast<int16_t>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
    {
        COLOUR* row = picture.get_row(static_cast<int16_t>(y));
        for (int x = 0; x < width; ++x)
            row[x] = make_colour(255, static_cast<uint32_t>(rows[y].r), static_cast<uint32_t>(rows[y].g),
                                 static_cast<uint32_t>(rows[y].b));
    }
}

// A picture drawn by the test against the window's pixels of a grabbed region, placed at
// (left, top) of the region: its pixels off their row's ground (ink) and those that
// differ from the window's.
struct DRAWN_MATCH
{
    int ink = 0;
    int differing = 0;
};
DRAWN_MATCH compare_drawn(const IMAGE& drawn, const std::vector<RGB>& rows, const std::vector<RGB>& region,
                          int region_width, int left, int top)
{
    DRAWN_MATCH match;
    for (int y = 0; y < drawn.get_height(); ++y)
    {
        const COLOUR* row = drawn.get_row(static_cast<int16_t>(y));
        for (int x = 0; x < drawn.get_width(); ++x)
        {
            const RGB want{static_cast<int>(get_red(row[x])), static_cast<int>(get_green(row[x])),
                           static_cast<int>(get_blue(row[x]))};
            const size_t at = static_cast<size_t>(top + y) * region_width + left + x;
            match.ink += !(want == rows[static_cast<size_t>(y)]);
            match.differing += at >= region.size() || !(want == region[at]);
        }
    }
    return match;
}

RGB rgb_of(COLOUR colour)
{
    return RGB{static_cast<int>(get_red(colour)), static_cast<int>(get_green(colour)),
               static_cast<int>(get_blue(colour))};
}

// The window as a PNG file for inspection.
void save_new_game_picture(Display* display, Window window, const std::string& folder, const char* name)
{
    program_screen::save_window_png(display, window, WIDTH, HEIGHT, folder, name);
}

void click(Display* peer, Window window, int x, int y)
{
    kwel_test::send_program_click(peer, window, x, y, 200000, 150000, 300000);
}

void press_key(Display* peer, Window window, KeySym symbol, unsigned state = 0)
{
    kwel_test::send_program_key(peer, window, symbol, state, 60000, 60000);
}

[[maybe_unused]] void type_text(Display* peer, Window window, const char* text)
{
    kwel_test::send_program_text(peer, window, text, 60000, 60000);
}

// Waits up to `ms` milliseconds of wall-clock time, checking every 100 ms: the program
// runs in its own process, so the test's own passes say nothing of its progress.
bool wait_for(int ms, const std::function<bool()>& condition)
{
    return program_process::wait_within(ms, 100000, condition);
}

// The notice box of the first days ("Attention!"), when one comes within the time, is
// closed with its OK.
bool notice_shown(Display* peer, Window window)
{
    const RGB title = pixel_at(peer, window, 500, 281);
    return title.b > title.r + 40 && title.r < 80 && pixel_at(peer, window, 500, 350).r > 220;
}
void close_notice(Display* peer, Window window, int ms)
{
    if (wait_for(ms, [&] { return notice_shown(peer, window); }))
    {
        click(peer, window, 698, 445);
        wait_for(5000, [&] { return !notice_shown(peer, window); });
    }
}

class NewGameProgram : public ::testing::Test, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        // A new user's empty HOME: the program starts with its welcome.
        home = kwel_test::make_temp_folder("newgamehome");
        log = home + "/stderr.txt";
        pictures = (fs::current_path() / "test_work" / "new_game_program").string();
        fs::create_directories(pictures);
        setenv("KWEL_RANDOM_SEED", "2008", 1);
    }
    void TearDown() override
    {
        end_session();
        unsetenv("KWEL_RANDOM_SEED");
    }

    std::string saved_games() const { return home + "/.Vornworks/VORN Baseball 9/config/saved_games"; }

    std::string pictures, date_text;
};

TEST_F(NewGameProgram, ANewCustomGameIsStartedAutoPlayedAWeekSavedAndQuit)
{
    ASSERT_TRUE(start_program("vorn"));
    // The welcome dialog of the first start, then its Continue.
    ASSERT_TRUE(past_welcome());
    save_new_game_picture(peer, window, pictures, "1_start_screen.png");
    // "New Custom Game", the fourth row.
    click(peer, window, 66, 16 + 76 * 3 + 38);
    // The new game page: the setup panel's "Add Fictional League" button (light) and the
    // empty list of included leagues below it.
    const int left_panel_x = (WIDTH / 3 + 60) / 2;
    ASSERT_TRUE(wait_for(20000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, 300, 145);
                             return c.r > 240 && c.g > 240 && c.b > 240;
                         }))
        << kwel_test::read_file(log);
    ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 400, 60000));
    click(peer, window, 300, 145);
    for (int i = 0; i < 8; ++i)
        press_key(peer, window, XK_BackSpace);
    type_text(peer, window, "first league");
    ASSERT_TRUE(answer([&] { click(peer, window, left_panel_x, 439); }, 60000, 1000)) << "Add Fictional League";
    save_new_game_picture(peer, window, pictures, "2_new_game_page.png");
    ASSERT_TRUE(answer([&] { click(peer, window, 343, 669); }, 60000, 1000)) << "no manager dialog";
    save_new_game_picture(peer, window, pictures, "3_manager_dialog.png");
    click(peer, window, 443, 218);
    for (int i = 0; i < 3; ++i)
        press_key(peer, window, XK_BackSpace);
    type_text(peer, window, "ann");
    // Return hands the typed name to the dialog.
    press_key(peer, window, XK_Return);
    ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 400, 60000));
    click(peer, window, 873, 575);
    // The manager's home page replaces the new game page: the list of included leagues
    // (light blue) is gone and the top area shows the game's date, white on grey.
    ASSERT_TRUE(wait_for(180000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, 200, 560);
                             if (c.r < 0 || (c.r == 226 && c.g == 234 && c.b == 246))
                                 return false;
                             for (const RGB& d : grab(peer, window, 840, 28, 120, 14))
                                 if (d.r > 240 && d.g > 240 && d.b > 240)
                                     return fs::exists(saved_games() + "/first league.lg/world.dat");
                             return false;
                         }))
        << kwel_test::read_file(log);
    EXPECT_TRUE(fs::exists(saved_games() + "/first league.lg/world.dat"));
    // The first days' notice, when one comes, stands once the program rests.
    ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1000, 120000)) << kwel_test::read_file(log);
    close_notice(peer, window, 0);
    save_new_game_picture(peer, window, pictures, "4_home_page.png");
    // The top area's menus are on again: the Game menu's caption is white, not grey.
    bool lit = false;
    for (const RGB& c : grab(peer, window, 60, 4, 40, 12))
        lit = lit || (c.r > 235 && c.g > 235 && c.b > 235);
    EXPECT_TRUE(lit) << "the main menu stays off";
    // "Auto-Play until Date X": the play menu's fifth line, a pop-up line of the shipped
    // look apart below its top at 28; the dialog's day list keeps its own look's lines. After each click no
    // more input comes: menus and dialogs must come to rest by themselves, so each step waits for its pixels
    // to change and then to hold.
    auto after = [&](int x, int y, int w, int h, const std::function<void()>& action)
    { return answer_in(x, y, w, h, action); };
    constexpr int MENU_TOP = 28;
    const int MENU_ROW = program_screen::popup_line_pitch("MENU_BAR_MENU_POPUP");
    const int LIST_ROW = program_screen::popup_line_pitch("DIALOG_LIST_BOX_POPUP");
    ASSERT_GT(MENU_ROW, 0);
    ASSERT_GT(LIST_ROW, 0);
    // The dialog (540 x 170, centred): its last rows are covered only once it has slid in
    // all the way from the top.
    const int dialog_left = (WIDTH - 540) / 2, dialog_top = (HEIGHT - 170) / 2;
    // January's day list opens over its box with its top just below the dialog's title,
    // unless its 31 lines run past the foot of the room a pop-up keeps (706 here): then
    // it stands on that foot.
    constexpr int POPUP_ROOM_FOOT = 706, JANUARY_DAYS = 31;
    const int list_top = std::min(dialog_top + 24, POPUP_ROOM_FOOT - JANUARY_DAYS * LIST_ROW);
    auto open_auto_play = [&]
    {
        EXPECT_TRUE(after(140, MENU_TOP, 60, 5 * MENU_ROW, [&] { click(peer, window, 133, 10); }))
            << "the play menu did not open";
        EXPECT_TRUE(after(dialog_left, dialog_top + 140, 540, 28,
                          [&] { click(peer, window, 160, MENU_TOP + 4 * MENU_ROW + MENU_ROW / 2); }))
            << "the auto-play dialog did not come to rest";
        // Its day list, then the 8th, seven days on.
        EXPECT_TRUE(after(dialog_left + 200, list_top + 6 * LIST_ROW, 120, 2 * LIST_ROW,
                          [&] { click(peer, window, dialog_left + 263, dialog_top + 59); }))
            << "the day list did not open";
        EXPECT_TRUE(
            after(dialog_left + 200, list_top + 6 * LIST_ROW, 120, 2 * LIST_ROW,
                  [&] { click(peer, window, dialog_left + 258, list_top + 7 * LIST_ROW + LIST_ROW / 2); }))
            << "the day list did not close";
    };
    const std::vector<RGB> date_before = grab(peer, window, 840, 30, 120, 12);
    open_auto_play();
    save_new_game_picture(peer, window, pictures, "5_auto_play_dialog.png");
    // Auto-Play; a notice that stops the run is closed and Auto-Play asked again.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        click(peer, window, dialog_left + 348, dialog_top + 145);
        wait_for(30000,
                 [&] {
                     return grab(peer, window, 840, 30, 120, 12) != date_before || notice_shown(peer, window);
                 });
        close_notice(peer, window, 2000);
        if (grab(peer, window, 840, 30, 120, 12) != date_before)
            break;
        open_auto_play();
    }
    // The run goes on to the 8th after the line first changes: its end is the program at rest.
    EXPECT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1000, 60000)) << "the auto-play did not end";
    save_new_game_picture(peer, window, pictures, "6_after_auto_play.png");
    EXPECT_NE(grab(peer, window, 840, 30, 120, 12), date_before) << "the date line did not change";
    [[maybe_unused]] const std::vector<RGB> date_shown = grab(peer, window, 840, 30, 120, 12);
    // Game menu: "Save Game" is its tenth row (two separators above it), "Quit" its last
    // (eighteen lines and five separators above it).
    const auto world_saved = fs::last_write_time(saved_games() + "/first league.lg/world.dat");
    EXPECT_TRUE(after(60, MENU_TOP, 60, 120, [&] { click(peer, window, 70, 10); }))
        << "the game menu did not open";
    click(peer, window, 90, program_screen::menu_bar_line_y(7, 2));
    EXPECT_TRUE(wait_for(
        20000,
        [&] { return fs::last_write_time(saved_games() + "/first league.lg/world.dat") != world_saved; }))
        << "Save Game did not rewrite world.dat";
    // world.dat is written before the save's other files and its commit: the menu is asked
    // for once the program rests, as a user waits for the save to end.
    EXPECT_TRUE(wait_for_rest(WIDTH, HEIGHT, 400, 60000)) << "the save did not end";
    EXPECT_TRUE(after(60, MENU_TOP, 60, 120, [&] { click(peer, window, 70, 10); }))
        << "the game menu did not open";
    EXPECT_TRUE(after(WIDTH / 2 - 100, HEIGHT / 2 - 20, 200, 40,
                      [&] { click(peer, window, 90, program_screen::menu_bar_line_y(18, 5)); }))
        << "no question after Quit";
    press_key(peer, window, XK_Return);
    {
        const int status = wait_for_own_exit();
        const std::string output = kwel_test::read_file(log);
        fs::copy_file(log, pictures + "/program_log.txt", fs::copy_options::overwrite_existing);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    }
    // world.dat holds the day the auto-play reached.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
             fs::copy_options::recursive);
    set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games()));
    {
        DATABASE game("first league.lg");
        ASSERT_TRUE(game.open_database());
        EXPECT_EQ(8, game.world->date.get_day());
        EXPECT_EQ(1, game.world->date.get_month());
        EXPECT_EQ(2008, game.world->date.get_year());
        // The manager kept the first name typed into the dialog, and no club.
        ASSERT_GE(game.human_managers.count, 1);
        const auto* manager = static_cast<const HUMAN_MANAGER*>(game.human_managers.items[0]);
        EXPECT_STREQ("ann", manager->get_first_name());
        EXPECT_EQ(0, manager->team_id);
        date_text = WEEKDAYS[(game.world->date.get_day_of_week() + 6) % 7];
        date_text += ", ";
        date_text += game.world->date.get_text(2, game.world->date, true, nullptr);
        game.game_loaded = 0;
    }
    remove_path_variable("$SAVEDGAMES");
    database_test_paths::remove_database_test_paths();

    // The skin's styles, to draw here what the program should show.
    init_font_system();
    ASSERT_TRUE(program_screen::load_shipped_skin("newgameskin"));
    load_vorn_style_sets(get_gui_skin());

    // Restarted with the same HOME, the game opens from the load dialog at its saved date.
    ASSERT_TRUE(start_program("vorn"));
    const Window second = window;
    // The welcome dialog again (it is shown at every start unless turned off), then the
    // start screen's second row, "Load Game".
    ASSERT_TRUE(past_welcome());
    // The load dialog (560 x 420, centred) lists the game as the first button of its grid.
    const int load_left = (WIDTH - 560) / 2, load_top = (HEIGHT - 420) / 2;
    const int game_x = load_left + 70, game_y = load_top + 62;
    auto after2 = [&](int x, int y, int w, int h, const std::function<void()>& action)
    { return answer_in(x, y, w, h, action); };
    EXPECT_TRUE(after2(load_left, load_top + 380, 560, 36, [&] { click(peer, second, 66, 16 + 76 + 38); }))
        << "the load dialog did not come to rest";
    save_new_game_picture(peer, second, pictures, "7_load_dialog.png");
    // The game's button read back: its caption, drawn here in the list item's style over
    // the style's ground, stands in the window pixel for pixel (where within the first
    // row is searched), plain when listed and highlighted once selected.
    const std::string caption = "first league";
    auto caption_shown = [&](const char* style_name)
    {
        const WM_STYLE_SET& style = get_gui_skin().get_style_set(style_name);
        const int region_x = load_left + 2, region_y = game_y - 16, region_w = 220, region_h = 44;
        const std::vector<RGB> region = grab(peer, second, region_x, region_y, region_w, region_h);
        const std::vector<RGB> rows(static_cast<size_t>(style.font_y_sz + 4), rgb_of(style.bg_colour));
        IMAGE probe;
        probe.set_size(1, 1);
        const int text_w = probe.get_text_width(static_cast<int8_t>(style.font_id), style.font_x_sz,
                                                style.font_y_sz, caption.c_str());
        IMAGE drawn;
        fill_ground(drawn, rows, text_w + 2);
        drawn.draw_text_with_effects(0, 0, style.fg_colour, &COLOUR_INVISIBLE, nullptr,
                                     static_cast<int8_t>(style.font_id), style.font_x_sz, style.font_y_sz,
                                     caption.c_str());
        // The fewest differing pixels over every place (the whole picture when none).
        int fewest = drawn.get_width() * drawn.get_height();
        for (int top = 0; top + drawn.get_height() <= region_h; ++top)
            for (int left = 0; left + drawn.get_width() <= region_w; ++left)
            {
                const DRAWN_MATCH match = compare_drawn(drawn, rows, region, region_w, left, top);
                if (match.ink > 60)
                    fewest = std::min(fewest, match.differing);
            }
        return fewest;
    };
    EXPECT_EQ(0, caption_shown("DIALOG_LIST_ITEM")) << "no button reading \"" << caption << "\" listed";
    EXPECT_TRUE(after2(game_x - 50, game_y - 8, 160, 16, [&] { click(peer, second, game_x, game_y); }))
        << "the game's button did not take the selection";
    save_new_game_picture(peer, second, pictures, "8_game_selected.png");
    EXPECT_EQ(0, caption_shown("DIALOG_LIST_ITEM_HIGHLIGHTED"))
        << "the selected button does not read \"" << caption << "\" highlighted";
    // OK, the dialog's positive button at its bottom right.
    click(peer, second, load_left + 560 - 34, load_top + 420 - 19);
    // The top area's date line: the date rendered here in the same style over the same
    // flat background equals the window's pixels.
    ASSERT_TRUE(wait_for(120000,
                         [&]
                         {
                             for (const RGB& d : grab(peer, second, 840, 28, 120, 14))
                                 if (d.r > 240 && d.g > 240 && d.b > 240)
                                     return true;
                             return false;
                         }));
    {
        std::vector<RGB> last;
        wait_for(10000,
                 [&]
                 {
                     std::vector<RGB> now = grab(peer, second, 0, 0, WIDTH, 60);
                     const bool still = now == last;
                     last = std::move(now);
                     return still;
                 });
    }
    save_new_game_picture(peer, second, pictures, "9_loaded_game.png");
    const int bar = get_gui_skin().get_constant("UPPER_AREA_MENU_BAR_BUTTON_HEIGHT");
    const int date_x = WIDTH - 181, date_y = bar + 8;
    {
        WM_SCRIPT line(0, 0, -1, -1, get_gui_skin().get_style_set("DEFAULT_THIN_BLACK"), date_text.c_str());
        // The frame behind the line shades from row to row and not along a row: the pixel
        // left of the line gives each row's ground.
        std::vector<RGB> ground;
        for (int y = 0; y < line.height; ++y)
            ground.push_back(pixel_at(peer, second, date_x - 2, date_y + y));
        IMAGE drawn;
        fill_ground(drawn, ground, line.width);
        IMAGE* target = get_target_image();
        set_target_image(&drawn);
        line.render();
        set_target_image(target);
        const std::vector<RGB> shown = grab(peer, second, date_x, date_y, line.width, line.height);
        ASSERT_EQ(shown.size(), static_cast<size_t>(line.width) * line.height);
        const DRAWN_MATCH match = compare_drawn(drawn, ground, shown, line.width, 0, 0);
        const int ink = match.ink, differing = match.differing;
        EXPECT_GT(ink, 100) << date_text;
        EXPECT_EQ(0, differing) << date_text << " in " << line.width << " x " << line.height;
    }
    reset_vorn_style_sets();
    reset_gui_skin();
    remove_path_variable("$APPDATA");
    // Quit without a question left: the window's close answered by the program.
    EXPECT_TRUE(after2(60, 28, 60, 120, [&] { click(peer, second, 70, 10); }))
        << "the game menu did not open";
    EXPECT_TRUE(after2(WIDTH / 2 - 100, HEIGHT / 2 - 20, 200, 40,
                       [&] { click(peer, second, 90, program_screen::menu_bar_line_y(18, 5)); }))
        << "no question after Quit";
    press_key(peer, second, XK_Return);
    {
        const int status = wait_for_own_exit();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << kwel_test::read_file(log);
    }
}
} // namespace
