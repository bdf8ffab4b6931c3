// The main menu and the help window under a user's hand, in the real program (the
// build's bin/vorn with its shipped skin) on a private X server with a fresh HOME,
// continuing a small game whose manager runs a club: every click on "Game" opens it at
// once, the first one, after Escape closed it and after "Save Game"; the "Open Almanac"
// line opens its list when the pointer rests on it, and the list goes when the pointer
// moves on to another line; Escape closes the help window that F1 opened. What the
// window shows is read back against the same menus built here, headless, in the same
// skin.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "common/test_files.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "pages/manager/manager_home_page.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/main_menu_model.h"
#include "pages/shell/upper_area_page.h"
#include "platform/image_cache.h"
#include "platform/window.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"

namespace menu_input_program_test
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

// A part of the screen as the headless build drew it.
struct VIEW
{
    RECT rect;
    std::vector<unsigned long> pixels;
};

class MenuInputProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("menu_input_program_home");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        make_private_data_folder();
        kwel_test::write_file(app_data_folder() + "/config/paths", "path_cust_data\n\t" + cust + "\n");
        compute_views();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        reset_gui_skin();
        get_image_cache().free_all();
        SchedulePagesTest::TearDown();
    }

    // The program's data folder as the build has it, but with a help folder of its own, so
    // that the help pages F1 writes never land among the build's data.
    void make_private_data_folder()
    {
        cust = home + "/data";
        fs::create_directories(cust + "/help");
        for (const auto& entry : fs::directory_iterator(fs::absolute("data")))
        {
            const std::string name = entry.path().filename().string();
            if (name != "help")
                fs::create_symlink(fs::canonical(entry.path()), cust + "/" + name);
        }
        fs::create_directory_symlink(kwel_test::source_folder() + "/data/help/templates",
                                     cust + "/help/templates");
    }

    static VIEW view_of(const WM_SCREEN_OBJECT* o)
    {
        VIEW v;
        v.rect = rect_of(o);
        v.pixels = headless_rect(v.rect);
        return v;
    }

    // The Game menu's button, its first line, its "Save Game" and "Open Almanac" lines and
    // the almanac list's first line, from the same top area built headless.
    void compute_views()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        new MANAGER_HOME_PAGE(1);
        manager->show_area(AREA_CONTENT);
        frame();
        manager->set_current_area(AREA_CONTENT);
        manager->draw_dirty_rectangles();
        ASSERT_NE(upper_area_page, nullptr);
        WM_MENU* menu = upper_area_page->menus[MENU_GAME];
        ASSERT_NE(menu, nullptr);
        game_button = centre_of(menu);
        game_closed = view_of(menu);
        menu->open_at_once();
        manager->draw_dirty_rectangles();
        WM_FLOATING_MENU* popup = menu->popup_menu;
        WM_MENU* almanac = nullptr;
        for (int32_t row = 0; row < popup->line_count; ++row)
        {
            WM_SCREEN_OBJECT* line = popup->get_grid()->get_cell(0, row);
            auto* button = dynamic_cast<WM_BUTTON*>(line);
            if (button == nullptr)
                continue;
            if (first_line.pixels.empty())
                first_line = view_of(button);
            if (auto* sub = dynamic_cast<WM_MENU*>(button); sub != nullptr && almanac == nullptr)
                almanac = sub;
            else if (button->user_data_1 == MAIN_MENU_SAVE_GAME)
                save_line = {button->x + 20, button->y + button->height / 2};
            else if (button->user_data_1 == MAIN_MENU_MAKE_BACKUP)
                backup_line = {button->x + 20, button->y + button->height / 2};
        }
        ASSERT_FALSE(first_line.pixels.empty()) << "the Game menu has no lines";
        ASSERT_GT(save_line.y, 0) << "the Game menu has no \"Save Game\"";
        ASSERT_GT(backup_line.y, 0) << "the Game menu has no \"Make Backup\"";
        ASSERT_NE(almanac, nullptr) << "the Game menu has no \"Open Almanac\"";
        ASSERT_STREQ(almanac->get_text(), "Open Almanac");
        almanac_line = {almanac->x + 20, almanac->y + almanac->height / 2};
        almanac->open_at_once();
        manager->draw_dirty_rectangles();
        WM_BUTTON* almanac_entry = almanac->popup_menu->get_item(0);
        ASSERT_NE(almanac_entry, nullptr);
        almanac_first = view_of(almanac_entry);
        almanac->close_at_once();
        menu->close_at_once();
        frame();
        ASSERT_FALSE(HasFailure());
    }

    void start_and_settle()
    {
        ASSERT_TRUE(start_program("continue_current_league"));
        // The start screen stands while the game loads: the menu bar comes with the game.
        const bool loaded = wait_for(60000, [&] { return shows(game_closed); });
        picture("loaded");
        ASSERT_TRUE(loaded) << "the game's menu bar did not show\n" << output();
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 10, 60000))
            << "the first page did not settle";
    }
    bool shows(const VIEW& v) { return grab_rect(peer, window, v.rect) == v.pixels; }
    void picture(const std::string& name)
    {
        const fs::path folder = fs::current_path() / "test_work" / "menu_input_program";
        fs::create_directories(folder);
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, folder.string(),
                                        (std::to_string(++steps) + "_" + name + ".png").c_str());
    }
    // One click on Game, never a second: the menu must be open after it.
    void one_click_opens_game(const std::string& when)
    {
        ASSERT_FALSE(shows(first_line)) << when << ": the Game menu is open already";
        send_click(peer, window, game_button);
        const bool open = wait_for(5000, [&] { return shows(first_line); });
        picture("game_" + when);
        ASSERT_TRUE(open) << when << ": the first click on \"Game\" did not open it\n" << output();
    }
    // Escape pressed as a hand presses it: the server's key state changes too (a menu
    // reads the key as held), which a sent event does not do.
    void escape(useconds_t after = 300000)
    {
        using FAKE_KEY = int (*)(Display*, unsigned int, int, unsigned long);
        static void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
        auto fake =
            xtest != nullptr ? reinterpret_cast<FAKE_KEY>(dlsym(xtest, "XTestFakeKeyEvent")) : nullptr;
        ASSERT_NE(fake, nullptr) << "no XTest library";
        XSetInputFocus(peer, window, RevertToPointerRoot, CurrentTime);
        const unsigned int code = XKeysymToKeycode(peer, XK_Escape);
        fake(peer, code, True, CurrentTime);
        XFlush(peer);
        usleep(120000);
        fake(peer, code, False, CurrentTime);
        XFlush(peer);
        usleep(after);
    }
    void escape_closes_game(const std::string& when)
    {
        ASSERT_NO_FATAL_FAILURE(escape());
        const bool closed = wait_for(5000, [&] { return !shows(first_line); });
        picture("escape_" + when);
        ASSERT_TRUE(closed) << when << ": Escape did not close the Game menu";
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 4, 30000));
    }

    std::string cust;
    POINT game_button, save_line, backup_line, almanac_line;
    VIEW game_closed, first_line, almanac_first;
    int steps = 0;
};

TEST_F(MenuInputProgram, GameOpensOnTheFirstClickSubMenusOpenOnHoverAndEscapeClosesHelp)
{
    ASSERT_NO_FATAL_FAILURE(start_and_settle());
    picture("home");
    ASSERT_NO_FATAL_FAILURE(one_click_opens_game("at_start"));
    ASSERT_NO_FATAL_FAILURE(escape_closes_game("at_start"));
    ASSERT_NO_FATAL_FAILURE(one_click_opens_game("after_escape"));
    // A hand already on "Game" presses Escape and clicks again at once, and a moment
    // later (the menu may still be going when the press comes).
    for (useconds_t pause : {0u, 300000u})
    {
        kwel_test::send_motion(peer, window, game_button.x, game_button.y);
        usleep(200000);
        ASSERT_NO_FATAL_FAILURE(escape(pause));
        kwel_test::send_x_button_event(peer, window, ButtonPress, 1, game_button.x, game_button.y);
        XFlush(peer);
        usleep(120000);
        kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, game_button.x, game_button.y);
        XFlush(peer);
        const bool reopened = wait_for(3000, [&] { return shows(first_line); });
        picture("quick_" + std::to_string(pause / 1000));
        ASSERT_TRUE(reopened) << "a click " << pause / 1000 << " ms after Escape did not open \"Game\" again";
    }

    // The pointer rests on "Open Almanac", no button pressed: its list opens beside it;
    // moving on to "Make Backup" takes it away, the Game menu stays.
    kwel_test::send_motion(peer, window, almanac_line.x, almanac_line.y);
    const bool opened = wait_for(5000, [&] { return shows(almanac_first); });
    picture("almanac_hover");
    EXPECT_TRUE(opened) << "resting on \"Open Almanac\" did not open its list";
    kwel_test::send_motion(peer, window, backup_line.x, backup_line.y);
    const bool left = wait_for(5000, [&] { return !shows(almanac_first); });
    picture("almanac_left");
    EXPECT_TRUE(left) << "the almanac list stayed when the pointer moved on";
    EXPECT_TRUE(shows(first_line)) << "the Game menu closed when the pointer moved along it";

    // "Save Game": the game is written and the pages are built again.
    send_click(peer, window, save_line);
    ASSERT_TRUE(wait_for(10000, [&] { return !shows(first_line); })) << "\"Save Game\" left the menu open";
    // Clicked at once, while the game is written and the pages are built again.
    ASSERT_NO_FATAL_FAILURE(one_click_opens_game("after_save"));
    ASSERT_NO_FATAL_FAILURE(escape_closes_game("after_save"));

    // F1 opens the home page's help window over the page; Escape closes it.
    const RECT middle{WIDTH / 2 - 150, HEIGHT / 2 - 100, 300, 200};
    const std::vector<unsigned long> page = grab_rect(peer, window, middle);
    kwel_test::send_program_key(peer, window, XK_F1, 0, 100000, 300000);
    ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, middle) != page; }))
        << "F1 opened no help window\n"
        << output();
    ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 4, 30000));
    picture("help");
    ASSERT_NO_FATAL_FAILURE(escape());
    const bool help_closed = wait_for(10000, [&] { return grab_rect(peer, window, middle) == page; });
    picture("help_escape");
    EXPECT_TRUE(help_closed) << "Escape did not close the help window";

    stop_program();
    pid = -1;
    const std::string output = kwel_test::read_file(log);
    EXPECT_EQ(output.find("Sanitizer"), std::string::npos) << output;
    EXPECT_EQ(output.find("runtime error"), std::string::npos) << output;
}
} // namespace menu_input_program_test
