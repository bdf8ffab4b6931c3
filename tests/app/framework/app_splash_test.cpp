// The splash step: its work in order, what it skips without user data, the hints it
// reads, the screen areas it lays out, and the fixed pages the start shows.
#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_progress.h"
#include "app/framework/page_registry.h"
#include "app/framework/app_test_install.h"
#include "gui/core/wm_page_manager.h"
#include "html/browser_history.h"
#include "app/framework/local_user.h"
#include "platform/app_hooks.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "season/engine/human_roster_check.h"
#include "util/pending_alert.h"
#include "util/txt_file_cache.h"

namespace
{
using app_test::APP_INSTALL;

// Runs the splash step and the hooks that start-up leaves in place against a private installation,
// then checks the globals, the log and the "app" file. Tests of the splash step call start() first
// and logo_displaying() themselves, because the second works on what the first set up. The layout
// test needs no installation and computes from plain numbers. The later tests put a locally built
// game through the persistence hooks, or restart the program with and without trace mode.
std::vector<std::string> startup_lines(const std::string& log)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < log.size())
    {
        size_t end = log.find('\n', at);
        // A last line without a newline runs to the end of the text; at then becomes size + 1 and
        // the loop ends.
        if (end == std::string::npos)
            end = log.size();
        const std::string line = log.substr(at, end - at);
        const size_t tag = line.find("\tstartup\t");
        // The tag with its two tabs is 9 characters long, so tag + 9 is where the message starts.
        // Lines without the tag are dropped and the rest keep their order.
        if (tag != std::string::npos)
            lines.push_back(line.substr(tag + 9));
        at = end + 1;
    }
    return lines;
}

TEST_F(APP_INSTALL, TheSplashStepBuildsTheBasicGameDataInOrder)
{
    std::filesystem::create_directories(data + "/misc");
    // Blank lines, a carriage return and a last line without a newline are mixed in on purpose:
    // exactly three hints must come out, with no empty one and no trailing "\r".
    kwel_test::write_file(data + "/misc/hints.txt", "First hint\n\n\nSecond hint\r\n\nThird hint");
    ASSERT_TRUE(start("vorn tracemode")) << problem.c_str();
    APP_FRAMEWORK::logo_displaying();
    const std::vector<std::string> lines = startup_lines(kwel_test::read_file(data + "/vorn.log"));
    // The third entry holds because the fixture makes an empty facegen folder, without a kit in
    // it.
    const std::vector<std::string> order = {"loading hints...",
                                            "loading facegen & opengl...",
                                            "facegen has NOT been loaded",
                                            "db object created",
                                            "db_new object created",
                                            "db_new->world object created",
                                            "text engine loaded",
                                            "text file cache created",
                                            "browser history object created"};
    // Matches a subsequence: other start-up lines may stand between the expected ones, but next
    // moves on only when its own line turns up. If "db object created" were missing, next would
    // stay at 3 and the message would name that step.
    size_t next = 0;
    for (const std::string& line : lines)
        if (next < order.size() && line == order[next])
            ++next;
    EXPECT_EQ(order.size(), next) << "missing or out of order: " << (next < order.size() ? order[next] : "");
    EXPECT_NE(nullptr, db);
    EXPECT_NE(nullptr, db_new);
    EXPECT_NE(nullptr, db_new->world);
    EXPECT_NE(nullptr, txt_file_cache);
    EXPECT_NE(nullptr, page_history);
    EXPECT_EQ((std::vector<std::string>{"First hint", "Second hint", "Third hint"}), app_progress.hints);
    EXPECT_FALSE(app_progress.current_hint.empty()) << "the first hint is picked at once";
    // start() leaves this flag at 1; finding 0 shows that the splash step ran through to the point
    // where it clears it.
    EXPECT_NE(std::string::npos, app_file().find("crashed_on_startup\n\t0\n"));
}

TEST_F(APP_INSTALL, WithoutUserDataTheSplashReadsSettingsAndBuildsNoGame)
{
    // Start-up finds the folders; the user data goes before the splash step looks.
    ASSERT_TRUE(start()) << problem.c_str();
    // Removed after start(), as start-up itself refuses to run without a 'database' folder and the
    // splash step would never be reached.
    std::filesystem::remove_all(data + "/database");
    APP_FRAMEWORK::logo_displaying();
    // The skin and the crash flag do not depend on the user data, so both are still dealt with
    // when no game is built.
    EXPECT_TRUE(get_gui_skin().is_loaded());
    EXPECT_EQ(nullptr, db);
    EXPECT_EQ(nullptr, page_history);
    EXPECT_NE(std::string::npos, app_file().find("crashed_on_startup\n\t0\n"));
}

TEST_F(APP_INSTALL, TheStartShowsTheStartScreenAndThePlaceholdersOfTheBars)
{
    ASSERT_TRUE(start()) << problem.c_str();
    APP_FRAMEWORK::logo_displaying();
    EXPECT_EQ(WM_RESULT_SHOW_AREAS + 1, APP_FRAMEWORK::create_starting_pages());
    WM_PAGE_MANAGER* m = app_page_manager;
    ASSERT_NE(nullptr, m);
    EXPECT_EQ(AREA_START_SCREEN, m->current_area_index);
    // The containers of these areas exist already but stay hidden while the start screen is the
    // current area.
    for (int16_t area : {AREA_TOP, AREA_BOTTOM_BAR, AREA_CONTENT, AREA_FULL_SCREEN})
        EXPECT_FALSE(m->get_area_container(area)->visible) << area;
    EXPECT_TRUE(m->get_area_container(AREA_START_SCREEN)->visible);
    // A page whose class is not built yet opens a placeholder that names it.
    PAGE_LINK team;
    team.page_id = 3;
    // The 12 travels inside the link as its argument; the comparison at the end of the test uses
    // this same link, argument included.
    team.write_long(12);
    EXPECT_TRUE(team.create_page());
    EXPECT_STREQ("TEAM_PAGE (page 3) is not built yet", get_placeholder_text());
    ASSERT_NE(nullptr, get_placeholder_link());
    EXPECT_TRUE(get_placeholder_link()->is_equal(team)) << "the placeholder keeps its link";
}

// Width and height lose both gaps, and the height both bars as well: 1024 - 5 - 5 = 1014 and 728 -
// 80 - 40 - 5 - 5 = 598. The top edge is the upper bar plus its gap, 80 + 5 = 85.
TEST(ScreenAreaLayoutTest, TheContentSitsBetweenTheBarsInsideItsGaps)
{
    SCREEN_AREA_CONSTANTS c;
    c.upper_height = 80;
    c.lower_height = 40;
    c.left_gap = c.right_gap = c.top_gap = c.bottom_gap = 5;
    c.ticker_offset = 20;
    const SCREEN_AREA_LAYOUT l = compute_screen_areas(c, 1024, 728);
    const SCREEN_AREA_RECT& content = l.areas[AREA_CONTENT];
    EXPECT_EQ(1014, content.width);
    EXPECT_EQ(598, content.height);
    EXPECT_EQ(5, content.x);
    EXPECT_EQ(85, content.y);
    EXPECT_EQ(0, l.areas[AREA_BOTTOM_BAR].x);
    // The lower bar ends at the window's bottom edge: 728 - 40 = 688.
    EXPECT_EQ(688, l.areas[AREA_BOTTOM_BAR].y);
    EXPECT_EQ(1024, l.areas[AREA_START_SCREEN].width);
    EXPECT_EQ(728, l.areas[AREA_FULL_SCREEN].height);
    // Popup limits are the last usable pixels, not sizes: 1024 - 1 = 1023 across, and 728 - 20 - 1
    // = 707 down, which leaves the ticker offset free.
    EXPECT_EQ(1023, l.popup_right);
    EXPECT_EQ(707, l.popup_bottom);
}
} // namespace

namespace
{
TEST_F(APP_INSTALL, AGameWithoutAManagerGetsTheProfilesNewManagerAndTheShownLeagueIsTheUsers)
{
    ASSERT_TRUE(start()) << problem.c_str();
    // Just the first name and the nation are set here; the surname and birth year expected below
    // are what a manager gets when the test supplies none.
    local_user.new_manager_first_name = "Ann";
    local_user.new_manager_nation_id = 12;
    DATABASE game("Profile Test");
    HUMAN_MANAGER* manager = database_persistence_hooks().make_default_manager(&game);
    ASSERT_NE(nullptr, manager);
    EXPECT_STREQ("Ann", manager->get_first_name());
    EXPECT_STREQ("Smith", manager->get_last_name());
    EXPECT_EQ(12, manager->nation_id);
    EXPECT_EQ(1977, manager->date_of_birth.get_year());
    // The manager was never added to the game, so the test has to delete it.
    delete manager;
    // A null database is enough here: the id is kept in local_user, not in a game.
    database_persistence_hooks().set_current_league_id(nullptr, 104);
    EXPECT_EQ(104, local_user.current_league_id);
    EXPECT_EQ(104, database_persistence_hooks().get_current_league_id(nullptr));
}

// A roster problem told in one game is told again in the next game opened, and in a
// game closed and opened again: the memory of what was told goes with the game.
TEST_F(APP_INSTALL, AGameOpenedOrClosedHasToldNoRosterProblemYet)
{
    ASSERT_TRUE(start()) << problem.c_str();
    DATABASE game("Roster Memory");
    game.world = new WORLD();
    // The open game is this one for the test's length, whatever fails on the way.
    struct OPEN_GAME
    {
        DATABASE* before;
        explicit OPEN_GAME(DATABASE* game) : before(db) { db = game; }
        // open_game is declared after game and so destroyed before it; db is back to its old value
        // before the local game goes away.
        ~OPEN_GAME() { db = before; }
        // A copy would put the old db back when it died, while the test still needs the local game
        // open.
        OPEN_GAME(const OPEN_GAME&) = delete;
        OPEN_GAME& operator=(const OPEN_GAME&) = delete;
    } open_game(&game);
    auto* league = new LEAGUE();
    league->league_id = 7;
    game.world->leagues.add(league);
    TEAM* club = game.get_team(game.add_team(new TEAM("Alpha", "ALP", "Apes"), false));
    auto* manager = new HUMAN_MANAGER();
    game.add_human_manager(manager);
    club->league_id = league->league_id;
    // The roster check needs a club run by a human: these two fields tie the club to the manager,
    // who is also made the game's current one.
    club->human_team = 1;
    club->human_id = manager->id;
    game.current_manager = manager;
    auto* today = new SCHEDULED_GAME();
    today->league_id = league->league_id;
    today->home_team = club->team_id;
    // The date is copied from the world, so the game falls on the current day whatever date a new
    // world starts with.
    today->day = static_cast<uint8_t>(game.world->date.get_day());
    today->month = static_cast<uint8_t>(game.world->date.get_month());
    today->year = game.world->date.get_year();
    game.world->add_scheduled_game(today);
    // An empty club: short of the limit.
    auto told_today = [&game, club]
    {
        // Cleared before and after the check, so that an alert left by one call cannot influence
        // the next.
        reset_pending_alert();
        const bool stopped = !check_human_rosters_before_games(*game.world);
        reset_pending_alert();
        // He answers the box, as the notice needs to count as told.
        if (stopped)
            note_roster_notice_answered(club->team_id);
        return stopped;
    };
    // The memory is tried in turn: told, silent, told again after finish_open(), silent, told
    // again after free_page_links().
    EXPECT_TRUE(told_today());
    EXPECT_FALSE(told_today()) << "told once";
    database_persistence_hooks().finish_open(&game);
    EXPECT_TRUE(told_today()) << "a game opened";
    // This silent call matters: it shows the memory is filled again, so the last notice can only
    // come from closing the game.
    EXPECT_FALSE(told_today());
    database_persistence_hooks().free_page_links(&game);
    EXPECT_TRUE(told_today()) << "a game closed";
}
} // namespace

namespace
{
// Counts occurrences of the text; searching on from at + 1 keeps the loop from finding the same
// one again.
size_t count_log_lines(const std::string& log, const std::string& tag_and_text)
{
    size_t n = 0;
    for (size_t at = log.find(tag_and_text); at != std::string::npos; at = log.find(tag_and_text, at + 1))
        ++n;
    return n;
}

TEST_F(APP_INSTALL, AnErrorIsLoggedOnceInTraceModeOnly)
{
    for (bool trace : {true, false})
    {
        APP_FRAMEWORK::shutdown();
        // reset_all() also takes back what SetUp installed, so the folder, the window opener and
        // the message hook are set again before start().
        reset_all();
        app_install_folder = &base;
        app_window_opener = app_test::open_fake_window;
        // A start without its splash step leaves the crash flag; each round starts clean.
        fatal_error_hooks().show_message = app_test::record_box;
        std::filesystem::remove(config_path() + "/app");
        // The trace round comes first; its log must go, or the second round would count that line
        // and not get 0.
        std::filesystem::remove(data + "/vorn.log");
        ASSERT_TRUE(start(trace ? "vorn tracemode" : "vorn")) << problem.c_str();
        testing::internal::CaptureStderr();
        error_msgbox("BACKUP_DIALOG::setup - could not open backup path", "/some/folder");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(std::string::npos, err.find("BACKUP_DIALOG::setup")) << "without a window the text goes to stderr";
        // A missing log reads as empty text, which gives the count of 0 expected without trace
        // mode.
        const std::string log =
            std::filesystem::exists(data + "/vorn.log") ? kwel_test::read_file(data + "/vorn.log") : "";
        EXPECT_EQ(trace ? 1u : 0u, count_log_lines(log, "error_msgbox\tBACKUP_DIALOG::setup")) << trace;
        EXPECT_EQ(std::string::npos, log.find("/some/folder")) << "the detail is not logged";
    }
}
} // namespace
