// The commit of a save as a whole. Every file of a save is written under a temporary
// name and synced; then one commit record naming every file goes into the game folder
// and is synced; only then are the temporaries renamed into place, the folders synced
// and the record removed. The record is the moment the new save exists: a game killed
// before it is whole opens as the previous save (its temporaries are swept away), one
// killed after it opens as the new save (the renames the record lists are finished).
// A torn record fails its checksum and counts as absent.
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "model/database/database_save_set.h"
#include "platform/folder.h"

namespace database_save_commit_impl
{
constexpr const char* record_head = "kwel save commit 1";
// More entries than any save writes: a larger count is a damaged record.
constexpr int64_t max_entries = 1 << 22;
// The one sub-folder of a game whose files a save replaces together with the others.
constexpr const char* messages_folder = "messages";

DATABASE_COMMIT_RENAME_HOOK rename_hook = nullptr;
int64_t sync_nanoseconds = 0;

uint64_t checksum(const std::string& text)
{
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text)
    {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// fsync of a file or folder by path; the time it takes is counted apart.
bool sync_path(const std::string& path, bool folder)
{
    const auto started = std::chrono::steady_clock::now();
    int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_CLOEXEC | O_NOFOLLOW);
    bool ok = fd >= 0;
    if (ok)
    {
        ok = ::fsync(fd) == 0 || errno == EINVAL; // some file systems cannot sync folders
        ::close(fd);
    }
    sync_nanoseconds +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started).count();
    return ok;
}

std::string join(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// A name the record may hold: a file of the game folder, or of its messages folder.
// Anything else (a path out of the folder, a hidden name) marks a record not ours.
bool is_entry_name(const std::string& entry)
{
    std::string name = entry;
    const size_t slash = entry.find('/');
    if (slash != std::string::npos)
    {
        if (entry.compare(0, slash, messages_folder) != 0 || slash != std::strlen(messages_folder))
            return false;
        name = entry.substr(slash + 1);
    }
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string make_record(const std::vector<std::string>& entries)
{
    std::string text = std::string(record_head) + "\n" + std::to_string(entries.size()) + "\n";
    for (const std::string& entry : entries)
        text += entry + "\n";
    char tail[40];
    std::snprintf(tail, sizeof(tail), "end %016" PRIx64 "\n", checksum(text));
    return text + tail;
}

// The entries of a whole record; false for a torn or foreign one.
bool parse_record(const std::string& text, std::vector<std::string>& entries)
{
    entries.clear();
    const size_t end = text.rfind("end ");
    if (end == std::string::npos || text.size() != end + 4 + 16 + 1 || text.back() != '\n')
        return false;
    char expected[17];
    std::snprintf(expected, sizeof(expected), "%016" PRIx64, checksum(text.substr(0, end)));
    if (text.compare(end + 4, 16, expected) != 0)
        return false;
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < end)
    {
        const size_t newline = text.find('\n', start);
        if (newline == std::string::npos || newline >= end)
            return false;
        lines.push_back(text.substr(start, newline - start));
        start = newline + 1;
    }
    if (lines.size() < 2 || lines[0] != record_head)
        return false;
    char* rest = nullptr;
    const long long count = std::strtoll(lines[1].c_str(), &rest, 10);
    if (rest == lines[1].c_str() || *rest != 0 || count < 0 || count > max_entries ||
        static_cast<size_t>(count) != lines.size() - 2)
        return false;
    for (size_t i = 2; i < lines.size(); ++i)
    {
        if (!is_entry_name(lines[i]))
            return false;
        entries.push_back(lines[i]);
    }
    return true;
}

bool read_whole_file(const std::string& path, std::string& text)
{
    text.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat info = {};
    // A record names a few thousand files at most; anything far larger is not one.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= (64 << 20);
    if (ok)
    {
        text.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (ok && done < text.size())
        {
            const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
            ok = got > 0;
            if (ok)
                done += static_cast<size_t>(got);
        }
    }
    ::close(fd);
    return ok;
}

bool write_synced_file(const std::string& path, const std::string& text)
{
    ::unlink(path.c_str());
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < text.size())
    {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        ok = put > 0;
        if (ok)
            done += static_cast<size_t>(put);
    }
    const auto started = std::chrono::steady_clock::now();
    ok = ::fsync(fd) == 0 && ok;
    sync_nanoseconds +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started).count();
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

bool is_temporary_name(const std::string& name)
{
    const std::string suffix = make_database_temporary_name("");
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Removes every temporary of a save from a folder (links are removed, never followed).
void remove_temporaries(const std::string& folder)
{
    std::error_code error;
    std::vector<std::string> found;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        const std::string name = it->path().filename().string();
        if (is_temporary_name(name))
            found.push_back(name);
    }
    for (const std::string& name : found)
        ::unlink(join(folder, name).c_str());
}
} // namespace database_save_commit_impl

DATABASE_COMMIT_RENAME_HOOK install_database_commit_rename_hook(DATABASE_COMMIT_RENAME_HOOK hook)
{
    DATABASE_COMMIT_RENAME_HOOK before = database_save_commit_impl::rename_hook;
    database_save_commit_impl::rename_hook = hook;
    return before;
}

int64_t get_database_sync_nanoseconds()
{
    return database_save_commit_impl::sync_nanoseconds;
}

bool commit_database_files(const std::string& game_folder, const std::vector<std::string>& entries,
                           bool& record_written)
{
    using namespace database_save_commit_impl;
    record_written = false;
    const std::string record = join(game_folder, DATABASE_COMMIT_RECORD_NAME);
    for (const std::string& entry : entries)
        if (!is_entry_name(entry) || !sync_path(join(game_folder, make_database_temporary_name(entry.c_str())), false))
            return false;
    if (!write_synced_file(record, make_record(entries)) || !sync_path(game_folder, true))
    {
        ::unlink(record.c_str());
        return false;
    }
    // From here on the new save is the game: a failure below is finished by the next
    // open (or the next save) from the record.
    record_written = true;
    bool touches_messages = false;
    int32_t renamed = 0;
    for (const std::string& entry : entries)
    {
        const std::string target = join(game_folder, entry);
        if (::rename(join(game_folder, make_database_temporary_name(entry.c_str())).c_str(), target.c_str()) != 0)
            return false;
        touches_messages = touches_messages || entry.find('/') != std::string::npos;
        ++renamed;
        if (rename_hook != nullptr)
            rename_hook(renamed);
    }
    if ((touches_messages && !sync_path(join(game_folder, messages_folder), true)) || !sync_path(game_folder, true))
        return false;
    if (::unlink(record.c_str()) != 0)
        return false;
    sync_path(game_folder, true);
    return true;
}

void start_database_file_writeback(const std::string& path)
{
    const auto started = std::chrono::steady_clock::now();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0)
    {
        // Only a hint: whatever it does not write, the sync before the commit does.
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        ::close(fd);
    }
    database_save_commit_impl::sync_nanoseconds +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started).count();
}

bool finish_database_commit(const std::string& game_folder)
{
    using namespace database_save_commit_impl;
    const std::string record = join(game_folder, DATABASE_COMMIT_RECORD_NAME);
    std::string text;
    std::vector<std::string> entries;
    struct stat info = {};
    const bool present = ::lstat(record.c_str(), &info) == 0;
    if (present && read_whole_file(record, text) && parse_record(text, entries))
    {
        bool touches_messages = false;
        for (const std::string& entry : entries)
        {
            const std::string temporary = join(game_folder, make_database_temporary_name(entry.c_str()));
            struct stat temporary_info = {};
            // Renamed already when the temporary is gone.
            if (::lstat(temporary.c_str(), &temporary_info) != 0)
                continue;
            if (::rename(temporary.c_str(), join(game_folder, entry).c_str()) != 0)
                return false;
            touches_messages = touches_messages || entry.find('/') != std::string::npos;
        }
        if (touches_messages)
            sync_path(join(game_folder, messages_folder), true);
        if (!sync_path(game_folder, true))
            return false;
    }
    // Whole and finished, torn, or none: what is left of any save in progress goes.
    remove_temporaries(game_folder);
    remove_temporaries(join(game_folder, messages_folder));
    if (present)
    {
        if (::unlink(record.c_str()) != 0)
            return false;
        sync_path(game_folder, true);
    }
    return true;
}
