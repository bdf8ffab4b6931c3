#pragma once
// GAME_CREATE_NEW_GAME_PAGE: the content page (page id 22) on which a new game is put
// together in the game under creation (`db_new`) before it starts: on the left the game
// setup panel ("Create Game", "Game Options", Start Game, Cancel, Templates), on the
// right the panel of the selected league with its menus. Controls write straight into
// the game under creation; a change that other controls show asks for the page to be
// built again on the next frame. "Start Game" checks the name, opens the human manager
// dialog, and the page's monitor starts the game on the frame after its "Start Game".
//
// The page never records a page link, so it never enters the history.
//
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/framework/page_base.h"
#include "gui/app/panel_frame.h"
#include "pages/new_game/new_game_setup.h"
#include "pages/new_game/new_game_tab_context.h"
#include "pages/setting_rows/setting_command_table.h"
#include "pages/setting_rows/setting_row_grid.h"

class ADD_MANAGER_DIALOG;
class PANEL_FRAME;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_TEXT_EDIT;

// Program-wide flags of new game creation (not saved).
extern bool start_new_game_requested;
extern bool always_open_wizard;
extern bool keep_real_team_names;
void reset_new_game_flags();

class GAME_CREATE_NEW_GAME_PAGE : public PAGE_BASE
{
  public:
    GAME_CREATE_NEW_GAME_PAGE(int32_t league_id, bool open_wizard, int32_t league_tab, int32_t setup_tab,
                              bool open_import);
    ~GAME_CREATE_NEW_GAME_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    bool write_to_page_link(PAGE_LINK*) override { return true; }
    void create_page() override;

    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t command);
    // The league panel tabs' controls: the page and the record id the control carries;
    // the command is found by the control in the tab's grid.
    static WM_RESULT_CODE handle_tab_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t id);
    // What the league panel's tabs act on now.
    NEW_GAME_TAB_CONTEXT make_tab_context();
    void create_options_panel();
    void reset_structure();
    void read_structure();
    // The checks, the exchange of the games and the world's creation; true when the new
    // game is the open game.
    bool start_game();
    // The last step of creation: two days for a manager whose league opens with its
    // inaugural draft, else the job offers for managers without a club.
    static void finish_first_day();

    int32_t selected_league_id = 0;
    bool open_wizard = false;
    bool open_previous_league_import = false;
    PANEL_FRAME* setup_panel = nullptr;
    PANEL_FRAME* league_panel = nullptr;
    int32_t league_tab = 1;
    int32_t setup_tab = 8;
    WM_CHECK_BOX* standard_league_boxes[STANDARD_LEAGUE_ROW_COUNT] = {};
    NEW_LEAGUE_STRUCTURE structure;

    // Controls of the Create Game tab (tests reach them).
    WM_TEXT_EDIT* name_field = nullptr;
    WM_TEXT_EDIT* year_field = nullptr;
    WM_BUTTON* start_button = nullptr;
    ADD_MANAGER_DIALOG* manager_dialog = nullptr;
    // The current league tab's rows, as built, and its controls.
    SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT> tab_table;
    SETTING_ROW_GRID tab_grid;
    // The Game Options tab's rows and controls.
    SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT> options_table;
    SETTING_ROW_GRID options_grid;
    // The text of the box the next frame shows (the answer to a closed question).
    // The page is built again after an import, so the text is program-wide.
    inline static std::string pending_information;
    // The box the page showed last (title, text, help id), for tests and the monitor.
    std::string last_box_text;
    int32_t last_box_help = 0;

  private:
    WM_RESULT_CODE handle_command(WM_SCREEN_OBJECT* object, int32_t command);
    void build_create_game_tab();
    void build_league_panel();
    void build_league_tab();
    // What a tab's change does beyond its field: a box for a refusal, the league's new
    // name in both panels.
    void after_tab_change(int32_t command, const NEW_GAME_TAB_CONTEXT& context);
    void show_box(const char* text, int32_t help_id);
    void show_box(const char* title, const char* text, int32_t help_id);
    // "Load World Template": the template dialog over the page, on the game under
    // creation.
    void open_template_dialog();
    // "Save this Setup as Template": the name dialog.
    void open_template_name_dialog();
    // The name dialog's "Save Template": the typed name checked, then the game under
    // creation written as that template; true when the name dialog may close.
    bool save_template(WM_SCREEN_OBJECT* button);
    void request_page_rebuild();
    // "Add Historical Major League": the folder chooser, then the import options.
    void open_historical_folder_chooser();
    // Runs the import on the creation database; false (after the error box) when it
    // failed.
    bool import_historical_league();
    // The start screen's import of a league folder of the previous generation: the
    // chooser of its league.dat, then the six steps on the chosen folder.
    void open_previous_league_chooser();
    void import_previous_league(WM_SCREEN_OBJECT* button);
    void open_manager_dialog();
    LEAGUE* get_selected_league();

    PANEL_FRAME_TAB setup_tabs[2];
    PANEL_FRAME_TAB league_tabs[5];
    std::unique_ptr<START_YEAR_EDIT> year_edit;
    // The leagues' own "Hold Draft" ticks, kept when the year field's edit is let go (a
    // page built again, or another tab's page taking this one's place), so that a year
    // typed later gives them back their own; they belong to the game being made.
    static inline std::map<int32_t, bool> own_draft_ticks;
    static inline const DATABASE* ticks_game = nullptr;
    // The year field's edit, begun when first needed.
    START_YEAR_EDIT* begin_year_edit();
    // Lets the year field's edit go, keeping what it knew of the leagues' own ticks.
    void end_year_edit();
};

// The start screen's "New Custom Game" and the main menu's "Create New Game": a fresh
// game under creation, both bars' menus off, and the page built. Its Cancel leads back
// where it was opened from: the start screen, or the open game's pages.
void open_new_game_page(bool open_import, bool from_start_screen = false);
// Whether the page under creation was opened from the start screen (its tabs build the
// page again, so the page itself cannot keep it).
extern bool new_game_from_start_screen;
// The shell command registrations of the page (start screen 3 and 16, main menu 32).
// Start screen 16 builds the page with the previous-generation league chooser on its
// first frame.
void register_new_game_commands();
