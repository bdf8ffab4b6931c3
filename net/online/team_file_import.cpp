/*
 * Moves one club's team file between the open game and the league's FTP server, in either
 * direction. An import takes the file from the server to the temp folder, then to the import and
 * export folder, where the team reads it; an export writes it into that folder first and then
 * sends it. Once the needed game folders and team are known to exist, a run ends in one message
 * box, and the progress bar is closed before that box appears. Code 0 means success for both the
 * FTP calls and the import.
 */
#include "net/online/team_file_import.h"

#include "model/teams/team_files.h"

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "net/online/online_ftp.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/translation.h"
#include "util/file_operations.h"

namespace team_file_import_impl
{
// The index is the import's result code. Slot 0 stays null because 0 means success, so a lookup
// has to keep to 1 .. 5.
constexpr const char* refusal_texts[] = {
    nullptr,
    "Team file has been loaded from the server, but not imported. The file could not be opened.",
    "Team file has been loaded from the server, but not imported. It contains a wrong game date.",
    "Team file has been loaded from the server, but not imported. It contains a wrong number of games played.",
    "Team file has been loaded from the server, but not imported. It contains a wrong team id.",
    "Team file has been loaded from the server, but not imported. It was exported using a different version of "
    "the game.",
};
// Only this fixed part is translated; the number and the full stop are added afterwards, so code
// 42 ends in "The error code is 42."
constexpr const char* corrupt_text = "Team file has been loaded from the server, but not imported. It is either "
                                     "corrupt, incomplete or has an old file format. The error code is ";

// A null page is allowed: the transfer then runs the same way without telling its outcome.
void show(TEAM_FILE_MESSAGE_PAGE* page, const char* title, const char* text)
{
    if (page != nullptr)
        page->show_team_file_message(title, text);
}
} // namespace team_file_import_impl

const char* get_team_file_import_error_text(uint16_t code, char* buffer, int32_t buffer_size)
{
    using namespace team_file_import_impl;
    // The result is never null, even without a buffer. Otherwise it is the caller's own buffer,
    // valid only as long as that lives, and a text that is too long is cut to fit.
    if (buffer == nullptr || buffer_size <= 0)
        return "";
    if (code >= 1 && code <= 5)
        std::snprintf(buffer, static_cast<size_t>(buffer_size), "%s", translate(refusal_texts[code]));
    else if (code == TEAM_FILE_NOT_SIGNED)
        std::snprintf(buffer, static_cast<size_t>(buffer_size), "%s",
                      translate("Team file has been loaded from the server, but not imported. It was not signed "
                                "with this team's key."));
    else
        std::snprintf(buffer, static_cast<size_t>(buffer_size), "%s%u.", translate(corrupt_text),
                      static_cast<unsigned>(code));
    return buffer;
}

void import_team_file_from_server(TEAM_FILE_MESSAGE_PAGE* page, TEAM* team, int32_t handling)
{
    using namespace team_file_import_impl;
    // Returns without a box: each of these is dereferenced further down.
    if (team == nullptr || db == nullptr || db->world == nullptr || db->temp_folder == nullptr ||
        db->import_export_folder == nullptr)
        return;
    // The same name serves on the server, in the temp folder and in the import and export folder.
    const KWEL_STRING name = team->get_team_file_name();
    const std::string remote = db->world->team_exports_directory.c_str();

    const std::string loading = std::string("Loading file ") + name.c_str() + " from server...";
    app_hooks().show_progress_bar("Please wait...", loading.c_str(), 2, false);
    app_hooks().step_progress_bar();
    // A partial file of an earlier try must not pass for this one.
    if (does_file_exist(name.c_str(), *db->temp_folder))
        db->temp_folder->delete_file(name.c_str());
    const FTP_RESULT_CODE code = ftp_download_team_file(*db->temp_folder, name.c_str(), remote.c_str());
    // Closed before the code is looked at, so neither outcome leaves the bar open behind a message
    // box.
    app_hooks().close_progress_bar();
    if (code != 0)
    {
        const std::string text = std::string(translate("Could not import team file from FTP server.\nError ")) +
                                 std::to_string(code) +
                                 ": " + ftp_get_error_text(code).c_str();
        show(page, translate("Error!"), text.c_str());
        return;
    }

    // The older local file goes only after the download has succeeded, so a failed transfer leaves
    // it in place. It is removed before the move so that it cannot be taken for the new one.
    if (does_file_exist(name.c_str(), *db->import_export_folder))
        db->import_export_folder->delete_file(name.c_str());
    // A move that fails is told with the text of code 1, since the import then has no file to
    // open.
    if (!db->temp_folder->rename_file(name.c_str(), *db->import_export_folder, name.c_str()))
    {
        char buffer[512];
        show(page, translate("Error!"), get_team_file_import_error_text(1, buffer, sizeof(buffer)));
        return;
    }

    const uint16_t result = team->import_team_file();
    if (result != 0)
    {
        // The file stays where it is, here and on the server, for the next try.
        char buffer[512];
        show(page, translate("Error!"), get_team_file_import_error_text(result, buffer, sizeof(buffer)));
        return;
    }
    // Reached only with result 0. The local copy is settled first, then the server's with the same
    // handling; a value other than 1 or 2 leaves both as they are.
    if (handling == 1)
        team->delete_team_file();
    else if (handling == 2)
        team->mark_team_file_imported();
    if (handling == 1 || handling == 2)
        ftp_settle_server_team_file(name.c_str(), remote.c_str(), handling);
    show(page, translate("Done!"), translate("Team file imported successfully!"));
}

void export_team_file_to_server(TEAM_FILE_MESSAGE_PAGE* page, TEAM* team)
{
    using namespace team_file_import_impl;
    if (team == nullptr || db == nullptr || db->world == nullptr || db->import_export_folder == nullptr)
        return;
    // The upload sends the file written here, so a failed export stops before the server is
    // contacted and no older file goes out in its place.
    if (!team->export_team_file())
    {
        show(page, translate("Error!"), translate("Could not export team."));
        return;
    }
    const KWEL_STRING name = team->get_team_file_name();
    const std::string uploading = std::string("Uploading file ") + name.c_str() + " to server...";
    app_hooks().show_progress_bar("Please wait...", uploading.c_str(), 2, false);
    app_hooks().step_progress_bar();
    const FTP_RESULT_CODE code =
        ftp_upload_team_file(*db->import_export_folder, name.c_str(), db->world->team_exports_directory.c_str());
    app_hooks().close_progress_bar();
    if (code != 0)
    {
        const std::string text = std::string(translate("Could not upload file. Error ")) + std::to_string(code) +
                                 ": " + ftp_get_error_text(code).c_str();
        show(page, translate("Error!"), text.c_str());
        return;
    }
    show(page, translate("Success"), translate("The file has been uploaded."));
}
