// The online league's cycle in the real program (the build's bin/vorn with its shipped
// skin) on a private X server, with the league's FTP server (tests/net/peers/ftp_peer.py)
// on loopback and two logins, "commish" for the commissioner and "mgr" for the manager.
// The commissioner's machine (HOME A) holds the master of an eight-club league, the
// manager's (HOME B) his copy of it. The steps run one after another in separate test
// processes and hand over through the two HOMEs and the server's folder, kept under the
// build's test_work/online_cycle; each step starts its own server, on a new port, which
// each user types into his Online Options with his FTP password.
//
// The screen points come from the same pages built here headless on the same world (the
// world is made the same way in every step), so the test needs the pages.
#pragma once

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/vorn_style_sets.h"
#include "common/test_files.h"
#include "dialogs/application/select_manager_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_menu.h"
#include "gui/widgets/wm_floating_menu.h"
#include "model/teams/team.h"
#include "model/teams/team_keys.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/manager/manager_home_page.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/upper_area_page.h"
#include "pages/team/team_page.h"
#include "platform/image_cache.h"
#include "reports/report_sets/reports_set.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_screen_here.h"
#include "tests/common/program_session.h"
#include "tests/net/peers/ftp_peer_process.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"

namespace online_cycle
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
constexpr const char* FTP_PASSWORD = "ftp-qw73-only-private";
constexpr const char* LEAGUE_PASSWORD = "league-rt55-commish";
constexpr const char* LEAGUE_FILE = "cycleleague";
constexpr const char* MANAGER_PASSWORD = "hank-own-login-44";
constexpr const char* GAME = "schedule.lg";

inline std::string read_all(const fs::path& path) { return kwel_test::read_file(path.string()); }

// Every data file of a game folder, the save time of its header left out.
inline std::map<std::string, database_game_fixture::Bytes> data_files(const fs::path& game)
{
    std::map<std::string, database_game_fixture::Bytes> files;
    for (const auto& entry : fs::directory_iterator(game))
        if (entry.is_regular_file() && entry.path().extension() == ".dat")
        {
            const std::string name = entry.path().filename().string();
            files[name] = database_game_fixture::without_save_time(
                database_game_fixture::read_bytes(entry.path().string()), name);
        }
    return files;
}

// Every file below a folder, by its path inside it.
inline std::map<std::string, std::string> tree_files(const fs::path& root)
{
    std::map<std::string, std::string> files;
    if (!fs::exists(root))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = read_all(entry.path());
    return files;
}

// The slow hashes of passwords a file holds (the "$argon2id$..." texts).
inline std::set<std::string> password_hashes_in(const std::string& bytes)
{
    std::set<std::string> found;
    static const std::regex hash(R"(\$argon2id\$v=\d+\$m=\d+,t=\d+,p=\d+\$[A-Za-z0-9+/]+\$[A-Za-z0-9+/]+)");
    for (std::sregex_iterator i(bytes.begin(), bytes.end(), hash), end; i != end; ++i)
        found.insert(i->str());
    return found;
}

class OnlineCycleChain : public SchedulePagesTest, protected program_session::PROGRAM_SESSION
{
  protected:
    fs::path state = fs::current_path() / "test_work" / "online_cycle";
    fs::path shots = state / "shots";
    std::string home_a, home_b, server_root;
    fs::path game_a, game_b;

    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        home_a = (state / "home_a").string();
        home_b = (state / "home_b").string();
        server_root = (state / "server").string();
        game_a = fs::path(home_a) / ".Vornworks/VORN Baseball 9/config/saved_games" / GAME;
        game_b = fs::path(home_b) / ".Vornworks/VORN Baseball 9/config/saved_games" / GAME;
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        CALENDAR_DATE until = league->start_date;
        until.add_days(1);
        simulate_until(until);
        commissioner = new HUMAN_MANAGER();
        commissioner->set_first_name("Carla", database);
        commissioner->set_last_name("Commish", database);
        database->add_human_manager(commissioner);
        commissioner->set_commissioner_mode(true);
        commissioner->notify_personal_message = 0;
        commissioner->notify_trade_proposal = 0;
        // The menus and pages of an online league.
        database->world->online_league_mode = 1;
        ASSERT_NO_FATAL_FAILURE(compute_points());
    }

    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        ftp.stop();
        if (manager != nullptr)
            manager->close_all_dialogs(true);
        reset_vorn_style_sets();
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$USERDATA");
        SchedulePagesTest::TearDown();
    }

    // The server on the handed-over root, on a port of its own.
    void start_server()
    {
        fs::create_directories(server_root);
        if (!ftp.start({"--root", server_root, "--user", std::string("commish:") + FTP_PASSWORD + ":/:elradfmwMT",
                        "--user", std::string("mgr:") + FTP_PASSWORD + ":/:elradfmwMT"}))
        {
            if (!ftp.skip_reason.empty())
                GTEST_SKIP() << ftp.skip_reason;
            FAIL() << ftp.error;
        }
    }

    // A step after the first goes on from what the steps before left.
    void require_handed_over()
    {
        ASSERT_TRUE(fs::exists(game_a / "world.dat") && fs::exists(game_b / "world.dat"))
            << "run the chain from its first step";
    }

    // The private file of the manager's login, which the league file's load writes.
    fs::path his_logins() const
    {
        return fs::path(home_b) / ".Vornworks/VORN Baseball 9/data/config/private/own_logins";
    }

    // The league as the commissioner keeps it and the copy the manager was handed: the
    // master with its password, the manager's login and the Automator's only step the
    // league file; the copy without the league's hash, as a league file carries none.
    // The FTP passwords are left for the users to type.
    void make_both_machines()
    {
        fs::remove_all(state);
        fs::create_directories(shots);
        WORLD& world = *database->world;
        world.online_league_mode = 1;
        world.ftp_host = "127.0.0.1";
        world.ftp_user = "commish";
        world.ftp_port = 0;
        world.team_exports_directory = "/league";
        world.reports_directory = "/site";
        world.league_file_name = LEAGUE_FILE;
        for (uint8_t* s : {&world.automator_backup, &world.automator_release_dfa, &world.automator_retrieve_from_server,
                           &world.automator_retrieve_from_pc, &world.automator_auto_play,
                           &world.automator_upload_reports, &world.automator_upload_status,
                           &world.automator_break_if_missing})
            *s = 0;
        world.automator_upload_league_file = 1;
        world.automator_dfa_days = 3;
        world.automator_auto_play_days = 2;
        ASSERT_TRUE(world.set_password(LEAGUE_PASSWORD));
        ASSERT_TRUE(human->set_password(MANAGER_PASSWORD));
        human->use_password = 1;
        // She signs in with the league's password (her own login accepts it).
        ASSERT_TRUE(commissioner->set_password("carla-own-login"));
        commissioner->use_password = 1;
        LOCAL_USER profile;
        profile.last_game_name = GAME;
        profile.show_start_dialog = 0;
        profile.current_league_id = 1;

        for (const std::string* machine : {&home_a, &home_b})
        {
            const std::string app_data = *machine + "/.Vornworks/VORN Baseball 9/data";
            const std::string games = *machine + "/.Vornworks/VORN Baseball 9/config/saved_games";
            fs::create_directories(app_data + "/config");
            fs::create_directories(games);
            set_path_variable("$USERDATA", database_test_paths::folder_at_path(app_data));
            set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(games));
            ASSERT_TRUE(database->create_folder_tree());
            const bool manager_copy = machine == &home_b;
            world.ftp_user = manager_copy ? "mgr" : "commish";
            // The site goes up as one archive.
            REPORTS_SET reports;
            ASSERT_TRUE(reports.load(REPORTS_SET_ONLINE_LEAGUE));
            reports.upload_as_archive = 1;
            ASSERT_TRUE(reports.save());
            const KWEL_STRING league_hash = world.password;
            const KWEL_STRING her_login = commissioner->password;
            if (manager_copy)
            {
                // The commissioner made his club's key before, and he typed it into his copy.
                ASSERT_TRUE(save_own_team_key(LEAGUE_FILE, human->team_id, team_key.c_str()));
                // As a league file, the copy carries neither the league's hash nor hers.
                world.password = "";
                commissioner->password = "";
            }
            else
            {
                ASSERT_TRUE(get_or_make_team_key(LEAGUE_FILE, human->team_id, &team_key));
            }
            // His copy is a member's, as a league file's load leaves it: his login in his
            // private file, none in the copy's files.
            world.member_copy = manager_copy ? 1 : 0;
            ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
            if (manager_copy)
            {
                ASSERT_TRUE(world.save_member_copy_mark(GAME));
            }
            world.member_copy = 0;
            world.password = league_hash;
            commissioner->password = her_login;
            ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data), profile));
        }
        world.ftp_user = "commish";
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        ASSERT_TRUE(database->create_folder_tree());
        // The other clubs' managers have sent today's files (the league is his and
        // theirs; only his machine is played here).
        fs::create_directories(fs::path(server_root) / "league");
        for (int32_t i = 0; i < database->teams.count; ++i)
            if (auto* club = static_cast<TEAM*>(database->teams.items[i]);
                club != nullptr && club->team_id != human->team_id && club->parent_team_id == 0 &&
                club->allstar_team == 0 && club->deleted == 0)
            {
                ASSERT_TRUE(club->export_team_file()) << club->team_id;
                const std::string name = club->get_team_file_name().c_str();
                fs::copy_file(fs::path(database->import_export_folder->get_path()) / name,
                              fs::path(server_root) / "league" / name, fs::copy_options::overwrite_existing);
            }
    }

    // The chooser's rows and Select, the Game menu's lines, the Online Options' port and
    // password, the bottom bar's home and lineups, the home's tabs and commands, the
    // Automator's switches and the lineups' name buttons, as the same pages built
    // headless place them.
    void compute_points()
    {
        // The page's rows take the skin's heights, as in the program.
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT, true));
        auto* chooser = new SELECT_MANAGER_DIALOG(true);
        manager->get_area_container(AREA_TOP)->add_top_level_object(chooser, false);
        frame();
        std::vector<WM_SCREEN_OBJECT*> objects;
        collect(chooser, objects);
        for (WM_SCREEN_OBJECT* o : objects)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->visible && b->width > 0)
            {
                const std::string text = b->get_text() != nullptr ? b->get_text() : "";
                if (text.rfind("Carla Commish", 0) == 0)
                    commissioner_row = centre_of(b);
                else if (text.rfind("Hank Human", 0) == 0)
                    manager_row = centre_of(b);
            }
        ASSERT_NE(commissioner_row.x, 0) << "the chooser lists no Carla Commish";
        select_point = centre_of(chooser->select_button);
        manager->close_all_dialogs(true);
        frame();

        // The Game menu's lines, for her and for him on his own copy; the top area's menus
        // follow the open game once a page shows.
        WORLD& world = *database->world;
        const auto game_menu_lines = [&](HUMAN_MANAGER* who, uint8_t own_copy, POINT* setup, POINT* load)
        {
            database->current_manager = who;
            world.member_copy = own_copy;
            world.unlocked = 1;
            new MANAGER_HOME_PAGE(1);
            manager->show_area(AREA_CONTENT);
            frame();
            // The top area built again for him, as signing in builds it.
            manager->request_rebuild(AREA_TOP);
            frame();
            manager->set_current_area(AREA_CONTENT);
            manager->draw_dirty_rectangles();
            WM_MENU* menu = upper_area_page->menus[MENU_GAME];
            ASSERT_NE(menu, nullptr);
            game_menu = centre_of(menu);
            menu->open_at_once();
            manager->draw_dirty_rectangles();
            for (auto [command, point] : {std::pair{MAIN_MENU_GAME_SETUP, setup}, std::pair{MAIN_MENU_LOAD_ONLINE_FILE, load}})
                for (int32_t row = 0; menu->popup_menu != nullptr && row < 80; ++row)
                    if (WM_BUTTON* line = menu->popup_menu->get_item(row);
                        line != nullptr && line->user_data_1 == command)
                        *point = {line->x + 20, line->y + line->height / 2};
            menu->close_at_once();
            world.member_copy = 0;
            world.unlocked = 0;
            database->current_manager = human;
            ASSERT_NE(setup->x, 0) << "no Game Setup in the Game menu";
            ASSERT_NE(load->x, 0) << "no Load Online League File in the Game menu";
        };
        ASSERT_NO_FATAL_FAILURE(game_menu_lines(commissioner, 0, &setup_line, &her_load_line));
        ASSERT_NO_FATAL_FAILURE(game_menu_lines(human, 1, &his_setup_line, &load_line));
        ASSERT_NE(lower_area_page, nullptr);
        home_point = centre_of(lower_area_page->get_button(LOWER_MANAGER_HOME));
        lineups_point = centre_of(lower_area_page->get_button(LOWER_TEAM_LINEUPS));

        database->current_manager = commissioner;
        new GAME_SETUP_PAGE(1, 6, GAME_SETUP_SECTION_GLOBAL_SETUP);
        manager->show_area(AREA_CONTENT);
        frame();
        auto* setup = dynamic_cast<GAME_SETUP_PAGE*>(content_page());
        ASSERT_NE(setup, nullptr);
        for (int32_t i = 0; i < setup->section_frame->tab_buttons.count; ++i)
            if (auto* b = static_cast<WM_BUTTON*>(setup->section_frame->tab_buttons.items[i]);
                b != nullptr && std::string(b->get_text()) == "Online Options")
                online_tab = centre_of(b);
        ASSERT_NE(online_tab.x, 0);
        // Her Online Options under the section tabs; his own copy shows that section alone.
        const auto edits = [&](HUMAN_MANAGER* who, uint8_t own_copy, POINT* port, POINT* password)
        {
            database->current_manager = who;
            world.member_copy = own_copy;
            world.unlocked = own_copy != 0 ? 0 : 1;
            new GAME_SETUP_PAGE(1, 6, GAME_SETUP_SECTION_ONLINE);
            manager->show_area(AREA_CONTENT);
            frame();
            auto* online = dynamic_cast<GAME_SETUP_PAGE*>(content_page());
            ASSERT_NE(online, nullptr);
            ASSERT_NE(online->section_frame, nullptr);
            objects.clear();
            collect(online->section_frame, objects);
            for (WM_SCREEN_OBJECT* o : objects)
                if (auto* e = dynamic_cast<WM_TEXT_EDIT*>(o); e != nullptr)
                {
                    if (e->user_data_1 == GAME_SETUP_FTP_PORT)
                        *port = {e->x + e->width - 6, e->y + e->height / 2};
                    else if (e->user_data_1 == GAME_SETUP_FTP_PASSWORD)
                        *password = {e->x + e->width - 6, e->y + e->height / 2};
                }
            world.member_copy = 0;
            world.unlocked = 0;
            ASSERT_NE(port->x, 0);
            ASSERT_NE(password->x, 0);
        };
        ASSERT_NO_FATAL_FAILURE(edits(commissioner, 0, &port_edit, &password_edit));
        ASSERT_NO_FATAL_FAILURE(edits(human, 1, &his_port_edit, &his_password_edit));

        database->current_manager = human;
        auto* his_home = new MANAGER_HOME_PAGE(1);
        manager->show_area(AREA_CONTENT);
        frame();
        objects.clear();
        collect(his_home->frame, objects);
        for (WM_SCREEN_OBJECT* o : objects)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->visible && b->user_data_1 == 286)
                check_files_point = centre_of(b);
            else if (auto* e = dynamic_cast<WM_BUTTON*>(o); e != nullptr && e->visible && e->user_data_1 == 284)
                export_point = centre_of(e);
        ASSERT_NE(check_files_point.x, 0) << "his home has no Check for updated League Files";
        ASSERT_NE(export_point.x, 0);
        auto* lineups = new TEAM_PAGE(human->team_id, 16, 0);
        (void)lineups;
        manager->show_area(AREA_CONTENT);
        frame();
        auto* team_page = dynamic_cast<TEAM_PAGE*>(content_page());
        ASSERT_NE(team_page, nullptr);
        for (int32_t L = 0; L < 4; ++L)
        {
            ASSERT_NE(team_page->lineup_name_buttons[L][0], nullptr) << L;
            ASSERT_NE(team_page->lineup_name_buttons[L][1], nullptr) << L;
            leadoff[L] = centre_of(team_page->lineup_name_buttons[L][0]);
            second[L] = centre_of(team_page->lineup_name_buttons[L][1]);
        }

        database->current_manager = commissioner;
        world.unlocked = 1;
        auto* page = new MANAGER_HOME_PAGE(3);
        manager->show_area(AREA_CONTENT);
        frame();
        for (int32_t i = 0; i < page->frame->tab_buttons.count; ++i)
            if (auto* b = static_cast<WM_BUTTON*>(page->frame->tab_buttons.items[i]);
                b != nullptr && std::string(b->get_text()) == "Commissioner Home")
                tab_point = centre_of(b);
        objects.clear();
        collect(page->frame, objects);
        for (WM_SCREEN_OBJECT* o : objects)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->visible)
            {
                const std::string caption = b->get_text();
                if (caption == "Execute!")
                    execute_point = centre_of(b);
                else if (caption == "Check team exports")
                    exports_point = centre_of(b);
                else if (caption == "DFA report & releases")
                    dfa_point = centre_of(b);
            }
        for (int32_t i = 0; i < 9; ++i)
        {
            ASSERT_NE(page->automator_boxes[i], nullptr) << i;
            // The box's mark sits at its left end.
            boxes[i] = {page->automator_boxes[i]->x + 8, page->automator_boxes[i]->y + page->automator_boxes[i]->height / 2};
        }
        ASSERT_NE(page->auto_play_days_edit, nullptr);
        play_days_edit = {page->auto_play_days_edit->x + page->auto_play_days_edit->width - 6,
                          page->auto_play_days_edit->y + page->auto_play_days_edit->height / 2};
        auto* exports = new MANAGER_HOME_PAGE(3);
        exports->commissioner_view = 3;
        manager->show_area(AREA_CONTENT);
        frame();
        objects.clear();
        collect(exports->frame, objects);
        for (WM_SCREEN_OBJECT* o : objects)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o);
                b != nullptr && b->visible && std::string(b->get_text()) == "Key" && b->user_data_2 == human->team_id)
                key_point = centre_of(b);
        ASSERT_NE(key_point.x, 0) << "no Key for the manager's club";
        database->current_manager = human;
        world.unlocked = 0;
        ASSERT_NE(tab_point.x, 0) << "no Commissioner Home tab";
        ASSERT_NE(execute_point.x, 0) << "no Execute! in the Automator";
    }

    // The program on the game of `program_home`, its first page settled.
    void open_program_in(const std::string& program_home)
    {
        ASSERT_TRUE(start_program_in(program_home));
        ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1500, 120000)) << "the first page did not settle";
    }

    void settle_and_shoot(const char* shot)
    {
        const RECT screen{0, 0, WIDTH, HEIGHT};
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, screen, 6, 60000));
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, shots.string(), shot);
    }

    void click_and_shoot(POINT point, const char* shot)
    {
        const RECT screen{0, 0, WIDTH, HEIGHT};
        const std::vector<unsigned long> shown = grab_rect(peer, window, screen);
        send_click(peer, window, point);
        ASSERT_TRUE(wait_for(30000, [&] { return grab_rect(peer, window, screen) != shown; }))
            << "the click for " << shot << " changed nothing\n"
            << output();
        ASSERT_NO_FATAL_FAILURE(settle_and_shoot(shot));
    }

    void key(KeySym symbol) { kwel_test::send_program_key(peer, window, symbol, 0, 50000, 50000); }

    // The user picks himself in the chooser and types his password.
    void sign_in(bool as_commissioner, const std::string& tag)
    {
        ASSERT_NO_FATAL_FAILURE(open_program_in(as_commissioner ? home_a : home_b));
        ASSERT_NO_FATAL_FAILURE(click_and_shoot(as_commissioner ? commissioner_row : manager_row, (tag + "_chosen.png").c_str()));
        ASSERT_NO_FATAL_FAILURE(click_and_shoot(select_point, (tag + "_password.png").c_str()));
        kwel_test::send_program_text(peer, window, as_commissioner ? LEAGUE_PASSWORD : MANAGER_PASSWORD, 30000, 30000);
        key(XK_Return);
        ASSERT_NO_FATAL_FAILURE(settle_and_shoot((tag + "_home.png").c_str()));
    }

    // Replaces the text of the edit under the point with the typed text.
    void retype(POINT edit, const char* text)
    {
        send_click(peer, window, edit);
        key(XK_End);
        for (int i = 0; i < 40; ++i)
            kwel_test::send_program_key(peer, window, XK_BackSpace, 0, 20000, 20000);
        kwel_test::send_program_text(peer, window, text, 30000, 30000);
    }

    // Game menu, "Game Setup", its Online Options (a manager's locked copy opens there
    // at once): the server's port of this step and, when asked, his FTP password; then
    // back to his home.
    void type_server_settings(bool on_own_copy, bool with_password, const std::string& tag)
    {
        send_click(peer, window, game_menu);
        ASSERT_TRUE(wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, 4, 20000));
        ASSERT_NO_FATAL_FAILURE(click_and_shoot(on_own_copy ? his_setup_line : setup_line, (tag + "_setup.png").c_str()));
        if (!on_own_copy)
        {
            ASSERT_NO_FATAL_FAILURE(click_and_shoot(online_tab, (tag + "_online_options.png").c_str()));
        }
        retype(on_own_copy ? his_port_edit : port_edit, std::to_string(ftp.port).c_str());
        if (with_password)
            retype(on_own_copy ? his_password_edit : password_edit, FTP_PASSWORD);
        ASSERT_NO_FATAL_FAILURE(settle_and_shoot((tag + "_typed.png").c_str()));
        ASSERT_NO_FATAL_FAILURE(click_and_shoot(home_point, (tag + "_back_home.png").c_str()));
    }

    // Commissioner Home, the Automator's switches set as asked, Execute! and the run's
    // log once its status file is written.
    std::string run_automator(const std::vector<int>& toggled, const char* play_days, const std::string& tag)
    {
        const fs::path status_file = game_a / "import_export" / "online_league_status.txt";
        fs::remove(status_file);
        std::string log;
        [&]
        {
            ASSERT_NO_FATAL_FAILURE(click_and_shoot(tab_point, (tag + "_commissioner_home.png").c_str()));
            for (int box : toggled)
                ASSERT_NO_FATAL_FAILURE(click_and_shoot(boxes[box], (tag + "_box" + std::to_string(box) + ".png").c_str()));
            if (play_days != nullptr)
            {
                retype(play_days_edit, play_days);
            }
            ASSERT_NO_FATAL_FAILURE(settle_and_shoot((tag + "_automator_set.png").c_str()));
            send_click(peer, window, execute_point);
            const bool finished = wait_for(110000, [&] { return fs::exists(status_file); });
            if (!finished)
                program_screen::save_window_png(peer, window, WIDTH, HEIGHT, shots.string(), (tag + "_stuck.png").c_str());
            ASSERT_TRUE(finished) << output();
            ASSERT_NO_FATAL_FAILURE(settle_and_shoot((tag + "_automator_ran.png").c_str()));
            log = read_all(status_file);
        }();
        return log;
    }

    ftp_peer::PROCESS ftp;
    HUMAN_MANAGER* commissioner = nullptr;
    std::string team_key;
    POINT commissioner_row, manager_row, select_point, game_menu, setup_line, his_setup_line, her_load_line, load_line, online_tab, port_edit,
        password_edit, his_port_edit, his_password_edit, home_point, lineups_point, tab_point, execute_point, exports_point, dfa_point,
        check_files_point, key_point, export_point, play_days_edit;
    POINT boxes[9] = {};
    POINT leadoff[4] = {}, second[4] = {};
};
} // namespace online_cycle
