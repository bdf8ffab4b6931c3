// After a crash the history text files hold lines of days the saved game never saw;
// they are cut when the game opens again.
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/log_file.h"

namespace world_crash_check_impl
{
constexpr const char* LOG_NAME = "last_date_simulated.log";

// One whole line, however long: the file hands long lines over in pieces.
bool read_whole_line(TEXT_FILE& file, std::vector<char>& buffer, std::string& line)
{
    line.clear();
    bool got = false;
    while (file.read_line(buffer.data()))
    {
        got = true;
        line += buffer.data();
        if (file.line_was_complete())
            break;
    }
    return got;
}

// The date of a line that starts with YYYYMMDD and a tab; unset for any other line or
// an impossible date.
CALENDAR_DATE line_date(const std::string& line)
{
    CALENDAR_DATE date;
    if (line.size() < 9 || line[8] != '\t')
        return date;
    for (int32_t i = 0; i < 8; ++i)
        if (line[i] < '0' || line[i] > '9')
            return date;
    const int32_t year = std::stoi(line.substr(0, 4));
    const int32_t month = std::stoi(line.substr(4, 2));
    const int32_t day = std::stoi(line.substr(6, 2));
    if (month < 1 || month > 12 || day < 1 || day > get_days_in_month(month, year) || year == 0)
        return date;
    date.set_date(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year));
    return date;
}

FOLDER history_folder(const FOLDER& game_folder, const char* kind)
{
    FOLDER folder = game_folder;
    if (!folder.enter("news") || !folder.enter("txt") || !folder.enter(kind))
        return FOLDER();
    return folder;
}

bool read_logged_date(const FOLDER& game_folder, CALENDAR_DATE& logged)
{
    if (!does_file_exist(LOG_NAME, game_folder))
        return false;
    DATA_FILE* file = open_data_file_savely(game_folder, LOG_NAME, SAVELY_READ, true);
    if (file == nullptr)
        return false;
    const bool read = logged.get_from_data_device(file);
    if (!read)
        file->mark_failed();
    close_data_file(file);
    return read && logged.is_set();
}
} // namespace world_crash_check_impl

void WORLD::check_date_simulated(const CALENDAR_DATE& world_date)
{
    using namespace world_crash_check_impl;
    if (db == nullptr || db->game_folder == nullptr)
        return;
    CALENDAR_DATE logged;
    if (!read_logged_date(*db->game_folder, logged))
        return;
    // Automatic saves come at the end of the day step, so a save holds the whole day it
    // names: a log of that same day or later means days went by unsaved.
    if (world_date.is_day_after(logged))
        return;
    const std::string message = std::string("Looks like the game or the OS crashed w/o saving the database! ") +
                                "Last simulated date = " + get_date_string(logged, DATE_FORMAT_MDY_DIGITS).c_str() +
                                ", last game date in database = " +
                                get_date_string(world_date, DATE_FORMAT_MDY_DIGITS).c_str();
    add_to_log_file("WORLD::check_date_simulated", message.c_str());

    const FOLDER leagues_folder = history_folder(*db->game_folder, "leagues");
    const FOLDER teams_folder = history_folder(*db->game_folder, "teams");
    const FOLDER players_folder = history_folder(*db->game_folder, "players");
    static const char* const kinds[] = {"_transactions.txt", "_all_transactions.txt", "_news.txt", "_injuries.txt"};
    for (int32_t i = 0; i < leagues.count; ++i)
    {
        const LEAGUE* league = static_cast<const LEAGUE*>(leagues.items[i]);
        if (league == nullptr || league->deleted)
            continue;
        for (const char* kind : kinds)
            delete_inconsistent_data(world_date, leagues_folder,
                                     ("league_" + std::to_string(league->league_id) + kind).c_str());
    }
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        const TEAM* team = static_cast<const TEAM*>(db->teams.items[i]);
        if (team == nullptr)
            continue;
        for (const char* kind : kinds)
            delete_inconsistent_data(world_date, teams_folder,
                                     ("team_" + std::to_string(team->team_id) + kind).c_str());
    }
    // Retired players too: their histories live on.
    for (int32_t i = 0; i < db->players.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(db->players.items[i]); player != nullptr)
            delete_inconsistent_data(world_date, players_folder,
                                     ("player_" + std::to_string(player->id) + "_history.txt").c_str());
}

void WORLD::delete_inconsistent_data(const CALENDAR_DATE& reference, const FOLDER& folder, const char* name)
{
    using namespace world_crash_check_impl;
    if (name == nullptr || !does_file_exist(name, folder))
        return;
    TEXT_FILE* file = folder.open_text_file(name, 0, false);
    if (file == nullptr)
        return;
    constexpr int16_t piece = 4096;
    file->line_limit = piece;
    std::vector<char> buffer(piece);
    std::vector<std::string> kept;
    std::string line;
    int32_t dropped = 0;
    while (read_whole_line(*file, buffer, line))
    {
        if (dropped == 0)
        {
            const CALENDAR_DATE date = line_date(line);
            if (!date.is_set() || !date.is_day_after(reference))
            {
                kept.push_back(line);
                continue;
            }
        }
        // Everything from the first later line on goes, older or undated lines too.
        ++dropped;
    }
    close_text_file(file);
    if (dropped == 0)
        return;

    // The cut file is written beside the old one and renamed over it, so a failure
    // leaves the old file whole.
    const std::string temporary = std::string(name) + ".tmp";
    TEXT_FILE* out = folder.open_text_file(temporary.c_str(), 1, false);
    if (out == nullptr)
        return;
    bool written = true;
    for (const std::string& text : kept)
        written = written && out->write_text(text.c_str()) && out->write_text("\n");
    written = close_text_file(out) && written;
    if (written && folder.rename_file(temporary.c_str(), folder, name))
    {
        const std::string message = "Deleted " + std::to_string(dropped) + " lines from " + name +
                                    " because the game date of that line has been greater than the database "
                                    "game date.";
        add_to_log_file("WORLD::delete_inconsistent_data", message.c_str());
        return;
    }
    folder.delete_file(temporary.c_str());
}
