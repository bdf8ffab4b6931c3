// BACKUP_ENGINE: reading and writing a game's backup settings files.
#include "model/database/backup_engine.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/folder_scan.h"
#include "platform/text_file.h"
#include "util/file_operations.h"

namespace backup_engine_impl
{
// Turns a game name into file names, follows the location file to a backup folder, and loads or
// writes the settings kept there. The constructor runs init_settings, which derives the names,
// opens the folder and calls load_settings; set_backup_folder reaches load_settings with a folder
// the caller picks. save_backup_folder goes the other way and formats the dates so that
// read_backup_date_text can take them back. The name fields and backup_folder_known are shared by
// these methods, so the names must be derived before either file is touched.
constexpr const char* location_suffix = "_backup.conf";
constexpr const char* data_suffix = "_backup_data.conf";

KWEL_STRING make_escaped_name(const KWEL_STRING& game_folder_name, const char* suffix)
{
    // Without a game the name stays empty instead of becoming a bare suffix; set_backup_folder and
    // save_backup_folder test for that empty name.
    if (game_folder_name.length() == 0)
        return KWEL_STRING("");
    KWEL_STRING name(game_folder_name);
    name.append(suffix);
    // Escaped last, so the game name and suffix pass through as one: for game "a" the input is
    // "a.lg_backup.conf".
    escape_file_name(name);
    return name;
}

// The first line of an open file, whole: a line longer than the limit is refused
// rather than cut, since a cut path would name another folder.
bool read_whole_line(TEXT_FILE& file, char* buffer)
{
    // The buffer comes without a size, so it must hold BACKUP_ENGINE_LINE_LIMIT bytes. Repeated
    // calls walk down the file, as load_settings does for its four lines.
    file.line_limit = BACKUP_ENGINE_LINE_LIMIT;
    return file.read_line(buffer) && file.line_was_complete();
}

// The years a backup's times and world dates can lie in.
constexpr int32_t first_year = 1800;
constexpr int32_t last_year = 2999;

// Reads exactly the given count of digits: "2026" goes 2, 20, 202, 2026. A terminating NUL is no
// digit, so a short text ends the loop. On failure out holds the digits so far, so go by the
// result.
bool read_number(const char* text, int32_t digits, int32_t& out)
{
    out = 0;
    for (int32_t i = 0; i < digits; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// Writes the lines to a temporary name in the folder, then renames it over name; the
// old file stays when anything fails. A line holding a line end is refused.
bool write_lines_through_temporary(const FOLDER& folder, const char* name, const KWEL_STRING* lines,
                                   int32_t count)
{
    // All lines are checked before any file is made. A line end inside a title would push the
    // dates down a line for load_settings.
    for (int32_t i = 0; i < count; ++i)
        if (std::strpbrk(lines[i].c_str(), "\r\n") != nullptr)
            return false;
    char temporary[32];
    if (!folder.make_unique_file_name(temporary, sizeof temporary, ".tmp"))
        return false;
    TEXT_FILE* file = folder.open_text_file(temporary, 1);
    if (file == nullptr)
        return false;
    bool ok = true;
    for (int32_t i = 0; i < count && ok; ++i)
        ok = file->write_text(lines[i].c_str()) && file->write_text("\n");
    // The close stands first in the condition so that it runs even after a failed write. It must
    // also come before the rename, and a failed close keeps the old file in place.
    ok = close_text_file(file) && ok;
    if (ok)
        ok = folder.rename_file(temporary, folder, name);
    if (!ok)
        folder.delete_file(temporary);
    return ok;
}

// The 160 bytes beyond the line limit leave room for the fixed wording and the number, so even the
// longest accepted line is shown whole.
void report_bad_date_line(int32_t number, const char* line)
{
    char text[BACKUP_ENGINE_LINE_LIMIT + 160];
    std::snprintf(text, sizeof text,
                  "BACKUP_ENGINE::load_settings - line %" PRId32
                  " of the backup settings file holds no valid date (%s); it is not used",
                  number, line);
    error_msgbox(text);
}

// Zero padding gives a four-digit year the 19 characters read_backup_date_text expects, such as
// "2026-12-18 09:05:00". Without it the separators would shift and the text would be refused.
KWEL_STRING format_time(const CALENDAR_DATE& date)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.get_year(), date.get_month(),
                  date.get_day(), date.get_hour(), date.get_minute(), date.get_second());
    return KWEL_STRING(text);
}

KWEL_STRING format_date(const CALENDAR_DATE& date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.get_year(), date.get_month(), date.get_day());
    return KWEL_STRING(text);
}
} // namespace backup_engine_impl

bool read_backup_date_text(const char* text, CALENDAR_DATE& date)
{
    using backup_engine_impl::read_number;
    date.clear();
    if (text == nullptr)
        return false;
    const size_t length = std::strlen(text);
    // Only 10 characters (date) or 19 (date, space, time) go on, which also keeps the fixed
    // positions read below inside the text.
    if (length != 10 && length != 19)
        return false;
    // Year first ("2026-12-18") as this program writes it, or day first ("18-12-2026")
    // as older files hold it; the time part is the same in both.
    const bool year_first = text[4] == '-' && text[7] == '-';
    const bool day_first = text[2] == '-' && text[5] == '-';
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (year_first)
    {
        if (!read_number(text, 4, year) || !read_number(text + 5, 2, month) || !read_number(text + 8, 2, day))
            return false;
    }
    else if (day_first)
    {
        if (!read_number(text, 2, day) || !read_number(text + 3, 2, month) || !read_number(text + 6, 4, year))
            return false;
    }
    else
        return false;
    if (length == 19 &&
        (text[10] != ' ' || text[13] != ':' || text[16] != ':' || !read_number(text + 11, 2, hour) ||
         !read_number(text + 14, 2, minute) || !read_number(text + 17, 2, second)))
        return false;
    // The zero date of a backup that recorded none.
    if (year_first && year == 0 && month == 0 && day == 0 && hour == 0 && minute == 0 && second == 0)
        return true;
    // Checked by value, so that only a date the writer can give back is taken.
    if (year < backup_engine_impl::first_year || year > backup_engine_impl::last_year || month < 1 ||
        month > 12 || day < 1 || day > get_days_in_month(month, year) || hour > 23 || minute > 59 ||
        second > 59)
        return false;
    // The range tests above make these narrowing casts lossless. They also test the month before
    // get_days_in_month is asked about it.
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year),
                           static_cast<int8_t>(hour), static_cast<int8_t>(minute), static_cast<int8_t>(second));
    return true;
}

BACKUP_ENGINE::BACKUP_ENGINE(const KWEL_STRING& game_name)
{
    if (game_name.length() > 0)
    {
        game_folder_name = game_name;
        game_folder_name.append(".lg");
    }
    else
        game_folder_name = "";
    // Cleared here and not in init_settings, so calling init_settings again does not forget a
    // folder already known.
    backup_folder_known = 0;
    init_settings();
}

// Works in a fixed order: names, location file, backup folder, data file, then defaults if no
// valid settings came out of it. A missing location file is no error and leads quietly to the
// defaults.
void BACKUP_ENGINE::init_settings()
{
    using namespace backup_engine_impl;
    location_file_found = 0;
    settings_valid = 0;
    backup_time.clear();
    backup_date.clear();
    location_file_name = make_escaped_name(game_folder_name, location_suffix);
    data_file_name = make_escaped_name(game_folder_name, data_suffix);
    backup_subfolder_name = make_escaped_name(game_folder_name, "");
    backup_title = "";

    FOLDER game;
    if (game_folder_name.length() > 0 && open_folder_from_path(game_folder_name.c_str(), game, false) &&
        does_file_exist(location_file_name.c_str(), game))
    {
        TEXT_FILE* file = game.open_text_file(location_file_name.c_str(), 0);
        if (file == nullptr)
            error_msgbox(
                "BACKUP_ENGINE::load_settings - backup settings file exists in db folder, but VORN cannot "
                "open it - default values will be used");
        else
        {
            char line[BACKUP_ENGINE_LINE_LIMIT];
            // The path is opened into a local folder first, so backup_folder changes only once the
            // open has succeeded.
            FOLDER named;
            // Paths are file-system bytes; the file holds them as plain UTF-8 text.
            if (read_whole_line(*file, line) && line[0] != '\0' &&
                open_folder_from_path(convert_internal_to_utf8(line).c_str(), named, false))
            {
                backup_folder = named;
                location_file_found = 1;
                backup_folder_known = 1;
            }
            close_text_file(file);
        }
    }
    if (location_file_found)
        load_settings();
    // load_settings can fail after it has already taken a title, so title and dates are all set
    // again here. Game "a" gets the title "Backup of a.lg".
    if (!settings_valid)
    {
        backup_title = game_folder_name.length() > 0 ? KWEL_STRING("Backup of ") : KWEL_STRING("");
        backup_title.append(game_folder_name);
        backup_time.clear();
        backup_date.clear();
    }
}

bool BACKUP_ENGINE::set_backup_folder(const FOLDER& folder)
{
    backup_folder = folder;
    backup_folder_known = 1;
    // Only an empty name, the case without a game, is filled from the folder. With a game, its own
    // derived name is kept and other games' files there are ignored.
    if (data_file_name.length() == 0)
        get_first_file_name(backup_folder, data_file_name, KWEL_STRING(backup_engine_impl::data_suffix),
                            FOLDER_MATCH_END);
    return load_settings();
}

bool BACKUP_ENGINE::load_settings()
{
    using namespace backup_engine_impl;
    // A folder set anew is judged by its own file alone.
    settings_valid = 0;
    // A missing data file is an ordinary case and returns without a message; title and dates keep
    // their values.
    if (!backup_folder_known || !does_file_exist(data_file_name.c_str(), backup_folder))
        return false;
    TEXT_FILE* file = backup_folder.open_text_file(data_file_name.c_str(), 0);
    if (file == nullptr)
        error_msgbox(
            "BACKUP_ENGINE::load_settings - backup settings file exists in backup folder, but VORN cannot "
            "open it - default values will be used");
    else
    {
        // The first line, the game folder, must be present and not empty, but it is not compared
        // with this game. The second read then replaces it with the title.
        char line[BACKUP_ENGINE_LINE_LIMIT];
        // Each step stops the reading at its first failure; what was read stays.
        if (read_whole_line(*file, line) && line[0] != '\0' && read_whole_line(*file, line) &&
            line[0] != '\0')
        {
            backup_title = line;
            // The time needs its own buffer because both dates are parsed only after the fourth
            // line has arrived. If that line is missing, neither date is touched.
            char time_line[BACKUP_ENGINE_LINE_LIMIT];
            if (read_whole_line(*file, time_line) && time_line[0] != '\0' && read_whole_line(*file, line) &&
                line[0] != '\0')
            {
                // A date that does not hold is refused alone: the title and the other
                // date stay as read.
                settings_valid = 1;
                if (!read_backup_date_text(time_line, backup_time))
                    report_bad_date_line(3, time_line);
                if (!read_backup_date_text(line, backup_date))
                    report_bad_date_line(4, line);
            }
        }
        close_text_file(file);
    }
    if (settings_valid)
        return true;
    error_msgbox(
        "BACKUP_ENGINE::load_settings - backup settings file exists in backup folder and could be opened, "
        "but it's invalid. Default values will be used");
    return false;
}

bool BACKUP_ENGINE::save_backup_folder(const char* path)
{
    using namespace backup_engine_impl;
    // The target is built in a local folder, so a path that cannot be opened or entered leaves
    // backup_folder as it was. The empty sub-folder name stops the call when there is no game.
    FOLDER location;
    if (path == nullptr || path[0] == '\0' || backup_subfolder_name.length() == 0 ||
        !open_folder_from_path(path, location, true) || !location.enter(backup_subfolder_name.c_str(), true))
        return true;
    backup_folder = location;
    backup_folder_known = 1;

    FOLDER game;
    // If the game folder cannot be opened, only the location file is skipped; the data file below
    // is still written.
    if (open_folder_from_path(game_folder_name.c_str(), game, false))
    {
        // The counterpart of the conversion init_settings applies when it reads this path; the two
        // must change together.
        const KWEL_STRING line(convert_utf8_to_internal(backup_folder.path_text()).c_str());
        if (!write_lines_through_temporary(game, location_file_name.c_str(), &line, 1))
            error_msgbox(
                "BACKUP_ENGINE::save_backup_folder - could not open backup settings file in db folder for "
                "writing");
    }
    // The order is the one load_settings reads by position: game folder, title, time, date. It
    // accepts no empty line among them.
    const KWEL_STRING lines[4] = {KWEL_STRING(convert_utf8_to_internal(game_folder_name.c_str()).c_str()),
                                  backup_title, format_time(backup_time), format_date(backup_date)};
    if (!write_lines_through_temporary(backup_folder, data_file_name.c_str(), lines, 4))
        error_msgbox(
            "BACKUP_ENGINE::save_backup_folder - could not open backup settings file in backup folder for "
            "writing");
    return true;
}
