#pragma once
// LOAD_QUICKSTART_DIALOG: starts a new game from a quick-start game, a ready game
// folder named "<name>.quick" in $MYCUSTDATA/quickstart_games with a description.txt.
// "CREATE GAME" copies it to "<typed name>.lg" in $SAVEDGAMES, opens the copy, takes
// its human managers away and lets the user set up his own in ADD_MANAGER_DIALOG; once
// that is confirmed the program leaves the start screen for the manager's home page.
//
// The name field tells the dialog of every change, so the name CREATE GAME takes is the
// one the field shows, typed with or without Return, and it survives the rebuild a
// selection makes. The typed name passes the one check of typed names. The copy and its opening are
// checked before the open game is given up: the open game is saved first (a failed
// save stops everything), and a copy that fails or does not open is removed again
// while the open game stays open as it was.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"

class ADD_MANAGER_DIALOG;
class GUI_SKIN;
class WM_BUTTON;
class WM_GRID;
class WM_TEXT_EDIT;

class LOAD_QUICKSTART_DIALOG : public DIALOG_BASE
{
  public:
    enum : int32_t
    {
        NAME_COMMAND = -3,
        CANCEL_COMMAND = -2,
        CREATE_COMMAND = -1,
        MANAGERS_OK_COMMAND = 5,
        CLOSE_BOX_COMMAND = -5,
        MANAGERS_CANCEL_COMMAND = -7,
    };

    explicit LOAD_QUICKSTART_DIALOG(GUI_SKIN* skin = nullptr);
    ~LOAD_QUICKSTART_DIALOG() override;

    void list_games();
    KWEL_STRING get_game_name(int32_t index) const;
    bool setup();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);

    int32_t get_game_count() const { return static_cast<int32_t>(names.size()); }
    int32_t get_selected_index() const { return selected_index; }
    const KWEL_STRING& get_description() const { return description; }
    const KWEL_STRING& get_typed_name() const { return game_name; }
    WM_BUTTON* get_create_button() const { return create_button; }
    WM_TEXT_EDIT* get_name_field() const { return name_field; }
    WM_GRID* get_list_grid() const { return list_grid; }
    ADD_MANAGER_DIALOG* get_managers_dialog() const { return managers_dialog; }
    bool is_game_created() const { return game_created; }

  private:
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command);
    void select_game(int32_t index);
    void update_create_button();
    void create_game();
    void show_error(const char* text, intptr_t help_command);

    GUI_SKIN* skin = nullptr;
    FOLDER quickstart_folder;
    KWEL_STRING game_name{"New Game"};
    KWEL_STRING description;
    std::vector<std::string> names;
    int32_t selected_index = -1;
    bool refresh_pending = false;
    bool game_created = false;
    WM_GRID* list_grid = nullptr;
    WM_GRID* entry_grid = nullptr;
    WM_BUTTON* create_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    WM_TEXT_EDIT* name_field = nullptr;
    ADD_MANAGER_DIALOG* managers_dialog = nullptr;
};
