#pragma once
// The online league's "league files": the commissioner's game publishes its data files,
// history texts, recent box scores, game logs, replays, messages and new pictures as one
// gzip-compressed tar archive named after the league file name, which the managers'
// copies load. LEAGUE_FILES_ENGINE chooses the files (league_files.txt in the game's
// import_export folder, one "code TAB name" line each), packs them, sends the archive to
// the league's FTP server and keeps the choices (dialog_league_files_upload.cfg) and
// the time of the last good upload (last_date_league_file_uploaded.log) in the game's
// settings folder. It has no window: the dialog and the Automator drive it and show
// what it reports through LEAGUE_FILES_VIEW.
//
// What leaves the master copy: world.dat and human_managers.dat go into the archive as
// copies written with every password field empty, never the game's own files. An
// archive is made whole or not at all: the previous one is deleted first, a failed tar
// or gzip step leaves none, and an empty list makes no archive.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"

class DATABASE;
class FTP_CONNECTION;
class LEAGUE;

// Check-box slots of a league entry; only these three have a box.
constexpr int32_t LEAGUE_FILES_ENTRY_SLOTS = 10;
constexpr int32_t LEAGUE_FILES_SLOT_TEAM_NEWS = 1;
constexpr int32_t LEAGUE_FILES_SLOT_LEAGUE_NEWS = 2;
constexpr int32_t LEAGUE_FILES_SLOT_PLAYER_HISTORY = 3;

// Day windows, in the order the dialog keeps them.
enum LEAGUE_FILES_DAY_KIND : int32_t
{
    LEAGUE_FILES_BOX_SCORES = 0,
    LEAGUE_FILES_GAME_LOGS = 1,
    LEAGUE_FILES_MESSAGES = 2,
    LEAGUE_FILES_REPLAYS = 3,
    LEAGUE_FILES_DAY_KINDS = 4,
};

constexpr int16_t LEAGUE_FILES_DEFAULT_DAYS = 7;
constexpr int16_t LEAGUE_FILES_MAX_DAYS = 5000;
constexpr int32_t LEAGUE_FILES_LINE_LIMIT = 4096;

struct DAY_WINDOW
{
    int16_t days = LEAGUE_FILES_DEFAULT_DAYS; // 0: every file of the kind
    CALENDAR_DATE first_date;                 // reference date minus days: the oldest included
    CALENDAR_DATE reference_date;             // the world's date when the engine was made
};

struct LEAGUE_FILES_ENTRY
{
    LEAGUE* league = nullptr; // not owned
    KWEL_STRING name;
    // 1 checked; slots without a box stay 1, as the settings file stores them.
    uint8_t slots[LEAGUE_FILES_ENTRY_SLOTS] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// What the engine tells whoever shows it. Every call may come from a run without a
// window (the Automator); the defaults do nothing.
class LEAGUE_FILES_VIEW
{
  public:
    virtual ~LEAGUE_FILES_VIEW() = default;
    virtual void show_status(const char* /*text*/) {}
    virtual void show_files_count(int32_t /*count*/) {}
    virtual void enable_create_archive(bool /*enabled*/) {}
    virtual void enable_upload_archive(bool /*enabled*/) {}
    // A box with OK (and Help) on the page shown now.
    virtual void show_message(const char* /*title*/, const char* /*text*/) {}
};

// The day count a typed text gives: the decimal number at its start (an optional sign,
// then digits), 0 when there is none or it lies outside 0 .. 5000.
int16_t parse_league_files_days(const char* text);

// The folder of the game a path code stands for, and the path inside the archive (""
// for the archive's root); false for a code outside the table.
bool get_league_files_path_code(char code, const DATABASE* database, const FOLDER** folder,
                                const char** archive_path);

class LEAGUE_FILES_ENGINE
{
  public:
    // Every day window 7 days back from the world's date, every box checked, the
    // destination the game's import_export folder, one entry per league of the world.
    explicit LEAGUE_FILES_ENGINE(DATABASE* database, LEAGUE_FILES_VIEW* view = nullptr);
    ~LEAGUE_FILES_ENGINE();
    LEAGUE_FILES_ENGINE(const LEAGUE_FILES_ENGINE&) = delete;
    LEAGUE_FILES_ENGINE& operator=(const LEAGUE_FILES_ENGINE&) = delete;

    // Days of a window and its first date (the reference date minus the days).
    void set_days(int32_t kind, int16_t days);
    // An empty text means the game's import_export folder.
    void set_destination_folder(const char* text);

    // Saves the game once per engine, then lists the chosen files in league_files.txt.
    // False only when the list cannot be written.
    bool create_files();
    // Packs the listed files into <league file name>.tar.gz in the destination folder,
    // world.dat and human_managers.dat as their password-free copies. True when the
    // archive was made; a failure leaves no archive (the previous one is gone first).
    bool create_archive();
    // The time of the last good upload; empty when there is none or it does not read.
    CALENDAR_DATE read_last_upload_date() const;
    // Records now (UTC) as the last good upload.
    void write_last_upload_date() const;

    // The settings file: a file for another number of leagues is ignored as a whole,
    // one cut short keeps the defaults of every field whose read failed.
    void load_settings();
    void save_settings() const;

    // Checks the world's FTP settings (a box for each problem), connects and logs in;
    // true when the archive can be sent. The connection stays with the engine.
    bool connect_for_upload();
    // Sends the archive into the team exports folder over the connection made by
    // connect_for_upload and ends the connection; the upload time is recorded only
    // when the archive arrived.
    bool send_archive();
    // Ends the connection when there is one.
    void close_connection();

    // --- state the dialog shows and the tests read ---
    DATABASE* database = nullptr;
    LEAGUE_FILES_VIEW* view = nullptr;
    DAY_WINDOW windows[LEAGUE_FILES_DAY_KINDS];
    uint8_t include_names = 1;
    uint8_t include_retired = 1;
    uint8_t include_images = 1;
    std::vector<LEAGUE_FILES_ENTRY> leagues;
    KWEL_STRING destination_folder;
    uint8_t game_saved = 0;
    int32_t files_listed = 0;
    KWEL_STRING archive_file_name;
    FOLDER archive_folder;

  private:
    void show_status(const char* text) const;
    void add_line(std::string& lines, char code, const char* name) const;
    void list_pictures(std::string& lines);
    bool pack_archive(const std::vector<std::pair<char, std::string>>& entries, const FOLDER& target,
                      const char* tar_name);

    FTP_CONNECTION* connection = nullptr;
    int32_t highest_percent = 0;
    int32_t archive_size = 0;
    bool progress_open = false;
    static void upload_progress(void* user_data, int16_t percent);
};
