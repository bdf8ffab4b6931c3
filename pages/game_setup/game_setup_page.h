#pragma once
// GAME_SETUP_PAGE: the content page (page id 21) on which the user changes the open
// game's settings. Section tabs across the page; the League Setup section shows the
// league list in the left third and, in the right two thirds, the selected league's
// frame with its tabs and its bottom menus. The page keeps no copy of what it shows:
// every build reads the open game, every change is written into it at once and reaches
// disk with the game's next save.
//
// Two handlers: handle_page serves the menus, the tab frames and the function buttons
// (through the global page callback); handle_callback serves the value controls, which
// carry the page as their first user word. Which command each serves is the one table
// of pages/game_setup/game_setup_commands.h.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/page_base.h"
#include "data_io/creation/league_structure.h"
#include "gui/app/panel_frame.h"

class DATABASE;
class LEAGUE;
class PAGE_LINK;
class WM_MANAGER;
class WM_SCREEN_OBJECT;
struct GAME_SETUP_SETTINGS;

// The sub-league, division and team counts of a league.
using LEAGUE_STRUCTURE_COUNTS = LEAGUE_STRUCTURE;

class GAME_SETUP_PAGE : public PAGE_BASE
{
  public:
    explicit GAME_SETUP_PAGE(PAGE_LINK* link);
    GAME_SETUP_PAGE(int32_t league_id, int32_t tab_id, int32_t section_id);
    ~GAME_SETUP_PAGE() override;

    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t extra) override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t command);
    WM_RESULT_CODE monitor_page() override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    void get_page_help(int32_t* help_number, int32_t* sub_number) const override;

    // The section frame with its tabs, the page title and the section's content (the
    // league list on League Setup). Run again when a league is renamed.
    void create_setup_menus();
    // Refills structure from the page's league (all 0 without it).
    void read_league_structure();
    // The page's league in the open game, or null.
    LEAGUE* get_league() const;
    // The Functions tab: every league function as a button with its description.
    void create_general_functions();

    // Asks the page manager to re-create this page's area, or every area, next frame.
    void request_rebuild();
    void request_rebuild_all();
    // Deletes and rebuilds one kind of team image of every club (5101 logos, 5102 cap
    // logos, 5103 jersey logos, 5104 cap textures, 5105 jersey textures).
    static void delete_textures(int32_t command);

    int32_t user_id = -1;
    int32_t league_id = 0;
    PANEL_FRAME* section_frame = nullptr;
    PANEL_FRAME* league_frame = nullptr;
    int32_t tab_id = 0;
    int32_t section_id = 0;
    bool wizard_pending = false;
    // The old commissioner password was right: the prompt for the new one opens next frame.
    bool new_password_prompt_pending = false;
    LEAGUE_STRUCTURE_COUNTS structure{};
    // What the build made, for the handlers and the tests; null when not built.
    class WM_GRID* league_list = nullptr;
    class WM_BUTTON* add_league_button = nullptr;
    class WM_MENU* import_export_menu = nullptr;
    class WM_MENU* functions_menu = nullptr;
    class WM_MENU* minor_league_menu = nullptr;
    class WM_GRID* names_grid = nullptr;
    // A world section's grids (the second only on Player & Picture Options).
    class WM_GRID* settings_grids[2] = {nullptr, nullptr};
    // Player & Picture Options' beard style edits, item i the edit of style i of the
    // face generator's first list (empty when not built).
    std::vector<class WM_TEXT_EDIT*> beard_frequency_edits;
    // The Functions tab's buttons, in screen order (empty when not built).
    std::vector<class WM_BUTTON*> function_buttons;
    int32_t structure_rows = 0;
    int16_t team_list_top = 0;
    // The settings tab's rows and controls (null until a settings tab was built).
    const GAME_SETUP_SETTINGS* get_settings() const { return settings.get(); }

  private:
    void create_league_column();
    // Almanac Options (section 11): the archive switch and the automatic dumps' switches
    // with their profiles' editors (game_setup_almanac.cpp).
    void create_almanac_options();
    // A switch of the section clicked: its world flag takes the box's state at once.
    WM_RESULT_CODE set_dump_switch(WM_SCREEN_OBJECT* object, int32_t command);
    // Online Options (section 12): online league mode and the league server's settings
    // with their connection test (game_setup_online.cpp).
    void create_online_options();
    WM_RESULT_CODE store_online_setting(WM_SCREEN_OBJECT* object, int32_t command);
    WM_RESULT_CODE set_online_league_mode(WM_SCREEN_OBJECT* object);
    WM_RESULT_CODE test_ftp_connection();
    WM_RESULT_CODE run_commish_password_case(WM_SCREEN_OBJECT* object, int32_t command);
    void open_new_password_prompt();
    WM_RESULT_CODE run_online_function(WM_SCREEN_OBJECT* object, int32_t command);
    // "Create/upload reports" (the online league's report dialog), the almanac's "Edit
    // Profile" (the almanac report set's settings) and their dialogs' buttons
    // (game_setup_reports.cpp).
    WM_RESULT_CODE run_report_dialog_case(WM_SCREEN_OBJECT* object, int32_t command);
    // Whether the user at this machine may use the commissioner's online tools (online
    // mode, the commissioner password, the league functions): the unlocked commissioner,
    // or anyone when the game has no manager at this machine.
    bool may_use_commissioner_tools() const;
    // Whether the almanac's report choices are this user's to change: in a game played at
    // this machine alone they are, as its dump profiles are; an online league's almanac is
    // the league's, set by its commissioner.
    bool may_edit_almanac_settings() const;
    // A manager's copy of an online league: locked to the commissioner's tools, but his
    // own server settings, team key and login stay his to change.
    bool shows_own_settings_only() const;
    void create_league_panel();
    void add_league_menus(LEAGUE& league);
    void create_structure_tab(LEAGUE& league);
    void create_names_tab(LEAGUE& league);
    // The Rules, Options and Strategy tabs: the league panel's rows on the open game
    // (game_setup_league_settings.cpp).
    void create_settings_tab(LEAGUE& league);
    bool is_settings_control(const WM_SCREEN_OBJECT* object) const;
    // The command of a settings tab's button (0: the control is none).
    int32_t get_settings_button_command(const WM_SCREEN_OBJECT* object) const;
    // A settings control changed: its row stores the value, then the league's events,
    // computer managers and boxes follow.
    WM_RESULT_CODE run_setting_case(WM_SCREEN_OBJECT* object);
    // The league functions (game_setup_functions.cpp).
    WM_RESULT_CODE run_function_case(int32_t command);
    // The erasers (game_setup_erasers.cpp).
    WM_RESULT_CODE run_eraser_case(int32_t command);
    WM_RESULT_CODE run_reimport_case(int32_t command);
    // The picture jobs' and team image resets' questions and actions.
    WM_RESULT_CODE run_picture_case(int32_t command);
    // Global Setup, Player & Picture Options and AI Options: the world's option rows
    // (game_setup_world_settings.cpp).
    void create_world_section();
    WM_RESULT_CODE run_world_setting_case(WM_SCREEN_OBJECT* object);
    // A beard style's edit: its typed number, held to 0..32767, shown and stored in that
    // style of every beard list holding it and in the world's beard table.
    WM_RESULT_CODE store_beard_frequency(int32_t command);
    // "Apply Changes Now": every player's values made again with the current weights.
    WM_RESULT_CODE apply_evaluation_weights();

    // The handlers' cases, by theme.
    WM_RESULT_CODE add_minor_leagues(int32_t command);
    WM_RESULT_CODE run_structure_case(WM_SCREEN_OBJECT* object, int32_t command);
    WM_RESULT_CODE run_names_case(WM_SCREEN_OBJECT* object, int32_t command);
    WM_RESULT_CODE set_team_nation(WM_SCREEN_OBJECT* object, int32_t team_id);
    WM_RESULT_CODE open_editor(int32_t command);
    // "Expand League & Expansion Draft": the wizard for the page's league, or the reason
    // it cannot be expanded now.
    WM_RESULT_CODE open_expansion_wizard();
    // "Edit League Structure": page 37 for the page's league (preseason and off-season).
    WM_RESULT_CODE open_structure_editor();
    // "Customize Playoffs": the playoff dialog over the page for its league.
    WM_RESULT_CODE open_playoff_dialog();
    WM_RESULT_CODE run_template_case(WM_SCREEN_OBJECT* object, int32_t command);
    WM_RESULT_CODE run_dump_case(int32_t command);
    WM_RESULT_CODE run_exchange_case(WM_SCREEN_OBJECT* object, int32_t command);

    // A settings grid built again for the same section, tab and league keeps where the
    // user had scrolled it: a box ticked near the bottom of a long tab stays in view.
    void keep_settings_scroll();
    void restore_settings_scroll();
    int64_t get_settings_scroll_key() const;

    std::unique_ptr<GAME_SETUP_SETTINGS> settings;
    int64_t settings_scroll_key = -1; // the section, tab and league the grids were built for
    int64_t kept_scroll_key = -1;     // the grids whose offsets are kept for the next build
    int32_t kept_scroll[2] = {0, 0};
    PANEL_FRAME_TAB section_tabs[6];
    PANEL_FRAME_TAB league_tabs[6];
};

// The text a league's button shows: its name, and for a level above 1 the short level
// name in parentheses.
std::string make_game_setup_league_caption(const LEAGUE& league);
// The nation the ballpark editor proposes for a new park: the league nation of the last
// team without a ballpark, else 206.
int32_t find_new_park_nation(DATABASE* database);
// Whether "Customize Playoffs" is offered for the league: its custom playoffs on, no
// split season, and outside online leagues or for the commissioner.
bool may_customize_playoffs(const LEAGUE& league);
// Whether a parent team has an affiliate slot free.
bool has_free_affiliate_slot(const class TEAM& team);

// The roster export's suggested file name: the first exporting league's abbreviation
// with "_rosters.txt", kept for the program run (empty until then).
const std::string& get_roster_export_suggestion();
void reset_game_setup_exchange_state();

// The inaugural draft's rounds: the largest organisation of the league (a club and its
// affiliates) times the active roster limit (25 without one), 20 more when that is the
// limit itself.
int32_t get_inaugural_draft_rounds(const LEAGUE& league);
// Every player of the league's organisations released into the league's draft, with the
// free agents last seen in it or its minor leagues, and the inaugural draft set for
// today (one, however often it is asked for).
void schedule_inaugural_draft(DATABASE* game, LEAGUE& league);
// After a league was deleted: the last league of the world's list still there (0: none).
int32_t pick_league_after_deletion(const DATABASE* game);

// Page 21's maker and opener in the page registry.
void register_game_setup_page();
