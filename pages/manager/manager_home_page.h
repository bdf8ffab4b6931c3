#pragma once
// MANAGER_HOME_PAGE (page 5): the human manager's home, the page a loaded game opens
// on. Tab 1 "Manager Home" is his day: special events and the links into every part of
// his club and league, the next game with Play and Auto-Play, the last game, his team
// in figures, its leaders, the report links and his newest mail. Tab 2 "Manager
// Options" holds his profile and passwords; a commissioner of an online league gets
// tab 3 "Commissioner Home". A tab click builds a new page on that tab.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "app/framework/page_base.h"
#include "platform/image.h"
#include "platform/ptrarray.h"

class LEAGUE;
class MESSAGE_LIST_PANEL;
class PLAYER;
class TEXT_BOX_BASE;
class WM_CHECK_BOX;
class WM_LIST_BOX;
class WM_TEXT_EDIT;
class PANEL_FRAME;
class WM_GRID;
class SCHEDULED_GAME;
class TEAM;
class WM_IMAGE;
class WM_MENU;
class WM_SCRIPT;
class WM_SCREEN_OBJECT;

constexpr int32_t MANAGER_HOME_PAGE_ID = 5;

class MANAGER_HOME_PAGE : public PAGE_BASE
{
  public:
    explicit MANAGER_HOME_PAGE(int32_t tab);
    explicit MANAGER_HOME_PAGE(PAGE_LINK* link);
    ~MANAGER_HOME_PAGE() override;

    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t argument) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    WM_RESULT_CODE monitor_page() override;
    // The help of the tab shown.
    void get_page_help(int32_t* help_number, int32_t* sub_number) const override;

    void reload_picture();
    SCHEDULED_GAME* find_last_played_game() const;
    WM_SCRIPT* create_last_game_panel(SCHEDULED_GAME* game);
    void create_daily_management_panel();
    void create_profile_tab();
    // The Commissioner Home tab: the links column and the view commissioner_view names
    // (1 the DFA report, 2 the Automator, 3 the team exports check; 0 becomes 2).
    void create_automator_panel();

    // The commissioner's Automator (manager_home_automator.cpp): one run of the chosen
    // steps, its log handed to the page after every step and written to the game's
    // import_export folder at the end.
    void run_automator();
    // Settles every designated player with at most automator_dfa_days left; true.
    bool release_dfa();
    // Keeps the text as the Automator's log and shows it in the log box from its top.
    void set_automator_log(const char* text);

    // The dialogs the page opens over itself (report upload, league files, team file
    // download) send their buttons here: the first user word the page, the second the
    // command. One slot per dialog kind, shared by every home page; a dialog leaves its
    // slot when it is destroyed.
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t command);

    // The boxes of the daily management tab.
    void build_your_team(WM_SCRIPT* box, TEAM* team, LEAGUE* league);
    void build_team_leaders(WM_SCRIPT* box, TEAM* team);
    void build_information_center(WM_SCRIPT* box, TEAM* team, LEAGUE* league);
    // The height the Information Center box needs to show every link of its two
    // columns, the ones placed only where they fit included.
    static int16_t get_information_center_height(const TEAM* team, const LEAGUE* league);

    int32_t user_id = -1;
    PTRARRAY home_messages{10};
    int32_t selected_message_id = -1;
    PANEL_FRAME* frame = nullptr;
    MESSAGE_LIST_PANEL* message_list_panel = nullptr;
    IMAGE picture;
    int32_t tab_item_id = 1;
    bool commissioner_layout = false;
    WM_IMAGE* picture_widget = nullptr;
    WM_MENU* picture_menu = nullptr;
    int32_t commissioner_view = 0;
    std::string automator_log;
    // The Automator view's controls of the last build (null in the other views).
    WM_CHECK_BOX* automator_boxes[9] = {};
    WM_LIST_BOX* after_import_list = nullptr;
    WM_TEXT_EDIT* dfa_days_edit = nullptr;
    WM_TEXT_EDIT* auto_play_days_edit = nullptr;
    TEXT_BOX_BASE* automator_log_box = nullptr;
    // The Play Games box of the last build (the next game's label and links live there).
    WM_SCRIPT* play_games_box = nullptr;

    // The two prompt slots: a current password, and a new or commissioner password;
    // beside each the OK command it was opened for.
    WM_SCREEN_OBJECT* prompt_slots[2] = {nullptr, nullptr};
    int32_t prompt_commands[2] = {0, 0};

  private:
    int32_t game_setup_section = 8;
    bool take_prompt(int32_t slot, int32_t ok_command, std::string* text);
    void forget_prompt(int32_t slot);
    WM_RESULT_CODE open_navigation(int32_t command, int32_t argument);
    WM_RESULT_CODE handle_passwords(int32_t command, WM_SCREEN_OBJECT* object, bool* handled);
    // The settings grid of "Manager Options" (team control, vacation, auto-play exit,
    // news) and the commands of its controls.
    WM_GRID* create_settings_grid(int16_t left, int16_t top, int16_t right, int16_t bottom);
    // The "Team Information" grid of "Manager Options": the club's record, places,
    // splits and sub-league ranks. Recomputes the league's standings on the way and
    // leaves the division standings and the last category's sort values behind.
    WM_GRID* create_team_information_grid(int16_t left, int16_t top, int16_t right, int16_t bottom);
    WM_RESULT_CODE handle_settings(int32_t command, WM_SCREEN_OBJECT* object, bool* handled);
    void open_prompt(int32_t slot, const char* title, const char* label, int32_t ok, int32_t cancel);
    std::string read_prompt(int32_t slot) const;
    WM_RESULT_CODE auto_play_to_game(int32_t game_id);
    // The Commissioner Home tab's commands (238 .. 280, the team buttons); each checks
    // again that the manager is the commissioner and the world is open to him.
    WM_RESULT_CODE handle_commissioner(int32_t command, int32_t argument, WM_SCREEN_OBJECT* object, bool* handled);
    void settle_dfa_player(TEAM& organization, TEAM& current, const PTRARRAY& affiliates, PLAYER* player);
    void create_dfa_report(int16_t left, int16_t right, int16_t height);
    void create_automator_view(int16_t left, int16_t right, int16_t height);
    void create_team_exports_view(int16_t left, int16_t right, int16_t height);
};

bool make_manager_home_page(PAGE_LINK& link);
// Registers pages 5 and 6 (their makers from links and their openers from values).
void register_manager_pages();

// The program-wide selections the home page's report links hand to the team and league
// pages, and the league the special-event links hand to the draft pages.
extern int32_t team_report_selection;
extern int32_t league_report_selection;
extern int32_t event_league_id;
// "Hide Scores" of the schedule page: the last game panel shows no score then.
extern bool hide_scores;
void reset_manager_page_selections();

// Games behind as the home page writes it: "-" for none, whole numbers without
// decimals, else one decimal without a leading zero below 1.
std::string format_games_behind(double gb);
