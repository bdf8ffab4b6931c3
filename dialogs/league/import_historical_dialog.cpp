/*
 * Lets the user edit a database's historical import options in a form of year, limits, lists and
 * check boxes, and gives other pages a function that imports historical players without the form.
 * The options are the shared state: setup draws the controls from them, and handle_callback turns
 * a control's report into plain input that apply writes straight back. There is no private copy,
 * so an edit is in the database before the dialog is confirmed. The mode (0 league, 1 player, 2
 * team) decides which rows appear. In team mode load_team_list has to run before setup, which
 * fills the team list from what it found.
 */
#include "dialogs/league/import_historical_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "app/framework/app_framework.h"
#include "app/framework/page_base.h"
#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/log_file.h"

namespace import_historical_dialog_impl
{
constexpr int16_t FIELD_LENGTH = 10;
// Indexed by the import mode once it is clamped to 0..2, so the order here has to follow the mode
// numbers.
constexpr const char* TITLES[3] = {"Historical League Import Options", "Historical Player Import Options",
                                   "Historical Team Import Options"};

// Parses leading decimal digits and ignores what follows: "150x" gives 150, while null, empty text
// and "abc" give 0. A minus sign is kept, so the callers set their own lower bound.
int32_t read_number(const char* text)
{
    return text != nullptr ? static_cast<int32_t>(std::strtol(text, nullptr, 10)) : 0;
}

// Runs a player import from the given folder without opening the dialog. The folder stays in the
// database's options afterwards, where load_team_list also reads it. A failed import is logged
// with the importer's error text; a null database or world returns false without a log entry.
bool import_historical_player(const FOLDER& folder)
{
    if (db == nullptr || db->world == nullptr)
        return false;
    db->historical_import_options.source_folder = folder;
    std::string error;
    // The importer reports success with a nonzero result, the reverse of the usual exit code
    // convention.
    if (run_historical_import(HISTORICAL_IMPORT_PLAYER, db, &error) != 0)
        return true;
    add_to_log_file("IMPORT_HISTORICAL_DIALOG", error.c_str());
    return false;
}
} // namespace import_historical_dialog_impl

namespace ihd = import_historical_dialog_impl;

// Settles the start year first, because both the team list and the drawn year field read it from
// the options. The database is kept as a plain pointer that later callbacks write through, so it
// has to outlive the dialog.
IMPORT_HISTORICAL_DIALOG::IMPORT_HISTORICAL_DIALOG(DATABASE* database, int32_t mode, const char* title,
                                                   const char* confirm_caption, intptr_t confirm_owner,
                                                   intptr_t confirm_code, const char* cancel_caption,
                                                   intptr_t cancel_owner, intptr_t cancel_code, WM_CALLBACK callback)
    : DIALOG_BASE(&get_gui_skin(), -1, -1, 640, 480, title, confirm_caption, confirm_owner, confirm_code,
                  DIALOG_BUTTON_POSITIVE, cancel_caption, cancel_owner, cancel_code, DIALOG_BUTTON_NEGATIVE, callback,
                  callback),
      import_mode(mode), settings(database)
{
    // Untouched options offer the world's own season, not a fixed year: a game starting in
    // 2008 imports 2008 unless the user types another. A year chosen before stays.
    if (settings != nullptr && settings->world != nullptr &&
        settings->historical_import_options.start_year == HISTORICAL_IMPORT_OPTIONS().start_year)
    {
        // A date without a positive year counts as unset, and the world's start year is used in
        // its place.
        const int32_t world_year = settings->world->date.get_year() > 0 ? settings->world->date.get_year()
                                                                        : settings->world->start_year;
        // 1871 is also the lowest year apply accepts for league and team imports. A world set
        // earlier, say in 1850, leaves the default year as it was.
        if (world_year >= 1871)
            settings->historical_import_options.start_year = world_year;
    }
    if (import_mode == 2)
        load_team_list();
    if (!setup())
        error_msgbox("IMPORT_HISTORICAL_DIALOG::IMPORT_HISTORICAL_DIALOG - unable to setup");
}

// Clears the shared pointer if it still refers to this dialog, so that closing it cannot wipe out
// the entry of another one.
IMPORT_HISTORICAL_DIALOG::~IMPORT_HISTORICAL_DIALOG()
{
    if (current_dialog == this)
        current_dialog = nullptr;
}

// Reads the teams of the chosen season from the source folder. The old list and selection are
// dropped first, so a failed read leaves an empty list with no team chosen instead of teams from
// another year. Changing the year does not call this; the refresh button does.
void IMPORT_HISTORICAL_DIALOG::load_team_list()
{
    team_entries.clear();
    // The selection is an index into team_entries, so it means nothing once the entries are
    // replaced.
    selected_team = -1;
    if (settings == nullptr)
        return;
    const int32_t year = settings->historical_import_options.start_year;
    HISTORICAL_FILES files(settings->historical_import_options.source_folder.get_path());
    std::vector<HISTORICAL_ROW> rows;
    if (!files.read_rows(
            HISTORICAL_TEAMS, [year](const HISTORICAL_RECORD& r) { return r.field_year(TEAMS_COL::YEAR) == year; },
            &rows))
        return;
    // Teams outside the two leagues are skipped. The label joins year and name, as in "1927 Boston
    // Red Sox", and the file's team code is kept beside it.
    for (const HISTORICAL_ROW& row : rows)
        if (row.field_equals(TEAMS_COL::LEAGUE, "NL") || row.field_equals(TEAMS_COL::LEAGUE, "AL"))
            team_entries.push_back(
                {std::to_string(year) + " " + std::string(row.field(TEAMS_COL::NAME)), std::string(row.field(TEAMS_COL::TEAM))});
}

// Builds the whole grid from the current options; the constructor calls it once and monitor again
// after a refresh. Edits survive a rebuild because apply has already stored them. It must not run
// from a control's callback, since it removes the grid holding that control. Returns false, before
// touching the old grid, when there are no settings or no container.
bool IMPORT_HISTORICAL_DIALOG::setup()
{
    if (settings == nullptr)
        return false;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* box = get_container();
    if (box == nullptr)
        return false;
    // On a rebuild the old grid has to leave the container first, or it would stay there beside
    // its replacement.
    if (grid != nullptr)
    {
        remove_object(grid, true, true);
        grid = nullptr;
    }
    const HISTORICAL_IMPORT_OPTIONS& o = settings->historical_import_options;
    const int16_t W = box->width;
    const int16_t H = box->height;
    // At least 1, because the row height is a divisor below: with H = 401 and a height of 20 the
    // grid gets (401 - 1) / 20 = 20 rows.
    const int32_t R = std::max<int32_t>(1, skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const int16_t one[1] = {1};
    const int16_t two[2] = {1, 1};
    grid = new WM_GRID(0, 16, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 1, one,
                       static_cast<int16_t>(std::max<int32_t>(1, (H - 1) / R)), skin.get_style_set("GRID_BLUE"),
                       skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->row_limit = -1;
    // Handed to the controls as their owner value, which handle_callback casts back to the dialog.
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // The helpers below share this counter by reference. heading, field_row, list_row and
    // blank_row move on to the next row themselves; holder, check_row and make_list do not, so
    // code using those directly has to advance it.
    int32_t row = 1;
    // Takes text that is already translated, unlike field_row, check_row and list_row, which
    // translate their own label.
    auto heading = [&](const char* text, const char* style)
    {
        grid->set_columns(1, one);
        grid->new_cell_label(0, row++, text, skin.get_style_set(style));
    };
    // Makes an empty label cell in the current row to carry a control. The result can be null, and
    // the callers then delete the control they were about to place.
    auto holder = [&](int16_t column, const char* style) -> WM_SCRIPT*
    { return grid->new_cell_label(column, row, "", skin.get_style_set(style)); };
    auto field_row = [&](const char* label, const std::string& text, int32_t command)
    {
        grid->set_columns(2, two);
        grid->new_cell_label(0, row, translate(label), skin.get_style_set("GRID_ENTRY_LEFT"));
        auto* field = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(W / 2 - 1), ihd::FIELD_LENGTH, text.c_str(),
                                       skin.get_style_set("DIALOG_TEXT_EDIT"), handle_callback, self, command);
        // Reports the text while it is being typed, which is why apply has to cope with
        // half-entered years.
        field->notify_changes = true;
        // Without a cell to hold it the new field would have no owner, so it is deleted here.
        if (WM_SCRIPT* h = holder(1, "GRID_ENTRY_SMALL_RIGHT"))
            h->add_object(field, true);
        else
            delete field;
        ++row;
    };
    // Fills one cell and leaves the column layout to the caller, so a box can take a full row or
    // stand beside a label, as the split ratings box does.
    auto check_row = [&](int16_t column, const char* caption, bool checked, int32_t command)
    {
        auto* check = new WM_CHECK_BOX(2, 1, skin.get_style_set("DIALOG_CHECK_BOX"), translate(caption),
                                       handle_callback, self, command);
        check->set_checked(checked);
        if (WM_SCRIPT* h = holder(column, "GRID_ENTRY_LEFT"))
            h->add_object(check, true);
        else
            delete check;
    };
    auto make_list = [&](const std::vector<std::pair<std::string, int32_t>>& items, int32_t selected, int32_t command)
    {
        auto* list = new WM_LIST_BOX(
            0, 0, static_cast<int16_t>((W - 1) / 2), static_cast<int16_t>(R - 1), 0, 0, nullptr, -1,
            skin.get_style_set("DIALOG_LIST_BOX_BUTTON"), skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
            &skin.get_style_set("DIALOG_LIST_BOX_ITEM"), &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
            &skin.get_style_set("DIALOG_LIST_BOX_READOUT"), &skin.get_style_set("DIALOG_LIST_BOX_SCROLLBAR"),
            handle_callback, self, command, nullptr);
        for (const auto& [text, value] : items)
            list->add_item(text.c_str(), value);
        // Selects by the item's value, not by its position: in the team list, value -1 is the
        // first item and value 0 the second.
        list->select_value(selected, true);
        return list;
    };
    // Adds a label with a list beside it. With in_cell the list itself becomes the grid cell;
    // otherwise it sits inside an empty label cell. Item texts must arrive translated, as only the
    // label is translated here.
    auto list_row = [&](const char* label, const char* label_style, const std::vector<std::pair<std::string, int32_t>>& items,
                        int32_t selected, int32_t command, bool in_cell)
    {
        grid->set_columns(2, two);
        grid->new_cell_label(0, row, translate(label), skin.get_style_set(label_style));
        WM_LIST_BOX* list = make_list(items, selected, command);
        if (in_cell)
        {
            if (grid->set_cell(1, row, list) == nullptr)
                delete list;
        }
        else if (WM_SCRIPT* h = holder(1, "GRID_ENTRY_LEFT"))
            h->add_object(list, true);
        else
            delete list;
        ++row;
    };
    auto blank_row = [&]()
    {
        grid->set_columns(2, two);
        grid->new_cell_label(0, row, " ", skin.get_style_set("GRID_ENTRY_SMALL_RIGHT"));
        grid->new_cell_label(1, row, " ", skin.get_style_set("GRID_ENTRY_SMALL_RIGHT"));
        ++row;
    };

    // Keeps the title lookup in range: a mode of -1 draws the league form and a mode of 5 the team
    // form.
    const int32_t mode = std::clamp(import_mode, 0, 2);
    heading(translate(ihd::TITLES[mode]), "PANEL_PROFILE_TITLE");
    if (mode == 1)
        field_row("Enter Historical Player ID (i.e. quilzo01):", o.historical_player_id.c_str(),
                  IMPORT_HISTORICAL_PLAYER_ID);
    field_row("Enter Season Year", std::to_string(o.start_year), IMPORT_HISTORICAL_YEAR);
    if (mode == 2)
    {
        grid->set_columns(2, two);
        grid->new_cell_button(0, row, translate("Refresh Teams List"), skin.get_style_set("PANEL_BUTTON_SMALL"),
                              handle_callback, self, IMPORT_HISTORICAL_REFRESH_TEAMS, WM_CLICK_RELEASE);
        // The prompt carries -1, the value load_team_list gives selected_team, so it is what shows
        // until a team is picked. The teams carry their index in team_entries.
        std::vector<std::pair<std::string, int32_t>> teams{{translate("Please select team"), -1}};
        for (size_t i = 0; i < team_entries.size(); ++i)
            teams.emplace_back(team_entries[i].label, static_cast<int32_t>(i));
        WM_LIST_BOX* list = make_list(teams, selected_team, IMPORT_HISTORICAL_TEAM);
        if (WM_SCRIPT* h = holder(1, "GRID_ENTRY_LEFT"))
            h->add_object(list, true);
        else
            delete list;
        ++row;
    }
    ++row; // the empty row of each mode
    if (mode != 2)
    {
        grid->set_columns(1, one);
        grid->new_cell_label(0, row++, "NOTE: Pre-1901 leagues start with an inaugural draft.",
                             skin.get_style_set("GRID_ENTRY_LEFT"));
    }
    grid->set_columns(1, one);
    check_row(0, "Keep this season's statistics in player career stats", o.keep_season_statistics != 0,
              IMPORT_HISTORICAL_KEEP_STATS);
    ++row;
    if (mode == 0)
    {
        grid->set_columns(1, one);
        check_row(0, "Import complete history", o.complete_history != 0, IMPORT_HISTORICAL_HISTORY);
        ++row;
    }
    // Any stored basis other than 1 is shown as real stats, matching the way apply stores it.
    list_row("Base Current Ratings on...", "GRID_ENTRY_LEFT",
             {{translate("Real Stats"), 0}, {translate("Neutralized Stats"), 1}}, o.current_ratings_basis == 1 ? 1 : 0,
             IMPORT_HISTORICAL_CURRENT, false);
    list_row("Base Potential Ratings on...", "GRID_ENTRY_LEFT",
             {{translate("Career Totals"), 0},
              {translate("Remaining Years of Career"), 1},
              {translate("Peak Seasons of Career"), 2},
              {translate("Remaining Peak Seasons"), 3}},
             o.potential_basis, IMPORT_HISTORICAL_POTENTIAL, false);
    list_row("Base Fielding Ratings on...", "PANEL_PROFILE_LABEL",
             {{translate("Imported Season"), 0}, {translate("3-Year Period"), 1}, {translate("Entire Career"), 2}},
             o.fielding_basis, IMPORT_HISTORICAL_FIELDING, true);
    grid->set_columns(2, two);
    grid->new_cell_label(0, row, translate("Left/Right Split Ratings"), skin.get_style_set("GRID_ENTRY_LEFT"));
    check_row(1, "Generate random L/R Splits", o.random_splits != 0, IMPORT_HISTORICAL_SPLITS);
    ++row;
    blank_row();
    heading(translate("Adjust Hitters Options"), "PANEL_PROFILE_TITLE");
    field_row("Adjust Hitters with fewer than X At-Bat", std::to_string(o.hitters_adjust_limit),
              IMPORT_HISTORICAL_ADJUST_HITTERS);
    field_row("Weaken Hitters with fewer than X At-Bat", std::to_string(o.hitters_weaken_limit),
              IMPORT_HISTORICAL_WEAKEN_HITTERS);
    blank_row();
    heading(translate("Adjust Pitchers Options (Starting Pitchers get the quadruple number of IP applied)"),
            "PANEL_PROFILE_TITLE");
    field_row("Adjust Pitchers with fewer than X Innings", std::to_string(o.pitchers_adjust_limit),
              IMPORT_HISTORICAL_ADJUST_PITCHERS);
    field_row("Weaken Pitchers with fewer than X Innings", std::to_string(o.pitchers_weaken_limit),
              IMPORT_HISTORICAL_WEAKEN_PITCHERS);
    grid->update_visible_rows();
    add_object(grid, true);
    return true;
}

// Writes one control's input into the options. It uses nothing but its arguments, so it needs no
// open dialog, and both selected_team and shown may be null. shown comes back empty unless the
// control's text should be replaced. An unknown command changes nothing.
void IMPORT_HISTORICAL_DIALOG::apply(HISTORICAL_IMPORT_OPTIONS& o, int32_t mode, int32_t command,
                                     const IMPORT_HISTORICAL_INPUT& input, int32_t* selected_team, std::string* shown)
{
    if (shown != nullptr)
        shown->clear();
    switch (command)
    {
    case IMPORT_HISTORICAL_YEAR:
    {
        int32_t year = ihd::read_number(input.text);
        // Typing 1995 passes through 1, 19 and 199; each stores 1871 but leaves the field alone,
        // and then 1995 is stored as typed. Entering 1850 stores 1871 and also puts "1871" in the
        // field. Player mode skips this and stores the number as read, so an empty field gives 0.
        if (mode != 1 && year <= 1870)
        {
            // A year that is being typed stays as typed until it has four digits.
            if (year >= 1801 && shown != nullptr)
                *shown = "1871";
            year = 1871;
        }
        o.start_year = year;
        break;
    }
    // The four limits cannot go below zero: "-50" and an empty field both store 0.
    case IMPORT_HISTORICAL_ADJUST_HITTERS:
        o.hitters_adjust_limit = std::max(0, ihd::read_number(input.text));
        break;
    case IMPORT_HISTORICAL_WEAKEN_HITTERS:
        o.hitters_weaken_limit = std::max(0, ihd::read_number(input.text));
        break;
    case IMPORT_HISTORICAL_ADJUST_PITCHERS:
        o.pitchers_adjust_limit = std::max(0, ihd::read_number(input.text));
        break;
    case IMPORT_HISTORICAL_WEAKEN_PITCHERS:
        o.pitchers_weaken_limit = std::max(0, ihd::read_number(input.text));
        break;
    // Stored unchecked, so the values given to the list in setup (0 to 3) are the ones the options
    // can receive from it.
    case IMPORT_HISTORICAL_POTENTIAL:
        o.potential_basis = input.value;
        break;
    case IMPORT_HISTORICAL_FIELDING:
        // The option is a single byte; the list's values 0 to 2 fit.
        o.fielding_basis = static_cast<uint8_t>(input.value);
        break;
    case IMPORT_HISTORICAL_CURRENT:
        o.current_ratings_basis = input.value == 1 ? 1 : 0;
        break;
    case IMPORT_HISTORICAL_SPLITS:
        o.random_splits = input.checked ? 1 : 0;
        break;
    case IMPORT_HISTORICAL_KEEP_STATS:
        o.keep_season_statistics = input.checked ? 1 : 0;
        break;
    case IMPORT_HISTORICAL_HISTORY:
        o.complete_history = input.checked ? 1 : 0;
        break;
    case IMPORT_HISTORICAL_PLAYER_ID:
        o.historical_player_id = input.text != nullptr ? input.text : "";
        break;
    case IMPORT_HISTORICAL_TEAM:
        if (selected_team != nullptr)
            *selected_team = input.value;
        break;
    default:
        break;
    }
}

// Receives the reports of all the form's controls. The control's actual class decides which part
// of the input is filled, and the other parts keep their defaults. The command then tells apply
// which option to change.
WM_RESULT_CODE IMPORT_HISTORICAL_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    auto* self = reinterpret_cast<IMPORT_HISTORICAL_DIALOG*>(owner);
    if (object == nullptr)
    {
        error_msgbox("IMPORT_HISTORICAL_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    if (self == nullptr || self->settings == nullptr)
    {
        error_msgbox("IMPORT_HISTORICAL_DIALOG::handle_callback - invalid owner");
        return WM_RESULT_NOTHING;
    }
    const auto code = static_cast<int32_t>(command);
    // The team list is reloaded at once, but the redraw waits for monitor: rebuilding here would
    // remove the button whose callback is still running.
    if (code == IMPORT_HISTORICAL_REFRESH_TEAMS)
    {
        self->load_team_list();
        self->refresh_needed = true;
        return WM_RESULT_NOTHING;
    }
    IMPORT_HISTORICAL_INPUT input;
    std::string text;
    auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
    if (field != nullptr)
    {
        // Copied because input.text is a bare pointer; the local string keeps the characters alive
        // until apply has finished.
        text = field->text.c_str();
        input.text = text.c_str();
    }
    if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
        input.value = list->selected_value;
    if (auto* check = dynamic_cast<WM_CHECK_BOX*>(object))
        input.checked = check->checked;
    std::string shown;
    apply(self->settings->historical_import_options, self->import_mode, code, input, &self->selected_team, &shown);
    // Filled when apply replaced a year that was too early, so the field agrees with the stored
    // value.
    if (field != nullptr && !shown.empty())
        field->set_text(shown.c_str());
    return WM_RESULT_NOTHING;
}

// Runs the redraw a refresh asked for, outside any control's callback, and then the base dialog's
// own work. F1 is handled first and ends the call, so a pending redraw then waits for the next
// one.
WM_RESULT_CODE IMPORT_HISTORICAL_DIALOG::monitor()
{
    // Looks before taking the key, so that other keys stay queued for the base dialog; F1 is then
    // removed so it does not open the help again.
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        APP_FRAMEWORK::open_help_for_id(IMPORT_HISTORICAL_HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    if (refresh_needed)
    {
        // Cleared before the attempt, so a failing setup shows its message once and not on each
        // later call.
        refresh_needed = false;
        if (!setup())
        {
            error_msgbox("IMPORT_HISTORICAL_DIALOG::monitor - unable to refresh");
            return WM_RESULT_NOTHING;
        }
    }
    return DIALOG_BASE::monitor();
}

// Puts the player import into the page services table, so pages can start it through that entry
// without depending on this dialog. It has to run before a page uses the entry.
void install_historical_player_import()
{
    page_base_services().import_historical_players = ihd::import_historical_player;
}
