#pragma once
// RESTORE_DIALOG ("Restore Database from Backup"): lists the backup sets of the backup
// folder (entries ending in ".lg") and copies the chosen one into a new game folder of
// $SAVEDGAMES under the typed name. The name passes the one check of typed names; the
// open game's name (in any letter case) and a folder that already exists are refused,
// so a restore never writes over or into an existing folder. The copy is
// restore_database_from_backup's (built aside, files 0600, folders 0700).
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"

class GUI_SKIN;
class WM_GRID;

class RESTORE_DIALOG : public DIALOG_BASE
{
  public:
    enum : int32_t
    {
        CLOSE_COMMAND = 100,
        START_RESTORE_COMMAND = 101,
        TARGET_COMMAND = 102,
        SELECT_FOLDER_COMMAND = 103,
        CHOOSER_HELP_COMMAND = 104,
        CHOOSER_SELECT_COMMAND = 105,
        CHOOSER_CANCEL_COMMAND = 106,
        FIRST_SET_COMMAND = 108,
    };

    RESTORE_DIALOG(GUI_SKIN* skin, const char* help_caption, intptr_t help_owner, intptr_t help_command,
                   const char* close_caption, intptr_t close_owner, intptr_t close_command,
                   WM_CALLBACK callback);
    ~RESTORE_DIALOG() override;

    void scan_backup_sets();
    bool setup();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);
    // True when the restore ran and succeeded; every refusal leaves the files as they
    // were and the dialog open.
    static bool start_restore(RESTORE_DIALOG* dialog);

    int32_t get_set_count() const { return static_cast<int32_t>(names.size()); }
    const std::string& get_set_name(int32_t index) const { return names[static_cast<size_t>(index)]; }
    int32_t get_selected_index() const { return selected_index; }
    void set_target_name(const char* text) { target_name = text != nullptr ? text : ""; }
    const FOLDER& get_backup_folder() const { return backup_folder; }
    WM_GRID* get_list() const { return list; }

  private:
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command);
    bool restore();

    GUI_SKIN* skin = nullptr;
    FOLDER backup_folder;
    std::vector<std::string> names;
    int32_t selected_index = -1;
    std::string selected_name;
    std::string target_name;
    bool rebuild = false;
    WM_GRID* list = nullptr;
};
