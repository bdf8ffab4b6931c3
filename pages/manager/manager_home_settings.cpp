// The settings grid of the "Manager Options" tab: what the computer runs for the
// manager on ordinary days and on vacation, when auto-play stops, and which news he
// receives. Each row's layout is one line of a table; each control stores its field
// the moment it reports.
#include <algorithm>
#include <cstdint>
#include <string>

#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/manager/manager_home_page.h"
#include "platform/translation.h"

namespace manager_home_settings_impl
{
constexpr int16_t ONE_COLUMN[1] = {1};
// Column widths are shares of the grid's width: at 600 these are 360 and 240, and 240 is also the
// list width 2 * split / 5 used in these rows.
constexpr int16_t SETTING_COLUMNS[2] = {3, 2};
// The list takes two thirds here, matching the width 2 * split / 3 in add_news_section().
constexpr int16_t NEWS_COLUMNS[2] = {1, 2};

// The aspects of HUMAN_MANAGER::computer_control and vacation_computer_control.
constexpr int32_t ASPECT_ROSTER_MOVES = 0;
// The aspect numbers are indices into both arrays, not row positions: this one is shown first
// although its index is 1.
constexpr int32_t ASPECT_LINEUPS = 1;
constexpr int32_t ASPECT_MINOR_SIGNINGS = 2;
constexpr int32_t ASPECT_TRANSACTIONS = 3;
constexpr int32_t ASPECT_TRADES = 4;
constexpr int32_t ASPECT_MINOR_LINEUPS = 5;
// The highest index in use, so both arrays need at least seven elements.
constexpr int32_t ASPECT_MINOR_PROMOTIONS = 6;

// Selects only the wording of a list's second entry; the stored value is 1 in both cases.
enum class CHOICE
{
    COMPUTER, // the club's manager coach, or "Manager", as the computer
    MINOR,    // "Minor League Managers"
};
// A control row: its label, command, aspect, the computer's words, and whether an
// affiliate's manager sees the parent club's general manager in its place (parent) or
// the row is left out (minor).
struct CONTROL_ROW
{
    const char* label;
    // Must be unique across both tables, because aspect_of() returns the first row that matches.
    int32_t command;
    int32_t aspect;
    CHOICE choice;
    bool minor;
    // Such a row gets a plain label instead of a list for an affiliate, so it sends no command and
    // its stored value stays as it is.
    bool parent;
};
// The table serves both directions: add_control_section() draws its rows in this order, and
// aspect_of() finds the aspect again from the command. Command 4, for example, leads to
// ASPECT_TRANSACTIONS, index 3.
constexpr CONTROL_ROW TEAM_CONTROL_ROWS[] = {
    {"Setting Lineups/Depth/Pitching Staff", 2, ASPECT_LINEUPS, CHOICE::COMPUTER, false, false},
    {"Roster Moves (Demotions, Promotions etc)", 1, ASPECT_ROSTER_MOVES, CHOICE::COMPUTER, false, true},
    {"Transactions (Signing, Releasing Players etc)", 4, ASPECT_TRANSACTIONS, CHOICE::COMPUTER, false, true},
    {"Minor League Signings/Releases", 3, ASPECT_MINOR_SIGNINGS, CHOICE::MINOR, true, false},
    {"Minor League Promotions/Demotions", 60, ASPECT_MINOR_PROMOTIONS, CHOICE::MINOR, true, false},
    {"Minor League Lineups/Depth/Pitching", 36, ASPECT_MINOR_LINEUPS, CHOICE::MINOR, true, false},
    {"Initiate and react to trades", 5, ASPECT_TRADES, CHOICE::COMPUTER, false, true},
};
// Holds the same aspects as the table above under other commands, since the command alone tells
// which array is meant: 2 sets computer_control[1], 7 sets vacation_computer_control[1].
constexpr CONTROL_ROW VACATION_ROWS[] = {
    {"Setting Lineups/Depth/Pitching Staff", 7, ASPECT_LINEUPS, CHOICE::COMPUTER, false, false},
    {"Roster moves (Demotions, Promotions etc)", 6, ASPECT_ROSTER_MOVES, CHOICE::COMPUTER, false, true},
    {"Transactions (Signing, Releasing Players)", 9, ASPECT_TRANSACTIONS, CHOICE::COMPUTER, false, true},
    {"Minor League Signings/Releases", 8, ASPECT_MINOR_SIGNINGS, CHOICE::MINOR, true, false},
    {"Minor League Promotions/Demotions", 61, ASPECT_MINOR_PROMOTIONS, CHOICE::MINOR, true, false},
    {"Minor League Lineups/Depth/Pitching", 35, ASPECT_MINOR_LINEUPS, CHOICE::MINOR, true, false},
    {"Initiate and react to trades", 10, ASPECT_TRADES, CHOICE::COMPUTER, false, true},
};

// The value, not the position in the table, is what the manager's field stores and what
// select_value() is given.
struct LIST_ENTRY
{
    const char* text;
    int32_t value;
};
// The values are days, and 0 stands for no limit. Choosing "Out for at least 2 weeks" stores 14.
constexpr LIST_ENTRY INJURY_LENGTHS[] = {
    {"No Injury Limit", 0},           {"Out for at least 3 days", 3},   {"Out for at least 5 days", 5},
    {"Out for at least 1 week", 7},   {"Out for at least 2 weeks", 14}, {"Out for at least 3 weeks", 21},
    {"Out for at least 1 month", 30}, {"Out 2 months or more", 60},
};
// The values are percentages, and 0 stands for no limit.
constexpr LIST_ENTRY PERFORMANCE_DROPS[] = {
    {"No Limit", 0},
    {"Minimum 5% performance drop", 5},
    {"Minimum 10% performance drop", 10},
    {"Minimum 15% performance drop", 15},
    {"Minimum 20% performance drop", 20},
    {"Minimum 25% performance drop", 25},
    {"30% or more performance drop", 30},
};
// handle_settings() accepts only 0 to 5 for this list, so a further entry needs that range widened
// too.
constexpr LIST_ENTRY NEWS_CHOICES[] = {
    {"No news, only personal messages", 0},      {"News from your team only", 1},
    {"News from your entire organization", 2},   {"News from your league", 3},
    {"News from your league & organization", 4}, {"News from the entire world", 5},
};

// Returns a reference because list() passes the addresses of two item styles to the list box.
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}

// Builds the rows of the grid one after the other.
struct SETTINGS_BUILDER
{
    WM_GRID* grid;
    // The width of the whole grid, from which the sections work out the widths of their lists.
    int16_t split;
    int16_t row_height;
    // The next row to fill. Only title() advances it; list() and check() leave it alone so that a
    // check box and a list can share a row, and the caller steps on afterwards.
    int32_t row = 0;

    // Leaves the grid with one column, so a section with two columns must call set_columns() after
    // its title.
    void title(const char* text)
    {
        grid->set_columns(1, ONE_COLUMN);
        grid->new_cell_label(0, row++, translate(text), style("GRID_TITLE_LEFT"));
    }
    // Puts an empty list box into the current row and returns it; the caller adds the entries and
    // makes the selection. The box is two pixels lower than the row.
    WM_LIST_BOX* list(int32_t column, int32_t command, int32_t width)
    {
        grid->new_cell_label(static_cast<int16_t>(column), row, "", style("GRID_ENTRY_LEFT"));
        auto* box = new WM_LIST_BOX(0, 0, static_cast<int16_t>(width), static_cast<int16_t>(row_height - 2), 0, 0,
                                    nullptr, -1, style("DIALOG_LIST_BOX_BUTTON"), style("DIALOG_LIST_BOX_POPUP"), 0,
                                    &style("DIALOG_LIST_BOX_ITEM"), &style("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                    nullptr, nullptr, page_callback, command, 0, nullptr);
        grid->set_cell(static_cast<int16_t>(column), row, box);
        return box;
    }
    // Always uses column 0 of the current row, so a list that belongs to the check box goes into
    // column 1.
    WM_CHECK_BOX* check(const char* caption, int32_t command, bool on)
    {
        auto* box = new WM_CHECK_BOX(0, 0, style("DIALOG_CHECK_BOX"), translate(caption), page_callback, command, 0);
        box->set_checked(on);
        grid->set_cell(0, row, box);
        return box;
    }
    // The table's length is deduced from the array, so a table can grow without a change here.
    // Returning the box lets the call wrap list() directly.
    template <size_t N> WM_LIST_BOX* entries(WM_LIST_BOX* box, const LIST_ENTRY (&table)[N], int32_t value)
    {
        for (const LIST_ENTRY& e : table)
            box->add_item(translate(e.text), e.value);
        // The selection has to follow the loop, since before it the box has no entries to select.
        box->select_value(value, true);
        return box;
    }
};

// "Manager (Computer AI)", or the club's manager coach's short name before it.
std::string computer_text(const TEAM* team, bool any_coaching_system)
{
    std::string text = "Manager";
    const bool coaching = db->world != nullptr && db->world->complete_coaching_system != 0;
    // The vacation section passes true here, so it names the coach even when the world does not
    // use the complete coaching system. With no team, no manager id above 0 or no coach found, the
    // text stays "Manager (Computer AI)".
    if (team != nullptr && (coaching || any_coaching_system))
        if (const COACH* coach = team->manager > 0 ? db->get_coach(team->manager) : nullptr)
            text = coach->get_short_name(true).c_str();
    return text + " (Computer AI)";
}

// Draws one table of control rows for either array. Each row is left out, shown as a fixed label
// or given a list, depending on whether the team is an affiliate. The fields parameter points at
// the manager's own array, so a write to it changes his settings.
void add_control_section(SETTINGS_BUILDER& b, const char* heading, const CONTROL_ROW* rows, size_t count,
                         uint8_t* fields, HUMAN_MANAGER& hm, const TEAM* team, bool vacation)
{
    b.title(heading);
    b.grid->set_columns(2, SETTING_COLUMNS);
    // A manager without a team does not count as an affiliate and gets all the rows with lists.
    const bool affiliate = team != nullptr && team->parent_team_id != 0;
    // Kept as a string for the whole loop, because each list entry takes its text through c_str().
    const std::string name = hm.get_full_name(false).c_str();
    const std::string computer = computer_text(team, vacation);
    const std::string parent =
        affiliate ? std::string(translate("GM of ")) + db->get_team_name(team->parent_team_id, false).c_str() : "";
    // Read from this section's own array, so roster moves left to the computer on vacation force
    // only the vacation rows. An affiliate has no minor league rows to force.
    const bool forced = !affiliate && fields[ASPECT_ROSTER_MOVES] != 0;
    for (size_t i = 0; i < count; ++i)
    {
        const CONTROL_ROW& r = rows[i];
        // Skips before b.row advances, so a row left out leaves no gap.
        if (affiliate && r.minor)
            continue;
        b.grid->new_cell_label(0, b.row, translate(r.label), style("PANEL_PROFILE_LABEL"));
        if (affiliate && r.parent)
        {
            b.grid->new_cell_label(1, b.row++, parent.c_str(), style("GRID_ENTRY_RIGHT"));
            continue;
        }
        // While the computer makes the roster moves, the minor league managers sign and
        // move the minor leaguers: those two rows show it and cannot be changed.
        const bool forced_row =
            forced && (r.aspect == ASPECT_MINOR_SIGNINGS || r.aspect == ASPECT_MINOR_PROMOTIONS);
        // Building the page overwrites the stored choice. When the roster moves go back to the
        // manager, the row can be changed again but still shows "Minor League Managers".
        if (forced_row)
            fields[r.aspect] = 1;
        WM_LIST_BOX* box = b.list(1, r.command, 2 * b.split / 5);
        // Value 0 leaves the work with the manager, or on vacation with his ordinary settings; 1
        // gives it to the computer. handle_settings() stores the same two values.
        box->add_item(vacation ? "Use Current Settings" : name.c_str(), 0);
        box->add_item(r.choice == CHOICE::MINOR ? translate("Minor League Managers") : computer.c_str(), 1);
        box->select_value(fields[r.aspect] != 0 ? 1 : 0, true);
        if (forced_row)
            box->set_enabled(false);
        ++b.row;
    }
}

void add_exit_section(SETTINGS_BUILDER& b, HUMAN_MANAGER& hm)
{
    b.title("Exit Auto-Play...");
    b.grid->set_columns(2, SETTING_COLUMNS);
    b.check("When a player is injured:", HOME_STOP_ON_INJURY, hm.stop_on_injury != 0);
    WM_LIST_BOX* lengths = b.entries(b.list(1, HOME_INJURY_LIMIT, 2 * b.split / 5), INJURY_LENGTHS, hm.injury_limit);
    // The limit can be changed only while its check box is ticked. Ticking makes handle_settings()
    // ask for a new page, which runs this line again.
    lengths->set_enabled(hm.stop_on_injury != 0);
    ++b.row;
    b.check("When a player suffers a DTD injury:", HOME_STOP_ON_DTD_INJURY, hm.stop_on_day_to_day_injury != 0);
    WM_LIST_BOX* drops =
        b.entries(b.list(1, HOME_DTD_LIMIT, 2 * b.split / 5), PERFORMANCE_DROPS, hm.day_to_day_limit);
    drops->set_enabled(hm.stop_on_day_to_day_injury != 0);
    ++b.row;
    // The last three rows have no list, so their captions get the full width.
    b.grid->set_columns(1, ONE_COLUMN);
    b.check("When a player is eligible to come off the DL", HOME_STOP_ON_DL_RETURN, hm.stop_on_dl_return != 0);
    ++b.row;
    b.check("When you receive a personal message", HOME_STOP_ON_PERSONAL_MESSAGE, hm.notify_personal_message != 0);
    ++b.row;
    b.check("When you receive a trade proposal", HOME_STOP_ON_TRADE_PROPOSAL, hm.notify_trade_proposal != 0);
    ++b.row;
}

void add_news_section(SETTINGS_BUILDER& b, HUMAN_MANAGER& hm)
{
    b.title("News Subscription Settings");
    b.grid->set_columns(2, NEWS_COLUMNS);
    b.grid->new_cell_label(0, b.row, translate("Subscribe to:"), style("PANEL_PROFILE_LABEL"));
    b.entries(b.list(1, HOME_NEWS_SUBSCRIPTION, 2 * b.split / 3), NEWS_CHOICES, hm.news_subscription);
    ++b.row;
    // The shortlist row is a check box alone and takes the full width again.
    b.grid->set_columns(1, ONE_COLUMN);
    b.check("Subscribe to news that involve players from your shortlist", HOME_SHORTLIST_NEWS, hm.shortlist_news != 0);
    ++b.row;
}

// The aspect a control command sets, and whether it is a vacation one; -1 for none.
int32_t aspect_of(int32_t command, bool* vacation)
{
    *vacation = false;
    // Commands of the page's other controls match neither table and fall through to -1.
    for (const CONTROL_ROW& r : TEAM_CONTROL_ROWS)
        if (r.command == command)
            return r.aspect;
    *vacation = true;
    // Command 9 ends here with ASPECT_TRANSACTIONS and *vacation true.
    for (const CONTROL_ROW& r : VACATION_ROWS)
        if (r.command == command)
            return r.aspect;
    // 0 cannot mean "none", as it is the aspect of the roster moves. *vacation is still true at
    // this point and has a meaning only with an aspect of 0 or more.
    return -1;
}
} // namespace manager_home_settings_impl

namespace mhsi = manager_home_settings_impl;

// Builds the sections from top to bottom through one SETTINGS_BUILDER, whose row carries over from
// one to the next. The finished grid is not added to anything here: that is the caller's task, and
// so is the check for null, which is returned without a current manager.
WM_GRID* MANAGER_HOME_PAGE::create_settings_grid(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    HUMAN_MANAGER* hm = db != nullptr ? db->current_manager : nullptr;
    if (hm == nullptr)
        return nullptr;
    // create_profile_tab() computes the same row height to find the top of this grid, so the two
    // must agree.
    const int16_t R = std::max<int16_t>(1, vorn_layout.PROFILE_PANEL_ROW_HEIGHT);
    auto* grid = new WM_GRID(left, top, right, bottom, R, 1, mhsi::ONE_COLUMN, mhsi::style("GRID_BLUE_LINES_FILL_LINES"),
                             mhsi::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->row_limit = -1;
    // row is not listed and starts at its default of 0.
    mhsi::SETTINGS_BUILDER b{grid, static_cast<int16_t>(right - left), R};
    const TEAM* team = hm->team_id != 0 ? db->get_team(hm->team_id) : nullptr;
    mhsi::add_control_section(b, "Team Control Settings", mhsi::TEAM_CONTROL_ROWS, std::size(mhsi::TEAM_CONTROL_ROWS),
                              hm->computer_control, *hm, team, false);
    mhsi::add_control_section(b, "Vacation Settings", mhsi::VACATION_ROWS, std::size(mhsi::VACATION_ROWS),
                              hm->vacation_computer_control, *hm, team, true);
    // With no world loaded the league counts as offline.
    const bool online = db->world != nullptr && db->world->online_league_mode != 0;
    // In an online league only a commissioner sees the auto-play section.
    if (!online || hm->is_commissioner())
        mhsi::add_exit_section(b, *hm);
    mhsi::add_news_section(b, *hm);
    return grid;
}

// Stores the value of the control that reported. *handled tells the caller whether the command
// belongs to this grid, and the result whether the page must be built again. Without a current
// manager nothing is handled.
WM_RESULT_CODE MANAGER_HOME_PAGE::handle_settings(int32_t command, WM_SCREEN_OBJECT* object, bool* handled)
{
    *handled = false;
    HUMAN_MANAGER* hm = db != nullptr ? db->current_manager : nullptr;
    if (hm == nullptr)
        return WM_RESULT_NOTHING;
    // At most one of these two casts succeeds for the grid's controls. A command that comes with
    // the wrong kind of object, or none, counts as handled but changes no field.
    const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
    const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
    bool vacation = false;
    // The control rows come first because their commands stand only in the tables and have no case
    // in the switch below.
    if (const int32_t aspect = mhsi::aspect_of(command, &vacation); aspect >= 0)
    {
        *handled = true;
        if (list == nullptr)
            return WM_RESULT_NOTHING;
        uint8_t* fields = vacation ? hm->vacation_computer_control : hm->computer_control;
        fields[aspect] = list->selected_value != 0 ? 1 : 0;
        // The forced minor league rows follow a change of the roster moves at once.
        return vacation ? WM_RESULT_NOTHING : WM_RESULT_RECREATE_PAGE;
    }
    const auto list_value = [&](int32_t* field)
    {
        if (list != nullptr)
            *field = static_cast<int32_t>(list->selected_value);
    };
    const auto check_value = [&](uint8_t* field)
    {
        if (box != nullptr)
            *field = box->checked ? 1 : 0;
    };
    switch (command)
    {
    case HOME_INJURY_LIMIT:
        list_value(&hm->injury_limit);
        break;
    // The page is built again so that the injury list beside the box is enabled or disabled to
    // match. This case returns early and therefore sets *handled itself.
    case HOME_STOP_ON_INJURY:
        check_value(&hm->stop_on_injury);
        *handled = true;
        return WM_RESULT_RECREATE_PAGE;
    case HOME_STOP_ON_DTD_INJURY:
        check_value(&hm->stop_on_day_to_day_injury);
        *handled = true;
        return WM_RESULT_RECREATE_PAGE;
    case HOME_DTD_LIMIT:
        list_value(&hm->day_to_day_limit);
        break;
    case HOME_STOP_ON_DL_RETURN:
        check_value(&hm->stop_on_dl_return);
        break;
    case HOME_STOP_ON_PERSONAL_MESSAGE:
        check_value(&hm->notify_personal_message);
        break;
    case HOME_STOP_ON_TRADE_PROPOSAL:
        check_value(&hm->notify_trade_proposal);
        break;
    case HOME_NEWS_SUBSCRIPTION:
        // A value outside 0 to 5 is dropped and the old subscription stays, yet the command still
        // counts as handled.
        if (list != nullptr && list->selected_value >= 0 && list->selected_value <= 5)
            hm->news_subscription = static_cast<int32_t>(list->selected_value);
        break;
    case HOME_SHORTLIST_NEWS:
        check_value(&hm->shortlist_news);
        break;
    default:
        // Returns before the shared line below, so *handled stays false for a foreign command.
        return WM_RESULT_NOTHING;
    }
    *handled = true;
    return WM_RESULT_NOTHING;
}
