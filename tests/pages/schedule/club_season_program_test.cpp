// A new user's road with a club, in the real program (the build's bin/vorn with its
// shipped skin) on a private X server with a fresh HOME and a seeded generator. The game
// is made here as the new game page makes it (a fictional league, a manager without a
// club, the computer's inaugural draft), then the manager takes a club and the season is
// played to a Monday in July; his settings name nothing to stop for. In the program the
// play menu's "Auto-Play until next Week" moves the date seven days, "Auto-Play until
// next Month" to the first of the next month and "Auto-Play until Date X" to a day in
// August, each with one click, the club's games played on the way; the Game menu's
// "Save Game" holds each day reached. Quit, a new start and the load dialog bring back
// the date line of the day reached; the almanac written from the Game menu has its index
// page and its pages. Events go to the window with XSendEvent, pixels come back with
// XGetImage at points the same layout code gives in a headless build, each step waiting
// for its pixels or files with a time-out. Pictures of the main steps are written beside
// the test's other files for a person to look at. The same game, headless, with a manager
// whose settings stop a run at every injury of his players: a month takes one run more
// than it has stops, each shown once.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "app/skin/shipped_skin.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "data_io/creation/league_structure.h"
#include "data_io/history/era_file_hooks.h"
#include "dialogs/application/shell_commands.h"
#include "dialogs/league/sim_dialog.h"
#include "gui/app/date_selector.h"
#include "gui/app/message_box.h"
#include "gui/headless_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "pages/new_game/game_create_new_game_page.h"
#include "pages/schedule/schedule_page_commands.h"
#include "pages/schedule/sim_page.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/main_menu_model.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/window.h"
#include "season/engine/draft_season_hooks.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/x_test_support.h"
#include "util/auto_play_stop.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;
constexpr const char* GAME_TITLE = "Club Season";
constexpr const char* GAME_FOLDER = "Club Season.lg";
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

using RGB = kwel_test::X_RGB;

struct POINT
{
    int x = 0, y = 0;
};
struct RECT
{
    int x = 0, y = 0, width = 0, height = 0;
};
POINT centre_of(const WM_SCREEN_OBJECT* o)
{
    return {o->x + o->width / 2, o->y + o->height / 2};
}
POINT line_point(const WM_SCREEN_OBJECT* o)
{
    return {o->x + 20, o->y + o->height / 2};
}
RECT rect_of(const WM_SCREEN_OBJECT* o)
{
    return {o->x, o->y, o->width, o->height};
}

std::vector<RGB> grab(Display* display, Window window, const RECT& r)
{
    return kwel_test::grab_window_rgb(display, window, r.x, r.y, r.width, r.height);
}
std::vector<RGB> headless_rect(const RECT& r)
{
    return program_screen::headless_rgb(r.x, r.y, r.width, r.height);
}

// Waits up to `ms` milliseconds of wall-clock time, checking every 100 ms.
bool wait_for(int ms, const std::function<bool()>& condition)
{
    return program_process::wait_within(ms, 100000, condition);
}

void click_at(Display* peer, Window window, POINT p)
{
    kwel_test::send_program_click(peer, window, p.x, p.y, 200000, 150000, 300000);
}
void press_key(Display* peer, Window window, KeySym symbol)
{
    kwel_test::send_program_key(peer, window, symbol, 0, 60000, 60000);
}
// One turn of the wheel down (the next entry of a list under the pointer).
void wheel_down(Display* peer, Window window, POINT p)
{
    kwel_test::send_x_button_event(peer, window, ButtonPress, 5, p.x, p.y);
    kwel_test::send_x_button_event(peer, window, ButtonRelease, 5, p.x, p.y);
    XFlush(peer);
    usleep(150000);
}

// The window as a PNG file for a person to look at.
// The report site written by the program, checked as a browser sees it by the project's
// site check (every link names a file of the site, every page parses in html5lib, pages
// open in headless Chromium): its index page, its pages, and the check's verdict with
// its last lines for the failure message.
struct SITE_SUMMARY
{
    bool has_index = false;
    int pages = 0;
    int check_status = -1;
    std::string check_output;
};
SITE_SUMMARY check_report_site(const fs::path& folder)
{
    SITE_SUMMARY summary;
    summary.has_index = fs::is_regular_file(folder / "index.html");
    if (!fs::is_directory(folder))
        return summary;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        summary.pages += entry.is_regular_file() && entry.path().extension() == ".html";
    const char* source = std::getenv("KWEL_SOURCE_DIR");
    if (source == nullptr || !fs::exists("site_link_check"))
    {
        summary.check_output = "no site check: KWEL_SOURCE_DIR unset or site_link_check not built";
        return summary;
    }
    const fs::path out = folder.parent_path() / "site_check";
    const std::string command = "'" + (fs::path(source) / "scripts" / "site_check").string() +
                                "' --folder ./site_link_check '" + folder.string() + "' '" + out.string() +
                                "' 2>&1";
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char line[4096];
        while (fgets(line, sizeof line, pipe) != nullptr)
            summary.check_output += line;
        const int status = pclose(pipe);
        summary.check_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (summary.check_output.size() > 6000)
        summary.check_output.erase(0, summary.check_output.size() - 6000);
    return summary;
}

// What the saved game says after a save: its date and the club's games.
struct SAVED_STATE
{
    CALENDAR_DATE date;
    int32_t club_games = -1;
    int32_t league_games = 0;
};

// The game made headless, saved in a fresh HOME's saved games, and open here.
class ClubGameTest : public kwel_test::HEADLESS_GUI, protected program_session::PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        make_home("clubseasonhome");
        saved_games = saved_games_folder();
        pictures = (fs::current_path() / "test_work" / "club_season_program").string();
        fs::create_directories(pictures);
        with_manager = true;
        kwel_test::HEADLESS_GUI::SetUp();
        app_page_manager = manager.get();
        hooks_before = install_app_hooks(&hooks);
        reset_page_base_state();
        reset_page_registry();
        reset_shell();
        install_shell();
        install_page_link_factory(make_page_from_link);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        for (const char* folder : {"database", "schedules", "templates"})
            fs::copy(kwel_test::source_folder() + "/data/" + folder, paths.custom + "/" + folder,
                     fs::copy_options::recursive);
        reset_data_versions();
        // The services start-up installs for every game.
        install_era_file_readers(true);
        install_game_recording_answers();
        install_draft_season_work(true);
        seed_random_generator(2008);
        page_history = new BROWSER_HISTORY();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        make_game();
    }
    void TearDown() override
    {
        manager->close_all_dialogs(true);
        manager.reset();
        app_page_manager = nullptr;
        reset_databases();
        free_browser_histories();
        install_draft_season_work(false);
        install_era_file_readers(false);
        reset_page_base_state();
        reset_page_registry();
        reset_shell();
        install_page_link_factory(nullptr);
        local_user.reset();
        reset_gui_skin();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        remove_path_variable("$SAVEDGAMES");
        install_app_hooks(hooks_before);
        reset_random_generator();
        reset_data_versions();
        reset_auto_play_stop_request();
        reset_pending_alert();
        kwel_test::HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }

    // The new game page's Start Game on a league of two sub-leagues of four clubs and a
    // manager without a club; the computer drafts for every club; the manager then
    // takes the first club and the days run to Monday 14 July 2008.
    void make_game()
    {
        WM_RESULT_CODE result = 0;
        const SHELL_COMMAND_CALL call{nullptr, 3, 0, SHELL_START_SCREEN, AREA_START_SCREEN};
        ASSERT_TRUE(run_shell_command(call, &result));
        manager->show_area(AREA_CONTENT);
        auto* page = dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(WM_PAGE_BASE::get_current_page());
        ASSERT_NE(page, nullptr);
        db_new->set_game_title(GAME_TITLE);
        NEW_LEAGUE_STRUCTURE shape;
        shape.sub_league_count = 2;
        shape.division_count[0] = shape.division_count[1] = 1;
        shape.team_count[0][0] = shape.team_count[1][0] = 4;
        league_id = db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
        auto* ann = new HUMAN_MANAGER();
        ann->set_first_name("Ann", db_new);
        ann->set_last_name("Lee", db_new);
        db_new->add_human_manager(ann);
        ASSERT_TRUE(page->start_game()) << (hooks.errors.empty() ? "" : hooks.errors.back());
        ASSERT_STREQ(GAME_FOLDER, db->game_name.c_str());
        LEAGUE* league = db->get_league(league_id);
        ASSERT_NE(league, nullptr);
        // The draft is the league's first event; no club of it has a human yet.
        for (int day = 0; day < 5 && league->next_draft_type == 1; ++day)
            ASSERT_TRUE(db->world->simulate_day(false));
        ASSERT_NE(1, league->next_draft_type) << "the computer's draft did not run";
        HUMAN_MANAGER* manager_record = static_cast<HUMAN_MANAGER*>(db->human_managers.items[0]);
        for (int32_t i = 0; i < db->teams.count && club == nullptr; ++i)
            if (auto* team = static_cast<TEAM*>(db->teams.items[i]);
                team != nullptr && !team->deleted && team->league_id == league_id)
                club = team;
        ASSERT_NE(club, nullptr);
        club->appoint_human_manager(manager_record);
        db->current_manager = manager_record;
        if (quiet_settings)
        {
            // Nothing the settings could stop a run for: no injury stops, no notices.
            manager_record->stop_on_injury = 0;
            manager_record->stop_on_day_to_day_injury = 0;
            manager_record->notify_personal_message = 0;
            manager_record->notify_trade_proposal = 0;
        }
        club_id = club->team_id;
        // Away until the Monday, so that the computer makes his club's picks of June's
        // draft, the one day on the way that waits for a person.
        manager_record->on_vacation = 1;
        CALENDAR_DATE start;
        start.set_date(14, 7, 2008);
        while (db->world->date.is_before(start))
        {
            ASSERT_TRUE(db->world->simulate_day(false))
                << "the day was refused: " << get_pending_alert().text.c_str();
            reset_pending_alert();
            reset_auto_play_stop_request();
        }
        manager_record->on_vacation = 0;
        ASSERT_EQ(2, db->world->date.get_day_of_week()) << "a Monday";
        club_games_at_start = club->record.g;
        ASSERT_GT(club_games_at_start, 40) << "the season is under way";
        ASSERT_TRUE(db->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        LOCAL_USER profile;
        profile.last_game_name = GAME_FOLDER;
        profile.show_start_dialog = 0;
        profile.current_league_id = league_id;
        ASSERT_TRUE(save_local_user_to(database_test_paths::folder_at_path(app_data_folder()), profile));
        local_user.current_league_id = league_id;
    }

    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    RECORDING_HOOKS hooks;
    APP_HOOKS* hooks_before = nullptr;
    std::string saved_games, pictures;
    int32_t league_id = 0, club_id = 0, club_games_at_start = 0;
    TEAM* club = nullptr;
    // The manager's settings stop no run (else a new manager's own).
    bool quiet_settings = true;
};

class ClubSeasonProgram : public ClubGameTest
{
  protected:
    void SetUp() override
    {
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        ClubGameTest::SetUp();
        if (HasFatalFailure())
            return;
        compute_points();
        setenv("KWEL_RANDOM_SEED", "2008", 1);
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        unsetenv("KWEL_RANDOM_SEED");
        end_session();
        ClubGameTest::TearDown();
    }

    // The points of the play and Game menus' lines, the auto-play dialog's day list and
    // its Auto-Play button, and the simulation page's Stop button with its pixels, in
    // the shipped skin on a window of the program's size.
    void compute_points()
    {
        manager->close_all_dialogs(true);
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        ASSERT_NE(upper_area_page, nullptr);

        WM_MENU* play = upper_area_page->menus[MENU_PLAY];
        ASSERT_NE(play, nullptr);
        play_menu = centre_of(play);
        play->open_at_once();
        for (int32_t row = 0; row < 40; ++row)
            if (WM_BUTTON* line = play->popup_menu->get_item(row))
            {
                if (line->user_data_1 == AUTO_PLAY_TO_MONDAY)
                {
                    week_line = line_point(line);
                    // Its left end, which the width of the menu's longest line leaves alone.
                    week_rect = rect_of(line);
                    week_rect.width = std::min(week_rect.width, 80);
                }
                if (line->user_data_1 == AUTO_PLAY_TO_MONTH)
                    month_line = line_point(line);
                if (line->user_data_1 == -1025)
                    date_line = line_point(line);
            }
        manager->draw_dirty_rectangles();
        week_pixels = headless_rect(week_rect);
        play->close_at_once();
        ASSERT_GT(week_line.y, 0);
        ASSERT_GT(month_line.y, 0);
        ASSERT_GT(date_line.y, 0);

        WM_MENU* game = upper_area_page->menus[MENU_GAME];
        ASSERT_NE(game, nullptr);
        game_menu = centre_of(game);
        game->open_at_once();
        for (int32_t row = 0; row < 60; ++row)
            if (WM_BUTTON* line = game->popup_menu->get_item(row))
            {
                if (line->user_data_1 == MAIN_MENU_SAVE_GAME)
                    save_line = line_point(line);
                if (line->user_data_1 == MAIN_MENU_QUIT)
                    quit_line = line_point(line);
                if (line->user_data_1 == MAIN_MENU_SAVE_GAME)
                {
                    save_rect = rect_of(line);
                    save_rect.width = std::min(save_rect.width, 80);
                }
                if (auto* sub = dynamic_cast<WM_MENU*>(line);
                    sub != nullptr && sub->get_text() == std::string("Open Almanac"))
                {
                    almanac_line = line_point(line);
                    sub->open_at_once();
                    for (int32_t r = 0; r < 20; ++r)
                        if (WM_BUTTON* entry = sub->popup_menu->get_item(r);
                            entry != nullptr && entry->user_data_1 == MAIN_MENU_GENERATE_ALMANAC)
                            generate_line = line_point(entry);
                    sub->close_at_once();
                }
            }
        manager->draw_dirty_rectangles();
        save_pixels = headless_rect(save_rect);
        game->close_at_once();
        ASSERT_GT(save_line.y, 0);
        ASSERT_GT(quit_line.y, 0);
        ASSERT_GT(generate_line.y, 0) << "no \"Generate almanac now\" under \"Open Almanac\"";

        // The auto-play dialog, once it has come to rest.
        open_sim_dialog();
        SIM_DIALOG* dialog = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<SIM_DIALOG*>(o))
                dialog = d;
        ASSERT_NE(dialog, nullptr);
        for (int i = 0, still = 0, last_x = -1, last_y = -1; i < 2000 && still < 20; ++i)
        {
            frame();
            still = dialog->x == last_x && dialog->y == last_y ? still + 1 : 0;
            last_x = dialog->x;
            last_y = dialog->y;
        }
        ASSERT_NE(dialog->date_selector, nullptr);
        day_list = centre_of(dialog->date_selector->day_list);
        auto_play_button = centre_of(dialog->auto_play_button);
        manager->close_all_dialogs(true);

        // The simulation page's "Stop Auto-Play" as it is drawn while a run goes on.
        enable_shell_menus(false);
        new SIM_PAGE(AUTO_PLAY_TO_MONTH, 0, db->world->date);
        manager->show_area(AREA_CONTENT);
        auto* sim = dynamic_cast<SIM_PAGE*>(WM_PAGE_BASE::get_current_page());
        ASSERT_NE(sim, nullptr);
        manager->draw_dirty_rectangles();
        stop_rect = rect_of(sim->stop_button);
        stop_pixels = headless_rect(stop_rect);
        enable_shell_menus(true);
        // The top area's line with the game's date.
        const int bar = get_gui_skin().get_constant("UPPER_AREA_MENU_BAR_BUTTON_HEIGHT");
        date_rect = {WIDTH - 200, bar + 4, 196, 20};
    }

    // Waits until the rectangle has not changed for `quiet` polls of 150 ms in a row.
    bool wait_for_rest(Display* peer, Window window, const RECT& r, int quiet, int ms)
    {
        std::vector<RGB> last;
        int stable = 0;
        return wait_for(ms,
                        [&]
                        {
                            usleep(150000);
                            std::vector<RGB> now = grab(peer, window, r);
                            stable = now == last && !now.empty() ? stable + 1 : 0;
                            last = std::move(now);
                            return stable >= quiet;
                        });
    }
    // Waits until the process has used under a twentieth of a second of CPU in each of
    // three seconds in a row.
    static bool wait_for_idle(pid_t pid, int ms)
    {
        int quiet = 0;
        double last = program_process::cpu_seconds(pid);
        return wait_for(ms,
                        [&]
                        {
                            usleep(900000);
                            const double now = program_process::cpu_seconds(pid);
                            quiet = now - last < 0.05 ? quiet + 1 : 0;
                            last = now;
                            return quiet >= 3;
                        });
    }
    bool simulating(Display* peer, Window window) { return grab(peer, window, stop_rect) == stop_pixels; }
    // A run started from the play menu's line: it shows the simulation page, then hands
    // back; answers whether it ended within the time.
    bool run_from_play_menu(Display* peer, Window window, POINT line)
    {
        if (!open_play_menu(peer, window))
            return false;
        const std::vector<RGB> date_before = grab(peer, window, date_rect);
        click_at(peer, window, line);
        return finish_run(peer, window, date_before);
    }
    // Opens the play menu: clicked until its "Auto-Play until next Week" line shows as
    // drawn here.
    bool open_play_menu(Display* peer, Window window)
    {
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            click_at(peer, window, play_menu);
            if (wait_for(4000, [&] { return grab(peer, window, week_rect) == week_pixels; }))
                return true;
        }
        return false;
    }
    // The run has begun once the simulation page shows, or has already handed back once the
    // top area's date is another: without either, a page not yet shown on a loaded
    // machine would pass for a run that has ended.
    bool finish_run(Display* peer, Window window, const std::vector<RGB>& date_before)
    {
        const auto started = std::chrono::steady_clock::now();
        if (!wait_for(120000, [&]
                      { return simulating(peer, window) || grab(peer, window, date_rect) != date_before; }))
            return false;
        int apart = 0;
        const bool ended = wait_for(240000,
                                    [&]
                                    {
                                        apart = simulating(peer, window) ? 0 : apart + 1;
                                        return apart >= 15;
                                    });
        // The seconds of the run, less the polls that saw it had ended.
        std::cout << "run of days: "
                  << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() - 1.5
                  << " s\n";
        return ended;
    }
    // Opens the Game menu: clicked until its "Save Game" line shows as drawn here (a
    // click on a menu left open closes it).
    bool open_game_menu(Display* peer, Window window)
    {
        for (int attempt = 0; attempt < 3; ++attempt)
        {
            click_at(peer, window, game_menu);
            if (wait_for(4000, [&] { return grab(peer, window, save_rect) == save_pixels; }))
                return true;
        }
        return false;
    }
    // Save Game from the Game menu; answers whether world.dat was written again.
    bool save_game(Display* peer, Window window)
    {
        const std::string world = saved_games + "/" + GAME_FOLDER + "/world.dat";
        const auto before = fs::last_write_time(world);
        if (!open_game_menu(peer, window))
            return false;
        click_at(peer, window, save_line);
        const bool saved = wait_for(60000, [&] { return fs::last_write_time(world) != before; });
        // The save ends with its rename; the whole set is in place once it rests.
        usleep(1000000);
        return saved;
    }
    // The saved game read back here (the program holds its own copy open).
    SAVED_STATE read_saved()
    {
        SAVED_STATE state;
        DATABASE* before = db;
        DATABASE game(GAME_FOLDER);
        db = &game;
        if (game.open_database() && game.world != nullptr)
        {
            state.date = game.world->date;
            if (const TEAM* team = game.get_team(club_id))
                state.club_games = team->record.g;
            for (int32_t i = 0; i < game.teams.count; ++i)
                if (const auto* team = static_cast<const TEAM*>(game.teams.items[i]);
                    team != nullptr && !team->deleted && team->league_id == league_id)
                    state.league_games += team->record.g;
        }
        game.game_loaded = 0;
        db = before;
        return state;
    }
    // Quit from the Game menu, answered with Return (its Yes).
    void quit(Display* peer, Window window)
    {
        EXPECT_TRUE(open_game_menu(peer, window)) << "the Game menu did not open";
        click_at(peer, window, quit_line);
        usleep(1500000);
        save_picture("club_season_program", ("quit_question_" + std::to_string(++quits) + ".png").c_str(),
                     WIDTH, HEIGHT);
        press_key(peer, window, XK_Return);
    }
    int quits = 0;

    POINT play_menu, week_line, month_line, date_line, game_menu, save_line, quit_line, almanac_line,
        generate_line, day_list, auto_play_button;
    RECT stop_rect, date_rect, save_rect, week_rect;
    std::vector<RGB> stop_pixels, save_pixels, week_pixels;
};

namespace boxes
{
std::vector<std::string> shown;
WM_SCREEN_OBJECT* record(const char*, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    shown.emplace_back(text != nullptr ? text : "");
    static WM_SCREEN_OBJECT sentinel(false);
    return &sentinel;
}
} // namespace boxes

// The same game with a manager who asks to be stopped at every injury of his players
// and told of every personal message, run headless through the simulation page and the
// page it hands back to.
class ClubGameWithOwnSettings : public ClubGameTest
{
  protected:
    void SetUp() override
    {
        quiet_settings = false;
        ClubGameTest::SetUp();
        if (HasFatalFailure())
            return;
        HUMAN_MANAGER* ann = db->current_manager;
        ann->stop_on_injury = 1;
        ann->injury_limit = 0;
        ann->stop_on_day_to_day_injury = 1;
        ann->day_to_day_limit = 0;
        // The world's "Injury Frequency" at its highest, and his players as prone to
        // injury as players come: the month holds a stop for his settings whatever the
        // world's draws (some 17 days of the best-made players may pass without one).
        db->world->injury_frequency = 2;
        for (int32_t i = 0; i < db->active_players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
                player != nullptr && player->organization_id == club->team_id)
                player->prone_overall = player->prone_leg = player->prone_back = player->prone_arm = 200;
        boxes::shown.clear();
        page_base_services().make_box = boxes::record;
    }
    void TearDown() override
    {
        page_base_services().make_box = nullptr;
        ClubGameTest::TearDown();
    }
};

TEST_F(ClubGameWithOwnSettings, AMonthTakesOneRunMoreThanTheStopsHisSettingsName)
{
    // Each stop (an injury to one of his players, a personal message) shows its box once on the page the run
    // hands back to, and the same command asked again goes on from there to the first of August.
    CALENDAR_DATE first_of_august;
    first_of_august.set_date(1, 8, 2008);
    int32_t runs = 0;
    while (db->world->date.is_before(first_of_august) && runs < 30)
    {
        ++runs;
        enable_shell_menus(false);
        new SIM_PAGE(AUTO_PLAY_TO_MONTH, 0, db->world->date);
        manager->show_area(AREA_CONTENT);
        auto* sim = dynamic_cast<SIM_PAGE*>(WM_PAGE_BASE::get_current_page());
        ASSERT_NE(sim, nullptr);
        int32_t frames = 0;
        while (sim->monitor() != WM_RESULT_SHOW_AREAS && ++frames < 20000)
        {
        }
        manager->show_area(AREA_CONTENT);
        auto* next = dynamic_cast<PAGE_BASE*>(WM_PAGE_BASE::get_current_page());
        ASSERT_NE(next, nullptr);
        next->monitor();
        next->monitor();
    }
    std::cout << runs << " runs, " << boxes::shown.size() << " boxes\n";
    EXPECT_EQ(1, db->world->date.get_day());
    EXPECT_EQ(8, db->world->date.get_month());
    EXPECT_EQ(static_cast<size_t>(runs - 1), boxes::shown.size()) << "one box for each run that stopped";
    EXPECT_GE(boxes::shown.size(), 1u) << "his settings stopped no run of the month";
    EXPECT_LE(runs, 10) << "a stop that is never taken stops every later run";
    EXPECT_GT(club->record.g, club_games_at_start + 12);
    EXPECT_FALSE(get_auto_play_stop_request().pending);
    EXPECT_FALSE(is_pending_alert());
}

bool same_day(const CALENDAR_DATE& a, int day, int month, int year)
{
    return a.get_day() == day && a.get_month() == month && a.get_year() == year;
}
std::string text_of(const CALENDAR_DATE& d)
{
    return std::to_string(d.get_day()) + "." + std::to_string(d.get_month()) + "." +
           std::to_string(d.get_year());
}

TEST_F(ClubSeasonProgram, AutoPlayWithAClubReachesEachTargetAndQuitKeepsTheDay)
{
    ASSERT_TRUE(start_program("continue_current_league"));
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the game did not open";
    save_picture("club_season_program", "1_game_open.png", WIDTH, HEIGHT);

    // A week: Monday 14 to Monday 21 July, with the club's games.
    ASSERT_TRUE(run_from_play_menu(peer, window, week_line)) << "the week's run did not end";
    save_picture("club_season_program", "2_after_week.png", WIDTH, HEIGHT);
    ASSERT_TRUE(save_game(peer, window)) << "Save Game did not write the world";
    SAVED_STATE week = read_saved();
    EXPECT_TRUE(same_day(week.date, 21, 7, 2008)) << text_of(week.date) << "\n" << output();
    EXPECT_GT(week.club_games, club_games_at_start + 3) << "the club's games of the week";

    // A month: to Friday 1 August.
    ASSERT_TRUE(run_from_play_menu(peer, window, month_line)) << "the month's run did not end";
    save_picture("club_season_program", "3_after_month.png", WIDTH, HEIGHT);
    ASSERT_TRUE(save_game(peer, window));
    SAVED_STATE month = read_saved();
    EXPECT_TRUE(same_day(month.date, 1, 8, 2008)) << text_of(month.date);
    EXPECT_GT(month.club_games, week.club_games + 5);
    EXPECT_GT(month.league_games, week.league_games + 40) << "every club played, so the standings moved";

    // A date: the dialog opens on today; seven turns of the wheel on its day list pick
    // the 8th of August.
    ASSERT_TRUE(open_play_menu(peer, window)) << "the play menu did not open";
    click_at(peer, window, date_line);
    ASSERT_TRUE(
        wait_for_rest(peer, window, {auto_play_button.x - 40, auto_play_button.y - 8, 80, 16}, 6, 20000));
    kwel_test::send_motion(peer, window, day_list.x, day_list.y);
    usleep(400000);
    for (int turn = 0; turn < 7; ++turn)
        wheel_down(peer, window, day_list);
    usleep(500000);
    save_picture("club_season_program", "4_auto_play_dialog.png", WIDTH, HEIGHT);
    const std::vector<RGB> date_before = grab(peer, window, date_rect);
    click_at(peer, window, auto_play_button);
    ASSERT_TRUE(finish_run(peer, window, date_before)) << "the run to the date did not end";
    save_picture("club_season_program", "5_after_date.png", WIDTH, HEIGHT);
    ASSERT_TRUE(save_game(peer, window));
    SAVED_STATE dated = read_saved();
    EXPECT_TRUE(same_day(dated.date, 8, 8, 2008)) << text_of(dated.date);
    EXPECT_GT(dated.club_games, month.club_games + 3);

    // At rest on the page the run handed back to, the program sleeps.
    const double cpu_before = program_process::cpu_seconds(pid);
    sleep(10);
    const double idle_cpu = program_process::cpu_seconds(pid) - cpu_before;
    EXPECT_LT(idle_cpu, 0.1) << "CPU seconds over ten idle seconds";
    RecordProperty("idle_cpu_seconds_in_ten", std::to_string(idle_cpu));
    std::cout << "ten idle seconds cost " << idle_cpu << " CPU seconds\n";
    const std::vector<RGB> date_shown = grab(peer, window, date_rect);
    quit(peer, window);
    ASSERT_NO_FATAL_FAILURE(expect_own_exit_with_status_0());
    EXPECT_TRUE(same_day(read_saved().date, 8, 8, 2008)) << "the quit's save kept the day";
}

// The same game, opened and quit, then started again: its own test so that each of the
// two stays short on a loaded machine.
class ClubSeasonProgramAgain : public ClubSeasonProgram
{
};

TEST_F(ClubSeasonProgramAgain, TheLoadDialogGivesTheGameBackWithItsAlmanac)
{
    ASSERT_TRUE(start_program("continue_current_league"));
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the game did not open";
    // A week of games, whose box scores the almanac links.
    ASSERT_TRUE(run_from_play_menu(peer, window, week_line)) << "the week's run did not end";
    const std::vector<RGB> date_shown = grab(peer, window, date_rect);
    quit(peer, window);
    ASSERT_NO_FATAL_FAILURE(expect_own_exit_with_status_0());

    // Started again: the start screen's "Load Game", the game's button, OK.
    ASSERT_TRUE(start_program("vorn"));
    const pid_t again = pid;
    const Window second = window;
    ASSERT_TRUE(program_process::wait_for_rest(peer, second, again, WIDTH, HEIGHT, 1200, 120000))
        << "the start screen did not settle";
    save_picture("club_season_program", "6_start_screen.png", WIDTH, HEIGHT);
    const int load_left = (WIDTH - 560) / 2, load_top = (HEIGHT - 420) / 2;
    click_at(peer, second, {66, 16 + 76 + 38});
    ASSERT_TRUE(wait_for_rest(peer, second, {load_left, load_top, 560, 420}, 6, 20000));
    click_at(peer, second, {load_left + 70, load_top + 62});
    usleep(500000);
    save_picture("club_season_program", "7_load_dialog.png", WIDTH, HEIGHT);
    click_at(peer, second, {load_left + 560 - 34, load_top + 420 - 19});
    EXPECT_TRUE(wait_for(120000, [&] { return grab(peer, second, date_rect) == date_shown; }))
        << "the loaded game's date line differs from the one the run reached";
    save_picture("club_season_program", "8_loaded_game.png", WIDTH, HEIGHT);

    // The almanac: Game, "Open Almanac", "Generate almanac now", Yes.
    const fs::path site = fs::path(saved_games) / GAME_FOLDER / "news" / "almanac_2008";
    ASSERT_TRUE(open_game_menu(peer, second));
    click_at(peer, second, almanac_line);
    usleep(800000);
    save_picture("club_season_program", "9_almanac_menu.png", WIDTH, HEIGHT);
    click_at(peer, second, generate_line);
    usleep(1500000);
    save_picture("club_season_program", "10_almanac_question.png", WIDTH, HEIGHT);
    press_key(peer, second, XK_Return);
    EXPECT_TRUE(wait_for(240000, [&] { return fs::exists(site / "index.html"); })) << site.string();
    // The screen rests while the pages are written: the run has ended once the
    // program sleeps.
    EXPECT_TRUE(wait_for_idle(again, 240000)) << "the almanac's run did not end";
    save_picture("club_season_program", "11_almanac_written.png", WIDTH, HEIGHT);
    const SITE_SUMMARY summary = check_report_site(site);
    EXPECT_TRUE(summary.has_index);
    EXPECT_GT(summary.pages, 20) << "the almanac's pages";
    EXPECT_EQ(0, summary.check_status) << summary.check_output;
    quit(peer, second);
    expect_own_exit_with_status_0();
}
} // namespace
