/*
 * Fetches and imports the team files of the world's clubs over one FTP connection, one club per
 * call, so that a caller can show progress between the blocking transfers. The constructor builds
 * the list, connect_to_server logs in and starts a run, and download_next_file is then called
 * until the run finishes or stop_download ends it. Each result is kept in its entry as an FTP
 * status and a file status, and the view, which may be null, is told as the run moves on. The
 * server's time of an imported file is kept in a small record file, which fills the entry's local
 * date when the list is built again.
 */
#include "net/online/team_files_download.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "net/ftp/ftp_connection.h"
#include "net/net_settings.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "util/date_texts.h"

namespace team_files_download_impl
{
struct FILE_STATUS_TEXT
{
    int32_t status;
    const char* text;
};

// Searched by value and not by index, so the codes may have gaps, as between 5 and 198.
constexpr FILE_STATUS_TEXT FILE_STATUS_TEXTS[] = {
    {-1, " "},          {0, "Loaded"},        {1, "Cannot open"},   {2, "Wrong date"},
    {3, "Wrong # games"}, {4, "Wrong team ID"}, {5, "Wrong version"}, {198, "It was not signed with this team's key."},
};

// Team id 12 gives "team_12.vorn", the name used on the server and in both local folders.
std::string team_file_name(int32_t team_id) { return "team_" + std::to_string(team_id) + ".vorn"; }

// The server's "YYYYMMDDhhmmss"; unset when the text gives no whole date.
CALENDAR_DATE read_server_time(const char* text)
{
    CALENDAR_DATE date;
    date.clear();
    const std::string t = text != nullptr ? text : "";
    // Text after the fourteenth character is ignored, so a fraction of a second behind the time
    // does no harm.
    if (t.size() < 14)
        return date;
    for (size_t i = 0; i < 14; ++i)
        if (t[i] < '0' || t[i] > '9')
            return date;
    // Takes a piece by offset and length: the day is at offset 6, the month at 4 and the year at
    // 0. Since only digits got this far, two characters give at most 99 and four at most 9999,
    // which fit the casts.
    const auto part = [&](size_t from, size_t length) { return std::atoi(t.substr(from, length).c_str()); };
    date.set_date_and_time(static_cast<int8_t>(part(6, 2)), static_cast<int8_t>(part(4, 2)),
                           static_cast<int16_t>(part(0, 4)), static_cast<int8_t>(part(8, 2)),
                           static_cast<int8_t>(part(10, 2)), static_cast<int8_t>(part(12, 2)));
    if (!date.is_set())
        date.clear();
    return date;
}
} // namespace team_files_download_impl

namespace tfdi = team_files_download_impl;

TEAM_FILES_DOWNLOAD::TEAM_FILES_DOWNLOAD(DATABASE* database, int32_t handling, TEAM_FILES_DOWNLOAD_VIEW* view)
    : database(database), handling(handling), view(view)
{
    build_list();
}

TEAM_FILES_DOWNLOAD::~TEAM_FILES_DOWNLOAD()
{
    // A run may have been left before its end, so the connection can still be open here.
    if (connection != nullptr)
    {
        connection->close();
        connection->drop_connection();
    }
}

// Lists the clubs league by league, sorted by name within each. The entries keep plain TEAM
// pointers, so the teams must outlive them.
void TEAM_FILES_DOWNLOAD::build_list()
{
    entries.clear();
    if (database == nullptr || database->world == nullptr)
        return;
    const WORLD& world = *database->world;
    for (int32_t l = 0; l < world.leagues.count; ++l)
    {
        const auto* league = static_cast<const LEAGUE*>(world.leagues.items[l]);
        // Only leagues without a parent are walked.
        if (league == nullptr || league->deleted || league->parent_league_id != 0)
            continue;
        PTRARRAY teams(20);
        league->get_teams(&teams);
        teams.sort(compare_teams_by_name, 1);
        for (int32_t i = 0; i < teams.count; ++i)
        {
            auto* team = static_cast<TEAM*>(teams.items[i]);
            // Affiliates travel in their organisation's file.
            if (team == nullptr || team->deleted != 0 || team->allstar_team != 0 || team->parent_team_id != 0)
                continue;
            TEAM_FILE_ENTRY entry;
            entry.team = team;
            entry.team_id = team->team_id;
            entry.name = team->get_name(true).c_str();
            if (league->abbr.length() > 0)
                entry.name += std::string(", ") + league->abbr.c_str();
            // read_record changes the date only when it finds a valid one, so a club without a
            // record keeps this unset date.
            entry.local_date.clear();
            read_record(entry);
            entries.push_back(entry);
        }
    }
    current = 0;
}

std::string TEAM_FILES_DOWNLOAD::get_record_file_name(int32_t team_id)
{
    return "online_league_file_" + tfdi::team_file_name(team_id) + ".cfg";
}

void TEAM_FILES_DOWNLOAD::read_record(TEAM_FILE_ENTRY& entry) const
{
    if (database->settings_folder == nullptr)
        return;
    DATA_FILE* file = database->settings_folder->open_data_file(get_record_file_name(entry.team_id).c_str(), 0);
    if (file == nullptr)
        return;
    // Read into a local first, so a record that breaks off halfway does not touch the entry.
    CALENDAR_DATE date;
    if (date.get_from_data_device(file) && date.is_set())
        entry.local_date = date;
    close_data_file(file);
}

// Replaces the club's record with the server's time. The old record is deleted first, so when the
// server gave no time none remains, and that counts as success. The entry's date changes only
// after both the write and the close went well, because a failure may show up only on closing.
bool TEAM_FILES_DOWNLOAD::write_record(TEAM_FILE_ENTRY& entry, const CALENDAR_DATE& server_date) const
{
    if (database->settings_folder == nullptr)
        return false;
    const std::string name = get_record_file_name(entry.team_id);
    database->settings_folder->delete_file(name.c_str());
    if (!server_date.is_set())
        return true;
    DATA_FILE* file = database->settings_folder->open_data_file(name.c_str(), 1);
    if (file == nullptr)
        return false;
    CALENDAR_DATE date = server_date;
    const bool written = date.put_to_data_device(file);
    const bool closed = close_data_file(file);
    if (written && closed)
        entry.local_date = server_date;
    return written && closed;
}

const char* TEAM_FILES_DOWNLOAD::get_ftp_status_text(int16_t status)
{
    return status == 0 ? "Loaded" : status == 2 ? "Error" : " ";
}

// A code missing from the table still gets a text: 7 gives "Error 7".
std::string TEAM_FILES_DOWNLOAD::get_file_status_text(int32_t status)
{
    for (const tfdi::FILE_STATUS_TEXT& row : tfdi::FILE_STATUS_TEXTS)
        if (row.status == status)
            return row.text;
    return "Error " + std::to_string(status);
}

// Starts a run from the top of the list; an earlier connection is closed and its object used
// again. An empty list returns true without connecting or setting downloading.
bool TEAM_FILES_DOWNLOAD::connect_to_server()
{
    if (view != nullptr)
        view->enable_buttons();
    if (connection != nullptr)
        connection->close();
    if (entries.empty())
        return true;
    if (database == nullptr || database->world == nullptr)
    {
        last_error_code = FTP_DOWNLOAD_CONNECT_ERROR;
        return false;
    }
    if (connection == nullptr)
        connection = std::make_unique<FTP_CONNECTION>();
    connection->set_timeout(net_settings.ftp_timeout_milliseconds);
    const WORLD& world = *database->world;
    // A port that is none is refused before anything connects.
    if (world.ftp_port < 1 || world.ftp_port > 65535 ||
        !connection->connect(world.ftp_host.c_str(), world.ftp_user.c_str(), world.ftp_password.c_str(),
                             static_cast<uint16_t>(world.ftp_port)))
    {
        last_error_code = FTP_DOWNLOAD_CONNECT_ERROR;
        return false;
    }
    // Without a directory the run stays in the folder the login leads to. The files are later
    // asked for by bare name, so a folder that cannot be entered ends the connection here.
    if (world.team_exports_directory.length() > 0 &&
        !ftp_change_to_base_folder(connection.get(), world.team_exports_directory))
    {
        connection->close();
        last_error_code = FTP_DOWNLOAD_WRONG_PATH;
        return false;
    }
    downloading = true;
    run_finished = false;
    entry_processed = false;
    // -1 stands before the first entry: the first download_next_file call fetches nothing and only
    // announces entry 0, so its name can be shown before the first blocking transfer.
    current = -1;
    return true;
}

void TEAM_FILES_DOWNLOAD::announce_current()
{
    if (view == nullptr || current < 0 || current >= static_cast<int32_t>(entries.size()))
        return;
    const std::string text = "Loading " + tfdi::team_file_name(entries[static_cast<size_t>(current)].team_id) + "...";
    view->show_status(text.c_str());
}

// Handles the current entry, then moves on and announces the next. With two entries the first call
// announces 0, the second fetches 0 and announces 1, and the third fetches 1 and finishes: one
// call more than there are entries. False speaks of the entry just handled; the run goes on to the
// next one all the same.
bool TEAM_FILES_DOWNLOAD::download_next_file()
{
    bool result = true;
    // The flag is cleared only when a further entry follows, so a call after the end of the list
    // does not fetch again.
    if (!entry_processed)
    {
        result = download_current_file();
        entry_processed = true;
    }
    current = current < 0 ? 0 : current + 1;
    if (current >= static_cast<int32_t>(entries.size()))
    {
        downloading = false;
        run_finished = true;
    }
    if (downloading)
    {
        entry_processed = false;
        announce_current();
    }
    else if (run_finished)
    {
        if (connection != nullptr)
            connection->close();
        if (view != nullptr)
        {
            view->show_status("FTP download complete.");
            view->enable_buttons();
        }
    }
    return result;
}

// Takes one entry through transfer, import and settling; true only when both its statuses are 0.
// The position before the first entry counts as a success with nothing to do.
bool TEAM_FILES_DOWNLOAD::download_current_file()
{
    current_team_name.clear();
    if (current >= static_cast<int32_t>(entries.size()))
        return false;
    if (current < 0)
        return true;
    TEAM_FILE_ENTRY& entry = entries[static_cast<size_t>(current)];
    const std::string name = tfdi::team_file_name(entry.team_id);
    current_team_name = entry.name;
    // A status left from an earlier run says nothing about this one.
    bool fetched = false;
    CALENDAR_DATE server_date;
    server_date.clear();
    int32_t size = 0;
    // The size request serves as a test for the file: only whether it is answered matters, and a
    // file that fails it leaves the local folders untouched.
    if (connection == nullptr || database == nullptr || database->temp_folder == nullptr ||
        database->import_export_folder == nullptr)
        last_error_code = FTP_DOWNLOAD_CONNECT_ERROR;
    else if (!connection->get_file_size(name.c_str(), &size))
        last_error_code = FTP_DOWNLOAD_UNKNOWN_ERROR;
    else
    {
        database->temp_folder->delete_file(name.c_str());
        char stamp[128] = "";
        // A time that cannot be had does not stop the download; the date just stays unset. It has
        // to be asked for here, because the file may be deleted or renamed on the server further
        // down.
        if (connection->get_modification_time(name.c_str(), stamp, sizeof stamp))
            server_date = tfdi::read_server_time(stamp);
        fetched = connection->get_file(*database->temp_folder, name.c_str());
        if (!fetched)
            last_error_code = FTP_DOWNLOAD_TRANSFER_ERROR;
    }
    // file_status is set only after a fetch, so ftp_status has to be checked first when the result
    // is worked out below.
    entry.ftp_status = fetched ? 0 : 2;
    if (fetched)
    {
        database->import_export_folder->delete_file(name.c_str());
        // A failed move gets status 1, "Cannot open", without trying the import.
        entry.file_status = database->temp_folder->rename_file(name.c_str(), *database->import_export_folder)
                                ? entry.team->import_team_file()
                                : 1;
        if (entry.file_status == 0)
        {
            // The server copy and ours are settled only now, after the import took.
            if (handling == FTP_SERVER_COPY_DELETE)
            {
                connection->delete_file(name.c_str());
                entry.team->delete_team_file();
            }
            else if (handling == FTP_SERVER_COPY_MARK_IMPORTED)
            {
                CALENDAR_DATE now;
                now.set_to_now();
                // The stamp goes behind the full name, as in "team_12.vorn.imported_" and the
                // time, so a later run asking for the plain name does not meet this file again.
                const std::string marked = name + ".imported_" + get_date_time_stamp(now).c_str();
                connection->rename_file(name.c_str(), marked.c_str());
                entry.team->mark_team_file_imported();
            }
            // Written whichever way the copies were handled. Its result is not part of the
            // entry's: the import has already taken place.
            write_record(entry, server_date);
        }
    }
    if (view != nullptr)
    {
        view->show_entry(current);
        // Only a failed transfer is raised as an error here; a refused import reaches the caller
        // through the entry's file_status and last_error_text.
        if (entry.ftp_status == 2)
            view->show_error(ftp_get_error_text(last_error_code).c_str());
    }
    if (entry.ftp_status != 0)
    {
        last_error_text = std::string("Error during FTP download. ") + get_ftp_status_text(entry.ftp_status);
        return false;
    }
    if (entry.file_status != 0)
    {
        last_error_text = "Could not load team file. " + get_file_status_text(entry.file_status);
        return false;
    }
    return true;
}

// Ends the run early. Files imported so far stay imported, and run_finished is not set; going on
// takes a new connect_to_server, which begins at the first entry again.
bool TEAM_FILES_DOWNLOAD::stop_download()
{
    downloading = false;
    if (connection != nullptr)
        connection->close();
    if (view != nullptr)
        view->enable_buttons();
    return true;
}
