// Backup and restore of a game folder: the copy walk, the backup of the open game and
// the restore through a staging folder.
#include "app/framework/database_backup.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "code/config_file.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "util/file_operations.h"
#include "util/open_game.h"
#include "util/safe_file_name.h"
#include "util/standard_folders.h"

namespace database_backup_impl
{
constexpr uint32_t copied_file_mode = 0600;
constexpr uint32_t created_folder_mode = 0700;

// The report folders the game writes again whenever it needs them: a backup leaves
// them out (paths relative to the game folder).
constexpr const char* skipped_folders[] = {
    "news/pages/players", "news/pages/leagues", "news/pages/teams",   "news/pages/coaches",
    "news/pages/reports", "news/pages/temp",    "news/pages/history",
};

BACKUP_POLL_HOOK poll_hook = poll_during_backup;

// One run of the walk.
struct WALK
{
    int32_t* files_seen = nullptr;
    int32_t* files_copied = nullptr;
    // Only files modified after this are copied (besides those the target lacks);
    // INT32_MIN copies every file.
    int32_t time_limit = INT32_MIN;
    int32_t* newest_time = nullptr; // null: not kept
    bool skip_report_folders = false;
    size_t cut_length = 0;
    std::string message;       // the progress text of the folder being copied
    bool message_shown = true; // the current message reached the box
    uint32_t last_poll = 0;
};

// Shows the folder on the box and polls when the last poll is long enough ago; a new
// folder's text waits for the next poll, so a tree of many small folders does not spend
// its time drawing the box.
void keep_alive(WALK& walk, bool force = false)
{
    const uint32_t now = get_milliseconds();
    if (!force && now - walk.last_poll < BACKUP_POLL_INTERVAL_MS)
        return;
    walk.last_poll = now;
    walk.message_shown = true;
    poll_hook(walk.message.c_str());
}

void set_folder_message(WALK& walk, const FOLDER& folder)
{
    const char* path = folder.path_text();
    const size_t length = std::strlen(path);
    walk.message = "Copying ";
    walk.message.append(walk.cut_length < length ? path + walk.cut_length : "");
    walk.message.append("...");
    walk.message_shown = false;
}

bool is_skipped(const std::string& relative)
{
    for (const char* skipped : skipped_folders)
        if (relative == skipped)
            return true;
    return false;
}

// Enters (creating, mode 0700) the sub-folder of the target. A symbolic link standing
// at that name is removed, never entered: the copy would land wherever it points.
bool enter_target(FOLDER& target, const char* name)
{
    const std::string full = std::string(target.path_text()) + "/" + name;
    struct stat st;
    if (lstat(full.c_str(), &st) == 0)
    {
        if (S_ISLNK(st.st_mode) && !target.delete_file(name))
            return false;
        if (!S_ISLNK(st.st_mode))
            return S_ISDIR(st.st_mode) && target.enter(name, false);
    }
    if (mkdir(full.c_str(), created_folder_mode) != 0 && errno != EEXIST)
        return false;
    // The umask may have taken bits away; never more than the owner's.
    target.set_file_mode(name, created_folder_mode);
    return lstat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && target.enter(name, false);
}

// Whether the target holds a plain file of the same size.
bool target_matches(bool exists, const FILE_INFO& existing, const FILE_INFO& info)
{
    return exists && !existing.is_link && !existing.is_folder && existing.size == info.size;
}

// A folder that lists nothing: empty (true) or unreadable (false).
bool is_readable_folder(const FOLDER& folder)
{
    const int fd = open(folder.path_text(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

bool walk_folder(const FOLDER& source, const FOLDER& target, WALK& walk, const std::string& relative)
{
    FOLDER_SCAN* scan = source.begin_scan(nullptr, true, FOLDER_MATCH_END, false);
    if (scan == nullptr)
        return is_readable_folder(source);
    bool first_file = true;
    bool ok = true;
    FOLDER_SCAN_ENTRY entry;
    while (ok && scan->get_next_entry(&entry))
    {
        keep_alive(walk);
        // Links are never followed nor copied: a link in a game folder can point
        // anywhere, and a restore must not plant one in the user's game.
        if (entry.info.is_link)
            continue;
        if (entry.info.is_folder)
        {
            const std::string below = relative.empty() ? entry.name : relative + "/" + entry.name;
            if (walk.skip_report_folders && is_skipped(below))
                continue;
            FOLDER source_below(source);
            FOLDER target_below(target);
            if (!source_below.enter(entry.name, false) || !enter_target(target_below, entry.name))
            {
                ok = false;
                break;
            }
            ok = walk_folder(source_below, target_below, walk, below);
            // The next file of this folder names it again.
            first_file = true;
            continue;
        }
        if (first_file)
        {
            set_folder_message(walk, source);
            first_file = false;
        }
        ++*walk.files_seen;
        if (walk.newest_time != nullptr && entry.info.modified > *walk.newest_time)
            *walk.newest_time = entry.info.modified;
        FILE_INFO existing;
        const bool exists = target.get_file_info(entry.name, &existing);
        if (walk.time_limit != INT32_MIN && entry.info.modified <= walk.time_limit &&
            target_matches(exists, existing, entry.info))
            continue;
        // The old copy is removed rather than written over: a file cut to nothing and
        // written again makes the file system write it out at once, which costs a
        // backup of many small files most of its time.
        if (exists && !existing.is_folder && !target.delete_file(entry.name))
        {
            ok = false;
            break;
        }
        // Anything but a plain file (a device, a pipe) is refused by the copy.
        if (!source.copy_file(entry.name, target, entry.name) ||
            !target.set_file_mode(entry.name, copied_file_mode))
        {
            ok = false;
            break;
        }
        ++*walk.files_copied;
    }
    scan->destroy();
    return ok;
}

// The folder's path with every link resolved, so that two names of one folder compare
// equal; the path as it stands when it cannot be resolved.
std::string get_real_path(const FOLDER& folder)
{
    char resolved[PATH_MAX];
    return realpath(folder.path_text(), resolved) != nullptr ? std::string(resolved)
                                                             : std::string(folder.path_text());
}

// The folder is the other one or lies below it.
bool is_inside(const FOLDER& inner, const FOLDER& outer)
{
    const std::string in = get_real_path(inner);
    const std::string out = get_real_path(outer);
    return in == out || in.compare(0, out.size() + 1, out == "/" ? out : out + "/") == 0;
}

// A copy between a folder and itself, or into one of its own sub-folders, would
// remove files before reading them or never end.
bool is_overlapping(const FOLDER& source, const FOLDER& target)
{
    return is_inside(source, target) || is_inside(target, source);
}

int32_t run_walk(const FOLDER& source, const FOLDER& target, WALK& walk)
{
    if (is_overlapping(source, target))
        return 0;
    walk.last_poll = get_milliseconds();
    const bool ok = walk_folder(source, target, walk, "");
    if (!walk.message_shown)
        keep_alive(walk, true);
    return ok ? 1 : 0;
}

std::string make_result_text(int32_t seen, int32_t copied)
{
    return "\nTotal number of files: " + std::to_string(seen) +
           "\nNumber of changed or new files: " + std::to_string(copied) + "\n";
}

// The length of the folder's path up to and with its last "/": the cut that leaves the
// folder's own name at the start of the progress text.
int32_t get_parent_cut(const FOLDER& folder)
{
    const char* path = folder.path_text();
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? static_cast<int32_t>(slash - path + 1) : 0;
}

const char* get_last_component(const FOLDER& folder)
{
    const char* path = folder.path_text();
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

// Enters (creating, mode 0700) the sub-folder; false when it cannot.
bool enter_created(FOLDER& folder, const char* name)
{
    return enter_target(folder, name);
}

// The backup root: the "paths" setting when it opens, else $MYUSERDATA/backups.
bool open_backup_root(FOLDER& root, const char* failure_text)
{
    char configured[CONFIG_VALUE_LIMIT + 1] = {};
    CONFIG_FILE& paths = get_paths_config();
    if (paths.get_value(paths, "path_backups", configured) && configured[0] != '\0')
    {
        if (open_folder_from_path(configured, root, true))
            return true;
        error_msgbox(failure_text, configured);
    }
    if (!root.set_from_path("$MYUSERDATA"))
    {
        error_msgbox("make_backup_of_database - could not open folder DMPT_USER_DATA");
        return false;
    }
    if (!enter_created(root, "backups"))
    {
        error_msgbox("make_backup_of_database - could not open or create folder /backups");
        return false;
    }
    return true;
}

// A name beside the game folder for the restore's work, removed first when an earlier
// restore left it behind.
bool prepare_aside_name(FOLDER& parent, const std::string& name)
{
    struct stat st;
    const std::string full = std::string(parent.path_text()) + "/" + name;
    if (lstat(full.c_str(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return parent.delete_file(name.c_str());
    return delete_folder(parent, name.c_str(), true);
}

// Puts every file of the game folder that the staging folder lacks into it: a second
// name for the same file where the file system allows (the game's report folders can be
// large), else a copy. Links are left out as in the walk.
bool add_missing_files(const FOLDER& game, const FOLDER& staging, WALK& walk)
{
    FOLDER_SCAN* scan = game.begin_scan(nullptr, true, FOLDER_MATCH_END, false);
    if (scan == nullptr)
        return is_readable_folder(game);
    bool ok = true;
    FOLDER_SCAN_ENTRY entry;
    while (ok && scan->get_next_entry(&entry))
    {
        keep_alive(walk);
        if (entry.info.is_link)
            continue;
        const std::string to = std::string(staging.path_text()) + "/" + entry.name;
        struct stat st;
        if (entry.info.is_folder)
        {
            FOLDER game_below(game);
            FOLDER staging_below(staging);
            ok = game_below.enter(entry.name, false) && enter_target(staging_below, entry.name) &&
                 add_missing_files(game_below, staging_below, walk);
            continue;
        }
        if (lstat(to.c_str(), &st) == 0)
            continue;
        const std::string from = std::string(game.path_text()) + "/" + entry.name;
        if (link(from.c_str(), to.c_str()) != 0)
            ok = game.copy_file(entry.name, staging, entry.name) &&
                 staging.set_file_mode(entry.name, copied_file_mode);
    }
    scan->destroy();
    return ok;
}

// Puts the staging folder in the game folder's place; the old game folder then sits at
// the name given in old_name (in the same parent). False leaves both where they were.
bool swap_in(FOLDER& parent, const std::string& staging_name, const std::string& game_name, bool game_exists,
             std::string& old_name)
{
    const std::string base = std::string(parent.path_text()) + "/";
    const std::string staging = base + staging_name;
    const std::string game = base + game_name;
    old_name = staging_name;
    if (!game_exists)
        return rename(staging.c_str(), game.c_str()) == 0;
    if (renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, game.c_str(), RENAME_EXCHANGE) == 0)
        return true;
    // File systems without an exchange: two renames, the first undone when the second
    // fails.
    const std::string old = staging_name + ".old";
    if (!prepare_aside_name(parent, old) || rename(game.c_str(), (base + old).c_str()) != 0)
        return false;
    if (rename(staging.c_str(), game.c_str()) != 0)
    {
        rename((base + old).c_str(), game.c_str());
        return false;
    }
    old_name = old;
    return true;
}

void show_restore_failure()
{
    error_msgbox("Error during backup function. The backup could not be updated!");
}
} // namespace database_backup_impl

namespace dbi = database_backup_impl;

BACKUP_POLL_HOOK install_backup_poll_hook(BACKUP_POLL_HOOK hook)
{
    BACKUP_POLL_HOOK before = dbi::poll_hook;
    dbi::poll_hook = hook != nullptr ? hook : poll_during_backup;
    return before;
}

void poll_during_backup(const char* message)
{
    // Showing the text draws and presents the box at once; the poll then serves the
    // window without resting, since the walk is busy.
    app_hooks().set_progress_bar_message(message);
    set_skip_idle_wait();
    platform_poll();
}

int32_t APP_FRAMEWORK::copy_folder_tree(const FOLDER& source, const FOLDER& target, int32_t* files_seen,
                                        int32_t* files_copied, int32_t cut_length)
{
    int32_t seen = 0;
    int32_t copied = 0;
    dbi::WALK walk;
    walk.files_seen = files_seen != nullptr ? files_seen : &seen;
    walk.files_copied = files_copied != nullptr ? files_copied : &copied;
    walk.cut_length = cut_length > 0 ? static_cast<size_t>(cut_length) : 0;
    return dbi::run_walk(source, target, walk);
}

int32_t APP_FRAMEWORK::copy_database_folder_for_backup(const FOLDER& source, const FOLDER& target,
                                                       int32_t* files_seen, int32_t* files_copied,
                                                       int32_t time_limit, int32_t* newest_time,
                                                       int32_t cut_length)
{
    int32_t seen = 0;
    int32_t copied = 0;
    dbi::WALK walk;
    walk.files_seen = files_seen != nullptr ? files_seen : &seen;
    walk.files_copied = files_copied != nullptr ? files_copied : &copied;
    walk.time_limit = time_limit;
    walk.newest_time = newest_time;
    walk.skip_report_folders = true;
    walk.cut_length = cut_length > 0 ? static_cast<size_t>(cut_length) : 0;
    return dbi::run_walk(source, target, walk);
}

bool make_backup_of_database(bool full, int32_t seconds)
{
    if (db == nullptr || !db->game_loaded || db->game_folder == nullptr)
        return false;
    const FOLDER& game = *db->game_folder;
    FOLDER backup;
    if (!dbi::open_backup_root(backup, "BACKUP_DIALOG::setup - could not open backup path defined in config file paths"))
        return false;
    // A backup inside the game would copy itself, deeper on every run.
    if (dbi::is_inside(backup, game))
    {
        error_msgbox("make_backup_of_database - the backup folder lies inside the game folder",
                     backup.path_text());
        return false;
    }
    const KWEL_STRING name = make_safe_file_name(dbi::get_last_component(game));
    if (!dbi::enter_created(backup, name.c_str()))
    {
        error_msgbox("make_backup_of_database - could not open or create game backup folder");
        return false;
    }
    // A backup root holding the saved games makes the game's backup folder the game
    // folder itself: replacing a file there would remove the only copy.
    if (dbi::is_overlapping(backup, game))
    {
        error_msgbox("make_backup_of_database - the backup folder is the game folder", backup.path_text());
        return false;
    }

    int32_t seen = 0;
    int32_t copied = 0;
    int32_t newest = 0;
    const int32_t limit = full || db->world == nullptr ? INT32_MIN : db->world->last_backup_time;
    app_hooks().show_progress_bar("Please wait, making backup of the database...", "Please wait...", 0,
                                  false);
    std::string text;
    if (APP_FRAMEWORK::copy_database_folder_for_backup(game, backup, &seen, &copied, limit, &newest,
                                                       dbi::get_parent_cut(game)) != 0)
    {
        text = dbi::make_result_text(seen, copied);
        if (db->world != nullptr)
            db->world->last_backup_time = newest;
    }
    app_hooks().close_progress_bar();
    if (!text.empty())
        app_msgbox("Information", "Successfully updated the database backup.", MSGBOX_OK, text.c_str(),
                   seconds);
    else
        error_msgbox("Error during backup function. The backup could not be updated!");
    return true;
}

bool restore_database_from_backup(const FOLDER& backup_folder, const FOLDER& game_folder)
{
    // The open game's records would overwrite the restored files at its next save.
    if (db != nullptr && db->game_loaded && db->game_folder != nullptr &&
        dbi::get_real_path(*db->game_folder) == dbi::get_real_path(game_folder))
    {
        flush_history_for_open_game();
        db->close_database();
    }
    FOLDER parent(game_folder);
    const std::string game_path = game_folder.path_text();
    const std::string game_name = dbi::get_last_component(game_folder);
    if (game_name.empty() || !parent.go_to_parent() || dbi::is_overlapping(backup_folder, game_folder))
    {
        dbi::show_restore_failure();
        return false;
    }
    const std::string staging_name = "." + game_name + ".restoring";
    FOLDER staging(parent);
    if (!dbi::prepare_aside_name(parent, staging_name) || !dbi::enter_target(staging, staging_name.c_str()))
    {
        dbi::show_restore_failure();
        return false;
    }

    int32_t seen = 0;
    int32_t copied = 0;
    app_hooks().show_progress_bar("Please wait, restoring database...", "Please wait...", 0, false);
    bool ok = APP_FRAMEWORK::copy_folder_tree(backup_folder, staging, &seen, &copied,
                                              static_cast<int32_t>(std::strlen(backup_folder.path_text())) +
                                                  1) != 0;
    struct stat st;
    const bool game_exists = lstat(game_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (ok && game_exists)
    {
        dbi::WALK walk;
        walk.last_poll = get_milliseconds();
        walk.message = "Please wait...";
        ok = dbi::add_missing_files(game_folder, staging, walk);
    }
    std::string left_over = staging_name;
    ok = ok && dbi::swap_in(parent, staging_name, game_name, game_exists, left_over);
    // What is left aside is the old game folder, or the unfinished copy.
    delete_folder(parent, left_over.c_str(), true);
    app_hooks().close_progress_bar();
    if (!ok)
    {
        dbi::show_restore_failure();
        return false;
    }
    app_msgbox("Database Backup", "Successfully updated the database backup.", MSGBOX_OK,
               dbi::make_result_text(seen, copied).c_str(), -1);
    return true;
}

bool open_backup_root_folder(FOLDER& root, const char* failure_text)
{
    return dbi::open_backup_root(root, failure_text);
}
