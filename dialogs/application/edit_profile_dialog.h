#pragma once
// EDIT_PROFILE_DIALOG ("Edit Profile 'name'"): one settings profile of the open game (the
// file name + ".cfg" in the game's settings folder) as a column of check boxes, one per
// numbered setting, each on (1) or off (0). "Activate all" and "Deactivate all" switch
// every box. The dialog's "Save" and "Cancel" report to the opener, which calls
// store_profile on "Save"; nothing is written otherwise. A profile that could not be read
// is never saved over: its "Save" is disabled and the failure is reported once.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "gui/app/dialog_base.h"
#include "platform/kwel_string.h"

class GUI_SKIN;
class SETTINGS_PROFILE;
class WM_CHECK_BOX;
class WM_GRID;

class EDIT_PROFILE_DIALOG : public DIALOG_BASE
{
  public:
    static constexpr intptr_t ACTIVATE_ALL = -1101;
    static constexpr intptr_t DEACTIVATE_ALL = -1100;
    static constexpr int32_t HELP_ID = 1015;
    static constexpr int16_t WIDTH = 600;
    static constexpr int16_t HEIGHT = 700;

    // "Save" sends (save_owner, save_command), "Cancel" (cancel_owner, cancel_command),
    // both to the callback.
    EDIT_PROFILE_DIALOG(const char* profile_name, intptr_t save_owner, intptr_t save_command, intptr_t cancel_owner,
                        intptr_t cancel_command, WM_CALLBACK callback, GUI_SKIN* skin = nullptr);
    ~EDIT_PROFILE_DIALOG() override;

    // Builds the grids and reads the profile; false without a game or a name.
    bool setup();
    // Every box's state into its item (1 or 0), then the profile saved; false when it
    // was not written (or was never read).
    bool store_profile();
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);
    WM_RESULT_CODE monitor() override;

    // The dialog's height on a screen of that height.
    static int16_t height_for_screen(int16_t screen_height);

    const std::vector<WM_CHECK_BOX*>& get_boxes() const { return boxes; }
    bool is_profile_loaded() const { return loaded; }
    WM_GRID* right_grid = nullptr;

  private:
    KWEL_STRING profile_name;
    std::unique_ptr<SETTINGS_PROFILE> profile;
    std::vector<WM_CHECK_BOX*> boxes;
    bool loaded = false;
};
