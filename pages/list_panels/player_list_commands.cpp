// What the player list does for its table and its user: the table's owner events, the
// command dispatcher of its menus and dialog buttons, the selector menus on the table's
// top bar (Show, Position, Scope, Split, Double Split, Scouting) with their captions,
// and the scouting reports applied again when the scouting source changes.
//
// A selection only records the choice and asks the table for a refresh: the rows, the
// statistics and the menus are built again on the next frame.
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "gui/core/wm_page_base.h"
#include "dialogs/league/player_filter_dialog.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/list_report.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/vocabulary_texts.h"

namespace player_list_commands_impl
{
constexpr int32_t LIVE_GAME_AREA = 3;
constexpr int32_t PLAYER_PAGE_COMMAND = -1005;

// A KWEL_STRING can hand out a null pointer, from which std::string must not be built; it becomes
// the empty string.
std::string text_of(const KWEL_STRING& text)
{
    return text.c_str() != nullptr ? std::string(text.c_str()) : std::string();
}

// The text is an untranslated key. The command is a base plus the value chosen, and
// handle_callback subtracts the base again: 916 below is 900 + 16, the group
// get_player_list_show_label names College Players.
struct MENU_ENTRY
{
    const char* text;
    int32_t command;
    bool separator;
};

constexpr MENU_ENTRY SHOW_ENTRIES[] = {
    {"All Players", 900, false}, {"College Players", 916, true}, {"High-School Players", 915, false}};

constexpr MENU_ENTRY SCOPE_LEVELS[] = {
    {"All Levels", 400, false},           {"Major League Level", 401, true},
    {"Triple-A Level", 402, false},       {"Double-A Level", 403, false},
    {"Single-A Level", 404, false},       {"Short-Single-A Level", 405, false},
    {"Rookie League Level", 406, false},  {"International Level", 407, false},
    {"Winter League Level", 408, false},  {"College Level", 409, true},
    {"High School Level", 410, false},
};

// The menus of one fill stand in a row from x; each moves x on by its width and the
// table's spacing.
struct MENU_ROW
{
    TABLE* table;
    int16_t x;
    int16_t y;
    int16_t spacing;
};

// Builds one top-bar menu with an empty popup, places it at the row's x and moves the row on. With
// x 320, width 110 and spacing 4 the next menu starts at 434, so the order of calls is the order
// on screen.
WM_MENU* make_selector_menu(MENU_ROW& row, const std::string& caption, const char* failure)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, -1, -1, caption.c_str(), WM_MENU_BELOW, skin.get_style_set("PANEL_BUTTON_MENU"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    // add_entry uses popup_menu unchecked, so a menu without one may not get past here.
    if (menu->popup_menu == nullptr)
        fatal_error("%s", failure);
    // Widening has to come before row.x moves on, or the next menu would be placed by the narrower
    // width.
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
    {
        menu->icon.copy_from(*arrow);
        menu->widen_for_side_icon();
    }
    row.table->add_object(menu, true);
    menu->move_to(static_cast<int16_t>(row.table->x + row.x), static_cast<int16_t>(row.table->y + row.y));
    row.x = static_cast<int16_t>(row.x + menu->width + row.spacing);
    return menu;
}

// The panel and the command travel as the two user words that handle_callback gets back, so the
// panel must live as long as its menus.
void add_entry(WM_MENU* menu, PLAYER_LIST_PANEL* panel, const std::string& text, int32_t command, bool separator)
{
    menu->popup_menu->add_item(text.c_str(), &PLAYER_LIST_PANEL::handle_callback, reinterpret_cast<intptr_t>(panel),
                               command, separator);
}

// Clearing the caller's pointer makes a repeated call, or one for a menu never made, do nothing.
void drop_menu(TABLE* table, WM_MENU** menu)
{
    if (*menu != nullptr && table != nullptr)
        table->remove_object(*menu, true, true);
    *menu = nullptr;
}
} // namespace player_list_commands_impl

// Untranslated names for the codes stored in list_position, which the Position menu sends as 800
// plus the code. 2 to 10 are single positions, 11 to 13 pitcher roles, while 1 and 14 stand for
// whole groups. An unknown code gives an empty string, never null, so captions can be built from
// it.
const char* get_player_list_position_label(int32_t position)
{
    switch (position)
    {
    case 0:
        return "All Players";
    case 1:
        return "All Pitchers";
    case 14:
        return "All Batters";
    case 2:
        return "Catcher";
    case 3:
        return "First Base";
    case 4:
        return "Second Base";
    case 5:
        return "Third Base";
    case 6:
        return "Shortstop";
    case 7:
        return "Left Field";
    case 8:
        return "Center Field";
    case 9:
        return "Right Field";
    case 10:
        return "Designated Hitter";
    case 11:
        return "Starting Pitcher";
    case 12:
        return "Reliever";
    case 13:
        return "Closer";
    default:
        return "";
    }
}

const char* get_player_list_show_label(int32_t group)
{
    return group == 16 ? "College Players" : group == 15 ? "High-School Players" : "All Players";
}

// The table reports here, with the panel in owner_data. A fill builds the rows first and the menus
// after; a wish to change the filter opens the dialog; a change of view only marks the statistics
// stale and asks for a refresh.
void PLAYER_LIST_PANEL::table_callback(TABLE* table, int32_t event, int32_t first, int32_t last,
                                       void* owner_data, DATA_DEVICE*, WM_SCREEN_OBJECT*)
{
    auto* panel = static_cast<PLAYER_LIST_PANEL*>(owner_data);
    if (panel == nullptr)
    {
        error_msgbox("PLAYER_LIST_PANEL::table_callback - invalid player list panel");
        return;
    }
    if (event == TABLE_EVENT_FILL_ROWS)
    {
        panel->create_player_list(table, first, last);
        // Rows scrolled into view change neither the list nor its filters.
        if (table == nullptr || !table->is_extending_rows())
            panel->create_filter_menus();
    }
    else if (event == TABLE_EVENT_CUSTOMIZE_FILTER)
        panel->customize_filter();
    else if (event == TABLE_EVENT_LISTS_CHANGED)
    {
        // Another view may show other statistics.
        panel->reload_stats = 1;
        if (table != nullptr)
            table->request_refresh(0);
    }
}

// Decodes one number into an action by its range, most ranges being a base plus a value: 611 is
// split 11, 711 double split 11, 807 position 7. The choices go into static members shared by the
// panels, while the table, the dialog and reload_stats belong to the panel in the first word.
// Ranges must not overlap, as the first match returns; an unknown command does nothing.
WM_RESULT_CODE PLAYER_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT* button, intptr_t panel_word, intptr_t command)
{
    using namespace player_list_commands_impl;
    auto* panel = reinterpret_cast<PLAYER_LIST_PANEL*>(panel_word);
    if (panel == nullptr)
    {
        error_msgbox("PLAYER_LIST_PANEL::handle_callback - invalid player list panel");
        return WM_RESULT_NOTHING;
    }
    // A new scouting source leaves the statistics as they are, so reload_stats is not set here.
    // Reports go onto the players before the refresh is asked for.
    auto scouting_change = [panel]()
    {
        assign_scouting_reports();
        if (panel->table != nullptr)
            panel->table->request_refresh(0);
    };
    auto selection_change = [panel]()
    {
        panel->reload_stats = 1;
        if (panel->table != nullptr)
            panel->table->request_refresh(0);
        panel->update_selector_captions();
    };
    // Bounds the player commands: with 500 players 1000500 is taken as id 500, and 1000501 matches
    // no range and does nothing.
    const int32_t players = db != nullptr ? db->players.count : 0;
    if (command == 22)
    {
        // -1 stands for the association's reports rather than a coach's. The list's and the page's
        // scout are set together so that both follow one source.
        list_scout_id = -1;
        page_scout_id = -1;
        scouting_change();
        return WM_RESULT_NOTHING;
    }
    if (command >= 200000 && command <= 299999)
    {
        list_scout_id = static_cast<int32_t>(command - 200000);
        page_scout_id = list_scout_id;
        scouting_change();
        return WM_RESULT_NOTHING;
    }
    if (command >= 1000000 && command - 1000000 <= players)
    {
        // The live game screen answers for its own names; elsewhere the player page
        // opens and browses listed_players.
        const int32_t id = static_cast<int32_t>(command - 1000000);
        if (app_page_manager != nullptr && app_page_manager->current_area_index == LIVE_GAME_AREA)
            if (WM_PAGE_BASE* page = WM_PAGE_BASE::get_current_page())
                return page->handle(button, PLAYER_PAGE_COMMAND, id);
        return APP_FRAMEWORK::global_handle_callback(button, PLAYER_PAGE_COMMAND, id);
    }
    if (command >= 400 && command <= 499)
    {
        list_stats_level = static_cast<int32_t>(command - 400);
        // Scope is one level or one league, never both: each choice zeroes the other, so 402 gives
        // level 2 of no particular league and 1100 gives league 100 at level 0.
        list_stats_league = 0;
        selection_change();
        return WM_RESULT_NOTHING;
    }
    if (command >= 1000 && command <= 1999)
    {
        list_stats_league = static_cast<int32_t>(command - 1000);
        list_stats_level = 0;
        selection_change();
        return WM_RESULT_NOTHING;
    }
    if (command == 2)
    {
        if (panel->filter_dialog == nullptr || !panel->filter_dialog->action_changes())
        {
            error_msgbox("PLAYER_LIST_PANEL::handle_callback - unable to action changes");
            return WM_RESULT_NOTHING;
        }
        // The result closes the dialog, so the pointer is dropped first and no later command can
        // reach it.
        panel->filter_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (command == 1)
    {
        panel->filter_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (command == 20 || command == 21)
        return run_list_report(panel->table, panel->panel_frame, "Player List", command == 20);
    if (command >= 600 && command <= 699)
    {
        list_stats_split = static_cast<int32_t>(command - 600);
        selection_change();
        return WM_RESULT_NOTHING;
    }
    if (command >= 700 && command <= 799)
    {
        list_stats_double_split = static_cast<int32_t>(command - 700);
        selection_change();
        return WM_RESULT_NOTHING;
    }
    if (command >= 800 && command <= 849)
    {
        list_position = static_cast<int32_t>(command - 800);
        selection_change();
        return WM_RESULT_NOTHING;
    }
    if (command >= 900 && command <= 999)
    {
        list_show_group = static_cast<int32_t>(command - 900);
        selection_change();
        return WM_RESULT_NOTHING;
    }
    return WM_RESULT_NOTHING;
}

// Only these two menus show the current choice in their caption; the others have fixed ones.
// Either may be absent, as the Show menu is outside the draft pool.
void PLAYER_LIST_PANEL::update_selector_captions()
{
    if (position_menu != nullptr)
        position_menu->set_text(
            (std::string(translate("Position: ")) + translate(get_player_list_position_label(list_position))).c_str(), true);
    if (show_menu != nullptr)
        show_menu->set_text(
            (std::string(translate("Show: ")) + translate(get_player_list_show_label(list_show_group))).c_str(), true);
}

// Throws away the selector menus and builds those the current view calls for, from left to right:
// Show for the draft pool, Position always, Scope and Split with statistics, Scouting with
// ratings. It runs again on later fills, so a pointer to one of these menus must not be kept
// across a fill.
void PLAYER_LIST_PANEL::create_filter_menus()
{
    using namespace player_list_commands_impl;
    if (table == nullptr)
        return;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    table->get_client_area(&x1, &y1, &x2, &y2);
    // A client area that starts between 300 and 800 gives the row its left edge; otherwise, as
    // with 250, it starts at 320.
    MENU_ROW row{table, static_cast<int16_t>(x1 >= 300 && x1 <= 800 ? x1 : 320), y1,
                 get_gui_skin().get_style_set("TABLE_BACKGROUND").x_spacing};
    menu_row_x = row.x;

    drop_menu(table, &show_menu);
    drop_menu(table, &position_menu);
    if (list_type == PLAYER_LIST_DRAFT_POOL)
    {
        show_menu = make_selector_menu(row,
                                       std::string(translate("Show: ")) +
                                           translate(get_player_list_show_label(list_show_group)),
                                       "TABLE::create_college_menu - unable to create filter menu");
        for (const MENU_ENTRY& e : SHOW_ENTRIES)
            add_entry(show_menu, this, translate(e.text), e.command, e.separator);
    }
    position_menu = make_selector_menu(row,
                                       std::string(translate("Position: ")) +
                                           translate(get_player_list_position_label(list_position)),
                                       "TABLE::create_position_menu - unable to create filter menu");
    add_entry(position_menu, this, translate("All Players"), 800, false);
    add_entry(position_menu, this, translate("All Batters"), 814, true);
    add_entry(position_menu, this, translate("All Pitchers"), 801, false);
    for (uint8_t p = 2; p <= 10; ++p)
        add_entry(position_menu, this, text_of(get_position_string(p, true)), 800 + p, p == 2);
    for (uint8_t r = 11; r <= 13; ++r)
        add_entry(position_menu, this, text_of(get_pitcher_role_string(r, true)), 800 + r, r == 11);

    stats_shown = stats_are_displayed() ? 1 : 0;
    ratings_shown = ratings_are_displayed() ? 1 : 0;
    // Dropped in every case, so a view that has lost its statistics or ratings loses their menus
    // and the pointers are null.
    drop_menu(table, &scope_menu);
    drop_menu(table, &split_menu);
    drop_menu(table, &double_split_menu);
    drop_menu(table, &scouting_menu);
    if (stats_shown != 0)
    {
        scope_menu = make_selector_menu(row, translate("Scope"), "TABLE::create_scope_menu - unable to create filter menu");
        for (const MENU_ENTRY& e : SCOPE_LEVELS)
            add_entry(scope_menu, this, translate(e.text), e.command, e.separator);
        if (db != nullptr && db->world != nullptr)
            for (int32_t i = 0; i < db->world->leagues.count; ++i)
            {
                const auto* league = static_cast<const LEAGUE*>(db->world->leagues.items[i]);
                if (league == nullptr)
                    continue;
                std::string name = text_of(league->name);
                if (league->league_level >= 2 && league->league_level <= 5)
                    name += " (" + text_of(get_league_level_string(league->league_level, false)) + ")";
                // Decoded from the range 1000 to 1999, so a league id has to be below 1000.
                add_entry(scope_menu, this, name, 1000 + league->league_id, i == 0);
            }
        // Split numbers run from 1. Both limits keep 600 + s and 700 + s inside their own hundreds
        // in handle_callback.
        const int32_t splits = pitching_stats_are_displayed() ? 30 : 63;
        split_menu = make_selector_menu(row, translate("Split"), "TABLE::create_splits_menu - unable to create filter menu");
        for (int32_t s = 1; s <= splits; ++s)
            add_entry(split_menu, this, text_of(get_stats_split_string(static_cast<uint8_t>(s))), 600 + s, false);
        if (single_split == 0 && ratings_shown == 0)
        {
            double_split_menu = make_selector_menu(row, translate("Double Split"),
                                                   "TABLE::create_double_splits_menu - unable to create filter menu");
            // Splits 22 to 24 are not offered as a second split, which leaves 27 entries for
            // pitching and 60 otherwise.
            for (int32_t s = 1; s <= splits; ++s)
                if (s < 22 || s > 24)
                    add_entry(double_split_menu, this, text_of(get_stats_split_string(static_cast<uint8_t>(s))),
                              700 + s, false);
        }
    }
    if (ratings_shown != 0)
    {
        scouting_menu =
            make_selector_menu(row, translate("Scouting"), "TABLE::create_splits_menu - unable to create filter menu");
        add_entry(scouting_menu, this, translate("VORN Scouting Association "), 22, false);
        const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
        const TEAM* team = manager != nullptr ? db->get_team(manager->team_id) : nullptr;
        const bool complete = db != nullptr && db->world != nullptr && db->world->complete_scouting_system != 0;
        // The director is offered only under the complete scouting system and when the manager has
        // a team with one; otherwise the association is the sole choice.
        const COACH* head = team != nullptr && complete ? db->get_coach(team->get_head_scout_id()) : nullptr;
        if (head != nullptr)
            add_entry(scouting_menu, this,
                      text_of(head->get_full_name(false)) + translate(" (Scouting Director)"), 200000 + head->id,
                      true);
    }
    table->dirty = true;
}

// Lays the report of the chosen scout over each source player and stores the two grades the list
// shows. The whole source is covered, not just the rows in view, so it must run again whenever
// list_scout_id changes.
void PLAYER_LIST_PANEL::assign_scouting_reports()
{
    const int32_t n = list_source_players.count;
    const bool progress = n > 2000;
    // One step per hundred players, and only above 2000: 2550 players give a total of 25, reached
    // at index 2499.
    last_progress_total = progress ? n / 100 : 0;
    last_progress_steps = 0;
    if (progress)
        APP_FRAMEWORK::show_progress_bar(translate("Please wait..."), translate("Assigning Scouting Reports"),
                                         last_progress_total, false);
    const int32_t grading_league = get_grading_league_id();
    for (int32_t i = 0; i < n; ++i)
    {
        if (auto* player = static_cast<PLAYER*>(list_source_players.items[i]))
        {
            // The report has to be applied before the grades are asked for. Where none is known,
            // the marker makes make_styled_player_cell print a dash instead of a number or stars.
            const bool known = apply_scouting_report(player->id, list_scout_id) != 0;
            player->list_ability_grade = known ? player->get_ability_grade(grading_league) : PLAYER_LIST_NO_GRADE;
            player->list_potential_grade =
                known ? player->get_potential_grade(grading_league) : PLAYER_LIST_NO_GRADE;
        }
        // Counted outside the null check, so empty slots move the bar too and the steps match the
        // total.
        if (progress && i % 100 == 99)
        {
            APP_FRAMEWORK::step_progress_bar();
            ++last_progress_steps;
        }
    }
    if (progress)
        APP_FRAMEWORK::close_progress_bar();
}

void PLAYER_LIST_PANEL::customize_filter()
{
    // The attribute grid serves the lists of the league, the teams and the statistics.
    const bool attributes = list_type == 1 || list_type == 2 || list_type == PLAYER_LIST_TEAM ||
                            list_type == PLAYER_LIST_STATISTICS;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // The dialog is kept in filter_dialog because handle_callback reaches it there. OK sends
    // command 2, which applies the changes, and Cancel sends 1, which closes without applying
    // them.
    filter_dialog = new PLAYER_FILTER_DIALOG(translate("Player Filter"), table, attributes ? 8 : 4, translate("OK"),
                                             self, 2, translate("Cancel"), self, 1, &PLAYER_LIST_PANEL::handle_callback);
    add_top_level_object(filter_dialog, false);
}
