#pragma once
// PREFERENCES_DIALOG: the program-wide preferences in one column of choice lists, with
// Reset, "Open config folder" and "Restore game". Nothing is applied while it is open
// (but a user data folder picked with the chooser): the owner's OK calls
// action_changes and then apply_user_data_path.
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
class WM_LIST_BOX;
class WM_TEXT_EDIT;

class PREFERENCES_DIALOG : public DIALOG_BASE
{
  public:
    // The rows of the choice lists, in the dialog's order (17 is the user data path).
    enum ROW : int32_t
    {
        ROW_HEIGHT_UNIT = 0,
        ROW_WEIGHT_UNIT,
        ROW_SOUND,
        ROW_AUTOPLAY,
        ROW_MENUS,
        ROW_LISTS,
        ROW_DISPLAY,
        ROW_WINDOW_SIZE,
        ROW_START_PAGE,
        ROW_SKIN,
        ROW_DELIMITER,
        ROW_HELP,
        ROW_ONLINE,
        ROW_FACEGEN,
        ROW_FACEGEN_MODE,
        ROW_FACEGEN_ANGLE,
        ROW_FACEGEN_ZOOM,
        ROW_USER_DATA,
        ROW_TEAM_FILES,
        ROW_COUNT,
    };
    enum : int32_t
    {
        SELECT_PATH_COMMAND = 101,
        CONFIG_OK_COMMAND = 102,
        CONFIG_CANCEL_COMMAND = 103,
        CHOOSER_SELECT_COMMAND = 104,
        CLOSE_COMMAND = 105,
        CHOOSER_HELP_COMMAND = 106,
        RESTORE_CLOSE_COMMAND = 110,
    };

    // One to three buttons (positive, negative, cancel kinds) as for DIALOG_BASE.
    PREFERENCES_DIALOG(GUI_SKIN* skin, const char* title, const DIALOG_BUTTON_SPEC* buttons, int32_t count);
    ~PREFERENCES_DIALOG() override;

    bool create_objects();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);
    bool action_changes();
    // 0 changed and written, 1 unchanged (or the write failed), 2 no such folder.
    int32_t apply_user_data_path();
    // The Reset button's work.
    void reset_choices();

    WM_LIST_BOX* get_list(int32_t row) const
    {
        return row >= 0 && row < ROW_COUNT ? lists[static_cast<size_t>(row)] : nullptr;
    }
    WM_TEXT_EDIT* get_path_edit() const { return path_edit; }
    WM_BUTTON* get_reset_button() const { return reset_button; }
    const std::vector<std::string>& get_skin_names() const { return skin_names; }

  private:
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command);
    WM_LIST_BOX* add_list(int32_t row, const char* label, const char* const* captions, const int32_t* values,
                          int32_t count, int32_t selected_value);
    void select_current_settings(bool building);
    bool fill_start_pages();
    void take_chosen_user_data_folder(const FOLDER& chosen);
    void show_box(const char* title, const char* text, intptr_t help_command);

    GUI_SKIN* skin = nullptr;
    WM_LIST_BOX* lists[ROW_COUNT] = {};
    WM_TEXT_EDIT* path_edit = nullptr;
    WM_BUTTON* reset_button = nullptr;
    WM_BUTTON* config_button = nullptr;
    WM_BUTTON* restore_button = nullptr;
    WM_GRID* grid = nullptr;
    int32_t skin_index_at_opening = 0;
    std::string path_at_opening;
    FOLDER base_folder;
    std::vector<std::string> skin_names;
};
