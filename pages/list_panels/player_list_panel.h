#pragma once
// PLAYER_LIST_PANEL: the table of players every page embeds. Its list type says where
// the table keeps its state, views and filters and which Default view it opens on; it
// prepares its players for display (scouted ratings, status, hot or cold runs, grades),
// adds the preset views while the table has no saved views, re-applies the view its
// view slot remembers, and fills rows on the table's request: statistics loaded for
// the view, players filtered and sorted by the view's first sort column, one cell per
// visible column, and a lower title naming view, filter, position, scope, scouting and
// the number of players found.
//
// All player lists share one program-wide list state (the static members): the last
// built list's source players and listed players, and the selections pages set before
// they build a list. Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_screen_object.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class PANEL_FRAME;
class PLAYER_FILTER_DIALOG;
class PLAYER;
class TABLE;
class TABLE_FILTER;
class TABLE_VIEW;
class WM_MENU;
class WM_STYLE_SET;
class DATA_DEVICE;

// The grade a list stores on a player the scout whose reports it shows has no report on:
// his cells read "-" instead of the grade of ratings nobody saw.
constexpr int32_t PLAYER_LIST_NO_GRADE = -1;

// The kinds of player list (the keys and Default view each sets up).
enum PLAYER_LIST_TYPE : uint8_t
{
    PLAYER_LIST_NONE = 0,
    PLAYER_LIST_LEAGUE = 1,
    PLAYER_LIST_TEAM = 3,
    PLAYER_LIST_SEARCH = 4,
    PLAYER_LIST_SHORTLIST = 5,
    PLAYER_LIST_STATISTICS = 6,
    PLAYER_LIST_DRAFT = 7,
    PLAYER_LIST_DRAFT_POOL = 8,
    PLAYER_LIST_TEAM_CONTRACTS = 9,
    PLAYER_LIST_RETIRED = 10,
};

// Makes the cell object of a column for a player; null when the column has no cell.
// The styled cells of the pages are installed by the application; the default is a
// plain label with the column's value.
using PLAYER_LIST_CELL_MAKER = WM_SCREEN_OBJECT* (*)(PLAYER* player, int16_t column_id,
                                                     const WM_STYLE_SET& style,
                                                     const WM_STYLE_SET& icon_style, bool highlighted,
                                                     uint8_t list_type);

class PLAYER_LIST_PANEL : public WM_SCREEN_OBJECT
{
  public:
    PLAYER_LIST_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t list_type,
                      const PTRARRAY* players, int32_t page_value, PANEL_FRAME* panel_frame,
                      uint8_t single_split, int32_t view_slot);
    // Keeps the current view's name for the view slot.
    ~PLAYER_LIST_PANEL() override;
    // The panel keeps the size it was built with.
    void resize(int16_t, int16_t, bool) override {}

    static void set_stats_level(int32_t level) { list_stats_level = level; }
    static void set_stats_split(int32_t split) { list_stats_split = split; }
    static void add_player(PLAYER* player) { list_source_players.add(player); }
    void request_stats_reload() { reload_stats = 1; }

    // The table's owner callback: event 1 fills rows and rebuilds the selector menus,
    // 2 opens the filter dialog, 3 (lists changed) reloads.
    static void table_callback(TABLE* table, int32_t event, int32_t first, int32_t last, void* owner_data,
                               DATA_DEVICE* device, WM_SCREEN_OBJECT* menu);
    // The commands of the panel's menus, name cells and filter dialog buttons.
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* button, intptr_t panel, intptr_t command);
    // Opens "Player Filter" on the table's current filter.
    void customize_filter();
    // The Show (draft pool), Position, Scope, Split, Double Split and Scouting menus for
    // the current view and selections, side by side on the table's top bar.
    void create_filter_menus();
    void update_selector_captions();
    // The "Report" menu in the frame's bottom area (not on the live game screen).
    void create_individual_holder_area_menu();
    // The reports of list_scout_id on every source player, and his grades; a progress
    // bar of one step per 100 players above 2,000.
    static void assign_scouting_reports();
    // Fills the rows first .. last (cut to the listed players) and the lower title.
    void create_player_list(TABLE* table, int32_t first, int32_t last);
    // Orders listed_players by the column, the direction byte as the table keeps it.
    static void sort_players(int32_t column_id, uint8_t ascending);
    // listed_players := the source players, in their order, that pass the position
    // selector, the draft pool's show selector and the filter's conditions.
    void filter_players(const TABLE_FILTER& filter);
    // Clears the table's current filter when none of its conditions names a column.
    void drop_empty_filter();
    // The working statistics of every source player for the view's statistics
    // columns, in the selected scope.
    void populate_player_stats();
    bool ratings_are_displayed() const;
    bool stats_are_displayed() const;
    bool pitching_stats_are_displayed() const;
    bool batting_stats_are_displayed() const;
    bool fielding_stats_are_displayed() const;
    // The lower title for the current view, filter and selections and count players.
    std::string build_lower_title(const TABLE_FILTER& filter, int32_t count) const;
    // The league the grades are measured in: the current manager's, else the primary.
    static int32_t get_grading_league_id();
    // The style of a 20 to 80 grade cell (30 or less very low .. 76 and more very high).
    static const WM_STYLE_SET& get_grade_cell_style(int32_t grade, bool highlighted);

    TABLE* table = nullptr;
    uint8_t list_type = 0;
    int32_t page_value = 0;
    PANEL_FRAME* panel_frame = nullptr;
    int32_t view_slot = 0;
    uint8_t reload_stats = 0;
    uint8_t stats_shown = 0;
    uint8_t ratings_shown = 0;
    uint8_t single_split = 0;
    WM_MENU* position_menu = nullptr;
    WM_MENU* show_menu = nullptr;
    WM_MENU* scope_menu = nullptr;
    WM_MENU* split_menu = nullptr;
    WM_MENU* double_split_menu = nullptr;
    WM_MENU* scouting_menu = nullptr;
    WM_MENU* report_menu = nullptr;
    // Where the last fill started the row of selector menus, on the table.
    int16_t menu_row_x = 0;
    // The filter dialog opened last and still open; not owned.
    PLAYER_FILTER_DIALOG* filter_dialog = nullptr;
    // The lower title the last fill wrote.
    std::string lower_title;

    // --- the program-wide list state ---
    static PTRARRAY list_source_players;
    static PTRARRAY listed_players;
    static int32_t list_scout_id;
    static int32_t page_scout_id;
    static int32_t list_stats_level;
    static int32_t list_stats_league;
    static int32_t list_stats_split;
    static int32_t list_stats_double_split;
    static int32_t list_position;
    static int32_t list_show_group;
    static KWEL_STRING list_view_names[4];
    static uint8_t page_rebuild_flag;
    static uint8_t lists_use_page_selectors;
    static PLAYER_LIST_CELL_MAKER cell_maker;
    // What the last construction and fill did, for the program's own checks: the steps
    // of the progress bar opened (0: none), the ids without a cell reported.
    static int32_t last_progress_total;
    static int32_t last_progress_steps;
    static int32_t missing_cell_reports;
    // Conditions evaluated by filter_players since the last reset.
    static int64_t filter_evaluations;
    // Back to the start-up state (tests).
    static void reset_list_state();
};

// The caption labels of the Position and Show selectors ("All Pitchers", "Catcher", ...).
const char* get_player_list_position_label(int32_t position);
const char* get_player_list_show_label(int32_t group);

// The default cell: a plain label with the column's value; null for an id without a
// cell (523, 621 and ids outside the catalogue).
WM_SCREEN_OBJECT* make_plain_player_cell(PLAYER* player, int16_t column_id, const WM_STYLE_SET& style,
                                         const WM_STYLE_SET& icon_style, bool highlighted, uint8_t list_type);
// The value a column shows for a player, as text; false for an id without a cell.
bool get_player_column_text(PLAYER* player, int16_t column_id, std::string* text);
// The stored (shown) rating of a rating column before any display scale, and the
// display scale of its family (RATING_SCALE); false for a column without a rating.
bool get_player_column_rating(PLAYER* player, int16_t column_id, int32_t* rating, int32_t* scale);

// --- the styled cells (player_list_cells.cpp) ---
// The table cell style name of a rating grade (2 very high .. 32 very low, else none),
// its highlighted twin in the sort column.
const char* get_table_grade_style_name(int32_t grade, bool highlighted);
// The style name of a 20 to 80 grade (get_grade_cell_style's).
const char* get_grade_cell_style_name(int32_t grade, bool highlighted);
// The style of a value already on a display scale: by its grade on the actual scale,
// or on the coach and scout scale.
const WM_STYLE_SET& get_rating_cell_style(int32_t value, bool highlighted, bool coach_scale);
// The style name of a player's name cell: in the current game, suspended, day-to-day,
// injured, placed on the page, tired, else null (the row's text style).
const char* get_name_cell_style_name(const PLAYER* player, bool highlighted);
// The cell of a column for a player as the lists show it: name buttons that open his
// page, his action menu and drag him; graded rating labels; status and mood icons;
// stars; right-aligned numbers.
WM_SCREEN_OBJECT* make_styled_player_cell(PLAYER* player, int16_t column_id, const WM_STYLE_SET& style,
                                          const WM_STYLE_SET& icon_style, bool highlighted,
                                          uint8_t list_type);
