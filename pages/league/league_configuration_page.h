#pragma once
// LEAGUE_CONFIGURATION_PAGE (page id 37): the structure editor of one league. One
// scrolling grid lists the sub-leagues, their divisions and each division's teams; the
// user renames divisions and teams, adds and deletes sub-leagues, divisions and teams,
// moves a team to another division or league, imports a historical team into a division
// and generates the schedule again. A menu in the frame's title switches to another
// league. The page keeps its own league: neither its link nor its menu changes the
// current league.
//
// Every change is checked here against who may make it: outside online leagues anyone,
// in one only the commissioner; and only while the league (and a move's target league)
// is in its preseason or off-season. The grid itself is shown in those two states only.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "app/framework/page_base.h"

class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class WM_GRID;
class WM_MENU;

class LEAGUE_CONFIGURATION_PAGE : public PAGE_BASE
{
  public:
    static constexpr int32_t PAGE_ID = 37;
    static constexpr int32_t HELP_REMOVE_TEAM = 20000008;
    static constexpr int32_t HELP_DELETE_SUB_LEAGUE = 20000007;
    static constexpr int32_t HELP_DELETE_DIVISION = 20000006;
    static constexpr int16_t NAME_LENGTH = 50;
    static constexpr int16_t ABBR_LENGTH = 4;

    // The commands of the page's controls (with their values).
    enum : int32_t
    {
        COMMAND_ADD_DIVISION = 1,         // sub-league id
        COMMAND_REMOVE_TEAM = 3,          // team id
        COMMAND_REMOVE_TEAM_OK = 4,       // team id
        COMMAND_DIVISION_NAME = 5,        // + sub-league position; division position
        COMMAND_TEAM_NAME = 7,            // team id
        COMMAND_TEAM_NICKNAME = 8,        // team id
        COMMAND_TEAM_ABBR = 9,            // team id
        COMMAND_ADD_TEAM = 10,            // + sub-league position; division position
        COMMAND_DELETE_DIVISION = 20,     // + sub-league position; division position
        COMMAND_DELETE_DIVISION_OK = 25,  // + sub-league position; division position
        COMMAND_GENERATE_SCHEDULE = 30,
        COMMAND_SELECT_LEAGUE = 31,       // league id
        COMMAND_DELETE_SUB_LEAGUE = 40,   // sub-league id
        COMMAND_DELETE_SUB_LEAGUE_OK = 41, // sub-league position
        COMMAND_ADD_SUB_LEAGUE = 50,
        COMMAND_IMPORT_TEAM = 60,         // + sub-league position; division position
        COMMAND_IMPORT_OPTIONS_CANCEL = 70,
        COMMAND_FILE_CANCEL = 71,
        COMMAND_FILE_CONFIRM = 72,
        COMMAND_FILE_HELP = 73,
        COMMAND_IMPORT_TEAM_OK = 74,
        COMMAND_MOVE_TEAM = 200,          // + team id; league id x 10000 + sub x 1000 + division
    };

    explicit LEAGUE_CONFIGURATION_PAGE(int32_t league_id);
    // From the link: the league id alone.
    explicit LEAGUE_CONFIGURATION_PAGE(PAGE_LINK* link);
    ~LEAGUE_CONFIGURATION_PAGE() override = default;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    void get_page_help(int32_t* help_number, int32_t* sub_number) const override;

    // The grid of the league's structure (preseason and off-season only).
    void create_structure_editor();
    // The page's league, or null.
    LEAGUE* get_league() const;
    // Whether the current manager may change the page's league now, and move a club
    // into the target league (null: no move).
    bool may_change_structure(const LEAGUE* target_league) const;

    int32_t user_id = -1;
    int32_t import_sub_league = 0;
    int32_t import_division = 0;
    PANEL_FRAME* panel_frame = nullptr;
    WM_GRID* grid = nullptr;
    WM_MENU* league_menu = nullptr;

  private:
    void ask(const char* text, int32_t help_id, int32_t ok_command, int32_t value);
    void rebuild_all();
    WM_RESULT_CODE run_import(WM_SCREEN_OBJECT* object, int32_t command, int32_t value);
};

// The entry text of a "Move Team" menu: "to TL - American East".
std::string make_move_team_entry(const LEAGUE& league, int32_t sub_league, int32_t division);
// The entries of a club's "Move Team" menu, every division of every league of the world
// (its own too), made once: when the menu first opens.
void fill_move_team_menu(WM_MENU* menu, int32_t team_id);
// A typed name as it is kept: its first characters up to the limit, never half a
// UTF-8 character.
std::string cut_typed_name(const char* text, size_t limit);

// Page 37's maker and opener (value: the league id) in the page registry.
void register_league_configuration_page();
