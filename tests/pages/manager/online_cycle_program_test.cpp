// The online league's day in the real program (the build's bin/vorn with its shipped
// skin) on a private X server, the league's FTP server (tests/net/peers/ftp_peer.py) on
// loopback with a login for the commissioner and one for the manager. The commissioner
// signs in with the league's password, opens "Commissioner Home" and runs the Automator
// with "Create & upload league file" alone: the run log ends with the step's success,
// the server holds the league's archive, and the archive holds no password. She makes
// the key of the manager's club. The manager, at his machine, signs in with his own
// password, loads the league file from his home (his login then kept in his private
// file) and sends his club back with "Export Team via FTP", signed with the club's key;
// the commissioner's next run fetches and imports it.
//
// The screen points come from the same pages built headless, so the test needs the
// pages: it lives beside them.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/vorn_style_sets.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "dialogs/application/select_manager_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "model/teams/team_keys.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_page.h"
#include "platform/image_cache.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_screen_here.h"
#include "tests/common/program_session.h"
#include "tests/net/peers/ftp_peer_process.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;
constexpr const char* FTP_PASSWORD = "ftp-Qw73-only-private";
constexpr const char* LEAGUE_PASSWORD = "league-rt55-commish";
constexpr const char* LEAGUE_FILE = "cycleleague";
constexpr const char* MANAGER_PASSWORD = "hank-own-login-44";

std::string read_all(const fs::path& path)
{
    return kwel_test::read_file(path.string());
}

class OnlineCycleProgram : public SchedulePagesTest, protected program_session::PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("cycle_home_a");
        server_root = kwel_test::make_temp_folder("cycle_server");
        saved_games = saved_games_folder();
        if (!ftp.start({"--root", server_root, "--user", std::string("commish:") + FTP_PASSWORD + ":/:elradfmwMT",
                         "--user", std::string("mgr:") + FTP_PASSWORD + ":/:elradfmwMT"}))
        {
            if (!ftp.skip_reason.empty())
                GTEST_SKIP() << ftp.skip_reason;
            FAIL() << ftp.error;
        }
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        CALENDAR_DATE until = league->start_date;
        until.add_days(1);
        simulate_until(until);
        WORLD& world = *database->world;
        world.online_league_mode = 1;
        world.ftp_host = "127.0.0.1";
        world.ftp_user = "commish";
        world.ftp_port = ftp.port;
        world.team_exports_directory = "/league";
        world.league_file_name = LEAGUE_FILE;
        for (uint8_t* s : {&world.automator_backup, &world.automator_release_dfa, &world.automator_retrieve_from_server,
                           &world.automator_retrieve_from_pc, &world.automator_auto_play,
                           &world.automator_upload_reports, &world.automator_upload_status,
                           &world.automator_break_if_missing})
            *s = 0;
        world.automator_upload_league_file = 1;
        commissioner = new HUMAN_MANAGER();
        commissioner->set_first_name("Carla", database);
        commissioner->set_last_name("Commish", database);
        database->add_human_manager(commissioner);
        commissioner->set_commissioner_mode(true);
        commissioner->notify_personal_message = 0;
        commissioner->notify_trade_proposal = 0;
        ASSERT_TRUE(world.set_password(LEAGUE_PASSWORD));
        ASSERT_TRUE(human->set_password(MANAGER_PASSWORD));
        human->use_password = 1;
        // She signs in with the league's password (her own login accepts it).
        ASSERT_TRUE(commissioner->set_password("carla-own-login"));
        commissioner->use_password = 1;
        const std::string app_data = home + "/.Vornworks/VORN Baseball 9/data";
        fs::create_directories(app_data + "/config");
        set_path_variable("$USERDATA", database_test_paths::folder_at_path(app_data));
        world.ftp_password = FTP_PASSWORD;
        ASSERT_TRUE(world.save_ftp_password());
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        LOCAL_USER profile;
        profile.last_game_name = "schedule.lg";
        profile.show_start_dialog = 0;
        profile.current_league_id = 1;
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data), profile));
        // The commissioner made his club's key before, and he typed it into his copy.
        ASSERT_TRUE(get_or_make_team_key(LEAGUE_FILE, human->team_id, &team_key));

        // The manager's copy: the master's game as it stood, his own FTP login.
        home_b = kwel_test::make_temp_folder("cycle_home_b");
        const std::string games_b = home_b + "/.Vornworks/VORN Baseball 9/config/saved_games";
        fs::create_directories(games_b);
        fs::copy(fs::path(saved_games) / "schedule.lg", fs::path(games_b) / "schedule.lg", fs::copy_options::recursive);
        const std::string app_data_b = home_b + "/.Vornworks/VORN Baseball 9/data";
        fs::create_directories(app_data_b + "/config");
        set_path_variable("$USERDATA", database_test_paths::folder_at_path(app_data_b));
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(games_b));
        ASSERT_TRUE(database->create_folder_tree());
        world.ftp_user = "mgr";
        ASSERT_TRUE(world.save_ftp_password());
        ASSERT_TRUE(save_own_team_key(LEAGUE_FILE, human->team_id, team_key.c_str()));
        // The copy he was handed carries no commissioner hash, as a league file carries none.
        const KWEL_STRING league_hash = world.password;
        world.password = "";
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        world.password = league_hash;
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data_b), profile));
        world.ftp_user = "commish";
        set_path_variable("$USERDATA", database_test_paths::folder_at_path(app_data));
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        ASSERT_TRUE(database->create_folder_tree());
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
        SchedulePagesTest::TearDown();
    }

    // The chooser's row for her and its Select, the home's "Commissioner Home" tab and
    // the Automator's "Execute!", as the same pages built headless place them.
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
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->visible && b->width > 0 &&
                                                       std::string(b->get_text()).rfind("Carla Commish", 0) == 0)
                commissioner_row = centre_of(b);
            else if (auto* h = dynamic_cast<WM_BUTTON*>(o); h != nullptr && h->visible && h->width > 0 &&
                                                            std::string(h->get_text()).rfind("Hank Human", 0) == 0)
                manager_row = centre_of(h);
        ASSERT_NE(commissioner_row.x, 0) << "the chooser lists no Carla Commish";
        select_point = centre_of(chooser->select_button);
        manager->close_all_dialogs(true);
        frame();

        HUMAN_MANAGER* before = database->current_manager;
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
        database->current_manager = commissioner;
        database->world->unlocked = 1;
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
        auto* automator = new MANAGER_HOME_PAGE(3);
        manager->show_area(AREA_CONTENT);
        frame();
        ASSERT_NE(automator->automator_boxes[1], nullptr);
        server_import_box = centre_of(automator->automator_boxes[1]);
        league_file_box = centre_of(automator->automator_boxes[6]);
        // The box's mark sits at its left end.
        server_import_box.x = automator->automator_boxes[1]->x + 8;
        league_file_box.x = automator->automator_boxes[6]->x + 8;
        database->current_manager = before;
        database->world->unlocked = 0;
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

    ftp_peer::PROCESS ftp;
    std::string server_root;
    fs::path shots = fs::current_path() / "test_work" / "online_cycle_program";
    HUMAN_MANAGER* commissioner = nullptr;
    POINT commissioner_row, manager_row, select_point, tab_point, execute_point, exports_point, dfa_point,
        check_files_point, key_point, export_point, server_import_box, league_file_box;
    std::string home_b, team_key;
};

TEST_F(OnlineCycleProgram, TheCommissionersAutomatorPublishesTheLeagueFileAndTheManagersCopyLoadsIt)
{
    fs::create_directories(shots);
    const fs::path game = fs::path(saved_games) / "schedule.lg";
    const fs::path archive = fs::path(server_root) / "league" / (std::string(LEAGUE_FILE) + ".tar.gz");
    ASSERT_NO_FATAL_FAILURE(open_program_in(home));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(commissioner_row, "a_chosen.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(select_point, "a_password.png"));
    kwel_test::send_program_text(peer, window, LEAGUE_PASSWORD, 30000, 30000);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 50000, 50000);
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("a_home.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(tab_point, "a_commissioner_home.png"));
    send_click(peer, window, execute_point);
    const fs::path status_file = game / "import_export" / "online_league_status.txt";
    const bool finished = wait_for(240000, [&] { return fs::exists(status_file); });
    if (!finished)
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, shots.string(), "a_automator_stuck.png");
    ASSERT_TRUE(finished) << output();
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("a_automator_ran.png"));
    const std::string status = read_all(status_file);
    ASSERT_TRUE(fs::exists(archive)) << status << output();
    // Her other two views: every club's export and the designated players.
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(exports_point, "a_team_exports.png"));
    // The key of the manager's club, made once and kept in her private file alone.
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(key_point, "a_team_key.png"));
    const fs::path keys = fs::path(home) / ".Vornworks/VORN Baseball 9/data/config/private/team_keys";
    EXPECT_TRUE(fs::exists(keys));
    EXPECT_NE(read_all(keys).find(team_key), std::string::npos) << "the key shown is not the one kept";
    EXPECT_EQ(fs::status(keys).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 50000, 50000);
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("a_key_closed.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(dfa_point, "a_dfa_report.png"));
    EXPECT_NE(status.find("\nFinished creation and uploading of the league file successfully\nWriting log into file"),
              std::string::npos)
        << status;
    EXPECT_EQ(status.find("FAILED"), std::string::npos) << status;
    ASSERT_NO_FATAL_FAILURE(stop_program());

    // Neither password nor the league's hash reaches the server or the unpacked archive.
    const fs::path unpacked = fs::path(server_root) / "unpacked";
    fs::create_directories(unpacked);
    const std::string untar = "tar -xzf '" + archive.string() + "' -C '" + unpacked.string() + "'";
    ASSERT_EQ(std::system(untar.c_str()), 0);
    ASSERT_TRUE(fs::exists(unpacked / "world.dat"));
    ASSERT_TRUE(fs::exists(unpacked / "human_managers.dat"));
    const std::string hash = database->world->password.c_str();
    ASSERT_GT(hash.size(), 20u);
    for (const auto& entry : fs::recursive_directory_iterator(server_root))
        if (entry.is_regular_file())
        {
            const std::string bytes = read_all(entry.path());
            EXPECT_EQ(bytes.find(FTP_PASSWORD), std::string::npos) << entry.path();
            EXPECT_EQ(bytes.find(LEAGUE_PASSWORD), std::string::npos) << entry.path();
            EXPECT_EQ(bytes.find(hash), std::string::npos) << entry.path();
        }

    // The manager, at his machine, signs in with his own password and loads the file.
    const fs::path game_b = fs::path(home_b) / ".Vornworks/VORN Baseball 9/config/saved_games/schedule.lg";
    const std::string teams_before = read_all(game_b / "teams.dat");
    ASSERT_NO_FATAL_FAILURE(open_program_in(home_b));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(manager_row, "b_chosen.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(select_point, "b_password.png"));
    kwel_test::send_program_text(peer, window, MANAGER_PASSWORD, 30000, 30000);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 50000, 50000);
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("b_home.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(check_files_point, "b_load_question.png"));
    kwel_test::send_program_key(peer, window, XK_Return, 0, 50000, 50000);
    const fs::path logins = fs::path(home_b) / ".Vornworks/VORN Baseball 9/data/config/private/own_logins";
    const bool loaded = wait_for(120000, [&] { return fs::exists(logins); });
    if (!loaded)
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, shots.string(), "b_not_loaded.png");
    ASSERT_TRUE(loaded) << output();
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("b_loaded.png"));
    // His day's work goes back to the league's server.
    kwel_test::send_program_key(peer, window, XK_Return, 0, 50000, 50000);
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("b_home_after_load.png"));
    const fs::path sent = fs::path(server_root) / "league" / ("team_" + std::to_string(human->team_id) + ".vorn");
    ASSERT_NE(export_point.x, 0);
    send_click(peer, window, export_point);
    ASSERT_TRUE(wait_for(60000, [&] { return fs::exists(sent); })) << output();
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("b_exported.png"));
    ASSERT_NO_FATAL_FAILURE(stop_program());
    // The commissioner's next run fetches the club's file, signed with its key.
    const fs::path status_file_a = game / "import_export" / "online_league_status.txt";
    fs::remove(status_file_a);
    ASSERT_NO_FATAL_FAILURE(open_program_in(home));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(commissioner_row, "a2_chosen.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(select_point, "a2_password.png"));
    kwel_test::send_program_text(peer, window, LEAGUE_PASSWORD, 30000, 30000);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 50000, 50000);
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("a2_home.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(tab_point, "a2_commissioner_home.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(server_import_box, "a2_server_import_on.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(league_file_box, "a2_league_file_off.png"));
    send_click(peer, window, execute_point);
    ASSERT_TRUE(wait_for(120000, [&] { return fs::exists(status_file_a); })) << output();
    ASSERT_NO_FATAL_FAILURE(settle_and_shoot("a2_automator_ran.png"));
    ASSERT_NO_FATAL_FAILURE(stop_program());
    const std::string second = read_all(status_file_a);
    const std::string club_name = database->get_team(human->team_id)->get_name(true).c_str();
    EXPECT_NE(second.find("\nSuccessfully imported team " + club_name + " from server\n"), std::string::npos)
        << second;
    EXPECT_EQ(second.find("Starting creation and uploading of the league file"), std::string::npos) << second;

    // His login came back from his private file: the hash he signed in with.
    EXPECT_NE(read_all(logins).find(human->password.c_str()), std::string::npos);
    EXPECT_NE(read_all(game_b / "teams.dat"), teams_before) << "the league file did not replace his files";

    // Afterwards no typed password is in any file of either machine or the server but
    // the FTP password in each private password file, and the league's hash never
    // reached the manager's machine or the server.
    for (const std::string& root : {home, home_b, server_root})
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
            {
                const std::string bytes = read_all(entry.path());
                EXPECT_EQ(bytes.find(LEAGUE_PASSWORD), std::string::npos) << entry.path();
                EXPECT_EQ(bytes.find(MANAGER_PASSWORD), std::string::npos) << entry.path();
                if (bytes.find(FTP_PASSWORD) != std::string::npos)
                {
                    EXPECT_EQ(entry.path().filename(), "ftp_passwords") << entry.path();
                    EXPECT_EQ(fs::status(entry.path()).permissions() & fs::perms::all,
                              fs::perms::owner_read | fs::perms::owner_write)
                        << entry.path();
                }
                if (root != home)
                {
                    EXPECT_EQ(bytes.find(hash), std::string::npos) << entry.path();
                }
            }
}
} // namespace
