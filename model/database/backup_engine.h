#pragma once
// BACKUP_ENGINE: the backup settings of one saved game. Two small text files keep them:
// a location file in the game folder ("<game>.lg_backup.conf", one line: the absolute
// path of the game's backup folder) and a data file in that backup folder
// ("<game>.lg_backup_data.conf": the game folder, a title, a time "YYYY-MM-DD hh:mm:ss"
// and a date "YYYY-MM-DD", one a line). The class reads and writes them; copying the
// game's files is done elsewhere and does not use it.
//
// The location file is the user's own and names any folder by its absolute path. Lines
// are read up to 1024 characters (a longer one is refused, not cut). Derived file names
// pass through escape_file_name, so a game name can never name a path. Both files are
// written to a temporary name first and renamed into place, so a failed write keeps the
// file that was there.
//
// Main thread only. Problems are reported through error_msgbox.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"

// Longest line of either settings file, terminator included.
constexpr int16_t BACKUP_ENGINE_LINE_LIMIT = 1024;

class BACKUP_ENGINE
{
  public:
    // game_name: the game folder's path without ".lg" (empty: no game).
    explicit BACKUP_ENGINE(const KWEL_STRING& game_name);
    ~BACKUP_ENGINE() = default;
    BACKUP_ENGINE(const BACKUP_ENGINE&) = delete;
    BACKUP_ENGINE& operator=(const BACKUP_ENGINE&) = delete;

    // Derives the file names and loads the settings when the location file points at
    // an existing folder.
    void init_settings();
    // Takes the folder as the backup folder; with no data file name known yet, takes
    // the first "_backup_data.conf" file there. The result of load_settings.
    bool set_backup_folder(const FOLDER& folder);
    // Reads the data file of the backup folder; true when all four lines were sound.
    bool load_settings();
    // Makes (creating) the game's sub-folder of the backup location at path and writes
    // both files. Always true; problems are reported.
    bool save_backup_folder(const char* path);

    // --- fields, in their order ---
    uint8_t location_file_found = 0;
    uint8_t settings_valid = 0;
    FOLDER backup_folder;
    uint8_t backup_folder_known = 0;
    KWEL_STRING backup_subfolder_name;
    KWEL_STRING location_file_name;
    KWEL_STRING data_file_name;
    KWEL_STRING backup_title;
    CALENDAR_DATE backup_time;
    CALENDAR_DATE backup_date;
    KWEL_STRING game_folder_name;
};

// Reads "YYYY-MM-DD", "YYYY-MM-DD hh:mm:ss" (the forms the data file is written in)
// or the day-first forms of CALENDAR_DATE::set_from_text. An all-zero date reads as
// not set. False (date cleared) for anything else.
bool read_backup_date_text(const char* text, CALENDAR_DATE& date);
