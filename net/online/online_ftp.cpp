/*
 * Moves single team files between a local folder and the league's FTP server, with a complete
 * session per call: log in with the open game's settings, enter the remote folder, act on the
 * file, end the session. Download and upload share one routine that differs by direction only in
 * the transfer call and the family of result codes. Settling the server copy after an import
 * follows the same order, with a delete or a rename in the middle. The two folder functions work
 * on a connection their caller owns, so they also serve a session that stays open over many files.
 */
#include "net/online/online_ftp.h"

#include "model/database/database.h"
#include "model/world/world.h"
#include "net/ftp/ftp_connection.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "util/date_texts.h"

#include <string>
#include <vector>

namespace online_ftp_impl
{
struct ERROR_TEXT
{
    FTP_RESULT_CODE code;
    const char* text;
};

// Connect and path errors have the same text in both directions (-101 and -201 both read "Connect
// error"), so a text cannot be turned back into its code.
constexpr ERROR_TEXT error_texts[] = {
    {FTP_DOWNLOAD_CONNECT_ERROR, "Connect error"}, {FTP_DOWNLOAD_TRANSFER_ERROR, "Download error"},
    {FTP_DOWNLOAD_WRONG_PATH, "Wrong path"},       {FTP_DOWNLOAD_FILE_NOT_FOUND, "File not found"},
    {FTP_DOWNLOAD_UNKNOWN_ERROR, "Unknown error"}, {FTP_UPLOAD_CONNECT_ERROR, "Connect error"},
    {FTP_UPLOAD_TRANSFER_ERROR, "Upload error"},   {FTP_UPLOAD_WRONG_PATH, "Wrong path"},
    {FTP_UPLOAD_WRONG_BASE_FOLDER, "Wrong base folder"},
};

// Folder texts count from the server's root.
std::string rooted(const char* path)
{
    // A null path counts as empty and becomes "/"; "reports" becomes "/reports", and "/reports"
    // stays as it is.
    std::string text = path != nullptr ? path : "";
    if (text.empty() || text[0] != '/')
        text.insert(text.begin(), '/');
    return text;
}

// Logs in with the open game's league settings; false (nothing sent) when no game is
// open or the settings cannot name a server.
bool log_in(FTP_CONNECTION& connection)
{
    if (db == nullptr || db->world == nullptr)
        return false;
    const WORLD& world = *db->world;
    // The port range is checked before the cast to uint16_t below, where 65536 would wrap to 0.
    // The password is not checked, so an empty one is sent as it stands.
    if (world.ftp_host.length() == 0 || world.ftp_user.length() == 0 || world.ftp_port < 1 ||
        world.ftp_port > 65535)
        return false;
    return connection.connect(world.ftp_host.c_str(), world.ftp_user.c_str(), world.ftp_password.c_str(),
                              static_cast<uint16_t>(world.ftp_port));
}

// Quit when the login got that far, then the control connection.
void end_session(FTP_CONNECTION& connection)
{
    connection.close();
    connection.drop_connection();
}
} // namespace online_ftp_impl

namespace ofi = online_ftp_impl;

KWEL_STRING ftp_get_error_text(FTP_RESULT_CODE code)
{
    for (const ofi::ERROR_TEXT& row : ofi::error_texts)
        if (row.code == code)
            return KWEL_STRING(row.text);
    return KWEL_STRING("");
}

bool ftp_make_path(FTP_CONNECTION* connection, const KWEL_STRING& path)
{
    if (connection == nullptr)
        return false;
    const std::string text = path.c_str() != nullptr ? path.c_str() : "";
    if (text.empty())
        return true;
    std::string accumulated;
    size_t start = 0;
    // The bound includes text.size(), where find gives npos and substr an empty piece, which is
    // skipped. "/a/b" yields "", "a" and "b", so /a and then /a/b are entered; doubled or trailing
    // slashes add no level.
    while (start <= text.size())
    {
        size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty())
            continue;
        accumulated += "/" + piece;
        // Entering is tried first, so a folder is created only when the server will not enter it.
        if (connection->change_directory(accumulated.c_str()))
            continue;
        // The level is made under its full path: a relative name would land wherever
        // the failed CWD left the server.
        if (!connection->make_directory(accumulated.c_str()) || !connection->change_directory(accumulated.c_str()))
            return false;
    }
    return true;
}

bool ftp_change_to_base_folder(FTP_CONNECTION* connection, const KWEL_STRING& path)
{
    if (connection == nullptr)
        return false;
    const std::string folder = ofi::rooted(path.c_str());
    if (connection->change_directory(folder.c_str()))
        return true;
    // Reached only when the direct change failed; the walk then enters or creates one level at a
    // time.
    if (!ftp_make_path(connection, KWEL_STRING(folder.c_str())))
        return false;
    // For "/" the walk finds no pieces and answers true without a call, so this change decides the
    // result.
    return connection->change_directory(folder.c_str());
}

namespace online_ftp_impl
{
// One transfer in a session of its own: the login, the league's folder (made when
// missing), the file each way; the codes are the direction's own.
FTP_RESULT_CODE transfer_file(bool upload, const FOLDER& local_folder, const char* file_name,
                              const char* remote_folder)
{
    FTP_CONNECTION connection;
    if (!log_in(connection))
    {
        connection.drop_connection();
        return upload ? FTP_UPLOAD_CONNECT_ERROR : FTP_DOWNLOAD_CONNECT_ERROR;
    }
    FTP_RESULT_CODE result = FTP_RESULT_SUCCESS;
    // An empty remote folder leaves the session in the login folder. A folder that cannot be
    // entered skips the transfer, so the file never lands elsewhere.
    if (remote_folder != nullptr && *remote_folder != '\0' &&
        !ftp_change_to_base_folder(&connection, KWEL_STRING(remote_folder)))
        result = upload ? FTP_UPLOAD_WRONG_PATH : FTP_DOWNLOAD_WRONG_PATH;
    else if (!(upload ? connection.put_file(local_folder, file_name) : connection.get_file(local_folder, file_name)))
        result = upload ? FTP_UPLOAD_TRANSFER_ERROR : FTP_DOWNLOAD_TRANSFER_ERROR;
    end_session(connection);
    return result;
}
} // namespace online_ftp_impl

FTP_RESULT_CODE ftp_download_team_file(const FOLDER& local_folder, const char* file_name, const char* remote_folder)
{
    return ofi::transfer_file(false, local_folder, file_name, remote_folder);
}

FTP_RESULT_CODE ftp_upload_team_file(const FOLDER& local_folder, const char* file_name, const char* remote_folder)
{
    return ofi::transfer_file(true, local_folder, file_name, remote_folder);
}

FTP_RESULT_CODE ftp_settle_server_team_file(const char* file_name, const char* remote_folder, int32_t handling)
{
    // Any other value, FTP_SERVER_COPY_KEEP included, ends here before a connection is made.
    if (handling != FTP_SERVER_COPY_DELETE && handling != FTP_SERVER_COPY_MARK_IMPORTED)
        return FTP_RESULT_SUCCESS;
    FTP_CONNECTION connection;
    if (!ofi::log_in(connection))
    {
        connection.drop_connection();
        return FTP_DOWNLOAD_CONNECT_ERROR;
    }
    FTP_RESULT_CODE result = FTP_RESULT_SUCCESS;
    if (remote_folder != nullptr && *remote_folder != '\0' &&
        !ftp_change_to_base_folder(&connection, KWEL_STRING(remote_folder)))
        result = FTP_DOWNLOAD_WRONG_PATH;
    else if (handling == FTP_SERVER_COPY_DELETE)
    {
        if (!connection.delete_file(file_name))
            result = FTP_DOWNLOAD_UNKNOWN_ERROR;
    }
    else
    {
        CALENDAR_DATE now;
        now.set_to_now();
        // A file "team.dat" becomes "team.dat.imported_" plus the stamp. The null check is needed
        // because std::string cannot be built from a null pointer.
        const std::string new_name =
            std::string(file_name != nullptr ? file_name : "") + ".imported_" + get_date_time_stamp(now).c_str();
        if (!connection.rename_file(file_name, new_name.c_str()))
            result = FTP_DOWNLOAD_UNKNOWN_ERROR;
    }
    ofi::end_session(connection);
    return result;
}
