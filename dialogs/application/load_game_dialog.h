#pragma once
// LOAD_GAME_DIALOG: the stored games, the entries of $SAVEDGAMES whose names end in
// ".lg" (any letter case), as a grid of buttons filled column by column. The user
// selects one and may delete it after a question or give it another name; the open
// game can be neither. On the owner's OK the owner calls load_selected_game.
//
// A typed name goes through the one check of typed names before it becomes a folder
// name; a refusal, a name already in use and a rename the file system refuses are
// told in an "Error!" box and move nothing.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"

class GUI_SKIN;
class WM_BUTTON;
class WM_GRID;
class WM_SCRIPT;

class LOAD_GAME_DIALOG : public DIALOG_BASE
{
  public:
    // The buttons Help (help kind), OK (positive) and Cancel (cancel kind), each with
    // its owner (user data 1) and command (user data 2), all sent to callback.
    LOAD_GAME_DIALOG(GUI_SKIN* skin, const char* title, const char* help_caption, intptr_t help_owner,
                     intptr_t help_command, const char* ok_caption, intptr_t ok_owner, intptr_t ok_command,
                     const char* cancel_caption, intptr_t cancel_owner, intptr_t cancel_command,
                     WM_CALLBACK callback);
    ~LOAD_GAME_DIALOG() override;

    bool setup();
    void list_games();
    KWEL_STRING get_game_name(int32_t index) const;
    // Rebuilds the game grid (the toolkit's refresh() is the repaint of an object).
    bool refresh_grid();
    bool update_action_buttons();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);

    // Saves and closes the open game, then opens the selected one as `db`. True with
    // nothing selected (nothing changes) and when the game opened. False when the open
    // game could not be saved (it stays open, untouched: open_game_kept() is true) or
    // when the chosen game failed to open: then no game is open and no database is
    // bound to that folder.
    bool load_selected_game();
    bool open_game_kept() const { return kept_open_game; }

    int32_t get_game_count() const { return static_cast<int32_t>(names.size()); }
    int32_t get_selected_index() const { return selected_index; }
    bool is_selected() const { return selected; }
    WM_GRID* get_grid() const { return grid; }
    WM_BUTTON* get_delete_button() const { return delete_button; }
    WM_BUTTON* get_rename_button() const { return rename_button; }
    int32_t get_rows_per_column() const { return rows_per_column; }

  private:
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command);
    bool is_open_game(int32_t index) const;
    WM_RESULT_CODE rename_selected(WM_SCREEN_OBJECT* object);
    void show_error(const char* text);

    GUI_SKIN* skin = nullptr;
    FOLDER saved_games;
    std::vector<std::string> names;
    int32_t selected_index = -1;
    bool selected = false;
    bool refresh_pending = false;
    bool kept_open_game = false;
    int32_t rows_per_column = 0;
    WM_SCRIPT* label = nullptr;
    WM_BUTTON* delete_button = nullptr;
    WM_BUTTON* rename_button = nullptr;
    WM_GRID* grid = nullptr;
    DIALOG_BASE* rename_box = nullptr;
};
