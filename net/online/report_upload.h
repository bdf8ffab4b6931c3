#pragma once
// Publishing the report site of an online league. REPORT_UPLOAD_ENGINE keeps the choices
// of a report set (which pages each league gets, the report level, the days of box
// scores, game logs and news, the images, the upload mode and the copy folder), has the
// set write the pages and its list of written files (<set name>_files.txt in the game's
// import_export folder, one "code TAB name" line each), and then
//   - sends the listed files to the league's FTP server one line per call,
//   - packs them into one <game folder>_reports.tar.gz in the import_export folder and
//     sends that, or
//   - copies them into a local folder.
// It has no window: the report upload dialog and the Automator drive the same steps and
// show what it reports through REPORT_UPLOAD_VIEW. The dialog adds the frames of waiting
// before a blocking connection; the engine always works at once.
//
// An archive is made whole or not at all: the previous one is deleted first, an empty
// list, a failed tar step or a failed compression leave none, and only a made archive
// can be sent.
//
// Main thread only.
#include <cstdint>
#include <vector>

#include "platform/folder.h"
#include "platform/kwel_string.h"

class DATABASE;
class FTP_CONNECTION;
class REPORTS_SET;
class TEXT_FILE;
struct REPORTS_SET_LEAGUE;

// What the engine tells whoever shows it; every call may come from a run without a
// window (the Automator), and the defaults do nothing.
class REPORT_UPLOAD_VIEW
{
  public:
    virtual ~REPORT_UPLOAD_VIEW() = default;
    // The status line (or the open progress bar's message).
    virtual void show_status(const char* /*text*/) {}
    // A box with OK (and Help when help_command is not 0) on the page shown now.
    virtual void show_message(const char* /*title*/, const char* /*text*/, int32_t /*help_command*/) {}
    // The dialog's own two buttons, disabled while a blocking step runs.
    virtual void enable_dialog_buttons() {}
    virtual void enable_upload_archive(bool /*enabled*/) {}
};

constexpr int16_t REPORT_UPLOAD_DEFAULT_DAYS = 7;
constexpr int16_t REPORT_UPLOAD_MAX_DAYS = 5000;
constexpr int32_t REPORT_UPLOAD_LINE_LIMIT = 4096;
// The report set's league flags the league table shows ("Teams" .. "History").
constexpr int32_t REPORT_UPLOAD_FIRST_SHOWN_FLAG = 1;
constexpr int32_t REPORT_UPLOAD_LAST_SHOWN_FLAG = 7;

// The day count a typed text gives: the decimal number at its start, kept when it lies
// in 0 .. 5000, otherwise (a sign, letters, more) 0, which means every day.
int16_t parse_report_upload_days(const char* text);

// The folders a path code of the report list stands for: the game's folder that holds
// the file, the folder on the server below the reports directory ("" when the code is
// never sent), the path inside the archive ("" for the bare name) and the sub-folder of
// the copy folder ("" for the copy folder itself). False for a code outside the table.
struct REPORT_UPLOAD_PATH_CODE
{
    const FOLDER* local_folder = nullptr;
    const char* remote_folder = "";
    const char* archive_path = "";
    const char* copy_folder = "";
    bool sent = false;   // codes a .. j go to the server and the copy folder
};
bool get_report_upload_path_code(char code, const DATABASE* database, REPORT_UPLOAD_PATH_CODE* result);

class REPORT_UPLOAD_ENGINE
{
  public:
    // Creates the report set (not loaded yet: load_settings). The view may be null.
    REPORT_UPLOAD_ENGINE(DATABASE* database, const char* set_name, REPORT_UPLOAD_VIEW* view = nullptr);
    ~REPORT_UPLOAD_ENGINE();
    REPORT_UPLOAD_ENGINE(const REPORT_UPLOAD_ENGINE&) = delete;
    REPORT_UPLOAD_ENGINE& operator=(const REPORT_UPLOAD_ENGINE&) = delete;

    // --- settings ---
    // Reads the report set; when it does not read, nothing changes and false. The league
    // rows gain the set's entries they lack.
    bool load_settings();
    // Writes the engine's choices into the set and saves it; the set's result. A set that
    // never read is never saved (nor are reports made from it): false.
    bool save_settings();
    void set_days(int16_t value);
    void toggle_report_level();
    void toggle_upload_mode();
    void set_copy_folder(const char* path);
    // In every league row, flag = value (1 .. 7 are the table's columns).
    void set_flag_in_all_rows(int32_t flag, uint8_t value);

    // --- the steps ---
    // Saves the settings, then writes the pages and the file list. True when the set
    // wrote them; reports_created then holds.
    bool create_reports();
    // Checks the FTP settings, logs in and opens the file list; true when the one-by-one
    // upload can go on with upload_files.
    bool start_upload();
    // Handles one line of the list, or its end (the summary is then the status and
    // uploading ends). True when that line went well. Escape pressed since the last
    // call ends the upload ("Upload canceled").
    bool upload_files();
    // Packs the listed files; true when the archive was made.
    bool create_archive();
    // Checks the FTP settings, logs in and measures the archive; true when it can be
    // sent with upload_archive.
    bool connect_for_upload();
    // Sends the archive into the reports directory and ends the connection.
    bool upload_archive();
    // Copies the listed report files (codes a .. i) into the copy folder; false when
    // there is no copy folder, it cannot be opened or the list cannot be read.
    bool copy_files_now();
    // Ends the connection (sending QUIT) and closes the open list; the counters go to 0.
    void close_connection();
    // Ends a one-by-one or archive upload in progress, closing the connection.
    void stop_upload();

    // The Automator's whole step: create_reports, then in archive mode create_archive,
    // connect_for_upload and upload_archive, otherwise start_upload and upload_files
    // until the list ends; each step only after the one before succeeded. True when the
    // last step did; otherwise get_last_error (when not empty) says why.
    bool create_and_upload();

    // --- state ---
    bool is_ready() const { return reports_set != nullptr; }
    bool is_uploading() const { return uploading != 0; }
    bool is_archive_upload_pending() const { return archive_upload_pending != 0; }
    uint8_t get_upload_mode() const { return upload_mode; }
    KWEL_STRING get_last_error() const { return last_error; }
    // "<set name>_files.txt"
    KWEL_STRING get_list_file_name() const;
    // "Uploaded N files, out of T." or "..., with E errors"
    KWEL_STRING get_summary() const;

    DATABASE* database = nullptr;
    REPORT_UPLOAD_VIEW* view = nullptr;
    KWEL_STRING set_name;
    REPORTS_SET* reports_set = nullptr;            // owned
    std::vector<REPORTS_SET_LEAGUE*> league_rows; // the set's entries, not owned
    uint8_t report_level = 1;  // 1 online league reports, 0 complete
    uint8_t upload_mode = 0;   // 0 files one by one, 1 archive
    uint8_t copy_images = 1;
    uint8_t update_pictures = 0;
    int16_t days = REPORT_UPLOAD_DEFAULT_DAYS;
    KWEL_STRING copy_folder;
    bool settings_loaded = false;
    uint8_t reports_created = 0;
    uint8_t archive_created = 0;
    KWEL_STRING last_error;

    // transfer state
    int32_t total = 0;
    int32_t uploaded = 0;
    int32_t errors = 0;
    KWEL_STRING last_remote_folder;
    uint8_t uploading = 0;
    uint8_t archive_upload_pending = 0;
    KWEL_STRING archive_name;
    FOLDER archive_folder;
    // The summary of the last list that reached its end; empty before.
    KWEL_STRING summary;
    // CWD commands sent on the current connection (the tests read it).
    int32_t folder_changes = 0;

  private:
    void show_status(const char* text);
    bool check_ftp_settings();
    bool open_connection(bool with_progress);
    TEXT_FILE* open_list() const;
    static int32_t count_lines(TEXT_FILE* list);
    static void upload_progress(void* user_data, int16_t percent);

    FTP_CONNECTION* connection = nullptr; // owned
    TEXT_FILE* file_list = nullptr;       // owned, open while uploading one by one
    int32_t archive_size = 0;
    int16_t highest_percent = 0;
    bool progress_open = false;
    bool list_ended = false;
};
