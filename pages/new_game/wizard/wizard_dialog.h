#pragma once
// WIZARD_DIALOG ("League Creation Wizard"): one league built step by step on the
// database it is given: the game under creation (opened from the new game page) or the
// open game (see open_wizard_on_open_game). Fictional and standard leagues and the
// leagues of a world template; every page writes its records at once through the
// settings rows, the last step starts the new game or adds the league to the running
// world. The year the last page sets is kept by the wizard and reaches the world only
// on the last step or "Advanced Mode".
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"
#include "pages/new_game/new_game_tab_context.h"
#include "pages/new_game/wizard/wizard_steps.h"
#include "pages/setting_rows/setting_command_table.h"
#include "pages/setting_rows/setting_row_grid.h"

class DATABASE;
class HUMAN_MANAGER;
class WM_BUTTON;
class WM_SCRIPT;

enum WIZARD_COMMAND : int32_t
{
    WIZARD_NEXT = -1,
    WIZARD_PREVIOUS = -2,
    WIZARD_CANCEL = -3,
    WIZARD_CANCEL_YES = -4,
    WIZARD_ADVANCED = -5,
    WIZARD_ALWAYS_OPEN = 6000,
    WIZARD_CANCEL_NO = 6001,
    WIZARD_CREATE_FICTIONAL = 6002,
    WIZARD_CREATE_HISTORICAL = 6003,
    WIZARD_CREATE_STANDARD = 6004,
    WIZARD_CREATE_FROM_TEMPLATE = 6005,
    WIZARD_LAST_NAME = 6006,
    WIZARD_FIRST_NAME = 6007,
    WIZARD_TEAM = 6010,
    WIZARD_COMMISSIONER = 6011,
    WIZARD_START_YEAR = 6016,
    WIZARD_GAME_NAME = 6017,
    // The standard setups: this base plus the row of "Add Standard Leagues".
    WIZARD_STANDARD_ROW = 6020,
    WIZARD_PRESET = 6042,
    // The minor league levels 2 to 6: this base plus the level.
    WIZARD_MINOR_LEVEL = 70000,
};

class WIZARD_DIALOG : public DIALOG_BASE
{
  public:
    explicit WIZARD_DIALOG(DATABASE* database);
    ~WIZARD_DIALOG() override;

    // Builds the page of the current mode and step; false when the page needs the
    // league under creation and the database no longer holds it.
    bool create_step();
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);
    // The settings rows' controls: the dialog and the record id the control carries.
    static WM_RESULT_CODE handle_row_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t id);
    WM_RESULT_CODE monitor() override;
    // What a command of the wizard does (its buttons, the mode and standard pages);
    // the result code a callback gives.
    WM_RESULT_CODE run_command(int32_t command);

    void set_structure_preset(int32_t preset);
    void read_league_structure();
    bool is_on_creation() const;
    NEW_GAME_TAB_CONTEXT make_context();

    DATABASE* database = nullptr;
    WIZARD_MODE mode = WIZARD_MODE_NONE;
    int32_t step = 0;
    int32_t created_league_id = -1;
    bool step_rebuild_requested = false;
    uint8_t minor_levels[5] = {1, 1, 1, 1, 1};
    NEW_LEAGUE_STRUCTURE structure;
    int32_t structure_preset = 1;
    HUMAN_MANAGER* manager = nullptr;
    KWEL_STRING first_name{"Joe"};
    KWEL_STRING last_name{"Unknown"};
    // The starting year the last page sets, the world's only at the end.
    int32_t local_year = 0;
    WIZARD_STEP current;
    WM_BUTTON* previous_button = nullptr;
    WM_BUTTON* next_button = nullptr;
    WM_BUTTON* advanced_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    // The objects of the current page, removed when the next page is built.
    std::vector<WM_SCREEN_OBJECT*> page_objects;
    // The current page's rows and controls.
    SETTING_COMMAND_TABLE<NEW_GAME_TAB_CONTEXT> table;
    SETTING_ROW_GRID grid;
    // The box the wizard showed last, for tests.
    std::string last_box_text;

  private:
    WM_RESULT_CODE next_step();
    WM_RESULT_CODE finish();
    void hand_over_manager();
    void show_box(const char* title, const char* text);
    void build_mode_page();
    void build_standard_page();
    void build_rows_page(const char* text, std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> rows);
    std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_page_rows(WIZARD_PAGE page);
    void add_minor_leagues();
    // Next on the historical database page; false (the box shown) when it failed.
    bool import_historical_league();
    void open_historical_folder_chooser();
};

// The entry the game setup page of an open game calls: the wizard over the current
// page, on the open game. Null when no game is open.
WIZARD_DIALOG* open_wizard_on_open_game();
// The new game page's "Add League via Wizard" and its monitor: the wizard over the
// page, on the game under creation.
WIZARD_DIALOG* open_wizard_on_new_game();
