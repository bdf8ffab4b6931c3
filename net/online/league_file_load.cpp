#include "net/online/league_file_load.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_save_set.h"
#include "model/people/human_manager.h"
#include "model/teams/team_keys.h"
#include "model/world/world.h"
#include "net/ftp/ftp_connection.h"
#include "net/net_settings.h"
#include "net/online/league_archive.h"
#include "net/online/online_ftp.h"
#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/kwel_string.h"
#include "util/safe_file_name.h"

namespace league_file_load_impl
{
namespace fs = std::filesystem;

constexpr const char* RESTORE_NOTE = " The original database files have been restored. Make sure that there are no "
                                     "write-protected or opened files in your league folder and try again.";
constexpr const char* STAGING_FOLDER = "league_file_unpacked";

// What belongs to this copy's manager, not to the league: read before the load and
// written back after it.
struct OWN_FIELDS
{
    KWEL_STRING ftp_host;
    KWEL_STRING ftp_user;
    KWEL_STRING ftp_password; // memory only, as the world keeps it
    int32_t ftp_port = 0;
    KWEL_STRING reports_directory;
    KWEL_STRING team_exports_directory;
    KWEL_STRING league_file_name;
    // The archive carries no commissioner hash: the copy keeps the lock it had, so an
    // empty field from the archive never opens the commissioner's tools here.
    KWEL_STRING world_password;
    KWEL_STRING manager_name;
    KWEL_STRING manager_password;

    void take(const DATABASE& game)
    {
        const WORLD& world = *game.world;
        ftp_host = world.ftp_host;
        ftp_user = world.ftp_user;
        ftp_password = world.ftp_password;
        ftp_port = world.ftp_port;
        reports_directory = world.reports_directory;
        team_exports_directory = world.team_exports_directory;
        league_file_name = world.league_file_name;
        world_password = world.password;
        if (game.current_manager != nullptr)
        {
            manager_name = game.current_manager->get_full_name(false);
            manager_password = game.current_manager->password;
        }
    }

    // Answers the manager found again by his name, or null.
    HUMAN_MANAGER* put_back(DATABASE& game) const
    {
        WORLD& world = *game.world;
        world.ftp_host = ftp_host;
        world.ftp_user = ftp_user;
        world.ftp_port = ftp_port;
        world.reports_directory = reports_directory;
        world.team_exports_directory = team_exports_directory;
        world.league_file_name = league_file_name;
        world.ftp_password = ftp_password;
        world.password = world_password;
        world.unlocked = 0;
        // The archive carries no login hash: each manager of this copy gets back the one
        // his private file keeps for this league.
        for (int32_t i = 0; i < game.human_managers.count; ++i)
        {
            auto* manager = static_cast<HUMAN_MANAGER*>(game.human_managers.items[i]);
            std::string hash;
            if (manager != nullptr && read_own_login_hash(league_file_name.c_str(), manager->id, &hash))
                manager->password = hash.c_str();
        }
        if (manager_name.length() == 0)
            return nullptr;
        for (int32_t i = 0; i < game.human_managers.count; ++i)
        {
            auto* manager = static_cast<HUMAN_MANAGER*>(game.human_managers.items[i]);
            if (manager != nullptr && std::string(manager->get_full_name(false).c_str()) == manager_name.c_str())
            {
                std::string hash;
                if (!read_own_login_hash(league_file_name.c_str(), manager->id, &hash))
                {
                    // A login set before the private file kept it moves there now.
                    manager->password = manager_password;
                    if (manager_password.length() > 0)
                        save_own_login_hash(league_file_name.c_str(), manager->id, manager_password.c_str());
                }
                return manager;
            }
        }
        return nullptr;
    }
};

KWEL_STRING read_last_time(const DATABASE& game)
{
    KWEL_STRING text;
    if (game.settings_folder == nullptr)
        return text;
    DATA_FILE* file = game.settings_folder->open_data_file(LEAGUE_FILE_TIME_FILE, DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return text;
    if (!text.get_from_data_device(file) || file->has_failed())
        text = KWEL_STRING("");
    close_data_file(file);
    return text;
}

void write_last_time(const DATABASE& game, const char* text)
{
    if (game.settings_folder == nullptr)
        return;
    DATA_FILE* file = game.settings_folder->open_data_file(LEAGUE_FILE_TIME_FILE, DATA_FILE_CREATE, DATA_FILE_MARKER);
    if (file == nullptr)
        return;
    KWEL_STRING value(text);
    value.put_to_data_device(file);
    close_data_file(file);
}

// A .bak copy beside every .dat of the game folder; false (with the text) at the first
// that fails.
bool back_up_data_files(const std::string& game, std::vector<std::string>* copied, std::string* text)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(game, error))
    {
        if (!entry.is_regular_file() || entry.is_symlink() || entry.path().extension() != ".dat")
            continue;
        fs::path bak = entry.path();
        bak.replace_extension(".bak");
        std::error_code step;
        fs::remove(bak, step);
        if (step)
        {
            *text = "Could not replace bak-file " + bak.filename().string();
            return false;
        }
        if (!fs::copy_file(entry.path(), bak, step) || step)
        {
            *text = "Could not copy .dat file to .bak file " + bak.filename().string();
            return false;
        }
        copied->push_back(bak.string());
    }
    if (error)
    {
        *text = "Unable to search .dat files in league folder";
        return false;
    }
    return true;
}

void restore_data_files(const std::vector<std::string>& copies)
{
    for (const std::string& bak : copies)
    {
        fs::path dat(bak);
        dat.replace_extension(".dat");
        std::error_code error;
        fs::copy_file(bak, dat, fs::copy_options::overwrite_existing, error);
    }
}

// True when the game already holds the unpacked file byte for byte (a plain file, not a
// link): such a file stays as it is. Most of a day's league file is what the copy loaded
// the day before, and every file put in place costs the disk a rename over the old one
// and the freeing of that one.
bool holds_same_bytes(const fs::path& unpacked, const fs::path& held)
{
    struct stat a = {};
    struct stat b = {};
    if (::lstat(unpacked.c_str(), &a) != 0 || ::lstat(held.c_str(), &b) != 0 || !S_ISREG(a.st_mode) ||
        !S_ISREG(b.st_mode) || a.st_size != b.st_size)
        return false;
    const int fa = ::open(unpacked.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    const int fb = fa < 0 ? -1 : ::open(held.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    bool same = fa >= 0 && fb >= 0;
    thread_local std::vector<char> left(1 << 16);
    thread_local std::vector<char> right(1 << 16);
    off_t done = 0;
    while (same && done < a.st_size)
    {
        const ssize_t got = ::read(fa, left.data(), left.size());
        if (got <= 0)
        {
            same = false;
            break;
        }
        ssize_t other = 0;
        while (other < got)
        {
            const ssize_t step = ::read(fb, right.data() + other, static_cast<size_t>(got - other));
            if (step <= 0)
                break;
            other += step;
        }
        same = other == got && std::memcmp(left.data(), right.data(), static_cast<size_t>(got)) == 0;
        done += got;
    }
    if (fb >= 0)
        ::close(fb);
    if (fa >= 0)
        ::close(fa);
    return same;
}

// The data files and the message texts are the save's own: they go beside their places
// under their temporary names and are committed as one set, so a kill leaves the old
// ones or the new ones. The history texts, box scores, replays and pictures are not
// part of a save; each replaces its old copy by a rename once the set is in.
bool install_staged_files(const std::string& staging, const std::string& game)
{
    std::vector<std::string> entries;
    std::vector<std::string> side_files;
    std::error_code error;
    bool ok = true;
    for (auto it = fs::recursive_directory_iterator(staging, error); ok && !error && it != fs::end(it);
         it.increment(error))
    {
        if (it->is_symlink() || !it->is_regular_file())
            continue;
        const std::string relative = fs::relative(it->path(), staging).generic_string();
        const bool saved = relative.find('/') == std::string::npos || relative.rfind("messages/", 0) == 0;
        // Left out of the commit: the old game and the new one hold the same file, so a
        // kill at any point still leaves one of the two.
        if (holds_same_bytes(it->path(), fs::path(game) / relative))
            continue;
        if (!saved)
        {
            side_files.push_back(relative);
            continue;
        }
        const fs::path target = fs::path(game) / make_database_temporary_name(relative.c_str());
        std::error_code step;
        fs::create_directories(target.parent_path(), step);
        fs::rename(it->path(), target, step);
        ok = !step;
        if (ok)
            entries.push_back(relative);
    }
    bool record_written = false;
    if (!ok || error || !commit_database_files(game, entries, record_written))
    {
        if (!record_written)
            for (const std::string& relative : entries)
                fs::remove(fs::path(game) / make_database_temporary_name(relative.c_str()), error);
        return false;
    }
    for (const std::string& relative : side_files)
    {
        const fs::path target = fs::path(game) / relative;
        std::error_code step;
        fs::create_directories(target.parent_path(), step);
        fs::rename(fs::path(staging) / relative, target, step);
    }
    return true;
}

bool reopen(const std::string& name)
{
    delete db;
    db = new DATABASE(name.c_str());
    if (db->open_database())
        return true;
    db->close_database();
    db->game_loaded = 0;
    return false;
}

struct PROGRESS
{
    bool open = false;
    void show(const char* title, const char* text, int32_t steps)
    {
        close();
        app_hooks().show_progress_bar(title, text, steps, false);
        open = true;
    }
    void step(const char* text)
    {
        if (!open)
            return;
        app_hooks().set_progress_bar_message(text);
        app_hooks().step_progress_bar();
    }
    void close()
    {
        if (open)
            app_hooks().close_progress_bar();
        open = false;
    }
    ~PROGRESS() { close(); }
};
} // namespace league_file_load_impl

namespace lfl = league_file_load_impl;

bool is_online_league_master_game()
{
    return db != nullptr && db->world != nullptr && db->world->online_league_mode != 0 &&
           db->current_manager != nullptr && db->current_manager->is_commissioner();
}

LEAGUE_FILE_LOAD_RESULT load_online_league_file_into_game()
{
    namespace fs = std::filesystem;
    LEAGUE_FILE_LOAD_RESULT result;
    if (db == nullptr || db->world == nullptr || db->game_loaded == 0)
    {
        result.text = "Error: No database loaded.";
        return result;
    }
    if (is_online_league_master_game())
    {
        result.text = LEAGUE_FILE_MASTER_TEXT;
        return result;
    }
    if (db->game_name.length() == 0 || db->game_folder == nullptr || db->import_export_folder == nullptr ||
        db->temp_folder == nullptr)
    {
        result.text = "Error: Invalid game path.";
        return result;
    }
    const KWEL_STRING last_time = lfl::read_last_time(*db);
    lfl::OWN_FIELDS own;
    own.take(*db);
    const WORLD& world = *db->world;
    if (world.ftp_host.length() == 0)
        result.text = "Please enter a host name first. You'll find the FTP options in the Game Setup screen.";
    else if (world.ftp_user.length() == 0)
        result.text = "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen.";
    else if (world.ftp_port < 1 || world.ftp_port > 65535)
        result.text = "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen.";
    if (!result.text.empty())
        return result;

    const std::string tar_name =
        make_safe_file_name((std::string(world.league_file_name.c_str()) + ".tar").c_str()).c_str();
    const std::string gz_name = tar_name + ".gz";
    const FOLDER exchange = *db->import_export_folder;
    lfl::PROGRESS bar;
    bar.show("Load online league file", "Please wait, opening FTP client...", 5);
    std::string server_time;
    {
        FTP_CONNECTION connection;
        connection.set_timeout(net_settings.ftp_timeout_milliseconds);
        bar.step("Please wait, opening FTP connection...");
        if (!connection.connect(world.ftp_host.c_str(), world.ftp_user.c_str(), world.ftp_password.c_str(),
                                static_cast<uint16_t>(world.ftp_port)))
        {
            connection.drop_connection();
            result.text = "Error: Could not open a connection to the FTP server.";
            return result;
        }
        auto fail = [&](const char* text) {
            connection.close();
            connection.drop_connection();
            result.text = text;
            return result;
        };
        bar.step("Please wait, opening directory on server...");
        if (!ftp_change_to_base_folder(&connection, world.team_exports_directory))
            return fail("Error: Could not open FTP export directory.");
        bar.step("Please wait, reading file information...");
        char time_text[128] = {};
        if (!connection.get_modification_time(gz_name.c_str(), time_text, sizeof time_text))
            return fail("Error: Could not get file information.");
        server_time = time_text;
        if (server_time == last_time.c_str())
            return fail("There is no updated league file available on the server.");
        bar.show("Downloading online league file", "Please wait, downloading league file...", 25);
        exchange.delete_file(gz_name.c_str());
        if (!connection.get_file(exchange, gz_name.c_str()))
            return fail("Error: Could not download file.");
        connection.close();
        connection.drop_connection();
    }

    bar.show("Load online league file", "Please wait, the file is being inflated...", 5);
    exchange.delete_file(tar_name.c_str());
    if (!ungzip_file(gz_name.c_str(), tar_name.c_str(), &exchange) || !fs::exists(exchange.get_path(tar_name.c_str())))
    {
        result.text = "Error: Could not unzip the league file.";
        return result;
    }

    // Unpacked aside first: a refused archive never touches the open game.
    bar.step("Please wait, unpacking files...");
    const std::string staging = std::string(db->temp_folder->get_path()) + "/" + lfl::STAGING_FOLDER;
    std::error_code error;
    fs::remove_all(staging, error);
    fs::create_directories(staging, error);
    FOLDER staged;
    int32_t files = 0;
    std::string problem;
    if (!staged.set_from_absolute_path(staging.c_str()) ||
        !unpack_league_archive(tar_name.c_str(), exchange, staged, LEAGUE_ARCHIVE_BUDGET{}, &problem, &files))
    {
        fs::remove_all(staging, error);
        exchange.delete_file(tar_name.c_str());
        result.text = std::string("Error: could not unpack files from archive.") + lfl::RESTORE_NOTE;
        return result;
    }
    exchange.delete_file(tar_name.c_str());

    bar.step("Please wait, closing database...");
    const std::string name = db->game_name.c_str();
    const std::string game = db->game_folder->get_path();
    if (!db->save_database(true))
    {
        fs::remove_all(staging, error);
        if (db->game_loaded == 0)
            lfl::reopen(name);
        result.text = "Error: could not save the game before loading the league file.";
        return result;
    }
    std::vector<std::string> copies;
    std::string backup_problem;
    if (!lfl::back_up_data_files(game, &copies, &backup_problem))
    {
        fs::remove_all(staging, error);
        lfl::reopen(name);
        result.text = backup_problem + lfl::RESTORE_NOTE;
        return result;
    }
    const bool installed = lfl::install_staged_files(staging, game);
    fs::remove_all(staging, error);
    if (!installed || !lfl::reopen(name))
    {
        lfl::restore_data_files(copies);
        lfl::reopen(name);
        result.text = std::string(installed ? "Error: could not load the database." :
                                              "Error: could not unpack files from archive.") +
                      lfl::RESTORE_NOTE;
        return result;
    }

    HUMAN_MANAGER* manager = own.put_back(*db);
    if (manager != nullptr)
    {
        set_current_human_manager(db, manager);
        result.manager_id = manager->id;
    }
    // From now on this is a manager's copy: it takes the league's files and never
    // opens the commissioner's tools, whatever its password field holds.
    db->world->member_copy = 1;
    if (!db->world->save_member_copy_mark(db->game_name.c_str()))
        error_msgbox("UPPER_AREA_PAGE::load_online_league_file - could not record the game as a league member's copy");
    // His own settings and login are in the files from now on, not only in memory.
    db->save_database(false);
    lfl::write_last_time(*db, server_time.c_str());
    result.loaded = true;
    result.text = "Success! " + std::to_string(files) + " updated league files have been loaded. The new game date is " +
                  db->world->date.get_text(2, db->world->date, true, nullptr) + ".";
    return result;
}
