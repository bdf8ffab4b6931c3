// The schedule editor in the real program (the build's bin/vorn with its shipped skin) on
// a private X server, opened on a preseason league of a small game: "Generate Fictional
// Schedule" and its answer, then "Schedule..." and "Export to file", whose chooser opens
// in the game's import and export folder, so Return saves schedule_<abbr>.lsdl there
// with every game of the season and nothing lands in the installed program data. On a
// generated season: "7:05 pm" typed into a game's time entry and another game's "Delete",
// kept by "Save Game"; then "Clear Schedule" answered OK and saved again leaves the
// league without a game. Every point and every expected pixel comes from the same page
// built headless at the window's size.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <tuple>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "common/test_files.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "gui/core/wm_screen_object.h"
#include "gui/app/date_selector.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_list_box.h"
#include "model/database/database_save_set.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/widgets/wm_grid.h"
#include "pages/schedule/edit_schedule_page.h"
#include "season/engine/schedule_export.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/main_menu_model.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/upper_area_page.h"
#include "platform/folder.h"
#include "platform/image_cache.h"
#include "platform/window.h"
#include "tests/app/program_driver.h"
#include "tests/app/program_process.h"
#include "tests/app/program_screen.h"
#include "tests/common/program_session.h"
#include "tests/common/program_screen_here.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "tests/platform/x_test_support.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;
using namespace schedule_pages_fixture;
using namespace program_driver;
using namespace program_session;
// The headless page and the program's window share this size, so a point or pixel block measured
// on one can be used on the other. Changing it in only one place would make the clicks miss.
constexpr int WIDTH = 1024;
constexpr int HEIGHT = 728;

// The line of an open menu carrying the text.
WM_BUTTON* menu_line(WM_MENU* menu, const char* text)
{
    // An empty row is skipped and does not end the search, and the whole caption must match. Null
    // comes back for a null menu, for one without a popup and for an unknown caption, so callers
    // open the menu first and then check the result.
    for (int32_t row = 0; menu != nullptr && menu->popup_menu != nullptr && row < 40; ++row)
        if (WM_BUTTON* line = menu->popup_menu->get_item(row); line != nullptr && text == std::string(line->get_text()))
            return line;
    return nullptr;
}

// How many games a schedule file holds.
int count_games(const std::string& text)
{
    // The blank after GAME belongs to the pattern, so a longer tag such as "<GAMES>" is not
    // counted. Each search resumes one character past the last hit: "<GAME a><GAME b>" gives 2,
    // and empty text gives 0.
    int n = 0;
    for (size_t at = text.find("<GAME "); at != std::string::npos; at = text.find("<GAME ", at + 1))
        ++n;
    return n;
}

// Works with two copies of the editor: one built in this process to measure points and pixels, and
// one in the started program that receives the clicks. Between them pass only the saved game and
// profile on disk, so a test changes the model, saves, measures, and only then starts the program.
class EditScheduleProgram : public SchedulePagesTest, protected PROGRAM_SESSION
{
  protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from here at once, so the base fixture has not been set up when a
        // test is skipped. TearDown has to allow for that.
        if (const std::string why = program_unavailable(); !why.empty())
            GTEST_SKIP() << why;
        make_home("editschedulehome");
        saved_games = saved_games_folder();
        SchedulePagesTest::SetUp();
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        // A preseason league the round-robin generator can serve.
        league->league_state = 0;
        // These rules fix the size of the season the export test expects: with 40 games a club and
        // two clubs in each game, 8 clubs would play 8 * 40 / 2 = 160 games.
        league->rules_schedule_balanced = 1;
        league->rules_schedule_inter_league = 0;
        league->rules_schedule_games_per_team = 40;
        league->rules_schedule_typical_series = 3;
        // The program is another process and reads the league from disk, so the rules above must
        // be set before this save to have any effect on it.
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        // Kept as text because both the export's expected location and the chooser's rows are
        // worked out from it later.
        import_export = database->import_export_folder->get_path();
        // Team numbers run from 1 up to and including the count, and a slot may be null. Only
        // teams of the tested league are counted, as the others get no games from its generator.
        clubs = 0;
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (const TEAM* team = database->get_team(t); team != nullptr && team->league_id == league->league_id)
                ++clubs;
        // The program opens on the league's schedule editor.
        PAGE_LINK editor;
        // The league's id is the link's only argument. The link has to be complete before it is
        // copied into the home link, and the home link set before the bookmarks are written out.
        editor.page_id = EDIT_SCHEDULE_PAGE_ID;
        editor.write_long(league->league_id);
        editor.set_title_string("Test League Schedule Editor");
        page_link_lists.home_link.copy_from(editor);
        APP_FRAMEWORK::save_bookmark_page_links();
        // The folder name is repeated as a literal in save_through_menu and in the tests' calls to
        // saved_league_games, so all of them must change together.
        ASSERT_TRUE(write_profile_opening("schedule.lg", league->league_id));
        // Comes last because the page is built from the league as set up above. A fatal failure
        // inside it also fails SetUp, and GoogleTest then does not run the test body.
        compute_points();
    }
    void TearDown() override
    {
        // A skipped test left SetUp before the manager and the database were made ready, so there
        // is nothing here to close.
        if (IsSkipped())
            return;
        // The program is ended first, and the base fixture goes last because the steps between
        // still use its manager.
        end_session();
        manager->close_all_dialogs(true);
        reset_gui_skin();
        get_image_cache().free_all();
        SchedulePagesTest::TearDown();
    }
    // Builds the editor at the window's size, draws it, and records where its controls lie and how
    // two of them look. It can be called again after the league changes: a later call overwrites
    // the points and refills the widget lists, so anything derived from the earlier values has to
    // be read anew.
    void compute_points()
    {
        ASSERT_TRUE(program_screen_here::open(manager, WIDTH, HEIGHT));
        new EDIT_SCHEDULE_PAGE(league->league_id);
        auto* page = show_content<EDIT_SCHEDULE_PAGE>();
        ASSERT_NE(page, nullptr);
        // Pixels are read from the drawn screen, so drawing must come before headless_rect here,
        // and again after each menu is opened.
        manager->draw_dirty_rectangles();
        WM_BUTTON* generate = nullptr;
        WM_MENU* schedule = nullptr;
        // The generate button is known by its command and not by its caption, while the menu is
        // known by its type alone: with several menus in this row, the last would be taken.
        for (int32_t i = 0; i < page->panel_frame->bottom_objects.count; ++i)
        {
            auto* o = static_cast<WM_SCREEN_OBJECT*>(page->panel_frame->bottom_objects.items[i]);
            if (auto* menu = dynamic_cast<WM_MENU*>(o))
                schedule = menu;
            else if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_1 == EDIT_SCHEDULE_GENERATE)
                generate = b;
        }
        ASSERT_NE(generate, nullptr);
        ASSERT_NE(schedule, nullptr);
        generate_point = centre_of(generate);
        generate_rect = rect_of(generate);
        generate_pixels = headless_rect(generate_rect);
        schedule_point = centre_of(schedule);
        // The lines are looked up in the popup, so the menu is opened and drawn before they are
        // measured.
        schedule->open_at_once();
        manager->draw_dirty_rectangles();
        WM_BUTTON* line = menu_line(schedule, "Export to file");
        ASSERT_NE(line, nullptr);
        // A click point 20 pixels in from the line's left edge and halfway down: a line at x 300,
        // y 600 with height 20 gives 320, 610.
        export_line = {line->x + 20, line->y + line->height / 2};
        export_rect = rect_of(line);
        // Taken with the menu open, these pixels later prove that the program's menu has opened.
        // The tests wait for them before clicking any line of it, Clear and Import included.
        export_pixels = headless_rect(export_rect);
        line = menu_line(schedule, "Import from file");
        ASSERT_NE(line, nullptr);
        import_line = {line->x + 20, line->y + line->height / 2};
        line = menu_line(schedule, "Clear Schedule");
        ASSERT_NE(line, nullptr);
        clear_line = {line->x + 20, line->y + line->height / 2};
        // Closed again so that the open popup does not stay over the page while the rest is
        // measured.
        schedule->close_at_once();
        // The first two games of the start date: the first one's time entry, the second
        // one's Delete.
        entries.clear();
        // Both lists hold pointers into the page just built, so widgets from an earlier call must
        // not remain. They may stay empty when the date has no games; the test that needs them
        // checks for two of each.
        deletes.clear();
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->panel_frame, all);
        for (WM_SCREEN_OBJECT* o : all)
            if (auto* entry = dynamic_cast<WM_TEXT_EDIT*>(o); entry != nullptr && entry->user_data_1 == EDIT_SCHEDULE_TIME)
                entries.push_back(entry);
            else if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_1 == EDIT_SCHEDULE_DELETE)
                deletes.push_back(b);
        WM_MENU* game = upper_area_page->menus[MENU_GAME];
        ASSERT_NE(game, nullptr);
        game_menu = centre_of(game);
        game->open_at_once();
        manager->draw_dirty_rectangles();
        // Found by its command, with empty rows passed over. The bound of 80 only ends the scan,
        // since rows past the last line give no match.
        for (int32_t row = 0; game->popup_menu != nullptr && row < 80; ++row)
            if (WM_BUTTON* l = game->popup_menu->get_item(row); l != nullptr && l->user_data_1 == MAIN_MENU_SAVE_GAME)
                save_line = {l->x + 20, l->y + l->height / 2};
        game->close_at_once();
    }
    // "Save Game" from the Game menu, waited for until the save is committed whole.
    void save_through_menu()
    {
        // Clicks through the menu, then watches the disk: the save counts as done when world.dat
        // has a new time and the commit record is gone. Failures here are fatal only to this
        // function, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        const std::string folder = saved_games + "/schedule.lg";
        std::error_code error;
        // Must be read before the click, or a quick save could be mistaken for the old state and
        // waited for in vain.
        const auto before = fs::last_write_time(folder + "/world.dat", error);
        send_click(peer, window, game_menu);
        ASSERT_TRUE(quiet(4, 20000));
        send_click(peer, window, save_line);
        ASSERT_TRUE(wait_for(60000,
                             [&]
                             {
                                 std::error_code e;
                                 // If world.dat is briefly absent while being replaced,
                                 // last_write_time returns its minimum value, which also differs
                                 // from the old time. The test of the error code keeps that moment
                                 // from passing as a finished save.
                                 return fs::last_write_time(folder + "/world.dat", e) != before && !e &&
                                        !fs::exists(folder + "/" + DATABASE_COMMIT_RECORD_NAME, e);
                             }))
            << "the game was not saved\n" << output();
        // Rest is awaited once more so that the next click meets a window that has finished
        // redrawing.
        ASSERT_TRUE(quiet(6, 60000));
    }
    // The league's games of a saved game folder, read as the program opens a game.
    std::vector<const SCHEDULED_GAME*> saved_league_games(const char* game_folder)
    {
        // Puts the saved game in place of the fixture's own database. Anything needed from the old
        // one must be taken out before this call, and the returned games lead into the newly
        // opened one, so callers finish with them before calling again.
        reset_databases();
        database = new DATABASE(game_folder);
        db = database;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. If opening leaves no world, the loop below does not run and the list is
        // empty.
        EXPECT_TRUE(database->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
        std::vector<const SCHEDULED_GAME*> out;
        // The same filter, league 1 and not deleted, stands in fixture_league_games and
        // league_games_count. Counts and keys from before and after a save are compared, so the
        // three must stay alike.
        for (int32_t i = 0; database->world != nullptr && i < database->world->scheduled_games.count; ++i)
            if (const auto* g = static_cast<const SCHEDULED_GAME*>(database->world->scheduled_games.items[i]);
                g != nullptr && g->league_id == 1 && g->deleted == 0)
                out.push_back(g);
        return out;
    }
    // The league's games as the file carries them: date, time, clubs and type.
    static std::vector<std::tuple<int, int, int, int, int, int, int>> keys_of(const std::vector<const SCHEDULED_GAME*>& games)
    {
        // The game's id is left out, so games recreated by an import can equal the ones that were
        // exported. The result holds plain values and therefore outlives a change of database.
        std::vector<std::tuple<int, int, int, int, int, int, int>> out;
        for (const SCHEDULED_GAME* g : games)
            out.emplace_back(g->year, g->month, g->day, g->time, g->away_team, g->home_team, g->game_type);
        // Sorting makes the comparison independent of the order in which games are stored, and
        // std::set_difference requires it. Year, month and day come first in the tuple, so the
        // result is also in date order. Duplicates are kept and count.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<const SCHEDULED_GAME*> fixture_league_games() const
    {
        std::vector<const SCHEDULED_GAME*> out;
        for (int32_t i = 0; i < world()->scheduled_games.count; ++i)
            if (const auto* g = static_cast<const SCHEDULED_GAME*>(world()->scheduled_games.items[i]);
                g != nullptr && g->league_id == 1 && g->deleted == 0)
                out.push_back(g);
        return out;
    }
    size_t league_games_count() const
    {
        size_t n = 0;
        for (int32_t i = 0; i < world()->scheduled_games.count; ++i)
            if (const auto* g = static_cast<const SCHEDULED_GAME*>(world()->scheduled_games.items[i]);
                g != nullptr && g->league_id == 1 && g->deleted == 0)
                ++n;
        return n;
    }
    // Watches the entire window, so a change anywhere on it counts as activity.
    bool quiet(int polls, int ms) { return wait_for_quiet_rect(peer, window, {0, 0, WIDTH, HEIGHT}, polls, ms); }
    // Grabs the rectangle again and again until every pixel equals the headless one or the time
    // runs out. Unlike quiet, this tells which page or menu is showing, not merely that the
    // picture is still.
    bool shows(const RECT& r, const std::vector<unsigned long>& pixels, int ms = 30000)
    {
        return wait_for(ms, [&] { return grab_rect(peer, window, r) == pixels; });
    }

    std::string import_export;
    int32_t clubs = 0;
    // Page coordinates sent unchanged as window coordinates, which holds because both have the
    // same size.
    POINT generate_point, schedule_point, export_line, import_line, clear_line, game_menu, save_line;
    // Owned by the headless page, not by the fixture; compute_points must run again once that page
    // has been replaced.
    std::vector<WM_TEXT_EDIT*> entries;
    std::vector<WM_BUTTON*> deletes;
    RECT generate_rect, export_rect;
    std::vector<unsigned long> generate_pixels, export_pixels;
};

TEST_F(EditScheduleProgram, GenerateAndExportWriteTheWholeSeasonIntoTheGamesOwnFolder)
{
    // A season needs two clubs to play each other. With none, the expected count would be 0 and an
    // empty file would satisfy it.
    ASSERT_GT(clubs, 1);
    ASSERT_TRUE(start_program());
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    // A window at rest could be showing any page, so the Generate button's pixels confirm that the
    // editor is the one that opened.
    ASSERT_TRUE(shows(generate_rect, generate_pixels, 60000)) << "the schedule editor did not open\n" << output();
    save_picture("edit_schedule_program", "1_editor.png", WIDTH, HEIGHT);

    send_click(peer, window, generate_point);
    ASSERT_TRUE(quiet(4, 60000));
    save_picture("edit_schedule_program", "2_generated.png", WIDTH, HEIGHT);
    // "Schedule generated!" answered.
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(quiet(4, 30000));

    send_click(peer, window, schedule_point);
    ASSERT_TRUE(shows(export_rect, export_pixels, 20000)) << "the Schedule... menu differs\n" << output();
    send_click(peer, window, export_line);
    ASSERT_TRUE(quiet(4, 30000));
    save_picture("edit_schedule_program", "3_export_chooser.png", WIDTH, HEIGHT);
    // The chooser offers the league's file name in the game's folder: Return saves it.
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    const std::string file = std::string("schedule_") + league->abbr.c_str() + ".lsdl";
    const fs::path written = fs::path(import_export) / file;
    // A file exists from the moment it is created, perhaps before its content is complete. The
    // count is therefore taken further down, after the window has come to rest.
    EXPECT_TRUE(wait_for(30000, [&] { return fs::exists(written); })) << written << "\n" << output();
    ASSERT_TRUE(quiet(4, 30000));
    save_picture("edit_schedule_program", "4_exported.png", WIDTH, HEIGHT);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(quiet(4, 30000));

    // Every game of a balanced season of 40 games a club, and nothing in the installation.
    EXPECT_EQ(clubs * 40 / 2, count_games(kwel_test::read_file(written.string())));
    // Relative paths, looked up from the directory the test runs in.
    for (const char* folder : {"data", "data/schedules"})
        EXPECT_FALSE(fs::exists(fs::path(folder) / file)) << folder;
    stop_program_and_expect_clean_output();
}

TEST_F(EditScheduleProgram, ATypedTimeADeleteAndAClearAreKeptByTheSave)
{
    // A season generated as the editor generates it, its first game at 1 pm.
    new EDIT_SCHEDULE_PAGE(league->league_id);
    auto* page = show_content<EDIT_SCHEDULE_PAGE>();
    ASSERT_NE(page, nullptr);
    // Runs the button's command directly in this process, and the answer it raises is closed next
    // so that it does not cover the page when it is measured.
    page->handle(nullptr, EDIT_SCHEDULE_GENERATE, 0);
    manager->close_all_dialogs(true);
    ASSERT_GT(league_games_count(), 0);
    // The page measured in SetUp came before this season, so it is built again to have game rows.
    // The wrapper is needed because an ASSERT inside leaves only compute_points, not the test.
    ASSERT_NO_FATAL_FAILURE(compute_points());
    ASSERT_GE(entries.size(), 2u);
    ASSERT_GE(deletes.size(), 2u);
    // The second user value of these widgets is the game's id, which is how a row on the page is
    // tied to a game in the world and later to the saved one.
    const int32_t timed = static_cast<int32_t>(entries[0]->user_data_2);
    const int32_t deleted = static_cast<int32_t>(deletes[1]->user_data_2);
    // Two different games are needed: deleting the one just retimed would leave nothing to check
    // the typed time on.
    ASSERT_NE(timed, deleted);
    SCHEDULED_GAME* first = nullptr;
    for (int32_t i = 0; i < world()->scheduled_games.count && first == nullptr; ++i)
        if (auto* g = static_cast<SCHEDULED_GAME*>(world()->scheduled_games.items[i]); g != nullptr && g->game_id == timed)
            first = g;
    ASSERT_NE(first, nullptr);
    // Times are hours * 100 + minutes on a 24-hour clock, so 1 pm is 1300 and the typed 7:05 pm
    // must be saved as 1905. Starting from a known other value shows that the typing made the
    // change.
    first->time = 1300;
    // Counted before the program runs, as the later reading of its saves replaces this database.
    const size_t games = league_games_count();
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    // Fresh widgets are needed here, since the two points below are read from the lists this call
    // refills.
    ASSERT_NO_FATAL_FAILURE(compute_points());
    // Aims 6 pixels inside the entry's right edge at half its height: x 200 with width 60 gives
    // 254.
    const POINT time_entry{entries[0]->x + entries[0]->width - 6, entries[0]->y + entries[0]->height / 2};
    const POINT delete_button = centre_of(deletes[1]);

    ASSERT_TRUE(start_program());
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    ASSERT_TRUE(shows(generate_rect, generate_pixels, 60000)) << "the schedule editor did not open\n" << output();
    send_click(peer, window, time_entry);
    // End puts the cursor behind the text wherever the click landed, and ten backspaces are more
    // than a time as long as "12:00 pm" needs. What is typed then replaces the old time and is not
    // added to it.
    kwel_test::send_program_key(peer, window, XK_End, 0, 60000, 60000);
    for (int i = 0; i < 10; ++i)
        kwel_test::send_program_key(peer, window, XK_BackSpace, 0, 30000, 30000);
    // The colon is the shifted key, as a user types it.
    kwel_test::send_program_key(peer, window, XK_7, 0, 60000, 60000);
    kwel_test::send_program_key(peer, window, XK_colon, ShiftMask, 60000, 60000);
    kwel_test::send_program_text(peer, window, "05 pm", 60000, 60000);
    ASSERT_TRUE(quiet(4, 30000));
    save_picture("edit_schedule_program", "5_time_typed.png", WIDTH, HEIGHT);
    // No Return was sent after the text, so the typed time has to be taken over without one, by
    // the click on another game's button.
    send_click(peer, window, delete_button);
    ASSERT_TRUE(quiet(4, 30000));
    save_picture("edit_schedule_program", "6_deleted.png", WIDTH, HEIGHT);
    ASSERT_NO_FATAL_FAILURE(save_through_menu());
    // That save kept aside, to be read once the program has gone.
    fs::copy(saved_games + "/schedule.lg", saved_games + "/edited.lg", fs::copy_options::recursive);

    send_click(peer, window, schedule_point);
    ASSERT_TRUE(shows(export_rect, export_pixels, 20000)) << "the Schedule... menu differs\n" << output();
    send_click(peer, window, clear_line);
    ASSERT_TRUE(quiet(4, 30000));
    save_picture("edit_schedule_program", "7_clear_question.png", WIDTH, HEIGHT);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(quiet(4, 30000));
    save_picture("edit_schedule_program", "8_cleared.png", WIDTH, HEIGHT);
    ASSERT_NO_FATAL_FAILURE(save_through_menu());
    // Both saves are read only after the program has stopped, so nothing is still writing to them.
    stop_program_and_expect_clean_output();

    const std::vector<const SCHEDULED_GAME*> edited = saved_league_games("edited.lg");
    EXPECT_EQ(games - 1, edited.size()) << "the deleted game is gone, the others stay";
    // Without this flag the check of the time would pass unnoticed if the retimed game were
    // missing from the save.
    bool timed_found = false;
    for (const SCHEDULED_GAME* g : edited)
    {
        EXPECT_NE(deleted, g->game_id);
        if (g->game_id == timed)
        {
            timed_found = true;
            EXPECT_EQ(1905, g->time) << "7:05 pm";
        }
    }
    EXPECT_TRUE(timed_found);
    // Opens another game in place of the edited one, so it has to follow the last use of the list
    // above.
    EXPECT_TRUE(saved_league_games("schedule.lg").empty()) << "Clear Schedule leaves no game";
}

// The same game: its own suite so that each suite stays short on a loaded machine.
class EditScheduleProgramImport : public EditScheduleProgram
{
};

TEST_F(EditScheduleProgramImport, AClearedScheduleComesBackGameForGameFromItsFile)
{
    // A generated season exported as the editor exports it, some games at other times.
    new EDIT_SCHEDULE_PAGE(league->league_id);
    auto* page = show_content<EDIT_SCHEDULE_PAGE>();
    ASSERT_NE(page, nullptr);
    page->handle(nullptr, EDIT_SCHEDULE_GENERATE, 0);
    manager->close_all_dialogs(true);
    std::vector<const SCHEDULED_GAME*> games = fixture_league_games();
    // With more than ten games the loop below changes at least two, those at 0 and 7.
    ASSERT_GT(games.size(), 10u);
    // Every seventh game gets a time the test chooses, so the import has to bring back times from
    // the file and not just the pairings. Game 0 gets 1300, game 7 gets 1335 and game 14 gets
    // 1310, as 14 % 12 is 2. The remainder is at most 11, so the minutes stop at 55 and the clock
    // time stays valid.
    for (size_t i = 0; i < games.size(); i += 7)
        const_cast<SCHEDULED_GAME*>(games[i])->time = static_cast<int16_t>(1300 + 5 * (i % 12));
    const auto exported = keys_of(games);
    const std::string file = std::string("schedule_") + league->abbr.c_str() + ".lsdl";
    // Written by calling the exporter directly, with the name the editor itself would offer; the
    // program under test only imports. The league is saved with its games still in it, so the
    // program has to clear them first.
    ASSERT_TRUE(export_schedule(league->league_id, database->import_export_folder, file.c_str()));
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_NO_FATAL_FAILURE(compute_points());
    // The file's line in that chooser, as the headless page lists it.
    page = show_content<EDIT_SCHEDULE_PAGE>();
    ASSERT_NE(page, nullptr);
    // The places the chooser lists beside its folder, as the program names them.
    const std::string installed = home + "/installed data";
    fs::create_directories(installed);
    // Set before the chooser opens, so that its list of places is made with them and its lines lie
    // where the program's do.
    for (const char* name : {"$MYCUSTDATA", "$MYBASE"})
        set_path_variable(name, database_test_paths::folder_at_path(installed));
    page->handle(nullptr, EDIT_SCHEDULE_IMPORT, 0);
    SELECT_FILE_DIALOG* chooser = nullptr;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* d = dynamic_cast<SELECT_FILE_DIALOG*>(o))
            chooser = d;
    ASSERT_NE(chooser, nullptr);
    // The way there a user takes: Favorites, "Saved Games", the game's folder, its import
    // and export folder, the file; each row where the chooser lists it.
    ASSERT_NE(chooser->favorites_menu, nullptr);
    const POINT favorites = centre_of(chooser->favorites_menu);
    chooser->favorites_menu->open_at_once();
    manager->draw_dirty_rectangles();
    WM_BUTTON* saved_line = menu_line(chooser->favorites_menu, "Saved Games");
    ASSERT_NE(saved_line, nullptr);
    const POINT saved_games_line{saved_line->x + 20, saved_line->y + saved_line->height / 2};
    chooser->favorites_menu->close_at_once();
    // Shows a folder in the headless chooser and returns the centre of the first cell with that
    // exact text. An x of 0 means "not found", both to keep the first match inside the loop and to
    // the assertions further down. It moves the chooser to that folder, so the dialog is of use
    // only for measuring.
    const auto row_of = [&](const std::string& folder, const std::string& name)
    {
        POINT at{};
        FOLDER listed;
        EXPECT_TRUE(listed.set_from_absolute_path(folder.c_str())) << folder;
        chooser->current_folder = listed;
        chooser->refresh();
        manager->draw_dirty_rectangles();
        for (int32_t row = 0; chooser->grid != nullptr && chooser->grid->get_row(row) != nullptr; ++row)
            for (int16_t column = 0; column < 4; ++column)
                if (const WM_SCREEN_OBJECT* cell = chooser->grid->get_cell(column, row))
                {
                    const auto* label = dynamic_cast<const WM_SCRIPT*>(cell);
                    const auto* button = dynamic_cast<const WM_BUTTON*>(cell);
                    // A cell may be a label or a button; any other kind, or one without text, is
                    // passed over.
                    const char* text = label != nullptr   ? label->text.value.text
                                       : button != nullptr ? button->get_text()
                                                           : nullptr;
                    if (text != nullptr && name == text && at.x == 0)
                        at = centre_of(cell);
                }
        return at;
    };
    // Folders are listed with a leading "/".
    const POINT game_row = row_of(saved_games, "/schedule.lg");
    const POINT folder_row = row_of(saved_games + "/schedule.lg", "/import_export");
    const POINT file_line = row_of(import_export, file);
    manager->close_all_dialogs(true);
    // The fixture's own data folder back.
    set_path_variable("$MYCUSTDATA", database_test_paths::folder_at_path(paths.custom));
    remove_path_variable("$MYBASE");
    // Checked only after the path variables are back in place, since a failed ASSERT leaves the
    // test at once and would skip that.
    ASSERT_NE(game_row.x, 0) << "the chooser does not list the game";
    ASSERT_NE(folder_row.x, 0) << "the chooser does not list import_export";
    ASSERT_NE(file_line.x, 0) << "the chooser does not list " << file;

    ASSERT_TRUE(start_program());
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    ASSERT_TRUE(shows(generate_rect, generate_pixels, 60000)) << "the schedule editor did not open\n" << output();
    send_click(peer, window, schedule_point);
    ASSERT_TRUE(shows(export_rect, export_pixels, 20000)) << "the Schedule... menu differs\n" << output();
    // The schedule is emptied first, so every game found in the save at the end must have come
    // from the file.
    send_click(peer, window, clear_line);
    ASSERT_TRUE(quiet(4, 30000));
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(quiet(4, 30000));
    send_click(peer, window, schedule_point);
    ASSERT_TRUE(shows(export_rect, export_pixels, 20000)) << "the Schedule... menu differs\n" << output();
    send_click(peer, window, import_line);
    ASSERT_TRUE(quiet(4, 30000));
    // The order matters: each click opens the place where the next point was measured, and waiting
    // for rest keeps a click from landing on the previous folder's rows.
    for (const POINT& step : {favorites, saved_games_line, game_row, folder_row, file_line})
    {
        send_click(peer, window, step);
        ASSERT_TRUE(quiet(4, 30000));
    }
    save_picture("edit_schedule_program", "9_import_chooser.png", WIDTH, HEIGHT);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(quiet(4, 30000));
    save_picture("edit_schedule_program", "10_imported.png", WIDTH, HEIGHT);
    kwel_test::send_program_key(peer, window, XK_Return, 0, 60000, 60000);
    ASSERT_TRUE(quiet(4, 30000));
    ASSERT_NO_FATAL_FAILURE(save_through_menu());
    stop_program_and_expect_clean_output();

    // Compares date, time, clubs and type of every game, so one that is lost, doubled or set to
    // another time makes the lists differ.
    EXPECT_EQ(exported, keys_of(saved_league_games("schedule.lg")));
}

// The list box of the page's form sending the command (for the side), and a line's point.
// Every object under the root, the cells of its grids included.
void collect_all(WM_SCREEN_OBJECT* object, std::vector<WM_SCREEN_OBJECT*>& out)
{
    // Grid cells may be null, and this test lets the callers pass them on unchecked. A parent is
    // listed before its children. An object reachable both as a cell and as a child would appear
    // twice, which does no harm to the searches by command made here.
    if (object == nullptr)
        return;
    out.push_back(object);
    if (auto* grid = dynamic_cast<WM_GRID*>(object))
        for (int32_t row = 0; grid->get_row(row) != nullptr; ++row)
            for (int16_t column = 0; column < 8; ++column)
                collect_all(grid->get_cell(column, row), out);
    for (WM_SCREEN_OBJECT* child : object->get_children())
        collect_all(child, out);
}

// Both values are needed, because the visitors' and the hosts' lists send the same command and
// differ only in the side, 0 or 1. The result is null if no list matches, which choice reports.
WM_LIST_BOX* form_list(EDIT_SCHEDULE_PAGE* page, int32_t command, int32_t side)
{
    std::vector<WM_SCREEN_OBJECT*> all;
    collect_all(page->panel_frame, all);
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(o);
            list != nullptr && list->change_user_data_1 == command && list->change_user_data_2 == side)
            return list;
    return nullptr;
}

TEST_F(EditScheduleProgramImport, ASeriesOfThreeFromTheLastDayOfAprilRunsIntoMay)
{
    // The points: each list as the headless page shows it, and the line chosen in it.
    auto* page = show_content<EDIT_SCHEDULE_PAGE>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->date_selector, nullptr);
    // Two clicks in the program: one to open the list, one on the wanted line.
    struct CHOICE
    {
        POINT list, line;
    };
    // Opens the list headless just long enough to measure the line. A missing list or line is
    // recorded with EXPECT, as the lambda returns a value, and leaves the line's point at 0.
    const auto choice = [&](WM_LIST_BOX* list, const char* text)
    {
        CHOICE c{};
        EXPECT_NE(list, nullptr) << text;
        if (list == nullptr)
            return c;
        c.list = centre_of(list);
        list->open_at_once();
        manager->draw_dirty_rectangles();
        // A line that exists but is not visible has no place to click, so it counts as not found.
        if (WM_BUTTON* line = menu_line(list, text); line != nullptr && line->visible)
            c.line = {line->x + 20, line->y + line->height / 2};
        list->close_at_once();
        EXPECT_NE(c.line.x, 0) << text;
        return c;
    };
    // Only the day is chosen; month and year stay as the page shows them, and the expected dates
    // below rely on that being April of the league's first year.
    const CHOICE day = choice(page->date_selector->day_list, "30th");
    std::vector<const TEAM*> clubs_of_league;
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (const TEAM* team = database->get_team(t); team != nullptr && team->league_id == league->league_id)
            clubs_of_league.push_back(team);
    ASSERT_GE(clubs_of_league.size(), 2u);
    const TEAM* away = clubs_of_league[0];
    const TEAM* home = clubs_of_league[1];
    // The name is a temporary string that lives until the end of this statement, long enough for
    // the call that reads it.
    const CHOICE visitors = choice(form_list(page, EDIT_SCHEDULE_TEAM, 0), away->get_name(true).c_str());
    const CHOICE hosts = choice(form_list(page, EDIT_SCHEDULE_TEAM, 1), home->get_name(true).c_str());
    const CHOICE three = choice(form_list(page, EDIT_SCHEDULE_GAME_COUNT, 0), "3 Game");
    WM_BUTTON* add = nullptr;
    std::vector<WM_SCREEN_OBJECT*> all;
    collect_all(page->panel_frame, all);
    for (WM_SCREEN_OBJECT* o : all)
        if (auto* b = dynamic_cast<WM_BUTTON*>(o); b != nullptr && b->user_data_1 == EDIT_SCHEDULE_ADD_SERIES)
            add = b;
    ASSERT_NE(add, nullptr);
    const POINT add_point = centre_of(add);
    // The choices above record failures without stopping, so this ends the test before the program
    // is started with unusable points.
    ASSERT_FALSE(HasFailure());
    // Taken as values while the fixture's database is still open.
    const auto before = keys_of(fixture_league_games());

    ASSERT_TRUE(start_program());
    ASSERT_TRUE(program_process::wait_for_rest(peer, window, pid, WIDTH, HEIGHT, 1500, 120000))
        << "the first page did not settle";
    ASSERT_TRUE(shows(generate_rect, generate_pixels, 60000)) << "the schedule editor did not open\n" << output();
    // Each list has to be seen open and at rest before its line is clicked.
    for (const CHOICE& c : {day, visitors, hosts, three})
    {
        send_click(peer, window, c.list);
        ASSERT_TRUE(quiet(4, 30000));
        send_click(peer, window, c.line);
        ASSERT_TRUE(quiet(4, 30000));
    }
    save_picture("edit_schedule_program", "11_series_form.png", WIDTH, HEIGHT);
    send_click(peer, window, add_point);
    ASSERT_TRUE(quiet(4, 30000));
    save_picture("edit_schedule_program", "12_series_added.png", WIDTH, HEIGHT);
    ASSERT_NO_FATAL_FAILURE(save_through_menu());
    stop_program_and_expect_clean_output();

    // The year and the two ids are copied out now, because saved_league_games below replaces the
    // database that the league and the clubs belong to.
    const int year = league->start_date.get_year();
    const int32_t away_id = away->team_id, home_id = home->team_id;
    // The games the click added: the saved season less the one the game had.
    std::vector<std::tuple<int, int, int, int, int, int, int>> added;
    const auto after = keys_of(saved_league_games("schedule.lg"));
    // Works on two sorted lists and keeps what only the save has: before {A, B} and after {A, B,
    // C} gives C. A game whose time or date changed would also show up here as added.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    std::vector<std::tuple<int, int, int>> days;
    for (const auto& [y, m, d, time, a, h, type] : added)
    {
        EXPECT_EQ(away_id, a);
        EXPECT_EQ(home_id, h);
        days.emplace_back(y, m, d);
    }
    // April has 30 days, so the second and third games fall on May 1 and 2. Comparing the whole
    // list also proves that exactly three games were added, one a day; they are in date order
    // because keys_of sorts them.
    const std::vector<std::tuple<int, int, int>> expected{{year, 4, 30}, {year, 5, 1}, {year, 5, 2}};
    EXPECT_EQ(expected, days);
}
} // namespace
