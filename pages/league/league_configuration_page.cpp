/*
 * Builds the editing page for one league's structure and carries out the commands its controls
 * send back. create_page makes the frame, the league menu and the grid; each control carries a
 * command number and a value, and handle_page turns that pair back into a club, a division or a
 * sub-league. Commands that change the league pass one permission check first, then act on the
 * LEAGUE or its teams, and most of them request a rebuild so that the controls match the new
 * lists. Deletions and the historical import run over several commands, with a dialog between one
 * step and the next. The page stores the league's id and looks the league up again each time, so a
 * deleted league is noticed at the next command.
 */
#include "pages/league/league_configuration_page.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "data_io/history/historical_importer.h"
#include "dialogs/application/select_file_dialog.h"
#include "dialogs/league/import_historical_dialog.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/message_box.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/league/league_page_frame.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"

namespace league_configuration_page_impl
{
using PAGE = LEAGUE_CONFIGURATION_PAGE;

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Falls back to 20 when the skin gives zero or a negative number, so the grid gets a positive row
// height.
int16_t row_height()
{
    const int32_t r = get_gui_skin().get_constant("PROFILE_PANEL_ROW_HEIGHT");
    return static_cast<int16_t>(r > 0 ? r : 20);
}

// Returns a new menu that the caller must hand on, either to the frame's title or to a grid cell
// through place. The caption is used as it stands, so callers translate it first, unlike with
// add_button. The arrow icon is left out when the skin has no such image.
WM_MENU* make_menu(const char* caption, const char* button_style)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, -1, -1, caption, WM_MENU_BELOW, skin.get_style_set(button_style),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
        menu->icon.copy_from(*arrow);
    return menu;
}

// every_key decides when the edit reports back. Division names use true, because their handler
// stores the text without a rebuild. Team fields use false, because storing a team name or
// nickname rebuilds the page, and doing that at every keystroke would replace the edit while the
// user types. A null text becomes an empty one.
WM_TEXT_EDIT* make_edit(const char* text, int16_t limit, int32_t command, int32_t value, bool every_key)
{
    auto* edit = new WM_TEXT_EDIT(0, 0, 0, limit, text != nullptr ? text : "", style("DIALOG_TEXT_EDIT"),
                                  page_handle_callback, command, value);
    edit->notify_changes = every_key;
    return edit;
}

// Takes over the object: if the grid refuses the cell, the object is deleted here. Callers must
// finish setting it up beforehand and not touch it afterwards.
void place(WM_GRID* grid, int16_t column, int32_t row, WM_SCREEN_OBJECT* object)
{
    if (grid->set_cell(column, row, object) == nullptr)
        delete object;
}

// Translates the caption itself, so callers pass the untranslated text.
void add_button(WM_GRID* grid, int16_t column, int32_t row, const char* caption, int32_t command, int32_t value)
{
    grid->new_cell_button(column, row, translate(caption), style("PANEL_BUTTON"), page_handle_callback, command,
                          value, WM_CLICK_RELEASE);
}

// Used for both the first and the last row of the grid, so the reminder and its button are at hand
// at either end of a long list. The column layout is set before the two cells are filled.
void add_warning_row(WM_GRID* grid, int32_t row)
{
    const int16_t widths[2] = {4, 2};
    grid->set_columns(2, widths);
    grid->new_cell_label(0, row, translate("WARNING: After changing the structure you may have to rebuild the schedule!"),
                         style("GRID_TITLE_LEFT"));
    add_button(grid, 1, row, "Generate Schedule", PAGE::COMMAND_GENERATE_SCHEDULE, 0);
}

// Null means that the object is not a text edit or has no text to give. Callers then leave the
// stored name as it was.
const char* text_of(WM_SCREEN_OBJECT* object)
{
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
    return edit != nullptr && edit->text.c_str() != nullptr ? edit->text.c_str() : nullptr;
}

// Takes a position in the league's list, not an id. A position outside the list gives null, so
// command values can be passed in unchecked.
const SUB_LEAGUE* sub_league_of(const LEAGUE& league, int32_t position)
{
    return position >= 0 && position < league.sub_leagues.count ? league.get_sub_league(position) : nullptr;
}

// Checks positions only: true means the index is within the list, not that the entry there is
// non-null. division_of can therefore still return null, and its callers test for that.
bool has_division(const LEAGUE& league, int32_t sub_league, int32_t division)
{
    const SUB_LEAGUE* sub = sub_league_of(league, sub_league);
    return sub != nullptr && division >= 0 && division < sub->divisions.count;
}

DIVISION* division_of(const LEAGUE& league, int32_t sub_league, int32_t division)
{
    return has_division(league, sub_league, division)
               ? static_cast<DIVISION*>(sub_league_of(league, sub_league)->divisions.items[division])
               : nullptr;
}

// A club of the page's league (a command naming another league's club does nothing).
TEAM* team_of(const LEAGUE& league, int32_t team_id)
{
    // Zero and negative ids are turned away before the lookup, and a missing database gives null
    // as well. Deleted clubs count as not found.
    TEAM* team = db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
    return team != nullptr && !team->deleted && team->league_id == league.league_id ? team : nullptr;
}

// The grid and the permission check both use this test, so the editor is shown in the same league
// states in which its commands are accepted.
bool outside_season(const LEAGUE& league)
{
    return league.league_state == 0 || league.league_state == 4;
}

// The historical import's file chooser while it is open.
SELECT_FILE_DIALOG* pending_chooser = nullptr;

// The drop-down's own opener, which the "Move Team" menus call once they are filled.
WM_CALLBACK open_menu = nullptr;

// Stands in for the drop-down's own opener on the "Move Team" menus. It fills the menu first and
// then passes the same arguments on to the saved opener, so the entries are already there when the
// list first appears.
WM_RESULT_CODE open_move_team_menu(WM_SCREEN_OBJECT* button, intptr_t menu_word, intptr_t team_word)
{
    auto* menu = dynamic_cast<WM_MENU*>(button);
    if (menu != nullptr)
        fill_move_team_menu(menu, static_cast<int32_t>(team_word));
    return open_menu != nullptr ? open_menu(button, menu_word, team_word) : WM_RESULT_NOTHING;
}
} // namespace league_configuration_page_impl

namespace lcpi = league_configuration_page_impl;

// The limit counts bytes, not characters. When the cut would fall inside a UTF-8 character, it
// moves back to that character's first byte and drops the character whole. With a limit of 4,
// "ABCé" has 5 bytes; byte 4 is the second half of "é", so end goes back to 3 and "ABC" is kept. A
// null text gives an empty string.
std::string cut_typed_name(const char* text, size_t limit)
{
    std::string kept = text != nullptr ? text : "";
    if (kept.size() > limit)
    {
        // kept is longer than limit here, so kept[end] is a valid byte from the start. Bytes of
        // the form 10xxxxxx continue a character, and the loop steps back over them until the cut
        // stands before a first byte.
        size_t end = limit;
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80)
            --end;
        kept.resize(end);
    }
    return kept;
}

// Missing names become empty text while the fixed parts stay, so a position without a division
// still yields a usable line such as "to TL - American ".
std::string make_move_team_entry(const LEAGUE& league, int32_t sub_league, int32_t division)
{
    const SUB_LEAGUE* sub = lcpi::sub_league_of(league, sub_league);
    const DIVISION* target = lcpi::division_of(league, sub_league, division);
    std::string text = "to ";
    text += league.abbr.c_str() != nullptr ? league.abbr.c_str() : "";
    text += " - ";
    text += sub != nullptr && sub->name.c_str() != nullptr ? sub->name.c_str() : "";
    text += " ";
    text += target != nullptr && target->name.c_str() != nullptr ? target->name.c_str() : "";
    return text;
}

// user_id holds the league's id, although its name suggests something else. The id is not checked
// here; get_league does that whenever the league is needed.
LEAGUE_CONFIGURATION_PAGE::LEAGUE_CONFIGURATION_PAGE(int32_t league_id) : PAGE_BASE(PAGE_ID), user_id(league_id) {}

// A link without a readable id leaves user_id at -1, which get_league turns into null, and
// create_page then reports an invalid league.
LEAGUE_CONFIGURATION_PAGE::LEAGUE_CONFIGURATION_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    // The page keeps its own league: the current league stays as it is.
    if (!read_league_link_long(link, "LEAGUE_CONFIGURATION_PAGE", "user id", &user_id))
        user_id = -1;
}

// When the help request has been served, the base class's monitor is skipped for this round.
WM_RESULT_CODE LEAGUE_CONFIGURATION_PAGE::monitor()
{
    if (serve_league_page_help(PAGE_ID, 0))
        return WM_RESULT_NOTHING;
    return PAGE_BASE::monitor();
}

// Writes the id under the same section and key that the link constructor reads. The two must
// change together, or a page restored from its link would lose its league.
bool LEAGUE_CONFIGURATION_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_league_link_long(link, "LEAGUE_CONFIGURATION_PAGE", "write_to_page_link", "user id", user_id);
    return true;
}

void LEAGUE_CONFIGURATION_PAGE::get_page_help(int32_t* help_number, int32_t* sub_number) const
{
    *help_number = PAGE_ID;
    *sub_number = 0;
}

// A non-null result also proves that db is set, which create_page, handle_page and run_import rely
// on when they use db without testing it again. Do not keep the pointer between commands; ask
// again instead.
LEAGUE* LEAGUE_CONFIGURATION_PAGE::get_league() const
{
    LEAGUE* league = db != nullptr && user_id > 0 ? db->get_league(user_id) : nullptr;
    return league != nullptr && !league->deleted ? league : nullptr;
}

// Checks the page's own league first, then the target of a move, then the manager. In an online
// league a missing current manager counts as not allowed. A null target skips only the target's
// test.
bool LEAGUE_CONFIGURATION_PAGE::may_change_structure(const LEAGUE* target) const
{
    const LEAGUE* league = get_league();
    if (league == nullptr || db == nullptr || !lcpi::outside_season(*league))
        return false;
    if (target != nullptr && (target->deleted || !lcpi::outside_season(*target)))
        return false;
    // In an online league only the commissioner changes a league's structure.
    if (db->world != nullptr && db->world->online_league_mode != 0)
        return db->current_manager != nullptr && db->current_manager->is_commissioner();
    return true;
}

// The pointers are cleared first, so an early return leaves none of them pointing at objects from
// an earlier build.
void LEAGUE_CONFIGURATION_PAGE::create_page()
{
    panel_frame = nullptr;
    grid = nullptr;
    league_menu = nullptr;
    LEAGUE* league = get_league();
    if (league == nullptr)
    {
        error_msgbox("LEAGUE_CONFIGURATION_PAGE::create_page - invalid league ID");
        return;
    }
    const std::string title = std::string(league->name.c_str() != nullptr ? league->name.c_str() : "") +
                              translate(" Configuration");
    panel_frame = make_league_page_frame(this, "LEAGUE_CONFIGURATION_PAGE::create_page - unable to create panel frame",
                                         title.c_str(), nullptr, 0, -1, 0, nullptr);
    // If the title can't be set, the page stops here with its frame but without the league menu
    // and the grid.
    if (!set_league_page_title(this, league, title.c_str(), " ", title.c_str()))
    {
        error_msgbox("LEAGUE_CONFIGURATION_PAGE::create_page - unable to set title");
        return;
    }
    league_menu = lcpi::make_menu(translate("Select League"), "PANEL_ACTION_BUTTON");
    // The last argument of add_command is true where the level differs from that of the league
    // listed just before: levels 1, 1, 2 give false, false, true. The first entry never gets it.
    // Deleted leagues are skipped before level_before is updated, so they do not affect the
    // comparison.
    bool first = true;
    uint8_t level_before = 0;
    if (db->world != nullptr)
        for (int32_t i = 0; i < db->world->leagues.count; ++i)
        {
            const auto* other = static_cast<const LEAGUE*>(db->world->leagues.items[i]);
            if (other == nullptr || other->deleted)
                continue;
            const std::string entry = std::string(other->name.c_str() != nullptr ? other->name.c_str() : "") + " (" +
                                      get_league_level_string(other->league_level, false).c_str() + ")";
            league_menu->add_command(entry.c_str(), page_handle_callback, COMMAND_SELECT_LEAGUE, other->league_id,
                                     !first && other->league_level != level_before);
            first = false;
            level_before = other->league_level;
        }
    panel_frame->add_title_object(league_menu);
    create_structure_editor();
}

// Needs panel_frame, so it has to run after create_page has made it. When it returns early the
// page keeps its title and league menu, and grid stays null.
void LEAGUE_CONFIGURATION_PAGE::create_structure_editor()
{
    LEAGUE* league = get_league();
    // In spring training, the season and the playoffs the structure stays as it is.
    if (league == nullptr || !lcpi::outside_season(*league) || panel_frame == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t one[1] = {1};
    grid = new WM_GRID(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                       lcpi::row_height(), 1, one, lcpi::style("GRID_BLUE"), lcpi::style("TABLE_SCROLLBAR"), nullptr,
                       0, 0);
    const WM_STYLE_SET& label = lcpi::style("GRID_TITLE_LEFT");
    lcpi::add_warning_row(grid, 0);
    int32_t r = 1;
    const int32_t subs = league->sub_leagues.count;
    // One array serves all divisions in turn. The row arithmetic below relies on
    // get_division_teams leaving just the teams of the division asked for.
    PTRARRAY teams(50);
    // At most two sub-leagues are shown, because the position is added to the command number and
    // the numbers leave room for 0 and 1 only. A third one would turn COMMAND_DIVISION_NAME (5)
    // into 7, which is COMMAND_TEAM_NAME.
    for (int32_t s = 0; s < subs && s < 2; ++s)
    {
        const SUB_LEAGUE* sub = league->get_sub_league(s);
        if (sub == nullptr)
            continue;
        const int16_t sub_widths[3] = {3, 1, 1};
        grid->set_columns(3, sub_widths);
        grid->new_cell_label(0, r, sub->name.c_str() != nullptr ? sub->name.c_str() : "", label);
        // The league's count decides which button appears: with two sub-leagues one can be
        // deleted, with one a second can be added. Any other count shows neither.
        if (subs == 2)
            lcpi::add_button(grid, 1, r, "Delete Subleague", COMMAND_DELETE_SUB_LEAGUE, sub->sub_league_id);
        else if (subs == 1)
            lcpi::add_button(grid, 1, r, "Add Subleague", COMMAND_ADD_SUB_LEAGUE, 0);
        lcpi::add_button(grid, 2, r, "Add Division", COMMAND_ADD_DIVISION, sub->sub_league_id);
        ++r;
        for (int32_t d = 0; d < sub->divisions.count; ++d)
        {
            const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]);
            if (division == nullptr)
                continue;
            const int16_t division_widths[4] = {2, 1, 1, 1};
            grid->set_columns(4, division_widths);
            // These controls name their division by position (the command carries s, the value
            // carries d), not by an id. After a division is added or deleted the positions may
            // stand for something else, which is why those commands end in rebuild_all.
            lcpi::place(grid, 0, r, lcpi::make_edit(division->name.c_str(), NAME_LENGTH, COMMAND_DIVISION_NAME + s, d, true));
            lcpi::add_button(grid, 1, r, "Import Hist. Team", COMMAND_IMPORT_TEAM + s, d);
            lcpi::add_button(grid, 2, r, "Add Team", COMMAND_ADD_TEAM + s, d);
            lcpi::add_button(grid, 3, r, "Delete Division", COMMAND_DELETE_DIVISION + s, d);
            league->get_division_teams(&teams, s, d);
            teams.sort(compare_teams_by_name, 1);
            const int16_t team_widths[5] = {2, 2, 2, 2, 2};
            // Set once for all the team rows that follow; the next division sets its own four
            // columns again.
            grid->set_columns(5, team_widths);
            for (int32_t t = 0; t < teams.count; ++t)
            {
                const auto* team = static_cast<const TEAM*>(teams.items[t]);
                // The division's own row is r and its teams follow directly. With r = 2 and five
                // teams they take rows 3 to 7, and r then moves on by 1 + 5 to 8, the next free
                // row. A division without teams takes one row.
                const int32_t row = r + 1 + t;
                const int32_t id = team->team_id;
                lcpi::place(grid, 0, row, lcpi::make_edit(team->name.c_str(), NAME_LENGTH, COMMAND_TEAM_NAME, id, false));
                lcpi::place(grid, 1, row,
                            lcpi::make_edit(team->nickname.c_str(), NAME_LENGTH, COMMAND_TEAM_NICKNAME, id, false));
                lcpi::place(grid, 2, row, lcpi::make_edit(team->abbr.c_str(), ABBR_LENGTH, COMMAND_TEAM_ABBR, id, false));
                lcpi::add_button(grid, 3, row, "Remove Team", COMMAND_REMOVE_TEAM, id);
                WM_MENU* move = lcpi::make_menu(translate("Move Team"), "PANEL_BUTTON_MENU");
                // The entries are made when the menu first opens: a page of thirty clubs in
                // a world of many leagues would otherwise build thousands of lines no one
                // looks at.
                lcpi::open_menu = move->callback;
                move->callback = lcpi::open_move_team_menu;
                move->user_data_2 = id;
                lcpi::place(grid, 4, row, move);
            }
            r += 1 + teams.count;
        }
    }
    lcpi::add_warning_row(grid, r);
    panel_frame->add_object(grid, true);
}

// Translates the question itself, so callers pass it untranslated. The value comes back unchanged
// with ok_command, so the OK handler knows which club or division was meant without any state kept
// on the page.
void LEAGUE_CONFIGURATION_PAGE::ask(const char* text, int32_t help_id, int32_t ok_command, int32_t value)
{
    // Nothing changes before OK comes back as its own command.
    DIALOG_BUTTON_SPEC buttons[3];
    buttons[0] = {translate("Help"), help_id, value, DIALOG_BUTTON_HELP, page_handle_callback, 0, 0};
    buttons[1] = {translate("OK"), ok_command, value, DIALOG_BUTTON_POSITIVE, page_handle_callback, 0, 0};
    buttons[2] = {translate("Cancel"), -5, 0, DIALOG_BUTTON_CANCEL, page_handle_callback, 0, 0};
    add_dialog(new MESSAGE_BOX(&get_gui_skin(), translate("Question"), translate(text), buttons, 3), 0);
}

// Asks every area to build its page again, not just the area of this page, since pages elsewhere
// may show the same league or teams. Without a manager nothing is requested, but changes already
// made to the league stay.
void LEAGUE_CONFIGURATION_PAGE::rebuild_all()
{
    if (manager == nullptr)
        return;
    for (int16_t a = 0; a < manager->area_count; ++a)
        manager->request_rebuild(a);
}

WM_RESULT_CODE LEAGUE_CONFIGURATION_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word,
                                                      intptr_t value_word)
{
    const auto command = static_cast<int32_t>(command_word);
    const auto value = static_cast<int32_t>(value_word);
    // These commands change no league data, so they are served before the permission check.
    // Another league can be chosen, and a dialog cancelled, even while the current league is in
    // its season.
    switch (command)
    {
    case COMMAND_SELECT_LEAGUE:
        if (db != nullptr && db->get_league(value) != nullptr)
        {
            user_id = value;
            // Choosing a league affects this page alone, so one area is rebuilt. An area of -1
            // means that the page has none of its own, and the manager's current one is used.
            if (manager != nullptr)
                manager->request_rebuild(static_cast<int16_t>(area == -1 ? manager->current_area_index : area));
        }
        return WM_RESULT_NOTHING;
    case COMMAND_FILE_HELP:
        APP_FRAMEWORK::open_help_for_id(1026, 0, 0);
        return WM_RESULT_NOTHING;
    case COMMAND_FILE_CANCEL:
        lcpi::pending_chooser = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case COMMAND_IMPORT_OPTIONS_CANCEL:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        break;
    }
    LEAGUE* league = get_league();
    // These commands come from a button inside a dialog. If the change is refused, the dialog
    // still has to close, whereas a refused control on the page itself simply does nothing.
    const bool confirmation = command == COMMAND_REMOVE_TEAM_OK || command == COMMAND_DELETE_SUB_LEAGUE_OK ||
                              command == COMMAND_DELETE_DIVISION_OK || command == COMMAND_DELETE_DIVISION_OK + 1 ||
                              command == COMMAND_FILE_CONFIRM || command == COMMAND_IMPORT_TEAM_OK;
    // Whoever may not change the league, and a league in its season, change nothing,
    // whatever control or box sent the command.
    if (league == nullptr || !may_change_structure(nullptr))
        return confirmation ? WM_RESULT_CLOSE_TOP_LEVEL : WM_RESULT_NOTHING;

    // Move commands are 200 plus the team id, an open-ended range that a switch can't list, so
    // they are taken out first: 257 means team 57. New fixed commands must therefore stay below
    // COMMAND_MOVE_TEAM.
    if (command >= COMMAND_MOVE_TEAM)
    {
        const int32_t team_id = command - COMMAND_MOVE_TEAM;
        // Undoes the packing done in fill_move_team_menu. 121003 gives league 12 (121003 / 10000),
        // sub-league 1 (1003 / 1000) and division 3 (121003 % 1000). This holds while sub-league
        // positions stay below 10 and division positions below 1000.
        const int32_t target_id = value / 10000;
        const int32_t target_sub = (value % 10000) / 1000;
        const int32_t target_division = value % 1000;
        LEAGUE* target = db->get_league(target_id);
        // The menu lists leagues in any state and may have been filled some time ago, so the club,
        // the target's state and the division are all checked at the moment of the move.
        if (lcpi::team_of(*league, team_id) == nullptr || target == nullptr || !may_change_structure(target) ||
            !lcpi::has_division(*target, target_sub, target_division))
            return WM_RESULT_NOTHING;
        league->move_team(team_id, target_id, target_sub, target_division);
        rebuild_all();
        return WM_RESULT_NOTHING;
    }
    switch (command)
    {
    case COMMAND_DIVISION_NAME:
    case COMMAND_DIVISION_NAME + 1:
        // Stored with every keystroke; the page is not built again, so the entry keeps
        // the keyboard.
        if (DIVISION* division = lcpi::division_of(*league, command - COMMAND_DIVISION_NAME, value))
            if (const char* text = lcpi::text_of(object))
                division->name.assign(cut_typed_name(text, NAME_LENGTH).c_str());
        return WM_RESULT_NOTHING;
    case COMMAND_TEAM_NAME:
    case COMMAND_TEAM_NICKNAME:
    case COMMAND_TEAM_ABBR:
    {
        TEAM* team = lcpi::team_of(*league, value);
        const char* text = lcpi::text_of(object);
        if (team == nullptr || text == nullptr)
            return WM_RESULT_NOTHING;
        // The abbreviation has its own shorter limit and is stored without a rebuild, so it leaves
        // before the shared name handling.
        if (command == COMMAND_TEAM_ABBR)
        {
            team->abbr.assign(cut_typed_name(text, ABBR_LENGTH).c_str());
            return WM_RESULT_NOTHING;
        }
        (command == COMMAND_TEAM_NAME ? team->name : team->nickname).assign(cut_typed_name(text, NAME_LENGTH).c_str());
        // The city is looked up from the name just stored, so this must come after the assign. A
        // new nickname leaves the city alone.
        if (command == COMMAND_TEAM_NAME)
            team->city_id = db->find_city_id(team->name, team->nation_id);
        // Rows are sorted with compare_teams_by_name, so a renamed club may belong in a different
        // row.
        rebuild_all();
        return WM_RESULT_NOTHING;
    }
    case COMMAND_REMOVE_TEAM:
        if (lcpi::team_of(*league, value) != nullptr)
            ask("ARE YOU SURE? This will remove the team from the league, free all players and unaffiliate all "
                "minor league teams of that team.",
                HELP_REMOVE_TEAM, COMMAND_REMOVE_TEAM_OK, value);
        return WM_RESULT_NOTHING;
    // Checks the club again, because the league may have changed while the question was open. The
    // box closes whether or not anything was removed.
    case COMMAND_REMOVE_TEAM_OK:
        if (lcpi::team_of(*league, value) != nullptr)
        {
            league->remove_team(value);
            rebuild_all();
        }
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case COMMAND_ADD_DIVISION:
        if (lcpi::sub_league_of(*league, value) != nullptr)
        {
            league->add_division(value);
            rebuild_all();
        }
        return WM_RESULT_NOTHING;
    case COMMAND_ADD_SUB_LEAGUE:
        if (league->sub_leagues.count == 1)
        {
            league->add_second_sub_league();
            rebuild_all();
        }
        return WM_RESULT_NOTHING;
    case COMMAND_DELETE_SUB_LEAGUE:
        // A league keeps at least one sub-league: the button stands only beside two.
        if (league->sub_leagues.count == 2 && lcpi::sub_league_of(*league, value) != nullptr)
            ask("ARE YOU SURE? This will remove the subleague and  its divisions, deleting its teams from the league.",
                HELP_DELETE_SUB_LEAGUE, COMMAND_DELETE_SUB_LEAGUE_OK, value);
        return WM_RESULT_NOTHING;
    case COMMAND_DELETE_SUB_LEAGUE_OK:
        if (league->sub_leagues.count == 2 && lcpi::sub_league_of(*league, value) != nullptr)
        {
            league->remove_sub_league_teams(value);
            rebuild_all();
        }
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case COMMAND_DELETE_DIVISION:
    case COMMAND_DELETE_DIVISION + 1:
        if (lcpi::has_division(*league, command - COMMAND_DELETE_DIVISION, value))
            ask("ARE YOU SURE? This will remove the divisions, deleting its teams from the league.",
                HELP_DELETE_DIVISION, command + 5, value);
        return WM_RESULT_NOTHING;
    case COMMAND_DELETE_DIVISION_OK:
    case COMMAND_DELETE_DIVISION_OK + 1:
        if (lcpi::has_division(*league, command - COMMAND_DELETE_DIVISION_OK, value))
        {
            league->remove_division_teams(command - COMMAND_DELETE_DIVISION_OK, value);
            rebuild_all();
        }
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case COMMAND_ADD_TEAM:
    case COMMAND_ADD_TEAM + 1:
        if (lcpi::has_division(*league, command - COMMAND_ADD_TEAM, value))
        {
            league->add_new_team(command - COMMAND_ADD_TEAM, value, 0);
            rebuild_all();
        }
        return WM_RESULT_NOTHING;
    case COMMAND_GENERATE_SCHEDULE:
    {
        const CALENDAR_DATE start = league->start_date;
        // Without a world the generator is not called and the user gets the error message. The
        // page is recreated after either outcome.
        const bool made = db->world != nullptr &&
                          db->world->generate_schedule(league->league_id, league->rules_schedule_games_per_team, start,
                                                       league->rules_schedule_typical_series,
                                                       league->rules_schedule_balanced,
                                                       league->rules_schedule_inter_league, 0, false);
        if (made)
            message_box_ok_help(translate("Information"), translate("Schedule generated!"), 0);
        else
            message_box_ok_help(translate("Error"), translate("Could not generate schedule!"), 0);
        return WM_RESULT_RECREATE_PAGE;
    }
    case COMMAND_IMPORT_TEAM:
    case COMMAND_IMPORT_TEAM + 1:
    case COMMAND_FILE_CONFIRM:
    case COMMAND_IMPORT_TEAM_OK:
        // The import steps share the checks made above: run_import uses the league without a null
        // test, so it must be called from here, after those checks.
        return run_import(object, command, value);
    default:
        return WM_RESULT_NOTHING;
    }
}

WM_RESULT_CODE LEAGUE_CONFIGURATION_PAGE::run_import(WM_SCREEN_OBJECT* object, int32_t command, int32_t value)
{
    LEAGUE* league = get_league();
    if (command == COMMAND_IMPORT_TEAM || command == COMMAND_IMPORT_TEAM + 1)
    {
        if (!lcpi::has_division(*league, command - COMMAND_IMPORT_TEAM, value))
            return WM_RESULT_NOTHING;
        // The division is kept on the page because the buttons of the two import dialogs send 0 as
        // their value. The last step reads both positions again.
        import_sub_league = command - COMMAND_IMPORT_TEAM;
        import_division = value;
        // Runs before the dialog is given standard_folders and their count.
        init_standard_folders();
        const DIALOG_BUTTON_SPEC buttons[3] = {
            {translate("Help"), COMMAND_FILE_HELP, 0, DIALOG_BUTTON_HELP, page_handle_callback, 0, 0},
            {translate("Confirm"), COMMAND_FILE_CONFIRM, 0, DIALOG_BUTTON_POSITIVE, page_handle_callback, 0, 0},
            {translate("Cancel"), COMMAND_FILE_CANCEL, 0, DIALOG_BUTTON_CANCEL, page_handle_callback, 0, 0}};
        const FOLDER start("$MYBASE");
        lcpi::pending_chooser = new SELECT_FILE_DIALOG(
            &get_gui_skin(), translate("Select MASTER.CSV or HISTORICAL_DATABASE.ODB file from database folder..."),
            start, "master.csv", SELECT_FILE_RESTORE_LAST_FOLDER, nullptr, &get_recent_paths_config(), "MASTERCSV",
            buttons, 3, standard_folders, standard_folder_count);
        add_dialog(lcpi::pending_chooser, 0);
        return WM_RESULT_NOTHING;
    }
    if (command == COMMAND_FILE_CONFIRM)
    {
        // The chooser is found through the pressed button, and the cast gives null if the button
        // belongs to something else. In that case the import ends without an options dialog.
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(find_dialog_of_button(object));
        lcpi::pending_chooser = nullptr;
        if (chooser == nullptr)
            return WM_RESULT_CLOSE_TOP_LEVEL;
        chooser->store_selected_path();
        // The chosen folder goes into the database's import options before the options dialog is
        // made, since that dialog is handed the same db.
        db->historical_import_options.source_folder = chooser->current_folder;
        add_dialog(new IMPORT_HISTORICAL_DIALOG(db, 2, translate("Historical Team Import Options"),
                                                translate("Import Team"), COMMAND_IMPORT_TEAM_OK, 0,
                                                translate("Cancel"), COMMAND_IMPORT_OPTIONS_CANCEL, 0,
                                                page_handle_callback),
                   0);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    // Reached for COMMAND_IMPORT_TEAM_OK alone, since the earlier steps have returned. The
    // selection is checked against the list at both ends because it is used as an index into
    // team_entries below; a negative one counts as no team selected.
    auto* options = dynamic_cast<IMPORT_HISTORICAL_DIALOG*>(find_dialog_of_button(object));
    if (options == nullptr || options->selected_team < 0 ||
        options->selected_team >= static_cast<int32_t>(options->team_entries.size()))
    {
        message_box_ok_help(translate("Error!"), translate("Select a team please!"), 0);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    // The club goes into the page's own league, at the division whose button was
    // pressed, checked again against the league as it is now.
    std::string error;
    // The import runs only if the remembered division still exists, and only a positive result
    // counts as success. A division that has gone shows the same failure message as a failed
    // import.
    const bool imported =
        lcpi::has_division(*league, import_sub_league, import_division) &&
        run_historical_team_import(db, league->league_id,
                                   options->team_entries[static_cast<size_t>(options->selected_team)].team_code,
                                   import_sub_league, import_division, &error) > 0;
    if (imported)
        message_box_ok_help(translate("Information"), translate("The historical team import succeeded!"), 0);
    else
        message_box_ok_help(translate("Error!"), translate("The historical team import failed!"), 0);
    rebuild_all();
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

// A menu that already has lines is left alone, so repeated openings do not add the entries twice.
void fill_move_team_menu(WM_MENU* menu, int32_t team_id)
{
    if (menu == nullptr || menu->popup_menu == nullptr || menu->popup_menu->line_count > 0 || db == nullptr ||
        db->world == nullptr)
        return;
    for (int32_t k = 0; k < db->world->leagues.count; ++k)
    {
        const auto* target = static_cast<const LEAGUE*>(db->world->leagues.items[k]);
        if (target == nullptr || target->deleted || target->sub_leagues.count == 0)
            continue;
        bool first_of_league = true;
        for (int32_t l = 0; l < target->sub_leagues.count; ++l)
            if (const SUB_LEAGUE* target_sub = target->get_sub_league(l))
                for (int32_t m = 0; m < target_sub->divisions.count; ++m)
                {
                    // The command carries the club and the value packs the destination: league 12,
                    // sub-league 1, division 3 gives 120000 + 1000 + 3 = 121003. handle_page takes
                    // it apart with the same factors, so both places must change together. The
                    // last argument marks a league's first entry, except for the league at index
                    // 0.
                    menu->add_command(make_move_team_entry(*target, l, m).c_str(), page_handle_callback,
                                      LEAGUE_CONFIGURATION_PAGE::COMMAND_MOVE_TEAM + team_id,
                                      target->league_id * 10000 + l * 1000 + m, first_of_league && k != 0);
                    first_of_league = false;
                }
    }
}

void register_league_configuration_page()
{
    // The maker does not check the league: a link whose id is missing or stale still makes a page,
    // and create_page reports the problem.
    register_page_maker(LEAGUE_CONFIGURATION_PAGE::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new LEAGUE_CONFIGURATION_PAGE(&link);
                            return true;
                        });
    // The opener checks before it makes a page: it returns false for a missing value list, an
    // empty one, no database or an id without a league. values[0] is read only after the count has
    // been tested.
    register_page_opener(LEAGUE_CONFIGURATION_PAGE::PAGE_ID,
                         [](const int32_t* values, int32_t count)
                         {
                             if (values == nullptr || count < 1 || db == nullptr || db->get_league(values[0]) == nullptr)
                                 return false;
                             new LEAGUE_CONFIGURATION_PAGE(values[0]);
                             return true;
                         });
}
