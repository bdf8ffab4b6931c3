// The new game page headless: the checks before a start as one table, the starting year
// typed digit by digit, the standard league rows, the name check, and Start Game through
// the page's handlers, with the world's building order recorded and its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "data_io/creation/blank_game.h"
#include "data_io/creation/new_world.h"
#include "data_io/previous_league/previous_league_import.h"
#include "dialogs/application/add_manager_dialog.h"
#include "dialogs/application/load_template_dialog.h"
#include "app/framework/local_user.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/text_box_base.h"
#include "dialogs/application/select_file_dialog.h"
#include "model/players/player.h"
#include "model/world/scheduled_game.h"
#include "gui/widgets/wm_grid.h"
#include "common/test_files.h"
#include "dialogs/application/shell_commands.h"
#include "gui/core/wm_text_edit.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "pages/manager/manager_home_page.h"
#include "pages/new_game/game_create_new_game_page.h"
#include "pages/new_game/new_game_page_commands.h"
#include "pages/new_game/new_game_setup.h"
#include "pages/new_game/options_tab.h"
#include "pages/new_game/wizard/wizard_dialog.h"
#include "pages/new_game/wizard/wizard_historical.h"
#include "pages/setting_rows/setting_command_table.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/data_io/previous_league/previous_league_writer.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;

// Two dates count as equal when neither lies after nor before the other, so the comparison rests
// on the ordering methods of CALENDAR_DATE alone and needs no equality operator.
bool same_date(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return !a.is_after(b) && !a.is_before(b);
}

// Tests here share the program's globals: db is the open game, db_new the game under creation, and
// app_page_manager, the path variables and the service tables are global too. SetUp puts each of
// them into a known state and TearDown takes them back, so a new test that changes another global
// has to restore it as well.
class NewGamePageTest : public kwel_test::HEADLESS_GUI
{
  protected:
    // The test paths are registered while the fixture is constructed, before SetUp runs, because
    // SetUp already copies data into paths.custom.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;
    // The hooks that were installed before the test, kept so that TearDown can put them back
    // before the hooks member goes away with the fixture.
    APP_HOOKS* hooks_before = nullptr;
    // Counts how often the start screen was asked for. It is static because the lambda set in
    // SetUp captures nothing, and so it outlives a single test and has to be zeroed for each one.
    static inline int start_screens = 0;

    void SetUp() override
    {
        // The base class goes first: the manager that the next lines hand to app_page_manager is
        // taken from it.
        kwel_test::HEADLESS_GUI::SetUp();
        hooks_before = install_app_hooks(&hooks);
        app_page_manager = manager.get();
        reset_page_base_state();
        reset_page_registry();
        reset_shell();
        install_shell();
        // The show_start_screen service is replaced after install_shell, so a cancel or a failed
        // start raises a counter that the tests can compare with 0 or 1.
        shell_services().show_start_screen = [] { ++start_screens; };
        start_screens = 0;
        // Games are saved below the temporary folder, where folder_exists looks for them, and the
        // user's own saved games stay out of the test.
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        // The tests work on copies of the program's database and schedules. Copying recursively
        // without an overwrite option throws when a file is already there, so each test needs an
        // empty custom folder to begin with.
        fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
                 fs::copy_options::recursive);
        fs::copy(kwel_test::source_folder() + "/data/schedules", paths.custom + "/schedules",
                 fs::copy_options::recursive);
        reset_data_versions();
        reset_new_world_services();
        // A fixed seed makes the names, players and schedules that are drawn at random the same on
        // each run.
        seed_random_generator(50);
        // The pointers to the two bars are not kept here. The cancel test reaches the upper one
        // through upper_area_page to see whether its menus are switched off.
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
    }
    void TearDown() override
    {
        // Dialogs and remaining screen objects go before the manager, and the manager before the
        // databases, so nothing on screen outlives the game that it shows.
        manager->close_all_dialogs(true);
        // The loop walks a copy of top_level_list, because a destructor that takes its object off
        // the list would otherwise spoil the iteration. Objects marked not_owned belong to
        // somebody else and are left alone.
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        manager.reset();
        reset_databases();
        reset_new_world_services();
        reset_page_base_state();
        reset_page_registry();
        reset_shell();
        // app_page_manager is a plain pointer to the manager that was destroyed above, so it is
        // cleared before the next test can read it.
        app_page_manager = nullptr;
        install_app_hooks(hooks_before);
        remove_path_variable("$SAVEDGAMES");
        reset_random_generator();
        reset_data_versions();
        kwel_test::HEADLESS_GUI::TearDown();
        // The folders on disk are removed last, after the databases and screen objects that may
        // still refer to them.
        database_test_paths::remove_database_test_paths();
    }

    // The start screen's "New Custom Game", as its row sends it.
    GAME_CREATE_NEW_GAME_PAGE* open_page()
    {
        WM_RESULT_CODE result = 0;
        const SHELL_COMMAND_CALL call{nullptr, 3, 0, SHELL_START_SCREEN, AREA_START_SCREEN};
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value. A
        // failure therefore does not end the test here, and the callers check the returned page
        // for null themselves.
        EXPECT_TRUE(run_shell_command(call, &result));
        EXPECT_EQ(11, result);
        manager->show_area(AREA_CONTENT);
        // The cast gives null when the current page is of another type, so one null check in the
        // caller covers both a missing page and a wrong one.
        return dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(WM_PAGE_BASE::get_current_page());
    }

    // The record is created with new and handed to the game, and nothing here deletes it. The
    // names end up in the messages of check_new_game, which quote the manager as "Ann Lee".
    static HUMAN_MANAGER* add_manager(DATABASE* game, const char* first, const char* last)
    {
        auto* m = new HUMAN_MANAGER();
        m->set_first_name(first, game);
        m->set_last_name(last, game);
        game->add_human_manager(m);
        return m;
    }

    // A fictional league of one or two sub-leagues with the given divisions' teams.
    static int32_t add_league(DATABASE* game, std::vector<std::vector<int32_t>> shape)
    {
        NEW_LEAGUE_STRUCTURE s;
        s.sub_league_count = static_cast<int32_t>(shape.size());
        for (size_t i = 0; i < shape.size(); ++i)
        {
            s.division_count[i] = static_cast<int32_t>(shape[i].size());
            for (size_t d = 0; d < shape[i].size(); ++d)
                s.team_count[i][d] = shape[i][d];
        }
        return game->create_fictional_league_structure(s, 0, 1, 0, nullptr);
    }

    // The name is relative to the saved games folder and may also lead to a file inside a game, as
    // in "Pennant Race.lg/world.dat".
    bool folder_exists(const std::string& name) const { return fs::exists(saved_games + "/" + name); }
};

// ---- the checks before a start ----

struct CHECK_CASE
{
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Whatever a
    // case needs it has to build from the blank game that it is given.
    void (*prepare)(DATABASE* game);
    const char* expected; // start of the message; empty: every check passes
};

// Builds the smallest setup that passes every check: one league of the default structure and one
// named manager. Most rows of the table start from it and then break a single thing, so that the
// expected message can only come from that change.
void one_league_and_manager(DATABASE* game)
{
    NEW_LEAGUE_STRUCTURE s;
    // reset_structure fills in the default league. The rows that need particular team counts leave
    // it out and set the counts of their own structure by hand.
    reset_structure(&s);
    game->create_fictional_league_structure(s, 0, 1, 0, nullptr);
    auto* m = new HUMAN_MANAGER();
    m->set_first_name("Ann", game);
    m->set_last_name("Lee", game);
    game->add_human_manager(m);
}

// The order of the checks matters as well as their texts. The row with neither league nor manager
// expects the message about leagues, so that check has to come before the one for managers. New
// rows should break one rule only, or name the problem that is found first.
const CHECK_CASE check_cases[] = {
    {"valid setup", one_league_and_manager, ""},
    {"1799",
     [](DATABASE* g)
     {
         one_league_and_manager(g);
         // 1799 is the last year below the allowed range of 1800 to 3000, so this tests the lower
         // edge.
         g->world->start_year = 1799;
     },
     "No start years before 1800 or after 3000 are allowed!"},
    {"no league, no manager", [](DATABASE*) {}, "No leagues have been included!"},
    {"no manager",
     [](DATABASE* g)
     {
         // The same league as in the valid setup but without a manager, so the league check passes
         // and the manager check is the one to answer.
         NEW_LEAGUE_STRUCTURE s;
         reset_structure(&s);
         g->create_fictional_league_structure(s, 0, 1, 0, nullptr);
     },
     "No human managers have been added!"},
    {"teams 4+5+4",
     [](DATABASE* g)
     {
         one_league_and_manager(g);
         // Flagging the default league as deleted leaves it in the list but takes it out of the
         // checks, so the league built below is the only one that counts.
         static_cast<LEAGUE*>(g->world->leagues.items[0])->deleted = true;
         NEW_LEAGUE_STRUCTURE s;
         s.sub_league_count = 1;
         s.division_count[0] = 3;
         // 4 + 5 + 4 makes 13 teams in the one sub-league, an odd number. The next row has 4 + 5 +
         // 5 = 14 and passes although two of its divisions are odd, which shows that the
         // sub-league's total is checked and not each division.
         s.team_count[0][0] = 4;
         s.team_count[0][1] = 5;
         s.team_count[0][2] = 4;
         g->create_fictional_league_structure(s, 0, 1, 0, nullptr);
     },
     "An uneven number of teams has been found in a sub-league."},
    {"teams 4+5+5",
     [](DATABASE* g)
     {
         // The default league stays in this setup next to the 14-team one, so the row also shows
         // that two leagues pass together.
         one_league_and_manager(g);
         NEW_LEAGUE_STRUCTURE s;
         s.sub_league_count = 1;
         s.division_count[0] = 3;
         s.team_count[0][0] = 4;
         s.team_count[0][1] = 5;
         s.team_count[0][2] = 5;
         g->create_fictional_league_structure(s, 0, 1, 0, nullptr);
     },
     ""},
    {"5 January",
     [](DATABASE* g)
     {
         one_league_and_manager(g);
         auto* league = static_cast<LEAGUE*>(g->world->leagues.items[0]);
         // The arguments are day, month and year, so this is 5 January 2008. Both date rows switch
         // off rules_schedule_force_start_day, which leaves the day as the only difference between
         // them.
         league->preferred_start_date.set_date(5, 1, 2008);
         league->rules_schedule_force_start_day = false;
     },
     "A league cannot have a start date before January the 7th!"},
    {"7 January",
     [](DATABASE* g)
     {
         one_league_and_manager(g);
         auto* league = static_cast<LEAGUE*>(g->world->leagues.items[0]);
         // 7 January is the first day allowed: the limit itself passes, while two days earlier is
         // refused.
         league->preferred_start_date.set_date(7, 1, 2008);
         league->rules_schedule_force_start_day = false;
     },
     ""},
    {"3 against 2 divisions",
     [](DATABASE* g)
     {
         one_league_and_manager(g);
         static_cast<LEAGUE*>(g->world->leagues.items[0])->deleted = true;
         NEW_LEAGUE_STRUCTURE s;
         s.sub_league_count = 2;
         s.division_count[0] = 3;
         s.division_count[1] = 2;
         // Both sub-leagues get two teams per division, which gives 6 teams against 4. Both totals
         // are even, so the check for uneven teams stays quiet and the one for the number of
         // divisions can answer.
         for (int32_t d = 0; d < 3; ++d)
             s.team_count[0][d] = s.team_count[1][d] = 2;
         g->create_fictional_league_structure(s, 0, 1, 0, nullptr);
     },
     "Both subleagues have to have the same number of divisions!"},
    {"a manager on a removed team",
     [](DATABASE* g)
     {
         one_league_and_manager(g);
         auto* league = static_cast<LEAGUE*>(g->world->leagues.items[0]);
         auto* m = static_cast<HUMAN_MANAGER*>(g->human_managers.items[0]);
         const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[0]);
         const auto* division = static_cast<const DIVISION*>(sub->divisions.items[0]);
         // A division's list holds pointers to team ids, not to teams, hence the cast to int32_t.
         // The id has to be read before the league is removed in the next step.
         m->team_id = *static_cast<const int32_t*>(division->teams.items[0]);
         g->remove_league(league->league_id, true);
         // A fresh default league takes the place of the removed one. Without it the setup would
         // have no league at all, and that problem would be reported before the manager's lost
         // team.
         NEW_LEAGUE_STRUCTURE s;
         reset_structure(&s);
         g->create_fictional_league_structure(s, 0, 1, 0, nullptr);
     },
     "This manager's team is no longer part of the game: Ann Lee"},
};

TEST_F(NewGamePageTest, TheChecksBeforeAStartAnswerTheFirstProblemOfEachSetup)
{
    for (const CHECK_CASE& c : check_cases)
    {
        // Each case gets its own blank game, so a year or flag changed by one row cannot reach the
        // next.
        create_blank_game();
        ASSERT_NE(nullptr, db_new);
        c.prepare(db_new);
        const NEW_GAME_PROBLEM problem = check_new_game(db_new);
        // rfind with position 0 matches only at the very start, so a case may give just the
        // beginning of a message. An empty expected text matches anything here, which is why the
        // next line compares failure itself.
        EXPECT_EQ(0u, problem.text.rfind(c.expected, 0)) << c.name << ": " << problem.text;
        // An empty expected text means that the check must pass, any other that it must fail. This
        // catches a valid setup that is refused, which the comparison above would let through.
        EXPECT_EQ(c.expected[0] == 0, !problem.failed()) << c.name << ": " << problem.text;
    }
}

TEST_F(NewGamePageTest, AnImpossibleYearBecomes1800AndAMistypedConfirmationEmptiesBothTexts)
{
    create_blank_game();
    one_league_and_manager(db_new);
    db_new->world->start_year = 1799;
    // check_new_game changes the game as well as reporting on it. The first call finds 1799,
    // answers with the problem and sets the year to 1800, so the same setup passes when it is
    // checked a second time.
    EXPECT_EQ(30000024, check_new_game(db_new).help_id);
    EXPECT_EQ(1800, db_new->world->start_year);
    EXPECT_FALSE(check_new_game(db_new).failed());

    auto* m = static_cast<HUMAN_MANAGER*>(db_new->human_managers.items[0]);
    m->use_password = 1;
    m->password = "secret";
    // The two texts differ only in the case of the last letter, so the comparison has to be
    // case-sensitive for the mismatch to be found.
    m->password_confirmation = "secreT";
    const NEW_GAME_PROBLEM mismatch = check_new_game(db_new);
    EXPECT_EQ("This manager wants to use a password but the confirmation password does not match: Ann Lee",
              mismatch.text);
    // The mismatch empties both the password and its confirmation, while use_password stays on.
    // The next check therefore gives another answer: no password has been entered.
    EXPECT_STREQ("", m->password.c_str());
    EXPECT_STREQ("", m->password_confirmation.c_str());
    EXPECT_EQ("This manager wants to use a password but has not entered one: Ann Lee",
              check_new_game(db_new).text);
}

TEST_F(NewGamePageTest, TheNameCheckRefusesWhatCannotBeAFolderAndAnExistingGame)
{
    // The folder carries the ending ".lg" while the name to be checked does not, so the check has
    // to add the ending before it looks for an existing game.
    fs::create_directories(saved_games + "/Taken.lg");
    struct NAME_CASE
    {
        const char* name;
        bool refused;
    };
    // One name for each way to be refused: empty, holding a path separator, beginning with a dot,
    // and already in use. "My League" shows that a space in the middle is allowed.
    const NAME_CASE cases[] = {
        {"", true}, {"a/b", true}, {".hidden", true}, {"Taken", true}, {"My League", false}};
    for (const NAME_CASE& c : cases)
        EXPECT_EQ(c.refused, check_new_game_name(c.name).failed()) << c.name;
    EXPECT_EQ("A game with the same name already exists!", check_new_game_name("Taken").text);
}

// ---- the starting year ----

TEST_F(NewGamePageTest, AYearTypedDigitByDigitEndsWhereSettingItAtOnceDoes)
{
    auto make = []
    {
        create_blank_game();
        DATABASE* game = db_new;
        // The new game is detached from db_new, so the next create_blank_game cannot touch it and
        // two games can exist side by side. From here on the test owns both and deletes them
        // itself.
        db_new = nullptr;
        NEW_LEAGUE_STRUCTURE s;
        reset_structure(&s);
        const int32_t id = game->create_fictional_league_structure(s, 0, 1, 0, nullptr);
        LEAGUE* league = game->get_league(id);
        // 29 February exists only in leap years, so this date shows whether the edit remembers the
        // original day or merely moves the last result on.
        league->draft_date.set_date(29, 2, 2008);
        league->allstar_date.set_date(15, 7, 2008);
        // The event has the year both in its date and in its name, and the edit has to change the
        // two together.
        game->world->add_event(league->allstar_date, 3, id, "The 2008 All-Star Game");
        return game;
    };
    DATABASE* typed = make();
    DATABASE* direct = make();
    // One edit object takes all four texts, as a field does while the user types. It must work
    // from the dates that it found at the beginning, because the years in between (1, 19 and 197)
    // would otherwise leave their marks on them.
    START_YEAR_EDIT typing(typed);
    for (const char* text : {"1", "19", "197", "1975"})
        typing.apply(text);
    // The reference: a second game with the same dates gets 1975 in a single step. The comparisons
    // below ask for equal dates in both games and do not say which day 29 February becomes in a
    // year that has none.
    START_YEAR_EDIT(direct).apply("1975");
    auto league_of = [](DATABASE* g) { return static_cast<LEAGUE*>(g->world->leagues.items[0]); };
    auto event_of = [](DATABASE* g) { return static_cast<LEAGUE_EVENT*>(g->world->events.items[0]); };
    EXPECT_EQ(1975, typed->world->start_year);
    EXPECT_EQ(1975, typed->world->date.get_year());
    EXPECT_TRUE(same_date(league_of(typed)->allstar_date, league_of(direct)->allstar_date));
    EXPECT_TRUE(same_date(league_of(typed)->draft_date, league_of(direct)->draft_date));
    EXPECT_EQ(1975, league_of(typed)->historical_year);
    EXPECT_TRUE(same_date(event_of(typed)->start_date, event_of(direct)->start_date));
    EXPECT_EQ(1975, event_of(typed)->start_date.get_year());
    EXPECT_STREQ("The 1975 All-Star Game", event_of(typed)->name.c_str());

    // Through 2, 20 and 201 on the way to 2012: 29 February is still there.
    delete typed;
    typed = make();
    // A new edit for the new game, since the earlier one was made for the game just deleted.
    START_YEAR_EDIT leap(typed);
    for (const char* text : {"2", "20", "201", "2012"})
        leap.apply(text);
    // 2012 is a leap year. Had the day been cut to 28 on the way through 201, which is not one, it
    // would still be 28 here.
    EXPECT_EQ(29, league_of(typed)->draft_date.get_day());
    EXPECT_EQ(2012, league_of(typed)->draft_date.get_year());
    EXPECT_STREQ("The 2012 All-Star Game", event_of(typed)->name.c_str());
    // 3200 lies above the range and becomes 3000. The All-Star date follows the corrected year and
    // not the typed one.
    START_YEAR_EDIT(typed).apply("3200");
    EXPECT_EQ(3000, typed->world->start_year);
    EXPECT_EQ(3000, league_of(typed)->allstar_date.get_year());
    delete typed;
    delete direct;
}

// ---- the page ----

TEST_F(NewGamePageTest, NewCustomGameOpensThePageAndItsBoxesAddAndRemoveLeagues)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, db_new);
    // With no league in the game there is nothing to start, so the button begins disabled. It
    // becomes enabled further down, after the page is rebuilt with leagues.
    EXPECT_FALSE(page->start_button->enabled);
    ASSERT_NE(nullptr, page->standard_league_boxes[0]);
    WM_CHECK_BOX* majors = page->standard_league_boxes[0];
    // A real click changes the box first and then calls the handler, so the test does both by
    // hand. The handler is static and gets its page as an integer, which is why the pointer is
    // cast.
    majors->checked = true;
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(majors, reinterpret_cast<intptr_t>(page),
                                               NEW_GAME_STANDARD_LEAGUE);
    // The first standard row brings in 17 leagues at once: the majors, which become the selected
    // league 1, and the leagues that come with them.
    EXPECT_EQ(17u, get_included_leagues(db_new).size());
    EXPECT_EQ(1, page->selected_league_id);
    // After league 1 went on its own, the box builds it again and nothing twice.
    db_new->remove_league(1, true);
    // A row counts as present only when all its leagues are there. With league 1 gone the other 16
    // remain, yet the row has to answer no, or it could not be completed again.
    EXPECT_FALSE(is_standard_row_present(db_new, 0));
    EXPECT_EQ(1, add_standard_row(db_new, 0, true));
    std::vector<int32_t> ids;
    for (LEAGUE* league : get_included_leagues(db_new))
        ids.push_back(league->league_id);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(17u, ids.size());
    // After sorting, equal ids would stand next to each other, so adjacent_find reveals a league
    // that was built twice. The count of 17 alone would not show one duplicate that makes up for
    // one missing league.
    EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end()) == ids.end());
    // The box asked for the page to be built again on the next frame.
    const WM_BUTTON* old_start = page->start_button;
    frame();
    // The old pointer serves only for this comparison. The rebuild replaces the page's controls,
    // so after frame() a box or button has to be read from the page again, as the lines below do.
    EXPECT_NE(old_start, page->start_button);
    EXPECT_TRUE(page->start_button->enabled);
    EXPECT_TRUE(page->standard_league_boxes[0]->checked);
    page->standard_league_boxes[0]->checked = false;
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->standard_league_boxes[0],
                                               reinterpret_cast<intptr_t>(page), NEW_GAME_STANDARD_LEAGUE);
    // Unticking the row takes out all 17 leagues, not only the majors, and the selection falls
    // back to 0, which stands for no league.
    EXPECT_TRUE(get_included_leagues(db_new).empty());
    EXPECT_EQ(0, page->selected_league_id);

    // A league id of 1,000 is selected from the list.
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->start_button, reinterpret_cast<intptr_t>(page),
                                               NEW_GAME_SELECT_LEAGUE + 1000);
    // The league id travels inside the command number, as NEW_GAME_SELECT_LEAGUE plus the id. The
    // range behind that command therefore has to stay free of other commands up to at least 1000.
    EXPECT_EQ(1000, page->selected_league_id);
}

// The start year reaches every league of the game whichever is done first on the page:
// the year typed before the majors are ticked (the page's own order, top to bottom) or
// after. Each league then plays the typed year and its dates lie in it; an edit after
// the leagues came in moves them all again.
class NewGameStartYearTest : public NewGamePageTest, public ::testing::WithParamInterface<bool>
{
};

// Runs once for each order. Both runs end in the same assertions, so the order of typing and
// ticking cannot make a difference to the leagues.
TEST_P(NewGameStartYearTest, TheTypedStartYearReachesEveryLeague)
{
    const bool year_first = GetParam();
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, page->year_field);
    WM_CHECK_BOX* majors = page->standard_league_boxes[0];
    ASSERT_NE(nullptr, majors);
    // Sets the whole year at once and calls the handler as the field does after a change. Passing
    // through partial years is covered by the test of START_YEAR_EDIT.
    const auto type_year = [&](const char* year)
    {
        page->year_field->text = year;
        GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->year_field, reinterpret_cast<intptr_t>(page),
                                                   NEW_GAME_START_YEAR);
    };
    // The majors pointer stays usable because the page is rebuilt only on a later frame, and this
    // test runs none.
    const auto tick_majors = [&]
    {
        majors->checked = true;
        GAME_CREATE_NEW_GAME_PAGE::handle_callback(majors, reinterpret_cast<intptr_t>(page), NEW_GAME_STANDARD_LEAGUE);
    };
    // Each league's asked-for opening day (day and month) as it came in.
    std::map<int32_t, std::pair<int32_t, int32_t>> opening;
    const auto note_opening = [&]
    {
        // Only the day and month are noted, not the year, because in one order the leagues arrive
        // with their own year and in the other with the typed one. Noted like this, both orders
        // can be compared in the same way.
        for (const LEAGUE* league : get_included_leagues(db_new))
            opening[league->league_id] = {league->preferred_start_date.get_day(),
                                          league->preferred_start_date.get_month()};
    };
    if (year_first)
    {
        type_year("1976");
        tick_majors();
        note_opening();
    }
    else
    {
        tick_majors();
        note_opening();
        type_year("1976");
    }
    // The opening day keeps its day and month in the typed year, the season starts in
    // that year, and the league's options tab shows it: its date selector offers the
    // typed year, so a date in another year would show a blank year.
    const auto expect_opening_in = [&](int32_t year)
    {
        for (const LEAGUE* league : get_included_leagues(db_new))
        {
            const char* abbr = league->abbr.c_str();
            const CALENDAR_DATE& preferred = league->preferred_start_date;
            EXPECT_EQ(year, preferred.get_year()) << abbr;
            const std::pair<int32_t, int32_t> day_and_month{preferred.get_day(), preferred.get_month()};
            // A league that was not noted when it came in gets the pair 0 and 0 from the map's
            // operator[], and so fails here instead of being passed over.
            EXPECT_EQ(opening[league->league_id], day_and_month) << abbr;
            EXPECT_EQ(year, league->start_date.get_year()) << abbr;
            // The season may begin later than the day that was asked for, but not before it.
            EXPECT_FALSE(league->start_date.is_before(preferred)) << abbr;
            // The tab context belongs to the selected league, so each league is selected through
            // the page before its options are read.
            GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->start_button, reinterpret_cast<intptr_t>(page),
                                                       NEW_GAME_SELECT_LEAGUE + league->league_id);
            const NEW_GAME_TAB_CONTEXT c = page->make_tab_context();
            // An ASSERT inside the lambda leaves only the lambda. The test itself goes on with its
            // next line.
            ASSERT_EQ(league, c.get_league()) << abbr;
            // The flag makes sure that the start date row is really there. Without it, a missing
            // row would skip the checks in the loop and the test would pass unseen.
            bool shown = false;
            for (const SHOWN_SETTING_ROW& row : build_setting_rows(make_options_rows(c), c))
                if (row.command == OPTIONS_START_DATE)
                {
                    shown = true;
                    // The year has to lie within the range that the row offers, both ends
                    // included, besides being the typed one.
                    EXPECT_LE(row.first_year, row.date.get_year()) << abbr;
                    EXPECT_GE(row.last_year, row.date.get_year()) << abbr;
                    EXPECT_EQ(year, row.date.get_year()) << abbr;
                }
            EXPECT_TRUE(shown) << abbr;
        }
    };
    EXPECT_EQ(1976, db_new->world->start_year);
    const std::vector<LEAGUE*> leagues = get_included_leagues(db_new);
    ASSERT_EQ(17u, leagues.size());
    for (const LEAGUE* league : leagues)
    {
        EXPECT_EQ(1976, league->historical_year) << league->abbr.c_str();
        EXPECT_EQ(1976, league->draft_date.get_year()) << league->abbr.c_str();
        EXPECT_EQ(1976, league->trade_deadline_date.get_year()) << league->abbr.c_str();
    }
    expect_opening_in(1976);
    // The second edit comes when the leagues are already in the game, in both orders, so the year
    // field also has to move leagues that arrived after its first use.
    type_year("1987");
    for (const LEAGUE* league : get_included_leagues(db_new))
    {
        EXPECT_EQ(1987, league->historical_year) << league->abbr.c_str();
        EXPECT_EQ(1987, league->roster_expand_date.get_year()) << league->abbr.c_str();
    }
    expect_opening_in(1987);
}

// The generator turns true and false into readable test names. The framework accepts only letters,
// digits and underscores there, and each name must differ from the others.
INSTANTIATE_TEST_SUITE_P(BothOrders, NewGameStartYearTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "YearTypedFirst" : "MajorsTickedFirst"; });

// The "Hold Draft" tick of a top league of made-up players follows the typed year across
// the reserve clause's line (the shipped era data: it held through 1976): off in a year
// whose clubs held their players, the league's own tick from free agency on; a year on
// the same side of the line, and the user's own tick, leave it as it is.
class NewGameDraftTickTest : public NewGamePageTest
{
  protected:
    void type_year(GAME_CREATE_NEW_GAME_PAGE* page, const char* year)
    {
        page->year_field->text = year;
        GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->year_field, reinterpret_cast<intptr_t>(page),
                                                   NEW_GAME_START_YEAR);
    }
    // Ticks one of the standard rows by its index and calls the handler. The box is looked up on
    // the page each time, so the helper still works after the page has been built again.
    void tick_row(GAME_CREATE_NEW_GAME_PAGE* page, int32_t row)
    {
        page->standard_league_boxes[row]->checked = true;
        GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->standard_league_boxes[row],
                                                   reinterpret_cast<intptr_t>(page), NEW_GAME_STANDARD_LEAGUE);
    }
    // The options tab's "Hold Draft" box of the selected league, as the user sets it.
    void tick_hold_draft(GAME_CREATE_NEW_GAME_PAGE* page, int32_t league_id, bool hold)
    {
        GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->start_button, reinterpret_cast<intptr_t>(page),
                                                   NEW_GAME_SELECT_LEAGUE + league_id);
        // The context is taken after the league was selected, because the options rows are made
        // for the league that it points to.
        NEW_GAME_TAB_CONTEXT c = page->make_tab_context();
        const SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT> table(make_options_rows(c));
        // apply_value finds the row by its command and says in found whether there was one.
        // Without the check, a row that is not offered would leave the league as it was without
        // any sign.
        ASSERT_TRUE(table.apply_value(c, OPTIONS_FANTASY_DRAFT, 0, hold ? 1 : 0).found);
    }
    // get_league is used without a null check, so the league has to be in the game when this is
    // called.
    bool holds_draft(int32_t league_id) { return db_new->get_league(league_id)->start_fantasy_draft; }
};

TEST_F(NewGameDraftTickTest, TheTypedYearMovesTheTickOnlyAcrossTheReserveClause)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    tick_row(page, 0); // the majors and their farms
    tick_row(page, 1); // the Japanese league, which signs its players without a draft
    ASSERT_TRUE(holds_draft(1));
    // The id is read from the row table and not written as a number, so the test does not depend
    // on how the standard leagues are numbered.
    const int32_t japan = get_standard_league_row(1).league_ids[0];
    ASSERT_FALSE(holds_draft(japan));
    // The list crosses the line in both directions and also stays on one side: 1976 to 1950 keeps
    // the tick off and 1977 to 2014 keeps it on. 1976 and 1977 are the years right at the line.
    const struct
    {
        const char* year;
        bool majors_draft;
    } steps[] = {{"1976", false}, {"2008", true}, {"1976", false}, {"1950", false}, {"1977", true}, {"2014", true}};
    for (const auto& step : steps)
    {
        type_year(page, step.year);
        EXPECT_EQ(step.majors_draft, holds_draft(1)) << step.year;
        // The type of the next draft has to move together with the tick, 1 when the majors hold a
        // draft and 0 when they do not.
        EXPECT_EQ(step.majors_draft ? 1 : 0, db_new->get_league(1)->next_draft_type) << step.year;
        // This league had no draft of its own to begin with, so a year on the free agency side
        // must not give it one.
        EXPECT_FALSE(holds_draft(japan)) << step.year;
        for (const LEAGUE* league : get_included_leagues(db_new))
        {
            // Leagues with a parent are the farms. They take no part in the draft, whatever the
            // year.
            if (league->parent_league_id != 0)
            {
                EXPECT_FALSE(league->start_fantasy_draft) << step.year << " " << league->abbr.c_str();
            }
        }
    }

    // The user's tick stands while the year stays on its side of the line.
    type_year(page, "1976");
    // In 1976 the page has just taken the tick off and the user puts it back. Going on to 1975
    // crosses nothing, so the user's choice stays.
    tick_hold_draft(page, 1, true);
    type_year(page, "1975");
    EXPECT_TRUE(holds_draft(1));
    type_year(page, "2008");
    // The same test on the other side: the user takes the tick off in 2008, and the step to 2014
    // must not bring it back.
    tick_hold_draft(page, 1, false);
    type_year(page, "2014");
    EXPECT_FALSE(holds_draft(1));
}

// A league ticked after the year was typed takes the year's tick, and its own again
// when a later year crosses back, whether the year field was still being edited or the
// row was ticked again.
TEST_F(NewGameDraftTickTest, ALeagueAddedAfterTheYearTakesTheYearsTick)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    // Here the year comes first and the league second, so the tick has to be settled when the
    // league joins and not only when the year changes.
    type_year(page, "1976");
    tick_row(page, 0);
    EXPECT_FALSE(holds_draft(1));
    // The page is built again after a row is ticked, as the program does: what the year
    // field knew of the majors' own tick must outlive it.
    page->create_page();
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->start_button, reinterpret_cast<intptr_t>(page),
                                               NEW_GAME_ADD_FICTIONAL);
    // Adding a league also selects it, so the selection tells the test which id the new league was
    // given. 0 would mean that none was added.
    const int32_t fictional = page->selected_league_id;
    ASSERT_NE(0, fictional);
    EXPECT_FALSE(holds_draft(fictional));
    type_year(page, "2008");
    // Both leagues cross the line after the page was rebuilt, and each gets back the tick that it
    // had of its own. This holds for the standard league as well as for the fictional one.
    EXPECT_TRUE(holds_draft(1));
    EXPECT_TRUE(holds_draft(fictional));
    type_year(page, "1976");
    // The row is taken out and put back while 1976 still stands in the field. League 1 returns
    // with the same id but as a new league, so its own tick must be noted afresh for the later
    // change to 2008.
    page->standard_league_boxes[0]->checked = false;
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->standard_league_boxes[0], reinterpret_cast<intptr_t>(page),
                                               NEW_GAME_STANDARD_LEAGUE);
    tick_row(page, 0);
    ASSERT_NE(nullptr, db_new->get_league(1));
    EXPECT_FALSE(holds_draft(1));
    type_year(page, "2008");
    EXPECT_TRUE(holds_draft(1));
}

// The user who wants an inaugural draft in a season of the reserve clause has one: the
// world is built as the tick says.
TEST_F(NewGameDraftTickTest, AUsersTickInAReserveClauseYearHoldsTheDraft)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    page->name_field->text = "Open Draft";
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->name_field, reinterpret_cast<intptr_t>(page), NEW_GAME_NAME);
    type_year(page, "1976");
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->start_button, reinterpret_cast<intptr_t>(page),
                                               NEW_GAME_ADD_FICTIONAL);
    const int32_t league_id = page->selected_league_id;
    ASSERT_NE(0, league_id);
    ASSERT_FALSE(holds_draft(league_id));
    // The user's tick comes after the year was typed, so it is the last word. The start must not
    // apply the rule of the year once more.
    tick_hold_draft(page, league_id, true);
    ASSERT_TRUE(holds_draft(league_id));
    // Start Game only opens the manager dialog. The dialog's command then sets the request, and
    // monitor carries it out, so the three calls have to come in this order.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(page->start_button, NEW_GAME_START, 0));
    ASSERT_NE(nullptr, page->manager_dialog);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
              GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->start_button, reinterpret_cast<intptr_t>(page),
                                                         NEW_GAME_MANAGERS_START));
    page->monitor();
    ASSERT_NE(nullptr, db);
    // After the start db holds the new game and db_new is empty. Whatever the page kept of the
    // game under creation is now reached through db.
    ASSERT_EQ(nullptr, db_new);
    EXPECT_EQ(1976, db->world->start_year);
    const LEAGUE* league = db->get_league(league_id);
    ASSERT_NE(nullptr, league);
    EXPECT_TRUE(league->start_fantasy_draft);
    // The tick alone would prove little, since the user set it. The pending event shows that the
    // world was really built with the draft.
    EXPECT_TRUE(db->world->has_pending_event(LEAGUE_EVENT_INAUGURAL_DRAFT, league_id));
}

TEST_F(NewGamePageTest, StartGameBuildsTheWorldOpensTheHomePageAndTheGameReopens)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    page->name_field->text = "Pennant Race";
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->name_field, reinterpret_cast<intptr_t>(page),
                                               NEW_GAME_NAME);
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->start_button, reinterpret_cast<intptr_t>(page),
                                               NEW_GAME_ADD_FICTIONAL);
    const int32_t league_id = page->selected_league_id;
    ASSERT_NE(0, league_id);
    // The test added no manager, yet one record is there once the dialog is open. The page
    // provides it, so the check for a missing manager cannot stop the start.
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(page->start_button, NEW_GAME_START, 0));
    ASSERT_NE(nullptr, page->manager_dialog);
    ASSERT_EQ(1, db_new->human_managers.count);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
              GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->start_button, reinterpret_cast<intptr_t>(page),
                                                         NEW_GAME_MANAGERS_START));
    // The handler only notes the request, and the world is built later in monitor. The flag is
    // cleared there, so the next monitor call does not start a second game.
    EXPECT_TRUE(start_new_game_requested);
    EXPECT_EQ(11, page->monitor());
    EXPECT_FALSE(start_new_game_requested);
    ASSERT_NE(nullptr, db);
    EXPECT_EQ(nullptr, db_new);
    // The typed name gets the ending ".lg", which is also the name of the folder below the saved
    // games.
    EXPECT_STREQ("Pennant Race.lg", db->game_name.c_str());
    EXPECT_TRUE(folder_exists("Pennant Race.lg/world.dat"));
    EXPECT_NE(nullptr, db->current_manager);
    // More than 16 * 20 = 320 players have to exist. This is a lower bound and not an exact
    // number, so changes in how rosters are filled do not break the test.
    EXPECT_GT(db->players.count, 16 * 20);
    // A logo for every club and for the league, in the game's pictures.
    const std::string images = db->html_images_folder->get_path();
    for (int32_t i = 0; i < db->teams.count; ++i)
        if (const auto* team = static_cast<const TEAM*>(db->teams.items[i]);
            team != nullptr && !team->deleted)
        {
            // An empty file name would turn the path below into the pictures folder itself, which
            // exists, so the length is checked first.
            ASSERT_GT(team->logo_file.length(), 0) << team->name.c_str();
            EXPECT_TRUE(fs::exists(images + "/" + team->logo_file.c_str())) << team->logo_file.c_str();
        }
    EXPECT_GT(db->get_league(league_id)->logo_file.length(), 0);
    manager->show_area(AREA_CONTENT);
    // get_current_page answers for the current area, so the content area is made current before
    // the page is read.
    manager->set_current_area(AREA_CONTENT);
    EXPECT_NE(nullptr, dynamic_cast<MANAGER_HOME_PAGE*>(WM_PAGE_BASE::get_current_page()))
        << "the manager's home page opens; shown instead: " << get_placeholder_text();

    // Saved and opened again: the same files.
    auto read_all = [this]
    {
        std::map<std::string, database_game_fixture::Bytes> files;
        // Only the .dat files directly in the game's folder are compared. Their save time is
        // removed first, because it changes with each save even when nothing else does.
        for (const auto& e : fs::directory_iterator(saved_games + "/Pennant Race.lg"))
            if (e.is_regular_file() && e.path().extension() == ".dat")
                files[e.path().filename().string()] = database_game_fixture::without_save_time(
                    database_game_fixture::read_bytes(e.path().string()), e.path().filename().string());
        return files;
    };
    ASSERT_TRUE(db->save_database(false));
    const auto first = read_all();
    DATABASE* reopened = new DATABASE("Pennant Race.lg");
    // The reopened game gets its own object. The old one is marked as not loaded and deleted, and
    // db is moved on before anything reads it again, since it would otherwise point to deleted
    // memory.
    db->game_loaded = 0;
    delete db;
    db = reopened;
    ASSERT_TRUE(db->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_TRUE(db->save_database(false));
    EXPECT_EQ(first.size(), read_all().size());
    const auto second = read_all();
    // The count is tested before at(), which would throw for a file that is missing in the second
    // save. Together with the equal sizes above, this finds missing, added and changed files
    // alike.
    for (const auto& [name, bytes] : first)
        EXPECT_TRUE(second.count(name) != 0 && second.at(name) == bytes)
            << name << " differs after reopening";

    // The build's reload is told not to make missing logos, and the reopened game keeps
    // that; opened as usual, a club whose logo has gone gets one drawn as it loads.
    const TEAM* club = nullptr;
    // Takes the first club of the started league that still exists. The loop ends as soon as club
    // is set.
    for (int32_t i = 0; i < db->teams.count && club == nullptr; ++i)
        if (const auto* team = static_cast<const TEAM*>(db->teams.items[i]);
            team != nullptr && !team->deleted && team->league_id == league_id)
            club = team;
    ASSERT_NE(nullptr, club);
    // The path is copied into a string of its own before the game is reopened, because club
    // belongs to the game that was open until then. The images string was copied for the same
    // reason.
    const std::string logo = images + "/" + club->logo_file.c_str();
    ASSERT_TRUE(fs::remove(logo));
    reset_new_world_services();
    // First with the setting at 0: the logo removed above has to stay away and the setting has to
    // outlast the reload. Then the same reload runs with 1 and the file must be back.
    db->make_missing_team_logos = 0;
    ASSERT_TRUE(new_world_services().reopen_game());
    EXPECT_EQ(0, db->make_missing_team_logos);
    EXPECT_FALSE(fs::exists(logo));
    db->make_missing_team_logos = 1;
    ASSERT_TRUE(new_world_services().reopen_game());
    EXPECT_TRUE(fs::exists(logo));
}

// The world's building order, each service recorded.
std::vector<std::string> calls;
// Begins with the services already in place and replaces them one by one, so a service not listed
// here keeps its real work. Each replacement adds its name to calls. That list is shared by the
// tests, so a test clears it before it uses this function.
NEW_WORLD_SERVICES recording_services()
{
    NEW_WORLD_SERVICES s = new_world_services();
    s.load_weather = [](DATABASE*) { calls.push_back("weather"); };
    s.create_missing_parks = [](DATABASE*) { calls.push_back("parks"); };
    s.create_schedules = [](DATABASE*) { calls.push_back("schedules"); };
    s.create_inaugural_draft = [](DATABASE*) { calls.push_back("draft"); };
    s.read_league_eras = [](DATABASE*) { calls.push_back("eras"); };
    s.generate_fictional_teams = [](DATABASE*) { calls.push_back("teams"); };
    s.copy_templates_and_images = [](DATABASE*, bool overwrite)
    { calls.push_back(overwrite ? "templates overwrite" : "templates"); };
    // The services that can fail report success here. The test of a failing save replaces only
    // this one and leaves the others as they are.
    s.save_game = [](DATABASE*)
    {
        calls.push_back("save");
        return true;
    };
    s.reopen_game = []
    {
        calls.push_back("reopen");
        return true;
    };
    s.create_missing_logos = [](DATABASE*) { calls.push_back("logos"); };
    s.generate_pictures = [](DATABASE*) { calls.push_back("pictures"); };
    s.save_big_files = [](DATABASE*)
    {
        calls.push_back("save big files");
        return true;
    };
    // The three services that work on a league add its id to the entry, so the expected list also
    // shows which league they were called for.
    s.create_initial_contracts = [](LEAGUE* l)
    { calls.push_back("contracts " + std::to_string(l->league_id)); };
    s.compute_team_finances = [](LEAGUE* l) { calls.push_back("finances " + std::to_string(l->league_id)); };
    s.compute_league_values = [](LEAGUE* l) { calls.push_back("values " + std::to_string(l->league_id)); };
    // Scouting and the computer managers are replaced without being recorded. The expected order
    // therefore does not depend on how many players or teams they are called for.
    s.scout_player = [](PLAYER*) {};
    s.populate_nations = [](DATABASE*) { calls.push_back("nations"); };
    s.run_computer_manager = [](TEAM*) {};
    return s;
}

TEST_F(NewGamePageTest, StartGameCallsTheWorldServicesInTheirOrderOnTheExchangedGame)
{
    calls.clear();
    // Assigned after SetUp reset the services, and TearDown resets them again, so the recording
    // ends with this test.
    new_world_services() = recording_services();
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    const int32_t id = add_default_fictional_league(db_new);
    LEAGUE* league = db_new->get_league(id);
    // Half a season of 81 games together with an attendance of 20,000 gives a result that can be
    // told apart from the value put in.
    league->rules_schedule_games_per_team = 81;
    league->rules_average_attendance = 20000;
    league->rules_financials = true;
    league->start_fantasy_draft = false;
    league->fictional_players = false;
    add_manager(db_new, "Ann", "Lee");
    // Kept for a comparison after the start: the game under creation itself becomes the open game,
    // the same object and not a copy. This can be seen here because the replaced reopen service
    // loads nothing.
    DATABASE* created = db_new;
    // Calls the start directly, without the manager dialog and without monitor, so only the
    // building of the world is tested.
    ASSERT_TRUE(page->start_game());
    EXPECT_EQ(created, db);
    const std::string l = std::to_string(id);
    const std::vector<std::string> expected = {
        "weather",        "parks",         "schedules",   "draft",  "eras",     "teams",
        "templates",      "save",          "reopen",      "logos",  "pictures", "save big files",
        "contracts " + l, "finances " + l, "values " + l, "nations"};
    EXPECT_EQ(expected, calls);
    // 20,000 rises by a third for half a season: 26,666.7, rounded to 26,667. It also shows that
    // the adjustment is applied once; a second time would raise it further.
    EXPECT_EQ(26667u, db->get_league(id)->rules_average_attendance);
    EXPECT_EQ(0, db->get_league(id)->rules_secondary_roster_limit);
    EXPECT_FALSE(db->get_league(id)->rules_rule_5);
    EXPECT_EQ(2008, db->world->date.get_year());
}

// Cancel leads back where the page was opened from: the start screen for its rows (its
// tabs build the page again in between), the open game's pages for the main menu's
// "Create New Game"; the bars' menus are on again either way.
TEST_F(NewGamePageTest, CancelLeadsBackToWhereThePageWasOpenedFrom)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(upper_area_page->menus_switched_off);
    // A tab of the page: the page is built again, and still knows where it came from.
    ASSERT_NE(nullptr, page->setup_panel);
    // Building the page again replaces the page object, so the old pointer is not used any more
    // and the new page is fetched before Cancel is sent.
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, page->handle_page(page->setup_panel, 0, 0));
    manager->show_area(AREA_CONTENT);
    page = dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, NEW_GAME_CANCEL, 0));
    // The start screen is reached through the service and not through the returned result, which
    // here is WM_RESULT_NOTHING. For the main menu it is the other way round: the result asks for
    // the areas and the counter stays at 1.
    EXPECT_EQ(1, start_screens);
    EXPECT_FALSE(upper_area_page->menus_switched_off);

    WM_RESULT_CODE result = 0;
    // The same page opened by the main menu's command from the top area. Only the way in differs,
    // so it must be what decides where Cancel leads.
    const SHELL_COMMAND_CALL menu{nullptr, 32, 0, SHELL_MAIN_MENU, AREA_TOP};
    ASSERT_TRUE(run_shell_command(menu, &result));
    manager->show_area(AREA_CONTENT);
    page = dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(WM_RESULT_SHOW_AREAS, page->handle_page(nullptr, NEW_GAME_CANCEL, 0));
    EXPECT_EQ(1, start_screens) << "the main menu's page went to the start screen";
}

TEST_F(NewGamePageTest, AFailingFirstSaveReopensNothingRemovesTheFolderAndShowsTheStartScreen)
{
    calls.clear();
    NEW_WORLD_SERVICES s = recording_services();
    s.save_game = [](DATABASE*)
    {
        calls.push_back("save");
        return false;
    };
    new_world_services() = s;
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    add_default_fictional_league(db_new);
    add_manager(db_new, "Ann", "Lee");
    // The name is copied before the start, because a failed start drops the new game and its name
    // goes with it.
    const std::string folder = db_new->game_name.c_str();
    EXPECT_FALSE(page->start_game());
    // The list ends with "save": no reopening, no pictures, no contracts and no finances once the
    // first save has failed.
    EXPECT_EQ(std::vector<std::string>(
                  {"weather", "parks", "schedules", "draft", "eras", "teams", "templates", "save"}),
              calls);
    // Neither the failed game nor an earlier one is open afterwards, which is why the page goes to
    // the start screen. The half-made folder is removed, so its name is free for another try.
    EXPECT_EQ(nullptr, db);
    EXPECT_FALSE(folder_exists(folder));
    EXPECT_EQ(1, start_screens);
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_NE(std::string::npos, hooks.errors.back().find("could not be saved"));
}

TEST_F(NewGamePageTest, AnOpenGameThatCannotBeSavedStaysOpenAndTheNewGameWaits)
{
    // The open game's folder is a file, so its save cannot succeed.
    std::ofstream(saved_games + "/Old.lg") << "x";
    // An open game made by hand, with just enough for the page to see one: a world and the flag
    // that says it is loaded.
    auto* old = new DATABASE("Old.lg");
    old->world = new WORLD();
    old->game_loaded = 1;
    db = old;
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    add_default_fictional_league(db_new);
    add_manager(db_new, "Ann", "Lee");
    DATABASE* created = db_new;
    EXPECT_FALSE(page->start_game());
    // Saving the open game comes before the exchange. When it fails, both pointers stay as they
    // were, so the user loses neither the old game nor the setup and can try again.
    EXPECT_EQ(old, db);
    EXPECT_EQ(created, db_new);
    EXPECT_EQ("The open game could not be saved, so the new game was not started.", page->last_box_text);
    old->game_loaded = 0;
}

// ---- pieces of the world's creation ----

TEST_F(NewGamePageTest, BirthDatesMoveIntoTheWorldsTimeAndAttendanceFollowsTheSeason)
{
    CALENDAR_DATE born;
    born.set_date(29, 2, 1980);
    // The result is a person who is 30 on 1 January 2012. Born on 28 February 1981 the birthday is
    // still to come, so the year is 1981 and not 2012 - 30 = 1982. 1981 has no 29 February, so the
    // day becomes 28.
    move_birth_date_into_world(&born, 30, 2012);
    EXPECT_EQ(28, born.get_day());
    EXPECT_EQ(2, born.get_month());
    EXPECT_EQ(1981, born.get_year());
    born.set_date(1, 1, 1970);
    // Someone born on 1 January has already had the birthday on that day, so here the year is 2012
    // - 30 = 1982.
    move_birth_date_into_world(&born, 30, 2012);
    EXPECT_EQ(1982, born.get_year());
    EXPECT_EQ(26667u, scale_attendance_to_season(20000, 81));
    EXPECT_EQ(20000u, scale_attendance_to_season(20000, 162));
    // A season of 0 games leaves the attendance as it is, the same as a full one of 162, so the
    // calculation must not divide by a missing season length.
    EXPECT_EQ(20000u, scale_attendance_to_season(20000, 0));
    // Even with nothing to scout there is one step. The values fit steps of fifty: 50 still needs
    // one and 51 needs a second.
    EXPECT_EQ(1, count_scouting_steps(0));
    EXPECT_EQ(1, count_scouting_steps(50));
    EXPECT_EQ(2, count_scouting_steps(51));
}

TEST_F(NewGamePageTest, TheFirstDayPlaysTwoDaysOnlyForAManagerWhoseLeagueOpensWithItsDraft)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    const int32_t id = add_default_fictional_league(db_new);
    add_manager(db_new, "Ann", "Lee");
    ASSERT_TRUE(page->start_game());
    // The date is copied by value, because the world's own date moves on while the days are
    // played.
    const CALENDAR_DATE start = db->world->date;
    // The manager has no team yet, so no day may be played for him, and the date has to stay where
    // it was.
    GAME_CREATE_NEW_GAME_PAGE::finish_first_day();
    EXPECT_TRUE(same_date(db->world->date, start));
    LEAGUE* league = db->get_league(id);
    auto* manager_record = static_cast<HUMAN_MANAGER*>(db->human_managers.items[0]);
    const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[0]);
    const auto* division = static_cast<const DIVISION*>(sub->divisions.items[0]);
    TEAM* team = db->get_team(*static_cast<const int32_t*>(division->teams.items[0]));
    // Both conditions are put in place here: the manager gets a team of the league, and the league
    // gets a draft to open with. Only then does the first day go further.
    team->appoint_human_manager(manager_record);
    league->next_draft_type = 1;
    GAME_CREATE_NEW_GAME_PAGE::finish_first_day();
    // The draft day may hold the second day up for the manager's pick.
    EXPECT_GE(db->world->date.get_days_since(start), 1);
}
// The Templates menu: the setup saved under a typed name (told in an "Information"
// box), the same name again refused and the first file kept, names that could leave
// the folder refused before anything is written, and "Load World Template" loading the
// saved setup back into a fresh game under creation, whose page then lists its league.
TEST_F(NewGamePageTest, TheTemplatesMenuSavesTheSetupAndLoadsItBack)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    fs::create_directories(paths.custom + "/database/nation_flags");
    const int32_t id = add_default_fictional_league(db_new);
    ASSERT_NE(0, id);
    auto type_and_save = [&](const char* name) -> WM_RESULT_CODE
    {
        // Opens the dialog, types the name and presses its button the way a user does. It uses
        // EXPECT and checks for null by hand, because a lambda that returns a value cannot hold an
        // ASSERT.
        EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, NEW_GAME_SAVE_TEMPLATE, 0));
        ENTER_TEXT_DIALOG* dialog = nullptr;
        // The page does not hand the dialog out, so it is looked up by its type among the top
        // level objects. The last match wins, which is why no earlier dialog may be left open.
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<ENTER_TEXT_DIALOG*>(o))
                dialog = d;
        EXPECT_NE(nullptr, dialog);
        if (dialog == nullptr)
            return WM_RESULT_NOTHING;
        dialog->input->set_text(name);
        WM_BUTTON* save = nullptr;
        // Buttons are found by the command stored in their record, in user_data_1 for this dialog,
        // so the test does not depend on their order or caption.
        for (int32_t i = 0; i < dialog->record_count; ++i)
            if (dialog->records[i].user_data_1 == NEW_GAME_SAVE_TEMPLATE_OK)
                save = dialog->records[i].button;
        EXPECT_NE(nullptr, save);
        const WM_RESULT_CODE result = page->handle_page(save, NEW_GAME_SAVE_TEMPLATE_OK, 0);
        // The handler only returns the wish to close. Nothing acts on it in the test, so the
        // dialogs are closed here and the next call finds its own dialog and not this one.
        manager->close_all_dialogs(true);
        return result;
    };
    const std::string file = paths.custom + "/world_templates/Classic.wtp";
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, type_and_save("Classic"));
    EXPECT_EQ("Saved template successfully!", page->last_box_text);
    ASSERT_TRUE(fs::exists(file));
    // The contents are kept to prove that the second save under the same name leaves the first
    // file alone, byte for byte.
    const std::string first = kwel_test::read_file(file);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, type_and_save("Classic"));
    EXPECT_EQ("Could not save template! File already exists?", page->last_box_text);
    EXPECT_EQ(first, kwel_test::read_file(file));
    // These are refused with WM_RESULT_NOTHING, so the dialog stays open for another try, while a
    // name already in use closes it. The empty name has a message of its own, which the test picks
    // by the first character.
    for (const char* bad : {"../x", ".hidden", "x..y", ""})
    {
        EXPECT_EQ(WM_RESULT_NOTHING, type_and_save(bad)) << bad;
        EXPECT_NE(page->last_box_text.find(bad[0] == 0 ? "enter a name" : "may hold only"), std::string::npos)
            << bad << ": " << page->last_box_text;
    }
    // Counts the entries of the template folder: after two saves of "Classic" and four refused
    // names there is exactly one file.
    EXPECT_EQ(1u, static_cast<size_t>(std::distance(fs::directory_iterator(paths.custom + "/world_templates"),
                                                     fs::directory_iterator())));

    // A fresh game under creation, then the template dialog over the page.
    page = open_page();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(get_included_leagues(db_new).empty());
    // A value that neither the page nor the dialog would set, so the 0 found below proves that the
    // page cleared the flag and did not just find it empty.
    local_user.template_loaded = 5;
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(nullptr, NEW_GAME_LOAD_TEMPLATE, 0));
    LOAD_TEMPLATE_DIALOG* dialog = nullptr;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* d = dynamic_cast<LOAD_TEMPLATE_DIALOG*>(o))
            dialog = d;
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(0, local_user.template_loaded) << "the page clears the flag before it opens the dialog";
    ASSERT_EQ(1, dialog->get_template_count());
    EXPECT_EQ("Classic.wtp", dialog->get_template_name(0));
    // The list's own callback runs before the load button's, in the order in which a user picks a
    // template and then confirms it.
    LOAD_TEMPLATE_DIALOG::handle_callback(dialog->get_grid(), reinterpret_cast<intptr_t>(dialog), 0);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
              LOAD_TEMPLATE_DIALOG::handle_callback(dialog->get_load_button(), reinterpret_cast<intptr_t>(dialog),
                                                    LOAD_TEMPLATE_DIALOG::LOAD_COMMAND));
    // The flag goes from 0 to 1 only when a template was loaded, which lets the page tell a load
    // from a dialog that was merely closed.
    EXPECT_EQ(1, local_user.template_loaded);
    ASSERT_EQ(1u, get_included_leagues(db_new).size());
    EXPECT_FALSE(db_new->teams.count == 0);
    manager->close_all_dialogs(true);
    // Every area was asked to rebuild: the page, built again, offers Start Game on the
    // league.
    const WM_BUTTON* old_start = page->start_button;
    // The template is already in the game, but the button still shows the state from before. It is
    // the rebuild on the next frame that enables it.
    EXPECT_FALSE(old_start->enabled);
    frame();
    EXPECT_NE(old_start, page->start_button);
    EXPECT_TRUE(page->start_button->enabled);
}
// The start screen's "Import VORN 6.12 / 6.5 Game": the page with the league chooser on
// its first frame and no wizard; the chosen folder's league joins the game under
// creation, and a game started with it keeps its clubs, players and schedule when it is
// saved and opened again.
TEST_F(NewGamePageTest, ThePreviousGenerationImportOpensTheChooserAndItsLeagueStartsAGame)
{
    const std::string league_folder = kwel_test::make_temp_folder("vorn6");
    previous_league_writer::LEAGUE_FOLDER::small_league().write(league_folder);
    // The chooser starts above the program's base folder, which start-up registers.
    set_path_variable("$MYBASE", kwel_test::folder_at(kwel_test::make_temp_folder("base")));
    // The option that normally opens the wizard on a new game is switched on, so the check below
    // proves that the import keeps it away.
    always_open_wizard = true;
    WM_RESULT_CODE result = 0;
    const SHELL_COMMAND_CALL call{nullptr, 16, 0, SHELL_START_SCREEN, AREA_START_SCREEN};
    ASSERT_TRUE(run_shell_command(call, &result));
    EXPECT_EQ(11, result);
    manager->show_area(AREA_CONTENT);
    auto* page = dynamic_cast<GAME_CREATE_NEW_GAME_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(nullptr, page);
    // The chooser is not there when the page is made but opens on its first frame. The second
    // frame further down shows that it does not open once more.
    frame();
    SELECT_FILE_DIALOG* chooser = nullptr;
    for (WM_SCREEN_OBJECT* o : top_level_list)
    {
        EXPECT_EQ(nullptr, dynamic_cast<WIZARD_DIALOG*>(o)) << "no wizard over the import";
        if (auto* d = dynamic_cast<SELECT_FILE_DIALOG*>(o))
            chooser = d;
    }
    ASSERT_NE(nullptr, chooser);
    // find has to return 0, so the key must begin with this text and not just contain it.
    EXPECT_EQ(0u, chooser->recent_key.find("VORN6"));
    frame();
    int32_t choosers = 0;
    for (WM_SCREEN_OBJECT* o : top_level_list)
        choosers += dynamic_cast<SELECT_FILE_DIALOG*>(o) != nullptr;
    EXPECT_EQ(1, choosers) << "the chooser opens once";
    // The folder is set directly instead of being clicked through. refresh then reads it again,
    // which enables the confirm button when the file is found.
    chooser->current_folder = kwel_test::folder_at(league_folder);
    chooser->refresh();
    WM_BUTTON* confirm = nullptr;
    // This dialog keeps the command in user_data_2, unlike the text dialog above, which has it in
    // user_data_1.
    for (int32_t i = 0; i < chooser->record_count; ++i)
        if (chooser->records[i].user_data_2 == NEW_GAME_PREVIOUS_LEAGUE_CONFIRM)
            confirm = chooser->records[i].button;
    ASSERT_NE(nullptr, confirm);
    EXPECT_TRUE(confirm->enabled) << "the folder's league.dat can be confirmed";
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
              GAME_CREATE_NEW_GAME_PAGE::handle_callback(confirm, reinterpret_cast<intptr_t>(page),
                                                         NEW_GAME_PREVIOUS_LEAGUE_CONFIRM));
    EXPECT_EQ("Import Complete!", page->last_box_text);
    const int32_t league_id = page->selected_league_id;
    // The imported league gets the id 100. The checks after the start and after reopening look it
    // up by this number, so it has to stay the same throughout.
    ASSERT_EQ(100, league_id);
    manager->close_all_dialogs(true);
    frame();
    ASSERT_EQ(1u, get_included_leagues(db_new).size());
    // The start year comes from the imported league; the test typed none.
    EXPECT_EQ(2005, db_new->world->start_year);

    page->name_field->text = "Old Times";
    GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->name_field, reinterpret_cast<intptr_t>(page), NEW_GAME_NAME);
    EXPECT_EQ(WM_RESULT_NOTHING, page->handle_page(page->start_button, NEW_GAME_START, 0));
    ASSERT_NE(nullptr, page->manager_dialog) << page->last_box_text;
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL,
              GAME_CREATE_NEW_GAME_PAGE::handle_callback(page->start_button, reinterpret_cast<intptr_t>(page),
                                                         NEW_GAME_MANAGERS_START));
    EXPECT_EQ(11, page->monitor()) << page->last_box_text;
    ASSERT_NE(nullptr, db);
    // Puts the league into one line of text: its clubs with their short names in list order, then
    // the number of players and of games. All-star teams and games of another type are left out,
    // so one comparison before and after reopening covers everything.
    auto summary = [](DATABASE* game, int32_t id)
    {
        std::string out;
        for (int32_t i = 0; i < game->teams.count; ++i)
            if (auto* t = static_cast<TEAM*>(game->teams.items[i]);
                t != nullptr && !t->deleted && t->league_id == id && t->allstar_team == 0)
                out += std::string(t->name.c_str()) + "/" + t->abbr.c_str() + ";";
        int32_t players = 0, games = 0;
        for (int32_t i = 0; i < game->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(game->players.items[i]);
                p != nullptr && !p->is_deleted() && p->league_id == id)
                ++players;
        for (int32_t i = 0; i < game->world->scheduled_games.count; ++i)
            if (auto* g = static_cast<SCHEDULED_GAME*>(game->world->scheduled_games.items[i]);
                g != nullptr && !g->deleted && g->league_id == id && g->game_type == 0)
                ++games;
        return out + " players " + std::to_string(players) + " games " + std::to_string(games);
    };
    const std::string started = summary(db, league_id);
    EXPECT_EQ("Avalon/AA;Brookfield/BB;Cedar Hill/CC;Dunmore/DD; players 8 games 3", started);
    ASSERT_TRUE(db->save_database(false));
    DATABASE* reopened = new DATABASE("Old Times.lg");
    db->game_loaded = 0;
    delete db;
    db = reopened;
    ASSERT_TRUE(db->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    // The same summary after reopening: four clubs, eight players and three games came from the
    // import, and the start neither filled them up nor threw them away.
    EXPECT_EQ(started, summary(db, league_id));
    // The option and the path variable are global and not covered by TearDown, so the test takes
    // both back itself.
    always_open_wizard = false;
    remove_path_variable("$MYBASE");
}
} // namespace

namespace
{
// The wizard's historical road on the game under creation: the season is checked before
// the import, the sample's 1998 becomes the league with Triple A below it and its
// ratings recalculated each season, START GAME opens the manager's home page and the
// saved game opens again with the league as it was built.
TEST_F(NewGamePageTest, TheHistoricalWizardStartsAGameOnTheSamplesSeasonThatReopens)
{
    GAME_CREATE_NEW_GAME_PAGE* page = open_page();
    ASSERT_NE(nullptr, page);
    WIZARD_DIALOG* wizard = open_wizard_on_new_game();
    ASSERT_NE(nullptr, wizard);
    // run_command carries out a command, and monitor then brings the wizard's current page up to
    // date. The pair is repeated throughout this test, and wizard->current is read only after
    // monitor.
    wizard->run_command(WIZARD_CREATE_HISTORICAL);
    wizard->monitor();
    ASSERT_EQ(WIZARD_PAGE_HISTORICAL_DATABASE, wizard->current.page);
    EXPECT_EQ("Historical League Creation Wizard - Step 1 out of 6", wizard->current.title);
    // The sample is looked for below the working directory, so the tests have to run from the
    // folder that holds data/historical_sample.
    db_new->historical_import_options.source_folder.set_from_absolute_path(
        (fs::current_path() / "data" / "historical_sample").string().c_str());
    NEW_GAME_TAB_CONTEXT c = wizard->make_context();
    // 1801 to 1870 are raised to the first season there is; 1800 is refused at Next.
    wizard->table.apply_text(c, WIZARD_SEASON_YEAR, 0, "1850", db_new);
    // Typing corrects 1850 to 1871 at once, while 1800 stays in the field and is refused only at
    // Next. That is why the two years are tested one after the other.
    EXPECT_EQ(1871, db_new->historical_import_options.start_year);
    wizard->table.apply_text(c, WIZARD_SEASON_YEAR, 0, "1800", db_new);
    EXPECT_EQ(1800, db_new->historical_import_options.start_year);
    const int32_t leagues_before = db_new->world->leagues.count;
    EXPECT_EQ(WM_RESULT_NOTHING, wizard->run_command(WIZARD_NEXT));
    // The range is the chosen folder's own: the sample holds 1926 to 1999.
    EXPECT_NE(std::string::npos, wizard->last_box_text.find("between 1926 and 1999"))
        << wizard->last_box_text;
    // The refusal leaves nothing behind: no league id, the same step and as many leagues as
    // before. The user can correct the year and press Next again.
    EXPECT_EQ(-1, wizard->created_league_id);
    EXPECT_EQ(1, wizard->step);
    EXPECT_EQ(leagues_before, db_new->world->leagues.count);
    wizard->monitor();
    c = wizard->make_context();
    wizard->table.apply_text(c, WIZARD_SEASON_YEAR, 0, "1998", db_new);
    // Switched on by hand so that the 0 after the import shows that Next resets it.
    db_new->historical_import_options.keep_season_statistics = 1;
    EXPECT_EQ(WM_RESULT_NOTHING, wizard->run_command(WIZARD_NEXT));
    const int32_t league_id = wizard->created_league_id;
    ASSERT_GT(league_id, 0) << wizard->last_box_text;
    EXPECT_EQ(0, db_new->historical_import_options.keep_season_statistics);
    EXPECT_TRUE(db_new->get_league(league_id)->historical_league);
    // The one typed year has to reach the world's start year, its date and the wizard's own year,
    // or the later pages would work with another season.
    EXPECT_EQ(1998, db_new->world->start_year);
    EXPECT_EQ(1998, db_new->world->date.get_year());
    EXPECT_EQ(1998, wizard->local_year);
    for (const uint8_t level : wizard->minor_levels)
        EXPECT_EQ(0, level) << "a historical league starts without minor leagues chosen";
    wizard->monitor();
    ASSERT_EQ(WIZARD_PAGE_NAMES, wizard->current.page);
    // Once the season is imported there is no way back to its choice, which could otherwise import
    // a second league.
    EXPECT_FALSE(wizard->current.previous_shown);
    wizard->run_command(WIZARD_NEXT);
    wizard->monitor();
    ASSERT_EQ(WIZARD_PAGE_MINOR_LEAGUES, wizard->current.page);
    // Ghost players fill the minors: no fictional players to block.
    c = wizard->make_context();
    EXPECT_TRUE(wizard->table.apply_value(c, WIZARD_FULL_MINOR_ROSTERS, 0, 0).rebuild);
    // The rule is set on the league by hand, in conflict with the choice just made. The rebuilt
    // page has to show it disabled and with the value 0 all the same.
    db_new->get_league(league_id)->rules_block_fictional_players = true;
    wizard->step_rebuild_requested = true;
    wizard->monitor();
    // Without the flag, a page that does not show the row at all would pass, since the checks
    // inside the loop would never run.
    bool block_shown = false;
    for (const SHOWN_SETTING_ROW& s : build_setting_rows(wizard->table.get_rows(), wizard->make_context()))
        if (s.command == WIZARD_BLOCK_FICTIONAL_PLAYERS)
        {
            block_shown = true;
            EXPECT_FALSE(s.enabled);
            EXPECT_EQ(0, s.value);
        }
    EXPECT_TRUE(block_shown);
    c = wizard->make_context();
    // The number added to the command is the league level: + 2 leads to a league of level 2, as
    // checked below. The wizard's own minor_levels array starts at that level, so its entry 0
    // means the same.
    wizard->table.apply_value(c, WIZARD_MINOR_LEVEL + 2, 0, 1);
    wizard->run_command(WIZARD_NEXT);
    wizard->monitor();
    ASSERT_EQ(WIZARD_PAGE_HISTORICAL_OPTIONS, wizard->current.page);
    std::vector<int32_t> minors;
    for (int32_t i = 0; i < db_new->world->leagues.count; ++i)
        if (const auto* l = static_cast<const LEAGUE*>(db_new->world->leagues.items[i]);
            l != nullptr && l->parent_league_id == league_id)
            minors.push_back(l->league_id);
    // Exactly one league may have the new one as its parent: the level chosen above and none
    // besides.
    ASSERT_EQ(1u, minors.size());
    EXPECT_EQ(2, db_new->get_league(minors[0])->league_level);
    LEAGUE* league = db_new->get_league(league_id);
    EXPECT_EQ(40, league->rules_secondary_roster_limit);
    EXPECT_TRUE(league->rules_rule_5);
    EXPECT_EQ(10, league->rules_dfa_period_length);
    // Recalculated ratings: no totals adjustment, positions from the real seasons.
    c = wizard->make_context();
    // A single choice changes three rules on the league: ratings are recalculated, the totals are
    // no longer adjusted and the roles come from the real statistics.
    EXPECT_TRUE(wizard->table.apply_value(c, WIZARD_RECALCULATE_RATINGS, 0, 1).rebuild);
    EXPECT_TRUE(league->rules_recalc_ratings);
    EXPECT_FALSE(league->rules_adjust_totals_modifiers);
    EXPECT_TRUE(league->rules_roles_from_real_stats);
    // An expansion draft without expansion is set up by hand as a contradiction. The rebuild of
    // the step has to clear it, so a user who goes back and forth cannot keep it.
    league->rules_hold_expansion_draft = true;
    league->rules_auto_expand = false;
    wizard->step_rebuild_requested = true;
    wizard->monitor();
    EXPECT_FALSE(league->rules_hold_expansion_draft) << "no expansion draft without expansion";
    wizard->run_command(WIZARD_NEXT);
    wizard->monitor();
    ASSERT_EQ(WIZARD_PAGE_PICTURES, wizard->current.page);
    wizard->run_command(WIZARD_NEXT);
    wizard->monitor();
    ASSERT_EQ(WIZARD_PAGE_MANAGER, wizard->current.page);
    EXPECT_EQ("START GAME", wizard->current.next_caption);
    c = wizard->make_context();
    wizard->table.apply_text(c, WIZARD_GAME_NAME, 0, "Season 1998", db_new);
    ASSERT_FALSE(wizard->table.get_rows().empty());
    // The wizard does not build the world itself. It sets the same request as the page's own
    // dialog, and the page's monitor carries it out after the wizard is closed.
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, wizard->run_command(WIZARD_NEXT));
    EXPECT_TRUE(start_new_game_requested);
    manager->close_all_dialogs(true);
    EXPECT_EQ(11, page->monitor()) << page->last_box_text;
    ASSERT_NE(nullptr, db);
    EXPECT_EQ(1998, db->world->start_year);
    manager->show_area(AREA_CONTENT);
    manager->set_current_area(AREA_CONTENT);
    EXPECT_NE(nullptr, dynamic_cast<MANAGER_HOME_PAGE*>(WM_PAGE_BASE::get_current_page()))
        << "the manager's home page opens; shown instead: " << get_placeholder_text();

    // One line for the league, compared before and after reopening. Both returns are std::string,
    // because the lambda's type has to be the same for each. Players enter only as present or not,
    // so their number is not part of the comparison.
    auto summary = [](DATABASE* game, int32_t id)
    {
        const LEAGUE* l = game->get_league(id);
        if (l == nullptr)
            return std::string("no league");
        int32_t players = 0, minor_leagues = 0;
        for (int32_t i = 0; i < game->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(game->players.items[i]); p != nullptr && !p->is_deleted())
                ++players;
        for (int32_t i = 0; i < game->world->leagues.count; ++i)
            if (const auto* m = static_cast<const LEAGUE*>(game->world->leagues.items[i]);
                m != nullptr && m->parent_league_id == id && m->league_level == 2)
                ++minor_leagues;
        return std::string(l->name.c_str()) + " historical " + std::to_string(l->historical_league) + " recalc " +
               std::to_string(l->rules_recalc_ratings) + " triple A " + std::to_string(minor_leagues) +
               " players " + std::to_string(players > 0);
    };
    const std::string started = summary(db, league_id);
    EXPECT_NE(std::string::npos, started.find("historical 1 recalc 1 triple A 1 players 1")) << started;
    ASSERT_TRUE(db->save_database(false));
    const std::string folder = db->game_name.c_str();
    DATABASE* reopened = new DATABASE(folder.c_str());
    db->game_loaded = 0;
    delete db;
    db = reopened;
    ASSERT_TRUE(db->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_EQ(started, summary(db, league_id));
    EXPECT_EQ(1998, db->world->start_year);
}
} // namespace

namespace
{
// The saved game's .dat files without their save times, for save, reopen, save.
std::map<std::string, database_game_fixture::Bytes> read_saved_game(const std::string& folder)
{
    std::map<std::string, database_game_fixture::Bytes> files;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.is_regular_file() && e.path().extension() == ".dat")
            files[e.path().filename().string()] = database_game_fixture::without_save_time(
                database_game_fixture::read_bytes(e.path().string()), e.path().filename().string());
    return files;
}

// Counts the players who are not deleted. A league_id of 0 means all of them, including those in
// no league, such as players who wait in the pool for a draft.
int32_t count_living_players(const DATABASE* game, int32_t league_id)
{
    int32_t n = 0;
    for (int32_t i = 0; i < game->players.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(game->players.items[i]);
            p != nullptr && !p->is_deleted() && (league_id == 0 || p->league_id == league_id))
            ++n;
    return n;
}

// Counts the games of one league that are not deleted, whatever their type. A removed game stays
// in the list with its flag set, so the length of the list would be too high.
int32_t count_scheduled_games(const DATABASE* game, int32_t league_id)
{
    int32_t n = 0;
    for (int32_t i = 0; i < game->world->scheduled_games.count; ++i)
        if (const auto* g = static_cast<const SCHEDULED_GAME*>(game->world->scheduled_games.items[i]);
            g != nullptr && g->league_id == league_id && !g->deleted)
            ++n;
    return n;
}

class WizardGameTest : public NewGamePageTest
{
  protected:
    // The wizard's fictional road on the game under creation, page by page to START GAME;
    // the started game is the open one afterwards. The league's id, or 0.
    int32_t start_fictional_wizard_game(const char* name)
    {
        GAME_CREATE_NEW_GAME_PAGE* page = open_page();
        if (page == nullptr)
            return 0;
        WIZARD_DIALOG* wizard = open_wizard_on_new_game();
        if (wizard == nullptr)
            return 0;
        wizard->run_command(WIZARD_CREATE_FICTIONAL);
        // The league exists as soon as the fictional road is chosen, not only at its end, so its
        // id can be read already on the first page.
        const int32_t league_id = wizard->created_league_id;
        // All levels are cleared before one is chosen, so the result does not depend on what the
        // wizard proposes. Entry 0 gives one league of level 2 below the new one.
        for (uint8_t& level : wizard->minor_levels)
            level = 0;
        wizard->minor_levels[0] = 1;
        const WIZARD_PAGE pages[] = {WIZARD_PAGE_STRUCTURE, WIZARD_PAGE_NAMES,    WIZARD_PAGE_MINOR_LEAGUES,
                                     WIZARD_PAGE_DRAFT,     WIZARD_PAGE_SCHEDULE, WIZARD_PAGE_PICTURES,
                                     WIZARD_PAGE_MANAGER};
        for (size_t i = 0; i < std::size(pages); ++i)
        {
            // The road's first page is already there after the create command, so Next is sent
            // only from the second one on. That makes six steps for seven pages, and the Next
            // after the loop starts the game.
            if (i > 0)
                wizard->run_command(WIZARD_NEXT);
            wizard->monitor();
            EXPECT_EQ(pages[i], wizard->current.page) << i;
        }
        EXPECT_EQ("START GAME", wizard->current.next_caption);
        NEW_GAME_TAB_CONTEXT c = wizard->make_context();
        wizard->table.apply_text(c, WIZARD_GAME_NAME, 0, name, db_new);
        EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, wizard->run_command(WIZARD_NEXT));
        manager->close_all_dialogs(true);
        EXPECT_EQ(11, page->monitor()) << page->last_box_text;
        // A start that worked leaves the game in db and nothing in db_new. Anything else gives 0,
        // which the callers turn into a failure with their ASSERT_GT.
        if (db == nullptr || db_new != nullptr)
            return 0;
        manager->show_area(AREA_CONTENT);
        manager->set_current_area(AREA_CONTENT);
        return league_id;
    }

    // Saved, opened again from its folder and saved again: every file as before.
    void expect_save_reopen_save_identical(const char* when)
    {
        // The helper runs more than once in a test, and the trace adds to each failure which of
        // the calls it came from.
        SCOPED_TRACE(when);
        ASSERT_TRUE(db->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        const std::string folder = saved_games + "/" + db->game_name.c_str();
        const auto first = read_saved_game(folder);
        // With no files at all the comparison below would succeed without having compared
        // anything.
        ASSERT_FALSE(first.empty());
        // The name is read from the old game while it still exists. Only then is that game marked
        // as not loaded and deleted, and db moves on to the new object.
        DATABASE* reopened = new DATABASE(db->game_name.c_str());
        db->game_loaded = 0;
        delete db;
        db = reopened;
        ASSERT_TRUE(db->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
        ASSERT_TRUE(db->save_database(false));
        const auto second = read_saved_game(folder);
        EXPECT_EQ(first.size(), second.size());
        for (const auto& [file, bytes] : first)
        {
            ASSERT_TRUE(second.count(file) != 0) << file << " is missing after reopening";
            if (second.at(file) != bytes)
            {
                const auto& other = second.at(file);
                size_t at = 0;
                // Walks to the first byte that differs. When one file is just longer, the walk
                // stops at the end of the shorter: sizes 10 and 12 with the same beginning give
                // byte 10. The failure does not stop the loop, so every file that differs is
                // reported.
                while (at < bytes.size() && at < other.size() && bytes[at] == other[at])
                    ++at;
                ADD_FAILURE() << file << " differs after reopening: sizes " << bytes.size() << " and " << other.size()
                              << ", first difference at byte " << at;
            }
        }
    }
};

// The fictional road by its pages: START GAME opens the manager's home page on a game
// whose league has its Triple A below it, and the saved game opens again unchanged.
// The same wizard opened on that running game then adds a second league with its
// inaugural draft, parks, rosters and schedule, and the game still saves, reopens
// and saves byte for byte.
TEST_F(WizardGameTest, TheFictionalRoadStartsAGameThatReopensAndAddsALeagueToIt)
{
    const int32_t league_id = start_fictional_wizard_game("Wizard World");
    ASSERT_GT(league_id, 0);
    EXPECT_NE(nullptr, dynamic_cast<MANAGER_HOME_PAGE*>(WM_PAGE_BASE::get_current_page()))
        << "shown instead: " << get_placeholder_text();
    ASSERT_NE(nullptr, db->get_league(league_id));
    // The wizard's league opens with its inaugural draft: the players wait in the pool.
    EXPECT_TRUE(db->world->has_pending_event(LEAGUE_EVENT_INAUGURAL_DRAFT, league_id));
    // Counted over all leagues and not for this one, because before the draft the players do not
    // belong to a club of the league yet.
    EXPECT_GT(count_living_players(db, 0), 16 * 20);
    EXPECT_GT(count_scheduled_games(db, league_id), 0);
    expect_save_reopen_save_identical("the started game");
    // db now points to the reopened game, so from here on the checks speak of what was loaded from
    // disk.
    ASSERT_NE(nullptr, db->get_league(league_id)) << "the league reopens";
    int32_t triple_a = 0;
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        if (const auto* l = static_cast<const LEAGUE*>(db->world->leagues.items[i]);
            l != nullptr && !l->deleted && l->parent_league_id == league_id && l->league_level == 2)
            ++triple_a;
    EXPECT_EQ(1, triple_a);

    // On the running game, as the game setup page opens it.
    const int32_t start_year = db->world->start_year;
    // The numbers from before the wizard runs. The second league has to show up as a difference to
    // them, and the first league's games have to stay equal.
    const int32_t leagues_before = db->world->leagues.count;
    const int32_t games_before = count_scheduled_games(db, league_id);
    const int32_t players_before = count_living_players(db, 0);
    WIZARD_DIALOG* wizard = open_wizard_on_open_game();
    ASSERT_NE(nullptr, wizard);
    // On a running game the same wizard works on db and not on db_new. Its last page is therefore
    // WIZARD_PAGE_READY with "ADD LEAGUE" instead of the manager page with "START GAME".
    EXPECT_FALSE(wizard->is_on_creation());
    wizard->run_command(WIZARD_CREATE_FICTIONAL);
    const int32_t added = wizard->created_league_id;
    ASSERT_GT(added, 0);
    ASSERT_NE(added, league_id);
    // With every level at 0 the wizard adds only the league itself, which is why the number of
    // leagues may grow by exactly one.
    for (uint8_t& level : wizard->minor_levels)
        level = 0;
    // Six times Next leads from the first page to the last. monitor comes before each, because the
    // current page has to be up to date to recognise the draft page, where the inaugural draft is
    // switched on.
    for (int32_t s = 1; s < 7; ++s)
    {
        wizard->monitor();
        if (wizard->current.page == WIZARD_PAGE_DRAFT)
        {
            NEW_GAME_TAB_CONTEXT c = wizard->make_context();
            wizard->table.apply_value(c, OPTIONS_FANTASY_DRAFT, 0, 1);
        }
        wizard->run_command(WIZARD_NEXT);
    }
    wizard->monitor();
    ASSERT_EQ(WIZARD_PAGE_READY, wizard->current.page);
    EXPECT_EQ("ADD LEAGUE", wizard->current.next_caption);
    EXPECT_EQ(WM_RESULT_CLOSE_TOP_LEVEL, wizard->run_command(WIZARD_NEXT));
    manager->close_all_dialogs(true);
    // Adding a league must not touch the calendar of the world that is already running.
    EXPECT_EQ(start_year, db->world->start_year);
    EXPECT_EQ(leagues_before + 1, db->world->leagues.count) << "no minor league chosen";

    // Looks everything up again through db each time it is called, because the game object is
    // another one after reopening. Only ids and numbers are kept from outside.
    auto check_added = [&](const char* when)
    {
        SCOPED_TRACE(when);
        const LEAGUE* league = db->get_league(added);
        ASSERT_NE(nullptr, league);
        EXPECT_FALSE(league->deleted);
        int32_t clubs = 0;
        for (int32_t i = 0; i < db->teams.count; ++i)
            if (const auto* team = static_cast<const TEAM*>(db->teams.items[i]);
                team != nullptr && !team->deleted && team->league_id == added && team->allstar_team == 0)
            {
                ++clubs;
                EXPECT_GT(team->park_id, 0) << team->name.c_str();
                EXPECT_NE(nullptr, db->get_park(team->park_id)) << team->name.c_str();
            }
        EXPECT_EQ(16, clubs);
        // At least 16 * 25 = 400 more players than before, counted over the whole game because the
        // new ones still wait for the draft.
        EXPECT_GE(count_living_players(db, 0) - players_before, 16 * 25) << "the new league's players";
        // More than 16 * 50 = 800 games. Two clubs share each game, so that is over 100 for every
        // one of the 16 clubs.
        EXPECT_GT(count_scheduled_games(db, added), 16 * 50);
        EXPECT_TRUE(db->world->has_pending_event(LEAGUE_EVENT_INAUGURAL_DRAFT, added));
        EXPECT_EQ(games_before, count_scheduled_games(db, league_id)) << "the first league's schedule stays";
    };
    check_added("added");
    expect_save_reopen_save_identical("the league added");
    check_added("reopened");
}

// The historical road on the running game, cancelled after its import: the league is
// flagged and every player and coach the import made is gone from the next save.
TEST_F(WizardGameTest, AHistoricalImportCancelledOnTheRunningGameLeavesNoneOfItsPeopleInTheSave)
{
    const int32_t league_id = start_fictional_wizard_game("Import Then Cancel");
    ASSERT_GT(league_id, 0);
    const int32_t players_before = count_living_players(db, 0);
    // The lengths of the lists, not the number of living people: deleted and empty places count
    // too. The import adds its people at the end, so everything from these positions on belongs to
    // it.
    const int32_t player_slots = db->players.count;
    const int32_t coach_slots = db->coaches.count;
    WIZARD_DIALOG* wizard = open_wizard_on_open_game();
    ASSERT_NE(nullptr, wizard);
    wizard->run_command(WIZARD_CREATE_HISTORICAL);
    wizard->monitor();
    ASSERT_EQ(WIZARD_PAGE_HISTORICAL_DATABASE, wizard->current.page);
    db->historical_import_options.source_folder.set_from_absolute_path(
        (fs::current_path() / "data" / "historical_sample").string().c_str());
    NEW_GAME_TAB_CONTEXT c = wizard->make_context();
    // The wizard runs on the open game here, so the text goes to db, where the test on a new game
    // passes db_new.
    wizard->table.apply_text(c, WIZARD_SEASON_YEAR, 0, "1998", db);
    EXPECT_EQ(WM_RESULT_NOTHING, wizard->run_command(WIZARD_NEXT));
    const int32_t imported = wizard->created_league_id;
    ASSERT_GT(imported, 0) << wizard->last_box_text;
    // Makes sure that the import really brought players in. Otherwise the checks after the cancel
    // would hold for an import that did nothing.
    ASSERT_GT(count_living_players(db, imported), 0);
    ASSERT_GT(db->players.count, player_slots);
    // The people the import made: the ids above those of the game before it.
    std::vector<int32_t> new_players, new_coaches;
    // The ids are collected before the cancel, because positions in the list may differ after the
    // game is loaded again.
    for (int32_t i = player_slots; i < db->players.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]); p != nullptr)
            new_players.push_back(p->id);
    for (int32_t i = coach_slots; i < db->coaches.count; ++i)
        if (const auto* coach = static_cast<const COACH*>(db->coaches.items[i]); coach != nullptr)
            new_coaches.push_back(coach->id);
    // The confirmed cancel is sent directly, without the question before it.
    wizard->run_command(WIZARD_CANCEL_YES);
    manager->close_all_dialogs(true);

    ASSERT_TRUE(db->save_database(false));
    DATABASE* reopened = new DATABASE(db->game_name.c_str());
    db->game_loaded = 0;
    delete db;
    db = reopened;
    ASSERT_TRUE(db->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_EQ(players_before, count_living_players(db, 0));
    EXPECT_EQ(0, count_living_players(db, imported));
    for (int32_t id : new_players)
    {
        const PLAYER* p = db->get_player(id);
        // After loading, a removed person may be missing altogether or still be there with the
        // deleted flag; both count as gone. The league below is judged in the same way.
        EXPECT_TRUE(p == nullptr || p->is_deleted()) << "player " << id;
    }
    for (int32_t id : new_coaches)
    {
        const COACH* coach = db->get_coach(id);
        EXPECT_TRUE(coach == nullptr || coach->is_deleted()) << "coach " << id;
    }
    const LEAGUE* flagged = db->get_league(imported);
    EXPECT_TRUE(flagged == nullptr || flagged->deleted);
    EXPECT_EQ(0, count_scheduled_games(db, imported));
    // The cancel may only take away what the import brought: the league that was there before
    // keeps its schedule.
    ASSERT_NE(nullptr, db->get_league(league_id));
    EXPECT_GT(count_scheduled_games(db, league_id), 0);
}
} // namespace

// A fresh user's chooser for "Add Historical Major League" opens on the shipped sample,
// or on the program's data folder where there is none, never on a folder left without
// the database's files, such as the file system's root.
TEST_F(NewGamePageTest, TheHistoricalChooserOpensOnTheSampleOrTheProgramsData)
{
    const std::string data = kwel_test::make_temp_folder("progdata");
    // Both data variables point to the same empty folder, so whether a sample is found depends
    // only on what the test copies there.
    set_path_variable("$MYBASEDATA", kwel_test::folder_at(data));
    set_path_variable("$MYCUSTDATA", kwel_test::folder_at(data));
    set_path_variable("$MYBASE", kwel_test::folder_at(kwel_test::make_temp_folder("base")));
    const std::string sample = (fs::current_path() / "data" / "historical_sample").string();
    struct CASE
    {
        bool with_sample;
        std::string expected;
    };
    // The order of the two cases matters. The sample is copied for the second one and stays in the
    // folder, so the case without it has to come first.
    for (const CASE& c : {CASE{false, data}, CASE{true, data + "/historical_sample"}})
    {
        SCOPED_TRACE(c.expected);
        if (c.with_sample)
            fs::copy(sample, data + "/historical_sample", fs::copy_options::recursive);
        GAME_CREATE_NEW_GAME_PAGE* page = open_page();
        ASSERT_NE(nullptr, page);
        // Puts the remembered folder on the root before each try, the very place where the chooser
        // must not open.
        db_new->historical_import_options.source_folder.set_from_absolute_path("/");
        WM_SCREEN_OBJECT button{false};
        GAME_CREATE_NEW_GAME_PAGE::handle_callback(&button, reinterpret_cast<intptr_t>(page),
                                                   NEW_GAME_ADD_HISTORICAL);
        SELECT_FILE_DIALOG* chooser = nullptr;
        for (WM_SCREEN_OBJECT* o : top_level_list)
            if (auto* d = dynamic_cast<SELECT_FILE_DIALOG*>(o))
                chooser = d;
        ASSERT_NE(nullptr, chooser);
        // Both paths are brought into their canonical form, so a symbolic link in the temporary
        // folder or a slash at the end does not count as a difference.
        EXPECT_EQ(fs::weakly_canonical(c.expected), fs::weakly_canonical(chooser->current_folder.get_path()));
        // The chooser is taken off the screen before the next case, so the search by type finds
        // only the one that belongs to it.
        chooser->remove_top_level_object(chooser, true, false);
    }
}
