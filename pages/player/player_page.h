#pragma once
// PLAYER_PAGE: the content page (page id 4) that shows one player in a tabbed frame:
// a header of personal details and health, then the selected tab (profile, ratings,
// contract and status, the statistics tables, news). Every tab change builds a new
// page for the same player; every other command answers a result that rebuilds it, so
// the page keeps only what must survive a rebuild and the view settings live in the
// statics below, which also survive a change of player.
//
// Its link holds the player id, the tab written as 1 and the history edit flag, so
// every tab of one player is one page in the history and the recent pages.
//
// Commands that change the game check the manager's rights again when they arrive:
// the menus that send them are shown only to those who may use them, but a command
// can come from anywhere.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/page_base.h"
#include "pages/player/player_header_rows.h"
#include "pages/player/player_log_lines.h"
#include "pages/player/player_stat_lines.h"
#include "platform/image.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class BATTING_STATS;
class FIELDING_STATS;
class FOLDER;
class OPPONENT_PLATE_APPEARANCE_INDEX;
class PANEL_FRAME;
class PITCHING_STATS;
class PLAYER;
class WM_MENU;
class WM_SCRIPT;
class WM_SCREEN_OBJECT;
class WM_STYLE_SET;

// What the tabs do differently where another screen hosts them (the player screen over
// a game); the defaults are the page's own.
struct PLAYER_VIEW_OPTIONS
{
    HEALTH_STATUS_WORDS health;
    GAME_LOG_WORDS game_log;
    SEASON_TABLE_OPTIONS season_table;
    FIELDING_TABLE_OPTIONS fielding_table;
    // The host's plate appearances by pitcher, read for a pitcher's opponents instead of
    // walking every player (null: walked); borrowed for one build.
    const OPPONENT_PLATE_APPEARANCE_INDEX* opponent_index = nullptr;
    // The record against pitchers ends in a "... N more" row past this many pitchers
    // (0: every pitcher).
    int32_t max_pitcher_rows = 0;
    // The header offers the morale details and the button that turns to them (with the
    // world's morale option on); over a game it shows the health status alone.
    bool morale_details = true;
    // Writes the player's report page if it should be and answers its file name (null:
    // the page writes it at every build).
    KWEL_STRING (*report_page)(int32_t player_id) = nullptr;
};

class PLAYER_PAGE : public PAGE_BASE
{
  public:
    // From a link (back, forward, a recent page, a bookmark): player id, tab, edit flag.
    explicit PLAYER_PAGE(PAGE_LINK& link);
    // For a player and tab; the browsing list is the player list panel's listed players.
    PLAYER_PAGE(int32_t player_id, int32_t tab_item_id);
    ~PLAYER_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    // The statistics menus' lines: (sender, command, value).
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* sender, intptr_t command, intptr_t value);

    void update_list_position();
    PLAYER* get_next_player() const;
    PLAYER* get_previous_player() const;
    void load_photo();
    void show_message();

    // The tab builders.
    void create_player_header();
    void create_profile_tab();
    void create_ratings_tab();
    void create_contract_status_tab();
    void create_scouting_reports_tab();
    void create_batting_stats_tab(bool real_life, bool neutralized);
    void create_pitching_stats_tab(bool real_life, bool neutralized);
    void create_fielding_stats_tab(bool all_years, bool real_life, bool neutralized);
    void create_news_tab();
    // The player editor (commissioner mode): the tab, one field's change, the derived
    // labels, and new names drawn by the nation's name origins.
    void create_editor_tab();
    void apply_editor_field(WM_SCREEN_OBJECT* control, int32_t field_id);
    void update_editor_preview();
    void regenerate_name();
    void create_awards_tab();
    void create_batting_game_log_tab();
    void create_pitching_game_log_tab();
    void create_hitting_streaks_tab();
    void create_pitching_streaks_tab();
    void create_batting_vs_pitchers_tab();
    void create_batting_vs_team_tab();
    void create_opponents_batting_vs_team_tab();
    void create_pitching_vs_team_tab();
    // Rows of the news tab's message list; the shown message stands below them.
    int32_t news_list_rows() const;
    void create_additional_holder_area_menus(PLAYER* player);

    // The row builders of the statistics tables (cells only; see player_stat_lines.h).
    static void add_batting_stats_row(STAT_LINES* lines, const BATTING_STATS& stats, const char* label,
                                      bool show_team, bool show_vorp);
    static void add_expanded_batting_stats_row(STAT_LINES* lines, const BATTING_STATS& stats,
                                               const char* label, bool show_team);
    static void add_pitching_stats_row(STAT_LINES* lines, const PITCHING_STATS& stats, const char* label,
                                       bool show_team);
    static void add_opponents_batting_stats_row(STAT_LINES* lines, const PITCHING_STATS& stats,
                                                const char* label, bool show_team);
    static void add_expanded_pitching_stats_row(STAT_LINES* lines, const PITCHING_STATS& stats,
                                                const char* label, bool show_team);
    static void add_expanded_pitching_stats_2_row(STAT_LINES* lines, const PITCHING_STATS& stats,
                                                  const char* label, bool show_team);
    static void add_fielding_stats_row(STAT_LINES* lines, const FIELDING_STATS& stats, const char* label,
                                       bool show_team);

    // Style set names by grade flag (2 very high .. 32 very low, else "GRID_ENTRY"), by a
    // 20-80 rating, and by a 20-80 scouting grade.
    static const char* get_grade_style_name(int32_t grade);
    static const WM_STYLE_SET& get_grid_entry_style(int16_t grade);
    static const WM_STYLE_SET& get_rating_style(int16_t value);

    // A page that builds the tabs of a player into another page's frame (the live game
    // screen's player screen): never registered in a screen area, owned by the caller.
    static PLAYER_PAGE* make_view_builder(int32_t player_id);
    // The header and the tab of the host frame's selected id, built into that frame as
    // this page builds them into its own.
    void build_tab_in(PANEL_FRAME* host);

    // The tab list the frame shows (filled by create_page): 24, 25, 31 or 32 entries.
    static int32_t fill_tab_list(struct PANEL_FRAME_TAB* tabs, int32_t year, bool real_life, bool editor);

    // Page-wide view settings; reset_player_page_state restores the start values.
    static int32_t shown_scout_id;
    static bool show_morale_details;
    static int32_t player_stats_view;
    static int32_t player_stats_level;
    static int32_t player_stats_split;
    static int32_t player_stats_double_split;
    static int32_t player_stats_opponent;

    PLAYER_VIEW_OPTIONS view_options;
    int32_t user_id = -1;
    int32_t pending_scout = 0;
    int32_t tab_item_id = 1;
    PANEL_FRAME* frame = nullptr;
    IMAGE photo;
    bool history_edit_mode = false;
    PTRARRAY player_messages{10};
    PTRARRAY* browse_list = nullptr; // not owned
    int32_t selected_message_id = 0;
    int32_t message_filter = 10;
    int32_t browse_position = -1;
    KWEL_STRING history_text;
    KWEL_STRING birthplace_text;
    // The league whose teams the editor's team list offers (0 none chosen).
    int32_t editor_league_id = 0;
    // The player the league above was first set for: a player on a club opens on his
    // club's league, and the user's later choice is kept while the page shows him.
    int32_t editor_league_player = 0;
    // The editor's labels that a change rewrites in place.
    std::vector<WM_SCRIPT*> editor_overall_labels;
    std::vector<WM_SCRIPT*> editor_batting_labels;
    std::vector<WM_SCRIPT*> editor_pitching_labels;
    std::vector<WM_SCRIPT*> editor_position_labels;
    WM_SCRIPT* editor_height_label = nullptr;
    WM_SCRIPT* editor_weight_label = nullptr;
    WM_SCRIPT* editor_service_labels[2] = {nullptr, nullptr};
    WM_SCREEN_OBJECT* message_list_panel = nullptr;
    WM_SCREEN_OBJECT* message_panel = nullptr;
    WM_MENU* holder_menu = nullptr;
    WM_MENU* picture_menu = nullptr;
    int32_t content_x = 0;
    int32_t content_y = 0;
    int32_t content_width = 0;
    int32_t panel_rows = 0;
    // The tab list the frame points into (the frame keeps a pointer).
    struct PANEL_FRAME_TAB* tab_list = nullptr;
    int32_t tab_count = 0;

  private:
    void set_defaults();
    void choose_shown_scout(PLAYER* player);
    void build_title_and_browse_buttons(PLAYER* player);
    void create_holder_area_menus(PLAYER* player);
    void create_scouting_menu(PLAYER* player);
    void build_selected_tab();
    void create_streaks_tab(bool pitching);
    WM_RESULT_CODE handle_scout_commands(int32_t command, PLAYER* player);
    WM_RESULT_CODE step_to(PLAYER* other);
};

// The statics above back to their start (a game opening, tests).
void reset_player_page_state();
// Registers page 4's maker and opener in the page registry.
void register_player_page();

// Whether the current manager may give the command now: 219, 223 and 244 need control
// of the player's team or commissioner mode (223 also a number no teammate wears);
// shown and sent scouts must be -1 or a scout of his organisation; scouting at once
// needs commissioner mode; 224, 232, 234 and 243 exist only in debug builds or in
// commissioner mode. Every other command is open.
bool is_player_command_allowed(int32_t command, intptr_t value, const PLAYER* player);
// The debugging commands' switch: on in debug builds only (tests set it).
extern bool player_page_debug_commands;

// The card's own copy of the player's picture (225 x 338, PNG, beside the card in the
// card folder): written when the picture store has his picture, removed when it has none.
// True when a copy was written.
bool write_card_picture(PLAYER* player, FOLDER& card_folder);
