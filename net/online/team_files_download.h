#pragma once
// TEAM_FILES_DOWNLOAD: the commissioner's fetch of every club's team file from the
// online league's server, one club per step, each imported into the open game as it
// arrives. It keeps no window: the "FTP Download" dialog shows its list and drives its
// steps one per frame, and the Automator drives the same steps in a loop.
//
// For each club it remembers, in the game's settings folder, the server time of the
// last file it imported (online_league_file_team_<id>.vorn.cfg).
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/online/online_ftp.h"
#include "platform/calendar_date.h"

class DATABASE;
class FTP_CONNECTION;
class TEAM;

struct TEAM_FILE_ENTRY
{
    TEAM* team = nullptr;
    int32_t team_id = 0;
    std::string name;         // the club's name with its nickname, then ", " and its league's abbreviation
    int16_t ftp_status = -1;  // -1 not tried, 0 fetched, 2 failed
    int32_t file_status = -1; // -1 not tried, else the import's code (0 imported)
    CALENDAR_DATE local_date; // the server's time of the last file imported; unset when unknown
};

// What a window shows of the run; every call is optional.
class TEAM_FILES_DOWNLOAD_VIEW
{
  public:
    virtual ~TEAM_FILES_DOWNLOAD_VIEW() = default;
    virtual void show_status(const char* /*text*/) {}
    virtual void show_error(const char* /*text*/) {}
    // The entry's statuses and dates changed.
    virtual void show_entry(int32_t /*index*/) {}
    virtual void enable_buttons() {}
};

class TEAM_FILES_DOWNLOAD
{
  public:
    TEAM_FILES_DOWNLOAD(DATABASE* database, int32_t handling, TEAM_FILES_DOWNLOAD_VIEW* view = nullptr);
    // Logs out of the server.
    ~TEAM_FILES_DOWNLOAD();
    TEAM_FILES_DOWNLOAD(const TEAM_FILES_DOWNLOAD&) = delete;
    TEAM_FILES_DOWNLOAD& operator=(const TEAM_FILES_DOWNLOAD&) = delete;

    // Logs in and enters the league's team exports folder; true when the run started or
    // there is no club to fetch, false with the last error code -101 or -103.
    bool connect_to_server();
    // One step: the club announced by the step before is fetched and imported, then the
    // next one is announced. True when that club came in or the step had none.
    bool download_next_file();
    // Fetches and imports the current club; false when either failed.
    bool download_current_file();
    // Ends the run at once (logged out, the statuses kept).
    bool stop_download();

    // The texts of a status cell.
    static const char* get_ftp_status_text(int16_t status);
    static std::string get_file_status_text(int32_t status);
    // The name of the club's import record file.
    static std::string get_record_file_name(int32_t team_id);

    std::vector<TEAM_FILE_ENTRY> entries;
    bool downloading = false;
    bool run_finished = false;
    bool entry_processed = false;
    int32_t current = 0;
    FTP_RESULT_CODE last_error_code = FTP_RESULT_SUCCESS;
    std::string last_error_text;
    std::string current_team_name;

  private:
    void build_list();
    void read_record(TEAM_FILE_ENTRY& entry) const;
    bool write_record(TEAM_FILE_ENTRY& entry, const CALENDAR_DATE& server_date) const;
    void announce_current();

    DATABASE* database = nullptr;
    int32_t handling = 0;
    TEAM_FILES_DOWNLOAD_VIEW* view = nullptr;
    std::unique_ptr<FTP_CONNECTION> connection;
};
