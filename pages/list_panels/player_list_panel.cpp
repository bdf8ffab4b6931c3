// The player list panel: construction (preparing the players, the table with its views
// and files), the program-wide list state, the table's owner callback, the statistics
// load and the tests of what the current view shows.
#include "pages/list_panels/player_list_panel.h"

#include <algorithm>
#include <cstdio>

#include "app/framework/app_framework.h"
#include "app/framework/vorn_style_sets.h"
#include "dialogs/league/player_filter_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_columns/list_column_catalogue.h"
#include "pages/list_panels/list_report.h"
#include "pages/list_panels/scout_selection.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"

// Building a panel copies the caller's player pointers into a shared source list, works out each
// player's list-only marks and grades, and then creates the table with its stored or preset views.
// filter_players picks from the source list into listed_players, while populate_player_stats puts
// the totals that the view needs into the players themselves. These lists and selectors are
// static, so a new panel replaces the lists of the one before it, and two panels cannot show
// different players at once. The constructor sets reload_stats and the statistics load clears it.
// View names outlive a panel: the destructor stores one by slot and the next panel with that slot
// selects it.
PTRARRAY PLAYER_LIST_PANEL::list_source_players{1000};
PTRARRAY PLAYER_LIST_PANEL::listed_players{1000};
int32_t PLAYER_LIST_PANEL::list_scout_id = -1;
int32_t PLAYER_LIST_PANEL::page_scout_id = -1;
// The statistics load reads these four on each run, so a change shows in the players' totals only
// after populate_player_stats has run again.
int32_t PLAYER_LIST_PANEL::list_stats_level = 0;
int32_t PLAYER_LIST_PANEL::list_stats_league = 0;
int32_t PLAYER_LIST_PANEL::list_stats_split = 1;
int32_t PLAYER_LIST_PANEL::list_stats_double_split = 0;
int32_t PLAYER_LIST_PANEL::list_position = 0;
int32_t PLAYER_LIST_PANEL::list_show_group = 0;
KWEL_STRING PLAYER_LIST_PANEL::list_view_names[4];
uint8_t PLAYER_LIST_PANEL::page_rebuild_flag = 0;
uint8_t PLAYER_LIST_PANEL::lists_use_page_selectors = 0;
PLAYER_LIST_CELL_MAKER PLAYER_LIST_PANEL::cell_maker = &make_plain_player_cell;
int32_t PLAYER_LIST_PANEL::last_progress_total = 0;
int32_t PLAYER_LIST_PANEL::last_progress_steps = 0;
int32_t PLAYER_LIST_PANEL::missing_cell_reports = 0;

namespace player_list_panel_impl
{
// The flags common to the tables of this panel. The constructor adds exactly one of TABLE_PAGED
// and TABLE_FILL_ON_SCROLL to them.
constexpr int32_t PANEL_TABLE_FLAGS = TABLE_VIEW_MENU | TABLE_FILTER_MENU | TABLE_HEADING_HINTS |
                                      TABLE_REPEAT_OPTION | TABLE_LOWER_TITLE | TABLE_BLANK_BACKGROUND;
constexpr int32_t PAGING_PLAYERS = 200;
constexpr int32_t ALWAYS_PAGING_PLAYERS = 1000;
constexpr int32_t PROGRESS_PLAYERS = 5000;

// The three names go to TABLE_STORAGE and decide what is shared: types with equal views and
// filters names share those stores even where their state name differs, as the league and team
// lists do. default_view is a function, so only the chosen type's columns are asked for.
struct LIST_TYPE_SETUP
{
    const char* state;
    const char* views;
    const char* filters;
    const TABLE_VIEW_COLUMN* (*default_view)();
};

// The keys and Default view of a list type; null keys for a type without a table.
LIST_TYPE_SETUP get_setup(uint8_t type)
{
    switch (type)
    {
    case PLAYER_LIST_LEAGUE:
        return {"all_players", "all_players_views", "all_players_filters", &player_columns_default_league};
    case PLAYER_LIST_TEAM:
        return {"team_players", "all_players_views", "all_players_filters", &player_columns_default_team};
    case PLAYER_LIST_SEARCH:
    case PLAYER_LIST_SHORTLIST:
        return {"search_players", "all_players_views", "all_players_filters", &player_columns_default_league};
    case PLAYER_LIST_STATISTICS:
        return {"league_stats_players", "all_players_views", "all_players_filters",
                &player_columns_default_league};
    case PLAYER_LIST_DRAFT:
    case PLAYER_LIST_DRAFT_POOL:
        return {"draft_players", "draft_players_views", "draft_players_filters",
                &player_columns_default_team};
    // Shares its three storage names with PLAYER_LIST_TEAM; only the Default columns differ.
    case PLAYER_LIST_TEAM_CONTRACTS:
        return {"team_players", "all_players_views", "all_players_filters", &player_columns_financial_info};
    case PLAYER_LIST_RETIRED:
        return {"retired_players", "retired_players_views", "retired_players_filters",
                &player_columns_default_league};
    // A new list type needs a case above. Without one the null default_view takes the constructor
    // into fatal_error.
    default:
        return {nullptr, nullptr, nullptr, nullptr};
    }
}

// Reads the table's current view as it stands now, so the answer can change when the user picks
// another view or hides a column. The table must not be null; the callers below test that first.
bool any_visible_column(const TABLE* table, bool (*wanted)(int32_t id))
{
    for (const TABLE_VIEW_COLUMN& column : table->current_view.columns)
        if (column.visible != 0 && wanted(column.id))
            return true;
    return false;
}

bool is_batting_stat(int32_t id)
{
    // Both ends count. These ranges also decide what populate_player_stats loads: a new batting
    // column numbered 537 would trigger no batting totals until the range is widened.
    return id >= 501 && id <= 536;
}

bool is_pitching_stat(int32_t id)
{
    return id >= 601 && id <= 668;
}

bool is_fielding_stat(int32_t id)
{
    return id >= 701 && id <= 717;
}

bool is_stat(int32_t id)
{
    return is_batting_stat(id) || is_pitching_stat(id) || is_fielding_stat(id);
}

bool is_rating(int32_t id)
{
    // 29 and 30 are the ability and potential grades that prepare_player fills in, so a view
    // showing just those two still counts as showing ratings.
    return id == 29 || id == 30 || (id >= 101 && id <= 120) || (id >= 201 && id <= 217) ||
           (id >= 301 && id <= 319);
}

// The remembered view of a slot: batting views in 1 and 3, pitching in 2 and 4.
const char* remembered_view_name(int32_t slot)
{
    // The slot must be 1 to 4, since slot - 1 indexes a four-entry array unchecked; the
    // constructor tests this before calling. A null or empty name means that nothing has been
    // remembered yet, and the slot's standard name is used.
    const KWEL_STRING& name = PLAYER_LIST_PANEL::list_view_names[slot - 1];
    if (name.c_str() != nullptr && name.c_str()[0] != '\0')
        return name.c_str();
    return slot == 1 || slot == 3 ? "Batting Stats Set 1" : "Pitching Stats Set 1";
}

// Scouted ratings, status, hot or cold run and grades of one listed player.
void prepare_player(PLAYER* player, int32_t grading_league)
{
    const bool known = apply_scouting_report(player->id, PLAYER_LIST_PANEL::list_scout_id) != 0;
    // The list shows status and hot or cold runs worked out now, but the stored marks
    // are the day's business: work them out, keep them beside, put the stored ones back.
    const uint16_t stored_status = player->status_code;
    const uint8_t stored_hot = player->hot;
    const uint8_t stored_cold = player->cold;
    const int32_t stored_first_year = player->working_first_year;
    player->compute_recent_stats(player->league_id);
    player->update_list_status();
    // The list copies must be taken after both calls above and before the stored values go back.
    // Taken any later, they would merely repeat the stored marks. working_first_year is restored
    // as well but has no list copy.
    player->list_status_code = player->status_code;
    player->list_hot = player->hot;
    player->list_cold = player->cold;
    player->status_code = stored_status;
    player->hot = stored_hot;
    player->cold = stored_cold;
    player->working_first_year = stored_first_year;
    // A player the scout has no report on has no grade, not the grade of no ratings.
    player->list_ability_grade = known ? player->get_ability_grade(grading_league) : PLAYER_LIST_NO_GRADE;
    player->list_potential_grade = known ? player->get_potential_grade(grading_league) : PLAYER_LIST_NO_GRADE;
}
} // namespace player_list_panel_impl

// Puts the shared state back to the values it is defined with, which are not zero throughout: the
// split returns to 1 and the scout ids to -1. A static added to the definitions above needs a line
// here too, or its value survives the reset.
void PLAYER_LIST_PANEL::reset_list_state()
{
    list_source_players.free_all();
    listed_players.free_all();
    list_scout_id = -1;
    page_scout_id = -1;
    reset_scout_selection();
    list_stats_level = 0;
    list_stats_league = 0;
    list_stats_split = 1;
    list_stats_double_split = 0;
    list_position = 0;
    list_show_group = 0;
    for (KWEL_STRING& name : list_view_names)
        name = KWEL_STRING();
    page_rebuild_flag = 0;
    lists_use_page_selectors = 0;
    cell_maker = &make_plain_player_cell;
    last_progress_total = 0;
    last_progress_steps = 0;
    missing_cell_reports = 0;
    filter_evaluations = 0;
}

// The league of the current manager's team comes first. A manager whose team_id finds no team, or
// no manager at all, falls through to the primary league. 0 means that there is no database or no
// primary league.
int32_t PLAYER_LIST_PANEL::get_grading_league_id()
{
    if (db == nullptr)
        return 0;
    if (const HUMAN_MANAGER* manager = db->current_manager)
        if (const TEAM* team = db->get_team(manager->team_id))
            return team->league_id;
    const LEAGUE* primary = db->get_primary_league();
    return primary != nullptr ? primary->league_id : 0;
}

// Only pointers are copied, so the players must live as long as the shared lists refer to them. A
// null array gives an empty list. The lists are filled and the players prepared before the table
// exists, and the views must be in place before one is selected by name.
PLAYER_LIST_PANEL::PLAYER_LIST_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t type,
                                     const PTRARRAY* players, int32_t value, PANEL_FRAME* frame,
                                     uint8_t split_flag, int32_t slot)
    : WM_SCREEN_OBJECT(true)
{
    using namespace player_list_panel_impl;
    x = left;
    y = top;
    // The corners are inclusive: left 10 and right 109 make a width of 100, and the table inside
    // then runs from 0 to 99.
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    list_type = type;
    page_value = value;
    panel_frame = frame;
    view_slot = slot;
    list_stats_league = 0;
    page_rebuild_flag = 0;

    // Both lists are emptied before the caller's array is read, so neither of them may be passed
    // in as players; the loop would find nothing to copy.
    listed_players.clear();
    list_source_players.clear();
    for (int32_t i = 0; players != nullptr && i < players->count; ++i)
    {
        // Null entries are kept and counted, which is why later loops over this list test each
        // pointer.
        list_source_players.add(players->items[i]);
        if (auto* player = static_cast<PLAYER*>(players->items[i]))
            player->list_placed = 0;
    }
    const int32_t n = list_source_players.count;

    last_progress_total = 0;
    last_progress_steps = 0;
    // Retired players get no scouting report, recent form or grades here. Only their age is
    // brought up to the world's date, and that needs a loaded world.
    if (list_type != PLAYER_LIST_RETIRED)
    {
        const bool progress = n > PROGRESS_PLAYERS;
        if (progress)
        {
            // The total matches the steps taken below, since both ignore an unfinished hundred:
            // 5250 players give 52, and the loop steps at indexes 99, 199 and so on up to 5199.
            // Null entries count towards a step too.
            last_progress_total = n / 100;
            APP_FRAMEWORK::show_progress_bar(translate("Please wait..."),
                                             translate("Assigning Scouting Reports"), last_progress_total,
                                             false);
        }
        follow_user_scout();
        // Looked up once, as it does not depend on the player; the whole list is graded against
        // the same league.
        const int32_t grading_league = get_grading_league_id();
        for (int32_t i = 0; i < n; ++i)
        {
            if (auto* player = static_cast<PLAYER*>(list_source_players.items[i]))
                prepare_player(player, grading_league);
            if (progress && i % 100 == 99)
            {
                APP_FRAMEWORK::step_progress_bar();
                ++last_progress_steps;
            }
        }
        if (progress)
            APP_FRAMEWORK::close_progress_bar();
    }
    else if (db != nullptr && db->world != nullptr)
    {
        for (int32_t i = 0; i < n; ++i)
            if (auto* player = static_cast<PLAYER*>(list_source_players.items[i]))
                player->update_age(db->world->date);
    }

    // Marks the totals as not yet loaded for the new source list.
    reload_stats = 1;
    stats_shown = 0;
    ratings_shown = 0;
    // A nonzero flag also sets the shared double split to 1. A zero flag leaves that value as it
    // was before this panel.
    single_split = split_flag;
    if (single_split != 0)
        list_stats_double_split = 1;

    // This type gets a message and no table, whereas an unlisted type is fatal below. The methods
    // further down therefore test table before using it.
    if (list_type == PLAYER_LIST_NONE)
    {
        error_msgbox("PLAYER_LIST_PANEL::PLAYER_LIST_PANEL - invalid type");
        return;
    }
    const LIST_TYPE_SETUP setup = get_setup(list_type);
    if (setup.default_view == nullptr)
        fatal_error("PLAYER_LIST_PANEL::PLAYER_LIST_PANEL - unable to create table");

    const TABLE_VIEW default_view("Default", setup.default_view(), 1, player_column_categories());
    int32_t flags = PANEL_TABLE_FLAGS;
    // 150 players are never paged, 600 are paged only when lists_use_page_selectors is set, and
    // 1001 are paged regardless. Exactly 200 or 1000 players do not pass their bound.
    if (n > PAGING_PLAYERS && (lists_use_page_selectors != 0 || n > ALWAYS_PAGING_PLAYERS))
        flags |= TABLE_PAGED;
    else
    {
        // A list of up to a thousand players on one page makes the cells of the rows in
        // and near view; scrolling asks for the rest as they come into view, so a sort
        // or a refresh does not build and throw away tens of thousands of cells.
        flags |= TABLE_FILL_ON_SCROLL;
    }
    int16_t row_height = vorn_layout.PROFILE_PANEL_ROW_HEIGHT;
    // A layout without a usable row height falls back to 16, so the table never gets a zero or
    // negative one.
    if (row_height <= 0)
        row_height = 16;
    // The callback is handed this panel's address, so the table must not call it once the panel is
    // gone.
    table =
        new TABLE(&get_gui_skin(), 0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1),
                  default_view, &PLAYER_LIST_PANEL::table_callback, this, flags, row_height,
                  TABLE_STORAGE::in_tables_folder(setup.state, setup.views, setup.filters));
    // Presets are added only when the table comes up without saved views, so a stored set is
    // neither extended nor duplicated each time a panel opens.
    if (table->saved_views.empty())
    {
        int32_t count = 0;
        const PLAYER_PRESET_VIEW* presets = get_player_preset_views(list_type, &count);
        for (int32_t i = 0; i < count; ++i)
        {
            const TABLE_VIEW view(presets[i].name, presets[i].columns(), 1, player_column_categories());
            table->add_view(view);
            // Compared as std::string because two char pointers would compare addresses, not text.
            // This runs only while presets are being added, and the selection by name at the end
            // of the constructor follows it.
            if (view_slot == 2 && std::string(presets[i].name) == "Pitching Stats 1")
                table->apply_view(view);
        }
    }
    add_object(table, true);
    create_individual_holder_area_menu();
    // Must come after the presets are added, or a remembered preset name would have no view to
    // match in a table that started without any. Slots outside 1 to 4 neither recall a view nor
    // store one.
    if (view_slot >= 1 && view_slot <= 4)
        table->select_view_by_name(remembered_view_name(view_slot));
}

// The dialog pointer may be stale if the dialog has already closed, so it is first looked for in
// top_level_list. That search compares addresses without reading the dialog.
PLAYER_LIST_PANEL::~PLAYER_LIST_PANEL()
{
    // A filter dialog still open would answer a panel that is gone.
    if (filter_dialog != nullptr &&
        std::find(top_level_list.begin(), top_level_list.end(), filter_dialog) != top_level_list.end())
        remove_top_level_object(filter_dialog, true, false);
    filter_dialog = nullptr;
    // Slot 3 is stored in entry 2, where remembered_view_name looks for it. A text copy is kept
    // because the table's own name does not outlast the table.
    if (table != nullptr && view_slot >= 1 && view_slot <= 4)
        list_view_names[view_slot - 1] = KWEL_STRING(table->current_view.name.c_str());
}

// Finds which groups of statistics the current view holds and totals just those, writing the
// results into the players. It covers the source list and not listed_players, because the filter
// may test a statistic of a player who is not listed yet.
void PLAYER_LIST_PANEL::populate_player_stats()
{
    using namespace player_list_panel_impl;
    if (table == nullptr)
    {
        error_msgbox("PLAYER_LIST_PANEL::populate_player_stats - invalid table");
        return;
    }
    reload_stats = 0;
    bool batting = false, pitching = false, fielding = false;
    for (const TABLE_VIEW_COLUMN& column : table->current_view.columns)
    {
        // Hidden columns count here, unlike in stats_are_displayed, so the totals for a hidden
        // column are loaded as well.
        batting = batting || is_batting_stat(column.id);
        pitching = pitching || is_pitching_stat(column.id);
        fielding = fielding || is_fielding_stat(column.id);
    }
    // Only the fielding totals use this. Selector values 11 to 13 become 1, 1 to 10 stay as they
    // are and anything else gives 0: 12 turns into 1, 6 stays 6 and 14 becomes 0.
    int32_t position = 0;
    if (list_position >= 11 && list_position <= 13)
        position = 1;
    else if (list_position >= 1 && list_position <= 10)
        position = list_position;
    const LEAGUE* primary = db != nullptr ? db->get_primary_league() : nullptr;
    // The season every player's totals read, looked up once for the whole list.
    const int32_t season_year = db != nullptr ? db->get_league_season_year(list_stats_league) : 0;
    for (int32_t i = 0; i < list_source_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(list_source_players.items[i]);
        if (player == nullptr)
            continue;
        if (batting)
        {
            // Splits up to 3 are read from the season totals, with season_year passed along. From
            // 4 on, the split itself is the period to total; that call takes the double split
            // instead of the year.
            if (list_stats_split <= 3)
                player->total_batting_stats_this_season(list_stats_league, list_stats_level, 0,
                                                        list_stats_split, -1, season_year);
            else
                player->total_batting_stats_for_period(list_stats_split, list_stats_league, list_stats_level,
                                                       0, list_stats_double_split);
        }
        if (pitching)
        {
            // The same boundary as for batting; keep the two in step, or one view would mix season
            // and period figures.
            if (list_stats_split <= 3)
                player->total_pitching_stats_this_season(list_stats_league, list_stats_level, 0,
                                                         list_stats_split, -1, season_year);
            else
                player->total_pitching_stats_for_period(list_stats_split, list_stats_league, list_stats_level,
                                                        0, list_stats_double_split);
        }
        if (fielding)
        {
            // Fielding takes no split, so list_stats_split has no effect here. Retired players are
            // totalled for the primary league, or for league 0 when there is none, instead of the
            // selected league and level.
            if (list_type == PLAYER_LIST_RETIRED)
                player->total_fielding_stats_for_league(primary != nullptr ? primary->league_id : 0,
                                                        position);
            else
                player->total_fielding_stats_this_season(list_stats_league, list_stats_level, 0, position,
                                                         -1, season_year);
        }
    }
}

bool PLAYER_LIST_PANEL::ratings_are_displayed() const
{
    if (table == nullptr)
    {
        error_msgbox("PLAYER_LIST_PANEL::ratings_are_displayed - invalid table");
        return false;
    }
    return player_list_panel_impl::any_visible_column(table, &player_list_panel_impl::is_rating);
}

// True if at least one batting, pitching or fielding column is visible; the three tests below each
// ask about a single group.
bool PLAYER_LIST_PANEL::stats_are_displayed() const
{
    if (table == nullptr)
    {
        error_msgbox("PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
        return false;
    }
    return player_list_panel_impl::any_visible_column(table, &player_list_panel_impl::is_stat);
}

bool PLAYER_LIST_PANEL::pitching_stats_are_displayed() const
{
    if (table == nullptr)
    {
        error_msgbox("PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
        return false;
    }
    return player_list_panel_impl::any_visible_column(table, &player_list_panel_impl::is_pitching_stat);
}

bool PLAYER_LIST_PANEL::batting_stats_are_displayed() const
{
    if (table == nullptr)
    {
        error_msgbox("PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
        return false;
    }
    return player_list_panel_impl::any_visible_column(table, &player_list_panel_impl::is_batting_stat);
}

bool PLAYER_LIST_PANEL::fielding_stats_are_displayed() const
{
    if (table == nullptr)
    {
        error_msgbox("PLAYER_LIST_PANEL::stats_are_displayed - invalid table");
        return false;
    }
    return player_list_panel_impl::any_visible_column(table, &player_list_panel_impl::is_fielding_stat);
}

void PLAYER_LIST_PANEL::create_individual_holder_area_menu()
{
    // The panel's address travels through the menu as an integer and is good only while the panel
    // lives. panel_frame must be set before this call, as the constructor does.
    report_menu = create_list_report_menu(panel_frame, &PLAYER_LIST_PANEL::handle_callback,
                                          reinterpret_cast<intptr_t>(this), 20, 21);
}
