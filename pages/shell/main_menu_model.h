#pragma once
// The main menu bar as data: every menu of the top area with its caption, its state and
// its entries (text, command, second value, enabled, separator before it, sub-menu),
// computed from a plain description of the open game (MAIN_MENU_STATE). The top area
// builds its widgets from this model; nothing here touches a widget, so every rule of
// the menus can be checked against a table of game states.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

struct MENU_ENTRY_MODEL
{
    std::string text;
    int32_t command = 0;
    int32_t value = 0;
    // Sent to APP_FRAMEWORK::global_handle_callback (a GLOBAL_COMMAND) rather than to the
    // top area's own handler.
    bool global = false;
    bool enabled = true;
    bool separator = false;
    // A sub-menu line (right arrow) holding children.
    bool submenu = false;
    std::vector<MENU_ENTRY_MODEL> children;
};

// The menus from left to right; the league selector and the act-as menu come last.
enum MAIN_MENU_ID : int32_t
{
    MENU_GAME = 0,
    MENU_PLAY,
    MENU_MANAGER,
    MENU_LEAGUE,
    MENU_TEAMS,
    MENU_RECENT,
    MENU_BOOKMARKS,
    MENU_HELP,
    MENU_LEAGUE_SELECTOR,
    MENU_ACT_AS,
    MAIN_MENU_COUNT
};

struct MENU_MODEL
{
    std::string caption;
    // False: the menu is not built at all (no league selector for a negative user id,
    // no act-as menu for a manager who is not in commissioner mode).
    bool present = true;
    bool enabled = true;
    std::vector<MENU_ENTRY_MODEL> entries;
};

// One entry of a list the menus show (a team, a league, a page link, an event).
struct MENU_LIST_ITEM
{
    std::string text;
    int32_t id = 0;
    int32_t level = 0;
};

// What the menus read of the program and the open game.
struct MAIN_MENU_STATE
{
    bool database = true; // a DATABASE object exists (always after start-up)
    bool game_loaded = false;
    int32_t local_user_id = 0;
    bool online_league = false;
    bool has_manager = false;  // a current human manager
    bool commissioner = false; // HUMAN_MANAGER::is_commissioner of the current manager
    bool own_copy = false;     // a manager's copy of an online league (his own Online Options)
    int32_t manager_team_id = 0;
    bool manager_runs_team = false; // that team's manager is he
    std::string manager_team_text;  // name and nickname
    bool complete_scouting = false;
    bool complete_coaching = false;
    bool performance_tests = false; // "enable_performance_tests" is 1
    // The almanacs whose folder is there, each with its index in the game's almanac list
    // (the index its command carries).
    std::vector<MENU_LIST_ITEM> almanacs;

    bool league_selected = false;
    std::string league_abbreviation;
    int32_t league_state = 0;
    bool playoff_winner = false;
    int32_t next_draft_type = 0;
    bool rules_trading = true;
    bool rules_spring_training = false;
    int32_t waiver_period_length = 3;
    bool show_draft_pool = false;
    bool award_vote_done = false;
    bool all_star_vote_open = false; // after the all-star date minus 30 days, the game pending
    bool has_child_leagues = false;
    bool has_parent_league = false;
    // Events of the selected league dated today (types 1, 2, 4, 12).
    bool inaugural_draft_today = false;
    bool first_year_draft_today = false;
    bool rule_5_draft_today = false;
    bool spring_training_today = false;
    // Upcoming season events, earliest first: text "date: name", id the event type.
    std::vector<MENU_LIST_ITEM> upcoming_events;
    // Teams of the selected league sorted by name (text "name nickname", id the team).
    std::vector<MENU_LIST_ITEM> teams;
    // Leagues not deleted, in the world's order (text "name (level)", level for separators).
    std::vector<MENU_LIST_ITEM> leagues;
    // Act-as: the manager's team name (short form), the teams of the selected league
    // without a parent team, sorted by name.
    std::string act_as_team_name;
    std::vector<MENU_LIST_ITEM> act_as_teams;

    std::vector<std::string> recent_titles;
    std::vector<std::string> bookmark_titles;
    bool has_current_link = false;
    std::string home_link_title;

    // Whether a page command of the top area has a handler (the top area's own case or
    // a registered one); null: every command has one.
    bool (*command_available)(int32_t command) = nullptr;
};

// Every menu of the bar.
std::vector<MENU_MODEL> build_main_menu_model(const MAIN_MENU_STATE& state);
MENU_MODEL build_main_menu(MAIN_MENU_ID id, const MAIN_MENU_STATE& state);
// The Recent and Bookmarks menus alone (the refresh after every page change).
std::vector<MENU_ENTRY_MODEL> build_recent_entries(const MAIN_MENU_STATE& state);
std::vector<MENU_ENTRY_MODEL> build_bookmark_entries(const MAIN_MENU_STATE& state);

// UPPER_AREA_PAGE::enable_menus for one menu: its enabled state after the switch, from
// the state it had. Off disables everything; on enables by the game's state and leaves a
// menu the rules do not enable as it was.
bool menu_enabled_after_switch(MAIN_MENU_ID id, bool was_enabled, bool on, const MAIN_MENU_STATE& state);
// The same for the back and next buttons and the search box (enabled with a game).
bool navigation_enabled_after_switch(bool was_enabled, bool on, const MAIN_MENU_STATE& state);

// The commissioner rule: outside online leagues every manager passes.
inline bool needs_commissioner(const MAIN_MENU_STATE& state)
{
    return state.online_league && !state.commissioner;
}
