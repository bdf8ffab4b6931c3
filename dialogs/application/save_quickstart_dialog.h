#pragma once
// SAVE_QUICKSTART_DIALOG: "Save Game as Quickstart...", behind the main menu's entry of
// that name. The user types a name and a description; "SAVE" saves the open game and
// copies its folder to "<name>.quick" in $MYCUSTDATA/quickstart_games with the
// description in description.txt, where the start screen's quick-start loader finds it.
// The name passes the one check of typed names (and the entry's 20 characters); an
// existing quick-start game is never replaced. The save and the copy are checked: a
// failure removes the partial folder and says why.
//
// Main thread only.
#include <cstdint>

#include "gui/app/dialog_base.h"
#include "platform/kwel_string.h"

class FOLDER;
class TEXT_BOX_BASE;
class WM_BUTTON;
class WM_GRID;
class WM_TEXT_EDIT;

class SAVE_QUICKSTART_DIALOG : public DIALOG_BASE
{
  public:
    enum : int32_t
    {
        SAVE_COMMAND = 1,
        CANCEL_COMMAND = 2,
        DESCRIPTION_COMMAND = 3,
        NAME_COMMAND = 4,
        CLOSE_BOX_COMMAND = -5,
    };
    // The name entry's length.
    static constexpr int16_t NAME_LIMIT = 20;

    SAVE_QUICKSTART_DIALOG();
    ~SAVE_QUICKSTART_DIALOG() override;

    bool setup();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);

    // "SAVE": the quick-start game written; the page manager's result (4 closes the
    // dialog; 0 keeps it open under an error box).
    WM_RESULT_CODE save();
    // SAVE is on while both texts hold something.
    void update_save_button();
    // The copy of the game folder (tests put a failing one in).
    static bool (*copy_game_folder)(const FOLDER& source, const FOLDER& target);

    WM_GRID* grid = nullptr;
    WM_BUTTON* save_button = nullptr;
    WM_BUTTON* cancel_button = nullptr;
    WM_TEXT_EDIT* name_edit = nullptr;
    TEXT_BOX_BASE* description_box = nullptr;
    KWEL_STRING quickstart_name;
    KWEL_STRING quickstart_description;
    // The last error box's text (empty when none was shown).
    KWEL_STRING last_error;

  private:
    void show_error(const char* text, intptr_t help_command);
};

// Registers the main menu's command for the dialog; the application dialogs' table
// calls it.
void register_save_quickstart_dialog();
