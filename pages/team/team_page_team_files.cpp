// The team page's "Import/Export" menu: the club's team file written for the league's
// commissioner, read back from the import and export folder, and both over the league's
// FTP server.
#include <string>

#include "app/framework/app_globals.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "net/online/team_file_import.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "pages/team/team_page_files_messages.h"
#include "platform/folder.h"
#include "platform/translation.h"

using namespace team_page;

// The same menu is stored twice: team_file_menu keeps it by its purpose, while bottom_menu takes
// whichever menu the open tab puts under the panel. The choices come back to
// handle_team_file_command by their CMD numbers.
void TEAM_PAGE::add_team_file_menu()
{
    WM_MENU* menu = make_action_menu(translate("Import/Export"));
    menu->add_command(translate("Export Team"), page_handle_callback, CMD_EXPORT, 0, false);
    menu->add_command(translate("Import Team"), page_handle_callback, CMD_IMPORT, 0, false);
    menu->add_command(translate("Export Team via FTP"), page_handle_callback, CMD_EXPORT_FTP, 0, true);
    menu->add_command(translate("Import Team via FTP"), page_handle_callback, CMD_IMPORT_FTP, 0, false);
    team_file_menu = menu;
    bottom_menu = menu;
    panel_frame->add_bottom_object(menu);
}

WM_RESULT_CODE TEAM_PAGE::handle_team_file_command(int32_t command)
{
    // One check covers all four commands; the export answer below reads the folder's path without
    // testing it again.
    if (team == nullptr || db == nullptr || db->world == nullptr || db->import_export_folder == nullptr)
        return WM_RESULT_NOTHING;
    PAGE_TEAM_FILE_MESSAGES messages(this);
    // What becomes of the file after a good import: 1 deletes it, 2 marks it as imported, and
    // other values leave it as it is.
    const int32_t handling = app_settings.handle_team_files_after_import;
    switch (command)
    {
    case CMD_EXPORT:
    {
        if (!team->export_team_file())
        {
            message_box_ok_help(translate("Error!"), translate("Could not export team."), 0);
            return WM_RESULT_NOTHING;
        }
        const std::string text = std::string(translate("Team export successfully generated:")) + "\n" +
                                 db->import_export_folder->get_path() + "/" + team->get_team_file_name().c_str();
        message_box_ok_help(translate("Done!"), text.c_str(), 0);
        return WM_RESULT_NOTHING;
    }
    case CMD_IMPORT:
    {
        // Here 0 means success, the reverse of export_team_file, which returns true when it
        // worked. The file is deleted or marked only after success, so a failed import can be
        // tried again with the same file.
        if (team->import_team_file() != 0)
            message_box_ok_help(translate("Error!"), translate("Could not import team."), 0);
        else
        {
            if (handling == 1)
                team->delete_team_file();
            else if (handling == 2)
                team->mark_team_file_imported();
            message_box_ok_help(translate("Done!"), translate("Team imported successfully!"), 0);
        }
        break;
    }
    case CMD_EXPORT_FTP:
        export_team_file_to_server(&messages, team);
        return WM_RESULT_NOTHING;
    case CMD_IMPORT_FTP:
        import_team_file_from_server(&messages, team, handling);
        break;
    default:
        return WM_RESULT_NOTHING;
    }
    // Reached by the two imports, even a failed one, because they may have changed the club the
    // page shows. The exports return earlier and leave the page standing.
    if (manager != nullptr)
        manager->request_rebuild(static_cast<int16_t>(area));
    return WM_RESULT_NOTHING;
}
