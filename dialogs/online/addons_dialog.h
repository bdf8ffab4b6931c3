#pragma once
// ADDONS_DIALOG, the "Add-Ons Center" of the main menu's "Add-Ons Central": the servers
// it knows and the add-ons they offer on the left, the selected add-on's details on the
// right; servers are added by the address of their list, lists reloaded, add-ons
// downloaded into $MYUSERDATA/addons/downloads and installed after the user saw where
// they go and what they hold. The lists and transfers are ADDONS_LISTS'; the dialog
// adds the window and the open game (league targets, and the team pictures a league
// add-on brings take effect at once).
//
// Main thread only; one Add-Ons Center at a time.
#include <cstdint>

#include "gui/app/dialog_base.h"
#include "net/addons/addons_lists.h"

class ENTER_TEXT_DIALOG;
class WM_GRID;
class WM_SCRIPT;

class ADDONS_DIALOG : public DIALOG_BASE, public ADDONS_LISTS
{
  public:
    enum : int32_t
    {
        // The main menu's "Add-Ons Central" (its number in the main menu's table).
        MENU_COMMAND = 30005,
        ADD_SERVER_COMMAND = 1,
        RELOAD_COMMAND = 2,
        SAVE_SERVER_COMMAND = 3,
        CANCEL_SERVER_COMMAND = 4,
        CLOSE_COMMAND = 5,
        HELP_COMMAND = 99,
        REMOVE_SERVER_FIRST = 100,
        DOWNLOAD_FIRST = 5000,
        INSTALL_FIRST = 10000,
        SELECT_FIRST = 15000,
        FORUM_FIRST = 20000,
    };
    explicit ADDONS_DIALOG(GUI_SKIN* skin = nullptr);
    // Writes addons.xml when the lists changed.
    ~ADDONS_DIALOG() override;
    bool setup();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);
    int32_t get_selected() const { return selected; }
    // The text a target shows ("User data folder", ...).
    static const char* describe_target(const std::string& target);

  private:
    WM_RESULT_CODE handle(intptr_t command);
    void use_open_game();
    GUI_SKIN* skin = nullptr;
    bool rebuild = false;
    int32_t selected = -1;
    ENTER_TEXT_DIALOG* server_dialog = nullptr;
    FOLDER game_folder;
    FOLDER images_folder;
};

// Registers "Add-Ons Central" with the main menu.
void register_addons_dialog();
