// The front office's Finances and Scouting views of the team page: which rows stand
// where by the world's staff systems, the money left for free agents and extensions,
// the ticket price and team focus stored as typed (and never for a club the user may
// not run), the scouting budget held to the league's limits, the shares never above
// 100 together, and nothing changed outside the preseason.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/skin/gui_skin.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_value.h"
#include "model/people/coach.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "pages/list_panels/panel_slider.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/team/team_page_commands.h"
#include "tests/pages/list_panels/measure_unit_cases.h"
#include "tests/pages/team/team_page_fixture.h"

using namespace team_page_fixture;

namespace
{
// Gives the label's text, or an empty string when the object is null, is no WM_SCRIPT or holds no
// text. dynamic_cast turns a null object into null, so callers may pass a cell without checking
// it. An empty result therefore does not tell a missing cell from a blank label.
std::string text_of(const WM_SCREEN_OBJECT* object)
{
    const auto* label = dynamic_cast<const WM_SCRIPT*>(object);
    return label != nullptr && label->text.value.text != nullptr ? label->text.value.text : "";
}

// The grids of the centre area, left to right as the tab adds them.
std::vector<WM_GRID*> grids_of(const TEAM_PAGE* page)
{
    // Looks at the direct children of the content area and keeps their order, so the tests may
    // address a grid by its index. A grid nested inside another object is not found, and a change
    // in the order the tab adds its grids shifts the indexes used below.
    std::vector<WM_GRID*> out;
    for (WM_SCREEN_OBJECT* child : page->panel_frame->get_content()->get_children())
        if (auto* grid = dynamic_cast<WM_GRID*>(child))
            out.push_back(grid);
    return out;
}

// How many buttons of the frame's bottom row carry the caption.
int32_t count_bottom_buttons(const TEAM_PAGE* page, const char* caption)
{
    int32_t n = 0;
    // The stored items are cast to the common base first, and the dynamic_cast then skips whatever
    // in the row is no button. The caption has to match in full.
    for (int32_t i = 0; i < page->panel_frame->bottom_objects.count; ++i)
        if (auto* button = dynamic_cast<WM_BUTTON*>(static_cast<WM_SCREEN_OBJECT*>(page->panel_frame->bottom_objects.items[i])))
            n += std::string(button->get_text()) == caption ? 1 : 0;
    return n;
}

// The row whose first cell reads the caption (-1 when none).
int32_t row_of(const WM_GRID* grid, const std::string& caption)
{
    // The first match wins, and the index counts from 0 over all rows of the grid, headings
    // included. Expected positions below, such as 9 for Player Payroll, are meant in that count.
    for (int32_t row = 0; row < static_cast<int32_t>(grid->rows.size()); ++row)
        if (text_of(grid->get_cell(0, row)) == caption)
            return row;
    return -1;
}

// The amount (last cell) of the row with the caption.
std::string amount_of(const WM_GRID* grid, const std::string& caption, int16_t column)
{
    // The column comes from the caller; the calls here pass 2. A missing row gives the text "<no
    // row>", so the comparison fails with a readable message and get_cell is not asked for row -1.
    const int32_t row = row_of(grid, caption);
    return row < 0 ? "<no row>" : text_of(grid->get_cell(column, row));
}

// Base fixture for both views. It puts league 1 into a known state on top of the team page
// fixture: financials on, 162 games per team and a financial coefficient of 1.0. Tests then change
// single fields and call show again, because the rows and labels are read from the page that show
// returns.
class FrontOfficeTest : public TeamPageTest
{
  protected:
    LEAGUE* major = nullptr;
    void SetUp() override
    {
        // The base set-up has to come first, as league() and database are used right after it.
        TeamPageTest::SetUp();
        vorn_layout.PROFILE_PANEL_ROW_HEIGHT = 18; // the shipped skin's rows
        major = league(1);
        major->rules_financials = true;
        major->rules_schedule_games_per_team = 162;
        database->world->financial_coefficient = 1.0;
    }
    // The text the user typed into a field, reported as the field reports it.
    void type(TEAM_PAGE* page, WM_TEXT_EDIT* edit, const char* text, int32_t command)
    {
        // The text is set before the command goes out, and the command is handed straight to the
        // page. The edit itself travels along as the sender, so a handler can both read the text
        // and write a corrected one back, which the scouting budget test relies on.
        edit->set_text(text);
        page->handle_page(edit, command, 0);
    }
};

TEST_F(FrontOfficeTest, ALeagueWithoutFinancialsShowsOnlyItsNotice)
{
    major->rules_financials = false;
    // Commissioner mode is on so that the missing Edit Financials button at the end can be put
    // down to the league's rule and not to the user's rights.
    user->set_commissioner_mode(true);
    TEAM_PAGE* page = show(top, team_page::TAB_FINANCES);
    const std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(text_of(grids[0]->get_cell(0, 0)), "No financials in this league!");
    EXPECT_EQ(grids[0]->rows.size(), 1u);
    EXPECT_EQ(count_bottom_buttons(page, "Edit Financials"), 0);
}

TEST_F(FrontOfficeTest, RowsFollowTheStaffAndScoutingSystems)
{
    struct CASE
    {
        // The flags are the two world systems; the numbers are the row indexes expected in the
        // first grid (payroll, funds) and in the other two (subtotal).
        uint8_t scouting, coaching;
        int32_t payroll, funds, subtotal;
    };
    // With neither system Player Payroll stands at row 7. Coaching alone brings in the staff row
    // and moves it to 8, and scouting moves it to 9. Coaching makes no difference once scouting is
    // on, since the staff rows show for either system. Funds and subtotal shift by the same steps:
    // 13, 14, 15 and 15, 16, 17.
    const CASE cases[] = {{1, 0, 9, 15, 17}, {1, 1, 9, 15, 17}, {0, 1, 8, 14, 16}, {0, 0, 7, 13, 15}};
    for (const CASE& c : cases)
    {
        // The trace names the failing case by its flags, for example "10" for scouting without
        // coaching. to_string prints the uint8_t values as numbers, where a stream would print
        // them as characters.
        SCOPED_TRACE(std::to_string(c.scouting) + std::to_string(c.coaching));
        database->world->complete_scouting_system = c.scouting;
        database->world->complete_coaching_system = c.coaching;
        // These three amounts add up to 3,000 + 100,000 + 20 = 103,020, the subtotal expected in
        // all four cases. The tiny scouting budget still shows in the last digits if it is left
        // out.
        top->finances.staff_expenses = 3000;
        top->finances.player_expenses = 100000;
        top->finances.scouting_budget = 20;
        TEAM_PAGE* page = show(top, team_page::TAB_FINANCES);
        const std::vector<WM_GRID*> grids = grids_of(page);
        ASSERT_EQ(grids.size(), 3u);
        EXPECT_EQ(row_of(grids[0], "Player Payroll"), c.payroll);
        EXPECT_EQ(row_of(grids[0], "Available Funds"), c.funds);
        EXPECT_EQ(row_of(grids[1], "Expenses Subtotal"), c.subtotal);
        EXPECT_EQ(row_of(grids[2], "Expenses Subtotal"), c.subtotal);
        // The subtotal counts the staff and the scouting budget also when their rows
        // are hidden.
        EXPECT_EQ(amount_of(grids[1], "Expenses Subtotal", 2), "$103,020");
        EXPECT_EQ(row_of(grids[1], "Staff Expenses") >= 0, c.scouting != 0 || c.coaching != 0);
        EXPECT_EQ(row_of(grids[1], "Scouting Expenses") >= 0, c.scouting != 0);
        EXPECT_EQ(row_of(grids[0], "Staff Payroll") >= 0, c.scouting != 0 || c.coaching != 0);
    }
}

TEST_F(FrontOfficeTest, MoneyForFreeAgentsIsHeldToTheCapRoom)
{
    top->finances.budget = 50000000;
    top->finances.cash = 10000000;
    // The payroll is taken before the loop because the cap is built from it: payroll plus
    // 4,000,000 leaves a cap room of exactly 4,000,000, whatever the fixture's players earn.
    const int64_t payroll = top->compute_payroll(true);
    struct CASE
    {
        int64_t cap_room;
        bool capped;
    };
    // A room below the budget's room caps it; a room far above does not.
    for (const CASE c : {CASE{4000000, true}, CASE{2000000000 - payroll, false}})
    {
        // In the second case the payroll cancels out and the cap is a flat 2,000,000,000, which
        // fits the unsigned 32-bit field and is far above the budget of 50,000,000.
        major->rules_salary_cap = static_cast<uint32_t>(payroll + c.cap_room);
        // The page is shown again for each cap, as the caption itself changes: "(Cap)" is added
        // when the cap is what limits the money.
        TEAM_PAGE* page = show(top, team_page::TAB_FINANCES);
        const WM_GRID* one = grids_of(page).at(0);
        if (c.capped)
            EXPECT_EQ(amount_of(one, "$ for Free Agents (Cap)", 2), "$4,000,000");
        else
        {
            EXPECT_EQ(row_of(one, "$ for Free Agents (Cap)"), -1);
            // Without a binding cap the figure is the available budget plus the 10,000,000 of cash
            // set above, with 0 as its floor. The sum is made in 64 bits and narrowed just for
            // format_money.
            const int64_t room = top->compute_available_budget(nullptr, true);
            EXPECT_EQ(amount_of(one, "$ for Free Agents", 2),
                      database->format_money(static_cast<int32_t>(std::max<int64_t>(0, room + 10000000)), true)
                          .c_str());
        }
    }
    // A negative result shows the plain 0.
    major->rules_salary_cap = 0;
    // The salary cap has just been set to 0, and the row is looked up under its caption without
    // "(Cap)". The budget is so far below zero, with no cash to offset it, that the sum is
    // negative and the floor of 0 has to show.
    top->finances.budget = -2000000000;
    top->finances.cash = 0;
    TEAM_PAGE* page = show(top, team_page::TAB_FINANCES);
    EXPECT_EQ(amount_of(grids_of(page).at(0), "$ for Free Agents", 2), "$0");
}

TEST_F(FrontOfficeTest, ProjectedPayrollYearAndFinalBalanceFollowTheSeason)
{
    // Shows the page anew on every call, so a change to the league or to the event made between
    // two calls is seen. It returns the whole caption, year included.
    auto projected_caption = [&]
    {
        TEAM_PAGE* page = show(top, team_page::TAB_FINANCES);
        const WM_GRID* one = grids_of(page).at(0);
        // rfind with start position 0 can match at the very beginning alone, which makes it a test
        // for the prefix. The year after it is left open for the caller to compare.
        for (int32_t row = 0; row < static_cast<int32_t>(one->rows.size()); ++row)
            if (text_of(one->get_cell(0, row)).rfind("Projected Payroll ", 0) == 0)
                return text_of(one->get_cell(0, row));
        return std::string("<none>");
    };
    // The year depends on the league state and on the event: state 2 gives 2011, state 4 with the
    // event still open also gives 2011, and state 4 with the event over gives 2012.
    major->league_state = 2;
    EXPECT_EQ(projected_caption(), "Projected Payroll 2011");
    major->league_state = 4;
    CALENDAR_DATE later;
    later.set_date_and_time(1, 11, 2010, 0, 0, 0);
    // The event is tied to this league by its id and dated 1 November 2010. The pointer is kept
    // because the next step marks this same event as over.
    LEAGUE_EVENT* filing = database->world->add_event(later, 17, major->league_id, "file");
    ASSERT_NE(filing, nullptr);
    EXPECT_EQ(projected_caption(), "Projected Payroll 2011");
    // The flag is the one thing changed between the two calls, so the step from 2011 to 2012 is
    // due to it and not to the league state.
    filing->event_over = true;
    EXPECT_EQ(projected_caption(), "Projected Payroll 2012");

    // After 100 of 162 games there is still something to project and the row is there. At 162 of
    // 162 it has to be gone from both the second and the third grid.
    top->record.g = 100;
    EXPECT_GE(row_of(grids_of(show(top, team_page::TAB_FINANCES)).at(1), "PROJ. FINAL BALANCE"), 0);
    top->record.g = 162;
    TEAM_PAGE* page = show(top, team_page::TAB_FINANCES);
    EXPECT_EQ(row_of(grids_of(page).at(1), "PROJ. FINAL BALANCE"), -1);
    EXPECT_EQ(row_of(grids_of(page).at(2), "PROJ. FINAL BALANCE"), -1);
    // No games scheduled: the remaining expenses have no figure, never a division by 0.
    major->rules_schedule_games_per_team = 0;
    page = show(top, team_page::TAB_FINANCES);
    EXPECT_EQ(amount_of(grids_of(page).at(0), "Remaining Expenses", 2), "-");
}

TEST_F(FrontOfficeTest, TicketPriceAndFocusAreStoredAsTypedForTheUsersClubOnly)
{
    top->finances.ticket_price = 10.0;
    TEAM_PAGE* page = show(top, team_page::TAB_FINANCES);
    WM_GRID* one = grids_of(page).at(0);
    // get_cell takes the column first and then the row, so this is the second column of the second
    // row. The cast doubles as a check that the user's own club gets an editable field.
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(one->get_cell(1, 1));
    ASSERT_NE(edit, nullptr);
    EXPECT_STREQ(edit->text.c_str(), "$10.00");
    struct CASE
    {
        const char* text;
        double stored;
    };
    // Each keystroke is stored; a text that is no price leaves the old one.
    const CASE cases[] = {{"1", 1.0},          {"12", 12.0},     {"$12.5", 12.5},   {"$1,234.25", 1234.25},
                          {"-5", 1234.25},     {"abc", 0.0},     {"7 dollars", 7.0}, {"", 0.0}};
    // The cases build on each other, so their order matters. "-5" is refused and leaves the
    // 1234.25 of the case before it, while "abc" and the empty text store 0. "$1,234.25" is read
    // past its dollar sign and comma, and "7 dollars" gives its leading number.
    for (const CASE& c : cases)
    {
        type(page, edit, c.text, team_page::CMD_TICKET_PRICE);
        EXPECT_DOUBLE_EQ(top->finances.ticket_price, c.stored) << c.text;
    }
    auto* focus = dynamic_cast<WM_LIST_BOX*>(one->get_cell(1, 2));
    ASSERT_NE(focus, nullptr);
    // The value is selected in the box first and the command sent after it, in the same order as
    // for the typed price.
    focus->select_value(2, true);
    page->handle_page(focus, team_page::CMD_TEAM_FOCUS, 0);
    EXPECT_EQ(top->team_focus, 2);

    // Another club: labels, and its commands change nothing.
    page = show(rival, team_page::TAB_FINANCES);
    rival->team_focus = 2;
    // Shown a second time because the focus was changed after the first page was built. The label
    // then names value 2, the same value that was picked for the user's own club above.
    page = show(rival, team_page::TAB_FINANCES);
    one = grids_of(page).at(0);
    EXPECT_EQ(dynamic_cast<WM_TEXT_EDIT*>(one->get_cell(1, 1)), nullptr);
    EXPECT_EQ(text_of(one->get_cell(1, 2)), "Rebuilding");
    // The snapshot is taken after the page is shown, so a difference afterwards can come from the
    // command alone.
    const std::string before = state();
    // The rival's page has no price field, so a loose one stands in as the sender. The command
    // must be turned down for the club's sake, even with a proper edit and a valid price of 99.
    WM_TEXT_EDIT stray(0, 0, 50, 50, "99", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
    page->handle_page(&stray, team_page::CMD_TICKET_PRICE, 0);
    EXPECT_TRUE(state() == before);
    // A page left from this manager's club after he lost it changes nothing either.
    page = show(top, team_page::TAB_FINANCES);
    edit = dynamic_cast<WM_TEXT_EDIT*>(grids_of(page).at(0)->get_cell(1, 1));
    // The field was built while the manager still ran the club. Switching him afterwards shows
    // that the right is checked when the command arrives and not just when the page is built.
    database->current_manager = other_user.get();
    const std::string kept = state();
    type(page, edit, "55", team_page::CMD_TICKET_PRICE);
    EXPECT_TRUE(state() == kept);
}

TEST_F(FrontOfficeTest, EditFinancialsIsTheCommissionersAlone)
{
    TEAM_PAGE* page = show(top, team_page::TAB_FINANCES);
    EXPECT_EQ(count_bottom_buttons(page, "Edit Financials"), 0);
    // The command is sent although its button is absent: hiding the button is not enough, the
    // handler has to refuse as well. The result and the tab of the page after show_area are both
    // checked.
    EXPECT_EQ(page->handle_page(nullptr, team_page::CMD_EDIT_FINANCIALS, 0), WM_RESULT_NOTHING);
    manager->show_area(AREA_CONTENT);
    EXPECT_EQ(current()->tab_item_id, team_page::TAB_FINANCES);
    user->set_commissioner_mode(true);
    page = show(top, team_page::TAB_FINANCES);
    EXPECT_EQ(count_bottom_buttons(page, "Edit Financials"), 1);
    // For the commissioner the same command asks for the areas to be shown again, and the page
    // found after show_area stands on the options tab.
    EXPECT_EQ(page->handle_page(nullptr, team_page::CMD_EDIT_FINANCIALS, 0), WM_RESULT_SHOW_AREAS);
    manager->show_area(AREA_CONTENT);
    EXPECT_EQ(current()->tab_item_id, team_page::TAB_OPTIONS);
}

// ---------------------------------------------------------------------------------------
// Scouting

class ScoutingBudgetTest : public FrontOfficeTest
{
  protected:
    COACH* director = nullptr;
    // Starts in league state 0, where budget and shares can be edited, with a league average of
    // 2,000,000. The team's budget of 1,000,000 is half of that, the very limit that applies under
    // a negative balance.
    void SetUp() override
    {
        FrontOfficeTest::SetUp();
        database->world->complete_scouting_system = 1;
        major->league_state = 0;
        major->rules_average_scouting_budget = 2000000;
        director = new COACH();
        // The director is handed to the database before his id is read for head_scout. The link is
        // set from both sides, his team_id and the team's head_scout, and the tests keep the
        // pointer to change him later.
        database->add_coach(director);
        director->team_id = top->team_id;
        director->scout_major = 150;
        top->head_scout = director->id;
        top->finances.budget = 2000000000; // a balance well above zero
        top->finances.scouting_budget = 1000000;
    }
    // The budget grid is the last one the tab adds. When the settings are not available, the same
    // place holds the notice instead.
    WM_GRID* budget_grid(TEAM_PAGE* page) { return grids_of(page).back(); }
    WM_TEXT_EDIT* budget_edit(TEAM_PAGE* page)
    {
        // Null when the cell holds something other than a text field, so callers assert on it
        // before use.
        return dynamic_cast<WM_TEXT_EDIT*>(budget_grid(page)->get_cell(1, 1));
    }
};

TEST_F(ScoutingBudgetTest, WhatTheViewShowsByWorldLeagueAndRights)
{
    // The reasons are tried one at a time, and each is undone before the next unless it no longer
    // matters: no scouting system, a club that is not the user's, a league without financials, and
    // then the full settings.
    database->world->complete_scouting_system = 0;
    TEAM_PAGE* page = show(top, team_page::TAB_SCOUTING);
    ASSERT_EQ(grids_of(page).size(), 1u);
    EXPECT_EQ(text_of(grids_of(page)[0]->get_cell(0, 0)), "No scouting in this game!");
    database->world->complete_scouting_system = 1;
    page = show(rival, team_page::TAB_SCOUTING);
    EXPECT_EQ(text_of(budget_grid(page)->get_cell(0, 0)), "You cannot control this team!");
    major->rules_financials = false;
    page = show(top, team_page::TAB_SCOUTING);
    EXPECT_EQ(text_of(budget_grid(page)->get_cell(0, 0)),
              "No financials in this league, the scouting will just take scouting ratings into account!");
    EXPECT_EQ(count_bottom_buttons(page, "Action"), 1); // the director's
    major->rules_financials = true;
    page = show(top, team_page::TAB_SCOUTING);
    EXPECT_EQ(text_of(budget_grid(page)->get_cell(0, 0)), "Scouting Budget Settings");
    ASSERT_NE(budget_edit(page), nullptr);
    EXPECT_STREQ(budget_edit(page)->text.c_str(), "$1,000,000");
    // Row 2 shows the league's average, below the club's own budget in row 1.
    EXPECT_EQ(text_of(budget_grid(page)->get_cell(1, 2)), "$2,000,000");
}

// The scouting director's card gives his height and weight in the units the user chose.
TEST_F(ScoutingBudgetTest, TheDirectorsCardGivesHeightAndWeightInTheUsersUnits)
{
    director->height = measure_unit_cases::HEIGHT_CM;
    director->weight = measure_unit_cases::WEIGHT_LB;
    for (const measure_unit_cases::UNIT_CASE& u : measure_unit_cases::CASES)
    {
        // Declared before the page is shown, so that the card is built while this case's units are
        // in force.
        const measure_unit_cases::UNITS_SET units(u);
        TEAM_PAGE* page = show(top, team_page::TAB_SCOUTING);
        const VORN_PROFILE_PANEL_GRID* card = nullptr;
        for (WM_SCREEN_OBJECT* child : page->panel_frame->get_content()->get_children())
            if (auto* panel = dynamic_cast<const VORN_PROFILE_PANEL_GRID*>(child))
                card = panel;
        ASSERT_NE(card, nullptr);
        // Rows 8 and 9 of the card: its height and its weight.
        ASSERT_EQ(text_of(card->get_row_label(9)), "Weight");
        // The label check on row 9 guards the fixed indexes: if rows are added to the card or
        // moved, the test stops there and does not compare the wrong cells.
        EXPECT_EQ(text_of(card->get_row_object(8)), u.height_text);
        EXPECT_EQ(text_of(card->get_row_object(9)), u.weight_text);
    }
}

TEST_F(ScoutingBudgetTest, TheBudgetIsHeldToTheLeaguesLimitsAsTyped)
{
    TEAM_PAGE* page = show(top, team_page::TAB_SCOUTING);
    WM_TEXT_EDIT* edit = budget_edit(page);
    ASSERT_NE(edit, nullptr);
    struct CASE
    {
        const char* text;
        int32_t stored;
        const char* shown;
    };
    // A figure above the ceiling of 10,000,000 is cut down and the field rewritten to match;
    // "99999999999999", too large for 32 bits, must end there too and not wrap. A negative or
    // empty text stores 0 but stays in the field as typed, and accepted figures are not
    // reformatted either: "5" stays "5".
    const CASE cases[] = {{"5", 5, "5"},
                          {"$3,000,000", 3000000, "$3,000,000"},
                          {"10000001", 10000000, "$10,000,000"},
                          {"99999999999999", 10000000, "$10,000,000"},
                          {"-40", 0, "-40"},
                          {"", 0, ""}};
    for (const CASE& c : cases)
    {
        type(page, edit, c.text, team_page::CMD_SCOUTING_BUDGET);
        EXPECT_EQ(top->finances.scouting_budget, c.stored) << c.text;
        EXPECT_STREQ(edit->text.c_str(), c.shown) << c.text;
    }
    // With a negative projected balance the budget must stay at half the average.
    top->finances.budget = -2000000000;
    top->finances.cash = -1000000000;
    // Makes sure that the figures above really give a negative balance; otherwise the stricter
    // limit would not be tested at all.
    ASSERT_LT(top->compute_available_budget(nullptr, true), 0);
    // Half of the 2,000,000 average is 1,000,000, so 1,500,000 is cut to that and shown so.
    // 999,999 lies just below and is stored unchanged.
    type(page, edit, "1500000", team_page::CMD_SCOUTING_BUDGET);
    EXPECT_EQ(top->finances.scouting_budget, 1000000);
    EXPECT_STREQ(edit->text.c_str(), "$1,000,000");
    type(page, edit, "999999", team_page::CMD_SCOUTING_BUDGET);
    EXPECT_EQ(top->finances.scouting_budget, 999999);
    page = show(top, team_page::TAB_SCOUTING);
    EXPECT_GE(row_of(budget_grid(page), "With a negative projected balance, the scouting"), 11);
}

TEST_F(ScoutingBudgetTest, SharesNeverExceedAHundredAndTheLabelsShowTheirMoney)
{
    // The odd amount shows the rounding: 33% of 1,999,999 is 659,999.67 and 7% is 139,999.93, and
    // both labels drop the fraction. The 7% at index 4 is what the four shares leave over: 100 -
    // 33 - 30 - 30 - 0.
    top->finances.scouting_budget = 1999999;
    top->finances.scouting_major = 33;
    top->finances.scouting_minor = 30;
    top->finances.scouting_international = 30;
    top->finances.scouting_amateur = 0;
    TEAM_PAGE* page = show(top, team_page::TAB_SCOUTING);
    ASSERT_NE(page->scouting_value_labels[0], nullptr);
    EXPECT_EQ(text_of(page->scouting_value_labels[0]), "33%, equals $659,999");
    EXPECT_EQ(text_of(page->scouting_value_labels[4]), "7%, equals $139,999");
    // The amateur bar moved to 50: only 7 are left.
    PANEL_SLIDER* amateur = page->scouting_sliders[3];
    // The drag is imitated by setting the slider's value and then calling the callback with the
    // slider's address as its argument. The other three shares hold 93, so 50 is cut to 7, the
    // remainder drops to 0 and the bar itself is set back to 7.
    amateur->value->value.s32 = 50;
    PANEL_SLIDER::handle_callback(amateur->scroll_bar, reinterpret_cast<intptr_t>(amateur), 0);
    EXPECT_EQ(top->finances.scouting_amateur, 7);
    EXPECT_EQ(page->budget_shares[4], 0);
    EXPECT_EQ(text_of(page->scouting_value_labels[4]), "0%, equals $0");
    EXPECT_EQ(page->scouting_sliders[3]->value->value.s32, 7);
    // The remaining bar never moves anything.
    EXPECT_EQ(page->scouting_sliders[4]->scroll_bar->enabled, false);
}

TEST_F(ScoutingBudgetTest, OutsideThePreseasonOnlyTheReportsBoxWorks)
{
    major->league_state = 2;
    TEAM_PAGE* page = show(top, team_page::TAB_SCOUTING);
    const WM_GRID* grid = budget_grid(page);
    EXPECT_EQ(row_of(grid, "IMPORTANT: You can only edit the scouting budget during preseason!"), 11);
    WM_TEXT_EDIT* edit = budget_edit(page);
    ASSERT_NE(edit, nullptr);
    EXPECT_FALSE(edit->enabled);
    EXPECT_FALSE(page->scouting_sliders[0]->scroll_bar->enabled);
    // The field and the bar are disabled, yet their commands are sent by hand. State 2 has to stop
    // them in the handler too.
    const std::string before = state();
    type(page, edit, "1234", team_page::CMD_SCOUTING_BUDGET);
    page->handle_page(page->scouting_sliders[0], team_page::CMD_SCOUTING_SHARE_FIRST, 0);
    EXPECT_TRUE(state() == before);
    // The box stands in the row right below the notice, which was found at row 11.
    auto* box = dynamic_cast<WM_CHECK_BOX*>(grid->get_cell(0, 12));
    ASSERT_NE(box, nullptr);
    // Set to 1 first, so that unticking the box has a visible effect.
    director->send_opponent_report = 1;
    box->set_checked(false);
    page->handle_page(box, team_page::CMD_OPPONENT_REPORTS, 0);
    EXPECT_EQ(director->send_opponent_report, 0);
    // Another manager's stray command changes nothing.
    database->current_manager = other_user.get();
    // The box is ticked against the stored 0. Had the command been accepted, the value would have
    // become 1.
    box->set_checked(true);
    page->handle_page(box, team_page::CMD_OPPONENT_REPORTS, 0);
    EXPECT_EQ(director->send_opponent_report, 0);
}
} // namespace
