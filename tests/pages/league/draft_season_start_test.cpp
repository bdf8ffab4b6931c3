// The major-league structure taken to its first season headless, through the pages'
// own handlers: a new game with a manager on a major club starts, its inaugural draft
// is completed from the draft page and the manager's club set up when the page asks,
// and the days run to opening day; the shipped quick-start copy with a manager on a
// club runs the same days. Each game, saved, reopened and saved again, writes the same
// bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/current_draft_league.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "data_io/creation/new_world.h"
#include "dialogs/application/add_manager_dialog.h"
#include "dialogs/application/shell_commands.h"
#include "gui/core/wm_text_edit.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "pages/league/draft_page.h"
#include "pages/league/draft_page_commands.h"
#include "pages/league/league_page_frame.h"
#include "pages/new_game/game_create_new_game_page.h"
#include "pages/new_game/new_game_page_commands.h"
#include "pages/shell/entry_page_games.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "text/template_cache.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;
namespace cmd = draft_page_commands;
// The id by which these tests find the major league, its clubs (by comparing league_id) and its
// calendar events, both in the game built from scratch and in the quick-start copy.
constexpr int32_t MAJOR_LEAGUE_ID = 1;

// Runs the program's pages without a window, on process-wide state that SetUp installs and
// TearDown takes down again. The helpers pass little to each other directly: they work on the
// global db, which starting a game, opening a copy and the reopening check each replace. A TEAM or
// HUMAN_MANAGER pointer is good only as long as the database it came from.
class DraftSeasonStart : public kwel_test::HEADLESS_GUI
{
  protected:
    // Registered while the fixture is constructed, so paths.custom exists before SetUp copies data
    // into it.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // The folder behind $SAVEDGAMES. The byte comparison reads the saved files straight from here.
    std::string saved_games = kwel_test::make_temp_folder("saved");
    // Collects the errors the program reports, and the failure messages below print the last one.
    RECORDING_HOOKS hooks;
    // What was installed before this test. It has to go back in TearDown because the recorder is a
    // member and dies with the fixture.
    APP_HOOKS* hooks_before = nullptr;

    void SetUp() override
    {
        // The base class comes first, because the page manager it provides is handed to the
        // program two steps later.
        kwel_test::HEADLESS_GUI::SetUp();
        hooks_before = install_app_hooks(&hooks);
        app_page_manager = manager.get();
        reset_page_base_state();
        reset_page_registry();
        reset_current_draft_league();
        reset_shell();
        install_shell();
        // Set after install_shell so that the installation cannot replace it. With an empty
        // function here, a request for the start screen through the services puts up no page.
        shell_services().show_start_screen = [] {};
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        // Plain recursive copies, without leave to overwrite: a file already present in the target
        // would make fs::copy throw, so the custom folder must not hold these files yet.
        for (const char* folder : {"database", "schedules", "templates"})
            fs::copy(kwel_test::source_folder() + "/data/" + folder, paths.custom + "/" + folder,
                     fs::copy_options::recursive);
        reset_data_versions();
        reset_new_world_services();
        // A fixed seed makes the built world, the draft and the simulated days come out alike on
        // each run, so a failure can be repeated.
        seed_random_generator(2008);
        // No pointer is kept: a new page announces itself to the page manager, and show_area then
        // brings it up in its area. The draft page and the configuration pages are opened in the
        // same way.
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
    }
    void TearDown() override
    {
        manager->close_all_dialogs(true);
        // Walks a copy of the list, since deleting an object can change top_level_list during the
        // loop. Objects marked not_owned are left to whoever holds them.
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        manager.reset();
        clear_templates();
        reset_databases();
        reset_new_world_services();
        reset_page_base_state();
        reset_page_registry();
        reset_current_draft_league();
        reset_shell();
        // This raw pointer was taken from the manager destroyed above, so it is cleared before
        // another test can follow it.
        app_page_manager = nullptr;
        // The recorder stays installed until the resets above are done, so errors they report
        // still land in it.
        install_app_hooks(hooks_before);
        remove_path_variable("$SAVEDGAMES");
        reset_random_generator();
        reset_data_versions();
        kwel_test::HEADLESS_GUI::TearDown();
        // Last of all, once the databases and templates that use these folders have been released.
        database_test_paths::remove_database_test_paths();
    }

    // Runs a frame first so that a rebuild asked for by the last command takes place, then makes
    // the content area current and returns its page. The result may be a different object from the
    // one used before the command, so callers fetch it again and cast it.
    WM_PAGE_BASE* content()
    {
        frame();
        manager->show_area(AREA_CONTENT);
        manager->set_current_area(AREA_CONTENT);
        return WM_PAGE_BASE::get_current_page();
    }

    // The draft page: "Complete Draft", then the end-of-draft question answered; the
    // manager's club is set up for the season.
    void complete_draft_from_page(int32_t club_id)
    {
        LEAGUE* major = db->get_league(MAJOR_LEAGUE_ID);
        ASSERT_NE(major, nullptr);
        // The page's constructor is given a tab but no league, so the league has to be set before
        // the page is created.
        set_current_draft_league_id(MAJOR_LEAGUE_ID);
        new DRAFT_PAGE(DRAFT_PAGE::TAB_RULES, 0);
        auto* draft_page = dynamic_cast<DRAFT_PAGE*>(content());
        ASSERT_NE(draft_page, nullptr);
        // The inaugural draft is on today and the page shows it.
        DRAFT* inaugural = draft_page->get_drop_draft();
        // Compares addresses: the page must work on the league's own draft and not on another
        // object. That is also why the finished flag can be read through the same pointer after
        // the command.
        ASSERT_EQ(inaugural, &major->expansion_draft);
        ASSERT_EQ(inaugural->finished, 0);
        // The sender is null, so the command number alone drives the handler. The whole draft runs
        // inside this call, as the flag is read directly after it.
        draft_page->handle_page(nullptr, cmd::RUN_TO_END, 0);
        EXPECT_NE(inaugural->finished, 0);
        // The command may have led to a new page, so the old pointer is dropped and the page
        // fetched again.
        draft_page = dynamic_cast<DRAFT_PAGE*>(content());
        ASSERT_NE(draft_page, nullptr);
        // The question comes from the page's monitor and not from the draft command, so the
        // monitor is called by hand here.
        draft_page->monitor();
        EXPECT_TRUE(draft_page->question_asked);
        draft_page->handle_page(nullptr, cmd::SET_UP_TEAM, 0);
        expect_club_ready(db->get_team(club_id));
    }

    // Days until the major league's regular season has begun.
    // The shipped quick-start game copied and opened as the program does it, with a new
    // manager on its first major-league club; null with the reason when it cannot be.
    TEAM* open_quick_start_with_manager(const fs::path& shipped, const char* name, const char* first,
                                        const char* last, HUMAN_MANAGER** manager)
    {
        std::string problem;
        // The shipped folder serves as the source; the game is opened under the new name, so the
        // days played later are saved to the copy.
        if (!copy_and_open_game(database_test_paths::folder_at_path(shipped.string()), "Majors.quick", name, false,
                                &problem))
        {
            // ADD_FAILURE with a return instead of an ASSERT, because the fatal gtest macros work
            // only in functions returning void.
            ADD_FAILURE() << problem;
            return nullptr;
        }
        TEAM* club = nullptr;
        // Stops at the first club whose league matches. Empty slots in the team array are passed
        // over, and if nothing matches the caller's ASSERT_NE reports the null.
        for (int32_t i = 0; i < db->teams.count && club == nullptr; ++i)
            if (auto* t = static_cast<TEAM*>(db->teams.items[i]); t != nullptr && t->league_id == MAJOR_LEAGUE_ID)
                club = t;
        if (club == nullptr)
            return nullptr;
        auto* m = new HUMAN_MANAGER();
        m->set_first_name(first, db);
        m->set_last_name(last, db);
        // From here the database holds the manager, so the test does not delete him. He is added
        // before the club appoints him, and becomes the game's current manager last.
        db->add_human_manager(m);
        club->appoint_human_manager(m);
        db->current_manager = m;
        *manager = m;
        return club;
    }
    void play_to_opening_day()
    {
        // A bound in place of an endless loop: 400 days from 1 January 2008 reach into February
        // 2009, so a whole calendar year is covered.
        for (int32_t guard = 0; guard < 400; ++guard)
        {
            // Asked before the day is simulated, so the loop returns on the morning of opening day
            // with that day still unplayed.
            if (db->world->has_event_today(LEAGUE_EVENT_REGULAR_SEASON_BEGINS, MAJOR_LEAGUE_ID, true))
                return;
            // A day that is refused ends the helper, with the pending notice and the last recorded
            // error in the message.
            ASSERT_TRUE(db->world->simulate_day(false))
                << (is_pending_alert() ? get_pending_alert().text.c_str() : "no notice") << " "
                << (hooks.errors.empty() ? "" : hooks.errors.back());
        }
        FAIL() << "opening day did not come";
    }

    // The manager's club after the draft: a full active roster and a rotation.
    void expect_club_ready(const TEAM* club)
    {
        ASSERT_NE(club, nullptr);
        // 24 players pass and 23 fail.
        EXPECT_GE(club->count_active_roster(), 24) << club->name.c_str();
        // The first slot alone stands for the rotation; zero means that nobody was put in it.
        EXPECT_NE(club->pitching_staff.rotation[0], 0);
    }

    // Saved, reopened and saved again: every data file the same.
    void expect_same_bytes_after_reopening()
    {
        // Built while db still names the game, and used for both readings, before and after db is
        // replaced.
        const std::string folder = saved_games + "/" + db->game_name.c_str();
        auto read_all = [&]
        {
            // Keyed by file name, so the order in which the directory is listed does not matter.
            // Subfolders and files other than .dat are left out, and the save time is removed
            // because two saves differ in it.
            std::map<std::string, database_game_fixture::Bytes> files;
            for (const auto& e : fs::directory_iterator(folder))
                if (e.is_regular_file() && e.path().extension() == ".dat")
                    files[e.path().filename().string()] = database_game_fixture::without_save_time(
                        database_game_fixture::read_bytes(e.path().string()), e.path().filename().string());
            return files;
        };
        ASSERT_TRUE(db->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        const auto first = read_all();
        // Copied into a string of its own, because the next step destroys the database that holds
        // the name.
        const std::string name = db->game_name.c_str();
        // Pointers to clubs and managers taken earlier die here, which is why the tests call this
        // helper last.
        reset_databases();
        db = new DATABASE(name.c_str());
        ASSERT_TRUE(db->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
        ASSERT_TRUE(db->save_database(false));
        const auto second = read_all();
        // The loop below walks the first save only. With two files in the first and three in the
        // second, each comparison could pass, and the differing counts are what shows the extra
        // file.
        EXPECT_EQ(first.size(), second.size());
        for (const auto& [file, bytes] : first)
            EXPECT_TRUE(second.count(file) != 0 && second.at(file) == bytes) << file << " differs after reopening";
    }

    // Uses the steady clock, so a change of the system time cannot distort the figure. The times
    // are printed and not tested.
    static double seconds_since(std::chrono::steady_clock::time_point start)
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

TEST_F(DraftSeasonStart, TheMajorLeagueStructureWithAManagerDraftsAndOpensItsSeason)
{
    const auto started = std::chrono::steady_clock::now();
    WM_RESULT_CODE result = 0;
    ASSERT_TRUE(run_shell_command({nullptr, 3, 0, SHELL_START_SCREEN, AREA_START_SCREEN}, &result));
    auto* page = dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(content());
    ASSERT_NE(page, nullptr);
    page->name_field->text = "Majors Draft";
    // Setting the text does not run the entry's callback, so it is called by hand, with the page
    // passed as the integer the callback expects. The league box below is handled the same way.
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->name_field, reinterpret_cast<intptr_t>(page), NEW_GAME_NAME);
    ASSERT_NE(page->standard_league_boxes[0], nullptr);
    page->standard_league_boxes[0]->set_checked(true);
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->standard_league_boxes[0], reinterpret_cast<intptr_t>(page),
                                               NEW_GAME_STANDARD_LEAGUE);
    page = dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(content());
    ASSERT_NE(page, nullptr);
    // One box brings in 17 leagues: the major league and its sixteen minor leagues. The world is
    // still in db_new at this point, and db takes it over only when the game starts.
    ASSERT_EQ(db_new->world->leagues.count, 17);

    // Start Game: the manager's dialog, a major club chosen in its team list.
    page->handle_page(page->start_button, NEW_GAME_START, 0);
    ADD_MANAGER_DIALOG* dialog = page->manager_dialog;
    ASSERT_NE(dialog, nullptr);
    int32_t club_id = 0;
    for (int32_t i = 0; i < db_new->teams.count && club_id == 0; ++i)
        if (const auto* t = static_cast<const TEAM*>(db_new->teams.items[i]); t != nullptr && t->league_id == MAJOR_LEAGUE_ID)
            club_id = t->team_id;
    ASSERT_NE(club_id, 0);
    // Team ids count from 1 and the commands from FIRST_TEAM_COMMAND, hence the minus 1: club 1
    // sends the first command itself, club 5 the first plus 4.
    ADD_MANAGER_DIALOG::handle_callback(dialog->get_add_button(), reinterpret_cast<intptr_t>(dialog),
                                        ADD_MANAGER_DIALOG::FIRST_TEAM_COMMAND + club_id - 1);
    ASSERT_NE(dialog->get_selected_manager(), nullptr);
    ASSERT_EQ(dialog->get_selected_manager()->team_id, club_id);
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->start_button, reinterpret_cast<intptr_t>(page),
                                               NEW_GAME_MANAGERS_START);
    // The page's monitor carries the start through: after this call db holds the game, with the
    // manager chosen in the dialog as its current manager.
    EXPECT_EQ(page->monitor(), 11);
    ASSERT_NE(db, nullptr);
    ASSERT_NE(db->current_manager, nullptr);
    ASSERT_EQ(db->current_manager->team_id, club_id);
    GAME_CREATE_NEW_GAME_PAGE::finish_first_day();
    std::printf("[ measured ] the 17 leagues built and started in %.1f s\n", seconds_since(started));

    // A fatal ASSERT inside a helper leaves only the helper. This wrapper ends the test as well,
    // so no later step runs on a half-finished draft. The calls below are wrapped for the same
    // reason.
    ASSERT_NO_FATAL_FAILURE(complete_draft_from_page(club_id));
    std::printf("[ measured ] drafted and set up after %.1f s\n", seconds_since(started));

    ASSERT_NO_FATAL_FAILURE(play_to_opening_day());
    std::printf("[ measured ] opening day after %.1f s\n", seconds_since(started));
    // The same demands as right after the draft, now that the days up to opening day have had
    // their effect on the roster.
    expect_club_ready(db->get_team(club_id));
    ASSERT_NO_FATAL_FAILURE(expect_same_bytes_after_reopening());
    std::printf("[ measured ] saved, reopened and saved after %.1f s\n", seconds_since(started));
}

// The start screen's description of the shipped game says where it starts: on 1 January
// with the inaugural draft still to come, not opening day.
TEST_F(DraftSeasonStart, TheQuickStartDescriptionNamesTheDayItOpensOnAndTheDraftAhead)
{
    const fs::path shipped = fs::absolute("data/quickstart_games");
    // world.dat tells whether the build produced the game. Without it the test is skipped, not
    // failed.
    if (!fs::exists(shipped / "Majors.quick" / "world.dat"))
        GTEST_SKIP() << "the build made no Majors.quick";
    // Compared to the last character, closing line break included. The text comes from the shipped
    // folder, while the date and the event below are read from the opened copy, so the two must
    // agree.
    EXPECT_EQ(kwel_test::read_file((shipped / "Majors.quick" / "description.txt").string()),
              "The major league of 2008 with its sixteen minor leagues: 30 clubs and their farm systems on "
              "January 1, 2008, the inaugural draft ahead. Choose your club.\n");
    std::string problem;
    ASSERT_TRUE(copy_and_open_game(database_test_paths::folder_at_path(shipped.string()), "Majors.quick",
                                   "Quick Look", false, &problem))
        << problem;
    EXPECT_EQ(db->world->date.get_month(), 1);
    EXPECT_EQ(db->world->date.get_day(), 1);
    EXPECT_TRUE(db->world->has_pending_event(LEAGUE_EVENT_INAUGURAL_DRAFT, MAJOR_LEAGUE_ID));
}

TEST_F(DraftSeasonStart, TheQuickStartCopyWithAManagerOnAClubOpensItsSeason)
{
    const fs::path shipped = fs::absolute("data/quickstart_games");
    if (!fs::exists(shipped / "Majors.quick" / "world.dat"))
        GTEST_SKIP() << "the build made no Majors.quick";
    const auto started = std::chrono::steady_clock::now();
    HUMAN_MANAGER* m = nullptr;
    TEAM* club = open_quick_start_with_manager(shipped, "Quick Club", "Quinn", "Starter", &m);
    ASSERT_NE(club, nullptr);
    ASSERT_EQ(m->team_id, club->team_id);
    // The days run until the inaugural draft waits for the manager's club.
    bool refused = false;
    // Ends at the first refused day, or after 60 days if none is refused. This loop expects the
    // refusal that play_to_opening_day treats as a failure.
    for (int32_t guard = 0; guard < 60 && !refused; ++guard)
        refused = !db->world->simulate_day(false);
    ASSERT_TRUE(refused);
    // A day can be refused for other reasons too, so the draft must be today's event; otherwise
    // the notice is printed.
    ASSERT_TRUE(db->world->has_event_today(LEAGUE_EVENT_INAUGURAL_DRAFT, MAJOR_LEAGUE_ID, false))
        << (is_pending_alert() ? get_pending_alert().text.c_str() : "no notice");
    // Clears the notice the refused day may have left, so that a message printed later belongs to
    // a later day.
    reset_pending_alert();
    ASSERT_NO_FATAL_FAILURE(complete_draft_from_page(club->team_id));
    ASSERT_NO_FATAL_FAILURE(play_to_opening_day());
    std::printf("[ measured ] the copy at opening day after %.1f s\n", seconds_since(started));
    // The club pointer still holds, because the database has not been replaced since the copy was
    // opened.
    expect_club_ready(club);
    EXPECT_EQ(m->team_id, club->team_id);
    ASSERT_NO_FATAL_FAILURE(expect_same_bytes_after_reopening());
}
// A manager who goes on vacation on the first day leaves the inaugural draft to the
// computer; his club is set up for him at its end, so the players it drafted are still
// his on opening day instead of running out their designations and being let go.
TEST_F(DraftSeasonStart, TheQuickStartClubOfAManagerOnVacationKeepsItsDraftedPlayers)
{
    const fs::path shipped = fs::absolute("data/quickstart_games");
    if (!fs::exists(shipped / "Majors.quick" / "world.dat"))
        GTEST_SKIP() << "the build made no Majors.quick";
    HUMAN_MANAGER* m = nullptr;
    TEAM* club = open_quick_start_with_manager(shipped, "Quick Vacation", "Vera", "Away", &m);
    ASSERT_NE(club, nullptr);
    m->cannot_be_fired = 1;
    // Set before the first day is simulated. Since play_to_opening_day fails on a refused day, the
    // test also shows that the draft does not stop to wait for this manager.
    m->on_vacation = 1;
    ASSERT_NO_FATAL_FAILURE(play_to_opening_day());
    // No draft page was opened in this test, so the draft was completed by the simulated days
    // themselves.
    EXPECT_NE(db->get_league(MAJOR_LEAGUE_ID)->expansion_draft.finished, 0);
    // The list has to be built before its count means anything. It takes in the whole
    // organisation, hence 150 against the 24 asked of the active roster.
    club->build_organization_player_list();
    EXPECT_GE(club->player_list.count, 150) << "the organisation lost its drafted players";
    expect_club_ready(club);
}
} // namespace
