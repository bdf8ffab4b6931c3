#pragma once
// What every online-league feature does on top of the FTP client: the shared result
// codes and their texts, entering a remote folder (creating the levels it lacks) and
// moving one file between a folder of the open game and the league's FTP server.
//
// The transfer functions log in with the open game's world (host, user, password from
// the private password file, port), refuse an empty host or user and a port below 1,
// and always end their connection before they return, so no caller holds one.
#include <cstdint>

class FOLDER;
class FTP_CONNECTION;
class KWEL_STRING;

// 0 success; -101 .. -105 download errors; -201 .. -204 upload errors.
typedef int32_t FTP_RESULT_CODE;

enum : int32_t
{
    FTP_RESULT_SUCCESS = 0,
    FTP_DOWNLOAD_CONNECT_ERROR = -101,
    FTP_DOWNLOAD_TRANSFER_ERROR = -102,
    FTP_DOWNLOAD_WRONG_PATH = -103,
    FTP_DOWNLOAD_FILE_NOT_FOUND = -104,
    FTP_DOWNLOAD_UNKNOWN_ERROR = -105,
    FTP_UPLOAD_CONNECT_ERROR = -201,
    FTP_UPLOAD_TRANSFER_ERROR = -202,
    FTP_UPLOAD_WRONG_PATH = -203,
    FTP_UPLOAD_WRONG_BASE_FOLDER = -204,
};

// What the league's settings ask for a team file on the server once it was imported.
enum : int32_t
{
    FTP_SERVER_COPY_KEEP = 0,
    FTP_SERVER_COPY_DELETE = 1,
    FTP_SERVER_COPY_MARK_IMPORTED = 2,
};

// The English text of a result code ("" for 0 and for every value without one).
KWEL_STRING ftp_get_error_text(FTP_RESULT_CODE code);

// Creates and enters every level of the path on a logged-in connection, building each
// level from the server's root (/a, then /a/b). A path without a leading "/" counts
// from the root all the same. True on success and for an empty path (nothing sent);
// false for a null connection or a level that can neither be entered nor created.
bool ftp_make_path(FTP_CONNECTION* connection, const KWEL_STRING& path);

// Makes the folder the server's current folder, creating the missing levels; true when
// it is current at the end. A folder that exists costs exactly one CWD. Folder texts
// count from the server's root: one without a leading "/" (or an empty one) gets it.
bool ftp_change_to_base_folder(FTP_CONNECTION* connection, const KWEL_STRING& path);

// Fetches the file from the remote folder (empty: the login folder) into the local
// folder under its own name. The server copy is left as it is: the importer settles it
// with ftp_settle_server_team_file only once the import succeeded.
// Returns 0, -101 (connect or login), -103 (folder), -102 (transfer).
FTP_RESULT_CODE ftp_download_team_file(const FOLDER& local_folder, const char* file_name,
                                       const char* remote_folder);

// Sends the file of the local folder into the remote folder under the same name.
// Returns 0, -201 (connect or login), -203 (folder), -202 (transfer, a missing local
// file included).
FTP_RESULT_CODE ftp_upload_team_file(const FOLDER& local_folder, const char* file_name,
                                     const char* remote_folder);

// After a successful import: keeps (FTP_SERVER_COPY_KEEP), deletes or renames the server
// copy to its name + ".imported_" + the local YYYYMMDD_HHMMSS stamp, as `handling` says.
// Returns 0, -101 (connect or login), -103 (folder), -105 (the server refused the
// DELE or the rename). Keeping sends nothing and answers 0.
FTP_RESULT_CODE ftp_settle_server_team_file(const char* file_name, const char* remote_folder,
                                            int32_t handling);
