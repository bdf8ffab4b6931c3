#pragma once
// BACKUP_DIALOG ("Database Backup"): saves the open game and copies its folder into the
// backup folder (path_backups of the "paths" file, else $MYUSERDATA/backups), only
// what changed since the last backup or, with "Copy all files", everything. The copying
// and its result box are make_backup_of_database's. "Select folder" picks another
// backup folder, which becomes the setting of both backup dialogs.
//
// Main thread only.
#include <cstdint>

#include "gui/app/dialog_base.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"

class GUI_SKIN;
class WM_BUTTON;
class WM_SCRIPT;

class BACKUP_DIALOG : public DIALOG_BASE
{
  public:
    enum : int32_t
    {
        CLOSE_COMMAND = 100,
        START_BACKUP_COMMAND = 101,
        COPY_ALL_COMMAND = 102,
        SELECT_FOLDER_COMMAND = 104,
        CHOOSER_HELP_COMMAND = 105,
        CHOOSER_SELECT_COMMAND = 106,
        CHOOSER_CANCEL_COMMAND = 107,
        OPEN_FOLDER_COMMAND = 108,
    };

    // A help-kind and a positive-kind button with their owners and commands.
    BACKUP_DIALOG(GUI_SKIN* skin, const char* game_folder_name, const char* help_caption, intptr_t help_owner,
                  intptr_t help_command, const char* close_caption, intptr_t close_owner,
                  intptr_t close_command, WM_CALLBACK callback);
    ~BACKUP_DIALOG() override;

    bool setup();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);
    // Takes a folder chosen for the backups: shown, and stored as path_backups.
    bool take_backup_folder(const FOLDER& folder);

    const FOLDER& get_backup_folder() const { return backup_folder; }
    WM_SCRIPT* get_path_label() const { return path_label; }
    bool is_set_up() const { return set_up; }

  private:
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command);

    GUI_SKIN* skin = nullptr;
    KWEL_STRING game_folder_name;
    FOLDER game_folder;
    FOLDER backup_folder;
    WM_SCRIPT* path_label = nullptr;
    bool set_up = false;
};
