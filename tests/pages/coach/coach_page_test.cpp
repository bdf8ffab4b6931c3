// The coach page headless: its link, tabs, title and buttons, the profile and contract
// rows, the strategy sliders' commissioner rule, the managerial history rows as a
// table, the coach action menu's offers and actions, and the coach contract dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "app/framework/person_pictures.h"
#include "common/test_files.h"
#include "common/test_support.h"
#include "dialogs/league/coach_contract_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/widgets/wm_value.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/people/person_face.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/people/coach_task.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/coach/coach_page.h"
#include "pages/coach/coach_page_commands.h"
#include "pages/list_panels/coach_action_base.h"
#include "pages/list_panels/coach_action_menu.h"
#include "pages/list_panels/panel_slider.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/manager/manager_history_page.h"
#include "pages/manager/managerial_history_table.h"
#include "tests/common/recording_hooks.h"
#include "tests/platform/byte_buffer_device.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/log_file.h"
#include "util/page_link.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"

#include <filesystem>

namespace coach_page_test
{
// Owns the objects record_box hands back as raw pointers. They have to live on after the call, so
// nothing is removed until TearDown clears the list.
std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> boxes;
// Texts from record_box and record_info land in the same list, in call order. A test that counts
// entries clears it first, because an earlier box or notice would be counted too.
std::vector<std::string> infos;

// Replaces the function that builds a message box: it notes the text and returns a bare script
// object, so the caller gets a non-null window. The buttons and the parent are dropped, which is
// why tests give an answer by calling the command themselves.
WM_SCREEN_OBJECT* record_box(const char*, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON*, int32_t)
{
    infos.emplace_back(text != nullptr ? text : "");
    boxes.push_back(std::make_unique<WM_SCRIPT>(true));
    return boxes.back().get();
}

// Catches the notices of the coach actions. Unlike record_box it has no guard for a null text, and
// building a std::string from null is undefined, so a caller has to pass a real string.
void record_info(const char*, const char* text, int32_t)
{
    infos.emplace_back(text);
}

// Reads the visible text of a cell, as a script first and then as a button. A null object fails
// both casts and gives "", so comparing with "" cannot tell an empty cell from a missing one.
std::string text_of(const WM_SCREEN_OBJECT* object)
{
    const auto* script = dynamic_cast<const WM_SCRIPT*>(object);
    if (script != nullptr && script->text.value.text != nullptr)
        return script->text.value.text;
    if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
        return button->get_text();
    return "";
}

// Finds a profile panel by the heading in its cell (0, 0), looking only at the direct children of
// the tab content, and returns the first match or null. It dereferences page->frame, so the page
// must have been built for an existing coach.
VORN_PROFILE_PANEL_GRID* find_panel(COACH_PAGE* page, const std::string& title)
{
    for (WM_SCREEN_OBJECT* o : page->frame->get_content()->children)
        if (auto* panel = dynamic_cast<VORN_PROFILE_PANEL_GRID*>(o))
            if (text_of(panel->grid->get_cell(0, 0)) == title)
                return panel;
    return nullptr;
}

// Shared world for the tests: a top league with Alpha and Beta, a minor league with Alpha Farm
// under Alpha, a manager who runs Alpha, and one free-agent coach. Globals such as db,
// app_page_manager and page_history are replaced in SetUp and put back or cleared in TearDown, so
// a test may change them freely.
class CoachPageTest : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Taken when the fixture object is constructed, before SetUp points the global db at the
    // test's own database. TearDown puts this value back.
    DATABASE* saved = db;
    RECORDING_HOOKS hooks;
    // These pointers are shortcuts to objects handed to db. The fixture deletes only db, so they
    // must not be used once TearDown has deleted it.
    LEAGUE* league = nullptr;
    LEAGUE* minor = nullptr;
    TEAM* top = nullptr;
    TEAM* affiliate = nullptr;
    TEAM* other = nullptr;
    HUMAN_MANAGER* me = nullptr;
    COACH* coach = nullptr;

    // Order matters here: first the screen and page manager, then the cleared page globals, then
    // the database, and last the people who refer to teams and leagues by id.
    void SetUp() override
    {
        with_manager = true;
        HEADLESS_GUI::SetUp();
        // The program's window size, so the tabs' panels get their full rows.
        manager.reset();
        ASSERT_TRUE(open_headless_screen(1280, 1024));
        // The manager is made anew once the larger screen is open, and the global pointer has to
        // follow it at once, since the old manager has just been destroyed.
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        // Registered pages and a pending question are process-wide. Without these resets a test
        // could pass or fail on what an earlier one left behind; tests that open a page by id
        // therefore register it themselves.
        reset_page_base_state();
        reset_page_registry();
        clear_player_action_question();
        page_history = new BROWSER_HISTORY();
        page_base_services().make_box = record_box;
        install_coach_action_message(record_info);
        // The top and bottom areas get builders that do nothing, so both can be shown before any
        // database exists.
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);

        db = new DATABASE("coach_page.lg");
        db->world = new WORLD();
        // The date falls in the league's season_year of 2007, so the league and the world agree on
        // the current year.
        db->world->date.set_date(15, 7, 2007);
        league = new LEAGUE();
        league->league_id = 1;
        league->league_level = 1;
        league->abbr = "ALP";
        league->season_year = 2007;
        league->money_step = 1000;
        league->rules_average_coach_salary = 400000;
        db->world->leagues.add(league);
        minor = new LEAGUE();
        minor->league_id = 2;
        // Level 2 and a parent id of 1 make this a minor league below the first one; the parent is
        // linked by league_id, not by pointer.
        minor->league_level = 2;
        minor->parent_league_id = 1;
        db->world->leagues.add(minor);
        top = add_team("Alpha", "ALP", 1);
        other = add_team("Beta", "BET", 1);
        affiliate = add_team("Alpha Farm", "ALF", 2);
        // The farm club relation is stored on both sides: the parent's id on the affiliate and the
        // affiliate's id in the parent's list. Both need the ids, so they are set only after
        // add_team has put the clubs into the database.
        affiliate->parent_team_id = top->team_id;
        affiliate->level = 2;
        top->affiliates[0] = affiliate->team_id;
        me = new HUMAN_MANAGER();
        db->add_human_manager(me);
        me->team_id = top->team_id;
        me->league_id = 1;
        set_current_human_manager(db, me);
        coach = new COACH();
        db->add_coach(coach);
        coach->set_first_name("Carl", db);
        coach->set_last_name("Coach", db);
        coach->free_agent = 1;
        coach->age = 50;
        // A value that is neither 0 nor an end of the slider's range, so the strategy test can
        // tell "left alone" (1) from "written" (5).
        coach->stealing = 1;
    }
    // Takes things down in reverse dependency: the page manager goes while db still exists,
    // because its pages show data held there. Only then is the test database deleted and the
    // earlier one restored.
    void TearDown() override
    {
        manager.reset();
        app_page_manager = nullptr;
        delete db;
        db = saved;
        free_browser_histories();
        reset_page_base_state();
        reset_page_registry();
        clear_player_action_question();
        install_coach_action_message(nullptr);
        boxes.clear();
        infos.clear();
        HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }
    // Makes a club of level 1 and files it in the database before returning it. The affiliate's
    // level is raised to 2 by SetUp afterwards, as this helper treats the clubs alike.
    TEAM* add_team(const char* name, const char* abbr, int32_t league_id)
    {
        auto* team = new TEAM(name, abbr, "Nick");
        db->add_team(team, false);
        team->league_id = league_id;
        team->level = 1;
        return team;
    }
    // Puts a coach into a job by writing both sides, the club's staff slot and the coach's own
    // fields. Job 2 fills the club's manager slot and 3 its bench_coach. A slot he held before is
    // not emptied, and whoever was in the new one is overwritten without being released.
    void hire(COACH* who, TEAM* club, int32_t job)
    {
        who->free_agent = 0;
        who->team_id = club->team_id;
        // A farm club's coach belongs to the parent's organization: hired by Alpha Farm he gets
        // Alpha's id here, while hired by Alpha he gets Alpha's own, since its parent_team_id is
        // 0.
        who->organization_id = club->parent_team_id != 0 ? club->parent_team_id : club->team_id;
        *club->get_staff_slot(job) = who->id;
        who->occupation = static_cast<uint8_t>(job);
        who->contract_salary = 300000;
        who->contract_years = 2;
    }
    // Shows the content area and returns the page that is now current, or null when that is not a
    // coach page. Called after a command answered WM_RESULT_SHOW_AREAS, it fetches the page that
    // the command created.
    COACH_PAGE* show()
    {
        manager->set_current_area(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
        return dynamic_cast<COACH_PAGE*>(WM_PAGE_BASE::get_current_page());
    }
    // The new page is not kept in a variable; it comes back through show() as the current page.
    // Pointers to widgets of an earlier page should be fetched again after each call.
    COACH_PAGE* open(int32_t tab)
    {
        new COACH_PAGE(coach->id, tab);
        return show();
    }
};

// ---- page ----

TEST_F(CoachPageTest, TheLinkHoldsCoachAndTabInEitherByteOrder)
{
    // The link is two 4-byte numbers, the coach's id and then the tab. Unswapped, the low byte
    // comes first, at offsets 0 and 4; swapped, it comes last, at 3 and 7. The ids are small, so
    // the low byte holds the whole value.
    for (int32_t swap : {0, 1})
    {
        auto& page = *new COACH_PAGE(coach->id, COACH_TAB_HISTORY);
        PAGE_LINK link;
        link.set_swap(swap);
        ASSERT_TRUE(page.write_to_page_link(&link));
        ASSERT_EQ(link.get_size(), 8);
        EXPECT_EQ(link.get_data()[swap ? 3 : 0], static_cast<uint8_t>(coach->id));
        EXPECT_EQ(link.get_data()[swap ? 7 : 4], COACH_TAB_HISTORY);
        EXPECT_EQ(page.birth_city_text, "Unknown");
        // Writing left the position at the end of the link; it has to go back to the start or the
        // constructor would find nothing to read.
        link.set_position(0, false);
        auto& again = *new COACH_PAGE(link);
        EXPECT_EQ(again.user_id, coach->id);
        EXPECT_EQ(again.tab_item_id, COACH_TAB_HISTORY);
        // Only a page opened by name carries the birth city's text.
        EXPECT_TRUE(again.birth_city_text.empty());
    }
    // A link cut after its first number: the id is still taken, and the missing tab is reported.
    // Exactly one error in the list also proves that the complete links read in the loop raised
    // none.
    PAGE_LINK half;
    half.write_long(static_cast<uint32_t>(coach->id));
    half.set_position(0, false);
    auto& cut = *new COACH_PAGE(half);
    EXPECT_EQ(cut.user_id, coach->id);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "COACH_PAGE::COACH_PAGE - unable to read tab item id from page link");
}

TEST_F(CoachPageTest, TheTitleTheButtonsAndATabClickMakingANewPage)
{
    // No player with this id is added to the database. The button is expected to carry the bare id
    // in user_data_2, whether or not anyone answers to it.
    coach->former_player_id = 77;
    COACH_PAGE* page = open(COACH_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_EQ(page->title_text, "Carl Coach");
    EXPECT_EQ(page->get_main_title(), "Carl Coach");
    ASSERT_NE(page->former_player_button, nullptr);
    EXPECT_EQ(page->former_player_button->user_data_2, 77);
    ASSERT_NE(page->shortlist_button, nullptr);
    EXPECT_EQ(page->shortlist_button->get_text(), std::string("Shortlist"));
    EXPECT_EQ(page->handle_page(page->shortlist_button, COACH_COMMAND_SHORTLIST, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_TRUE(me->is_coach_on_shortlist(coach->id));
    // The page has not been rebuilt, so its button still reads "Shortlist". A second click on it
    // neither enters him twice nor takes him off: the count stays 1, and the page opened next
    // offers "Unshortlist".
    page->handle_page(page->shortlist_button, COACH_COMMAND_SHORTLIST, 0);
    EXPECT_EQ(me->coach_shortlist.count, 1);
    new COACH_PAGE(coach->id, COACH_TAB_PROFILE);
    page = show();
    EXPECT_EQ(page->shortlist_button->get_text(), std::string("Unshortlist"));
    // A tab click builds a new page for the same coach on that tab, from the old page's frame.
    page->frame->selected_id = COACH_TAB_HISTORY;
    // A tab click arrives with the frame as sender and command 0, and the chosen tab is read from
    // selected_id. The answer only asks for the areas to be shown, so the new page must be fetched
    // with show().
    EXPECT_EQ(page->handle_page(page->frame, 0, 0), WM_RESULT_SHOW_AREAS);
    page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tab_item_id, COACH_TAB_HISTORY);
    EXPECT_EQ(page->user_id, coach->id);
    EXPECT_NE(page->history_grid, nullptr);
    // No former player: no button; a coach id that names nobody builds nothing.
    coach->former_player_id = 0;
    page = open(COACH_TAB_PROFILE);
    EXPECT_EQ(page->former_player_button, nullptr);
    // The page object itself still exists and becomes current; only its frame stays null. Code
    // that takes a page from show() has to check the frame before looking for panels.
    new COACH_PAGE(9999, 1);
    page = show();
    EXPECT_EQ(page->frame, nullptr);
}

TEST_F(CoachPageTest, TheContractPanelForAFreeAgentAContractAndAnExtension)
{
    // The labels are those expected from row 1 downwards, as row 0 is the panel's heading. The
    // closing "" checks that the list ends there and no further row follows.
    struct CASE
    {
        bool free_agent;
        uint8_t extension_years;
        std::vector<std::string> labels;
    };
    const CASE cases[] = {
        {true, 0, {"No Contract", "", ""}},
        {false, 0, {"Salary", "Duration left", ""}},
        {false, 3, {"Salary", "Duration left", "Extension Salary", "Extension Duration", ""}},
    };
    // The cases share one coach and run in this order: he starts without a team, is then hired by
    // Alpha, and keeps that contract in the last case while the extension is added.
    for (const CASE& c : cases)
    {
        if (c.free_agent)
            coach->free_agent = 1, coach->team_id = 0;
        else
            hire(coach, top, 3);
        coach->contract_extension_years = c.extension_years;
        // The extension salary is set even where the extension years are 0. The second case then
        // shows that the years alone decide whether the extension rows appear.
        coach->contract_extension_salary = 500000;
        COACH_PAGE* page = open(COACH_TAB_PROFILE);
        VORN_PROFILE_PANEL_GRID* panel = find_panel(page, "Contract Status");
        ASSERT_NE(panel, nullptr);
        for (size_t r = 0; r < c.labels.size(); ++r)
        {
            WM_SCRIPT* label = panel->get_row_label(static_cast<int16_t>(r + 1));
            EXPECT_EQ(label != nullptr ? text_of(label) : "", c.labels[r]) << r;
        }
        if (!c.free_agent)
        {
            // Row 2 is "Duration left"; its value comes from the contract_years of 2 that hire()
            // wrote.
            EXPECT_EQ(text_of(panel->get_row_object(2)), "2 Years");
        }
        VORN_PROFILE_PANEL_GRID* details = find_panel(page, "Personal Details");
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(text_of(details->get_row_object(11)), c.free_agent ? "No Team" : "Alpha Nick (ALP)");
        EXPECT_NE(find_panel(page, "Trainer Ratings"), nullptr);
    }
}

TEST_F(CoachPageTest, StrategySlidersWriteOnlyInCommissionerMode)
{
    // Without commissioner mode the sliders are still built and show the coach's values, but
    // enabled is 0.
    COACH_PAGE* page = open(COACH_TAB_STRATEGY);
    ASSERT_NE(page->strategy_grid, nullptr);
    // Row 7 "Stealing Bases": its slider in column 2; row 1 a roster slider in column 1.
    auto* stealing = dynamic_cast<PANEL_SLIDER*>(page->strategy_grid->get_cell(2, 7));
    auto* veterans = dynamic_cast<PANEL_SLIDER*>(page->strategy_grid->get_cell(1, 1));
    ASSERT_NE(stealing, nullptr);
    ASSERT_NE(veterans, nullptr);
    EXPECT_EQ(text_of(page->strategy_grid->get_cell(0, 7)), "Stealing Bases");
    // The slider holds the address of the coach's own field, so an accepted move is written
    // straight into him. The strategy row runs from -5 to 5, the roster row from -10 to 10.
    EXPECT_EQ(stealing->target, &coach->stealing);
    EXPECT_EQ(stealing->minimum, -5);
    EXPECT_EQ(stealing->maximum, 5);
    EXPECT_EQ(veterans->minimum, -10);
    EXPECT_EQ(veterans->maximum, 10);
    EXPECT_EQ(stealing->enabled, 0);
    stealing->value->set_value(5);
    // The callback is called directly, past the disabled state of the control. That the value
    // stays 1 shows the rule is checked in the callback and not only by greying out the slider.
    PANEL_SLIDER::handle_callback(stealing->scroll_bar, reinterpret_cast<intptr_t>(stealing), 0);
    EXPECT_EQ(coach->stealing, 1);

    me->set_commissioner_mode(true);
    // enabled is decided when the page is built, so the change of mode needs a new page, and both
    // slider pointers have to be taken again from its grid.
    page = open(COACH_TAB_STRATEGY);
    stealing = dynamic_cast<PANEL_SLIDER*>(page->strategy_grid->get_cell(2, 7));
    veterans = dynamic_cast<PANEL_SLIDER*>(page->strategy_grid->get_cell(1, 1));
    EXPECT_EQ(stealing->enabled, 1);
    stealing->value->set_value(5);
    PANEL_SLIDER::handle_callback(stealing->scroll_bar, reinterpret_cast<intptr_t>(stealing), 0);
    EXPECT_EQ(coach->stealing, 5);
    veterans->value->set_value(-10);
    PANEL_SLIDER::handle_callback(veterans->scroll_bar, reinterpret_cast<intptr_t>(veterans), 0);
    EXPECT_EQ(coach->favor_veterans_to_prospects, -10);
    // Commissioner mode left while the page stayed open: the slider writes nothing.
    me->set_commissioner_mode(false);
    stealing->value->set_value(-5);
    PANEL_SLIDER::handle_callback(stealing->scroll_bar, reinterpret_cast<intptr_t>(stealing), 0);
    EXPECT_EQ(coach->stealing, 5);
}

// ---- managerial history ----

class ManagerialHistoryTest : public CoachPageTest
{
  protected:
    // Holds the seasons made by season(), apart from any coach's or manager's own history, so the
    // table can be composed from a plain list.
    PTRARRAY seasons{10};
    void TearDown() override
    {
        // The seasons were made from a club of the test database, so they are freed before the
        // base TearDown deletes it.
        free_history_seasons(&seasons);
        CoachPageTest::TearDown();
    }
    // Adds one season of Alpha with the given record and fixed statistics that fit together: 1300
    // hits in 5000 at bats is .260, and 600 earned runs in 1440 innings is 600 * 9 / 1440 = 3.75.
    // Each call adds to the list, so the total row grows with every season.
    TEAM_HISTORY* season(int32_t year, int16_t w, int16_t l, double gb, uint8_t made, uint8_t won, int16_t score)
    {
        TEAM_HISTORY* s = add_history_season(&seasons, top->team_id, year, top);
        s->record.g = static_cast<int16_t>(w + l);
        s->record.w = w;
        s->record.l = l;
        // A season without games must not divide by zero; its percentage is 0.0. The test without
        // history relies on this.
        s->record.pct = w + l > 0 ? static_cast<double>(w) / (w + l) : 0.0;
        s->record.gb = gb;
        s->made_playoffs = made;
        s->won_playoffs = won;
        s->season_score = score;
        s->position_in_division = 1;
        s->batting_stats.ab = 5000;
        s->batting_stats.h = 1300;
        s->batting_stats.r = 700;
        s->batting_stats.avg = 0.26;
        s->pitching_stats.r = 650;
        s->pitching_stats.er = 600;
        s->pitching_stats.ip = 1440;
        s->pitching_stats.era = 3.75;
        return s;
    }
};

TEST_F(ManagerialHistoryTest, NoHistoryPutsTheTotalAtRowTwo)
{
    for (bool coach_form : {false, true})
    {
        // Both layouts are run over the same data. The manager's has ten columns, the last for the
        // season score; the coach's has nine and spells out some headings.
        MANAGERIAL_HISTORY_OPTIONS o;
        o.coach_form = coach_form;
        o.current_year = 2007;
        season(2006, 0, 0, 0.0, 0, 0, 0); // no games: no row
        const auto rows = compose_managerial_history(seasons, o);
        // The three rows are the heading, an empty spacer and the total. The spacer is there even
        // without seasons, so the total sits at season rows + 2.
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].size(), coach_form ? 9u : 10u);
        EXPECT_EQ(rows[0][6].text, coach_form ? "Runs allowed" : "R allowed");
        EXPECT_TRUE(rows[1].empty());
        EXPECT_EQ(rows[2][0].text, "TOTAL");
        // With nothing played the averages in the total have a zero divisor; they are expected as
        // plain zeros, not as an invalid number.
        EXPECT_EQ(rows[2][2].text, "0-0, .000 PCT");
        EXPECT_EQ(rows[2][3].text, ".000");
        EXPECT_EQ(rows[2][5].text, "0.00");
        EXPECT_EQ(rows[2][8].text, "0 time(s) qualified");
        // Empties the list so that the second layout also starts from a single season without
        // games.
        free_history_seasons(&seasons);
    }
}

TEST_F(ManagerialHistoryTest, SeasonCellsAsATable)
{
    struct CASE
    {
        int16_t w, l;
        double gb;
        int16_t score;
        const char* record;
        const char* record_style;
        const char* score_style;
    };
    // .450 and .550 exactly are plain; 29 red, 30 and 59 plain, 60 green.
    const CASE cases[] = {
        {45, 55, 0.0, 29, "45-55, .450 PCT, - GB", "GRID_ENTRY_RIGHT", "GRID_ENTRY_RED_RIGHT"},
        {55, 45, 0.5, 30, "55-45, .550 PCT, .5 GB", "GRID_ENTRY_RIGHT", "GRID_ENTRY_RIGHT"},
        {44, 56, 3.5, 59, "44-56, .440 PCT, 3.5 GB", "GRID_ENTRY_RED_RIGHT", "GRID_ENTRY_RIGHT"},
        {56, 44, 4.0, 60, "56-44, .560 PCT, 4 GB", "GRID_ENTRY_GREEN_RIGHT", "GRID_ENTRY_GREEN_RIGHT"},
    };
    MANAGERIAL_HISTORY_OPTIONS o;
    // The seasons are from 2000, well before this year, so they count as closed: the playoff cell
    // says "Not qualified" instead of staying empty, and the score cell is present.
    o.current_year = 2007;
    for (const CASE& c : cases)
        season(2000, c.w, c.l, c.gb, 0, 0, c.score);
    const auto rows = compose_managerial_history(seasons, o);
    // Four season rows plus heading, spacer and total. The seasons start at index 1, hence the i +
    // 1 in the loop.
    ASSERT_EQ(rows.size(), 4u + 3u);
    for (size_t i = 0; i < 4; ++i)
    {
        const auto& row = rows[i + 1];
        // The games behind are written short: 0.0 becomes "-", 0.5 loses its leading zero, 3.5
        // stays, and 4.0 becomes "4".
        EXPECT_EQ(row[2].text, cases[i].record) << i;
        EXPECT_EQ(row[2].style, cases[i].record_style) << i;
        EXPECT_EQ(row[9].text, std::to_string(cases[i].score)) << i;
        EXPECT_EQ(row[9].style, cases[i].score_style) << i;
        EXPECT_EQ(row[1].text, "Alpha Nick (ALP)");
        EXPECT_EQ(row[1].team_id, top->team_id);
        EXPECT_EQ(row[8].text, "Not qualified");
    }
}

TEST_F(ManagerialHistoryTest, TheCurrentSeasonStaysOpenUntilTheOffSeasonOrForACoachTheNewYear)
{
    season(2006, 90, 72, 0.0, 1, 1, 80);
    season(2007, 50, 40, 0.0, 1, 0, 70);
    season(2007, 10, 20, 2.0, 0, 0, 10); // a second club the same year
    MANAGERIAL_HISTORY_OPTIONS o;
    o.current_year = 2007;
    // The career record is passed in with the options and here agrees with the seasons: 90 + 50 +
    // 10 = 150 wins, 72 + 40 + 20 = 132 losses, and 150 / 282 = .532.
    o.total_wins = 150;
    o.total_losses = 132;
    o.total_pct = 150.0 / 282.0;
    auto rows = compose_managerial_history(seasons, o);
    ASSERT_EQ(rows.size(), 3u + 3u);
    EXPECT_EQ(rows[1][8].text, "WON Playoffs");
    EXPECT_EQ(rows[1][8].style, "GRID_ENTRY_GREEN_RIGHT");
    EXPECT_EQ(rows[2][8].text, "");
    EXPECT_EQ(rows[2].size(), 9u); // no score while open
    // Alpha made the playoffs in 2006 and 2007, but the open 2007 season is not counted yet, so
    // the total says 1.
    EXPECT_EQ(rows[5][8].text, "1 time(s) qualified, won 1");
    EXPECT_EQ(rows[5][2].text, "150-132, .532 PCT");
    // Runs are summed over open seasons too: three rows of 700 make 2100, although only one season
    // is closed.
    EXPECT_EQ(rows[5][4].text, "2100");
    o.league_offseason = true;
    rows = compose_managerial_history(seasons, o);
    // Once the off-season has begun the same data gives a verdict and a tenth cell with the score,
    // and the total counts two playoff years.
    EXPECT_EQ(rows[2][8].text, "Made Playoffs");
    EXPECT_EQ(rows[2][9].text, "70");
    EXPECT_EQ(rows[5][8].text, "2 time(s) qualified, won 1");
    // The coach's tab ignores the league: only the year closes a season.
    o.coach_form = true;
    rows = compose_managerial_history(seasons, o);
    // league_offseason is still true from the step before. The 2007 row goes back to open because
    // current_year is also 2007, and the total drops to 1 again.
    EXPECT_EQ(rows[2][8].text, "");
    EXPECT_EQ(rows[5][8].text, "1 time(s) qualified, won 1");
}

TEST_F(ManagerialHistoryTest, TheMainMenuEntryOpensTheManagersHistoryPage)
{
    // SetUp emptied the page registry, so the page has to be registered before it can be opened by
    // its id.
    register_manager_history_page();
    me->set_first_name("Mia", db);
    me->set_last_name("Boss", db);
    season(2006, 90, 72, 0.0, 1, 0, 70);
    // The page is built from the manager's own history. His one season gives heading, season,
    // spacer and total, which is why "TOTAL" is looked for in row 3.
    TEAM_HISTORY* own = add_history_season(&me->history, top->team_id, 2006, top);
    own->record.g = 162;
    own->record.w = 90;
    own->record.l = 72;
    // With -1 instead of a manager's id the page shows the current human manager, as its title
    // "Mia Boss History" confirms.
    const int32_t values[1] = {-1};
    ASSERT_TRUE(open_page_with_values(MANAGER_HISTORY_PAGE_ID, values, 1));
    manager->set_current_area(AREA_CONTENT);
    manager->show_area(AREA_CONTENT);
    auto* page = dynamic_cast<MANAGER_HISTORY_PAGE*>(WM_PAGE_BASE::get_current_page());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->get_main_title(), "Mia Boss History");
    ASSERT_NE(page->grid, nullptr);
    EXPECT_EQ(text_of(page->grid->get_cell(0, 1)), "2006");
    EXPECT_EQ(text_of(page->grid->get_cell(0, 3)), "TOTAL");
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // The link of this page holds one 4-byte number, where the coach page's holds two.
    EXPECT_EQ(link.get_size(), 4);
}

// ---- coach action menu ----

TEST_F(CoachPageTest, OfferedActionsAsATable)
{
    COACH* bench = new COACH();
    db->add_coach(bench);
    hire(bench, top, 3);
    COACH* farm = new COACH();
    db->add_coach(farm);
    hire(farm, affiliate, 2);
    // my_team is an index into team_ids further down, not a team id: 0 no team, 1 Alpha, 2 Beta, 3
    // Alpha Farm. The ids are compared as a whole list, so their order counts as well.
    struct CASE
    {
        const char* name;
        COACH* who;
        int32_t my_team;
        bool commissioner;
        uint8_t coaching, scouting;
        std::vector<int32_t> ids;
    };
    // Entries 201 and 202 appear in every row. The free agent's 204 needs a team and goes when
    // both systems are off. With scouting only, the own bench coach keeps 214 but loses 210 to
    // 213; a general manager at the affiliate loses 210 to 220 and keeps the farm's 221, 241 and
    // 261.
    const CASE cases[] = {
        {"no team, free agent", coach, 0, false, 1, 1, {201, 202}},
        {"no team, commissioner", coach, 0, true, 1, 1, {201, 202, 301}},
        {"top team, free agent", coach, 1, false, 1, 1, {201, 202, 204}},
        {"top team, both systems off", coach, 1, false, 0, 0, {201, 202}},
        {"top team, own bench coach", bench, 1, false, 1, 1, {201, 202, 205, 207, 210, 211, 212, 213, 214, 220, 221, 241, 261}},
        {"top team, scouting only", bench, 1, false, 0, 1, {201, 202, 205, 207, 214}},
        {"top team, farm manager", farm, 1, false, 1, 1, {201, 202, 205, 207, 210, 211, 212, 213, 214, 220, 221, 241, 261}},
        {"affiliate GM, farm manager", farm, 3, false, 1, 1, {201, 202, 205, 207, 221, 241, 261}},
        {"another club, bench coach", bench, 2, false, 1, 1, {201, 202}},
        {"another club, commissioner", bench, 2, true, 1, 1, {201, 202, 210, 211, 212, 213, 214, 220, 221, 241, 261}},
    };
    const int32_t team_ids[4] = {0, top->team_id, other->team_id, affiliate->team_id};
    for (const CASE& c : cases)
    {
        // Team, mode and both system switches are set again for each row, so no row depends on the
        // one before. The menu is built only after that, as its list of offers reflects the state
        // at that moment.
        me->team_id = team_ids[c.my_team];
        me->set_commissioner_mode(c.commissioner);
        db->world->complete_coaching_system = c.coaching;
        db->world->complete_scouting_system = c.scouting;
        COACH_ACTION_MENU menu(0, 0, c.who->id, 0, 27);
        EXPECT_EQ(menu.offered, c.ids) << c.name;
    }
    // Texts: the top team's name after "in ", two blanks after "for".
    me->team_id = top->team_id;
    // The table's last row left the manager as commissioner at Beta; the checks that follow need
    // him back as Alpha's ordinary manager.
    me->set_commissioner_mode(false);
    db->world->complete_coaching_system = 1;
    COACH_ACTION_BASE base(bench->id, 0, 27);
    EXPECT_EQ(std::string(base.get_action_text(210).c_str()), "... Manager in Alpha");
    const std::string farm_text = base.get_action_text(221).c_str();
    // rfind with position 0 is a "starts with" test. What stands between the two blanks and the
    // club's name is left open.
    EXPECT_EQ(farm_text.rfind("... Manager for  ", 0), 0u) << farm_text;
    EXPECT_NE(farm_text.find(" Alpha Farm"), std::string::npos);
    EXPECT_EQ(std::string(base.get_action_text(215).c_str()), "... Scout 1 in Alpha");
    // An action can have a text and still not be available. get_action_text does not check the
    // offer, so a caller must ask is_action_available before showing an entry.
    EXPECT_FALSE(base.is_action_available(215));
    EXPECT_EQ(std::string(base.get_action_text(999).c_str()), "-");
    EXPECT_EQ(std::string(COACH_ACTION_MENU::get_submenu_title(214).c_str()), "Appoint as...");
    EXPECT_EQ(std::string(COACH_ACTION_MENU::get_submenu_title(204).c_str()), "-");
    // An unanswered offer from the club hides the offer entries; an answered one not.
    auto* offer = new COACH_CONTRACT();
    offer->offering_team_id = top->team_id;
    bench->contract_offers.add(offer);
    EXPECT_FALSE(base.is_action_available(205));
    // The list holds the same object, so a change here is seen by the next call. The availability
    // is worked out afresh each time; base need not be rebuilt.
    offer->answered = 1;
    EXPECT_TRUE(base.is_action_available(205));
    bench->contract_extension_years = 2;
    // The offer is answered by now, so it is the agreed extension years alone that hide the entry
    // again.
    EXPECT_FALSE(base.is_action_available(205));
}

TEST_F(CoachPageTest, FiringAsksFirstAndOnlyItsOwnAnswerFires)
{
    COACH* bench = new COACH();
    db->add_coach(bench);
    bench->set_first_name("Ben", db);
    bench->set_last_name("Bench", db);
    hire(bench, top, 3);
    // Answers given on a page go through this service. It is set to the same function that the
    // test calls directly with its answers.
    page_base_services().perform_action = perform_pending_player_action;
    COACH_ACTION_MENU menu(0, 0, bench->id, 0, 27);
    // The callback receives the address of the action base as a number, so the menu has to stay
    // alive as long as its entries can be used. This first call only fills pending_action; the
    // coach keeps his slot.
    COACH_ACTION_BASE::handle_callback(nullptr, reinterpret_cast<intptr_t>(&menu.base), COACH_ACTION_FIRE);
    EXPECT_EQ(top->bench_coach, bench->id);
    ASSERT_TRUE(pending_action.question);
    EXPECT_EQ(std::string(pending_action.question_text.c_str()), "Do you really want to fire Ben Bench?");
    // A stale token does nothing.
    PENDING_ACTION stale = pending_action;
    // The copy matches the question in everything but the token, so only the token can be what
    // stops it.
    stale.token += 7;
    perform_pending_player_action(27, stale, true);
    EXPECT_EQ(top->bench_coach, bench->id);
    // Asked again; the manager changes before the answer: nothing.
    COACH_ACTION_BASE::handle_callback(nullptr, reinterpret_cast<intptr_t>(&menu.base), COACH_ACTION_FIRE);
    HUMAN_MANAGER* second = new HUMAN_MANAGER();
    db->add_human_manager(second);
    // The second manager runs the same club and could fire the coach himself. What stops this
    // answer is that somebody else was asked, not a missing right.
    second->team_id = top->team_id;
    set_current_human_manager(db, second);
    perform_pending_player_action(27, pending_action, true);
    EXPECT_EQ(top->bench_coach, bench->id);
    set_current_human_manager(db, me);
    // Its own answer fires him.
    COACH_ACTION_BASE::handle_callback(nullptr, reinterpret_cast<intptr_t>(&menu.base), COACH_ACTION_FIRE);
    perform_pending_player_action(27, pending_action, true);
    // Firing clears both sides, the club's slot and the coach's team_id.
    EXPECT_NE(top->bench_coach, bench->id);
    EXPECT_EQ(bench->team_id, 0);
    // A minor-league general manager is refused.
    COACH* farm = new COACH();
    db->add_coach(farm);
    hire(farm, affiliate, 2);
    me->team_id = affiliate->team_id;
    COACH_ACTION_BASE farm_base(farm->id, 0, 27);
    // Called directly with the question already treated as answered, the action still refuses,
    // returns false and gives its reason as a notice, which record_info puts into infos.
    EXPECT_FALSE(farm_base.perform_action(COACH_ACTION_FIRE, 0, true));
    ASSERT_FALSE(infos.empty());
    EXPECT_EQ(infos.back(), "You cannot fire coaches as a minor league GM!");
    EXPECT_EQ(affiliate->manager, farm->id);
}

TEST_F(CoachPageTest, DeletingAsksFirstAndTheOfferEntriesRaiseTheDialogRequest)
{
    me->set_commissioner_mode(true);
    COACH_ACTION_BASE base(coach->id, 0, 27);
    // Deleting is tied to commissioner mode, so the mode is set before the action base is made.
    ASSERT_TRUE(base.is_action_available(COACH_ACTION_DELETE));
    COACH_ACTION_BASE::handle_callback(nullptr, reinterpret_cast<intptr_t>(&base), COACH_ACTION_DELETE);
    EXPECT_FALSE(coach->is_deleted());
    ASSERT_TRUE(pending_action.question);
    perform_pending_coach_action(27, pending_action, true);
    // Deleting only marks the coach; the object stays in the database. That is why the same
    // pointer can be used afterwards and the mark simply taken back.
    EXPECT_TRUE(coach->is_deleted());
    // 204: the request for the dialog, no question text.
    coach->set_deleted(false);
    me->set_commissioner_mode(false);
    // Wipes what the delete question left, so the fields checked next can only come from the offer
    // request.
    pending_action = PENDING_ACTION();
    COACH_ACTION_BASE offer_base(coach->id, 0, 27);
    COACH_ACTION_BASE::handle_callback(nullptr, reinterpret_cast<intptr_t>(&offer_base), COACH_ACTION_OFFER_CONTRACT);
    EXPECT_TRUE(pending_action.question);
    EXPECT_EQ(pending_action.action_id, COACH_ACTION_OFFER_CONTRACT);
    EXPECT_EQ(pending_action.person_id, coach->id);
    // Both kinds of request set question to true. The empty text is what tells a request for the
    // contract dialog from a yes-or-no question.
    EXPECT_EQ(pending_action.question_text.length(), 0);
    // A null base reports.
    EXPECT_EQ(COACH_ACTION_BASE::handle_callback(nullptr, 0, 201), WM_RESULT_NOTHING);
    ASSERT_FALSE(hooks.errors.empty());
    // A zero address is caught before it is used as a pointer: the call does nothing except report
    // the error.
    EXPECT_EQ(hooks.errors.back(), "COACH_ACTION_BASE::handle_callback - invalid coach action base");
}

TEST_F(CoachPageTest, OpenPersonProfileOpensTheCoachPage)
{
    // The action opens the page through the registry, which SetUp emptied, so the coach page must
    // be registered first.
    register_coach_page();
    COACH_ACTION_BASE base(coach->id, 0, 27);
    EXPECT_EQ(COACH_ACTION_BASE::handle_callback(nullptr, reinterpret_cast<intptr_t>(&base), 201),
              WM_RESULT_SHOW_AREAS);
    COACH_PAGE* page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->user_id, coach->id);
    EXPECT_EQ(page->tab_item_id, COACH_TAB_PROFILE);
}

// ---- coach contract dialog ----

TEST_F(CoachPageTest, TheQuoteIsTheDemandRaisedByGreedCutToTheStep)
{
    // The result is a multiple of the third argument, the money step of 1000. With a greed of 0
    // the demand passes through unchanged.
    EXPECT_EQ(COACH_CONTRACT_DIALOG::quote_salary(402000, 100, 1000), 502000);
    EXPECT_EQ(COACH_CONTRACT_DIALOG::quote_salary(402000, 0, 1000), 402000);
    // The demand is only 647 below the largest 32-bit number, so any real raise would overflow.
    // The quote stops at that limit instead of wrapping round to a negative salary.
    EXPECT_EQ(COACH_CONTRACT_DIALOG::quote_salary(2147483000, 255, 1), INT32_MAX);
}

TEST_F(CoachPageTest, TheDialogSubmitsOneOfferAndRenewsIt)
{
    coach->personality_greed = 100;
    coach->experience = 1;
    // The constructor already builds the dialog. The manager's own club is preset but no job is,
    // so there is nothing to submit and the button starts disabled.
    COACH_CONTRACT_DIALOG dialog(coach, false);
    EXPECT_EQ(dialog.comment, "You have not offered a job yet.");
    EXPECT_FALSE(dialog.accept_button->enabled);
    EXPECT_EQ(dialog.team_id, top->team_id);
    dialog.job = 3; // bench coach
    // Setting job from outside does not redraw anything. The flag asks for it and the next
    // monitor() does it, once, which the builds counter confirms; the comment and the button
    // follow from the rebuild.
    dialog.needs_rebuild = true;
    const int32_t builds = dialog.builds;
    dialog.monitor();
    EXPECT_EQ(dialog.builds, builds + 1);
    EXPECT_EQ(dialog.comment.rfind("I would sign a ", 0), 0u) << dialog.comment;
    EXPECT_TRUE(dialog.accept_button->enabled);
    dialog.offer.salary = 450000;
    dialog.offer.years = 2;
    // The answer asks for the window to be closed, but the dialog is a local object here and stays
    // usable, so the same one can submit again further down.
    EXPECT_EQ(COACH_CONTRACT_DIALOG::handle_callback(dialog.accept_button, reinterpret_cast<intptr_t>(&dialog),
                                                     COACH_CONTRACT_DIALOG::SUBMIT_COMMAND),
              WM_RESULT_CLOSE_TOP_LEVEL);
    // The list keeps untyped pointers, so an entry has to be cast back to COACH_CONTRACT.
    ASSERT_EQ(coach->contract_offers.count, 1);
    auto* offer = static_cast<COACH_CONTRACT*>(coach->contract_offers.items[0]);
    EXPECT_EQ(offer->salary, 450000);
    EXPECT_EQ(offer->years, 2);
    EXPECT_EQ(offer->job, 3);
    EXPECT_EQ(offer->hiring_team_id, top->team_id);
    offer->answered = 1;
    offer->answer_count = 1;
    // Stands for an offer he has already considered and answered once, so that the renewal has
    // something to reset.
    offer->status = -1;
    dialog.offer.salary = 480000;
    COACH_CONTRACT_DIALOG::handle_callback(dialog.accept_button, reinterpret_cast<intptr_t>(&dialog),
                                           COACH_CONTRACT_DIALOG::SUBMIT_COMMAND);
    // A second offer from the same club updates the existing entry instead of adding another. It
    // becomes unanswered again with status 0, but answer_count is kept; otherwise he could be
    // asked without end.
    ASSERT_EQ(coach->contract_offers.count, 1);
    EXPECT_EQ(offer->salary, 480000);
    EXPECT_EQ(offer->answered, 0);
    EXPECT_EQ(offer->status, 0);
    EXPECT_EQ(offer->answer_count, 1);
    // Considered too often for his interest: the accept button is refused, also when clicked.
    offer->answer_count = 50;
    // setup() works out the comment and the button anew, and so picks up the changed count without
    // a rebuild request.
    dialog.setup();
    EXPECT_EQ(dialog.comment.rfind("You had your chance. I lost my interest in working for Alpha", 0), 0u);
    EXPECT_FALSE(dialog.accept_button->enabled);
    // The click is sent although the button is disabled. The command checks for itself: it returns
    // nothing to do, and the offer keeps its 480000.
    EXPECT_EQ(COACH_CONTRACT_DIALOG::handle_callback(dialog.accept_button, reinterpret_cast<intptr_t>(&dialog),
                                                     COACH_CONTRACT_DIALOG::SUBMIT_COMMAND),
              WM_RESULT_NOTHING);
    EXPECT_EQ(offer->salary, 480000);
}

TEST_F(CoachPageTest, TheDialogWithoutFinancialRulesSignsAndWithoutATeamRefuses)
{
    league->rules_financials = false;
    coach->experience = 1;
    {
        // The block ends the life of this dialog before the extension dialog is made. Its signing
        // is also what gives the coach the job that the extension block starts from.
        COACH_CONTRACT_DIALOG dialog(coach, false);
        dialog.job = 3;
        dialog.setup();
        EXPECT_EQ(dialog.comment, "I would like to work for the team!");
        EXPECT_EQ(dialog.accept_button->get_text(), std::string("Sign Contract"));
        // Without financial rules there is no offer to wait for: signing hires him at once, into
        // the slot and with his team_id.
        EXPECT_EQ(COACH_CONTRACT_DIALOG::handle_callback(dialog.accept_button, reinterpret_cast<intptr_t>(&dialog),
                                                         COACH_CONTRACT_DIALOG::SIGN_COMMAND),
                  WM_RESULT_CLOSE_TOP_LEVEL);
        EXPECT_EQ(top->bench_coach, coach->id);
        EXPECT_EQ(coach->team_id, top->team_id);
    }
    {
        COACH_CONTRACT_DIALOG dialog(coach, true);
        EXPECT_EQ(dialog.accept_button->get_text(), std::string("Sign Extension"));
        // An extension takes the job from the post he already holds, so the button is enabled
        // without a choice.
        EXPECT_EQ(dialog.job, 3);
        EXPECT_TRUE(dialog.accept_button->enabled);
        COACH_CONTRACT_DIALOG::handle_callback(dialog.accept_button, reinterpret_cast<intptr_t>(&dialog),
                                               COACH_CONTRACT_DIALOG::SIGN_COMMAND);
        const std::string lines = top->day_transactions_text.c_str();
        // Only fixed parts of the transaction line are looked for, so the test does not depend on
        // the number of years the dialog proposes.
        EXPECT_NE(lines.find("Signed Bench Coach"), std::string::npos) << lines;
        EXPECT_NE(lines.find("-year contract extension."), std::string::npos) << lines;
    }
    // A manager without a team: the notice, nothing enabled, no offer.
    league->rules_financials = true;
    // The fixture's coach has been signed by now, so a new free agent is needed for the refusals.
    COACH* free_one = new COACH();
    db->add_coach(free_one);
    free_one->free_agent = 1;
    me->team_id = 0;
    COACH_CONTRACT_DIALOG dialog(free_one, false);
    dialog.job = 3;
    dialog.setup();
    EXPECT_EQ(dialog.comment, "You need to manage a team to make contract offers.");
    EXPECT_FALSE(dialog.accept_button->enabled);
    // The command is run despite the disabled button; what counts is that no offer reaches the
    // coach.
    COACH_CONTRACT_DIALOG::handle_callback(dialog.accept_button, reinterpret_cast<intptr_t>(&dialog),
                                           COACH_CONTRACT_DIALOG::SUBMIT_COMMAND);
    EXPECT_EQ(free_one->contract_offers.count, 0);
    // An extension for a coach without a team.
    me->team_id = top->team_id;
    COACH_CONTRACT_DIALOG extension(free_one, true);
    EXPECT_EQ(extension.comment, "This person has no contract to extend.");
    EXPECT_FALSE(extension.accept_button->enabled);
}
} // namespace coach_page_test

namespace coach_page_test
{
// ---- editor and task list ----

TEST_F(CoachPageTest, TabsByCommissionerModeAndTheManagersOwnStaff)
{
    // Three tabs are always there. Commissioner mode adds one and being on the manager's own staff
    // adds one, so both together give five.
    struct CASE
    {
        bool commissioner;
        bool own_staff;
        size_t tabs;
    };
    for (const CASE& c : {CASE{false, false, 3}, CASE{true, false, 4}, CASE{false, true, 4}, CASE{true, true, 5}})
    {
        if (c.own_staff)
            hire(coach, top, 6);
        else
            coach->team_id = other->team_id;
        me->set_commissioner_mode(c.commissioner);
        COACH_PAGE* page = open(COACH_TAB_PROFILE);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_EQ(static_cast<size_t>(page->frame->tab_buttons.count), c.tabs) << c.commissioner << c.own_staff;
    }
}

TEST_F(CoachPageTest, EditorFieldsAsATableWithTheirLimits)
{
    // Starting values that differ from one another, so a command that wrote to the wrong field
    // would show up in the table.
    coach->teach_hitting = 40;
    coach->experience = 5;
    coach->height = 180;
    coach->weight = 200;
    // Each row lists all four fields as they should be after the command, so an unwanted side
    // effect on another field fails as well.
    struct FIELD_CASE
    {
        int32_t command;
        const char* text;
        int32_t teach_hitting, experience, height, weight;
    };
    // The rows build on one another: 434 takes 150, and the refused "250" and "abc" leave it
    // there. A negative number or an empty text becomes 0, whereas text that is no number is
    // ignored. Too high a value is refused, not cut to the limit: experience "201" keeps 0. Height
    // and weight also refuse values that are too low, such as 99 and 49.
    const FIELD_CASE cases[] = {
        {434, "150", 150, 5, 180, 200}, {434, "250", 150, 5, 180, 200}, {434, "abc", 150, 5, 180, 200},
        {434, "-7", 0, 5, 180, 200},    {434, "", 0, 5, 180, 200},      {434, "200", 200, 5, 180, 200},
        {466, "0", 200, 0, 180, 200},   {466, "201", 200, 0, 180, 200}, {312, "99", 200, 0, 180, 200},
        {312, "256", 200, 0, 180, 200}, {312, "190", 200, 0, 190, 200}, {313, "49", 200, 0, 190, 200},
        {313, "601", 200, 0, 190, 200}, {313, "210", 200, 0, 190, 210},
    };
    me->set_commissioner_mode(true);
    COACH_PAGE* page = open(COACH_TAB_EDITOR);
    ASSERT_NE(page->editor_grid, nullptr);
    ASSERT_NE(page->ratings_editor_grid, nullptr);
    for (const FIELD_CASE& c : cases)
    {
        // The field is chosen by the command alone; no sending widget is needed. Typed fields use
        // the text, and choices from a list use the last argument.
        page->apply_editor_field(nullptr, c.command, c.text, 0);
        EXPECT_EQ(coach->teach_hitting, c.teach_hitting) << c.command << " " << c.text;
        EXPECT_EQ(coach->experience, c.experience) << c.command << " " << c.text;
        EXPECT_EQ(coach->height, c.height) << c.command << " " << c.text;
        EXPECT_EQ(coach->weight, c.weight) << c.command << " " << c.text;
    }
    // The label belongs to the page opened before the loop, so the changed height shows up without
    // the page being opened again.
    EXPECT_NE(text_of(page->height_text_label).find(" => "), std::string::npos);
    // Names: an empty first name is not applied, an empty nickname clears it.
    page->apply_editor_field(nullptr, 301, "Cal", 0);
    page->apply_editor_field(nullptr, 301, "", 0);
    EXPECT_EQ(std::string(coach->get_first_name()), "Cal");
    page->apply_editor_field(nullptr, 302, "Ace", 0);
    page->apply_editor_field(nullptr, 302, "", 0);
    EXPECT_EQ(std::string(coach->get_nick_name()), "");
    // Out of commissioner mode the page left open edits nothing.
    me->set_commissioner_mode(false);
    // The mode is asked at every edit, not just when the editor tab is built.
    page->apply_editor_field(nullptr, 434, "10", 0);
    EXPECT_EQ(coach->teach_hitting, 200);
}

TEST_F(CoachPageTest, ANationalityChangeClearsTheBirthCity)
{
    auto* home = new NATION();
    home->nation_id = 5;
    home->name = "Homeland";
    db->world->nations.add(home);
    auto* abroad = new NATION();
    abroad->nation_id = 6;
    abroad->name = "Abroad";
    db->world->nations.add(abroad);
    auto* city = new CITY();
    city->city_id = 40;
    city->name = "Springfield";
    city->region = "North";
    // The city belongs to the first nation only. The second has none, so a coach moved there
    // cannot keep his birthplace.
    home->cities.add(city);
    coach->nation_id = 5;
    me->set_commissioner_mode(true);
    COACH_PAGE* page = open(COACH_TAB_EDITOR);
    // The typed search sets the city only on the exact spelling.
    EXPECT_EQ(page->apply_editor_field(nullptr, 311, "springfield", 0), WM_RESULT_RECREATE_PAGE);
    // The differently spelled name still gets the answer to rebuild the page, but no city is set:
    // the answer alone does not say that an edit was taken.
    EXPECT_EQ(coach->city_of_birth_id, 0);
    page->apply_editor_field(nullptr, 311, "Springfield", 0);
    EXPECT_EQ(coach->city_of_birth_id, 40);
    EXPECT_EQ(page->apply_editor_field(nullptr, 308, nullptr, 6), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(coach->nation_id, 6);
    // City 40 belongs to nation 5. Kept after the change to nation 6 it would name a place in the
    // wrong country, so the id and the text shown for it are cleared together.
    EXPECT_EQ(coach->city_of_birth_id, 0);
    EXPECT_TRUE(page->birth_city_text.empty());
    // A nation that does not exist changes nothing.
    page->apply_editor_field(nullptr, 308, nullptr, 99);
    EXPECT_EQ(coach->nation_id, 6);
}

TEST_F(CoachPageTest, ApplyReleasesOnlyOrHiresOntoAHeldJobAndADeletedTeamChangesNothing)
{
    me->set_commissioner_mode(true);
    COACH* holder = new COACH();
    db->add_coach(holder);
    // Beta's bench coach job is taken and the coach works for Alpha, so applying has to free two
    // places, the holder's and the coach's own.
    hire(holder, other, 3);
    hire(coach, top, 4);
    COACH_PAGE* page = open(COACH_TAB_EDITOR);
    // A team deleted since it was chosen: nobody moves.
    page->editor_team_id = other->team_id;
    page->editor_job = 3;
    // Deleting a club only sets a mark, so the test can take it back. The choice was made while
    // the club still existed; the check therefore has to happen on "Apply".
    other->deleted = 1;
    page->handle_page(nullptr, 103, 0);
    // Neither side has moved: the club is checked before the coach is released from his old job,
    // otherwise he would be left without any.
    EXPECT_EQ(coach->team_id, top->team_id);
    EXPECT_EQ(other->bench_coach, holder->id);
    other->deleted = 0;
    // Onto the held job: the holder leaves, the coach is hired there.
    page->handle_page(nullptr, 103, 0);
    EXPECT_EQ(other->bench_coach, coach->id);
    EXPECT_EQ(coach->team_id, other->team_id);
    EXPECT_EQ(holder->free_agent, 1);
    // His former slot at Alpha no longer names him, so he does not hold two jobs at once.
    EXPECT_NE(top->pitching_coach, coach->id);
    // No team chosen: "Apply" only releases him.
    page->editor_team_id = 0;
    page->editor_job = 0;
    page->handle_page(nullptr, 103, 0);
    EXPECT_EQ(coach->team_id, 0);
    EXPECT_EQ(coach->free_agent, 1);
    EXPECT_NE(other->bench_coach, coach->id);
}

TEST_F(CoachPageTest, TaskListCommandsAsATableWithIndexBounds)
{
    hire(coach, top, 7);
    // Set beforehand so that clearing the current task can be shown to leave this mark alone.
    coach->current_task.busy = 1;
    COACH_PAGE* page = open(COACH_TAB_TASK_LIST);
    ASSERT_NE(page->task_grid, nullptr);
    EXPECT_TRUE(page->task_guard_text.empty());
    // With an empty queue the "Add Task" line stands in row 3. Tasks fill the rows from there, so
    // the second one is later found in row 4.
    EXPECT_EQ(text_of(page->task_grid->get_cell(0, 3)), "Add Task");
    EXPECT_EQ(page->handle_page(nullptr, 10, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(page->handle_page(nullptr, 10, 0), WM_RESULT_RECREATE_PAGE);
    ASSERT_EQ(coach->task_queue.count, 2);
    auto* first = static_cast<COACH_TASK*>(coach->task_queue.items[0]);
    // A task added by the command is not blank: it starts with type 1, the coach's own club as its
    // data and the report switched on.
    EXPECT_EQ(first->type, 1);
    EXPECT_EQ(first->data, top->team_id);
    EXPECT_EQ(first->send_report, 1);
    // Index bounds: nothing changes, the answers stay as the command's.
    for (int32_t bad : {-1, 2})
    {
        // The queue holds two tasks, so the valid indexes are 0 and 1; -1 and 2 are the nearest
        // ones outside.
        EXPECT_EQ(page->handle_page(nullptr, 13, bad), WM_RESULT_RECREATE_PAGE);
        EXPECT_EQ(page->handle_page(nullptr, 14, bad), WM_RESULT_NOTHING);
        EXPECT_EQ(page->handle_page(nullptr, 15, bad), WM_RESULT_RECREATE_PAGE);
    }
    EXPECT_EQ(coach->task_queue.count, 2);
    // "Task #2" makes it the current task and moves the star.
    first->send_report = 0;
    page->handle_page(nullptr, 15, 0);
    EXPECT_EQ(coach->current_task.type, 1);
    // The report was switched off in the queued task just before. A 0 here proves that the task
    // was copied from the queue and not filled with the defaults.
    EXPECT_EQ(coach->current_task.send_report, 0);
    EXPECT_EQ(coach->queue_position, 0);
    page->handle_page(nullptr, 15, 1);
    EXPECT_EQ(coach->queue_position, 1);
    // The star is drawn when the page is built, so the page is opened again to see it at the new
    // position.
    page = open(COACH_TAB_TASK_LIST);
    EXPECT_EQ(text_of(page->task_grid->get_cell(0, 4)), "Task #2 *");
    // Delete the first: the later task moves up, the position stays.
    EXPECT_EQ(page->handle_page(nullptr, 13, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_EQ(coach->task_queue.count, 1);
    // One task is left but the position is still 1, one past the last index. Code that looks up a
    // task by queue_position must compare it with the count first.
    EXPECT_EQ(coach->queue_position, 1);
    // Clear the current task: busy stays.
    page->handle_page(nullptr, 20, 0);
    EXPECT_EQ(coach->current_task.type, 0);
    EXPECT_EQ(coach->current_task.busy, 1);
    // The idle task's clear, the whole list's clear.
    coach->idle_task.type = 3;
    page->handle_page(nullptr, 18, 0);
    EXPECT_EQ(coach->idle_task.type, 0);
    EXPECT_EQ(coach->idle_task.send_report, 0);
    page->handle_page(nullptr, 23, 0);
    EXPECT_EQ(coach->task_queue.count, 0);
    // Unlike deleting a single task, clearing the whole list also sets the position back to 0.
    EXPECT_EQ(coach->queue_position, 0);
    // A coach of another team: the guard text, and commands change nothing.
    coach->team_id = other->team_id;
    page = open(COACH_TAB_TASK_LIST);
    EXPECT_EQ(page->task_guard_text, "You can only set a task list for coaches on your team!");
    // The command checks the team as well as the page does, and here it answers with nothing to do
    // instead of a rebuild.
    EXPECT_EQ(page->handle_page(nullptr, 10, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(coach->task_queue.count, 0);
}

TEST_F(CoachPageTest, ASubmittedOfferIsAnsweredInHisDailyRoutine)
{
    coach->experience = 1;
    COACH_CONTRACT_DIALOG dialog(coach, false);
    dialog.job = 3;
    // The salary and years are left as the dialog proposes them, so the offer submitted is the
    // coach's own quote.
    dialog.setup();
    ASSERT_TRUE(dialog.accept_button->enabled) << dialog.comment;
    COACH_CONTRACT_DIALOG::handle_callback(dialog.accept_button, reinterpret_cast<intptr_t>(&dialog),
                                           COACH_CONTRACT_DIALOG::SUBMIT_COMMAND);
    ASSERT_EQ(coach->contract_offers.count, 1);
    // He weighs an offer on a lucky day, and any that has waited five days.
    for (int32_t day = 0; day < 6; ++day)
        coach->handle_contract_offers();
    // The quote meets his demand: he takes the job in the season.
    EXPECT_EQ(coach->team_id, top->team_id);
    EXPECT_EQ(top->bench_coach, coach->id);
    // An accepted offer does not stay in his list; a leftover would make him weigh a job he
    // already has.
    EXPECT_EQ(coach->find_contract_offer(top->team_id), nullptr);
}
} // namespace coach_page_test

namespace coach_page_test
{
// The stored forms of every coach and club, as coaches.dat and teams.dat write them.
std::vector<uint8_t> stored_staff()
{
    // Writes the coaches and then the clubs into memory with the same functions that store them.
    // Comparing two such snapshots finds a change in any stored field, not just in the ones a test
    // thinks of. Empty places in the lists are skipped.
    kwel_test::BYTE_BUFFER_DEVICE device;
    for (int32_t i = 0; i < db->coaches.count; ++i)
        if (auto* c = static_cast<COACH*>(db->coaches.items[i]))
            c->put_to_data_device(&device);
    for (int32_t i = 0; i < db->teams.count; ++i)
        if (auto* t = static_cast<TEAM*>(db->teams.items[i]))
            t->put_to_data_device(&device);
    return device.bytes;
}

TEST_F(CoachPageTest, RefusedAndStaleActionsLeaveTheStoredStaffAsItWas)
{
    COACH* bench = new COACH();
    db->add_coach(bench);
    hire(bench, top, 3);
    COACH* farm = new COACH();
    db->add_coach(farm);
    hire(farm, affiliate, 2);
    page_base_services().perform_action = perform_pending_player_action;
    // Taken after all the hiring is done. Human managers are not part of the snapshot, so moving
    // the manager from club to club below does not disturb the comparison.
    const std::vector<uint8_t> before = stored_staff();
    // An answer without its question, and one with a foreign token.
    PENDING_ACTION forged;
    forged.action_id = COACH_ACTION_FIRE;
    forged.person_id = bench->id;
    forged.team_id = top->team_id;
    // Action, coach and club are all valid, and the manager would be allowed to fire him. The only
    // thing wrong is that no question was asked.
    forged.token = 12345;
    perform_pending_player_action(27, forged, true);
    // The question asked, answered with another token.
    COACH_ACTION_BASE base(bench->id, 0, 27);
    COACH_ACTION_BASE::handle_callback(nullptr, reinterpret_cast<intptr_t>(&base), COACH_ACTION_FIRE);
    // Taken from the real question and shifted by one, so it is certain to differ from the token
    // expected.
    forged.token = pending_action.token + 1;
    perform_pending_player_action(27, forged, true);
    // The question answered after the coach left: the action is no longer offered.
    COACH_ACTION_BASE::handle_callback(nullptr, reinterpret_cast<intptr_t>(&base), COACH_ACTION_FIRE);
    // This copy has the right token. What stops it is the second look at whether the action is
    // still offered, since the manager has moved to Beta in the meantime.
    const PENDING_ACTION asked = pending_action;
    me->team_id = other->team_id;
    perform_pending_player_action(27, asked, true);
    // A minor-league general manager's firing and an entry that is not offered.
    me->team_id = affiliate->team_id;
    COACH_ACTION_BASE farm_base(farm->id, 0, 27);
    farm_base.perform_action(COACH_ACTION_FIRE, 0, true);
    // Entry 210 is not among those a general manager at the affiliate is offered for the farm's
    // manager. The callback is reached anyway and has to refuse it.
    COACH_ACTION_BASE::handle_callback(nullptr, reinterpret_cast<intptr_t>(&farm_base), 210);
    EXPECT_EQ(stored_staff(), before);
    EXPECT_EQ(top->bench_coach, bench->id);
    EXPECT_EQ(affiliate->manager, farm->id);
}
} // namespace coach_page_test

namespace coach_page_test
{
TEST_F(CoachPageTest, OpenPersonProfileChosenInTheOpenMenuReplacesThePageUnderIt)
{
    register_coach_page();
    COACH* bench = new COACH();
    db->add_coach(bench);
    hire(bench, top, 3);
    // Another coach and another tab than the menu entry leads to, so the old page cannot be
    // mistaken for the new one at the end.
    new COACH_PAGE(coach->id, COACH_TAB_STRATEGY);
    ASSERT_NE(show(), nullptr);
    manager->set_current_area(AREA_CONTENT);
    open_coach_action_menu(bench->id);
    COACH_ACTION_MENU* menu = nullptr;
    // The menu is a window of its own and is not reached through the page, so it is picked out of
    // the top-level windows by its type.
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* m = dynamic_cast<COACH_ACTION_MENU*>(o))
            menu = m;
    ASSERT_NE(menu, nullptr);
    WM_BUTTON* open_entry = nullptr;
    // A row without an entry can give null and is passed over. The entry is recognised by the
    // action id in user_data_2, not by its text or its place.
    for (int32_t row = 0; row < 20; ++row)
        if (WM_BUTTON* line = menu->get_item(row); line != nullptr && line->user_data_2 == COACH_ACTION_OPEN_PROFILE)
            open_entry = line;
    ASSERT_NE(open_entry, nullptr);
    // As the toolkit runs an entry: its callback, then the menu closes while the new
    // page takes the content area.
    const WM_RESULT_CODE result = open_entry->callback(open_entry, open_entry->user_data_1, open_entry->user_data_2);
    EXPECT_EQ(result, WM_RESULT_SHOW_AREAS);
    // The callback comes first and the closing second, as the entry that was clicked belongs to
    // the menu being closed. The two frames then let the toolkit finish before the page is looked
    // at.
    manager->close_all_dialogs(true);
    frame();
    frame();
    COACH_PAGE* page = show();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->user_id, bench->id);
    EXPECT_EQ(page->tab_item_id, COACH_TAB_PROFILE);
}
} // namespace coach_page_test

namespace coach_page_test
{
TEST_F(CoachPageTest, LengthAndSalaryEditsDoNotRebuildAndATeamChangeKeepsThem)
{
    coach->experience = 1;
    COACH_CONTRACT_DIALOG dialog(coach, false);
    // The constructor has already built once, so later counts are compared with this value and not
    // with zero.
    const int32_t builds = dialog.builds;
    // This list box is not part of the dialog. The callback reads the choice from whichever widget
    // sent it and finds the dialog through the second argument, so a separate box serves as well.
    WM_LIST_BOX length(0, 0, 80, 18, 0, 0, nullptr, -1, get_gui_skin().get_style_set("DIALOG_LIST_BOX_BUTTON"),
                       get_gui_skin().get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr, nullptr, nullptr,
                       nullptr, 0, 0, nullptr);
    length.add_item("4 Years", 4);
    length.select_value(4, true);
    COACH_CONTRACT_DIALOG::handle_callback(&length, reinterpret_cast<intptr_t>(&dialog),
                                           COACH_CONTRACT_DIALOG::LENGTH_COMMAND);
    // The amount is typed as it is displayed; the currency sign and the comma have to be skipped
    // to arrive at 612000.
    WM_TEXT_EDIT salary(0, 0, 80, 50, "$612,000", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
    COACH_CONTRACT_DIALOG::handle_callback(&salary, reinterpret_cast<intptr_t>(&dialog),
                                           COACH_CONTRACT_DIALOG::SALARY_COMMAND);
    dialog.monitor();
    // monitor() ran after both edits and did not build, so neither of them asked for a rebuild.
    EXPECT_EQ(dialog.builds, builds);
    EXPECT_EQ(dialog.offer.years, 4);
    EXPECT_EQ(dialog.offer.salary, 612000);
    // Another team: rebuilt on the next frame, the typed terms kept.
    WM_LIST_BOX teams(0, 0, 80, 18, 0, 0, nullptr, -1, get_gui_skin().get_style_set("DIALOG_LIST_BOX_BUTTON"),
                      get_gui_skin().get_style_set("DIALOG_LIST_BOX_POPUP"), 0, nullptr, nullptr, nullptr, nullptr,
                      nullptr, 0, 0, nullptr);
    // The entry's text is only for display; the callback works with its value, the club's id.
    teams.add_item("Farm", affiliate->team_id);
    teams.select_value(affiliate->team_id, true);
    COACH_CONTRACT_DIALOG::handle_callback(&teams, reinterpret_cast<intptr_t>(&dialog),
                                           COACH_CONTRACT_DIALOG::TEAM_COMMAND);
    dialog.monitor();
    EXPECT_EQ(dialog.builds, builds + 1);
    EXPECT_EQ(dialog.team_id, affiliate->team_id);
    EXPECT_EQ(dialog.offer.years, 4);
    EXPECT_EQ(dialog.offer.salary, 612000);
    // In extension mode the lists take no choice.
    hire(coach, top, 3);
    COACH_CONTRACT_DIALOG extension(coach, true);
    // The list still has the farm club selected, so the callback is given a real choice to ignore.
    // Club and rebuild flag both stay as they were.
    COACH_CONTRACT_DIALOG::handle_callback(&teams, reinterpret_cast<intptr_t>(&extension),
                                           COACH_CONTRACT_DIALOG::TEAM_COMMAND);
    EXPECT_EQ(extension.team_id, top->team_id);
    EXPECT_FALSE(extension.needs_rebuild);
}

// ---- pictures ----

// Stands in for the face kit: records what it is asked, gives a person without a face a
// new one and writes his picture as the kit does ("coach_<id>.png", kind 6), each new
// picture in its own colour.
class RECORDING_FACES final : public PERSON_PICTURE_GENERATOR
{
  public:
    // The folder the pictures are written to. It has to be set before the first make_photo call.
    std::string images;
    // Switched off by tests to play a kit that is installed but cannot render.
    bool available = true;
    std::vector<std::string> calls;
    // Owns every face made. A coach only points to his, and replaced faces are kept, so a test can
    // still look at an old one to see that it was marked as deleted.
    std::vector<std::unique_ptr<PERSON_FACE>> faces;
    bool is_available() override { return available; }
    int32_t get_beard_style_count() override { return 3; }
    KWEL_STRING make_photo(PERSON* person, int32_t mode) override
    {
        // Noted before a face is made, because the log line below needs to know whether the person
        // came without one.
        const bool fresh = person->face == nullptr;
        if (fresh)
        {
            faces.push_back(std::make_unique<PERSON_FACE>(person->id, person->person_type));
            person->face = faces.back().get();
            person->face->hair_color = 1;
        }
        // A line reads, for example, "new mode 2 ethnicity 0". Comparing these lines tells whether
        // the page dropped the old face or had the same one drawn again.
        calls.push_back(std::string(fresh ? "new" : "same") + " mode " + std::to_string(mode) + " ethnicity " +
                        std::to_string(person->ethnicity));
        // The picture now shows the person as he is.
        person->face->age = person->age;
        // Team and weight are copied with the age and the update mark is cleared, so the face
        // agrees with the person until one of them changes.
        person->face->team_id = person->team_id;
        person->face->weight = person->weight;
        person->face->needs_update = 0;
        IMAGE picture;
        picture.set_size(PERSON_PICTURE_WIDTH, PERSON_PICTURE_HEIGHT);
        // The colour depends on the number of faces made so far: 40 for the first, 80 for the
        // second. Drawing the same face again without a newer one gives the same colour.
        picture.clear(0xFF000000u | static_cast<COLOUR>(faces.size() * 40), true);
        const std::string name = "coach_" + std::to_string(person->id) + ".png";
        FOLDER folder = kwel_test::folder_at(images);
        if (DATA_FILE* file = folder.open_data_file(name.c_str(), DATA_FILE_CREATE, 0))
        {
            picture.save_png(file);
            close_data_file(file);
        }
        person->photo_status = 6;
        return KWEL_STRING(name.c_str());
    }
    // Passes on a mode of -1, so a call made this way can be told from the page's mode 2 in the
    // log.
    KWEL_STRING make_player_photo(PERSON* person) override { return make_photo(person, -1); }
};

class CoachPicturesTest : public CoachPageTest
{
  protected:
    RECORDING_FACES faces;
    std::string images;
    void SetUp() override
    {
        CoachPageTest::SetUp();
        // A failed assertion in the base SetUp only leaves that function. Without this check the
        // lines below would go on with a database that was not set up.
        if (HasFatalFailure())
            return;
        // The folder lies three levels inside the temporary one, so files that a test places one
        // or two levels above it are still within the temporary folder.
        images = kwel_test::make_temp_folder("coach_pictures") + "/news/html/images";
        db->html_images_folder = new FOLDER(kwel_test::folder_at(images));
        db->game_loaded = 1;
        db->world->coach_pictures_for = 1;
        db->world->facegen_colour_mode = 2;
        faces.images = images;
        // Installed last, when the folder is known, since merely opening a profile page makes a
        // picture.
        install_person_picture_generator(&faces);
    }
    void TearDown() override
    {
        // The installed generator is a member of this fixture. It has to be taken out before the
        // fixture is destroyed, or the global pointer would be left dangling.
        install_person_picture_generator(nullptr);
        trace_mode = false;
        // The pointer is cleared before the database is deleted, because the face belongs to the
        // kit's list. The coach can still be null when SetUp broke off early.
        if (coach != nullptr)
            coach->face = nullptr; // the recording kit's faces go with it
        CoachPageTest::TearDown();
    }
    // Lists the entries of the picture menu from top to bottom. Without a menu the list is empty,
    // and rows without an entry are left out.
    std::vector<std::string> menu_texts(COACH_PAGE* page)
    {
        std::vector<std::string> texts;
        for (int32_t row = 0; page->picture_menu != nullptr && row < 20; ++row)
            if (WM_BUTTON* line = page->picture_menu->popup_menu->get_item(row))
                texts.emplace_back(line->get_text());
        return texts;
    }
};

// The menu only while faces can be made: a generator that renders, a loaded game, and
// in an online league only for the commissioner; "Show info" only in trace mode.
TEST_F(CoachPicturesTest, ThePictureMenuOnlyWhileFacesCanBeMade)
{
    const std::vector<std::string> entries = {"Same picture", "New picture", "Freeze picture", "Change beard",
                                              "Change hair color", "Set facial type"};
    EXPECT_EQ(menu_texts(open(COACH_TAB_PROFILE)), entries);
    trace_mode = true;
    std::vector<std::string> traced = entries;
    traced.emplace_back("Show info");
    EXPECT_EQ(menu_texts(open(COACH_TAB_PROFILE)), traced);
    // The switch is global and would add "Show info" to later pages; TearDown clears it too, in
    // case a test ends early.
    trace_mode = false;
    const struct
    {
        const char* what;
        bool available;
        uint8_t loaded;
        uint8_t online;
        bool commissioner;
        bool offered;
    } cases[] = {
        {"the kit cannot render", false, 1, 0, false, false},
        {"no game loaded", true, 0, 0, false, false},
        {"online, a manager", true, 1, 1, false, false},
        {"online, the commissioner", true, 1, 1, true, true},
    };
    for (const auto& c : cases)
    {
        // Each row sets all four conditions, and the first three rows each have one reason to hide
        // the menu. The last row differs from the one before only in commissioner mode.
        faces.available = c.available;
        db->game_loaded = c.loaded;
        db->world->online_league_mode = c.online;
        me->set_commissioner_mode(c.commissioner);
        EXPECT_EQ(open(COACH_TAB_PROFILE)->picture_menu != nullptr, c.offered) << c.what;
    }
    // The row just run did offer the menu, so the missing generator is the only reason for it to
    // be gone now.
    install_person_picture_generator(nullptr);
    EXPECT_EQ(open(COACH_TAB_PROFILE)->picture_menu, nullptr) << "no generator";
}

// Commands 231 to 244 as a table over the recording kit: what the kit was asked, the
// question asked (only when the coach has a picture to lose), the face afterwards and
// the page's answer.
TEST_F(CoachPicturesTest, PictureCommandsAsATable)
{
    COACH_PAGE* page = open(COACH_TAB_PROFILE);
    ASSERT_NE(page->picture_menu, nullptr);
    // The page's first look made his picture from a new face.
    ASSERT_EQ(faces.calls, (std::vector<std::string>{"new mode 2 ethnicity 0"}));
    ASSERT_NE(coach->face, nullptr);
    // The call made by opening the page has been checked; from here on the log shows only what a
    // command causes.
    faces.calls.clear();
    struct STEP
    {
        int32_t command, parameter;
        WM_RESULT_CODE result;
        std::vector<std::string> calls;
        const char* question; // "" none
    };
    // The steps build on each other. The ethnicity of 2 set by 244 stays with the coach, while the
    // out-of-range 9 changes nothing. An answer returns WM_RESULT_CLOSE_TOP_LEVEL because it also
    // has to close its question box.
    const STEP steps[] = {
        // He has a made picture (kind 6): "New picture" asks; "No" keeps it, "Yes" makes a new face.
        {231, 0, WM_RESULT_NOTHING, {}, "Do you really want to overwrite the current picture?"},
        {240, 0, WM_RESULT_CLOSE_TOP_LEVEL, {}, ""},
        {239, 0, WM_RESULT_CLOSE_TOP_LEVEL, {"new mode 2 ethnicity 0"}, ""},
        {233, 0, WM_RESULT_RECREATE_PAGE, {"same mode 2 ethnicity 0"}, ""},
        {244, 2, WM_RESULT_RECREATE_PAGE, {"new mode 2 ethnicity 2"}, ""},
        {244, 9, WM_RESULT_NOTHING, {}, ""},
        {235, 0, WM_RESULT_NOTHING, {}, "Are you sure you want to freeze the current picture? This picture will no "
                                        "longer reflect changes in the player's team, age, or BMI."},
        {242, 0, WM_RESULT_CLOSE_TOP_LEVEL, {}, ""},
    };
    for (const STEP& step : steps)
    {
        SCOPED_TRACE(step.command);
        infos.clear();
        // Still valid after a new face has replaced it, since the kit keeps its old faces.
        const PERSON_FACE* before = coach->face;
        EXPECT_EQ(page->handle_page(nullptr, step.command, step.parameter), step.result);
        EXPECT_EQ(faces.calls, step.calls);
        EXPECT_EQ(infos, step.question[0] != '\0' ? std::vector<std::string>{step.question}
                                                  : std::vector<std::string>{});
        // Only a call logged as "new" may change the coach's face pointer, and the face before it
        // must then be marked as deleted. In the other steps the pointer has to stay the same.
        if (!step.calls.empty() && step.calls[0].rfind("new", 0) == 0)
        {
            ASSERT_NE(before, nullptr);
            EXPECT_TRUE(before->is_deleted()) << "the old face is no longer saved";
            EXPECT_NE(coach->face, before);
        }
        else
            EXPECT_EQ(coach->face, before);
        faces.calls.clear();
    }
    EXPECT_EQ(coach->ethnicity, 2);
    EXPECT_GT(page->picture.get_width(), 0);

    // Beard 0, 1, 2 and round to 0 over the kit's three styles; hair colour 5 then 1,
    // anything else 1; the changed face is drawn again at once.
    PERSON_FACE* face = coach->face;
    const std::vector<std::string> drawn_again = {"same mode 2 ethnicity 2"};
    // The face is fresh from the last "new" call and starts with beard 0. Three clicks over three
    // styles go 1, 2 and back to 0.
    for (const int16_t beard : {1, 2, 0})
    {
        faces.calls.clear();
        EXPECT_EQ(page->handle_page(nullptr, 236, 0), WM_RESULT_RECREATE_PAGE);
        EXPECT_EQ(face->beard, beard);
        EXPECT_EQ(faces.calls, drawn_again);
    }
    // Pairs of the colour before and after one click: 0 to 1 and 4 to 5 are ordinary steps, 5
    // starts again at 1, and the unknown 9 also ends at 1.
    for (const auto& [from, to] : {std::pair{4, 5}, std::pair{5, 1}, std::pair{9, 1}, std::pair{0, 1}})
    {
        face->hair_color = from;
        faces.calls.clear();
        EXPECT_EQ(page->handle_page(nullptr, 237, 0), WM_RESULT_RECREATE_PAGE);
        EXPECT_EQ(face->hair_color, to) << from;
        EXPECT_EQ(faces.calls, drawn_again);
    }
    EXPECT_EQ(coach->face, face) << "the same face, changed";

    // "Yes" to freezing: the made picture becomes his own file under his cleaned name.
    EXPECT_EQ(page->handle_page(nullptr, 241, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    // The status goes from 6, a picture under his id, to 4, one under his name. In the file name
    // the blank between first and last name becomes an underscore.
    EXPECT_EQ(coach->photo_status, 4);
    EXPECT_TRUE(std::filesystem::exists(images + "/Carl_Coach.png"));
    // With a picture file of his own, "New picture" asks again.
    infos.clear();
    EXPECT_EQ(page->handle_page(nullptr, 231, 0), WM_RESULT_NOTHING);
    EXPECT_EQ(infos.size(), 1u);

    // A coach who never had a picture looked up gets his new one at once.
    coach->photo_status = 0;
    // Both logs are emptied so that the checks show this one click: no question, and one new face
    // that keeps the ethnicity chosen earlier.
    faces.calls.clear();
    infos.clear();
    EXPECT_EQ(page->handle_page(nullptr, 231, 0), WM_RESULT_RECREATE_PAGE);
    EXPECT_TRUE(infos.empty());
    EXPECT_EQ(faces.calls, (std::vector<std::string>{"new mode 2 ethnicity 2"}));

    // Once faces can no longer be made nothing acts; a question's answer still closes it.
    faces.available = false;
    faces.calls.clear();
    const PERSON_FACE* kept = coach->face;
    // The 3 differs from the coach's present ethnicity of 2, so a command 244 that got through
    // would be noticed in the last check.
    for (const int32_t command : {231, 233, 236, 237, 244})
        EXPECT_EQ(page->handle_page(nullptr, command, 3), WM_RESULT_NOTHING) << command;
    // The box with the question may still be open when the kit fails. The answer has to close it,
    // though no picture is made.
    EXPECT_EQ(page->handle_page(nullptr, 239, 0), WM_RESULT_CLOSE_TOP_LEVEL);
    EXPECT_TRUE(faces.calls.empty());
    EXPECT_EQ(coach->face, kept);
    EXPECT_EQ(coach->ethnicity, 2);
}

// "Show info": the picture file name and the face data in one box.
TEST_F(CoachPicturesTest, ShowInfoTellsTheFileAndTheFaceData)
{
    trace_mode = true;
    COACH_PAGE* page = open(COACH_TAB_PROFILE);
    ASSERT_NE(coach->face, nullptr);
    // Changed after the page was opened, so the box must read the face when the command runs and
    // not when the page was built.
    coach->face->beard = 2;
    coach->face->hair_color = 3;
    // The box is expected to show this as 2, rounded to a whole number.
    coach->face->bmi_factor = 1.6;
    // Emptied first, so the single message counted below is the one from this command.
    hooks.messages.clear();
    EXPECT_EQ(page->handle_page(nullptr, 238, 0), WM_RESULT_NOTHING);
    ASSERT_EQ(hooks.messages.size(), 1u);
    const std::string& box = hooks.messages[0];
    EXPECT_EQ(box.rfind("Info|File name: coach_" + std::to_string(coach->id) + ".png, Face data person ID: ", 0), 0u)
        << box;
    for (const char* part : {"Hair color: 3, ", "Beard: 2, ", "BMI factor: 2, ", "Photo status: 6"})
        EXPECT_NE(box.find(part), std::string::npos) << part << " in " << box;
}

// Pictures are found only by the coach's id or his name made safe: a coach named
// "../x" shows nothing from outside the picture folder.
TEST_F(CoachPicturesTest, ACoachNamedDotDotSlashXOpensNothingOutsideThePictureFolder)
{
    // Without a generator no picture can be made, so whatever is shown must come from a file or
    // from the club's logo.
    install_person_picture_generator(nullptr);
    // Writes a picture of one colour to a path. The ".." parts are resolved in the text first, so
    // "images/../x_y.png" goes straight into the folder above. The distinct colours later tell
    // which source a page used.
    const auto plant = [](const std::string& path, COLOUR colour)
    {
        IMAGE picture;
        picture.set_size(PERSON_PICTURE_WIDTH, PERSON_PICTURE_HEIGHT);
        picture.clear(colour, true);
        const std::filesystem::path at = std::filesystem::path(path).lexically_normal();
        FOLDER folder = kwel_test::folder_at(at.parent_path().string());
        DATA_FILE* file = folder.open_data_file(at.filename().c_str(), DATA_FILE_CREATE, 0);
        ASSERT_NE(file, nullptr) << path;
        picture.save_png(file);
        close_data_file(file);
    };
    constexpr COLOUR outside = 0xFFFF0000u;
    constexpr COLOUR club = 0xFF0000FFu;
    // His club's picture gives the fallback.
    hire(coach, top, 2);
    // A logo of one colour, blue, so a single pixel is enough to recognise it in the fallback
    // picture.
    IMAGE logo(200, 200);
    logo.clear(club, true);
    top->set_logo_image(logo);
    coach->set_first_name("../x", db);
    // Joined by an underscore and left as they are, the names would give "../x_y.png". That is the
    // first file planted below; the second lies one folder higher.
    coach->set_last_name("y", db);
    // With 0 the page searches for a picture again instead of relying on an earlier result. The
    // same reset is needed before the second page.
    coach->photo_status = 0;
    plant(images + "/../x_y.png", outside);
    plant(images + "/../../x_y.png", outside);
    COACH_PAGE* page = open(COACH_TAB_PROFILE);
    ASSERT_NE(page->frame, nullptr);
    EXPECT_EQ(coach->photo_status, 7) << "no picture of his own";
    ASSERT_GT(page->picture.get_width(), 0) << "the fallback picture";
    // The club's logo whole, centred in the picture.
    EXPECT_EQ(page->picture.get_pixel(static_cast<int16_t>(page->picture.get_width() / 2),
                                      static_cast<int16_t>(page->picture.get_height() / 2)),
              club);
    // His id name is found.
    constexpr COLOUR own = 0xFF00FF00u;
    plant(images + "/coach_" + std::to_string(coach->id) + ".png", own);
    coach->photo_status = 0;
    page = open(COACH_TAB_PROFILE);
    EXPECT_EQ(coach->photo_status, 6);
    // A point near the corner, away from the centre where the logo was looked for: the coach's own
    // picture now fills this spot with its colour.
    EXPECT_EQ(page->picture.get_pixel(10, 10), own);
}
} // namespace coach_page_test
