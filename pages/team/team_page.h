#pragma once
// TEAM_PAGE: the content page (page id 3) that shows one team as the tab items of one
// PANEL_FRAME: its roster, lineups, pitching staff and the other tabs. A team page is
// never switched in place: another tab or team builds a new page, and a command that
// changes the team rebuilds the page from the changed record. What a user may change
// is decided, at the moment he acts, by may_act for the current human manager; a
// page built for another manager, or another club's page, changes nothing.
//
// Tabs whose builder is not part of this file register one through
// register_team_tab_builder (their centre stays empty until then); commands of those
// tabs reach their handler through register_team_command_handler.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/framework/drag_and_drop.h"
#include "app/framework/page_base.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class PAGE_LINK;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;
class SCOUTING_REPORT;
class SMALL_PLAYER_LIST_PANEL;
class PANEL_SLIDER;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
struct SMALL_LIST_STATE;
class HYPER_TEXT;
class LEAGUE;
class PLAYER;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;
class WM_SCRIPT;
class WM_STYLE_SET;
struct PANEL_FRAME_TAB;

class TEAM_PAGE;
typedef void (*TEAM_TAB_BUILDER)(TEAM_PAGE* page);
// True when the handler served the command; *result is then the page's answer.
typedef bool (*TEAM_COMMAND_HANDLER)(TEAM_PAGE* page, WM_SCREEN_OBJECT* sender, int32_t command,
                                     intptr_t extra, WM_RESULT_CODE* result);
void register_team_tab_builder(int32_t tab, TEAM_TAB_BUILDER builder);
void register_team_command_handler(TEAM_COMMAND_HANDLER handler);
const std::vector<TEAM_COMMAND_HANDLER>& get_team_command_handlers();
// Tests: every registration forgotten.
void reset_team_page_registrations();
// A spot starter's percentage as typed, held to 0 .. 100 (an empty or non-numeric text
// reads 0); *above is set when the number typed was above 100.
int32_t parse_spot_start_percentage(const char* text, bool* above);

// The tab set of a team (the frame's table): pointer to a static array and its count.
struct TEAM_TAB_SET
{
    PANEL_FRAME_TAB* tabs = nullptr;
    int32_t count = 0;
};

class TEAM_PAGE : public PAGE_BASE, public DROP_PAGE
{
  public:
    TEAM_PAGE(int32_t team_id, int32_t tab_item_id, int32_t strategy_player_id);
    explicit TEAM_PAGE(PAGE_LINK& link);
    ~TEAM_PAGE() override;

    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    WM_RESULT_CODE monitor() override;

    // The callback of the lineup position lists and the strategy and scouting menus.
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* widget, TEAM_PAGE* page, int32_t command);
    // The widget callback handing (widget, command) to handle_callback of its page
    // (user data 1 the command, user data 2 the page).
    static WM_RESULT_CODE position_list_callback(WM_SCREEN_OBJECT* widget, intptr_t command, intptr_t page);

    // --- the tab builders of this page ---
    void create_lineups_tab();
    void create_pitching_staff_tab();
    void create_roster_tab();
    // Possible free agents: the organisation's players who may leave after this season.
    void create_free_agents_tab();
    // Offers every minor league free agent of the organisation a one-year minor league
    // extension; answers how many were made.
    int32_t offer_minor_league_extensions();
    // The Transactions tabs (5 to 9): small roster lists of the organisation's groups.
    void create_minor_league_system_tab();
    // The Overview's list count for the team and its grid on a wide or tall screen.
    static int32_t get_overview_list_count(const TEAM* team, bool wide, bool tall, int32_t* columns,
                                           int32_t* rows);
    // The Overview's cell set for n lists, given its first groups when still blank.
    static SMALL_LIST_STATE* get_overview_cells(const TEAM* team, int32_t n);
    static std::string get_roster_legend_text(const TEAM* team);

    // --- shared by the builders ---
    static const char* get_grade_style(int32_t value);
    WM_LIST_BOX* create_lineup_position_list(int32_t lineup, int32_t spot, int32_t position, bool short_names,
                                             bool with_dh);
    // A player's name button: click opens his page, second button his action menu, and
    // it drags him with (player id, source); the place is what the button stands for.
    WM_BUTTON* make_name_button(int32_t player_id, const char* caption, intptr_t source,
                                const DROP_PLACE& place);
    // The same in the named button style.
    WM_BUTTON* make_name_button(int32_t player_id, const char* caption, intptr_t source, const DROP_PLACE& place,
                                const char* style_name);
    // The depth chart tabs: one chart (tabs 18 to 21), one lineup beside its chart (12
    // to 15); a substitute's "Starts" list; a chart's situation text; the index of a
    // chart place in drop_targets (place 0 the starter, 1 to 3 the substitutes).
    void create_depth_charts_tab();
    void create_lineup_depth_chart_tab();
    WM_LIST_BOX* create_starts_list(int32_t position, int32_t substitute, int16_t value, bool controls);
    static const char* get_situation_text(int32_t chart);
    static int32_t get_depth_target_index(int32_t chart, int32_t position, int32_t place, bool occupied);
    // The game strategy (tab 22): sliders over the shown inning group and score situation.
    void create_game_strategy_tab();
    // One player's strategy (tab 23), the player dropped on it.
    void create_player_strategy_tab();
    // A pitch count limit as typed: its leading base-10 digits (0 without any), held to
    // 32 bits.
    static int32_t parse_pitch_count(const char* text);
    // The News tab (30): the club's messages under the filter, the selected one below.
    void create_news_tab();
    // Shows the message selected_message_id (of message_list) below the list, in place
    // of the one shown; nothing without a selection.
    void show_selected_message();
    // The staff, one table per post (tab 28); read-only.
    void create_personnel_tab();
    // "Options & Ballpark" (tab 3): the club's identity, place, fans, market and money,
    // and its ballpark.
    void create_team_editor_tab();
    // The front office's Advanced Info (tab 34): payroll, cost efficiency and
    // attendance against the league, with the chart of this season's home crowds.
    void create_advanced_info_tab();
    void create_attendance_chart(WM_SCRIPT* box, const LEAGUE& league);
    // The front office's Finances (tab 24): general information and budget, this
    // season's and last season's balance sheets.
    void create_finances_tab();
    // The front office's scouting director and budget (tab 27).
    void create_scouting_budget_tab();
    // Copies the four shares into the sliders and sets the five value labels.
    void update_scouting_budget_controls();
    // The seven-day lineups (tab 17): a lineup and a starter per weekday.
    void create_seven_day_lineups_tab();
    WM_LIST_BOX* create_seven_day_position_list(int32_t day, int32_t spot, int32_t position, bool with_dh);
    // The "Action" menu of the frame's bottom holder (arrow up), empty.
    WM_MENU* make_action_menu(const char* caption);
    void add_drop_place(const WM_SCREEN_OBJECT* object, const DROP_PLACE& place);
    // The current human manager may change this team.
    bool user_controls_team() const;
    // The report the scouting overview compares with: the player's reports (oldest
    // first) made for the current manager's team or by the scout; time frame 0 the
    // newest, 1 to 3 the newest at least 365 x frame days old, 4 the oldest; null when
    // none qualifies.
    static SCOUTING_REPORT* find_comparison_report(int32_t player_id, int32_t scout_id, int32_t time_frame);
    // The Reports tab's development report: each listed player's current report beside
    // the one the time frame compares it with, for the club and its affiliates.
    void create_development_report_view();
    // The money a share (percent) of the total scouting budget stands for, in 64 bits
    // so a large budget never turns negative; truncated toward zero.
    static int64_t get_budget_share_amount(int64_t total, int32_t share);

    // The tab sets (static tables built once).
    static TEAM_TAB_SET get_full_tab_set();
    static TEAM_TAB_SET get_no_waivers_tab_set();
    static TEAM_TAB_SET get_single_level_tab_set();
    static TEAM_TAB_SET get_affiliate_tab_set();
    static TEAM_TAB_SET get_all_star_tab_set();
    // The set for the team on the (corrected) tab; the correction of tabs 6 and 7.
    static TEAM_TAB_SET choose_tab_set(const TEAM* team, int32_t tab);
    static int32_t correct_tab(const TEAM* team, int32_t tab);

    // --- DROP_PAGE ---
    int32_t get_drop_tab() const override { return tab_item_id; }
    DROP_PLACE find_drop_place(const WM_SCREEN_OBJECT* object) const override;
    TEAM* get_drop_team() override { return team; }
    int32_t get_selected_player() const override { return strategy_player_id; }
    void set_selected_player(int32_t player_id) override { strategy_player_id = player_id; }
    int32_t count_list_panels() const override;
    int32_t get_list_panel_group(int32_t index) const override;
    bool list_panel_contains(int32_t index, int16_t x, int16_t y) const override;

    // --- fields ---
    int32_t user_id = 0;
    int32_t tab_item_id = 0;
    PANEL_FRAME* panel_frame = nullptr;
    PLAYER_LIST_PANEL* player_list_panel = nullptr;
    WM_MENU* action_menu = nullptr;
    WM_MENU* bottom_menu = nullptr;
    WM_MENU* listed_players_menu = nullptr;
    WM_MENU* affiliates_menu = nullptr;
    WM_MENU* team_file_menu = nullptr;
    WM_GRID* lineup_grids[4] = {};
    WM_GRID* depth_chart_grids[4] = {};
    WM_GRID* pitching_staff_grid = nullptr;
    WM_GRID* personnel_grid = nullptr;
    WM_GRID* seven_day_grids[7] = {};
    WM_SCRIPT* lineup_empty_labels[4][9] = {};
    WM_BUTTON* lineup_name_buttons[4][9] = {};
    // Pitching group g (1..6) place k (1..6): empty label at (g - 1) x 6 + k, name
    // button at 36 + (g - 1) x 6 + k; depth charts from 73 on.
    WM_SCREEN_OBJECT* drop_targets[489] = {};
    WM_SCREEN_OBJECT* rotation_settings = nullptr;
    uint8_t seven_day_has_game[7] = {};
    PTRARRAY message_list{10};
    // The News tab's list and message panels, borrowed while the tab is shown.
    MESSAGE_LIST_PANEL* message_list_panel = nullptr;
    MESSAGE_PANEL* message_panel = nullptr;
    PTRARRAY free_agent_list{10};
    int32_t selected_message_id = 0;
    int32_t message_filter = 10;
    int32_t request_scout_id = 0;
    int32_t scouting_time_frame = 0;
    int32_t displayed_ratings = 0;
    int32_t budget_shares[5] = {};
    int32_t remaining_budget_share = 0;
    // The scouting budget view's field, its five bars (major, minor, international,
    // amateur, remaining) and their value labels, borrowed while the view is shown.
    WM_SCREEN_OBJECT* scouting_budget_edit = nullptr;
    PANEL_SLIDER* scouting_sliders[5] = {};
    WM_SCRIPT* scouting_value_labels[5] = {};
    KWEL_STRING city_text;
    int32_t strategy_player_id = 0;
    TEAM* team = nullptr;
    // The game strategy tab's two menus and its sliders in creation order.
    WM_MENU* strategy_time_menu = nullptr;
    WM_MENU* strategy_situation_menu = nullptr;
    std::vector<PANEL_SLIDER*> strategy_sliders;
    // The player strategy tab's drop area and pitch count entry.
    WM_SCRIPT* strategy_drop_area = nullptr;
    WM_SCREEN_OBJECT* strategy_pitch_limit = nullptr;
    // The seven-day lineups tab's small list, day columns and places.
    SMALL_PLAYER_LIST_PANEL* seven_day_list_panel = nullptr;
    WM_SCRIPT* seven_day_columns[7] = {};
    WM_SCRIPT* seven_day_empty_labels[7][9] = {};
    WM_BUTTON* seven_day_name_buttons[7][9] = {};
    WM_SCRIPT* seven_day_hint_labels[7] = {};
    WM_BUTTON* seven_day_starter_buttons[7] = {};
    // The Transactions tabs' lists in creation order, and the legend under them.
    SMALL_PLAYER_LIST_PANEL* roster_group_panels[9] = {};
    int32_t roster_group_count = 0;
    HYPER_TEXT* roster_legend = nullptr;
    // The manager id the page was built for (0 none).
    int32_t built_for_manager = 0;
    // Set by a tab that shows a report page: the title's sub title (the page's own
    // caption) and link title in place of the tab's; empty keeps the tab's.
    std::string view_sub_title, view_link_title;
    // A report view's page moved on (a month link of the schedule): the heading names the
    // page now shown.
    void follow_view_sub_title(const char* title);

  private:
    void init_fields();
    void set_budget_shares();
    void add_setup_menu();
    void add_affiliates_menu();
    // The "Import/Export" menu of an online league's club the user runs, and its four
    // commands (team_page_team_files.cpp).
    void add_team_file_menu();
    WM_RESULT_CODE handle_team_file_command(int32_t command);
    bool set_team_title();
    std::vector<std::pair<const WM_SCREEN_OBJECT*, DROP_PLACE>> drop_places;
    friend class TEAM_PAGE_COMMANDS;
};

// Opens the team's page on the tab; false without a page manager.
bool open_team_page(int32_t team_id, int32_t tab, int32_t strategy_player_id);
// Registers page 3's maker and opener, the player action menu and roster moves, the
// styled player list cells and the transactions drops' player action.
void register_team_page();
// The builders of the Transactions tabs 5 to 9.
void register_team_transactions_tabs();
// The builders of the lineup and depth chart tabs 12 to 15 and the depth charts 18 to 21.
void register_team_depth_chart_tabs();
// The builder and commands of the game strategy tab 22.
void register_team_strategy_tabs();
// The builder and commands of the player strategy tab 23.
void register_team_player_strategy_tab();
// The builder and commands of the seven-day lineups tab 17.
void register_team_seven_day_tab();
// The builders and commands of the front office tabs (24 and 27).
void register_team_finances_tab();
void register_team_advanced_info_tab();
void register_team_editor_tab();
void register_team_scouting_requests();
// The Scouting view's "Send Scout" drop-down: every scout of the user's organisation with
// "Scout Team", "Quick-Scout Team", "Scout Organization" and "Quick-Scout Organization"
// for the club shown; null without scouts or without the right to run the club.
WM_MENU* make_team_scouting_request_menu(const TEAM* team);
// A number typed into the team editor: leading digits with a sign in base 10 (none: 0),
// held to min .. max.
int32_t parse_team_editor_number(const char* text, int32_t min, int32_t max);
// Whether the user sees the editor's rows (not online, or the commissioner), and the
// commissioner's Roster AI row (the club's parent leaves its roster moves to him).
bool team_editor_rows_shown(const TEAM& team);
bool team_editor_roster_ai_shown(const TEAM& team);
// "1) SP Al Arm": the line's number, the position (the pitcher's role) and the name.
std::string get_team_info_player_line(int32_t number, const PLAYER& player);
// The club's rank among the listed clubs by their sort keys ("3rd", "t-4th"; "-" for a
// club not listed); the list is left sorted.
std::string get_team_rank_text(const LEAGUE& league, PTRARRAY* teams, int32_t team_id, bool larger_first);
// This season's crowds per home game against last season's per half season, in percent
// with one decimal ("+25.0%", "-3.1%", ".0%") and its style; "-" without a last season.
std::string get_attendance_change_text(int32_t last_season, int32_t games_per_season, int32_t this_season,
                                       int32_t home_games, const char** style_name);
void register_team_scouting_budget_tab();
// The builder and message selection of the News tab 30.
void register_team_news_tab();
// The builder of the Personnel tab 28.
void register_team_personnel_tab();
// The tabs shown as report pages in a browser: Transactions Log, Salary Report,
// Schedule and Team History.
void register_team_report_views();
// A ticket price as typed ("$" and "," dropped, the point the decimal point whatever
// the locale); -1 when it is no amount a price can be (negative).
double parse_ticket_price(const char* text);
