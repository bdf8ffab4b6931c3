// The real program (the build's bin/vorn with its shipped skin) on a private X server,
// continuing a small online league a few days into its season, with the league's FTP
// server (tests/net/peers/ftp_peer.py) on loopback: on the team page "Import/Export" >
// "Export Team via FTP" puts the club's team file on the server, "Import Team via FTP"
// fetches and imports it, and the manager home's "Export Team via FTP" sends it again.
// Afterwards neither the program's folders, the server's nor the file hold the FTP
// password (its only copy is the private password file) or the manager's own.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "dialogs/application/select_manager_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/manager/manager_home_page.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/image_cache.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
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
constexpr const char* FTP_PASSWORD = "pw-Zq81-never-in-files";
constexpr const char* MANAGER_PASSWORD = "mgr-Kx92-own-login";

std::string read_all(const fs::path& path)
{
    return kwel_test::read_file(path.string());
}

class TeamFilesProgram : public SchedulePagesTest, protected program_session::PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("team_files_home");
        server_root = kwel_test::make_temp_folder("team_files_server");
        saved_games = saved_games_folder();
        std::vector<std::string> arguments = {"--root", server_root};
        for (const std::string& user : ftp_users)
            arguments.insert(arguments.end(), {"--user", user + ":" + FTP_PASSWORD + ":/:elradfmwMT"});
        if (!ftp.start(arguments))
        {
            if (!ftp.skip_reason.empty())
                GTEST_SKIP() << ftp.skip_reason;
            FAIL() << ftp.error;
        }
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        // His login password is kept hashed; he does not ask for it at this machine.
        ASSERT_TRUE(human->set_password(MANAGER_PASSWORD));
        human->use_password = 0;
        CALENDAR_DATE until = league->start_date;
        until.add_days(1);
        simulate_until(until);
        WORLD& world = *database->world;
        world.online_league_mode = 1;
        world.ftp_host = "127.0.0.1";
        world.ftp_user = ftp_users.front().c_str();
        world.ftp_port = ftp.port;
        world.team_exports_directory = "/exports";
        // The password goes where the program keeps it: the user's private file.
        const std::string app_data = app_data_folder();
        set_path_variable("$USERDATA", database_test_paths::folder_at_path(app_data));
        world.ftp_password = FTP_PASSWORD;
        ASSERT_TRUE(world.save_ftp_password());
        ASSERT_NO_FATAL_FAILURE(before_save());
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        LOCAL_USER profile;
        profile.last_game_name = "schedule.lg";
        profile.show_start_dialog = 0;
        profile.current_league_id = 1;
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data), profile));
        // The program reads its time-out and TLS mode from its settings; a plain server
        // answers AUTH TLS with a refusal and the login goes on in the clear.
        compute_points();
    }

    // What a derived case adds to the game before it is saved.
    virtual void before_save() {}

    void TearDown() override
    {
        if (IsSkipped())
            return;
        end_session();
        ftp.stop();
        if (manager != nullptr)
            manager->close_all_dialogs(true);
        reset_gui_skin();
        get_image_cache().free_all();
        SchedulePagesTest::TearDown();
    }

    // The program on the game of `program_home`, its first page settled.
    void open_program_in(const std::string& program_home)
    {
        ASSERT_TRUE(start_program_in(program_home));
        ASSERT_TRUE(wait_for_rest(WIDTH, HEIGHT, 1500, 120000)) << "the first page did not settle";
    }

    // The club on the manager's home, his "Export Team via FTP" link, and the team
    // page's "Import/Export" menu with its entries, as the same pages built headless
    // place them.
    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        // An online league opened without its manager asks who sits at this machine.
        auto* chooser = new SELECT_MANAGER_DIALOG(true);
        manager->get_area_container(AREA_TOP)->add_top_level_object(chooser, false);
        frame();
        std::vector<WM_SCREEN_OBJECT*> dialog_objects;
        collect(chooser, dialog_objects);
        for (WM_SCREEN_OBJECT* o : dialog_objects)
            if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->visible && b->width > 0)
            {
                const std::string text = b->get_text();
                if (text.rfind("Hank Human", 0) == 0)
                    manager_row_point = centre_of(b);
                if (text.rfind("Carla Commish", 0) == 0)
                    commissioner_row_point = centre_of(b);
            }
        ASSERT_NE(chooser->select_button, nullptr);
        select_point = centre_of(chooser->select_button);
        ASSERT_NE(manager_row_point.x, 0) << "the manager chooser lists no Hank Human";
        manager->close_all_dialogs(true);
        frame();

        ASSERT_NO_FATAL_FAILURE(compute_page_points(human, &points));
        club_point = points.club;
        home_export_point = points.home_export;
        menu_point = points.menu;
        export_point = points.export_ftp;
        import_point = points.import_ftp;
        entries = points.entries;
    }

    // Where one manager finds his way on the real screen: the club link on his home (for
    // the commissioner, the club of the league's manager), the home's "Export Team via
    // FTP" when he has a club, and the club's team page menu with its entries.
    struct PAGE_POINTS
    {
        POINT teams_menu, club, home_export, menu, export_local, export_ftp, import_ftp;
        std::vector<std::string> entries;
    };
    void compute_page_points(HUMAN_MANAGER* who, PAGE_POINTS* out)
    {
        HUMAN_MANAGER* before = database->current_manager;
        database->current_manager = who;
        struct PUT_BACK
        {
            DATABASE* d;
            HUMAN_MANAGER* m;
            ~PUT_BACK() { d->current_manager = m; }
        } put_back{database, before};
        const auto button_where = [&](WM_SCREEN_OBJECT* root, auto&& wanted) -> WM_BUTTON*
        {
            std::vector<WM_SCREEN_OBJECT*> all;
            collect(root, all);
            for (WM_SCREEN_OBJECT* o : all)
                if (auto* b = dynamic_cast<WM_BUTTON*>(o);
                    b != nullptr && b->visible && b->width > 0 && wanted(b))
                    return b;
            return nullptr;
        };
        new MANAGER_HOME_PAGE(1);
        manager->show_area(AREA_CONTENT);
        frame();
        auto* home_page = dynamic_cast<MANAGER_HOME_PAGE*>(content_page());
        ASSERT_NE(home_page, nullptr);
        WM_BUTTON* club =
            button_where(home_page->frame, [&](WM_BUTTON* b)
                         { return b->user_data_1 == -1004 && b->user_data_2 == human->team_id; });
        if (club != nullptr)
            out->club = centre_of(club);
        else
        {
            // A commissioner without a club of his own reaches it through the Teams menu.
            manager->request_rebuild(AREA_TOP);
            frame();
            std::vector<WM_SCREEN_OBJECT*> top;
            auto* upper = dynamic_cast<UPPER_AREA_PAGE*>(
                static_cast<WM_PAGE_BASE*>(manager->get_area(AREA_TOP)->current().page));
            ASSERT_NE(upper, nullptr);
            ASSERT_NE(upper->menu_bar, nullptr);
            collect(upper->menu_bar, top);
            for (WM_SCREEN_OBJECT* o : top)
                if (auto* m = dynamic_cast<WM_MENU*>(o);
                    m != nullptr && m->visible && std::string(m->get_text()) == "Teams")
                {
                    out->teams_menu = centre_of(m);
                    m->open_at_once();
                    frame();
                    for (int32_t row = 0; row < m->popup_menu->line_count; ++row)
                        if (WM_BUTTON* item = m->popup_menu->get_item(row);
                            item != nullptr && item->user_data_1 == MAIN_MENU_TEAM_FIRST + human->team_id)
                            out->club = centre_of(item);
                    m->close_at_once();
                }
        }
        ASSERT_NE(out->club.x, 0) << "neither the home nor the Teams menu names the club";
        WM_BUTTON* export_link = button_where(home_page->frame, [&](WM_BUTTON* b)
                                              { return b->user_data_1 == HOME_EXPORT_TEAM_FTP; });
        if (who->team_id != 0)
        {
            ASSERT_NE(export_link, nullptr) << "the manager's home has no Export Team via FTP";
            out->home_export = centre_of(export_link);
        }

        new TEAM_PAGE(human->team_id, 1, 0);
        manager->show_area(AREA_CONTENT);
        frame();
        auto* team_page = dynamic_cast<TEAM_PAGE*>(content_page());
        ASSERT_NE(team_page, nullptr);
        WM_MENU* menu = nullptr;
        for (int32_t i = 0; i < team_page->panel_frame->bottom_objects.count && menu == nullptr; ++i)
            if (auto* m = dynamic_cast<WM_MENU*>(
                    static_cast<WM_SCREEN_OBJECT*>(team_page->panel_frame->bottom_objects.items[i]));
                m != nullptr && std::string(m->get_text()) == "Import/Export")
                menu = m;
        ASSERT_NE(menu, nullptr) << "the team page has no Import/Export menu";
        out->menu = centre_of(menu);
        menu->open_at_once();
        frame();
        for (int32_t row = 0; row < menu->popup_menu->line_count; ++row)
            if (WM_BUTTON* item = menu->popup_menu->get_item(row);
                item != nullptr && item->callback != nullptr)
            {
                out->entries.push_back(item->get_text());
                if (item->user_data_1 == team_page::CMD_EXPORT)
                    out->export_local = centre_of(item);
                if (item->user_data_1 == team_page::CMD_EXPORT_FTP)
                    out->export_ftp = centre_of(item);
                if (item->user_data_1 == team_page::CMD_IMPORT_FTP)
                    out->import_ftp = centre_of(item);
            }
        menu->close_at_once();
    }

    // A click that changes the screen, the program at rest on its answer, and its
    // picture kept.
    void click_and_shoot(POINT point, const char* shot)
    {
        const std::vector<unsigned long> shown = window_pixels(WIDTH, HEIGHT);
        send_click(peer, window, point);
        const std::string failed = wait_for_answer(shown, WIDTH, HEIGHT);
        ASSERT_EQ(failed, "") << "the click for " << shot << "\n" << output();
        program_screen::save_window_png(peer, window, WIDTH, HEIGHT, shots.string(), shot);
    }

    // The box of the last command closed with its OK (Return).
    void close_box()
    {
        const std::vector<unsigned long> shown = window_pixels(WIDTH, HEIGHT);
        kwel_test::send_program_key(peer, window, XK_Return, 0, 50000, 50000);
        const std::string failed = wait_for_answer(shown, WIDTH, HEIGHT, 10000);
        ASSERT_EQ(failed, "") << "the box stayed\n" << output();
    }

    ftp_peer::PROCESS ftp;
    std::string server_root;
    fs::path shots = fs::current_path() / "test_work" / "team_files_program";
    std::vector<std::string> ftp_users = {"gm"};
    POINT manager_row_point, commissioner_row_point, select_point, club_point, home_export_point, menu_point,
        export_point, import_point;
    PAGE_POINTS points;
    std::vector<std::string> entries;
};

TEST_F(TeamFilesProgram, TheClubTravelsOverTheLeaguesServerAndThePasswordStaysInItsFile)
{
    EXPECT_EQ(entries, (std::vector<std::string>{"Export Team", "Import Team", "Export Team via FTP",
                                                 "Import Team via FTP"}));
    ASSERT_NE(export_point.x, 0);
    ASSERT_NE(import_point.x, 0);
    fs::create_directories(shots);
    ASSERT_NO_FATAL_FAILURE(open_program_in(home));
    const std::string name = "team_" + std::to_string(human->team_id) + ".vorn";
    const fs::path on_server = fs::path(server_root) / "exports" / name;
    const fs::path local = fs::path(saved_games) / "schedule.lg" / "import_export" / name;

    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, shots.string(), "chooser.png");
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(manager_row_point, "manager_chosen.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(select_point, "home.png"));
    // The manager's home sends the club's file.
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(home_export_point, "home_uploaded.png"));
    ASSERT_TRUE(wait_for(10000, [&] { return fs::exists(on_server); })) << output();
    EXPECT_EQ(read_all(on_server), read_all(local));
    ASSERT_NO_FATAL_FAILURE(close_box());

    // The team page's menu sends it again.
    fs::remove(on_server);
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(club_point, "team_page.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(menu_point, "import_export_menu.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(export_point, "uploaded.png"));
    ASSERT_TRUE(wait_for(10000, [&] { return fs::exists(on_server); })) << output();
    EXPECT_EQ(read_all(on_server), read_all(local));
    ASSERT_NO_FATAL_FAILURE(close_box());

    // ...and fetches and imports it; the setting keeps both copies.
    fs::remove(local);
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(menu_point, "import_export_menu_again.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(import_point, "imported.png"));
    EXPECT_TRUE(wait_for(10000, [&] { return fs::exists(local); }));
    EXPECT_TRUE(fs::exists(on_server));
    ASSERT_NO_FATAL_FAILURE(close_box());

    stop_program();

    // Not a byte of the password in any file of the program's home (but its own private
    // file), of the server's root, or in the program's log.
    const fs::path private_file =
        fs::path(home) / ".Vornworks/VORN Baseball 9/data/config/private/ftp_passwords";
    int32_t holders = 0;
    for (const std::string& root : {home, server_root})
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
            {
                const std::string bytes = read_all(entry.path());
                EXPECT_EQ(bytes.find(MANAGER_PASSWORD), std::string::npos)
                    << "his password is in " << entry.path();
                if (bytes.find(FTP_PASSWORD) == std::string::npos)
                    continue;
                ++holders;
                EXPECT_EQ(entry.path(), private_file) << "the password is in " << entry.path();
            }
    EXPECT_EQ(holders, 1);
    struct stat file_mode
    {
    }, folder_mode{};
    ASSERT_EQ(stat(private_file.c_str(), &file_mode), 0);
    ASSERT_EQ(stat(private_file.parent_path().c_str(), &folder_mode), 0);
    EXPECT_EQ(file_mode.st_mode & 0777, 0600u);
    EXPECT_EQ(folder_mode.st_mode & 0777, 0700u);
}

// Two copies of one online league, each in a HOME of its own: the commissioner's master
// copy and the manager's copy as the master handed it to him, with the league's server
// between them, one login each.
class TeamFilesTwoCopiesProgram : public TeamFilesProgram
{
  protected:
    TeamFilesTwoCopiesProgram() { ftp_users = {"commish", "mgr"}; }

    void before_save() override
    {
        commissioner = new HUMAN_MANAGER();
        commissioner->set_first_name("Carla", database);
        commissioner->set_last_name("Commish", database);
        database->add_human_manager(commissioner);
        commissioner->set_commissioner_mode(true);
        commissioner->notify_personal_message = 0;
        commissioner->notify_trade_proposal = 0;
    }

    void SetUp() override
    {
        TeamFilesProgram::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_NE(commissioner_row_point.x, 0) << "the manager chooser lists no Carla Commish";
        ASSERT_NO_FATAL_FAILURE(compute_page_points(commissioner, &commissioner_points));
        ASSERT_NE(commissioner_points.import_ftp.x, 0);
        ASSERT_NE(commissioner_points.export_local.x, 0);
        // Another club's own file, to be put on the server under the manager's club's name.
        TEAM* other = database->get_team(human->team_id + 1);
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(other->export_team_file());
        const fs::path other_file =
            fs::path(saved_games) / "schedule.lg" / "import_export" / other->get_team_file_name().c_str();
        forged = read_all(other_file);
        ASSERT_FALSE(forged.empty());
        fs::remove(other_file);

        // The manager's copy: the master's game folder, his own FTP login, and his day's
        // decisions (the first two batters against right-handers exchanged, dearer tickets).
        home_b = kwel_test::make_temp_folder("team_files_home_b");
        const std::string games_b = home_b + "/.Vornworks/VORN Baseball 9/config/saved_games";
        fs::create_directories(games_b);
        fs::copy(fs::path(saved_games) / "schedule.lg", fs::path(games_b) / "schedule.lg",
                 fs::copy_options::recursive);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(games_b));
        ASSERT_TRUE(database->create_folder_tree());
        const std::string app_data_b = home_b + "/.Vornworks/VORN Baseball 9/data";
        fs::create_directories(app_data_b + "/config");
        set_path_variable("$USERDATA", database_test_paths::folder_at_path(app_data_b));
        WORLD& world = *database->world;
        world.ftp_user = "mgr";
        world.ftp_password = FTP_PASSWORD;
        ASSERT_TRUE(world.save_ftp_password());
        TEAM* club = database->get_team(human->team_id);
        const int32_t leadoff = club->lineups[0][0].player_id;
        ASSERT_NE(leadoff, 0);
        club->swap_lineup_spots(0, leadoff, 1);
        ASSERT_EQ(club->lineups[0][1].player_id, leadoff);
        club->finances.ticket_price += 3.0;
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        LOCAL_USER profile;
        profile.last_game_name = "schedule.lg";
        profile.show_start_dialog = 0;
        profile.current_league_id = 1;
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data_b), profile));
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        ASSERT_TRUE(database->create_folder_tree());
        fs::create_directories(shots);
        const std::string name = "team_" + std::to_string(human->team_id) + ".vorn";
        on_server = fs::path(server_root) / "exports" / name;
        master_file = fs::path(saved_games) / "schedule.lg" / "import_export" / name;
    }

    // A menu entry of the master's team page, its box read and closed.
    void choose_on_team_page(POINT entry, const char* shot)
    {
        ASSERT_NO_FATAL_FAILURE(click_and_shoot(commissioner_points.menu, "master_menu.png"));
        ASSERT_NO_FATAL_FAILURE(click_and_shoot(entry, shot));
    }

    // The master copy open at the commissioner's desk on the club's team page.
    void open_master_team_page()
    {
        ASSERT_NO_FATAL_FAILURE(open_program_in(home));
        ASSERT_NO_FATAL_FAILURE(click_and_shoot(commissioner_row_point, "a_commissioner_chosen.png"));
        ASSERT_NO_FATAL_FAILURE(click_and_shoot(select_point, "a_home.png"));
        if (commissioner_points.teams_menu.x != 0)
        {
            ASSERT_NO_FATAL_FAILURE(click_and_shoot(commissioner_points.teams_menu, "a_teams_menu.png"));
        }
        ASSERT_NO_FATAL_FAILURE(click_and_shoot(commissioner_points.club, "a_team_page_before.png"));
    }

    // The master's club as its team page's "Export Team" writes it now.
    void export_master_club(const char* shot, std::string* bytes)
    {
        fs::remove(master_file);
        ASSERT_NO_FATAL_FAILURE(choose_on_team_page(commissioner_points.export_local, shot));
        ASSERT_TRUE(wait_for(10000, [&] { return fs::exists(master_file); })) << shot << "\n" << output();
        ASSERT_NO_FATAL_FAILURE(close_box());
        *bytes = read_all(master_file);
        ASSERT_FALSE(bytes->empty()) << shot;
    }

    // Each login's password sits only in its own copy's private file.
    void expect_passwords_only_in_their_files()
    {
        for (const std::string& root : {home, home_b, server_root})
            for (const auto& entry : fs::recursive_directory_iterator(root))
                if (entry.is_regular_file())
                {
                    const std::string bytes = read_all(entry.path());
                    EXPECT_EQ(bytes.find(MANAGER_PASSWORD), std::string::npos)
                        << "his password is in " << entry.path();
                    if (bytes.find(FTP_PASSWORD) != std::string::npos)
                    {
                        EXPECT_EQ(entry.path().filename(), "ftp_passwords")
                            << "the password is in " << entry.path();
                    }
                }
    }

    HUMAN_MANAGER* commissioner = nullptr;
    PAGE_POINTS commissioner_points;
    std::string home_b, forged;
    fs::path on_server, master_file;
};

TEST_F(TeamFilesTwoCopiesProgram, TheManagersClubTravelsIntoTheMaster)
{
    // The manager, at his own machine, sends his club from his home.
    ASSERT_NO_FATAL_FAILURE(open_program_in(home_b));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(manager_row_point, "b_manager_chosen.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(select_point, "b_home.png"));
    ASSERT_NO_FATAL_FAILURE(click_and_shoot(home_export_point, "b_uploaded.png"));
    ASSERT_TRUE(wait_for(10000, [&] { return fs::exists(on_server); })) << output();
    ASSERT_NO_FATAL_FAILURE(close_box());
    const std::string uploaded = read_all(on_server);
    ASSERT_FALSE(uploaded.empty());
    ASSERT_NO_FATAL_FAILURE(stop_program());

    // The commissioner opens the club's page in the master copy; the club as the master
    // holds it is not yet what the manager sent.
    ASSERT_NO_FATAL_FAILURE(open_master_team_page());
    std::string before;
    ASSERT_NO_FATAL_FAILURE(export_master_club("a_exported_before.png", &before));
    EXPECT_NE(before, uploaded);

    // He imports it over FTP: the master's club is then the manager's, byte for byte of
    // its file.
    fs::remove(master_file);
    ASSERT_NO_FATAL_FAILURE(choose_on_team_page(commissioner_points.import_ftp, "a_imported.png"));
    ASSERT_TRUE(wait_for(10000, [&] { return fs::exists(master_file); })) << output();
    ASSERT_NO_FATAL_FAILURE(close_box());
    program_screen::save_window_png(peer, window, WIDTH, HEIGHT, shots.string(), "a_team_page_after.png");
    std::string after;
    ASSERT_NO_FATAL_FAILURE(export_master_club("a_exported_after.png", &after));
    EXPECT_EQ(after, uploaded) << "the master's club is not the manager's after the import";
    ASSERT_NO_FATAL_FAILURE(stop_program());
    expect_passwords_only_in_their_files();
}

// The same two copies; on the server, under the manager's club's name, the file of
// another club.
class TeamFilesForgedFileProgram : public TeamFilesTwoCopiesProgram
{
  protected:
    TeamFilesForgedFileProgram() { shots = fs::current_path() / "test_work" / "team_files_forged_program"; }
};

TEST_F(TeamFilesForgedFileProgram, AFileNamingAnotherClubIsRefusedAndLeavesTheMastersClubAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(open_master_team_page());
    std::string before;
    ASSERT_NO_FATAL_FAILURE(export_master_club("a_exported_before.png", &before));

    // The file is refused, stays on the server as it came, and leaves the master's club
    // as it was.
    fs::create_directories(on_server.parent_path());
    {
        std::ofstream out(on_server, std::ios::binary | std::ios::trunc);
        out << forged;
    }
    fs::remove(master_file);
    ASSERT_NO_FATAL_FAILURE(choose_on_team_page(commissioner_points.import_ftp, "a_forged_refused.png"));
    ASSERT_NO_FATAL_FAILURE(close_box());
    EXPECT_EQ(read_all(on_server), forged);
    std::string after;
    ASSERT_NO_FATAL_FAILURE(export_master_club("a_exported_after_forged.png", &after));
    EXPECT_EQ(after, before) << "the refused file changed the master's club";
    ASSERT_NO_FATAL_FAILURE(stop_program());
    expect_passwords_only_in_their_files();
}
} // namespace
