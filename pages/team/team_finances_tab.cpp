// The Finances tab of the team page's front office (tab 24): three grids side by side,
// the general and budget information with the money left for free agents and
// extensions, this season's balance sheet and last season's. Every figure is worked out
// afresh from the team, its league and the world on each build. The ticket price and
// the team focus are stored the moment the user types or picks them, for a club he
// may control.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/fatal_error.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

using namespace team_page;

namespace team_finances_tab_impl
{
// The offseason event that files the eligible players for free agency (and renews the
// contracts of the others): until it has run, next season's payroll is next year's.
constexpr int32_t EVENT_FREE_AGENCY_FILING = 17;
// Compared with league_state when the label of the projected payroll is worked out. In this state,
// with the free agency filing no longer pending, the label moves on one more year.
constexpr uint8_t LEAGUE_STATE_OFFSEASON = 4;

// Column sets of the three grids. An operator column holds one sign: wide enough for
// a "+" inside the skin's cell gaps, which a narrower cell does not draw at all.
constexpr int16_t OP_WIDTH = 16;
// The length of an array here must match the count its row helper passes to columns(): 1 for
// title, 2 for pair, 3 for operator_row and 5 for sign_row. Cell labels are addressed by these
// column numbers, so the amount sits in column 1, 2 or 4 depending on the layout.
constexpr int16_t TITLE_COLUMNS[1] = {1};
constexpr int16_t PAIR_COLUMNS[2] = {1, 1};
constexpr int16_t BALANCE_COLUMNS[2] = {5, 3};
constexpr int16_t OPERATOR_COLUMNS[3] = {3, -OP_WIDTH, 2};
constexpr int16_t SIGN_COLUMNS[5] = {3, -OP_WIDTH, -OP_WIDTH, -OP_WIDTH, 2};

// Both focus arrays are indexed by the stored team_focus (0 to 2). The first fills the list box of
// a user who controls the team, the second is the read-only wording for others. Reordering one
// would change the meaning of values already stored.
constexpr const char* FOCUS_CHOICES[3] = {"Neutral", "Win Now!", "Rebuild"};
constexpr const char* FOCUS_TEXTS[3] = {"Neutral", "Win Now!", "Rebuilding"};

// How an amount is coloured: as a plain figure, by its sign, or always in one colour.
enum class TONE
{
    PLAIN,
    SIGNED,
    GREEN,
    RED,
};

// The rows of the balance sheets: which figure, which operator, how coloured. Their
// row index follows from the optional staff (S) and scouting (K) rows before them.
enum class FIGURE
{
    GATE,
    PLAYOFF,
    MEDIA,
    MERCHANDISING,
    REVENUE_SUBTOTAL,
    PLAYER_EXPENSES,
    STAFF_EXPENSES,
    SCOUTING_EXPENSES,
    EXPENSES_SUBTOTAL,
    PROFIT,
    BALANCE,
};
struct SHEET_ROW
{
    // Read only for rows whose needs is 0. An optional row ignores it and takes the next free row
    // from 15 on, so a hidden staff row would leave no gap above the scouting row.
    int32_t row; // before the optional rows are counted
    const char* caption;
    const char* op;
    FIGURE figure;
    TONE tone;
    int32_t needs; // 0 always, 1 only with S, 2 only with K
    bool shifted;  // below the optional rows
};
// With both optional rows shown, staff lands on 15 and scouting on 16, and the shifted rows move
// down by 2: expenses subtotal from 15 to 17, profit from 17 to 19. With neither shown, the
// subtotal stays on 15, directly below the player expenses. Optional rows must stand here in their
// display order, since they are numbered as the loop meets them.
constexpr SHEET_ROW SHEET[] = {
    {8, "Gate Revenue", "+", FIGURE::GATE, TONE::PLAIN, 0, false},
    {9, "Playoff Revenue", "+", FIGURE::PLAYOFF, TONE::PLAIN, 0, false},
    {10, "Media Revenue", "+", FIGURE::MEDIA, TONE::PLAIN, 0, false},
    {11, "Merchandising Revenue", "+", FIGURE::MERCHANDISING, TONE::PLAIN, 0, false},
    {12, "Revenue Subtotal", "=", FIGURE::REVENUE_SUBTOTAL, TONE::GREEN, 0, false},
    {14, "Player Expenses", "-", FIGURE::PLAYER_EXPENSES, TONE::PLAIN, 0, false},
    {15, "Staff Expenses", "-", FIGURE::STAFF_EXPENSES, TONE::PLAIN, 1, false},
    {16, "Scouting Expenses", "-", FIGURE::SCOUTING_EXPENSES, TONE::PLAIN, 2, false},
    {15, "Expenses Subtotal", "=", FIGURE::EXPENSES_SUBTOTAL, TONE::RED, 0, true},
    {17, "Season Profit/Loss", "=", FIGURE::PROFIT, TONE::SIGNED, 0, true},
};

// Gives the amount for one row of SHEET. Despite what callers pass it from, net is treated as the
// closing balance of the sheet, not as the season's income; it is also the figure shown on the
// balance row.
int64_t sheet_figure(FIGURE figure, const TEAM_FINANCES& f, int64_t net)
{
    switch (figure)
    {
    case FIGURE::GATE:
        return f.gate_revenue;
    case FIGURE::PLAYOFF:
        return f.playoff_revenue;
    case FIGURE::MEDIA:
        return f.media_revenue;
    case FIGURE::MERCHANDISING:
        return f.merchandising_revenue;
    case FIGURE::REVENUE_SUBTOTAL:
        // The cast on the first operand makes the whole chain of additions run in 64 bits, so
        // several large revenues cannot overflow a 32-bit sum. The result is narrowed later, in
        // amount().
        return static_cast<int64_t>(f.gate_revenue) + f.playoff_revenue + f.media_revenue +
               f.merchandising_revenue;
    case FIGURE::PLAYER_EXPENSES:
        return f.player_expenses;
    case FIGURE::STAFF_EXPENSES:
        return f.staff_expenses;
    case FIGURE::SCOUTING_EXPENSES:
        return f.scouting_budget;
    case FIGURE::EXPENSES_SUBTOTAL:
        // All three, also when the staff and scouting rows are hidden.
        return static_cast<int64_t>(f.staff_expenses) + f.player_expenses + f.scouting_budget;
    case FIGURE::PROFIT:
        // Closing balance less the starting balance held in cash. Starting with 10 million and
        // standing at 14 million gives a profit of 4 million; standing at 7 million gives a loss
        // of 3 million.
        return net - f.cash;
    case FIGURE::BALANCE:
        return net;
    }
    return 0;
}

// Sums are carried in 64 bits but printed from 32, so a value outside the range is held at the
// nearest limit instead of wrapping round to the wrong sign: 3,000,000,000 becomes 2,147,483,647.
int32_t clamp32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// One of the three grids with the helpers its rows share.
struct SHEET_GRID
{
    // Created by make_grid. It reaches the panel frame through place, or directly for the notice
    // of a league without financials.
    WM_GRID* grid = nullptr;
    int16_t left = 0;
    int16_t width = 0;
    int16_t row_height = 0;
    bool first = false; // grid 1 shows "=" in the plain entry style
    // Rows that get a white line at their top edge. They must be filled in before place runs,
    // because that is where the lines are made.
    std::vector<int32_t> rules;

    const WM_STYLE_SET& style(const char* name) const { return get_gui_skin().get_style_set(name); }
    // Rows of one grid differ in their number of columns, so the row helpers call this before they
    // write their labels. label, amount and op_label do not set a layout themselves and rely on
    // the one chosen last.
    void columns(const int16_t* widths, int16_t count) { grid->set_columns(count, widths); }
    void label(int16_t column, int32_t row, const char* text, const char* style_name)
    {
        grid->new_cell_label(column, row, text, style(style_name));
    }
    void title(int32_t row, const char* text)
    {
        columns(TITLE_COLUMNS, 1);
        label(0, row, text, "GRID_TITLE_LEFT");
    }
    // The clamp comes first, and it cannot change the sign, so the colour still fits the true
    // value. A signed zero keeps the plain style: neither gain nor loss.
    void amount(int16_t column, int32_t row, int64_t value, TONE tone)
    {
        const int32_t v = clamp32(value);
        const char* name = "GRID_ENTRY_RIGHT";
        if (tone == TONE::GREEN)
            name = "GRID_ENTRY_GREEN_RIGHT";
        else if (tone == TONE::RED)
            name = "GRID_ENTRY_RED_RIGHT";
        else if (tone == TONE::SIGNED && v != 0)
            name = v < 0 ? "GRID_ENTRY_RED_RIGHT" : "GRID_ENTRY_GREEN_RIGHT";
        label(column, row, db->format_money(v, true).c_str(), name);
    }
    void pair(int32_t row, const char* caption, const char* value, const char* value_style)
    {
        columns(PAIR_COLUMNS, 2);
        label(0, row, caption, "PANEL_PROFILE_LABEL");
        label(1, row, value, value_style);
    }
    void pair_amount(int32_t row, const char* caption, int64_t value)
    {
        columns(PAIR_COLUMNS, 2);
        label(0, row, caption, "PANEL_PROFILE_LABEL");
        amount(1, row, value, TONE::PLAIN);
    }
    // Picks the style from the first character of op, so op may be empty but not null. An empty
    // operator, as on the repeated budget room row, falls through to the plain style. The sign
    // goes into column 1, which is the operator column only in the three-column layout.
    void op_label(int32_t row, const char* op)
    {
        const char* name = "GRID_ENTRY_RIGHT";
        if (op[0] == '+')
            name = "GRID_ENTRY_GREEN_RIGHT";
        else if (op[0] == '-')
            name = "GRID_ENTRY_RED_RIGHT";
        else if (op[0] == '=' && first)
            name = "GRID_ENTRY";
        label(1, row, op, name);
    }
    // caption, one operator, amount
    void operator_row(int32_t row, const char* caption, const char* op, int64_t value, TONE tone)
    {
        columns(OPERATOR_COLUMNS, 3);
        label(0, row, caption, "PANEL_PROFILE_LABEL");
        op_label(row, op);
        amount(2, row, value, tone);
    }
    // caption, "+", "/" and "-", then the amount (or the words of an unfilled item)
    void sign_row(int32_t row, const char* caption, const int64_t* value, TONE tone, const char* words)
    {
        columns(SIGN_COLUMNS, 5);
        label(0, row, caption, "PANEL_PROFILE_LABEL");
        label(1, row, "+", "GRID_ENTRY_GREEN_RIGHT");
        label(2, row, "/", "GRID_ENTRY_RIGHT");
        label(3, row, "-", "GRID_ENTRY_RED_RIGHT");
        // A null value means the item has no amount, and words is printed in its place, so a
        // caller must supply one or the other. The pointer also lets a real zero be told from a
        // missing amount.
        if (value != nullptr)
            amount(4, row, *value, tone);
        else
            label(4, row, words, "GRID_ENTRY_SMALL_RIGHT");
    }
};

// left and right are both inside the grid, hence the + 1 in the width, and height is a count of
// pixels, hence the - 1 for the bottom edge. The grid begins with the one-column title layout and
// the row helpers switch it as they go.
SHEET_GRID make_grid(int16_t left, int16_t right, int16_t height, int16_t row_height, bool first)
{
    GUI_SKIN& skin = get_gui_skin();
    SHEET_GRID sheet;
    sheet.grid = new WM_GRID(left, 0, right, static_cast<int16_t>(height - 1), row_height, 1, TITLE_COLUMNS,
                             skin.get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    if (sheet.grid == nullptr)
        fatal_error("TEAM_PAGE::create_finances_tab - unable to create grid");
    sheet.grid->row_limit = -1;
    sheet.left = left;
    sheet.width = static_cast<int16_t>(right - left + 1);
    sheet.row_height = row_height;
    sheet.first = first;
    return sheet;
}

// The grid goes into the frame, then a short rule over the right half of each result row.
void place(PANEL_FRAME* frame, SHEET_GRID& sheet)
{
    frame->add_object(sheet.grid, true);
    // The line begins at the middle of the grid and ends on its last pixel, so it stands above the
    // figures and leaves the captions free.
    const int16_t half = static_cast<int16_t>(sheet.width / 2);
    for (int32_t row : sheet.rules)
    {
        // The row's own top, where its caption stands now that the grid is placed (the
        // row pitch holds the grid's spacing and its spacer rows).
        const WM_SCREEN_OBJECT* caption = sheet.grid->get_cell(0, row);
        // The position is taken from the cell in column 0, so a row without one gets no line.
        if (caption == nullptr)
            continue;
        // Subtracting the content's own y turns the caption's position into one relative to the
        // frame's content. With a caption at 130 and the content at 30, the line covers pixels 98
        // and 99, two pixels above the caption. The lower bound of 0 keeps a line for a row at the
        // very top inside the panel.
        const int16_t top = static_cast<int16_t>(std::max(0, caption->y - frame->get_content()->y - 2));
        frame->add_object(APP_FRAMEWORK::create_white_background(
                              static_cast<int16_t>(sheet.left + half), top,
                              static_cast<int16_t>(sheet.left + sheet.width - 1), static_cast<int16_t>(top + 1)),
                          true);
    }
}

// Fills either balance sheet. f supplies the season's items and net its closing balance, which the
// caller must match to the same season. league and both team pointers are read only for the
// projection on the current sheet; the two pointers name the same team, and the projection goes
// through the non-const one.
void fill_balance_sheet(SHEET_GRID& sheet, const char* title, const TEAM_FINANCES& f, int64_t net, bool current,
                        bool staff_rows, bool scouting_rows, const TEAM* team, const LEAGUE* league,
                        TEAM* mutable_team)
{
    const int32_t extra = (staff_rows ? 1 : 0) + (scouting_rows ? 1 : 0);
    // Row of the expenses subtotal once the optional rows are counted, and the anchor for what
    // follows: profit on X + 2, closing balance on X + 4, projection on X + 5. With both optional
    // rows X is 17, so these fall on 19, 21 and 22.
    const int32_t X = 15 + extra;
    sheet.title(0, title);
    sheet.columns(BALANCE_COLUMNS, 2);
    sheet.label(0, 1, "PRECEDING YEAR BALANCE", "PANEL_PROFILE_LABEL");
    sheet.amount(1, 1, f.previous_balance, TONE::SIGNED);
    const int64_t sharing = f.revenue_sharing;
    sheet.sign_row(2, "Revenue Sharing", &sharing, TONE::PLAIN, nullptr);
    sheet.sign_row(3, "", nullptr, TONE::PLAIN, "Cash from Trades");
    sheet.sign_row(4, "", nullptr, TONE::PLAIN, "Cash from Owner");
    sheet.operator_row(6, "STARTING BALANCE", "=", f.cash, TONE::SIGNED);
    // The first row below the player expenses on 14. It advances only when an optional row is
    // really shown, in step with extra, which counts the same two flags.
    int32_t optional_row = 15;
    for (const SHEET_ROW& row : SHEET)
    {
        if ((row.needs == 1 && !staff_rows) || (row.needs == 2 && !scouting_rows))
            continue;
        int32_t at = row.row;
        if (row.needs != 0)
            at = optional_row++;
        else if (row.shifted)
            at = row.row + extra;
        sheet.operator_row(at, row.caption, row.op, sheet_figure(row.figure, f, net), row.tone);
    }
    // Written outside the SHEET loop because its caption depends on the season shown.
    sheet.operator_row(X + 4, current ? "CURRENT BALANCE" : "FINAL BALANCE", "=", net, TONE::SIGNED);
    // A projection makes sense only while games remain. Once the team has played its full schedule
    // the row is left out, and the current balance is the last line.
    if (current && league != nullptr && team->record.g < league->rules_schedule_games_per_team)
        sheet.operator_row(X + 5, "PROJ. FINAL BALANCE", "=", mutable_team->project_season_balance(nullptr),
                           TONE::SIGNED);
    sheet.rules = current ? std::vector<int32_t>{5, 12, X, X + 2, X + 4} : std::vector<int32_t>{5, 12};
}

// Returns false, leaving result untouched, for a command that is not one of the two or while
// another tab is showing. Past that point it returns true even when nothing is stored, so a
// refused or unusable entry still counts as handled.
bool finances_command(TEAM_PAGE* page, WM_SCREEN_OBJECT* sender, int32_t command, intptr_t,
                      WM_RESULT_CODE* result)
{
    if ((command != CMD_TEAM_FOCUS && command != CMD_TICKET_PRICE) || page->get_drop_tab() != TAB_FINANCES)
        return false;
    *result = WM_RESULT_NOTHING;
    TEAM* team = page->team;
    // The right to act is checked again here, at the moment of storing, and does not rest on the
    // builder having put the edit controls on the page.
    if (team == nullptr || db == nullptr || !current_user_may_act(team, command))
        return true;
    if (command == CMD_TEAM_FOCUS)
    {
        // The value must lie in 0 to 2 because team_focus later serves as an index into the focus
        // texts. Another value, or a sender that is not a list box, leaves the old focus.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(sender))
            if (list->selected_value >= 0 && list->selected_value <= 2)
                team->team_focus = static_cast<uint8_t>(list->selected_value);
        return true;
    }
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(sender);
    if (edit == nullptr)
        return true;
    const double price = parse_ticket_price(edit->text.c_str());
    // A price that is no real amount leaves the old one.
    if (price >= 0.0)
        team->finances.ticket_price = price;
    return true;
}
} // namespace team_finances_tab_impl

namespace tfti = team_finances_tab_impl;

// Returns the price as a number, or -1.0 when there is none to use. Zero is a valid price, so
// callers must test for >= 0.0 and not for a positive value.
double parse_ticket_price(const char* text)
{
    if (text == nullptr || db == nullptr)
        return -1.0;
    KWEL_STRING copy(text);
    const double value = db->parse_money_value(copy);
    // The finite test is needed as well as the sign test: a NaN compares false with everything, so
    // value < 0.0 alone would let it through.
    if (!std::isfinite(value) || value < 0.0)
        return -1.0;
    return value;
}

void TEAM_PAGE::create_finances_tab()
{
    using tfti::TONE;
    if (team == nullptr || panel_frame == nullptr || db == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    // At least 1, because the panel height is divided by it on the next line.
    const int16_t R = std::max<int16_t>(1, vorn_layout.PROFILE_PANEL_ROW_HEIGHT);
    // Whole rows that fit the panel. Grids are made N * R high, so a height of 500 with rows of 24
    // gives 20 rows and a grid of 480, with no row cut off at the bottom.
    const int16_t N = static_cast<int16_t>(centre->height / R);
    const int16_t spacing = skin.get_style_set("PANEL_FRAME_CENTRE").x_spacing;
    // With a panel 900 wide and a spacing of 6, w is 294. The grids then run from 0 to 294, 300 to
    // 594 and 600 to 899; the third ends at the panel edge and takes up what the division by 3
    // leaves over.
    const int16_t w = static_cast<int16_t>(W / 3 - spacing);
    LEAGUE* league = db->get_league(team->league_id);
    // Leaves before the commissioner's button and the three grids are made, so a team without a
    // league, or in a league without financials, gets just a one-row notice across the full width.
    if (league == nullptr || !league->rules_financials)
    {
        tfti::SHEET_GRID notice = tfti::make_grid(0, static_cast<int16_t>(W - 1), R, R, true);
        notice.title(0, "No financials in this league!");
        panel_frame->add_object(notice.grid, true);
        return;
    }
    const HUMAN_MANAGER* user = db->current_manager;
    if (user != nullptr && user->is_commissioner())
    {
        auto* button = new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_ACTION_BUTTON"), "Edit Financials",
                                     nullptr, page_handle_callback, CMD_EDIT_FINANCIALS, 0, 2);
        panel_frame->add_bottom_object(button);
    }
    const WORLD* world = db->world;
    const bool K = world != nullptr && world->complete_scouting_system != 0;
    // Complete scouting brings the staff rows with it, so the scouting rows are not shown without
    // them. Complete coaching alone shows the staff rows only.
    const bool S = K || (world != nullptr && world->complete_coaching_system != 0);
    const TEAM_FINANCES& f = team->finances;
    const int32_t G = league->rules_schedule_games_per_team;
    const int32_t g = team->record.g;

    // Grid 1: general information, budget, available funds.
    tfti::SHEET_GRID one = tfti::make_grid(0, w, static_cast<int16_t>(N * R), R, true);
    one.title(0, "General Information");
    const bool controller = user != nullptr && user->can_control_team(team->team_id);
    // Copied into a std::string because the text is used further down, after the temporary
    // returned by format_money_decimal is gone.
    const std::string price = db->format_money_decimal(f.ticket_price, true).c_str();
    one.columns(tfti::PAIR_COLUMNS, 2);
    one.label(0, 1, "Ticket Price", "PANEL_PROFILE_LABEL");
    one.label(0, 2, "Team Focus", "PANEL_PROFILE_LABEL");
    const int32_t focus = team->team_focus;
    if (controller)
    {
        auto* edit = new WM_TEXT_EDIT(0, 0, 0, 50, price.c_str(), skin.get_style_set("DIALOG_TEXT_EDIT"),
                                      page_handle_callback, CMD_TICKET_PRICE, 0);
        edit->notify_changes = true;
        one.grid->set_cell(1, 1, edit);
        auto* list = new WM_LIST_BOX(0, 0, 0, static_cast<int16_t>(R - 2), 0, 0, nullptr, -1,
                                     skin.get_style_set("DIALOG_LIST_BOX_BUTTON"),
                                     skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
                                     &skin.get_style_set("DIALOG_LIST_BOX_ITEM"), nullptr, nullptr, nullptr,
                                     page_handle_callback, CMD_TEAM_FOCUS, 0, nullptr);
        // The item value is the index itself, which is what finances_command reads back from
        // selected_value and stores as team_focus.
        for (int32_t i = 0; i < 3; ++i)
            list->add_item(tfti::FOCUS_CHOICES[i], i);
        list->select_value(focus, true);
        one.grid->set_cell(1, 2, list);
    }
    else
    {
        one.label(1, 1, price.c_str(), "GRID_ENTRY_RIGHT");
        // A stored focus outside 0 to 2 is shown as blank instead of reading past the end of the
        // array.
        one.label(1, 2, focus >= 0 && focus <= 2 ? tfti::FOCUS_TEXTS[focus] : "", "GRID_ENTRY_RIGHT");
    }
    one.pair(3, "Market Size", get_market_size_string(f.market).c_str(), get_grade_style(f.market));
    one.pair(4, "Fan Loyalty", get_fan_loyalty_string(f.fan_loyalty).c_str(), get_grade_style(f.fan_loyalty));
    // Interest runs to 100, while the market and loyalty grades go to the style lookup unscaled,
    // so it is divided by 10 first: an interest of 80 takes the style of grade 8.
    const int32_t interest = team->get_fan_interest();
    one.pair(5, "Fan Interest (1-100)", std::to_string(interest).c_str(),
             get_grade_style(round_to_long(interest / 10.0)));

    one.title(6, "Budget Information");
    const int64_t staff = team->compute_staff_salaries();
    const int64_t payroll = team->compute_payroll(false);
    int32_t row = 7;
    if (S)
        one.pair_amount(row++, "Staff Payroll", staff);
    if (K)
        one.pair_amount(row++, "Scouting Expenses", f.scouting_budget);
    // Rows below are placed relative to Q, so the optional rows push the rest of the grid down
    // together. Q is 7 with neither of them, 8 with staff alone and 9 with both.
    const int32_t Q = row;
    one.pair_amount(Q, "Player Payroll", payroll);
    one.pair_amount(Q + 2, "Current Budget", f.budget);
    one.operator_row(Q + 3, "Total Expenses to Date", "-",
                     static_cast<int64_t>(f.player_expenses) + f.scouting_budget + f.staff_expenses, TONE::PLAIN);
    // The season's salaries are shared evenly over the schedule and the part for unplayed games is
    // shown. With 100 million in salaries and 81 of 162 games played, 50 million remain. The test
    // also keeps G from being a zero divisor.
    if (G > 0)
        one.operator_row(Q + 4, "Remaining Expenses", "-",
                         round_to_long(static_cast<double>(staff + payroll) * (G - g) / G), TONE::PLAIN);
    else
    {
        // No games scheduled: there is nothing to share the season's salaries over.
        one.columns(tfti::OPERATOR_COLUMNS, 3);
        one.label(0, Q + 4, "Remaining Expenses", "PANEL_PROFILE_LABEL");
        one.op_label(Q + 4, "-");
        one.label(2, Q + 4, "-", "GRID_ENTRY_RIGHT");
    }
    // Worked out by the team, not added up from the rows above. The same value is shown twice, as
    // the result of the budget part and as the start of the available funds.
    const int64_t room = team->compute_available_budget(nullptr, true);
    one.operator_row(Q + 5, "Proj. Budget Room", "=", room, TONE::SIGNED);
    one.title(Q + 6, "Available Funds");
    one.operator_row(Q + 7, "Proj. Budget Room", "", room, TONE::SIGNED);
    const int64_t cash = f.cash;
    one.sign_row(Q + 8, "Starting Balance", &cash, TONE::SIGNED, nullptr);
    one.operator_row(Q + 9, "Offered Contracts", "-", team->get_pending_free_agent_offers(), TONE::PLAIN);
    const int64_t cap = league->rules_salary_cap;
    int64_t free_agents = room + cash;
    std::string free_caption = "$ for Free Agents";
    // A cap of 0 means the league has none. Otherwise the amount is held to the room under the
    // cap: with 12 million of budget room, 3 million in cash and 10 million under the cap, 10
    // million is shown and the caption says that the cap decided it.
    if (cap != 0)
    {
        const int64_t cap_room = cap - team->compute_payroll(true);
        if (free_agents > cap_room)
        {
            free_agents = cap_room;
            free_caption += " (Cap)";
        }
    }
    // Comes after the cap test, since a team over the cap has negative cap room. Such a team sees
    // 0, in the plain style.
    free_agents = std::max<int64_t>(0, free_agents);
    one.operator_row(Q + 10, free_caption.c_str(), "=", free_agents,
                     free_agents != 0 ? TONE::GREEN : TONE::PLAIN);
    one.pair_amount(Q + 12, "Current Budget", f.budget);
    row = Q + 13;
    // Shown under the same condition that adds cash to the extension money below. The two tests
    // must stay alike, or the listed rows would no longer lead to the result.
    if (!league->rules_owner_decides_budget)
        one.sign_row(row++, "Starting Balance", &cash, TONE::SIGNED, nullptr);
    if (S)
        one.operator_row(row++, "Staff Payroll", "-", staff, TONE::PLAIN);
    if (K)
        one.operator_row(row++, "Scouting Expenses", "-", f.scouting_budget, TONE::PLAIN);
    // For a season year of 2024 the caption reads 2025. In the offseason, once the filing event is
    // no longer pending, it reads 2026.
    int32_t year = league->season_year + 1;
    if (league->league_state == tfti::LEAGUE_STATE_OFFSEASON && world != nullptr &&
        !world->has_pending_event(tfti::EVENT_FREE_AGENCY_FILING, league->league_id))
        year = league->season_year + 2;
    const int64_t projected = team->compute_next_season_payroll();
    one.operator_row(row++, ("Projected Payroll " + std::to_string(year)).c_str(), "-", projected, TONE::PLAIN);
    // Staff and scouting are subtracted even when their rows are hidden. With a budget of 150
    // million, 5 for scouting, 10 for staff and 90 projected, 45 million are left, or 53 with 8
    // million in cash added.
    int64_t extensions = static_cast<int64_t>(f.budget) - f.scouting_budget - staff - projected;
    if (!league->rules_owner_decides_budget)
        extensions += cash;
    std::string extension_caption = "$ for Extensions";
    // The cap is measured against next season's payroll here, not the present one. With a cap of
    // 140 million and 90 projected, the 53 million of the example above drop to 50 and the caption
    // gains its mark.
    if (cap != 0 && extensions > cap - projected)
    {
        extensions = cap - projected;
        extension_caption += " (Cap)";
    }
    extensions = std::max<int64_t>(0, extensions);
    // Kept because the row moves with the optional rows and the starting balance row, and the line
    // above the result has to follow it.
    const int32_t extension_row = row;
    one.operator_row(extension_row, extension_caption.c_str(), "=", extensions,
                     extensions != 0 ? TONE::GREEN : TONE::PLAIN);
    one.rules = {Q + 5, Q + 10, extension_row};
    tfti::place(panel_frame, one);

    // Grids 2 and 3: this season's and last season's sheets.
    tfti::SHEET_GRID two = tfti::make_grid(static_cast<int16_t>(w + spacing), static_cast<int16_t>(2 * w + spacing),
                                           static_cast<int16_t>(N * R), R, false);
    tfti::fill_balance_sheet(two, "Current Financial Overview", f, team->get_net_income(), true, S, K, team, league,
                             team);
    tfti::place(panel_frame, two);
    tfti::SHEET_GRID three = tfti::make_grid(static_cast<int16_t>(2 * (w + spacing)), static_cast<int16_t>(W - 1),
                                             static_cast<int16_t>(N * R), R, false);
    tfti::fill_balance_sheet(three, "Last Season Overview", team->last_finances, team->compute_balance(), false, S,
                             K, team, league, team);
    tfti::place(panel_frame, three);
}

// Connects the tab to the team page: the builder makes its content, and the handler stores what
// the user enters. The handler sorts out foreign commands and other tabs itself.
void register_team_finances_tab()
{
    register_team_tab_builder(TAB_FINANCES, [](TEAM_PAGE* page) { page->create_finances_tab(); });
    register_team_command_handler(tfti::finances_command);
}
