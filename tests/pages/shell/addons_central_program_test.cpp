// The real program (the build's bin/vorn with its shipped skin) on a private X server
// with a small league open and an add-on server on loopback (tests/net/peers/
// http_peer.py): the Game menu's "Add-Ons Central", "Add Server" with the server's
// address typed in, the add-on it lists downloaded and installed into the league's
// pictures, and the two clubs the logo pack names show their new logos on their team
// pages at once.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "common/test_files.h"
#include "dialogs/application/shell_commands.h"
#include "dialogs/online/addons_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/team_logo_names.h"
#include "model/teams/team.h"
#include "pages/manager/manager_home_page.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/upper_area_page.h"
#include "platform/image_cache.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/net/peers/http_peer_process.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
using namespace program_session;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

// A PNG of one colour, made by Debian's python (zlib and struct).
bool write_png(const std::string& path, int r, int g, int b)
{
    const std::string code =
        "import struct,zlib\n"
        "raw=b''.join(b'\\x00'+bytes((" +
        std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) +
        "))*64 for _ in range(64))\n"
        "c=lambda t,d: struct.pack('>I',len(d))+t+d+struct.pack('>I',zlib.crc32(t+d)&0xffffffff)\n"
        "open('" +
        path +
        "','wb').write(b'\\x89PNG\\r\\n\\x1a\\n'+c(b'IHDR',struct.pack('>IIBBBBB',64,64,8,2,0,0,0))"
        "+c(b'IDAT',zlib.compress(raw))+c(b'IEND',b''))\n";
    return std::system((ftp_peer::python() + " -c \"" + code + "\"").c_str()) == 0;
}

// How many pixels of the window are the logo pack's magenta.
int magenta_pixels(Display* peer, Window window)
{
    int count = 0;
    for (const unsigned long p : grab_rect(peer, window, {0, 0, WIDTH, HEIGHT}))
        if (((p >> 16) & 0xFF) > 230 && ((p >> 8) & 0xFF) < 30 && (p & 0xFF) > 230)
            ++count;
    return count;
}

// Types the text, a shifted key for the characters that need one on the usual layout.
void type_text(Display* peer, Window window, const std::string& text)
{
    for (const char c : text)
    {
        const bool shifted = c == ':';
        kwel_test::send_program_key(peer, window, c == ':' ? XK_colon : static_cast<KeySym>(c),
                                    shifted ? ShiftMask : 0, 20000, 20000);
    }
}

class AddonsCentralProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("addonshome");
        saved_games = saved_games_folder();
        served = kwel_test::make_temp_folder("addons_served");
        if (!web.start({"--root", served}))
            FAIL() << "the add-on server did not start: " << web.error;
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        ASSERT_TRUE(write_profile_opening("schedule.lg", 1));
        // The logo pack for two clubs of the league, as a gzipped tar, and the list that
        // names it for the league's pictures.
        const std::string pack = served + "/pack";
        fs::create_directories(pack);
        // The manager's club and another.
        TEAM* own = database->get_team(human->team_id);
        ASSERT_NE(own, nullptr);
        TEAM* other = nullptr;
        for (void* t : league_teams())
            if (t != own && other == nullptr)
                other = static_cast<TEAM*>(t);
        ASSERT_NE(other, nullptr);
        for (TEAM* team : {own, other})
        {
            const std::string file =
                std::string(make_team_logo_stem(team->name, team->nickname, true).c_str()) + ".png";
            logo_files.push_back(file);
            ASSERT_TRUE(write_png(pack + "/" + file, 255, 0, 255));
            clubs.push_back(team->team_id);
        }
        ASSERT_EQ(0, std::system(("tar -czf '" + served + "/logos.tgz' -C '" + pack + "' '" + logo_files[0] +
                                  "' '" + logo_files[1] + "'")
                                     .c_str()));
        kwel_test::write_file(
            served + "/list.xml",
            "<ADDONS><FILES><FILE title=\"League Logos\" description=\"Two new logos\" host=\"" + host() +
                "\" path=\"/files/\" name=\"logos.tgz\" target=\"$leagueimages\"/>"
                "</FILES></ADDONS>");
        compute_points();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        manager->close_all_dialogs(true);
        reset_gui_skin();
        get_image_cache().free_all();
        SchedulePagesTest::TearDown();
        fs::remove_all(served);
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(web.port); }
    std::vector<void*> league_teams()
    {
        std::vector<void*> all;
        for (int32_t i = 0; i < database->teams.count; ++i)
            if (auto* t = static_cast<TEAM*>(database->teams.items[i]);
                t != nullptr && t->league_id == league->league_id)
                all.push_back(t);
        return all;
    }
    // A shown button with the caption, also in the cells of grids.
    static WM_BUTTON* button_named(WM_SCREEN_OBJECT* root, const std::string& text)
    {
        std::vector<WM_SCREEN_OBJECT*> todo{root};
        while (!todo.empty())
        {
            WM_SCREEN_OBJECT* o = todo.back();
            todo.pop_back();
            if (o == nullptr)
                continue;
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->visible && b->width > 0 &&
                                                       b->get_text() != nullptr && text == b->get_text())
                return b;
            if (auto* grid = dynamic_cast<WM_GRID*>(o))
                for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
                    for (int16_t c = 0; c < 5; ++c)
                        todo.push_back(grid->get_cell(c, r));
            for (WM_SCREEN_OBJECT* c : o->get_children())
                todo.push_back(c);
        }
        return nullptr;
    }

    // The Game menu's line, the dialog's buttons and the club's link on the manager
    // home, where the same pages built headless place them.
    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        new MANAGER_HOME_PAGE(1);
        manager->show_area(AREA_CONTENT);
        frame();
        auto* home_page = dynamic_cast<MANAGER_HOME_PAGE*>(content_page());
        ASSERT_NE(home_page, nullptr);
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(home_page->frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o);
                b != nullptr && b->visible && b->user_data_1 == -1004 && b->user_data_2 == human->team_id)
                club_point = centre_of(b);
        ASSERT_NE(club_point.x, 0) << "the manager's home names no club";

        WM_MENU* menu = upper_area_page->menus[MENU_GAME];
        ASSERT_NE(menu, nullptr);
        game_menu = centre_of(menu);
        menu->open_at_once();
        frame();
        ASSERT_NE(menu->popup_menu, nullptr);
        game_popup = rect_of(menu->popup_menu);
        for (int32_t row = 0; menu->popup_menu != nullptr && row < 80; ++row)
            if (WM_BUTTON* line = menu->popup_menu->get_item(row);
                line != nullptr && line->user_data_1 == MAIN_MENU_ADDONS)
                addons_line = {line->x + 20, line->y + line->height / 2};
        menu->close_at_once();
        ASSERT_NE(addons_line.x, 0) << "the Game menu has no Add-Ons Central";

        // The dialog as it opens, then as it shows once the list is read.
        const std::string user_data = kwel_test::make_temp_folder("addons_user");
        fs::create_directories(user_data + "/addons");
        set_path_variable("$MYUSERDATA", database_test_paths::folder_at_path(user_data));
        for (const bool listed : {false, true})
        {
            if (listed)
                kwel_test::write_file(user_data + "/addons/addons.xml",
                                      "<ADDONS><FILES><FILE title=\"League Logos\" host=\"" + host() +
                                          "\" path=\"/files/\" name=\"logos.tgz\" target=\"$leagueimages\"/>"
                                          "</FILES></ADDONS>");
            SHELL_COMMAND_CALL call{nullptr, ADDONS_DIALOG::MENU_COMMAND, 0, SHELL_MAIN_MENU, AREA_TOP};
            ASSERT_TRUE(run_shell_command(call, nullptr));
            frame();
            WM_SCREEN_OBJECT* dialog = nullptr;
            for (WM_SCREEN_OBJECT* o : top_level_list)
                if (dynamic_cast<ADDONS_DIALOG*>(o) != nullptr)
                    dialog = o;
            ASSERT_NE(dialog, nullptr) << "Add-Ons Central did not open";
            if (!listed)
            {
                WM_BUTTON* add = button_named(dialog, "Add Server");
                ASSERT_NE(add, nullptr);
                add_server = centre_of(add);
            }
            else
            {
                WM_BUTTON* download = button_named(dialog, "Download");
                ASSERT_NE(download, nullptr) << "the listed add-on has no Download";
                download_point = centre_of(download);
                WM_BUTTON* close = button_named(dialog, "Close");
                ASSERT_NE(close, nullptr);
                close_point = centre_of(close);
            }
            manager->close_all_dialogs(true);
            frame();
        }
        remove_path_variable("$MYUSERDATA");
        fs::remove_all(user_data);
    }

    // A click or key that changes the window, and its picture once the program rests on
    // its answer.
    void answered(const std::vector<unsigned long>& before, const char* what, const char* shot)
    {
        const std::string failed = wait_for_answer(before, WIDTH, HEIGHT);
        ASSERT_EQ(failed, "") << what << " for " << shot << "\n" << output();
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, shots.string(), shot);
    }
    void click(POINT point, const char* shot)
    {
        const std::vector<unsigned long> before = window_pixels(WIDTH, HEIGHT);
        send_click(peer, window, point);
        answered(before, "the click", shot);
    }
    void press_return(const char* shot)
    {
        const std::vector<unsigned long> before = window_pixels(WIDTH, HEIGHT);
        kwel_test::send_program_key(peer, window, XK_Return, 0, 50000, 50000);
        answered(before, "Return", shot);
    }

    http_peer::PROCESS web;
    std::string served;
    std::vector<std::string> logo_files;
    std::vector<int32_t> clubs;
    POINT club_point, game_menu, addons_line, add_server, download_point, close_point;
    RECT game_popup;
    fs::path shots = fs::current_path() / "test_work" / "addons_central_program";
};
} // namespace

TEST_F(AddonsCentralProgram, ALogoPackFromAnAddedServerShowsOnItsClubsAtOnce)
{
    fs::create_directories(shots);
    // The boxes shown: the install asks before it writes anything.
    ASSERT_TRUE(start_program("continue_current_league", 60000, true));
    // The home shown and the program waiting for input: while the game loads, the splash
    // can stand still for seconds, and a click sent then reaches no page.
    ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1500, 120000)) << "the first page did not settle\n" << output();
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, shots.string(), "0_home.png");
    // The Game menu's pop-up on the screen before its line is clicked.
    const std::vector<unsigned long> under_popup = grab_rect(peer, window, game_popup);
    ASSERT_NO_FATAL_FAILURE(click(game_menu, "1_game_menu.png"));
    ASSERT_TRUE(grab_rect(peer, window, game_popup) != under_popup) << "the Game menu did not open";
    ASSERT_NO_FATAL_FAILURE(click(addons_line, "2_addons_central.png"));
    ASSERT_NO_FATAL_FAILURE(click(add_server, "3_add_server.png"));
    // The address field starts with "http://", selected: the typed address replaces it.
    type_text(peer, window, host() + "/files/list.xml");
    ASSERT_NO_FATAL_FAILURE(press_return("4_listed.png"));
    ASSERT_NO_FATAL_FAILURE(click(download_point, "5_downloaded.png"));
    ASSERT_NO_FATAL_FAILURE(press_return("6_download_box_closed.png"));
    // Install stands where Download stood; its question names the folder and the files.
    ASSERT_NO_FATAL_FAILURE(click(download_point, "7_install_question.png"));
    ASSERT_NO_FATAL_FAILURE(press_return("8_installed.png"));
    const std::string images = saved_games + "/schedule.lg/news/pages/images/";
    for (const std::string& file : logo_files)
        EXPECT_TRUE(fs::exists(images + file)) << file << "\n" << output();
    ASSERT_NO_FATAL_FAILURE(press_return("9_success_closed.png"));
    ASSERT_NO_FATAL_FAILURE(click(close_point, "10_closed.png"));
    const int before = magenta_pixels(peer, window);
    ASSERT_NO_FATAL_FAILURE(click(club_point, "11_team_page.png"));
    // The manager's club is one of the two the pack names.
    EXPECT_GT(magenta_pixels(peer, window), before + 400) << "the team page shows the old logo";
}
