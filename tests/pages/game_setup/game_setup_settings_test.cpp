// The game setup page's Rules, Options and Strategy tabs on a small played world (eight
// clubs in two sub-leagues) in a headless page manager: the rows the open game shows,
// each command through the page's own handler with the fields, events, rebuilds and
// boxes it leaves, and the computer managers run once a frame over the league's clubs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gui/app/date_selector.h"
#include "gui/app/dialog_base.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_list_box.h"
#include "model/teams/team.h"
#include "model/world/league_event.h"
#include "model/world/scheduled_game.h"
#include "season/engine/allstar_game.h"
#include "model/world/sub_league.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_league_settings.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/new_game/options_tab.h"
#include "pages/new_game/rules_tab.h"
#include "pages/new_game/strategy_tab.h"
#include "pages/setting_rows/setting_number.h"
#include "platform/ptrarray.h"
#include "tests/pages/schedule/schedule_pages_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <map>

#include "app/framework/app_dump_options.h"
#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "tests/common/test_files.h"
#include "data_io/creation/blank_game.h"
#include "data_io/creation/league_structure.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/reports_set.h"
#include "reports/report_sets/reports_set_league.h"
#include "util/season_almanac.h"
#include "util/settings_profile.h"

namespace
{
using namespace schedule_pages_fixture;

// One request for a dialog box, kept as plain strings so that a test can compare it after the page
// that asked has been rebuilt. help stays 0 when the box has no Help button.
struct BOX
{
    std::string title, text;
    int32_t help = 0;
};
// Owns the objects record_box returns as bare pointers. They stay alive until the end of TearDown,
// since a page or the manager may hold on to such a pointer after the call.
std::vector<std::unique_ptr<WM_SCREEN_OBJECT>> boxes;
// The requests in the order they were made. SetUp empties the list, and a test that loops over
// several cases empties it again itself, so that a count of one means one box for that case.
std::vector<BOX> shown_boxes;

// A box as the page asks for it: its title, its text and the help its Help button opens.
WM_SCREEN_OBJECT* record_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON* buttons,
                             int32_t count)
{
    // A null button list leaves this at 0, and if two buttons were of the Help kind the later one
    // would win.
    int32_t help = 0;
    for (int32_t i = 0; buttons != nullptr && i < count; ++i)
        if (buttons[i].kind == DIALOG_BUTTON_HELP)
            help = buttons[i].command;
    // A null title or text is recorded as an empty string, because building a std::string from a
    // null pointer is undefined.
    shown_boxes.push_back({title != nullptr ? title : "", text != nullptr ? text : "", help});
    // The caller gets a real object instead of a dialog, so a command that shows a box carries on
    // at once without waiting for an answer. What would follow a "yes" is therefore not run by
    // these tests.
    boxes.push_back(std::make_unique<WM_SCRIPT>(true));
    return boxes.back().get();
}

// Fixture for the tests below. A test opens a tab with open, hands a value to one of its controls
// with send, then reads the league, the events and shown_boxes, and calls rebuilt to look at the
// tab as the next frame leaves it. The helpers that name no league work on league 1.
class GameSetupSettingsTest : public SchedulePagesTest
{
  protected:
    void SetUp() override
    {
        // The base set-up runs first, so that whatever box maker the page services hold
        // afterwards, record_box is the one in force during the test.
        SchedulePagesTest::SetUp();
        page_base_services().make_box = record_box;
        shown_boxes.clear();
        // The requests are reached through a free function and not through the world, so they
        // outlive a test. They are emptied both here and in TearDown to keep one test's roster
        // change from being counted in the next.
        reset_requested_league_computer_managers();
    }
    void TearDown() override
    {
        reset_requested_league_computer_managers();
        SchedulePagesTest::TearDown();
        // Released after the base class has torn down its part, because pages and the manager may
        // still point at these objects until then.
        boxes.clear();
    }

    GAME_SETUP_PAGE* open(int32_t tab)
    {
        // The pointer from new is not kept here; the caller gets the shown page back from
        // show_content and tests it for null.
        new GAME_SETUP_PAGE(1, tab, GAME_SETUP_SECTION_LEAGUE_SETUP);
        return show_content<GAME_SETUP_PAGE>();
    }
    // Runs one frame, which carries out a pending rebuild, and returns the page the content area
    // holds then. A page pointer taken earlier may be stale after this call, so tests assign the
    // result back to their own variable.
    GAME_SETUP_PAGE* rebuilt()
    {
        frame();
        // The dynamic_cast gives null if the content area has moved on to a page of another kind,
        // which the callers can assert on.
        return dynamic_cast<GAME_SETUP_PAGE*>(
            static_cast<WM_PAGE_BASE*>(manager->get_area(AREA_CONTENT)->current().page));
    }
    bool rebuild_requested() const
    {
        // Reads the flag without running a frame. It has to be asked before frame or rebuilt,
        // since the frame that does the rebuild also uses up the request.
        return manager->get_area(AREA_CONTENT) != nullptr && manager->get_area(AREA_CONTENT)->rebuild_request;
    }
    // Gives null for a null page, for a page without settings and for a command that has no
    // control in the grid. Tests use that last case to assert that a row is or is not on the page.
    WM_SCREEN_OBJECT* control(GAME_SETUP_PAGE* page, int32_t command)
    {
        const GAME_SETUP_SETTINGS* s = page != nullptr ? page->get_settings() : nullptr;
        return s != nullptr ? s->grid.find_control(command, 0) : nullptr;
    }
    // The control of the command takes the value (a list's entry, a box's state, a
    // typed text, a date) and reports it to the page's handler, as a click would.
    bool send(GAME_SETUP_PAGE* page, int32_t command, double value, const char* text = nullptr,
              const CALENDAR_DATE* date = nullptr)
    {
        // A command without a control returns false and nothing is sent, so ASSERT_TRUE around
        // send also proves that the row was shown.
        WM_SCREEN_OBJECT* object = control(page, command);
        if (object == nullptr)
            return false;
        // The kind of the control decides which argument counts: the number for a list or a check
        // box, the text for an edit field, the date for a selector. The others are ignored, and an
        // object of another kind, such as a button, is reported without being given a value.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
            list->selected_value = static_cast<int32_t>(value);
        else if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            box->checked = value != 0;
        else if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object))
            edit->text.assign(text != nullptr ? text : "");
        else if (auto* selector = dynamic_cast<DATE_SELECTOR*>(object))
            selector->date = date != nullptr ? *date : CALENDAR_DATE();
        // The handler receives the page as an integer. The control already holds its new value at
        // this point, because the handler gets no value of its own and can only read it from the
        // control.
        GAME_SETUP_PAGE::handle_callback(object, reinterpret_cast<intptr_t>(page), 0);
        return true;
    }
    // Collects the live events of one type that belong to league 1. Tests check the size before
    // they touch the first entry, as an empty result is a normal answer. The pointers belong to
    // the world and must be fetched anew after a command that replaces events.
    std::vector<const LEAGUE_EVENT*> events_of(int32_t type) const
    {
        std::vector<const LEAGUE_EVENT*> out;
        // Removed events can remain in the array marked as deleted, and slots can be null, so both
        // are skipped; counting raw entries would make a correct removal look like a failure.
        for (int32_t i = 0; i < world()->events.count; ++i)
            if (const auto* e = static_cast<const LEAGUE_EVENT*>(world()->events.items[i]);
                e != nullptr && !e->deleted && e->type == type && e->league_id == 1)
                out.push_back(e);
        return out;
    }
    CALENDAR_DATE days_ahead(int32_t days) const
    {
        // Works on a copy, so the world's own date stays put. Negative numbers are used too: -3
        // stands for three days ago.
        CALENDAR_DATE d = world()->date;
        d.add_days(days);
        return d;
    }
    // Builds a tab's rows straight from the database, without a page or a frame. This keeps the
    // row tests independent of layout, and it follows the league's fields as they are at the
    // moment of the call.
    std::vector<SHOWN_SETTING_ROW> shown(int32_t tab)
    {
        const NEW_GAME_TAB_CONTEXT context = make_game_setup_settings_context(database, 1);
        const auto rows = make_game_setup_setting_rows(tab, context);
        return build_setting_rows(rows, context);
    }
    // Matches the whole caption, so "Amateur Draft" does not find "Amateur Draft (Can only be
    // changed during preseason)". The result points into the given vector and is good only as long
    // as that vector lives; null means the row is not shown.
    static const SHOWN_SETTING_ROW* row_named(const std::vector<SHOWN_SETTING_ROW>& rows, const std::string& caption)
    {
        for (const SHOWN_SETTING_ROW& r : rows)
            if (r.caption == caption)
                return &r;
        return nullptr;
    }
};

bool same(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    // Compares the calendar day alone and leaves aside anything else a date object may carry.
    return a.get_year() == b.get_year() && a.get_month() == b.get_month() && a.get_day() == b.get_day();
}

// --- the rows the open game shows ----------------------------------------------------

TEST_F(GameSetupSettingsTest, RulesRowsFollowTheLeaguesRulesAndState)
{
    // One variant of the league: set changes the fields it needs after the common starting values
    // are in place, then the captions in present must be shown and those in absent must not.
    struct CASE
    {
        const char* name;
        std::function<void(LEAGUE&)> set;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The league here has no league below it. The roster limit, the state, the finances, the
    // sharing mode and the foreigner limit are each moved in turn, and the captions that depend on
    // them are checked on both sides.
    const CASE cases[] = {
        {"a top league without minor leagues", [](LEAGUE&) {},
         {"Active Roster Size", "Secondary (40-Man) Roster Size", "Amateur Draft", "Financial System"},
         {"Roster Size", "Amateur Draft (Can only be changed during preseason)"}},
        {"no roster limit", [](LEAGUE& l) { l.rules_active_roster_limit = 0; },
         {"Disabled List Length", "Foreign Players Limit"},
         {"Expanded Roster Size", "Waiver Period Length", "DFA Period Length", "Secondary (40-Man) Roster Size"}},
        {"the regular season", [](LEAGUE& l) { l.league_state = 2; },
         {"Amateur Draft (Can only be changed during preseason)"}, {"Amateur Draft"}},
        {"financials off",
         [](LEAGUE& l) { l.rules_financials = false; },
         {"Average Attendance per Game", "Financial System"},
         {"Average Ticket Price", "Salary Cap", "Revenue Sharing", "Minimum Player Salary"}},
        {"a luxury tax", [](LEAGUE& l) { l.rules_financials = true; l.rules_revenue_sharing = 1; },
         {"Soft Cap (% of average payroll):", "Tax above Soft Cap (%):"}, {"Shared Percentage of Income:"}},
        {"no foreigners", [](LEAGUE& l) { l.rules_foreigner_limit = -1; },
         {"Base Limit on"}, {"Foreign Pitcher Limit", "Foreign Hitter Limit"}},
    };
    for (const CASE& c : cases)
    {
        // All cases work on the same league, so the fields they change are saved here and put back
        // at the end of the round. A case that changes a further field needs a matching save and
        // restore, or it leaks into those after it.
        const int16_t saved_limit = league->rules_active_roster_limit;
        const uint8_t saved_state = league->league_state;
        const bool saved_financials = league->rules_financials;
        const auto saved_sharing = league->rules_revenue_sharing;
        const auto saved_foreigners = league->rules_foreigner_limit;
        const auto saved_secondary = league->rules_secondary_roster_limit;
        league->rules_active_roster_limit = 25;
        league->rules_secondary_roster_limit = 40;
        league->league_state = 0;
        league->rules_financials = true;
        // Runs after the common values above, so a case can override them; the other way round "no
        // roster limit" would be tested with a limit of 25.
        c.set(*league);
        const auto rows = shown(LEAGUE_SETUP_TAB_RULES);
        for (const std::string& caption : c.present)
            EXPECT_NE(row_named(rows, caption), nullptr) << c.name << ": " << caption;
        for (const std::string& caption : c.absent)
            EXPECT_EQ(row_named(rows, caption), nullptr) << c.name << ": " << caption;
        // The check box is looked at only where the row exists. It may be used in state 0 alone:
        // in the case that sets state 2 the row, if shown, has to be disabled.
        if (const SHOWN_SETTING_ROW* draft = row_named(rows, "Enable Amateur Draft"))
        {
            EXPECT_EQ(league->league_state == 0, draft->enabled) << c.name;
        }
        // The row can be on the tab and still be locked. Without a league below, it is shown but
        // disabled even though the stored limit is 40.
        if (const SHOWN_SETTING_ROW* secondary = row_named(rows, "Secondary (40-Man) Roster Size"))
        {
            EXPECT_FALSE(secondary->enabled) << c.name << ": no minor leagues, no secondary roster";
        }
        league->rules_active_roster_limit = saved_limit;
        league->league_state = saved_state;
        league->rules_financials = saved_financials;
        league->rules_revenue_sharing = saved_sharing;
        league->rules_foreigner_limit = saved_foreigners;
        league->rules_secondary_roster_limit = saved_secondary;
    }
}

// The Rules rows of the open game's league under the rules that decide them: the
// foreign-player lists, the secondary roster with minor leagues below, the three forms of
// revenue sharing, the scouting budget with and without the scouting system, a league fed
// by another's draft, and the short grid of a minor league (seven lines, nine when it
// feeds a draft).
TEST_F(GameSetupSettingsTest, RulesRowsOfEachVariantShowTheirListsAndNoOthers)
{
    // A minor league of two sub-leagues below the league, and a league that feeds nobody
    // yet.
    auto* minor = new LEAGUE();
    minor->league_id = 2;
    // This link to league 1 is what puts the league below it, and what makes rows such as the
    // secondary roster usable for league 1 in the cases that follow.
    minor->parent_league_id = 1;
    minor->name = "Minor";
    minor->abbr = "MI";
    for (int32_t s = 0; s < 2; ++s)
        minor->sub_leagues.add(new SUB_LEAGUE());
    world()->leagues.add(minor);
    // Stands beside league 1 with no parent. The case "fed by another league" points its
    // feeder_league_id at league 1, and the row for the feeding mode then appears on league 1's
    // tab, not on this league's.
    auto* other = new LEAGUE();
    other->league_id = 3;
    other->name = "Other";
    other->abbr = "OT";
    world()->leagues.add(other);

    struct CASE
    {
        // As in the test above, with two additions: the league whose tab is built, and an optional
        // check that looks past the captions at the choices and the number of lines. A null check
        // is skipped.
        const char* name;
        int32_t league_id;
        std::function<void()> set;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        std::function<void(const std::string&, const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>&,
                           const std::vector<SHOWN_SETTING_ROW>&)>
            check;
    };
    // A shown row carries the caption and the index of its definition, while the choices hang on
    // the definition. Both lists must therefore come from the same build. An unknown caption gives
    // an empty list.
    auto choices_of = [](const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows,
                         const std::vector<SHOWN_SETTING_ROW>& shown_rows, const std::string& caption)
    {
        std::vector<std::string> texts;
        for (const SHOWN_SETTING_ROW& r : shown_rows)
            if (r.caption == caption)
                for (const SETTING_CHOICE& c : rows[r.row_index].get_choices())
                    texts.push_back(c.text);
        return texts;
    };
    // Lines of the grid: a row joining the one before shares its line.
    auto lines_of = [](const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows,
                       const std::vector<SHOWN_SETTING_ROW>& shown_rows)
    {
        // Example: of three shown rows whose second has joins_line set, the first two share a line
        // and the count is 2.
        size_t n = 0;
        for (const SHOWN_SETTING_ROW& r : shown_rows)
            n += rows[r.row_index].joins_line ? 0 : 1;
        return n;
    };
    // The order of the cases does not matter, because the loop below puts all the fields they
    // touch back before each one.
    const CASE cases[] = {
        {"no foreigner limit", 1, [this] { league->rules_foreigner_limit = 0; }, {"Foreign Players Limit"},
         {"Base Limit on", "Foreign Pitcher Limit", "Foreign Hitter Limit"}, nullptr},
        {"three foreigners", 1, [this] { league->rules_foreigner_limit = 3; },
         {"Base Limit on", "Foreign Pitcher Limit", "Foreign Hitter Limit"}, {},
         [&](const std::string& n, const auto& rows, const auto& shown_rows)
         {
             // A total limit of 3 gives four entries: no limit, then 1 to 3. A limit for pitchers
             // or hitters above the total would have no meaning, so the two lists end there.
             const std::vector<std::string> four = {"No Limit", "1 Player", "2 Players", "3 Players"};
             EXPECT_EQ(four, choices_of(rows, shown_rows, "Foreign Pitcher Limit")) << n;
             EXPECT_EQ(four, choices_of(rows, shown_rows, "Foreign Hitter Limit")) << n;
         }},
        {"minor leagues below", 1, [this] { league->rules_active_roster_limit = 26; },
         {"Secondary (40-Man) Roster Size", "Waiver Period Length", "Minimum Service Years for Minor League FA"}, {},
         [&](const std::string& n, const auto& rows, const auto& shown_rows)
         {
             const std::vector<std::string> secondary = choices_of(rows, shown_rows, "Secondary (40-Man) Roster Size");
             // 26 to 70 are 70 - 26 + 1 = 45 sizes, plus the entry that turns the rule off. It is
             // an ASSERT because front, index 1 and back below need a filled list; it leaves only
             // this lambda, and the loop goes on with the next case.
             ASSERT_EQ(1u + 45u, secondary.size()) << n << ": Rule Disabled, then 26 to 70";
             EXPECT_EQ("Rule Disabled", secondary.front()) << n;
             EXPECT_EQ("26 Players", secondary[1]) << n;
             EXPECT_EQ("70 Players", secondary.back()) << n;
             // The counterpart of the test without minor leagues, where the same row is shown but
             // locked.
             EXPECT_TRUE(row_named(shown_rows, "Secondary (40-Man) Roster Size")->enabled) << n;
             EXPECT_NE("No Limit", choices_of(rows, shown_rows, "Active Roster Size").front())
                 << n << ": a league with minor leagues always has a limit";
         }},
        {"no revenue sharing", 1, [this] { league->rules_revenue_sharing = 0; }, {"Revenue Sharing"},
         {"Soft Cap (% of average payroll):", "Tax above Soft Cap (%):", "Shared Percentage of Income:"}, nullptr},
        {"a luxury tax", 1, [this] { league->rules_revenue_sharing = 1; },
         {"Soft Cap (% of average payroll):", "Tax above Soft Cap (%):"}, {"Shared Percentage of Income:"}, nullptr},
        {"a shared percentage", 1, [this] { league->rules_revenue_sharing = 2; }, {"Shared Percentage of Income:"},
         {"Soft Cap (% of average payroll):", "Tax above Soft Cap (%):"}, nullptr},
        {"scouting system off", 1, [this] { world()->complete_scouting_system = 0; }, {"Average Coach Salary"},
         {"Average Scouting Budget"}, nullptr},
        {"scouting system on", 1, [this] { world()->complete_scouting_system = 1; }, {"Average Scouting Budget"}, {},
         nullptr},
        {"fed by another league", 1, [other] { other->feeder_league_id = 1; }, {"Draft Feeding Mode"}, {}, nullptr},
        {"fed by nobody", 1, [] {}, {}, {"Draft Feeding Mode"}, nullptr},
        {"a minor league", 2, [] {}, {"Roster Size", "Other Roster & Financial Rules from Parent League apply!"},
         {"Age Minimum (0 = None)", "Active Roster Size", "Trade Rules", "Financial Rules"},
         [&](const std::string& n, const auto& rows, const auto& shown_rows)
         {
             // Lines are counted and not rows, as several rows can share a line. The next case
             // adds the minimum and maximum age, which brings the seven to nine.
             EXPECT_EQ(7u, lines_of(rows, shown_rows)) << n;
             EXPECT_EQ("No Limit", choices_of(rows, shown_rows, "Roster Size").front()) << n;
         }},
        {"a minor league feeding a draft", 2, [minor] { minor->feeder_league_id = 1; },
         {"Age Minimum (0 = None)", "Age Maximum (0 = None)", "Roster Size"}, {"Active Roster Size"},
         [&](const std::string& n, const auto& rows, const auto& shown_rows)
         { EXPECT_EQ(9u, lines_of(rows, shown_rows)) << n; }},
    };
    for (const CASE& c : cases)
    {
        // The starting values of each case. They cover all fields the cases set, so nothing has to
        // be restored afterwards; a new case that touches another field must have it added here.
        league->rules_active_roster_limit = 25;
        league->rules_secondary_roster_limit = 40;
        league->rules_foreigner_limit = 0;
        league->rules_financials = true;
        league->rules_amateur_draft = true;
        league->rules_revenue_sharing = 0;
        league->league_state = 0;
        world()->complete_scouting_system = 1;
        other->feeder_league_id = 0;
        minor->feeder_league_id = 0;
        // Has to come before the context and the rows are made, since both are built from the
        // leagues as they stand then.
        c.set();
        const NEW_GAME_TAB_CONTEXT context = make_game_setup_settings_context(database, c.league_id);
        // Kept in a variable and not passed on directly, because the shown rows refer to these
        // definitions by index and the checks look them up again.
        const auto rows = make_game_setup_setting_rows(LEAGUE_SETUP_TAB_RULES, context);
        const auto shown_rows = build_setting_rows(rows, context);
        for (const std::string& caption : c.present)
            EXPECT_NE(row_named(shown_rows, caption), nullptr) << c.name << ": " << caption;
        for (const std::string& caption : c.absent)
            EXPECT_EQ(row_named(shown_rows, caption), nullptr) << c.name << ": " << caption;
        if (c.check)
            c.check(c.name, rows, shown_rows);
    }
}

// The Strategy grid of a top league holds 57 lines, the last "Restore Defaults"; a minor
// league's 44 lines leave out the traditional creation modifiers and the import of
// historical ones, which follow its parent.
TEST_F(GameSetupSettingsTest, StrategyLinesOfATopAndAMinorLeague)
{
    auto* minor = new LEAGUE();
    minor->league_id = 2;
    minor->parent_league_id = 1;
    minor->name = "Minor";
    minor->abbr = "MI";
    world()->leagues.add(minor);
    struct CASE
    {
        // last is the caption that must end the grid; lines is the number of grid lines, with rows
        // that join a line not counted.
        int32_t league_id;
        size_t lines;
        const char* last;
        std::vector<std::string> present, absent;
    };
    // The minor league has 57 - 44 = 13 lines fewer. The captions in absent prove that the right
    // block went, which the count alone would not.
    const CASE cases[] = {
        {1, 57, "Restore Defaults",
         {"Batting Power", "Automatically import historical player-creation modifiers", "Stolen Base Success %"},
         {}},
        {2, 44, "Restore Defaults",
         {"Use of Relievers", "Batting Average", "At Bats"},
         {"Batting Power", "Automatically import historical player-creation modifiers"}},
    };
    for (const CASE& c : cases)
    {
        const NEW_GAME_TAB_CONTEXT context = make_game_setup_settings_context(database, c.league_id);
        const auto rows = make_game_setup_setting_rows(LEAGUE_SETUP_TAB_STRATEGY, context);
        const auto shown_rows = build_setting_rows(rows, context);
        // Holds the caption of the first row of each line, so its size is the line count and its
        // ends are the first and last line of the grid.
        std::vector<std::string> lines;
        for (const SHOWN_SETTING_ROW& r : shown_rows)
            if (!rows[r.row_index].joins_line)
                lines.push_back(r.caption);
        // Stops the test on a wrong count, which also protects front and back below from an empty
        // list.
        ASSERT_EQ(c.lines, lines.size()) << c.league_id;
        EXPECT_EQ("IMPORT SETTINGS", lines.front()) << c.league_id;
        EXPECT_EQ(c.last, lines.back()) << c.league_id;
        for (const std::string& caption : c.present)
            EXPECT_NE(row_named(shown_rows, caption), nullptr) << c.league_id << ": " << caption;
        for (const std::string& caption : c.absent)
            EXPECT_EQ(row_named(shown_rows, caption), nullptr) << c.league_id << ": " << caption;
    }
}

// Runs through the five league states. The draft row and the note on custom playoffs stay away in
// each of them, while the spring training row and its lock note take turns.
TEST_F(GameSetupSettingsTest, OptionsRowsLeaveOutTheInauguralDraftAndFollowTheSpringTrainingState)
{
    for (uint8_t state : {0, 1, 2, 3, 4})
    {
        league->league_state = state;
        const auto rows = shown(LEAGUE_SETUP_TAB_OPTIONS);
        EXPECT_EQ(row_named(rows, "Hold Draft"), nullptr) << int(state);
        EXPECT_EQ(row_named(rows, "NOTE: Custom Playoff Options are only available after league creation."), nullptr);
        // The tab treats states 0 and 4 as open for changes and 1, 2 and 3 as closed. The two
        // checks that follow demand exactly one of the setting and its lock note, so a tab that
        // shows both or neither fails.
        const bool open_season = state == 0 || state == 4;
        EXPECT_EQ(open_season, row_named(rows, "Schedule Spring Training") != nullptr) << int(state);
        EXPECT_EQ(!open_season,
                  row_named(rows, "The Spring Training Settings can only be changed in the Offseason or Preseason!") !=
                      nullptr)
            << int(state);
    }
}

// The Options rows of a historical and a fictional league, at the top and below a
// parent, in the preseason: the progressing block of each kind, and the spring training
// and ghost-player rows only where a top league keeps them.
TEST_F(GameSetupSettingsTest, OptionsRowsOfHistoricalAndFictionalLeaguesWithAndWithoutAParent)
{
    // Its parent link is what makes the tab drop the spring training and ghost-player rows; the
    // cases with league 2 depend on it.
    auto* minor = new LEAGUE();
    minor->league_id = 2;
    minor->parent_league_id = 1;
    minor->name = "Minor";
    minor->abbr = "MI";
    world()->leagues.add(minor);
    struct CASE
    {
        const char* name;
        int32_t league_id;
        bool historical;
        std::vector<std::string> present, absent;
    };
    const CASE cases[] = {
        {"a fictional top league", 1, false,
         {"Progressing Options (apply when league year is pre-2007)", "(Intended for fictional historical leagues)",
          "Allow incomplete minor league rosters (ghost players)", "Schedule Spring Training", "Hold All-Star Game"},
         {"Historical Progressing Options", "Block fictional player from reaching majors",
          "Retire players according to history"}},
        {"a historical top league", 1, true,
         {"Historical Progressing Options", "Automatically expand league", "Retire players according to history",
          "Block fictional player from reaching majors", "Schedule Spring Training"},
         {"Progressing Options (apply when league year is pre-2007)", "(Intended for fictional historical leagues)"}},
        {"a fictional minor league", 2, false, {"Player Options", "Foreigner Percentage"},
         {"Spring Training Options", "Allow incomplete minor league rosters (ghost players)",
          "Historical Progressing Options"}},
        {"a historical minor league", 2, true, {"Player Options"},
         {"Spring Training Options", "Allow incomplete minor league rosters (ghost players)",
          "Block fictional player from reaching majors"}},
    };
    for (const CASE& c : cases)
    {
        // Both leagues get the same kind and state, so a case for the minor league does not mix a
        // historical league with a fictional parent.
        for (LEAGUE* l : {league, minor})
        {
            l->historical_league = c.historical;
            l->league_state = 0;
        }
        const NEW_GAME_TAB_CONTEXT context = make_game_setup_settings_context(database, c.league_id);
        // The definitions can be a temporary here because only captions are read from the result;
        // nothing goes back to a definition by its row index.
        const auto rows = build_setting_rows(make_game_setup_setting_rows(LEAGUE_SETUP_TAB_OPTIONS, context), context);
        for (const std::string& caption : c.present)
            EXPECT_NE(row_named(rows, caption), nullptr) << c.name << ": " << caption;
        for (const std::string& caption : c.absent)
            EXPECT_EQ(row_named(rows, caption), nullptr) << c.name << ": " << caption;
    }
}

// Opening the tab is enough to correct settings that contradict each other; no control is used.
// The test fixes which fields may be changed that way and which have to be left alone.
TEST_F(GameSetupSettingsTest, ViewingTheRulesTabClearsOnlyWhatItsRulesRuleOut)
{
    // Two contradictions are prepared: a secondary roster of 40 with no minor league to fill it,
    // and trading of draft picks with the draft switched off. The active roster limit of 25 keeps
    // the roster rules themselves in force.
    league->rules_active_roster_limit = 25;
    league->rules_secondary_roster_limit = 40;
    league->rules_trading = true;
    league->rules_amateur_draft = false;
    league->rules_draft_pick_trading = true;
    // With an active roster limit in force these two lengths must survive. They fall to 0 and 1
    // only when the user removes the limit, which the command test below covers.
    const auto waiver = league->rules_waiver_period_length;
    const auto dfa = league->rules_dfa_period_length;
    const int32_t events = world()->events.count;
    ASSERT_NE(open(LEAGUE_SETUP_TAB_RULES), nullptr);
    EXPECT_EQ(0, league->rules_secondary_roster_limit) << "no minor leagues";
    EXPECT_FALSE(league->rules_draft_pick_trading) << "no draft";
    EXPECT_EQ(25, league->rules_active_roster_limit);
    EXPECT_EQ(waiver, league->rules_waiver_period_length);
    EXPECT_EQ(dfa, league->rules_dfa_period_length);
    EXPECT_EQ(events, world()->events.count) << "viewing adds no event";
}

// Writes the save, opens the six tabs one after the other and writes it again; the two must agree
// byte for byte. It guards against a tab that changes the league merely by being looked at.
TEST_F(GameSetupSettingsTest, ViewingEveryTabLeavesTheSaveAsItWas)
{
    // What building the Rules and Options tabs may write holds already: no minor leagues,
    // no draft, no financial import without finances, and the two historical switches.
    league->rules_secondary_roster_limit = 0;
    league->rules_draft_pick_trading = false;
    // The import switch is cleared only where finances are off. With finances on, building the tab
    // leaves it alone, so the test keeps its value as well.
    if (!league->rules_financials)
        league->rules_import_financials = false;
    league->rules_hold_expansion_draft = false;
    league->rules_block_fictional_players = false;
    // The Options tab shows a structure-derived playoff format freshly computed.
    league->get_playoff_rounds();
    // Taken after the preparation above. Taken earlier, the permitted corrections would show up as
    // differences and hide the ones the test is after.
    const auto before = save_and_read();
    ASSERT_FALSE(before.empty());
    for (int32_t tab : {LEAGUE_SETUP_TAB_STRUCTURE, LEAGUE_SETUP_TAB_NAMES, LEAGUE_SETUP_TAB_RULES,
                        LEAGUE_SETUP_TAB_OPTIONS, LEAGUE_SETUP_TAB_STRATEGY, LEAGUE_SETUP_TAB_FUNCTIONS})
    {
        ASSERT_NE(open(tab), nullptr) << tab;
        // A frame is run on each tab as well, so writes made while the page is updated or rebuilt
        // are caught and not just those of its construction.
        ASSERT_NE(rebuilt(), nullptr) << tab;
    }
    const auto after = save_and_read();
    // With equal sizes, and at throwing on a name it does not find, the two saves must consist of
    // the same files before their contents are compared.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(after.at(name) == bytes) << name << " changed by viewing";
    EXPECT_TRUE(shown_boxes.empty());
}

// The two profile commands are given straight to the page's handler, and the result is judged by
// the stored report set and not by the page.
TEST_F(GameSetupSettingsTest, TheAlmanacsStandardProfilesSetItsReportSet)
{
    GAME_SETUP_PAGE* page = open(LEAGUE_SETUP_TAB_RULES);
    ASSERT_NE(page, nullptr);
    struct CASE
    {
        int32_t command;
        uint8_t teams, scores, history;
    };
    // The complete almanac: every page of each league but its history section; box
    // scores, game logs and daily scores only: the teams' pages off, the scores on.
    const CASE cases[] = {{GAME_SETUP_LOAD_COMPLETE_ALMANAC, 1, 1, 0}, {GAME_SETUP_LOAD_SMALL_ALMANAC, 0, 1, 0}};
    // Both profiles write to the same report set, the small one second. Its teams flag must go
    // from 1 back to 0, which shows that a profile replaces the earlier one instead of adding to
    // it.
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(is_game_setup_command_wired(c.command, GAME_SETUP_HANDLE_PAGE));
        // Sent without a control: these commands are handled by their number alone, which is why
        // the wiring is asserted first.
        page->handle_page(nullptr, c.command, 0);
        REPORTS_SET set;
        // Loaded into a fresh object, so the values checked are those the command stored.
        ASSERT_TRUE(set.load(SEASON_ALMANAC_REPORT_SET));
        // Without this an empty set would let the loop over the leagues pass with nothing checked.
        ASSERT_GT(set.get_league_count(), 0);
        for (int32_t i = 0; i < set.get_league_count(); ++i)
        {
            const REPORTS_SET_LEAGUE* entry = set.get_league_entry(i);
            EXPECT_EQ(entry->flags[REPORTS_SET_FLAG_TEAMS], c.teams);
            EXPECT_EQ(entry->flags[REPORTS_SET_FLAG_SCORES], c.scores);
            EXPECT_EQ(entry->flags[REPORTS_SET_FLAG_HISTORY], c.history);
        }
        const SETTINGS_PROFILE* profile = set.get_profile();
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->get_value(REPORT_INCLUDE_RETIRED_PLAYERS), 0);
        // Each id from 1 up must be on. The switch for retired players, expected off just above,
        // therefore has to lie outside this range.
        for (int32_t id = 1; id < profile->get_count(); ++id)
            EXPECT_EQ(profile->get_value(id), 1) << "report " << id;
    }
    EXPECT_TRUE(shown_boxes.empty());
}

// --- the commands --------------------------------------------------------------------

TEST_F(GameSetupSettingsTest, EachCommandStoresItsFieldAndKeepsTheLeaguesEventsInStep)
{
    using CHECK = std::function<void(const std::string&)>;
    // One command sent to one tab. value, text and date_days feed the different kinds of controls
    // and rules; check judges the league and its events, rebuild says whether the tab must ask to
    // be built again, and box is the exact text of the message.
    struct CASE
    {
        const char* name;
        int32_t tab;
        std::function<void(LEAGUE&)> before;
        int32_t command;
        double value;
        const char* text;
        // 0 leaves the draft date as it is, so this field cannot ask for a draft today.
        int32_t date_days; // a date command's date, days from today
        CHECK check;
        bool rebuild;
        const char* box; // the text of the one box it shows, or null for none
    };
    const auto none = [](LEAGUE&) {};
    // The cases share one league and one world, which the loop prepares afresh each time. Typed
    // values are checked after conversion: a gate share of 150 ends as 100, and $780,000 with a
    // financial coefficient of 2.0 is stored as 390,000. A free agency limit of 4 pulls the
    // arbitration limit from 5 down to 3, one year below it.
    const CASE cases[] = {
        {"no limit cascade", LEAGUE_SETUP_TAB_RULES,
         [](LEAGUE& l) { l.rules_active_roster_limit = 25; l.rules_secondary_roster_limit = 40;
                         l.rules_waiver_period_length = 5; l.rules_dfa_period_length = 10; l.rules_rule_5 = true; },
         RULES_ACTIVE_ROSTER, 0, nullptr, 0,
         [this](const std::string& n)
         {
             // Choosing no active limit takes the rules built on it along: the secondary roster,
             // the waivers and rule 5 are switched off. The DFA period drops to 1 and not to 0.
             EXPECT_EQ(0, league->rules_secondary_roster_limit) << n;
             EXPECT_EQ(0, league->rules_waiver_period_length) << n;
             EXPECT_EQ(1, league->rules_dfa_period_length) << n;
             EXPECT_FALSE(league->rules_rule_5) << n;
             // A roster change also asks for the computer managers of the league. The check sees
             // the request because no frame has run since the command.
             EXPECT_EQ(1u, get_requested_league_computer_managers().count(1)) << n;
         },
         true, nullptr},
        {"expanded roster disabled", LEAGUE_SETUP_TAB_RULES, none, RULES_EXPANDED_ROSTER, 0, nullptr, 0,
         [this](const std::string& n)
         { EXPECT_TRUE(events_of(LEAGUE_EVENT_ROSTER_EXPANSION).empty()) << n; },
         true, nullptr},
        {"expanded roster 40", LEAGUE_SETUP_TAB_RULES, none, RULES_EXPANDED_ROSTER, 40, nullptr, 0,
         [this](const std::string& n)
         {
             // Two old events were planted before the command, so a size of one proves that both
             // were replaced. The ASSERT also guards the access to the first entry.
             const auto e = events_of(LEAGUE_EVENT_ROSTER_EXPANSION);
             ASSERT_EQ(1u, e.size()) << n;
             EXPECT_TRUE(same(league->roster_expand_date, e[0]->start_date)) << n;
             EXPECT_STREQ("TL Roster Expansion", e[0]->name.c_str()) << n;
         },
         true, nullptr},
        {"trading off", LEAGUE_SETUP_TAB_RULES, [](LEAGUE& l) { l.rules_trading = true; }, RULES_TRADING, 0, nullptr,
         0,
         [this](const std::string& n)
         { EXPECT_TRUE(events_of(LEAGUE_EVENT_TRADING_DEADLINE).empty()) << n; },
         true, nullptr},
        {"trading on", LEAGUE_SETUP_TAB_RULES, [](LEAGUE& l) { l.rules_trading = false; }, RULES_TRADING, 1, nullptr,
         0,
         [this](const std::string& n)
         {
             const auto e = events_of(LEAGUE_EVENT_TRADING_DEADLINE);
             ASSERT_EQ(1u, e.size()) << n;
             EXPECT_TRUE(same(league->trade_deadline_date, e[0]->start_date)) << n;
             EXPECT_STREQ("Trading Deadline", e[0]->name.c_str()) << n;
         },
         true, nullptr},
        {"rule 5 on", LEAGUE_SETUP_TAB_RULES,
         [](LEAGUE& l) { l.rules_active_roster_limit = 25; l.rules_secondary_roster_limit = 40; l.rules_rule_5 = false; },
         RULES_RULE_5, 1, nullptr, 0,
         [this](const std::string& n)
         {
             const auto e = events_of(LEAGUE_EVENT_RULE_5_DRAFT);
             ASSERT_EQ(1u, e.size()) << n;
             // Only the year of the event is fixed here, not its day.
             EXPECT_EQ(world()->date.get_year(), e[0]->start_date.get_year()) << n;
         },
         true, nullptr},
        {"rule 5 off", LEAGUE_SETUP_TAB_RULES,
         [](LEAGUE& l) { l.rules_active_roster_limit = 25; l.rules_secondary_roster_limit = 40; l.rules_rule_5 = true; },
         RULES_RULE_5, 0, nullptr, 0,
         [this](const std::string& n)
         {
             EXPECT_FALSE(league->rules_rule_5) << n;
             EXPECT_TRUE(events_of(LEAGUE_EVENT_RULE_5_DRAFT).empty()) << n;
         },
         true, nullptr},
        {"a pool below the suggestion", LEAGUE_SETUP_TAB_RULES,
         [](LEAGUE& l) { l.rules_amateur_draft = true; l.rules_historical_import_rookies = false; },
         RULES_GENERATED_ROUNDS, 2, nullptr, 40,
         [this](const std::string& n)
         {
             // The low number is stored all the same; the box warns and does not refuse the
             // choice.
             EXPECT_EQ(2, league->rules_draft_pool_rounds) << n;
             ASSERT_EQ(1u, shown_boxes.size()) << n;
             EXPECT_EQ("Warning!", shown_boxes[0].title) << n;
             EXPECT_EQ(30000002, shown_boxes[0].help) << n;
         },
         true,
         "The size of the player draft pool is very low. This may result in the league running out of players in "
         "the long term. The suggested number of rounds is 5!"},
        {"draft on, 10 days ahead", LEAGUE_SETUP_TAB_RULES,
         [](LEAGUE& l) { l.rules_amateur_draft = false; l.rules_draft_pool_reveal_days = 30; }, RULES_AMATEUR_DRAFT, 1,
         nullptr, 10,
         [this](const std::string& n)
         {
             const auto draft = events_of(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT);
             const auto pool = events_of(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED);
             ASSERT_EQ(1u, draft.size()) << n;
             ASSERT_EQ(1u, pool.size()) << n;
             // The pool should come out 30 days before the draft, which would be 10 - 30 = 20 days
             // ago. As that is past, the day before the draft is taken: 10 - 1 = 9 days ahead.
             EXPECT_TRUE(same(days_ahead(10), draft[0]->start_date)) << n;
             EXPECT_TRUE(same(days_ahead(9), pool[0]->start_date)) << n << ": the day before the draft";
             EXPECT_STREQ("TL First Year Player Draft Pool is published", pool[0]->name.c_str()) << n;
             EXPECT_EQ(std::to_string(league->season_year) + " TL First Year Player Draft", draft[0]->name.c_str());
         },
         true, nullptr},
        {"draft on, 40 days ahead", LEAGUE_SETUP_TAB_RULES,
         [](LEAGUE& l) { l.rules_amateur_draft = false; l.rules_draft_pool_reveal_days = 30; }, RULES_AMATEUR_DRAFT, 1,
         nullptr, 40,
         [this](const std::string& n)
         {
             const auto pool = events_of(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED);
             ASSERT_EQ(1u, pool.size()) << n;
             // 40 - 30 = 10 days ahead is still to come, so the normal distance is kept.
             EXPECT_TRUE(same(days_ahead(10), pool[0]->start_date)) << n;
         },
         true, nullptr},
        {"draft off", LEAGUE_SETUP_TAB_RULES, [](LEAGUE& l) { l.rules_amateur_draft = true; }, RULES_AMATEUR_DRAFT, 0,
         nullptr, 40,
         [this](const std::string& n)
         {
             EXPECT_TRUE(events_of(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT).empty()) << n;
             EXPECT_TRUE(events_of(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED).empty()) << n;
         },
         true, nullptr},
        {"reveal 10 days", LEAGUE_SETUP_TAB_RULES, [](LEAGUE& l) { l.rules_amateur_draft = true; }, RULES_POOL_REVEAL,
         10, nullptr, 40,
         [this](const std::string& n)
         {
             const auto pool = events_of(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED);
             ASSERT_EQ(1u, pool.size()) << n;
             // The shorter distance moves the event that exists already: 40 - 10 = 30 days ahead,
             // while the draft stays where it is.
             EXPECT_TRUE(same(days_ahead(30), pool[0]->start_date)) << n;
             EXPECT_EQ(10, league->rules_draft_pool_reveal_days) << n;
         },
         true, nullptr},
        {"free agency 4 over arbitration 5", LEAGUE_SETUP_TAB_RULES,
         [](LEAGUE& l) { l.rules_financials = true; l.rules_fa_minimum_years = 6; l.rules_salary_arbitration_minimum_years = 5; },
         RULES_FA_YEARS, 4, nullptr, 0,
         [this](const std::string& n)
         { EXPECT_EQ(3, league->rules_salary_arbitration_minimum_years) << n; },
         true, nullptr},
        {"gate share 150", LEAGUE_SETUP_TAB_RULES, [](LEAGUE& l) { l.rules_financials = true; }, RULES_GATE_SHARE, 0,
         "150", 0,
         [this](const std::string& n) { EXPECT_EQ(100, league->rules_visitor_gate_share) << n; },
         false, nullptr},
        {"media contract typed", LEAGUE_SETUP_TAB_RULES,
         [this](LEAGUE& l) { l.rules_financials = true; world()->financial_coefficient = 2.0; },
         RULES_MEDIA_CONTRACT, 0, "$780,000", 0,
         [this](const std::string& n)
         { EXPECT_EQ(390000, static_cast<int64_t>(league->rules_average_media_contract)) << n; },
         false, nullptr},
        {"spring training on", LEAGUE_SETUP_TAB_OPTIONS,
         [](LEAGUE& l) { l.league_state = 0; l.rules_spring_training = false; }, OPTIONS_SPRING_TRAINING, 1, nullptr, 0,
         [this](const std::string& n)
         {
             const auto e = events_of(LEAGUE_EVENT_SPRING_TRAINING);
             ASSERT_EQ(1u, e.size()) << n;
             // Spring training is placed 30 days before the start of the season. The date is
             // worked out on a copy, so the league's own start date is not moved.
             CALENDAR_DATE begins = league->start_date;
             begins.subtract_days(30);
             EXPECT_TRUE(same(begins, e[0]->start_date)) << n;
         },
         true, nullptr},
        {"spring training off", LEAGUE_SETUP_TAB_OPTIONS,
         [](LEAGUE& l) { l.league_state = 4; l.rules_spring_training = true; }, OPTIONS_SPRING_TRAINING, 0, nullptr, 0,
         [this](const std::string& n)
         { EXPECT_TRUE(events_of(LEAGUE_EVENT_SPRING_TRAINING).empty()) << n; },
         true, nullptr},
        {"batting power typed", LEAGUE_SETUP_TAB_STRATEGY, none, 3046, 0, "1.25", 0,
         [this](const std::string& n)
         { EXPECT_DOUBLE_EQ(1.25, league->player_creation_modifier_power) << n; },
         false, nullptr},
    };
    // A minor league below keeps the secondary roster (and what hangs on it) shown.
    auto* minor = new LEAGUE();
    minor->league_id = 2;
    minor->parent_league_id = 1;
    minor->name = "Minor";
    minor->abbr = "MI";
    world()->leagues.add(minor);
    for (const CASE& c : cases)
    {
        // Requests and boxes build up over the cases, and both are counted below, so they start
        // empty each time.
        reset_requested_league_computer_managers();
        shown_boxes.clear();
        // Each case starts from the world as the fixture made it, but for its own rules.
        world()->delete_events(LEAGUE_EVENT_ROSTER_EXPANSION, 1);
        // Removes what the fixture or the case before left. The planting that follows then yields
        // exactly two events of each planted type.
        world()->delete_events(LEAGUE_EVENT_TRADING_DEADLINE, 1);
        world()->delete_events(LEAGUE_EVENT_RULE_5_DRAFT, 1);
        world()->delete_events(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, 1);
        world()->delete_events(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, 1);
        world()->delete_events(LEAGUE_EVENT_SPRING_TRAINING, 1);
        // Two of each beforehand: a command leaves exactly one, or none.
        for (int32_t type : {LEAGUE_EVENT_ROSTER_EXPANSION, LEAGUE_EVENT_TRADING_DEADLINE, LEAGUE_EVENT_RULE_5_DRAFT,
                             LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED})
            if (type != LEAGUE_EVENT_SPRING_TRAINING)
                for (int32_t k = 0; k < 2; ++k)
                    world()->add_event(days_ahead(3 + k), type, 1, "old");
        // Back to 1.0 because the media contract case raises it to 2.0, which would scale the
        // amounts typed in later cases.
        world()->financial_coefficient = 1.0;
        // A league with the usual limits in its preseason. before comes next and may override any
        // of it.
        league->rules_active_roster_limit = 25;
        league->rules_expanded_roster_limit = 40;
        league->rules_secondary_roster_limit = 40;
        league->league_state = 0;
        c.before(*league);
        // Set before the page opens, so that the draft selector shows this date and the command
        // works from it.
        if (c.date_days != 0)
            league->draft_date = days_ahead(c.date_days);
        GAME_SETUP_PAGE* page = open(c.tab);
        ASSERT_NE(page, nullptr) << c.name;
        // A frame to let the new page settle. The ASSERT after it makes sure that no rebuild is
        // waiting, otherwise the comparison with c.rebuild could be met by an old request.
        frame();
        ASSERT_FALSE(rebuild_requested()) << c.name;
        ASSERT_TRUE(send(page, c.command, c.value, c.text)) << c.name << ": no control";
        // Runs before the next frame on purpose: a frame can carry out the rebuild and the waiting
        // manager requests, and the checks want what the command itself left.
        c.check(c.name);
        EXPECT_EQ(c.rebuild, rebuild_requested()) << c.name;
        if (c.box == nullptr)
            EXPECT_TRUE(shown_boxes.empty()) << c.name << ": " << (shown_boxes.empty() ? "" : shown_boxes[0].text);
        else
        {
            // Exactly one box: a command that shows the same warning twice fails here.
            ASSERT_EQ(1u, shown_boxes.size()) << c.name;
            EXPECT_EQ(c.box, shown_boxes[0].text) << c.name;
        }
        // Lets the page act on its pending rebuild now, so that the request does not reach into
        // the next case.
        frame();
    }
}

// Three stories on one league: forcing the weekday of the season start, switching custom playoffs
// off, and typing league totals. The parts build on each other through the pending rebuild, so
// their order matters.
TEST_F(GameSetupSettingsTest, OptionsAndStrategyCasesOfTheOpenGame)
{
    // Wednesday, then "Monday" forced: the season starts on the Monday after.
    CALENDAR_DATE wednesday;
    // set_date takes the day before the month, so this is 1 April. Weekdays count from Sunday as
    // 1, which makes Wednesday 4 and Monday 2; the loop needs at most six steps.
    wednesday.set_date(1, 4, static_cast<int16_t>(league->season_year));
    while (wednesday.get_day_of_week() != 4)
        wednesday.add_days(1);
    league->preferred_start_date = wednesday;
    league->start_date = wednesday;
    // Monday is already the preferred day, but it has no effect until the box is ticked, so the
    // season still starts on the Wednesday.
    league->rules_schedule_force_start_day = false;
    league->rules_schedule_preferred_start_day = 2;
    league->league_state = 0;
    GAME_SETUP_PAGE* page = open(LEAGUE_SETUP_TAB_OPTIONS);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(send(page, OPTIONS_FORCE_START_DAY, 1));
    EXPECT_EQ(2, league->start_date.get_day_of_week());
    // Wednesday to the following Monday is five days. The start moves forward and not back to the
    // Monday two days earlier.
    EXPECT_EQ(5, league->start_date.get_days_since(wednesday));
    // The date the user asked for is kept apart from the date in use, and only the latter follows
    // the forced weekday.
    EXPECT_TRUE(same(wednesday, league->preferred_start_date));
    EXPECT_TRUE(rebuild_requested());

    // Custom playoffs: the button shows beside the box and opens its dialog; switched
    // off, the structure decides the format again.
    league->rules_disable_playoffs = false;
    // These fields are written directly. The tab picks them up because the rebuild asked for above
    // has not run yet and happens inside the next call to rebuilt.
    league->playoffs.split_season = false;
    league->playoffs.custom_playoffs = true;
    page = rebuilt();
    ASSERT_NE(page, nullptr);
    auto* customize = dynamic_cast<WM_BUTTON*>(control(page, OPTIONS_CUSTOMIZE_PLAYOFFS));
    ASSERT_NE(customize, nullptr);
    EXPECT_TRUE(customize->enabled);
    EXPECT_EQ(control(page, OPTIONS_PLAYOFF_MODE), nullptr) << "no rounds while the format is custom";
    ASSERT_TRUE(send(page, OPTIONS_CUSTOM_PLAYOFFS, 0));
    // After this the row that chooses the playoff rounds returns and the button goes, so the two
    // are never on the tab together in this test.
    EXPECT_FALSE(league->playoffs.custom_playoffs);
    page = rebuilt();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(control(page, OPTIONS_CUSTOMIZE_PLAYOFFS), nullptr);
    EXPECT_NE(control(page, OPTIONS_PLAYOFF_MODE), nullptr);

    // The Strategy tab: at bats keep the plate appearances their sum; the defaults button
    // and the year list ask first.
    league->league_totals_bb = 150;
    league->league_totals_hp = 15;
    page = open(LEAGUE_SETUP_TAB_STRATEGY);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(send(page, STRATEGY_TOTAL_AB, 0, "1600"));
    // 1600 at bats + 150 + 15 = 1765. Typing the hits next leaves the sum alone, as hits are
    // already part of the at bats.
    EXPECT_EQ(1765, league->league_totals_pa);
    ASSERT_TRUE(send(page, STRATEGY_TOTAL_H, 0, "1400"));
    EXPECT_EQ(1765, league->league_totals_pa);
    EXPECT_TRUE(shown_boxes.empty());
    auto* restore = dynamic_cast<WM_BUTTON*>(control(page, STRATEGY_RESTORE_DEFAULTS));
    ASSERT_NE(restore, nullptr);
    EXPECT_TRUE(restore->enabled);
    // Called directly, because a button has no value for send to set.
    GAME_SETUP_PAGE::handle_callback(restore, reinterpret_cast<intptr_t>(page), 0);
    // The click brings up the question only. Since record_box gives no answer, the totals are not
    // reset here.
    ASSERT_EQ(1u, shown_boxes.size());
    EXPECT_EQ("Question", shown_boxes[0].title);
    EXPECT_NE(std::string::npos, shown_boxes[0].text.find("league totals & modifiers"));
    ASSERT_TRUE(send(page, STRATEGY_IMPORT_YEAR, 0));
    // Value 0 is the entry that names no year, so the count stays at the one box from the button;
    // a real year brings the second.
    EXPECT_EQ(1u, shown_boxes.size()) << "\"Select Year\" asks nothing";
    ASSERT_TRUE(send(page, STRATEGY_IMPORT_YEAR, 1950));
    ASSERT_EQ(2u, shown_boxes.size());
    EXPECT_NE(std::string::npos, shown_boxes[1].text.find("import historical strategy"));
}

// States 0 and 4 must offer the schedule and all-star rows; state 2, the regular season, must
// replace them with a note. The position of the note is checked as well.
TEST_F(GameSetupSettingsTest, ARunningSeasonLocksTheScheduleAndTheAllStarGame)
{
    league->allstar_game = true;
    for (uint8_t state : {0, 2, 4})
    {
        league->league_state = state;
        const auto rows = shown(LEAGUE_SETUP_TAB_OPTIONS);
        const bool open_season = state != 2;
        EXPECT_EQ(open_season, row_named(rows, "Hold All-Star Game") != nullptr) << int(state);
        EXPECT_EQ(open_season, row_named(rows, "Season Start Date") != nullptr) << int(state);
        const SHOWN_SETTING_ROW* lock = row_named(rows, "The Schedule can only be changed in the Offseason or Preseason!");
        EXPECT_EQ(!open_season, lock != nullptr) << int(state);
        if (lock != nullptr)
        {
            // Heading, the note, then the playoffs.
            const size_t at = static_cast<size_t>(lock - rows.data());
            ASSERT_GT(at, 0u);
            ASSERT_LT(at + 1, rows.size());
            EXPECT_EQ("Schedule Options", rows[at - 1].caption);
            EXPECT_EQ("Playoff Options", rows[at + 1].caption);
        }
    }
}

// "Hold All-Star Game" in the preseason, whose events are made already: the switch takes
// the season's game and both of its events away, or puts them back on the chosen date,
// at once; the next build shows the date rows as it stands; days played past the date
// announce the teams only while it is set.
class GameSetupAllStarTest : public GameSetupSettingsTest
{
  protected:
    void SetUp() override
    {
        GameSetupSettingsTest::SetUp();
        // State 0 with automatic scheduling off: the switch may be used, and the date chosen below
        // is not replaced by a computed one.
        league->league_state = 0;
        league->auto_schedule_allstar = false;
        // Five days ahead lies inside the seven days play_past_the_date runs, so the game's day is
        // passed in both tests.
        league->allstar_date = days_ahead(5);
        // Remembered because announcing the teams moves the league's date on by a year. Comparing
        // the two afterwards tells whether the announcement took place.
        date_before = league->allstar_date;
    }
    // The league's all-star games: those to play and those played.
    std::pair<int32_t, int32_t> allstar_games() const
    {
        // Counts live games of league 1 with game type 4, the type this test knows all-star games
        // by. Deleted games are skipped, as a removed game may still sit in the array.
        int32_t pending = 0, played = 0;
        for (int32_t i = 0; i < world()->scheduled_games.count; ++i)
            if (const auto* g = static_cast<const SCHEDULED_GAME*>(world()->scheduled_games.items[i]);
                g != nullptr && !g->deleted && g->league_id == 1 && g->game_type == 4)
                ++(g->played != 0 ? played : pending);
        return {pending, played};
    }
    // Plays the days up to and past the game's date.
    void play_past_the_date()
    {
        // Seven steps from today reach two days beyond the date. A failed ASSERT ends just this
        // helper and not the test that called it, though the failure is still recorded.
        for (int32_t day = 0; day < 7; ++day)
            ASSERT_TRUE(world()->simulate_day(false)) << "day " << day;
    }
    CALENDAR_DATE date_before;
};

// Starts with a game and its events in place and switches them off. The days are then played, to
// show that nothing left over brings the announcement back.
TEST_F(GameSetupAllStarTest, ClearedItTakesTheGameAndItsEventsAwayAndNoTeamsAreAnnounced)
{
    league->allstar_game = true;
    // The page is not involved in making the starting events. The two ASSERTs confirm them, so
    // that the later zeros mean a removal.
    make_allstar_game_events(*league);
    ASSERT_EQ(1u, events_of(LEAGUE_EVENT_ALLSTAR_GAME).size());
    ASSERT_EQ(1, allstar_games().first);
    GAME_SETUP_PAGE* page = open(LEAGUE_SETUP_TAB_OPTIONS);
    ASSERT_NE(control(page, OPTIONS_ALLSTAR_DATE), nullptr);
    ASSERT_TRUE(send(page, OPTIONS_ALLSTAR_GAME, 0));
    EXPECT_FALSE(league->allstar_game);
    EXPECT_TRUE(rebuild_requested());
    page = rebuilt();
    // The switch itself has to stay on the tab, or the user could not set it again; only the rows
    // that depend on it go.
    EXPECT_NE(control(page, OPTIONS_ALLSTAR_GAME), nullptr);
    EXPECT_EQ(control(page, OPTIONS_AUTO_ALLSTAR), nullptr);
    EXPECT_EQ(control(page, OPTIONS_ALLSTAR_DATE), nullptr);
    EXPECT_TRUE(events_of(LEAGUE_EVENT_ALLSTAR_GAME).empty());
    EXPECT_TRUE(events_of(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED).empty());
    EXPECT_EQ(std::make_pair(0, 0), allstar_games());
    EXPECT_TRUE(shown_boxes.empty());
    play_past_the_date();
    // An unchanged date is the evidence here, since an announcement would have moved it to the
    // following year.
    EXPECT_TRUE(same(date_before, league->allstar_date)) << "the teams were announced";
    EXPECT_EQ(std::make_pair(0, 0), allstar_games());
}

// The reverse: starts without a game, switches it on and follows it through to the announcement.
TEST_F(GameSetupAllStarTest, SetItSchedulesOneGameOnTheDateAndTheTeamsAreAnnounced)
{
    league->allstar_game = false;
    GAME_SETUP_PAGE* page = open(LEAGUE_SETUP_TAB_OPTIONS);
    ASSERT_EQ(control(page, OPTIONS_ALLSTAR_DATE), nullptr);
    ASSERT_TRUE(send(page, OPTIONS_ALLSTAR_GAME, 1));
    EXPECT_TRUE(league->allstar_game);
    page = rebuilt();
    EXPECT_NE(control(page, OPTIONS_ALLSTAR_DATE), nullptr);
    ASSERT_EQ(1u, events_of(LEAGUE_EVENT_ALLSTAR_GAME).size());
    ASSERT_EQ(1u, events_of(LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED).size());
    EXPECT_EQ(std::make_pair(1, 0), allstar_games());
    const SCHEDULED_GAME* game = world()->find_all_star_game(1);
    ASSERT_NE(game, nullptr);
    // The game stores its day, month and year as separate fields. The casts bring both sides to
    // the same types for the comparison.
    EXPECT_EQ(std::make_tuple(int(date_before.get_day()), int(date_before.get_month()), int(date_before.get_year())),
              std::make_tuple(int(game->day), int(game->month), int(game->year)));
    // Set twice, still one of each.
    ASSERT_TRUE(send(page, OPTIONS_ALLSTAR_GAME, 1));
    EXPECT_EQ(1u, events_of(LEAGUE_EVENT_ALLSTAR_GAME).size());
    EXPECT_EQ(std::make_pair(1, 0), allstar_games());
    play_past_the_date();
    // A season's game that has been announced leaves its date one year later, so the year alone
    // proves the step ran.
    EXPECT_EQ(date_before.get_year() + 1, league->allstar_date.get_year()) << "the teams were not announced";
}

// A change that builds the tab again leaves its grid where the user had scrolled it:
// the box just ticked near the bottom stays in view.
TEST_F(GameSetupSettingsTest, TheTabBuiltAgainForAChangeKeepsItsScrollPosition)
{
    // Finances and trading bring their rows onto the tab, which makes it long enough to scroll.
    // The draftee box starts clear, so ticking it is a real change.
    league->rules_financials = true;
    league->rules_trading = true;
    league->rules_trade_recent_draftees = false;
    GAME_SETUP_PAGE* page = open(LEAGUE_SETUP_TAB_RULES);
    ASSERT_NE(page, nullptr);
    // Kept for comparison with the rebuilt grid. After the rebuild it serves as an address only
    // and must not be followed.
    WM_GRID* grid = page->settings_grids[0];
    ASSERT_NE(grid, nullptr);
    // If the tab fitted the screen, the offset would be 0 before and after and the test would
    // prove nothing.
    ASSERT_TRUE(grid->is_scrolling()) << "the tab fits the screen: nothing to keep";
    // Half-way down.
    grid->scroll.set_value(grid->scroll.get_maximum() / 2);
    // The scroll value was set directly, so the grid has to be told to work out its offset from it
    // before the offset is read.
    grid->update_visible_rows();
    const int32_t offset = grid->get_offset();
    ASSERT_GT(offset, 0);
    ASSERT_TRUE(send(page, RULES_TRADE_DRAFTEES, 1));
    EXPECT_TRUE(league->rules_trade_recent_draftees);
    ASSERT_TRUE(rebuild_requested());
    page = rebuilt();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->settings_grids[0], nullptr);
    // A different grid with the same offset shows that the position was carried over, and not that
    // the old grid simply stayed.
    EXPECT_NE(grid, page->settings_grids[0]) << "the grid was not built again";
    EXPECT_EQ(offset, page->settings_grids[0]->get_offset());
    // Another page of the game setup starts at its top.
    ASSERT_NE(open(LEAGUE_SETUP_TAB_RULES), nullptr);
    page = rebuilt();
    ASSERT_NE(page->settings_grids[0], nullptr);
    // The position belongs to a rebuild of the same page. A page opened anew starts at 0 even for
    // the same tab.
    EXPECT_EQ(0, page->settings_grids[0]->get_offset());
}

// Each selector must leave exactly one event on its date, whatever was there before. The draft has
// a rule of its own about the month.
TEST_F(GameSetupSettingsTest, TheDateSelectorsMoveTheirEventsAndTheDraftIsHeldFromMarchOn)
{
    // The draft, trading and roster expansion are all switched on, as the test needs the date
    // selectors of all three on the tab.
    league->rules_amateur_draft = true;
    league->rules_trading = true;
    league->rules_expanded_roster_limit = 40;
    league->rules_active_roster_limit = 25;
    league->rules_draft_pool_reveal_days = 30;
    GAME_SETUP_PAGE* page = open(LEAGUE_SETUP_TAB_RULES);
    ASSERT_NE(page, nullptr);

    // 15 February becomes 15 March, with the box once.
    CALENDAR_DATE february;
    // Next year's February is always ahead of the world's date, so the correction can only come
    // from the rule about the month.
    february.set_date(15, 2, static_cast<int16_t>(world()->date.get_year() + 1));
    ASSERT_TRUE(send(page, RULES_DRAFT_DATE, 0, nullptr, &february));
    // Only the month is moved and the 15th is kept. The event below has to carry the corrected
    // date and not the one picked.
    EXPECT_EQ(3, league->draft_date.get_month());
    EXPECT_EQ(15, league->draft_date.get_day());
    ASSERT_EQ(1u, shown_boxes.size());
    EXPECT_EQ("The draft is only possible in March or later!", shown_boxes[0].text);
    ASSERT_EQ(1u, events_of(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT).size());
    EXPECT_TRUE(same(league->draft_date, events_of(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT)[0]->start_date));
    ASSERT_EQ(1u, events_of(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED).size());

    // A deadline after now opens trading again; one before now leaves the flag but still
    // replaces the event.
    league->trading_deadline = true;
    CALENDAR_DATE later = days_ahead(5);
    ASSERT_TRUE(send(page, RULES_TRADE_DEADLINE, 0, nullptr, &later));
    EXPECT_FALSE(league->trading_deadline);
    ASSERT_EQ(1u, events_of(LEAGUE_EVENT_TRADING_DEADLINE).size());
    // Set again because the later date has just cleared it; otherwise the next check would find
    // false for the wrong reason.
    league->trading_deadline = true;
    CALENDAR_DATE earlier = world()->date;
    earlier.subtract_days(5);
    ASSERT_TRUE(send(page, RULES_TRADE_DEADLINE, 0, nullptr, &earlier));
    EXPECT_TRUE(league->trading_deadline);
    // Still one event: the second choice has replaced the event of the first.
    ASSERT_EQ(1u, events_of(LEAGUE_EVENT_TRADING_DEADLINE).size());
    EXPECT_TRUE(same(earlier, events_of(LEAGUE_EVENT_TRADING_DEADLINE)[0]->start_date));

    CALENDAR_DATE expansion = days_ahead(20);
    ASSERT_TRUE(send(page, RULES_EXPANSION_DATE, 0, nullptr, &expansion));
    ASSERT_EQ(1u, events_of(LEAGUE_EVENT_ROSTER_EXPANSION).size());
    EXPECT_TRUE(same(expansion, events_of(LEAGUE_EVENT_ROSTER_EXPANSION)[0]->start_date));
}

// Checks the date rule by itself, without a page. The first date that is not past is taken from:
// the draft minus the reveal days, the day before the draft, and last the draft day itself.
TEST_F(GameSetupSettingsTest, TheDraftPoolDateFallsBackToTheDayBeforeOrTheDraftDay)
{
    struct CASE
    {
        int32_t draft_in;
        int32_t reveal;
        int32_t pool_in;
    };
    // 31 - 30 = 1 and 30 - 30 = 0 are kept, as today is not past. A draft tomorrow with 5 reveal
    // days would give -4, so the day before, today, is used. For a draft today even the day before
    // is past, so it is the draft day; a draft three days ago gives -3 likewise.
    for (const CASE c : {CASE{40, 30, 10}, CASE{10, 30, 9}, CASE{31, 30, 1}, CASE{30, 30, 0}, CASE{1, 5, 0},
                         CASE{0, 5, 0}, CASE{-3, 5, -3}})
    {
        league->draft_date = days_ahead(c.draft_in);
        league->rules_draft_pool_reveal_days = static_cast<uint8_t>(c.reveal);
        EXPECT_TRUE(same(days_ahead(c.pool_in), get_draft_pool_date(*league, world()->date)))
            << c.draft_in << " " << c.reveal;
    }
}

// A mouse wheel over the roster list can change it many times within a frame, and running all the
// clubs each time would be slow. Requests are gathered by league and carried out together.
TEST_F(GameSetupSettingsTest, TenRosterChangesInOneFrameRunTheLeaguesManagersOnce)
{
    league->rules_active_roster_limit = 25;
    GAME_SETUP_PAGE* page = open(LEAGUE_SETUP_TAB_RULES);
    ASSERT_NE(page, nullptr);
    for (int32_t notch = 0; notch < 10; ++notch)
        ASSERT_TRUE(send(page, RULES_ACTIVE_ROSTER, 26 + notch % 3));
    EXPECT_EQ(1u, get_requested_league_computer_managers().size());
    // The return value is the number of leagues handled. The second call returns 0, because the
    // first has emptied the requests.
    EXPECT_EQ(1, run_requested_league_computer_managers(database));
    EXPECT_EQ(0, run_requested_league_computer_managers(database)) << "asked once, run once";
    // The page's monitor runs what a frame asked for.
    ASSERT_TRUE(send(page, RULES_ACTIVE_ROSTER, 27));
    // The frame that rebuilds the page runs no monitor; the next one does.
    frame();
    frame();
    // Empty without a direct call to the run function, so it was the page's own frame work that
    // took the request.
    EXPECT_TRUE(get_requested_league_computer_managers().empty());
    // A rule that moves no roster asks for nothing.
    page = rebuilt();
    ASSERT_NE(page, nullptr);
    // The length of the disabled list changes no roster, so this command must leave the set empty.
    // It is read before another frame could clear it.
    ASSERT_TRUE(send(page, RULES_DISABLED_LIST, 15));
    EXPECT_TRUE(get_requested_league_computer_managers().empty());
}

// Uses a trace that each club's pass leaves behind, the copy of its active roster, to see which
// clubs were handled.
TEST_F(GameSetupSettingsTest, TheLeaguesManagersGiveEveryClubOfTheLeagueItsPass)
{
    PTRARRAY teams(50);
    league->get_teams(&teams);
    // A league without clubs would make the loops below pass unchecked.
    ASSERT_GT(teams.count, 0);
    // A club's pass starts by noting its active roster; wiped, it shows who had one.
    for (int32_t i = 0; i < teams.count; ++i)
        std::fill(std::begin(static_cast<TEAM*>(teams.items[i])->last_active_roster),
                  std::end(static_cast<TEAM*>(teams.items[i])->last_active_roster), 0);
    // No league has this id. The call must do nothing, and the wiped rosters staying at 0 show
    // that it does not fall back on other clubs.
    run_league_computer_managers(database, 999);
    for (int32_t i = 0; i < teams.count; ++i)
        EXPECT_EQ(0, static_cast<TEAM*>(teams.items[i])->last_active_roster[0]) << "a league not there runs no club";
    run_league_computer_managers(database, 1);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        const auto* team = static_cast<TEAM*>(teams.items[i]);
        EXPECT_NE(0, team->last_active_roster[0]) << team->team_id;
        // The copy is made at the start of the pass, and the roster may change afterwards. The two
        // need not be equal, then, as long as the club still has active players.
        EXPECT_TRUE(std::equal(std::begin(team->active_roster), std::end(team->active_roster),
                               std::begin(team->last_active_roster)) ||
                    team->count_active_roster() > 0)
            << team->team_id;
    }
}
} // namespace

namespace
{
// The fields of an RFC 4180 line (no line breaks inside the fields the leagues table has).
std::vector<std::string> csv_fields(const std::string& line)
{
    // Starts with one empty field, since a line has one field more than it has separators; an
    // empty line gives a single empty field.
    std::vector<std::string> fields(1);
    // True between an opening and a closing quote. While it is set a comma is text and not a
    // separator.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i)
    {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else if (c != '\r')
            fields.back() += c;
    }
    return fields;
}

// One change of each kind through the page's handlers on all three tabs, then the
// leagues tables as the CSV dump writes them: against the golden file (KWEL_UPDATE_GOLDEN=1
// writes it anew; review the diff) and, column by column, against the values a user set.
TEST_F(GameSetupSettingsTest, ChangesOfTheThreeTabsReachTheLeaguesTablesOfTheCsvDump)
{
    // The command number of the batting power field on the Strategy tab, also used with the typed
    // value 1.25 in the command test above.
    constexpr int32_t BATTING_POWER = 3046;
    league->rules_financials = true;
    league->rules_trading = true;
    // Arbitration at 5 lies above the free agency limit of 4 chosen later, so the dump must show
    // the corrected value.
    league->rules_fa_minimum_years = 6;
    league->rules_salary_arbitration_minimum_years = 5;
    league->league_totals_bb = 150;
    league->league_totals_hp = 15;
    const CALENDAR_DATE deadline = days_ahead(5);
    struct STEP
    {
        int32_t tab, command;
        double value;
        const char* text;
        bool date;
    };
    // Kept together by tab, since the loop opens a page whenever the tab changes. value serves the
    // list entries, text the typed fields, and date marks the one step that uses the deadline.
    const STEP steps[] = {
        {LEAGUE_SETUP_TAB_RULES, RULES_ACTIVE_ROSTER, 26, nullptr, false},
        {LEAGUE_SETUP_TAB_RULES, RULES_ATTENDANCE, 0, "25000", false},
        {LEAGUE_SETUP_TAB_RULES, RULES_FA_YEARS, 4, nullptr, false},
        {LEAGUE_SETUP_TAB_RULES, RULES_TRADE_DEADLINE, 0, nullptr, true},
        {LEAGUE_SETUP_TAB_OPTIONS, OPTIONS_FOREIGNERS, 0, "40", false},
        {LEAGUE_SETUP_TAB_STRATEGY, BATTING_POWER, 0, "1.25", false},
        {LEAGUE_SETUP_TAB_STRATEGY, STRATEGY_EQ_HR, 0, "0.9", false},
        {LEAGUE_SETUP_TAB_STRATEGY, STRATEGY_TOTAL_AB, 0, "1600", false},
    };
    int32_t tab = -1;
    GAME_SETUP_PAGE* page = nullptr;
    for (const STEP& step : steps)
    {
        if (step.tab != tab)
        {
            page = open(tab = step.tab);
            ASSERT_NE(page, nullptr);
        }
        ASSERT_TRUE(send(page, step.command, step.value, step.text, step.date ? &deadline : nullptr)) << step.command;
        // A frame after each step, whether or not it asked for a rebuild, so that the next step
        // works on the page that is current then.
        page = rebuilt();
        ASSERT_NE(page, nullptr);
    }
    EXPECT_TRUE(shown_boxes.empty());

    const std::string folder = kwel_test::make_temp_folder("leagues_csv");
    {
        // The block ends the engine's life before the files are read back.
        DB_DUMP_ENGINE engine(DUMP_PROFILE_STANDARD_CSV, DUMP_FORMAT_CSV, database_test_paths::folder_at_path(folder),
                              get_app_dump_options(), database);
        ASSERT_EQ(1, engine.dump());
    }
    std::string text;
    for (const char* table : {"leagues", "sub_leagues", "divisions", "league_events"})
    {
        const std::string path = folder + "/" + table + ".csv";
        ASSERT_TRUE(std::filesystem::exists(path)) << table;
        // Each table is headed by its name, so one golden file can hold all four and a difference
        // shows which table it is in.
        text += std::string("== ") + table + "\n" + kwel_test::read_file(path);
    }
    const std::string golden = kwel_test::source_folder() + "/tests/pages/game_setup/golden/setup_changes_leagues.csv.txt";
    // With the variable set, the file is written first and then compared with itself, so such a
    // run passes this comparison. The column checks below still hold it to fixed values.
    if (std::getenv("KWEL_UPDATE_GOLDEN") != nullptr)
    {
        std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
        kwel_test::write_file(golden, text);
    }
    // A plain truth test, so that a failure names the golden file and does not print both texts in
    // full.
    EXPECT_TRUE(text == kwel_test::read_file(golden)) << "differs from " << golden;

    // The league's row read by its header.
    const std::string leagues = kwel_test::read_file(folder + "/leagues.csv");
    std::vector<std::string> lines;
    // Cuts the text at the line breaks. A last line without one is kept too: end is npos, the rest
    // of the text is taken and the loop stops.
    for (size_t at = 0; at < leagues.size();)
    {
        const size_t end = leagues.find('\n', at);
        lines.push_back(leagues.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? leagues.size() : end + 1;
    }
    ASSERT_GE(lines.size(), 2u);
    const std::vector<std::string> header = csv_fields(lines[0]);
    std::map<std::string, std::string> row;
    // Picks the line whose first column is 1 and pairs its fields with the header, so the checks
    // go by column name and survive a change in the order of the columns. The shorter of the two
    // lists sets the limit.
    for (size_t i = 1; i < lines.size(); ++i)
        if (const std::vector<std::string> f = csv_fields(lines[i]); !f.empty() && f[0] == "1")
            for (size_t c = 0; c < header.size() && c < f.size(); ++c)
                row[header[c]] = f[c];
    ASSERT_FALSE(row.empty()) << "no row of league 1";
    // Two values were not typed but follow from others: arbitration is 4 - 1 = 3, and plate
    // appearances are 1600 + 150 + 15 = 1765. The closed flag is 0 because the deadline lies five
    // days ahead.
    const std::pair<const char*, const char*> expected[] = {
        {"rules_active_roster_limit", "26"},
        {"rules_average_attendance", "25000"},
        {"rules_fa_minimum_years", "4"},
        {"rules_salary_arbitration_minimum_years", "3"},
        {"trading_deadline", "0"},
        {"foreigner_percentage", "40"},
        {"league_totals_ab", "1600"},
        {"league_totals_pa", "1765"},
    };
    // A column that is not in the table reads as an empty string here and fails the comparison
    // with its name in the message.
    for (const auto& [column, value] : expected)
        EXPECT_EQ(row[column], value) << column;
    // Compared as numbers, so the count of decimals the dump writes does not matter.
    EXPECT_DOUBLE_EQ(std::atof(row["player_creation_modifier_power"].c_str()), 1.25);
    EXPECT_DOUBLE_EQ(std::atof(row["ml_equivalencies_hr"].c_str()), 0.9);
    // Looks for the year alone, which leaves open how the dump writes a date.
    EXPECT_NE(row["trade_deadline_date"].find(std::to_string(deadline.get_year())), std::string::npos)
        << row["trade_deadline_date"];
}
} // namespace

namespace
{
// A fictional league of eight clubs made as a new game makes it: on the page its amateur
// draft is set ten days ahead, its trading deadline five days ahead and spring training
// on; twelve simulated days publish the pool the day before the draft, hold the draft on
// its day and close trading on the deadline.
TEST_F(GameSetupSettingsTest, ANewLeaguesDraftAndDeadlineSetOnThePageHappenOnTheirDays)
{
    namespace fs = std::filesystem;
    fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    manager->show_area(AREA_CONTENT);
    reset_databases();
    // The fixture's pointer is cleared while the old world is replaced by a new one, and set again
    // once that one is playable.
    database = nullptr;
    create_blank_game();
    ASSERT_NE(db_new, nullptr);
    // One sub-league with two divisions of four clubs each, which gives the eight clubs the pool
    // size is measured against later.
    LEAGUE_STRUCTURE shape;
    shape.sub_league_count = 1;
    shape.division_count[0] = 2;
    shape.team_count[0][0] = 4;
    shape.team_count[0][1] = 4;
    const int32_t id = db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
    ASSERT_GT(id, 0);
    std::string error;
    // Turns the bare structure into a world that can be simulated. The error text is printed if
    // that fails.
    ASSERT_TRUE(new_world_runner::make_playable(&error)) << error;
    // From here on the fixture's helpers work on the new world. The league gets its own id, which
    // need not be 1, so this test has its own ways to collect events and to open the page.
    database = db;
    league = database->get_league(id);
    ASSERT_NE(league, nullptr);
    ASSERT_TRUE(league->rules_amateur_draft);
    ASSERT_TRUE(league->rules_trading);
    // The first of March: a draft ten days ahead is a draft the rules allow.
    simulate_until(make_date(1, 3, world()->date.get_year()));
    ASSERT_EQ(3, world()->date.get_month());
    // Off at the start, so that the event counted later comes from the switch on the page.
    league->rules_spring_training = false;
    const int32_t league_id = league->league_id;
    // Like events_of, but for the id of the new league.
    auto of_league = [&](int32_t type)
    {
        std::vector<const LEAGUE_EVENT*> out;
        for (int32_t i = 0; i < world()->events.count; ++i)
            if (const auto* e = static_cast<const LEAGUE_EVENT*>(world()->events.items[i]);
                e != nullptr && !e->deleted && e->type == type && e->league_id == league_id)
                out.push_back(e);
        return out;
    };

    // Both dates are fixed before any day is played. They are relative to the world's date and
    // would drift if worked out again inside the loop.
    const CALENDAR_DATE draft_day = days_ahead(10), deadline = days_ahead(5);
    auto open_league = [&](int32_t tab)
    {
        new GAME_SETUP_PAGE(league_id, tab, GAME_SETUP_SECTION_LEAGUE_SETUP);
        return show_content<GAME_SETUP_PAGE>();
    };
    GAME_SETUP_PAGE* page = open_league(LEAGUE_SETUP_TAB_RULES);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(send(page, RULES_DRAFT_DATE, 0, nullptr, &draft_day));
    // The draft command may have had the tab built again, so the next one goes to the page as it
    // is after a frame.
    page = rebuilt();
    ASSERT_TRUE(send(page, RULES_TRADE_DEADLINE, 0, nullptr, &deadline));
    page = open_league(LEAGUE_SETUP_TAB_OPTIONS);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(send(page, OPTIONS_SPRING_TRAINING, 1));
    page = rebuilt();
    EXPECT_TRUE(shown_boxes.empty());
    EXPECT_TRUE(league->rules_spring_training);
    EXPECT_EQ(1u, of_league(LEAGUE_EVENT_SPRING_TRAINING).size());
    ASSERT_EQ(1u, of_league(LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT).size());
    ASSERT_EQ(1u, of_league(LEAGUE_EVENT_DRAFT_POOL_PUBLISHED).size());
    ASSERT_EQ(1u, of_league(LEAGUE_EVENT_TRADING_DEADLINE).size());
    // The state before play: trading open, the pool hidden, the draft not finished. The loop below
    // looks for the moment each of them turns.
    EXPECT_FALSE(league->trading_deadline);
    EXPECT_FALSE(league->show_draft_pool);
    EXPECT_EQ(0, league->draft.finished);

    // Twelve days. The pool is there on the morning of the day before the draft; the
    // draft is held, and trading closed, by the day steps of their own days.
    auto pool_players = [&]
    {
        // Counts the living entries marked as eligible for this league's draft. It is a lambda
        // because it is asked before the pool appears, when it appears and after the draft.
        int32_t n = 0;
        for (int32_t i = 0; i < database->players.count; ++i)
            if (const auto* p = static_cast<const PLAYER*>(database->players.items[i]);
                p != nullptr && !p->is_deleted() && p->draft_eligible != 0 && p->draft_league_id == league_id)
                ++n;
        return n;
    };
    ASSERT_EQ(0, pool_players());
    CALENDAR_DATE published{}, drafted{}, closed{};
    bool seen_pool = false, seen_draft = false, seen_close = false;
    int32_t pool_size = 0;
    for (int32_t day = 0; day < 12; ++day)
    {
        // Taken before the day is simulated, so it names the day being played; world()->date
        // afterwards is the next morning. The draft and the deadline happen during their day and
        // use the former, the pool is found in the morning and uses the latter.
        const CALENDAR_DATE today = world()->date;
        ASSERT_TRUE(world()->simulate_day(false)) << "day " << day;
        // With the draft ten days ahead, the pool shows after the step of day 8, when the date is
        // nine days on. Trading closes in the step of day 5 and the draft is held in that of day
        // 10, all within the twelve.
        if (!seen_pool && league->show_draft_pool)
        {
            seen_pool = true;
            published = world()->date;
            // Counted at once, because the draft two steps later empties the pool.
            pool_size = pool_players();
        }
        if (!seen_draft && league->draft.finished != 0)
        {
            seen_draft = true;
            drafted = today;
        }
        if (!seen_close && league->trading_deadline)
        {
            seen_close = true;
            closed = today;
        }
    }
    // Worked out from the date set on the page, so the test follows it if the distance is changed.
    CALENDAR_DATE day_before = draft_day;
    day_before.subtract_days(1);
    ASSERT_TRUE(seen_pool) << "the pool was never published";
    EXPECT_TRUE(same(day_before, published)) << published.get_month() << "-" << published.get_day();
    // At least a player for every club.
    EXPECT_GE(pool_size, 8);
    ASSERT_TRUE(seen_draft) << "the draft never ran";
    EXPECT_TRUE(same(draft_day, drafted)) << drafted.get_month() << "-" << drafted.get_day();
    EXPECT_EQ(0, pool_players()) << "every pool player drafted or released after the draft";
    ASSERT_TRUE(seen_close) << "trading never closed";
    EXPECT_TRUE(same(deadline, closed)) << closed.get_month() << "-" << closed.get_day();
}
} // namespace

namespace
{
// The open game's rules show the historical database's folder and take a typed one;
// the row names the stored folder after "Database Path: ".
TEST_F(GameSetupSettingsTest, TheRulesTabShowsAndTakesTheHistoricalDatabasePath)
{
    // The folder is only a text here; the row has to repeat it exactly, with the space in it.
    league->historical_import_path = "/data/old bank";
    EXPECT_NE(row_named(shown(LEAGUE_SETUP_TAB_RULES), "Database Path: /data/old bank"), nullptr);
    GAME_SETUP_PAGE* page = open(LEAGUE_SETUP_TAB_RULES);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(send(page, RULES_DATABASE_PATH, 0, "/data/new bank"));
    // The typed path is stored as it is, and the command shows no box about it.
    EXPECT_STREQ(league->historical_import_path.c_str(), "/data/new bank");
    EXPECT_TRUE(shown_boxes.empty());
}
} // namespace
