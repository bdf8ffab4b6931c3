/*
 * Turns a game's data files, texts and pictures into one compressed archive and sends it to the
 * league's FTP server. Control runs in a fixed order: create_files writes the list, create_archive
 * reads that list back and packs what it names, connect_for_upload logs in, and send_archive
 * transfers the result. The first two steps share no list in memory, only the text file in the
 * import_export folder, so its line format is the contract between them. The archive name and
 * folder pass from packing to upload as engine state, and an empty name means there is nothing to
 * send. A completed upload writes a time that decides which pictures the next list takes.
 */
#include "net/online/league_files.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "net/ftp/ftp_connection.h"
#include "net/net_settings.h"
#include "net/online/league_archive.h"
#include "net/online/online_ftp.h"
#include "net/online/online_progress_bar.h"
#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "platform/folder_scan.h"
#include "platform/gzip_file.h"
#include "platform/tar_file.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "util/date_operations.h"
#include "util/file_operations.h"
#include "util/safe_file_name.h"
#include "util/size_texts.h"
#include "util/txt_file_cache.h"
#include "util/kept_game_file.h"

namespace league_files_impl
{
// Written by create_files and read by create_archive, both in the import_export folder; the two
// files below live in the settings folder instead.
constexpr const char* LIST_FILE = "league_files.txt";
constexpr const char* SETTINGS_FILE = "dialog_league_files_upload.cfg";
constexpr const char* LAST_UPLOAD_FILE = "last_date_league_file_uploaded.log";
// Where the password-free copies are written before they go into the archive.
constexpr const char* COPIES_FOLDER = "league_file_copies";

// The files an archive takes from their password-free copies instead of the game folder.
bool is_password_file(const std::string& name)
{
    // These names must match what save_password_free_copies writes, because pack_archive looks for
    // them in the copies folder and no longer in the game folder.
    return name == "world.dat" || name == "human_managers.dat";
}

// Ties the one-letter code of a list line to a source folder and a place in the archive. The
// folder is a pointer to a DATABASE member, so the table can be constant and still serve whichever
// database is passed in.
struct PATH_CODE
{
    // One character only: create_archive takes the first character of a line as the code and
    // expects the tab right after it.
    char code;
    const char* archive_path;
    FOLDER* DATABASE::*folder;
};

// Codes have to stay unique, since the lookup stops at the first match. Code 'm' serves both the
// league news texts and the game logs, which share a folder. A code used in create_files but
// absent here gets no line in the list, because add_line drops it.
constexpr PATH_CODE PATH_CODES[] = {
    {'z', "", &DATABASE::game_folder},
    {'i', "news/html/images", &DATABASE::html_images_folder},
    {'m', "news/txt/leagues", &DATABASE::txt_leagues_folder},
    {'n', "news/txt/teams", &DATABASE::txt_teams_folder},
    {'o', "news/txt/players", &DATABASE::txt_players_folder},
    {'e', "news/html/box_scores", &DATABASE::html_box_scores_folder},
    {'r', "replays", &DATABASE::replays_folder},
    {'p', "messages", &DATABASE::messages_folder},
};

// Year, month, day; the time of day does not count and the first date itself is in.
bool is_on_or_after(const CALENDAR_DATE& date, const CALENDAR_DATE& first)
{
    // Each larger unit decides alone when it differs, so the day is compared only within the same
    // month and year. The 2nd of April counts as after the 28th of March because 4 > 3, although 2
    // < 28.
    if (date.get_year() != first.get_year())
        return date.get_year() > first.get_year();
    if (date.get_month() != first.get_month())
        return date.get_month() > first.get_month();
    return date.get_day() >= first.get_day();
}

int32_t seconds_of_day(const CALENDAR_DATE& date)
{
    // Folds the time into one number so that is_later needs a single comparison: 01:02:03 gives
    // 3600 + 120 + 3 = 3723.
    return date.get_hour() * 3600 + date.get_minute() * 60 + date.get_second();
}

// Strictly later, to the second: a picture changed in the very second of the last
// upload went with it.
bool is_later(const CALENDAR_DATE& date, const CALENDAR_DATE& last)
{
    // Same cascade as in is_on_or_after, but the day must differ too before the time of day is
    // left out. Two equal times end in a comparison of equal seconds and give false.
    if (date.get_year() != last.get_year())
        return date.get_year() > last.get_year();
    if (date.get_month() != last.get_month())
        return date.get_month() > last.get_month();
    if (date.get_day() != last.get_day())
        return date.get_day() > last.get_day();
    return seconds_of_day(date) > seconds_of_day(last);
}

int16_t clamp_days(int16_t days)
{
    // A value out of range becomes 0, not the nearest limit, and 0 means no limit by date: both -3
    // and 6000 select every file of the kind.
    return days < 0 || days > LEAGUE_FILES_MAX_DAYS ? 0 : days;
}

using PROGRESS_BAR = ONLINE_PROGRESS_BAR;
} // namespace league_files_impl

namespace lfi = league_files_impl;

// Reads by hand and stops at the first character that is not a digit, so "12abc" gives 12. Leading
// blanks are not skipped, so " 7" gives 0. The caller cannot tell a typed 0 from a rejected text.
int16_t parse_league_files_days(const char* text)
{
    if (text == nullptr)
        return 0;
    const char* p = text;
    bool negative = false;
    // The sign is stepped over for '+' and '-' alike, but only '-' sets the flag. The digits after
    // a minus are still read and the result is then turned to 0.
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    if (*p < '0' || *p > '9')
        return 0;
    int64_t value = 0;
    // Stopping once the limit is passed keeps a long run of digits from overflowing. "99999" grows
    // through 9, 99 and 999 to 9999, ends the loop there and gives 0. The value can never exceed
    // 5000 * 10 + 9, which is too big for int16_t, hence the wider type until the range is
    // checked.
    while (*p >= '0' && *p <= '9' && value <= LEAGUE_FILES_MAX_DAYS)
        value = value * 10 + (*p++ - '0');
    if (negative || value > LEAGUE_FILES_MAX_DAYS)
        return 0;
    return static_cast<int16_t>(value);
}

// Both output pointers are optional, and they are left untouched when the code is unknown.
bool get_league_files_path_code(char code, const DATABASE* database, const FOLDER** folder, const char** archive_path)
{
    for (const lfi::PATH_CODE& entry : lfi::PATH_CODES)
        if (entry.code == code)
        {
            // True only says that the code is known. The folder can still come back null, without
            // a database or when that member is null, so add_line and pack_archive test it
            // separately.
            if (folder != nullptr)
                *folder = database != nullptr ? database->*entry.folder : nullptr;
            if (archive_path != nullptr)
                *archive_path = entry.archive_path;
            return true;
        }
    return false;
}

// The order matters here: the reference dates must be in place before set_days derives the first
// dates from them. Without a database or world the engine is still usable, with a default date and
// no leagues.
LEAGUE_FILES_ENGINE::LEAGUE_FILES_ENGINE(DATABASE* database, LEAGUE_FILES_VIEW* view)
    : database(database), view(view)
{
    archive_folder.set("$APP");
    CALENDAR_DATE now;
    if (database != nullptr && database->world != nullptr)
        now = database->world->date;
    for (DAY_WINDOW& window : windows)
        window.reference_date = now;
    for (int32_t kind = 0; kind < LEAGUE_FILES_DAY_KINDS; ++kind)
        set_days(kind, LEAGUE_FILES_DEFAULT_DAYS);
    // The empty text selects the fallback in set_destination_folder, which reads the database
    // member set by the initializer list.
    set_destination_folder("");
    if (database != nullptr && database->world != nullptr)
        for (int32_t i = 0; i < database->world->leagues.count; ++i)
            if (auto* league = static_cast<LEAGUE*>(database->world->leagues.items[i]))
            {
                LEAGUE_FILES_ENTRY entry;
                entry.league = league;
                entry.name = league->name;
                leagues.push_back(entry);
            }
}

// Covers a connection that was opened but never used by send_archive, or one left after
// connect_for_upload failed.
LEAGUE_FILES_ENGINE::~LEAGUE_FILES_ENGINE()
{
    close_connection();
}

// A kind outside the table is ignored, which protects the array access below.
void LEAGUE_FILES_ENGINE::set_days(int32_t kind, int16_t days)
{
    if (kind < 0 || kind >= LEAGUE_FILES_DAY_KINDS)
        return;
    DAY_WINDOW& window = windows[kind];
    window.days = lfi::clamp_days(days);
    // Always starts again from the reference date, so repeated calls do not add up. With a
    // reference date of the 10th and 7 days the first date is the 3rd, and a file of the 3rd is
    // still included.
    window.first_date = window.reference_date;
    window.first_date.subtract_days(window.days);
}

void LEAGUE_FILES_ENGINE::set_destination_folder(const char* text)
{
    // Falls back in steps: the given text, then the game's import_export folder, then an empty
    // string, which create_archive refuses.
    if (text != nullptr && text[0] != 0)
        destination_folder = KWEL_STRING(text);
    else if (database != nullptr && database->import_export_folder != nullptr)
        destination_folder = KWEL_STRING(database->import_export_folder->get_path());
    else
        destination_folder = KWEL_STRING("");
}

void LEAGUE_FILES_ENGINE::show_status(const char* text) const
{
    if (view != nullptr && text != nullptr)
        view->show_status(text);
}

// Appends a line only for a file that exists under its plain or its stored name; callers can
// therefore offer every possible name without checking first. A game log found as it stands gives
// "m", a tab, "log_12.txt" and a newline.
void LEAGUE_FILES_ENGINE::add_line(std::string& lines, char code, const char* name) const
{
    const FOLDER* folder = nullptr;
    if (!get_league_files_path_code(code, database, &folder, nullptr) || folder == nullptr)
        return;
    // A kept box score or game log travels in its stored, compressed form, which the
    // members' copies read as their own.
    std::string listed(name);
    // The plain file is preferred, and the stored name is tried only when it is missing. The name
    // that was found goes into the list, since pack_archive opens exactly what the line says.
    if (!does_file_exist(name, *folder))
    {
        listed = get_kept_file_stored_name(name);
        if (!does_file_exist(listed.c_str(), *folder))
            return;
    }
    lines += code;
    lines += '\t';
    lines += listed;
    lines += '\n';
}

// Takes the pictures changed since the last recorded upload. Names come from a scan of the folder,
// so no existence check through add_line is needed.
void LEAGUE_FILES_ENGINE::list_pictures(std::string& lines)
{
    if (database->html_images_folder == nullptr)
        return;
    CALENDAR_DATE last = read_last_upload_date();
    // Without a recorded upload the comparison date is set far in the past, so that the first list
    // takes every acceptable picture.
    if (!last.is_set())
        last.set_date_and_time(1, 1, 1900, 0, 0, 0);
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    database->html_images_folder->get_entry_list(false, false, false, &entries, &count, nullptr, 0, 100, 100);
    for (int32_t i = 0; i < count; ++i)
    {
        // A name the members' copies would refuse would make the whole archive fail
        // there; such a picture stays out of the list.
        if (entries[i].is_folder || entries[i].is_link ||
            !is_league_archive_entry_allowed(std::string("news/html/images/") + entries[i].name, false))
            continue;
        // Both sides are in UTC: the file time is converted from UTC and write_last_upload_date
        // stores UTC. Using local time on one side would shift the limit by the zone's offset.
        if (!lfi::is_later(get_date_from_utc_time(entries[i].modified), last))
            continue;
        lines += "i\t";
        lines += entries[i].name;
        lines += '\n';
    }
    // The scan hands over an allocated list that has to be released here, also after entries were
    // skipped.
    free_entry_list(&entries);
}

// Builds the whole list in memory and writes it in one go at the end. Missing files are left out
// silently; only missing folders, a missing world or a failed write make it return false.
bool LEAGUE_FILES_ENGINE::create_files()
{
    if (database == nullptr || database->world == nullptr || database->import_export_folder == nullptr)
        return false;
    // The windows are public, so a day count may have been changed without set_days. Passing each
    // count through it again clamps the value and brings first_date in line.
    for (int32_t kind = 0; kind < LEAGUE_FILES_DAY_KINDS; ++kind)
        set_days(kind, windows[kind].days);
    // A second call on the same engine lists again without saving, so changes made to the game in
    // between are not in the data files it names.
    if (game_saved == 0)
    {
        // What the save reports it shows itself; the list then names the files as they
        // stood at the last good save.
        database->save_database(false);
        game_saved = 1;
    }
    files_listed = 0;
    // Must come before any add_line call, since those calls look for the texts on disk.
    if (txt_file_cache != nullptr)
        txt_file_cache->flush_txt_file_cache();

    TEXT_FILE* list = database->import_export_folder->open_text_file(lfi::LIST_FILE, 1, false);
    if (list == nullptr)
    {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_files - could not create text file");
        return false;
    }
    show_status("Creating Files...");
    lfi::PROGRESS_BAR bar;
    bar.show("Create Files...", "Starting...", 8);
    bar.step("Data files...");

    std::string lines;
    // Short form for files of the game folder, which land in the root of the archive.
    auto data = [&](const char* name) { add_line(lines, 'z', name); };
    for (const char* name : {"coaches.dat", "human_managers.dat", "injuries.dat", "messages.dat"})
        data(name);
    bar.step();
    if (include_names)
    {
        app_hooks().set_progress_bar_message("names.dat...");
        data("names.dat");
    }
    for (const char* name : {"nations2.dat", "offers.dat", "options.dat", "parks.dat", "players.dat"})
        data(name);
    bar.step();
    if (include_retired)
    {
        app_hooks().set_progress_bar_message("retired.dat...");
        data("retired.dat");
    }
    bar.step();
    if (include_images)
    {
        app_hooks().set_progress_bar_message("Changed images...");
        list_pictures(lines);
    }
    // Every copy shows the same faces and ethnic names, so those files travel too.
    for (const char* name : {"scouting.dat", "teams.dat", "trades.dat", "weather.dat", "world.dat", "ethnicities.dat",
                             "faces.dat"})
        data(name);

    bar.step();
    for (const LEAGUE_FILES_ENTRY& entry : leagues)
    {
        if (entry.league == nullptr)
            continue;
        // The text file names are built from the league's number, not its name, so renaming a
        // league does not affect them.
        const std::string id = std::to_string(entry.league->league_id);
        if (entry.slots[LEAGUE_FILES_SLOT_LEAGUE_NEWS])
        {
            app_hooks().set_progress_bar_message((std::string("League News ") + entry.name.c_str()).c_str());
            for (const char* kind : {"transactions", "all_transactions", "news", "injuries", "draft_log"})
                add_line(lines, 'm', ("league_" + id + "_" + kind + ".txt").c_str());
        }
        if (entry.slots[LEAGUE_FILES_SLOT_TEAM_NEWS])
        {
            app_hooks().set_progress_bar_message((std::string("Team News ") + entry.name.c_str()).c_str());
            for (int32_t t = 0; t < database->teams.count; ++t)
            {
                auto* team = static_cast<TEAM*>(database->teams.items[t]);
                // The world's teams are in one list across all leagues, so every league entry
                // walks it and keeps only its own.
                if (team == nullptr || team->league_id != entry.league->league_id)
                    continue;
                const std::string team_id = std::to_string(team->team_id);
                for (const char* kind : {"transactions", "all_transactions", "news", "injuries", "development"})
                    add_line(lines, 'n', ("team_" + team_id + "_" + kind + ".txt").c_str());
            }
        }
        if (entry.slots[LEAGUE_FILES_SLOT_PLAYER_HISTORY])
        {
            app_hooks().set_progress_bar_message((std::string("Player History ") + entry.name.c_str()).c_str());
            for (int32_t p = 0; p < database->active_players.count; ++p)
            {
                auto* player = static_cast<PLAYER*>(database->active_players.items[p]);
                // Deleted and hidden players are passed over before the league is compared. Each
                // remaining player costs one or two file checks in add_line.
                if (player == nullptr || player->is_deleted() || player->hidden != 0 ||
                    player->league_id != entry.league->league_id)
                    continue;
                add_line(lines, 'o', ("player_" + std::to_string(player->id) + "_history.txt").c_str());
            }
        }
    }

    bar.step("Box Scores & Game Logs...");
    const PTRARRAY& games = database->world->scheduled_games;
    for (int32_t g = 0; g < games.count; ++g)
    {
        auto* game = static_cast<SCHEDULED_GAME*>(games.items[g]);
        // Games not yet played and deleted games are dropped before their date is looked at.
        if (game == nullptr || game->deleted != 0 || game->played == 0)
            continue;
        const CALENDAR_DATE date = game->get_date();
        const std::string id = std::to_string(game->game_id);
        auto within = [&](int32_t kind) {
            // The zero test has to come first: with 0 days first_date equals the reference date,
            // and the comparison alone would then leave out all older games. Each kind has its own
            // window, so one game can send its box score but not its replay.
            return windows[kind].days == 0 || lfi::is_on_or_after(date, windows[kind].first_date);
        };
        if (within(LEAGUE_FILES_BOX_SCORES))
            add_line(lines, 'e', ("game_box_" + id + ".html").c_str());
        if (within(LEAGUE_FILES_GAME_LOGS))
            add_line(lines, 'm', ("log_" + id + ".txt").c_str());
        if (within(LEAGUE_FILES_REPLAYS))
            add_line(lines, 'r', ("replay_" + id + ".rpl").c_str());
    }

    bar.step("Messages...");
    for (int32_t m = 0; m < database->messages.count; ++m)
    {
        auto* message = static_cast<MAIL_MESSAGE*>(database->messages.items[m]);
        if (message == nullptr || message->deleted != 0)
            continue;
        // Same rule as for the games, applied to the message's own date.
        if (windows[LEAGUE_FILES_MESSAGES].days == 0 ||
            lfi::is_on_or_after(message->date, windows[LEAGUE_FILES_MESSAGES].first_date))
            add_line(lines, 'p', ("message" + std::to_string(message->message_id) + ".txt").c_str());
    }

    // The count is that of the lines the file holds.
    files_listed = 0;
    // Counted from the finished text because add_line may add nothing; counting the calls would
    // include files that do not exist.
    for (const char c : lines)
        files_listed += c == '\n' ? 1 : 0;
    const bool written = list->write_text(lines.c_str());
    // The close stands first in the condition so that it also runs after a failed write. The list
    // must be closed before it is deleted below, and a partial list must not stay behind for
    // create_archive to read.
    if (!close_text_file(list) || !written)
    {
        bar.close();
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_files - could not create text file");
        database->import_export_folder->delete_file(lfi::LIST_FILE);
        files_listed = 0;
        return false;
    }
    show_status("Files have been created. Click on 'Create Archive'.");
    if (view != nullptr)
    {
        // An archive made earlier does not match the new list, so sending stays disabled until
        // create_archive succeeds.
        view->enable_upload_archive(false);
        view->enable_create_archive(true);
    }
    bar.close();
    if (view != nullptr)
        view->show_files_count(files_listed);
    return true;
}

// Works in three stages, each depending on the one before: write the password-free copies if
// needed, fill the tar, compress it. The caller has already deleted older results, and the copies
// folder is removed on every path that made it.
bool LEAGUE_FILES_ENGINE::pack_archive(const std::vector<std::pair<char, std::string>>& entries, const FOLDER& target,
                                       const char* tar_name)
{
    // The copies of the files that hold passwords, made only when the list names them.
    FOLDER copies;
    bool copies_made = false;
    bool needs_copies = false;
    // Scans all entries before anything is packed, using the same test as the loop below, so
    // whenever an entry is redirected to the copies they have already been written.
    for (const auto& [code, name] : entries)
        needs_copies = needs_copies || (code == 'z' && lfi::is_password_file(name));
    if (needs_copies)
    {
        if (database->temp_folder == nullptr)
            return false;
        // Starts as the temp folder itself and then steps down into the subfolder. Removing that
        // subfolder first keeps leftovers of an interrupted run out of the archive.
        copies = *database->temp_folder;
        database->temp_folder->remove_folder(lfi::COPIES_FOLDER, true);
        if (!copies.enter(lfi::COPIES_FOLDER, true) || !database->save_password_free_copies(copies))
        {
            error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not write the shared copies of the game");
            database->temp_folder->remove_folder(lfi::COPIES_FOLDER, true);
            return false;
        }
        copies_made = true;
    }

    lfi::PROGRESS_BAR bar;
    const int32_t lines = static_cast<int32_t>(entries.size());
    // One step is taken for every 20 files: a list of 45 entries steps at 20 and 40, with the
    // total set to 45 / 20 + 50 = 52.
    bar.show("Creating archive", "Adding files...", lines / 20 + 50);
    TAR_FILE tar;
    bool ok = tar.create_archive(tar_name, &target);
    if (!ok)
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not open target file");
    for (int32_t n = 1; ok && n <= lines; ++n)
    {
        if (n % 20 == 0)
            bar.step(("Adding file " + std::to_string(n) + " out of " + std::to_string(lines) + "...").c_str());
        const auto& [code, name] = entries[static_cast<size_t>(n - 1)];
        const FOLDER* source = nullptr;
        const char* path = nullptr;
        // A list line with an unknown code fails the whole archive instead of being dropped, so no
        // archive is reported as complete while lacking a listed file.
        if (!get_league_files_path_code(code, database, &source, &path) || source == nullptr)
        {
            error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - unknown path code");
            ok = false;
            break;
        }
        // Only the source folder changes. The entry keeps its name and its place in the root of
        // the archive, so the receiving side sees the usual files.
        if (code == 'z' && lfi::is_password_file(name))
            source = &copies;
        // The result feeds the loop condition, so the first file that cannot be added ends the
        // packing.
        ok = tar.add_file(name.c_str(), path, source);
    }
    if (tar.is_open())
    {
        // The end blocks are written only if every file went in, but the close runs in any case.
        // Swapping the operands on the next line would leave the tar open after a failure, just
        // before it is deleted.
        const bool ended = ok && tar.write_end_blocks();
        ok = tar.close() && ended;
    }
    if (ok)
    {
        app_hooks().set_progress_bar_message("Compressing archive...");
        ok = gzip_file(tar_name, &target);
    }
    // Only the compressed archive is ever left: a broken tar is no archive either.
    target.delete_file(tar_name);
    if (copies_made)
        database->temp_folder->remove_folder(lfi::COPIES_FOLDER, true);
    return ok;
}

bool LEAGUE_FILES_ENGINE::create_archive()
{
    // Cleared before any check, so that an early return cannot leave the name of an older archive
    // for the upload to pick up.
    archive_file_name = KWEL_STRING("");
    if (database == nullptr || database->world == nullptr || database->import_export_folder == nullptr ||
        destination_folder.length() == 0)
        return false;
    TEXT_FILE* list = database->import_export_folder->open_text_file(lfi::LIST_FILE, 0, false);
    if (list == nullptr)
    {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not open text file");
        return false;
    }
    std::vector<std::pair<char, std::string>> entries;
    // One character more than the line limit leaves room for the closing zero.
    std::vector<char> buffer(LEAGUE_FILES_LINE_LIMIT + 1);
    list->line_limit = LEAGUE_FILES_LINE_LIMIT;
    while (list->read_line(buffer.data()))
    {
        const std::string line = buffer.data();
        // Skips lines without a tab in second place and lines without a name: a code and a tab
        // alone have length 2, the shortest usable line has 3.
        if (line.size() <= 2 || line[1] != '\t')
            continue;
        entries.emplace_back(line[0], line.substr(2));
    }
    close_text_file(list);

    // Stays true unless pack_archive succeeds, so an unusable target folder and an empty list both
    // count as failures without further code.
    bool failed = true;
    // The outer c_str() points into a temporary that lives until the end of this statement;
    // tar_name takes its own copy in time.
    const std::string tar_name = make_safe_file_name((std::string(database->world->league_file_name.c_str()) + ".tar").c_str()).c_str();
    FOLDER target;
    if (!open_folder_from_path(destination_folder.c_str(), target, true))
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not create or open target folder",
                     destination_folder.c_str());
    else
    {
        archive_file_name = KWEL_STRING((tar_name + ".gz").c_str());
        // Remembers where the archive goes, because the upload looks there and not in
        // destination_folder, which may be changed after packing.
        archive_folder = target;
        // The archive of an earlier run goes first, so a failure can never leave it to
        // be sent as if it were this one.
        target.delete_file(archive_file_name.c_str());
        target.delete_file(tar_name.c_str());
        if (!entries.empty())
            failed = !pack_archive(entries, target, tar_name.c_str());
    }
    if (view != nullptr)
        view->enable_upload_archive(!failed);
    if (failed)
        show_status((std::string("Error! Could not create archive file ") + archive_file_name.c_str()).c_str());
    else
        show_status(
            (std::string("Created archive file ") + archive_file_name.c_str() + " in destination folder").c_str());
    return !failed;
}

CALENDAR_DATE LEAGUE_FILES_ENGINE::read_last_upload_date() const
{
    CALENDAR_DATE date;
    if (database == nullptr || database->settings_folder == nullptr)
        return date;
    DATA_FILE* file = database->settings_folder->open_data_file(lfi::LAST_UPLOAD_FILE, DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return date;
    // A date that was read only in part is cleared, so callers need a single test with is_set. For
    // list_pictures a damaged file then acts like no upload at all.
    const bool ok = date.get_from_data_device(file) && !file->has_failed();
    close_data_file(file);
    if (!ok || !date.is_set())
        date.clear();
    return date;
}

void LEAGUE_FILES_ENGINE::write_last_upload_date() const
{
    if (database == nullptr || database->settings_folder == nullptr)
        return;
    DATA_FILE* file = database->settings_folder->open_data_file(lfi::LAST_UPLOAD_FILE, DATA_FILE_CREATE, DATA_FILE_MARKER);
    if (file == nullptr)
        return;
    // This time is the limit that list_pictures compares against, which is why send_archive calls
    // this only after the transfer succeeded.
    CALENDAR_DATE now = get_utc_now_date();
    now.put_to_data_device(file);
    close_data_file(file);
}

// Reads the fields in exactly the order save_settings writes them. The format has no field names,
// so a field added or moved in one method must change in the other as well.
void LEAGUE_FILES_ENGINE::load_settings()
{
    if (database == nullptr || database->settings_folder == nullptr)
        return;
    DATA_FILE* file = database->settings_folder->open_data_file(lfi::SETTINGS_FILE, DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return;
    int16_t count = 0;
    // The league count comes first because it fixes how many slot bytes follow. With 3 leagues
    // saved and 2 present now, the last 10 bytes would otherwise be read as day counts and flags.
    if (!file->read_short(&count) || count != static_cast<int32_t>(leagues.size()))
    {
        close_data_file(file);
        return;
    }
    for (LEAGUE_FILES_ENTRY& entry : leagues)
        for (int32_t slot = 0; slot < LEAGUE_FILES_ENTRY_SLOTS; ++slot)
        {
            uint8_t value = 0;
            // All ten bytes are read to keep the position right, but only slots 1 to 3 are taken
            // over. The others keep their 1 whatever the file says.
            if (file->read_byte(&value) && slot >= LEAGUE_FILES_SLOT_TEAM_NEWS && slot <= LEAGUE_FILES_SLOT_PLAYER_HISTORY)
                entry.slots[slot] = value != 0 ? 1 : 0;
        }
    int16_t days = 0;
    uint8_t flag = 0;
    // Passing through set_days clamps a stored value and computes the first date along with it.
    if (file->read_short(&days))
        set_days(LEAGUE_FILES_BOX_SCORES, days);
    if (file->read_short(&days))
        set_days(LEAGUE_FILES_GAME_LOGS, days);
    if (file->read_short(&days))
        set_days(LEAGUE_FILES_MESSAGES, days);
    if (file->read_byte(&flag))
        include_names = flag != 0 ? 1 : 0;
    if (file->read_byte(&flag))
        include_retired = flag != 0 ? 1 : 0;
    KWEL_STRING folder;
    // An empty or unreadable folder leaves the destination as it was.
    if (folder.get_from_data_device(file) && !file->has_failed() && folder.length() > 0)
        set_destination_folder(folder.c_str());
    if (file->read_byte(&flag))
        include_images = flag != 0 ? 1 : 0;
    if (file->read_short(&days))
        set_days(LEAGUE_FILES_REPLAYS, days);
    close_data_file(file);
}

void LEAGUE_FILES_ENGINE::save_settings() const
{
    if (database == nullptr || database->settings_folder == nullptr)
        return;
    DATA_FILE* file = database->settings_folder->open_data_file(lfi::SETTINGS_FILE, DATA_FILE_CREATE, DATA_FILE_MARKER);
    if (file == nullptr)
        return;
    file->write_short(static_cast<uint16_t>(leagues.size()));
    for (const LEAGUE_FILES_ENTRY& entry : leagues)
        for (int32_t slot = 0; slot < LEAGUE_FILES_ENTRY_SLOTS; ++slot)
            file->write_byte(entry.slots[slot] != 0 ? 1 : 0);
    // The counts lie within 0 to 5000 once set_days has clamped them, so the cast to unsigned
    // changes nothing.
    file->write_short(static_cast<uint16_t>(windows[LEAGUE_FILES_BOX_SCORES].days));
    file->write_short(static_cast<uint16_t>(windows[LEAGUE_FILES_GAME_LOGS].days));
    file->write_short(static_cast<uint16_t>(windows[LEAGUE_FILES_MESSAGES].days));
    file->write_byte(include_names);
    file->write_byte(include_retired);
    KWEL_STRING folder(destination_folder);
    folder.put_to_data_device(file);
    file->write_byte(include_images);
    file->write_short(static_cast<uint16_t>(windows[LEAGUE_FILES_REPLAYS].days));
    close_data_file(file);
}

// Static because the connection calls it through a plain function pointer; connect_for_upload
// passes the engine as user_data.
void LEAGUE_FILES_ENGINE::upload_progress(void* user_data, int16_t percent)
{
    auto* engine = static_cast<LEAGUE_FILES_ENGINE*>(user_data);
    // Reports that repeat a percentage are ignored, so the bar moves only when the value rises:
    // reports of 1, 1 and 2 give two steps.
    if (engine == nullptr || percent <= engine->highest_percent)
        return;
    engine->highest_percent = percent;
    app_hooks().step_progress_bar();
    app_hooks().set_progress_bar_message(
        (std::string("Uploading ") + get_byte_size_string(engine->archive_size).c_str()).c_str());
}

// After true the progress bar is open and send_archive has to follow, since that is what closes
// it. After a failure past the login the connection stays until close_connection, the next attempt
// or the destructor ends it.
bool LEAGUE_FILES_ENGINE::connect_for_upload()
{
    if (database == nullptr || database->world == nullptr)
        return false;
    const WORLD& world = *database->world;
    const char* problem = nullptr;
    // Only the first problem found is shown. The port check also guarantees that the cast to
    // uint16_t in the connect call loses nothing.
    if (world.ftp_host.length() == 0)
        problem = "Please enter a host name first. You'll find the FTP options in the Game Setup screen.";
    else if (world.ftp_user.length() == 0)
        problem = "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen.";
    else if (world.ftp_port <= 0 || world.ftp_port > 65535)
        problem = "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen.";
    if (problem != nullptr)
    {
        if (view != nullptr)
            view->show_message(translate("Cannot start FTP Upload"), translate(problem));
        show_status(" ");
        return false;
    }
    // Ends a connection left from an earlier attempt before the pointer is overwritten.
    close_connection();
    connection = new FTP_CONNECTION();
    connection->set_timeout(net_settings.ftp_timeout_milliseconds);
    connection->put_progress = &LEAGUE_FILES_ENGINE::upload_progress;
    connection->put_progress_user_data = this;
    if (!connection->connect(world.ftp_host.c_str(), world.ftp_user.c_str(), world.ftp_password.c_str(),
                             static_cast<uint16_t>(world.ftp_port)))
    {
        if (view != nullptr)
            view->show_message("Error", "Could not connect to FTP server!");
        show_status(" ");
        return false;
    }
    show_status("Please wait, uploading file...");
    // Reset for every upload; left at 100 from the previous one, it would make upload_progress
    // ignore all reports.
    highest_percent = 0;
    std::error_code error;
    // The overload with an error code reports a missing file through it instead of throwing.
    const auto size = std::filesystem::file_size(archive_folder.get_path(archive_file_name.c_str()), error);
    if (error || archive_file_name.length() == 0)
    {
        show_status("Error: could not open source file");
        return false;
    }
    // The size is used only for the progress text, so a file above 2147483647 bytes is shown with
    // that number and still sent in full.
    archive_size = size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
    app_hooks().show_progress_bar("Uploading file...", "Starting...", 100, false);
    progress_open = true;
    return true;
}

// Needs the connection from connect_for_upload, which also made sure that the world exists. Once
// there is a connection, every outcome closes the progress bar and ends it, so another try must
// connect again.
bool LEAGUE_FILES_ENGINE::send_archive()
{
    if (connection == nullptr)
        return false;
    bool sent = false;
    // The base folder comes first because put_file names no folder on the server.
    if (!ftp_change_to_base_folder(connection, database->world->team_exports_directory))
        show_status("Error: Could not open export directory on server");
    else if (archive_file_name.length() == 0 || !does_file_exist(archive_file_name.c_str(), archive_folder))
        show_status("Error: Archive file not found");
    else if (connection->put_file(archive_folder, archive_file_name.c_str()))
    {
        sent = true;
        show_status("Archive file has been uploaded");
        write_last_upload_date();
    }
    else
        show_status("Error: Could not upload archive file");
    // The flag lets the bar be closed only when this engine opened it.
    if (progress_open)
        app_hooks().close_progress_bar();
    progress_open = false;
    close_connection();
    return sent;
}

void LEAGUE_FILES_ENGINE::close_connection()
{
    if (connection == nullptr)
        return;
    connection->close();
    connection->drop_connection();
    delete connection;
    // Setting the pointer to null makes further calls harmless, among them the one from the
    // destructor after send_archive has already closed.
    connection = nullptr;
}
