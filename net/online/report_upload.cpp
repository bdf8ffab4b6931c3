/*
 * Creates the reports of a report set and publishes the files named in its list file: one by one
 * over FTP, as a single .tar.gz, or as copies in a local folder. Each list line holds a code
 * letter, a TAB and a file name, and one table turns the letter into the folders for all three
 * ways. For single files, start_upload opens the connection and the list, then upload_files
 * handles one line per call until uploading is 0. For the archive, create_archive,
 * connect_for_upload and upload_archive must run in that order. close_connection ends either way
 * and also zeroes the counters.
 */
#include "net/online/report_upload.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "model/database/database.h"
#include "model/world/world.h"
#include "net/ftp/ftp_connection.h"
#include "net/net_settings.h"
#include "net/online/online_ftp.h"
#include "net/online/online_progress_bar.h"
#include "platform/app_hooks.h"
#include "platform/gzip_file.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_poll.h"
#include "platform/tar_file.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "reports/report_sets/reports_set.h"
#include "reports/report_sets/reports_set_league.h"
#include "util/file_operations.h"
#include "util/log_file.h"
#include "util/size_texts.h"

namespace report_upload_impl
{
// The help page of the FTP settings.
constexpr int32_t FTP_SETTINGS_HELP_COMMAND = 30000006;

// Where the files of one code letter come from and go to: the source folder, then the paths on the
// server, inside the archive and below the copy folder.
struct CODE_ROW
{
    char code;
    // A pointer to member, so the constant table names a folder without a database and is applied
    // to one at lookup.
    FOLDER* DATABASE::*folder;
    const char* remote_folder; // "" never sent
    const char* archive_path;
    // "" means the copy folder itself, not that the file is left out.
    const char* copy_folder;
};

// A 'c' file goes to the reports directory plus "/html/teams" on the server, to "news/html/teams"
// in the archive and to "teams" in the copy folder. The rows with an empty remote folder (m to z)
// are neither uploaded nor copied, but they still go into the archive.
constexpr CODE_ROW CODES[] = {
    {'a', &DATABASE::html_folder, "/html", "news/html", ""},
    {'b', &DATABASE::html_leagues_folder, "/html/leagues", "news/html/leagues", "leagues"},
    {'c', &DATABASE::html_teams_folder, "/html/teams", "news/html/teams", "teams"},
    {'d', &DATABASE::html_players_folder, "/html/players", "news/html/players", "players"},
    {'e', &DATABASE::html_box_scores_folder, "/html/box_scores", "news/html/box_scores", "box_scores"},
    {'f', &DATABASE::html_game_logs_folder, "/html/game_logs", "news/html/game_logs", "game_logs"},
    {'g', &DATABASE::html_coaches_folder, "/html/coaches", "news/html/coaches", "coaches"},
    {'h', &DATABASE::html_history_folder, "/html/history", "news/html/history", "history"},
    {'i', &DATABASE::html_images_folder, "/html/images", "news/html/images", "images"},
    // The site's sort script: the report set lists it, and the pages do not sort without it.
    {'j', &DATABASE::html_scripts_folder, "/html/scripts", "news/html/scripts", "scripts"},
    {'m', &DATABASE::txt_leagues_folder, "", "news/txt/leagues", ""},
    {'n', &DATABASE::txt_teams_folder, "", "news/txt/teams", ""},
    {'o', &DATABASE::txt_players_folder, "", "news/txt/players", ""},
    {'p', &DATABASE::messages_folder, "", "messages", ""},
    {'r', &DATABASE::replays_folder, "", "replays", ""},
    {'z', &DATABASE::game_folder, "", "", ""},
};

// The sub-folders a copy folder always gets, whether files go there or not.
constexpr const char* COPY_SUB_FOLDERS[] = {"players", "teams", "coaches", "leagues", "box_scores",
                                            "game_logs", "history", "images", "scripts"};

// A list line counts when it is longer than two characters and its second is the TAB.
bool split_line(const char* line, char* code, const char** name)
{
    // "c", TAB, "x.html" gives the code 'c' and the name "x.html"; a line with nothing after the
    // TAB is refused. The name points into the line itself, so it lasts only until the buffer is
    // read into again.
    if (line == nullptr || std::strlen(line) <= 2 || line[1] != '\t')
        return false;
    *code = line[0];
    *name = line + 2;
    return true;
}

using PROGRESS_BAR = ONLINE_PROGRESS_BAR;
} // namespace report_upload_impl

namespace rui = report_upload_impl;

// Reads the leading digits and ignores what follows: "7 days" stops at the blank with 7. Null,
// empty text, a leading blank or a sign give 0, and so does a number above the limit, which is not
// cut down to it.
int16_t parse_report_upload_days(const char* text)
{
    if (text == nullptr || *text < '0' || *text > '9')
        return 0;
    int64_t value = 0;
    for (const char* p = text; *p >= '0' && *p <= '9'; ++p)
    {
        value = value * 10 + (*p - '0');
        // Tested after each digit, so a long run of digits ends here before the value can
        // overflow.
        if (value > REPORT_UPLOAD_MAX_DAYS)
            return 0;
    }
    return static_cast<int16_t>(value);
}

// Looks the letter up in the table. An unknown letter answers false and leaves the result
// untouched, so callers must not read it then.
bool get_report_upload_path_code(char code, const DATABASE* database, REPORT_UPLOAD_PATH_CODE* result)
{
    if (result == nullptr)
        return false;
    for (const rui::CODE_ROW& row : rui::CODES)
        if (row.code == code)
        {
            // Without a database the texts are still filled in and only the folder is null;
            // callers test local_folder before using it.
            result->local_folder = database != nullptr ? database->*row.folder : nullptr;
            result->remote_folder = row.remote_folder;
            result->archive_path = row.archive_path;
            result->copy_folder = row.copy_folder;
            result->sent = row.remote_folder[0] != '\0';
            return true;
        }
    return false;
}

REPORT_UPLOAD_ENGINE::REPORT_UPLOAD_ENGINE(DATABASE* database_, const char* set_name_, REPORT_UPLOAD_VIEW* view_)
    : database(database_), view(view_), set_name(set_name_ != nullptr ? set_name_ : "")
{
    // Without a database or a set name there is no report set, and loading, saving and creating
    // reports then all answer false.
    if (database != nullptr && set_name.length() > 0)
        reports_set = new REPORTS_SET();
}

// The engine owns the connection and the report set, but neither the database nor the view.
REPORT_UPLOAD_ENGINE::~REPORT_UPLOAD_ENGINE()
{
    close_connection();
    if (progress_open)
        app_hooks().close_progress_bar();
    delete reports_set;
}

void REPORT_UPLOAD_ENGINE::show_status(const char* text)
{
    if (view != nullptr && text != nullptr)
        view->show_status(text);
}

KWEL_STRING REPORT_UPLOAD_ENGINE::get_list_file_name() const
{
    // A set named "weekly" has its list in "weekly_files.txt".
    return KWEL_STRING((std::string(set_name.c_str()) + "_files.txt").c_str());
}

KWEL_STRING REPORT_UPLOAD_ENGINE::get_summary() const
{
    // Reads "Uploaded 10 files, out of 10." without errors and "Uploaded 8 files, out of 10, with
    // 2 errors" otherwise. It uses the live counters, so it must be built before close_connection
    // zeroes them.
    std::string text = "Uploaded " + std::to_string(uploaded) + " files, out of " + std::to_string(total);
    text += errors != 0 ? ", with " + std::to_string(errors) + " errors" : std::string(".");
    return KWEL_STRING(text.c_str());
}

bool REPORT_UPLOAD_ENGINE::load_settings()
{
    if (reports_set == nullptr)
        return false;
    if (!reports_set->load(set_name.c_str()))
    {
        last_error = KWEL_STRING("Could not read the report settings");
        // A failed load answers with the state of earlier ones: false when none has succeeded yet,
        // true when one has.
        return settings_loaded;
    }
    settings_loaded = true;
    for (int32_t i = 0; i < reports_set->get_league_count(); ++i)
    {
        REPORTS_SET_LEAGUE* entry = reports_set->get_league_entry(i);
        if (entry == nullptr)
            continue;
        // One row per league: the first entry found stands for it and later entries of the same
        // league are passed over.
        const bool listed = std::any_of(league_rows.begin(), league_rows.end(),
                                        [entry](const REPORTS_SET_LEAGUE* row) { return row->league == entry->league; });
        if (!listed)
            league_rows.push_back(entry);
    }
    report_level = reports_set->online_league_level != 0 ? 1 : 0;
    days = reports_set->get_days_back();
    // A stored value out of range falls back to 0, the same rule as in set_days.
    if (days < 0 || days > REPORT_UPLOAD_MAX_DAYS)
        days = 0;
    copy_images = reports_set->copy_images != 0 ? 1 : 0;
    update_pictures = reports_set->update_pictures;
    upload_mode = reports_set->upload_as_archive != 0 ? 1 : 0;
    set_copy_folder(reports_set->copy_folder.c_str());
    return true;
}

bool REPORT_UPLOAD_ENGINE::save_settings()
{
    // A set that never read is never written: its files may hold what the user made.
    if (reports_set == nullptr || !settings_loaded)
        return false;
    // The engine's own copies go back into the set before it is written. The league flags need no
    // such step, because set_flag_in_all_rows changes them through the entries the set handed out.
    reports_set->online_league_level = report_level;
    reports_set->set_days_back(days);
    reports_set->copy_images = copy_images;
    reports_set->update_pictures = update_pictures;
    reports_set->copy_folder = copy_folder;
    reports_set->upload_as_archive = upload_mode;
    return reports_set->save();
}

void REPORT_UPLOAD_ENGINE::set_days(int16_t value)
{
    days = value < 0 || value > REPORT_UPLOAD_MAX_DAYS ? 0 : value;
}

void REPORT_UPLOAD_ENGINE::toggle_report_level()
{
    report_level = report_level != 0 ? 0 : 1;
}

void REPORT_UPLOAD_ENGINE::toggle_upload_mode()
{
    upload_mode = upload_mode != 0 ? 0 : 1;
}

void REPORT_UPLOAD_ENGINE::set_copy_folder(const char* path)
{
    copy_folder = KWEL_STRING(path != nullptr ? path : "");
}

void REPORT_UPLOAD_ENGINE::set_flag_in_all_rows(int32_t flag, uint8_t value)
{
    // The flag is used as an array index below, so a value outside the shown range changes
    // nothing.
    if (flag < REPORT_UPLOAD_FIRST_SHOWN_FLAG || flag > REPORT_UPLOAD_LAST_SHOWN_FLAG)
        return;
    for (REPORTS_SET_LEAGUE* row : league_rows)
        row->flags[flag] = value != 0 ? 1 : 0;
}

bool REPORT_UPLOAD_ENGINE::create_reports()
{
    if (reports_set == nullptr || !settings_loaded)
    {
        last_error = KWEL_STRING("Could not read the report settings");
        return false;
    }
    // Moves the choices held by the engine into the set first; create_reports on the set would
    // otherwise work with the values from before they were changed.
    save_settings();
    show_status("Creating Reports...");
    KWEL_STRING title("");
    const bool created = reports_set->create_reports(title);
    if (created)
        reports_created = 1;
    else
        last_error = KWEL_STRING("Could not create the reports");
    show_status(" ");
    // A progress bar still open after the creation is closed here, whether it succeeded or not.
    if (app_hooks().is_progress_bar_open())
        app_hooks().close_progress_bar();
    if (view != nullptr)
        view->enable_dialog_buttons();
    return created;
}

// Reports the first problem found, in the order host, user, port. The database and world are
// tested first because the later conditions read through them, and open_connection relies on this
// check having passed.
bool REPORT_UPLOAD_ENGINE::check_ftp_settings()
{
    const char* problem = nullptr;
    if (database == nullptr || database->world == nullptr)
        problem = "Please enter a host name first. You'll find the FTP options in the Game Setup screen.";
    else if (database->world->ftp_host.length() == 0)
        problem = "Please enter a host name first. You'll find the FTP options in the Game Setup screen.";
    else if (database->world->ftp_user.length() == 0)
        problem = "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen.";
    else if (database->world->ftp_port <= 0 || database->world->ftp_port > 65535)
        problem = "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen.";
    if (problem == nullptr)
        return true;
    // A run without a window has only the error text to tell it.
    last_error = KWEL_STRING(problem);
    if (view != nullptr)
        view->show_message(translate("Cannot start FTP Upload"), translate(problem), rui::FTP_SETTINGS_HELP_COMMAND);
    show_status(" ");
    return false;
}

// Replaces any earlier connection with a new one and logs in. When the login fails the new object
// stays with the engine until the next close_connection.
bool REPORT_UPLOAD_ENGINE::open_connection(bool with_progress)
{
    // This also closes the file list and zeroes the counters, so callers open the list and set
    // their state only after this method.
    close_connection();
    connection = new FTP_CONNECTION();
    connection->set_timeout(net_settings.ftp_timeout_milliseconds);
    if (with_progress)
    {
        // The callback is a static method, so the engine travels along as user data. Only the
        // archive upload asks for it; single files show their progress in the status line.
        connection->put_progress = &REPORT_UPLOAD_ENGINE::upload_progress;
        connection->put_progress_user_data = this;
    }
    const WORLD& world = *database->world;
    if (connection->connect(world.ftp_host.c_str(), world.ftp_user.c_str(), world.ftp_password.c_str(),
                            static_cast<uint16_t>(world.ftp_port)))
        return true;
    last_error = KWEL_STRING("Could not connect to FTP server!");
    if (view != nullptr)
        view->show_message("Error", "Could not connect to FTP server!", 0);
    show_status(" ");
    return false;
}

// Opens the list for reading from its start; null when it or its folder is missing. The caller
// closes it.
TEXT_FILE* REPORT_UPLOAD_ENGINE::open_list() const
{
    if (database == nullptr || database->import_export_folder == nullptr)
        return nullptr;
    TEXT_FILE* list = database->import_export_folder->open_text_file(get_list_file_name().c_str(), 0, false);
    // The readers use buffers of this limit plus one byte, so a longer line must not be delivered
    // whole.
    if (list != nullptr)
        list->line_limit = REPORT_UPLOAD_LINE_LIMIT;
    return list;
}

// Reads to the end of the list, so whoever needs the lines afterwards has to open it again.
int32_t REPORT_UPLOAD_ENGINE::count_lines(TEXT_FILE* list)
{
    std::vector<char> buffer(REPORT_UPLOAD_LINE_LIMIT + 1);
    int32_t lines = 0;
    while (list->read_line(buffer.data()))
        ++lines;
    return lines;
}

bool REPORT_UPLOAD_ENGINE::start_upload()
{
    if (!check_ftp_settings())
        return false;
    if (!open_connection(false))
        return false;
    TEXT_FILE* list = open_list();
    if (list == nullptr)
    {
        last_error = KWEL_STRING("Could not open the list of report files");
        error_msgbox("FTP_UPLOAD_DIALOG::start_upload - could not open file list");
        show_status(" ");
        return false;
    }
    // The first pass only counts, for the "out of" number in the status; the second opening is the
    // one upload_files reads from.
    total = count_lines(list);
    close_text_file(list);
    file_list = open_list();
    if (file_list == nullptr)
    {
        last_error = KWEL_STRING("Could not open the list of report files");
        error_msgbox("FTP_UPLOAD_DIALOG::start_upload - could not open file list");
        show_status(" ");
        return false;
    }
    show_status("Please wait, uploading files...");
    uploading = 1;
    // Set only when the list has been read to its end, which tells a finished run from a canceled
    // one, as both leave uploading at 0.
    list_ended = false;
    summary = KWEL_STRING("");
    uploaded = 0;
    errors = 0;
    folder_changes = 0;
    // Every folder that is sent to has a non-empty path, so the empty text matches none and the
    // first file always makes the server change folder.
    last_remote_folder = KWEL_STRING("");
    return true;
}

// Handles one line of the list per call, so the caller keeps control between files. True means the
// line was dealt with or the list has ended; false means this line failed, while uploading stays
// set unless Escape was pressed.
bool REPORT_UPLOAD_ENGINE::upload_files()
{
    if (connection == nullptr || file_list == nullptr)
        return false;
    // Cleared on every call, so the text speaks of the latest line only.
    last_error = KWEL_STRING("");
    bool result = false;
    std::vector<char> buffer(REPORT_UPLOAD_LINE_LIMIT + 1);
    char code = 0;
    const char* name = nullptr;
    REPORT_UPLOAD_PATH_CODE path;
    if (!file_list->read_line(buffer.data()))
    {
        uploading = 0;
        list_ended = true;
        // Kept as text now, because the counters are zeroed when the connection closes.
        summary = get_summary();
        show_status(summary.c_str());
        if (view != nullptr)
            view->enable_dialog_buttons();
        result = true;
    }
    else if (!rui::split_line(buffer.data(), &code, &name))
        result = false;
    else if (!get_report_upload_path_code(code, database, &path) || !path.sent || path.local_folder == nullptr)
    {
        last_error = KWEL_STRING((std::string("Could not upload file because its folder is not sent: ") + buffer.data()).c_str());
        ++errors;
        result = false;
    }
    else
    {
        // With a reports directory of "/league", a 'c' file goes to "/league/html/teams".
        const std::string remote = std::string(database->world->reports_directory.c_str()) + path.remote_folder;
        // Files that follow each other into the same folder need no further folder change, as the
        // session is still in it.
        bool in_folder = remote == last_remote_folder.c_str();
        if (!in_folder)
        {
            ++folder_changes;
            in_folder = ftp_change_to_base_folder(connection, KWEL_STRING(remote.c_str()));
            // Remembered only after success, so the next file for a folder that failed tries to
            // enter it again.
            if (in_folder)
                last_remote_folder = KWEL_STRING(remote.c_str());
            else
            {
                last_error = KWEL_STRING(("Could not FTP_CD to folder " + remote).c_str());
                ++errors;
            }
        }
        if (in_folder)
        {
            if (does_file_exist(name, *path.local_folder))
            {
                if (trace_mode)
                    add_to_log_file("FTP_UPLOAD", (std::string("Uploading file ") + name).c_str());
                // The position counts failures too: after 4 uploads and 1 error the next file is
                // shown as number 6.
                show_status((std::string("Uploading ") + name + " (" + std::to_string(uploaded + errors + 1) +
                             " out of " + std::to_string(total) + ", press ESC to cancel)")
                                .c_str());
                if (connection->put_file(*path.local_folder, name))
                {
                    if (trace_mode)
                        add_to_log_file("FTP_UPLOAD", "Success");
                    ++uploaded;
                    result = true;
                }
                else
                {
                    last_error = KWEL_STRING((std::string("Could not FTP_UPLOAD file ") + name).c_str());
                    if (trace_mode)
                        add_to_log_file("FTP_UPLOAD", "ERROR");
                    ++errors;
                }
            }
            else
            {
                // A listed file that is missing locally does not stop the run: it counts as
                // uploaded and answers true, with last_error naming it.
                last_error =
                    KWEL_STRING((std::string("Could not upload file because source file does not exist: ") + name).c_str());
                ++uploaded;
                result = true;
            }
        }
    }
    platform_poll();
    // At the end of the list uploading is already 0, so an Escape pressed then cannot turn a
    // finished run into a canceled one. The key is peeked at first and taken only when it is
    // Escape.
    if (uploading != 0 && peek_last_key() == PC_KEY_ESCAPE)
    {
        get_last_key();
        uploading = 0;
        show_status("Upload canceled");
        if (view != nullptr)
            view->enable_dialog_buttons();
    }
    return result;
}

bool REPORT_UPLOAD_ENGINE::create_archive()
{
    // Cleared before anything can fail, because connect_for_upload and upload_archive judge by
    // these fields whether there is an archive to send.
    archive_name = KWEL_STRING("");
    archive_created = 0;
    bool failed = true;
    TEXT_FILE* list = open_list();
    if (list == nullptr)
    {
        last_error = KWEL_STRING("Could not open the list of report files");
        error_msgbox("FTP_UPLOAD_DIALOG::create_archive - could not open text file");
        if (view != nullptr)
        {
            view->enable_upload_archive(false);
            view->enable_dialog_buttons();
        }
        return false;
    }
    // The whole list is held in memory so its length is known before the bar opens. A line that
    // does not split becomes an entry with code 0, which keeps entry j - 1 in step with line j.
    std::vector<std::pair<char, std::string>> entries;
    std::vector<char> buffer(REPORT_UPLOAD_LINE_LIMIT + 1);
    int32_t lines = 0;
    while (list->read_line(buffer.data()))
    {
        ++lines;
        char code = 0;
        const char* name = nullptr;
        if (rui::split_line(buffer.data(), &code, &name))
            entries.emplace_back(code, name);
        else
            entries.emplace_back('\0', "");
    }
    close_text_file(list);

    FOLDER* target = database->import_export_folder;
    std::string game_folder_name = std::filesystem::path(database->game_folder->get_path()).filename().string();
    // For a game folder named "my_league" this gives "my_league_reports.tar" and, compressed,
    // "my_league_reports.tar.gz".
    KWEL_STRING tar_text((game_folder_name + "_reports.tar").c_str());
    escape_file_name(tar_text);
    const std::string tar_name = tar_text.c_str();
    const std::string gz_name = tar_name + ".gz";
    archive_folder = *target;
    // The archive of an earlier run goes first, so a failure can never leave it to be
    // sent as if it were this one.
    target->delete_file(gz_name.c_str());
    target->delete_file(tar_name.c_str());

    if (lines == 0)
        last_error = KWEL_STRING("Could not create archive: the list of report files is empty");
    else
    {
        rui::PROGRESS_BAR bar;
        // The bar steps once per 20 files: 200 lines use 10 of its 60 steps, and the remaining 50
        // are not tied to files.
        bar.show("Creating archive", "Adding files...", lines / 20 + 50);
        TAR_FILE tar;
        bool ok = tar.create_archive(tar_name.c_str(), target);
        if (!ok)
        {
            error_msgbox("FTP_UPLOAD_DIALOG::create_archive - could not open target file");
            last_error = KWEL_STRING("Could not create the archive file");
        }
        for (int32_t j = 1; ok && j <= lines; ++j)
        {
            if (j % 20 == 0)
                bar.step("Adding file " + std::to_string(j) + " out of " + std::to_string(lines) + "...");
            const auto& [code, name] = entries[static_cast<size_t>(j - 1)];
            if (code == '\0')
                continue;
            REPORT_UPLOAD_PATH_CODE path;
            // The sent flag is not asked here, so text reports, messages and replays are packed as
            // well. An unknown letter or a missing folder gives up the whole archive, where
            // copy_files_now merely skips the line.
            if (!get_report_upload_path_code(code, database, &path) || path.local_folder == nullptr)
            {
                error_msgbox("FTP_UPLOAD_DIALOG::create_archive - unknown path code");
                last_error = KWEL_STRING((std::string("Could not create archive: unknown path code ") + code).c_str());
                ok = false;
                break;
            }
            ok = tar.add_file(name.c_str(), path.archive_path, path.local_folder);
            if (!ok)
                last_error = KWEL_STRING(("Could not add file " + name + " to the archive").c_str());
        }
        if (tar.is_open())
        {
            // The end blocks that finish a tar are written only when every file went in. The
            // archive is closed in either case, so that it can be deleted below, and a failed
            // close counts as a failure too.
            const bool ended = ok && tar.write_end_blocks();
            ok = tar.close() && ended;
            // An earlier, more exact message such as the name of the file that failed is kept.
            if (!ended && last_error.length() == 0)
                last_error = KWEL_STRING("Could not write the archive");
        }
        if (ok)
        {
            bar.message("Compressing archive...");
            ok = gzip_file(tar_name.c_str(), target);
            if (!ok)
            {
                last_error = KWEL_STRING("Could not compress the archive");
                // Compression that failed may leave part of a file, which must not stay under the
                // archive's name.
                target->delete_file(gz_name.c_str());
            }
        }
        // The plain tar is only a step on the way and goes whether or not the compression
        // succeeded.
        target->delete_file(tar_name.c_str());
        bar.close();
        failed = !ok;
    }
    if (!failed)
    {
        archive_name = KWEL_STRING(gz_name.c_str());
        archive_created = 1;
        show_status(("Created archive file " + gz_name + " in /import_export folder").c_str());
    }
    else
        show_status("Error! Could not create archive file");
    if (view != nullptr)
    {
        // The archive can be sent from the view only while the latest attempt to make one
        // succeeded.
        view->enable_upload_archive(!failed);
        view->enable_dialog_buttons();
    }
    return !failed;
}

void REPORT_UPLOAD_ENGINE::upload_progress(void* user_data, int16_t percent)
{
    auto* engine = static_cast<REPORT_UPLOAD_ENGINE*>(user_data);
    // Moves the bar only when the percentage passes the highest seen: reports of 3, 3 and 4 give
    // two steps, so repeats do not push the bar ahead.
    if (engine == nullptr || percent <= engine->highest_percent)
        return;
    engine->highest_percent = percent;
    app_hooks().step_progress_bar();
    app_hooks().set_progress_bar_message(
        (std::string("Uploading ") + get_byte_size_string(engine->archive_size).c_str()).c_str());
}

bool REPORT_UPLOAD_ENGINE::connect_for_upload()
{
    if (!check_ftp_settings())
        return false;
    if (!open_connection(true))
        return false;
    show_status("Please wait, uploading archive...");
    highest_percent = 0;
    archive_size = 0;
    std::error_code error;
    // This form of file_size reports through the error code instead of throwing. With no archive
    // made the disk is not asked and the size is 0.
    const auto size = archive_created != 0 && archive_name.length() > 0
                          ? std::filesystem::file_size(archive_folder.get_path(archive_name.c_str()), error)
                          : 0;
    if (archive_created == 0 || archive_name.length() == 0 || error)
    {
        last_error = KWEL_STRING("Error: could not open source file");
        show_status("Error: could not open source file");
        return false;
    }
    // The size is kept in 32 bits for the progress text, so a larger file shows as 2147483647
    // bytes instead of a negative number.
    archive_size = size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
    // One step per percent. The bar must be open before upload_archive starts sending, since
    // upload_progress steps it without checking.
    app_hooks().show_progress_bar("Uploading file...", "Starting...", 100, false);
    progress_open = true;
    archive_upload_pending = 1;
    uploaded = 0;
    errors = 0;
    last_remote_folder = KWEL_STRING("");
    return true;
}

bool REPORT_UPLOAD_ENGINE::upload_archive()
{
    if (connection == nullptr)
        return false;
    bool sent = false;
    const char* outcome = nullptr;
    if (archive_name.length() == 0)
        last_error = KWEL_STRING("Error: Archive file not found");
    else if (!ftp_change_to_base_folder(connection, database->world->reports_directory))
        outcome = "Error: Could not open export directory on server";
    else if (!does_file_exist(archive_name.c_str(), archive_folder))
        outcome = "Error: Archive file not found";
    else if (connection->put_file(archive_folder, archive_name.c_str()))
    {
        sent = true;
        outcome = "Archive file has been uploaded";
    }
    else
        outcome = "Error: Could not upload archive file";
    // Failures reach last_error as well as the status line. When there is no archive name,
    // last_error is already set and the status line is left alone.
    if (!sent && outcome != nullptr)
        last_error = KWEL_STRING(outcome);
    archive_upload_pending = 0;
    // The bar goes first: while it is open the status would be its message and vanish
    // with it, leaving "Please wait" on the line.
    if (progress_open)
        app_hooks().close_progress_bar();
    progress_open = false;
    if (outcome != nullptr)
        show_status(outcome);
    uploading = 0;
    // The session ends after success and failure alike, so another try has to begin with
    // connect_for_upload.
    close_connection();
    if (view != nullptr)
        view->enable_dialog_buttons();
    return sent;
}

// Copies the files that would be uploaded into the chosen local folder, without any connection.
// False when no folder is set, the list or folder cannot be opened, or a copy failed; an empty
// list is a success.
bool REPORT_UPLOAD_ENGINE::copy_files_now()
{
    if (copy_folder.length() == 0)
        return false;
    TEXT_FILE* list = open_list();
    if (list == nullptr)
    {
        error_msgbox("FTP_UPLOAD_DIALOG::copy_files_now - could not open text file");
        return false;
    }
    const int32_t lines = count_lines(list);
    close_text_file(list);
    if (lines == 0)
        return true;
    FOLDER base;
    if (!open_folder_from_path(copy_folder.c_str(), base, false))
    {
        show_status("Error: could not open the folder to copy files into");
        return false;
    }
    rui::PROGRESS_BAR bar;
    bar.show("Copy files", "Copying file...", lines / 20);
    for (const char* sub : rui::COPY_SUB_FOLDERS)
    {
        // Entering changes the folder object, so each sub-folder starts from a fresh copy and base
        // stays at the top.
        FOLDER folder = base;
        folder.enter(sub, true);
    }
    list = open_list();
    if (list == nullptr)
        return false;
    std::vector<char> buffer(REPORT_UPLOAD_LINE_LIMIT + 1);
    bool all = true;
    for (int32_t j = 1; list->read_line(buffer.data()); ++j)
    {
        if (j % 20 == 0)
            bar.step("Copying file " + std::to_string(j) + " out of " + std::to_string(lines) + "...");
        char code = 0;
        const char* name = nullptr;
        REPORT_UPLOAD_PATH_CODE path;
        // Lines that do not split, unknown letters and rows that are never sent are passed over
        // without counting as failures.
        if (!rui::split_line(buffer.data(), &code, &name) || !get_report_upload_path_code(code, database, &path) ||
            !path.sent || path.local_folder == nullptr)
            continue;
        FOLDER target = base;
        if (path.copy_folder[0] != '\0' && !target.enter(path.copy_folder, true))
        {
            all = false;
            continue;
        }
        target.delete_file(name);
        // The copy stands left of the &&, so it still runs after an earlier file has failed; the
        // other way round the first failure would end the copying.
        all = path.local_folder->copy_file(name, target, name) && all;
    }
    close_text_file(list);
    bar.close();
    return all;
}

// May be called at any time, with or without an open connection or list; the destructor and each
// new connection rely on that.
void REPORT_UPLOAD_ENGINE::close_connection()
{
    if (connection != nullptr)
    {
        connection->close();
        connection->drop_connection();
        delete connection;
        connection = nullptr;
    }
    if (file_list != nullptr)
        close_text_file(file_list);
    uploaded = 0;
    errors = 0;
}

// Ends either kind of upload from outside: the bar, both running flags, the connection and the
// list, and then the view gets its buttons back.
void REPORT_UPLOAD_ENGINE::stop_upload()
{
    if (progress_open)
        app_hooks().close_progress_bar();
    progress_open = false;
    uploading = 0;
    archive_upload_pending = 0;
    close_connection();
    if (view != nullptr)
        view->enable_dialog_buttons();
}

bool REPORT_UPLOAD_ENGINE::create_and_upload()
{
    last_error = KWEL_STRING("");
    if (!create_reports())
        return false;
    // Each step needs what the one before it left behind, so the chain stops at the first that
    // fails and its last_error stands.
    if (upload_mode != 0)
        return create_archive() && connect_for_upload() && upload_archive();
    if (!start_upload())
        return false;
    bool ok = true;
    // The first line that fails ends the whole run here. Escape ends it as well, by setting
    // uploading to 0.
    while (ok && uploading != 0)
        ok = upload_files();
    // Escape ends the list early: that is no success.
    const bool whole = ok && list_ended;
    if (ok && !list_ended)
        last_error = KWEL_STRING("Upload canceled");
    close_connection();
    return whole;
}
