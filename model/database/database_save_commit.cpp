// The commit of a save as a whole. Every file of a save is written under a temporary
// name and synced; then one commit record naming every file goes into the game folder
// and is synced; only then are the temporaries renamed into place, the folders synced
// and the record removed. The record is the moment the new save exists: a game killed
// before it is whole opens as the previous save (its temporaries are swept away), one
// killed after it opens as the new save (the renames the record lists are finished).
// A torn record fails its checksum and counts as absent.
//
// The record gives each file's size and checksum as the save wrote it, so that finishing
// a save never mixes two: a temporary that is gone must have left that very file under
// the file's own name, or the open fails naming the file and touches nothing. Files
// are reached relative to the game folder and its messages folder, opened once without
// following links.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/database/database_file_listener.h"
#include "model/database/database.h"
#include "model/database/database_save_set.h"
#include "model/database/file_checksum.h"
#include "platform/folder.h"

namespace database_save_commit_impl
{
// The record's first line. Version 2 gives each file's size and checksum before its
// name; version 1 (written by earlier versions of the program) gives names alone and is
// still rolled forward, trusting, as it always did, that a missing temporary was
// renamed already.
constexpr const char* record_head = "kwel save commit 2";
constexpr const char* record_head_names_only = "kwel save commit 1";
// The first line of the list of checksums a save leaves in the game folder (the same
// lines as a record of version 2).
constexpr const char* sums_head = "kwel save sums 1";
// More entries than any save writes: a larger count is a damaged record.
constexpr int64_t max_entries = 1 << 22;
// The one sub-folder of a game whose files a save replaces together with the others.
constexpr const char* messages_folder = "messages";
// The program's remembered pages of the game (recent pages, bookmarks) join a save too.
constexpr const char* page_links_folder = "page_links";
// Bytes per read while a file's checksum is taken.
constexpr size_t checksum_buffer_bytes = 1 << 20;

DATABASE_COMMIT_RENAME_HOOK rename_hook = nullptr;
DATABASE_COMMIT_FAULT_HOOK fault_hook = nullptr;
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

// One file of a commit: its name relative to the game folder and, from a record of
// version 2, what the save wrote under its temporary name.
struct COMMIT_ENTRY
{
    std::string name;
    bool measured = false;
    int64_t size = 0;
    uint64_t sum = 0;
};

// What a file holds: its size and checksum.
struct FILE_MEASURE
{
    int64_t size = 0;
    uint64_t sum = 0;
};

void count_sync_time(std::chrono::steady_clock::time_point started)
{
    sync_nanoseconds +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started).count();
}

// fsync of an open file or folder; the time it takes is counted apart.
bool sync_fd(int fd)
{
    const auto started = std::chrono::steady_clock::now();
    // Some file systems cannot sync folders (or special files).
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    count_sync_time(started);
    return ok;
}

// Threads that sync a commit's files at once, the caller included.
constexpr int32_t sync_threads = 8;
// Threads that check the files of a game against its checksum list, the caller included.
constexpr size_t check_threads = 4;

// Syncs every file open_file opens, several at a time: a sync waits for the disk, not the
// processor, and syncs in flight together are written (and journalled) together where
// one after another each waits its own turn. True only when every file was opened and
// synced.
template <typename OPEN> bool sync_all(size_t count, const OPEN& open_file)
{
    const auto started = std::chrono::steady_clock::now();
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto work = [&]()
    {
        for (size_t i = next.fetch_add(1); i < count && ok.load(); i = next.fetch_add(1))
        {
            const int fd = open_file(i);
            // Some file systems cannot sync special files.
            const bool synced = fd >= 0 && (::fsync(fd) == 0 || errno == EINVAL);
            if (fd >= 0)
                ::close(fd);
            if (!synced)
                ok.store(false);
        }
    };
    std::vector<std::thread> helpers;
    for (size_t k = 1; k < std::min<size_t>(count, sync_threads); ++k)
    {
        try
        {
            helpers.emplace_back(work);
        }
        catch (const std::system_error&)
        {
            break; // fewer helpers: the caller syncs the rest
        }
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
    count_sync_time(started);
    return ok.load();
}

// Size and checksum of an open regular file, read from its start.
bool measure_fd(int fd, FILE_MEASURE& measure)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // One buffer per thread for every file: a fresh one would be cleared for each.
    thread_local std::vector<unsigned char> buffer(checksum_buffer_bytes);
    FILE_CHECKSUM sum;
    int64_t size = 0;
    for (;;)
    {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        sum.add(buffer.data(), static_cast<size_t>(got));
        size += got;
    }
    measure.size = size;
    measure.sum = sum.finish();
    return true;
}

// The game folder and its messages folder, each opened once: every file of a commit is
// then reached relative to them, and neither the messages folder nor any entry in the
// two is followed when it is a symbolic link. A messages folder that is a link (or no
// folder at all) is refused: a save would write, rename and sweep in whatever it points
// at.
class GAME_FOLDERS
{
  public:
    GAME_FOLDERS() = default;
    GAME_FOLDERS(const GAME_FOLDERS&) = delete;
    GAME_FOLDERS& operator=(const GAME_FOLDERS&) = delete;
    ~GAME_FOLDERS()
    {
        if (page_links >= 0)
            ::close(page_links);
        if (messages >= 0)
            ::close(messages);
        if (game >= 0)
            ::close(game);
    }

    // False with the problem when the game folder cannot be opened or its messages
    // folder is not a plain folder. A game without a messages folder has messages -1.
    bool open(const std::string& path, std::string& problem)
    {
        game = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (game < 0)
        {
            problem = "could not open the game folder " + path;
            return false;
        }
        return open_sub_folder(messages_folder, messages, problem) &&
               open_sub_folder(page_links_folder, page_links, problem);
    }



    // The folder an entry lies in and its name there; -1 when that folder is missing.
    int folder_of(const std::string& entry, std::string& name) const
    {
        const size_t slash = entry.find('/');
        if (slash == std::string::npos)
        {
            name = entry;
            return game;
        }
        name = entry.substr(slash + 1);
        return entry.compare(0, slash, page_links_folder) == 0 ? page_links : messages;
    }

    int game = -1;
    int messages = -1;
    int page_links = -1;

  private:
    // A sub-folder that is missing gives -1; one that is a link (or no folder) is refused.
    bool open_sub_folder(const char* name, int& fd, std::string& problem)
    {
        fd = ::openat(game, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 || errno == ENOENT)
            return true;
        struct stat info = {};
        if (::fstatat(game, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
            problem = std::string("the ") + name + " folder of the game is a symbolic link; a game's " + name +
                      " must be a folder of its own";
        else
            problem = std::string("could not open the ") + name + " folder of the game";
        return false;
    }
};

// Size and checksum of an entry in a folder; false when it is missing, not a plain file
// (links are not followed) or cannot be read.
bool measure_entry(int folder, const std::string& name, FILE_MEASURE& measure)
{
    if (folder < 0)
        return false;
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = measure_fd(fd, measure);
    ::close(fd);
    return ok;
}

bool entry_exists(int folder, const std::string& name)
{
    struct stat info = {};
    return folder >= 0 && ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

// A name the record may hold: a file of the game folder, or of its messages folder.
// Anything else (a path out of the folder, a hidden name) marks a record not ours.
bool is_entry_name(const std::string& entry)
{
    std::string name = entry;
    const size_t slash = entry.find('/');
    if (slash != std::string::npos)
    {
        const bool messages = entry.compare(0, slash, messages_folder) == 0 && slash == std::strlen(messages_folder);
        const bool links = entry.compare(0, slash, page_links_folder) == 0 && slash == std::strlen(page_links_folder);
        if (!messages && !links)
            return false;
        name = entry.substr(slash + 1);
    }
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string make_record(const std::vector<COMMIT_ENTRY>& entries, const char* head = record_head)
{
    std::string text = std::string(head) + "\n" + std::to_string(entries.size()) + "\n";
    for (const COMMIT_ENTRY& entry : entries)
    {
        char measure[48];
        std::snprintf(measure, sizeof(measure), "%" PRId64 " %016" PRIx64 " ", entry.size, entry.sum);
        text += measure + entry.name + "\n";
    }
    char tail[40];
    std::snprintf(tail, sizeof(tail), "end %016" PRIx64 "\n", checksum(text));
    return text + tail;
}

// "<size> <16 hex digits> <name>" of a version 2 record.
bool parse_measured_line(const std::string& line, COMMIT_ENTRY& entry)
{
    constexpr size_t digits = 16;
    const size_t first = line.find(' ');
    if (first == std::string::npos || first == 0 || first > 18 || line.size() < first + 1 + digits + 1 + 1 ||
        line[first + 1 + digits] != ' ')
        return false;
    int64_t size = 0;
    for (size_t i = 0; i < first; ++i)
    {
        if (line[i] < '0' || line[i] > '9')
            return false;
        size = size * 10 + (line[i] - '0');
    }
    uint64_t sum = 0;
    for (size_t i = first + 1; i < first + 1 + digits; ++i)
    {
        const char c = line[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0)
            return false;
        sum = (sum << 4) | static_cast<uint64_t>(digit);
    }
    entry.name = line.substr(first + 2 + digits);
    entry.measured = true;
    entry.size = size;
    entry.sum = sum;
    return true;
}

// The entries of a whole record; false for a torn or foreign one.
bool parse_record(const std::string& text, std::vector<COMMIT_ENTRY>& entries, bool sums_list = false)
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
    if (lines.size() < 2 || (sums_list ? lines[0] != sums_head
                                       : lines[0] != record_head && lines[0] != record_head_names_only))
        return false;
    const bool measured = lines[0] != record_head_names_only;
    char* rest = nullptr;
    const long long count = std::strtoll(lines[1].c_str(), &rest, 10);
    if (rest == lines[1].c_str() || *rest != 0 || count < 0 || count > max_entries ||
        static_cast<size_t>(count) != lines.size() - 2)
        return false;
    for (size_t i = 2; i < lines.size(); ++i)
    {
        COMMIT_ENTRY entry;
        if (measured && !parse_measured_line(lines[i], entry))
            return false;
        if (!measured)
            entry.name = lines[i];
        if (!is_entry_name(entry.name))
            return false;
        entries.push_back(entry);
    }
    return true;
}

bool read_whole_file(int folder, const char* name, std::string& text)
{
    text.clear();
    int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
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

bool write_file(int folder, const char* name, const std::string& text, bool synced = true)
{
    ::unlinkat(folder, name, 0);
    int fd = ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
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
    if (synced)
        ok = sync_fd(fd) && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        ::unlinkat(folder, name, 0);
    return ok;
}

bool write_synced_file(int folder, const char* name, const std::string& text)
{
    return write_file(folder, name, text, true);
}

bool is_temporary_name(const std::string& name)
{
    const std::string suffix = make_database_temporary_name("");
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Removes every temporary of a save from an open folder (links are removed, never
// followed).
void remove_temporaries(int folder)
{
    if (folder < 0)
        return;
    const int listing = ::dup(folder);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (dir == nullptr)
    {
        if (listing >= 0)
            ::close(listing);
        return;
    }
    ::rewinddir(dir);
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(dir))
        if (is_temporary_name(entry->d_name))
            found.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : found)
        ::unlinkat(folder, name.c_str(), 0);
}

// Whether every file of the record can be put in place as the save wrote it: a
// temporary still there must hold what the record says, and a temporary already gone
// must have left exactly that under the file's own name. Names the first file that
// fails in problem. A record without sizes and checksums can only be trusted.
bool check_entries(const GAME_FOLDERS& folders, const std::vector<COMMIT_ENTRY>& entries, std::string& problem)
{
    for (const COMMIT_ENTRY& entry : entries)
    {
        std::string name;
        const int folder = folders.folder_of(entry.name, name);
        const std::string temporary = make_database_temporary_name(name.c_str());
        if (!entry.measured)
        {
            // A record of names alone cannot tell a temporary renamed already from one
            // lost: it is finished only while every temporary it names is there.
            if (!entry_exists(folder, temporary))
            {
                problem = "the last save of the game cannot be finished: " +
                          make_database_temporary_name(entry.name.c_str()) + " is missing (the commit record " +
                          DATABASE_COMMIT_RECORD_NAME + " and the other temporaries are kept)";
                return false;
            }
            continue;
        }
        FILE_MEASURE measure;
        if (entry_exists(folder, temporary))
        {
            if (!measure_entry(folder, temporary, measure) || measure.size != entry.size || measure.sum != entry.sum)
            {
                problem = "the last save of the game cannot be finished: " +
                          make_database_temporary_name(entry.name.c_str()) + " is not the file that save wrote";
                return false;
            }
            continue;
        }
        if (!measure_entry(folder, name, measure) || measure.size != entry.size || measure.sum != entry.sum)
        {
            problem = "the last save of the game cannot be finished: " +
                      make_database_temporary_name(entry.name.c_str()) + " is missing and " + entry.name +
                      " is not the file that save wrote";
            return false;
        }
    }
    return true;
}

// Whether an entry is one the checksum list covers: the game's page links are written
// outside saves too (when the program quits), so their files are not the save's alone.
bool is_summed_entry(const std::string& name)
{
    return name.compare(0, std::strlen(page_links_folder) + 1, std::string(page_links_folder) + "/") != 0;
}

// The checksum list the last save left in the game folder; empty when there is none
// or it does not read (a save of an earlier version, or a damaged list).
std::vector<COMMIT_ENTRY> read_sums_list(int game)
{
    std::string text;
    std::vector<COMMIT_ENTRY> entries;
    if (!entry_exists(game, DATABASE_SUMS_LIST_NAME) || !read_whole_file(game, DATABASE_SUMS_LIST_NAME, text) ||
        !parse_record(text, entries, true))
        entries.clear();
    return entries;
}

// The checksum list of the save being committed: every file it wrote, and the files it
// keeps as they are (their checksums from the last list, or measured where that list
// has none: a save of an earlier version), and what else the last list named that is
// still there. Written under its temporary name (synced with the save's other files);
// its own entry goes last into entries, so that the commit renames it with the rest.
bool write_sums_list(const GAME_FOLDERS& folders, std::vector<COMMIT_ENTRY>& entries,
                     const std::vector<std::string>& kept)
{
    // A game keeps thousands of message texts: names are looked up by hash.
    std::vector<COMMIT_ENTRY> sums;
    std::unordered_set<std::string> listed;
    for (const COMMIT_ENTRY& entry : entries)
        if (is_summed_entry(entry.name) && listed.insert(entry.name).second)
            sums.push_back(entry);
    const std::vector<COMMIT_ENTRY> last = read_sums_list(folders.game);
    std::unordered_map<std::string, const COMMIT_ENTRY*> last_by_name;
    for (const COMMIT_ENTRY& entry : last)
        last_by_name.emplace(entry.name, &entry);
    for (const std::string& name : kept)
    {
        if (listed.count(name) != 0 || !is_summed_entry(name) || !is_entry_name(name))
            continue;
        const auto found = last_by_name.find(name);
        std::string file;
        const int folder = folders.folder_of(name, file);
        COMMIT_ENTRY entry;
        entry.name = name;
        entry.measured = true;
        if (found != last_by_name.end())
        {
            entry.size = found->second->size;
            entry.sum = found->second->sum;
        }
        else
        {
            FILE_MEASURE measure;
            if (!measure_entry(folder, file, measure))
                continue;
            entry.size = measure.size;
            entry.sum = measure.sum;
        }
        listed.insert(name);
        sums.push_back(entry);
    }
    for (const COMMIT_ENTRY& entry : last)
    {
        std::string file;
        if (listed.count(entry.name) == 0 && is_summed_entry(entry.name) &&
            entry_exists(folders.folder_of(entry.name, file), file))
        {
            listed.insert(entry.name);
            sums.push_back(entry);
        }
    }
    // In name order: the same files give the same list, whichever of them this save
    // wrote and which it kept.
    std::sort(sums.begin(), sums.end(), [](const COMMIT_ENTRY& a, const COMMIT_ENTRY& b) { return a.name < b.name; });
    const std::string text = make_record(sums, sums_head);
    const std::string temporary = make_database_temporary_name(DATABASE_SUMS_LIST_NAME);
    if (!write_file(folders.game, temporary.c_str(), text, false))
        return false;
    FILE_CHECKSUM sum;
    sum.add(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    COMMIT_ENTRY own;
    own.name = DATABASE_SUMS_LIST_NAME;
    own.measured = true;
    own.size = static_cast<int64_t>(text.size());
    own.sum = sum.finish();
    entries.push_back(own);
    return true;
}

std::string folder_problem(const char* what, const std::string& game_folder)
{
    return std::string(what) + " in " + game_folder;
}
} // namespace database_save_commit_impl

DATABASE_COMMIT_RENAME_HOOK install_database_commit_rename_hook(DATABASE_COMMIT_RENAME_HOOK hook)
{
    DATABASE_COMMIT_RENAME_HOOK before = database_save_commit_impl::rename_hook;
    database_save_commit_impl::rename_hook = hook;
    return before;
}

DATABASE_COMMIT_FAULT_HOOK install_database_commit_fault_hook(DATABASE_COMMIT_FAULT_HOOK hook)
{
    DATABASE_COMMIT_FAULT_HOOK before = database_save_commit_impl::fault_hook;
    database_save_commit_impl::fault_hook = hook;
    return before;
}

int64_t get_database_sync_nanoseconds()
{
    return database_save_commit_impl::sync_nanoseconds;
}

bool commit_database_files(const std::string& game_folder, const std::vector<std::string>& names,
                           bool& record_written, const std::vector<DATABASE_WRITTEN_FILE>& written,
                           const std::vector<std::string>& kept)
{
    using namespace database_save_commit_impl;
    record_written = false;
    GAME_FOLDERS folders;
    std::string problem;
    if (!folders.open(game_folder, problem))
        return false;
    // Every temporary is measured for the record, and then synced: measuring them all
    // first gives the disk that much longer to take the last files written before the
    // syncs wait for it.
    std::vector<COMMIT_ENTRY> entries;
    entries.reserve(names.size());
    auto open_temporary = [&folders](const std::string& entry_name)
    {
        std::string name;
        const int folder = is_entry_name(entry_name) ? folders.folder_of(entry_name, name) : -1;
        return folder < 0 ? -1
                          : ::openat(folder, make_database_temporary_name(name.c_str()).c_str(),
                                     O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    };
    for (const std::string& entry_name : names)
    {
        COMMIT_ENTRY entry;
        entry.name = entry_name;
        entry.measured = true;
        const auto known = std::find_if(written.begin(), written.end(),
                                        [&entry_name](const DATABASE_WRITTEN_FILE& file)
                                        { return file.name == entry_name; });
        if (known != written.end())
        {
            // Its bytes went to the file in order as they were summed; the sync below
            // still opens it, so a temporary gone missing still fails the commit.
            entry.size = known->size;
            entry.sum = known->sum;
            entries.push_back(entry);
            continue;
        }
        const int fd = open_temporary(entry_name);
        if (fd < 0)
            return false;
        FILE_MEASURE measure;
        const bool ok = measure_fd(fd, measure);
        ::close(fd);
        if (!ok)
            return false;
        entry.size = measure.size;
        entry.sum = measure.sum;
        entries.push_back(entry);
    }
    // The checksum list is synced with the files it names, not after them.
    if (!write_sums_list(folders, entries, kept))
        return false;
    // Until the record is on disk the save can still fail as a whole: the list's
    // temporary is this function's own (the save set knows only the files it wrote), so
    // it goes here, with the record, and the folder is left as the last save left it.
    auto fail_before_record = [&folders]() {
        ::unlinkat(folders.game, DATABASE_COMMIT_RECORD_NAME, 0);
        ::unlinkat(folders.game, make_database_temporary_name(DATABASE_SUMS_LIST_NAME).c_str(), 0);
        return false;
    };
    auto injected = [](DATABASE_COMMIT_FAULT point) { return fault_hook != nullptr && fault_hook(point); };
    if (injected(DATABASE_COMMIT_FAULT::sync_temporaries) ||
        !sync_all(names.size() + 1, [&](size_t i) {
            return i < names.size() ? open_temporary(names[i]) : open_temporary(DATABASE_SUMS_LIST_NAME);
        }))
        return fail_before_record();
    if (injected(DATABASE_COMMIT_FAULT::write_record) ||
        !write_synced_file(folders.game, DATABASE_COMMIT_RECORD_NAME, make_record(entries)) ||
        injected(DATABASE_COMMIT_FAULT::sync_record) || !sync_fd(folders.game))
        return fail_before_record();
    // From here on the new save is the game: a failure below is finished by the next
    // open (or the next save) from the record.
    record_written = true;
    bool touches_messages = false;
    bool touches_links = false;
    int32_t renamed = 0;
    for (const COMMIT_ENTRY& entry : entries)
    {
        std::string name;
        const int folder = folders.folder_of(entry.name, name);
        if (::renameat(folder, make_database_temporary_name(name.c_str()).c_str(), folder, name.c_str()) != 0)
            return false;
        touches_messages = touches_messages || folder == folders.messages;
        touches_links = touches_links || folder == folders.page_links;
        ++renamed;
        if (rename_hook != nullptr)
            rename_hook(renamed);
    }
    if ((touches_messages && !sync_fd(folders.messages)) || (touches_links && !sync_fd(folders.page_links)) ||
        !sync_fd(folders.game))
        return false;
    if (::unlinkat(folders.game, DATABASE_COMMIT_RECORD_NAME, 0) != 0)
        return false;
    sync_fd(folders.game);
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
    database_save_commit_impl::count_sync_time(started);
}

bool finish_database_commit(const std::string& game_folder, std::string* problem)
{
    using namespace database_save_commit_impl;
    std::string why;
    GAME_FOLDERS folders;
    if (!folders.open(game_folder, why))
    {
        if (problem != nullptr)
            *problem = why;
        return false;
    }
    std::string text;
    std::vector<COMMIT_ENTRY> entries;
    const bool present = entry_exists(folders.game, DATABASE_COMMIT_RECORD_NAME);
    if (present && read_whole_file(folders.game, DATABASE_COMMIT_RECORD_NAME, text) && parse_record(text, entries))
    {
        // Nothing is renamed or removed unless every file can be put in place: a record
        // whose files do not match is left as it is, with its temporaries, for the user.
        if (!check_entries(folders, entries, why))
        {
            if (problem != nullptr)
                *problem = why;
            return false;
        }
        bool touches_messages = false;
        bool touches_links = false;
        for (const COMMIT_ENTRY& entry : entries)
        {
            std::string name;
            const int folder = folders.folder_of(entry.name, name);
            const std::string temporary = make_database_temporary_name(name.c_str());
            // Renamed already when the temporary is gone.
            if (!entry_exists(folder, temporary))
                continue;
            if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
            {
                if (problem != nullptr)
                    *problem = "could not rename " + make_database_temporary_name(entry.name.c_str()) + " to " +
                               entry.name + ": " + std::strerror(errno);
                return false;
            }
            touches_messages = touches_messages || folder == folders.messages;
            touches_links = touches_links || folder == folders.page_links;
        }
        if (touches_messages)
            sync_fd(folders.messages);
        if (touches_links)
            sync_fd(folders.page_links);
        if (!sync_fd(folders.game))
        {
            if (problem != nullptr)
                *problem = folder_problem("could not sync the renamed files", game_folder);
            return false;
        }
    }
    // Whole and finished, torn, or none: what is left of any save in progress goes.
    remove_temporaries(folders.game);
    remove_temporaries(folders.messages);
    remove_temporaries(folders.page_links);
    if (present)
    {
        if (::unlinkat(folders.game, DATABASE_COMMIT_RECORD_NAME, 0) != 0)
        {
            if (problem != nullptr)
                *problem = folder_problem("could not remove the commit record", game_folder);
            return false;
        }
        sync_fd(folders.game);
    }
    return true;
}

bool check_database_sums(const std::string& game_folder, std::string* problem)
{
    using namespace database_save_commit_impl;
    std::string why;
    GAME_FOLDERS folders;
    if (!folders.open(game_folder, why))
    {
        if (problem != nullptr)
            *problem = why;
        return false;
    }
    if (!entry_exists(folders.game, DATABASE_SUMS_LIST_NAME))
        return true; // a save of an earlier version: nothing to check against
    std::string text;
    std::vector<COMMIT_ENTRY> entries;
    if (!read_whole_file(folders.game, DATABASE_SUMS_LIST_NAME, text) || !parse_record(text, entries, true))
    {
        if (problem != nullptr)
            *problem = std::string("the checksum list ") + DATABASE_SUMS_LIST_NAME + " of the game is damaged";
        return false;
    }
    // The files are read on several threads at once: the open waits for the largest
    // (the players' files) rather than for the sum of them all.
    // Every file the list names was in the folder when the save committed, and nothing
    // the program does between saves removes one: a listed file that is gone was lost,
    // and a loader that took it as empty would have the next save make the loss final.
    std::atomic<size_t> next{0};
    std::vector<uint8_t> damaged(entries.size(), 0);
    auto work = [&]()
    {
        for (size_t i = next.fetch_add(1); i < entries.size(); i = next.fetch_add(1))
        {
            std::string name;
            const int folder = folders.folder_of(entries[i].name, name);
            if (!is_summed_entry(entries[i].name))
                continue;
            if (folder < 0 || !entry_exists(folder, name))
            {
                damaged[i] = 2;
                continue;
            }
            FILE_MEASURE measure;
            if (!measure_entry(folder, name, measure) || measure.size != entries[i].size ||
                measure.sum != entries[i].sum)
                damaged[i] = 1;
        }
    };
    std::vector<std::thread> helpers;
    for (size_t k = 1; k < std::min<size_t>(entries.size(), check_threads); ++k)
    {
        try
        {
            helpers.emplace_back(work);
        }
        catch (const std::system_error&)
        {
            break; // fewer helpers: the caller reads the rest
        }
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
    for (size_t i = 0; i < entries.size(); ++i)
        if (damaged[i])
        {
            if (problem != nullptr)
                *problem = damaged[i] == 2
                               ? entries[i].name + " is missing: the last save wrote it and the game cannot open without it"
                               : entries[i].name + " is damaged: it no longer holds what the last save wrote";
            return false;
        }
    return true;
}

uint64_t get_database_save_stamp(const DATABASE& database)
{
    using namespace database_save_commit_impl;
    if (database.game_folder == nullptr)
        return 0;
    std::string why;
    GAME_FOLDERS folders;
    std::string text;
    std::vector<COMMIT_ENTRY> entries;
    if (!folders.open(database.game_folder->path_text(), why) ||
        !read_whole_file(folders.game, DATABASE_SUMS_LIST_NAME, text) || !parse_record(text, entries, true))
        return 0;
    // FNV-1a over the list's bytes; never 0, which means none.
    uint64_t stamp = 14695981039346656037ULL;
    for (const char c : text)
        stamp = (stamp ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return stamp | 1u;
}
