// The "Commissioner Home" tab of an online league's commissioner: a links column on the
// left (his actions, the league's reports, two tools) and on the right the Automator,
// the report of designated players or the check of the clubs' team file exports, with
// the commands of its controls. Every command checks again that the manager is the
// league's commissioner and that the world is open to him: a button of an old build or
// a manager's copy of the league must not run his tools.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_keys.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "net/online/team_file_import.h"
#include "pages/manager/manager_home_automator.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/manager/manager_home_page.h"
#include "pages/team/team_page_files_messages.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "util/date_texts.h"
#include "util/number_texts.h"

namespace manager_home_commissioner_impl
{
// Both club links, from the exports view and from the DFA report, open this page;
// handle_commissioner passes it the club's id and a second value that tells the two apart.
constexpr int32_t TEAM_PAGE_ID = 3;
// The dialog openers of the links column and the views (the page's dialog callback).
constexpr int32_t DIALOG_REPORTS_CENTER = 239;
constexpr int32_t DIALOG_IMPORT_ALL = 242;
// The DIALOG_ numbers travel as the second callback value, after the page pointer, so they never
// pass through handle_commissioner and its checks on the commissioner and the world.
constexpr int32_t DIALOG_LEAGUE_FILE_SETTINGS = 269;
constexpr int32_t DIALOG_LEAGUE_FILE_CENTER = 270;
constexpr int32_t DIALOG_REPORTS_SETTINGS = 275;
constexpr COLOUR CURRENT_GREEN = 0xFF00FF00u;
constexpr COLOUR LATE_RED = 0xFFFF0000u;
constexpr int16_t DAY_EDIT_LENGTH = 10;
constexpr int32_t LOG_BOX_LIMIT = 32000;

// Decides which callback a link gets in create_automator_panel, and with it what the link's two
// callback values mean.
enum class TARGET
{
    PAGE,
    DIALOG,
};
// For PAGE the command and argument go out as the two callback values. For DIALOG the first value
// is the page itself and the second is the command, so the argument is not used.
struct LINK
{
    const char* caption;
    int32_t command;
    int32_t argument;
    TARGET target;
};
// One section of the links column; a null caption ends it.
constexpr LINK COMMISH_ACTIONS[] = {
    {"Open automator panel", HOME_OPEN_AUTOMATOR, 0, TARGET::PAGE},
    {"DFA report & releases", HOME_DFA_REPORT, 0, TARGET::PAGE},
    {"Check team exports", HOME_CHECK_TEAM_EXPORTS, 0, TARGET::PAGE},
    {"Make a trade", HOME_TRADE, 0, TARGET::PAGE},
    {"Reports center", DIALOG_REPORTS_CENTER, 0, TARGET::DIALOG},
    {"League file center", DIALOG_LEAGUE_FILE_CENTER, 0, TARGET::DIALOG},
    {"Write league news", HOME_WRITE_LEAGUE_NEWS, 0, TARGET::PAGE},
};
// Most rows share HOME_LEAGUE_REPORT and differ in the argument that picks the report. The table
// stops before the two conditional links, which go between it and LEAGUE_REPORTS_TAIL.
constexpr LINK LEAGUE_REPORTS_HEAD[] = {
    {"Standings", HOME_LEAGUE_REPORT, 101, TARGET::PAGE},
    {"League Leaders", HOME_LEAGUE_LEADERS, 0, TARGET::PAGE},
    {"News Stories", HOME_NEWS_STORIES, 0, TARGET::PAGE},
    {"News Log", HOME_LEAGUE_REPORT, 105, TARGET::PAGE},
    {"Transactions Log", HOME_LEAGUE_REPORT, 106, TARGET::PAGE},
    {"Under the Knife - Injury Report", HOME_LEAGUE_REPORT, 109, TARGET::PAGE},
    {"Power Rankings", HOME_LEAGUE_REPORT, 117, TARGET::PAGE},
    {"Team vs Team", HOME_LEAGUE_REPORT, 118, TARGET::PAGE},
    {"Top Players", HOME_LEAGUE_REPORT, 120, TARGET::PAGE},
};
// Shown when the current league has no parent, and also when there is no current league.
constexpr LINK TOP_PROSPECTS = {"Top 100 Prospects", HOME_LEAGUE_REPORT, 119, TARGET::PAGE};
// Needs a current league with child leagues; without a current league the link is left out.
constexpr LINK MINOR_SYSTEMS = {"Minor League System Rankings", HOME_LEAGUE_REPORT, 123, TARGET::PAGE};
constexpr LINK LEAGUE_REPORTS_TAIL[] = {
    {"Top Game Performances", HOME_LEAGUE_REPORT, 124, TARGET::PAGE},
    {"League History", HOME_LEAGUE_HISTORY, 0, TARGET::PAGE},
};
constexpr LINK TOOLS[] = {
    {"Game setup", HOME_COMMISH_GAME_SETUP, 0, TARGET::PAGE},
    {"SQL dump", HOME_SQL_DUMP, 0, TARGET::PAGE},
};

// The Automator's step boxes: caption, command and the world field each stands for, in
// the order the page keeps them.
struct STEP_SWITCH
{
    const char* caption;
    int32_t command;
    // A pointer to member, so one table serves both directions: the view reads the switch through
    // it to tick the box, and the handler writes 1 or 0 through it when the box is clicked.
    uint8_t WORLD::*field;
};
// The position in this table is also the index into automator_boxes and the second argument of
// step() in create_automator_view. Inserting or moving a row shifts those indices: step(9, 4) puts
// the demote/release switch in grid row 9 because it is entry 4 here.
constexpr STEP_SWITCH STEP_SWITCHES[9] = {
    {"Backup league files", HOME_AUTOMATOR_BACKUP, &WORLD::automator_backup},
    {"Retrieve team exports from server", HOME_AUTOMATOR_SERVER_IMPORT, &WORLD::automator_retrieve_from_server},
    {"Retrieve team exports from your PC", HOME_AUTOMATOR_PC_IMPORT, &WORLD::automator_retrieve_from_pc},
    {"Break if team files are missing", HOME_AUTOMATOR_BREAK_IF_MISSING, &WORLD::automator_break_if_missing},
    {"Demote/Release players with DFA time left of X days or less:", HOME_AUTOMATOR_RELEASE_DFA,
     &WORLD::automator_release_dfa},
    {"Auto-play for this number of days:", HOME_AUTOMATOR_AUTO_PLAY, &WORLD::automator_auto_play},
    {"Create & upload league file", HOME_AUTOMATOR_LEAGUE_FILE, &WORLD::automator_upload_league_file},
    {"Create & upload HTML reports", HOME_AUTOMATOR_REPORTS, &WORLD::automator_upload_reports},
    {"Upload status report to server", HOME_AUTOMATOR_STATUS_REPORT, &WORLD::automator_upload_status},
};
// The position of a choice is the value stored in automator_import_file_handling, so reordering
// these texts would change the meaning of a setting already saved. The clamps to 0 .. 2 in the
// view and in the handler have to follow the size of this table.
constexpr const char* AFTER_IMPORT_CHOICES[3] = {
    "Do not delete or rename files after import",
    "Delete team export files after import",
    "Rename team export files after import",
};

constexpr int16_t ONE[1] = {1};
// Relative column widths: the second column gets 2 of 7 parts, which is where the 2 * width / 7 of
// the day edits comes from. FOUR_FOUR halves the row in the same way for the list box.
constexpr int16_t FIVE_TWO[2] = {5, 2};
constexpr int16_t FOUR_FOUR[2] = {4, 4};
constexpr int16_t DFA_COLUMNS[4] = {2, 2, 2, 1};
constexpr int16_t EXPORT_COLUMNS[6] = {4, 1, 2, 1, 2, 1};

// Returns a reference to the skin's own set, not a copy, because the list box of the Automator is
// given the addresses of two of these sets.
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// The callback of controls whose two values are a page command and its argument. Controls that
// open a dialog use MANAGER_HOME_PAGE::handle_callback instead, with the page pointer as first
// value.
WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}

// A decimal number at the start of the text (an optional sign, then digits); 0 when
// there is none.
int32_t read_number(const char* text)
{
    if (text == nullptr)
        return 0;
    // strtol skips leading white space and stops at the first character that is no digit, so "12
    // days" gives 12 and an empty field gives 0.
    const long value = std::strtol(text, nullptr, 10);
    // A long may be wider than 32 bits, so the value is limited before the cast: "99999999999"
    // becomes 2147483647 instead of wrapping to an unrelated number.
    return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

// The current hour of the computer clock.
int32_t current_hour()
{
    const time_t now = time(nullptr);
    struct tm local;
    // If the local time cannot be worked out the hour is taken as 12, which keeps the result
    // within the 0 .. 23 that the greeting expects.
    return localtime_r(&now, &local) != nullptr ? local.tm_hour : 12;
}

// A club a person runs: its manager's record names it, or it names its manager.
bool is_run_by_person(const DATABASE& database, const TEAM& team)
{
    if (team.human_id > 0)
        return true;
    // The club may not name its manager while a manager's record still names the club, so the
    // records are searched too. Empty slots in the list are skipped.
    for (int32_t i = 0; i < database.human_managers.count; ++i)
        if (const auto* m = static_cast<const HUMAN_MANAGER*>(database.human_managers.items[i]);
            m != nullptr && m->team_id == team.team_id)
            return true;
    return false;
}

// The holder label of a grid cell with an object placed in it.
template <class OBJECT> OBJECT* put_in_cell(WM_GRID* grid, int16_t column, int32_t row, OBJECT* object)
{
    // The object is placed inside a label that fills the cell, rather than being the cell itself
    // as the check boxes are.
    WM_SCRIPT* holder = grid->new_cell_label(column, row, "", style("GRID_ENTRY"));
    if (holder == nullptr)
    {
        // Without a cell nothing would own the object, so it is deleted here. The caller gets null
        // and must not go on using the pointer it passed in.
        delete object;
        return nullptr;
    }
    holder->add_object(object, true);
    return object;
}
} // namespace manager_home_commissioner_impl

namespace mhci = manager_home_commissioner_impl;

// Builds the whole tab: the links on the left third, then one of three views on the right, chosen
// by commissioner_view. The handler switches views by changing that number and asking for the page
// to be recreated, which leads back here.
void MANAGER_HOME_PAGE::create_automator_panel()
{
    // The pointers to the Automator's controls are cleared before anything else, even before the
    // early return. The other two views do not create these controls, and the handler tests the
    // day edits against null, so a pointer kept from an earlier build would be taken for a live
    // control.
    for (WM_CHECK_BOX*& box : automator_boxes)
        box = nullptr;
    after_import_list = nullptr;
    dfa_days_edit = nullptr;
    auto_play_days_edit = nullptr;
    automator_log_box = nullptr;
    if (db == nullptr || db->world == nullptr || frame == nullptr)
        return;
    WM_MANAGER* content = frame->get_content();
    const int16_t W = content->width;
    const int16_t H = content->height;
    const int16_t GX = vorn_layout.MIDDLE_AREA_PANEL_X_GAP;
    // A third of the width after two gaps. With W = 920 and GX = 10, L is 300: the links box runs
    // from 0 to 299 and the view from 320 to 919.
    const int16_t L = static_cast<int16_t>((W - 2 * GX) / 3);

    // The links column.
    GUI_SKIN& skin = get_gui_skin();
    auto* links = new WM_SCRIPT(0, 0, static_cast<int16_t>(L - 1), static_cast<int16_t>(H - 2),
                                skin.get_style_set("BOX_STATS"), "");
    auto* title = new WM_SCRIPT(22, 1, static_cast<int16_t>(L - 2), 19, skin.get_style_set("DEFAULT"), translate("Links"));
    title->label_flags = WM_LABEL_LEFT;
    links->add_object(title, true);
    links->add_object(new WM_SCRIPT(2, 22, static_cast<int16_t>(L - 2), static_cast<int16_t>(H - 3),
                                    skin.get_style_set("WHITE_TRANSPARENT_BACKGROUND"), ""),
                      true);
    frame->add_object(links, true);
    // The running top of the next entry. Both lambdas below capture it by reference and move it
    // down 16 per heading or link, so the order of the calls is the order on screen.
    int16_t y = 26;
    const auto add_section = [&](const char* heading)
    {
        auto* label = new WM_SCRIPT(6, y, -1, -1, skin.get_style_set("VERDANA_BLACK"), translate(heading));
        label->label_flags = WM_LABEL_LEFT;
        links->add_object(label, true);
        y = static_cast<int16_t>(y + 16);
    };
    const auto add_link = [&](const mhci::LINK& link)
    {
        // The two kinds of link differ in callback and in both values, so these three choices must
        // change together: a page pointer sent to page_callback would be read as a command number.
        const bool dialog = link.target == mhci::TARGET::DIALOG;
        auto* button = new WM_BUTTON(6, y, -1, -1, skin.get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                                     translate(link.caption), nullptr,
                                     dialog ? MANAGER_HOME_PAGE::handle_callback : mhci::page_callback,
                                     dialog ? reinterpret_cast<intptr_t>(this) : link.command,
                                     dialog ? link.command : link.argument, 2);
        links->add_object(button, true);
        y = static_cast<int16_t>(y + 16);
    };
    add_section("Commish Actions");
    for (const mhci::LINK& link : mhci::COMMISH_ACTIONS)
        add_link(link);
    // One empty line of 16 between two sections.
    y = static_cast<int16_t>(y + 16);
    add_section("League Reports");
    for (const mhci::LINK& link : mhci::LEAGUE_REPORTS_HEAD)
        add_link(link);
    // May be null when no league is selected; the two conditions below each deal with that case in
    // their own way.
    const LEAGUE* current = db->get_league(local_user.current_league_id);
    if (current == nullptr || current->parent_league_id == 0)
        add_link(mhci::TOP_PROSPECTS);
    if (current != nullptr && current->has_child_leagues())
        add_link(mhci::MINOR_SYSTEMS);
    for (const mhci::LINK& link : mhci::LEAGUE_REPORTS_TAIL)
        add_link(link);
    y = static_cast<int16_t>(y + 16);
    add_section("Tools");
    for (const mhci::LINK& link : mhci::TOOLS)
        add_link(link);

    // The view on the right.
    if (commissioner_view == 0)
        commissioner_view = 2;
    const auto left = static_cast<int16_t>(L + 2 * GX);
    const auto right = static_cast<int16_t>(W - 1);
    if (commissioner_view == 1)
        create_dfa_report(left, right, H);
    else if (commissioner_view == 2)
        create_automator_view(left, right, H);
    else if (commissioner_view == 3)
        create_team_exports_view(left, right, H);
}

// Fills the grid row by row from the world's settings, then puts the button and the log box below
// it. It relies on create_automator_panel having checked db, its world and the frame.
void MANAGER_HOME_PAGE::create_automator_view(int16_t left, int16_t right, int16_t height)
{
    WORLD& world = *db->world;
    const int16_t GY = vorn_layout.MIDDLE_AREA_PANEL_Y_GAP;
    // A row height of at least 1 keeps the sums below meaningful even if the layout gives 0 or
    // less.
    const int16_t R = std::max<int16_t>(1, vorn_layout.PROFILE_PANEL_ROW_HEIGHT);
    const int16_t width = static_cast<int16_t>(right - left + 1);
    // Rows 0 .. 17 in the grid, "Execute!" below them; the log box takes what is left.
    const auto grid_bottom = static_cast<int16_t>(std::min<int32_t>(height - GY - 1 - 2 * R, 18 * R + 4));
    auto* grid = new WM_GRID(left, 0, right, grid_bottom, R, 1, mhci::ONE, mhci::style("GRID_BLUE"),
                             mhci::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->row_limit = -1;
    grid->new_cell_label(0, 0, translate(get_automator_greeting(mhci::current_hour())), mhci::style("GRID_TITLE"));
    grid->new_cell_label(0, 1, "", mhci::style("GRID_ENTRY"));

    const auto check = [&](int16_t column, int32_t row, const char* caption, int32_t command, bool on)
    {
        auto* box = new WM_CHECK_BOX(0, 0, mhci::style("DIALOG_CHECK_BOX"), caption, mhci::page_callback, command, 0);
        box->set_checked(on);
        grid->set_cell(column, row, box);
        return box;
    };
    // Takes the grid row first and the index into STEP_SWITCHES second. The box is also remembered
    // in automator_boxes under that index.
    const auto step = [&](int32_t row, int32_t index)
    {
        const mhci::STEP_SWITCH& s = mhci::STEP_SWITCHES[index];
        automator_boxes[index] = check(0, row, s.caption, s.command, world.*(s.field) != 0);
    };
    const auto empty = [&](int32_t row) { grid->new_cell_label(0, row, "", mhci::style("GRID_ENTRY")); };
    const auto day_edit = [&](int32_t row, int32_t command, int32_t value)
    {
        // The edit is a little narrower than its column: for a width of 600 the column is 171 and
        // the edit 163.
        auto* edit = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(2 * width / 7 - 8), mhci::DAY_EDIT_LENGTH,
                                      long_to_string(value), mhci::style("DIALOG_TEXT_EDIT"), mhci::page_callback,
                                      command, 0);
        // The handler stores the number on each change it is told of, so the world's setting
        // follows the field without waiting for "Execute!".
        edit->notify_changes = true;
        // Null when the cell could not be made, which is why the handler tests both day edits
        // before it reads them.
        return mhci::put_in_cell(grid, 1, row, edit);
    };
    const auto settings_button = [&](int32_t row, const char* caption, int32_t command)
    {
        grid->new_cell_button(1, row, translate(caption), mhci::style("PANEL_BUTTON_SMALL"),
                              MANAGER_HOME_PAGE::handle_callback, reinterpret_cast<intptr_t>(this), command, 2);
    };

    // The column split is changed between rows as the grid is filled: 5 to 2 up to row 6, halves
    // for rows 7 and 8, and 5 to 2 again from row 9. Each call therefore has to stay ahead of the
    // rows that need its split.
    grid->set_columns(2, mhci::FIVE_TWO);
    // The opening save always happens: its box shows it and does nothing.
    WM_CHECK_BOX* save = check(0, 2, "Save league files", 0, true);
    save->set_enabled(false);
    step(3, 0);
    empty(4);
    step(5, 1);
    step(6, 2);
    grid->set_columns(2, mhci::FOUR_FOUR);
    step(7, 3);
    after_import_list = new WM_LIST_BOX(
        0, 0, static_cast<int16_t>(width / 2 - 8), static_cast<int16_t>(R - 2), 0, 0, nullptr, -1,
        mhci::style("DIALOG_LIST_BOX_BUTTON"), mhci::style("DIALOG_LIST_BOX_POPUP"), 0,
        &mhci::style("DIALOG_LIST_BOX_ITEM"), &mhci::style("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
        mhci::page_callback, HOME_AUTOMATOR_AFTER_IMPORT, 0, nullptr);
    // Each item's value is its position, so the list's selected_value can be stored as the setting
    // without translation.
    for (int32_t i = 0; i < 3; ++i)
        after_import_list->add_item(mhci::AFTER_IMPORT_CHOICES[i], i);
    // A stored value outside 0 .. 2 selects the nearest choice instead of one the list does not
    // have.
    after_import_list->select_value(std::clamp<int32_t>(world.automator_import_file_handling, 0, 2), true);
    grid->new_cell_label(1, 7, "", mhci::style("GRID_ENTRY"));
    grid->set_cell(1, 7, after_import_list);
    empty(8);
    grid->set_columns(2, mhci::FIVE_TWO);
    step(9, 4);
    dfa_days_edit = day_edit(9, HOME_AUTOMATOR_DFA_DAYS, world.automator_dfa_days);
    empty(10);
    step(11, 5);
    auto_play_days_edit = day_edit(11, HOME_AUTOMATOR_PLAY_DAYS, world.automator_auto_play_days);
    empty(12);
    step(13, 6);
    settings_button(13, "League file settings", mhci::DIALOG_LEAGUE_FILE_SETTINGS);
    step(14, 7);
    settings_button(14, "Reports settings", mhci::DIALOG_REPORTS_SETTINGS);
    empty(15);
    step(16, 8);
    empty(17);
    // Called when the last row is in, before the grid joins the frame; the two other views keep
    // the same order.
    grid->update_visible_rows();
    frame->add_object(grid, true);
    // "Execute!" is as wide as its caption, on its own row below the switches: over the
    // grid its cells would take the click.
    const auto execute_top = static_cast<int16_t>(grid_bottom + 2);
    frame->add_object(new WM_BUTTON(left, execute_top, -1, static_cast<int16_t>(execute_top + R - 3),
                                    mhci::style("PANEL_BUTTON_SMALL"), translate("Execute!"), nullptr,
                                    mhci::page_callback, HOME_AUTOMATOR_EXECUTE, 0, 2),
                      true);

    // For a height of 600 with R = 20 and GY = 10 the grid ends at 364, the button takes 366 to
    // 383 and the log 386 to 589.
    const auto log_top = static_cast<int16_t>(execute_top + R);
    // The lower bound matters when the grid was shortened and a row is just 1 high: the log's top
    // would then lie one below its bottom.
    const auto log_bottom = static_cast<int16_t>(std::max<int32_t>(log_top, height - GY - 1));
    // The text comes from automator_log, a member that is not cleared when the panel is built, so
    // the log of a run is shown again after the page is recreated.
    automator_log_box = new TEXT_BOX_BASE(&get_gui_skin(), left, log_top, right, log_bottom, automator_log.c_str(),
                                          mhci::LOG_BOX_LIMIT, nullptr,
                                          TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_LITERAL, "HTML_INPUT",
                                          nullptr, 0, 0);
    frame->add_object(automator_log_box, true);
}

// Walks the clubs by name and adds a row for each designated player found in the club's
// organisation. Nothing is cached: each build reads the players' present state, so a release is
// reflected by recreating the page.
void MANAGER_HOME_PAGE::create_dfa_report(int16_t left, int16_t right, int16_t height)
{
    const int16_t R = std::max<int16_t>(1, vorn_layout.PROFILE_PANEL_ROW_HEIGHT);
    auto* grid = new WM_GRID(left, 0, right, static_cast<int16_t>(height - 1), R, 4, mhci::DFA_COLUMNS,
                             mhci::style("GRID_BLUE"), mhci::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    // Every designated player is listed, however many the league has.
    grid->row_limit = -1;
    const char* titles[4] = {"Player", "Team", "Days on DFA left", "Action"};
    for (int16_t c = 0; c < 4; ++c)
        grid->new_cell_label(c, 0, translate(titles[c]), mhci::style("GRID_TITLE"));
    // Row 0 holds the titles. The counter moves on for listed players alone, so clubs without any
    // leave no gap.
    int32_t row = 1;
    for (TEAM* team : get_commissioner_teams(*db, true))
    {
        // Refills the club's player_list with the whole organisation, so it must come before the
        // loop over that list. Players of affiliates appear under the parent club this way.
        team->build_organization_player_list();
        const std::string caption = get_commissioner_team_caption(*db, *team);
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(team->player_list.items[i]);
            if (player == nullptr || !player->designated_for_assignment)
                continue;
            WM_BUTTON* name = grid->new_cell_button(0, row, player->get_full_name(true).c_str(),
                                                    mhci::style("GRID_ENTRY_BUTTON"), APP_FRAMEWORK::global_handle_callback,
                                                    GLOBAL_PLAYER_PAGE, player->id, 2);
            if (name != nullptr)
            {
                // The left click opens the player's page; the right click sends the menu command
                // with the same player id through the same global callback.
                name->right_callback = APP_FRAMEWORK::global_handle_callback;
                name->right_user_data_1 = GLOBAL_PLAYER_MENU;
                name->right_user_data_2 = player->id;
            }
            // Carries the id of the top club, even when the player belongs to one of its
            // affiliates.
            grid->new_cell_button(1, row, caption.c_str(), mhci::style("TABLE_CELL"), mhci::page_callback,
                                  HOME_DFA_TEAM, team->team_id, 2);
            const std::string days = std::string(long_to_string(player->days_on_dfa_left)) + " day(s)";
            grid->new_cell_label(2, row, days.c_str(), mhci::style("GRID_ENTRY_LEFT"));
            // Sends the player's id and no club; the handler finds the club from the player when
            // the button is pressed.
            grid->new_cell_button(3, row, "Release", mhci::style("PANEL_BUTTON_SMALL"), mhci::page_callback,
                                  HOME_DFA_RELEASE, player->id, 2);
            ++row;
        }
    }
    grid->update_visible_rows();
    frame->add_object(grid, true);
}

// Lists each club with the date of its last export and the buttons that act on it. The two buttons
// for all clubs are placed first, at the bottom, and the grid takes the space above them.
void MANAGER_HOME_PAGE::create_team_exports_view(int16_t left, int16_t right, int16_t height)
{
    const WORLD& world = *db->world;
    const int16_t GX = vorn_layout.MIDDLE_AREA_PANEL_X_GAP;
    const int16_t GY = vorn_layout.MIDDLE_AREA_PANEL_Y_GAP;
    const int16_t R = std::max<int16_t>(1, vorn_layout.PROFILE_PANEL_ROW_HEIGHT);
    GUI_SKIN& skin = get_gui_skin();
    auto* import_all = new WM_BUTTON(static_cast<int16_t>(left + GX), static_cast<int16_t>(height - 26), -1,
                                     static_cast<int16_t>(height - 2), skin.get_style_set("PANEL_BUTTON"),
                                     translate("Import all teams"), nullptr, MANAGER_HOME_PAGE::handle_callback,
                                     reinterpret_cast<intptr_t>(this), mhci::DIALOG_IMPORT_ALL, 2);
    frame->add_object(import_all, true);
    // Placed from the real width of the first button, which is fitted to its translated caption,
    // so that button has to exist before this one is laid out.
    auto* ftp = new WM_BUTTON(static_cast<int16_t>(import_all->x + import_all->width + GX),
                              static_cast<int16_t>(height - 26), -1, static_cast<int16_t>(height - 2),
                              skin.get_style_set("PANEL_BUTTON"), translate("FTP settings"), nullptr,
                              mhci::page_callback, HOME_FTP_SETTINGS, 0, 2);
    frame->add_object(ftp, true);

    // Ends above the buttons with a gap: for a height of 600 and GY = 10 the grid stops at 563 and
    // the buttons run from 574 to 598.
    auto* grid = new WM_GRID(left, 0, right, static_cast<int16_t>(height - 27 - GY), R, 6, mhci::EXPORT_COLUMNS,
                             mhci::style("GRID_BLUE"), mhci::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->row_limit = -1;
    const char* titles[6] = {"Team", "ID", "Date", "Current", "Import", "Key"};
    for (int16_t c = 0; c < 6; ++c)
        grid->new_cell_label(c, 0, translate(titles[c]), mhci::style("GRID_TITLE"));
    int32_t row = 1;
    for (TEAM* team : get_commissioner_teams(*db, true))
    {
        grid->new_cell_button(0, row, get_commissioner_team_caption(*db, *team).c_str(), mhci::style("TABLE_CELL"),
                              mhci::page_callback, HOME_EXPORTS_TEAM, team->team_id, 2);
        grid->new_cell_label(1, row, long_to_string(team->team_id), mhci::style("GRID_ENTRY"));
        // A club that has never exported has no date to format, so it shows "None" here and "No"
        // in the next column.
        const bool dated = team->last_export_date.is_set();
        grid->new_cell_label(2, row,
                             dated ? get_date_string(team->last_export_date, DATE_FORMAT_MDY_DIGITS).c_str()
                                   : translate("None"),
                             mhci::style("GRID_ENTRY"));
        // Measured against the date in the game world, not the computer's clock: with the world at
        // May 10, an export dated May 10 counts as current and one dated May 9 does not.
        const bool current = is_team_export_current(*team, world.date);
        if (WM_SCRIPT* cell = grid->new_cell_label(3, row, current ? "Yes" : "No", mhci::style("GRID_ENTRY")))
            cell->text_colour = current ? mhci::CURRENT_GREEN : mhci::LATE_RED;
        grid->new_cell_button(4, row, "Import", mhci::style("PANEL_BUTTON_SMALL"), mhci::page_callback,
                              HOME_EXPORTS_IMPORT, team->team_id, 2);
        // A club a person runs may sign its files: the commissioner hands him its key.
        if (mhci::is_run_by_person(*db, *team))
            grid->new_cell_button(5, row, "Key", mhci::style("PANEL_BUTTON_SMALL"), mhci::page_callback, HOME_TEAM_KEY,
                                  team->team_id, 2);
        else
            grid->new_cell_label(5, row, "", mhci::style("GRID_ENTRY"));
        ++row;
    }
    grid->update_visible_rows();
    frame->add_object(grid, true);
}

// Works in two stages: the first switch decides whether the command belongs here, the second
// carries it out. The object is the control that sent the command, and the argument is a club or
// player id where one is needed.
WM_RESULT_CODE MANAGER_HOME_PAGE::handle_commissioner(int32_t command, int32_t argument, WM_SCREEN_OBJECT* object,
                                                     bool* handled)
{
    *handled = true;
    // A command handled further down must also be listed here, including those in STEP_SWITCHES;
    // otherwise it is handed back to the caller with handled set to false and its code below is
    // never reached.
    switch (command)
    {
    case HOME_CHECK_TEAM_EXPORTS:
    case HOME_DFA_REPORT:
    case HOME_OPEN_AUTOMATOR:
    case HOME_AUTOMATOR_AUTO_PLAY:
    case HOME_AUTOMATOR_PLAY_DAYS:
    case HOME_AUTOMATOR_PC_IMPORT:
    case HOME_AUTOMATOR_BREAK_IF_MISSING:
    case HOME_AUTOMATOR_SERVER_IMPORT:
    case HOME_AUTOMATOR_RELEASE_DFA:
    case HOME_AUTOMATOR_DFA_DAYS:
    case HOME_AUTOMATOR_BACKUP:
    case HOME_AUTOMATOR_EXECUTE:
    case HOME_AUTOMATOR_LEAGUE_FILE:
    case HOME_AUTOMATOR_REPORTS:
    case HOME_AUTOMATOR_STATUS_REPORT:
    case HOME_AUTOMATOR_AFTER_IMPORT:
    case HOME_DFA_RELEASE:
    case HOME_TEAM_KEY:
    case HOME_EXPORTS_TEAM:
    case HOME_EXPORTS_IMPORT:
    case HOME_DFA_TEAM:
        break;
    default:
        *handled = false;
        return WM_RESULT_NOTHING;
    }
    HUMAN_MANAGER* hm = db->current_manager;
    WORLD& world = *db->world;
    // A refused command still counts as handled, so the caller can tell it from one that does not
    // belong here. The day fields, switches and views stay as they were.
    if (!hm->is_commissioner() || world.is_locked())
        return WM_RESULT_NOTHING;
    switch (command)
    {
    case HOME_CHECK_TEAM_EXPORTS:
        // The numbers set here are those create_automator_panel tests: 1 for the DFA report, 2 for
        // the Automator, 3 for the exports.
        commissioner_view = 3;
        return WM_RESULT_RECREATE_PAGE;
    case HOME_DFA_REPORT:
        commissioner_view = 1;
        return WM_RESULT_RECREATE_PAGE;
    case HOME_OPEN_AUTOMATOR:
        commissioner_view = 2;
        return WM_RESULT_RECREATE_PAGE;
    case HOME_AUTOMATOR_AFTER_IMPORT:
        // If the sender is not a list box the cast gives null and the settings are left alone.
        if (const auto* list = dynamic_cast<const WM_LIST_BOX*>(object))
        {
            const auto value = static_cast<int32_t>(std::clamp<intptr_t>(list->selected_value, 0, 2));
            // Kept in two places: the world's value is what the list shows on the next build, and
            // the copy in app_settings is what the import of a single club uses below.
            world.automator_import_file_handling = value;
            app_settings.handle_team_files_after_import = value;
        }
        return WM_RESULT_NOTHING;
    case HOME_AUTOMATOR_DFA_DAYS:
    case HOME_AUTOMATOR_PLAY_DAYS:
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object))
        {
            int32_t& field =
                command == HOME_AUTOMATOR_DFA_DAYS ? world.automator_dfa_days : world.automator_auto_play_days;
            // Negative input becomes 0, and the field is then rewritten to match: "-5" turns into
            // "0", "007" into "7", and an emptied field into "0".
            field = std::max(0, mhci::read_number(edit->text.c_str()));
            const std::string shown = long_to_string(field);
            // Rewriting the field only when it differs keeps the caret where the user types.
            if (shown != edit->text.c_str())
                edit->set_text(shown.c_str());
        }
        return WM_RESULT_NOTHING;
    case HOME_AUTOMATOR_EXECUTE:
        // The fields are read once more so that the run uses the numbers on screen. When the edit
        // was not created, the value already in the world stands.
        if (dfa_days_edit != nullptr)
        {
            world.automator_dfa_days = mhci::read_number(dfa_days_edit->text.c_str());
            dfa_days_edit->set_text(long_to_string(world.automator_dfa_days));
        }
        if (auto_play_days_edit != nullptr)
        {
            world.automator_auto_play_days = mhci::read_number(auto_play_days_edit->text.c_str());
            auto_play_days_edit->set_text(long_to_string(world.automator_auto_play_days));
        }
        // The old log is emptied before the run, so what is shown afterwards belongs to this run.
        set_automator_log("");
        run_automator();
        // The run may play days and release players, so the other open pages are rebuilt as well,
        // not just this one.
        return WM_RESULT_RECREATE_ALL_PAGES;
    case HOME_DFA_RELEASE:
    {
        PLAYER* player = argument > 0 ? db->get_player(argument) : nullptr;
        // The club is taken from the player's own record, not from the row of the report: he may
        // be with an affiliate, or may have left since the report was built. Without a club
        // nothing is released.
        TEAM* team = player != nullptr && player->team_id > 0 ? db->get_team(player->team_id) : nullptr;
        if (team != nullptr)
            team->release_player(player, true);
        // Also returned when nothing was released, so a row that no longer applies disappears.
        return WM_RESULT_RECREATE_PAGE;
    }
    case HOME_TEAM_KEY:
    {
        TEAM* team = argument > 0 ? db->get_team(argument) : nullptr;
        // Repeats the test that decided whether the row got a "Key" button, since the club may
        // have lost its manager after the page was built.
        if (team == nullptr || !mhci::is_run_by_person(*db, *team))
            return WM_RESULT_NOTHING;
        std::string key;
        // The key belongs to the league file name and club id together. On success it needs at
        // least 32 characters, because substr(32) below throws on a shorter string; 64 characters
        // give two lines of 32.
        if (!get_or_make_team_key(world.league_file_name.c_str(), team->team_id, &key))
        {
            message_box_ok_help(translate("Error!"), translate("The team key could not be stored."), 0);
            return WM_RESULT_NOTHING;
        }
        // Two halves, one a line: the whole key is wider than the box.
        const std::string text = std::string(translate("The key of ")) + team->get_name(true).c_str() + ":\n\n" +
                                 key.substr(0, 32) + "\n" + key.substr(32) + "\n\n" +
                                 translate("Give it to the team's manager only. He enters both lines as one, 64 "
                                           "characters, as his Team Key in the Online Options of the game setup.");
        message_box_ok_help(translate("Team Key"), text.c_str(), 0);
        return WM_RESULT_NOTHING;
    }
    case HOME_EXPORTS_TEAM:
    case HOME_DFA_TEAM:
    {
        // The id is looked up again because the club may be gone since the button was made; the
        // page is then left as it is.
        if (argument <= 0 || db->get_team(argument) == nullptr)
            return WM_RESULT_NOTHING;
        // The second value is 1 when coming from the exports and 8 when coming from the DFA
        // report; both go to the same team page.
        const int32_t values[2] = {argument, command == HOME_EXPORTS_TEAM ? 1 : 8};
        if (!open_page_with_values(mhci::TEAM_PAGE_ID, values, 2))
            fatal_error("%s", "MANAGER_HOME_PAGE::handle_page - unable to create team page");
        return WM_RESULT_SHOW_AREAS;
    }
    case HOME_EXPORTS_IMPORT:
        if (TEAM* team = argument > 0 ? db->get_team(argument) : nullptr)
        {
            // Made for this one import and tied to this page; it has to live until the import call
            // returns.
            PAGE_TEAM_FILE_MESSAGES messages(this);
            import_team_file_from_server(&messages, team, app_settings.handle_team_files_after_import);
        }
        // The rebuilt view reads the club's export date again, so the Date and Current columns
        // show the result of the import.
        return WM_RESULT_RECREATE_PAGE;
    default:
        // What is left are the step switches, which share one loop over the table instead of a
        // case each.
        break;
    }
    // The step switches.
    for (size_t i = 0; i < std::size(mhci::STEP_SWITCHES); ++i)
        if (mhci::STEP_SWITCHES[i].command == command)
        {
            // The box's state after the click is copied into the world field found through the
            // table. A sender of another type changes nothing, and the command still counts as
            // handled.
            if (const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object))
                world.*(mhci::STEP_SWITCHES[i].field) = box->checked ? 1 : 0;
            return WM_RESULT_NOTHING;
        }
    return WM_RESULT_NOTHING;
}
