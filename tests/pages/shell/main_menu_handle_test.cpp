// The main menu's commands against a recording page registry: which page each command
// opens with which values and what it answers; the commissioner's rights; the search
// box; the commissioner password; saving; the almanac.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/framework/app_framework.h"
#include "common/test_files.h"
#include "dialogs/application/load_game_dialog.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/message_box.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "net/online/league_file_load.h"
#include "pages/schedule/schedule_page_commands.h"
#include "pages/shell/global_find_page.h"
#include "pages/shell/main_menu_commands.h"
#include "platform/kwel_string.h"
#include "reports/report_sets/report_set_service.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/reports_set.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"
#include "util/open_game.h"
#include "util/settings_profile.h"

namespace
{
using namespace schedule_pages_fixture;

// One call of a page opener: the page it was for and the values it was given.
struct OPENED
{
    int32_t page_id = 0;
    std::vector<int32_t> values;
};
// Kept at namespace level because the recorders are plain functions without access to the fixture.
// SetUp and TearDown both clear it, so no opening carries over into another test.
std::vector<OPENED> opened;

// An opener receives only values, not its page id, so the id is a template argument and each page
// gets its own instance. The values are copied because the pointer belongs to the caller.
// Returning true reports the page as opened.
template <int32_t ID> bool record(const int32_t* values, int32_t count)
{
    opened.push_back({ID, std::vector<int32_t>(values, values + count)});
    return true;
}

// Registers one recorder for each index, shifted by one: the sequence 0 to 40 that SetUp passes
// covers pages 1 to 41.
template <int32_t... IDS> void record_all(std::integer_sequence<int32_t, IDS...>)
{
    (register_page_opener(IDS + 1, record<IDS + 1>), ...);
}

// Puts recorders in the place of the pages, so that a test can send a menu command and compare
// what would have been opened. The helpers send commands, find the password prompt and switch the
// game to an online league without rights.
class MainMenuTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        SchedulePagesTest::SetUp();
        // The days are played before the list is cleared and the recorders go in, so each test
        // starts with an empty list and a game that is already under way.
        simulate_until(make_date(1, 4, 2010));
        opened.clear();
        record_all(std::make_integer_sequence<int32_t, 41>{});
    }
    void TearDown() override
    {
        // The quit command leaves this global at 1, and the next test must not start with it set.
        quit_requested = 0;
        opened.clear();
        SchedulePagesTest::TearDown();
    }

    // Sends the command with the menu bar as its sender, the way a menu choice arrives. The sender
    // matters: the search box goes through the same handler with command 0.
    WM_RESULT_CODE menu(int32_t command, intptr_t value = 0)
    {
        return upper_area_page->handle(upper_area_page->menu_bar, command, value);
    }

    // Walks the whole list and keeps the last match, so of several visible dialogs the one opened
    // latest wins. Dialogs that are no longer visible are passed over.
    ENTER_TEXT_DIALOG* open_text_dialog() const
    {
        ENTER_TEXT_DIALOG* last = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<ENTER_TEXT_DIALOG*>(o); d != nullptr && d->visible)
                last = d;
        return last;
    }

    // Leaves an online league that has a password, is not unlocked, and whose manager is not in
    // commissioner mode. All of these are needed for Game Setup to ask for the password. It
    // returns void because ASSERT_TRUE can only be used in such functions.
    void go_online(const char* password)
    {
        world()->online_league_mode = 1;
        ASSERT_TRUE(world()->set_password(password));
        world()->unlocked = 0;
        human->set_commissioner_mode(false);
    }
};

TEST_F(MainMenuTest, EachMenuCommandOpensItsPageWithItsValues)
{
    struct CASE
    {
        int32_t command;
        intptr_t value;
        int32_t page_id;
        std::vector<int32_t> values;
        WM_RESULT_CODE result;
    };
    // Commands that stand for a range carry their choice in the offset: the team command plus 5
    // passes team 5 as its first value, while the report command plus 3 passes 4, one more than
    // its offset.
    const CASE cases[] = {
        {MAIN_MENU_MANAGER_HOME, 0, 5, {-1, 1}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_COMMISSIONER_PORTAL, 0, 5, {-1, 3}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_EXPLORE_WORLD, 0, 31, {-1}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_LEAGUE_HOME, 0, 13, {1}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_STANDINGS, 0, 15, {1}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_SCHEDULE, 0, 16, {1}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_STATISTICS, 0, 17, {1, 1, 1}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_WAIVER_WIRE, 0, 18, {7}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_LEAGUE_HISTORY, 0, 19, {1, 1}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_MANAGER_STATUS, 0, 20, {-1}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_DATABASE_INFO, 0, 1, {-1}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_AWARD_VOTING, 0, 41, {1}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_ALL_STAR_VOTING, 0, 41, {2}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_REPORT_FIRST + 3, 0, 14, {1, 4}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_TEAM_FIRST + 5, 0, 3, {5, 1, 0}, WM_RESULT_SHOW_AREAS},
        {MAIN_MENU_GAME_SETUP, 0, 21, {1, 6, 8}, WM_RESULT_SHOW_AREAS},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.command);
        // Cleared for each case, so a size of exactly one proves that the command opened a single
        // page and opened it itself.
        opened.clear();
        EXPECT_EQ(c.result, menu(c.command, c.value));
        ASSERT_EQ(1u, opened.size());
        EXPECT_EQ(c.page_id, opened[0].page_id);
        EXPECT_EQ(c.values, opened[0].values);
    }
    // The league selector changes the league and rebuilds everything.
    EXPECT_EQ(WM_RESULT_RECREATE_ALL_PAGES, menu(MAIN_MENU_LEAGUE_SELECT_FIRST + 3));
    // The selector's offset is the league id itself: first command plus 3 selects league 3.
    EXPECT_EQ(3, local_user.current_league_id);
    // Quit only asks.
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_QUIT));
    EXPECT_EQ(1, quit_requested);
}

TEST_F(MainMenuTest, TheSearchBoxOpensTheSearchPageWithTheTypedTextAndNothingWhenEmpty)
{
    ASSERT_NE(upper_area_page->search_box, nullptr);
    // An empty box must leave the content area with nothing pending. With "smi" typed, the same
    // call with the same command puts the search page there.
    upper_area_page->search_box->text = "";
    EXPECT_EQ(WM_RESULT_NOTHING, upper_area_page->handle(upper_area_page->search_box, 0, 0));
    EXPECT_TRUE(manager->get_area(AREA_CONTENT)->pending.is_empty());
    upper_area_page->search_box->text = "smi";
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, upper_area_page->handle(upper_area_page->search_box, 0, 0));
    auto* page = show_content<GLOBAL_FIND_PAGE>();
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ("smi", page->search_text.c_str());
}

TEST_F(MainMenuTest, GameSetupAsksForTheCommissionerPasswordAndTakesOnlyTheRightOne)
{
    // Without a password the page opens at once, even in an online league.
    world()->online_league_mode = 1;
    human->set_commissioner_mode(false);
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, menu(MAIN_MENU_GAME_SETUP));
    // Exactly one opening, and no prompt was needed: being online is not enough to be asked, a
    // password must have been set as well.
    ASSERT_EQ(1u, opened.size());
    go_online("secret");
    struct CASE
    {
        const char* typed;
        WM_RESULT_CODE result;
        bool opens;
    };
    // The empty and the wrong text both just close the prompt. Only the exact password answers
    // with WM_RESULT_SHOW_AREAS and opens the page.
    for (const CASE& c :
         {CASE{"", WM_RESULT_CLOSE_TOP_LEVEL, false}, CASE{"wrong", WM_RESULT_CLOSE_TOP_LEVEL, false},
          CASE{"secret", WM_RESULT_SHOW_AREAS, true}})
    {
        SCOPED_TRACE(c.typed);
        opened.clear();
        // Locked again before each prompt, so that no round can profit from a password accepted
        // earlier.
        world()->unlocked = 0;
        // The menu command itself opens nothing but the prompt. The page comes only with the
        // second command, which checks what was typed, so the prompt must still be open at that
        // point.
        EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_GAME_SETUP));
        EXPECT_TRUE(opened.empty());
        ENTER_TEXT_DIALOG* prompt = open_text_dialog();
        ASSERT_NE(prompt, nullptr);
        EXPECT_NE(0, prompt->flags & ENTER_TEXT_PASSWORD) << "the prompt is masked";
        prompt->get_input()->set_text(c.typed);
        EXPECT_EQ(c.result, menu(MAIN_MENU_CHECK_COMMISSIONER_PASSWORD));
        EXPECT_EQ(c.opens, !opened.empty());
        // The result code is only compared here and not carried out, so the test closes the prompt
        // itself. The next round then finds just its own dialog.
        manager->close_all_dialogs(true);
    }
    // A manager's copy, which no password opens, opens at once on his own Online Options.
    opened.clear();
    world()->unlocked = 0;
    // The world is locked and has a password, yet no prompt appears for a member copy. The third
    // value is then 12 instead of the 8 that the ordinary Game Setup command passes.
    world()->member_copy = 1;
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, menu(MAIN_MENU_GAME_SETUP));
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ(opened[0].values, (std::vector<int32_t>{1, 6, 12}));
    world()->member_copy = 0;
}

TEST_F(MainMenuTest, WithoutTheRightsTheCommissionersCommandsChangeNothingAndTheGameSavesTheSame)
{
    go_online("secret");
    SCHEDULED_GAME* own = nullptr;
    SCHEDULED_GAME* other = nullptr;
    // Sorts the games of the day into one of the manager's own club and one of other clubs,
    // keeping the last of each kind. Both are needed, because the refusals below have to hold for
    // either.
    for (SCHEDULED_GAME* g : games_today())
        (g->home_team == human->team_id || g->away_team == human->team_id ? own : other) = g;
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);
    new LEAGUE_SCHEDULE_PAGE();
    auto* schedule = show_content<LEAGUE_SCHEDULE_PAGE>();
    // Taken after the schedule page was built, so that nothing its opening may do counts against
    // the commands that follow.
    const auto before = save_and_read();
    const int32_t team_before = human->team_id;
    // The database page and the two voting commands each opened a page in the table of the first
    // test. After go_online the same commands must leave the list empty and bring up no prompt
    // either.
    for (int32_t command :
         std::vector<int32_t>{MAIN_MENU_ACT_AS, -15, MAIN_MENU_ADD_MANAGER, MAIN_MENU_SAVE_QUICKSTART,
                              MAIN_MENU_DATABASE_INFO, MAIN_MENU_AWARD_VOTING, MAIN_MENU_ALL_STAR_VOTING})
    {
        SCOPED_TRACE(command);
        EXPECT_EQ(WM_RESULT_NOTHING, menu(command, 3));
        EXPECT_TRUE(opened.empty());
        EXPECT_EQ(nullptr, open_text_dialog());
    }
    EXPECT_EQ(team_before, human->team_id);
    // The schedule's commands carry the game id as an offset from their band. The results are not
    // compared here: the commands are judged by the played flag, the recorded pages and the saved
    // data.
    for (int32_t command : std::vector<int32_t>{
             SCHEDULE_BAND_MANAGE + own->game_id, SCHEDULE_BAND_QUICK_PLAY + own->game_id,
             SCHEDULE_BAND_QUICK_PLAY + other->game_id, SCHEDULE_PLAY_TODAY, SCHEDULE_AUTO_PLAY_TO_DATE})
        schedule->handle_page(nullptr, command, 0);
    // These go straight to the framework's global handler, past the menu and the page, so they
    // show that the refusal does not depend on a menu entry being hidden.
    for (int32_t command : {-1017, -1018, -1019, -1020, -1021, -1022, -1025})
        EXPECT_EQ(WM_RESULT_NOTHING, APP_FRAMEWORK::global_handle_callback(nullptr, command, 0)) << command;
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(0, own->played);
    // Comparing the whole saved game catches a change to anything that is saved, not just to the
    // fields checked by name.
    EXPECT_EQ(before, save_and_read());
    // Act-as stays with the commissioner even outside online leagues.
    world()->online_league_mode = 0;
    // Commissioner mode has been off since go_online, and that alone must be enough for a refusal
    // now that the league is offline.
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_ACT_AS, 3));
    EXPECT_EQ(team_before, human->team_id);
}

TEST_F(MainMenuTest, QuickPlayRefusesAnotherClubsGameAGameNotTodayAndAPlayedOne)
{
    SCHEDULED_GAME* other = nullptr;
    for (SCHEDULED_GAME* g : games_today())
        if (g->home_team != human->team_id && g->away_team != human->team_id)
            other = g;
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(may_play_scheduled_game(other));
    PTRARRAY tomorrow(10);
    // A copy of the date, so adding a day does not move the world's own calendar.
    CALENDAR_DATE next = world()->date;
    next.add_days(1);
    world()->get_games_on_date(&tomorrow, 1, next);
    for (int32_t i = 0; i < tomorrow.count; ++i)
        EXPECT_FALSE(may_play_scheduled_game(static_cast<SCHEDULED_GAME*>(tomorrow.items[i])));
    for (SCHEDULED_GAME* g : games_today())
        if (g->home_team == human->team_id || g->away_team == human->team_id)
        {
            EXPECT_TRUE(may_play_scheduled_game(g));
            // Only the played flag changes between the two checks, so it alone turns the
            // permission into a refusal. It is set back to leave the game as it was.
            g->played = 1;
            EXPECT_FALSE(may_play_scheduled_game(g));
            g->played = 0;
        }
    // The same game of other clubs that was refused at the start is allowed once commissioner mode
    // is on.
    human->set_commissioner_mode(true);
    EXPECT_TRUE(may_play_scheduled_game(other)) << "the commissioner may play every game of the day";
}

TEST_F(MainMenuTest, WatchReplayOffersTheReplaysFolderAndTheAlmanacAsksFirst)
{
    // The hook gathers error messages in a list. It is emptied first because the checks below
    // count the entries exactly.
    hooks.errors.clear();
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_WATCH_REPLAY));
    bool chooser = false;
    // The dialogs are told apart by their type, and the flag stays set once one has matched,
    // whatever else is on the list.
    for (WM_SCREEN_OBJECT* o : top_level_list)
        chooser = chooser || dynamic_cast<SELECT_FILE_DIALOG*>(o) != nullptr;
    EXPECT_TRUE(chooser) << "the file chooser opens on the replays folder";
    EXPECT_TRUE(hooks.errors.empty());
    // "Open" without a file chosen in the replays folder reads nothing.
    EXPECT_EQ(WM_RESULT_STOP, menu(MAIN_MENU_LOAD_REPLAY));
    ASSERT_EQ(1u, hooks.errors.size());
    EXPECT_EQ("This replay could not be loaded!", hooks.errors[0]);
    // The command only puts up the question. Writing the almanac has a command of its own,
    // MAIN_MENU_CONFIRM_ALMANAC.
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_GENERATE_ALMANAC));
    bool asked = false;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        asked = asked || dynamic_cast<MESSAGE_BOX*>(o) != nullptr;
    EXPECT_TRUE(asked);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, menu(30004)) << "No only closes";
    for (int32_t command : {MAIN_MENU_RELOAD_SKIN, MAIN_MENU_GENERATE_ALMANAC, MAIN_MENU_CONFIRM_ALMANAC,
                            MAIN_MENU_WATCH_REPLAY, MAIN_MENU_LOAD_REPLAY})
        EXPECT_TRUE(is_main_menu_command_available(command)) << command;
}

TEST_F(MainMenuTest, SaveGameWritesTheWorldOfTheDay)
{
    // Saving answers with a rebuild of all pages, as changing the league does. The file appears in
    // the folder of the open game.
    EXPECT_EQ(WM_RESULT_RECREATE_ALL_PAGES, menu(MAIN_MENU_SAVE_GAME));
    EXPECT_TRUE(std::filesystem::exists(saved_games + "/schedule.lg/world.dat"));
}

// Whether a text box under the object holds the text.
bool box_says(const WM_SCREEN_OBJECT* object, const std::string& text)
{
    // The whole text must be equal; containing it is not enough. A text box that does not match is
    // not the end: its children are searched too, depth first.
    if (const auto* box = dynamic_cast<const TEXT_BOX_BASE*>(object);
        box != nullptr && box->get_text() == text)
        return true;
    for (const WM_SCREEN_OBJECT* child : object->get_children())
        if (box_says(child, text))
            return true;
    return false;
}

TEST_F(MainMenuTest, LoadGameOpensTheChosenGameOrSaysItIsCorrupt)
{
    namespace fs = std::filesystem;
    // The game is saved first so that its folder can be copied. Both copies then hold the same
    // day, and one has its world file overwritten with a few characters that cannot be a world.
    ASSERT_TRUE(database->save_database(false));
    const std::string game = saved_games + "/schedule.lg";
    fs::copy(game, saved_games + "/other.lg", fs::copy_options::recursive);
    fs::copy(game, saved_games + "/broken.lg", fs::copy_options::recursive);
    kwel_test::write_file(saved_games + "/broken.lg/world.dat", "short");
    const CALENDAR_DATE copied = world()->date;
    // Playing one day makes the open game differ from its copies. Without that, the date checks
    // below could not tell which of the games was loaded or saved.
    ASSERT_TRUE(world()->simulate_day(false));
    const CALENDAR_DATE played = world()->date;
    // Load Game, the game chosen in its list, then its OK (-11) through the main menu.
    const auto load = [&](const char* name) -> WM_RESULT_CODE
    {
        EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_LOAD_GAME));
        LOAD_GAME_DIALOG* dialog = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<LOAD_GAME_DIALOG*>(o))
                dialog = d;
        // The lambda returns a value, so ASSERT macros cannot be used in it. The failure is
        // recorded by hand and a harmless result ends the attempt.
        if (dialog == nullptr)
        {
            ADD_FAILURE() << "no load dialog";
            return WM_RESULT_NOTHING;
        }
        dialog->monitor();
        bool chosen = false;
        for (int32_t i = 0; i < dialog->get_game_count(); ++i)
            if (std::string(dialog->get_game_name(i).c_str()) == name)
            {
                // The callback is static, so the dialog travels as an integer and is followed by
                // the index of the chosen game.
                LOAD_GAME_DIALOG::handle_callback(dialog->get_grid(), reinterpret_cast<intptr_t>(dialog), i);
                chosen = true;
            }
        EXPECT_TRUE(chosen) << name;
        WM_BUTTON* ok = nullptr;
        // The button is found by its kind and not by its label, so the wording does not matter.
        for (int32_t i = 0; i < dialog->record_count; ++i)
            if (dialog->records[i].kind == DIALOG_BUTTON_POSITIVE)
                ok = dialog->records[i].button;
        if (ok == nullptr)
        {
            ADD_FAILURE() << "no OK";
            return WM_RESULT_NOTHING;
        }
        return upper_area_page->handle(ok, -11, 0);
    };
    EXPECT_EQ(10, load("other.lg"));
    ASSERT_NE(nullptr, db);
    // The load has replaced the game behind db, so the fixture's pointer must follow before
    // anything uses it again.
    database = db;
    ASSERT_NE(nullptr, db->world);
    EXPECT_TRUE(same_day(copied, db->world->date)) << "the chosen game is open";
    {
        // The game open before was saved first: its folder holds the day played.
        DATABASE* open_now = db;
        // The saved game is opened beside the loaded one by swapping the global db: the loaded
        // game is set aside, the second one takes its place while it is read, and the first is put
        // back after the second is deleted.
        db = nullptr;
        auto* before = new DATABASE("schedule.lg");
        db = before;
        EXPECT_TRUE(before->open_database());
        ASSERT_NE(nullptr, before->world);
        EXPECT_TRUE(same_day(played, before->world->date));
        before->game_loaded = 0;
        delete before;
        db = open_now;
    }
    // A game that does not load: the box says so, and no game is left open.
    hooks.errors.clear();
    EXPECT_EQ(4, load("broken.lg"));
    EXPECT_EQ(nullptr, db);
    // With db null after the failed load, the fixture must not keep a pointer to the game that was
    // open before.
    database = nullptr;
    bool told = false;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (dynamic_cast<MESSAGE_BOX*>(o) != nullptr)
            told = told || box_says(o, "Could not load game! The database is corrupt.");
    EXPECT_TRUE(told);
}

// The desktop's opener replaced by a script that writes its arguments, one a line.
struct FAKE_OPENER
{
    // Both members get their values before the constructor body runs, so old_path holds the real
    // PATH and not the changed one. An unset PATH is kept as an empty string.
    std::string folder = kwel_test::make_temp_folder("opener");
    std::string old_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    FAKE_OPENER()
    {
        // The script writes to args.tmp and renames it only when it is complete. The waiting side
        // looks for args alone, so it cannot read a half-written list.
        const std::string script = folder + "/xdg-open";
        kwel_test::write_file(script, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" + folder +
                                          "/args.tmp\"\nmv \"" + folder + "/args.tmp\" \"" + folder +
                                          "/args\"\n");
        // A script is only found through PATH if it may be executed.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The folder comes first, so its xdg-open is found before the desktop's own. The two
        // system folders stay for sh and mv.
        setenv("PATH", (folder + ":/bin:/usr/bin").c_str(), 1);
        // Without these variables, no browser or desktop chosen on the machine can influence how
        // the page is opened.
        unsetenv("BROWSER");
        unsetenv("DESKTOP");
        unsetenv("DESKTOP_SESSION");
    }
    ~FAKE_OPENER() { setenv("PATH", old_path.c_str(), 1); }
    // The arguments of the last start, waited for up to two seconds.
    std::string arguments()
    {
        const std::string file = folder + "/args";
        for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string text = std::filesystem::exists(file) ? kwel_test::read_file(file) : "";
        // Removed after reading, so that the next call waits for a new start instead of reading
        // the old one again. If nothing was started in time the text is empty, and removing a
        // missing file does no harm.
        std::filesystem::remove(file);
        return text;
    }
};

TEST_F(MainMenuTest, AnAlmanacOpensOnlyWithItsIndexPage)
{
    // Must exist before the menu command, since the opener is looked up through the changed PATH.
    FAKE_OPENER opener;
    const std::string folder = saved_games + "/schedule.lg/news/almanac_2010";
    std::filesystem::create_directories(folder);
    // The menu command's offset is the index in this list, so this entry answers to
    // MAIN_MENU_ALMANAC_FIRST itself.
    database->almanac_files.add(new KWEL_STRING("almanac_2010"));
    hooks.errors.clear();
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_ALMANAC_FIRST));
    ASSERT_EQ(1u, hooks.errors.size());
    EXPECT_EQ("UPPER_AREA_PAGE::handle - unable to open almanac. Could not find file index.html.",
              hooks.errors[0]);
    // The folder and the list entry stay the same. The index page is the one thing added, so it
    // alone turns the error into an opening.
    kwel_test::write_file(folder + "/index.html", "<html></html>");
    hooks.errors.clear();
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_ALMANAC_FIRST));
    EXPECT_TRUE(hooks.errors.empty());
    // The page goes to the desktop's opener as one argument, never through a shell.
    const std::string args = opener.arguments();
    EXPECT_NE(std::string::npos, args.find("almanac_2010/index.html")) << args;
    // The script prints one line for each argument, so a single line break means that the path
    // arrived in one piece.
    EXPECT_EQ(1, std::count(args.begin(), args.end(), '\n')) << args;
    // An address the same way.
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_CHECK_UPDATES));
    // rfind limited to position 0 finds the prefix only at the very start, so 0 means that the
    // argument begins with it.
    EXPECT_EQ(0u, opener.arguments().rfind("https://", 0));
    // The list has one entry, so offset 5 lies beyond its end. The message is the shorter one,
    // without the part about index.html.
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_ALMANAC_FIRST + 5));
    EXPECT_EQ("UPPER_AREA_PAGE::handle - unable to open almanac", hooks.errors.back());
}
// The Game menu offers only the almanacs whose folder is still there, each under the
// command of its place in the game's list, which still opens that one.
TEST_F(MainMenuTest, TheAlmanacMenuSkipsAnAlmanacWhoseFolderIsGone)
{
    const std::string news = saved_games + "/schedule.lg/news";
    // Only the folder of the second entry is created, and it is left without an index page.
    std::filesystem::create_directories(news + "/almanac_2010");
    database->almanac_files.add(new KWEL_STRING("almanac_2009"));
    database->almanac_files.add(new KWEL_STRING("almanac_2010"));
    const MAIN_MENU_STATE state = read_main_menu_state();
    ASSERT_EQ(1u, state.almanacs.size());
    EXPECT_EQ("almanac_2010", state.almanacs[0].text);
    // The id is 1 although this is the only almanac offered, because the missing one still holds
    // index 0 in the game's list. Numbering the offered entries afresh would send the command to
    // the wrong almanac.
    EXPECT_EQ(1, state.almanacs[0].id);
    hooks.errors.clear();
    // The folder is there but has no index page, so the command gets as far as looking for that
    // file.
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_ALMANAC_FIRST + state.almanacs[0].id));
    ASSERT_EQ(1u, hooks.errors.size());
    EXPECT_EQ("UPPER_AREA_PAGE::handle - unable to open almanac. Could not find file index.html.",
              hooks.errors[0]);
}
// Generate almanac now, confirmed: the almanac is filed, the user is told where its home
// page is, his Yes hands that page to the desktop's opener as one argument, and the Game
// menu offers it.
TEST_F(MainMenuTest, GenerateAlmanacNowSaysWhereTheAlmanacIsAndOpensIt)
{
    FAKE_OPENER opener;
    ASSERT_TRUE(database->save_database(false));
    // The open game's folders and the report sets, as start-up installs them.
    install_database_open_game_hooks();
    install_report_set_service(true);
    {
        // The set is changed, saved and destroyed inside this block, so the command later works
        // from what was stored. All settings go to 0 except the one for the home page, and images
        // are not copied, which leaves little to write.
        REPORTS_SET set;
        ASSERT_TRUE(set.load(REPORTS_SET_SEASON_ALMANAC));
        for (int32_t id = 0; id < REPORT_SETTING_COUNT; ++id)
            set.get_profile()->set_value(id, id == REPORT_RVX_HOME_PAGE ? 1 : 0);
        set.copy_images = 0;
        ASSERT_TRUE(set.save());
    }
    hooks.messages.clear();
    // The answer is laid ready beforehand because the question comes up while the command is still
    // running.
    hooks.answers = {MSGBOX_ANSWER_YES};
    // The menu state is empty here and is still the old one right after the command. It is the
    // next frame that brings it up to date.
    ASSERT_TRUE(upper_area_page->menu_state.almanacs.empty());
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, menu(MAIN_MENU_CONFIRM_ALMANAC));
    // From the next frame the Game menu offers the almanac just written.
    frame();
    ASSERT_EQ(1u, upper_area_page->menu_state.almanacs.size());
    EXPECT_EQ("almanac_2010", upper_area_page->menu_state.almanacs[0].text);
    // The hooks are taken down before the checks below, any of which may end the test early.
    install_report_set_service(false);
    install_open_game_hooks(nullptr);
    // The message and the opener both get the path in its resolved form, so the expected text is
    // built from the same form.
    const std::string home =
        std::filesystem::weakly_canonical(saved_games + "/schedule.lg/news/almanac_2010/index.html");
    // If the page is missing, the last recorded error is printed, which tells more than the failed
    // check alone.
    ASSERT_TRUE(std::filesystem::exists(home)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_EQ(1u, hooks.messages.size());
    // The hook records a message as its title, a bar and its text.
    EXPECT_EQ("Almanac|The almanac of 2010 was written to\n" + home + "\n\nOpen it in your web browser now?",
              hooks.messages[0]);
    // The entire output is compared: one line, so one argument, and nothing besides the path.
    EXPECT_EQ(home + "\n", opener.arguments());
}
} // namespace

namespace
{
// The first text box below the object.
std::string text_below(const WM_SCREEN_OBJECT* object)
{
    // If the object is itself a text box, its text is the answer, even when empty. For a child, an
    // empty answer means that the search goes on with the next one.
    if (const auto* box = dynamic_cast<const TEXT_BOX_BASE*>(object))
        return box->get_text();
    for (const WM_SCREEN_OBJECT* child : object->get_children())
        if (std::string text = text_below(child); !text.empty())
            return text;
    return "";
}

// The text of the box the top area opened last.
std::string last_box_text()
{
    // Walked from the end because the box opened last stands there. An empty result means that no
    // message box is open, which the tests use to show that nothing was asked.
    for (auto it = top_level_list.rbegin(); it != top_level_list.rend(); ++it)
        if (dynamic_cast<MESSAGE_BOX*>(*it) != nullptr)
            return text_below(*it);
    return "";
}

TEST_F(MainMenuTest, LoadOnlineLeagueFileAsksFirstAndTellsWhatHappened)
{
    for (int32_t command :
         {MAIN_MENU_LOAD_ONLINE_FILE, MAIN_MENU_CONFIRM_LOAD_ONLINE_FILE, MAIN_MENU_CLOSE_LOAD_ONLINE_FILE})
        EXPECT_TRUE(is_main_menu_command_available(command)) << command;
    // Not an online league: nothing is asked.
    world()->online_league_mode = 0;
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_LOAD_ONLINE_FILE));
    EXPECT_EQ(last_box_text(), "");

    world()->online_league_mode = 1;
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_LOAD_ONLINE_FILE));
    EXPECT_EQ(last_box_text(), "Do you really want to download the online league files? This will overwrite your "
                               "current league files!");
    // Saved first so that there is a world file whose time of writing can be compared after the
    // refusals.
    ASSERT_EQ(WM_RESULT_RECREATE_ALL_PAGES, menu(MAIN_MENU_SAVE_GAME));
    const auto before = std::filesystem::last_write_time(saved_games + "/schedule.lg/world.dat");
    // Each case has exactly one setting wrong, so each text can be traced to its cause: an empty
    // host, an empty user, or port 0.
    const struct
    {
        const char* host;
        const char* user;
        int32_t port;
        const char* text;
    } cases[] = {
        {"", "mgr", 21, "Please enter a host name first. You'll find the FTP options in the Game Setup screen."},
        {"127.0.0.1", "", 21,
         "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen."},
        {"127.0.0.1", "mgr", 0, "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen."},
    };
    for (const auto& c : cases)
    {
        world()->ftp_host = c.host;
        world()->ftp_user = c.user;
        world()->ftp_port = c.port;
        // The confirmation is sent directly, as if the question had been answered. The settings
        // are checked at this step, not when the question is put.
        EXPECT_EQ(WM_RESULT_SHOW_AREAS, menu(MAIN_MENU_CONFIRM_LOAD_ONLINE_FILE));
        EXPECT_EQ(last_box_text(), c.text);
    }
    EXPECT_EQ(std::filesystem::last_write_time(saved_games + "/schedule.lg/world.dat"), before)
        << "a refused setting touches nothing";
}
TEST_F(MainMenuTest, TheCommissionersOwnGameIsToldItCannotLoadALeagueFile)
{
    world()->online_league_mode = 1;
    // Host, user and port would all pass the checks of the settings, so the refusal can only come
    // from commissioner mode.
    world()->ftp_host = "127.0.0.1";
    world()->ftp_user = "commish";
    world()->ftp_port = 21;
    human->set_commissioner_mode(true);
    ASSERT_TRUE(human->is_commissioner());
    ASSERT_EQ(WM_RESULT_RECREATE_ALL_PAGES, menu(MAIN_MENU_SAVE_GAME));
    const auto before = std::filesystem::last_write_time(saved_games + "/schedule.lg/world.dat");
    // Told at once, with nothing to confirm; and the load itself refuses him too.
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_LOAD_ONLINE_FILE));
    EXPECT_EQ(last_box_text(), LEAGUE_FILE_MASTER_TEXT);
    // Sent although no question was shown, to prove that the load makes the check itself and does
    // not rely on the first command having stopped him.
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, menu(MAIN_MENU_CONFIRM_LOAD_ONLINE_FILE));
    EXPECT_EQ(last_box_text(), LEAGUE_FILE_MASTER_TEXT);
    // The refused load has not turned the commissioner's game into a manager's copy, and he keeps
    // his mode.
    EXPECT_EQ(world()->member_copy, 0);
    EXPECT_TRUE(human->is_commissioner());
    EXPECT_EQ(std::filesystem::last_write_time(saved_games + "/schedule.lg/world.dat"), before)
        << "the master is left as it was";

    // A manager of the league (not in commissioner mode) is asked as before.
    human->set_commissioner_mode(false);
    // Only commissioner mode has changed since the refusal, so the same command now leads to the
    // question.
    EXPECT_EQ(WM_RESULT_NOTHING, menu(MAIN_MENU_LOAD_ONLINE_FILE));
    EXPECT_EQ(last_box_text(), "Do you really want to download the online league files? This will overwrite your "
                               "current league files!");
}
} // namespace
